// The conformance properties over the IR emitter pages.
#include "conformancerunner.h"
#include "rows_iremitter.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::irEmitterRows());
    // The ready codes keep the project's appliance rows in step.
    out.projectTables = true;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
