// The area pages (they only read: the dialogs they open write) and the
// energy pages: the power of every channel, saved back, and the day records
// of the first channel for the chart.
#include "rows_energy.h"

#include "commandtypes.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "familyrows.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "generalrows.h"
#include "projectwrites.h"
#include "rows_logic.h"
#include "usermark.h"

#include <QComboBox>
#include <QtTest>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>

#include <memory>

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));

// A module's area page: the areas, then the comments of the channels of
// area 1. With two areas the last channel sits in area 2 (its comment is
// read once that area is picked), the others in area 1.
Row moduleAreaPage(int type, int channels, int areas)
{
    Row r{QStringLiteral("AreaTemplate0"), type, {}, {}};
    const int inFirst = areas > 1 ? channels - 1 : channels;
    // The system configuration: four bytes not used, the area count, then
    // each channel's area; each area's comment.
    QVector<FieldAt> areaFields{numberAt(4)};
    for (int c = 0; c < channels; ++c)
        areaFields << numberAt(5 + c);
    for (Read area : areaTabReads(channels, areas)) {
        area.group = QStringLiteral("Area");
        if (r.reads.isEmpty()) {
            for (ByteAt &fixed : area.fixed) {
                if (inFirst < channels && fixed.first == 5 + channels - 1)
                    fixed.second = 2;
            }
            area.showing(areaFields);
        } else {
            area.showing({textAt(0, 20)});
        }
        r.reads << area;
    }
    for (int c = 1; c <= inFirst; ++c)
        r.reads << read(0xF00E, QByteArray(1, char(c)), 20, QStringLiteral("Channels Of Current Area"),
                        QStringLiteral("Get %1th Channel Comment (Time Out)!").arg(c))
                       .mayBeShort(0)
                       .showing({textAt(0, 20)});
    // Area 2's channel, read when its row is picked.
    for (int c = inFirst + 1; c <= channels; ++c)
        r.answers << Row::Answer{0xF00E, QByteArray(1, char(c)), QByteArray("Stair").leftJustified(20, '\0')};
    // The odd pattern's comments (5A 7F A4 ... 19) as UTF-8, in the area
    // table and the channel table; area 1 holds its channels.
    const QString comment = QString::fromUtf8(bytes("5a7fa4c9ee13385d82a7ccf1163b6085aacff419"));
    r.shows << Shown{QStringLiteral("Area"), comment} << Shown{QStringLiteral("Area"), QString::number(inFirst)}
            << Shown{QStringLiteral("Channels Of Current Area"), comment};
    return r;
}

