#include "digitaloutputtemplates.h"

DigitalOutputTemplate12::DigitalOutputTemplate12(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate12"));
}

DigitalOutputPage::Member DigitalOutputTemplate12::declaration()
{
    Member m;
    m.channels = 5;
    m.fanRow = true;
    m.options = {ModeOption::none(), ModeOption::onOff(), ModeOption::curtain(tr("1Curtain/Light"), 4)};
    m.curtainSpinBoxes = 1;
    m.onOff = OnOffGroup::LightTable;
    m.lightTypeOneFrom = 4;
    m.fanBlackOut = true;
    return m;
}
