// The light schedule pages with a row per channel: the output mode where the
// page has one (0xA10D, one byte), then the schedules of every channel in one
// packet (0x2024 [22 FF 00]: echo 22 FF, status, channel count, two bytes,
// packet count, record count, nine-byte records [channel, schedule, enable,
// mode, point, minutes high, minutes low, days, level]), then each channel's
// name (0xF00E with the channel number, or 0xE004 with 101 + its position;
// the reply repeats the number, then 20 bytes that may come short). Save
// writes the selected channel's record: [23 00 01 01, record].
#include "rows_lightkey.h"

#include "mydialog.h"

#include <QGroupBox>
#include <QTableWidget>

namespace Conformance {

namespace {

const QString list = QStringLiteral("Schedule List Information");
constexpr int channels = 2;
constexpr int header = 6;
constexpr int width = 9;

// One packet of the schedules of channels 1 to count, schedule 1 each, of
// records of recordBytes with the days at daysAt; a channel count the page
// checks where it reads one.
// (Sunday, Saturday and bit 7: a day set the Save takes.)
// With another schedule (its index), the packet carries that schedule of
// each channel too, after schedule 1's, on Monday to Friday: the schedule
// combo's pick shows records of its own.
Read schedulePacket(int count, int recordBytes, int daysAt, bool allDays = true, int alsoSchedule = -1)
{
    const int records = alsoSchedule < 0 ? count : 2 * count;
    Read schedules = read(0x2024, bytes("22ff"), header + records * recordBytes, list,
                          QStringLiteral("Failed To Get Schedule!"))
                         .withFixed(0, 0xF8)
                         .withFixed(1, uchar(count))
                         .withFixed(4, 1)
                         .list(5, header, recordBytes);
    for (int r = 0; r < records; ++r) {
        const int c = r % count;
        const bool first = r < count;
        schedules.withFixed(header + r * recordBytes, uchar(c))
            .withFixed(header + r * recordBytes + 1, first ? 0 : uchar(alsoSchedule));
        if (!first)
            schedules.withFixed(header + r * recordBytes + daysAt, 0x3E);
        else if (allDays || c == 0)
            schedules.withFixed(header + r * recordBytes + daysAt, 0xC1);
    }
    return schedules;
}

// The editor is titled by the schedule the combo shows: under another
// schedule a Save's values are found in the page's editor.
QWidget *scheduleEditor(QWidget *page)
{
    for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
        if (box->inherits("ScheduleEditor"))
            return box;
    }
    return nullptr;
}

struct ChannelPage
{
    const char *pageClass;
    int type;
    bool readsMode;
    bool keyComments;
};

Row channelSchedulePage(const ChannelPage &page)
{
    Row r{QString::fromLatin1(page.pageClass), page.type, {}, {}};
    if (page.readsMode)
        // Kept at mode 1, a light per channel (other modes pair channels
        // into curtains or are refused).
        r.reads << read(0xA10D, QByteArray(), 1, list, QStringLiteral("Failed To Get Mode!"))
                       .withFixed(0, 1)
                       .showing({choiceAt(0)});
    // Each record's enable bit 7, mode and point (2: Sunrise, Before), the
    // minutes, the days and the level (on the on/off pages any not 0 is On),
    // of schedule 1, which the page shows; schedule 3's records after them
    // (the schedule combo's pick, its item 2) show nothing until picked.
    QVector<FieldAt> shown;
    for (int c = 0; c < channels; ++c) {
        const int at = header + c * width;
        shown << choiceAt(at + 2, 0x80) << choiceAt(at + 3, 2) << choiceAt(at + 4, 2) << numberAt(at + 5, 2)
              << ticksAt(at + 7) << numberAt(at + 8);
    }
    Read schedules = schedulePacket(channels, width, 7, true, 2).showing(shown);
    const int records = r.reads.size();
    r.reads << schedules;
    for (int c = 1; c <= channels; ++c)
        r.reads << read(page.keyComments ? 0xE004 : 0xF00E, QByteArray(1, char(page.keyComments ? 100 + c : c)), 20,
                        list, QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(c))
                       .mayBeShort(0)
                       .guardingSaves()
                       .showing({textAt(0, 20)});
    r.saves << save(QStringLiteral("Schedule 1"), {write(0x2024, bytes("23000101"), records)
                                                       .range(header, header + width)
                                                       .answeredWith(bytes("2300f8"))});
    r.saves.last().editedIn = scheduleEditor;
    // The level page's status column: channel 1's level (record byte 8,
    // 96) and channel 2's (173, shown as it came).
    if (r.pageClass == QLatin1String("LightScheduleTemplate1"))
        r.shows << Shown{list, QStringLiteral("96%")} << Shown{list, QStringLiteral("173%")};
    // The on/off pages: channel 1's mode 0xA7 and point 0xCC, which no item
    // names, are said as read (167 204), its minutes F1 16 (61718) give
    // 1028:38; channel 2's mode 0xF4, point 0x19 and minutes 3E 63 (15971)
    // give 244 25 266:11; a level not 0 is "On".
    else
        r.shows << Shown{list, QStringLiteral("167 204 1028:38")}
                << Shown{list, QStringLiteral("244 25 266:11")} << Shown{list, QStringLiteral("On")};
    // Channel 2's schedule picked in the list while the names are read: Save
    // writes the one picked.
    r.selectors << Selector{list, QStringLiteral("schedule list"), 0, 1, records};
    // The schedule combo beside the device combo: which of the four
    // schedules the list shows; like it, it takes no pick while a job runs.
    r.selectors << Selector{QStringLiteral("Select Devices"), QStringLiteral("schedule combo"), 1, 2, records};
    r.selectors.last().refusedWhileBusy = true;
    // The packet holds every schedule: the combo's pick reads it again.
    r.picksAmongRecords = true;
    return r;
}

// The colour light of four channels (red, green, blue, white): the schedules
// of the four in one packet, then the first key comment (0xE004 [101]). Save
// writes schedule 1 of all four at once: the time, enable and days of the red
// record shown, each channel with its own level.
Row rgbwSchedulePage()
{
    Row r{QStringLiteral("LightScheduleTemplate4"), 32846, {}, {}};
    constexpr int lights = 4;
    // Only the red record's days count.
    // The red record's enable bit, mode, point, minutes and days, and the
    // level of each of the four.
    // Schedule 2 of the four after them, the pick of the schedule combo the
    // page registers (its next item), shown only once picked.
    Read schedules = schedulePacket(lights, width, 7, false, 1)
                         .showing({choiceAt(header + 2, 0x80), choiceAt(header + 3, 2), choiceAt(header + 4, 2),
                                   numberAt(header + 5, 2), ticksAt(header + 7), numberAt(header + 8),
                                   numberAt(header + width + 8), numberAt(header + 2 * width + 8),
                                   numberAt(header + 3 * width + 8)});
    r.reads << schedules
            << read(0xE004, QByteArray(1, char(101)), 20, list, QStringLiteral("Get 1th Channel Comment (Time Out)!"))
                   .mayBeShort(0)
                   .guardingSaves()
                   .showing({textAt(0, 20)});
    Write all = write(0x2024, bytes("23000104"), 0).range(header, header + lights * width).answeredWith(bytes("2300f8"));
    // Enable, mode, point, time and days of the red record on every channel.
    for (int c = 1; c < lights; ++c)
        all.copies(header + 2, header + c * width + 2, 6);
    r.saves << save(QStringLiteral("Schedule 1"), {all});
    r.saves.last().editedIn = scheduleEditor;
    r.picksAmongRecords = true;
    // The red record's mode and point said as read (167 204) and its time
    // (minutes F1 16, 61718: 1028:38); the levels 96,
    // 173 and 250 (red, green, blue: 173 and 250 held at 100) times 255 / 100,
    // and the white level 71 (byte 41).
    r.shows << Shown{list, QStringLiteral("167 204 1028:38")} << Shown{list, QStringLiteral("RGBW(244,255,255,71)")};
    return r;
}

// The schedule list pages: every schedule the device holds in one packet of
// records [channel, schedule, mode, point, minutes high, minutes low, days,
// level, then two (HSL or temperature) or four (temperature or RGBW) colour
// bytes], then the comment of each channel that has one (0xF00E [channel
// number], echoed, 20 bytes that may come short). The edit of the first row's
// schedule writes it back alone: [23 00 01 01, record].
struct ListPage
{
    const char *pageClass;
    int type;
    int recordBytes;
    const char *group;
    const char *button;
};

Row scheduleListPage(const ListPage &page)
{
    Row r{QString::fromLatin1(page.pageClass), page.type, {}, {}};
    const int w = page.recordBytes;
    // Each record's mode and point (2: Sunrise, Before), minutes, days,
    // level and its colour bytes.
    QVector<FieldAt> shown{choiceAt(2, 2), choiceAt(3, 2), numberAt(4, 2), ticksAt(6), numberAt(7)};
    for (int colour = 8; colour < w; ++colour)
        shown << numberAt(colour);
    Read schedules = schedulePacket(channels, w, 6).showingEachItem(shown);
    r.reads << schedules;
    for (int c = 1; c <= channels; ++c)
        r.reads << read(0xF00E, QByteArray(1, char(c)), 20, list,
                        QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(c))
                       .mayBeShort(0)
                       .guardingSaves()
                       .showing({textAt(0, 20)});
    Save edit = save(QString::fromLatin1(page.group),
                     {write(0x2024, bytes("23000101"), 0).range(header, header + w).answeredWith(bytes("2300f8"))});
    edit.button = QString::fromLatin1(page.button);
    r.saves << edit;
    // Channel 1's days (0xC1: Sunday and Saturday) and level (record byte 7, 59).
    r.shows << Shown{list, QStringLiteral("Sun;Sat;")} << Shown{list, QStringLiteral("59%")};
    // Add and Delete act on the row picked in the list (its channel, its
    // schedule number): the first row clicked, as a user picks it.
    const auto pickFirst = [](MyDialog *shown) {
        auto *table = shown->findChild<QTableWidget *>();
        if (table && table->rowCount() > 0 && table->item(0, 0))
            emit table->itemClicked(table->item(0, 0));
    };
    // A channel comment read that fails after the packet (no reply of its
    // own: it may come back empty) leaves none of the rows: the buttons
    // refuse over the list not read whole.
    QVector<int> all{0};
    for (int c = 1; c <= channels; ++c)
        all << c;
    if (QString::fromLatin1(page.button) == QLatin1String("Modify"))
        r.buttons << Button{QString::fromLatin1(page.group), QStringLiteral("Add"), all, pickFirst, {}};
    r.buttons << Button{QString::fromLatin1(page.group), QStringLiteral("Delete"), all, pickFirst, {}};
    r.selectors << Selector{list, QStringLiteral("schedule list"), 0, 1, 0};
    return r;
}

} // namespace

QVector<Row> lightScheduleRows()
{
    QVector<Row> rows;
    for (const ChannelPage &page : {ChannelPage{"LightScheduleTemplate0", 424, false, false},
                                    ChannelPage{"LightScheduleTemplate1", 7092, false, false},
                                    ChannelPage{"LightScheduleTemplate3", 32791, true, true},
                                    ChannelPage{"LightScheduleTemplate6", 32794, true, true},
                                    ChannelPage{"LightScheduleTemplate7", 32796, true, true},
                                    ChannelPage{"LightScheduleTemplate9", 33104, true, true}})
        rows << channelSchedulePage(page);
    rows << rgbwSchedulePage();
    for (const ListPage &page : {ListPage{"LightScheduleTemplate2", 32890, 10, "Schedule Configuration", "Save"},
                                 ListPage{"LightScheduleTemplate5", 32943, 10, "Schedule 1", "Modify"},
                                 ListPage{"LightScheduleTemplate8", 33102, 12, "Schedule 1", "Modify"}})
        rows << scheduleListPage(page);
    return rows;
}

} // namespace Conformance
