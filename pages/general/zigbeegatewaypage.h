#pragma once

#include "servergeneralpage.h"

class ThreadCheckBox;
class ThreadGroupBox;

// The Zigbee Wi-Fi gateway: its network column (server by static IP or
// domain, DNS, the LAN port in one record with its DHCP server, the WAN
// port), the registration platform of its app accounts, and its place as
// the security device of the app project's homepage.
class GeneralTemplate57 : public ServerGeneralPage
{
    Q_OBJECT

public:
    explicit GeneralTemplate57(QWidget *parent = nullptr);
    static bool hasWanPort(const DeviceState &device);
    static bool hasRegistrationPlatform(const DeviceState &device);

public slots:
    void pushButtonNetworkInterfaceRegister_clicked();

protected:
    void clearFields() override;
    void beforeRead() override;
    void captureInputs(int job) override;
    bool commentSaved(const QString &comment) override;

    ThreadCheckBox *addToHomepage;
    ThreadGroupBox *registration;
    // Taken when a job starts.
    bool homepage = false;
};
