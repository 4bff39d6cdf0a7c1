#include "combinationpage.h"

#include "broadcastsocket.h"
#include "byteedits.h"
#include "combinationoperations.h"

#include "cppsqlite3db.h"
#include "field.h"
#include "globals.h"
#include "projectcurtaintypes.h"
#include "projectids.h"
#include "projectrowwriter.h"
#include "queryhelpers.h"
#include "selectdevices.h"
#include "spinreach.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"
#include "utilities.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ops = CombinationOperations;

namespace {

constexpr int maxRunningSeconds = 180;

// The records' fields. The motor record: the enable bit of pair k (in a
// two-byte mask the high byte comes first), then a running time per pair.
Field pairEnabled(bool wideMask, int pair)
{
    return wideMask ? Field::bit(1 - pair / 8, pair % 8) : Field::bit(0, pair);
}
Field pairSeconds(bool wideMask, int pair)
{
    return Field::u8((wideMask ? 2 : 1) + pair).range(0, maxRunningSeconds);
}
// The AC record: an enable byte per group.
Field groupEnabled(int group)
{
    return Field::flag(group);
}
// The sensor source after the echoed sub-command: a byte the page does not
// use, then per group its enable byte and the sensor's subnet, device and channel.
Field sensorEnabled(int group)
{
    return Field::flag(1 + CombinationOperations::sensorEntryLength * group);
}
Field sensorAddress(int group, int part)
{
    return Field::u8(2 + CombinationOperations::sensorEntryLength * group + part);
}
// The valve links: a flag per linkable relay.
Field valveLinked(int link)
{
    return Field::flag(link);
}

// Puts a field's value into record: while the user has not touched its
// editor since the last good read or save, the bytes the device holds (also a
// value the editor could not show); once touched, the value shown.
void put(QByteArray &record, const Field &field, const QByteArray &held, const QWidget *editor, const QVariant &shown)
{
    const QVariant was = field.decode(held);
    if (UserMark::isMarked(editor) || !was.isValid())
        field.encode(record, shown);
    // A bit shares its byte: only the bit itself is kept.
    else if (field.codec() == Field::Codec::Bit)
        field.encode(record, was);
    else
        field.copyRaw(record, held);
}
// A pair's curtain is driven through the module's curtain number (its one
// switch number) with the position the module keeps from the running time;
// the pair's two relays are listed apart, in tbl_project_relay_shutters.
constexpr int pairCurtainType = ProjectCurtainType::PositionFeedback;

QStringList helpText()
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("CombinationPage", text); };
    return {
        tr("All Kez Relay 4, 6, 8, 12, 20, and 24-channel modules have the curtain combination function. In the "
           "Relay Settings page, go to Combination.\r\n"),
        tr("-\tLink the 2 channels together by checking the linking box.\r\n"),
        tr("-\tSee the Running Time to cut the power after XX seconds.\r\n\n"),
        tr("Running Time:This is the time required for the motor to be able to make the curtain/shade fully open or "
           "close, so the relay channel will turn on during this running time.\r\n\n"),
        tr("It is recommended to set the max running time as the real amount of time that it takes each curtain or "
           "shutter to close or open fully. If you want to disable the running time to make it always use the relay, "
           "you can set the running time to 0.\r\n\n"),
        tr("The Kez Relay 6, 8, 12, 20 and 24-channel modules and the room control modules can have their relays set "
           "in combination to control fan speed (low,med,high).For example, relay channels 1, 2, and 3 can be inter "
           "locked together as FCU Section A, and relay channels 4, 5, and6 can be grouped as FCU Section B, "
           "etc.\r\n\n"),
        tr("To complete this FCU relay setting, please do the following:\r\n"),
        tr("In the Relay Settings, go to the Combination tab. In the Relay Channels for Air Conditioning Control "
           "section, select the relay channels that you want to group together to control the AC fan Speed, such as "
           "Section A to group relay channels 1, 2, and 3 together.\r\n\n"),
        tr("If your relay firmware is new, please disable the FCU logic function if you do not want to use this FCU "
           "as stand-alone without the wall panels.\r\n")};
}

bool overlaps(const QVector<int> &a, const QVector<int> &b)
{
    for (int relay : a) {
        if (b.contains(relay))
            return true;
    }
    return false;
}

} // namespace

