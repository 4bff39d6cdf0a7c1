/*
 * Builds the General pages of the output modules from shared blocks, and keeps the project's rows
 * of a module's light in step with its comment and room. Each constructor adds its blocks in the
 * order they are to be read, and gates on device type and firmware decide which of them apply. On
 * the room pages, beforeRead shows the room the project holds, captureInputs copies the user's
 * choice for a job, and commentSaved writes that copy, not the live combo, back to the project.
 */
#include "outputgeneralpages.h"

#include "blackoutblock.h"
#include "channelcommenttable.h"
#include "dimmingblock.h"
#include "outputoperations.h"
#include "projectids.h"
#include "projectrows.h"
#include "roomchoice.h"
#include "threadwidgets.h"

// ---- RoomLightPage

RoomLightPage::RoomLightPage(QWidget *parent, Light light, ManualProgramming manual)
    : ServerGeneralPage(parent, manual)
    , light(light)
{
    roomCombo = addRoomRow();
    requireNameInRoom(roomCombo);
}

int RoomLightPage::chosenRoom() const
{
    return RoomChoice::chosen(roomCombo);
}

void RoomLightPage::beforeRead()
{
    ServerGeneralPage::beforeRead();
    // The room of a colour light is looked up by device alone, because its four channels are one
    // light. A plain light is looked up by its own channel.
    const int room = light.colour ? ProjectRows::colourLightRoom(subnetId, deviceId)
                                  : ProjectRows::lightRoom(subnetId, deviceId, light.channel);
    RoomChoice::showRead(roomCombo, room);
}

void RoomLightPage::captureInputs(int job)
{
    ServerGeneralPage::captureInputs(job);
    // commentSaved works from these two copies, so a combo changed after this point does not slip
    // into the save under way.
    roomTaken = chosenRoom();
    roomPicked = projectEdited(roomCombo);
}

QList<ProjectRow> RoomLightPage::projectKeys() const
{
    // A colour light is the rows of its four channels.
    QList<ProjectRow> keys;
    // Channel 0 stands for no particular channel, while the rows count from 1. A light of {2,
    // true, 0} therefore gives the keys of channels 1 to 4, and {1, false, 1} gives channel 1
    // alone.
    const int first = qMax(1, light.channel);
    for (int channel = first; channel < first + (light.colour ? 4 : 1); ++channel)
        keys << ProjectRows::shownLight(subnetId, deviceId, channel);
    return keys;
}

bool RoomLightPage::commentSaved(const QString &comment)
{
    // Nothing the user changed: the project stays as it is. Only the rows
    // of the light the page shows change: a colour light is its four
    // channels, whatever else the project holds of the device stays.
    if (!roomPicked && !commentEdited())
        return true;
    ProjectRows::DeviceLight taken{qMax(1, light.channel), light.lightType, comment, roomTaken, light.colour};
    // The two flags tell which values are the user's own: a new comment beside an untouched room
    // is passed as a comment edit only.
    taken.remarkEdited = commentEdited();
    taken.roomEdited = roomPicked;
    if (ProjectRows::replaceLights(target().subnetId, target().deviceId, {taken}))
        return true;
    reportProjectFailure();
    return false;
}

// ---- GeneralTemplate74

bool GeneralTemplate74::hasServerStyle(const DeviceState &device)
{
    return !(device.type == 32846 && device.version < 1.45f);
}

GeneralTemplate74::GeneralTemplate74(QWidget *parent)
    : RoomLightPage(parent, {2, true, 0})
{
    setObjectName(QStringLiteral("GeneralTemplate74"));
    addServerBlock(ServerBlock::Layout::styledWhen(hasServerStyle, 4, 5));
}

// ---- GeneralTemplate6

bool GeneralTemplate6::hasPowerSupply(const DeviceState &device)
{
    // Only type 7080 is held to a version: at 1.05 it has no such block, at 1.06 it has one, and
    // other types pass at any version.
    return device.type != 7080 || device.version >= 1.06f;
}

GeneralTemplate6::GeneralTemplate6(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate6"));
    addBlock(Block(tr("Network Power Supply"), OutputOperations::readPowerSupply, OutputOperations::writePowerSupply, 4)
                 .inOneRow()
                 .gate(hasPowerSupply)
                 .field(QString(), Field::u8(0)
                                       .choices({{0, tr("Internal Power")}, {1, tr("External Power")}})
                                       .shownAs(EditorKind::Radio)));
}

