// The conformance properties over the GSM module's message page; the IR
// learner's page, which reads no device on the bus, is exempt.
#include "conformancerunner.h"
#include "rows_dialogs76.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::gsmMessageRows());
    out.exemptions = Conformance::irLearnerExemptions();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
