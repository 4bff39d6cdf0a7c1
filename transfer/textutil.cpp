#include "textutil.h"

#include "profilefile.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <limits>
#include <memory>

namespace {

QString &folderStore()
{
    static QString folder;
    return folder;
}

} // namespace

QString defaultProgramFolder(const QString &programName)
{
    const QString home = qEnvironmentVariable("KEZ_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Kez/") + programName;
}

void setProgramFolder(const QString &folder)
{
    folderStore() = QDir::cleanPath(folder);
    QDir().mkpath(folderStore());
}

QString programFolder()
{
    return folderStore();
}

bool takeSingleInstance(const QString &folder, const QString &programName)
{
    static std::unique_ptr<QLockFile> guard;
    if (guard && guard->isLocked())
        return true;
    QDir().mkpath(folder);
    guard = std::make_unique<QLockFile>(folder + QLatin1Char('/') + programName
                                        + QStringLiteral(".lock"));
    // Only a live holder counts; a lock of a dead process is taken over.
    guard->setStaleLockTime(0);
    return guard->tryLock(0);
}

QString settingsFilePath()
{
    return programFolder() + QStringLiteral("/System.cfg");
}

int ReadSetting(const QString &section, const QString &key, QString &out)
{
    out = CProfileFile(settingsFilePath()).read(section, key);
    return out.size();
}

bool WriteSetting(const QString &section, const QString &key, const QString &value)
{
    return CProfileFile(settingsFilePath()).write(section, key, value);
}

int leadingNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == QLatin1Char('-') || trimmed[i] == QLatin1Char('+'))) {
        negative = trimmed[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    for (; i < trimmed.size() && trimmed[i].isDigit() && trimmed[i].unicode() < 128; ++i)
        value = qMin<qint64>(value * 10 + (trimmed[i].unicode() - '0'), std::numeric_limits<int>::max());
    return int(negative ? -value : value);
}

QByteArray ToNarrow(const QString &text, CodePage codePage)
{
    if (text.isNull())
        return QByteArray();
    return codePage == CodePage::Utf8 ? text.toUtf8() : text.toLocal8Bit();
}

QString ToWide(const QByteArray &bytes, CodePage codePage)
{
    if (bytes.isNull())
        return QString();
    return codePage == CodePage::Utf8 ? QString::fromUtf8(bytes) : QString::fromLocal8Bit(bytes);
}

int CopyPrintable(char *destination, const char *source, int sourceSize)
{
    int copied = 0;
    const int limit = qMin(24, sourceSize);
    while (copied < limit && uchar(source[copied]) >= 0x20 && uchar(source[copied]) <= 0x7E) {
        destination[copied] = source[copied];
        ++copied;
    }
    return copied;
}
