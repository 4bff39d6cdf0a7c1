/*
 * Shows one table per category and a row of radio buttons that picks which table is visible.
 * Categories go by their index in the specs, which is also the index of their button and table. A
 * row is found by the record number written in its first cell, so that text is the key linking
 * rebuild, updateRow, refreshRow and the selection. A category uses either the common columns,
 * ending in a state label, or its own columns without one. Colours mark news: green for new or
 * updated rows, yellow for changing ones, until clearMarks.
 */
#include "categorytables.h"

#include "globals.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>

namespace {

QIcon onlineIcon(bool online)
{
    return QIcon(online ? QStringLiteral(":/myImages/icons/green.ico") : QStringLiteral(":/myImages/icons/red.ico"));
}

// 255 stands for a number not in use, so 255 reads "Unused" and 7 reads "7". Callers keep negative
// values out, as those mean there is no number to show.
QString numberText(int number)
{
    return number == 0xFF ? QObject::tr("Unused") : QString::number(number);
}

} // namespace

// Builds the button and table of each spec in the same pass, which keeps both lists and the
// group's ids aligned by index. The first button is checked after the loop, when showChecked can
// walk complete lists.
CategoryTables::CategoryTables(const QVector<Spec> &specs, QWidget *owner)
    : QObject(owner)
    , specs(specs)
    , visibleCategories(specs.size(), true)
    , group(new QButtonGroup(this))
    , radioLayout(new QHBoxLayout)
    , owner(owner)
{
    group->setExclusive(true);
    for (int i = 0; i < specs.size(); ++i) {
        const Spec &spec = specs.at(i);
        auto *radio = new ThreadRadioButton(spec.radioText, owner);
        radios << radio;
        group->addButton(radio, i);
        radioLayout->addWidget(radio);
        // The table shown follows the checked button, whoever checked it.
        connect(radio, &QAbstractButton::toggled, this, [this](bool on) {
            // Switching buttons toggles two of them; acting on the one that goes on updates the
            // tables once per switch.
            if (on)
                showChecked();
        });

        QStringList headers = spec.columns;
        QVector<int> widths = spec.widths;
        // A spec without columns gets the common layout. State has no width of its own here, since
        // the last section stretches over what is left.
        if (headers.isEmpty()) {
            headers = QStringList{tr("Record NO."), tr("Comment"), tr("ModelId"), tr("Type"), tr("Address"), tr("EndpointId")};
            widths = {100, 250, 150, 150, 150, 100};
            if (!spec.numberHeader.isEmpty()) {
                headers << spec.numberHeader;
                widths << spec.numberWidth;
            }
            headers << tr("State");
        }
        auto *table = new ThreadTableWidget(0, headers.size(), owner);
        table->setHorizontalHeaderLabels(headers);
        for (int c = 0; c < widths.size() && c < headers.size(); ++c)
            table->setColumnWidth(c, widths.at(c));
        table->horizontalHeader()->setStretchLastSection(true);
        table->verticalHeader()->setVisible(false);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setContextMenuPolicy(Qt::CustomContextMenu);
        tables << table;
        connect(table, &QTableWidget::itemPressed, this, [this, i](QTableWidgetItem *item) { pressed(i, item); });
        // Passes on the record number instead of the row, because a row's position changes when
        // the table is sorted or rebuilt.
        connect(table, &QTableWidget::itemDoubleClicked, this, [this, i](QTableWidgetItem *item) {
            if (item && item->row() >= 0)
                emit rowDoubleClicked(i, recordNoAt(i, item->row()));
        });
        connect(table, &QWidget::customContextMenuRequested, this, [this, i] { emit contextMenuWanted(i); });
    }
    if (!radios.isEmpty())
        radios.first()->setChecked(true);
    showChecked();
}

int CategoryTables::checked() const
{
    for (int i = 0; i < radios.size(); ++i) {
        if (radios.at(i)->isChecked())
            return i;
    }
    return -1;
}

// Puts the tables into the same grid cell. They don't overlap on screen because showChecked leaves
// at most one of them visible.
void CategoryTables::placeTables(QGridLayout *grid, int row, int column)
{
    for (ThreadTableWidget *table : qAsConst(tables))
        grid->addWidget(table, row, column);
}

