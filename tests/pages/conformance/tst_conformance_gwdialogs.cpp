// The conformance properties over the Zigbee gateway's device dialogs, each
// opened from the gateway page's table of its kind.
#include "conformancerunner.h"
#include "rows_gwdialogs.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::gatewayDeviceDialogRows();
    // The dialogs keep the devices' rows of the app project in step.
    out.projectTables = true;
    // The scene switch's command table names its command types from the
    // reference tables.
    out.referenceTables = true;
    // The command tables show a command's parameters by its named type.
    out.commandTypes = true;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
