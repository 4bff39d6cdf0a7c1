// The conformance properties over the touch panels' energy-meter page.
#include "conformancerunner.h"
#include "rows_energy.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::energyMeterRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
