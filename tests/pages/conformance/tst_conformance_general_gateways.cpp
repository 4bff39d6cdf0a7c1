// The conformance properties over the General pages of the gateways,
// converters, motor, security and other modules.
#include "conformancerunner.h"
#include "rows_frame.h"
#include "generalrows.h"
#include "rows_hotelunits.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::withFrameButtons(Conformance::gatewayGeneralRows() + Conformance::hotelUnitRows()));
    out.exemptions = Conformance::gatewayGeneralExemptions();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
