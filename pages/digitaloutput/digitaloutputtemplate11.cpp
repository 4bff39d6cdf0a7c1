#include "digitaloutputtemplates.h"

DigitalOutputTemplate11::DigitalOutputTemplate11(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate11"));
}

DigitalOutputPage::Member DigitalOutputTemplate11::declaration()
{
    Member m;
    m.channels = 5;
    m.options = {ModeOption::none(), ModeOption::onOff(), ModeOption::curtain(tr("1Curtain/Light"), 4)};
    m.curtainSpinBoxes = 1;
    m.onOff = OnOffGroup::LightTable;
    m.lightTypeOneFrom = 4;
    return m;
}
