#pragma once

#include "busoperation.h"
#include "field.h"
#include "timeoperations.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The energy operations, once: the output mode and 0x2024
// with the power and record sub-commands, which the reply repeats (with the
// channel after the record ones). The device date is the clock's read.
// Each read names the record its reply carries after its echo and status.
namespace EnergyOps {
// The module answers the clock read with its date alone.
inline const BusOperation readDate = TimeOps::readTime.replying(3);
// The output module's mode code.
inline const BusOperation readMode = BusOperation{BusOperation::Reads, QStringLiteral("Get Mode"), 0xA10D, {}, 0, -1}.replying(1);
// [n, n powers, n of today's minutes], two bytes each.
inline const BusOperation readPower =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Power"), 0x2024, QByteArray(1, char(0x34)), 1, 0}
        .replying(1)
        .countingItems(0, 1, 4);
inline const BusOperation savePower{BusOperation::Writes, QStringLiteral("Save Power"), 0x2024, QByteArray(1, char(0x35)), 1, 0};
// Four bytes, the count at the fifth, then records of seven bytes.
inline const BusOperation readDays =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Energy Consumption"), 0x2024, QByteArray(1, char(0x30)), 2, 0}
        .replying(5)
        .countingItems(4, 5, 7);
inline const BusOperation readMonths =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Energy Consumption"), 0x2024, QByteArray(1, char(0x32)), 2, 0}
        .replying(5)
        .countingItems(4, 5, 7);
inline const BusOperation deleteDays{BusOperation::Writes, QStringLiteral("Delete Record"), 0x2024, QByteArray(1, char(0x31)), 2, 0};
inline const BusOperation deleteMonths{BusOperation::Writes, QStringLiteral("Delete Record"), 0x2024, QByteArray(1, char(0x33)), 2, 0};

// The records of a view: day records for "Monthly", month records for "Annualy".
inline const BusOperation &readRecords(bool annual)
{
    return annual ? readMonths : readDays;
}
inline const BusOperation &deleteRecords(bool annual)
{
    return annual ? deleteMonths : deleteDays;
}
// The export reads the same records and names the channel and the view in its messages.
inline BusOperation exportRecords(bool annual, int channel)
{
    BusOperation operation = readRecords(annual);
    operation.name = annual ? QStringLiteral("Get %1th Channel Annualy Energy Consumption")
                            : QStringLiteral("Get %1th Channel Monthly Energy Consumption");
    return operation.numbered(channel);
}
} // namespace EnergyOps

namespace EnergyRecords {

// One consumption record of a channel: the on-time in minutes of a day or a
// month, stamped with seconds since 1970 (the page uses its local date).
struct Record
{
    int tag = 0;
    int minutes = 0;
    quint32 time = 0;
    QDate date() const;
};

// The records of a record reply (content after the echo and status): four
// bytes the page does not use, the count, then 7 bytes a record; never more
// records than arrived.
QVector<Record> decodeRecords(const QByteArray &content);

// A channel of a power reply (content after the echo and status: the count,
// the powers, then today's minutes, 16 bits each); never more than arrived.
struct Channel
{
    int power = 0;
    int todayMinutes = 0;
};
QVector<Channel> decodePower(const QByteArray &content);
// The save content after the sub-command: the count and every power, the
// shown texts of the channels with a row going under their channel number.
// Texts that are no number, or below 0, are 0.
QByteArray powerRecord(const QStringList &channelPowers, const QStringList &rowChannels, const QStringList &rowPowers);
int powerValue(const QString &text);
// The most a power cell takes (W).
constexpr int maxPower = 2000;
// The text a power the user typed goes out as: the number, capped at
// maxPower. A power left untouched goes back as read instead (a device may
// hold more than a cell takes).
QString typedPower(const QString &typed);
// A power save must fit one packet.
constexpr int maxSavedChannels = 121;

// The 30 days (Monthly) or 12 months (Annualy) that end on date.
QVector<QDate> periods(const QDate &date, bool annual);
// The consumption in kWh of each period, as "%.2f": the first record of the
// period, the last day from today's minutes instead.
QStringList periodTexts(const QVector<Record> &records, const QDate &date, double power, int todayMinutes,
                        bool annual);

// What the chart shows: the category labels, the bar values and the axis top.
struct ChartModel
{
    QStringList labels;
    QVector<double> values;
    double axisTop = 0;
};
ChartModel chartModel(const QVector<Record> &records, const QDate &date, const QString &power, int todayMinutes,
                      bool annual);
double axisTop(const QVector<Record> &records, const QDate &date, int power, bool annual);

// How one page of the family reads and checks the output mode and which
// channels it lists under which names.
struct Member
{
    const char *className;
    // Whether the mode is read (and checked against the channel count).
    std::function<bool(int deviceType)> readsMode;
    bool checksChannelCount = false;
    QVector<int> acceptedModes;
    // How many leading channels get no row, for the mode and channel count.
    std::function<int(int mode, int channels)> channelsWithoutRow;
    bool namesAcChannels = false;
};
const Member &template0();
const Member &template1();
const Member &template2();
bool needsModeCheck(int deviceType);
// The message for a channel count that does not suit the mode; empty when it does.
QString countMismatch(int mode, int channels);
// The name of a channel's row.
QString channelName(const Member &member, const DeviceState &device, int channel);

} // namespace EnergyRecords
