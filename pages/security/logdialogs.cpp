#include "logdialogs.h"

#include "broadcastsocket.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>

bool SecurityLogOps::isPassword(const QString &text)
{
    return text.toUtf8().size() == passwordLength;
}

LogPasswordDialogBase::LogPasswordDialogBase(const char *objectName, const QString &title, const BusOperation &op,
                                             QWidget *parent)
    : MyDialog(parent)
    , pushButtonOk(new QPushButton(tr("Save"), this))
    , pushButtonExit(new QPushButton(tr("Exit"), this))
    , operation(op)
    , grid(new QGridLayout)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title);
    connect(pushButtonOk, &QPushButton::clicked, this, &LogPasswordDialogBase::pushButtonOk_clicked);
    connect(pushButtonExit, &QPushButton::clicked, this, &QWidget::close);
}

QLineEdit *LogPasswordDialogBase::addPasswordBox(const QString &label)
{
    auto *edit = new QLineEdit(this);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(SecurityLogOps::passwordLength);
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

void LogPasswordDialogBase::finishLayout(int width, int height)
{
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(pushButtonExit);
    outer->addLayout(buttons);
    setFixedSizeScaled(width, height);
}

void LogPasswordDialogBase::pushButtonOk_clicked()
{
    QByteArray taken;
    const QString refusal = checkInput(taken);
    if (!refusal.isEmpty()) {
        emit signalsMessage(refusal, InfoFailure);
        return;
    }
    if (pressWaitsForJob(sender()))
        return;
    content = taken;
    setBusy(true);
    job = 1;
    startSave(true);
}

void LogPasswordDialogBase::run()
{
    if (job != 1)
        return;
    const BusReply reply = callDevice(operation, subnetId, deviceId, content);
    if (reply.state() == BusReply::Cancelled)
        return;
    if (!reply.ok()) {
        emit signalsMessage(reply.message(operation), InfoFailure);
        return;
    }
    QMetaObject::invokeMethod(this, [this] { succeeded(); }, Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoSuccess);
}

// --- clear ------------------------------------------------------------------

LogClearDlg::LogClearDlg(QWidget *parent)
    : LogPasswordDialogBase("LogClearDlg", tr("Clear Log"), SecurityLogOps::clearLog, parent)
{
    passwordEdit = addPasswordBox(tr("Input Password:"));
    finishLayout(300, 80);
}

QString LogClearDlg::checkInput(QByteArray &content) const
{
    if (!SecurityLogOps::isPassword(passwordEdit->text()))
        return tr("The length of password is 4 characters,please input again!");
    content = passwordEdit->text().toUtf8();
    return {};
}

// --- password ---------------------------------------------------------------

LogPasswordDlg::LogPasswordDlg(QWidget *parent)
    : LogPasswordDialogBase("LogPasswordDlg", tr("Modify Password"), SecurityLogOps::changePassword, parent)
{
    oldEdit = addPasswordBox(tr("Old Password:"));
    newEdit = addPasswordBox(tr("New Password:"));
    confirmEdit = addPasswordBox(tr("Confirm Password:"));
    finishLayout(300, 140);
}

QString LogPasswordDlg::checkInput(QByteArray &content) const
{
    if (!SecurityLogOps::isPassword(oldEdit->text()))
        return tr("The length of old password is 4 characters,please input again!");
    if (!SecurityLogOps::isPassword(newEdit->text()))
        return tr("The length of new password is 4 characters,please input again!");
    if (confirmEdit->text() != newEdit->text())
        return tr("Failed to confirm password,please input again!");
    content = oldEdit->text().toUtf8() + newEdit->text().toUtf8();
    return {};
}
