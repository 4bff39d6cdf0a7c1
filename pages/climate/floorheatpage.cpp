#include "floorheatpage.h"

#include "broadcastsocket.h"
#include "choicereach.h"
#include "fieldeditor.h"
#include "floorheater.h"
#include "floorheaterrows.h"
#include "floorheatoperations.h"
#include "globals.h"
#include "projectids.h"
#include "projectrows.h"
#include "projectrowwriter.h"
#include "queryhelpers.h"
#include "temperaturepair.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "utilities.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Field indices of the parameter block, in declaration order.
enum ParameterField {
    ControlSubnet, ControlDevice, ControlChannel, Source, Sensor1Enable, Sensor1Subnet, Sensor1Device,
    Sensor1Channel, Sensor2Enable, Sensor2Subnet, Sensor2Device, Sensor2Channel, ObjectType
};
enum SlaveField { SlaveEnable, PanelSubnet, PanelDevice, FhNumber };

// The limit tolerance record: [count, one value per heater], or the one-value
// forms [value] (checked) and [count, value] (counted).
namespace ToleranceRecord {
const Field count = Field::u8(0);
constexpr int firstValue = 1;
constexpr int successCount = 0xF8;

Field value(FloorHeatSpec::Tolerance form, int heater)
{
    switch (form) {
    case FloorHeatSpec::Tolerance::Checked: return Field::u8(0);
    case FloorHeatSpec::Tolerance::CountedOne: return Field::u8(firstValue);
    case FloorHeatSpec::Tolerance::List: break;
    }
    return Field::u8(firstValue + heater);
}

// 1, 2 and 3 have their own choices; any other value none.
int choiceOf(int value)
{
    return value >= 1 && value <= 3 ? value - 1 : -1;
}

} // namespace ToleranceRecord

// A subnet or device of another device on the bus: never 255, every device.
Field address(int offset)
{
    return Field::u8(offset).busNumber(QObject::tr("Please input subnet id and device id!"));
}

QLineEdit *lineAt(const Block *block, int index)
{
    return block->widgetAs<QLineEdit>(index);
}

bool emptyAt(const Block *block, int index)
{
    return lineAt(block, index)->text().isEmpty();
}

// "N/A" and the project's rooms, each with its room number.
void fillRooms(QComboBox *combo)
{
    QStringList names;
    QStringList ids;
    projectRoomChoices(QStringLiteral("N/A"), names, ids);
    for (int i = 0; i < names.size(); ++i)
        combo->QComboBox::addItem(names.at(i), ids.at(i).toInt());
}

} // namespace

FloorHeatPage::FloorHeatPage(const FloorHeatSpec &spec, QWidget *parent)
    : DevicePage(parent)
    , memberSpec(spec)
{
    nameTabPage(spec.className);
    buildSelectGroup();
    if (memberSpec.statusWidget) {
        status = new FloorHeater(this);
        addReadStep([this] { return readUnit(); });
    }
    addRangeBlocks();
    addToleranceBlock();
    addParameterBlock();
    addSlaveBlock();
    if (status) {
        // The control sends what it shows at a press: it takes none while
        // its read waits, nor until its status was read well.
        addReadStep([this] { return readStatus(); }, status);
        holdInJob(memberSpec.jobs.heaterChanged, status);
        keepEditorsUntilRead({status}, [this] { return statusReadWell == heater(); });
    }
    const ReadStep readWell = [this] {
        heaterReadWell = int(jobHeater);
        return true;
    };
    addReadStep(readWell);
    buildLayout();

    if (memberSpec.jobs.heaterChanged) {
        heaterChain << [this] { return readUnit(); };
        for (Block *block : {rangeBlock, toleranceBlock, parameterBlock, slaveBlock}) {
            if (block)
                heaterChain << [this, block] { return readBlock(*block); };
        }
        heaterChain << [this] { return readStatus(); } << readWell;
        addJob(memberSpec.jobs.heaterChanged, [this] { readHeater(); });
    }
    connect(this, &MyDialog::dlgChanged, this, &FloorHeatPage::setDlgChanged);
}

