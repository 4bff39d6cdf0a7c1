#include "networkinterface.h"

#include "allowemptyvalidators.h"
#include "comboselect.h"
#include "crc16.h"
#include "devicepage.h"
#include "dnsunlockpassworddlg.h"
#include "generaloperations.h"
#include "queryhelpers.h"
#include "textcut.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString addressPattern =
    QStringLiteral("^((25[0-5]|2[0-4]\\d|[01]?\\d\\d?)\\.){0,3}(25[0-5]|2[0-4]\\d|[01]?\\d\\d?)?$");
const QString noAddress = QStringLiteral("255.255.255.255");
const QString saveStyle = QStringLiteral("QPushButton{background-color: #ffa500; color: black;}");

QByteArray addressBytes(const QString &text)
{
    QByteArray bytes;
    Field::ipv4(0).encode(bytes, text);
    return bytes;
}

QString addressText(const QByteArray &bytes, int offset)
{
    return Field::ipv4(offset).decode(bytes).toString();
}

// Data followed by their CRC, high byte first.
QByteArray withCrc(QByteArray data)
{
    data.append(2, '\0');
    appendCrc(reinterpret_cast<uchar *>(data.data()), quint16(data.size() - 2));
    return data;
}

bool crcHolds(const QByteArray &content, int dataLength)
{
    return content.size() >= dataLength + 2
        && checkCrc(reinterpret_cast<const uchar *>(content.constData()), quint16(dataLength));
}

// The text of a device field: up to its first NUL, 0xFF fill dropped.
QString deviceText(const QByteArray &bytes, bool printableOnly)
{
    QByteArray text = bytes;
    while (!text.isEmpty() && uchar(text.back()) == 0xFF)
        text.chop(1);
    int end = 0;
    while (end < text.size() && text.at(end) != '\0'
           && !(printableOnly && (uchar(text.at(end)) < 32 || uchar(text.at(end)) > 126)))
        ++end;
    return QString::fromUtf8(text.left(end));
}

ThreadLineEdit *addressEdit(QWidget *parent)
{
    auto *edit = new ThreadLineEdit(parent);
    edit->setValidator(new AllowEmptyRegExpValidator(addressPattern, edit));
    return edit;
}

} // namespace

