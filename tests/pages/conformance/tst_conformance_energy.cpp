// The conformance properties over the area and energy pages and the meter parameter page.
#include "conformancerunner.h"
#include "rows_energy.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::areaRows() + Conformance::energyRows()
                                             + Conformance::meterParameterRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
