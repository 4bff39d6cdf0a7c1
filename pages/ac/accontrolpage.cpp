/*
 * Builds a settings page for an air conditioner from a declared spec and runs the bus jobs that
 * read and save its records. A read job walks the spec's chain of steps; a step decodes a reply
 * into the widgets and keeps the raw bytes in a ReadState together with the AC or slave they
 * belong to. A press on Save checks the fields on the GUI side, and the save job then lays the
 * edited values, copied into inputs by captureInputs, over the kept bytes, so that what the user
 * left alone goes back as read. Jobs hand grouped widget changes to the page's own thread through
 * onGui, and marks on the editors tell a user's edit from a value shown by a read. A record has to
 * be read before it can be saved, and a failing step ends the chain, which leaves the records
 * after it unread.
 */
#include "accontrolpage.h"

#include "airconditioner.h"
#include "airconditionerinfomainplatform.h"
#include "broadcastsocket.h"
#include "byteedits.h"
#include "choicereach.h"
#include "commandtabledialogs.h"
#include "commandrows.h"
#include "commandtexts.h"
#include "globals.h"
#include "projectids.h"
#include "queryhelpers.h"
#include "spinreach.h"
#include "textcut.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"
#include "utilities.h"
#include "wholelistrows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>

using namespace AcOps;

namespace {

// The values serve twice: they are the type codes compared with the byte read from the device, and
// the positions of the buttons in typeButtons. A new type has to keep both in line.
enum TypeCode { Hvac = 0, Fcu = 1, LearnIr = 2, Vrf = 3, Vav = 4 };

// The position in the list is the section value handed to the record, so A is 0 and H is 7.
const QStringList fcuSections{"A", "B", "C", "D", "E", "F", "G", "H"};

// The patches-only list lacks the local item, which shifts the rest by one. Auto Patch A is item 1
// of the full list and item 0 of the short one, yet 1 in the record both times:
// typeSettingOfWidgets adds the missing 1 and the read path takes it off again.
QStringList learnIrSections(bool patchesOnly)
{
    QStringList sections{QObject::tr("Auto Patch A"), QObject::tr("Auto Patch B")};
    if (!patchesOnly)
        sections.prepend(QObject::tr("Local IR Code"));
    return sections;
}

// Reduces the field to one byte. Empty or unreadable text gives 0, and a larger number wraps: 300
// gives 44.
int number(const QLineEdit *edit)
{
    return edit->text().toInt() & 0xFF;
}

} // namespace

// The widgets have to exist before the jobs and holds are declared, since these take the groups
// and editors buildPage creates.
AcControlPage::AcControlPage(const AcPageSpec &declared, QWidget *parent)
    : DevicePage(parent)
    , spec(declared)
{
    nameTabPage(spec.className);
    buildPage();

    // The step reports success even when the chain stopped early. Which records came is told by
    // their own ReadStates, so one failed record does not close the editors of those read before
    // it.
    addReadStep([this] {
        readChain(true);
        return true;
    });
    // A job number of 0 means the page does without that job. saveStatus is added without a test,
    // so a spec has to name it.
    const AcPageSpec::Jobs &jobs = spec.jobs;
    if (jobs.acChange)
        addJob(jobs.acChange, [this] { readChain(false); });
    if (jobs.slaveChange)
        addJob(jobs.slaveChange, [this] { readSlaveSetting(); });
    if (jobs.controlChange)
        addJob(jobs.controlChange, [this] { readAcControlCommands(); });
    addJob(jobs.saveStatus, [this] { saveAcStatusAndName(); });
    // The keys name the AC whose status was read, which is the row saveAcStatusAndName writes. The
    // combo may show another AC by then.
    addProjectKeys(jobs.saveStatus, [this] { return projectRow(enableRead.key).keys(inputs.project); });
    if (jobs.saveType)
        addJob(jobs.saveType, [this] { saveAcTypeSetting(); });
    if (jobs.saveBroadcast)
        addJob(jobs.saveBroadcast, [this] { saveBroadcastTemperature(); });
    if (jobs.saveThermostat)
        addJob(jobs.saveThermostat, [this] { saveThermostatAcControl(); });
    if (jobs.saveSlave)
        addJob(jobs.saveSlave, [this] { saveSlaveSetting(); });
    if (jobs.update)
        addJob(jobs.update, [this] { updateJob(); });
    if (jobs.readTemperature)
        addJob(jobs.readTemperature, [this] { readTemperature(); });
    // The chain shows in the widgets, not through blocks: what it reads into
    // takes no input until its replies have landed.
    for (QWidget *group : qAsConst(chainGroups)) {
        // Job 1 stands beside acChange and update here, as it does in captureInputs: these jobs
        // fill several groups in one run, so the groups are held together.
        for (int job : {1, jobs.acChange, jobs.update})
            holdInJob(job, group);
    }
    // These jobs fill a single group, so just that group is held and the rest of the page goes on
    // taking input.
    holdInJob(jobs.slaveChange, slaveGroup);
    holdInJob(jobs.controlChange, controlGroup);
    holdInJob(jobs.readTemperature, temperatureGroup);

    connect(this, &MyDialog::dlgChanged, this, &AcControlPage::setDlgChanged);
    for (const Editors &editors :
         {enableEditors(), typeEditors(), broadcastEditors(), thermostatEditors(), slaveEditors()}) {
        // typeMark is the type group box and no input of its own. It is left out here because the
        // radio buttons below set its mark on their own behalf.
        for (const auto &editor : editors) {
            if (editor.second && editor.second != typeMark)
                UserMark::watch(editor.second);
        }
    }
    // The radio buttons share one mark, since together they edit one value, the type. A click on
    // one of them therefore counts as an edit of Item::Type.
    for (ThreadRadioButton *button : qAsConst(typeButtons))
        UserMark::watch(button, typeMark);
    // The room belongs to the project and not to a device record, so it stands in none of the
    // editor lists and is watched by itself.
    UserMark::watch(roomCombo);

    // Each record's editors take input only once its read came whole; the
    // slider follows the calibration shown itself.
    const auto keepUntilRead = [this](const Editors &editors, std::function<bool()> readWell,
                                      const QVector<ThreadRadioButton *> &more = {}) {
        // typeMark is the whole group box, with the Save button inside it, so the radio buttons
        // are passed one by one through more instead.
        QVector<QWidget *> kept = AcMarks::widgetsOf(editors, {typeMark, calibrationSlider});
        for (ThreadRadioButton *button : more)
            kept << button;
        keepEditorsUntilRead(kept, std::move(readWell));
    };
    keepUntilRead(enableEditors(), [this] { return enableRead.ok; });
    // The control's pictures switch the AC: over a failed status read they
    // take no press.
    keepEditorsUntilRead({acWidget}, [this] { return widgetRead; });
    if (spec.hasTypeSetting)
        keepUntilRead(typeEditors(), [this] { return typeRead.ok; }, typeButtons);
    if (spec.hasBroadcastSetting)
        keepUntilRead(broadcastEditors(), [this] { return broadcastRead.ok; });
    if (spec.hasThermostat)
        keepUntilRead(thermostatEditors(), [this] { return thermostatRead.ok; });
    if (slaveBox) {
        // The combo counts slaves from 0 and the key from 1. With slave A read the key is 1; a
        // pick of B moves the index to 1, so 2 is wanted and the editors stay closed until B has
        // been read.
        keepUntilRead(slaveEditors(),
                      [this] { return slaveRead.ok && slaveRead.key == slaveCombo->currentIndex() + 1; });
    }
}

AcControlPage::~AcControlPage()
{
    // The jobs use members of this class, and C++ destroys those before the base destructor runs.
    // Stopping the thread has to happen here, while they still exist.
    threadStop();
}

// ---------------------------------------------------------------- layout

ThreadLineEdit *AcControlPage::numberEdit(QWidget *parent, bool zeroWhenLeftEmpty)
{
    // The two slots find their field through sender(), so one pair serves the number fields of the
    // page. Typing is capped while it goes on; the zero comes when the user leaves an empty field,
    // unless the caller asked for the field to stay empty.
    auto *edit = new ThreadLineEdit(parent);
    ByteEdits::digitsOnly(edit);
    connect(edit, &QLineEdit::textChanged, this, &AcControlPage::textChanged);
    if (zeroWhenLeftEmpty)
        connect(edit, &QLineEdit::editingFinished, this, &AcControlPage::editingFinished);
    return edit;
}

// The type group has to be built before the broadcast group. On a TargetOnly page the type group
// creates the calibration slider, and the broadcast group creates one when none is there yet, then
// sets up whichever it finds.
void AcControlPage::buildPage()
{
    auto *left = new QGridLayout;
    left->setSpacing(20);
    auto *right = new QGridLayout;
    right->setSpacing(20);
    // A group the member does without is built (the shared code keeps its
    // widgets) but never shown.
    auto place = [](QGridLayout *column, QGroupBox *group, bool shown, int &row) {
        // The row moves on for a shown group alone, so a hidden one leaves no empty row in the
        // column.
        if (shown)
            column->addWidget(group, row++, 0);
        else
            group->hide();
    };
    int row = 0;
    QGroupBox *select = buildSelectGroup();
    left->addWidget(select, row++, 0);
    QGroupBox *type = buildTypeGroup();
    place(left, type, spec.hasTypeSetting, row);
    QGroupBox *control = buildControlGroup();
    controlGroup = control;
    place(left, control, spec.hasControlCommands, row);
    // The last group placed so far takes the column's spare height: row 2 when the selector, type
    // and control groups are all shown. A temperature group added below keeps its own height.
    left->setRowStretch(row - 1, 1);
    // Hidden groups are listed too. Holding them costs nothing, and the list then need not repeat
    // the tests of the spec.
    chainGroups = {select, type, control};
    if (spec.temperatureReadout) {
        temperatureGroup = buildTemperatureGroup();
        left->addWidget(temperatureGroup, row++, 0);
        chainGroups << temperatureGroup;
    }
    row = 0;
    QGroupBox *broadcast = buildBroadcastGroup();
    place(right, broadcast, spec.hasBroadcastSetting, row);
    QGroupBox *thermostat = buildThermostatGroup();
    place(right, thermostat, spec.hasThermostat, row);
    right->addWidget(buildOtherSetupGroup(), row++, 0);
    chainGroups << broadcast << thermostat;
    if (spec.slaveCount > 0) {
        right->addWidget(buildSlaveGroup(), row++, 0);
        chainGroups << slaveGroup;
    }
    QGroupBox *status = buildStatusGroup();
    // The row is not moved on here, so the stretch two lines down goes to the status group itself.
    right->addWidget(status, row, 0);
    chainGroups << status;
    right->setRowStretch(row, 1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 1);
    outer->addLayout(right, 1);
}

