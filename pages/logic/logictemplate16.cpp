/*
 * Declares a logic page as data: a record layout, the items that edit it and the lines that show a
 * status reply, all handed to the LogicPage constructor. Each item ties one mask bit to fixed byte
 * offsets, so bits and offsets must not overlap. The flag and calendar items come from a static
 * method that the analogue input page calls as well, for the same bytes 19 to 35.
 */
#include "logictemplate16.h"

#include "setfunctiondialog.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LogicTemplate16", text);
}

LogicPage::Declaration temperatureSensors()
{
    // The module of type 32815 has the comparisons from firmware 1.03 on.
    const Gate comparisons = Gates::firmwareAtLeastFor({32815}, 1.03f);
    LogicPage::Declaration d;
    d.recordLength = 42;
    d.fullRecord = comparisons;
    // The short record ends after the date window at bytes 32 to 35; the two comparisons take 36
    // to 38 and 39 to 41, which makes 42.
    d.shortRecordLength = 36;
    LogicFields::Limits degrees = LogicFields::Limits::fixed(-128, 127);
    degrees.empty = QStringLiteral("0");
    degrees.lowWhileTyping = true;
    for (int i = 0; i < 4; ++i) {
        // For i = 2 this is Temperature3 with mask bit 0x0004 and its two limits at bytes 15 and
        // 16.
        d.items.push_back(LogicItem::range(tr("Temperature%1").arg(i + 1), quint16(1 << i), 11 + 2 * i, 12 + 2 * i,
                                           LogicItem::Number::SignedByte, degrees,
                                           QStringLiteral("(-128~127\u00B0C)"),
                                           tr("The temperature%1 has been changed!").arg(i + 1)));
    }
    LogicTemplate16::addFlagsAndCalendar(d);
    LogicFields::Limits difference = LogicFields::Limits::fixed(0, 255);
    difference.empty = QStringLiteral("0");
    const QStringList channels{tr("CH 1"), tr("CH 2"), tr("CH 3"), tr("CH 4")};
    for (int i = 0; i < 2; ++i) {
        d.items.push_back(LogicItem::compare(tr("Compare%1").arg(i + 1), quint16(0x0400 << i), 36 + 3 * i, channels,
                                             tr("degree"), difference,
                                             tr("The compare%1 has been changed!").arg(i + 1)));
        // Puts the gate on the item just pushed, so it has to follow push_back directly.
        d.items.back()->setGate(comparisons);
    }
    d.statusLines = {LogicStatus::runningTime(3)};
    for (int i = 0; i < 4; ++i) {
        static const char *const formats[] = {"Temperature1 %1\u00B0C", "Temperature2 %1\u00B0C",
                                              "Temperature3 %1\u00B0C", "Temperature4 %1\u00B0C"};
        d.statusLines << LogicStatus::signedValue(formats[i], 5 + i);
    }
    d.statusLines << LogicStatus::flag("Flag A NO.%1 is %2", 9) << LogicStatus::flag("Flag B NO.%1 is %2", 11)
                  << LogicStatus::currentTime(13);
    d.statusReplyLength = 20;
    d.setFunction = LogicPage::opens<SetFunctionTemplate5>();
    return d;
}

} // namespace

void LogicTemplate16::addFlagsAndCalendar(Declaration &d)
{
    // The bits 0x0010 to 0x0200 fit between the four input bits below them and the comparisons'
    // 0x0400 and 0x0800.
    d.items.push_back(std::make_unique<LogicFlagItem>(false, 0x0010, 19, 20));
    d.items.push_back(std::make_unique<LogicFlagItem>(true, 0x0020, 21, 22));
    d.items.push_back(LogicItem::timePoint(::tr("Time Point"), 0x0040, 23, ::tr("The time point has been changed!")));
    d.items.push_back(LogicItem::week(0x0080, 27));
    d.items.push_back(LogicItem::clockWindow(0x0100, 28));
    d.items.push_back(LogicItem::dateWindow(0x0200, 32));
}

LogicTemplate16::LogicTemplate16(QWidget *parent)
    : LogicPage(temperatureSensors(), parent)
{
}
