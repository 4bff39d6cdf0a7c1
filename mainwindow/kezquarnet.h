#pragma once

#include "mymainwindow.h"

#include <QHostAddress>
#include <QTimer>

class QLabel;

// The main window. For now it owns the start of the network: 100 ms after it
// is built it chooses the host address, opens the network in the configured
// style and, for the server and domain styles, logs in from its own job.
class KezQuarnet : public MyMainWindow
{
    Q_OBJECT

public:
    enum Job { JobLogin = 1 };

    explicit KezQuarnet(QWidget *parent = nullptr);
    ~KezQuarnet() override;

    QString networkStatusText() const;

public slots:
    void run() override;
    void slotOpenNetwork();
    void slotUpdateNetworkStatus(bool success, QString text);
    virtual void onNetworkConfig();
    void slotNetworkChanged(bool success, QString text);
    void slotOpenDevice(uchar subnetId, uchar devId, ushort type);
    void slotCloseDevice(uchar subnetId, uchar devId);
    void slotUpdateStatus(uchar subnetId, uchar devId, ushort type, bool status);
    void slotUpdateComment(int subnetId, int devId, QString comment);
    void slotUpdateAddress(int newSubnetId, int newDevId, ushort type, int oldSubnetId, int oldDevId);
    void slotDataIsComming(QByteArray data, QHostAddress address, ushort port);

signals:
    void loginFinished(bool success, QString text);

private:
    void startTimerFired();

    QTimer startTimer;
    QLabel *networkStatus = nullptr;
};
