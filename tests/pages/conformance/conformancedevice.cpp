#include "conformancedevice.h"

#include "crc16.h"
#include "simdevice.h"
#include "testenv.h"

#include <QDate>

#include <algorithm>
#include <memory>

namespace Conformance {

namespace {

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

quint16 operationOf(const QByteArray &datagram)
{
    return quint16(uchar(datagram.at(21)) << 8 | uchar(datagram.at(22)));
}

uchar targetOf(const QByteArray &datagram)
{
    return uchar(datagram.at(24));
}

QByteArray contentOf(const QByteArray &datagram)
{
    return datagram.mid(25, qMax(0, int(uchar(datagram.at(16))) - 11));
}

// The datagram again with another content and source, its CRC made anew
// (or broken).
QByteArray rebuilt(const QByteArray &reply, const QByteArray &content, int sourceDelta, bool badCrc)
{
    QByteArray out = reply.left(25) + content;
    out[16] = char(uchar(11 + content.size()));
    out[18] = char(uchar(out.at(18)) + sourceDelta);
    const quint16 crc = crc16(reinterpret_cast<const uchar *>(out.constData()) + 16, quint16(out.size() - 16));
    out.append(char(crc >> 8));
    out.append(char((crc & 0xFF) ^ (badCrc ? 0x5A : 0)));
    return out;
}

} // namespace

QByteArray patterned(Pattern pattern, int length)
{
    QByteArray out(length, '\0');
    for (int i = 0; i < length; ++i)
        out[i] = char(pattern == Pattern::Zeros ? 0x00 : pattern == Pattern::Ones ? 0xFF : (0x5A + 37 * i) % 256);
    return out;
}

QString patternName(Pattern pattern)
{
    return pattern == Pattern::Zeros ? QStringLiteral("00") : pattern == Pattern::Ones ? QStringLiteral("FF")
                                                                                      : QStringLiteral("odd");
}

QString spoilName(Spoil spoil)
{
    switch (spoil) {
    case Spoil::None: return QStringLiteral("good");
    case Spoil::CutByOne: return QStringLiteral("cut by one");
    case Spoil::CutByHalf: return QStringLiteral("cut by half");
    case Spoil::CutToNothing: return QStringLiteral("cut to nothing");
    case Spoil::CountPlusOne: return QStringLiteral("count + 1");
    case Spoil::BelowShortest: return QStringLiteral("below its shortest");
    case Spoil::BelowNeeded: return QStringLiteral("below what it needs");
    case Spoil::FromAnotherAddress: return QStringLiteral("from another address");
    case Spoil::UnderAnotherKey: return QStringLiteral("under another key");
    case Spoil::BadCrc: return QStringLiteral("bad CRC");
    case Spoil::OnlyForeign: return QStringLiteral("only from another address");
    case Spoil::Garbage: return QStringLiteral("one byte of garbage");
    case Spoil::AnotherKeysReply: return QStringLiteral("another key's reply");
    case Spoil::CountMinusOne: return QStringLiteral("count - 1");
    case Spoil::CheckValueWrong: return QStringLiteral("its check value failing");
    }
    return QString();
}

HarnessDevice::HarnessDevice(const Row &row, QObject *parent)
    : QObject(parent)
    , row(row)
    , device(new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, quint16(row.type), this))
{
    // The frame's reads and the comment's save are answered as a plain
    // device would, unless the row names them: then they are the row's own,
    // spoiled and held like any other.
    if (!names(0xEFFD))
        device->setReply(0xEFFD, row.firmware);
    if (!names(0x000E))
        device->setReply(0x000E, QByteArray("Hall").leftJustified(20, char(0xFF)));
    if (!names(0xF003))
        device->setReply(0xF003, QByteArray::fromHex("0102030405060708"));
    if (!names(0x0010))
        device->setReply(0x0010, QByteArray(1, char(0xF8)));
    device->setFallback([this](const QByteArray &request) { return answer(request); });
    device->setReplyFilter([this](const QByteArray &reply) { return filter(reply); });
    if (row.gatewayFrame) {
        device->setRawResponder([this](const QByteArray &frame) {
            return QList<SimDevice::RawPart>{SimDevice::RawPart{this->row.gatewayFrame(frame), false}};
        });
    }
    reset(Pattern::Odd);
}

