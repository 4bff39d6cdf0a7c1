/*
 * Shows the accounts and the verify switch that a server returns as JSON over HTTP, and changes
 * them with commands sent to the device over the bus. refresh posts the request, and a reply, an
 * error or the timer ends it through endRequest. A save goes another way: the button handler
 * checks the input, startJob takes the bytes from the widgets, run sends them and queues the
 * display update back to the dialog's thread. serverHost and macAddress must be set before
 * initDevice. verifyShown and accountEdited tell what is unsaved, and rowToken remembers the token
 * of a clicked row.
 */
#include "editregistrationplatformdlg.h"

#include "allowemptyvalidators.h"
#include "broadcastsocket.h"
#include "busframes.h"
#include "deviceinfobox.h"
#include "globals.h"
#include "httpclient.h"
#include "queryhelpers.h"
#include "tabledialogframe.h"
#include "textcut.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString actionStyle = QStringLiteral("QPushButton{background-color: #ffa500; color: black;}");

} // namespace

EditRegistrationPlatformDlg::EditRegistrationPlatformDlg(QWidget *parent)
    : MyDialog(parent)
    , generalBox(new DeviceInfoBox("EditRegistrationPlatformDlg", this))
    , securityVerifyBox(new ThreadCheckBox(tr("Enable Security Verify")))
    , pushButtonSecurityVerify(new QPushButton(tr("Save")))
    , tableWidget(new ThreadTableWidget(0, 3))
    , lineEditToken(new ThreadLineEdit)
    , lineEditName(new ThreadLineEdit)
    , comboBoxFreeze(new ThreadComboBox)
    , pushButtonAccount(new QPushButton(tr("Save")))
    , pushButtonDelete(new QPushButton(tr("Delete")))
    , pushButtonReset(new QPushButton(tr("Reset")))
    , replyTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("EditRegistrationPlatformDlg"));
    setWindowTitle(tr("Registration Platform"));

    auto *verifyBox = new QGroupBox(tr("Security Verify"));
    auto *verifyRow = new QHBoxLayout(verifyBox);
    verifyRow->addWidget(securityVerifyBox, 1);
    verifyRow->addWidget(pushButtonSecurityVerify);

    auto *listBox = new QGroupBox(tr("Registration List Information"));
    auto *listLayout = new QVBoxLayout(listBox);
    tableWidget->setHorizontalHeaderLabels({tr("Access Token"), tr("Account Name"), tr("Freeze")});
    tableWidget->setColumnWidth(0, 200);
    tableWidget->setColumnWidth(1, 200);
    // appendRow sets a row's cells one after another, so the row must not move in between.
    tableWidget->setSortable(false);
    listLayout->addWidget(tableWidget);

    auto *accountBox = new QGroupBox(tr("Registration Account"));
    auto *accountGrid = new QGridLayout(accountBox);
    // Six characters and, below, twenty UTF-8 bytes are the widths of the token and name fields in
    // requestContent.
    lineEditToken->setMaxLength(6);
    lineEditToken->setValidator(new AllowEmptyRegExpValidator(QStringLiteral("^[0-9]*$"), lineEditToken));
    TextCut::capUtf8Bytes(lineEditName, 20);
    // The order matters: index 0 is not frozen and index 1 is frozen, both when a row is loaded
    // and when the request is built.
    comboBoxFreeze->addItem(tr("NO"));
    comboBoxFreeze->addItem(tr("YES"));
    comboBoxFreeze->setEditable(false);
    accountGrid->addWidget(new QLabel(tr("Access Token:")), 0, 0);
    accountGrid->addWidget(lineEditToken, 0, 1);
    accountGrid->addWidget(pushButtonAccount, 0, 2);
    accountGrid->addWidget(new QLabel(tr("Account Name:")), 1, 0);
    accountGrid->addWidget(lineEditName, 1, 1);
    accountGrid->addWidget(pushButtonDelete, 1, 2);
    accountGrid->addWidget(new QLabel(tr("Freeze:")), 2, 0);
    accountGrid->addWidget(comboBoxFreeze, 2, 1);
    accountGrid->addWidget(pushButtonReset, 2, 2);
    accountGrid->setRowStretch(3, 1);
    for (QPushButton *button : {pushButtonSecurityVerify, pushButtonAccount, pushButtonDelete})
        button->setStyleSheet(actionStyle);

    auto *left = new QVBoxLayout;
    left->addWidget(verifyBox);
    left->addWidget(listBox, 1);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(20);
    columns->addLayout(left, 1);
    columns->addWidget(accountBox, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(generalBox);
    layout->addLayout(columns, 1);

    resize(400, 300);
    // The minimum is larger than the size set above and so decides the opening size. A 1920 by
    // 1080 screen gives 1280 by 728, a 1024 by 600 screen gives 1024 by 560, and a size of zero or
    // less falls back to 1280 by 728.
    setMinimumSize(qMin(availableScreenWidth > 0 ? availableScreenWidth : 1280, 1280),
                   qMin(availableScreenHeight > 0 ? availableScreenHeight - 40 : 728, 728));

    replyTimer->setSingleShot(true);
    connect(replyTimer, &QTimer::timeout, this, &EditRegistrationPlatformDlg::replyTimedOut);
    createHttpClient();

    connect(pushButtonSecurityVerify, &QPushButton::clicked, this,
            &EditRegistrationPlatformDlg::pushButtonSecurityVerify_clicked);
    connect(pushButtonAccount, &QPushButton::clicked, this, &EditRegistrationPlatformDlg::pushButtonAccount_clicked);
    connect(pushButtonDelete, &QPushButton::clicked, this, &EditRegistrationPlatformDlg::pushButtonDelete_clicked);
    connect(pushButtonReset, &QPushButton::clicked, this, &EditRegistrationPlatformDlg::pushButtonReset_clicked);
    connect(tableWidget, &QTableWidget::itemClicked, this,
            &EditRegistrationPlatformDlg::registrationTableWidgetItemClicked);
    // Only what the installer types or picks is unsaved input.
    connect(lineEditToken, &QLineEdit::textEdited, this, [this] {
        accountEdited = true;
        // Typing cuts the tie to the clicked row, so tokenAccepted then judges the visible text
        // alone.
        rowToken = QString();
    });
    connect(lineEditName, &QLineEdit::textEdited, this, [this] { accountEdited = true; });
    connect(comboBoxFreeze, QOverload<int>::of(&QComboBox::activated), this, [this] { accountEdited = true; });
}

