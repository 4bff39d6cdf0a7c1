#include "transferimage.h"

#include "dravicframes.h"
#include "hexreader.h"
#include "textutil.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <vector>

namespace dravic {

namespace {

constexpr char infoMarker[] = "KezIAP-b";
constexpr int infoMarkerSize = 8;
constexpr int infoBlockSize = 52;

// The HEX file's image in a 1 MB buffer of the fill byte; empty on failure.
QByteArray loadHexImage(const QString &path, uchar fillByte)
{
    const QByteArray nativePath = ToNarrow(path, CodePage::Ansi);
    if (nativePath.isEmpty())
        return QByteArray();
    QByteArray buffer(static_cast<int>(hexImageBufferSize), static_cast<char>(fillByte));
    quint32 size = 0;
    if (loadHexFile(nativePath.constData(), reinterpret_cast<uchar *>(buffer.data()), size,
                    hexImageBufferSize)
        != HexLoaded)
        return QByteArray();
    buffer.truncate(int(size));
    return buffer;
}

bool isHexPath(const QString &path)
{
    return path.contains(QLatin1String(".hex"));
}

QString textField(const QByteArray &bytes, int offset, int size)
{
    QByteArray field = bytes.mid(offset, size);
    const int end = field.indexOf('\0');
    if (end >= 0)
        field.truncate(end);
    return QString::fromUtf8(field);
}

} // namespace

ImageResult buildTransferImage(const QString &path, uchar fillByte, int blockSize, bool inPackets,
                               TransferImage &image)
{
    image = TransferImage();
    if (blockSize < 1 || blockSize > Frames::maxBlockSize)
        return ImageResult::BadBlockSize;

    QByteArray content;
    if (isHexPath(path)) {
        content = loadHexImage(path, fillByte);
    } else {
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
            return ImageResult::OpenFailed;
        if (file.size() > qint64(maxBlockCount) * blockSize)
            return ImageResult::BadBlockSize;
        content = file.readAll();
        if (content.size() != file.size())
            return ImageResult::OpenFailed;
    }
    if (content.isEmpty())
        return ImageResult::OpenFailed;

    const qint64 blocks = (content.size() + blockSize - 1) / blockSize;
    const qint64 blockBytes = blocks * blockSize;
    const qint64 packets = (blockBytes + Frames::packetSize - 1) / Frames::packetSize;
    if (blocks > maxBlockCount || (inPackets && packets > maxBlockCount))
        return ImageResult::BadBlockSize;

    const qint64 total = inPackets ? packets * Frames::packetSize : blockBytes;
    image.bytes = QByteArray(int(total), char(fillByte));
    image.bytes.replace(0, content.size(), content);
    image.length = content.size();
    image.blocks = int(blocks);
    image.packets = inPackets ? int(packets) : 0;
    return ImageResult::Ready;
}

FirmwareInfo findFirmwareInfo(const QByteArray &bytes)
{
    FirmwareInfo info;
    const int at = bytes.indexOf(QByteArray(infoMarker, infoMarkerSize));
    if (at < 0 || qint64(at) + infoBlockSize > bytes.size())
        return info;
    const uchar *block = reinterpret_cast<const uchar *>(bytes.constData()) + at;
    info.found = true;
    info.firstText = textField(bytes, at, 16);
    info.secondText = textField(bytes, at + 16, 24);
    info.blockSize = qFromLittleEndian<qint32>(block + 40);
    info.baudRate = qFromLittleEndian<qint32>(block + 44);
    info.deviceType = quint16(qFromLittleEndian<quint32>(block + 48) & 0xFFFF);
    return info;
}

FirmwareInfo readFirmwareInfo(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return FirmwareInfo();
    QByteArray bytes;
    if (isHexPath(path)) {
        bytes = loadHexImage(path, 0xFF);
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return FirmwareInfo();
        bytes = file.readAll();
    }
    return findFirmwareInfo(bytes);
}

BackupFile::BackupFile(const QString &filePath)
    : path(filePath)
{
}

BackupFile::~BackupFile()
{
    if (file)
        file->cancelWriting();
}

bool BackupFile::append(const QByteArray &data)
{
    return writeAt(-1, data);
}

bool BackupFile::writeAt(qint64 offset, const QByteArray &data)
{
    if (failed)
        return false;
    if (!file) {
        file = std::make_unique<QSaveFile>(path);
        file->setDirectWriteFallback(false);
        if (path.isEmpty() || !file->open(QIODevice::WriteOnly)) {
            failed = true;
            return false;
        }
    }
    if ((offset >= 0 && !file->seek(offset)) || file->write(data) != data.size()) {
        failed = true;
        return false;
    }
    total += data.size();
    return true;
}

bool BackupFile::commit()
{
    if (failed || !file)
        return false;
    const bool done = file->commit();
    file.reset();
    return done;
}

} // namespace dravic
