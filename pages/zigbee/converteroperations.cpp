#include "converteroperations.h"

namespace ZigbeeConverterOps {

const BusOperation recordNumbers =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Record NO"), 0x2024, QByteArray(1, char(0x7A)), 2, -1}
        .replying(4)
        .countingItems(3, 4, 2);
// All three request bytes come back, then the status byte.
const BusOperation deviceDetail{BusOperation::Reads, QStringLiteral("Get Zigbee Device Detail"), 0x2024, QByteArray(1, char(0x7B)), 3, 0};
// The replies repeat the five request bytes and carry no status byte.
const BusOperation statusPage{BusOperation::Reads, QStringLiteral("Get Status"), 0x2024, QByteArray(1, char(0x73)), 5, -1};
// After the echo: the page count, n, n entries.
const BusOperation powerPage =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Status"), 0x2024, QByteArray(1, char(0x94)), 5, -1}
        .replying(2)
        .countingItems(1, 2, converterPowerEntrySize);
const BusOperation openJoinWindow{BusOperation::Writes, QStringLiteral("Open Join Window"), 0x2024, QByteArray(1, char(0x78)), 1, 0};
const BusOperation closeJoinWindow{BusOperation::Writes, QStringLiteral("Close Join Window"), 0x2024, QByteArray(1, char(0x77)), 1, 0};
// The record NO. comes back with the sub-command.
const BusOperation deleteDevice{BusOperation::Writes, QStringLiteral("Delete Selected Device"), 0x2024, QByteArray(1, char(0x74)), 3, 0};

BusOperation statusOperation(ConverterKind kind, bool restoreCapable)
{
    return statusPage.replying(2).countingItems(1, 2, converterStatusEntrySize(kind, restoreCapable));
}

BusOperation detailOperation(ConverterKind kind, bool restoreCapable)
{
    // The kind's detail bytes: a report's content has the three echoed bytes
    // and the status before them.
    BusOperation operation = deviceDetail.replying(converterDetailLength(kind, restoreCapable) - 4);
    switch (kind) {
    case ConverterKind::light: operation.name = QStringLiteral("Get Zigbee Light Detail"); break;
    case ConverterKind::curtain: operation.name = QStringLiteral("Get Zigbee Curtain Detail"); break;
    case ConverterKind::sensor: operation.name = QStringLiteral("Get Zigbee Security Sensor Detail"); break;
    case ConverterKind::remoteKey: operation.name = QStringLiteral("Get Zigbee Remote Key Detail"); break;
    case ConverterKind::other: operation.name = QStringLiteral("Get Zigbee Unknown Detail"); break;
    }
    return operation;
}

} // namespace ZigbeeConverterOps
