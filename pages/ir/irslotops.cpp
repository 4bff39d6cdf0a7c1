/*
 * Carries out the slot work of an IR emitter as pairs of request and reply: list the slots, read
 * and write comments, delete, upload code and send it. Methods build the request bytes, pass them
 * to the injected send function and hand the reply to check, which reports a failure through the
 * injected say function, so the same logic serves a page and a dialog. The object keeps no slot
 * data between calls. Slots travel as numbers from 0, while rows and messages count from 1. The
 * static functions need no device: they convert between text and wire bytes and hold the numbering
 * tables.
 */
#include "irslotops.h"

#include "broadcastsocket.h"
#include "devicepage.h"
#include "irpackets.h"
#include "irslotoperations.h"
#include "textnumbers.h"
#include "utilities.h"

#include <QSet>

using namespace IrSlotOperations;
using TextNumbers::leadingHex;
using TextNumbers::leadingInt;

IrSlotOps::IrSlotOps(Send sender, Say sayer)
    : send(std::move(sender))
    , say(std::move(sayer))
{
}

IrSlotOps IrSlotOps::forPage(DevicePage *page)
{
    return IrSlotOps([page](const BusOperation &op, const QByteArray &data) { return page->call(op, data); },
                     [page](const QString &text, InfoAudioType type) { page->report(text, type); });
}

IrSlotOps IrSlotOps::forDialog(MyDialog *dialog)
{
    // The address is copied now, so requests keep going to this device whatever the dialog's
    // fields hold later; the dialog itself is still reached through its pointer and must outlive
    // the object.
    const int subnet = dialog->subnetId;
    const int device = dialog->deviceId;
    return IrSlotOps([subnet, device, dialog](const BusOperation &op, const QByteArray &data) {
                         const BusReply reply = callDevice(op, subnet, device, data);
                         // A write cut awaiting its answer may not have reached the device.
                         if (reply.state() == BusReply::Cancelled && op.changesDevice())
                             dialog->noteNotSent(op.name);
                         return reply;
                     },
                     [dialog](const QString &text, InfoAudioType type) {
                         if (!BroadcastSocket::stopRequested())
                             emit dialog->signalsMessage(text, type);
                     });
}

// An operation whose failure yields no text still returns false, only silently, so callers must go
// by the result and not by whether a message appeared.
bool IrSlotOps::check(const BusReply &reply, const BusOperation &operation)
{
    if (reply.ok())
        return true;
    const QString text = reply.message(operation);
    if (!text.isEmpty())
        say(text, InfoFailure);
    return false;
}

bool IrSlotOps::readEnabledIRList(int count, uchar position, QStringList &list)
{
    list.clear();
    // A count of 25 is asked for as 11, 11 and 3. The step is the number asked, not the number
    // received, so a piece that comes short is not made up here.
    for (int remaining = count; remaining > 0; remaining -= listPiece) {
        BusReply reply = send(readIRList, QByteArray() + char(position) + char(qMin(remaining, listPiece)));
        // No answer or a refusal ends the list where it is; the caller asks again.
        if (reply.state() == BusReply::NoReply || reply.state() == BusReply::Refused
            || reply.state() == BusReply::Cancelled)
            return true;
        // A reply cut short, or naming more numbers than it carries, is no
        // list at all: asked again it would show slots as empty that are not.
        const int k = reply.ok() ? Replies::listCount.decode(reply.content()).toInt() : 0;
        // The k numbers and the next position behind them (a count that did
        // not come counts none, and the position is then missing too).
        const Field next = Field::u8(Replies::listFirst + k * Replies::listItemWidth);
        // With k = 3 the numbers fill offsets 3 to 5 and the next position sits at 6, so the
        // content must reach 7 bytes. This has to be demanded before check, or the decoding below
        // could run past the reply.
        reply.need(next.end());
        if (!check(reply, readIRList))
            return false;
        for (int i = 0; i < k; ++i) {
            const Field number = Field::u8(Replies::listFirst + i * Replies::listItemWidth);
            list << QString::number(number.decode(reply.content()).toInt());
        }
        position = uchar(next.decode(reply.content()).toInt());
    }
    return true;
}

// out must have room for 10 bytes and is left untouched on failure. The message names the slot
// from 1, while the byte sent counts from 0.
bool IrSlotOps::readIRComment(int slot, int part, char *out)
{
    const BusOperation operation = IrSlotOperations::readIRComment.numbered(slot + 1);
    const BusReply reply = send(operation, QByteArray() + char(slot) + char(part));
    if (!check(reply, operation))
        return false;
    const Field &bytes = Replies::commentBytes;
    std::copy_n(reply.content().constData() + bytes.offset(), bytes.width(), out);
    return true;
}

bool IrSlotOps::writeIRComment(int slot, int part, const char *data)
{
    const BusOperation operation = IrSlotOperations::writeIRComment.numbered(slot + 1);
    return check(send(operation, QByteArray() + char(slot) + char(part) + QByteArray(data, commentPart)), operation);
}

