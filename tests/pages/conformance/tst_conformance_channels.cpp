// The conformance properties over the channel pages of dimmer and relay
// modules and the channel dialogs their buttons open.
#include "conformancerunner.h"
#include "rows_outputs.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::channelRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
