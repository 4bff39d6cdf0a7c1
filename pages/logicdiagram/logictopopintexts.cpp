// The description of each input pin as the canvas shows it, built from the
// pin's bytes alone.
#include "logictopoctrl.h"

#include "textcut.h"

#include <QCoreApplication>

namespace {

// The free functions in this namespace look their words up under the LogicTopoCtrl context, so the
// context string here has to match the one the translations are filed under.
QString tr(const char *text)
{
    return QCoreApplication::translate("LogicTopoCtrl", text);
}

// Any value but 0 counts as On, so a level byte of 100 reads "On" just as 1 does.
QString onOff(int value)
{
    return value ? QStringLiteral("On") : QStringLiteral("Off");
}

QString valid(int value)
{
    return value ? QStringLiteral("Valid") : QStringLiteral("Invalid");
}

// A year byte v is the year 2000 + v.
QString year(int value)
{
    return QString::number(2000 + value);
}

// s picks the form and with it the bytes that count. The start date lies in p[0] to p[2] and the
// end date in p[3] to p[5]. A span of years keeps the same two year bytes and skips the rest: s =
// 3 with p[0] = 15 and p[3] = 20 gives "  Year: 2015-2020". A form not listed gives an empty text.
QString yearText(int s, const quint8 *p)
{
    switch (s) {
    case 0: return tr("Invalid");
    case 1: return QStringLiteral("  At Year: %1").arg(year(p[0]));
    case 2: return QStringLiteral("  At Day: %1/%2/%3").arg(year(p[0])).arg(p[1]).arg(p[2]);
    case 3: return QStringLiteral("  Year: %1-%2").arg(year(p[0]), year(p[3]));
    case 4:
        return QStringLiteral("  Date %1/%2/%3-%4/%5/%6")
            .arg(year(p[0])).arg(p[1]).arg(p[2]).arg(year(p[3])).arg(p[4]).arg(p[5]);
    default: return QString();
    }
}

QString dateText(int s, const quint8 *p)
{
    switch (s) {
    case 0: return tr("Invalid");
    case 1: return QStringLiteral("  At Date: %1/%2").arg(p[0]).arg(p[1]);
    case 2: return QStringLiteral("  At Date: %1/%2-%3/%4").arg(p[0]).arg(p[1]).arg(p[2]).arg(p[3]);
    // Only the two day bytes are named. The month bytes p[0] and p[2] are still part of the pin
    // but play no role in a span that repeats monthly.
    case 3: return QStringLiteral("  Every Month: %1-%2").arg(p[1]).arg(p[3]);
    default: return QString();
    }
}

QString weekText(int s, const quint8 *p)
{
    switch (s) {
    case 0: return tr("Invalid");
    case 1: return QStringLiteral("  %1").arg(LogicTopoCtrl::weekdayName(p[0]));
    case 2: return QStringLiteral("  %1-%2").arg(LogicTopoCtrl::weekdayName(p[0]), LogicTopoCtrl::weekdayName(p[1]));
    default: return QString();
    }
}

// Event codes start at 2 because 1 stands for plain clock time, hence the shift by two into the
// table: 3 gives names[1], "Sunset". Codes outside 2 to 9 give an empty text and never reach the
// table.
QString timeReference(int p1)
{
    static const char *const names[] = {"Sunrise", "Sunset", "Fajr", "Pray-Sunrise", "Dhuhr", "Asr", "Maghrib", "Isha"};
    return p1 >= 2 && p1 <= 9 ? tr(names[p1 - 2]) : QString();
}

// For s = 1 the bytes are event, hour and minute; for s = 2 they are two such triples, start in
// p[0] to p[2] and end in p[3] to p[5].
QString timeText(int s, const quint8 *p)
{
    if (s == 0)
        return tr("Invalid");
    if (s == 1) {
        if (p[0] <= 1)
            return QStringLiteral("  At Time: %1:%2").arg(p[1]).arg(p[2]);
        if (p[0] > 9)
            return QString();
        const QString reference = timeReference(p[0]);
        // The hour byte also carries the direction: 64 to 87 is 0 to 23 hours before the event,
        // 128 to 151 is 0 to 23 hours after it. With p = {3, 65, 30} the hour is 65 - 64 = 1, so
        // the text says 1:30 before Sunset.
        if (p[1] >= 64 && p[1] <= 87)
            return QStringLiteral("  Before %1?%2:%3").arg(reference).arg(p[1] - 64).arg(p[2]);
        if (p[1] >= 128 && p[1] <= 151)
            return QStringLiteral("  After %1?%2:%3").arg(reference).arg(p[1] - 128).arg(p[2]);
        // Reached for an hour byte of 0, the event itself, and also for one outside both offset
        // ranges; only the event's name is shown.
        return QStringLiteral("  %1:").arg(reference);
    }
    if (s != 2)
        return QString();
    // Kinds of the two ends: 1 is clock time, 2 sunrise, 3 sunset. Each of the nine pairs has its
    // own text below, and a pair with another kind falls through to the empty text.
    const int from = p[0];
    const int to = p[3];
    if (from == 1 && to == 1)
        return QStringLiteral("  Between Time?%1:%2-%3:%4").arg(p[1]).arg(p[2]).arg(p[4]).arg(p[5]);
    if (from == 1 && to == 2)
        return QStringLiteral("  Sunrise:%1:%2-Sunrise").arg(p[1]).arg(p[2]);
    if (from == 1 && to == 3)
        return QStringLiteral("  Sunrise:%1:%2-SunSet").arg(p[1]).arg(p[2]);
    if (from == 2 && to == 1)
        return QStringLiteral("  Sunrise:-%1:%2").arg(p[4]).arg(p[5]);
    if (from == 2 && to == 2)
        return tr("  Sunrise-Sunrise");
    if (from == 2 && to == 3)
        return tr("  Sunrise-SunSet");
    if (from == 3 && to == 1)
        return QStringLiteral("  SunSet:-%1:%2").arg(p[4]).arg(p[5]);
    if (from == 3 && to == 2)
        return tr("  SunSet-Sunrise");
    if (from == 3 && to == 3)
        return tr("  SunSet-SunSet");
    return QString();
}

// Modes count from 1, so 3 gives " Night". For 0 or anything above 10 nothing is added and the
// description ends after the area number.
QString securityMode(int p3)
{
    static const char *const modes[] = {"Vacation", "Away",      "Night", "Night With Guest", "Day",
                                        "Off/Disarm", "Emergency", "Fire",  "Panic",            "Silent Panic"};
    return p3 >= 1 && p3 <= 10 ? QStringLiteral(" ") + QLatin1String(modes[p3 - 1]) : QString();
}

// Counts from 0, so 2 gives " Medium". The entries bring their own leading space because the
// callers' text ends without one; an unknown speed then leaves no trailing blank.
QString fanSpeed(int value)
{
    static const char *const speeds[] = {" Auto", " High", " Medium", " Low"};
    return value >= 0 && value <= 3 ? QLatin1String(speeds[value]) : QLatin1String("");
}

QString acMode(int value)
{
    static const char *const modes[] = {" Cool", " Heat", " FAN", " Auto", " Dry"};
    return value >= 0 && value <= 4 ? QLatin1String(modes[value]) : QLatin1String("");
}

// Unlike the fan speeds and AC modes, these count from 1: 1 is " Normal", and 0 gives an empty
// text.
QString floorMode(int value)
{
    static const char *const modes[] = {" Normal", " Day", " Night", " Away", " Auto"};
    return value >= 1 && value <= 5 ? QLatin1String(modes[value - 1]) : QLatin1String("");
}

// One AC addressed as "S-P1-A" (A empty for all ACs: "S-P1 AC All").
QString acText(const QString &who, int kind, int value)
{
    switch (kind) {
    case 4: return who + QStringLiteral(" SetTemp %1").arg(value);
    case 5: return who + QStringLiteral(" FAN Speed") + fanSpeed(value);
    case 6: return who + QStringLiteral(" Mode") + acMode(value);
    case 9: return who + QStringLiteral(" Rise %1").arg(value);
    case 10: return who + QStringLiteral(" Reduce %1").arg(value);
    // Every kind without a case of its own is read as a power switch, so an unknown kind still
    // shows as On or Off.
    default: return who + QStringLiteral(" Power ") + onOff(value);
    }
}

// p[1] is the function code and decides what the later bytes mean. For most codes p[2] is the
// value; for codes that address a numbered item, p[2] is that number and the value moves one or
// two bytes on.
QString panelText(int s, const quint8 *p)
{
    const QString sp = QStringLiteral("  %1-%2").arg(s).arg(p[0]);
    // These names count the parameters from one, so p3 is p[2], p4 is p[3] and p5 is p[4].
    const int p3 = p[2];
    const int p4 = p[3];
    const int p5 = p[4];
    const auto named = [&sp](const char *name) { return sp + QLatin1Char(' ') + QLatin1String(name); };
    switch (p[1]) {
    case 0: return sp + QStringLiteral(" Invalid");
    case 1: return named("IR Receiver ") + onOff(p3);
    case 2: return named("Lock Key Of Panel ") + onOff(p3);
    case 3: return named("AC Power ") + onOff(p3);
    case 4: return named("AC Cooling Setpoint ") + QString::number(p3);
    case 5: return named("AC FAN Speed") + fanSpeed(p3);
    case 6: return named("AC Mode") + acMode(p3);
    case 7: return named("AC Heating Setpoint ") + QString::number(p3);
    case 8: return named("AC Auto Setpoint ") + QString::number(p3);
    case 9: return named("Rise Temperature ") + QString::number(p3);
    case 10: return named("Reduce Temperature ") + QString::number(p3);
    case 11: return named("LCD Backlight ") + onOff(p3);
    case 12: return named("Lock AC Page ") + onOff(p3);
    case 13: return named("LCD Backlight New ") + onOff(p3);
    case 14: return named("LCD Status Light ") + QString::number(p3) + QLatin1Char('%');
    case 15: return sp + QStringLiteral("-%1 Lock Button ").arg(p3) + valid(p4);
    case 16: return sp + QStringLiteral("-%1 Lock Page ").arg(p3) + valid(p4);
    case 17: return sp + QStringLiteral("-%1 Control Button Status ").arg(p3) + valid(p4);
    case 18: return sp + QStringLiteral("-%1 Control Button ").arg(p3) + valid(p4);
    case 19: return named("Dry temperature ") + QString::number(p3);
    case 20: return named("Floor Heating Power ") + onOff(p3);
    case 21: return named("Floor Heating Mode") + floorMode(p3);
    case 22: return named("Goto Page ") + QString::number(p3);
    case 23: return named("AC FAN Temperature ") + QString::number(p3);
    case 24: return named("Floor Heating Setpoint ") + QString::number(p3);
    // For all ACs at once no number is needed, so p3 is the kind of command and p4 its value.
    case 33: return acText(sp + QStringLiteral(" AC All"), p3, p4);
    case 36:
        return p3 == 24 ? sp + QStringLiteral(" FH All SetTemp %1").arg(p4) : sp + QStringLiteral(" FH All Power ") + onOff(p4);
    // Here the AC number comes first and pushes kind and value one byte on: s = 1 with p = {2, 45,
    // 3, 4, 24} gives "  1-2-3 AC SetTemp 24".
    case 45: return acText(sp + QStringLiteral("-%1 AC").arg(p3), p4, p5);
    case 46: {
        const QString who = sp + QStringLiteral("-%1 FH").arg(p3);
        switch (p4) {
        case 4: return who + QStringLiteral(" SetTemp %1").arg(p5);
        case 9: return who + QStringLiteral(" Rise %1").arg(p5);
        case 10: return who + QStringLiteral(" Reduce %1").arg(p5);
        default: return who + QStringLiteral(" Power ") + onOff(p5);
        }
    }
    default: break;
    }
    // In these codes the AC number is part of the code itself: 27 is AC 3 (27 - 24), which leaves
    // p3 for the kind and p4 for the value.
    if (p[1] >= 25 && p[1] <= 32)
        return acText(sp + QStringLiteral("-%1 AC").arg(p[1] - 24), p3, p4);
    // Codes 34 and 35 are floor heating 1 and 2. A p3 of 24 means a temperature in p4; any other
    // p3 is read as power.
    if (p[1] == 34 || p[1] == 35) {
        const QString who = sp + QStringLiteral("-%1 FH").arg(p[1] - 33);
        return p3 == 24 ? who + QStringLiteral(" SetTemp %1").arg(p4) : who + QStringLiteral(" Power ") + onOff(p4);
    }
    return QString();
}

} // namespace

