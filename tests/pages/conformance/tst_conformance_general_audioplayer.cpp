// The conformance properties over the audio player's General page (the
// hotel units' page, whose room is the player's audio row), and the audio
// matrix player's with its volume slider shown.
#include "conformancerunner.h"
#include "generalrows.h"
#include "rows_frame.h"
#include "rows_hotelunits.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::withFrameButtons(Conformance::audioPlayerGeneralRows() + Conformance::audioMatrixVolumeShownRows()));
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
