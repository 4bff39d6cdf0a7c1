#pragma once

#include "arminggeneralpage.h"

class NetworkInterface;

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

public slots:
    void setDlgChanged() override;

protected:
    void clearFields() override;
    void captureInputs(int job) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NetworkInterface *network;
};
