// The conformance properties over the scene setup dialogs.
#include "conformancerunner.h"
#include "rows_misc75.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::sceneSetupRows();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
