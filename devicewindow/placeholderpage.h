#pragma once

#include "devicepage.h"

class QLabel;
class ThreadLabel;

// Stands in for a page class that has not been written yet. It names that
// class on screen and reads the firmware version like every device page
// (job 1), so the window's title and firmware-dependent tabs work already.
class PlaceholderPage : public DevicePage
{
    Q_OBJECT

public:
    explicit PlaceholderPage(const QString &pageClass, QWidget *parent = nullptr);

    QString pageClass() const { return className; }

    // The real pages refill their device combo here; this one only follows
    // the device the window handed it.
    void updateDeviceList() override;

protected:
    void clearFields() override;
    void showFirmware(const QString &text) override;

private:
    QString className;
    QLabel *classLabel;
    ThreadLabel *firmwareValue;
};
