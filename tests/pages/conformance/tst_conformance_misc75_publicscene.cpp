// The conformance properties over the public scene page.
#include "conformancerunner.h"
#include "rows_misc75.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::publicSceneRows());
    out.prepareDatabase = Conformance::publicSceneTables;
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
