/*
 * Builds the dialogs that edit, save and drive a Zigbee converter's lights, curtains and security
 * sensors. loadDeviceRecord copies the record into the widgets; a save then passes acceptSave,
 * takes its extra bytes in tailBytes and ends in saved, which updates the project rows and, for
 * lights and sensors, the record. Light and curtain commands take a second path: the press is
 * checked, its values are copied into members, job is set, and runJob makes the bus call. A sensor
 * test instead travels as a save of a different kind. Updates to the holds are queued back to the
 * dialog, carrying copies of what was sent.
 */
#include "converterdevicedialogs.h"

#include "bytelist.h"
#include "choicereach.h"
#include "curtainctrl.h"
#include "projectids.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"
#include "utilities.h"
#include "zigbeeprojectrows.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstring>

namespace ConverterLightOps {
// The three share one code and differ in their names, so that a failure report can name the action
// that was tried.
const BusOperation modifyLight{BusOperation::Writes, QStringLiteral("Modify Commands"), 0x2034, {}, 0, 0};
const BusOperation turnOnLight{BusOperation::Writes, QStringLiteral("Turn On Light"), 0x2034, {}, 0, 0};
const BusOperation turnOffLight{BusOperation::Writes, QStringLiteral("Turn Off Light"), 0x2034, {}, 0, 0};
} // namespace ConverterLightOps

namespace {

using Kind = LightControlPanel::Kind;

constexpr int plainSaveLength = 14;
// Five bytes more than a plain save: the restore mode, state, level, hue or temperature, and
// saturation that tailBytes adds.
constexpr int restoreSaveLength = 19;
// Levels run from 0, the coolest, to 100, the warmest, 38 kelvin apart, so the scale spans 3800
// kelvin.
constexpr int warmestKelvinLevel = 100;
constexpr int kelvinStep = 38;

// What the four light dialogs differ in.
struct LightSpec
{
    const char *title;
    int lightType;                // of the project row
    bool homepageChoice;          // room 0 offered, and the homepage's light limit kept
    int width;
    int height;
};

const LightSpec &lightSpec(Kind kind)
{
    // Indexed by the numeric value of Kind, so the entries must stay in the enum's order and a new
    // kind needs its entry here. The titles are just marked for translation in this static table;
    // lightFrameSpec translates them on use, under the same context name.
    static const LightSpec specs[] = {
        {QT_TRANSLATE_NOOP("ConverterLightDialog", "OnOff Light"), 0, true, 350, 250},
        {QT_TRANSLATE_NOOP("ConverterLightDialog", "Dimmable Light"), 1, false, 420, 300},
        {QT_TRANSLATE_NOOP("ConverterLightDialog", "Color Dimmable Light"), 6, false, 420, 330},
        {QT_TRANSLATE_NOOP("ConverterLightDialog", "Temperature Light"), 8, false, 420, 330},
    };
    return specs[int(kind)];
}

GatewayDialogSpec lightFrameSpec(Kind kind)
{
    return GatewayDialogSpec{ConverterLightDialog::tr(lightSpec(kind).title), ConverterLightDialog::tr("Channel NO:"),
                             100, converterSaveLayout(plainSaveLength),
                             ConverterLightDialog::tr("The channel no has existed,please input new value!"), 1};
}

// The sensor's four setting bytes, in the order they go out.
QByteArray securityBytes(const ConverterSensorRecord &r)
{
    return byteList({r.secFunctionFlag, r.sec24HourMode, r.secMode, r.secDelay});
}

// Needs at least four bytes, in the order securityBytes writes them. Further bytes are ignored,
// which lets saved hand over the whole tail.
void storeSecurity(ConverterSensorRecord &r, const QByteArray &bytes)
{
    const auto *b = reinterpret_cast<const quint8 *>(bytes.constData());
    r.secFunctionFlag = b[0];
    r.sec24HourMode = b[1];
    r.secMode = b[2];
    r.secDelay = b[3];
}

bool restoreCapable(const MyDialog &dialog)
{
    return ConverterInfo::of(dialog).restoreCapable();
}

QHBoxLayout *buttonPair(QWidget *first, QWidget *second)
{
    auto *row = new QHBoxLayout;
    row->addWidget(first);
    row->addWidget(second);
    row->addStretch(1);
    return row;
}

} // namespace

// Lights.

int ConverterLightDialog::temperatureLevel(float kelvin)
{
    // Counts downwards from the coolest temperature: 380 kelvin below it is level 10, and 400
    // below is 10.53, which rounds to 11. A temperature off the scale ends at level 0 or 100.
    return qBound(0, qRound((LightControlPanel::coolestKelvin - kelvin) / kelvinStep), warmestKelvinLevel);
}

