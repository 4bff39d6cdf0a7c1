#include "cserialportdlg.h"

#include "transferimage.h"

namespace dravic {

CSerialPortDlg::CSerialPortDlg(QWidget *parent)
    : CTransferPageDlg(Route::Serial, 133, parent)
{
}

CSerialPortDlg::~CSerialPortDlg()
{
    finishTransfer();
}

void CSerialPortDlg::closeTransport()
{
    port.Close();
}

int CSerialPortDlg::runTransfer(const TransferSettings &settings)
{
    port.replyWaitMs = timings.replyWaitMs;
    port.announceWaitMs = timings.announceWaitMs;
    if (settings.operationType == TransferSettings::Backup)
        backup(settings);
    else
        restore(settings);
    port.Close();
    return 0;
}

bool CSerialPortDlg::openPort(const TransferSettings &settings, int baud)
{
    if (port.Open(settings.port, baud))
        return true;
    showMessage(QStringLiteral("Init serial port failed!"));
    return false;
}

void CSerialPortDlg::backup(const TransferSettings &settings)
{
    if (settings.receivePath.isEmpty()) {
        showMessage(QStringLiteral("Recv file path can not be null!"));
        return;
    }
    port.Close();
    port.targetSubnet = quint32(settings.subnet);
    port.targetDevice = quint32(settings.device);
    port.expectedType = settings.deviceType;
    port.objectCode = settings.objectCode;
    if (settings.transferMode == TransferSettings::Normal) {
        if (!openPort(settings, 9600))
            return;
        if (!port.Send9600(runFlag())) {
            showTimeout();
            return;
        }
        port.Close();
        if (!openPort(settings, settings.baudRate))
            return;
        if (!port.WaitA157(runFlag())) {
            showTimeout();
            return;
        }
    } else if (!openPort(settings, settings.baudRate)) {
        return;
    }
    runBackupLoop(settings, [this](quint16 *index, quint16 *count, quint16 *size, QByteArray *data, int) {
        QByteArray reply;
        quint32 length = 0;
        if (!port.ReadBlock(index, count, size, &reply, &length, runFlag()))
            return false;
        *data = reply.mid(20, int(length) - 20);
        return true;
    });
}

void CSerialPortDlg::restore(const TransferSettings &settings)
{
    TransferImage image;
    if (!prepareImage(settings, false, image))
        return;
    port.Close();
    port.targetSubnet = quint32(settings.subnet);
    port.targetDevice = quint32(settings.device);
    port.expectedType = settings.deviceType;
    port.objectCode = settings.objectCode;

    int attempts = 20;
    if (settings.transferMode == TransferSettings::Continue) {
        if (!openPort(settings, settings.baudRate))
            return;
    } else {
        if (!openPort(settings, 9600))
            return;
        const bool checked = settings.infoFound && settings.objectCode == 1;
        if (checked) {
            // The image names the device it is built for.
            port.expectedType = settings.infoType;
            uchar noReply = 1;
            if (!port.CheckDevice(runFlag(), &noReply)) {
                if (noReply) {
                    showMessage(QStringLiteral("Initialization error,the device is offline!!!"));
                    return;
                }
                showMessage(QStringLiteral("Initialization error,verify device type failed!!!"));
                if (askStopOnWrongType())
                    return;
            }
        }
        if (!port.Send9600(runFlag())) {
            showTimeout();
            return;
        }
        port.Close();
        if (!openPort(settings, settings.baudRate))
            return;
        if (!checked) {
            if (!port.WaitA157(runFlag())) {
                showTimeout();
                return;
            }
            attempts = 10;
        }
    }
    const int size = settings.blockSize;
    const int blocks = image.blocks;
    runWriteLoop(blocks, [&](quint16 *index, int) {
        return port.WriteBlock(size, index, quint16(blocks), image.bytes, runFlag(), attempts);
    });
}

} // namespace dravic
