// The project-row writer against rows as the app editor leaves them, read
// back with sqlite3: a row is kept byte for byte when nothing it owns
// changed, updated in place (same id, the editor's columns kept) when it
// did, inserted only when missing, moved with its id when renumbered, and a
// failing statement rolls the whole write back. Each write runs under its
// cause: a read removes and overwrites nothing, a Save changes only the
// things the user changed, and what the writer refuses it says.
#include "cppsqlite3db.h"
#include "globals.h"
#include "pagefixture.h"
#include "projectids.h"
#include "projectrowwriter.h"
#include "projecttables.h"
#include "testenv.h"

#include <QSqlRecord>
#include <QtTest>

namespace {

QString folder;
int round = 0;

QString databasePath()
{
    return QStringLiteral("%1/work%2.db3").arg(folder).arg(round);
}

QString lights()
{
    return TestEnv::sqliteSays(databasePath(), QStringLiteral("select * from tbl_project_light order by id"));
}

// Two lights of device 1.2 as the app editor leaves them: ids and numbers
// that are not the lowest free, icons, brightness and fade of its own.
void seed()
{
    QVERIFY(openFreshWorkingDatabase(folder, ++round));
    QVERIFY(workDatabase.execDML(QStringLiteral(
        "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
        "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) "
        "values(5,77,1,'Hall',1,2,3,'light_on_7','light_off_7',77,0,3,0,0,'',4),"
        "(9,78,0,'Porch',1,2,4,'light_on_2','light_off_2',20,0,1,0,0,'',4)")));
}

ProjectRow light(int channel)
{
    return ProjectRow(QStringLiteral("tbl_project_light"))
        .key(QStringLiteral("subnet_id"), 1)
        .key(QStringLiteral("device_id"), 2)
        .key(QStringLiteral("channel"), channel);
}

// A Save on which the user changed everything of the row's thing.
WriteCause savingAll(const ProjectRow &row)
{
    return WriteCause::save().changed(ProjectThing::of(row).removable());
}

// What the writer refused since the last look, without the test function's name.
QStringList refused()
{
    QStringList texts;
    for (const QString &text : TestEnv::takeRefusals())
        texts << text.section(QStringLiteral(": "), 1);
    return texts;
}

} // namespace

class TestProjectRowWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { folder = PageFixture::prepare(); }

    void ownedColumnsInPlace()
    {
        seed();
        const QString before = lights();
        ProjectRow same = light(3).owned(QStringLiteral("room_id"), 4).owned(QStringLiteral("light_remark"), "Hall");
        same.freshNumber(QStringLiteral("light_id"), [] { return nextFreeLightId(); });
        QCOMPARE(ProjectRowWriter::write(savingAll(same), [&] { return ProjectRowWriter::put(same) == ProjectRowWriter::Outcome::Found; }),
                 true);
        QCOMPARE(lights(), before);

        ProjectRow moved = light(3).owned(QStringLiteral("room_id"), 6);
        QVERIFY(ProjectRowWriter::write(savingAll(moved), [&] { return ProjectRowWriter::put(moved) == ProjectRowWriter::Outcome::Found; }));
        QCOMPARE(lights(), QStringLiteral("5|77|1|Hall|1|2|3|light_on_7|light_off_7|77|0|3|0|0||6\n"
                                          "9|78|0|Porch|1|2|4|light_on_2|light_off_2|20|0|1|0|0||4"));
    }

    // A row that stands keeps what only a new row takes: the starting icons,
    // zeros and fresh number go nowhere, the owned column changes alone.
    void newRowColumnsKeptOnUpdate()
    {
        seed();
        ProjectRow edited = light(4).owned(QStringLiteral("light_remark"), "Porch lamp");
        edited.fresh(QStringLiteral("icon_name_of_light_on"), "light_01_on")
            .fresh(QStringLiteral("icon_name_of_light_off"), "light_01_off")
            .fresh(QStringLiteral("brightness"), 0)
            .fresh(QStringLiteral("fade"), 0)
            .fresh(QStringLiteral("light_type"), 1)
            .fresh(QStringLiteral("room_id"), 9)
            .freshNumber(QStringLiteral("light_id"), [] { return 1; });
        QVERIFY(ProjectRowWriter::write(savingAll(edited), [&] { return ProjectRowWriter::put(edited) == ProjectRowWriter::Outcome::Found; }));
        QCOMPARE(lights(), QStringLiteral("5|77|1|Hall|1|2|3|light_on_7|light_off_7|77|0|3|0|0||4\n"
                                          "9|78|0|Porch lamp|1|2|4|light_on_2|light_off_2|20|0|1|0|0||4"));
    }

    // A key that matches two rows names no one thing: a put or update by it
    // is refused and the write leaves every row as it was.
    void keyOfTwoRowsRefused_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("put") << "put";
        QTest::newRow("update") << "update";
        QTest::newRow("put renumbered") << "moved";
    }

    void keyOfTwoRowsRefused()
    {
        QFETCH(QString, how);
        seed();
        // The same channel as a tile on the homepage (room 0) too.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
            "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) "
            "values(31,12,0,'Hall tile',1,2,3,'light_on_9','light_off_9',0,0,0,0,0,'',0)")));
        const QString before = lights();
        const ProjectRow row = how == QLatin1String("moved")
            ? light(8).movedFrom(QStringLiteral("channel"), 3).owned(QStringLiteral("light_remark"), "Desk")
            : light(3).owned(QStringLiteral("light_remark"), "Desk").owned(QStringLiteral("room_id"), 6);
        const bool written = ProjectRowWriter::write(savingAll(row), [&] {
            if (how == QLatin1String("update"))
                return ProjectRowWriter::update(row);
            return ProjectRowWriter::put(row) != ProjectRowWriter::Outcome::Failed;
        });
        QVERIFY(!written);
        QCOMPARE(lights(), before);
        QCOMPARE(refused(), QStringList() << "the key names tbl_project_light rows 5, 31 of one thing");
        // With the room in the key it names one of them.
        ProjectRow one = light(3).key(QStringLiteral("room_id"), 0).owned(QStringLiteral("light_remark"), "Desk");
        QVERIFY(ProjectRowWriter::write(savingAll(one), [&] { return ProjectRowWriter::put(one) == ProjectRowWriter::Outcome::Found; }));
        QCOMPARE(TestEnv::sqliteSays(databasePath(),
                                     QStringLiteral("select id,light_remark,room_id from tbl_project_light "
                                                    "where channel=3 order by id")),
                 QStringLiteral("5|Hall|4\n31|Desk|0"));
    }

    void missingRowInserted()
    {
        seed();
        ProjectRow added = light(5).owned(QStringLiteral("room_id"), 2).owned(QStringLiteral("light_remark"), "Desk");
        added.fresh(QStringLiteral("icon_name_of_light_on"), "light_01_on").fresh(QStringLiteral("brightness"), 0);
        added.freshNumber(QStringLiteral("light_id"), [] { return nextFreeLightId(); });
        QVERIFY(ProjectRowWriter::write(
            [&] { return ProjectRowWriter::put(added) == ProjectRowWriter::Outcome::Inserted; }));
        QVERIFY(ProjectRowWriter::refusal().isEmpty());
        QCOMPARE(TestEnv::sqliteSays(databasePath(),
                                     QStringLiteral("select id,light_id,light_remark,channel,icon_name_of_light_on,"
                                                    "brightness,room_id from tbl_project_light where channel=5")),
                 QStringLiteral("10|1|Desk|5|light_01_on|0|2"));
    }

    // A renumbered record's row moves with its id. Found by its id, as a
    // report finds the record's own row, it moves onto a number another
    // record's row holds and that row stays, under a report or a Save; by
    // the number alone, the row standing at the new number goes only on a
    // Save that names it (a report's is refused, see below).
    void renumberedKeepsItsId_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("byId");
        QTest::addColumn<bool>("tile");
        QTest::addColumn<QString>("rows");
        const QString moved = QStringLiteral("5|77|1|Hall|1|2|4|light_on_7|light_off_7|77|0|3|0|0||4");
        const QString both = moved + QStringLiteral("\n9|78|0|Porch|1|2|4|light_on_2|light_off_2|20|0|1|0|0||4");
        // Row 6 stands under the old number too (a homepage tile): by its
        // id the renumbered row is row 5 alone.
        const QString tile = moved + QStringLiteral("\n6|79|1|Tile|1|2|3|light_on_3|light_off_3|50|0|2|0|0||0")
                             + QStringLiteral("\n9|78|0|Porch|1|2|4|light_on_2|light_off_2|20|0|1|0|0||4");
        QTest::newRow("report, by its id") << false << true << false << both;
        QTest::newRow("Save, by its id") << true << true << false << both;
        QTest::newRow("report, by its id, another row under the old number") << false << true << true << tile;
        QTest::newRow("Save, by its id, another row under the old number") << true << true << true << tile;
        QTest::newRow("Save naming the number's row") << true << false << false << moved;
    }

    void renumberedKeepsItsId()
    {
        QFETCH(bool, saved);
        QFETCH(bool, byId);
        QFETCH(bool, tile);
        QFETCH(QString, rows);
        seed();
        if (tile)
            QVERIFY(workDatabase.execDML(QStringLiteral(
                "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
                "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) "
                "values(6,79,1,'Tile',1,2,3,'light_on_3','light_off_3',50,0,2,0,0,'',0)")));
        // Light 3 becomes number 4, where row 9 stands.
        ProjectRow renumbered = light(4);
        if (byId)
            renumbered.key(QStringLiteral("id"), 5);
        renumbered.movedFrom(QStringLiteral("channel"), 3).owned(QStringLiteral("room_id"), 4);
        const WriteCause cause = saved ? savingAll(renumbered) : WriteCause::read();
        QVERIFY(ProjectRowWriter::write(cause, [&] { return ProjectRowWriter::put(renumbered) == ProjectRowWriter::Outcome::Found; }));
        QCOMPARE(lights(), rows);
        // Renumbered to where it stands already: nothing moves or goes.
        QVERIFY(ProjectRowWriter::write(cause, [&] { return ProjectRowWriter::put(renumbered) == ProjectRowWriter::Outcome::Found; }));
        QCOMPARE(lights(), rows);
        QVERIFY(refused().isEmpty());
    }

    void failureRollsBackWhole()
    {
        seed();
        const QString before = lights();
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create trigger refuse before insert on tbl_project_light begin select raise(abort,'refused'); end")));
        ProjectRow moved = light(3).owned(QStringLiteral("room_id"), 8);
        ProjectRow added = light(6).owned(QStringLiteral("room_id"), 8);
        const WriteCause both = WriteCause::save().changed(ProjectThing::of(moved)).changed(ProjectThing::of(added));
        QVERIFY(!ProjectRowWriter::write(both, [&] {
            return ProjectRowWriter::put(moved) != ProjectRowWriter::Outcome::Failed
                && ProjectRowWriter::put(added) != ProjectRowWriter::Outcome::Failed;
        }));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("refused")), QString());
        QCOMPARE(lights(), before);
        QVERIFY(ProjectRowWriter::refusal().isEmpty());
        QVERIFY(ProjectRowWriter::write(savingAll(light(4)), [&] { return ProjectRowWriter::remove(light(4)); }));
        QCOMPARE(lights(), QStringLiteral("5|77|1|Hall|1|2|3|light_on_7|light_off_7|77|0|3|0|0||4"));
    }

    // A read (or a report) shows the device: it may add a row the project
    // lacks and set live status, never remove a row or change what the user
    // owns; a refusal writes nothing of its write and says which row.
    void readRemovesAndOverwritesNothing()
    {
        seed();
        const QString before = lights();
        QVERIFY(!ProjectRowWriter::write([&] {
            return ProjectRowWriter::put(light(6).owned(QStringLiteral("room_id"), 2)) == ProjectRowWriter::Outcome::Inserted
                && ProjectRowWriter::remove(light(4));
        }));
        QCOMPARE(ProjectRowWriter::refusal(), QStringLiteral("a read may not remove tbl_project_light row 9"));
        QCOMPARE(ProjectRowWriter::failureText(QStringLiteral("The project could not be updated!")),
                 QStringLiteral("The project could not be updated: a read may not remove tbl_project_light row 9"));
        QVERIFY(!ProjectRowWriter::write(
            [&] { return ProjectRowWriter::update(light(3).owned(QStringLiteral("light_remark"), "Zone A")); }));
        // A report renumbering light 3 to 4 moves its own row, never the
        // other record's that stands at 4.
        QVERIFY(!ProjectRowWriter::write([&] {
            return ProjectRowWriter::put(light(4).movedFrom(QStringLiteral("channel"), 3)) != ProjectRowWriter::Outcome::Failed;
        }));
        QCOMPARE(refused(), QStringList() << "a read may not remove tbl_project_light row 9"
                                          << "a read may not change light_remark of tbl_project_light row 5"
                                          << "a read may not remove tbl_project_light row 9");
        QCOMPARE(lights(), before);

        // What a read may do: a missing row added, a live column set, the
        // renumbered record's own row moved with its id.
        QVERIFY(ProjectRowWriter::write([&] {
            return ProjectRowWriter::put(light(6).owned(QStringLiteral("room_id"), 2)) == ProjectRowWriter::Outcome::Inserted
                && ProjectRowWriter::update(light(3).live(QStringLiteral("original_type"), 9)
                                                .owned(QStringLiteral("light_remark"), "Hall"))
                && ProjectRowWriter::put(light(8).movedFrom(QStringLiteral("channel"), 4)) == ProjectRowWriter::Outcome::Found;
        }));
        QVERIFY(refused().isEmpty());
        QCOMPARE(TestEnv::sqliteSays(databasePath(), QStringLiteral("select id,light_remark,channel,original_type,room_id "
                                                                    "from tbl_project_light order by id")),
                 QStringLiteral("5|Hall|3|9|4\n9|Porch|8|0|4\n10||6||2"));
        // A room is no live status, whoever says it is.
        QVERIFY(!ProjectRowWriter::write([&] { return ProjectRowWriter::update(light(3).live(QStringLiteral("room_id"), 1)); }));
        QCOMPARE(refused(), QStringList() << "room_id of tbl_project_light is no live status");
    }

    // A Save changes the things the user changed on it, and of each only
    // what the edit was: a typed comment sets the remark, a room taken away
    // removes that room's row; a homepage tile of the same channel is
    // another thing, and so is the next channel.
    void saveChangesOnlyWhatTheUserChanged()
    {
        seed();
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
            "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) "
            "values(31,12,0,'Hall tile',1,2,3,'light_on_9','light_off_9',0,0,0,0,0,'',0)")));
        const QString before = lights();
        const ProjectRow hall = light(3).key(QStringLiteral("room_id"), 4);
        const WriteCause commentTyped = WriteCause::save().changed(ProjectThing::of(hall).changes(QStringLiteral("light_remark")));
        struct Try { const char *what; std::function<bool()> step; const char *refusal; };
        const QVector<Try> tries = {
            {"the next channel's remark",
             [] { return ProjectRowWriter::put(light(4).owned(QStringLiteral("light_remark"), "Hall")) != ProjectRowWriter::Outcome::Failed; },
             "a Save may not change light_remark of tbl_project_light row 9: the user did not change that there"},
            {"the typed channel's room",
             [&] { ProjectRow row = hall; return ProjectRowWriter::update(row.owned(QStringLiteral("room_id"), 6)); },
             "a Save may not change room_id of tbl_project_light row 5: the user did not change that there"},
            {"the typed channel's row removed",
             [&] { return ProjectRowWriter::remove(hall); },
             "a Save may not remove tbl_project_light row 5: the user did not change that there"},
            {"the channel's homepage tile removed",
             [] { return ProjectRowWriter::remove(light(3).key(QStringLiteral("room_id"), 0)); },
             "a Save may not remove tbl_project_light row 31: the user did not change that there"},
        };
        for (const Try &attempt : tries) {
            QVERIFY2(!ProjectRowWriter::write(commentTyped, attempt.step), attempt.what);
            QCOMPARE(refused().join(QStringLiteral(" / ")), QString::fromLatin1(attempt.refusal));
            QCOMPARE(lights(), before);
        }
        ProjectRow typed = hall;
        QVERIFY(ProjectRowWriter::write(commentTyped, [&] { return ProjectRowWriter::update(typed.owned(QStringLiteral("light_remark"), "Hallway")); }));
        const WriteCause roomTaken = WriteCause::save().changed(ProjectThing::of(hall).removable());
        QVERIFY(ProjectRowWriter::write(roomTaken, [&] { return ProjectRowWriter::remove(hall); }));
        QVERIFY(refused().isEmpty());
        QCOMPARE(TestEnv::sqliteSays(databasePath(), QStringLiteral("select id,light_remark,room_id from tbl_project_light order by id")),
                 QStringLiteral("9|Porch|4\n31|Hall tile|0"));
    }

    // No write relabels a row as another device's thing, or another channel
    // or zone of it: an owned change of those columns is refused under every
    // cause, also one naming the row; the homepage meter row's texts may gain
    // or lose only the meters of the devices the cause names.
    void identityChangeRefused_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("refusal");
        const QString light = QStringLiteral("tbl_project_light row 5");
        QTest::newRow("light's channel, on a Save") << "tbl_project_light" << "channel" << QVariant(7) << true
            << "a Save may not change channel of " + light + ": a row stays its own device's thing";
        QTest::newRow("light's device, on a Save") << "tbl_project_light" << "device_id" << QVariant(9) << true
            << "a Save may not change device_id of " + light + ": a row stays its own device's thing";
        QTest::newRow("light's subnet, on a read") << "tbl_project_light" << "subnet_id" << QVariant(3) << false
            << "a read may not change subnet_id of " + light + ": a row stays its own device's thing";
        const QString zone = QStringLiteral("tbl_project_audio row 1020");
        QTest::newRow("zone's player") << "tbl_project_audio" << "zone_device_id" << QVariant(41) << true
            << "a Save may not change zone_device_id of " + zone + ": a row stays its own device's thing";
        QTest::newRow("zone's number") << "tbl_project_audio" << "zone_no" << QVariant(2) << true
            << "a Save may not change zone_no of " + zone + ": a row stays its own device's thing";
        QTest::newRow("another gateway's meter put on the homepage row")
            << "tbl_project_power_meter" << "device_id" << QVariant("50_70") << true
            << "a Save may not put the meter of 1-70 in or out of tbl_project_power_meter row 7001: a row stays "
               "its own device's thing";
        QTest::newRow("another gateway's meter taken off without a place")
            << "tbl_project_power_meter" << "subnet_id" << QVariant("1") << true
            << "a Save may not put the meter of 1-60 in or out of tbl_project_power_meter row 7001: a row stays "
               "its own device's thing";
    }

    void identityChangeRefused()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(bool, save);
        QFETCH(QString, refusal);
        seed();
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_audio(id,room_id,subnet_id,device_id,volume,music_type,arylic_ip,zone_no,"
            "zone_subnet_id,zone_device_id) values(1020,7,0,0,44,2,'127.0.0.42',1,1,42)")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_power_meter(id,type,subnet_id,device_id,channel,degree,ladder,price_unit,"
            "power_meter_remark,room_id) values(7001,2,'1_1','50_60','1_1','9','8','EUR','Main_kez777_Far',0)")));
        ProjectRow row = table == QLatin1String("tbl_project_light") ? light(3) : ProjectRow(table);
        if (table == QLatin1String("tbl_project_audio"))
            row.key(QStringLiteral("zone_subnet_id"), 1).key(QStringLiteral("zone_device_id"), 42)
                .key(QStringLiteral("zone_no"), 1);
        else if (table == QLatin1String("tbl_project_power_meter"))
            row.key(QStringLiteral("room_id"), 0).key(QStringLiteral("type"), 2);
        // The meter's lists: "1" with "50_60" names 1-50 alone, so 1-60 goes.
        if (table == QLatin1String("tbl_project_power_meter") && column == QLatin1String("subnet_id"))
            row.owned(QStringLiteral("device_id"), QStringLiteral("50")).owned(QStringLiteral("channel"), "1");
        row.owned(column, value);
        const QString all = QStringLiteral("select * from ") + table + QStringLiteral(" order by id");
        const QString before = TestEnv::sqliteSays(databasePath(), all);
        ProjectThing thing = ProjectThing::of(row);
        if (table == QLatin1String("tbl_project_power_meter"))
            thing.ofDevice(1, 50);
        const WriteCause cause = save ? WriteCause::save().changed(thing) : WriteCause::read();
        QVERIFY(!ProjectRowWriter::write(cause, [&] { return ProjectRowWriter::update(row); }));
        QCOMPARE(refused(), QStringList{refusal});
        QCOMPARE(TestEnv::sqliteSays(databasePath(), all), before);
    }

    // The app editor's form says which output a light is: a Save whose
    // thing reassigns the row puts it on another channel or device, the
    // columns it names alone and its own row alone.
    void reassignedThingMoves_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("permitted"); // the column the thing reassigns
        QTest::addColumn<int>("rowId");          // the row the thing names
        QTest::addColumn<QString>("refusal");    // empty: written
        QTest::newRow("channel") << "channel" << "channel" << 5 << QString();
        QTest::newRow("device") << "device_id" << "device_id" << 5 << QString();
        QTest::newRow("another column named") << "channel" << "device_id" << 5
            << "a Save may not change channel of tbl_project_light row 5: a row stays its own device's thing";
        QTest::newRow("another row named") << "channel" << "channel" << 9
            << "a Save may not change channel of tbl_project_light row 5: a row stays its own device's thing";
    }

    void reassignedThingMoves()
    {
        QFETCH(QString, column);
        QFETCH(QString, permitted);
        QFETCH(int, rowId);
        QFETCH(QString, refusal);
        seed();
        ProjectRow row(QStringLiteral("tbl_project_light"));
        row.key(QStringLiteral("id"), 5).owned(column, 8);
        ProjectThing thing(QStringLiteral("tbl_project_light"));
        thing.column(QStringLiteral("id"), rowId).column(QStringLiteral("subnet_id"), 1).column(QStringLiteral("device_id"), 2);
        thing.changes(permitted).reassigns();
        const QString before = lights();
        const bool written =
            ProjectRowWriter::write(WriteCause::save().changed(thing), [&] { return ProjectRowWriter::update(row); });
        QCOMPARE(written, refusal.isEmpty());
        QCOMPARE(refused(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        if (!refusal.isEmpty()) {
            QCOMPARE(lights(), before);
            return;
        }
        QString after = before;
        const QString old = QStringLiteral("|1|2|3|");
        const QString now = column == QLatin1String("channel") ? QStringLiteral("|1|2|8|") : QStringLiteral("|1|8|3|");
        after.replace(after.indexOf(old), old.size(), now);
        QCOMPARE(lights(), after);
    }

    // A thing a Save names says whose device it is: one named by a row's id
    // alone lets the Save change nothing, so a page cannot widen its cause to
    // another device's row by accident.
    void thingWithoutItsDeviceRefused()
    {
        seed();
        const QString before = lights();
        const ProjectRow byId = ProjectRow(QStringLiteral("tbl_project_light")).key(QStringLiteral("id"), 5);
        const WriteCause byIdAlone = WriteCause::save().changed(ProjectThing::of(byId).removable());
        QVERIFY(!ProjectRowWriter::write(byIdAlone, [&] { return ProjectRowWriter::remove(byId); }));
        QCOMPARE(refused(), QStringList{"a Save may not remove tbl_project_light row 5: the user did not change that "
                                        "there"});
        QCOMPARE(lights(), before);
        const WriteCause withDevice = WriteCause::save().changed(
            ProjectThing::of(byId).column(QStringLiteral("subnet_id"), 1).column(QStringLiteral("device_id"), 2)
                .removable());
        QVERIFY(ProjectRowWriter::write(withDevice, [&] { return ProjectRowWriter::remove(byId); }));
        QVERIFY(refused().isEmpty());
        QCOMPARE(TestEnv::sqliteSays(databasePath(), QStringLiteral("select id from tbl_project_light")),
                 QStringLiteral("9"));
    }

    // A thing that says its device by ofDevice() (a room of the page's
    // device) reaches that device's rows alone: in the Bed (room 7) the zone
    // of 1-2 and the matrix 1-2 are its own, the zone of 1-42 is not, and a
    // Save may neither remove it nor change its room.
    void thingOfDeviceReachesItsRowsAlone_data()
    {
        QTest::addColumn<qlonglong>("id");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("refusals");
        const QString standing = QStringLiteral("1012|7|2|1|2|0|0\n1020|7|1|1|42|0|0\n1040|7|0|0|0|1|2");
        QTest::newRow("its zone removed") << qlonglong(1012) << "remove"
                                          << "1020|7|1|1|42|0|0\n1040|7|0|0|0|1|2" << QStringList();
        QTest::newRow("its matrix removed") << qlonglong(1040) << "remove"
                                            << "1012|7|2|1|2|0|0\n1020|7|1|1|42|0|0" << QStringList();
        QTest::newRow("its zone's room") << qlonglong(1012) << "room"
                                         << "1012|3|2|1|2|0|0\n1020|7|1|1|42|0|0\n1040|7|0|0|0|1|2" << QStringList();
        QTest::newRow("another's zone removed")
            << qlonglong(1020) << "remove" << standing
            << QStringList{"a Save may not remove tbl_project_audio row 1020: the user did not change that there"};
        QTest::newRow("another's zone's room")
            << qlonglong(1020) << "room" << standing
            << QStringList{"a Save may not change room_id of tbl_project_audio row 1020: the user did not change "
                           "that there"};
    }

    void thingOfDeviceReachesItsRowsAlone()
    {
        QFETCH(qlonglong, id);
        QFETCH(QString, change);
        QFETCH(QString, rows);
        QFETCH(QStringList, refusals);
        seed();
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_audio(id,room_id,music_type,zone_no,zone_subnet_id,zone_device_id,subnet_id,"
            "device_id) values(1012,7,2,2,1,2,0,0),(1020,7,2,1,1,42,0,0),(1040,7,0,0,0,0,1,2)")));
        const QString audio = QStringLiteral("tbl_project_audio");
        const ProjectThing bed =
            ProjectThing(audio).column(QStringLiteral("room_id"), 7).ofDevice(1, 2).removable();
        ProjectRow row = ProjectRow(audio).key(QStringLiteral("id"), id);
        const bool room = change == QLatin1String("room");
        if (room)
            row.owned(QStringLiteral("room_id"), 3);
        QCOMPARE(ProjectRowWriter::write(WriteCause::save().changed(bed), [&] {
                     return room ? ProjectRowWriter::update(row) : ProjectRowWriter::remove(row);
                 }),
                 refusals.isEmpty());
        QCOMPARE(refused(), refusals);
        QCOMPARE(TestEnv::sqliteSays(databasePath(), QStringLiteral("select id,room_id,zone_no,zone_subnet_id,"
                                                                    "zone_device_id,subnet_id,device_id from "
                                                                    "tbl_project_audio order by id")),
                 rows);
    }

    // The one way a Save reaches another device's rows: its thing takes a
    // place that holds one of its kind. The rows standing there that are not
    // the thing's own go, each told by whose it was; the thing's own row
    // stays in place. Without the place in its cause, under a read, or for a
    // placed thing that names no device, nothing goes.
    void placeGivenUp_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QStringList>("refusals");
        const QString standing = QStringLiteral("1012|7|2|1|2\n1020|7|1|1|42\n1030|3|1|1|42");
        QTest::newRow("a Save placing the zone") << "places" << true << "1012|7|2|1|2\n1030|3|1|1|42"
                                                 << "Zone 1 of 1-42 gave up the room Bed." << QStringList();
        QTest::newRow("a Save naming the zone alone")
            << "changed" << false << standing << ""
            << QStringList{"a Save may not remove tbl_project_audio row 1020: the user did not change that there"};
        QTest::newRow("a read") << "read" << false << standing << ""
                                << QStringList{"a read may not remove tbl_project_audio row 1020"};
        QTest::newRow("a placed thing of no device")
            << "nodevice" << false << standing << ""
            << QStringList{"a Save may not remove tbl_project_audio row 1020: the user did not change that there"};
    }

    void placeGivenUp()
    {
        QFETCH(QString, cause);
        QFETCH(bool, written);
        QFETCH(QString, rows);
        QFETCH(QString, told);
        QFETCH(QStringList, refusals);
        seed();
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_room(room_id,room_name) values(7,'Bed')")));
        // Zone 2 of 1-2 already in Bed, zone 1 of 1-42 there too and in room 3.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_audio(id,room_id,music_type,zone_no,zone_subnet_id,zone_device_id) values"
            "(1012,7,2,2,1,2),(1020,7,2,1,1,42),(1030,3,2,1,1,42)")));
        const ProjectRow own = ProjectRow(QStringLiteral("tbl_project_audio"))
                                   .key(QStringLiteral("zone_subnet_id"), 1)
                                   .key(QStringLiteral("zone_device_id"), 2)
                                   .key(QStringLiteral("zone_no"), 2);
        const ProjectPlace bed = ProjectPlace(QStringLiteral("tbl_project_audio"), 7).describedBy([](const QSqlRecord &row) {
            return QStringLiteral("Zone %1 of %2-%3")
                .arg(row.value(QStringLiteral("zone_no")).toInt())
                .arg(row.value(QStringLiteral("zone_subnet_id")).toInt())
                .arg(row.value(QStringLiteral("zone_device_id")).toInt());
        });
        const ProjectThing zone = ProjectThing::of(own).changes(QStringLiteral("room_id"));
        WriteCause why = cause == QLatin1String("read") ? WriteCause::read() : WriteCause::save().changed(zone);
        if (cause == QLatin1String("places"))
            why.places(zone, bed);
        if (cause == QLatin1String("nodevice"))
            why.places(ProjectThing(QStringLiteral("tbl_project_audio")).column(QStringLiteral("zone_no"), 2), bed);
        QCOMPARE(ProjectRowWriter::write(why, [&] { return ProjectRowWriter::giveUp(own, bed); }), written);
        QCOMPARE(ProjectRowWriter::takeGivenUp(), told);
        QCOMPARE(refused(), refusals);
        QCOMPARE(TestEnv::sqliteSays(databasePath(), QStringLiteral("select id,room_id,zone_no,zone_subnet_id,"
                                                                    "zone_device_id from tbl_project_audio order by id")),
                 rows);
    }

    // Every write says its cause: a step outside write() is refused.
    void writeOutsideItsCauseRefused()
    {
        seed();
        const QString before = lights();
        QVERIFY(ProjectRowWriter::put(light(6)) == ProjectRowWriter::Outcome::Failed);
        QVERIFY(!ProjectRowWriter::remove(light(4)));
        QCOMPARE(refused(), QStringList() << "an insert into tbl_project_light without its cause"
                                          << "remove tbl_project_light without its cause");
        QCOMPARE(lights(), before);
    }

    // What runs caps the cause: inside the handling of a read's reply or a
    // report (a ReadScope), a Save's or a deletion's write is refused, also
    // nested in a read's write, and writes nothing; a read's write goes
    // through. Another thread (a Save's job while a report is handled) is
    // not capped, and neither is the thread once the scope has ended.
    void readScopeCapsTheCause_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("rows");
        const QString kept = QStringLiteral("5|Hall|3\n9|Porch|4");
        const QString saved = QStringLiteral("5|Hallway|3");
        QTest::newRow("Save") << "save" << "a Save may not write in the reply of Get Light Rows, which writes only as a read" << kept;
        QTest::newRow("deletion") << "deletion" << "a deletion may not write in the reply of Get Light Rows, which writes only as a read" << kept;
        QTest::newRow("Save inside a read's write")
            << "nested" << "a Save may not write in the reply of Get Light Rows, which writes only as a read" << kept;
        QTest::newRow("Save in an inner scope")
            << "inner" << "a Save may not write in a report of the device, which writes only as a read" << kept;
        QTest::newRow("read") << "read" << "" << QStringLiteral("5|Hall|3\n9|Porch|4\n10||6");
        QTest::newRow("Save on another thread") << "thread" << "" << saved;
        QTest::newRow("Save after the scope") << "after" << "" << saved;
    }

    void readScopeCapsTheCause()
    {
        QFETCH(QString, how);
        QFETCH(QString, refusal);
        QFETCH(QString, rows);
        seed();
        ProjectRow typed = light(3).owned(QStringLiteral("light_remark"), "Hallway");
        const WriteCause typedAndGone = WriteCause::save().changed(ProjectThing::of(typed)).changed(ProjectThing::of(light(4)).removable());
        const auto saveSteps = [&] { return ProjectRowWriter::update(typed) && ProjectRowWriter::remove(light(4)); };
        const auto added = [] { return ProjectRowWriter::put(light(6)) == ProjectRowWriter::Outcome::Inserted; };
        bool written = false;
        {
            const ProjectRowWriter::ReadScope scope(QStringLiteral("the reply of Get Light Rows"));
            if (how == QLatin1String("save")) {
                written = ProjectRowWriter::write(typedAndGone, saveSteps);
            } else if (how == QLatin1String("deletion")) {
                written = ProjectRowWriter::write(WriteCause::deletion().changed(ProjectThing::of(light(4)).removable()),
                                                  [] { return ProjectRowWriter::remove(light(4)); });
            } else if (how == QLatin1String("nested")) {
                written = ProjectRowWriter::write([&] { return added() && ProjectRowWriter::write(typedAndGone, saveSteps); });
            } else if (how == QLatin1String("inner")) {
                const ProjectRowWriter::ReadScope report(QStringLiteral("a report of the device"));
                written = ProjectRowWriter::write(typedAndGone, saveSteps);
            } else if (how == QLatin1String("read")) {
                written = ProjectRowWriter::write(added);
            } else if (how == QLatin1String("thread")) {
                // The worker's own connection to the same file.
                QThread *job = QThread::create([&] {
                    written = ProjectRowWriter::write(typedAndGone, saveSteps);
                });
                job->start();
                QVERIFY(job->wait(30000));
                delete job;
            }
        }
        if (how == QLatin1String("after"))
            written = ProjectRowWriter::write(typedAndGone, saveSteps);
        QCOMPARE(written, refusal.isEmpty());
        QCOMPARE(refused(), refusal.isEmpty() ? QStringList() : QStringList() << refusal);
        QCOMPARE(ProjectRowWriter::refusal(), how == QLatin1String("thread") ? QString() : refusal);
        QCOMPARE(TestEnv::sqliteSays(databasePath(), QStringLiteral("select id,light_remark,channel from tbl_project_light "
                                                                    "order by id")),
                 rows);
    }
};

QTEST_GUILESS_MAIN(TestProjectRowWriter)
#include "tst_projectrowwriter.moc"
