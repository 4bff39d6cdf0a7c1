// The conformance properties over the dialogs of the logic diagram, the IR
// emitter, the AC command table, the mood pictures and the DALI device list.
#include "conformancerunner.h"
#include "rows_miscdlgs.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::miscDialogRows();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
