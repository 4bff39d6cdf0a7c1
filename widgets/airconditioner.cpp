#include "airconditioner.h"

#include "acpanelparts.h"
#include "broadcastsocket.h"
#include "busframes.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "acprojectrow.h"
#include "threadwidgets.h"

#include <QEvent>
#include <QGridLayout>

#include <cstring>

namespace {

const char *const buttonSheet = "QLabel{border-image:url(:/myImages/png/ac/btn_bg.png);}";

// Codes of the buttons, left to right.
constexpr uchar fanButtonCodes[4] = {0, 3, 2, 1};    // AUTO, LOW, MED, HIGH
constexpr uchar modeButtonCodes[4] = {3, 0, 1, 2};   // AUTO, COOL, HEAT, FAN

ThreadLabel *textButton(const QString &text, QWidget *parent)
{
    auto *button = new ThreadLabel(text, parent);
    button->setFixedSize(96, 48);
    button->setScaledContents(true);
    button->setAlignment(Qt::AlignCenter);
    button->setStyleSheet(QString::fromLatin1(buttonSheet));
    button->QLabel::setPalette(textPaletteWhite);
    return button;
}

QString fanPicturePath(uchar fanSpeed)
{
    switch (fanSpeed) {
    case 1: return QStringLiteral(":/myImages/png/ac/speed/speed_high.png");
    case 2: return QStringLiteral(":/myImages/png/ac/speed/speed_medium.png");
    case 3: return QStringLiteral(":/myImages/png/ac/speed/speed_low.png");
    default: return QStringLiteral(":/myImages/png/ac/speed/speed_auto.png");
    }
}

QString modePicturePath(uchar mode)
{
    switch (mode) {
    case 1: return QStringLiteral(":/myImages/png/ac/mode/mode_heat.png");
    case 2: return QStringLiteral(":/myImages/png/ac/mode/mode_fan.png");
    case 3: return QStringLiteral(":/myImages/png/ac/mode/mode_auto.png");
    default: return QStringLiteral(":/myImages/png/ac/mode/mode_cool.png");
    }
}

// One blocking exchange of a read; the reply's content (as far as it really
// arrived) lands in reply.
bool exchange(Bus::Kind kind, int subnet, int device, ushort operation, const QByteArray &content, uint echoLength,
              int tries, int timeoutMs, int checkFlags, QByteArray &reply)
{
    const Bus::DeclaredKind declared(kind);
    const auto *bytes = content.isEmpty() ? nullptr : reinterpret_cast<const uchar *>(content.constData());
    if (!busSocket.sendAndWait(uchar(11 + content.size()), operation, uchar(subnet), uchar(device), bytes,
                               uint(content.size()), echoLength, tries, timeoutMs, checkFlags))
        return false;
    reply = busSocket.replyContent();
    return true;
}

uchar at(const QByteArray &bytes, int index)
{
    return uchar(bytes.at(index));
}

} // namespace

// ---------------------------------------------------------------- shared part

