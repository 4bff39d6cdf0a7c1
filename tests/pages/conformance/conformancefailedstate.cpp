// A failed keyed read judged by each editor's own state: an editor the key's
// record fills, after that read failed, holds nothing or takes no input.
// What the group shows at rest or under the other key excuses nothing: a
// radio left ticked, a combo left on its first choice or a spin box left
// enabled reads as a value of the key picked.
#include "failedstate.h"

#include <algorithm>

#include "conformancedevice.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pagehands.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>

namespace Conformance::FailedState {

namespace {

// An editor a user changes (a scroll bar is no value).
// A widget its row declares an input drawn from its record (a diagram
// canvas whose tables the user drags and places), told by what it paints
// (its accessible description); "conformanceDrawnInput" names what it
// paints holding nothing.
bool drawnInput(const QWidget *widget)
{
    // The property's presence decides, not its value: one set to an empty string is still a valid
    // QVariant, so the widget counts as drawn.
    return widget->property("conformanceDrawnInput").isValid();
}

// An empty description counts as nothing painted, and so does one equal to the text the property
// carries. A canvas that describes its bare state in words is thus not taken for one still showing
// a record.
bool drawsNothing(const QWidget *widget)
{
    const QString painted = widget->accessibleDescription();
    return painted.isEmpty() || painted == widget->property("conformanceDrawnInput").toString();
}

// The order of the tests matters: a drawn input is accepted whatever its class, and a button is
// settled by its own branch before the list of value widgets is tried.
bool isEditor(const QWidget *widget)
{
    if (drawnInput(widget))
        return true;
    // Returning here for every button keeps plain push buttons out, since they are not checkable,
    // while radios, check boxes and toggle buttons stay in.
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->isCheckable();
    if (qobject_cast<const QLineEdit *>(widget))
        return !ownedText(widget);
    // QScrollBar derives from QAbstractSlider, so it has to be ruled out by name or the scroll
    // bars of each view would be reported as values.
    return qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || (qobject_cast<const QAbstractSlider *>(widget) && !qobject_cast<const QScrollBar *>(widget))
           || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget);
}

// Over a table's cells, in a combo's popup, or of a selector.
bool leftOut(const QWidget *widget, const QWidget *page, const QSet<QWidget *> &besides)
{
    // The walk starts at the widget itself and stops short of the page, so a widget that is itself
    // in besides is left out too, and a page set inside some outer view is not left out for that.
    for (const QWidget *up = widget; up && up != page; up = up->parentWidget()) {
        if (besides.contains(const_cast<QWidget *>(up)))
            return true;
        // Only an ancestor counts here: a combo or a view is not left out for being one, but the
        // editors set in its cells or popup are. Cells are reported through their view instead, so
        // a cell's editor is not listed twice.
        if (up != widget && (qobject_cast<const QAbstractItemView *>(up) || qobject_cast<const QComboBox *>(up)))
            return true;
    }
    return false;
}

} // namespace

// The path from the page down to the widget, each step being a class name and its rank among
// siblings of that class: the second QLineEdit in the page's first QGroupBox is
// "QGroupBox:0/QLineEdit:1". It holds no pointer, so a place taken on one page finds the same
// editor on another built alike. Adding, removing or reordering siblings of the same class shifts
// the ranks, and places taken before then name other widgets.
QString placeOf(const QWidget *widget, const QWidget *page)
{
    QStringList steps;
    for (const QWidget *at = widget; at && at != page; at = at->parentWidget()) {
        const QWidget *parent = at->parentWidget();
        int nth = 0;
        if (parent) {
            for (const QObject *sibling : parent->children()) {
                if (sibling == at)
                    break;
                // Meta objects are compared, not casts, so a subclass is ranked apart from its
                // base, in step with the class name written into the path. Hidden siblings are
                // counted too, which keeps a place stable when one is shown or hidden.
                if (sibling->isWidgetType() && sibling->metaObject() == at->metaObject())
                    ++nth;
            }
        }
        steps.prepend(QStringLiteral("%1:%2").arg(QString::fromLatin1(at->metaObject()->className())).arg(nth));
    }
    return steps.join(QLatin1Char('/'));
}

