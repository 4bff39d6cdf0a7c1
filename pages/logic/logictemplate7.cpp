#include "logictemplate7.h"

#include "logicroomitems.h"

namespace {

LogicPage::Declaration temperatureOnly()
{
    using namespace LogicRoomItems;
    LogicPage::Declaration d;
    d.recordLength = 18;
    d.items.push_back(temperature(11));
    addTimeAndWeek(d, 13, 1);
    d.statusLines = {LogicStatus::runningTime(3), temperatureLine(5), LogicStatus::currentTime(6, false)};
    d.statusReplyLength = 12;
    d.commandTimeout = QStringLiteral("Get %1th Command (Time Out)!");
    return d;
}

} // namespace

LogicTemplate7::LogicTemplate7(QWidget *parent)
    : LogicPage(temperatureOnly(), parent)
{
}
