// The conformance properties over the General pages of the Wi-Fi IR
// emitters, the Wi-Fi energy-saving sensor and the card-holder panel.
#include "conformancerunner.h"
#include "rows_frame.h"
#include "rows_genwalls.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::withFrameButtons(Conformance::wifiAndCardGeneralRows()));
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
