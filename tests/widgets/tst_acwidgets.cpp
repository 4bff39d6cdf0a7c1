// The AC widgets against the simulated device and a loopback peer: the bytes
// of each press, the delayed slider write, the reads, and the status packets
// that the widgets take (and mirror into the project table) or drop.
#include "airconditioner.h"
#include "broadcastsocket.h"
#include "buspeer.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "workingschema.h"

#include <QGridLayout>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// Used both as the bus target and as the simulated device's own address; the two must agree or no
// request reaches the device.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// Packs a whole AcStatus into bytes, so that a data row can carry a widget state: fill changes
// what the case needs and the rest keeps its defaults. Copying raw bytes works only while AcStatus
// is trivially copyable.
QByteArray record(const std::function<void(AcStatus &)> &fill)
{
    AcStatus status;
    fill(status);
    return QByteArray(reinterpret_cast<const char *>(&status), sizeof status);
}

// The reverse of record. bytes must hold at least sizeof(AcStatus) bytes, as those made by record
// do, because memcpy does not look at the array's length.
AcStatus toStatus(const QByteArray &bytes)
{
    AcStatus status;
    std::memcpy(&status, bytes.constData(), sizeof status);
    return status;
}

// Finds a control by its grid cell, which ties the tests to the layout: in row 1 down is column 1,
// the set point label 2, up 4 and power 5; row 2 holds the slider, row 3 the fan buttons, row 4
// the mode buttons. Null when the cell is empty or the layout is no grid.
QWidget *part(QWidget *widget, int row, int column)
{
    auto *grid = qobject_cast<QGridLayout *>(widget->layout());
    QLayoutItem *item = grid ? grid->itemAtPosition(row, column) : nullptr;
    return item ? item->widget() : nullptr;
}

// An empty text when the cell holds no label, so a moved label shows up as a failed comparison and
// not as a crash.
QString labelText(QWidget *widget, int row, int column)
{
    auto *label = qobject_cast<QLabel *>(part(widget, row, column));
    return label ? label->text() : QString();
}

QSlider *sliderOf(QWidget *widget)
{
    return qobject_cast<QSlider *>(part(widget, 2, 1));
}

// A powered unit in heat mode, 16..30, set point 20, every capability.
void heating(AcStatus &s)
{
    s.power = 1;
    s.mode = 1;
    s.fanAuto = s.fanHigh = s.fanMedium = s.fanLow = 1;
    s.modeCool = s.modeHeat = s.modeFan = s.modeAuto = 1;
    // The ranges differ between the modes on purpose of the checks: a slider at 16..30 can come
    // from heat alone, 17..31 from cool and 18..29 from auto.
    s.coolLow = 17;
    s.coolHigh = 31;
    s.heatLow = 16;
    s.heatHigh = 30;
    s.autoLow = 18;
    s.autoHigh = 29;
    // Four different values, so a written content shows which set point sits where: 25, 20, 22 and
    // 24 appear as 19, 14, 16 and 18 in hex.
    s.coolSetPoint = 25;
    s.heatSetPoint = 20;
    s.autoSetPoint = 22;
    s.drySetPoint = 24;
}

// The status block as a unit sends it: power, cool, mode/fan, -, room, heat, -, auto, dry.
QByteArray statusBlock(uchar power, uchar cool, uchar mode, uchar fan, uchar room, uchar heat, uchar autoPoint,
                       uchar dry)
{
    // Mode takes the high four bits and fan the low four: mode 1 with fan 3 gives 0x13, so fan
    // must stay below 16. The casts are needed because braces reject narrowing to char.
    const char block[9] = {char(power), char(cool), char(mode * 16 + fan), 0, char(room), char(heat), 0,
                           char(autoPoint), char(dry)};
    return QByteArray(block, 9);
}

QVariantList acRow(int channel)
{
    // Callers index the result by the order of this select: 0 to 7 are the status values, 8 the
    // temperature unit, 9 the capability text, 10 and 11 the high and low limits, 12 the device
    // type. Without a matching row the list is empty, and value(i) then converts to 0 or an empty
    // text.
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select status,mode,speed,current_cool_temperature,current_heat_temperature,"
                       "current_auto_temperature,current_dry_temperature,room_temperature,temperature_unit,"
                       "function,high_limit,low_limit,original_type from tbl_project_air_conditioner "
                       "where subnet_id=1 and device_id=2 and channel=? and air_conditioner_no<=1"),
        {channel});
    QVariantList values;
    if (query.next()) {
        for (int i = 0; i < 13; ++i)
            values << query.value(i);
    }
    return values;
}

} // namespace

