// P5 synchronised boxes: a box that copies one row's edit to the other rows
// (of a table edited in place, or of a grid of fields), ticked, and an edit
// made in one row: an item picked, a value typed or stepped. The copy is the
// user's own edit in every row it reached: the Save goes out as the same
// edits made by hand in each of those rows. Where the hand's edit rebuilds
// a row's other cells (a scene number to name, a command's parameters under
// a new type), those are then picked and typed as the copy shows them; a
// cell the hand's edit leaves as it was is not touched, so a copy that
// changes it shows in the Saves. A box naming no column copies the row
// whole. A box that copies no edit of any column, where the same edit by
// hand in the column it names changes another row, fails. A column no row
// edits as read is first given an editor by a pick of another cell (a
// command type of a dimming or timed command). Onto shown: the item a row
// shows picked again from its list (a value typed back as it shows), the box
// ticked, lands on every row showing it and is their edit all the same, as
// the same re-entry by hand in each. A row the copy reached may also go out
// as held.
//
// And in every table dialog (those that save their own way among them):
// the item a row already shows, picked from its list, is the user's pick and
// goes out as the same item picked away and back.
#include "conformancerunner.h"

#include "heldout.h"
#include "pagehands.h"
#include "runnerparts.h"

#include "devicepage.h"
#include "multilistctrl.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "tabledialogframe.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace Conformance {

namespace {

const QRegularExpression syncWords(QStringLiteral("\\bsynchronous(ly)?\\b"), QRegularExpression::CaseInsensitiveOption);

// The page's boxes that copy a change to every row, by their words.
QList<QAbstractButton *> syncBoxes(QWidget *page)
{
    QList<QAbstractButton *> out;
    for (QAbstractButton *box : page->findChildren<QAbstractButton *>()) {
        if (box->isCheckable() && !box->autoExclusive() && syncWords.match(box->text()).hasMatch() && box->isVisible()
            && box->isEnabled())
            out << box;
    }
    return out;
}

// The group a widget stands in; null: none.
QGroupBox *groupBoxOf(QWidget *widget)
{
    QWidget *up = widget ? widget->parentWidget() : nullptr;
    while (up && !qobject_cast<QGroupBox *>(up))
        up = up->parentWidget();
    return qobject_cast<QGroupBox *>(up);
}

// Words as their letters and digits, in lower case, what stands in brackets
// left out ("Delay(mm:ss:ms(100ms))": "delay").
QString squeezed(QString text)
{
    const int open = text.indexOf(QLatin1Char('('));
    if (open >= 0)
        text.truncate(open);
    QString out;
    for (const QChar letter : qAsConst(text)) {
        if (letter.isLetterOrNumber())
            out += letter.toLower();
    }
    return out;
}

// Whether the letters of part stand in whole in their order, from its first
// one on ("subid" in "subnetid").
bool abbreviates(const QString &part, const QString &whole)
{
    if (part.isEmpty() || whole.isEmpty() || part.front() != whole.front())
        return false;
    int at = 0;
    for (const QChar letter : whole) {
        if (at < part.size() && part.at(at) == letter)
            ++at;
    }
    return at == part.size();
}

// The fields of a cell's editor the user enters a value into: the editor
// itself, or those of a composite one (a time's parts, a slider's number).
QList<QWidget *> inputsOf(QWidget *editor)
{
    if (!editor)
        return {};
    if (qobject_cast<QComboBox *>(editor) || qobject_cast<QLineEdit *>(editor))
        return {editor};
    QList<QWidget *> out;
    for (QWidget *field : editor->findChildren<QWidget *>()) {
        if (editable(field) && !ownedText(field))
            out << field;
    }
    return out;
}

QString valueIn(QWidget *input)
{
    if (auto *combo = qobject_cast<QComboBox *>(input))
        return combo->currentText();
    return enteredValue(input).toString();
}

// What a cell's editor holds, field by field.
QStringList valuesOf(QWidget *editor)
{
    QStringList out;
    for (QWidget *input : inputsOf(editor))
        out << valueIn(input);
    return out;
}

// The user gives each field of the editor its value (an item by its text).
// False when a field does not take it.
bool enterValues(QWidget *editor, const QStringList &values)
{
    const QList<QWidget *> inputs = inputsOf(editor);
    if (inputs.isEmpty() || inputs.size() != values.size())
        return false;
    for (int i = 0; i < inputs.size(); ++i) {
        QWidget *input = inputs.at(i);
        if (valueIn(input) == values.at(i))
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(input)) {
            const int item = combo->findText(values.at(i), Qt::MatchExactly);
            if (item < 0)
                return false;
            pick(combo, item);
        } else if (!enterValue(input, values.at(i))) {
            return false;
        }
        if (valueIn(input) != values.at(i))
            return false;
    }
    return true;
}

// The user opens the combo's list and takes the item it shows.
bool pickShown(QComboBox *combo)
{
    const int shown = combo->currentIndex();
    if (shown < 0)
        return false;
    focusOn(combo);
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    if (!list || !list->isVisible())
        return false;
    list->setCurrentIndex(combo->model()->index(shown, combo->modelColumn(), combo->rootModelIndex()));
    QTest::keyClick(list, Qt::Key_Return);
    if (list->isVisible())
        combo->hidePopup();
    return combo->currentIndex() == shown;
}