FloorHeatPage::~FloorHeatPage()
{
    threadStop();
}

void FloorHeatPage::buildSelectGroup()
{
    QGridLayout *grid = nullptr;
    selectGroup = buildDeviceSelector(&grid);
    int row = 1;
    if (memberSpec.heaters) {
        auto *label = new ThreadLabel(tr("Floor Heat:"), selectGroup);
        heaterCombo = new ThreadComboBox(selectGroup);
        heaterCombo->setEditable(false);
        heaterCombo->setMinimumWidth(200);
        grid->addWidget(label, row, 0);
        grid->addWidget(heaterCombo, row++, 1);
        heaterWidgets << label << heaterCombo;
        if (memberSpec.jobs.heaterChanged)
            declareSelector(
                heaterCombo, [this] { return heaterReadWell == heater(); }, [this](int) { readHeaterPicked(); });
        else
            addSelector(heaterCombo);
    }
    auto *nameLabel = new ThreadLabel(tr("FH Name:"), selectGroup);
    nameEdit = new ThreadLineEdit(selectGroup);
    auto *roomLabel = new ThreadLabel(tr("Room:"), selectGroup);
    roomCombo = new ThreadComboBox(selectGroup);
    roomCombo->setEditable(false);
    roomCombo->setMinimumWidth(200);
    fillRooms(roomCombo);
    UserMark::watch(nameEdit);
    UserMark::watch(roomCombo);
    grid->addWidget(nameLabel, row, 0);
    grid->addWidget(nameEdit, row++, 1);
    grid->addWidget(roomLabel, row, 0);
    grid->addWidget(roomCombo, row++, 1);
    projectSave = new QPushButton(tr("Save"), selectGroup);
    grid->addWidget(projectSave, 0, 2, Qt::AlignRight);
    grid->setRowStretch(row, 1);
    if (memberSpec.heaters)
        heaterWidgets << nameLabel << nameEdit << roomLabel << roomCombo << projectSave;
    connect(projectSave, &QPushButton::clicked, this, &FloorHeatPage::pushButtonFHStatus_clicked);
}

