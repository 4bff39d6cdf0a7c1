#pragma once

#include "busoperation.h"
#include "field.h"

#include <QObject>

class DevicePage;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QWidget;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadGroupBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadRadioButton;

// The "Network Interface" column of a gateway's General page: how it reaches
// the remote server (address, port, 4-character password; on newer firmware
// the access style and a domain name), its DNS server (newer firmware, behind
// the unlock password) and its LAN interface. Two layouts, chosen by the
// page's gate for the newer server block. The page runs read() as a step of
// job 1 and the three saves as its jobs.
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

    quint16 port() const { return serverPort; }

public slots:
    void checkBoxServerEnable_toggled(bool checked);
    void radioButtonServerStyle_clicked();
    void radioButtonLANProtocol_clicked();
    void pushButtonNetworkInterfaceServerInfo_clicked();
    void pushButtonNetworkInterfaceDNSServer_clicked();
    void pushButtonNetworkInterfaceLAN_clicked();

private:
    bool newBlock(const DeviceState &device) const { return gate(device); }
    bool ask(const QString &text);
    // False, with the message, when the part a save sends was not read.
    bool wasRead(bool part);
    // Shown on the GUI thread: an alias stands for its address.
    void showServer(const QString &address);
    void showDomain(const QString &domain);
    bool readOld();
    bool readNew();

    DevicePage &page;
    Gate gate;
    Jobs jobs;
    QGroupBox *column;
    QLabel *help;
    QButtonGroup *styles;
    ThreadRadioButton *styleButtons[3];
    ThreadComboBox *serverCombo;
    ThreadCheckBox *enableBox;
    QLabel *domainLabel;
    ThreadComboBox *domainCombo;
    ThreadLabel *domainNote;
    ThreadLineEdit *passwordField;
    ThreadGroupBox *dnsGroup;
    ThreadLineEdit *dnsField;
    ThreadRadioButton *dhcp;
    ThreadRadioButton *staticIp;
    ThreadLineEdit *lanFields[3];
    ThreadLabel *currentLabels[4];

    // Written by job 1 and the clear step; sent back by every server save.
    quint16 serverPort = 6000;
    // Which parts job 1 read (written by the job and the clear step, read on
    // the GUI thread while no job runs): a save before its part's read is
    // refused, since it would send values the device never gave.
    bool serverRead = false;
    bool dnsRead = false;
    bool lanRead = false;
    // Taken when a save starts.
    struct Inputs
    {
        QByteArray address;
        QByteArray password;
        int style = 0;
        bool enable = false;
        QString domain;
        QByteArray dns;
        QByteArray lan;
        bool dhcp = true;
        bool newBlock = false;
    } inputs;
};
