/*
 * Builds a page column for the server block and up to two network ports, and carries port settings
 * between the device and the widgets. The read methods fetch records on the worker thread, keep
 * the bytes the device holds, and queue the unlocking of the editors to the GUI thread. A Save
 * click is checked and confirmed there, then starts a job; capture turns the widgets into bytes,
 * and the matching save method sends those bytes without touching a widget. After a good port save
 * the sent bytes become the held ones. User marks tell a protocol the user clicked from one merely
 * shown, so an untouched value goes back as it was read.
 */
#include "networkinterface.h"

#include "allowemptyvalidators.h"
#include "choicereach.h"
#include "devicepage.h"
#include "generaloperations.h"
#include "serverblock.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Four bytes from offset become dotted text: with offset 4, bytes 4 to 7 holding 255, 255, 255, 0
// give 255.255.255.0.
QString addressText(const QByteArray &bytes, int offset)
{
    return Field::ipv4(offset).decode(bytes).toString();
}

ThreadLineEdit *addressEdit(QWidget *parent)
{
    auto *edit = new ThreadLineEdit(parent);
    edit->setValidator(new AddressValidator(edit));
    return edit;
}

ServerBlock::Layout gatewayLayout(Gate newServerBlock, const NetworkInterface::Jobs &jobs,
                                  NetworkInterface::LanForm form)
{
    ServerBlock::Layout layout = ServerBlock::Layout::gatewayWhen(std::move(newServerBlock), jobs.server, jobs.dns);
    // The Zigbee Wi-Fi gateways (one LAN record, or a WAN port alone) take
    // a server change without a restart, and a domain change slowly; the
    // older of them may put a status byte before its domain and DNS records.
    if (form != NetworkInterface::LanForm::Records) {
        layout.question =
            QObject::tr("<font color='#0000ff'>Network interface setting will be modified,do you want to change it?\r\n"
                        "Click 'Yes' to use the new setting.\r\nCilck 'No' to return.\r\n</font>");
        layout.slowDomainSave = true;
        layout.statusMayLead = form == NetworkInterface::LanForm::OneRecord;
    }
    return layout;
}

// The one-record form's reply after echo and status: protocol, the static
// address, mask and gateway, the current address, then (after bytes the
// page does not use) the MAC and the DHCP service flag.
namespace PortRecord {
// The three static addresses take four bytes each, at 1, 5 and 9, and end just before the current
// address at 13. The MAC fills bytes 25 to 30, so a record has 31 bytes, or 32 with the service
// byte.
constexpr int protocol = 0;
constexpr int addresses = 1;
constexpr int current = 13;
inline const Field mac = Field::hex(25, 6, QStringLiteral(":"));
constexpr int dhcpService = 31;
} // namespace PortRecord

} // namespace