void CategoryTables::showChecked()
{
    for (int i = 0; i < tables.size(); ++i)
        tables.at(i)->setVisible(visibleCategories.at(i) && radios.at(i)->isChecked());
}

// The check mark stays where it is: hiding the checked category leaves no table showing until
// another button is checked, and checked() still returns the hidden index.
void CategoryTables::setCategoryVisible(int index, bool visible)
{
    visibleCategories[index] = visible;
    radios.at(index)->setVisible(visible);
    showChecked();
}

bool CategoryTables::isCategoryVisible(int index) const
{
    return visibleCategories.at(index);
}

// Six common columns take 0 to 5, so the state is at 6, or at 7 when a number column comes before
// it. Own columns have no state label and give -1, which callers must test before using it as a
// column.
int CategoryTables::stateColumn(int index) const
{
    if (hasOwnColumns(index))
        return -1;
    return specs.at(index).numberHeader.isEmpty() ? 6 : 7;
}

QIcon CategoryTables::iconOf(int index, bool online) const
{
    if (!hasOwnColumns(index))
        return onlineIcon(online);
    const Spec &spec = specs.at(index);
    return spec.onlineIcon.isEmpty() ? QIcon() : QIcon(online ? spec.onlineIcon : spec.offlineIcon);
}

// With fresh, creates the items of a row just inserted; otherwise changes the existing ones and
// leaves the record number, the selection mark and the colours alone. A caller that renumbers a
// row has to write column 0 itself.
void CategoryTables::fillRow(int index, int row, const CategoryRow &data, bool fresh)
{
    ThreadTableWidget *table = tables.at(index);
    if (hasOwnColumns(index)) {
        const bool icon = !specs.at(index).onlineIcon.isEmpty();
        if (fresh) {
            auto *first = icon ? new QTableWidgetItem(iconOf(index, data.online), QString::number(data.recordNo))
                               : new QTableWidgetItem(QString::number(data.recordNo));
            // The selection mark that pressed() reads and flips; 0 means not selected.
            first->setData(Qt::UserRole, 0);
            table->setItem(row, 0, first);
            // Column 0 holds the record number, so cell 0 lands in column 1.
            for (int c = 0; c < data.cells.size(); ++c)
                table->setItem(row, c + 1, new QTableWidgetItem(data.cells.at(c)));
            return;
        }
        if (QTableWidgetItem *first = table->QTableWidget::item(row, 0); first && icon)
            first->setIcon(iconOf(index, data.online));
        for (int c = 0; c < data.cells.size(); ++c)
            table->setCellText(row, c + 1, data.cells.at(c));
        return;
    }
    const QStringList texts{data.comment, data.model, data.typeText, data.address, QString::number(data.endpoint)};
    if (fresh) {
        auto *first = new QTableWidgetItem(onlineIcon(data.online), QString::number(data.recordNo));
        first->setData(Qt::UserRole, 0);
        table->setItem(row, 0, first);
        for (int c = 0; c < texts.size(); ++c)
            table->setItem(row, c + 1, new QTableWidgetItem(texts.at(c)));
        if (data.number >= 0)
            table->setItem(row, 6, new QTableWidgetItem(numberText(data.number)));
        // The empty item lies under the label so that paintRow, which colours items and skips
        // cells without one, can reach this column too.
        table->setItem(row, stateColumn(index), new QTableWidgetItem(QString()));
        auto *label = new QLabel;
        label->setTextFormat(Qt::RichText);
        label->setText(data.stateText);
        table->setCellWidget(row, stateColumn(index), label);
        return;
    }
    if (QTableWidgetItem *first = table->QTableWidget::item(row, 0))
        first->setIcon(onlineIcon(data.online));
    for (int c = 0; c < texts.size(); ++c)
        table->setCellText(row, c + 1, texts.at(c));
    if (data.number >= 0)
        table->setCellText(row, 6, numberText(data.number));
    if (auto *label = qobject_cast<QLabel *>(table->cellWidget(row, stateColumn(index))))
        label->setText(data.stateText);
}