QGroupBox *AcControlPage::buildSelectGroup()
{
    QGridLayout *grid = nullptr;
    QGroupBox *group = buildDeviceSelector(&grid);
    // Row 1 now holds a field of this group, so it gives up its stretch. The spare height goes to
    // the row after the last field instead.
    grid->setRowStretch(1, 0);
    int row = 1;
    // On a page without an AC count acCombo stays null; acIndex then returns 0 and acItemsOf
    // returns 1.
    if (spec.acCount > 0) {
        acCombo = new ThreadComboBox(group);
        acCombo->setEditable(false);
        acCombo->setMinimumWidth(200);
        // Naming QComboBox in the call goes straight to Qt's method, past one of the same name in
        // ThreadComboBox. That is in order here because the page is still being built on the GUI
        // thread.
        for (int ac = 1; ac <= spec.acCount; ++ac)
            acCombo->QComboBox::addItem(tr("AC %1").arg(ac));
        grid->addWidget(new QLabel(tr("AC:"), group), row, 0);
        grid->addWidget(acCombo, row++, 1);
        // With an acChange job a pick empties the page and reads the new AC. chainReadAc tells
        // whether the AC now shown was read to the end of its chain; an AC whose chain broke off
        // still counts as unread.
        if (spec.jobs.acChange)
            declareSelector(
                acCombo, [this] { return chainReadAc == acIndex(); }, [this](int) { readAcPicked(); });
        else
            addSelector(acCombo);
    }
    nameEdit = new ThreadLineEdit(group);
    if (spec.nameStore == AcPageSpec::NameStore::Device) {
        // The device keeps 8 bytes of UTF-8: typing stops there, at a whole character.
        TextCut::capUtf8Bytes(nameEdit, 8);
    }
    enableBox = new ThreadCheckBox(spec.enableForm == AcPageSpec::EnableForm::StandAlone ? tr("Enable HVAC Stand Alone")
                                                                                       : tr("Enable AC Page"),
                                   group);
    grid->addWidget(new QLabel(tr("AC Name:"), group), row, 0);
    grid->addWidget(nameEdit, row, 1);
    grid->addWidget(enableBox, row++, 2);
    // The relay module's flag comes from its combination: shown nowhere.
    enableBox->setVisible(spec.enableForm != AcPageSpec::EnableForm::Combination);
    roomCombo = new ThreadComboBox(group);
    roomCombo->setEditable(false);
    roomCombo->setMinimumWidth(200);
    fillRooms();
    grid->addWidget(new QLabel(tr("Room:"), group), row, 0);
    grid->addWidget(roomCombo, row++, 1);
    auto *save = new QPushButton(tr("Save"), group);
    grid->addWidget(save, 0, 3, Qt::AlignRight | Qt::AlignTop);
    grid->setColumnStretch(3, 1);
    // row has moved past the room line by now, so the stretch falls on an empty row and pushes the
    // fields to the top.
    grid->setRowStretch(row, 1);
    connect(save, &QPushButton::clicked, this, &AcControlPage::pushButtonACStatus_clicked);
    return group;
}

// Names and ids run in parallel, and the id goes in as item data, so the rest of the page asks for
// currentData and not for the index. The method appends to the combo: a refill has to clear it
// first, as readAcStatusAndName does.
void AcControlPage::fillRooms()
{
    QStringList names;
    QStringList ids;
    projectRoomChoices(tr("N/A"), names, ids);
    for (int i = 0; i < names.size(); ++i)
        roomCombo->QComboBox::addItem(names.at(i), ids.at(i).toInt());
}

QGroupBox *AcControlPage::buildTypeGroup()
{
    auto *group = new QGroupBox(tr("AC Type Setting"), this);
    auto *grid = new QGridLayout(group);
    auto *buttons = new QHBoxLayout;
    typeGroup = new QButtonGroup(group);
    QStringList names{tr("HVAC/AUTO IR"), tr("FCU"), tr("LEARN IR"), tr("VRF")};
    if (spec.hasVav)
        names << tr("VAV");
    // Position, button id and type code are the same number, so the names above have to stay in
    // TypeCode order. VAV comes last for that reason: a page without it has the codes 0 to 3 with
    // no gap.
    for (int code = 0; code < names.size(); ++code) {
        auto *button = new ThreadRadioButton(names.at(code), group);
        typeButtons << button;
        typeGroup->addButton(button, code);
        buttons->addWidget(button);
        connect(button, &QRadioButton::clicked, this, &AcControlPage::radioButtonACType_clicked);
    }
    typeButtons.first()->QRadioButton::setChecked(true);
    // Given to ChoiceReach::showRead along with the button group, for a type code that none of the
    // radio buttons stands for.
    typeSaid = new QLabel(group);
    typeSaid->hide();
    buttons->addWidget(typeSaid);
    // The group box carries the edit mark for its radio buttons, which have no single widget that
    // could hold it.
    typeMark = group;
    grid->addLayout(buttons, 0, 0, 1, 6);
    auto *save = new QPushButton(tr("Save"), group);
    grid->addWidget(save, 0, 6, Qt::AlignRight);
    connect(save, &QPushButton::clicked, this, &AcControlPage::pushButtonACType_clicked);
    int row = 1;
    if (spec.broadcastForm == AcPageSpec::BroadcastForm::TargetOnly) {
        // The keypads keep their calibration with the type setting.
        calibrationSlider = new ThreadSlider(Qt::Horizontal, group);
        calibrationLabel = new ThreadLabel(QString(), group);
        grid->addWidget(new QLabel(tr("Panel Temperature:"), group), row, 0);
        grid->addWidget(calibrationSlider, row, 1, 1, 4);
        grid->addWidget(calibrationLabel, row++, 5);
    }
    subnetEdit = numberEdit(group);
    deviceEdit = numberEdit(group);
    auto *subnetLabel = new QLabel(tr("Subnet ID:"), group);
    auto *deviceLabel = new QLabel(tr("Device ID:"), group);
    grid->addWidget(subnetLabel, row, 0);
    grid->addWidget(subnetEdit, row, 1);
    grid->addWidget(deviceLabel, row, 2);
    grid->addWidget(deviceEdit, row, 3);
    addressWidgets = {subnetLabel, subnetEdit, deviceLabel, deviceEdit};
    sectionCombo = new ThreadComboBox(group);
    sectionCombo->setEditable(false);
    sectionCombo->QComboBox::addItems(fcuSections);
    auto *sectionLabel = new QLabel(tr("Section:"), group);
    grid->addWidget(sectionLabel, row, 4);
    grid->addWidget(sectionCombo, row, 5);
    sectionWidgets = {sectionLabel, sectionCombo};
    connect(sectionCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AcControlPage::sectionChanged);
    // The channel takes the same two cells as the section. updateAcTypeFieldVisibility shows the
    // section for FCU and LEARN IR and the channel for VAV, so the two are not seen together.
    if (spec.hasVav) {
        channelEdit = numberEdit(group);
        auto *channelLabel = new QLabel(tr("Channel NO:"), group);
        grid->addWidget(channelLabel, row, 4);
        grid->addWidget(channelEdit, row, 5);
        channelWidgets = {channelLabel, channelEdit};
    }
    ++row;
    modbusEdit = numberEdit(group);
    indoorEdit = numberEdit(group);
    auto *modbusLabel = new QLabel(tr("ModBus Slave ID/LID:"), group);
    auto *indoorLabel = new QLabel(tr("Indoor Unit ID:"), group);
    grid->addWidget(modbusLabel, row, 0);
    grid->addWidget(modbusEdit, row, 1);
    grid->addWidget(indoorLabel, row, 2);
    grid->addWidget(indoorEdit, row++, 3);
    modbusWidgets = {modbusLabel, modbusEdit, indoorLabel, indoorEdit};
    grid->setRowStretch(row, 1);
    // HVAC/AUTO IR is ticked at the start, and it needs the address fields alone.
    for (QWidget *widget : sectionWidgets + modbusWidgets + channelWidgets)
        widget->hide();
    return group;
}

