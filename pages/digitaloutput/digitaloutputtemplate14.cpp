#include "digitaloutputtemplates.h"

DigitalOutputTemplate14::DigitalOutputTemplate14(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate14"));
}

DigitalOutputPage::Member DigitalOutputTemplate14::declaration()
{
    Member m;
    m.channels = 6;
    m.fanRow = true;
    m.options = {ModeOption::none(), ModeOption::onOff(), ModeOption::curtain(tr("1Curtain/Light"), 4),
                 ModeOption::curtain(tr("2Curtain/Light"), 13), ModeOption::curtain(tr("3Curtain"), 15)};
    m.curtainSpinBoxes = 3;
    m.onOff = OnOffGroup::LightTable;
    m.fanBlackOut = true;
    return m;
}
