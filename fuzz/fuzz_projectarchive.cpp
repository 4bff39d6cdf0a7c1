// Project archives (zip) extracted into a folder: whatever the entries say,
// nothing may land outside it or beyond the size limit.
#include "projectarchive.h"

#include "fuzzsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <cstdint>

namespace {

constexpr qint64 sizeLimit = 1024 * 1024;

qint64 bytesBelow(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

} // namespace

KEZ_FUZZ_TARGET(projectarchive)
{
    const QString home = FuzzSupport::initialise();
    // A sandbox that holds the target folder and nothing else.
    const QString sandbox = home + QStringLiteral("/sandbox");
    const QString target = sandbox + QStringLiteral("/target");
    QDir(sandbox).removeRecursively();
    QDir().mkpath(target);
    const QString archive = FuzzSupport::writeScratch(FuzzSupport::bytes(data, size), QStringLiteral(".zip"));
    extractArchive(archive, target, sizeLimit);
    const QStringList beside = QDir(sandbox).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                       | QDir::NoDotAndDotDot);
    if (beside != QStringList{QStringLiteral("target")})
        __builtin_trap();   // an entry escaped the target folder
    if (bytesBelow(target) > sizeLimit)
        __builtin_trap();   // more written than the limit allows
    return 0;
}
