#include "networkinterface.h"

#include "allowemptyvalidators.h"
#include "devicepage.h"
#include "generaloperations.h"
#include "serverblock.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString addressText(const QByteArray &bytes, int offset)
{
    return Field::ipv4(offset).decode(bytes).toString();
}

ThreadLineEdit *addressEdit(QWidget *parent)
{
    auto *edit = new ThreadLineEdit(parent);
    edit->setValidator(new AllowEmptyRegExpValidator(ServerBlock::addressPattern(), edit));
    return edit;
}

ServerBlock::Layout gatewayLayout(Gate newServerBlock, const NetworkInterface::Jobs &jobs)
{
    ServerBlock::Layout layout = ServerBlock::Layout::gatewayWhen(std::move(newServerBlock), jobs.server, jobs.dns);
    layout.dnsValidator = true;
    return layout;
}

} // namespace

NetworkInterface::NetworkInterface(DevicePage &owner, Gate newServerBlock, Jobs numbers)
    : QObject(&owner)
    , page(owner)
    , jobs(numbers)
    , column(new QGroupBox(tr("Network Interface"), &owner))
    , server(new ServerBlock(owner, gatewayLayout(std::move(newServerBlock), numbers)))
{
    auto *layout = new QVBoxLayout(column);
    help = new QLabel(column);
    help->setFixedSize(24, 24);
    help->setScaledContents(true);
    help->setPixmap(QPixmap(QStringLiteral(":/myImages/png/help.png")));
    layout->addWidget(help);
    layout->addWidget(server->group());
    layout->addWidget(server->dnsBox());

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

    lanSave->setStyleSheet(QStringLiteral("QPushButton{background-color: #ffa500; color: black;}"));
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
    server->clear();
    for (ThreadLineEdit *field : lanFields)
        field->setText(QString());
    for (ThreadLabel *label : currentLabels)
        label->setText(QString());
    lanRead = false;
}

void NetworkInterface::applyGate(const DeviceState &device)
{
    Q_UNUSED(device)
    server->applyGate();
}

quint16 NetworkInterface::port() const
{
    return server->port();
}

void NetworkInterface::radioButtonLANProtocol_clicked()
{
    for (ThreadLineEdit *field : lanFields)
        field->QLineEdit::setEnabled(staticIp->isChecked());
}

bool NetworkInterface::read()
{
    if (!server->read())
        return false;
    BusReply reply = page.call(ConverterOperations::readLan);
    if (!page.check(reply, ConverterOperations::readLan))
        return false;
    const QByteArray lan = reply.content();
    // A record that fails its CRC is a failed read: nothing is shown (nor
    // saved back), and the reads go on.
    const bool sound = ServerBlock::crcHolds(lan, 12);
    if (sound) {
        for (int i = 0; i < 3; ++i)
            lanFields[i]->setText(addressText(lan, 4 * i));
    } else {
        page.report(ConverterOperations::readLan.failedText());
    }
    reply = page.call(ConverterOperations::readLanProtocol);
    reply.need(1);
    if (!page.check(reply, ConverterOperations::readLanProtocol))
        return false;
    const bool byDhcp = reply.byte(0) == 1;
    (byDhcp ? dhcp : staticIp)->setChecked(true);
    QMetaObject::invokeMethod(this, [this] { radioButtonLANProtocol_clicked(); }, Qt::QueuedConnection);
    // What the LAN save sends has been read.
    lanRead = sound;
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

bool NetworkInterface::ask(const QString &text)
{
    return UserPrompt::warning(&page, QStringLiteral("warning"), text, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void NetworkInterface::pushButtonNetworkInterfaceLAN_clicked()
{
    if (page.isThreadRunning())
        return;
    if (!lanRead) {
        emit page.signalsMessage(DevicePage::notReadYet, InfoFailure);
        return;
    }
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
    server->capture(job);
    if (job == jobs.lan) {
        lanInputs.clear();
        for (ThreadLineEdit *field : lanFields) {
            QByteArray bytes;
            Field::ipv4(0).encode(bytes, field->text());
            lanInputs += bytes;
        }
        dhcpInput = dhcp->isChecked();
    }
}

void NetworkInterface::saveServer()
{
    server->saveServer();
}

void NetworkInterface::saveDns()
{
    server->saveDns();
}

void NetworkInterface::saveLan()
{
    if (!page.check(page.call(ConverterOperations::writeLan, ServerBlock::withCrc(lanInputs)), ConverterOperations::writeLan))
        return;
    if (page.check(page.call(ConverterOperations::writeLanProtocol, QByteArray(1, char(dhcpInput ? 1 : 2))),
                   ConverterOperations::writeLanProtocol))
        page.report(QStringLiteral("Success!"), InfoSuccess);
}
