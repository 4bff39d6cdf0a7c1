/*
 * Runs the condition page of a Zigbee converter, whose conditions can wait for two security zones,
 * a light channel, flags, times and voltages. converterLogic declares the record, the items and
 * the live status lines for LogicPage. Zones and channels are entered as numbers and looked up in
 * the lists that zigbeeConverterLists holds, so prepareList fills those lists before a full read
 * goes on. Before a record is built, recordCanBeBuilt has both zone items settle their state,
 * which may refuse the save with a message.
 */
#include "logictemplate1.h"

#include "commandtexts.h"
#include "converterlists.h"
#include "converterreader.h"
#include "logicfields.h"
#include "logicoperations.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>


namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LogicTemplate1", text);
}

// The voltage windows came with firmware 1.3 of the converter.
bool hasVoltages(const DeviceState &state)
{
    // The firmware test applies to the converter type alone; other types count as having the
    // voltages. Record length, item gates and status gates share this function and so stay in
    // step.
    return state.type != LogicTemplate1::converterType || !(state.version < 1.3f);
}

using LogicRecord::floatStateOn;
using LogicRecord::floatBits;
using LogicRecord::longAt;
using LogicRecord::putLong;

// A byte and two four-byte numbers from offset (a zone, the kept bytes).
void putByteAndLongs(QByteArray &record, int offset, const int *values)
{
    // Nine bytes in all: the byte at offset, then the numbers at offset + 1 and offset + 5.
    // byteAndLongsAt reads the same layout back, so the two must change together.
    LogicRecord::putByte(record, offset, values[0]);
    putLong(record, offset + 1, values[1]);
    putLong(record, offset + 5, values[2]);
}

void byteAndLongsAt(const QByteArray &record, int offset, int *values)
{
    values[0] = LogicRecord::byteAt(record, offset);
    values[1] = longAt(record, offset + 1);
    values[2] = longAt(record, offset + 5);
}

MyDialog *ownerOf(QWidget *page)
{
    // Gives null when the page is not a MyDialog, which both callers test for.
    return qobject_cast<MyDialog *>(page);
}

BusAddress converterOf(QWidget *page)
{
    const MyDialog *owner = ownerOf(page);
    // Without an owning dialog the lookup runs with a default address.
    return owner ? BusAddress{owner->subnetId, owner->deviceId} : BusAddress();
}

QString detailText(const char (&comment)[256], const char (&model)[256])
{
    // Both texts go into one arg call, which fills the places in a single pass, so a "%2" inside a
    // device's comment is left as it is.
    return QStringLiteral("Comment:%1;Model:%2;").arg(converterCommentText(comment), converterText(model));
}

// A number field: at most max while typing, "1" when left empty.
void numberField(ThreadLineEdit *edit, double max)
{
    LogicFields::Limits limits = LogicFields::Limits::fixed(0, max);
    limits.empty = QStringLiteral("1");
    LogicFields::keepWithin(edit, limits);
}

} // namespace

// One of the converter's Zigbee devices that a condition names by number,
// the state it waits for, and the device's texts once the number is known.
class ZigbeeDeviceItem : public LogicItem
{
public:
    // The widgets are null until buildOwn has run; sensorType stays null for an item that is not a
    // zone.
    ThreadLineEdit *number = nullptr;
    ThreadComboBox *sensorType = nullptr;   // zones only
    ThreadComboBox *status = nullptr;
    ThreadLabel *label = nullptr;

    // The texts of the device the number names, from the converter's lists.
    virtual void showDetail() = 0;

protected:
    // The caption is kept as a pointer and translated in buildOwn, so it must be a string that
    // lives on, such as a literal.
    ZigbeeDeviceItem(quint16 bit, int ownValues, const QString &changedText, const char *numberCaption,
                     int highestNumber, QStringList states, bool zone)
        : LogicItem(Kind::Plain, bit, ownValues, changedText)
        , caption(numberCaption)
        , highest(highestNumber)
        , stateTexts(std::move(states))
        , isZone(zone)
    {
    }

