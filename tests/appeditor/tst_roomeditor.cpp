// The room side of the app project editor: the room editor and its tabs, the
// room device lists and the editors of AC units, floor heats, appliances,
// lights and curtains. Rows are checked with the sqlite3 reader.
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "formpieces.h"
#include "globals.h"
#include "leavesaved.h"
#include "projectdialog.h"
#include "projectplatform.h"
#include "projecttables.h"
#include "qtmaterialcheckbox.h"
#include "qtmaterialcombobox.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "qtmaterialradiobutton.h"
#include "qtmaterialswitch.h"
#include "qtmaterialtabs.h"
#include "roomapplianceinformation.h"
#include "roomclimateinformation.h"
#include "roomdeviceinfopage.h"
#include "roomeditor.h"
#include "roomlightinformation.h"
#include "roomlists.h"
#include "roommotorinformation.h"
#include "roommusic.h"
#include "roommedia.h"
#include "roommanualremote.h"
#include "mediawidgets.h"
#include "musicwidgets.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "tiles.h"
#include "usermark.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHostAddress>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// Runs a statement against the file workDatabase has open, found by name, so the rows are read
// apart from the pages under test. Expected texts have columns joined by | and rows by a line
// break. Statements that return nothing, such as insert and update, are compared with an empty
// string, so that comparison also catches any output they should not have given.
QString sql(const QString &statement)
{
    // The name is asked for on each call because init() gives each test its own database; a name
    // kept from an earlier test would read that test's rows.
    return TestEnv::sqliteSays(workDatabase.databaseName(), statement);
}

// A page writing on the leave of its host, recording when it did.
class LeaveRecorder : public ProjectDialog, public LeaveSaved
{
public:
    // Registers for the leave while it is being constructed.
    // leaveWritesComeInTheOrderTheyWereWatched relies on this: the order in which the recorders
    // are declared is the order in which they register, and so the order expected in the log.
    LeaveRecorder(QStringList &log, const QString &name, const QString &host) : written(log), label(name)
    {
        // The host is the page id whose leave calls saveOnLeave(). It is matched exactly: a
        // recorder on "Edit Room" stays silent when "edit room" is left.
        watchLeave(this, host);
    }

protected:
    // Appends only the label, so several recorders can share one list and their joined labels show
    // the order of the calls.
    void saveOnLeave() override { written << label; }

private:
    // A reference to the test's own list, not a copy. The list has to outlive the recorder, which
    // is why the test declares it before the recorders.
    QStringList &written;
    QString label;
};

} // namespace

// Pages are driven here as the program drives them: a page change is emitted on the global
// busSocket, a ProjectPlatform on the test's stack answers it, and the page then visible is edited
// through its own fields. What was stored is read back with sql(). Qt Test calls init() and
// cleanup() around each test function and each data row, so a test starts from its own database
// and with no recording connected, while home, round and the lists live for the whole run.
class TestRoomEditor : public QObject
{
    Q_OBJECT

    QString home;
    // Raised before use, so the first database gets round 1 and no two calls of
    // openFreshWorkingDatabase() in a run get the same number.
    int round = 0;
    // Holds the page changes since it was last cleared, once recordOpened() is connected. The
    // tests' own go() calls land here too, so it has to be cleared after a form is opened and
    // before the action that is to be judged.
    QStringList opened;
    // Kept so that cleanup() can undo them. The test object lives through all tests, so a
    // connection left standing would add each page change a second time in the next test that
    // records.
    QList<QMetaObject::Connection> logged;

    // Sends the id as the page name as well, which the tests do not depend on. What the parameters
    // mean depends on the page: "Edit Room" takes the room and a tab flag, an information page the
    // entry's number and the room, "Manual Remote" the kind of remote and the room. Callers read
    // the page straight afterwards, so the change has to be complete when this returns.
    void go(const QString &id, const QString &prm1 = QString(), const QString &prm2 = QString())
    {
        emit busSocket.signalsPageIdChanged(id, id, prm1, prm2);
    }

    // Starts recording page changes for the rest of the test. One call per test is enough; a
    // second would connect again and log each change twice.
    void recordOpened()
    {
        opened.clear();
        // qOverload picks the form with four strings, the one go() emits.
        logged << connect(&busSocket, qOverload<QString, QString, QString, QString>(&BroadcastSocket::signalsPageIdChanged),
                          this, [this](QString id, QString name, QString prm1, QString prm2) {
                              // Gives for example "AC Information|AC Information 0/3": id, page
                              // name, first parameter and second parameter. Expected texts have to
                              // follow this layout to the character.
                              opened << id + QLatin1Char('|') + name + QLatin1Char(' ') + prm1 + QLatin1Char('/') + prm2;
                          });
    }

    // Opens a page and returns it as the wanted class, or null when another kind of page is
    // showing, so callers check the result before using it. A base class may be asked for: the
    // climate tests take both the AC and the floor heat editor as RoomClimateInfoPage.
    template<typename Page>
    Page *open(ProjectPlatform &window, const char *id, const QString &entry, const QString &room)
    {
        // The entry goes first and the room second. For "Edit Room" the same two places carry the
        // room and the tab flag, so a call with "3" and "1" opens room 3 on the Lighting tab.
        go(QLatin1String(id), entry, room);
        return qobject_cast<Page *>(window.visiblePage());
    }

    // Presses Save and checks what came of it: a refusal says its text, opens
    // nothing and leaves the rows as they were; a save returns to room 3's
    // editor and leaves the rows given. QCOMPARE returns from here only.
    void checkSave(RoomDeviceInfoPage *page, const QString &rowsQuery, const char *says, const char *rows)
    {
        // Made here, not by the caller, so that only messages from this one Save are counted.
        QSignalSpy information(&busSocket, &BroadcastSocket::signalsInformation);
        // Read before the press. In a run of several saves the rows differ from case to case, so a
        // refusal is judged against what stood just before it and not against a fixed text.
        const QString before = sql(rowsQuery);
        // Opening the form has itself been recorded, and without this both branches would find
        // that entry.
        opened.clear();
        page->pushButtonSave_clicked();
        // A null text means the save should go through. In that case rows has to be given; for a
        // refusal rows is not read and may be null.
        if (says) {
            QCOMPARE(information.count(), 1);
            QCOMPARE(information.at(0).at(0).toString(), QLatin1String(says));
            QCOMPARE(opened, QStringList());
            QCOMPARE(sql(rowsQuery), before);
        } else {
            QCOMPARE(information.count(), 0);
            // Needs recordOpened() earlier in the test, as otherwise the list stays empty and a
            // good save would fail here. The 0 tells the room editor to keep the tab the user came
            // from.
            QCOMPARE(opened, QStringList{"Edit Room|Edit Room 3/0"});
            QCOMPARE(sql(rowsQuery), QLatin1String(rows));
        }
    }

private slots:
    void initTestCase()
    {
        // The path returned is where init() then makes each test's database, so this has to come
        // before the first test.
        home = TestEnv::isolate();
        // A fixed screen size is set before any page is made, so what the pages take from these
        // globals does not vary with the machine.
        availableScreenWidth = 1920;
        availableScreenHeight = 1040;
    }

    void init()
    {
        // If this check fails, Qt Test skips the test function that follows, so no test runs on
        // the rows of another. The data-driven light test passes here once per row and gets a new
        // database for each of its seven rows.
        QVERIFY(openFreshWorkingDatabase(home, ++round));
    }

    // Runs after a failed test as well, when QCOMPARE has returned from the middle of it, so a
    // recording never reaches the next test.
    void cleanup()
    {
        for (const QMetaObject::Connection &connection : logged)
            disconnect(connection);
        // Forgets the handles just disconnected; otherwise the list would grow through the run and
        // hand old connections to disconnect again.
        logged.clear();
    }

    void cleanupTestCase()
    {
        // Closes the database the last test left open.
        workDatabase.close();
    }

