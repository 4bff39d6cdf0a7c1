/*
 * Runs the condition page of a weather station that keeps a condition in two bus records while the
 * page edits them as one. weatherStation declares the layout, the items and the live status lines,
 * and the overrides move the two parts. On a read, fetchRecord creates the record with its general
 * part and fetchLaterRecord puts in the sensor part; on a save, sendRecord and then afterSave send
 * them in the same order. The firmware version decides how long the sensor part and the live
 * status are. A shared atomic carries the wind speed unit from readWindSpeedUnit to the status
 * lines.
 */
#include "logictemplate0.h"

#include "logicoperations.h"
#include "threadtablewidget.h"

#include "threadwidgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Translations are looked up under this context name; a text without one there is shown as written
// in the code.
QString tr(const char *text)
{
    return QCoreApplication::translate("LogicTemplate0", text);
}

// The station's own operation; each sub-command's reply repeats it (and the
// block) ahead of the status byte.
BusOperation station(BusOperation::Access access, const char *name, char sub, int echo)
{
    // An echo of 1 stands for the sub-command alone, 2 for the sub-command and the block number,
    // so that content offsets start behind both.
    return BusOperation{access, QString::fromLatin1(name), 0x2020, QByteArray(1, sub), echo, 0};
}

// Where the two records sit in the page's one record: the general record
// from the mask on (so the family's mask, relation and delay offsets hold),
// then the sensor record.
constexpr int generalAt = LogicRecord::maskOffset;
// Five bytes of mask, relation and delay, four for the two flags, four for the clock window and
// four for the date window.
constexpr int generalLength = 17;
constexpr int sensorsAt = generalAt + generalLength;

const BusOperation readUnit = station(BusOperation::Reads, "Get Wind Speed Unit", 0x10, 1).replying(1);
const BusOperation readGeneral = station(BusOperation::Reads, "Get Edit Condition", 0x06, 2).replying(generalLength);
// The sensor record and the live status grow by the instantaneous rainfall
// on a later station: their length is the version's (sensorsOf, liveStatusOf).
const BusOperation readSensors = station(BusOperation::Reads, "Get Edit Condition", 0x07, 2);
const BusOperation saveGeneral = station(BusOperation::Writes, "Save Logic", 0x08, 2);
const BusOperation saveSensors = station(BusOperation::Writes, "Save Logic", 0x09, 2);
const BusOperation readLiveStatus = station(BusOperation::Reads, "Get Condition Status", 0x04, 2);

// The single test for the two extra rainfall bytes. Record length, reply length, item gate and
// status gate all use it, so they change together; a second test elsewhere could shift the offsets
// of one against the other.
bool hasInstantaneousRainfall(const DeviceState &state)
{
    // Other device types count as having the rainfall; a station has it from 1.07 on.
    return state.type != LogicTemplate0::stationType || !(state.version < 1.07f);
}

// The longer form adds the amount and the minutes, one byte each, at sensor offsets 42 and 43. The
// two lengths must agree with recordLength and shortRecordLength in weatherStation.
int sensorLength(const DeviceState &state)
{
    return hasInstantaneousRainfall(state) ? 44 : 42;
}

BusOperation sensorsOf(const DeviceState &state)
{
    return readSensors.replying(sensorLength(state));
}

// The live status grows by one byte, not two: it reports the amount without the minutes.
BusOperation liveStatusOf(const DeviceState &state)
{
    return readLiveStatus.replying(hasInstantaneousRainfall(state) ? 33 : 32);
}

// Unit 3 gives "(0~200mph)" and any other value "(0~200km/h)"; the bounds stay the same numbers in
// both units.
QString speedHint(int unit)
{
    return QStringLiteral("(0~200%1)").arg(unit == 3 ? QStringLiteral("mph") : QStringLiteral("km/h"));
}

