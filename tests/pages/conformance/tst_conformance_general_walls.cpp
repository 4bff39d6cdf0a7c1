// The conformance properties over the General pages of the wall switches,
// the universal dimmer with its IR and others dialog, and the OLED
// thermostat with a server link.
#include "conformancerunner.h"
#include "rows_frame.h"
#include "rows_genwalls.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::withFrameButtons(Conformance::wallSwitchGeneralRows()),
                                             {"EditIRAndOthersDlg"});
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
