#include "networkconfigdlg.h"

#include "allowemptyvalidators.h"
#include "cloudrequests.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "httpclient.h"
#include "passwordprotection.h"
#include "queryhelpers.h"
#include "settings.h"
#include "utilities.h"
#include "workingdatabase.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char macMask[] = "hh-hh-hh-hh-hh-hh-hh-hh";

} // namespace

NetworkConfigDlg::NetworkConfigDlg(QWidget *parent)
    : MyDialog(parent)
    , localNetwork(new QRadioButton(tr("Local Network"), this))
    , cloudServer(new QRadioButton(tr("Cloud Server"), this))
    , dnsServer(new QRadioButton(tr("DNS Server"), this))
    , byDomain(new QRadioButton(tr("Access Server By DomainName"), this))
    , byStaticIp(new QRadioButton(tr("Access Server By Static IP"), this))
    , connectionType(new QButtonGroup(this))
    , serverStyle(new QButtonGroup(this))
    , mac(new QComboBox(this))
    , password(new QLineEdit(this))
    , domain(new QComboBox(this))
    , serverIpCombo(new QComboBox(this))
    , routerDomain(new QLineEdit(this))
    , accessToken(new QLineEdit(this))
    , hostIpCombo(new QComboBox(this))
{
    setObjectName(QStringLiteral("NetworkConfigDlg"));
    setWindowTitle(tr("Network Configuration"));

    auto *typeBox = new QGroupBox(tr("Connection Type"), this);
    auto *typeRow = new QHBoxLayout(typeBox);
    typeRow->addWidget(localNetwork);
    typeRow->addWidget(cloudServer);
    typeRow->addWidget(dnsServer);
    connectionType->addButton(localNetwork, 0);
    connectionType->addButton(cloudServer, 1);
    connectionType->addButton(dnsServer, 2);
    localNetwork->setChecked(true);

    auto *serverBox = new QGroupBox(tr("Server Information"), this);
    auto *grid = new QGridLayout(serverBox);
    auto *styleRow = new QHBoxLayout;
    styleRow->addWidget(byDomain);
    styleRow->addWidget(byStaticIp);
    serverStyle->addButton(byDomain, 0);
    serverStyle->addButton(byStaticIp, 1);
    byDomain->setChecked(true);
    grid->addLayout(styleRow, 0, 0, 1, 3);

    mac->setEditable(true);
    mac->lineEdit()->setInputMask(QString::fromLatin1(macMask));
    QStringList macs;
    queryStringList(QStringLiteral("select ip_port_mac from tbl_ip_port_mac order by update_time desc"),
                    QStringLiteral("ip_port_mac"), macs);
    mac->addItems(macs);
    auto *remove = new QPushButton(tr("Remove"), serverBox);
    remove->setObjectName(QStringLiteral("pushButtonRemove"));
    grid->addWidget(new QLabel(tr("MAC Address:"), serverBox), 1, 0);
    grid->addWidget(mac, 1, 1);
    grid->addWidget(remove, 1, 2);

    password->setEchoMode(QLineEdit::Password);
    password->setMaxLength(4);
    grid->addWidget(new QLabel(tr("Password:"), serverBox), 2, 0);
    grid->addWidget(password, 2, 1);

    domain->setEditable(false);
    QStringList domains;
    queryStringList(QStringLiteral("select domain from tbl_domain"), QStringLiteral("domain"), domains);
    domain->addItems(domains);
    grid->addWidget(new QLabel(tr("Domain Name:"), serverBox), 3, 0);
    grid->addWidget(domain, 3, 1);

    serverIpCombo->setEditable(true);
    QStringList aliases;
    queryStringList(QStringLiteral("select alias from tbl_server_ip"), QStringLiteral("alias"), aliases);
    serverIpCombo->addItems(aliases);
    serverIpCombo->lineEdit()->setValidator(
        new AddressValidator(serverIpCombo));
    serverIpCombo->setEnabled(false);
    grid->addWidget(new QLabel(tr("Server IP Address:"), serverBox), 4, 0);
    grid->addWidget(serverIpCombo, 4, 1);

    grid->addWidget(new QLabel(tr("Domain Name By Router:"), serverBox), 5, 0);
    grid->addWidget(routerDomain, 5, 1);

    accessToken->setReadOnly(true);
    accessToken->setStyleSheet(QStringLiteral("QLineEdit {font-size: 16px;font-weight: bold;color: blue;}"));
    auto *registerButton = new QPushButton(tr("Register"), serverBox);
    registerButton->setObjectName(QStringLiteral("pushButtonRegister"));
    grid->addWidget(new QLabel(tr("Access Token:"), serverBox), 6, 0);
    grid->addWidget(accessToken, 6, 1);
    grid->addWidget(registerButton, 6, 2);
    grid->setRowStretch(7, 1);

    auto *addressBox = new QGroupBox(tr("Network Address"), this);
    auto *addressGrid = new QGridLayout(addressBox);
    hostIpCombo->setEditable(false);
    addressGrid->addWidget(new QLabel(tr("IP Address:"), addressBox), 0, 0);
    addressGrid->addWidget(hostIpCombo, 0, 1);
    addressGrid->setColumnStretch(2, 1);
    addressGrid->setRowStretch(1, 1);

    auto *ok = new QPushButton(tr("Ok"), this);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    ok->setObjectName(QStringLiteral("pushButtonOk"));
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(typeBox);
    layout->addWidget(serverBox);
    layout->addWidget(addressBox);
    layout->addLayout(buttons);
    layout->addStretch(1);

    connect(mac, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &NetworkConfigDlg::comboBoxChange);
    connect(remove, &QPushButton::clicked, this, &NetworkConfigDlg::pushButtonRemove_clicked);
    connect(byDomain, &QRadioButton::clicked, this, &NetworkConfigDlg::radioButtonServerStyle_clicked);
    connect(byStaticIp, &QRadioButton::clicked, this, &NetworkConfigDlg::radioButtonServerStyle_clicked);
    connect(registerButton, &QPushButton::clicked, this, &NetworkConfigDlg::pushButtonRegister_clicked);
    connect(ok, &QPushButton::clicked, this, &NetworkConfigDlg::pushButtonOk_clicked);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);

    registrationTimer.setSingleShot(true);
    connect(&registrationTimer, &QTimer::timeout, this, &NetworkConfigDlg::registrationTimedOut);
    newHttpClient();

    setFixedSizeScaled(550, 420);
}

