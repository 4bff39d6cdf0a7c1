#pragma once

#include "ciappagedlg.h"
#include "cudplink.h"

// The "Indirect" page: transfers through an IP-to-bus gateway to the device
// behind it.
class CIAPIndirectDlg : public CIAPPageDlg
{
    Q_OBJECT

public:
    explicit CIAPIndirectDlg(QWidget *parent = nullptr);
    ~CIAPIndirectDlg() override;

protected:
    void runTransfer(const TransferSettings &settings,
                     std::shared_ptr<const LoadedObject> object) override;

private:
    // The gateway's port and the device's boot loader, for the mode and operation.
    bool prepareDevice(const TransferSettings &settings);
    bool sendFirmware(const TransferSettings &settings, const LoadedObject &object);
    bool backupData(const TransferSettings &settings);

    CUdpLink link;
};
