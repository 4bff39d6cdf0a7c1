// The conformance properties over the key, light, IR receiver and mood key
// pages and their key dialogs.
#include "conformancerunner.h"
#include "rows_lightkey.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::keyPageRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
