#include "digitaloutputtemplates.h"

DigitalOutputTemplate1::DigitalOutputTemplate1(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate1"));
}

DigitalOutputPage::Member DigitalOutputTemplate1::declaration()
{
    Member m;
    m.channels = 3;
    m.options = {ModeOption::none(), ModeOption::onOff(),
                 ModeOption::wiring(tr("Room Fan Thermostat(FCU)"), 2, {tr("Low"), tr("Medium"), tr("High")}),
                 ModeOption::wiring(tr("HVAC"), 3, {tr("Cool"), tr("Heat"), tr("FAN")}).enablingHvacTable(),
                 ModeOption::curtain(tr("1Curtain/Light"), 4)};
    m.curtainSpinBoxes = 1;
    m.onOff = OnOffGroup::StatusFlag;
    m.hvac = true;
    m.diagram = 1;
    return m;
}
