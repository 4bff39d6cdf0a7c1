#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>

// The status of one AC unit or floor-heating zone, one byte a field. The
// order is part of the contract: the owner of a TemperatureAirConditioner
// copies the capability flags and the limits into it as runs of bytes.
struct AcStatus
{
    uchar temperatureUnit = 0;   // 0 Celsius, else Fahrenheit
    uchar fanAuto = 0;
    uchar fanHigh = 0;
    uchar fanMedium = 0;
    uchar fanLow = 0;
    uchar modeCool = 0;
    uchar modeHeat = 0;
    uchar modeFan = 0;
    uchar modeAuto = 0;
    uchar modeDry = 0;
    uchar coolLow = 0;
    uchar coolHigh = 0;
    uchar heatLow = 0;
    uchar heatHigh = 0;
    uchar autoLow = 0;
    uchar autoHigh = 0;
    uchar dryLow = 0;
    uchar dryHigh = 0;
    uchar power = 0;             // 0 off
    uchar mode = 0;              // 0 cool, 1 heat, 2 fan, 3 auto, 4 dry
    uchar fanSpeed = 0;          // 0 auto, 1 high, 2 medium, 3 low
    uchar coolSetPoint = 0;
    uchar heatSetPoint = 0;
    uchar autoSetPoint = 0;
    uchar drySetPoint = 0;
    uchar roomTemperature = 0;   // a signed byte on screen
    uchar setPoint = 0;          // group control only, 0..60

    void clear() { *this = AcStatus(); }
};

static_assert(sizeof(AcStatus) == 27, "AcStatus is a run of bytes");
static_assert(offsetof(AcStatus, fanAuto) == 1 && offsetof(AcStatus, coolLow) == 10
                  && offsetof(AcStatus, power) == 18 && offsetof(AcStatus, setPoint) == 26,
              "AcStatus fields keep their order");

// "°C" for unit 0, "°F" for any other.
inline QString acUnitText(uchar unit)
{
    return unit == 0 ? QStringLiteral("\u00B0C") : QStringLiteral("\u00B0F");
}

// The project row's texts of a unit's capabilities and limits: fans first
// (auto, high, medium, low), then the modes cool, heat, fan and auto, each 0
// or 1; the limits of cool, heat and auto.
inline QString acFunctionText(const AcStatus &status)
{
    const uchar flags[] = {status.fanAuto, status.fanHigh, status.fanMedium, status.fanLow,
                           status.modeCool, status.modeHeat, status.modeFan, status.modeAuto};
    QString text;
    for (uchar flag : flags)
        text += (text.isEmpty() ? QString() : QStringLiteral("_")) + (flag ? QLatin1Char('1') : QLatin1Char('0'));
    return text;
}

inline QString acHighLimitText(const AcStatus &status)
{
    return QStringLiteral("%1_%2_%3").arg(status.coolHigh).arg(status.heatHigh).arg(status.autoHigh);
}

inline QString acLowLimitText(const AcStatus &status)
{
    return QStringLiteral("%1_%2_%3").arg(status.coolLow).arg(status.heatLow).arg(status.autoLow);
}
