// The project-row writer against rows as the app editor leaves them, read
// back with sqlite3: a row is kept byte for byte when nothing it owns
// changed, updated in place (same id, the editor's columns kept) when it
// did, inserted only when missing, moved with its id when renumbered, and a
// failing statement rolls the whole write back.
#include "cppsqlite3db.h"
#include "globals.h"
#include "pagefixture.h"
#include "projectids.h"
#include "projectrowwriter.h"
#include "projecttables.h"
#include "testenv.h"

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
    QVERIFY(openFreshProjectTables(folder, ++round));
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
        QCOMPARE(ProjectRowWriter::write([&] { return ProjectRowWriter::put(same) == ProjectRowWriter::Outcome::Found; }),
                 true);
        QCOMPARE(lights(), before);

        ProjectRow moved = light(3).owned(QStringLiteral("room_id"), 6);
        QVERIFY(ProjectRowWriter::write([&] { return ProjectRowWriter::put(moved) == ProjectRowWriter::Outcome::Found; }));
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
        QVERIFY(ProjectRowWriter::write([&] { return ProjectRowWriter::put(edited) == ProjectRowWriter::Outcome::Found; }));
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
        const bool written = ProjectRowWriter::write([&] {
            if (how == QLatin1String("update"))
                return ProjectRowWriter::update(row);
            return ProjectRowWriter::put(row) != ProjectRowWriter::Outcome::Failed;
        });
        QVERIFY(!written);
        QCOMPARE(lights(), before);
        // With the room in the key it names one of them.
        ProjectRow one = light(3).key(QStringLiteral("room_id"), 0).owned(QStringLiteral("light_remark"), "Desk");
        QVERIFY(ProjectRowWriter::write([&] { return ProjectRowWriter::put(one) == ProjectRowWriter::Outcome::Found; }));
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
        QCOMPARE(TestEnv::sqliteSays(databasePath(),
                                     QStringLiteral("select id,light_id,light_remark,channel,icon_name_of_light_on,"
                                                    "brightness,room_id from tbl_project_light where channel=5")),
                 QStringLiteral("10|1|Desk|5|light_01_on|0|2"));
    }

    void renumberedKeepsItsId()
    {
        seed();
        // Light 3 becomes number 4: the row that stood at 4 goes, 3's row moves.
        ProjectRow renumbered = light(4).movedFrom(QStringLiteral("channel"), 3).owned(QStringLiteral("room_id"), 4);
        QVERIFY(ProjectRowWriter::write([&] { return ProjectRowWriter::put(renumbered) == ProjectRowWriter::Outcome::Found; }));
        QCOMPARE(lights(), QStringLiteral("5|77|1|Hall|1|2|4|light_on_7|light_off_7|77|0|3|0|0||4"));
        // Renumbered to where it stands already: nothing moves or goes.
        QVERIFY(ProjectRowWriter::write([&] { return ProjectRowWriter::put(renumbered) == ProjectRowWriter::Outcome::Found; }));
        QCOMPARE(lights(), QStringLiteral("5|77|1|Hall|1|2|4|light_on_7|light_off_7|77|0|3|0|0||4"));
    }

    void failureRollsBackWhole()
    {
        seed();
        const QString before = lights();
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create trigger refuse before insert on tbl_project_light begin select raise(abort,'refused'); end")));
        ProjectRow moved = light(3).owned(QStringLiteral("room_id"), 8);
        ProjectRow added = light(6).owned(QStringLiteral("room_id"), 8);
        QVERIFY(!ProjectRowWriter::write([&] {
            return ProjectRowWriter::put(moved) != ProjectRowWriter::Outcome::Failed
                && ProjectRowWriter::put(added) != ProjectRowWriter::Outcome::Failed;
        }));
        QCOMPARE(lights(), before);
        QVERIFY(ProjectRowWriter::write([&] { return ProjectRowWriter::remove(light(4)); }));
        QCOMPARE(lights(), QStringLiteral("5|77|1|Hall|1|2|3|light_on_7|light_off_7|77|0|3|0|0||4"));
    }
};

QTEST_GUILESS_MAIN(TestProjectRowWriter)
#include "tst_projectrowwriter.moc"
