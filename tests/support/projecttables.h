#pragma once

#include <QString>

// Points the working database at a new file of its own in folder (named by
// round) with every project table empty, and the current project at a new
// set folder; false when a table could not be made.
bool openFreshProjectTables(const QString &folder, int round);
