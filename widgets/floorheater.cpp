/*
 * Shows and controls one floor-heating zone over the bus, with the status record as the shared
 * state that input changes and updateDisplay draws from. setTarget picks the zone, readSettings
 * fetches the limits and then the status, and packets heard later reach dataIsComming, which also
 * puts their values into the project row. Clicks on the pictures change the record, redraw and
 * send at once, while slider moves wait for a timer. The updating flag is up during a redraw, so
 * that a slider signal it causes is not taken for the user's.
 */
#include "floorheater.h"

#include "acpanelparts.h"
#include "broadcastsocket.h"
#include "busframes.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "acprojectrow.h"
#include "threadwidgets.h"

#include <QEvent>
#include <QGridLayout>

namespace {

// Items of the panel-control vocabulary.
constexpr uchar itemFloorHeatingPower = 0x14;
// Zone 0 sends and hears this item itself; for a higher zone it only selects the sub-item in
// sendPanelControl.
constexpr uchar itemFloorHeatingSetpoint = 0x18;
constexpr uchar itemPanelFloorHeating = 0x2E;   // "Panel FH x": zone, sub-item, value
constexpr uchar subItemPower = 0x03;
constexpr uchar subItemSetPoint = 0x04;

// What the device reports goes into the zone's row when the project has one.
void keepLiveStatus(const ProjectRow &row)
{
    ProjectRowWriter::write([&] { return ProjectRowWriter::updateLive(row); });
}

} // namespace

FloorHeater::FloorHeater(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setPalette(windowPaletteBlack);

    auto *grid = new QGridLayout(this);
    grid->setSpacing(40);

    roomLabel = AcPanel::roomLabel(tr("Room Temperature"), this);
    grid->addWidget(roomLabel, 0, 0, 1, 5, Qt::AlignCenter);

    downLabel = AcPanel::pictureLabel(QStringLiteral(":/myImages/png/ac/hou.png"), this);
    grid->addWidget(downLabel, 1, 1);
    setPointLabel = AcPanel::setPointLabel(this);
    grid->addWidget(setPointLabel, 1, 2);
    upLabel = AcPanel::pictureLabel(QStringLiteral(":/myImages/png/ac/qian.png"), this);
    grid->addWidget(upLabel, 1, 3);
    powerLabel = AcPanel::pictureLabel(QStringLiteral(":/myImages/png/ac/off.png"), this);
    grid->addWidget(powerLabel, 1, 4);

    picture = AcPanel::unitPicture(this);
    grid->addWidget(picture, 2, 0);
    slider = AcPanel::setPointSlider(this);
    grid->addWidget(slider, 2, 1, 1, 3);
    grid->setRowStretch(3, 1);

    // The three pictures are labels without a click signal of their own, so their presses are
    // caught in eventFilter.
    downLabel->installEventFilter(this);
    upLabel->installEventFilter(this);
    powerLabel->installEventFilter(this);

    connect(slider, &QSlider::valueChanged, this, &FloorHeater::valueChanged);
    connect(&delayTimer, &QTimer::timeout, this, &FloorHeater::slotDelaySetStatus);
    connect(&busSocket, &BroadcastSocket::dataIsComming, this, &FloorHeater::dataIsComming);
}

void FloorHeater::setTarget(int subnetId, int deviceId, int channel, int deviceType)
{
    targetSubnet = subnetId;
    targetDevice = deviceId;
    zone = channel;
    unitType = deviceType;
}

void FloorHeater::resetStatus()
{
    status.clear();
    shownRead = false;
    // Nothing read: it shows what it shows never read, no zone's value.
    updating = true;
    roomLabel->setText(tr("Room Temperature"));
    setPointLabel->setText(QString());
    AcPanel::showPicture(powerLabel, QStringLiteral(":/myImages/png/ac/off.png"));
    AcPanel::showSliderQuietly(slider, 0, 0, 0);
    AcPanel::describe(this, QString());
    updating = false;
}

// Reads up to block[7], so callers check that eight bytes are there before they pass a pointer.
void FloorHeater::parseStatusBlock(const uchar *block)
{
    status.temperatureUnit = block[0];
    status.roomTemperature = block[1];
    status.power = block[2];
    // The mode picks which of the four set points counts: mode 1 takes block[4], mode 3 takes
    // block[6]. With a mode outside 1 to 4 the record keeps the set point it had.
    const int floorMode = block[3];
    if (floorMode >= 1 && floorMode <= 4)
        status.heatSetPoint = block[3 + floorMode];
}

