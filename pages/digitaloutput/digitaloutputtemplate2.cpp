#include "digitaloutputtemplates.h"

DigitalOutputTemplate2::DigitalOutputTemplate2(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate2"));
}

DigitalOutputPage::Member DigitalOutputTemplate2::declaration()
{
    Member m;
    m.channels = 2;
    m.options = {ModeOption::none(), ModeOption::onOff(), ModeOption::curtain(tr("Curtain"), 4)};
    m.curtainSpinBoxes = 1;
    m.onOff = OnOffGroup::LightTable;
    m.blackOutWidth = 120;
    m.autoRelease = Gates::firmwareAtLeastFor({0x804C}, 1.11f);
    m.diagram = 2;
    return m;
}
