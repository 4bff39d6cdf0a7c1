// The working database: first start, migration of older files, repairs of
// older layouts, default rows and the gateway password at rest.
#include "cppsqlite3db.h"
#include "globals.h"
#include "passwordprotection.h"
#include "projectids.h"
#include "queryhelpers.h"
#include "settings.h"
#include "testenv.h"
#include "workingdatabase.h"
#include "workingschema.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Local date as yyyy-MM-dd text, the form the version row's date column holds, so a row written by
// the current start can be compared as plain text.
QString today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// The table name is joined into the statement because SQL cannot bind a name as a parameter, so
// pass only fixed names from this test or the schema lists.
int rowCount(const QString &table)
{
    return queryInt(QStringLiteral("select count(*) as n from ") + table, QStringLiteral("n"));
}

// The value starts as a marker that no checked column holds. If the query leaves it untouched, the
// comparison that follows fails visibly instead of mistaking a missing row for an empty text.
QString text(const QString &sql, const QString &column, const QVariantList &values = {})
{
    QString value = QStringLiteral("<no row>");
    queryString(sql, column, value, values);
    return value;
}

// A column definition rebuilt from what SQLite reports for it.
QString reportedDefinition(const QSqlQuery &info)
{
    QString name = info.value(QStringLiteral("name")).toString();
    if (name == QLatin1String("index"))
        name = QStringLiteral("[index]");
    QString definition = name + QLatin1Char(' ') + info.value(QStringLiteral("type")).toString().toLower();
    if (info.value(QStringLiteral("pk")).toInt() == 1)
        definition += QStringLiteral(" primary key");
    // dflt_value is NULL when a column has no default. With one, the result is for example
    // "water_pump_channel integer default 0".
    if (!info.value(QStringLiteral("dflt_value")).isNull())
        definition += QStringLiteral(" default ") + info.value(QStringLiteral("dflt_value")).toString();
    return definition;
}

// Marker rows in the first and the last reference table a refill replaces.
void plantMarkers()
{
    // A failing QVERIFY returns from this helper only: the test is marked as failed, but the
    // calling test function runs on.
    QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_map_type(type,model,desc,picture) values(?,?,?,?)"),
                                 {65000, QStringLiteral("MARKER"), QString(), QString()}));
    QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_language(iso_name,iso_639_1_name) values(?,?)"),
                                 {QStringLiteral("MARKER"), QStringLiteral("zz")}));
}

// Returns whether the marker in tbl_map_type is still there. *both says that the two tables agree,
// not that both markers exist: it is also true when both are gone, so callers check the two
// answers separately.
bool markersPresent(bool *both)
{
    const bool map = queryExists(QStringLiteral("select id from tbl_map_type where model='MARKER'"));
    const bool language = queryExists(QStringLiteral("select id from tbl_language where iso_name='MARKER'"));
    *both = map == language;
    return map;
}

} // namespace

// The tests drive the program's own globals: the two connections, appDirPath and the network
// settings. Almost every test first calls useFreshFolder() and then openWorkingDatabase(); a
// second openWorkingDatabase() in the same folder stands for a restart of the program. Functions
// ending in _data supply the rows for the test of the same name, which runs once per row. Globals
// keep their values between tests, so a test that depends on one sets it first.
class TestWorkingDatabase : public QObject
{
    Q_OBJECT

private:
    // Holds the folders of all cases and is deleted, with its contents, when the test object is
    // destroyed.
    QTemporaryDir root;
    // Counted up before use, so the folders are case1, case2 and so on. A data-driven test takes a
    // new one for each of its rows.
    int caseNumber = 0;

    // A fresh application folder for one test case; nothing is open.
    QString useFreshFolder()
    {
        // Both connections are closed before appDirPath changes, otherwise they would stay on the
        // file of the case before.
        workDatabase.close();
        receiveDatabase.close();
        appDirPath = root.path() + QStringLiteral("/case%1").arg(++caseNumber);
        QDir().mkpath(appDirPath + QStringLiteral("/database"));
        // Asked for only after appDirPath has its new value. The database folder exists by now but
        // the file does not, so a test can put its own file there before the first start.
        return workingDatabasePath();
    }

    // Runs statements on the file through a connection of its own, as an
    // older program would have left it.
    static void prepareFile(const QString &path, const QStringList &statements)
    {
        // A connection local to this function, so that the tables are made without the program's
        // start code creating, repairing or filling anything.
        CppSQLite3DB older;
        older.setDatabaseName(path);
        // The statements run in list order, so a create must come before its inserts. A failing
        // statement is printed as the message and ends only this helper, not the calling test.
        for (const QString &statement : statements)
            QVERIFY2(older.execDML(statement), qPrintable(statement));
    }

private slots:
    void initTestCase()
    {
        TestEnv::isolate();
        // Without a valid temporary folder, root.path() would be empty and the cases would be
        // created directly under the file system root.
        QVERIFY(root.isValid());
    }

    // Runs after the last test and before root is destroyed. Some platforms refuse to delete a
    // file that is still open, which would leave the temporary folder behind.
    void cleanupTestCase()
    {
        workDatabase.close();
        receiveDatabase.close();
    }

    // Guards the schema lists themselves, without a database. A table added to or removed from the
    // schema means changing the counts here and the 52 in damagedFileIsMovedAside().
    void schemaDataHoldsEveryTableOnce()
    {
        const QStringList names = workingTableNames();
        QCOMPARE(names.size(), 52);
        // A set drops duplicates, so a name listed twice would make it smaller than the list.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 52);
        QCOMPARE(referenceTableNames().size(), 17);
        QCOMPARE(projectTableNames().size(), 27);
        // An unknown name has to give an empty text rather than a create statement without
        // columns.
        QVERIFY(createTableStatement(QStringLiteral("tbl_unknown")).isEmpty());
        // The device search copies rows with "select *": the layouts must match.
        QCOMPARE(workingTableColumns(QStringLiteral("tbl_search")), workingTableColumns(QStringLiteral("tbl_online")));
    }