// The eight compass points of the wind, one bit each from North.
class WindDirectionItem : public LogicItem
{
public:
    WindDirectionItem(quint16 bit, int offset)
        : LogicItem(Kind::Plain, bit, 8, tr("The wind direction has been changed!"))
        , at(offset)
    {
        checkText = tr("Wind Direction");
    }

protected:
    void encodeOwn(const int *values, QByteArray &record) const override
    {
        // Value i becomes bit i, so North and East checked (values 0 and 2) give 0x05. The byte is
        // built from zero, which drops points that were unchecked.
        int byte = 0;
        for (int i = 0; i < 8; ++i)
            byte |= values[i] ? 1 << i : 0;
        LogicRecord::putByte(record, at, byte);
    }
    void decodeOwn(const QByteArray &record, int *values) const override
    {
        const int byte = LogicRecord::byteAt(record, at);
        for (int i = 0; i < 8; ++i)
            values[i] = (byte >> i) & 1;
    }
    void buildOwn(QGridLayout *grid) override
    {
        // The order is that of the bits: entry 2, East, is bit 0x04. Moving a name here would
        // change what a stored record means, and windDirectionLine keeps the same order for the
        // live status.
        static const char *const names[] = {"North", "NorthEast", "East", "SouthEast", "South", "SouthWest",
                                            "West", "NorthWest"};
        auto *row = new QHBoxLayout;
        for (int i = 0; i < 8; ++i) {
            points[i] = new ThreadCheckBox(tr(names[i]), page);
            row->addWidget(points[i]);
            editsValue(i, {points[i]});
        }
        // The boxes share one layout across five columns of row 1, so their widths do not stretch
        // the grid's columns; row 2 takes the spare height.
        grid->addLayout(row, 1, 0, 1, 5);
        grid->setRowStretch(1, 0);
        grid->setRowStretch(2, 1);
    }
    void showOwn(const int *values) override
    {
        for (int i = 0; i < 8; ++i)
            points[i]->setChecked(values[i]);
    }
    void takeOwn(int *values) const override
    {
        for (int i = 0; i < 8; ++i)
            values[i] = points[i]->isChecked() ? 1 : 0;
    }
    void resetOwn() override
    {
        for (ThreadCheckBox *point : points)
            point->setChecked(false);
    }
    void enableOwn(bool enabled, bool) override
    {
        for (ThreadCheckBox *point : points)
            point->setEnabled(enabled);
    }

private:
    int at;
    ThreadCheckBox *points[8] = {};
};

// The rain of the last minutes: an amount in millimetres within a time.
class InstantaneousRainfallItem : public LogicItem
{
public:
    InstantaneousRainfallItem(quint16 bit, int offset)
        : LogicItem(Kind::Plain, bit, 2, tr("The instantaneous rainFall has been changed!"))
        , at(offset)
    {
        checkText = tr("Instantaneous Rainfall");
    }

protected:
    void encodeOwn(const int *values, QByteArray &record) const override
    {
        LogicRecord::putByte(record, at, values[0]);
        LogicRecord::putByte(record, at + 1, values[1]);
    }
    void decodeOwn(const QByteArray &record, int *values) const override
    {
        values[0] = LogicRecord::byteAt(record, at);
        values[1] = LogicRecord::byteAt(record, at + 1);
    }
    void buildOwn(QGridLayout *grid) override
    {
        // An amount left empty becomes 0. Both bounds fit the single byte that encodeOwn writes
        // for the field.
        LogicFields::Limits amount = LogicFields::Limits::fixed(0, 255);
        amount.empty = QStringLiteral("0");
        const LogicFields::Limits minutes = LogicFields::Limits::fixed(1, 30);
        const char *const hints[] = {"(0~255mm)", "(1~30mins)"};
        // Field 0 goes to columns 1 and 2, field 1 to columns 4 and 5; column 3 between them is
        // for the "Time:" caption added after the loop.
        for (int i = 0; i < 2; ++i) {
            edits[i] = new ThreadLineEdit(page);
            LogicFields::keepWithin(edits[i], i == 0 ? amount : minutes);
            auto *hint = new QLabel(QString::fromLatin1(hints[i]), page);
            LogicFields::contrast(hint);
            grid->addWidget(edits[i], 0, 1 + 3 * i);
            grid->addWidget(hint, 0, 2 + 3 * i);
            editsValue(i, {edits[i]});
        }
        grid->addWidget(new QLabel(tr("Time:"), page), 0, 3);
    }
    void showOwn(const int *values) override
    {
        for (int i = 0; i < 2; ++i)
            edits[i]->setText(QString::number(values[i]));
    }
    void takeOwn(int *values) const override
    {
        // An empty field, as resetOwn leaves it, converts to 0.
        for (int i = 0; i < 2; ++i)
            values[i] = edits[i]->text().toInt();
    }
    void resetOwn() override
    {
        for (ThreadLineEdit *edit : edits)
            edit->setText(QString());
    }
    void enableOwn(bool enabled, bool) override
    {
        for (ThreadLineEdit *edit : edits)
            edit->setEnabled(enabled);
    }

private:
    int at;
    ThreadLineEdit *edits[2] = {};
};

// Status bytes are counted from the reply's sub-command; the record's from
// the third byte on.
constexpr int statusAt = 3;