void FloorHeatPage::addRangeBlocks()
{
    const FloorHeatSpec::Jobs &jobs = memberSpec.jobs;
    const bool keypad = memberSpec.range == FloorHeatSpec::RangeSource::Keypad;
    if (keypad) {
        // [AC page, floor-heat page]: the AC byte belongs to the AC tab and goes back as read.
        enableBlock = &addBlock(Block(QString(), FloorHeatOps::readPageEnable, FloorHeatOps::savePageEnable,
                                      jobs.saveRange)
                                    .cell(0, 0, Field::flag(1))
                                    .length(2));
    }
    Block declared = keypad ? Block(tr("Temperature Range Setting"), FloorHeatOps::readKeypadRange,
                                    FloorHeatOps::saveKeypadRange, jobs.saveRange)
                            : Block(tr("Temperature Range Setting"), FloorHeatOps::readRange,
                                    FloorHeatOps::saveRange, jobs.saveRange);
    const int low = keypad ? 7 : 0;
    // The high limit is shown first, so the low one never stops at a high
    // slider that still shows the last device's value.
    declared.cell(1, 1, Field::u8(low + 1).shownAs(EditorKind::Slider))
        .cell(0, 1, Field::u8(low).shownAs(EditorKind::Slider));
    if (keypad) {
        // Six AC range bytes (the AC window's), the unit, then the heater's limits;
        // the unit is not written.
        declared.length(9).writeWithout(6);
    } else {
        // The fourth byte is the device's own and goes back as read.
        declared.cell(0, 3, Field::flag(2)).length(4);
    }
    declared.onShown([this, keypad, low](const QByteArray &record) {
        if (keypad) {
            unitFlag = uchar(record.at(6));
            applyTemperatureLimits();
            for (int i : {1, 0})
                slider(i)->setValue(uchar(record.at(7 + i)));
        }
        holdLimits(record.mid(low, 2));
    });
    declared.onSaved([this, keypad, low](const QByteArray &record) {
        holdLimits(record.mid(low, 2));
        // The status control reads the limits of its own heater (the first
        // in the short form, which the page may save with its heater byte 0):
        // a Save of that heater's record shows those sent there.
        const QByteArray key = rangeBlock->key();
        const int saved = key.isEmpty() ? 0 : uchar(key.at(0));
        if (status && !keypad && saved == status->channel())
            status->showSavedLimits(uchar(record.at(low)), uchar(record.at(low + 1)));
        return true;
    });
    // A pair the sliders could not keep in order (a limit held past its
    // partner's reach) is refused, not sent inverted.
    declared.guard([this] {
        const QString refused =
            TemperaturePair::refusal(UserMark::isMarked(slider(0)) || UserMark::isMarked(slider(1)), limitValue(0),
                                     limitValue(1));
        if (!refused.isEmpty())
            emit signalsMessage(refused, InfoFailure);
        return refused.isEmpty();
    });
    if (heaterCombo)
        declared.keyedBy([this] { return QByteArray(1, char(heater())); })
            .keyOnlyWhen(memberSpec.hasChannelByte)
            .statusAfterKey()
            .readInJob(jobs.heaterChanged);
    rangeBlock = &addBlock(declared);
    QGridLayout *grid = rangeBlock->grid();
    grid->addWidget(new QLabel(tr("Low-Limit:"), rangeBlock->group()), 0, 0);
    grid->addWidget(new QLabel(tr("High-Limit:"), rangeBlock->group()), 1, 0);
    for (int i = 0; i < 2; ++i) {
        auto *value = new ThreadLabel(rangeBlock->group());
        value->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
        value->setMinimumWidth(50);
        grid->addWidget(value, i, 2);
        valueLabels[i] = value;
        connect(slider(i), &QSlider::valueChanged, this, [this, i](int v) { keepSliderOrder(i, v); });
        // A step at the slider's end moves nothing, but the limit is now what it shows.
        connect(slider(i), &QSlider::actionTriggered, this, [this, i] { showSliderValue(i); });
    }
    if (enableBlock) {
        enableBlock->group()->setFlat(true);
        enableBlock->saveButton()->hide();
        grid->addWidget(enableBlock->group(), 0, 3);
    }
    QCheckBox *enable = keypad ? enableBlock->widgetAs<QCheckBox>(0) : rangeBlock->widgetAs<QCheckBox>(2);
    enable->setText(tr("Enable Floor Heat Page"));
}

