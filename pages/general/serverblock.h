#pragma once

#include "busoperation.h"
#include "field.h"

#include <QObject>
#include <QVector>

class DevicePage;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadGroupBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadRadioButton;

// The remote-server operations of the networked wall units (switches,
// dimmer, thermostats and the panels with a network port): 0x2024 with a
// sub-command the reply repeats. The domain and DNS reads carry no status.
namespace ServerOps {
inline const BusOperation readCurrentAddress =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Current Ip Address"), 0x2024, QByteArray(1, 0x04), 1, 0}.lengthJudgedBy(
        QStringLiteral("four bytes are an address, any other length the device's own text"));
// The enable form names the server record after its address.
inline const BusOperation readServerAddress =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Server Ip Address"), 0x2024, QByteArray(1, 0x08), 1, 0}.replying(11);
inline const BusOperation writeServerAddress{BusOperation::Writes, QStringLiteral("Save IP Address"), 0x2024, QByteArray(1, 0x09), 1, 0};
inline const BusOperation readServerInformation =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Server Information"), 0x2024, QByteArray(1, 0x08), 1, 0}.replying(11);
inline const BusOperation writeServerInformation{BusOperation::Writes, QStringLiteral("Save Server Information"), 0x2024,
                                                 QByteArray(1, 0x09), 1, 0};
inline const BusOperation readDomain =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Domain Name"), 0x2024, QByteArray::fromHex("bc01"), 2, -1}
        .lengthJudgedBy(QStringLiteral("a status byte may lead the name"));
inline const BusOperation writeDomain{BusOperation::Writes, QStringLiteral("Save Domain Name"), 0x2024, QByteArray::fromHex("bd01"), 2, 0};
// The Zigbee Wi-Fi gateways take their time over a new domain, and their
// reply may be addressed to another tool.
inline const BusOperation writeDomainSlowly{BusOperation::Writes, QStringLiteral("Save Domain Name"), 0x2024, QByteArray::fromHex("bd01"), 2,
                                            0, 3, 8000, -3};
inline const BusOperation readDns =
    BusOperation{BusOperation::Reads, QStringLiteral("Get DNS Server"), 0x2024, QByteArray::fromHex("bc00"), 2, -1}
        .lengthJudgedBy(QStringLiteral("a status byte may lead the address"));
inline const BusOperation writeDns{BusOperation::Writes, QStringLiteral("Save DNS Server"), 0x2024, QByteArray::fromHex("bd00"), 2, 0};
// The gateways' enable form: enable flag, address with port, password,
// over 0x201C; the replies carry no status byte, the records a CRC.
inline const BusOperation readServerEnable =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Server Enable"), 0x201C, QByteArray(1, 0x0E), 1, -1}.replying(1);
inline const BusOperation readServerAddressRecord =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Server IP Address"), 0x201C, QByteArray(1, 0x04), 1, -1}.lengthJudgedBy(
        QStringLiteral("crcHolds: a record short of its check value fails its CRC"));
inline const BusOperation readServerPassword =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Server Password"), 0x201C, QByteArray(1, 0x06), 1, -1}.lengthJudgedBy(
        QStringLiteral("crcHolds: a record short of its check value fails its CRC"));
inline const BusOperation writeServerAddressRecord{BusOperation::Writes, QStringLiteral("Save Server IP Address"), 0x201C,
                                                   QByteArray(1, 0x05), 1, -1};
inline const BusOperation writeServerPassword{BusOperation::Writes, QStringLiteral("Save Server Password"), 0x201C, QByteArray(1, 0x07), 1,
                                              -1};
inline const BusOperation writeServerEnable{BusOperation::Writes, QStringLiteral("Save Server Enable"), 0x201C, QByteArray(1, 0x0F), 1, -1};
} // namespace ServerOps

// The records behind the block, as the replies carry them after the echo
// and status.
namespace ServerRecord {
// Server record: address, port, password, then the access style (style
// form) or the enable flag (enable form).
inline const Field address = Field::ipv4(0);
inline const Field port = Field::u16be(4);
// The password's bytes are characters of their own, one each.
inline const Field password = Field::text(6, 4).mayBeEmpty().latin1();
inline const Field mode = Field::u8(10);
constexpr int length = 11;
// Domain record: the name; a longer reply goes on with a note the device keeps.
inline const Field domain = Field::text(0, 48);
constexpr int domainLength = 48;
inline const Field dns = Field::ipv4(0);
// The current address comes as four bytes, or as a text in their place.
inline const Field currentAddress = Field::ipv4(0);
} // namespace ServerRecord

// The "IP Address" group of a networked unit: its current address, how it
// reaches the remote server (address picked by alias or typed, a password of
// none or four characters, and either an "Enable" box or, on newer
// firmware, an access style with a domain name), and in the style form the
// "DNS Server Information" group behind a warning and the unlock password.
// The page runs read() as a step of job 1 and the saves as its jobs.
class ServerBlock : public QObject
{
    Q_OBJECT

public:
    struct Layout
    {
        // The types that have the block (empty: every type of the page).
        Gate present;
        // When the block speaks its style form (empty: never).
        Gate styleForm;
        int serverJob = 0;
        // 0: the page has no DNS group.
        int dnsJob = 0;
        // No orange server Save (the thermostats).
        bool plain = false;
        // The gateways' form: titled "Server Information", without the
        // current address, a question before each server save, and an
        // enable form kept in three records of 0x201C with their CRC.
        bool gateway = false;
        QString question;
        // The domain save as the Zigbee Wi-Fi gateways take it (writeDomainSlowly);
        // the note their reply carries after the status is shown.
        bool slowDomainSave = false;
        // The domain and DNS replies may carry a status byte (0xF8) after
        // the echo, the record then starting one byte later.
        bool statusMayLead = false;

