// The floor-heat pages: the temperature range, the limit tolerance (saved
// with the parameters), the parameter record, the slave setting and the
// floor heater status widget's own reads of the range and the status block.
#include "familyrows.h"
#include "projectwrites.h"

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));
const QString range = QStringLiteral("Temperature Range Setting");
const QString parameters = QStringLiteral("Floor Heat Parameters Setting");
const QString slave = QStringLiteral("Slave Setting");
const QString status = QStringLiteral("FH Status");
const QString select = QStringLiteral("Select Devices");

const QString rangeFailed = QStringLiteral("Failed To Get Temperature Range Setting!");
const QString toleranceFailed = QStringLiteral("Failed To Get Limit Tolerance Control!");
const QString parametersFailed = QStringLiteral("Failed To Get Floor Heat Parameters Setting!");
const QString slaveFailed = QStringLiteral("Failed To Get Slave Setting!");
const QString statusFailed = QStringLiteral("Failed To Get FH Status!");

Row row(const char *pageClass, int type)
{
    return Row{QString::fromLatin1(pageClass), type, {}, {}};
}

// The unit reply: only byte 4 counts (0 Celsius, else Fahrenheit).
Read unitRead()
{
    return read(0xE0F8, QByteArray(), 5, range, QStringLiteral("Failed To Get Temperature Unit!"))
        .showing({choiceAt(4)});
}

// The range record behind its status: low and high limit, the floor-heat
// page's enable; its last byte goes back as read.
Read rangeRead(const QByteArray &heater)
{
    return read(0xA13E, heater, 4, range, rangeFailed, f8).showing({numberAt(0), numberAt(1), ticksAt(2)});
}

// The status block of heater 1, as the status widget reads it: unit, room
// temperature, power, mode, then the set temperatures of the four modes, of
// which the widget paints the current mode's (the pattern's mode is none,
// and no mode is painted: the mode and set temperatures stand outside). The
// limits are painted only while the power is on: it rests on while the
// other fields are moved.
Read statusBlockRead()
{
    return read(0x1944, QByteArray(), 8, status, statusFailed)
        .showing({choiceAt(0), numberAt(1), choiceResting(2, 1, 0)});
}

// The parameter record's shown bytes: the control object (subnet, device,
// channel), the temperature source, the two sensors (enable, subnet, device,
// channel) and the object type; the others go back as read.
Read parameterRead(const QByteArray &heater)
{
    QVector<FieldAt> shown{numberAt(2), numberAt(3), numberAt(4), choiceAt(17)};
    for (int sensor = 0; sensor < 2; ++sensor)
        shown << ticksAt(18 + 4 * sensor) << numberAt(19 + 4 * sensor) << numberAt(20 + 4 * sensor)
              << numberAt(21 + 4 * sensor);
    shown << choiceAt(26);
    return read(0x1940, heater, 27, parameters, parametersFailed).showing(shown);
}

// The status widget reads the range of heater 1 and its status block
// without a heater byte. heaterRange: the read of heater 1's range under
// its heater byte, the same record on the device (-1: none).
void addStatusReads(Row &r, int heaterRange = -1)
{
    // The low and high limit (the widget takes no more of the range; held
    // as heater 1's, the range group shows the enable too).
    QVector<FieldAt> shown{numberAt(0), numberAt(1)};
    if (heaterRange >= 0)
        shown << ticksAt(2);
    r.reads << read(0xA13E, QByteArray(), 4, status, statusFailed, f8).mayBeShort(2).showing(shown).sameRecordAs(heaterRange)
            << statusBlockRead();
}

// The slave record [enable, panel subnet, panel device, heater - 1] comes
// behind the status and the echoed selector "A" (0x65).
Read slaveRead()
{
    // FH NO shows the last byte plus one.
    return read(0xE0E8, QByteArray(), 4, slave, slaveFailed, bytes("f865"))
        .showing({ticksAt(0), numberAt(1), numberAt(2), numberAt(3)});
}
Save slaveSave(int read)
{
    return save(slave, {write(0xE0EA, bytes("65"), read).answeredWith(bytes("f865"))});
}

// The slave combo of a member that keeps one slave.
Selector oneSlave()
{
    Selector out{slave, QStringLiteral("slave combo"), 0};
    out.noPick = QStringLiteral("the page keeps one slave: its combo lists A alone");
    return out;
}

} // namespace