float ConverterLightDialog::kelvinOfLevel(int level)
{
    // A level above 100 is taken as 100, so a stored 255 gives the warmest temperature and not one
    // far below the scale. Levels 0 to 100 come back unchanged through temperatureLevel.
    return float(LightControlPanel::coolestKelvin - kelvinStep * qMin(level, warmestKelvinLevel));
}

ConverterLightDialog::ConverterLightDialog(Kind lightKind, QWidget *parent)
    : GatewayRecordDialog(lightFrameSpec(lightKind), parent)
    , kind(lightKind)
{
    const LightSpec &s = lightSpec(kind);
    placeSaveAndExit();
    room.build(this, grid, 2, s.homepageChoice);
    holdDuringSave({room.roomCombo});

    lightControlRadio = new QRadioButton(tr("Light Control"), this);
    lightRestoreRadio = new QRadioButton(tr("Light Restore"), this);
    auto *functions = new QButtonGroup(this);
    functions->addButton(lightControlRadio, 0);
    functions->addButton(lightRestoreRadio, 1);
    lightControlRadio->setChecked(true);
    grid->addLayout(buttonPair(lightControlRadio, lightRestoreRadio), 3, 0, 1, 3);

    // Both panels share this check and differ in the job their send starts: ControlJob for the
    // light's present state, RestorePreviewJob to show the restore value on the lamp.
    auto ready = [this] { return readyToControl(); };
    controlPanel = new LightControlPanel(kind, this);
    controlPanel->setTitle(tr("Light Control"));
    controlPanel->setToggle(LightControlPanel::Toggle::BackToLastLevel);
    controlPanel->ready = ready;
    controlPanel->send = [this] { startControl(ControlJob); };

    restoreGroup = new QGroupBox(tr("Light Restore"), this);
    auto *restoreLayout = new QVBoxLayout(restoreGroup);
    restoreSpecifyRadio = new QRadioButton(tr("Restore Specify Value"), restoreGroup);
    restoreSameRadio = new QRadioButton(tr("Restore Same Before Power Off"), restoreGroup);
    restoreModes = new QButtonGroup(restoreGroup);
    restoreModes->addButton(restoreSpecifyRadio, 0);
    restoreModes->addButton(restoreSameRadio, 1);
    restoreSpecifyRadio->setChecked(true);
    restoreLayout->addLayout(buttonPair(restoreSpecifyRadio, restoreSameRadio));
    // A restore mode no radio names, said as read below them.
    restoreModeSaid = new QLabel(restoreGroup);
    restoreModeSaid->hide();
    restoreLayout->addWidget(restoreModeSaid);
    restorePanel = new LightControlPanel(kind, restoreGroup);
    restorePanel->setTitle(QString());
    restorePanel->setFlat(true);
    restorePanel->setToggle(LightControlPanel::Toggle::BackToLastLevel);
    restorePanel->ready = ready;
    restorePanel->send = [this] { startControl(RestorePreviewJob); };
    // The restore state is switched on its lamp only.
    for (QPushButton *button : {restorePanel->turnOnButton, restorePanel->turnOffButton}) {
        if (button)
            button->hide();
    }
    restoreLayout->addWidget(restorePanel);
    restoreLayout->addStretch(1);
    restoreGroup->hide();

    auto *panels = new QVBoxLayout;
    panels->addWidget(controlPanel);
    panels->addWidget(restoreGroup);
    grid->addLayout(panels, 4, 0, 1, 3);
    grid->setRowStretch(5, 1);

    // setChecked does not emit clicked, so code that ticks one of these radios must call the
    // matching slot itself, as loadDeviceRecord does after showRestoreMode.
    for (QRadioButton *radio : {lightControlRadio, lightRestoreRadio})
        connect(radio, &QRadioButton::clicked, this, &ConverterLightDialog::radioButtonLightFunction_clicked);
    // The two radios stand for one mode byte, so one of them carries the hold and the other is
    // watched along with it. The panel has a hold of its own for the other four bytes, so a change
    // to one part leaves the other free to go back as read.
    restoreModeHeld.bind(restoreSpecifyRadio);
    UserMark::watch(restoreSameRadio, restoreSpecifyRadio);
    restorePanelHeld.bind(restorePanel);
    for (QRadioButton *radio : {restoreSpecifyRadio, restoreSameRadio})
        connect(radio, &QRadioButton::clicked, this, &ConverterLightDialog::radioButtonLightRestore_clicked);
    setFixedSizeScaled(s.width, s.height);
}

bool ConverterLightDialog::restoreAvailable() const
{
    return restoreCapable(*this);
}