LogicStatusLine floatLine(const char *format, int offset)
{
    // The line is called later with a reply, so the offset is captured by value; the format is
    // captured as a pointer and must outlive the line, as a string literal does.
    return [format, offset](const QByteArray &reply, const LogicBaseline &) {
        return QString::asprintf(format, double(LogicRecord::bitsFloat(LogicRecord::longAt(reply, offset))));
    };
}

// The shared pointer is captured by value, which keeps the unit alive as long as the line. It is
// read when the text is made, so a unit that arrives after the page was built still shows in the
// next status.
LogicStatusLine speedLine(const char *format, int offset, std::shared_ptr<std::atomic<int>> unit)
{
    return [format, offset, unit](const QByteArray &reply, const LogicBaseline &) {
        const float speed = LogicRecord::bitsFloat(LogicRecord::longAt(reply, offset));
        return QString::asprintf(format, double(speed), *unit == 3 ? "mph" : "km/h");
    };
}

// One format serves both widths, since a byte and a word both reach it as an int for %d.
LogicStatusLine numberLine(const char *format, int offset, bool word = false)
{
    return [format, offset, word](const QByteArray &reply, const LogicBaseline &) {
        return QString::asprintf(format, word ? LogicRecord::wordAt(reply, offset) : LogicRecord::byteAt(reply, offset));
    };
}

LogicStatusLine windDirectionLine(int offset)
{
    return [offset](const QByteArray &reply, const LogicBaseline &) {
        static const char *const names[] = {"Wind Direction: North",      "Wind Direction: North East",
                                            "Wind Direction: East",       "Wind Direction: South East",
                                            "Wind Direction: South",      "Wind Direction: South West",
                                            "Wind Direction: West",       "Wind Direction: North West"};
        const int bits = LogicRecord::byteAt(reply, offset);
        for (int i = 0; i < 8; ++i) {
            if (bits & (1 << i))
                return tr(names[i]);
        }
        return tr("Wind Direction: ???");
    };
}

LogicStatusLine stationClockLine(int offset)
{
    return [offset](const QByteArray &reply, const LogicBaseline &) {
        // The six bytes are taken as plain binary, not as BCD: 0x10 shows as 16, and 7 shows as
        // 07.
        auto b = [&reply, offset](int i) { return LogicRecord::byteAt(reply, offset + i); };
        return QString::asprintf("Current time:%02d-%02d-%02d %02d:%02d:%02d", b(0), b(1), b(2), b(3), b(4), b(5));
    };
}