EditRegistrationPlatformDlg::~EditRegistrationPlatformDlg() = default;

// Runs again after each time-out, so both connections belong here: a replaced client would
// otherwise report to nobody.
void EditRegistrationPlatformDlg::createHttpClient()
{
    httpClient = new HttpClient(this);
    connect(httpClient, &HttpClient::signalsReplyFinished, this, &EditRegistrationPlatformDlg::slotsReplyFinished);
    connect(httpClient, &HttpClient::signalsReplyErrorString, this,
            &EditRegistrationPlatformDlg::slotsReplyErrorString);
}

// Decides whether the dialog may open and for which host. The result is one of three: a refusal
// text to show, opens set together with a host, or neither of them.
EditRegistrationPlatformDlg::Opening EditRegistrationPlatformDlg::opening(int deviceType, float firmwareVersion,
                                                                        bool macRead, bool byStaticIp,
                                                                        const QString &serverField,
                                                                        const QString &domainField)
{
    Opening result;
    // Leaves without a refusal text, so the caller has no message to show for this firmware.
    if (deviceType == 32943 && firmwareVersion < 1.33f)
        return result;
    // The first condition that fails gives the text, so the network choice is told before a
    // missing server entry.
    if (netStyle != 0)
        result.refusal = tr("Please select local network!");
    else if (!macRead)
        result.refusal = tr("Data have not been read yet,it can not be modified,Please read again!");
    else if (byStaticIp && serverField.isEmpty())
        result.refusal = tr("Please input server ip address!");
    else if (!byStaticIp && domainField.isEmpty())
        result.refusal = tr("Please select domain name!");
    if (!result.refusal.isEmpty())
        return result;
    result.host = byStaticIp ? serverField : domainField;
    // The field is looked up as an alias in the table; host already holds the field's own text at
    // this point.
    if (byStaticIp)
        queryString(QStringLiteral("select ip from tbl_server_ip where alias=?"), QStringLiteral("ip"), result.host,
                    {serverField});
    result.opens = true;
    return result;
}

