/*
 * Reads and saves a touch panel's energy-meter settings: meter address, summer period, fee,
 * prices, tier levels and logics. The constructor declares blocks that tie fields to a read and a
 * save operation, and a Frame that fits the logics to LogicPanel. Jobs work from jobSeason and
 * jobMethod, which captureInputs takes from the combos and a full read replaces with what the
 * device tells. Prices and levels are keyed by that season, so summer period, clock and method
 * have to be read before them. The comment and the homepage mark go to the project, not to the
 * device.
 */
#include "energymetertemplate0.h"

#include "choicereach.h"
#include "devicecommon.h"
#include "energymeteroperations.h"
#include "logicfields.h"
#include "logicoperations.h"
#include "logicpanel.h"
#include "powermeterrows.h"
#include "projectrows.h"
#include "projectrowwriter.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "usermark.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

namespace Ops = PanelMeterOps;

// The device clock after its status: years since 2000, month, day.
const Field clockMonth = Field::u8(1);
const Field clockDay = Field::u8(2);
// showSeason decodes offsets 1 and 2, so the season block asks for a reply of at least three
// bytes.
constexpr int clockBytes = 3;
// The temperature unit's reply: no status, the unit in its fifth byte.
const Field temperatureUnitFlag = Field::u8(4);
// A logic record read after its status: the valid byte and the 32 after it.

// The address record: the kind, then up to six address bytes.
enum AddressField { TypeField, Subnet1, Device1, Subnet2, Device2, Subnet3, Device3, EnoField };
// The kinds as the record's first byte holds them. They are not the combo's indexes: 1, 3 and 4
// stand at index 0, 1 and 2, and followAddressType and addressComplete work with the index.
constexpr int onePhase = 1;
constexpr int threePhase = 3;
constexpr int withEno = 4;

// Counts the bytes after the kind: three subnet and device pairs for a three-phase meter, one pair
// and the ENO number for the ENO kind, one pair otherwise. With the kind byte in front, the
// address record is saved with 7, 4 or 3 bytes.
int addressBytes(int kind)
{
    return kind == threePhase ? 6 : kind == withEno ? 3 : 2;
}

// The table stops at November; 12 falls through to "Dec", and so does a number outside 1 to 12.
QString monthName(int month)
{
    static const char *const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "June", "July", "Aug", "Sep", "Oct", "Nov"};
    return month >= 1 && month <= 11 ? QString::fromLatin1(names[month - 1]) : QStringLiteral("Dec");
}

// Expects the array built by fetchConditionStatus, where 0xDA and the index come before the
// status, so the status is byte 2.
bool noReadings(const QByteArray &whole)
{
    return LogicRecord::byteAt(whole, 2) == 0xF9;
}

