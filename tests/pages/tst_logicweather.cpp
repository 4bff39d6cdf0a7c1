// The weather station's logic page against a simulated station: its own
// operation 0x2020, the firmware steps (8 blocks below 1.01, the
// instantaneous rainfall from 1.07), the general and sensor records byte for
// byte, the wind speed unit, and the status lines.
#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "logicdevice.h"
#include "logicentry.h"
#include "logictemplate0.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

class Probe : public LogicTemplate0
{
public:
    using LogicPage::comboBoxLogicStatus;
    using LogicPage::conditionStatusLabels;
    using LogicPage::flag;
    using LogicPage::items;
    using LogicPage::logicTableWidget;
    using LogicPage::pushButtonLogic;
    using LogicPage::pushButtonLogicStatus;
    using LogicPage::pushButtonRefreshSensorStatus;
};

using LogicSim::contentOf;
using LogicSim::hex;

int bits(float value)
{
    quint32 raw;
    std::memcpy(&raw, &value, sizeof raw);
    return int(raw);
}

// A station of 32 blocks; what it was sent, by sub-command.
struct Station
{
    QByteArray flags = QByteArray(32, '\0');
    QByteArray live = QByteArray(33, '\0');
    // The general and the sensor record of every block, as read.
    QByteArray general = QByteArray(17, '\0');
    QByteArray sensors = QByteArray(44, '\0');
    int unit = 0;
    bool refuseUnit = false;
    // The flags' comments by number (20 bytes each); a flag not held has none.
    QHash<int, QByteArray> flagComments;
    QList<QByteArray> sent;

    void attach(SimDevice *device)
    {
        device->setResponder(0x2020, [this](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            sent << c;
            const QByteArray echo = c.left(2);
            switch (uchar(c.at(0))) {
            case 0x10: return refuseUnit ? hex("10 f5") : hex("10 f8") + char(unit);
            case 0x0C: return hex("0c f8") + flags;
            case 0x0D: return hex("0d f8");
            case 0x0A: return echo + char(0xF8) + QByteArray(20, '\0');
            case 0x06: return echo + char(0xF8) + general;
            case 0x07: return echo + char(0xF8) + sensors;
            case 0x04: return echo + char(0xF8) + live;
            default: return echo + char(0xF8);
            }
        });
        device->setResponder(0xDB34, [this](const QByteArray &request) {
            const QByteArray number = contentOf(request).left(1);
            return number + char(0xF8) + flagComments.value(uchar(number.at(0)), QByteArray(20, '\0'));
        });
        device->setResponder(0xDB36, [](const QByteArray &request) { return contentOf(request).left(1) + char(0xF8); });
        device->setResponder(0xDC2B, [this](const QByteArray &request) {
            sent << hex("dc") + contentOf(request);
            return contentOf(request).left(2) + hex("59 01 14 01 64 00 00");
        });
    }

    QList<QByteArray> with(uchar sub) const
    {
        QList<QByteArray> found;
        for (const QByteArray &c : sent) {
            if (!c.isEmpty() && uchar(c.at(0)) == sub)
                found << c;
        }
        return found;
    }
};

} // namespace

