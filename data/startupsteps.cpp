/*
 * Creates the project folder under appDirPath, which loadStartupSettings must set first.
 */
#include "startupsteps.h"

#include "globals.h"

#include <QDir>

void initProjectStorage()
{
    QDir().mkpath(appDirPath + QStringLiteral("/project"));
}
