// The conformance properties over the appliance, panel app and ceiling fan
// pages.
#include "conformancerunner.h"
#include "rows_acother.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::climateDeviceRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