void CategoryTables::paintRow(int index, int row, const QColor &background, const QColor &text)
{
    ThreadTableWidget *table = tables.at(index);
    for (int c = 0; c < table->columnCount(); ++c) {
        if (QTableWidgetItem *item = table->QTableWidget::item(row, c)) {
            item->setBackground(QBrush(background));
            item->setForeground(QBrush(text));
        }
    }
}

// Replaces all rows of a category, then colours them by record number. The button's count is
// raised here but not cleared: a newCount of 0 leaves its text as it was.
void CategoryTables::rebuild(int index, const QVector<CategoryRow> &rows, const QVector<int> &newNumbers,
                             const QVector<int> &changingNumbers, int newCount)
{
    ThreadTableWidget *table = tables.at(index);
    const int stateCol = stateColumn(index);
    // The labels are removed while their rows still exist; after setRowCount(0) there would be no
    // cell left to address.
    for (int row = 0; stateCol >= 0 && row < table->QTableWidget::rowCount(); ++row)
        table->removeCellWidget(row, stateCol);
    table->setRowCount(0);
    // Rows keep the list's order; a sort by the header lasts until now.
    table->setSortingEnabled(false);
    // With sorting off, a row stays at its index while its cells are set one by one.
    for (const CategoryRow &data : rows) {
        const int row = table->QTableWidget::rowCount();
        table->insertRow(row);
        fillRow(index, row, data, true);
    }
    for (int row = 0; row < table->QTableWidget::rowCount(); ++row) {
        const int recordNo = recordNoAt(index, row);
        if (newNumbers.contains(recordNo))
            paintRow(index, row, Qt::green, Qt::black);
        // Tested after the new numbers, so a record in both lists ends up yellow.
        if (changingNumbers.contains(recordNo))
            paintRow(index, row, Qt::yellow, Qt::black);
    }
    showNewCount(index, newCount);
}

// Updates one record, or appends it if it isn't listed. listedNo is the number the row still
// carries, negative if there is none: with listedNo 5 and record 7, the row showing 5 is
// renumbered to 7 and then refilled. If no row carries listedNo, the record's own number is tried.
void CategoryTables::updateRow(int index, const CategoryRow &data, bool changing, int listedNo)
{
    int row = listedNo >= 0 ? rowOf(index, listedNo) : -1;
    if (row >= 0 && listedNo != data.recordNo)
        tables.at(index)->setCellText(row, 0, QString::number(data.recordNo));
    if (row < 0)
        row = rowOf(index, data.recordNo);
    if (row < 0) {
        // A record still changing gets no row of its own; it is added by a call with changing
        // false.
        if (changing)
            return;
        ThreadTableWidget *table = tables.at(index);
        row = table->QTableWidget::rowCount();
        table->insertRow(row);
        fillRow(index, row, data, true);
    } else {
        fillRow(index, row, data, false);
    }
    paintRow(index, row, changing ? Qt::yellow : Qt::green, Qt::black);
}

// Quiet counterpart of updateRow: it adds no row and paints nothing. In the common layout it
// touches the icon, comment and number, and the state if asked; own columns are rewritten whole.
void CategoryTables::refreshRow(int index, const CategoryRow &data, bool withState)
{
    const int row = rowOf(index, data.recordNo);
    if (row < 0)
        return;
    if (hasOwnColumns(index)) {
        fillRow(index, row, data, false);
        return;
    }
    ThreadTableWidget *table = tables.at(index);
    if (QTableWidgetItem *first = table->QTableWidget::item(row, 0))
        first->setIcon(onlineIcon(data.online));
    table->setCellText(row, 1, data.comment);
    if (data.number >= 0)
        table->setCellText(row, 6, numberText(data.number));
    if (withState) {
        if (auto *label = qobject_cast<QLabel *>(table->cellWidget(row, stateColumn(index))))
            label->setText(data.stateText);
    }
}

// Gives 0 for a missing cell or a text that isn't a number.
int CategoryTables::recordNoAt(int index, int row) const
{
    const QTableWidgetItem *item = tables.at(index)->QTableWidget::item(row, 0);
    return item ? item->text().toInt() : 0;
}

