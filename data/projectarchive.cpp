#include "projectarchive.h"

#include "globals.h"
#include "projectfolders.h"
#include "projectstorage.h"
#include "settings.h"

#include <JlCompress.h>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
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

bool extractEntry(QuaZip &zip, const QString &target)
{
    QuaZipFile in(&zip);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0 || (got > 0 && out.write(buffer, got) != got)) {
            out.cancelWriting();
            out.commit();
            return false;
        }
        if (got == 0)
            break;
    }
    in.close();
    // A damaged entry fails its CRC only at the end.
    if (in.getZipError() != UNZ_OK) {
        out.cancelWriting();
        out.commit();
        return false;
    }
    return out.commit();
}

} // namespace

bool compressFolder(const QString &folder, const QString &archivePath)
{
    const QFileInfo target(archivePath);
    QTemporaryFile staging(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                           + QStringLiteral(".XXXXXX"));
    if (!staging.open())
        return false;
    staging.close();
    if (!JlCompress::compressDir(staging.fileName(), folder, true))
        return false;
    return std::rename(QFile::encodeName(staging.fileName()).constData(),
                       QFile::encodeName(target.absoluteFilePath()).constData())
           == 0;
}

bool zipProjects(const QStringList &appProjects, const QString &archivePath)
{
    if (currentProjectPath.isEmpty())
        return false;
    const QString staging = currentProjectPath + QTime::currentTime().toString(QStringLiteral("hhmmss"));
    removeFolder(staging);
    if (!QDir().mkdir(staging))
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
    const bool written = staged && compressFolder(staging, archivePath);
    removeFolder(staging);
    return written;
}

bool extractArchive(const QString &archivePath, const QString &folder)
{
    QuaZip zip(archivePath);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    bool complete = true;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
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
            complete = QDir().mkpath(path) && complete;
            continue;
        }
        const QString parent = QFileInfo(path).path();
        if (!QDir().mkpath(parent) || !extractEntry(zip, path))
            complete = false;
    }
    if (zip.getZipError() != UNZ_OK && zip.getZipError() != UNZ_END_OF_LIST_OF_FILE)
        complete = false;
    zip.close();
    return complete;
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
