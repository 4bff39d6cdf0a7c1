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
    // The command editor names its command types from the reference tables.
    out.referenceTables = true;
    // The logic pages keep their lists in step with the project tables.
    out.projectTables = true;
    // The command tables show a command's parameters by its named type.
    out.commandTypes = true;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