// Describes the record layout, the items and the status texts to LogicPanel. The returned lambdas
// keep the page pointer and read its temperatureUnit whenever a status text is built, so the page
// has to outlive them.
LogicPanel::Declaration logicDeclaration(const EnergyMeterTemplate0 *page)
{
    LogicPanel::Declaration d;
    // [0xDB, index, valid, mask, relation, delay, the items' 29 bytes]
    d.recordLength = 35;
    // Offsets count from the leading 0xDB. The device's 33 record bytes follow the index, so the
    // first of them, the valid byte, lands at 2 and the last at 34.
    d.validAt = 2;
    d.maskAt = 3;
    d.maskBytes = 1;
    d.relationAt = 4;
    d.delayAt = 5;
    d.rangeRow = false;
    d.blocks = [](const DeviceState &) { return EnergyMeterTemplate0::logics; };
    // A new record is all zeros behind 0xDB and the index, so it starts with no mask bit set.
    d.head = [](int index, int length) {
        QByteArray record(length, '\0');
        record[0] = char(0xDB);
        record[1] = char(index);
        return record;
    };
    using LogicItem = ::LogicItem;
    // The limits match the width of the stored numbers: a signed byte holds -128 to 127, a word 0
    // to 65535.
    LogicFields::Limits temperature = LogicFields::Limits::fixed(-128, 127);
    temperature.empty = QStringLiteral("0");
    const LogicFields::Limits word = LogicFields::Limits::fixed(0, 65535);
    const LogicFields::Limits monthly = LogicFields::Limits::fixed(0, 99999999);
    // Temperature has to stay the first item, because readTemperatureUnit puts the unit's hint on
    // items().front(). Its mask bit is 0x40 all the same: the bits do not follow the order of the
    // list, and the seven together make 0x7F, which fits the one mask byte.
    d.items.push_back(LogicItem::range(QObject::tr("Temperature"), 0x40, 7, 8, LogicItem::Number::SignedByte,
                                       temperature, QStringLiteral("(°C)"),
                                       QObject::tr("The temperature has been changed!")));
    d.items.push_back(LogicItem::numberedFlag(QObject::tr("Flag"), 0x01, 9, 10, 220, 239,
                                              QObject::tr("The flag has been changed!")));
    d.items.push_back(LogicItem::range(QObject::tr("Voltage"), 0x02, 11, 13, LogicItem::Number::Word, word,
                                       QStringLiteral("(V)"), QObject::tr("The voltage has been changed!")));
    d.items.push_back(LogicItem::range(QObject::tr("Live Consumption"), 0x04, 15, 17, LogicItem::Number::Word, word,
                                       QStringLiteral("(W)"), QObject::tr("The live consumption has been changed!")));
    // Two four-byte numbers, at 19 to 22 and 23 to 26, which is why the clock window starts at 27.
    d.items.push_back(LogicItem::range(QObject::tr("Monthly Consumption"), 0x08, 19, 23, LogicItem::Number::Long,
                                       monthly, QStringLiteral("(KW/H)"),
                                       QObject::tr("The monthly consumption has been changed!")));
    d.items.push_back(LogicItem::clockWindow(0x10, 27));
    d.items.push_back(LogicItem::dateWindow(0x20, 31));

    // From the reply as it came: 0xDA, index + 100, status, then the readings.
    // 0xF9: the meter sent no readings; older panels then know nothing.
    const std::shared_ptr<LogicFirmware> firmware = d.firmware;
    const auto unknown = [firmware](const QByteArray &whole) {
        return noReadings(whole) && firmware->deviceType == 9010 && firmware->version < 2.19f;
    };
    // Offsets here count from 0xDA: status at 2, delay at 3, temperature at 5, flag number and
    // state at 6 and 7, voltage at 8, live consumption at 10, monthly at 12, minutes at 16, month
    // and day at 18 and 19. The 18 reply bytes behind the two leading ones end exactly at 19.
    d.statusLines << [unknown](const QByteArray &w, const LogicBaseline &) {
        return unknown(w) ? QStringLiteral("Surplus Delay Time:???")
                          : QString::asprintf("Surplus Delay Time:%d(s)", LogicRecord::wordAt(w, 3));
    } << [unknown, page](const QByteArray &w, const LogicBaseline &) {
        // The byte is signed: 0xFB is shown as -5, not as 251. Without the cast temperatures below
        // zero would read as large positive numbers.
        return unknown(w) ? QStringLiteral("Temperature:???")
                          : QStringLiteral("Temperature:%1(%2)")
                                .arg(int(qint8(LogicRecord::byteAt(w, 5))))
                                .arg(page->temperatureUnit ? QStringLiteral("°F") : QStringLiteral("°C"));
    } << [unknown](const QByteArray &w, const LogicBaseline &) {
        return unknown(w) ? QStringLiteral("Flag:???")
                          : QString::asprintf("Flag NO.%d is %s", LogicRecord::byteAt(w, 6),
                                              LogicRecord::byteAt(w, 7) ? "On" : "Off");
    } << [](const QByteArray &w, const LogicBaseline &) {
        return noReadings(w) ? QStringLiteral("Voltage:???") : QString::asprintf("Voltage:%d(V)", LogicRecord::wordAt(w, 8));
    } << [](const QByteArray &w, const LogicBaseline &) {
        return noReadings(w) ? QStringLiteral("Live Consumption:???")
                             : QString::asprintf("Live Consumption:%d(W)", LogicRecord::wordAt(w, 10));
    } << [](const QByteArray &w, const LogicBaseline &) {
        return noReadings(w) ? QStringLiteral("Monthly Consumption:???")
                             : QString::asprintf("Monthly Consumption:%d(KWH)", LogicRecord::longAt(w, 12));
    } << [unknown](const QByteArray &w, const LogicBaseline &) {
        // The time comes as minutes since midnight: 615 gives 10 and 15.
        const int minutes = LogicRecord::wordAt(w, 16);
        return unknown(w) ? QStringLiteral("Time:???") : QString::asprintf("Time:%d:%d", minutes / 60, minutes % 60);
    } << [unknown](const QByteArray &w, const LogicBaseline &) {
        return unknown(w) ? QStringLiteral("Date:???")
                          : QStringLiteral("Date:%1-%2th").arg(monthName(LogicRecord::byteAt(w, 18))).arg(LogicRecord::byteAt(w, 19));
    };
    d.commandTimeout = QStringLiteral("Get %1th Command (Time Out)!");
    d.commandKeyOffsetFor = [](const DeviceState &state) { return EnergyMeterTemplate0::logicKeyOffset(state.type); };
    d.editorOffersBroadcast = false;
    d.editorOffersUPBOn = [](const DeviceState &state) { return !(state.type == 9010 && state.version < 1.99f); };
    return d;
}

QVector<Choice> addressTypes(bool eno)
{
    // The meters with an ENO number are named by kind, not by model.
    if (eno)
        return {{onePhase, QObject::tr("Single-Phase Meter")},
                {threePhase, QObject::tr("Three-Phase Meter")},
                {withEno, QObject::tr("Single/Three-Phase Meter")}};
    return {{onePhase, QObject::tr("ONE PHASE")}, {threePhase, QObject::tr("THREE PHASE")}};
}

} // namespace

