/*
 * Builds ready-made condition items and status lines by filling in names, value limits and
 * messages, so that a caller gives little more than the mask bit and the offsets. Items come back
 * as owned pointers, made by the LogicItem factories or as a LogicFlagItem, and status lines come
 * from LogicStatus. Item names written here pass through tr, while the status line texts are
 * handed on as plain literals. Nothing is kept between calls.
 */
#include "logicparts.h"

#include <QCoreApplication>

namespace LogicParts {

QString tr(const char *text)
{
    return QCoreApplication::translate("LogicPage", text);
}

std::unique_ptr<LogicItem> motion(quint16 bit, int offset)
{
    return LogicItem::state(tr("Motion Sensor"), bit, offset, {tr("No Movement"), tr("Movement")},
                            tr("The motion sensor has been changed!"));
}

std::unique_ptr<LogicItem> digitalInput(int n, quint16 bit, int offset)
{
    // The number goes in after the lookup, so one translated text serves every n.
    return LogicItem::state(tr("Digital Input %1").arg(n), bit, offset, {tr("Disconnect"), tr("Connect")},
                            tr("The digital input %1 has been changed!").arg(n));
}

std::unique_ptr<LogicItem> relay(int n, quint16 bit, int offset)
{
    return LogicItem::state(tr("Relay %1").arg(n), bit, offset, {tr("Off"), tr("On")},
                            tr("The relay %1 has been changed!").arg(n));
}

std::unique_ptr<LogicItem> flag(int which, quint16 bit, int offset)
{
    return std::make_unique<LogicFlagItem>(which == 1, bit, offset, offset + 1);
}

std::unique_ptr<LogicItem> lux(quint16 bit, int fromOffset, int toOffset)
{
    return LogicItem::range(tr("LUX Meter"), bit, fromOffset, toOffset, LogicItem::Number::Word, 0, 5000,
                            QStringLiteral("(0~5000)"), tr("The lux meter has been changed!"));
}

LogicFields::Limits degrees()
{
    LogicFields::Limits limits = LogicFields::Limits::fixed(-40, 60);
    limits.empty = QStringLiteral("0");
    limits.lowWhileTyping = true;
    return limits;
}

std::unique_ptr<LogicItem> temperature(const QString &text, quint16 bit, int fromOffset, int toOffset,
                                       const QString &changedText)
{
    // Signed bytes carry the negative degrees: -40 is stored as 0xD8, which read unsigned would be
    // 216.
    return LogicItem::range(text, bit, fromOffset, toOffset, LogicItem::Number::SignedByte, degrees(),
                            QStringLiteral("(-40C~60\u00B0C)"), changedText);
}

std::unique_ptr<LogicItem> humidity(quint16 bit, int fromOffset, int toOffset)
{
    return LogicItem::range(tr("Humidity"), bit, fromOffset, toOffset, LogicItem::Number::Byte, 0, 100,
                            QStringLiteral("(0~100%)"), tr("The humidity has been changed!"));
}

LogicStatusLine digitalInputLine(int n, int offset)
{
    static const char *const formats[] = {"Digital Input 1 %1", "Digital Input 2 %1", "Digital Input 3 %1",
                                          "Digital Input 4 %1", "Digital Input 5 %1", "Digital Input 6 %1"};
    // n must be 1 to 6, as it picks the format without a check: 3 takes formats[2]. The %1 left in
    // the text is for the state word. Connect comes first here, the reverse of the list in
    // digitalInput.
    return LogicStatus::state(formats[n - 1], offset, "Connect", "Disconnect");
}

LogicStatusLine motionLine(int offset)
{
    return LogicStatus::state("Motion Sensor %1", offset, "Movement", "No Movement");
}

LogicStatusLine flagLine(int which, int offset)
{
    return LogicStatus::flag(which == 0 ? "Flag A NO.%1 is %2" : "Flag B NO.%1 is %2", offset);
}

} // namespace LogicParts
