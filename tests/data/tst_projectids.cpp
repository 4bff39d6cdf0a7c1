// Numbers for new app-project items and the room and homepage limits, on a
// small working database filled with the rows each case writes out.
#include "cppsqlite3db.h"
#include "globals.h"
#include "projectids.h"
#include "testenv.h"
#include "workingschema.h"

#include <QMap>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

namespace {

// Runs the free-number functions and the room and homepage limit checks on real rows and compares
// each answer with a worked case. A data row carries its table rows as the tail of insert
// statements; init() makes an empty database, insert() writes the rows into the global
// workDatabase, and only then is the function under test called, because it gets no rows as
// arguments. This map lets a data row name an allocator by text. The last case walks the whole map
// to call every allocator with the tables dropped.
const QMap<QString, std::function<int()>> allocatorByName = {
    {QStringLiteral("room"), nextFreeRoomId},
    {QStringLiteral("light"), nextFreeLightId},
    {QStringLiteral("ac room 1"), [] { return nextFreeAirConditionerNo(1); }},
    {QStringLiteral("floor heat room 1"), [] { return nextFreeFloorHeatNo(1); }},
    {QStringLiteral("curtain"), nextFreeCurtainId},
    {QStringLiteral("universal switch"), nextFreeUniversalSwitchId},
    {QStringLiteral("sensor"), nextFreeSensorId},
    {QStringLiteral("area"), nextFreeAreaId},
    {QStringLiteral("scene"), nextFreeSceneId},
    {QStringLiteral("security"), nextFreeSecurityId},
    {QStringLiteral("mood"), nextFreeMoodId},
    {QStringLiteral("health sensor"), nextFreeHealthSensorId},
    {QStringLiteral("water manager"), nextFreeWaterManagerId},
    {QStringLiteral("bms"), nextFreeBmsId},
    {QStringLiteral("homepage appliance"), [] { return nextFreeApplianceId(true); }},
    {QStringLiteral("room appliance"), [] { return nextFreeApplianceId(false); }},
};

QString room(int roomId)
{
    // These helpers return only what follows "insert into ", which insert() puts in front, so
    // their results cannot be run as they stand.
    return QStringLiteral("tbl_project_room(room_id,room_name) values(%1,'r')").arg(roomId);
}

QString light(int lightId, int rgb, int roomId, int deviceId, int channel)
{
    // The subnet is fixed at 1, so a case tells devices apart by device_id alone: 30 here means
    // the address 1/30.
    return QStringLiteral("tbl_project_light(light_id,rgb,room_id,subnet_id,device_id,channel) "
                          "values(%1,%2,%3,1,%4,%5)")
        .arg(lightId).arg(rgb).arg(roomId).arg(deviceId).arg(channel);
}

// Homepage lights of device 1/30 on the channels first..last.
QStringList homepageLights(int first, int last)
{
    QStringList rows;
    // Both ends count, so homepageLights(1, 12) gives twelve rows. The light id equals the channel
    // and room 0 puts each row on the homepage.
    for (int channel = first; channel <= last; ++channel)
        rows << light(channel, 0, 0, 30, channel);
    return rows;
}

QString airConditioner(int number, int roomId, int deviceId, int channel)
{
    // Air conditioners and floor heats share this table and differ only by number: in the cases
    // below 0 and 1 are air conditioners, 2 and 3 floor heats.
    return QStringLiteral("tbl_project_air_conditioner(air_conditioner_no,room_id,subnet_id,device_id,channel) "
                          "values(%1,%2,1,%3,%4)")
        .arg(number).arg(roomId).arg(deviceId).arg(channel);
}

QString idRow(const char *table, const char *column, int id)
{
    // Table and column names cannot be bound as SQL values, so they are put into the text. The two
    // names are filled in one step, then the id takes the marker that is left.
    return QStringLiteral("%1(%2) values(%3)").arg(QLatin1String(table), QLatin1String(column)).arg(id);
}

QString appliance(int applianceId, int roomId)
{
    return QStringLiteral("tbl_project_appliance(appliance_id,room_id) values(%1,%2)").arg(applianceId).arg(roomId);
}

} // namespace

class TestProjectIds : public QObject
{
    Q_OBJECT

