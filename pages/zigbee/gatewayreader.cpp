#include "gatewayreader.h"

#include "broadcastsocket.h"
#include "bytelist.h"
#include "framewait.h"
#include "gatewayoperations.h"
#include "globals.h"
#include "zigbeereads.h"

#include <type_traits>

using namespace ZigbeeGatewayOps;

ZigbeeGatewayReader::ZigbeeGatewayReader(const GatewayInfo &gateway, Report report)
    : gateway(gateway)
    , report(std::move(report))
{
}

bool ZigbeeGatewayReader::readCategory(DeviceCategory category)
{
    if (!gateway.hasCategory(category))
        return true;
    return readInto(category, false);
}

bool ZigbeeGatewayReader::fillCategory(DeviceCategory category)
{
    return readInto(category, true);
}

bool ZigbeeGatewayReader::fillChannelCategories()
{
    for (DeviceCategory category : {DeviceCategory::powerManagement, DeviceCategory::lighting, DeviceCategory::curtain}) {
        if (!fillCategory(category))
            return false;
    }
    return true;
}

bool ZigbeeGatewayReader::readInto(DeviceCategory category, bool onlyWhenNeeded)
{
    bool done = false;
    zigbeeGatewayLists().visit(category, [&](auto &store) {
        using Store = std::decay_t<decltype(store)>;
        done = store.read(busAddressOf(gateway), onlyWhenNeeded ? Store::ReadKind::FillWhenNeeded : Store::ReadKind::Refill,
                          [this](typename Store::List &records) { return fetch(records); });
    });
    return done;
}

void ZigbeeGatewayReader::fail(const QString &message)
{
    ZigbeeReads::reportFailure(report, message);
}

bool ZigbeeGatewayReader::fetchWires(DeviceCategory category, QVector<QByteArray> &wires)
{
    wires.clear();
    const int size = gatewayWireSize(category, gateway.oldUnknownLayout());
    if (netStyle != 0) {
        QVector<int> numbers;
        if (!ZigbeeReads::readRecordNumbers(recordNumbers, gateway.subnetId, gateway.deviceId, int(category),
                                            numbers, report))
            return false;
        for (int recordNo : qAsConst(numbers)) {
            QByteArray wire;
            if (!fetchDetail(category, recordNo, wire))
                return false;
            wires.append(wire.left(size));
        }
        return true;
    }
    for (int page = 0;; ++page) {
        QByteArray frame;
        if (!fetchFramePage(category, page, frame))
            return false;
        const int count = uchar(frame.at(13));
        for (int i = 0; i < count; ++i)
            wires.append(frame.mid(frameRecordsOffset + i * size, size));
        if (page + 1 >= uchar(frame.at(12)))
            return true;
    }
}

bool ZigbeeGatewayReader::fetchDetail(DeviceCategory category, int recordNo, QByteArray &wire)
{
    const BusOperation operation = detailOperation(category, gateway.oldUnknownLayout());
    const QByteArray data = byteList({recordNo >> 8, recordNo & 0xFF});
    BusReply reply = callDevice(operation, gateway.subnetId, gateway.deviceId, data);
    // After the echo, without the status: category, record NO, record from wire offset 2.
    if (reply.ok()
        && (reply.byte(0) != int(category) || reply.byte(1) != recordNo >> 8 || reply.byte(2) != (recordNo & 0xFF)))
        reply = BusReply(BusReply::Refused);
    if (!reply.ok()) {
        fail(reply.message(operation));
        return false;
    }
    wire = reply.content().mid(1, 2) + reply.content().mid(3);
    return true;
}

bool ZigbeeGatewayReader::fetchFramePage(DeviceCategory category, int page, QByteArray &frame)
{
    const QByteArray request = deviceListRequest(gateway.subnetId, gateway.deviceId, category, page);
    const int size = gatewayWireSize(category, gateway.oldUnknownLayout());
    for (int attempt = 0; attempt < 3 && !BroadcastSocket::stopRequested(); ++attempt) {
        busSocket.clearReceived();
        busSocket.sendRaw(Bus::Kind::Read, reinterpret_cast<const uchar *>(request.constData()), request.size());
        if (!waitDeviceListFrame(2000))
            continue;
        const uchar *data = busSocket.reply();
        const int frameLength = (data[2] << 8) | data[3];
        // A frame of another category or page, or whose records overrun it, uses up the try.
        if (data[10] != uchar(category) || data[11] != uchar(page))
            continue;
        if (frameRecordsOffset + data[13] * size > frameLength - 2)
            continue;
        frame = QByteArray(reinterpret_cast<const char *>(data), frameLength);
        return true;
    }
    // Frames have no record-number step: the detail text stands for both.
    fail(detailOperation(category, gateway.oldUnknownLayout()).timeoutText());
    return false;
}

bool ZigbeeGatewayReader::waitDeviceListFrame(int timeoutMs)
{
    return FrameWait::waitFor([this](const uchar *data, qint64 length) {
        return isDeviceListFrame(data, length, gateway.subnetId, gateway.deviceId);
    }, timeoutMs);
}
