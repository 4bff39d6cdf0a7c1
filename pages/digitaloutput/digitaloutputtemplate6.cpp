#include "digitaloutputtemplates.h"

DigitalOutputTemplate6::DigitalOutputTemplate6(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate6"));
}

DigitalOutputPage::Member DigitalOutputTemplate6::declaration()
{
    const Gate onOffMode = [](const DeviceState &device) {
        if (device.type == 0x8045)
            return false;
        return (device.type != 0x8082 && device.type != 0x8086) || device.version >= 1.12f;
    };
    Member m;
    m.options = {ModeOption::none(), ModeOption::wiring(tr("Cooling,Heating Packaged System"), 16).withCph(),
                 ModeOption::wiring(tr("Room Cooling Thermostat With 3 Fan Speeds"), 7),
                 ModeOption::wiring(tr("Room Heating Thermostat With 3 Fan Speeds"), 8).withCph(),
                 ModeOption::onOff().onlyWhen(onOffMode)};
    m.optionsInColumn = true;
    m.hvac = true;
    m.cph = true;
    m.diagram = 6;
    return m;
}
