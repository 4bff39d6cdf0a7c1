/*
 * Builds the logic page of a Zigbee gateway, whose conditions name zones, environment sensors and
 * light channels by number. DeviceItem and EnvironmentItem extend LogicItem: each converts between
 * record bytes, an int array and its widgets, and looks the number up in the gateway's device
 * lists for an info line. The lists are read early by readGatewayDevices, and recordCanBeBuilt
 * refuses a zone or environment number that isn't in them. A shared Gateway object carries the
 * page pointer to lambdas that are created before the page itself is complete. One gate on type
 * and firmware governs the environment parts.
 */
#include "logictemplate21.h"

#include "gatewaylists.h"
#include "gatewayreader.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LogicTemplate21", text);
}

using Gateway = LogicTemplate21::Gateway;
using GatewayPtr = std::shared_ptr<Gateway>;

// Reads the address through the page each time, so a lookup uses the address the page has at that
// moment. The page pointer has to be set before the first call.
BusAddress gatewayOf(const Gateway &gateway)
{
    return BusAddress{gateway.page->subnetId, gateway.page->deviceId};
}

// "Comment:<name>;Model:<model>;" of the records with this number: the last
// one for zones and environments, the first for a light channel.
template<class Record>
QString describe(const DeviceListStore<Record> &store, const Gateway &gateway, int number, bool first)
{
    QString text;
    for (const Record &record : store.records(gatewayOf(gateway))) {
        if (record.number() != number)
            continue;
        // Both texts go into one arg call, which replaces them in a single pass; a comment that
        // itself holds %2 stays as it is.
        text = QStringLiteral("Comment:%1;Model:%2;").arg(record.commentText(), record.modelText());
        // Without this the loop goes on, and a later record with the same number replaces the
        // text.
        if (first)
            break;
    }
    return text;
}

// An empty list, or one that was not read, holds no match, so the number counts as unknown.
template<class Record>
bool listed(const DeviceListStore<Record> &store, const Gateway &gateway, int number)
{
    return store.find(gatewayOf(gateway), [number](const Record &r) { return r.number() == number; }).has_value();
}

// A gateway device by number (a zone or a light channel), its expected state
// and what the gateway's list says of it.
class DeviceItem : public LogicItem
{
public:
    using Describe = std::function<QString(int number)>;

    // Works on two values, the number and the state as 0 or 1, stored in the bytes at offset and
    // offset + 1.
    DeviceItem(const QString &text, quint16 bit, int offset, const QString &numberCaption, int highest,
               QStringList states, const QString &changedText, Describe describe)
        : LogicItem(Kind::Plain, bit, 2, changedText)
        , at(offset)
        , caption(numberCaption)
        , limit(highest)
        , stateTexts(std::move(states))
        , describeNumber(std::move(describe))
    {
        checkText = text;
    }

    ThreadLineEdit *number = nullptr;
    ThreadComboBox *state = nullptr;

    // Numbers outside 1 to the limit, and an empty field, which reads as 0, clear the info line. A
    // number in range that the list lacks gives an empty text as well.
    void showInfo()
    {
        const int n = number->text().toInt();
        info->setText(n >= 1 && n <= limit ? describeNumber(n) : QString());
    }

protected:
    void encodeOwn(const int *values, QByteArray &record) const override
    {
        LogicRecord::putByte(record, at, values[0]);
        // A state not above 0, a negative one included, is written as 0.
        LogicRecord::putByte(record, at + 1, values[1] > 0 ? 1 : 0);
    }
    void decodeOwn(const QByteArray &record, int *values) const override
    {
        values[0] = LogicRecord::byteAt(record, at);
        // A nonzero byte counts as state 1, so a stored 5 would be written back as 1.
        values[1] = LogicRecord::byteAt(record, at + 1) != 0 ? 1 : 0;
    }
    void buildOwn(QGridLayout *grid) override
    {
        number = new ThreadLineEdit(page);
        state = new ThreadComboBox(page);
        state->addItems(stateTexts);
        info = new ThreadLabel(page);
        info->setTextFormat(Qt::PlainText);   // device texts
        LogicFields::contrast(info);
        grid->addWidget(new QLabel(caption, page), 1, 0);
        grid->addWidget(number, 1, 1);
        grid->addWidget(new QLabel(tr("Status:"), page), 1, 2);
        grid->addWidget(state, 1, 3);
        grid->addWidget(info, 2, 0, 1, 4);
        grid->setRowStretch(1, 0);
        grid->setRowStretch(3, 1);
        LogicFields::Limits limits = LogicFields::Limits::fixed(0, limit);
        limits.empty = QStringLiteral("1");
        LogicFields::keepWithin(number, limits);
        // The field as context object ends the connection with the widget; the lambda still uses
        // the item, which has to live as long as the field.
        QObject::connect(number, &QLineEdit::editingFinished, number, [this] { showInfo(); });
        // The indexes given here are the positions in the values array of encodeOwn and takeOwn.
        editsValue(0, {number});
        editsValue(1, {state});
    }
    void showOwn(const int *values) override
    {
        number->setText(QString::number(values[0]));
        LogicChoice::show(state, values[1], values[1]);
        // setText does not emit editingFinished, so the info line needs this call.
        showInfo();
    }
    void takeOwn(int *values) const override
    {
        // Cut to the one byte the record has for it; text that is no number gives 0.
        values[0] = number->text().toInt() & 0xFF;
        values[1] = LogicChoice::take(state);
    }
    void resetOwn() override
    {
        number->setText(QString());
        LogicChoice::clear(state);
        info->setText(QString());
    }
    void enableOwn(bool enabled, bool) override
    {
        number->setEnabled(enabled);
        state->setEnabled(enabled);
    }

private:
    int at;
    QString caption;
    int limit;
    QStringList stateTexts;
    Describe describeNumber;
    ThreadLabel *info = nullptr;
};

