// The conformance properties over the channel pages' setting, black-out and
// comment dialogs and the digital input page's edit dialogs, each driven
// through the page that opens it.
#include "conformancerunner.h"
#include "rows_chansets.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::channelSettingDialogRows() + Conformance::digitalInputEditDialogRows();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
