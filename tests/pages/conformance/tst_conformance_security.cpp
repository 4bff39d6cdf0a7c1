// The conformance properties over the security module's tabs.
#include "conformancerunner.h"
#include "rows75b.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::securityModuleRows());
    out.exemptions = Conformance::securityModuleExemptions();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