    void roomEditorShowsTheRoomAndItsTabs()
    {
        // Light 1 is an RGB light stored as two rows, rgb 1 and 2, and has to give one tile; light
        // 3 is in room 4 and has to give none. The tags in room 4's name have to arrive in the
        // name field as plain characters.
        QCOMPARE(sql(QStringLiteral("update tbl_project_room set room_name='Kitchen',icon_name='room_12' "
                                    "where room_id=3;"
                                    "update tbl_project_room set room_name='<b>Den</b>',icon_name='room_7' "
                                    "where room_id=4;"
                                    "insert into tbl_project_light(light_id,light_type,light_remark,rgb,room_id) values"
                                    "(1,2,'Strip',1,3),(1,2,'Strip',2,3),(2,7,'Scene lamp',0,3),(3,0,'Other room',0,4);"
                                    "insert into tbl_project_curtain(curtain_id,curtain_remark,icon_name,room_id) values"
                                    "(5,'Blind','curtain_02',3)")),
                 QString());
        ProjectPlatform window;
        auto *page = open<PageRoomManagerEdit>(window, "Edit Room", QStringLiteral("3"), QStringLiteral("1"));
        QVERIFY(page);
        // The two lists are matched by position, and the position is also the tab number. Other
        // tests rely on it when they ask for tabPage(4) as Media and tabPage(5) as Music, so a new
        // tab in the middle would shift them too.
        const QStringList texts{"Lighting", "AC", "Floor Heat", "Motors", "Media", "Music", "Moods", "Appliance"};
        const QStringList classes{"PageRoomManagerLighting", "PageRoomManagerAC", "PageRoomManagerFloorHeat",
                                  "PageRoomManagerMotor", "PageRoomManagerMedia", "PageRoomManagerMusic",
                                  "PageRoomManagerMoods", "PageRoomManagerAppliance"};
        QCOMPARE(page->tabCount(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(page->tabBar()->tabText(i), texts.at(i));
            QCOMPARE(page->tabPage(i)->objectName(), classes.at(i));
            // Just the first tab's page may be visible, since the editor was opened with "1".
            QCOMPARE(page->tabPage(i)->isVisible(), i == 0);
            // The cast leaves out tabs that are not tile lists. Those that are have to know room 3
            // although their tab has not been opened yet.
            if (auto *list = qobject_cast<RoomListPage *>(page->tabPage(i)))
                QCOMPARE(list->roomId(), 3);
        }
        QCOMPARE(page->nameEdit->text(), QStringLiteral("Kitchen"));
        QCOMPARE(page->pictureTile->iconName(), QStringLiteral("room_12"));
        auto *lights = qobject_cast<RoomListPage *>(page->tabPage(0));
        // Three rows of tbl_project_light belong to room 3, but the one with rgb 2 is a further
        // channel group of light 1. That leaves two lights plus the add tile, which makes three.
        QCOMPARE(lights->tiles().size(), 3); // both main rows, of any type, and the add tile
        QCOMPARE(lights->tiles().at(0)->name(), QStringLiteral("Strip"));
        QCOMPARE(lights->tiles().at(1)->name(), QStringLiteral("Scene lamp"));
        QCOMPARE(qobject_cast<RoomListPage *>(page->tabPage(3))->tiles().at(0)->name(), QStringLiteral("Blind"));

        // Back from an information page ("0") keeps the tab; "1" returns to Lighting.
        struct Entry { const char *room, *reset; int tabBefore, tabAfter; const char *name, *picture; };
        // Any flag other than "1" keeps the tab, as the "x" entry shows by staying on tab 6. Room
        // 9 has no row, so the editor has to fall back to an empty name and the picture room_1 and
        // not go on showing room 4.
        const Entry entries[] = {{"4", "0", 3, 3, "<b>Den</b>", "room_7"},
                                 {"9", "1", 3, 0, "", "room_1"},
                                 {"3", "x", 6, 6, "Kitchen", "room_12"}};
        for (const Entry &e : entries) {
            page->tabBar()->setCurrentTab(e.tabBefore);
            go(QStringLiteral("Edit Room"), QLatin1String(e.room), QLatin1String(e.reset));
            QCOMPARE(page->tabBar()->currentIndex(), e.tabAfter);
            QCOMPARE(page->nameEdit->text(), QLatin1String(e.name));
            QCOMPARE(page->pictureTile->iconName(), QLatin1String(e.picture));
            // In the first entry tab 3 is the current one, yet the Lighting list has moved to room
            // 4. So a change of room reaches the hidden lists too, and a tab opened later does not
            // show the tiles of the room before.
            QCOMPARE(lights->roomId(), QByteArray(e.room).toInt());
        }
    }

    // The two fields of the room are stored at different times: the picture when it is picked, the
    // name when the page is left. The test therefore follows both columns at each step, so that
    // neither write carries along an old value of the other.
    void roomEditorWritesOnLeaveAndAtOnce()
    {
        QCOMPARE(sql(QStringLiteral("update tbl_project_room set room_name='Kitchen',icon_name='room_12' "
                                    "where room_id=3;"
                                    "update tbl_project_room set room_name='Den',icon_name='room_7' where room_id=4")),
                 QString());
        ProjectPlatform window;
        auto *page = open<PageRoomManagerEdit>(window, "Edit Room", QStringLiteral("3"), QStringLiteral("1"));
        QVERIFY(page);
        // The picture goes in at once; the same picture again writes nothing.
        struct Pick { const char *chosen; const char *stored; const char *shown; };
        // The first pick is the picture already stored, the second an empty answer from the
        // chooser, and neither may write or change the tile. Just the third, room_3, reaches the
        // row and the tile.
        const Pick picks[] = {{"room_12", "Kitchen|room_12", "room_12"},
                              {"", "Kitchen|room_12", "room_12"},
                              {"room_3", "Kitchen|room_3", "room_3"}};
        for (const Pick &p : picks) {
            // The trigger from the pass before is still there after a pick that writes nothing,
            // and creating it again under the same name would fail.
            QVERIFY(workDatabase.execDML(QStringLiteral("drop trigger if exists watch")));
            QVERIFY(workDatabase.execDML(QStringLiteral("create trigger watch before update on tbl_project_room "
                                                        "begin select raise(abort,'written'); end")));
            // Stands in for the chooser dialog, which would otherwise wait for a user. The lambda
            // ignores the current picture it is given and returns the name the case wants chosen.
            page->choosePicture = [&p](const QString &) { return QLatin1String(p.chosen); };
            // Tells the one pick that should write. For it the trigger is taken away; for the
            // other two it stays and would turn any update of the room table into a failure.
            const bool writes = QByteArray(p.chosen) == "room_3";
            if (writes)
                QVERIFY(workDatabase.execDML(QStringLiteral("drop trigger watch")));
            QSignalSpy information(&busSocket, &BroadcastSocket::signalsInformation);
            // The tile's present name is passed in, so that the editor can tell a new choice from
            // the one it already shows.
            page->slotsIconEdit(page->pictureTile->iconName());
            QCOMPARE(information.count(), 0); // nothing tried to write where it should not
            QCOMPARE(sql(QStringLiteral("select room_name,icon_name from tbl_project_room where room_id=3")),
                     QLatin1String(p.stored));
            QCOMPARE(page->pictureTile->iconName(), QLatin1String(p.shown));
        }
        QVERIFY(workDatabase.execDML(QStringLiteral("drop trigger if exists watch")));

        // The name goes in when "Edit Room" is left, and only then; empty is "unknown".
        struct Leave { const char *typed; const char *to; const char *stored; };
        // The three names cover a normal text, an empty one stored as "unknown", and one with both
        // kinds of quote, which has to reach the row unchanged. The targets differ on purpose:
        // going on to an information page such as "AC Information" is a leave like any other. The
        // stored picture is room_3, from the last pick above.
        const Leave leaves[] = {{"Big Kitchen", "About", "Big Kitchen|room_3"},
                                {"", "Rooms Manager", "unknown|room_3"},
                                {"Bob's \"den\"", "AC Information", "Bob's \"den\"|room_3"}};
        for (const Leave &l : leaves) {
            // Opening the room again makes "Edit Room" the current page, so that the next page
            // change counts as leaving it.
            go(QStringLiteral("Edit Room"), QStringLiteral("3"), QStringLiteral("0"));
            page->nameEdit->setText(QLatin1String(l.typed));
            go(QLatin1String(l.to), QStringLiteral("0"), QStringLiteral("3"));
            QCOMPARE(sql(QStringLiteral("select room_name,icon_name from tbl_project_room where room_id=3")),
                     QLatin1String(l.stored));
            // Leaving another page writes nothing.
            page->nameEdit->setText(QStringLiteral("Not saved"));
            // By now another page is current, so this change leaves that page and not the editor.
            // The text typed into the hidden name field must not be stored by it.
            go(QStringLiteral("Setting"));
            // Takes the name alone from the expected text: "Big Kitchen|room_3" gives "Big
            // Kitchen".
            QCOMPARE(sql(QStringLiteral("select room_name from tbl_project_room where room_id=3")),
                     QString::fromLatin1(l.stored).section(QLatin1Char('|'), 0, 0));
        }
        // Room 4 was never opened here, so its row shows that the updates were limited to the room
        // being edited.
        QCOMPARE(sql(QStringLiteral("select room_name,icon_name from tbl_project_room where room_id=4")),
                 QStringLiteral("Den|room_7"));

        // A refused write is said, not passed over.
        go(QStringLiteral("Edit Room"), QStringLiteral("3"), QStringLiteral("0"));
        // This trigger refuses updates of the room table, so both the picture and the name now run
        // into a failed write.
        QVERIFY(workDatabase.execDML(QStringLiteral("create trigger nowrite before update on tbl_project_room "
                                                    "begin select raise(abort,'no'); end")));
        QSignalSpy information(&busSocket, &BroadcastSocket::signalsInformation);
        page->choosePicture = [](const QString &) { return QStringLiteral("room_9"); };
        page->slotsIconEdit(page->pictureTile->iconName());
        // The tile has to go on showing the stored picture. If it changed before the write was
        // known to have worked, it would show room_9 over a row that holds room_3.
        QCOMPARE(page->pictureTile->iconName(), QStringLiteral("room_3"));
        go(QStringLiteral("Setting"));
        // One message comes from the refused picture and one from the refused name on leaving, in
        // that order, so index 1 below is the leave's message.
        QCOMPARE(information.count(), 2);
        QCOMPARE(information.at(1).at(0).toString(), QStringLiteral("Failed to save!"));
        // The argument names the statement the trigger was meant to refuse; an empty answer means
        // that no other SQL failure is reported.
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: update tbl_project_room")), QString());
    }

    // A text is cut to the bytes its field can hold, but only between characters. Cutting inside
    // one would leave a broken byte sequence that does not read back as the start of the text.
    void musicRecordsKeepWholeCharacters()
    {
        struct Case { QString text; int bytes; };
        // The limit is 127 bytes of UTF-8. 130 letters of two bytes each fit 63 times, which is
        // 126 and not 127, since half a letter is not kept. One "a" with signs of three bytes fits
        // 1 + 42 * 3 = 127 exactly. The 127 and 128 plain letters show both sides of the limit.
        const Case cases[] = {{QStringLiteral("V2.05"), 5}, {QString(130, QChar(0xE9)), 126},
                              {QString(127, QLatin1Char('a')), 127}, {QString(128, QLatin1Char('a')), 127},
                              {QStringLiteral("a") + QString(70, QChar(0x20AC)), 127}};
        for (const Case &c : cases) {
            // Zeroed first, so the length measured below comes from what setMusicText() wrote.
            MusicMatrixSettings record{};
            setMusicText(record.version, c.text);
            // qstrlen counts up to the first zero byte, so this also needs the text to be ended
            // inside the field when it was cut.
            QCOMPARE(int(qstrlen(record.version)), c.bytes);
            // What is read back has to be a beginning of the original. A character cut in two
            // would be decoded as something else and fail here, even if the number of bytes were
            // right.
            QVERIFY(c.text.startsWith(musicText(record.version)));
        }
    }

    // The version request goes out over a loopback bus to a simulated device, and after that
    // packets are handed straight to the widget, to see which of them it takes as its matrix's
    // answer.
    void musicMatrixReadsTheVersionOfItsOwnMatrix()
    {
        QVERIFY(TestEnv::openLoopbackBus());
        // The device answers as subnet 1, device 20. The address typed into the widget further
        // down has to be the same, or no version would arrive.
        SimDevice device(QHostAddress(QStringLiteral("127.0.0.2")), TestEnv::busPort(), 1, 20, 0x0219, this);
        QVERIFY(device.isListening());
        // Sets what the device answers to operation 0xEFFD, the request that the refresh label
        // sends.
        device.setReply(0xEFFD, QByteArray::fromHex("56322e3035ffff"));
        MusicMatrix matrix;
        matrix.show();
        // An incomplete address asks nothing.
        matrix.subnetEdit->setText(QStringLiteral("1"));
        // At this point only the subnet is filled in. That nothing was sent is proved later, when
        // the device has counted one request after two presses.
        matrix.labelRefresh_pressed();
        matrix.deviceEdit->setText(QStringLiteral("20"));
        matrix.labelRefresh_pressed();
        // Waits, since the answer comes through a socket and needs the event loop to run. The ff
        // bytes at the end of the answer must not appear in the field.
        QTRY_COMPARE(matrix.versionEdit->text(), QStringLiteral("V2.05"));
        // One request for two presses: the press with half an address sent nothing.
        QCOMPARE(device.requestCount(0xEFFD), 1);
        // Looks at nine bytes from offset 16 of the datagram, the header the widget filled in.
        // They end with the operation effd and then 01 14, which is subnet 1 and device 20, so the
        // request was addressed to the matrix typed in.
        QCOMPARE(device.requests().at(0).mid(16, 9), QByteArray::fromHex("0b01fefffeeffd0114"));

        // Other sources, operations, damaged packets and a hidden widget leave it.
        const QByteArray request = device.requests().at(0);
        // A well-formed answer: operation 0xEFFE from 1, 20. The cases below each spoil one thing
        // about it, so a refusal can be put down to that one thing.
        const QByteArray good = device.buildReply(request, 0xEFFE, QByteArray("V3.10"), 1, 20);
        QByteArray badCrc = good;
        // Turns over the lowest bit of the last byte, so the checksum no longer agrees with the
        // content while the length and everything before it stay right.
        badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 0x01);
        struct Case { QByteArray datagram; bool visible; const char *shown; };
        // The rows build on each other, because the field keeps its text from row to row. The
        // first six have to leave V2.05 standing; the seventh is accepted and changes it to V3.10;
        // the eighth changes it back, so that it too is seen to act. In the last two the version
        // ends at the first byte that is not text, and the bytes behind it are dropped.
        const Case cases[] = {
            {device.buildReply(request, 0xEFFE, QByteArray("V3.10"), 1, 21), true, "V2.05"},
            {device.buildReply(request, 0xEFFE, QByteArray("V3.10"), 2, 20), true, "V2.05"},
            {device.buildReply(request, 0x0034, QByteArray("V3.10"), 1, 20), true, "V2.05"},
            {badCrc, true, "V2.05"},
            {good.left(20), true, "V2.05"},
            {good, false, "V2.05"},
            {device.buildReply(request, 0xEFFE, QByteArray::fromHex("56332e3130ff07"), 1, 20), true, "V3.10"},
            {device.buildReply(request, 0xEFFE, QByteArray::fromHex("56322e303508"), 1, 20), true, "V2.05"},
        };
        for (const Case &c : cases) {
            // Set for each row before the packet arrives, so the hidden case tests a good packet
            // that is ignored for the visibility alone, and the next row shows the widget
            // listening again.
            matrix.setVisible(c.visible);
            // Emitted on the bus object itself and not sent through the network, so the field can
            // be checked at once and a packet that is ignored needs no waiting time.
            emit busSocket.dataIsComming(c.datagram, QHostAddress(QStringLiteral("127.0.0.2")), TestEnv::busPort());
            QCOMPARE(matrix.versionEdit->text(), QLatin1String(c.shown));
        }
    }

    // Covers what the two music widgets do with their data between loading and saving: what can be
    // typed, when an address counts, and which texts pass through without a field of their own.
    void musicWidgetsHoldTheirRecords()
    {
        MusicMatrix matrix;
        MusicWifiPlayer player;
        // Typing: addresses cap at 255, the zone number at 4; the IP takes partial addresses only.
        struct Typed { QtMaterialLineEdit *field; const char *keys, *shown; };
        // The IP field checks each key. A fourth dot is refused, so the 5 typed after it joins the
        // 4 before it and gives 45; in "256" the 6 would pass 255 and is refused, which leaves 25.
        // The number fields take the key and cap the result instead: 300 becomes 255, and zone 7
        // becomes 4.
        const Typed typed[] = {{matrix.subnetEdit, "300", "255"},  {player.zoneSubnetEdit, "300", "255"},
                               {player.zoneDeviceEdit, "12", "12"}, {player.zoneNoEdit, "7", "4"},
                               {player.zoneNoEdit, "3", "3"},       {player.ipEdit, "192.168.", "192.168."},
                               {player.ipEdit, "1.2.3.4.5", "1.2.3.45"}, {player.ipEdit, "256", "25"}};
        for (const Typed &t : typed) {
            t.field->clear();
            // Sent key by key, since these limits belong to typing; setText() on a line edit is
            // not held back by a validator.
            QTest::keyClicks(t.field, QLatin1String(t.keys));
            QCOMPARE(t.field->text(), QLatin1String(t.shown));
        }

        // A matrix without a whole address is no matrix, whatever version it shows.
        matrix.clear();
        // Subnet 0 makes the address incomplete although device 20 is given, so the form has to
        // stay blank and not show half an address.
        MusicMatrixSettings stored{};
        stored.subnetId = 0;
        stored.deviceId = 20;
        setMusicText(stored.version, QStringLiteral("V1"));
        matrix.setSettings(stored);
        QCOMPARE(matrix.deviceEdit->text(), QString());
        // Now the other half is missing: a subnet and a version, but no device.
        matrix.subnetEdit->setText(QStringLiteral("1"));
        matrix.versionEdit->setText(QStringLiteral("V9"));
        // With the address incomplete the record comes back wholly empty, the version included.
        // The page can then tell "no matrix" from the record and does not store a version that
        // belongs to nothing.
        MusicMatrixSettings read = matrix.settings();
        QCOMPARE(QStringList({QString::number(read.subnetId), QString::number(read.deviceId), musicText(read.version)}),
                 QStringList({"0", "0", ""}));

        // The player edits its IP and zone and passes its other texts through.
        WifiPlayerSettings record{};
        record.zoneSubnetId = 1;
        record.zoneDeviceId = 30;
        record.zoneNo = 2;
        setMusicText(record.name, QStringLiteral("Lounge"));
        setMusicText(record.ip, QStringLiteral("127.0.0.9"));
        setMusicText(record.mac, QStringLiteral("00:11:22:33:44:55"));
        // The version is still empty in this first load, so the label has to be blank and must not
        // show the prefix "V:" alone.
        player.setSettings(record);
        QCOMPARE(player.versionLabel->text(), QString());
        setMusicText(record.version, QStringLiteral("4.1"));
        player.setSettings(record);
        QCOMPARE(player.versionLabel->text(), QStringLiteral("V:4.1"));
        // Takes away one of the three zone fields, while subnet 1 and device 30 stay filled in.
        player.zoneNoEdit->clear();
        // The zone comes back as 0, 0, 0, since it counts only as a whole. The name, mac and
        // version have no field to type in, so they have to be carried from the record loaded;
        // otherwise saving the room would wipe them.
        const WifiPlayerSettings back = player.settings();
        QCOMPARE(QStringList({QString::number(back.zoneSubnetId), QString::number(back.zoneDeviceId),
                              QString::number(back.zoneNo), musicText(back.ip), musicText(back.name), musicText(back.mac),
                              musicText(back.version)}),
                 QStringList({"0", "0", "0", "127.0.0.9", "Lounge", "00:11:22:33:44:55", "4.1"}));

        // The player's own functions are not offered.
        QSignalSpy information(&busSocket, &BroadcastSocket::signalsInformation);
        QCOMPARE(player.functionButtons.size(), 5);
        for (QWidget *button : player.functionButtons) {
            // The buttons are of two kinds. A label has no click(), so its pressed signal is
            // emitted for it; the others are real buttons.
            if (auto *icon = qobject_cast<QtMaterialLabel *>(button))
                emit icon->signalsPressed();
            else
                qobject_cast<QAbstractButton *>(button)->click();
        }
        // One message for each of the five buttons, so none of them is silent and none speaks
        // twice.
        QCOMPARE(information.count(), 5);
        for (const QList<QVariant> &said : information)
            QCOMPARE(said.at(0).toString(), QStringLiteral("Not support!"));
    }