void ConverterLightDialog::loadDeviceRecord()
{
    GatewayDeviceDialog::loadDeviceRecord();
    const bool restore = restoreAvailable();
    // Must agree with tailBytes, which adds its five bytes on the same restoreAvailable condition:
    // 14 + 5 = 19.
    spec.save.length = restore ? restoreSaveLength : plainSaveLength;
    room.load(subnetId, deviceId, record.channelNo);
    // The record's own bytes are the baseline for a light that is not in the lists; a listed entry
    // replaces them just below. takeReportedState later compares new list contents with these two
    // members.
    listedStateAtRecord = stateBytes(record);
    listedRestoreAtRecord = restoreBytes(record);
    visitListed(record, recordLists(), [this](const ConverterLightRecord &listed) {
        listedStateAtRecord = stateBytes(listed);
        listedRestoreAtRecord = restoreBytes(listed);
    });
    loadControlPanel();
    const bool restoreOn = kind == Kind::Switch ? record.restoreState != 0 : record.restoreLevel > 0;
    restorePanel->load(restoreOn, record.restoreLevel, record.restoreHueOrTemperature, record.restoreSaturation,
                       kelvinOfLevel(record.restoreHueOrTemperature));
    lightControlRadio->setVisible(restore);
    lightRestoreRadio->setVisible(restore);
    showRestoreMode();
    // Has to follow showRestoreMode, because it reads the ticks: with a mode such as 2 neither
    // radio is ticked and the panel is hidden.
    radioButtonLightRestore_clicked();
    // The holds take the record's raw bytes, not values read back from the widgets. A temperature
    // byte of 130 is given to the panel as the kelvin of level 100, yet is held as 130.
    restoreModeHeld.read(QByteArray(1, char(record.restoreMode)));
    restorePanelHeld.read(byteList({record.restoreState, record.restoreLevel, record.restoreHueOrTemperature,
                                    record.restoreSaturation}));
}

void ConverterLightDialog::showRestoreMode()
{
    // 0 restores the specified value, 1 the same as before the power went;
    // another mode is said as read, neither ticked, and goes as read.
    const int mode = record.restoreMode;
    ChoiceReach::showRead(restoreModes, mode == 0 || mode == 1 ? mode : -1, QString::number(mode), restoreModeSaid);
}

QByteArray ConverterLightDialog::stateBytes(const ConverterLightRecord &r)
{
    return byteList({r.onOff, r.level, r.hueOrTemperature, r.saturation});
}

// The order is that of the restore bytes in a save, which saved decodes again. The mode comes
// first, so mid(1) leaves the four bytes that restorePanelHeld keeps.
QByteArray ConverterLightDialog::restoreBytes(const ConverterLightRecord &r)
{
    return byteList({r.restoreMode, r.restoreState, r.restoreLevel, r.restoreHueOrTemperature, r.restoreSaturation});
}

void ConverterLightDialog::loadControlPanel()
{
    // A switch shows its on/off byte; the others show their level.
    const bool on = kind == Kind::Switch ? record.onOff != 0 : record.level > 0;
    controlPanel->load(on, record.level, record.hueOrTemperature, record.saturation,
                       kelvinOfLevel(record.hueOrTemperature));
}

// Brings a changed list entry into the open dialog. The comparison is with the bytes last seen in
// the lists, not with the record, because runControl changes the record by itself. Say the lists
// held level 40 and the user has sent 80: a list still at 40 is no news and the record keeps 80,
// while a list that moves to another level is followed. A light no longer listed changes nothing.
void ConverterLightDialog::takeReportedState()
{
    std::optional<ConverterLightRecord> found;
    visitListed(record, recordLists(), [&found](const ConverterLightRecord &listed) { found = listed; });
    if (!found)
        return;
    const ConverterLightRecord &listed = *found;
    // The light is as reported: the record follows wholly, and a panel the
    // user left alone shows it.
    if (stateBytes(listed) != listedStateAtRecord) {
        listedStateAtRecord = stateBytes(listed);
        record.onOff = listed.onOff;
        record.level = listed.level;
        record.hueOrTemperature = listed.hueOrTemperature;
        record.saturation = listed.saturation;
        if (!UserMark::isMarked(controlPanel))
            loadControlPanel();
    }
    // The restore bytes the user left alone go back as the device now holds them.
    if (restoreBytes(listed) != listedRestoreAtRecord) {
        listedRestoreAtRecord = restoreBytes(listed);
        record.restoreMode = listed.restoreMode;
        record.restoreState = listed.restoreState;
        record.restoreLevel = listed.restoreLevel;
        record.restoreHueOrTemperature = listed.restoreHueOrTemperature;
        record.restoreSaturation = listed.restoreSaturation;
        // The record has already followed; what remains is what the widgets show. A part the user
        // touched keeps its choice on screen, and mode and panel are judged apart, so one can be
        // refreshed while the other stays.
        if (!restoreModeHeld.isTouched()) {
            showRestoreMode();
            radioButtonLightRestore_clicked();
            restoreModeHeld.read(QByteArray(1, char(record.restoreMode)));
        }
        if (!restorePanelHeld.isTouched()) {
            const bool restoreOn = kind == Kind::Switch ? record.restoreState != 0 : record.restoreLevel > 0;
            restorePanel->load(restoreOn, record.restoreLevel, record.restoreHueOrTemperature,
                               record.restoreSaturation, kelvinOfLevel(record.restoreHueOrTemperature));
            restorePanelHeld.read(restoreBytes(record).mid(1));
        }
    }
}

