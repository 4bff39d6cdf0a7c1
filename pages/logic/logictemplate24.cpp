#include "logictemplate24.h"

#include "logicparts.h"
#include "setfunctiondialog.h"

namespace {

LogicPage::Declaration sixInputs()
{
    using namespace LogicParts;
    LogicPage::Declaration d;
    d.recordLength = 33;
    // Inputs 4 to 6 came later: their bytes follow the week, their bits fill gaps.
    const quint16 bits[] = {0x0800, 0x1000, 0x2000, 0x0001, 0x0002, 0x0020};
    const int offsets[] = {14, 15, 16, 30, 31, 32};
    for (int i = 0; i < 6; ++i)
        d.items.push_back(digitalInput(i + 1, bits[i], offsets[i]));
    d.items.push_back(flag(0, 0x0008, 17));
    d.items.push_back(flag(1, 0x0010, 19));
    d.items.push_back(std::make_unique<LogicTimeWindowItem>(0x0200, 21));
    d.items.push_back(LogicItem::week(0x0400, 29));
    d.statusLines = {LogicStatus::runningTime(3), digitalInputLine(1, 8),  digitalInputLine(2, 9),
                     digitalInputLine(3, 10),     digitalInputLine(4, 22), digitalInputLine(5, 23),
                     digitalInputLine(6, 24),     flagLine(0, 11),         flagLine(1, 13),
                     LogicStatus::currentTime(15)};
    d.statusReplyLength = 25;
    d.setFunction = LogicPage::opens<SetFunctionTemplate9>();
    return d;
}

} // namespace

LogicTemplate24::LogicTemplate24(QWidget *parent)
    : LogicPage(sixInputs(), parent)
{
    nameTabPage("LogicTemplate24");
}
