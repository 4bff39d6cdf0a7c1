// The conformance properties over the AC control pages.
#include "conformancerunner.h"
#include "familyrows.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::acRows(),
                                             {"AirConditionerInfoPage1"});
    out.projectTables = true;
    out.prepareDatabase = Conformance::acControlTables;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