QUrl EditRegistrationPlatformDlg::listUrl(const QString &host)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    // In strict mode a text with "/", "@", ":" or blanks is no host: it
    // cannot add a path, a port or credentials.
    url.setHost(host.trimmed(), QUrl::StrictMode);
    url.setPort(serverPort);
    url.setPath(QStringLiteral("/v1/getRegistrationList"));
    // A host refused in strict mode leaves the host part empty, which is why it is tested on its
    // own. refresh takes the empty URL as a bad address.
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    return url;
}

QByteArray EditRegistrationPlatformDlg::listRequestBody(const QByteArray &mac)
{
    QStringList parts;
    // Gives eight two-digit lowercase hex parts, with zeros for missing bytes: a two-byte address
    // 01 AB becomes "01_ab_00_00_00_00_00_00". The uchar cast keeps bytes from 0x80 up from
    // turning negative.
    for (int i = 0; i < 8; ++i)
        parts << QStringLiteral("%1").arg(uchar(i < mac.size() ? mac.at(i) : 0), 2, 16, QLatin1Char('0'));
    QJsonObject body;
    body.insert(QStringLiteral("mac"), parts.join(QLatin1Char('_')));
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

void EditRegistrationPlatformDlg::initDevice()
{
    generalBox->showDevice(*this);
    refresh();
}

void EditRegistrationPlatformDlg::clearDisplay()
{
    // Resets the baseline along with the box, so an emptied dialog does not count as modified.
    // Unsaved account input is dropped as well.
    showVerify(false);
    tableWidget->setRowCount(0);
    pushButtonReset_clicked();
}

void EditRegistrationPlatformDlg::showVerify(bool checked)
{
    // Box and baseline move together here, whereas a user's click moves only the box; isModified
    // compares the two.
    securityVerifyBox->setChecked(checked);
    verifyShown = checked;
}

void EditRegistrationPlatformDlg::refresh()
{
    // Met by a job only from the Refresh menu, which is told why not.
    if (pressWaitsForJob(sender()))
        return;
    clearDisplay();
    setBusy(true);
    // A request is still on its way. Busy stays set, because that request's endRequest will lift
    // it.
    if (requestPending) {
        emit signalsMessage(tr("Reading...,please wait a moment"), InfoFailure);
        return;
    }
    const QUrl url = listUrl(serverHost);
    if (url.isEmpty()) {
        // No request goes out, so no endRequest will follow and busy has to be lifted here.
        setBusy(false);
        emit signalsMessage(tr("Please input a valid server address!"), InfoFailure);
        return;
    }
    // Flag and timer are set before the post, so that an answer, however early, finds both in
    // place for endRequest to undo.
    requestPending = true;
    replyTimer->start(replyTimeoutMs);
    httpClient->postJson(url.toString(QUrl::FullyEncoded),
                         QJsonDocument::fromJson(listRequestBody(macAddress)).object());
}

void EditRegistrationPlatformDlg::endRequest()
{
    // Stopped first, so a request that has ended is not reported as timed out later.
    replyTimer->stop();
    requestPending = false;
    setBusy(false);
}

void EditRegistrationPlatformDlg::replyTimedOut()
{
    if (!requestPending)
        return;
    // The client goes with its request, so a late answer fills nothing.
    httpClient->disconnect(this);
    httpClient->deleteLater();
    // The replacement is made at once, since refresh uses httpClient without checking it.
    createHttpClient();
    endRequest();
    emit signalsMessage(tr("Get Registration List (Time Out)!"), InfoFailure);
}

void EditRegistrationPlatformDlg::slotsReplyErrorString(QString errorString)
{
    // The table stays as refresh emptied it; no earlier list comes back after an error.
    endRequest();
    emit signalsMessage(errorString, InfoFailure);
}

void EditRegistrationPlatformDlg::slotsReplyFinished(QByteArray data)
{
    endRequest();
    const QJsonDocument document = QJsonDocument::fromJson(data);
    // A reply that is no JSON object or has no code fills nothing and gives no message; the
    // request has already been ended above.
    if (!document.isObject() || !document.object().contains(QStringLiteral("code")))
        return;
    const QJsonObject reply = document.object();
    // A code that is no whole number reads as 0, as the server's clients do.
    if (reply.value(QStringLiteral("code")).toInt() != 0) {
        const QJsonValue message = reply.value(QStringLiteral("msg"));
        if (message.isString())
            emit signalsMessage(message.toString(), InfoFailure);
        return;
    }
    if (!reply.contains(QStringLiteral("data")))
        return;
    const QJsonObject content = reply.value(QStringLiteral("data")).toObject();
    // Each part of the data is optional. Without the switch's value the box stays unticked, as
    // refresh left it.
    if (content.contains(QStringLiteral("basic"))) {
        const QJsonObject basic = content.value(QStringLiteral("basic")).toObject();
        if (basic.contains(QStringLiteral("security_verify")))
            showVerify(basic.value(QStringLiteral("security_verify")).toInt() > 0);
    }
    // A missing key gives an undefined value, which is no array, so the table is then left alone.
    const QJsonValue accounts = content.value(QStringLiteral("account"));
    if (accounts.isArray()) {
        tableWidget->setRowCount(0);
        for (const QJsonValue &element : accounts.toArray()) {
            const QJsonObject account = element.toObject();
            const QJsonValue token = account.value(QStringLiteral("token"));
            const QJsonValue name = account.value(QStringLiteral("account_name"));
            // A token or name that is no string becomes an empty cell. Only the low byte of freeze
            // counts: 1 is frozen, 256 is not, and a missing value or a JSON true reads as 0.
            appendRow(token.isString() ? token.toString() : QString(), name.isString() ? name.toString() : QString(),
                      (account.value(QStringLiteral("freeze")).toInt() & 0xFF) != 0);
        }
    }
    emit signalsMessage(tr("success."), InfoSuccess);
}

QString EditRegistrationPlatformDlg::freezeText(bool frozen) const
{
    // registrationTableWidgetItemClicked compares the cell with the same translated YES, so the
    // two texts must stay equal.
    return frozen ? tr("YES") : tr("NO");
}

void EditRegistrationPlatformDlg::appendRow(const QString &token, const QString &name, bool frozen)
{
    const int row = tableWidget->rowCount();
    tableWidget->insertRow(row);
    tableWidget->setItem(row, 0, new QTableWidgetItem(token));
    tableWidget->setItem(row, 1, new QTableWidgetItem(name));
    tableWidget->setItem(row, 2, new QTableWidgetItem(freezeText(frozen)));
}

void EditRegistrationPlatformDlg::pushButtonReset_clicked()
{
    lineEditToken->setText(QString());
    lineEditName->setText(QString());
    comboBoxFreeze->setCurrentIndex(0);
    // setText and setCurrentIndex do not raise the signals that set this flag, but earlier typing
    // may have set it, so it is cleared by hand.
    accountEdited = false;
    // A null string, not merely an empty one: tokenAccepted tests isNull to see whether a row was
    // clicked.
    rowToken = QString();
}

void EditRegistrationPlatformDlg::registrationTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item)
        return;
    const auto text = [this, item](int column) {
        // The qualified name calls QTableWidget's own item, whatever the subclass declares under
        // that name.
        const QTableWidgetItem *cell = tableWidget->QTableWidget::item(item->row(), column);
        return cell ? cell->text() : QString();
    };
    // Keeps the whole text of the cell, as the editor cuts it to six characters: "1234567" is
    // shown as "123456".
    rowToken = text(0);
    lineEditToken->setText(rowToken);
    lineEditName->setText(text(1));
    comboBoxFreeze->setCurrentIndex(text(2) == tr("YES") ? 1 : 0);
    // The editors now show the row as listed, so nothing counts as typed; input made before the
    // click is gone.
    accountEdited = false;
}