// Four channels: the count, four powers, then four on-times of today. The
// save sends the count and the powers.
void powerAndRecords(Row &r)
{
    const QString general = QStringLiteral("Energy General Information");
    // The table shows each channel's power; the chart's day labels the
    // device date (year, month, day). A record shows only when its time
    // stamp falls in the 30 days ending on that date (1 March 2000 at
    // rest), and a day shows its first record only: the three records rest
    // at the midnights of 22, 24 and 28 February, where each stamp byte
    // moved alone takes the record off its day (the low bytes back past
    // midnight), so the last item shows as well. Channel 1's power and the
    // records' on-times rest at 257, as a bar is their product. The
    // chart's last bar is channel 1's power times its on-time today, held
    // at 60 minutes so that the power alone moves it.
    QVector<FieldAt> powers;
    for (int channel = 0; channel < 4; ++channel)
        powers << FieldAt{1 + 2 * channel, 2, 'A', false, uchar(channel == 0 ? 1 : 0)};
    // Each record: a tag not shown, the time stamp (high byte first), the
    // on-time in minutes.
    const quint32 midnights[3] = {0x38B1D180, 0x38B47480, 0x38B9BA80};
    QVector<FieldAt> days;
    for (int item = 0; item < 3; ++item) {
        const int at = 5 + 7 * item;
        for (int i = 0; i < 4; ++i)
            days << numberResting(at + 1 + i, uchar(midnights[item] >> (24 - 8 * i)));
        days << FieldAt{at + 5, 2, 'A', false, 1};
    }
    r.reads << read(0xDA00, QByteArray(), 3, QStringLiteral("Chart"), QStringLiteral("Failed To Get Device Time!"), f8)
                   .showing(dateAt(0, 1, 2))
            << statusRead(0x2024, 0x34, 17, general, QStringLiteral("Failed To Get Power!"))
                   .list(0, 1, 4)
                   .withFixed(9, 0)
                   .withFixed(10, 60)
                   .showing(powers)
            // The day records of channel 1: four bytes not used, the count,
            // then 7 bytes a record.
            << read(0x2024, bytes("3000"), 5 + 3 * 7, QStringLiteral("Chart"),
                    QStringLiteral("Failed To Get Energy Consumption!"), f8)
                   .list(4, 5, 7)
                   .showing(days);
    // A channel's name clicked reads its day records: channel 1's read
    // under channels 2 to 4.
    for (uchar channel = 1; channel < 4; ++channel)
        r.pickReads << underKey(r.reads, 1, channel, r.reads.size() - 1);
    // Channel 2's name clicked. The power Save sends every channel whatever
    // chart is shown.
    Selector channel{general, QStringLiteral("channel 2 row"), 0, 1};
    channel.refusedWhileBusy = true;
    r.selectors << channel;
    // The chart's month view picked: channel 1 holds no month records yet.
    r.answers << Row::Answer{0x2024, bytes("3200"), f8 + QByteArray(5, '\0')};
    // "Annualy" clicked reads channel 1's month records.
    r.pickReads << read(0x2024, bytes("3200"), 5, QStringLiteral("Chart"),
                        QStringLiteral("Failed To Get Energy Consumption!"), f8)
                       .list(4, 5, 7)
                       .showingNothing();
    Save power = save(general, {write(0x2024, bytes("35"), r.reads.size() - 2).range(0, 9)});
    power.edit = firstRowCellEdit(1, {QStringLiteral("100"), QStringLiteral("200")});
    r.saves << power;
    // The odd pattern: channel 1's power 0x7FA4 W, channel 4's 0x5D82 W.
    r.shows << Shown{general, QStringLiteral("32676")} << Shown{general, QStringLiteral("23938")};
    // Delete Record removes the stored records of the channel picked: it
    // stands on the reads that list the channels (all but the records).
    QVector<int> channels;
    for (int i = 0; i + 1 < r.reads.size(); ++i)
        channels << i;
    r.buttons << Button{QStringLiteral("Chart"), QStringLiteral("Delete Record"), channels, {}, {}};
}

// The n-th line edit of a group typed to text and left, then back. The
// meter fields clamp what is typed to their range, so the harness's own
// next-number edit could be taken back by the clamp.
std::function<void(QWidget *, bool)> typed(int nth, const QString &text)
{
    auto was = std::make_shared<QString>();
    return [nth, text, was](QWidget *group, bool back) {
        const QList<QLineEdit *> edits = group->findChildren<QLineEdit *>();
        if (nth >= edits.size())
            return;
        QLineEdit *edit = edits.at(nth);
        if (!back)
            *was = edit->text();
        // Typed as a person types it: code setting the edit is no edit.
        PageFixture::typeInto(edit, back ? *was : text);
        QMetaObject::invokeMethod(edit, "editingFinished");
    };
}

// Another calculation method chosen without the price read it starts
// (the harness does not answer the time prices the patterns never ask).
std::function<void(QWidget *, bool)> quietComboEdit()
{
    auto was = std::make_shared<int>(-1);
    return [was](QWidget *group, bool back) {
        auto *combo = group->findChild<QComboBox *>();
        if (!combo)
            return;
        const QSignalBlocker quiet(combo);
        if (!back)
            *was = combo->currentIndex();
        combo->setCurrentIndex(back ? *was : (qMax(0, *was) + 2) % combo->count());
        // The person's pick, whose signals the blocker kept from the page.
        UserMark::mark(combo);
    };
}

