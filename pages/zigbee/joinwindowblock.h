#pragma once

#include "gatewayrecords.h"

#include <QGroupBox>
#include <QTimer>

class QPushButton;
class ThreadLabel;

// The join window of a Zigbee gateway or converter as the page shows it: the
// remaining seconds and the open/close button. Opened by the page it counts
// down from 254 s on its own; the device's state report (F3) sets the time.
// Gateways of type 0x80AF from 1.04 to below 1.06 count themselves: the
// page then shows what they report and does not count.
class JoinWindowBlock : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int openSeconds = 254;

    explicit JoinWindowBlock(QWidget *parent = nullptr);

    QPushButton *joinButton() const { return button; }
    // Another button in the block's row (disband).
    void addButton(QPushButton *other);

    bool isOpen() const { return open; }
    int seconds() const { return remaining; }
    QString shownText() const;
    bool isCounting() const { return timer.isActive(); }

    // The open state changed (a job or a broadcast): show it, count from 254 when opened.
    void setOpen(bool isOpen, const GatewayInfo &gateway);
    // The device's state report: S remaining seconds, 0 closed. False when the gateway's firmware ignores it.
    bool takeState(int seconds, const GatewayInfo &gateway);
    // A press of the button: the countdown stops and the time goes, before the job runs.
    void pressed();
    // Another gateway: closed and clear.
    void reset();
    // One second passed.
    void tick();

private:
    void showClosed();
    void showOpen(int seconds);

    ThreadLabel *label;
    QPushButton *button;
    QTimer timer;
    bool open = false;
    int remaining = 0;
};
