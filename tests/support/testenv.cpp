#include "testenv.h"

#include "broadcastsocket.h"
#include "globals.h"
#include "projectrowwriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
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

QMutex refusalMutex;
QStringList refusals;

// A refusal nobody took is a broken rule on a road some test drove.
void failOnRefusalsLeft()
{
    const QStringList left = takeRefusals();
    if (left.isEmpty())
        return;
    std::fprintf(stderr, "FAIL! the project-row writer refused %d write(s):\n", int(left.size()));
    for (const QString &refusal : left)
        std::fprintf(stderr, "  %s\n", qPrintable(refusal));
    std::fflush(stderr);
    _exit(1);
}

void watchRefusals()
{
    static bool watching = false;
    if (watching)
        return;
    watching = true;
    ProjectRowWriter::setRefusalWatcher([](const QString &why) {
        const char *function = QTest::currentTestFunction();
        QMutexLocker lock(&refusalMutex);
        refusals << QStringLiteral("%1: %2").arg(QString::fromLatin1(function ? function : "(no test)"), why);
    });
    std::atexit(failOnRefusalsLeft);
}

} // namespace

QStringList takeRefusals()
{
    QMutexLocker lock(&refusalMutex);
    QStringList taken;
    taken.swap(refusals);
    return taken;
}

QString isolate()
{
    watchRefusals();
    static QTemporaryDir home;
    static QTemporaryDir config;
    qputenv("KEZ_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_DATA_HOME", (config.path() + QStringLiteral("/data")).toUtf8());
    QStandardPaths::setTestModeEnabled(false);
    return home.path();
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

struct BackgroundJob::State
{
    QThread *thread = nullptr;
    std::atomic<bool> finished{false};
    std::atomic<bool> result{false};
};

BackgroundJob::BackgroundJob(std::function<bool()> job)
    : state(std::make_unique<State>())
{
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
    state->thread->requestInterruption();
    busSocket.wakeWaiters();
    wait();
}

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
    if (!sqlite.waitForFinished(30000))
        return QStringLiteral("<sqlite3 did not finish>");
    return QString::fromUtf8(sqlite.readAllStandardOutput() + sqlite.readAllStandardError()).trimmed();
}

int fileMode(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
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