        // The style form while styleForm holds, with a DNS group.
        static Layout styledWhen(Gate styleForm, int serverJob, int dnsJob);
        // The enable form only, without a DNS group.
        static Layout enableOnly(int serverJob, bool plain);
        // The gateways' form, styled while styleForm holds, asking before
        // each server save (the device restarts with the new setting).
        static Layout gatewayWhen(Gate styleForm, int serverJob, int dnsJob);
    };

    ServerBlock(DevicePage &page, Layout layout);

    ThreadGroupBox *group() const { return ipGroup; }
    // Null when the layout has no DNS group.
    ThreadGroupBox *dnsBox() const { return dnsGroup; }
    // The port the device reported (6000 before a read); saves send it back.
    quint16 port() const;

    // What the installer chose to reach the server by (GUI thread): the
    // static-IP style, the server field's text and the domain's.
    struct Reach
    {
        bool byStaticIp = false;
        QString server;
        QString domain;
    };
    Reach reach() const;

    bool has(const DeviceState &device) const { return !layout.present || layout.present(device); }
    bool styled(const DeviceState &device) const { return layout.styleForm && layout.styleForm(device); }

    // GUI thread.
    void clear();
    void applyGate();
    // Takes what a save job sends (GUI thread, when it starts).
    void capture(int job);
    // Worker thread; false after a failure that was reported.
    bool read();
    void saveServer();
    void saveDns();

    // Shared with the converter's network column: known addresses show by alias.
    static void selectAddress(QComboBox *combo, const QString &address);
    static QString addressOf(const QString &aliasOrAddress);
    // A typed server address: up to four numbers 0-255, missing ones 0.
    static bool validAddress(const QString &text);
    // A DNS server: exactly four numbers 0-255.
    static bool validDns(const QString &text);
    // None or four printable ASCII characters.
    static bool validPassword(const QString &text);
    // Why a password is refused; empty when it is not. One the user left
    // alone goes back as held and is not refused; a touched one goes out as
    // typed (a text codes as UTF-8), so it is judged as typed, also when it
    // shows what the read showed.
    static QString passwordRefusal(const QString &typed, bool touched);
    // Records of the gateways' 0x201C blocks: data, then their CRC, high byte first.
    static QByteArray withCrc(QByteArray data);
    static bool crcHolds(const QByteArray &content, int dataLength);
    // Where a domain or DNS record starts in a reply's content: after a
    // leading 0xF8 when the layout allows one.
    static int recordStart(const QByteArray &content, bool statusMayLead);
    // The printable start of a note the device adds after a record.
    static QString printablePrefix(const QByteArray &bytes);

public slots:
    void checkBoxServerEnable_toggled(bool checked);
    void radioButtonServerStyle_clicked();
    void pushButtonIpAddress_clicked();
    void pushButtonNetworkInterfaceDNSServer_clicked();

private:
    bool refuse(const QString &text);
    int checkedStyle() const;
    void enableByStyle(int style);
    // GUI thread, after a good read: the server editors take input again,
    // as the style or the enable box shown allows.
    void giveServerEditors();
    // GUI thread: the server editors empty, taking no input.
    void holdServerEditors();
    // The gateways' enable form: the server record from its three records.
    // False when a record got no reply; sound false when one failed its CRC.
    bool readThreeRecords(QByteArray &record, bool &sound);
    bool saveThreeRecords(const QByteArray &record);
    // The editors of the server save, in the order their serials are taken.
    QVector<QWidget *> serverEditors() const;
    static QVector<quint64> markSerials(const QVector<QWidget *> &editors);
    // Clears the users' marks once the job's shows have landed (those no
    // edit followed since serials were taken; all when serials is empty).
    void clearMarks(const QVector<QWidget *> &editors, const QVector<quint64> &serials);

    DevicePage &page;
    Layout layout;
    ThreadGroupBox *ipGroup;
    ThreadLabel *currentValue;
    QButtonGroup *styles;
    ThreadRadioButton *styleButtons[3];
    QLabel *styleSaid;
    ThreadComboBox *serverCombo;
    ThreadCheckBox *enableBox;
    QLabel *domainLabel;
    ThreadComboBox *domainCombo;
    ThreadLabel *domainNote;
    ThreadLineEdit *passwordField;
    ThreadGroupBox *dnsGroup = nullptr;
    ThreadLineEdit *dnsField = nullptr;

    // Written by job 1, a save and the clear step; read on the GUI thread
    // while no job runs. A save goes out from what was read: the port and
    // every byte the page does not edit go back as they came.
    QByteArray serverRecord;
    QByteArray domainRecord;
    QByteArray dnsRecord;
    bool serverRead = false;
    bool dnsRead = false;

    // Taken when a save starts.
    struct Inputs
    {
        bool styled = false;
        QByteArray server;
        QByteArray domain;
        QByteArray dns;
        QVector<quint64> serials;
        quint64 dnsSerial = 0;
    } inputs;
};
