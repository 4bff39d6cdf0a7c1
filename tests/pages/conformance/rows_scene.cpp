// The scene pages' dialogs with records of their own: the resume lists of a
// module's areas (one byte per area, mode then scene), saved together once
// a row was edited.
#include "familyrows.h"

#include "sceneresumedlg.h"

#include <QComboBox>
#include <QTableWidget>

namespace Conformance {

namespace {

// Opens the editors of a table dialog's first row and steps the combo of
// column to its next item (back: to the item it held).
std::function<void(QWidget *, bool)> stepTableCombo(int column)
{
    auto was = std::make_shared<int>(-1);
    return [column, was](QWidget *group, bool back) {
        auto *table = group->findChild<QTableWidget *>();
        if (!table || table->rowCount() == 0)
            return;
        emit table->itemClicked(table->item(0, 0));
        auto *combo = qobject_cast<QComboBox *>(table->cellWidget(0, column));
        if (!combo || combo->count() < 2)
            return;
        if (!back) {
            *was = combo->currentIndex();
            combo->setCurrentIndex((qMax(0, *was) + 1) % combo->count());
        } else {
            combo->setCurrentIndex(*was);
        }
    };
}

} // namespace

QVector<Row> sceneRows()
{
    QVector<Row> rows;
    {
        // A relay module's four areas, scenes up to 24.
        const QString group = QStringLiteral("Modify Resume When Power On");
        Row r{QStringLiteral("SceneResumeDlg"), 434, {}, {}};
        r.make = [] {
            auto *dialog = new SceneResumeDlg;
            dialog->totalAreasText = QStringLiteral("4");
            dialog->sceneCount = 24;
            return dialog;
        };
        r.opened = [](MyDialog *dialog) { static_cast<SceneResumeDlg *>(dialog)->initDevice(); };
        r.reads << read(0xF051, QByteArray(), 4, group, QStringLiteral("Failed To Get Resume Mode!"))
                << read(0xF055, QByteArray(), 4, group, QStringLiteral("Failed To Get Scene NO!"));
        Save both = save(group, {write(0xF053, QByteArray(), 0).answeredWith(QByteArray()),
                                 write(0xF057, QByteArray(), 1).answeredWith(QByteArray())});
        both.onlyChanged = true;
        both.quietUntouched = true;
        both.buttonOutside = true;
        both.edit = stepTableCombo(1);
        r.saves << both;
        rows << r;
    }
    return rows;
}

} // namespace Conformance
