#pragma once

#include "schedulepage.h"

// The "AC Schedule" tab: the weekly on/off schedules of a device's ACs.
class ACScheduleTemplate0 : public SchedulePage
{
    Q_OBJECT
public:
    explicit ACScheduleTemplate0(QWidget *parent = nullptr);
    // The ACs the AC selector offers on a device type.
    static int acUnits(int deviceType);
};
