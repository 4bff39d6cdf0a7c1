#include "logictemplate10.h"

#include "setfunctiondialog.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LogicPage", text);
}

LogicPage::Declaration motionLuxAndRelays()
{
    using N = LogicItem::Number;
    LogicPage::Declaration d;
    d.recordLength = 30;
    d.blocks = [](const DeviceState &) { return 8; };
    // The device takes the flags of 32 blocks, the last 24 zero.
    d.statusSaveBytes = 32;
    d.items.push_back(LogicItem::state(tr("Motion Sensor"), 0x0002, 15, {tr("No Movement"), tr("Movement")},
                                       tr("The motion sensor has been changed!")));
    d.items.push_back(LogicItem::range(tr("LUX Meter"), 0x0001, 11, 13, N::Word, 0, 5000, QStringLiteral("(0~5000)"),
                                       tr("The lux meter has been changed!")));
    d.items.push_back(LogicItem::state(tr("Relay 1"), 0x0004, 16, {tr("Off"), tr("On")},
                                       tr("The relay 1 has been changed!")));
    d.items.push_back(LogicItem::state(tr("Relay 2"), 0x0100, 17, {tr("Off"), tr("On")},
                                       tr("The relay 2 has been changed!")));
    d.items.push_back(std::make_unique<LogicFlagItem>(false, 0x0008, 18, 19));
    d.items.push_back(std::make_unique<LogicFlagItem>(true, 0x0010, 20, 21));
    d.items.push_back(LogicItem::clockWindow(0x0020, 22));
    d.items.push_back(LogicItem::dateWindow(0x0040, 26));
    d.statusLines = {LogicStatus::runningTime(3),
                     LogicStatus::brightness(5, 0x0001),
                     LogicStatus::state("Motion Sensor %1", 7, "Movement", "No Movement"),
                     LogicStatus::state("Relay 1 %1", 8, "On", "Off"),
                     LogicStatus::state("Relay 2 %1", 9, "On", "Off"),
                     LogicStatus::flag("Flag A NO.%1 is %2", 10),
                     LogicStatus::flag("Flag B NO.%1 is %2", 12),
                     LogicStatus::currentTime(14, false)};
    d.statusReplyLength = 20;
    d.setFunction = LogicPage::opens<SetFunctionTemplate2>();
    return d;
}

} // namespace

LogicTemplate10::LogicTemplate10(QWidget *parent)
    : LogicPage(motionLuxAndRelays(), parent)
{
}
