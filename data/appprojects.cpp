/*
 * Creates, renames and readies app projects while keeping three things in step: the project's
 * folder, the .db3 file in it that bears the project's name, and its entry in project.xml. A
 * rename changes the disk first and the XML last, so a failure on disk returns before any entry is
 * touched. Packing upgrades outdated databases first and then exports the working tables into the
 * current project's database.
 */
#include "appprojects.h"

#include "appconversion.h"
#include "appdatabase.h"
#include "projectfolders.h"
#include "projectxml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

bool createAppProject(const QString &name)
{
    const QString folder = projectFolderOf(name);
    if (folder.isEmpty())
        return false;
    // exists() follows links, so it reports false for a link whose target is gone; isSymLink()
    // catches that case.
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink())
        removeFolder(folder);
    if (!QDir().mkpath(folder))
        return false;
    const QString database = appDatabasePathOf(name);
    createAppDatabase(database);
    // createAppDatabase returns nothing, so the file on disk is the sign of success.
    return QFileInfo(database).isFile();
}

bool prepareProjectsForArchive(const QStringList &names)
{
    bool prepared = true;
    for (const QString &name : names) {
        if (projectFolderOf(name).isEmpty())
            continue;
        if (appDatabaseNeedsUpgrade(name) && !upgradeProjectDatabase(name)) {
            qWarning().noquote() << "Upgrade of the app database failed:" << name;
            prepared = false;
        }
    }
    QString current;
    readCurrentProjectName(current);
    if (!current.isEmpty() && names.contains(current)) {
        const QString folder = projectFolderOf(current);
        QString error;
        if (folder.isEmpty() || !QDir().mkpath(folder) || !exportProjectToAppDatabase(appDatabasePathOf(current), &error)) {
            qWarning().noquote() << "Export of the current project failed:" << error;
            prepared = false;
        }
    }
    return prepared;
}

ProjectRename renameAppProject(const QString &oldName, const QString &newName)
{
    const QString oldFolder = projectFolderOf(oldName);
    const QString newFolder = projectFolderOf(newName);
    if (oldFolder.isEmpty() || newFolder.isEmpty())
        return ProjectRename::InvalidName;
    if (projectExists(newName) || QFileInfo::exists(newFolder) || QFileInfo(newFolder).isSymLink())
        return ProjectRename::NameTaken;

    // Read while the old entry still exists, because the new entry added below takes this version
    // over.
    QString version;
    readProjectField(oldName, QStringLiteral("db_version"), version);
    const QString oldDatabase = oldFolder + QLatin1Char('/') + oldName + QStringLiteral(".db3");
    const QString movedDatabase = oldFolder + QLatin1Char('/') + newName + QStringLiteral(".db3");
    const bool hasDatabase = QFileInfo::exists(oldDatabase);
    if (hasDatabase && !QFile::rename(oldDatabase, movedDatabase))
        return ProjectRename::Failed;
    // The file already bears the new name here, so it gets its old name back when the folder can't
    // follow.
    if (QFileInfo(oldFolder).isDir() && !QDir().rename(oldFolder, newFolder)) {
        if (hasDatabase)
            QFile::rename(movedDatabase, oldDatabase);
        return ProjectRename::Failed;
    }
    QString current;
    readCurrentProjectName(current);
    removeProjectFromXml(oldName);
    addProjectToXml(newName, version);
    if (current == oldName)
        setCurrentProjectName(newName);
    return ProjectRename::Renamed;
}
