#pragma once

#include "arminggeneralpage.h"

// The Zigbee converter: the security module's page with the network
// interface column.
class GeneralTemplate17 : public ArmingGeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate17(QWidget *parent = nullptr);

    // Firmware 1.26 of type 32890 brought the newer server block.
    static bool hasNewServerBlock(const DeviceState &device);
    NetworkInterface *networkInterface() const { return network; }
};
