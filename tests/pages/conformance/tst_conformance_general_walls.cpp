// The conformance properties over the General pages of the wall switches,
// the universal dimmer, the OLED thermostat with a server link, the Wi-Fi
// IR emitters and energy-saving sensor and the card-holder panel.
#include "conformancerunner.h"
#include "rows_genwalls.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::wallSwitchGeneralRows() + Conformance::wifiAndCardGeneralRows();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