    void buildOwn(QGridLayout *grid) override
    {
        number = new ThreadLineEdit(page);
        status = new ThreadComboBox(page);
        status->addItems(stateTexts);
        label = new ThreadLabel(page);
        label->setTextFormat(Qt::PlainText);   // the sensor's comment and model
        LogicFields::contrast(label);
        int column = 0;
        grid->addWidget(new QLabel(tr(caption), page), 1, column++);
        grid->addWidget(number, 1, column++);
        if (isZone) {
            sensorType = new ThreadComboBox(page);
            sensorType->addItem(tr("Security Sensor"));
            grid->addWidget(new QLabel(tr("Sensor Type:"), page), 1, column++);
            grid->addWidget(sensorType, 1, column++);
        }
        grid->addWidget(new QLabel(tr("Status:"), page), 1, column++);
        grid->addWidget(status, 1, column++);
        // The label spans the columns used above it: six for a zone, four without the sensor type.
        grid->addWidget(label, 2, 0, 1, column);
        grid->setRowStretch(1, 0);
        grid->setRowStretch(3, 1);
        numberField(number, highest);
        // The lookup waits until the number is complete, so typing 12 does not first show device
        // 1. The edit is also the context object, which ends the connection when it is destroyed.
        QObject::connect(number, &QLineEdit::editingFinished, number, [this] { showDetail(); });
        editsValue(0, {number});
        // A zone's two values take the state shown, which its number may set.
        if (isZone) {
            editsValue(1, {status, number, sensorType});
            editsValue(2, {status, number, sensorType});
        } else {
            editsValue(1, {status});
        }
    }
    void resetOwn() override
    {
        number->setText(QString());
        LogicChoice::clear(status);
        label->setText(QString());
    }
    void enableOwn(bool enabled, bool) override
    {
        number->setEnabled(enabled);
        if (sensorType)
            sensorType->setEnabled(enabled);
        status->setEnabled(enabled);
    }

private:
    const char *caption;
    int highest;
    QStringList stateTexts;
    bool isZone;
};

// A security zone of the converter, and the two zone values the record
// carries (the page sets both from the chosen state before a save).
class LogicZoneItem : public ZigbeeDeviceItem
{
public:
    // Zone A and zone B differ in their texts, mask bit and offset. The three values are the zone
    // number and the two state numbers, nine bytes from offset.
    LogicZoneItem(bool zoneB, quint16 bit, int offset)
        : ZigbeeDeviceItem(bit, 3, zoneB ? tr("The zone B has been changed!") : tr("The zone A has been changed!"),
                           "Zone NO:", 64, {tr("Normal"), tr("Detected")}, true)
        , isB(zoneB)
        , at(offset)
    {
        checkText = zoneB ? tr("Zone B") : tr("Zone A");
    }

    // A motion-type sensor (kind 2) also shows the state its second value says.
    void showDetail() override
    {
        // Cleared first, so a number that is out of range or not in the list leaves no text of the
        // former device.
        label->setText(QString());
        const int n = number->text().toInt();
        if (sensorType->currentIndex() != 0 || n < 1 || n > 64)
            return;
        // The search covers the sensors of this page's converter alone, as zone numbers repeat
        // from one converter to another.
        const auto sensor = zigbeeConverterLists().sensors.find(
            converterOf(page), [n](const ConverterSensorRecord &r) { return r.zoneNo == n; });
        if (!sensor)
            return;
        label->setText(detailText(sensor->comment, sensor->model));
        // The kind is the upper four bits: 0x21 >> 4 is 2. For other kinds the status box is left
        // as it is.
        if ((sensor->deviceType >> 4) == 2)
            status->setCurrentIndex(floatStateOn(second) ? 1 : 0);
    }

