#pragma once

#include "ciappagedlg.h"
#include "cudplink.h"

// The "Network" page: transfers straight to a device on the local network.
class CIAPNetDlg : public CIAPPageDlg
{
    Q_OBJECT

public:
    explicit CIAPNetDlg(QWidget *parent = nullptr);
    ~CIAPNetDlg() override;

protected:
    void runTransfer(const TransferSettings &settings,
                     std::shared_ptr<const LoadedObject> object) override;

private:
    bool sendFirmware(const TransferSettings &settings, const LoadedObject &object);
    bool backupData(const TransferSettings &settings);

    CUdpLink link;
};
