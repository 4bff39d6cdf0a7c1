// Loading a saved project file into the working database: current, older and
// pre-10.59 files, the value conversions, and files that are no project.
#include "cppsqlite3db.h"
#include "globals.h"
#include "homepagelightnotes.h"
#include "homepageplaces.h"
#include "passwordprotection.h"
#include "projectimport.h"
#include "queryhelpers.h"
#include "settings.h"
#include "testenv.h"
#include "workingschema.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// Builds small project files, loads them with importProjectFile() and compares the working
// database, the network settings in memory and sometimes the file itself with what is expected.
// init() gives every case a new working database that already holds an earlier project, so that a
// case can see it replaced or, when the file is refused, left alone. A case fills the file through
// its own connection, closes it, usually by way of import(), and then looks at the results. Rows
// are compared as text, their fields joined by bars in the order of the selection.
QStringList rowsOf(CppSQLite3DB &database, const QString &sql, const QVariantList &values = QVariantList())
{
    QStringList rows;
    QSqlQuery query = database.execQuery(sql, values);
    while (query.next()) {
        QStringList fields;
        // Null is spelled out because toString() gives an empty string for it, and several cases
        // must tell a null from an empty text.
        for (int i = 0; i < query.record().count(); ++i)
            fields << (query.value(i).isNull() ? QStringLiteral("null") : query.value(i).toString());
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList workRows(const QString &sql)
{
    return rowsOf(workDatabase, sql);
}

// Every table of a database with its rows.
QStringList dump(CppSQLite3DB &database)
{
    QStringList out;
    QStringList tables = database.tables();
    // Names and rows are put in a fixed order, so two dumps are equal exactly when tables and
    // values are. Each table's name goes in even without rows, so an added or dropped empty table
    // shows too.
    tables.sort();
    for (const QString &table : tables)
        out << table << rowsOf(database, QStringLiteral("select * from ") + table + QStringLiteral(" order by rowid"));
    return out;
}

QStringList networkInMemory()
{
    // Expected lists follow this order: net style, server ip, domain name, ip port mac, password,
    // host ip. The password is the plain one here, while tbl_network holds it protected.
    return {QString::number(netStyle), serverIp, domainName, ipPortMac, networkPassword, hostIp};
}

void run(CppSQLite3DB &database, const QString &sql, const QVariantList &values = QVariantList())
{
    // The failure is recorded with the statement and the database's error text, but QVERIFY2
    // returns only from this helper, so the calling case goes on.
    QVERIFY2(database.execDML(sql, values), qPrintable(sql + QLatin1Char(' ') + database.lastErrorText()));
}

// Used for the working database and for project files alike, which is what gives a current file
// the working layout.
void createWorkingTables(CppSQLite3DB &database)
{
    database.transaction([&database]() {
        for (const QString &table : workingTableNames())
            database.execDML(createTableStatement(table));
        return true;
    });
}

QVector<QPair<QString, char>> columnsOf(const ProjectTableCopy &copy)
{
    QVector<QPair<QString, char>> columns;
    // The column list is one text with a comma between items, each item a name and a type word. An
    // item such as "room_id i" becomes the pair room_id and 'i'.
    for (const QString &item : QString::fromLatin1(copy.columns).split(QLatin1Char(','))) {
        // simplified() strips blanks at the ends and reduces runs of them to one, so the split
        // gives the name first and the type second. An item without a type word would have no
        // parts[1].
        const QStringList parts = item.simplified().split(QLatin1Char(' '));
        columns.append({parts[0], parts[1].at(0).toLatin1()});
    }
    return columns;
}

} // namespace

class TestProjectImport : public QObject
{
    Q_OBJECT

    QString home;
    // Numbers both the working database and the project file of a case, so that neither meets a
    // file left by an earlier one.
    int runNumber = 0;
    QString filePath;
    // A second connection beside workDatabase, used to fill the project file and, after an import,
    // to see whether the file was changed.
    CppSQLite3DB file;

    // A project file with the working layout and the given version row.
    void makeCurrentFile(const QString &version = QStringLiteral("11.05"))
    {
        createWorkingTables(file);
        // Only a null string leaves tbl_version empty; an empty but non-null one would be written
        // as the version.
        if (!version.isNull())
            run(file, QStringLiteral("insert into tbl_version(name,version,date) values('KezQuarnet',?,'2020-01-01')"),
                {version});
    }

    void addRoom(CppSQLite3DB &database, int room, const QString &icon, const QString &name, int display = 0)
    {
        // No id is given, so the rows are numbered as they are added, and queries ordered by id
        // return the rooms in that order.
        run(database, QStringLiteral("insert into tbl_project_room(room_id,display_type,icon_name,room_name) "
                                     "values(?,?,?,?)"),
            {room, display, icon, name});
    }

    void addCurtain(int curtain)
    {
        run(file, QStringLiteral("insert into tbl_project_curtain(curtain_id,curtain_remark,room_id) values(?,?,1)"),
            {curtain, QStringLiteral("Curtain %1").arg(curtain)});
    }

    bool import()
    {
        // The test's connection is closed first so that the import has the file to itself. Cases
        // that call rowsOf(file, ...) afterwards simply use the handle again.
        file.close();
        return importProjectFile(filePath);
    }

    // An earlier project in the working database, to see it replaced or kept.
    void plantEarlierProject()
    {
        // Device 7/7, room 9 and curtain 5 appear in no project file here, so any of them found
        // after an import would be a leftover.
        run(workDatabase, QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,model) "
                                         "values(1,7,7,424,'earlier')"));
        addRoom(workDatabase, 9, QStringLiteral("room_9"), QStringLiteral("Earlier room"));
        run(workDatabase, QStringLiteral("insert into tbl_project_curtain(curtain_id,room_id) values(5,9)"));
        // Cleared first so that the planted row is the only one, as tbl_network is expected to
        // hold a single row.
        run(workDatabase, QStringLiteral("delete from tbl_network"));
        run(workDatabase, QStringLiteral("insert into tbl_network(net_style,server_ip,domain_name,ip_port_mac,"
                                         "password,host_ip) values(1,'127.0.0.8','','','','127.0.0.1')"));
        // The settings in memory are set to match the planted row. They differ from the defaults,
        // so a refused import that reset them would be noticed.
        netStyle = 1;
        serverIp = QStringLiteral("127.0.0.8");
        domainName = QString();
        ipPortMac = QString();
        networkPassword = QString();
        hostIp = QStringLiteral("127.0.0.1");
    }

    // The note table of a file the program saved, with the trigger that
    // takes a light row's notes along when the row is deleted (unless
    // withTrigger is false: dropped since).
    void makeNoteTable(bool withTrigger = true)
    {
        // createWorkingTables() does not make this table. Call this after makeCurrentFile(), since
        // the trigger needs tbl_project_light to exist.
        const WorkingTable &notes = zigbeeRowDevicesTable();
        run(file, QStringLiteral("create table ") + notes.name + QLatin1Char('(') + notes.columns.join(',')
                      + QLatin1Char(')'));
        if (withTrigger)
            run(file, QStringLiteral("create trigger tbl_project_light_homepage_note_goes after delete on "
                                     "tbl_project_light begin delete from %1 where kind=16 and row_id=old.rowid; end")
                          .arg(notes.name));
    }

