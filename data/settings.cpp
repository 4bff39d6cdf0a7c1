#include "settings.h"

#include "broadcastsocket.h"
#include "globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>

#include <memory>

namespace {


// Reads a start-up key into its program-wide text, writing the default back
// when the stored value is missing or empty.
void readWithDefault(const QString &group, const QString &key, QString &target, const QString &fallback)
{
    readIniSetting(group, key, target);
    if (target.isEmpty()) {
        target = fallback;
        writeIniSetting(group, key, fallback);
    }
}

void makeFolder(const QString &path)
{
    QDir().mkpath(path);
}

} // namespace

void readIniSetting(const QString &group, const QString &key, QString &value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kez"),
                       QStringLiteral("KezQuarnet"));
    settings.beginGroup(group);
    value = settings.value(key).toString();
    settings.endGroup();
}

void writeIniSetting(const QString &group, const QString &key, const QString &value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kez"),
                       QStringLiteral("KezQuarnet"));
    settings.beginGroup(group);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
}

void readNativeSetting(const QString &key, QString &value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kez"),
                       QStringLiteral("KezQuarnet"));
    value = settings.value(key).toString();
}

void writeNativeSetting(const QString &key, const QString &value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kez"),
                       QStringLiteral("KezQuarnet"));
    settings.setValue(key, value);
    settings.sync();
}

QString machineUniqueId()
{
    QString id;
    readNativeSetting(QStringLiteral("machineUniqueId"), id);
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::Id128);
        writeNativeSetting(QStringLiteral("machineUniqueId"), id);
    }
    return id;
}

QString applicationFolder()
{
    QString folder = qEnvironmentVariable("KEZ_HOME");
    if (folder.isEmpty()) {
        // Named explicitly, so the folder is the same before and after the
        // application object has its names.
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/Kez/KezQuarnet");
    }
    return QDir::cleanPath(QDir(folder).absolutePath());
}

void loadStartupSettings()
{
    const QString project = QStringLiteral("project");
    readWithDefault(project, QStringLiteral("language"), languageSetting, QStringLiteral("english"));
    readWithDefault(project, QStringLiteral("font_select"), fontSelect, QStringLiteral("0"));
    readWithDefault(project, QStringLiteral("font_family"), fontFamily, QStringLiteral("Arial"));
    readWithDefault(project, QStringLiteral("font_pointSize"), fontPointSize, QStringLiteral("10"));
    readWithDefault(project, QStringLiteral("font_italic"), fontItalic, QStringLiteral("0"));
    readWithDefault(project, QStringLiteral("font_bold"), fontBold, QStringLiteral("0"));
    readWithDefault(project, QStringLiteral("font_strikeOut"), fontStrikeOut, QStringLiteral("0"));
    readWithDefault(project, QStringLiteral("font_underline"), fontUnderline, QStringLiteral("0"));

    appDirPath = applicationFolder();

    // The three embedded files are written on every start, replacing old copies.
    makeFolder(appDirPath + QStringLiteral("/license/"));
    copyFile(QStringLiteral(":/myFiles/license/LICENSE"), appDirPath + QStringLiteral("/license/LICENSE"), true);
    makeFolder(appDirPath + QStringLiteral("/skin/"));
    copyFile(QStringLiteral(":/myImages/icons/logo.ico"), appDirPath + QStringLiteral("/skin/logo.ico"), true);
    makeFolder(appDirPath + QStringLiteral("/skin/picture/"));
    makeFolder(appDirPath + QStringLiteral("/skin/picture/on/"));
    makeFolder(appDirPath + QStringLiteral("/skin/picture/off/"));
    makeFolder(appDirPath + QStringLiteral("/skin/picture/bw/"));
    makeFolder(appDirPath + QStringLiteral("/database/"));
    copyFile(QStringLiteral(":/myFiles/database/location.db"),
             appDirPath + QStringLiteral("/database/location.db"), true);

    const QString address = QStringLiteral("address");
    readWithDefault(address, QStringLiteral("subId"), subId, QStringLiteral("1"));
    readWithDefault(address, QStringLiteral("devId"), devId, QStringLiteral("254"));
    busSocket.setOwnAddress(uchar(subId.toInt()), uchar(devId.toInt()));
}

bool isAnotherInstanceRunning()
{
    // Taken on every start, the very first one too, and held for the rest of
    // the run; the lock file names this process, so a lock left by a copy
    // that died is taken over.
    static std::unique_ptr<QLockFile> guard;
    if (!guard) {
        const QString folder = applicationFolder();
        QDir().mkpath(folder);
        guard = std::make_unique<QLockFile>(folder + QStringLiteral("/KezQuarnet.lock"));
        guard->setStaleLockTime(0);
    }
    if (guard->isLocked())
        return false;

    QString checkOnly;
    readIniSetting(QStringLiteral("project"), QStringLiteral("checkOnly"), checkOnly);
    if (checkOnly.toInt() >= 1)
        return !guard->tryLock(0);
    // Started by a copy that is closing (a language change): it lets go of
    // the guard in a moment; this copy starts whether or not it gets it.
    guard->tryLock(3000);
    return false;
}

void listFilesBySuffix(const QString &folder, const QString &suffix, QStringList &names)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot,
                                                             QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        if (entry.suffix().compare(suffix, Qt::CaseInsensitive) == 0)
            names << entry.fileName();
    }
}

bool copyFile(const QString &source, const QString &target, bool overwrite)
{
    QString to = target;
    to.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QFileInfo(source) == QFileInfo(to))
        return true;
    if (!QFile::exists(source))
        return false;
    if (overwrite && QFile::exists(to) && !QFile::remove(to))
        return false;
    if (!QFile::copy(source, to))
        return false;
    // Copies out of the resources are read-only; the folder's files are ours.
    QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}
