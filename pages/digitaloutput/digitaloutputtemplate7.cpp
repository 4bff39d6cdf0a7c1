#include "digitaloutputtemplates.h"

DigitalOutputTemplate7::DigitalOutputTemplate7(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate7"));
}

DigitalOutputPage::Member DigitalOutputTemplate7::declaration()
{
    Member m;
    m.options = {ModeOption::none(),
                 ModeOption::wiring(tr("Single/Double Stage Cooling,Heating Packaged System"), 17)
                     .withCph()
                     .withAuxRelay(),
                 ModeOption::wiring(tr("Room Thermostat With 3 Fan Speeds"), 18).withCph(),
                 ModeOption::wiring(tr("Cooling With Valve And Fan Speed"), 19),
                 ModeOption::onOff().onlyWhen(Gates::firmwareAtLeastFor({0x8087}, 1.12f))};
    m.optionsInColumn = true;
    m.hvac = true;
    m.cph = true;
    m.diagram = 7;
    return m;
}
