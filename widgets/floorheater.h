#pragma once

#include "acstatus.h"

#include <QByteArray>
#include <QHostAddress>
#include <QTimer>
#include <QWidget>

#include <atomic>

class QLabel;
class ThreadLabel;
class ThreadSlider;

// One floor-heating zone of a thermostat or panel: room temperature, power
// and set point. Changes go out at once as panel-control commands (0xE3D8),
// a slider move 1000 ms after the last one; the device's answers and its own
// status packets update the widget and the zone's project row.
class FloorHeater : public QWidget
{
    Q_OBJECT

public:
    explicit FloorHeater(QWidget *parent);

    // Only temperatureUnit, heatLow, heatHigh, power, heatSetPoint and
    // roomTemperature are used.
    AcStatus status;

    // channel counts from 0; zone 0 speaks the short forms without a zone byte.
    void setTarget(int subnetId, int deviceId, int channel, int deviceType);
    int subnetId() const { return targetSubnet; }
    int deviceId() const { return targetDevice; }
    int channel() const { return zone; }
    int deviceType() const { return unitType; }

    void resetStatus();
    // Reads range and status; blocking, for a page job on the worker thread.
    bool readSettings();
    void sendPower();
    void sendSetPoint();
    // Redraws from the record; callable from a job as well.
    void updateDisplay();
    // The limits a save of the range record the control reads left in the
    // device (a job's): shown, where the control shows a read.
    void showSavedLimits(int low, int high);

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void valueChanged(int value);
    void slotDelaySetStatus();
    void dataIsComming(QByteArray recv_data, QHostAddress addr);

private:
    // The eight bytes of a floor status block (unit, room, power, floor mode,
    // the set points of floor modes 1 to 4).
    void parseStatusBlock(const uchar *block);
    void sendPanelControl(uchar item, uchar value);

    // The control shows a read (none since its reset, or a read failed).
    bool shownRead = false;
    int targetSubnet = 0;
    int targetDevice = 0;
    int zone = 0;
    int unitType = 0;

    std::atomic<bool> updating{false};
    QTimer delayTimer;

    ThreadLabel *roomLabel = nullptr;
    ThreadLabel *downLabel = nullptr;
    ThreadLabel *setPointLabel = nullptr;
    ThreadLabel *upLabel = nullptr;
    ThreadLabel *powerLabel = nullptr;
    QLabel *picture = nullptr;
    ThreadSlider *slider = nullptr;
};
