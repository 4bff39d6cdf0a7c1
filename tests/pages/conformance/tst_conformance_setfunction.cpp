// The conformance properties over the "Set Function" dialogs of the logic
// pages.
#include "conformancerunner.h"
#include "rows_setfunction.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::setFunctionRows();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
