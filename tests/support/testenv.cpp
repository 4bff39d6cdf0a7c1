/*
 * Gives a test program its temporary folders, a working database, the loopback bus and threads for
 * its jobs. isolate installs watchers that gather refused writes and failed statements in two
 * lists under one mutex; tests empty the lists through the take functions, and an exit handler
 * turns leftovers into exit code 1. openProgramDatabase calls isolate itself and then copies a
 * database made once per process. The job helpers run a function on a second thread while the
 * calling thread keeps pumping events.
 */
#include "testenv.h"

#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "projectrowwriter.h"
#include "workingdatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace TestEnv {

namespace {

QMutex keptMutex;
QStringList refusals;
QStringList sqlFailures;

QString testFunction()
{
    const char *function = QTest::currentTestFunction();
    return QString::fromLatin1(function ? function : "(no test)");
}

// what is the printf format itself, so it must hold one %d for the count.
void printAll(const char *what, const QStringList &texts)
{
    std::fprintf(stderr, what, int(texts.size()));
    for (const QString &text : texts)
        std::fprintf(stderr, "  %s\n", qPrintable(text));
}

// A refusal or a failed statement nobody took is a broken rule, or a
// database the program never has, on a road some test drove.
void failOnLeftovers()
{
    const QStringList refused = takeRefusals();
    const QStringList failed = takeSqlFailures();
    if (refused.isEmpty() && failed.isEmpty())
        return;
    if (!refused.isEmpty())
        printAll("FAIL! the project-row writer refused %d write(s):\n", refused);
    if (!failed.isEmpty())
        printAll("FAIL! %d SQL statement(s) failed:\n", failed);
    std::fflush(stderr);
    // An exit handler may not call exit again, so _exit sets the code; it flushes nothing, hence
    // the fflush before it.
    _exit(1);
}

QtMessageHandler shownMessages = nullptr;

// A failed statement is kept rather than printed: the test that causes one
// takes it, and any other fails the case or the program with its text.
void keepFailedStatementsOutOfTheLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Dropping the text here loses nothing, because the failure watcher records the same failure
    // separately.
    if (type == QtDebugMsg && message.startsWith(QLatin1String("Error: Fail to exec sql.")))
        return;
    if (shownMessages)
        shownMessages(type, context, message);
}

void watchRefusalsAndFailures()
{
    // A second installation would store this handler as its own predecessor in shownMessages, and
    // the next passed-on message would recurse without end.
    static bool watching = false;
    if (watching)
        return;
    watching = true;
    shownMessages = qInstallMessageHandler(keepFailedStatementsOutOfTheLog);
    ProjectRowWriter::setRefusalWatcher([](const QString &why) {
        const QString function = testFunction();
        QMutexLocker lock(&keptMutex);
        refusals << QStringLiteral("%1: %2").arg(function, why);
    });
    CppSQLite3DB::setFailureWatcher([](const QString &sql, const QString &error) {
        const QString function = testFunction();
        QMutexLocker lock(&keptMutex);
        // simplified folds a statement written over several lines into one, so a kept failure
        // reads as one line.
        sqlFailures << QStringLiteral("%1: %2 in: %3").arg(function, error, sql.simplified());
    });
    std::atexit(failOnLeftovers);
}

// Swaps the list out under the lock: a failure arriving meanwhile lands in this result or in the
// next, and a second call with nothing new returns an empty list.
QStringList taken(QStringList &kept)
{
    QMutexLocker lock(&keptMutex);
    QStringList out;
    out.swap(kept);
    return out;
}

