// The conformance properties over the AC control pages.
#include "conformancerunner.h"
#include "familyrows.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::acRows(),
                                             {"AirConditionerInfoPage1"});
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