HarnessDevice::~HarnessDevice() = default;

void HarnessDevice::reset(Pattern pattern)
{
    current = pattern;
    pickSpoil = Spoil::None;
    held.clear();
    for (const uchar number : QVector<uchar>{2} + alsoAs) {
        QVector<QByteArray> &records = held[number];
        const int shift = number - 2;
        for (int index = 0; index < row.reads.size() + row.pickReads.size(); ++index) {
            records << patterned(pattern, readAt(index).length + shift).mid(shift);
            for (int i = 0; distinct && i < records.last().size(); ++i)
                records.last()[i] = char(uchar(records.last().at(i)) ^ uchar(records.size() * 0x1B));
            for (const ByteAt &start : readAt(index).startsWith) {
                if (start.first < records.last().size())
                    records.last()[start.first] = char(start.second);
            }
        }
    }
    spoiled = -1;
    spoiledToo.clear();
    spoiling = Spoil::None;
    spoilingEvery = Spoil::None;
    clear();
}

void HarnessDevice::answerAlsoAs(const QVector<uchar> &devices)
{
    alsoAs = devices;
    QList<QPair<uchar, uchar>> addresses;
    for (const uchar number : devices)
        addresses << qMakePair(uchar(1), number);
    device->answerAlsoAs(addresses);
}

void HarnessDevice::spoil(int read, Spoil how)
{
    spoiled = read;
    spoiling = how;
    spoiledAsked = 0;
    spoiledAllAsked = 0;
}

bool HarnessDevice::names(quint16 operation) const
{
    for (const Read &read : row.reads) {
        if (read.operation == operation)
            return true;
    }
    for (const Save &save : row.saves + row.projectSaves) {
        for (const Write &write : save.writes) {
            if (write.operation == operation)
                return true;
        }
    }
    return false;
}

void HarnessDevice::stopAtFrame(bool stop, int unreadGroupOf)
{
    // The first read of that read's group: one that may come empty would
    // take an empty reply as a blank device's, so it fails instead.
    groupUnread = -1;
    for (int i = 0; stop && unreadGroupOf >= 0 && i < row.reads.size() && groupUnread < 0; ++i) {
        if (row.reads.at(i).group == row.reads.at(unreadGroupOf).group && row.reads.at(i).shortest == 0)
            groupUnread = i;
        else if (row.reads.at(i).group == row.reads.at(unreadGroupOf).group)
            break;
    }
    // The reads before that group stand read where they set how it shows.
    readWhileStopped.clear();
    for (int i = 0; stop && unreadGroupOf >= 0 && row.reads.at(unreadGroupOf).unreadAfterEarlierReads
                    && i < row.reads.size() && row.reads.at(i).group != row.reads.at(unreadGroupOf).group;
         ++i)
        readWhileStopped << i;
    // A row that reads the MAC itself has it cut to nothing with its other reads.
    if (!names(0xF003))
        device->setReply(0xF003, QByteArray::fromHex(stop ? "01" : "0102030405060708"));
    // A page whose job 1 reads no MAC gets every read of the row cut to
    // nothing instead, so it too shows the page as never read.
    stopped = stop;
}

void HarnessDevice::delayReplies(int ms)
{
    device->setReplyDelay(ms);
}

void HarnessDevice::holdAfter(int read)
{
    holdingAfter = read;
    passedHold = false;
    if (read < 0) {
        device->releaseHeld();
        return;
    }
    device->setHoldWhen([this](const QByteArray &) { return passedHold; });
}

int HarnessDevice::heldCount() const
{
    return device->heldCount();
}

