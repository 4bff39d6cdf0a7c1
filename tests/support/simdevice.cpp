/*
 * Simulates one bus device on a UDP socket, with replies and faults that a test sets per
 * operation. readPending() records each datagram, passes non-bus ones to rawResponder, and hands
 * those addressed to this device to answer(), at once or after delayMs. answer() may hold or
 * silence the request; otherwise it picks the content, has buildReply() frame it and applies the
 * chosen fault before sending. The setters only fill tables that are read when a request is
 * answered, so a change also affects requests still delayed or held.
 */
#include "simdevice.h"

#include "busframes.h"
#include "crc16.h"

#include <QTimer>
#include <QUdpSocket>

SimDevice::SimDevice(const QHostAddress &address, quint16 port, uchar subnet, uchar device, quint16 type,
                     QObject *parent)
    : QObject(parent)
    , socket(new QUdpSocket(this))
    , subnetId(subnet)
    , deviceId(device)
    , deviceType(type)
{
    socket->bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    connect(socket, &QUdpSocket::readyRead, this, &SimDevice::readPending);
}

SimDevice::~SimDevice() = default;

bool SimDevice::isListening() const
{
    return socket->state() == QAbstractSocket::BoundState;
}

void SimDevice::setReply(quint16 operation, const QByteArray &content)
{
    replies.insert(operation, content);
}

void SimDevice::setSeriesResponder(quint16 operation, std::function<QList<QByteArray>(const QByteArray &)> series)
{
    seriesResponders.insert(operation, std::move(series));
}

void SimDevice::setResponder(quint16 operation, Responder responder)
{
    responders.insert(operation, std::move(responder));
}

void SimDevice::setBehaviour(quint16 operation, Behaviour behaviour)
{
    behaviours.insert(operation, behaviour);
}

void SimDevice::setReplySource(quint16 operation, uchar subnet, uchar device)
{
    sources.insert(operation, qMakePair(subnet, device));
}

// Where the predicate accepts the request's content, this behaviour overrides the one from
// setBehaviour(). An operation has room for one such rule, and a second call replaces the first.
void SimDevice::setBehaviourWhen(quint16 operation, Behaviour behaviour, std::function<bool(const QByteArray &)> when)
{
    matchedBehaviours.insert(operation, qMakePair(behaviour, std::move(when)));
}

void SimDevice::setSilentWhen(quint16 operation, std::function<bool(const QByteArray &)> when)
{
    if (when)
        silences.insert(operation, std::move(when));
    else
        silences.remove(operation);
}

// True when no request is held, delayed or waiting unread on either socket; unread() checks the
// sockets alone.
bool SimDevice::quiet() const
{
    return heldRequests.isEmpty() && delayed == 0 && !socket->hasPendingDatagrams()
           && !(otherSocket && otherSocket->hasPendingDatagrams());
}

bool SimDevice::unread() const
{
    return socket->hasPendingDatagrams() || (otherSocket && otherSocket->hasPendingDatagrams());
}

// Counts from received, which is filled before the address check, so requests for other devices
// and unanswered ones count too. The operation sits in bytes 21 and 22, hence the minimum of 23
// bytes.
int SimDevice::requestCount(quint16 operation) const
{
    int count = 0;
    for (const QByteArray &request : received) {
        if (request.size() >= 23 && quint16((uchar(request.at(21)) << 8) | uchar(request.at(22))) == operation)
            ++count;
    }
    return count;
}

