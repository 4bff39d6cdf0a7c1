#include "digitaloutputtemplates.h"

DigitalOutputTemplate5::DigitalOutputTemplate5(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate5"));
}

DigitalOutputPage::Member DigitalOutputTemplate5::declaration()
{
    const Gate onOffMode = [](const DeviceState &device) {
        switch (device.type) {
        case 0x804D: return false;
        case 0x8081:
        case 0x8085: return device.version >= 1.12f;
        case 0x806C: return device.version >= 1.17f;
        case 0x8121: return device.version >= 1.2f;
        default: return true;
        }
    };
    const Gate curtainMode = [](const DeviceState &device) {
        switch (device.type) {
        case 0x806C: return device.version >= 1.18f;
        case 0x8121: return device.version >= 1.21f;
        default: return false;
        }
    };
    Member m;
    m.options = {ModeOption::none(), ModeOption::wiring(tr("Room Fan Thermostat(FCU)"), 2),
                 ModeOption::wiring(tr("Single Stage Room Thermostat"), 15).withCph(),
                 ModeOption::wiring(tr("Swamp,Desert or Wet Air Cooler"), 5), ModeOption::onOff().onlyWhen(onOffMode),
                 ModeOption::curtain(tr("Curtain"), 4).onlyWhen(curtainMode)};
    m.optionsInColumn = true;
    m.curtainSpinBoxes = 1;
    m.curtainSection = curtainMode;
    m.hvac = true;
    m.cph = true;
    m.diagram = 5;
    return m;
}
