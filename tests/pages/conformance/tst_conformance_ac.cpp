// The conformance properties over the AC control pages.
#include "conformancerunner.h"
#include "familyrows.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::acRows();
    out.projectTables = true;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