// Builds only the ports the device form calls for; pointers of a port that is not built stay null,
// and later methods test for that. The server block's layout is made from the constructor's
// parameters, so it does not depend on the order in which the members are initialized.
NetworkInterface::NetworkInterface(DevicePage &owner, Gate newServerBlock, Jobs numbers, LanForm lanForm,
                                   Gate wanPortGate)
    : QObject(&owner)
    , page(owner)
    , jobs(numbers)
    , form(lanForm)
    , wanPort(std::move(wanPortGate))
    , column(new QGroupBox(tr("Network Interface"), &owner))
    , server(new ServerBlock(owner, gatewayLayout(std::move(newServerBlock), numbers, lanForm)))
{
    // The Zigbee Wi-Fi gateways always speak the style form: shown from the start.
    if (form != LanForm::Records)
        server->applyGate();
    auto *layout = new QVBoxLayout(column);
    help = new QLabel(column);
    help->setFixedSize(24, 24);
    help->setScaledContents(true);
    help->setPixmap(QPixmap(QStringLiteral(":/myImages/png/help.png")));
    layout->addWidget(help, 0, Qt::AlignRight);
    layout->addWidget(server->group());
    layout->addWidget(server->dnsBox());

    if (form == LanForm::OneRecord) {
        layout->addWidget(redNotice(tr("LAN and WAN ports must be set to different network segments."), column));
    }
    if (form != LanForm::None) {
        lan = buildPort(tr("LAN Interface"), column);
        layout->addWidget(lan.box);
        // Qt emits clicked for a user's click but not for setChecked, so showing a read protocol
        // does not run this slot. The read paths therefore update the editors and the DHCP server
        // group themselves.
        for (ThreadRadioButton *radio : {lan.dhcp, lan.staticIp})
            connect(radio, &QRadioButton::clicked, this, &NetworkInterface::radioButtonLANProtocol_clicked);
        connect(lan.save, &QPushButton::clicked, this, &NetworkInterface::pushButtonNetworkInterfaceLAN_clicked);
    }

    if (form == LanForm::OneRecord) {
        dhcpServer = new ThreadGroupBox(tr("DHCP Server"), lan.box);
        auto *dhcpGrid = new QGridLayout(dhcpServer);
        dhcpService = new ThreadCheckBox(tr("DHCP Service"), dhcpServer);
        dhcpGrid->addWidget(dhcpService, 0, 0);
        UserMark::watch(dhcpService);
        dhcpGrid->addWidget(redNotice(tr("The dhcp service will provide automatic address allocation service to the "
                                         "LAN port. Please ensure that only one device in the LAN network has enabled "
                                         "this service.\r\n"),
                                      dhcpServer),
                            1, 0);
        dhcpGrid->setRowStretch(2, 1);
        // Row 6 is the first free one: buildPort fills rows 0 to 5 of the port's grid.
        lan.grid->addWidget(dhcpServer, 6, 0, 1, 3);
        // Hidden until showDhcpServer finds both a WAN port and a static LAN address. The
        // qualified call runs the Qt base method directly, as do the others of this kind in the
        // GUI-thread code.
        dhcpServer->QGroupBox::setVisible(false);
    }
    // A job number is enough to build the WAN group; whether it is shown for the connected device
    // is decided later by applyGate.
    if (jobs.wan) {
        wan = buildPort(tr("WAN Interface"), column);
        layout->addWidget(wan.box);
        for (ThreadRadioButton *radio : {wan.dhcp, wan.staticIp})
            connect(radio, &QRadioButton::clicked, this, &NetworkInterface::radioButtonWANProtocol_clicked);
        connect(wan.save, &QPushButton::clicked, this, &NetworkInterface::pushButtonNetworkInterfaceWAN_clicked);
    }
    layout->addStretch(1);
}

// Lays out one port: the radios in rows 0 and 1, the address edits in rows 2 to 4 with a report
// label beside each, and the fourth label across row 5. The returned struct holds plain pointers;
// the box owns the widgets through Qt's parent relation, so copying a Port copies no widget.
NetworkInterface::Port NetworkInterface::buildPort(const QString &title, QWidget *parent)
{
    Port port;
    port.box = new ThreadGroupBox(title, parent);
    port.grid = new QGridLayout(port.box);
    auto *protocols = new QButtonGroup(port.box);
    port.dhcp = new ThreadRadioButton(tr("DHCP(Obtain an IP address automatically from the network)"), port.box);
    port.staticIp = new ThreadRadioButton(tr("Static IP"), port.box);
    // The ids 0 for DHCP and 1 for static are what read passes to ChoiceReach::showRead, so they
    // must change together with it.
    protocols->addButton(port.dhcp, 0);
    protocols->addButton(port.staticIp, 1);
    port.dhcp->QRadioButton::setChecked(true);
    port.grid->addWidget(port.dhcp, 0, 0, 1, 2);
    port.grid->addWidget(port.staticIp, 1, 0, 1, 2);
    // The port's protocol is one value: a click on either radio marks it.
    UserMark::watch(port.dhcp, port.staticIp);
    UserMark::watch(port.staticIp);
    port.save = new QPushButton(tr("Save"), port.box);
    port.save->setStyleSheet(QStringLiteral("QPushButton{background-color: #ffa500; color: black;}"));
    port.grid->addWidget(port.save, 0, 2, Qt::AlignRight);
    port.protocolSaid = new QLabel(port.box);
    port.protocolSaid->hide();
    port.grid->addWidget(port.protocolSaid, 1, 2);
    const QStringList texts{tr("IP Address:"), tr("Mask:"), tr("Gateway:")};
    const QPalette contrast = textPaletteForBackground(page.palette().color(QPalette::Base), 0);
    // The loop variable is a reference to the pointer, so each new label is stored in the port's
    // array. Plain text format keeps Qt from reading anything in a shown value as markup.
    for (ThreadLabel *&label : port.labels) {
        label = new ThreadLabel(port.box);
        label->setTextFormat(Qt::PlainText);
        label->QLabel::setPalette(contrast);
    }
    for (int i = 0; i < 3; ++i) {
        port.grid->addWidget(new QLabel(texts[i], port.box), 2 + i, 0);
        port.fields[i] = addressEdit(port.box);
        port.grid->addWidget(port.fields[i], 2 + i, 1);
        port.grid->addWidget(port.labels[i], 2 + i, 2);
    }
    port.grid->addWidget(port.labels[3], 5, 0, 1, 3);
    return port;
}

