#pragma once

#include "logicpage.h"

// The multi-sensors' logic: light level, motion, temperature, occupancy,
// two digital inputs (on newer firmware) with their comments on the device,
// flags, time and date windows.
class LogicTemplate20 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate20(QWidget *parent = nullptr);

    // Digital inputs: type 32944 from firmware 1.15, 32954 from 1.17, 33071 from 1.16.
    static bool supportsDigitalInputs(const DeviceState &state);
};
