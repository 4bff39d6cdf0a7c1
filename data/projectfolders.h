#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Folder and file primitives of the project storage. Names that come from
// outside text (project files, project.xml, archives) pass isPlainFolderName
// before any path is built from them.

// True for a single path component: not empty, not "." or "..", and without
// a path separator or NUL.
bool isPlainFolderName(const QString &name);

// A name the installer may give an app project: a plain folder name that is
// not hidden (no leading ".") and is not "project.xml", the list beside it.
bool isValidProjectName(const QString &name);
// The folder of an app project, currentProjectPath + name; empty for a name
// that isValidProjectName refuses. Every path of an app project starts here.
QString projectFolderOf(const QString &name);

// Removes the folder with everything in it. A folder that is a symbolic link
// loses only the link, never what it points to.
void removeFolder(const QString &folder);

// Writes content to a temporary file beside path and renames it into place,
// so a failure never leaves a truncated file behind. True when path holds it.
bool writeFileReplacing(const QString &path, const QByteArray &content);

// Makes a new, empty file beside target under a unique hidden name and
// returns its path (empty when none could be made). Unlike QTemporaryFile's
// private 0600, it gets the mode every new file of the user gets, so the file
// renamed into place later reads like any other. The caller removes it when
// it is not renamed in.
QString createFileBeside(const QString &target);

// Copies one file through a temporary file beside target, replacing what
// target held only once the copy is complete. True when target holds it.
bool copyFileReplacing(const QString &source, const QString &target);

// Copies the plain files and folders of source (not hidden, in name order
// ignoring case) into target, creating target one level deep when missing.
// Without overwrite an existing file of the same name ends the copy with
// false; with it the file is replaced. Symbolic links inside source are not
// followed, so a link to a parent folder cannot make the copy endless. Each
// file is copied through a temporary file beside its target. The first
// failure ends the copy with false; what was copied before stays.
bool copyFolder(const QString &source, const QString &target, bool overwrite);

// Deletes the files and subfolders of folder that are not hidden; the folder
// itself and hidden entries stay. Failures are ignored.
void clearFolder(const QString &folder);

// Appends the names of the subfolders of folder that are not hidden, in name
// order ignoring case; the list is not emptied first.
void listSubfolders(const QString &folder, QStringList &names);
