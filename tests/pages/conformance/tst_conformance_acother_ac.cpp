// The conformance properties over the relay-module and HVAC-module AC pages
// and the VRF gateways' unit lists.
#include "conformancerunner.h"
#include "rows_acother.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::acOtherRows();
    out.projectTables = true;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
