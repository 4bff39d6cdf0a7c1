// The conformance properties over the push alarm page that reads the slots all at once.
#include "conformancerunner.h"
#include "rows_misc75.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::pushAlarmRows(1));
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
