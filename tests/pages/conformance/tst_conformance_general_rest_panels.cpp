// The conformance properties over the colour-LCD panel, the image setting
// pages and the panel and converter dialogs with records of their own.
#include "conformancerunner.h"
#include "rows_frame.h"
#include "rows_genrest.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(Conformance::withFrameButtons(Conformance::panelAndImageRows()),
                                             {"PexaPageSettingDlg", "PexaPageShowDlg", "PexaLockPageDlg",
                                              "OrvelPagesLockDlg", "PageShowTemplate0", "OrvelPagesShowDlg",
                                              "EditWhitelistDlg"});
    out.exemptions = Conformance::panelAndImageExemptions();
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
