/*
 * Translates schedule records between device bytes and LightScheduleRecord, and turns their values
 * into table texts. A ScheduleLayout supplies the record width and field positions, so one
 * exchange must use the same layout throughout. Reading goes through readAll, which requests
 * packet after packet, decodes each record and merges it into the caller's list. For saving,
 * records are encoded singly and then joined behind a short head by saveData. The functions keep
 * no state between calls.
 */
#include "schedulecodec.h"

#include "channelpage.h"
#include "devicepage.h"

#include <QCoreApplication>

namespace {

// Free functions have no tr() of their own, so the context is named here; a text without a
// translation comes back unchanged.
QString translated(const char *text)
{
    return QCoreApplication::translate("LightSchedule", text);
}

} // namespace

// recordWidth must be the width that the reply is later sliced with; readAll takes both from the
// same layout.
BusOperation ScheduleOps::get(int selector, int recordWidth)
{
    return BusOperation{BusOperation::Reads, QStringLiteral("Get Schedule"), 0x2024, QByteArray(1, char(0x22)) + char(selector), 2, 0}
        .countingItems(ScheduleReply::recordCount.offset(), ScheduleReply::firstRecord, recordWidth);
}

LightScheduleRecord ScheduleCodec::decode(const QByteArray &wire, const ScheduleLayout &layout)
{
    QByteArray bytes = wire.left(layout.width);
    LightScheduleRecord record;
    // Only a complete record keeps its raw bytes. A short one leaves wire unset and is padded with
    // zeros, so the field decoders below can read the full width and missing fields come out as 0.
    if (bytes.size() == layout.width)
        record.wire = bytes;
    else
        bytes.append(QByteArray(layout.width - bytes.size(), '\0'));
    record.channelIndex = layout.channel().decode(bytes).toInt();
    record.scheduleIndex = layout.schedule().decode(bytes).toInt();
    record.enabled = layout.hasEnable && layout.enable().decode(bytes).toBool();
    record.mode = layout.mode().decode(bytes).toInt();
    record.point = layout.point().decode(bytes).toInt();
    const QVariantList time = layout.time().decode(bytes).toList();
    // value() yields an invalid QVariant past the end of the list, which converts to 0.
    record.hour = time.value(0).toInt();
    record.minute = time.value(1).toInt();
    record.days = layout.days().decode(bytes).toInt();
    record.level = layout.level().decode(bytes).toInt();
    record.colour = bytes.mid(layout.colourOffset(), layout.colourBytes);
    return record;
}

// Builds the record from its fields alone and does not consult record.wire, so bytes that no field
// covers go out as zero.
QByteArray ScheduleCodec::encode(const LightScheduleRecord &record, const ScheduleLayout &layout)
{
    QByteArray bytes(layout.width, '\0');
    layout.channel().encode(bytes, record.channelIndex);
    layout.schedule().encode(bytes, record.scheduleIndex);
    if (layout.hasEnable)
        layout.enable().encode(bytes, record.enabled);
    layout.mode().encode(bytes, record.mode);
    layout.point().encode(bytes, record.point);
    layout.time().encode(bytes, QVariantList{record.hour, record.minute});
    layout.days().encode(bytes, record.days);
    layout.level().encode(bytes, record.level);
    // Writes exactly colourBytes bytes: surplus colour is dropped and missing bytes become 0xFF.
    // With four colour bytes and a three-byte colour, the last one is 0xFF.
    for (int i = 0; i < layout.colourBytes; ++i)
        bytes[layout.colourOffset() + i] = i < record.colour.size() ? record.colour.at(i) : char(0xFF);
    return bytes;
}

// A deletion is a record of 0xFF bytes that still names its channel and schedule. Their places are
// fixed at bytes 0 and 1, so a layout used here must be at least two bytes wide and hold them
// there.
QByteArray ScheduleCodec::deletion(int channelIndex, int scheduleIndex, const ScheduleLayout &layout)
{
    QByteArray bytes(layout.width, char(0xFF));
    bytes[0] = char(channelIndex);
    bytes[1] = char(scheduleIndex);
    return bytes;
}

QByteArray ScheduleCodec::saveData(const QVector<QByteArray> &records)
{
    QByteArray data;
    data.append(char(0x01));
    // The count is a single byte, so a call may carry at most 255 records. Two records of 8 bytes
    // give 18 bytes of data, starting 01 02.
    data.append(char(records.size()));
    for (const QByteArray &record : records)
        data.append(record);
    return data;
}

// Channel and schedule index together are the key. A match is replaced in place, so reading a
// schedule again neither duplicates it nor changes the list's order.
void ScheduleCodec::put(QVector<LightScheduleRecord> &list, const LightScheduleRecord &record)
{
    for (LightScheduleRecord &kept : list) {
        if (kept.channelIndex == record.channelIndex && kept.scheduleIndex == record.scheduleIndex) {
            kept = record;
            return;
        }
    }
    list.append(record);
}

