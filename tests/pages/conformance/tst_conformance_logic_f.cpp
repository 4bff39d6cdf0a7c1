// The conformance properties over the logic pages with operations of their own.
#include "conformancerunner.h"
#include "rows_logic.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::logicRowsF());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
