// The conformance properties over the COM-port gateways' energy-meter page.
#include "conformancerunner.h"
#include "rows_energy.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::gatewayMeterRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
