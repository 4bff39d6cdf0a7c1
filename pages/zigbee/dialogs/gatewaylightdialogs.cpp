#include "gatewaylightdialogs.h"

#include "usermark.h"

#include "bytelist.h"
#include "choicereach.h"
#include "projectids.h"
#include "projectrows.h"
#include "threadwidgets.h"
#include "zigbeeprojectrows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QtEndian>

#include <cstring>

namespace {

using Kind = LightControlPanel::Kind;
using Load = GatewayLightDialog::Load;

// What the five loads differ in.
struct LoadSpec
{
    const char *title;
    DeviceCategory category;
    int saveLength;
    Kind kind;
    int lightType;                // of the project row
    bool homepageChoice;          // room 0 offered, and its light limit kept
    int height;
};

const LoadSpec &loadSpec(Load load)
{
    static const LoadSpec specs[] = {
        {QT_TRANSLATE_NOOP("GatewayLightDialog", "Power Management Device"), DeviceCategory::powerManagement, 27,
         Kind::Switch, 0, true, 350},
        {QT_TRANSLATE_NOOP("GatewayLightDialog", "OnOff Light"), DeviceCategory::lighting, 35, Kind::Switch, 0, true,
         350},
        {QT_TRANSLATE_NOOP("GatewayLightDialog", "Dimmable Light"), DeviceCategory::lighting, 35, Kind::Dimmer, 1,
         false, 350},
        {QT_TRANSLATE_NOOP("GatewayLightDialog", "Color Dimmable Light"), DeviceCategory::lighting, 35, Kind::Colour, 6,
         false, 400},
        {QT_TRANSLATE_NOOP("GatewayLightDialog", "Temperature Light"), DeviceCategory::lighting, 35,
         Kind::Temperature, 8, false, 350},
    };
    return specs[int(load)];
}

GatewayDialogSpec frameSpec(Load load)
{
    const LoadSpec &s = loadSpec(load);
    return GatewayDialogSpec{GatewayLightDialog::tr(s.title), GatewayLightDialog::tr("Channel NO:"), 100,
                             DeviceSaveLayout{s.category, s.saveLength, true},
                             GatewayLightDialog::tr("The channel no has existed,please input new value!"), 2};
}

} // namespace

void LightRoomChoice::build(QWidget *parent, QGridLayout *grid, int row, bool withHomepage)
{
    homepage = withHomepage;
    grid->addWidget(new QLabel(QObject::tr("Room:"), parent), row, 0);
    roomCombo = new ThreadComboBox(parent);
    roomCombo->setEditable(false);
    GatewayDeviceDialog::fillRooms(roomCombo, withHomepage);
    picked.bind(roomCombo);
    grid->addWidget(roomCombo, row, 1);
}

void LightRoomChoice::load(int subnetId, int deviceId, int channel)
{
    GatewayDeviceDialog::showRoom(roomCombo, ZigbeeProjectRows::lightRoom(subnetId, deviceId, channel), homepage);
}

void LightRoomChoice::take()
{
    pendingRoom = roomCombo->currentData().toInt();
    picked.take();
}

QString LightRoomChoice::refusal(bool commentEmpty) const
{
    if (roomCombo->currentData().toInt() >= 0 && commentEmpty)
        return QObject::tr("The comment can not be empty!");
    return QString();
}

QString LightRoomChoice::projectRefusal(int subnetId, int deviceId, int oldChannel, int newChannel) const
{
    // The homepage and a room are two places: the light's room row is never
    // put beside its own homepage tile (the list shows that row's room, so
    // the homepage there is the user's pick).
    const ProjectRows::RoomPick pick{oldChannel, pendingRoom, true};
    const QString beside = ProjectRows::homepageRefusal(subnetId, deviceId, {pick}, homepage);
    if (!beside.isEmpty())
        return beside;
    if (homepage && !homepageLightLimitAfterChange(subnetId, deviceId, oldChannel, newChannel, pendingRoom != 0))
        return ProjectRows::homepageLimitText();
    return QString();
}

LightValues lightValuesOf(const LightingRecord &record)
{
    return LightValues{record.state != 0, record.level, record.hue, record.saturation, record.colorTemperature};
}

LightValues lightValuesOf(const PowerManagementRecord &record)
{
    LightValues values;
    values.on = record.state != 0;
    return values;
}

// Every value, also those the dialog's kind does not show: a report's are
// the device's, and a Save sends them back as they stand.
void storeLightValues(LightingRecord &record, const LightValues &values)
{
    record.state = values.on ? 1 : 0;
    record.level = quint8(values.level);
    record.hue = quint16(values.hue);
    record.saturation = quint8(values.saturation);
    record.colorTemperature = values.kelvin;
}

