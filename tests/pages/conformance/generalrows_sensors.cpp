// The General pages of the sensors and climate modules: motion, radar,
// health and smell sensors, the temperature-measuring panels and modules and
// the valve controller, with the brightness, motion, temperature, broadcast
// and calibration-comment blocks they share.
#include "generalrows.h"

#include "commandtypes.h"
#include "pagefixture.h"

#include <QSlider>
#include <QTest>

#include <memory>

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));
const QString brightnessGroup = QStringLiteral("Brightness");
const QString motionGroup = QStringLiteral("Motion Sensor");
const QString temperatureGroup = QStringLiteral("Temperature");
const QString broadcastGroup = QStringLiteral("Temperature Calibration && Broadcast Temperature");
const QString manualGroup = QStringLiteral("Manual Programming");

QByteArray key(uchar a)
{
    return QByteArray(1, char(a));
}
QByteArray key(uchar a, uchar b)
{
    return QByteArray(1, char(a)) + char(b);
}

Row made(const char *name, int type, const char *firmware = "Kez V2.05")
{
    Row row;
    row.pageClass = QString::fromLatin1(name);
    row.type = type;
    row.firmware = QByteArray(firmware);
    return row;
}

int last(const Row &row)
{
    return row.reads.size() - 1;
}

// Moves the group's first shown slider one step (back: where it stood).
std::function<void(QWidget *, bool)> sliderEdit()
{
    auto was = std::make_shared<int>(0);
    return [was](QWidget *group, bool back) {
        for (QSlider *slider : group->findChildren<QSlider *>()) {
            if (!slider->isVisible())
                continue;
            if (back) {
                PageFixture::slideTo(slider, *was);
                return;
            }
            *was = slider->value();
            QTest::keyClick(slider, slider->value() < slider->maximum() ? Qt::Key_Up : Qt::Key_Down);
            return;
        }
    };
}

// Manual programming: one byte, no status; the save sends it back.
void manualProgramming(Row &row)
{
    // "Enable" is ticked when the byte is 0.
    row.reads << read(0x0280, QByteArray(), 1, manualGroup, QStringLiteral("Failed To Get Manual Programming!"))
                     .showing({choiceAt(0)});
    row.saves << save(manualGroup, {write(0x0282, QByteArray(), last(row)).answeredWith(f8)});
}

// The room brightness (after [0x14, 0x00], the status and two bytes not
// used, high byte first) and the calibration percent after [0x01] and the
// status; the save sends [0x02, percent].
void brightness(Row &row)
{
    row.reads << read(0x2024, key(0x14, 0x00), 4, brightnessGroup, QStringLiteral("Failed To Get Room Brightness!"), f8)
                     .showing({numberAt(2, 2)});
    row.reads << statusRead(0x2018, 0x01, 1, brightnessGroup, QStringLiteral("Failed To Get Brightness Calibration!"))
                     .showing({numberAt(0)});
    Save saved = save(brightnessGroup, {write(0x2018, key(0x02), last(row))});
    saved.edit = sliderEdit();
    row.saves << saved;
    // The brightness is bytes 2 and 3, high byte first (164 x 256 + 201);
    // the calibration percent the first byte, with "%".
    row.shows << Shown{brightnessGroup, QStringLiteral("label 42185")} << Shown{brightnessGroup, QStringLiteral("label 90%")};
}

// The LED switch (no status) and the sensitivity (no status); the save sends
// each back in the order the page reads them.
void motion(Row &row, bool switchFirst, bool withSwitch = true)
{
    const Read ledSwitch = read(0xE010, QByteArray(), 1, motionGroup, QStringLiteral("Failed To Get Motion Sensor Switch!"))
                               .showing({ticksAt(0)});
    const Read sensitivity = read(0xD828, QByteArray(), 1, motionGroup, QStringLiteral("Failed To Get Sensitivity!"))
                                 .showing({numberAt(0)});
    QVector<Write> writes;
    if (withSwitch && switchFirst) {
        row.reads << ledSwitch;
        writes << write(0xE012, QByteArray(), last(row)).answeredWith(f8);
    }
    row.reads << sensitivity;
    writes << write(0xD826, QByteArray(), last(row)).answeredWith(f8);
    if (withSwitch && !switchFirst) {
        row.reads << ledSwitch;
        writes << write(0xE012, QByteArray(), last(row)).answeredWith(f8);
    }
    row.saves << save(motionGroup, writes);
    // The sensitivity byte in decimal.
    if (withSwitch)
        row.shows << Shown{motionGroup, QStringLiteral("edit 90")};
}