// Only the port paragraph depends on the form: a device with no LAN port gets the WAN wording, the
// other two forms the LAN wording.
QString NetworkInterface::helpText() const
{
    const bool wanOnly = form == LanForm::None;
    return tr("Server Function\r\n\n")
        + tr("By configuring the server function, you can link your system to the internet,and you can use your "
             "mobile app to control your system.You can also program your devices remotely.\r\n")
        + tr("To do that, configure the server information as the following:\r\n")
        + tr("In server information, enable the server function by clicking on Enable, and select one Kez server "
             "from the Server IP Address List.\r\n")
        + tr("Create any 4-digitServer Password; then press Save.\r\n\n")
        + (wanOnly ? tr("Wan Interface\r\n\n") : tr("Lan Interface\r\n\n"))
        + (wanOnly ? tr("In Wan Interface, select the DHCP Setting or select the Static IP and input your network "
                        "information manually. Set the IP Address, Subnet Mask, and Gateway; then Press Save.\r\n")
                   : tr("In Lan Interface, select the DHCP Setting or select the Static IP and input your network "
                        "information manually. Set the IP Address, Subnet Mask, and Gateway; then Press Save.\r\n"))
        + tr("You need to press the PRG button on the module for 7 seconds to allow the new network setting to be "
             "saved by the software.\r\n");
}

QLabel *NetworkInterface::redNotice(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(red);
    return label;
}

// Must run on the GUI thread, since it calls the Qt base setters directly. A port that was never
// built has no box and is skipped, so clear can pass both ports without asking which exist.
void NetworkInterface::clearPort(const Port &port)
{
    if (!port.box)
        return;
    for (ThreadLineEdit *field : port.fields)
        field->setText(QString());
    for (ThreadLabel *label : port.labels)
        label->setText(QString());
    // No protocol is known until the port is read: neither radio ticked.
    QButtonGroup *protocols = port.dhcp ? port.dhcp->group() : nullptr;
    // An exclusive button group does not let its checked button be unticked, so exclusivity is
    // lifted while both radios are cleared and then restored.
    if (protocols)
        protocols->setExclusive(false);
    for (ThreadRadioButton *radio : {port.dhcp, port.staticIp}) {
        if (radio)
            radio->QRadioButton::setChecked(false);
    }
    if (protocols)
        protocols->setExclusive(true);
    // The id -1 with an empty text stands for no choice and nothing to say beside the radios.
    if (protocols && port.protocolSaid)
        ChoiceReach::showRead(protocols, -1, QString(), port.protocolSaid);
    // Nothing shown is the device's until the port is read again.
    for (ThreadRadioButton *radio : {port.dhcp, port.staticIp})
        radio->QRadioButton::setEnabled(false);
    for (ThreadLineEdit *field : port.fields)
        field->QLineEdit::setEnabled(false);
}

// The protocol must already be shown, because the address edits are enabled by whether the static
// radio is ticked at this moment. That is why the reads queue this call behind their own updates.
void NetworkInterface::givePort(const Port &port)
{
    for (ThreadRadioButton *radio : {port.dhcp, port.staticIp})
        radio->QRadioButton::setEnabled(true);
    enableByProtocol(port);
}

void NetworkInterface::clear()
{
    server->clear();
    clearPort(lan);
    clearPort(wan);
    if (dhcpService) {
        dhcpService->setChecked(false);
        dhcpService->QCheckBox::setEnabled(false);
    }
    // With both flags down, the Save buttons refuse until a new read succeeds.
    lanRead = false;
    wanRead = false;
    // The value -1 and the empty arrays mean nothing is held; capture and portInputs then take the
    // protocol from the radios.
    heldLanMode = -1;
    heldLan.clear();
    heldWan.clear();
    // Clicks on either radio are marked on the static one, so clearing that single mark covers the
    // whole protocol choice. Widgets of a port that was not built are null and are skipped.
    for (QWidget *marked : {static_cast<QWidget *>(lan.staticIp), static_cast<QWidget *>(wan.staticIp),
                            static_cast<QWidget *>(dhcpService)}) {
        if (marked)
            UserMark::clear(marked);
    }
}

