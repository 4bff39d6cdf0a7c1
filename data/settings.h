#pragma once

#include <QString>
#include <QStringList>

// The INI store (organisation "Kez", application "KezQuarnet", shared with the
// bus monitor) and the native store of the machine identifier. Each call opens
// the store anew, so a write is on disk when it returns and a read sees what
// any program last wrote.
void readIniSetting(const QString &group, const QString &key, QString &value);
void writeIniSetting(const QString &group, const QString &key, const QString &value);
void readNativeSetting(const QString &key, QString &value);
void writeNativeSetting(const QString &key, const QString &value);

// The machine identifier of the native store, made and stored when missing.
QString machineUniqueId();

// The program's working folder: $KEZ_HOME, else the per-user data folder.
QString applicationFolder();

// Start-up keys (writing back missing defaults), the own bus address, the
// application folder with its subfolders and the three resource copies.
void loadStartupSettings();

// True when another copy runs. The guard is a lock file in the working
// folder, taken on every start, so a copy that was killed never locks the
// next one out. With project/checkOnly below 1 (a copy restarting itself)
// the guard is waited for a moment but no copy is refused.
bool isAnotherInstanceRunning();

// Appends the names of the plain files of folder whose suffix matches.
void listFilesBySuffix(const QString &folder, const QString &suffix, QStringList &names);

// Copies source to target; true when target then holds a copy.
bool copyFile(const QString &source, const QString &target, bool overwrite);
