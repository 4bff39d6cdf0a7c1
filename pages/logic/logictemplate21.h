#pragma once

#include "logicpage.h"

#include <memory>

// The Zigbee gateway's own logic (64 blocks): two security zones, two
// environment sensors with two readings each (firmware 1.09 on for type
// 0x80AF), a light channel, flags, a time window and weekdays. The zone,
// environment and channel numbers are checked against, and described from,
// the gateway's device lists, which job 1 fills when they are empty.
class LogicTemplate21 : public LogicPage
{
    Q_OBJECT
public:
    explicit LogicTemplate21(QWidget *parent = nullptr);

    static bool hasEnvironmentConditions(const DeviceState &state);

    // The gateway the lists belong to (the page's device, GUI thread).
    struct Gateway
    {
        const DeviceContext *page = nullptr;
    };

protected:
    bool recordCanBeBuilt() override;

private:
    LogicTemplate21(std::shared_ptr<Gateway> gateway, QWidget *parent);
    bool readGatewayDevices();

    std::shared_ptr<Gateway> gateway;
};