void ConverterLightDialog::radioButtonLightFunction_clicked()
{
    controlPanel->setVisible(lightControlRadio->isChecked());
    restoreGroup->setVisible(lightRestoreRadio->isChecked());
    radioButtonLightRestore_clicked();
}

void ConverterLightDialog::radioButtonLightRestore_clicked()
{
    restorePanel->setVisible(restoreSpecifyRadio->isChecked());
}

bool ConverterLightDialog::acceptSave(int)
{
    // refusal returns the words to show, and an empty string lets the save go on.
    const QString refused = room.refusal(commentEdit->text().isEmpty());
    if (!refused.isEmpty())
        emit signalsMessage(refused, InfoFailure);
    return refused.isEmpty();
}

QString ConverterLightDialog::projectRefusal(const PendingSave &sent)
{
    return room.projectRefusal(subnetId, deviceId, numberNow(), sent.number);
}

ConverterLightDialog::LightBytes ConverterLightDialog::bytesOf(const LightControlPanel *panel, int keptHue,
                                                               int keptSaturation) const
{
    // Starts from the kept bytes, so a kind without hue or saturation sends back what the record
    // holds. Colour replaces both; temperature replaces the hue byte with its 0 to 100 level and
    // keeps the saturation.
    LightBytes bytes{panel->level(), keptHue, keptSaturation};
    if (kind == Kind::Colour) {
        bytes.hueOrTemperature = panel->hue();
        bytes.saturation = panel->saturation();
    } else if (kind == Kind::Temperature) {
        bytes.hueOrTemperature = temperatureLevel(panel->kelvin());
    }
    return bytes;
}

QByteArray ConverterLightDialog::tailBytes(int)
{
    // Taken with the rest of the save, on the GUI thread.
    room.take();
    // Cleared before the check, so a device without restore gives an empty tail and saved does not
    // mistake an earlier save's five bytes for sent ones.
    pendingRestore.clear();
    if (!restoreAvailable())
        return pendingRestore;
    const LightBytes restore = bytesOf(restorePanel, record.restoreHueOrTemperature, record.restoreSaturation);
    // With both parts changed by the user, the specified value ticked and level 60, hue 10 and
    // saturation 20 on a colour panel, this gives 0, 1, 60, 10, 20. The second byte is derived
    // from the level, so level 0 gives state 0. A part left alone goes out as it is held.
    pendingRestore = restoreModeHeld.out(QByteArray(1, char(restoreSameRadio->isChecked() ? 1 : 0)))
                     + restorePanelHeld.out(byteList({restore.level != 0 ? 1 : 0, restore.level,
                                                      restore.hueOrTemperature, restore.saturation}));
    pendingRestoreSerials[0] = restoreModeHeld.serial();
    pendingRestoreSerials[1] = restorePanelHeld.serial();
    return pendingRestore;
}

bool ConverterLightDialog::saved(const PendingSave &sent)
{
    // Five bytes mean that restore values were part of this save; without them the record's
    // restore fields stay as they are.
    if (pendingRestore.size() == 5) {
        const auto *b = reinterpret_cast<const quint8 *>(pendingRestore.constData());
        record.restoreMode = b[0];
        record.restoreState = b[1];
        record.restoreLevel = b[2];
        record.restoreHueOrTemperature = b[3];
        record.restoreSaturation = b[4];
        // From here to the end of the block sent is the restore bytes and hides the parameter of
        // that name. The queued call gets copies, because a later save may refill the members
        // before it runs.
        const QByteArray sent = pendingRestore;
        const quint64 modeSerial = pendingRestoreSerials[0];
        const quint64 panelSerial = pendingRestoreSerials[1];
        QMetaObject::invokeMethod(this, [this, sent, modeSerial, panelSerial] {
            restoreModeHeld.saved(sent.left(1), modeSerial);
            restorePanelHeld.saved(sent.mid(1), panelSerial);
        }, Qt::QueuedConnection);
    }
    // The row uses the room taken in tailBytes, not what the combo shows by now. If the rows
    // cannot be written, room.saved is not reached, although the record already carries the sent
    // restore bytes.
    auto row = room.row(projectRow<ZigbeeProjectRows::LightRow>(sent, room.pendingRoom));
    row.lightType = lightSpec(kind).lightType;
    if (!rowsWritten(ZigbeeProjectRows::saveLight(row), tr("light")))
        return false;
    room.saved(this);
    return true;
}