// Only 1 to 6 are in the table. Sunday is the fallback, so 0 and every code above 6 read as
// Sunday.
QString LogicTopoCtrl::weekdayName(quint8 day)
{
    static const char *const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return day >= 1 && day <= 6 ? tr(names[day - 1]) : tr("Sunday");
}

// What the source byte means depends on the pin type: the number of the linked table, the form of
// a year, date, week or time condition, or the first half of an address shown as "source-p[0]". A
// type without a case gives an empty text.
QString LogicTopoCtrl::pinDescription(const LogicTopoTable &table, int i)
{
    const int s = table.pinSource[i];
    const quint8 *p = table.pinParameter[i];
    const QString sp = QStringLiteral("  %1-%2").arg(s).arg(p[0]);
    switch (table.pinType[i]) {
    case PinLink: return QStringLiteral("  Linked To Table: %1").arg(s);
    case PinYear: return yearText(s, p);
    case PinDate: return dateText(s, p);
    case PinWeek: return weekText(s, p);
    case PinTime: return timeText(s, p);
    // The comment is free text, so it is filled in last and together with the state: a "%1" typed
    // in it is not taken for a place marker.
    case PinLogicSwitch: return QStringLiteral("  Switch: %1 %2 %3").arg(p[1]).arg(onOff(p[2]), table.pinCommentText[i]);
    case PinExterior: return sp + QStringLiteral("EXT Value: %1 %2-%3").arg(p[1]).arg(p[2]).arg(p[3]);
    case PinScene: return sp + QStringLiteral("Area: %1 Scene.%2").arg(p[1]).arg(p[2]);
    case PinSequence: return sp + QStringLiteral("Area: %1 Sequence.%2").arg(p[1]).arg(p[2]);
    case PinUniversal: return sp + QStringLiteral(" UV Switch: %1 %2").arg(p[1]).arg(onOff(p[2]));
    case PinChannel: return sp + QStringLiteral(" Channel.%1 %2").arg(p[1]).arg(onOff(p[2]));
    case PinCurtain:
        return sp + QStringLiteral(" Curtain NO.%1 %2")
                        .arg(p[1])
                        .arg(p[2] == 1 ? QStringLiteral("On") : p[2] == 2 ? QStringLiteral("Off") : QStringLiteral("Stop"));
    case PinPanel: return panelText(s, p);
    case PinSecurity: return sp + QStringLiteral(" Sec Area: %1").arg(p[1]) + securityMode(p[2]);
    default: return QString();
    }
}

// Stores each text in the table, limited to 255 bytes of UTF-8 rather than 255 characters. The
// stored text is a copy, so it has to be built again after a pin's bytes or its comment change.
void LogicTopoCtrl::buildPinTexts(LogicTopoTable &table)
{
    for (int i = 0; i < LogicTopoTable::pinCount; ++i)
        table.pinText[i] = TextCut::withinUtf8Bytes(pinDescription(table, i), 255);
}
