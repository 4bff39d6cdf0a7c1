#pragma once

#include "schedulepage.h"

// The "Schedule" tab of the air purifier and the dehumidifier: one list of
// weekly on/off schedules, each with a comment and the time it was added.
class AirFilterScheduleTemplate0 : public SchedulePage
{
    Q_OBJECT
public:
    explicit AirFilterScheduleTemplate0(QWidget *parent = nullptr);
    static const ScheduleFormat &scheduleFormat();
};