// Both panels ask this through their ready member. A clashing number is reported ahead of the
// reserved number 255, and a job still running makes the answer false as well. The checks use the
// record's number, which is also the one startControl sends.
bool ConverterLightDialog::readyToControl()
{
    // A record of lists read again and failed drives no lamp: its channel NO
    // is checked against lists no longer standing.
    if (!recordHandedOver())
        return false;
    if (!isNumberFree()) {
        emit signalsMessage(spec.clashText, InfoFailure);
        return false;
    }
    if (record.channelNo == noNumber) {
        emit signalsMessage(tr("The channel no can not be 255,please input new value!"), InfoFailure);
        return false;
    }
    return !pressWaitsForJob(nullptr);
}

void ConverterLightDialog::startControl(int number)
{
    if (pressWaitsForJob(sender()) || !recordHandedOver())
        return;
    const bool preview = number == RestorePreviewJob;
    // The command is fixed here, so moving a slider afterwards does not change what runControl
    // sends or records. The bytes a kind does not edit are kept from the matching half of the
    // record: the restore fields for a preview, the present state otherwise.
    pendingChannel = record.channelNo;
    pendingControl = preview ? bytesOf(restorePanel, record.restoreHueOrTemperature, record.restoreSaturation)
                             : bytesOf(controlPanel, record.hueOrTemperature, record.saturation);
    // On is derived from the level, also for a switch, where it picks the turn-on or turn-off
    // operation in runControl.
    pendingOn = pendingControl.level != 0;
    setBusy(true);
    job = number;
    // Qualified, so the job starts through MyDialog itself and not through an override or a
    // startSave of a nearer base.
    MyDialog::startSave(true);
}

void ConverterLightDialog::runJob(int number)
{
    if (number == ControlJob || number == RestorePreviewJob)
        runControl(number);
}

void ConverterLightDialog::runControl(int number)
{
    const BusOperation &operation = kind != Kind::Switch
                                        ? ConverterLightOps::modifyLight
                                        : (pendingOn ? ConverterLightOps::turnOnLight : ConverterLightOps::turnOffLight);
    // A colour light on channel 3 with level 50, hue 120 and saturation 80 gets 3, 50, 120, 0, 80.
    // The other kinds stop after the fourth byte, the 0.
    QByteArray content = byteList({pendingChannel, pendingControl.level, pendingControl.hueOrTemperature, 0});
    if (kind == Kind::Colour)
        content.append(char(pendingControl.saturation));
    const BusReply reply = callDevice(operation, subnetId, deviceId, content);
    if (!reply.ok()) {
        report(reply, operation);
        return;
    }
    // Reached after a good reply, so a failed command leaves the record at the last known state. A
    // preview is stored here too, because the lamp now shows it; the restore fields are not
    // touched.
    record.level = quint8(pendingControl.level);
    record.onOff = pendingOn ? 1 : 0;
    record.hueOrTemperature = quint8(pendingControl.hueOrTemperature);
    if (kind == Kind::Colour)
        record.saturation = quint8(pendingControl.saturation);
    if (number == ControlJob) {
        controlPanel->setConfirmedOn(pendingOn);
        return;
    }
    // The light now shows the previewed value: so does the control, without a second send.
    const LightBytes shown = pendingControl;
    const bool on = pendingOn;
    QMetaObject::invokeMethod(
        this,
        [this, shown, on] {
            controlPanel->load(on, shown.level, shown.hueOrTemperature, shown.saturation,
                               kelvinOfLevel(shown.hueOrTemperature));
        },
        Qt::QueuedConnection);
}

// Curtain.

const BusOperation ZigbeeCurtainDlg::motorReverse{BusOperation::Writes, QStringLiteral("Motor Reverse"), 0x2024, byteList({0x96}), 1, 0};
// Tilt and lift open or close take any reply as done.
const BusOperation ZigbeeCurtainDlg::tilt{BusOperation::Writes, QStringLiteral("Modify Commands"), 0xE3E0, {}, 2, -1};
const BusOperation ZigbeeCurtainDlg::liftPercent{BusOperation::Writes, QStringLiteral("Modify Commands"), 0x0031, {}, 1, 0, 1, 1000, -3};
const BusOperation ZigbeeCurtainDlg::lift{BusOperation::Writes, QStringLiteral("Modify Commands"), 0xE01C, {}, 1, -1};

