#pragma once

#include <QString>
#include <QStringList>

// The app projects of the current project folder as the editor's project
// pages change them: each one's folder (projectFolderOf) with its database
// N/N.db3 and its entry in project.xml.

// Gives the project an empty folder (a folder left over from earlier is
// emptied) and a new app database in it. False for a refused name or when
// the database could not be made.
bool createAppProject(const QString &name);

// Before the named projects are packed: each app database that is outdated
// is upgraded, and when the current project is among them the working
// tables are exported into its app database first, so the archive carries
// the latest edits. False when an upgrade or the export failed.
bool prepareProjectsForArchive(const QStringList &names);

enum class ProjectRename { Renamed, InvalidName, NameTaken, Failed };

// Renames an app project: its database file, its folder and its entry (which
// moves to the end with its db_version and the default fields); the current
// project follows. A new name that project.xml lists or that a folder on disk
// already has is refused, and so is one that isValidProjectName refuses. On
// Failed nothing has changed.
ProjectRename renameAppProject(const QString &oldName, const QString &newName);