// The panel's logics: [sub-command, index, ...], the status after the echo.
class EnergyMeterTemplate0::Frame : public LogicPanel
{
public:
    // LogicPanel works through the page: host, used below for calls, checks and reports, is the
    // page handed over here.
    explicit Frame(EnergyMeterTemplate0 &page)
        : LogicPanel(logicDeclaration(&page), page, LogicPanel::Jobs::of<EnergyMeterTemplate0>())
    {
    }

    bool prepareList() override { return true; }
    // The list takes a logic only when its whole record came.

    bool readListed(int n, Listed &listed) override
    {
        return readListedWith(n, Ops::readComment, Ops::readLogic, listed);
    }

    // Reads one logic, numbered from 1 here and from 0 on the device, and puts 0xDB and the index
    // before its 33 bytes. The result is 35 bytes in the very form a save sends, so a record read
    // can be edited and sent back whole. On a failed check record stays as it was.
    bool fetchLogic(int number, const BusOperation &operation, QByteArray &record)
    {
        const BusOperation read = operation.numbered(number);
        BusReply reply = host.call(read, QByteArray(1, char(number - 1)));
        if (!host.check(reply, read))
            return false;
        record = QByteArray(1, char(0xDB)) + char(number - 1) + reply.content().left(Ops::logicBytes);
        return true;
    }

    bool fetchRecord(QByteArray &record) override { return fetchLogic(block.number, Ops::readCondition, record); }

    bool fetchConditionStatus(QByteArray &whole) override
    {
        // Logic 1 has index 0, and its condition status is asked under index + 100, hence 99 +
        // number: 100 for logic 1, 109 for logic 10.
        const QByteArray index(1, char(99 + block.number));
        BusReply reply = host.call(Ops::readConditionStatus, index);
        if (!host.check(reply, Ops::readConditionStatus))
            return false;
        // The operation is declared with status -1, so the status byte is still the first of the
        // content and is judged here. 0xF9 passes as well as 0xF8: it means an answer without
        // meter readings, which the status lines show in their own way.
        if (reply.byte(0) != 0xF8 && reply.byte(0) != 0xF9) {
            host.report(QStringLiteral("Failed To Get Condition Status!"));
            return false;
        }
        // Puts the two echoed bytes back in front, since noReadings and the status lines count
        // their offsets from them.
        whole = QByteArray(1, char(0xDA)) + index + reply.content();
        return true;
    }

    bool sendRecord(const QByteArray &record) override
    {
        // saveLogic has no sub-command bytes of its own: the record already begins with 0xDB and
        // the index.
        return host.check(host.call(Ops::saveLogic, record), Ops::saveLogic);
    }

    bool writeStatus(const QVector<int> &rows, QVector<int> &written) override
    {
        // A status is part of the whole record, so the helper is given fetchLogic to get logic n
        // from the device and not from the fields shown.
        return writeStatusRecords(
            rows, written, [this](int n, QByteArray &record) { return fetchLogic(n, Ops::readLogic, record); },
            Ops::saveLogicAt);
    }

    bool writeComment(const QByteArray &field, bool &listed) override
    {
        // Set before the exchange, so the caller finds it true even when the save fails.
        listed = true;
        return host.check(host.call(Ops::saveComment, QByteArray(1, char(block.number - 1)) + field),
                          Ops::saveComment);
    }
};

// Type 9010 has the ENO kind from version 3.28, type 32812 from 2.33, other types not at all. The
// choice list, the ENO field and the hiding of the other blocks hang on this answer, so they
// change together.
bool EnergyMeterTemplate0::supportsEno(const DeviceState &device)
{
    return (device.type == 9010 && device.version >= 3.28f) || (device.type == 32812 && device.version >= 2.33f);
}

int EnergyMeterTemplate0::logicKeyOffset(int deviceType)
{
    if (deviceType == 9010)
        return 25;
    return deviceType == 32812 || deviceType == 32918 ? 13 : 0;
}

