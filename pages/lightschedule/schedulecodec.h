#pragma once

#include "busoperation.h"
#include "field.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

class DevicePage;

// One light schedule of one channel, as every light schedule page keeps it.
struct LightScheduleRecord
{
    enum Mode { Time = 1, Sunrise = 2, Sunset = 3 };
    enum Point { AtPoint = 1, Before = 2, After = 3 };

    int channelIndex = 0;    // channel number - 1
    int scheduleIndex = 0;   // schedule number - 1
    bool enabled = false;
    int mode = Time;
    int point = AtPoint;
    int hour = 0;            // of the minute of day; not capped (1500 is 25:00)
    int minute = 0;
    int days = 0;            // Monday in bit 0 to Sunday in bit 6
    int level = 0;
    QByteArray colour;       // the colour bytes after the level, as the record carries them
    // The record as it came or went on the bus, whole; empty for a record
    // the editor made: what an untouched value goes back as.
    QByteArray wire;

    // The list position of the mode and of the point; -1 for a code no item
    // names (said as read).
    int shownMode() const { return mode >= Time && mode <= Sunset ? mode - 1 : -1; }
    int shownPoint() const { return point >= AtPoint && point <= After ? point - 1 : -1; }
};

// The wire forms of a schedule: nine bytes with an enable byte, ten bytes
// with two colour bytes and no enable byte, twelve bytes with four colour
// bytes. Every form starts with the channel and schedule indexes.
struct ScheduleLayout
{
    int width = 9;
    bool hasEnable = true;
    int colourBytes = 0;

    static ScheduleLayout nine() { return {9, true, 0}; }
    static ScheduleLayout ten() { return {10, false, 2}; }
    static ScheduleLayout twelve() { return {12, false, 4}; }

    Field channel() const { return Field::u8(0); }
    Field schedule() const { return Field::u8(1); }
    Field enable() const { return Field::bit(2, 7); }
    Field mode() const { return Field::u8(first()); }
    Field point() const { return Field::u8(first() + 1); }
    Field time() const { return Field::minuteOfDay(first() + 2); }
    Field days() const { return Field::daySet(first() + 4); }
    Field level() const { return Field::u8(first() + 5); }
    int colourOffset() const { return first() + 6; }

private:
    int first() const { return hasEnable ? 3 : 2; }
};

// A get reply after its echo and status: the channel count, the schedules
// per channel, one unused byte, the packet count, the record count, the records.
namespace ScheduleReply {
inline const Field channelCount = Field::u8(0);
inline const Field schedulesPerChannel = Field::u8(1);
inline const Field packetCount = Field::u8(3);
inline const Field recordCount = Field::u8(4);
constexpr int firstRecord = 5;
} // namespace ScheduleReply

// The output mode reply: the mode alone.
inline const Field outputModeField = Field::u8(0);

// What a schedule reply says besides its records.
struct ScheduleHeader
{
    int channelCount = 0;
    int schedulesPerChannel = 0;   // reply byte 4
    int packetCount = 0;
};

namespace ScheduleOps {
// Sub-command 0x22 and the selector (0xFF, or 0xFE for DALI channels),
// echoed; the reply counts its records of recordWidth bytes.
BusOperation get(int selector, int recordWidth);
inline const BusOperation save{BusOperation::Writes, QStringLiteral("Save Schedule"), 0x2024, QByteArray::fromHex("2300"), 2, 0};
inline const BusOperation readMode =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Mode"), 0xA10D}.replying(outputModeField.end());
// Comment reads carry the number asked for; the reply repeats it before the
// text, and must name the number asked for (a late reply for another channel
// would name this one wrongly).
inline const BusOperation readKeyComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Channel Comment"), 0xE004, {}, 1}.replying(20);
inline const BusOperation readChannelComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Channel Comment"), 0xF00E, {}, 1}.replying(20);
inline const BusOperation readEchoedChannelComment = readChannelComment;
// The most records one save (or one get reply) carries.
constexpr int maxRecords = 26;
// Key comments are asked for as 101 + the channel's position; every number
// a request carries is one byte.
constexpr int firstKeyComment = 101;
constexpr int lastNumber = 255;
} // namespace ScheduleOps

namespace ScheduleCodec {

LightScheduleRecord decode(const QByteArray &wire, const ScheduleLayout &layout);
QByteArray encode(const LightScheduleRecord &record, const ScheduleLayout &layout);
// A record that deletes the schedule: its indexes, the rest 0xFF.
QByteArray deletion(int channelIndex, int scheduleIndex, const ScheduleLayout &layout);
// What follows the save's sub-command: 0x01, the count, the records.
QByteArray saveData(const QVector<QByteArray> &records);

// Replaces the record of the same channel and schedule in place, else appends.
void put(QVector<LightScheduleRecord> &list, const LightScheduleRecord &record);
// The first record of the channel and schedule, null when there is none.
const LightScheduleRecord *find(const QVector<LightScheduleRecord> &list, int channelIndex, int scheduleIndex);

// Reads every packet of the device's schedules into list (worker thread).
// acceptReply runs on each good reply before its records are taken and
// reports its own refusal. False after a failure it reported; a record count
// past the reply's content is a failed read.
bool readAll(DevicePage &page, const ScheduleLayout &layout, int selector, QVector<LightScheduleRecord> &list,
             ScheduleHeader &header, const std::function<bool(const ScheduleHeader &)> &acceptReply = {});

// A channel's name from a comment reply: the bytes after the echoed number,
// at most 20, trailing 0xFF dropped, up to the first zero byte.
QString commentText(const QByteArray &replyContent);
// Reads the comment of the operation's number (worker thread); a time-out
// says "Get %dth Channel Comment (Time Out)!" with shownNumber.
bool readComment(DevicePage &page, const BusOperation &operation, int number, int shownNumber, QString &comment);

// The table texts of a schedule.
QString enableText(bool enabled);
QString timeText(const LightScheduleRecord &record);
QString dayText(int days);

// A colour channel's level (percent, 150 counts as 100) as a colour
// component 0 to 255, and back rounded up, so a level survives both ways.
int levelToComponent(int level);
int componentToLevel(int component);
QString rgbwText(int red, int green, int blue, int white);

} // namespace ScheduleCodec
