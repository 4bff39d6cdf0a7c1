// First-start cost of the working database: openWorkingDatabase on an empty
// folder (create the 52 tables and write every built-in row), beside the
// sqlite3 command-line tool running the same statements.
#include "cppsqlite3db.h"
#include "globals.h"
#include "testenv.h"
#include "workingdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

const int runs = 5;

// Needs at least one value. Five values give the one at index 2; four give the mean of those at 1
// and 2.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2.0;
}

// Milliseconds for sqlite3 to run script on a new file; negative on failure.
double timeCli(const QString &cli, const QString &path, const QByteArray &script)
{
    // Each run starts without the file the previous one left, or its tables would already exist.
    QFile::remove(path);
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(cli, {path});
    if (!process.waitForStarted(10000))
        return -1;
    process.write(script);
    // End of input is what makes sqlite3 finish; without it the wait below would last its full 120
    // seconds.
    process.closeWriteChannel();
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return -1;
    // Includes starting the process and its exit, which is why main also times an empty script.
    return timer.nsecsElapsed() / 1e6;
}

void printRow(const char *label, const QVector<double> &times)
{
    std::printf("%-52s median %9.2f ms  (min %.2f, max %.2f, %d runs)\n", label, median(times),
                *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()),
                int(times.size()));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestEnv::isolate();
    QTemporaryDir root;
    if (!root.isValid())
        return 1;

    QVector<double> firstStart;
    QString lastDatabase;
    for (int run = 0; run < runs; ++run) {
        // The databases are globals that still hold the previous run's files, so they are closed
        // before the path moves on to the next folder, run0 to run4.
        workDatabase.close();
        receiveDatabase.close();
        appDirPath = root.path() + QStringLiteral("/run%1").arg(run);
        QDir().mkpath(appDirPath + QStringLiteral("/database"));
        // Started after the folder is made, so that only openWorkingDatabase is timed.
        QElapsedTimer timer;
        timer.start();
        openWorkingDatabase();
        firstStart << timer.nsecsElapsed() / 1e6;
        lastDatabase = workingDatabasePath();
    }
    // Closes the last run's database before the sqlite3 process opens the same file for the dump.
    workDatabase.close();
    receiveDatabase.close();
    printRow("openWorkingDatabase on an empty folder", firstStart);

    const QString cli = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (cli.isEmpty()) {
        std::printf("sqlite3 command-line tool not found; no comparison.\n");
        // A missing tool only drops the comparison, so the program still ends with success; a
        // failed dump below ends with 1.
        return 0;
    }
    QProcess dumper;
    dumper.start(cli, {lastDatabase, QStringLiteral(".dump")});
    // waitForFinished also returns false when the process could not be started, so that case ends
    // here too.
    if (!dumper.waitForFinished(60000) || dumper.exitCode() != 0) {
        std::printf("sqlite3 .dump failed.\n");
        return 1;
    }
    const QByteArray dump = dumper.readAllStandardOutput();
    // .dump already wraps its statements in BEGIN TRANSACTION ... COMMIT.
    QByteArray autocommit = dump;
    // Without the surrounding transaction SQLite commits after each statement, which is the cost
    // this variant measures.
    autocommit.replace("BEGIN TRANSACTION;\n", "").replace("COMMIT;\n", "");
    std::printf("statements in the dump: %d create table, %d insert\n", int(dump.count("CREATE TABLE")),
                int(dump.count("INSERT INTO")));

    // One path serves all the variants, since timeCli removes the file first.
    const QString other = root.path() + QStringLiteral("/other.db3");
    QVector<double> cliTransaction;
    QVector<double> cliAutocommit;
    QVector<double> cliStart;
    for (int run = 0; run < runs; ++run) {
        cliTransaction << timeCli(cli, other, dump);
        // An empty script leaves only the start and exit of the tool. Taking that off the others
        // gives the SQL work: 12 ms with a start of 2 ms leaves 10.
        cliStart << timeCli(cli, other, QByteArray());
    }
    // A disk sync per statement: seconds per run, so fewer runs.
    for (int run = 0; run < 3; ++run)
        cliAutocommit << timeCli(cli, other, autocommit);
    printRow("sqlite3 < dump (one transaction)", cliTransaction);
    printRow("sqlite3 < dump (every statement on its own)", cliAutocommit);
    printRow("sqlite3 start and exit only", cliStart);
    return 0;
}
