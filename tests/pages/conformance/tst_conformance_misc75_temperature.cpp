// The conformance properties over the temperature pages.
#include "conformancerunner.h"
#include "rows_misc75.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::temperatureRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