void NetworkConfigDlg::newHttpClient()
{
    // A request given up must not answer later: its client goes with it.
    if (http) {
        http->disconnect(this);
        http->deleteLater();
    }
    http = new HttpClient(this);
    connect(http, &HttpClient::signalsReplyFinished, this, &NetworkConfigDlg::slotsReplyFinished);
    connect(http, &HttpClient::signalsReplyErrorString, this, &NetworkConfigDlg::slotsReplyErrorString);
}

QString NetworkConfigDlg::macText() const
{
    // The mask's hyphens alone are an empty field.
    const QString text = mac->currentText();
    return QString(text).remove(QLatin1Char('-')).trimmed().isEmpty() ? QString() : text;
}

void NetworkConfigDlg::enableServerBoxes()
{
    domain->setEnabled(byDomain->isChecked());
    serverIpCombo->setEnabled(byStaticIp->isChecked());
}

void NetworkConfigDlg::loadNetworkSettings()
{
    fillingDeviceCombo = true;
    fillHostIpList();
    if (QAbstractButton *button = connectionType->button(netStyle))
        button->setChecked(true);
    if (!ipPortMac.isEmpty()) {
        int index = mac->findText(ipPortMac, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) {
            mac->addItem(ipPortMac);
            index = mac->count() - 1;
        }
        mac->setCurrentIndex(index);
    }
    password->setText(networkPassword);
    if (!serverIp.isEmpty()) {
        const int domainIndex = domain->findText(serverIp, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (domainIndex >= 0) {
            domain->setCurrentIndex(domainIndex);
            byDomain->setChecked(true);
        } else {
            byStaticIp->setChecked(true);
            QString alias;
            const QString sql = QStringLiteral("select alias from tbl_server_ip where ip=?");
            if (queryExists(sql, {serverIp})) {
                queryString(sql, QStringLiteral("alias"), alias, {serverIp});
                const int aliasIndex = serverIpCombo->findText(alias, Qt::MatchExactly | Qt::MatchCaseSensitive);
                if (aliasIndex >= 0)
                    serverIpCombo->setCurrentIndex(aliasIndex);
            } else {
                serverIpCombo->addItem(serverIp);
                serverIpCombo->setCurrentIndex(serverIpCombo->count() - 1);
            }
        }
        enableServerBoxes();
    }
    routerDomain->setText(domainName);
    const int hostIndex = hostIpCombo->findText(hostIp, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (hostIndex >= 0)
        hostIpCombo->setCurrentIndex(hostIndex);
    fillingDeviceCombo = false;
}

void NetworkConfigDlg::fillHostIpList()
{
    hostIpCombo->clear();
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress &address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isNull()
            && address != QHostAddress(QHostAddress::LocalHost))
            hostIpCombo->addItem(address.toString());
    }
    // Without any other address the bus talks on loopback, as at start-up.
    if (hostIpCombo->count() == 0)
        hostIpCombo->addItem(QStringLiteral("127.0.0.1"));
}

