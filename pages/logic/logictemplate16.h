#pragma once

#include "logicpage.h"

// The temperature-sensor module's logic: four temperature ranges, flags,
// a time point, weekdays, time and date windows and, from firmware 1.03 on,
// two comparisons between sensors.
class LogicTemplate16 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate16(QWidget *parent = nullptr);

    // Flags A and B, the time point, weekdays, time and date windows from
    // byte 19 on, as the sensor modules with four inputs have them.
    static void addFlagsAndCalendar(Declaration &declaration);
};
