#include "digitaloutputtemplates.h"

DigitalOutputTemplate13::DigitalOutputTemplate13(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate13"));
}

DigitalOutputPage::Member DigitalOutputTemplate13::declaration()
{
    Member m;
    m.channels = 3;
    m.fanRow = true;
    m.channelBase = [](const DeviceState &device) { return device.version >= 1.07f ? 71 : 1; };
    m.options = {ModeOption::none(), ModeOption::onOff(), ModeOption::curtain(tr("1Curtain/Light"), 4)};
    m.curtainSpinBoxes = 1;
    m.onOff = OnOffGroup::LightTable;
    m.fanBlackOut = true;
    return m;
}
