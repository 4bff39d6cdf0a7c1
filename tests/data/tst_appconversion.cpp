// The app database conversion: export of the project tables, import back,
// the upgrade of older app databases and the switch of the current project.
// Fixtures are SQL text run by the sqlite3 program; results are read with it.
#include "appconversion.h"
#include "appdatabase.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "projectxml.h"
#include "testenv.h"
#include "workingdatabase.h"
#include "workingschema.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// A file that can't be opened and an empty file both give an empty array, so comparing two results
// proves something only where the file is known to hold bytes.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A is current and at db_version 7.2, B is at 7.1. The upgrade tests build on that gap: after a
// good upgrade B reads 7.2, after a failed one still 7.1.
const char *const projectXmlAB =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<general>\n"
    "<project><name>A</name><db_version>7.2</db_version></project>\n"
    "<project><name>B</name><db_version>7.1</db_version></project>\n"
    "<current><name>A</name></current>\n</general>\n";

} // namespace

// Rows go from the working tables to an app file and back. The conversion writes through
// workDatabase, while sql() opens the same file from another process and so sees only what has
// been committed. init() gives every test its own folder and working file, so no test depends on
// the rows of another.
class TestAppConversion : public QObject
{
    Q_OBJECT

    QString home;
    // Path of this round's working database, the file that workDatabase is pointed at in init().
    QString work;
    // Goes up in init(), which Qt Test runs before each test function and also before each data
    // row. The first round uses set1/ and work1.db3.
    int round = 0;

    // The answer has columns joined by '|' and rows by a newline. NULL prints as nothing, just
    // like empty text, which is why queries that must tell them apart use quote(). Statements that
    // run without output or error give an empty string, and the fixtures are checked for that.
    QString sql(const QString &path, const QString &statement) { return TestEnv::sqliteSays(path, statement); }
    QString appPath(const QString &name) { return appDatabasePathOf(name); }

    // Makes app project A's database and runs the statements in it; what sqlite3 said.
    QString fillAppDatabase(const QString &statements)
    {
        // currentProjectPath ends in a slash, so the name can be appended directly, as in set3/A.
        // The folder has to be there first, as SQLite creates files but no folders.
        QDir().mkpath(currentProjectPath + QStringLiteral("A"));
        createAppDatabase(appPath(QStringLiteral("A")));
        return sql(appPath(QStringLiteral("A")), statements);
    }

    // The working project tables, every column but id, in id order.
    QString projectDump()
    {
        // The id values are left out, but the rows are sorted by them: two dumps are equal when
        // the same rows stand in the same order, even if their ids differ. A test that cares about
        // the ids has to read them itself.
        QStringList out;
        for (const QString &table : projectTableNames()) {
            QStringList columns = workingTableColumnNames(table);
            columns.removeAll(QStringLiteral("id"));
            out << table + QLatin1Char(':')
                       + sql(work, QStringLiteral("select ") + columns.join(QLatin1Char(',')) + QStringLiteral(" from ")
                                       + table + QStringLiteral(" order by id"));
        }
        return out.join(QLatin1Char('\n'));
    }

    QString appDump(const QString &path)
    {
        // Sorting by rowid makes the order of the rows part of the comparison, not only their
        // content.
        QStringList out;
        for (const QString &table : appRebuiltTableNames())
            out << table + QLatin1Char(':') + sql(path, QStringLiteral("select * from ") + table + QStringLiteral(" order by rowid"));
        return out.join(QLatin1Char('\n'));
    }

