#pragma once

#include "ciappagedlg.h"
#include "cserialport.h"

// The "Com" page: transfers over a COM port.
class CIAPComDlg : public CIAPPageDlg
{
    Q_OBJECT

public:
    explicit CIAPComDlg(QWidget *parent = nullptr);
    ~CIAPComDlg() override;

protected:
    void runTransfer(const TransferSettings &settings,
                     std::shared_ptr<const LoadedObject> object) override;

private:
    // The device's preparation for the transfer mode and operation.
    bool prepareDevice(const TransferSettings &settings);
    bool sendFirmware(const LoadedObject &object);
    bool backupData(const TransferSettings &settings);

    CSerialPort port;
};
