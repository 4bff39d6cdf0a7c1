/*
 * Builds the settings pages of one AC and moves their values between widgets and device. Each
 * constructor registers read steps and numbered save jobs. A read keeps the device's bytes as a
 * record, shows them and clears the marks that say which editors the user touched. A save click
 * checks the input and requests a job; captureInputs takes the touched values, and they are
 * written over the record, so that bytes left alone go back as read. Marks are cleared through
 * onGui, after the job step that asked for it has moved on.
 */
#include "airconditionerinfopages.h"

#include "acstatus.h"
#include "broadcastsocket.h"
#include "byteedits.h"
#include "choicereach.h"
#include "temperaturepair.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "utilities.h"

#include "choicereach.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace AcInfoOps;
using AcOps::Item;
using AcOps::Values;

namespace {

// Empty text counts as 0 and only the low byte is kept, so 300 would give 44.
int number(const QLineEdit *edit)
{
    return edit->text().toInt() & 0xFF;
}

QPushButton *saveButton(QWidget *parent)
{
    return new QPushButton(QObject::tr("Save"), parent);
}

// A sensor row's tick and its subnet, device and channel.
AcMarks::Editors sensorRow(QWidget *box, const std::array<ThreadLineEdit *, 3> &edits)
{
    // The array order is fixed by the pages' columns: 0 is the subnet, 1 the device, 2 the
    // channel.
    return {{Item::Enabled, box}, {Item::Subnet, edits[0]}, {Item::Device, edits[1]}, {Item::Channel, edits[2]}};
}

bool typeIn(int type, std::initializer_list<int> types)
{
    for (int listed : types) {
        if (listed == type)
            return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------- the frame

AcInfoPage::AcInfoPage(const char *className, QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage(className);
    connect(this, &MyDialog::dlgChanged, this, &AcInfoPage::setDlgChanged);
}

// Sends the per-AC or the plain form of a read, whichever the device uses. The expected reply
// length is the data plus the key, so 8 data bytes behind a one-byte key make 9. The reply is
// returned whether or not the check accepted it: callers test ok() before they use the content.
BusReply AcInfoPage::readFor(const BusOperation &operation, const BusOperation &plain, int needed)
{
    const BusOperation &used = perAc() ? operation : plain;
    // The per-AC reply leads with the AC number.
    BusReply reply = call(used.replying(acKey().size() + needed), acKey());
    // The AC number comes off before the check, so callers count their offsets from the first data
    // byte in both forms.
    if (perAc())
        AcOps::takeKey(reply, acNumber);
    check(reply, used);
    return reply;
}

ThreadLineEdit *AcInfoPage::numberEdit(QWidget *parent)
{
    auto *edit = new ThreadLineEdit(parent);
    ByteEdits::digitsOnly(edit);
    // Both slots find their editor through sender(), so they work only when a line edit's signal
    // calls them and not as plain function calls.
    connect(edit, &QLineEdit::textChanged, this, &AcInfoPage::textChanged);
    connect(edit, &QLineEdit::editingFinished, this, &AcInfoPage::editingFinished);
    return edit;
}

void AcInfoPage::textChanged(QString text)
{
    ByteEdits::capTyped(qobject_cast<QLineEdit *>(sender()), text);
}

void AcInfoPage::editingFinished()
{
    ByteEdits::zeroWhenLeftEmpty(qobject_cast<QLineEdit *>(sender()));
}

// The change is queued to the page's thread and has not run yet when this returns. Callers
// therefore copy what the change needs into the lambda, and code after the call must not count on
// its effect. Queued changes run in the order they were posted, and those still waiting are
// dropped when the page is destroyed.
void AcInfoPage::onGui(std::function<void()> change)
{
    QMetaObject::invokeMethod(this, std::move(change), Qt::QueuedConnection);
}

// ---------------------------------------------------------------- Temperature Model

AirConditionerInfoPage0::AirConditionerInfoPage0(QWidget *parent)
    : AcInfoPage("AirConditionerInfoPage0", parent)
{
    auto *page = new QGridLayout(this);

    auto *unitGroup = new QGroupBox(tr("Temperature Type"), this);
    auto *unitGrid = new QGridLayout(unitGroup);
    unitCombo = new ThreadComboBox(unitGroup);
    unitCombo->setEditable(false);
    unitCombo->setMinimumWidth(200);
    // The item's index is the unit code itself: readUnit selects by the code and captureInputs
    // turns index 1 back into the unit value.
    unitCombo->QComboBox::addItems({acUnitText(0), acUnitText(1)});
    auto *unitSave = saveButton(unitGroup);
    unitGrid->addWidget(new QLabel(tr("Temperature Type:"), unitGroup), 0, 0);
    unitGrid->addWidget(unitCombo, 0, 1);
    unitGrid->addWidget(unitSave, 0, 2, Qt::AlignRight);
    unitGrid->setColumnStretch(3, 1);
    unitGrid->setRowStretch(1, 1);

    auto *controlGroup = new QGroupBox(tr("AirConditioner Control"), this);
    auto *controlGrid = new QGridLayout(controlGroup);
    const QStringList fans{tr("Low"), tr("Medium"), tr("High"), tr("Auto")};
    const QStringList modes{tr("Cool"), tr("Heat"), tr("FAN"), tr("Auto")};
    controlGrid->addWidget(new QLabel(tr("FAN Speed:"), controlGroup), 0, 0);
    controlGrid->addWidget(new QLabel(tr("Mode:"), controlGroup), 1, 0);
    // The box order Low, Medium, High, Auto and Cool, Heat, FAN, Auto is relied on by index in
    // controlOfWidgets, controlEditors and readControl; a change here must be made there too.
    for (int i = 0; i < 4; ++i) {
        fanBoxes[size_t(i)] = new ThreadCheckBox(fans.at(i), controlGroup);
        modeBoxes[size_t(i)] = new ThreadCheckBox(modes.at(i), controlGroup);
        controlGrid->addWidget(fanBoxes[size_t(i)], 0, i + 1);
        controlGrid->addWidget(modeBoxes[size_t(i)], 1, i + 1);
    }
    auto *controlSave = saveButton(controlGroup);
    controlGrid->addWidget(controlSave, 0, 5, Qt::AlignRight);
    controlGrid->setRowStretch(2, 1);

    sourceGroup = new ThreadGroupBox(tr("Temperature Source Setting"), this);
    auto *sourceGrid = new QGridLayout(sourceGroup);
    indoorButton = new ThreadRadioButton(tr("Indoor"), sourceGroup);
    outdoorButton = new ThreadRadioButton(tr("Indoor And Outdoor"), sourceGroup);
    auto *source = new QButtonGroup(sourceGroup);
    source->addButton(indoorButton, 0);
    source->addButton(outdoorButton, 1);
    indoorButton->QRadioButton::setChecked(true);
    humidityEnableBox = new ThreadCheckBox(tr("Humidity Enable/Disable"), sourceGroup);
    temperatureEnableBox = new ThreadCheckBox(tr("Temperature Enable/Disable"), sourceGroup);
    // The two radios and the two enable boxes share the same grid cells. They belong to different
    // forms of the source record, and setDlgChanged shows one pair or the other once the device is
    // known.
    humidityEnableBox->hide();
    temperatureEnableBox->hide();
    sourceGrid->addWidget(indoorButton, 0, 0);
    sourceGrid->addWidget(humidityEnableBox, 0, 0);
    sourceGrid->addWidget(outdoorButton, 1, 0);
    sourceGrid->addWidget(temperatureEnableBox, 1, 0);
    const QStringList addressTexts{tr("Subnet ID:"), tr("Device ID:"), tr("Channel NO:")};
    // Row 0 holds the humidity sensor's address and row 1 the temperature sensor's, as
    // sourceEditors maps them.
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 3; ++i) {
            sensorLabels[size_t(row)][size_t(i)] = new ThreadLabel(addressTexts.at(i), sourceGroup);
            sensorEdits[size_t(row)][size_t(i)] = numberEdit(sourceGroup);
            sourceGrid->addWidget(sensorLabels[size_t(row)][size_t(i)], row, 1 + 2 * i);
            sourceGrid->addWidget(sensorEdits[size_t(row)][size_t(i)], row, 2 + 2 * i);
            // Row 1's subnet and device start shown, everything else hidden.
            const bool shown = row == 1 && i < 2;
            sensorLabels[size_t(row)][size_t(i)]->setVisible(shown);
            sensorEdits[size_t(row)][size_t(i)]->setVisible(shown);
        }
    }
    auto *sourceSave = saveButton(sourceGroup);
    sourceGrid->addWidget(sourceSave, 0, 7, Qt::AlignRight);
    sourceGrid->setRowStretch(2, 1);

    // placeGroup puts the groups of the blocks into this grid and the row below, so both are set
    // before the first block is added.
    pageGrid = page;
    pairRow = new QHBoxLayout;
    page->addWidget(unitGroup, 0, 0);
    page->addLayout(pairRow, 1, 0);
    page->addWidget(controlGroup, 2, 0);
    page->addWidget(sourceGroup, 3, 0);
    page->setRowStretch(5, 1);

    connect(unitSave, &QPushButton::clicked, this, &AirConditionerInfoPage0::pushButtonTemperatureType_clicked);
    connect(controlSave, &QPushButton::clicked, this, &AirConditionerInfoPage0::pushButtonACControl_clicked);
    connect(sourceSave, &QPushButton::clicked, this, &AirConditionerInfoPage0::pushButtonTemperatureSource_clicked);
    for (ThreadRadioButton *button : {indoorButton, outdoorButton})
        connect(button, &QRadioButton::clicked, this, &AirConditionerInfoPage0::radioButtonTemperatureSource_clicked);

    // Job 1 reads in the order of the groups; the blocks of the other forms
    // are gated off and send nothing.
    addReadStep([this] { return readUnit(); });
    // Exactly one of these three gates holds for a device, so one power-saving block is in use at
    // a time. Type 7070 takes the first; type 9010 takes the second at firmware 3.00 and the third
    // at 3.20. The job numbers 13, 3 and 23 are chosen again, by the same conditions, in
    // pushButtonPowerSaving_clicked.
    const Gate keypad = [](const DeviceState &device) { return device.type == 7070; };
    const Gate combined = [](const DeviceState &device) { return device.type != 7070 && hasCombinedFanOff(device); };
    const Gate separate = [](const DeviceState &device) { return !hasCombinedFanOff(device); };
    addPowerSavingBlock(readPowerSavingPlain, 13, keypad, false, false);
    addPowerSavingBlock(readPowerSaving, 3, combined, true, false);
    addPowerSavingBlock(readPowerSaving, 23, separate, true, true);
    addBlackOutBlock(readBlackOutPlain, 14, keypad, false);
    addBlackOutBlock(readBlackOut, 4, [](const DeviceState &device) { return device.type != 7070; }, true);
    addReadStep([this] { return readControl(); });
    addReadStep([this] { return readSource(); });
    oledGroup = addBlock(Block(tr("OLED Screen Saver"), readOled, saveOled, 7)
                             .field(QString(), Field::u8(0)
                                                   .choices({{0, tr("Keep OLED Screen Alway On")},
                                                             {1, tr("Turn Off OLED If Both AC/FH Is Off")}})
                                                   .shownAs(EditorKind::Radio))
                             .gate(hasScreenSaver))
                    .group();
    // The numbers 2, 5 and 6 are the ones the three click handlers request; 3, 4, 7, 13, 14 and 23
    // are taken by the blocks above.
    addJob(2, [this] { saveUnit(); });
    addJob(5, [this] { saveControl(); });
    addJob(6, [this] { saveSource(); });
    for (const AcMarks::Editors &editors : {unitEditors(), controlEditors(), sourceEditors()}) {
        for (const auto &editor : editors)
            UserMark::watch(editor.second);
    }
    // Either source radio picks the one value.
    UserMark::watch(outdoorButton, indoorButton);
    keepEditorsUntilRead(AcMarks::widgetsOf(unitEditors()), [this] { return !unitRecord.isEmpty(); });
    keepEditorsUntilRead(AcMarks::widgetsOf(controlEditors()), [this] { return controlRead; });
    // The outdoor radio is added by hand because sourceEditors lists only the indoor one, which
    // carries the mark for both.
    keepEditorsUntilRead(AcMarks::widgetsOf(sourceEditors()) << outdoorButton, [this] { return sourceRead; });
}

// True where one flag turns the fan off for cooling and heating alike, false where each has its
// own flag. The listed types have separate flags in any firmware, three more from a certain
// version: 9010 answers true at 3.17 and false at 3.18.
bool AirConditionerInfoPage0::hasCombinedFanOff(const DeviceState &device)
{
    const int t = device.type;
    const float f = device.version;
    if (typeIn(t, {32897, 32898, 32899, 32901, 32902, 32903, 32936}))
        return false;
    return !((t == 9010 && f >= 3.18f) || (t == 32812 && f >= 2.16f) || (t == 32918 && f >= 1.04f));
}

// Types not named here have the tolerance in every firmware. The three named ones gained it later:
// 9010 lacks it at 1.92 and has it at 1.93.
bool AirConditionerInfoPage0::supportsToleranceControl(const DeviceState &device)
{
    const int t = device.type;
    const float f = device.version;
    return !((t == 9010 && f < 1.93f) || (t == 9210 && f < 1.04f) || (t == 7070 && f < 2.03f));
}

// Here a type must be listed to have the third choice, the reverse of supportsToleranceControl.
// Type 9010 appears nowhere, so it never offers 3 degrees; 32845 does from 1.11.
bool AirConditionerInfoPage0::supportsThreeDegreeTolerance(const DeviceState &device)
{
    const int t = device.type;
    const float f = device.version;
    if (t == 32845)
        return f >= 1.11f;
    if (t == 32837)
        return f >= 1.06f;
    if (t == 32836)
        return f >= 1.05f;
    return typeIn(t, {32807, 32808, 32809, 32897, 32898, 32899, 32901, 32902, 32903, 32876, 32936, 33057, 33066, 33067,
                      33068, 33088, 33092, 33096})
        && f >= 1.0f;
}

bool AirConditionerInfoPage0::hasTemperatureSource(const DeviceState &device)
{
    return !typeIn(device.type, {119, 426, 440, 32797, 32811, 32813, 32815, 32936, 33078});
}

// The plain form has one temperature sensor behind the two source radios. The other form has a
// humidity and a temperature sensor, each with an enable box. Type 9010 changes from the first to
// the second at 2.14.
bool AirConditionerInfoPage0::usesPlainTemperatureSource(const DeviceState &device)
{
    return !((device.type == 9010 && device.version >= 2.14f) || device.type == 32812 || device.type == 32918);
}

bool AirConditionerInfoPage0::hasScreenSaver(const DeviceState &device)
{
    return !typeIn(device.type, {119, 426, 440, 9010, 32797, 32811, 32812, 32813, 32815, 32876, 32918, 32936, 33057,
                                 33078, 33088, 33092, 33096});
}

// For these types the unit is byte 0 of the status unit reply; the rest take it from byte 4 of the
// broadcast record. Both readUnit and saveUnit branch on this, so reading and writing stay with
// the same store.
bool AirConditionerInfoPage0::unitFromStatus(int deviceType)
{
    return typeIn(deviceType, {119, 426, 440, 7070, 32811, 32813});
}

// Builds one form of the power-saving group. In the separate form byte 0 is the cooling flag, byte
// 1 the tolerance and byte 2 the heating flag. In the combined form with an AC key, byte 0 is the
// single flag and byte 1 the tolerance. The keypad form has no key and keeps its tolerance in byte
// 2.
void AirConditionerInfoPage0::addPowerSavingBlock(BusOperation read, int job, Gate form, bool keyed, bool separate)
{
    const QVector<Choice> tolerances{
        {1, tr("1\u00B0C/\u00B0F")}, {2, tr("2\u00B0C/\u00B0F")}, {3, tr("3\u00B0C/\u00B0F")}};
    Field tolerance = Field::u8(separate ? 1 : keyed ? 1 : 2).choices(tolerances).shownAs(EditorKind::Radio);
    if (!separate)
        tolerance.gate(supportsToleranceControl);
    Block block(tr("Power-Saving Setting"), read, AcInfoOps::savePowerSaving, job);
    if (separate) {
        block.field(tr("Turn Off FAN If No Cooling"), Field::flag(0))
            .field(tr("Set Limit Tolerance Control:"), tolerance)
            .field(tr("Turn Off FAN If No Heating"), Field::flag(2));
    } else {
        block.field(tr("Turn Off FAN If No Cooling Or Heating"), Field::flag(0))
            .field(tr("Set Limit Tolerance Control:"), tolerance);
    }
    // The keypad's second byte goes back as read, with or without a tolerance.
    if (!keyed)
        block.atLeast(2);
    // The lambda reads acNumber when it is called. The window sets that number only after the
    // constructor has run, so a value copied here would be too early.
    if (keyed)
        block.keyedBy([this] { return QByteArray(1, char(acNumber)); });
    // The index this block's radios will get in toleranceRadios, taken before they are appended at
    // the end. The callback needs it to find its own set, so nothing may be appended to the list
    // in between.
    const int radios = int(toleranceRadios.size());
    // A 3 where "3" is not offered shows as 1.
    block.gate(form).onShown([this, radios, separate, keyed](const QByteArray &record) {
        // The same offset as the tolerance field above: 1 for the separate and the keyed form, 2
        // for the keypad. The size test lets a shorter record pass without touching the radios.
        const int at = separate || keyed ? 1 : 2;
        if (record.size() > at && uchar(record.at(at)) == 3
            && !supportsThreeDegreeTolerance(target().state()))
            toleranceRadios.at(radios).first()->setChecked(true);
    });
    Block &added = addBlock(std::move(block));
    // Widget 1 is the tolerance in both branches because it is declared second in each; moving the
    // field would collect the wrong radios.
    toleranceRadios << added.widget(1)->findChildren<ThreadRadioButton *>().toVector();
}

// Keypad and per-AC form show the same two choices from byte 0. They differ in the read operation,
// the job number and whether the request carries the AC number.
void AirConditionerInfoPage0::addBlackOutBlock(BusOperation read, int job, Gate form, bool keyed)
{
    Block block(tr("Black Out Setting"), read, AcInfoOps::saveBlackOut, job);
    block.field(QString(), Field::u8(0)
                               .choices({{0, tr("Return To Last Status Upon Power On")},
                                         {1, tr("A/C Off Upon Power Restore")}})
                               .shownAs(EditorKind::Radio))
        .gate(std::move(form));
    if (keyed)
        block.keyedBy([this] { return QByteArray(1, char(acNumber)); });
    addBlock(std::move(block));
}

void AirConditionerInfoPage0::placeGroup(QGroupBox *group, Column column)
{
    Q_UNUSED(column)
    if (group == oledGroup || group->title() == tr("OLED Screen Saver"))
        pageGrid->addWidget(group, 4, 0);
    else
        pairRow->addWidget(group);
}

// Fits the page to the device: the third tolerance radio, the source group as a whole, and which
// of its two forms shows. It sets only visibility, so values already read stay in the widgets.
void AirConditionerInfoPage0::setDlgChanged()
{
    const DeviceState device = deviceState();
    const bool three = supportsThreeDegreeTolerance(device);
    for (const QVector<ThreadRadioButton *> &radios : qAsConst(toleranceRadios)) {
        // The third radio is hidden only in a full set of three; the size test also keeps at(2)
        // within the list.
        if (radios.size() == 3)
            radios.at(2)->setVisible(three);
    }
    const bool source = hasTemperatureSource(device);
    const bool plain = usesPlainTemperatureSource(device);
    sourceGroup->setVisible(source);
    indoorButton->setVisible(source && plain);
    outdoorButton->setVisible(source && plain);
    for (QWidget *widget : std::initializer_list<QWidget *>{humidityEnableBox, temperatureEnableBox, sensorLabels[0][0],
                                                            sensorEdits[0][0], sensorLabels[0][1], sensorEdits[0][1]})
        widget->setVisible(source && !plain);
    // The channel column depends on the last reply as well as on the device: longSource becomes
    // true only when readSource got the long form, and clearFields takes it back.
    sensorLabels[0][2]->setVisible(source && !plain && longSource);
    sensorEdits[0][2]->setVisible(source && !plain && longSource);
}

void AirConditionerInfoPage0::radioButtonTemperatureSource_clicked()
{
    const bool outdoor = outdoorButton->isChecked();
    for (int i = 0; i < 2; ++i) {
        sensorLabels[1][size_t(i)]->setVisible(outdoor);
        sensorEdits[1][size_t(i)]->setVisible(outdoor);
    }
    // The channel shows only if the outdoor source is picked and the device sent a record with
    // channels.
    sensorLabels[1][2]->setVisible(outdoor && longSource);
    sensorEdits[1][2]->setVisible(outdoor && longSource);
}

// The read flags and records go together with the shown values. Until the next good read the
// editors take no input and the saves have no record to encode over.
void AirConditionerInfoPage0::clearFields()
{
    controlRead = sourceRead = false;
    longSource = false;
    unitRecord.clear();
    controlRecord.clear();
    sourceRecord.clear();
    // Index -1 leaves the combo without a pick and the empty text says no code as read, which is
    // the state the type's Save click refuses.
    ChoiceReach::showRead(unitCombo, -1, QString());
    for (ThreadCheckBox *box : {humidityEnableBox, temperatureEnableBox})
        box->setChecked(false);
    for (size_t i = 0; i < 4; ++i) {
        fanBoxes[i]->setChecked(false);
        modeBoxes[i]->setChecked(false);
    }
    for (auto &row : sensorEdits) {
        for (ThreadLineEdit *edit : row)
            edit->setText(QString());
    }
}

// Takes the values for the save jobs out of the widgets, so a job works on one fixed set while the
// page may change. The serials stand for the marks as they are now; they are handed to clearSent
// after the device has taken the values.
void AirConditionerInfoPage0::captureInputs(int job)
{
    Q_UNUSED(job)
    inputs.unit = AcMarks::touchedOf({{Item::Unit, unitCombo->currentIndex() == 1}}, unitEditors());
    // All eight boxes are kept as shown besides the touched ones, because the keypad's save builds
    // its lists anew from the complete state.
    inputs.controlShown = controlOfWidgets();
    inputs.control = AcMarks::touchedOf(inputs.controlShown, controlEditors());
    inputs.longSource = longSource;
    inputs.source = AcMarks::touchedOf(sourceOfWidgets(), sourceEditors());
    inputs.unitSerials = AcMarks::serialsOf(unitEditors());
    inputs.controlSerials = AcMarks::serialsOf(controlEditors());
    inputs.sourceSerials = AcMarks::serialsOf(sourceEditors());
}

Values AirConditionerInfoPage0::controlOfWidgets() const
{
    // Fan boxes are shown Low, Medium, High, Auto.
    return {{Item::FanLow, fanBoxes[0]->isChecked()},   {Item::FanMedium, fanBoxes[1]->isChecked()},
            {Item::FanHigh, fanBoxes[2]->isChecked()},  {Item::FanAuto, fanBoxes[3]->isChecked()},
            {Item::ModeCool, modeBoxes[0]->isChecked()}, {Item::ModeHeat, modeBoxes[1]->isChecked()},
            {Item::ModeFan, modeBoxes[2]->isChecked()},  {Item::ModeAuto, modeBoxes[3]->isChecked()}};
}

AcMarks::Editors AirConditionerInfoPage0::unitEditors() const
{
    return {{Item::Unit, unitCombo}};
}

AcMarks::Editors AirConditionerInfoPage0::controlEditors() const
{
    return {{Item::FanLow, fanBoxes[0]},   {Item::FanMedium, fanBoxes[1]}, {Item::FanHigh, fanBoxes[2]},
            {Item::FanAuto, fanBoxes[3]},  {Item::ModeCool, modeBoxes[0]}, {Item::ModeHeat, modeBoxes[1]},
            {Item::ModeFan, modeBoxes[2]}, {Item::ModeAuto, modeBoxes[3]}};
}

AcMarks::Editors AirConditionerInfoPage0::sourceEditors() const
{
    return {{Item::Source, indoorButton},
            {Item::Enabled, temperatureEnableBox},
            {Item::Subnet, sensorEdits[1][0]},
            {Item::Device, sensorEdits[1][1]},
            {Item::Channel, sensorEdits[1][2]},
            {Item::HumidityEnabled, humidityEnableBox},
            {Item::HumiditySubnet, sensorEdits[0][0]},
            {Item::HumidityDevice, sensorEdits[0][1]},
            {Item::HumidityChannel, sensorEdits[0][2]}};
}

Values AirConditionerInfoPage0::sourceOfWidgets() const
{
    const bool plain = usesPlainTemperatureSource(deviceState());
    const bool outdoor = outdoorButton->isChecked();
    // The same radio has different codes in the two plain forms. With channels, indoor is 0 and
    // outdoor 1; without, indoor is 1 and outdoor 3. The split form has no source radio and gets
    // 0. readSource tests for the same outdoor codes, 1 and 3.
    return {{Item::Source, plain ? (longSource ? (outdoor ? 1 : 0) : (outdoor ? 3 : 1)) : 0},
            {Item::Enabled, temperatureEnableBox->isChecked()},
            {Item::Subnet, number(sensorEdits[1][0])},
            {Item::Device, number(sensorEdits[1][1])},
            {Item::Channel, number(sensorEdits[1][2])},
            {Item::HumidityEnabled, humidityEnableBox->isChecked()},
            {Item::HumiditySubnet, number(sensorEdits[0][0])},
            {Item::HumidityDevice, number(sensorEdits[0][1])},
            {Item::HumidityChannel, number(sensorEdits[0][2])}};
}

// Reads the unit from where this type keeps it and holds on to the raw byte, which saveUnit later
// encodes over.
bool AirConditionerInfoPage0::readUnit()
{
    const BusOperation &operation = unitFromStatus(target().deviceType) ? readStatusUnit : readBroadcastUnit;
    const BusReply reply = call(operation);
    const int at = unitFromStatus(target().deviceType) ? 0 : 4;
    if (!check(reply, operation))
        return false;
    // mid() gives an empty array if the reply ends before that byte. The record then stays empty,
    // and an empty unit record is what keeps the combo locked and the save refused.
    unitRecord = reply.content().mid(at, 1);
    // A unit byte past °F is said as read and goes as read until a pick.
    const int code = unitRecord.isEmpty() ? 0 : uchar(unitRecord.at(0));
    // Codes 0 and 1 select their item; a 2 selects nothing and is told as the text "2".
    ChoiceReach::showRead(unitCombo, code <= 1 ? code : -1, QString::number(code));
    const AcMarks::Editors editors = unitEditors();
    onGui([editors] { AcMarks::clear(editors); });
    return true;
}

// Fills the fan and mode boxes. Devices with several ACs send flags that the layout decodes; the
// keypad sends counted lists of codes. The per-AC form also keeps its bytes, cut to the needed
// length, as the base for the next save.
bool AirConditionerInfoPage0::readControl()
{
    if (perAc()) {
        const Layout layout = controlFlags();
        const BusReply reply = readFor(AcInfoOps::readControl, readControlPlain, layout.needed());
        if (!reply.ok())
            return false;
        controlRecord = reply.content().left(layout.needed());
        const Values values = layout.decode(controlRecord);
        const Item fans[] = {Item::FanLow, Item::FanMedium, Item::FanHigh, Item::FanAuto};
        const Item modes[] = {Item::ModeCool, Item::ModeHeat, Item::ModeFan, Item::ModeAuto};
        for (size_t i = 0; i < 4; ++i) {
            fanBoxes[i]->setChecked(values.value(fans[i]).toBool());
            modeBoxes[i]->setChecked(values.value(modes[i]).toBool());
        }
        const AcMarks::Editors editors = controlEditors();
        onGui([editors] { AcMarks::clear(editors); });
        controlRead = true;
        return true;
    }
    // The keypad lists its fan codes (0 Auto, 1 High, 2 Medium, 3 Low) and
    // mode codes (0 Cool, 1 Heat, 2 FAN, 3 Auto), each after its count.
    const BusReply reply = call(readControlPlain);
    if (!check(reply, readControlPlain))
        return false;
    // Turns a fan code into a box index: code 0 is Auto in box 3, code 3 is Low in box 0. Mode
    // codes already follow the box order and need no table.
    const size_t fanBoxOfCode[] = {3, 2, 1, 0};
    const int fanCount = reply.byte(0);
    // A count outside 1 to 4 is not trusted and ticks nothing. The loop only ticks boxes, so it
    // relies on clearFields having unticked them first.
    if (fanCount >= 1 && fanCount <= 4) {
        for (int i = 1; i <= fanCount; ++i) {
            const int code = reply.byte(i);
            if (code >= 0 && code <= 3)
                fanBoxes[fanBoxOfCode[code]]->setChecked(true);
        }
    }
    const int modeCount = reply.byte(5);
    if (modeCount >= 1 && modeCount <= 5) {
        // The mode codes start at byte 6, right after their count in byte 5: a count of 4 covers
        // bytes 6 to 9. A code above 3 has no box and is passed over.
        for (int i = 6; i < 6 + modeCount; ++i) {
            const int code = reply.byte(i);
            if (code >= 0 && code <= 3)
                modeBoxes[size_t(code)]->setChecked(true);
        }
    }
    controlRead = true;
    return true;
}

bool AirConditionerInfoPage0::readSource()
{
    const DeviceState device = target().state();
    // A device without the setting is no failure: returning true lets the read chain go on to the
    // steps after this one.
    if (!hasTemperatureSource(device))
        return true;
    BusReply reply = call(AcInfoOps::readSource);
    if (!check(reply, AcInfoOps::readSource))
        return false;
    const bool plain = usesPlainTemperatureSource(device);
    const int length = reply.content().size();
    // The reply's own length tells whether channels are in it. A plain reply of 3 bytes is the
    // short form and one of 4 the long; for the split form the long one starts at 7 bytes. The
    // layout, the source codes and the channel column all follow from this.
    const bool longForm = plain ? length >= 4 : length >= 7;
    const Layout layout = temperatureSource(plain, longForm);
    // A reply shorter than its form is no read (nothing past it is taken).
    if (!reply.need(layout.needed())) {
        check(reply, AcInfoOps::readSource);
        return false;
    }
    sourceRecord = reply.content().left(layout.needed());
    const Values values = layout.decode(sourceRecord);
    longSource = longForm;
    sensorEdits[1][0]->setText(values.value(Item::Subnet).toString());
    sensorEdits[1][1]->setText(values.value(Item::Device).toString());
    if (longForm)
        sensorEdits[1][2]->setText(values.value(Item::Channel).toString());
    if (plain) {
        const int outdoorCode = longForm ? 1 : 3;
        (values.value(Item::Source).toInt() == outdoorCode ? outdoorButton : indoorButton)->setChecked(true);
    } else {
        temperatureEnableBox->setChecked(values.value(Item::Enabled).toBool());
        humidityEnableBox->setChecked(values.value(Item::HumidityEnabled).toBool());
        sensorEdits[0][0]->setText(values.value(Item::HumiditySubnet).toString());
        sensorEdits[0][1]->setText(values.value(Item::HumidityDevice).toString());
        if (longForm)
            sensorEdits[0][2]->setText(values.value(Item::HumidityChannel).toString());
        for (size_t row = 0; row < 2; ++row) {
            sensorLabels[row][2]->setVisible(longForm);
            sensorEdits[row][2]->setVisible(longForm);
        }
    }
    const AcMarks::Editors editors = sourceEditors();
    onGui([editors] { AcMarks::clear(editors); });
    sourceRead = true;
    return true;
}

// Index -1 alone does not stop the save: a unit code that has no item is said as read, and it goes
// back unchanged. Only a combo with neither a pick nor such a text is refused.
void AirConditionerInfoPage0::pushButtonTemperatureType_clicked()
{
    if (unitCombo->currentIndex() < 0 && !ChoiceReach::saysAsRead(unitCombo)) {
        emit signalsMessage(tr("Please select temperature type!"), InfoFailure);
        return;
    }
    // The unit byte goes back as read: without a good read there is none.
    requestSaveOfRead(!unitRecord.isEmpty(), 2);
}

// Picks the job of the one block whose gate holds for the device, by the same conditions as in the
// constructor. Type 7070 must be tested first, because hasCombinedFanOff is true for it as well.
void AirConditionerInfoPage0::pushButtonPowerSaving_clicked()
{
    const DeviceState device = deviceState();
    requestSave(device.type == 7070 ? 13 : hasCombinedFanOff(device) ? 3 : 23);
}

void AirConditionerInfoPage0::pushButtonBlackOut_clicked()
{
    requestSave(deviceType == 7070 ? 14 : 4);
}

void AirConditionerInfoPage0::pushButtonACControl_clicked()
{
    requestSaveOfRead(controlRead, 5);
}

void AirConditionerInfoPage0::pushButtonTemperatureSource_clicked()
{
    if (!hasTemperatureSource(deviceState()))
        return;
    // Only touched values are handed to the check, so a number the device already held does not
    // stand in the way of saving something else.
    const QString broadcast = temperatureSource(usesPlainTemperatureSource(deviceState()), longSource)
                                  .refusedBusNumber(AcMarks::touchedOf(sourceOfWidgets(), sourceEditors()));
    if (!broadcast.isEmpty()) {
        emit signalsMessage(broadcast, InfoFailure);
        return;
    }
    requestSaveOfRead(sourceRead, 6);
}

void AirConditionerInfoPage0::pushButtonOLED_clicked()
{
    requestSave(7);
}

// Sends one request and reports success at once, so it fits only the last request of a job.
// Anything that must go before it is sent with call and check alone.
bool AirConditionerInfoPage0::finishSave(const BusOperation &operation, const QByteArray &content)
{
    if (!check(call(operation, content), operation))
        return false;
    report(QStringLiteral("Success!"), InfoSuccess);
    return true;
}

// Writes the unit to each place the type keeps it. Type 7070 gets the status unit alone, type 9010
// the broadcast record alone, and type 426 first the broadcast record and then the status unit.
void AirConditionerInfoPage0::saveUnit()
{
    const int type = target().deviceType;
    const QByteArray unit = unitLayout().encode(inputs.unit, unitRecord);
    const AcMarks::Serials sent = inputs.unitSerials;
    // Runs only after the last write has succeeded. If the second of two writes fails, the old
    // record and the user's mark stay, so the next Save sends the pick again.
    auto saved = [this, unit, sent] {
        unitRecord = unit;
        onGui([sent] { AcMarks::clearSent(sent); });
    };
    if (type == 7070) {
        if (finishSave(saveStatusUnit, unit))
            saved();
        return;
    }
    // The broadcast record's first four bytes go back as the device has them now.
    const BusReply broadcast = call(saveReadBroadcast);
    if (!check(broadcast, saveReadBroadcast))
        return;
    // Four bytes as just read plus the unit make a record with the unit at offset 4, the place
    // readUnit takes it from.
    const QByteArray record = broadcast.content().left(4) + unit;
    if (!unitFromStatus(type)) {
        if (finishSave(saveBroadcastUnit, record))
            saved();
        return;
    }
    if (check(call(saveBroadcastUnit, record), saveBroadcastUnit) && finishSave(saveStatusUnit, unit))
        saved();
}

// Per-AC devices get their flags with only the touched ones changed. The keypad gets both lists
// rebuilt from all the boxes.
void AirConditionerInfoPage0::saveControl()
{
    if (perAc()) {
        const QByteArray flags = controlFlags().encode(inputs.control, controlRecord);
        if (finishSave(AcInfoOps::saveControl, acKey() + flags)) {
            // Cut to the same length as after a read, so the next save encodes over a record of
            // the same shape.
            controlRecord = flags.left(controlFlags().needed());
            const AcMarks::Serials sent = inputs.controlSerials;
            onGui([sent] { AcMarks::clearSent(sent); });
        }
        return;
    }
    // The keypad's lists: every slot holds its code when checked, else 0.
    auto on = [this](Item item) { return inputs.controlShown.value(item).toBool(); };
    QByteArray lists(keypadControlLength, '\0');
    lists[0] = 4;
    lists[2] = char(on(Item::FanHigh) ? 1 : 0);
    lists[3] = char(on(Item::FanMedium) ? 2 : 0);
    lists[4] = char(on(Item::FanLow) ? 3 : 0);
    lists[5] = 5;
    lists[7] = char(on(Item::ModeHeat) ? 1 : 0);
    lists[8] = char(on(Item::ModeFan) ? 2 : 0);
    lists[9] = char(on(Item::ModeAuto) ? 3 : 0);
    finishSave(AcInfoOps::saveControl, lists);
}

void AirConditionerInfoPage0::saveSource()
{
    const bool plain = usesPlainTemperatureSource(target().state());
    // The form is the one captured with the values: the layout must match the one sourceRecord was
    // read with, or the values would land on the wrong bytes.
    const QByteArray record =
        temperatureSource(plain, inputs.longSource).encode(inputs.source, sourceRecord);
    if (finishSave(AcInfoOps::saveSource, record)) {
        sourceRecord = record;
        const AcMarks::Serials sent = inputs.sourceSerials;
        onGui([sent] { AcMarks::clearSent(sent); });
    }
}

// ---------------------------------------------------------------- Temperature Range

AirConditionerInfoPage1::AirConditionerInfoPage1(QWidget *parent)
    : AcInfoPage("AirConditionerInfoPage1", parent)
{
    auto *page = new QVBoxLayout(this);
    auto *group = new QGroupBox(tr("Temperature Range"), this);
    page->addWidget(group);
    auto *grid = new QGridLayout(group);
    auto *save = saveButton(group);
    grid->addWidget(save, 0, 0, Qt::AlignRight);
    const QStringList titles{tr("Cool Range"), tr("Heat Range"), tr("Auto Range")};
    for (int pair = 0; pair < 3; ++pair) {
        auto *box = new QGroupBox(titles.at(pair), group);
        auto *rows = new QGridLayout(box);
        for (int end = 0; end < 2; ++end) {
            // Gives 0 and 1 for cool, 2 and 3 for heat, 4 and 5 for auto. An even index is
            // therefore a low limit, and index ^ 1 is its partner; the record's bytes and the item
            // lists below follow the same order.
            const size_t index = size_t(2 * pair + end);
            sliders[index] = new ThreadSlider(Qt::Horizontal, box);
            sliders[index]->setFocusPolicy(Qt::StrongFocus);
            sliders[index]->setTickPosition(QSlider::TicksBothSides);
            sliders[index]->setTickInterval(10);
            sliders[index]->setSingleStep(1);
            sliders[index]->QSlider::setRange(0, 255);
            labels[index] = new ThreadLabel(QString(), box);
            labels[index]->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
            rows->addWidget(new QLabel(end == 0 ? tr("Low-Limit:") : tr("High-Limit:"), box), end, 0);
            rows->addWidget(sliders[index], end, 1);
            rows->addWidget(labels[index], end, 2);
            connect(sliders[index], &QSlider::valueChanged, this, &AirConditionerInfoPage1::valueChanged);
            UserMark::watch(sliders[index]);
            // The label is written again after a user's action, because limitValue answers
            // differently once the slider is marked.
            UserMark::afterAction(sliders[index], this, [this, index] { showLimit(index); });
        }
        rows->setRowStretch(2, 1);
        grid->addWidget(box, pair + 1, 0);
    }
    grid->setRowStretch(4, 1);
    connect(save, &QPushButton::clicked, this, &AirConditionerInfoPage1::pushButtonOk_clicked);
    addReadStep([this] { return readTemperatureRange(); });
    addJob(2, [this] { saveTemperatureRange(); });
    // A slider always stands somewhere: over a failed read it takes no input.
    keepEditorsUntilRead({sliders.begin(), sliders.end()}, [this] { return rangeRead; });
}

// Uses what the page itself knows of the device. A unit other than 0 counts as 1 when the limits
// are looked up.
void AirConditionerInfoPage1::applyTemperatureLimits()
{
    for (int index = 0; index < 6; ++index) {
        int low = 0;
        int high = 0;
        temperatureLimits(deviceType, firmwareVersion, temperatureUnit ? 1 : 0, index, low, high);
        sliders[size_t(index)]->setRange(low, high);
    }
}

// The value that counts for a limit, which need not be where the slider stands. If the device
// holds 90 and the slider ends at 86, the slider stands at 86, but the label, the pair check and
// the save use 90 until the user moves it. Without a record the slider's position is all there is.
int AirConditionerInfoPage1::limitValue(size_t index) const
{
    if (UserMark::isMarked(sliders[index]))
        return sliders[index]->value();
    return rangeRecord.size() > int(index) ? uchar(rangeRecord.at(int(index))) : sliders[index]->value();
}

void AirConditionerInfoPage1::showLimit(size_t index)
{
    labels[index]->setText(QStringLiteral("%1 %2").arg(limitValue(index)).arg(acUnitText(temperatureUnit)));
}

// Keeps a limit the user moves on its side of the partner and refreshes its label. It finds the
// slider through sender() and does nothing for a sender that is not one of the six.
void AirConditionerInfoPage1::valueChanged(int value)
{
    auto *slider = qobject_cast<ThreadSlider *>(sender());
    const auto at = std::find(sliders.begin(), sliders.end(), slider);
    if (at == sliders.end())
        return;
    const size_t index = size_t(at - sliders.begin());
    // The pair rule is the user's: a read landing shows what the device
    // holds. The limit moved stops at its partner, or at its slider's end
    // where the slider cannot reach it (the save then refuses the pair).
    if (!isThreadRunning() && UserMark::isMarked(slider)) {
        // The partner is the neighbour in the pair: 2 ^ 1 is 3 and 3 ^ 1 is 2, heat low and heat
        // high. Its value comes from limitValue, so an untouched partner counts with what the
        // device holds.
        const int kept = TemperaturePair::kept(index % 2 == 0, value, limitValue(index ^ 1));
        if (kept != value) {
            // Without the blocker, setting the slider back would call this slot again. The label
            // is brought up to date by the call at the end.
            const QSignalBlocker quiet(slider);
            slider->QSlider::setValue(kept);
        }
    }
    showLimit(index);
}

void AirConditionerInfoPage1::clearFields()
{
    rangeRead = false;
    rangeRecord.clear();
    trailing = QByteArray(2, '\0');
    // The ranges come before the positions, since the loop below puts each slider at the minimum
    // of its new range.
    applyTemperatureLimits();
    for (size_t index = 0; index < 6; ++index) {
        sliders[index]->setValue(sliders[index]->minimum());
        showLimit(index);
    }
}

// Encodes the whole record here rather than in the job. The values of all six sliders are
// collected first, and touchedOf then leaves only the marked ones to be written over rangeRecord.
void AirConditionerInfoPage1::captureInputs(int job)
{
    Q_UNUSED(job)
    const Item order[] = {Item::CoolLow, Item::CoolHigh, Item::HeatLow, Item::HeatHigh, Item::AutoLow, Item::AutoHigh};
    Values touched;
    AcMarks::Editors editors;
    for (size_t index = 0; index < 6; ++index) {
        editors.append({order[index], sliders[index]});
        touched.insert(order[index], limitValue(index));
    }
    pending = range().encode(AcMarks::touchedOf(touched, editors), rangeRecord);
    pendingSerials = AcMarks::serialsOf(editors);
}

// Reads the unit and the limits, then hands everything to the page in one queued change. It
// returns true before that change has run, so rangeRead turns true a little later than the step
// ends.
bool AirConditionerInfoPage1::readTemperatureRange()
{
    const Target &device = target();
    const Layout layout = range();
    BusReply reply;
    int unitAt = -1;
    int trailingAt = layout.length();
    if (perAc()) {
        // Per-AC devices keep the unit outside the range record, so it is fetched first; if that
        // fails, the limits are not asked for, as they could not be shown with their unit.
        const BusReply unit = call(readRangeUnit);
        if (!check(unit, readRangeUnit))
            return false;
        temperatureUnit = uchar(unit.byte(4));
        // The two bytes beyond the layout are the trailing ones that the save sends back. If the
        // layout is 6 bytes long, they are bytes 6 and 7 here and bytes 7 and 8 on the keypad,
        // where the unit is byte 6.
        reply = readFor(readRange, readRangePlain, layout.length() + 2);
    } else {
        // The keypad keeps its unit between the limits and the trailing bytes.
        unitAt = layout.length();
        trailingAt = unitAt + 1;
        reply = call(readRangePlain);
        check(reply, readRangePlain);
        if (reply.ok())
            temperatureUnit = uchar(reply.byte(unitAt));
    }
    if (!reply.ok())
        return false;
    const Values values = layout.decode(reply.content());
    const QByteArray record = reply.content().left(layout.length());
    const QByteArray rest = reply.content().mid(trailingAt, 2);
    const float version = device.firmwareVersion;
    const int type = device.deviceType;
    const uchar unit = temperatureUnit;
    // Type, version and unit are copied in, so the ranges match the device this job read even if
    // the page has moved on. Range, record, marks and labels change within one call, and no user
    // input can fall in between.
    onGui([this, values, record, rest, version, type, unit] {
        for (int index = 0; index < 6; ++index) {
            int low = 0;
            int high = 0;
            temperatureLimits(type, version, unit ? 1 : 0, index, low, high);
            const QSignalBlocker quiet(sliders[size_t(index)]);
            // The range must be set before the value, because a slider clamps a value to the range
            // it has at that moment.
            sliders[size_t(index)]->QSlider::setRange(low, high);
        }
        const Item order[] = {Item::CoolLow, Item::CoolHigh, Item::HeatLow, Item::HeatHigh, Item::AutoLow, Item::AutoHigh};
        // What the device holds is shown as it is: the pair rule is the
        // user's, not the read's.
        trailing = rest;
        rangeRecord = record;
        for (size_t i = 0; i < 6; ++i) {
            const QSignalBlocker quiet(sliders[i]);
            sliders[i]->QSlider::setValue(values.value(order[i]).toInt());
            // The mark goes and the record is already in place before showLimit runs, since
            // limitValue looks at both. Otherwise the label could show the slider's clamped
            // position.
            UserMark::clear(sliders[i]);
            showLimit(i);
        }
        rangeRead = true;
    });
    return true;
}

void AirConditionerInfoPage1::pushButtonOk_clicked()
{
    // Checks the pairs 0/1, 2/3 and 4/5, each with the news of whether the user moved one of its
    // two limits. Without a read the loop does not run, and the refusal is left to
    // requestSaveOfRead.
    for (size_t low = 0; rangeRead && low < 6; low += 2) {
        const QString refused = TemperaturePair::refusal(
            UserMark::isMarked(sliders[low]) || UserMark::isMarked(sliders[low + 1]), limitValue(low),
            limitValue(low + 1));
        if (!refused.isEmpty()) {
            emit signalsMessage(refused, InfoFailure);
            return;
        }
    }
    requestSaveOfRead(rangeRead, 2);
}

void AirConditionerInfoPage1::saveTemperatureRange()
{
    // The limits were encoded in captureInputs; the two trailing bytes follow them as they were
    // read.
    if (!check(call(saveRange, acKey() + pending + trailing), saveRange))
        return;
    // The device now holds what was sent.
    const QByteArray sent = pending;
    const AcMarks::Serials marks = pendingSerials;
    // The record takes over the sent values before the labels are drawn: with the marks cleared,
    // limitValue falls back on the record.
    onGui([this, sent, marks] {
        rangeRecord = sent;
        AcMarks::clearSent(marks);
        for (size_t i = 0; i < 6; ++i)
            showLimit(i);
    });
    report(QStringLiteral("Success!"), InfoSuccess);
}

// ---------------------------------------------------------------- sensor monitors

SensorMonitorPage::SensorMonitorPage(const Form &declared, QWidget *parent)
    : AcInfoPage(declared.className, parent)
    , form(declared)
{
    auto *page = new QVBoxLayout(this);
    group = new ThreadGroupBox(form.title, this);
    page->addWidget(group);
    auto *grid = new QGridLayout(group);
    const QStringList modes{tr("Use Internal Sensor"), tr("Use External Sensor"), tr("Use Average Value"),
                            tr("Use VRF Room Temperature")};
    modeGroup = new QButtonGroup(group);
    // The button's id is the mode code sent by the device. Without the VRF mode the fourth entry
    // of modeButtons stays null, which is why the loops over it test the pointer.
    const int modeCount = form.vrfMode ? 4 : 3;
    for (int i = 0; i < modeCount; ++i) {
        modeButtons[size_t(i)] = new ThreadRadioButton(modes.at(i), group);
        modeGroup->addButton(modeButtons[size_t(i)], i);
        grid->addWidget(modeButtons[size_t(i)], i, 0);
        connect(modeButtons[size_t(i)], &QRadioButton::clicked, this, &SensorMonitorPage::applyVisibility);
    }
    modeButtons[0]->QRadioButton::setChecked(true);
    if (form.vrfMode)
        modeButtons[3]->hide();
    modeSaid = new QLabel(group);
    modeSaid->hide();
    grid->addWidget(modeSaid, modeCount, 1);
    auto *save = saveButton(group);
    grid->addWidget(save, 0, 1, Qt::AlignRight);
    auto *sensors = new QGridLayout;
    const QStringList titles{tr("Subnet ID"), tr("Device ID"), tr("Channel NO")};
    for (int i = 0; i < 3; ++i) {
        headings[size_t(i)] = new ThreadLabel(titles.at(i), group);
        headings[size_t(i)]->hide();
        sensors->addWidget(headings[size_t(i)], 0, i + 1);
    }
    for (int entry = 0; entry < sensorEntries; ++entry) {
        sensorBoxes[size_t(entry)] = new ThreadCheckBox(form.sensorText.arg(entry + 1), group);
        sensorBoxes[size_t(entry)]->hide();
        sensors->addWidget(sensorBoxes[size_t(entry)], entry + 1, 0);
        for (int i = 0; i < 3; ++i) {
            sensorEdits[size_t(entry)][size_t(i)] = numberEdit(group);
            sensorEdits[size_t(entry)][size_t(i)]->hide();
            sensors->addWidget(sensorEdits[size_t(entry)][size_t(i)], entry + 1, i + 1);
        }
    }
    sensors->setRowStretch(5, 1);
    grid->addLayout(sensors, modeCount, 0);
    grid->setRowStretch(modeCount, 1);
    if (form.showRoom) {
        showRoomBox = new ThreadCheckBox(tr("Show Room Temperature"), group);
        showRoomBox->hide();
        grid->addWidget(showRoomBox, modeCount + 1, 0);
    }
    connect(save, &QPushButton::clicked, this, &SensorMonitorPage::pushButtonOk_clicked);
    // The switch is read only after the sensor record came, and the step succeeds only with both.
    addReadStep([this] { return readMonitor() && readShowRoomTemperature(); });
    addJob(2, [this] { saveMonitor(); });
    // The mode radios pick one value, marked on the first.
    for (ThreadRadioButton *button : modeButtons) {
        if (button)
            UserMark::watch(button, modeButtons[0]);
    }
    for (int entry = 0; entry < sensorEntries; ++entry) {
        for (const auto &editor : entryEditors(entry))
            UserMark::watch(editor.second);
    }
    if (showRoomBox)
        UserMark::watch(showRoomBox);
    // The modes, sensors and switch take input only once both records came;
    // the page's own rule then settles the first sensor box.
    QVector<QWidget *> kept = AcMarks::widgetsOf(editors());
    for (ThreadRadioButton *button : modeButtons) {
        if (button && !kept.contains(button))
            kept << button;
    }
    keepEditorsUntilRead(kept, [this] { return monitorRead && (!switchNeeded() || showRoomRead); },
                         [this] { applyVisibility(); });
}

// Asked on the page's side, from the device state the page holds. The jobs ask the same question
// of target().state().
bool SensorMonitorPage::switchNeeded() const
{
    return form.showRoom && showRoomSupported(deviceState());
}

AcMarks::Editors SensorMonitorPage::entryEditors(int entry) const
{
    return sensorRow(sensorBoxes[size_t(entry)], sensorEdits[size_t(entry)]);
}

// The switch must stay last in this list: when only the switch failed to go, saveMonitor drops the
// last serial to keep its mark.
AcMarks::Editors SensorMonitorPage::editors() const
{
    AcMarks::Editors all{{Item::Source, modeButtons[0]}};
    for (int entry = 0; entry < sensorEntries; ++entry)
        all += entryEditors(entry);
    if (showRoomBox)
        all.append({Item::Enabled, showRoomBox});
    return all;
}

// In VRF mode showVisibility ticks the first sensor by program, not by the user's hand. Its enable
// value is therefore added here when the user picked that mode; otherwise the new mode would go
// out with the first sensor's enable byte as read.
Values SensorMonitorPage::entryTouched(int entry) const
{
    Values touched = AcMarks::touchedOf(entryOfWidgets(entry), entryEditors(entry));
    if (entry == 0 && form.vrfMode && checkedMode() == 3 && UserMark::isMarked(modeButtons[0]))
        touched.insert(Item::Enabled, sensorBoxes[0]->isChecked());
    return touched;
}

// Also gives 0 when no radio is ticked, as after a mode code that no radio names. captureInputs
// therefore writes the mode only if the radios are marked.
int SensorMonitorPage::checkedMode() const
{
    for (size_t i = 1; i < modeButtons.size(); ++i) {
        if (modeButtons[i] && modeButtons[i]->isChecked())
            return int(i);
    }
    return 0;
}

void SensorMonitorPage::applyVisibility()
{
    showVisibility(checkedMode(), channels(), vrfSupported(deviceState()));
}

// Mode 0 hides the sensor rows, 1 and 2 show every row, and 3 shows the first row alone. The
// channel column needs a shown row and a record with channels.
void SensorMonitorPage::showVisibility(int mode, bool withChannels, bool vrfOffered)
{
    const bool vrf = form.vrfMode && mode == 3 && vrfOffered;
    const bool any = mode != 0;
    const bool all = mode == 1 || mode == 2;
    if (form.vrfMode) {
        // In VRF mode the first sensor is ticked and locked, so the user cannot untick it while
        // that mode stands. Another mode unlocks it and leaves the tick as it is.
        if (vrf)
            sensorBoxes[0]->setChecked(true);
        sensorBoxes[0]->setEnabled(!vrf);
    }
    for (ThreadLabel *heading : headings)
        heading->setVisible(any);
    for (size_t entry = 0; entry < sensorBoxes.size(); ++entry) {
        const bool shown = entry == 0 ? any : all;
        sensorBoxes[entry]->setVisible(shown);
        sensorEdits[entry][0]->setVisible(shown);
        sensorEdits[entry][1]->setVisible(shown);
        sensorEdits[entry][2]->setVisible(shown && withChannels);
    }
}

void SensorMonitorPage::clearFields()
{
    channelNumbers = false;
    monitorRead = false;
    showRoomRead = false;
    monitorRecord.clear();
    showRoomRecord.clear();
    if (showRoomBox)
        showRoomBox->setChecked(false);
    for (size_t entry = 0; entry < sensorBoxes.size(); ++entry) {
        sensorBoxes[entry]->setChecked(false);
        for (ThreadLineEdit *edit : sensorEdits[entry])
            edit->setText(QString());
    }
}

void SensorMonitorPage::captureInputs(int job)
{
    Q_UNUSED(job)
    inputs.showRoom = showRoomBox ? AcMarks::touchedOf({{Item::Enabled, showRoomBox->isChecked()}},
                                                       {{Item::Enabled, showRoomBox}})
                                  : Values();
    inputs.showRoomRecord = showRoomRecord;
    inputs.serials = AcMarks::serialsOf(editors());
    // What the device holds, each value the user touched written over it as
    // its code. (A layout encodes up to its own end: the bytes after it are
    // kept.)
    const auto over = [this](const Layout &layout, const Values &values) {
        // Each call works on the result of the one before, so mode and entries add up in
        // inputs.entries, which starts as a copy of the device's record.
        const QByteArray encoded = layout.encode(values, inputs.entries);
        inputs.entries = encoded + inputs.entries.mid(encoded.size());
    };
    inputs.entries = monitorRecord;
    // An untouched mode stays as the device sent it, even a code the page has no radio for.
    if (UserMark::isMarked(modeButtons[0]))
        over(monitorMode(), {{Item::Source, checkedMode()}});
    const bool withChannels = channels();
    for (int entry = 0; entry < sensorEntries; ++entry)
        over(sensorEntry(entry, withChannels), entryTouched(entry));
}

Values SensorMonitorPage::entryOfWidgets(int entry) const
{
    const auto &edits = sensorEdits[size_t(entry)];
    return {{Item::Enabled, sensorBoxes[size_t(entry)]->isChecked()},
            {Item::Subnet, number(edits[0])},
            {Item::Device, number(edits[1])},
            {Item::Channel, number(edits[2])}};
}

void SensorMonitorPage::pushButtonOk_clicked()
{
    const bool read = monitorRead && (!switchNeeded() || showRoomRead);
    if (saysNotRead(read))
        return;
    const int mode = checkedMode();
    // These two modes show and use every row, so no address may be missing. In the other modes
    // empty fields are let through.
    if (mode == 1 || mode == 2) {
        for (const auto &edits : sensorEdits) {
            if (edits[0]->text().isEmpty() || edits[1]->text().isEmpty()) {
                emit signalsMessage(tr("Please input subnet id and device id!"), InfoFailure);
                return;
            }
        }
        if (channels()) {
            for (const auto &edits : sensorEdits) {
                if (edits[2]->text().isEmpty()) {
                    emit signalsMessage(tr("Please input channel!"), InfoFailure);
                    return;
                }
            }
        }
    }
    for (int entry = 0; entry < sensorEntries; ++entry) {
        // Only touched numbers are judged, for hidden rows too, since a value typed before the
        // mode was changed is still sent.
        const QString broadcast = sensorEntry(entry, channels()).refusedBusNumber(entryTouched(entry));
        if (!broadcast.isEmpty()) {
            emit signalsMessage(broadcast, InfoFailure);
            return;
        }
    }
    requestSaveOfRead(read, 2);
}

// Reads mode and sensors in one record and derives from its length whether the entries have
// channels. The record, the widgets and the visibility then all follow that one answer.
bool SensorMonitorPage::readMonitor()
{
    // The keypads and the temperature form without channels send 3-byte
    // entries: a record of at most 13 bytes after the AC number.
    const bool keyed = form.channelsAlways || perAc();
    const BusOperation &operation = keyed ? form.read : form.readPlain;
    BusReply reply = call(operation, keyed ? QByteArray(1, char(acNumber)) : QByteArray());
    if (keyed)
        AcOps::takeKey(reply, acNumber);
    // The entries' form is the length the device sent.
    const bool withChannels = form.channelsAlways || (reply.ok() && reply.content().size() > 13);
    // One mode byte plus the entries: for four sensors that is 13 bytes without channels and 17
    // with them. A reply of 14 to 16 bytes counts as the longer form and then fails for being too
    // short.
    const int needed = 1 + sensorEntries * (withChannels ? 4 : 3);
    reply.need(needed);
    if (!check(reply, operation))
        return false;
    const QByteArray record = reply.content();
    const DeviceState device = target().state();
    // A mode no shown radio names is said as read, no radio ticked, and
    // goes as read until one is clicked.
    const int code = reply.byte(0);
    // Code 3 has a radio only if both the form and the device offer it. On other devices it is
    // said as a number like any unknown code, and mode 0 keeps the sensor rows hidden.
    const bool named = (code >= 0 && code <= 2) || (code == 3 && form.vrfMode && vrfSupported(device));
    const int mode = named ? code : 0;
    ChoiceReach::showRead(modeGroup, named ? code : -1, QString::number(code), modeSaid);
    monitorRecord = record.left(needed);
    for (int entry = 0; entry < sensorEntries; ++entry) {
        const Values values = sensorEntry(entry, withChannels).decode(record);
        const auto &edits = sensorEdits[size_t(entry)];
        sensorBoxes[size_t(entry)]->setChecked(values.value(Item::Enabled).toBool());
        edits[0]->setText(values.value(Item::Subnet).toString());
        edits[1]->setText(values.value(Item::Device).toString());
        if (withChannels)
            edits[2]->setText(values.value(Item::Channel).toString());
    }
    channelNumbers = withChannels;
    monitorRead = true;
    // The job's own view of the device: the page's may not have the firmware yet.
    showVisibility(mode, withChannels, vrfSupported(device));
    // The switch is left out here, because it has not been read yet; readShowRoomTemperature
    // clears its mark after its own read.
    AcMarks::Editors shown{{Item::Source, modeButtons[0]}};
    for (int entry = 0; entry < sensorEntries; ++entry)
        shown += entryEditors(entry);
    onGui([shown] { AcMarks::clear(shown); });
    return true;
}

bool SensorMonitorPage::readShowRoomTemperature()
{
    // True without a read where there is no switch. showRoomRead stays false then, and the save
    // goes by switchNeeded before it asks for that flag.
    if (!form.showRoom || !showRoomSupported(target().state()))
        return true;
    const BusReply reply = call(AcInfoOps::readShowRoom);
    if (!check(reply, AcInfoOps::readShowRoom))
        return false;
    showRoomRecord = reply.content().left(1);
    showRoomBox->setChecked(showRoomSwitch().decode(showRoomRecord).value(Item::Enabled).toBool());
    // The queued call runs later; the guarded pointer turns null if the box has been destroyed by
    // then.
    QPointer<QWidget> box = showRoomBox;
    onGui([box] {
        if (box)
            UserMark::clear(box);
    });
    showRoomRead = true;
    return true;
}

// Sends the sensor record and then, where the device has one, the room temperature switch. Success
// is reported only after both. If the switch fails, the sensors already count as saved, and only
// the switch remains marked for the next Save.
void SensorMonitorPage::saveMonitor()
{
    const bool keyed = form.channelsAlways || perAc();
    BusReply reply = call(form.save, (keyed ? QByteArray(1, char(acNumber)) : QByteArray()) + inputs.entries);
    // The humidity save names the AC it stored.
    if (form.channelsAlways)
        AcOps::takeKey(reply, acNumber);
    if (!check(reply, form.save)) {
        // After a Stop the switch, never sent, is named with the record.
        if (BroadcastSocket::stopRequested() && form.showRoom && showRoomSupported(target().state()))
            noteNotSent(AcInfoOps::saveShowRoom.name);
        return;
    }
    monitorRecord = inputs.entries;
    AcMarks::Serials sentMarks = inputs.serials;
    // The switch goes only after the device took the sensor record.
    if (form.showRoom && showRoomSupported(target().state())) {
        // An untouched switch goes back as the byte that was read.
        const QByteArray sent = showRoomSwitch().encode(inputs.showRoom, inputs.showRoomRecord);
        if (!check(call(AcInfoOps::saveShowRoom, sent), AcInfoOps::saveShowRoom)) {
            // The switch's mark stays: it did not go.
            if (showRoomBox)
                sentMarks.removeLast();
            onGui([sentMarks] { AcMarks::clearSent(sentMarks); });
            return;
        }
        showRoomRecord = sent;
    }
    onGui([sentMarks] { AcMarks::clearSent(sentMarks); });
    report(QStringLiteral("Success!"), InfoSuccess);
}

// Declares the form with VRF mode and room temperature switch. Whether the entries have channels
// is left to the length of the reply.
AirConditionerInfoPage2::AirConditionerInfoPage2(QWidget *parent)
    : SensorMonitorPage({"AirConditionerInfoPage2", tr("Temperature Sensor Monitor Settings"),
                         tr("Temperature Sensor %1"), true, true, false, AcInfoOps::readMonitor, AcInfoOps::readMonitorPlain,
                         AcInfoOps::saveMonitor},
                        parent)
{
}

bool AirConditionerInfoPage2::supportsVrfRoomTemperature(const DeviceState &device)
{
    const float f = device.version;
    switch (device.type) {
    case 9010: return f >= 3.36f;
    case 9210: return f >= 2.16f;
    case 32812: return f >= 2.28f;
    case 32815: return f >= 1.1f;
    case 32876: return f >= 1.09f;
    case 32897:
    case 32898:
    case 32899:
    case 32901:
    case 32902:
    case 32903: return f >= 1.25f;
    // This type has a gap between two firmware lines: 1.28 up to just below 2.0 has the mode, 2.01
    // has not, and from 2.02 on it is there again.
    case 6010: return (f >= 1.28f && f < 2.0f) || f >= 2.02f;
    case 32797:
    case 33057:
    case 33078:
    case 33088:
    case 33096: return f >= 1.0f;
    default: return false;
    }
}

// Asks for newer firmware than the VRF mode does: type 9010 at 3.40 has the mode but not yet this
// switch, which starts at 3.48.
bool AirConditionerInfoPage2::supportsShowRoomTemperature(const DeviceState &device)
{
    const float f = device.version;
    switch (device.type) {
    case 9010: return f >= 3.48f;
    case 9210: return f >= 2.18f;
    case 32812: return f >= 2.3f;
    case 32897:
    case 32898:
    case 32899:
    case 32901:
    case 32902:
    case 32903: return f >= 1.27f;
    default: return false;
    }
}

void AirConditionerInfoPage2::setDlgChanged()
{
    const DeviceState device = deviceState();
    // The fourth radio and the switch exist because this page's form declares both, so neither
    // pointer is tested here.
    modeButtons[3]->setVisible(supportsVrfRoomTemperature(device));
    showRoomBox->setVisible(supportsShowRoomTemperature(device));
}

// No VRF mode and no switch, but always channels. The request always carries the AC number, so the
// same read operation stands in both places.
AirConditionerInfoPage4::AirConditionerInfoPage4(QWidget *parent)
    : SensorMonitorPage({"AirConditionerInfoPage4", tr("Humidity Sensor Monitor Settings"), tr("Humidity Sensor %1"),
                         false, false, true, AcInfoOps::readHumidity, AcInfoOps::readHumidity,
                         AcInfoOps::saveHumidity},
                        parent)
{
}

// ---------------------------------------------------------------- sensor moods

AirConditionerInfoPage3::AirConditionerInfoPage3(QWidget *parent)
    : AcInfoPage("AirConditionerInfoPage3", parent)
    , table(moodCount * moodSensors * 4, '\0')
{
    auto *page = new QVBoxLayout(this);
    auto *group = new QGroupBox(tr("Temperature Sensor Moods Settings"), this);
    page->addWidget(group);
    auto *grid = new QGridLayout(group);
    auto *head = new QGridLayout;
    enableBox = new ThreadCheckBox(tr("Enable"), group);
    moodCombo = new ThreadComboBox(group);
    moodCombo->setEditable(false);
    moodCombo->setMinimumWidth(200);
    for (int mood = 1; mood <= moodCount; ++mood)
        moodCombo->QComboBox::addItem(tr("Moods %1").arg(mood));
    head->addWidget(new QLabel(tr("Moods Switch:"), group), 0, 0);
    head->addWidget(enableBox, 0, 1);
    head->addWidget(new QLabel(tr("Moods:"), group), 1, 0);
    head->addWidget(moodCombo, 1, 1);
    grid->addLayout(head, 0, 0);
    auto *save = saveButton(group);
    grid->addWidget(save, 0, 1, Qt::AlignRight);
    auto *sensors = new QGroupBox(tr("Temperature Sensor"), group);
    auto *rows = new QGridLayout(sensors);
    const QStringList titles{tr("Subnet ID"), tr("Device ID"), tr("Channel NO")};
    for (int i = 0; i < 3; ++i)
        rows->addWidget(new QLabel(titles.at(i), sensors), 0, i + 1);
    for (int sensor = 0; sensor < moodSensors; ++sensor) {
        sensorBoxes[size_t(sensor)] = new ThreadCheckBox(tr("Temperature Sensor %1").arg(sensor + 1), sensors);
        rows->addWidget(sensorBoxes[size_t(sensor)], sensor + 1, 0);
        for (int i = 0; i < 3; ++i) {
            sensorEdits[size_t(sensor)][size_t(i)] = numberEdit(sensors);
            rows->addWidget(sensorEdits[size_t(sensor)][size_t(i)], sensor + 1, i + 1);
        }
    }
    rows->setRowStretch(9, 1);
    grid->addWidget(sensors, 1, 0);
    grid->setRowStretch(2, 1);
    // Connected after the items were added: the first item put into an empty combo changes its
    // current index and would call the slot during construction.
    connect(moodCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AirConditionerInfoPage3::comboBoxChange);
    connect(save, &QPushButton::clicked, this, &AirConditionerInfoPage3::pushButtonOk_clicked);
    addReadStep([this] { return readSensorMoods(); });
    addJob(2, [this] { saveSensorMoods(); });
    for (const auto &editor : headEditors())
        UserMark::watch(editor.second);
    // The mood combo is the current mood the Save sends, beside picking
    // which mood of the table shows: held with the table it belongs to.
    QVector<QWidget *> kept = AcMarks::widgetsOf(headEditors());
    for (int sensor = 0; sensor < moodSensors; ++sensor) {
        for (const auto &editor : sensorEditors(sensor))
            UserMark::watch(editor.second);
        kept << AcMarks::widgetsOf(sensorEditors(sensor));
    }
    keepEditorsUntilRead(kept, [this] { return loaded; });
}

AcMarks::Editors AirConditionerInfoPage3::sensorEditors(int sensor) const
{
    return sensorRow(sensorBoxes[size_t(sensor)], sensorEdits[size_t(sensor)]);
}

AcMarks::Editors AirConditionerInfoPage3::headEditors() const
{
    return {{Item::Enabled, enableBox}, {Item::CurrentMood, moodCombo}};
}

// loaded goes false before the combo is reset, so the index change below cannot store or show a
// mood. With shownMood at -1, storeShownMood has nothing to store either.
void AirConditionerInfoPage3::clearFields()
{
    loaded = false;
    shownMood = -1;
    headRecord.clear();
    table.fill('\0');
    broadcastMoods.clear();
    enableBox->setChecked(false);
    moodCombo->setCurrentIndex(-1);
    for (size_t sensor = 0; sensor < sensorBoxes.size(); ++sensor) {
        sensorBoxes[sensor]->setChecked(false);
        for (ThreadLineEdit *edit : sensorEdits[sensor])
            edit->setText(QString());
    }
}

// Writes the shown sensors into the table under the mood they belong to, so edits survive a change
// of mood and reach the save. It must run before the editors are filled with another mood.
void AirConditionerInfoPage3::storeShownMood()
{
    if (shownMood < 0)
        return;
    // A mood left with such a number typed keeps it until it is typed over.
    if (typedBroadcast(true))
        broadcastMoods.insert(shownMood);
    else if (!typedBroadcast(false))
        broadcastMoods.remove(shownMood);
    // Only what the user touched goes over the table's bytes.
    for (int sensor = 0; sensor < moodSensors; ++sensor) {
        const auto &edits = sensorEdits[size_t(sensor)];
        const Values touched = AcMarks::touchedOf({{Item::Enabled, sensorBoxes[size_t(sensor)]->isChecked()},
                                                   {Item::Subnet, number(edits[0])},
                                                   {Item::Device, number(edits[1])},
                                                   {Item::Channel, number(edits[2])}},
                                                  sensorEditors(sensor));
        // The encoded part ends with this sensor, so the rest of the table is put back behind it
        // and the size stays the same.
        table = moodSensor(shownMood, sensor).encode(touched, table) + table.mid(moodSensor(shownMood, sensor).length());
    }
}

// Fills the editors from the table and overwrites what they held, so edits of the mood before must
// have been stored first.
void AirConditionerInfoPage3::showMood(int mood)
{
    for (int sensor = 0; sensor < moodSensors; ++sensor) {
        const Values values = moodSensor(mood, sensor).decode(table);
        const auto &edits = sensorEdits[size_t(sensor)];
        sensorBoxes[size_t(sensor)]->setChecked(values.value(Item::Enabled).toBool());
        edits[0]->setText(values.value(Item::Subnet).toString());
        edits[1]->setText(values.value(Item::Device).toString());
        edits[2]->setText(values.value(Item::Channel).toString());
        // The editors now show another mood's record, which no one has touched.
        AcMarks::clear(sensorEditors(sensor));
    }
    shownMood = mood;
}

// With typedOnly it looks only at editors the user has touched, otherwise at all of them. The
// channel, the third editor of a row, is not examined.
bool AirConditionerInfoPage3::typedBroadcast(bool typedOnly) const
{
    // 255 reaches every device: a sensor's subnet or device typed above 254
    // is refused (a typed 300 included); one the device holds goes back as read.
    for (const auto &edits : sensorEdits) {
        for (int i = 0; i < 2; ++i) {
            if ((!typedOnly || UserMark::isMarked(edits[size_t(i)])) && edits[size_t(i)]->text().toInt() > 254)
                return true;
        }
    }
    return false;
}

void AirConditionerInfoPage3::comboBoxChange(int index)
{
    // During a job the combo is held and moves by the read alone.
    if (!loaded || index < 0 || isThreadRunning())
        return;
    // shownMood still names the mood being left, so its edits go to the right place; showMood then
    // moves it on.
    storeShownMood();
    showMood(index);
}

void AirConditionerInfoPage3::captureInputs(int job)
{
    Q_UNUSED(job)
    if (job == 2)
        storeShownMood();
    inputs.table = table;
    inputs.head = AcMarks::touchedOf({{Item::Enabled, enableBox->isChecked()}, {Item::CurrentMood, moodCombo->currentIndex()}},
                                     headEditors());
    inputs.heldHead = headRecord;
    AcMarks::Editors all = headEditors();
    for (int sensor = 0; sensor < moodSensors; ++sensor)
        all += sensorEditors(sensor);
    inputs.serials = AcMarks::serialsOf(all);
}

void AirConditionerInfoPage3::pushButtonOk_clicked()
{
    if (saysNotRead(loaded))
        return;
    if (moodCombo->currentIndex() < 0) {
        emit signalsMessage(tr("Please select moods!"), InfoFailure);
        return;
    }
    // Only the shown mood has texts to test for emptiness. The other moods come from the table,
    // where each field already is a number.
    for (const auto &edits : sensorEdits) {
        if (edits[0]->text().isEmpty() || edits[1]->text().isEmpty()) {
            emit signalsMessage(tr("Please input subnet id and device id!"), InfoFailure);
            return;
        }
    }
    for (const auto &edits : sensorEdits) {
        if (edits[2]->text().isEmpty()) {
            emit signalsMessage(tr("Please input channel!"), InfoFailure);
            return;
        }
    }
    // broadcastMoods is updated when a mood is left or saved, so the shown mood may be on the list
    // from before. If its number has been typed over since, it comes off this copy; moods
    // elsewhere on the list still refuse the save.
    QSet<int> refused = broadcastMoods;
    if (!typedBroadcast(false))
        refused.remove(shownMood);
    if (typedBroadcast(true) || !refused.isEmpty()) {
        emit signalsMessage(tr("Please input subnet id and device id!"), InfoFailure);
        return;
    }
    // The moods not shown hold what the device sent only after a whole read.
    requestSaveOfRead(loaded, 2);
}

// Collects the table block by block in a local array. If one block fails, the step ends and the
// page's table stays as it was, never half old and half new.
bool AirConditionerInfoPage3::readSensorMoods()
{
    QByteArray read(moodCount * moodSensors * 4, '\0');
    const Layout head = moodBlockHead();
    int mood = 0;
    bool enabled = false;
    QByteArray lastHead;
    for (int block = 0; block < moodBlocks; ++block) {
        const BusReply reply = call(AcInfoOps::readMoods, QByteArray(1, char(block)));
        if (!check(reply, AcInfoOps::readMoods))
            return false;
        // The head layout's length includes the block's sensor bytes, so the difference is where
        // they begin: what lies before is the head, what follows goes into the table. Each block
        // brings a head, and the last one counts.
        lastHead = reply.content().left(head.length() - moodBlockBytes);
        const Values values = head.decode(reply.content());
        enabled = values.value(Item::Enabled).toBool();
        mood = values.value(Item::CurrentMood).toInt();
        // A mood number past the list is shown as the first mood. The byte itself stays in
        // headRecord and goes back as read unless the user picks a mood.
        if (mood >= moodCount)
            mood = 0;
        read.replace(block * moodBlockBytes, moodBlockBytes, reply.content().mid(head.length() - moodBlockBytes));
    }
    onGui([this, read, enabled, mood, lastHead] {
        table = read;
        headRecord = lastHead;
        // The table is in place before showMood decodes it, and loaded is set last. While it is
        // false, the signal of setCurrentIndex is ignored by comboBoxChange, so the mood is shown
        // once, by the direct call.
        enableBox->setChecked(enabled);
        moodCombo->setCurrentIndex(mood);
        showMood(mood);
        AcMarks::clear(headEditors());
        loaded = true;
    });
    return true;
}

// Sends every block, changed or not, each with its number and the same switch and mood bytes.
void AirConditionerInfoPage3::saveSensorMoods()
{
    // The switch and the mood as held unless the user touched them.
    const Layout head = moodBlockHead();
    // The encoded head is cut to the size of the head that was read, so it can serve as headRecord
    // again.
    const QByteArray sentHead = head.encode(inputs.head, inputs.heldHead).left(inputs.heldHead.size());
    for (int block = 0; block < moodBlocks; ++block) {
        const QByteArray content =
            QByteArray(1, char(block)) + sentHead.mid(2, 2) + inputs.table.mid(block * moodBlockBytes, moodBlockBytes);
        // A failed block ends the job, though the blocks before it have already gone. The marks
        // and the old head stay, and the next Save starts again from block 0.
        if (!check(call(AcInfoOps::saveMoods, content), AcInfoOps::saveMoods))
            return;
    }
    onGui([this, sentHead, sent = inputs.serials] {
        headRecord = sentHead;
        AcMarks::clearSent(sent);
    });
    report(QStringLiteral("Success!"), InfoSuccess);
}