QGroupBox *AcControlPage::buildControlGroup()
{
    auto *group = new QGroupBox(tr("AC Control Setting"), this);
    auto *grid = new QGridLayout(group);
    controlCombo = new ThreadComboBox(group);
    controlCombo->setEditable(false);
    controlCombo->setMinimumWidth(200);
    QStringList controls;
    // The order by id carries meaning: readAcControlCommands takes the first four items to be the
    // temperature controls, by their index in this combo.
    queryStringList(QStringLiteral("select item from tbl_airconditioner_control order by id"), QStringLiteral("item"),
                    controls);
    controlCombo->QComboBox::addItems(controls);
    // Nothing is chosen at first, and with an index of -1 readAcControlCommands returns before it
    // sends a request.
    controlCombo->QComboBox::setCurrentIndex(-1);
    auto *modify = new QPushButton(tr("Modify Commands..."), group);
    grid->addWidget(new QLabel(tr("Infrared Control:"), group), 0, 0);
    grid->addWidget(controlCombo, 0, 1);
    grid->addWidget(modify, 0, 3, Qt::AlignRight);
    commandTable = new ThreadTableWidget(0, 8, group);
    commandTable->setHorizontalHeaderLabels(
        {tr("NO."), tr("Type"), tr("SubID"), tr("DevID"), tr("Prm1"), tr("Prm2"), tr("Prm3"), tr("Prm4")});
    commandTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Seven widths for eight columns: the last one, Prm4, keeps the table's default.
    const int widths[] = {80, 200, 120, 120, 150, 150, 150};
    for (int column = 0; column < 7; ++column)
        commandTable->setColumnWidth(column, widths[column]);
    grid->addWidget(commandTable, 1, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(1, 1);
    // The commands depend on the AC as well as on the control, so the selector compares the pair.
    // After a read for AC index 0 and control 2, picking AC index 1 makes the same control count
    // as unread.
    if (spec.jobs.controlChange) {
        declareSelector(
            controlCombo, [this] { return commandsRead == qMakePair(acIndex(), controlCombo->currentIndex()); },
            [this](int) { startJob(spec.jobs.controlChange); });
    } else {
        addSelector(controlCombo);
    }
    connect(modify, &QPushButton::clicked, this, &AcControlPage::pushButtonACControl_clicked);
    connect(commandTable, &QTableWidget::itemDoubleClicked, this,
            &AcControlPage::commandTableWidgetItemDoubleClicked);
    return group;
}

QGroupBox *AcControlPage::buildTemperatureGroup()
{
    auto *group = new QGroupBox(tr("Temperature"), this);
    auto *grid = new QGridLayout(group);
    auto *reading = new QGridLayout;
    temperatureLabel = new ThreadLabel(QString(), group);
    temperatureUnitLabel = new ThreadLabel(acUnitText(0), group);
    for (ThreadLabel *label : {temperatureLabel, temperatureUnitLabel}) {
        QFont font = label->font();
        font.setPointSize(40);
        font.setWeight(75);
        label->setFont(font);
        label->setTextFormat(Qt::PlainText);
    }
    reading->addWidget(temperatureLabel, 0, 0);
    reading->addWidget(temperatureUnitLabel, 0, 1);
    reading->setColumnStretch(2, 1);
    reading->setRowStretch(1, 1);
    auto *units = new QGridLayout;
    celsiusButton = new ThreadRadioButton(acUnitText(0), group);
    fahrenheitButton = new ThreadRadioButton(acUnitText(1), group);
    celsiusButton->QRadioButton::setChecked(true);
    auto *unitGroup = new QButtonGroup(group);
    unitGroup->addButton(celsiusButton, 0);
    unitGroup->addButton(fahrenheitButton, 1);
    units->addWidget(celsiusButton, 0, 0);
    units->addWidget(fahrenheitButton, 1, 0);
    units->setRowStretch(2, 1);
    auto *read = new QPushButton(tr("Read"), group);
    grid->addLayout(reading, 0, 0);
    grid->addLayout(units, 0, 1);
    grid->addWidget(read, 0, 2, Qt::AlignRight | Qt::AlignTop);
    grid->setRowStretch(1, 1);
    // The unit chooses how the temperature is read and shown.
    if (spec.jobs.readTemperature) {
        // A click on a unit relabels the display and reads again, as the number shown was
        // converted for the unit chosen when it was read.
        declareSelector(
            unitGroup, [this] { return jobEndedWell(spec.jobs.readTemperature); },
            [this](int) { radioButtonTemperature_clicked(); });
    } else {
        // Without a read job the click changes just the unit label, as pushButtonRead_clicked then
        // starts nothing.
        for (ThreadRadioButton *button : {celsiusButton, fahrenheitButton})
            connect(button, &QRadioButton::clicked, this, &AcControlPage::radioButtonTemperature_clicked);
    }
    connect(read, &QPushButton::clicked, this, &AcControlPage::pushButtonRead_clicked);
    return group;
}

QGroupBox *AcControlPage::buildBroadcastGroup()
{
    auto *group = new QGroupBox(tr("Temperature Calibration && Broadcast Temperature"), this);
    auto *grid = new QGridLayout(group);
    auto *save = new QPushButton(tr("Save"), group);
    int row = 0;
    // A slider that exists already sits in the type group and belongs to the type record. This
    // group then starts with the checkbox, and Save moves up beside it.
    if (!calibrationSlider) {
        calibrationSlider = new ThreadSlider(Qt::Horizontal, group);
        calibrationLabel = new ThreadLabel(QString(), group);
        grid->addWidget(new QLabel(tr("Panel Temperature:"), group), row, 0);
        grid->addWidget(calibrationSlider, row, 1, 1, 2);
        grid->addWidget(calibrationLabel, row, 3);
        grid->addWidget(save, row++, 4, Qt::AlignRight);
    }
    // The narrow range holds until refresh knows the device, which may widen it to 18 on both
    // sides.
    calibrationSlider->QSlider::setRange(-8, 8);
    calibrationSlider->setTickPosition(QSlider::TicksBothSides);
    calibrationSlider->setTickInterval(1);
    calibrationSlider->setSingleStep(1);
    calibrationSlider->QSlider::setValue(0);
    calibrationSlider->setFocusPolicy(Qt::StrongFocus);
    calibrationLabel->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    connect(calibrationSlider, &QSlider::valueChanged, this, &AcControlPage::valueChanged);
    // A key or wheel turn at the slider's end moves nothing, but the value
    // that goes is now the slider's: the label says so, no longer the value
    // read past the slider's reach.
    connect(calibrationSlider, &QAbstractSlider::actionTriggered, this,
            [this] { showCalibration(calibrationSlider->value()); }, Qt::QueuedConnection);
    broadcastBox = new ThreadCheckBox(tr("Enable Temperature Broadcast"), group);
    grid->addWidget(broadcastBox, row, 0, 1, 2);
    // row is still 0 when the slider was not placed here, and Save has no place in the grid yet.
    if (row == 0)
        grid->addWidget(save, row, 4, Qt::AlignRight);
    ++row;
    targetSubnetEdit = numberEdit(group);
    targetDeviceEdit = numberEdit(group);
    grid->addWidget(new QLabel(tr("Subnet ID Of Target Device:"), group), row, 0);
    grid->addWidget(targetSubnetEdit, row, 1);
    grid->addWidget(new QLabel(tr("Device ID Of Target Device:"), group), row, 2);
    grid->addWidget(targetDeviceEdit, row++, 3);
    auto *note = new QLabel(tr("(If both subnet id and device id is 255 = broadcast to all network)"), group);
    note->setPalette(textPaletteRed);
    grid->addWidget(note, row++, 0, 1, 4);
    grid->setRowStretch(row, 1);
    connect(save, &QPushButton::clicked, this, &AcControlPage::pushButtonTemperature_clicked);
    return group;
}

QGroupBox *AcControlPage::buildThermostatGroup()
{
    auto *group = new QGroupBox(tr("Kez Thermostat AC Control"), this);
    auto *grid = new QGridLayout(group);
    automaticBox = new ThreadCheckBox(tr("Automatic Control"), group);
    auto *save = new QPushButton(tr("Save"), group);
    grid->addWidget(automaticBox, 0, 0);
    grid->addWidget(save, 0, 1, Qt::AlignRight);
    grid->setRowStretch(1, 1);
    connect(save, &QPushButton::clicked, this, &AcControlPage::pushButtonKezThermostatACControl_clicked);
    return group;
}

QGroupBox *AcControlPage::buildOtherSetupGroup()
{
    auto *group = new QGroupBox(tr("Other Setup"), this);
    auto *grid = new QGridLayout(group);
    auto *open = new QPushButton(tr("Other Setup"), group);
    grid->addWidget(open, 0, 0, Qt::AlignRight);
    grid->setRowStretch(1, 1);
    connect(open, &QPushButton::clicked, this, &AcControlPage::pushButtonOtherSetup_clicked);
    return group;
}

QGroupBox *AcControlPage::buildSlaveGroup()
{
    slaveGroup = new ThreadGroupBox(tr("Slave Setting"), this);
    auto *grid = new QGridLayout(slaveGroup);
    slaveBox = new ThreadCheckBox(tr("Enable Current Slave NO"), slaveGroup);
    auto *save = new QPushButton(tr("Save"), slaveGroup);
    grid->addWidget(slaveBox, 0, 0, 1, 2);
    grid->addWidget(save, 0, 4, Qt::AlignRight);
    int row = 1;
    // The warning takes a row of its own, so the fields below are placed by the running row number
    // and not by fixed ones.
    if (spec.slaveCount == 1) {
        auto *note = new QLabel(tr("(If turn it on,you will lose the control of main ac!)"), slaveGroup);
        note->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
        grid->addWidget(note, row++, 0, 1, 4);
    }
    slaveCombo = new ThreadComboBox(slaveGroup);
    slaveCombo->setEditable(false);
    // The list is cut to the number of slaves declared: 1 gives A, 2 gives A and B. The index plus
    // 1 is the slave number sent to the device.
    slaveCombo->QComboBox::addItems(QStringList{"A", "B"}.mid(0, spec.slaveCount));
    acNoEdit = numberEdit(slaveGroup);
    grid->addWidget(new QLabel(tr("Slave NO:"), slaveGroup), row, 0);
    grid->addWidget(slaveCombo, row, 1);
    grid->addWidget(new QLabel(tr("AC NO:"), slaveGroup), row, 2);
    grid->addWidget(acNoEdit, row++, 3);
    // The panel's subnet stays empty until a save asks for it.
    panelSubnetEdit = numberEdit(slaveGroup, false);
    panelDeviceEdit = numberEdit(slaveGroup);
    grid->addWidget(new QLabel(tr("Subnet ID Of Panel:"), slaveGroup), row, 0);
    grid->addWidget(panelSubnetEdit, row, 1);
    grid->addWidget(new QLabel(tr("Device ID Of Panel:"), slaveGroup), row, 2);
    grid->addWidget(panelDeviceEdit, row++, 3);
    grid->setRowStretch(row, 1);
    if (spec.jobs.slaveChange) {
        declareSelector(
            slaveCombo, [this] { return slaveRead.ok && slaveRead.key == slaveCombo->currentIndex() + 1; },
            [this](int) { startJob(spec.jobs.slaveChange); });
    } else {
        addSelector(slaveCombo);
    }
    connect(save, &QPushButton::clicked, this, &AcControlPage::pushButtonSlave_clicked);
    return slaveGroup;
}

QGroupBox *AcControlPage::buildStatusGroup()
{
    auto *group = new QGroupBox(tr("AC Status"), this);
    auto *box = new QVBoxLayout(group);
    // Created without a parent; adding it to the layout hands it to the group box, which deletes
    // it.
    acWidget = new AirConditioner;
    box->addWidget(acWidget);
    return group;
}

// ---------------------------------------------------------------- GUI state

AirConditionerInfoMainPlatform *AcControlPage::infoWindow() const
{
    return infoPlatform.data();
}

// Counts from 0. A missing combo, or one with nothing current, gives the first AC, so callers need
// not expect -1.
int AcControlPage::acIndex() const
{
    return acCombo ? qMax(0, acCombo->currentIndex()) : 0;
}

// The project counts ACs from 1: index 0 of this page is number 1 there.
AcProjectRecord AcControlPage::projectRow(int index) const
{
    return AcProjectRecord{subnetId, deviceId, index + 1};
}

// The byte that names the AC in requests and saves, for example 0x01 for the second AC. On a page
// that is not indexed it is empty, so the code that puts it in front of a record or adds its size
// to a length needs no second branch.
QByteArray AcControlPage::indexKey(int index) const
{
    return spec.indexed ? QByteArray(1, char(index)) : QByteArray();
}

// The change is queued even when the caller is on the GUI thread already, so it has not run when
// this returns. Closures therefore have to copy the values they need. Changes posted one after
// another from a job run in that order, which clearMarks relies on.
void AcControlPage::onGui(std::function<void()> change)
{
    QMetaObject::invokeMethod(this, std::move(change), Qt::QueuedConnection);
}

QString AcControlPage::unitText() const
{
    return tr(acUnitText(temperatureUnit).toUtf8().constData());
}

void AcControlPage::showCalibration(int value)
{
    // calibrationShown decides, not the slider: until a read has brought a calibration the label
    // stays empty whatever the slider points at.
    calibrationLabel->setText(calibrationShown ? QStringLiteral("%1 %2").arg(value).arg(unitText()) : QString());
}

// The last call is needed besides setValue. A slider with a range of 8 that gets a read of 10
// stops at 8, and valueChanged writes 8 or, when it stood there already, is not emitted;
// showCalibration then puts the 10 from the device on the label.
void AcControlPage::showReadCalibration(int value)
{
    calibrationShown = true;
    calibrationSlider->setEnabled(true);
    calibrationSlider->setValue(value);
    showCalibration(value);
}

int AcControlPage::checkedTypeCode() const
{
    // Tested in the order of the codes above 0; none checked is HVAC/AUTO IR.
    for (int code = Fcu; code < typeButtons.size(); ++code) {
        if (typeButtons.at(code)->isChecked())
            return code;
    }
    return Hvac;
}

void AcControlPage::clearFields()
{
    // With ok gone, the save buttons find nothing read, and no bytes of the former AC are left to
    // lay edits over.
    for (ReadState *read : {&enableRead, &typeRead, &broadcastRead, &thermostatRead, &slaveRead})
        read->clear();
    nameEdit->setText(QString());
    enableBox->setChecked(false);
    roomCombo->setCurrentIndex(0);
    // The channel and the slave fields exist on some pages alone, hence the test for null in the
    // loop.
    for (ThreadLineEdit *edit : {subnetEdit, deviceEdit, channelEdit, modbusEdit, indoorEdit, targetSubnetEdit,
                                 targetDeviceEdit, acNoEdit, panelSubnetEdit, panelDeviceEdit}) {
        if (edit)
            edit->setText(QString());
    }
    {
        // The change is made under a SelectorFill, as are the changes the page itself makes to the
        // AC combo's items.
        const SelectorFill fill(this);
        controlCombo->setCurrentIndex(-1);
    }
    commandTable->setRowCount(0);
    // acIndex is at least 0, so this pair matches no choice and the commands count as unread.
    commandsRead = {-1, -1};
    // A slider always shows a value: none is shown nor taken until a read
    // brings the calibration.
    calibrationShown = false;
    calibrationSlider->setValue(calibrationSlider->minimum());
    calibrationSlider->setEnabled(false);
    showCalibration(calibrationSlider->value());
    broadcastBox->setChecked(false);
    automaticBox->setChecked(false);
    // No type ticked, nor any other AC's section (nor a code it said as
    // read), until a read shows this AC's.
    heldSection = -1;
    ChoiceReach::showRead(typeGroup, -1, QString(), typeSaid);
    ChoiceReach::showRead(sectionCombo, -1, QString());
    // Comes last because it looks at the ticked type and the current section, both changed just
    // above.
    updateAcTypeFieldVisibility();
    if (slaveBox)
        slaveBox->setChecked(false);
    if (temperatureLabel)
        temperatureLabel->setText(QString());
    acWidget->resetStatus();
    widgetRead = false;
}

void AcControlPage::refresh()
{
    // Met by a job only from the Refresh menu, which is told why not.
    if (pressWaitsForJob(sender()))
        return;
    // The combo is fitted first, because a device with fewer ACs can change the index that
    // setTarget is given next.
    fitAcCount();
    acWidget->setTarget(subnetId, deviceId, acIndex(), deviceType, 0);
    DevicePage::refresh();
    // The range follows the device; the reset went to the old range's minimum.
    const int bound = passes(spec.wideCalibration, deviceState()) && spec.wideCalibration ? 18 : 8;
    calibrationSlider->setRange(-bound, bound);
}

// Works from the device state and not from the combo, so a job can ask for the count. With four
// ACs declared and no acCountOf, a state that passes moreThanTwoAcs gives 4 and one that fails it
// gives 2.
int AcControlPage::acItemsOf(const DeviceState &state) const
{
    if (!acCombo)
        return 1;
    // As fitAcCount and updateAcNumberItems leave the combo for this device.
    int count = spec.acCountOf ? qMax(1, spec.acCountOf(state.type)) : spec.acCount;
    // A passing state raises the count to at least the declared one; a failing one caps it at 2
    // but does not raise a count of 1.
    if (spec.moreThanTwoAcs)
        count = spec.moreThanTwoAcs(state) ? qMax(count, spec.acCount) : qMin(count, 2);
    return count;
}

// The length of this layout is the length readEnableFlag asks of the reply. With PerAc and four
// ACs that is the layout of four flags, matching the number saveAcStatusAndName sends.
Layout AcControlPage::enableRecord(const DeviceState &state) const
{
    switch (spec.enableForm) {
    case AcPageSpec::EnableForm::PerAc: return enableFlags(0, acItemsOf(state));
    case AcPageSpec::EnableForm::TwoBytes: return enableTwoBytes();
    default: return enableOneByte();
    }
}

// Trims or extends the combo to the count the device type calls for, with at least one AC. A
// choice that still exists is kept and another falls back to the first: from four ACs to two,
// index 1 stays and index 3 becomes 0.
void AcControlPage::fitAcCount()
{
    if (!acCombo || !spec.acCountOf)
        return;
    const int count = qMax(1, spec.acCountOf(deviceType));
    const SelectorFill fill(this);
    filling = true;
    const int kept = acCombo->currentIndex();
    while (acCombo->count() > count)
        acCombo->QComboBox::removeItem(acCombo->count() - 1);
    for (int ac = acCombo->count() + 1; ac <= count; ++ac)
        acCombo->QComboBox::addItem(tr("AC %1").arg(ac));
    acCombo->QComboBox::setCurrentIndex(kept >= 0 && kept < count ? kept : 0);
    filling = false;
}

// Copies the widgets so that a save job works on the values as they stood here, whatever is typed
// while it runs.
void AcControlPage::captureInputs(int job)
{
    // The AC counts as unread from here until readChain reaches its end, so a chain that breaks
    // off leaves it that way.
    if (job == 1 || job == spec.jobs.acChange)
        chainReadAc = -1;
    // These jobs can empty the command table and read it anew, so the pair read before no longer
    // describes what the table shows.
    if (job == 1 || job == spec.jobs.acChange || job == spec.jobs.controlChange || job == spec.jobs.update)
        commandsRead = {-1, -1};
    inputs.acIndex = acIndex();
    inputs.enabled = enableBox->isChecked();
    inputs.name = nameEdit->text();
    inputs.nameEdited = UserMark::isMarked(nameEdit);
    // Carries the flag along with its edit mark in mind: encode lays the touched value over the
    // bytes read, and an untouched flag goes back as the device reported it.
    inputs.enable = AcMarks::touchedOf({{Item::Enabled, inputs.enabled}}, enableEditors());
    // Untouched, the name goes back as held; touched, as the code of what
    // the editor holds.
    inputs.nameBytes = inputs.nameEdited
                           ? AcOps::name(false).encode({{Item::Name, inputs.name}}, enableRead.extra)
                           : enableRead.extra;
    inputs.roomId = roomCombo->currentData().toInt();
    inputs.project = AcProjectRecord::Edit{inputs.roomId, inputs.enabled, inputs.name, UserMark::isMarked(roomCombo),
                                           inputs.nameEdited, UserMark::isMarked(enableBox)};
    // The serials record which edit was captured. After a save they let clearSent tell a mark that
    // belongs to the sent value from one set by a later edit, which has to stay.
    inputs.roomMark = UserMark::serial(roomCombo);
    inputs.typeSetting = AcMarks::touchedOf(typeSettingOfWidgets(), typeEditors());
    inputs.broadcast = AcMarks::touchedOf(broadcastOfWidgets(), broadcastEditors());
    inputs.thermostat = AcMarks::touchedOf({{Item::Automatic, automaticBox->isChecked()}}, thermostatEditors());
    inputs.enableSerials = AcMarks::serialsOf(enableEditors());
    inputs.typeSerials = AcMarks::serialsOf(typeEditors());
    inputs.broadcastSerials = AcMarks::serialsOf(broadcastEditors());
    inputs.thermostatSerials = AcMarks::serialsOf(thermostatEditors());
    // slaveCombo is missing on pages without slaves, and slaveOfWidgets would then reach for
    // widgets that were not built.
    if (slaveCombo) {
        inputs.slaveNo = qMax(0, slaveCombo->currentIndex()) + 1;
        inputs.slave = AcMarks::touchedOf(slaveOfWidgets(), slaveEditors());
        inputs.slaveSerials = AcMarks::serialsOf(slaveEditors());
    }
    // Both forms are needed: the index tells the temperature controls from the others, and the
    // text is the key for the database queries.
    inputs.controlIndex = controlCombo->currentIndex();
    inputs.controlText = controlCombo->currentText();
    inputs.fahrenheit = fahrenheitButton && fahrenheitButton->isChecked();
    // The number of ACs the combo offers. The save sends this many flags in the PerAc form, and
    // readCombinationEnable compares it with the records the module reports.
    inputs.acItems = acCombo ? acCombo->count() : 1;
}

AcOps::Values AcControlPage::typeSettingOfWidgets() const
{
    // With no radio button ticked, as after a read of an unknown type, the code comes out as HVAC.
    // The mark on the type decides whether that value is used at all.
    const int code = checkedTypeCode();
    // One record value, three sources: the index for FCU, the typed number for VAV, and for the
    // patches-only list the index plus 1. Auto Patch A is item 0 there and goes as 1; nothing
    // current is -1 and gives 0, which means no section.
    int section = sectionCombo->currentIndex();
    if (code == Vav && channelEdit)
        section = number(channelEdit);
    else if (code == LearnIr && patchesOnly(deviceState()))
        section += 1;
    AcOps::Values values{{Item::Subnet, number(subnetEdit)},
                         {Item::Device, number(deviceEdit)},
                         {Item::Section, section},
                         {Item::Type, code},
                         {Item::Modbus, number(modbusEdit)},
                         {Item::Indoor, number(indoorEdit)}};
    // The calibration belongs to exactly one record: to this one on a TargetOnly page, to the
    // broadcast record on the others. broadcastOfWidgets tests for the opposite.
    if (spec.broadcastForm == AcPageSpec::BroadcastForm::TargetOnly)
        values.insert(Item::Calibration, calibrationSlider->value());
    return values;
}

AcOps::Values AcControlPage::broadcastOfWidgets() const
{
    AcOps::Values values{{Item::Enabled, broadcastBox->isChecked()},
                         {Item::TargetSubnet, number(targetSubnetEdit)},
                         {Item::TargetDevice, number(targetDeviceEdit)}};
    if (spec.broadcastForm != AcPageSpec::BroadcastForm::TargetOnly)
        values.insert(Item::Calibration, calibrationSlider->value());
    return values;
}

AcOps::Values AcControlPage::slaveOfWidgets() const
{
    // The AC number is not cut to a byte as the other fields are: the field counts one above the
    // byte in the record, so it can hold 256, which number would turn into 0.
    return {{Item::Enabled, slaveBox->isChecked()},
            {Item::PanelSubnet, number(panelSubnetEdit)},
            {Item::PanelDevice, number(panelDeviceEdit)},
            {Item::AcNo, acNoEdit->text().toInt()}};
}

// The order matters. saveAcStatusAndName clears the mark with serial 0 after the flag was sent,
// and saveNameAndRow the one with serial 1 after the name.
AcControlPage::Editors AcControlPage::enableEditors() const
{
    return {{Item::Enabled, enableBox}, {Item::Name, nameEdit}};
}

AcControlPage::Editors AcControlPage::typeEditors() const
{
    Editors editors{{Item::Subnet, subnetEdit}, {Item::Device, deviceEdit}, {Item::Section, sectionCombo},
                    {Item::Type, typeMark},     {Item::Modbus, modbusEdit}, {Item::Indoor, indoorEdit}};
    // The section then has two editors, the combo and the channel field, so an edit of either one
    // marks the value.
    if (channelEdit)
        editors.append({Item::Section, channelEdit});
    if (spec.broadcastForm == AcPageSpec::BroadcastForm::TargetOnly)
        editors.append({Item::Calibration, calibrationSlider});
    return editors;
}

AcControlPage::Editors AcControlPage::broadcastEditors() const
{
    Editors editors{{Item::Enabled, broadcastBox},
                    {Item::TargetSubnet, targetSubnetEdit},
                    {Item::TargetDevice, targetDeviceEdit}};
    if (spec.broadcastForm != AcPageSpec::BroadcastForm::TargetOnly)
        editors.append({Item::Calibration, calibrationSlider});
    return editors;
}

AcControlPage::Editors AcControlPage::thermostatEditors() const
{
    return {{Item::Automatic, automaticBox}};
}

AcControlPage::Editors AcControlPage::slaveEditors() const
{
    // Pages without slaves get an empty list, which lets the constructor go through the editor
    // lists without a test of its own.
    if (!slaveBox)
        return {};
    return {{Item::Enabled, slaveBox},
            {Item::PanelSubnet, panelSubnetEdit},
            {Item::PanelDevice, panelDeviceEdit},
            {Item::AcNo, acNoEdit}};
}

// Queued through onGui, so it runs after the changes the same read posted before it. Clearing
// sooner would miss marks those changes might set.
void AcControlPage::clearMarks(const Editors &editors)
{
    onGui([editors] { AcMarks::clear(editors); });
}

// Works from the serials captured with the values, so an edit made while the save was on its way
// keeps its mark and goes out with the next save.
void AcControlPage::clearSent(const Serials &serials)
{
    onGui([serials] { AcMarks::clearSent(serials); });
}

// Keeps a separate memory for FCU and LEARN IR, so switching between the types brings back the
// section chosen in each. Changes the page makes itself run with filling set and are not
// remembered, and neither is -1 from an emptied list.
void AcControlPage::sectionChanged(int index)
{
    if (filling || index < 0)
        return;
    if (typeButtons.at(Fcu)->isChecked()) {
        fcuSection = index;
    } else if (typeButtons.at(LearnIr)->isChecked()) {
        learnIrSection = index;
        // Under LEARN IR the section decides whether an address is needed, so the fields are shown
        // or hidden again.
        updateAcTypeFieldVisibility();
    }
}

// The page is emptied before the job starts, so the former AC's values are not taken for the new
// one's while the read is under way.
void AcControlPage::readAcPicked()
{
    clearFields();
    acWidget->setTarget(subnetId, deviceId, acIndex(), deviceType, 0);
    startJob(spec.jobs.acChange);
}

void AcControlPage::setDlgChanged()
{
    const DeviceState state = deviceState();
    // Hidden buttons stay in typeButtons, so positions and codes do not shift when a device lacks
    // a type.
    typeButtons.at(LearnIr)->setVisible(passes(spec.learnIr, state));
    typeButtons.at(Vrf)->setVisible(passes(spec.vrf, state));
    if (spec.hasVav)
        typeButtons.at(Vav)->setVisible(spec.vav && spec.vav(state));
    if (slaveGroup)
        slaveGroup->setVisible(slaveSupported(state));
    updateAcNumberItems();
}

// Adds or removes the ACs from 3 up when the device state changes. With four declared, a failing
// state removes AC 4 and then AC 3, and a passing one puts back those that are missing.
void AcControlPage::updateAcNumberItems()
{
    if (!acCombo || !spec.moreThanTwoAcs)
        return;
    const SelectorFill fill(this);
    filling = true;
    const int kept = acCombo->currentIndex();
    if (spec.moreThanTwoAcs(deviceState())) {
        for (int ac = 3; ac <= spec.acCount; ++ac) {
            const QString text = tr("AC %1").arg(ac);
            // This method can run again for the same state, so an item is looked for before it is
            // added; otherwise the list would grow twins.
            if (acCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                acCombo->QComboBox::addItem(text);
        }
    } else {
        for (int ac = spec.acCount; ac >= 3; --ac) {
            const int at = acCombo->findText(tr("AC %1").arg(ac), Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (at >= 0)
                acCombo->QComboBox::removeItem(at);
        }
    }
    // A choice that is gone moves to the last AC left, index 1 after a cut to two. readChain sets
    // the same index for its first run, so the combo and the records read speak of one AC.
    if (kept >= acCombo->count())
        acCombo->QComboBox::setCurrentIndex(acCombo->count() - 1);
    filling = false;
}

void AcControlPage::fillSectionItems()
{
    // Clearing and filling the combo moves its current index, and filling keeps sectionChanged
    // from storing those moves as the user's choice.
    filling = true;
    // A section the user left alone goes out as held, so the list shows it,
    // or says it as read where no item of this list names it.
    auto fill = [this](const QStringList &items, int remembered, int held) {
        sectionCombo->QComboBox::clear();
        sectionCombo->QComboBox::addItems(items);
        // Held wins over remembered as long as the user has not touched the section. Once it was
        // touched, or before a read, the remembered item is shown, or the first one if it lies
        // outside this list.
        if (!UserMark::isMarked(sectionCombo) && heldSection >= 0)
            showHeldSection(held);
        else
            sectionCombo->QComboBox::setCurrentIndex(remembered >= 0 && remembered < items.size() ? remembered : 0);
    };
    // The held value is the one in the record, so the short list needs it less 1. A held 2 is item
    // 1 there and item 2 in the full list, Auto Patch B in both.
    const bool patches = patchesOnly(deviceState());
    if (typeButtons.at(Fcu)->isChecked())
        fill(fcuSections, fcuSection, heldSection);
    else if (typeButtons.at(LearnIr)->isChecked())
        // The patches-only list is on the wire from 1; 0 is no section.
        fill(learnIrSections(patches), learnIrSection, patches ? heldSection - 1 : heldSection);
    else if (Vav < typeButtons.size() && typeButtons.at(Vav)->isChecked() && channelEdit
             && !UserMark::isMarked(channelEdit) && heldSection >= 0)
        // Likewise a VAV channel left alone: the byte held is the one shown.
        channelEdit->setText(QString::number(heldSection));
    filling = false;
}

void AcControlPage::showHeldSection(int item)
{
    // On the patches-only list 0 is no section (item -1): none current, none
    // said.
    const QString asRead = item == -1 && heldSection == 0 ? QString() : QString::number(heldSection);
    // Past the end of the list no item is made current and the number is said instead. A held 9
    // under FCU finds eight items, 0 to 7, so the combo shows no section but says 9. Callers set
    // filling, or sectionChanged would store the move.
    ChoiceReach::showRead(sectionCombo, item < sectionCombo->count() ? item : -1, asRead);
}

void AcControlPage::updateAcTypeFieldVisibility()
{
    const int code = checkedTypeCode();
    // The address is hidden in one case alone: LEARN IR with the first item of the full list, the
    // local code. An index of -1 leaves it shown, and on the patches-only list index 0 is a patch,
    // which needs an address.
    const bool address = code != LearnIr || sectionCombo->currentIndex() != 0 || patchesOnly(deviceState());
    for (QWidget *widget : qAsConst(addressWidgets))
        widget->setVisible(address);
    for (QWidget *widget : qAsConst(sectionWidgets))
        widget->setVisible(code == Fcu || code == LearnIr);
    for (QWidget *widget : qAsConst(modbusWidgets))
        widget->setVisible(code == Vrf);
    for (QWidget *widget : qAsConst(channelWidgets))
        widget->setVisible(code == Vav);
}

void AcControlPage::radioButtonACType_clicked()
{
    // The list is filled first, as the visibility depends on the section that ends up current.
    fillSectionItems();
    updateAcTypeFieldVisibility();
}

void AcControlPage::textChanged(QString text)
{
    ByteEdits::capTyped(qobject_cast<QLineEdit *>(sender()), text);
}

void AcControlPage::editingFinished()
{
    ByteEdits::zeroWhenLeftEmpty(qobject_cast<QLineEdit *>(sender()));
}

void AcControlPage::valueChanged(int value)
{
    showCalibration(value);
}

void AcControlPage::radioButtonTemperature_clicked()
{
    // The label changes at once, while the number follows when the read started below has landed.
    temperatureUnitLabel->setText(acUnitText(fahrenheitButton->isChecked() ? 1 : 0));
    pushButtonRead_clicked();
}

void AcControlPage::pushButtonRead_clicked()
{
    if (spec.jobs.readTemperature)
        startJob(spec.jobs.readTemperature);
}

// ---------------------------------------------------------------- saves (GUI)

void AcControlPage::pushButtonACStatus_clicked()
{
    // Tested before the fields are looked at, because a running read may still change them.
    if (pressWaitsForJob(sender()))
        return;
    // The project's objections are asked for under the AC that was read. With nothing read there
    // is no such AC, and requestSaveOfRead below deals with that case.
    if (enableRead.ok) {
        const QString refusal = projectRow(enableRead.key)
                                    .refusal(roomCombo->currentData().toInt(), roomCombo->currentText(),
                                             enableBox->isChecked(), nameEdit->text(),
                                             UserMark::isMarked(roomCombo));
        if (!refusal.isEmpty()) {
            emit signalsMessage(refusal, InfoFailure);
            return;
        }
    }
    requestSaveOfRead(enableRead.ok, spec.jobs.saveStatus);
}

void AcControlPage::pushButtonACType_clicked()
{
    const int code = checkedTypeCode();
    const int section = sectionCombo->currentIndex();
    // Follows the rule of updateAcTypeFieldVisibility, so the user is not asked to fill in address
    // fields that are hidden.
    const bool addressAsked = code == LearnIr && (section != 0 || patchesOnly(deviceState()));
    if ((code == Hvac || code == Fcu || code == Vrf || addressAsked)
        && (subnetEdit->text().isEmpty() || deviceEdit->text().isEmpty())) {
        emit signalsMessage(tr("Please input subnet id and device id!"), InfoFailure);
        return;
    }
    // No current item is accepted when the combo says a value as read: that byte then goes back as
    // the device holds it.
    if ((code == Fcu || code == LearnIr) && section < 0 && !ChoiceReach::saysAsRead(sectionCombo)) {
        emit signalsMessage(tr("Please select section!"), InfoFailure);
        return;
    }
    if (code == Vrf && (modbusEdit->text().isEmpty() || indoorEdit->text().isEmpty())) {
        emit signalsMessage(tr("Please input modbus slave id/lid and indoor unit id!"), InfoFailure);
        return;
    }
    const bool calibrated = spec.broadcastForm == AcPageSpec::BroadcastForm::TargetOnly;
    // The check is given the values together with their marks, so that a number which came from
    // the device and was left alone need not stop the save of another field.
    const QString broadcast = typeSettingRead(modbusBytes(deviceState()), calibrated)
                                  .refusedBusNumber(AcMarks::touchedOf(typeSettingOfWidgets(), typeEditors()));
    if (!broadcast.isEmpty()) {
        emit signalsMessage(broadcast, InfoFailure);
        return;
    }
    requestSaveOfRead(typeRead.ok, spec.jobs.saveType);
}

void AcControlPage::pushButtonTemperature_clicked()
{
    // Asked for even with the broadcast switched off, since both numbers are part of the record
    // that goes out.
    if (targetSubnetEdit->text().isEmpty() || targetDeviceEdit->text().isEmpty()) {
        emit signalsMessage(tr("Please input subnet id and device id!"), InfoFailure);
        return;
    }
    requestSaveOfRead(broadcastRead.ok, spec.jobs.saveBroadcast);
}

void AcControlPage::pushButtonKezThermostatACControl_clicked()
{
    requestSaveOfRead(thermostatRead.ok, spec.jobs.saveThermostat);
}

void AcControlPage::pushButtonSlave_clicked()
{
    // setDlgChanged hides the group on devices without slave support; the same test here covers a
    // press that comes before the group has been hidden.
    if (!slaveGroup || !slaveSupported(deviceState()))
        return;
    // The setting read is the slave's the combo shows, or there is none to
    // save: a slave whose read failed shows empty fields, no values left out.
    const int shownSlave = slaveCombo ? qMax(0, slaveCombo->currentIndex()) + 1 : slaveRead.key;
    if (pressWaitsForJob(sender()))
        return;
    if (!slaveRead.ok || slaveRead.key != shownSlave) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    if (panelSubnetEdit->text().isEmpty() || panelDeviceEdit->text().isEmpty()) {
        emit signalsMessage(tr("Please input subnet id and device id!"), InfoFailure);
        return;
    }
    if (acNoEdit->text().isEmpty()) {
        emit signalsMessage(tr("Please input ac no!"), InfoFailure);
        return;
    }
    const QString broadcast = slave().refusedBusNumber(AcMarks::touchedOf(slaveOfWidgets(), slaveEditors()));
    if (!broadcast.isEmpty()) {
        emit signalsMessage(broadcast, InfoFailure);
        return;
    }
    // AC numbers start at 1. The field is raised before the save job is started, so the job gets 1
    // and not 0.
    if (acNoEdit->text().toInt() < 1)
        acNoEdit->setText(QStringLiteral("1"));
    startSaveJob(spec.jobs.saveSlave);
}

void AcControlPage::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        pushButtonACControl_clicked();
}

void AcControlPage::pushButtonACControl_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    if (controlCombo->currentIndex() < 0) {
        emit signalsMessage(tr("Please select infrared control!"), InfoFailure);
        return;
    }
    // An empty table means that no commands came for this AC and control, so the editor would have
    // no row to work on.
    if (commandTable->QTableWidget::rowCount() == 0) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    // The editor lives on the stack and exec returns after it was closed, so it can work on this
    // page's own table through a plain pointer.
    EditACControlCommandDlg editor(this);
    handDeviceTo(editor);
    editor.srcTable = commandTable;
    editor.acControlIndex = acIndex();
    // The combo holds just the text; the number that stands for the control is looked up by it.
    editor.acControlValue = queryInt(QStringLiteral("select value from tbl_airconditioner_control where item=?"),
                                     QStringLiteral("value"), {controlCombo->currentText()});
    editor.allowUPB = passes(spec.newCommandTypes, deviceState());
    editor.initDevice();
    UserPrompt::exec(editor);
}

// The window is shown without waiting, so it outlives this method and has to be on the heap; it
// deletes itself when closed.
void AcControlPage::pushButtonOtherSetup_clicked()
{
    auto *window = new AirConditionerInfoMainPlatform(this);
    infoPlatform = window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Blocks the page while the window is open, so the AC chosen here cannot change from the one
    // handed over in acNumber.
    window->setWindowModality(Qt::ApplicationModal);
    connect(window, &AirConditionerInfoMainPlatform::updateStatus, this, &AcControlPage::updateStatus);
    // The device fields are filled before createPages runs, so the pages are built with the device
    // already known.
    window->subnetId = subnetId;
    window->deviceId = deviceId;
    window->deviceType = deviceType;
    window->firmwareVersion = firmwareVersion;
    window->acNumber = acIndex();
    window->info = info;
    window->model = model;
    window->description = description;
    window->createPages();
    window->show();
}

void AcControlPage::updateStatus()
{
    startJob(spec.jobs.update);
}

// ---------------------------------------------------------------- jobs

void AcControlPage::readChain(bool firstJob)
{
    // Once the firmware says two ACs, the second is shown when more was chosen.
    if (firstJob && spec.moreThanTwoAcs && !spec.moreThanTwoAcs(target().state()) && inputs.acIndex > 1)
        inputs.acIndex = 1;
    // The temperature request names no AC, so its step is needed in the first run alone. A step
    // that fails or a stop ends the chain, and the records after it stay unread with their editors
    // closed.
    for (Step step : spec.readChain) {
        if (step == Step::Temperature && !firstJob)
            continue;
        if (BroadcastSocket::stopRequested() || !runStep(step))
            return;
    }
    // The AC counts as read after the last step alone, and not before the widgets show what was
    // read. The index is copied into the lambda because inputs may be captured anew before it
    // runs.
    if (readWidgetStatus())
        whenShown([this, ac = inputs.acIndex] { chainReadAc = ac; });
}

bool AcControlPage::runStep(Step step)
{
    switch (step) {
    case Step::StatusAndName: return readAcStatusAndName();
    case Step::TemperatureUnit: return readTemperatureUnit();
    case Step::TypeSetting: return readAcTypeSetting();
    case Step::Temperature: return readTemperature();
    case Step::Broadcast: return readBroadcastTemperature();
    case Step::Thermostat: return readThermostatAcControl();
    case Step::Slave: return readSlaveSetting();
    case Step::Enable: return readEnableOnly();
    case Step::Commands: return readAcControlCommands();
    case Step::Status: return readWidgetStatus();
    }
    return false;
}

bool AcControlPage::readWidgetStatus()
{
    // Read again, the control holds nothing of the status read before: it
    // takes presses once its four reads came whole, and over a failure it
    // shows none of the unit's values.
    widgetRead = false;
    // An AC its module does not combine has no status to show.
    if (spec.enableForm == AcPageSpec::EnableForm::Combination && !enableBox->isChecked()) {
        // The box was filled by readEnableFlag, so in the chain of a combination page the step
        // that reads the flag has to come before the status.
        acWidget->resetStatus();
        report(QStringLiteral("Please Check The Air-Condition And FCU Logic In The Page Named Combination!"));
        return false;
    }
    const Target &device = target();
    // The target is set again from the job's own device and AC, which may differ from what the
    // widget was last given on the GUI side, for instance after readChain moved to AC index 1.
    acWidget->setTarget(device.subnetId, device.deviceId, inputs.acIndex, device.deviceType, 0);
    widgetRead = acWidget->readStatus();
    if (widgetRead)
        return true;
    acWidget->resetStatus();
    report(QStringLiteral("Failed To Get AC Status!"));
    return false;
}

// Runs after the setup window reports a change. A spec may name the steps itself; otherwise the
// unit, the status and the commands are read in that order.
void AcControlPage::updateJob()
{
    if (!spec.updateChain.isEmpty()) {
        for (Step step : spec.updateChain) {
            if (BroadcastSocket::stopRequested() || !runStep(step))
                return;
        }
        return;
    }
    // The unit comes from the range record if the page's chain reads that, else from the broadcast
    // record. It has to come before the commands, which are refused for the temperature controls
    // while the unit is not °C.
    const bool unitFromRange = spec.readChain.contains(Step::TemperatureUnit);
    if (!(unitFromRange ? readTemperatureUnit() : readBroadcastTemperature()))
        return;
    if (!readWidgetStatus())
        return;
    if (spec.hasControlCommands)
        readAcControlCommands();
}

// The return value says whether the exchange worked, and enabled carries the answer. An AC that is
// not combined is therefore a success with enabled false, and the caller's chain goes on.
bool AcControlPage::readCombinationEnable(int index, bool &enabled)
{
    enabled = false;
    const BusReply combination = call(readCombination);
    if (!check(combination, readCombination))
        return false;
    // Two ACs in the combo and one record reported leave both disabled. Past this test the index
    // lies inside the records, because it is below the combo's count.
    const int count = combinationCount().decode(combination.content()).value(Item::Count).toInt();
    // Fewer records than ACs: the module combines none of them.
    if (count == 0 || count < inputs.acItems)
        return true;
    // An AC its combination leaves out needs no second request: the configuration could not turn
    // it on.
    if (!combinationRecord(index).decode(combination.content()).value(Item::Enabled).toBool())
        return true;
    BusReply configuration = call(readAcConfiguration);
    // A byte for every AC the combination counts.
    configuration.need(acConfiguration(count - 1).needed());
    // The length was set on the reply before this check, so a configuration too short for the last
    // AC counts as a failed read and is not decoded.
    if (!check(configuration, readAcConfiguration))
        return false;
    enabled = acConfiguration(index).decode(configuration.content()).value(Item::Enabled).toBool();
    return true;
}

// Gives back the record along with the flag and leaves enableRead alone, so its two callers can
// each decide what to keep.
bool AcControlPage::readEnableFlag(int index, QByteArray &record, bool &enabled)
{
    if (spec.enableForm == AcPageSpec::EnableForm::Combination) {
        // Switched off before the request, so after a failure the box does not go on showing an
        // earlier answer.
        enableBox->setChecked(false);
        if (!readCombinationEnable(index, enabled))
            return false;
        // There are no flag bytes to send back: the save skips the flags in this form.
        record.clear();
        enableBox->setChecked(enabled);
        return true;
    }
    const bool standAlone = spec.enableForm == AcPageSpec::EnableForm::StandAlone;
    const BusOperation &enableOperation = standAlone ? readStandAlone : readEnable;
    // A byte for every AC the save sends: a flag the device never reported
    // would go back as 0.
    const Layout layout = enableRecord(target().state());
    const BusReply reply = call(enableOperation.replying(layout.length()));
    if (!check(reply, enableOperation))
        return false;
    if (spec.enableForm == AcPageSpec::EnableForm::PerAc) {
        // Every AC's byte as read, whatever the combo offers now.
        record = reply.content().left(8);
        // Filled up to eight so that a flag can be looked up under any of the eight positions. A
        // reply of four flags is kept as those four and four zeros.
        record.append(QByteArray(8 - record.size(), '\0'));
    } else {
        record = reply.content().left(layout.length());
    }
    enabled = enableFlags(index, 8).decode(record).value(Item::Enabled).toBool();
    enableBox->setChecked(enabled);
    return true;
}

// Reads the flag again without the name and room, so edits of those two are not lost.
bool AcControlPage::readEnableOnly()
{
    QByteArray record;
    bool enabled = false;
    if (!readEnableFlag(inputs.acIndex, record, enabled)) {
        // The flags kept from before are no longer what the device holds.
        enableRead.clear();
        return false;
    }
    // The kept ReadState also holds the name bytes of its AC. The new flags may go into it just
    // while it is the same AC, or the name of one would be saved with the flags of another.
    if (enableRead.ok && enableRead.key == inputs.acIndex) {
        enableRead.record = record;
        clearMarks({{Item::Enabled, enableBox}});
    }
    return true;
}

bool AcControlPage::readAcStatusAndName()
{
    const int index = inputs.acIndex;
    // Collected in a local first and stored at the end, so a name that fails to come does not
    // leave a half-new record behind.
    ReadState read{true, index, QByteArray()};
    bool enabled = false;
    if (!readEnableFlag(index, read.record, enabled))
        return false;

    QByteArray nameBytes;
    if (spec.nameStore == AcPageSpec::NameStore::Device) {
        const BusReply name = call(readName, QByteArray(1, char(index)));
        const Layout asRead = AcOps::name(true);
        if (!check(name, readName))
            return false;
        nameEdit->setText(asRead.decode(name.content()).value(Item::Name).toString());
        // The reply has one byte in front of the name. The eight bytes after it are kept as they
        // came, and an untouched name is saved from them and not from the decoded text.
        nameBytes = name.content().mid(1, 8);
    }

    // The project is queried in the job, and just the result goes to the GUI thread.
    const int roomId = projectRow(index).roomId();
    onGui([this, roomId] {
        UserMark::clear(roomCombo);
        // A room the project got since the page opened is offered too.
        if (roomId >= 0 && roomCombo->findData(roomId) < 0) {
            roomCombo->QComboBox::clear();
            fillRooms();
        }
        // A room that is not found even after the refill leaves the combo where it stands.
        const int at = roomCombo->findData(roomId);
        if (at >= 0)
            roomCombo->setCurrentIndex(at);
    });
    // This comes after the room is known, because the project looks up the remark under the room's
    // id.
    if (spec.nameStore == AcPageSpec::NameStore::Project)
        nameEdit->setText(projectRow(index).remark(roomId));
    read.extra = nameBytes;
    enableRead = read;
    // Posted after the room's change above, so the flag and the name start without marks once the
    // page shows them.
    clearMarks(enableEditors());
    return true;
}

bool AcControlPage::readTemperatureUnit()
{
    const BusReply reply = call(readRange);
    const Layout layout = rangeUnit();
    if (!check(reply, readRange))
        return false;
    temperatureUnit = uchar(layout.decode(reply.content()).value(Item::Unit).toInt());
    // The unit is part of the calibration label, so the label is written again. It stays empty if
    // no calibration has been read yet.
    onGui([this] { showCalibration(calibrationSlider->value()); });
    return true;
}

bool AcControlPage::readAcTypeSetting()
{
    const DeviceState state = target().state();
    const int index = inputs.acIndex;
    const bool calibrated = spec.broadcastForm == AcPageSpec::BroadcastForm::TargetOnly;
    const Layout layout = typeSettingRead(modbusBytes(state), calibrated);
    // The length asked for covers the index byte in front as well. After takeKey the content
    // starts with the record itself, so the layout is decoded from its first byte.
    BusReply reply = call(readTypeSetting.replying(indexKey(index).size() + layout.needed()), indexKey(index));
    if (spec.indexed)
        takeKey(reply, index);
    if (!check(reply, readTypeSetting))
        return false;
    const Values values = layout.decode(reply.content());
    const int wire = values.value(Item::Type).toInt();
    // A code no radio names (or one this device's version lacks) ticks none.
    int code = wire == Hvac ? Hvac : -1;
    // The wire code is accepted just where this device offers the type. A VRF code from a device
    // whose state fails the rule ends as -1: no radio button is ticked and the number is said
    // beside them.
    if (wire == Fcu)
        code = Fcu;
    else if (wire == LearnIr && passes(spec.learnIr, state))
        code = LearnIr;
    else if (wire == Vrf && passes(spec.vrf, state))
        code = Vrf;
    else if (wire == Vav && spec.hasVav && spec.vav && spec.vav(state))
        code = Vav;
    // The bytes are kept as they came, unknown type code included, so a save that does not touch
    // the type sends the same code back.
    typeRead = ReadState{true, index, reply.content()};
    onGui([this, values, code, wire] {
        subnetEdit->setText(values.value(Item::Subnet).toString());
        deviceEdit->setText(values.value(Item::Device).toString());
        ChoiceReach::showRead(typeGroup, code, QString::number(wire), typeSaid);
        const int section = values.value(Item::Section).toInt();
        // Has to be set after the type was ticked and before the list is filled: fillSectionItems
        // chooses the list by the type and the item by the held section.
        heldSection = section;
        fillSectionItems();
        if (code == Vav)
            channelEdit->setText(QString::number(section));
        // The list hidden under another type shows the byte too, as the list
        // it has would go out.
        filling = true;
        // The patches-only list is on the wire from 1; 0 is no section.
        showHeldSection(code == LearnIr && patchesOnly(deviceState()) ? section - 1 : section);
        filling = false;
        if (values.contains(Item::Modbus)) {
            modbusEdit->setText(values.value(Item::Modbus).toString());
            indoorEdit->setText(values.value(Item::Indoor).toString());
        }
        if (values.contains(Item::Calibration)) {
            // Also opens the slider, which clearFields disabled until a read brought a value.
            showReadCalibration(values.value(Item::Calibration).toInt());
        }
        updateAcTypeFieldVisibility();
    });
    clearMarks(typeEditors());
    return true;
}

bool AcControlPage::readTemperature()
{
    // The reading shown may be in the unit left: a read that fails shows none.
    temperatureLabel->setText(QString());
    const BusReply reply = call(AcOps::readTemperature);
    const Layout layout = temperature();
    if (!check(reply, AcOps::readTemperature))
        return false;
    // The device's number is taken as °C and converted here for the unit chosen on the page.
    // temperatureUnit, the unit the device reported, plays no part in this.
    int degrees = layout.decode(reply.content()).value(Item::Temperature).toInt();
    if (inputs.fahrenheit)
        degrees = celsiusToFahrenheit(degrees);
    temperatureLabel->setText(QString::number(degrees));
    return true;
}

bool AcControlPage::readBroadcastTemperature()
{
    // Layout and save have to agree: saveBroadcastTemperature builds its layout from the same two
    // tests, and the bytes kept here are the ones it writes over.
    const Layout layout = broadcast(spec.broadcastForm == AcPageSpec::BroadcastForm::SignedCalibration,
                                    spec.broadcastForm == AcPageSpec::BroadcastForm::TargetOnly);
    // The unit byte goes back with the save: a reply without it is no read.
    const BusReply reply = call(readBroadcast.replying(layout.needed()));
    if (!check(reply, readBroadcast))
        return false;
    const Values values = layout.decode(reply.content());
    // A page without the broadcast group reads the record for its unit only.
    if (!spec.hasBroadcastSetting) {
        temperatureUnit = uchar(values.value(Item::Unit).toInt());
        broadcastRead = ReadState{true, 0, reply.content().left(layout.length())};
        return true;
    }
    broadcastBox->setChecked(values.value(Item::Enabled).toBool());
    targetSubnetEdit->setText(values.value(Item::TargetSubnet).toString());
    targetDeviceEdit->setText(values.value(Item::TargetDevice).toString());
    // Where the layout has no unit, as it may on a page that keeps the calibration elsewhere, the
    // unit and the slider stay as other reads left them.
    if (values.contains(Item::Unit)) {
        temperatureUnit = uchar(values.value(Item::Unit).toInt());
        const int calibration = values.value(Item::Calibration).toInt();
        onGui([this, calibration] { showReadCalibration(calibration); });
    }
    // Cut to the layout's length, so bytes a longer reply carries behind the record are not sent
    // back with a save.
    broadcastRead = ReadState{true, 0, reply.content().left(layout.length())};
    clearMarks(broadcastEditors());
    return true;
}

bool AcControlPage::readThermostatAcControl()
{
    const int index = inputs.acIndex;
    // Indexed pages use an operation of their own, with the AC's byte in the request and the
    // reply; on the others the key is empty and adds nothing to the length.
    const BusOperation &operation = spec.indexed ? readThermostat : readThermostatPlain;
    const Layout layout = thermostat();
    BusReply reply = call(operation.replying(indexKey(index).size() + layout.needed()), indexKey(index));
    if (spec.indexed)
        takeKey(reply, index);
    if (!check(reply, operation))
        return false;
    automaticBox->setChecked(layout.decode(reply.content()).value(Item::Automatic).toBool());
    thermostatRead = ReadState{true, index, reply.content().left(layout.length())};
    clearMarks(thermostatEditors());
    return true;
}

bool AcControlPage::readSlaveSetting()
{
    // Returns true, since a device without slaves is no failure and the chain has to go on to its
    // next step.
    if (!slaveSupported(target().state()))
        return true;
    const int slaveNo = inputs.slaveNo;
    BusReply reply = call(readSlave, QByteArray(1, char(slaveNo)));
    // Ties the reply to the slave asked for and leaves the record at the start of the content.
    takeKey(reply, slaveNo);
    const Layout layout = slave();
    if (!check(reply, readSlave)) {
        // A slave whose read failed holds and shows nothing of any slave
        // (a read of the same slave cut short keeps it).
        if (reply.state() != BusReply::Cancelled || slaveNo != slaveRead.key) {
            slaveRead.clear();
            slaveBox->setChecked(false);
            for (ThreadLineEdit *edit : {panelSubnetEdit, panelDeviceEdit, acNoEdit})
                edit->setText(QString());
        }
        return false;
    }
    const Values values = layout.decode(reply.content());
    slaveBox->setChecked(values.value(Item::Enabled).toBool());
    // An AC NO byte of 255 shows 256: it is said and goes as read until the
    // user's edit, which the cap then meets.
    const std::pair<ThreadLineEdit *, Item> fills[] = {
        {panelSubnetEdit, Item::PanelSubnet}, {panelDeviceEdit, Item::PanelDevice}, {acNoEdit, Item::AcNo}};
    // Filled through SpinReach so that a value beyond the usual cap can be shown as it was read;
    // the cap is handed over as a function for the user's own edit.
    for (const auto &fill : fills) {
        ThreadLineEdit *edit = fill.first;
        SpinReach::showRead(edit, values.value(fill.second).toString(),
                            [edit] { ByteEdits::capTyped(edit, edit->text()); });
    }
    // The number from 1 up is kept as the key, and both the editors and the Save button compare it
    // with the combo's index plus 1.
    slaveRead = ReadState{true, slaveNo, reply.content().left(layout.length())};
    clearMarks(slaveEditors());
    return true;
}

bool AcControlPage::readAcControlCommands()
{
    // Emptied before the tests below, so a choice that cannot be read does not keep the rows of
    // the one before.
    commandTable->setRowCount(0);
    const int index = inputs.acIndex;
    if (inputs.controlIndex < 0)
        return false;
    const bool everyAc = spec.commandsForEveryAc && spec.commandsForEveryAc(target().state());
    // The index counts from 0, so anything above 1 is AC 3 or higher. A device whose state passes
    // commandsForEveryAc is let through.
    if (spec.commandsOfFirstTwoOnly && !everyAc && index > 1) {
        report(QStringLiteral("Only ac 1 and ac 2 are supported!"));
        return false;
    }
    // The first four controls are the temperatures, kept in °C only.
    if (temperatureUnit != 0 && inputs.controlIndex < 4) {
        report(QStringLiteral("Don't support the function where the unit of temperature is \u00B0F!"));
        return false;
    }
    const QString control = QStringLiteral("select * from tbl_airconditioner_control where item=?");
    // A control the database does not know has no commands to ask for: the table stays empty, and
    // that is no failure.
    if (!queryExists(control, {inputs.controlText}))
        return true;
    const int policy = queryInt(control, QStringLiteral("policy"), {inputs.controlText});
    const int controlValue = queryInt(control, QStringLiteral("value"), {inputs.controlText});
    QString items = QStringLiteral("select item from tbl_airconditioner_control_prm1_item where policy=? and type=0");
    // Policy 1 narrows the items by value, both ends included. An item of value 32 is left out for
    // the control of value 1 and asked for under another control of the same policy.
    if (policy == 1)
        items += controlValue == 1 ? QStringLiteral(" and value>=16 and value<=31")
                                   : QStringLiteral(" and value>=16 and value<=36");
    items += QStringLiteral(" order by [index] asc");
    QStringList texts;
    queryStringList(items, QStringLiteral("item"), texts, {policy});
    // A failed reply returns before keep() is reached, so a list cut short is not taken for a
    // whole one.
    WholeListRows rows(commandTable);
    for (const QString &text : qAsConst(texts)) {
        const int itemValue = queryInt(QStringLiteral("select value from tbl_airconditioner_control_prm1_item where "
                                                      "policy=? and type=0 and item=?"),
                                       QStringLiteral("value"), {policy, text});
        // For the second AC, control value 1 and item value 20 the request is the bytes 1, 1, 20.
        // The length is asked for in full because appendCommandRow reads the row through a bare
        // pointer and has no length to check.
        BusReply reply = call(readCommand.replying(indexKey(index).size() + commandRowOffset + commandRowLength),
                              indexKey(index) + char(controlValue) + char(itemValue));
        if (spec.indexed)
            takeKey(reply, index);
        if (!check(reply, readCommand))
            return false;
        appendCommandRow(commandTable, reinterpret_cast<const uchar *>(reply.content().constData()) + commandRowOffset,
                         0, true, text);
    }
    // The pair is copied here: inputs may already hold another choice when the rows are shown and
    // this runs.
    whenShown([this, read = qMakePair(index, inputs.controlIndex)] { commandsRead = read; });
    return rows.keep();
}

void AcControlPage::saveAcStatusAndName()
{
    // The AC that was read, whose bytes are kept, and not the one the combo shows now.
    const int index = enableRead.key;
    const int count = spec.enableForm == AcPageSpec::EnableForm::PerAc ? inputs.acItems
                    : spec.enableForm == AcPageSpec::EnableForm::TwoBytes ? 2
                                                                          : 1;
    if (spec.enableForm == AcPageSpec::EnableForm::Combination) {
        // The module's flag is its combination's: only the name is saved.
        saveNameAndRow(index);
        return;
    }
    const QByteArray asRead = enableRead.record.left(spec.enableForm == AcPageSpec::EnableForm::PerAc ? 8 : count);
    // The edited flag goes over the bytes read and its neighbours go back unchanged. With four ACs
    // and index 2, four bytes are sent and the third can differ; in the two-byte form the flag is
    // the first byte and the second returns as read.
    const QByteArray flags = enableFlags(spec.enableForm == AcPageSpec::EnableForm::PerAc ? index : 0, count)
                                 .encode(inputs.enable, asRead);
    const BusOperation &enableSave =
        spec.enableForm == AcPageSpec::EnableForm::StandAlone ? saveStandAlone : saveEnable;
    if (!check(call(enableSave, flags), enableSave)) {
        // After a Stop the name, never sent, is named with the flags.
        if (BroadcastSocket::stopRequested() && spec.nameStore == AcPageSpec::NameStore::Device)
            noteNotSent(saveName.name);
        return;
    }
    // The device now holds what was sent.
    QByteArray kept = enableRead.record;
    // Replaces just as many bytes as were sent: four flags leave the other four of the eight as
    // they were read.
    kept.replace(0, flags.size(), flags);
    enableRead.record = kept;
    // Serial 0 is the flag's, by the order in enableEditors. The name's mark stays until the name
    // itself has been sent.
    clearSent({inputs.enableSerials.value(0)});
    saveNameAndRow(index);
}

void AcControlPage::saveNameAndRow(int index)
{
    if (spec.nameStore == AcPageSpec::NameStore::Device) {
        // No values are given, so the encoder returns the captured bytes in the layout's form;
        // captureInputs has already put an edited name into them.
        const QByteArray name = AcOps::name(false).encode({}, inputs.nameBytes);
        if (!check(call(saveName, QByteArray(1, char(index)) + name), saveName))
            return;
        enableRead.extra = name;
        clearSent({inputs.enableSerials.value(1)});
    }
    // The project's row is written after the device took its part. If this fails the device keeps
    // the new flag and name, and the room keeps its mark, so another press sends it again.
    if (!projectRow(index).rewrite(inputs.project, acWidget->status, target().deviceType)) {
        report(ProjectRowWriter::failureText(AcProjectRecord::updateFailed));
        return;
    }
    onGui([this, mark = inputs.roomMark] { UserMark::clearIf(roomCombo, mark); });
    report(QStringLiteral("Success!"), InfoSuccess);
}

void AcControlPage::saveAcTypeSetting()
{
    const bool calibrated = spec.broadcastForm == AcPageSpec::BroadcastForm::TargetOnly;
    const bool modbus = modbusBytes(target().state());
    // The values as read, the changed ones over them: the write's layout
    // differs from the read's, so the record goes across value by value.
    const Layout asRead = typeSettingRead(modbus, calibrated);
    // A user who changed the device number alone gets the other values from the record read, so
    // the write carries a complete set.
    AcOps::Values values = asRead.decode(typeRead.record);
    for (auto changed = inputs.typeSetting.constBegin(); changed != inputs.typeSetting.constEnd(); ++changed)
        values.insert(changed.key(), changed.value());
    const QByteArray record = typeSettingWrite(modbus, calibrated).encode(values);
    if (!check(call(saveTypeSetting, indexKey(typeRead.key) + record), saveTypeSetting))
        return;
    // The device now holds what was sent, and the widgets show it.
    typeRead.record = asRead.encode(values, typeRead.record);
    const int section = values.value(Item::Section).toInt();
    // Without this the next fill of the section list would go back to the section held before the
    // save.
    onGui([this, section] { heldSection = section; });
    clearSent(inputs.typeSerials);
    report(QStringLiteral("Success!"), InfoSuccess);
}

void AcControlPage::saveBroadcastTemperature()
{
    const Layout layout = broadcast(spec.broadcastForm == AcPageSpec::BroadcastForm::SignedCalibration,
                                    spec.broadcastForm == AcPageSpec::BroadcastForm::TargetOnly);
    // Bytes the page has no field for, the unit among them where the layout carries it, come from
    // the record read.
    const QByteArray record = layout.encode(inputs.broadcast, broadcastRead.record);
    if (!check(call(saveBroadcast, record), saveBroadcast))
        return;
    broadcastRead.record = record;
    clearSent(inputs.broadcastSerials);
    report(QStringLiteral("Success!"), InfoSuccess);
}

void AcControlPage::saveThermostatAcControl()
{
    // The record read is the base and the checkbox changes it just if the user touched it. The key
    // names the AC read, not the one now chosen.
    const QByteArray record = thermostat().encode(inputs.thermostat, thermostatRead.record);
    if (!check(call(saveThermostat, indexKey(thermostatRead.key) + record), saveThermostat))
        return;
    thermostatRead.record = record;
    clearSent(inputs.thermostatSerials);
    report(QStringLiteral("Success!"), InfoSuccess);
}

void AcControlPage::saveSlaveSetting()
{
    const QByteArray record = slave().encode(inputs.slave, slaveRead.record);
    // The number in front is the slave that was read, from 1 up. The press made sure it was the
    // one shown, and the job does not ask the combo again.
    if (!check(call(saveSlave, QByteArray(1, char(slaveRead.key)) + record), saveSlave))
        return;
    // The next save builds on these bytes. With the old ones a value saved now and not touched
    // again would return to what it was before.
    slaveRead.record = record;
    clearSent(inputs.slaveSerials);
    report(QStringLiteral("Success!"), InfoSuccess);
}