// Builds the command bytes. Bytes 0 and 1 are the sub-command and the action, 2 to 9 the address,
// 10 and 11 the device type. After that, the verify command has the switch at 12; the account
// commands have the token at 12 to 17, and saving adds the name at 18 to 37 and the freeze flag at
// 38.
QByteArray EditRegistrationPlatformDlg::requestContent(Action action) const
{
    // The size follows from the last field of each action. The zero fill matters for the name,
    // whose unused bytes are not written again.
    QByteArray content(action == SaveVerify ? 13 : action == SaveAccount ? 39 : 18, '\0');
    content[0] = char(0xF2);
    content[1] = char(action);
    for (int i = 0; i < 8; ++i)
        content[2 + i] = i < macAddress.size() ? macAddress.at(i) : '\0';
    // High byte first: type 32943 is 0x80AF and goes out as 80 AF.
    content[10] = char(deviceType >> 8);
    content[11] = char(deviceType & 0xFF);
    if (action == SaveVerify) {
        content[12] = securityVerifyBox->isChecked() ? 1 : 0;
        return content;
    }
    // Padded or cut to exactly six bytes, so the replacement does not shift the fields behind it.
    content.replace(12, 6, lineEditToken->text().toLatin1().leftJustified(6, '\0', true));
    if (action == SaveAccount) {
        const QByteArray name = TextCut::withinUtf8Bytes(lineEditName->text(), 20).toUtf8();
        // Replaces as many bytes as the name has, which keeps the length: "abc" fills 18 to 20 and
        // leaves zeros up to 37. A name of 20 bytes fills the field with no zero after it.
        content.replace(18, name.size(), name);
        content[38] = comboBoxFreeze->currentIndex() > 0 ? 1 : 0;
    }
    return content;
}

