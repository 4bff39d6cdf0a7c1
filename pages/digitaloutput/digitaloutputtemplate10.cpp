#include "digitaloutputtemplates.h"

DigitalOutputTemplate10::DigitalOutputTemplate10(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate10"));
}

DigitalOutputPage::Member DigitalOutputTemplate10::declaration()
{
    Member m;
    m.channels = 6;
    m.options = {ModeOption::none(), ModeOption::onOff(), ModeOption::curtain(tr("1Curtain/Light"), 4),
                 ModeOption::curtain(tr("2Curtain/Light"), 13), ModeOption::curtain(tr("3Curtain"), 15)};
    m.curtainSpinBoxes = 3;
    m.onOff = OnOffGroup::LightTable;
    return m;
}
