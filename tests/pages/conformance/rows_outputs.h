#pragma once

#include "conformancerow.h"

// The rows of the output modules' "Digital Outputs" pages, the channel pages
// and their dialogs, the digital input and dry-contact security pages.
namespace Conformance {

// The output pages' rows: all, or the templates below 12 or from 12 on.
enum class OutputHalf { Both, First, Second };
QVector<Row> digitalOutputRows(OutputHalf half = OutputHalf::Both);
// oneInAreaTwo: a channel of each area page stands in area 2, so an area
// pick reads it; the channel dialogs' rows take every channel in area 1.
QVector<Row> channelRows(bool oneInAreaTwo = true);
QVector<Row> digitalInputRows();
QVector<Exemption> digitalInputExemptions();
// The project's room 3 and lights of a device's channels 1 and 2 (and of
// another device), each with the app's own settings no page writes.
void seedChannelLights();
// The app editor's rows put in, statement by statement.
void seedStatements(const QStringList &statements);
// Empties the project tables a row seeds, so its rows reach no other case.
std::function<void()> emptyingProject(const QStringList &tables);
// The project tables of a row, seeded by seed; each page of the row opens on
// them emptied.
void keepsProject(Row &row, const QStringList &tables, std::function<void()> seed);

// An edit of a table cell of the group (column of row 0, or otherwise when
// column opens no editor), typed into its editor: its number plus one, and
// back to the text it held.
std::function<void(QWidget *, bool)> stepTableCell(int column, int otherwise = -1);
// An edit of the group's first spin box: one up, and back.
std::function<void(QWidget *, bool)> stepSpinBox();

// A table cell's open editor (a combo, a line edit, a time or number field)
// as the user sees and works it: the value it shows, that value set as the
// user sets it (picks, steps, types), and another value it takes (the next
// item, one step down, or up from the least).
QString editorValue(QWidget *editor);
void setEditorValue(QWidget *editor, const QString &value);
QString otherValue(QWidget *editor);

// The digital input page of a module with an input of each type byte (0: a
// mechanical switch of two contacts).
Row digitalInputPage(const char *pageClass, int type, const char *firmware, bool checkingTime,
                     const QByteArray &types);

} // namespace Conformance
