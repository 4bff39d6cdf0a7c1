/*
 * Gives each round its own set folder and database file, and succeeds only when the database opens
 * at exactly the path requested.
 */
#include "projecttables.h"

#include "globals.h"
#include "testenv.h"

#include <QDir>

bool openFreshWorkingDatabase(const QString &folder, int round)
{
    currentProjectPath = QStringLiteral("%1/set%2/").arg(folder).arg(round);
    if (!QDir().mkpath(currentProjectPath))
        return false;
    const QString path = QStringLiteral("%1/work%2.db3").arg(folder).arg(round);
    return TestEnv::openProgramDatabase(path) == path;
}
