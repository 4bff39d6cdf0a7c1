// The conformance properties over the HVAC unit and ceiling motion sensor pages.
#include "conformancerunner.h"
#include "openedbypage.h"
#include "rows_acother.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::pageRows(Conformance::otherDeviceRows(),
                                        {QStringLiteral("OtherTemplate3"), QStringLiteral("OtherTemplate5")}));
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