void EditRegistrationPlatformDlg::startJob(int number)
{
    if (pressWaitsForJob())
        return;
    // Everything the job sends is taken here, from the widgets.
    jobContent = requestContent(number == verifyJob ? SaveVerify : number == accountJob ? SaveAccount : DeleteAccount);
    setBusy(true);
    job = number;
    // Started last, because run reads both job and jobContent.
    startSave(true);
}

void EditRegistrationPlatformDlg::pushButtonSecurityVerify_clicked()
{
    startJob(verifyJob);
}

bool EditRegistrationPlatformDlg::tokenAccepted()
{
    // Six of the digits 0 to 9, also when the token came from a row of the
    // server's list rather than through the editor's validator.
    const QString shown = lineEditToken->text();
    // If the editor still shows the start of the clicked row's token, the full token is judged. A
    // listed "1234567" is shown as "123456" but refused for its seven characters, so a shortened
    // token is not sent in its place.
    const QString token = !rowToken.isNull() && rowToken.left(lineEditToken->maxLength()) == shown ? rowToken : shown;
    bool digits = token.size() == 6;
    // Compared with the plain digits because QChar's own digit test also accepts those of other
    // scripts.
    for (const QChar c : token)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digits)
        emit signalsMessage(tr("The length of access token is 6 characters,please input again!"), InfoFailure);
    return digits;
}

void EditRegistrationPlatformDlg::pushButtonAccount_clicked()
{
    // Asked before the input is checked, so a press during a job brings no complaint about the
    // fields. startJob asks again for callers that have not.
    if (pressWaitsForJob() || !tokenAccepted())
        return;
    if (lineEditName->text().isEmpty()) {
        emit signalsMessage(tr("The account name can not be empty,please input a valid string!"), InfoFailure);
        return;
    }
    startJob(accountJob);
}

void EditRegistrationPlatformDlg::pushButtonDelete_clicked()
{
    if (pressWaitsForJob() || !tokenAccepted())
        return;
    // Needs no name: the command for deleting carries the token alone.
    startJob(deleteJob);
}

// Returns true only when the device answered with the OK status. Otherwise the failure has already
// been told, except after a requested stop, and the caller must leave the display as it is.
bool EditRegistrationPlatformDlg::sendAction(const QByteArray &content, const QString &timeoutText,
                                             const QString &failedText)
{
    const Bus::DeclaredKind writes(Bus::Kind::Write);
    // The length byte counts 11 more than the content: 24 for the switch, 29 for a deletion and 50
    // for an account.
    if (!busSocket.sendAndWait(uchar(11 + content.size()), 0x201C, uchar(subnetId), uchar(deviceId),
                               reinterpret_cast<const uchar *>(content.constData()), uint(content.size()), 2, 10, 2000,
                               -1)) {
        if (!BroadcastSocket::stopRequested())
            emit signalsMessage(timeoutText, InfoFailure);
        return false;
    }
    // The reply repeats the sub-command and the action; the status follows.
    const QByteArray reply = busSocket.replyContent();
    // The size is tested first, as a shorter reply has no byte 2 to read.
    if (reply.size() < 3 || uchar(reply.at(2)) != Bus::replyOk) {
        emit signalsMessage(failedText, InfoFailure);
        return false;
    }
    return true;
}