    QString home;
    // Raised before each use, so the cases work on ids1.db3, ids2.db3 and so on and none finds
    // rows of the one before.
    int databaseNumber = 0;

    // QVERIFY returns only from this helper: after a failed insert the case is marked failed, but
    // its slot still runs on to its own comparison.
    static void insert(const QStringList &rows)
    {
        bool inserted = true;
        workDatabase.transaction([&rows, &inserted]() {
            // The call stands left of && so that every row is tried even after one has failed.
            // With the operands swapped, the first failure would skip the rest. An empty list
            // leaves the flag true.
            for (const QString &row : rows)
                inserted = workDatabase.execDML(QStringLiteral("insert into ") + row) && inserted;
            return true;
        });
        QVERIFY(inserted);
    }

private slots:
    void initTestCase()
    {
        home = TestEnv::isolate();
    }

    // Every case starts on a fresh working database holding the project tables.
    void init()
    {
        // The handle is global and still belongs to the previous case's file, so it is closed
        // before it gets another name. Qt Test calls init() before every data row, not just once
        // for each slot.
        workDatabase.close();
        workDatabase.setDatabaseName(QStringLiteral("%1/ids%2.db3").arg(home).arg(++databaseNumber));
        bool created = true;
        // The lambda returns true whatever happened; a table that could not be made shows through
        // the flag, which is checked after the transaction.
        workDatabase.transaction([&created]() {
            for (const QString &table : projectTableNames())
                created = workDatabase.execDML(createTableStatement(table)) && created;
            return true;
        });
        QVERIFY(created);
    }

    void cleanupTestCase()
    {
        workDatabase.close();
    }

