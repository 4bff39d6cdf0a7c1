#pragma once

#include "busoperation.h"
#include "field.h"
#include "irslotops.h"

#include <QString>
#include <QVector>

// The ready codes of an Auto IR emitter: apart from its slots it keeps one
// code set per appliance kind, each with an enabled flag and a 20-byte
// comment, on the multiplexed operation 0xD906 (sub-command first, status
// leading the reply).
struct IrReadyKind
{
    QString type;     // the "Type" text of the table, its key everywhere
    int code;         // on the bus
    int switchType;   // tbl_project_universal_switch.type, -1 for the AC
    int remoteType;   // tbl_project_remote_control.type, -1 for the AC
    int tvType;       // tbl_project_tv.type the remote control replaces, -1 for the AC
};

namespace IrReadyCodes {

// AC, TV, TVBOX, IPTV, DVD, PJT: the order of the table and of every read.
const QVector<IrReadyKind> &kinds();
// The place of a Type text among the kinds (case-sensitive), -1 for none.
int kindIndex(const QString &type);
// The kind code of a Type text, 0 for none of the six.
int kindCode(const QString &type);

// After the status byte: two unused, then a flag per kind code up to the last's.
inline const BusOperation readStatus =
    BusOperation{BusOperation::Reads, QStringLiteral("Get IR Code Status"), 0xD906, QByteArray(1, 0x07), 0, 0, 3,
                 2000, -1, QStringLiteral("Get IR Code Status(Time Out)!")}
        .replying(10);
// In the comment reply after its status byte.
inline const Field commentField = Field::text(3, 20);
// [kind]; the comment at commentField, all 20 bytes: a cut comment would be
// saved back cut.
inline const BusOperation readComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get IR Code Comment"), 0xD906, QByteArray(1, 0x05), 0, 0, 3,
                 2000, -1, QStringLiteral("Get IR Code Comment(Time Out)!")}
        .replying(commentField.end());
// [kind, 0x00, 0x14 (the length), 0x01, 0x01, the 20 comment bytes].
inline const BusOperation writeComment{BusOperation::Writes, QStringLiteral("Save IR Code Comment"), 0xD906, QByteArray(1, 0x06), 0, 0};
inline const BusOperation deleteCode{BusOperation::Writes, QStringLiteral("Delete IR Code"), 0xD906, QByteArray(1, 0x04), 0, 0};
// Packets of a code set: [0xCB, 0x00, ...] plays it, [0x03, kind, ...] stores it.
inline const BusOperation testPacket{BusOperation::Writes, QStringLiteral("Send IR Code"), 0xD906, {}, 0, 0};
inline const BusOperation savePacket{BusOperation::Writes, QStringLiteral("Save IR Code"), 0xD906, {}, 0, 0};
constexpr char testLead = char(0xCB);
constexpr char saveLead = 0x03;

// The AC target of the emitters that have one: [0x36] reads it (the reply
// repeats 0x36, then the target), [0x37, target] writes it (0x37, status).
inline const BusOperation readACTarget{BusOperation::Reads, QStringLiteral("Get AC Target"), 0x2024, QByteArray(1, 0x36), 1};
inline const BusOperation writeACTarget{BusOperation::Writes, QStringLiteral("Save AC Target"), 0x2024, QByteArray(1, 0x37), 1, 0};

// In the status reply after its status byte: the flag of kind code k.
inline Field enabledFlag(int kindCode)
{
    return Field::flag(2 + kindCode);
}

} // namespace IrReadyCodes

// The ready-code operations, through the calls and messages of a page or a
// dialog (worker thread).
class IrReadyCodeOps
{
public:
    explicit IrReadyCodeOps(IrSlotOps link);

    // The enabled flags of the kinds in table order; false after its message.
    bool readStatus(QVector<bool> &enabled);
    bool readComment(int kindCode, QString &comment);
    bool writeComment(int kindCode, const QString &comment);
    bool deleteCode(int kindCode);
    // A message in packets of packetSize; false at the first packet the
    // device did not take, with no message of its own.
    bool sendPackets(const BusOperation &operation, char first, char second, const QByteArray &message,
                     int packetSize);

    static QByteArray commentContent(int kindCode, const QString &comment);

private:
    IrSlotOps link;
};