// A meter logic record after its status: valid bit, condition mask,
// relation, delay, temperatures, flag and its state, voltages, live and
// monthly consumptions, start and end time, start and end date.
QVector<FieldAt> meterLogicRecord()
{
    return {ticksAt(0),      ticksAt(1),      choiceAt(2),     numberAt(3, 2),  numberAt(5),     numberAt(6),
            numberAt(7),     choiceAt(8),     numberAt(9, 2),  numberAt(11, 2), numberAt(13, 2), numberAt(15, 2),
            numberAt(17, 4), numberAt(21, 4), numberAt(25, 2), numberAt(27, 2), numberAt(29),    numberAt(30),
            numberAt(31),    numberAt(32)};
}

// The logics and commands between the first and the last are read by the
// same code: the short and foreign replies spoil every read but those.
void spoilAllBut(Row &r, const QVector<int> &alike)
{
    for (int i = 0; i < r.reads.size(); ++i) {
        if (!alike.contains(i))
            r.spoiledReads << i;
    }
}

// A click on the first row of the tariff table (its Save saves the table
// once a row was picked).
// The logic panel's writing buttons: the logic's Saves stand on the reads
// of their groups, the command editor on the whole of job 1 (it opens only
// on a command list read whole). The two Saves of "Logic", the status and
// the comment, share one name.
void logicButtons(Row &r)
{
    QVector<int> all;
    for (int i = 0; i < r.reads.size(); ++i)
        all << i;
    r.buttons << Button{QStringLiteral("Logic"), QStringLiteral("Save"), {}, {}, {}}
              << Button{QStringLiteral("Logic"), QStringLiteral("Save"), {}, {}, {}, 1}
              << Button{QStringLiteral("Edit Condition"), QStringLiteral("Save Logic"), {}, {}, {}}
              << Button{QStringLiteral("Commands"), QStringLiteral("Modify Command"), all, {}, {}};
}

} // namespace

QVector<FieldAt> tariffCounters()
{
    return {floatHighFirstAt(4), floatHighFirstAt(8), floatHighFirstAt(12), floatHighFirstAt(16)};
}

// Picks the first tariff row, as a click does.
void pickFirstTariff(MyDialog *page)
{
    QWidget *group = PageFixture::group(page, QStringLiteral("Tariff"));
    auto *table = group ? group->findChild<QTableWidget *>() : nullptr;
    if (!table || table->rowCount() == 0)
        return;
    QTableWidgetItem *item = table->item(0, 0);
    table->setCurrentItem(item);
    emit table->itemClicked(item);
}

QVector<Row> areaRows()
{
    // Two areas, so that the area table has another row to pick: area 2
    // picked, and area 1 picked back while area 2's channel is read.
    Row r = moduleAreaPage(424, 4, 2);
    const QString areas = QStringLiteral("Area");
    r.selectors << Selector{areas, QStringLiteral("area 2 row"), 0, 1}
                << Selector{areas, QStringLiteral("area 1 row"), 0, 0};
    for (Selector &picked : r.selectors)
        picked.refusedWhileBusy = true;
    return {r};
}

Row oneAreaModulePage()
{
    return moduleAreaPage(424, 4, 1);
}

QVector<Row> energyRows()
{
    QVector<Row> rows;
    {
        // A relay module outside the mode check: no mode read.
        Row r{QStringLiteral("EnergyTemplate0"), 424, {}, {}};
        powerAndRecords(r);
        rows << r;
    }
    // The other two members always read the mode; 1 lists every channel.
    for (const auto &member : {qMakePair(QStringLiteral("EnergyTemplate1"), 32794),
                               qMakePair(QStringLiteral("EnergyTemplate2"), 32796)}) {
        Row r{member.first, member.second, {}, {}};
        r.reads << read(0xA10D, QByteArray(), 1, QStringLiteral("Energy General Information"),
                        QStringLiteral("Failed To Get Mode!"))
                       .withFixed(0, 1)
                       .showingNothing();
        powerAndRecords(r);
        rows << r;
    }
    return rows;
}

