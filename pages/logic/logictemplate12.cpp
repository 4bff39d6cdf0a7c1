#include "logictemplate12.h"

#include "logicparts.h"
#include "setfunctiondialog.h"

namespace {

LogicPage::Declaration relaysAndTimes()
{
    using namespace LogicParts;
    LogicPage::Declaration d;
    d.recordLength = 30;
    d.items.push_back(relay(1, 0x0004, 11));
    d.items.push_back(relay(2, 0x0100, 12));
    d.items.push_back(relay(3, 0x4000, 13));
    d.items.push_back(flag(0, 0x0008, 17));
    d.items.push_back(flag(1, 0x0010, 19));
    d.items.push_back(std::make_unique<LogicTimeWindowItem>(0x0200, 21));
    d.items.push_back(LogicItem::week(0x0400, 29));
    d.statusLines = {LogicStatus::runningTime(3),
                     LogicStatus::state("Relay 1 %1", 5, "On", "Off"),
                     LogicStatus::state("Relay 2 %1", 6, "On", "Off"),
                     LogicStatus::state("Relay 3 %1", 7, "On", "Off"),
                     flagLine(0, 11),
                     flagLine(1, 13),
                     LogicStatus::currentTime(15)};
    d.statusReplyLength = 22;
    d.setFunction = LogicPage::opens<SetFunctionTemplate0>();
    return d;
}

} // namespace

LogicTemplate12::LogicTemplate12(QWidget *parent)
    : LogicPage(relaysAndTimes(), parent)
{
    nameTabPage("LogicTemplate12");
}
