#include "remotecontroltemplate4.h"

#include "remotecontrolkeys.h"

namespace {

RemoteControlPage::Member declaration()
{
    RemoteControlPage::Member m;
    m.className = "RemoteControlTemplate4";
    m.keyNumbers = {1};
    m.keyTexts = QStringList{QStringLiteral("PANIC")};
    m.musicZone = true;
    m.audioPlayerRow = true;
    m.acAndFloorHeat = true;
    m.audioPlayer = [](const DeviceState &d) { return d.type != 0x0135 || d.version >= 2.12f; };
    return m;
}

} // namespace

RemoteControlTemplate4::RemoteControlTemplate4(QWidget *parent)
    : RemoteControlPage(declaration(), parent)
{
}
