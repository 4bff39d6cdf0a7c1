#pragma once

#include "block.h"

class ThreadLabel;

// The panels' temperature calibration and broadcast, one record of 5 bytes:
// broadcast on, target subnet and device (255/255: every device), the
// calibration + 10 (-8 to 8 on the slider) and the unit the panel reports
// in, which goes back as read.
namespace TemperatureCalibration {

Block declaration(int saveJob);
// After adding: the check box's text, the slider's ticks, the calibration
// label (the value as read, with the panel's unit; returned) and the red note.
ThreadLabel *attach(Block &added);

} // namespace TemperatureCalibration
