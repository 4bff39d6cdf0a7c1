#include "ciapcomdlg.h"

CIAPComDlg::CIAPComDlg(QWidget *parent)
    : CIAPPageDlg(Route::Serial, 135, parent)
{
}

CIAPComDlg::~CIAPComDlg()
{
    finishTransfer();
    port.Close();
}

void CIAPComDlg::runTransfer(const TransferSettings &settings, std::shared_ptr<const LoadedObject> object)
{
    const auto setFields = [&]() {
        port.Close();
        port.targetSubnet = quint32(settings.subnetId);
        port.targetDevice = quint32(settings.deviceId);
        port.expectedType = settings.expectedType;
        port.objectCode = settings.objectCode();
    };
    if (settings.operationType == TransferSettings::Restore) {
        if (!object) {
            appendLog(QStringLiteral("Load file failed,please load file again!!!"));
        } else {
            setFields();
            appendLog(QStringLiteral("Initializing..."));
            if (prepareDevice(settings))
                sendFirmware(*object);
        }
    } else if (settings.receivePath.isEmpty()) {
        appendLog(QStringLiteral("The path of recv file is invalid,please select file again!!!"));
    } else {
        setFields();
        if (prepareDevice(settings))
            backupData(settings);
    }
    port.Close();
    endTransfer();
}

bool CIAPComDlg::prepareDevice(const TransferSettings &settings)
{
    const bool restore = settings.operationType == TransferSettings::Restore;
    const auto open = [&](qint32 baud) {
        if (port.Open(settings.port, baud))
            return true;
        appendLog(QStringLiteral("Init serial port failed!!!"));
        return false;
    };
    if (settings.transferMode == TransferSettings::Normal) {
        if (!open(9600))
            return false;
        if (restore && settings.operationObject == TransferSettings::Firmware) {
            uchar noReply = 1;
            const bool matched = port.CheckDevice(runFlag(), &noReply);
            if (!IapTransfer::deviceCheckPasses(matched, noReply, runFlag(), *this))
                return false;
        }
        if (!port.Send9600(runFlag())) {
            IapTransfer::stepFailed(*this, runFlag(),
                                    QStringLiteral("Initialization error,Send9600() failed!!!"));
            return false;
        }
        port.Close();
    }
    if (!open(115200))
        return false;
    if (!restore && !port.WaitA157(runFlag())) {
        IapTransfer::stepFailed(*this, runFlag(),
                                QStringLiteral("Initialization error,wait 0xA157 failed!!!"));
        return false;
    }
    return true;
}

bool CIAPComDlg::sendFirmware(const LoadedObject &object)
{
    DirectRoute route(port, runFlag());
    return IapTransfer::restoreObject(route, object, halvicWindow(), runFlag(), *this);
}

bool CIAPComDlg::backupData(const TransferSettings &settings)
{
    DirectRoute route(port, runFlag());
    return IapTransfer::backupObject(route, settings.receivePath, runFlag(), *this);
}
