#include "projectarchive.h"

#include "globals.h"
#include "projectfolders.h"
#include "projectstorage.h"
#include "projectxml.h"
#include "settings.h"

#include <JlCompress.h>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTime>
#include <QtDebug>

#include <cstdio>

namespace {

// An entry name stays below the target when it is relative and none of its
// parts climbs out; a backslash could be read as a separator elsewhere.
bool isConfinedEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

// True when no folder between root and path is a symbolic link, so a write
// to path stays below root.
bool passesNoLink(const QString &root, const QString &path)
{
    QString walked = root;
    const QStringList parts = path.mid(root.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        walked += QLatin1Char('/') + part;
        if (QFileInfo(walked).isSymLink())
            return false;
    }
    return true;
}

enum class EntryResult { Extracted, Failed, TooLarge };

// Writes the current entry to target, at most room bytes of it.
EntryResult extractEntry(QuaZip &zip, const QString &target, qint64 room, qint64 &written)
{
    written = 0;
    QuaZipFile in(&zip);
    if (!in.open(QIODevice::ReadOnly))
        return EntryResult::Failed;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return EntryResult::Failed;
    const auto abandon = [&out](EntryResult result) {
        out.cancelWriting();
        out.commit();
        return result;
    };
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got > room - written)
            return abandon(EntryResult::TooLarge);
        if (got < 0 || (got > 0 && out.write(buffer, got) != got))
            return abandon(EntryResult::Failed);
        if (got == 0)
            break;
        written += got;
    }
    in.close();
    // A damaged entry fails its CRC only at the end.
    if (in.getZipError() != UNZ_OK)
        return abandon(EntryResult::Failed);
    return out.commit() ? EntryResult::Extracted : EntryResult::Failed;
}

// Makes folder and the folders above it up to root, appending the ones that
// did not exist to made.
bool makeFolders(const QString &root, const QString &folder, QStringList &made)
{
    QString walked = root;
    const QStringList parts = folder.mid(root.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        walked += QLatin1Char('/') + part;
        if (QFileInfo(walked).isDir())
            continue;
        if (!QDir().mkdir(walked))
            return false;
        made << walked;
    }
    return true;
}

const QString stagingPrefix = QStringLiteral(".staging-");

// A folder of its own in the project storage, made for one archive only (a
// fixed or clock-made name could be an app project's, which the clean-up
// would delete), with the empty folder "content" in it; the start removes
// what a run cut short left. Empty when it could not be made.
QString makeStaging(QTemporaryDir &root)
{
    if (currentProjectPath.isEmpty() || !root.isValid())
        return QString();
    const QString staging = root.filePath(QStringLiteral("content"));
    return QDir().mkdir(staging) ? staging : QString();
}

} // namespace

QString stagingTemplate()
{
    return projectStorageFolder() + QLatin1Char('/') + stagingPrefix + QStringLiteral("XXXXXX");
}

bool compressFolder(const QString &folder, const QString &archivePath)
{
    const QString staging = createFileBeside(archivePath);
    if (staging.isEmpty())
        return false;
    if (JlCompress::compressDir(staging, folder, true)
        && std::rename(QFile::encodeName(staging).constData(),
                       QFile::encodeName(QFileInfo(archivePath).absoluteFilePath()).constData())
               == 0)
        return true;
    QFile::remove(staging);
    return false;
}

bool zipProjects(const QStringList &appProjects, const QString &archivePath)
{
    QTemporaryDir stagingRoot(stagingTemplate());
    const QString staging = makeStaging(stagingRoot);
    if (staging.isEmpty())
        return false;

    bool staged = true;
    if (QFileInfo::exists(projectVersionFilePath()))
        staged = copyFile(projectVersionFilePath(), staging + QStringLiteral("/version.xml"), true);
    for (const QString &name : appProjects) {
        if (!isPlainFolderName(name)) {
            qWarning() << "Refused app project name:" << name;
            continue;
        }
        const QString folder = currentProjectPath + name;
        if (QFileInfo(folder).isDir())
            staged = copyFolder(folder, staging + QLatin1Char('/') + name, true) && staged;
    }
    if (!staged)
        return false;
    // The archive is built inside the staging folder, where the next start
    // finds it if the export is cut short, and only then moved to its place.
    const QString built = stagingRoot.filePath(QStringLiteral("archive.zip"));
    if (!compressFolder(staging, built))
        return false;
    if (std::rename(QFile::encodeName(built).constData(),
                    QFile::encodeName(QFileInfo(archivePath).absoluteFilePath()).constData())
        == 0)
        return true;
    // Another file system: copied through a file beside the target.
    return copyFileReplacing(built, archivePath);
}