    void firstStartCreatesEveryTableWithItsColumns()
    {
        const QString path = useFreshFolder();
        // Checked first, so that the existence test after the start proves that the start made the
        // file.
        QVERIFY(!QFile::exists(path));
        openWorkingDatabase();
        QVERIFY(QFile::exists(path));
        QCOMPARE(receiveDatabase.databaseName(), path);
        // The same file name alone does not show a working connection, so a query is run through
        // the second one as well.
        QVERIFY(queryExistsIn(QStringLiteral("select version from tbl_version"), receiveDatabase));

        QStringList present = workDatabase.tables();
        // sqlite_sequence is a table SQLite makes for itself when a column uses autoincrement. It
        // belongs to no schema list; if it is absent, this line does nothing.
        present.removeAll(QStringLiteral("sqlite_sequence"));
        QStringList expected = workingTableNames();
        // Both lists are sorted because only the set of tables matters here, not the order in
        // which they were created or reported.
        present.sort();
        expected.sort();
        QCOMPARE(present, expected);

        for (const QString &table : workingTableNames()) {
            QStringList reported;
            QSqlQuery info = workDatabase.execQuery(QStringLiteral("PRAGMA table_info(") + table + QLatin1Char(')'));
            while (info.next())
                reported << reportedDefinition(info);
            QCOMPARE(reported, workingTableColumns(table));
            // SQLite keeps the create text as it was run (only the two keywords in capitals).
            QString kept = text(QStringLiteral("select sql from sqlite_master where type='table' and name=?"),
                                QStringLiteral("sql"), {table});
            QVERIFY(kept.startsWith(QLatin1String("CREATE TABLE ")));
            // "CREATE TABLE" is 12 characters long. The space after it stays, so only the capitals
            // are undone and the rest must match the schema's text exactly.
            kept.replace(0, 12, QStringLiteral("create table"));
            QCOMPARE(kept, createTableStatement(table));
        }
    }

