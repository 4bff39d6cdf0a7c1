#include "wifigeneralpages.h"

#include "sensorblocks.h"

bool GeneralTemplate41::hasDnsServer(const DeviceState &device)
{
    return (device.type == 32822 || device.type == 32829) && device.version >= 1.27f;
}

GeneralTemplate41::GeneralTemplate41(QWidget *parent)
    : ServerGeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate41"));
    addServerBlock(ServerBlock::Layout::styledWhen(hasDnsServer, 4, 5));
    temperature = addSensorBlock(new TemperatureBlock(this, {6, 7, {}}));
}

GeneralTemplate43::GeneralTemplate43(QWidget *parent)
    : ServerGeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate43"));
    addServerBlock(ServerBlock::Layout::enableOnly(4, true));
    // Read only: no compensation, no Save.
    temperature = addSensorBlock(new TemperatureBlock(this, {5, 0, {}}));
}

GeneralTemplate72::GeneralTemplate72(QWidget *parent)
    : ServerGeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate72"));
    addServerBlock(ServerBlock::Layout::enableOnly(4, false));
}

bool GeneralTemplate44::hasDnsServer(const DeviceState &device)
{
    return device.type == 32831 && device.version >= 1.35f;
}

GeneralTemplate44::GeneralTemplate44(QWidget *parent)
    : ServerGeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate44"));
    addServerBlock(ServerBlock::Layout::styledWhen(hasDnsServer, 4, 5));
    temperature = addSensorBlock(new TemperatureBlock(this, {6, 7, {}}));
    // Every device has the brightness; its calibration's time-out is worded
    // without the blank.
    brightness = addSensorBlock(
        new BrightnessBlock(this, {8, Gate(), Gate(), QStringLiteral("Get Brightness Calibration(Time Out)!")}));
    motion = addSensorBlock(new MotionSensorBlock(this, {9, isMotionSwitchSupported}), RightColumn);
}

bool GeneralTemplate44::isMotionSwitchSupported(const DeviceState &device)
{
    return !(device.type == 32831 && device.version < 1.24f);
}

bool GeneralTemplate39::hasEnableForm(const DeviceState &device)
{
    switch (device.type) {
    case 0x803C:
    case 0x8041:
    case 0x804B:
    case 0x804F: return device.version < 1.45f;
    case 0x8054: return device.version < 1.28f;
    default: return false;
    }
}

GeneralTemplate39::GeneralTemplate39(QWidget *parent)
    : ServerGeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate39"));
    ServerBlock::Layout server =
        ServerBlock::Layout::styledWhen([](const DeviceState &device) { return !hasEnableForm(device); }, 4, 5);
    addServerBlock(server);
}
