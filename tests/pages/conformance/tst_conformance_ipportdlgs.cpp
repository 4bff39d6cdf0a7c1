// The conformance properties over the row dialogs of the IP-port gateway's
// tables, the SMS dialogs and the push alarm's app address dialog, each
// driven through the page that opens it.
#include "conformancerunner.h"
#include "rows_ipportdlgs.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::ipPortDialogRows();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
