#pragma once

#include "mydialog.h"

class QLineEdit;
class QPushButton;

// Asks for the access password before a command that can cut a device off
// (a DNS-server change, a format to factory settings). Accepted only after the
// right password.
class DNSUnlockPasswordDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit DNSUnlockPasswordDlg(QWidget *parent = nullptr);

    // The password lives in the settings (group "security", key "dnsUnlockPassword")
    // as a salted hash; a clear-text value an installer put there is replaced by its
    // hash at the first check. Without the key the built-in default holds.
    static bool isAccessPassword(const QString &password);

    QLineEdit *passwordField() const { return password; }

public slots:
    void pushButtonOk_clicked();

private:
    QLineEdit *password;
    QPushButton *continueButton;
    QPushButton *exitButton;
};
