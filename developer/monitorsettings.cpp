#include "monitorsettings.h"

#include "cppsqlite3db.h"
#include "monitorsocket.h"
#include "settings.h"

#include <QDir>
#include <QLockFile>

#include <memory>

namespace Monitor {

CppSQLite3DB monitorDatabase;

namespace {

QString folder;
QString ownSubId;
QString ownDevId;

void readWithDefault(const QString &key, QString &value, const QString &fallback)
{
    const QString group = QStringLiteral("address");
    readIniSetting(group, key, value);
    if (value.isEmpty()) {
        value = fallback;
        writeIniSetting(group, key, value);
    }
}

} // namespace

bool isAnotherMonitorRunning()
{
    static std::unique_ptr<QLockFile> guard;
    if (!guard) {
        const QString working = applicationFolder();
        QDir().mkpath(working);
        guard = std::make_unique<QLockFile>(working + QStringLiteral("/Dododazuv.lock"));
        // Age alone never makes a lock stale; a lock whose process is gone is.
        guard->setStaleLockTime(0);
    }
    if (guard->isLocked())
        return false;
    if (guard->tryLock(0))
        return false;
    return guard->error() == QLockFile::LockFailedError;
}

void loadMonitorSettings()
{
    folder = applicationFolder();
    readWithDefault(QStringLiteral("subId"), ownSubId, QStringLiteral("1"));
    readWithDefault(QStringLiteral("devId"), ownDevId, QStringLiteral("254"));
    monitorSocket.setOwnAddress(uchar(ownSubId.toInt()), uchar(ownDevId.toInt()));

    const QString databaseFolder = folder + QStringLiteral("/database/");
    if (!QDir(databaseFolder).exists())
        QDir().mkpath(databaseFolder);
    monitorDatabase.setDatabaseName(databaseFolder + QStringLiteral("kez.db3"));
    // The main program's file: read, never made or changed here.
    monitorDatabase.setReadOnly(true);
}

QString monitorFolder()
{
    return folder;
}

QString ownSubIdText()
{
    return ownSubId;
}

QString ownDevIdText()
{
    return ownDevId;
}

} // namespace Monitor
