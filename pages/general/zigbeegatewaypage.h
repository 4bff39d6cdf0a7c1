#pragma once

#include "servergeneralpage.h"

class ThreadGroupBox;

// What the Zigbee Wi-Fi gateways share: the "Network Interface" column
// (server by static IP or domain, DNS, then their ports) and their place as
// the security device of the app project's homepage, kept in step when the
// comment is saved.
class ZigbeeWifiGatewayPage : public ServerGeneralPage
{
    Q_OBJECT

protected:
    ZigbeeWifiGatewayPage(QWidget *parent, NetworkInterface::Jobs jobs, NetworkInterface::LanForm form,
                          Gate wanPort = {});
};

// The Zigbee Wi-Fi gateway: the LAN port in one record with its DHCP
// server, the WAN port, and the registration platform of its app accounts.
class GeneralTemplate57 : public ZigbeeWifiGatewayPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate57(QWidget *parent = nullptr);
    static bool hasWanPort(const DeviceState &device);
    static bool hasRegistrationPlatform(const DeviceState &device);

public slots:
    void pushButtonNetworkInterfaceRegister_clicked();

protected:
    ThreadGroupBox *registration;
};

// The later Zigbee Wi-Fi gateway: its WAN port is its only one, on every
// firmware.
class GeneralTemplate80 : public ZigbeeWifiGatewayPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate80(QWidget *parent = nullptr);
};
