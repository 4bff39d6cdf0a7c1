#pragma once

#include <QString>
#include <QStringList>

// What one archive may expand to, in bytes: far above any app project, far
// below what a crafted archive could fill a disk with.
inline constexpr qint64 maxExtractedArchiveSize = 512ll * 1024 * 1024;

// Project archives: zip files whose root holds version.xml and one folder per
// app project.

// Stages version.xml and the named app-project folders of the current project
// folder in a fresh, hidden staging folder of the project storage, builds the
// archive there and moves it to its place; the staging folder goes again
// either way. A name without a folder is skipped; a name that is no plain
// folder name is refused. True when the archive is in place.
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
// Entries are extracted only while the bytes written stay within sizeLimit;
// an archive that would expand past it (by what its entries say or by what
// they hold) is refused and the files and folders it made are removed again.
bool extractArchive(const QString &archivePath, const QString &folder,
                    qint64 sizeLimit = maxExtractedArchiveSize);

// The names the projects of an archive take beside the taken ones: each name
// itself, else the first of name_1, name_2, ... that is free; every name
// given out is taken for the names after it. Names compare exactly.
QStringList numberedProjectNames(const QStringList &names, QStringList taken);

enum class ArchiveImport {
    Imported, // every project of the archive is listed and in its folder
    Invalid,  // not an archive, an entry refused, or no readable version.xml
    Failed    // the project storage could not take it; nothing was changed
};

struct ArchiveImportResult
{
    ArchiveImport outcome = ArchiveImport::Failed;
    QStringList added; // the new project names, in the archive's order
};

// Adds the app projects of a project archive to the current project folder:
// the archive is extracted (confined and capped) into a staging folder of its
// own; each root folder with a valid project name becomes a project under a
// name that neither project.xml nor a folder on disk has yet (numbered as
// numberedProjectNames does), its database renamed to match, listed with the
// archive's dbVersion. Nothing existing is overwritten, and a failure takes
// back the folders already copied.
ArchiveImportResult importProjectArchive(const QString &archivePath);

// The QTemporaryDir template of a staging folder in the project storage:
// hidden, never an app project's name, and removed at the next start when a
// run was cut short.
QString stagingTemplate();

// Removes the staging folders that exports cut short left in the project
// storage (called at start, before any export can run).
void removeStaleStaging();
