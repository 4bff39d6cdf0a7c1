#pragma once

#include <QString>
#include <QStringList>

class MainPlatform;

// What a window does with a page's report of the firmware version: the tabs a
// firmware lacks go, the ones it has come back at the places their tab set
// gives them, and some General pages also report a setting (prm1 > 0, its
// value in prm2) that switches tabs. Thresholds are single-precision and a
// version equal to one passes. A report repeated unchanged changes nothing.
namespace TabUpdates {

void apply(MainPlatform &window, const QString &versionText, float version, int prm1, uint prm2);

// True when reports can change the tabs of the type.
bool hasUpdater(int deviceType);

// Every page class the updates may insert.
QStringList pageClasses();

} // namespace TabUpdates
