#pragma once

#include "field.h"

#include <QObject>

class DevicePage;
class ThreadCheckBox;

// The "Device Lock" of gateways: read right after the firmware; a locked
// device shows the box ticked and disabled (only the device's own button
// unlocks it). Ticking it asks first, then locks the device as the page's
// job. Devices the gate refuses have no lock: nothing is read or sent.
class DeviceLock : public QObject
{
    Q_OBJECT

public:
    DeviceLock(DevicePage *page, int job, Gate gate = Gate());

    ThreadCheckBox *box() const { return lock; }
    static QString helpText();

    // GUI thread.
    void clear();
    // Worker thread; false after a failure that was reported.
    bool read();
    void save();

public slots:
    void checkBoxDeviceLock_toggled(bool checked);

private:
    DevicePage *page;
    int job;
    Gate gate;
    ThreadCheckBox *lock;
};