AcWidgetBase::AcWidgetBase(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setPalette(windowPaletteBlack);

    auto *grid = new QGridLayout(this);
    grid->setSpacing(40);

    roomLabel = AcPanel::roomLabel(tr("Room Temperature"), this);
    grid->addWidget(roomLabel, 0, 0, 1, 6);

    downLabel = AcPanel::pictureLabel(QStringLiteral(":/myImages/png/ac/hou.png"), this);
    grid->addWidget(downLabel, 1, 1);
    setPointLabel = AcPanel::setPointLabel(this);
    grid->addWidget(setPointLabel, 1, 2, 1, 2);
    upLabel = AcPanel::pictureLabel(QStringLiteral(":/myImages/png/ac/qian.png"), this);
    grid->addWidget(upLabel, 1, 4);
    powerLabel = AcPanel::pictureLabel(QStringLiteral(":/myImages/png/ac/off.png"), this);
    grid->addWidget(powerLabel, 1, 5);

    acPicture = AcPanel::unitPicture(this);
    grid->addWidget(acPicture, 2, 0);
    slider = AcPanel::setPointSlider(this);
    grid->addWidget(slider, 2, 1, 1, 4);

    fanPicture = AcPanel::pictureLabel(fanPicturePath(0), this);
    fanPicture->setAlignment(Qt::AlignCenter);
    grid->addWidget(fanPicture, 3, 0);
    fanButtons[0] = textButton(tr("AUTO"), this);
    fanButtons[1] = textButton(tr("LOW"), this);
    fanButtons[2] = textButton(tr("MED"), this);
    fanButtons[3] = textButton(tr("HIGH"), this);
    for (int i = 0; i < 4; ++i)
        grid->addWidget(fanButtons[i], 3, 1 + i);

    modePicture = AcPanel::pictureLabel(QStringLiteral(":/myImages/png/ac/mode/mode_auto.png"), this);
    modePicture->setAlignment(Qt::AlignCenter);
    grid->addWidget(modePicture, 4, 0);
    modeButtons[0] = textButton(tr("AUTO"), this);
    modeButtons[1] = textButton(tr("COOL"), this);
    modeButtons[2] = textButton(tr("HEAT"), this);
    modeButtons[3] = textButton(tr("FAN"), this);
    for (int i = 0; i < 4; ++i)
        grid->addWidget(modeButtons[i], 4, 1 + i);
    grid->setRowStretch(5, 1);

    for (QObject *pressable : {static_cast<QObject *>(downLabel), static_cast<QObject *>(upLabel),
                               static_cast<QObject *>(powerLabel)})
        pressable->installEventFilter(this);
    for (int i = 0; i < 4; ++i) {
        fanButtons[i]->installEventFilter(this);
        modeButtons[i]->installEventFilter(this);
    }

    connect(slider, &QSlider::valueChanged, this, &AcWidgetBase::valueChanged);
    connect(&delayTimer, &QTimer::timeout, this, &AcWidgetBase::slotDelaySetStatus);
    connect(&busSocket, &BroadcastSocket::dataIsComming, this, &AcWidgetBase::dataIsComming);
}

void AcWidgetBase::setTargetAddress(int subnet, int device, int unit)
{
    targetSubnet = subnet;
    targetDevice = device;
    unitNumber = unit;
}

void AcWidgetBase::resetStatus()
{
    status.clear();
    updateDisplay();
}

void AcWidgetBase::showUnread()
{
    status.clear();
    updating = true;
    roomLabel->setText(tr("Room Temperature"));
    setPointLabel->setText(QString());
    AcPanel::showSliderQuietly(slider, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        fanButtons[i]->setPalette(textPaletteWhite);
        modeButtons[i]->setPalette(textPaletteWhite);
    }
    AcPanel::describe(this, tr("Room Temperature"));
    updating = false;
    setEnabled(false);
}