// A '#' cannot occur in a class name, so it appears in a place only where cellPlace put it.
bool isCell(const QString &place)
{
    return place.contains(QLatin1Char('#'));
}

// For a cell's place this gives the view that holds the cell, not a widget in it; the caller takes
// row and column from cellOf. Neither visibility nor selectors are looked at here, so callers test
// those themselves, and they must expect null for a place the page does not have.
QWidget *editorAt(QWidget *page, const QString &place)
{
    if (isCell(place)) {
        const QString table = place.section(QLatin1Char('#'), 0, 0);
        for (QAbstractItemView *widget : page->findChildren<QAbstractItemView *>()) {
            if (placeOf(widget, page) == table)
                return widget;
        }
        return nullptr;
    }
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (isEditor(widget) && placeOf(widget, page) == place)
            return widget;
    }
    return nullptr;
}

namespace {

// States are compared as whole strings between snapshots, so each must spell out all that a read
// could change. The leading word keeps an editor's state from being empty even when it holds no
// text. The ending " ticked" is relied on by radiosLeftTicked and must stay last.
QString stateOf(const QWidget *widget)
{
    if (drawnInput(widget))
        return QStringLiteral("painted ") + widget->accessibleDescription();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return (button->autoExclusive() ? QStringLiteral("radio ") : QStringLiteral("tick ")) + button->text()
               + (button->isChecked() ? QStringLiteral(" ticked") : QStringLiteral(" clear"));
    // Index and text both go in: a list filled anew may keep index 0 under another text, and two
    // items may share a text at different indexes.
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return QStringLiteral("combo %1 %2").arg(combo->currentIndex()).arg(combo->currentText());
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return QStringLiteral("spin ") + spin->text();
    if (auto *slider = qobject_cast<const QAbstractSlider *>(widget))
        return QStringLiteral("slider %1").arg(slider->value());
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return QStringLiteral("edit ") + edit->text();
    if (auto *text = qobject_cast<const QTextEdit *>(widget))
        return QStringLiteral("text ") + text->toPlainText();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return QStringLiteral("text ") + plain->toPlainText();
    return QString();
}

// What the editor still holds while it takes input (empty: nothing, or it
// takes none).
QString stillHeld(const QWidget *widget)
{
    // Qt reports a widget as disabled when any ancestor is, so disabling the group around the
    // editors is enough to clear them all here.
    if (!widget->isEnabled())
        return QString();
    if (drawnInput(widget))
        return drawsNothing(widget) ? QString() : stateOf(widget);
    // A clear button reads as holding nothing, although stateOf has a non-empty state for it.
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->isChecked() ? stateOf(widget) : QString();
    // Index -1 is the only empty state of a combo: one left on its first item has index 0 and is
    // still held.
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentIndex() >= 0 ? stateOf(widget) : QString();
    // A slider or spin box with one value, or read-only, takes no input.
    if (auto *slider = qobject_cast<const QAbstractSlider *>(widget))
        return slider->minimum() < slider->maximum() ? stateOf(widget) : QString();
    // QSpinBox is tried before its base class because only it offers the integer range. With
    // limits 0 and 0 it holds nothing; with 0 and 10 it is held at any value, 0 included, as a
    // spin box has no blank number to show. Other spin boxes fall to the next test and are judged
    // by read-only alone.
    if (auto *spin = qobject_cast<const QSpinBox *>(widget))
        return spin->minimum() < spin->maximum() && !spin->isReadOnly() ? stateOf(widget) : QString();
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return spin->isReadOnly() ? QString() : stateOf(widget);
    // Unlike a spin box, a line edit or text box is not excused for being read-only: as long as it
    // is enabled, text left in it is a value shown.
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text().isEmpty() ? QString() : stateOf(widget);
    if (auto *text = qobject_cast<const QTextEdit *>(widget))
        return text->toPlainText().isEmpty() ? QString() : stateOf(widget);
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return plain->toPlainText().isEmpty() ? QString() : stateOf(widget);
    return QString();
}

// Row 2, column 1 of the page's first table gives "QTableWidget:0#2,1". cellOf and the section
// calls on '#' undo this form, so they have to change with it.
QString cellPlace(const QString &table, int row, int column)
{
    return QStringLiteral("%1#%2,%3").arg(table).arg(row).arg(column);
}

// The row and column a cell's place names.
QPair<int, int> cellOf(const QString &place)
{
    // From "QTableWidget:0#2,1" this takes "2,1", hence row 2 and column 1. A place without '#'
    // would come out as row 0, column 0, so callers ask isCell first.
    const QString at = place.section(QLatin1Char('#'), 1);
    return qMakePair(at.section(QLatin1Char(','), 0, 0).toInt(), at.section(QLatin1Char(','), 1).toInt());
}

// The rows and columns of a view's top level (a list or tree: one column
// of rows, its model's own).
int rowsOf(const QAbstractItemView *view)
{
    // A view without a model counts as having no rows, which lets cellHeld turn back before it
    // touches the model.
    return view->model() ? view->model()->rowCount(view->rootIndex()) : 0;
}

int columnsOf(const QAbstractItemView *view)
{
    return view->model() ? view->model()->columnCount(view->rootIndex()) : 0;
}

// What a view's cell (a table's cell, a list's or tree's row) holds: its
// text, its tick, and the editor set in it.
QString cellState(const QAbstractItemView *table, int row, int column)
{
    QString out = QStringLiteral("cell");
    const QModelIndex index = table->model() ? table->model()->index(row, column, table->rootIndex()) : QModelIndex();
    if (index.isValid()) {
        const QString text = index.data(Qt::DisplayRole).toString();
        // A cell with no display data stays "cell", one with an empty text becomes "cell " with a
        // trailing blank. filledByKey knows both spellings as blank.
        if (!text.isEmpty() || index.data(Qt::DisplayRole).isValid())
            out += QLatin1Char(' ') + text;
        // A tick counts only where the user may set it, and a partial tick is not reported as
        // ticked.
        if ((index.flags() & Qt::ItemIsUserCheckable) && index.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            out += QStringLiteral(" ticked");
    }
    // Only the widget set on the index itself is asked, and only if it is an editor; its state
    // goes in brackets, so a change inside it changes the cell's state.
    if (const QWidget *inside = index.isValid() ? table->indexWidget(index) : nullptr) {
        if (isEditor(inside))
            out += QStringLiteral(" [%1]").arg(stateOf(inside));
    }
    return out;
}

// What a cell still holds (empty: nothing). A view emptied of that row or
// column, or disabled, holds nothing there; a cell holds its text whether
// it takes typing or not, as a value shown of the record.
QString cellHeld(const QAbstractItemView *table, int row, int column)
{
    // The row and column may come from a snapshot taken when the view was longer, so they are
    // checked against its present size. This also covers a missing model, for which rowsOf gives 0
    // and no row passes.
    if (!table->isEnabled() || row >= rowsOf(table) || column >= columnsOf(table))
        return QString();
    const QModelIndex index = table->model()->index(row, column, table->rootIndex());
    bool held = !index.data(Qt::DisplayRole).toString().isEmpty()
                || ((index.flags() & Qt::ItemIsUserCheckable) && index.data(Qt::CheckStateRole).toInt() == Qt::Checked);
    // The editor in the cell goes by stillHeld, so a disabled or cleared one does not make the
    // cell held, but the cell's own text or tick still does.
    if (const QWidget *inside = table->indexWidget(index))
        held = held || (isEditor(inside) && !stillHeld(inside).isEmpty());
    // When anything in the cell is held, the whole cell is described, so the message may also show
    // an inner editor that is itself empty.
    return held ? cellState(table, row, column) : QString();
}

// The views whose cells editorsOf reports (tables, lists, trees): shown,
// neither a selector nor in one, no header and no combo's popup.
QVector<QAbstractItemView *> tablesOf(QWidget *page, const QSet<QWidget *> &besides)
{
    QVector<QAbstractItemView *> out;
    for (QAbstractItemView *table : page->findChildren<QAbstractItemView *>()) {
        // A QHeaderView is itself a QAbstractItemView, so findChildren returns the headers of each
        // table as well.
        if (qobject_cast<QHeaderView *>(table) || !table->model())
            continue;
        // isVisibleTo asks whether the view would show if the page did, so the answer does not
        // depend on the page being on screen.
        if (table->isVisibleTo(page) && !leftOut(table, page, besides))
            out << table;
    }
    return out;
}

// A declared field that is a choice or ticks (a number's and a text's
// bytes differ by the pattern already).
bool choiceOrTicks(const FieldAt &field)
{
    return !field.text && field.floating == FieldAt::Float::None && field.other != 'A';
}

// Each offset of the record the declared field covers (of a list: in each
// item carried).
QVector<int> offsetsOf(const Read &read, const FieldAt &field)
{
    // Without items, a field at offset 4 of width 2 gives 4 and 5. Per item, with first 2, item
    // size 8 and length 20, the bases are 2 and 10, as an item at 18 would end at 26; a field at
    // offset 1 of width 1 then gives 3 and 11. Offsets past the read's length are dropped.
    QVector<int> out;
    const auto add = [&](int base) {
        for (int i = 0; i < field.width; ++i) {
            if (base + field.offset + i < read.length)
                out << base + field.offset + i;
        }
    };
    if (!read.fieldsPerItem) {
        add(0);
        return out;
    }
    // The test of itemSize keeps a size of 0 from looping without end, and an item cut short by
    // the record's end is passed over whole.
    for (int base = read.first; read.itemSize > 0 && base + read.itemSize <= read.length; base += read.itemSize)
        add(base);
    return out;
}

// The byte at countOffset is treated as fixed even when the fixed list lacks it, so the functions
// that set choices do not alter the number of items a list states.
bool fixedAt(const Read &read, int offset)
{
    for (const ByteAt &one : read.fixed) {
        if (one.first == offset)
            return true;
    }
    return offset == read.countOffset;
}

} // namespace

// A snapshot of the page, place to state, meant to be taken before and after a step and then
// compared. Being a QMap it is ordered by place, so lists drawn from it come out in the same order
// on each run.
QMap<QString, QString> editorsOf(QWidget *page, const QSet<QWidget *> &besides)
{
    QMap<QString, QString> out;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (!isEditor(widget) || !widget->isVisibleTo(page) || leftOut(widget, page, besides))
            continue;
        out.insert(placeOf(widget, page), stateOf(widget));
    }
    // Views are walked apart from the editors because their cells are model data, not widgets, and
    // a blank cell gets an entry too.
    for (const QAbstractItemView *table : tablesOf(page, besides)) {
        const QString place = placeOf(table, page);
        for (int row = 0; row < rowsOf(table); ++row) {
            for (int column = 0; column < columnsOf(table); ++column)
                out.insert(cellPlace(place, row, column), cellState(table, row, column));
        }
    }
    return out;
}

