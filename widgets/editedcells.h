#pragma once

#include <Qt>

class QTableWidget;

// Which cells of an in-place edited table the user changed through an editor
// (typed, picked, stepped). Only the tables' own editors set the mark; code
// that writes a cell's text leaves it as it was, so a page asks this, never
// whether a cell's text still reads as it did.
namespace EditedCells {
// Kept on the cell's item; a new item starts unmarked.
constexpr int role = Qt::UserRole + 0x2E1;

bool isEdited(const QTableWidget *table, int row, int column);
bool isRowEdited(const QTableWidget *table, int row);
void mark(QTableWidget *table, int row, int column, bool edited);
// Every cell unmarked: what the table shows is again what the device holds
// (a read landed, a save succeeded).
void clear(QTableWidget *table);
} // namespace EditedCells
