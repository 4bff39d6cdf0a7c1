// The one-off panel General pages against the simulated device: the music
// panel's zone record by firmware and the project's audio rows it keeps,
// the universal dimmer's black-out, dimming and light row, read back with
// sqlite3, and the touch screen's theme, display settings and pictures.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "cppsqlite3db.h"
#include "doorpanelpage.h"
#include "globals.h"
#include "musicpanelpage.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "touchscreenpage.h"
#include "universaldimmerpage.h"
#include "workingschema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

using BusRequests::contentOf;
using BusRequests::hex;
using BusRequests::operationOf;
using PageFixture::button;
using PageFixture::edits;
using PageFixture::group;
using PageFixture::messages;
using PageFixture::waitIdle;


QString rows(const QString &sql)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {workDatabase.databaseName(), sql});
    sqlite.waitForFinished(10000);
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

const QString audioRows = QStringLiteral(
    "select room_id,subnet_id,device_id,music_type,zone_no,zone_subnet_id,zone_device_id from tbl_project_audio "
    "order by room_id");

QComboBox *comboIn(QWidget *page, const QString &title, int index)
{
    return group(page, title)->findChildren<QComboBox *>().value(index);
}

} // namespace

class TestOneOffGeneralPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    template<typename Page>
    std::unique_ptr<Page> readPage(int type)
    {
        return PageFixture::showAndRead(std::make_unique<Page>(), type);
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        QVERIFY(PageFixture::projectRooms({{0, QStringLiteral("Home")}, {3, QStringLiteral("Hall")},
                                           {5, QStringLiteral("Kitchen")}}));
    }

    void init()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_audio")));
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_light")));
        workDatabase.execDML(QStringLiteral("drop trigger if exists refuse"));
        QVERIFY(PageFixture::startGeneralDevice(device, this, 6020, "Kez V1.25", "Music"));
        device->setReply(0x0280, hex("00"));
        device->setReply(0xE010, hex("f83c01781403b45a"));
        device->setReply(0x1936, hex("f8"));
    }

    void cleanup() { PageFixture::stopDevice(device); }

    // The zone record ends with what the firmware knows: the kind from
    // 1.02, the zone from 1.11; the list grows with the firmware.
    void musicZoneByFirmware_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<int>("kinds");
        QTest::newRow("1.01") << QByteArray("Kez V1.01") << hex("0514") << 13 << hex("0514") << 2;
        QTest::newRow("1.05") << QByteArray("Kez V1.05") << hex("051401") << 14 << hex("051401") << 2;
        QTest::newRow("1.15") << QByteArray("Kez V1.15") << hex("05140202") << 15 << hex("05140202") << 3;
        QTest::newRow("1.25") << QByteArray("Kez V1.25") << hex("05140303") << 15 << hex("05140303") << 4;
        QTest::newRow("2.01") << QByteArray("Kez V2.01") << hex("05140202") << 15 << hex("05140202") << 3;
        QTest::newRow("2.02") << QByteArray("Kez V2.02") << hex("05140303") << 15 << hex("05140303") << 4;
        // A kind the list does not hold is said as read; untouched, it goes
        // back as read.
        QTest::newRow("1.15 kind 3") << QByteArray("Kez V1.15") << hex("05140302") << 15 << hex("05140302") << 3;
    }

    void musicZoneByFirmware()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, reply);
        QFETCH(int, length);
        QFETCH(QByteArray, saved);
        QFETCH(int, kinds);
        device->setReply(0xEFFD, firmware);
        device->setReply(0x1934, reply);
        auto page = readPage<GeneralTemplate16>(6020);
        const QString title = QStringLiteral("Music Zone Address");
        QComboBox *list = comboIn(page.get(), title, 0);
        QCOMPARE(list->count(), kinds);
        QCOMPARE(list->isVisible(), length > 13);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), title)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(device->requests().size(), 1);
        const QByteArray request = device->requests().first();
        QCOMPARE(operationOf(request), quint16(0x1936));
        QCOMPARE(int(uchar(request.at(16))), length);
        QCOMPARE(contentOf(request).toHex(), saved.toHex());
        // Before 1.02 the project is not touched.
        if (length == 13)
            QCOMPARE(rows(audioRows), QString());
    }

    // Kind 2, zone 3, room 5: the room's one audio row; the zone's and the
    // room's earlier rows are gone, a refresh finds the room again.
    void musicZoneRow()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_audio(room_id,subnet_id,device_id,music_type,zone_no,zone_subnet_id,"
            "zone_device_id) values(5,9,9,0,0,0,0),(3,0,0,2,3,5,20),(7,0,0,2,1,5,20)")));
        device->setReply(0x1934, hex("05140203"));
        auto page = readPage<GeneralTemplate16>(6020);
        const QString title = QStringLiteral("Music Zone Address");
        QComboBox *rooms = comboIn(page.get(), title, 1);
        QCOMPARE(rooms->currentText(), QStringLiteral("Hall"));
        PageFixture::pick(rooms, rooms->findText(QStringLiteral("Kitchen")));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        button(page.get(), title)->click();
        QVERIFY(waitIdle(page.get()));
        // The kitchen plays one source: the zone's own row (id 2) leaves the
        // hall for it; the other player's row there goes and is named.
        QCOMPARE(messages(said), (QStringList{"9-9 gave up the room Kitchen.", "Success!"}));
        QCOMPARE(rows(audioRows), QStringLiteral("5|0|0|2|3|5|20\n7|0|0|2|1|5|20"));
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral("select id from tbl_project_audio where room_id=5")),
                 QStringLiteral("2"));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(rooms->currentText(), QStringLiteral("Kitchen"));
    }

    // The zone's row in a room no project room names (77): the room combo
    // says "77", no item current. The untouched Save, one after a Tab pass
    // and one with the player's device id retyped (the row's player edited)
    // keep the room as stored; Kitchen picked goes.
    void musicZoneRoomNoRoomNamesSaidAsRead()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_audio(room_id,subnet_id,device_id,music_type,zone_no,zone_subnet_id,"
            "zone_device_id) values(77,0,0,2,3,5,20)")));
        device->setReply(0x1934, hex("05140203"));
        auto page = readPage<GeneralTemplate16>(6020);
        const QString title = QStringLiteral("Music Zone Address");
        QComboBox *rooms = comboIn(page.get(), title, 1);
        const auto saysStored = [rooms] {
            return rooms->currentIndex() == -1 && rooms->placeholderText() == QStringLiteral("77");
        };
        QVERIFY(saysStored());
        const auto save = [&] {
            QSignalSpy said(page.get(), &MyDialog::signalsMessage);
            button(page.get(), title)->click();
            waitIdle(page.get());
            return messages(said);
        };
        const QString stored = QStringLiteral("77|0|0|2|3|5|20");
        QCOMPARE(save(), QStringList{"Success!"});
        QCOMPARE(rows(audioRows), stored);
        rooms->setFocus();
        QTest::keyClick(rooms, Qt::Key_Tab);
        QVERIFY(saysStored());
        QCOMPARE(save(), QStringList{"Success!"});
        QCOMPARE(rows(audioRows), stored);
        PageFixture::typeInto(edits(page.get(), title).at(1), QStringLiteral("20"));
        QCOMPARE(save(), QStringList{"Success!"});
        QVERIFY(saysStored());
        QCOMPARE(rows(audioRows), stored);
        PageFixture::pick(rooms, rooms->findText(QStringLiteral("Kitchen")));
        QCOMPARE(save(), QStringList{"Success!"});
        QCOMPARE(rows(audioRows), QStringLiteral("5|0|0|2|3|5|20"));
        // Each Save sent the record as read: 5-20, kind 2, zone 3.
        QCOMPARE(BusRequests::sentHex(device, 0x1936), QVector<QString>(4, QStringLiteral("05 14 02 03")).toList());
    }

    // Kind 4, which no item names, is said as read, no item current: the
    // untouched Save, one after a Tab pass and one with the player's device
    // id retyped send it as read; a kind picked goes as its code and shows.
    void musicZoneKindNoItemNames_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("saved");
        QTest::newRow("untouched") << "" << "05 14 04 03";
        QTest::newRow("passed by Tab") << "tab" << "05 14 04 03";
        QTest::newRow("device id retyped") << "device" << "05 15 04 03";
        QTest::newRow("second kind picked") << "pick" << "05 14 01 03";
    }

    void musicZoneKindNoItemNames()
    {
        QFETCH(QString, step);
        QFETCH(QString, saved);
        device->setReply(0x1934, hex("05140403"));
        auto page = readPage<GeneralTemplate16>(6020);
        const QString title = QStringLiteral("Music Zone Address");
        QComboBox *kind = comboIn(page.get(), title, 0);
        QCOMPARE(kind->currentIndex(), -1);
        QCOMPARE(kind->placeholderText(), QStringLiteral("4"));
        if (step == QLatin1String("tab")) {
            kind->setFocus();
            QTest::keyClick(kind, Qt::Key_Tab);
        } else if (step == QLatin1String("device")) {
            PageFixture::typeInto(edits(page.get(), title).at(1), QStringLiteral("21"));
        } else if (step == QLatin1String("pick")) {
            PageFixture::pick(kind, 1);
        }
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), title)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(BusRequests::sentHex(device, 0x1936), QStringList{saved});
        QCOMPARE(kind->currentIndex(), step == QLatin1String("pick") ? 1 : -1);
    }

    // A failing insert rolls the rewrite back and is reported, never "Success!".
    void musicZoneRowRefused()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_audio(room_id,subnet_id,device_id,music_type,zone_no,zone_subnet_id,"
            "zone_device_id) values(3,0,0,2,3,5,20)")));
        QVERIFY(workDatabase.execDML(QStringLiteral("create trigger refuse before update on tbl_project_audio "
                                                    "begin select raise(abort,'refused'); end")));
        device->setReply(0x1934, hex("05140203"));
        auto page = readPage<GeneralTemplate16>(6020);
        const QString title = QStringLiteral("Music Zone Address");
        QComboBox *rooms = comboIn(page.get(), title, 1);
        PageFixture::pick(rooms, rooms->findText(QStringLiteral("Kitchen")));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        button(page.get(), title)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said),
                 QStringList{"The music zone address was saved, but the project could not be updated!"});
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: update tbl_project_audio")), QString());
        QCOMPARE(rows(audioRows), QStringLiteral("3|0|0|2|3|5|20"));
    }

    // The Save's checks, in their order; none sends anything.
    void musicZoneChecks_data()
    {
        QTest::addColumn<int>("emptied");   // the edit emptied after the read
        QTest::addColumn<QString>("said");
        QTest::newRow("player device") << 1 << "Please input subnet id and device id!";
        QTest::newRow("zone") << 2 << "Please input zone no!";
    }

    void musicZoneChecks()
    {
        QFETCH(int, emptied);
        QFETCH(QString, said);
        device->setReply(0x1934, hex("05140003"));
        auto page = readPage<GeneralTemplate16>(6020);
        const QString title = QStringLiteral("Music Zone Address");
        edits(page.get(), title).at(emptied)->clear();
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), title)->click();
        QCOMPARE(messages(spoken), QStringList{said});
        QVERIFY(device->requests().isEmpty());
    }

    void dimmerReplies()
    {
        device->setReply(0xEFFD, QByteArray("Kez V1.16"));
        device->setReply(0xA138, hex("00102030102030102030"));
        device->setReply(0xE010, hex("f807093c320b"));
        device->setReply(0x0010, hex("f8"));
    }

    // The dimming Save sends the percent and speed, then the channels'
    // modes; a mode count above what the reply carries is a failed read.
    void dimmerModes_data()
    {
        QTest::addColumn<QByteArray>("modes");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("saved");
        QTest::newRow("three channels") << hex("0af803010001") << QStringList{"Success!"} << 3
                                        << QStringList{"073203", "0b03010001"};
        QTest::newRow("count above the reply") << hex("0af805010001")
                                               << QStringList{"Failed To Get Dimming Mode!",
                                                              "Data have not been read yet,it can not be modified,"
                                                              "Please read again!"}
                                               << 0 << QStringList();
    }

    void dimmerModes()
    {
        QFETCH(QByteArray, modes);
        QFETCH(QStringList, said);
        QFETCH(int, rows);
        QFETCH(QStringList, saved);
        dimmerReplies();
        device->setResponder(0x2024, [modes](const QByteArray &request) {
            switch (uchar(request.at(25))) {
            case 0x00: return hex("00f80232");
            case 0x06: return hex("06f83203");
            case 0x0A: return modes;
            // The server settings that end job 1.
            case 0x04: return hex("04f87f000001");
            case 0x08: return hex("08f8 7f000015 1770 31323334 02");
            case 0xBC:
                return request.at(26) ? hex("bc01") + QByteArray("kez.localhost") + QByteArray(35, '\0')
                                      : hex("bc000a000001");
            default: return QByteArray(1, request.at(25)) + hex("f8");
            }
        });
        auto page = std::make_unique<GeneralTemplate24>();
        page->setDeviceContext(1, 2, 32850, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(group(page.get(), "Dimming Setting")->findChild<QTableWidget *>()->rowCount(), rows);
        device->clearRequests();
        button(page.get(), "Dimming Setting")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spoken), said);
        QStringList sent;
        for (const QByteArray &request : device->requests())
            sent << QString::fromLatin1(contentOf(request).toHex());
        QCOMPARE(sent, saved);
    }

    // The black-out level is edited only while the specified value is chosen.
    void blackOutLevel()
    {
        GeneralTemplate24 page;
        page.show();
        QGroupBox *box = group(&page, QStringLiteral("Black Out Setting"));
        QLineEdit *level = box->findChild<QLineEdit *>();
        const QList<QRadioButton *> modes = box->findChildren<QRadioButton *>();
        QCOMPARE(modes.size(), 2);
        QVERIFY(!level->isEnabled());
        modes.at(1)->click();
        QVERIFY(level->isEnabled());
        modes.at(0)->click();
        QVERIFY(!level->isEnabled());
    }

    // Typed values held to their ranges.
    void dimmerFieldsHeld_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("speed 11") << "Dimming Setting" << 1 << "11" << "10";
        QTest::newRow("speed empty") << "Dimming Setting" << 1 << "" << "1";
        QTest::newRow("speed 0") << "Dimming Setting" << 1 << "0" << "1";
        QTest::newRow("percent 150") << "Dimming Setting" << 0 << "150" << "100";
        QTest::newRow("level 101") << "Black Out Setting" << 0 << "101" << "100";
    }

    void dimmerFieldsHeld()
    {
        QFETCH(QString, title);
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        GeneralTemplate24 page;
        page.show();
        QLineEdit *field = edits(&page, title).at(index);
        field->setText(typed);
        QMetaObject::invokeMethod(field, "editingFinished");
        QCOMPARE(field->text(), left);
    }

    // The dimmer's light: a room needs a comment; the row is changed in
    // place (its icons and the app's own columns stay) in one transaction,
    // "N/A" removes it, a refused write is reported and leaves the old row.
    void dimmerLightRow()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,rgb,room_id) "
            "values(1,1,'Other',1,9,1,0,3),(2,1,'Old',1,2,1,0,3)")));
        dimmerReplies();
        device->setResponder(0x2024, [](const QByteArray &request) {
            return QByteArray(1, request.at(25)) + hex("f80101");
        });
        auto page = std::make_unique<GeneralTemplate24>();
        page->setDeviceContext(1, 2, 32850, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QComboBox *rooms = comboIn(page.get(), QStringLiteral("Device Comment"), 0);
        QCOMPARE(rooms->currentText(), QStringLiteral("Hall"));
        QLineEdit *comment = edits(page.get(), QStringLiteral("Device Comment")).at(0);
        const auto save = [&](const QString &text) {
            PageFixture::typeInto(comment, text);
            QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
            button(page.get(), QStringLiteral("Device Comment"))->click();
            waitIdle(page.get());
            return messages(spoken);
        };
        const QString lights = QStringLiteral(
            "select light_id,light_type,light_remark,subnet_id,device_id,channel,icon_name_of_light_on,"
            "icon_name_of_light_off,room_id from tbl_project_light order by light_id");
        QCOMPARE(save(QString()), QStringList{"The comment can not be empty!"});
        PageFixture::pick(rooms, rooms->findText(QStringLiteral("Kitchen")));
        QCOMPARE(save(QStringLiteral("Dimmer")), QStringList{"Success!"});
        QCOMPARE(rows(lights), QStringLiteral("1|1|Other|1|9|1|||3\n2|1|Dimmer|1|2|1|||5"));
        QVERIFY(workDatabase.execDML(QStringLiteral("create trigger refuse before update on tbl_project_light "
                                                    "begin select raise(abort,'refused'); end")));
        QCOMPARE(save(QStringLiteral("Again")),
                 QStringList{"The comment was saved, but the project could not be updated!"});
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: update tbl_project_light")), QString());
        QCOMPARE(rows(lights), QStringLiteral("1|1|Other|1|9|1|||3\n2|1|Dimmer|1|2|1|||5"));
        workDatabase.execDML(QStringLiteral("drop trigger if exists refuse"));
        PageFixture::pick(rooms, 0);
        QCOMPARE(save(QString()), QStringList{"Success!"});
        QCOMPARE(rows(lights), QStringLiteral("1|1|Other|1|9|1|||3"));
    }

    // IR and others opens only for a device whose channels were read.
    void irAndOthersNeedsARead()
    {
        GeneralTemplate24 page;
        page.show();
        QSignalSpy spoken(&page, &MyDialog::signalsMessage);
        button(&page, QStringLiteral("IR And Others"), QStringLiteral("IR And Others"))->click();
        QCOMPARE(messages(spoken),
                 QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
    }

    void touchScreenReplies(const QByteArray &firmware)
    {
        device->setReply(0xEFFD, firmware);
        // Theme 0's colours name theme 3 as the one in use: theme 3 is read.
        device->setResponder(0xA138, [](const QByteArray &request) {
            return uchar(request.at(25)) == 0
                ? hex("f8 00 03 010203 040506 070809 0a0b0c")
                : hex("f8 03 03 102030 405060 708090 a0b0c0");
        });
        // Jump to Light after 30 s, LED 80/70, dim 60 s, display time,
        // lock 60 s, buttons 80/40.
        device->setReply(0xE010, hex("f8 65 1e 50 46 3c 01 3c 50 28"));
        device->setReply(0xE012, hex("f8"));
        device->setReply(0xA146, hex("21 01 03 ff"));
        device->setReply(0xA136, hex("f8"));
    }

    QStringList touchScreenAsked() const
    {
        QStringList names;
        for (const QByteArray &request : device->requests()) {
            const quint16 operation = operationOf(request);
            if (operation == 0xA138 || operation == 0xE010 || operation == 0xE012 || operation == 0xA146)
                names << QString::asprintf("%04X:", operation) + QString::fromLatin1(contentOf(request).toHex());
        }
        return names;
    }

    // Job 1 follows the theme in use once, reads the display settings and
    // the pictures, and writes back the low limit it had to hold at 50.
    void touchScreenRead()
    {
        touchScreenReplies(QByteArray("Kez V2.15"));
        auto page = readPage<GeneralTemplate19>(32812);
        QCOMPARE(touchScreenAsked(), QStringList({"A138:00", "A138:03", "E010:", "A146:21",
                                                  "E012:651e50323c013c502800"}));
        QCOMPARE(page->pictures(), QStringList({"1.jpg", "3.jpg", "255.jpg"}));
        QGroupBox *theme = group(page.get(), QStringLiteral("Back Color Setting"));
        QCOMPARE(theme->findChild<QComboBox *>()->currentIndex(), 3);
        QVERIFY(theme->findChild<QCheckBox *>()->isChecked());
        const QList<QLineEdit *> colours = theme->findChildren<QLineEdit *>();
        QCOMPARE(colours.first()->text(), QStringLiteral("16"));
        QVERIFY(!colours.first()->isEnabled());
        // The colour save carries the main line twice.
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), QStringLiteral("Back Color Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(contentOf(device->requests().first()).toHex(), QByteArray("0301102030405060405060a0b0c0"));
        // The display Save sends the ten bytes the page shows.
        said.clear();
        device->clearRequests();
        button(page.get(), QStringLiteral("LED Luminance Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(touchScreenAsked(), QStringList{"E012:651e50323c013c502800"});
    }

    // A limit read past its slider is told by its label: a low limit over
    // 50, written back as 50 in job 1, as 50, which its untouched Save
    // sends; a high limit past 100 as read, as it goes back.
    void touchScreenLimitLabels_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("told");   // LED high, LED low, button high, button low
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("LED low 70") << hex("651e50463c013c5028") << "80 50 80 40" << QByteArray("651e50323c013c502800");
        QTest::newRow("LED low 51, button low 90") << hex("651e50333c013c505a") << "80 50 80 50"
                                                   << QByteArray("651e50323c013c503200");
        QTest::newRow("LED high 150") << hex("651e96143c013c5028") << "150 20 80 40" << QByteArray("651e96143c013c502800");
    }

    void touchScreenLimitLabels()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, told);
        QFETCH(QByteArray, saved);
        touchScreenReplies(QByteArray("Kez V2.15"));
        device->setReply(0xE010, hex("f8") + record);
        auto page = readPage<GeneralTemplate19>(32812);
        QGroupBox *box = group(page.get(), QStringLiteral("LED Luminance Setting"));
        const auto labels = [box] {
            QStringList said;
            for (QSlider *slider : box->findChildren<QSlider *>()) {
                QLabel *label = PageFixture::labelBeside(slider);
                said << (label ? label->text() : QStringLiteral("none"));
            }
            return said.join(QLatin1Char(' '));
        };
        QTRY_COMPARE(labels(), told);
        device->clearRequests();
        button(page.get(), QStringLiteral("LED Luminance Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(touchScreenAsked(), QStringList{"E012:" + saved});
        QCOMPARE(labels(), told);
    }

    // A theme the combo has no item for shows no choice; left untouched it
    // goes back as the byte read.
    void touchScreenThemeNotListed()
    {
        touchScreenReplies(QByteArray("Kez V2.15"));
        device->setResponder(0xA138, [](const QByteArray &) { return hex("f8 5a 5a 010203 040506 070809 0a0b0c"); });
        auto page = readPage<GeneralTemplate19>(32812);
        QGroupBox *theme = group(page.get(), QStringLiteral("Back Color Setting"));
        QCOMPARE(theme->findChild<QComboBox *>()->currentIndex(), -1);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), QStringLiteral("Back Color Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(contentOf(device->requests().first()).toHex(), QByteArray("5a01010203040506040506" "0a0b0c"));
    }

    // Another theme picked while its colours' read fails: nothing of the
    // theme before shows, and the colour Save sends nothing.
    void touchScreenThemeReadFailed()
    {
        touchScreenReplies(QByteArray("Kez V2.15"));
        auto page = readPage<GeneralTemplate19>(32812);
        QGroupBox *theme = group(page.get(), QStringLiteral("Back Color Setting"));
        device->setSilentWhen(0xA138, [](const QByteArray &) { return true; });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::pick(theme->findChild<QComboBox *>(), 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get Back Color Setting (Time Out)!"});
        QVERIFY(!theme->findChild<QCheckBox *>()->isChecked());
        for (const QLineEdit *colour : theme->findChildren<QLineEdit *>())
            QCOMPARE(colour->text(), QString());
        said.clear();
        device->clearRequests();
        button(page.get(), QStringLiteral("Back Color Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        int colourSaves = 0;
        for (const QByteArray &request : device->requests())
            colourSaves += operationOf(request) == 0xA136 ? 1 : 0;
        QCOMPARE(colourSaves, 0);
        QVERIFY(!messages(said).isEmpty() && !messages(said).contains(QStringLiteral("Success!")));
        device->setSilentWhen(0xA138, nullptr);
    }

    // The user's own theme (5, in use) read, its nine colour edits open;
    // a ready-made theme picked whose read fails: the edits are emptied and
    // take no input (they once stayed open).
    void touchScreenReadyMadeThemeReadFailed()
    {
        touchScreenReplies(QByteArray("Kez V2.15"));
        device->setResponder(0xA138, [](const QByteArray &request) {
            return uchar(request.at(25)) == 0 ? hex("f8 00 05 010203 040506 070809 0a0b0c")
                                              : hex("f8 05 05 102030 405060 708090 a0b0c0");
        });
        auto page = readPage<GeneralTemplate19>(32812);
        QGroupBox *theme = group(page.get(), QStringLiteral("Back Color Setting"));
        QCOMPARE(theme->findChild<QComboBox *>()->currentIndex(), 5);
        const QList<QLineEdit *> colours = theme->findChildren<QLineEdit *>();
        QCOMPARE(colours.size(), 9);
        for (const QLineEdit *colour : colours)
            QVERIFY(colour->isEnabled());
        device->setSilentWhen(0xA138, [](const QByteArray &) { return true; });
        PageFixture::pick(theme->findChild<QComboBox *>(), 1);
        QVERIFY(waitIdle(page.get()));
        for (const QLineEdit *colour : colours) {
            QCOMPARE(colour->text(), QString());
            QVERIFY(!colour->isEnabled());
        }
        device->setSilentWhen(0xA138, nullptr);
    }

    // Gates: no themes from 5.0 on the 32812; the warning once per device.
    void touchScreenGates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<bool>("themes");
        QTest::addColumn<QStringList>("said");
        const QString warning =
            QStringLiteral("The Firmware Version Is Too Low,It Is Recommended To Upgrade The Device!");
        QTest::newRow("32812 5.0") << 32812 << QByteArray("Kez V5.00") << false << QStringList();
        QTest::newRow("32812 4.99") << 32812 << QByteArray("Kez V4.99") << true << QStringList();
        QTest::newRow("32812 2.0") << 32812 << QByteArray("Kez V2.00") << true << QStringList{warning};
        QTest::newRow("32918 1.0") << 32918 << QByteArray("Kez V1.00") << true << QStringList();
    }

    void touchScreenGates()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(bool, themes);
        QFETCH(QStringList, said);
        touchScreenReplies(firmware);
        auto page = std::make_unique<GeneralTemplate19>();
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(touchScreenAsked().contains(QStringLiteral("A138:00")), themes);
        QCOMPARE(group(page.get(), QStringLiteral("Back Color Setting"))->isVisible(), themes);
        QCOMPARE(group(page.get(), QStringLiteral("Pages Show"))->isVisible(), themes);
        QCOMPARE(messages(spoken), said);
        // A second read of the same device warns no more.
        spoken.clear();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spoken), QStringList());
    }

    // The pages-show dialog needs the pictures read.
    void pagesShowNeedsPictures()
    {
        GeneralTemplate19 page;
        page.show();
        QSignalSpy spoken(&page, &MyDialog::signalsMessage);
        button(&page, QStringLiteral("Pages Show"), QStringLiteral("Pages Show"))->click();
        QCOMPARE(messages(spoken),
                 QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
    }

    // The zone is held to 1 to 4 when typed; a player box to 255.
    void zoneHeld_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("zone 7") << 2 << "7" << "4";
        QTest::newRow("zone empty") << 2 << "" << "1";
        QTest::newRow("zone 0") << 2 << "0" << "1";
        QTest::newRow("player 300") << 0 << "300" << "255";
    }

    void zoneHeld()
    {
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        GeneralTemplate16 page;
        page.show();
        QLineEdit *field = edits(&page, QStringLiteral("Music Zone Address")).at(index);
        field->setText(typed);
        QMetaObject::invokeMethod(field, "editingFinished");
        QCOMPARE(field->text(), left);
    }

    // The door bell's object: a typed 255 or more is refused as every typed
    // bus number is, also over a held broadcast 255; left alone, the held
    // bytes go back.
    void bellAddress_data()
    {
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed"); // "-": left alone
        QTest::addColumn<QString>("said");
        QTest::addColumn<QByteArray>("sent");
        const QString refused = QStringLiteral("Please input subnet id and device id!");
        QTest::newRow("held FF left alone") << hex("ff0203") << 0 << "-" << "Success!" << hex("ff0203");
        QTest::newRow("255 typed over a held FF") << hex("ff0203") << 0 << "255" << refused << QByteArray();
        QTest::newRow("300 typed over a held 255") << hex("01ff03") << 1 << "300" << refused << QByteArray();
        QTest::newRow("254 typed over a held 255") << hex("01ff03") << 1 << "254" << "Success!" << hex("01fe03");
    }

    void bellAddress()
    {
        QFETCH(QByteArray, held);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QByteArray, sent);
        device->setReply(0xA15C, hex("f8") + held);
        device->setReply(0xA15E, hex("f8"));
        device->setReply(0xA138, hex("00 000000 000000"));
        // The RF list is refused at once: job 1 ends after the bell's read.
        device->setReply(0xDC2B, hex("f5"));
        auto page = readPage<OtherTemplate4>(0x8070);
        QList<QLineEdit *> fields = edits(page.get(), QStringLiteral("Bell Object ID"));
        QCOMPARE(fields.size(), 3);
        if (typed != "-")
            PageFixture::typeInto(fields.at(field), typed);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), QStringLiteral("Bell Object ID"))->click();
        QVERIFY(waitIdle(page.get()));
        QTEST(messages(said).value(0), "said");
        QList<QByteArray> writes;
        for (const QByteArray &request : device->requests()) {
            if (operationOf(request) == 0xA15E)
                writes << contentOf(request);
        }
        QCOMPARE(writes, sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{sent});
    }
};

QTEST_MAIN(TestOneOffGeneralPages)
#include "tst_oneoffgeneralpages.moc"
