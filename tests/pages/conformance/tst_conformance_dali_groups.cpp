// The conformance properties over the DALI gateway's group pages.
#include "conformancerunner.h"
#include "openedbypage.h"
#include "rows_dalipanel.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::pageRows(Conformance::daliRows(),
                                        {QStringLiteral("DaliGroupTemplate0"),
                                         QStringLiteral("DaliGroupTemplate1")}));
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
