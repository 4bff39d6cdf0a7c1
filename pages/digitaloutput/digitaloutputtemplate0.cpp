#include "digitaloutputtemplates.h"

DigitalOutputTemplate0::DigitalOutputTemplate0(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate0"));
}

DigitalOutputPage::Member DigitalOutputTemplate0::declaration()
{
    Member m;
    m.options = {ModeOption::none(), ModeOption::wiring(tr("Swamp,Desert or Wet Air Cooler"), 5)};
    m.optionsInColumn = true;
    m.hvac = true;
    m.diagram = 0;
    return m;
}