// The user re-enters what an editor shows: the item picked from its list, the
// text typed over itself, a part stepped away and back. False when it takes
// no such input.
bool reenterShown(QWidget *editor)
{
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        return pickShown(combo);
    const QList<QWidget *> inputs = inputsOf(editor);
    if (inputs.isEmpty())
        return false;
    if (auto *edit = qobject_cast<QLineEdit *>(inputs.first()); edit && edit->text().isEmpty())
        return false;
    return asShown(inputs.first());
}

// By hand: the values entered; an editor already showing them re-enters
// them as shown (the user's touch, as the copy's).
bool enterTouched(QWidget *editor, const QStringList &values)
{
    return valuesOf(editor) == values ? reenterShown(editor) : enterValues(editor, values);
}

// A text typed as it shows: printable letters, none a stand-in.
bool plainText(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar letter) {
        return letter.unicode() >= 0x20 && letter.unicode() < 0x7F;
    });
}

// Other values the editor takes, as the user enters them, in the order
// tried: the next items of a list, other plain texts of a line. None: a
// composite editor, whose first part is stepped.
QVector<QStringList> otherEntries(QWidget *editor)
{
    QVector<QStringList> out;
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        for (int k = 1; k < combo->count() && out.size() < 4; ++k)
            out << QStringList{combo->itemText((qMax(0, combo->currentIndex()) + k) % combo->count())};
        return out;
    }
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit || edit->isReadOnly())
        return out;
    QString plain = edit->text();
    for (QChar &letter : plain) {
        if (letter.unicode() < 0x20 || letter.unicode() >= 0x7F)
            letter = QLatin1Char('e');
    }
    QStringList texts = otherTexts(edit);
    if (plain != edit->text())
        texts.prepend(plain);
    // Small and large numbers too: a value beyond another row's bound (a
    // lowest limit over its highest) is refused by every Save.
    texts << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("100") << QStringLiteral("0");
    for (const QString &text : qAsConst(texts)) {
        const QStringList entry{text};
        if (text != edit->text() && plainText(text) && accepts(edit, text) && !out.contains(entry) && out.size() < 5)
            out << entry;
    }
    return out;
}

// Rows of cells a synchronised box copies between: a table edited in place,
// or a grid of fields row by row (colour rows of red, green and blue).
class RowSet
{
public:
    virtual ~RowSet() = default;
    virtual int rows() const = 0;
    virtual int columns() const = 0;
    virtual QString header(int column) const = 0;
    // The user opens the cell's editor (a table's row clicked); null: none.
    virtual QWidget *open(int row, int column) = 0;
    // Which cells of the row open an editor, the row opened.
    virtual QVector<QWidget *> editorsOfRow(int row) = 0;
    // What a cell shows (a table cell's text without its unit in brackets),
    // and with the page's mark of the user's edit.
    virtual QString value(int row, int column) const = 0;
    virtual QString seen(int row, int column) const { return value(row, column); }
    // The row's editors left as entered.
    virtual void settle(int row) { Q_UNUSED(row) }

    QStringList rowValues(int row) const
    {
        QStringList out;
        for (int column = 0; column < columns(); ++column)
            out << value(row, column);
        return out;
    }
    QStringList rowSeen(int row) const
    {
        QStringList out;
        for (int column = 0; column < columns(); ++column)
            out << seen(row, column);
        return out;
    }
};

class TableRows : public RowSet
{
public:
    TableRows(MultiListCtrl *table, MyDialog *page) : table(table), page(page) {}
    int rows() const override { return table->rowCount(); }
    int columns() const override { return table->columnCount(); }
    QString header(int column) const override
    {
        const QTableWidgetItem *item = table->horizontalHeaderItem(column);
        return item ? item->text() : QString();
    }
    QWidget *open(int row, int column) override { return openCell(table, row, column, page); }
    QVector<QWidget *> editorsOfRow(int row) override
    {
        openCell(table, row, 0, page);
        QVector<QWidget *> out;
        for (int column = 0; column < columns(); ++column)
            out << table->cellWidget(row, column);
        return out;
    }
    QString value(int row, int column) const override { return table->cellValue(row, column); }
    QString seen(int row, int column) const override
    {
        const QTableWidgetItem *cell = table->QTableWidget::item(row, column);
        return (cell ? cell->text() : QString()) + (table->cellEdited(row, column) ? QStringLiteral(" *") : QString());
    }
    // Another row opened: an editor opened and left unchanged gives its
    // cell back its own text.
    void settle(int row) override
    {
        openCell(table, row == 0 ? 1 : 0, 0, page);
        PageFixture::waitIdle(page);
    }

private:
    MultiListCtrl *const table;
    MyDialog *const page;
};