// The broadcast record: enable, target subnet and device, calibration 1,
// the unit (shown in the calibration labels), then the other calibrations;
// sent back whole.
void broadcast(Row &row, int length)
{
    const QVector<FieldAt> fields =
        QVector<FieldAt>{ticksAt(0), numberAt(1), numberAt(2), numberAt(3), choiceAt(4)} + numbersAt(5, length);
    row.reads << read(0xE0F8, QByteArray(), length, broadcastGroup,
                      QStringLiteral("Failed To Get Broadcast Temperature Setting!"))
                     .showing(fields);
    row.saves << save(broadcastGroup, {write(0xE0FA, QByteArray(), last(row)).answeredWith(f8)});
    // The target's subnet ID (byte 1) and device ID (byte 2).
    row.shows << Shown{broadcastGroup, QStringLiteral("edit 127")} << Shown{broadcastGroup, QStringLiteral("edit 164")};
}

// The measured temperature after the echoed 0x00, then the compensation + 8
// (no status); the save sends the compensation and the unit shown (°C: 0).
// The module's form reads the compensation behind a status and saves it alone.
void temperature(Row &row, bool statusForm = false)
{
    row.reads << read(0xE3E7, key(0x00), 1, temperatureGroup, QStringLiteral("Failed To Get Temperature!"))
                     .showing({numberAt(0)});
    Save saved;
    if (statusForm) {
        row.reads << read(0xE0E4, QByteArray(), 1, temperatureGroup,
                          QStringLiteral("Failed To Get Temperature Compensation Value!"), f8)
                         .showing({numberAt(0)});
        saved = save(temperatureGroup, {write(0xE0E6, QByteArray(), last(row)).answeredWith(f8)});
    } else {
        row.reads << read(0x02C6, QByteArray(), 1, temperatureGroup,
                          QStringLiteral("Failed To Get Temperature Compensation Value!"))
                         .showing({numberAt(0)});
        saved = save(temperatureGroup,
                     {write(0x02C8, QByteArray(), last(row)).followedBy(QByteArray(1, '\0')).answeredWith(f8)});
    }
    saved.edit = sliderEdit();
    row.saves << saved;
    // The temperature in degrees Celsius, signed; the compensation byte less 8
    // in its label (the slider keeps within -8 to 8).
    row.shows << Shown{temperatureGroup, QStringLiteral("label 90")} << Shown{temperatureGroup, QStringLiteral("label 82")};
}

// The calibration comments after [0x1A] and the status: a count, then 20
// bytes a comment; the save sends [0x1B, count, comments] after the record.
Read calibrationComments(int comments)
{
    return statusRead(0x201C, 0x1A, 1 + 20 * comments, broadcastGroup,
                      QStringLiteral("Failed To Get Temperature Calibration Comment!"))
        .list(0, 1, 20)
        .showingEachItem({textAt(0, 20)});
}

} // namespace

