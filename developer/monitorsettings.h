#pragma once

#include <QString>

class CppSQLite3DB;

namespace Monitor {

// The monitor's one connection to the main program's working database; it
// only reads it. Made before main() runs.
extern CppSQLite3DB monitorDatabase;

// True when another copy of the monitor runs. The guard is a lock file in the
// working folder, held for the rest of the run; a copy that died leaves a
// stale lock that the next start takes over. Fails open: a lock that can be
// neither taken nor attributed to a live copy lets this copy run.
bool isAnotherMonitorRunning();

// Reads the own address (group "address", writing back missing defaults),
// gives it to the socket, makes sure the database folder exists and points
// monitorDatabase at kez.db3 in it, read-only. Opens nothing.
void loadMonitorSettings();

// The working folder shared with the main program, and the own address texts
// as read, for the receive filter.
QString monitorFolder();
QString ownSubIdText();
QString ownDevIdText();

} // namespace Monitor