// The fields of a group's grid, by grid row: the rows of two fields or more
// in the same grid columns.
class GridRows : public RowSet
{
public:
    explicit GridRows(QGridLayout *grid)
    {
        QMap<int, QMap<int, QWidget *>> byRow;
        for (int i = 0; i < grid->count(); ++i) {
            QWidget *field = grid->itemAt(i)->widget();
            const bool takes = field && field->isVisible()
                               && ((qobject_cast<QLineEdit *>(field) && !ownedText(field))
                                   || qobject_cast<QComboBox *>(field) || qobject_cast<QAbstractSpinBox *>(field));
            if (!takes)
                continue;
            int row = 0;
            int column = 0;
            int rowSpan = 0;
            int columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            byRow[row].insert(column, field);
        }
        // The most common columns of rows of two fields or more.
        QMap<QList<int>, int> shapes;
        for (const auto &row : qAsConst(byRow)) {
            if (row.size() >= 2)
                ++shapes[row.keys()];
        }
        QList<int> shape;
        for (auto it = shapes.cbegin(); it != shapes.cend(); ++it) {
            if (it.value() > shapes.value(shape, 0))
                shape = it.key();
        }
        for (const auto &row : qAsConst(byRow)) {
            if (row.keys() != shape)
                continue;
            QVector<QWidget *> fields;
            for (QWidget *field : row)
                fields << field;
            cells << fields;
        }
    }
    int rows() const override { return int(cells.size()); }
    int columns() const override { return cells.isEmpty() ? 0 : int(cells.first().size()); }
    QString header(int) const override { return {}; }
    QWidget *open(int row, int column) override
    {
        QWidget *field = cells.value(row).value(column);
        if (field && field->isEnabled())
            focusOn(field);
        return field && field->isEnabled() ? field : nullptr;
    }
    QVector<QWidget *> editorsOfRow(int row) override
    {
        QVector<QWidget *> out;
        for (int column = 0; column < columns(); ++column)
            out << open(row, column);
        return out;
    }
    QString value(int row, int column) const override
    {
        QWidget *field = cells.value(row).value(column);
        if (auto *combo = qobject_cast<QComboBox *>(field))
            return combo->currentText();
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            return edit->text();
        return field ? valueOf(field) : QString();
    }

private:
    QVector<QVector<QWidget *>> cells;
};

// The column a box's words name by its header ("Synchronously Modify Lowest
// Limit": "Lowest Limit"): the header of those words, else the longest one
// they start or end with, else the longest they abbreviate; -1: none.
int namedColumn(const RowSet &rows, const QString &boxText)
{
    QString words = boxText;
    words.remove(syncWords);
    words.remove(QRegularExpression(QStringLiteral("\\bmodify\\b"), QRegularExpression::CaseInsensitiveOption));
    const QString subject = squeezed(words);
    int best = -1;
    int bestRank = 0;
    int bestLength = 0;
    for (int column = 0; column < rows.columns(); ++column) {
        const QString name = squeezed(rows.header(column));
        if (name.isEmpty())
            continue;
        const int rank = name == subject                                        ? 3
                         : subject.startsWith(name) || subject.endsWith(name) ? 2
                         : abbreviates(name, subject)                         ? 1
                                                                              : 0;
        if (rank > bestRank || (rank == bestRank && rank > 0 && name.size() > bestLength)) {
            best = column;
            bestRank = rank;
            bestLength = int(name.size());
        }
    }
    return best;
}

QString rowName(int row)
{
    return QStringLiteral("row %1").arg(row + 1);
}

// An item picked by hand in a row's combo cell.
struct Pick
{
    int row;
    int column;
    QString item;
};

// One copy made: the edit, the rows it reached and what they showed then,
// and what its Save sent and said.
struct Copy
{
    int table = -1;
    int column = -1;
    int edited = -1;
    bool ontoShown = false;
    QString box;
    // Picked by hand first, the box unticked (a type that gives the column
    // an editor), on both sides.
    QVector<Pick> prelude;
    QStringList values;
    QVector<int> reached;
    QHash<int, QStringList> shows;
    QStringList sent;
    QStringList said;

    QString what() const
    {
        QStringList first;
        for (const Pick &one : prelude)
            first << QStringLiteral("\"%1\" picked in %2 column %3").arg(one.item, rowName(one.row)).arg(one.column + 1);
        return QStringLiteral("%1\"%2\" ticked, %3 %4 in %5 column %6, copied to %7 rows")
            .arg(first.isEmpty() ? QString() : first.join(QStringLiteral(", ")) + QStringLiteral(", then "), box,
                 values.join(QLatin1Char(':')),
                 ontoShown ? QStringLiteral("re-entered as shown") : QStringLiteral("entered"), rowName(edited))
            .arg(column + 1)
            .arg(reached.size());
    }
};

} // namespace