QVector<Row> sensorGeneralRows()
{
    QVector<Row> rows;

    // The bus PIR motion sensor: brightness, then the switch and sensitivity.
    {
        Row row = made("GeneralTemplate48", 32823);
        brightness(row);
        motion(row, true);
        rows << row;
    }

    // The Wi-Fi PIR motion sensor in the style form: the server block, then
    // brightness and motion.
    {
        Row row = made("GeneralTemplate46", 32834);
        const QString ip = QStringLiteral("IP Address");
        row.reads << currentAddress(ip) << serverRecord(ip, QStringLiteral("Failed To Get Server Information!"))
                  << domainName(ip) << dnsServer();
        row.saves << save(ip, {serverWrite(1), write(0x2024, bytes("bd01"), 2)});
        Save dns = save(QStringLiteral("DNS Server Information"), {write(0x2024, bytes("bd00"), 3)});
        dns.answer = unlockDns;
        row.saves << dns;
        serverShown(row, ip, true);
        brightness(row);
        motion(row, true);
        rows << row;
    }

    // The radar sensors: brightness, the broadcast (calibration signed) and
    // the blue LED action (one byte, no status).
    for (const auto &named : {std::make_pair("GeneralTemplate56", 32944), std::make_pair("GeneralTemplate70", 32954)}) {
        Row row = made(named.first, named.second);
        brightness(row);
        broadcast(row, 5);
        const QString blue = QStringLiteral("Blue LED Action When Radar Sensor");
        // 1: "Movement".
        row.reads << read(0xE010, QByteArray(), 1, blue, QStringLiteral("Failed To Get Blue LED Action Setting!"))
                         .showing({choiceAt(0)});
        row.saves << save(blue, {write(0xE012, QByteArray(), last(row)).answeredWith(f8)});
        rows << row;
    }

    // The health sensor: brightness, noise ([0x03], status, percent; saved
    // as [0x04, percent]), motion, broadcast.
    {
        Row row = made("GeneralTemplate47", 32802);
        brightness(row);
        const QString noise = QStringLiteral("Noise");
        row.reads << statusRead(0x2018, 0x03, 1, noise, QStringLiteral("Failed To Get Noise!")).showing({numberAt(0)});
        Save noiseSave = save(noise, {write(0x2018, key(0x04), last(row))});
        noiseSave.edit = sliderEdit();
        row.saves << noiseSave;
        motion(row, true);
        broadcast(row, 5);
        rows << row;
    }

    // The smell sensor: brightness, motion, broadcast.
    {
        Row row = made("GeneralTemplate81", 33097);
        brightness(row);
        motion(row, true);
        broadcast(row, 5);
        rows << row;
    }

    // The ceiling PIR sensor: the sensitivity alone (kept inverted), the
    // retrigger, and the local control as the state of universal switch 255.
    {
        Row row = made("GeneralTemplate61", 133);
        motion(row, true, false);
        // The sensitivity shown is 115 less the byte.
        row.shows << Shown{motionGroup, QStringLiteral("edit 25")};
        const QString retrigger = QStringLiteral("Enable Setup Of Retrigger");
        // 1: enabled; then the switch state after the echoed 255 (1: open).
        row.reads << read(0xD82C, QByteArray(), 1, retrigger, QStringLiteral("Failed To Get Enable Setup Of Retrigger!"))
                         .showing({choiceAt(0)});
        row.saves << save(retrigger, {write(0xD82A, QByteArray(), last(row)).answeredWith(f8)});
        const QString local = QStringLiteral("Enable Setup Of Device Local Control");
        row.reads << read(0xE018, key(0xFF), 1, local,
                          QStringLiteral("Failed To Get Enable Setup Of Device Local Control!"))
                         .showing({choiceAt(0)});
        row.saves << save(local, {write(0xE01C, key(0xFF), last(row)).anyAnswerSucceeds()});
        rows << row;
    }

    // The bedside panel: manual programming, twelve LED colours (state,
    // then red, green, blue a button; saved with the state shown, Off),
    // the luminance with the touch chip, the broadcast.
    {
        Row row = made("GeneralTemplate37", 32911);
        manualProgramming(row);
        const QString colour = QStringLiteral("LED Color");
        row.reads << read(0xA138, QByteArray(), 37, colour, QStringLiteral("Failed To Get LED Color!"))
                         .showing(numbersAt(1, 37));
        row.saves << save(colour, {write(0xA136, QByteArray(), last(row)).zeroes(0).answeredWith(f8)});
        // "On" picked in the state combo: the colours of that state.
        row.pickReads << askedWith(row.reads.last(), bytes("01"));
        // The first button's red (byte 1) and the twelfth's blue (byte 36).
        row.shows << Shown{colour, QStringLiteral("edit 127")} << Shown{colour, QStringLiteral("edit 142")};
        const QString luminance = QStringLiteral("LED Luminance Setting");
        // The lock-screen delay (30: its first step), the manual lock, the
        // brightness reduce time, the LED brightness and the touch chip (2).
        row.reads << read(0xE010, QByteArray(), 5, luminance, QStringLiteral("Failed To Get LED Luminance Setting!"), f8)
                         .showing({choiceAt(0, 30), ticksAt(1), choiceAt(2, 30), numberAt(3), choiceAt(4, 2)});
        row.saves << save(luminance, {write(0xE012, QByteArray(), last(row)).answeredWith(f8)});
        broadcast(row, 5);
        rows << row;
    }

    // The HVAC module: the temperature with the compensation behind a status.
    {
        Row row = made("GeneralTemplate42", 119);
        temperature(row, true);
        rows << row;
    }

    // The bus IR emitter: the temperature with the unit saved.
    {
        Row row = made("GeneralTemplate69", 32830);
        temperature(row);
        rows << row;
    }

    // The ten-function sensor: temperature, brightness, then the sensitivity
    // before the switch.
    {
        Row row = made("GeneralTemplate45", 32824);
        temperature(row);
        brightness(row);
        motion(row, false);
        rows << row;
    }

    // The gang panel with an IR emitter: the two manual-programming flags,
    // the showing method, the LED limits and the temperature. The limits'
    // record stands behind the status; the save sends ten bytes, zero but
    // the dim time and the two limits.
    {
        Row row = made("GeneralTemplate77", 33074);
        // The key- and relay-program flags (the latter's box hidden).
        row.reads << read(0x0280, QByteArray(), 2, manualGroup, QStringLiteral("Failed To Get Manual Programming!"))
                         .showing({ticksAt(0), ticksAt(1)});
        row.saves << save(manualGroup, {write(0x0282, QByteArray(), last(row)).answeredWith(f8)});
        const QString showing = QStringLiteral("LED Showing Method");
        // 2: "On Blue/Off White".
        row.reads << read(0xA105, QByteArray(), 1, showing, QStringLiteral("Failed To Get LED Showing Method!"))
                         .showing({choiceAt(0, 2)});
        row.saves << save(showing, {write(0xA107, QByteArray(), last(row)).answeredWith(f8)});
        const QString luminance = QStringLiteral("LED Luminance Setting");
        // The dim time (30: "30 seconds"), the high limit and the low one,
        // which shows as the smaller of the two: the high limit rests at 100
        // while the low one is moved.
        row.reads << read(0xE010, QByteArray(), 9, luminance, QStringLiteral("Failed To Get LED Luminance Setting!"), f8)
                         .showing({choiceAt(4, 30), FieldAt{7, 1, 'A', false, 100}, numberAt(8)});
        Write limits = write(0xE012, QByteArray(), last(row)).followedBy(QByteArray(1, '\0')).answeredWith(f8);
        for (int offset : {0, 1, 2, 3, 5, 6})
            limits.zeroes(offset);
        row.saves << save(luminance, {limits});
        temperature(row);
        rows << row;
    }

    // The four-channel temperature module: the broadcast with four
    // calibrations, the four comments (saved by the same Save after the
    // record), the present temperatures, and the sensor types (H firmware).
    {
        Row row = made("GeneralTemplate50", 32815, "Kez V2.05H1");
        broadcast(row, 8);
        row.reads << calibrationComments(4);
        row.saves.last().writes << write(0x201C, key(0x1B), last(row));
        // Two bytes not used, then the four present temperatures.
        row.reads << read(0x2024, key(0x14, 0x00), 6, QStringLiteral("Sensor Status"),
                          QStringLiteral("Failed To Get Sensor Status!"), f8)
                         .showing({numberAt(2), numberAt(3), numberAt(4), numberAt(5)});
        const QString types = QStringLiteral("Temperature Sensor Type Setting");
        row.reads << statusRead(0x2024, 0x54, 4, types, QStringLiteral("Failed To Get Temperature Sensor Type Setting!"))
                         .showing({choiceAt(0), choiceAt(1), choiceAt(2), choiceAt(3)});
        row.saves << save(types, {write(0x2024, key(0x55), last(row))});
        rows << row;
    }

    // The six-zone valve controller: manual programming, the broadcast with
    // six calibrations and six comments, the motors (the mask's two top bits
    // go out as 0), then the eight commands of remote key 100 (written by
    // the command editor, not by a Save of the page).
    {
        Row row = made("GeneralTemplate63", 32797);
        manualProgramming(row);
        broadcast(row, 10);
        row.reads << calibrationComments(6);
        row.saves.last().writes << write(0x201C, key(0x1B), last(row));
        const QString motors = QStringLiteral("Relay Channels For Motor Control");
        // The motor bits, then the six maximum times.
        row.reads << read(0xDC23, QByteArray(), 7, motors, QStringLiteral("Failed To Get Motor Config!"))
                         .showing(QVector<FieldAt>{ticksAt(0)} + numbersAt(1, 7));
        row.saves << save(motors, {write(0xDC25, QByteArray(), last(row)).masks(0, 0x3F).answeredWith(f8)});
        for (int command = 1; command <= 8; ++command)
            row.reads << read(0xDC2B, key(100, uchar(command)), 7, QStringLiteral("Command"),
                              QStringLiteral("Failed To Refresh Command!"))
                             .showing(commandFields(typeFirst(Numbering::General)));
        // The next key picked: its commands, read as the first's.
        row.pickReads << underKey(readsOf(row.reads, 0xDC2B), 0, 101);
        rows << row;
    }
    return rows;
}

} // namespace Conformance
