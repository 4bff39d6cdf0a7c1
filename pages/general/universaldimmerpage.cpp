#include "universaldimmerpage.h"

#include "blackoutblock.h"
#include "dimmingblock.h"
#include "editirandothersdlg.h"
#include "ledcolourblock.h"
#include "multilistctrl.h"
#include "panelblocks.h"
#include "paneloperations.h"
#include "projectrows.h"
#include "roomchoice.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace {

constexpr int universalDimmer = 32850;
// The device's light is its channel 1.
constexpr int lightChannel = 1;

// The replies echo the sub-command, then the status.
const BusOperation readPercentAndSpeed{BusOperation::Reads, QStringLiteral("Get Dimming Percent And Speed"), 0x2024, QByteArray(1, 0x06),
                                       1, 0};
const BusOperation writePercentAndSpeed{BusOperation::Writes, QStringLiteral("Save Dimming Percent And Speed"), 0x2024,
                                        QByteArray(1, 0x07), 1, 0};
const BusOperation readModes{BusOperation::Reads, QStringLiteral("Get Dimming Mode"), 0x2024, QByteArray(1, 0x0A), 1, 0};
const BusOperation writeModes{BusOperation::Writes, QStringLiteral("Save Dimming Mode"), 0x2024, QByteArray(1, 0x0B), 1, 0};

} // namespace

bool GeneralTemplate24::hasLuminance(const DeviceState &device)
{
    return Gates::firmwareAtLeastFor({universalDimmer}, 1.12f)(device);
}

bool GeneralTemplate24::hasDnsServer(const DeviceState &device)
{
    return Gates::firmwareAtLeastFor({universalDimmer}, 1.16f)(device);
}

GeneralTemplate24::GeneralTemplate24(QWidget *parent)
    : ServerGeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate24"));
    roomCombo = new ThreadComboBox(this);
    roomCombo->setEditable(false);
    ProjectRows::fillRoomCombo(roomCombo);
    watchProjectEditor(roomCombo);
    addCommentRow(tr("Room:"), roomCombo);
    requireNameInRoom(roomCombo);

    auto *blackOut = new BlackOutBlock(this, {BlackOutBlock::Form::Level, 4});
    blackOut->addTo([this](Block &&declared) -> Block & { return addBlock(std::move(declared)); });
    LedColourLayout layout;
    layout.read = PanelOps::readLedColour;
    layout.write = PanelOps::writeLedColour;
    layout.rowLabels = QStringList{tr("Dim Up:"), tr("Status:"), tr("Dim Down:")};
    layout.readJob = 10;
    colours = addLedColours(layout);
    addBlock(PanelBlocks::reduceTimeLuminance(6).gate(hasLuminance));

    // One Save sends the percent and speed, then the channels' modes; the
    // modes' own group stays hidden, their table sits in this one.
    Block &dimming = addBlock(PanelBlocks::dimmingWith(readPercentAndSpeed, writePercentAndSpeed, 7), RightColumn);
    modes = new DimmingBlock(this, {DimmingBlock::Form::Modes, 7, readModes, writeModes, {}, tr("Dimming Mode")});
    modes->addTo([this](Block &&declared) -> Block & { return addBlock(std::move(declared), RightColumn); });
    modes->modeBlock().group()->hide();
    modes->modeBlock().grid()->removeWidget(modes->table());
    dimming.grid()->addWidget(modes->table(), 2, 0, 1, 4);
    addTable(modes->table());

    auto *others = new QGroupBox(tr("IR And Others"), this);
    auto *row = new QGridLayout(others);
    auto *open = new QPushButton(tr("IR And Others"), others);
    row->addWidget(open, 0, 0, Qt::AlignRight);
    addGroup(others, RightColumn);
    connect(open, &QPushButton::clicked, this, &GeneralTemplate24::pushButtonIRAndOthers_clicked);

    // The last read of job 1.
    ServerBlock::Layout server = ServerBlock::Layout::styledWhen(hasDnsServer, 8, 9);
    addServerBlock(server, RightColumn);
}

int GeneralTemplate24::chosenRoom() const
{
    return RoomChoice::chosen(roomCombo);
}

void GeneralTemplate24::pushButtonIRAndOthers_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    // The dialog is for a device the page has read.
    if (modes->table()->rowCount() == 0) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    EditIRAndOthersDlg dialog(this);
    handDeviceTo(dialog);
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

void GeneralTemplate24::clearFields()
{
    ServerGeneralPage::clearFields();
    roomCombo->setCurrentIndex(0);
}

void GeneralTemplate24::beforeRead()
{
    RoomChoice::showRead(roomCombo, ProjectRows::lightRoom(subnetId, deviceId, lightChannel));
}

void GeneralTemplate24::captureInputs(int job)
{
    ServerGeneralPage::captureInputs(job);
    savedRoom = chosenRoom();
    roomPicked = projectEdited(roomCombo);
}

QList<ProjectRow> GeneralTemplate24::projectKeys() const
{
    return {ProjectRows::shownLight(subnetId, deviceId, lightChannel)};
}

bool GeneralTemplate24::commentSaved(const QString &comment)
{
    ProjectRows::LightRow light;
    light.channel = lightChannel;
    light.lightType = 1;
    light.remark = comment;
    light.roomId = savedRoom;
    light.remarkEdited = commentEdited();
    light.roomEdited = roomPicked;
    if (ProjectRows::rewriteLights(target().subnetId, target().deviceId, {light}))
        return true;
    reportProjectFailure();
    return false;
}