// If "QTableWidget:0#0,0" goes from "cell 5" to "cell 7" and row 1 appears with "cell 9", both
// cells are reported. A place gone from the second snapshot is not, nor is an ordinary editor
// found only there: with no earlier state there is nothing to tell a fill by.
QStringList filledByKey(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList out;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.contains(it.key()) && after.value(it.key()) != it.value())
            out << it.key();
    }
    // A cell only the key's list reaches (a row the other key's list lacks).
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (isCell(it.key()) && !before.contains(it.key()) && it.value() != QLatin1String("cell")
            && it.value() != QLatin1String("cell "))
            out << it.key();
    }
    return out;
}

// The counterpart of filledByKey: places in both snapshots whose state is the same. Such an editor
// may still be filled by the record, only with equal values under both keys, so this alone does
// not show that the key leaves it be.
QStringList alikeByKey(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList out;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.contains(it.key()) && after.value(it.key()) == it.value())
            out << it.key();
    }
    return out;
}

// Call this once the failed read has settled, with places from an earlier snapshot. The counters
// may be null and are added to, not reset, so one pair can run over several calls. A count left
// unchanged means nothing was judged, which an empty result alone does not tell.
QStringList notEmptied(QWidget *page, const QStringList &places, const QSet<QWidget *> &besides, int *judged,
                       int *cellsJudged)
{
    QStringList out;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (!isEditor(widget) || !widget->isVisibleTo(page) || leftOut(widget, page, besides))
            continue;
        // An editor now hidden does not get this far, so it is neither judged nor counted.
        if (!places.contains(placeOf(widget, page)))
            continue;
        if (judged)
            ++*judged;
        const QString held = stillHeld(widget);
        if (!held.isEmpty())
            out << QStringLiteral("%1 (in \"%2\", enabled)").arg(held, groupOf(widget));
    }
    for (const QAbstractItemView *table : tablesOf(page, besides)) {
        const QString place = placeOf(table, page);
        for (const QString &one : places) {
            // The places mix editors and cells of several tables, so the part before '#' picks out
            // the cells of this one.
            if (!isCell(one) || one.section(QLatin1Char('#'), 0, 0) != place)
                continue;
            // A cell goes into both counters. One whose row has vanished is still counted, and
            // then passes because cellHeld finds nothing there.
            if (judged)
                ++*judged;
            if (cellsJudged)
                ++*cellsJudged;
            const QPair<int, int> at = cellOf(one);
            const QString held = cellHeld(table, at.first, at.second);
            if (!held.isEmpty())
                out << QStringLiteral("%1 (row %2, column %3 of a table in \"%4\")")
                           .arg(held)
                           .arg(at.first)
                           .arg(at.second)
                           .arg(groupOf(table));
        }
    }
    return out;
}