void FloorHeatPage::addToleranceBlock()
{
    if (!memberSpec.hasLimitTolerance)
        return;
    const FloorHeatSpec::Tolerance form = memberSpec.tolerance;
    const BusOperation &read = form == FloorHeatSpec::Tolerance::Checked ? FloorHeatOps::readToleranceChecked
                                                                         : FloorHeatOps::readToleranceList;
    Block declared(QString(), read, FloorHeatOps::saveTolerance, memberSpec.jobs.saveParameters);
    declared.anyLength()
        .atLeast(form == FloorHeatSpec::Tolerance::CountedOne ? 2 : 1)
        .gate(memberSpec.hasLimitTolerance)
        .readInJob(memberSpec.jobs.heaterChanged)
        .onShown([this, form](const QByteArray &record) {
            shownHeater = int(jobHeater);
            // A list that does not reach the heater shows its first choice;
            // a value no choice names is said as read.
            const QVariant value = ToleranceRecord::value(form, shownHeater).decode(record);
            ChoiceReach::showRead(toleranceCombo, value.isValid() ? ToleranceRecord::choiceOf(value.toInt()) : 0,
                                  value.toString());
        })
        .onCapture([this, form](QByteArray &record) {
            const QVariant asRead = ToleranceRecord::value(form, shownHeater).decode(record);
            const int index = toleranceCombo->currentIndex();
            // A value said as read and not picked since goes back as read.
            const int value =
                asRead.isValid() && ChoiceReach::saysAsRead(toleranceCombo) ? asRead.toInt() : qMax(0, index) + 1;
            if (form != FloorHeatSpec::Tolerance::List) {
                QByteArray sent;
                if (form == FloorHeatSpec::Tolerance::CountedOne)
                    ToleranceRecord::count.encode(sent, 1);
                ToleranceRecord::value(form, 0).encode(sent, value);
                record = sent;
                return;
            }
            // Every heater's value goes back as read, the shown heater's as chosen.
            const int heaters = heaterCombo ? heaterCombo->count() : 1;
            QByteArray sent;
            ToleranceRecord::count.encode(sent, heaters);
            for (int heater = 0; heater < heaters; ++heater) {
                const Field field = ToleranceRecord::value(form, heater);
                if (heater == shownHeater)
                    field.encode(sent, value);
                else
                    field.copyRaw(sent, record);
            }
            record = sent;
        })
        .onCleared([this] {
            if (toleranceCombo)
                ChoiceReach::showRead(toleranceCombo, -1, QString());
        });
    if (form != FloorHeatSpec::Tolerance::Checked) {
        // Every value the count announces must have arrived (also where only
        // the first is shown); a count of 0xF8 is a device answering its
        // success byte for one value.
        declared.countChecked(ToleranceRecord::count.offset(), ToleranceRecord::firstValue, 1)
            .countOneWhen(ToleranceRecord::successCount);
    }
    toleranceBlock = &addBlock(declared);
    QGroupBox *group = toleranceBlock->group();
    group->setFlat(true);
    toleranceBlock->saveButton()->hide();
    toleranceCombo = new ThreadComboBox(group);
    toleranceCombo->setEditable(false);
    toleranceCombo->addItems({tr("1°C/°F"), tr("2°C/°F"), tr("3°C/°F")});
    toleranceCombo->QComboBox::setCurrentIndex(-1);
    toleranceBlock->grid()->addWidget(new ThreadLabel(tr("Set Limit Tolerance Control:"), group), 0, 0);
    toleranceBlock->grid()->addWidget(toleranceCombo, 0, 1);
    // The combo shows the tolerance record: no input before it is read.
    keepEditorsUntilRead({toleranceCombo}, [this] { return toleranceBlock->isRead(); });
}

void FloorHeatPage::addParameterBlock()
{
    Block declared(tr("Floor Heat Parameters Setting"), FloorHeatOps::readParameters, FloorHeatOps::saveParameters,
                   memberSpec.jobs.saveParameters);
    // Bytes 0-1 and 5-16 are the device's own and go back as read; byte 26
    // exists only where the object type does.
    declared.cell(1, 2, address(2))
        .cell(1, 4, address(3))
        .cell(1, 6, Field::u8(4))
        .cell(2, 0, Field::u8(17)
                        .choices({{0, tr("Internal")}, {1, tr("External")}, {2, tr("Average Of Internal And External")}})
                        .shownAs(EditorKind::Radio));
    for (int sensor = 0; sensor < 2; ++sensor) {
        const int at = 18 + 4 * sensor;
        const int row = 4 + sensor;
        declared.cell(row, 1, Field::flag(at))
            .cell(row, 2, address(at + 1))
            .cell(row, 4, address(at + 2))
            .cell(row, 6, Field::u8(at + 3).range(0, 48));
    }
    declared.cell(1, 8, Field::u8(26).choices({{0, tr("NO")}, {1, tr("NC")}}).gate(memberSpec.hasObjectType))
        .statusAfterKey()
        .guard([this] { return parametersComplete(); })
        .onShown([this](const QByteArray &) {
            QMetaObject::invokeMethod(this, &FloorHeatPage::radioButtonTemperatureSetting_clicked,
                                      Qt::QueuedConnection);
        });
    if (heaterCombo)
        declared.keyedBy([this] { return QByteArray(1, char(heater())); })
            .keyOnlyWhen(memberSpec.hasChannelByte)
            .readInJob(memberSpec.jobs.heaterChanged);
    parameterBlock = &addBlock(declared);
    QGroupBox *group = parameterBlock->group();
    QGridLayout *grid = parameterBlock->grid();
    if (toleranceBlock) {
        grid->addWidget(toleranceBlock->group(), 0, 0, 1, 8);
        leftGroups.removeAll(toleranceBlock->group());
    }
    grid->addWidget(new QLabel(tr("Control Object:"), group), 1, 0);
    grid->addWidget(new QLabel(tr("Subnet ID:"), group), 1, 1);
    grid->addWidget(new QLabel(tr("Device ID:"), group), 1, 3);
    grid->addWidget(new QLabel(tr("Channel NO:"), group), 1, 5);
    objectTypeLabel = new ThreadLabel(tr("Object Type:"), group);
    grid->addWidget(objectTypeLabel, 1, 7);
    const char *headers[] = {"Subnet ID", "Device ID", "Channel NO"};
    for (int i = 0; i < 3; ++i) {
        auto *header = new ThreadLabel(tr(headers[i]), group);
        grid->addWidget(header, 3, 2 + 2 * i);
        sensorWidgets << header;
    }
    for (int index : {Sensor1Enable, Sensor2Enable}) {
        parameterBlock->widgetAs<QCheckBox>(index)->setText(tr("Enable"));
        for (int i = index; i < index + 4; ++i)
            sensorWidgets << parameterBlock->widget(i);
    }
    // Toggled, not clicked: a read's fill and its clear show or hide them too.
    for (QRadioButton *radio : parameterBlock->widget(Source)->findChildren<QRadioButton *>())
        connect(radio, &QRadioButton::toggled, this, &FloorHeatPage::radioButtonTemperatureSetting_clicked);
    radioButtonTemperatureSetting_clicked();
}

