#include "securitysettingcodec.h"

#include "threadwidgets.h"

#include <algorithm>
#include <iterator>

namespace SecuritySettingCodec {

namespace {
const int zoneKinds[5] = {1, 4, 16, 2, 8};   // Fire, Panic, Current, Gas, Salience Emergency
}

int zoneKind(int radio)
{
    return radio >= 0 && radio < 5 ? zoneKinds[radio] : zoneKinds[0];
}

int zoneRadio(int kind)
{
    for (int radio = 0; radio < 5; ++radio) {
        if (zoneKinds[radio] == kind)
            return radio;
    }
    return 0;
}

int multiplierRadio(int delay)
{
    return delay & multiplierCodes[1] ? 1 : delay & multiplierCodes[2] ? 2 : 0;
}

void read(const Form &form, Setting &setting)
{
    setting.zoneType = 0;
    setting.modes = 0;
    setting.delay = 0;
    if (form.mode->currentIndex() > 0) {
        for (int i = 0; i < modeCount; ++i)
            setting.modes |= form.modes[i]->isChecked() ? 1 << i : 0;
        if (form.delay->isChecked()) {
            int radio = 2;
            if (form.multipliers[0]->isChecked())
                radio = 0;
            else if (form.multipliers[1]->isChecked())
                radio = 1;
            setting.delay = delayOn | multiplierCodes[radio];
        }
        return;
    }
    setting.zoneType = zoneKinds[0];
    for (int radio = 0; radio < 5; ++radio) {
        if (form.zones[radio]->isChecked()) {
            setting.zoneType = zoneKinds[radio];
            break;
        }
    }
}

void show(const Form &form, const Setting &setting)
{
    if (setting.zoneType == 0) {
        for (int i = 0; i < modeCount; ++i)
            form.modes[i]->setChecked(setting.modes & (1 << i));
        form.delay->setChecked(setting.delay & delayOn);
        if (setting.delay & delayOn)
            form.multipliers[multiplierRadio(setting.delay)]->setChecked(true);
        // Kind 0 is security mode also with no mode ticked: shown as a
        // 24-hour zone it would go out again as one (Fire) untouched.
        form.mode->setCurrentIndex(1);
        // The kind a pick of "24 Hours Active Zone" sends where no radio is
        // ticked is Fire: it shows so.
        if (std::none_of(std::begin(form.zones), std::end(form.zones),
                         [](const ThreadRadioButton *radio) { return radio->isChecked(); }))
            form.zones[0]->setChecked(true);
    } else {
        form.zones[zoneRadio(setting.zoneType)]->setChecked(true);
        form.mode->setCurrentIndex(0);
    }
}

} // namespace SecuritySettingCodec
