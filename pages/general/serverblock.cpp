#include "serverblock.h"

#include "broadcastsocket.h"
#include "choicereach.h"

#include "allowemptyvalidators.h"
#include "comboselect.h"
#include "crc16.h"
#include "devicepage.h"
#include "dnsunlockpassworddlg.h"
#include "queryhelpers.h"
#include "textcut.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>

namespace {

const QString saveStyle = QStringLiteral("QPushButton{background-color: #ffa500; color: black;}");

// Numbers of a dotted address: each empty or 0-255; at most four.
bool dottedNumbers(const QString &text, bool allFour)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() > 4 || (allFour && parts.size() != 4))
        return false;
    static const QRegularExpression number(QStringLiteral("^\\d{1,3}$"));
    for (const QString &part : parts) {
        if (part.isEmpty() && !allFour)
            continue;
        if (!number.match(part).hasMatch() || part.toInt() > 255)
            return false;
    }
    return true;
}

// The bytes of a field a save sends: while the user left its editor alone
// since the read or the last save, those the device holds (record starts as
// them); once touched, the code of what the editor holds.
void keepOrEncode(QByteArray &record, const QByteArray &held, bool touched, const Field &field,
                  const QVariant &shown)
{
    if (!touched && held.size() >= field.end())
        return;
    field.encode(record, shown);
}

bool anyMarked(std::initializer_list<const QWidget *> editors)
{
    for (const QWidget *editor : editors) {
        if (UserMark::isMarked(editor))
            return true;
    }
    return false;
}

// The style a record's mode byte shows: another value shows as none.
int styleShown(const QByteArray &record)
{
    const int mode = ServerRecord::mode.decode(record).toInt();
    return mode == 1 || mode == 2 ? mode : 0;
}

} // namespace

ServerBlock::Layout ServerBlock::Layout::styledWhen(Gate styleForm, int serverJob, int dnsJob)
{
    Layout layout;
    layout.styleForm = std::move(styleForm);
    layout.serverJob = serverJob;
    layout.dnsJob = dnsJob;
    return layout;
}

ServerBlock::Layout ServerBlock::Layout::enableOnly(int serverJob, bool plain)
{
    Layout layout;
    layout.serverJob = serverJob;
    layout.plain = plain;
    return layout;
}

ServerBlock::Layout ServerBlock::Layout::gatewayWhen(Gate styleForm, int serverJob, int dnsJob)
{
    Layout layout = styledWhen(std::move(styleForm), serverJob, dnsJob);
    layout.gateway = true;
    layout.question =
        tr("<font color='#0000ff'>Network interface setting will be modified,do you want to change it?\r\n"
           "Click 'Yes' to restart the device and use the new setting.\r\nCilck 'No' to return.\r\n</font>");
    return layout;
}

