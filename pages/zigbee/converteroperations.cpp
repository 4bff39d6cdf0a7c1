#include "converteroperations.h"

namespace ZigbeeConverterOps {

const BusOperation recordNumbers{BusOperation::Reads, QStringLiteral("Get Record NO"), 0x2024, QByteArray(1, char(0x7A)), 2, -1};
// All three request bytes come back, then the status byte.
const BusOperation deviceDetail{BusOperation::Reads, QStringLiteral("Get Zigbee Device Detail"), 0x2024, QByteArray(1, char(0x7B)), 3, 0};
// The replies repeat the five request bytes and carry no status byte.
const BusOperation statusPage{BusOperation::Reads, QStringLiteral("Get Status"), 0x2024, QByteArray(1, char(0x73)), 5, -1};
const BusOperation powerPage{BusOperation::Reads, QStringLiteral("Get Status"), 0x2024, QByteArray(1, char(0x94)), 5, -1};
const BusOperation openJoinWindow{BusOperation::Writes, QStringLiteral("Open Join Window"), 0x2024, QByteArray(1, char(0x78)), 1, 0};
const BusOperation closeJoinWindow{BusOperation::Writes, QStringLiteral("Close Join Window"), 0x2024, QByteArray(1, char(0x77)), 1, 0};
// The record NO. comes back with the sub-command.
const BusOperation deleteDevice{BusOperation::Writes, QStringLiteral("Delete Selected Device"), 0x2024, QByteArray(1, char(0x74)), 3, 0};

BusOperation detailOperation(ConverterKind kind)
{
    BusOperation operation = deviceDetail;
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
