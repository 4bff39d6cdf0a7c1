#pragma once

#include "schedulepage.h"

// The "FH Schedule" tab: the schedules of a device's floor heaters.
class FHScheduleTemplate0 : public SchedulePage
{
    Q_OBJECT
public:
    explicit FHScheduleTemplate0(QWidget *parent = nullptr);
};
