#pragma once

#include "broadcastsocket.h"
#include "busoperation.h"

#include <QByteArray>
#include <QString>

// The server settings of a network module (the IP gateway the phone app
// connects through), exchanged with the multiplexed parameter operation.
namespace NetworkModuleOps {

// Status, then address, port, password and style.
const BusOperation readServer =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Server Information"), 0x2024, QByteArray(1, char(0x08)), 1, 0}
        .replying(11);
const BusOperation writeServer{BusOperation::Writes, QStringLiteral("Save Server Information"), 0x2024, QByteArray(1, char(0x09)), 1, 0};
// The 48-byte name, after a success byte where the module sends one.
const BusOperation readDomain =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Domain Name"), 0x2024, QByteArray::fromHex("bc01"), 2, -1}
        .lengthJudgedBy(QStringLiteral("a success byte, where the module sends one, moves the name by one"));
// The module answers this one from an address of its own choosing; the
// write takes long, so each try waits 8 s.
const BusOperation writeDomain{BusOperation::Writes, QStringLiteral("Save Domain Name"), 0x2024, QByteArray::fromHex("bd01"), 2, 0, 3, 8000,
                               BroadcastSocket::CheckLength | BroadcastSocket::CheckOpcode
                                   | BroadcastSocket::CheckSource | BroadcastSocket::CheckCrc};

} // namespace NetworkModuleOps

struct ServerSettings
{
    QString address;   // dotted IPv4
    int port = 6000;
    QString password;  // Latin-1, one character per byte, trailing zero bytes dropped
    // The password bytes as the module holds them; when set, a write sends
    // them as they are (a password read and left untouched).
    QByteArray passwordBytes;
    int style = 0;     // 0 none, 1 server IP, 2 domain
};

namespace NetworkModule {

constexpr int domainBytes = 48;

// Whether a typed password can go to the module: empty, or four printable
// ASCII characters (0x20 to 0x7E). The message for one that cannot, empty
// when it can: its length, else its characters.
bool isModulePassword(const QString &password);
QString modulePasswordProblem(const QString &password);

// The server record after the status byte: address, port (high byte first),
// password (kept raw in passwordBytes too), style; false when the reply is
// too short.
bool decodeServer(const QByteArray &record, ServerSettings &settings);
QByteArray encodeServer(const ServerSettings &settings);

// The domain name of a read reply (after the echo): 48 bytes after a leading
// success status, else from the first byte; false when the reply is too short.
bool decodeDomain(const QByteArray &content, QString &domain);
// The 48-byte field of a domain write: UTF-8 cut at a character boundary.
QByteArray encodeDomain(const QString &domain);

// Worker thread. Each answers the failure message, empty on success (and
// on a cancelled job, which says nothing).
QString readServer(int subnet, int device, ServerSettings &settings, bool &ok);
QString readDomain(int subnet, int device, QString &domain, bool &ok);
QString writeServer(int subnet, int device, const ServerSettings &settings, bool &ok);
QString writeDomain(int subnet, int device, const QString &domain, bool &ok);

} // namespace NetworkModule
