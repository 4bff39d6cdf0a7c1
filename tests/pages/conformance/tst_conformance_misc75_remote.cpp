// The conformance properties over the remote-control pages.
#include "conformancerunner.h"
#include "rows_misc75.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::remoteControlRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
