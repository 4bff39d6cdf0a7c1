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
    const auto tablesIn = [](QWidget *in) {
        QList<MultiListCtrl *> out;
        for (MultiListCtrl *table : in->findChildren<MultiListCtrl *>()) {
            if (inPlace(table) && table->rowCount() >= 2)
                out << table;
        }
        return out;
    };
    // The rows of each table, as the first opening showed them.
    const auto shapeOf = [&] {
        QVector<int> out;
        for (MultiListCtrl *table : group ? tablesIn(group) : QList<MultiListCtrl *>())
            out << table->rowCount();
        return out;
    };
    QVector<int> shape = shapeOf();
    const auto tables = [&] { return group ? tablesIn(group) : QList<MultiListCtrl *>(); };
    // Opened again as read; an opening that came without the tables the
    // first one showed, or with other rows, is tried again (under load a
    // dialog's host sometimes hands it a table its read has not filled).
    const auto reopen = [&] {
        for (int attempt = 0; attempt < 5; ++attempt) {
            shown.reset();
            shown = beginHeld(row);
            if (shown)
                PageFixture::waitIdle(shown.get());
            group = shown ? groupToEdit(shown.get(), pressed) : nullptr;
            if (group && shapeOf() == shape)
                return true;
        }
        return group != nullptr;
    };
    for (int attempt = 0; attempt < 2 && shape.isEmpty(); ++attempt) {
        reopen();
        shape = shapeOf();
    }
    const int tableCount = int(shape.size());
    const auto boxNamed = [&](const QString &text) -> QAbstractButton * {
        for (QAbstractButton *box : syncBoxes(shown.get())) {
            if (box->text() == text)
                return box;
        }
        return nullptr;
    };
    const auto tick = [&](QAbstractButton *box, bool on) {
        if (box->isChecked() != on)
            Parts::pressKey(box, Qt::Key_Space);
        return box->isChecked() == on;
    };
    // One copy of a pick in the second row, then the same picks by hand in
    // every row it reached, the box left unticked; the two Saves compared.
    // Onto shown: the second row picked away first, the box unticked, and
    // then back with the box ticked: the copy lands on rows already showing
    // the item, and is their edit all the same. False when the pick copies
    // nothing there.
    const auto compared = [&](const QString &text, int t, int column, bool ontoShown) {
        if (!reopen())
            return false;
        MultiListCtrl *table = tables().value(t);
        QAbstractButton *box = boxNamed(text);
        if (!table || !box)
            return false;
        auto *combo = qobject_cast<QComboBox *>(openCell(table, 1, column, shown.get()));
        if (!combo || !editable(combo) || combo->currentIndex() < 0)
            return false;
        const int was = combo->currentIndex();
        const int other = was + 1 < combo->count() ? was + 1 : was - 1;
        const int item = ontoShown ? was : other;
        if (ontoShown) {
            if (!tick(box, false))
                return false;
            pick(combo, other);
            PageFixture::waitIdle(shown.get());
            combo = qobject_cast<QComboBox *>(openCell(table, 1, column, shown.get()));
            if (!combo || combo->currentIndex() != other)
                return false;
        }
        if (!tick(box, true))
            return false;
        // What the other rows show before the pick.
        QVector<QStringList> before;
        for (int r = 0; r < table->rowCount(); ++r)
            before << rowSeen(table, r);
        const QString itemText = combo->itemText(item);
        pick(combo, item);
        PageFixture::waitIdle(shown.get());
        if (combo->currentIndex() != item)
            return false;
        QVector<int> reached{1};
        for (int r = 0; r < table->rowCount(); ++r) {
            if (r == 1)
                continue;
            // A row the copy changed; onto shown, every row showing the
            // item after it, those that showed it already too.
            const QTableWidgetItem *cell = table->QTableWidget::item(r, column);
            if (ontoShown ? cell && cell->text() == itemText : rowSeen(table, r) != before.value(r))
                reached << r;
        }
        if (reached.size() < 2)
            return false;
        const QString what = QStringLiteral("\"%1\" ticked, \"%2\" picked in row 2 column %3%4, copied to %5 rows")
                                 .arg(text, itemText)
                                 .arg(column)
                                 .arg(ontoShown ? QStringLiteral(" (picked away and back)") : QString())
                                 .arg(reached.size() - 1);
        QStringList saidCopied;
        const QStringList sentCopied = asText(press(shown.get(), pressed, &saidCopied));
        // The same picks by hand, the box left unticked.
        if (!reopen()) {
            notCompared(page, step, QStringLiteral("the page does not open again"));
            return true;
        }
        table = tables().value(t);
        box = boxNamed(text);
        if (!table || !box) {
            notCompared(page, step, QStringLiteral("the table or the box is not shown on the page opened again"));
            return true;
        }
        tick(box, false);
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
            return true;
        }
        QStringList saidByHand;
        const QStringList sentByHand = asText(press(shown.get(), pressed, &saidByHand));
        if (sentCopied.isEmpty() && sentByHand.isEmpty()) {
            notCompared(page, step, QStringLiteral("neither Save sends anything"));
            return true;
        }
        steps[page][ontoShown ? QStringLiteral("synced-onto-shown") : QStringLiteral("synced")] += 1;
        qInfo("%s: %s: %d writes compared", qPrintable(page), qPrintable(what), int(sentByHand.size()));
        // What one Save sent that the other did not; the copy may also
        // send a row as held.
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
        [&] {
            QVERIFY2(apart.isEmpty() || !checks(page, check, pressed.group),
                     qPrintable(QStringLiteral("%1, %2: the Saves differ (said %3 / %4): %5")
                                    .arg(pressed.group, what, saidCopied.join(QStringLiteral(" | ")),
                                         saidByHand.join(QStringLiteral(" | ")), apart.mid(0, 4).join(QStringLiteral("; ")))));
        }();
        return true;
    };
    for (const QString &text : qAsConst(boxTexts)) {
        for (const bool ontoShown : {false, true}) {
            bool found = false;
            for (int t = 0; t < tableCount && !found; ++t) {
                const int columns = tables().value(t) ? tables().value(t)->columnCount() : 0;
                for (int column = 0; column < columns && !found; ++column)
                    found = compared(text, t, column, ontoShown);
            }
            if (QTest::currentTestFailed())
                return;
            if (!found)
                notCompared(page, step,
                            ontoShown ? QStringLiteral("\"%1\" copies no pick of the second row onto rows showing it")
                                            .arg(text)
                                      : QStringLiteral("\"%1\" copies no pick of the second row of a table").arg(text));
            if (!found)
                break;
        }
    }
}

} // namespace Conformance
