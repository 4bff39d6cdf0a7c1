// The conformance properties over the time pages.
#include "conformancerunner.h"
#include "rows75b.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::timeRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