void removeStaleStaging()
{
    const QFileInfoList entries = QDir(projectStorageFolder())
                                      .entryInfoList({stagingPrefix + QLatin1Char('*')},
                                                     QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        removeFolder(entry.filePath());
}

bool extractArchive(const QString &archivePath, const QString &folder, qint64 sizeLimit)
{
    QuaZip zip(archivePath);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    bool complete = true;
    bool tooLarge = false;
    qint64 total = 0;
    QStringList madeFiles;
    QStringList madeFolders;
    for (bool more = zip.goToFirstFile(); more && !tooLarge; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info)) {
            complete = false;
            continue;
        }
        const QString path = QDir::cleanPath(root + QLatin1Char('/') + info.name);
        if (!isConfinedEntryName(info.name) || !path.startsWith(root + QLatin1Char('/'))) {
            qWarning() << "Refused archive entry:" << info.name;
            complete = false;
            continue;
        }
        // A link could point anywhere, and later entries would follow it.
        if (info.isSymbolicLink() || !passesNoLink(root, path)) {
            qWarning() << "Refused archive entry:" << info.name;
            complete = false;
            continue;
        }
        if (info.name.endsWith(QLatin1Char('/'))) {
            complete = makeFolders(root, path, madeFolders) && complete;
            continue;
        }
        // What the entry says it holds is checked before anything is
        // written, what it really holds while it is written.
        if (info.uncompressedSize > quint64(sizeLimit - total)) {
            tooLarge = true;
            break;
        }
        if (!makeFolders(root, QFileInfo(path).path(), madeFolders)) {
            complete = false;
            continue;
        }
        const bool existed = QFileInfo::exists(path);
        qint64 written = 0;
        const EntryResult result = extractEntry(zip, path, sizeLimit - total, written);
        total += written;
        if (result == EntryResult::TooLarge)
            tooLarge = true;
        else if (result == EntryResult::Failed)
            complete = false;
        else if (!existed)
            madeFiles << path;
    }
    if (!tooLarge && zip.getZipError() != UNZ_OK && zip.getZipError() != UNZ_END_OF_LIST_OF_FILE)
        complete = false;
    zip.close();
    if (!tooLarge)
        return complete;

    qWarning().noquote() << "Refused archive:" << archivePath << "expands to more than" << sizeLimit << "bytes.";
    for (const QString &path : madeFiles)
        QFile::remove(path);
    for (auto it = madeFolders.crbegin(); it != madeFolders.crend(); ++it)
        QDir().rmdir(*it);
    return false;
}

bool unzipToFolder(const QString &archivePath, const QString &folder)
{
    if (!QFileInfo(archivePath).isFile())
        return false;
    removeFolder(folder);
    if (!QDir().mkdir(folder))
        return false;
    return extractArchive(archivePath, folder);
}

QStringList numberedProjectNames(const QStringList &names, QStringList taken)
{
    QStringList result;
    for (const QString &name : names) {
        QString candidate = name;
        for (int counter = 1; taken.contains(candidate); ++counter)
            candidate = QStringLiteral("%1_%2").arg(name).arg(counter);
        taken << candidate;
        result << candidate;
    }
    return result;
}

ArchiveImportResult importProjectArchive(const QString &archivePath)
{
    ArchiveImportResult result;
    QTemporaryDir stagingRoot(stagingTemplate());
    const QString staging = makeStaging(stagingRoot);
    if (staging.isEmpty())
        return result;

    result.outcome = ArchiveImport::Invalid;
    if (!QFileInfo(archivePath).isFile() || !extractArchive(archivePath, staging))
        return result;
    const QString versionFile = staging + QStringLiteral("/version.xml");
    QString version;
    if (!QFileInfo(versionFile).isFile() || !readDbVersion(versionFile, version))
        return result;

    result.outcome = ArchiveImport::Failed;
    QStringList folders;
    listSubfolders(staging, folders);
    QStringList names;
    for (const QString &folder : folders) {
        if (isValidProjectName(folder))
            names << folder;
        else
            qWarning() << "Archive folder is no project name:" << folder;
    }
    QStringList taken;
    if (!readProjectNames(taken))
        return result;
    // A folder left on disk without an entry is not written over either.
    listSubfolders(currentProjectPath, taken);
    const QStringList newNames = numberedProjectNames(names, taken);

    QStringList copied;
    bool complete = true;
    for (int i = 0; i < names.size() && complete; ++i) {
        const QString source = staging + QLatin1Char('/') + names[i];
        const QString target = projectFolderOf(newNames[i]);
        if (newNames[i] != names[i]) {
            const QString database = source + QLatin1Char('/') + names[i] + QStringLiteral(".db3");
            if (QFileInfo::exists(database)
                && !QFile::rename(database, source + QLatin1Char('/') + newNames[i] + QStringLiteral(".db3")))
                complete = false;
        }
        if (complete && !target.isEmpty() && !QFileInfo::exists(target) && QDir().mkdir(target)) {
            copied << target;
            complete = copyFolder(source, target, false);
        } else {
            complete = false;
        }
    }
    for (int i = 0; i < newNames.size() && complete; ++i)
        complete = addProjectToXml(newNames[i], version);
    if (!complete) {
        for (const QString &name : newNames) {
            if (projectExists(name))
                removeProjectFromXml(name);
        }
        for (const QString &folder : copied)
            removeFolder(folder);
        return result;
    }
    result.outcome = ArchiveImport::Imported;
    result.added = newNames;
    return result;
}