ZigbeeCurtainDlg::ZigbeeCurtainDlg(QWidget *parent)
    : GatewayRecordDialog(GatewayDialogSpec{tr("Curtain"), tr("Curtain NO:"), 100, converterSaveLayout(plainSaveLength),
                                            tr("The curtain no has existed,please input new value!"), SaveJob},
                          parent)
{
    grid->addWidget(saveButton, 0, 2, Qt::AlignRight);
    reverseButton = new QPushButton(tr("Reverse"), this);
    // Stays hidden until loadDeviceRecord can judge the device's type and firmware.
    reverseButton->hide();
    grid->addWidget(reverseButton, 1, 2, Qt::AlignRight);
    grid->addWidget(exitButton, 2, 2, Qt::AlignRight);
    choices.build(this, grid, 2);
    holdDuringSave({choices.typeCombo, choices.roomCombo});
    statusLabel = new ThreadLabel(this);
    statusLabel->setTextFormat(Qt::PlainText);
    statusLabel->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    grid->addWidget(statusLabel, 4, 0, 1, 2, Qt::AlignCenter);
    curtainControl = new CurtainCtrl(this);
    grid->addWidget(curtainControl, 5, 0, 1, 3);
    grid->setRowStretch(5, 1);
    // A record of lists read again and failed drives no curtain: a press is
    // refused with the words why, and the control stays as it was.
    curtainControl->setPressGate([this] { return recordHandedOver(); });
    // The three slots differ in the job number they pass and meet in startControl, which makes the
    // checks for all of them.
    connect(curtainControl, &CurtainCtrl::setTiltStatus, this, &ZigbeeCurtainDlg::setTiltStatus);
    connect(curtainControl, &CurtainCtrl::setLiftPercent, this, &ZigbeeCurtainDlg::setLiftPercent);
    connect(curtainControl, &CurtainCtrl::setLiftStatus, this, &ZigbeeCurtainDlg::setLiftStatus);
    connect(reverseButton, &QPushButton::clicked, this, &ZigbeeCurtainDlg::pushButtonReverse_clicked);
    setFixedSizeScaled(550, 500);
}

bool ZigbeeCurtainDlg::reverseAvailable() const
{
    // Firmware 1.14 itself is included: 1.13 hides the button, 1.14 shows it.
    // pushButtonReverse_clicked asks again before it sends.
    return deviceType == ConverterInfo::converterType && !(firmwareVersion < 1.14f);
}

void ZigbeeCurtainDlg::loadDeviceRecord()
{
    GatewayDeviceDialog::loadDeviceRecord();
    reverseButton->setVisible(reverseAvailable());
    choices.load(subnetId, deviceId, record.curtainNo);
}

bool ZigbeeCurtainDlg::acceptSave(int)
{
    // The comment is needed when a room is chosen; without a room an empty one is accepted.
    if (choices.roomChosen() && commentEdit->text().isEmpty()) {
        emit signalsMessage(tr("The comment can not be empty!"), InfoFailure);
        return false;
    }
    return true;
}

QByteArray ZigbeeCurtainDlg::tailBytes(int)
{
    // A curtain save adds no bytes of its own. The call is used as the moment to take the type and
    // room choices, which saved later writes to the project.
    choices.take();
    return QByteArray();
}

bool ZigbeeCurtainDlg::saved(const PendingSave &sent)
{
    const auto row = choices.row(projectRow<ZigbeeProjectRows::CurtainRow>(sent, choices.pendingRoom));
    // When the rows cannot be written, choices.saved is not reached, so the picks are not passed
    // on as stored.
    if (!rowsWritten(ZigbeeProjectRows::saveCurtain(row), tr("curtain")))
        return false;
    choices.saved(this);
    return true;
}

void ZigbeeCurtainDlg::pushButtonReverse_clicked()
{
    // Nothing drives a curtain the dialog holds no good record of (the
    // opener's lists read again and failed).
    if (!reverseAvailable() || pressWaitsForJob(sender()) || !recordHandedOver())
        return;
    setBusy(true);
    job = ReverseJob;
    MyDialog::startSave(true);
}

void ZigbeeCurtainDlg::setTiltStatus(int status)
{
    startControl(TiltJob, status);
}

void ZigbeeCurtainDlg::setLiftPercent(int percent)
{
    startControl(LiftPercentJob, percent);
}

void ZigbeeCurtainDlg::setLiftStatus(int status)
{
    startControl(LiftJob, status);
}

void ZigbeeCurtainDlg::startControl(int number, int value)
{
    // The refusals come before setBusy and the cleared status text, so a refused press leaves the
    // status line and the control members as they were.
    if (!recordHandedOver())
        return;
    if (record.curtainNo == noNumber) {
        emit signalsMessage(tr("The curtain no can not be 255,please input new value!"), InfoFailure);
        return;
    }
    if (!isNumberFree()) {
        emit signalsMessage(spec.clashText, InfoFailure);
        return;
    }
    if (pressWaitsForJob(sender()))
        return;
    setBusy(true);
    statusLabel->setText(QString());
    // The number and value are copied before the job starts, so runJob sends what was pressed even
    // if the record changes meanwhile.
    controlNumber = record.curtainNo;
    controlValue = value;
    job = number;
    MyDialog::startSave(true);
}

