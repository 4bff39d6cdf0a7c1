// The project rows the motor and security General pages keep in step with a
// device, read back with sqlite3; the motor test packets; the security clock.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "clockdaycases.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "hotelgeneralpage.h"
#include "motorgeneralpage.h"
#include "motionsensorpages.h"
#include "fieldeditor.h"
#include "pagefixture.h"
#include "securitygeneralpage.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "workingschema.h"
#include "zigbeegatewaypage.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>

#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::button;
using PageFixture::saveComment;
using PageFixture::waitIdle;

// The one loopback address that init gives both to the bus and to the simulated device, so the
// pages under test talk to that device and to nothing on a real network.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
// The message expected when the device took the comment but the SQL on the project table failed.
// The two tests that install the refuse trigger compare against it.
const QString projectFailure = QStringLiteral("The comment was saved, but the project could not be updated!");

// The user picks the room named in the page's room combo (the one offering
// "N/A").
bool pickRoom(QWidget *page, const QString &room)
{
    // The room combo is recognised by its content: "N/A" must be item 0 and the wanted room must
    // be among the items. Asking for "N/A" itself works too, since it is then found at index 0. A
    // name no such combo offers gives false, so callers wrap the call in QVERIFY to stop before a
    // Save with the wrong room.
    for (QComboBox *combo : page->findChildren<QComboBox *>()) {
        const int index = combo->findText(room);
        if (combo->findText(QStringLiteral("N/A")) == 0 && index >= 0) {
            PageFixture::pick(combo, index);
            return true;
        }
    }
    return false;
}

// The rows of a table as sqlite3 prints them.
QString rows(const QString &sql)
{
    // The sqlite3 tool is a separate process with its own connection, so it sees what the page has
    // committed to the database file, not what is still pending in a transaction. Columns come out
    // joined by "|", and NULL and empty text both print as nothing. Trimming drops the last
    // newline, so a table without rows compares equal to an empty QString.
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {workDatabase.databaseName(), sql});
    sqlite.waitForFinished(10000);
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

// Ordered by device and switch, so rows of device 1 print before those of device 2 whatever their
// ids. The id column is left out; tests that must prove a row was changed in place at the id level
// select * instead. The data functions that declare their own local curtains hide this one.
const QString curtains = QStringLiteral(
    "select curtain_id,curtain_type,curtain_remark,subnet_id,device_id,switch_no,switch_no_2,switch_no_3,icon_name,"
    "reverse_control,percentage,original_type,version,tuya_id,connect_stop,room_id from tbl_project_curtain "
    "order by device_id,switch_no");
// Room 0 is the homepage, so a homepage row prints before the rows in rooms; the id breaks ties
// within a room.
const QString securitiesByRoom = QStringLiteral(
    "select room_id,subnet_id,device_id,area_no,unlock_pwd,security_pwd from tbl_project_security order by room_id,id");
// The security module's remark is kept in this table and not in tbl_project_security, so
// securityRows has to read both tables after one Save.
const QString commandTargets = QStringLiteral(
    "select security_id,remark,subnet_id,device_id from tbl_project_security_easy_command order by security_id");


// Builds a page for device 1-2, shows it and returns it once its first read has finished, so a
// caller can compare the fields straight away. The replies and the table rows a test needs must be
// in place before this call, because refresh reads them here. The type goes to the page alone; the
// simulated device is built by init with 32784 whichever type is passed.
template<typename Page>
std::unique_ptr<Page> readPage(int type)
{
    auto page = std::make_unique<Page>();
    page->setDeviceContext(1, 2, type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
    page->show();
    page->refresh();
    waitIdle(page.get());
    return page;
}

} // namespace

// Each test seeds project rows, opens a page on the simulated device, saves through the page's own
// buttons and compares the stored rows and the sent bytes. The slots share the device pointer and
// the work database. QtTest calls init and cleanup around every data row as well as every plain
// test, so a row starts from empty tables and a new device and may not count on what an earlier
// one left.
class TestGeneralProjectRows : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

