#pragma once

#include "busoperation.h"
#include "field.h"

#include <QObject>

class DevicePage;
class ServerBlock;
class QGroupBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
class ThreadCheckBox;
class ThreadGroupBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadRadioButton;

// The "Network Interface" column of a gateway's General page: how it reaches
// the remote server and its DNS server (the server block in its gateway
// form, chosen by the page's gate for the newer server block) and its LAN
// interface. The page runs read() as a step of job 1 and the saves as its
// jobs.
class NetworkInterface : public QObject
{
    Q_OBJECT

public:
    struct Jobs
    {
        int server;
        int dns;
        int lan;
        // 0: the device has no WAN port.
        int wan = 0;
    };
    // How the LAN setting travels: three records (address with CRC,
    // protocol, current address), or the gateways' one record with status,
    // current address, MAC and DHCP service, beside a WAN port; or the
    // device has no LAN port (its WAN port is its only one).
    enum class LanForm { Records, OneRecord, None };

    // wanPort: when the one-record device has its WAN port and DHCP server.
    NetworkInterface(DevicePage &page, Gate newServerBlock, Jobs jobs, LanForm form = LanForm::Records,
                     Gate wanPort = {});

    QGroupBox *widget() const { return column; }
    QLabel *helpIcon() const { return help; }
    ServerBlock *serverBlock() const { return server; }
    // The help icon's text, naming the port the device has.
    QString helpText() const;
    // A word-wrapped warning in red.
    static QLabel *redNotice(const QString &text, QWidget *parent);

    // GUI thread.
    void clear();
    void applyGate(const DeviceState &device);
    // Takes what a save job sends (GUI thread, when it starts).
    void capture(int job);
    // Worker thread; false after a failure that was reported.
    bool read();
    // The WAN read that ends job 1 (true without a request when there is no WAN port).
    bool readWan();
    void saveServer();
    void saveDns();
    void saveLan();
    void saveWan();

    quint16 port() const;
    bool hasWan(const DeviceState &device) const;
    // Null without a WAN port.
    ThreadGroupBox *wanGroup() const { return wan.box; }
    ThreadGroupBox *dhcpServerGroup() const { return dhcpServer; }

public slots:
    void radioButtonLANProtocol_clicked();
    void pushButtonNetworkInterfaceLAN_clicked();
    void radioButtonWANProtocol_clicked();
    void pushButtonNetworkInterfaceWAN_clicked();

private:
    // One port's group: DHCP or static, its three addresses, what it uses now.
    struct Port
    {
        ThreadGroupBox *box = nullptr;
        QGridLayout *grid = nullptr;
        ThreadRadioButton *dhcp = nullptr;
        ThreadRadioButton *staticIp = nullptr;
        // A protocol no radio names, said as read beside them.
        QLabel *protocolSaid = nullptr;
        ThreadLineEdit *fields[3] = {};
        ThreadLabel *labels[4] = {};
        QPushButton *save = nullptr;
    };
    Port buildPort(const QString &title, QWidget *parent);
    static void clearPort(const Port &port);
    static void enableByProtocol(const Port &port);
    // GUI thread, after a good read of the port: its editors take input
    // again, the addresses while it is on a static IP.
    static void givePort(const Port &port);
    // The one-record form's reply into the port's widgets.
    static void showRecord(const Port &port, const QByteArray &record);
    // The one-record form's save: protocol, then the addresses; a protocol
    // the user left alone goes back as its byte held, one clicked as the code
    // of the radio ticked, and a port on DHCP sends its held addresses.
    static QByteArray portInputs(const Port &port, const QByteArray &held);
    // Worker thread, after a good LAN save: the marks it sent are cleared.
    void lanSaved();
    bool ask(const QString &text);
    static QString resetHint();
    // False after a refusal it reported.
    bool checkFilled(const Port &port);
    void showDhcpServer();

    DevicePage &page;
    Jobs jobs;
    LanForm form;
    Gate wanPort;
    QGroupBox *column;
    QLabel *help;
    ServerBlock *server;
    Port lan;
    Port wan;
    ThreadGroupBox *dhcpServer = nullptr;
    ThreadCheckBox *dhcpService = nullptr;

    // Written by job 1 and the clear step, read on the GUI thread while no
    // job runs: a LAN or WAN save before its read is refused, since it would
    // send values the device never gave.
    bool lanRead = false;
    bool wanRead = false;
    // The LAN mode byte the device holds (last good read or save); a mode
    // the user left alone goes back as this byte, also one other than 1 or 2.
    int heldLanMode = -1;
    int lanModeInput = 0;
    // The one-record form: what the device holds of each port's save (last
    // good read or save), its protocol, addresses and, on the LAN port, the
    // DHCP service byte.
    QByteArray heldLan;
    QByteArray heldWan;
    // Taken when a save starts, with the marks' serials it sends.
    QByteArray lanInputs;
    QByteArray wanInputs;
    bool dhcpInput = true;
    quint64 lanSerial = 0;
    quint64 serviceSerial = 0;
    quint64 wanSerial = 0;
};
