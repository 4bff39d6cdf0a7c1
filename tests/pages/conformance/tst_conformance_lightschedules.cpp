// The conformance properties over the light schedule pages.
#include "conformancerunner.h"
#include "rows_lightkey.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::lightScheduleRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
