#pragma once

#include <QByteArray>
#include <QString>

// The gateway frames (0xCC 0xCC) spoken with a Zigbee Wi-Fi gateway: the
// status it sends every 30 s (0x00B9, sub-command 6) and the upgrade frames
// the tool sends (0x00B8) with their answers (0x00B9, same sub-command).
namespace GatewayUpgrade {

constexpr quint16 toGateway = 0x00B8;
constexpr quint16 fromGateway = 0x00B9;
constexpr uchar subPrepare = 1;
constexpr uchar subStreamedChunk = 2;
constexpr uchar subStatus = 3;
constexpr uchar subAcknowledgedChunk = 4;
constexpr uchar subGatewayStatus = 6;
constexpr int chunkSize = 1024;
// Chunk index and count are 16-bit on the wire.
constexpr int maxChunks = 65535;
constexpr qint64 maxFileSize = qint64(maxChunks) * chunkSize;

// The six MAC bytes from "xx:xx:xx:xx:xx:xx"; groups that do not read stay 0.
QByteArray macBytes(const QString &macText);
QString macText(const uchar *mac);

// The 16-byte prepare (1) or status (3) request.
QByteArray requestFrame(uchar subCommand, const QByteArray &mac);

// The data frame of chunk index of file (22 + n bytes).
int chunkCount(qint64 fileSize);
QByteArray dataFrame(uchar subCommand, const QByteArray &mac, const QByteArray &file, int index, int count);

// Whether data is the gateway's answer to subCommand from the gateway whose
// MAC text is mac: marker, command, sub-command, MAC and the CRC over the
// frame's own length, which must lie within the bytes received.
bool isReply(const uchar *data, qint64 length, uchar subCommand, const QString &mac);

// The firmware text the version rules compare: cut before the character in
// front of the first "CH".
QString firmwareText(const QString &firmwareCell);

// Whether a firmware file restarts the gateway application by itself: an
// "H5" file, or one whose version between the first "V" and ".so" is 1.13 or more.
bool restartsAfterUpgrade(const QString &fileName);

// One status frame, as the gateway list shows it.
struct GatewayStatus
{
    QString mac;
    bool sdkLoaded = false;
    QString subnetId = QStringLiteral("N/A");
    QString deviceId = QStringLiteral("N/A");
    QString interface = QStringLiteral("N/A");
    QString proto = QStringLiteral("N/A");
    QString ip = QStringLiteral("N/A");
    QString firmwareVersion = QStringLiteral("N/A");
    QString daemonVersion = QStringLiteral("N/A");
    QString updateTime;
    int daemonAcknowledged = 0;
    int firmwareAcknowledged = 0;
};

// Other: not a status frame. Incomplete: a status frame shorter than the
// record its length word declares, or whose length word counts more bytes
// than arrived; status is left as it was. Shown: status holds the frame.
enum class StatusRead { Other, Incomplete, Shown };

// Reads a status frame. senderIp stands in for the IP of a gateway that
// reports the zero MAC. The fixed texts it compares with
// ("Kez ZB Gateway V1.03", "H5") are given by the caller.
StatusRead readStatusFrame(const QByteArray &datagram, const QString &senderIp, const QString &oldestWithInterface,
                           const QString &h5Mark, GatewayStatus &status);

} // namespace GatewayUpgrade
