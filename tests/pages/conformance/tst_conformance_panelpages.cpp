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
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
