#include "restorepassworddlg.h"

#include "broadcastsocket.h"
#include "generaloperations.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace DevicePassword {

const char *const lengthMessage = QT_TRANSLATE_NOOP("DevicePassword", "The length of password is 6 characters,please input again!");

bool acceptable(const QString &password)
{
    if (password.size() != 6)
        return false;
    for (const QChar c : password) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

} // namespace DevicePassword

namespace {

ThreadLineEdit *passwordEdit(QWidget *parent)
{
    auto *edit = new ThreadLineEdit(parent);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(6);
    return edit;
}

// Sends the operation with data and words the outcome (worker thread).
void sendPassword(MyDialog *dialog, const BusOperation &operation, const QByteArray &data)
{
    const BusReply reply = callDevice(operation, dialog->subnetId, dialog->deviceId, data);
    if (reply.ok())
        emit dialog->signalsMessage(QStringLiteral("Success!"), InfoSuccess);
    else if (!reply.message(operation).isEmpty() && !BroadcastSocket::stopRequested())
        emit dialog->signalsMessage(reply.message(operation), InfoFailure);
}

} // namespace

RestorePasswordDlg::RestorePasswordDlg(QWidget *parent)
    : MyDialog(parent)
{
    setWindowTitle(tr("Password"));
    setFixedSizeScaled(500, 300);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    auto *verify = new QGroupBox(tr("Verify Password"), this);
    auto *verifyGrid = new QGridLayout(verify);
    password = passwordEdit(verify);
    verifyGrid->addWidget(new QLabel(tr("Password:"), verify), 0, 0);
    verifyGrid->addWidget(password, 0, 1);
    auto *buttons = new QHBoxLayout;
    auto *confirm = new QPushButton(tr("Confirm"), verify);
    auto *exitButton = new QPushButton(tr("Exit"), verify);
    buttons->addWidget(confirm);
    buttons->addWidget(exitButton);
    verifyGrid->addLayout(buttons, 1, 0, 1, 2);
    auto *change = new QGroupBox(tr("Change Password"), this);
    auto *changeRow = new QHBoxLayout(change);
    auto *changeButton = new QPushButton(tr("Change"), change);
    changeRow->addWidget(changeButton, 0, Qt::AlignRight);
    grid->addWidget(verify, 0, 0);
    grid->addWidget(change, 1, 0);
    grid->setRowStretch(2, 1);
    connect(confirm, &QPushButton::clicked, this, &RestorePasswordDlg::pushButtonConfirm_clicked);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(changeButton, &QPushButton::clicked, this, &RestorePasswordDlg::pushButtonChange_clicked);
}

RestorePasswordDlg::~RestorePasswordDlg()
{
    // The job reads this dialog's members: it is joined before they go.
    threadStop();
}

void RestorePasswordDlg::setBusy(bool busy)
{
    MyDialog::setBusy(busy);
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setEnabled(!busy);
}

void RestorePasswordDlg::pushButtonConfirm_clicked()
{
    if (!DevicePassword::acceptable(password->text())) {
        emit signalsMessage(tr(DevicePassword::lengthMessage), InfoFailure);
        return;
    }
    if (pressWaitsForJob(sender()))
        return;
    pending = password->text().toLatin1();
    setBusy(true);
    job = 1;
    startThread(true);
}

void RestorePasswordDlg::pushButtonChange_clicked()
{
    RestorePasswordModifyDlg dialog(this);
    dialog.setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    UserPrompt::exec(dialog);
}

void RestorePasswordDlg::run()
{
    if (job == 1)
        sendPassword(this, CardReaderOperations::verifyPassword, pending);
}

RestorePasswordModifyDlg::RestorePasswordModifyDlg(QWidget *parent)
    : MyDialog(parent)
{
    setWindowTitle(tr("Change Password"));
    setFixedSizeScaled(500, 200);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    const char *const labels[3] = {QT_TR_NOOP("Old Password:"), QT_TR_NOOP("New Password:"),
                                   QT_TR_NOOP("Confirm Password:")};
    for (int i = 0; i < 3; ++i) {
        fields[i] = passwordEdit(this);
        grid->addWidget(new QLabel(tr(labels[i]), this), i, 0);
        grid->addWidget(fields[i], i, 1);
    }
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(tr("Ok"), this);
    auto *exitButton = new QPushButton(tr("Exit"), this);
    buttons->addWidget(ok);
    buttons->addWidget(exitButton);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    connect(ok, &QPushButton::clicked, this, &RestorePasswordModifyDlg::pushButtonOk_clicked);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
}

RestorePasswordModifyDlg::~RestorePasswordModifyDlg()
{
    // The job reads this dialog's members: it is joined before they go.
    threadStop();
}

void RestorePasswordModifyDlg::setBusy(bool busy)
{
    MyDialog::setBusy(busy);
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setEnabled(!busy);
}

void RestorePasswordModifyDlg::pushButtonOk_clicked()
{
    for (ThreadLineEdit *edit : fields) {
        if (!DevicePassword::acceptable(edit->text())) {
            emit signalsMessage(tr(DevicePassword::lengthMessage), InfoFailure);
            return;
        }
    }
    if (fields[1]->text() != fields[2]->text()) {
        emit signalsMessage(tr("The confirm password error!"), InfoFailure);
        return;
    }
    if (pressWaitsForJob(sender()))
        return;
    pending = fields[0]->text().toLatin1() + fields[1]->text().toLatin1();
    setBusy(true);
    job = 1;
    startSave(true);
}

void RestorePasswordModifyDlg::run()
{
    if (job == 1)
        sendPassword(this, CardReaderOperations::changePassword, pending);
}
