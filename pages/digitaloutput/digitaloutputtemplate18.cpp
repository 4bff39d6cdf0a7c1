#include "digitaloutputtemplates.h"

DigitalOutputTemplate18::DigitalOutputTemplate18(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate18"));
}

DigitalOutputPage::Member DigitalOutputTemplate18::declaration()
{
    Member m;
    m.channels = 7;
    m.options = {ModeOption::none(), ModeOption::onOff(), ModeOption::curtain(tr("1Curtain/Light"), 4)};
    m.curtainSpinBoxes = 1;
    m.onOff = OnOffGroup::LightTable;
    m.lightTypeOneFrom = 4;
    return m;
}