void AcWidgetBase::updateDisplay()
{
    updating = true;
    const QString unit = acUnitText(status.temperatureUnit);
    AcPanel::showRoomAndPower(roomLabel, powerLabel, status, unit);

    int minimum = 0;
    int maximum = 0;
    int value = 0;
    QString text;
    if (!status.power) {
        text = QStringLiteral("OFF");
    } else if (status.mode == 2) {
        text = QStringLiteral("FAN");
    } else {
        if (groupControl()) {
            maximum = 60;
            value = status.setPoint;
        } else if (status.mode == 3) {
            minimum = status.autoLow;
            maximum = status.autoHigh;
            value = status.autoSetPoint;
        } else if (status.mode == 1) {
            minimum = status.heatLow;
            maximum = status.heatHigh;
            value = status.heatSetPoint;
        } else {
            minimum = status.coolLow;
            maximum = status.coolHigh;
            value = status.coolSetPoint;
        }
        text = QStringLiteral("%1 %2").arg(value).arg(unit);
    }
    AcPanel::showSliderQuietly(slider, minimum, maximum, value);
    setPointLabel->setText(text);

    for (int i = 0; i < 4; ++i)
        fanButtons[i]->setPalette(fanButtonCodes[i] == status.fanSpeed ? textPaletteYellow : textPaletteWhite);
    AcPanel::showPicture(fanPicture, fanPicturePath(status.fanSpeed));
    for (int i = 0; i < 4; ++i)
        modeButtons[i]->setPalette(modeButtonCodes[i] == status.mode ? textPaletteYellow : textPaletteWhite);
    AcPanel::showPicture(modePicture, modePicturePath(status.mode));
    static const char *const modeNames[] = {"Cool", "Heat", "Fan", "Auto", "Dry"};
    static const char *const fanNames[] = {"Auto", "High", "Medium", "Low"};
    const auto named = [](const char *const *names, int count, int code) {
        return code < count ? QString::fromLatin1(names[code]) : QString::number(code);
    };
    AcPanel::describe(this, AcPanel::roomAndPowerText(status, unit)
                                + QStringLiteral(", Mode %1, Fan %2, Set Point %3")
                                      .arg(named(modeNames, 5, status.mode), named(fanNames, 4, status.fanSpeed), text));
    updating = false;
}

uchar *AcWidgetBase::sliderField()
{
    if (groupControl())
        return status.mode == 2 ? nullptr : &status.setPoint;
    switch (status.mode) {
    case 0: return &status.coolSetPoint;
    case 1: return &status.heatSetPoint;
    case 3: return &status.autoSetPoint;
    default: return nullptr;
    }
}

void AcWidgetBase::valueChanged(int value)
{
    if (updating || !status.power)
        return;
    uchar *field = sliderField();
    if (!field || value == *field)
        return;
    *field = uchar(value);
    updateDisplay();
    // Written once the slider has rested for a second.
    delayTimer.stop();
    delayTimer.start(1000);
}

void AcWidgetBase::slotDelaySetStatus()
{
    delayTimer.stop();
    writeChange();
}

bool AcWidgetBase::stepSetPoint(int delta)
{
    if (groupControl()) {
        if (status.mode == 2)
            return false;
        if (delta > 0 ? status.setPoint > 59 : status.setPoint == 0)
            return false;
        status.setPoint = uchar(status.setPoint + delta);
        return true;
    }
    uchar *field = nullptr;
    uchar low = 0;
    uchar high = 0;
    switch (status.mode) {
    case 0: field = &status.coolSetPoint; low = status.coolLow; high = status.coolHigh; break;
    case 1: field = &status.heatSetPoint; low = status.heatLow; high = status.heatHigh; break;
    case 3: field = &status.autoSetPoint; low = status.autoLow; high = status.autoHigh; break;
    default: return false;
    }
    if (delta > 0 ? *field >= high : *field <= low)
        return false;
    *field = uchar(*field + delta);
    return true;
}

void AcWidgetBase::press(QObject *watched)
{
    if (watched == powerLabel) {
        status.power = status.power ? 0 : 1;
        updateDisplay();
        writeChange();
        return;
    }
    if (!status.power)
        return;
    if (watched == upLabel || watched == downLabel) {
        if (stepSetPoint(watched == upLabel ? 1 : -1)) {
            updateDisplay();
            writeChange();
        }
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (watched == fanButtons[i]) {
            const uchar code = fanButtonCodes[i];
            const uchar flags[4] = {status.fanAuto, status.fanHigh, status.fanMedium, status.fanLow};
            if (!capable(flags[code]))
                return;
            status.fanSpeed = code;
            updateDisplay();
            writeChange();
            return;
        }
        if (watched == modeButtons[i]) {
            const uchar code = modeButtonCodes[i];
            const uchar flags[4] = {status.modeCool, status.modeHeat, status.modeFan, status.modeAuto};
            if (!capable(flags[code]))
                return;
            status.mode = code;
            updateDisplay();
            writeChange();
            return;
        }
    }
}

