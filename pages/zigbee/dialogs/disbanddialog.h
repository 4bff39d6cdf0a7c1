#pragma once

#include "busoperation.h"
#include "mydialog.h"

#include <atomic>

// Asks the installer to confirm that a Zigbee network is to be disbanded and
// tells the device so with one request; the opener empties its lists when
// disbanded() is true after the dialog closed. Each family gives its request.
class DisbandDialog : public MyDialog
{
    Q_OBJECT

public:
    DisbandDialog(const BusOperation &disband, QWidget *parent);

    bool disbanded() const { return done; }
    QPushButton *continueButton = nullptr;
    QPushButton *exitButton = nullptr;

public slots:
    void pushButtonOk_clicked();
    void run() override;

private:
    BusOperation operation;
    std::atomic<bool> done{false};
};

// The gateway's disband: [0x76] → [0x76, status].
class KezDisbindNetworkDlg : public DisbandDialog
{
    Q_OBJECT

public:
    static const BusOperation disbandNetwork;
    explicit KezDisbindNetworkDlg(QWidget *parent = nullptr);
};
