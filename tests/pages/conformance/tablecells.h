#pragma once

#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class QTableWidget;
class QWidget;

// What the steps over table cells read off a table: what a cell shows,
// its editor's kind, and the tables of a group a user types into.
namespace Conformance {

// The text an editor widget shows (a line edit's, a combo's current item or
// what it says with none, a spin box's, a slider's value); false: none.
bool editorText(QWidget *widget, QString &text);

// What a cell shows: the text of the editor standing over it (a widget
// holding one: a time control's frame), else its item's text; a picture
// told by its pixels beside it.
QString cellNow(QTableWidget *table, int row, int column);

// What every cell of a table shows, row by row (hidden columns left out).
QStringList tableNow(QTableWidget *table);

// The class of the editor standing over a cell ("no editor": none).
QString editorKind(QTableWidget *table, int row, int column);

// The tables of a group a user types into: shown, enabled, with rows, no
// selector of the page's.
QVector<QPointer<QTableWidget>> typedTables(QWidget *group, QWidget *page, const QSet<QWidget *> &besides);

} // namespace Conformance
