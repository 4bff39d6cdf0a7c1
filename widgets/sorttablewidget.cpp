/*
 * Extends QTableWidget to a list of rows that sorts on a header click and treats a row reached by
 * key as one that was clicked. Sorting is switched on in sectionClicked() and off again by a
 * timer, so cells written later stay in the row they are written to. For the keyboard,
 * moveCursor() decides where a key leads, keyPressEvent() refuses targets without an item, and
 * pickCurrentRow() sends the click signals once the row has changed.
 */
#include "sorttablewidget.h"

#include "userprompt.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScroller>

SortTableWidget::SortTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    setUp();
}

SortTableWidget::SortTableWidget(int rows, int columns, QWidget *parent)
    : QTableWidget(rows, columns, parent)
{
    setUp();
}

void SortTableWidget::setUp()
{
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setStyleSheet(QStringLiteral("QTableWidget{selection-background-color:blue;selection-color:white}"));

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &SortTableWidget::sectionClicked);
    connect(&sortOffTimer, &QTimer::timeout, this, &SortTableWidget::slotCloseSorting);

    setSortingEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Kinetic scrolling by touch. A left-button drag gesture would take the
    // double-clicks (the flick recogniser never lets them reach the view, so
    // no row opened by double-click) and the drag that selects rows.
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
}

void SortTableWidget::setSortable(bool value)
{
    sortable = value;
}

QList<int> SortTableWidget::selectedRows() const
{
    QList<int> rows;
    int previous = -1;
    const QList<QTableWidgetItem *> items = selectedItems();
    // Items of one row come in succession, so comparing with the previous row is enough: three
    // items in row 2 give a single 2. A selected row without items is not listed.
    for (const QTableWidgetItem *item : items) {
        const int row = item->row();
        if (row != previous)
            rows.append(row);
        previous = row;
    }
    return rows;
}

bool SortTableWidget::isNumericColumn(int column) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QTableWidgetItem *cell = item(row, column);
        const QString text = cell ? cell->text() : QString();
        // One empty or missing cell makes the column text, so sectionClicked() can use item()
        // unchecked on a numeric column. Signs and decimal points count as text too: a -5 or 1.5
        // leaves the column unconverted.
        if (text.isEmpty())
            return false;
        for (const QChar ch : text) {
            const bool digit = ch.unicode() < 128 ? (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
                                                  : ch.category() == QChar::Number_DecimalDigit;
            if (!digit)
                return false;
        }
    }
    return true;
}

void SortTableWidget::sectionClicked(int logicalIndex)
{
    if (!sortable) {
        UserPrompt::warning(this, tr("warning"), tr("The tableWidget doesn't support sorting!"), QMessageBox::Ok);
        return;
    }
    if (logicalIndex < 0 || rowCount() == 0)
        return;

    // Sorts by the indicator the press has just set on this column.
    setSortingEnabled(true);

    // A column of plain numbers gets number items, so it sorts as numbers.
    if (isNumericColumn(logicalIndex)) {
        for (int row = 0; row < rowCount(); ++row) {
            bool ok = false;
            const int value = item(row, logicalIndex)->text().toInt(&ok, 10);
            auto *number = new QTableWidgetItem;
            // Display data held as int compares by size, where texts would put 10 before 9. Digits
            // beyond the range of int are stored as 0.
            number->setData(Qt::DisplayRole, ok ? value : 0);
            setItem(row, logicalIndex, number);
        }
    }
    // Listeners run while sorting is still on; another click within the 100 ms starts the wait
    // anew.
    emit listSectionClicked(logicalIndex);
    sortOffTimer.stop();
    sortOffTimer.start(100);
}

void SortTableWidget::slotCloseSorting()
{
    sortOffTimer.stop();
    setSortingEnabled(false);
}

