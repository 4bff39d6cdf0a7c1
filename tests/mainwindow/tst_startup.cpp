// The program's start: settings defaults, folders, resource copies, the
// single-instance guard and the overrides of the working folder.
#include "broadcastsocket.h"
#include "globals.h"
#include "settings.h"
#include "testenv.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QtTest>

namespace {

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
    settings.setValue(key, value);
    settings.sync();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts the program with the test's surroundings.
std::unique_ptr<QProcess> startProgram()
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KEZ_DIALOG_TIMEOUT_MS"), QStringLiteral("0"));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(TestEnv::binaryDir() + QStringLiteral("/KezQuarnet"), QStringList());
    return process;
}

// The program is up once its lock names it.
bool holdsLock(const QProcess &process)
{
    const QByteArray lock = fileBytes(appDirPath + QStringLiteral("/KezQuarnet.lock"));
    return lock.split('\n').value(0).toLongLong() == process.processId();
}

bool waitForDatabase()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        if (QFile::exists(appDirPath + QStringLiteral("/database/kez.db3")))
            return true;
        QTest::qWait(20);
    }
    return false;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        appDirPath = TestEnv::isolate();
        QCOMPARE(applicationFolder(), appDirPath);
    }

    void firstStartWritesDefaults()
    {
        QVERIFY(!QFile::exists(iniPath()));
        auto program = startProgram();
        QVERIFY(program->waitForStarted());
        QVERIFY(waitForDatabase());
        QTRY_COMPARE_WITH_TIMEOUT(iniValue(QStringLiteral("address/devId")), QStringLiteral("254"), 10000);
        const QList<QPair<QString, QString>> defaults = {
            {"project/language", "english"}, {"project/font_select", "0"},   {"project/font_family", "Arial"},
            {"project/font_pointSize", "10"}, {"project/font_italic", "0"}, {"project/font_bold", "0"},
            {"project/font_strikeOut", "0"}, {"project/font_underline", "0"}, {"address/subId", "1"},
            {"address/devId", "254"},        {"project/checkOnly", "1"}};
        for (const auto &entry : defaults)
            QCOMPARE(iniValue(entry.first), entry.second);
        for (const char *folder : {"license", "skin", "skin/picture", "skin/picture/on", "skin/picture/off",
                                   "skin/picture/bw", "database"})
            QVERIFY2(QFileInfo(appDirPath + "/" + folder).isDir(), folder);
        QCOMPARE(fileBytes(appDirPath + "/license/LICENSE"), fileBytes(":/myFiles/license/LICENSE"));
        QCOMPARE(fileBytes(appDirPath + "/skin/logo.ico"), fileBytes(":/myImages/icons/logo.ico"));
        QCOMPARE(fileBytes(appDirPath + "/database/location.db"), fileBytes(":/myFiles/database/location.db"));

        // The very first copy holds the guard as well: a second one is refused.
        QTRY_VERIFY_WITH_TIMEOUT(holdsLock(*program), 20000);
        auto second = startProgram();
        QVERIFY(second->waitForFinished(20000));
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(program->state(), QProcess::Running);
        program->kill();
        program->waitForFinished();
    }

    void resourceCopiesAreRewritten()
    {
        QFile changed(appDirPath + "/database/location.db");
        QVERIFY(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
        changed.write("changed");
        changed.close();
        loadStartupSettings();
        QCOMPARE(fileBytes(appDirPath + "/database/location.db"), fileBytes(":/myFiles/database/location.db"));
    }

    void storedValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty gets its default") << "project/font_pointSize" << "" << "10";
        QTest::newRow("a value stays") << "project/font_pointSize" << "12" << "12";
        QTest::newRow("no number stays") << "address/subId" << "x" << "x";
    }

    void storedValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, after);
        setIniValue(key, stored);
        loadStartupSettings();
        QCOMPARE(iniValue(key), after);
        if (stored == QLatin1String("x"))
            QCOMPARE(busSocket.ownSubnetId(), uchar(0));
        setIniValue(QStringLiteral("address/subId"), QStringLiteral("1"));
    }

    void secondCopyIsRefused()
    {
        setIniValue(QStringLiteral("project/checkOnly"), QStringLiteral("1"));
        auto first = startProgram();
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(holdsLock(*first), 20000);

        auto second = startProgram();
        QVERIFY(second->waitForFinished(20000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);

        // A copy killed outright leaves its lock behind; the next start takes it over.
        first->kill();
        QVERIFY(first->waitForFinished());
        auto third = startProgram();
        QVERIFY(third->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(holdsLock(*third), 20000);
        third->kill();
        third->waitForFinished();
    }

    void noCheckAfterALanguageChange()
    {
        // Any value from 1 on makes a start a checking one; the first copy
        // writes its own 1 just after it took the lock, and the second copy
        // must be started only after that write, or it would read that 1.
        setIniValue(QStringLiteral("project/checkOnly"), QStringLiteral("2"));
        auto first = startProgram();
        QTRY_VERIFY_WITH_TIMEOUT(holdsLock(*first), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(iniValue(QStringLiteral("project/checkOnly")), QStringLiteral("1"), 20000);
        setIniValue(QStringLiteral("project/checkOnly"), QStringLiteral("0"));
        auto second = startProgram();
        QVERIFY(second->waitForStarted());
        // It is not refused: it writes checkOnly back to 1 and keeps running.
        QTRY_COMPARE_WITH_TIMEOUT(iniValue(QStringLiteral("project/checkOnly")), QStringLiteral("1"), 20000);
        QVERIFY(!second->waitForFinished(500));
        second->kill();
        first->kill();
        second->waitForFinished();
        first->waitForFinished();
    }

    // A working database that is no database is reported at start and kept
    // under another name; the program goes on with a fresh one.
    void damagedDatabaseIsReportedAndKept()
    {
        const QString path = appDirPath + QStringLiteral("/database/kez.db3");
        const QByteArray junk = QByteArray("no database at all ").repeated(1000);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(junk);
        }
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KEZ_DIALOG_TIMEOUT_MS"), QStringLiteral("0"));
        program.setProcessEnvironment(environment);
        program.start(TestEnv::binaryDir() + QStringLiteral("/KezQuarnet"), QStringList());
        QByteArray errors;
        QTRY_VERIFY_WITH_TIMEOUT((errors += program.readAllStandardError()).contains("a new, empty working database"),
                                 20000);
        QTRY_VERIFY_WITH_TIMEOUT(holdsLock(program), 20000);
        const QStringList kept = QDir(appDirPath + QStringLiteral("/database"))
                                     .entryList({QStringLiteral("kez.db3.damaged-*")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QVERIFY(errors.contains(kept.first().toUtf8()));
        QCOMPARE(fileBytes(appDirPath + QStringLiteral("/database/") + kept.first()), junk);
        // Read by sqlite3 once the start has committed its tables.
        const auto rooms = [&path]() {
            QProcess check;
            check.start(QStringLiteral("sqlite3"), {path, QStringLiteral("select count(*) from tbl_project_room")});
            check.waitForFinished(20000);
            return check.readAllStandardOutput().trimmed();
        };
        QTRY_COMPARE_WITH_TIMEOUT(rooms(), QByteArray("6"), 20000);
        program.kill();
        program.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