// The order of building matters. The price group and its grid must exist before the price blocks,
// because placeGroup puts them there, and followAddressType comes last, because it shows or hides
// blocks, the price group and the ENO label, which must all have been created.
EnergyMeterTemplate0::EnergyMeterTemplate0(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("EnergyMeterTemplate0");
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    // Taken by reference, so the new layouts are stored in the member array that placeGroup and
    // the lines below use.
    for (QVBoxLayout *&column : columns) {
        column = new QVBoxLayout;
        column->setSpacing(20);
        outer->addLayout(column, 1);
    }

    QGridLayout *selectGrid = nullptr;
    QGroupBox *select = buildDeviceSelector(&selectGrid);
    lineEditComment = new ThreadLineEdit(select);
    checkBoxAddToHomepage = new ThreadCheckBox(tr("Add To Homepage"), select);
    // The marks tell the comment's Save whether the user edited these two fields; with neither
    // marked it has nothing to do.
    UserMark::watch(lineEditComment);
    UserMark::watch(checkBoxAddToHomepage);
    pushButtonEnergyMeterComment = new QPushButton(tr("Save"), select);
    selectGrid->addWidget(pushButtonEnergyMeterComment, 0, 2, Qt::AlignRight);
    selectGrid->addWidget(new QLabel(tr("Comment:"), select), 1, 0);
    selectGrid->addWidget(lineEditComment, 1, 1);
    selectGrid->addWidget(checkBoxAddToHomepage, 2, 1);
    selectGrid->setRowStretch(1, 0);
    selectGrid->setRowStretch(3, 1);
    columns[0]->addWidget(select);

    const QString pairMissing = tr("Please input subnet id and device id!");
    // An empty message leaves the field optional. That is used for the second and third pair,
    // which only a three-phase meter needs; addressComplete asks for them when that type is
    // chosen.
    const auto addressByte = [pairMissing](int offset, const QString &message) {
        Field field = Field::u8(offset).range(1, 255).busNumber(pairMissing);
        return message.isEmpty() ? field : field.required(message);
    };
    // The cells must be added in the order of AddressField, since the editors are looked up by
    // those numbers later. A cell's number need not be its byte: the ENO field is editor 7 but
    // reads byte 3, which is also Subnet2's.
    Block declaredAddress(tr("Address"), Ops::readAddress, Ops::saveAddress, SaveAddress);
    declaredAddress.caption(0, 0, tr("Type:"))
        .cell(0, 1, Field::u8(0)
                        .choices(addressTypes(false))
                        .encodedAs([](const DeviceState &device) { return supportsEno(device); },
                                   Field::u8(0).choices(addressTypes(true)))
                        .required(tr("Please select address type!")))
        .caption(1, 1, tr("Subnet ID"))
        .caption(1, 2, tr("Device ID"))
        .cell(2, 1, addressByte(1, pairMissing))
        .cell(2, 2, addressByte(2, pairMissing))
        .cell(3, 1, addressByte(3, QString()))
        .cell(3, 2, addressByte(4, QString()))
        .cell(4, 1, addressByte(5, QString()))
        .cell(4, 2, addressByte(6, QString()))
        // The ENO number stands where a three-phase meter's second subnet does.
        .cell(2, 3, Field::u8(3).range(1, 255))
        .guard([this] { return addressComplete(); })
        // A kind is sent with its own address bytes only.
        .onCapture([](QByteArray &record) { record.truncate(1 + addressBytes(uchar(record.at(0)))); });
    addressBlock = &addBlock(declaredAddress);
    // The title names the address read, once its fields show it.
    addressBlock->onShown([this](const QByteArray &record) {
        // A kind fills only its own address fields; the others' stay empty
        // (their bytes still go back as read while left alone).
        const int kind = uchar(record.at(TypeField));
        // Judged by the kind in the record and the device's firmware, not by the combo.
        const bool eno = kind == withEno && supportsEno(target().state());
        // Kind 1 empties editors 3 to 7, kind 3 the ENO field alone, and kind 4 editors 3 to 6
        // where ENO is supported. Without this, byte 3 would show both as a subnet and as an ENO
        // number.
        for (int i = Subnet2; i <= EnoField; ++i) {
            if (i == EnoField ? !eno : kind != threePhase)
                addressBlock->editor(i)->clear();
        }
        QMetaObject::invokeMethod(
            this, [this] { followAddressType(qMax(0, addressBlock->widgetAs<QComboBox>(TypeField)->currentIndex())); },
            Qt::QueuedConnection);
    });
    labelEno = new QLabel(tr("ENO"), addressBlock->group());
    addressBlock->grid()->addWidget(labelEno, 1, 3);
    if (auto *type = addressBlock->widgetAs<QComboBox>(TypeField)) {
        type->setFixedWidth(200);
        connect(type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &EnergyMeterTemplate0::followAddressType);
    }

    const QString summerMissing = tr("Please input summer peroid!");
    // A month is typed as a byte: one past December is refused at the save,
    // not taken as December.
    summer = &addBlock(Block(tr("Summer Period"), Ops::readSummer, Ops::saveSummer, SaveSummerPeriod)
                           .inOneRow()
                           .field(tr("From"), Field::u8(0).range(1, 255).required(summerMissing))
                           .field(tr("To"), Field::u8(1).range(1, 255).required(summerMissing))
                           .guard([this, summerMissing] {
                               // A month left as the meter holds it goes back as it is.
                               for (int i = 0; i < 2; ++i) {
                                   // The field's own range lets 13 to 255 through, so the month is
                                   // checked here: a typed 13 is refused, and so is a typed text
                                   // that is no number, which toInt turns into 0.
                                   const int month = summer->widgetAs<QLineEdit>(i)->text().toInt();
                                   if (summer->editor(i)->touched() && (month < 1 || month > 12)) {
                                       emit signalsMessage(summerMissing, InfoFailure);
                                       return false;
                                   }
                               }
                               return true;
                           }));
    fee = &addBlock(Block(tr("Basic Monthly Service Fee"), Ops::readFee, Ops::saveFee, SaveMonthlyFee)
                        .field(tr("Fee:"), Field::f32be(0)
                                               .shownAs(EditorKind::LineEdit)
                                               .format(QStringLiteral("%.3f"))
                                               .required(tr("Please input monthly fee!"))));
    const QString alertMissing = tr("Please input subnet id,device id and flagNO!");
    Block declaredAlert(tr("Alert/Action Setting"), Ops::readAlert, Ops::saveAlert, SaveAlert);
    declaredAlert.caption(0, 1, tr("Subnet ID")).caption(0, 2, tr("Device ID")).caption(0, 3, tr("Flag NO"));
    declaredAlert.caption(1, 0, tr("Alert:")).caption(2, 0, tr("Action:"));
    // Bytes 0 to 2 are the alert in row 1, bytes 3 to 5 the action in row 2. For i = 4 the cell is
    // row 2, column 2: the action's device ID.
    for (int i = 0; i < 6; ++i) {
        Field target = Field::u8(i).range(1, 255).required(alertMissing);
        // Subnet and device of each target; the third is its flag.
        declaredAlert.cell(1 + i / 3, 1 + i % 3, i % 3 == 2 ? target : target.busNumber(alertMissing));
    }
    alert = &addBlock(declaredAlert);

    // The season is no setting of the panel: its clock and the summer period tell it.
    season = &addBlock(Block(tr("Season"), Ops::readClock).atLeast(clockBytes));
    comboBoxSeason = new ThreadComboBox(season->group());
    comboBoxSeason->addItems({tr("Summer"), tr("Winter")});
    season->grid()->addWidget(new QLabel(tr("Season:"), season->group()), 0, 0);
    season->grid()->addWidget(comboBoxSeason, 0, 1);
    season->grid()->setColumnStretch(2, 1);
    season->onShown([this](const QByteArray &clock) { showSeason(clock); });
    // No season shown means index -1. captureInputs then hands -1 to the job, and
    // readPricesAndLevels refuses to read until showSeason has found a season.
    season->onCleared([this] {
        const SelectorFill fill(this);
        comboBoxSeason->setCurrentIndex(-1);
    });

    // The values must equal their positions in the list, because methodShown returns the combo's
    // index and the rest of the page compares it as the method.
    const QVector<Choice> methods{{0, tr("Consumption Level")}, {1, tr("Time Of Use")},
                                  {2, tr("Consumption Level + Time Of Use")}};
    method = &addBlock(Block(tr("Calculation Method"), Ops::readMethod, Ops::saveMethod, SaveCalculationMethod)
                           .field(tr("Method:"),
                                  Field::u8(0).choices(methods).required(tr("Please select calculation method!"))));
    // The prices that follow are those of the method read.
    method->onShown([this](const QByteArray &record) {
        // A value other than 0, 1 or 2 counts as 0: a 7 makes the job read the tier prices, just
        // as methodShown has it for the page.
        const int shown = Field::u8(0).decode(record).toInt();
        jobMethod = shown == 1 || shown == 2 ? shown : 0;
    });

    // The prices of the season: tier and time prices and the unit, saved together.
    priceGroup = new ThreadGroupBox(tr("Price"), this);
    priceGrid = new QGridLayout(priceGroup);
    columns[0]->addWidget(priceGroup);
    // Declares one row of four prices, big-endian floats at bytes 0, 4, 8 and 12, keyed by season
    // and kind. The row is left out of the first job because its key needs the season;
    // readPricesAndLevels reads it later, and the group's one Save writes it.
    const auto priceRow = [this](const QString &title, const BusOperation &read, const BusOperation &write, int kind,
                                 const QString &caption, const QString &missing) {
        Block declared(title, read, write, SavePrices);
        declared.savedByPage().notInFirstJob().keyedBy([this, kind] { return priceKey(kind); }, false).keyAtRead();
        declared.caption(0, 0, caption);
        for (int i = 0; i < 4; ++i)
            declared.cell(0, 1 + i, Field::f32be(4 * i)
                                        .shownAs(EditorKind::LineEdit)
                                        .format(QStringLiteral("%.3f"))
                                        .numberOrEmpty(missing));
        return &addBlock(declared);
    };
    // While this is set, placeGroup puts new blocks into the price group. It has to be cleared
    // again before the tier levels are added, or they would land there too.
    placingPrices = true;
    tierPrice = priceRow(tr("Tier Price"), Ops::readTierPrice, Ops::saveTierPrice, 0, tr("Tier Price:"),
                         tr("Please input tier price!"));
    timePrice = priceRow(tr("Time Price"), Ops::readTimePrice, Ops::saveTimePrice, 1, tr("Time Price:"),
                         tr("Please input time price!"));
    unit = &addBlock(Block(tr("Price Unit"), Ops::readPriceUnit, Ops::savePriceUnit, SavePrices)
                         .savedByPage()
                         .notInFirstJob()
                         .keyedBy([this] { return priceKey(2); }, false)
                         .keyAtRead()
                         .atLeast(3)
                         .field(tr("Unit:"), Field::text(0, 3).required(tr("Please input price unit!"))));
    placingPrices = false;
    pushButtonPrice = new QPushButton(tr("Save"), priceGroup);
    priceGrid->addWidget(pushButtonPrice, 0, 1, Qt::AlignRight | Qt::AlignTop);
    // The start matches method 0, tier prices alone, until followMethod shows another choice.
    timePrice->group()->hide();

    const QString levelMissing = tr("Please input tier power level!");
    Block declaredLevels(tr("Tier Power Level(KWH)"), Ops::readTierLevels, Ops::saveTierLevels, SaveTierPowerLevel);
    // -1 leaves the kind out of the key: tier levels are stored per season only.
    declaredLevels.notInFirstJob().keyedBy([this] { return priceKey(-1); }, false).keyAtRead();
    const char *const levels[3] = {"2nd>=", "3rd>=", "4th>="};
    for (int i = 0; i < 3; ++i)
        declaredLevels.field(tr(levels[i]), Field::u16be(2 * i).required(levelMissing));
    tierLevels = &addBlock(declaredLevels);
    columns[0]->addStretch(1);

    // What the fields keep while typed and when left.
    for (int i = Subnet1; i <= EnoField; ++i)
        LogicFields::keepWithin(addressBlock->widgetAs<QLineEdit>(i), 1, 255);
    for (int i = 0; i < 6; ++i)
        LogicFields::keepWithin(alert->widgetAs<QLineEdit>(i), 1, 255);
    for (int i = 0; i < 3; ++i)
        LogicFields::keepWithin(tierLevels->widgetAs<QLineEdit>(i), 0, 65535);

    // The prices are read as a step of their own because their blocks stay out of the first job:
    // by now showSeason and the method's onShown have set jobSeason and jobMethod.
    addReadStep([this] { return readPricesAndLevels(); });
    addReadStep([this] { return readTemperatureUnit(); });
    addJob(ReadPrices, [this] { readPricesAndLevels(); });
    addJob(SavePrices, [this] { savePrices(); });

    panel = new Frame(*this);
    columns[1]->addWidget(panel->logicGroup());
    columns[1]->addWidget(panel->conditionGroup(), 1);
    columns[2]->addWidget(panel->conditionStatusGroup());
    columns[2]->addWidget(panel->commandsGroup(), 1);

    auto *methodCombo = method->widgetAs<QComboBox>(0);
    // The prices shown follow the method shown; a method a job sets reads nothing more.
    connect(methodCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EnergyMeterTemplate0::followMethod);
    // Another season or method reads its prices; the one shown picked again
    // reads them while they are not read.
    const auto pricesRead = [this] {
        // Tells whether what the shown method needs is held for the shown season: method 0 needs
        // tier prices, levels and unit, 1 time prices and unit, 2 all four. These conditions
        // mirror readPricesAndLevels and have to change with it.
        const int shown = methodShown();
        return (shown == 1 || (heldForShownKey(*tierPrice) && heldForShownKey(*tierLevels)))
               && (shown == 0 || heldForShownKey(*timePrice)) && heldForShownKey(*unit);
    };
    for (QComboBox *combo : {static_cast<QComboBox *>(comboBoxSeason), methodCombo})
        declareSelector(combo, pricesRead, [this](int) {
            // The prices shown before stay not: the method picked may read
            // the tier or the time prices only.
            forgetBlock(*tierPrice);
            forgetBlock(*timePrice);
            startJob(ReadPrices);
        });
    connect(pushButtonEnergyMeterComment, &QPushButton::clicked, this,
            &EnergyMeterTemplate0::pushButtonEnergyMeterComment_clicked);
    connect(pushButtonPrice, &QPushButton::clicked, this, &EnergyMeterTemplate0::pushButtonPrice_clicked);
    // Both the logic panel and the page hear of a change of device, since both offer choices that
    // depend on type or firmware.
    connect(this, &MyDialog::dlgChanged, panel, &LogicPanel::setDlgChanged);
    connect(this, &MyDialog::dlgChanged, this, &EnergyMeterTemplate0::setDlgChanged);
    // Starts as a single-phase meter, with the extra address fields and the ENO field hidden
    // before anything is read.
    followAddressType(0);
}