bool IrSlotOps::writeComment(int slot, const QString &text, const QByteArray &raw)
{
    const QByteArray bytes = raw.size() == 2 * commentPart ? raw : commentBytes(text);
    return writeIRComment(slot, 0, bytes.constData()) && writeIRComment(slot, 1, bytes.constData() + commentPart);
}

bool IrSlotOps::readTable(int from, int to, const std::function<void(const Slot &)> &onSlot)
{
    const BusReply number = send(readIRNumber, QByteArray());
    if (!check(number, readIRNumber))
        return false;
    const int count = Replies::enabledCount.decode(number.content()).toInt();
    const uchar position = uchar(Replies::firstListPosition.decode(number.content()).toInt());
    // A list that comes back incomplete is asked again, twice; then the
    // read fails: shown as empty it would say enabled slots are free.
    QStringList enabled;
    // A count of 0 matches the empty list, so no list is requested. Otherwise the list is read at
    // attempts 0, 1 and 2, and attempt 3 only reports the failure.
    for (int attempt = 0; enabled.size() != count; ++attempt) {
        if (attempt > 0 && BroadcastSocket::stopRequested())
            return false;
        if (attempt == 3) {
            say(readIRList.failedText(), InfoFailure);
            return false;
        }
        if (!readEnabledIRList(count, position, enabled))
            return false;
    }
    const QSet<QString> enabledSet(enabled.cbegin(), enabled.cend());
    for (int i = qMax(from, 1); i <= to; ++i) {
        Slot slot;
        slot.number = i;
        // The list holds numbers from 0: IR NO. 1 is looked up as "0".
        slot.enabled = enabledSet.contains(QString::number(i - 1));
        if (slot.enabled) {
            char bytes[2 * commentPart];
            if (!readIRComment(i - 1, 0, bytes) || !readIRComment(i - 1, 1, bytes + commentPart))
                return false;
            slot.commentRaw = QByteArray(bytes, sizeof bytes);
            slot.comment = commentText(slot.commentRaw);
        }
        // Rows go out one by one, so when a later comment fails the caller has already received
        // the earlier ones.
        onSlot(slot);
    }
    return true;
}

QString IrSlotOps::readFreeSpace()
{
    const BusReply reply = send(IrSlotOperations::readFreeSpace, QByteArray());
    if (!check(reply, IrSlotOperations::readFreeSpace))
        return QString();
    return freeSpaceText(Replies::totalSpace.decode(reply.content()).toInt(),
                         Replies::freeSpace.decode(reply.content()).toInt());
}

bool IrSlotOps::deleteSlot(int slot)
{
    return check(send(IrSlotOperations::deleteSlot, QByteArray(1, char(slot))), IrSlotOperations::deleteSlot);
}

bool IrSlotOps::deleteAll()
{
    return check(send(IrSlotOperations::deleteAll, QByteArray()), IrSlotOperations::deleteAll);
}

bool IrSlotOps::uploadCode(int slot, const QString &code)
{
    if (!check(send(startUpload, startUploadContent(slot, code)), startUpload))
        return false;
    for (const QByteArray &chunk : uploadChunks(code)) {
        if (!check(send(uploadChunk, chunk), uploadChunk))
            return false;
    }
    return true;
}

bool IrSlotOps::uploadPackets(int slot, const QString &code, int packetSize)
{
    const int longest = IrPackets::longestMessage(packetSize);
    // One byte more than the packets can carry is provided: a code that fills it is too long,
    // while one of exactly the longest size still passes.
    QByteArray bytes(longest + 1, '\0');
    bytes.truncate(parseHexBytes(code, reinterpret_cast<uchar *>(bytes.data()), bytes.size(), QLatin1Char(' ')));
    // The packet count is one byte: a longer code would be cut without a word.
    if (bytes.size() > longest) {
        say(uploadPacket.failedText(), InfoFailure);
        return false;
    }
    const int length = bytes.size();
    // A length of 300 is sent as 0x01, 0x2C. The start request must be accepted before the first
    // packet goes out.
    if (!check(send(startUpload, QByteArray() + char(slot) + char(length >> 8) + char(length & 0xFF)), startUpload))
        return false;
    for (const QByteArray &packet : IrPackets::split(0x01, char(slot), bytes, packetSize)) {
        if (!check(send(uploadPacket, packet), uploadPacket))
            return false;
    }
    return true;
}

bool IrSlotOps::sendIR(int slot)
{
    return check(send(IrSlotOperations::sendIR, QByteArray() + char(slot) + '\0'), IrSlotOperations::sendIR);
}

// ---------------------------------------------------------------- bytes

QByteArray IrSlotOps::commentBytes(const QString &text)
{
    QByteArray bytes;
    IrSlotOperations::comment.encode(bytes, text);
    return bytes;
}

