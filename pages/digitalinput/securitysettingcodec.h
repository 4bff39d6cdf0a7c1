#pragma once

#include "dryinputsecuritypage.h"

class ThreadCheckBox;
class ThreadComboBox;
class ThreadRadioButton;

// A security zone's setting as the forms edit it: "24 Hours Active Zone"
// with its kind (1 Fire, 2 Gas, 4 Panic, 8 Salience Emergency, 16 Current),
// or "Security Mode" (kind 0) with its mode bits (bit 0 Vacation ... bit 4
// Day) and delay (0x80 on, with the multiplier 0x01, 0x02 or 0x04).
namespace SecuritySettingCodec {

using Setting = DryInputSecurityPage::Setting;

constexpr int delayOn = 0x80;
constexpr int multiplierCodes[3] = {0x01, 0x02, 0x04};   // 1X, 2X, 4X
constexpr int modeCount = 5;

// The controls of a form, the zone radios in the order Fire, Panic,
// Current, Gas, Salience Emergency.
struct Form
{
    ThreadComboBox *mode = nullptr;          // 0 "24 Hours Active Zone", 1 "Security Mode"
    ThreadRadioButton *zones[5] = {};
    ThreadCheckBox *modes[modeCount] = {};
    ThreadCheckBox *delay = nullptr;
    ThreadRadioButton *multipliers[3] = {};
};

// The zone kind of each zone radio.
int zoneKind(int radio);
// The radio of a zone kind; Fire for kinds it does not know.
int zoneRadio(int kind);
// The multiplier radio of a delay byte: 2X, else 4X, else 1X.
int multiplierRadio(int delay);

// Zone kind, mode bits and delay from the form (GUI thread); the rest of
// setting stays. Hidden and disabled controls count as they stand.
void read(const Form &form, Setting &setting);
// The form from them (thread-safe setters).
void show(const Form &form, const Setting &setting);

} // namespace SecuritySettingCodec
