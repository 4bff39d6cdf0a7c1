// The conformance properties over the output modules' "Digital Outputs"
// pages from DigitalOutputTemplate12 on.
#include "conformancerunner.h"
#include "rows_outputs.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::digitalOutputRows(Conformance::OutputHalf::Second));
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
