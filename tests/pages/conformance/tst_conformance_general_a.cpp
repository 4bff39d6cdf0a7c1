// The conformance properties over the General pages of the output modules.
#include "conformancerunner.h"
#include "rows_frame.h"
#include "generalrows.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::withFrameButtons(Conformance::outputGeneralRows()));
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
