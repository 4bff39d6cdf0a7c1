// The conformance properties over the RGB lamp page.
#include "conformancerunner.h"
#include "rows_misc75.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::rgbRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
