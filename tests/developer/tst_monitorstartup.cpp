// The monitor's start: the own address and database location it takes from
// the main program's settings and working folder, and the single-instance
// guard, with the built program started for real (offscreen).
#include "cppsqlite3db.h"
#include "monitorsettings.h"
#include "monitorsocket.h"
#include "testenv.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

QString home;

QString iniPath()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Kez/KezQuarnet.ini");
}

QString iniValue(const QString &key)
{
    return QSettings(iniPath(), QSettings::IniFormat).value(key).toString();
}

void setIniValue(const QString &key, const QString &value)
{
    QSettings settings(iniPath(), QSettings::IniFormat);
    if (value.isNull())
        settings.remove(key);
    else
        settings.setValue(key, value);
    settings.sync();
}

std::unique_ptr<QProcess> startMonitor()
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KEZ_DIALOG_TIMEOUT_MS"), QStringLiteral("0"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(environment);
    // Its standard error is read by the tests.
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->start(TestEnv::binaryDir() + QStringLiteral("/Dododazuv"), QStringList());
    return process;
}

// A copy is up once the lock names it.
bool holdsLock(const QProcess &process)
{
    QFile lock(home + QStringLiteral("/Dododazuv.lock"));
    if (!lock.open(QIODevice::ReadOnly))
        return false;
    return lock.readAll().split('\n').value(0).toLongLong() == process.processId();
}

} // namespace

class TestMonitorStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        home = TestEnv::isolate();
    }

    void firstStartAndSingleInstance()
    {
        QVERIFY(!QFileInfo::exists(home + "/database"));
        auto first = startMonitor();
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(holdsLock(*first), 20000);
        // The defaults it wrote; the main program never ran, so there is no
        // working database: it says so and makes none.
        QTRY_COMPARE_WITH_TIMEOUT(iniValue("developer/protocol_format"), QStringLiteral("1"), 20000);
        QCOMPARE(iniValue("address/subId"), QStringLiteral("1"));
        QCOMPARE(iniValue("address/devId"), QStringLiteral("254"));
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += first->readAllStandardError()).contains("/database/kez.db3 is missing"),
                                 20000);
        QVERIFY(QFileInfo(home + "/database").isDir());
        QVERIFY(!QFileInfo::exists(home + "/database/kez.db3"));

        auto second = startMonitor();
        QVERIFY(second->waitForFinished(20000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);

        // Killed outright, the first copy leaves its lock behind; the next start takes it over.
        first->kill();
        QVERIFY(first->waitForFinished());
        QVERIFY(QFileInfo::exists(home + "/Dododazuv.lock"));
        auto third = startMonitor();
        QVERIFY(third->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(holdsLock(*third), 20000);
        QVERIFY(!third->waitForFinished(300));

        // While it runs, this process is the second copy.
        QVERIFY(Monitor::isAnotherMonitorRunning());
        third->kill();
        QVERIFY(third->waitForFinished());
        QVERIFY(!Monitor::isAnotherMonitorRunning());
        QVERIFY(!Monitor::isAnotherMonitorRunning());   // the lock is now this copy's own
    }

    void ownAddress_data()
    {
        QTest::addColumn<QString>("subId");
        QTest::addColumn<QString>("devId");
        QTest::addColumn<int>("subnet");
        QTest::addColumn<int>("device");
        QTest::addColumn<QString>("storedSubId");
        QTest::newRow("missing") << QString() << QString() << 1 << 254 << "1";
        QTest::newRow("empty") << "" << "" << 1 << 254 << "1";
        QTest::newRow("set") << "3" << "7" << 3 << 7 << "3";
        QTest::newRow("above a byte") << "300" << "254" << 44 << 254 << "300";
        QTest::newRow("no number") << "x" << "254" << 0 << 254 << "x";
    }

    void ownAddress()
    {
        QFETCH(QString, subId);
        QFETCH(QString, devId);
        QFETCH(int, subnet);
        QFETCH(int, device);
        QFETCH(QString, storedSubId);
        setIniValue("address/subId", subId);
        setIniValue("address/devId", devId);
        Monitor::loadMonitorSettings();
        QCOMPARE(int(Monitor::monitorSocket.ownSubnet()), subnet);
        QCOMPARE(int(Monitor::monitorSocket.ownDevice()), device);
        QCOMPARE(iniValue("address/subId"), storedSubId);
        QCOMPARE(Monitor::ownSubIdText(), storedSubId);
    }

    void databaseFolderIsMadeWhenMissing()
    {
        QDir(home + "/database").removeRecursively();
        Monitor::loadMonitorSettings();
        QVERIFY(QFileInfo(home + "/database").isDir());
        QCOMPARE(Monitor::monitorDatabase.databaseName(), home + "/database/kez.db3");
        QCOMPARE(Monitor::monitorFolder(), home);
        // Its connection only reads: a query of the missing file makes none.
        QVERIFY(!Monitor::monitorDatabase.tableExists(QStringLiteral("tbl_network")));
        QVERIFY(!QFileInfo::exists(home + "/database/kez.db3"));
    }
};

QTEST_GUILESS_MAIN(TestMonitorStartup)
#include "tst_monitorstartup.moc"