void SimDevice::readPending()
{
    while (socket->hasPendingDatagrams()) {
        QByteArray datagram(int(socket->pendingDatagramSize()), '\0');
        QHostAddress from;
        quint16 port = 0;
        const qint64 read = socket->readDatagram(datagram.data(), datagram.size(), &from, &port);
        if (read < 0)
            continue;
        datagram.resize(int(read));
        received << datagram;
        lastAsker = from;
        lastAskerPort = port;
        emit requestReceived(datagram);
        const auto *data = reinterpret_cast<const uchar *>(datagram.constData());
        if (!Bus::isBusPacket(data, datagram.size())) {
            if (rawResponder) {
                for (const RawPart &part : rawResponder(datagram)) {
                    // The second socket is made on first use, on the same address with a port the
                    // system picks, and kept for later parts.
                    if (part.otherPort && !otherSocket) {
                        otherSocket = new QUdpSocket(this);
                        otherSocket->bind(socket->localAddress(), 0);
                    }
                    (part.otherPort ? otherSocket : socket)->writeDatagram(part.bytes, from, port);
                }
            }
            continue;
        }
        const uchar toSubnet = data[23];
        const uchar toDevice = data[24];
        // Bytes 23 and 24 name the target; 255/255 is the broadcast that every device answers.
        const bool forUs = (toSubnet == subnetId && toDevice == deviceId) || (toSubnet == 255 && toDevice == 255)
                           || alsoAs.contains(qMakePair(toSubnet, toDevice));
        if (!forUs)
            continue;
        if (delayMs > 0) {
            ++delayed;
            // The datagram and its sender are captured by value, since the loop's variables are
            // gone when the timer fires. With this as context, the timer does nothing once the
            // device is destroyed.
            QTimer::singleShot(delayMs, this, [this, datagram, from, port]() {
                --delayed;
                answer(datagram, from, port);
            });
        } else
            answer(datagram, from, port);
    }
}

QByteArray SimDevice::buildReply(const QByteArray &request, quint16 operation, const QByteArray &content,
                                 uchar fromSubnet, uchar fromDevice) const
{
    QByteArray reply = Bus::datagramPrefix(QStringLiteral("127.0.0.2"));
    // The length counts itself, source (2), type (2), operation (2), target (2) and CRC (2), 11 in
    // all, plus the content. One content byte gives 12. The field is a single byte, so content can
    // be at most 244 bytes.
    reply.append(char(uchar(11 + content.size())));
    reply.append(char(fromSubnet));
    reply.append(char(fromDevice));
    reply.append(char(deviceType >> 8));
    reply.append(char(deviceType & 0xFF));
    reply.append(char(operation >> 8));
    reply.append(char(operation & 0xFF));
    reply.append(request.at(17));   // back to the asking tool
    reply.append(request.at(18));
    reply.append(content);
    // The CRC runs from the length byte at 16 to the end of the content, leaving out the prefix
    // before it.
    const quint16 crc = crc16(reinterpret_cast<const uchar *>(reply.constData()) + 16, quint16(reply.size() - 16));
    reply.append(char(crc >> 8));
    reply.append(char(crc & 0xFF));
    return reply;
}

void SimDevice::sendUnasked(quint16 operation, const QByteArray &content, uchar toSubnet, uchar toDevice)
{
    // Without an earlier datagram there is no address to send to.
    if (lastAskerPort == 0)
        return;
    // buildReply addresses the reply from the request's bytes 17 and 18.
    QByteArray addressed(19, '\0');
    addressed[17] = char(toSubnet);
    addressed[18] = char(toDevice);
    socket->writeDatagram(buildReply(addressed, operation, content, subnetId, deviceId), lastAsker, lastAskerPort);
}

void SimDevice::releaseHeld()
{
    // Cleared first, because answer() would otherwise put the same requests back on hold.
    holdWhen = nullptr;
    const QList<Held> now = heldRequests;
    heldRequests.clear();
    for (const Held &held : now)
        answer(held.request, held.to, held.port);
}

