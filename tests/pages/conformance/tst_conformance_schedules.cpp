// The conformance properties over the AC, floor-heat and air-filter schedule pages.
#include "conformancerunner.h"
#include "familyrows.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::scheduleRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
