#include "logictemplate6.h"

#include "logicroomitems.h"

namespace {

LogicPage::Declaration temperatureAndInputs()
{
    using namespace LogicRoomItems;
    LogicPage::Declaration d;
    d.recordLength = 24;
    d.items.push_back(temperature(17));
    d.items.push_back(digitalInput(0, 11));
    d.items.push_back(digitalInput(1, 12));
    addFlags(d, 13);
    addTimeAndWeek(d, 19, 1);
    d.statusLines = {LogicStatus::runningTime(3),
                     digitalInputLine(0, 5),
                     digitalInputLine(1, 6),
                     LogicStatus::flag("Flag A NO.%1 is %2", 7),
                     LogicStatus::flag("Flag B NO.%1 is %2", 9),
                     temperatureLine(11),
                     LogicStatus::currentTime(12, false)};
    d.statusReplyLength = 18;
    return d;
}

} // namespace

LogicTemplate6::LogicTemplate6(QWidget *parent)
    : LogicPage(temperatureAndInputs(), parent)
{
}