void NetworkConfigDlg::comboBoxChange(int index)
{
    if (sender() != mac || index < 0 || fillingDeviceCombo)
        return;
    const QString text = macText();
    const QString sql = QStringLiteral("select password from tbl_ip_port_mac where ip_port_mac=?");
    if (text.isEmpty() || !queryExists(sql, {text}))
        return;
    QString stored;
    queryString(sql, QStringLiteral("password"), stored, {text});
    password->setText(revealPassword(stored));
}

void NetworkConfigDlg::radioButtonServerStyle_clicked()
{
    enableServerBoxes();
}

void NetworkConfigDlg::pushButtonRemove_clicked()
{
    const QString text = macText();
    if (text.isEmpty()) {
        emit signalsMessage(tr("The mac address is empty!"), InfoFailure);
        return;
    }
    if (!isValidMacText(text)) {
        emit signalsMessage(tr("The mac address is invalid!"), InfoFailure);
        return;
    }
    if (!queryExists(QStringLiteral("select id from tbl_ip_port_mac where ip_port_mac=?"), {text})) {
        emit signalsMessage(tr("The mac address has not been added yet!"), InfoFailure);
        return;
    }
    workDatabase.execDML(QStringLiteral("delete from tbl_ip_port_mac where ip_port_mac=?"), {text});
    const int index = mac->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        mac->removeItem(index);
    mac->setCurrentIndex(-1);
    mac->clearEditText();
    password->clear();
}

void NetworkConfigDlg::pushButtonRegister_clicked()
{
    const QString macAddress = macText();
    if (macAddress.isEmpty()) {
        emit signalsMessage(tr("Please input mac address!"), InfoFailure);
        return;
    }
    if (!isValidMacText(macAddress)) {
        emit signalsMessage(tr("The mac address is invalid,please input again!"), InfoFailure);
        return;
    }
    QString host;
    if (byStaticIp->isChecked()) {
        const QString text = serverIpCombo->currentText();
        if (text.isEmpty()) {
            emit signalsMessage(tr("Please input server ip address!"), InfoFailure);
            return;
        }
        host = text;
        queryString(QStringLiteral("select ip from tbl_server_ip where alias=?"), QStringLiteral("ip"), host, {text});
    } else {
        host = domain->currentText();
        if (host.isEmpty()) {
            emit signalsMessage(tr("Please select domain name!"), InfoFailure);
            return;
        }
    }
    if (registering) {
        emit signalsMessage(tr("Registering...,please wait a moment"), InfoFailure);
        return;
    }
    accessToken->clear();
    const QString url = CloudRequests::registrationTokenUrl(host);
    if (url.isEmpty()) {
        emit signalsMessage(tr("The server address is invalid!"), InfoFailure);
        return;
    }
    registering = true;
    registrationTimer.start(registrationTimeoutMs);
    http->postJson(url, CloudRequests::registrationTokenBody(macAddress, machineUniqueId()));
}