    void allocators_data()
    {
        // The column names and types must match the QFETCH lines in allocators(), and each row
        // must stream its values in this order.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("allocator");
        QTest::addColumn<int>("expected");

        // The lowest gap is wanted, 3, and not one past the highest number, which would be 5.
        QTest::newRow("rooms 1, 2, 4") << QStringList{room(1), room(2), room(4)} << "room" << 3;
        QTest::newRow("no room") << QStringList{} << "room" << 1;
        // Room 0 is the homepage. Counting starts at 1, so 0 neither takes a number nor is
        // offered: with 0 and 1 present the answer is 2.
        QTest::newRow("homepage is no room") << QStringList{room(0), room(1)} << "room" << 2;
        // The rows are written as 2, 1. A scan that compared them unsorted with 1, 2 would stop at
        // the first row and answer 1.
        QTest::newRow("ids found out of order") << QStringList{room(2), room(1)} << "room" << 3;

        QTest::newRow("lights rgb 0 and 1") << QStringList{light(1, 0, 1, 30, 1), light(2, 1, 1, 30, 2)} << "light"
                                            << 3;
        // Light 1 has rgb 2 and is left out of the count, so 1 is free although a row holds it;
        // light 2 with rgb 0 does count.
        QTest::newRow("other rgb neither takes nor blocks")
            << QStringList{light(1, 2, 1, 30, 1), light(2, 0, 1, 30, 2)} << "light" << 1;

        // With 0 and 1 taken the answer is 2, which is already the first floor heat number. The
        // allocator does not enforce the two per room; canAddAirConditionerToRoom() does.
        QTest::newRow("room 1 has both acs") << QStringList{airConditioner(0, 1, 40, 1), airConditioner(1, 1, 40, 2)}
                                             << "ac room 1" << 2;
        // Air conditioner numbers start at 0, unlike the ids above, so 0 is a valid answer and no
        // sign of failure.
        QTest::newRow("ac 0 free") << QStringList{airConditioner(1, 1, 40, 1), airConditioner(2, 1, 40, 2)}
                                   << "ac room 1" << 0;
        QTest::newRow("acs of another room") << QStringList{airConditioner(0, 2, 40, 1), airConditioner(1, 2, 40, 2)}
                                             << "ac room 1" << 0;
        // Counting starts at 2 here; with 2 and 3 taken the answer is 4, again past the pair the
        // room may hold.
        QTest::newRow("room 1 has both floor heats")
            << QStringList{airConditioner(2, 1, 40, 1), airConditioner(3, 1, 40, 2)} << "floor heat room 1" << 4;
        // The numbers 0 and 1 lie below the start and are passed over, so the first floor heat
        // gets 2.
        QTest::newRow("acs are no floor heats")
            << QStringList{airConditioner(0, 1, 40, 1), airConditioner(1, 1, 40, 2)} << "floor heat room 1" << 2;
        // Number 3 is held in room 2 only. Numbers are counted within one room, so room 1 with its
        // own 2 still gets 3.
        QTest::newRow("floor heat 3 of another room")
            << QStringList{airConditioner(2, 1, 40, 1), airConditioner(3, 2, 40, 2)} << "floor heat room 1" << 3;

        QTest::newRow("curtains 2, 3") << QStringList{idRow("tbl_project_curtain", "curtain_id", 2),
                                                      idRow("tbl_project_curtain", "curtain_id", 3)}
                                       << "curtain" << 1;
        // A row that was given no id must not take a number or stop the search.
        QTest::newRow("curtain without id") << QStringList{QStringLiteral("tbl_project_curtain(curtain_remark) "
                                                                          "values('c')")}
                                            << "curtain" << 1;
        // The tables numbered over all their rows: ids 1, 2 and 4 leave 3.
        const struct { const char *allocator, *table, *column; } whole[] = {
            {"curtain", "tbl_project_curtain", "curtain_id"},
            {"universal switch", "tbl_project_universal_switch", "universal_switch_id"},
            {"sensor", "tbl_project_sensor", "sensor_id"},
            {"area", "tbl_project_area", "area_id"},
            {"scene", "tbl_project_scene", "scene_id"},
            {"security", "tbl_project_security_easy_command", "security_id"},
            {"mood", "tbl_project_mood", "mood_id"},
            {"health sensor", "tbl_project_health_sensor", "health_sensor_id"},
            {"water manager", "tbl_project_water_manager", "water_manager_id"},
            {"bms", "tbl_project_bms", "bms_id"},
        };
        for (const auto &family : whole) {
            // The rows are written as 4, 1, 2, so each family is tested for order as well as for
            // the gap. The family name goes into the tag to keep the tags apart.
            QTest::addRow("%s 1, 2, 4", family.allocator)
                << QStringList{idRow(family.table, family.column, 4), idRow(family.table, family.column, 1),
                               idRow(family.table, family.column, 2)}
                << QString::fromLatin1(family.allocator) << 3;
        }

        // Homepage and room appliances are two separate number ranges, so id 1 may stand in both.
        // Only the row in room 0 counts here, which gives 2.
        QTest::newRow("homepage and room appliances both hold 1")
            << QStringList{appliance(1, 0), appliance(1, 3)} << "homepage appliance" << 2;
        QTest::newRow("room appliances apart from the homepage")
            << QStringList{appliance(1, 0), appliance(2, 0)} << "room appliance" << 1;
        // All rooms together form one range: 1 in room 2 and 2 in room 5 leave 3, while the
        // homepage's 1 is not looked at.
        QTest::newRow("room appliances over all rooms")
            << QStringList{appliance(1, 2), appliance(2, 5), appliance(1, 0)} << "room appliance" << 3;
    }

