#include "busoperation.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "operationkinds.h"
#include "globals.h"
#include "mydialog.h"

QString BusOperation::timeoutText() const
{
    return timeoutOverride.isEmpty() ? name + QStringLiteral(" (Time Out)!") : timeoutOverride;
}

QString BusOperation::failedText() const
{
    return failedOverride.isEmpty() ? QStringLiteral("Failed To ") + name + QStringLiteral("!") : failedOverride;
}

BusOperation BusOperation::numbered(int n) const
{
    BusOperation item = *this;
    const QString number = QString::number(n);
    for (QString *text : {&item.name, &item.timeoutOverride, &item.failedOverride})
        text->replace(QStringLiteral("%1"), number);
    return item;
}

BusOperation BusOperation::replying(int length) const
{
    BusOperation operation = *this;
    operation.replyLength = length;
    operation.replyDeclared = true;
    return operation;
}

BusOperation BusOperation::endingShortAfter(int shortest) const
{
    BusOperation operation = *this;
    operation.replyShortest = shortest;
    operation.replyDeclared = true;
    return operation;
}

BusOperation BusOperation::countingItems(int countAt, int first, int itemWidth) const
{
    BusOperation operation = *this;
    operation.replyCountAt = countAt;
    operation.replyItemsFrom = first;
    operation.replyItemWidth = qMax(1, itemWidth);
    operation.replyDeclared = true;
    return operation;
}

BusOperation BusOperation::lengthJudgedBy(const QString &why) const
{
    BusOperation operation = *this;
    operation.replyJudgedBy = why;
    operation.replyDeclared = true;
    return operation;
}

bool BusOperation::carriesRecord(const QByteArray &content) const
{
    const int shortest = replyShortest >= 0 ? qMin(replyShortest, replyLength) : replyLength;
    if (content.size() < shortest)
        return false;
    if (replyCountAt < 0)
        return true;
    if (content.size() <= replyCountAt)
        return false;
    const qint64 counted = uchar(content.at(replyCountAt));
    return content.size() >= replyItemsFrom + counted * replyItemWidth;
}

BusReply::BusReply(State state, QByteArray content)
    : replyState(state)
    , bytes(std::move(content))
{
}

bool BusReply::need(int length)
{
    if (replyState == Ok && bytes.size() < length)
        replyState = TooShort;
    return replyState == Ok;
}

QString BusReply::message(const BusOperation &operation) const
{
    switch (replyState) {
    case NoReply: return operation.timeoutText();
    case Refused:
    case TooShort: return operation.failedText();
    default: return QString();
    }
}

BusReply callDevice(const BusOperation &operation, int subnet, int device, const QByteArray &data)
{
    // Nobody said whether it writes: nothing goes out, and the page says it failed.
    if (operation.access == BusOperation::Access::Undeclared) {
        qWarning("Bus operation \"%s\" (0x%04X) declares neither read nor write: not sent",
                 qUtf8Printable(operation.name), operation.code);
        return BusReply(BusReply::Refused);
    }
    if (operation.readsUnmeasured()) {
        qWarning("Bus operation \"%s\" (0x%04X) reads a reply of no declared record: not sent",
                 qUtf8Printable(operation.name), operation.code);
        return BusReply(BusReply::Refused);
    }
    const QByteArray content = operation.subCommand + data;
    const auto *bytes = reinterpret_cast<const uchar *>(content.constData());
    // The bus marks the job by the operation table; a descriptor that says
    // otherwise would let a write pass for a read: nothing goes out.
    const Bus::OperationKindEntry *line = Bus::operationKindEntry(operation.code, bytes, content.size());
    const bool writes = line && line->kind == Bus::Kind::Write;
    if (line && (operation.changesDevice() ? !writes : writes && !line->alsoReadsElsewhere)) {
        qWarning("Bus operation \"%s\" (0x%04X) is declared a %s in the operation table: not sent",
                 qUtf8Printable(operation.name), operation.code, writes ? "write" : "read");
        return BusReply(BusReply::Refused);
    }
    // Where the table leaves it to the sender, the descriptor says.
    const Bus::DeclaredKind declaredKind(operation.changesDevice() ? Bus::Kind::Write : Bus::Kind::Read);
    const bool echoInside = operation.echoAt > 0 && operation.echoLength > 0;
    bool answered = false;
    if (echoInside) {
        // A reply whose echo is not the one asked (a late answer to an
        // earlier request) is passed over while the wait lasts.
        const int echo = qMax(0, qMin(operation.echoLength, content.size() - operation.echoAt));
        busSocket.buildPacket(uchar(11 + content.size()), operation.code, uchar(subnet), uchar(device), bytes,
                              content.size());
        for (int attempt = 0; attempt < operation.tries && !answered && !BroadcastSocket::stopRequested(); ++attempt) {
            busSocket.clearReceived();
            if (!busSocket.queueSend())
                break;
            answered = busSocket.waitEcho(bytes + operation.echoAt, echo, operation.echoAt, operation.waitMs,
                                          operation.checkFlags);
        }
    } else {
        answered = busSocket.sendAndWait(uchar(11 + content.size()), operation.code, uchar(subnet), uchar(device),
                                         bytes, uint(content.size()), uint(operation.echoLength), operation.tries,
                                         operation.waitMs, operation.checkFlags);
    }
    if (!answered) {
        if (!BroadcastSocket::stopRequested())
            return BusReply(BusReply::NoReply);
        // A write cut awaiting its answer, or never sent once the job was
        // stopped, is named in what the job's end says, as its time-out
        // names it (a numbered write by its row).
        if (operation.changesDevice()) {
            if (const MyDialog *page = MyDialog::jobPage())
                page->noteNotSent(MyDialog::requestOf(operation.timeoutText()));
        }
        return BusReply(BusReply::Cancelled);
    }
    return operation.judge(busSocket.replyContent());
}

BusReply BusOperation::judge(QByteArray reply) const
{
    if (reply.size() < echoLength)
        return BusReply(BusReply::TooShort);
    // Echoed bytes that do not lead the reply stay in its content.
    if (echoAt <= 0 || echoLength <= 0)
        reply.remove(0, echoLength);
    if (statusOffset >= 0) {
        if (reply.size() <= statusOffset)
            return BusReply(BusReply::TooShort);
        if (uchar(reply.at(statusOffset)) != Bus::replyOk)
            return BusReply(BusReply::Refused, reply);
        reply.remove(statusOffset, 1);
    } else if (loneF5Refuses && reply == QByteArray(1, char(0xF5))) {
        return BusReply(BusReply::Refused, reply);
    }
    // Judged here, so that no read can forget it. (Its bytes stay for a
    // page that words a failure by its status byte.)
    if (!carriesRecord(reply))
        return BusReply(BusReply::TooShort, reply);
    if (reply.size() < replyLength)
        reply.append(QByteArray(replyLength - reply.size(), '\0'));
    return BusReply(BusReply::Ok, reply);
}