EnergyMeterTemplate0::~EnergyMeterTemplate0()
{
    // The jobs use the panel's items: stop one that runs before they go.
    threadStop();
}

// The wanted column is ignored: blocks go to the first column, and the other two hold the groups
// of the logic panel.
void EnergyMeterTemplate0::placeGroup(QGroupBox *group, Column column)
{
    Q_UNUSED(column)
    // The three price records share the "Price" group and its one Save.
    if (placingPrices) {
        group->setTitle(QString());
        group->setFlat(true);
        // An empty QGridLayout already counts one row, so the first group goes to row 1 and row 0
        // stays free for the Save button.
        priceGrid->addWidget(group, priceGrid->rowCount(), 0);
        return;
    }
    columns[0]->addWidget(group);
}

// Builds the bytes sent with a price or level request: the season, then the kind unless it is
// negative. Winter's time prices give 1, 1, summer's levels just 0. A season of -1 is sent as 0,
// so callers that must not mistake it for summer check it first.
QByteArray EnergyMeterTemplate0::priceKey(int kind) const
{
    // A job reads under the season it took or found; outside a job the key
    // is the season the combo shows.
    const int season = isThreadRunning() ? jobSeason : comboBoxSeason->currentIndex();
    QByteArray key(1, char(qMax(0, season)));
    if (kind >= 0)
        key += char(kind);
    return key;
}

