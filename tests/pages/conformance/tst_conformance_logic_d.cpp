// The conformance properties over the logic pages on the block operations.
#include "conformancerunner.h"
#include "rows_logic.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::logicRowsD());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
