// The conformance properties over the security module's tabs.
#include "conformancerunner.h"
#include "rows75b.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    // The project rows their Saves keep (rooms, lights, switches ...).
    out.projectTables = true;
    out.rows = Conformance::withDeviceCombos(Conformance::securityModuleRows());
    out.exemptions = Conformance::securityModuleExemptions();
    // The command tables show a command's parameters by its named type.
    out.commandTypes = true;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
