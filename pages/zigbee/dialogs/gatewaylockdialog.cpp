#include "gatewaylockdialog.h"

#include "allowemptyvalidators.h"
#include "bytelist.h"
#include "globals.h"
#include "queryhelpers.h"
#include "threadwidgets.h"
#include "zigbeeprojectrows.h"

#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

namespace {

// The basic-state report after the echo and status.
const Field stateField = Field::u8(0).choices({{0, QStringLiteral("Not fully locked")},
                                               {1, QStringLiteral("The door is locked outside")},
                                               {2, QStringLiteral("Unlock")},
                                               {3, QStringLiteral("The door is locked inside")}});
const Field actuatorField = Field::u8(1);
const Field doorField = Field::u8(2).choices({{0, QStringLiteral("Open")}, {1, QStringLiteral("Closed")}});
const Field versionField = Field::text(3, 20);
const Field languageField = Field::text(23, 2);
const Field relockField = Field::u8(25);
const Field volumeField = Field::u8(26);
// The log record.
const Field logIndexField = Field::u16be(0);
const Field yearField = Field::u16be(2);
const Field monthField = Field::u8(4);
const Field dayField = Field::u8(5);
const Field hourField = Field::u8(6);
const Field minuteField = Field::u8(7);
const Field secondField = Field::u8(8);
const Field eventTypeField = Field::u8(9);
const Field eventCodeField = Field::u8(10);
const Field keyTypeField = Field::u8(11);
const Field keyIdField = Field::u16be(12);

QString choiceText(const Field &field, const QByteArray &report)
{
    const int value = field.decode(report).toInt();
    for (const Choice &choice : field.choiceList()) {
        if (choice.wire == value)
            return choice.text;
    }
    return QStringLiteral("Undefined");
}

} // namespace

QString GatewayLockDialog::reportText(const QList<QPair<QString, QString>> &fields, int commaCount)
{
    QString text = tr("{");
    for (int i = 0; i < fields.size(); ++i) {
        text += tr("<font style='color:darkGray;'>\"%1\"</font>").arg(fields.at(i).first.toHtmlEscaped());
        text += tr(":");
        text += QStringLiteral("<font style='font-size:18px;font-weight:bold;color:#ff8000;'>\"%1\"</font>")
                    .arg(fields.at(i).second.toHtmlEscaped());
        if (i < commaCount)
            text += QLatin1Char(',');
    }
    return text + tr("}");
}

