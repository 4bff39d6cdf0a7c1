// The conformance properties over the dialogs of the area, scene and sequence
// pages, each driven through the page that opens it.
#include "conformancerunner.h"
#include "rows_areascenes.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::areasceneRows();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
