#include "securitypindialogs.h"

#include "cppsqlite3db.h"
#include "editorwidgets.h"
#include "globals.h"
#include "projectrows.h"
#include "qtmaterialflatbutton.h"
#include "qtmaterialiconbutton.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "queryhelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>

namespace {

void makePinEdit(QtMaterialLineEdit *edit, const QString &placeholder)
{
    edit->setEchoMode(QLineEdit::Password);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edit));
    edit->setPlaceholderText(placeholder);
}

bool hasRow(int roomId)
{
    return queryExists(QStringLiteral("select * from tbl_project_security where room_id=?"), {roomId});
}

QString pinColumn(bool securityPin)
{
    return securityPin ? QStringLiteral("security_pwd") : QStringLiteral("unlock_pwd");
}

int defaultPin(bool securityPin)
{
    return securityPin ? ProjectRows::defaultSecurityPin() : ProjectRows::defaultUnlockPin();
}

} // namespace

bool SecurityPins::matches(int roomId, bool securityPin, int pin)
{
    if (!hasRow(roomId))
        return pin == defaultPin(securityPin);
    return queryExists(QStringLiteral("select * from tbl_project_security where room_id=? and %1=?").arg(pinColumn(securityPin)),
                       {roomId, pin});
}

SecurityUnlockDlg::SecurityUnlockDlg(QWidget *parent)
    : NameDialog(QStringLiteral("SecurityUnlockDlg"), tr("Security Unlock"), tr("Please input the unlock password"),
                 tr("Unlock password"), tr("Confirm"), 210, parent)
{
    makePinEdit(nameEdit(), tr("Unlock password"));
}

void SecurityUnlockDlg::pushButtonOk_clicked()
{
    if (nameText().isEmpty()) {
        emit signalsInformation(tr("Please input the unlock password!"));
        return;
    }
    if (SecurityPins::matches(roomId, false, nameText().toInt())) {
        accept();
        return;
    }
    emit signalsInformation(tr("Password error"));
}

SecurityPasswordDlg::SecurityPasswordDlg(QWidget *parent) : ProjectDialog(parent)
{
    setObjectName(QStringLiteral("SecurityPasswordDlg"));
    setWindowTitle(tr("Security Password"));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    resize(400, 300);
    setMinimumSize(800, 320);
    prompt = editorLabel(QString());
    lineEditOld = new QtMaterialLineEdit;
    lineEditNew = new QtMaterialLineEdit;
    lineEditConfirm = new QtMaterialLineEdit;
    makePinEdit(lineEditOld, tr("Old password"));
    makePinEdit(lineEditNew, tr("New password"));
    makePinEdit(lineEditConfirm, tr("Confirm password"));
    auto *cancel = new QtMaterialFlatButton(tr("Cancel"), 7);
    auto *confirm = new QtMaterialFlatButton(tr("Confirm"), 7);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::close);
    connect(confirm, &QAbstractButton::clicked, this, &SecurityPasswordDlg::pushButtonOk_clicked);
    auto *buttons = new QHBoxLayout;
    buttons->setSizeConstraint(QLayout::SetNoConstraint);
    buttons->addWidget(cancel);
    buttons->addWidget(confirm);
    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setSpacing(20);
    grid->addWidget(makeCloseButton(this), 0, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(prompt, 1, 0, Qt::AlignCenter);
    grid->addWidget(lineEditOld, 2, 0);
    grid->addWidget(lineEditNew, 3, 0);
    grid->addWidget(lineEditConfirm, 4, 0);
    grid->addLayout(buttons, 5, 0);
    grid->setRowStretch(6, 1);
    updatePrompt();
}

QString SecurityPasswordDlg::promptText() const
{
    return prompt->text();
}

void SecurityPasswordDlg::updatePrompt()
{
    prompt->setText(securityMode ? tr("Please input the old security password and new security password")
                                 : tr("Please input the old unlock password and new unlock password"));
}

void SecurityPasswordDlg::pushButtonOk_clicked()
{
    const QString checks[][2] = {{lineEditOld->text(), tr("Please input the old password!")},
                                 {lineEditNew->text(), tr("Please input the new password!")},
                                 {lineEditConfirm->text(), tr("Please input the confirm password!")}};
    for (const auto &check : checks) {
        if (check[0].isEmpty()) {
            emit signalsInformation(check[1]);
            return;
        }
    }
    if (lineEditNew->text() != lineEditConfirm->text()) {
        emit signalsInformation(tr("The confirm password error!"));
        return;
    }
    const int oldPin = lineEditOld->text().toInt();
    const int newPin = lineEditNew->text().toInt();
    if (!SecurityPins::matches(roomId, securityMode, oldPin)) {
        emit signalsInformation(tr("The old password error"));
        return;
    }
    bool stored;
    if (hasRow(roomId)) {
        stored = workDatabase.execDML(
            QStringLiteral("update tbl_project_security set %1=? where room_id=?").arg(pinColumn(securityMode)),
            {newPin, roomId});
    } else {
        stored = workDatabase.execDML(
            QStringLiteral("insert into tbl_project_security(subnet_id, device_id, area_no, unlock_pwd, security_pwd, "
                           "room_id) values(0, 0, 0, ?, ?, ?)"),
            {securityMode ? ProjectRows::defaultUnlockPin() : newPin,
             securityMode ? newPin : ProjectRows::defaultSecurityPin(), roomId});
    }
    if (!stored) {
        emit signalsInformation(tr("Failed to save!"));
        return;
    }
    accept();
}

void SecurityPasswordDlg::paintEvent(QPaintEvent *event)
{
    paintRoundedPanel();
    ProjectDialog::paintEvent(event);
}
