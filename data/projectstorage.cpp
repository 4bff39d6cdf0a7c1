#include "projectstorage.h"

#include "appconversion.h"
#include "appdatabase.h"
#include "projectarchive.h"
#include "globals.h"
#include "projectclearing.h"
#include "projectfolders.h"
#include "projectxml.h"
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtDebug>

namespace {

const QString newProjectName = QStringLiteral("New Project");

// Deletes the app project's database, if any, and creates it anew, empty.
// The folder is made when missing.
void recreateAppDatabase(const QString &appProject)
{
    const QString folder = currentProjectPath + appProject;
    if (!QFileInfo(folder).isDir())
        QDir().mkdir(folder);
    const QString file = folder + QLatin1Char('/') + appProject + QStringLiteral(".db3");
    if (QFileInfo::exists(file))
        QFile::remove(file);
    createAppDatabase(file);
}

// The scratch folder made current at start-up: emptied, unless what it holds
// would be lost without the user having been asked.
void openNewProjectAtStartup()
{
    setCurrentProjectFolder(newProjectName, !newProjectHoldsAppProjects());
}

bool isAppProjectName(const QString &name)
{
    if (isPlainFolderName(name))
        return true;
    qWarning() << "Refused app project name:" << name;
    return false;
}

// The older layout kept project.xml and the app folders straight in the storage.
void moveOlderLayout()
{
    const QString oldXml = projectStorageFolder() + QStringLiteral("/project.xml");
    if (!QFileInfo::exists(oldXml))
        return;
    QStringList names;
    readProjectNamesFromFile(oldXml, names);
    for (const QString &name : names) {
        if (!isAppProjectName(name))
            continue;
        // The old copy goes only once the new one is complete.
        const QString oldFolder = projectStorageFolder() + QLatin1Char('/') + name;
        if (copyFolder(oldFolder, currentProjectPath + name, true))
            removeFolder(oldFolder);
        else
            qWarning() << "Could not move the app project" << name << "into" << currentProjectPath;
    }
    if (copyFileReplacing(oldXml, currentProjectPath + QStringLiteral("project.xml")))
        QFile::remove(oldXml);
    else
        qWarning() << "Could not move" << oldXml << "into" << currentProjectPath;
}

} // namespace

QString projectStorageFolder()
{
    return appDirPath + QStringLiteral("/project");
}

QString projectVersionFilePath()
{
    return projectStorageFolder() + QStringLiteral("/version.xml");
}

bool newProjectHoldsAppProjects()
{
    const QString xml = projectStorageFolder() + QLatin1Char('/') + newProjectName + QStringLiteral("/project.xml");
    if (!QFileInfo::exists(xml))
        return false;
    QStringList names;
    if (!readProjectNamesFromFile(xml, names))
        return true;
    return !names.isEmpty() && names != QStringList{QStringLiteral("Home")};
}

QString projectFolderNameOfFile(const QString &path)
{
    const QString name = projectNameOfFile(path);
    // The scratch folder is emptied by New, Close and every start without a
    // project: a saved project of that name must never live in it.
    if (name.compare(newProjectName, Qt::CaseInsensitive) == 0)
        return name + QStringLiteral(" (saved)");
    return name;
}

QString projectNameOfFile(const QString &path)
{
    const int separator = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    QString name = path.mid(separator + 1);
    const int suffix = name.lastIndexOf(QStringLiteral(".db3"), -1, Qt::CaseSensitive);
    if (suffix >= 0)
        name.truncate(suffix);
    return name;
}

void selectStartupProjectFolder()
{
    const QString group = QStringLiteral("project");
    const QString key = QStringLiteral("project_name");
    QString projectFile;
    readIniSetting(group, key, projectFile);

    bool chosen = false;
    if (!projectFile.isEmpty()) {
        const QString name = projectFolderNameOfFile(projectFile);
        if (QFileInfo::exists(projectFile)) {
            chosen = isPlainFolderName(name) && setCurrentProjectFolder(name, false);
            // A project file whose name makes no folder keeps its setting;
            // it simply shares the unsaved folder, which is left as it is.
            if (!chosen)
                chosen = setCurrentProjectFolder(newProjectName, false);
        } else {
            // The file may only be out of reach (a drive not mounted): its
            // folder stays for the day it is opened again.
            writeIniSetting(group, key, QString());
        }
    }
    if (!chosen)
        openNewProjectAtStartup();

    moveOlderLayout();
}

void initProjectStorage()
{
    if (!QFileInfo(projectStorageFolder()).isDir())
        QDir().mkpath(projectStorageFolder());
    // Exports cut short (a crash, a kill) leave their staging behind.
    removeStaleStaging();

    selectStartupProjectFolder();

    QStringList names;
    // A list that is there but cannot be read is the installer's to mend:
    // it is kept, and the editor says it cannot read it.
    const bool read = readProjectNames(names);
    if (names.isEmpty() && (read || !QFileInfo::exists(currentProjectPath + QStringLiteral("project.xml"))))
        createDefaultProjectXml();
    setDefaultDbVersion(names);

    QString version;
    bool outdated = !readDbVersion(projectVersionFilePath(), version);
    if (!outdated)
        outdated = version.toDouble() < appDatabaseVersion;

    QString current;
    readCurrentProjectName(current);
    if (!isAppProjectName(current))
        return;
    const QString database = currentProjectPath + current + QLatin1Char('/') + current + QStringLiteral(".db3");
    if (!QFileInfo(currentProjectPath + current).isDir() || !QFileInfo::exists(database)) {
        recreateAppDatabase(current);
    } else if (outdated && !upgradeProjectDatabase(current)) {
        // An outdated database keeps its rows; the next start tries again.
        qWarning() << "Could not upgrade the app database of" << current;
        return;
    }
    if (!outdated)
        return;
    writeProjectField(current, QStringLiteral("db_version"), appDatabaseVersionText());
    // Replaced in one step: there is never a moment without a version file.
    writeVersionFile(projectVersionFilePath());
}

bool openProjectFolder(const QString &projectName, bool recreate)
{
    if (!setCurrentProjectFolder(projectName, recreate))
        return false;
    if (QFileInfo::exists(currentProjectPath + QStringLiteral("project.xml")))
        return true;
    createDefaultProjectXml();
    QString current;
    readCurrentProjectName(current);
    if (isAppProjectName(current))
        recreateAppDatabase(current);
    return true;
}