QString IrSlotOps::commentText(const QByteArray &twentyBytes)
{
    QByteArray bytes = twentyBytes;
    // Padding is removed in two steps: trailing 0xFF bytes first, then everything from the first
    // zero on. 'T', 'V', 0, 0xFF, 0xFF becomes "TV", and 20 bytes of 0xFF give an empty text.
    while (bytes.endsWith(char(0xFF)))
        bytes.chop(1);
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return QString::fromUtf8(bytes);
}

QByteArray IrSlotOps::startUploadContent(int slot, const QString &code)
{
    // The third and fourth bytes of the text, high byte first, declare its length.
    auto byteAt = [&code](int index) {
        // Two digits and a separator take three characters, so the third byte starts at index 6
        // and the fourth at 9. A place where leadingHex finds no number counts as 0.
        quint64 value = 0;
        return leadingHex(code.mid(index, 2), 2, value) ? char(value) : '\0';
    };
    return QByteArray() + char(slot) + byteAt(6) + byteAt(9);
}

QVector<QByteArray> IrSlotOps::uploadChunks(const QString &code)
{
    auto chunk = [](const QString &piece) {
        uchar buffer[256] = {};
        // A piece longer than 16 bytes is cut and a shorter one is filled up with zeros: "01
        // 02;03" gives two chunks, with 14 and 15 zeros at the end.
        const int n = qMin(parseHexBytes(piece, buffer, int(sizeof buffer), QLatin1Char(' ')), chunkLength);
        QByteArray bytes(reinterpret_cast<const char *>(buffer), n);
        return bytes.append(QByteArray(chunkLength - n, '\0'));
    };
    QVector<QByteArray> chunks;
    QString remaining = code;
    int separator;
    while ((separator = remaining.indexOf(QLatin1Char(';'))) >= 0) {
        chunks << chunk(remaining.left(separator));
        remaining = remaining.mid(separator + 1);
    }
    if (!remaining.isEmpty())
        chunks << chunk(remaining);
    return chunks;
}

QString IrSlotOps::freeSpaceText(int total, int free)
{
    // A device that reports no memory at all shows none free.
    const double percent = total > 0 ? double(free) / double(total) * 100.0 : 0.0;
    return QString::asprintf("%.2f%%", percent);
}

int IrSlotOps::maxIRNumber(int deviceType, float version)
{
    switch (deviceType) {
    case 306: return 200;
    case 7040:
    case 7050:
    case 7060:
    case 7070: return 64;
    // The f suffix keeps the comparison in float; against a double literal, a version held as the
    // float nearest to 1.93 might not compare equal.
    case 9010: return version >= 1.93f ? 99 : 64;
    case 9110: return version >= 1.03f ? 99 : 64;
    case 9210: return version >= 1.04f ? 99 : 64;
    default: return 199;
    }
}

QStringList IrSlotOps::irNameList()
{
    // Expects an offset of 0 to 60; the tests run upwards, so each one relies on the smaller
    // offsets being gone. Offsets 7 to 20, 27 to 40 and 47 to 60 give the numbers 17 to 30 for
    // COOL, HEAT and AUTO.
    auto acLabel = [](int offset, int unit) -> QString {
        static const char *const fixed[] = {"OFF", "ON", "COOL MODE", "COOL FAN LOW", "COOL FAN MED",
                                            "COOL FAN HIGH", "COOL AUTO"};
        if (offset <= 1)
            return QStringLiteral("AC%1 %2").arg(unit).arg(QLatin1String(fixed[offset]));
        if (offset <= 6)
            return QLatin1String(fixed[offset]);
        if (offset <= 20)
            return QStringLiteral("COOL %1").arg(offset + 10);
        static const char *const heat[] = {"FAN MODE", "HEAT MODE", "HEAT FAN lOW", "HEAT FAN MED",
                                           "HEAT FAN HIGH", "HEAT FAN AUTO"};
        if (offset <= 26)
            return QLatin1String(heat[offset - 21]);
        if (offset <= 40)
            return QStringLiteral("HEAT %1").arg(offset - 10);
        static const char *const autoModes[] = {"DRY MODE", "AUTO MODE", "AUTO FAN LOW", "AUTO FAN MED",
                                                "AUTO FAN HIGH", "AUTO FAN AUTO"};
        if (offset <= 46)
            return QLatin1String(autoModes[offset - 41]);
        return QStringLiteral("AUTO %1").arg(offset - 30);
    };
    QStringList names;
    for (int n = 1; n <= 200; ++n) {
        const int base = n >= 110 ? 100 : 0;
        // Numbers 10 to 70 belong to unit 1 and 110 to 170 to unit 2: 110 has offset 0 and becomes
        // "110-AC2 OFF". For 71 the offset is 61, so the plain number stays.
        const int offset = n - base - 10;
        if (offset >= 0 && offset <= 60)
            names << QStringLiteral("%1-%2").arg(n).arg(acLabel(offset, base ? 2 : 1));
        else
            names << QString::number(n);
    }
    return names;
}

int IrSlotOps::slotOf(const QString &irNoText)
{
    return leadingInt(irNoText) - 1;
}