// Two exchanges in a fixed order, limits (0xA13E) and then status (0x1944). shownRead turns true
// only after both succeeded, so a read that breaks off halfway leaves showSavedLimits without
// effect.
bool FloorHeater::readSettings()
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    status.clear();
    shownRead = false;
    // A negative zone is no zone; its commands would reach zone 0.
    if (zone < 0)
        return false;
    const bool longForm = zone >= 1;
    // Zone 0 sends no content at all, a higher zone its number as one byte. zoneBytes points into
    // this array, which therefore has to live until the second request is out.
    const QByteArray zoneContent = longForm ? QByteArray(1, char(uchar(zone))) : QByteArray();
    const auto *zoneBytes = longForm ? reinterpret_cast<const uchar *>(zoneContent.constData()) : nullptr;
    const uint echo = longForm ? 1 : 0;

    // The first argument grows with the content: 11 for zone 0, 12 for a zone with its byte.
    if (!busSocket.sendAndWait(uchar(11 + zoneContent.size()), 0xA13E, uchar(targetSubnet), uchar(targetDevice),
                               zoneBytes, uint(zoneContent.size()), echo, 3, 2000, -1))
        return false;
    QByteArray reply = busSocket.replyContent();
    // A long reply carries one byte ahead of the result. For zone 2 the result is at 1, the low
    // limit at 2 and the high limit at 3, so four bytes are needed; for zone 0 three are enough.
    const int statusAt = longForm ? 1 : 0;
    if (reply.size() < statusAt + 3 || uchar(reply.at(statusAt)) != Bus::replyOk)
        return false;
    status.heatLow = uchar(reply.at(statusAt + 1));
    status.heatHigh = uchar(reply.at(statusAt + 2));

    // The zone's live limits, in its floor-heat row of the project when it has one.
    keepLiveStatus(floorHeatRow(targetSubnet, targetDevice, zone + 1)
                               .live(QStringLiteral("function"), QStringLiteral("0"))
                               .live(QStringLiteral("high_limit"), QString::number(status.heatHigh))
                               .live(QStringLiteral("low_limit"), QString::number(status.heatLow))
                               .live(QStringLiteral("original_type"), unitType));

    if (!busSocket.sendAndWait(uchar(11 + zoneContent.size()), 0x1944, uchar(targetSubnet), uchar(targetDevice),
                               zoneBytes, uint(zoneContent.size()), echo, 3, 2000, -1))
        return false;
    reply = busSocket.replyContent();
    const int blockAt = longForm ? 1 : 0;
    if (reply.size() < blockAt + 8)
        return false;
    parseStatusBlock(reinterpret_cast<const uchar *>(reply.constData()) + blockAt);
    updateDisplay();
    shownRead = true;
    return true;
}

void FloorHeater::showSavedLimits(int low, int high)
{
    // Without a completed read the power and set point in the record are not the device's, and a
    // redraw would show them as if they were.
    if (!shownRead)
        return;
    status.heatLow = uchar(low);
    status.heatHigh = uchar(high);
    updateDisplay();
}

// Sends one value in the form the zone understands. For a set point of 25, zone 0 gets 0x18, 25,
// 0, 0, 1, while zone 2 gets 0x2E, 3, 0x04, 25: the panel form counts zones from 1. The first
// argument of sendPacket is 11 plus the content size, so it has to change with the array.
void FloorHeater::sendPanelControl(uchar item, uchar value)
{
    const Bus::DeclaredKind writes(Bus::Kind::Write);
    if (zone < 0)
        return;
    if (zone == 0) {
        const uchar content[5] = {item, value, 0x00, 0x00, 0x01};
        busSocket.sendPacket(16, 0xE3D8, uchar(targetSubnet), uchar(targetDevice), content, sizeof content);
        return;
    }
    const uchar subItem = item == itemFloorHeatingPower ? subItemPower : subItemSetPoint;
    const uchar content[4] = {itemPanelFloorHeating, uchar(zone + 1), subItem, value};
    busSocket.sendPacket(15, 0xE3D8, uchar(targetSubnet), uchar(targetDevice), content, sizeof content);
}

void FloorHeater::sendPower()
{
    sendPanelControl(itemFloorHeatingPower, status.power);
}

void FloorHeater::sendSetPoint()
{
    sendPanelControl(itemFloorHeatingSetpoint, status.heatSetPoint);
}

void FloorHeater::updateDisplay()
{
    // Raised before the slider is touched: a new range can move its value, and valueChanged would
    // take that for a new set point and send it.
    updating = true;
    const QString unit = acUnitText(status.temperatureUnit);
    AcPanel::showRoomAndPower(roomLabel, powerLabel, status, unit);
    if (status.power) {
        AcPanel::showSliderQuietly(slider, status.heatLow, status.heatHigh, status.heatSetPoint);
        setPointLabel->setText(QStringLiteral("%1 %2").arg(status.heatSetPoint).arg(unit));
    } else {
        // Switched off, the slider has an empty range, but the record keeps its set point and
        // limits, so they show again when power returns.
        AcPanel::showSliderQuietly(slider, 0, 0, 0);
        setPointLabel->setText(QStringLiteral("OFF"));
    }
    AcPanel::describe(this, AcPanel::roomAndPowerText(status, unit)
                                + (status.power ? QStringLiteral(", Set Point %1 %2 (%3 to %4)")
                                                      .arg(status.heatSetPoint)
                                                      .arg(unit)
                                                      .arg(status.heatLow)
                                                      .arg(status.heatHigh)
                                                : QStringLiteral(", Set Point OFF")));
    updating = false;
}