class TestLogicWeather : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    Station station;

    std::unique_ptr<Probe> openRead(const char *firmware)
    {
        return LogicSim::openAndRead<Probe>(device, LogicTemplate0::stationType, firmware, QStringLiteral("1-2-Roof"));
    }

    // Shown and active as under the user's hands, block 2 picked.
    static bool showAtBlock2(Probe *page)
    {
        page->resize(1600, 1100);
        page->show();
        QApplication::setActiveWindow(page);
        if (!QTest::qWaitForWindowActive(page))
            return false;
        page->logicTableWidgetItemClicked(page->logicTableWidget->item(1, 0));
        return waitIdle(page);
    }

    static QStringList statusLines(Probe *page)
    {
        QStringList lines;
        for (ThreadLabel *label : page->conditionStatusLabels)
            lines << label->text();
        return lines;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, quint16(LogicTemplate0::stationType), this);
        station = Station();
        station.flags[1] = 1;
        station.attach(device);
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        delete device;
        device = nullptr;
    }

    // North and East; 12.5 to 30.0 degrees; 20 to 80 %; wind up to 10.5;
    // 10 to 300 mm a day; 5 mm in 10 minutes; light up to 1000 lux; UV up to
    // 15; low battery; flag A 201 on; 7:30 to 23:59; 1 March to 31 October;
    // AND after 17:59:59. Below 1.07 the instantaneous rainfall is neither
    // shown nor sent; below 1.01 the station has 8 blocks.
    void records_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("general");
        QTest::addColumn<QByteArray>("sensors");
        QTest::addColumn<int>("statusBytes");   // the status save's content, sub-command included
        const char *sensors = "09 01 05 41480000 41f00000 14 50 00000000 41280000 00000000 00000000 000a 012c"
                              " 00000000 447a0000 00 0f 01";
        QTest::newRow("1.07") << QByteArray("Kez V1.07")
                              << hex("08 01 bb 27 01 fd 1f c9 01 f0 00 01 c2 05 9f 03 01 0a 1f")
                              << hex(QByteArray(sensors) + " 05 0a") << 33;
        QTest::newRow("1.06") << QByteArray("Kez V1.06")
                              << hex("08 01 9b 27 01 fd 1f c9 01 f0 00 01 c2 05 9f 03 01 0a 1f") << hex(sensors)
                              << 33;
        QTest::newRow("1.05") << QByteArray("Kez V1.05")
                              << hex("08 01 9b 27 01 fd 1f c9 01 f0 00 01 c2 05 9f 03 01 0a 1f") << hex(sensors)
                              << 33;
        QTest::newRow("1.00") << QByteArray("Kez V1.00")
                              << hex("08 01 9b 27 01 fd 1f c9 01 f0 00 01 c2 05 9f 03 01 0a 1f") << hex(sensors)
                              << 9;
    }

    void records()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, general);
        QFETCH(QByteArray, sensors);
        QFETCH(int, statusBytes);
        auto page = openRead(firmware.constData());
        QCOMPARE(page->items().at(6)->groupBox()->isHidden(), sensors.size() == 44);
        // Block 2 is named 1 in the sub-commands and 2 as the key of its commands.
        QCOMPARE(station.with(0x0A).value(1).toHex(' '), QByteArray("0a 01"));
        station.sent.clear();
        page->logicTableWidgetItemClicked(page->logicTableWidget->item(1, 0));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(station.with(0xDC).value(0).toHex(' '), QByteArray("dc 02 01"));
        const QVector<QVector<int>> values{
            {1, 1, 0, 1, 0, 0, 0, 0, 0}, {1, bits(12.5f), bits(30.0f)}, {1, 20, 80}, {0, 0, bits(10.5f)},
            {0, 0, 0}, {1, 10, 300}, {1, 5, 10}, {0, 0, bits(1000.0f)}, {0, 0, 15}, {1, 1}, {1, 201, 1},
            {0, 240, 0}, {1, 7, 30, 23, 59}, {1, 3, 1, 10, 31}, {1, 1, 17, 59, 59}};
        for (int i = 0; i < values.size(); ++i)
            LogicSim::enter(page->items().at(i), values.at(i).constData());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(station.with(0x08).value(0).toHex(' '), general.toHex(' '));
        QCOMPARE(station.with(0x09).value(0).toHex(' '), sensors.toHex(' '));
        PageFixture::pick(page->comboBoxLogicStatus, 0);
        page->pushButtonLogicStatus->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(station.with(0x0D).value(0).size(), statusBytes);
    }

    // Values whose editors still show what was read go back as read: a daily
    // rainfall "to" of 0xFFFF (shown as 9999) and a gust "from" of 3.25
    // (shown with one decimal), beside the values edited.
    void unchangedValuesGoBackAsRead()
    {
        // Gust and daily rainfall on; AND; flag A 201 on, flag B 240 off;
        // 0:00 to 23:59; 1 January to 31 December.
        station.general = hex("80 30 01 00 00 c9 01 f0 00 00 00 05 9f 01 01 0c 1f");
        station.sensors = hex("00 00000000 00000000 00 00 00000000 00000000 40500000 41200000 0000 ffff"
                              " 00000000 00000000 00 00 00 00 00");
        auto page = openRead("Kez V1.07");
        page->logicTableWidgetItemClicked(page->logicTableWidget->item(1, 0));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(LogicSim::valuesOf(page->items().at(5).get()), (QVector<int>{1, 0, 9999}));
        // Humidity 20 to 80 on; the daily rainfall from 10, its "to" as shown.
        const int humidity[] = {1, 20, 80};
        const int rainfall[] = {1, 10, 9999};
        LogicSim::enter(page->items().at(2), humidity);
        page->items().at(5)->show(rainfall);
        PageFixture::typeInto(qobject_cast<QLineEdit *>(page->items().at(5)->editors().at(1)), QStringLiteral("10"));
        station.sent.clear();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(station.with(0x08).value(0).toHex(' '),
                 QByteArray("08 01 80 34 01 00 00 c9 01 f0 00 00 00 05 9f 01 01 0c 1f"));
        QCOMPARE(station.with(0x09).value(0).toHex(' '),
                 hex("09 01 00 00000000 00000000 14 50 00000000 00000000 40500000 41200000 000a ffff"
                     " 00000000 00000000 00 00 00 00 00")
                     .toHex(' '));
    }

    // A flag held as 250, past the field's 240, stays 250: in the field, in
    // the record, in the comment read and saved, and in the project row.
    void aFlagPastTheFieldIsNamedAsHeld()
    {
        QVERIFY(PageFixture::nameRooms({{3, QStringLiteral("Hall")}}));
        // Valid; flag A checked: 250 on; flag B 240 off.
        station.general = hex("82 00 01 00 00 fa 01 f0 00 00 00 05 9f 01 01 0c 1f");
        auto page = openRead("Kez V1.07");
        device->clearRequests();
        page->logicTableWidgetItemClicked(page->logicTableWidget->item(1, 0));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(LogicSim::sent(device, 0xDB34), (QList<QByteArray>{hex("fa"), hex("f0")}));
        // Shown as read, also after a pass through by Tab.
        QLineEdit *number = page->flag(0)->number;
        QCOMPARE(number->text(), QStringLiteral("250"));
        number->setFocus();
        LogicSim::leave(number);
        QCOMPARE(number->text(), QStringLiteral("250"));
        LogicSim::typeComment(page->flag(0), QStringLiteral("Door"));
        PageFixture::pick(page->flag(0)->room, page->flag(0)->room->findData(3));
        device->clearRequests();
        page->flag(0)->saveComment->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(LogicSim::sent(device, 0xDB36), QList<QByteArray>{hex("fa") + QByteArray("Door").leftJustified(20, '\0')});
        station.sent.clear();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(station.with(0x08).value(0).mid(7, 2), hex("fa 01"));
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral(
                     "select universal_switch_no,room_id from tbl_project_universal_switch")),
                 QStringLiteral("250|3"));
    }

    // A flag renumbered by the user (250 to 205, its comment typed), Save
    // Logic: the project row of the old number moves to the new one with its
    // id, and the rows of other flags and devices stay as they are.
    void aRenumberedFlagLeavesNoOldRow()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_room where room_id=3")));
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_room(room_id,room_name) values(3,'Hall')")));
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_universal_switch")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch(universal_switch_id,remark,subnet_id,device_id,"
            "universal_switch_no,type,room_id) values(1,'Other',1,9,250,6,3),(7,'Gate',1,2,250,6,3),"
            "(8,'Pump',1,2,100,6,3)")));
        // Valid; flag A checked: 250 on; flag B 240 off.
        station.general = hex("82 00 01 00 00 fa 01 f0 00 00 00 05 9f 01 01 0c 1f");
        auto page = openRead("Kez V1.07");
        page->logicTableWidgetItemClicked(page->logicTableWidget->item(1, 0));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->flag(0)->room->currentData().toInt(), 3);
        QLineEdit *number = page->flag(0)->number;
        number->setFocus();
        number->selectAll();
        QTest::keyClicks(number, QStringLiteral("205"));
        QLineEdit *comment = page->flag(0)->comment;
        comment->setFocus();
        comment->selectAll();
        QTest::keyClicks(comment, QStringLiteral("Door"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(station.with(0x08).value(0).mid(7, 2), hex("cd 01"));
        QCOMPARE(PageFixture::sqliteRows(QStringLiteral(
                     "select universal_switch_id,remark,subnet_id,device_id,universal_switch_no,room_id "
                     "from tbl_project_universal_switch order by id")),
                 QStringLiteral("1|Other|1|9|250|3\n7|Door|1|2|205|3\n8|Pump|1|2|100|3"));
    }

    // Flag A 201 ("Door", row 9001 in the Hall) beside another row of its
    // number, flag B 240 ("Sink", row 9020 in the Kitchen), both ticked, and
    // the temperature: a Save Logic is checked over the flag rows it writes
    // alone. One the user left as it was is no key of it: the untouched Save,
    // flag B's comment and a temperature typed alone go through and leave
    // both rows of flag A. A Save that writes flag A's row is refused naming
    // the two where both stand in rooms; the flag's homepage tile (room 0)
    // is another thing, whichever was made first, and stays as it is.
    void flagRowsTheSaveWrites_data()
    {
        QTest::addColumn<int>("firstRoom");
        QTest::addColumn<int>("secondRoom");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("rows");
        const QString refused = QStringLiteral(
            "Nothing was saved: the project holds tbl_project_universal_switch rows 9001, 9011 of one thing.");
        const auto seeded = [](int first, int second) {
            return QStringLiteral("9001|Door|201|%1\n9011|Door too|201|%2\n9020|Sink|240|4").arg(first).arg(second);
        };
        for (const int second : {0, 5}) {
            const char *place = second == 0 ? "homepage tile" : "second room row";
            const QString kept = seeded(3, second);
            QTest::addRow("%s, untouched", place) << 3 << second << "" << "Success!" << kept;
            QTest::addRow("%s, flag B's comment", place)
                << 3 << second << "comment B" << "Success!"
                << seeded(3, second).replace(QStringLiteral("Sink"), QStringLiteral("Basin"));
            QTest::addRow("%s, a temperature alone", place) << 3 << second << "temperature" << "Success!" << kept;
        }
        QTest::newRow("second room row, flag A's comment") << 3 << 5 << "comment A" << refused << seeded(3, 5);
        QTest::newRow("second room row, flag A's room") << 3 << 5 << "room A" << refused << seeded(3, 5);
        QTest::newRow("homepage tile, flag A's comment")
            << 3 << 0 << "comment A" << "Success!" << seeded(3, 0).replace(QStringLiteral("Door|"), QStringLiteral("Gate|"));
        QTest::newRow("homepage tile, flag A's room")
            << 3 << 0 << "room A" << "Success!"
            << QStringLiteral("9001|Door|201|4\n9011|Door too|201|0\n9020|Sink|240|4");
        QTest::newRow("homepage tile, flag A unticked")
            << 3 << 0 << "untick A" << "Success!" << QStringLiteral("9011|Door too|201|0\n9020|Sink|240|4");
        QTest::newRow("homepage tile made first, flag A's comment")
            << 0 << 3 << "comment A" << "Success!"
            << QStringLiteral("9001|Door|201|0\n9011|Gate|201|3\n9020|Sink|240|4");
    }

    void flagRowsTheSaveWrites()
    {
        QFETCH(int, firstRoom);
        QFETCH(int, secondRoom);
        QFETCH(QString, edit);
        QFETCH(QString, message);
        QFETCH(QString, rows);
        QVERIFY(PageFixture::nameRooms({{3, QStringLiteral("Hall")}, {4, QStringLiteral("Kitchen")}}));
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_universal_switch")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,device_id,"
            "universal_switch_no,type,room_id) values(9001,1,'Door',1,2,201,6,?),(9011,2,'Door too',1,2,201,6,?),"
            "(9020,3,'Sink',1,2,240,6,4)"), {firstRoom, secondRoom}));
        const QString flagRows = QStringLiteral(
            "select id,remark,universal_switch_no,room_id from tbl_project_universal_switch order by id");
        // Valid; the temperature, flag A 201 on and flag B 240 on checked.
        station.general = hex("86 02 01 00 00 c9 01 f0 01 00 00 05 9f 01 01 0c 1f");
        station.flagComments.insert(201, QByteArray("Door").leftJustified(20, '\0'));
        station.flagComments.insert(240, QByteArray("Sink").leftJustified(20, '\0'));
        auto page = openRead("Kez V1.07");
        page->logicTableWidgetItemClicked(page->logicTableWidget->item(1, 0));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->flag(0)->room->currentText(), QStringLiteral("Hall"));
        QCOMPARE(page->flag(1)->room->currentText(), QStringLiteral("Kitchen"));
        if (edit == QLatin1String("comment A"))
            LogicSim::typeComment(page->flag(0), QStringLiteral("Gate"));
        if (edit == QLatin1String("comment B"))
            LogicSim::typeComment(page->flag(1), QStringLiteral("Basin"));
        if (edit == QLatin1String("room A"))
            PageFixture::pick(page->flag(0)->room, page->flag(0)->room->findData(4));
        if (edit == QLatin1String("untick A"))
            PageFixture::clickBox(page->flag(0)->checkBox());
        auto *from = qobject_cast<QLineEdit *>(page->items().at(1)->editors().at(1));
        if (edit == QLatin1String("temperature")) {
            from->setFocus();
            from->selectAll();
            QTest::keyClicks(from, QStringLiteral("1,5"));
        }
        station.sent.clear();
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(PageFixture::sqliteRows(flagRows), rows);
        if (message != QLatin1String("Success!")) {
            QCOMPARE(station.with(0x08).size() + station.with(0x09).size(), 0);
            QCOMPARE(LogicSim::sent(device, 0xDB36), QList<QByteArray>());
            return;
        }
        // The temperature typed goes out as 1.5 from; flag B's comment as typed.
        QCOMPARE(station.with(0x09).value(0).mid(3, 4).toHex(' '),
                 QByteArray(edit == QLatin1String("temperature") ? "3f c0 00 00" : "00 00 00 00"));
        if (edit == QLatin1String("comment B"))
            QVERIFY(LogicSim::sent(device, 0xDB36).contains(hex("f0") + QByteArray("Basin").leftJustified(20, '\0')));
    }

    // A room picked and saved is the next Save's baseline: a second row of
    // the flag the app editor adds after it stops no untouched Save.
    void aSavedRoomIsNoEditOfTheNextSave()
    {
        QVERIFY(PageFixture::nameRooms({{3, QStringLiteral("Hall")}, {4, QStringLiteral("Kitchen")}}));
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_universal_switch")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,device_id,"
            "universal_switch_no,type,room_id) values(9001,1,'Door',1,2,201,6,3)")));
        // Valid; flag A 201 on checked, flag B 240 off.
        station.general = hex("82 00 01 00 00 c9 01 f0 00 00 00 05 9f 01 01 0c 1f");
        station.flagComments.insert(201, QByteArray("Door").leftJustified(20, '\0'));
        auto page = openRead("Kez V1.07");
        page->logicTableWidgetItemClicked(page->logicTableWidget->item(1, 0));
        QVERIFY(waitIdle(page.get()));
        PageFixture::pick(page->flag(0)->room, page->flag(0)->room->findData(4));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        const QString flagRows = QStringLiteral(
            "select id,remark,universal_switch_no,room_id from tbl_project_universal_switch order by id");
        QCOMPARE(PageFixture::sqliteRows(flagRows), QStringLiteral("9001|Door|201|4"));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,device_id,"
            "universal_switch_no,type,room_id) values(9011,2,'Door too',1,2,201,6,3)")));
        page->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
        QCOMPARE(PageFixture::sqliteRows(flagRows), QStringLiteral("9001|Door|201|4\n9011|Door too|201|3"));
    }

    // Flag A's number typed and not left, then "Save Logic" or the flag's
    // "Save Comment" clicked with the mouse in the window the user works in:
    // the click's focus move picks the number typed and reads its comment,
    // which holds the buttons; the save the click asked for goes out once
    // that read has ended, with the comment read.
    void aClickThatPicksTheFlagNumberSavesAfterItsRead_data()
    {
        QTest::addColumn<bool>("saveLogic");
        QTest::newRow("Save Logic") << true;
        QTest::newRow("Save Comment") << false;
    }

    void aClickThatPicksTheFlagNumberSavesAfterItsRead()
    {
        QFETCH(bool, saveLogic);
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_universal_switch")));
        // Valid; flag A checked: 250 on; flag B 240 off.
        station.general = hex("82 00 01 00 00 fa 01 f0 00 00 00 05 9f 01 01 0c 1f");
        station.flagComments.insert(201, QByteArray("f201").leftJustified(20, '\0'));
        auto page = openRead("Kez V1.07");
        QVERIFY(showAtBlock2(page.get()));
        QLineEdit *number = page->flag(0)->number;
        QCOMPARE(number->text(), QStringLiteral("250"));
        QTest::mouseClick(number, Qt::LeftButton);
        PageFixture::typeInto(number, QStringLiteral("201"));
        QVERIFY(number->hasFocus());
        device->clearRequests();
        station.sent.clear();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QPushButton *save = saveLogic ? page->pushButtonLogic : page->flag(0)->saveComment;
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->flag(0)->comment->text(), QStringLiteral("f201"));
        QCOMPARE(LogicSim::sent(device, 0xDB34), QList<QByteArray>{hex("c9")});
        QCOMPARE(messages(said), QStringList{"Success!"});
        if (saveLogic)
            QCOMPARE(station.with(0x08).value(0).mid(7, 2), hex("c9 01"));
        else
            QCOMPARE(station.with(0x08), QList<QByteArray>());
        QCOMPARE(LogicSim::sent(device, 0xDB36).value(0), hex("c9") + QByteArray("f201").leftJustified(20, '\0'));
    }

    // Flag A 230 ("f230") with "250" typed over it: the field puts 240 as the
    // user types, and that number is the user's: leaving the field by Tab,
    // by a click on Save Logic or by Enter reads 240's comment, and the Save
    // sends 240 with the comment read for it.
    void aNumberPutWithinAsTypedReadsItsComment_data()
    {
        QTest::addColumn<QString>("leaving");
        QTest::newRow("Tab") << "Tab";
        QTest::newRow("Save Logic clicked") << "Save Logic";
        QTest::newRow("Enter") << "Enter";
    }

    void aNumberPutWithinAsTypedReadsItsComment()
    {
        QFETCH(QString, leaving);
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_universal_switch")));
        // Valid; flag A checked: 230 on; flag B 240 off.
        station.general = hex("82 00 01 00 00 e6 01 f0 00 00 00 05 9f 01 01 0c 1f");
        station.flagComments.insert(230, QByteArray("f230").leftJustified(20, '\0'));
        station.flagComments.insert(240, QByteArray("f240").leftJustified(20, '\0'));
        auto page = openRead("Kez V1.07");
        QVERIFY(showAtBlock2(page.get()));
        QLineEdit *number = page->flag(0)->number;
        QCOMPARE(page->flag(0)->comment->text(), QStringLiteral("f230"));
        QTest::mouseClick(number, Qt::LeftButton);
        PageFixture::typeInto(number, QStringLiteral("250"));
        QCOMPARE(number->text(), QStringLiteral("240"));
        device->clearRequests();
        station.sent.clear();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        if (leaving == QLatin1String("Tab"))
            LogicSim::leave(number);
        else if (leaving == QLatin1String("Enter"))
            QTest::keyClick(number, Qt::Key_Return);
        else
            QTest::mouseClick(page->pushButtonLogic, Qt::LeftButton);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(number->text(), QStringLiteral("240"));
        QCOMPARE(page->flag(0)->comment->text(), QStringLiteral("f240"));
        QCOMPARE(LogicSim::sent(device, 0xDB34), QList<QByteArray>{hex("f0")});
        if (leaving != QLatin1String("Save Logic")) {
            QCOMPARE(messages(said), QStringList());
            return;
        }
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(station.with(0x08).value(0).mid(7, 2), hex("f0 01"));
        QCOMPARE(LogicSim::sent(device, 0xDB36).value(0), hex("f0") + QByteArray("f240").leftJustified(20, '\0'));
    }

    // The condition is read in two halves with the flag comments between
    // them: the general record, both flag comments, then the sensor record.
    void conditionReadOrder()
    {
        station.general = hex("80 00 01 00 00 c9 01 f0 00 00 00 05 9f 01 01 0c 1f");
        auto page = openRead("Kez V1.07");
        device->clearRequests();
        page->logicTableWidgetItemClicked(page->logicTableWidget->item(1, 0));
        QVERIFY(waitIdle(page.get()));
        QList<QByteArray> order;
        for (const QByteArray &request : device->requests()) {
            const quint16 operation = LogicSim::operationOf(request);
            if (operation == 0x2020 || operation == 0xDB34)
                order << (QByteArray::number(operation, 16) + ' ' + contentOf(request).toHex(' '));
        }
        QCOMPARE(order, (QList<QByteArray>{"2020 06 01", "db34 c9", "db34 f0", "2020 07 01", "2020 04 01"}));

        // A sensor record that does not come is a condition not read: the
        // general record's fields show nothing either and take no input.
        station.sensors = hex("00 00000000 00000000 14 50 00000000 00000000 00000000 00000000 0000 0000"
                              " 00000000 00000000 00 00 00 00 00");
        device->setSilentWhen(0x2020, [](const QByteArray &c) { return !c.isEmpty() && c.at(0) == 0x07; });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->logicTableWidgetItemClicked(page->logicTableWidget->item(2, 0));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get Edit Condition (Time Out)!"});
        QCOMPARE(page->flag(0)->number->text(), QString());
        QVERIFY(!page->flag(0)->number->isEnabled());
        // The flag number, which picks the comment read beside it, stays so
        // through a job that reads no condition.
        page->pushButtonRefreshSensorStatus->click();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(!page->flag(0)->number->isEnabled());
        QStringList humidity;
        for (const QLineEdit *edit : page->items().at(2)->groupBox()->findChildren<QLineEdit *>())
            humidity << edit->text();
        QCOMPARE(humidity, (QStringList{QString(), QString()}));
    }

    // The unit the station reports names the speeds; a station that refuses
    // it is read no further.
    void windSpeedUnit()
    {
        station.unit = 3;
        QByteArray live(33, '\0');
        live[0] = char(0x24);   // East (bit 2) before South West (bit 5)
        live.replace(6, 4, hex("41480000"));
        station.live = live;
        auto page = openRead("Kez V1.07");
        int hints = 0;
        for (ThreadLabel *label : page->findChildren<ThreadLabel *>())
            hints += label->text() == QLatin1String("(0~200mph)");
        QCOMPARE(hints, 2);
        const QStringList lines = statusLines(page.get());
        QCOMPARE(lines.value(0), QStringLiteral("Wind Direction: East"));
        QCOMPARE(lines.value(3), QStringLiteral("Wind Speed :12.5 mph"));
        QCOMPARE(lines.value(12), QStringLiteral("Current time:00-00-00 00:00:00"));

        station.live = QByteArray(33, '\0');
        page->pushButtonRefreshSensorStatus->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(statusLines(page.get()).value(0), QStringLiteral("Wind Direction: ???"));

        station.refuseUnit = true;
        station.sent.clear();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Failed To Get Wind Speed Unit!"});
        QCOMPARE(station.sent.size(), 1);

        registerKnownPages();
        QWidget parent;
        QVERIFY(qobject_cast<LogicTemplate0 *>(PageRegistry::create(QStringLiteral("LogicTemplate0"), &parent)));
        page->resize(1600, 1100);
        const QString path = TestEnv::screenshotPath(QStringLiteral("logic-weather.png"));
        QVERIFY(page->grab().save(path));
        qInfo("Weather station logic screenshot: %s", qPrintable(path));
    }
};

QTEST_MAIN(TestLogicWeather)
#include "tst_logicweather.moc"
