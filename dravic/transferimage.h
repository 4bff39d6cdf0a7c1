#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <memory>

// What a transfer sends and keeps: the image of the send file cut into the
// model's blocks (and the gateway's 1024-byte packets), the firmware info
// block a plain image may carry, and the receive file of a backup.
namespace dravic {

enum class ImageResult {
    Ready,
    OpenFailed,   // missing, unreadable, empty, or a HEX file that does not load
    BadBlockSize, // a block size outside 1 to 4096, or more than 65535 blocks or packets
};

struct TransferImage
{
    // blocks x block size bytes (packets x 1024 on the gateway route), the
    // bytes the file does not cover holding the fill byte.
    QByteArray bytes;
    qint64 length = 0; // bytes taken from the file (the HEX image's size)
    int blocks = 0;
    int packets = 0;
};

// A path containing ".hex" (exactly that, anywhere) is read as Intel HEX,
// any other as a binary image.
ImageResult buildTransferImage(const QString &path, uchar fillByte, int blockSize, bool inPackets,
                               TransferImage &image);

constexpr int maxBlockCount = 65535;

// The 52-byte info block that begins with "KezIAP-b": two texts, then block
// size, baud rate and device type (little-endian).
struct FirmwareInfo
{
    bool found = false;
    QString firstText;
    QString secondText;
    qint32 blockSize = 0;
    qint32 baudRate = 0;
    quint16 deviceType = 0;
};

// The first marker in the file's bytes (for a HEX file, in its image); a
// block that would run past the end is not found.
FirmwareInfo readFirmwareInfo(const QString &path);
FirmwareInfo findFirmwareInfo(const QByteArray &bytes);

// The receive file of a backup: the packets go to a temporary file beside
// it, which replaces the receive file only when the backup completes.
class BackupFile
{
public:
    explicit BackupFile(const QString &path);
    ~BackupFile();

    // False when the file cannot be created or written.
    bool append(const QByteArray &data);
    // Writes at its own place, whatever arrived before it.
    bool writeAt(qint64 offset, const QByteArray &data);
    bool commit();
    qint64 written() const { return total; }

private:
    QString path;
    std::unique_ptr<QSaveFile> file;
    bool failed = false;
    qint64 total = 0;
};

} // namespace dravic
