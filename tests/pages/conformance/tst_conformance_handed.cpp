// The conformance properties over the dialogs whose records their pages hand
// over, each driven through the page that opens it.
#include "conformancerunner.h"
#include "rows_handed.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::handedRows();
    out.exemptions = Conformance::handedExemptions();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
