#pragma once

#include <QString>
#include <QStringList>

// The two stored forms of an app project: the project tables of the working
// database, which the editor edits, and the project's app database N.db3,
// which the phone app reads. 23 app tables correspond to 22 project tables
// (tbl_Appliance and tbl_Scene share tbl_project_appliance). App databases
// come from outside: they are read with plain selects under
// PRAGMA trusted_schema=OFF, and every value goes in bound.

// Writes the project tables into the app database at the path (created when
// missing): empties the 23 tables, drops the app-only rows of rooms the
// project no longer has, and refills the 23. All of it is one transaction:
// a row whose insert fails is skipped (and logged); a project table that
// cannot be read ends the export and leaves the app database as it was.
bool exportProjectToAppDatabase(const QString &appDbPath, QString *error = nullptr);

// Replaces the project tables by the app database at the path (created with
// the default rooms when missing), in one transaction on the working
// database; tbl_project_universal_switch is emptied, tbl_project_area,
// _relay_shutters, _scene and _security_easy_command are kept. A file that
// cannot be read as a database changes nothing.
bool importProjectFromAppDatabase(const QString &appDbPath, QString *error = nullptr);

// The app database of an app project: currentProjectPath + N + "/" + N + ".db3";
// empty for a name that cannot be a folder name.
QString appDatabasePathOf(const QString &projectName);

// Whether the project's tbl_Light keeps SubnetID, DeviceID and Channel as text
// (the older layout).
bool appDbHasTextAddressColumns(const QString &projectName);

// Rebuilds the project's app database in the current layout: a new file
// N_hhmmss.db3 beside it gets the 46 tables and the old rows (text addresses
// turned into numbers, an old RGB light split into one row per channel),
// and replaces N.db3 only once it is complete; then project.xml records
// db_version 7.2. False, with N.db3 untouched, when the old file cannot be
// read as a database or the new one cannot be written.
bool upgradeProjectDatabase(const QString &projectName);

// The copy of the upgrade: empties the 46 tables at newPath and fills them
// from oldPath. False when oldPath cannot be read or newPath not written.
bool copyAppDatabase(const QString &oldPath, const QString &newPath, bool textAddresses);

// Whether the project's app database must be upgraded before it is used:
// its db_version in project.xml is not 7.2, or its lights keep text addresses.
bool appDatabaseNeedsUpgrade(const QString &projectName);

// The switch of the current app project: exports the working tables into
// previous's app database, upgrades selected's when needed and imports it.
// Each step that fails ends the switch with false; the working tables then
// still hold previous. project.xml is not changed here (the caller makes
// selected current once this succeeded).
bool switchProject(const QString &previous, const QString &selected, QString *error = nullptr);

// The project tables whose rows belong to a room (by room_id), but the rooms.
QStringList roomKeyedProjectTables();

// The network row of a project that has none: bus address 0/0, priority 1,
// project address "186"/"186", every text empty.
void insertDefaultProjectNetworkRow();

// For checks of the column maps: per app table, the app columns that take a
// constant on export and the project columns that take one on import.
QStringList appColumnsWithoutProjectSource(const QString &appTable);
QStringList projectColumnsWithoutAppSource(const QString &appTable);
// The app tables of the conversion, in the order of export and import.
QStringList convertedAppTables();