// Copies the shown season and method for the job, so that it need not look at the combos while it
// runs. A full read overwrites both values once clock and method have come in; the price jobs keep
// them.
void EnergyMeterTemplate0::captureInputs(int job)
{
    panel->captureInputs(job);
    jobSeason = comboBoxSeason->currentIndex();
    jobMethod = methodShown();
}

void EnergyMeterTemplate0::clearFields()
{
    panel->clearFields();
    lineEditComment->setText(QString());
    checkBoxAddToHomepage->setChecked(false);
    followAddressType(0);
}

// Fills comment and checkbox when the project has a row for this panel; without one both stay as
// they are.
void EnergyMeterTemplate0::beforeRead()
{
    QString comment;
    if (PowerMeterRows::panelComment(subnetId, deviceId, &comment)) {
        lineEditComment->setText(comment);
        checkBoxAddToHomepage->setChecked(true);
    }
    // They show the project now: what the user does next is an edit.
    UserMark::clear(lineEditComment);
    UserMark::clear(checkBoxAddToHomepage);
}

void EnergyMeterTemplate0::setDlgChanged()
{
    // The type list may have changed with the firmware; the rows follow the type.
    followAddressType(qMax(0, addressBlock->widgetAs<QComboBox>(TypeField)->currentIndex()));
}

