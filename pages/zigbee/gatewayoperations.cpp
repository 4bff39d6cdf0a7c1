#include "gatewayoperations.h"

#include "busframes.h"
#include "bytelist.h"
#include "crc16.h"

#include <iterator>

namespace ZigbeeGatewayOps {

// The reply repeats the sub-command and the category; the page index follows
// a byte that is passed over.
const BusOperation recordNumbers =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Record NO"), 0x2024, QByteArray(1, char(0x7A)), 2, -1}
        .replying(4)
        .countingItems(3, 4, 2);
// The reply repeats the sub-command; the status byte follows category and number.
const BusOperation deviceDetail{BusOperation::Reads, QStringLiteral("Get Device Detail"), 0x2024, QByteArray(1, char(0x7B)), 1, 3};

namespace {

const CategoryTexts texts[] = {
    {DeviceCategory::powerManagement, "Get Power Management Device Detail", nullptr},
    {DeviceCategory::lighting, "Get Lighting Device Detail", nullptr},
    {DeviceCategory::security, "Get Security Device Detail", "Failed To Security Device Detail!"},
    {DeviceCategory::curtain, "Get Curtain Device Detail", nullptr},
    {DeviceCategory::fanTemperature, "Get Fan Temperature Device Detail", nullptr},
    {DeviceCategory::sceneSwitch, "Get Scene Switch Device Detail", nullptr},
    {DeviceCategory::rot, "Get ROT Device Detail", nullptr},
    {DeviceCategory::environment, "Get Environment Device Detail", nullptr},
    {DeviceCategory::unknown, "Get Unknown Device Detail", nullptr},
};

} // namespace

const CategoryTexts &categoryTexts(DeviceCategory category)
{
    for (const CategoryTexts &entry : texts) {
        if (entry.category == category)
            return entry;
    }
    return texts[std::size(texts) - 1];
}

BusOperation detailOperation(DeviceCategory category, bool oldUnknownLayout)
{
    const CategoryTexts &entry = categoryTexts(category);
    // Category and record NO., then the category's record from its wire offset 2.
    BusOperation operation = deviceDetail.replying(1 + gatewayWireSize(category, oldUnknownLayout));
    operation.name = QString::fromLatin1(entry.detailName);
    if (entry.failedOverride)
        operation.failedOverride = QString::fromLatin1(entry.failedOverride);
    return operation;
}

QByteArray deviceListRequest(int subnetId, int deviceId, DeviceCategory category, int page)
{
    return Bus::buildGatewayFrame(frameRequest, byteList({0x00, deviceListFrame, subnetId, deviceId, int(category), page}));
}

bool isDeviceListFrame(const uchar *data, qint64 length, int subnetId, int deviceId)
{
    if (!data || length < 16 || data[0] != 0xCC || data[1] != 0xCC)
        return false;
    if (data[4] != (frameReply >> 8) || data[5] != (frameReply & 0xFF) || data[7] != deviceListFrame)
        return false;
    if (data[8] != uchar(subnetId) || data[9] != uchar(deviceId))
        return false;
    // The frame's own length must lie within what arrived: nothing past it is read.
    const int frameLength = (data[2] << 8) | data[3];
    if (frameLength < 16 || frameLength > length)
        return false;
    return checkCrc(data, quint16(frameLength - 2));
}

} // namespace ZigbeeGatewayOps