void Runner::syncedCopies(const Row &row, const Save &pressed)
{
    const QString &page = row.pageClass;
    const QString check = QStringLiteral("P5 synchronised copy");
    const QString step = check + QStringLiteral(" of ") + pressed.group;
    const QString shownStep = QStringLiteral("P5 picked as shown of ") + pressed.group;
    // Whether a class has a place for the step (a box, or a table dialog),
    // once its first page was opened (a page opened for each Save of every
    // class costs more than the step).
    static QHash<QString, bool> hasPlace;
    if (pressed.command || !checks(page, check, pressed.group) || !hasPlace.value(page, true))
        return;
    OpenPage shown = beginHeld(row);
    QVERIFY(shown);
    const bool tableDialog = qobject_cast<TableDialogFrame *>(shown.get()) != nullptr;
    const bool anyBox = !syncBoxes(shown.get()).isEmpty();
    hasPlace.insert(page, anyBox || tableDialog);
    if (!anyBox && !tableDialog)
        return;
    QWidget *group = groupToEdit(shown.get(), pressed);
    QVERIFY2(group, qPrintable(pressed.group));
    // What the Save writes: a device page's group, and the boxes of groups
    // with no Save of their own beside it; another dialog whole (its Save
    // writes every table it shows).
    const bool devicePage = qobject_cast<DevicePage *>(shown.get()) != nullptr;
    const auto scope = [&]() -> QWidget * { return !shown ? nullptr : devicePage ? group : shown.get(); };
    const auto boxesOf = [&] {
        QList<QAbstractButton *> out = scope() ? syncBoxes(scope()) : QList<QAbstractButton *>();
        for (QAbstractButton *box : devicePage && shown ? syncBoxes(shown.get()) : QList<QAbstractButton *>()) {
            QGroupBox *up = groupBoxOf(box);
            bool ownSave = false;
            for (const QPushButton *button : up ? up->findChildren<QPushButton *>() : QList<QPushButton *>())
                ownSave = ownSave || writes(button);
            if (!ownSave && !out.contains(box))
                out << box;
        }
        return out;
    };
    QStringList boxTexts;
    for (QAbstractButton *box : boxesOf())
        boxTexts << box->text();
    if (boxTexts.isEmpty() && !tableDialog)
        return;
    // The rows of what the Save writes that a copy has two of: its tables
    // edited in place, and the grids of fields beside its boxes; and every
    // table a pick has a row of.
    const int least = boxTexts.isEmpty() ? 1 : 2;
    const auto rowSets = [&] {
        std::vector<std::unique_ptr<RowSet>> out;
        if (!scope())
            return out;
        // The tables of what the Save writes, then those beside its boxes.
        QList<MultiListCtrl *> tables = scope()->findChildren<MultiListCtrl *>();
        for (QAbstractButton *box : boxTexts.isEmpty() ? QList<QAbstractButton *>() : boxesOf()) {
            QWidget *up = groupBoxOf(box);
            for (MultiListCtrl *table : (up ? up : shown.get())->findChildren<MultiListCtrl *>()) {
                if (!tables.contains(table))
                    tables << table;
            }
        }
        for (MultiListCtrl *table : qAsConst(tables)) {
            if (inPlace(table) && table->rowCount() >= least)
                out.push_back(std::make_unique<TableRows>(table, shown.get()));
        }
        QSet<QGridLayout *> grids;
        for (QAbstractButton *box : boxTexts.isEmpty() ? QList<QAbstractButton *>() : boxesOf()) {
            QWidget *up = groupBoxOf(box);
            for (QGridLayout *grid : up ? up->findChildren<QGridLayout *>() : QList<QGridLayout *>()) {
                if (grids.contains(grid))
                    continue;
                grids.insert(grid);
                auto fields = std::make_unique<GridRows>(grid);
                if (fields->rows() >= 2)
                    out.push_back(std::move(fields));
            }
        }
        return out;
    };
    const auto rowSet = [&](int t) -> std::unique_ptr<RowSet> {
        auto sets = rowSets();
        return t >= 0 && t < int(sets.size()) ? std::move(sets[size_t(t)]) : nullptr;
    };
    const auto shapeOf = [&] {
        QVector<int> out;
        for (const auto &set : rowSets())
            out << set->rows();
        return out;
    };
    // The rows of each, as the first opening showed them.
    const QVector<int> shape = shapeOf();
    if (shape.isEmpty()) {
        notCompared(page, boxTexts.isEmpty() ? shownStep : step,
                    boxTexts.isEmpty() ? QStringLiteral("the page shows no table")
                                       : QStringLiteral("the page shows no table of two rows, nor two rows of "
                                                        "fields beside its boxes"));
        return;
    }
    // A message an edit opens (a warning) is closed as the user closes it.
    QTimer warnings;
    closeWarnings(warnings);
    // Opened again as read: the same rows.
    const auto reopen = [&] {
        shown.reset();
        shown = beginHeld(row);
        group = shown ? groupToEdit(shown.get(), pressed) : nullptr;
        const QVector<int> now = group ? shapeOf() : QVector<int>();
        const auto rows = [](const QVector<int> &counts) {
            QStringList out;
            for (const int count : counts)
                out << QString::number(count);
            return out.join(QStringLiteral(", "));
        };
        [&] {
            QVERIFY2(shown && group && now == shape,
                     qPrintable(QStringLiteral("%1: opened again, the page shows rows [%2], its first opening [%3]")
                                    .arg(pressed.group, rows(now), rows(shape))));
        }();
        return !QTest::currentTestFailed();
    };
    const auto boxNamed = [&](const QString &text) -> QAbstractButton * {
        for (QAbstractButton *box : boxesOf()) {
            if (box->text() == text)
                return box;
        }
        return nullptr;
    };
    const auto tick = [&](const QString &text, bool on) {
        QAbstractButton *box = boxNamed(text);
        if (box && box->isChecked() != on)
            Parts::pressKey(box, Qt::Key_Space);
        return box && box->isChecked() == on;
    };
    const auto cellOf = [&](RowSet &rows, int r, int column) {
        QWidget *editor = rows.open(r, column);
        return inputsOf(editor).isEmpty() ? nullptr : editor;
    };
    const auto applyPrelude = [&](RowSet &rows, const QVector<Pick> &prelude) {
        for (const Pick &one : prelude) {
            auto *combo = qobject_cast<QComboBox *>(cellOf(rows, one.row, one.column));
            const int item = combo ? combo->findText(one.item, Qt::MatchExactly) : -1;
            if (item < 0)
                return false;
            pick(combo, item);
            PageFixture::waitIdle(shown.get());
            rows.settle(one.row);
        }
        return true;
    };
    // Which cells of the rows open an editor (after the prelude), and the
    // items of the second row's combo cells.
    struct Editors
    {
        QVector<QVector<bool>> cells;
        QMap<int, QStringList> items;
        bool at(int r, int column) const { return cells.value(r).value(column); }
    };
    const auto editorsOf = [&](int t, const QVector<Pick> &prelude) {
        Editors out;
        if (!reopen())
            return out;
        std::unique_ptr<RowSet> rows = rowSet(t);
        if (!rows || !applyPrelude(*rows, prelude))
            return out;
        for (int r = 0; r < rows->rows(); ++r) {
            const QVector<QWidget *> editors = rows->editorsOfRow(r);
            QVector<bool> cells;
            for (int column = 0; column < editors.size(); ++column) {
                const QList<QWidget *> inputs = inputsOf(editors.at(column));
                cells << (!inputs.isEmpty() && editable(inputs.first()));
                auto *combo = qobject_cast<QComboBox *>(editors.at(column));
                if (r == 1 && combo) {
                    QStringList items;
                    for (int i = 0; i < combo->count(); ++i)
                        items << combo->itemText(i);
                    out.items.insert(column, items);
                }
            }
            out.cells << cells;
        }
        return out;
    };
    const auto failIf = [&](bool failing, const QString &what) {
        [&] {
            QVERIFY2(!failing || !checks(page, check, pressed.group),
                     qPrintable(pressed.group + QStringLiteral(", ") + what));
        }();
        return !QTest::currentTestFailed();
    };
    // The two Saves compared; what one sent that the other did not. The copy
    // may also send a row as held.
    const auto differences = [&](const QStringList &copied, const QStringList &byHand) {
        const QStringList held = expected(pressed);
        QStringList apart;
        for (const QString &one : byHand) {
            if (!copied.contains(one))
                apart << QStringLiteral("by hand [%1]").arg(one);
        }
        for (const QString &one : copied) {
            if (!byHand.contains(one) && !held.contains(one))
                apart << QStringLiteral("copy [%1]").arg(one);
        }
        return apart;
    };

    // The copy: the box ticked, an edit in the row (the attempt-th other
    // value, or onto shown the value it shows re-entered), and its Save.
    enum class Made { NoEdit, Unchanged, NoReach, Copied };
    const auto copyOf = [&](Copy &copy, int attempt) {
        if (!reopen())
            return Made::NoEdit;
        std::unique_ptr<RowSet> rows = rowSet(copy.table);
        if (!rows || !applyPrelude(*rows, copy.prelude) || !tick(copy.box, true))
            return Made::NoEdit;
        QVector<QStringList> before;
        for (int r = 0; r < rows->rows(); ++r)
            before << rows->rowSeen(r);
        const QString wasShown = rows->value(copy.edited, copy.column);
        QWidget *editor = cellOf(*rows, copy.edited, copy.column);
        if (!editor)
            return Made::NoEdit;
        const QStringList was = valuesOf(editor);
        const QVector<QStringList> entries = otherEntries(editor);
        if (copy.ontoShown) {
            if (attempt > 0 || !reenterShown(editor))
                return Made::NoEdit;
        } else if (entries.isEmpty()) {
            Edited state;
            if (attempt > 0 || !editOne(inputsOf(editor).first(), state))
                return Made::NoEdit;
        } else if (attempt >= entries.size()) {
            return Made::NoEdit;
        } else {
            // (A value the field corrects is the one it took.)
            enterValues(editor, entries.at(attempt));
        }
        PageFixture::waitIdle(shown.get());
        copy.values = valuesOf(editor);
        if (!copy.ontoShown && copy.values == was)
            return Made::Unchanged;
        // The rows it changed, and those showing what it copied there (onto
        // shown: what the row re-entered showed) already.
        QString copied = copy.ontoShown ? wasShown : QString();
        for (int r = 0; r < rows->rows(); ++r) {
            if (r != copy.edited && rows->rowSeen(r) != before.value(r)) {
                copy.reached << r;
                if (copied.isNull() && before.value(r).value(copy.column) != rows->seen(r, copy.column))
                    copied = rows->value(r, copy.column);
            }
        }
        for (int r = 0; r < rows->rows() && !copied.isNull(); ++r) {
            if (r != copy.edited && !copy.reached.contains(r) && rows->value(r, copy.column) == copied)
                copy.reached << r;
        }
        std::sort(copy.reached.begin(), copy.reached.end());
        if (copy.reached.isEmpty())
            return Made::NoReach;
        for (const int r : qAsConst(copy.reached))
            copy.shows.insert(r, rows->rowValues(r));
        copy.sent = asText(press(shown.get(), pressed, &copy.said));
        return Made::Copied;
    };

    // The same edits by hand, the box left unticked: each row the copy
    // reached given the value, last the row edited. A box that names a
    // column copies that column: a cell the hand's edit rebuilt (a scene
    // number to name once a mode names one, a command's parameters under a
    // new type) is then picked or typed as the copy showed it, a cell it left
    // as it was is not touched. A box that names none copies the row: every
    // cell the copy changed is given the copy's value. False, with why, when
    // a cell takes no such value by hand.
    const auto byHand = [&](const Copy &copy, bool wholeRow, QStringList &sent, QStringList &said, QString &why) {
        if (!reopen())
            return false;
        std::unique_ptr<RowSet> rows = rowSet(copy.table);
        if (!rows || !applyPrelude(*rows, copy.prelude) || !tick(copy.box, false)) {
            why = QStringLiteral("the box or the picks before it are not there on the page opened again");
            return false;
        }
        for (const int r : copy.reached) {
            const QStringList before = rows->rowValues(r);
            QWidget *editor = cellOf(*rows, r, copy.column);
            if (!editor || !enterTouched(editor, copy.values)) {
                why = QStringLiteral("%1 takes no %2 by hand").arg(rowName(r), copy.values.join(QLatin1Char(':')));
                return false;
            }
            PageFixture::waitIdle(shown.get());
            rows->settle(r);
            const QStringList picked = rows->rowValues(r);
            const QStringList wanted = copy.shows.value(r);
            for (int column = 0; column < rows->columns(); ++column) {
                if (column == copy.column || picked.value(column) == wanted.value(column)
                    || (!wholeRow && picked.value(column) == before.value(column)))
                    continue;
                QWidget *other = cellOf(*rows, r, column);
                if (!other || !enterValues(other, {wanted.value(column)})) {
                    why = QStringLiteral("by hand %1's column %2 shows \"%3\", the copy's \"%4\", which it takes no "
                                         "more by hand")
                              .arg(rowName(r))
                              .arg(column + 1)
                              .arg(picked.value(column), wanted.value(column));
                    return false;
                }
                PageFixture::waitIdle(shown.get());
                rows->settle(r);
            }
        }
        QWidget *editor = cellOf(*rows, copy.edited, copy.column);
        const bool entered =
            editor && (copy.ontoShown ? reenterShown(editor) : enterValues(editor, copy.values));
        if (!entered) {
            why = QStringLiteral("the row edited takes the edit no more");
            return false;
        }
        PageFixture::waitIdle(shown.get());
        // What the rows show then, beside the copy's (for the failure's words).
        QStringList shownApart;
        for (const int r : copy.reached) {
            if (rows->rowValues(r) != copy.shows.value(r))
                shownApart << QStringLiteral("%1 by hand \"%2\", copied \"%3\"")
                                  .arg(rowName(r), rows->rowValues(r).join(QStringLiteral(" | ")),
                                       copy.shows.value(r).join(QStringLiteral(" | ")));
        }
        why = shownApart.mid(0, 2).join(QStringLiteral("; "));
        sent = asText(press(shown.get(), pressed, &said));
        return true;
    };

    // The copy and the same edits by hand, their Saves compared; another
    // value tried where one could not be compared (a rebuilt cell that takes
    // the copy's value no more by hand, a Save refused either way, a value
    // the field corrects to the one it shows). False when the box copies no
    // edit there: copy.values then holds the edit made, if one was.
    const auto compared = [&](Copy &copy, bool wholeRow) {
        QStringList sentByHand;
        QStringList saidByHand;
        QString why;
        bool edited = false;
        for (int attempt = 0;; ++attempt) {
            Copy one = copy;
            const Made made = copyOf(one, attempt);
            if (QTest::currentTestFailed())
                return true;
            if (made == Made::Unchanged)
                continue;
            if (made == Made::NoReach && !edited) {
                copy = one;
                return false;
            }
            if (made != Made::Copied) {
                if (edited)
                    notCompared(page, step, why);
                else
                    copy = one;
                return edited;
            }
            edited = true;
            sentByHand.clear();
            saidByHand.clear();
            if (!byHand(one, wholeRow, sentByHand, saidByHand, why)) {
                if (QTest::currentTestFailed())
                    return true;
                continue;
            }
            if (one.sent.isEmpty() && sentByHand.isEmpty()) {
                why = QStringLiteral("neither Save sends anything (said %1 / %2)")
                          .arg(one.said.join(QStringLiteral(" | ")), saidByHand.join(QStringLiteral(" | ")));
                continue;
            }
            copy = one;
            break;
        }
        const QStringList apart = differences(copy.sent, sentByHand);
        if (!failIf(!apart.isEmpty(), QStringLiteral("%1: the Saves differ (said %2 / %3): %4%5")
                                          .arg(copy.what(), copy.said.join(QStringLiteral(" | ")),
                                               saidByHand.join(QStringLiteral(" | ")),
                                               apart.mid(0, 4).join(QStringLiteral("; ")),
                                               why.isEmpty() ? QString() : QStringLiteral("; shown: ") + why)))
            return true;
        if (!sentByHand.isEmpty()) {
            steps[page][copy.ontoShown ? QStringLiteral("synced-onto-shown") : QStringLiteral("synced")] += 1;
            qInfo("%s: %s: %d writes compared", qPrintable(page), qPrintable(copy.what()), int(sentByHand.size()));
        } else {
            notCompared(page, step, QStringLiteral("by hand the Save sends nothing"));
        }
        return true;
    };

    // Whether the edit made in the box's column, entered by hand in another
    // row, changes what that row shows: a row the copy should have reached.
    const auto handChanges = [&](const Copy &tried, QString &seen) {
        if (!reopen())
            return false;
        std::unique_ptr<RowSet> rows = rowSet(tried.table);
        if (!rows || !applyPrelude(*rows, tried.prelude))
            return false;
        tick(tried.box, false);
        for (int r = 0; r < rows->rows(); ++r) {
            if (r == tried.edited)
                continue;
            const QStringList before = rows->rowValues(r);
            QWidget *editor = cellOf(*rows, r, tried.column);
            if (!editor || !enterValues(editor, tried.values))
                continue;
            PageFixture::waitIdle(shown.get());
            rows->settle(r);
            if (rows->rowValues(r) != before) {
                seen = QStringLiteral("by hand %1 then shows \"%2\" (it showed \"%3\")")
                           .arg(rowName(r), rows->rowValues(r).join(QStringLiteral(" | ")),
                                before.join(QStringLiteral(" | ")));
                return true;
            }
        }
        return false;
    };

    // The edited row of a parameter column (headed "Prm...") is the only one
    // whose Type column shows its type.
    const auto aloneInItsType = [&](const Copy &tried) {
        std::unique_ptr<RowSet> rows = rowSet(tried.table);
        if (!rows || !rows->header(tried.column).startsWith(QLatin1String("Prm")))
            return false;
        int typeColumn = -1;
        for (int column = 0; column < rows->columns() && typeColumn < 0; ++column) {
            if (rows->header(column) == QLatin1String("Type"))
                typeColumn = column;
        }
        if (typeColumn < 0 || tried.edited < 0 || tried.edited >= rows->rows())
            return false;
        const QString type = rows->value(tried.edited, typeColumn);
        for (int r = 0; r < rows->rows(); ++r) {
            if (r != tried.edited && rows->value(r, typeColumn) == type)
                return false;
        }
        return true;
    };

    // The cells each set's rows edit, as read.
    QVector<Editors> editors;
    for (int t = 0; t < shape.size(); ++t) {
        editors << editorsOf(t, {});
        if (QTest::currentTestFailed())
            return;
    }
    // The row a column is edited in: the second, else the first that edits it.
    const auto editedRowOf = [](const Editors &map, int column) {
        if (map.at(1, column))
            return 1;
        for (int r = 0; r < map.cells.size(); ++r) {
            if (map.at(r, column))
                return r;
        }
        return -1;
    };
    // The box's copy in the cell, compared; found gets it once one compared.
    // tried: the edit made in the column the box names, if one was.
    const auto copiedIn = [&](const QString &text, bool wholeRow, int t, int column, const Editors &map,
                              const QVector<Pick> &prelude, Copy &found, Copy &tried) {
        Copy copy;
        copy.box = text;
        copy.table = t;
        copy.column = column;
        copy.edited = editedRowOf(map, column);
        copy.prelude = prelude;
        if (copy.edited < 0)
            return false;
        const bool made = compared(copy, wholeRow);
        if (!made && tried.values.isEmpty())
            tried = copy;
        if (made)
            found = copy;
        return made;
    };

    for (const QString &text : qAsConst(boxTexts)) {
        int named = -1;
        int namedTable = -1;
        for (int t = 0; t < shape.size() && named < 0; ++t) {
            std::unique_ptr<RowSet> rows = rowSet(t);
            named = rows ? namedColumn(*rows, text) : -1;
            namedTable = named >= 0 ? t : -1;
        }
        // A box that names no column copies what its rows show whole.
        const bool wholeRow = named < 0;
        // The column the box names first, then every other one a row edits.
        Copy found;
        Copy atNamed;
        Copy other;
        bool copied = named >= 0
                      && copiedIn(text, wholeRow, namedTable, named, editors.value(namedTable), {}, found, atNamed);
        for (int t = 0; t < shape.size() && !copied; ++t) {
            const int columns = editors.value(t).cells.value(0).size();
            for (int column = 0; column < columns && !copied; ++column) {
                if (!(t == namedTable && column == named))
                    copied = copiedIn(text, wholeRow, t, column, editors.value(t), {}, found, other);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        if (QTest::currentTestFailed())
            return;
        // A column no row edits as read (the intensity of a dimming command,
        // the time of a timed one): each item of a combo cell picked first in
        // the second row and the first, until that column takes an editor.
        const bool namedEdited = named >= 0 && editedRowOf(editors.value(namedTable), named) >= 0;
        for (int t = 0; t < shape.size() && !copied && !namedEdited; ++t) {
            if (named >= 0 && t != namedTable)
                continue;
            const Editors &read = editors.value(t);
            int trials = 0;
            for (auto combo = read.items.cbegin(); combo != read.items.cend() && !copied && trials < 24; ++combo) {
                for (const QString &item : combo.value()) {
                    if (copied || ++trials > 24)
                        break;
                    const QVector<Pick> prelude{{1, combo.key(), item}, {0, combo.key(), item}};
                    const Editors map = editorsOf(t, prelude);
                    if (QTest::currentTestFailed())
                        return;
                    for (int column = 0; column < map.cells.value(1).size() && !copied; ++column) {
                        const bool target = named >= 0 ? column == named : map.at(1, column) && !read.at(1, column);
                        if (target && map.at(1, column))
                            copied = copiedIn(text, wholeRow, t, column, map, prelude, found,
                                              named >= 0 ? atNamed : other);
                        if (QTest::currentTestFailed())
                            return;
                    }
                }
            }
        }
        if (!copied) {
            // A box that copies no edit anywhere, where its own column's edit
            // by hand changes another row.
            QString seen;
            // A parameter means what its row's type gives it: its copy goes to
            // the rows of the edited row's type, and with none there it
            // reaches no row rightly.
            if (!atNamed.values.isEmpty() && aloneInItsType(atNamed)) {
                notCompared(page, step,
                            QStringLiteral("\"%1\" copies a parameter, and no other row holds the edited row's type")
                                .arg(text));
                return;
            }
            const bool missed = !atNamed.values.isEmpty() && handChanges(atNamed, seen);
            if (QTest::currentTestFailed())
                return;
            if (!failIf(missed, QStringLiteral("%1: the copy reached no other row, and %2").arg(atNamed.what(), seen)))
                return;
            notCompared(page, step,
                        named < 0 ? QStringLiteral("\"%1\" copies no edit of a row, and its words name no column").arg(text)
                        : atNamed.values.isEmpty()
                            ? QStringLiteral("\"%1\" copies no edit of a row, and no row edits the column it names, "
                                             "also after a pick of another cell's item")
                                  .arg(text)
                            : QStringLiteral("\"%1\" copies no edit of a row, and its column's edit by hand changes "
                                             "no other row")
                                  .arg(text));
            continue;
        }
        // Onto shown, where the copy was found.
        Copy onto = found;
        onto.ontoShown = true;
        onto.values.clear();
        onto.reached.clear();
        onto.shows.clear();
        onto.sent.clear();
        onto.said.clear();
        const bool ontoCompared = compared(onto, wholeRow);
        if (QTest::currentTestFailed())
            return;
        if (!ontoCompared)
            notCompared(page, step,
                        QStringLiteral("\"%1\": %2 re-enters column %3 as shown, and no other row shows it")
                            .arg(text, rowName(found.edited))
                            .arg(found.column + 1));
    }

    if (!tableDialog)
        return;
    // The item a row shows, picked from its list: sent as the same item
    // picked away and back.
    const auto pickedSave = [&](int t, int column, bool awayAndBack, QStringList &said, bool &picked) {
        picked = false;
        if (!reopen())
            return QStringList();
        std::unique_ptr<RowSet> rows = rowSet(t);
        auto *combo = rows ? qobject_cast<QComboBox *>(rows->open(0, column)) : nullptr;
        if (!combo || combo->count() < 2 || combo->currentIndex() < 0)
            return QStringList();
        const int was = combo->currentIndex();
        if (awayAndBack) {
            pick(combo, was + 1 < combo->count() ? was + 1 : was - 1);
            PageFixture::waitIdle(shown.get());
            combo = qobject_cast<QComboBox *>(rows->editorsOfRow(0).value(column));
            if (!combo)
                return QStringList();
            pick(combo, was);
            picked = combo->currentIndex() == was;
        } else {
            picked = pickShown(combo);
        }
        PageFixture::waitIdle(shown.get());
        return picked ? asText(press(shown.get(), pressed, &said)) : QStringList();
    };
    bool anyCombo = false;
    for (int t = 0; t < shape.size(); ++t) {
        const int columns = editors.value(t).cells.value(0).size();
        for (int column = 0; column < columns; ++column) {
            if (!editors.value(t).at(0, column))
                continue;
            QStringList saidShown;
            QStringList saidBack;
            bool picked = false;
            const QStringList sentShown = pickedSave(t, column, false, saidShown, picked);
            if (QTest::currentTestFailed())
                return;
            if (!picked)
                continue;
            anyCombo = true;
            const QStringList sentBack = pickedSave(t, column, true, saidBack, picked);
            if (QTest::currentTestFailed())
                return;
            if (!picked)
                continue;
            if (sentShown.isEmpty() && sentBack.isEmpty()) {
                notCompared(page, shownStep,
                            QStringLiteral("picked away and back, column %1 sends nothing (said %2)")
                                .arg(column + 1)
                                .arg(saidBack.join(QStringLiteral(" | "))));
                continue;
            }
            QStringList apart;
            for (const QString &one : sentBack) {
                if (!sentShown.contains(one))
                    apart << QStringLiteral("away and back [%1]").arg(one);
            }
            for (const QString &one : sentShown) {
                if (!sentBack.contains(one))
                    apart << QStringLiteral("as shown [%1]").arg(one);
            }
            if (!failIf(!apart.isEmpty(),
                        QStringLiteral("row 1 column %1: the item shown picked again is sent otherwise than picked "
                                       "away and back (said %2 / %3): %4")
                            .arg(column + 1)
                            .arg(saidShown.join(QStringLiteral(" | ")), saidBack.join(QStringLiteral(" | ")),
                                 apart.mid(0, 4).join(QStringLiteral("; ")))))
                return;
            if (apart.isEmpty())
                steps[page][QStringLiteral("picked-as-shown")] += 1;
        }
    }
    if (!anyCombo)
        notCompared(page, shownStep, QStringLiteral("no cell of the first row picks from a list"));
}

} // namespace Conformance
