#include "projecttables.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "workingschema.h"

#include <QDir>

bool openFreshProjectTables(const QString &folder, int round)
{
    currentProjectPath = QStringLiteral("%1/set%2/").arg(folder).arg(round);
    if (!QDir().mkpath(currentProjectPath))
        return false;
    workDatabase.close();
    workDatabase.setDatabaseName(QStringLiteral("%1/work%2.db3").arg(folder).arg(round));
    for (const QString &table : projectTableNames()) {
        if (!workDatabase.execDML(createTableStatement(table)))
            return false;
    }
    return true;
}
