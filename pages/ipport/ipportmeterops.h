#pragma once

#include "busoperation.h"
#include "field.h"

#include <QByteArray>
#include <QDateTime>
#include <QPair>
#include <QString>
#include <QVector>

// The IP-port gateway's energy meters: sub-commands of 0x2010 led by the
// meter index (both echoed), the status after them, and the encodings of
// their data: float32be, BCD bytes, tariff records.
namespace IpPortMeter {

// Sub-commands; a write's read is the write plus one.
enum Sub { BasicInformation = 0x65, TotalsA = 0x67, TotalsB = 0x68, WriteSystemType = 0xCA, ReadSystemType = 0xCB,
           WriteClock = 0xCC, ReadClock = 0xCD, WriteTariff = 0xCE, ReadTariff = 0xCF };

// The operation of sub for its messages; data [meter, sub, ...].
BusOperation operation(int sub);
QByteArray request(int meter, int sub, const QByteArray &data = QByteArray());
// The same for a block keyed by the meter: its sub-command goes after the
// meter index, which the block leads with (Block::keyLeads).
BusOperation keyedOperation(int sub);

int bcdDecode(int byte);
int bcdEncode(int value);
QByteArray float32be(float value);
float float32At(const QByteArray &bytes, int at);

// The 30 measurements shown: index k of the 36 values, caption, format.
struct Measurement
{
    int value;
    const char *caption;
    const char *format;
};
extern const Measurement measurements[30];
constexpr int basicValues = 36;
// An energy total: five floats (the total, then tariffs 1 to 4).
constexpr int totalsBytes = 20;

// The clock of a 0xCD reply (after status) and of a 0xCC request, BCD
// bytes: second, minute, hour, weekday (1 Monday to 7 Sunday), day, month,
// year after 2000; the request adds 0x20.
const Field clockSecond = Field::bcd(0).range(0, 59);
const Field clockMinute = Field::bcd(1).range(0, 59);
const Field clockHour = Field::bcd(2).range(0, 23);
const Field clockWeekday = Field::bcd(3).range(1, 7);
// A date no calendar has is said as read; taken as a date it is the
// meter's first day.
const Field clockDate = Field::bcdDate(4, QDate(2000, 1, 1)).noDaySaidAsRead();
constexpr int clockRecordBytes = 7;
constexpr char clockEnd = 0x20;
QDateTime clockOf(const QByteArray &data);
QByteArray clockBytes(const QDateTime &time);
// Puts date and its weekday into the clock record's date bytes.
void putClockDate(QByteArray &record, const QDate &date);

// Tariff records of a 0xCF reply: ("NC" or "T3", "7:5"); and back.
QVector<QPair<QString, QString>> tariffRows(const QByteArray &data, const QString &none);
// A type or start time whose cell the user left alone (edited: per row, the
// type's and the time's) goes back as its bytes in held, also one the texts
// cannot name ("T12", a time not in BCD); one the user edited goes out as
// the code of its text. A row past held goes out as its texts.
QByteArray tariffRecords(const QVector<QPair<QString, QString>> &rows, const QString &none,
                         const QByteArray &held = QByteArray(),
                         const QVector<QPair<bool, bool>> &edited = QVector<QPair<bool, bool>>());
constexpr int tariffRecordBytes = 3;
constexpr int tariffCount = 8;

// System type and backlight: type float, reserved word, minutes float.
const Field systemType = Field::f32be(0);
constexpr int reservedAt = 4;
const Field backlight = Field::f32be(8);
constexpr int systemTypeBytes = 12;
QString systemTypeText(int index);

} // namespace IpPortMeter
