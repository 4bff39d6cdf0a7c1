// The conformance properties over the Zigbee gateway's device dialogs.
#include "conformancerunner.h"
#include "rows_zigbee.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::zigbeeDialogRows();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
