#include "logictemplate11.h"

#include "logicparts.h"
#include "setfunctiondialog.h"

namespace {

LogicPage::Declaration motionAndLux()
{
    using namespace LogicParts;
    LogicPage::Declaration d;
    d.recordLength = 30;
    d.items.push_back(motion(0x0002, 15));
    d.items.push_back(lux(0x0001, 11, 13));
    d.items.push_back(flag(0, 0x0008, 18));
    d.items.push_back(flag(1, 0x0010, 20));
    d.items.push_back(LogicItem::clockWindow(0x0020, 22));
    d.items.push_back(LogicItem::dateWindow(0x0040, 26));
    d.statusLines = {LogicStatus::runningTime(3), LogicStatus::brightness(5, 0x0001), motionLine(7),
                     flagLine(0, 10),             flagLine(1, 12),                    LogicStatus::currentTime(14, false)};
    d.statusReplyLength = 20;
    d.setFunction = LogicPage::opens<SetFunctionTemplate2>();
    d.blocks = [](const DeviceState &) { return 8; };
    // The device takes the flags of 32 blocks, the last 24 zero.
    d.statusSaveBytes = 32;
    return d;
}

} // namespace

LogicTemplate11::LogicTemplate11(QWidget *parent)
    : LogicPage(motionAndLux(), parent)
{
    nameTabPage("LogicTemplate11");
}
