/*
 * Keeps the table of appliance kinds and sends the ready-code requests through the link. kindCode
 * turns a Type text into the code that comment and delete requests lead with. Those requests and
 * the reads succeed only if the link's check passes, while sendPackets judges each reply itself.
 */
#include "irreadycodes.h"

#include "irpackets.h"

namespace IrReadyCodes {

const QVector<IrReadyKind> &kinds()
{
    // Place and code differ: TV is at index 1 but has code 3.
    static const QVector<IrReadyKind> list{
        {QStringLiteral("AC"), 1, -1, -1, -1},   {QStringLiteral("TV"), 3, 0, 3, 0},
        {QStringLiteral("TVBOX"), 4, 1, 4, 3},   {QStringLiteral("IPTV"), 5, 2, 4, 3},
        {QStringLiteral("DVD"), 6, 3, 6, 1},     {QStringLiteral("PJT"), 7, 4, 7, 4}};
    return list;
}

int kindIndex(const QString &type)
{
    const QVector<IrReadyKind> &list = kinds();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).type == type)
            return i;
    }
    return -1;
}

int kindCode(const QString &type)
{
    const int index = kindIndex(type);
    // 0 can mean none because the codes start at 1.
    return index < 0 ? 0 : kinds().at(index).code;
}

} // namespace IrReadyCodes

using namespace IrReadyCodes;

IrReadyCodeOps::IrReadyCodeOps(IrSlotOps slotOps)
    : link(std::move(slotOps))
{
}

bool IrReadyCodeOps::readStatus(QVector<bool> &enabled)
{
    // Unqualified, readStatus would name this method, not the operation.
    const BusReply reply = link.call(IrReadyCodes::readStatus, QByteArray());
    if (!link.check(reply, IrReadyCodes::readStatus))
        return false;
    // Cleared only after the check, so a failed read leaves the caller's flags alone.
    enabled.clear();
    // Flags are found by code and stored by place: PJT, code 7, comes from byte 9 and lands at
    // index 5.
    for (const IrReadyKind &kind : kinds())
        enabled << enabledFlag(kind.code).decode(reply.content()).toBool();
    return true;
}

bool IrReadyCodeOps::readComment(int kindCode, QString &comment)
{
    BusReply reply = link.call(IrReadyCodes::readComment, QByteArray(1, char(kindCode)));
    if (!link.check(reply, IrReadyCodes::readComment))
        return false;
    comment = commentField.decode(reply.content()).toString();
    return true;
}

QByteArray IrReadyCodeOps::commentContent(int kindCode, const QString &comment)
{
    return QByteArray() + char(kindCode) + QByteArray::fromHex("00140101") + IrSlotOps::commentBytes(comment);
}

bool IrReadyCodeOps::writeComment(int kindCode, const QString &comment)
{
    const QByteArray content = commentContent(kindCode, comment);
    return link.check(link.call(IrReadyCodes::writeComment, content), IrReadyCodes::writeComment);
}

bool IrReadyCodeOps::deleteCode(int kindCode)
{
    return link.check(link.call(IrReadyCodes::deleteCode, QByteArray(1, char(kindCode))), IrReadyCodes::deleteCode);
}

bool IrReadyCodeOps::sendPackets(const BusOperation &operation, char first, char second, const QByteArray &message,
                                 int packetSize)
{
    // Packets before a refused one have already gone out; an empty message sends nothing and
    // returns true.
    for (const QByteArray &packet : IrPackets::split(first, second, message, packetSize)) {
        if (!link.call(operation, packet).ok())
            return false;
    }
    return true;
}