bool HarnessDevice::unread() const
{
    return device->unread();
}

bool HarnessDevice::quiet() const
{
    return device->quiet();
}

void HarnessDevice::holdFromNow()
{
    holdingAfter = -1;
    passedHold = true;
    device->setHoldWhen([this](const QByteArray &) { return passedHold; });
}

void HarnessDevice::silenceFromNow()
{
    holdingAfter = -1;
    passedHold = true;
    failed.clear();
    device->setHoldWhen([this](const QByteArray &request) {
        const int index = readOf(operationOf(request), contentOf(request));
        if (index >= 0)
            failed << index;
        return true;
    });
    device->dropHeld();
}

void HarnessDevice::failPickReads(bool silent, Spoil how)
{
    failed.clear();
    pickSpoil = how;
    if (!silent)
        return;
    holdingAfter = -1;
    passedHold = true;
    device->setHoldWhen([this](const QByteArray &request) {
        const int index = readOf(operationOf(request), contentOf(request));
        if (index < row.reads.size())
            return false;
        failed << index;
        return true;
    });
}

void HarnessDevice::silenceRead(int read)
{
    failed.clear();
    holdingAfter = -1;
    passedHold = true;
    device->setHoldWhen([this, read](const QByteArray &request) {
        if (readOf(operationOf(request), contentOf(request)) != read)
            return false;
        failed << read;
        return true;
    });
}

void HarnessDevice::holdWrites()
{
    holdingAfter = -1;
    passedHold = false;
    device->setHoldWhen([this](const QByteArray &request) {
        const Write *write = writeOf(operationOf(request), contentOf(request));
        return write && !write->asked;
    });
}

void HarnessDevice::holdAfterRequests(int count)
{
    holdingAfter = -1;
    passedHold = false;
    auto seen = std::make_shared<int>(0);
    device->setHoldWhen([seen, count](const QByteArray &) { return (*seen)++ >= count; });
}

void HarnessDevice::dropHeld()
{
    device->dropHeld();
}

void HarnessDevice::release()
{
    holdAfter(-1);
}

int HarnessDevice::requestsFor(uchar to) const
{
    int count = 0;
    for (const QByteArray &datagram : device->requests())
        count += datagram.size() > 24 && uchar(datagram.at(23)) == 1 && uchar(datagram.at(24)) == to ? 1 : 0;
    return count;
}

int HarnessDevice::requestsFor(uchar to, quint16 operation) const
{
    int count = 0;
    for (const QByteArray &datagram : device->requests())
        count += datagram.size() > 24 && uchar(datagram.at(23)) == 1 && targetOf(datagram) == to
                         && operationOf(datagram) == operation
                     ? 1
                     : 0;
    return count;
}

int HarnessDevice::placeOfRead(int read) const
{
    int place = 0;
    for (const QByteArray &datagram : device->requests()) {
        if (datagram.size() < 27)
            continue;
        const uchar subnet = uchar(datagram.at(23));
        const uchar to = uchar(datagram.at(24));
        if (!(subnet == 1 && (to == 2 || alsoAs.contains(to))) && !(subnet == 255 && to == 255))
            continue;
        if (readOf(operationOf(datagram), contentOf(datagram)) == read)
            return place;
        ++place;
    }
    return -1;
}

void HarnessDevice::forgetHeard()
{
    device->clearRequests();
}

void HarnessDevice::clear()
{
    written.clear();
    answeredRequests.clear();
    everyAnswered.clear();
    strangers.clear();
}

const Read &HarnessDevice::readAt(int index) const
{
    return index < row.reads.size() ? row.reads.at(index) : row.pickReads.at(index - row.reads.size());
}

QByteArray HarnessDevice::record(int index, uchar fromDevice) const
{
    const Read &read = readAt(index);
    QByteArray out = held.value(held.contains(fromDevice) ? fromDevice : uchar(2)).at(heldAt(index));
    for (const ByteAt &fixed : read.fixed) {
        if (!fixedAsWritten)
            out[fixed.first] = char(fixed.second);
    }
    if (read.countOffset >= 0)
        out[read.countOffset] = char((out.size() - read.first) / read.itemSize);
    if (read.completed && !(valuesAsSet && read.completedValues))
        read.completed(out);
    return out;
}

