// The conformance properties over the digital input, dry-contact security,
// motion-sensor security and panel security pages.
#include "conformancerunner.h"
#include "rows_outputs.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::digitalInputRows());
    out.exemptions = Conformance::digitalInputExemptions();
    out.projectTables = true;
    // The command tables show a command's parameters by its named type.
    out.commandTypes = true;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