NetworkInterface::NetworkInterface(DevicePage &owner, Gate newServerBlock, Jobs numbers)
    : QObject(&owner)
    , page(owner)
    , gate(std::move(newServerBlock))
    , jobs(numbers)
    , column(new QGroupBox(tr("Network Interface"), &owner))
{
    auto *layout = new QVBoxLayout(column);
    help = new QLabel(column);
    help->setFixedSize(24, 24);
    help->setScaledContents(true);
    help->setPixmap(QPixmap(QStringLiteral(":/myImages/png/help.png")));
    layout->addWidget(help);

    auto *server = new QGroupBox(tr("Server Information"), column);
    auto *serverGrid = new QGridLayout(server);
    styles = new QButtonGroup(server);
    const QStringList styleTexts{tr("Disable Server"), tr("Access Server By Static IP"), tr("Access Server By DomainName")};
    for (int i = 0; i < 3; ++i) {
        styleButtons[i] = new ThreadRadioButton(styleTexts[i], server);
        styles->addButton(styleButtons[i], i);
        serverGrid->addWidget(styleButtons[i], 0, i);
        styleButtons[i]->QRadioButton::setVisible(false);
        connect(styleButtons[i], &QRadioButton::clicked, this, &NetworkInterface::radioButtonServerStyle_clicked);
    }
    styleButtons[0]->QRadioButton::setChecked(true);
    auto *serverSave = new QPushButton(tr("Save"), server);
    serverGrid->addWidget(serverSave, 0, 3, Qt::AlignRight);
    serverGrid->addWidget(new QLabel(tr("Server IP Address:"), server), 1, 0);
    serverCombo = new ThreadComboBox(server);
    serverCombo->setEditable(true);
    QStringList aliases;
    queryStringList(QStringLiteral("select alias from tbl_server_ip"), QStringLiteral("alias"), aliases);
    serverCombo->QComboBox::addItems(aliases);
    serverCombo->lineEdit()->setValidator(
        new AllowEmptyRegExpValidator(addressPattern, serverCombo));
    serverCombo->QComboBox::setEnabled(false);
    serverGrid->addWidget(serverCombo, 1, 1, 1, 2);
    enableBox = new ThreadCheckBox(tr("Enable"), server);
    serverGrid->addWidget(enableBox, 1, 3);
    connect(enableBox, &QCheckBox::toggled, this, &NetworkInterface::checkBoxServerEnable_toggled);
    domainLabel = new QLabel(tr("Domain Name:"), server);
    domainCombo = new ThreadComboBox(server);
    domainCombo->setEditable(true);
    domainCombo->lineEdit()->setMaxLength(48);
    QStringList domains;
    queryStringList(QStringLiteral("select domain from tbl_domain"), QStringLiteral("domain"), domains);
    domainCombo->QComboBox::addItems(domains);
    domainCombo->QComboBox::setEnabled(false);
    domainNote = new ThreadLabel(server);
    domainNote->setTextFormat(Qt::PlainText);
    serverGrid->addWidget(domainLabel, 2, 0);
    serverGrid->addWidget(domainCombo, 2, 1, 1, 2);
    serverGrid->addWidget(domainNote, 2, 3);
    for (QWidget *hidden : {static_cast<QWidget *>(domainLabel), static_cast<QWidget *>(domainCombo),
                            static_cast<QWidget *>(domainNote)})
        hidden->setVisible(false);
    serverGrid->addWidget(new QLabel(tr("Server Password:"), server), 3, 0);
    passwordField = new ThreadLineEdit(server);
    passwordField->setEchoMode(QLineEdit::Password);
    passwordField->setMaxLength(4);
    passwordField->QLineEdit::setEnabled(false);
    serverGrid->addWidget(passwordField, 3, 1, 1, 2);
    layout->addWidget(server);

    dnsGroup = new ThreadGroupBox(tr("DNS Server Information"), column);
    auto *dnsRow = new QHBoxLayout(dnsGroup);
    dnsRow->addWidget(new QLabel(tr("DNS Server:"), dnsGroup));
    dnsField = new ThreadLineEdit(dnsGroup);
    dnsRow->addWidget(dnsField, 1);
    auto *dnsSave = new QPushButton(tr("Save"), dnsGroup);
    dnsRow->addWidget(dnsSave);
    dnsGroup->QGroupBox::setVisible(false);
    layout->addWidget(dnsGroup);

    auto *lan = new QGroupBox(tr("LAN Interface"), column);
    auto *lanGrid = new QGridLayout(lan);
    auto *protocols = new QButtonGroup(lan);
    dhcp = new ThreadRadioButton(tr("DHCP(Obtain an IP address automatically from the network)"), lan);
    staticIp = new ThreadRadioButton(tr("Static IP"), lan);
    protocols->addButton(dhcp, 0);
    protocols->addButton(staticIp, 1);
    dhcp->QRadioButton::setChecked(true);
    lanGrid->addWidget(dhcp, 0, 0, 1, 2);
    lanGrid->addWidget(staticIp, 1, 0, 1, 2);
    auto *lanSave = new QPushButton(tr("Save"), lan);
    lanGrid->addWidget(lanSave, 0, 2, Qt::AlignRight);
    for (ThreadRadioButton *radio : {dhcp, staticIp})
        connect(radio, &QRadioButton::clicked, this, &NetworkInterface::radioButtonLANProtocol_clicked);
    const QStringList lanTexts{tr("IP Address:"), tr("Mask:"), tr("Gateway:")};
    const QPalette contrast = textPaletteForBackground(owner.palette().color(QPalette::Base), 0);
    for (int i = 0; i < 4; ++i) {
        currentLabels[i] = new ThreadLabel(lan);
        currentLabels[i]->setTextFormat(Qt::PlainText);
        currentLabels[i]->QLabel::setPalette(contrast);
    }
    for (int i = 0; i < 3; ++i) {
        lanGrid->addWidget(new QLabel(lanTexts[i], lan), 2 + i, 0);
        lanFields[i] = addressEdit(lan);
        lanGrid->addWidget(lanFields[i], 2 + i, 1);
        lanGrid->addWidget(currentLabels[i], 2 + i, 2);
    }
    lanGrid->addWidget(currentLabels[3], 5, 0, 1, 3);
    layout->addWidget(lan);
    layout->addStretch(1);

    for (QPushButton *save : {serverSave, dnsSave, lanSave})
        save->setStyleSheet(saveStyle);
    connect(serverSave, &QPushButton::clicked, this, &NetworkInterface::pushButtonNetworkInterfaceServerInfo_clicked);
    connect(dnsSave, &QPushButton::clicked, this, &NetworkInterface::pushButtonNetworkInterfaceDNSServer_clicked);
    connect(lanSave, &QPushButton::clicked, this, &NetworkInterface::pushButtonNetworkInterfaceLAN_clicked);
}

