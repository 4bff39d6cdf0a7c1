#pragma once

#include <QString>

// Points the working database at a new file of its own in folder (named by
// round), a copy of the one the program's first start makes, and the current
// project at a new set folder; false when either could not be made.
bool openFreshWorkingDatabase(const QString &folder, int round);