bool AcWidgetBase::eventFilter(QObject *watched, QEvent *event)
{
    // A disabled widget (a unit whose status was not read) takes no press.
    if (event->type() == QEvent::MouseButtonPress && isEnabled())
        press(watched);
    return QObject::eventFilter(watched, event);
}

void AcWidgetBase::dataIsComming(QByteArray recv_data, QHostAddress addr)
{
    if (!busSocket.acceptsSender(addr))
        return;
    const Bus::HeardPacket heard = Bus::heardPacket(recv_data);
    if (!heard.valid || heard.subnet != targetSubnet || heard.device != targetDevice)
        return;
    // A report: the unit's live status is all it writes.
    const ProjectRowWriter::ReadScope asRead(QStringLiteral("a report of the device"));
    takePacket(heard, recv_data.size());
}

void AcWidgetBase::parseStatusBlock(const uchar *block)
{
    status.power = block[0];
    status.coolSetPoint = block[1];
    status.mode = uchar(block[2] >> 4);
    status.fanSpeed = uchar(block[2] & 0x0F);
    status.roomTemperature = block[4];
    status.heatSetPoint = block[5];
    status.autoSetPoint = block[7];
    status.drySetPoint = block[8];
}

void AcWidgetBase::takeStatusBlock(const uchar *block, int subnet, int device, int channel)
{
    parseStatusBlock(block);
    // The unit's live status, in its row of the project when it has one.
    ProjectRow row = airConditionerRow(subnet, device, channel);
    for (const ProjectRow::Column &column : acStatusColumns(status))
        row.live(column.first, column.second);
    ProjectRowWriter::write([&] { return ProjectRowWriter::updateLive(row); });
    updateDisplay();
}

// ---------------------------------------------------------------- AirConditioner

AirConditioner::AirConditioner()
    : AcWidgetBase(nullptr)
{
}

void AirConditioner::setTarget(int subnetId, int deviceId, int acNumber, int deviceType, int protocol)
{
    setTargetAddress(subnetId, deviceId, acNumber);
    unitType = deviceType;
    protocolNumber = protocol;
}

bool AirConditioner::readStatus()
{
    status.clear();
    return protocolNumber == 1 ? readGroupStatus() : readControllerStatus();
}