QByteArray HarnessDevice::expectedWrite(const Write &write) const
{
    if (write.mirrors < 0)
        return write.key;
    QByteArray source = record(write.mirrors);
    const int end = write.to < 0 ? source.size() : write.to;
    for (int offset : write.zeroed)
        source[offset] = 0;
    for (const ByteAt &set : write.set)
        source[set.first] = char(set.second);
    for (const Write::Copy &copy : write.copied)
        source.replace(copy.to, copy.length, source.mid(copy.from, copy.length));
    for (const ByteAt &mask : write.masked)
        source[mask.first] = char(uchar(source.at(mask.first)) & mask.second);
    QByteArray out;
    for (int i = write.from; i < end; ++i) {
        if (!write.omitted.contains(i))
            out.append(source.at(i));
    }
    return write.key + out + QByteArray(write.padding, '\0') + (write.tailOf ? write.tailOf(out) : write.tail);
}

// What the device keeps of a write: every byte it carries, in the place of
// the mirrored record it came from.
void HarnessDevice::hold(const Write &write, const QByteArray &content, uchar toDevice)
{
    if (write.mirrors < 0)
        return;
    QByteArray &kept = held[held.contains(toDevice) ? toDevice : uchar(2)][heldAt(write.mirrors)];
    // A list written whole to its end is kept as long as it went out: a
    // channel added or taken away, the device lists one more or one less.
    const Read &read = readAt(write.mirrors);
    if (read.countOffset >= 0 && write.to < 0 && write.omitted.isEmpty() && write.copied.isEmpty()
        && read.countOffset >= write.from) {
        const QByteArray items = content.mid(write.key.size());
        if (write.from + items.size() >= read.first) {
            kept = kept.left(write.from) + items;
            return;
        }
    }
    const QByteArray before = kept;
    const int end = write.to < 0 ? kept.size() : write.to;
    int at = write.key.size();
    for (int i = write.from; i < end && at < content.size(); ++i) {
        if (write.omitted.contains(i))
            continue;
        kept[i] = content.at(at++);
    }
    // A run sent in another place is the device's value of its source.
    for (const Write::Copy &copy : write.copied) {
        kept.replace(copy.from, copy.length, kept.mid(copy.to, copy.length));
        if (copy.standsIn)
            kept.replace(copy.to, copy.length, before.mid(copy.to, copy.length));
    }
}

int HarnessDevice::readOf(quint16 operation, const QByteArray &content) const
{
    int best = -1;
    for (int i = 0; i < row.reads.size(); ++i) {
        const Read &read = row.reads.at(i);
        if (read.operation == operation && content.startsWith(read.key)
            && (best < 0 || read.key.size() > row.reads.at(best).key.size()))
            best = i;
    }
    // A pick's read under a longer key than the row's read that would take
    // it (one without a key) is that pick's.
    for (int i = 0; i < row.pickReads.size(); ++i) {
        const Read &read = row.pickReads.at(i);
        if (read.operation == operation && content.startsWith(read.key)
            && (best < 0 || read.key.size() > readAt(best).key.size()))
            best = row.reads.size() + i;
    }
    return best;
}

const Write *HarnessDevice::writeOf(quint16 operation, const QByteArray &content) const
{
    const Write *best = nullptr;
    // The project Saves' writes too: their answers keep the page's job going.
    for (const QVector<Save> *saves : {&row.saves, &row.projectSaves}) {
        for (const Save &save : *saves) {
            for (const Write &write : save.writes) {
                if (write.operation == operation && content.startsWith(write.key)
                    && (!best || write.key.size() > best->key.size()))
                    best = &write;
            }
        }
    }
    return best;
}

