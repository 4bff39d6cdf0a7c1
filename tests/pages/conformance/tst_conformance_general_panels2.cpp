// The conformance properties over the General pages of the panels with relays
// and dimmable LEDs, the room controllers, touch screens and music panel.
#include "conformancerunner.h"
#include "rows_frame.h"
#include "generalrows.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::withFrameButtons(Conformance::panelGeneralRows2()));
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
