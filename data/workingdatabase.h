#pragma once

#include <QString>

// The working database's own version, written "11.05" in tbl_version.
inline constexpr float workingDatabaseVersion = 11.05f;
QString workingDatabaseVersionText();

// appDirPath + "/database/kez.db3".
QString workingDatabasePath();

// What openWorkingDatabase found, for the start to tell the user.
struct WorkingDatabaseOpening
{
    bool usable = true; // the tables are there and take writes
    QString movedTo;    // where a damaged file was kept, empty when none was
    QString report;     // what the user is told; empty when all was well
};

// Points workDatabase and receiveDatabase at the working database (creating
// the file), creates missing tables with their built-in and default rows,
// repairs the tables of older layouts, loads the network settings and ends
// with refreshReferenceTables(). A file that is no sound database (not a
// database, damaged, a folder in its place) is first renamed aside, kept as
// it was, so that a fresh one is made in its place.
WorkingDatabaseOpening openWorkingDatabase();

// Refills the reference tables when the stored version is older than ours
// (and drops the curtains of the oldest project layout).
void refreshReferenceTables();

// Reads the first row of tbl_network into the program-wide network settings,
// turning the stored password back into clear text. Without a row the
// settings stay as they are. False when the stored password is protected but
// cannot be opened here (another computer's key, damaged text): it is then
// empty, and openWorkingDatabase reports it.
bool loadNetworkSettings();

// Writes the program-wide network settings into every row of tbl_network
// (inserting the row when there is none), the password protected. True when
// the write succeeded.
bool saveNetworkSettings();
