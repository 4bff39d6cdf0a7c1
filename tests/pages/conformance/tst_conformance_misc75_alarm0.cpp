// The conformance properties over the push alarm page that reads the slots one by one.
#include "conformancerunner.h"
#include "rows_misc75.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::pushAlarmRows(0));
    out.exemptions = Conformance::misc75Exemptions();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
