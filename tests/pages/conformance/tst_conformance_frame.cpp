// The conformance properties over the General frame's own reads and Saves
// and over the tab the window's firmware updates add.
#include "conformancerunner.h"
#include "rows_frame.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::frameRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
