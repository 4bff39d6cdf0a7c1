// The conformance properties over the dialogs of the key, light and mood key
// pages that read and save records of their own.
#include "conformancerunner.h"
#include "rows_lightkey.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::keyDialogRows();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
