#pragma once

#include "dravicudplink.h"
#include "transferpage.h"

namespace dravic {

// The page for the route through an IP-to-serial gateway (dialog 136): the
// gateway runs the transfer with the device behind it, asking for the
// packets of a restore and pushing those of a backup.
class CIndirectDlg : public CTransferPageDlg
{
    Q_OBJECT

public:
    explicit CIndirectDlg(QWidget *parent = nullptr);
    ~CIndirectDlg() override;

public slots:
    // Also sends the gateway's stop request while the link is open.
    void OnStop() override;

protected:
    int runTransfer(const TransferSettings &settings) override;

private:
    bool startGateway(const TransferSettings &settings, quint16 packets, quint16 blocks);
    void backup(const TransferSettings &settings);
    void restore(const TransferSettings &settings);

    CUdpLink link;
};

} // namespace dravic
