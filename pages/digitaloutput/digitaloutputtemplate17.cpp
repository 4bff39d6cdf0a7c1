#include "digitaloutputtemplates.h"

DigitalOutputTemplate17::DigitalOutputTemplate17(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate17"));
}

DigitalOutputPage::Member DigitalOutputTemplate17::declaration()
{
    Member m;
    m.channels = 1;
    m.options = {ModeOption::none(), ModeOption::onOff()};
    m.onOff = OnOffGroup::LightTable;
    m.blackOutWidth = 120;
    return m;
}
