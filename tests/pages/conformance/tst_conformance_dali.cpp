// The conformance properties over the DALI gateway pages.
#include "conformancerunner.h"
#include "rows_dalipanel.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::daliRows());
    out.exemptions = Conformance::daliExemptions();
    out.projectTables = true;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
