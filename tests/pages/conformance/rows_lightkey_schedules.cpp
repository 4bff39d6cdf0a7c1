// The light schedule pages with a row per channel: the output mode where the
// page has one (0xA10D, one byte), then the schedules of every channel in one
// packet (0x2024 [22 FF 00]: echo 22 FF, status, channel count, two bytes,
// packet count, record count, nine-byte records [channel, schedule, enable,
// mode, point, minutes high, minutes low, days, level]), then each channel's
// name (0xF00E with the channel number, or 0xE004 with 101 + its position;
// the reply repeats the number, then 20 bytes that may come short). Save
// writes the selected channel's record: [23 00 01 01, record].
#include "rows_lightkey.h"

namespace Conformance {

namespace {

const QString list = QStringLiteral("Schedule List Information");
constexpr int channels = 2;
constexpr int header = 6;
constexpr int width = 9;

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
        r.reads << read(0xA10D, QByteArray(), 1, list, QStringLiteral("Failed To Get Mode!")).withFixed(0, 1);
    Read schedules = read(0x2024, bytes("22ff"), header + channels * width, list,
                          QStringLiteral("Failed To Get Schedule!"))
                         .withFixed(0, 0xF8)
                         .withFixed(1, channels)
                         .withFixed(4, 1)
                         .list(5, header, width);
    // Channel c's record of schedule 1.
    // (Sunday, Saturday and bit 7: a day set the Save takes.)
    for (int c = 0; c < channels; ++c)
        schedules.withFixed(header + c * width, uchar(c))
            .withFixed(header + c * width + 1, 0)
            .withFixed(header + c * width + 7, 0xC1);
    const int records = r.reads.size();
    r.reads << schedules;
    for (int c = 1; c <= channels; ++c)
        r.reads << read(page.keyComments ? 0xE004 : 0xF00E, QByteArray(1, char(page.keyComments ? 100 + c : c)), 20,
                        list, QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(c))
                       .mayBeShort(0);
    r.saves << save(QStringLiteral("Schedule 1"), {write(0x2024, bytes("23000101"), records)
                                                       .range(header, header + width)
                                                       .answeredWith(bytes("2300f8"))});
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
    return rows;
}

} // namespace Conformance
