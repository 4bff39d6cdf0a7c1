// P5 synchronised boxes: a box that copies one row's pick to the other rows
// of a table, ticked, and a pick made in the second row. The copy is the
// user's own pick in every row it reached: the Save goes out as the same pick
// made by hand in each of those rows (one already showing the item picked
// away and back), and every cell the copy does not own keeps its held bytes
// (a row the copy reached may also go out as held).
#include "conformancerunner.h"

#include "heldout.h"
#include "pagehands.h"
#include "runnerparts.h"

#include "editedcells.h"
#include "multilistctrl.h"
#include "mydialog.h"
#include "pagefixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QtTest>

namespace Conformance {

namespace {

// The page's boxes that copy a change to every row, by their words.
QList<QAbstractButton *> syncBoxes(QWidget *page)
{
    static const QRegularExpression words(QStringLiteral("\\bsynchronous(ly)?\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    QList<QAbstractButton *> out;
    for (QAbstractButton *box : page->findChildren<QAbstractButton *>()) {
        if (box->isCheckable() && !box->autoExclusive() && words.match(box->text()).hasMatch() && box->isVisible()
            && box->isEnabled())
            out << box;
    }
    return out;
}

// What the cells of a row show and whether the page counts them as the user's.
QStringList rowSeen(MultiListCtrl *table, int row)
{
    QStringList out;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem *cell = table->QTableWidget::item(row, column);
        out << (cell ? cell->text() : QString()) + (table->cellEdited(row, column) ? QStringLiteral(" *") : QString());
    }
    return out;
}

// The user picks item in a row's combo cell; one already showing it is
// picked away and back (the user's touch, as the copy's). False when the
// cell opens no combo that takes the item.
bool pickInCell(MultiListCtrl *table, int row, int column, int item, MyDialog *page)
{
    auto *combo = qobject_cast<QComboBox *>(openCell(table, row, column, page));
    if (!combo || item < 0 || item >= combo->count())
        return false;
    if (combo->currentIndex() == item) {
        pick(combo, item + 1 < combo->count() ? item + 1 : item - 1);
        PageFixture::waitIdle(page);
    }
    pick(combo, item);
    PageFixture::waitIdle(page);
    return combo->currentIndex() == item;
}

} // namespace

void Runner::syncedCopies(const Row &row, const Save &pressed)
{
    const QString &page = row.pageClass;
    const QString check = QStringLiteral("P5 synchronised copy");
    const QString step = check + QStringLiteral(" of ") + pressed.group;
    // Whether a class shows such a box, once its first page was opened (a
    // page opened for each Save of every class costs more than the step).
    static QHash<QString, bool> showsBoxes;
    if (pressed.command || !checks(page, check, pressed.group) || !showsBoxes.value(page, true))
        return;
    OpenPage shown = beginHeld(row);
    QVERIFY(shown);
    QStringList boxTexts;
    for (QAbstractButton *box : syncBoxes(shown.get()))
        boxTexts << box->text();
    showsBoxes.insert(page, !boxTexts.isEmpty());
    if (boxTexts.isEmpty())
        return;
    QWidget *group = groupToEdit(shown.get(), pressed);
    QVERIFY2(group, qPrintable(pressed.group));
    // A message a pick opens (a warning) is closed as the user closes it.
    QTimer warnings;
    closeWarnings(warnings);
    const auto reopen = [&] {
        shown.reset();
        shown = beginHeld(row);
        if (shown)
            PageFixture::waitIdle(shown.get());
        group = shown ? groupToEdit(shown.get(), pressed) : nullptr;
        return group != nullptr;
    };
    const auto tables = [&] {
        QList<MultiListCtrl *> out;
        for (MultiListCtrl *table : group->findChildren<MultiListCtrl *>()) {
            if (inPlace(table) && table->rowCount() >= 2)
                out << table;
        }
        return out;
    };
    const auto boxNamed = [&](const QString &text) -> QAbstractButton * {
        for (QAbstractButton *box : syncBoxes(shown.get())) {
            if (box->text() == text)
                return box;
        }
        return nullptr;
    };
    for (const QString &text : qAsConst(boxTexts)) {
        bool found = false;
        const int tableCount = int(tables().size());
        for (int t = 0; t < tableCount && !found; ++t) {
            const int columns = tables().value(t) ? tables().value(t)->columnCount() : 0;
            for (int column = 0; column < columns && !found; ++column) {
                QVERIFY(reopen());
                MultiListCtrl *table = tables().value(t);
                QAbstractButton *box = boxNamed(text);
                if (!table || !box)
                    continue;
                if (!box->isChecked())
                    Parts::pressKey(box, Qt::Key_Space);
                if (!box->isChecked())
                    continue;
                // The second row's pick; what the other rows show before it.
                auto *combo = qobject_cast<QComboBox *>(openCell(table, 1, column, shown.get()));
                if (!combo || !editable(combo) || combo->currentIndex() < 0)
                    continue;
                QVector<QStringList> before;
                for (int r = 0; r < table->rowCount(); ++r)
                    before << rowSeen(table, r);
                const int was = combo->currentIndex();
                const int item = was + 1 < combo->count() ? was + 1 : was - 1;
                pick(combo, item);
                PageFixture::waitIdle(shown.get());
                if (combo->currentIndex() != item)
                    continue;
                QVector<int> reached{1};
                for (int r = 0; r < table->rowCount(); ++r) {
                    if (r != 1 && rowSeen(table, r) != before.value(r))
                        reached << r;
                }
                if (reached.size() < 2)
                    continue;
                found = true;
                const QString what = QStringLiteral("\"%1\" ticked, \"%2\" picked in row 2 column %3, copied to %4 rows")
                                         .arg(text, combo->itemText(item))
                                         .arg(column)
                                         .arg(reached.size() - 1);
                QStringList saidCopied;
                const QStringList sentCopied = asText(press(shown.get(), pressed, &saidCopied));
                // The same picks by hand, the box left unticked.
                QVERIFY(reopen());
                table = tables().value(t);
                box = boxNamed(text);
                if (!table || !box) {
                    notCompared(page, step, QStringLiteral("the table or the box is not shown on the page opened again"));
                    continue;
                }
                if (box->isChecked())
                    Parts::pressKey(box, Qt::Key_Space);
                bool picked = true;
                bool rebuilt = false;
                for (const int r : qAsConst(reached)) {
                    QStringList others = rowSeen(table, r);
                    picked = picked && pickInCell(table, r, column, item, shown.get());
                    QStringList now = rowSeen(table, r);
                    others.removeAt(column);
                    now.removeAt(column);
                    rebuilt = rebuilt || others != now;
                }
                if (!picked || rebuilt) {
                    // (A pick that rebuilds its row's other cells, a command's
                    // type, is no copy's measure: the copy keeps their bytes.)
                    notCompared(page, step,
                                rebuilt ? QStringLiteral("a pick by hand rebuilds its row's other cells")
                                        : QStringLiteral("a row the copy reached takes no pick of the item by hand"));
                    continue;
                }
                QStringList saidByHand;
                const QStringList sentByHand = asText(press(shown.get(), pressed, &saidByHand));
                if (sentCopied.isEmpty() && sentByHand.isEmpty()) {
                    notCompared(page, step, QStringLiteral("neither Save sends anything"));
                    continue;
                }
                steps[page][QStringLiteral("synced")] += 1;
                qInfo("%s: %s: %d writes compared", qPrintable(page), qPrintable(what), int(sentByHand.size()));
                // What one Save sent that the other did not; the copy may
                // also send a row as held.
                const QStringList held = expected(pressed);
                QStringList apart;
                for (const QString &one : sentByHand) {
                    if (!sentCopied.contains(one))
                        apart << QStringLiteral("by hand [%1]").arg(one);
                }
                for (const QString &one : sentCopied) {
                    if (!sentByHand.contains(one) && !held.contains(one))
                        apart << QStringLiteral("copy [%1]").arg(one);
                }
                QVERIFY2(apart.isEmpty() || !checks(page, check, pressed.group),
                         qPrintable(QStringLiteral("%1, %2: the Saves differ (said %3 / %4): %5")
                                        .arg(pressed.group, what, saidCopied.join(QStringLiteral(" | ")),
                                             saidByHand.join(QStringLiteral(" | ")),
                                             apart.mid(0, 4).join(QStringLiteral("; ")))));
            }
        }
        if (!found)
            notCompared(page, step, QStringLiteral("\"%1\" copies no pick of the second row of a table").arg(text));
    }
}

} // namespace Conformance