    // Before a record is built: the zone must be one of the converter's
    // sensors when the condition uses it; both values take the state.
    bool settle()
    {
        // Works on the widgets, not on stored values, so it must run before takeOwn hands first
        // and second to a record. On a refusal it returns before touching them.
        const int n = number->text().toInt();
        const bool listed = bool(zigbeeConverterLists().sensors.find(
            converterOf(page), [n](const ConverterSensorRecord &r) { return r.zoneNo == n; }));
        const bool used = check && check->isChecked();
        int state = status->currentIndex();
        if (!listed) {
            if (used) {
                refuse(isB ? "Zone no of zone B is invalid!" : "Zone no of zone A is invalid!");
                return false;
            }
            // An unlisted zone that the condition does not use is no obstacle; it is saved as
            // "Normal", whatever the box shows.
            state = 0;
        } else if (used && state < 0) {
            refuse(isB ? "Please select status of zone B!" : "Please select status of zone A!");
            return false;
        }
        // The box index becomes a float and is kept as its bits: "Detected" is 1.0, or 0x3F800000,
        // and "Normal" is 0. qMax covers an unused zone with no state chosen, where the index is
        // -1.
        first = second = floatBits(float(qMax(0, state)));
        return true;
    }

protected:
    void encodeOwn(const int *values, QByteArray &record) const override { putByteAndLongs(record, at, values); }
    void decodeOwn(const QByteArray &record, int *values) const override { byteAndLongsAt(record, at, values); }
    void showOwn(const int *values) override
    {
        number->setText(QString::number(values[0]));
        // Both values have to be in place before showDetail, which reads second to set the status
        // of a motion-type sensor.
        first = values[1];
        second = values[2];
        showDetail();
    }
    void takeOwn(int *values) const override
    {
        values[0] = number->text().toInt();
        // Taken from the members, not from the status box: a newly chosen state reaches them in
        // settle.
        values[1] = first;
        values[2] = second;
    }
    void resetOwn() override
    {
        // The base class clears the widgets; the two state values are not in a widget and are
        // cleared here, or a new block would inherit them.
        ZigbeeDeviceItem::resetOwn();
        first = second = 0;
    }

private:
    void refuse(const char *text)
    {
        // The message goes out through the dialog's signal; a page that is not a MyDialog gets
        // none, but settle still returns false.
        if (MyDialog *owner = ownerOf(page))
            emit owner->signalsMessage(QString::fromLatin1(text), InfoFailure);
    }

    // Chooses between the zone A and zone B wording when settle refuses.
    bool isB;
    int at;
    int first = 0;    // IEEE single, as its bits
    int second = 0;
};

namespace {

// One of the converter's light channels and the state it waits for.
class LightChannelItem : public ZigbeeDeviceItem
{
public:
    LightChannelItem(quint16 bit, int offset)
        : ZigbeeDeviceItem(bit, 2, tr("The light channel has been changed!"), "Channel NO:", 100,
                           {tr("Off"), tr("On")}, false)
        , at(offset)
    {
        checkText = tr("Light Channel");
    }