QString NetworkInterface::helpText()
{
    return tr("Server Function\r\n\n")
        + tr("By configuring the server function, you can link your system to the internet,and you can use your "
             "mobile app to control your system.You can also program your devices remotely.\r\n")
        + tr("To do that, configure the server information as the following:\r\n")
        + tr("In server information, enable the server function by clicking on Enable, and select one Kez server "
             "from the Server IP Address List.\r\n")
        + tr("Create any 4-digitServer Password; then press Save.\r\n\n") + tr("Lan Interface\r\n\n")
        + tr("In Lan Interface, select the DHCP Setting or select the Static IP and input your network information "
             "manually. Set the IP Address, Subnet Mask, and Gateway; then Press Save.\r\n")
        + tr("You need to press the PRG button on the module for 7 seconds to allow the new network setting to be "
             "saved by the software.\r\n");
}

void NetworkInterface::clear()
{
    for (ThreadComboBox *combo : {serverCombo, domainCombo})
        combo->setCurrentIndex(-1);
    for (ThreadLineEdit *field : {passwordField, dnsField, lanFields[0], lanFields[1], lanFields[2]})
        field->setText(QString());
    domainNote->setText(QString());
    for (ThreadLabel *label : currentLabels)
        label->setText(QString());
    enableBox->setChecked(false);
    serverPort = 6000;
    serverRead = dnsRead = lanRead = false;
}

void NetworkInterface::applyGate(const DeviceState &device)
{
    const bool passes = newBlock(device);
    enableBox->QCheckBox::setVisible(!passes);
    for (ThreadRadioButton *style : styleButtons)
        style->QRadioButton::setVisible(passes);
    for (QWidget *domain : {static_cast<QWidget *>(domainLabel), static_cast<QWidget *>(domainCombo),
                            static_cast<QWidget *>(domainNote), static_cast<QWidget *>(dnsGroup)})
        domain->setVisible(passes);
}

void NetworkInterface::checkBoxServerEnable_toggled(bool checked)
{
    serverCombo->QComboBox::setEnabled(checked);
    passwordField->QLineEdit::setEnabled(checked);
}

void NetworkInterface::radioButtonServerStyle_clicked()
{
    serverCombo->QComboBox::setEnabled(styleButtons[1]->isChecked());
    domainCombo->QComboBox::setEnabled(styleButtons[2]->isChecked());
    passwordField->QLineEdit::setEnabled(!styleButtons[0]->isChecked());
}

void NetworkInterface::radioButtonLANProtocol_clicked()
{
    for (ThreadLineEdit *field : lanFields)
        field->QLineEdit::setEnabled(staticIp->isChecked());
}

