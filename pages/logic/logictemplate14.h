#pragma once

#include "logicpage.h"

// The multi-sensor's logic: motion, light, three inputs, noise, eCO2, TVOC,
// CO, temperature and humidity beside flags, a time and a date window. Its
// firmware decides the block count, whether the gases are levels or numbers,
// and whether eCO2 is offered at all.
class LogicTemplate14 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate14(QWidget *parent = nullptr);

    static constexpr int multiSensorType = 32802;
    // 8 blocks before firmware 1.06, else 32.
    static int logicCountOf(int deviceType, float version);
    // Before firmware 1.15 the gas bounds and readings are levels.
    static bool usesNumberForm(int deviceType, float version);
    // A capital H followed by a digit 1 to 9 as the last H of the firmware
    // text marks a sensor without eCO2.
    static bool isEco2Offered(int deviceType, const QString &firmwareText);
};