bool AirConditioner::readControllerStatus()
{
    const bool withUnit = unitNumber >= 1;
    const QByteArray unitContent = withUnit ? QByteArray(1, char(uchar(unitNumber))) : QByteArray();
    // Answers for one unit of several start with 0xF8 and the unit number.
    auto forThisUnit = [this](const QByteArray &reply, int length) {
        return reply.size() >= length && at(reply, 0) == Bus::replyOk && at(reply, 1) == unitNumber;
    };
    QByteArray reply;

    if (!exchange(Bus::Kind::Read, targetSubnet, targetDevice, 0xE120, QByteArray(), 0, 3, 2000, -1, reply)
        || reply.isEmpty())
        return false;
    status.temperatureUnit = at(reply, 0);

    if (!exchange(Bus::Kind::Read, targetSubnet, targetDevice, 0xE124, unitContent, 0, 3, 2000, -1, reply))
        return false;
    if (withUnit) {
        if (!forThisUnit(reply, 11))
            return false;
        std::memcpy(&status.fanAuto, reply.constData() + 2, 9);
    } else {
        if (reply.size() < 6)
            return false;
        // The fan list has room for four codes (bytes 1 to 4); a larger count
        // would run into the mode list.
        const int fans = qMin(int(at(reply, 0)), 4);
        uchar *fanFlags[4] = {&status.fanAuto, &status.fanHigh, &status.fanMedium, &status.fanLow};
        for (int i = 1; i <= fans; ++i) {
            if (at(reply, i) < 4)
                *fanFlags[at(reply, i)] = 1;
        }
        const int modes = at(reply, 5);
        if (reply.size() < 6 + modes)
            return false;
        uchar *modeFlags[5] = {&status.modeCool, &status.modeHeat, &status.modeFan, &status.modeAuto,
                               &status.modeDry};
        for (int i = 6; i < 6 + modes; ++i) {
            if (at(reply, i) < 5)
                *modeFlags[at(reply, i)] = 1;
        }
    }

    if (!exchange(Bus::Kind::Read, targetSubnet, targetDevice, 0x1900, unitContent, 0, 3, 2000, -1, reply))
        return false;
    if (withUnit) {
        if (!forThisUnit(reply, 10))
            return false;
        std::memcpy(&status.coolLow, reply.constData() + 2, 8);
    } else {
        if (reply.size() < 9)
            return false;
        // Byte 6 is the device's unit, which 0xE120 gave already.
        std::memcpy(&status.coolLow, reply.constData(), 6);
        status.dryLow = at(reply, 7);
        status.dryHigh = at(reply, 8);
    }

    const QString function = acFunctionText(status);
    const QString high = acHighLimitText(status);
    const QString low = acLowLimitText(status);
    const ProjectRow row = airConditionerRow(targetSubnet, targetDevice, unitNumber + 1)
                               .live(QStringLiteral("temperature_unit"), status.temperatureUnit)
                               .live(QStringLiteral("function"), function)
                               .live(QStringLiteral("high_limit"), high)
                               .live(QStringLiteral("low_limit"), low)
                               .live(QStringLiteral("original_type"), unitType);
    ProjectRowWriter::write([&] { return ProjectRowWriter::updateLive(row); });

    if (!exchange(Bus::Kind::Read, targetSubnet, targetDevice, 0xE0EC, unitContent, 0, 3, 2000, -1, reply))
        return false;
    if (withUnit) {
        if (!forThisUnit(reply, 11))
            return false;
        parseStatusBlock(reinterpret_cast<const uchar *>(reply.constData()) + 2);
    } else {
        if (reply.size() < 9)
            return false;
        parseStatusBlock(reinterpret_cast<const uchar *>(reply.constData()));
    }
    updateDisplay();
    return true;
}

bool AirConditioner::readGroupStatus()
{
    const QByteArray content = QByteArray::fromRawData("\x00\x01", 2) + char(uchar(unitNumber));
    QByteArray reply;
    // Indoor units answer on behalf of their gateway's address: no target check.
    if (!exchange(Bus::Kind::Read, targetSubnet, targetDevice, 0x201E, content, 3, 3, 1000, -3, reply) || reply.size() < 10)
        return false;
    status.power = at(reply, 3);
    status.mode = at(reply, 4);
    status.fanSpeed = at(reply, 5);
    status.setPoint = at(reply, 6);
    status.roomTemperature = at(reply, 9);
    updateDisplay();
    return true;
}

bool AirConditioner::sendControl()
{
    const Bus::DeclaredKind writes(Bus::Kind::Write);
    // A negative unit is no unit: its byte would address unit 255.
    if (unitNumber < 0)
        return false;
    if (protocolNumber == 1) {
        const uchar content[10] = {0x01, 0x01, uchar(unitNumber), status.power, status.mode, status.fanSpeed,
                                   status.setPoint, status.mode, status.fanSpeed, 0x00};
        QByteArray reply;
        return exchange(Bus::Kind::Write, targetSubnet, targetDevice, 0x201E,
                        QByteArray(reinterpret_cast<const char *>(content), sizeof content), 3, 3, 2000, -1, reply)
            && reply.size() >= 4 && at(reply, 3) == Bus::replyOk;
    }
    QByteArray content;
    if (unitNumber >= 1)
        content.append(char(uchar(unitNumber)));
    const uchar settings[8] = {status.power, status.coolSetPoint, uchar(status.mode * 16 + status.fanSpeed), 0x01,
                               status.heatSetPoint, status.autoSetPoint, status.drySetPoint, 0x00};
    content.append(reinterpret_cast<const char *>(settings), sizeof settings);
    busSocket.sendPacket(uchar(11 + content.size()), 0xE0EE, uchar(targetSubnet), uchar(targetDevice),
                         reinterpret_cast<const uchar *>(content.constData()), content.size());
    return true;
}

