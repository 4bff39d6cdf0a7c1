#pragma once

#include <QString>
#include <QStringList>

// The app database of an app project: the SQLite file the phone and tablet
// app reads. Its 46 tables, column names, order and types are the app's and
// are written exactly as below.
struct AppDatabaseTable
{
    const char *name;
    const char *columns; // "Name TYPE,Name TYPE,..." as in the create statement
};

// The 46 tables in the order they are created.
const AppDatabaseTable *appDatabaseTables(int *count);
QStringList appDatabaseTableNames();

// "create table NAME(columns)".
QString appTableCreateStatement(const AppDatabaseTable &table);

// How an export treats the tables: rebuilt from the project (23), kept per
// room of the project (14), left alone (9).
QStringList appRebuiltTableNames();
QStringList appPerRoomTableNames();
QStringList appKeptTableNames();

// Creates the file when missing and every missing table in it; right after
// creating tbl_HomepageFunction and tbl_Room their default rows go in. A
// table that exists is left as it is.
void createAppDatabase(const QString &path);

// Before an export: empties the rebuilt tables and drops the app-only rows of
// rooms that tbl_project_room of the working database no longer has.
void pruneAppDatabase(const QString &path);

// The same on a connection the caller holds (and may hold a transaction
// on); false when one of the rebuilt tables could not be emptied.
class CppSQLite3DB;
bool pruneAppDatabase(CppSQLite3DB &database);
