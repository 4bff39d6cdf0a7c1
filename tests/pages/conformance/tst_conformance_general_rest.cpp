// The conformance properties over the room control unit, the COM-port
// gateway and the Zigbee converter and gateways.
#include "conformancerunner.h"
#include "rows_frame.h"
#include "rows_genrest.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::withFrameButtons(Conformance::networkedGeneralRows()));
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