void FloorHeatPage::addSlaveBlock()
{
    if (!memberSpec.hasSlaveSetting || memberSpec.slaveItems.isEmpty())
        return;
    Block declared(tr("Slave Setting"), FloorHeatOps::readSlave, FloorHeatOps::saveSlave, memberSpec.jobs.saveSlave);
    declared.cell(0, 0, Field::flag(0))
        .cell(3, 1, address(1))
        .cell(3, 3, address(2))
        .cell(2, 3, Field::u8(3).plus(1))
        .length(4)
        .gate(memberSpec.hasSlaveSetting)
        .keyedBy([this] { return QByteArray(1, char(0x65 + qMax(0, slaveCombo->currentIndex()))); })
        .readInJob(memberSpec.jobs.slaveChanged)
        .readInJob(memberSpec.jobs.heaterChanged)
        .guard([this] { return slaveComplete(); });
    slaveBlock = &addBlock(declared);
    // The slave picked is read on its own: its Save goes to that slave.
    if (memberSpec.jobs.slaveChanged)
        addJob(memberSpec.jobs.slaveChanged, [this] { readBlock(*slaveBlock); });
    QGroupBox *group = slaveBlock->group();
    QGridLayout *grid = slaveBlock->grid();
    slaveBlock->widgetAs<QCheckBox>(SlaveEnable)->setText(tr("Enable Current Slave NO"));
    if (memberSpec.slaveWarning) {
        auto *warning = new QLabel(tr("(If turn it on,you will lose the control of main fh!)"), group);
        warning->setPalette(textPaletteRed);
        grid->addWidget(warning, 1, 0, 1, 4);
    }
    slaveCombo = new ThreadComboBox(group);
    slaveCombo->setEditable(false);
    slaveCombo->addItems(memberSpec.slaveItems);
    grid->addWidget(new QLabel(tr("Slave NO:"), group), 2, 0);
    grid->addWidget(slaveCombo, 2, 1);
    grid->addWidget(new QLabel(tr("FH NO:"), group), 2, 2);
    grid->addWidget(new QLabel(tr("Subnet ID Of Panel:"), group), 3, 0);
    grid->addWidget(new QLabel(tr("Device ID Of Panel:"), group), 3, 2);
    if (memberSpec.jobs.slaveChanged)
        declareSelector(
            slaveCombo, [this] { return heldForShownKey(*slaveBlock); },
            [this](int) { startJob(memberSpec.jobs.slaveChanged); });
    else
        addSelector(slaveCombo);
}

void FloorHeatPage::placeGroup(QGroupBox *group, Column column)
{
    Q_UNUSED(column)
    leftGroups << group;
}