    void showDetail() override
    {
        label->setText(QString());
        const int n = number->text().toInt();
        if (n < 1 || n > 128)
            return;
        // An unlisted channel just leaves the label empty. Unlike a zone, a light channel has no
        // settle step, so it does not hold up a save.
        const auto light = zigbeeConverterLists().lights.find(
            converterOf(page), [n](const ConverterLightRecord &r) { return r.channelNo == n; });
        if (light)
            label->setText(detailText(light->comment, light->model));
    }

protected:
    void encodeOwn(const int *values, QByteArray &record) const override
    {
        LogicRecord::putByte(record, at, values[0]);
        // Anything not above zero, a missing choice of -1 included, is written as 0. Reading is
        // wider: any nonzero byte counts as on.
        LogicRecord::putByte(record, at + 1, values[1] > 0 ? 1 : 0);
    }
    void decodeOwn(const QByteArray &record, int *values) const override
    {
        values[0] = LogicRecord::byteAt(record, at);
        values[1] = LogicRecord::byteAt(record, at + 1) != 0 ? 1 : 0;
    }
    void showOwn(const int *values) override
    {
        number->setText(QString::number(values[0]));
        LogicChoice::show(status, values[1], values[1]);
        showDetail();
    }
    void takeOwn(int *values) const override
    {
        values[0] = number->text().toInt();
        values[1] = LogicChoice::take(status);
    }

private:
    int at;
};

// A byte and two words the record carries that the page has no use for:
// what a read brought is written back unchanged.
class KeptBytesItem : public LogicItem
{
public:
    // Mask bit 0 and an empty text, as this is no condition of its own: it has no box and no
    // widgets, and its values pass from decodeOwn through kept to encodeOwn. Leaving it out would
    // save zeros or stale bytes in its place.
    explicit KeptBytesItem(int offset)
        : LogicItem(Kind::Plain, 0, 3, QString())
        , at(offset)
    {
    }

protected:
    bool hasBox() const override { return false; }
    void encodeOwn(const int *values, QByteArray &record) const override { putByteAndLongs(record, at, values); }
    void decodeOwn(const QByteArray &record, int *values) const override { byteAndLongsAt(record, at, values); }
    void buildOwn(QGridLayout *) override {}
    // There is nothing to show, so this stores what was read; takeOwn gives the same three values
    // back for the next save.
    void showOwn(const int *values) override { std::copy(values, values + 3, kept); }
    void takeOwn(int *values) const override { std::copy(kept, kept + 3, values); }
    void resetOwn() override { std::fill(kept, kept + 3, 0); }
    void enableOwn(bool, bool) override {}

private:
    int at;
    int kept[3] = {0, 0, 0};
};

LogicStatusLine zoneLine(const char *format, int offset)
{
    return [format, offset](const QByteArray &reply, const LogicBaseline &) {
        // The live state comes as a float in four bytes, like the zone values of the record, not
        // as a single byte.
        const bool detected = floatStateOn(longAt(reply, offset));
        return QString::fromLatin1(format).arg(detected ? tr("Detected") : tr("Normal"));
    };
}

LogicStatusLine voltageLine(const char *format, int offset)
{
    return [format, offset](const QByteArray &reply, const LogicBaseline &) {
        // The byte counts tenths of a volt: 123 shows as 12.3.
        return QString::asprintf(format, LogicRecord::byteAt(reply, offset) / 10.0);
    };
}

// The converter's clock: seconds since 1970 in UTC, then the weekday byte.
LogicStatusLine clockLine(int offset)
{
    return [offset](const QByteArray &reply, const LogicBaseline &) {
        static const char *const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                           "Saturday"};
        // Through quint32, so that a count with the top bit set stays positive: 0x80000000 is
        // 2147483648 seconds, not a time before 1970.
        const qint64 seconds = quint32(longAt(reply, offset));
        const QString when = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const int day = LogicRecord::byteAt(reply, offset + 4);
        // The weekday is taken from the converter and not worked out from the date; a byte above 6
        // shows as Sunday, which keeps the index inside the table.
        return QStringLiteral("Current time:%1,%2").arg(when, tr(days[day <= 6 ? day : 0]));
    };
}

