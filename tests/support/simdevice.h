#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <functional>

class QUdpSocket;

// A simulated bus device for tests: it listens on its own loopback address and
// the test's bus port, answers operation N with N + 1 from its own address and
// type, and can be told to refuse, answer wrongly or stay silent.
class SimDevice : public QObject
{
    Q_OBJECT

public:
    enum class Behaviour {
        Answer,        // the configured content
        Refuse,        // content 0xF5
        Silent,        // no answer at all
        WrongOpcode,   // operation N + 2
        WrongSource,   // from another device address
        WrongTarget,   // addressed to another tool
        BadCrc,        // a CRC that does not match
        Truncated,     // a length byte that claims more than is sent
    };

    using Responder = std::function<QByteArray(const QByteArray &request)>;

    SimDevice(const QHostAddress &address, quint16 port, uchar subnet, uchar device, quint16 type,
              QObject *parent = nullptr);
    ~SimDevice() override;

    bool isListening() const;
    uchar subnet() const { return subnetId; }
    uchar device() const { return deviceId; }

    // The reply content for an operation (the request's operation code).
    void setReply(quint16 operation, const QByteArray &content);
    void setResponder(quint16 operation, Responder responder);
    // Answers a request of operation with several replies in a row (a series),
    // one per content; an empty list answers nothing.
    void setSeriesResponder(quint16 operation, std::function<QList<QByteArray>(const QByteArray &request)> series);
    // The content for operations with neither a reply nor a responder of
    // their own (by default the single byte 0xF8).
    void setFallback(Responder responder) { fallback = std::move(responder); }
    void setBehaviour(quint16 operation, Behaviour behaviour);
    // The behaviour for the requests of an operation that match only (one
    // sub-command of a shared operation); the others keep setBehaviour's.
    void setBehaviourWhen(quint16 operation, Behaviour behaviour, std::function<bool(const QByteArray &content)> when);
    // Stays silent to the requests of an operation that match (one
    // sub-command of a shared operation, say).
    void setSilentWhen(quint16 operation, std::function<bool(const QByteArray &content)> when);
    // Answers from another address (as a device does after an address change).
    void setReplySource(quint16 operation, uchar subnet, uchar device);
    // Also answers the requests sent to these addresses, from the address
    // asked (several devices of one kind behind one socket); the responders
    // tell them apart by the request's target bytes.
    void answerAlsoAs(const QList<QPair<uchar, uchar>> &addresses) { alsoAs = addresses; }
    // Answers come after a delay (ms), or twice in a row.
    void setReplyDelay(int ms) { delayMs = ms; }
    // Requests that match are left unanswered until releaseHeld() (a reply
    // kept on its way while the user acts); null: none is held.
    void setHoldWhen(std::function<bool(const QByteArray &request)> when) { holdWhen = std::move(when); }
    // The same for every request of one operation.
    void holdOperation(quint16 operation)
    {
        setHoldWhen([operation](const QByteArray &request) {
            return request.size() > 22 && (uchar(request.at(21)) << 8 | uchar(request.at(22))) == operation;
        });
    }
    int heldCount() const { return int(heldRequests.size()); }
    // A request has come that is not read yet (held or not).
    bool unread() const;
    // Nothing held, no late answer on its way, no request unread: every
    // reply it will give to what it was sent is out.
    bool quiet() const;
    void releaseHeld();
    // The requests held so far are never answered; the hold stays.
    void dropHeld() { heldRequests.clear(); }
    // Every reply datagram passes through filter, which returns the
    // datagrams to send in its place (foreign replies ahead of the true one).
    void setReplyFilter(std::function<QList<QByteArray>(const QByteArray &reply)> filter)
    {
        replyFilter = std::move(filter);
    }
    void setAnswerCount(int count) { answers = count; }

    // Answers a datagram that is no bus packet (a gateway frame) with the
    // parts given, in order; a part with otherPort leaves from another port
    // of this device's address.
    struct RawPart
    {
        QByteArray bytes;
        bool otherPort = false;
    };
    void setRawResponder(std::function<QList<RawPart>(const QByteArray &datagram)> responder)
    {
        rawResponder = std::move(responder);
    }

    // Every datagram received, as it arrived.
    QList<QByteArray> requests() const { return received; }
    int requestCount(quint16 operation) const;
    void clearRequests() { received.clear(); }

    // A whole reply datagram as this device would send it.
    QByteArray buildReply(const QByteArray &request, quint16 operation, const QByteArray &content,
                          uchar fromSubnet, uchar fromDevice) const;
    // Sends, unasked, a datagram of operation to toSubnet/toDevice (a status
    // report), to the tool that asked last.
    void sendUnasked(quint16 operation, const QByteArray &content, uchar toSubnet, uchar toDevice);

signals:
    void requestReceived(QByteArray datagram);

private:
    void readPending();
    void answer(const QByteArray &request, const QHostAddress &to, quint16 port);

    QUdpSocket *socket;
    QUdpSocket *otherSocket = nullptr;
    std::function<QList<RawPart>(const QByteArray &)> rawResponder;
    uchar subnetId;
    uchar deviceId;
    quint16 deviceType;
    QHash<quint16, QByteArray> replies;
    QHash<quint16, Responder> responders;
    QHash<quint16, std::function<QList<QByteArray>(const QByteArray &)>> seriesResponders;
    Responder fallback;
    QHash<quint16, Behaviour> behaviours;
    QHash<quint16, QPair<Behaviour, std::function<bool(const QByteArray &)>>> matchedBehaviours;
    QHash<quint16, std::function<bool(const QByteArray &)>> silences;
    QHash<quint16, QPair<uchar, uchar>> sources;
    QList<QPair<uchar, uchar>> alsoAs;
    QList<QByteArray> received;
    QHostAddress lastAsker;
    quint16 lastAskerPort = 0;
    int delayMs = 0;
    // Late answers not sent yet.
    int delayed = 0;
    std::function<bool(const QByteArray &)> holdWhen;
    struct Held
    {
        QByteArray request;
        QHostAddress to;
        quint16 port;
    };
    QList<Held> heldRequests;
    int answers = 1;
    std::function<QList<QByteArray>(const QByteArray &)> replyFilter;
};
