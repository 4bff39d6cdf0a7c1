#include "editedcells.h"

#include <QTableWidget>

namespace EditedCells {

bool isEdited(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *cell = table->item(row, column);
    return cell && cell->data(role).toBool();
}

bool isRowEdited(const QTableWidget *table, int row)
{
    for (int column = 0; column < table->columnCount(); ++column) {
        if (isEdited(table, row, column))
            return true;
    }
    return false;
}

void mark(QTableWidget *table, int row, int column, bool edited)
{
    if (row < 0 || row >= table->rowCount() || column < 0 || column >= table->columnCount())
        return;
    QTableWidgetItem *cell = table->item(row, column);
    if (!cell) {
        if (!edited)
            return;
        cell = new QTableWidgetItem;
        table->setItem(row, column, cell);
    }
    cell->setData(role, edited ? QVariant(true) : QVariant());
}

void clear(QTableWidget *table)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            if (QTableWidgetItem *cell = table->item(row, column); cell && cell->data(role).isValid())
                cell->setData(role, QVariant());
        }
    }
}

} // namespace EditedCells
