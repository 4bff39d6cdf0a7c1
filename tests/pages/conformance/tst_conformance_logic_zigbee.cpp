// The conformance properties over the logic pages of the Zigbee converter
// and gateway.
#include "conformancerunner.h"
#include "rows_logiczb.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::logicZigbeeRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
