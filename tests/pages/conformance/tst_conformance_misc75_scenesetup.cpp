// The conformance properties over the scene setup dialogs, and the scene and sequence dialogs
// without records of their own.
#include "conformancerunner.h"
#include "rows_misc75.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::sceneSetupRows();
    out.exemptions = Conformance::sceneDialogExemptions();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
