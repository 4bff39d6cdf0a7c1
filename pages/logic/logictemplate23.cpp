#include "logictemplate23.h"

#include "logicparts.h"
#include "logicreadingitems.h"
#include "setfunctiondialog.h"

namespace {

std::unique_ptr<LogicItem> gas(const char *text, quint16 bit, int fromOffset, int toOffset, bool word,
                               const char *unit, const char *changedText)
{
    return LogicItem::range(LogicParts::tr(text), bit, fromOffset, toOffset,
                            word ? LogicItem::Number::Word : LogicItem::Number::Byte, 0, word ? 65535 : 255,
                            QLatin1String(unit), LogicParts::tr(changedText));
}

LogicPage::Declaration airQuality()
{
    using namespace LogicParts;
    LogicPage::Declaration d;
    d.recordLength = 45;
    d.items.push_back(motion(0x0002, 29));
    d.items.push_back(lux(0x0001, 11, 13));
    // Its duration and the CO bounds came later: they close the record.
    d.items.push_back(LogicItems::noise(0x0004, 15, 16, 42, false));
    d.items.push_back(gas("ECO2", 0x0200, 17, 19, true, "(ppm)", "The eco2 has been changed!"));
    d.items.push_back(gas("TVOC", 0x0400, 21, 23, true, "(ppb)", "The tvoc has been changed!"));
    d.items.push_back(gas("CO", 0x4000, 43, 44, false, "(ppm)", "The co has been changed!"));
    d.items.push_back(temperature(tr("Temperature"), 0x0080, 25, 26, tr("The temperature has been changed!")));
    d.items.push_back(humidity(0x0100, 27, 28));
    d.items.push_back(flag(0, 0x0008, 30));
    d.items.push_back(flag(1, 0x0010, 32));
    d.items.push_back(LogicItem::clockWindow(0x0020, 34));
    d.items.push_back(LogicItem::dateWindow(0x0040, 38));
    d.statusLines = {LogicStatus::runningTime(3),
                     LogicStatus::brightness(5, 0x0001),
                     LogicStatus::number("Noise:%1(dBA)", 7, false),
                     LogicStatus::signedValue("Temperature:%1\u00B0C", 12),
                     LogicStatus::number("Humidity:%1%", 13, false),
                     motionLine(14),
                     flagLine(0, 15),
                     flagLine(1, 17),
                     LogicStatus::currentTime(19, false),
                     LogicStatus::number("ECO2:%1(ppm)", 8, true),
                     LogicStatus::number("TVOC:%1(ppb)", 10, true),
                     LogicStatus::number("CO:%1(ppm)", 25, false)};
    d.statusReplyLength = 26;
    d.setFunction = LogicPage::opens<SetFunctionTemplate3>();
    return d;
}

} // namespace

LogicTemplate23::LogicTemplate23(QWidget *parent)
    : LogicPage(airQuality(), parent)
{
    nameTabPage("LogicTemplate23");
}
