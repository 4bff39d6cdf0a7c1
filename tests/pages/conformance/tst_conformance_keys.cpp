// The conformance properties over the key, light, IR receiver and mood key
// pages and their key dialogs.
#include "conformancerunner.h"
#include "rows_lightkey.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::keyPageRows());
    // The key modes shown by name.
    out.referenceTables = true;
    // The command tables show a command's parameters by its named type.
    out.commandTypes = true;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
