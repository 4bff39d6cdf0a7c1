#include "remotecontroltemplate0.h"

#include "remotecontrolkeys.h"

namespace {

RemoteControlPage::Member declaration()
{
    RemoteControlPage::Member m;
    m.className = "RemoteControlTemplate0";
    m.keyNumbers = {1, 2, 3, 4, 5, 6, 7};
    m.keyTexts = sevenKeys();
    m.upb = [](const DeviceState &d) { return !(d.type == 0x2332 && d.version < 1.99f); };
    return m;
}

} // namespace

RemoteControlTemplate0::RemoteControlTemplate0(QWidget *parent)
    : RemoteControlPage(declaration(), parent)
{
}
