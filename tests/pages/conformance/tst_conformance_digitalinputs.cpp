// The conformance properties over the digital input, dry-contact security,
// motion-sensor security and panel security pages.
#include "conformancerunner.h"
#include "pagefixture.h"
#include "rows_outputs.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::digitalInputRows();
    out.exemptions = Conformance::digitalInputExemptions();
    out.projectTables = true;
    // The panel's command table names the command types from the reference
    // tables.
    out.prepareDatabase = PageFixture::fillCommandReferenceTables;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
