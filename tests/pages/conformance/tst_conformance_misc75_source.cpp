// The conformance properties over the source and radio page.
#include "conformancerunner.h"
#include "rows_misc75.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::sourceRadioRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
