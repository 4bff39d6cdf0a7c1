#include "logictemplate5.h"

#include "logicroomitems.h"
#include "setfunctiondialog.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LogicTemplate5", text);
}

LogicPage::Declaration relaysAndInputs()
{
    using namespace LogicRoomItems;
    LogicPage::Declaration d;
    d.recordLength = 30;
    const quint16 relayBits[] = {0x0004, 0x0100};
    for (int i = 0; i < 2; ++i) {
        d.items.push_back(LogicItem::state(tr("Relay %1").arg(i + 1), relayBits[i], 11 + i, {tr("Off"), tr("On")},
                                           tr("The relay %1 has been changed!").arg(i + 1)));
    }
    // Bytes 13 and 16 are kept 0.
    d.items.push_back(digitalInput(0, 14));
    d.items.push_back(digitalInput(1, 15));
    addFlags(d, 17);
    addTimeAndWeek(d, 21, 2);
    d.statusLines = {LogicStatus::runningTime(3),
                     LogicStatus::state("Relay 1 %1", 5, "On", "Off"),
                     LogicStatus::state("Relay 2 %1", 6, "On", "Off"),
                     digitalInputLine(0, 8),
                     digitalInputLine(1, 9),
                     LogicStatus::flag("Flag A NO.%1 is %2", 11),
                     LogicStatus::flag("Flag B NO.%1 is %2", 13),
                     LogicStatus::currentTime(15)};
    d.statusReplyLength = 22;
    d.setFunction = LogicPage::opens<SetFunctionTemplate0>();
    return d;
}

} // namespace

LogicTemplate5::LogicTemplate5(QWidget *parent)
    : LogicPage(relaysAndInputs(), parent)
{
}
