#include "iaptransfer.h"

#include "blockresends.h"
#include "bootframes.h"
#include "cudplink.h"
#include "halvic.h"
#include "textutil.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QtEndian>

#include <new>

using namespace IapTransfer;

namespace {

const QString letters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};

// Image bytes past the file's end are not left predictable.
void fillRandom(QByteArray &buffer, qint64 from, qint64 to)
{
    for (qint64 i = from; i < to && i < buffer.size(); ++i)
        buffer[int(i)] = char(QRandomGenerator::global()->bounded(255));
}

QString versionText(const std::array<quint32, 6> &words)
{
    char bytes[24];
    for (int i = 0; i < 6; ++i)
        qToLittleEndian(words[size_t(i)], bytes + 4 * i);
    char printable[24] = {};
    const int count = CopyPrintable(printable, bytes, 24);
    QString text = QString::fromUtf8(printable, count);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

DirectRoute::DirectRoute(CBootLink &transport, const RunFlag *running)
    : link(transport)
    , run(running)
{
}

bool DirectRoute::readPackage(quint16 index, QByteArray *stored, quint32 *length)
{
    return link.ReadPackage(index, length, stored, run);
}

bool DirectRoute::writePackage(quint16 index, const QByteArray &package)
{
    return link.WritePackage(index, package, run);
}

bool DirectRoute::writeBlock(quint16 k, quint16 count, const QByteArray &image, int base, int *next)
{
    quint16 index = k;
    if (!link.WriteBlock(&index, count, image, base, run))
        return false;
    *next = int(index) + 1;
    return true;
}

bool DirectRoute::readBlock(quint16 k, quint16 *count, quint16 *size, QByteArray *data, int *next)
{
    quint16 index = k;
    QByteArray reply;
    quint32 length = 0;
    if (!link.ReadBlock(&index, count, size, &reply, &length, run))
        return false;
    const uchar *frame = reinterpret_cast<const uchar *>(reply.constData()) + link.frameOffset();
    *data = CBootLink::blockData(frame, int(length));
    *next = int(index) + 1;
    return true;
}

quint32 DirectRoute::layoutCode() const
{
    return link.frameOffset() == 0 ? 0 : 1;
}

IndirectRoute::IndirectRoute(CUdpLink &transport, const RunFlag *running)
    : link(transport)
    , run(running)
{
}

bool IndirectRoute::readPackage(quint16 index, QByteArray *stored, quint32 *length)
{
    return link.ReadPackageIndirect(index, length, stored, run);
}

bool IndirectRoute::writePackage(quint16 index, const QByteArray &package)
{
    return link.WritePackageIndirect(index, package, run);
}

bool IndirectRoute::writeBlock(quint16 k, quint16 count, const QByteArray &image, int base, int *next)
{
    if (!link.WriteBlockIndirect(k, count, image, base, run))
        return false;
    *next = int(k) + 1;
    return true;
}

bool IndirectRoute::readBlock(quint16 k, quint16 *count, quint16 *size, QByteArray *data, int *next)
{
    quint16 index = k;
    QByteArray inner;
    quint32 length = 0;
    if (!link.ReadBlockIndirect(&index, count, size, &inner, &length, run))
        return false;
    *data = CBootLink::blockData(reinterpret_cast<const uchar *>(inner.constData()), int(length));
    *next = int(k) + 1;
    return true;
}

namespace IapTransfer {

QString progressText(int k, int count, int percent)
{
    return QString::asprintf("%02d/%02d(%02d%%)", k, count, percent);
}

std::shared_ptr<LoadedObject> loadSendFile(const QString &path, int object, uchar fillByte,
                                           const HalvicWindow *window, FirmwareFields &firmware,
                                           const std::function<QString(quint16)> &deviceTypeText,
                                           TransferReporter &reporter)
{
    const QFileInfo info(path);
    // Only a regular file: opening a named pipe would wait for a writer.
    if (path.isEmpty() || !info.exists() || !info.isFile()) {
        reporter.log(QStringLiteral("The path of send file is invalid,please select file again!!!"));
        return nullptr;
    }
    auto loaded = std::make_shared<LoadedObject>();
    loaded->object = object;

    if (object == TransferSettings::Firmware) {
        firmware = FirmwareFields();
        try {
            loaded->image = QByteArray(firmwareBufferSize, char(fillByte));
        } catch (const std::bad_alloc &) {
            reporter.log(QStringLiteral("failed to malloc memory!!!"));
            return nullptr;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            reporter.log(QStringLiteral("Open file failed!!!!"));
            return nullptr;
        }
        const qint64 size = file.size();
        file.close();
        if (size > firmwareFileLimit) {
            reporter.log(QStringLiteral("The file size exceeds 512K!!!!"));
            return nullptr;
        }
        // The library opens the file itself: it gets the name in the file system's encoding.
        const QByteArray narrowPath = QFile::encodeName(path);
        if (!Decrypt_IAP_STM_Agent(window, narrowPath.constData(), &firmware.imageStart,
                                   &firmware.appStart, &firmware.imageSize, &firmware.appAreaKb,
                                   &firmware.mcuType, &firmware.mcuSize, &firmware.deviceType,
                                   &firmware.encryptVersion,
                                   reinterpret_cast<unsigned char *>(loaded->image.data()),
                                   quint32(loaded->image.size()), firmware.version.data()))
            return nullptr;
        fillRandom(loaded->image, firmware.imageSize, firmwareFileLimit);

        static const char *const chips[] = {"STM8", "STM32F103", "STM32F401"};
        static const char *const sizes[] = {"128K", "512K", "32K"};
        if (firmware.mcuType < 1 || firmware.mcuType > 3) {
            reporter.info(QStringLiteral("MCU type: Unknow"));
            return nullptr;
        }
        reporter.info(QStringLiteral("MCU type: ") + QLatin1String(chips[firmware.mcuType - 1]));
        if (firmware.mcuSize < 1 || firmware.mcuSize > 3) {
            reporter.info(QStringLiteral("MCU size: Unknow"));
            return nullptr;
        }
        reporter.info(QStringLiteral("MCU size: ") + QLatin1String(sizes[firmware.mcuSize - 1]));
        reporter.info(QStringLiteral("Device type: ") + deviceTypeText(quint16(firmware.deviceType)));
        reporter.info(QStringLiteral("Firmversion: %1").arg(versionText(firmware.version)));

        loaded->firmware = firmware;
        loaded->fileSize = firmware.imageSize;
        loaded->blockCount = int(firmware.appAreaKb);
        loaded->blockBase = int(firmware.appStart - firmware.imageStart);
        // The image buffer must hold every block that will be sent.
        if (loaded->blockCount < 1 || loaded->blockBase < 0
            || qint64(loaded->blockBase) + qint64(loaded->blockCount) * 1024 > firmwareFileLimit) {
            reporter.log(QStringLiteral("The file size exceeds 512K!!!!"));
            return nullptr;
        }
        return loaded;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reporter.log(QStringLiteral("Open file failed!!!!"));
        return nullptr;
    }
    const qint64 size = file.size();
    if (size == 0) {
        reporter.log(QStringLiteral("The send file is empty!!!"));
        return nullptr;
    }
    const qint64 blocks = (size + 1023) / 1024;
    if (blocks > maxBlockCount) {
        reporter.log(QStringLiteral("The file size exceeds 65535K!!!!"));
        return nullptr;
    }
    try {
        loaded->image = QByteArray(int(blocks * 1024 + 1), char(fillByte));
    } catch (const std::bad_alloc &) {
        reporter.log(QStringLiteral("failed to malloc memory!!!"));
        return nullptr;
    }
    const QByteArray content = file.read(size);
    if (content.size() != size) {
        reporter.log(QStringLiteral("Open file failed!!!!"));
        return nullptr;
    }
    loaded->image.replace(0, content.size(), content);
    fillRandom(loaded->image, size, blocks * 1024);
    loaded->fileSize = size;
    loaded->blockCount = int(blocks);
    loaded->blockBase = 0;
    return loaded;
}

bool stepFailed(TransferReporter &reporter, const RunFlag *run, const QString &line)
{
    if (isRunning(run))
        reporter.log(line);
    return false;
}

bool deviceCheckPasses(bool matched, uchar noReply, const RunFlag *run, TransferReporter &reporter)
{
    if (matched)
        return true;
    if (noReply || !isRunning(run))
        return stepFailed(reporter, run, QStringLiteral("Initialization error,the device is offline!!!"));
    reporter.log(QStringLiteral("Initialization error,verify device type failed!!!"));
    return !reporter.stopOnWrongDeviceType();
}

namespace {

// The block loop of a restore; false after a failed block.
bool sendBlocks(TransferRoute &route, const QByteArray &image, int base, int count,
                const RunFlag *run, TransferReporter &reporter)
{
    reporter.log(QStringLiteral("Upgrading..."));
    reporter.setProgress(true, 0);
    bool done = false;
    int k = 1;
    BlockResends sends;
    for (;;) {
        if (!sends.take(k)) {
            reporter.log(QStringLiteral("Initialization error,the device keeps asking for package %1!!!").arg(k));
            return false;
        }
        int next = 0;
        if (!route.writeBlock(quint16(k), quint16(count), image, base, &next)) {
            // A Stop during the exchange ends the transfer like a Stop between blocks.
            if (!isRunning(run))
                break;
            reporter.log(QStringLiteral("Initialization error,send package failed!!!"));
            return false;
        }
        const int percent = k * 100 / count;
        reporter.log(progressText(k, count, percent));
        reporter.setProgress(true, percent);
        k = next;
        if (k > count) {
            done = true;
            break;
        }
        if (!isRunning(run))
            break;
    }
    if (done)
        reporter.log(QStringLiteral("Upgrade successfully!!!"));
    reporter.setProgress(false, 0);
    return true;
}

} // namespace

bool restoreObject(TransferRoute &route, const LoadedObject &object, const HalvicWindow *window,
                   const RunFlag *run, TransferReporter &reporter)
{
    if (object.blockCount < 1)
        return false;
    if (object.object != TransferSettings::Firmware)
        return sendBlocks(route, object.image, 0, object.blockCount, run, reporter);

    QByteArray area(3 * packageSlotSize, '\0');
    quint32 lengths[3] = {0, 0, 0};
    reporter.capturePackage(0, QByteArray());
    for (int index = 1; index <= 3; ++index) {
        QByteArray stored;
        quint32 length = 0;
        if (!route.readPackage(quint16(index), &stored, &length))
            return stepFailed(reporter, run,
                              QStringLiteral("Initialization error,read the data of %1 failed!!!")
                                  .arg(letters[index - 1]));
        stored.truncate(packageSlotSize);
        area.replace((index - 1) * packageSlotSize, stored.size(), stored);
        lengths[index - 1] = length;
        reporter.capturePackage(index, stored);
    }

    // The packer may change the image (STM32F401): it works on the worker's own copy.
    QByteArray image = object.image;
    const FirmwareFields &firmware = object.firmware;
    if (!Encrypt_IAP_STM_Agent(window, reinterpret_cast<unsigned char *>(area.data()),
                               quint32(area.size()), lengths, firmware.encryptVersion,
                               firmware.deviceType, route.layoutCode(), firmware.imageStart,
                               firmware.mcuType, firmware.mcuSize,
                               reinterpret_cast<unsigned char *>(image.data()), quint32(image.size()),
                               0))
        return false;

    for (int index = 1; index <= 3; ++index) {
        const quint32 length = qMin<quint32>(lengths[index - 1], packageSlotSize);
        const QByteArray package = area.mid((index - 1) * packageSlotSize, int(length));
        if (!route.writePackage(quint16(index), package))
            return stepFailed(reporter, run,
                              QStringLiteral("Initialization error,write the data of %1 failed!!!")
                                  .arg(letters[index - 1]));
    }
    return sendBlocks(route, image, object.blockBase, object.blockCount, run, reporter);
}

bool backupObject(TransferRoute &route, const QString &receivePath, const RunFlag *run,
                  TransferReporter &reporter)
{
    const QString readFailed = QStringLiteral("Initialization error,read package failed!!!");
    reporter.log(QStringLiteral("Backuping..."));
    reporter.setProgress(true, 0);

    int k = 1;
    quint16 count = 1;
    quint16 size = 1024;
    QByteArray buffer;
    qint64 capacity = 0;
    qint64 position = 0;
    bool stopped = false;
    BlockResends reads;
    for (;;) {
        // A device that keeps naming another block would be asked for ever.
        if (!reads.take(k)) {
            reporter.log(QStringLiteral("Initialization error,the device keeps sending package %1!!!").arg(k));
            return false;
        }
        QByteArray data;
        int next = 0;
        if (!route.readBlock(quint16(k), &count, &size, &data, &next)) {
            if (!isRunning(run)) {
                stopped = true;
                break;
            }
            reporter.log(readFailed);
            return false;
        }
        if (count == 0) {
            reporter.log(readFailed);
            return false;
        }
        // The file holds each block once, in its place: a reply naming
        // another block is not stored, and block k is read again.
        if (next != k + 1)
            continue;
        if (buffer.isNull()) {
            // Sized once, from the first reply; a device that announces more
            // than any object can hold is refused rather than believed.
            capacity = qint64(count) * size;
            if (capacity > maxBackupSize) {
                reporter.log(QStringLiteral("failed to malloc memory!!!"));
                return false;
            }
            try {
                buffer = QByteArray(int(capacity + 1), '\0');
            } catch (const std::bad_alloc &) {
                reporter.log(QStringLiteral("failed to malloc memory!!!"));
                return false;
            }
        }
        if (position + data.size() > capacity) {
            reporter.log(readFailed);
            return false;
        }
        buffer.replace(int(position), data.size(), data);
        position += data.size();

        const int percent = k * 100 / count;
        reporter.log(progressText(k, count, percent));
        reporter.setProgress(true, percent);
        k = next;
        if (k > count)
            break;
        if (!isRunning(run)) {
            stopped = true;
            break;
        }
    }

    // Stopped before the first block: there is nothing to keep, and an
    // earlier backup stays as it is.
    if (!buffer.isNull()) {
        QSaveFile file(receivePath);
        if (!file.open(QIODevice::WriteOnly)) {
            reporter.log(QStringLiteral("Open recv file failed!!!"));
            return false;
        }
        if (file.write(buffer.constData(), position) != position || !file.commit()) {
            reporter.log(QStringLiteral("Write recv file failed!!!"));
            return false;
        }
    }
    if (!stopped)
        reporter.log(QStringLiteral("Backup successfully!!!"));
    reporter.setProgress(false, 0);
    return true;
}

} // namespace IapTransfer