void FloorHeatPage::buildLayout()
{
    auto *left = new QGridLayout;
    left->setSpacing(20);
    int row = 0;
    left->addWidget(selectGroup, row++, 0);
    for (QGroupBox *group : qAsConst(leftGroups)) {
        if (enableBlock && group == enableBlock->group())
            continue;
        left->addWidget(group, row++, 0);
    }
    left->setRowStretch(row, 1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 1);
    auto *right = new QVBoxLayout;
    if (status) {
        auto *box = new QGroupBox(tr("FH Status"), this);
        auto *inner = new QVBoxLayout(box);
        status->setParent(box);
        inner->addWidget(status);
        right->addWidget(box);
    }
    right->addStretch(1);
    outer->addLayout(right, 1);
}

ThreadSlider *FloorHeatPage::slider(int which) const
{
    return static_cast<ThreadSlider *>(rangeBlock->widget(which == 0 ? 1 : 0));
}

int FloorHeatPage::heater() const
{
    return heaterCombo ? qMax(0, heaterCombo->currentIndex()) : 0;
}

QString FloorHeatPage::unitText() const
{
    return unitFlag ? tr("°F") : tr("°C");
}

void FloorHeatPage::setDlgChanged()
{
    const DeviceState state = deviceState();
    if (objectTypeLabel)
        objectTypeLabel->setVisible(memberSpec.hasObjectType(state));
    if (heaterCombo) {
        const bool shown = memberSpec.hasChannelByte(state);
        for (QWidget *widget : qAsConst(heaterWidgets))
            widget->setVisible(shown);
    }
}

void FloorHeatPage::radioButtonTemperatureSetting_clicked()
{
    const auto radios = parameterBlock->widget(Source)->findChildren<QRadioButton *>();
    // The sensors show for a source of sensors picked: neither with the
    // internal one nor with none (nothing read).
    const bool sensors = std::any_of(radios.cbegin() + qMin(1, int(radios.size())), radios.cend(),
                                     [](const QRadioButton *radio) { return radio->isChecked(); });
    for (QWidget *widget : qAsConst(sensorWidgets))
        widget->setVisible(sensors);
}

void FloorHeatPage::holdLimits(const QByteArray &limits)
{
    if (limits.size() < 2)
        return;
    const int lowHeld = uchar(limits.at(0));
    const int highHeld = uchar(limits.at(1));
    // Queued behind the shows, as the block's baseline is.
    QMetaObject::invokeMethod(this, [this, lowHeld, highHeld] {
        heldLimits[0] = lowHeld;
        heldLimits[1] = highHeld;
        showSliderValue(0);
        showSliderValue(1);
    }, Qt::QueuedConnection);
}

int FloorHeatPage::limitValue(int index) const
{
    ThreadSlider *shown = slider(index);
    return heldLimits[index] >= 0 && !UserMark::isMarked(shown) ? heldLimits[index] : shown->value();
}

void FloorHeatPage::keepSliderOrder(int index, int value)
{
    // The rule is the user's: a read landing shows what the device holds.
    if (!isThreadRunning() && UserMark::isMarked(slider(index))) {
        const int kept = TemperaturePair::kept(index == 0, value, limitValue(index ^ 1));
        if (kept != value)
            slider(index)->QSlider::setValue(kept);
    }
    showSliderValue(index);
}

void FloorHeatPage::showSliderValue(int index)
{
    valueLabels[index]->QLabel::setText(QStringLiteral("%1 %2").arg(limitValue(index)).arg(unitText()));
}

void FloorHeatPage::applyTemperatureLimits()
{
    // The unit's range is the read's: a limit it moves moves as a read's fill.
    const FieldEditor::ReadFill fill;
    const DeviceState state = isThreadRunning() ? target().state() : deviceState();
    for (int i = 0; i < 2; ++i) {
        int minimum = 0;
        int maximum = 0;
        temperatureLimits(state.type, state.version, unitFlag, 2 + i, minimum, maximum);
        slider(i)->setRange(minimum, maximum);
    }
    // Queued behind the range (and value) changes, so the labels show the
    // unit just read even when no value moved.
    QMetaObject::invokeMethod(this, [this] {
        showSliderValue(0);
        showSliderValue(1);
    }, Qt::QueuedConnection);
}

