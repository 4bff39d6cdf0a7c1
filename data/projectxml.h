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

// The reads below answer whether project.xml was read, not whether the
// wanted entry was there: an entry that is missing leaves the out-argument
// unchanged and still gives true.

// The text of the first child of the first "current" element.
bool readCurrentProjectName(QString &name);

// Makes the named app project current (the name child of "current"); the
// file is rewritten even when it has no such child. False when it could not
// be read or written.
bool setCurrentProjectName(const QString &name);

// Whether project.xml lists the name (letter case counts).
bool projectExists(const QString &name);

// In the first entry of that name, each child of that tag after its name
// child is copied into value in turn, so the last one wins.
bool readProjectField(const QString &project, const QString &element, QString &value);

// Sets the text of every child of that tag after the name child of the first
// entry of that name; a missing child is not created. The file is rewritten
// even when nothing matched.
void writeProjectField(const QString &project, const QString &element, const QString &value);

// Appends a new entry (after "current") with the default fields and the
// given database version; duplicates are the caller's to refuse.
bool addProjectToXml(const QString &name, const QString &dbVersion);

// Removes the first entry of that name; the file is rewritten in any case.
bool removeProjectFromXml(const QString &name);

// The text of the first dbVersion element of the version file; false when
// it cannot be read or holds none (the text is then unchanged).
bool readDbVersion(const QString &path, QString &version);

// Writes the version file with the current app-database version.
bool writeVersionFile(const QString &path);
