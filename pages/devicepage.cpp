#include "devicepage.h"

#include "broadcastsocket.h"
#include "devicecommon.h"

DevicePage::DevicePage(QWidget *parent)
    : MyDialog(parent)
{
    addJob(1, [this] { readDevice(); });
}

DevicePage::~DevicePage()
{
    threadStop();
}

void DevicePage::addJob(int number, Job work)
{
    jobs.insert(number, std::move(work));
}

void DevicePage::addReadStep(ReadStep step)
{
    readSteps << std::move(step);
}

bool DevicePage::startJob(int number)
{
    if (isThreadRunning())
        return false;
    captureInputs(number);
    running = Target{subnetId, deviceId, deviceType, info, model};
    setBusy(true);
    job = number;
    startThread(true);
    return true;
}

void DevicePage::refresh()
{
    if (isThreadRunning())
        return;
    clearFields();
    startJob(1);
}

void DevicePage::run()
{
    const auto work = jobs.constFind(job);
    if (work != jobs.constEnd())
        (*work)();
}

void DevicePage::readDevice()
{
    QString versionText;
    float version = firmwareVersion;
    if (!readFirmwareVersion(running.subnetId, running.deviceId, ushort(running.deviceType), versionText, version)) {
        report(QStringLiteral("Get Firmware Version (Time Out)!"));
        return;
    }
    firmwareVersion = version;
    showFirmware(versionText);
    emit tabWidgetChanged(versionText, version, 0, 0);
    emit dlgChanged();
    for (const ReadStep &step : qAsConst(readSteps)) {
        if (BroadcastSocket::stopRequested() || !step())
            return;
    }
}

BusReply DevicePage::call(const BusOperation &operation, const QByteArray &data) const
{
    return callDevice(operation, running.subnetId, running.deviceId, data);
}

void DevicePage::report(const QString &text, InfoAudioType type)
{
    if (BroadcastSocket::stopRequested())
        return;
    emit signalsMessage(text, type);
}

bool DevicePage::check(const BusReply &reply, const BusOperation &operation)
{
    if (reply.ok())
        return true;
    const QString text = reply.message(operation);
    if (!text.isEmpty())
        report(text);
    return false;
}
