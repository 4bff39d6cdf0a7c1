// The conformance properties over the digital input page's dialogs.
#include "conformancerunner.h"
#include "rows_dialogs76.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::digitalInputDialogRows();
    out.exemptions = Conformance::digitalInputDialogExemptions();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
