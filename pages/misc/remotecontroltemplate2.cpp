#include "remotecontroltemplate2.h"

#include "remotecontrolkeys.h"

namespace {

RemoteControlPage::Member declaration()
{
    RemoteControlPage::Member m;
    m.className = "RemoteControlTemplate2";
    m.keyNumbers = {1, 2, 3, 4, 5, 6, 7};
    m.keyTexts = sevenKeys();
    m.musicZone = true;
    m.audioPlayerRow = true;
    m.audioPlayer = [](const DeviceState &d) {
        if (d.type == 0x1B80 || d.type == 0x1B8A || d.type == 0x1B94)
            return d.version >= 2.02f;
        return d.type != 0x1B9E || d.version >= 2.05f;
    };
    return m;
}

} // namespace

RemoteControlTemplate2::RemoteControlTemplate2(QWidget *parent)
    : RemoteControlPage(declaration(), parent)
{
}
