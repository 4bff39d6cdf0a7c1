// The schedule lists: the AC and floor-heat schedules (ten-byte records
// per unit behind the temperature unit read) and the air-filter schedules
// (31-byte records with a stamp and a comment). One list page of one
// record; the record's number is 1 and its days carry a bit the day boxes
// cannot show; "Modify" pressed untouched writes the record back.
#include "familyrows.h"
#include "mydialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace Conformance {

namespace {

const QString list = QStringLiteral("Schedule List Information");
const QString listFailed = QStringLiteral("Failed To Get Schedule!");
// Sunday, Saturday and bit 7.
constexpr uchar days = 0xC1;

Row row(const char *pageClass, int type)
{
    return Row{QString::fromLatin1(pageClass), type, {}, {}};
}

Save modify(Write out)
{
    Save pressed = save(QStringLiteral("Schedule 1"), {std::move(out)});
    pressed.button = QStringLiteral("Modify");
    return pressed;
}

// Add and Delete of the schedule shown stand on every read of the list.
void addAndDelete(Row &r)
{
    QVector<int> all;
    for (int i = 0; i < r.reads.size(); ++i)
        all << i;
    // A day ticked and a status picked, so that only the failed read stands
    // in Add's way.
    const auto filled = [](MyDialog *page) {
        for (QPushButton *add : page->findChildren<QPushButton *>()) {
            if (add->text() != QStringLiteral("Add"))
                continue;
            for (QCheckBox *day : add->parentWidget()->findChildren<QCheckBox *>())
                day->setChecked(true);
            for (QComboBox *status : add->parentWidget()->findChildren<QComboBox *>()) {
                if (status->currentIndex() < 0 && status->count() > 0)
                    status->setCurrentIndex(0);
            }
        }
    };
    r.buttons << Button{QStringLiteral("Schedule 1"), QStringLiteral("Add"), all, filled, {}}
              << Button{QStringLiteral("Schedule 1"), QStringLiteral("Delete"), all, {}, {}};
}

// [sub, unit] echoed, then status, -, limit, -, pages, count and the
// ten-byte records [unit, number, enable, 1, 1, minutes (high first),
// days, on/off, temperature]; the write is [sub + 1, 0, 1, 1, record].
Row unitSchedules(const char *pageClass, int type, uchar readSub)
{
    Row r = row(pageClass, type);
    constexpr int records = 6;
    // The unit at byte 4 (0 Celsius, any other Fahrenheit); of each record
    // the enable bit 7, the minutes, the days, the on/off status and the
    // temperature (the maximum of schedules is not shown).
    r.reads << read(0xE0F8, QByteArray(), 5, list, QStringLiteral("Failed To Get Temperature Unit!"))
                   .showing({choiceAt(4)})
            << read(0x2024, QByteArray(1, char(readSub)) + char(0), records + 10, list, listFailed)
                   .withFixed(0, 0xF8)
                   .withFixed(4, 1)
                   .list(5, records, 10)
                   .withFixed(records + 0, 0)
                   .withFixed(records + 1, 0)
                   .withFixed(records + 7, days)
                   .showingEachItem({choiceAt(2, 0x80), numberAt(5, 2), ticksAt(7), choiceAt(8), numberAt(9)});
    r.saves << modify(write(0x2024, QByteArray(1, char(readSub + 1)) + bytes("000101"), 1)
                          .range(records, records + 10)
                          .fixes(records + 3, 1)
                          .fixes(records + 4, 1)
                          .answeredWith(QByteArray(1, char(readSub + 1)) + bytes("00f8")));
    addAndDelete(r);
    // Unit 2 picked: its schedules, read as unit 1's, each record naming
    // unit 2 (the page lists a unit's records alone).
    r.pickReads << underKey(r.reads, 1, 1, 1, 1);
    for (ByteAt &fixed : r.pickReads.last().fixed) {
        if (fixed.first == records + 0)
            fixed.second = 1;
    }
    // The odd pattern: time 0xF116 minutes, temperature 0x85.
    r.shows << Shown{list, QStringLiteral("1028:38")} << Shown{list, QStringLiteral("133")};
    return r;
}

} // namespace

QVector<Row> scheduleRows()
{
    QVector<Row> rows;
    rows << unitSchedules("ACScheduleTemplate0", 32812, 0x28) << unitSchedules("FHScheduleTemplate0", 32918, 0x2A);
    // [68 16 page] echoed, then pages, limit, count and the records [id,
    // stamp (4), enable 0x81/0x80, hour, minute, days, reserved, on/off,
    // comment (20)]; the write is [68 17 01, record].
    {
        Row r = row("AirFilterScheduleTemplate0", 33093);
        constexpr int records = 3;
        r.reads << read(0x2024, bytes("681600"), records + 31, list, listFailed)
                       .withFixed(0, 1)
                       .list(2, records, 31)
                       .withFixed(records + 0, 0)
                       .withFixed(records + 8, days)
                       // Enabled only as 0x81; hour, minute, days, on/off and
                       // the comment (the stamp and the reserved byte are kept).
                       .showingEachItem({choiceAt(5, 0x81), numberAt(6), numberAt(7), ticksAt(8), choiceAt(10),
                                         textAt(11, 20)});
        r.saves << modify(write(0x2024, bytes("681701"), 0).range(records).answeredWith(bytes("6817f8")));
        addAndDelete(r);
        // The odd pattern's schedule: hour 0xA7 and minute 0xCC as they
        // came, the days 0xC1, the comment (60 85 AA ... 1F) as UTF-8.
        r.shows << Shown{list, QStringLiteral("167:204")} << Shown{list, QStringLiteral("Sun;Sat;")}
                << Shown{list, QString::fromUtf8(bytes("6085aacff4193e6388add2f71c41668bb0d5fa1f"))};
        rows << r;
    }
    return rows;
}

} // namespace Conformance