LogicPage::Declaration converterLogic()
{
    LogicPage::Declaration d;
    // The last four of the 58 bytes are the voltage bounds at 54 to 57; a converter without them
    // has 54.
    d.recordLength = 58;
    d.fullRecord = hasVoltages;
    d.shortRecordLength = 54;
    d.blocks = [](const DeviceState &) { return 64; };
    // Sixty-four flags take the converter longer to store.
    d.statusSaveWaitMs = 8000;
    d.pagedCommands = true;
    // The zones must stay first and in this order, because the constructor takes items 0 and 1 as
    // LogicZoneItem. Each fills nine bytes: zone A 24 to 32, zone B 33 to 41.
    d.items.push_back(std::make_unique<LogicZoneItem>(false, 0x0001, 24));
    d.items.push_back(std::make_unique<LogicZoneItem>(true, 0x0002, 33));
    d.items.push_back(std::make_unique<LightChannelItem>(0x0008, 52));
    d.items.push_back(std::make_unique<LogicFlagItem>(false, 0x0010, 11, 12));
    d.items.push_back(std::make_unique<LogicFlagItem>(true, 0x0020, 13, 14));
    // The window fills bytes 15 to 22, so the weekdays follow at 23.
    d.items.push_back(std::make_unique<LogicTimeWindowItem>(0x0040, 15));
    d.items.push_back(LogicItem::week(0x0080, 23));
    // Tenths of a volt, the To byte before the From byte.
    LogicFields::Limits volts = LogicFields::Limits::fixed(0, 25.5);
    volts.empty = QStringLiteral("0.0");
    // Volts are multiplied by ten for the record: 12.5 is stored as 125, and the upper bound 25.5
    // as 255, the most a byte holds.
    const LogicItem::Scale tenths = [] { return 10; };
    auto bus = LogicItem::range(tr("Bus Voltage"), 0x0100, 55, 54, LogicItem::Number::Scaled, volts,
                                QStringLiteral("(0~25.5V)"), tr("The bus voltage has been changed!"), tenths);
    auto battery = LogicItem::range(tr("Battery Voltage"), 0x0200, 57, 56, LogicItem::Number::Scaled, volts,
                                    QStringLiteral("(0~25.5V)"), tr("The battery voltage has been changed!"), tenths);
    // The voltage bytes lie past the end of the short record, so both items are gated by the test
    // that selects it.
    bus->setGate(hasVoltages);
    battery->setGate(hasVoltages);
    d.items.push_back(std::move(bus));
    d.items.push_back(std::move(battery));
    // Covers bytes 42 to 50, between zone B and the light channel at 52.
    d.items.push_back(std::make_unique<KeptBytesItem>(42));
    d.statusLines = {LogicStatus::runningTime(3),
                     LogicStatus::flag("Flag A NO.%1 is %2", 5),
                     LogicStatus::flag("Flag B NO.%1 is %2", 7),
                     clockLine(9),
                     zoneLine("Zone A %1", 14),
                     zoneLine("Zone B %1", 18),
                     LogicStatus::state("Light channel status:%1", 26, "On", "Off"),
                     voltageLine("Bus Voltage %.1f(V)", 27),
                     voltageLine("Battery Voltage %.1f(V)", 28)};
    // One gate for each status line in the same order; the last two belong to the voltages. Keep
    // both lists at nine entries or change them together.
    d.statusGates = {Gate(), Gate(), Gate(), Gate(), Gate(), Gate(), Gate(), hasVoltages, hasVoltages};
    // The battery voltage at offset 28 is the last byte read, hence 29.
    d.statusReplyLength = 29;
    return d;
}

} // namespace

LogicTemplate1::LogicTemplate1(QWidget *parent)
    : LogicPage(converterLogic(), parent)
{
    // The casts are unchecked and rest on the order in converterLogic. The items stay owned by the
    // page's list; these are plain pointers for recordCanBeBuilt.
    zones[0] = static_cast<LogicZoneItem *>(items().at(0).get());
    zones[1] = static_cast<LogicZoneItem *>(items().at(1).get());
}

// Job 1 first makes sure the converter's lights and sensors are known: the
// zones and the light channel are looked up in them.
bool LogicTemplate1::prepareList()
{
    if (job == ReadAll) {
        const Target device = target();
        // The reader gets this page's own device, and its messages go out through report.
        ZigbeeConverterReader reader(ConverterInfo{device.subnetId, device.deviceId, device.deviceType,
                                                   device.firmwareVersion},
                                     [this](const QString &message) { report(message); });
        // The light list comes first, and a failure there skips the sensors. Either failure ends
        // the job, as zones missing from an unread list would be refused in settle.
        if (!reader.fillKind(ConverterKind::light) || !reader.fillKind(ConverterKind::sensor))
            return false;
    }
    return LogicPage::prepareList();
}

bool LogicTemplate1::recordCanBeBuilt()
{
    // Zone B is not settled when zone A refuses, so the user sees one message at a time. Once both
    // pass, their state values are ready for takeOwn.
    return zones[0]->settle() && zones[1]->settle();
}
