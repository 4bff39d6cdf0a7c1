#include "digitaloutputtemplates.h"

DigitalOutputTemplate8::DigitalOutputTemplate8(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate8"));
}

DigitalOutputPage::Member DigitalOutputTemplate8::declaration()
{
    // The thermostat's relays as the HVAC module's, without the valve wiring.
    Member m = DigitalOutputTemplate7::declaration();
    m.options.removeAt(3);
    m.options.last().onlyWhen(Gates::firmwareAtLeastFor({0x8083}, 1.12f));
    m.diagram = 8;
    m.diagramGroupShown = false;
    return m;
}