// The kinds of environment reading: limits while typing, unit, how a value is shown.
struct SensorKind
{
    const char *name;
    // The -1e9 in the table leaves the lower end practically open.
    double low;
    double high;
    const char *unit;
    int decimals;   // -1: the whole number, cut toward zero
};

// The kind byte in the record and in the status reply is the index into this table and into the
// choice box, so the order is fixed. A new kind also needs a higher kindCount and a format in
// environmentLine.
const SensorKind sensorKinds[] = {
    {"N/A", -1e9, 255, "", -1},
    {"Temperature", -100, 100, "(\u00B0C)", 1},
    {"Humidity", -1e9, 100, "(%)", -1},
    {"Illuminance", -1e9, 999999, "(lux)", 1},
    {"PM2.5", -1e9, 65535, "(\u00B5g/m\u00B3)", 2},
    {"CO2", -1e9, 65535, "(ppm)", 2},
    {"HCHO", -1e9, 65535, "(\u00B5g/m\u00B3)", 2},
    {"TVOC", -1e9, 65535, "(\u00B5g/m\u00B3)", 2},
};
constexpr int kindCount = 8;

const SensorKind &kindAt(int index)
{
    // Covers -1, the index of a box without a choice, and kind bytes of 8 and above: they use the
    // N/A entry.
    return sensorKinds[index >= 0 && index < kindCount ? index : 0];
}

// Single precision, low byte first, unlike every other number of the record.
float floatAt(const QByteArray &bytes, int offset)
{
    // A value that would run past the end reads as 0, for instance an environment limit looked up
    // in a 30-byte record.
    if (offset < 0 || offset + 4 > bytes.size())
        return 0.0f;
    // The bytes 00 00 C8 41 give 25.0.
    return qFromLittleEndian<float>(bytes.constData() + offset);
}

