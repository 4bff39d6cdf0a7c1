#include "digitaloutputtemplates.h"

DigitalOutputTemplate15::DigitalOutputTemplate15(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate15"));
}

DigitalOutputPage::Member DigitalOutputTemplate15::declaration()
{
    Member m;
    m.channels = 3;
    m.options = {ModeOption::none(), ModeOption::wiring(tr("Room Fan Thermostat(FCU)"), 2),
                 ModeOption::wiring(tr("Single Stage Room Thermostat"), 15).withCph(),
                 ModeOption::wiring(tr("Swamp,Desert or Wet Air Cooler"), 5), ModeOption::onOff(),
                 ModeOption::curtain(tr("1Curtain/Light"), 4)};
    m.optionsInColumn = true;
    m.curtainSpinBoxes = 1;
    m.curtainGroupRight = true;
    m.onOff = OnOffGroup::LightTable;
    m.blackOutWidth = 120;
    m.lightRowsInBothLists = true;
    m.hvac = true;
    m.cph = true;
    return m;
}