QVector<Row> energyMeterRows()
{
    // A panel without ENO numbers; its logics keep their commands under
    // the logic's number + 13.
    Row r{QStringLiteral("EnergyMeterTemplate0"), 32918, {}, {}};
    QVector<int> alike;
    const auto setting = [&r](const char *key, int length, const QString &group, const QString &failed) {
        r.reads << read(0x2010, bytes(key), length, group, failed, f8);
        return int(r.reads.size() - 1);
    };
    const QString address = QStringLiteral("Address");
    // One meter: the kind, then six address bytes, of which a one-phase
    // meter fills its subnet and device only; the others show nothing.
    r.reads << read(0x2010, bytes("D2"), 7, address, QStringLiteral("Failed To Get Address!"), f8)
                   .withFixed(0, 1)
                   .showing({numberAt(1), numberAt(2)});
    r.saves << save(address, {write(0x2010, bytes("D3"), 0).range(0, 3)});
    // The odd pattern: the meter at subnet 0x7F, device 0xA4.
    r.shows << Shown{address, QStringLiteral("edit 127")} << Shown{address, QStringLiteral("edit 164")};
    const QString summer = QStringLiteral("Summer Period");
    r.saves << save(summer, {write(0x2010, bytes("DD00"),
                                   setting("DC00", 2, summer, QStringLiteral("Failed To Get Summer Period!")))});
    r.saves.last().edit = typed(0, QStringLiteral("5"));
    // Months the editors take in every pattern, so the month typed back is one
    // too (January only: every pattern's clock still makes it winter).
    r.reads.last().withFixed(0, 1).withFixed(1, 1).showing({numberAt(0), numberAt(1)});
    const QString fee = QStringLiteral("Basic Monthly Service Fee");
    r.saves << save(fee, {write(0x2010, bytes("DD01"),
                                setting("DC01", 4, fee, QStringLiteral("Failed To Get Basic Monthly Service Fee!")))});
    r.saves.last().edit = typed(0, QStringLiteral("12.500"));
    r.reads.last().showing({floatHighFirstAt(0)});
    // The alert and action targets; the answer to their save repeats nothing.
    const QString alert = QStringLiteral("Alert/Action Setting");
    r.saves << save(alert, {write(0x2010, bytes("E1"),
                                  setting("E0", 6, alert, QStringLiteral("Failed To Get Alert/Action Setting!")))});
    r.reads.last().showing({numberAt(0), numberAt(1), numberAt(2), numberAt(3), numberAt(4), numberAt(5)});
    // The season comes from the clock's month and the summer period: every
    // pattern makes it winter. The month rests at March and shows as summer
    // at January, whose prices and levels are answered (zero). The day is
    // held in range: out of range it only makes the month May, winter like
    // March. The year shows nothing.
    r.reads << read(0xDA00, QByteArray(), 3, QStringLiteral("Season"), QStringLiteral("Failed To Get Season!"), f8)
                   .withFixed(2, 1)
                   .showing({choiceResting(1, 3, 1)});
    // Summer, picked in the season combo: its prices, unit and levels under
    // season 0, read only on the pick.
    r.pickReads << read(0x2010, bytes("D40000"), 16, QStringLiteral("Price"), QStringLiteral("Failed To Get Tier Price!"),
                        f8)
                       .showing({floatHighFirstAt(0), floatHighFirstAt(4), floatHighFirstAt(8), floatHighFirstAt(12)})
                << read(0x2010, bytes("D40002"), 3, QStringLiteral("Price"), QStringLiteral("Failed Get Price Unit!"), f8)
                       .withFixed(0, 'E')
                       .withFixed(1, 'U')
                       .withFixed(2, 'R')
                       .showing({textAt(0, 3)})
                << read(0x2010, bytes("D800"), 6, QStringLiteral("Tier Power Level(KWH)"),
                        QStringLiteral("Failed To Get Tier Power Level!"), f8)
                       .showing({numberAt(0, 2), numberAt(2, 2), numberAt(4, 2)});
    // A method the patterns never name as time of use: the tier prices and
    // levels are read, the time prices not.
    const QString method = QStringLiteral("Calculation Method");
    r.saves << save(method, {write(0x2010, bytes("DD02"),
                                   setting("DC02", 1, method, QStringLiteral("Failed To Get Calculation Method!")))});
    r.saves.last().edit = quietComboEdit();
    r.reads.last().showing({choiceAt(0)});
    // Time of use picked in the method combo: the time prices, read only
    // on that pick.
    r.pickReads << read(0x2010, bytes("D40101"), 16, QStringLiteral("Price"), QStringLiteral("Failed To Get Time Price!"),
                        f8)
                       .showing({floatHighFirstAt(0), floatHighFirstAt(4), floatHighFirstAt(8), floatHighFirstAt(12)});
    const QString price = QStringLiteral("Price");
    const int tier = setting("D40100", 16, price, QStringLiteral("Failed To Get Tier Price!"));
    r.reads.last().showing({floatHighFirstAt(0), floatHighFirstAt(4), floatHighFirstAt(8), floatHighFirstAt(12)});
    // A unit the save takes: an empty one is refused ("Please input price unit!").
    const int unit = setting("D40102", 3, price, QStringLiteral("Failed Get Price Unit!"));
    r.reads.last().withFixed(0, 'U').withFixed(1, 'S').withFixed(2, 'D').showing({textAt(0, 3)});
    r.saves << save(price, {write(0x2010, bytes("D50100"), tier), write(0x2010, bytes("D50102"), unit)});
    const QString levels = QStringLiteral("Tier Power Level(KWH)");
    r.saves << save(levels, {write(0x2010, bytes("D901"),
                                   setting("D801", 6, levels, QStringLiteral("Failed To Get Tier Power Level!")))});
    r.reads.last().showing({numberAt(0, 2), numberAt(2, 2), numberAt(4, 2)});
    // The temperature unit: no status, the unit in the fifth byte.
    r.reads << read(0xE0F8, QByteArray(), 5, QStringLiteral("Edit Condition"),
                    QStringLiteral("Failed To Get Temperature Unit!"))
                   .showing({choiceAt(4)});
    // The ten logics: comment and record; the first one's record is also the
    // condition editor's; then its condition status and its eight commands.
    const QString logic = QStringLiteral("Logic");
    for (int n = 1; n <= 10; ++n) {
        const QByteArray index(1, char(n - 1));
        if (n > 1 && n < 10)
            alike << r.reads.size() << r.reads.size() + 1;
        Read comment = read(0x2010, bytes("DE") + index, 20, logic, QStringLiteral("Failed To Get %1th Logic Comment!").arg(n), f8);
        Read record = read(0x2010, bytes("DA") + index, 33, logic, QStringLiteral("Failed To Get %1th Logic Status!").arg(n), f8);
        comment.showing({textAt(0, 20)});
        // The list shows each logic's valid bit; the condition editor the
        // whole of the first one's record.
        record.showing(n == 1 ? meterLogicRecord() : QVector<FieldAt>{ticksAt(0)});
        r.reads << comment << record;
    }
    // The condition status: the delay left, temperature, flag and its
    // state, voltage, live and monthly consumption, time, month (other than
    // 1 to 11 all "Dec") and day.
    r.reads << read(0x2010, bytes("DA64"), 17, QStringLiteral("Condition Status"),
                    QStringLiteral("Failed To Get Condition Status!"), f8)
                   .showing({numberAt(0, 2), numberAt(2), numberAt(3), choiceAt(4), numberAt(5, 2), numberAt(7, 2),
                             numberAt(9, 4), numberAt(13, 2), choiceAt(15, 1), numberAt(16)});
    // Another logic picked in the list: its condition status, under its
    // index + 100.
    for (int n = 2; n <= 10; ++n)
        r.pickReads << read(0x2010, bytes("DA") + char(99 + n), 17, QStringLiteral("Condition Status"),
                            QStringLiteral("Failed To Get Condition Status!"), f8);
    for (int n = 1; n <= 8; ++n) {
        r.reads << read(0xDC2B, QByteArray(1, char(14)) + char(n), 7, QStringLiteral("Commands"),
                        QStringLiteral("Failed To Refresh Command!"))
                       .showing(commandFields(typeFirst(Numbering::General)));
        if (n > 1 && n < 8)
            alike << r.reads.size() - 1;
    }
    // And its eight commands, under its number + 13.
    for (int logic = 2; logic <= 10; ++logic) {
        for (int n = 1; n <= 8; ++n)
            r.pickReads << read(0xDC2B, QByteArray(1, char(13 + logic)) + char(n), 7, QStringLiteral("Commands"),
                                QStringLiteral("Failed To Refresh Command!"))
                               .showing(commandFields(typeFirst(Numbering::General)));
    }
    spoilAllBut(r, alike);
    r.unread << Unread{QStringLiteral("Select Devices"), QStringLiteral("Save"),
                       QStringLiteral("saves the meter's comment and homepage entry to the project; nothing goes to "
                                      "the device")};
    Save meter = projectOnlySave(QStringLiteral("Select Devices"));
    meter.onlyChanged = true;
    r.projectSaves << meter;
    logicButtons(r);
    return {r};
}