CombinationPage::CombinationPage(const Spec &declared, QWidget *parent)
    : DevicePage(parent)
    , spec(declared)
    , acBlock(Ops::keptAcBlockLength, '\0')
{
    setObjectName(spec.objectName);
    setWindowTitle(QStringLiteral("Dialog"));
    resize(400, 300);

    QStringList ids;
    projectRoomChoices(tr("N/A"), roomNames, ids);
    for (const QString &id : qAsConst(ids))
        roomIds << id.toInt();

    const SelectDevices select = buildSelectDevices(this);
    deviceCombo = select.combo;
    helpIcon = select.helpIcon;

    auto *row = new QHBoxLayout(this);
    row->setSpacing(20);
    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(select.group, 0, 0);
    auto *combination = new QGroupBox(tr("Combination"), this);
    auto *grid = new QGridLayout(combination);
    // The smaller sections stand side by side below the motor pairs.
    QVector<QGroupBox *> sections;
    if (spec.acGroups > 0)
        sections << buildAcGroup();
    if (!spec.valveRelays.isEmpty())
        sections << buildValveGroup();
    if (spec.sensorSource)
        sections << buildSensorGroup();
    const int lastColumn = qMax(1, sections.size() - 1);
    save = new QPushButton(tr("Save"), combination);
    grid->addWidget(save, 0, lastColumn, Qt::AlignRight);
    grid->addWidget(buildMotorGroup(), 1, 0, 1, lastColumn + 1);
    for (int i = 0; i < sections.size(); ++i)
        grid->addWidget(sections.at(i), 2, i);
    grid->setRowStretch(3, 1);
    left->addWidget(combination, 1, 0);
    left->setRowStretch(2, 1);
    row->addLayout(left, 2);
    row->addLayout(new QVBoxLayout, 1);

    connect(save, &QPushButton::clicked, this, &CombinationPage::pushButtonCombination_clicked);
    connect(this, &MyDialog::dlgChanged, this, &CombinationPage::setDlgChanged);
    declareDeviceSelector(deviceCombo);
    addSelector(save);
    for (int record = 0; record < RecordKinds; ++record) {
        for (QWidget *editor : editorsOf(RecordKind(record)))
            UserMark::watch(editor);
    }
    addReadStep([this] { return readMotor(); });
    if (spec.acGroups > 0)
        addReadStep([this] { return readAc(); });
    if (spec.sensorSource)
        addReadStep([this] { return readSensorSource(); });
    if (!spec.valveRelays.isEmpty())
        addReadStep([this] { return readValveLink(); });
    // Only a page read whole may be saved, and over one not read nothing
    // takes input (the fields a tick opens follow their box).
    addReadStep([this] { return readDone = true; });
    QVector<QWidget *> editors;
    for (int record = 0; record < RecordKinds; ++record)
        editors += editorsOf(RecordKind(record));
    keepEditorsUntilRead(editors, [this] { return readDone.load(); }, [this] {
        for (const PairRow &pair : qAsConst(pairRows)) {
            pair.name->setEnabled(pair.box->isChecked());
            pair.room->setEnabled(pair.box->isChecked());
        }
        for (int g = 0; g < groupRows.size(); ++g)
            enableFcuRow(g);
    });
    addJob(2, [this] { saveAll(); });
    addProjectKeys(2, [this] {
        QList<ProjectRow> keys;
        if (!projectRowsFor(deviceState()))
            return keys;
        for (int k = 0; k < inputs.pairs.size(); ++k) {
            const PairInput &pair = inputs.pairs.at(k);
            if (pair.writesShutter())
                keys << shutterRow(subnetId, deviceId, k);
            if (pair.writesCurtain())
                keys << curtainRow(subnetId, deviceId, k);
        }
        return keys;
    });
    clearFields();
    setDlgChanged();
    // What a gate governs stays hidden until a firmware has been read.
    for (const PairRow &pair : qAsConst(pairRows)) {
        for (QWidget *widget : pair.projectWidgets)
            widget->setVisible(!spec.projectRows);
    }
    if (acGroup && spec.noAcType)
        acGroup->hide();
    if (sensorGroup)
        sensorGroup->hide();
    if (valveGroup)
        valveGroup->hide();
}

CombinationPage::~CombinationPage() = default;

