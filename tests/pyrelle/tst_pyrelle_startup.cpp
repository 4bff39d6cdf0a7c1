// Pyrelle as a program: one copy per program folder, and a copy that died
// never locks the next one out.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

QString program()
{
    // An unset variable and an empty one both read as an empty string here, so either way the
    // program is looked for beside the test itself.
    const QString folder = qEnvironmentVariable("KEZ_TEST_BIN_DIR");
    return (folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder) + QStringLiteral("/Pyrelle");
}

// The process id the lock file names, 0 while there is none.
qint64 lockHolder(const QString &folder)
{
    QFile lock(folder + QStringLiteral("/Pyrelle.lock"));
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    // A lock file that exists but has no number on its first line yet gives 0, so the polling
    // callers simply ask again until the holder has written its id.
    return lock.readLine().trimmed().toLongLong();
}

} // namespace

class PyrelleStartupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondCopyEnds();
    void lockOfADeadCopyIsTakenOver();

private:
    void start(QProcess &process);

    // Both tests share this folder, so the second one may begin with the lock file of a killed
    // process from the first. The waits therefore compare process ids; the file merely being there
    // proves nothing.
    QTemporaryDir home;
};

void PyrelleStartupTest::initTestCase()
{
    QVERIFY(home.isValid());
    QVERIFY2(QFile::exists(program()), qPrintable(program()));
}

void PyrelleStartupTest::start(QProcess &process)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Every copy started here gets the same home folder. That makes the copies compete for one
    // lock, and it is where lockHolder() looks.
    environment.insert(QStringLiteral("KEZ_HOME"), home.path());
    // Qt's offscreen platform draws into memory, so the program runs without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("KEZ_DIALOG_TIMEOUT_MS"), QStringLiteral("0"));
    process.setProcessEnvironment(environment);
    process.setProgram(program());
    process.setArguments({program()});
    process.start();
}

void PyrelleStartupTest::secondCopyEnds()
{
    QProcess first;
    start(first);
    QVERIFY(first.waitForStarted());
    // The second copy must not start before the first one holds the lock, or either of them could
    // win it.
    QTRY_COMPARE_WITH_TIMEOUT(lockHolder(home.path()), first.processId(), 20000);
    // The program's files beside it: the database with its table, the logo.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.filePath(QStringLiteral("kez.db3"))), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.filePath(QStringLiteral("Kez.png"))), 10000);

    QProcess second;
    start(second);
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // The clean exit above has to come from the copy that found the lock held, and the holder must
    // not be disturbed by it.
    QCOMPARE(first.state(), QProcess::Running);

    first.kill();
    QVERIFY(first.waitForFinished(10000));
}

void PyrelleStartupTest::lockOfADeadCopyIsTakenOver()
{
    QProcess crashed;
    start(crashed);
    QVERIFY(crashed.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(lockHolder(home.path()), crashed.processId(), 20000);
    ::kill(pid_t(crashed.processId()), SIGKILL);
    // Waiting also reaps the child. Until then the killed process stays in the process table as a
    // zombie, and its id would still look taken to the next copy.
    QVERIFY(crashed.waitForFinished(10000));
    // The lock file is left behind, naming the dead process.
    QCOMPARE(lockHolder(home.path()) > 0, true);

    QProcess next;
    start(next);
    QVERIFY(next.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(lockHolder(home.path()), next.processId(), 20000);
    QCOMPARE(next.state(), QProcess::Running);
    next.kill();
    QVERIFY(next.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(PyrelleStartupTest)
#include "tst_pyrelle_startup.moc"
