/*
 * Converts between the byte records a device exchanges for its clock, location and time server and
 * the values the time pages show. decodeLocation and encodeLocation mirror each other, but
 * decoding loses codes the page has no entry for, so keptAsHeld can lay the device's own bytes
 * back over whatever the user left alone. The Field functions name where a value sits in its
 * record. Nothing here keeps state between calls.
 */
#include "timerecords.h"

#include <QtMath>

namespace TimeRecords {

namespace {

// Bytes past the end read as 0, which lets a short record decode. The cast keeps 0xFF at 255
// instead of -1, as the range checks below expect.
uchar at(const QByteArray &bytes, int index)
{
    return index < bytes.size() ? uchar(bytes.at(index)) : 0;
}

// 256 - byte for the negative half; a zero byte stays 0.
int negated(uchar byte)
{
    return byte ? 256 - byte : 0;
}

// Two's complement in one byte: 33 with the negative sign becomes -33 and goes out as 223. Zero
// has no negative form, so for -0 degrees 30 minutes only the minutes byte shows the sign.
char signedByte(const Coordinate &coordinate, int value)
{
    if (coordinate.negative && value > 0)
        value = -value;
    return char(value & 0xFF);
}

// 10 to 24 in whole and half steps make 30 entries and 25 the last one; 30 to 120 make 91. Both
// must match angleEntries and differenceEntries, or the index functions name entries the boxes
// lack.
constexpr int angleCount = 31;
constexpr int differenceCount = 91;

} // namespace

QByteArray dateTimeRecord(const QDate &date, int hour, int minute, int second)
{
    QByteArray record(7, '\0');
    record[0] = char((date.year() - 2000) & 0xFF);
    record[1] = char(date.month());
    record[2] = char(date.day());
    record[3] = char(hour);
    record[4] = char(minute);
    record[5] = char(second);
    // Qt counts Monday 1 to Sunday 7; the remainder turns Sunday into 0. Sunday 2024-03-10 at
    // 14:30:05 gives 24, 3, 10, 14, 30, 5, 0.
    record[6] = char(date.dayOfWeek() % 7);
    return record;
}

QDate deviceDate(int yearByte, int month, int day)
{
    // A day its month does not have (31 April) is as wrong as month 13.
    const char bytes[3] = {char(yearByte), char(month), char(day)};
    // Decoded through clockDay, so one fallback date serves here and for a whole clock record.
    return clockDay().decode(QByteArray(bytes, 3)).toDate();
}

Field clockDay()
{
    return Field::date(0, QDate(2005, 5, 18));
}

void putWeekday(QByteArray &record)
{
    // Drops a seventh byte if there is one, so a complete record gets its weekday replaced, not a
    // second one added. For 31/2 the fallback date counts, a Wednesday: 3 is appended and the date
    // bytes stay as they were.
    record.resize(6);
    record.append(char(clockDay().decode(record).toDate().dayOfWeek() % 7));
}

Location decodeLocation(const QByteArray &record)
{
    Location location;
    const uchar latDegrees = at(record, 0), latMinutes = at(record, 1);
    // Latitude has no sign byte. Minus 90 degrees is 256 - 90 = 166 and minus 59 minutes is 197,
    // so anything above 165 or 196 is negative. Testing the minutes too catches -0 degrees 30
    // minutes.
    location.latitude.negative = latDegrees > 165 || latMinutes > 196;
    location.latitude.degrees = location.latitude.negative ? negated(latDegrees) : latDegrees;
    location.latitude.minutes = location.latitude.negative ? negated(latMinutes) : latMinutes;
    // Minus 180 would be 76, which is also a valid positive longitude, so here the sign needs a
    // byte of its own.
    location.longitude.negative = at(record, 2) == 0xFF;
    location.longitude.degrees = location.longitude.negative ? negated(at(record, 3)) : at(record, 3);
    location.longitude.minutes = location.longitude.negative ? negated(at(record, 4)) : at(record, 4);
    location.zone = zoneText(at(record, 5), at(record, 6));
    location.prayerTimes = at(record, 7) != 0;
    location.hanafi = at(record, 8) > 1;
    location.method = at(record, 9) >= 1 && at(record, 9) <= 7 ? at(record, 9) : 0;
    location.fajr6 = angleIndex(at(record, 10));
    location.isha6 = angleIndex(at(record, 11));
    location.fajr7 = angleIndex(at(record, 12));
    location.difference = differenceIndex(at(record, 13));
    location.dhuhr = at(record, 14);
    location.maghrib = at(record, 15);
    location.daylightSaving = at(record, 16) != 0;
    location.beforeMonth = at(record, 17);
    location.beforeDay = at(record, 18);
    location.afterMonth = at(record, 19);
    location.afterDay = at(record, 20);
    return location;
}

QByteArray encodeLocation(const Location &location)
{
    QByteArray record(locationLength, '\0');
    record[0] = signedByte(location.latitude, location.latitude.degrees);
    record[1] = signedByte(location.latitude, location.latitude.minutes);
    record[2] = char(location.longitude.negative ? 0xFF : 0x00);
    record[3] = signedByte(location.longitude, location.longitude.degrees);
    record[4] = signedByte(location.longitude, location.longitude.minutes);
    uchar hours = 0, minutes = 0;
    zoneBytes(location.zone, hours, minutes);
    record[5] = char(hours);
    record[6] = char(minutes);
    record[7] = char(location.prayerTimes ? 1 : 0);
    record[8] = char(location.hanafi ? 2 : 1);
    record[9] = char(location.method);
    // Undoes angleIndex for exact codes only: a code of 103 decodes to entry 0 and would go out as
    // 100.
    record[10] = char(100 + 5 * location.fajr6);
    record[11] = char(100 + 5 * location.isha6);
    record[12] = char(100 + 5 * location.fajr7);
    record[13] = char(30 + location.difference);
    record[14] = char(location.dhuhr);
    record[15] = char(location.maghrib);
    record[16] = char(location.daylightSaving ? 1 : 0);
    record[17] = char(location.beforeMonth);
    record[18] = char(location.beforeDay);
    record[19] = char(location.afterMonth);
    record[20] = char(location.afterDay);
    return record;
}

QByteArray keptAsHeld(const QByteArray &now, const QByteArray &held, const QVector<EditedSpan> &spans)
{
    // Starts from the page's record, so touched spans need no work. An untouched zone, for
    // example, copies bytes 5 and 6 from held and nothing else.
    QByteArray record = now;
    for (const EditedSpan &span : spans) {
        if (span.touched)
            continue;
        for (int i = span.bytes.offset; i < span.bytes.offset + span.bytes.length; ++i) {
            if (i < record.size() && i < held.size())
                record[i] = held.at(i);
        }
    }
    return record;
}

Field timeSource()
{
    return Field::u8(0);
}

Field serverMode()
{
    return Field::u8(0);
}

Field serverAddress()
{
    return Field::ipv4(1);
}

Field broadcasting()
{
    return Field::flag(0);
}

QString zoneText(uchar hours, uchar minutes)
{
    // Above 240 the hour is negative: 253 and 226 give 3 and 30, "UTC-03:30". With an hour of 0
    // the minutes are ignored.
    if (hours > 240)
        return QString::asprintf("UTC-%02d:%02d", 256 - hours, minutes ? 256 - minutes : 0);
    if (hours > 0)
        return QString::asprintf("UTC+%02d:%02d", hours, minutes);
    return QStringLiteral("UTC");
}

void zoneBytes(const QString &text, uchar &hours, uchar &minutes)
{
    // A text without a sign, such as "UTC", leaves both bytes 0.
    hours = minutes = 0;
    int h = 0, m = 0;
    const QByteArray latin = text.toLatin1();
    if (text.contains(QLatin1Char('-'))) {
        sscanf(latin.constData(), "UTC-%02d:%02d", &h, &m);
        hours = uchar(h ? 256 - h : 0);
        minutes = uchar(m > 0 ? 256 - m : 0);
    } else if (text.contains(QLatin1Char('+'))) {
        sscanf(latin.constData(), "UTC+%02d:%02d", &h, &m);
        hours = uchar(h);
        minutes = uchar(m);
    }
}

QString zoneTextOfOffset(double offset)
{
    // Split by magnitude, so -3.5 gives 3 and 30 with one sign in front, not two negative numbers.
    const double magnitude = qAbs(offset);
    const int hours = int(magnitude);
    const int minutes = int((magnitude - hours) * 60);
    if (offset < 0)
        return QString::asprintf("UTC-%02d:%02d", hours, minutes);
    if (offset > 0)
        return QString::asprintf("UTC+%02d:%02d", hours, minutes);
    return QStringLiteral("UTC");
}

Coordinate coordinateOf(double degrees)
{
    Coordinate coordinate;
    coordinate.negative = degrees < 0;
    const double magnitude = coordinate.negative ? -degrees : degrees;
    coordinate.degrees = int(magnitude);
    // -33.87 gives 33 degrees and 0.87 * 60 = 52.2, so 52 minutes.
    coordinate.minutes = int((magnitude - coordinate.degrees) * 60 + 0.5);
    return coordinate;
}

QStringList angleEntries()
{
    QStringList entries;
    // The order carries the code: 18.5 is entry 17, code 100 + 5 * 17 = 185.
    for (int whole = 10; whole <= 24; ++whole)
        entries << QString::asprintf("%d", whole) << QString::asprintf("%.1f", whole + 0.5);
    entries << QStringLiteral("25");
    return entries;
}

QStringList differenceEntries()
{
    QStringList entries;
    for (int minutes = 30; minutes <= 120; ++minutes)
        entries << QString::asprintf("%d", minutes);
    return entries;
}

int angleIndex(int code)
{
    // Rounds down to an entry: 187 gives 17, just as 185 does, while angleChoice answers -1 for
    // it. Codes below 100 or from 255 up give 0.
    return code >= 100 && (code - 100) / 5 < angleCount ? (code - 100) / 5 : 0;
}

int differenceIndex(int code)
{
    return qMax(0, differenceChoice(code));
}

int angleChoice(int code)
{
    return code >= 100 && (code - 100) % 5 == 0 && (code - 100) / 5 < angleCount ? (code - 100) / 5 : -1;
}

int differenceChoice(int code)
{
    return code >= 30 && code - 30 < differenceCount ? code - 30 : -1;
}

QString prayerTimesText(const QByteArray &times)
{
    // Hour and minute pairs; index 0 is the first byte after the location record, not the first of
    // the reply.
    return QString::asprintf("Fajr:%02d:%02d\nSunriser:%02d:%02d\nDhuhr:%02d:%02d\nAsr:%02d:%02d\nMaghrib:%02d:%02d\n"
                             "Isha:%02d:%02d",
                             at(times, 0), at(times, 1), at(times, 2), at(times, 3), at(times, 4), at(times, 5),
                             at(times, 6), at(times, 7), at(times, 8), at(times, 9), at(times, 10), at(times, 11));
}

QString sunriseText(const QByteArray &times)
{
    return QString::asprintf("Sunrise Time:%02d:%02d", at(times, 2), at(times, 3));
}

QString sunsetText(const QByteArray &times)
{
    // The same pair that prayerTimesText shows as Maghrib.
    return QString::asprintf("Sunset Time:%02d:%02d", at(times, 8), at(times, 9));
}

} // namespace TimeRecords