    // Follows the music tab through load, edit and leave, one stored state after another. It has
    // no Save button in this test: the row is written, changed or removed when "Edit Room" is
    // left.
    void musicSourceIsWrittenWhenTheRoomIsLeft()
    {
        // Not limited to room 3, so that the result also shows what happened to other rooms' rows.
        // The order by id keeps duplicates in the order they were stored.
        const QString rows = QStringLiteral(
            "select room_id,subnet_id,device_id,music_num,file_num,status,volume,audio_type,version,music_type,nuvo_ip,"
            "arylic_name,arylic_type,arylic_local,arylic_version,arylic_mac,arylic_ip,zone_no,zone_subnet_id,zone_device_id "
            "from tbl_project_audio order by id");
        // The start of the insert; a case adds its rows of values. The column order is that of the
        // query above, so a stored row and an expected row can be compared place by place.
        const char *stored = "insert into tbl_project_audio(room_id,subnet_id,device_id,music_num,file_num,status,volume,"
                             "audio_type,version,music_type,nuvo_ip,arylic_name,arylic_type,arylic_local,arylic_version,"
                             "arylic_mac,arylic_ip,zone_no,zone_subnet_id,zone_device_id) values";
        struct Case {
            const char *rows; // stored before
            const char *shown; // what the page shows after loading room 3
            std::function<void(PageRoomManagerMusic *)> edit;
            const char *after;
        };
        // Beyond the notes on the cases, they fix how rows are matched. Leaving with device 0
        // removes room 3's row and leaves room 4's. Two rows for one room are not merged: both end
        // up with the first row's content, so "Copy" becomes "Lounge". In the second case the
        // unknown type 1 is written back as 0, while volume 40 and the other values without a
        // field stay.
        const Case cases[] = {
            // A new matrix; the live state starts at 0.
            {"", "matrix|||", [](PageRoomManagerMusic *p) {
                 // Fills in a whole address, which is what makes a row come into being; the
                 // version alone would not.
                 p->matrix->subnetEdit->setText(QStringLiteral("1"));
                 p->matrix->deviceEdit->setText(QStringLiteral("30"));
                 p->matrix->versionEdit->setText(QStringLiteral("V2.05"));
             },
             "3|1|30|0|0|0|0|0|V2.05|0|||0|||||0|0|0"},
            // A matrix row of an unknown type loads as a matrix; its state is kept.
            {"(3,1,30,5,2,1,40,3,'V1',1,'127.0.0.8','',2,'','','','',0,0,0)", "matrix|1|30|V1",
             [](PageRoomManagerMusic *) {}, "3|1|30|5|2|1|40|3|V1|0|127.0.0.8||2|||||0|0|0"},
            {"(3,1,30,0,0,0,0,0,'V1',0,'','',0,'','','','',0,0,0),(4,1,31,0,0,0,0,0,'',0,'','',0,'','','','',0,0,0)",
             "matrix|1|30|V1", [](PageRoomManagerMusic *p) { p->matrix->deviceEdit->setText(QStringLiteral("0")); },
             "4|1|31|0|0|0|0|0||0|||0|||||0|0|0"},
            // The player: an IP alone is enough, the zone counts only when whole.
            {"(3,1,30,0,0,0,0,0,'V1',0,'','',0,'','','','',0,0,0)", "matrix|1|30|V1",
             [](PageRoomManagerMusic *p) {
                 // Changing to the player drops the matrix's address and version, so the expected
                 // row has 0, 0 and an empty version with type 2. The zone subnet typed here has
                 // no device or number with it and is stored as 0.
                 p->playerButton->click();
                 p->player->ipEdit->setText(QStringLiteral("127.0.0.5"));
                 p->player->zoneSubnetEdit->setText(QStringLiteral("1"));
             },
             "3|0|0|0|0|0|0|0||2|||0||||127.0.0.5|0|0|0"},
            {"(3,0,0,0,0,0,0,0,'',2,'','Lounge',0,'local','4.1','aa:bb','127.0.0.5',2,1,40),"
             "(3,0,0,0,0,0,0,0,'',2,'','Copy',0,'','','','',0,0,0)",
             "player|127.0.0.5|V:4.1|1|40|2", [](PageRoomManagerMusic *) {},
             "3|0|0|0|0|0|0|0||2||Lounge|0|local|4.1|aa:bb|127.0.0.5|2|1|40\n"
             "3|0|0|0|0|0|0|0||2||Lounge|0|local|4.1|aa:bb|127.0.0.5|2|1|40"},
            {"(3,0,0,0,0,0,0,0,'',2,'','Lounge',0,'','','','127.0.0.5',2,1,40)", "player|127.0.0.5||1|40|2",
             [](PageRoomManagerMusic *p) {
                 // Leaves neither an IP nor a whole zone. The name "Lounge" is still in the
                 // record, but it does not keep the player alive, and the row goes.
                 p->player->ipEdit->clear();
                 p->player->zoneNoEdit->clear();
             },
             ""},
        };
        ProjectPlatform window;
        window.show();
        QCOMPARE(sql(QStringLiteral("update tbl_project_room set room_name='Hall',icon_name='room_2' where room_id=3")),
                 QString());
        auto *editor = open<PageRoomManagerEdit>(window, "Edit Room", QStringLiteral("3"), QStringLiteral("1"));
        QVERIFY(editor);
        // Tab 5 is Music in the order that roomEditorShowsTheRoomAndItsTabs sets down.
        auto *music = qobject_cast<PageRoomManagerMusic *>(editor->tabPage(5));
        QVERIFY(music);
        // Puts the page into one line of text: the chosen source first, then only that source's
        // fields. A matrix gives "matrix|1|30|V1", a player its IP, version label and the three
        // zone fields.
        auto shown = [music]() {
            QStringList seen;
            if (music->playerButton->isChecked())
                seen << QStringLiteral("player") << music->player->ipEdit->text() << music->player->versionLabel->text()
                     << music->player->zoneSubnetEdit->text() << music->player->zoneDeviceEdit->text()
                     << music->player->zoneNoEdit->text();
            else
                seen << QStringLiteral("matrix") << music->matrix->subnetEdit->text() << music->matrix->deviceEdit->text()
                     << music->matrix->versionEdit->text();
            return seen.join(QLatin1Char('|'));
        };
        for (const Case &c : cases) {
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_audio")));
            // Tests for an empty text, since "insert ... values" with nothing behind it would not
            // be a valid statement.
            if (*c.rows)
                QCOMPARE(sql(QLatin1String(stored) + QLatin1String(c.rows)), QString());
            // Loads the page again from the rows just put in. The widgets still hold what the last
            // case typed, so this also shows that loading replaces it.
            go(QStringLiteral("Edit Room"), QStringLiteral("3"), QStringLiteral("0"));
            QCOMPARE(shown(), QLatin1String(c.shown));
            // isVisibleTo() asks whether the matrix would show if its page did. The Music tab is
            // not the current one, so isVisible() would say no for both sources.
            QCOMPARE(music->matrix->isVisibleTo(music), !music->playerButton->isChecked());
            c.edit(music);
            go(QStringLiteral("Setting"));
            QCOMPARE(sql(rows), QLatin1String(c.after));
            // Leaving any other page writes nothing.
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_audio")));
            // "Setting" is left here, not the editor. With the table emptied just before, a write
            // on this change would show up as a new row.
            go(QStringLiteral("About"));
            QCOMPARE(sql(rows), QString());
        }

        // Within one leave the music goes in before the room's name.
        QVERIFY(workDatabase.execDML(QStringLiteral("create table written(what text)")));
        // The two triggers note each write in one table, so the order of writes to different
        // tables can be read afterwards.
        QVERIFY(workDatabase.execDML(QStringLiteral("create trigger audio_in after insert on tbl_project_audio "
                                                    "begin insert into written values('music'); end")));
        QVERIFY(workDatabase.execDML(QStringLiteral("create trigger room_in after update on tbl_project_room "
                                                    "begin insert into written values('room'); end")));
        go(QStringLiteral("Edit Room"), QStringLiteral("3"), QStringLiteral("0"));
        // A whole address is needed so that a music row is inserted at all. The room's name is not
        // edited, yet leaving updates the room's row, and that is what fires the second trigger.
        music->matrix->subnetEdit->setText(QStringLiteral("1"));
        music->matrix->deviceEdit->setText(QStringLiteral("30"));
        go(QStringLiteral("Setting"));
        // Exactly one line for each also shows that neither was written twice in the same leave.
        QCOMPARE(sql(QStringLiteral("select what from written order by rowid")), QStringLiteral("music\nroom"));
    }

