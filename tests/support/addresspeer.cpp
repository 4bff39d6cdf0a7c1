/*
 * Simulates a device that can be given a new address by its MAC, by hooking a SimDevice. One hook
 * decides whether an address request is answered at all, another answers it and carries out the
 * move, after which the simulated device is heard at the new address and replies from there. Moves
 * and clashes go to the board that peers may share, from which the tests can read them.
 */
#include "addresspeer.h"

#include "testenv.h"

#include <QHostAddress>

namespace {

constexpr quint16 macRead = 0xF003;
constexpr quint16 addressByMac = 0xF005;

quint16 operationOf(const QByteArray &request)
{
    // The frame starts at byte 14 of the datagram and its operation is 7 bytes further on.
    // Anything too short to hold it yields 0, which matches neither operation above.
    return request.size() > 22 ? quint16((uchar(request.at(21)) << 8) | uchar(request.at(22))) : 0;
}

QByteArray contentOf(const QByteArray &request)
{
    // The length byte counts 11 more than the content: 0x0F means 4 bytes. The request must reach
    // byte 16, so callers look at the operation first.
    return request.mid(25, qMax(0, int(uchar(request.at(16))) - 11));
}

} // namespace

QString addressText(const AddressPeer::Address &address)
{
    return QStringLiteral("%1-%2").arg(address.first).arg(address.second);
}

AddressPeer::AddressPeer(int index, const Address &at, quint16 type, Board *board)
    : sim(QHostAddress(QStringLiteral("127.0.0.%1").arg(10 + index)), TestEnv::busPort(), uchar(at.first),
          uchar(at.second), type)
    , first(at)
    , at(at)
    , board(board)
{
    for (int i = 1; i <= 8; ++i)
        mac.append(char((index + 1) * 16 + i));
    // The board and the hooks keep this pointer, so a peer must stay where it was built while they
    // are in use.
    if (board)
        board->peers << this;
    sim.setReply(macRead, mac);
    sim.setSilentWhen(addressByMac, [this](const QByteArray &content) {
        if (content.left(8) != mac)
            return true;
        // Requests to be taken are counted off before those to be missed: missNext(2, 1) answers
        // one, ignores two and then answers again.
        if (takenBeforeMissing > 0) {
            --takenBeforeMissing;
            return false;
        }
        if (missing > 0) {
            --missing;
            return true;
        }
        return false;
    });
    sim.setResponder(addressByMac, [this](const QByteArray &request) {
        if (refusing > 0) {
            --refusing;
            return QByteArray(1, char(0xF5));
        }
        const Address asked(uchar(request.at(23)), uchar(request.at(24)));
        const QByteArray content = contentOf(request);
        const Address to(uchar(content.at(8)), uchar(content.at(9)));
        // A try again of the move it took, its answer late, asks where it
        // was: nothing changes.
        if (asked == left && to == this->at)
            return QByteArray(1, char(0xF8));
        if (this->board && asked != this->at)
            this->board->clashes << addressText(first) + QStringLiteral(" asked at ") + addressText(asked)
                                        + QStringLiteral(", answering at ") + addressText(this->at);
        // Must come before the new address is stored, or the old one is lost.
        left = this->at;
        this->at = to;
        // Heard at its new address from now on.
        sim.answerAlsoAs({qMakePair(uchar(this->at.first), uchar(this->at.second))});
        sim.setReplySource(addressByMac, uchar(this->at.first), uchar(this->at.second));
        sim.setReplySource(macRead, uchar(this->at.first), uchar(this->at.second));
        if (this->board) {
            this->board->moves << addressText(first) + QStringLiteral(" to ") + addressText(this->at);
            QStringList there;
            for (const AddressPeer *peer : qAsConst(this->board->peers)) {
                if (peer->at == this->at)
                    there << addressText(peer->first);
            }
            // The list includes this peer itself, so only a second entry is a clash.
            if (there.size() > 1)
                this->board->clashes << addressText(this->at) + QStringLiteral(": ") + there.join(QLatin1Char(' '));
        }
        return QByteArray(1, char(0xF8));
    });
}

QString AddressPeer::macText() const
{
    QStringList groups;
    for (const char byte : mac)
        groups << QStringLiteral("%1").arg(uchar(byte), 2, 16, QLatin1Char('0')).toUpper();
    return groups.join(QLatin1Char('.'));
}

int AddressPeer::ownRequests() const
{
    int count = 0;
    // The operation is tested first, which keeps contentOf away from requests too short for it.
    for (const QByteArray &request : sim.requests())
        count += operationOf(request) == addressByMac && contentOf(request).left(8) == mac ? 1 : 0;
    return count;
}

void AddressPeer::holdOwnRequest()
{
    sim.setHoldWhen([this](const QByteArray &request) {
        return operationOf(request) == addressByMac && contentOf(request).left(8) == mac;
    });
}