// Searches the cell texts from the top, since sorting can put any record in any row. Returns -1
// when the record isn't listed.
int CategoryTables::rowOf(int index, int recordNo) const
{
    ThreadTableWidget *table = tables.at(index);
    for (int row = 0; row < table->QTableWidget::rowCount(); ++row) {
        const QTableWidgetItem *item = table->QTableWidget::item(row, 0);
        if (item && item->text().toInt() == recordNo)
            return row;
    }
    return -1;
}

void CategoryTables::setStateText(int index, int recordNo, const QString &text)
{
    const int row = rowOf(index, recordNo);
    if (row < 0 || stateColumn(index) < 0)
        return;
    if (auto *label = qobject_cast<QLabel *>(tables.at(index)->cellWidget(row, stateColumn(index))))
        label->setText(text);
}

// Turns a button text such as "Name" into "Name(3)" in green. It starts from the spec's text, so
// repeated calls don't pile up counts; resetRadio takes the count away.
void CategoryTables::showNewCount(int index, int newCount)
{
    if (newCount <= 0)
        return;
    ThreadRadioButton *radio = radios.at(index);
    radio->setText(QStringLiteral("%1(%2)").arg(specs.at(index).radioText).arg(newCount));
    radio->setPalette(textPaletteGreen);
}

void CategoryTables::resetRadio(int index)
{
    ThreadRadioButton *radio = radios.at(index);
    radio->setText(specs.at(index).radioText);
    radio->setPalette(textPaletteForBackground(owner->palette().color(QPalette::Base), 2));
}

// Repaints in the owner's base colour, with white text on a dark base and black on a light one.
// Records no longer listed are skipped.
void CategoryTables::clearMarks(int index, const QVector<int> &recordNos)
{
    const QColor base = owner->palette().color(QPalette::Base);
    const QColor text = isDarkColor(base) ? Qt::white : Qt::black;
    for (int recordNo : recordNos) {
        const int row = rowOf(index, recordNo);
        if (row >= 0)
            paintRow(index, row, base, text);
    }
}

void CategoryTables::clearAll()
{
    for (int i = 0; i < tables.size(); ++i) {
        empty(i);
        resetRadio(i);
    }
}

void CategoryTables::empty(int index)
{
    ThreadTableWidget *table = tables.at(index);
    for (int row = 0; stateColumn(index) >= 0 && row < table->QTableWidget::rowCount(); ++row)
        table->removeCellWidget(row, stateColumn(index));
    table->setRowCount(0);
}

QVector<SelectedRow> CategoryTables::selectedRows(int index) const
{
    QVector<SelectedRow> rows;
    ThreadTableWidget *table = tables.at(index);
    for (int row : table->selectedRows()) {
        // Column 4 is the address in the common layout; an absent cell gives an empty address.
        const QTableWidgetItem *address = table->QTableWidget::item(row, 4);
        rows << SelectedRow{recordNoAt(index, row), address ? address->text() : QString()};
    }
    return rows;
}

// Makes a left press toggle the row: the first press selects it, a second on the same row clears
// it. The mark in column 0 remembers the state between presses. Other buttons just mark the row,
// so a later left press on it deselects.
void CategoryTables::pressed(int index, QTableWidgetItem *item)
{
    ThreadTableWidget *table = tables.at(index);
    if (!item || item->tableWidget() != table || item->row() < 0)
        return;
    QTableWidgetItem *first = table->QTableWidget::item(item->row(), 0);
    if (!table->leftButtonPressed) {
        if (first)
            first->setData(Qt::UserRole, 1);
        return;
    }
    // Read before the loop below resets the marks of all rows, this one included.
    const int mark = first ? first->data(Qt::UserRole).toInt() : 0;
    table->clearSelection();
    for (int row = 0; row < table->QTableWidget::rowCount(); ++row) {
        if (QTableWidgetItem *cell = table->QTableWidget::item(row, 0))
            cell->setData(Qt::UserRole, 0);
    }
    if (mark == 0) {
        if (first)
            first->setData(Qt::UserRole, 1);
        table->setCurrentItem(item);
    }
    table->viewport()->update();
}
