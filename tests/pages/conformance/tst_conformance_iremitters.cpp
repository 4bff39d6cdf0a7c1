// The conformance properties over the IR emitter pages.
#include "conformancerunner.h"
#include "rows_iremitter.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::irEmitterRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
