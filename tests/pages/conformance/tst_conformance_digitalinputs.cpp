// The conformance properties over the digital input, dry-contact security,
// motion-sensor security and panel security pages.
#include "conformancerunner.h"
#include "rows_outputs.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::digitalInputRows());
    out.exemptions = Conformance::digitalInputExemptions();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