QGroupBox *CombinationPage::buildMotorGroup()
{
    auto *group = new QGroupBox(tr("Relay Channels For Motor Control"), this);
    auto *grid = new QGridLayout(group);
    const QPalette numberPalette = textPaletteForBackground(palette().color(QPalette::Base), 0);
    for (int k = 0; k < spec.pairs; ++k) {
        PairRow pair;
        pair.box = new ThreadCheckBox(group);
        pair.box->QCheckBox::setText(QStringLiteral("C-%1").arg(k + 1));
        pair.relays[0] = new QLabel(group);
        pair.relays[1] = new QLabel(group);
        auto *maxTime = new QLabel(tr("Max.Time"), group);
        pair.seconds = new ThreadSpinBox(group);
        pair.seconds->setRange(0, maxRunningSeconds);
        auto *second = new QLabel(tr("Second"), group);
        auto *number = new QLabel(QStringLiteral("Curtain Position Control NO.%1").arg(spec.curtainBase + k + 1), group);
        number->setPalette(numberPalette);
        auto *nameLabel = new QLabel(tr("Motor Name:"), group);
        pair.name = new ThreadLineEdit(group);
        auto *roomLabel = new QLabel(tr("Room:"), group);
        pair.room = new ThreadComboBox(group);
        for (int i = 0; i < roomIds.size(); ++i)
            pair.room->QComboBox::addItem(roomNames.value(i), roomIds.at(i));
        pair.timeWidgets = {pair.box, pair.relays[0], pair.relays[1], maxTime, pair.seconds, second};
        pair.projectWidgets = {number, nameLabel, pair.name, roomLabel, pair.room};
        int column = 0;
        for (QWidget *widget : pair.timeWidgets + pair.projectWidgets)
            grid->addWidget(widget, k, column++);
        connect(pair.box, &QCheckBox::toggled, this, &CombinationPage::checkBoxMotorControl_toggled);
        pairRows << pair;
    }
    grid->setColumnStretch(11, 1);
    grid->setRowStretch(spec.pairs, 1);
    return group;
}

QGroupBox *CombinationPage::buildAcGroup()
{
    auto *group = new ThreadGroupBox(tr("Relay Channels For Air-Condition Control"), this);
    acGroup = group;
    auto *grid = new QGridLayout(group);
    for (int g = 0; g < spec.acGroups; ++g) {
        GroupRow row;
        row.box = new ThreadCheckBox(group);
        row.box->QCheckBox::setText(QString(QChar('A' + g)));
        grid->addWidget(row.box, g, 0);
        for (int i = 0; i < 3; ++i) {
            row.relays[i] = new QLabel(group);
            grid->addWidget(row.relays[i], g, i + 1);
        }
        connect(row.box, &QCheckBox::toggled, this, &CombinationPage::checkBoxAirControl_toggled);
        groupRows << row;
    }
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(spec.acGroups, 1);
    return group;
}

QGroupBox *CombinationPage::buildSensorGroup()
{
    sensorGroup = new ThreadGroupBox(tr("Temperature Sensor Source"), this);
    auto *grid = new QGridLayout(sensorGroup);
    grid->addWidget(new QLabel(tr("Subnet ID"), sensorGroup), 0, 1);
    grid->addWidget(new QLabel(tr("Device ID"), sensorGroup), 0, 2);
    grid->addWidget(new QLabel(tr("Channel NO"), sensorGroup), 0, 3);
    for (int g = 0; g < spec.acGroups; ++g) {
        FcuRow row;
        row.box = new ThreadCheckBox(sensorGroup);
        row.box->QCheckBox::setText(QStringLiteral("FCU Logic AC %1").arg(g + 1));
        grid->addWidget(row.box, g + 1, 0);
        connect(row.box, &QCheckBox::toggled, this, &CombinationPage::checkBoxFCULogicAir_toggled);
        for (int i = 0; i < 3; ++i) {
            row.edits[i] = new ThreadLineEdit(sensorGroup);
            ByteEdits::digitsOnly(row.edits[i]);
            grid->addWidget(row.edits[i], g + 1, i + 1);
            connect(row.edits[i], &QLineEdit::textChanged, this, &CombinationPage::textChanged);
            connect(row.edits[i], &QLineEdit::editingFinished, this, &CombinationPage::editingFinished);
        }
        fcuRows << row;
    }
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(spec.acGroups + 1, 1);
    return sensorGroup;
}