void ZigbeeCurtainDlg::runJob(int number)
{
    if (number == ReverseJob) {
        // Addressed by the record number, not the curtain number, high byte first: record 300 is
        // 0x012C and goes out as 01 2C.
        const BusReply reply = callDevice(motorReverse, subnetId, deviceId, byteList({record.recordNumber() >> 8,
                                                                                      record.recordNumber()}));
        if (!reply.ok()) {
            report(reply, motorReverse);
            return;
        }
        success();
        return;
    }
    const BusOperation *operation = nullptr;
    QByteArray content;
    // The three commands begin with the same pair, curtain number and value, and differ in the
    // zeros that follow: moving curtain 5 to 70 percent sends 5, 70, 0, 0, a tilt has three zeros
    // and a lift none. A job number not named here sends nothing.
    switch (number) {
    case TiltJob:
        operation = &tilt;
        content = byteList({controlNumber, controlValue, 0, 0, 0});
        break;
    case LiftPercentJob:
        operation = &liftPercent;
        content = byteList({controlNumber, controlValue, 0, 0});
        break;
    case LiftJob:
        operation = &lift;
        content = byteList({controlNumber, controlValue});
        break;
    default: return;
    }
    const BusReply reply = callDevice(*operation, subnetId, deviceId, content);
    // A cancelled call leaves the status line empty, as startControl cleared it. Another failure
    // is written on that line instead of being raised as a message.
    if (reply.state() == BusReply::Cancelled)
        return;
    if (!reply.ok()) {
        statusLabel->setText(reply.message(*operation));
        return;
    }
    // The percentage alone is kept in the record; a tilt or a lift leaves curtainStatusA
    // unchanged.
    if (number == LiftPercentJob)
        record.curtainStatusA = quint8(controlValue);
    statusLabel->setText(tr("Success!"));
}

// Security sensor.

ZigbeeSecuritySensorDlg::ZigbeeSecuritySensorDlg(QWidget *parent)
    : GatewayRecordDialog(GatewayDialogSpec{tr("Security Sensor"), tr("Zone NO:"), 64, converterSaveLayout(22),
                                            tr("The zone no has existed,please input new value!"), 1},
                          parent)
{
    homepageCheck = new ThreadCheckBox(tr("Add To Homepage"), this);
    homepagePicked.bind(homepageCheck);
    holdDuringSave({homepageCheck});
    grid->addWidget(homepageCheck, 0, 2);
    auto *settingLayout = new QVBoxLayout;
    setting.build(this, settingLayout, this);
    grid->addLayout(settingLayout, 2, 0, 1, 3);
    auto *tests = new QGridLayout;
    const QString texts[5] = {tr("Burglar Test"), tr("Fire Test"), tr("Police Panic Test"), tr("DoorBell Test"),
                              tr("Stop Test")};
    const int sends[5] = {BurglarTest, FireTest, PolicePanicTest, DoorBellTest, StopTest};
    // Fills two columns, so the fifth button stands alone at row 2, column 0. The buttons stay
    // hidden until loadDeviceRecord meets model kind 7.
    for (int i = 0; i < 5; ++i) {
        testButtons[i] = new QPushButton(texts[i], this);
        testButtons[i]->setMinimumWidth(120);
        testButtons[i]->hide();
        // Copied for the lambda, which is called long after the loop and the sends array are gone.
        const int send = sends[i];
        connect(testButtons[i], &QPushButton::clicked, this, [this, send] { pushButtonTest(send); });
        tests->addWidget(testButtons[i], i / 2, i % 2);
    }
    grid->addLayout(tests, 3, 0, 1, 3);
    grid->addLayout(buttonPair(saveButton, exitButton), 4, 0, 1, 3);
    grid->setRowStretch(5, 1);
    setFixedSizeScaled(500, 320);
}

int ZigbeeSecuritySensorDlg::modelKind() const
{
    // The high half of the type byte must be 2 for the low half to count as a model kind: 0x27
    // gives 7, while 0x17 gives 0, which the callers treat as no special kind.
    return (record.deviceType >> 4) == 2 ? record.deviceType & 0x0F : 0;
}

QString ZigbeeSecuritySensorDlg::iconName() const
{
    // Kinds 2, 5 and 7 have no icon of their own and share the default with kind 0.
    switch (modelKind()) {
    case 1: return QStringLiteral("sensor_02");
    case 3: return QStringLiteral("sensor_06");
    case 4: return QStringLiteral("sensor_09");
    case 6: return QStringLiteral("sensor_04");
    default: return QStringLiteral("sensor_01");
    }
}

