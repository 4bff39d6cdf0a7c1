#pragma once

#include "securitysettingcodec.h"

#include <QByteArray>
#include <QVector>

class QBoxLayout;
class QLabel;
class QWidget;
class ThreadCheckBox;
class ThreadGroupBox;

// The security setting of a Zigbee sensor as its dialogs edit it: "Enable
// Security Function ", the mode combo, the zone radios, the mode boxes with
// "Delay" and the delay multipliers. Only Fire and Gas, Vacation, Away, Night
// and Delay ever show; the hidden controls still carry what was loaded.
// Each of the four bytes is a value of its own: until the user touches one of
// its controls it goes back exactly as it was read (or last saved); touched,
// as the code of what its controls hold. The mode combo is a control of the
// zone kind, the modes and the delay alike.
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
    // What goes back (GUI thread): each byte as stored unless touched.
    QByteArray bytes(const quint8 *stored) const;
    // The user's marks as a save takes them, and that save done (GUI
    // thread): the marks it sent are cleared, a later edit's stay.
    QVector<quint64> marks() const;
    void saved(const QVector<quint64> &marks);
    bool isTouched(int byte) const;

    void modeChanged(int index);
    void enableToggled(bool checked);
    void delayToggled(bool checked);
    // Hides the function box, the mode label and combo and the zone radios.
    void hideSettingControls();

    ThreadCheckBox *enable = nullptr;
    QLabel *modeLabel = nullptr;
    SecuritySettingCodec::Form form;
    ThreadGroupBox *multiplierBox = nullptr;

private:
    void applyVisibility(int index);
    // The widget each byte's mark is kept on, then the mode combo.
    QVector<QWidget *> markedWidgets() const;
};