const Write *HarnessDevice::typedTextOf(quint16 operation, const QByteArray &content) const
{
    const Write *best = nullptr;
    for (const Save &save : row.saves) {
        for (const Write &write : save.typedTexts) {
            if (write.operation == operation && content.startsWith(write.key)
                && (!best || write.key.size() > best->key.size()))
                best = &write;
        }
    }
    return best;
}

QByteArray HarnessDevice::replyFor(int index, const QByteArray &record, Spoil how) const
{
    const Read &read = readAt(index);
    QByteArray body = record;
    switch (how) {
    case Spoil::CutByOne: body.chop(1); break;
    case Spoil::CutByHalf: body.truncate(body.size() / 2); break;
    case Spoil::CutToNothing: body.clear(); break;
    case Spoil::BelowShortest: body.truncate(qMax(0, read.shortest - 1)); break;
    case Spoil::BelowNeeded: body.truncate(read.shortest > 0 ? read.shortest - 1 : qMax(0, body.size() - 1)); break;
    case Spoil::CountPlusOne:
        if (read.countOffset >= 0)
            body[read.countOffset] = char(uchar(body.at(read.countOffset)) + 1);
        break;
    case Spoil::CountMinusOne:
        if (read.countOffset >= 0)
            body[read.countOffset] = char(uchar(body.at(read.countOffset)) - 1);
        break;
    case Spoil::CheckValueWrong:
        // Every bit of both bytes turned: never the value the bytes make.
        for (int at = read.checkAt; at >= 0 && at < read.checkAt + 2 && at < body.size(); ++at)
            body[at] = char(~uchar(body.at(at)));
        break;
    case Spoil::Garbage:
        return (read.echoed ? read.key : QByteArray())
               + QByteArray(1, read.lead.isEmpty() || read.lead.at(0) != 0 ? char(0x00) : char(0xFF));
    default: break;
    }
    return (read.echoed ? read.key : QByteArray()) + read.lead + body;
}

