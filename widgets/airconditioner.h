#pragma once

#include "acstatus.h"
#include "busframes.h"

#include <QByteArray>
#include <QHostAddress>
#include <QTimer>
#include <QWidget>

#include <atomic>

class QLabel;
class ThreadLabel;
class ThreadSlider;

// What both AC widgets share: the screen (room temperature, power, set point
// as slider and text, fan speed, mode), the user's presses and slider moves,
// and the status packets of the unit arriving on the bus. A press is written
// at once, a slider move 1000 ms after the last one.
class AcWidgetBase : public QWidget
{
    Q_OBJECT

public:
    // The unit as last read, received or changed by the user. The owner of a
    // TemperatureAirConditioner fills it itself and then calls updateDisplay.
    AcStatus status;

    int subnetId() const { return targetSubnet; }
    int deviceId() const { return targetDevice; }
    int acNumber() const { return unitNumber; }

    void resetStatus();
    // A unit whose status was not read: the record empty, the screen naming
    // no value, and the widget disabled (no press or slider move goes out)
    // until its owner enables it again.
    void showUnread();
    // Redraws from the record; callable from a job as well.
    void updateDisplay();

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void valueChanged(int value);
    void slotDelaySetStatus();
    void dataIsComming(QByteArray recv_data, QHostAddress addr);

protected:
    explicit AcWidgetBase(QWidget *parent);

    // The group-control form (one set point, every button allowed).
    virtual bool groupControl() const { return false; }
    // Writes the record to the unit after a press or a finished slider move.
    virtual void writeChange() = 0;
    // A valid bus packet from the target, and the length of the datagram that carried it.
    virtual void takePacket(const Bus::HeardPacket &heard, int length) = 0;

    void setTargetAddress(int subnet, int device, int unit);
    // The nine status bytes of a 0xE0EC/0xE0ED/0xE0EF block.
    void parseStatusBlock(const uchar *block);
    // A received block: into the record, mirrored into the unit's row, redrawn.
    void takeStatusBlock(const uchar *block, int subnet, int device, int channel);

    int targetSubnet = 0;
    int targetDevice = 0;
    int unitNumber = 0;

private:
    uchar *sliderField();
    bool capable(uchar flag) const { return groupControl() || flag != 0; }
    void press(QObject *watched);
    bool stepSetPoint(int delta);

    std::atomic<bool> updating{false};
    QTimer delayTimer;

    ThreadLabel *roomLabel = nullptr;
    ThreadLabel *downLabel = nullptr;
    ThreadLabel *setPointLabel = nullptr;
    ThreadLabel *upLabel = nullptr;
    ThreadLabel *powerLabel = nullptr;
    QLabel *acPicture = nullptr;
    ThreadSlider *slider = nullptr;
    ThreadLabel *fanPicture = nullptr;
    ThreadLabel *fanButtons[4] = {};    // AUTO, LOW, MED, HIGH
    ThreadLabel *modePicture = nullptr;
    ThreadLabel *modeButtons[4] = {};   // AUTO, COOL, HEAT, FAN
};

// One AC unit on the air-conditioning pages. Protocol 0 speaks the AC
// controller operations (0xE120, 0xE124, 0x1900, 0xE0EC, 0xE0EE); protocol 1
// the group control 0x201E of a gateway's indoor units.
class AirConditioner : public AcWidgetBase
{
    Q_OBJECT

public:
    AirConditioner();

    void setTarget(int subnetId, int deviceId, int acNumber, int deviceType, int protocol);
    int deviceType() const { return unitType; }
    int protocol() const { return protocolNumber; }

    // Reads unit, capabilities, limits and status (or the group status);
    // blocking, for a page job on the worker thread.
    bool readStatus();
    // Writes power, mode, fan and set points. The group form waits for the
    // answer and so belongs on the worker thread.
    bool sendControl();

signals:
    // The group form asks its page to write (the page runs sendControl in a job).
    void signalSetACStatus();

protected:
    bool groupControl() const override { return protocolNumber == 1; }
    void writeChange() override;
    void takePacket(const Bus::HeardPacket &heard, int length) override;

private:
    bool readControllerStatus();
    bool readGroupStatus();

    int unitType = 0;
    int protocolNumber = 0;
};

// The same widget in the gateway's temperature and AC dialog: unit numbers
// count from 1, always the controller operations, and the dialog reads.
class TemperatureAirConditioner : public AcWidgetBase
{
    Q_OBJECT

public:
    explicit TemperatureAirConditioner(QWidget *parent);

    void setTarget(int subnetId, int deviceId, int acNumber);
    void sendControl();

protected:
    void writeChange() override;
    void takePacket(const Bus::HeardPacket &heard, int length) override;
};