    void fillProject()
    {
        // The expected texts of several tests are derived from these rows, so a change here has to
        // be followed there. The rooms are inserted as 7, 0, 3, which puts the homepage in the
        // middle by id; light 2 spans three rows; appliance 9 sits in room 0; the network password
        // is NULL.
        const QString fixture = QStringLiteral(
            "insert into tbl_project_room(room_id,display_type,icon_name,room_name) values"
            "(7,0,'room_2','Den'),(0,0,'room_1','homepage'),(3,1,'room_3','O''Brien \"big\" 客厅');"
            "insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,rgb,room_id)"
            " values(1,0,'a',1,10,1,0,3),(2,2,'r',1,11,1,1,3),(2,2,'g',1,11,2,2,3),(2,2,'b',1,11,3,3,3),(3,0,'z',1,12,4,0,7);"
            "insert into tbl_project_bms(bms_id,bms_type,bms_remark,unit,measure_low,open,close,room_id) values"
            "(1,3,'door','kWh',3.14159265,'Ajar','Shut',3),(2,2,'meter','kWh',0.1,'Ajar','Shut',3);"
            "insert into tbl_project_appliance(appliance_id,appliance_remark,room_id) values"
            "(4,'fan',2),(5,'tv',4),(9,'Evening',0);"
            "insert into tbl_project_mood_command(command_id,mood_id,prm1,prm2,prm3,prm4,room_id) values(1,2,5,6,7,8,3);"
            "insert into tbl_project_water_manager(water_manager_id,water_tank_max_capacity,room_id) values(1,2.5,4);"
            "insert into tbl_project_network(subnet_id,device_id,password,project_subnet_id) values(1,2,NULL,'186');"
            "insert into tbl_project_universal_switch(universal_switch_id,remark) values(1,'u');"
            "insert into tbl_project_scene(scene_id,scene_remark) values(1,'kept');");
        // When this comparison fails, the macro by default returns from fillProject() only. The
        // calling test is marked as failed but still runs on.
        QCOMPARE(sql(work, fixture), QString());
    }

private slots:
    void initTestCase()
    {
        home = TestEnv::isolate();
    }

    void init()
    {
        ++round;
        currentProjectPath = QStringLiteral("%1/set%2/").arg(home).arg(round);
        QVERIFY(QDir().mkpath(currentProjectPath));
        QFile xml(currentProjectPath + QStringLiteral("project.xml"));
        QVERIFY(xml.open(QIODevice::WriteOnly));
        xml.write(projectXmlAB);
        // The text may sit in the write buffer until the file is closed, and the code under test
        // opens project.xml by its path.
        xml.close();
        work = QStringLiteral("%1/work%2.db3").arg(home).arg(round);
        // The order matters: close the last round's file, set the new name, then create the
        // tables. Otherwise the statements below would meet the old file, where the tables already
        // exist.
        workDatabase.close();
        workDatabase.setDatabaseName(work);
        for (const QString &table : projectTableNames())
            QVERIFY(workDatabase.execDML(createTableStatement(table)));
    }

    void cleanupTestCase()
    {
        // init() closes the file of the round before it; the last round has no successor, so its
        // file is closed here.
        workDatabase.close();
    }

    // Only the columns that have no partner on the other side take a constant.
    void columnMapsPairEveryColumn()
    {
        // Both lists are sorted because only the names have to agree, not the order in which the
        // two functions give them.
        QStringList tables = convertedAppTables();
        tables.sort();
        QStringList rebuilt = appRebuiltTableNames();
        rebuilt.sort();
        QCOMPARE(tables, rebuilt);
        for (const QString &table : convertedAppTables()) {
            // A column without a partner turns up in one of these two lists and fails the test
            // unless it is a named exception. The exceptions show in the data: HomeTheaterID and
            // ReverseControl are exported as 0, and the water manager's room_id is 0 after an
            // import.
            const QStringList appOnly = appColumnsWithoutProjectSource(table);
            const QStringList projectOnly = projectColumnsWithoutAppSource(table);
            if (table == QLatin1String("tbl_MoodCommand"))
                QCOMPARE(appOnly, QStringList{"HomeTheaterID"});
            else if (table == QLatin1String("tbl_WaterManager"))
                QCOMPARE(appOnly, QStringList{"ReverseControl"});
            else
                QVERIFY2(appOnly.isEmpty(), qPrintable(table + QLatin1Char(' ') + appOnly.join(QLatin1Char(','))));
            if (table == QLatin1String("tbl_WaterManager"))
                QCOMPARE(projectOnly, QStringList{"room_id"});
            else
                QVERIFY2(projectOnly.isEmpty(), qPrintable(table + QLatin1Char(' ') + projectOnly.join(QLatin1Char(','))));
        }
    }

