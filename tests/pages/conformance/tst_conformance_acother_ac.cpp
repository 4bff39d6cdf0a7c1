// The conformance properties over the relay-module and HVAC-module AC pages
// and the VRF gateways' unit lists.
#include "conformancerunner.h"
#include "rows_acother.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::acOtherRows(),
                                             {"AirConditionerInfoPage0", "AirConditionerInfoPage2",
                                              "AirConditionerInfoPage3", "AirConditionerInfoPage4"});
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