void NetworkConfigDlg::registrationTimedOut()
{
    if (!registering)
        return;
    registering = false;
    newHttpClient();
    emit signalsMessage(tr("Get Registration Token (Time Out)!"), InfoFailure);
}

void NetworkConfigDlg::slotsReplyFinished(QByteArray data)
{
    registrationTimer.stop();
    registering = false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QJsonObject answer = document.object();
    if (!answer.contains(QStringLiteral("code")))
        return;
    const QJsonValue code = answer.value(QStringLiteral("code"));
    // A code that is no number counts as 0.
    if (code.toInt() != 0) {
        const QJsonValue message = answer.value(QStringLiteral("msg"));
        if (message.isString())
            emit signalsMessage(message.toString(), InfoFailure);
        return;
    }
    const QJsonObject payload = answer.value(QStringLiteral("data")).toObject();
    const QJsonValue token = payload.value(QStringLiteral("token"));
    if (!token.isString())
        return;
    accessToken->setText(token.toString());
    emit signalsMessage(tr("success."), InfoSuccess);
}

void NetworkConfigDlg::slotsReplyErrorString(QString errorString)
{
    registrationTimer.stop();
    registering = false;
    emit signalsMessage(errorString, InfoFailure);
}

void NetworkConfigDlg::pushButtonOk_clicked()
{
    const QString macAddress = macText();
    if (cloudServer->isChecked()) {
        if (macAddress.isEmpty()) {
            emit signalsMessage(tr("Please input mac address!"), InfoFailure);
            return;
        }
        if (!isValidMacText(macAddress)) {
            emit signalsMessage(tr("The mac address is invalid,please input again!"), InfoFailure);
            return;
        }
        if (!password->text().isEmpty() && password->text().size() != 4) {
            emit signalsMessage(tr("The length of password is 4 characters,please input again!"), InfoFailure);
            return;
        }
        if (byStaticIp->isChecked() ? serverIpCombo->currentText().isEmpty() : domain->currentText().isEmpty()) {
            emit signalsMessage(byStaticIp->isChecked() ? tr("Please input server ip address!")
                                                        : tr("Please select domain name!"),
                                InfoFailure);
            return;
        }
    } else if (dnsServer->isChecked() && routerDomain->text().isEmpty()) {
        emit signalsMessage(tr("Please input domain name by router!"), InfoFailure);
        return;
    }
    if (hostIpCombo->currentText().isEmpty()) {
        emit signalsMessage(tr("Please input host ip!"), InfoFailure);
        return;
    }

    netStyle = localNetwork->isChecked() ? 0 : (cloudServer->isChecked() ? 1 : 2);
    ipPortMac = macAddress;
    networkPassword = password->text();
    if (!macAddress.isEmpty() && isValidMacText(macAddress)) {
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
        const QString stored = protectPassword(password->text());
        if (queryExists(QStringLiteral("select id from tbl_ip_port_mac where ip_port_mac=?"), {macAddress}))
            workDatabase.execDML(
                QStringLiteral("update tbl_ip_port_mac set password=?,update_time=? where ip_port_mac=?"),
                {stored, now, macAddress});
        else
            workDatabase.execDML(
                QStringLiteral("insert into tbl_ip_port_mac(ip_port_mac,password,update_time) values(?,?,?)"),
                {macAddress, stored, now});
    }
    if (byStaticIp->isChecked()) {
        const QString text = serverIpCombo->currentText();
        serverIp = text;
        queryString(QStringLiteral("select ip from tbl_server_ip where alias=?"), QStringLiteral("ip"), serverIp,
                    {text});
    } else {
        serverIp = domain->currentText();
    }
    domainName = routerDomain->text();
    hostIp = hostIpCombo->currentText();
    saveNetworkSettings();
    accept();
}