// A job number of 0 rules the port out whatever the gate says; with a job number, an unset gate
// counts as yes.
bool NetworkInterface::hasWan(const DeviceState &device) const
{
    return jobs.wan && (!wanPort || wanPort(device));
}

void NetworkInterface::applyGate(const DeviceState &device)
{
    server->applyGate();
    if (wan.box)
        wan.box->QGroupBox::setVisible(hasWan(device));
    showDhcpServer();
}

// The group exists only in the one-record form, which also builds the LAN port, so testing
// dhcpServer is enough before lan.staticIp is used.
void NetworkInterface::showDhcpServer()
{
    if (dhcpServer)
        dhcpServer->setVisible(hasWan(page.target().state()) && lan.staticIp->isChecked());
}

quint16 NetworkInterface::port() const
{
    return server->port();
}

void NetworkInterface::enableByProtocol(const Port &port)
{
    for (ThreadLineEdit *field : port.fields)
        field->QLineEdit::setEnabled(port.staticIp->isChecked());
}

void NetworkInterface::radioButtonLANProtocol_clicked()
{
    // Without a LAN port there are no radios or edits to update.
    if (!lan.box)
        return;
    enableByProtocol(lan);
    showDhcpServer();
}

void NetworkInterface::radioButtonWANProtocol_clicked()
{
    enableByProtocol(wan);
}

// Called from the worker thread, so it goes through the Thread widgets' own setters and not the Qt
// base ones. The record must reach the end of the MAC, which the callers ask for as the reply
// length. Protocol 0 ticks DHCP and any other value ticks static.
void NetworkInterface::showRecord(const Port &port, const QByteArray &record)
{
    const bool byDhcp = uchar(record.at(PortRecord::protocol)) == 0;
    (byDhcp ? port.dhcp : port.staticIp)->setChecked(true);
    // A port on DHCP keeps the addresses shown; the device's are not in use.
    if (!byDhcp) {
        for (int i = 0; i < 3; ++i)
            port.fields[i]->setText(addressText(record, PortRecord::addresses + 4 * i));
    }
    if (record.mid(PortRecord::current, 4) != QByteArray(4, '\0'))
        port.labels[1]->setText(QStringLiteral("Current IP:") + addressText(record, PortRecord::current));
    port.labels[0]->setText(QStringLiteral("MAC:") + PortRecord::mac.decode(record).toString());
}

