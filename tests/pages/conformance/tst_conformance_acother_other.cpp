// The conformance properties over the RF, door-panel, TRV gateway, HVAC unit
// and ceiling motion sensor pages.
#include "conformancerunner.h"
#include "rows_acother.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::otherDeviceRows();
    out.projectTables = true;
    // The command tables show a command's parameters by its named type.
    out.commandTypes = true;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