QVector<Row> meterParameterRows()
{
    // A meter on the bus: its readings, clock, broadcasting flag, the two
    // counter sets of the month and the ten tariff entries.
    Row r{QStringLiteral("MeterParameterTemplate0"), 0x8060, {}, {}};
    const QString clock = QStringLiteral("Date Time Of Logic Module");
    const QString broadcast = QStringLiteral("Broadcasting Time");
    const QString energy = QStringLiteral("Energy Consumption");
    // Each tariff entry: its type, start hour and start minute.
    QVector<FieldAt> tariffEntries;
    for (int entry = 0; entry < 10; ++entry)
        tariffEntries << choiceAt(3 * entry) << numberAt(3 * entry + 1) << numberAt(3 * entry + 2);
    // The eight readings: voltage, current, active, apparent and reactive
    // power, power factor, phase angle, frequency.
    QVector<FieldAt> readings;
    for (int value = 0; value < 8; ++value)
        readings << floatHighFirstAt(4 * value);
    r.reads << read(0x2010, bytes("01"), 32, QStringLiteral("Basic Information"),
                    QStringLiteral("Failed To Get Meter Basic Information!"), f8)
                   .showing(readings)
            // The date (a day or month out of range is replaced), the hour,
            // minute and second.
            << read(0xDA00, QByteArray(), 6, clock, QStringLiteral("Failed To Get Device Time!"), f8)
                   .showing(dateAt(0, 1, 2) + QVector<FieldAt>{numberAt(3), numberAt(4), numberAt(5)})
            << read(0xDA40, QByteArray(), 1, broadcast, QStringLiteral("Failed To Get Broadcasting Time!"), f8)
                   .showing({ticksAt(0)})
            << read(0x2010, bytes("03"), 20, energy, QStringLiteral("Failed Get Energy Consumption!"), f8)
                   .showing(tariffCounters())
            << read(0x2010, bytes("04"), 20, energy, QStringLiteral("Failed Get Energy Consumption!"), f8)
                   .showing(tariffCounters())
            << read(0x2010, bytes("C9"), 30, QStringLiteral("Tariff"), QStringLiteral("Failed Get Tariff!"), f8)
                   .showing(tariffEntries);
    // The clock's Save sets it from what the page shows, with the weekday
    // of the day it sends.
    r.saves << save(clock,
                    {write(0xDA02, QByteArray(), 1).range(0, 6).followedByWorkedOut(clockWeekday).answeredWith(f8)});
    r.saves << save(broadcast, {write(0xDA42, QByteArray(), 2).answeredWith(f8)});
    Save tariffs = save(QStringLiteral("Tariff"), {write(0x2010, bytes("C8"), 5)});
    tariffs.before = pickFirstTariff;
    tariffs.edit = firstRowCellEdit(1, {QStringLiteral("T1"), QStringLiteral("T2")});
    r.saves << tariffs;
    // The odd pattern: broadcasting on (0x5A); the first tariff of type
    // 0x5A from 0x7F:0xA4.
    r.shows << Shown{broadcast, QStringLiteral("tick 1")} << Shown{QStringLiteral("Tariff"), QStringLiteral("T90")}
            << Shown{QStringLiteral("Tariff"), QStringLiteral("127:164")};
    return {r};
}