// Checks both AC widget kinds from the outside, by the datagrams the simulated device received,
// the widget's status record, its labels and the project rows. init gives a test fresh rows, an
// open bus and a new device, and cleanup takes device and bus down again. Reads and confirmed
// writes go through TestEnv::runJob, because they wait for a reply that this thread's event loop
// has to produce.
class TestAcWidgets : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // One row per unit channel 1 to 3, zeroed.
    void resetRows()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_air_conditioner")));
        // A unit's row is its channel: acNumber 0 uses channel 1 and acNumber 2 channel 3.
        // Starting from zeros lets a test tell a mirrored status from an untouched row.
        for (int channel = 1; channel <= 3; ++channel) {
            QVERIFY(workDatabase.execDML(
                QStringLiteral("insert into tbl_project_air_conditioner(air_conditioner_no,subnet_id,device_id,"
                               "channel,status,mode,speed,current_cool_temperature,current_heat_temperature,"
                               "current_auto_temperature,current_dry_temperature,room_temperature) "
                               "values(1,1,2,?,0,0,0,0,0,0,0,0)"),
                {channel}));
        }
    }

private slots:
    void initTestCase()
    {
        const QString home = TestEnv::isolate();
        buildGlobalPalettes();
        TestEnv::openProgramDatabase(home + QStringLiteral("/work.db3"));
    }

    void init()
    {
        resetRows();
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        // Subnet 1, device 2 and type 0x0259 are the values the tests pass to setTarget; a widget
        // aimed elsewhere would get no answer.
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0x0259, this);
        QVERIFY(device->isListening());
    }

    void cleanup()
    {
        // Deleted by hand although the test object is its parent: otherwise the devices of earlier
        // tests would go on listening on the same address and port.
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    void standInResources()
    {
        // A missing or undecodable picture yields a null QPixmap without any error, so the names
        // are loaded one by one and the failing path is shown.
        for (const char *name : {"hou", "qian", "on", "off", "airconditoner", "btn_bg", "speed/speed_auto",
                                 "speed/speed_high", "speed/speed_medium", "speed/speed_low", "mode/mode_cool",
                                 "mode/mode_heat", "mode/mode_fan", "mode/mode_auto"}) {
            const QString path = QStringLiteral(":/myImages/png/ac/%1.png").arg(QLatin1String(name));
            QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
        }
        // The message sounds of the pages: short RIFF/WAVE files.
        for (const char *name : {"failed", "success", "tip"}) {
            QFile sound(QStringLiteral(":/myFiles/audio/%1.wav").arg(QLatin1String(name)));
            QVERIFY2(sound.open(QIODevice::ReadOnly), name);
            const QByteArray bytes = sound.readAll();
            // In a RIFF header the four bytes between the two marks are the size, which is why
            // WAVE is looked for at offset 8.
            QVERIFY(bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE");
            QVERIFY(bytes.size() > 500 && bytes.size() < 20000);
        }
    }

    // Each press: the 0xE0EE content written at once, or nothing.
    void presses_data()
    {
        // row and column give the grid cell to press, before the state it is pressed in, and
        // written the expected content; an empty written means that nothing may be sent.
        QTest::addColumn<bool>("gatewayDialog");   // TemperatureAirConditioner
        QTest::addColumn<int>("acNumber");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QByteArray>("written");

        const QByteArray off = record([](AcStatus &) {});
        const QByteArray heat = record(heating);
        QTest::newRow("power on, single unit") << false << 0 << off << 1 << 5
                                               << QByteArray::fromHex("0100000100000000");
        // A numbered unit puts its number in front, making nine bytes of eight. acNumber 0 is the
        // single unit and sends no number.
        QTest::newRow("power on, unit 2") << false << 2 << off << 1 << 5 << QByteArray::fromHex("020100000100000000");
        // The bytes of the heating record: power, cool 0x19, mode and fan 0x10, then from the
        // fifth on heat 0x14, auto 0x16 and dry 0x18. Switching off clears the first and still
        // sends the set points.
        QTest::newRow("power off") << false << 0 << heat << 1 << 5 << QByteArray::fromHex("0019100114161800");
        // In heat mode the buttons move the heat set point by one, from 20 to 21 (0x15) or to 19
        // (0x13); the cool, auto and dry bytes stay.
        QTest::newRow("up in heat") << false << 0 << heat << 1 << 4 << QByteArray::fromHex("0119100115161800");
        QTest::newRow("down in heat") << false << 0 << heat << 1 << 1 << QByteArray::fromHex("0119100113161800");
        // The range of the current mode decides. Heat stops at 30 although cool would go on to 31,
        // and in the next case cool stops at 17 although heat would go down to 16.
        QTest::newRow("up at heat high") << false << 0
                                         << record([](AcStatus &s) { heating(s); s.heatSetPoint = 30; }) << 1 << 4
                                         << QByteArray();
        QTest::newRow("down at cool low") << false << 0
                                          << record([](AcStatus &s) { heating(s); s.mode = 0; s.coolSetPoint = 17; })
                                          << 1 << 1 << QByteArray();
        // While the unit is off, the temperature, fan and mode buttons neither send nor change the
        // record; the three cases press one of each.
        QTest::newRow("up while off") << false << 0 << record([](AcStatus &s) { heating(s); s.power = 0; }) << 1 << 4
                                      << QByteArray();
        QTest::newRow("fan while off") << false << 0 << record([](AcStatus &s) { heating(s); s.power = 0; }) << 3 << 2
                                       << QByteArray();
        QTest::newRow("mode while off") << false << 0 << record([](AcStatus &s) { heating(s); s.power = 0; }) << 4
                                        << 2 << QByteArray();
        // Modes 2 (fan) and 4 (dry) offer no step of the temperature, although the record holds a
        // dry set point of 24.
        QTest::newRow("up in fan mode") << false << 0 << record([](AcStatus &s) { heating(s); s.mode = 2; }) << 1 << 4
                                        << QByteArray();
        QTest::newRow("up in dry mode") << false << 0 << record([](AcStatus &s) { heating(s); s.mode = 4; }) << 1 << 4
                                        << QByteArray();
        // LOW is fan code 3, so the third byte becomes 1 * 16 + 3 = 0x13.
        QTest::newRow("fan LOW") << false << 0 << heat << 3 << 2 << QByteArray::fromHex("0119130114161800");
        // With its capability flag at 0 the button is dead: nothing is sent and the fan code in
        // the record stays.
        QTest::newRow("fan LOW unsupported") << false << 0 << record([](AcStatus &s) { heating(s); s.fanLow = 0; })
                                             << 3 << 2 << QByteArray();
        QTest::newRow("fan already selected writes again") << false << 0 << heat << 3 << 1
                                                           << QByteArray::fromHex("0119100114161800");
        // AUTO is mode code 3 and the fan stays at 0, which gives 0x30.
        QTest::newRow("mode AUTO") << false << 0 << heat << 4 << 1 << QByteArray::fromHex("0119300114161800");
        QTest::newRow("mode COOL unsupported") << false << 0
                                               << record([](AcStatus &s) { heating(s); s.modeCool = 0; }) << 4 << 2
                                               << QByteArray();
        // The dialog numbers its units from 1 and sends the number less one: unit 1 goes out as 00
        // and unit 3 as 02. The page widget sends its number unchanged.
        QTest::newRow("gateway dialog, unit 1") << true << 1 << off << 1 << 5
                                                << QByteArray::fromHex("000100000100000000");
        QTest::newRow("gateway dialog, unit 3 up") << true << 3 << heat << 1 << 4
                                                   << QByteArray::fromHex("020119100115161800");
        QTest::newRow("gateway dialog, no unit") << true << 0 << off << 1 << 5 << QByteArray();
    }

    void presses()
    {
        QFETCH(bool, gatewayDialog);
        QFETCH(int, acNumber);
        QFETCH(QByteArray, before);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QByteArray, written);

        // The kinds differ in setTarget, which is called on the concrete type before the pointer
        // is handed over; the rest of the test goes through the common base.
        std::unique_ptr<AcWidgetBase> widget;
        if (gatewayDialog) {
            auto *dialogWidget = new TemperatureAirConditioner(nullptr);
            dialogWidget->setTarget(1, 2, acNumber);
            widget.reset(dialogWidget);
        } else {
            auto *pageWidget = new AirConditioner;
            // The last argument chooses the protocol: 0 writes with 0xE0EE, 1 is the group form
            // that uses 0x201E.
            pageWidget->setTarget(1, 2, acNumber, 0x0259, 0);
            widget.reset(pageWidget);
        }
        widget->show();
        // Filling the record and redrawing takes the place of a read. The redraw may send nothing
        // itself, or the count of writes below would be off.
        widget->status = toStatus(before);
        widget->updateDisplay();

        // A press without a release: the buttons have to act on the press.
        QTest::mousePress(part(widget.get(), row, column), Qt::LeftButton);
        // Datagrams reach the device through the event loop, so they are counted after settling
        // and not right after the press.
        QVERIFY(BusPeer::settle(*device));
        const QList<QByteArray> writes = BusPeer::contents(*device, 0xE0EE);
        if (written.isEmpty()) {
            QVERIFY(writes.isEmpty());
            // Power always switches; without a unit the change just stays unsent.
            if (row != 1 || column != 5)
                QCOMPARE(QByteArray(reinterpret_cast<const char *>(&widget->status), sizeof(AcStatus)), before);
        } else {
            // Exactly one datagram per press. Eight content bytes make the length byte 19, nine
            // make it 20.
            QCOMPARE(writes.size(), 1);
            QCOMPARE(writes.first().toHex(), written.toHex());
            // The datagram's length byte is 11 + the content.
            QCOMPARE(uchar(device->requests().first().at(16)), uchar(11 + written.size()));
        }
    }

    void groupControl()
    {
        AirConditioner widget;
        widget.setTarget(1, 2, 3, 0x0259, 1);
        widget.show();
        // In the group form a press sends nothing but emits this signal, leaving the write to the
        // page. With just the spy listening, 0x201E must stay unused until sendControl is called
        // below.
        QSignalSpy asked(&widget, &AirConditioner::signalSetACStatus);
        // No capability flags at all: the group form allows every button.
        widget.status.power = 1;
        // The group form replaces the limits per mode by 0 to 60, so 59 leaves one step up.
        widget.status.setPoint = 59;
        widget.updateDisplay();
        QTest::mousePress(part(&widget, 4, 3), Qt::LeftButton);   // HEAT
        QTest::mousePress(part(&widget, 3, 4), Qt::LeftButton);   // HIGH
        QTest::mousePress(part(&widget, 1, 4), Qt::LeftButton);   // up to 60
        QTest::mousePress(part(&widget, 1, 4), Qt::LeftButton);   // at 60: nothing
        // HEAT, HIGH and the step to 60 asked once each; the press at 60 added nothing.
        QCOMPARE(asked.size(), 3);
        QCOMPARE(int(widget.status.mode), 1);
        QCOMPARE(int(widget.status.fanSpeed), 1);
        QCOMPARE(int(widget.status.setPoint), 60);
        QCOMPARE(sliderOf(&widget)->maximum(), 60);
        QCOMPARE(labelText(&widget, 1, 2), QStringLiteral("60 \u00B0C"));
        widget.status.setPoint = 0;
        widget.updateDisplay();
        QTest::mousePress(part(&widget, 1, 1), Qt::LeftButton);   // down at 0: nothing
        QCOMPARE(asked.size(), 3);
        QVERIFY(BusPeer::settle(*device));
        QVERIFY(BusPeer::contents(*device, 0x201E).isEmpty());

        // The page's job writes; the indoor unit confirms after the echo.
        widget.status.setPoint = 24;
        device->setReply(0x201E, QByteArray::fromHex("010103f8"));
        // sendControl waits for the device's answer, and the device lives on this thread, so the
        // call has to run on another.
        QVERIFY(TestEnv::runJob([&widget] { return widget.sendControl(); }));
        // Starts with 01 for a write, where a read sends 00. The third byte is unit 3, followed by
        // power 1, mode 1, fan 1 and the set point 24 as 0x18.
        QCOMPARE(BusPeer::contents(*device, 0x201E).last().toHex(), QByteArray("0101030101011801010" "0"));
        // The same echo with 0xF5 in place of 0xF8 is a refusal, and the job reports false.
        device->setReply(0x201E, QByteArray::fromHex("010103f5"));
        QVERIFY(!TestEnv::runJob([&widget] { return widget.sendControl(); }));
        device->setReply(0x201E, QByteArray::fromHex("010103"));   // too short to hold the status
        QVERIFY(!TestEnv::runJob([&widget] { return widget.sendControl(); }));
    }

    void readingController_data()
    {
        // The two answers are built differently. The single unit lists codes: 02 is followed by
        // the fans 0 and 3, 03 by the modes 0, 1 and 4. Unit 2 answers f8, its number and then one
        // flag per capability.
        QTest::addColumn<int>("acNumber");
        QTest::addColumn<QByteArray>("capabilities");
        QTest::addColumn<QByteArray>("limits");
        QTest::addColumn<QByteArray>("status");
        // Fans auto and low, modes cool, heat, dry.
        QTest::newRow("single unit") << 0 << QByteArray::fromHex("0200030000030001040000")
                                     << QByteArray::fromHex("111f101e121d01131c")
                                     << statusBlock(1, 25, 1, 3, 0xFF, 21, 22, 23);
        // The limits differ as well: here the dry pair 13 1c follows the auto pair directly, while
        // the single unit has one more byte between them.
        QTest::newRow("unit 2") << 2 << QByteArray::fromHex("f802010001010101000100")
                                << QByteArray::fromHex("f802111f101e121d131c")
                                << QByteArray::fromHex("f802") + statusBlock(1, 25, 1, 3, 0xFF, 21, 22, 23);
    }

    void readingController()
    {
        QFETCH(int, acNumber);
        QFETCH(QByteArray, capabilities);
        QFETCH(QByteArray, limits);
        QFETCH(QByteArray, status);
        // readStatus needs four answers: the temperature unit, the capabilities, the limits and
        // the status. The 01 given here selects Fahrenheit.
        device->setReply(0xE120, QByteArray::fromHex("01"));
        device->setReply(0xE124, capabilities);
        device->setReply(0x1900, limits);
        device->setReply(0xE0EC, status);

        AirConditioner widget;
        widget.setTarget(1, 2, acNumber, 0x0259, 0);
        widget.status.setPoint = 9;   // zeroed by the read
        QVERIFY(TestEnv::runJob([&widget] { return widget.readStatus(); }));

        const AcStatus &s = widget.status;
        QCOMPARE(int(s.temperatureUnit), 1);
        QCOMPARE(int(s.setPoint), 0);
        QCOMPARE(QVector<int>({s.coolLow, s.coolHigh, s.heatLow, s.heatHigh, s.autoLow, s.autoHigh, s.dryLow, s.dryHigh}),
                 QVector<int>({0x11, 0x1F, 0x10, 0x1E, 0x12, 0x1D, 0x13, 0x1C}));
        QCOMPARE(QVector<int>({s.power, s.coolSetPoint, s.mode, s.fanSpeed, s.roomTemperature, s.heatSetPoint,
                               s.autoSetPoint, s.drySetPoint}),
                 QVector<int>({1, 25, 1, 3, 0xFF, 21, 22, 23}));
        // The record keeps the room byte as 255 but the label shows -1, as the byte is displayed
        // as a signed number.
        QCOMPARE(labelText(&widget, 0, 0), QStringLiteral("Room Temperature(-1 \u00B0F)"));
        QCOMPARE(labelText(&widget, 1, 2), QStringLiteral("21 \u00B0F"));

        const QList<QByteArray> asked = BusPeer::contents(*device, 0xE124);
        QCOMPARE(asked.size(), 1);
        // A numbered unit asks with its number as the one content byte, the single unit with empty
        // content.
        QCOMPARE(asked.first(), acNumber ? QByteArray(1, char(acNumber)) : QByteArray());
        const QVariantList row = acRow(acNumber + 1);
        QCOMPARE(row.value(8).toInt(), 1);
        // The flags are fan auto, high, medium, low, then mode cool, heat, fan, auto. The single
        // unit's codes 0 and 3, then 0, 1 and 4, become 1_0_0_1_1_1_0_0; dry, code 4, has no flag.
        QCOMPARE(row.value(9).toString(), acNumber ? QStringLiteral("1_0_1_1_1_1_0_1")
                                                   : QStringLiteral("1_0_0_1_1_1_0_0"));
        // The texts hold the limits of cool, heat and auto in that order, first the highs and then
        // the lows. The dry limits, 28 and 19, stay in the record and are not stored.
        QCOMPARE(row.value(10).toString(), QStringLiteral("31_30_29"));
        QCOMPARE(row.value(11).toString(), QStringLiteral("17_16_18"));
        QCOMPARE(row.value(12).toInt(), 0x0259);
    }

    void readingFailures_data()
    {
        QTest::addColumn<quint16>("operation");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("limitsStored");
        // The answer carries unit 3 while unit 2 was asked about, so it must not pass as the
        // reply.
        QTest::newRow("capabilities of another unit") << quint16(0xE124) << QByteArray::fromHex("f803010101010101010100")
                                                      << false;
        QTest::newRow("capabilities refused") << quint16(0xE124) << QByteArray::fromHex("f5") << false;
        QTest::newRow("limits cut short") << quint16(0x1900) << QByteArray::fromHex("f802111f101e") << false;
        // The status is read after the limits, which are in the project row by the time it fails;
        // hence the true.
        QTest::newRow("status cut short") << quint16(0xE0EC) << QByteArray::fromHex("f8020119") << true;
    }

    void readingFailures()
    {
        QFETCH(quint16, operation);
        QFETCH(QByteArray, reply);
        QFETCH(bool, limitsStored);
        device->setReply(0xE120, QByteArray::fromHex("00"));
        device->setReply(0xE124, QByteArray::fromHex("f802010101010101010100"));
        device->setReply(0x1900, QByteArray::fromHex("f802111f101e121d131c"));
        device->setReply(0xE0EC, QByteArray::fromHex("f802") + statusBlock(1, 25, 1, 3, 20, 21, 22, 23));
        // Replaces one of the four good answers set above, so that the failure can come from this
        // operation alone.
        device->setReply(operation, reply);

        AirConditioner widget;
        widget.setTarget(1, 2, 2, 0x0259, 0);
        widget.resetStatus();
        QVERIFY(!TestEnv::runJob([&widget] { return widget.readStatus(); }));
        // The good status answer would have set power to 1; the 0 shows that none of it was taken.
        QCOMPARE(int(widget.status.power), 0);
        // No redraw after a failure.
        QCOMPARE(labelText(&widget, 1, 2), QStringLiteral("OFF"));
        QCOMPARE(acRow(3).value(10).toString(), limitsStored ? QStringLiteral("31_30_29") : QString());
    }

    void readingGroup()
    {
        // After the echo 00 01 02 come power 1, mode 3, fan 2 and the set point 0x17 (23); the
        // last byte is the room temperature, 0x15 (21).
        device->setReply(0x201E, QByteArray::fromHex("000102" "01" "03" "02" "17" "0000" "15"));
        AirConditioner widget;
        widget.setTarget(1, 2, 2, 0x0259, 1);
        QVERIFY(TestEnv::runJob([&widget] { return widget.readStatus(); }));
        QCOMPARE(BusPeer::contents(*device, 0x201E).first().toHex(), QByteArray("000102"));
        QCOMPARE(QVector<int>({widget.status.power, widget.status.mode, widget.status.fanSpeed, widget.status.setPoint,
                               widget.status.roomTemperature}),
                 QVector<int>({1, 3, 2, 0x17, 0x15}));
        QCOMPARE(labelText(&widget, 1, 2), QStringLiteral("23 \u00B0C"));
        // A reply too short for the room temperature is a failed read.
        device->setReply(0x201E, QByteArray::fromHex("000102010302"));
        QVERIFY(!TestEnv::runJob([&widget] { return widget.readStatus(); }));
    }

    void display_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("setPoint");
        QTest::addColumn<QVector<int>>("slider");   // minimum, maximum, value

        // Off hides the set point: the label says OFF and the slider collapses to 0..0, although
        // the record still holds heat 20.
        QTest::newRow("off, Celsius") << 0 << record([](AcStatus &s) { heating(s); s.power = 0; s.roomTemperature = 0xFF; })
                                      << "Room Temperature(-1 \u00B0C)" << "OFF" << QVector<int>{0, 0, 0};
        // Unit code 2 shows Fahrenheit, as code 1 does in readingController. The numbers are shown
        // as they come, without conversion.
        QTest::newRow("heat, Fahrenheit")
            << 0 << record([](AcStatus &s) { heating(s); s.temperatureUnit = 2; s.roomTemperature = 70; })
            << "Room Temperature(70 \u00B0F)" << "20 \u00B0F" << QVector<int>{16, 30, 20};
        QTest::newRow("fan mode") << 0 << record([](AcStatus &s) { heating(s); s.mode = 2; })
                                  << "Room Temperature(0 \u00B0C)" << "FAN" << QVector<int>{0, 0, 0};
        // Dry mode borrows the cool values, 25 in 17..31; the dry set point of 24 is not shown.
        QTest::newRow("dry shows cool") << 0 << record([](AcStatus &s) { heating(s); s.mode = 4; })
                                        << "Room Temperature(0 \u00B0C)" << "25 \u00B0C" << QVector<int>{17, 31, 25};
        QTest::newRow("auto") << 0 << record([](AcStatus &s) { heating(s); s.mode = 3; })
                              << "Room Temperature(0 \u00B0C)" << "22 \u00B0C" << QVector<int>{18, 29, 22};
        // The group form shows setPoint, 26, and its own range 0..60, even though the mode is heat
        // with a set point of 20.
        QTest::newRow("group") << 1 << record([](AcStatus &s) { heating(s); s.setPoint = 26; })
                               << "Room Temperature(0 \u00B0C)" << "26 \u00B0C" << QVector<int>{0, 60, 26};
        QTest::newRow("group fan") << 1 << record([](AcStatus &s) { heating(s); s.mode = 2; })
                                   << "Room Temperature(0 \u00B0C)" << "FAN" << QVector<int>{0, 0, 0};
    }

    // Redrawn from a job, as after a read.
    void display()
    {
        QFETCH(int, protocol);
        QFETCH(QByteArray, status);
        QFETCH(QString, room);
        QFETCH(QString, setPoint);
        QFETCH(QVector<int>, slider);
        AirConditioner widget;
        widget.setTarget(1, 2, 0, 0x0259, protocol);
        widget.show();
        QSignalSpy asked(&widget, &AirConditioner::signalSetACStatus);
        widget.status = toStatus(status);
        QVERIFY(TestEnv::runJob([&widget] {
            widget.updateDisplay();
            return true;
        }));
        // updateDisplay ran on the worker thread, and the label changes once this thread has
        // handled its events, so the first comparison retries.
        QTRY_COMPARE(labelText(&widget, 1, 2), setPoint);
        QCOMPARE(labelText(&widget, 0, 0), room);
        QSlider *bar = sliderOf(&widget);
        QCOMPARE(QVector<int>({bar->minimum(), bar->maximum(), bar->value()}), slider);
        QCOMPARE(asked.size(), 0);
    }

    // Redraws move the slider's range and value; none of that is the user's.
    void redrawWritesNothing()
    {
        AirConditioner widget;
        widget.setTarget(1, 2, 0, 0x0259, 0);
        widget.show();
        // The records move the slider's range under its value: 16..30, 18..29, 0..0 and 16..30
        // again. QSlider clamps its value to a new range and emits valueChanged, which taken for a
        // drag would overwrite a set point and start a write.
        const QList<QByteArray> records = {record(heating), record([](AcStatus &s) { heating(s); s.mode = 3; }),
                                           record([](AcStatus &) {}),
                                           record([](AcStatus &s) { heating(s); s.heatSetPoint = 28; })};
        for (const QByteArray &bytes : records) {
            widget.status = toStatus(bytes);
            // Both ways of redrawing are tried, first from a worker thread as after a read, then
            // directly on this thread.
            QVERIFY(TestEnv::runJob([&widget] {
                widget.updateDisplay();
                return true;
            }));
            widget.updateDisplay();
        }
        // A delayed write would be due one second after a slider change.
        QTest::qWait(1200);
        QVERIFY(BusPeer::settle(*device));
        QVERIFY(BusPeer::contents(*device, 0xE0EE).isEmpty());
        // The last record's 28 is intact, so no clamped value of an earlier redraw found its way
        // back.
        QCOMPARE(int(widget.status.heatSetPoint), 28);
    }

    void sliderBurst()
    {
        AirConditioner widget;
        widget.setTarget(1, 2, 0, 0x0259, 0);
        widget.show();
        heating(widget.status);
        widget.updateDisplay();
        QSlider *bar = sliderOf(&widget);
        for (int value : {22, 24, 27})
            bar->setValue(value);   // as the user drags
        // Record and label follow the slider at once; it is just the write that waits.
        QCOMPARE(int(widget.status.heatSetPoint), 27);
        QCOMPARE(labelText(&widget, 1, 2), QStringLiteral("27 \u00B0C"));
        QVERIFY(BusPeer::settle(*device));
        QVERIFY(BusPeer::contents(*device, 0xE0EE).isEmpty());
        // The write falls due about a second after the change; four seconds leave room for a slow
        // machine. It carries the last value, 27, as 0x1b.
        QTRY_COMPARE_WITH_TIMEOUT(BusPeer::contents(*device, 0xE0EE).size(), 1, 4000);
        QCOMPARE(BusPeer::contents(*device, 0xE0EE).first().toHex(), QByteArray("011910011b161800"));
        // One more full delay, in which the passed-over values 22 and 24 would show up if they had
        // writes of their own.
        QTest::qWait(1200);
        QVERIFY(BusPeer::settle(*device));
        QCOMPARE(BusPeer::contents(*device, 0xE0EE).size(), 1);

        // In dry mode the slider drives nothing.
        widget.status.mode = 4;
        widget.updateDisplay();
        // The bar displays the cool set point in dry mode, but moving it to 20 must leave that at
        // 25.
        bar->setValue(20);
        QCOMPARE(int(widget.status.coolSetPoint), 25);
    }

    void groupSliderAsksThePage()
    {
        AirConditioner widget;
        widget.setTarget(1, 2, 1, 0x0259, 1);
        widget.status.power = 1;
        widget.updateDisplay();
        QSignalSpy asked(&widget, &AirConditioner::signalSetACStatus);
        // Two changes within the delay end in one signal, by which time the record holds the later
        // value, 31.
        sliderOf(&widget)->setValue(30);
        sliderOf(&widget)->setValue(31);
        QCOMPARE(int(widget.status.setPoint), 31);
        QVERIFY(asked.wait(4000));
        QCOMPARE(asked.size(), 1);
    }

    void received_data()
    {
        QTest::addColumn<int>("kind");       // 0 AirConditioner, 1 group control, 2 TemperatureAirConditioner
        QTest::addColumn<int>("acNumber");
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<int>("channel");    // the row mirrored, 0 when dropped

        const QByteArray block = statusBlock(1, 25, 3, 2, 0xFF, 21, 22, 23);
        // Nine status bytes and this one make ten, for a datagram of 37 bytes. One byte in front
        // gives 38 and two give 39, the lengths in the case names by which the forms are told
        // apart.
        const QByteArray pad(1, '\0');
        auto packet = [](quint16 op, const QByteArray &content, uchar device = 2) {
            return BusPeer::packet(op, content, 1, device);
        };
        // The 37-byte form names no unit, so the single unit takes it and unit 2 has to drop it.
        QTest::newRow("E0ED 37 bytes, single unit") << 0 << 0 << packet(0xE0ED, block + pad) << 1;
        QTest::newRow("E0ED 37 bytes, unit 2") << 0 << 2 << packet(0xE0ED, block + pad) << 0;
        QTest::newRow("E0ED 39 bytes, unit 2") << 0 << 2 << packet(0xE0ED, "\xF8\x02" + block + pad) << 3;
        // Unit byte 0 means the single unit. The explicit length 2 is needed because a plain
        // literal would end at its zero byte.
        QTest::newRow("E0ED 39 bytes, unit byte 0") << 0 << 0 << packet(0xE0ED, QByteArray("\xF8\x00", 2) + block + pad)
                                                    << 1;
        QTest::newRow("E0ED 39 bytes, other unit") << 0 << 2 << packet(0xE0ED, "\xF8\x03" + block + pad) << 0;
        QTest::newRow("E0ED from another device") << 0 << 0 << packet(0xE0ED, block + pad, 3) << 0;
        // 0xE0EF answers the write 0xE0EE and opens with the result byte: 0xF8 is taken, 0xF5
        // dropped. A single unit expects 38 bytes, a numbered one 39 with its own number.
        QTest::newRow("E0EF 38 bytes, single unit") << 0 << 0 << packet(0xE0EF, "\xF8" + block + pad) << 1;
        QTest::newRow("E0EF 38 bytes, unit 2") << 0 << 2 << packet(0xE0EF, "\xF8" + block + pad) << 0;
        QTest::newRow("E0EF 39 bytes, unit 2") << 0 << 2 << packet(0xE0EF, "\xF8\x02" + block + pad) << 3;
        QTest::newRow("E0EF 39 bytes, single unit") << 0 << 0 << packet(0xE0EF, "\xF8\x02" + block + pad) << 0;
        QTest::newRow("E0EF refused") << 0 << 0 << packet(0xE0EF, "\xF5" + block + pad) << 0;
        // A 37-byte datagram whose packet holds one content byte: padded, not a status.
        QTest::newRow("E0ED short packet in a long datagram")
            << 0 << 0 << packet(0xE0ED, QByteArray(1, '\x01')) + QByteArray(9, '\x55') << 0;
        QTest::newRow("group ignores E0ED") << 1 << 2 << packet(0xE0ED, "\xF8\x02" + block + pad) << 0;
        QTest::newRow("gateway dialog, unit 1, E0ED 37") << 2 << 1 << packet(0xE0ED, block + pad) << 1;
        QTest::newRow("gateway dialog, unit 1, E0EF 38") << 2 << 1 << packet(0xE0EF, "\xF8" + block + pad) << 1;
        // The dialog's units are one ahead of the unit byte: unit 1 takes byte 0, and unit 3 takes
        // byte 2 into channel 3.
        QTest::newRow("gateway dialog, unit 1, E0ED 39 byte 0")
            << 2 << 1 << packet(0xE0ED, QByteArray("\xF8\x00", 2) + block + pad) << 1;
        QTest::newRow("gateway dialog, unit 3, E0ED 39 byte 2") << 2 << 3 << packet(0xE0ED, "\xF8\x02" + block + pad)
                                                                << 3;
        // A status without a unit byte belongs to the dialog's unit 1, so unit 3 drops it.
        QTest::newRow("gateway dialog, unit 3, E0ED 37") << 2 << 3 << packet(0xE0ED, block + pad) << 0;
        QTest::newRow("gateway dialog, no unit") << 2 << 0 << packet(0xE0ED, block + pad) << 0;
    }

    void received()
    {
        QFETCH(int, kind);
        QFETCH(int, acNumber);
        QFETCH(QByteArray, datagram);
        QFETCH(int, channel);
        std::unique_ptr<AcWidgetBase> widget;
        if (kind == 2) {
            auto *dialogWidget = new TemperatureAirConditioner(nullptr);
            dialogWidget->setTarget(1, 2, acNumber);
            widget.reset(dialogWidget);
        } else {
            auto *pageWidget = new AirConditioner;
            // kind 0 and 1 double as the protocol argument.
            pageWidget->setTarget(1, 2, acNumber, 0x0259, kind);
            widget.reset(pageWidget);
        }
        widget->resetStatus();
        // The widget has asked for nothing: a matching datagram is taken even when it comes by
        // itself.
        QVERIFY(BusPeer::deliver(datagram));

        // status, mode, speed, cool, heat, auto, dry, room
        const QVector<int> stored({1, 3, 2, 25, 21, 22, 23, 255});
        // The same eight values as stored, in the order of the fields in shown rather than of the
        // table's columns.
        const QVector<int> taken({1, 25, 3, 2, 255, 21, 22, 23});
        const AcStatus &s = widget->status;
        const QVector<int> shown({s.power, s.coolSetPoint, s.mode, s.fanSpeed, s.roomTemperature, s.heatSetPoint,
                                  s.autoSetPoint, s.drySetPoint});
        // The other two rows are checked as well, so a status written to the wrong channel fails
        // the case.
        for (int row = 1; row <= 3; ++row) {
            const QVariantList values = acRow(row);
            QVector<int> inRow;
            for (int i = 0; i < 8; ++i)
                inRow << values.value(i).toInt();
            QCOMPARE(inRow, row == channel ? stored : QVector<int>(8, 0));
        }
        QCOMPARE(shown, channel ? taken : QVector<int>(8, 0));
        if (channel)
            QCOMPARE(labelText(widget.get(), 0, 0), QStringLiteral("Room Temperature(-1 \u00B0C)"));
    }

    void receivedGroupStatus_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("taken");
        // The first byte 00 marks a status and the third is the unit. Then come power 1, mode 3,
        // fan 2, the set point 0x18 and, as the last byte, the room temperature 0x16.
        QTest::newRow("own unit") << QByteArray::fromHex("00010201030218000016") << true;
        QTest::newRow("other unit") << QByteArray::fromHex("00010301030218000016") << false;
        // 01 in front is what a write begins with, so the right unit number alone is not enough.
        QTest::newRow("not a status") << QByteArray::fromHex("01010201030218000016") << false;
        QTest::newRow("too short for the room temperature") << QByteArray::fromHex("000102010302") << false;
    }

    void receivedGroupStatus()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, taken);
        AirConditioner widget;
        widget.setTarget(1, 2, 2, 0x0259, 1);
        widget.resetStatus();
        // 0x201F is the answer code to 0x201E, delivered here without a question before it.
        QVERIFY(BusPeer::deliver(0x201F, content));
        QCOMPARE(QVector<int>({widget.status.power, widget.status.mode, widget.status.fanSpeed, widget.status.setPoint,
                               widget.status.roomTemperature}),
                 taken ? QVector<int>({1, 3, 2, 0x18, 0x16}) : QVector<int>(5, 0));
        // The group status is shown only; the project row stays.
        QCOMPARE(acRow(3).value(0).toInt(), 0);
    }

    void screenshot()
    {
        AirConditioner widget;
        widget.setTarget(1, 2, 0, 0x0259, 0);
        heating(widget.status);
        widget.status.roomTemperature = 21;
        widget.updateDisplay();
        widget.resize(720, 420);
        widget.show();
        // Waits for the window to be on screen, so that the picture shows the finished layout.
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        const QImage image = widget.grab().toImage();
        QVERIFY(image.save(TestEnv::screenshotPath(QStringLiteral("airconditioner.png"))));
        // No target is set, so this picture shows the dialog form in its initial state.
        TemperatureAirConditioner dialogWidget(nullptr);
        dialogWidget.resize(720, 420);
        dialogWidget.show();
        QVERIFY(dialogWidget.grab().save(TestEnv::screenshotPath(QStringLiteral("temperatureairconditioner.png"))));
    }
};

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestAcWidgets)
#include "tst_acwidgets.moc"
