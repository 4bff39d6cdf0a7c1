#pragma once

#include "mydialog.h"
#include "operationkinds.h"

#include <QByteArray>
#include <QHostAddress>
#include <QString>

class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QPushButton;
class ThreadLabel;
class ThreadProgressBar;
class ThreadTableWidget;

// The Zigbee Wi-Fi gateways of the local network, listed from the status
// frames they send on their own, and the upgrade of one of them: the daemon
// when its versions call for it, then the chosen firmware file, then a reset
// for firmware that restarts the gateway application.
class ZigbeeGatewayDlg : public MyDialog
{
    Q_OBJECT

public:
    enum Column {
        ColumnMac,
        ColumnSdk,
        ColumnSubnet,
        ColumnDevice,
        ColumnInterface,
        ColumnProto,
        ColumnIp,
        ColumnFirmware,
        ColumnDaemon,
        ColumnUpdateTime,
    };

    static const char *const plainDaemonFile;
    static const char *const h5DaemonFile;

    explicit ZigbeeGatewayDlg(QWidget *parent = nullptr);
    ~ZigbeeGatewayDlg() override;

    void run() override;
    void setBusy(bool busy) override;

    bool sendDaemonFile(qint64 startTime, const QString &path);
    bool sendFirmwareFile(qint64 startTime, const QString &path);
    bool sendGatewayFrame(Bus::Kind kind, bool daemonPort, const uchar *frame, int length, uchar subCommand, int echoLength,
                          int tries, int timeoutMs);
    bool waitGatewayReply(uchar subCommand, int timeoutMs);
    bool isGatewayReply(uchar subCommand) const;

    ThreadLabel *pathLabel;
    ThreadLabel *statusLabel;
    ThreadLabel *timeLabel;
    ThreadProgressBar *progressBar;
    QPushButton *pushButtonSelect;
    QPushButton *pushButtonUpgrade;
    QPushButton *pushButtonStop;
    QPushButton *pushButtonDeleteAll;
    ThreadTableWidget *gatewayTable;
    int selectedRow = -1;
    bool restartAfterUpgrade = false;

    // The waits of the upgrade; shorter ones let a simulated gateway be quick.
    int replyTimeoutMs = 2000;
    int progressTimeoutMs = 5000;
    int settleMs = 5000;
    int streamGapMs = 10;
    int resetTimeoutMs = 2000;
    quint16 daemonPort = 6000;
    quint16 firmwarePort = 6020;

    void reject() override;

public slots:
    void dataIsComming(QByteArray recv_data, QHostAddress addr);
    void pushButtonSelect_clicked();
    void pushButtonUpgrade_clicked();
    void pushButtonStop_clicked();
    void pushButtonDeleteAll_clicked();
    void setDlgChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The gateway row and the file as they stood when Upgrade was pressed;
    // the job reads only these, while new status frames rewrite the row.
    struct UpgradeTarget
    {
        QString mac;
        QByteArray macBytes;
        bool sdkLoaded = false;
        QString firmware;
        QString daemon;
        bool daemonAcknowledged = false;
        bool firmwareAcknowledged = false;
        QString path;
    };

    // How far the upgrade has gone: written by the job, read once it has
    // been joined.
    struct Reached
    {
        enum Stage {
            Nothing,    // nothing sent yet
            Prepared,   // the prepare request went
            Chunks,     // sent of count chunks went
            Sent,       // every chunk went; the gateway has not confirmed the image
            Upgraded,   // the file's program is upgraded
            Resetting,  // the firmware's reset goes; the gateway has not answered it
        };
        Stage stage = Nothing;
        bool daemon = false;
        // The firmware restarts the gateway application once upgraded
        // (else it takes effect only after a power cycle).
        bool restarts = false;
        int sent = 0;
        int count = 0;
        // The job ended by itself, not by a Stop.
        bool ended = false;
    };
    static QString stoppedMessage(const Reached &reached);
    // Stops the running upgrade at once and says what the gateway was left
    // with; the words, empty when nothing was sent.
    QString stopUpgrade();

    QString cellText(int row, int column) const;
    bool sendFile(bool daemon, qint64 startTime, const QString &path);
    void showElapsed(qint64 startTime);
    void report(const QString &message);
    void upgrade();
    void resetGateway(qint64 startTime);

    UpgradeTarget target;
    Reached reached;
};