QGroupBox *CombinationPage::buildValveGroup()
{
    valveGroup = new ThreadGroupBox(tr("Valve Link"), this);
    auto *grid = new QGridLayout(valveGroup);
    for (int j = 0; j < spec.valveRelays.size(); ++j) {
        auto *box = new ThreadCheckBox(valveGroup);
        box->QCheckBox::setText(QStringLiteral("Valve Link To CH%1").arg(spec.valveRelays.at(j)));
        grid->addWidget(box, j, 0);
        connect(box, &QCheckBox::toggled, this, &CombinationPage::checkBoxValveLink_toggled);
        valveBoxes << box;
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(spec.valveRelays.size(), 1);
    return valveGroup;
}

QVector<int> CombinationPage::pairRelays(int pair)
{
    return {2 * pair + 1, 2 * pair + 2};
}

QVector<int> CombinationPage::groupRelays(int group)
{
    return {3 * group + 1, 3 * group + 2, 3 * group + 3};
}

QLabel *CombinationPage::pairLabel(int pair, int relay) const
{
    return pairRows.at(pair).relays[relay];
}

bool CombinationPage::projectRowsFor(const DeviceState &state) const
{
    return !spec.projectRows || spec.projectRows(state);
}

int CombinationPage::pairsFor(const DeviceState &state) const
{
    return spec.activePairs ? qBound(0, spec.activePairs(state), spec.pairs) : spec.pairs;
}

bool CombinationPage::acFor(const DeviceState &state, const QString &firmware) const
{
    return spec.acGroups > 0 && !(spec.noAcType && state.type == spec.noAcType && firmware == spec.noAcFirmware);
}

bool CombinationPage::sensorSourceFor(const DeviceState &state) const
{
    return spec.sensorSource && spec.sensorSource(state);
}

bool CombinationPage::valveLinkFor(const DeviceState &state) const
{
    return !spec.valveRelays.isEmpty() && (!spec.valveLink || spec.valveLink(state));
}

bool CombinationPage::hasProjectRows() const
{
    return projectRowsFor(deviceState());
}

int CombinationPage::activePairs() const
{
    return pairsFor(deviceState());
}

void CombinationPage::updateDeviceList()
{
    fillDeviceCombo(deviceCombo);
}

void CombinationPage::setDlgChanged()
{
    const DeviceState state = deviceState();
    const int shift = spec.labelShift ? spec.labelShift(state) : 0;
    const int pairs = pairsFor(state);
    const bool project = projectRowsFor(state);
    const auto channel = [&](int relay) { return QStringLiteral("CH%1").arg(spec.firstChannel - 1 + relay + shift); };
    for (int k = 0; k < pairRows.size(); ++k) {
        const PairRow &pair = pairRows.at(k);
        const QVector<int> relays = pairRelays(k);
        pair.relays[0]->setText(channel(relays.at(0)));
        pair.relays[1]->setText(channel(relays.at(1)));
        for (QWidget *widget : pair.timeWidgets)
            widget->setVisible(k < pairs);
        for (QWidget *widget : pair.projectWidgets)
            widget->setVisible(k < pairs && project);
    }
    for (int g = 0; g < groupRows.size(); ++g) {
        const QVector<int> relays = groupRelays(g);
        for (int i = 0; i < 3; ++i)
            groupRows.at(g).relays[i]->setText(channel(relays.at(i)));
    }
    if (acGroup)
        acGroup->setVisible(acFor(state, shownFirmware));
    if (sensorGroup)
        sensorGroup->setVisible(sensorSourceFor(state));
    if (valveGroup)
        valveGroup->setVisible(valveLinkFor(state));
}

void CombinationPage::markShowingRead(bool on)
{
    ThreadWidgetCall::post(this, [this, on] { showingRead = on; });
}

// A box the user's tick on another clears is the user's change too.
void CombinationPage::untickForUser(QCheckBox *box)
{
    if (box->isChecked())
        UserMark::mark(box);
    box->QCheckBox::setChecked(false);
}

void CombinationPage::untickSharing(const QVector<int> &relays, QCheckBox *except)
{
    for (int k = 0; k < pairRows.size(); ++k) {
        QCheckBox *box = pairRows.at(k).box;
        if (box != except && overlaps(relays, pairRelays(k)))
            untickForUser(box);
    }
    for (int g = 0; g < groupRows.size(); ++g) {
        QCheckBox *box = groupRows.at(g).box;
        if (box != except && overlaps(relays, groupRelays(g)))
            untickForUser(box);
    }
    for (int j = 0; j < valveBoxes.size(); ++j) {
        QCheckBox *box = valveBoxes.at(j);
        if (box != except && relays.contains(spec.valveRelays.at(j)))
            untickForUser(box);
    }
}

// A group's fan-coil logic can be chosen while the group runs a fan coil, and
// its sensor named while the logic is on; a tick survives being disabled.
void CombinationPage::enableFcuRow(int group)
{
    if (group >= fcuRows.size())
        return;
    const FcuRow &row = fcuRows.at(group);
    const bool running = groupRows.at(group).box->isChecked();
    row.box->setEnabled(running);
    for (ThreadLineEdit *edit : row.edits)
        edit->setEnabled(running && row.box->isChecked());
}

void CombinationPage::checkBoxMotorControl_toggled(bool checked)
{
    for (int k = 0; k < pairRows.size(); ++k) {
        const PairRow &pair = pairRows.at(k);
        if (sender() != pair.box)
            continue;
        pair.name->setEnabled(checked);
        pair.room->setEnabled(checked);
        if (checked && !showingRead)
            untickSharing(pairRelays(k), pair.box);
    }
}

void CombinationPage::checkBoxAirControl_toggled(bool checked)
{
    for (int g = 0; g < groupRows.size(); ++g) {
        if (sender() != groupRows.at(g).box)
            continue;
        enableFcuRow(g);
        if (checked && !showingRead)
            untickSharing(groupRelays(g), groupRows.at(g).box);
    }
}

void CombinationPage::checkBoxFCULogicAir_toggled(bool checked)
{
    Q_UNUSED(checked)
    for (int g = 0; g < fcuRows.size(); ++g) {
        if (sender() == fcuRows.at(g).box)
            enableFcuRow(g);
    }
}

void CombinationPage::checkBoxValveLink_toggled(bool checked)
{
    const int link = valveBoxes.indexOf(qobject_cast<ThreadCheckBox *>(sender()));
    if (link >= 0 && checked && !showingRead)
        untickSharing({spec.valveRelays.at(link)}, valveBoxes.at(link));
}

// The sensor edits hold byte values: above 255 is 255, nothing is 0.
void CombinationPage::textChanged(const QString &text)
{
    ByteEdits::capTyped(qobject_cast<QLineEdit *>(sender()), text);
}

void CombinationPage::editingFinished()
{
    ByteEdits::zeroWhenLeftEmpty(qobject_cast<QLineEdit *>(sender()));
}

void CombinationPage::clearFields()
{
    for (const PairRow &pair : qAsConst(pairRows)) {
        pair.box->QCheckBox::setChecked(false);
        pair.seconds->QSpinBox::setValue(0);
        // A spin box always shows a number: it takes none until a read.
        pair.seconds->setEnabled(false);
        pair.name->QLineEdit::clear();
        pair.name->setEnabled(false);
        pair.room->QComboBox::setCurrentIndex(0);
        pair.room->setEnabled(false);
    }
    for (const GroupRow &group : qAsConst(groupRows))
        group.box->QCheckBox::setChecked(false);
    for (const FcuRow &row : qAsConst(fcuRows)) {
        row.box->QCheckBox::setChecked(false);
        row.box->setEnabled(false);
        for (ThreadLineEdit *edit : row.edits) {
            edit->QLineEdit::clear();
            edit->setEnabled(false);
        }
    }
    for (ThreadCheckBox *box : qAsConst(valveBoxes))
        box->QCheckBox::setChecked(false);
    motorBlock.clear();
    acBlock.fill('\0');
    sensorBlock.clear();
    valveBlock.clear();
    showingRead = false;
    readDone = false;
}

void CombinationPage::showFirmware(const QString &text)
{
    jobFirmware = text;
    // Ahead of dlgChanged, whose gates look at it.
    QMetaObject::invokeMethod(this, [this, text] { shownFirmware = text; }, Qt::QueuedConnection);
}

void CombinationPage::captureInputs(int job)
{
    if (job != 2)
        return;
    const DeviceState state = deviceState();
    const bool wide = spec.wideMask;
    const int pairs = pairsFor(state);
    inputs = Inputs();
    inputs.firmware = shownFirmware;
    // Mask bits of pairs the device lacks go back as the device holds them.
    const int maskBytes = wide ? 2 : 1;
    inputs.motor = motorBlock.left(maskBytes).leftJustified(maskBytes, '\0') + QByteArray(pairs, '\0');
    for (int k = 0; k < pairs; ++k) {
        const PairRow &pair = pairRows.at(k);
        inputs.pairs << PairInput{pair.box->isChecked(), pair.name->text(),
                                  pair.room->currentData().isValid() ? pair.room->currentData().toInt() : -1,
                                  UserMark::isMarked(pair.room), UserMark::isMarked(pair.name),
                                  UserMark::isMarked(pair.box)};
        put(inputs.motor, pairEnabled(wide, k), motorBlock, pair.box, pair.box->isChecked());
        put(inputs.motor, pairSeconds(wide, k), motorBlock, pair.seconds, pair.seconds->value());
    }
    const int zeroFilled = spec.acZeroFilledLength ? spec.acZeroFilledLength(state) : 0;
    inputs.ac = zeroFilled > 0 ? QByteArray(zeroFilled, '\0') : acBlock;
    for (int g = 0; g < groupRows.size(); ++g)
        put(inputs.ac, groupEnabled(g), acBlock, groupRows.at(g).box, groupRows.at(g).box->isChecked());
    // The count of groups leads; a text that is no number is 0, only its low byte is sent.
    inputs.sensor = QByteArray(1 + Ops::sensorEntryLength * fcuRows.size(), '\0');
    for (int g = 0; g < fcuRows.size(); ++g) {
        const FcuRow &row = fcuRows.at(g);
        put(inputs.sensor, sensorEnabled(g), sensorBlock, row.box, row.box->isChecked());
        for (int i = 0; i < 3; ++i)
            put(inputs.sensor, sensorAddress(g, i), sensorBlock, row.edits[i], row.edits[i]->text().toInt() & 0xFF);
    }
    inputs.sensor[0] = char(fcuRows.size());
    inputs.valve = QByteArray(valveBoxes.size(), '\0');
    for (int j = 0; j < valveBoxes.size(); ++j)
        put(inputs.valve, valveLinked(j), valveBlock, valveBoxes.at(j), valveBoxes.at(j)->isChecked());
    for (int record = 0; record < RecordKinds; ++record) {
        for (QWidget *editor : editorsOf(RecordKind(record)))
            inputs.marks[record] << UserMark::serial(editor);
    }
}

QVector<QWidget *> CombinationPage::editorsOf(RecordKind record) const
{
    QVector<QWidget *> out;
    switch (record) {
    case MotorKind:
        // The room and name are the project's, not the record's: their
        // marks tell the user's own "N/A" from a room the list cannot show,
        // and a name typed from the remark the app editor gave.
        for (const PairRow &pair : pairRows)
            out << pair.box << pair.seconds << pair.room << pair.name;
        break;
    case AcKind:
        for (const GroupRow &group : groupRows)
            out << group.box;
        break;
    case SensorKind:
        for (const FcuRow &row : fcuRows)
            out << row.box << row.edits[0] << row.edits[1] << row.edits[2];
        break;
    case ValveKind:
        for (ThreadCheckBox *box : valveBoxes)
            out << box;
        break;
    default:
        break;
    }
    return out;
}

void CombinationPage::holdShown(RecordKind record)
{
    // Posted after the read's shows: nothing they show is the user's.
    ThreadWidgetCall::post(this, [this, record] {
        for (QWidget *editor : editorsOf(record))
            UserMark::clear(editor);
    });
}

void CombinationPage::holdSaved(RecordKind record, const QVector<quint64> &marks)
{
    // An edit made while the save ran stays the user's.
    ThreadWidgetCall::post(this, [this, record, marks] {
        const QVector<QWidget *> editors = editorsOf(record);
        for (int i = 0; i < editors.size() && i < marks.size(); ++i)
            UserMark::clearIf(editors.at(i), marks.at(i));
    });
}

void CombinationPage::pushButtonCombination_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    if (!readDone) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    if (hasProjectRows()) {
        for (int k = 0; k < activePairs(); ++k) {
            const PairRow &pair = pairRows.at(k);
            if (pair.box->isChecked() && pair.room->currentData().toInt() >= 0 && pair.name->text().isEmpty()) {
                emit signalsMessage(
                    QString::asprintf("The motor name of channel no.%d can not be empty!", spec.curtainBase + k + 1),
                    InfoFailure);
                return;
            }
        }
    }
    startSaveJob(2);
}

