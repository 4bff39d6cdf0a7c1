// The conformance properties over the radar page.
#include "conformancerunner.h"
#include "rows_misc75.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::radarRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