QVector<Row> gatewayMeterRows()
{
    // Meter 1 of a COM-port gateway: its 113-byte parameter record, then
    // its twelve logics (comment and record), the first one's condition
    // status and its eight commands.
    Row r{QStringLiteral("EnergyMeterTemplate1"), 32856, {}, {}};
    // The parameter record: enable, slave address, (a byte not shown), the
    // summer months, fee, method, price unit, the summer tier levels, the
    // summer and winter time prices, the summer and winter tier prices,
    // the comment, the alert and action targets, the winter tier levels.
    QVector<FieldAt> meter{ticksAt(0),     numberAt(1),    numberAt(3),    numberAt(4),   numberAt(5),
                           choiceAt(6),    nulEndedTextAt(7, 4), numberAt(11, 2), numberAt(13, 2), numberAt(15, 2)};
    for (int price = 0; price < 16; ++price)
        meter << floatHighFirstAt(17 + 4 * price);
    // The price unit and the comment: a shorter text is followed by one
    // zero byte, the rest of the field as last read.
    meter << nulEndedTextAt(81, 20);
    for (int offset = 101; offset <= 106; ++offset)
        meter << numberAt(offset);
    meter << numberAt(107, 2) << numberAt(109, 2) << numberAt(111, 2);
    QVector<int> alike;
    const QString parameters = QStringLiteral("Energy Meter Parameters");
    r.reads << read(0x2010, bytes("00BC"), 113, parameters, QStringLiteral("Failed To Get Energy Meter Parameters!"), f8)
                   .showing(meter);
    // Meter 2, picked in the meter combo: its record under its own index.
    r.pickReads << read(0x2010, bytes("01BC"), 113, parameters, QStringLiteral("Failed To Get Energy Meter Parameters!"),
                        f8)
                       .showing(meter);
    // The answer repeats the meter and the sub-command, then the status.
    r.saves << save(parameters, {write(0x2010, bytes("00BD00"), 0).answeredWith(bytes("00BDF8"))});
    // Meter 2's record, saved under its own index.
    r.answers << Row::Answer{0x2010, bytes("01BD"), bytes("F8"), true};
    // The odd pattern: slave address 0x7F, monthly fee 0x13, the 2nd summer
    // tier level 0xF116 kWh.
    r.shows << Shown{parameters, QStringLiteral("edit 127")} << Shown{parameters, QStringLiteral("edit 19")}
            << Shown{parameters, QStringLiteral("edit 61718")};
    const QString logic = QStringLiteral("Logic");
    // Meter 2's logics, read once it was picked: comment and record of each,
    // under its own index.
    for (int n = 1; n <= 12; ++n) {
        const QByteArray index(1, char(n - 1));
        r.pickReads << read(0x2010, bytes("01DE") + index, 20, logic, QStringLiteral("Failed To Get %1th Logic Comment!").arg(n), f8)
                           .showing({textAt(0, 20)})
                    << read(0x2010, bytes("01DA") + index, 29, logic, QStringLiteral("Failed To Get %1th Logic Status!").arg(n), f8)
                           .showing({ticksAt(0)});
    }
    r.pickReads << read(0x2010, bytes("01DA64"), 14, QStringLiteral("Condition Status"),
                        QStringLiteral("Failed To Get Condition Status!"), f8);
    for (int k = 0; k < 8; ++k)
        r.pickReads << read(0xDC2B, bytes("0100") + char(k), 7, QStringLiteral("Commands"),
                            QStringLiteral("Failed To Get %1th Command!").arg(k + 1))
                           .showing(commandFields(typeFirst(Numbering::General)));
    for (int n = 1; n <= 12; ++n) {
        const QByteArray index(1, char(n - 1));
        if (n > 1 && n < 12)
            alike << r.reads.size() << r.reads.size() + 1;
        Read comment = read(0x2010, bytes("00DE") + index, 20, logic, QStringLiteral("Failed To Get %1th Logic Comment!").arg(n), f8);
        Read record = read(0x2010, bytes("00DA") + index, 29, logic, QStringLiteral("Failed To Get %1th Logic Status!").arg(n), f8);
        comment.showing({textAt(0, 20)});
        // The list shows each logic's valid bit; the condition editor the
        // whole of the first one's record: the valid bit and the tests on,
        // relation, delay, the three phases' voltages, the live and monthly
        // consumptions.
        record.showing(n > 1 ? QVector<FieldAt>{ticksAt(0)}
                             : QVector<FieldAt>{ticksAt(0), ticksAt(1), choiceAt(2), numberAt(3, 2), numberAt(5, 2),
                                                numberAt(7, 2), numberAt(9, 2), numberAt(11, 2), numberAt(13, 2),
                                                numberAt(15, 2), numberAt(17, 2), numberAt(19, 2), numberAt(21, 4),
                                                numberAt(25, 4)});
        r.reads << comment << record;
    }
    // The delay left, the three phases' voltages, the live and monthly
    // consumptions.
    r.reads << read(0x2010, bytes("00DA64"), 14, QStringLiteral("Condition Status"),
                    QStringLiteral("Failed To Get Condition Status!"), f8)
                   .showing({numberAt(0, 2), numberAt(2, 2), numberAt(4, 2), numberAt(6, 2), numberAt(8, 2),
                             numberAt(10, 4)});
    // Another logic picked in the list: its condition status, under its
    // index + 100.
    for (int n = 2; n <= 12; ++n) {
        r.pickReads << read(0x2010, bytes("00DA") + char(99 + n), 14, QStringLiteral("Condition Status"),
                            QStringLiteral("Failed To Get Condition Status!"), f8);
        // And its eight commands, under the meter and its index.
        for (int k = 0; k < 8; ++k)
            r.pickReads << read(0xDC2B, bytes("00") + char(n - 1) + char(k), 7, QStringLiteral("Commands"),
                                QStringLiteral("Failed To Get %1th Command!").arg(k + 1))
                               .showing(commandFields(typeFirst(Numbering::General)));
    }
    for (int k = 0; k < 8; ++k) {
        r.reads << read(0xDC2B, bytes("0000") + char(k), 7, QStringLiteral("Commands"),
                        QStringLiteral("Failed To Get %1th Command!").arg(k + 1))
                       .showing(commandFields(typeFirst(Numbering::General)));
        if (k > 0 && k < 7)
            alike << r.reads.size() - 1;
    }
    spoilAllBut(r, alike);
    logicButtons(r);
    // Meter 1 alone in this gateway's homepage row, as the app editor lists it.
    r.firstKeyOnHomepage = [] {
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert or replace into tbl_project_power_meter(id,type,subnet_id,device_id,channel,degree,ladder,"
                           "price_unit,power_meter_remark,room_id) values(97001,2,'1','2','1','degree_91',"
                           "'ladder_91','price_unit_91','Mine_kez777_',0)")));
    };
    return {r};
}

} // namespace Conformance
