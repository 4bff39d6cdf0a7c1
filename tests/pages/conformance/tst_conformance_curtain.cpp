// The conformance properties over the curtain page of panels.
#include "conformancerunner.h"
#include "familyrows.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::curtainRows());
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