// Milder than notEmptied: a value still held is excused when it equals what the page showed before
// any read. With "spin 0" as the unread state, a spin box back at 0 passes and one left at 7 is
// reported.
QStringList notAsUnread(QWidget *page, const QStringList &places, const QMap<QString, QString> &unread,
                        const QSet<QWidget *> &besides, int *judged)
{
    QStringList out;
    const QMap<QString, QString> now = editorsOf(page, besides);
    for (const QString &place : places) {
        // A cell whose row is gone has no entry in the new snapshot, so here it is skipped without
        // being counted, while notEmptied counts it.
        if (!now.contains(place))
            continue;
        QWidget *widget = editorAt(page, place);
        if (!widget)
            continue;
        if (judged)
            ++*judged;
        QString held;
        if (isCell(place)) {
            const QPair<int, int> at = cellOf(place);
            held = cellHeld(qobject_cast<QAbstractItemView *>(widget), at.first, at.second);
        } else {
            held = stillHeld(widget);
        }
        // A place missing from unread yields an empty string, which equals no editor's state, so a
        // held editor that was not shown before the read is reported.
        if (held.isEmpty() || now.value(place) == unread.value(place))
            continue;
        out << QStringLiteral("%1 (in \"%2\", enabled; never read: %3)")
                   .arg(held, groupOf(widget),
                        unread.contains(place) ? unread.value(place) : QStringLiteral("not shown"));
    }
    return out;
}

