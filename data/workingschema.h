#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The layout of the working database kez.db3: every table with its column
// definitions in order. This is the one place the layout is written down;
// start-up creates missing tables from it and tests compare files against it.
struct WorkingTable
{
    QString name;
    QStringList columns; // column definitions as written, e.g. "[index] integer"
};

// All 52 tables, in the order start-up creates them.
const QVector<WorkingTable> &workingTables();

QStringList workingTableNames();

// The 17 tables that hold the program's built-in reference rows.
QStringList referenceTableNames();

// The 27 tables of the current project (rooms, lights, scenes ...).
QStringList projectTableNames();

// The column definitions of table, empty for a table that is not ours.
QStringList workingTableColumns(const QString &table);

// The column names of table as SQLite reports them ("index", not "[index]").
QStringList workingTableColumnNames(const QString &table);

// "create table NAME(def,def,...)" for one of our tables; empty for any other name.
QString createTableStatement(const QString &table);

// The program's own note of whose Zigbee project rows are whose where their
// numbers cannot tell (a device gone unused, half a swap reported), and of
// the light rows it put on the homepage itself (HomepageLightNotes): kept in
// the working database beside the rows it names, made where it is first
// needed and emptied with the project tables. Not one of the 52: no app
// database carries it; a project file saved holds it as the working
// database held it, and its open takes the homepage notes along.
const WorkingTable &zigbeeRowDevicesTable();
