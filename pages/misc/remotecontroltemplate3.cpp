#include "remotecontroltemplate3.h"

#include "remotecontrolkeys.h"

namespace {

RemoteControlPage::Member declaration()
{
    RemoteControlPage::Member m;
    m.className = "RemoteControlTemplate3";
    m.keyNumbers = {131, 132, 133, 134, 135, 136, 137};
    m.keyTexts = sevenKeys();
    m.musicZone = true;
    m.audioPlayerRow = true;
    m.acAndFloorHeat = true;
    return m;
}

} // namespace

RemoteControlTemplate3::RemoteControlTemplate3(QWidget *parent)
    : RemoteControlPage(declaration(), parent)
{
}
