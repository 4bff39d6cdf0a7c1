#include "digitaloutputtemplates.h"

DigitalOutputTemplate16::DigitalOutputTemplate16(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate16"));
}

DigitalOutputPage::Member DigitalOutputTemplate16::declaration()
{
    Member m;
    m.channels = 9;
    m.options = {ModeOption::none(), ModeOption::onOff(), ModeOption::curtain(tr("1Curtain/Light"), 4),
                 ModeOption::curtain(tr("2Curtain/Light"), 13), ModeOption::curtain(tr("3Curtain/Light"), 15),
                 ModeOption::curtain(tr("4Curtain/Light"), 20)};
    m.curtainSpinBoxes = 4;
    m.onOff = OnOffGroup::LightTable;
    return m;
}
