#pragma once

#include "bootlink.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <memory>

struct HalvicWindow;
class CUdpLink;

// The values a transfer needs, taken from the page's controls on the dialog
// thread when Send starts; the worker never reads a widget.
struct TransferSettings
{
    enum Mode { Normal = 0, Continue = 1 };
    enum Type { Backup = 0, Restore = 1 };
    enum Object { Firmware = 0, PictureData = 1, ConfigData = 2, CommandData = 3 };

    int transferMode = Normal;
    int operationType = Restore;
    int operationObject = Firmware;
    // The device (serial and IP pages) or the gateway (gateway page).
    int subnetId = 0;
    int deviceId = 0;
    // The device behind the gateway.
    int targetSubnetId = 0;
    int targetDeviceId = 0;
    // The serial port's name, or the chosen local IPv4 address.
    QString port;
    quint16 expectedType = 0;
    QString receivePath;

    uchar objectCode() const { return uchar(operationObject + 1); }
};

// What Halvic reports of a firmware image.
struct FirmwareFields
{
    quint32 imageStart = 0;
    quint32 appStart = 0;
    quint32 imageSize = 0;
    quint32 appAreaKb = 0;
    quint32 mcuType = 0;
    quint32 mcuSize = 0;
    quint32 deviceType = 0;
    quint32 encryptVersion = 0;
    std::array<quint32, 6> version{};
};

// The object loaded on a page. A worker keeps its own reference, so a reload
// during a transfer never changes the image it sends.
struct LoadedObject
{
    int object = TransferSettings::Firmware;
    QByteArray image;
    int blockCount = 0;
    int blockBase = 0;
    FirmwareFields firmware;
    qint64 fileSize = 0;
};

// Where a transfer's results go: the page's log box, its progress bar, the
// main dialog's captured packages, the device-type question.
class TransferReporter
{
public:
    virtual ~TransferReporter() = default;
    virtual void log(const QString &line) = 0;
    virtual void info(const QString &line) = 0;
    virtual void setProgress(bool visible, int position) = 0;
    // index 0: forget the packages captured before; 1 to 3: package A to C.
    virtual void capturePackage(int index, const QByteArray &package) = 0;
    // The question after a device of another type answered: true stops.
    virtual bool stopOnWrongDeviceType() = 0;
};

// The package and block steps of one route.
class TransferRoute
{
public:
    virtual ~TransferRoute() = default;
    // stored: the package as the transport returns it; length its frame's L.
    virtual bool readPackage(quint16 index, QByteArray *stored, quint32 *length) = 0;
    virtual bool writePackage(quint16 index, const QByteArray &package) = 0;
    // Sends block k; *next is the block to send after it.
    virtual bool writeBlock(quint16 k, quint16 count, const QByteArray &image, int base, int *next) = 0;
    // Reads block k; *count and *size are in-out, data the block's bytes.
    virtual bool readBlock(quint16 k, quint16 *count, quint16 *size, QByteArray *data, int *next) = 0;
    // How Halvic finds a package in its slot: 0 a reply frame, 1 a datagram.
    virtual quint32 layoutCode() const = 0;
};

// Serial and IP: the device's acknowledgement names the block to follow.
class DirectRoute : public TransferRoute
{
public:
    DirectRoute(CBootLink &link, const RunFlag *run);
    bool readPackage(quint16 index, QByteArray *stored, quint32 *length) override;
    bool writePackage(quint16 index, const QByteArray &package) override;
    bool writeBlock(quint16 k, quint16 count, const QByteArray &image, int base, int *next) override;
    bool readBlock(quint16 k, quint16 *count, quint16 *size, QByteArray *data, int *next) override;
    quint32 layoutCode() const override;

private:
    CBootLink &link;
    const RunFlag *run;
};

// Gateway: every reply must name the block asked for; the next is k + 1.
class IndirectRoute : public TransferRoute
{
public:
    IndirectRoute(CUdpLink &link, const RunFlag *run);
    bool readPackage(quint16 index, QByteArray *stored, quint32 *length) override;
    bool writePackage(quint16 index, const QByteArray &package) override;
    bool writeBlock(quint16 k, quint16 count, const QByteArray &image, int base, int *next) override;
    bool readBlock(quint16 k, quint16 *count, quint16 *size, QByteArray *data, int *next) override;
    quint32 layoutCode() const override { return 0; }

private:
    CUdpLink &link;
    const RunFlag *run;
};

namespace IapTransfer {

constexpr int firmwareBufferSize = 512 * 1024 + 1;
constexpr qint64 firmwareFileLimit = 512 * 1024;
// Block numbers travel as 16-bit values.
constexpr int maxBlockCount = 65535;
// A backup larger than the largest object a device can address is refused.
constexpr qint64 maxBackupSize = qint64(maxBlockCount) * 1024;
constexpr int packageSlotSize = 6000;

// Reads the send file into a new loaded object, writing the file-information
// lines and logging failures; null when the load failed. firmware holds the
// fields Halvic reported (cleared first for a firmware file).
std::shared_ptr<LoadedObject> loadSendFile(const QString &path, int object, uchar fillByte,
                                           const HalvicWindow *window, FirmwareFields &firmware,
                                           const std::function<QString(quint16)> &deviceTypeText,
                                           TransferReporter &reporter);

// Logs the failure line of a step and returns false; a step that failed
// because Stop was pressed reports nothing, as a Stop between blocks does.
bool stepFailed(TransferReporter &reporter, const RunFlag *run, const QString &line);

// The device-check step: true to go on with the next step.
bool deviceCheckPasses(bool matched, uchar noReply, const RunFlag *run, TransferReporter &reporter);

// The restore after the device's preparation: packages (firmware only), then
// the blocks.
bool restoreObject(TransferRoute &route, const LoadedObject &object, const HalvicWindow *window,
                   const RunFlag *run, TransferReporter &reporter);
// The backup after the preparation: blocks into the receive file.
bool backupObject(TransferRoute &route, const QString &receivePath, const RunFlag *run,
                  TransferReporter &reporter);

QString progressText(int k, int count, int percent);

} // namespace IapTransfer
