// The conformance properties over the output modules' "Digital Outputs"
// pages, the first twelve templates (the rest in tst_conformance_digital_b: the
// two halves take about as long).
#include "conformancerunner.h"
#include "rows_outputs.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::digitalOutputRows(Conformance::OutputHalf::First));
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
