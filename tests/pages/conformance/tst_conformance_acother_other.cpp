// The conformance properties over the RF, door-panel, TRV gateway, HVAC unit
// and ceiling motion sensor pages.
#include "conformancerunner.h"
#include "rows_acother.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::otherDeviceRows());
    out.projectTables = true;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
