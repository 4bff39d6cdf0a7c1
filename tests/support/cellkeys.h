#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QTableWidget;

// A person at a table whose row's editors open on a click: the keys go to
// the widget that has the focus, as the keyboard sends them (the table, or
// the editor of the cell reached, where that one takes the focus).
namespace CellKeys {

// The keys a person types on a cell, by name: a digit (5), a letter (a),
// Space, F2 and Return.
QList<QPair<QString, int>> typedKeys();

// A click on the row's first cell, Right pressed until column is the current
// cell, then key typed with the text it types ("5" for Key_5; none for F2).
// The editors of the row stay open. Empty when so; else what went otherwise.
QString typeAt(QTableWidget *table, int row, int column, int key);
// The row left by a click on another row's first cell, which closes its
// editors: the cell's text then.
QString shownAfterLeaving(QTableWidget *table, int row, int column);

} // namespace CellKeys
