// The conformance properties over the Zigbee converter's device dialogs and
// the security bypass dialog, each driven through the page that opens it.
#include "conformancerunner.h"
#include "rows_zbdialogs.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::zigbeeConverterDialogRows();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
