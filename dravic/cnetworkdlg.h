#pragma once

#include "dravicudplink.h"
#include "transferpage.h"

namespace dravic {

// The page for the wireless-bus route (dialog 135): the boot-loader frames
// go as UDP datagrams to the device itself, in blocks of the model's size.
class CNetworkDlg : public CTransferPageDlg
{
    Q_OBJECT

public:
    explicit CNetworkDlg(QWidget *parent = nullptr);
    ~CNetworkDlg() override;

protected:
    int runTransfer(const TransferSettings &settings) override;

private:
    // Close, fill and open the link, then the boot-loader entry in Normal
    // mode; false with the message shown.
    bool prepareLink(const TransferSettings &settings);

    CUdpLink link;
};

} // namespace dravic
