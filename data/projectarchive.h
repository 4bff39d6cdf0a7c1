#pragma once

#include <QString>
#include <QStringList>

// Project archives: zip files whose root holds version.xml and one folder per
// app project.

// Stages version.xml and the named app-project folders of the current project
// folder in a folder named after the time of day ("hhmmss"), compresses it
// into the archive and removes the staging folder again. A name without a
// folder is skipped; a name that is no plain folder name is refused. The
// archive is written beside its place and renamed in when complete; true then.
bool zipProjects(const QStringList &appProjects, const QString &archivePath);

// Compresses the content of folder (not hidden, recursively) into the archive,
// through a temporary file beside it. True when the archive is in place.
bool compressFolder(const QString &folder, const QString &archivePath);

// Empties the folder (made anew, one level) and extracts the archive into it.
// A missing archive leaves the folder as it was. True when every entry was
// extracted; see extractArchive.
bool unzipToFolder(const QString &archivePath, const QString &folder);

// Extracts every entry of the archive below folder. Entries that would land
// outside it (absolute names, "..", backslashes) and symbolic links are not
// extracted; the result is then false, as it is for a damaged archive.
bool extractArchive(const QString &archivePath, const QString &folder);
