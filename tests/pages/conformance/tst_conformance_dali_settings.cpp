// The conformance properties over the DALI gateway's parameter and scene dialogs.
#include "conformancerunner.h"
#include "openedbypage.h"
#include "rows_dalipanel.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::pageRows(Conformance::daliRows(),
                                        {QStringLiteral("DaliParameterDlg"),
                                         QStringLiteral("DaliParameterDlg by frames"),
                                         QStringLiteral("DaliSceneDlg"),
                                         QStringLiteral("DaliSceneDlg colour temperature"),
                                         QStringLiteral("DaliSceneDlg RGBW"),
                                         QStringLiteral("DaliSceneDlg colour temperature without comments")}));
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
