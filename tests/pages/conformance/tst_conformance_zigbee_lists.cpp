// The conformance properties over the Zigbee converter's and gateway's device lists.
#include "conformancerunner.h"
#include "rows_zigbee.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::zigbeeListRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
