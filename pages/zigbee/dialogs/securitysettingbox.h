#pragma once

#include "securitysettingcodec.h"

#include <QByteArray>

class QBoxLayout;
class QLabel;
class QWidget;
class ThreadCheckBox;
class ThreadGroupBox;

// The security setting of a Zigbee sensor as its dialogs edit it: "Enable
// Security Function ", the mode combo, the zone radios, the mode boxes with
// "Delay" and the delay multipliers. Only Fire and Gas, Vacation, Away, Night
// and Delay ever show; the hidden controls still carry what was loaded.
// Until the user touches a control of the setting, the zone kind, modes and
// delay go back exactly as they were read; the function flag until the user
// clicks it.
class SecuritySettingBox
{
public:
    // The four bytes the devices keep: function flag, 24-hour kind, modes, delay.
    enum Byte { EnabledByte, ZoneKindByte, ModeBitsByte, DelayByte };
    static constexpr int length = 4;

    // Builds the controls into layout; owner takes the user's clicks.
    void build(QWidget *parent, QBoxLayout *layout, QObject *owner);

    // Shows the four bytes (the first four of bytes).
    void load(const quint8 *bytes);
    // What goes back (GUI thread): stored as read unless touched; the flag
    // always as shown.
    QByteArray bytes(const quint8 *stored) const;

    void modeChanged(int index);
    void enableToggled(bool checked);
    void delayToggled(bool checked);
    // Hides the function box, the mode label and combo and the zone radios.
    void hideSettingControls();

    ThreadCheckBox *enable = nullptr;
    QLabel *modeLabel = nullptr;
    SecuritySettingCodec::Form form;
    ThreadGroupBox *multiplierBox = nullptr;
    bool touched = false;
    bool enableTouched = false;

private:
    void applyVisibility(int index);
};
