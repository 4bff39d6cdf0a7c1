// Clearing the project out of the working database, choosing the current
// project folder, and the room-number check of the app export.
#include "cppsqlite3db.h"
#include "globals.h"
#include "projectclearing.h"
#include "queryhelpers.h"
#include "testenv.h"
#include "workingschema.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QtTest>

namespace {

// Kept by a clear: everything that is not device list, network or project.
const char *const keptTables[] = {
    "tbl_search", "tbl_ip_port_mac", "tbl_filter_subnet", "tbl_version", "tbl_map_type",
    "tbl_language", "tbl_remote_device", "tbl_remote_code",
};

int rowCount(const QString &table)
{
    // A table name cannot be bound as an SQL parameter, so it is joined into the text. Callers
    // pass names from the program's own tables only. The alias n gives queryInt a column name to
    // read.
    return queryInt(QStringLiteral("select count(*) as n from ") + table, QStringLiteral("n"));
}

// The tbl_network rows, each as its six columns joined by "|" (NULL shows as "null").
QStringList networkRows()
{
    QStringList rows;
    // The column order sets the order of the joined fields. A default row reads "0|||||": style 0
    // and five texts that are empty but not NULL, as a NULL would show up as "null".
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select net_style,server_ip,domain_name,ip_port_mac,password,host_ip from tbl_network"));
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < 6; ++i)
            fields << (query.value(i).isNull() ? QStringLiteral("null") : query.value(i).toString());
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

// Gives the in-memory settings values that differ from the defaults, so a reset can be seen. With
// style 0 only the five texts can show it.
void configureNetwork(int style)
{
    netStyle = style;
    serverIp = QStringLiteral("127.0.0.9");
    domainName = QStringLiteral("localhost");
    ipPortMac = QStringLiteral("01-02-03-04-05-06-07-08");
    networkPassword = QStringLiteral("secret");
    hostIp = QStringLiteral("127.0.0.1");
}

void verifyNetworkDefaultsInMemory()
{
    QCOMPARE(netStyle, 0);
    QVERIFY(serverIp.isEmpty());
    QVERIFY(domainName.isEmpty());
    QVERIFY(ipPortMac.isEmpty());
    QVERIFY(networkPassword.isEmpty());
    QVERIFY(hostIp.isEmpty());
}

// Unlike a recursive helper this creates no folders, so the parent must exist. The content does
// not matter, as the tests check only whether the file is there.
void writeFile(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

// Each test works on its own database file and app folder, both numbered by init(). The usual path
// is to plant rows, set the network globals, clear, then check memory and database separately,
// because the clear has to reset both.
class TestProjectClearing : public QObject
{
    Q_OBJECT

    QString home;
    int databaseNumber = 0;

    void plantRows()
    {
        // A failed QVERIFY in plantRowsNow() only leaves that function. Asking currentTestFailed()
        // turns it into a false result for the transaction, and so into a failure here.
        QVERIFY(workDatabase.transaction([this]() {
            plantRowsNow();
            return !QTest::currentTestFailed();
        }));
    }

    void plantRowsNow()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type) "
                                                    "values(1,1,20,424)")));
        // The planted values differ from the default row in every column, so a row that survives
        // the clear cannot be taken for the default.
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_network(net_style,server_ip,domain_name,"
                                                    "ip_port_mac,password,host_ip)values(1,'127.0.0.9',"
                                                    "'localhost','01-02-03-04-05-06-07-08','x','127.0.0.1')")));
        // Each table gets a row with just an id, so tbl_online holds two rows here, counting the
        // one inserted above.
        for (const QString &table : projectTableNames() + QStringList{QStringLiteral("tbl_online")})
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into %1(id) values(7)").arg(table)));
        for (const char *table : keptTables)
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into %1(id) values(7)").arg(QLatin1String(table))));
    }

    void verifyCleared()
    {
        QCOMPARE(rowCount(QStringLiteral("tbl_online")), 0);
        for (const QString &table : projectTableNames())
            QVERIFY2(rowCount(table) == 0, qPrintable(table));
        // The list must hold exactly one row, so this catches a planted row left behind as well as
        // a default row written twice.
        QCOMPARE(networkRows(), QStringList{QStringLiteral("0|||||")});
        // The count must be exactly 1, which is the single row planted in each of these tables.
        for (const char *table : keptTables)
            QVERIFY2(rowCount(QLatin1String(table)) == 1, table);
    }

