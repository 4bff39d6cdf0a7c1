// The conformance properties over the water meter page.
#include "conformancerunner.h"
#include "rows_misc75.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::waterMeterRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