    // A press on a tile can end in three ways: a refusal when the tile is not ticked, the manual
    // remote page, or the question for an automatic remote's address.
    void mediaTilesOpenTheirRemotes()
    {
        recordOpened();
        QSignalSpy information(&busSocket, &BroadcastSocket::signalsInformation);
        struct Press { int mediaType, enabled, mode; const char *opens; const char *asked; };
        // The number before the slash in "Manual Remote" is the kind of remote and differs from
        // the media type: 3 opens kind 0, 4 kind 3, 6 kind 1, 7 kind 4, 8 kind 2 and 9 kind 5.
        // Type 5 has no kind of its own and opens the TV's. Mode 1 opens no page and asks for an
        // address.
        const Press presses[] = {
            {3, 0, 0, "Please select open function button!", ""},
            {3, 1, 0, "Manual Remote|TV 0/3", ""},
            {4, 1, 0, "Manual Remote|TV BOX/IPTV 3/3", ""},
            {6, 1, 0, "Manual Remote|DVD/Bluray 1/3", ""},
            {7, 1, 0, "Manual Remote|PJT 4/3", ""},
            {8, 1, 0, "Manual Remote|FAV 2/3", ""},
            {9, 1, 0, "Manual Remote|AVR 5/3", ""},
            {5, 1, 0, "Manual Remote|TV 0/3", ""},
            {7, 1, 1, "", "1/40 -> 2/41"},
            {9, 1, 1, "", "1/40 -> 2/41"}, // hidden, but still an automatic remote
        };
        for (const Press &p : presses) {
            MediaItem tile(MediaRemoteSettings{p.enabled, 1, 40, p.mode, p.mediaType, 3});
            QStringList asked;
            // Takes the place of the address dialog. It notes the address offered, here 1/40,
            // changes both numbers through the references and returns true, as if the user had
            // confirmed 2/41.
            tile.askRemoteAddress = [&asked](int &subnet, int &device) {
                asked << QStringLiteral("%1/%2 -> 2/41").arg(subnet).arg(device);
                subnet = 2;
                device = 41;
                return true;
            };
            // Both records are cleared for each press, since the connection and the spy live on
            // through the whole loop.
            opened.clear();
            information.clear();
            tile.labelEdit_pressed();
            // Page changes and messages go into one list, so a press that did both, or neither
            // where one was expected, fails the same comparison.
            QStringList said = opened;
            for (const QList<QVariant> &text : qAsConst(information))
                said << text.at(0).toString();
            QCOMPARE(said.join(QLatin1Char(',')), QLatin1String(p.opens));
            QCOMPARE(asked.join(QLatin1Char(',')), QLatin1String(p.asked));
            const MediaRemoteSettings back = tile.remoteSettings();
            // The confirmed address has to be in the tile's settings, because that is what the
            // room later stores. Where no question was asked, 1/40 has to be unchanged.
            QCOMPARE(QStringLiteral("%1/%2").arg(back.remoteSubnetId).arg(back.remoteDeviceId),
                     QLatin1String(*p.asked ? "2/41" : "1/40"));
            // Only types 3, 4, 6 and 7 offer the choice between manual and automatic. For the
            // others the box is hidden, but the mode they were loaded with still decides what a
            // press does.
            QCOMPARE(tile.remoteBox->isVisibleTo(&tile), p.mediaType == 3 || p.mediaType == 4 || p.mediaType == 6 || p.mediaType == 7);
        }

        // The address dialog takes a whole address only.
        RemoteControlDlg dialog;
        // The dialog has a message signal of its own; the spy made at the start listens to the bus
        // and would not be the one to ask here.
        QSignalSpy said(&dialog, &ProjectDialog::signalsInformation);
        // Subnet 0 is no address, so the device number 5 that came with it must not be shown
        // either.
        dialog.setAddress(0, 5);
        QCOMPARE(dialog.deviceEdit->text(), QString());
        dialog.setAddress(1, 5);
        dialog.deviceEdit->clear();
        // The device has been cleared, so this press has to be refused, with the dialog still
        // open. Its result is then still Rejected, the value a dialog has before it is finished.
        dialog.pushButtonOk_clicked();
        QCOMPARE(said.count(), 1);
        QCOMPARE(said.at(0).at(0).toString(), QStringLiteral("Please input the complete content!"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // 300 is capped at 255 while it is typed, and the second press accepts the now complete
        // address as 1/255.
        QTest::keyClicks(dialog.deviceEdit, QStringLiteral("300"));
        dialog.pushButtonOk_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QStringLiteral("%1/%2").arg(dialog.subnetId).arg(dialog.deviceId), QStringLiteral("1/255"));
    }

    // Two tables have to agree after leaving the room: the remotes chosen, and the buttons of
    // manual remotes. A kind of remote that is no longer chosen as manual loses its buttons in
    // this room.
    void mediaChoicesAreWrittenWhenTheRoomIsLeft()
    {
        const QString remotes = QStringLiteral("select type,remark,subnet_id,device_id,tv_version,room_id from "
                                               "tbl_project_remote_control order by room_id,type");
        // Gives "0:3" for a button of kind 0 in room 3. Kinds are numbered otherwise than the
        // media types in the other table: a TV is type 3 there and kind 0 here.
        const QString buttons = QStringLiteral("select type||':'||room_id from tbl_project_tv order by room_id,type");
        // Buttons of every manual-remote kind in room 3, and one in room 4.
        const char *buttonRows = "insert into tbl_project_tv(button_id,type,subnet_id,device_id,channel,channel_type,status,"
                                 "fav_icon_name,room_id) values(0,0,1,2,3,0,255,'',3),(0,1,1,2,3,0,255,'',3),"
                                 "(0,2,1,2,3,0,255,'',3),(0,3,1,2,3,0,255,'',3),(0,4,1,2,3,0,255,'',3),"
                                 "(0,5,1,2,3,0,255,'',3),(0,0,1,2,3,0,255,'',4)";
        using Tiles = QList<MediaItem *>;
        // shown is checked after loading, the two others after leaving. The edit gets the tiles in
        // the order of types 3, 4, 6, 7, 8 and 9, so t.at(3) is the projector.
        struct Case {
            const char *stored;
            const char *shown; // per tile: ticked and remote choice
            std::function<void(const Tiles &)> edit;
            const char *remotesAfter, *buttonsAfter;
        };
        // All six kinds of buttons are put back before each case, so what is left tells which
        // remotes counted as manual. In the last case the favourites (type 8, automatic) lose kind
        // 2 and the AVR (type 9, manual) keeps kind 5: "5:3" remains, and "0:4" because room 4 is
        // not touched. The stored choice 2 has no item in the box, shows as M and is written back
        // as 0.
        const Case cases[] = {
            // Nothing chosen: every kind's buttons go, in this room only.
            {"", "-M -M -M -M -M -M", [](const Tiles &) {}, "", "0:4"},
            // A TV with a manual remote keeps its buttons.
            {"", "-M -M -M -M -M -M", [](const Tiles &t) { t.at(0)->enabledBox->setChecked(true); },
             "3|TV|0|0|0|3", "0:3\n0:4"},
            // Switched to automatic: its buttons go; the remark stays what it was.
            {"(3,'My TV',1,40,0,3)", "xM -M -M -M -M -M", [](const Tiles &t) { t.at(0)->remoteBox->setCurrentIndex(1); },
             "3|My TV|1|40|1|3", "0:4"},
            // A projector switched off goes with its buttons.
            {"(7,'PJT',1,41,0,3),(4,'TV BOX/IPTV',1,42,0,3)", "-M xM -M xM -M -M",
             [](const Tiles &t) { t.at(3)->enabledBox->setChecked(false); }, "4|TV BOX/IPTV|1|42|0|3",
             "3:3\n0:4"},
            // A choice beyond the two shows and goes back as a manual remote.
            {"(6,'DVD/Bluray',1,43,2,3)", "-M -M xM -M -M -M", [](const Tiles &) {}, "6|DVD/Bluray|1|43|0|3",
             "1:3\n0:4"},
            // A favourites remote stored as automatic keeps the hidden choice and loses its buttons.
            {"(8,'FAV',1,44,1,3),(9,'AVR',0,0,0,3),(3,'TV',1,45,0,4)", "-M -M -M -M xA xM", [](const Tiles &) {},
             "8|FAV|1|44|1|3\n9|AVR|0|0|0|3\n3|TV|1|45|0|4", "5:3\n0:4"},
        };
        ProjectPlatform window;
        window.show();
        QCOMPARE(sql(QStringLiteral("update tbl_project_room set room_name='Hall',icon_name='room_2' where room_id=3")),
                 QString());
        auto *editor = open<PageRoomManagerEdit>(window, "Edit Room", QStringLiteral("3"), QStringLiteral("1"));
        QVERIFY(editor);
        // Tab 4 is Media, by the same tab order.
        auto *media = qobject_cast<PageRoomManagerMedia *>(editor->tabPage(4));
        QVERIFY(media);
        for (const Case &c : cases) {
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_remote_control")));
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_tv")));
            QCOMPARE(sql(QLatin1String(buttonRows)), QString());
            if (*c.stored)
                QCOMPARE(sql(QStringLiteral("insert into tbl_project_remote_control(type,remark,subnet_id,device_id,tv_version,room_id) values")
                             + QLatin1String(c.stored)),
                         QString());
            // Has to come after the rows are in place, since the tiles take their state from the
            // tables when the room is opened.
            go(QStringLiteral("Edit Room"), QStringLiteral("3"), QStringLiteral("0"));
            QApplication::processEvents();
            // Asked for again in each pass, after the reload, and not kept from the pass before,
            // whose tiles may no longer be the ones shown.
            const Tiles tiles = media->tiles();
            QCOMPARE(tiles.size(), 6);
            QStringList shown;
            // One tile gives two characters: x or - for ticked, then A for an automatic remote or
            // M for a manual one.
            for (MediaItem *tile : tiles)
                shown << QString(tile->enabledBox->isChecked() ? QLatin1Char('x') : QLatin1Char('-'))
                        + (tile->remoteBox->currentIndex() > 0 ? QLatin1Char('A') : QLatin1Char('M'));
            QCOMPARE(shown.join(QLatin1Char(' ')), QLatin1String(c.shown));
            c.edit(tiles);
            go(QStringLiteral("Setting"));
            QCOMPARE(sql(remotes), QLatin1String(c.remotesAfter));
            QCOMPARE(sql(buttons), QLatin1String(c.buttonsAfter));
        }
    }

    // The form writes only complete buttons and, among rows that exist, only what the user
    // touched. The test changes rows behind the open form to show that the rest is taken from the
    // table at the time of saving.
    void manualRemoteKeepsOneRowPerSetButton()
    {
        // Kind 0 has buttons 1, 2 and 25 in room 3 and a button 1 in room 4. Kind 2 has button 4
        // twice, once for slot 0 and once for slot 3, told apart by channel_type. Status 0 is Off
        // and 255 is On.
        QCOMPARE(sql(QStringLiteral(
                     "insert into tbl_project_tv(button_id,type,subnet_id,device_id,channel,channel_type,status,fav_icon_name,room_id) values"
                     "(1,0,1,2,5,0,0,'stray icon',3),(2,0,1,2,6,0,255,'',3),(25,0,1,2,7,0,255,'',3),(1,0,9,9,9,0,255,'',4),"
                     "(4,2,1,30,11,0,255,'fav_a',3),(4,2,1,30,14,3,0,'fav_b',3);"
                     // The room has a TV and favourites with manual remotes, so leaving its editor keeps their buttons.
                     "insert into tbl_project_remote_control(type,remark,subnet_id,device_id,tv_version,room_id) values"
                     "(3,'TV',0,0,0,3),(8,'FAV',0,0,0,3)")),
                 QString());
        ProjectPlatform window;
        window.show();
        recordOpened();
        // The first parameter is the kind, 0 for a TV, and the second the room.
        auto *page = open<PageRoomManagerMediaManualRemote>(window, "Manual Remote", QStringLiteral("0"), QStringLiteral("3"));
        QVERIFY(page);
        // An untouched tile gives "  :On": an empty subnet, an empty device and one channel field
        // with its box. A favourites tile goes on with five such pairs.
        auto tileText = [](MediaManualRemoteItem *tile) {
            QStringList seen{tile->subnetEdit->text(), tile->deviceEdit->text()};
            for (int i = 0; i < tile->channelEdits.size(); ++i)
                seen << tile->channelEdits.at(i)->text() + QLatin1Char(':') + tile->onOffBoxes.at(i)->currentText();
            return seen.join(QLatin1Char(' '));
        };
        QList<MediaManualRemoteItem *> tiles = page->tiles();
        // The tiles stand for buttons 0 to 20, so the stored button 25 has no tile and goes when
        // the form is saved.
        QCOMPARE(tiles.size(), 21);
        QCOMPARE(tileText(tiles.at(0)), QStringLiteral("  :On"));
        QCOMPARE(tileText(tiles.at(1)), QStringLiteral("1 2 5:Off"));
        QCOMPARE(tileText(tiles.at(2)), QStringLiteral("1 2 6:On"));
        // Complete buttons only, as they are edited; the button beyond the remote goes. A row the
        // user left untouched keeps what it holds (the stray icon name), and what another page
        // wrote since the form opened (button 1 renumbered to 1.20) stays.
        QCOMPARE(sql(QStringLiteral("update tbl_project_tv set device_id=20 where button_id=1 and type=0 and room_id=3")),
                 QString());
        // Makes button 0 complete, with its status left at On, which is stored as 255.
        PageFixture::typeInto(tiles.at(0)->subnetEdit, QStringLiteral("1"));
        PageFixture::typeInto(tiles.at(0)->deviceEdit, QStringLiteral("2"));
        PageFixture::typeInto(tiles.at(0)->channelEdits.at(0), QStringLiteral("3"));
        // Without a channel button 2 is no longer complete, so its row is removed and not stored
        // with an empty channel.
        PageFixture::typeInto(tiles.at(2)->channelEdits.at(0), QString());
        PageFixture::typeInto(tiles.at(3)->subnetEdit, QStringLiteral("1"));
        // no device: no row
        PageFixture::typeInto(tiles.at(3)->channelEdits.at(0), QStringLiteral("4"));
        opened.clear();
        page->pushButtonSave_clicked();
        QCOMPARE(opened, QStringList{"Edit Room|Edit Room 3/0"});
        const QString rows = QStringLiteral("select button_id,type,subnet_id,device_id,channel,channel_type,status,fav_icon_name,room_id "
                                            "from tbl_project_tv order by room_id,type,button_id,channel_type");
        // Five rows are left. Button 0 is new; button 1 has the 20 written from outside and its
        // old icon text; 2 and 25 are gone. The favourites and room 4 are as they were, since a
        // save covers one kind in one room.
        QCOMPARE(sql(rows), QStringLiteral("0|0|1|2|3|0|255||3\n1|0|1|20|5|0|0|stray icon|3\n4|2|1|30|11|0|255|fav_a|3\n"
                                           "4|2|1|30|14|3|0|fav_b|3\n1|0|9|9|9|0|255||4"));

        // Favourites: five slots, the target shared, the icon of the last slot found for a new slot;
        // the slots standing keep theirs.
        page = open<PageRoomManagerMediaManualRemote>(window, "Manual Remote", QStringLiteral("2"), QStringLiteral("3"));
        tiles = page->tiles();
        // Favourites have ten tiles, each with five channel slots that share one subnet and
        // device.
        QCOMPARE(tiles.size(), 10);
        QCOMPARE(tileText(tiles.at(4)), QStringLiteral("1 30 11:On :On :On 14:Off :On"));
        // Slot 1 has no row yet. With the target 1, 30 already standing a channel is enough to
        // create one; it takes fav_b, the icon of slot 3, and the slots 0 and 3 keep their own.
        PageFixture::typeInto(tiles.at(4)->channelEdits.at(1), QStringLiteral("12"));
        // Item 0 of the box is Off and item 1 is On, stored as 0 and 255.
        PageFixture::pick(tiles.at(4)->onOffBoxes.at(1), 0);
        PageFixture::typeInto(tiles.at(5)->channelEdits.at(0), QStringLiteral("20")); // no target: no row
        page->pushButtonSave_clicked();
        QCOMPARE(sql(rows), QStringLiteral("0|0|1|2|3|0|255||3\n1|0|1|20|5|0|0|stray icon|3\n4|2|1|30|11|0|255|fav_a|3\n"
                                           "4|2|1|30|12|1|0|fav_b|3\n4|2|1|30|14|3|0|fav_b|3\n1|0|9|9|9|0|255||4"));

        // A slot's status picked goes; the rest of its row stays as it stands.
        page = open<PageRoomManagerMediaManualRemote>(window, "Manual Remote", QStringLiteral("2"), QStringLiteral("3"));
        tiles = page->tiles();
        // Written after the form was loaded, so the form still shows channel 14 while the row says
        // 15.
        QCOMPARE(sql(QStringLiteral("update tbl_project_tv set channel=15 where type=2 and channel_type=3")), QString());
        // Touches the status alone. Saving has to give 15 and 255; writing the whole slot from the
        // form would bring the old 14 back.
        PageFixture::pick(tiles.at(4)->onOffBoxes.at(3), 1);
        page->pushButtonSave_clicked();
        QCOMPARE(sql(QStringLiteral("select channel,status from tbl_project_tv where type=2 and channel_type=3")),
                 QStringLiteral("15|255"));

        // A kind beyond the six shows a TV's buttons and keeps its own number.
        page = open<PageRoomManagerMediaManualRemote>(window, "Manual Remote", QStringLiteral("7"), QStringLiteral("3"));
        tiles = page->tiles();
        // 21 tiles and not ten: the unknown kind 7 is laid out like a TV's remote.
        QCOMPARE(tiles.size(), 21);
        PageFixture::typeInto(tiles.at(20)->subnetEdit, QStringLiteral("1"));
        PageFixture::typeInto(tiles.at(20)->deviceEdit, QStringLiteral("2"));
        PageFixture::typeInto(tiles.at(20)->channelEdits.at(0), QStringLiteral("300"));
        QCOMPARE(tiles.at(20)->channelEdits.at(0)->text(), QStringLiteral("255"));
        page->pushButtonSave_clicked();
        // Button 20 is the last tile. The row has to carry type 7, the number the page was opened
        // with, although the layout is the TV's; the channel is the capped 255.
        QCOMPARE(sql(QStringLiteral("select button_id,type,channel,status from tbl_project_tv where type=7")),
                 QStringLiteral("20|7|255|255"));

        // A refused write (a new button's row) loses no row, says so and stays.
        page = open<PageRoomManagerMediaManualRemote>(window, "Manual Remote", QStringLiteral("0"), QStringLiteral("3"));
        // Refuses inserts only, so an update or a delete in the same save would get through. The
        // row count at the end is what shows that the save took nothing away.
        QVERIFY(workDatabase.execDML(QStringLiteral("create trigger notv before insert on tbl_project_tv "
                                                    "begin select raise(abort,'no'); end")));
        tiles = page->tiles();
        PageFixture::typeInto(tiles.at(5)->subnetEdit, QStringLiteral("1"));
        PageFixture::typeInto(tiles.at(5)->deviceEdit, QStringLiteral("2"));
        PageFixture::typeInto(tiles.at(5)->channelEdits.at(0), QStringLiteral("8"));
        QSignalSpy information(&busSocket, &BroadcastSocket::signalsInformation);
        opened.clear();
        page->pushButtonSave_clicked();
        QCOMPARE(information.count(), 1);
        QCOMPARE(information.at(0).at(0).toString(), QStringLiteral("Failed to save!"));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: insert into tbl_project_tv")), QString());
        QCOMPARE(opened, QStringList());
        QCOMPARE(window.visiblePage(), page);
        // Buttons 0 and 1 of the TV are what the first save left in room 3, and both have to be
        // there still.
        QCOMPARE(sql(QStringLiteral("select count(*) from tbl_project_tv where type=0 and room_id=3")), QStringLiteral("2"));
    }

    void leaveWritesComeInTheOrderTheyWereWatched()
    {
        QStringList written;
        // These three wait for the same page, so their order of declaration is what the first case
        // tests. The fourth waits for another page and must not be stirred by it.
        LeaveRecorder media(written, QStringLiteral("media"), QStringLiteral("Edit Room"));
        LeaveRecorder music(written, QStringLiteral("music"), QStringLiteral("Edit Room"));
        LeaveRecorder room(written, QStringLiteral("room"), QStringLiteral("Edit Room"));
        LeaveRecorder weather(written, QStringLiteral("weather"), QStringLiteral("Homepage Setting"));
        struct Case { const char *left; const char *writes; };
        // "Motor Information" has no recorder and "edit room" differs only in its capital letters;
        // both have to write nothing.
        const Case cases[] = {{"Edit Room", "media music room"}, {"Homepage Setting", "weather"},
                              {"Motor Information", ""}, {"edit room", ""}};
        for (const Case &c : cases) {
            written.clear();
            // The leave is emitted by hand, so no window or page change takes part and the log
            // shows the recorders alone.
            emit busSocket.signalsPageLeave(QLatin1String(c.left));
            QCOMPARE(written.join(QLatin1Char(' ')), QLatin1String(c.writes));
        }
    }

    // Pressing the add tile has to find a number for the new entry or say that the room is full.
    // How the number is found differs by list, so each case sets up the rows that would lead a
    // wrong count astray.
    void roomListsNumberAndLimitNewRows()
    {
        struct Case {
            const char *rows;
            // A function and not a page, so that each list is created only after its rows are in
            // the table.
            std::function<RoomListPage *()> make;
            const char *opens; // or the refusal
        };
        // AC units and floor heats share one table: numbers 0 and 1 are AC units, those from 2 up
        // floor heats, and a room takes two of each. Numbers 2 and 7 therefore fill a room
        // although 3 is free, and a 2 in room 4 does not block room 3. Curtain ids run over all
        // rooms and a gap is used: with 1 and 3 taken the new one is 2. The appliance stored under
        // room 0 does not count, which gives 3.
        const Case cases[] = {
            {"insert into tbl_project_air_conditioner(air_conditioner_no,remark,room_id) values(0,'A',3),(1,'B',3)",
             [] { return new PageRoomManagerAC; }, "Beyond the limit!"},
            {"insert into tbl_project_air_conditioner(air_conditioner_no,remark,room_id) values(1,'B',3),(0,'A',4),(2,'F',3)",
             [] { return new PageRoomManagerAC; }, "AC Information|AC Information 0/3"},
            {"insert into tbl_project_air_conditioner(air_conditioner_no,remark,room_id) values(0,'A',3),(2,'F',3),(3,'G',3)",
             [] { return new PageRoomManagerFloorHeat; }, "Beyond the limit!"},
            {"insert into tbl_project_air_conditioner(air_conditioner_no,remark,room_id) values(2,'F',3),(7,'G',3)",
             [] { return new PageRoomManagerFloorHeat; }, "Beyond the limit!"},
            {"insert into tbl_project_air_conditioner(air_conditioner_no,remark,room_id) values(0,'A',3),(1,'B',3),(3,'G',3),(2,'F',4)",
             [] { return new PageRoomManagerFloorHeat; }, "Floor Heat Information|Floor Heat Information 2/3"},
            {"insert into tbl_project_appliance(appliance_id,appliance_remark,room_id) values(1,'Fan',3),(2,'Pump',5),(3,'Scene',0)",
             [] { return new PageRoomManagerAppliance; }, "Appliance Information|Appliance Information 3/3"},
            // Twelve homepage lights and one RGB light: rooms have no limit; ids count main rows only.
            {"insert into tbl_project_light(light_id,light_type,rgb,room_id) values(1,0,0,0),(2,0,0,0),(3,0,0,0),(4,0,0,0),"
             "(5,0,0,0),(6,0,0,0),(7,0,0,0),(8,0,0,0),(9,0,0,0),(10,0,0,0),(11,0,0,0),(12,0,0,0),(13,2,1,3),(14,2,2,3)",
             [] { return new PageRoomManagerLighting; }, "RoomManager Light Information|Light Information 14/3"},
            {"insert into tbl_project_mood(mood_id,mood_name,room_id) values(1,'Day',0),(2,'Night',3)",
             [] { return new PageRoomManagerMoods; }, "RoomManager Moods Information|Moods Information 3-3/1"},
            {"insert into tbl_project_curtain(curtain_id,curtain_remark,room_id) values(1,'Blind',4),(3,'Drape',3)",
             [] { return new PageRoomManagerMotor; }, "Motor Information|Motor Information 2/3"},
        };
        recordOpened();
        QSignalSpy information(&busSocket, &BroadcastSocket::signalsInformation);
        for (const Case &c : cases) {
            // The tables are emptied for each case, since some lists count rows of other rooms too
            // and what an earlier case left would change the number.
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_air_conditioner")));
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_appliance")));
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_light")));
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_mood")));
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_curtain")));
            QCOMPARE(sql(QLatin1String(c.rows)), QString());
            std::unique_ptr<RoomListPage> list(c.make());
            // Has to come before the press: the list takes its room from here, and the room goes
            // into the page it opens.
            list->loadFromProject(3);
            opened.clear();
            information.clear();
            list->slotsEdit(ManagerItem::AddTile, 0);
            // A case ends either in a page or in a message, so the one expected text is compared
            // with both together.
            const QStringList said = information.isEmpty() ? QStringList() : QStringList{information.at(0).at(0).toString()};
            QCOMPARE(opened + said, QStringList{QLatin1String(c.opens)});
        }
    }

    void roomListsShowAndDeleteTheirOwnRows()
    {
        // The rows are put in out of order, and room 4 has an AC 0 and a mood 6 of its own, so
        // that showing or deleting by number alone would be noticed.
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_air_conditioner(air_conditioner_no,remark,room_id) values"
                                    "(1,'AC 2',3),(0,'AC 1',3),(2,'Floor',3),(0,'Elsewhere',4);"
                                    "insert into tbl_project_mood(mood_id,mood_name,room_id) values(6,'Night',3),(6,'Night',4);"
                                    "insert into tbl_project_mood_command(mood_id,command_id,room_id) values(6,1,3),(6,1,4);"
                                    "insert into tbl_project_mood_light_status(mood_id,room_id) values(6,3)")),
                 QString());
        PageRoomManagerAC ac;
        PageRoomManagerFloorHeat floorHeat;
        PageRoomManagerMoods moods;
        for (RoomListPage *list : {static_cast<RoomListPage *>(&ac), static_cast<RoomListPage *>(&floorHeat),
                                   static_cast<RoomListPage *>(&moods)}) {
            list->setLayoutWidth(1280);
            list->loadFromProject(3);
        }
        // Gives type:id:name for each tile. "3:0:AC 1" is AC unit 0, and "0:0:" at the end is the
        // add tile, which has no name. The units come sorted by number although 1 was stored
        // first.
        auto names = [](RoomListPage &list) {
            QStringList shown;
            for (ManagerItem *tile : list.tiles())
                shown << QStringLiteral("%1:%2:%3").arg(tile->type()).arg(tile->id()).arg(tile->name());
            return shown.join(QLatin1Char(' '));
        };
        QCOMPARE(names(ac), QStringLiteral("3:0:AC 1 3:1:AC 2 0:0:"));
        QCOMPARE(names(floorHeat), QStringLiteral("4:2:Floor 0:0:"));
        QCOMPARE(names(moods), QStringLiteral("8:6:Night 0:0:"));

        // After AC 0 goes, the add tile opens number 0.
        ac.slotsDelete(ManagerItem::AirConditioner, 0);
        // Unit 0 of room 4 is still there, so the delete was limited to the list's own room.
        QCOMPARE(sql(QStringLiteral("select air_conditioner_no,room_id from tbl_project_air_conditioner order by room_id,air_conditioner_no")),
                 QStringLiteral("1|3\n2|3\n0|4"));
        recordOpened();
        ac.slotsEdit(ManagerItem::AddTile, 0);
        QCOMPARE(opened, QStringList{"AC Information|AC Information 0/3"});
        // A mood goes with its rows in this room only.
        moods.slotsDelete(ManagerItem::Mood, 6);
        // The union shows three tables in one answer. Deleting a mood has to clear its commands
        // and light states as well, as they would otherwise be found by a later mood with the same
        // number.
        QCOMPARE(sql(QStringLiteral("select 'mood',room_id from tbl_project_mood union all "
                                    "select 'command',room_id from tbl_project_mood_command union all "
                                    "select 'light',room_id from tbl_project_mood_light_status")),
                 QStringLiteral("mood|4\ncommand|4"));
    }

    void addressFieldsTakeDigitsUpTo255()
    {
        // addressEdit() makes a field without a parent here, so the test has to own and delete it.
        std::unique_ptr<QtMaterialLineEdit> field(addressEdit());
        struct Case { const char *typed; const char *shown; int number; };
        // Keys that are not digits are dropped and the rest goes on: "-5" gives 5, "2a5" gives 25.
        // A number above 255 becomes 255 as soon as it is typed. An empty field reads as 0, just
        // like a typed 0, so a form that needs a number has to refuse 0.
        const Case cases[] = {{"12", "12", 12}, {"-5", "5", 5}, {"300", "255", 255}, {"2a5", "25", 25},
                              {"999", "255", 255}, {"0", "0", 0}, {"", "", 0}};
        for (const Case &c : cases) {
            field->clear();
            QTest::keyClicks(field.get(), QLatin1String(c.typed));
            QCOMPARE(field->text(), QLatin1String(c.shown));
            QCOMPARE(fieldNumber(field.get()), c.number);
        }
    }

    void climateEditorsReadTheirRows()
    {
        // The rows pair each form of control with odd values. Type 1 is IR, and type 2 is known to
        // neither control. For IR the channel stands for the patch, here 1, 3 and 0, while for a
        // panel it is the AC NO.
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_air_conditioner(air_conditioner_no,air_conditioner_type,remark,"
                                    "subnet_id,device_id,channel,room_temperature_type,room_id) values"
                                    "(0,1,'Split',1,20,1,1,3),(1,1,'Old IR',1,21,3,0,3),(0,2,'Odd',2,22,4,0,4),"
                                    "(1,1,'IR zero',1,23,0,0,4),(2,1,'Floor',3,30,2,1,3)")),
                 QString());
        ProjectPlatform window;
        window.show();
        // Turns a form into one line: name, subnet, device, AC NO or - when hidden, and the
        // temperature choice. The floor heat editor has no patchBox, so its pointer is tested and
        // the last two parts are left out.
        auto form = [](RoomClimateInfoPage *page) {
            QStringList shown{page->nameEdit->text(), page->subnetEdit->text(), page->deviceEdit->text(),
                              page->numberEdit->isVisibleTo(page) ? page->numberEdit->text() : QStringLiteral("-"),
                              page->hideTemperatureBox->isChecked() ? QStringLiteral("hide") : QStringLiteral("show")};
            if (page->patchBox)
                shown << (page->viaIr() ? QStringLiteral("IR") : QStringLiteral("Panel"))
                      << (page->patchBox->isVisibleTo(page) ? page->patchBox->currentText() : QStringLiteral("-"));
            return shown.join(QLatin1Char('|'));
        };
        struct Read { const char *page, *number, *room, *shown; };
        // Channel 1 shows as Patch A, and 3 and 0 both show as Patch B. The unknown type 2 falls
        // back to Panel. A number without a row gives an empty form, also right after a filled
        // one, so nothing of the entry before may stay. The floor heat row has type 1 and is still
        // shown without IR.
        const Read reads[] = {
            {"AC Information", "0", "3", "Split|1|20|-|hide|IR|Patch A"},
            {"AC Information", "1", "3", "Old IR|1|21|-|show|IR|Patch B"},
            {"AC Information", "0", "4", "Odd|2|22|4|show|Panel|-"},
            {"AC Information", "1", "4", "IR zero|1|23|-|show|IR|Patch B"},
            {"AC Information", "1", "9", "||||show|Panel|-"},
            {"Floor Heat Information", "2", "3", "Floor|3|30|2|hide"},
            {"Floor Heat Information", "3", "3", "||||show"},
        };
        for (const Read &r : reads) {
            auto *page = open<RoomClimateInfoPage>(window, r.page, QLatin1String(r.number), QLatin1String(r.room));
            QVERIFY(page);
            QCOMPARE(form(page), QLatin1String(r.shown));
        }
        // Switching the control keeps what AC NO holds.
        auto *ac = open<PageRoomManagerACInformation>(window, "AC Information", QStringLiteral("0"), QStringLiteral("4"));
        // IR hides the AC NO but must not empty it; otherwise a user who tries IR and goes back
        // would have to find the 4 again.
        ac->irButton->click();
        QVERIFY(!ac->numberEdit->isVisibleTo(ac));
        ac->panelButton->click();
        QCOMPARE(form(ac), QStringLiteral("Odd|2|22|4|show|Panel|-"));
    }

    void climateEditorsSaveAndKeepTheLiveState()
    {
        // Unit 1 of room 3 has live state and limits the page does not edit.
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_air_conditioner(air_conditioner_no,air_conditioner_type,remark,"
                                    "subnet_id,device_id,channel,status,mode,speed,current_temperature,current_cool_temperature,"
                                    "temperature_unit,function,high_limit,low_limit,room_temperature,room_temperature_type,"
                                    "original_type,version,room_id) values"
                                    "(1,1,'Old IR',1,21,3,1,2,3,24,22,1,'cool|heat','30','16',25,0,7,'V1.2',3),"
                                    "(2,1,'Floor',3,30,2,1,1,0,0,0,0,'','','',0,0,0,'',3)")),
                 QString());
        ProjectPlatform window;
        window.show();
        recordOpened();
        // The number of the unit is added at the end. Just the first six columns have a field in
        // the form; the others are live state and limits that a save has to leave as they are.
        // "cool|heat" contains the separator itself and so looks like two columns in the expected
        // rows.
        const QString columns = QStringLiteral(
            "select air_conditioner_type,remark,subnet_id,device_id,channel,room_temperature_type,status,mode,speed,"
            "current_temperature,current_cool_temperature,current_heat_temperature,temperature_unit,function,high_limit,"
            "low_limit,room_temperature,original_type,version from tbl_project_air_conditioner where room_id=3 and "
            "air_conditioner_no=");
        struct Save {
            const char *page, *number;
            std::function<void(RoomClimateInfoPage *)> edit;
            const char *says; // a refusal, or nullptr
            const char *row;
        };
        // The saves run one after the other on the same table, so each expected row starts from
        // the last good one and the order matters. An empty current_heat_temperature is a column
        // never filled, and it stays empty; a new unit gets 0 there. A floor heat is stored with
        // type 0 even when nothing was touched, which turns the stored 1 into 0.
        const Save saves[] = {
            // Untouched, IR with a stored channel no patch names stays as it
            // stands, the live state too.
            {"AC Information", "1", [](RoomClimateInfoPage *) {}, nullptr,
             "1|Old IR|1|21|3|0|1|2|3|24|22||1|cool|heat|30|16|25|7|V1.2"},
            {"AC Information", "1",
             [](RoomClimateInfoPage *p) {
                 // Patch A is stored as channel 1, in place of the 3 that no patch names, and the
                 // ticked box as room_temperature_type 1.
                 PageFixture::pick(p->patchBox, 0);
                 PageFixture::clickBox(p->hideTemperatureBox);
             },
             nullptr, "1|Old IR|1|21|1|1|1|2|3|24|22||1|cool|heat|30|16|25|7|V1.2"},
            // Panel needs its AC NO; IR does not.
            {"AC Information", "1", [](RoomClimateInfoPage *p) { PageFixture::clickBox(p->panelButton); },
             "Please input the complete content!", nullptr},
            {"AC Information", "1",
             [](RoomClimateInfoPage *p) {
                 // Channel now holds the AC NO and the type becomes 0. The temperature choice
                 // ticked two saves before is still 1.
                 PageFixture::clickBox(p->panelButton);
                 PageFixture::typeInto(p->numberEdit, QStringLiteral("4"));
             },
             nullptr, "0|Old IR|1|21|4|1|1|2|3|24|22||1|cool|heat|30|16|25|7|V1.2"},
            {"AC Information", "1", [](RoomClimateInfoPage *p) { PageFixture::typeInto(p->nameEdit, QString()); },
             "Please input the complete content!", nullptr},
            {"AC Information", "1",
             [](RoomClimateInfoPage *p) { PageFixture::typeInto(p->deviceEdit, QStringLiteral("0")); },
             "Please input the complete content!", nullptr},
            // A new unit takes the defaults.
            {"AC Information", "0",
             [](RoomClimateInfoPage *p) {
                 // Unit 0 has no row, so this save inserts one. The form opens with Panel chosen,
                 // and that is why the AC NO is needed.
                 PageFixture::typeInto(p->nameEdit, QStringLiteral("Split"));
                 PageFixture::typeInto(p->subnetEdit, QStringLiteral("1"));
                 PageFixture::typeInto(p->deviceEdit, QStringLiteral("20"));
                 PageFixture::typeInto(p->numberEdit, QStringLiteral("2"));
             },
             nullptr, "0|Split|1|20|2|0|0|0|0|0|0|0|0||||0|0|"},
            // A floor heat is always panel-controlled and needs its number.
            {"Floor Heat Information", "2", [](RoomClimateInfoPage *) {}, nullptr,
             "0|Floor|3|30|2|0|1|1|0|0|0||0||||0|0|"},
            {"Floor Heat Information", "2",
             [](RoomClimateInfoPage *p) { PageFixture::typeInto(p->numberEdit, QString()); },
             "Please input the complete content!", nullptr},
            {"Floor Heat Information", "3",
             [](RoomClimateInfoPage *p) {
                 // Number 3 is the second floor heat of the room and has no row yet either.
                 PageFixture::typeInto(p->nameEdit, QStringLiteral("Bath"));
                 PageFixture::typeInto(p->subnetEdit, QStringLiteral("3"));
                 PageFixture::typeInto(p->deviceEdit, QStringLiteral("31"));
                 PageFixture::typeInto(p->numberEdit, QStringLiteral("1"));
             },
             nullptr, "0|Bath|3|31|1|0|0|0|0|0|0|0|0||||0|0|"},
        };
        for (const Save &s : saves) {
            // The form is opened again for each save, which loads the stored row and throws away
            // what a refused save left in the fields.
            auto *page = open<RoomClimateInfoPage>(window, s.page, QLatin1String(s.number), QStringLiteral("3"));
            QVERIFY(page);
            s.edit(page);
            checkSave(page, columns + QLatin1String(s.number), s.says, s.row);
            // A failed comparison returns from checkSave() alone. Without this test the loop would
            // go on with rows that are already wrong and report later saves as well.
            if (QTest::currentTestFailed())
                return;
        }
        // Units 0 to 3 of room 3, one row each, so no save has added a second row for a number.
        QCOMPARE(sql(QStringLiteral("select count(*) from tbl_project_air_conditioner")), QStringLiteral("4"));
    }

    void applianceEditorKeepsOneRowPerId()
    {
        // Appliance 2 stands twice in room 3, and room 4 has an appliance with the same id. Saving
        // has to leave one row in room 3 and not touch the other room.
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_appliance(appliance_id,appliance_remark,subnet_id,device_id,channel,"
                                    "appliance_image_name,brightness,original_type,room_id) values"
                                    "(2,'Fan',1,40,3,'appliance_4_s',60,5,3),(2,'Fan copy',1,40,4,'appliance_4_s',0,0,3),"
                                    "(2,'Other room',1,41,1,'appliance_1_s',0,0,4)")),
                 QString());
        ProjectPlatform window;
        window.show();
        recordOpened();
        auto *page = open<PageRoomManagerApplianceInformation>(window, "Appliance Information", QStringLiteral("2"),
                                                               QStringLiteral("3"));
        QVERIFY(page);
        // Takes out the entry for opening this page, so that only what Save opens is compared.
        opened.clear();
        // The form shows the first of the two rows, with channel 3 and not the copy's 4.
        QCOMPARE(QStringList({page->nameEdit->text(), page->iconTile->iconName(), page->subnetEdit->text(),
                              page->deviceEdit->text(), page->channelEdit->text()}),
                 QStringList({"Fan", "appliance_4_s", "1", "40", "3"}));
        PageFixture::typeInto(page->nameEdit, QStringLiteral("Ceiling fan"));
        page->pushButtonSave_clicked();
        QCOMPARE(opened, QStringList{"Edit Room|Edit Room 3/0"});
        const QString rows = QStringLiteral("select appliance_id,appliance_remark,subnet_id,device_id,channel,appliance_image_name,"
                                            "brightness,original_type,room_id from tbl_project_appliance order by room_id,appliance_id");
        // "Fan copy" is gone. The row that stayed keeps brightness 60 and original_type 5, for
        // which the form has no fields.
        QCOMPARE(sql(rows), QStringLiteral("2|Ceiling fan|1|40|3|appliance_4_s|60|5|3\n2|Other room|1|41|1|appliance_1_s|0|0|4"));

        // A new one needs all three address fields and takes the defaults.
        page = open<PageRoomManagerApplianceInformation>(window, "Appliance Information", QStringLiteral("5"),
                                                         QStringLiteral("3"));
        // The default picture, which also shows that appliance 2's picture did not stay in the
        // form.
        QCOMPARE(page->iconTile->iconName(), QStringLiteral("appliance_0_s"));
        PageFixture::typeInto(page->nameEdit, QStringLiteral("Pump"));
        PageFixture::typeInto(page->subnetEdit, QStringLiteral("1"));
        PageFixture::typeInto(page->deviceEdit, QStringLiteral("42"));
        QSignalSpy information(&busSocket, &BroadcastSocket::signalsInformation);
        opened.clear();
        // The channel is still missing, so this press is refused with one message and opens
        // nothing. The same form is then completed and saved, so the refusal kept what was typed.
        page->pushButtonSave_clicked();
        QCOMPARE(information.count(), 1);
        QCOMPARE(opened, QStringList());
        PageFixture::typeInto(page->channelEdit, QStringLiteral("7"));
        page->pushButtonSave_clicked();
        QCOMPARE(sql(QStringLiteral("select appliance_remark,channel,appliance_image_name,brightness,original_type "
                                    "from tbl_project_appliance where appliance_id=5 and room_id=3")),
                 QStringLiteral("Pump|7|appliance_0_s|0|0"));
    }

    void lightEditorFollowsTheType()
    {
        ProjectPlatform window;
        window.show();
        auto *page = open<PageRoomManagerLightingInformation>(window, "RoomManager Light Information", QStringLiteral("4"),
                                                              QStringLiteral("3"));
        QVERIFY(page);
        using P = PageRoomManagerLightingInformation;
        // What each type shows: group 1 to 4 (S, D, C each), then Area, Scene, and group 2's channel caption.
        auto shown = [page]() {
            // "xxx ..x ... ... .. W Channel" reads: group 1 whole, of group 2 just the channel, no
            // Area or Scene, and the caption of that channel. isVisibleTo(page) is used so that
            // the answer does not depend on the page itself being on screen.
            QString seen;
            for (const P::ChannelGroup &group : page->groups) {
                for (QtMaterialLineEdit *field : group.fields)
                    seen += field->isVisibleTo(page) ? QLatin1Char('x') : QLatin1Char('.');
                seen += QLatin1Char(' ');
            }
            seen += page->areaEdit->isVisibleTo(page) ? QLatin1Char('A') : QLatin1Char('.');
            seen += page->sceneEdit->isVisibleTo(page) ? QLatin1Char('S') : QLatin1Char('.');
            return seen + QLatin1Char(' ') + page->groups[1].captions[2]->text();
        };
        struct Type { const char *text; int type; const char *shown; };
        // The place in the box and the stored type part after RGB: items 3, 4 and 5 are types 6, 7
        // and 8. Code that takes the index for the type would work for the first three items only.
        const Type types[] = {
            {"On/Off", 0, "xxx ... ... ... .. Channel NO"}, {"Adjust", 1, "xxx ... ... ... .. Channel NO"},
            {"RGB", 2, "xxx xxx xxx xxx .. Channel NO"},    {"HSB RGB", 6, "xxx ..x ... ... .. W Channel"},
            {"Scene", 7, "xx. ... ... ... AS Channel NO"},  {"Dali DT8", 8, "xxx ... ... ... .. Channel NO"},
        };
        QCOMPARE(page->typeBox->count(), 6);
        for (int i = 0; i < 6; ++i) {
            page->typeBox->setCurrentIndex(i);
            QCOMPARE(page->typeBox->currentText(), QLatin1String(types[i].text));
            QCOMPARE(page->currentType(), types[i].type);
            QCOMPARE(shown(), QLatin1String(types[i].shown));
        }
        // A new light: the reset form.
        go(QStringLiteral("RoomManager Light Information"), QStringLiteral("4"), QStringLiteral("3"));
        // Light 4 has no row, and the loop left the form on Dali DT8. Opening it again has to
        // bring back the On/Off layout and the default icon.
        QCOMPARE(page->iconTile->iconName(), QStringLiteral("light_01_on"));
        QCOMPARE(shown(), QStringLiteral("xxx ... ... ... .. Channel NO"));

        struct OffIcon { const char *on, *off; };
        // The text from the first "on" to the end is replaced by "off". "light_12_on" gives
        // "light_12_off", "lamp" has no "on" and stays, and in "onion_on" the first "on" is at the
        // very start, so nothing but "off" is left.
        const OffIcon icons[] = {{"light_12_on", "light_12_off"}, {"lamp", "lamp"}, {"onion_on", "off"}};
        for (const OffIcon &i : icons)
            QCOMPARE(P::offIconOf(QLatin1String(i.on)), QLatin1String(i.off));
    }

    // The type decides how many rows a light has and what its columns mean. The saves go through
    // the types in turn, so the rows have to grow to four, shrink to one and have columns change
    // their meaning without losing what the form does not show.
    void lightEditorWritesTheRowsOfItsType()
    {
        // Light 4 of room 3 was an RGB light of three groups, with a fade set elsewhere.
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,"
                                    "icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id) values"
                                    "(4,2,'Strip',1,10,1,'light_12_on','light_12_off',80,0,3,1,0,'',3),"
                                    "(4,2,'Strip',1,11,2,'light_12_on','light_12_off',80,0,3,2,0,'',3),"
                                    "(4,2,'Strip',1,12,3,'light_12_on','light_12_off',80,0,3,3,0,'',3),"
                                    "(4,0,'Other room',1,13,1,'light_01_on','light_01_off',0,0,0,0,0,'',5)")),
                 QString());
        ProjectPlatform window;
        window.show();
        recordOpened();
        using P = PageRoomManagerLightingInformation;
        auto *page = open<P>(window, "RoomManager Light Information", QStringLiteral("4"), QStringLiteral("3"));
        QVERIFY(page);
        // Three fields of each group with commas, then area and scene. An empty fourth group reads
        // ",," and empty area and scene fields ",".
        auto groupTexts = [page]() {
            QStringList texts;
            for (const P::ChannelGroup &group : page->groups)
                texts << group.fields[0]->text() + QLatin1Char(',') + group.fields[1]->text() + QLatin1Char(',')
                        + group.fields[2]->text();
            return texts.join(QLatin1Char(' ')) + QLatin1Char(' ') + page->areaEdit->text() + QLatin1Char(',')
                + page->sceneEdit->text();
        };
        QCOMPARE(page->typeBox->currentText(), QStringLiteral("RGB"));
        QCOMPARE(groupTexts(), QStringLiteral("1,10,1 1,11,2 1,12,3 ,, ,"));

        // Typed and picked as a person does: the Save writes what they touched.
        auto set = [page](int group, const char *subnet, const char *device, const char *channel) {
            PageFixture::typeInto(page->groups[group].fields[0], QLatin1String(subnet));
            PageFixture::typeInto(page->groups[group].fields[1], QLatin1String(device));
            PageFixture::typeInto(page->groups[group].fields[2], QLatin1String(channel));
        };
        // Looks the item up by its type number, since the index in the box is not the type.
        auto typeOf = [page](int type) { PageFixture::pick(page->typeBox, page->typeBox->findData(type)); };
        auto type = [](QLineEdit *edit, const char *text) { PageFixture::typeInto(edit, QLatin1String(text)); };
        // Ordered by id and not by rgb, so the expected text also shows that existing rows are
        // kept and a new group is added behind them.
        const QString rows = QStringLiteral("select light_type,light_remark,subnet_id,device_id,channel,icon_name_of_light_on,"
                                            "icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version from "
                                            "tbl_project_light where light_id=4 and room_id=3 order by id");
        struct Save {
            std::function<void()> edit;
            const char *says;
            const char *rows; // after the save, or unchanged when refused
        };
        // Each save starts from the rows the last good one left. An unfinished fourth group is
        // passed over in silence, while a gap in one of the first three is refused. The fourth row
        // takes name, icons, brightness 80 and fade 3 from its light and gets rgb 4. Going to
        // On/Off removes the rows of groups 2 to 4 and sets rgb 0 in the first.
        const Save saves[] = {
            // A fourth group counts only when complete.
            {[&] { set(3, "1", "13", ""); }, nullptr,
             "2|Strip|1|10|1|light_12_on|light_12_off|80|0|3|1|0|\n2|Strip|1|11|2|light_12_on|light_12_off|80|0|3|2|0|\n"
             "2|Strip|1|12|3|light_12_on|light_12_off|80|0|3|3|0|"},
            {[&] { set(3, "1", "13", "4"); }, nullptr,
             "2|Strip|1|10|1|light_12_on|light_12_off|80|0|3|1|0|\n2|Strip|1|11|2|light_12_on|light_12_off|80|0|3|2|0|\n"
             "2|Strip|1|12|3|light_12_on|light_12_off|80|0|3|3|0|\n2|Strip|1|13|4|light_12_on|light_12_off|80|0|3|4|0|"},
            {[&] { set(2, "1", "", "3"); }, "Please input the complete content!", nullptr},
            {[&] { set(0, "1", "10", ""); }, "Please input the complete content!", nullptr},
            // Back to one row: the RGB light as On/Off leaves its main row alone, rgb 0.
            {[&] { typeOf(P::OnOff); }, nullptr, "0|Strip|1|10|1|light_12_on|light_12_off|80|0|3|0|0|"},
            // HSB RGB: W goes to us_id, and may stay empty.
            {[&] {
                 // The W channel is typed into the channel field of group 2, but no second row
                 // comes of it: the 9 goes into us_id of the main row.
                 typeOf(P::HsbRgb);
                 type(page->groups[1].fields[2], "9");
             },
             nullptr, "6|Strip|1|10|1|light_12_on|light_12_off|80|9|3|0|0|"},
            {[&] {
                 // An empty W is stored as 0, which replaces the 9 of the save before.
                 typeOf(P::HsbRgb);
                 type(page->groups[1].fields[2], "");
             },
             nullptr, "6|Strip|1|10|1|light_12_on|light_12_off|80|0|3|0|0|"},
            // Scene: the area in channel, the scene in us_id; group 1's channel is not asked for.
            {[&] {
                 // Area without scene is incomplete and refused.
                 typeOf(P::Scene);
                 type(page->areaEdit, "3");
             },
             "Please input the complete content!", nullptr},
            {[&] {
                 // The channel column takes area 3 and us_id takes scene 5. The channel field is
                 // emptied to show that a hidden field is not asked for.
                 typeOf(P::Scene);
                 type(page->areaEdit, "3");
                 type(page->sceneEdit, "5");
                 type(page->groups[0].fields[2], "");
             },
             nullptr, "7|Strip|1|10|3|light_12_on|light_12_off|80|5|3|0|0|"},
            {[&] {
                 // The same empty channel field is visible for this type, and here it does lead to
                 // a refusal.
                 typeOf(P::DaliDt8);
                 type(page->nameEdit, "Spot");
                 type(page->groups[0].fields[2], "");
             },
             "Please input the complete content!", nullptr},
            {[&] {
                 // Leaving Scene gives the channel column its usual meaning again, and us_id goes
                 // back from 5 to 0.
                 typeOf(P::Adjust);
                 type(page->groups[0].fields[2], "6");
                 // As the icon picker leaves it after the user's pick.
                 page->iconTile->setIconName(QStringLiteral("light_03_on"));
                 // Setting the icon from code does not count as a user's change, and Save writes
                 // only what was touched. With the mark both icon columns are written, the off
                 // icon being derived from the new on icon.
                 UserMark::markFor(page->iconTile);
             },
             nullptr, "1|Strip|1|10|6|light_03_on|light_03_off|80|0|3|0|0|"},
            {[&] { type(page->nameEdit, ""); }, "Please input the complete content!", nullptr},
            {[&] { type(page->groups[0].fields[0], "0"); }, "Please input the complete content!", nullptr},
        };
        for (const Save &s : saves) {
            // Reloads the same page object, to which the helpers above are tied, so edits from a
            // refused save do not reach the next one.
            go(QStringLiteral("RoomManager Light Information"), QStringLiteral("4"), QStringLiteral("3"));
            s.edit();
            checkSave(page, rows, s.says, s.rows);
            if (QTest::currentTestFailed())
                return;
        }
        // Read back: a Scene light shows its area and scene, group 1's channel stays empty.
        QCOMPARE(sql(QStringLiteral("update tbl_project_light set light_type=7,channel=3,us_id=5 where light_id=4 and room_id=3")),
                 QString());
        go(QStringLiteral("RoomManager Light Information"), QStringLiteral("4"), QStringLiteral("3"));
        // The stored channel 3 appears as the area and 5 as the scene. Group 1 must not show the 3
        // as its channel as well.
        QCOMPARE(groupTexts(), QStringLiteral("1,10, ,, ,, ,, 3,5"));
        // The other room's light is untouched.
        QCOMPARE(sql(QStringLiteral("select light_remark,room_id from tbl_project_light where room_id<>3")),
                 QStringLiteral("Other room|5"));

        // A new light takes the defaults in the columns it does not edit.
        go(QStringLiteral("RoomManager Light Information"), QStringLiteral("8"), QStringLiteral("3"));
        // Light 8 is new and its type is left at On/Off, so one group and a name are all it needs;
        // the icons and the remaining columns come from the defaults.
        type(page->nameEdit, "Desk");
        set(0, "2", "20", "1");
        page->pushButtonSave_clicked();
        QCOMPARE(sql(QStringLiteral("select light_type,light_remark,subnet_id,device_id,channel,icon_name_of_light_on,"
                                    "icon_name_of_light_off,brightness,us_id,fade,rgb,original_type,version,room_id from "
                                    "tbl_project_light where light_id=8")),
                 QStringLiteral("0|Desk|2|20|1|light_01_on|light_01_off|0|0|0|0|0||3"));
    }

    // The light form over row 1001 of the Kitchen (room 3) while a device
    // window writes the row: the form's Save writes only what its user
    // touched, in place over the row as it now stands, and writes nothing
    // where the row went away or to another room.
    void lightFormSavesOverTheRowAsItStands_data()
    {
        // An empty text means that nobody writes while the form is open.
        QTest::addColumn<QString>("elsewhere"); // what the device window wrote meanwhile
        QTest::addColumn<QString>("typed");     // "field=text", typed into the form; empty: untouched
        QTest::addColumn<QString>("says");      // empty: back to the room
        QTest::addColumn<QString>("rows");
        // The same message serves a row that was moved and one that was deleted; for the form,
        // both mean that its entry is no longer in this room.
        const QString moved = QStringLiteral("This entry was changed elsewhere since it was opened: nothing was saved.");
        // Even a Save without changes has to speak up here, as going back to the room quietly
        // would hide that the light has left it.
        QTest::newRow("moved to Master Room, untouched Save")
            << "update tbl_project_light set room_id=5 where id=1001" << QString() << moved
            << "1001|0|Lamp|1|20|4|light_05_on|60|5";
        // The typed name must not follow the row into the other room: it keeps "Lamp".
        QTest::newRow("moved to Master Room, name typed")
            << "update tbl_project_light set room_id=5 where id=1001" << "name=Desk" << moved
            << "1001|0|Lamp|1|20|4|light_05_on|60|5";
        // Nothing may be left in the table afterwards. A save that inserted the row again would
        // bring back a light that was deleted on purpose.
        QTest::newRow("removed")
            << "delete from tbl_project_light where id=1001" << "channel=5" << moved << "";
        // The form still shows "Lamp" when it is saved, yet "Dimmer4" has to stand, since the user
        // did not touch the name.
        QTest::newRow("comment saved, untouched Save")
            << "update tbl_project_light set light_remark='Dimmer4' where id=1001" << QString() << QString()
            << "1001|0|Dimmer4|1|20|4|light_05_on|60|3";
        // Two changes to different columns both survive: the name from outside and the channel 5
        // from the form.
        QTest::newRow("comment saved, channel typed")
            << "update tbl_project_light set light_remark='Dimmer4' where id=1001" << "channel=5" << QString()
            << "1001|0|Dimmer4|1|20|5|light_05_on|60|3";
        // Here both sides changed the same column, and the name typed into the form wins because
        // it is saved last.
        QTest::newRow("comment saved, name typed")
            << "update tbl_project_light set light_remark='Dimmer4' where id=1001" << "name=Desk" << QString()
            << "1001|0|Desk|1|20|4|light_05_on|60|3";
        // The plain case to compare the others with: one field typed, one column changed.
        QTest::newRow("nothing elsewhere, device typed")
            << QString() << "device=21" << QString() << "1001|0|Lamp|1|21|4|light_05_on|60|3";
    }

    void lightFormSavesOverTheRowAsItStands()
    {
        QFETCH(QString, elsewhere);
        QFETCH(QString, typed);
        QFETCH(QString, says);
        QFETCH(QString, rows);
        // The id is given by hand so that the statements in the data table can name the row by
        // 1001. The light_id 7 is what the form is opened with.
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_room(room_id,room_name) values(3,'Kitchen'),(5,'Master Room');"
                                    "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,"
                                    "channel,icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,rgb,room_id) "
                                    "values(1001,7,0,'Lamp',1,20,4,'light_05_on','light_05_off',60,0,0,3)")),
                 QString());
        ProjectPlatform window;
        window.show();
        recordOpened();
        using P = PageRoomManagerLightingInformation;
        auto *page = open<P>(window, "RoomManager Light Information", QStringLiteral("7"), QStringLiteral("3"));
        QVERIFY(page);
        // Makes sure the form has loaded the row before anything changes it; the rest of the test
        // depends on this order of load, outside write, typing and Save.
        QCOMPARE(page->nameEdit->text(), QStringLiteral("Lamp"));
        if (!elsewhere.isEmpty())
            QCOMPARE(sql(elsewhere), QString());
        if (!typed.isEmpty()) {
            const QString field = typed.section(QLatin1Char('='), 0, 0);
            // Any field that is neither "name" nor "device" is taken for the channel, the only
            // other one in the data table.
            QLineEdit *edit = field == QLatin1String("name") ? static_cast<QLineEdit *>(page->nameEdit)
                : field == QLatin1String("device")          ? page->groups[0].fields[1]
                                                            : page->groups[0].fields[2];
            // Takes what follows the first equals sign: "device=21" gives 21.
            PageFixture::typeInto(edit, typed.section(QLatin1Char('='), 1));
        }
        QSignalSpy information(&busSocket, &BroadcastSocket::signalsInformation);
        opened.clear();
        page->pushButtonSave_clicked();
        // All messages are gathered, so a second one, or one beside a save that worked, fails too.
        QStringList said;
        for (const QList<QVariant> &message : qAsConst(information))
            said << message.at(0).toString();
        QCOMPARE(said, says.isEmpty() ? QStringList() : QStringList{says});
        // On success the editor of room 3 opens; when the row has gone the form stays where it is.
        QCOMPARE(opened, says.isEmpty() ? QStringList{"Edit Room|Edit Room 3/0"} : QStringList());
        QCOMPARE(sql(QStringLiteral("select id,light_type,light_remark,subnet_id,device_id,channel,icon_name_of_light_on,"
                                    "brightness,room_id from tbl_project_light order by id")),
                 rows);
    }

    // A device window moved the Kitchen's "Lamp" away: a press on its tile
    // says so, opens no empty form, and the tiles follow the project.
    void aTileOfAGoneRowSaysSo()
    {
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_light(id,light_id,light_type,light_remark,rgb,room_id) values"
                                    "(1001,7,0,'Lamp',0,3),(1002,8,0,'Spot',0,3)")),
                 QString());
        // The list is used without a window around it: loading and pressing tiles need only the
        // database and the bus.
        PageRoomManagerLighting lights;
        lights.setLayoutWidth(1280);
        lights.loadFromProject(3);
        auto names = [&lights]() {
            QStringList shown;
            for (ManagerItem *tile : lights.tiles())
                shown << QStringLiteral("%1:%2").arg(tile->id()).arg(tile->name());
            return shown.join(QLatin1Char(' '));
        };
        QCOMPARE(names(), QStringLiteral("7:Lamp 8:Spot 0:"));
        // Done straight in the table, so the list is not told and still has the tile of light 7.
        QCOMPARE(sql(QStringLiteral("update tbl_project_light set room_id=5 where id=1001")), QString());
        recordOpened();
        QSignalSpy information(&busSocket, &BroadcastSocket::signalsInformation);
        // The press has to look in the table and not trust the tile, or it would open a form with
        // empty fields under the number 7.
        lights.slotsEdit(ManagerItem::Light, 7);
        QCOMPARE(opened, QStringList());
        QCOMPARE(information.count(), 1);
        QCOMPARE(information.at(0).at(0).toString(), QStringLiteral("This entry is no longer here!"));
        // Objects given to deleteLater() are normally removed once the event loop runs. No loop
        // runs here, so those deletions are carried out by hand before the tiles are read again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(names(), QStringLiteral("8:Spot 0:"));
        // A tile whose row stands opens its form.
        lights.slotsEdit(ManagerItem::Light, 8);
        // The first press opened nothing, so this entry stands alone in the list although it was
        // not cleared in between.
        QCOMPARE(opened, QStringList{"RoomManager Light Information|Light Information 8/3"});
    }

    void motorEditorMapsItsTypes()
    {
        ProjectPlatform window;
        window.show();
        using P = PageRoomManagerMotorInformation;
        // Items and the curtain_type each stores; a stored 5 or 99 loads as the first item.
        struct Map { int item, stored; };
        // Up to 4 the item and the stored number are equal, but item 5 is stored as 6. Both
        // directions are tested, since a mistake in one would change a motor's type by merely
        // opening and saving it.
        const Map maps[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}};
        for (const Map &m : maps) {
            QCOMPARE(P::storedType(m.item), m.stored);
            QCOMPARE(P::itemOfStoredType(m.stored), m.item);
        }
        QCOMPARE(P::itemOfStoredType(5), 0);
        QCOMPARE(P::itemOfStoredType(99), 0);

        // The four rows take a type with two relays and a stop mode, one with three relays, and
        // the two numbers that no item has. Row 1 has 9 in switch_no_3, although its type does not
        // show that field.
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_curtain(curtain_id,curtain_type,curtain_remark,subnet_id,device_id,"
                                    "switch_no,switch_no_2,switch_no_3,icon_name,reverse_control,percentage,original_type,version,"
                                    "tuya_id,connect_stop,room_id) values"
                                    "(1,3,'Shutter',1,50,2,1,9,'curtain_03',1,40,6,'V2','tuya-7',1,3),"
                                    "(2,6,'Three relays',1,51,5,4,6,'curtain_02',0,0,0,'','',0,3),"
                                    "(3,5,'Odd',1,52,7,8,9,'curtain_01',0,0,0,'','',0,3),"
                                    "(4,99,'Odder',1,53,7,0,0,'curtain_01',0,0,0,'','',0,3)")),
                 QString());
        // A hidden field gives "-" and so differs from a visible one that is empty. The Close
        // field is read without this test, because with one channel it serves as the channel field
        // and its caption changes to "Channel NO".
        auto form = [](P *page) {
            auto field = [page](QtMaterialLineEdit *edit) {
                return edit->isVisibleTo(page) ? edit->text() : QStringLiteral("-");
            };
            return QStringList{page->nameEdit->text(), QString::number(page->typeBox->currentIndex()),
                               page->channelCaption->text(), page->closeEdit->text(),
                               field(page->openEdit),
                               page->stopCaption->isVisibleTo(page) ? page->stopCaption->text() : QStringLiteral("-"),
                               field(page->stopEdit),
                               page->stopModeBox->isVisibleTo(page) ? QString::number(page->stopModeBox->currentIndex())
                                                                     : QStringLiteral("-"),
                               page->exchangeSwitch->isChecked() ? QStringLiteral("exchanged") : QStringLiteral("plain")}
                .join(QLatin1Char('|'));
        };
        struct Read { const char *id, *shown; };
        // With more than one relay, Open shows switch_no and Close shows switch_no_2: row 1 stores
        // 2 and 1 and reads Close 1, Open 2. With one channel, switch_no is in the Close field, as
        // the 7 of rows 3 and 4. Changing the two would make a motor run the wrong way.
        const Read reads[] = {{"1", "Shutter|3|Close|1|2|Stop Connect|-|1|exchanged"},
                              {"2", "Three relays|5|Close|4|5|Stop|6|-|plain"},
                              {"3", "Odd|0|Channel NO|7|-|-|-|-|plain"},
                              {"4", "Odder|0|Channel NO|7|-|-|-|-|plain"},
                              {"8", "|0|Channel NO||-|-|-|-|plain"}};
        for (const Read &r : reads) {
            auto *page = open<P>(window, "Motor Information", QLatin1String(r.id), QStringLiteral("3"));
            QVERIFY(page);
            QCOMPARE(form(page), QLatin1String(r.shown));
        }
    }

    void motorEditorWritesItsTypesColumns()
    {
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_curtain(curtain_id,curtain_type,curtain_remark,subnet_id,device_id,"
                                    "switch_no,switch_no_2,switch_no_3,icon_name,reverse_control,percentage,original_type,version,"
                                    "tuya_id,connect_stop,room_id) values"
                                    "(1,3,'Shutter',1,50,2,1,9,'curtain_03',1,40,6,'V2','tuya-7',1,3)")),
                 QString());
        ProjectPlatform window;
        window.show();
        recordOpened();
        using P = PageRoomManagerMotorInformation;
        // The curtain's id is added at the end. Percentage, original_type, version and tuya_id
        // have no field in the form and have to come through each save unchanged.
        const QString row = QStringLiteral("select curtain_type,curtain_remark,subnet_id,device_id,switch_no,switch_no_2,switch_no_3,"
                                           "icon_name,reverse_control,percentage,original_type,version,tuya_id,connect_stop "
                                           "from tbl_project_curtain where room_id=3 and curtain_id=");
        struct Save {
            const char *id;
            std::function<void(P *)> edit;
            const char *says;
            const char *row;
        };
        // One save builds on the other. Going to a one-channel type moves the Close channel 1 into
        // switch_no and clears the two other channels and the stop mode, while reverse_control
        // stays at 1.
        const Save saves[] = {
            // Untouched, the row stays as it stands: the hidden stop field is
            // not asked for, and its channel stays; carried columns stay.
            {"1", [](P *) {}, nullptr, "3|Shutter|1|50|2|1|9|curtain_03|1|40|6|V2|tuya-7|1"},
            {"1", [](P *p) { PageFixture::pick(p->stopModeBox, 0); }, nullptr,
             "3|Shutter|1|50|2|1|9|curtain_03|1|40|6|V2|tuya-7|0"},
            // To a one-channel type: the Close field becomes the channel.
            {"1", [](P *p) { PageFixture::pick(p->typeBox, 1); }, nullptr,
             "1|Shutter|1|50|1|0|0|curtain_03|1|40|6|V2|tuya-7|0"},
            {"1",
             [](P *p) {
                 // Name, address, Close and now Open are filled in. The stop channel is what is
                 // still blank after the save before cleared it, and this type asks for it.
                 PageFixture::pick(p->typeBox, 4);
                 PageFixture::typeInto(p->openEdit, QStringLiteral("2"));
             },
             "Please input the complete content!", nullptr},
            {"1",
             [](P *p) {
                 // Item 5 is stored as type 6. Open 2 goes to switch_no, Close 1 to switch_no_2
                 // and Stop 3 to switch_no_3.
                 PageFixture::pick(p->typeBox, 5);
                 PageFixture::typeInto(p->openEdit, QStringLiteral("2"));
                 PageFixture::typeInto(p->stopEdit, QStringLiteral("3"));
                 // The switch was on, so one click turns it off and reverse_control goes from 1 to
                 // 0.
                 QTest::mouseClick(p->exchangeSwitch, Qt::LeftButton);
             },
             nullptr, "6|Shutter|1|50|2|1|3|curtain_03|0|40|6|V2|tuya-7|0"},
            {"1", [](P *p) { PageFixture::typeInto(p->openEdit, QString()); }, "Please input the complete content!",
             nullptr},
            {"1", [](P *p) { PageFixture::typeInto(p->subnetEdit, QString()); }, "Please input the complete content!",
             nullptr},
            // A new curtain takes the defaults.
            {"2",
             [](P *p) {
                 // A new curtain with name and address but no channel has to be refused. Nothing
                 // is stored, so the next save begins with an empty form again.
                 PageFixture::typeInto(p->nameEdit, QStringLiteral("Drape"));
                 PageFixture::typeInto(p->subnetEdit, QStringLiteral("1"));
                 PageFixture::typeInto(p->deviceEdit, QStringLiteral("52"));
             },
             "Please input the complete content!", nullptr},
            {"2",
             [](P *p) {
                 PageFixture::typeInto(p->nameEdit, QStringLiteral("Drape"));
                 PageFixture::typeInto(p->subnetEdit, QStringLiteral("1"));
                 PageFixture::typeInto(p->deviceEdit, QStringLiteral("52"));
                 // For the default one-channel type this field is the channel and goes into
                 // switch_no.
                 PageFixture::typeInto(p->closeEdit, QStringLiteral("4"));
                 PageFixture::typeInto(p->openEdit, QStringLiteral("8")); // hidden for this type: not written
             },
             nullptr, "0|Drape|1|52|4|0|0|curtain_01|0|0|0|||0"},
        };
        for (const Save &s : saves) {
            // Opened anew for each save, for the same reason as in the climate test: a refused
            // edit must not stay in the fields.
            auto *page = open<P>(window, "Motor Information", QLatin1String(s.id), QStringLiteral("3"));
            QVERIFY(page);
            s.edit(page);
            checkSave(page, row + QLatin1String(s.id), s.says, s.row);
            if (QTest::currentTestFailed())
                return;
        }
        // The curtain edited many times and the one added make two rows; the refused saves added
        // none.
        QCOMPARE(sql(QStringLiteral("select count(*) from tbl_project_curtain")), QStringLiteral("2"));
    }

    // An RGB light is saved as several rows, and a failure in the last one must not leave the
    // first ones changed.
    void aFailedSaveSaysSoAndStays()
    {
        QCOMPARE(sql(QStringLiteral("insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,rgb,room_id)"
                                    " values(4,2,'Strip',1,10,1,1,3),(4,2,'Strip',1,11,2,2,3),(4,2,'Strip',1,12,3,3,3)")),
                 QString());
        ProjectPlatform window;
        window.show();
        recordOpened();
        auto *page = open<PageRoomManagerLightingInformation>(window, "RoomManager Light Information", QStringLiteral("4"),
                                                              QStringLiteral("3"));
        QVERIFY(page);
        // The third row's write is refused: none of the light's rows changes.
        QVERIFY(workDatabase.execDML(QStringLiteral("create trigger norgb3 before update on tbl_project_light when new.rgb = 3 "
                                                    "begin select raise(abort,'no'); end")));
        // Made after the form was opened, so it counts what Save says and nothing from the
        // loading.
        QSignalSpy information(&busSocket, &BroadcastSocket::signalsInformation);
        opened.clear();
        // The name is stored in each of the light's three rows, so one edit makes all of them due
        // for writing. The trigger lets the rows with rgb 1 and 2 through and refuses the third.
        PageFixture::typeInto(page->nameEdit, QStringLiteral("Renamed"));
        page->pushButtonSave_clicked();
        QCOMPARE(information.count(), 1);
        QCOMPARE(information.at(0).at(0).toString(), QStringLiteral("Failed to save!"));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: update tbl_project_light")), QString());
        QCOMPARE(opened, QStringList());
        // The form stays open with the new name in it, so the user can try again.
        QCOMPARE(window.visiblePage(), page);
        // "Strip" in all three rows means that the two updates which had gone through were taken
        // back. With rows saved one by one, the light would now have two different names.
        QCOMPARE(sql(QStringLiteral("select light_remark,rgb from tbl_project_light order by id")),
                 QStringLiteral("Strip|1\nStrip|2\nStrip|3"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestRoomEditor)
#include "tst_roomeditor.moc"