void storeLightValues(PowerManagementRecord &record, const LightValues &values)
{
    record.state = values.on ? 1 : 0;
}

// The reply to 0xF4 after its echo and status: the value the load returns to.
const Field GatewayLightDialog::powerOnField =
    Field::u8(0).choices({{0x00, tr("Restore To Off")}, {0x01, tr("Restore To On")}, {0x02, tr("Restore To Toggle")},
                          {0xFF, tr("Restore To Previous Value")}});
const BusOperation GatewayLightDialog::readPowerOn =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Power On Status"), 0x2024, byteList({0xF4}), 3, 0}
        .replying(powerOnField.needed());
const BusOperation GatewayLightDialog::savePowerOn{BusOperation::Writes, QStringLiteral("Save Power On Status"), 0x2024, byteList({0xF5}),
                                                   3, 0};

GatewayLightDialog::GatewayLightDialog(Load loadKind, QWidget *parent)
    : GatewayDeviceDialog(frameSpec(loadKind), parent)
    , load(loadKind)
    , powerOnRead(this, tr("Read the power on status before saving it!"))
{
    const LoadSpec &s = loadSpec(load);
    placeSaveAndExit();
    room.build(this, grid, 2, s.homepageChoice);
    holdDuringSave({room.roomCombo});

    controlPanel = new LightControlPanel(s.kind, this);
    controlPanel->ready = [this] {
        if (!isNumberFree()) {
            emit signalsMessage(spec.clashText, InfoFailure);
            return false;
        }
        return !pressWaitsForJob(nullptr);
    };
    controlPanel->send = [this] { startSave(1); };
    grid->addWidget(controlPanel, 3, 0, 1, 3);

    powerOnGroup = new QGroupBox(tr("Power On Status"), this);
    auto *powerGrid = new QGridLayout(powerOnGroup);
    powerOnButtons = new QButtonGroup(powerOnGroup);
    powerOnButtons->setExclusive(true);
    const QVector<Choice> &choices = powerOnField.choiceList();
    QVector<QWidget *> radios;
    for (int id = 0; id < choices.size(); ++id) {
        auto *radio = new ThreadRadioButton(choices.at(id).text, powerOnGroup);
        powerOnButtons->addButton(radio, id);
        powerGrid->addWidget(radio, id, 0);
        radios << radio;
    }
    powerOnSaid = new QLabel(powerOnGroup);
    powerOnSaid->hide();
    powerGrid->addWidget(powerOnSaid, int(choices.size()), 0);
    powerOnRead.showIn(radios);
    powerOnButtons->button(0)->setChecked(true);
    powerOnHeld.bind(powerOnGroup);
    powerOnSave = new QPushButton(tr("Save"), powerOnGroup);
    connect(powerOnSave, &QPushButton::clicked, this, &GatewayLightDialog::pushButtonPowerOnStatus_clicked);
    powerGrid->addWidget(powerOnSave, 0, 1, Qt::AlignRight);
    powerGrid->setRowStretch(int(choices.size()) + 1, 1);
    grid->addWidget(powerOnGroup, 4, 0, 1, 3);
    powerOnGroup->hide();
    grid->setRowStretch(5, 1);
    setFixedSizeScaled(350, s.height);
}

bool GatewayLightDialog::powerOnSupported() const
{
    return gateway().hasFirmware(1.05f);
}

void GatewayLightDialog::loadDeviceRecord()
{
    GatewayDeviceDialog::loadDeviceRecord();
    room.load(subnetId, deviceId, recordNumberRef());
    const LightValues values = recordLight();
    controlPanel->load(values.on, values.level, values.hue, values.saturation, values.kelvin);
    listedLightAtRecord = listedLight();
    powerOnGroup->setVisible(powerOnSupported());
    refresh();
}

void GatewayLightDialog::takeReportedState()
{
    const LightValues listed = listedLight();
    if (listed == listedLightAtRecord)
        return;
    // The light is as reported: the record follows, and a panel the user
    // left alone shows it (a control or Save then sends it as it stands).
    listedLightAtRecord = listed;
    storeLight(listed);
    controlPanel->setConfirmedOn(listed.on);
    if (!UserMark::isMarked(controlPanel)) {
        const LightValues values = recordLight();
        controlPanel->load(values.on, values.level, values.hue, values.saturation, values.kelvin);
    }
}

void GatewayLightDialog::refresh()
{
    // Reached by a pick or a tab shown, which the base makes once no job
    // runs; the Refresh menu is refused with words during a job.
    if (isThreadRunning())
        return;
    powerOnRead.forget();
    setBusy(true);
    job = 1;
    startThread(true);
}

