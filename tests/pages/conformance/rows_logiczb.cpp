// The logic pages of the Zigbee converter and the Zigbee gateway: the block
// list, block 1's condition, its live state and the Saves as on the other
// logic pages, but 64 blocks, the commands read a page at a time under the
// block's index, and, before the blocks, the device lists the conditions name
// by number.
#include "rows_logiczb.h"

#include "../zigbeewires.h"
#include "busframes.h"
#include "converterlists.h"
#include "gatewaylists.h"
#include "rows_logic.h"

namespace Conformance {

namespace {

const QString list = QStringLiteral("Logic");

// The reads job 1 makes after the firmware come first: every mirrored read
// moves down by their number.
void putFirst(Row &r, const QVector<Read> &reads)
{
    r.reads = reads + r.reads;
    for (Save &save : r.saves) {
        for (Write &write : save.writes) {
            if (write.mirrors >= 0)
                write.mirrors += reads.size();
        }
    }
}

int conditionRead(const Row &r)
{
    for (int i = 0; i < r.reads.size(); ++i) {
        if (r.reads.at(i).operation == 0x2024 && r.reads.at(i).key == bytes("1200"))
            return i;
    }
    return -1;
}

// Block 1's commands in two pages under its index: [0xF8, index, page] and
// then the page count, the commands in the page and 8 bytes each (two a
// page). Job 1 ends with them: until both are read the page saves nothing.
void pagedCommands(Row &r)
{
    QVector<Read> kept;
    for (const Read &read : qAsConst(r.reads)) {
        if (read.operation != 0xDC2B)
            kept << read;
    }
    r.reads = kept;
    QVector<Read> picked;
    for (const Read &read : qAsConst(r.pickReads)) {
        if (read.operation != 0xDC2B)
            picked << read;
    }
    r.pickReads = picked;
    for (int page = 0; page < 2; ++page) {
        const QByteArray key = bytes("00") + char(page);
        Read commands = read(0xDC2B, key, 2 + 2 * 8, QStringLiteral("Commands"),
                             QStringLiteral("Failed To Refresh Command!"), bytes("F8") + key)
                            .keyNotEchoed()
                            .withFixed(0, 2)
                            .list(1, 2, 8)
                            .pageOfList()
                            .guardingSaves()
                            // Each command's number (shown plus one), target
                            // and parameters, all said as read under a type no
                            // row names (200, where the type rests while the
                            // others are moved), as on the other logic pages.
                            .showingEachItem({numberAt(0), choiceResting(1, 200, 1), numberAt(2), numberAt(3),
                                              numberAt(4), numberAt(5), numberAt(6), numberAt(7)});
        r.reads << commands;
        // Block 2's, picked in the block list, under its index.
        Read two = underKey({commands}, 0, 1).first();
        two.lead = bytes("F8") + two.key;
        r.pickReads << two;
    }
}

// One page of a list's record numbers, [0x7A, category, page]: the reply
// repeats the request, then the page, the page count, the numbers in the
// page and each number high byte first (one a page), all kept.
Read recordNumbers(uchar category, int page, int pages, int number)
{
    const QByteArray key = QByteArray(1, char(0x7A)) + char(category) + char(page);
    // The reply's third byte is no key the page checks: a reply for another
    // page names that page in the next byte, a refusal.
    return read(0x2024, key, 5, list, QStringLiteral("Failed To Get Record NO!"))
        .withFixed(0, uchar(page))
        .withFixed(1, uchar(pages))
        .list(2, 3, 2)
        .withFixed(3, uchar(number >> 8))
        .withFixed(4, uchar(number & 0xFF))
        .refusesOtherKey()
        .guardingSaves()
        .showingNothing();
}

// The converter's detail of one record, [0x7B, number]: the status, then the
// detail from its fifth byte on (the kind byte at 45, the number at 46). It
// shows only beside a condition that names its number.
Read converterDetail(int number, int length, const char *failed, uchar kind, uchar deviceNumber)
{
    return read(0x2024, QByteArray(1, char(0x7B)) + char(number >> 8) + char(number & 0xFF), length, list,
                QString::fromLatin1(failed), bytes("F8"))
        .withFixed(45, kind)
        .withFixed(46, deviceNumber)
        .guardingSaves()
        .showingNothing();
}

// Zone A and B name sensor 3 of the converter, of the motion kind: its second
// value says Detected (1.0) for zone A and Normal for zone B, which the page
// saves as both values of each zone.
const uchar sensorZone = 3;

Row converterPage()
{
    // 64 blocks; the 57-byte record after its index: two zones, flags, a
    // time window from clock, sun or prayer times, weekdays, kept bytes, the
    // light channel and two voltage windows. The mask's bit 2 is no item's;
    // of the byte before it, the valid bit and the voltages'. Byte 50 goes
    // out zero.
    LogicShape shape{"LogicTemplate1", 0x807A, "Kez V2.05", 64, 58, 26, 50, {}, {{5, 0x83}, {6, 0xFB}}, 11, {50}};
    Row r = blockListPage(shape);
    const int condition = conditionRead(r);
    r.reads[condition].withFixed(23, sensorZone).withFixed(32, sensorZone);
    const QByteArray one = bytes("3F800000");
    for (int i = 0; i < 4; ++i) {
        r.reads[condition].withFixed(24 + i, uchar(one.at(i))).withFixed(28 + i, uchar(one.at(i)));
        r.reads[condition].withFixed(33 + i, 0).withFixed(37 + i, 0);
    }
    // The voltage bits and the mask, relation, delay, each flag's number and
    // state, the window's start and end (source, offset, minutes), weekdays,
    // the zones' numbers and values (kept: the sensor the lists name), the
    // light channel's number and state and the two voltage windows (the kept
    // byte and words are not shown); live, the running time, the flags, the
    // clock in seconds and the weekday, each zone's value (its first byte:
    // a whole part above 0 shows Detected), the light channel's state and
    // the two voltages.
    QVector<FieldAt> zones{ticksAt(5),      ticksAt(6),   choiceAt(7),     numberAt(8, 2),  numberAt(10),
                           choiceAt(11),    numberAt(12), choiceAt(13),    choiceAt(14, 2), choiceAt(15, 2),
                           numberAt(16, 2), choiceAt(18, 2), choiceAt(19, 2), numberAt(20, 2), ticksAt(22),
                           numberAt(23),    numberAt(24, 4), numberAt(28, 4), numberAt(32),   numberAt(33, 4),
                           numberAt(37, 4), numberAt(51), choiceAt(52)};
    for (int voltage = 53; voltage < 57; ++voltage)
        zones << numberAt(voltage);
    r.reads[condition].showing(zones);
    for (Read &status : r.reads) {
        if (status.operation == 0x2024 && status.key == bytes("1400"))
            status.showing({numberAt(0, 2), numberAt(2), choiceAt(3), numberAt(4), choiceAt(5), numberAt(6, 4),
                            choiceAt(10), choiceAt(11, 'A'), choiceAt(15, 'A'), choiceAt(23), numberAt(24),
                            numberAt(25)});
    }
    pagedCommands(r);
    // The lights in two pages (records 1 and 2), the sensors in one (record
    // 3). The zones name the sensor: its comment and model show beside each;
    // no light shows, the light channel naming neither.
    putFirst(r, {recordNumbers(0x10, 0, 2, 1), recordNumbers(0x10, 1, 2, 2),
                 converterDetail(1, 59, "Failed To Get Zigbee Light Detail!", 0x13, 5),
                 converterDetail(2, 59, "Failed To Get Zigbee Light Detail!", 0x13, 6),
                 recordNumbers(0x20, 0, 1, 3),
                 converterDetail(3, 61, "Failed To Get Zigbee Security Sensor Detail!", 0x22, sensorZone)
                     .showing({textAt(2, 10), textAt(12, 32)})});
    r.reads[0].pageOfList();
    r.reads[1].pageOfList();
    r.beforeOpen = [] { zigbeeConverterLists().clear(BusAddress{1, 2}); };
    // The status after the echo and 0xF8: the running time in two bytes
    // high first (0x5A7F), Flag A's number (164) and state (201: On), Flag
    // B's number (238) and state (19: On).
    r.shows << Shown{QStringLiteral("Condition Status"), QStringLiteral("label Running time is 23167 seconds")}
            << Shown{QStringLiteral("Condition Status"), QStringLiteral("label Flag A NO.164 is On")}
            << Shown{QStringLiteral("Condition Status"), QStringLiteral("label Flag B NO.238 is On")};
    return r;
}

// The gateway's devices the conditions name: light channel 5, zones 3 and 7,
// environment sensor 4; a record of each kind (lighting 0x11, security 0x12,
// environment 0x17) of 93, 100 and 116 bytes, its number at byte 75.
const uchar gatewayZones[2] = {3, 7};
const uchar gatewaySensor = 4;

QByteArray gatewayRecord(int size, int recordNo, int number)
{
    return ZigbeePeers::gatewayWire(size, recordNo, QByteArray("00124B0001020304"), "0000", QByteArray("ZB-1"),
                                    QByteArray("Hall"), 1, {{75, QByteArray(1, char(number))}});
}

// On the local network the lists come in gateway frames, a page each: the
// gateway, the category, the page, one page in all and its records.
QByteArray gatewayListFrame(const QByteArray &request)
{
    if (request.size() < 14)
        return QByteArray();
    const uchar category = uchar(request.at(10));
    QList<QByteArray> records;
    if (category == 0x11)
        records << gatewayRecord(93, 1, 5);
    else if (category == 0x12)
        records << gatewayRecord(100, 2, gatewayZones[0]) << gatewayRecord(100, 3, gatewayZones[1]);
    else if (category == 0x17)
        records << gatewayRecord(116, 4, gatewaySensor);
    QByteArray data = bytes("0010");
    data.append(char(1)).append(char(2)).append(char(category)).append(request.at(11));
    data.append(char(1)).append(char(records.size()));
    for (const QByteArray &record : records)
        data.append(record);
    return Bus::buildGatewayFrame(0x00B9, data);
}

Row gatewayPage()
{
    // 64 blocks; the 67-byte record after its index: the mask of two bytes
    // (the valid bit and environment B's in the first), relation, delay,
    // flags, a time window, weekdays, two zones and the light channel by
    // number and state, then two environment sensors, each a number and two
    // readings of a kind and a range in little-endian floats.
    LogicShape shape{"LogicTemplate21", 32943, "Kez V2.05", 64, 68, 34, 50, {}, {{5, 0x81}}, 11};
    Row r = blockListPage(shape);
    const int condition = conditionRead(r);
    // The numbers the gateway's lists carry, so a checked zone or sensor saves.
    r.reads[condition]
        .withFixed(23, gatewayZones[0])
        .withFixed(25, gatewayZones[1])
        .withFixed(29, gatewaySensor)
        .withFixed(48, gatewaySensor);
    // The mask, relation, delay, each flag's number and state, the window's
    // start and end (source, offset, minutes), weekdays, each zone's and the
    // light channel's number (the zones' kept: the lists name them) and
    // state, then each environment sensor's number (kept) and its two kinds
    // with their ranges (little-endian floats, shown as held); live, the running time, the flags,
    // the clock in seconds and the weekday, the zones' and the channel's
    // states and each sensor's two kinds (a reading shows only beside a kind
    // that names one).
    QVector<FieldAt> environment{ticksAt(5),      ticksAt(6),      choiceAt(7),     numberAt(8, 2), numberAt(10),
                                 choiceAt(11),    numberAt(12),    choiceAt(13),    choiceAt(14, 2), choiceAt(15, 2),
                                 numberAt(16, 2), choiceAt(18, 2), choiceAt(19, 2), numberAt(20, 2), ticksAt(22),
                                 numberAt(23),    choiceAt(24),    numberAt(25),    choiceAt(26),   numberAt(27),
                                 choiceAt(28)};
    for (int sensor = 29; sensor < 67; sensor += 19) {
        environment << numberAt(sensor);
        for (int kind = sensor + 1; kind < sensor + 19; kind += 9)
            environment << choiceAt(kind) << floatAt(kind + 1) << floatAt(kind + 5);
    }
    r.reads[condition].showing(environment);
    // A sensor row's values are written in the format of the kind shown
    // beside them; a kind picked changes only the unit.
    for (Save &save : r.saves) {
        if (save.group == QLatin1String("Edit Condition"))
            save.decimalsByValue = true;
    }
    QVector<FieldAt> live{numberAt(0, 2), numberAt(2), choiceAt(3), numberAt(4), choiceAt(5), numberAt(6, 4),
                          choiceAt(10), choiceAt(11), choiceAt(12), choiceAt(13)};
    for (int kind = 14; kind < 34; kind += 5)
        live << choiceAt(kind);
    for (Read &status : r.reads) {
        if (status.operation == 0x2024 && status.key == bytes("1400"))
            status.showing(live);
    }
    pagedCommands(r);
    r.gatewayFrame = gatewayListFrame;
    r.beforeOpen = [] { zigbeeGatewayLists().clear(BusAddress{1, 2}); };
    // The status after the echo and 0xF8: the running time in two bytes
    // high first (0x5A7F), Flag A's number (164) and state (201: On), Flag
    // B's number (238) and state (19: On).
    r.shows << Shown{QStringLiteral("Condition Status"), QStringLiteral("label Running time is 23167 seconds")}
            << Shown{QStringLiteral("Condition Status"), QStringLiteral("label Flag A NO.164 is On")}
            << Shown{QStringLiteral("Condition Status"), QStringLiteral("label Flag B NO.238 is On")};
    return r;
}

} // namespace

QVector<Row> logicZigbeeRows()
{
    return {converterPage(), gatewayPage()};
}

} // namespace Conformance