// Describes the page to LogicPage. The same unit pointer must be given here and kept by the page,
// or the speed lines would not see what readWindSpeedUnit stores.
LogicPage::Declaration weatherStation(const std::shared_ptr<std::atomic<int>> &unit)
{
    using N = LogicItem::Number;
    LogicPage::Declaration d;
    // The two lengths are those of sensorLength, 44 and 42, behind the general part; fetchRecord
    // sizes the record by them before the sensor bytes arrive.
    d.recordLength = sensorsAt + 44;
    d.fullRecord = hasInstantaneousRainfall;
    d.shortRecordLength = sensorsAt + 42;
    d.laterRecordAt = sensorsAt;
    d.blocks = [](const DeviceState &state) {
        // A station below 1.01 has 8 blocks; later ones and other types have 32.
        return state.type == LogicTemplate0::stationType && state.version < 1.01f ? 8 : 32;
    };
    d.ops.readStatus = station(BusOperation::Reads, "Get Logic Status", 0x0C, 1);
    d.ops.saveStatus = station(BusOperation::Writes, "Save Logic Status", 0x0D, 1);
    d.ops.readComment = station(BusOperation::Reads, "Get Logic Comment", 0x0A, 2);
    d.ops.saveComment = station(BusOperation::Writes, "Save Logic Comment", 0x0B, 2);
    // Commands are keyed by the block number; the editor offers no broadcasts.
    d.commandKeyOffset = 0;
    d.editorOffersBroadcast = false;
    d.editorOffersUPB = false;
    d.commandTimeout = QStringLiteral("Get %1th Command (Time Out)!");

    const auto range = [](const char *text, quint16 bit, int from, int to, N number, double min, double max,
                          const char *hint, const char *changed) {
        return LogicItem::range(tr(text), bit, from, to, number, min, max, QString::fromUtf8(hint), tr(changed));
    };
    LogicFields::Limits temperature = LogicFields::Limits::fixed(-40, 60);
    temperature.text = [](double value) { return QString::number(value, 'f', 1); };
    temperature.lowWhileTyping = true;
    temperature.empty = QStringLiteral("0");
    LogicFields::Limits speed = LogicFields::Limits::fixed(0, 200);
    speed.text = temperature.text;
    speed.empty = QStringLiteral("0");
    // Light takes over the one-decimal text and the "0" for an empty field from speed, so this
    // copy has to come after both are set; the upper bound is then replaced.
    LogicFields::Limits light = speed;
    light.max = [] { return 3000000.0; };

    const int s = sensorsAt;
    // The order of the items matters: readWindSpeedUnit finds wind speed and gust speed by their
    // positions 3 and 4, so an item put in ahead of them would get their hint. Offsets follow the
    // sensor record, where a float takes four bytes, a word two and a byte one.
    d.items.push_back(std::make_unique<WindDirectionItem>(0x0001, s));
    d.items.push_back(LogicItem::range(tr("Temperature"), 0x0002, s + 1, s + 5, N::Float, temperature,
                                       QStringLiteral("(-40C~60\u00B0C)"), tr("The temperature has been changed!")));
    d.items.push_back(range("Humidity", 0x0004, s + 9, s + 10, N::Byte, 0, 100, "(0~100%)",
                            "The humidity has been changed!"));
    // speedHint(0) says km/h, which matches the unit's starting value of 0 until the station has
    // answered.
    d.items.push_back(LogicItem::range(tr("WindSpeed"), 0x0008, s + 11, s + 15, N::Float, speed, speedHint(0),
                                       tr("The windSpeed has been changed!")));
    d.items.push_back(LogicItem::range(tr("GustSpeed"), 0x0010, s + 19, s + 23, N::Float, speed, speedHint(0),
                                       tr("The gustSpeed has been changed!")));
    d.items.push_back(LogicItem::range(tr("Daily RainFall"), 0x0020, s + 27, s + 29, N::Word,
                                       LogicFields::Limits::fixed(0, 9999), QStringLiteral("(0~9999mm)"),
                                       tr("The daily rainFall has been changed!")));
    // Its bytes come last in the sensor record although the item stands beside the daily rainfall;
    // list position, mask bit and offset are independent of each other.
    auto rainfall = std::make_unique<InstantaneousRainfallItem>(0x2000, s + 42);
    // On a short record offsets 42 and 43 lie past the end, so the gate follows the same test as
    // the length.
    rainfall->setGate(hasInstantaneousRainfall);
    d.items.push_back(std::move(rainfall));
    d.items.push_back(LogicItem::range(tr("Light"), 0x0040, s + 31, s + 35, N::Float, light,
                                       QStringLiteral("(0~3000000.0 lux)"), tr("The light has been changed!")));
    d.items.push_back(range("UVI", 0x0080, s + 39, s + 40, N::Byte, 0, 15, "(0~15)", "The uvi has been changed!"));
    d.items.push_back(LogicItem::state(tr("Battery"), 0x0100, s + 41, {tr("Normal"), tr("Low Battery")},
                                       tr("The battery has been changed!")));
    // These four items live in the general part, so their bytes travel with sendRecord, unlike
    // those above, which go with afterSave.
    d.items.push_back(std::make_unique<LogicFlagItem>(false, 0x0200, generalAt + 5, generalAt + 6));
    d.items.push_back(std::make_unique<LogicFlagItem>(true, 0x0400, generalAt + 7, generalAt + 8));
    d.items.push_back(LogicItem::clockWindow(0x0800, generalAt + 9));
    d.items.push_back(LogicItem::dateWindow(0x1000, generalAt + 13));

    const int a = statusAt;
    // Offsets run on from the wind byte at a: the temperature float fills a + 1 to a + 4, humidity
    // is at a + 5, and so on to the six clock bytes from a + 26. The instantaneous rainfall is
    // shown after the daily one but read from a + 32, the byte an earlier station does not send.
    d.statusLines = {windDirectionLine(a),
                     floatLine("Temperature :%.1f \u00B0C", a + 1),
                     numberLine("Humidity :%d%%", a + 5),
                     speedLine("Wind Speed :%.1f %s", a + 6, unit),
                     speedLine("Gust Speed :%.1f %s", a + 10, unit),
                     numberLine("Daily Rainfall: %dmm", a + 14, true),
                     numberLine("Instantaneous Rainfall: %dmm", a + 32),
                     floatLine("Light :%.1f lux", a + 16),
                     numberLine("UVI: %d", a + 20),
                     LogicStatus::state("Battery :%1", a + 21, "Low Battery", "Normal"),
                     LogicStatus::flag("Flag A NO.%1 is %2", a + 22),
                     LogicStatus::flag("Flag B NO.%1 is %2", a + 24),
                     stationClockLine(a + 26)};
    // One gate for each of the thirteen lines, in the same order; index 6 is the instantaneous
    // rainfall. A line added above needs a gate here, and one added before it moves that index.
    d.statusGates = QVector<Gate>(13);
    d.statusGates[6] = hasInstantaneousRainfall;
    // Three leading bytes and the 33 of the longer live status, 36 together.
    d.statusReplyLength = a + 33;
    return d;
}

} // namespace

