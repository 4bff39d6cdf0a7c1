#include "digitaloutputtemplates.h"

DigitalOutputTemplate4::DigitalOutputTemplate4(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate4"));
}

DigitalOutputPage::Member DigitalOutputTemplate4::declaration()
{
    Member m;
    m.channels = 4;
    m.options = {ModeOption::none(), ModeOption::onOff(), ModeOption::curtain(tr("1Curtain/Light"), 14),
                 ModeOption::curtain(tr("2Curtain"), 13)};
    // Both curtains' times are read and written in every mode.
    m.curtainSpinBoxes = 2;
    m.onOff = OnOffGroup::LightTable;
    m.blackOutWidth = 120;
    m.autoRelease = Gates::firmwareAtLeastFor({0x8043}, 1.09f);
    m.diagram = 4;
    return m;
}
