/*
 * Builds the condition items and live status lines that several logic pages share. The mask bits
 * are fixed here and the record offsets come from the caller, so a page must not give these bits
 * to other items. The add functions append to the declaration in call order; the others return
 * what the caller has to add.
 */
#include "logicroomitems.h"

#include <QCoreApplication>

#include <limits>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LogicPage", text);
}

// Above max is put back while typing; a value below zero stays.
LogicFields::Limits capped(double max)
{
    // lowest() is the most negative double; min() would be the smallest positive one and would
    // shut out zero.
    LogicFields::Limits limits = LogicFields::Limits::fixed(std::numeric_limits<double>::lowest(), max);
    limits.empty = QStringLiteral("0");
    return limits;
}

} // namespace

namespace LogicRoomItems {

std::unique_ptr<LogicItem> temperature(int fromOffset)
{
    return LogicItem::range(tr("Temperature"), 0x0080, fromOffset, fromOffset + 1, LogicItem::Number::Byte,
                            capped(60), QStringLiteral("(0~60\u00B0C)"), tr("The temperature has been changed!"));
}

std::unique_ptr<LogicItem> brightness(int fromOffset)
{
    return LogicItem::range(tr("LUX Meter"), 0x0001, fromOffset, fromOffset + 2, LogicItem::Number::Word,
                            capped(5000), QStringLiteral("(0~5000)"), tr("The lux meter has been changed!"));
}

std::unique_ptr<LogicItem> digitalInput(int index, int offset)
{
    // Index 0 takes bit 0x0800 and index 1 takes 0x1000, while the texts count from 1.
    return LogicItem::state(tr("Digital Input %1").arg(index + 1), quint16(0x0800 << index), offset,
                            {tr("Disconnect"), tr("Connect")},
                            tr("The digital input %1 has been changed!").arg(index + 1));
}

void addFlags(LogicPage::Declaration &d, int offset)
{
    d.items.push_back(std::make_unique<LogicFlagItem>(false, 0x0008, offset, offset + 1));
    d.items.push_back(std::make_unique<LogicFlagItem>(true, 0x0010, offset + 2, offset + 3));
}

void addTimeAndWeek(LogicPage::Declaration &d, int timeOffset, int points)
{
    if (points == 1)
        d.items.push_back(LogicItem::timePoint(tr("Time"), 0x0200, timeOffset, tr("The time has been changed!")));
    else
        d.items.push_back(std::make_unique<LogicTimeWindowItem>(0x0200, timeOffset));
    // A point takes four bytes: with timeOffset 20 the weekdays sit at 24 after one point and at
    // 28 after a window, so a window needs points to be 2.
    d.items.push_back(LogicItem::week(0x0400, timeOffset + 4 * points));
}

LogicStatusLine temperatureLine(int offset)
{
    return [offset](const QByteArray &reply, const LogicBaseline &) {
        return QStringLiteral("Temperature :%1\u00B0C").arg(LogicRecord::byteAt(reply, offset));
    };
}

LogicStatusLine digitalInputLine(int index, int offset)
{
    // Index must be 0 or 1, the two entries here; %1 stays open for the state text.
    static const char *const formats[] = {"Digital Input 1 %1", "Digital Input 2 %1"};
    return LogicStatus::state(formats[index], offset, "Connect", "Disconnect");
}

} // namespace LogicRoomItems
