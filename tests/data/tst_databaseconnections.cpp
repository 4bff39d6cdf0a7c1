// One database object used from several threads: each thread works through a
// connection of its own to the same file, a writer waits for another's lock,
// and closing or renaming reaches a thread that is running.
#include "cppsqlite3db.h"
#include "globals.h"
#include "testenv.h"

#include <QSemaphore>
#include <QSqlDriver>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

int countIn(CppSQLite3DB &database)
{
    QSqlQuery query = database.execQuery(QStringLiteral("select count(*) from t"));
    return query.next() ? query.value(0).toInt() : -1;
}

// Each run inserts its number and notes the connection it used.
class InsertingThread : public QThread
{
public:
    explicit InsertingThread(QStringList &names) : names(names) {}

protected:
    void run() override
    {
        names << workDatabase.connection().connectionName();
        workDatabase.execDML(QStringLiteral("insert into t(x) values(?)"), {++runs});
    }

private:
    QStringList &names;
    int runs = 0;
};

} // namespace

class TestDatabaseConnections : public QObject
{
    Q_OBJECT

    QString home;
    int caseNumber = 0;
    QString file;

private slots:
    void initTestCase()
    {
        home = TestEnv::isolate();
    }

    void init()
    {
        workDatabase.close();
        file = QStringLiteral("%1/threads%2.db3").arg(home).arg(++caseNumber);
        workDatabase.setDatabaseName(file);
        QVERIFY(workDatabase.execDML(QStringLiteral("create table t(x integer)")));
    }

    void cleanup()
    {
        workDatabase.close();
    }

    // A job's statements never run on the GUI thread's connection: the
    // connection a thread uses belongs to that thread, and goes with it.
    void eachThreadUsesAConnectionOfItsOwn()
    {
        const QString mine = workDatabase.connection().connectionName();
        QString theirs;
        bool ownedByJob = false;
        {
            TestEnv::BackgroundJob job([&]() {
                QSqlDatabase connection = workDatabase.connection();
                theirs = connection.connectionName();
                ownedByJob = connection.driver()->thread() == QThread::currentThread();
                return workDatabase.execDML(QStringLiteral("insert into t(x) values(1)"));
            });
            QVERIFY(job.wait());
            QVERIFY(job.result());
        }
        QVERIFY(!theirs.isEmpty());
        QVERIFY(theirs != mine);
        QVERIFY(ownedByJob);
        // Closed as the job's thread went; the GUI thread's stays.
        QVERIFY(!QSqlDatabase::connectionNames().contains(theirs));
        QVERIFY(QSqlDatabase::connectionNames().contains(mine));
        QCOMPARE(TestEnv::sqliteSays(file, QStringLiteral("select count(*) from t")), QStringLiteral("1"));
    }

    // The job thread is started again for every job: its connection is
    // kept from one run to the next, goes to a file named between them, and
    // goes with the thread object.
    void threadStartedAgainKeepsItsConnection()
    {
        QStringList names;
        auto *thread = new InsertingThread(names);
        const auto runOnce = [thread]() {
            thread->start();
            return thread->wait(20000);
        };
        QVERIFY(runOnce());
        QVERIFY(runOnce());
        QCOMPARE(names.size(), 2);
        QCOMPARE(names.at(1), names.at(0));

        const QString other = file + QStringLiteral(".other");
        {
            CppSQLite3DB setup;
            setup.setDatabaseName(other);
            QVERIFY(setup.execDML(QStringLiteral("create table t(x integer)")));
        }
        workDatabase.close();
        workDatabase.setDatabaseName(other);
        QVERIFY(runOnce());
        QCOMPARE(TestEnv::sqliteSays(file, QStringLiteral("select group_concat(x) from t")), QStringLiteral("1,2"));
        QCOMPARE(TestEnv::sqliteSays(other, QStringLiteral("select group_concat(x) from t")), QStringLiteral("3"));

        const QString last = names.last();
        QVERIFY(QSqlDatabase::connectionNames().contains(last));
        delete thread;
        QVERIFY(!QSqlDatabase::connectionNames().contains(last));
    }

