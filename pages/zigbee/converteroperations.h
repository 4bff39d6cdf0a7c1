#pragma once

#include "busoperation.h"
#include "converterrecords.h"

// The Zigbee converter's reads of its device records (0x2024 sub-commands).
namespace ZigbeeConverterOps {

// [0x7A, kind, page] → [0x7A, kind, -, page, pages, n, n record NOs].
extern const BusOperation recordNumbers;
// [0x7B, record NO] → [0x7B, record NO, 0xF8, the detail bytes].
extern const BusOperation deviceDetail;
// [0x73 or 0x94, kind, 0xFF, 0xFF, page] → the same five, pages, n, n entries.
extern const BusOperation statusPage;
extern const BusOperation powerPage;

// The page's join window and deletes: [sub] or [0x74, record NO] → echo, status.
extern const BusOperation openJoinWindow;
extern const BusOperation closeJoinWindow;
extern const BusOperation deleteDevice;

// The detail read worded for one kind ("Get Zigbee Light Detail", ...),
// replying with the kind's detail bytes.
BusOperation detailOperation(ConverterKind kind, bool restoreCapable);
// The status read of a kind, its pages counting the kind's entries.
BusOperation statusOperation(ConverterKind kind, bool restoreCapable);

} // namespace ZigbeeConverterOps