int CombinationPage::roomIndex(int roomId) const
{
    return roomIds.indexOf(roomId);
}

bool CombinationPage::readMotor()
{
    const DeviceState state = jobState();
    const int pairs = pairsFor(state);
    const int maskBytes = spec.wideMask ? 2 : 1;
    // A short reply is a failed read: no pair is taken as disabled from it.
    // How many pairs, and how wide the mask, is the module's.
    const BusReply reply = call(Ops::readMotorConfig.replying(maskBytes + pairs));
    if (!check(reply, Ops::readMotorConfig))
        return false;
    motorBlock = reply.content().left(maskBytes + pairs);
    const bool project = projectRowsFor(state);
    const int subnet = target().subnetId;
    const int device = target().deviceId;
    markShowingRead(true);
    for (int k = 0; k < pairs; ++k) {
        const PairRow &pair = pairRows.at(k);
        const bool enabled = pairEnabled(spec.wideMask, k).decode(motorBlock).toBool();
        pair.box->setChecked(enabled);
        pair.seconds->setValue(pairSeconds(spec.wideMask, k).decode(motorBlock).toInt());
        pair.seconds->setEnabled(true);
        // A pair the device reads disabled keeps its rows: only the user's
        // untick and Save takes them out.
        if (!project || !enabled)
            continue;
        QSqlQuery row = workDatabase.execQuery(
            QStringLiteral("select curtain_remark,room_id from tbl_project_curtain where subnet_id=? and device_id=? "
                           "and switch_no=? and curtain_type=? and room_id is not 0 order by id"),
            {subnet, device, spec.curtainBase + k + 1, pairCurtainType});
        const bool found = row.next();
        pair.name->setText(found ? row.value(0).toString() : QString());
        const int index = roomIndex(found ? row.value(1).toInt() : -1);
        if (index >= 0)
            pair.room->setCurrentIndex(index);
    }
    markShowingRead(false);
    holdShown(MotorKind);
    return true;
}