void FloorHeatPage::clearFields()
{
    heaterReadWell = -1;
    statusReadWell = -1;
    heldLimits[0] = heldLimits[1] = -1;
    nameEdit->setText(QString());
    roomCombo->setCurrentIndex(0);
    applyTemperatureLimits();
    // Emptied ahead of a read, as a read empties them.
    const FieldEditor::ReadFill fill;
    for (int i = 0; i < 2; ++i) {
        slider(i)->QSlider::setValue(slider(i)->minimum());
        showSliderValue(i);
    }
    if (status)
        status->resetStatus();
}

void FloorHeatPage::beforeRead()
{
    if (heaterCombo) {
        const SelectorFill fill(this);
        const int remembered = heaterCombo->currentIndex();
        const int count = memberSpec.heaters(deviceType);
        heaterCombo->clear();
        for (int i = 1; i <= count; ++i)
            heaterCombo->addItem(tr("Floor Heat %1").arg(i));
        heaterCombo->setCurrentIndex(remembered >= 0 && remembered < count ? remembered : 0);
    }
    showProjectRow();
    if (status)
        status->setTarget(subnetId, deviceId, heater(), deviceType);
}

void FloorHeatPage::captureInputs(int job)
{
    Q_UNUSED(job)
    jobHeater = heater();
}

void FloorHeatPage::showProjectRow()
{
    const int channel = heater() + 1;
    const int room = FloorHeaterRows::roomOf(subnetId, deviceId, channel);
    // A room the project got since the page opened is offered too.
    if (room >= 0 && roomCombo->findData(room) < 0) {
        roomCombo->QComboBox::clear();
        fillRooms(roomCombo);
    }
    const int index = roomCombo->findData(room);
    if (index >= 0)
        roomCombo->setCurrentIndex(index);
    nameEdit->setText(FloorHeaterRows::nameIn(subnetId, deviceId, channel, room));
    // They show the project now: what the user does next is an edit.
    UserMark::clear(nameEdit);
    UserMark::clear(roomCombo);
}

void FloorHeatPage::readHeaterPicked()
{
    clearBlocks();
    clearFields();
    showProjectRow();
    if (status)
        status->setTarget(subnetId, deviceId, heater(), deviceType);
    startJob(memberSpec.jobs.heaterChanged);
}

void FloorHeatPage::readHeater()
{
    for (const ReadStep &step : qAsConst(heaterChain)) {
        if (BroadcastSocket::stopRequested() || !step())
            return;
    }
}

bool FloorHeatPage::readUnit()
{
    const BusReply reply = call(FloorHeatOps::unit);
    if (!check(reply, FloorHeatOps::unit))
        return false;
    unitFlag = reply.byte(4);
    applyTemperatureLimits();
    return true;
}

bool FloorHeatPage::readStatus()
{
    if (!status)
        return true;
    statusReadWell = -1;
    if (!status->readSettings()) {
        // Nor does it show the heater shown before.
        status->resetStatus();
        report(QStringLiteral("Failed To Get FH Status!"));
        return false;
    }
    statusReadWell = int(jobHeater);
    return true;
}