QByteArray HarnessDevice::answer(const QByteArray &request)
{
    const quint16 operation = operationOf(request);
    const QByteArray content = contentOf(request);
    const uchar asked = targetOf(request);
    ++requests;
    everyAnswered << Sent{operation, content, asked};
    lastRead = -1;
    answeredNotice = false;
    stoppedForeign = false;
    int index = -1;
    if (const Write *write = writeOf(operation, content)) {
        // A read the Save asks first is answered as the read it mirrors
        // (spoiled like it); one that mirrors none has its fixed answer.
        if (write->asked && write->mirrors < 0)
            return write->answer(content);
        if (write->asked) {
            index = write->mirrors;
        } else {
            written << Sent{operation, content, asked};
            if (refusing || (refusingAfter >= 0 && written.size() > refusingAfter)) {
                return write->refusal(content, bare);
            }
            hold(*write, content, asked);
            return write->answer(content);
        }
    } else {
        // A text a Save sends only once typed: the device keeps it as any
        // write, and the row's answers answer it.
        if (const Write *typed = typedTextOf(operation, content))
            hold(*typed, content, asked);
        index = readOf(operation, content);
    }
    for (const Row::Answer &other : row.answers) {
        if (index < 0 && other.operation == operation && content.startsWith(other.key)) {
            answeredRequests << Sent{operation, content, asked};
            if (other.writes)
                written << Sent{operation, content, asked};
            return other.key + other.reply;
        }
    }
    if (index < 0 && row.notices.contains(operation)) {
        answeredNotice = noticeSpoil != Spoil::None;
        noticeAnswers += answeredNotice ? 1 : 0;
        return noticeSpoil == Spoil::CutToNothing ? QByteArray() : QByteArray(1, char(0xF5));
    }
    if (index < 0) {
        strangers << QString::asprintf("%04X %s", operation, content.toHex(' ').constData());
        return QByteArray(1, char(0xF5));
    }
    lastRead = index;
    if (holdingAfter >= 0 && index == holdingAfter)
        passedHold = true;
    const bool stoppedHere = stopped && !readWhileStopped.contains(index);
    if (stoppedHere && index == groupUnread && !readAt(index).lead.isEmpty())
        return replyFor(index, record(index, asked), Spoil::Garbage);
    if (stoppedHere && index == groupUnread) {
        stoppedForeign = true;
        return replyFor(index, record(index, asked), Spoil::None);
    }
    if (stoppedHere)
        return replyFor(index, record(index, asked), Spoil::CutToNothing);
    const bool spoilsIndex = index == spoiled || (spoiled >= 0 && spoiledToo.contains(index));
    spoiledAsked += index == spoiled ? 1 : 0;
    spoiledAllAsked += spoilsIndex ? 1 : 0;
    // A reply that names no key (neither echoed nor led by it) cannot be
    // told another key's: it is answered as it stands.
    const auto namesKey = [](const Read &one) { return !one.key.isEmpty() && (one.echoed || one.lead.contains(one.key)); };
    // A cut that leaves a read its shortest (a text that may come empty)
    // is a whole reply of it, no failed read.
    const auto cutStaysWhole = [this, index, &asked](Spoil how) {
        const Read &one = readAt(index);
        if (one.shortest < 0 || how == Spoil::AnotherKeysReply || how == Spoil::CountPlusOne
            || how == Spoil::CountMinusOne || how == Spoil::Garbage)
            return false;
        const QByteArray cut = replyFor(index, record(index, asked), how);
        const QByteArray whole = replyFor(index, record(index, asked), Spoil::None);
        return whole.size() - cut.size() <= one.length - one.shortest;
    };
    if (pickSpoil != Spoil::None && index >= row.reads.size()
        && (pickSpoil != Spoil::AnotherKeysReply || namesKey(readAt(index))) && !cutStaysWhole(pickSpoil)) {
        failed << index;
        if (pickSpoil != Spoil::AnotherKeysReply)
            return replyFor(index, record(index, asked), pickSpoil);
        // The row's read of the same shape answers: its key and record.
        const Read &picked = readAt(index);
        for (int other = 0; other < row.reads.size(); ++other) {
            const Read &one = row.reads.at(other);
            if (one.operation == picked.operation && one.key.size() == picked.key.size() && one.key != picked.key
                && one.lead.size() == picked.lead.size())
                return replyFor(other, record(other, asked), Spoil::None);
        }
        return replyFor(index, record(index, asked), Spoil::CutToNothing);
    }
    if (spoilingEvery != Spoil::None && !spoilsIndex) {
        failed << index;
        return replyFor(index, record(index, asked), spoilingEvery);
    }
    return replyFor(index, record(index, asked), spoilsIndex ? spoiling : Spoil::None);
}

void HarnessDevice::sendReport()
{
    sendReport(row.report);
}

void HarnessDevice::sendReport(const Row::Report &report)
{
    device->sendUnasked(report.operation, report.lead + record(report.record), device->subnet(), 0xFF);
}

void HarnessDevice::spoilNotices(Spoil how)
{
    noticeSpoil = how;
    noticeAnswers = 0;
}

QList<QByteArray> HarnessDevice::filter(const QByteArray &reply)
{
    const int answered = lastRead;
    QList<QByteArray> out = filterReply(reply);
    // A read answered by a series: the rest of it after the record's reply.
    if (answered >= 0 && !out.isEmpty()) {
        for (const QByteArray &rest : readAt(answered).seriesRest)
            out << rebuilt(reply, rest, 0, false);
    }
    return out;
}