bool CombinationPage::readAc()
{
    if (!acFor(jobState(), jobFirmware))
        return true;
    acBlock.fill('\0');
    const BusReply reply = call(Ops::readAcConfig);
    if (!check(reply, Ops::readAcConfig))
        return false;
    acBlock = reply.content().left(Ops::keptAcBlockLength);
    markShowingRead(true);
    for (int g = 0; g < groupRows.size(); ++g)
        groupRows.at(g).box->setChecked(groupEnabled(g).decode(acBlock).toBool());
    markShowingRead(false);
    holdShown(AcKind);
    return true;
}

bool CombinationPage::readSensorSource()
{
    if (!sensorSourceFor(jobState()))
        return true;
    // After the echo one byte that is not read, then the entries at fixed
    // places, as many as the module has AC groups.
    const BusReply reply = call(Ops::readSensorSource.replying(1 + Ops::sensorEntryLength * fcuRows.size()));
    if (!check(reply, Ops::readSensorSource))
        return false;
    sensorBlock = reply.content().left(1 + Ops::sensorEntryLength * fcuRows.size());
    for (int g = 0; g < fcuRows.size(); ++g) {
        const FcuRow &row = fcuRows.at(g);
        row.box->setChecked(sensorEnabled(g).decode(sensorBlock).toBool());
        // A read's fill is the read's: the byte cap meets the user's edit.
        for (int i = 0; i < 3; ++i) {
            ThreadLineEdit *edit = row.edits[i];
            SpinReach::showRead(edit, QString::number(sensorAddress(g, i).decode(sensorBlock).toInt()),
                                [edit] { ByteEdits::capTyped(edit, edit->text()); });
        }
    }
    holdShown(SensorKind);
    return true;
}

