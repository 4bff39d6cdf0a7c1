/*
 * Lets jobs on other threads fill and read a table: changes go through apply to the table's own
 * thread, while rowCount and item fetch their answer from there. An item or widget passed in from
 * another thread is held by a shared owner until the call runs, and deleted with that owner if the
 * table never takes it. Positions are checked when the call runs, against the rows the table has
 * by then. The QTableWidget:: prefix reaches the base method, where the plain name would often
 * come back to the one defined here.
 */
#include "threadtablewidget.h"

#include "threadwidgetcall.h"

#include <QHeaderView>

#include <memory>

namespace {

// Owns an item or widget on its way to the table until the table takes it.
template <class Owned>
struct Pending
{
    explicit Pending(Owned *pending) : owned(pending) {}
    // Deletes nothing once take has run, since owned is null then.
    ~Pending() { delete owned; }
    Owned *take()
    {
        Owned *taken = owned;
        owned = nullptr;
        return taken;
    }
    Owned *owned;
};

} // namespace

ThreadTableWidget::ThreadTableWidget(QWidget *parent) : ThreadSafe<SortTableWidget>(parent) {}

ThreadTableWidget::ThreadTableWidget(int rows, int columns, QWidget *parent)
    : ThreadSafe<SortTableWidget>(rows, columns, parent)
{
}

ThreadTableWidget *ThreadTableWidget::withColumns(const QStringList &headers, const QVector<int> &widths,
                                                 QWidget *parent)
{
    auto *table = new ThreadTableWidget(0, headers.size(), parent);
    table->setHorizontalHeaderLabels(headers);
    // Columns beyond the end of widths keep the default width; the last column stretches whatever
    // width it was given.
    for (int column = 0; column < widths.size(); ++column)
        table->setColumnWidth(column, widths.at(column));
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QTableWidgetItem *ThreadTableWidget::readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

int ThreadTableWidget::rowCount() const
{
    auto *self = const_cast<ThreadTableWidget *>(this);
    // The fallback -1 differs from the 0 of an empty table, so a caller can tell them apart.
    return ThreadWidgetCall::read<int>(self, [self]() { return self->QTableWidget::rowCount(); }, -1);
}

QTableWidgetItem *ThreadTableWidget::item(int row, int column) const
{
    auto *self = const_cast<ThreadTableWidget *>(this);
    // The item still belongs to the table, so the pointer is good only until the cell is replaced
    // or its row removed. Null is also what an empty cell gives.
    return ThreadWidgetCall::read<QTableWidgetItem *>(
        self, [self, row, column]() { return self->QTableWidget::item(row, column); }, nullptr);
}

void ThreadTableWidget::insertRow(int row)
{
    // No settling pause: a job inserts many rows quickly, and the reads wait
    // for the inserts themselves.
    apply([this, row]() { QTableWidget::insertRow(row); });
}

void ThreadTableWidget::appendRows(const QVector<QVector<QTableWidgetItem *>> &rows)
{
    // placeRows empties the vector it gets, so it works on a copy. The caller's vector keeps its
    // pointers, but the items are no longer the caller's to delete.
    QVector<QVector<QTableWidgetItem *>> placed = rows;
    if (ThreadWidgetCall::onOwnThread(this)) {
        placeRows(placed);
        return;
    }
    // Owns the items until the table takes them.
    struct PendingRows
    {
        QVector<QVector<QTableWidgetItem *>> rows;
        ~PendingRows()
        {
            // Finds rows only if placeRows never ran, as that clears them.
            for (const QVector<QTableWidgetItem *> &row : rows)
                qDeleteAll(row);
        }
    };
    auto pending = std::make_shared<PendingRows>();
    pending->rows = placed;
    apply([this, pending]() { placeRows(pending->rows); });
}

void ThreadTableWidget::placeRows(QVector<QVector<QTableWidgetItem *>> &rows)
{
    const int first = QTableWidget::rowCount();
    // Grown once for all rows, and before any item is placed, because placeItem deletes an item
    // outside the table. With 3 rows present and 2 added, the count becomes 5 and the items go to
    // rows 3 and 4.
    QTableWidget::setRowCount(first + rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        for (int column = 0; column < rows.at(r).size(); ++column)
            placeItem(first + r, column, rows[r][column]);
    }
    // The table owns the items now; left in the list, they would be deleted a second time by
    // PendingRows.
    rows.clear();
}

void ThreadTableWidget::setItem(int row, int column, QTableWidgetItem *item)
{
    if (ThreadWidgetCall::onOwnThread(this)) {
        placeItem(row, column, item);
        return;
    }
    // Shared, so that copies of the queued lambda have one owner between them and the item is
    // deleted at most once.
    auto pending = std::make_shared<Pending<QTableWidgetItem>>(item);
    apply([this, row, column, pending]() { placeItem(row, column, pending->take()); });
}

void ThreadTableWidget::placeItem(int row, int column, QTableWidgetItem *item)
{
    // The table ignores a cell outside it without taking the item.
    if (item && (row < 0 || column < 0 || row >= QTableWidget::rowCount() || column >= columnCount())) {
        delete item;
        return;
    }
    // A null item gets here without the range check, as there is nothing to delete; Qt then clears
    // the cell.
    QTableWidget::setItem(row, column, item);
}

void ThreadTableWidget::setRowCount(int rows)
{
    // The true makes a calling job wait until the rows exist, so that it can fill them next;
    // clearRows does not wait.
    apply([this, rows]() { QTableWidget::setRowCount(rows); }, true);
}

void ThreadTableWidget::clearRows()
{
    apply([this]() { QTableWidget::setRowCount(0); });
}

void ThreadTableWidget::removeRow(int row)
{
    apply([this, row]() { QTableWidget::removeRow(row); });
}

void ThreadTableWidget::setCellWidget(int row, int column, QWidget *widget)
{
    if (ThreadWidgetCall::onOwnThread(this)) {
        QTableWidget::setCellWidget(row, column, widget);
        return;
    }
    auto pending = std::make_shared<Pending<QWidget>>(widget);
    apply([this, row, column, pending]() {
        // Checked before take: for a cell outside the table the widget stays with pending, which
        // deletes it.
        if (row < 0 || column < 0 || row >= QTableWidget::rowCount() || column >= columnCount())
            return;
        QTableWidget::setCellWidget(row, column, pending->take());
    });
}

void ThreadTableWidget::removeCellWidget(int row, int column)
{
    apply([this, row, column]() {
        // Done first, while the cell still gives its widget; a cell without one gives null, which
        // takeFocusFrom accepts.
        takeFocusFrom(QTableWidget::cellWidget(row, column));
        QTableWidget::removeCellWidget(row, column);
    });
}

void ThreadTableWidget::takeFocusFrom(QWidget *cellWidget)
{
    // Asks the window rather than the application, so the focus is also found while the window is
    // inactive.
    const QWidget *focused = cellWidget ? cellWidget->window()->focusWidget() : nullptr;
    // The focus may sit deeper, as on a line edit inside a container placed in the cell.
    if (focused && (focused == cellWidget || cellWidget->isAncestorOf(focused)))
        setFocus(Qt::OtherFocusReason);
}

void ThreadTableWidget::selectRow(int row)
{
    apply([this, row]() { QTableWidget::selectRow(row); });
}
