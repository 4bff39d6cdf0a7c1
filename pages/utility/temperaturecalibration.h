#pragma once

#include "block.h"

#include <QVector>

class ThreadLabel;

// The panels' temperature calibration and broadcast, one record of 5 bytes:
// broadcast on, target subnet and device (255/255: every device), the
// calibration + 10 (-8 to 8 on the slider) and the unit the panel reports
// in, which goes back as read.
namespace TemperatureCalibration {

// What differs between the devices that carry the record: the slider's
// range, whether the calibration byte is signed (the radar sensors send
// -15 as 0xFB), and whether the targets must be typed before a save (the
// sensors send an empty target as 0). Devices of more inputs append the
// calibrations of inputs 2 to 6 after the unit (4 + inputs bytes), one row each.
struct Form
{
    int lowest = -8;
    int highest = 8;
    bool signedByte = false;
    bool targetsRequired = true;
    int channels = 1;
};

// Where a channel's calibration lies in the record, and the grid column
// after its value label (where a page puts more of that channel's row).
int calibrationOffset(int channel);
constexpr int channelExtraColumn = 3;

Block declaration(int saveJob, const Form &form = Form());
// After adding: the check box's text, the slider's ticks, the calibration
// label (the value as read, with the panel's unit) and the red note.
// Returns the calibration labels, one per channel.
QVector<ThreadLabel *> attach(Block &added, const Form &form = Form());

} // namespace TemperatureCalibration
