#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace Conformance {

// The project tables a page class's Saves write, beside those its row names
// (a Save that writes none of them is said so, not passed silently).
QStringList projectTablesWrittenBy(const QString &pageClass);

// The rooms the app editor made, ids and numbers off the lowest free: what a
// room choice lists.
bool seedRooms();

// The columns of a project table that the app editor owns and no device page
// writes: its numbers (light_id ...), other values (icons, brightness, fade,
// condition), and the mood table whose steps name a row by its number.
struct AppEditorColumns
{
    QString table;
    QString number;
    QStringList integers;
    QStringList texts;
    QString moodTable;
};
const AppEditorColumns *appEditorColumns(const QString &table);

// Every row of the tables made as the app editor leaves it: its id moved off
// the lowest free, its number above any page's allocator, its own columns
// set, and a mood step naming it. False when a statement failed.
bool editAsTheAppEditor(const QStringList &tables);

} // namespace Conformance
