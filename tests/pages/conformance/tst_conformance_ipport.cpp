// The conformance properties over the IP-port translation tables.
#include "conformancerunner.h"
#include "rows_ipport.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::ipPortTableRows());
    out.exemptions = Conformance::ipPortTableExemptions();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
