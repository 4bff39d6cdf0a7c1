#include "remotecontroltemplate1.h"

#include "remotecontrolkeys.h"

namespace {

RemoteControlPage::Member declaration()
{
    RemoteControlPage::Member m;
    m.className = "RemoteControlTemplate1";
    m.keyNumbers = {1, 2, 3, 4, 5, 6, 7};
    m.keyTexts = sevenKeys();
    m.musicZone = true;
    return m;
}

} // namespace

RemoteControlTemplate1::RemoteControlTemplate1(QWidget *parent)
    : RemoteControlPage(declaration(), parent)
{
}