bool CombinationPage::readValveLink()
{
    if (!valveLinkFor(jobState()))
        return true;
    // A flag for each relay this module links.
    const BusReply reply = call(Ops::readValveLink.replying(valveBoxes.size()));
    if (!check(reply, Ops::readValveLink))
        return false;
    valveBlock = reply.content().left(valveBoxes.size());
    markShowingRead(true);
    for (int j = 0; j < valveBoxes.size(); ++j)
        valveBoxes.at(j)->setChecked(valveLinked(j).decode(valveBlock).toBool());
    markShowingRead(false);
    holdShown(ValveKind);
    return true;
}

ProjectRow CombinationPage::shutterRow(int subnet, int device, int pair) const
{
    const int base = spec.firstChannel - 1;
    const QVector<int> relays = pairRelays(pair);
    return ProjectRow(QStringLiteral("tbl_project_relay_shutters"))
        .key(QStringLiteral("subnet_id"), subnet)
        .key(QStringLiteral("device_id"), device)
        .key(QStringLiteral("close"), base + relays.at(0))
        .key(QStringLiteral("open"), base + relays.at(1));
}

// A pair's curtain stands in a room (the list offers no homepage): a row of
// its switch in room 0 is the app editor's homepage tile, another thing.
ProjectRow CombinationPage::curtainRow(int subnet, int device, int pair) const
{
    return ProjectRow(QStringLiteral("tbl_project_curtain"))
        .key(QStringLiteral("subnet_id"), subnet)
        .key(QStringLiteral("device_id"), device)
        .key(QStringLiteral("switch_no"), spec.curtainBase + pair + 1)
        .keyClause(QStringLiteral(" and room_id is not 0"));
}

