#include "digitaloutputtemplates.h"

DigitalOutputTemplate9::DigitalOutputTemplate9(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate9"));
}

DigitalOutputPage::Member DigitalOutputTemplate9::declaration()
{
    Member m;
    m.channels = 3;
    m.options = {ModeOption::none(),
                 ModeOption::onOff(),
                 ModeOption::curtain(tr("1Curtain/Light"), 4),
                 ModeOption::wiring(tr("Room Fan Thermostat(FCU)"), 2),
                 ModeOption::wiring(tr("Single Stage Room Thermostat"), 15),
                 ModeOption::wiring(tr("Swamp,Desert or Wet Air Cooler"), 5)};
    m.curtainSpinBoxes = 1;
    m.onOff = OnOffGroup::LightTable;
    m.blackOutWidth = 120;
    m.lightRowsInBothLists = true;
    m.hvac = true;
    m.diagram = 9;
    m.diagramGroupShown = false;
    return m;
}