    // The GUI thread's open transaction is its own: a job neither sees its
    // rows nor has them committed or rolled back by its own statements.
    void transactionsOfTwoThreadsStayApart()
    {
        QSqlDatabase mine = workDatabase.connection();
        QVERIFY(mine.transaction());
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into t(x) values(1)")));
        int seenByJob = -2;
        QVERIFY(TestEnv::runJob([&]() {
            seenByJob = countIn(workDatabase);
            return true;
        }));
        QCOMPARE(seenByJob, 0);
        QVERIFY(mine.rollback());
        QCOMPARE(TestEnv::sqliteSays(file, QStringLiteral("select count(*) from t")), QStringLiteral("0"));
    }

    // A job that writes while the GUI thread holds the write lock waits for
    // it and then succeeds, instead of failing with "database is locked".
    void writerWaitsForAnothersLock()
    {
        QSqlDatabase mine = workDatabase.connection();
        QVERIFY(mine.transaction());
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into t(x) values(1)")));
        std::atomic<bool> written{false};
        TestEnv::BackgroundJob job([&]() {
            written = workDatabase.execDML(QStringLiteral("insert into t(x) values(2)"));
            return bool(written);
        });
        QTest::qWait(400);
        QVERIFY(!job.isFinished());
        QVERIFY(mine.commit());
        QVERIFY(job.wait(CppSQLite3DB::busyTimeoutMs * 2));
        QVERIFY(written);
        QCOMPARE(TestEnv::sqliteSays(file, QStringLiteral("select group_concat(x) from (select x from t order by rowid)")),
                 QStringLiteral("1,2"));
    }

    // Pointed at another file while a job runs, the object reaches the job's
    // thread too: its next statement goes to the new file.
    void closeAndRenameReachARunningThread()
    {
        const QString other = file + QStringLiteral(".other");
        {
            CppSQLite3DB setup;
            setup.setDatabaseName(other);
            QVERIFY(setup.execDML(QStringLiteral("create table t(x integer)")));
        }
        QSemaphore firstDone;
        QSemaphore goOn;
        TestEnv::BackgroundJob job([&]() {
            const bool first = workDatabase.execDML(QStringLiteral("insert into t(x) values(1)"));
            firstDone.release();
            goOn.acquire();
            return first && workDatabase.execDML(QStringLiteral("insert into t(x) values(2)"));
        });
        QVERIFY(firstDone.tryAcquire(1, 20000));
        workDatabase.close();
        workDatabase.setDatabaseName(other);
        goOn.release();
        QVERIFY(job.wait());
        QVERIFY(job.result());
        QCOMPARE(TestEnv::sqliteSays(file, QStringLiteral("select group_concat(x) from t")), QStringLiteral("1"));
        QCOMPARE(TestEnv::sqliteSays(other, QStringLiteral("select group_concat(x) from t")), QStringLiteral("2"));
    }

    // A statement with values is prepared once per connection and run again
    // with each call's own values; between runs it holds no lock (another
    // program writes at once and drops and remakes the table), it follows
    // the table made anew, and a close leaves no connection behind.
    void statementsRunAgainWithTheirOwnValues()
    {
        const QString insert = QStringLiteral("insert into t(x) values(?)");
        QVERIFY(workDatabase.execDML(insert, {1}));
        QVERIFY(workDatabase.execDML(insert, {2}));
        QCOMPARE(TestEnv::sqliteSays(file, QStringLiteral("insert into t(x) values(3); select group_concat(x) from t")),
                 QStringLiteral("1,2,3"));
        QCOMPARE(TestEnv::sqliteSays(file, QStringLiteral("drop table t; create table t(y text, x integer)")),
                 QString());
        QVERIFY(workDatabase.execDML(insert, {4}));
        QVERIFY(workDatabase.execDML(QStringLiteral("update t set y=? where x=?"), {QStringLiteral("four"), 4}));
        QCOMPARE(TestEnv::sqliteSays(file, QStringLiteral("select y || ':' || x from t")), QStringLiteral("four:4"));
        QVERIFY(!workDatabase.execDML(QStringLiteral("update t set z=? where x=?"), {1, 4}));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("no such column: z")), QString());
        QVERIFY(workDatabase.execDML(insert, {5}));

        const QString name = workDatabase.connection().connectionName();
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            warnings << text;
        });
        workDatabase.close();
        qInstallMessageHandler(before);
        QCOMPARE(warnings, QStringList());
        QVERIFY(!QSqlDatabase::connectionNames().contains(name));
        QCOMPARE(TestEnv::sqliteSays(file, QStringLiteral("select group_concat(x) from t")), QStringLiteral("4,5"));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseConnections)
#include "tst_databaseconnections.moc"