void FloorHeater::valueChanged(int value)
{
    // A value equal to the record's is dropped too, so a slider that only follows the record sends
    // nothing.
    if (updating || !status.power || value == status.heatSetPoint)
        return;
    status.heatSetPoint = uchar(value);
    updateDisplay();
    // Written once the slider has rested for a second.
    delayTimer.stop();
    // Each further move starts the second afresh, so a drag from 20 to 25 sends 25 alone if the
    // slider never rests that long on the way.
    delayTimer.start(1000);
}

void FloorHeater::slotDelaySetStatus()
{
    // The timer is not set to single shot, so without this stop the set point would go out again
    // each second.
    delayTimer.stop();
    sendSetPoint();
}

bool FloorHeater::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == powerLabel) {
            // The record changes before the device answers; a later report overwrites it with what
            // the device says.
            status.power = status.power ? 0 : 1;
            updateDisplay();
            sendPower();
        } else if (watched == upLabel && status.power && status.heatSetPoint < status.heatHigh) {
            // The bounds are tested before the step: with a high limit of 30, a press at 29 sends
            // 30 and a press at 30 does nothing.
            ++status.heatSetPoint;
            updateDisplay();
            sendSetPoint();
        } else if (watched == downLabel && status.power && status.heatSetPoint > status.heatLow) {
            --status.heatSetPoint;
            updateDisplay();
            sendSetPoint();
        }
    }
    return QObject::eventFilter(watched, event);
}

// Takes in what the target device says, both its status packets (0x1945) and its answers to panel
// commands (0xE3D9). A packet that is too short, or names another zone or item, leaves record and
// project row as they were.
void FloorHeater::dataIsComming(QByteArray recv_data, QHostAddress addr)
{
    if (zone < 0 || !busSocket.acceptsSender(addr))
        return;
    // A report: the room's live status is all it writes.
    const ProjectRowWriter::ReadScope asRead(QStringLiteral("a report of the device"));
    const int length = recv_data.size();
    const Bus::HeardPacket heard = Bus::heardPacket(recv_data);
    if (!heard.valid || heard.subnet != targetSubnet || heard.device != targetDevice)
        return;
    const ushort operation = heard.operation;
    const auto *content = reinterpret_cast<const uchar *>(heard.content.constData());
    const int contentLength = heard.content.size();
    const int subnet = heard.subnet;
    const int device = heard.device;

    if (operation == 0x1945) {
        int start = -1;
        int row = 0;
        // The whole packet's length tells the two forms apart: 36 bytes with a leading zone byte,
        // 35 without. The short form names no zone and so is taken for zone 0 only.
        if (contentLength >= 1 && content[0] == zone && length == 36) {
            start = 1;
            row = zone + 1;
        } else if (zone == 0 && length == 35) {
            start = 0;
            row = 1;
        }
        if (start < 0 || contentLength < start + 8)
            return;
        parseStatusBlock(content + start);
        // The set point is stored under current_temperature, the measured value under
        // room_temperature.
        keepLiveStatus(floorHeatRow(subnet, device, row)
                           .live(QStringLiteral("status"), status.power)
                           .live(QStringLiteral("current_temperature"), status.heatSetPoint)
                           .live(QStringLiteral("temperature_unit"), status.temperatureUnit)
                           .live(QStringLiteral("room_temperature"), status.roomTemperature));
        updateDisplay();
        return;
    }
    if (operation != 0xE3D9)
        return;
    if (zone >= 1) {
        // The answer has the layout of the command sent: item, zone counted from 1, sub-item,
        // value. content[1] therefore serves as the project row's number without adding 1.
        if (contentLength < 4 || content[0] != itemPanelFloorHeating || content[1] != zone + 1)
            return;
        if (content[2] == subItemPower) {
            status.power = content[3];
            keepLiveStatus(floorHeatRow(subnet, device, content[1]).live(QStringLiteral("status"), status.power));
        } else if (content[2] == subItemSetPoint) {
            status.heatSetPoint = content[3];
            keepLiveStatus(
                floorHeatRow(subnet, device, content[1]).live(QStringLiteral("current_temperature"), status.heatSetPoint));
        } else {
            return;
        }
    } else {
        // Zone 0 is answered with item and value first, so two bytes are enough, and its project
        // row is number 1.
        if (contentLength < 2)
            return;
        if (content[0] == itemFloorHeatingPower) {
            status.power = content[1];
            keepLiveStatus(floorHeatRow(subnet, device, 1).live(QStringLiteral("status"), status.power));
        } else if (content[0] == itemFloorHeatingSetpoint) {
            status.heatSetPoint = content[1];
            keepLiveStatus(floorHeatRow(subnet, device, 1).live(QStringLiteral("current_temperature"), status.heatSetPoint));
        } else {
            return;
        }
    }
    updateDisplay();
}