// Creates the unit first and delegates, because the declaration handed to the base class needs it
// before any member of this class exists.
LogicTemplate0::LogicTemplate0(QWidget *parent)
    : LogicTemplate0(std::make_shared<std::atomic<int>>(0), parent)
{
}

// The base class is initialised before windUnit, so weatherStation has copied the pointer into its
// lines by the time it is moved from.
LogicTemplate0::LogicTemplate0(std::shared_ptr<std::atomic<int>> unit, QWidget *parent)
    : LogicPage(weatherStation(unit), parent)
    , windUnit(std::move(unit))
{
}

// Asks for the unit and passes it on twice: to the status lines through the atomic, and to the
// wind and gust speed items as a new hint. If the read fails, the former unit and hints stay and
// the caller gets false.
bool LogicTemplate0::readWindSpeedUnit()
{
    BusReply reply = call(readUnit);
    if (!check(reply, readUnit))
        return false;
    *windUnit = reply.byte(0);
    const QString hint = speedHint(reply.byte(0));
    // The widgets are changed through onGui; the hint is captured by value because the local
    // string may be gone when the call runs.
    onGui([this, hint] {
        items().at(3)->setHint(hint);
        items().at(4)->setHint(hint);
    });
    return true;
}

// Job 1 reads the wind speed unit before the blocks.
bool LogicTemplate0::prepareList()
{
    if (job == ReadAll && !readWindSpeedUnit())
        return false;
    return LogicPage::prepareList();
}

// The general record into the page's one record; the sensor record comes
// after the flag comments.
bool LogicTemplate0::fetchRecord(QByteArray &record)
{
    // Blocks count from 1 on the page and from 0 on the bus: block 1 is asked for as 0x00.
    BusReply general = call(readGeneral, QByteArray(1, char(block.number - 1)));
    if (!check(general, readGeneral))
        return false;
    // Sized for this station and zeroed, so the bytes ahead of the general part and the sensor
    // part still to come have a defined value. fetchLaterRecord relies on the size made here.
    record = QByteArray(recordLengthFor(target().state()), '\0');
    record.replace(generalAt, generalLength, general.content().left(generalLength));
    return true;
}

bool LogicTemplate0::fetchLaterRecord(QByteArray &record)
{
    // The same state that sized the record gives this length, so the sensor bytes fill it exactly
    // to its end and no offset moves.
    const int length = sensorLength(target().state());
    const BusReply sensors = call(sensorsOf(target().state()), QByteArray(1, char(block.number - 1)));
    if (!check(sensors, readSensors))
        return false;
    record.replace(sensorsAt, length, sensors.content().left(length));
    return true;
}

// The general record goes first; the sensor record after the flag comments
// and the project rows.
bool LogicTemplate0::sendRecord(const QByteArray &record)
{
    // Byte 5 of the record goes in front, where the reads put the block number; with the 17
    // general bytes the content is 18 long.
    const QByteArray content = record.mid(5, 1) + record.mid(generalAt, generalLength);
    return check(call(saveGeneral, content), saveGeneral);
}

bool LogicTemplate0::afterSave(const QByteArray &record)
{
    // Takes what lies behind the general part to the end, so the record's own size decides the
    // length: 42 or 44 sensor bytes after the leading one.
    const QByteArray content = record.mid(5, 1) + record.mid(sensorsAt, record.size() - sensorsAt);
    return check(call(saveSensors, content), saveSensors);
}

QStringList LogicTemplate0::afterSaveWrites() const
{
    // Has to name the write that afterSave makes; change the two together.
    return {saveSensors.name};
}

bool LogicTemplate0::fetchConditionStatus(QByteArray &whole)
{
    const BusReply reply = call(liveStatusOf(target().state()), QByteArray(1, char(block.number - 1)));
    if (!check(reply, readLiveStatus))
        return false;
    // Three bytes are put ahead of the content so that it starts at statusAt: its first byte, the
    // wind direction, lands at index 3. Without them the status lines would read three bytes too
    // far.
    whole = QByteArray(1, 0x04) + char(block.number - 1) + char(0xF8) + reply.content();
    return true;
}
