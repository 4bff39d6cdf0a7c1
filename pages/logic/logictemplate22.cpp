#include "logictemplate22.h"

#include "logicparts.h"
#include "setfunctiondialog.h"

namespace {

std::unique_ptr<LogicItem> temperatureN(int n, quint16 bit, int offset)
{
    return LogicItem::range(LogicParts::tr("Temperature%1").arg(n), bit, offset, offset + 1,
                            LogicItem::Number::SignedByte, LogicParts::degrees(), QStringLiteral("(-40~60\u00B0C)"),
                            LogicParts::tr("The temperature%1 has been changed!").arg(n));
}

LogicPage::Declaration temperatures()
{
    using namespace LogicParts;
    LogicPage::Declaration d;
    d.recordLength = 46;
    // Temperatures 5 and 6 came later: their bytes close the record.
    const quint16 bits[] = {0x0001, 0x0002, 0x0004, 0x0008, 0x1000, 0x2000};
    const int offsets[] = {11, 13, 15, 17, 42, 44};
    for (int i = 0; i < 6; ++i)
        d.items.push_back(temperatureN(i + 1, bits[i], offsets[i]));
    d.items.push_back(flag(0, 0x0010, 19));
    d.items.push_back(flag(1, 0x0020, 21));
    d.items.push_back(LogicItem::timePoint(tr("Time Point"), 0x0040, 23, tr("The time point has been changed!")));
    d.items.push_back(LogicItem::week(0x0080, 27));
    d.items.push_back(LogicItem::clockWindow(0x0100, 28));
    d.items.push_back(LogicItem::dateWindow(0x0200, 32));
    LogicFields::Limits difference = LogicFields::Limits::fixed(0, 255);
    difference.empty = QStringLiteral("0");
    const QStringList channels{QStringLiteral("CH 1"), QStringLiteral("CH 2"), QStringLiteral("CH 3"),
                               QStringLiteral("CH 4")};
    for (int i = 0; i < 2; ++i) {
        d.items.push_back(LogicItem::compare(tr("Compare%1").arg(i + 1), quint16(0x0400 << i), 36 + 3 * i, channels,
                                             tr("degree"), difference,
                                             tr("The compare%1 has been changed!").arg(i + 1)));
    }
    d.statusLines = {LogicStatus::runningTime(3),
                     LogicStatus::signedValue("Temperature1 %1\u00B0C", 5),
                     LogicStatus::signedValue("Temperature2 %1\u00B0C", 6),
                     LogicStatus::signedValue("Temperature3 %1\u00B0C", 7),
                     LogicStatus::signedValue("Temperature4 %1\u00B0C", 8),
                     LogicStatus::signedValue("Temperature5 %1\u00B0C", 20),
                     LogicStatus::signedValue("Temperature6 %1\u00B0C", 21),
                     flagLine(0, 9),
                     flagLine(1, 11),
                     LogicStatus::currentTime(13)};
    d.statusReplyLength = 22;
    d.setFunction = LogicPage::opens<SetFunctionTemplate8>();
    return d;
}

} // namespace

LogicTemplate22::LogicTemplate22(QWidget *parent)
    : LogicPage(temperatures(), parent)
{
    nameTabPage("LogicTemplate22");
}
