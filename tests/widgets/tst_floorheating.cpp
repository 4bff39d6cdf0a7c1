// The floor-heating widget against the simulated device and a loopback peer:
// panel-control bytes, the delayed set-point write, the read of range and
// status, and which status packets and answers it takes.
#include "broadcastsocket.h"
#include "buspeer.h"
#include "cppsqlite3db.h"
#include "floorheater.h"
#include "globals.h"
#include "simdevice.h"
#include "testenv.h"
#include "workingschema.h"

#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QtTest>

namespace {

// The bus is opened towards this address and the simulated device is created on it, so both ends
// of the exchange have to use the same constant.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// Finds a child by its grid cell, as the widget offers the tests no names. Cell (0,0) is the room
// temperature, (1,2) the set point, (2,1) the slider, and columns 1, 3 and 4 of row 1 are down, up
// and power. The result is null without a grid layout, for an empty cell, or for a cell that holds
// no widget.
QWidget *part(QWidget *widget, int row, int column)
{
    auto *grid = qobject_cast<QGridLayout *>(widget->layout());
    QLayoutItem *item = grid ? grid->itemAtPosition(row, column) : nullptr;
    return item ? item->widget() : nullptr;
}

QString setPointText(QWidget *widget)
{
    return qobject_cast<QLabel *>(part(widget, 1, 2))->text();
}

QSlider *sliderOf(QWidget *widget)
{
    return qobject_cast<QSlider *>(part(widget, 2, 1));
}

// status, current_temperature, temperature_unit, room_temperature, function, high_limit, low_limit, original_type
QVariantList zoneRow(int channel)
{
    // The condition air_conditioner_no>1 leaves out the AC unit that init() puts on channel 1
    // under number 1. When no zone row matches, the list stays empty and value(i) on it gives an
    // invalid variant, which reads as 0 or an empty string.
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select status,current_temperature,temperature_unit,room_temperature,function,high_limit,"
                       "low_limit,original_type from tbl_project_air_conditioner where subnet_id=1 and device_id=2 "
                       "and channel=? and air_conditioner_no>1"),
        {channel});
    QVariantList values;
    if (query.next()) {
        for (int i = 0; i < 8; ++i)
            values << query.value(i);
    }
    return values;
}

void switchedOn(FloorHeater &heater, int low = 5, int high = 35, int setPoint = 20)
{
    // Fills the status directly, as if a read had already succeeded, so that a test needs no
    // device answers first. The redraw comes last because the texts and the slider range are taken
    // from these fields.
    heater.status.power = 1;
    heater.status.heatLow = uchar(low);
    heater.status.heatHigh = uchar(high);
    heater.status.heatSetPoint = uchar(setPoint);
    heater.updateDisplay();
}

} // namespace

class TestFloorHeating : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

