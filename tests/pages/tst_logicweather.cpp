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
        device->setResponder(0xDB34, [](const QByteArray &request) {
            return contentOf(request).left(1) + char(0xF8) + QByteArray(20, '\0');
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

    // A flag held as 250, past the field's 240, stays 250: in the record,
    // in the comment read and saved, and in the project row.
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
        QCOMPARE(page->flag(0)->number->text(), QStringLiteral("240"));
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

        // A sensor record that does not come leaves the sensor fields empty
        // beside the general record shown.
        station.sensors = hex("00 00000000 00000000 14 50 00000000 00000000 00000000 00000000 0000 0000"
                              " 00000000 00000000 00 00 00 00 00");
        device->setSilentWhen(0x2020, [](const QByteArray &c) { return !c.isEmpty() && c.at(0) == 0x07; });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->logicTableWidgetItemClicked(page->logicTableWidget->item(2, 0));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get Edit Condition (Time Out)!"});
        QCOMPARE(page->flag(0)->number->text(), QStringLiteral("201"));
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