void NetworkInterface::showServer(const QString &address)
{
    const QString byAlias = QStringLiteral("select alias from tbl_server_ip where ip=?");
    if (queryExists(byAlias, {address})) {
        QString alias;
        queryString(byAlias, QStringLiteral("alias"), alias, {address});
        serverCombo->QComboBox::setCurrentIndex(
            serverCombo->findText(alias, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    selectOrAppend(serverCombo, address);
}

void NetworkInterface::showDomain(const QString &domain)
{
    selectOrAppend(domainCombo, domain);
}

bool NetworkInterface::read()
{
    if (!(newBlock(page.target().state()) ? readNew() : readOld()))
        return false;
    BusReply reply = page.call(ConverterOperations::readLan);
    if (!page.check(reply, ConverterOperations::readLan))
        return false;
    const QByteArray lan = reply.content();
    const bool sound = crcHolds(lan, 12);
    for (int i = 0; i < 3; ++i)
        lanFields[i]->setText(sound ? addressText(lan, 4 * i) : noAddress);
    reply = page.call(ConverterOperations::readLanProtocol);
    reply.need(1);
    if (!page.check(reply, ConverterOperations::readLanProtocol))
        return false;
    const bool byDhcp = reply.byte(0) == 1;
    (byDhcp ? dhcp : staticIp)->setChecked(true);
    QMetaObject::invokeMethod(this, [this] { radioButtonLANProtocol_clicked(); }, Qt::QueuedConnection);
    // What the LAN save sends has been read.
    lanRead = true;
    reply = page.call(ConverterOperations::readCurrentAddress);
    reply.need(12);
    if (!page.check(reply, ConverterOperations::readCurrentAddress))
        return false;
    const QByteArray current = reply.content();
    currentLabels[0]->setText(QStringLiteral("Current IP Address:") + addressText(current, 0));
    currentLabels[1]->setText(QStringLiteral("Current Mask:") + addressText(current, 4));
    currentLabels[2]->setText(QStringLiteral("Current Gateway:") + addressText(current, 8));
    if (current.size() >= 18)
        currentLabels[3]->setText(QStringLiteral("Current MAC:") + Field::hex(12, 6).decode(current).toString());
    return true;
}

bool NetworkInterface::readOld()
{
    BusReply reply = page.call(ConverterOperations::readServerEnable);
    reply.need(1);
    if (!page.check(reply, ConverterOperations::readServerEnable))
        return false;
    const bool enabled = reply.byte(0) != 0;
    enableBox->setChecked(enabled);
    reply = page.call(ConverterOperations::readServerAddress);
    if (!page.check(reply, ConverterOperations::readServerAddress))
        return false;
    const QByteArray address = reply.content();
    const bool sound = crcHolds(address, 6);
    serverPort = sound ? quint16(uchar(address.at(4)) << 8 | uchar(address.at(5))) : 0xFFFF;
    const QString text = sound ? addressText(address, 0) : noAddress;
    QMetaObject::invokeMethod(this, [this, text] { showServer(text); }, Qt::QueuedConnection);
    reply = page.call(ConverterOperations::readServerPassword);
    if (!page.check(reply, ConverterOperations::readServerPassword))
        return false;
    const QByteArray password = reply.content();
    passwordField->setText(crcHolds(password, 4) ? deviceText(password.left(4), false) : QString());
    QMetaObject::invokeMethod(this, [this, enabled] { checkBoxServerEnable_toggled(enabled); }, Qt::QueuedConnection);
    serverRead = true;
    return true;
}

bool NetworkInterface::readNew()
{
    BusReply reply = page.call(ConverterOperations::readServerInformation);
    reply.need(11);
    if (!page.check(reply, ConverterOperations::readServerInformation))
        return false;
    const QByteArray info = reply.content();
    const QString text = addressText(info, 0);
    serverPort = quint16(uchar(info.at(4)) << 8 | uchar(info.at(5)));
    passwordField->setText(QString::fromLatin1(info.mid(6, 4)).section(QChar(0), 0, 0));
    const int style = uchar(info.at(10)) <= 2 ? uchar(info.at(10)) : 0;
    styleButtons[style]->setChecked(true);
    QMetaObject::invokeMethod(this, [this, text] { showServer(text); }, Qt::QueuedConnection);
    reply = page.call(ConverterOperations::readDomain);
    reply.need(1);
    if (!page.check(reply, ConverterOperations::readDomain))
        return false;
    const QByteArray domain = reply.content();
    const QString name = deviceText(domain.left(48), false);
    QMetaObject::invokeMethod(this, [this, name] { showDomain(name); }, Qt::QueuedConnection);
    if (domain.size() > 48)
        domainNote->setText(deviceText(domain.mid(48), true));
    QMetaObject::invokeMethod(this, [this] { radioButtonServerStyle_clicked(); }, Qt::QueuedConnection);
    serverRead = true;
    reply = page.call(ConverterOperations::readDns);
    reply.need(4);
    if (!page.check(reply, ConverterOperations::readDns))
        return false;
    dnsField->setText(addressText(reply.content(), 0));
    dnsRead = true;
    return true;
}

bool NetworkInterface::ask(const QString &text)
{
    return UserPrompt::warning(&page, QStringLiteral("warning"), text, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

bool NetworkInterface::wasRead(bool part)
{
    if (!part)
        emit page.signalsMessage(DevicePage::notReadYet, InfoFailure);
    return part;
}

void NetworkInterface::pushButtonNetworkInterfaceServerInfo_clicked()
{
    if (page.isThreadRunning() || !wasRead(serverRead))
        return;
    if (!ask(tr("<font color='#0000ff'>Network interface setting will be modified,do you want to change it?\r\n"
                "Click 'Yes' to restart the device and use the new setting.\r\nCilck 'No' to return.\r\n</font>")))
        return;
    const bool passes = newBlock(page.deviceState());
    QString refusal;
    if ((!passes || styleButtons[1]->isChecked()) && serverCombo->currentText().isEmpty())
        refusal = tr("Please input server ip address!");
    else if (passes && styleButtons[2]->isChecked() && domainCombo->currentText().isEmpty())
        refusal = tr("Please input domain name!");
    else if (!passwordField->text().isEmpty() && passwordField->text().size() != 4)
        refusal = tr("The length of server password is 4 characters,please input again!");
    if (!refusal.isEmpty()) {
        emit page.signalsMessage(refusal, InfoFailure);
        return;
    }
    page.startJob(jobs.server);
}

void NetworkInterface::pushButtonNetworkInterfaceDNSServer_clicked()
{
    if (!newBlock(page.deviceState()) || page.isThreadRunning() || !wasRead(dnsRead))
        return;
    if (dnsField->text().isEmpty()) {
        emit page.signalsMessage(tr("Please input dns server!"), InfoFailure);
        return;
    }
    if (!ask(tr("<font color='#0000ff'>If the DNS server address is modified,the connection to the remote server "
                "may be lost,which may cause remote control and push messages to become unusable,are you sure to "
                "continue?\r\n\n</font>")))
        return;
    DNSUnlockPasswordDlg unlock(&page);
    if (unlock.exec() != QDialog::Accepted)
        return;
    page.startJob(jobs.dns);
}

void NetworkInterface::pushButtonNetworkInterfaceLAN_clicked()
{
    if (page.isThreadRunning() || !wasRead(lanRead))
        return;
    if (!ask(tr("<font color='#0000ff'>LAN interface setting will be modified,do you want to change it?\r\n"
                "Click 'Yes' to restart the device and use the new setting.\r\nCilck 'No' to return.\r\n\n</font>")
             + tr("<font color='#ff0000'>How to restore the factory setting ?\r\nPress the PRG button 15s without "
                  "stopping, the device will be restored to the factory setting 192.168.1.200.</font>")))
        return;
    const QStringList refusals{tr("Please input ip address!"), tr("Please input mask!"), tr("Please input gateway!")};
    for (int i = 0; i < 3; ++i) {
        if (lanFields[i]->text().isEmpty()) {
            emit page.signalsMessage(refusals[i], InfoFailure);
            return;
        }
    }
    page.startJob(jobs.lan);
}

void NetworkInterface::capture(int job)
{
    inputs.newBlock = newBlock(page.deviceState());
    if (job == jobs.server) {
        QString server = serverCombo->currentText();
        const QString byAlias = QStringLiteral("select ip from tbl_server_ip where alias=?");
        if (queryExists(byAlias, {server}))
            queryString(byAlias, QStringLiteral("ip"), server, {server});
        inputs.address = addressBytes(server);
        // As many bytes as the password has characters (0 or 4), the rest 0.
        inputs.password = passwordField->text().toUtf8().left(4);
        inputs.password.append(QByteArray(4 - inputs.password.size(), '\0'));
        inputs.style = qMax(0, styles->checkedId());
        inputs.enable = enableBox->isChecked();
        inputs.domain = domainCombo->currentText();
    } else if (job == jobs.dns) {
        inputs.dns = addressBytes(dnsField->text());
    } else if (job == jobs.lan) {
        inputs.lan.clear();
        for (ThreadLineEdit *field : lanFields)
            inputs.lan += addressBytes(field->text());
        inputs.dhcp = dhcp->isChecked();
    }
}

void NetworkInterface::saveServer()
{
    const QByteArray portBytes = QByteArray(1, char(serverPort >> 8)) + QByteArray(1, char(serverPort & 0xFF));
    if (inputs.newBlock) {
        const QByteArray info = inputs.address + portBytes + inputs.password + QByteArray(1, char(inputs.style));
        if (!page.check(page.call(ConverterOperations::writeServerInformation, info),
                        ConverterOperations::writeServerInformation))
            return;
        // The domain goes with it whatever the style; cut at a character boundary.
        QByteArray domain;
        Field::text(0, 48).encode(domain, inputs.domain);
        if (!page.check(page.call(ConverterOperations::writeDomain, domain), ConverterOperations::writeDomain))
            return;
    } else {
        // Any reply counts: the old block does not answer with a status.
        for (const auto &write : {qMakePair(ConverterOperations::writeServerAddress, withCrc(inputs.address + portBytes)),
                                  qMakePair(ConverterOperations::writeServerPassword, withCrc(inputs.password)),
                                  qMakePair(ConverterOperations::writeServerEnable,
                                            QByteArray(1, char(inputs.enable ? 1 : 0)))}) {
            if (!page.check(page.call(write.first, write.second), write.first))
                return;
        }
    }
    page.report(QStringLiteral("Success!"), InfoSuccess);
}

void NetworkInterface::saveDns()
{
    if (page.check(page.call(ConverterOperations::writeDns, inputs.dns), ConverterOperations::writeDns))
        page.report(QStringLiteral("Success!"), InfoSuccess);
}

void NetworkInterface::saveLan()
{
    if (!page.check(page.call(ConverterOperations::writeLan, withCrc(inputs.lan)), ConverterOperations::writeLan))
        return;
    if (page.check(page.call(ConverterOperations::writeLanProtocol, QByteArray(1, char(inputs.dhcp ? 1 : 2))),
                   ConverterOperations::writeLanProtocol))
        page.report(QStringLiteral("Success!"), InfoSuccess);
}