bool GatewayLightDialog::acceptSave(int kind)
{
    if (kind != 0)
        return true;
    const QString refused = room.refusal(commentEdit->text().isEmpty());
    if (!refused.isEmpty())
        emit signalsMessage(refused, InfoFailure);
    return refused.isEmpty();
}

QString GatewayLightDialog::projectRefusal(const PendingSave &sent)
{
    return sent.kind == 0 ? room.projectRefusal(subnetId, deviceId, numberNow(), sent.number) : QString();
}

QByteArray GatewayLightDialog::tailBytes(int)
{
    // Taken with the rest of the send, on the GUI thread.
    room.take();
    const LightValues record = recordLight();
    pendingLight = LightValues{controlPanel->on(), controlPanel->level(), record.hue, record.saturation, record.kelvin};
    if (controlPanel->kind() == Kind::Colour) {
        pendingLight.hue = controlPanel->hue();
        pendingLight.saturation = controlPanel->saturation();
    } else if (controlPanel->kind() == Kind::Temperature) {
        pendingLight.kelvin = controlPanel->kelvin();
    }
    QByteArray tail = byteList({pendingLight.on ? 1 : 0});
    if (load == Load::PowerManagement)
        return tail;
    tail.append(char(pendingLight.level));
    quint32 bits = 0;
    std::memcpy(&bits, &pendingLight.kelvin, sizeof bits);
    char kelvin[4];
    qToLittleEndian(bits, kelvin);
    tail.append(kelvin, 4);
    tail.append(byteList({pendingLight.hue >> 8, pendingLight.hue, pendingLight.saturation}));
    return tail;
}

bool GatewayLightDialog::saved(const PendingSave &sent)
{
    if (sent.kind == 1) {
        storeLight(pendingLight);
        controlPanel->setConfirmedOn(pendingLight.on);
        return true;
    }
    auto row = room.row(projectRow<ZigbeeProjectRows::LightRow>(sent, room.pendingRoom));
    row.lightType = loadSpec(load).lightType;
    if (!rowsWritten(ZigbeeProjectRows::saveLight(row), tr("light")))
        return false;
    room.saved(this);
    return true;
}

void GatewayLightDialog::pushButtonPowerOnStatus_clicked()
{
    if (!powerOnSupported() || pressWaitsForJob(sender()) || powerOnRead.refusesSave())
        return;
    pendingPowerOnId = powerOnButtons->checkedId();
    pendingPowerOn = uchar(powerOnHeld.outByte(char(powerOnField.choiceList().value(pendingPowerOnId).wire)));
    pendingPowerOnSerial = powerOnHeld.serial();
    setBusy(true);
    job = 3;
    MyDialog::startSave(true);
}

void GatewayLightDialog::runJob(int number)
{
    if (number == 1)
        readPowerOnStatus();
    else if (number == 3)
        writePowerOnStatus();
}

void GatewayLightDialog::readPowerOnStatus()
{
    if (!powerOnSupported())
        return;
    powerOnRead.failed();
    const quint16 key = keyNow();
    const BusReply reply = callDevice(readPowerOn, subnetId, deviceId, byteList({key >> 8, key}));
    if (!reply.ok()) {
        // Nothing read: no choice stands ticked.
        ChoiceReach::showRead(powerOnButtons, -1, QString(), powerOnSaid);
        report(reply, readPowerOn);
        return;
    }
    const int wire = powerOnField.decode(reply.content()).toInt();
    // A status no choice names is said as read, no radio ticked.
    int id = -1;
    const QVector<Choice> &choices = powerOnField.choiceList();
    for (int i = 0; i < choices.size(); ++i) {
        if (choices.at(i).wire == wire)
            id = i;
    }
    ChoiceReach::showRead(powerOnButtons, id, QString::number(wire), powerOnSaid);
    const QByteArray held(1, char(wire));
    QMetaObject::invokeMethod(this, [this, held] { powerOnHeld.read(held); }, Qt::QueuedConnection);
    powerOnRead.landed();
}

void GatewayLightDialog::writePowerOnStatus()
{
    const quint16 key = keyNow();
    const BusReply reply = callDevice(savePowerOn, subnetId, deviceId, byteList({key >> 8, key, pendingPowerOn}));
    if (!reply.ok()) {
        report(reply, savePowerOn);
        return;
    }
    const QByteArray sent(1, char(pendingPowerOn));
    const quint64 serial = pendingPowerOnSerial;
    QMetaObject::invokeMethod(this, [this, sent, serial] { powerOnHeld.saved(sent, serial); }, Qt::QueuedConnection);
    success();
}
