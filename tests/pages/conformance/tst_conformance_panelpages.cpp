// The conformance properties over the panel message and music pages, the
// device status pages and the IP-port C-Bus pages.
#include "conformancerunner.h"
#include "pagefixture.h"
#include "rows_dalipanel.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::panelPageRows();
    out.exemptions = Conformance::panelPageExemptions();
    out.projectTables = true;
    // The C-Bus and music pages name each command's type and parameters
    // from the reference tables.
    out.prepareDatabase = PageFixture::fillCommandReferenceTables;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