// Items keep their values as ints, so a float travels as its bit pattern: 25.0 becomes 0x41C80000.
// memcpy copies the bits, where a value cast would cut the fraction and a pointer cast would break
// the aliasing rules.
int bitsOf(float value)
{
    qint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float floatOf(int bits)
{
    float value = 0.0f;
    const qint32 b = bits;
    std::memcpy(&value, &b, sizeof value);
    return value;
}

// With decimals of -1, 55.9 gives 55 and -0.4 gives 0, since trunc leaves a negative zero and
// adding 0.0 makes it positive. With one decimal, 21.46 gives 21.5.
QString valueText(int kind, float value)
{
    const int decimals = kindAt(kind).decimals;
    // The whole number however large (no int it would saturate at), and no "-0".
    return decimals < 0 ? QString::number(std::trunc(double(value)) + 0.0, 'f', 0)
                        : QString::number(double(value), 'f', decimals);
}

// An environment sensor by number with two readings, each a kind and a range.
class EnvironmentItem : public LogicItem
{
public:
    // Works on seven values: the number, then kind, low and high of the two readings at indexes 1
    // to 3 and 4 to 6. The record part is 1 + 2 * 9 = 19 bytes long.
    EnvironmentItem(const QString &text, quint16 bit, int offset, const QString &changedText,
                    DeviceItem::Describe describe)
        : LogicItem(Kind::Plain, bit, 7, changedText)
        , at(offset)
        , describeNumber(std::move(describe))
    {
        checkText = text;
    }

    ThreadLineEdit *number = nullptr;
    struct Row
    {
        ThreadComboBox *kind = nullptr;
        ThreadLineEdit *low = nullptr;
        ThreadLineEdit *high = nullptr;
        ThreadLabel *unit = nullptr;
    };
    Row rows[2];

    void showInfo()
    {
        const int n = number->text().toInt();
        info->setText(n >= 1 && n <= 255 ? describeNumber(n) : QString());
    }

protected:
    // number, then per reading: kind, low, high
    void encodeOwn(const int *values, QByteArray &record) const override
    {
        LogicRecord::putByte(record, at, values[0]);
        for (int r = 0; r < 2; ++r) {
            // A reading takes nine bytes, one for the kind and four for each limit. With at = 30
            // the second reading has its kind at 40, low at 41 to 44 and high at 45 to 48.
            const int base = at + 1 + 9 * r;
            LogicRecord::putByte(record, base, values[1 + 3 * r]);
            for (int i = 0; i < 2; ++i) {
                // base + 5 + 4 * i is the end of the float. qToLittleEndian writes through a raw
                // pointer and knows no size, so a limit that doesn't fit a shorter record is left
                // out.
                if (base + 5 + 4 * i > record.size())
                    continue;
                qToLittleEndian<float>(floatOf(values[2 + 3 * r + i]), record.data() + base + 1 + 4 * i);
            }
        }
    }
    // Each limit goes from float to its display text and back, so it has the same bits that
    // takeOwn later gets from the untouched field. A stored temperature of 21.46 is kept as 21.5;
    // without the round trip the two would differ although nobody typed.
    void decodeOwn(const QByteArray &record, int *values) const override
    {
        values[0] = LogicRecord::byteAt(record, at);
        for (int r = 0; r < 2; ++r) {
            const int base = at + 1 + 9 * r;
            const int kind = LogicRecord::byteAt(record, base);
            values[1 + 3 * r] = kind;
            // As shown: rounded by the kind's format.
            for (int i = 0; i < 2; ++i)
                values[2 + 3 * r + i] = bitsOf(valueText(values[1 + 3 * r], floatAt(record, base + 1 + 4 * i)).toFloat());
        }
    }
    void buildOwn(QGridLayout *grid) override
    {
        number = new ThreadLineEdit(page);
        info = new ThreadLabel(page);
        info->setTextFormat(Qt::PlainText);   // device texts
        LogicFields::contrast(info);
        grid->addWidget(new QLabel(tr("Environment NO:"), page), 1, 0);
        grid->addWidget(number, 1, 1);
        grid->addWidget(info, 1, 2);
        LogicFields::Limits limits = LogicFields::Limits::fixed(0, 255);
        limits.empty = QStringLiteral("1");
        LogicFields::keepWithin(number, limits);
        QObject::connect(number, &QLineEdit::editingFinished, number, [this] { showInfo(); });
        editsValue(0, {number});
        QStringList kinds;
        for (const SensorKind &kind : sensorKinds)
            kinds << tr(kind.name);
        for (int r = 0; r < 2; ++r) {
            Row &row = rows[r];
            auto *line = new QGridLayout;
            row.kind = new ThreadComboBox(page);
            row.kind->addItems(kinds);
            row.low = new ThreadLineEdit(page);
            row.high = new ThreadLineEdit(page);
            row.unit = new ThreadLabel(page);
            line->addWidget(row.kind, 0, 0);
            line->addWidget(row.low, 0, 1);
            line->addWidget(new QLabel(tr("To"), page), 0, 2);
            line->addWidget(row.high, 0, 3);
            line->addWidget(row.unit, 0, 4);
            line->setRowStretch(1, 1);
            // addLayout makes the grid the parent of the line, which was created without one.
            grid->addLayout(line, 2 + r, 0, 1, 3);
            // The limits follow the kind chosen in the same row.
            ThreadComboBox *kind = row.kind;
            LogicFields::Limits values;
            // The box is read on each call, so a field obeys the kind selected at that time.
            // Temperature allows -100 to 100, and a box without a choice falls back to the N/A
            // limits.
            values.min = [kind] { return kindAt(kind->currentIndex()).low; };
            values.max = [kind] { return kindAt(kind->currentIndex()).high; };
            values.empty = QStringLiteral("0");
            values.lowWhileTyping = true;
            values.onlyTyped = true;
            LogicFields::keepWithin(row.low, values);
            LogicFields::keepWithin(row.high, values);
            LogicFields::keepOrdered(row.low, row.high);
            editsValue(1 + 3 * r, {row.kind});
            editsValue(2 + 3 * r, {row.low});
            editsValue(3 + 3 * r, {row.high});
            ThreadLabel *unit = row.unit;
            // Index -1 leaves the old unit standing, which is why showOwn and resetOwn clear it
            // themselves.
            QObject::connect(kind, QOverload<int>::of(&QComboBox::currentIndexChanged), kind, [unit](int index) {
                if (index >= 0)
                    unit->setText(tr(kindAt(index).unit));
            });
        }
        grid->setRowStretch(1, 0);
        grid->setRowStretch(4, 1);
    }
    void showOwn(const int *values) override
    {
        number->setText(QString::number(values[0]));
        for (int r = 0; r < 2; ++r) {
            const int kind = values[1 + 3 * r];
            LogicChoice::show(rows[r].kind, kind, kind);
            // A kind byte of 8 or more has no entry in the box and so no unit.
            if (kind >= kindCount)
                rows[r].unit->setText(QString());
            rows[r].low->setText(valueText(kind, floatOf(values[2 + 3 * r])));
            rows[r].high->setText(valueText(kind, floatOf(values[3 + 3 * r])));
        }
        showInfo();
    }
    void takeOwn(int *values) const override
    {
        values[0] = number->text().toInt() & 0xFF;
        for (int r = 0; r < 2; ++r) {
            values[1 + 3 * r] = LogicChoice::take(rows[r].kind) & 0xFF;
            // toFloat expects the decimal point of the C locale, the same that QString::number
            // writes. An empty field gives 0.
            values[2 + 3 * r] = bitsOf(rows[r].low->text().toFloat());
            values[3 + 3 * r] = bitsOf(rows[r].high->text().toFloat());
        }
    }
    void resetOwn() override
    {
        number->setText(QString());
        info->setText(QString());
        for (const Row &row : rows) {
            LogicChoice::clear(row.kind);
            row.low->setText(QString());
            row.high->setText(QString());
            row.unit->setText(QString());
        }
    }
    void enableOwn(bool enabled, bool) override
    {
        number->setEnabled(enabled);
        for (const Row &row : rows) {
            row.kind->setEnabled(enabled);
            row.low->setEnabled(enabled);
            row.high->setEnabled(enabled);
        }
    }

private:
    int at;
    DeviceItem::Describe describeNumber;
    ThreadLabel *info = nullptr;
};

// A reading here has five bytes, the kind and one float, unlike the nine of the record with its
// two limits. For name A with kind 1, the bytes 00 00 C8 41 and a second kind of 0, the line reads
// Environment A:Temperature(25.0°C).
QString environmentLine(const char *name, const QByteArray &reply, int offset)
{
    // The empty first entry keeps the formats aligned with the kinds; kind 0 is skipped before it
    // gets here.
    static const char *const formats[] = {"", "Temperature(%.1f\u00B0C)", "Humidity(%d%%)", "Illuminance(%.1flux)",
                                          "PM2.5(%.2f\u00B5g/m\u00B3)", "CO2(%.2fppm)", "HCHO(%.2f\u00B5g/m\u00B3)",
                                          "TVOC(%.2f\u00B5g/m\u00B3)"};
    QStringList texts;
    for (int r = 0; r < 2; ++r) {
        const int kind = LogicRecord::byteAt(reply, offset + 5 * r);
        if (kind == 0)
            continue;
        const float value = floatAt(reply, offset + 1 + 5 * r);
        if (kind >= kindCount)
            texts << tr("N/A");
        else if (kind == 2)
            texts << QString::asprintf(formats[kind], LogicRecord::wholePart(value));
        else
            texts << QString::fromUtf8(QString::asprintf(formats[kind], double(value)).toUtf8());
    }
    // Only two kinds of 0 leave the list empty; an unknown kind adds its own N/A.
    if (texts.isEmpty())
        return tr("Environment %1:N/A").arg(QLatin1String(name));
    return QStringLiteral("Environment %1:%2").arg(QLatin1String(name), texts.join(QLatin1Char(',')));
}

// Runs before the page is a complete object. The lambdas therefore hold the shared gateway and
// look at its page only when called.
LogicPage::Declaration gatewayLogic(const GatewayPtr &gateway)
{
    const Gate environment = &LogicTemplate21::hasEnvironmentConditions;
    LogicPage::Declaration d;
    d.blocks = [](const DeviceState &) { return 64; };
    d.recordLength = 68;
    d.fullRecord = environment;
    // The environment parts come last, at 30 to 48 and 49 to 67, so leaving them out cuts the
    // record to 30 bytes.
    d.shortRecordLength = 30;
    const auto zones = [gateway](int number) {
        return describe(zigbeeGatewayLists().security, *gateway, number, false);
    };
    const auto environments = [gateway](int number) {
        return describe(zigbeeGatewayLists().environment, *gateway, number, false);
    };
    const QStringList zoneStates{tr("Normal"), tr("Detected")};
    // The push order matters: the constructor and recordCanBeBuilt address the zones and
    // environments as items 0 to 3.
    d.items.push_back(std::make_unique<DeviceItem>(tr("Zone A"), 0x0001, 24, tr("Zone NO:"), 64, zoneStates,
                                                   tr("The zone A has been changed!"), zones));
    d.items.push_back(std::make_unique<DeviceItem>(tr("Zone B"), 0x0002, 26, tr("Zone NO:"), 64, zoneStates,
                                                   tr("The zone B has been changed!"), zones));
    d.items.push_back(std::make_unique<EnvironmentItem>(tr("Environment A"), 0x0080, 30,
                                                        tr("The environment A has been changed!"), environments));
    d.items.back()->setGate(environment);
    d.items.push_back(std::make_unique<EnvironmentItem>(tr("Environment B"), 0x0100, 49,
                                                        tr("The environment B has been changed!"), environments));
    d.items.back()->setGate(environment);
    d.items.push_back(std::make_unique<DeviceItem>(
        tr("Light Channel"), 0x0004, 28, tr("Channel NO:"), 100, QStringList{tr("Off"), tr("On")},
        tr("The light channel has been changed!"),
        [gateway](int number) { return describe(zigbeeGatewayLists().lighting, *gateway, number, true); }));
    d.items.push_back(std::make_unique<LogicFlagItem>(false, 0x0008, 11, 12));
    d.items.push_back(std::make_unique<LogicFlagItem>(true, 0x0010, 13, 14));
    d.items.push_back(std::make_unique<LogicTimeWindowItem>(0x0020, 15));
    d.items.push_back(LogicItem::week(0x0040, 23));
    // The returned line keeps the bare pointer to the name, so the name has to be a string literal
    // or live as long.
    const auto zoneLine = [](const char *name, int offset) -> LogicStatusLine {
        return [name, offset](const QByteArray &reply, const LogicBaseline &) {
            return QStringLiteral("Zone %1 %2")
                .arg(QLatin1String(name), LogicRecord::byteAt(reply, offset) ? tr("Detected") : tr("Normal"));
        };
    };
    d.statusLines = {LogicStatus::runningTime(3),
                     LogicStatus::flag("Flag A NO.%1 is %2", 5),
                     LogicStatus::flag("Flag B NO.%1 is %2", 7),
                     [](const QByteArray &reply, const LogicBaseline &) {
                         // The time comes as two 16-bit words, the upper one first: 1 and 2 give
                         // 65538 seconds. The casts to uint keep the shift by 16 away from the
                         // sign bit of an int.
                         const uint seconds = uint(LogicRecord::wordAt(reply, 9)) << 16 | uint(LogicRecord::wordAt(reply, 11));
                         // Formatted in UTC, so the clock appears as sent, without the computer's
                         // time zone.
                         const QString when = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
                                                  .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                         return QStringLiteral("Current time:%1,%2")
                             .arg(when, LogicStatus::weekday(13)(reply, LogicBaseline()));
                     },
                     zoneLine("A", 14),
                     zoneLine("B", 15),
                     LogicStatus::state("Light channel status:%1", 16, "On", "Off"),
                     [](const QByteArray &reply, const LogicBaseline &) { return environmentLine("A", reply, 17); },
                     [](const QByteArray &reply, const LogicBaseline &) { return environmentLine("B", reply, 27); }};
    // By position in statusLines: 7 and 8 are the two environment lines.
    d.statusGates = {Gate(), Gate(), Gate(), Gate(), Gate(), Gate(), Gate(), environment, environment};
    // Without the environment readings the reply ends after the light
    // channel; with them after environment B's second reading.
    d.statusReplyLength = 17;
    d.fullStatusReplyLength = 37;
    d.statusSaveWaitMs = 8000;
    d.pagedCommands = true;
    return d;
}

} // namespace

