#pragma once

#include "generalpage.h"

class BrightnessBlock;
class LedColourBlock;
class MotionSensorBlock;
class TemperatureBlock;

// The General tabs of devices that measure temperature: the frame, the
// temperature block (sensorblocks.h) and, per page, the panel blocks or the
// brightness and motion sensor blocks.

// Bedside panel with a temperature sensor: twelve LED colours, the touch
// luminance (the chip from 1.11) and the temperature calibration and
// broadcast.
class GeneralTemplate37 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate37(QWidget *parent = nullptr);
    static bool hasTouchChip(const DeviceState &device);
public slots:
    void setDlgChanged() override;
protected:
    LedColourBlock *colours;
    Block *luminance;
    Block *calibration;
};

// HVAC/VAV module and Zigbee IR emitter: the temperature block alone; the
// module keeps its compensation behind a status byte.
class GeneralTemplate42 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate42(QWidget *parent = nullptr);
protected:
    GeneralTemplate42(const QString &name, QWidget *parent);
    TemperatureBlock *temperature;
};

// Bus IR emitter: the same temperature block (read again by job 4, the
// compensation saved with the chosen unit by job 5).
class GeneralTemplate69 : public GeneralTemplate42
{
    Q_OBJECT
public:
    explicit GeneralTemplate69(QWidget *parent = nullptr);
};

// Ten-function sensors: temperature, brightness and motion sensor, by type
// and firmware.
class GeneralTemplate45 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate45(QWidget *parent = nullptr);
    static bool isBrightnessSupported(const DeviceState &device);
    static bool isMotionSwitchSupported(const DeviceState &device);
    // The room brightness from its short read.
    static bool readsRoomBrightnessShort(const DeviceState &device);
protected:
    TemperatureBlock *temperature;
    BrightnessBlock *brightness;
    MotionSensorBlock *motion;
};

// Gang panels with an IR emitter: manual programming (the relay's flag kept
// as read), a two-choice showing method, the LED limits and the temperature.
class GeneralTemplate77 : public GeneralPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate77(QWidget *parent = nullptr);
protected:
    TemperatureBlock *temperature;
};
