#include "sensorgeneralpages.h"

#include "ledcolourblock.h"
#include "panelblocks.h"
#include "paneloperations.h"
#include "sensorblocks.h"
#include "temperaturecalibration.h"

#include <QCheckBox>
#include <QLabel>

using namespace PanelBlocks;

// ---- GeneralTemplate37

bool GeneralTemplate37::hasTouchChip(const DeviceState &device)
{
    return !(device.type == 32911 && device.version < 1.11f);
}

GeneralTemplate37::GeneralTemplate37(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QStringLiteral("GeneralTemplate37"));
    LedColourLayout layout;
    layout.read = PanelOps::readLedColour;
    layout.write = PanelOps::writeLedColour;
    layout.rowLabels = LedColourLayout::buttons(12);
    colours = addLedColours(layout);
    luminance = &addBlock(touchLuminanceChosen(6,
                                               {{1, QStringLiteral("FT5216")},
                                                {2, QStringLiteral("GT9137")},
                                                {3, QStringLiteral("GT911")}},
                                               hasTouchChip),
                          RightColumn);
    calibration = &addBlock(TemperatureCalibration::declaration(8), RightColumn);
    TemperatureCalibration::attach(*calibration);
}

void GeneralTemplate37::setDlgChanged()
{
    const DeviceState device = deviceState();
    const bool unlock = device.type == 32911 && device.version >= 2.07f;
    luminance->widgetAs<QCheckBox>(1)->setText(unlock ? tr("Enable Manual Unlock") : tr("Enable Manual Lock"));
}

// ---- GeneralTemplate42

GeneralTemplate42::GeneralTemplate42(QWidget *parent)
    : GeneralTemplate42(QStringLiteral("GeneralTemplate42"), parent)
{
}

GeneralTemplate42::GeneralTemplate42(const QString &name, QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(name);
    TemperatureForm form;
    form.readJob = 4;
    form.saveJob = 5;
    form.statusFormTypes = {119};
    temperature = addSensorBlock(new TemperatureBlock(this, form));
}

// ---- GeneralTemplate69

GeneralTemplate69::GeneralTemplate69(QWidget *parent)
    : GeneralTemplate42(QStringLiteral("GeneralTemplate69"), parent)
{
}

// ---- GeneralTemplate45

bool GeneralTemplate45::isBrightnessSupported(const DeviceState &device)
{
    return Gates::firmwareAtLeastFor({309}, 2.07f)(device);
}

bool GeneralTemplate45::isMotionSwitchSupported(const DeviceState &device)
{
    return Gates::firmwareAtLeastFor({309}, 2.05f)(device) && Gates::firmwareAtLeastFor({32824}, 1.24f)(device);
}

bool GeneralTemplate45::readsRoomBrightnessShort(const DeviceState &device)
{
    return device.type == 309 && device.version >= 2.07f;
}

GeneralTemplate45::GeneralTemplate45(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate45"));
    TemperatureForm form;
    form.readJob = 4;
    form.saveJob = 5;
    temperature = addSensorBlock(new TemperatureBlock(this, form));
    BrightnessForm light;
    light.saveJob = 6;
    light.present = isBrightnessSupported;
    light.shortRoomRead = readsRoomBrightnessShort;
    brightness = addSensorBlock(new BrightnessBlock(this, light));
    MotionForm sensor;
    sensor.saveJob = 7;
    sensor.switchPresent = isMotionSwitchSupported;
    motion = addSensorBlock(new MotionSensorBlock(this, sensor));
}

// ---- GeneralTemplate77

GeneralTemplate77::GeneralTemplate77(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::KeyFlag)
{
    setObjectName(QStringLiteral("GeneralTemplate77"));
    addBlock(showingMethod(5, {{1, tr("On White/Off Blue")}, {2, tr("On Blue/Off White")}}));
    coupleLimits(addBlock(limitLuminanceChosen(6)), 1, 0);
    TemperatureForm form;
    form.readJob = 7;
    form.saveJob = 8;
    temperature = addSensorBlock(new TemperatureBlock(this, form));
}
