#pragma once

#include "logicpage.h"

// The logic of energy-saving sensors: temperature, motion, brightness,
// flags, a time window and weekdays.
class LogicTemplate8 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate8(QWidget *parent = nullptr);

    // The sensors' record and status lines; with their two digital inputs
    // (bytes 17 and 18, each with its comment on the device) when withInputs.
    static Declaration energySavingSensor(bool withInputs);
};