void EditRegistrationPlatformDlg::run()
{
    const QByteArray content = jobContent;
    if (job == verifyJob) {
        if (!sendAction(content, tr("Save Security Verify Status (Time Out)!"),
                        tr("Failed To Save Security Verify Status!")))
            return;
        // Taken from the bytes sent, not from the box. If the box has been changed since, it still
        // differs from the new baseline and counts as unsaved.
        const bool checked = content.at(12) != 0;
        QMetaObject::invokeMethod(this, [this, checked] { verifyShown = checked; }, Qt::QueuedConnection);
    } else if (job == accountJob || job == deleteJob) {
        const bool saving = job == accountJob;
        if (!sendAction(content,
                        saving ? tr("Save Registration Account (Time Out)!") : tr("Delete Account (Time Out)!"),
                        saving ? tr("Failed To Save Registration Account!") : tr("Failed To Delete Account!")))
            return;
        // The row shows what was sent; the name as the editor held it.
        const QString token = QString::fromLatin1(content.mid(12, 6));
        // Read as a C string, so it ends at the first padding zero. A full 20-byte name ends where
        // the copy made by mid ends, and the freeze byte is not drawn in.
        const QString name = saving ? QString::fromUtf8(content.mid(18, 20).constData()) : QString();
        const bool frozen = saving && content.at(38) != 0;
        QMetaObject::invokeMethod(
            this,
            [this, saving, token, name, frozen] {
                // The token identifies the account, and the first row that carries it is the one
                // changed.
                int found = -1;
                for (int row = 0; row < tableWidget->rowCount() && found < 0; ++row) {
                    const QTableWidgetItem *cell = tableWidget->QTableWidget::item(row, 0);
                    if (cell && cell->text() == token)
                        found = row;
                }
                if (!saving) {
                    // An account the table does not list can still be deleted on the device; there
                    // is then no row to remove.
                    if (found >= 0)
                        tableWidget->removeRow(found);
                } else if (found >= 0) {
                    tableWidget->setItem(found, 1, new QTableWidgetItem(name));
                    tableWidget->setItem(found, 2, new QTableWidgetItem(freezeText(frozen)));
                } else {
                    // A token not yet listed is a new account and gets a row at the end, without
                    // asking the server again.
                    appendRow(token, name, frozen);
                }
                // Also clears accountEdited, so the account just sent no longer counts as unsaved.
                pushButtonReset_clicked();
            },
            Qt::QueuedConnection);
    } else {
        return;
    }
    // Reached only after sendAction returned true, since each failure has returned above.
    emit signalsMessage(tr("Success!"), InfoSuccess);
}

bool EditRegistrationPlatformDlg::isModified() const
{
    // The switch is compared by value, so ticking it back undoes the change. The account goes by a
    // flag, so typing the same text again still counts as modified.
    return securityVerifyBox->isChecked() != verifyShown || accountEdited;
}

void EditRegistrationPlatformDlg::closeEvent(QCloseEvent *event)
{
    if (closeWaitsForJob(event))
        return;
    // Its reject asks about the changes (closeKeptForChanges).
    MyDialog::closeEvent(event);
}

bool EditRegistrationPlatformDlg::closeKeptForChanges()
{
    if (!isModified() || !TableDialogFrame::saveWantedOnClose(this, "EditRegistrationPlatformDlg"))
        return false;
    // The switch first; unsaved account input is asked about again at
    // the next close.
    if (securityVerifyBox->isChecked() != verifyShown)
        pushButtonSecurityVerify_clicked();
    else
        pushButtonAccount_clicked();
    // True keeps the dialog open, both while the save runs and when the account handler refused
    // the input and started none.
    return true;
}
