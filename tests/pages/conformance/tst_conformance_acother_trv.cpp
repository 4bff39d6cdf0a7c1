// The conformance properties over the TRV gateway page.
#include "conformancerunner.h"
#include "openedbypage.h"
#include "rows_acother.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::pageRows(Conformance::otherDeviceRows(),
                                        {QStringLiteral("OtherTemplate2")}));
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