private slots:
    void initTestCase()
    {
        home = TestEnv::isolate();
    }

    void init()
    {
        ++runNumber;
        // The global handle is closed before it is given the next file's name, and the earlier
        // project is planted only once the tables are there.
        workDatabase.close();
        workDatabase.setDatabaseName(QStringLiteral("%1/kez%2.db3").arg(home).arg(runNumber));
        createWorkingTables(workDatabase);
        plantEarlierProject();
        filePath = QStringLiteral("%1/project%2.db3").arg(home).arg(runNumber);
        file.setDatabaseName(filePath);
    }

    void cleanup()
    {
        // Both connections are closed even when a case stopped at a failed check, since Qt Test
        // runs cleanup() then too.
        file.close();
        workDatabase.close();
    }

    void currentFileReplacesTheProject()
    {
        makeCurrentFile();
        const QString insert = QStringLiteral("insert into tbl_online(id,status,subnet_id,dev_id,type,info,model,"
                                              "remark,desc) values(?,1,?,?,424,'i','m','r','d')");
        // The ids 50 to 52 do not follow the addresses 2/5, 1/9 and 1/3. The import is expected to
        // sort by subnet and device and to number afresh: 1/3 becomes 1, 1/9 becomes 2, 2/5
        // becomes 3.
        run(file, insert, {50, 2, 5});
        run(file, insert, {51, 1, 9});
        run(file, insert, {52, 1, 3});
        run(file, QStringLiteral("insert into tbl_network(net_style,server_ip,domain_name,ip_port_mac,password,"
                                 "host_ip) values(2,'127.0.0.9','localhost','01-02-03-04-05-06-07-08',?,"
                                 "'127.0.0.5')"),
            {protectPassword(QStringLiteral("ab12"))});
        addRoom(file, 1, QStringLiteral("room_1"), QStringLiteral("Hall"));

        QVERIFY(import());
        QCOMPARE(workRows(QStringLiteral("select * from tbl_online order by id")),
                 (QStringList{"1|1|1|3|424|i|m|r|d", "2|1|1|9|424|i|m|r|d", "3|1|2|5|424|i|m|r|d"}));
        QCOMPARE(workRows(QStringLiteral("select room_id,room_name from tbl_project_room")), QStringList{"1|Hall"});
        // The file has a curtain table without rows, so the earlier project's curtain 5 must be
        // gone as well and not just the tables that receive rows.
        QCOMPARE(workRows(QStringLiteral("select * from tbl_project_curtain")), QStringList());
        QCOMPARE(networkInMemory(),
                 (QStringList{"2", "127.0.0.9", "localhost", "01-02-03-04-05-06-07-08", "ab12", "127.0.0.5"}));
        const QStringList stored = workRows(QStringLiteral("select net_style,server_ip,domain_name,ip_port_mac,"
                                                           "host_ip,password from tbl_network"));
        // One row only: the file's network settings replace the earlier row and are not added to
        // it.
        QCOMPARE(stored.size(), 1);
        QVERIFY(stored[0].startsWith(QStringLiteral("2|127.0.0.9|localhost|01-02-03-04-05-06-07-08|127.0.0.5|")));
        // The password was selected last, so taking everything from field 5 to the end returns it
        // whole even if it held a bar itself.
        const QString password = stored[0].section(QLatin1Char('|'), 5);
        // In the table the password must be in its protected form, while the check above saw the
        // plain one in memory.
        QVERIFY(isProtectedPassword(password));
        QCOMPARE(revealPassword(password), QStringLiteral("ab12"));
    }

    void olderFileReadsTheCamelCaseTables()
    {
        // This table next to tbl_OnLine is what marks a file as an older one; its contents do not
        // matter, so it stays empty.
        run(file, QStringLiteral("create table tbl_Help(id integer)"));
        run(file, QStringLiteral("create table tbl_OnLine(ID integer primary key,Status integer,SubNetID integer,"
                                 "DevID integer,Type integer,Info nvarchar,Model nvarchar,Remark nvarchar,"
                                 "Desc nvarchar)"));
        run(file, QStringLiteral("create table tbl_Network(CommunicationStyle integer,ServerIPAddress nvarchar,"
                                 "DomainName nvarchar,IPPORTMac nvarchar,IPPORTPsw nvarchar,"
                                 "LocalIPAddress nvarchar)"));
        run(file, QStringLiteral("insert into tbl_OnLine values(1,1,3,20,600,'info','SB-DN','Office','Dimmer')"));
        run(file, QStringLiteral("insert into tbl_OnLine values(2,0,1,40,601,'','','','')"));
        // Of the two network rows the first is taken. Its password is plain text, as written here,
        // and must still be readable through revealPassword() after the import.
        run(file, QStringLiteral("insert into tbl_Network values(1,'127.0.0.9','','0A-0B','pw12','127.0.0.4')"));
        run(file, QStringLiteral("insert into tbl_Network values(2,'127.0.0.10','','','','')"));

        QVERIFY(import());
        // Device 1/40 comes before 3/20 although it was written second: older device lists are
        // sorted by address too.
        QCOMPARE(workRows(QStringLiteral("select status,subnet_id,dev_id,type,info,model,remark,desc from tbl_online "
                                         "order by id")),
                 (QStringList{"0|1|40|601||||", "1|3|20|600|info|SB-DN|Office|Dimmer"}));
        QCOMPARE(networkInMemory(), (QStringList{"1", "127.0.0.9", "", "0A-0B", "pw12", "127.0.0.4"}));
        QCOMPARE(revealPassword(workRows(QStringLiteral("select password from tbl_network")).value(0)),
                 QStringLiteral("pw12"));
        // An earlier project is gone, and the default project network is in.
        QCOMPARE(workRows(QStringLiteral("select * from tbl_project_room")), QStringList());
        // An older file has no project network, yet the table must not stay empty; the same
        // default row is expected as for a current file without one.
        QCOMPARE(workRows(QStringLiteral("select subnet_id,device_id,priority,project_subnet_id,project_device_id "
                                         "from tbl_project_network")),
                 QStringList{"0|0|1|186|186"});
    }

    // The network table of a file is looked for under the name of its kind only.
    void networkTableOfTheOtherKindIsNotRead_data()
    {
        QTest::addColumn<bool>("older");
        QTest::newRow("older file, current name") << true;
        QTest::newRow("current file, older name") << false;
    }

    void networkTableOfTheOtherKindIsNotRead()
    {
        QFETCH(bool, older);
        if (older) {
            run(file, QStringLiteral("create table tbl_Help(id integer)"));
            run(file, QStringLiteral("create table tbl_OnLine(Status integer,SubNetID integer,DevID integer)"));
            run(file, QStringLiteral("insert into tbl_OnLine values(1,1,20)"));
            // SQLite ignores case in table names, so a selection from tbl_Network would find this
            // table. Only a comparison of the exact spelling keeps it from being read as an older
            // one.
            run(file, createTableStatement(QStringLiteral("tbl_network")));
            run(file, QStringLiteral("insert into tbl_network(net_style,server_ip) values(1,'127.0.0.9')"));
        } else {
            // There is no tbl_Help here, so the file does not count as older, and the project
            // table made below is what makes it a project at all.
            run(file, QStringLiteral("create table tbl_OnLine(Status integer,SubNetID integer,DevID integer)"));
            run(file, QStringLiteral("insert into tbl_OnLine values(1,1,20)"));
            run(file, QStringLiteral("create table tbl_Network(CommunicationStyle integer)"));
            run(file, QStringLiteral("insert into tbl_Network values(1)"));
            run(file, createTableStatement(QStringLiteral("tbl_project_room")));
            addRoom(file, 2, QStringLiteral("room_2"), QStringLiteral("Kitchen"));
        }
        QVERIFY(import());
        QCOMPARE(networkInMemory(), (QStringList{"0", "", "", "", "", ""}));
        QCOMPARE(workRows(QStringLiteral("select net_style,server_ip,domain_name,ip_port_mac,password,host_ip "
                                         "from tbl_network")),
                 QStringList{"0|||||"});
        // tbl_OnLine counts only beside tbl_Help.
        QCOMPARE(workRows(QStringLiteral("select subnet_id,dev_id from tbl_online")),
                 older ? QStringList{"1|20"} : QStringList());
        QCOMPARE(workRows(QStringLiteral("select room_name from tbl_project_room")),
                 older ? QStringList() : QStringList{"Kitchen"});
    }

    void emptyNetworkTableLeavesTheDefaults()
    {
        makeCurrentFile();
        addRoom(file, 1, QStringLiteral("room_1"), QStringLiteral("Hall"));
        QVERIFY(import());
        // Settings missing from the file are reset and not inherited: style 0 and empty texts
        // replace the planted ones, and tbl_network gets a row with the same values.
        QCOMPARE(networkInMemory(), (QStringList{"0", "", "", "", "", ""}));
        QCOMPARE(workRows(QStringLiteral("select net_style,server_ip,domain_name,ip_port_mac,password,host_ip "
                                         "from tbl_network")),
                 QStringList{"0|||||"});
    }

    void fileBelow1059LosesItsCurtains()
    {
        // One step below 10.59, the version from which a file is taken as it is. This file has a
        // curtain table, which decides what the upgrade does to the rooms.
        makeCurrentFile(QStringLiteral("10.58"));
        addCurtain(1);
        addCurtain(2);
        addRoom(file, 0, QStringLiteral("lobby"), QStringLiteral("Lobby"), 3);
        addRoom(file, 1, QStringLiteral("room_1"), QStringLiteral("Hall"));
        QVERIFY(import());
        QCOMPARE(workRows(QStringLiteral("select * from tbl_project_curtain")), QStringList());
        // Where the curtain table exists only its rows are lost; room 0 keeps its own name, icon
        // and display type.
        QCOMPARE(workRows(QStringLiteral("select room_id,display_type,icon_name,room_name from tbl_project_room "
                                         "order by id")),
                 (QStringList{"0|3|lobby|Lobby", "1|0|room_1|Hall"}));
        // The upgrade works on the project file too: its curtains are gone and its version row now
        // says 11.05 with today's date.
        QCOMPARE(rowsOf(file, QStringLiteral("select * from tbl_project_curtain")), QStringList());
        QCOMPARE(rowsOf(file, QStringLiteral("select version,date from tbl_version")),
                 QStringList{QStringLiteral("11.05|") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))});
    }

    void fileBelow1059WithoutCurtainsGetsTheHomepageRoom()
    {
        makeCurrentFile(QStringLiteral("10.58"));
        // Without a curtain table the upgrade takes the other path, in which room 0 is replaced.
        run(file, QStringLiteral("drop table tbl_project_curtain"));
        addRoom(file, 0, QStringLiteral("lobby"), QStringLiteral("Lobby"), 3);
        addRoom(file, 1, QStringLiteral("room_1"), QStringLiteral("Hall"));
        QVERIFY(import());
        // The lobby row with display type 3 is gone, and a new room 0 named homepage is added at
        // the end, so it follows room 1 in the order of the ids.
        QCOMPARE(workRows(QStringLiteral("select room_id,display_type,icon_name,room_name from tbl_project_room "
                                         "order by id")),
                 (QStringList{"1|0|room_1|Hall", "0|0|room_1|homepage"}));
        QCOMPARE(rowsOf(file, QStringLiteral("select room_id,room_name from tbl_project_room order by rowid")),
                 (QStringList{"1|Hall", "0|homepage"}));
        QCOMPARE(rowsOf(file, QStringLiteral("select version from tbl_version")), QStringList{"11.05"});
    }

    // An older project as the app editor left it: a channel's homepage tile
    // filed before its room light, a mood step naming the light, a sensor,
    // an area and a scene with the editor's names. Upgraded, with or without
    // its curtain table, every one of them arrives in its own order with
    // every column the file gave it, and the file keeps them too.
    void fileBelow1059KeepsTheAppEditorsRows_data()
    {
        QTest::addColumn<bool>("curtains");
        QTest::newRow("with curtains") << true;
        QTest::newRow("without a curtain table") << false;
    }

    void fileBelow1059KeepsTheAppEditorsRows()
    {
        QFETCH(bool, curtains);
        makeCurrentFile(QStringLiteral("10.58"));
        if (curtains)
            addCurtain(1);
        else
            run(file, QStringLiteral("drop table tbl_project_curtain"));
        // Room 3 is the room that the lamp, the mood step and the sensor below refer to.
        addRoom(file, 3, QStringLiteral("room_kitchen_3"), QStringLiteral("Kitchen"), 2);
        // Both lights share the address 1/2 and channel 1: the tile in room 0 with id 30, the lamp
        // in room 3 with id 31. An upgrade that told lights apart by address alone would merge
        // them. The other columns get values of their own so that a lost one shows.
        const QStringList seeds{
            "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
            "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) "
            "values(30,177,1,'Tile',1,2,1,'light_07_on','light_07_off',77,6,3,0,9,'v7',0),"
            "(31,178,1,'Lamp',1,2,1,'light_08_on','light_08_off',40,6,2,0,9,'v7',3)",
            "insert into tbl_project_mood_light_status(id,mood_id,light_id,light_type,light_remark,subnet_id,"
            "device_id,channel,icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,"
            "room_id) values(5,3,178,1,'Lamp',1,2,1,'light_08_on','light_08_off',60,6,2,0,9,3)",
            "insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,device_id,channel,sensor_remark,"
            "sensor_type,condition,icon_name) values(12,3,88,1,2,1,'Door',2,5,'sensor_04')",
            "insert into tbl_project_area(id,area_id,subnet_id,device_id,area_no,area_remark,scene_type) "
            "values(6,41,1,2,1,'Hall',2)",
            "insert into tbl_project_scene(id,scene_id,subnet_id,device_id,area_no,scene_no,scene_remark,scene_type) "
            "values(11,51,1,2,1,1,'Evening',2)"};
        for (const QString &seed : seeds)
            run(file, seed);
        const QStringList tables{"tbl_project_light", "tbl_project_mood_light_status", "tbl_project_sensor",
                                 "tbl_project_area", "tbl_project_scene"};
        // Each row but its id, in the order of the ids.
        const auto rowsOfTable = [](CppSQLite3DB &database, const QString &table) {
            // The columns are listed from the schema and not taken with a star, so that id can be
            // left out: the import numbers rows afresh, and 30 would not equal 1.
            QStringList columns = workingTableColumnNames(table);
            columns.removeAll(QStringLiteral("id"));
            return rowsOf(database, QStringLiteral("select %1 from %2 order by id").arg(columns.join(','), table));
        };
        // Read before the import, because the import upgrades the file itself and the comparison
        // needs the rows as they were written.
        QMap<QString, QStringList> before;
        for (const QString &table : tables)
            before[table] = rowsOfTable(file, table);
        QVERIFY(import());
        for (const QString &table : tables) {
            QCOMPARE(rowsOfTable(workDatabase, table), before.value(table));
            QCOMPARE(rowsOfTable(file, table), before.value(table));
        }
        // Order counts here: the homepage tile was filed before the lamp and must still come
        // first.
        QCOMPARE(workRows(QStringLiteral("select light_remark from tbl_project_light order by id")),
                 (QStringList{"Tile", "Lamp"}));
        QCOMPARE(workRows(QStringLiteral("select room_name from tbl_project_room where room_id=3")),
                 QStringList{"Kitchen"});
    }

    // A room whose number is no number or negative is left out; a light
    // naming such a room keeps no room, neither that number nor the homepage.
    void roomsNeedARoomNumber()
    {
        makeCurrentFile();
        // SQLite lets a single row hold a value of another type than its column, so text, null and
        // a huge real can all be stored as room numbers. Of the six rows only 0 and 2 are usable.
        run(file, QStringLiteral("insert into tbl_project_room(room_id,room_name) values('abc','text'),(-1,'negative'),"
                                 "(NULL,'null'),(1e20,'too big'),(0,'homepage'),(2,'two')"));
        run(file, QStringLiteral("insert into tbl_project_light(light_id,room_id) values(1,'abc'),(2,-7),(3,1e20),"
                                 "(4,0),(5,2)"));
        QVERIFY(import());
        QCOMPARE(workRows(QStringLiteral("select room_id,room_name from tbl_project_room order by id")),
                 (QStringList{"0|homepage", "2|two"}));
        // quote() turns a missing room into the word NULL. Light 4 keeps its 0, which shows that a
        // true homepage light is told apart from one whose room was unusable.
        QCOMPARE(workRows(QStringLiteral("select light_id,quote(room_id) from tbl_project_light order by id")),
                 (QStringList{"1|NULL", "2|NULL", "3|NULL", "4|0", "5|2"}));
    }

    void currentFileIsNotChanged_data()
    {
        QTest::addColumn<QString>("version");
        // The first version that is not below 10.59; its neighbour 10.58 is upgraded in the cases
        // above.
        QTest::newRow("10.59") << "10.59";
        QTest::newRow("11.05") << "11.05";
        QTest::newRow("no version table") << QString();
    }

    void currentFileIsNotChanged()
    {
        QFETCH(QString, version);
        // The row with "x" is only there because the helper writes one; the table is dropped right
        // after, so the import never sees it.
        makeCurrentFile(version.isNull() ? QStringLiteral("x") : version);
        if (version.isNull())
            run(file, QStringLiteral("drop table tbl_version"));
        addCurtain(1);
        addRoom(file, 0, QStringLiteral("lobby"), QStringLiteral("Lobby"), 3);
        // The dump takes in the version row, so even a new date in tbl_version would show as a
        // change.
        const QStringList before = dump(file);
        QVERIFY(import());
        QCOMPARE(dump(file), before);
        // Curtain 1 and the lobby are just the rows that an upgrade from below 10.59 would remove
        // or replace.
        QCOMPARE(workRows(QStringLiteral("select curtain_id from tbl_project_curtain")), QStringList{"1"});
        QCOMPARE(workRows(QStringLiteral("select room_name from tbl_project_room")), QStringList{"Lobby"});
    }

    void projectNetworkRow_data()
    {
        // A missing table and an empty one are separate cases that must end in the same single
        // fallback row.
        QTest::addColumn<int>("fileRows"); // -1: no table
        QTest::addColumn<QStringList>("expected");
        // The seventeen fields follow the selection in projectNetworkRow(). Empty fields are empty
        // texts: a null would have been spelled out by rowsOf().
        const QStringList fallback{"0|0|||||0|1||0||0|186|186|0||"};
        QTest::newRow("no table") << -1 << fallback;
        QTest::newRow("empty table") << 0 << fallback;
        // The file's row fills only five columns. The remaining ones arrive as 0 or an empty text,
        // depending on their type, and the fallback row is not added to it.
        QTest::newRow("own row") << 1 << QStringList{"3|4|||||0|2||0||0|1|2|0||"};
    }

    void projectNetworkRow()
    {
        QFETCH(int, fileRows);
        QFETCH(QStringList, expected);
        makeCurrentFile();
        if (fileRows < 0)
            run(file, QStringLiteral("drop table tbl_project_network"));
        if (fileRows > 0)
            run(file, QStringLiteral("insert into tbl_project_network(subnet_id,device_id,priority,project_subnet_id,"
                                     "project_device_id) values(3,4,2,'1','2')"));
        QVERIFY(import());
        QCOMPARE(workRows(QStringLiteral("select subnet_id,device_id,ip_port_mac,password,server_ip,domain_name,"
                                         "celluar_data_switch,priority,house_name,priority_server,version,"
                                         "original_type,project_subnet_id,project_device_id,server_type,"
                                         "static_server_ip,static_domain from tbl_project_network")),
                 expected);
    }

    void valuesAreConverted_data()
    {
        // Held as a QVariant so that text, null, real and 64-bit integer reach SQLite as what they
        // are and only the import converts them.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("arrives");
        // An apostrophe would end a text literal if the value were pasted into the insert
        // statement.
        QTest::newRow("quote in text") << QVariant("Tom's room") << "scene_remark" << "Tom's room";
        // The null must become an empty text; had it arrived as null, the comparison would read
        // "null".
        QTest::newRow("null text") << QVariant() << "scene_remark" << "";
        QTest::newRow("null integer") << QVariant() << "scene_no" << "0";
        QTest::newRow("letters in integer") << QVariant("abc") << "scene_no" << "0";
        QTest::newRow("number text in integer") << QVariant("12") << "scene_no" << "12";
        // Past the 32-bit range: 0, as for a non-number (never cut or wrapped).
        QTest::newRow("real 1e20") << QVariant(1e20) << "scene_no" << "0";
        QTest::newRow("real -3e9") << QVariant(-3e9) << "scene_no" << "0";
        // One past the largest 32-bit integer. Cut to 32 bits it would arrive as -2147483648, but
        // 0 is expected.
        QTest::newRow("integer 2147483648") << QVariant(qlonglong(2147483648LL)) << "scene_no" << "0";
        // One below the smallest; wrapped it would turn into 2147483647.
        QTest::newRow("integer -2147483649") << QVariant(qlonglong(-2147483649LL)) << "scene_no" << "0";
        // Both ends of the range are valid values and arrive unchanged.
        QTest::newRow("largest integer") << QVariant(qlonglong(2147483647)) << "scene_no" << "2147483647";
        QTest::newRow("smallest integer") << QVariant(qlonglong(-2147483648LL)) << "scene_no" << "-2147483648";
        // The fraction is dropped and not rounded, so 3.9 gives 3.
        QTest::newRow("real 3.9") << QVariant(3.9) << "scene_no" << "3";
    }

    void valuesAreConverted()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, column);
        QFETCH(QString, arrives);
        makeCurrentFile();
        // The column name is put into the text, since only values can be bound; the value itself
        // goes in through the question mark.
        run(file, QStringLiteral("insert into tbl_project_scene(scene_id,%1) values(1,?)").arg(column), {stored});
        QVERIFY(import());
        QCOMPARE(workRows(QStringLiteral("select %1 from tbl_project_scene").arg(column)), QStringList{arrives});
    }

    void realValuesKeepSixDecimals()
    {
        makeCurrentFile();
        // One row with the four kinds of input: a plain real, a null, a text that is no number and
        // a real with more than six decimals.
        run(file, QStringLiteral("insert into tbl_project_bms(measure_low,measure_high,min_value,max_value) "
                                 "values(0.1,null,'x',12.3456789)"));
        QVERIFY(import());
        QSqlQuery query = workDatabase.execQuery(
            QStringLiteral("select measure_low,measure_high,min_value,max_value from tbl_project_bms"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toDouble(), 0.1);
        QCOMPARE(query.value(1).toDouble(), 0.0);
        QVERIFY(!query.value(1).isNull());
        QCOMPARE(query.value(2).toDouble(), 0.0);
        // 12.3456789 is rounded at the sixth decimal to 12.345679. The two differ by about
        // 0.0000001, which QCOMPARE on doubles still notices.
        QCOMPARE(query.value(3).toDouble(), 12.345679);
    }

    // Every column of every project table arrives in its own column.
    void everyProjectColumnIsCopied()
    {
        int count = 0;
        const ProjectTableCopy *copies = projectTableCopies(&count);
        // A table added to or taken from the import's list has to be reflected here.
        QCOMPARE(count, 27);
        QStringList tables;
        for (int t = 0; t < count; ++t)
            tables << QLatin1String(copies[t].table);
        // Only copies are sorted for the comparison. The list itself keeps the import's order,
        // because tables[t] must go on matching copies[t] in the loops below.
        QStringList sorted = tables;
        sorted.sort();
        QStringList projectTables = projectTableNames();
        projectTables.sort();
        QCOMPARE(sorted, projectTables);

        makeCurrentFile();
        for (int t = 0; t < count; ++t) {
            const auto columns = columnsOf(copies[t]);
            QStringList names{QStringLiteral("id")};
            // The id is 900 or more on purpose: it must not be carried over, as every table is
            // expected to start at 1.
            QVariantList values{900 + t};
            for (int c = 0; c < columns.size(); ++c) {
                QVERIFY2(workingTableColumnNames(tables[t]).contains(columns[c].first),
                         qPrintable(tables[t] + QLatin1Char('.') + columns[c].first));
                // The double quotes let a column name pass that is also an SQL keyword.
                names << QLatin1Char('"') + columns[c].first + QLatin1Char('"');
                // Values are made from table and column, so swapped columns show up. For table 2,
                // column 3 they are 203 for an integer, 3.25 for a real and "t2.3" for a text.
                switch (columns[c].second) {
                case 'i': values << 100 * t + c; break;
                case 'r': values << c + 0.25; break;
                default: values << QStringLiteral("t%1.%2").arg(t).arg(c);
                }
            }
            // Columns the import does not know are left behind.
            QCOMPARE(workingTableColumnNames(tables[t]).size(), columns.size() + 1);
            QStringList marks;
            for (int i = 0; i < values.size(); ++i)
                marks << QStringLiteral("?");
            run(file, QStringLiteral("insert into %1(%2) values(%3)").arg(tables[t], names.join(','), marks.join(',')),
                values);
        }
        QVERIFY(import());
        for (int t = 0; t < count; ++t) {
            const auto columns = columnsOf(copies[t]);
            QSqlQuery query = workDatabase.execQuery(QStringLiteral("select * from ") + tables[t]);
            QVERIFY2(query.next(), qPrintable(tables[t]));
            QCOMPARE(query.value(QStringLiteral("id")).toInt(), 1);
            for (int c = 0; c < columns.size(); ++c) {
                // Read by name and not by position, so the test does not depend on the order of
                // the columns in the working table.
                const QVariant value = query.value(columns[c].first);
                const QString where = tables[t] + QLatin1Char('.') + columns[c].first;
                switch (columns[c].second) {
                case 'i': QVERIFY2(value.toInt() == 100 * t + c, qPrintable(where)); break;
                // A quarter is exact in binary and well within six decimals, so a plain == is
                // enough.
                case 'r': QVERIFY2(value.toDouble() == c + 0.25, qPrintable(where)); break;
                default: QVERIFY2(value.toString() == QStringLiteral("t%1.%2").arg(t).arg(c), qPrintable(where));
                }
            }
            // Exactly one row for each table: none doubled and none kept from the earlier project,
            // which had planted a room and a curtain.
            QVERIFY2(!query.next(), qPrintable(tables[t]));
        }
    }

    // The notes of the lights the program put on the homepage follow their
    // rows to the ids the open gives them; a note naming a row that is not
    // as it noted it (another light id, another address, a row gone), one
    // without the mark of a note made where its row's deletion takes it, and
    // a note of another kind, are not taken; the earlier project's go.
    void homepageNotesFollowTheirRows()
    {
        makeCurrentFile();
        const WorkingTable &notes = zigbeeRowDevicesTable();
        makeNoteTable();
        // The lights 40 to 43 will be numbered 1 to 4, so a note that is taken has to change its
        // row_id as well.
        run(file, QStringLiteral("insert into tbl_project_light(id,light_id,light_remark,subnet_id,device_id,channel,"
                                 "icon_name_of_light_on,brightness,room_id) values"
                                 "(40,5001,'Lamp',1,2,3,'light_on_7',77,0),(41,5002,'Desk',1,2,4,'light_on_2',20,0),"
                                 "(42,5003,'Spot',1,2,5,'light_on_3',30,0),(43,5004,'Hall',1,6,1,'light_on_4',40,0)"));
        // Of seven notes two fit. The first names row 40 with light 5001, and the one with 'bb'
        // names row 43 with light 5004 at 1/6. The others have light 5009 instead of 5003, the
        // address 1/2 instead of 1/6, row 44 that does not exist, kind 0 instead of 16, or no mark
        // in bound.
        run(file, QStringLiteral("insert into ") + notes.name
                      + QStringLiteral("(subnet_id,device_id,kind,device,row_id,number,bound) values"
                                       "(1,2,16,'',40,5001,1),(1,2,16,'',42,5009,1),(1,2,16,'',43,5004,1),"
                                       "(1,2,16,'',44,5005,1),(1,6,0,'aa',43,1,null),(1,6,16,'bb',43,5004,1),"
                                       "(1,2,16,'',41,5002,null)"));
        // The earlier project gets a noted light at the same address 1/2, so a note that outlived
        // the import would show up in the queries below.
        run(workDatabase, QStringLiteral("insert into tbl_project_light(id,light_id,subnet_id,device_id,room_id) "
                                         "values(7,6001,1,2,0)"));
        QVERIFY(HomepageLightNotes::note(1, 2, QString(), 7, true));
        QVERIFY(import());
        QCOMPARE(workRows(QStringLiteral("select id,light_id from tbl_project_light order by id")),
                 (QStringList{"1|5001", "2|5002", "3|5003", "4|5004"}));
        // Row 40 has become 1 and row 43 has become 4; the light ids, kept in number, are
        // unchanged.
        QCOMPARE(workRows(QStringLiteral("select subnet_id,device_id,kind,device,row_id,number from ") + notes.name
                          + QStringLiteral(" order by row_id")),
                 (QStringList{"1|2|16||1|5001", "1|6|16|bb|4|5004"}));
        QCOMPARE(HomepageLightNotes::ofAddress(1, 2), QVector<qint64>{1});
        QCOMPARE(HomepageLightNotes::ofAddress(1, 6), QVector<qint64>{4});
        // The file itself is left as it was.
        QCOMPARE(rowsOf(file, QStringLiteral("select row_id from ") + notes.name + QStringLiteral(" order by id")),
                 (QStringList{"40", "42", "43", "44", "43", "43", "41"}));
    }

    // A file whose trigger was dropped: a deletion there left its note, and
    // a later row may have taken the noted id. A note marked and naming its
    // row as it stands is not taken either.
    void fileWithoutItsTriggerOpensWithoutItsHomepageNotes()
    {
        makeCurrentFile();
        makeNoteTable(false);
        const QString notes = zigbeeRowDevicesTable().name;
        // Light and note agree in row, light id and address, and the note is marked. The missing
        // trigger is then the only reason left for not taking it.
        run(file, QStringLiteral("insert into tbl_project_light(id,light_id,light_remark,subnet_id,device_id,channel,"
                                 "room_id) values(40,5001,'Tile',1,2,3,0)"));
        run(file, QStringLiteral("insert into ") + notes
                      + QStringLiteral("(subnet_id,device_id,kind,device,row_id,number,bound) values(1,2,16,'',40,5001,1)"));
        QVERIFY(import());
        QCOMPARE(workRows(QStringLiteral("select id,light_id,room_id from tbl_project_light")), QStringList{"1|5001|0"});
        QCOMPARE(HomepageLightNotes::ofAddress(1, 2), QVector<qint64>());
        // The count also shows that the note table itself exists after the import, only without
        // rows.
        QCOMPARE(workRows(QStringLiteral("select count(*) from ") + notes), QStringList{"0"});
    }

    // A file of an earlier release, its note table without the mark: the
    // note of a light put on the homepage, left when the app editor deleted
    // it, names the tile added next on its row id, light id and address. The
    // file opens as any other and none of its notes is taken.
    void earlierReleaseFileOpensWithoutItsHomepageNotes()
    {
        makeCurrentFile();
        QVERIFY(HomepagePlaces::seedEarlierLeftover(file, 3));
        QVERIFY(import());
        // The tile row arrives like any other light; what is left out is the note that claims it.
        QCOMPARE(workRows(QStringLiteral("select light_id,light_remark,subnet_id,device_id,channel,room_id from "
                                         "tbl_project_light")),
                 QStringList{"5001|Tile|1|2|3|0"});
        QCOMPARE(HomepageLightNotes::ofAddress(1, 2), QVector<qint64>());
        QCOMPARE(workRows(QStringLiteral("select count(*) from ") + zigbeeRowDevicesTable().name),
                 QStringList{"0"});
    }

    // The working database of an earlier release with such a leftover, as
    // the program starts on it: the leftover goes and its row stays as it
    // is; a note made from then on stands until its row is deleted.
    void earlierReleaseWorkingDatabaseLosesItsHomepageNotes()
    {
        QVERIFY(HomepagePlaces::seedEarlierLeftover(workDatabase, 3));
        // Has to come after the leftover is planted: this call stands for the start of the program
        // and is what clears the notes.
        QVERIFY(HomepageLightNotes::ready());
        const QString notes = QStringLiteral("select count(*) from ") + zigbeeRowDevicesTable().name;
        QCOMPARE(workRows(notes), QStringList{"0"});
        QCOMPARE(workRows(QStringLiteral("select id,light_id,light_remark,room_id from tbl_project_light")),
                 QStringList{"1001|5001|Tile|0"});
        QCOMPARE(HomepageLightNotes::ofAddress(1, 2), QVector<qint64>());
        // The same row that lost its old note can be noted again, so the clearing does not shut
        // the row out for good.
        QVERIFY(HomepageLightNotes::note(1, 2, QString(), 1001, true));
        QCOMPARE(HomepageLightNotes::ofAddress(1, 2), QVector<qint64>{1001});
        // Deleting the light is enough; no further call is made before the count, so the trigger
        // must have removed the note.
        run(workDatabase, QStringLiteral("delete from tbl_project_light where id=1001"));
        QCOMPARE(workRows(notes), QStringList{"0"});
    }

    // A working database of this release where a note cannot show its row
    // is still the light it noted: its trigger dropped (a deletion since may
    // have left the note to a later row), or a note without the mark. Such a
    // note moves nothing, whichever of the two rules would let it: the
    // light row stays as it is.
    void aNoteThatCannotNameItsRowMovesNothing_data()
    {
        // Each fault is paired with the number of notes expected to remain, since the two are
        // handled differently.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("notesLeft");
        QTest::newRow("trigger dropped") << "trigger" << "0";
        QTest::newRow("note without the mark") << "unmarked" << "1";
    }

    void aNoteThatCannotNameItsRowMovesNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, notesLeft);
        // Called first so that the note table and its trigger are in order; the fault is brought
        // in only afterwards.
        QVERIFY(HomepageLightNotes::ready());
        run(workDatabase, QStringLiteral("insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,"
                                         "device_id,channel,icon_name_of_light_on,icon_name_of_light_off,brightness,"
                                         "rgb,room_id) values(1001,5001,0,'Hall',1,2,3,'on','off',30,0,0)"));
        const QString notes = QStringLiteral("select count(*) from ") + zigbeeRowDevicesTable().name;
        if (fault == QLatin1String("trigger")) {
            QVERIFY(HomepageLightNotes::note(1, 2, QString(), 1001, true));
            // The note is shown to work before the trigger is dropped, so the empty answer later
            // can only come from the drop.
            QCOMPARE(HomepageLightNotes::ofAddress(1, 2), QVector<qint64>{1001});
            run(workDatabase, QStringLiteral("drop trigger tbl_project_light_homepage_note_goes"));
        } else {
            // Written by hand and without the bound column, which leaves the note unmarked
            // although row, light id and address all fit.
            run(workDatabase, QStringLiteral("insert into ") + zigbeeRowDevicesTable().name
                                  + QStringLiteral("(subnet_id,device_id,kind,device,row_id,number) "
                                                   "values(1,2,16,'',1001,5001)"));
        }
        // Must come before the count below. With the trigger gone it is this call that empties the
        // table, giving 0; the unmarked note is only passed over and stays, giving 1.
        QCOMPARE(HomepageLightNotes::ofAddress(1, 2), QVector<qint64>());
        QCOMPARE(workRows(notes), QStringList{notesLeft});
        QCOMPARE(workRows(QStringLiteral("select id,light_id,light_remark,room_id from tbl_project_light")),
                 QStringList{"1001|5001|Hall|0"});
    }

    // Checked before anything is cleared: the working database, network
    // settings included, stays as it was.
    void fileThatIsNoProjectChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing" << "The project file cannot be opened.";
        QTest::newRow("text file") << "text" << "The file is not a project file.";
        QTest::newRow("empty file") << "empty" << "The file is not a project file.";
        QTest::newRow("other database") << "other" << "The file is not a project file.";
        QTest::newRow("version only") << "version" << "The file is not a project file.";
        QTest::newRow("device list without addresses") << "columns" << "The file is not a project file.";
        QTest::newRow("working database") << "self" << "The project file is the working database.";
    }

    void fileThatIsNoProjectChangesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QString path = filePath;
        // These two are written as raw bytes, with the database connection never used. SQLite
        // opens an empty file as a database without tables, so that one has to be refused for what
        // it lacks.
        if (kind == QLatin1String("text") || kind == QLatin1String("empty")) {
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly));
            if (kind == QLatin1String("text"))
                text.write(QByteArray(4096, 'x'));
        } else if (kind == QLatin1String("other")) {
            run(file, QStringLiteral("create table contacts(name text, phone text)"));
            run(file, QStringLiteral("insert into contacts values('a','1')"));
        } else if (kind == QLatin1String("version")) {
            // A version table alone does not make a project, even though current project files
            // have one.
            run(file, createTableStatement(QStringLiteral("tbl_version")));
        } else if (kind == QLatin1String("columns")) {
            // The table name is right, but the subnet and device columns that the import sorts by
            // are absent.
            run(file, QStringLiteral("create table tbl_online(name text)"));
        } else if (kind == QLatin1String("self")) {
            // Loading the working database into itself would clear the source before it was read,
            // so it must be refused by its path.
            path = workDatabase.databaseName();
        }
        file.close();
        // Taken after the set-up and just before the call, so any difference afterwards is the
        // import's doing.
        const QStringList before = dump(workDatabase);
        const QStringList networkBefore = networkInMemory();
        QString error;
        // Must be set before the call. Qt Test also fails the case if the announced warning never
        // comes, so the logging is checked as well.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        QVERIFY(!importProjectFile(path, &error));
        QCOMPARE(error, message);
        QCOMPARE(dump(workDatabase), before);
        QCOMPARE(networkInMemory(), networkBefore);
        // SQLite creates a missing file when it opens it for writing, so the import must not leave
        // an empty database behind at that path.
        if (kind == QLatin1String("missing"))
            QVERIFY(!QFileInfo::exists(path));
    }

    // A file that opens but cannot be read to its end is an error: nothing of
    // it is kept and the earlier project stays, so no later save writes a
    // part of it over the file.
    void fileDamagedInTheMiddleChangesNothing()
    {
        makeCurrentFile();
        addRoom(file, 1, QStringLiteral("room_1"), QStringLiteral("Hall"));
        file.transaction([this]() {
            // 3000 lights with remarks of 200 letters make about 600,000 bytes, so nearly the
            // whole file consists of light rows.
            for (int light = 1; light <= 3000; ++light)
                run(file, QStringLiteral("insert into tbl_project_light(light_id,light_remark,room_id) values(?,?,1)"),
                    {light, QString(200, QLatin1Char('a' + light % 26))});
            return true;
        });
        file.close();
        // Pages in the middle of the lights overwritten, the schema at the start untouched.
        QFile raw(filePath);
        QVERIFY(raw.open(QIODevice::ReadWrite));
        const qint64 size = raw.size();
        // Guards the premise of the case: only in a file this large is the middle sure to lie
        // among the lights.
        QVERIFY(size > 600 * 1024);
        // Half the size is rounded down to a multiple of 4096. A size of 700,000 gives 350,000 and
        // then 85 * 4096 = 348,160. Four blocks of 4096 bytes are overwritten from there.
        QVERIFY(raw.seek(size / 2 / 4096 * 4096));
        raw.write(QByteArray(4 * 4096, '\xA5'));
        // Closing writes out the buffered bytes, so the import is sure to meet the damage.
        raw.close();

        const QStringList before = dump(workDatabase);
        const QStringList networkBefore = networkInMemory();
        QString error;
        // Two warnings are expected, first the read error and then the message that also comes
        // back in error.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Project file read error:")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The project file cannot be read")));
        QVERIFY(!importProjectFile(filePath, &error));
        QCOMPARE(error, QStringLiteral("The project file cannot be read to its end: it is damaged."));
        // The import gets as far as reading rows before it meets the damage, so this shows that
        // whatever it had already written was taken back.
        QCOMPARE(dump(workDatabase), before);
        QCOMPARE(networkInMemory(), networkBefore);
    }

    // A password sealed with another computer's key cannot be opened here:
    // the project is loaded and the user is told to enter it again.
    void passwordOfAnotherComputerIsReported()
    {
        makeCurrentFile();
        // Sealed while this computer's key is still the one in use; the same file is then imported
        // twice, before and after the key changes.
        const QString sealed = protectPassword(QStringLiteral("ab12"));
        run(file, QStringLiteral("insert into tbl_network(net_style,server_ip,domain_name,ip_port_mac,password,"
                                 "host_ip) values(1,'127.0.0.9','','0A-0B',?,'')"),
            {sealed});
        addRoom(file, 2, QStringLiteral("room_2"), QStringLiteral("Kitchen"));
        file.close();

        QString error;
        QString notice;
        QVERIFY(importProjectFile(filePath, &error, &notice));
        // With the matching key there is no notice and the password arrives in plain form. This
        // shows that the second result is due to the key and not to the file.
        QCOMPARE(notice, QString());
        QCOMPARE(networkPassword, QStringLiteral("ab12"));

        // This computer's key is another one from now on.
        writeNativeSetting(QLatin1String(passwordKeySetting), QString());
        // Still a success: an unreadable password is told through notice, not through error, and
        // does not stop the project from loading.
        QVERIFY(importProjectFile(filePath, &error, &notice));
        QCOMPARE(notice, QStringLiteral("The network password of the project cannot be read on this computer, "
                                        "please enter it again!"));
        // Only the password is empty; the other network settings of the file are taken over.
        QCOMPARE(networkInMemory(), (QStringList{"1", "127.0.0.9", "", "0A-0B", "", ""}));
        QCOMPARE(workRows(QStringLiteral("select room_name from tbl_project_room")), QStringList{"Kitchen"});
    }

    // From a job: the network settings reach this thread, which reads them.
    void importFromWorkerThread()
    {
        makeCurrentFile();
        run(file, QStringLiteral("insert into tbl_network(net_style,server_ip,domain_name,ip_port_mac,password,"
                                 "host_ip) values(1,'127.0.0.9','','','','')"));
        addRoom(file, 4, QStringLiteral("room_4"), QStringLiteral("Kids Room"));
        file.close();
        workDatabase.close(); // the job opens its own connection
        const QString path = filePath;
        // The path is captured by value, so the job does not touch the test object from its
        // thread. It closes workDatabase itself because a Qt database connection may only be used
        // in the thread that opened it.
        QVERIFY(TestEnv::runJob([path]() {
            const bool imported = importProjectFile(path);
            workDatabase.close();
            return imported;
        }));
        QCOMPARE(networkInMemory(), (QStringList{"1", "127.0.0.9", "", "", "", ""}));
        QCOMPARE(workRows(QStringLiteral("select room_name from tbl_project_room")), QStringList{"Kids Room"});
    }
};

// Runs the cases under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestProjectImport)
#include "tst_projectimport.moc"
