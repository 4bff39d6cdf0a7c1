// The conformance steps over the DALI control dialog's Channel Test of an
// RGBW device: its setting read, cut, spoiled, shown and sent, and each
// colour held past the swatch's reach.
#include "conformancerunner.h"
#include "openedbypage.h"
#include "rows_dalipanel.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::withDeviceCombos(
        Conformance::pageRows(Conformance::daliRows(), {QStringLiteral("DaliControlDlg RGBW")}));
    out.steps = QStringList{QStringLiteral("everyClassIsARowOrExempt"), QStringLiteral("roundTrip"),
                            QStringLiteral("shortReplies"), QStringLiteral("blockReadFailed"),
                            QStringLiteral("foreignReplies"), QStringLiteral("pressedWhileHeld"),
                            QStringLiteral("secondSave"), QStringLiteral("userHands"),
                            QStringLiteral("shownAfterSave"), QStringLiteral("shownAsSent"),
                            QStringLiteral("beyondReach"), QStringLiteral("twoSavesInOneWindow"),
                            QStringLiteral("refusedSave")};
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
