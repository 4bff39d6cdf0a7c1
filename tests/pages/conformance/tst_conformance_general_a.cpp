// The conformance properties over the General pages of the output modules.
#include "conformancerunner.h"
#include "generalrows.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::outputGeneralRows();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
