// The AC control pages: the page enable flags and the AC name, the type
// setting, the broadcast temperature, the thermostat control and the slave
// setting of AC 1, then the status widget's reads of the AC's unit, control
// flags, range and status block. Per-AC replies lead with the status and
// the AC index (or slave NO) the request named.
#include "familyrows.h"
#include "rows_outputs.h"
#include "pagefixture.h"

#include "airconditionerinfopages.h"
#include "cppsqlite3db.h"
#include "globals.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QWidget>
#include <QtTest>

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));
const QByteArray ac1(1, char(0));
const QString select = QStringLiteral("Select Devices");
const QString type = QStringLiteral("AC Type Setting");
const QString broadcast = QStringLiteral("Temperature Calibration && Broadcast Temperature");
const QString thermostat = QStringLiteral("Kez Thermostat AC Control");
const QString slave = QStringLiteral("Slave Setting");
const QString status = QStringLiteral("AC Status");
const QString statusFailed = QStringLiteral("Failed To Get AC Status!");

Row row(const char *pageClass, int type)
{
    return Row{QString::fromLatin1(pageClass), type, {}, {}};
}

} // namespace

// [F8, key] then the record.
Read keyed(quint16 operation, uchar key, int length, const QString &group, const QString &failed)
{
    return read(operation, QByteArray(), length, group, failed, f8 + char(key));
}

Write acked(quint16 operation, const QByteArray &key, int mirrors)
{
    return write(operation, key, mirrors).answeredWith(f8);
}

// The AC combo and the device combo lead the group: the edit ticks the flag.
Save statusAndName(QVector<Write> writes)
{
    Save pressed = save(select, std::move(writes));
    pressed.edit = [](QWidget *group, bool) {
        for (QAbstractButton *box : group->findChildren<QAbstractButton *>()) {
            if (box->isCheckable())
                box->click();
        }
    };
    return pressed;
}

// The status widget of an AC without index: unit; fan count and four fan
// codes, the mode count and its codes; six range bytes, the unit, the dry
// range (without it: the page reads the range itself); the status block.
// The unit shows in every label of a temperature; the capabilities only
// decide which presses act. The status block comes with the power on,
// which every set point needs: the cool set point shows in modes 0 and 10
// (the odd pattern's), the heat and auto ones only in their modes, the dry
// one never (dry takes the cool range and set point). Of the range, the
// mode's two limits show, as the bounds the slider drags its set point in.
QVector<Read> statusWidgetReads(bool withRange, AcStatusBlock block)
{
    QVector<Read> out{read(0xE120, QByteArray(), 1, status, statusFailed).showing({choiceAt(0)}),
                      read(0xE124, QByteArray(), 11, status, statusFailed).list(5, 6, 1).showingNothing()};
    const int setPointAt = block.mode == 1 ? 5 : block.mode == 3 ? 7 : 1;
    const int lowAt = block.mode == 1 ? 2 : block.mode == 3 ? 4 : 0;
    if (withRange)
        out << read(0x1900, QByteArray(), 9, status, statusFailed).showing({numberAt(lowAt), numberAt(lowAt + 1)});
    Read state = read(0xE0EC, QByteArray(), 9, status, statusFailed).withFixed(0, 1);
    // Mode and fan speed in the nibbles of byte 2 (0x11: heat, high); or
    // the mode kept, with the fan on auto.
    QVector<FieldAt> shown{numberAt(4)};
    if (block.mode < 0)
        shown << choiceAt(2, 0x11);
    else
        state.withFixed(2, uchar(block.mode << 4));
    if (block.limits)
        state.withFixed(setPointAt, 0xFF);
    else
        shown << numberAt(setPointAt);
    out << state.showing(shown);
    return out;
}

// AC 2 picked: AC 1's records read under its index, where the request
// names the AC (its key, the index the reply leads with, the name's index);
// the status widget reads unit 1's: [F8, 1] then the fan and mode flags,
// the eight range bytes, the status block.
QVector<Read> acTwoReads(const QVector<Read> &reads)
{
    QVector<Read> out;
    for (const Read &one : reads) {
        if (one.key == ac1) {
            out << underKey({one}, 0, 1);
        } else if (one.key.isEmpty() && one.lead == f8 + ac1) {
            Read two = askedWith(one, bytes("01"));
            two.lead = f8 + char(1);
            out << two;
        } else if (one.operation == 0xA13C && one.key.isEmpty()) {
            out << askedWith(one, bytes("01"));
        } else if (one.group == status && one.key.isEmpty() && one.operation != 0xE120) {
            Read two = read(one.operation, bytes("01"), one.operation == 0x1900 ? 8 : 9, status, statusFailed,
                            f8 + char(1))
                           .keyNotEchoed();
            if (one.operation == 0xE0EC)
                two.fixed = one.fixed;
            out << two;
        }
    }
    return out;
}

