#include "cindirectdlg.h"

#include "dravicframes.h"
#include "transferimage.h"

#include <QThread>
#include <QVector>

namespace dravic {

CIndirectDlg::CIndirectDlg(QWidget *parent)
    : CTransferPageDlg(Route::Indirect, 136, parent)
{
}

CIndirectDlg::~CIndirectDlg()
{
    finishTransfer();
}

void CIndirectDlg::OnStop()
{
    // The stop goes out before the run flag lets the worker close the link,
    // so it is never lost, and the link sends nothing after it, so no packet
    // the worker had under way reaches the gateway after the stop.
    const bool sent = link.GatewayStop();
    stopRunning();
    if (sent)
        QThread::msleep(ulong(qMax(0, timings.stopPauseMs)));
}

int CIndirectDlg::runTransfer(const TransferSettings &settings)
{
    if (settings.operationType == TransferSettings::Backup)
        backup(settings);
    else
        restore(settings);
    link.Close();
    return 0;
}

bool CIndirectDlg::startGateway(const TransferSettings &settings, quint16 packets, quint16 blocks)
{
    link.Close();
    link.targetSubnet = quint32(settings.subnet);
    link.targetDevice = quint32(settings.device);
    link.deviceSubnet = quint32(settings.targetSubnet);
    link.deviceId = quint32(settings.targetDevice);
    link.expectedType = settings.deviceType;
    link.objectCode = settings.objectCode;
    link.baudCode = settings.baudRate == 115200 ? 1 : 2;
    link.transferMode = uchar(settings.transferMode);
    link.operationType = uchar(settings.operationType + 1);
    link.replyWaitMs = timings.replyWaitMs;
    if (!link.Open(settings.port.toLatin1())) {
        showMessage(QStringLiteral("Init ip address failed!"));
        return false;
    }
    const quint16 size = quint16(qBound(0, settings.blockSize, 0xFFFF));
    if (!link.GatewayStart(packets, blocks, size, runFlag())) {
        showTimeout();
        return false;
    }
    return true;
}

void CIndirectDlg::backup(const TransferSettings &settings)
{
    if (settings.receivePath.isEmpty()) {
        showMessage(QStringLiteral("Recv file path can not be null!"));
        return;
    }
    if (!startGateway(settings, 0xFFFF, 0xFFFF))
        return;
    BackupFile file(settings.receivePath);
    QByteArray packet(Frames::packetSize, '\0');
    quint16 number = 1;
    quint16 count = 0;
    // The gateway pushes its packets: each is written at its own place, once,
    // and the file is kept only when every packet up to the count arrived.
    QVector<bool> received;
    int wait = timings.gatewayFirstWaitMs;
    for (;;) {
        if (!link.GatewayWaitData(&count, &number, reinterpret_cast<uchar *>(packet.data()),
                                  runFlag(), wait)) {
            // The last packet is waited past; a backup that got nothing failed.
            if (file.written() == 0) {
                showTimeout();
                return;
            }
            break;
        }
        wait = timings.gatewayNextWaitMs;
        link.GatewayAck(count, number);
        if (number >= 1 && number <= count) {
            if (received.size() < number)
                received.resize(number);
            if (!received.at(number - 1)) {
                if (!file.writeAt(qint64(number - 1) * Frames::packetSize, packet)) {
                    showMessage(QStringLiteral("Open file failed!"));
                    return;
                }
                received[number - 1] = true;
                showProgress(number, count);
            }
        }
        if (!stillRunning() || number > count)
            break;
    }
    // Stopped by the user after a packet: no file, and nothing to report.
    if (!stillRunning())
        return;
    // A packet that a later one passed is named; a gateway that went quiet
    // before its last packet timed out.
    const int arrived = received.size();
    received.resize(qMax(int(count), arrived));
    const int missing = received.indexOf(false);
    if (missing >= 0 && missing < arrived) {
        showMessage(QStringLiteral("Package %1 never arrived!").arg(missing + 1));
        return;
    }
    if (missing >= 0) {
        showTimeout();
        return;
    }
    if (!file.commit()) {
        showMessage(QStringLiteral("Open file failed!"));
        return;
    }
    showMessage(QStringLiteral("Backup successfully!"));
}

void CIndirectDlg::restore(const TransferSettings &settings)
{
    TransferImage image;
    if (!prepareImage(settings, true, image))
        return;
    const int packets = image.packets;
    if (!startGateway(settings, quint16(packets), quint16(image.blocks)))
        return;
    int lastNamed = 0;
    int wait = timings.gatewayFirstWaitMs;
    for (;;) {
        quint16 number = 0;
        if (!link.GatewayWaitRequest(&number, runFlag(), wait))
            break;
        wait = timings.gatewayNextWaitMs;
        // A request outside the image is never served.
        if (number < 1 || number > packets || !link.GatewaySendPacket(image.bytes, number)) {
            showTimeout();
            return;
        }
        lastNamed = number;
        showProgress(number, packets);
        if (!stillRunning())
            break;
    }
    // The gateway stops asking after the last packet; a restore that ended
    // before it by a time-out failed (a stop by the user is no failure).
    if (lastNamed < packets) {
        showTimeout();
        return;
    }
    if (stillRunning())
        showMessage(QStringLiteral("Restore successfully!"));
}

} // namespace dravic
