#pragma once

#include "sensorblocks.h"
#include "servergeneralpage.h"
#include "temperaturecalibration.h"

#include <QPointer>

class AirConditionerInfoMainPlatform;
class QGroupBox;
class ThreadCheckBox;

// The General tabs of the motion, radar, health and smell sensors: the frame
// with the brightness, motion sensor and temperature broadcast blocks and the
// groups only some of them carry (blue LED action, noise, the monitor window,
// retrigger and local control), and on the Wi-Fi sensor the server block.
class MotionSensorPage : public ServerGeneralPage
{
    Q_OBJECT

public:
    explicit MotionSensorPage(const QString &name, QWidget *parent = nullptr);

    // The LED switch of the PIR sensors of type came with firmware 1.14.
    static Gate switchFrom114(int type);

protected:
    BrightnessBlock *addBrightness(int saveJob, Column column = LeftColumn);
    MotionSensorBlock *addMotion(MotionForm form, Column column = LeftColumn);
    // The temperature calibration and broadcast; also read alone by rereadJob
    // when that is not 0.
    Block *addBroadcast(int saveJob, const TemperatureCalibration::Form &form, int rereadJob = 0,
                        Column column = LeftColumn);
    // "Humidity/Temperature Sensor Monitor Setting": its buttons open the
    // monitor window on the device while open holds; closing the window
    // starts rereadJob.
    QGroupBox *addMonitor(int rereadJob, Gate open, Column column = LeftColumn);

    void openMonitor(bool humidity);
    AirConditionerInfoMainPlatform *monitorWindow() const;

private:
    Gate monitorOpen;
    int monitorReread = 0;
    QPointer<AirConditionerInfoMainPlatform> monitor;
};

// Bus PIR motion sensor: brightness (job 4) and motion sensor (job 5).
class GeneralTemplate48 : public MotionSensorPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate48(QWidget *parent = nullptr);
protected:
    BrightnessBlock *brightness;
    MotionSensorBlock *motion;
};

// Wi-Fi PIR motion sensor: the server block (job 4, DNS job 5; the style
// form from 1.16), then brightness (job 6) and motion sensor (job 7).
class GeneralTemplate46 : public MotionSensorPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate46(QWidget *parent = nullptr);
    static bool hasStyledServer(const DeviceState &device);
protected:
    BrightnessBlock *brightness;
    MotionSensorBlock *motion;
};

// Radar sensor: brightness (job 4), the broadcast (job 5, -15 to 15) and
// the blue LED action (job 6).
class GeneralTemplate56 : public MotionSensorPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate56(QWidget *parent = nullptr);
protected:
    GeneralTemplate56(const QString &name, QWidget *parent);
    BrightnessBlock *brightness;
    Block *broadcast;
    Block *blueLed;
};

// The radar sensors with an IR emitter: the radar sensor's page.
class GeneralTemplate70 : public GeneralTemplate56
{
    Q_OBJECT
public:
    explicit GeneralTemplate70(QWidget *parent = nullptr);
};

// Smell sensor: brightness (4), motion sensor (5), the broadcast (6, read
// again by 7 when the monitor window closes) and the monitor window.
class GeneralTemplate81 : public MotionSensorPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate81(QWidget *parent = nullptr);
protected:
    BrightnessBlock *brightness;
    MotionSensorBlock *motion;
    Block *broadcast;
};

// Health sensor: brightness (4), noise (5), motion sensor (6), the broadcast
// (7, read again by 8), the monitor window from 1.12 on type 32802, and the
// sensor's tile on the app's homepage, kept with the comment.
class GeneralTemplate47 : public MotionSensorPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate47(QWidget *parent = nullptr);
    static bool isMonitorSupported(const DeviceState &device);
public slots:
    void setDlgChanged() override;
protected:
    BrightnessBlock *brightness;
    Block *noise;
    MotionSensorBlock *motion;
    Block *broadcast;
    QGroupBox *monitorGroup;
};

// Ceiling PIR sensor: the sensitivity shown 1 to 114 and kept inverted
// (job 4), retrigger (5) and local control (6).
class GeneralTemplate61 : public MotionSensorPage
{
    Q_OBJECT
public:
    explicit GeneralTemplate61(QWidget *parent = nullptr);
protected:
    MotionSensorBlock *motion;
    Block *retrigger;
    Block *localControl;
};