QVector<Row> floorHeatRows()
{
    QVector<Row> rows;
    // Two heaters with the heater byte on every record; the tolerance list
    // [count, one value per heater] is saved whole before the parameters.
    {
        Row r = row("FloorHeatTemplate0", 32918);
        // A reply that names another heater is a refused read.
        const QByteArray heater1 = bytes("00");
        r.reads << unitRead() << rangeRead(heater1).refusesOtherKey()
                << read(0x2024, bytes("26"), 3, parameters, toleranceFailed).list(0, 1, 1).showing({choiceAt(1, 2)})
                << parameterRead(heater1).refusesOtherKey() << slaveRead();
        // The short form of the range is heater 1's, which the range Save
        // writes under heater byte 0.
        addStatusReads(r, 1);
        r.saves << save(range, {write(0xA140, heater1, 1)})
                << save(parameters, {write(0x2024, bytes("27"), 2), write(0x1942, heater1, 3)}) << slaveSave(4);
        // Heater 2 picked in the heater combo, beside the device combo: its
        // range and parameters come under its own byte.
        r.selectors << Selector{select, QStringLiteral("heater combo"), 1, 1, 0};
        r.pickReads << rangeRead(bytes("01")).refusesOtherKey() << parameterRead(bytes("01")).refusesOtherKey()
                    << read(0x1944, bytes("01"), 8, status, statusFailed);
        // Slave "B" (0x66) picked in the slave combo: its setting comes
        // behind the status and its own selector.
        r.selectors << Selector{slave, QStringLiteral("slave combo"), 0, 1, 0};
        r.pickReads << read(0xE0E8, bytes("66"), 4, slave, slaveFailed, bytes("f866"))
                           .keyNotEchoed()
                           .showing({ticksAt(0), numberAt(1), numberAt(2), numberAt(3)});
        rows << r;
    }
    // One heater, short forms: the tolerance comes as one value behind a
    // status and goes back as [0x27, value].
    {
        Row r = row("FloorHeatTemplate1", 32876);
        r.reads << unitRead() << rangeRead(QByteArray())
                << read(0x2024, bytes("26"), 1, parameters, toleranceFailed, f8).showing({choiceAt(0, 2)})
                << parameterRead(QByteArray()) << slaveRead()
                << statusBlockRead();
        r.saves << save(range, {write(0xA140, QByteArray(), 1).answeredWith(f8)})
                << save(parameters, {write(0x2024, bytes("27"), 2), write(0x1942, QByteArray(), 3).answeredWith(f8)})
                << slaveSave(4);
        r.selectors << oneSlave();
        rows << r;
    }
    // One heater, short forms; the tolerance is a list of one value,
    // [count, value], and goes back as [0x27, 1, value].
    {
        Row r = row("FloorHeatTemplate2", 6010);
        r.reads << unitRead() << rangeRead(QByteArray())
                << read(0x2024, bytes("26"), 2, parameters, toleranceFailed).list(0, 1, 1).showing({choiceAt(1, 2)})
                << parameterRead(QByteArray()) << slaveRead()
                << statusBlockRead();
        r.saves << save(range, {write(0xA140, QByteArray(), 1).answeredWith(f8)})
                << save(parameters, {write(0x2024, bytes("27"), 2), write(0x1942, QByteArray(), 3).answeredWith(f8)})
                << slaveSave(4);
        r.selectors << oneSlave();
        rows << r;
    }
    // The keypad: the page enable record [AC page, floor-heat page] and the
    // range record [six AC range bytes, unit, low, high], saved together
    // without the unit; no tolerance, slave or status widget.
    {
        Row r = row("FloorHeatTemplate3", 7070);
        // The floor-heat page's enable is its tick; the range's unit (0
        // Celsius) and its low and high limits stand on its sliders; the AC
        // page's enable and range go back as read.
        r.reads << read(0xA12E, QByteArray(), 2, range, statusFailed).showing({ticksAt(1)})
                << read(0x1900, QByteArray(), 9, range, rangeFailed).showing({choiceAt(6), numberAt(7), numberAt(8)})
                << parameterRead(QByteArray());
        r.saves << save(range, {write(0xA130, QByteArray(), 0).answeredWith(f8),
                                write(0x1902, QByteArray(), 1).leavesOut(6).answeredWith(f8)})
                << save(parameters, {write(0x1942, QByteArray(), 2).answeredWith(f8)});
        rows << r;
    }
    // The odd pattern: the control object's subnet 0xA4 and device 0xC9
    // (parameter bytes 2 and 3); the slave's panel device 0xA4 and the FH NO
    // byte 0xC9 (+ 1).
    // The status widget: range 0x5A to 0x7F; unit 0x5A (°F), room 0x7F,
    // power 0xA4, floor mode 0xC9 (none: no set point taken).
    const QString paintedStatus = QStringLiteral("painted Power On, Room 127 °F, Set Point 0 °F (90 to 127)");
    for (Row &r : rows) {
        r.shows << Shown{parameters, QStringLiteral("edit 164")} << Shown{parameters, QStringLiteral("edit 201")};
        if (r.pageClass != QLatin1String("FloorHeatTemplate3"))
            r.shows << Shown{slave, QStringLiteral("edit 202")} << Shown{status, paintedStatus};
    }
    // The low and high limit keep their order (the high slider is the
    // group's first): moved inverted, the range's Save is refused.
    for (Row &r : rows)
        r.pairs << temperaturePair(0, 1, r.pageClass == QLatin1String("FloorHeatTemplate3") ? 7 : 0, 1, 0);
    // The control object's and both sensors' subnet and device (shown with
    // the external source), and the slave's panel.
    for (Row &r : rows) {
        const bool keypad = r.pageClass == QLatin1String("FloorHeatTemplate3");
        Row::BusNumbers parameterNumbers = busNumbersOf(1, keypad ? 2 : 3, {2, 3, 19, 20, 23, 24});
        parameterNumbers.with = {ByteAt(17, 1)};
        r.busNumbers << parameterNumbers;
        if (!keypad)
            r.busNumbers << busNumbersOf(2, 4, {1, 2});
    }
    // The heater's name and room go to the project only.
    for (Row &r : rows) {
        r.unread << Unread{select, QStringLiteral("Save"),
                           QStringLiteral("saves the heater's name and room to the project; nothing goes to the device")};
        Save heater = projectOnlySave(select);
        heater.onlyChanged = true;
        r.projectSaves << heater;
    }
    return rows;
}

} // namespace Conformance