    void allocators()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, allocator);
        QFETCH(int, expected);
        insert(rows);
        // For an unknown key value() would return an empty std::function, and calling that throws,
        // so a mistyped name in a data row is caught here first.
        QVERIFY(allocatorByName.contains(allocator));
        QCOMPARE(allocatorByName.value(allocator)(), expected);
    }

    void roomLimits_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("floorHeat");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("roomId");
        QTest::addColumn<bool>("allowed");

        // Room 1: air conditioners on 1/40 channels 1 and 2, floor heat 2 on channel 3.
        const QStringList acsFull{airConditioner(0, 1, 40, 1), airConditioner(1, 1, 40, 2),
                                  airConditioner(2, 1, 40, 3)};
        // The device is 1/40 in every row of this table. Channel 4 is new to room 1, which already
        // has two air conditioners, so it would be the third.
        QTest::newRow("third ac") << acsFull << false << 4 << 1 << false;
        // Channel 1 is already one of the room's two air conditioners; saving it again takes no
        // further place.
        QTest::newRow("first ac again") << acsFull << false << 1 << 1 << true;
        QTest::newRow("second ac again") << acsFull << false << 2 << 1 << true;
        // Channel 3 does stand in room 1, but as number 2, a floor heat. Being in the room is not
        // enough; it would become a third air conditioner.
        QTest::newRow("a floor heat is none of the acs") << acsFull << false << 3 << 1 << false;
        QTest::newRow("another room has room") << acsFull << false << 4 << 2 << true;
        // Rows are counted, not the highest number: the single air conditioner has number 1 and
        // still leaves one place.
        QTest::newRow("one ac so far") << QStringList{airConditioner(1, 1, 40, 1)} << false << 4 << 1 << true;

        // Room 1: floor heats on 1/40 channels 5 and 6, air conditioner 0 on channel 7.
        const QStringList heatsFull{airConditioner(2, 1, 40, 5), airConditioner(3, 1, 40, 6),
                                    airConditioner(0, 1, 40, 7)};
        QTest::newRow("third floor heat") << heatsFull << true << 8 << 1 << false;
        QTest::newRow("floor heat again") << heatsFull << true << 6 << 1 << true;
        // The mirror of the case above: channel 7 is in the room as air conditioner 0, so as a
        // floor heat it would be the third.
        QTest::newRow("an ac is none of the floor heats") << heatsFull << true << 7 << 1 << false;
        QTest::newRow("one floor heat so far") << QStringList{airConditioner(3, 1, 40, 5)} << true << 8 << 1 << true;
    }

    void roomLimits()
    {
        QFETCH(QStringList, rows);
        QFETCH(bool, floorHeat);
        QFETCH(int, channel);
        QFETCH(int, roomId);
        QFETCH(bool, allowed);
        insert(rows);
        QCOMPARE(floorHeat ? canAddFloorHeatToRoom(1, 40, channel, roomId)
                           : canAddAirConditionerToRoom(1, 40, channel, roomId),
                 allowed);
    }

    // A Save's homepage lights: those it takes off the homepage and those
    // it puts there. What it leaves counts (every device's lights); a Save
    // that adds none goes through however many stand.
    void homepageLightsWithinLimit_data()
    {
        // Together the cases fix the rule: a Save is refused only if more lights arrive than leave
        // and the result is above twelve.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("leaving");
        QTest::addColumn<int>("arriving");
        QTest::addColumn<bool>("allowed");

        // Twelve homepage lights on 1/30 channels 1..12; channel 13 is a light of room 1.
        const QStringList full = homepageLights(1, 12) << light(13, 0, 1, 30, 13);
        const QStringList thirteen = homepageLights(1, 13);
        // 12 - 0 + 1 = 13, one over the limit. The light of room 1 on channel 13 is not part of
        // the twelve.
        QTest::newRow("a thirteenth") << full << 0 << 1 << false;
        QTest::newRow("one on, one off") << full << 1 << 1 << true;
        QTest::newRow("none to the homepage") << full << 0 << 0 << true;
        // 11 + 1 = 12, so the limit itself is still allowed; the next row reaches 13 and is
        // refused.
        QTest::newRow("eleven plus one") << homepageLights(1, 11) << 0 << 1 << true;
        QTest::newRow("eleven plus two") << homepageLights(1, 11) << 0 << 2 << false;
        // Another device's homepage light counts.
        QTest::newRow("other device's light")
            << (homepageLights(1, 11) << light(20, 0, 0, 31, 12)) << 0 << 1 << false;
        // More than twelve standing: only a Save that adds one is refused.
        QTest::newRow("thirteen standing, none added") << thirteen << 0 << 0 << true;
        // 13 - 1 + 1 leaves 13, still above twelve, but the Save does not raise the number and so
        // goes through.
        QTest::newRow("thirteen standing, one for one") << thirteen << 1 << 1 << true;
        QTest::newRow("thirteen standing, one taken off") << thirteen << 1 << 0 << true;
        QTest::newRow("thirteen standing, one added") << thirteen << 0 << 1 << false;
        QTest::newRow("fourteen standing, two off and one on") << homepageLights(1, 14) << 2 << 1 << true;
    }

    void homepageLightsWithinLimit()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, leaving);
        QFETCH(int, arriving);
        QFETCH(bool, allowed);
        insert(rows);
        // The leading :: is needed because this slot has the same name and would hide the free
        // function.
        QCOMPARE(::homepageLightsWithinLimit(leaving, arriving), allowed);
    }

    void homepageLightLimitAfterChange_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("oldChannel");
        QTest::addColumn<int>("newChannel");
        QTest::addColumn<bool>("skip");
        QTest::addColumn<bool>("allowed");

        const QStringList full = homepageLights(1, 12);
        // The light on channel 1 leaves and channel 13 arrives: 12 - 1 + 1 = 12.
        QTest::newRow("move to a new channel") << full << 1 << 13 << false << true;
        // No homepage light stands on channel 13, so nothing leaves, while channel 14 is added: 12
        // + 1 = 13.
        QTest::newRow("new light, none moved off") << full << 13 << 14 << false << false;
        QTest::newRow("same channel, already there") << full << 5 << 5 << false << true;
        // Channel 2 is on the homepage already, so the move adds no light there.
        QTest::newRow("onto another homepage light") << full << 1 << 2 << false << true;
        // The same channels were refused above; only the skip flag turns the answer.
        QTest::newRow("skipped") << full << 13 << 14 << true << true;
        QTest::newRow("eleven plus one") << homepageLights(1, 11) << 20 << 21 << false << true;
        // Thirteen standing: a move adds none and goes through; a new one is refused.
        const QStringList thirteen = homepageLights(1, 13);
        QTest::newRow("thirteen standing, same channel") << thirteen << 5 << 5 << false << true;
        // 13 - 1 + 1 = 13 is over the limit but no more than before. Channel 20 in the next row
        // frees nothing, so 14 would stand.
        QTest::newRow("thirteen standing, moved to a new channel") << thirteen << 1 << 14 << false << true;
        QTest::newRow("thirteen standing, a new one") << thirteen << 20 << 21 << false << false;
    }

    void homepageLightLimitAfterChange()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, oldChannel);
        QFETCH(int, newChannel);
        QFETCH(bool, skip);
        QFETCH(bool, allowed);
        insert(rows);
        QCOMPARE(::homepageLightLimitAfterChange(1, 30, oldChannel, newChannel, skip), allowed);
    }

    // Without the project tables every selection fails: each allocator gives
    // its start and the limits count no rows.
    void failedSelectionsCountAsEmpty()
    {
        for (const QString &table : projectTableNames())
            QVERIFY(workDatabase.execDML(QStringLiteral("drop table ") + table));
        // Static because a Qt message handler is a plain function pointer: the lambda may not
        // capture, but it can reach a static variable.
        static int failures = 0;
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                                                    const QString &message) {
            if (message.startsWith(QLatin1String("Error: Fail to exec sql.")))
                ++failures;
        });
        // Results are only collected while the handler is in place. A QVERIFY that failed here
        // would return from the slot and leave the handler installed for later cases.
        QMap<QString, int> starts;
        for (auto it = allocatorByName.cbegin(); it != allocatorByName.cend(); ++it)
            starts.insert(it.key(), it.value()());
        const bool acAllowed = canAddAirConditionerToRoom(1, 40, 1, 1);
        const bool heatAllowed = canAddFloorHeatToRoom(1, 40, 1, 1);
        const bool lightsAllowed = ::homepageLightsWithinLimit(0, 1);
        const bool moveAllowed = ::homepageLightLimitAfterChange(1, 30, 1, 2, false);
        qInstallMessageHandler(previous);

        // At least one failed statement for each allocator proves that the answers below come from
        // failed selections and not from empty tables.
        QVERIFY(failures >= allocatorByName.size());
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("no such table: tbl_project_")), QString());
        for (auto it = starts.cbegin(); it != starts.cend(); ++it) {
            // The starts are those of the cases above: 0 for air conditioners, 2 for floor heats,
            // 1 for everything else.
            const int start = it.key() == QLatin1String("ac room 1") ? 0
                : it.key() == QLatin1String("floor heat room 1") ? 2 : 1;
            QVERIFY2(it.value() == start, qPrintable(it.key()));
        }
        // With no rows counted, each check sees one item added to none, far below two per room or
        // twelve on the homepage.
        QVERIFY(acAllowed);
        QVERIFY(heatAllowed);
        QVERIFY(lightsAllowed);
        QVERIFY(moveAllowed);
    }
};

QTEST_GUILESS_MAIN(TestProjectIds)
#include "tst_projectids.moc"