void AirConditioner::writeChange()
{
    if (protocolNumber == 1)
        emit signalSetACStatus();
    else
        sendControl();
}

void AirConditioner::takePacket(const Bus::HeardPacket &heard, int length)
{
    const ushort operation = heard.operation;
    const auto *content = reinterpret_cast<const uchar *>(heard.content.constData());
    const int contentLength = heard.content.size();
    if (protocolNumber == 1) {
        // The group status: unit number in byte 2, room temperature in byte 9.
        if (operation != 0x201F || unitNumber < 1 || contentLength < 10)
            return;
        if (content[0] != 0x00 || content[1] != 0x01 || content[2] != unitNumber)
            return;
        status.power = content[3];
        status.mode = content[4];
        status.fanSpeed = content[5];
        status.setPoint = content[6];
        status.roomTemperature = content[9];
        updateDisplay();
        return;
    }
    if (unitNumber < 0)
        return;
    int start = -1;
    int channel = 0;
    const bool forThisUnit = contentLength >= 2 && content[0] == Bus::replyOk && content[1] == unitNumber;
    if (operation == 0xE0ED) {
        if (forThisUnit && length == 39) {
            start = 2;
            channel = unitNumber + 1;
        } else if (length == 37 && unitNumber == 0) {
            start = 0;
            channel = 1;
        }
    } else if (operation == 0xE0EF) {
        if (unitNumber >= 1) {
            if (forThisUnit && length == 39) {
                start = 2;
                channel = unitNumber + 1;
            }
        } else if (contentLength >= 1 && content[0] == Bus::replyOk && length == 38) {
            start = 1;
            channel = 1;
        }
    }
    if (start < 0 || contentLength < start + 9)
        return;
    takeStatusBlock(content + start, heard.subnet, heard.device, channel);
}

// ---------------------------------------------------------------- TemperatureAirConditioner

TemperatureAirConditioner::TemperatureAirConditioner(QWidget *parent)
    : AcWidgetBase(parent)
{
}

void TemperatureAirConditioner::setTarget(int subnetId, int deviceId, int acNumber)
{
    setTargetAddress(subnetId, deviceId, acNumber);
}

void TemperatureAirConditioner::sendControl()
{
    const Bus::DeclaredKind writes(Bus::Kind::Write);
    // Units count from 1; without one the unit byte would be 255.
    if (unitNumber <= 0)
        return;
    const uchar content[9] = {uchar(unitNumber - 1), status.power, status.coolSetPoint,
                              uchar(status.mode * 16 + status.fanSpeed), 0x01, status.heatSetPoint,
                              status.autoSetPoint, status.drySetPoint, 0x00};
    busSocket.sendPacket(20, 0xE0EE, uchar(targetSubnet), uchar(targetDevice), content, sizeof content);
}

void TemperatureAirConditioner::writeChange()
{
    sendControl();
}

void TemperatureAirConditioner::takePacket(const Bus::HeardPacket &heard, int length)
{
    if (unitNumber <= 0)
        return;
    const ushort operation = heard.operation;
    const auto *content = reinterpret_cast<const uchar *>(heard.content.constData());
    const int contentLength = heard.content.size();
    const bool forThisUnit = contentLength >= 2 && content[0] == Bus::replyOk && content[1] == unitNumber - 1;
    int start = -1;
    if (operation == 0xE0ED) {
        if (forThisUnit && length == 39)
            start = 2;
        else if (length == 37 && unitNumber == 1)
            start = 0;
    } else if (operation == 0xE0EF) {
        if (unitNumber > 1) {
            if (forThisUnit && length == 39)
                start = 2;
        } else if (contentLength >= 1 && content[0] == Bus::replyOk && length == 38) {
            start = 1;
        }
    }
    if (start < 0 || contentLength < start + 9)
        return;
    takeStatusBlock(content + start, heard.subnet, heard.device, unitNumber);
}
