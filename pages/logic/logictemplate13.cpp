#include "logictemplate13.h"

#include "logicparts.h"

namespace {

LogicPage::Declaration timePoint()
{
    using namespace LogicParts;
    LogicPage::Declaration d;
    d.recordLength = 20;
    d.items.push_back(flag(0, 0x0001, 11));
    d.items.push_back(flag(1, 0x0002, 13));
    d.items.push_back(LogicItem::timePoint(tr("Time"), 0x0004, 15, tr("The time has been changed!")));
    d.items.push_back(LogicItem::week(0x0008, 19));
    d.statusLines = {LogicStatus::runningTime(3), flagLine(0, 5), flagLine(1, 7), LogicStatus::currentTime(9)};
    d.statusReplyLength = 16;
    return d;
}

} // namespace

LogicTemplate13::LogicTemplate13(QWidget *parent)
    : LogicPage(timePoint(), parent)
{
    nameTabPage("LogicTemplate13");
}
