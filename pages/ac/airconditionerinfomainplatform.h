#pragma once

#include "pagetabswindow.h"

#include <QString>

// The advanced settings of one AC of a device, as tabs of its own window:
// which tabs follows from the device type, the firmware the opener read, the
// AC number and (from the sensor pages) the humidity flag. Every tab change
// cancels the running job and reads the new tab; closing cancels too and
// tells the opener once (updateStatus).
class AirConditionerInfoMainPlatform : public PageTabsWindow
{
    Q_OBJECT

public:
    explicit AirConditionerInfoMainPlatform(QWidget *parent = nullptr);

    // Set by the opener, with the device, before createPages.
    int acNumber = 0;
    bool humidity = false;

    // The tab titles the device gets, in order.
    static QStringList tabTitles(int deviceType, float firmwareVersion, int acNumber, bool humidity);

    void createPages();
};
