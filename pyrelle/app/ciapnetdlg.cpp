#include "ciapnetdlg.h"

#include "textutil.h"

CIAPNetDlg::CIAPNetDlg(QWidget *parent)
    : CIAPPageDlg(Route::Network, 136, parent)
{
}

CIAPNetDlg::~CIAPNetDlg()
{
    finishTransfer();
    link.Close();
}

void CIAPNetDlg::runTransfer(const TransferSettings &settings, std::shared_ptr<const LoadedObject> object)
{
    const auto openLink = [&]() {
        link.Close();
        link.targetSubnet = quint32(settings.subnetId);
        link.targetDevice = quint32(settings.deviceId);
        link.expectedType = settings.expectedType;
        link.objectCode = settings.objectCode();
        appendLog(QStringLiteral("Initializing..."));
        if (link.Open(ToNarrow(settings.port, CodePage::Utf8)))
            return true;
        appendLog(QStringLiteral("Initi network failed!!!"));
        return false;
    };
    if (settings.operationType == TransferSettings::Restore) {
        if (!object)
            appendLog(QStringLiteral("Load file failed,please reload file!!!"));
        else if (openLink())
            sendFirmware(settings, *object);
    } else if (settings.receivePath.isEmpty()) {
        appendLog(QStringLiteral("The path of recv file is invalid,please select file again!!!"));
    } else if (openLink()) {
        if (settings.transferMode == TransferSettings::Normal && !link.Send9600(runFlag()))
            IapTransfer::stepFailed(*this, runFlag(),
                                    QStringLiteral("Initialization error,Send9600() failed!!!"));
        else
            backupData(settings);
    }
    link.Close();
    endTransfer();
}

bool CIAPNetDlg::sendFirmware(const TransferSettings &settings, const LoadedObject &object)
{
    if (settings.transferMode == TransferSettings::Normal) {
        if (settings.operationObject == TransferSettings::Firmware) {
            uchar noReply = 1;
            const bool matched = link.CheckDevice(runFlag(), &noReply);
            if (!IapTransfer::deviceCheckPasses(matched, noReply, runFlag(), *this))
                return false;
        }
        if (!link.Send9600(runFlag())) {
            IapTransfer::stepFailed(*this, runFlag(),
                                    QStringLiteral("Initialization error,Send9600() failed!!!"));
            return false;
        }
    }
    DirectRoute route(link, runFlag());
    return IapTransfer::restoreObject(route, object, halvicWindow(), runFlag(), *this);
}

bool CIAPNetDlg::backupData(const TransferSettings &settings)
{
    DirectRoute route(link, runFlag());
    return IapTransfer::backupObject(route, settings.receivePath, runFlag(), *this);
}