// Arranges the page for the type at the combo's index: 1 shows the second and third address pair,
// 2 the ENO field where the firmware supports it. For an ENO meter the other setting blocks are
// hidden and the title names the address to visit, such as 1-20. A negative index changes nothing.
void EnergyMeterTemplate0::followAddressType(int index)
{
    if (index < 0)
        return;
    const bool eno = supportsEno(deviceState()) && index == 2;
    for (int i = Subnet2; i <= Device3; ++i)
        addressBlock->widget(i)->setVisible(index == 1);
    addressBlock->widget(EnoField)->setVisible(eno);
    labelEno->setVisible(eno);
    for (Block *block : {summer, fee, alert, season, method, tierLevels})
        block->group()->setVisible(!eno);
    priceGroup->setVisible(!eno);
    const auto number = [this](int field) { return addressBlock->widgetAs<QLineEdit>(field)->text().toInt(); };
    addressBlock->group()->setTitle(
        eno ? QString::asprintf("Address (If You Want To Get Details,Please Visit %d-%d)", number(Subnet1),
                                number(Device1))
            : tr("Address"));
}

// A method no item names, said as read, takes its prices as the read does:
// the tier prices alone, as under "Consumption Level".
int EnergyMeterTemplate0::methodShown() const
{
    auto *combo = method->widgetAs<QComboBox>(0);
    const int index = combo->currentIndex();
    // With nothing shown the result stays -1, which callers take as no method; -1 turns into 0
    // only when the combo shows a value read that has no item.
    return index < 0 && ChoiceReach::saysAsRead(combo) ? 0 : index;
}

void EnergyMeterTemplate0::followMethod(int)
{
    const int index = methodShown();
    if (index < 0)
        return;
    // Method 0 shows the tier prices, 1 the time prices, 2 both.
    tierPrice->group()->setVisible(index != 1);
    timePrice->group()->setVisible(index != 0);
}

// The address block's guard, for what depends on the type: a three-phase meter needs its second
// and third pair, an ENO meter its number. The type and the first pair are required by their own
// fields.
bool EnergyMeterTemplate0::addressComplete()
{
    const int index = addressBlock->widgetAs<QComboBox>(TypeField)->currentIndex();
    const auto empty = [this](int field) { return addressBlock->widgetAs<QLineEdit>(field)->text().isEmpty(); };
    if (index == 1 && (empty(Subnet2) || empty(Device2) || empty(Subnet3) || empty(Device3))) {
        emit signalsMessage(tr("Please input subnet id and device id!"), InfoFailure);
        return false;
    }
    if (index == 2 && empty(EnoField)) {
        emit signalsMessage(tr("Please input eno!"), InfoFailure);
        return false;
    }
    return true;
}

void EnergyMeterTemplate0::showSeason(const QByteArray &clock)
{
    int month = clockMonth.decode(clock).toInt();
    const int day = clockDay.decode(clock).toInt();
    // A clock with an impossible month or day counts as May. The day serves this check alone; the
    // season goes by the month.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        month = 5;
    // Uses the summer record already held, so the summer period must be read before the clock is
    // shown. With 4 to 9, May is summer; with 11 to 2, November to February are summer and May is
    // winter.
    const int from = Field::u8(0).decode(summer->record()).toInt();
    const int to = Field::u8(1).decode(summer->record()).toInt();
    // A period across the year's end runs from "from" on and up to "to".
    const bool summerNow = from <= to ? from <= month && month <= to : month >= from || month <= to;
    // The job goes on with the season found here, not with the one the combo showed when it
    // started.
    jobSeason = summerNow ? 0 : 1;
    comboBoxSeason->setCurrentIndex(jobSeason);
}