bool SortTableWidget::cursorActionOf(int key, CursorAction &action)
{
    // A false return leaves action unset, so callers must test it first.
    switch (key) {
    case Qt::Key_Up: action = MoveUp; return true;
    case Qt::Key_Down: action = MoveDown; return true;
    case Qt::Key_PageUp: action = MovePageUp; return true;
    case Qt::Key_PageDown: action = MovePageDown; return true;
    case Qt::Key_Home: action = MoveHome; return true;
    case Qt::Key_End: action = MoveEnd; return true;
    default: return false;
    }
}

QModelIndex SortTableWidget::cellOfKey(const QKeyEvent *event)
{
    CursorAction action;
    if (!cursorActionOf(event->key(), action))
        return QModelIndex();
    return moveCursor(action, event->modifiers());
}

void SortTableWidget::pickCurrentRow(int before)
{
    // A page reads a row the user picked from its click; a row made current
    // by no click would show one row while the page acts on another.
    const QModelIndex current = currentIndex();
    if (!current.isValid() || current.row() == before || !itemFromIndex(current))
        return;
    // Set before the signals, so their receivers see a left click.
    leftButtonPressed = true;
    emit pressed(current);
    emit clicked(current);
}

void SortTableWidget::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex reached = cellOfKey(event);
    const int before = currentRow();
    if (reached.isValid() && reached.row() != before && !itemFromIndex(reached)) {
        // Nothing there to click: the row stays.
        event->accept();
        return;
    }
    // The view moves the row (and the selection, as the modifiers say).
    QTableWidget::keyPressEvent(event);
    // A typed letter has no reached cell: the view passes it to keyboardSearch(), which picks the
    // row itself.
    if (reached.isValid())
        pickCurrentRow(before);
}

void SortTableWidget::keyboardSearch(const QString &search)
{
    // The view's own search finds the row; it is picked as a click picks it.
    const int before = currentRow();
    QTableWidget::keyboardSearch(search);
    pickCurrentRow(before);
}

void SortTableWidget::mousePressEvent(QMouseEvent *event)
{
    // The view emits pressed from its own handler, so the flag has to be set by then.
    leftButtonPressed = event->button() == Qt::LeftButton;
    QTableWidget::mousePressEvent(event);
}

QModelIndex SortTableWidget::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex moved = QTableWidget::moveCursor(cursorAction, modifiers);
    const QModelIndex current = currentIndex();
    if (cursorAction != MoveNext && cursorAction != MovePrevious) {
        // Ctrl+Home from row 5, column 2 leads to row 0 but keeps column 2, where the view would
        // go to the first column.
        if (current.isValid() && moved.isValid() && moved.row() != current.row())
            return model()->index(moved.row(), current.column(), moved.parent());
        return moved;
    }
    // Tab and Shift+Tab stay within the row: when the next cell lies in another row, the current
    // one is kept.
    if (!current.isValid() || moved.row() != current.row())
        return current;
    return moved;
}

QItemSelectionModel::SelectionFlags SortTableWidget::selectionCommand(const QModelIndex &index,
                                                                     const QEvent *event) const
{
    if (event && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        CursorAction action;
        if ((key->modifiers() & Qt::ControlModifier) && cursorActionOf(key->key(), action)) {
            // With Ctrl taken out, the view selects for Ctrl+End as it does for plain End, so the
            // selection follows the current row. Shift and the other modifiers stay in the event.
            const QKeyEvent plain(key->type(), key->key(), key->modifiers() & ~Qt::ControlModifier, key->text(),
                                  key->isAutoRepeat(), key->count());
            return QTableWidget::selectionCommand(index, &plain);
        }
    }
    return QTableWidget::selectionCommand(index, event);
}

void SortTableWidget::setCellText(int row, int column, const QString &text)
{
    // Reusing the item keeps its other data, such as colours and alignment. Text set on a number
    // item makes it compare as text until a header click converts the column again.
    if (QTableWidgetItem *cell = QTableWidget::item(row, column))
        cell->setText(text);
    else
        QTableWidget::setItem(row, column, new QTableWidgetItem(text));
}
