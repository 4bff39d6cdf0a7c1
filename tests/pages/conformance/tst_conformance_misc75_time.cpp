// The conformance properties over the time pages with a location record.
#include "conformancerunner.h"
#include "rows75b.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::timeRowsWithLocation());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