namespace {

// Two rooms (the user picks the other one), the first AC's row in Hall with
// the app's own settings, and an AC of another device.
void seedAcRows()
{
    const QString columns = QStringLiteral(
        "insert into tbl_project_air_conditioner(id,air_conditioner_no,air_conditioner_type,remark,subnet_id,"
        "device_id,channel,status,mode,speed,current_temperature,current_cool_temperature,current_heat_temperature,"
        "current_auto_temperature,current_dry_temperature,temperature_unit,function,high_limit,low_limit,"
        "room_temperature,room_temperature_type,original_type,version,room_id) ");
    const QStringList rows{
        "insert into tbl_project_room(id,room_id,display_type,icon_name,room_name) values(4,3,2,'room_07','Hall'),"
        "(6,5,1,'room_02','Kitchen')",
        columns + "values(7,0,2,'Cool',1,2,1,1,2,3,24,20,26,22,21,0,'f1','h1','l1',23,1,9,'v7',3)",
        columns + "values(8,1,1,'Other',1,9,1,0,1,1,22,18,24,20,19,1,'f2','h2','l2',21,0,8,'v6',3)"};
    for (const QString &sql : rows)
        QVERIFY(workDatabase.execDML(sql));
}

// What the members differ in: the 0xA12E record (one byte per AC, or the
// AC's own), the measured temperature read, the broadcast record shown and
// saved (or read for its unit only), the slave setting.
struct Member
{
    int enableBytes = 1;
    bool temperature = false;
    bool broadcastShown = true;
    bool slave = true;
    AcStatusBlock status;
};

Row acPage(const char *pageClass, int deviceType, Member member)
{
    Row r = row(pageClass, deviceType);
    // Enable flags; byte 0 (not looked at), then the 8-byte name; subnet,
    // device, section, type, an unused byte, Modbus ID, indoor ID.
    // AC 1 shows its own enable byte alone; the name behind the echoed index;
    // the section (or VAV channel) as a combo index.
    r.reads << read(0xA12E, QByteArray(), member.enableBytes, select, QStringLiteral("Failed To Get AC Status!"))
                   .showing({ticksAt(0)})
            << read(0xA13C, QByteArray(), 9, select, QStringLiteral("Failed To Get AC Name!")).showing({textAt(1, 8)})
            // Section D, one of the lists' own beside their first: a type
            // picked refills the list, which must show the one held.
            << keyed(0xE0E4, 0, 7, type, QStringLiteral("Failed To Get AC Type Setting!"))
                   .withFixed(2, 0x03)
                   .showing({numberAt(0), numberAt(1), choiceAt(2), choiceAt(3), numberAt(5), numberAt(6)});
    // The sensor's byte, signed °C, behind the echoed 0.
    if (member.temperature)
        r.reads << read(0xE3E7, ac1, 1, QStringLiteral("Temperature"), QStringLiteral("Failed To Get Temperature!"))
                       .showing({numberAt(0)});
    const int broadcastRead = r.reads.size();
    // Broadcast enable, target subnet and device, calibration + 10, unit.
    r.reads << read(0xE0F8, QByteArray(), 5, member.broadcastShown ? broadcast : type,
                    QStringLiteral("Failed To Get Broadcast Temperature Setting!"))
            << keyed(0x1906, 0, 1, thermostat, QStringLiteral("Failed To Get Kez Thermostat AC Control!")).showing({ticksAt(0)});
    // Where the page has no broadcast group it keeps the unit only, which
    // refuses the temperature commands for °F: nothing of it shows.
    if (member.broadcastShown)
        r.reads[broadcastRead].showing({ticksAt(0), numberAt(1), numberAt(2), numberAt(3), choiceAt(4)});
    else
        r.reads[broadcastRead].showingNothing();
    const int slaveRead = r.reads.size();
    // Slave enable, panel subnet and device, AC NO - 1, for slave NO 1.
    if (member.slave)
        r.reads << keyed(0xE0E8, 1, 4, slave, QStringLiteral("Failed To Get Slave Setting!"))
                       .showing({ticksAt(0), numberAt(1), numberAt(2), numberAt(3)});
    // The widget: unit; fan count and four fan codes, the mode count and its
    // codes; six range bytes, the unit, the dry range; the status block.
    r.reads << statusWidgetReads(true, member.status);
    r.pickReads << acTwoReads(r.reads);
    r.saves << statusAndName({acked(0xA130, QByteArray(), 0), acked(0xA13A, ac1, 1).range(1)})
            << save(type, {acked(0xE0E6, ac1, 2).leavesOut(4)});
    if (member.broadcastShown)
        r.saves << save(broadcast, {acked(0xE0FA, QByteArray(), broadcastRead)});
    r.saves << save(thermostat, {acked(0x1908, ac1, broadcastRead + 1)});
    if (member.slave)
        r.saves << save(slave, {acked(0xE0EA, bytes("01"), slaveRead)});
    // The AC's own subnet and device, and the slave's panel.
    r.busNumbers << busNumbersOf(1, 2, {0, 1});
    if (member.slave)
        r.busNumbers << busNumbersOf(r.saves.size() - 1, slaveRead, {1, 2});
    // The odd pattern: the type setting's subnet 0x5A; automatic control
    // 0x5A (not 0); the panel device 0xA4 and the AC NO byte 0xC9 (+ 1), or
    // the broadcast target device 0xA4.
    r.shows << Shown{type, QStringLiteral("edit 90")} << Shown{thermostat, QStringLiteral("tick 1")};
    if (member.slave)
        r.shows << Shown{slave, QStringLiteral("edit 164")} << Shown{slave, QStringLiteral("edit 202")};
    else if (member.broadcastShown)
        r.shows << Shown{broadcast, QStringLiteral("edit 164")};
    // The status widget: unit 0x5A (°F); power on, cool set point 0x7F,
    // mode and fan 0xA4 (codes 10 and 4, none named), room 0xEE (-18); or
    // in heat with its set point 0x13, in auto with its set point 0x5D.
    const int mode = member.status.mode;
    const QString setPoint = member.status.limits ? QStringLiteral("255")
                             : mode == 1          ? QStringLiteral("19")
                             : mode == 3          ? QStringLiteral("93")
                                                  : QStringLiteral("127");
    const QString modeAndFan = mode == 1   ? QStringLiteral("Mode Heat, Fan Auto")
                               : mode == 3 ? QStringLiteral("Mode Auto, Fan Auto")
                                           : QStringLiteral("Mode 10, Fan 4");
    r.shows << Shown{status, QStringLiteral("painted Power On, Room -18 °F, %1, Set Point %2 °F").arg(modeAndFan, setPoint)};
    // Set point 255 in the limits of the range (cool 0x5A to 0x7F, heat 0xA4
    // to 0xC9, auto 0xEE to 0x13: the high one, or the low one above it).
    if (member.status.limits)
        r.shows << Shown{status, QStringLiteral("slider %1").arg(mode == 1 ? 201 : mode == 3 ? 238 : 127)};
    return r;
}

// The keypad's one AC, without index: its two enable bytes (the name and
// room live in the project only); the range record [six limits, unit, dry
// range], shared with the widget; the type setting behind status and an
// unused byte, with the calibration + 10 after the type; the broadcast
// target; the thermostat flag alone.
Row keypadPage()
{
    Row r = row("AirConditionerTemplate5", 7070);
    // The second enable byte is kept, not shown. The widget's status block
    // comes with its cool set point at 255, so its slider shows the cool
    // limits.
    r.reads << read(0xA12E, QByteArray(), 2, select, QStringLiteral("Failed To Get AC Status!")).showing({ticksAt(0)})
            // The page takes the unit (byte 6) and labels the type group's
            // calibration with it; the widget needs the whole record.
            << read(0x1900, QByteArray(), 9, type, QStringLiteral("Failed To Get Temperature Range!"))
                   .showing({numberAt(0), numberAt(1), choiceAt(6)})
            // Behind the status: a byte not used, subnet, device, section,
            // type code, calibration + 10.
            << read(0xE0E4, QByteArray(), 6, type, QStringLiteral("Failed To Get AC Type Setting!"), f8)
                   .showing({numberAt(1), numberAt(2), choiceAt(3), choiceAt(4), numberAt(5)})
            << read(0xE0F8, QByteArray(), 3, broadcast, QStringLiteral("Failed To Get Broadcast Temperature Setting!"))
                   .showing({ticksAt(0), numberAt(1), numberAt(2)})
            << read(0x1906, QByteArray(), 1, thermostat, QStringLiteral("Failed To Get Kez Thermostat AC Control!"))
                   .showing({ticksAt(0)})
            << statusWidgetReads(false, {-1, true});
    r.saves << statusAndName({acked(0xA130, QByteArray(), 0)}) << save(type, {acked(0xE0E6, QByteArray(), 2).range(1)})
            << save(broadcast, {acked(0xE0FA, QByteArray(), 3)}) << save(thermostat, {acked(0x1908, QByteArray(), 4)});
    // The odd pattern: broadcast to 0x7F/0xA4; automatic control 0x5A.
    r.shows << Shown{broadcast, QStringLiteral("edit 127")} << Shown{broadcast, QStringLiteral("edit 164")}
            << Shown{thermostat, QStringLiteral("tick 1")};
    return r;
}

// The AC information window's range page of AC 1: the unit, then [F8, AC,
// cool, heat and auto low and high, two bytes kept]; the save sends the AC
// and the eight bytes. The edit moves the cool low limit by one.
Row rangeDialog()
{
    const QString group = QStringLiteral("Temperature Range");
    Row r = row("AirConditionerInfoPage1", 32812);
    r.make = [] { return new AirConditionerInfoPage1; };
    // Only the unit of the broadcast record; six limits, two bytes kept.
    r.reads << read(0xE0F8, QByteArray(), 5, group, QStringLiteral("Failed To Get AC Temperature Unit!"))
                   .showing({choiceAt(4)})
            << keyed(0x1900, 0, 8, group, QStringLiteral("Failed To Get Temperature Range Value!"))
                   .showing({numberAt(0), numberAt(1), numberAt(2), numberAt(3), numberAt(4), numberAt(5)});
    Save pressed = save(group, {acked(0x1902, ac1, 1)});
    pressed.edit = [](QWidget *box, bool back) {
        // A person's step on the cool low limit, down while it can go down;
        // at its minimum the high limit steps up (a low limit stops at its
        // high one).
        const auto sliders = box->findChildren<QAbstractSlider *>();
        static QAbstractSlider *moved = nullptr;
        static int steps = 0;
        if (back) {
            if (moved)
                PageFixture::step(moved, -steps);
            return;
        }
        QAbstractSlider *low = sliders.value(0);
        moved = low->value() > low->minimum() ? low : sliders.value(1);
        steps = moved == low ? -1 : 1;
        PageFixture::step(moved, steps);
    };
    r.saves << pressed;
    // The cool, heat and auto pairs, a low and a high slider each.
    for (int low = 0; low < 6; low += 2)
        r.pairs << temperaturePair(0, 1, low, low, low + 1);
    // The odd pattern: unit 0xEE (not 0: °F), cool low 0x5A and cool high
    // 0x7F, inside the Fahrenheit range 32 to 140.
    r.shows << Shown{group, QStringLiteral("label 90 °F")} << Shown{group, QStringLiteral("label 127 °F")};
    return r;
}

} // namespace

