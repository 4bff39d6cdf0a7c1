#pragma once

#include "busoperation.h"

#include <QString>

// The IP-port gateway's operations, once. Each translation table of a port
// keeps six operations at fixed distances from the port's first code: the
// master row's read and write, the detail row's read and write and the
// master row's comment read and write. Every reply leads with its status.
namespace IPPortOps {

struct TableCodes
{
    quint16 base;
    quint16 readMaster() const { return base; }
    quint16 writeMaster() const { return quint16(base + 2); }
    quint16 readDetail() const { return quint16(base + 4); }
    quint16 writeDetail() const { return quint16(base + 6); }
    quint16 readComment() const { return quint16(base + 8); }
    quint16 writeComment() const { return quint16(base + 0x0A); }
};

constexpr TableCodes rs232ToBus{0xE410};
constexpr TableCodes rs485ToBus{0xDA51};
constexpr TableCodes busToRs232{0xE420};
constexpr TableCodes busToRs485{0xDA61};

// A read of the table, named "Get %1th <what>" for its messages.
inline BusOperation tableRead(quint16 code, const QString &what)
{
    return BusOperation{BusOperation::Reads, QStringLiteral("Get %1th ") + what, code, {}, 0, 0};
}

// The C-Bus group commands: 0x2024 with a sub-command; a read page echoes
// [0xBE, page], a write [0xBF, 3 bytes] and then says whether it took it.
// After the echo: the page count, n, then n records of cbusRecordWidth bytes.
constexpr int cbusRecordWidth = 8;
inline const BusOperation readCBusPage =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Command"), 0x2024, QByteArray(1, char(0xBE)), 2}.countingItems(
        1, 2, cbusRecordWidth);
inline const BusOperation saveCBusCommand{BusOperation::Writes, QStringLiteral("Save Command"), 0x2024,
                                          QByteArray::fromHex("bf000101"), 4, 0};
inline const BusOperation deleteCBusCommand{BusOperation::Writes, QStringLiteral("Save %1th Command"), 0x2024,
                                            QByteArray::fromHex("bf000101"), 4, 0};
inline const BusOperation deleteAllCBusCommands{BusOperation::Writes, QStringLiteral("Save Command"), 0x2024,
                                                QByteArray::fromHex("bfffffff"), 4, 0};
constexpr int cbusMaxCommands = 255;

} // namespace IPPortOps