void ZigbeeSecuritySensorDlg::loadDeviceRecord()
{
    GatewayDeviceDialog::loadDeviceRecord();
    const QByteArray stored = securityBytes(record);
    // Loaded before the switch, so that the mode chosen for the model replaces the stored one in
    // the form. Kind 0 keeps the form as loaded.
    setting.load(reinterpret_cast<const quint8 *>(stored.constData()));
    const int model = modelKind();
    switch (model) {
    case 1:
    case 2: setting.form.mode->setCurrentIndex(1); break;
    // Kind 5 also locks the zone number, then gets the treatment of 3, 4 and 6: mode index 0, no
    // setting controls and a lower window.
    case 5: numberEdit->setEnabled(false); Q_FALLTHROUGH();
    case 3:
    case 4:
    case 6:
        setting.form.mode->setCurrentIndex(0);
        setting.hideSettingControls();
        setFixedHeight(160);
        break;
    case 7:
        // Handled apart from the case above because the five test buttons need the room: the
        // window keeps its full height here.
        setting.form.mode->setCurrentIndex(0);
        setting.hideSettingControls();
        for (QPushButton *button : testButtons)
            button->show();
        break;
    default: break;
    }
    const bool homepage = model == 1 || model == 2 || model == 3 || model == 4 || model == 6;
    // The && keeps the project from being asked for kinds without a homepage entry and leaves
    // their box unticked, so acceptSave asks no comment of them and saved passes -1 as the room.
    homepageCheck->setChecked(homepage && ZigbeeProjectRows::homepageSensorExists(subnetId, deviceId, record.zoneNo));
    homepageCheck->setVisible(homepage);
}

void ZigbeeSecuritySensorDlg::pushButtonTest(int send)
{
    if (!isNumberFree()) {
        emit signalsMessage(spec.clashText, InfoFailure);
        return;
    }
    if (pressWaitsForJob(sender()))
        return;
    // Must be set before startSave, because tailBytes reads it. The send code doubles as the save
    // kind, which is how acceptSave, tailBytes and saved tell a test from an ordinary save. A
    // value above 0 also tells closeEvent that a test was started.
    testCode = send == StopTest ? 0.0f : float(send);
    startSave(send);
}

bool ZigbeeSecuritySensorDlg::acceptSave(int kind)
{
    // Asked just for an ordinary save that puts the sensor on the homepage; a test passes with an
    // empty comment.
    if (kind == SaveSend && homepageCheck->isChecked() && commentEdit->text().isEmpty()) {
        emit signalsMessage(tr("The comment can not be empty!"), InfoFailure);
        return false;
    }
    return true;
}

QByteArray ZigbeeSecuritySensorDlg::tailBytes(int kind)
{
    pendingHomepage = homepageCheck->isChecked();
    homepagePicked.take();
    // A test carries the setting as saved; a save what the form shows.
    const QByteArray stored = securityBytes(record);
    pendingTail = kind == SaveSend ? setting.bytes(reinterpret_cast<const quint8 *>(stored.constData())) : stored;
    // Taken together with the tail, so that saved can hand back the marks that belong to the bytes
    // sent, not those of later edits.
    pendingMarks = setting.marks();
    quint32 bits = 0;
    const float code = kind == SaveSend ? 0.0f : testCode;
    // The code travels as the four bytes of a 32-bit float, highest first: 1.0 is 0x3F800000 and
    // goes out as 3F 80 00 00, while an ordinary save sends 0.0, four zero bytes. Behind the four
    // setting bytes this makes a tail of 8, which brings the plain 14 up to the 22 given in the
    // constructor.
    std::memcpy(&bits, &code, sizeof bits);
    pendingTail.append(byteList({int(bits >> 24), int(bits >> 16), int(bits >> 8), int(bits)}));
    return pendingTail;
}

bool ZigbeeSecuritySensorDlg::saved(const PendingSave &sent)
{
    // The settings are the first four bytes of the tail; for a test they equal what the record
    // already holds.
    storeSecurity(record, pendingTail);
    if (sent.kind != SaveSend) {
        // The code is kept as it was sent, in wire order, from right behind the settings. A test
        // ends here and leaves the homepage row alone.
        std::memcpy(record.status, pendingTail.constData() + SecuritySettingBox::length, sizeof record.status);
        return true;
    }
    const QVector<quint64> marks = pendingMarks;
    QMetaObject::invokeMethod(this, [this, marks] { setting.saved(marks); }, Qt::QueuedConnection);
    // Room 0 stands for the homepage and -1 for a sensor whose box was unticked when the save was
    // taken.
    auto row = projectRow<ZigbeeProjectRows::SensorRow>(sent, pendingHomepage ? 0 : -1);
    row.roomPicked = homepagePicked.picked();
    row.iconName = iconName();
    if (!rowsWritten(ZigbeeProjectRows::saveHomepageSensor(row), tr("homepage sensor")))
        return false;
    homepagePicked.saved(this);
    return true;
}

void ZigbeeSecuritySensorDlg::closeEvent(QCloseEvent *event)
{
    if (testCode > 0
        && UserPrompt::warning(this, tr("warning"), tr("Testing...,you need to stop the test,are you sure to continue?"),
                               QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes) {
        // Yes sends the stop and keeps the dialog open, so the job can still run from it. An
        // accepted stop sets testCode to 0, so the next close goes through without the question.
        pushButtonTest(StopTest);
        event->ignore();
        return;
    }
    GatewayDeviceDialog::closeEvent(event);
}