QList<QByteArray> HarnessDevice::filterReply(const QByteArray &reply)
{
    const int answered = lastRead;
    lastRead = -1;
    // The foreign copy brings other values, so taking it would show.
    const auto foreign = [this, answered]() {
        QByteArray other = record(answered);
        for (char &byte : other)
            byte = char(~uchar(byte));
        return replyFor(answered, other, Spoil::None);
    };
    if (stoppedForeign) {
        stoppedForeign = false;
        if (answered >= 0)
            return {rebuilt(reply, foreign(), 1, false)};
    }
    if (answeredNotice) {
        answeredNotice = false;
        // A success the device did not send, ahead of its refusal.
        if (noticeSpoil == Spoil::FromAnotherAddress || noticeSpoil == Spoil::BadCrc)
            return {rebuilt(reply, QByteArray(1, char(0xF8)), noticeSpoil == Spoil::FromAnotherAddress ? 1 : 0,
                            noticeSpoil == Spoil::BadCrc),
                    reply};
        return {reply};
    }
    if (answered < 0 || (answered != spoiled && !(spoiled >= 0 && spoiledToo.contains(answered))))
        return {reply};
    const Read &read = row.reads.at(answered);
    switch (spoiling) {
    case Spoil::FromAnotherAddress:
        return {rebuilt(reply, foreign(), 1, false), reply};
    case Spoil::OnlyForeign:
        return {rebuilt(reply, foreign(), 1, false)};
    case Spoil::BadCrc:
        return {rebuilt(reply, foreign(), 0, true), reply};
    case Spoil::UnderAnotherKey: {
        QByteArray underKey = foreign();
        if (!read.key.isEmpty())
            underKey[read.key.size() - 1] = char(uchar(underKey.at(read.key.size() - 1)) ^ 0x80);
        return {rebuilt(reply, underKey, 0, false), reply};
    }
    default: return {reply};
    }
}

// Builders.
Read read(quint16 operation, const QByteArray &key, int length, const QString &group, const QString &failed,
          const QByteArray &lead)
{
    Read out;
    out.operation = operation;
    out.key = key;
    out.lead = lead;
    out.length = length;
    out.group = group;
    out.failed = failed;
    return out;
}

QVector<Read> underKey(const QVector<Read> &reads, int at, uchar value, int first, int count)
{
    QVector<Read> out;
    for (int i = first; i < reads.size() && (count < 0 || i < first + count); ++i) {
        Read one = reads.at(i);
        if (one.key.size() > at)
            one.key[at] = char(value);
        out << one;
    }
    return out;
}

Read askedWith(Read read, const QByteArray &key)
{
    if (read.key.isEmpty())
        read.keyNotEchoed();
    read.key = key;
    return read;
}

QVector<Read> readsOf(const QVector<Read> &reads, quint16 operation)
{
    QVector<Read> out;
    for (const Read &one : reads) {
        if (one.operation == operation)
            out << one;
    }
    return out;
}

Read statusRead(quint16 operation, uchar sub, int length, const QString &group, const QString &failed)
{
    return read(operation, QByteArray(1, char(sub)), length, group, failed, QByteArray(1, char(0xF8)));
}

Write write(quint16 operation, const QByteArray &key, int mirrors)
{
    Write out;
    out.operation = operation;
    out.key = key;
    out.mirrors = mirrors;
    return out;
}

Save save(const QString &group, QVector<Write> writes)
{
    Save out;
    out.group = group;
    out.writes = std::move(writes);
    return out;
}

Selector deviceCombo(const QString &group, int index)
{
    Selector out{group, QStringLiteral("device combo"), index, 1, -1};
    out.devices = true;
    return out;
}

QVector<Row> withDeviceCombos(QVector<Row> rows, const QStringList &without)
{
    for (Row &row : rows) {
        if (!without.contains(row.pageClass))
            row.selectors << deviceCombo();
    }
    return rows;
}

QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

QByteArray clockWeekday(const QByteArray &record)
{
    QDate day;
    if (record.size() >= 3)
        day = QDate(2000 + uchar(record.at(0)), uchar(record.at(1)), uchar(record.at(2)));
    if (!day.isValid())
        day = QDate(2005, 5, 18);
    return QByteArray(1, char(day.dayOfWeek() % 7));
}

} // namespace Conformance
