#pragma once

#include "field.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

// The records of the time pages, as bytes and as what the page shows: the
// 7-byte date and time, the 21-byte location record with its prayer-time and
// daylight-saving settings, and the time-zone texts of tbl_time_zone.
namespace TimeRecords {

// Year - 2000, month, day, hour, minute, second, weekday (Sunday 0).
QByteArray dateTimeRecord(const QDate &date, int hour, int minute, int second);
// The date a device reports; one outside the month and day ranges, or a day
// its month does not have, is 2005-05-18.
QDate deviceDate(int yearByte, int month, int day);
// The date of a clock record (its first three bytes), shown as deviceDate.
Field clockDay();
// A clock record of six bytes as it goes out: the weekday of the day it
// names (as shown) appended.
void putWeekday(QByteArray &record);

// A latitude or longitude as the page shows it: a sign and two numbers.
struct Coordinate
{
    bool negative = false;
    int degrees = 0;
    int minutes = 0;
};

// What the location record holds, in the page's terms; the four boxes of the
// prayer methods are entry indexes, method 0 means "none chosen".
struct Location
{
    Coordinate latitude;
    Coordinate longitude;
    QString zone;
    bool prayerTimes = false;
    bool hanafi = false;
    int method = 0;
    int fajr6 = 0;
    int isha6 = 0;
    int fajr7 = 0;
    int difference = 0;
    int dhuhr = 1;
    int maghrib = 1;
    bool daylightSaving = false;
    int beforeMonth = 0;
    int beforeDay = 0;
    int afterMonth = 0;
    int afterDay = 0;
};

constexpr int locationLength = 21;
// The read brings the record, then the six prayer times the device works out.
constexpr int locationReplyLength = locationLength + 12;

// From the 21 record bytes (shorter records read as zero-filled).
Location decodeLocation(const QByteArray &record);
QByteArray encodeLocation(const Location &location);

// A run of record bytes that together hold one value.
struct Span
{
    int offset = 0;
    int length = 1;
    bool covers(int index) const { return index >= offset && index < offset + length; }
};
// The location record's time zone (hours, then minutes) and its latitude
// and longitude, as a place looked up sets them.
inline constexpr Span zoneSpan{5, 2};
inline constexpr Span coordinatesSpan{0, 5};

// The record a save sends, judged by the user's hands: each span whose
// editors the user left alone (touched false) goes back as the bytes held
// (read or last saved), also where a widget cannot show them; a touched one
// goes out as the page now makes it, whole. Full length: what held lacks is
// as the page makes it.
struct EditedSpan
{
    Span bytes;
    bool touched = false;
};
QByteArray keptAsHeld(const QByteArray &now, const QByteArray &held, const QVector<EditedSpan> &spans);

// The small records after the status: the time source (0 bus or PC, 1 and 2
// the energy meters), the time server (mode, then its address) and the
// broadcast flag.
Field timeSource();
constexpr int timeSourceLength = 1;
Field serverMode();
Field serverAddress();
constexpr int serverLength = 5;
// The server's domain name: UTF-8, zero-filled.
constexpr int domainLength = 48;
Field broadcasting();
constexpr int broadcastLength = 1;

// "UTC-03:30", "UTC+05:45" or "UTC" from the record's two zone bytes, and back.
QString zoneText(uchar hours, uchar minutes);
void zoneBytes(const QString &text, uchar &hours, uchar &minutes);
// The text of an offset in hours, minutes cut (not rounded): 5.75 gives "UTC+05:45".
QString zoneTextOfOffset(double hours);
// A place's degrees as sign, degrees and rounded minutes.
Coordinate coordinateOf(double degrees);

// The angle boxes: 10, 10.5 ... 24.5, 25; entry i is code 100 + 5i.
QStringList angleEntries();
// The time difference box: 30 ... 120; entry i is code 30 + i.
QStringList differenceEntries();
int angleIndex(int code);
int differenceIndex(int code);
// The entry that names a code, -1 for a code no entry names (said as read).
int angleChoice(int code);
int differenceChoice(int code);

// The six prayer times of the read reply (12 bytes after the record).
QString prayerTimesText(const QByteArray &times);
QString sunriseText(const QByteArray &times);
QString sunsetText(const QByteArray &times);

} // namespace TimeRecords
