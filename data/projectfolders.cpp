/*
 * Checks project names, turns them into paths, and writes, copies, lists and removes what lies
 * there. projectFolderOf relies on isValidProjectName, which narrows isPlainFolderName.
 * copyFileReplacing and copyFolder both end in copyOneFile, where new content takes the target's
 * place only by the final commit. The copying and writing functions answer false on failure, while
 * removeFolder and clearFolder report nothing.
 */
#include "projectfolders.h"

#include "globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

bool isPlainFolderName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QChar(0));
}

bool isValidProjectName(const QString &name)
{
    return isPlainFolderName(name) && !name.startsWith(QLatin1Char('.')) && name != QLatin1String("project.xml");
}

QString projectFolderOf(const QString &name)
{
    if (!isValidProjectName(name) || currentProjectPath.isEmpty())
        return QString();
    // No separator is put in between, so currentProjectPath must already end in one.
    return currentProjectPath + name;
}

void removeFolder(const QString &folder)
{
    const QFileInfo info(folder);
    // Asked before isDir, which follows links and would also be true for a link to a folder.
    if (info.isSymLink()) {
        QFile::remove(folder);
        return;
    }
    if (info.isDir())
        QDir(folder).removeRecursively();
}

bool writeFileReplacing(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size()) {
        // After cancelWriting, commit drops the temporary file and path keeps its old content.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

QString createFileBeside(const QString &target)
{
    const QFileInfo info(target);
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        // The NUL that ends letters is not counted, so the index runs from 0 to 61. A target
        // "a/list.xml" may give "a/.list.xml.x7Kq2Z".
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        const QString path = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') + suffix;
        // 0666 with the umask applied by the system, as for any file the user makes.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        // O_EXCL makes a name already in use fail with EEXIST, and only that is worth another
        // suffix; a missing or read-only folder would fail each time.
        if (errno != EEXIST)
            return QString();
    }
    return QString();
}

namespace {

bool copyOneFile(const QString &source, const QString &target, bool overwrite)
{
    // exists follows links, so a link to nothing counts as absent here and is dropped below.
    if (!overwrite && QFileInfo(target).exists())
        return false;
    // A link in the target's place is dropped, never written through.
    if (QFileInfo(target).isSymLink() && !QFile::remove(target))
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        // A negative count is a read error and 0 is the end of the file, so only 0 leads on to the
        // commit.
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0 || (got > 0 && out.write(buffer, got) != got)) {
            out.cancelWriting();
            out.commit();
            return false;
        }
        if (got == 0)
            break;
    }
    if (!out.commit())
        return false;
    // Set after the commit, which has put a new file with its own permissions in place.
    QFile::setPermissions(target, in.permissions());
    return true;
}

} // namespace

bool copyFileReplacing(const QString &source, const QString &target)
{
    return copyOneFile(source, target, true);
}

bool copyFolder(const QString &source, const QString &target, bool overwrite)
{
    if (!QFileInfo(target).isDir() && !QDir().mkdir(target))
        return false;
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                                   QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const QString to = target + QLatin1Char('/') + entry.fileName();
        const bool copied = entry.isDir() ? copyFolder(entry.filePath(), to, overwrite)
                                          : copyOneFile(entry.filePath(), to, overwrite);
        if (!copied)
            return false;
    }
    return true;
}

void clearFolder(const QString &folder)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // isDir is also true for a link to a folder; the link itself is deleted then.
        if (entry.isDir() && !entry.isSymLink())
            removeFolder(entry.filePath());
        else
            QFile::remove(entry.filePath());
    }
}

void listSubfolders(const QString &folder, QStringList &names)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries)
        names << entry.fileName();
}
