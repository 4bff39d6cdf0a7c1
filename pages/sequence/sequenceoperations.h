#pragma once

#include "busoperation.h"

#include <QVector>

// The sequence operations of relay and dimmer modules and the DMX
// controller, once. Sequences belong to an area; every request leads with the
// area number.
namespace SequenceOps {

// [area, sequence] -> [area, sequence, comment]: the comment's 20 bytes, or
// fewer (the device sends as many as it keeps).
inline const BusOperation readSequenceComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Sequence Comment"), 0xF028, {}, 2}.replying(20).endingShortAfter(0);
// [area, sequence] -> [area, sequence, mode, step count, run count]
inline const BusOperation readSequence =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Sequence"), 0x0012, {}, 2}.replying(3);
// [area, sequence, mode, step count, run count] -> [0xF8]
inline const BusOperation writeSequence{BusOperation::Writes, QStringLiteral("Save Sequence"), 0x0018, {}, 0, 0};
// [area, sequence, step] -> [area, sequence, step, scene, time (tenths, high first)]
inline const BusOperation readStep = BusOperation{BusOperation::Reads, QStringLiteral("Get Step"), 0x0014, {}, 3}.replying(3);
// [area, sequence, step, scene, time high, time low] -> [0xF8]
constexpr quint16 writeStep = 0x0016;
// [area, sequence]: the reply need not be addressed to the tool (all checks but 0x02).
inline const BusOperation runSequence{BusOperation::Writes, QStringLiteral("Run Now"), 0x001A, {}, 0, -1, 3, 1000, -3};
// [area] -> [area, slot count N, existence bitmap, slot 1 in bit 0]: a bit a
// slot, which no item count names.
inline const BusOperation readSequenceCount =
    BusOperation{BusOperation::Reads, QStringLiteral("Get the number of sequence"), 0xF067, {}, 1}
        .replying(1)
        .lengthJudgedBy(QStringLiteral("usedSlots: a bit for each slot the count byte names"));
// [] -> [free sequence space]
inline const BusOperation readSequenceSpace =
    BusOperation{BusOperation::Reads, QStringLiteral("Get surplus sequence space"), 0xF070}.replying(1);
// [area, sequence] -> [0xF8]
inline const BusOperation addSequence{BusOperation::Writes, QStringLiteral("Add Sequence"), 0xF069, {}, 0, 0};
inline const BusOperation clearSequence{BusOperation::Writes, QStringLiteral("Clear Sequence"), 0xF06B, {}, 0, 0};
inline const BusOperation deleteSequence{BusOperation::Writes, QStringLiteral("Delete Sequence"), 0xF072, {}, 0, 0};

// Sequence numbers are one byte: the highest there is.
constexpr int lastSequenceNumber = 255;
// Step times are tenths of a second, at most 60 minutes.
constexpr int maxStepTenths = 36000;

// "m:s:t" of a step time in tenths, a time past 60 minutes as read.
QString stepTimeText(int tenths);
// The slots in use in a slot count's reply content [N, bitmap] (slot 1 in bit
// 0 of the bitmap's byte 0); false when the bitmap holds fewer than N bits.
bool usedSlots(const QByteArray &content, QVector<int> &used);

} // namespace SequenceOps