// Reads what the method needs, in the order tier prices, time prices, unit, levels, and stops at
// the first failure. Method 0 skips the time prices; method 1 skips the tier prices and the
// levels.
bool EnergyMeterTemplate0::readPricesAndLevels()
{
    // After a failed season or method read there is nothing to read under.
    if (jobSeason < 0 || jobMethod < 0)
        return false;
    if (jobMethod != 1 && !readBlock(*tierPrice))
        return false;
    if (jobMethod != 0 && !readBlock(*timePrice))
        return false;
    if (!readBlock(*unit))
        return false;
    // "Time Of Use" has no tiers.
    return jobMethod == 1 || readBlock(*tierLevels);
}

bool EnergyMeterTemplate0::readTemperatureUnit()
{
    const BusReply reply = call(Ops::readTemperatureUnit);
    if (!check(reply, Ops::readTemperatureUnit))
        return false;
    temperatureUnit = temperatureUnitFlag.decode(reply.content()).toInt();
    const QString hint = temperatureUnit ? QStringLiteral("(°F)") : QStringLiteral("(°C)");
    // Runs in a job, so the change to the widget is handed to the GUI; the first item is the
    // temperature. A unit other than 0 is Fahrenheit.
    panel->onGui([this, hint] { panel->items().front()->setHint(hint); });
    return true;
}

void EnergyMeterTemplate0::pushButtonPrice_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    // If the prices were not read for the shown season and method, the checks on unit and numbers
    // are passed over and requestSaveOfRead is told so by its first argument. Otherwise the first
    // check that fails gives its message and nothing is sent.
    const int shown = methodShown();
    // Read well for the season the combo shows: a season whose read failed
    // has nothing to save, and never sends another season's prices.
    const bool read = shown >= 0 && heldForShownKey(*unit) && (shown == 1 || heldForShownKey(*tierPrice))
                      && (shown == 0 || heldForShownKey(*timePrice));
    // A season whose read failed shows no unit: that is no unit left out.
    if (read && unit->widgetAs<QLineEdit>(0)->text().isEmpty()) {
        emit signalsMessage(tr("Please input price unit!"), InfoFailure);
        return;
    }
    // A price typed that is no number goes nowhere, not even as 0.
    const QString refused = read ? refusedField(SavePrices) : QString();
    if (!refused.isEmpty()) {
        emit signalsMessage(refused, InfoFailure);
        return;
    }
    requestSaveOfRead(read, SavePrices);
}

// Goes by the method captured when the job began, so another pick in the combo meanwhile does not
// change what is written. Method 2 writes tier prices, time prices and unit; success is reported
// when all of them were saved.
void EnergyMeterTemplate0::savePrices()
{
    QVector<Block *> writes;
    if (jobMethod != 1)
        writes << tierPrice;
    if (jobMethod != 0)
        writes << timePrice;
    writes << unit;
    if (saveInOrder(writes))
        report(QStringLiteral("Success!"), InfoSuccess);
}

void EnergyMeterTemplate0::pushButtonEnergyMeterComment_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    // The Save sends nothing to the device: untouched, it has nothing to do.
    if (!UserMark::isMarked(checkBoxAddToHomepage) && !UserMark::isMarked(lineEditComment)) {
        emit signalsMessage(nothingToSave(), InfoTip);
        return;
    }
    const bool listed = checkBoxAddToHomepage->isChecked();
    const QString comment = lineEditComment->text();
    // The comment may be empty only when the meter is not on the homepage.
    if (listed && comment.isEmpty()) {
        emit signalsMessage(tr("The energy meter comment can not be empty!"), InfoFailure);
        return;
    }
    // Tells the project row which of the two fields the user really edited.
    PowerMeterRows::Edits edits;
    edits.homepage = UserMark::isMarked(checkBoxAddToHomepage);
    edits.comment = UserMark::isMarked(lineEditComment);
    const QString clash = (edits.homepage || edits.comment)
                              ? ProjectRows::clash(PowerMeterRows::panelRowKeys(subnetId, deviceId))
                              : QString();
    if (!clash.isEmpty()) {
        emit signalsMessage(clash, InfoFailure);
        return;
    }
    // Drops what an earlier write may have left, so the text taken after the save belongs to this
    // save alone.
    ProjectRowWriter::takeGivenUp();
    if (!PowerMeterRows::savePanelRow(subnetId, deviceId, listed, comment, edits)) {
        emit signalsMessage(ProjectRowWriter::failureText(PowerMeterRows::notUpdated()), InfoFailure);
        return;
    }
    const QString gaveUp = ProjectRowWriter::takeGivenUp();
    if (!gaveUp.isEmpty())
        emit signalsMessage(gaveUp, InfoTip);
    // The marks go only after a successful save; after a failure the button can be pressed again
    // without a new edit.
    UserMark::clear(checkBoxAddToHomepage);
    UserMark::clear(lineEditComment);
    if (!listed)
        lineEditComment->setText(QString());
    emit signalsMessage(QStringLiteral("Success!"), InfoSuccess);
}
