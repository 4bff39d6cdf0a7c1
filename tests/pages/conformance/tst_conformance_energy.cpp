// The conformance properties over the area and energy pages.
#include "conformancerunner.h"
#include "rows_energy.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::areaRows() + Conformance::energyRows();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
