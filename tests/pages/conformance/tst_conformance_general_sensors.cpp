// The conformance properties over the General pages of the sensors and
// climate modules.
#include "conformancerunner.h"
#include "generalrows.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::sensorGeneralRows();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
