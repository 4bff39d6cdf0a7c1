// The conformance properties over the output modules' "Digital Outputs"
// pages and the digital input and dry-contact security pages.
#include "conformancerunner.h"
#include "rows_outputs.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::digitalOutputRows() + Conformance::digitalInputRows();
    out.exemptions = Conformance::digitalInputExemptions();
    out.projectTables = true;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
