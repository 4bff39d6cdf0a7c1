// The conformance steps that fit a main window (a failed read, a press
// while held, what shows after a Save) over the logic diagram editor.
#include "conformancerunner.h"
#include "rows_logiceditor.h"

namespace {

Conformance::Suite suite()
{
    Conformance::Suite out;
    out.rows = Conformance::logicEditorRows();
    out.steps = QStringList{QStringLiteral("everyClassIsARowOrExempt"), QStringLiteral("blockReadFailed"),
                            QStringLiteral("pressedWhileHeld"), QStringLiteral("shownAfterSave"),
                            QStringLiteral("shownAsSent")};
    return out;
}

} // namespace

CONFORMANCE_MAIN(suite)
