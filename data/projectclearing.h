#pragma once

#include <QString>
#include <QStringList>

// Empties the device list and every project table of the working database and
// resets the network settings to their defaults, in memory and in tbl_network.
// The reference tables, the IR code library, tbl_version, tbl_search,
// tbl_ip_port_mac and tbl_filter_subnet keep their rows.
void clearProjectTables();

// Empties the program's note of whose Zigbee rows are whose (it names rows
// by id): with every emptying of the project tables, since a row made later
// may take a gone row's id. False when the statement failed.
bool forgetZigbeeRowDevices();

// Makes appDirPath/project/<projectName>/ the current project folder, creating
// it, or with recreate set emptying it by removing and creating it again.
// A name that is empty, "." or "..", or that holds a path separator, is
// refused: nothing is touched, currentProjectPath keeps its value and the
// result is false.
bool setCurrentProjectFolder(const QString &projectName, bool recreate);

// True when some entry, read as a decimal integer (a text that is not a
// number reads as 0), equals number.
bool stringListContainsInt(const QStringList &list, int number);