    void exportWritesTheAppRows()
    {
        fillProject();
        const QString path = appPath(QStringLiteral("A"));
        QVERIFY(QDir().mkpath(currentProjectPath + QStringLiteral("A")));
        QString error;
        QVERIFY2(exportProjectToAppDatabase(path, &error), qPrintable(error));
        // The three rows of light 2 stay three rows, told apart by Rgb 1, 2, 3. ID counts through
        // the whole table, 1 to 5, and does not start again for each light.
        QCOMPARE(sql(path, QStringLiteral("select Rgb,ID,Channel from tbl_Light order by rowid")),
                 QStringLiteral("0|1|1\n1|2|1\n2|2|2\n3|2|3\n0|3|4"));
        // The homepage first, then the rooms in their shown order (room 7 before 3).
        QCOMPARE(sql(path, QStringLiteral("select RoomID,ID,RoomName from tbl_Room order by rowid")),
                 QStringLiteral("0|0|homepage\n7|1|Den\n3|2|O'Brien \"big\" 客厅"));
        // What the unit columns hold depends on the type. For type 3, BMSUnit takes close and
        // BMSUnit2 takes open, and the unit kWh is dropped. For type 2, BMSUnit takes the unit,
        // BMSUnit2 stays empty, and open and close are dropped. The value 3.14159265 arrives as
        // 3.141593.
        QCOMPARE(sql(path, QStringLiteral("select ID,Type,BMSUnit,BMSUnit2,BMSMeasureLow from tbl_BMS order by rowid")),
                 QStringLiteral("1|3|Shut|Ajar|3.141593\n2|2|kWh||0.1"));
        QCOMPARE(sql(path, QStringLiteral("select RoomID,ApplianceID,ID from tbl_Appliance order by rowid")),
                 QStringLiteral("2|4|1\n4|5|2"));
        // The appliance row in room 0 is exported as a scene: appliance_id 9 becomes SceneID 9 and
        // its remark SceneRemark. It is therefore absent from tbl_Appliance above, and ID starts
        // at 1 in each of the two tables. The row 'kept' of tbl_project_scene is not exported.
        QCOMPARE(sql(path, QStringLiteral("select RoomID,SceneID,ID,SceneRemark from tbl_Scene")),
                 QStringLiteral("0|9|1|Evening"));
        QCOMPARE(sql(path, QStringLiteral("select Parameter1,Parameter4,HomeTheaterID from tbl_MoodCommand")),
                 QStringLiteral("5|8|0"));
        QCOMPARE(sql(path, QStringLiteral("select WaterTankMaxCapacity,ReverseControl from tbl_WaterManager")),
                 QStringLiteral("2.5|0"));
        // quote() shows that the NULL password was written as empty text, and typeof() that 186
        // stayed text instead of becoming a number.
        QCOMPARE(sql(path, QStringLiteral("select quote(password),project_subnetID,typeof(project_subnetID) from tbl_Network")),
                 QStringLiteral("''|186|text"));

        // Again, unchanged: the same rows.
        const QString first = appDump(path);
        // An export has to replace the rows of the one before. If it added to them, the second
        // dump would hold each row twice.
        QVERIFY(exportProjectToAppDatabase(path));
        QCOMPARE(appDump(path), first);
    }