// ---- GeneralTemplate40

bool GeneralTemplate40::hasServerStyle(const DeviceState &device)
{
    // The default is the opposite of GeneralTemplate74's: a type not named here has no style form,
    // whatever its version.
    return (device.type == 32814 || device.type == 32832) && device.version >= 1.11f;
}

GeneralTemplate40::GeneralTemplate40(QWidget *parent)
    : RoomLightPage(parent, {1, false, 1})
{
    setObjectName(QStringLiteral("GeneralTemplate40"));
    // Read first: the dimming and the black-out follow a good server read.
    addServerBlock(ServerBlock::Layout::styledWhen(hasServerStyle, 4, 5));
    dimmingBlock = new DimmingBlock(this, {DimmingBlock::Form::Full, 6, OutputOperations::readDimmingMode,
                                           OutputOperations::writeDimmingMode, Gate()});
    // The dimming block declares its Block and leaves the placing to this page, which returns the
    // Block it stored by reference. declared has a name and so is an lvalue, hence the move.
    dimmingBlock->addTo([this](Block &&declared) -> Block & { return addBlock(std::move(declared)); });
    blackOutBlock = new BlackOutBlock(this, {BlackOutBlock::Form::Level, 7, {}, Gate()});
    blackOutBlock->addTo([this](Block &&declared) -> Block & { return addBlock(std::move(declared), RightColumn); });
    // The cap of 100 is set by the page after addTo and is not part of the block's declaration;
    // GeneralTemplate65 does the same.
    limitEdit(blackOutBlock->valueEdit(), 100);
}

// ---- GeneralTemplate49

GeneralTemplate49::GeneralTemplate49(QWidget *parent)
    : RoomLightPage(parent, {0, false, 1})
{
    setObjectName(QStringLiteral("GeneralTemplate49"));
    // No address validator and a plain Save; read before the black-out.
    addServerBlock(ServerBlock::Layout::enableOnly(4, true));
    blackOutBlock = new BlackOutBlock(this, {BlackOutBlock::Form::Table, 5, {}, Gate()});
    blackOutBlock->addTo([this](Block &&declared) -> Block & { return addBlock(std::move(declared)); });
}

// ---- GeneralTemplate64

bool GeneralTemplate64::hasBlackOut(const DeviceState &device)
{
    // The version matters to type 32953 alone: 1.04 has no black-out block, 1.05 has one.
    return device.type != 32953 || device.version >= 1.05f;
}

GeneralTemplate64::GeneralTemplate64(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QStringLiteral("GeneralTemplate64"));
    channelComments = new ChannelCommentTable(this, {4, 5, 0, 250, true});
    addGroup(channelComments->group());
    // Four fixed steps are offered here, 0, 30, 60 and 100, where GeneralTemplate49 passes an
    // empty list.
    blackOutBlock = new BlackOutBlock(
        this, {BlackOutBlock::Form::Table, 6, {{0, tr("Off")}, {30, tr("Low")}, {60, tr("Medium")}, {100, tr("High")}},
               hasBlackOut});
    blackOutBlock->addTo([this](Block &&declared) -> Block & { return addBlock(std::move(declared)); });
}

// ---- GeneralTemplate65

GeneralTemplate65::GeneralTemplate65(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate65"));
    dimmingBlock = new DimmingBlock(this, {DimmingBlock::Form::Modes, 4, OutputOperations::readDimmingMode,
                                           OutputOperations::writeDimmingMode, Gate()});
    dimmingBlock->addTo([this](Block &&declared) -> Block & { return addBlock(std::move(declared)); });
    blackOutBlock = new BlackOutBlock(this, {BlackOutBlock::Form::Level, 5, {}, Gate()});
    blackOutBlock->addTo([this](Block &&declared) -> Block & { return addBlock(std::move(declared)); });
    limitEdit(blackOutBlock->valueEdit(), 100);
    // Read after the black-out setting.
    channelComments = new ChannelCommentTable(this, {1, 6, 1, 350, false});
    addGroup(channelComments->group(), RightColumn);
}
