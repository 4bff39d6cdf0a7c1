// The conformance properties over the panel message and music pages, the
// device status pages and the IP-port C-Bus pages.
#include "conformancerunner.h"
#include "rows_dalipanel.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::panelPageRows());
    out.exemptions = Conformance::panelPageExemptions();
    out.projectTables = true;
    // The command tables show a command's parameters by its named type.
    out.commandTypes = true;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