// Removes a database file and the journals beside it.
void removeDatabaseFile(const QString &path)
{
    // The journals go too, or SQLite could apply the leftovers of the old file to a new one of the
    // same name.
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

QStringList takeRefusals()
{
    return taken(refusals);
}

QStringList takeSqlFailures()
{
    return taken(sqlFailures);
}

QString unexpectedSqlFailures(const QString &expected)
{
    // This empties the list, so unexpected failures no longer fail the program at exit; the caller
    // must check the returned text.
    const QStringList failed = takeSqlFailures();
    if (failed.isEmpty())
        return QStringLiteral("no statement failed");
    QStringList others;
    for (const QString &failure : failed) {
        if (!failure.contains(expected))
            others << failure;
    }
    return others.join(QLatin1Char('\n'));
}

QString isolate()
{
    // Must precede the static folders: exit handlers and static destructors run in reverse order,
    // so the folders are removed before failOnLeftovers may leave through _exit.
    watchRefusalsAndFailures();
    static QTemporaryDir home;
    static QTemporaryDir config;
    qputenv("KEZ_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_DATA_HOME", (config.path() + QStringLiteral("/data")).toUtf8());
    QStandardPaths::setTestModeEnabled(false);
    return home.path();
}

QString openProgramDatabase(const QString &path)
{
    const QString home = isolate();
    const QString target = path.isEmpty() ? home + QStringLiteral("/database/kez.db3") : path;
    // Made by the program's own start in a folder of its own, once.
    static const QString firstStart = [&home]() {
        const QString folder = home + QStringLiteral("/first-start");
        const QString keptFolder = appDirPath;
        appDirPath = folder;
        const bool usable = openWorkingDatabase().usable;
        appDirPath = keptFolder;
        // Closed before the copy, since the copy takes the main file alone and a write-ahead log
        // is merged into it when the last connection closes.
        workDatabase.close();
        receiveDatabase.close();
        if (!usable)
            qFatal("the program's first start made no usable working database in %s", qPrintable(folder));
        return folder + QStringLiteral("/database/kez.db3");
    }();
    workDatabase.close();
    receiveDatabase.close();
    // QFile::copy refuses to overwrite, so the target of an earlier call has to go first.
    removeDatabaseFile(target);
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!QFile::copy(firstStart, target))
        qFatal("the first start's working database could not be copied to %s", qPrintable(target));
    workDatabase.setDatabaseName(target);
    receiveDatabase.setDatabaseName(target);
    return target;
}

quint16 busPort()
{
    return BroadcastSocket::busPort();
}

bool openLoopbackBus(const QString &target)
{
    qputenv("KEZ_BUS_TARGET", target.toUtf8());
    netStyle = 0;
    hostIp = QStringLiteral("127.0.0.1");
    busSocket.setOwnAddress(1, 254);
    return busSocket.openNetwork();
}

// Shared by the two threads, hence the atomics. The worker stores result before finished, so
// whoever sees finished set can read the job's answer.
struct BackgroundJob::State
{
    QThread *thread = nullptr;
    std::atomic<bool> finished{false};
    std::atomic<bool> result{false};
};

BackgroundJob::BackgroundJob(std::function<bool()> job)
    : state(std::make_unique<State>())
{
    // The thread holds a bare pointer to the state; that works because the destructor waits for
    // the thread before the state is released.
    State *s = state.get();
    s->thread = QThread::create([s, job]() {
        s->result = job();
        s->finished = true;
    });
    s->thread->start();
}

BackgroundJob::~BackgroundJob()
{
    if (!state->finished)
        cancel();
    state->thread->wait();
    delete state->thread;
}

void BackgroundJob::cancel()
{
    // The flag is set before the waiters are woken, so a woken job already finds the request to
    // stop.
    state->thread->requestInterruption();
    busSocket.wakeWaiters();
    wait();
}

// Pumps events in rounds of at most 5 ms until the job ends or limitMs has passed. False means the
// job is still running, not that it was stopped.
bool BackgroundJob::wait(int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!state->finished && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return state->finished;
}

bool BackgroundJob::result() const
{
    return state->result;
}

bool BackgroundJob::isFinished() const
{
    return state->finished;
}

bool runJob(const std::function<bool()> &job, int limitMs)
{
    BackgroundJob background(job);
    // On a timeout the destructor of background cancels the job and waits for it, so false can
    // come later than limitMs.
    if (!background.wait(limitMs))
        return false;
    // Let the queued signals of the job reach their receivers.
    QCoreApplication::processEvents();
    return background.result();
}

QString sqliteSays(const QString &path, const QString &sql)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {path, sql});
    // Also false when sqlite3 could not be started.
    if (!sqlite.waitForFinished(30000))
        return QStringLiteral("<sqlite3 did not finish>");
    return QString::fromUtf8(sqlite.readAllStandardOutput() + sqlite.readAllStandardError()).trimmed();
}

int fileMode(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // The mask drops the file type and special bits: 0100644 gives 0644.
    return int(info.st_mode & 0777);
}

QString binaryDir()
{
    const QString dir = qEnvironmentVariable("KEZ_TEST_BIN_DIR");
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}

QString screenshotPath(const QString &fileName)
{
    const QString folder = QStringLiteral(KEZ_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    return QDir(folder).absoluteFilePath(fileName);
}

} // namespace TestEnv
