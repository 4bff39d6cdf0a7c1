// The curtain slots of panels: slot 0's setting (status 0xF8 after the
// echoed sub-command and slot) and its 20-byte comment, both saved by the
// group's one Save under the slot number.
#include "familyrows.h"

namespace Conformance {

QVector<Row> curtainRows()
{
    const QByteArray f8(1, char(0xF8));
    const QString group = QStringLiteral("Curtain Setting");
    // Type 32812 has six slots and the stop channel: valid, type code,
    // subnet, device, two channels, send type, stop.
    Row r{QStringLiteral("CurtainTemplate0"), 32812, {}, {}};
    // Type code 2 is the list's second item; the two channel bytes swap
    // their fields for codes 4 and 5, both shown.
    r.reads << read(0x2024, bytes("0e00"), 8, group, QStringLiteral("Failed To Get Curtain Setting!"), f8)
                   .showing({choiceAt(0), choiceAt(1, 2), numberAt(2), numberAt(3), numberAt(4), numberAt(5),
                             choiceAt(6), numberAt(7)})
            << read(0x2024, bytes("1000"), 20, group, QStringLiteral("Failed To Get Curtain Comment!"), f8)
                   .showing({textAt(0, 20)});
    r.saves << save(group, {write(0x2024, bytes("0f00"), 0), write(0x2024, bytes("1100"), 1)});
    // For the odd pattern: status 5A (neither 0 nor 1: said as read, 90),
    // subnet A4 = 164 and device C9 = 201 of the driving device.
    r.shows = {{group, QStringLiteral("combo -1 said 90")}, {group, QStringLiteral("edit 164")},
               {group, QStringLiteral("edit 201")}};
    // Slot 1 picked in the slot combo (its slots stand from the start) once
    // the setting came.
    r.selectors << Selector{group, QStringLiteral("slot combo"), 0, 1, 0};
    // Slot 2's setting and comment, read as slot 1's.
    r.pickReads << underKey(r.reads, 1, 1, 0, 2);
    return {r};
}

} // namespace Conformance