ServerBlock::ServerBlock(DevicePage &owner, Layout form)
    : QObject(&owner)
    , page(owner)
    , layout(std::move(form))
    , ipGroup(new ThreadGroupBox(layout.gateway ? tr("Server Information") : tr("IP Address"), &owner))
{
    auto *grid = new QGridLayout(ipGroup);
    const QPalette valuePalette = textPaletteForBackground(owner.palette().color(QPalette::Base), 0);
    // The gateways have no current address row: the styles lead.
    const int top = layout.gateway ? -1 : 0;
    currentValue = new ThreadLabel(ipGroup);
    currentValue->setTextFormat(Qt::PlainText);
    currentValue->QLabel::setPalette(valuePalette);
    if (layout.gateway) {
        currentValue->hide();
    } else {
        grid->addWidget(new QLabel(tr("Device Information:"), ipGroup), 0, 0);
        grid->addWidget(currentValue, 0, 1, 1, 2);
    }
    auto *serverSave = new QPushButton(tr("Save"), ipGroup);
    grid->addWidget(serverSave, 0, 3, Qt::AlignRight);

    styles = new QButtonGroup(ipGroup);
    const QStringList styleTexts{tr("Disable Server"), tr("Access Server By Static IP"),
                                 tr("Access Server By DomainName")};
    for (int i = 0; i < 3; ++i) {
        styleButtons[i] = new ThreadRadioButton(styleTexts[i], ipGroup);
        styles->addButton(styleButtons[i], i);
        grid->addWidget(styleButtons[i], top + 1, i);
        styleButtons[i]->QRadioButton::setVisible(false);
        connect(styleButtons[i], &QRadioButton::clicked, this, &ServerBlock::radioButtonServerStyle_clicked);
    }
    styleButtons[0]->QRadioButton::setChecked(true);
    // A style no radio names, said as read beside them.
    styleSaid = new QLabel(ipGroup);
    styleSaid->hide();
    grid->addWidget(styleSaid, top + 1, 3);

    grid->addWidget(new QLabel(tr("Server IP Address:"), ipGroup), top + 2, 0);
    serverCombo = new ThreadComboBox(ipGroup);
    serverCombo->setEditable(true);
    QStringList aliases;
    queryStringList(QStringLiteral("select alias from tbl_server_ip"), QStringLiteral("alias"), aliases);
    serverCombo->QComboBox::addItems(aliases);
    serverCombo->setCurrentIndex(-1);
    serverCombo->lineEdit()->setValidator(new AddressValidator(serverCombo));
    serverCombo->QComboBox::setEnabled(false);
    grid->addWidget(serverCombo, top + 2, 1, 1, 2);
    enableBox = new ThreadCheckBox(tr("Enable"), ipGroup);
    grid->addWidget(enableBox, top + 2, 3);
    connect(enableBox, &QCheckBox::toggled, this, &ServerBlock::checkBoxServerEnable_toggled);

    domainLabel = new QLabel(tr("Domain Name:"), ipGroup);
    domainCombo = new ThreadComboBox(ipGroup);
    domainCombo->setEditable(true);
    TextCut::capUtf8Bytes(domainCombo->lineEdit(), 48);
    QStringList domains;
    queryStringList(QStringLiteral("select domain from tbl_domain"), QStringLiteral("domain"), domains);
    domainCombo->QComboBox::addItems(domains);
    domainCombo->setCurrentIndex(-1);
    domainCombo->QComboBox::setEnabled(false);
    domainNote = new ThreadLabel(ipGroup);
    domainNote->setTextFormat(Qt::PlainText);
    domainNote->QLabel::setPalette(valuePalette);
    grid->addWidget(domainLabel, top + 3, 0);
    grid->addWidget(domainCombo, top + 3, 1, 1, 2);
    grid->addWidget(domainNote, top + 3, 3);
    for (QWidget *hidden : {static_cast<QWidget *>(domainLabel), static_cast<QWidget *>(domainCombo),
                            static_cast<QWidget *>(domainNote)})
        hidden->setVisible(false);

    grid->addWidget(new QLabel(tr("Server Password:"), ipGroup), top + 4, 0);
    passwordField = new ThreadLineEdit(ipGroup);
    passwordField->setEchoMode(QLineEdit::Password);
    passwordField->setMaxLength(4);
    passwordField->QLineEdit::setEnabled(false);
    grid->addWidget(passwordField, top + 4, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    connect(serverSave, &QPushButton::clicked, this, &ServerBlock::pushButtonIpAddress_clicked);

    if (layout.dnsJob) {
        dnsGroup = new ThreadGroupBox(tr("DNS Server Information"), &owner);
        auto *row = new QHBoxLayout(dnsGroup);
        row->addWidget(new QLabel(tr("DNS Server:"), dnsGroup));
        dnsField = new ThreadLineEdit(dnsGroup);
        dnsField->setValidator(new AddressValidator(dnsField));
        row->addWidget(dnsField, 1);
        auto *dnsSave = new QPushButton(tr("Save"), dnsGroup);
        row->addWidget(dnsSave, 0, Qt::AlignRight);
        dnsSave->setStyleSheet(saveStyle);
        dnsGroup->QGroupBox::setVisible(false);
        connect(dnsSave, &QPushButton::clicked, this, &ServerBlock::pushButtonNetworkInterfaceDNSServer_clicked);
    }
    if (!layout.plain)
        serverSave->setStyleSheet(saveStyle);
    // The gates follow each firmware read (queued from the job).
    connect(&page, &MyDialog::dlgChanged, this, &ServerBlock::applyGate);
    for (QWidget *editor : serverEditors())
        UserMark::watch(editor);
    if (dnsField)
        UserMark::watch(dnsField);
}

QByteArray ServerBlock::withCrc(QByteArray data)
{
    data.append(2, '\0');
    appendCrc(reinterpret_cast<uchar *>(data.data()), quint16(data.size() - 2));
    return data;
}

bool ServerBlock::crcHolds(const QByteArray &content, int dataLength)
{
    return content.size() >= dataLength + 2
        && checkCrc(reinterpret_cast<const uchar *>(content.constData()), quint16(dataLength));
}

QString ServerBlock::printablePrefix(const QByteArray &bytes)
{
    int end = 0;
    while (end < bytes.size() && uchar(bytes.at(end)) >= 32 && uchar(bytes.at(end)) <= 126)
        ++end;
    return QString::fromLatin1(bytes.left(end));
}

int ServerBlock::recordStart(const QByteArray &content, bool statusMayLead)
{
    return statusMayLead && !content.isEmpty() && uchar(content.at(0)) == 0xF8 ? 1 : 0;
}

bool ServerBlock::validAddress(const QString &text)
{
    return dottedNumbers(text, false);
}

bool ServerBlock::validDns(const QString &text)
{
    return dottedNumbers(text, true);
}

bool ServerBlock::validPassword(const QString &text)
{
    if (text.isEmpty())
        return true;
    if (text.size() != 4)
        return false;
    for (const QChar c : text) {
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    }
    return true;
}

QString ServerBlock::passwordRefusal(const QString &typed, bool touched)
{
    if (!touched || validPassword(typed))
        return QString();
    if (!typed.isEmpty() && typed.size() != 4)
        return tr("The length of server password is 4 characters,please input again!");
    return tr("The server password takes printable ASCII characters only,please input again!");
}

void ServerBlock::selectAddress(QComboBox *combo, const QString &address)
{
    const QString byAddress = QStringLiteral("select alias from tbl_server_ip where ip=?");
    if (queryExists(byAddress, {address})) {
        QString alias;
        queryString(byAddress, QStringLiteral("alias"), alias, {address});
        combo->setCurrentIndex(combo->findText(alias, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    selectOrAppend(combo, address);
}

QString ServerBlock::addressOf(const QString &aliasOrAddress)
{
    QString address = aliasOrAddress;
    const QString byAlias = QStringLiteral("select ip from tbl_server_ip where alias=?");
    if (queryExists(byAlias, {aliasOrAddress}))
        queryString(byAlias, QStringLiteral("ip"), address, {aliasOrAddress});
    return address;
}

void ServerBlock::clear()
{
    currentValue->setText(QString());
    domainNote->setText(QString());
    if (dnsField)
        dnsField->setText(QString());
    serverRecord.clear();
    domainRecord.clear();
    dnsRecord.clear();
    serverRead = dnsRead = false;
    holdServerEditors();
    if (dnsField)
        dnsField->QLineEdit::setEnabled(false);
}

void ServerBlock::holdServerEditors()
{
    passwordField->setText(QString());
    serverCombo->setCurrentIndex(-1);
    domainCombo->setCurrentIndex(-1);
    enableBox->setChecked(false);
    // Nothing shown is the device's until a read fills it again.
    for (QWidget *editor : serverEditors())
        editor->setEnabled(false);
}

void ServerBlock::giveServerEditors()
{
    for (QWidget *editor : serverEditors())
        editor->setEnabled(true);
    if (styled(page.deviceState()))
        enableByStyle(checkedStyle());
    else
        checkBoxServerEnable_toggled(enableBox->isChecked());
}

void ServerBlock::applyGate()
{
    const DeviceState device = page.deviceState();
    const bool style = styled(device);
    // Pages whose other types have no network port hide the whole group.
    if (layout.present)
        ipGroup->QGroupBox::setVisible(has(device));
    enableBox->QCheckBox::setVisible(!style);
    for (ThreadRadioButton *button : styleButtons)
        button->QRadioButton::setVisible(style);
    for (QWidget *domain : {static_cast<QWidget *>(domainLabel), static_cast<QWidget *>(domainCombo),
                            static_cast<QWidget *>(domainNote)})
        domain->setVisible(style);
    if (dnsGroup)
        dnsGroup->QGroupBox::setVisible(style && has(device));
}

void ServerBlock::checkBoxServerEnable_toggled(bool checked)
{
    serverCombo->QComboBox::setEnabled(checked);
    passwordField->QLineEdit::setEnabled(checked);
}

int ServerBlock::checkedStyle() const
{
    return qMax(0, styles->checkedId());
}

void ServerBlock::enableByStyle(int style)
{
    serverCombo->QComboBox::setEnabled(style == 1);
    domainCombo->QComboBox::setEnabled(style == 2);
    passwordField->QLineEdit::setEnabled(style != 0);
}

void ServerBlock::radioButtonServerStyle_clicked()
{
    enableByStyle(checkedStyle());
}

bool ServerBlock::read()
{
    const DeviceState device = page.target().state();
    if (!has(device))
        return true;
    BusReply reply;
    if (!layout.gateway) {
        reply = page.call(ServerOps::readCurrentAddress);
        if (!page.check(reply, ServerOps::readCurrentAddress))
            return false;
        // Four bytes are an address; anything else is the device's own text.
        const QByteArray current = reply.content();
        currentValue->setText(current.size() == 4 ? ServerRecord::currentAddress.decode(current).toString()
                                                  : QString::fromUtf8(current));
    }

    const bool style = styled(device);
    QByteArray record;
    // A record whose CRC fails was reported as a failed read; it shows and
    // saves nothing, and job 1 goes on.
    bool sound = true;
    if (!style && layout.gateway) {
        if (!readThreeRecords(record, sound))
            return false;
    } else {
        const BusOperation &serverRead0 = style ? ServerOps::readServerInformation : ServerOps::readServerAddress;
        reply = page.call(serverRead0);
        if (!page.check(reply, serverRead0))
            return false;
        record = reply.content().left(ServerRecord::length);
    }
    const int mode = ServerRecord::mode.decode(record).toInt();
    if (!sound) {
        // It shows nothing and takes no input, also where an earlier read
        // gave its editors.
        serverRead = false;
        serverRecord.clear();
        QMetaObject::invokeMethod(this, [this] { holdServerEditors(); }, Qt::QueuedConnection);
        return true;
    }
    serverRecord = record;
    const QString address = ServerRecord::address.decode(record).toString();
    QMetaObject::invokeMethod(this, [this, address] { selectAddress(serverCombo, address); }, Qt::QueuedConnection);
    passwordField->setText(ServerRecord::password.decode(record).toString());
    if (!style) {
        const bool on = mode != 0;
        enableBox->setChecked(on);
        QMetaObject::invokeMethod(this, [this, on] { checkBoxServerEnable_toggled(on); }, Qt::QueuedConnection);
        serverRead = true;
        QMetaObject::invokeMethod(this, [this] { giveServerEditors(); }, Qt::QueuedConnection);
        clearMarks(serverEditors(), {});
        return true;
    }
    // A style no radio names is said as read, no radio ticked, and goes as
    // read until one is clicked.
    const bool named = mode >= 0 && mode <= 2;
    const int shownStyle = named ? mode : 0;
    ChoiceReach::showRead(styles, named ? mode : -1, QString::number(mode), styleSaid);

    reply = page.call(ServerOps::readDomain);
    int start = recordStart(reply.content(), layout.statusMayLead);
    // The name is a field of fixed width: a shorter reply is no name.
    reply.need(start + ServerRecord::domainLength);
    if (!page.check(reply, ServerOps::readDomain))
        return false;
    const QByteArray domain = reply.content().mid(start);
    domainRecord = domain.left(ServerRecord::domainLength);
    const QString name = ServerRecord::domain.decode(domainRecord).toString();
    QMetaObject::invokeMethod(this, [this, name] { selectOrAppend(domainCombo, name); }, Qt::QueuedConnection);
    if (domain.size() > ServerRecord::domainLength)
        domainNote->setText(printablePrefix(domain.mid(ServerRecord::domainLength)));
    QMetaObject::invokeMethod(this, [this, shownStyle] { enableByStyle(shownStyle); }, Qt::QueuedConnection);
    // The server save sends the domain as well: both have been read.
    serverRead = true;
    QMetaObject::invokeMethod(this, [this] { giveServerEditors(); }, Qt::QueuedConnection);
    clearMarks(serverEditors(), {});

    if (!dnsField)
        return true;
    reply = page.call(ServerOps::readDns);
    start = recordStart(reply.content(), layout.statusMayLead);
    reply.need(start + ServerRecord::dns.end());
    if (!page.check(reply, ServerOps::readDns))
        return false;
    dnsRecord = reply.content().mid(start, ServerRecord::dns.end());
    dnsField->setText(ServerRecord::dns.decode(dnsRecord).toString());
    dnsRead = true;
    dnsField->setEnabled(true);
    clearMarks({dnsField}, {});
    return true;
}

bool ServerBlock::readThreeRecords(QByteArray &record, bool &sound)
{
    BusReply reply = page.call(ServerOps::readServerEnable);
    if (!page.check(reply, ServerOps::readServerEnable))
        return false;
    const char enable = reply.content().at(0);
    record = QByteArray(ServerRecord::length - 1, '\0') + QByteArray(1, enable);
    for (const auto &part : {std::make_pair(&ServerOps::readServerAddressRecord, 0),
                             std::make_pair(&ServerOps::readServerPassword, 6)}) {
        const BusOperation &operation = *part.first;
        const int width = part.second == 0 ? 6 : 4;
        reply = page.call(operation);
        if (!page.check(reply, operation))
            return false;
        // Bytes that fail their CRC are not the device's setting: never shown
        // (as 255.255.255.255) nor sent back (as port 0xFFFF).
        if (crcHolds(reply.content(), width)) {
            record.replace(part.second, width, reply.content().left(width));
        } else {
            page.report(operation.failedText());
            sound = false;
        }
    }
    return true;
}

bool ServerBlock::saveThreeRecords(const QByteArray &record)
{
    // No reply carries a status: any answer counts.
    const std::pair<const BusOperation &, QByteArray> writes[] = {
        {ServerOps::writeServerAddressRecord, withCrc(record.left(6))},
        {ServerOps::writeServerPassword, withCrc(record.mid(6, 4))},
        {ServerOps::writeServerEnable, record.mid(10, 1)},
    };
    for (int k = 0; k < 3; ++k) {
        if (page.check(page.call(writes[k].first, writes[k].second), writes[k].first))
            continue;
        // After a Stop the records left are named as not sent.
        if (BroadcastSocket::stopRequested())
            page.noteNotSent({writes[0].first.name, writes[1].first.name, writes[2].first.name}, k);
        return false;
    }
    return true;
}

quint16 ServerBlock::port() const
{
    const QVariant value = ServerRecord::port.decode(serverRecord);
    return value.isValid() ? quint16(value.toInt()) : 6000;
}

bool ServerBlock::refuse(const QString &text)
{
    emit page.signalsMessage(text, InfoFailure);
    return false;
}

void ServerBlock::pushButtonIpAddress_clicked()
{
    const DeviceState device = page.deviceState();
    if (page.pressWaitsForJob(sender()) || !has(device))
        return;
    if (!serverRead) {
        refuse(DevicePage::notReadYet);
        return;
    }
    if (!layout.question.isEmpty()
        && UserPrompt::warning(&page, QStringLiteral("warning"), layout.question, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
        return;
    const bool style = styled(device);
    const QString server = serverCombo->currentText();
    const QString noServer = tr("Please input server ip address!");
    if (style) {
        if (styleButtons[1]->isChecked() && server.isEmpty()) {
            refuse(noServer);
            return;
        }
        if (styleButtons[2]->isChecked() && domainCombo->currentText().isEmpty()) {
            refuse(tr("Please input domain name!"));
            return;
        }
    } else if (server.isEmpty()) {
        refuse(noServer);
        return;
    }
    // The address goes out whatever the style: a number above 255 would be
    // sent as its low byte, some other server.
    if (!validAddress(addressOf(server))) {
        refuse(noServer);
        return;
    }
    const QString refusal =
        passwordRefusal(passwordField->text(), UserMark::isMarked(passwordField));
    if (!refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    page.startSaveJob(layout.serverJob);
}

void ServerBlock::pushButtonNetworkInterfaceDNSServer_clicked()
{
    if (!dnsField || page.pressWaitsForJob(sender()) || !styled(page.deviceState()) || !has(page.deviceState()))
        return;
    if (!dnsRead) {
        refuse(DevicePage::notReadYet);
        return;
    }
    const QString dns = dnsField->text();
    if (dns.isEmpty()) {
        refuse(tr("Please input dns server!"));
        return;
    }
    // A number above 255 would quietly send another server's address.
    if (!validDns(dns.trimmed())) {
        refuse(tr("Please input a valid dns server!"));
        return;
    }
    const QString warning =
        QStringLiteral("<font color='#0000ff'>")
        + tr("If the DNS server address is modified,the connection to the remote server may be lost,which may cause "
             "remote control and push messages to become unusable,are you sure to continue?")
        + QStringLiteral("\r\n\n</font>");
    if (UserPrompt::warning(&page, QStringLiteral("warning"), warning, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    DNSUnlockPasswordDlg unlock(&page);
    if (UserPrompt::exec(unlock) != QDialog::Accepted)
        return;
    page.startSaveJob(layout.dnsJob);
}

void ServerBlock::capture(int job)
{
    inputs.styled = styled(page.deviceState());
    if (job == layout.serverJob) {
        QByteArray record = serverRecord;
        record.append(QByteArray(qMax(0, ServerRecord::length - record.size()), '\0'));
        keepOrEncode(record, serverRecord, UserMark::isMarked(serverCombo), ServerRecord::address,
                     addressOf(serverCombo->currentText()));
        keepOrEncode(record, serverRecord, UserMark::isMarked(passwordField), ServerRecord::password,
                     passwordField->text());
        if (inputs.styled)
            keepOrEncode(record, serverRecord, anyMarked({styleButtons[0], styleButtons[1], styleButtons[2]}),
                         ServerRecord::mode, checkedStyle());
        else
            keepOrEncode(record, serverRecord, UserMark::isMarked(enableBox), ServerRecord::mode,
                         enableBox->isChecked() ? 1 : 0);
        inputs.server = record;
        QByteArray domain = domainRecord;
        domain.append(QByteArray(qMax(0, ServerRecord::domainLength - domain.size()), '\0'));
        keepOrEncode(domain, domainRecord, UserMark::isMarked(domainCombo), ServerRecord::domain,
                     domainCombo->currentText());
        inputs.domain = domain;
        inputs.serials = markSerials(serverEditors());
    } else if (job == layout.dnsJob && dnsField) {
        QByteArray dns = dnsRecord;
        dns.append(QByteArray(qMax(0, ServerRecord::dns.end() - dns.size()), '\0'));
        keepOrEncode(dns, dnsRecord, UserMark::isMarked(dnsField), ServerRecord::dns, dnsField->text().trimmed());
        inputs.dns = dns;
        inputs.dnsSerial = UserMark::serial(dnsField);
    }
}

QVector<QWidget *> ServerBlock::serverEditors() const
{
    return {serverCombo, passwordField, styleButtons[0], styleButtons[1], styleButtons[2], enableBox, domainCombo};
}

QVector<quint64> ServerBlock::markSerials(const QVector<QWidget *> &editors)
{
    QVector<quint64> serials;
    for (const QWidget *editor : editors)
        serials << UserMark::serial(editor);
    return serials;
}

void ServerBlock::clearMarks(const QVector<QWidget *> &editors, const QVector<quint64> &serials)
{
    // Queued after the job's shows: an edit typed while the job ran stays.
    page.whenShown([editors, serials] {
        for (int i = 0; i < editors.size(); ++i) {
            if (i < serials.size())
                UserMark::clearIf(editors.at(i), serials.at(i));
            else
                UserMark::clear(editors.at(i));
        }
    });
}

void ServerBlock::saveServer()
{
    if (!inputs.styled && layout.gateway) {
        if (!saveThreeRecords(inputs.server))
            return;
        serverRecord = inputs.server;
        clearMarks(serverEditors(), inputs.serials);
        page.report(QStringLiteral("Success!"), InfoSuccess);
        return;
    }
    const BusOperation &write = inputs.styled ? ServerOps::writeServerInformation : ServerOps::writeServerAddress;
    const BusOperation &writeDomain = layout.slowDomainSave ? ServerOps::writeDomainSlowly : ServerOps::writeDomain;
    if (!page.check(page.call(write, inputs.server), write)) {
        // After a Stop the domain left is named as not sent too.
        if (inputs.styled && BroadcastSocket::stopRequested())
            page.noteNotSent(writeDomain.name);
        return;
    }
    serverRecord = inputs.server;
    clearMarks(serverEditors().mid(0, 6), inputs.serials.mid(0, 6));
    // The domain goes with it whatever the style.
    if (inputs.styled) {
        const BusReply reply = page.call(writeDomain, inputs.domain);
        if (!page.check(reply, writeDomain))
            return;
        domainRecord = inputs.domain;
        clearMarks({domainCombo}, {inputs.serials.value(6)});
        if (layout.slowDomainSave && !reply.content().isEmpty())
            domainNote->setText(printablePrefix(reply.content()));
    }
    page.report(QStringLiteral("Success!"), InfoSuccess);
}

ServerBlock::Reach ServerBlock::reach() const
{
    return {checkedStyle() == 1, serverCombo->currentText(), domainCombo->currentText()};
}

void ServerBlock::saveDns()
{
    if (!page.check(page.call(ServerOps::writeDns, inputs.dns), ServerOps::writeDns))
        return;
    dnsRecord = inputs.dns;
    clearMarks({dnsField}, {inputs.dnsSerial});
    page.report(QStringLiteral("Success!"), InfoSuccess);
}