private slots:
    void initTestCase()
    {
        // Isolation comes first, since the database path is built from the folder it returns.
        const QString home = TestEnv::isolate();
        buildGlobalPalettes();
        TestEnv::openProgramDatabase(home + QStringLiteral("/work.db3"));
    }

    void init()
    {
        // Runs before each data row, so what one row wrote cannot satisfy the next. Channels 1 to
        // 3 stand for zones 0 to 2, and their columns start at 0 so that a later write shows up.
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_air_conditioner")));
        for (int channel = 1; channel <= 3; ++channel) {
            QVERIFY(workDatabase.execDML(
                QStringLiteral("insert into tbl_project_air_conditioner(air_conditioner_no,subnet_id,device_id,channel,"
                               "status,current_temperature,temperature_unit,room_temperature) values(2,1,2,?,0,0,0,0)"),
                {channel}));
        }
        // An AC unit on the same address and channel is not a zone.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_air_conditioner(air_conditioner_no,subnet_id,device_id,channel,status) "
            "values(1,1,2,1,0)")));
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        // Subnet 1, device 2 and type 0x0259 are the same values the tests give to setTarget, and
        // the zone rows above carry the same address. Changing one of them means changing all.
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0x0259, this);
        QVERIFY(device->isListening());
    }

    void cleanup()
    {
        // QtTest calls this after failed tests as well, so the device and the sockets are released
        // here and not at the end of each test. The next init() opens both again.
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    void presses_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("setPoint");
        QTest::addColumn<int>("column");   // 1 down, 3 up, 4 power
        QTest::addColumn<QByteArray>("written");
        // Zone 0 has its own form: 0x14 for power or 0x18 for the set point, then the value, then
        // 000001. Going up from 20 gives 21, hence 1815000001.
        QTest::newRow("zone 0 power on") << 0 << false << 20 << 4 << QByteArray::fromHex("1401000001");
        QTest::newRow("zone 0 power off") << 0 << true << 20 << 4 << QByteArray::fromHex("1400000001");
        QTest::newRow("zone 0 up") << 0 << true << 20 << 3 << QByteArray::fromHex("1815000001");
        // Zones above 0 send 2e, the zone number plus one, 03 for power or 04 for the set point,
        // and the value. Zone 2 going down from 20 gives 19, hence 2e 03 04 13.
        QTest::newRow("zone 2 power on") << 2 << false << 20 << 4 << QByteArray::fromHex("2e030301");
        QTest::newRow("zone 2 down") << 2 << true << 20 << 1 << QByteArray::fromHex("2e030413");
        // An empty byte array means that no write may be sent. The limits are 5 and 35, so up at
        // 35 and down at 5 do nothing, and neither button works while the heater is off.
        QTest::newRow("up at the high limit") << 1 << true << 35 << 3 << QByteArray();
        QTest::newRow("down at the low limit") << 1 << true << 5 << 1 << QByteArray();
        QTest::newRow("up while off") << 0 << false << 20 << 3 << QByteArray();
        QTest::newRow("down while off") << 0 << false << 20 << 1 << QByteArray();
    }

    void presses()
    {
        QFETCH(int, zone);
        QFETCH(bool, on);
        QFETCH(int, setPoint);
        QFETCH(int, column);
        QFETCH(QByteArray, written);
        FloorHeater heater(nullptr);
        heater.setTarget(1, 2, zone, 0x0259);
        heater.show();
        switchedOn(heater, 5, 35, setPoint);
        // switchedOn() has just set the power to 1, so the row's own power state goes in
        // afterwards and needs a second redraw.
        heater.status.power = on ? 1 : 0;
        heater.updateDisplay();
        // Only a press is sent, with no release, so the buttons have to act on the press itself.
        QTest::mousePress(part(&heater, 1, column), Qt::LeftButton);
        // A button's write is expected to have arrived once settle returns, while sliderBurst()
        // finds a slider move still unwritten at that point.
        QVERIFY(BusPeer::settle(*device));
        const QList<QByteArray> writes = BusPeer::contents(*device, 0xE3D8);
        if (written.isEmpty()) {
            QVERIFY(writes.isEmpty());
            // A refused press must leave the stored set point alone too, not merely send nothing.
            QCOMPARE(int(heater.status.heatSetPoint), setPoint);
        } else {
            QCOMPARE(writes.size(), 1);
            QCOMPARE(writes.first().toHex(), written.toHex());
        }
    }

    void offDisplay()
    {
        FloorHeater heater(nullptr);
        switchedOn(heater, 5, 35, 20);
        QCOMPARE(setPointText(&heater), QStringLiteral("20 \u00B0C"));
        QCOMPARE(sliderOf(&heater)->maximum(), 35);
        heater.status.power = 0;
        heater.status.temperatureUnit = 1;
        // The byte is signed: 0xFB is 251, and 251 - 256 gives the -5 shown below. Unit 1 selects
        // Fahrenheit.
        heater.status.roomTemperature = 0xFB;
        QVERIFY(TestEnv::runJob([&heater] {
            heater.updateDisplay();
            return true;
        }));
        // The redraw was asked for inside a job, so the text is polled for instead of being
        // expected at once.
        QTRY_COMPARE(setPointText(&heater), QStringLiteral("OFF"));
        QCOMPARE(qobject_cast<QLabel *>(part(&heater, 0, 0))->text(), QStringLiteral("Room Temperature(-5 \u00B0F)"));
        // Switched off, the slider's range shrinks from 5..35 to 0..0, which leaves nothing to
        // drag.
        QCOMPARE(sliderOf(&heater)->minimum(), 0);
        QCOMPARE(sliderOf(&heater)->maximum(), 0);
    }

    void reading_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("asked");
        // Floor mode 3: the set point comes from block byte 6.
        QTest::newRow("zone 0") << 0 << QByteArray::fromHex("f80523") << QByteArray::fromHex("0014010311121314")
                                << QByteArray();
        // For zones above 0 the request carries the zone byte and both answers begin with it,
        // which shifts the remaining bytes by one. Zone 0 asks with empty contents.
        QTest::newRow("zone 2") << 2 << QByteArray::fromHex("02f80523") << QByteArray::fromHex("020014010311121314")
                                << QByteArray::fromHex("02");
    }

    void reading()
    {
        QFETCH(int, zone);
        QFETCH(QByteArray, range);
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, asked);
        device->setReply(0xA13E, range);
        device->setReply(0x1944, status);
        FloorHeater heater(nullptr);
        heater.setTarget(1, 2, zone, 0x0259);
        heater.status.setPoint = 7;   // zeroed by the read
        QVERIFY(TestEnv::runJob([&heater] { return heater.readSettings(); }));
        QCOMPARE(BusPeer::contents(*device, 0xA13E).first(), asked);
        QCOMPARE(BusPeer::contents(*device, 0x1944).first(), asked);
        const AcStatus &s = heater.status;
        // The limits come from the range answer and the other values from the status block. The
        // last entry is the seeded 7, which the read must have cleared to 0.
        QCOMPARE(QVector<int>({s.heatLow, s.heatHigh, s.temperatureUnit, s.roomTemperature, s.power, s.heatSetPoint,
                               s.setPoint}),
                 QVector<int>({5, 35, 0, 0x14, 1, 0x13, 0}));
        QCOMPARE(setPointText(&heater), QStringLiteral("19 \u00B0C"));
        // Zone n lives in channel n + 1. The read has to store the function, both limits and the
        // device type as well as fill the widget.
        const QVariantList row = zoneRow(zone + 1);
        QCOMPARE(row.value(4).toString(), QStringLiteral("0"));
        QCOMPARE(row.value(5).toString(), QStringLiteral("35"));
        QCOMPARE(row.value(6).toString(), QStringLiteral("5"));
        QCOMPARE(row.value(7).toInt(), 0x0259);
    }

    void readingFailures_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("rangeStored");
        // The refused range has f5 where a good answer has f8. The second row lacks the high
        // limit, and the third has a good range but a status that stops after the floor mode.
        QTest::newRow("range refused") << QByteArray::fromHex("02f50523") << QByteArray::fromHex("020014010311121314")
                                       << false;
        QTest::newRow("range cut short") << QByteArray::fromHex("02f805") << QByteArray::fromHex("020014010311121314")
                                         << false;
        // The limits are stored as soon as the range is read, so a status failure afterwards
        // leaves them in the table although readSettings() returns false.
        QTest::newRow("status cut short") << QByteArray::fromHex("02f80523") << QByteArray::fromHex("0200140103")
                                          << true;
    }

    void readingFailures()
    {
        QFETCH(QByteArray, range);
        QFETCH(QByteArray, status);
        QFETCH(bool, rangeStored);
        device->setReply(0xA13E, range);
        device->setReply(0x1944, status);
        FloorHeater heater(nullptr);
        heater.setTarget(1, 2, 2, 0x0259);
        heater.resetStatus();
        QVERIFY(!TestEnv::runJob([&heater] { return heater.readSettings(); }));
        QCOMPARE(int(heater.status.power), 0);
        // Nothing read shows no set point, not "OFF" (a state the heater never reported).
        QCOMPARE(setPointText(&heater), QString());
        // Channel 3 belongs to zone 2. init() sets no high limit, so the column reads as an empty
        // string unless the range was stored.
        QCOMPARE(zoneRow(3).value(5).toString(), rangeStored ? QStringLiteral("35") : QString());
    }

    void received_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<int>("power");
        QTest::addColumn<int>("setPoint");
        QTest::addColumn<int>("channel");   // row written, 0 when dropped

        const QByteArray block = QByteArray::fromHex("0115010211121314");   // floor mode 2: 0x12
        // The 8-byte block makes a 35-byte datagram and a leading zone byte makes it 36. The short
        // form is meant for zone 0 alone, so zone 1 drops it, whereas zone 0 also accepts the long
        // form with zone byte 0.
        QTest::newRow("35 bytes, zone 0") << 0 << BusPeer::packet(0x1945, block) << 1 << 0x12 << 1;
        QTest::newRow("35 bytes, zone 1") << 1 << BusPeer::packet(0x1945, block) << 0 << 0 << 0;
        QTest::newRow("36 bytes, zone 2") << 2 << BusPeer::packet(0x1945, "\x02" + block) << 1 << 0x12 << 3;
        QTest::newRow("36 bytes, zone byte 0, zone 0")
            << 0 << BusPeer::packet(0x1945, QByteArray(1, '\0') + block) << 1 << 0x12 << 1;
        QTest::newRow("36 bytes, other zone") << 1 << BusPeer::packet(0x1945, "\x02" + block) << 0 << 0 << 0;
        QTest::newRow("from another device") << 0 << BusPeer::packet(0x1945, block, 1, 3) << 0 << 0 << 0;
        // Two content bytes give a 29-byte packet, and six loose bytes bring the datagram up to
        // 35. It must still be dropped, so the size of the datagram alone may not decide.
        QTest::newRow("35-byte datagram, short packet")
            << 0 << BusPeer::packet(0x1945, QByteArray::fromHex("0115")) + QByteArray(6, '\x01') << 0 << 0 << 0;
        // Answers repeat the form of the writes: 2e, zone plus one, item, value. Item 03 changes
        // the power alone and item 04 the set point alone, which is why the other expected value
        // stays 0.
        QTest::newRow("answer, zone 1 power") << 1 << BusPeer::packet(0xE3D9, QByteArray::fromHex("2e020301")) << 1 << 0
                                              << 2;
        QTest::newRow("answer, zone 1 set point") << 1 << BusPeer::packet(0xE3D9, QByteArray::fromHex("2e020417")) << 0
                                                  << 0x17 << 2;
        QTest::newRow("answer for zone 2 at zone 1") << 1 << BusPeer::packet(0xE3D9, QByteArray::fromHex("2e030301"))
                                                     << 0 << 0 << 0;
        QTest::newRow("answer, other item") << 1 << BusPeer::packet(0xE3D9, QByteArray::fromHex("2e020501")) << 0 << 0
                                            << 0;
        QTest::newRow("answer cut short") << 1 << BusPeer::packet(0xE3D9, QByteArray::fromHex("2e02")) << 0 << 0 << 0;
        QTest::newRow("answer, zone 0 power") << 0 << BusPeer::packet(0xE3D9, QByteArray::fromHex("1401000001")) << 1
                                              << 0 << 1;
        QTest::newRow("answer, zone 0 set point") << 0 << BusPeer::packet(0xE3D9, QByteArray::fromHex("1816000001"))
                                                  << 0 << 0x16 << 1;
        QTest::newRow("answer, zone 0 empty") << 0 << BusPeer::packet(0xE3D9, QByteArray::fromHex("14")) << 0 << 0 << 0;
        // As a byte, -1 is 0xFF, so a comparison of bytes alone would match this packet to the
        // negative zone. It has to be dropped all the same.
        QTest::newRow("negative zone") << -1 << BusPeer::packet(0x1945, QByteArray(1, '\xFF') + block) << 0 << 0 << 0;
    }

    void received()
    {
        QFETCH(int, zone);
        QFETCH(QByteArray, datagram);
        QFETCH(int, power);
        QFETCH(int, setPoint);
        QFETCH(int, channel);
        FloorHeater heater(nullptr);
        heater.setTarget(1, 2, zone, 0x0259);
        // Clears the power and the set point, so that a dropped packet can be recognised by two
        // zeros.
        heater.resetStatus();
        QVERIFY(BusPeer::deliver(datagram));
        QCOMPARE(int(heater.status.power), power);
        QCOMPARE(int(heater.status.heatSetPoint), setPoint);
        // Checks the three channels, not just the expected one, so a write to a neighbouring zone
        // fails as well. Channel 0 in the data matches no row, and then all of them must still
        // hold zeros.
        for (int row = 1; row <= 3; ++row) {
            const QVariantList values = zoneRow(row);
            const bool written = row == channel;
            QCOMPARE(values.value(0).toInt(), written ? power : 0);
            QCOMPARE(values.value(1).toInt(), written ? setPoint : 0);
        }
        // The AC unit on channel 1 is never touched.
        QSqlQuery unit = workDatabase.execQuery(
            QStringLiteral("select status from tbl_project_air_conditioner where air_conditioner_no=1"));
        QVERIFY(unit.next());
        QCOMPARE(unit.value(0).toInt(), 0);
    }

    void statusPacketMirrorsTheZone()
    {
        FloorHeater heater(nullptr);
        heater.setTarget(1, 2, 0, 0x0259);
        // The unit is 01, the room temperature F6, the power 01 and the floor mode 04, which picks
        // the fourth set point, 0x14. The table keeps F6 as 246, while the label shows 246 - 256 =
        // -10.
        QVERIFY(BusPeer::deliver(0x1945, QByteArray::fromHex("01F6010411121314")));
        const QVariantList row = zoneRow(1);
        QCOMPARE(row.value(2).toInt(), 1);      // Fahrenheit
        QCOMPARE(row.value(3).toInt(), 0xF6);   // stored unsigned
        QCOMPARE(row.value(1).toInt(), 0x14);   // floor mode 4
        QCOMPARE(qobject_cast<QLabel *>(part(&heater, 0, 0))->text(), QStringLiteral("Room Temperature(-10 \u00B0F)"));
    }

    void sliderBurst()
    {
        FloorHeater heater(nullptr);
        heater.setTarget(1, 2, 2, 0x0259);
        heater.show();
        switchedOn(heater, 5, 35, 20);
        // Five moves in quick succession have to end in one write with the last value, so each
        // move must replace the write still waiting. The label follows at once, before anything is
        // sent.
        for (int value : {21, 22, 23, 24, 26})
            sliderOf(&heater)->setValue(value);
        QCOMPARE(setPointText(&heater), QStringLiteral("26 \u00B0C"));
        QVERIFY(BusPeer::settle(*device));
        QVERIFY(BusPeer::contents(*device, 0xE3D8).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(BusPeer::contents(*device, 0xE3D8).size(), 1, 4000);
        // 2e, zone 2 plus one, item 04, and 0x1a = 26. The values 21 to 24 never reach the device.
        QCOMPARE(BusPeer::contents(*device, 0xE3D8).first().toHex(), QByteArray("2e03041a"));
        // Redraws (as after a read) move the slider without writing.
        heater.status.heatSetPoint = 30;
        QVERIFY(TestEnv::runJob([&heater] {
            heater.updateDisplay();
            return true;
        }));
        heater.resetStatus();
        // Gives a delayed write, wrongly started by one of the two redraws, time to go out. The
        // count at the end includes the burst's own write, so it must still be 1.
        QTest::qWait(1200);
        QVERIFY(BusPeer::settle(*device));
        QCOMPARE(BusPeer::contents(*device, 0xE3D8).size(), 1);
    }

    void screenshot()
    {
        FloorHeater heater(nullptr);
        switchedOn(heater, 5, 35, 22);
        // switchedOn() has already redrawn, so the room temperature set after it needs a redraw of
        // its own.
        heater.status.roomTemperature = 19;
        heater.updateDisplay();
        heater.resize(560, 260);
        heater.show();
        QVERIFY(QTest::qWaitForWindowExposed(&heater));
        QVERIFY(heater.grab().save(TestEnv::screenshotPath(QStringLiteral("floorheater.png"))));
    }
};

QTEST_MAIN(TestFloorHeating)
#include "tst_floorheating.moc"
