// The conformance properties over the floor-heat pages.
#include "conformancerunner.h"
#include "familyrows.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::floorHeatRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
