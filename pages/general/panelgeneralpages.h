#pragma once

#include "generalpage.h"

#include <functional>

class LedColourBlock;
class MyDialog;

// The General tabs of the wall panels: the frame, a manual programming
// form, and the shared panel blocks (LED colours, a luminance layout, the
// showing method) with each page's own jobs and gates.

// 2-gang panel: two LED colours, the dimming setting and the full
// luminance record.
class GeneralTemplate13 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate13(QWidget *parent = nullptr);
protected:
    LedColourBlock *colours;
};

// 4-gang panel: four LED colours, the dimming setting from 1.1 and the
// full luminance record, shortened by firmware.
class GeneralTemplate14 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate14(QWidget *parent = nullptr);
    static bool dimmingSupported(const DeviceState &device);
public slots:
    void setDlgChanged() override;
protected:
    LedColourBlock *colours;
    Block *luminance;
};

// 6-channel switch: key and relay programming flags, six LED colours, and
// the luminance as the reduce time and brightness before 3.02, as the LED
// limits from then on.
class GeneralTemplate20 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate20(QWidget *parent = nullptr);
    static bool hasLedLimits(const DeviceState &device);
protected:
    LedColourBlock *colours;
};

// AC panel: the full luminance record, shortened by firmware.
class GeneralTemplate15 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate15(QWidget *parent = nullptr);
public slots:
    void setDlgChanged() override;
protected:
    Block *luminance;
};

// Push-button panels: showing method and backlight time.
class GeneralTemplate18 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate18(QWidget *parent = nullptr);
    static bool supportsBacklight(const DeviceState &device);
};

// 8-gang panels: eight LED colours and the LED limits.
class GeneralTemplate29 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate29(QWidget *parent = nullptr);
protected:
    LedColourBlock *colours;
};

// 4-gang AC panels: display luminance and four LED colours, both by firmware.
class GeneralTemplate30 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate30(QWidget *parent = nullptr);
    static bool ledLuminanceSupported(const DeviceState &device);
    static bool ledColorSupported(const DeviceState &device);
protected:
    LedColourBlock *colours;
};

// 8-gang back-lit panels: showing method and the back light.
class GeneralTemplate31 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate31(QWidget *parent = nullptr);
};

// AC panels with a showing method: and the lock delay.
class GeneralTemplate32 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate32(QWidget *parent = nullptr);
};

// Hotel indoor units: showing method (not on 0x8065), three LED colours of
// one state, reduce time and brightness, card type (0x809E only).
class GeneralTemplate33 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate33(QWidget *parent = nullptr);
    static bool ledShowingMethodSupported(const DeviceState &device);
    static bool acceptCardTypeSupported(const DeviceState &device);
protected:
    LedColourBlock *colours;
};

// 9-gang touch panels: eight LED colours and the touch luminance.
class GeneralTemplate35 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate35(QWidget *parent = nullptr);
    static bool touchChipTypeSupported(const DeviceState &device);
public slots:
    void setDlgChanged() override;
protected:
    GeneralTemplate35(QWidget *parent, const char *className, const QVector<Choice> &chips, Gate chipGate);
    // The manual lock box reads "Unlock" from this firmware on (0: never).
    void relabelManualLock(int type);
    LedColourBlock *colours;
    Block *luminance;
};

// Bedside touch panels: as the 9-gang touch panel, a third touch chip from
// 1.27, and the IR emitter type.
class GeneralTemplate36 : public GeneralTemplate35
{
    Q_OBJECT
public:
    explicit GeneralTemplate36(QWidget *parent = nullptr);
    static bool touchChipTypeSupported(const DeviceState &device);
    static bool irEmitterTypeSupported(const DeviceState &device);
public slots:
    void setDlgChanged() override;
protected:
    void updateTouchChipItems();
    void announceIrEmitterType(const QByteArray &record);
    Block *irEmitter;
};

// Keypads: their showing method and indicator intensity.
class GeneralTemplate38 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate38(QWidget *parent = nullptr);
protected:
    GeneralTemplate38(QWidget *parent, const char *className);
    Block *intensity;
};

class GeneralTemplate73 : public GeneralTemplate38
{
    Q_OBJECT
public:
    explicit GeneralTemplate73(QWidget *parent = nullptr);
};

// The two-screen panel: display luminance and the pages it shows.
class GeneralTemplate54 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate54(QWidget *parent = nullptr);
    static bool supportsDefaultPage(const DeviceState &device);
    // The window layer makes the pages-show dialog (it is a page class).
    using DialogFactory = std::function<MyDialog *(QWidget *parent)>;
    static void setPagesDialogFactory(DialogFactory factory);
public slots:
    void pushButtonPagesSetting_clicked();
protected:
    Block *luminance;
};

// The rotary panel: one LED colour and the LED limits.
class GeneralTemplate66 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate66(QWidget *parent = nullptr);
protected:
    LedColourBlock *colours;
};

// Six- and nine-gang panels: showing method and the LED limits.
class GeneralTemplate67 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate67(QWidget *parent = nullptr);
};

// AC TFT panels: showing method and display luminance.
class GeneralTemplate68 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate68(QWidget *parent = nullptr);
};

// Push-button panels of 2, 4 and 8 buttons: their LED colours and limits.
class GeneralTemplate76 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate76(QWidget *parent = nullptr);
    static int buttonCount(const DeviceState &device);
protected:
    void beforeRead() override;
    LedColourBlock *colours;
};
