// The conformance properties over the Zigbee gateway's device dialogs, each
// opened from the gateway page's table of its kind.
#include "conformancerunner.h"
#include "rows_gwdialogs.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::gatewayDeviceDialogRows();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
