// The conformance properties over the channel pages' dialogs that read and
// save records of their own.
#include "conformancerunner.h"
#include "rows_dialogs76.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::channelDialogRows();
    out.exemptions = Conformance::channelDialogExemptions();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
