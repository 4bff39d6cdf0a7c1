#include "logictemplate8.h"

#include "logicroomitems.h"
#include "setfunctiondialog.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LogicTemplate8", text);
}

} // namespace

LogicPage::Declaration LogicTemplate8::energySavingSensor(bool withInputs)
{
    using namespace LogicRoomItems;
    Declaration d;
    d.recordLength = 34;
    d.items.push_back(temperature(23));
    d.items.push_back(LogicItem::state(tr("Motion Sensor"), 0x0002, 15, {tr("No Movement"), tr("Movement")},
                                       tr("The motion sensor has been changed!")));
    d.items.push_back(brightness(11));
    // Byte 16 is kept 0, and so are 17 and 18 without the inputs.
    if (withInputs) {
        for (int i = 0; i < 2; ++i)
            d.items.push_back(std::make_unique<LogicInputItem>(i, quint16(0x0800 << i), 17 + i));
    }
    addFlags(d, 19);
    addTimeAndWeek(d, 25, 2);
    d.statusLines = {LogicStatus::runningTime(3), LogicStatus::brightness(5, 0x0001),
                     LogicStatus::state("Motion Sensor %1", 7, "Movement", "No Movement")};
    if (withInputs)
        d.statusLines << digitalInputLine(0, 9) << digitalInputLine(1, 10);
    d.statusLines << LogicStatus::flag("Flag A NO.%1 is %2", 11) << LogicStatus::flag("Flag B NO.%1 is %2", 13)
                  << temperatureLine(15) << LogicStatus::currentTime(16);
    d.statusReplyLength = 23;
    d.setFunction = LogicPage::opens<SetFunctionTemplate1>();
    return d;
}

LogicTemplate8::LogicTemplate8(QWidget *parent)
    : LogicPage(energySavingSensor(false), parent)
{
}