bool LogicTemplate21::hasEnvironmentConditions(const DeviceState &state)
{
    // The same gate decides the record length, the items, the status lines and whether the
    // environment list is read.
    return Gates::firmwareAtLeastFor({0x80AF}, 1.09f)(state);
}

LogicTemplate21::LogicTemplate21(QWidget *parent)
    : LogicTemplate21(std::make_shared<Gateway>(), parent)
{
}

// owner is moved only after the base class has been built from it, as bases come before members.
LogicTemplate21::LogicTemplate21(std::shared_ptr<Gateway> owner, QWidget *parent)
    : LogicPage(gatewayLogic(owner), parent)
    , gateway(std::move(owner))
{
    // From here on the lookups can find the device, because gatewayOf goes through this pointer.
    gateway->page = this;
    // Until the firmware says so, there are no environment conditions.
    items().at(2)->groupBox()->hide();
    items().at(3)->groupBox()->hide();
    // The labels have the positions of the status lines, 7 and 8.
    conditionStatusLabels.at(7)->hide();
    conditionStatusLabels.at(8)->hide();
    addEarlyReadStep([this] { return readGatewayDevices(); });
}

// The lists the conditions name, when no page has read them yet.
bool LogicTemplate21::readGatewayDevices()
{
    GatewayInfo info;
    info.subnetId = target().subnetId;
    info.deviceId = target().deviceId;
    info.deviceType = target().deviceType;
    info.firmwareVersion = target().firmwareVersion;
    ZigbeeGatewayReader reader(info, [this](const QString &message) { report(tr(qPrintable(message))); });
    // A list that fails ends the step at once, without reading the next ones.
    if (!reader.fillCategory(DeviceCategory::lighting) || !reader.fillCategory(DeviceCategory::security))
        return false;
    // Without environment conditions the step succeeds and leaves that list unread.
    return !hasEnvironmentConditions(target().state()) || reader.fillCategory(DeviceCategory::environment);
}

