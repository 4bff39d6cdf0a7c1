#include "ciapindirectdlg.h"

#include "textutil.h"

CIAPIndirectDlg::CIAPIndirectDlg(QWidget *parent)
    : CIAPPageDlg(Route::Indirect, 137, parent)
{
}

CIAPIndirectDlg::~CIAPIndirectDlg()
{
    finishTransfer();
    link.Close();
}

void CIAPIndirectDlg::runTransfer(const TransferSettings &settings,
                                  std::shared_ptr<const LoadedObject> object)
{
    const auto openLink = [&]() {
        link.Close();
        link.targetSubnet = quint32(settings.subnetId);
        link.targetDevice = quint32(settings.deviceId);
        link.deviceSubnet = quint32(settings.targetSubnetId);
        link.deviceId = quint32(settings.targetDeviceId);
        link.expectedType = settings.expectedType;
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
        backupData(settings);
    }
    link.Close();
    endTransfer();
}

bool CIAPIndirectDlg::prepareDevice(const TransferSettings &settings)
{
    const bool restore = settings.operationType == TransferSettings::Restore;
    if (settings.transferMode == TransferSettings::Normal) {
        if (restore && settings.operationObject == TransferSettings::Firmware) {
            uchar noReply = 1;
            const bool matched = link.CheckDeviceIndirect(runFlag(), &noReply);
            if (!IapTransfer::deviceCheckPasses(matched, noReply, runFlag(), *this))
                return false;
        }
        if (!link.InitPort(9600, runFlag())) {
            IapTransfer::stepFailed(*this, runFlag(),
                                    QStringLiteral("Initialization error,InitPort(9600) failed!!!"));
            return false;
        }
        if (!link.SendA154(runFlag())) {
            IapTransfer::stepFailed(*this, runFlag(),
                                    QStringLiteral("Initialization error,SendA154() failed!!!"));
            return false;
        }
    }
    if (!link.InitPort(115200, runFlag())) {
        IapTransfer::stepFailed(*this, runFlag(),
                                QStringLiteral("Initialization error,InitPort(115200) failed!!!"));
        return false;
    }
    if (!link.WaitA157Indirect(runFlag())) {
        IapTransfer::stepFailed(*this, runFlag(),
                                QStringLiteral("Initialization error,wait 0xA157 failed!!!"));
        return false;
    }
    return true;
}

bool CIAPIndirectDlg::sendFirmware(const TransferSettings &settings, const LoadedObject &object)
{
    link.objectCode = settings.objectCode();
    if (!prepareDevice(settings))
        return false;
    IndirectRoute route(link, runFlag());
    return IapTransfer::restoreObject(route, object, halvicWindow(), runFlag(), *this);
}

bool CIAPIndirectDlg::backupData(const TransferSettings &settings)
{
    link.objectCode = settings.objectCode();
    if (!prepareDevice(settings))
        return false;
    IndirectRoute route(link, runFlag());
    return IapTransfer::backupObject(route, settings.receivePath, runFlag(), *this);
}
