// The conformance properties over the logic-diagram device.
#include "conformancerunner.h"
#include "rows_logic.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::logicDiagramRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
