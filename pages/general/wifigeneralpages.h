#pragma once

#include "servergeneralpage.h"

class BrightnessBlock;
class MotionSensorBlock;
class TemperatureBlock;

// The Wi-Fi units' General pages: the server block read first after the
// frame, in the style form where the firmware has it, then the unit's
// sensor blocks (the temperature; on the energy-saving sensor also the
// brightness and the motion), which are read only after a good server read.

// Wi-Fi IR emitters with automatic infrared.
class GeneralTemplate41 : public ServerGeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate41(QWidget *parent = nullptr);
    // 32822 or 32829 from 1.27.
    static bool hasDnsServer(const DeviceState &device);
protected:
    TemperatureBlock *temperature;
};

// The Wi-Fi IR emitter with a temperature sensor: the enable form only.
class GeneralTemplate43 : public ServerGeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate43(QWidget *parent = nullptr);
protected:
    TemperatureBlock *temperature;
};

// The Wi-Fi IR emitter with two emitters: the enable form only, with the
// address validator and the orange Save.
class GeneralTemplate72 : public ServerGeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate72(QWidget *parent = nullptr);
};

// The Wi-Fi energy-saving sensor.
class GeneralTemplate44 : public ServerGeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate44(QWidget *parent = nullptr);
    // 32831 from 1.35.
    static bool hasDnsServer(const DeviceState &device);
    // The motion sensor switch: not on 32831 before 1.24.
    static bool isMotionSwitchSupported(const DeviceState &device);
protected:
    TemperatureBlock *temperature;
    BrightnessBlock *brightness;
    MotionSensorBlock *motion;
};

// Wi-Fi couplers, relay-zone modules, the Wi-Fi to bus converter and the
// room controllers' coupler modules: the server block and nothing else.
class GeneralTemplate39 : public ServerGeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate39(QWidget *parent = nullptr);
    // The couplers before 1.45 and the converter before 1.28 have the
    // enable form; every other type and firmware the style form.
    static bool hasEnableForm(const DeviceState &device);
};
