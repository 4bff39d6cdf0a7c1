#pragma once

#include "busoperation.h"
#include "gatewayrecords.h"

#include <QByteArray>

// The Zigbee gateway's queries of its device records: over the bus (server
// and domain styles) as 0x2024 sub-commands, on the local network as gateway
// frames 0xCC 0xCC with command 0x00B8.
namespace ZigbeeGatewayOps {

// [0x7A, category, page] → [0x7A, category, -, page, pages, n, n record NOs].
extern const BusOperation recordNumbers;
// [0x7B, record NO] → [0x7B, category, record NO, 0xF8, record from wire offset 2].
extern const BusOperation deviceDetail;

// The messages of one category's detail read.
struct CategoryTexts
{
    DeviceCategory category;
    const char *detailName;       // "Get Power Management Device Detail"
    const char *failedOverride;   // a failure text off the pattern, or null
};
const CategoryTexts &categoryTexts(DeviceCategory category);
// The detail operation worded for one category, replying with its record
// (the unknown category's as the gateway's firmware lays it out).
BusOperation detailOperation(DeviceCategory category, bool oldUnknownLayout);

constexpr quint16 frameRequest = 0x00B8;
constexpr quint16 frameReply = 0x00B9;
constexpr uchar deviceListFrame = 0x10;
constexpr int frameRecordsOffset = 14;

// The 14-byte device-list request for one page of a category.
QByteArray deviceListRequest(int subnetId, int deviceId, DeviceCategory category, int page);

// Whether the bytes are a whole, sound device-list reply of the gateway at
// subnetId/deviceId (its length within the bytes that arrived, CRC right).
bool isDeviceListFrame(const uchar *data, qint64 length, int subnetId, int deviceId);

} // namespace ZigbeeGatewayOps