// The server block is read first, and its failure ends the step before any LAN request. A device
// without a LAN port is then done, as its WAN port is read by readWan; the other two forms differ
// in how many requests they need.
bool NetworkInterface::read()
{
    if (!server->read())
        return false;
    if (form == LanForm::None)
        return true;
    if (form == LanForm::OneRecord) {
        // The gateways with a WAN port add the DHCP service byte.
        const bool withService = hasWan(page.target().state());
        // The expected length follows the device: 31 bytes up to the end of the MAC, or 32 when
        // the service byte comes after it. Asking for it here is what makes the later access to
        // byte 31 valid.
        const BusReply reply =
            page.call(ConverterOperations::readLanRecord.replying(PortRecord::mac.end() + (withService ? 1 : 0)));
        if (!page.check(reply, ConverterOperations::readLanRecord))
            return false;
        const QByteArray record = reply.content();
        showRecord(lan, record);
        // Protocol plus twelve address bytes, the same order portInputs sends. With the service
        // byte added the array has 14 bytes, and capture tells the two cases apart by that size.
        heldLan = record.left(13);
        if (withService) {
            dhcpService->setChecked(record.at(PortRecord::dhcpService) != 0);
            heldLan += record.at(PortRecord::dhcpService);
        }
        // After the shows have landed: what the port shows is the device's.
        QMetaObject::invokeMethod(
            this,
            [this] {
                givePort(lan);
                showDhcpServer();
                UserMark::clear(lan.staticIp);
                if (dhcpService) {
                    dhcpService->QCheckBox::setEnabled(true);
                    UserMark::clear(dhcpService);
                }
            },
            Qt::QueuedConnection);
        lanRead = true;
        return true;
    }
    BusReply reply = page.call(ConverterOperations::readLan);
    if (!page.check(reply, ConverterOperations::readLan))
        return false;
    const QByteArray record = reply.content();
    // A record that fails its CRC is a failed read: nothing is shown (nor
    // saved back), and the reads go on.
    const bool sound = ServerBlock::crcHolds(record, 12);
    if (sound) {
        for (int i = 0; i < 3; ++i)
            lan.fields[i]->setText(addressText(record, 4 * i));
    } else {
        page.report(ConverterOperations::readLan.failedText());
        // Nor does it show or take any, also where an earlier read gave it
        // (queued before what the reads below show).
        QMetaObject::invokeMethod(this, [this] { clearPort(lan); }, Qt::QueuedConnection);
    }
    // Asked for even after a CRC failure, so the protocol is still shown and held while the
    // addresses stay locked.
    reply = page.call(ConverterOperations::readLanProtocol);
    if (!page.check(reply, ConverterOperations::readLanProtocol))
        return false;
    heldLanMode = reply.byte(0);
    // 1 is DHCP, 2 a static IP; another protocol is said as read, neither
    // radio ticked, and goes as read until one is clicked.
    const int shownProtocol = heldLanMode == 1 ? 0 : heldLanMode == 2 ? 1 : -1;
    ChoiceReach::showRead(lan.dhcp->group(), shownProtocol, QString::number(heldLanMode), lan.protocolSaid);
    // The current address is a report beside what the LAN Save sends: over
    // a failed read of it no address is shown, and the port's own records,
    // read well, stay the user's to edit and save.
    reply = page.call(ConverterOperations::readCurrentAddress);
    const bool addressRead = page.check(reply, ConverterOperations::readCurrentAddress);
    if (addressRead) {
        const QByteArray current = reply.content();
        lan.labels[0]->setText(QStringLiteral("Current IP Address:") + addressText(current, 0));
        lan.labels[1]->setText(QStringLiteral("Current Mask:") + addressText(current, 4));
        lan.labels[2]->setText(QStringLiteral("Current Gateway:") + addressText(current, 8));
        // The MAC lies in bytes 12 to 17, after the three addresses, so a reply shorter than 18
        // bytes carries none and its label is not written.
        if (current.size() >= 18)
            lan.labels[3]->setText(QStringLiteral("Current MAC:") + Field::hex(12, 6).decode(current).toString());
    }
    // The two results are captured by value because read has usually returned before this runs on
    // the GUI thread. Being queued last, it acts on the protocol and addresses shown above.
    QMetaObject::invokeMethod(
        this,
        [this, sound, addressRead] {
            // Labels left over from an earlier good read are emptied here, so they do not pass for
            // the device's present addresses.
            if (!addressRead) {
                for (ThreadLabel *label : lan.labels)
                    label->setText(QString());
            }
            // A port whose addresses failed their CRC takes no input.
            if (sound)
                givePort(lan);
            showDhcpServer();
            UserMark::clear(lan.staticIp);
        },
        Qt::QueuedConnection);
    // What the LAN save sends has been read.
    lanRead = sound;
    // Only the last request decides the result. A CRC failure was reported above and blocks the
    // LAN save through lanRead, but does not make this step fail.
    return addressRead;
}

// A device without the port succeeds at once, so the job is not stopped by it. Otherwise the
// 31-byte record is shown and its first 13 bytes are held for the next save.
bool NetworkInterface::readWan()
{
    if (!hasWan(page.target().state()))
        return true;
    const BusReply reply = page.call(ConverterOperations::readWan.replying(PortRecord::mac.end()));
    if (!page.check(reply, ConverterOperations::readWan))
        return false;
    showRecord(wan, reply.content());
    heldWan = reply.content().left(13);
    QMetaObject::invokeMethod(
        this,
        [this] {
            givePort(wan);
            UserMark::clear(wan.staticIp);
        },
        Qt::QueuedConnection);
    wanRead = true;
    return true;
}

