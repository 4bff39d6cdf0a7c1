#include "cnetworkdlg.h"

#include "transferimage.h"

namespace dravic {

namespace {

// The boot loader may take a while to answer its first block.
int attemptsFor(int call)
{
    return call == 0 ? 60 : 10;
}

} // namespace

CNetworkDlg::CNetworkDlg(QWidget *parent)
    : CTransferPageDlg(Route::Network, 135, parent)
{
}

CNetworkDlg::~CNetworkDlg()
{
    finishTransfer();
}

bool CNetworkDlg::prepareLink(const TransferSettings &settings)
{
    link.Close();
    link.targetSubnet = quint32(settings.subnet);
    link.targetDevice = quint32(settings.device);
    link.expectedType = settings.deviceType;
    link.objectCode = settings.objectCode;
    link.replyWaitMs = timings.replyWaitMs;
    if (!link.Open(settings.port.toLatin1())) {
        showMessage(QStringLiteral("Init ip address failed!"));
        return false;
    }
    if (settings.transferMode == TransferSettings::Normal && !link.Send9600(runFlag())) {
        showTimeout();
        return false;
    }
    return true;
}

int CNetworkDlg::runTransfer(const TransferSettings &settings)
{
    if (settings.operationType == TransferSettings::Backup) {
        if (settings.receivePath.isEmpty()) {
            showMessage(QStringLiteral("Recv file path can not be null!"));
        } else if (prepareLink(settings)) {
            runBackupLoop(settings, [this](quint16 *index, quint16 *count, quint16 *size,
                                           QByteArray *data, int call) {
                QByteArray reply;
                quint32 length = 0;
                if (!link.ReadBlock(index, count, size, &reply, &length, runFlag(), attemptsFor(call)))
                    return false;
                *data = reply.mid(34, int(length) - 20);
                return true;
            });
        }
    } else {
        TransferImage image;
        if (prepareImage(settings, false, image) && prepareLink(settings)) {
            const int size = settings.blockSize;
            const int blocks = image.blocks;
            runWriteLoop(blocks, [&](quint16 *index, int call) {
                return link.WriteBlock(size, index, quint16(blocks), image.bytes, runFlag(),
                                       attemptsFor(call));
            });
        }
    }
    link.Close();
    return 0;
}

} // namespace dravic
