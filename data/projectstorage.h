#pragma once

#include <QString>

// The project storage under the application folder: appDirPath/project/
// holds version.xml (the app-database schema version, one for all projects)
// and one folder per project with its project.xml and one folder per app
// project holding that app project's database {name}.db3.

QString projectStorageFolder();   // appDirPath + "/project"
QString projectVersionFilePath(); // appDirPath + "/project/version.xml"

// The project name of a project file: its file name with everything from
// the last ".db3" on cut off (case-sensitive); a name without it is used whole.
QString projectNameOfFile(const QString &path);

// The name of the project folder of a project file: its project name, except
// that a project named like the scratch folder "New Project" (in any letter
// case) gets "New Project (saved)", since the scratch folder is emptied by New,
// Close and a start without a project.
QString projectFolderNameOfFile(const QString &path);

// The start-up check: makes the storage folder, chooses the current project
// folder, completes its project.xml and rebuilds the current app project's
// database when it is missing or the version file says it is outdated.
void initProjectStorage();

// Chooses the current project folder from the setting project/project_name
// and moves the older layout (project.xml and app folders straight in the
// storage folder) into it. Without a project file the scratch folder is
// emptied, unless it holds app projects of the user's: nobody was asked
// about those (the program ended without closing its window), so they stay.
void selectStartupProjectFolder();

// Whether the scratch folder "New Project" holds app projects the user made:
// its project.xml lists more than the default "Home" alone, or cannot be read.
bool newProjectHoldsAppProjects();

// Makes the named project's folder current (with recreate: emptied first)
// and gives it the default project.xml and an empty Home database when it
// has no project.xml. False, with nothing touched, for a refused name.
bool openProjectFolder(const QString &projectName, bool recreate);