// Any answer other than Yes counts as a refusal.
bool NetworkInterface::ask(const QString &text)
{
    return UserPrompt::warning(&page, QStringLiteral("warning"), text, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

// Stops at the first empty edit, in the order address, mask, gateway, so the user gets one message
// at a time. The texts are matched to the edits by index.
bool NetworkInterface::checkFilled(const Port &port)
{
    const QStringList refusals{tr("Please input ip address!"), tr("Please input mask!"), tr("Please input gateway!")};
    for (int i = 0; i < 3; ++i) {
        if (port.fields[i]->text().isEmpty()) {
            emit page.signalsMessage(refusals[i], InfoFailure);
            return false;
        }
    }
    return true;
}

QString NetworkInterface::resetHint()
{
    return tr("<font color='#ff0000'>How to restore the factory setting ?\r\nPress the Reset button 15s without "
              "stopping,then release the button,the device will be restored to the factory setting.</font>");
}

// The order matters: a press during a job is turned away first, then a port that was not read, and
// only then is the user asked. Nothing is sent from here; the started job calls for capture and
// saveLan.
void NetworkInterface::pushButtonNetworkInterfaceLAN_clicked()
{
    if (!lan.box || page.pressWaitsForJob(sender()))
        return;
    if (!lanRead) {
        emit page.signalsMessage(DevicePage::notReadYet, InfoFailure);
        return;
    }
    if (form == LanForm::OneRecord) {
        if (!ask(tr("<font color='#0000ff'>LAN interface setting will be modified,do you want to change it?\r\n"
                    "Click 'Yes' to restart the device and use the new setting,it will take a few seconds.\r\n"
                    "Cilck 'No' to return.\r\n\n</font>")
                 + resetHint()))
            return;
        // With DHCP chosen the edits are disabled and may be empty, and portInputs sends the held
        // addresses in their place, so they are checked for a static address only.
        if (lan.staticIp->isChecked() && !checkFilled(lan))
            return;
        page.startSaveJob(jobs.lan);
        return;
    }
    if (!ask(tr("<font color='#0000ff'>LAN interface setting will be modified,do you want to change it?\r\n"
                "Click 'Yes' to restart the device and use the new setting.\r\nCilck 'No' to return.\r\n\n</font>")
             + tr("<font color='#ff0000'>How to restore the factory setting ?\r\nPress the PRG button 15s without "
                  "stopping, the device will be restored to the factory setting 192.168.1.200.</font>")))
        return;
    // This form checks the edits under DHCP too, because capture encodes all three whichever
    // protocol is chosen.
    if (!checkFilled(lan))
        return;
    page.startSaveJob(jobs.lan);
}

void NetworkInterface::pushButtonNetworkInterfaceWAN_clicked()
{
    // The gate is asked again at the press, so the state of the device at that moment decides.
    if (!hasWan(page.target().state()) || page.pressWaitsForJob(sender()))
        return;
    if (!wanRead) {
        emit page.signalsMessage(DevicePage::notReadYet, InfoFailure);
        return;
    }
    if (!ask(tr("<font color='#0000ff'>WAN interface setting will be modified,do you want to change it?\r\n"
                "Click 'Yes' to restart the device and use the new setting,it will take a few seconds.\r\n"
                "Cilck 'No' to return.\r\n\n</font>")
             + resetHint()))
        return;
    if (wan.staticIp->isChecked() && !checkFilled(wan))
        return;
    page.startSaveJob(jobs.wan);
}

QByteArray NetworkInterface::portInputs(const Port &port, const QByteArray &held)
{
    const bool isStatic = port.staticIp->isChecked();
    // A held protocol byte is reused only while the user has not clicked a radio, so an untouched
    // value of 2 goes back as 2 although the static radio's own code is 1.
    const bool protocolHeld = !held.isEmpty() && !UserMark::isMarked(port.staticIp);
    QByteArray inputs(1, protocolHeld ? held.at(PortRecord::protocol) : char(isStatic ? 1 : 0));
    // On DHCP the device does not use the addresses: the edits left alone
    // (and disabled), their bytes go back as the device holds them.
    if (!isStatic && held.size() >= PortRecord::addresses + 12)
        return inputs + held.mid(PortRecord::addresses, 12);
    // Reached for a static port, or under DHCP when no addresses are held. Each address is padded
    // or cut to exactly four bytes, so a short one cannot shift those behind it.
    for (ThreadLineEdit *field : port.fields) {
        QByteArray bytes;
        Field::ipv4(0).encode(bytes, isStatic ? field->text() : QString());
        inputs += bytes.leftJustified(4, '\0', true);
    }
    return inputs;
}

// Runs on the GUI thread when a save starts, so the worker has a fixed copy and later edits do not
// change what is sent. The mark serials are taken along with the values, which lets the clean-up
// after the save recognize the clicks it covered.
void NetworkInterface::capture(int job)
{
    server->capture(job);
    if (form == LanForm::None) {
        // The WAN port alone.
    } else if (job == jobs.lan && form == LanForm::OneRecord) {
        lanSerial = UserMark::serial(lan.staticIp);
        lanInputs = portInputs(lan, heldLan);
        // The DHCP service byte: on with DHCP chosen, else as ticked; older
        // firmware has none. The box left untouched goes back as held.
        if (hasWan(page.target().state())) {
            serviceSerial = UserMark::serial(dhcpService);
            // A serial of 0 means no click since the marks were cleared. DHCP clicked by the user
            // sends 1 even with the box untouched, while a port merely read as DHCP with a held
            // service byte of 0 sends that 0 back.
            const bool dhcpChosen = lanSerial != 0 && lan.dhcp->isChecked();
            if (heldLan.size() > 13 && serviceSerial == 0 && !dhcpChosen)
                lanInputs += heldLan.at(13);
            else
                lanInputs += char(lan.dhcp->isChecked() || dhcpService->isChecked() ? 1 : 0);
        }
    } else if (job == jobs.lan) {
        lanInputs.clear();
        for (ThreadLineEdit *field : lan.fields) {
            QByteArray bytes;
            Field::ipv4(0).encode(bytes, field->text());
            lanInputs += bytes;
        }
        lanSerial = UserMark::serial(lan.staticIp);
        dhcpInput = lan.dhcp->isChecked();
        // A held mode of 3 left alone is sent as 3; a click on static sends 2 and one on DHCP
        // sends 1.
        lanModeInput = heldLanMode >= 0 && lanSerial == 0 ? heldLanMode : (dhcpInput ? 1 : 2);
    }
    // Separate from the chain above, so a device with only a WAN port gets here too. Testing
    // jobs.wan first keeps a job numbered 0 from matching a port that does not exist.
    if (jobs.wan && job == jobs.wan) {
        wanSerial = UserMark::serial(wan.staticIp);
        wanInputs = portInputs(wan, heldWan);
    }
}

// The serials are copied into locals because the queued call runs later, when a new capture may
// already have replaced the members.
void NetworkInterface::lanSaved()
{
    // What was sent is held now; a click made while the save ran stays marked.
    const quint64 protocol = lanSerial;
    const quint64 service = serviceSerial;
    QMetaObject::invokeMethod(
        this,
        [this, protocol, service] {
            UserMark::clearIf(lan.staticIp, protocol);
            if (dhcpService)
                UserMark::clearIf(dhcpService, service);
        },
        Qt::QueuedConnection);
}

void NetworkInterface::saveServer()
{
    server->saveServer();
}

void NetworkInterface::saveDns()
{
    server->saveDns();
}

// Sends only what capture stored. The one-record form is a single write; the other form needs two,
// addresses first, and a failure of the first leaves the protocol unsent.
void NetworkInterface::saveLan()
{
    if (form == LanForm::OneRecord) {
        if (page.check(page.call(ConverterOperations::writeLanRecord, lanInputs), ConverterOperations::writeLanRecord)) {
            // Replaced only after the write was accepted, so after a failure the held bytes are
            // still those of the last good read or save.
            heldLan = lanInputs;
            lanSaved();
            page.report(QStringLiteral("Success!"), InfoSuccess);
        }
        return;
    }
    if (!page.check(page.call(ConverterOperations::writeLan, ServerBlock::withCrc(lanInputs)), ConverterOperations::writeLan))
        return;
    // If this second write fails, the addresses have been sent, but the held mode and the user's
    // mark stay, so the next save sends the chosen mode again.
    if (page.check(page.call(ConverterOperations::writeLanProtocol, QByteArray(1, char(lanModeInput))),
                   ConverterOperations::writeLanProtocol)) {
        heldLanMode = lanModeInput;
        lanSaved();
        page.report(QStringLiteral("Success!"), InfoSuccess);
    }
}

// The same pattern as the one-record LAN save, with only the protocol mark to clear since this
// port has no service box.
void NetworkInterface::saveWan()
{
    if (page.check(page.call(ConverterOperations::writeWan, wanInputs), ConverterOperations::writeWan)) {
        heldWan = wanInputs;
        const quint64 protocol = wanSerial;
        QMetaObject::invokeMethod(
            this, [this, protocol] { UserMark::clearIf(wan.staticIp, protocol); }, Qt::QueuedConnection);
        page.report(QStringLiteral("Success!"), InfoSuccess);
    }
}
