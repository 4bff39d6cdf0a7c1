// The conformance properties over the Zigbee gateway's security, log and area tabs.
#include "conformancerunner.h"
#include "rows_zigbee.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::zigbeeSecurityRows());
    out.exemptions = Conformance::zigbeeExemptions();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
