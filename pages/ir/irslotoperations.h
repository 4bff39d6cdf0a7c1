#pragma once

#include "busoperation.h"

// The bus operations on the IR slots of an IR emitter. Every reply but the
// free space and Send IR leads with its status byte.
namespace IrSlotOperations {

// Status; the count of enabled slots; the position byte of the first list read.
inline const BusOperation readIRNumber{QStringLiteral("Get IR Number"), 0xD914, {}, 0, 0};
// [position, count asked]; status, two unused, k, k slot numbers, next position.
inline const BusOperation readIRList{QStringLiteral("Get IR List"), 0xD916, {}, 0, 0};
// [slot, part]; status, three unused, the 10 bytes of the part.
inline const BusOperation readIRComment{QStringLiteral("Get %1th Comment"), 0xD90C, {}, 0, 0};
// [slot, part, 10 bytes].
inline const BusOperation writeIRComment{QStringLiteral("Save %1th Comment"), 0xD90E, {}, 0, 0};
// Total and free, high byte first, no status.
inline const BusOperation readFreeSpace{QStringLiteral("Get Free Space"), 0xD978};
inline const BusOperation deleteSlot{QStringLiteral("Delete Current IR"), 0xD904, {}, 0, 0};
inline const BusOperation deleteAll{QStringLiteral("Delete All IR"), 0xD9E0, {}, 0, 0, 1, 10000};
// [slot, declared length high, low], then chunks of 16 code bytes.
inline const BusOperation startUpload{QStringLiteral("Upload Code"), 0xD900, {}, 0, 0};
inline const BusOperation uploadChunk{QStringLiteral("Upload Code"), 0xD906, {}, 0, 0};
// Or [0x01, slot, length high, low, packet number, count, the packet's bytes].
inline const BusOperation uploadPacket{QStringLiteral("Upload Code"), 0xD906, {}, 0, 0};
// [slot, 0]: any reply that passes the checks (not the one on our address) will do.
inline const BusOperation sendIR{QStringLiteral("Send IR"), 0xD912, {}, 0, -1, 3, 1000, -3,
                                 QStringLiteral("Failed To Send IR!")};

constexpr int listPiece = 11;
constexpr int commentPart = 10;
constexpr int chunkLength = 16;

} // namespace IrSlotOperations
