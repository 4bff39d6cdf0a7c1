// The conformance properties over the scene pages and their dialogs.
#include "conformancerunner.h"
#include "familyrows.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::sceneRows(),
                                             {"SceneResumeDlg"});
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