GatewayLockDialog::GatewayLockDialog(const QStringList &actions, QWidget *parent)
    : GatewayRecordDialog(securityDialogSpec(tr("Security Lock"), 25), parent)
{
    placeSaveAndExit();
    auto *actionBox = new QGroupBox(tr("Action"), this);
    actionGrid = new QGridLayout(actionBox);
    auto *inner = new QGridLayout;
    inner->addWidget(new QLabel(tr("Action:"), actionBox), 0, 0);
    actionCombo = new ThreadComboBox(actionBox);
    actionCombo->setMinimumWidth(200);
    actionCombo->addItems(actions);
    inner->addWidget(actionCombo, 0, 1);
    inner->addWidget(new QLabel(tr("Status:"), actionBox), 1, 0);
    statusEdit = new ThreadTextEdit(actionBox);
    statusEdit->setReadOnly(true);
    inner->addWidget(statusEdit, 1, 1);
    inner->setRowStretch(2, 1);
    actionGrid->addLayout(inner, 0, 0);
    testButton = new QPushButton(tr("Test"), actionBox);
    actionGrid->addWidget(testButton, 0, 1, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(actionBox, 2, 0, 1, 3);
    grid->setRowStretch(3, 1);
    connect(testButton, &QPushButton::clicked, this, &GatewayLockDialog::pushButtonTest_clicked);
    resize(400, 300);
}

void GatewayLockDialog::pushButtonTest_clicked()
{
    if (!recordHandedOver() || pressWaitsForJob(sender()) || !captureAction())
        return;
    setBusy(true);
    statusEdit->clear();
    job = 2;
    MyDialog::startSave(true);
}

void GatewayLockDialog::runJob(int number)
{
    if (number == 2)
        runAction();
}

bool GatewayLockDialog::saved(const PendingSave &sent)
{
    // No room is offered: the rows stand where the app editor put them, and
    // move with the zone the device took.
    auto row = projectRow<ZigbeeProjectRows::SensorRow>(sent, -1);
    row.iconName = ZigbeeProjectRows::zoneIconName(record.typeNumber(), record.modelText());
    return rowsWritten(ZigbeeProjectRows::saveHomepageSensor(row), tr("sensor"));
}

QByteArray GatewayLockDialog::command(int action, const QByteArray &parameters) const
{
    return byteList({record.zoneNo, action}) + parameters;
}

const BusOperation KezSecurityLockDlg::lockCommand{BusOperation::Writes, QStringLiteral("Send Test Commands"), 0x2024, byteList({0xF0}),
                                                   3, 0, 3, 5000, -3};
const BusOperation KezSecurityLockDlg::readState =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Basic State"), 0x2024, byteList({0xF0}), 3, 0, 3, 5000, -3}
        .replying(volumeField.end());

KezSecurityLockDlg::KezSecurityLockDlg(QWidget *parent)
    : GatewayLockDialog({tr("Read the basic state"), tr("Read the log"), tr("Remote unlocking"), tr("Set the language"),
                         tr("Set the autoRelockTime"), tr("Set the volume")},
                        parent)
{
    QWidget *actionBox = actionCombo->parentWidget();
    auto hint = [actionBox](const QString &text) {
        auto *label = new QLabel(text, actionBox);
        label->setPalette(textPaletteRed);
        return label;
    };
    auto group = [&](Action action, const QString &title) {
        auto *box = new QGroupBox(title, actionBox);
        box->hide();
        parameterGroups[action] = box;
        actionGrid->addWidget(box, 1, 0, 1, 2);
        return new QGridLayout(box);
    };
    QGridLayout *g = group(RemoteUnlock, tr("Password"));
    g->addWidget(new QLabel(tr("Password:"), parameterGroups[RemoteUnlock]), 0, 0);
    passwordEdit = new ThreadLineEdit(parameterGroups[RemoteUnlock]);
    passwordEdit->setEchoMode(QLineEdit::Password);
    g->addWidget(passwordEdit, 0, 1);
    g->addWidget(hint(tr("(The password can be empty,but it depends on the specific lock.)")), 1, 0, 1, 2);
    g = group(ReadLog, tr("LogIndex"));
    g->addWidget(new QLabel(tr("LogIndex(0~65535):"), parameterGroups[ReadLog]), 0, 0);
    logIndexEdit = new ThreadLineEdit(QStringLiteral("0"), parameterGroups[ReadLog]);
    g->addWidget(logIndexEdit, 0, 1);
    g->addWidget(hint(tr("(0~65534:returns a specific log;65535:returns all logs)")), 1, 0, 1, 2);
    g = group(SetLanguage, tr("Language"));
    g->addWidget(new QLabel(tr("Language:"), parameterGroups[SetLanguage]), 0, 0);
    languageCombo = new ThreadComboBox(parameterGroups[SetLanguage]);
    languageCombo->setMinimumWidth(200);
    QStringList languages;
    queryStringList(QStringLiteral("select iso_name from tbl_language"), QStringLiteral("iso_name"), languages);
    languageCombo->addItems(languages);
    g->addWidget(languageCombo, 0, 1);
    g = group(SetRelockTime, tr("AutoRelockTime"));
    g->addWidget(new QLabel(tr("AutoRelockTime:"), parameterGroups[SetRelockTime]), 0, 0);
    relockEdit = new ThreadLineEdit(QStringLiteral("10"), parameterGroups[SetRelockTime]);
    g->addWidget(relockEdit, 0, 1);
    g->addWidget(new QLabel(tr("(s)"), parameterGroups[SetRelockTime]), 0, 2);
    g = group(SetVolume, tr("Volume"));
    volumeGroup = new QButtonGroup(parameterGroups[SetVolume]);
    auto *mute = new ThreadRadioButton(tr("Mute"), parameterGroups[SetVolume]);
    auto *other = new ThreadRadioButton(tr("Other Volume(1~255)"), parameterGroups[SetVolume]);
    volumeGroup->addButton(mute, 0);
    volumeGroup->addButton(other, 1);
    mute->setChecked(true);
    volumeEdit = new ThreadLineEdit(QStringLiteral("1"), parameterGroups[SetVolume]);
    volumeEdit->hide();
    g->addWidget(mute, 0, 0);
    g->addWidget(other, 1, 0);
    g->addWidget(volumeEdit, 1, 1);
    g->addWidget(hint(tr("(For other volume,the value range depends on the specific lock.)")), 2, 0, 1, 2);
    actionGrid->setRowStretch(2, 1);
    connect(actionCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KezSecurityLockDlg::comboBoxChange);
    for (QAbstractButton *radio : {static_cast<QAbstractButton *>(mute), static_cast<QAbstractButton *>(other)})
        connect(radio, &QAbstractButton::clicked, this, &KezSecurityLockDlg::radioButtonVolume_clicked);
    for (ThreadLineEdit *edit : {logIndexEdit, relockEdit, volumeEdit}) {
        connect(edit, &QLineEdit::textChanged, this, &KezSecurityLockDlg::limitChanged);
        connect(edit, &QLineEdit::editingFinished, this, &KezSecurityLockDlg::limitFinished);
    }
}

void KezSecurityLockDlg::loadDeviceRecord()
{
    GatewayDeviceDialog::loadDeviceRecord();
    languageCombo->setCurrentIndex(languageCombo->findText(tr("English"), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void KezSecurityLockDlg::comboBoxChange(int index)
{
    if (sender() != actionCombo || index < 0)
        return;
    statusEdit->clear();
    for (int action = 0; action < 6; ++action) {
        if (parameterGroups[action])
            parameterGroups[action]->setVisible(action == index);
    }
}

void KezSecurityLockDlg::radioButtonVolume_clicked()
{
    volumeEdit->setVisible(volumeGroup->checkedId() == 1);
}

void KezSecurityLockDlg::limitChanged(const QString &text)
{
    auto *edit = qobject_cast<ThreadLineEdit *>(sender());
    const int limit = edit == logIndexEdit ? 65535 : 255;
    if (edit && text.toInt() > limit)
        edit->setText(QString::number(limit));
}

void KezSecurityLockDlg::limitFinished()
{
    auto *edit = qobject_cast<ThreadLineEdit *>(sender());
    if (!edit)
        return;
    if (edit == volumeEdit) {
        if (edit->text().toInt() < 1)
            edit->setText(QStringLiteral("1"));
    } else if (edit->text().isEmpty()) {
        edit->setText(QStringLiteral("0"));
    }
}

bool KezSecurityLockDlg::captureAction()
{
    pendingAction = actionCombo->currentIndex();
    pendingParameters.clear();
    pendingNoLanguage = false;
    switch (pendingAction) {
    case ReadLog: {
        const int index = qBound(0, logIndexEdit->text().toInt(), 65535);
        pendingParameters = byteList({index >> 8, index});
        break;
    }
    case RemoteUnlock:
        pendingParameters = passwordEdit->text().toUtf8();
        if (pendingParameters.size() > maxPasswordBytes) {
            emit signalsMessage(tr("The password is too long (at most %1 bytes)!").arg(maxPasswordBytes),
                                InfoFailure);
            return false;
        }
        break;
    case SetLanguage:
        pendingNoLanguage = languageCombo->currentIndex() < 0;
        if (!pendingNoLanguage) {
            QString code;
            queryString(QStringLiteral("select iso_639_1_name from tbl_language where iso_name=?"),
                        QStringLiteral("iso_639_1_name"), code, {languageCombo->currentText()});
            pendingParameters = code.toUtf8();
        }
        break;
    case SetRelockTime: pendingParameters = byteList({qBound(0, relockEdit->text().toInt(), 255)}); break;
    case SetVolume:
        pendingParameters = byteList({volumeGroup->checkedId() == 1 ? qBound(0, volumeEdit->text().toInt(), 255) : 0});
        break;
    default: break;
    }
    return true;
}

QString KezSecurityLockDlg::stateReport(const QByteArray &report)
{
    return reportText({{tr("State"), choiceText(stateField, report)},
                       {tr("ActuatorEnabled"), actuatorField.decode(report).toInt() == 1 ? QStringLiteral("Yes")
                                                                                          : QStringLiteral("No")},
                       {tr("DoorState"), choiceText(doorField, report)},
                       {tr("LockVersion"), versionField.decode(report).toString()},
                       {tr("Language"), languageField.decode(report).toString()},
                       {tr("AutoRelockTime"), QString::number(relockField.decode(report).toInt())},
                       {tr("SoundVolume"), QString::number(volumeField.decode(report).toInt())}},
                      2);
}

QString KezSecurityLockDlg::logReport(const QByteArray &report)
{
    const auto value = [&report](const Field &field) { return field.decode(report).toInt(); };
    const QString time = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", value(yearField), value(monthField),
                                           value(dayField), value(hourField), value(minuteField), value(secondField));
    return reportText({{tr("Index"), QString::number(logIndexField.decode(report).toInt())},
                       {tr("Time"), time},
                       {tr("EventType"), QString::number(eventTypeField.decode(report).toInt())},
                       {tr("EventCode"), QString::number(eventCodeField.decode(report).toInt())},
                       {tr("KeyType"), QString::number(keyTypeField.decode(report).toInt())},
                       {tr("KeyId"), QString::number(keyIdField.decode(report).toInt())}},
                      2);
}

bool KezSecurityLockDlg::readBasicState()
{
    statusEdit->clear();
    const BusReply reply = callDevice(readState, subnetId, deviceId, command(ReadState + 1));
    if (!reply.ok()) {
        report(reply, readState);
        return false;
    }
    statusEdit->append(stateReport(reply.content()));
    return true;
}

void KezSecurityLockDlg::runAction()
{
    if (pendingAction == SetLanguage && pendingNoLanguage) {
        emit signalsMessage(tr("please select the language you want to set!"), InfoFailure);
        return;
    }
    // The state and the log come back as records; the settings as a status.
    const int record = pendingAction == ReadState ? volumeField.end() : pendingAction == ReadLog ? keyIdField.end() : 0;
    const BusOperation operation = lockCommand.replying(record);
    const BusReply reply = callDevice(operation, subnetId, deviceId, command(pendingAction + 1, pendingParameters));
    if (!reply.ok()) {
        report(reply, operation);
        return;
    }
    switch (pendingAction) {
    case ReadState: statusEdit->append(stateReport(reply.content())); break;
    case ReadLog: statusEdit->append(logReport(reply.content())); break;
    case SetLanguage:
    case SetRelockTime:
    case SetVolume:
        if (!readBasicState())
            return;
        break;
    default: break;
    }
    success();
}

// The second lock kind.

namespace {

// Each action's operation: the lock command, its own words, 3 x 8000 ms,
// replying with a record of record bytes.
BusOperation secondKindOperation(BusOperation::Access access, const QString &name, int record)
{
    return BusOperation{access, name, 0x2024, byteList({0xF0}), 3, 0, 3, 8000, -3}.replying(record);
}

const struct
{
    BusOperation::Access access;
    int code;
    const char *name;
} secondKindActions[] = {{BusOperation::Reads, 0x80, "Get Lock State"},
                         {BusOperation::Writes, 0x81, "Remote Unlocking"},
                         {BusOperation::Writes, 0x82, "Remote Locking"},
                         {BusOperation::Writes, 0x83, "Add The Key"},
                         {BusOperation::Writes, 0x84, "Remove The Key"},
                         {BusOperation::Writes, 0x85, "Clear All Keys"},
                         {BusOperation::Writes, 0x86, "Freeze The Key"},
                         {BusOperation::Writes, 0x87, "Thaw The Key"},
                         {BusOperation::Reads, 0x8A, "Read The Battery Level"}};

// Credential type codes, by the credential list's index.
const int credentialCodes[] = {1, 7, 8, 3, 0};
// Periodic flag of the add-key record, by credential.
const int periodicFlags[] = {0xFF, 0, 1, 0, 0};

// Why the lock refused a key action, by status.
QString keyRefusal(int status)
{
    switch (status) {
    case 1: return KezSecurityLockHarvaneDlg::tr("Keep the value during execution,not sending it for now!");
    case 2: return KezSecurityLockHarvaneDlg::tr("Execution generally failed!");
    case 3: return KezSecurityLockHarvaneDlg::tr("Target does not exist!");
    case 4: return KezSecurityLockHarvaneDlg::tr("Not enough space!");
    case 5: return KezSecurityLockHarvaneDlg::tr("Business parameter error!");
    case 6: return KezSecurityLockHarvaneDlg::tr("Waiting for execution result timed out!");
    case 7: return KezSecurityLockHarvaneDlg::tr("Device is busy!");
    case 8: return KezSecurityLockHarvaneDlg::tr("Duplicate credentials or conflicting parameters!");
    default: return QString();
    }
}

const Field lockStateField = Field::u8(0);
const Field batteryField = Field::u8(0);
// A refused key action's reply: why.
const Field refusalField = Field::u8(0);

} // namespace

KezSecurityLockHarvaneDlg::KezSecurityLockHarvaneDlg(QWidget *parent)
    : GatewayLockDialog({tr("Read the lock state"), tr("Remote unlocking"), tr("Remote locking"), tr("Add the key"),
                         tr("Remove the key"), tr("Clear all keys"), tr("Freeze the key"), tr("Thaw the key"),
                         tr("Read the battery level")},
                        parent)
{
    QWidget *actionBox = actionCombo->parentWidget();
    auto *keyBox = new QGroupBox(tr("Key"), actionBox);
    auto *keyGrid = new QGridLayout(keyBox);
    auto group = [keyBox, keyGrid](const QString &title, int row) {
        auto *box = new ThreadGroupBox(title, keyBox);
        box->hide();
        keyGrid->addWidget(box, row, 0);
        return box;
    };
    auto labelled = [](ThreadGroupBox *box, const QString &label, QWidget *input) {
        auto *g = new QGridLayout(box);
        g->addWidget(new QLabel(label, box), 0, 0);
        g->addWidget(input, 0, 1);
        return g;
    };
    keyIdGroup = group(tr("KeyId"), 0);
    keyIdEdit = new ThreadLineEdit(keyIdGroup);
    labelled(keyIdGroup, tr("KeyId:"), keyIdEdit);
    credentialGroup = group(tr("Credential Type"), 1);
    credentialCombo = new ThreadComboBox(credentialGroup);
    credentialCombo->setMinimumWidth(200);
    credentialCombo->addItems(
        {tr("Permanent Password"), tr("One-time Password"), tr("Periodic Password"), tr("IC Card"), tr("Fingerprint")});
    labelled(credentialGroup, tr("Credential Type:"), credentialCombo)->setColumnStretch(2, 1);
    passwordGroup = group(tr("Password"), 2);
    passwordEdit = new ThreadLineEdit(passwordGroup);
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setValidator(new AllowEmptyRegExpValidator(QStringLiteral("^[0-9]*$"), passwordEdit));
    labelled(passwordGroup, tr("Password:"), passwordEdit);
    cardGroup = group(tr("CardNO"), 2);
    cardEdit = new ThreadLineEdit(cardGroup);
    cardEdit->setValidator(new AllowEmptyRegExpValidator(QStringLiteral("^[A-Fa-f0-9]*$"), cardEdit));
    labelled(cardGroup, tr("CardNO:"), cardEdit);
    timeGroup = group(tr("Time"), 3);
    startEdit = new QDateTimeEdit(QDateTime::currentDateTime(), timeGroup);
    endEdit = new QDateTimeEdit(QDateTime::currentDateTime().addDays(30), timeGroup);
    QGridLayout *timeGrid = labelled(timeGroup, tr("StartTime:"), startEdit);
    timeGrid->addWidget(new QLabel(tr("EndTime:"), timeGroup), 1, 0);
    timeGrid->addWidget(endEdit, 1, 1);
    timeGrid->setColumnStretch(2, 1);
    for (QDateTimeEdit *edit : {startEdit, endEdit}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    keyGrid->setRowStretch(4, 1);
    actionGrid->addWidget(keyBox, 1, 0, 1, 2);
    actionGrid->setRowStretch(1, 1);
    for (ThreadComboBox *combo : {actionCombo, credentialCombo})
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &KezSecurityLockHarvaneDlg::comboBoxChange);
    connect(keyIdEdit, &QLineEdit::textChanged, this, &KezSecurityLockHarvaneDlg::keyIdChanged);
    connect(keyIdEdit, &QLineEdit::editingFinished, this, &KezSecurityLockHarvaneDlg::keyIdFinished);
}

void KezSecurityLockHarvaneDlg::keyIdChanged(const QString &text)
{
    if (text.toInt() > 65534)
        keyIdEdit->setText(QStringLiteral("65534"));
}

void KezSecurityLockHarvaneDlg::keyIdFinished()
{
    if (keyIdEdit->text().toInt() < 1)
        keyIdEdit->setText(QStringLiteral("1"));
}

void KezSecurityLockHarvaneDlg::showGroups(int action, int credential, bool fromActions)
{
    const bool key = action == AddKey || action == RemoveKey || action == FreezeKey || action == ThawKey;
    if (fromActions) {
        keyIdGroup->setVisible(key);
        credentialGroup->setVisible(key);
    }
    const bool adding = action == AddKey;
    passwordGroup->setVisible(adding && credential <= PeriodicPassword);
    cardGroup->setVisible(adding && credential == IcCard);
    timeGroup->setVisible(adding && (credential == OneTimePassword || credential == PeriodicPassword));
}

void KezSecurityLockHarvaneDlg::comboBoxChange(int index)
{
    if (index < 0)
        return;
    if (sender() == actionCombo) {
        statusEdit->clear();
        showGroups(index, credentialCombo->currentIndex(), true);
    } else if (sender() == credentialCombo) {
        showGroups(actionCombo->currentIndex(), index, false);
    }
}

QByteArray KezSecurityLockHarvaneDlg::packedDigits(const QString &digits)
{
    QByteArray bytes;
    for (int i = 0; i < digits.size(); i += 2) {
        const int high = QString(digits.at(i)).toInt(nullptr, 16);
        const int low = i + 1 < digits.size() ? QString(digits.at(i + 1)).toInt(nullptr, 16) : 0x0F;
        bytes.append(char(high << 4 | low));
    }
    return bytes;
}

QByteArray KezSecurityLockHarvaneDlg::timeField(const QDateTime &time)
{
    return QByteArray(1, char(7)) + packedDigits(time.toString(QStringLiteral("yyyyMMddHHmmss")));
}

bool KezSecurityLockHarvaneDlg::captureAction()
{
    pendingAction = actionCombo->currentIndex();
    pendingParameters.clear();
    const int credential = credentialCombo->currentIndex();
    const int keyId = keyIdEdit->text().toInt();
    auto refuse = [this](const QString &text) {
        emit signalsMessage(text, InfoFailure);
        return false;
    };
    const bool keyAction = pendingAction == RemoveKey || pendingAction == FreezeKey || pendingAction == ThawKey;
    if (pendingAction == AddKey && credential == Fingerprint)
        return refuse(tr("Fingerprint entry isn't supported remotely!"));
    if ((pendingAction == AddKey || keyAction) && keyId < 1)
        return refuse(tr("Please input a valid key id(1~65534)!"));
    const QByteArray key = byteList({keyId, keyId >> 8});
    if (keyAction) {
        pendingParameters = key + byteList({credentialCodes[qBound(0, credential, 4)]});
        return true;
    }
    if (pendingAction != AddKey)
        return true;
    QByteArray secret;
    if (credential == IcCard) {
        if (cardEdit->text().size() != 8)
            return refuse(tr("Please input a valid card no(8 characters)!"));
        secret = packedDigits(cardEdit->text());
    } else {
        const int length = passwordEdit->text().size();
        if (length < 6 || length > 10)
            return refuse(tr("Please input a valid password(6~10 characters)!"));
        secret = packedDigits(passwordEdit->text());
    }
    const bool timed = credential == OneTimePassword || credential == PeriodicPassword;
    const QByteArray noExpiry = QByteArray(1, char(7)) + QByteArray(7, char(0xFF));
    pendingParameters = key + byteList({0xFF, 0xFF, credentialCodes[credential], 0x00, 0x01});
    pendingParameters += timed ? timeField(startEdit->dateTime()) : noExpiry;
    pendingParameters += timed ? timeField(endEdit->dateTime()) : noExpiry;
    pendingParameters += byteList({periodicFlags[credential], secret.size()});
    pendingParameters += secret;
    return true;
}

bool KezSecurityLockHarvaneDlg::readLockState()
{
    statusEdit->clear();
    const BusOperation operation = secondKindOperation(secondKindActions[ReadState].access,
                                                       QLatin1String(secondKindActions[ReadState].name), lockStateField.end());
    const BusReply reply = callDevice(operation, subnetId, deviceId, command(secondKindActions[ReadState].code));
    if (!reply.ok()) {
        report(reply, operation);
        return false;
    }
    const bool unlocked = lockStateField.decode(reply.content()).toInt() == 2;
    statusEdit->append(reportText({{tr("LockState"), unlocked ? QStringLiteral("Unlocked") : QStringLiteral("Locked")}}, 0));
    return true;
}

void KezSecurityLockHarvaneDlg::runAction()
{
    if (pendingAction == ReadState) {
        if (readLockState())
            success();
        return;
    }
    const int index = qBound(0, pendingAction, int(ReadBattery));
    const int record = pendingAction == ReadBattery ? batteryField.end() : 0;
    const BusOperation operation =
        secondKindOperation(secondKindActions[index].access, QLatin1String(secondKindActions[index].name), record);
    const BusReply reply = callDevice(operation, subnetId, deviceId, command(secondKindActions[index].code, pendingParameters));
    if (!reply.ok()) {
        const QString refusal = reply.state() == BusReply::Refused && pendingAction >= AddKey
                                        && pendingAction <= ThawKey
                                    ? keyRefusal(refusalField.decode(reply.content()).toInt())
                                    : QString();
        if (refusal.isEmpty())
            report(reply, operation);
        else
            emit signalsMessage(refusal, InfoFailure);
        return;
    }
    if (pendingAction == ReadBattery) {
        const int level = batteryField.decode(reply.content()).toInt();
        statusEdit->append(reportText(
            {{tr("BatteryPercentage"), level > 200 ? QStringLiteral("unknown") : QString::asprintf("%.1f%%", level * 0.5)}},
            0));
    }
    success();
}
