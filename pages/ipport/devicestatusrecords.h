#pragma once

#include "field.h"

#include <QByteArray>
#include <QDateTime>
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <QVector>

// The device-status record a gateway keeps of the bus devices around it,
// fetched with one gateway frame (0xCC 0xCC, command 0x00B6) that names the
// gateway's address, MAC and password; the reply (0x00B7) may come split
// over several datagrams.
namespace DeviceStatus {

constexpr int macBytes = 8;
constexpr int passwordBytes = 4;
constexpr int queryBytes = 23;
constexpr int replyStatus = 17;
constexpr int replyHeader = 23;
constexpr int largestReply = 8192;

// A password reply after its echo: the 4 bytes and their CRC.
bool passwordChecks(const QByteArray &content);
// The query for gateway subnet/device, its MAC and password.
QByteArray query(int subnetId, int deviceId, const QByteArray &mac, const QByteArray &password);

// The reply frame put together from its datagrams: the first names the
// gateway (address and MAC); later ones come from the first one's sender and
// port. A frame whose CRC holds is complete.
class Assembler
{
public:
    void expect(int subnetId, int deviceId, const QByteArray &mac);
    void reset();
    // Takes one datagram; true once a whole reply is there.
    bool feed(const QByteArray &datagram, const QHostAddress &sender, quint16 port);
    bool complete() const { return done; }
    const QByteArray &frame() const { return bytes; }

private:
    bool startsReply(const QByteArray &datagram) const;
    void drop();

    int subnet = 0;
    int device = 0;
    QByteArray gatewayMac;
    QByteArray bytes;
    int total = 0;
    bool assembling = false;
    bool done = false;
    QString senderText;
    quint16 senderPort = 0;
};

enum Section { Lights, AirConditioners, FloorHeats, Zones, Coils, Registers, SectionCount };
constexpr int recordBytes[SectionCount] = {5, 9, 7, 5, 6, 7};

struct Reply
{
    int status = 0;
    bool modbus = false;
    QDateTime recordTime;
    QVector<QByteArray> records[SectionCount];
};

// Reads a complete reply frame; false when a count runs past the frame.
// withModbus: the two Modbus sections are read when the frame says so.
bool parse(const QByteArray &frame, bool withModbus, Reply &reply);
// Ascending by subnet, device and number (the 16-bit address of Modbus records).
void sort(Section section, QVector<QByteArray> &records);
// The cells of a record's row after the status icon.
QStringList cells(Section section, const QByteArray &record);
QString statusMessage(int status);

// The subnet-ID limits: a mode and 16 bytes each, record limit then Net limit.
namespace Limits {
const Field recordMode = Field::u8(0);
constexpr int recordData = 1;
const Field netMode = Field::u8(17);
constexpr int netData = 18;
constexpr int dataBytes = 16;
constexpr int length = 34;
} // namespace Limits

} // namespace DeviceStatus