private slots:
    void initTestCase()
    {
        home = TestEnv::isolate();
        // Planting and checking both loop over projectTableNames(), so a table dropped from that
        // list would go unnoticed by both. The fixed count makes such a change visible; adjust it
        // together with the list.
        QCOMPARE(projectTableNames().size(), 27);
    }

    // A fresh working database per test with every table of the program.
    void init()
    {
        // The connection has to be closed before it is pointed at another file. Nothing opens it
        // explicitly afterwards; the first statement on the new name does.
        workDatabase.close();
        workDatabase.setDatabaseName(QStringLiteral("%1/clearing%2.db3").arg(home).arg(++databaseNumber));
        bool created = true;
        workDatabase.transaction([&created]() {
            // execDML stands on the left of && so that it runs for each table even after one has
            // failed. With the operands swapped, the first failure would skip all later tables.
            for (const QString &table : workingTableNames())
                created = workDatabase.execDML(createTableStatement(table)) && created;
            return true;
        });
        QVERIFY(created);
        appDirPath = QStringLiteral("%1/app%2").arg(home).arg(databaseNumber);
        QVERIFY(QDir().mkpath(appDirPath + QStringLiteral("/project")));
        // A marker that no real path matches. Tests of refused names compare against it to see
        // that the path was left alone.
        currentProjectPath = QStringLiteral("/unchanged/");
    }

    // QtTest runs this after a failed test too, so a connection does not stay open into the next
    // one.
    void cleanup()
    {
        workDatabase.close();
    }

    void clearEmptiesProjectAndResetsNetwork_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("local network") << 0;
        QTest::newRow("server") << 1;
        QTest::newRow("domain") << 2;
    }

    void clearEmptiesProjectAndResetsNetwork()
    {
        QFETCH(int, style);
        plantRows();
        configureNetwork(style);
        clearProjectTables();
        verifyNetworkDefaultsInMemory();
        verifyCleared();
        // A second clear leaves the same state.
        clearProjectTables();
        verifyCleared();
    }

    // The note of whose Zigbee rows are whose goes with the rows it names;
    // a database without it clears as before.
    void clearEmptiesTheZigbeeRowNote()
    {
        const WorkingTable &note = zigbeeRowDevicesTable();
        // The table is created here because init() does not make it: it is not among
        // workingTableNames(), or this statement would fail. The other tests thus cover a database
        // without it.
        QVERIFY(workDatabase.execDML(QStringLiteral("create table %1(%2)").arg(note.name, note.columns.join(QLatin1Char(',')))));
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into %1(subnet_id,device_id,kind,device,row_id,number) "
                                                    "values(1,2,0,'00AA/1',1001,4)")
                                         .arg(note.name)));
        plantRows();
        clearProjectTables();
        verifyCleared();
        QCOMPARE(rowCount(note.name), 0);
    }

    // With no network row at all the default one is still written.
    void clearWritesNetworkRowIntoEmptyTable()
    {
        // Nothing is planted first, so tbl_network is empty and the clear has no row to update or
        // replace.
        clearProjectTables();
        QCOMPARE(networkRows(), QStringList{QStringLiteral("0|||||")});
    }

    // A failing statement does not stop the ones after it.
    void clearGoesOnPastAFailure()
    {
        plantRows();
        // Dropping the table makes one statement of the clear fail on purpose.
        QVERIFY(workDatabase.execDML(QStringLiteral("drop table tbl_project_light")));
        clearProjectTables();
        // The expected message is passed in, and an empty result means no other SQL failure was
        // recorded.
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("no such table: tbl_project_light")), QString());
        // verifyCleared() is not used here, because it counts the rows of every project table and
        // one of them is gone.
        QCOMPARE(rowCount(QStringLiteral("tbl_project_weather")), 0);
        QCOMPARE(rowCount(QStringLiteral("tbl_project_mood")), 0);
    }

    // From a job: the bus object reads the texts on this thread, which takes
    // over the reset; the job sees it done before it writes the network row.
    void clearFromWorkerThread()
    {
        plantRows();
        configureNetwork(1);
        workDatabase.close(); // the job opens its own connection
        // No valid style is -1, so the comparison with 0 below also shows that the job got as far
        // as reading netStyle.
        int styleSeenByJob = -1;
        QVERIFY(TestEnv::runJob([&styleSeenByJob]() {
            clearProjectTables();
            styleSeenByJob = netStyle;
            // Read inside the job, right after the clear. Checking only after the job has ended
            // would not show that the reset was finished before clearProjectTables() returned.
            const bool emptied = serverIp.isEmpty() && hostIp.isEmpty();
            // A Qt SQL connection may be used only by the thread that made it, so the job closes
            // its own before it ends.
            workDatabase.close();
            return emptied;
        }));
        QCOMPARE(styleSeenByJob, 0);
        verifyNetworkDefaultsInMemory();
        verifyCleared();
    }

    // A cancelled job never waits on a GUI thread that may be joining it; the
    // reset lands once that thread runs its events again.
    void cancelledClearDoesNotWaitForTheGuiThread()
    {
        plantRows();
        configureNetwork(2);
        workDatabase.close();
        QThread *job = QThread::create([]() {
            // The thread interrupts itself before the clear starts, so the cancelled state does
            // not depend on timing between two threads.
            QThread::currentThread()->requestInterruption();
            clearProjectTables();
            workDatabase.close();
        });
        job->start();
        // If the job waited for this thread, neither could go on. The limit of 60 seconds turns
        // such a deadlock into a failed test instead of a hang.
        QVERIFY(job->wait(60000)); // the GUI thread runs no events meanwhile
        delete job;
        // Delivers the reset that the job left in the event queue. The checks on the globals have
        // to come after this.
        QCoreApplication::processEvents();
        verifyNetworkDefaultsInMemory();
        // The database part of the clear is complete although the job was cancelled; only the
        // reset in memory was put off.
        verifyCleared();
    }

    void folderIsCreated()
    {
        QVERIFY(setCurrentProjectFolder(QStringLiteral("Alpha"), false));
        QVERIFY(QFileInfo(appDirPath + QStringLiteral("/project/Alpha")).isDir());
        // The stored path gets a trailing slash that the given name does not have.
        QCOMPARE(currentProjectPath, appDirPath + QStringLiteral("/project/Alpha/"));
    }

    void existingFolderKeepsItsFiles()
    {
        const QString folder = appDirPath + QStringLiteral("/project/Alpha");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
        writeFile(folder + QStringLiteral("/project.xml"));
        QVERIFY(setCurrentProjectFolder(QStringLiteral("Alpha"), false));
        QVERIFY(QFile::exists(folder + QStringLiteral("/project.xml")));
        QVERIFY(QFileInfo(folder + QStringLiteral("/sub")).isDir());
        QCOMPARE(currentProjectPath, folder + QLatin1Char('/'));
    }

    void recreateEmptiesTheFolder()
    {
        const QString folder = appDirPath + QStringLiteral("/project/Alpha");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
        writeFile(folder + QStringLiteral("/project.xml"));
        writeFile(folder + QStringLiteral("/sub/app.db3"));
        // A file beside the project folder, to show that recreating empties that folder and not
        // its parent.
        writeFile(appDirPath + QStringLiteral("/project/other.xml"));
        QVERIFY(setCurrentProjectFolder(QStringLiteral("Alpha"), true));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        QVERIFY(QFile::exists(appDirPath + QStringLiteral("/project/other.xml")));
        QCOMPARE(currentProjectPath, folder + QLatin1Char('/'));
    }

    // A project folder that is a link: recreating it drops the link, never
    // the files where it points.
    void recreateKeepsWhatALinkPointsTo()
    {
        const QString outside = appDirPath + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(outside));
        writeFile(outside + QStringLiteral("/keep.txt"));
        const QString folder = appDirPath + QStringLiteral("/project/Linked");
        // QFile::link takes the target first and the link name second, so the project folder here
        // is a link to outside.
        QVERIFY(QFile::link(outside, folder));
        QVERIFY(setCurrentProjectFolder(QStringLiteral("Linked"), true));
        QVERIFY(QFile::exists(outside + QStringLiteral("/keep.txt")));
        const QFileInfo info(folder);
        // isDir() follows links and would be true for the old link as well; isSymLink() is what
        // shows that a real folder took its place.
        QVERIFY(info.isDir() && !info.isSymLink());
    }

    // Creating is one level deep; a failure is not reported and the path is
    // still the one asked for.
    void missingProjectFolderIsNotCreated()
    {
        QVERIFY(QDir(appDirPath + QStringLiteral("/project")).removeRecursively());
        QVERIFY(setCurrentProjectFolder(QStringLiteral("Alpha"), false));
        QVERIFY(!QFileInfo::exists(appDirPath + QStringLiteral("/project/Alpha")));
        QCOMPARE(currentProjectPath, appDirPath + QStringLiteral("/project/Alpha/"));
    }

    void emptyNameTouchesNothing()
    {
        writeFile(appDirPath + QStringLiteral("/project/keep.xml"));
        // With an empty name the path would be the project storage itself, and the true asks for
        // it to be emptied. The call has to stop before that.
        QVERIFY(!setCurrentProjectFolder(QString(), true));
        QVERIFY(QFile::exists(appDirPath + QStringLiteral("/project/keep.xml")));
        QCOMPARE(currentProjectPath, QStringLiteral("/unchanged/"));
    }

    // Names from outside text never reach above or beside their folder.
    void nameOutsideItsFolderIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("parent path") << "../app";
        QTest::newRow("subfolder") << "a/b";
        QTest::newRow("absolute") << "/tmp";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("trailing separator") << "Alpha/";
        // The text is put together from parts because a plain C string would end at the nul and
        // arrive as "Al".
        QTest::newRow("nul") << QStringLiteral("Al") + QChar(0) + QStringLiteral("pha");
    }

    void nameOutsideItsFolderIsRefused()
    {
        QFETCH(QString, name);
        writeFile(appDirPath + QStringLiteral("/keep.txt"));
        writeFile(appDirPath + QStringLiteral("/project/keep.xml"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused project name:")));
        // Recreate is on, so a name that got through would delete files. The two keep files lie at
        // the levels that ".." and "." lead to.
        QVERIFY(!setCurrentProjectFolder(name, true));
        QVERIFY(QFile::exists(appDirPath + QStringLiteral("/keep.txt")));
        QVERIFY(QFile::exists(appDirPath + QStringLiteral("/project/keep.xml")));
        // The listing also shows that no new folder was made, such as "Alpha" for the row with the
        // trailing separator.
        QCOMPARE(QDir(appDirPath + QStringLiteral("/project")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("keep.xml")});
        QCOMPARE(currentProjectPath, QStringLiteral("/unchanged/"));
    }

    void stringListContainsInt_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("contained");
        const QStringList rooms{QStringLiteral("3"), QStringLiteral("12")};
        QTest::newRow("12 in 3,12") << rooms << 12 << true;
        QTest::newRow("3 in 3,12") << rooms << 3 << true;
        QTest::newRow("1 not in 3,12") << rooms << 1 << false;
        // QString::toInt gives 0 for text that is no number, so a list with "hall" counts as
        // containing 0.
        QTest::newRow("text reads as 0") << QStringList{QStringLiteral("hall")} << 0 << true;
        QTest::newRow("text is not 1") << QStringList{QStringLiteral("hall")} << 1 << false;
        QTest::newRow("empty list") << QStringList() << 0 << false;
        // In base 10 "0x10" is not a number and reads as 0, so 16 is not found.
        QTest::newRow("decimal, not hex") << QStringList{QStringLiteral("0x10")} << 16 << false;
        // Entries are compared as numbers, not as text: "007" becomes 7.
        QTest::newRow("leading zeros") << QStringList{QStringLiteral("007")} << 7 << true;
        QTest::newRow("negative") << QStringList{QStringLiteral("-4")} << -4 << true;
    }

    void stringListContainsInt()
    {
        QFETCH(QStringList, list);
        QFETCH(int, number);
        QFETCH(bool, contained);
        // The leading :: is needed because this slot has the same name as the function under test
        // and would hide it inside the class.
        QCOMPARE(::stringListContainsInt(list, number), contained);
    }
};

// A QCoreApplication is enough here: it supplies the main thread's event handling that the worker
// thread tests rely on, without a display.
QTEST_GUILESS_MAIN(TestProjectClearing)
#include "tst_projectclearing.moc"
