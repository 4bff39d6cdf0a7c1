// The conformance properties over the DALI gateway's channel comment pages and its control dialog.
#include "conformancerunner.h"
#include "openedbypage.h"
#include "rows_dalipanel.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::pageRows(Conformance::daliRows(),
                                        {QStringLiteral("DaliChannelCommentTemplate0"),
                                         QStringLiteral("DaliChannelCommentTemplate1"),
                                         QStringLiteral("DaliControlDlg")}));
    out.exemptions = Conformance::daliExemptions();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
