#pragma once

#include "block.h"

class QSlider;
class ThreadCheckBox;

// The setting blocks the panels' General pages share, each one record
// layout declared once. A page adds them (GeneralPage::addBlock) with its
// own save job and, where the layout has one, its own firmware gates.
namespace PanelBlocks {

// Times travel as one byte of seconds.
// "disable", 30 s, 1, 2 and 3 minutes.
QVector<Choice> delayTimes();
// 30 s, 1, 2 and 3 minutes.
QVector<Choice> intervalTimes();
// The backlight has no "2 minutes".
QVector<Choice> backlightTimes();

// LED showing methods: the byte and the scheme it names.
QVector<Choice> whiteOrangeShowing();  // 1, 3, 4, 5 (push-button panels)
QVector<Choice> orangeShowing();       // 1, 2, 3 (back-lit and AC panels, hotel units)
QVector<Choice> keypadShowing();       // 1, 2, 3 with blue (keypads)
QVector<Choice> whiteBlueShowing();    // 0 to 3 (six- and nine-gang, AC TFT panels)

Block showingMethod(int saveJob, const QVector<Choice> &methods);

// The full luminance record (7 bytes): lock delay, manual lock, reduce
// time, minimum, touch type, display time, maximum. The type needs
// typeGate, display time and maximum need displayGate; without them the
// record ends earlier.
Block fullLuminance(int saveJob, Gate typeGate, Gate displayGate);
// The display record of the AC and TFT panels (7 bytes): lock delay,
// reduce time, minimum, LCD/OLED time, maximum; bytes 1 and 4 go out as 0.
Block displayLuminance(int saveJob);
// The two-screen panel's display record: the full record plus the default
// page (gated); lock, manual lock and type are hidden and go back as read.
Block defaultPageLuminance(int saveJob, Gate defaultPageGate);
// 5-byte records of which the page edits a part, the rest going back as read:
// the lock delay (byte 0), or the reduce time and brightness (bytes 2, 3).
Block lockDelayLuminance(int saveJob);
Block reduceTimeLuminance(int saveJob);
// The touch panels: lock delay, manual lock, reduce time, brightness, and
// the touch chip (byte 4) when chipGate holds.
Block touchLuminance(int saveJob, const QVector<Choice> &chips, Gate chipGate);
// The same record whose Save asks for the lock delay, the reduce time and
// the chip (where present) to be chosen.
Block touchLuminanceChosen(int saveJob, const QVector<Choice> &chips, Gate chipGate);
// The low and high LED limits (10 bytes, others 0): dim time at 4, high at 7,
// low at 8; the low limit never stands above the high one.
Block limitLuminance(int saveJob);
// The same, whose Save asks for the dim time to be chosen.
Block limitLuminanceChosen(int saveJob);
// The push-button panels' backlight time.
Block backlight(int saveJob, Gate present);
// The back-lit panels' back light: dim time, high and low limit (the low
// at most 50), colour.
Block backLight(int saveJob);
// The keypads' indicator intensity: MAX of white, orange and blue, their
// MIN, the dim time (0: never).
Block indicatorIntensity(int saveJob);

// The 2- and 4-gang panels' dimming setting: percent of a single click
// (0 to 100) and the long-press speed (1 to 10, 1 the fastest).
Block dimming(int saveJob, Gate present);
// The same record under a device's own operations.
Block dimmingWith(BusOperation read, BusOperation write, int saveJob);

// The full record's minimum is labelled the one brightness while the
// firmware has no maximum.
void nameBrightness(Block &fullLuminance, bool hasMaximum);

// After adding: slider value labels and the ordering rule of a low and a
// high limit slider (fields lowIndex, highIndex of block), the low limit
// also held at or below lowCap.
void coupleLimits(Block &block, int lowIndex, int highIndex, int lowCap = 100);
// The indicator intensity's "Dim All LED After" box beside its seconds field.
ThreadCheckBox *addDimCheck(Block &block);
// Whether every MIN of the indicator intensity is at most its MAX.
bool intensityValid(const Block &block);

} // namespace PanelBlocks