void keepsAcRows(Row &row)
{
    keepsProject(row, {QStringLiteral("tbl_project_room"), QStringLiteral("tbl_project_air_conditioner")}, seedAcRows);
}

namespace {

// A selector the page never lets the user pick another item of.
Selector neverPicked(const QString &group, const QString &name, int index, const QString &why)
{
    Selector out{group, name, index};
    out.noPick = why;
    return out;
}

} // namespace

QVector<Row> acRows()
{
    QVector<Row> rows;
    // Eight ACs: one enable byte each; four on the sensor module, without
    // the broadcast group and the slave setting.
    rows << acPage("AirConditionerTemplate1", 32812, Member{8})
         << acPage("AirConditionerTemplate6", 32815, Member{4, false, false, false, {3, true}});
    // One AC: its own enable byte and a second kept as read, or its own alone.
    // Their status blocks show each set point and each mode's limits.
    rows << acPage("AirConditionerTemplate2", 6010, Member{2, false, true, true, {1, false}})
         << acPage("AirConditionerTemplate4", 9210, Member{2, false, true, true, {3, false}})
         << acPage("AirConditionerTemplate3", 32807, Member{1, true, true, true, {-1, true}})
         << acPage("AirConditionerTemplate9", 32918, Member{1, false, true, true, {1, true}});
    rows << keypadPage();
    // The command editor the button opens reads and saves its commands
    // itself (they are read when an infrared control is picked, no read of
    // job 1); the button is refused while none were read.
    for (Row &r : rows) {
        if (r.pageClass != QLatin1String("AirConditionerTemplate9"))
            r.unread << Unread{QStringLiteral("AC Control Setting"), QStringLiteral("Modify Commands..."),
                               QStringLiteral("opens the command editor of the infrared control picked, which "
                                              "reads and saves its own commands")};
    }
    for (Row &r : rows) {
        keepsAcRows(r);
        // The AC widget's status of AC 1 (0xE0ED [0xF8, unit 0, power,
        // cool, mode and fan, room, heat, auto and dry set points]) into
        // its row 7; then a second row of AC 1 beside it.
        r.statusOverTwoRows << Row::StatusOverTwoRows{
            0xE0ED, bytes("F8 00 01 13 12 00 19 1B 00 17 16 00"), bytes("F8 00 00 12 31 00 1A 1C 00 18 14 00"),
            QStringLiteral("tbl_project_air_conditioner"), 7,
            QStringLiteral("insert into tbl_project_air_conditioner(id,air_conditioner_no,air_conditioner_type,remark,"
                           "subnet_id,device_id,channel,room_id) values(17,1,2,'Cool again',1,2,1,3)")};
        // AC 2 picked in the AC combo, beside the device combo.
        // Slave 2 picked in the slave combo: its setting comes under its own
        // NO, and a reply naming another slave is a refused read.
        if (r.pageClass == QLatin1String("AirConditionerTemplate1")) {
            r.selectors << Selector{select, QStringLiteral("AC combo"), 1, 1, -1}
                        << Selector{slave, QStringLiteral("slave combo"), 0, 1, 0};

            r.pickReads << read(0xE0E8, bytes("02"), 4, slave, QStringLiteral("Failed To Get Slave Setting!"),
                                f8 + char(2))
                               .keyNotEchoed()
                               .showing({ticksAt(0), numberAt(1), numberAt(2), numberAt(3)});
        }
        // The one-AC members list their AC and their slave alone.
        const bool oneAc = r.pageClass == QLatin1String("AirConditionerTemplate3")
                           || r.pageClass == QLatin1String("AirConditionerTemplate4")
                           || r.pageClass == QLatin1String("AirConditionerTemplate9");
        if (oneAc)
            r.selectors << neverPicked(select, QStringLiteral("AC combo"), 1,
                                    QStringLiteral("the page drives one AC: its combo lists AC 1 alone"));
        // Its control commands are none of the page's: the group stays hidden.
        if (r.pageClass == QLatin1String("AirConditionerTemplate9"))
            r.selectors << neverPicked(QStringLiteral("AC Control Setting"), QStringLiteral("control combo"), 0,
                                    QStringLiteral("the page keeps no AC control commands: their group is hidden"));
        if (oneAc || r.pageClass == QLatin1String("AirConditionerTemplate2"))
            r.selectors << neverPicked(slave, QStringLiteral("slave combo"), 0,
                                    QStringLiteral("the page keeps one slave: its combo lists A alone"));
        // "Power" picked in the infrared controls (the set points are refused
        // under the odd pattern's °F): its commands, one per parameter, are
        // read; "Mode" is the other pick whose read is held.
        if (r.pageClass != QLatin1String("AirConditionerTemplate9")) {
            Selector control{QStringLiteral("AC Control Setting"), QStringLiteral("control combo"), 0, 6, 0};
            control.refusedWhileBusy = true;
            r.selectors << control;
            // [AC index (none on the keypad), kind, then the command row:
            // its number, type, subnet, device and four parameters].
            const QByteArray index = r.pageClass == QLatin1String("AirConditionerTemplate5") ? QByteArray() : bytes("00");
            r.answers << Row::Answer{0xE0F4, index, bytes("07 01 59 01 02 03 04 05 06")};
        }
    }
    rows << rangeDialog();
    return rows;
}

} // namespace Conformance