private slots:
    // The room ids turn up in the expected rows: 0 is the homepage, 3 is Kitchen and 5 is Hall.
    // Room 77, used further down, is left out on purpose so that rows can point at a room without
    // a name. A test that needs another room has to add it here.
    void initTestCase()
    {
        PageFixture::prepare();
        QVERIFY(PageFixture::projectRooms({{0, QStringLiteral("Home")}, {3, QStringLiteral("Kitchen")},
                                           {5, QStringLiteral("Hall")}}));
    }

    // Puts the tables and the bus back to a known state. The order matters from the bus on: it is
    // opened first, then the device is made on the port that TestEnv reports, then the replies are
    // set, all before a test creates its page.
    void init()
    {
        // The tests compare whole tables and expect the lowest free numbers, so one row left over
        // from an earlier test would change the results. A new test that writes to another project
        // table must add that table to this list.
        for (const char *table : {"tbl_project_curtain", "tbl_project_security", "tbl_project_security_easy_command",
                                  "tbl_project_health_sensor", "tbl_project_universal_switch", "tbl_project_audio",
                                  "tbl_project_mood_curtain_status"})
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1").arg(QString::fromLatin1(table))));
        // The tests that install the refuse trigger do not drop it themselves, which also covers a
        // run that stops at a failed check. It fires on update or insert, so it does not block the
        // deletes above.
        workDatabase.execDML(QStringLiteral("drop trigger if exists refuse"));
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 32784, this);
        // Default replies, which a test may override before its page reads. The reply to 0x000E is
        // the device comment, so "Blind" is what the comment field holds after a read, and saving
        // "Blind" again counts as an untouched Save. 0x0010 is the request that carries the saved
        // comment; its reply here lets the Save succeed.
        device->setReply(0xEFFD, QByteArray("Kez V2.05"));
        device->setReply(0x000E, QByteArray("Blind"));
        device->setReply(0xF003, QByteArray::fromHex("0102030405060708"));
        device->setReply(0x0010, QByteArray::fromHex("f8"));
    }

    void cleanup()
    {
        // QtTest runs cleanup after a failed test too, so the device does not outlive its test.
        // Deleting it by hand also takes it off this object's list of children, so it is not
        // deleted a second time at the end.
        delete device;
        busSocket.closeSockets();
    }

    void curtainRow()
    {
        // Three rows that differ in one part of the key: another device (1-1), this device's
        // switch 1, and this device's switch 2. Just the second belongs to the page, so a Save
        // that matched on the device alone would show up in the third. The columns not named here
        // stay NULL and print as the run of bars in the expected text.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_curtain(curtain_id,curtain_type,curtain_remark,subnet_id,device_id,switch_no,"
            "room_id) values(1,0,'Other',1,1,1,5),(2,2,'Old',1,2,1,3),(3,0,'Second switch',1,2,2,3)")));
        auto page = readPage<GeneralTemplate10>(32784);
        // The combos are taken by their place among the page's ThreadComboBox children: 1 is the
        // curtain type and 2 is the room. Adding a combo ahead of them on the page shifts these
        // indexes here and in the other curtain tests.
        auto *room = page->findChildren<ThreadComboBox *>().at(2);
        auto *type = page->findChildren<ThreadComboBox *>().at(1);
        QCOMPARE(room->currentText(), QStringLiteral("Kitchen"));
        // The combo index is not the stored number: curtain_type 2 is shown as item 1, as the
        // second seeded row proves.
        QCOMPARE(type->currentIndex(), 1);
        // The device's comment saved untouched: the app editor's remark stays.
        QCOMPARE(saveComment(page.get(), QStringLiteral("Blind")), QStringList{"Success!"});
        // The device says "Blind" while the row says "Old". Saving the comment as it was read is
        // no edit, so the row keeps "Old" instead of being brought in line with the device.
        QCOMPARE(rows(curtains), QStringLiteral("1|0|Other|1|1|1||||||||||5\n"
                                                "2|2|Old|1|2|1||||||||||3\n"
                                                "3|0|Second switch|1|2|2||||||||||3"));
        QCOMPARE(saveComment(page.get(), QStringLiteral("Drape")), QStringList{"Success!"});
        // Only switch 1 of this device is changed, in place: its id and the
        // columns the page does not own stay.
        QCOMPARE(rows(curtains), QStringLiteral("1|0|Other|1|1|1||||||||||5\n"
                                                "2|2|Drape|1|2|1||||||||||3\n"
                                                "3|0|Second switch|1|2|2||||||||||3"));
        // A room needs a comment; N/A removes the curtain, an empty comment then allowed.
        QCOMPARE(saveComment(page.get(), QString()), QStringList{"The comment can not be empty!"});
        // Item 0 is "N/A". With no room chosen the curtain has no project row to name, so the
        // empty comment refused a moment ago is accepted, and the row of switch 1 is deleted while
        // that of switch 2 stays.
        PageFixture::pick(room, 0);
        QCOMPARE(saveComment(page.get(), QString()), QStringList{"Success!"});
        QCOMPARE(rows(curtains), QStringLiteral("1|0|Other|1|1|1||||||||||5\n3|0|Second switch|1|2|2||||||||||3"));
    }

    // Rows as the app editor leaves them (ids and numbers that are not the
    // lowest free, its icons, percentages, versions, PINs, a mood naming the
    // curtain by its number): a Save with nothing touched leaves every table
    // byte for byte; a change the user makes changes that column of that
    // row alone, in place.
    void appEditorRowsKept_data()
    {
        // The page column is a class name, with "/type" added where one class serves several
        // device types. The seed holds one SQL statement per entry, and tables is the query whose
        // output must stay the same until the change is made.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("seed");
        QTest::addColumn<QString>("tables");
        QTest::addColumn<QString>("change");   // "room:<name>", "comment:<text>" or "homepage:off"
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("said");
        const QStringList success{"Success!"};
        // The values are given without column names and so follow the table's column order: id 12,
        // curtain_id 9, type 2, remark, 1-2 switch 1, and so on to room 3 at the end. The id and
        // the number differ on purpose, so a Save that deletes and inserts again, or that
        // renumbers, cannot give the same output.
        const QString curtain = QStringLiteral(
            "insert into tbl_project_curtain values(12,9,2,'Blind',1,2,1,0,0,'curtain_05',1,35,3,'1.2','t9',1,3),"
            "(13,1,0,'Other',1,1,1,0,0,'curtain_01',0,0,0,'','',0,5)");
        // This row refers to the curtain by its number 9, not by its id 12. If a Save gave the
        // curtain a new number, the mood would no longer find it, which is why the number has to
        // survive.
        const QString mood = QStringLiteral(
            "insert into tbl_project_mood_curtain_status(id,mood_id,curtain_id,curtain_type,subnet_id,device_id,"
            "switch_no,room_id) values(1,4,9,2,1,2,1,3)");
        const QString curtains = QStringLiteral(
            "select * from tbl_project_curtain order by id; select * from tbl_project_mood_curtain_status");
        // Picking Hall turns the last column of row 12 from 3 into 5 and nothing else. The mood
        // row keeps its own room 3: the page writes the curtain table and does not follow the
        // change into the moods.
        QTest::newRow("curtain, its room") << "GeneralTemplate10" << QStringList{curtain, mood} << curtains
                                           << "room:Hall"
                                           << "12|9|2|Blind|1|2|1|0|0|curtain_05|1|35|3|1.2|t9|1|5\n"
                                              "13|1|0|Other|1|1|1|0|0|curtain_01|0|0|0|||0|5\n"
                                              "1|4|9|2|1|2|1|||||||3"
                                           << success;
        // Relays (type 3), which the type combo cannot show, stay relays.
        QTest::newRow("relay curtain, its room")
            << "GeneralTemplate10"
            << QStringList{QStringLiteral("insert into tbl_project_curtain values(12,9,3,'Blind',1,2,1,0,0,"
                                          "'curtain_05',1,35,3,'1.2','t9',1,3)")}
            << QStringLiteral("select * from tbl_project_curtain") << "room:Hall"
            << "12|9|3|Blind|1|2|1|0|0|curtain_05|1|35|3|1.2|t9|1|5" << success;
        // The homepage and a room are two places: the curtain's homepage tile
        // (room 0, the app editor's) beside its room row stays through the
        // room's edits; over the tile alone a room picked adds the room row.
        const QString tile = QStringLiteral(
            "insert into tbl_project_curtain values(11,7,2,'Blind tile',1,2,1,0,0,'curtain_08',0,60,3,'1.2','t7',0,0)");
        // The tile exactly as sqlite3 prints it. It opens the expected text of the four cases
        // below, so any change to the tile fails them all.
        const QString tileRow = QStringLiteral("11|7|2|Blind tile|1|2|1|0|0|curtain_08|0|60|3|1.2|t7|0|0");
        const QString roomRow = QStringLiteral(
            "insert into tbl_project_curtain values(12,9,2,'Blind',1,2,1,0,0,'curtain_05',1,35,3,'1.2','t9',1,3)");
        const QString byId = QStringLiteral("select * from tbl_project_curtain order by id");
        QTest::newRow("curtain beside its homepage tile, its room")
            << "GeneralTemplate10" << QStringList{tile, roomRow} << byId << "room:Hall"
            << tileRow + "\n12|9|2|Blind|1|2|1|0|0|curtain_05|1|35|3|1.2|t9|1|5" << success;
        QTest::newRow("curtain beside its homepage tile, its remark")
            << "GeneralTemplate10" << QStringList{tile, roomRow} << byId << "comment:Drape"
            << tileRow + "\n12|9|2|Drape|1|2|1|0|0|curtain_05|1|35|3|1.2|t9|1|3" << success;
        // N/A takes away the room row 12 alone. The tile in room 0 belongs to the same device and
        // switch, so the delete has to look at the room as well.
        QTest::newRow("curtain beside its homepage tile, N/A")
            << "GeneralTemplate10" << QStringList{tile, roomRow} << byId << "room:N/A" << tileRow << success;
        // With the tile alone there is no room row to change, so one is added: id 12 follows 11,
        // and curtain_id is 1, the lowest free number as only 7 is taken. Type 0, icon curtain_01
        // and percentage 0 are those of a new row; the tile's 2, curtain_08 and 60 are not copied.
        QTest::newRow("curtain on the homepage alone, a room picked")
            << "GeneralTemplate10" << QStringList{tile} << byId << "room:Hall"
            << tileRow + "\n12|1|0|Blind|1|2|1|0|0|curtain_01|0|0|0|||0|5" << success;
        // The module stands on the homepage (room 0, area 2) and in room 5 (area 3), with
        // different PINs in the two rows, so a Save that mixed them up or wrote defaults would be
        // seen.
        const QString security = QStringLiteral(
            "insert into tbl_project_security values(7,0,1,2,2,1234,5678),(8,5,1,2,3,4321,8765)");
        const QString targets = QStringLiteral(
            "insert into tbl_project_security_easy_command values(4,6,'Blind',1,2),(5,1,'Other',1,1)");
        const QString securities = QStringLiteral("select * from tbl_project_security order by id; "
                                                  "select * from tbl_project_security_easy_command order by id");
        // The remark lands in the easy command row of this module, with its id 4 and number 6
        // kept. Both security rows come through unchanged, because the box was not touched.
        QTest::newRow("security, its remark") << "GeneralTemplate12" << QStringList{security, targets} << securities
                                              << "comment:Alarm"
                                              << "7|0|1|2|2|1234|5678\n8|5|1|2|3|4321|8765\n"
                                                 "4|6|Alarm|1|2\n5|1|Other|1|1"
                                              << success;
        // Clearing the box deletes the room 0 row alone. The room 5 row and the easy command row
        // stay, so leaving the homepage does not unregister the module.
        QTest::newRow("security, off the homepage") << "GeneralTemplate12" << QStringList{security, targets}
                                                    << securities << "homepage:off"
                                                    << "8|5|1|2|3|4321|8765\n4|6|Blind|1|2\n5|1|Other|1|1"
                                                    << success;
        // Row 4 is the same sensor placed in room 5 under its own remark. The page edits the
        // homepage tile, so "Den" must outlive both the comment change and the Save.
        const QString health = QStringLiteral(
            "insert into tbl_project_health_sensor values(3,6,'Blind',1,2,0),(4,4,'Den',1,2,5),(5,1,'Other',1,1,0)");
        const QString healths = QStringLiteral("select * from tbl_project_health_sensor order by id");
        QTest::newRow("health sensor, its remark") << "GeneralTemplate47" << QStringList{health} << healths
                                                   << "comment:Air"
                                                   << "3|6|Air|1|2|0\n4|4|Den|1|2|5\n5|1|Other|1|1|0"
                                                   << success;
        const QString switches = QStringLiteral(
            "insert into tbl_project_universal_switch values(5,9,'Blind',1,2,0,5,3),(6,2,'Other',1,1,0,5,5),"
            "(7,4,'Key',1,2,0,1,5)");
        // Row 6 is device 1-1 standing in Hall with type 5, the type of this unit's own row 5. Row
        // 7 is also in Hall, but it is this device's row of type 1. Moving to Hall therefore
        // removes row 6 and leaves row 7.
        const QString universal = QStringLiteral("select * from tbl_project_universal_switch order by id");
        // A room holds one unit: this one's own row takes the room (its id,
        // number and remark stay); another device's there goes, and the
        // Save says whose it was. No row becomes another device's.
        QTest::newRow("universal switch, its room")
            << "GeneralTemplate75/32871" << QStringList{switches} << universal << "room:Hall"
            << "5|9|Blind|1|2|0|5|5\n7|4|Key|1|2|0|1|5" << QStringList{"1-1 gave up the room Hall.", "Success!"};
        // A unit that keeps its room leaves another one there alone.
        QTest::newRow("universal switch, its remark")
            << "GeneralTemplate75/32871"
            << QStringList{QStringLiteral("insert into tbl_project_universal_switch values(5,9,'Blind',1,2,0,5,3),"
                                          "(8,3,'Near',1,1,0,5,3)")}
            << universal << "comment:Gate" << "5|9|Gate|1|2|0|5|3\n8|3|Near|1|1|0|5|3" << success;
        // Row 7 is this player in room 5; row 8 is device 1-9 in Kitchen, room 3. In this table
        // the room is the second column, so after the move row 7 reads "7|3|" where it read
        // "7|5|", and the rest of it is as before.
        const QString audio = QStringLiteral(
            "insert into tbl_project_audio values(7,5,1,2,3,4,1,20,2,'1.1',0,'','player',1,'l','2.0','mac','ip',0,"
            "0,0),(8,3,1,9,0,0,0,0,0,'',0,'','',0,'','','','',0,0,0)");
        const QString audios = QStringLiteral("select * from tbl_project_audio order by id");
        // The player's own row takes the room, keeping its id and the app
        // editor's columns; the room's other audio row goes, named.
        QTest::newRow("audio player, its room")
            << "GeneralTemplate75/32848" << QStringList{audio} << audios << "room:Kitchen"
            << "7|3|1|2|3|4|1|20|2|1.1|0||player|1|l|2.0|mac|ip|0|0|0" << QStringList{"1-9 gave up the room Kitchen.", "Success!"};
    }

    // Runs one case in two stages: read and save with nothing touched, which must leave the tables
    // as they were, then make a single change and save again. The first stage also makes sure that
    // the second starts from a page that has already saved once.
    void appEditorRowsKept()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, seed);
        QFETCH(QString, tables);
        QFETCH(QString, change);
        QFETCH(QString, after);
        QFETCH(QStringList, said);
        for (const QString &statement : qAsConst(seed))
            QVERIFY2(workDatabase.execDML(statement), qPrintable(statement));
        // The snapshot is taken before the page exists, so the comparisons below catch writes made
        // by the read as well as by the Save.
        const QString before = rows(tables);
        // Replies for the security page. 0xDA00 is the clock, here 2024-06-10 10:20:30; a reply
        // left out would let that read fail and change what the page shows. They are set for all
        // cases, whichever page is opened.
        device->setReply(0xDA00, QByteArray::fromHex("f818060a0a141e"));
        device->setReply(0xDA04, QByteArray::fromHex("f801031d0a19"));
        device->setReply(0xDA40, QByteArray::fromHex("f801"));
        // The class name picks the page, and the types of the first three are fixed here. For
        // GeneralTemplate75 the type is the part after the slash: "GeneralTemplate75/32871" gives
        // 32871, the unit with rows in the universal switch table, and 32848 gives the audio
        // player.
        std::unique_ptr<GeneralPage> shown;
        if (page == "GeneralTemplate10")
            shown = readPage<GeneralTemplate10>(32784);
        else if (page == "GeneralTemplate12")
            shown = readPage<GeneralTemplate12>(3049);
        else if (page == "GeneralTemplate47")
            shown = readPage<GeneralTemplate47>(33076);
        else
            shown = readPage<GeneralTemplate75>(page.section(QLatin1Char('/'), 1).toInt());
        QCOMPARE(rows(tables), before);
        QCOMPARE(saveComment(shown.get(), QStringLiteral("Blind")), QStringList{"Success!"});
        QCOMPARE(rows(tables), before);
        // Splits at the first colon: "room:Hall" becomes what "room" and value "Hall". Everything
        // after that colon belongs to the value, so a comment may contain colons.
        const QString what = change.section(QLatin1Char(':'), 0, 0);
        const QString value = change.section(QLatin1Char(':'), 1);
        // Stays "Blind", the comment as read, unless the change is a comment. In the room and
        // homepage cases the comment is therefore no edit, and the expected rows may differ in the
        // changed column alone.
        QString comment = QStringLiteral("Blind");
        if (what == QLatin1String("room")) {
            QVERIFY(pickRoom(shown.get(), value));
        } else if (what == QLatin1String("comment")) {
            comment = value;
        } else {
            // Reached for "homepage:off". A click toggles the box, so it is clicked only while it
            // is ticked; otherwise the Save would put the device on the homepage.
            for (ThreadCheckBox *box : shown->findChildren<ThreadCheckBox *>()) {
                if (box->text() == QStringLiteral("Add To Homepage") && box->isChecked())
                    PageFixture::clickBox(box);
            }
        }
        QCOMPARE(saveComment(shown.get(), comment), said);
        // The whole output is compared, other devices' rows included, so a write to a row that is
        // not this device's fails here as well.
        QCOMPARE(rows(tables), after);
    }

    // A row whose room no project room names (room 77): the room combo says
    // "77", no item current; the untouched Save, one after a Tab pass and
    // one with the comment typed keep the room as stored; a room picked goes.
    void roomNoRoomNamesSaidAsRead_data()
    {
        // The page column has its type after the slash in all three cases. The two expected
        // outputs follow each other: "Gate" is typed and saved first, and Hall is picked on top of
        // it, so the picked rows still carry "Gate" where the table has a remark.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("typed");    // the rows after "Gate" typed
        QTest::addColumn<QString>("picked");   // the rows after "Hall" picked
        QTest::newRow("curtain")
            << "GeneralTemplate10/32784"
            << "insert into tbl_project_curtain values(12,9,2,'Blind',1,2,1,0,0,'curtain_05',1,35,3,'1.2','t9',1,77)"
            << "select * from tbl_project_curtain order by id"
            << "12|9|2|Gate|1|2|1|0|0|curtain_05|1|35|3|1.2|t9|1|77"
            << "12|9|2|Gate|1|2|1|0|0|curtain_05|1|35|3|1.2|t9|1|5";
        QTest::newRow("universal switch")
            << "GeneralTemplate75/32871" << "insert into tbl_project_universal_switch values(5,9,'Blind',1,2,0,5,77)"
            << "select * from tbl_project_universal_switch order by id" << "5|9|Gate|1|2|0|5|77"
            << "5|9|Gate|1|2|0|5|5";
        // The audio row holds no remark taken from this page, so typing "Gate" leaves it exactly
        // as seeded. Picking Hall then turns the second column from 77 into 5.
        QTest::newRow("audio player")
            << "GeneralTemplate75/32848"
            << "insert into tbl_project_audio values(7,77,1,2,3,4,1,20,2,'1.1',0,'','player',1,'l','2.0','mac','ip',0,"
               "0,0)"
            << "select * from tbl_project_audio order by id"
            << "7|77|1|2|3|4|1|20|2|1.1|0||player|1|l|2.0|mac|ip|0|0|0"
            << "7|5|1|2|3|4|1|20|2|1.1|0||player|1|l|2.0|mac|ip|0|0|0";
    }

    void roomNoRoomNamesSaidAsRead()
    {
        QFETCH(QString, page);
        QFETCH(QString, seed);
        QFETCH(QString, table);
        QFETCH(QString, typed);
        QFETCH(QString, picked);
        QVERIFY(workDatabase.execDML(seed));
        const QString stored = rows(table);
        const int type = page.section(QLatin1Char('/'), 1).toInt();
        std::unique_ptr<GeneralPage> shown;
        if (page.startsWith(QLatin1String("GeneralTemplate10/")))
            shown = readPage<GeneralTemplate10>(type);
        else
            shown = readPage<GeneralTemplate75>(type);
        // Finds the room combo by its first item, as pickRoom does, but keeps the pointer because
        // the test looks at its index and placeholder after each step.
        QComboBox *room = nullptr;
        for (QComboBox *combo : shown->findChildren<QComboBox *>()) {
            if (combo->count() > 0 && combo->itemText(0) == QStringLiteral("N/A"))
                room = combo;
        }
        QVERIFY(room);
        // No item is current and the stored number stands in the placeholder. This keeps "unknown
        // room" apart from "N/A", which is item 0 and would mean that the row is to be removed.
        const auto saysStored = [room] {
            return room->currentIndex() == -1 && room->placeholderText() == QStringLiteral("77");
        };
        QVERIFY(saysStored());
        QCOMPARE(rows(table), stored);
        QCOMPARE(saveComment(shown.get(), QStringLiteral("Blind")), QStringList{"Success!"});
        QCOMPARE(rows(table), stored);
        // Moving the focus in and out with Tab is not an edit. If the page took the loss of focus
        // for one, the next Save could replace room 77 with an item or drop the row.
        room->setFocus();
        QTest::keyClick(room, Qt::Key_Tab);
        QVERIFY(saysStored());
        QCOMPARE(saveComment(shown.get(), QStringLiteral("Blind")), QStringList{"Success!"});
        QCOMPARE(rows(table), stored);
        // Here the row really is rewritten, for its remark, and still has to carry 77. A Save that
        // built the row from the combo's current item would have no room to write.
        QCOMPARE(saveComment(shown.get(), QStringLiteral("Gate")), QStringList{"Success!"});
        QVERIFY(saysStored());
        QCOMPARE(rows(table), typed);
        QVERIFY(pickRoom(shown.get(), QStringLiteral("Hall")));
        QCOMPARE(room->currentText(), QStringLiteral("Hall"));
        QCOMPARE(saveComment(shown.get(), QStringLiteral("Gate")), QStringList{"Success!"});
        QCOMPARE(rows(table), picked);
    }

    // The motor's comment read empty (20 zero bytes) beside its curtain row
    // (none, one in a room no project room names, one in Kitchen): the room
    // shows N/A, says "77" or shows Kitchen. The untouched Save and one
    // after a Tab pass send the comment as read and leave the rows; the
    // comment typed and emptied by the user is refused only in a room an
    // item names.
    void untouchedEmptyCommentGoesAsRead_data()
    {
        // The shown column is what the room combo must display. The flag emptiedRefused tells
        // whether a comment typed and then cleared is turned down; it is true only in the case
        // where the combo shows a real room.
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("emptiedRefused");
        QTest::newRow("no curtain row") << QString() << "N/A" << false;
        QTest::newRow("room no project room names")
            << "insert into tbl_project_curtain values(12,9,2,'Blind',1,2,1,0,0,'curtain_05',1,35,3,'1.2','t9',1,77)"
            << "77" << false;
        QTest::newRow("room named")
            << "insert into tbl_project_curtain values(12,9,2,'Blind',1,2,1,0,0,'curtain_05',1,35,3,'1.2','t9',1,3)"
            << "Kitchen" << true;
    }

    void untouchedEmptyCommentGoesAsRead()
    {
        QFETCH(QString, seed);
        QFETCH(QString, shown);
        QFETCH(bool, emptiedRefused);
        // Replaces the "Blind" that init set, and must come before readPage because the comment is
        // read there. Twenty bytes is the full width of the comment, so this is a device whose
        // comment is empty, not a short reply.
        device->setReply(0x000E, QByteArray(20, '\0'));
        if (!seed.isEmpty())
            QVERIFY(workDatabase.execDML(seed));
        const QString table = QStringLiteral("select * from tbl_project_curtain order by id");
        const QString stored = rows(table);
        auto page = readPage<GeneralTemplate10>(32784);
        QComboBox *room = nullptr;
        for (QComboBox *combo : page->findChildren<QComboBox *>()) {
            if (combo->count() > 0 && combo->itemText(0) == QStringLiteral("N/A"))
                room = combo;
        }
        QVERIFY(room);
        // Compared through comboShows and not currentText, because "77" is not an item of the
        // combo.
        QCOMPARE(PageFixture::comboShows(room), shown);
        QCOMPARE(saveComment(page.get(), QString()), QStringList{"Success!"});
        room->setFocus();
        QTest::keyClick(room, Qt::Key_Tab);
        QCOMPARE(saveComment(page.get(), QString()), QStringList{"Success!"});
        QCOMPARE(PageFixture::comboShows(room), shown);
        QCOMPARE(rows(table), stored);
        // Exactly two requests, one for each Save so far, both carrying the twenty zero bytes as
        // they were read. The empty comment went out without being refused even in Kitchen,
        // because the user had not touched it.
        QCOMPARE(BusRequests::sent(device, 0x0010), QList<QByteArray>() << QByteArray(20, '\0') << QByteArray(20, '\0'));
        QLineEdit *comment = nullptr;
        for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
            if (box->title() == QStringLiteral("Device Comment"))
                comment = box->findChild<QLineEdit *>();
        }
        QVERIFY(comment);
        // Typing "X" and clearing it leaves the field as empty as it was read, but now the user
        // has edited it. That is the whole difference from the Saves above, so the rule must
        // depend on the edit and not on the text.
        PageFixture::typeInto(comment, QStringLiteral("X"));
        PageFixture::typeInto(comment, QString());
        // value(0) gives an empty string when the page said nothing, so a Save without a message
        // fails the comparison instead of reading past the end of the list.
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::button(page.get(), QStringLiteral("Device Comment"), QStringLiteral("Save"))->click();
        waitIdle(page.get());
        QCOMPARE(messages(said).value(0),
                 emptiedRefused ? QStringLiteral("The comment can not be empty!") : QStringLiteral("Success!"));
    }

    // A project holding two rows one key of the Save names (rows the app
    // editor cannot make): the Save is refused before anything is sent,
    // naming them, and no row changes. A Save that writes no row of them
    // goes through.
    void twoRowsOfOneKey_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("change");   // "comment:<text>", "homepage:off" or "untouched"
        QTest::addColumn<QString>("said");
        // Two rows for the same device and switch in rooms 3 and 5. Neither is the homepage, so
        // the page cannot tell which one a typed comment is meant for. The ids 4 and 9 are those
        // the refusal must name.
        const QString curtains = QStringLiteral(
            "insert into tbl_project_curtain(id,curtain_id,curtain_type,curtain_remark,subnet_id,device_id,switch_no,"
            "room_id) values(4,1,0,'Blind',1,2,1,3),(9,2,0,'Blind',1,2,1,5)");
        QTest::newRow("curtain, comment typed")
            << "GeneralTemplate10" << curtains << "tbl_project_curtain" << "comment:Drape"
            << "Nothing was saved: the project holds tbl_project_curtain rows 4, 9 of one thing.";
        // The same two rows, but nothing has to be written to them, so the Save is let through.
        // The check is about the rows a Save would write and not about the state of the table as a
        // whole.
        QTest::newRow("curtain, untouched") << "GeneralTemplate10" << curtains << "tbl_project_curtain"
                                            << "untouched" << "Success!";
        QTest::newRow("health sensor, off the homepage")
            << "GeneralTemplate47"
            << "insert into tbl_project_health_sensor(id,health_sensor_id,health_sensor_remark,subnet_id,device_id,"
               "room_id) values(3,1,'Air',1,2,0),(6,2,'Air',1,2,0)"
            << "tbl_project_health_sensor" << "homepage:off"
            << "Nothing was saved: the project holds tbl_project_health_sensor rows 3, 6 of one thing.";
        // The two rows differ in their area, 1 and 2, yet both are this module on the homepage.
        // The area is not part of the key, so clearing the box finds two rows where one is
        // expected.
        QTest::newRow("security, off the homepage")
            << "GeneralTemplate12"
            << "insert into tbl_project_security(id,room_id,subnet_id,device_id,area_no,unlock_pwd,security_pwd) "
               "values(7,0,1,2,1,1234,5678),(8,0,1,2,2,1234,5678)"
            << "tbl_project_security" << "homepage:off"
            << "Nothing was saved: the project holds tbl_project_security rows 7, 8 of one thing.";
        // Both rows are this device's unit of type 5 with switch number 0, in rooms 3 and 5. The
        // comment would have to go into one of them, so the Save is refused with ids 5 and 6.
        QTest::newRow("outdoor unit, comment typed")
            << "GeneralTemplate75/32871"
            << "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,device_id,"
               "universal_switch_no,type,room_id) values(5,9,'Blind',1,2,0,5,3),(6,10,'Blind',1,2,0,5,5)"
            << "tbl_project_universal_switch" << "comment:Gate"
            << "Nothing was saved: the project holds tbl_project_universal_switch rows 5, 6 of one thing.";
    }

    void twoRowsOfOneKey()
    {
        QFETCH(QString, page);
        QFETCH(QString, seed);
        QFETCH(QString, table);
        QFETCH(QString, change);
        QFETCH(QString, said);
        QVERIFY2(workDatabase.execDML(seed), qPrintable(seed));
        // The table column holds a plain table name here, unlike in appEditorRowsKept, where it is
        // a whole query. The expected message uses the same name.
        const QString all = QStringLiteral("select * from %1 order by id").arg(table);
        const QString before = rows(all);
        device->setReply(0xDA00, QByteArray::fromHex("f818060a0a141e"));
        device->setReply(0xDA04, QByteArray::fromHex("f801031d0a19"));
        device->setReply(0xDA40, QByteArray::fromHex("f801"));
        std::unique_ptr<GeneralPage> shown;
        if (page == "GeneralTemplate10")
            shown = readPage<GeneralTemplate10>(32784);
        else if (page == "GeneralTemplate12")
            shown = readPage<GeneralTemplate12>(3049);
        else if (page == "GeneralTemplate47")
            shown = readPage<GeneralTemplate47>(33076);
        else
            shown = readPage<GeneralTemplate75>(page.section(QLatin1Char('/'), 1).toInt());
        QString comment = QStringLiteral("Blind");
        if (change.startsWith(QLatin1String("comment:"))) {
            comment = change.section(QLatin1Char(':'), 1);
        } else if (change == QLatin1String("homepage:off")) {
            // "untouched" skips both branches: the comment stays "Blind" and no box is clicked.
            for (ThreadCheckBox *box : shown->findChildren<ThreadCheckBox *>()) {
                if (box->text() == QStringLiteral("Add To Homepage") && box->isChecked())
                    PageFixture::clickBox(box);
            }
        }
        // Forgets the requests of the page's first read, so the count below is about the Save
        // alone.
        device->clearRequests();
        QCOMPARE(saveComment(shown.get(), comment), QStringList{said});
        // A refusal has to come before the comment is sent. Otherwise the device would hold the
        // new comment while the project kept the old one. In the untouched case the comment does
        // go out, so the check is skipped.
        if (said != QLatin1String("Success!"))
            QCOMPARE(device->requestCount(0x0010), 0);
        // Compared with the snapshot in all cases: refused Saves change nothing, and the
        // successful one had nothing to write.
        QCOMPARE(rows(all), before);
    }

    // A type the combo cannot show (3, relays) is said as read, no item
    // current, and stays in the row through the comment's Save and a Tab
    // pass; a type the user picks goes to the row.
    void pickedCurtainTypeIsSaved()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_curtain values(12,9,3,'Blind',1,2,1,0,0,'curtain_05',1,35,3,'1.2','t9',1,3)")));
        auto page = readPage<GeneralTemplate10>(32784);
        auto *type = page->findChildren<ThreadComboBox *>().at(1);
        // Type 3 has no item, so the combo has index -1 and shows the number as its placeholder,
        // the same way the room combo shows an unknown room.
        QCOMPARE(type->currentIndex(), -1);
        QCOMPARE(type->placeholderText(), QStringLiteral("3"));
        type->setFocus();
        QTest::keyClick(type, Qt::Key_Tab);
        // "Drape" forces an update of the row while the type is untouched. The type must come from
        // the row as it was read, since the combo has no value to give.
        QCOMPARE(saveComment(page.get(), QStringLiteral("Drape")), QStringList{"Success!"});
        QCOMPARE(rows(QStringLiteral("select id,curtain_id,curtain_type,room_id from tbl_project_curtain")),
                 QStringLiteral("12|9|3|3"));
        QCOMPARE(type->currentIndex(), -1);
        QCOMPARE(type->placeholderText(), QStringLiteral("3"));
        // Item 1 is stored as type 2, and item 0 further down as type 0. Once the user has picked,
        // the combo decides and the old 3 is gone.
        PageFixture::pick(type, 1);
        QCOMPARE(saveComment(page.get(), QStringLiteral("Blind")), QStringList{"Success!"});
        QCOMPARE(rows(QStringLiteral("select id,curtain_id,curtain_type,room_id from tbl_project_curtain")),
                 QStringLiteral("12|9|2|3"));
        PageFixture::pick(type, 0);
        QCOMPARE(saveComment(page.get(), QStringLiteral("Blind")), QStringList{"Success!"});
        QCOMPARE(rows(QStringLiteral("select id,curtain_id,curtain_type,room_id from tbl_project_curtain")),
                 QStringLiteral("12|9|0|3"));
    }

    // Saves in one window start where the last one left the row: a type
    // picked and saved, the room taken away, then given again, writes the
    // type the page shows (2 for "Motors With Position Feedback"), as one
    // Save from a fresh window does; an untouched Save after keeps the row.
    void laterSavesKeepTheTypeSaved()
    {
        // The id is left out, because the row is deleted and inserted again along the way and its
        // id is not what this test is about.
        const QString kept = QStringLiteral("select curtain_id,curtain_type,curtain_remark,room_id "
                                            "from tbl_project_curtain");
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_curtain(curtain_id,curtain_type,curtain_remark,subnet_id,device_id,switch_no,"
            "room_id) values(1,0,'Blind',1,2,1,3)")));
        {
            // The inner block destroys this page before the fresh one is made, so the second half
            // shares no state with it.
            auto page = readPage<GeneralTemplate10>(32784);
            auto *type = page->findChildren<ThreadComboBox *>().at(1);
            QCOMPARE(type->currentIndex(), 0);
            PageFixture::pick(type, 1);
            QCOMPARE(saveComment(page.get(), QStringLiteral("Blind")), QStringList{"Success!"});
            QCOMPARE(rows(kept), QStringLiteral("1|2|Blind|3"));
            // N/A deletes the row, which takes the stored type with it. The type for the next
            // insert therefore has to come from what the page shows.
            QVERIFY(pickRoom(page.get(), QStringLiteral("N/A")));
            QCOMPARE(saveComment(page.get(), QStringLiteral("Blind")), QStringList{"Success!"});
            QCOMPARE(rows(kept), QString());
            QVERIFY(pickRoom(page.get(), QStringLiteral("Hall")));
            QCOMPARE(saveComment(page.get(), QStringLiteral("Blind")), QStringList{"Success!"});
            QCOMPARE(type->currentText(), QStringLiteral("Motors With Position Feedback"));
            // The row is back with type 2, the type last saved, and not with the 0 that the page
            // first read. The number is 1 again, as the table was empty.
            QCOMPARE(rows(kept), QStringLiteral("1|2|Blind|5"));
            QCOMPARE(saveComment(page.get(), QStringLiteral("Blind")), QStringList{"Success!"});
            QCOMPARE(rows(kept), QStringLiteral("1|2|Blind|5"));
            // Each Save sent the comment as 20 bytes, zero-padded.
            QCOMPARE(BusRequests::sent(device, 0x0010),
                     QVector<QByteArray>(4, QByteArray("Blind") + QByteArray(15, '\0')).toList());
        }
        // One Save of the same values from a fresh window.
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_curtain")));
        // The table is empty now, so this page starts with no row. It needs both the type and the
        // room picked, and must end with the same "1|2|Blind|5" as the longer way round.
        auto fresh = readPage<GeneralTemplate10>(32784);
        PageFixture::pick(fresh->findChildren<ThreadComboBox *>().at(1), 1);
        QVERIFY(pickRoom(fresh.get(), QStringLiteral("Hall")));
        QCOMPARE(saveComment(fresh.get(), QStringLiteral("Blind")), QStringList{"Success!"});
        QCOMPARE(rows(kept), QStringLiteral("1|2|Blind|5"));
    }

    // For type 33040 the type combo is hidden and the row gets curtain_type 1, a value the combo
    // does not offer for other motors. The page has been shown by readPage, so isVisible being
    // false means that the combo itself is hidden and not just its window.
    void rollerMotorIsAlwaysType1()
    {
        auto page = readPage<GeneralTemplate10>(33040);
        ThreadComboBox *rooms = page->findChildren<ThreadComboBox *>().at(2);
        PageFixture::pick(rooms, rooms->findText(QStringLiteral("Hall")));
        QVERIFY(!page->findChildren<ThreadComboBox *>().at(1)->isVisible());
        QCOMPARE(saveComment(page.get(), QStringLiteral("Roller")), QStringList{"Success!"});
        QCOMPARE(rows(QStringLiteral("select curtain_id,curtain_type,room_id from tbl_project_curtain")),
                 QStringLiteral("1|1|5"));
    }

    void aFailedRewriteIsReportedAndChangesNothing()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_curtain(curtain_id,curtain_type,curtain_remark,subnet_id,device_id,switch_no,"
            "room_id) values(4,0,'Old',1,2,1,3)")));
        // raise(abort) makes the update fail inside sqlite. A before update trigger is enough here
        // because the page changes an existing row with an update; the insert path is covered by
        // the health sensor test below.
        QVERIFY(workDatabase.execDML(QStringLiteral("create trigger refuse before update on tbl_project_curtain "
                                                    "begin select raise(abort,'refused'); end")));
        auto page = readPage<GeneralTemplate10>(32784);
        // The device has taken "New" by the time the project update fails, so the message has to
        // tell the two results apart.
        QCOMPARE(saveComment(page.get(), QStringLiteral("New")), QStringList{projectFailure});
        // Names the one SQL failure this test causes on purpose; the empty result means that no
        // other statement failed beside it.
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: update tbl_project_curtain")), QString());
        QCOMPARE(rows(QStringLiteral("select curtain_id,curtain_remark from tbl_project_curtain")),
                 QStringLiteral("4|Old"));
    }

    // The buttons are used without a refresh first, so this also shows that the motor can be
    // tested before the page has read anything.
    void motorTestPackets()
    {
        GeneralTemplate10 page;
        page.setDeviceContext(1, 2, 32784, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page.show();
        // The five data bytes of each command in the order of the names below: Open is 01 01 00 00
        // 01, Stop 01 00 00 00 02 and Close 01 02 00 00 03. The second byte and the last are what
        // differ.
        const QStringList expected{"0101000001", "0100000002", "0102000003"};
        const QStringList names{"Open", "Stop", "Close"};
        for (int i = 0; i < 3; ++i) {
            button(&page, QStringLiteral("Device Test"), names[i])->click();
            // The packet reaches the device through a socket, so the count is polled and not read
            // at once. Requests pile up over the loop, hence i + 1; the last one is then this
            // button's packet.
            QTRY_COMPARE(device->requestCount(0xE3E0), i + 1);
            // The packet is kept whole, so the data is cut out by position: it begins at byte 25,
            // as in the clock tests below.
            const QByteArray sent = device->requests().last();
            QCOMPARE(int(uchar(sent.at(16))), 16);
            QCOMPARE(sent.mid(25, 5).toHex(), expected[i].toLatin1());
        }
    }

    // The health sensor's homepage tile: ticked from a room-0 row of the
    // device; a save changes only that row, in place, and a new one takes
    // the smallest free number.
    void healthSensorRows_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("tickedAtRefresh");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("after");
        // Numbers 1, 3 and 4 are taken. Row 3 is this sensor's homepage tile and row 4 the same
        // sensor in room 5, which the Save must not touch in any of the cases.
        const QString onHomepage = QStringLiteral("(1,'Other',1,1,0),(3,'Old',1,2,0),(4,'Den',1,2,5)");
        const QString inRoomOnly = QStringLiteral("(1,'Other',1,1,0),(4,'Den',1,2,5)");
        const QStringList success{"Success!"};
        QTest::newRow("kept on the homepage")
            << onHomepage << true << true << "Air" << success << "3|Air|1|2|0\n4|Den|1|2|5\n1|Other|1|1|0";
        QTest::newRow("taken off the homepage")
            << onHomepage << true << false << "Air" << success << "4|Den|1|2|5\n1|Other|1|1|0";
        // The comment "Air" reaches the device, but the sensor has no homepage row to carry it.
        // "Den" in room 5 stays as it is.
        QTest::newRow("a room's tile ticks nothing")
            << inRoomOnly << false << false << "Air" << success << "4|Den|1|2|5\n1|Other|1|1|0";
        // With 1 and 4 taken the new tile gets number 2, so the gap is filled and the numbering
        // does not go on at 5. The umlauts check that the text survives both the write and the
        // read back as UTF-8.
        QTest::newRow("put on the homepage")
            << inRoomOnly << false << true << QString::fromUtf8("Küche Süd") << success
            << QString::fromUtf8("2|Küche Süd|1|2|0\n4|Den|1|2|5\n1|Other|1|1|0");
        QTest::newRow("empty comment refused")
            << onHomepage << true << true << "" << QStringList{"The comment can not be empty!"}
            << "3|Old|1|2|0\n4|Den|1|2|5\n1|Other|1|1|0";
    }

    void healthSensorRows()
    {
        QFETCH(QString, before);
        QFETCH(bool, tickedAtRefresh);
        QFETCH(bool, tick);
        QFETCH(QString, comment);
        QFETCH(QStringList, said);
        QFETCH(QString, after);
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_health_sensor(health_sensor_id,"
                                                    "health_sensor_remark,subnet_id,device_id,room_id) values ")
                                     + before));
        auto page = readPage<GeneralTemplate47>(33076);
        auto *box = page->findChild<ThreadCheckBox *>();
        QCOMPARE(box->text(), QStringLiteral("Add To Homepage"));
        QCOMPARE(box->isChecked(), tickedAtRefresh);
        // A click toggles, so it is made only when the box differs from the wanted state. The
        // cases that keep the state also show that an untouched box changes nothing.
        if (box->isChecked() != tick)
            PageFixture::clickBox(box);
        device->clearRequests();
        QCOMPARE(saveComment(page.get(), comment), said);
        // A refused Save sends nothing at all, which is stricter than just not sending the
        // comment.
        if (said != QStringList{"Success!"})
            QVERIFY(device->requests().isEmpty());
        // Device 2 is listed first, then by room, so this sensor's homepage tile leads the
        // expected text, followed by its row in room 5 and the other device's.
        QCOMPARE(rows(QStringLiteral("select health_sensor_id,health_sensor_remark,subnet_id,device_id,room_id from "
                                     "tbl_project_health_sensor order by device_id desc,room_id,health_sensor_id")),
                 after);
    }

    void aFailedHealthSensorInsertRollsBack()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_health_sensor(health_sensor_id,health_sensor_remark,subnet_id,device_id,room_id) "
            "values(3,'Old',1,2,5)")));
        // Ticking the box makes the page insert a row, so the trigger guards inserts this time.
        // The sensor's row in room 5 has to come through the failed transaction.
        QVERIFY(workDatabase.execDML(QStringLiteral("create trigger refuse before insert on tbl_project_health_sensor "
                                                    "begin select raise(abort,'refused'); end")));
        auto page = readPage<GeneralTemplate47>(33076);
        auto *box = page->findChild<ThreadCheckBox *>();
        QVERIFY(!box->isChecked());
        PageFixture::clickBox(box);
        QCOMPARE(saveComment(page.get(), QStringLiteral("New")), QStringList{projectFailure});
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: insert into tbl_project_health_sensor")),
                 QString());
        QCOMPARE(rows(QStringLiteral("select health_sensor_id,health_sensor_remark,room_id from "
                                     "tbl_project_health_sensor")),
                 QStringLiteral("3|Old|5"));
    }

    // "Add To Homepage" works on the homepage row alone: rows of the module
    // in other rooms neither tick the box nor go, the PINs of its own
    // homepage row stay, and the homepage holds one security module: another
    // module's homepage row goes, and the Save says whose it was.
    void securityRows_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("stored");    // tbl_project_security rows before the save
        QTest::addColumn<bool>("ticked");       // the box after the refresh
        QTest::addColumn<bool>("homepage");     // the box when saving
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("security");
        QTest::addColumn<QString>("targets");
        QTest::addColumn<QStringList>("said");
        // Another module on the homepage with its PINs; this one in room 5 with its own.
        const QString otherHome = QStringLiteral("(0,1,1,1,1111,2222),(5,1,2,3,4321,8765)");
        // This module on the homepage (area 2, its PINs) and in room 5.
        const QString ownHome = QStringLiteral("(0,1,2,2,1234,5678),(5,1,2,3,4321,8765)");
        const QString room5 = QStringLiteral("5|1|2|3|4321|8765");
        const QStringList success{"Success!"};
        // Another module's homepage row goes: the homepage holds this one's,
        // a new row with the default PINs (its own PINs where it stood).
        QTest::newRow("takes the homepage from another module")
            << "GeneralTemplate12" << otherHome << false << true << QString::fromUtf8("Überwachung Süd-Ö")
            << "0|1|2|1|7360|3916\n" + room5 << QString::fromUtf8("1|Other|1|1\n3|Überwachung Süd-Ö|1|2")
            << QStringList{"The security module 1-1 gave up the homepage.", "Success!"};
        QTest::newRow("not on the homepage") << "GeneralTemplate12" << otherHome << false << false << "Alarm"
                                             << "0|1|1|1|1111|2222\n" + room5 << "1|Other|1|1\n3|Alarm|1|2" << success;
        // Unlike the curtain and health sensor pages, an empty remark is accepted here. It removes
        // this module's easy command row, so just "1|Other|1|1" is left, while the homepage row is
        // still written.
        QTest::newRow("empty remark") << "GeneralTemplate12" << otherHome << false << true << ""
                                      << "0|1|2|1|7360|3916\n" + room5 << "1|Other|1|1"
            << QStringList{"The security module 1-1 gave up the homepage.", "Success!"};
        // The row keeps area 2 and its own PINs. A Save that replaced the row with a new one would
        // show area 1 and the default PINs, as the case above does.
        QTest::newRow("stays on the homepage as stored") << "GeneralTemplate12" << ownHome << true << true << "Alarm"
                                                         << "0|1|2|2|1234|5678\n" + room5 << "1|Other|1|1\n3|Alarm|1|2" << success;
        QTest::newRow("leaves the homepage, keeps its room") << "GeneralTemplate12" << ownHome << true << false << "Alarm"
                                                             << room5 << "1|Other|1|1\n3|Alarm|1|2" << success;
        // Nobody held the homepage, so there is no line about a module giving it up, just
        // "Success!".
        QTest::newRow("an empty homepage gets the default PINs")
            << "GeneralTemplate12" << QStringLiteral("(5,1,2,3,4321,8765)") << false << true << "Alarm"
            << "0|1|2|1|7360|3916\n" + room5 << "1|Other|1|1\n3|Alarm|1|2" << success;
        // The Zigbee Wi-Fi gateways keep the same rows.
        QTest::newRow("gateway takes the homepage") << "GeneralTemplate80" << otherHome << false << true << "Gateway"
                                                    << "0|1|2|1|7360|3916\n" + room5 << "1|Other|1|1\n3|Gateway|1|2"
            << QStringList{"The security module 1-1 gave up the homepage.", "Success!"};
        QTest::newRow("gateway leaves the homepage") << "GeneralTemplate80" << ownHome << true << false << "Gateway"
                                                     << room5 << "1|Other|1|1\n3|Gateway|1|2" << success;
        QTest::newRow("older gateway not on the homepage") << "GeneralTemplate57" << otherHome << false << false
                                                           << "Gateway" << "0|1|1|1|1111|2222\n" + room5
                                                           << "1|Other|1|1\n3|Gateway|1|2" << success;
        QTest::newRow("older gateway stays, with an empty remark") << "GeneralTemplate57" << ownHome << true << true << ""
                                                                   << "0|1|2|2|1234|5678\n" + room5 << "1|Other|1|1" << success;
    }

    void securityRows()
    {
        QFETCH(QString, page);
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        QFETCH(bool, homepage);
        QFETCH(QString, remark);
        QFETCH(QString, security);
        QFETCH(QString, targets);
        QFETCH(QStringList, said);
        // The stored rows are appended as a ready list of values, in the column order named here,
        // which starts with the room.
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert into tbl_project_security(room_id,subnet_id,device_id,area_no,unlock_pwd,"
                           "security_pwd) values ")
            + stored));
        // Ids 1 and 3 taken.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_security_easy_command(security_id,remark,subnet_id,device_id) "
            "values(1,'Other',1,1),(3,'Old',1,2)")));
        device->setReply(0xDA00, QByteArray::fromHex("f818060a0a141e"));
        device->setReply(0xDA04, QByteArray::fromHex("f801031d0a19"));
        device->setReply(0xDA40, QByteArray::fromHex("f801"));
        // The gateways' server read is refused at once: job 1 ends before their network reads.
        device->setReply(0x2024, QByteArray::fromHex("08f5"));
        // Three pages share these rows and this test body; each is opened with a type of its own.
        // The last branch also takes any page name that is not listed, so a new page needs its own
        // branch.
        std::unique_ptr<GeneralPage> shown;
        if (page == "GeneralTemplate12")
            shown = readPage<GeneralTemplate12>(3049);
        else if (page == "GeneralTemplate57")
            shown = readPage<GeneralTemplate57>(0x80AF);
        else
            shown = readPage<GeneralTemplate80>(32949);
        // Looked up by its text, since the pages may hold other check boxes. The QVERIFY below
        // stops the test before the null pointer is used.
        ThreadCheckBox *box = nullptr;
        for (ThreadCheckBox *found : shown->findChildren<ThreadCheckBox *>()) {
            if (found->text() == QStringLiteral("Add To Homepage"))
                box = found;
        }
        QVERIFY(box);
        QCOMPARE(box->isChecked(), ticked);
        if (box->isChecked() != homepage)
            PageFixture::clickBox(box);
        QCOMPARE(saveComment(shown.get(), remark), said);
        QCOMPARE(rows(securitiesByRoom), security);
        QCOMPARE(rows(commandTargets), targets);
    }

    // Year byte 0 is 2000 and 255 is 2255; a month or day out of range shows
    // 18 May 2005. Each read names the date's weekday, also a second read of
    // the date the field holds already.
    void securityClock_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("weekday");
        // After the leading f8 come the year less 2000, month, day, hour, minute and second. This
        // reply ends with a further byte 00, and 0 stands for Sunday in a saved clock, yet
        // Saturday is expected: the label follows the date and not that byte.
        QTest::newRow("2000") << QByteArray::fromHex("f800010100000000") << QDate(2000, 1, 1) << "Saturday";
        QTest::newRow("2255") << QByteArray::fromHex("f8ff0c1f17003b") << QDate(2255, 12, 31) << "Monday";
        // A day none names is said as read, beside the weekday its Save names.
        QTest::newRow("month 13") << QByteArray::fromHex("f8180d0101020300") << QDate() << "Wednesday";
        QTest::newRow("day 0") << QByteArray::fromHex("f818010001020300") << QDate() << "Wednesday";
    }

    void securityClock()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QDate, date);
        QFETCH(QString, weekday);
        device->setReply(0xDA00, reply);
        device->setReply(0xDA04, QByteArray::fromHex("f801031d0a19"));
        device->setReply(0xDA40, QByteArray::fromHex("f801"));
        auto page = readPage<GeneralTemplate12>(3049);
        QGroupBox *clock = PageFixture::group(page.get(), QStringLiteral("Date Time Of Logic Module"));
        QVERIFY(clock);
        // The second pass matters because a QDateEdit given the date it already holds reports no
        // change. A label updated only on that signal would miss the second read.
        for (int read = 1; read <= 2; ++read) {
            QDateEdit *edit = page->findChild<QDateEdit *>();
            if (date.isValid())
                QCOMPARE(edit->date(), date);
            else
                QCOMPARE(edit->text(), reply.at(3) ? QStringLiteral("01/13/2024") : QStringLiteral("00/01/2024"));
            QStringList labels;
            for (QLabel *label : clock->findChildren<QLabel *>())
                labels << label->text();
            QVERIFY2(labels.contains(weekday), qPrintable(QStringLiteral("read %1: %2").arg(read).arg(labels.join(", "))));
            page->refresh();
            QVERIFY(waitIdle(page.get()));
        }
    }

    // "Get PC Time" is the user's edit of the clock (read 2024-06-10
    // 10:20:30): the Save sends the PC's date and time as the page shows
    // them, year less 2000, month, day, hh, mm, ss, the weekday with Sunday
    // 0; an hour then typed with real keys goes out as typed beside them.
    void securityClockTakesThePcTime()
    {
        GeneralTemplate12 page;
        QVERIFY(readSecurityClock(page, QByteArray::fromHex("f818060a0a141e")));
        QList<QSpinBox *> spins = PageFixture::group(&page, QStringLiteral("Date Time Of Logic Module"))
                                      ->findChildren<QSpinBox *>();
        // findChildren does not promise the order on screen, so the boxes are sorted by their x
        // position into hour, minute and second. The values 10, 20 and 30 checked below confirm
        // it.
        std::sort(spins.begin(), spins.end(), [](QSpinBox *a, QSpinBox *b) { return a->x() < b->x(); });
        QCOMPARE(spins.size(), 3);
        QCOMPARE((QList<int>{spins.at(0)->value(), spins.at(1)->value(), spins.at(2)->value()}), (QList<int>{10, 20, 30}));
        // Clears what was recorded so far, so that the check at the end is about the clicks and
        // keys from here on.
        FieldEditor::forgetStrayChanges();
        button(&page, QStringLiteral("Date Time Of Logic Module"), QStringLiteral("Get PC Time"))->click();
        QDateEdit *dateEdit = page.findChild<QDateEdit *>();
        // Builds the expected bytes from the fields each time it is called, as hex text. dayOfWeek
        // runs from 1 for Monday to 7 for Sunday, so % 7 turns Sunday into 0 and leaves the other
        // days alone.
        const auto shown = [&] {
            const QDate date = dateEdit->date();
            return QString::asprintf("%02x%02x%02x%02x%02x%02x%02x", date.year() - 2000, date.month(), date.day(),
                                     spins.at(0)->value(), spins.at(1)->value(), spins.at(2)->value(),
                                     date.dayOfWeek() % 7)
                .toLatin1();
        };
        QCOMPARE(dateEdit->date(), QDate::currentDate());
        // Kept before the Save, so the sent bytes are compared with what was on screen when the
        // button was pressed and not with the PC's time by then.
        const QByteArray pcTime = shown();
        // The bytes of the clock as read: 2024-06-10 10:20:30, a Monday. If Get PC Time had done
        // nothing, the Save would send these and the later comparisons would still agree.
        QVERIFY(pcTime != QByteArray("18060a0a141e01"));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        button(&page, QStringLiteral("Date Time Of Logic Module"), QStringLiteral("Save"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(device->requests().last().mid(25, 7).toHex(), pcTime);
        // The hour typed 11.
        spins.at(0)->setFocus();
        // The old hour is selected first so that "11" replaces it; typed beside the old digits it
        // would give another number or be refused.
        spins.at(0)->selectAll();
        QTest::keyClicks(spins.at(0), QStringLiteral("11"));
        QCOMPARE(spins.at(0)->value(), 11);
        QByteArray typed = pcTime;
        // The text is hex, two characters per byte. The hour is the fourth byte and so starts at
        // character 6; 11 is 0b. All other bytes must stay as Get PC Time left them.
        typed.replace(6, 2, "0b");
        QCOMPARE(shown(), typed);
        button(&page, QStringLiteral("Date Time Of Logic Module"), QStringLiteral("Save"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(device->requests().last().mid(25, 7).toHex(), typed);
        QCOMPARE(FieldEditor::strayChanges(), QStringList());
    }

    // The page read anew (as a device pick reads it) with the clock failing
    // (silent, or its reply one byte short): the date field shows no date
    // and takes no input, the weekday is gone, Get PC Time is refused; a
    // read that comes whole shows the date again.
    void securityClockFailedReadShowsNoDate_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("silent") << true;
        QTest::newRow("one byte short") << false;
    }

    void securityClockFailedReadShowsNoDate()
    {
        QFETCH(bool, silent);
        device->setReply(0xDA00, QByteArray::fromHex("f818060a0a141e"));
        GeneralTemplate12 page;
        page.setDeviceContext(1, 2, 3049, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page.show();
        // The first read goes through the clock's own Refresh button and the failing one through
        // the page's refresh(), so both ways of reading are covered.
        QPushButton *refresh = button(&page, QStringLiteral("Date Time Of Logic Module"), QStringLiteral("Refresh"));
        refresh->click();
        QVERIFY(waitIdle(&page));
        QDateEdit *dateEdit = page.findChild<QDateEdit *>();
        QCOMPARE(dateEdit->date(), QDate(2024, 6, 10));
        QVERIFY(dateEdit->isEnabled());
        QGroupBox *clock = PageFixture::group(&page, QStringLiteral("Date Time Of Logic Module"));
        const auto labels = [clock] {
            QStringList texts;
            for (QLabel *label : clock->findChildren<QLabel *>())
                texts << label->text();
            return texts;
        };
        QVERIFY(labels().contains(QStringLiteral("Monday")));

        // The short reply has 6 bytes where a whole one has 7: the seconds are missing. It must
        // count as a failed read and not as a clock with a guessed last value.
        if (silent)
            device->setBehaviour(0xDA00, SimDevice::Behaviour::Silent);
        else
            device->setReply(0xDA00, QByteArray::fromHex("f818060a0a14"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        // A date edit cannot be emptied with a null date, so the page shows blank text; trimming
        // allows for spaces in it.
        QCOMPARE(dateEdit->text().trimmed(), QString());
        QVERIFY(!dateEdit->isEnabled());
        QVERIFY(!labels().contains(QStringLiteral("Monday")));
        // Nor does the PC's time fill it.
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        button(&page, QStringLiteral("Date Time Of Logic Module"), QStringLiteral("Get PC Time"))->click();
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
        QCOMPARE(dateEdit->text().trimmed(), QString());

        // The behaviour is set back first, because a device left silent would not send the new
        // reply. Refresh itself must have stayed usable, as it is the way out of the failed state.
        device->setBehaviour(0xDA00, SimDevice::Behaviour::Answer);
        device->setReply(0xDA00, QByteArray::fromHex("f800010100000000"));
        refresh->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(dateEdit->date(), QDate(2000, 1, 1));
        QVERIFY(dateEdit->text().contains(QStringLiteral("2000")));
        QVERIFY(dateEdit->isEnabled());
    }

    // Read well (2024-10-11, a Friday, 12:13:14), then the clock's own
    // Refresh fails: its reply short, another device's, or under another
    // reply code. Nothing of the first read stays: no date, no time, no
    // weekday, none of them taking input; the clock's Save and Get PC Time
    // are refused and no DA02 goes out.
    void securityClockRefreshFailedShowsNothing_data()
    {
        // Holds a SimDevice::Behaviour cast to int, or -1 for the short reply, which is a matter
        // of the reply bytes and not of the behaviour. The test body tells them apart by the sign.
        QTest::addColumn<int>("failure");
        QTest::newRow("silent") << int(SimDevice::Behaviour::Silent);
        QTest::newRow("one byte short") << -1;
        QTest::newRow("another device") << int(SimDevice::Behaviour::WrongSource);
        QTest::newRow("another reply code") << int(SimDevice::Behaviour::WrongOpcode);
    }

    void securityClockRefreshFailedShowsNothing()
    {
        QFETCH(int, failure);
        device->setReply(0xDA00, QByteArray::fromHex("f8180a0b0c0d0e"));
        // The write would be answered if it were sent. An empty list of 0xDA02 requests at the end
        // then comes from the page holding the Save back.
        device->setReply(0xDA02, QByteArray::fromHex("f8"));
        auto page = readPage<GeneralTemplate12>(3049);
        QGroupBox *clock = PageFixture::group(page.get(), QStringLiteral("Date Time Of Logic Module"));
        QVERIFY(clock);
        QDateEdit *dateEdit = page->findChild<QDateEdit *>();
        QList<QSpinBox *> spins = clock->findChildren<QSpinBox *>();
        std::sort(spins.begin(), spins.end(), [](QSpinBox *a, QSpinBox *b) { return a->x() < b->x(); });
        QCOMPARE(spins.size(), 3);
        const auto labels = [clock] {
            QStringList texts;
            for (QLabel *label : clock->findChildren<QLabel *>())
                texts << label->text();
            return texts;
        };
        QCOMPARE(dateEdit->date(), QDate(2024, 10, 11));
        // Text and not value is compared, so this also covers how the time is displayed. The three
        // numbers differ, which would reveal swapped fields.
        QCOMPARE((QStringList{spins.at(0)->text(), spins.at(1)->text(), spins.at(2)->text()}),
                 (QStringList{"12", "13", "14"}));
        QVERIFY(labels().contains(QStringLiteral("Friday")));

        if (failure < 0)
            device->setReply(0xDA00, QByteArray::fromHex("f8180a0b0c0d"));
        else
            device->setBehaviour(0xDA00, SimDevice::Behaviour(failure));
        button(page.get(), QStringLiteral("Date Time Of Logic Module"), QStringLiteral("Refresh"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(dateEdit->text().trimmed(), QString());
        QVERIFY(!dateEdit->isEnabled());
        // A spin box has no blank: it stands at its least value, taking no input.
        for (QSpinBox *spin : spins) {
            QCOMPARE(spin->value(), spin->minimum());
            QVERIFY(!spin->isEnabled());
        }
        QVERIFY(!labels().contains(QStringLiteral("Friday")));

        // Cleared after the failed Refresh, so the final check covers just the two clicks that
        // follow.
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        button(page.get(), QStringLiteral("Date Time Of Logic Module"), QStringLiteral("Save"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
        button(page.get(), QStringLiteral("Date Time Of Logic Module"), QStringLiteral("Get PC Time"))->click();
        // The spy keeps the message of the Save, so the second refusal makes two entries.
        QCOMPARE(messages(said), (QStringList{DevicePage::notReadYet, DevicePage::notReadYet}));
        QCOMPARE(dateEdit->text().trimmed(), QString());
        QCOMPARE(BusRequests::sent(device, 0xDA02), QList<QByteArray>());
    }

    // Saved: year less 2000, month, day, time, the weekday with Sunday 0;
    // the date field holds no year the byte cannot.
    void securityClockSave_data()
    {
        // The sent bytes are written as hex in three pieces that the compiler joins: date, time,
        // weekday. The time is 0a141e, 10:20:30, in every case, as the test body sets it.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("Sunday 2024") << QDate(2024, 6, 2) << QByteArray("180602" "0a141e" "00");
        QTest::newRow("Monday") << QDate(2024, 6, 3) << QByteArray("180603" "0a141e" "01");
        QTest::newRow("Saturday 2255") << QDate(2255, 12, 29) << QByteArray("ff0c1d" "0a141e" "06");
        // The field's range ends the date at its nearest bound: 1999-12-31 becomes 2000-01-01, a
        // Saturday, so 06. In the next case 2256-01-01 becomes 2255-12-31, a Monday, so 01. The
        // weekday sent belongs to the date held and not to the one asked for.
        QTest::newRow("1999 held at 2000") << QDate(1999, 12, 31) << QByteArray("000101" "0a141e" "06");
        QTest::newRow("2256 held at 2255") << QDate(2256, 1, 1) << QByteArray("ff0c1f" "0a141e" "01");
    }

    void securityClockSave()
    {
        QFETCH(QDate, date);
        QFETCH(QByteArray, sent);
        GeneralTemplate12 page;
        // The clock is set once it was read (its own Refresh).
        QVERIFY(readSecurityClock(page, QByteArray::fromHex("f818060a0a141e")));
        // The user's date.
        page.findChild<QDateEdit *>()->setDate(date);
        // setDate comes from code and not from the user's hand, so the field is marked as edited
        // by hand; the Save then has a user's date to send.
        UserMark::mark(page.findChild<QDateEdit *>());
        const QList<QSpinBox *> spins = page.findChildren<QSpinBox *>();
        const int time[3] = {10, 20, 30};
        for (int i = 0; i < 3; ++i)
            spins.at(i)->setValue(time[i]);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        button(&page, QStringLiteral("Date Time Of Logic Module"), QStringLiteral("Save"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(device->requests().last().mid(25, 7).toHex(), sent);
    }

    // The security page of a 3049 shown, its clock read by its own Refresh
    // from reply; the clock's write is answered as taken.
    bool readSecurityClock(GeneralTemplate12 &page, const QByteArray &reply)
    {
        // A helper and not a test: QtTest runs only slots without parameters, so it can stand
        // among them. The replies are set first because the Refresh click reads at once. False
        // means the page did not become idle, which callers check with QVERIFY.
        device->setReply(0xDA00, reply);
        device->setReply(0xDA02, QByteArray::fromHex("f8"));
        page.setDeviceContext(1, 2, 3049, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page.show();
        button(&page, QStringLiteral("Date Time Of Logic Module"), QStringLiteral("Refresh"))->click();
        return waitIdle(&page);
    }

    // The rows come from ClockDayCases, which also provides the comparison used below. The columns
    // that the test fetches must match the names set up there.
    void securityClockDayAsRead_data() { ClockDayCases::addRows(); }

    void securityClockDayAsRead()
    {
        QFETCH(QByteArray, read);
        QFETCH(QString, edit);
        QFETCH(QByteArray, written);
        GeneralTemplate12 page;
        // The case holds just the clock bytes in hex; the leading f8 that the other clock replies
        // start with is added here.
        QVERIFY(readSecurityClock(page, QByteArray::fromHex("f8" + read)));
        QDateEdit *dateEdit = page.findChild<QDateEdit *>();
        // Any other value of edit leaves the fields alone, and the Save then has to send the clock
        // without a change by the user.
        if (edit == QLatin1String("hour"))
            PageFixture::step(page.findChildren<QSpinBox *>().at(0), 1);
        else if (edit == QLatin1String("day")) {
            // A step acts on the current section of a date edit, so the day is selected first;
            // otherwise the month or the year could move.
            dateEdit->setCurrentSection(QDateTimeEdit::DaySection);
            PageFixture::step(dateEdit, 1);
        }
        // What the date edit shows is what goes: the bytes as read, or the day.
        QFETCH(QString, asRead);
        QFETCH(QDate, shown);
        ClockDayCases::compareShown(dateEdit, asRead, shown);
        // A failed QCOMPARE inside compareShown returns from that helper alone. This check ends
        // the test here, so the Save is not judged on a page that already shows the wrong day.
        if (QTest::currentTestFailed())
            return;
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        button(&page, QStringLiteral("Date Time Of Logic Module"), QStringLiteral("Save"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(device->requests().last().mid(25, 7).toHex(), written);
        // Compared again after the Save, which must not turn a day shown as read into some other
        // date.
        ClockDayCases::compareShown(dateEdit, asRead, shown);
    }
};

// Supplies main with an application object and runs the slots above. The .moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestGeneralProjectRows)
#include "tst_generalprojectrows.moc"