// stillHeld lets every disabled editor pass; this looks at radios alone and reports a ticked one
// whether enabled or not, since its mark is still seen when greyed. It passes only if it was
// ticked in the unread state as well.
QStringList radiosNotAsUnread(QWidget *page, const QStringList &places, const QMap<QString, QString> &unread,
                              const QSet<QWidget *> &besides, int *judged)
{
    QStringList out;
    for (const QString &place : places) {
        if (isCell(place))
            continue;
        // qobject_cast takes null and gives null, so one test covers both a place no longer there
        // and an editor that is no button.
        auto *radio = qobject_cast<QAbstractButton *>(editorAt(page, place));
        if (!radio || !radio->autoExclusive() || !radio->isVisibleTo(page) || leftOut(radio, page, besides))
            continue;
        if (judged)
            ++*judged;
        if (radio->isChecked() && unread.value(place) != stateOf(radio))
            out << QStringLiteral("%1 (in \"%2\", %3; never read: %4)")
                       .arg(stateOf(radio), groupOf(radio),
                            radio->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                            unread.contains(place) ? unread.value(place) : QStringLiteral("not shown"));
    }
    return out;
}

// The radios shown, without the one picked or those inside the picked widget, whose ticks are the
// pick itself and not a read's result. picked may be null, and then none is set aside. Keys and
// states are made as in editorsOf, so editorAt finds these places too.
QMap<QString, QString> radiosOf(QWidget *page, const QWidget *picked)
{
    QMap<QString, QString> out;
    for (QAbstractButton *radio : page->findChildren<QAbstractButton *>()) {
        if (!radio->isCheckable() || !radio->autoExclusive() || !radio->isVisibleTo(page) || radio == picked
            || (picked && picked->isAncestorOf(radio)) || leftOut(radio, page, {}))
            continue;
        out.insert(placeOf(radio, page), stateOf(radio));
    }
    return out;
}