bool CombinationPage::writeProjectRows(const Inputs &values)
{
    const int subnet = target().subnetId;
    const int device = target().deviceId;
    const QString room = QStringLiteral("room_id");
    const QString type = QStringLiteral("curtain_type");
    const QString remark = QStringLiteral("curtain_remark");
    // What the user's ticks, picks and typing changed of each pair.
    WriteCause cause = WriteCause::save();
    for (int k = 0; k < values.pairs.size(); ++k) {
        const PairInput &pair = values.pairs.at(k);
        if (!pair.enabled && pair.boxTouched) {
            cause.changed(ProjectThing::of(shutterRow(subnet, device, k)).removable());
            cause.changed(ProjectThing::of(curtainRow(subnet, device, k)).removable());
        }
        if (!pair.enabled)
            continue;
        // A curtain put in a room (the row standing at its number, of
        // whatever type, becomes the pair's), or taken out by "N/A".
        if (pair.roomPicked && pair.roomId >= 0)
            cause.changed(ProjectThing::of(curtainRow(subnet, device, k)).changes(room).changes(type));
        if (pair.roomPicked && pair.roomId < 0)
            cause.changed(ProjectThing::of(curtainRow(subnet, device, k)).removable());
        if (pair.nameTyped)
            cause.changed(ProjectThing::of(curtainRow(subnet, device, k)).changes(remark));
    }
    return ProjectRowWriter::write(cause, [&] {
        for (int k = 0; k < values.pairs.size(); ++k) {
            const PairInput &pair = values.pairs.at(k);
            if (!pair.enabled) {
                // Only the user's own untick takes the pair out of the project.
                if (pair.writesShutter()
                    && (!ProjectRowWriter::remove(shutterRow(subnet, device, k))
                        || !ProjectRowWriter::remove(curtainRow(subnet, device, k))))
                    return false;
                continue;
            }
            // The pair's relays are listed only where the user changed the
            // pair: one the device reads enabled and the project lacks stays
            // so, and a pair left as it was keeps its rows as they stand.
            if (pair.writesShutter()
                && ProjectRowWriter::put(shutterRow(subnet, device, k)) == ProjectRowWriter::Outcome::Failed)
                return false;
            if (!pair.writesCurtain())
                continue;
            if (pair.roomId < 0) {
                // Only the user's own "N/A" takes the curtain out of the
                // project: a room the list cannot show also reads as "N/A".
                if (!ProjectRowWriter::remove(curtainRow(subnet, device, k)))
                    return false;
                continue;
            }
            // A row that stands keeps what the user did not change here.
            ProjectRow curtain = curtainRow(subnet, device, k);
            if (pair.roomPicked)
                curtain.owned(type, pairCurtainType).owned(room, pair.roomId);
            if (pair.nameTyped)
                curtain.owned(remark, pair.name);
            curtain.fresh(type, pairCurtainType)
                .fresh(remark, pair.name)
                .fresh(room, pair.roomId)
                .freshNumber(QStringLiteral("curtain_id"), [] { return nextFreeCurtainId(); })
                .fresh(QStringLiteral("switch_no_2"), 0)
                .fresh(QStringLiteral("switch_no_3"), 0)
                .fresh(QStringLiteral("icon_name"), QStringLiteral("curtain_01"))
                .fresh(QStringLiteral("reverse_control"), 0)
                .fresh(QStringLiteral("percentage"), 0)
                .fresh(QStringLiteral("original_type"), 0)
                .fresh(QStringLiteral("version"), QString())
                .fresh(QStringLiteral("tuya_id"), QString())
                .fresh(QStringLiteral("connect_stop"), 0);
            if (ProjectRowWriter::put(curtain) == ProjectRowWriter::Outcome::Failed)
                return false;
        }
        return true;
    });
}

void CombinationPage::saveAll()
{
    const DeviceState state = jobState();
    const Inputs values = inputs;
    // The writes in the order they go; after a Stop the one cut and every
    // one after it are named as not sent.
    QStringList writes{Ops::writeMotorConfig.name};
    if (acFor(state, values.firmware))
        writes << Ops::writeAcConfig.name;
    if (sensorSourceFor(state))
        writes << Ops::writeSensorSource.name;
    if (valveLinkFor(state))
        writes << Ops::writeValveLink.name;
    const auto sent = [this, &writes](const BusOperation &write, const QByteArray &record) {
        if (check(call(write, record), write))
            return true;
        if (BroadcastSocket::stopRequested())
            noteNotSent(writes, writes.indexOf(write.name));
        return false;
    };
    if (!sent(Ops::writeMotorConfig, values.motor))
        return;
    // What a good save sent is what the next one starts from.
    motorBlock = values.motor;
    if (projectRowsFor(state)) {
        // A refused project write keeps the marks: the next Save tries again.
        if (!writeProjectRows(values)) {
            report(ProjectRowWriter::failureText(tr("The project could not be updated!")));
            return;
        }
        for (int k = 0; k < values.pairs.size(); ++k) {
            if (values.pairs.at(k).enabled)
                continue;
            pairRows.at(k).name->setText(QString());
            pairRows.at(k).room->setCurrentIndex(0);
        }
    }
    holdSaved(MotorKind, values.marks[MotorKind]);
    if (acFor(state, values.firmware)) {
        if (!sent(Ops::writeAcConfig, values.ac))
            return;
        acBlock.replace(0, qMin(values.ac.size(), acBlock.size()), values.ac.left(acBlock.size()));
        holdSaved(AcKind, values.marks[AcKind]);
    }
    if (sensorSourceFor(state)) {
        if (!sent(Ops::writeSensorSource, values.sensor))
            return;
        sensorBlock.replace(1, values.sensor.size() - 1, values.sensor.mid(1));
        holdSaved(SensorKind, values.marks[SensorKind]);
    }
    if (valveLinkFor(state)) {
        if (!sent(Ops::writeValveLink, values.valve))
            return;
        valveBlock = values.valve;
        holdSaved(ValveKind, values.marks[ValveKind]);
    }
    report(QStringLiteral("Success!"), InfoSuccess);
}

bool CombinationPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == helpIcon && event->type() == QEvent::MouseButtonPress)
        UserPrompt::information(this, info, helpText().join(QString()));
    return DevicePage::eventFilter(watched, event);
}
