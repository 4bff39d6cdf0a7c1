#pragma once

#include "mydialog.h"

#include <QTimer>

class HttpClient;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// How the tool reaches the bus (local network, cloud server, DNS server) and
// the settings of that connection; also the gateway MACs used before and the
// registration of a gateway at the cloud service. Ok saves and accepts; the
// opener then reopens the network. Runs no job: all of it is GUI-thread work.
class NetworkConfigDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit NetworkConfigDlg(QWidget *parent = nullptr);

    void loadNetworkSettings();
    void fillHostIpList();

    // How long a registration may stay unanswered before it is given up.
    int registrationTimeoutMs = 15000;
    bool registering = false;

    QRadioButton *localNetworkButton() const { return localNetwork; }
    QRadioButton *cloudServerButton() const { return cloudServer; }
    QRadioButton *dnsServerButton() const { return dnsServer; }
    QRadioButton *byDomainButton() const { return byDomain; }
    QRadioButton *byStaticIpButton() const { return byStaticIp; }
    QComboBox *macBox() const { return mac; }
    QLineEdit *passwordField() const { return password; }
    QComboBox *domainBox() const { return domain; }
    QComboBox *serverIpBox() const { return serverIpCombo; }
    QLineEdit *routerDomainField() const { return routerDomain; }
    QLineEdit *accessTokenField() const { return accessToken; }
    QComboBox *hostIpBox() const { return hostIpCombo; }

public slots:
    void comboBoxChange(int index);
    void radioButtonServerStyle_clicked();
    void pushButtonRemove_clicked();
    void pushButtonRegister_clicked();
    void pushButtonOk_clicked();
    void slotsReplyFinished(QByteArray data);
    void slotsReplyErrorString(QString errorString);

private:
    QString macText() const;
    void enableServerBoxes();
    void newHttpClient();
    void registrationTimedOut();

    QRadioButton *localNetwork;
    QRadioButton *cloudServer;
    QRadioButton *dnsServer;
    QRadioButton *byDomain;
    QRadioButton *byStaticIp;
    QButtonGroup *connectionType;
    QButtonGroup *serverStyle;
    QComboBox *mac;
    QLineEdit *password;
    QComboBox *domain;
    QComboBox *serverIpCombo;
    QLineEdit *routerDomain;
    QLineEdit *accessToken;
    QComboBox *hostIpCombo;
    HttpClient *http = nullptr;
    QTimer registrationTimer;
};