void SimDevice::answer(const QByteArray &request, const QHostAddress &to, quint16 port)
{
    if (holdWhen && holdWhen(request)) {
        heldRequests << Held{request, to, port};
        return;
    }
    const quint16 operation = quint16((uchar(request.at(21)) << 8) | uchar(request.at(22)));
    Behaviour behaviour = behaviours.value(operation, Behaviour::Answer);
    const auto matched = matchedBehaviours.constFind(operation);
    // Content starts at byte 25 and is 11 shorter than the length byte: length 13 means 2 bytes.
    // The qMax matters because mid() takes a negative length as "to the end".
    if (matched != matchedBehaviours.constEnd()
        && matched->second(request.mid(25, qMax(0, int(uchar(request.at(16))) - 11))))
        behaviour = matched->first;
    if (behaviour == Behaviour::Silent)
        return;
    if (silences.contains(operation)) {
        const int length = uchar(request.at(16));
        if (silences.value(operation)(request.mid(25, qMax(0, length - 11))))
            return;
    }

    // A request to one of the other addresses is answered from it.
    const QPair<uchar, uchar> asked(uchar(request.at(23)), uchar(request.at(24)));
    const QPair<uchar, uchar> self = alsoAs.contains(asked) ? asked : qMakePair(subnetId, deviceId);
    // Series replies leave here, so of the behaviours only Silent affects them, and
    // setReplySource(), replyFilter and answers have no effect. An empty series sends nothing.
    if (seriesResponders.contains(operation)) {
        for (const QByteArray &part : seriesResponders.value(operation)(request))
            socket->writeDatagram(buildReply(request, quint16(operation + 1), part, self.first, self.second), to,
                                  port);
        return;
    }

    // A responder wins over a fixed reply, and a fixed reply over fallback; with none of them the
    // content is the single byte 0xF8.
    QByteArray content;
    if (responders.contains(operation))
        content = responders.value(operation)(request);
    else if (replies.contains(operation) || !fallback)
        content = replies.value(operation, QByteArray(1, char(0xF8)));
    else
        content = fallback(request);
    // The responder has already run by now, so a refused write still changes whatever state the
    // responder keeps.
    if (behaviour == Behaviour::Refuse)
        content = QByteArray(1, char(0xF5));

    uchar fromSubnet = self.first;
    uchar fromDevice = self.second;
    if (sources.contains(operation)) {
        fromSubnet = sources.value(operation).first;
        fromDevice = sources.value(operation).second;
    }
    // Added on top of a source from setReplySource(); device 255 wraps to 0.
    if (behaviour == Behaviour::WrongSource)
        fromDevice = uchar(fromDevice + 1);
    // A reply normally carries the request's operation plus 1: 0x2000 is answered with 0x2001, or
    // with 0x2002 under WrongOpcode.
    const quint16 replyOperation = quint16(operation + (behaviour == Behaviour::WrongOpcode ? 2 : 1));

    QByteArray reply = buildReply(request, replyOperation, content, fromSubnet, fromDevice);
    if (behaviour == Behaviour::WrongTarget)
        reply[24] = char(uchar(reply.at(24)) + 1);
    if (behaviour == Behaviour::WrongTarget || behaviour == Behaviour::BadCrc) {
        // WrongTarget keeps a valid CRC over the changed bytes; BadCrc breaks it.
        const int l = uchar(reply.at(16));
        const quint16 crc = crc16(reinterpret_cast<const uchar *>(reply.constData()) + 16, quint16(l - 2));
        // With one content byte l is 12: the CRC covers bytes 16 to 25 and is stored in 26 and 27.
        // XOR with a nonzero value always changes the low byte.
        reply[16 + l - 2] = char(crc >> 8);
        reply[16 + l - 1] = char((crc & 0xFF) ^ (behaviour == Behaviour::BadCrc ? 0x5A : 0));
    }
    // Cuts the CRC and the byte before it, while the length byte still announces the full size.
    if (behaviour == Behaviour::Truncated)
        reply.chop(3);
    // The filter runs once, on the finished bytes with any fault already in them. An empty list
    // drops the reply, and a longer list is sent whole, in order, answers times.
    const QList<QByteArray> sent = replyFilter ? replyFilter(reply) : QList<QByteArray>{reply};
    for (int i = 0; i < answers; ++i) {
        for (const QByteArray &datagram : sent)
            socket->writeDatagram(datagram, to, port);
    }
}
