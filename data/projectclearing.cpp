#include "projectclearing.h"

#include "projectfolders.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "passwordprotection.h"
#include "workingschema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QThread>
#include <QtDebug>

#include <memory>

namespace {

// Cleared as a whole, in this order.
const char *const projectTableSuffixes[] = {
    "air_conditioner",
    "appliance",
    "area",
    "audio",
    "bms",
    "curtain",
    "health_sensor",
    "light",
    "mood",
    "mood_air_conditioner_status",
    "mood_audio_status",
    "mood_command",
    "mood_curtain_status",
    "mood_light_status",
    "network",
    "power_meter",
    "relay_shutters",
    "remote_control",
    "room",
    "scene",
    "security",
    "security_easy_command",
    "sensor",
    "tv",
    "universal_switch",
    "water_manager",
    "weather",
};

void assignDefaultNetworkSettings()
{
    netStyle = 0;
    serverIp = QString();
    domainName = QString();
    ipPortMac = QString();
    networkPassword = QString();
    hostIp = QString();
}

// The bus object reads these texts on the GUI thread. A job on the worker
// thread therefore hands the reset to the GUI thread and waits for it, so no
// reader ever sees a text half replaced. The wait ends early when the job is
// cancelled: the GUI thread may be joining this very job, and the reset then
// runs as soon as it is free again.
void resetNetworkSettings()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread()) {
        assignDefaultNetworkSettings();
        return;
    }
    const auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        application,
        [done]() {
            assignDefaultNetworkSettings();
            done->release();
        },
        Qt::QueuedConnection);
    while (!done->tryAcquire(1, 20)) {
        if (QThread::currentThread()->isInterruptionRequested())
            return;
    }
}

} // namespace

void clearProjectTables()
{
    workDatabase.execDML(QStringLiteral("delete from tbl_online"));

    resetNetworkSettings();
    workDatabase.execDML(QStringLiteral("delete from tbl_network"));
    // The defaults themselves, not the globals: after a cancelled hand-over
    // the globals may not be reset yet. Empty texts, not NULLs.
    const QString empty = QStringLiteral("");
    QString password = protectPassword(empty);
    if (password.isNull())
        password = empty;
    workDatabase.execDML(QStringLiteral("insert into tbl_network(net_style,server_ip,domain_name,ip_port_mac,"
                                        "password,host_ip)values(?,?,?,?,?,?)"),
                         {0, empty, empty, empty, password, empty});

    for (const char *suffix : projectTableSuffixes)
        workDatabase.execDML(QStringLiteral("delete from tbl_project_") + QLatin1String(suffix));
    forgetZigbeeRowDevices();
}

bool forgetZigbeeRowDevices()
{
    const QString table = zigbeeRowDevicesTable().name;
    return !workDatabase.tableExists(table) || workDatabase.execDML(QStringLiteral("delete from ") + table);
}

bool setCurrentProjectFolder(const QString &projectName, bool recreate)
{
    if (projectName.isEmpty())
        return false;
    if (!isPlainFolderName(projectName)) {
        qWarning() << "Refused project name:" << projectName;
        return false;
    }
    const QString folder = appDirPath + QStringLiteral("/project/") + projectName;
    if (recreate) {
        removeFolder(folder);
        QDir().mkdir(folder);
    } else if (!QFileInfo::exists(folder)) {
        QDir().mkdir(folder);
    }
    currentProjectPath = folder + QLatin1Char('/');
    return true;
}

bool stringListContainsInt(const QStringList &list, int number)
{
    for (const QString &entry : list) {
        if (entry.toInt(nullptr, 10) == number)
            return true;
    }
    return false;
}
