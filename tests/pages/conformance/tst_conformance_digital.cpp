// The conformance properties over the output modules' "Digital Outputs"
// pages.
#include "conformancerunner.h"
#include "rows_outputs.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::digitalOutputRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
