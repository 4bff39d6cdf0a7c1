#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// Per-test surroundings: a fresh working folder and settings folder, the bus
// on loopback, and a way to run a job on a worker thread while the test's own
// thread keeps delivering datagrams.
namespace TestEnv {

// Points KEZ_HOME and XDG_CONFIG_HOME at fresh temporary folders (kept for the
// life of the test program) and returns the working folder. From then on
// every write the project-row writer refuses, and every statement of the
// working database that fails, is kept: one that no test takes
// (takeRefusals, takeSqlFailures) fails the program at its exit, naming the
// test function and the road refused or the statement.
QString isolate();

// The refusals of the project-row writer since the last call, each behind
// the test function it happened in; a test that means to be refused takes them.
QStringList takeRefusals();

// The statements of the working database connections that failed since the
// last call (the test function, the statement, the error); a test that
// means a statement to fail takes them. One that no test takes fails the
// program at its exit, as a refusal does.
QStringList takeSqlFailures();
// Takes them where a test made statements fail on purpose: empty when at
// least one failed and each failure names expected (an error text, the
// statement's start); else the failures that do not, a line each, or "no
// statement failed", for the test to show.
QString unexpectedSqlFailures(const QString &expected);

// Points workDatabase and receiveDatabase at the working database as the
// program's first start makes it in the isolated folder (every reference
// table filled, every project table there with its default rows), at path
// (empty: where the program keeps it, KEZ_HOME/database/kez.db3), and
// returns that path. The first start runs once per program; each call
// starts from a copy of the file it made.
QString openProgramDatabase(const QString &path = QString());

// The bus port the test was given (KEZ_BUS_PORT).
quint16 busPort();

// Opens the bus in LAN style on loopback, with the tool at 1/254 and every
// packet sent to target.
bool openLoopbackBus(const QString &target = QStringLiteral("127.0.0.2"));

// Where a screenshot of that file name goes: a folder of the build tree,
// made when missing, whatever folder the test runs in.
QString screenshotPath(const QString &fileName);

// Runs job on a thread of its own, spinning this thread's event loop until it
// returns; the result of job is handed back.
bool runJob(const std::function<bool()> &job, int limitMs = 60000);

// A job running in the background, for tests that cancel it.
class BackgroundJob
{
public:
    explicit BackgroundJob(std::function<bool()> job);
    ~BackgroundJob();
    // Asks the job to stop the way the page base does and waits for it.
    void cancel();
    bool wait(int limitMs = 60000);
    bool result() const;
    bool isFinished() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

// What the sqlite3 program prints for one statement on the file (output and
// errors, trimmed), so that no connection of the program's own is asked.
QString sqliteSays(const QString &path, const QString &sql);

// The permission bits of a file (0644 and the like), -1 when it is missing.
int fileMode(const QString &path);

// The folder of the built programs (for start-up tests).
QString binaryDir();

} // namespace TestEnv