    void failedExportKeepsTheAppDatabase()
    {
        fillProject();
        const QString path = appPath(QStringLiteral("A"));
        QVERIFY(QDir().mkpath(currentProjectPath + QStringLiteral("A")));
        QVERIFY(exportProjectToAppDatabase(path));
        const QByteArray before = appDump(path).toUtf8();
        // A project table that cannot be read half way through the steps.
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_room")));
        QVERIFY(workDatabase.execDML(QStringLiteral("drop table tbl_project_security")));
        QString error;
        QVERIFY(!exportProjectToAppDatabase(path, &error));
        // The message passed in is the failure that the dropped table provokes; the empty answer
        // means that no other SQL failure was noted.
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("no such table: tbl_project_security")), QString());
        QVERIFY(!error.isEmpty());
        // The room rows were deleted before this export, so a tbl_Room rewritten before the
        // failure would now differ from the first export. Equal dumps mean that the steps already
        // done were undone as well.
        QCOMPARE(appDump(path).toUtf8(), before);
    }

    void importRestoresTheExportedRows()
    {
        fillProject();
        const QString path = appPath(QStringLiteral("A"));
        QVERIFY(QDir().mkpath(currentProjectPath + QStringLiteral("A")));
        QVERIFY(exportProjectToAppDatabase(path));
        QVERIFY(importProjectFromAppDatabase(path));
        // NULLs came back as 0 and empty text, the point of type 3 without its unit.
        QCOMPARE(sql(work, QStringLiteral("select quote(subnet_id),quote(appliance_image_name) from tbl_project_appliance limit 1")),
                 QStringLiteral("0|''"));
        // For type 3 the two app units are read back as close and open, for type 2 the first one
        // is read back as the unit. What the export dropped stays lost: kWh of the first point,
        // Ajar and Shut of the second.
        QCOMPARE(sql(work, QStringLiteral("select bms_type,unit,open,close,measure_low from tbl_project_bms")),
                 QStringLiteral("3||Ajar|Shut|3.141593\n2|kWh|||0.1"));
        // The fixture had room 4 here. The app table has no column for it, so the number can't
        // survive the trip.
        QCOMPARE(sql(work, QStringLiteral("select room_id from tbl_project_water_manager")), QStringLiteral("0"));
        // These two tables fare differently: the universal switch row is gone after the trip,
        // while the scene row stays as it was.
        QCOMPARE(sql(work, QStringLiteral("select count(*) from tbl_project_universal_switch")), QStringLiteral("0"));
        QCOMPARE(sql(work, QStringLiteral("select scene_remark from tbl_project_scene")), QStringLiteral("kept"));

        // From here on a round trip gives back every row, ids included.
        const QString before = projectDump() + sql(work, QStringLiteral("select id from tbl_project_light"));
        QVERIFY(exportProjectToAppDatabase(path));
        // With the tables emptied, the rows compared below can only come from the app file.
        for (const QString &table : projectTableNames())
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from ") + table));
        // The import does not bring back tbl_project_scene, so its row is restored here; without
        // it the dumps would differ.
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_scene(scene_id,scene_remark) values(1,'kept')")));
        QVERIFY(importProjectFromAppDatabase(path));
        QCOMPARE(projectDump() + sql(work, QStringLiteral("select id from tbl_project_light")), before);
    }

    // The note of whose Zigbee rows are whose names rows by id: an import,
    // which makes every project row anew, empties it, so that a row of the
    // import never passes for a device's row of before.
    void importEmptiesTheZigbeeRowNote()
    {
        fillProject();
        const QString path = appPath(QStringLiteral("A"));
        QVERIFY(QDir().mkpath(currentProjectPath + QStringLiteral("A")));
        QVERIFY(exportProjectToAppDatabase(path));
        const WorkingTable &note = zigbeeRowDevicesTable();
        // init() creates only the tables of projectTableNames(), so the note may not exist yet.
        // Its name and columns are taken from the program's own description; only the insert below
        // spells the columns out.
        QVERIFY(workDatabase.execDML(QStringLiteral("create table if not exists %1(%2)")
                                         .arg(note.name, note.columns.join(QLatin1Char(',')))));
        // The entry points to row_id 1, an id that a newly imported row can take again. If it were
        // left in place, it would claim that row for the old device.
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into %1(subnet_id,device_id,kind,device,row_id,number) "
                                                    "values(1,2,0,'00AA/1',1,4)")
                                         .arg(note.name)));
        QVERIFY(importProjectFromAppDatabase(path));
        QCOMPARE(sql(work, QStringLiteral("select count(*) from ") + note.name), QStringLiteral("0"));
    }

    // The order set by dragging in the Rooms Manager (the rows' id) outlives
    // an export and import, and a switch away and back.
    void roomOrderSurvivesExportAndSwitch()
    {
        // Hall is parked at 2147483647 so that no two rows share an id at any step. Bath then
        // moves from 3 to 1, and Hall from the parking place to 3. By id the rows now read Bath 1,
        // Den 2, Hall 3, homepage 4.
        QCOMPARE(sql(work, QStringLiteral(
                     "insert into tbl_project_room(id,room_id,display_type,icon_name,room_name) values"
                     "(1,1,0,'room_1','Hall'),(2,2,0,'room_2','Den'),(3,3,0,'room_3','Bath'),(4,0,0,'room_1','homepage');"
                     // Bath dragged onto Hall: the two swap their ids.
                     "update tbl_project_room set id=2147483647 where room_id=1;"
                     "update tbl_project_room set id=1 where room_id=3;"
                     "update tbl_project_room set id=3 where room_id=1;")),
                 QString());
        const QString shown = QStringLiteral("select room_name from tbl_project_room where room_id>0 order by id");
        QCOMPARE(sql(work, shown), QStringLiteral("Bath\nDen\nHall"));
        const QString path = appPath(QStringLiteral("A"));
        QVERIFY(QDir().mkpath(currentProjectPath + QStringLiteral("A")));
        QVERIFY(exportProjectToAppDatabase(path));
        // ID is the shown position, not the room number: room 3 (Bath) has 1, room 2 has 2, room 1
        // (Hall) has 3. The homepage has 0 although its working row comes last.
        QCOMPARE(sql(path, QStringLiteral("select RoomID,ID from tbl_Room order by ID")),
                 QStringLiteral("0|0\n3|1\n2|2\n1|3"));
        QVERIFY(importProjectFromAppDatabase(path));
        QCOMPARE(sql(work, shown), QStringLiteral("Bath\nDen\nHall"));

        QVERIFY(TestEnv::runJob([]() { return switchProject(QStringLiteral("A"), QStringLiteral("B")); }));
        // Shows that A's rooms have left the working tables. The names found after the switch back
        // must then come from A's app file and are not simply leftovers.
        QVERIFY(sql(work, shown) != QStringLiteral("Bath\nDen\nHall"));
        QVERIFY(TestEnv::runJob([]() { return switchProject(QStringLiteral("B"), QStringLiteral("A")); }));
        QCOMPARE(sql(work, shown), QStringLiteral("Bath\nDen\nHall"));
    }

    // Integers past the 32-bit range read as 0, like text that is no number;
    // a room whose number is no number or negative is no room.
    void importTakesOnlyIntegersInRange()
    {
        const QString path = appPath(QStringLiteral("A"));
        // The delete clears the rooms that createAppDatabase() may have put in, so that only the
        // rows below are imported.
        QCOMPARE(fillAppDatabase(QStringLiteral(
                     "delete from tbl_Room;"
                     "insert into tbl_Light(LightID,Channel) values(1,1e20),(2,-3e9),(3,2147483648),(4,2147483647),"
                     "(5,-2147483648),(6,-2147483649),(7,3.9),(8,-1e300),(9,'12'),(10,'99999999999');"
                     "insert into tbl_Room(RoomID,RoomName) values('abc','text'),(-1,'negative'),(NULL,'null'),"
                     "(1e20,'too big'),(4294967296,'past 32 bits'),(0,'homepage'),(4,'four'),(2147483647,'largest')")),
                 QString());
        // Checks the fixture itself: SQLite keeps 1e20 as a real, but stores -3e9 and 2147483648
        // as 64-bit integers. The import thus meets out-of-range numbers in both storage forms.
        QCOMPARE(sql(path, QStringLiteral("select typeof(Channel) from tbl_Light where LightID in (1,2,3)")),
                 QStringLiteral("real\ninteger\ninteger"));
        QVERIFY(importProjectFromAppDatabase(path));
        // Both limits are kept, 2147483647 and -2147483648. One step beyond either gives 0; the
        // value neither wraps round nor stops at the limit. The fraction of 3.9 is cut off, giving
        // 3, and the text '12' counts as the number 12.
        QCOMPARE(sql(work, QStringLiteral("select light_id,channel from tbl_project_light order by id")),
                 QStringLiteral("1|0\n2|0\n3|0\n4|2147483647\n5|-2147483648\n6|0\n7|3\n8|0\n9|12\n10|0"));
        // A room number out of range drops the row, while a channel out of range becomes 0. The
        // difference matters because 0 is the homepage: 4294967296 is 2 to the power of 32 and
        // would become 0 if cut to 32 bits, giving a second homepage.
        QCOMPARE(sql(work, QStringLiteral("select room_id,room_name from tbl_project_room order by id")),
                 QStringLiteral("0|homepage\n4|four\n2147483647|largest"));
    }

    // A light whose room the import refused keeps no room: it lands neither
    // on the homepage nor in the refused room, and goes into no export.
    void lightOfARefusedRoomIsNotExported()
    {
        const QString path = appPath(QStringLiteral("A"));
        QCOMPARE(fillAppDatabase(QStringLiteral(
                     "delete from tbl_Room;"
                     "insert into tbl_Room(RoomID,RoomName) values(-7,'negative'),('abc','text'),(0,'homepage'),(4,'four');"
                     "insert into tbl_Light(LightID,Rgb,RoomID) values(1,0,-7),(2,0,'abc'),(3,0,4),(4,0,0),(5,0,1e20)")),
                 QString());
        QVERIFY(importProjectFromAppDatabase(path));
        // quote() makes the NULL visible. A 0 would put lights 1, 2 and 5 on the homepage next to
        // light 4, which really belongs there.
        QCOMPARE(sql(work, QStringLiteral("select light_id,quote(room_id) from tbl_project_light order by id")),
                 QStringLiteral("1|NULL\n2|NULL\n3|4\n4|0\n5|NULL"));
        QVERIFY(exportProjectToAppDatabase(path));
        // Lights without a room are skipped, so a file exported after such an import holds fewer
        // lights than the file that was read.
        QCOMPARE(sql(path, QStringLiteral("select LightID,RoomID from tbl_Light order by rowid")),
                 QStringLiteral("3|4\n4|0"));
    }

    void importOfMissingOrUnreadableFiles()
    {
        fillProject();
        // A file that is no database: nothing changes, neither file nor tables.
        const QString broken = currentProjectPath + QStringLiteral("broken.db3");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An SQLite file starts with a fixed header text. These bytes don't have it, so SQLite
        // rejects the file when it first reads it.
        file.write(QByteArray(4096, 'x'));
        file.close();
        const QString before = projectDump();
        QVERIFY(!importProjectFromAppDatabase(broken));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("file is not a database")), QString());
        QCOMPARE(projectDump(), before);
        QCOMPARE(bytesOf(broken), QByteArray(4096, 'x'));

        // No file: the default rooms and the default network row.
        QVERIFY(importProjectFromAppDatabase(currentProjectPath + QStringLiteral("new.db3")));
        // A missing file is a success, unlike a broken one: the import returns true and the
        // defaults replace the rows of fillProject(). The homepage stands last by id, after the
        // five rooms.
        QCOMPARE(sql(work, QStringLiteral("select room_id,room_name from tbl_project_room order by id")),
                 QStringLiteral("1|Living Room\n2|Kitchen\n3|Master Room\n4|Kids Room\n5|Bath Room\n0|homepage"));
        QCOMPARE(sql(work, QStringLiteral("select subnet_id,priority,project_subnet_id,project_device_id from tbl_project_network")),
                 QStringLiteral("0|1|186|186"));
        QCOMPARE(sql(work, QStringLiteral("select count(*) from tbl_project_light")), QStringLiteral("0"));
    }

    void upgradeSplitsTextAddresses_data()
    {
        // Each input lists LightType, SubnetID, DeviceID, Channel, Rgb, LightID, in the column
        // order of the old table. The expected text has another order: SubnetID, DeviceID,
        // Channel, Rgb, LightType, LightID.
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("expected");
        // Row n takes part n of each text: the devices are 20, 20, 21 and the channels 1, 2, 3.
        // Rgb is numbered anew from 1, replacing the old 0, and all three rows keep LightID 7.
        QTest::newRow("rgb of three") << "(2,'1_1_1','20_20_21','1_2_3',0,7)"
                                      << "1|20|1|1|2|7\n1|20|2|2|2|7\n1|21|3|3|2|7";
        // The surplus fifth subnet part makes no fifth row.
        QTest::newRow("rgb of four, five given") << "(2,'1_1_1_1_1','5_5_5_5','1_2_3_4',0,7)"
                                                 << "1|5|1|1|2|7\n1|5|2|2|2|7\n1|5|3|3|2|7\n1|5|4|4|2|7";
        // Two rows come out although the device text has one part; the missing second part reads
        // as 0.
        QTest::newRow("rgb of two, short device") << "(2,'1_1','9','1_2',0,7)" << "1|9|1|1|2|7\n1|0|2|2|2|7";
        QTest::newRow("single channel") << "(0,'3','4','5',9,8)" << "3|4|5|9|0|8";
        // Type 1 is not split: '1_2' as a whole is no number and reads as 0, as do 'x' and the
        // empty text. Rgb 0 is kept as it was.
        QTest::newRow("not a number") << "(1,'1_2','x','',0,8)" << "0|0|0|0|1|8";
    }

    void upgradeSplitsTextAddresses()
    {
        QFETCH(QString, rows);
        QFETCH(QString, expected);
        const QString folder = currentProjectPath + QStringLiteral("B");
        QVERIFY(QDir().mkpath(folder));
        const QString path = appPath(QStringLiteral("B"));
        QCOMPARE(sql(path, QStringLiteral(
                               "create table tbl_Light(LightType INTEGER,SubnetID TEXT,DeviceID TEXT,Channel TEXT,"
                               "Rgb INTEGER,LightID INTEGER);"
                               "create table tbl_Room(RoomID INTEGER,RoomName TEXT);"
                               "insert into tbl_Room values(4,'It''s \"mine\"');"
                               "insert into tbl_Light values")
                               + rows),
                 QString());
        // Both answers must be true now and false after the upgrade. That covers the two things an
        // upgrade changes, the columns in the file and db_version in project.xml.
        QVERIFY(appDbHasTextAddressColumns(QStringLiteral("B")));
        QVERIFY(appDatabaseNeedsUpgrade(QStringLiteral("B")));
        QVERIFY(upgradeProjectDatabase(QStringLiteral("B")));
        QCOMPARE(sql(path, QStringLiteral("select SubnetID,DeviceID,Channel,Rgb,LightType,LightID from tbl_Light order by rowid")),
                 expected);
        // The sqlite3 program prints the number 1 and the text '1' alike, so the comparison above
        // can't show that the column type changed.
        QCOMPARE(sql(path, QStringLiteral("select typeof(SubnetID) from tbl_Light limit 1")), QStringLiteral("integer"));
        // Missing columns take their empty values; a missing table stays empty (no default rows).
        QCOMPARE(sql(path, QStringLiteral("select RoomID,ID,quote(IconName),RoomName,displayType from tbl_Room")),
                 QStringLiteral("4|0|''|It's \"mine\"|0"));
        QCOMPARE(sql(path, QStringLiteral("select count(*) from tbl_HomepageFunction")), QStringLiteral("0"));
        // Hidden files are listed too, so that a temporary or journal file left beside the
        // database would be noticed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"B.db3"});
        QVERIFY(!appDbHasTextAddressColumns(QStringLiteral("B")));
        QString version;
        QVERIFY(readProjectField(QStringLiteral("B"), QStringLiteral("db_version"), version));
        QCOMPARE(version, QStringLiteral("7.2"));
        QVERIFY(!appDatabaseNeedsUpgrade(QStringLiteral("B")));
    }

    void failedUpgradeLeavesTheFile()
    {
        const QString folder = currentProjectPath + QStringLiteral("B");
        QVERIFY(QDir().mkpath(folder));
        QFile file(appPath(QStringLiteral("B")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // In a real header a zero byte follows this text. Here a byte of value 1 stands in its
        // place, so the file begins like a database but is rejected as none.
        file.write(QByteArray("SQLite format 3") + QByteArray(200, '\1'));
        file.close();
        const QByteArray before = bytesOf(appPath(QStringLiteral("B")));
        QVERIFY(!upgradeProjectDatabase(QStringLiteral("B")));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("file is not a database")), QString());
        QCOMPARE(bytesOf(appPath(QStringLiteral("B"))), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"B.db3"});
        QString version;
        QVERIFY(readProjectField(QStringLiteral("B"), QStringLiteral("db_version"), version));
        // The version may rise only after the file has been converted; with 7.2 written here, the
        // old file would pass for an upgraded one.
        QCOMPARE(version, QStringLiteral("7.1"));
    }

    void switchExportsUpgradesAndImports()
    {
        fillProject();
        QVERIFY(QDir().mkpath(currentProjectPath + QStringLiteral("B")));
        QCOMPARE(sql(appPath(QStringLiteral("B")), QStringLiteral(
                     "create table tbl_Light(LightType INTEGER,SubnetID TEXT,DeviceID TEXT,Channel TEXT,Rgb INTEGER,LightID INTEGER);"
                     "insert into tbl_Light values(2,'1_1','2_2','3_4',1,6);"
                     "create table tbl_Room(RoomID INTEGER,ID INTEGER,IconName TEXT,RoomName TEXT,displayType INTEGER);"
                     "insert into tbl_Room values(1,0,'room_4','Hall',0)")),
                 QString());
        // A's rows as a round trip leaves them (NULLs become 0 and empty text).
        QVERIFY(QDir().mkpath(currentProjectPath + QStringLiteral("A")));
        // One round trip first brings A's rows into the form that a trip no longer changes.
        // Without it the comparison at the end would fail on the fixture's NULLs and dropped
        // fields.
        QVERIFY(exportProjectToAppDatabase(appPath(QStringLiteral("A"))));
        QVERIFY(importProjectFromAppDatabase(appPath(QStringLiteral("A"))));
        const QString projectA = projectDump();
        QString error;
        QVERIFY(TestEnv::runJob([&error]() { return switchProject(QStringLiteral("A"), QStringLiteral("B"), &error); }));
        // B's file was in the old text form, so these rows show that the upgrade ran before the
        // import: '3_4' was split into channels 3 and 4, with Rgb 1 and 2.
        QCOMPARE(sql(work, QStringLiteral("select subnet_id,device_id,channel,rgb,light_id from tbl_project_light order by id")),
                 QStringLiteral("1|2|3|1|6\n1|2|4|2|6"));
        QCOMPARE(sql(work, QStringLiteral("select room_id,room_name from tbl_project_room")), QStringLiteral("1|Hall"));
        // A's file still holds A's five light rows, not the two of B that now fill the working
        // table.
        QCOMPARE(sql(appPath(QStringLiteral("A")), QStringLiteral("select count(*) from tbl_Light")), QStringLiteral("5"));
        // project.xml is the caller's: the switch leaves "current" alone.
        QString current;
        QVERIFY(readCurrentProjectName(current));
        QCOMPARE(current, QStringLiteral("A"));

        // And back: A's rows return as they were.
        QVERIFY(TestEnv::runJob([]() { return switchProject(QStringLiteral("B"), QStringLiteral("A")); }));
        QCOMPARE(projectDump(), projectA);
    }

    void switchToAnUnreadableProjectChangesNothing()
    {
        fillProject();
        QVERIFY(QDir().mkpath(currentProjectPath + QStringLiteral("B")));
        QFile file(appPath(QStringLiteral("B")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'z'));
        file.close();
        const QString before = projectDump();
        QVERIFY(!TestEnv::runJob([]() { return switchProject(QStringLiteral("A"), QStringLiteral("B")); }));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("file is not a database")), QString());
        // The working tables must not be emptied before B has proved readable, or the current
        // project's rows would be gone from them after the failed switch.
        QCOMPARE(projectDump(), before);
        QCOMPARE(bytesOf(appPath(QStringLiteral("B"))), QByteArray(2048, 'z'));
        // A name that climbs out of the project folder must make the switch fail as well.
        QVERIFY(!switchProject(QStringLiteral("A"), QStringLiteral("../B")));
    }
};

QTEST_GUILESS_MAIN(TestAppConversion)
#include "tst_appconversion.moc"