// The pointer leads into the caller's list and is valid only until that list is changed; it is
// null when no record has the key.
const LightScheduleRecord *ScheduleCodec::find(const QVector<LightScheduleRecord> &list, int channelIndex,
                                               int scheduleIndex)
{
    for (const LightScheduleRecord &record : list) {
        if (record.channelIndex == channelIndex && record.scheduleIndex == scheduleIndex)
            return &record;
    }
    return nullptr;
}

// Adds to list without clearing it. On false, records from earlier packets remain there and header
// may hold the latest reply's values, so the caller must not take the list as a whole read.
bool ScheduleCodec::readAll(DevicePage &page, const ScheduleLayout &layout, int selector,
                            QVector<LightScheduleRecord> &list, ScheduleHeader &header,
                            const std::function<bool(const ScheduleHeader &)> &acceptReply)
{
    using namespace ScheduleReply;
    const BusOperation operation = ScheduleOps::get(selector, layout.width);
    for (int packet = 0;; ++packet) {
        const BusReply reply = page.call(operation, QByteArray(1, char(packet)));
        if (!page.check(reply, operation))
            return false;
        const QByteArray &content = reply.content();
        header.channelCount = channelCount.decode(content).toInt();
        header.schedulesPerChannel = schedulesPerChannel.decode(content).toInt();
        header.packetCount = packetCount.decode(content).toInt();
        // Asked for every packet and before its records are stored, so a refused reply adds
        // nothing.
        if (acceptReply && !acceptReply(header))
            return false;
        const int count = recordCount.decode(content).toInt();
        for (int i = 0; i < count; ++i)
            put(list, decode(content.mid(firstRecord + i * layout.width, layout.width), layout));
        // The count comes from the latest reply. With 3, packets 0, 1 and 2 are requested; with 0
        // or 1, the first packet is the last.
        if (packet + 1 >= header.packetCount)
            return true;
    }
}

// Skips the byte in front of the comment and reads at most 20 bytes.
QString ScheduleCodec::commentText(const QByteArray &replyContent)
{
    return ChannelComments::decode(replyContent.mid(1, 20));
}

// number goes to the device, while shownNumber only appears in the timeout message. comment is
// written on success alone and otherwise keeps its old text.
bool ScheduleCodec::readComment(DevicePage &page, const BusOperation &operation, int number, int shownNumber,
                                QString &comment)
{
    const BusReply reply = page.call(operation, QByteArray(1, char(number)));
    // A timeout gets its own message in place of check(), then falls through to the ok() test
    // below.
    if (reply.state() == BusReply::NoReply)
        page.report(QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(shownNumber));
    else if (!page.check(reply, operation))
        return false;
    if (!reply.ok())
        return false;
    // An echoed number is off the content already.
    comment = operation.echoLength ? ChannelComments::decode(reply.content().left(20)) : commentText(reply.content());
    return true;
}

QString ScheduleCodec::enableText(bool enabled)
{
    return enabled ? translated("Enable") : translated("Disable");
}

// Shown mode 1 and shown point 1 at 6:05 give "Sunrise Before 06:05". A negative shown code means
// no name exists; other codes index the tables and must stay within 0 to 2.
QString ScheduleCodec::timeText(const LightScheduleRecord &record)
{
    static const char *const modes[] = {"Time", "Sunrise", "Sunset"};
    static const char *const points[] = {"At Point", "Before", "After"};
    // A code no item names is said as read.
    const int mode = record.shownMode();
    const int point = record.shownPoint();
    return QStringLiteral("%1 %2 %3")
        .arg(mode < 0 ? QString::number(record.mode) : QString::fromLatin1(modes[mode]),
             point < 0 ? QString::number(record.point) : QString::fromLatin1(points[point]),
             QString::asprintf("%02d:%02d", record.hour, record.minute));
}

QString ScheduleCodec::dayText(int days)
{
    // Sunday first, as the devices count.
    static const char *const names[] = {"Sun;", "Mon;", "Tues;", "Wed;", "Thur;", "Fri;", "Sat;"};
    QString text;
    for (int wireBit = 0; wireBit < 7; ++wireBit) {
        // days holds Monday in bit 0 up to Sunday in bit 6, while the text starts with Sunday. So
        // 0x41 gives "Sun;Mon;", and 0 gives an empty text.
        const int shownBit = wireBit == 0 ? 6 : wireBit - 1;
        if (days >> shownBit & 1)
            text += translated(names[wireBit]);
    }
    return text;
}

// Rounds down and caps levels above 100: 50 becomes 127, and 100 or more becomes 255.
int ScheduleCodec::levelToComponent(int level)
{
    return qMin(level, 100) * 255 / 100;
}

// Rounds up to undo the rounding down above, so levels 0 to 100 survive the round trip: 50 becomes
// 127, and (12700 + 254) / 255 is 50 again. Rounding down here too would give 49.
int ScheduleCodec::componentToLevel(int component)
{
    return (component * 100 + 254) / 255;
}

QString ScheduleCodec::rgbwText(int red, int green, int blue, int white)
{
    return QString::asprintf("RGBW(%d,%d,%d,%d)", red, green, blue, white);
}
