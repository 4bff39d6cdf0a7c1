#pragma once

#include "busoperation.h"
#include "mydialog.h"

#include <atomic>
#include <optional>

class QLabel;

// Asks the installer to confirm that a Zigbee network is to be disbanded and
// tells the device so with one request; the opener empties its lists when
// disbanded() is true after the dialog closed. Each family gives its request.
class DisbandDialog : public MyDialog
{
    Q_OBJECT

public:
    DisbandDialog(const BusOperation &disband, QWidget *parent);

    bool disbanded() const { return done; }
    bool isDisbanding() const { return disbanding; }
    QLabel *warning = nullptr;
    QPushButton *continueButton = nullptr;
    QPushButton *exitButton = nullptr;

public slots:
    void pushButtonOk_clicked();
    void run() override;

protected:
    void closeEvent(QCloseEvent *event) override;

    // Sent once the disband was taken (the family's module start).
    std::optional<BusOperation> followUp;
    // Closing while the disband runs asks first.
    bool warnOnClose = false;

private:
    BusOperation operation;
    std::atomic<bool> done{false};
    std::atomic<bool> disbanding{false};
};

// The gateway's disband: [0x76] → [0x76, status].
class KezDisbindNetworkDlg : public DisbandDialog
{
    Q_OBJECT

public:
    static const BusOperation disbandNetwork;
    explicit KezDisbindNetworkDlg(QWidget *parent = nullptr);
};

// The converter's disband: [0x76] with one try of 20 s, then the module is
// started again with [0x77]; closing meanwhile asks.
class ZigbeeDisbindNetworkDlg : public DisbandDialog
{
    Q_OBJECT

public:
    static const BusOperation disbandNetwork;
    static const BusOperation initializeModule;
    explicit ZigbeeDisbindNetworkDlg(QWidget *parent = nullptr);
};
