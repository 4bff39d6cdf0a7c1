#pragma once

#include "busoperation.h"
#include "field.h"

#include <QObject>

class DevicePage;
class ServerBlock;
class QGroupBox;
class QLabel;
class QWidget;
class ThreadLabel;
class ThreadLineEdit;
class ThreadRadioButton;

// The "Network Interface" column of a gateway's General page: how it reaches
// the remote server and its DNS server (the server block in its gateway
// form, chosen by the page's gate for the newer server block) and its LAN
// interface. The page runs read() as a step of job 1 and the three saves as
// its jobs.
class NetworkInterface : public QObject
{
    Q_OBJECT

public:
    struct Jobs
    {
        int server;
        int dns;
        int lan;
    };

    NetworkInterface(DevicePage &page, Gate newServerBlock, Jobs jobs);

    QGroupBox *widget() const { return column; }
    QLabel *helpIcon() const { return help; }
    ServerBlock *serverBlock() const { return server; }
    static QString helpText();

    // GUI thread.
    void clear();
    void applyGate(const DeviceState &device);
    // Takes what a save job sends (GUI thread, when it starts).
    void capture(int job);
    // Worker thread; false after a failure that was reported.
    bool read();
    void saveServer();
    void saveDns();
    void saveLan();

    quint16 port() const;

public slots:
    void radioButtonLANProtocol_clicked();
    void pushButtonNetworkInterfaceLAN_clicked();

private:
    bool ask(const QString &text);

    DevicePage &page;
    Jobs jobs;
    QGroupBox *column;
    QLabel *help;
    ServerBlock *server;
    ThreadRadioButton *dhcp;
    ThreadRadioButton *staticIp;
    ThreadLineEdit *lanFields[3];
    ThreadLabel *currentLabels[4];

    // Written by job 1 and the clear step, read on the GUI thread while no
    // job runs: a LAN save before its read is refused, since it would send
    // values the device never gave.
    bool lanRead = false;
    // Taken when a save starts.
    QByteArray lanInputs;
    bool dhcpInput = true;
};