bool FloorHeatPage::parametersComplete()
{
    const Block *block = parameterBlock;
    auto refuse = [this](const QString &text) {
        emit signalsMessage(text, InfoFailure);
        return false;
    };
    if (emptyAt(block, ControlSubnet) || emptyAt(block, ControlDevice))
        return refuse(tr("Please input subnet id and device id!"));
    if (emptyAt(block, ControlChannel))
        return refuse(tr("Please input channel!"));
    const auto radios = block->widget(Source)->findChildren<QRadioButton *>();
    if (radios.isEmpty() || !radios.first()->isChecked()) {
        for (int first : {Sensor1Subnet, Sensor2Subnet}) {
            if (emptyAt(block, first) || emptyAt(block, first + 1))
                return refuse(tr("Please input subnet id and device id!"));
        }
        if (emptyAt(block, Sensor1Channel) || emptyAt(block, Sensor2Channel))
            return refuse(tr("Please input channel!"));
    }
    const DeviceState state = deviceState();
    // A code said as read goes as read: nothing to select.
    const bool objectType = memberSpec.hasObjectType(state)
                            && !block->editor(ObjectType)->hasValue();
    const bool tolerance = toleranceCombo && memberSpec.hasLimitTolerance(state) && toleranceCombo->currentIndex() < 0
                           && !ChoiceReach::saysAsRead(toleranceCombo);
    if (!memberSpec.toleranceCheckedFirst && objectType)
        return refuse(tr("Please select object type!"));
    if (tolerance)
        return refuse(tr("Please select set limit tolerance control!"));
    if (objectType)
        return refuse(tr("Please select object type!"));
    return true;
}

bool FloorHeatPage::slaveComplete()
{
    if (emptyAt(slaveBlock, PanelSubnet) || emptyAt(slaveBlock, PanelDevice)) {
        emit signalsMessage(tr("Please input subnet id and device id!"), InfoFailure);
        return false;
    }
    QLineEdit *number = lineAt(slaveBlock, FhNumber);
    if (number->text().isEmpty()) {
        emit signalsMessage(tr("Please input fh no!"), InfoFailure);
        return false;
    }
    // The Save the user pressed makes it 1: it goes out as shown.
    if (number->text().toInt() < 1)
        slaveBlock->editor(FhNumber)->setForUser(1);
    return true;
}

void FloorHeatPage::pushButtonFHStatus_clicked()
{
    // The status widget's values are written by a running job.
    if (pressWaitsForJob(sender()))
        return;
    if (heaterCombo && !memberSpec.hasChannelByte(deviceState()))
        return;
    // The row takes the heater's status as read: after a failed read of the
    // heater shown there is nothing of it to save.
    if (heaterReadWell != heater()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    // The Save sends nothing to the device: untouched, it has nothing to do.
    if (!UserMark::isMarked(roomCombo) && !UserMark::isMarked(nameEdit)) {
        emit signalsMessage(nothingToSave(), InfoTip);
        return;
    }
    const int room = roomCombo->currentData().isValid() ? roomCombo->currentData().toInt() : -1;
    FloorHeaterRows::Status values;
    if (status) {
        values.known = true;
        values.power = status->status.power;
        values.setTemperature = status->status.heatSetPoint;
        values.unit = status->status.temperatureUnit;
        values.lowLimit = status->status.heatLow;
        values.highLimit = status->status.heatHigh;
        values.roomTemperature = status->status.roomTemperature;
        values.originalType = deviceType;
    }
    FloorHeaterRows::Edits edits;
    edits.room = UserMark::isMarked(roomCombo);
    edits.name = UserMark::isMarked(nameEdit);
    const QString clash = ProjectRows::clash({FloorHeaterRows::key(subnetId, deviceId, heater() + 1)});
    if (!clash.isEmpty()) {
        emit signalsMessage(clash, InfoFailure);
        return;
    }
    switch (FloorHeaterRows::save(subnetId, deviceId, heater() + 1, room, nameEdit->text(), values, edits)) {
    case FloorHeaterRows::Result::RoomFull:
        emit signalsMessage(QStringLiteral("The number of floor heaters in the %1 exceeds the limit(2)!")
                                .arg(roomCombo->currentText()),
                            InfoFailure);
        return;
    case FloorHeaterRows::Result::NameMissing:
        emit signalsMessage(tr("The floor heat name can not be empty!"), InfoFailure);
        return;
    case FloorHeaterRows::Result::Failed:
        emit signalsMessage(ProjectRowWriter::failureText(tr("The project could not be updated!")), InfoFailure);
        return;
    case FloorHeaterRows::Result::Removed:
        nameEdit->setText(QString());
        break;
    case FloorHeaterRows::Result::Saved: break;
    }
    UserMark::clear(nameEdit);
    UserMark::clear(roomCombo);
    emit signalsMessage(QStringLiteral("Success!"), InfoSuccess);
}
