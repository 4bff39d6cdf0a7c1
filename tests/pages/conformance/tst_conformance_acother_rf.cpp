// The conformance properties over the RF page and the door-panel pages.
#include "conformancerunner.h"
#include "openedbypage.h"
#include "rows_acother.h"

namespace {

// OtherTemplate2 is left to the TRV program, OtherTemplate3 and OtherTemplate5 to the units
// program; naming one here too would run it in both.
Conformance::Suite suite()
{
    Conformance::Suite out;
    // The pages are picked first, so withDeviceCombos is handed only their rows.
    out.rows = Conformance::withDeviceCombos(Conformance::pageRows(Conformance::otherDeviceRows(),
                                        {QStringLiteral("OtherTemplate0"),
                                         QStringLiteral("OtherTemplate1"),
                                         QStringLiteral("OtherTemplate4"),
                                         QStringLiteral("OtherTemplate6")}));
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