bool LogicTemplate21::recordCanBeBuilt()
{
    struct Check
    {
        size_t item;
        const char *noState;
        const char *notListed;
    };
    const Check checks[] = {
        {0, "Please select status of zone A!", "Zone no of zone A is invalid!"},
        {1, "Please select status of zone B!", "Zone no of zone B is invalid!"},
        {2, "Please select type of environment A!", "Environment no of environment A is invalid!"},
        {3, "Please select type of environment B!", "Environment no of environment B is invalid!"},
    };
    const auto &all = items();
    for (const Check &c : checks) {
        LogicItem *item = all.at(c.item).get();
        // Parts the device does not have and conditions that are not ticked do not hold up the
        // record.
        if (!item->present(deviceState()) || !item->checkBox()->isChecked())
            continue;
        bool known = false;
        bool chosen = false;
        // The casts rely on the push order in gatewayLogic: items 0 and 1 are DeviceItem, 2 and 3
        // EnvironmentItem. A static_cast does not test this at run time.
        if (c.item < 2) {
            auto *zone = static_cast<DeviceItem *>(item);
            known = listed(zigbeeGatewayLists().security, *gateway, zone->number->text().toInt());
            chosen = LogicChoice::chosen(zone->state);
        } else {
            auto *sensor = static_cast<EnvironmentItem *>(item);
            known = listed(zigbeeGatewayLists().environment, *gateway, sensor->number->text().toInt());
            // Both readings need a choice of kind, not just one.
            chosen = LogicChoice::chosen(sensor->rows[0].kind) && LogicChoice::chosen(sensor->rows[1].kind);
        }
        // If number and choice both fail, the number is reported. The first failing part ends the
        // check, so one message appears at a time.
        if (!known || !chosen) {
            emit signalsMessage(QString::fromLatin1(known ? c.noState : c.notListed), InfoFailure);
            return false;
        }
    }
    return true;
}
