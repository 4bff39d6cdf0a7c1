#pragma once

#include <QString>
#include <QStringList>

// project.xml of the current project folder (currentProjectPath): the list of
// app projects (one "project" element each) and the "current" one, and the
// version file of the app databases. Every write goes through a temporary
// file beside the target.

// The app-database schema version that the program writes.
inline constexpr double appDatabaseVersion = 7.2;
QString appDatabaseVersionText(); // "7.2"

// Writes the default project.xml (one app project "Home", made current),
// replacing any file of that name. Creates no folder and no database.
void createDefaultProjectXml();

// Adds db_version "7.2" to each listed app project that has none; the file
// is written back only when something was added.
void setDefaultDbVersion(const QStringList &projectNames);

// Appends the name of every app project, in document order; false when
// project.xml cannot be read or parsed (the list is then unchanged).
bool readProjectNames(QStringList &names);
bool readProjectNamesFromFile(const QString &path, QStringList &names);

// The name inside the first "current" element; false without one.
bool readCurrentProjectName(QString &name);

// Sets the text of the child element of the named app project; a missing
// child is not created. Nothing happens for a project that is not listed.
void writeProjectField(const QString &project, const QString &element, const QString &value);

// The text of the first dbVersion element of the version file; false when
// it cannot be read or holds none (the text is then unchanged).
bool readDbVersion(const QString &path, QString &version);

// Writes the version file with the current app-database version.
bool writeVersionFile(const QString &path);