// The radios are found from the page as it stands and judged only if one of the two good reads
// ticked them. With "radio On ticked" in first, "radio On clear" in unread and the radio still
// ticked now, it is reported; had unread shown it ticked, it would pass.
QStringList radiosLeftTicked(QWidget *page, const QWidget *picked, const QMap<QString, QString> &first,
                             const QMap<QString, QString> &other, const QMap<QString, QString> &unread, int *judged)
{
    QStringList out;
    const QMap<QString, QString> now = radiosOf(page, picked);
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        // A choice a device's read ticks (neither may be the page's own).
        if (!first.value(it.key()).endsWith(QLatin1String(" ticked"))
            && !other.value(it.key()).endsWith(QLatin1String(" ticked")))
            continue;
        // Counted before the tick is looked at, so a radio properly cleared counts as judged.
        if (judged)
            ++*judged;
        auto *radio = qobject_cast<QAbstractButton *>(editorAt(page, it.key()));
        if (radio && radio->isChecked() && unread.value(it.key()) != it.value())
            out << QStringLiteral("%1 (in \"%2\", %3; never read: %4)")
                       .arg(it.value(), groupOf(radio),
                            radio->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                            unread.contains(it.key()) ? unread.value(it.key()) : QStringLiteral("not shown"));
    }
    return out;
}

// Asks whether the user could change the editor, not whether it holds something: an empty line
// edit or a clear check box passes stillHeld as empty but is listed here. Cells are left out.
QStringList takingInput(QWidget *page, const QStringList &places, const QSet<QWidget *> &besides)
{
    QStringList out;
    for (const QString &place : places) {
        if (isCell(place))
            continue;
        QWidget *widget = editorAt(page, place);
        if (!widget || !widget->isVisibleTo(page) || !widget->isEnabled() || leftOut(widget, page, besides))
            continue;
        // Checkable buttons match none of the casts below, so being enabled is enough for them.
        bool takes = true;
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            takes = combo->count() > 0;
        else if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
            takes = slider->minimum() < slider->maximum();
        else if (auto *spin = qobject_cast<QSpinBox *>(widget))
            takes = spin->minimum() < spin->maximum() && !spin->isReadOnly();
        else if (auto *other = qobject_cast<QAbstractSpinBox *>(widget))
            takes = !other->isReadOnly();
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            takes = !edit->isReadOnly();
        else if (auto *text = qobject_cast<QTextEdit *>(widget))
            takes = !text->isReadOnly();
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
            takes = !plain->isReadOnly();
        if (takes)
            out << QStringLiteral("%1 (in \"%2\")").arg(stateOf(widget), groupOf(widget));
    }
    return out;
}

