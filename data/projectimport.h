#pragma once

#include <QString>

// Loads a saved project file (an SQLite file with the working database's
// layout, or an older release's) into the working database: the device list,
// the network settings (in memory too) and the 27 project tables, after
// emptying them, with the homepage notes of its lights (HomepageLightNotes)
// following the light rows to the ids they get. Files older than 10.59 lose their curtains and get the
// homepage room, in the file itself, before those tables are copied.
//
// The file is checked before anything is cleared: a file that cannot be
// opened, or holds none of the tables the import copies, leaves the working
// database and the network settings as they were. The copy runs in one
// transaction. False with a message in error when nothing was imported.
bool importProjectFile(const QString &path, QString *error = nullptr, QString *notice = nullptr);

// The tables and columns the import copies, as "table" -> "column kind, ..."
// with kind i (integer), t (text) or r (real); in the order of the copy.
struct ProjectTableCopy
{
    const char *table;
    const char *columns;
};
const ProjectTableCopy *projectTableCopies(int *count);
