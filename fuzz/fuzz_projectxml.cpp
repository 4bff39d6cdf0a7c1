// project.xml and version.xml as they come from an archive or a copied
// project folder: the names, the current project, the database version, and
// a field written back into the file.
#include "globals.h"
#include "projectxml.h"

#include "fuzzsupport.h"

#include <QDir>
#include <QFile>

#include <cstdint>

KEZ_FUZZ_TARGET(projectxml)
{
    const QString home = FuzzSupport::initialise();
    const QString folder = home + QStringLiteral("/project/");
    QDir().mkpath(folder);
    currentProjectPath = folder;
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    {
        QFile file(folder + QStringLiteral("project.xml"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }
    QStringList names;
    readProjectNames(names);
    QString current;
    readCurrentProjectName(current);
    QString version;
    readDbVersion(folder + QStringLiteral("project.xml"), version);
    if (!names.isEmpty())
        writeProjectField(names.first(), QStringLiteral("dbVersion"), QStringLiteral("7.2"));
    return 0;
}
