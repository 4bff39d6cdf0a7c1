#include "cverifydlg.h"

#include "dravicdatabase.h"
#include "passwordhash.h"
#include "userprompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dravic {

CVerifyDlg::CVerifyDlg(QWidget *parent)
    : CResizeDialog(parent)
{
    setObjectName(QStringLiteral("dialog137"));
    setWindowTitle(QStringLiteral("Verify User"));
    setFont(QFont(QStringLiteral("MS Shell Dlg"), 8));
    setModal(true);
    resize(dialogUnits(0, 0, 200, 97).size());

    auto *userLabel = new QLabel(QStringLiteral("User:"), this);
    userLabel->setGeometry(dialogUnits(15, 18, 40, 10));
    userField = new QLineEdit(this);
    userField->setGeometry(dialogUnits(60, 16, 120, 13));
    setControlId(1022, userField);

    auto *passwordLabel = new QLabel(QStringLiteral("Password:"), this);
    passwordLabel->setGeometry(dialogUnits(15, 40, 40, 10));
    passwordField = new QLineEdit(this);
    passwordField->setEchoMode(QLineEdit::Password);
    passwordField->setGeometry(dialogUnits(60, 38, 120, 13));
    setControlId(1023, passwordField);

    auto *verify = new QPushButton(QStringLiteral("Verify"), this);
    verify->setDefault(true);
    verify->setGeometry(dialogUnits(40, 70, 50, 14));
    setControlId(1, verify);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(dialogUnits(110, 70, 50, 14));
    setControlId(2, cancel);

    connect(verify, &QPushButton::clicked, this, &CVerifyDlg::OnVerify);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CVerifyDlg::OnVerify()
{
    const QString caption = windowTitle();
    const QString user = userField->text();
    const QString password = passwordField->text();
    if (user.isEmpty()) {
        UserPrompt::information(this, caption, QStringLiteral("User can not be null!"));
        return;
    }
    try {
        struct Account
        {
            int id;
            QString password;
        };
        QList<Account> accounts;
        pyrelle::CppSQLite3Query rows = database().execQuery(
            QStringLiteral("select ID,Password from tbl_User where User=?"), {user});
        for (; !rows.eof(); rows.nextRow())
            accounts.append({rows.getIntField(0), rows.getStringField(1)});
        rows.finalize();
        if (accounts.isEmpty()) {
            UserPrompt::information(this, caption, QStringLiteral("Invalid user!"));
            return;
        }
        for (const Account &account : qAsConst(accounts)) {
            if (!passwordMatches(account.password, password))
                continue;
            // A clear-text password of an older build is kept as a hash from now on.
            if (!isPasswordHash(account.password)) {
                const QString hash = hashPassword(password);
                try {
                    if (!hash.isEmpty())
                        database().execDML(QStringLiteral("update tbl_User set Password=? where ID=?"),
                                           {hash, account.id});
                } catch (const pyrelle::CppSQLite3Exception &) {
                    // The user is in all the same; the row stays as it was.
                }
            }
            accept();
            return;
        }
        UserPrompt::information(this, caption, QStringLiteral("Password error!"));
    } catch (const pyrelle::CppSQLite3Exception &error) {
        UserPrompt::critical(this, caption, error.errorMessage());
    }
}

} // namespace dravic