    // The expected texts are written out in full instead of being built from
    // workingTableColumns(), so an unintended change to the schema data cannot change both sides
    // of the comparison at once.
    void createStatementsMatchTheDocumentedText_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("statement");
        QTest::newRow("filter subnet") << "tbl_filter_subnet"
                                       << "create table tbl_filter_subnet(id integer primary key,subnet_id integer)";
        QTest::newRow("map type")
            << "tbl_map_type"
            << "create table tbl_map_type(id integer primary key,type integer,model nvarchar,desc nvarchar,"
               "picture nvarchar)";
        // One of the tables with a column named after a keyword: the brackets around index must be
        // part of the statement, or SQLite would reject it.
        QTest::newRow("fnt type")
            << "tbl_fnt_type"
            << "create table tbl_fnt_type(id integer primary key,[index] integer,flag integer,value integer,"
               "item nvarchar,policy integer)";
        QTest::newRow("comp3 item")
            << "tbl_comp3_item"
            << "create table tbl_comp3_item(id integer primary key,policy integer,[index] integer,value integer,"
               "item nvarchar)";
        QTest::newRow("search")
            << "tbl_search"
            << "create table tbl_search(id integer primary key,status integer,subnet_id integer,dev_id integer,"
               "type integer,info nvarchar,model nvarchar,remark nvarchar,desc nvarchar)";
        QTest::newRow("network")
            << "tbl_network"
            << "create table tbl_network(id integer primary key,net_style integer,server_ip nvarchar,"
               "domain_name nvarchar,ip_port_mac nvarchar,password nvarchar,host_ip nvarchar)";
        QTest::newRow("ip port mac")
            << "tbl_ip_port_mac"
            << "create table tbl_ip_port_mac(id integer primary key,ip_port_mac nvarchar,password nvarchar,"
               "update_time nvarchar)";
        QTest::newRow("temperature range")
            << "tbl_temperature_range"
            << "create table tbl_temperature_range(id integer primary key,temperature_type integer,[index] integer,"
               "item nvarchar,min integer,max integer)";
        // Here subnet_id and device_id are nvarchar, while tbl_project_bms below declares columns
        // of the same names as integer. The types are part of the file layout and have to stay as
        // they are.
        QTest::newRow("power meter")
            << "tbl_project_power_meter"
            << "create table tbl_project_power_meter(id integer primary key,type integer,subnet_id nvarchar,"
               "device_id nvarchar,channel nvarchar,degree nvarchar,ladder nvarchar,price_unit nvarchar,"
               "power_meter_remark nvarchar,room_id integer)";
        QTest::newRow("bms")
            << "tbl_project_bms"
            << "create table tbl_project_bms(id integer primary key,bms_id integer,bms_type integer,"
               "bms_remark nvarchar,icon_name nvarchar,subnet_id integer,device_id integer,channel integer,"
               "unit nvarchar,measure_low float,measure_high float,min_value float,max_value float,open nvarchar,"
               "close nvarchar,room_id integer)";
        // The three water_pump columns are the ones here with a default, so an insert that leaves
        // them out stores 0 instead of NULL.
        QTest::newRow("water manager")
            << "tbl_project_water_manager"
            << "create table tbl_project_water_manager(id integer primary key,water_manager_id integer,"
               "water_manager_remark nvarchar,water_meter_subnet_id integer,water_meter_device_id integer,"
               "water_meter_channel integer,water_temp_subnet_id integer,water_temp_device_id integer,"
               "water_temp_channel integer,water_tank_subnet_id integer,water_tank_device_id integer,"
               "water_tank_channel integer,water_tank_type integer,water_tank_unit nvarchar,"
               "water_tank_max_capacity float,water_tank_min_capacity float,water_tank_max_value float,"
               "water_tank_min_value float,water_pump_subnet_id integer default 0,water_pump_device_id integer "
               "default 0,water_pump_channel integer default 0,room_id integer)";
        QTest::newRow("scene")
            << "tbl_project_scene"
            << "create table tbl_project_scene(id integer primary key,scene_id integer,subnet_id integer,"
               "device_id integer,area_no integer,scene_no integer,scene_remark nvarchar,scene_type integer)";
    }

    // Compares character by character: a change in spacing, letter case or column order fails just
    // as a missing column does.
    void createStatementsMatchTheDocumentedText()
    {
        QFETCH(QString, table);
        QFETCH(QString, statement);
        QCOMPARE(createTableStatement(table), statement);
    }

    void firstStartWritesTheDefaultRows()
    {
        useFreshFolder();
        // The settings are given wrong values on purpose. If the start only inserted the default
        // row and left the globals alone, these values would remain and the checks below would
        // fail.
        netStyle = 2;
        serverIp = hostIp = domainName = ipPortMac = networkPassword = QStringLiteral("stale");
        openWorkingDatabase();

        QCOMPARE(netStyle, 0);
        for (const QString *value : {&serverIp, &domainName, &ipPortMac, &networkPassword, &hostIp})
            QVERIFY(value->isEmpty());
        QCOMPARE(rowCount(QStringLiteral("tbl_network")), 1);
        // In SQL, NULL='' is not true, so this query finds the row only if each text column holds
        // an empty text. A column left out of the insert would be NULL and would fail here.
        QVERIFY(queryExists(QStringLiteral("select id from tbl_network where net_style=0 and server_ip='' and "
                                           "domain_name='' and ip_port_mac='' and password='' and host_ip=''")));

        QStringList subnets;
        queryIntTextList(QStringLiteral("select subnet_id from tbl_filter_subnet"), QStringLiteral("subnet_id"),
                         subnets);
        // The filter starts with exactly one row, subnet 1.
        QCOMPARE(subnets, QStringList{QStringLiteral("1")});

        QCOMPARE(rowCount(QStringLiteral("tbl_version")), 1);
        QCOMPARE(text(QStringLiteral("select name from tbl_version"), QStringLiteral("name")),
                 QStringLiteral("KezQuarnet"));
        // This text is the program's current version. It appears again in the tests of the refresh
        // and of the older layouts, so raising the version means changing all of them and the
        // limit rows of storedVersionDecidesTheRefresh_data().
        QCOMPARE(text(QStringLiteral("select version from tbl_version"), QStringLiteral("version")),
                 QStringLiteral("11.05"));
        QCOMPARE(text(QStringLiteral("select date from tbl_version"), QStringLiteral("date")), today());

        QCOMPARE(rowCount(QStringLiteral("tbl_project_network")), 1);
        // Each column is compared with a value, so a NULL in any of them hides the row and fails
        // the test.
        QVERIFY(queryExists(QStringLiteral(
            "select id from tbl_project_network where subnet_id=0 and device_id=0 and ip_port_mac='' and "
            "password='' and server_ip='' and domain_name='' and celluar_data_switch=0 and priority=1 and "
            "house_name='' and priority_server=0 and version='' and original_type=0 and project_subnet_id='186' "
            "and project_device_id='186' and server_type=0 and static_server_ip='' and static_domain=''")));

        QStringList rooms;
        // The || operator gives NULL as soon as one part is NULL, so joining the columns into one
        // text checks all four and shows a missing value as a mismatch.
        queryStringList(QStringLiteral("select room_id||'/'||display_type||'/'||icon_name||'/'||room_name as r "
                                       "from tbl_project_room order by id"),
                        QStringLiteral("r"), rooms);
        // Ordered by the row's id, not by room_id: the homepage entry has room_id 0 but is written
        // last, and it shares the icon room_1 with the living room.
        QCOMPARE(rooms, (QStringList{"1/0/room_1/Living Room", "2/0/room_2/Kitchen", "3/0/room_3/Master Room",
                                     "4/0/room_4/Kids Room", "5/0/room_5/Bath Room", "0/0/room_1/homepage"}));

        QCOMPARE(rowCount(QStringLiteral("tbl_project_scene")), 24);
        QStringList scenes;
        queryStringList(QStringLiteral("select scene_id||'/'||subnet_id||'/'||device_id||'/'||area_no||'/'||"
                                       "scene_no||'/'||scene_remark||'/'||scene_type as s from tbl_project_scene "
                                       "order by id"),
                        QStringLiteral("s"), scenes);
        // Scene names carry two digits, Scene-01 up to Scene-24, and scene_no equals scene_id. The
        // first, tenth and last rows cover the padded numbers, the change to two digits and the
        // end of the range.
        QCOMPARE(scenes.first(), QStringLiteral("1/210/210/1/1/Scene-01/0"));
        QCOMPARE(scenes.at(9), QStringLiteral("10/210/210/1/10/Scene-10/0"));
        QCOMPARE(scenes.last(), QStringLiteral("24/210/210/1/24/Scene-24/0"));
        // Ids 1 to 24 are taken, so the first free one is 25.
        QCOMPARE(nextFreeSceneId(), 25);

        // These tables get no default rows; a first start leaves them empty.
        QCOMPARE(rowCount(QStringLiteral("tbl_remote_device")), 0);
        QCOMPARE(rowCount(QStringLiteral("tbl_remote_code")), 0);
        QCOMPARE(rowCount(QStringLiteral("tbl_online")), 0);
        QCOMPARE(rowCount(QStringLiteral("tbl_ip_port_mac")), 0);
        QCOMPARE(rowCount(QStringLiteral("tbl_project_curtain")), 0);
        for (const QString &table : referenceTableNames())
            QVERIFY2(rowCount(table) > 0, qPrintable(table + QStringLiteral(" holds no built-in rows")));
    }

    // A file of the current version must pass through a second start unchanged: no refill, no
    // dropped curtains and no second set of default rows.
    void secondStartKeepsWhatIsThere()
    {
        useFreshFolder();
        openWorkingDatabase();
        // The markers are not part of the built-in rows, so a refill would remove them, even
        // though a mere row count might look right afterwards.
        plantMarkers();
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_curtain(curtain_id) values(1)")));
        openWorkingDatabase();
        bool both = false;
        QVERIFY(markersPresent(&both));
        QVERIFY(both);
        QCOMPARE(rowCount(QStringLiteral("tbl_project_curtain")), 1);
        // 6 rooms and 24 scenes are the first start's numbers; 12 or 48 would mean that the
        // defaults were added again.
        QCOMPARE(rowCount(QStringLiteral("tbl_project_room")), 6);
        QCOMPARE(rowCount(QStringLiteral("tbl_project_scene")), 24);
        QCOMPARE(rowCount(QStringLiteral("tbl_network")), 1);
        QCOMPARE(rowCount(QStringLiteral("tbl_project_network")), 1);
    }

    // The rows sit on both sides of two limits. Curtains are dropped at 10.58 but kept at 10.59;
    // the reference tables are refilled at 11.04 but left alone at 11.05.
    void storedVersionDecidesTheRefresh_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("curtainsDropped");
        QTest::addColumn<bool>("refilled");
        QTest::newRow("10.50") << "10.50" << true << true;
        QTest::newRow("10.58") << "10.58" << true << true;
        QTest::newRow("10.59") << "10.59" << false << true;
        QTest::newRow("11.00") << "11.00" << false << true;
        QTest::newRow("11.04") << "11.04" << false << true;
        QTest::newRow("11.05") << "11.05" << false << false;
        // As text this differs from "11.05", yet it counts as the same version, so the stored
        // value must not be tested for equality as text.
        QTest::newRow("11.050") << "11.050" << false << false;
        // A file written by a newer version is left alone, and its version is not lowered to ours.
        QTest::newRow("12.00") << "12.00" << false << false;
        // A version that is no number, or is empty, is treated like a very old one: both steps
        // run.
        QTest::newRow("not a number") << "abc" << true << true;
        QTest::newRow("empty text") << "" << true << true;
    }

    void storedVersionDecidesTheRefresh()
    {
        QFETCH(QString, stored);
        QFETCH(bool, curtainsDropped);
        QFETCH(bool, refilled);

        useFreshFolder();
        openWorkingDatabase();
        // The old date serves as a marker too: it must change together with the version when a
        // refill runs and stay untouched otherwise.
        QVERIFY(workDatabase.execDML(QStringLiteral("update tbl_version set version=?,date=?"),
                                     {stored, QStringLiteral("2000-01-01")}));
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_curtain(curtain_id,curtain_remark) "
                                                    "values(?,?)"),
                                     {1, QStringLiteral("old")}));
        plantMarkers();

        openWorkingDatabase();

        // For 10.59 the curtain row stays although the tables are refilled, so the two steps have
        // to be decided separately.
        QCOMPARE(rowCount(QStringLiteral("tbl_project_curtain")), curtainsDropped ? 0 : 1);
        bool both = false;
        // A refill replaces the rows, so the markers are present exactly when no refill took
        // place.
        QCOMPARE(markersPresent(&both), !refilled);
        QVERIFY2(both, "every reference table is refilled, or none");
        QCOMPARE(text(QStringLiteral("select version from tbl_version"), QStringLiteral("version")),
                 refilled ? QStringLiteral("11.05") : stored);
        QCOMPARE(text(QStringLiteral("select date from tbl_version"), QStringLiteral("date")),
                 refilled ? today() : QStringLiteral("2000-01-01"));
        // The version row is replaced or updated, never added to: a second row would leave it open
        // which version the next start reads.
        QCOMPARE(rowCount(QStringLiteral("tbl_version")), 1);
    }

    // No version row is a different case from a row with an empty version: the empty text triggers
    // both steps, while the missing row triggers none and is not written anew.
    void emptyVersionTableRefreshesNothing()
    {
        useFreshFolder();
        openWorkingDatabase();
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_version")));
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_curtain(curtain_id) values(1)")));
        plantMarkers();
        openWorkingDatabase();
        QCOMPARE(rowCount(QStringLiteral("tbl_version")), 0);
        QCOMPARE(rowCount(QStringLiteral("tbl_project_curtain")), 1);
        bool both = false;
        QVERIFY(markersPresent(&both));
        QVERIFY(both);
    }

    void olderLayoutsAreRebuilt()
    {
        const QString path = useFreshFolder();
        // Each of the first three tables lacks one column of today's layout: alias, update_time
        // and name. The version 9.00 alone would be old enough to have the curtains dropped, which
        // makes the order of repair and version check visible below.
        prepareFile(path, {
            QStringLiteral("create table tbl_server_ip(id integer primary key,ip nvarchar)"),
            QStringLiteral("insert into tbl_server_ip(ip) values('127.9.9.9')"),
            QStringLiteral("create table tbl_ip_port_mac(id integer primary key,ip_port_mac nvarchar,"
                           "password nvarchar)"),
            QStringLiteral("insert into tbl_ip_port_mac(ip_port_mac,password) values('AA-BB','1234')"),
            QStringLiteral("create table tbl_version(id integer primary key,version nvarchar,date nvarchar)"),
            QStringLiteral("insert into tbl_version(version,date) values('9.00','2000-01-01')"),
            QStringLiteral("create table tbl_project_curtain(id integer primary key,curtain_id integer)"),
            QStringLiteral("insert into tbl_project_curtain(curtain_id) values(7)"),
        });

        openWorkingDatabase();

        QVERIFY(workDatabase.columnExists(QStringLiteral("tbl_server_ip"), QStringLiteral("alias")));
        // The rebuild does not carry rows over: the old address is gone and the built-in ones take
        // its place.
        QVERIFY(!queryExists(QStringLiteral("select id from tbl_server_ip where ip='127.9.9.9'")));
        QVERIFY2(rowCount(QStringLiteral("tbl_server_ip")) > 0, "tbl_server_ip is refilled");

        QVERIFY(workDatabase.columnExists(QStringLiteral("tbl_ip_port_mac"), QStringLiteral("update_time")));
        // This table has no built-in rows, so after the rebuild it is empty; the old gateway entry
        // is not kept.
        QCOMPARE(rowCount(QStringLiteral("tbl_ip_port_mac")), 0);

        // A rebuilt version table starts at our version, so no refresh runs.
        QVERIFY(workDatabase.columnExists(QStringLiteral("tbl_version"), QStringLiteral("name")));
        QCOMPARE(rowCount(QStringLiteral("tbl_version")), 1);
        QCOMPARE(text(QStringLiteral("select name||'/'||version||'/'||date as v from tbl_version"),
                      QStringLiteral("v")),
                 QStringLiteral("KezQuarnet/11.05/") + today());
        // The curtain row survives only because the version table is rebuilt before the stored
        // version is judged. With the old 9.00 still in place this count would be 0.
        QCOMPARE(rowCount(QStringLiteral("tbl_project_curtain")), 1);

        // Any other table keeps its older layout.
        QVERIFY(!workDatabase.columnExists(QStringLiteral("tbl_project_curtain"), QStringLiteral("room_id")));
    }

    void gatewayListKeepsTheTenNewest_data()
    {
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QStringList>("kept");
        QStringList twelve;
        // The day is padded to two digits because the column holds text: "02" sorts before "10",
        // whereas a bare "2" would sort after it.
        for (int i = 1; i <= 12; ++i)
            twelve << QStringLiteral("202401%1120000").arg(i, 2, 10, QLatin1Char('0'));
        // The list runs from oldest to newest, so mid(2) leaves out the two oldest and keeps ten.
        QTest::newRow("12 different") << twelve << QStringList(twelve.mid(2));
        QStringList same;
        for (int i = 0; i < 12; ++i)
            same << QStringLiteral("20240101120000");
        // All rows are as new as the tenth newest, so all twelve stay. The limit is drawn by time,
        // not by counting rows.
        QTest::newRow("12 sharing one time") << same << same;
        // Exactly ten rows are within the limit, and nothing is removed.
        QTest::newRow("10") << QStringList(twelve.mid(0, 10)) << QStringList(twelve.mid(0, 10));
        // The tenth and eleventh newest rows share a time: both stay.
        QStringList tied = QStringList(twelve.mid(0, 11));
        // Eleven times t1 to t11 become t1, t2, t2, t3 and so on to t11, twelve rows. From the
        // newest down, t11 to t3 make nine, the two t2 rows are tenth and eleventh, and t1 falls
        // out. Eleven rows stay, which is tied.mid(1).
        tied.insert(1, twelve.at(1));
        QTest::newRow("tie at the limit") << tied << QStringList(tied.mid(1));
    }

    void gatewayListKeepsTheTenNewest()
    {
        QFETCH(QStringList, times);
        QFETCH(QStringList, kept);
        useFreshFolder();
        openWorkingDatabase();
        for (const QString &time : times)
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_ip_port_mac(ip_port_mac,password,"
                                                        "update_time) values(?,?,?)"),
                                         {QStringLiteral("00-11-22-33-44-55-66-77"), QString(), time}));
        // The trimming happens at the start of the program, so the rows are inserted through the
        // open connection first and judged by this second start.
        openWorkingDatabase();
        QStringList remaining;
        // Read in order of insertion, which matches the expected lists, so the check covers which
        // rows stayed and not only how many.
        queryStringList(QStringLiteral("select update_time from tbl_ip_port_mac order by id"),
                        QStringLiteral("update_time"), remaining);
        QCOMPARE(remaining, kept);
    }

    void subnetFilterIsNeverEmpty_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("afterStart");
        // With no rows left, the start puts subnet 1 back.
        QTest::newRow("emptied") << QStringList() << QStringList{"1"};
        // A filter that has rows is left as it is; subnet 1 is not added to 5 and 7.
        QTest::newRow("other subnets") << QStringList{"5", "7"} << QStringList{"5", "7"};
    }

    void subnetFilterIsNeverEmpty()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, afterStart);
        useFreshFolder();
        openWorkingDatabase();
        // Removes the row of the first start, so that the stored list is the whole content of the
        // table. For the "emptied" case the loop below then adds nothing.
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_filter_subnet")));
        for (const QString &subnet : stored)
            QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_filter_subnet(subnet_id) values(?)"),
                                         {subnet.toInt()}));
        openWorkingDatabase();
        QStringList subnets;
        queryIntTextList(QStringLiteral("select subnet_id from tbl_filter_subnet order by id"),
                         QStringLiteral("subnet_id"), subnets);
        QCOMPARE(subnets, afterStart);
    }

    // Separates two kinds of defaults. The two network tables must hold a row after every start,
    // while rooms and scenes get theirs only when the table is created, so emptied lists stay
    // empty.
    void emptiedTablesGetDefaultsOnlyWhereMeant()
    {
        useFreshFolder();
        openWorkingDatabase();
        for (const char *table : {"tbl_network", "tbl_project_room", "tbl_project_scene", "tbl_project_network"})
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from ") + QLatin1String(table)));
        // Values that differ from the defaults, to show that the start loads the new row into the
        // globals as well as writing it.
        netStyle = 1;
        networkPassword = QStringLiteral("stale");
        openWorkingDatabase();
        QCOMPARE(rowCount(QStringLiteral("tbl_network")), 1);
        QCOMPARE(netStyle, 0);
        QVERIFY(networkPassword.isEmpty());
        QCOMPARE(rowCount(QStringLiteral("tbl_project_network")), 1);
        QCOMPARE(rowCount(QStringLiteral("tbl_project_room")), 0);
        QCOMPARE(rowCount(QStringLiteral("tbl_project_scene")), 0);
        // With no scenes at all, numbering begins at 1.
        QCOMPARE(nextFreeSceneId(), 1);
    }


    // SQLite's table names ignore letter case, the existence test does not:
    // the create then fails, and a failed create gets no default rows.
    void tableInAnotherLetterCaseGetsNoDefaultsAgain()
    {
        const QString path = useFreshFolder();
        // Two kinds of table are covered: one with default rows for a new project and one with
        // built-in reference rows. Each holds a single row of its own, so any added row shows in
        // the counts.
        prepareFile(path, {QStringLiteral("create table TBL_PROJECT_ROOM(id integer primary key,room_id integer,"
                                          "display_type integer,icon_name nvarchar,room_name nvarchar)"),
                           QStringLiteral("insert into TBL_PROJECT_ROOM(room_id,room_name) values(3,'Office')"),
                           QStringLiteral("create table Tbl_Language(id integer primary key,iso_name nvarchar,"
                                          "iso_639_1_name nvarchar)"),
                           QStringLiteral("insert into Tbl_Language(iso_name,iso_639_1_name) values('Own','ow')")});
        // Several starts, because rows added at each start would pile up; the count has to be 1
        // after every one of them.
        for (int start = 0; start < 3; ++start) {
            openWorkingDatabase();
            QCOMPARE(rowCount(QStringLiteral("tbl_project_room")), 1);
            QCOMPARE(rowCount(QStringLiteral("tbl_language")), 1);
        }
        // Each start's create of the two tables fails, as SQLite takes the names as the same.
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("already exists")), QString());
        // The one remaining row is still the one from the older file, not a default room that took
        // its place.
        QCOMPARE(text(QStringLiteral("select room_name from tbl_project_room"), QStringLiteral("room_name")),
                 QStringLiteral("Office"));
        // The failed creates do not stop the start: a table that was really missing is created and
        // filled as usual.
        QCOMPARE(rowCount(QStringLiteral("tbl_project_scene")), 24);
    }
    // The next id is the smallest unused one, not the highest plus one. Without 3 and 7 it is 3;
    // once 3 is used again it is 7, although 8 to 24 are still taken.
    void nextFreeSceneIdFillsTheFirstGap()
    {
        useFreshFolder();
        openWorkingDatabase();
        QCOMPARE(nextFreeSceneId(), 25);
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_scene where scene_id in (3,7)")));
        QCOMPARE(nextFreeSceneId(), 3);
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_scene(scene_id) values(3)")));
        QCOMPARE(nextFreeSceneId(), 7);
    }

    void networkSettingsSurviveARestart()
    {
        useFreshFolder();
        openWorkingDatabase();
        netStyle = 2;
        serverIp = QStringLiteral("127.0.0.9");
        domainName = QStringLiteral("localhost");
        ipPortMac = QStringLiteral("00-11-22-33-44-55-66-77");
        // The quote and the semicolon would break or end a statement built by joining texts, so
        // they have to come back unchanged.
        networkPassword = QStringLiteral("a'1;");
        hostIp = QStringLiteral("127.0.0.1");
        QVERIFY(saveNetworkSettings());

        openWorkingDatabase();
        QCOMPARE(netStyle, 2);
        QCOMPARE(serverIp, QStringLiteral("127.0.0.9"));
        QCOMPARE(domainName, QStringLiteral("localhost"));
        QCOMPARE(ipPortMac, QStringLiteral("00-11-22-33-44-55-66-77"));
        QCOMPARE(networkPassword, QStringLiteral("a'1;"));
        QCOMPARE(hostIp, QStringLiteral("127.0.0.1"));
        // Saving changes the existing row; a second row would leave it open which settings the
        // next start loads.
        QCOMPARE(rowCount(QStringLiteral("tbl_network")), 1);
    }

    void passwordIsNotStoredInClear()
    {
        const QString path = useFreshFolder();
        openWorkingDatabase();
        networkPassword = QStringLiteral("Zq7#");
        QVERIFY(saveNetworkSettings());
        // Both connections are closed before the file is read as plain bytes, so that the check
        // does not run beside an open database.
        workDatabase.close();
        receiveDatabase.close();

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Searches the raw bytes of the whole file and not just the column, so a clear copy left
        // anywhere in its pages would be found too.
        QVERIFY(!file.readAll().contains("Zq7#"));

        // Another connection (as the bus monitor would have) sees the stored form.
        CppSQLite3DB other;
        other.setDatabaseName(path);
        QString stored;
        queryStringIn(QStringLiteral("select password from tbl_network"), QStringLiteral("password"), stored, other);
        // The prefix is what marks a protected password and tells it from the clear text of older
        // files.
        QVERIFY(stored.startsWith(QLatin1String(passwordPrefix)));
        QVERIFY(!stored.contains(QStringLiteral("Zq7#")));
        QCOMPARE(revealPassword(stored), QStringLiteral("Zq7#"));

        // The command line tool is optional: where it is not installed this part is left out and
        // the test can still pass. Where it exists, it must see the same protected text as the
        // connection above.
        if (!QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty()) {
            QProcess cli;
            cli.start(QStringLiteral("sqlite3"), {path, QStringLiteral("select password from tbl_network")});
            QVERIFY(cli.waitForFinished(10000));
            const QByteArray output = cli.readAllStandardOutput().trimmed();
            QCOMPARE(QString::fromLatin1(output), stored);
        }
    }

    void clearTextPasswordOfAnOlderFileIsRead()
    {
        const QString path = useFreshFolder();
        prepareFile(path, {
            createTableStatement(QStringLiteral("tbl_network")),
            QStringLiteral("insert into tbl_network(net_style,server_ip,domain_name,ip_port_mac,password,host_ip)"
                           "values(1,'127.0.0.5','','01-02-03-04-05-06-07-08','ab12','127.0.0.1')"),
        });
        openWorkingDatabase();
        QCOMPARE(netStyle, 1);
        QCOMPARE(serverIp, QStringLiteral("127.0.0.5"));
        QCOMPARE(ipPortMac, QStringLiteral("01-02-03-04-05-06-07-08"));
        // A text without the prefix is taken as it stands.
        QCOMPARE(networkPassword, QStringLiteral("ab12"));

        // The next write stores it protected.
        QVERIFY(saveNetworkSettings());
        QString stored;
        queryString(QStringLiteral("select password from tbl_network"), QStringLiteral("password"), stored);
        QVERIFY(isProtectedPassword(stored));
    }

    // A protected password the start cannot open (another computer's key,
    // damaged text) is reported as an import reports it; the stored value
    // stays as it was. One it can open is not reported.
    void unreadablePasswordIsReportedAtStart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("password");
        // Compared word for word with the report of the start, so a change to the message has to
        // be made here as well.
        const QString notice = QStringLiteral("The network password of the working database cannot be read on this "
                                              "computer, please enter it again!");
        // Carries the prefix, so it counts as protected, but what follows it cannot be decoded.
        QTest::newRow("damaged") << QStringLiteral("kezpw1:!!not base64!!") << notice << QString();
        QTest::newRow("another key") << QStringLiteral("kezpw1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")
                                     << notice << QString();
        // Clear text is no failure: no report, and the password arrives as stored.
        QTest::newRow("clear text of an older file") << QStringLiteral("ab12") << QString() << QStringLiteral("ab12");
    }

    void unreadablePasswordIsReportedAtStart()
    {
        QFETCH(QString, stored);
        QFETCH(QString, report);
        QFETCH(QString, password);
        const QString path = useFreshFolder();
        prepareFile(path, {
            createTableStatement(QStringLiteral("tbl_network")),
            QStringLiteral("insert into tbl_network(net_style,server_ip,domain_name,ip_port_mac,password,host_ip)"
                           "values(1,'127.0.0.5','','01-02-03-04-05-06-07-08','%1','127.0.0.1')").arg(stored),
        });
        // A leftover from before the start: a password that cannot be read has to empty this
        // global, not leave the earlier value in use.
        networkPassword = QStringLiteral("before");
        const WorkingDatabaseOpening opening = openWorkingDatabase();
        QCOMPARE(opening.report, report);
        // An unreadable password does not make the database unusable; a report can come with a
        // usable database.
        QVERIFY(opening.usable);
        QCOMPARE(networkPassword, password);
        QString kept;
        queryString(QStringLiteral("select password from tbl_network"), QStringLiteral("password"), kept);
        // The stored text is kept as it was, so that a start on the computer holding the right key
        // could still read it.
        QCOMPARE(kept, stored);
    }

    // Tests the protection on its own, without a database. The key lives in the native settings:
    // the first use creates it, later uses share it, and the last step takes it away.
    void passwordProtectionForms()
    {
        TestEnv::isolate();
        // An empty password stays empty in both directions, so "no password" is never stored as a
        // protected text.
        QCOMPARE(protectPassword(QString()), QString());
        QCOMPARE(revealPassword(QString()), QString());

        const QString first = protectPassword(QStringLiteral("1234"));
        QString key;
        readNativeSetting(QLatin1String(passwordKeySetting), key);
        QVERIFY(!key.isEmpty());
        const QString second = protectPassword(QStringLiteral("1234"));
        QString keyAfter;
        readNativeSetting(QLatin1String(passwordKeySetting), keyAfter);
        // The second call must not make a new key, as that would leave every password protected
        // earlier unreadable.
        QCOMPARE(keyAfter, key);
        QVERIFY(first != second); // a fresh nonce each time
        QCOMPARE(revealPassword(first), QStringLiteral("1234"));
        QCOMPARE(revealPassword(second), QStringLiteral("1234"));
        // Without the prefix the text comes back unchanged, which is how the passwords of older
        // files are read.
        QCOMPARE(revealPassword(QStringLiteral("plain")), QStringLiteral("plain"));

        // Damaged text or another PC's key: nothing usable, never a crash.
        QCOMPARE(revealPassword(QLatin1String(passwordPrefix)), QString());
        QCOMPARE(revealPassword(QLatin1String(passwordPrefix) + QStringLiteral("!!not base64!!")), QString());
        QString tampered = first;
        // Swaps one character for one that is certain to differ: an A becomes B, anything else
        // becomes A. It is the third from the end because base64 text can end in up to two padding
        // signs.
        tampered[tampered.size() - 3] = tampered.at(tampered.size() - 3) == QLatin1Char('A') ? QLatin1Char('B')
                                                                                              : QLatin1Char('A');
        QCOMPARE(revealPassword(tampered), QString());
        // Emptying the key setting stands in for a computer that does not have the key. It comes
        // last, since the texts protected above cannot be opened afterwards.
        writeNativeSetting(QLatin1String(passwordKeySetting), QString());
        QCOMPARE(revealPassword(first), QString());
    }

    // Qt Test does not run this as a test, although it stands among the slots, because it takes a
    // parameter and returns a value. The text for a file that cannot be opened keeps that case
    // apart from an empty file.
    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // A file that is no working database is kept under another name, a
    // fresh one takes its place, and the start says so.
    void damagedFileIsMovedAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("random bytes") << "random";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("folder in its place") << "folder";
    }

    void damagedFileIsMovedAside()
    {
        QFETCH(QString, kind);
        const QString path = useFreshFolder();
        // The file whose bytes must survive: the database file itself, or in the folder case a
        // file inside the folder.
        QString keptFile = path;
        QByteArray original;
        if (kind == QLatin1String("random")) {
            // The fixed seed gives the same 65536 bytes in every run, so a failure can be
            // repeated.
            QRandomGenerator generator(15);
            for (int i = 0; i < 64 * 1024; ++i)
                original.append(char(generator.bounded(256)));
        } else if (kind == QLatin1String("truncated")) {
            openWorkingDatabase();
            // 2000 rows with 100 characters of remark each make at least 200000 bytes of content,
            // so that cutting the file in half removes pages that are in use. One transaction
            // spares a commit for each row.
            QVERIFY(workDatabase.transaction([]() {
                for (int device = 0; device < 2000; ++device)
                    workDatabase.execDML(QStringLiteral("insert into tbl_online(subnet_id,dev_id,remark) values(1,?,?)"),
                                         {device, QString(100, QLatin1Char('r'))});
                return true;
            }));
            workDatabase.close();
            receiveDatabase.close();
            original = bytesOf(path);
            // The header at the front of the file survives the cut, so this still looks like a
            // database at first sight; the damage is in the pages that are gone.
            original.truncate(original.size() / 2);
        } else {
            QVERIFY(QDir().mkpath(path));
            keptFile = path + QStringLiteral("/inside.txt");
            original = "what the folder held";
        }
        if (kind != QLatin1String("folder")) {
            // The block ends the life of the QFile, which flushes and closes it, so all bytes are
            // on disk before the start looks at the file.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(original);
        } else {
            QFile file(keptFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(original);
        }
        // Must be back at 0 after the start, which shows that the settings were loaded from the
        // fresh file.
        netStyle = 1;

        const WorkingDatabaseOpening opening = openWorkingDatabase();
        // The check of a file that is no sound database fails; a folder is never opened.
        if (kind == QLatin1String("folder"))
            QCOMPARE(TestEnv::takeSqlFailures(), QStringList());
        else
            QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: pragma quick_check")), QString());
        QVERIFY(opening.usable);
        QVERIFY(!opening.movedTo.isEmpty());
        QVERIFY2(opening.report.contains(opening.movedTo), qPrintable(opening.report));
        // The old file stays in the same folder under another name, where the user can find it.
        QCOMPARE(QFileInfo(opening.movedTo).absolutePath(), QFileInfo(path).absolutePath());
        // Replacing the path turns the old name into the new one: the file itself becomes movedTo,
        // and inside.txt becomes movedTo/inside.txt. Its bytes must be unchanged.
        QCOMPARE(bytesOf(keptFile.replace(path, opening.movedTo)), original);

        QCOMPARE(TestEnv::sqliteSays(path, QStringLiteral("pragma integrity_check")), QStringLiteral("ok"));
        // The fresh file is a complete working database: every table of the schema and the 24
        // default scenes.
        QCOMPARE(TestEnv::sqliteSays(path, QStringLiteral("select count(*) from sqlite_master where type='table'")),
                 QStringLiteral("52"));
        QCOMPARE(TestEnv::sqliteSays(path, QStringLiteral("select count(*) from tbl_project_scene")), QStringLiteral("24"));
        QCOMPARE(netStyle, 0);
        // A write and a read through the program's own connection show that it is on the fresh
        // file and not still on the one moved aside.
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_online(subnet_id,dev_id) values(1,2)")));
        QCOMPARE(rowCount(QStringLiteral("tbl_online")), 1);
    }

    // A sound file is left where it is and nothing is reported; a file that
    // another program holds locked for a moment is waited for, not mistaken
    // for a damaged one.
    void soundOrBusyFileIsKept()
    {
        const QString path = useFreshFolder();
        QCOMPARE(openWorkingDatabase().report, QString());
        // This row marks the file. If a later start replaced the file with a fresh one, the row
        // would be missing from the count at the end.
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_online(subnet_id,dev_id) values(3,4)")));
        workDatabase.close();
        receiveDatabase.close();
        const WorkingDatabaseOpening again = openWorkingDatabase();
        QVERIFY(again.usable);
        QCOMPARE(again.report, QString());
        QCOMPARE(again.movedTo, QString());
        workDatabase.close();
        receiveDatabase.close();

        QProcess holder;
        // The lock is taken by another process for 1.5 seconds. isolation_level=None keeps
        // Python's module from managing transactions itself, and flush=True sends the word at
        // once; otherwise it could stay in the buffer until the script ends.
        holder.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sqlite3,sys,time\n"
                                     "c=sqlite3.connect(sys.argv[1],isolation_level=None)\n"
                                     "c.execute('begin exclusive')\nprint('locked',flush=True)\n"
                                     "time.sleep(1.5)\nc.execute('rollback')\n"),
                      path});
        // Waiting for the word "locked" makes sure that the start below meets the lock and does
        // not run ahead of it.
        QVERIFY(holder.waitForReadyRead(20000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("locked"));
        const WorkingDatabaseOpening busy = openWorkingDatabase();
        QVERIFY(holder.waitForFinished(20000));
        QVERIFY(busy.usable);
        QCOMPARE(busy.movedTo, QString());
        QCOMPARE(rowCount(QStringLiteral("tbl_online")), 1);
        // The folder holds the database file alone: no copy moved aside and no journal left
        // behind.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{"kez.db3"});
    }

    // No folder can be made for the file (a plain file holds its name): the
    // start says the database cannot be used, whoever runs it.
    void missingFolderIsReported()
    {
        const QString path = useFreshFolder();
        const QString folder = QFileInfo(path).path();
        // The folder gives way to a plain file of the same name. Neither the folder nor the
        // database file can then be created, and unlike missing permissions this also stops root.
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("in the way");
        blocker.close();
        const WorkingDatabaseOpening opening = openWorkingDatabase();
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("unable to open database file")), QString());
        QVERIFY(!opening.usable);
        // The report has to name the path, so that the user can see which file is meant.
        QVERIFY2(opening.report.contains(path), qPrintable(opening.report));
        // The start must not delete or rename what stands in the way of its folder.
        QCOMPARE(bytesOf(folder), QByteArray("in the way"));
        workDatabase.close();
        receiveDatabase.close();
        QVERIFY(QFile::remove(folder));
    }

    // A folder the program may not write to: no fresh file can be made, and
    // the start says the database cannot be used.
    void unwritableFolderIsReported()
    {
        const QString path = useFreshFolder();
        const QString folder = QFileInfo(path).path();
        // Reading and entering the folder stay allowed, but creating a file in it is not.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // Root ignores permission bits, so a trial file shows whether the folder is really closed
        // to this user. If it is not, the test cannot say anything and is skipped after tidying
        // up.
        const bool bypassed = QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly);
        if (bypassed) {
            QFile::remove(folder + QStringLiteral("/probe"));
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user writes into read-only folders (root)");
        }
        const WorkingDatabaseOpening opening = openWorkingDatabase();
        // Write access is given back before the checks, because a failing check leaves the
        // function at once and the temporary folder could then not be deleted.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!opening.usable);
        QVERIFY2(opening.report.contains(path), qPrintable(opening.report));
    }
};

// Runs the tests with a core application only, as no window is needed. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWorkingDatabase)
#include "tst_workingdatabase.moc"
