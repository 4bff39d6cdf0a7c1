#pragma once

#include "dravicserialport.h"
#include "transferpage.h"

namespace dravic {

// The page for the route over a COM port (dialog 133, "By Com Port").
class CSerialPortDlg : public CTransferPageDlg
{
    Q_OBJECT

public:
    explicit CSerialPortDlg(QWidget *parent = nullptr);
    ~CSerialPortDlg() override;

protected:
    int runTransfer(const TransferSettings &settings) override;
    void closeTransport() override;

private:
    void backup(const TransferSettings &settings);
    void restore(const TransferSettings &settings);
    // The port at baud; false with "Init serial port failed!" shown.
    bool openPort(const TransferSettings &settings, int baud);

    CSerialPort port;
};

} // namespace dravic
