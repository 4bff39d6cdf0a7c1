#pragma once

#include "busoperation.h"
#include "field.h"

// The bus operations on the IR slots of an IR emitter. Every reply but the
// free space and Send IR leads with its status byte.
namespace IrSlotOperations {

// Status; the count of enabled slots; the position byte of the first list read.
inline const BusOperation readIRNumber =
    BusOperation{BusOperation::Reads, QStringLiteral("Get IR Number"), 0xD914, {}, 0, 0}.replying(2);
// [position, count asked]; status, two unused, k, k slot numbers, next position.
inline const BusOperation readIRList =
    BusOperation{BusOperation::Reads, QStringLiteral("Get IR List"), 0xD916, {}, 0, 0}.lengthJudgedBy(
        QStringLiteral("its count: the next position follows the numbers it counts"));
// [slot, part]; status, three unused, the 10 bytes of the part.
inline const BusOperation readIRComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Comment"), 0xD90C, {}, 0, 0}.replying(13);
// [slot, part, 10 bytes].
inline const BusOperation writeIRComment{BusOperation::Writes, QStringLiteral("Save %1th Comment"), 0xD90E, {}, 0, 0};
// Total and free, high byte first, no status.
inline const BusOperation readFreeSpace =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Free Space"), 0xD978}.replying(4);
inline const BusOperation deleteSlot{BusOperation::Writes, QStringLiteral("Delete Current IR"), 0xD904, {}, 0, 0};
inline const BusOperation deleteAll{BusOperation::Writes, QStringLiteral("Delete All IR"), 0xD9E0, {}, 0, 0, 1, 10000};
// [slot, declared length high, low], then chunks of 16 code bytes.
inline const BusOperation startUpload{BusOperation::Writes, QStringLiteral("Upload Code"), 0xD900, {}, 0, 0};
inline const BusOperation uploadChunk{BusOperation::Writes, QStringLiteral("Upload Code"), 0xD906, {}, 0, 0};
// Or [0x01, slot, length high, low, packet number, count, the packet's bytes].
inline const BusOperation uploadPacket{BusOperation::Writes, QStringLiteral("Upload Code"), 0xD906, {}, 0, 0};
// [slot, 0]: any reply that passes the checks (not the one on our address) will do.
inline const BusOperation sendIR{BusOperation::Writes, QStringLiteral("Send IR"), 0xD912, {}, 0, -1, 3, 1000, -3,
                                 QStringLiteral("Failed To Send IR!")};

constexpr int listPiece = 11;
constexpr int commentPart = 10;
constexpr int chunkLength = 16;

// The whole comment, 20 bytes sent in two parts of 10.
inline const Field comment = Field::text(0, 2 * commentPart);

// The replies' records, after the status byte where there is one.
namespace Replies {
// Get IR Number.
inline const Field enabledCount = Field::u8(0);
inline const Field firstListPosition = Field::u8(1);
// Get IR List: k, then k slot numbers of one byte, then the next position.
inline const Field listCount = Field::u8(2);
constexpr int listFirst = 3;
constexpr int listItemWidth = 1;
// Get Comment: where one part's bytes lie; they are taken raw and read as
// text only once both parts are joined (a character may span the two).
inline const Field commentBytes = Field::text(3, commentPart);
// Get Free Space.
inline const Field totalSpace = Field::u16be(0);
inline const Field freeSpace = Field::u16be(2);
} // namespace Replies

} // namespace IrSlotOperations