// The state to compare against in the functions that take unread. It refreshes the page given, so
// what the page showed before is lost and has to be read again if needed.
QMap<QString, QString> unreadStates(HarnessDevice &device, MyDialog *page, const QSet<QWidget *> &besides)
{
    // The setting stays on until the snapshot is taken and is then switched off, whatever it was
    // before, so a caller that wants it on must set it again.
    device.stopAtFrame(true);
    // Twice, so that the page is emptied knowing what its frame read knows
    // (the firmware, which may set the limits of what it shows).
    for (int refresh = 0; refresh < 2; ++refresh) {
        page->refresh();
        PageFixture::waitIdle(page);
    }
    const QMap<QString, QString> out = editorsOf(page, besides);
    device.stopAtFrame(false);
    return out;
}

// Gives choices and ticks different bytes under the two keys, so that filledByKey can see them
// change: the first key's reads get each field's other byte, the picks' reads its rest byte.
// Without this a radio set alike by both records would look as if the key did not fill it.
void keysApart(HarnessDevice &device, const Row &row)
{
    QStringList keyed;
    for (const Read &one : row.pickReads) {
        if (!keyed.contains(one.group))
            keyed << one.group;
    }
    // The device is addressed by one running index, the reads first and the picks' reads after
    // them: with 3 reads and 2 picks, index 3 is the first pick. The same index goes to setByte,
    // so this order must match the device's.
    const int all = row.reads.size() + row.pickReads.size();
    for (int index = 0; index < all; ++index) {
        const bool first = index < row.reads.size();
        const Read &one = first ? row.reads.at(index) : row.pickReads.at(index - row.reads.size());
        if (!keyed.contains(one.group) || !one.fieldsDeclared)
            continue;
        for (const FieldAt &field : one.fields) {
            if (!choiceOrTicks(field))
                continue;
            for (const int offset : offsetsOf(one, field)) {
                if (fixedAt(one, offset))
                    continue;
                // A byte a pick's read holds as its key (the theme picked):
                // the first key is another one, or the pick is of the key shown.
                const bool pickKey = first && std::any_of(row.pickReads.cbegin(), row.pickReads.cend(), [&](const Read &pick) {
                    // The pick must be the same operation in the same group and fix this very
                    // offset to the value about to be written.
                    return pick.group == one.group && pick.operation == one.operation
                           && pick.fixed.contains(ByteAt(offset, field.other));
                });
                // With rest 0 and other 1, the first key's read gets 1 and the pick's gets 0.
                // Where a pick fixes this byte to 1, the first read gets 0 instead, and the pick
                // keeps its 1 because fixed offsets are skipped above.
                device.setByte(index, offset, first && !pickKey ? field.other : field.rest);
            }
        }
    }
}

// The result holds indexes into the read's fields, not byte offsets, in the form choiceAlone
// takes. A field is listed if at least one of its bytes is free, so one fixed throughout or lying
// past the record's end is not. read must be a valid index into row.reads.
QVector<int> choiceFields(const Row &row, int read)
{
    QVector<int> out;
    const Read &one = row.reads.at(read);
    for (int i = 0; one.fieldsDeclared && i < one.fields.size(); ++i) {
        const QVector<int> offsets = offsetsOf(one, one.fields.at(i));
        if (choiceOrTicks(one.fields.at(i))
            && std::any_of(offsets.cbegin(), offsets.cend(), [&](int offset) { return !fixedAt(one, offset); }))
            out << i;
    }
    return out;
}

// Puts one choice on its other byte and every other choice of the row's reads on its rest byte, so
// a change on the page can be laid to that field alone. If choiceFields gives 1 and 4 for read 0,
// a call with read 0 and field 4 sets 4 to other and 1 to rest. All are written on each call, so
// no reset is needed between calls; the picks' reads are not touched.
void choiceAlone(HarnessDevice &device, const Row &row, int read, int field)
{
    for (int index = 0; index < row.reads.size(); ++index) {
        const Read &one = row.reads.at(index);
        for (const int i : choiceFields(row, index)) {
            const FieldAt &declared = one.fields.at(i);
            for (const int offset : offsetsOf(one, declared)) {
                // A field wider than one byte gets the same value in each free byte, and a list's
                // field gets it in every whole item.
                if (!fixedAt(one, offset))
                    device.setByte(index, offset, index == read && i == field ? declared.other : declared.rest);
            }
        }
    }
}

} // namespace Conformance::FailedState
