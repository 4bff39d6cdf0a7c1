// The time pages: the device clock (its Save sets the clock, a writing
// button rather than a record sent back), the location record
// with the prayer-time settings, the time source, the time server and the
// time broadcast.
#include "rows75b.h"

#include "globals.h"

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));
const QString clock = QStringLiteral("Date Time Of Logic Module");
const QString location = QStringLiteral("Geographic Location");

// Year, month, day, hour, minute, second after the status. Its Save sets
// the clock (a value left alone as read, a date the editors cannot show
// included; a touched one as shown) and adds the weekday of the day it
// sends.
void deviceClock(Row &row)
{
    // The date shows as a whole: the year moves the date only beside a
    // month and day that make one, so those rest at 1 March while the others
    // move. The device may hold any date bytes (month 0, 31 February), a day
    // the date edit cannot show, which the page says as read.
    row.reads << read(0xDA00, QByteArray(), 6, clock, QStringLiteral("Failed To Get Device Time!"), f8)
                     .showing(dateAt(0, 1, 2) + QVector<FieldAt>{numberAt(3), numberAt(4), numberAt(5)});
    row.saves << save(clock, {write(0xDA02, QByteArray(), row.reads.size() - 1)
                                  .range(0, 6)
                                  .followedByWorkedOut(clockWeekday)
                                  .answeredWith(f8)});
}

// The 21-byte location record, then the six prayer times the device works
// out; the save sends the record and reads it again.
void geographicLocation(Row &row)
{
    // Latitude, the longitude's sign byte and longitude, the time zone's
    // hours and minutes (a zone no item names is said as read, minutes
    // too: the hours rest at 19, a zone none names), the prayer-time settings, the daylight-saving shift, then the six
    // computed times as hour and minute. An angle code shows from 105 on.
    QVector<FieldAt> shown{numberAt(0), numberAt(1), choiceAt(2, 0xFF), numberAt(3), numberAt(4),
                           numberResting(5, 19), numberAt(6), ticksAt(7), choiceAt(8, 2), choiceAt(9, 3)};
    for (int angle = 10; angle <= 12; ++angle)
        shown << FieldAt{angle, 1, 110, false};
    for (int offset = 13; offset <= 15; ++offset)
        shown << numberAt(offset);
    shown << ticksAt(16);
    for (int offset = 17; offset < 33; ++offset)
        shown << numberAt(offset);
    row.reads << read(0xDA04, QByteArray(), 33, location, QStringLiteral("Failed To Get Geographic Location!"), f8)
                     .showing(shown);
    row.saves << save(location, {write(0xDA06, QByteArray(), row.reads.size() - 1).range(0, 21).answeredWith(f8)});
}

} // namespace

QVector<Row> timeRows()
{
    Row row = rowOf(QStringLiteral("TimeTemplate2"), 32913);
    deviceClock(row);
    // The record's sixth byte is the second (19); year to minute are out
    // of their ranges in the pattern.
    row.shows << Shown{clock, QStringLiteral("spin 19")};
    return {row};
}

QVector<Row> timeRowsWithLocation()
{
    QVector<Row> rows;
    {
        // A type with a time source: source 0 bus or PC, 1 and 2 the meters.
        Row row = rowOf(QStringLiteral("TimeTemplate0"), 32952);
        deviceClock(row);
        geographicLocation(row);
        row.reads << statusRead(0x2024, 0xBA, 1, QStringLiteral("Time Source"), QStringLiteral("Failed To Get Time Source!"))
                         .showing({choiceAt(0)});
        row.saves << save(QStringLiteral("Time Source"), {write(0x2024, QByteArray(1, char(0xBB)), 2)});
        // The second of the clock (19) and the latitude degrees, a signed
        // byte (90).
        row.shows << Shown{clock, QStringLiteral("spin 19")} << Shown{location, QStringLiteral("edit 90")};
        rows << row;
    }
    {
        // The port gateway from 1.93, with the server style: mode (style) and
        // the address, then the server's domain name (48 bytes, no status),
        // saved together; then the broadcast flag.
        const QString sntp = QStringLiteral("Sntp");
        Row row = rowOf(QStringLiteral("TimeTemplate1"), 32856);
        deviceClock(row);
        geographicLocation(row);
        row.reads << statusRead(0x2024, 0x20, 5, sntp, QStringLiteral("Failed To Get Sntp Server IP!"))
                         .showing({choiceAt(0), numberAt(1), numberAt(2), numberAt(3), numberAt(4)})
                  << read(0x2024, bytes("BC02"), 48, sntp, QStringLiteral("Failed To Get Sntp Domain Name!"))
                         .showing({textAt(0, 48)})
                  << read(0xDA40, QByteArray(), 1, QStringLiteral("Broadcasting Time"),
                          QStringLiteral("Failed To Get Broadcasting Time!"), f8)
                         .showing({ticksAt(0)});
        row.saves << save(sntp, {write(0x2024, QByteArray(1, char(0x21)), 2), write(0x2024, bytes("BD02"), 3)})
                  << save(QStringLiteral("Broadcasting Time"), {write(0xDA42, QByteArray(), 4).answeredWith(f8)});
        // The latitude degrees (90), the server address after the mode
        // (127.164.201.238) and the broadcast flag (not 0: ticked).
        row.shows << Shown{location, QStringLiteral("edit 90")} << Shown{sntp, QStringLiteral("edit 127.164.201.238")}
                  << Shown{QStringLiteral("Broadcasting Time"), QStringLiteral("tick 1")};
        row.unread << Unread{sntp, QStringLiteral("Update Time"),
                             QStringLiteral("asks the device to fetch the time from its server now: a command, no "
                                            "record read")};
        rows << row;
    }
    return rows;
}

} // namespace Conformance
