#pragma once

#include "heldvalue.h"

#include <QColor>
#include <QGroupBox>
#include <QTimer>

#include <atomic>
#include <functional>

class QPushButton;
class SliderReadout;
class ThreadLabel;
class ThreadSlider;

// The "Control" group of a light that a gateway drives: a lamp icon that
// toggles against the state the device last confirmed, and by kind Turn
// On / Turn Off, a level slider, a colour swatch or a colour-temperature
// slider. Slider moves are sent once, a second after the last one. It sends
// nothing itself: ready() says whether a send may start (and says why not),
// send() starts it with the values the panel shows.
class LightControlPanel : public QGroupBox
{
    Q_OBJECT

public:
    enum class Kind { Switch, Dimmer, Colour, Temperature };

    static constexpr int delayMs = 1000;
    static constexpr int warmestKelvin = 2700;
    static constexpr int coolestKelvin = 6500;

    // What a click on the lamp does: switch against the state the device
    // confirmed last (and, for a dimmer, on at full when the slider is at 0),
    // or switch what the panel shows: off, else back on to the level the
    // slider or a colour last set (full when that is 0).
    enum class Toggle { AgainstConfirmed, BackToLastLevel };

    LightControlPanel(Kind kind, QWidget *parent);

    void setToggle(Toggle toggle) { lampToggle = toggle; }

    std::function<bool()> ready;
    std::function<void()> send;
    // The colour chooser; an invalid colour is a cancelled choice.
    std::function<QColor(const QColor &initial)> chooseColour;

    // The device's values as the record holds them.
    void load(bool on, int level, int hue, int saturation, float kelvin);
    // What the device confirmed last: the lamp toggles against it.
    void setConfirmedOn(bool on) { confirmedOn = on; }

    Kind kind() const { return panelKind; }
    bool on() const { return onFlag; }
    // Switch lights send 100 for on and 0 for off.
    int level() const;
    int hue() const { return hueValue; }
    int saturation() const { return saturationValue; }
    float kelvin() const { return kelvinValue; }
    QColor swatchColour() const;

    QPushButton *turnOnButton = nullptr;
    QPushButton *turnOffButton = nullptr;
    ThreadLabel *lamp = nullptr;
    ThreadLabel *swatch = nullptr;
    ThreadSlider *levelSlider = nullptr;
    ThreadLabel *levelLabel = nullptr;
    SliderReadout *levelReadout = nullptr;
    ThreadSlider *kelvinSlider = nullptr;
    ThreadLabel *kelvinLabel = nullptr;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void valueChanged(int value);
    void slotDelaySend();
    void pushButtonTurnOn_clicked();
    void pushButtonTurnOff_clicked();

private:
    void showLamp();
    void paintSwatch(const QColor &colour);
    void toggleLamp();
    void colourChosen();
    void switchTo(bool on);
    // The user set the level the slider holds: shown and, a second later, sent.
    void levelTouched(int value);

    Kind panelKind;
    Toggle lampToggle = Toggle::AgainstConfirmed;
    int lastLevel = 0;
    bool onFlag = false;
    std::atomic<bool> confirmedOn{false};   // set by the job that saw it confirmed
    bool loaded = false;
    int hueValue = 0;
    int saturationValue = 0;
    float kelvinValue = warmestKelvin;
    QTimer delay;
    // The level as read and the user's mark on the slider.
    HeldValue levelHeld;
};
