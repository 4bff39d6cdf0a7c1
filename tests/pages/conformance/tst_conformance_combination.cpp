// The conformance properties over the relay combination pages.
#include "conformancerunner.h"
#include "familyrows.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::combinationRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
