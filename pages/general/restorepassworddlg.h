#pragma once

#include "mydialog.h"

class QPushButton;
class ThreadLineEdit;

namespace DevicePassword {
// A card reader's password: exactly six printable ASCII characters.
bool acceptable(const QString &password);
extern const char *const lengthMessage;
} // namespace DevicePassword

// "Password": a card reader's six-character password sent for the device to
// verify (job 1), and "Change" to the dialog that changes it.
class RestorePasswordDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit RestorePasswordDlg(QWidget *parent = nullptr);
    ~RestorePasswordDlg() override;

    void run() override;
    void setBusy(bool busy) override;
    ThreadLineEdit *passwordField() const { return password; }

public slots:
    void pushButtonConfirm_clicked();
    void pushButtonChange_clicked();

private:
    ThreadLineEdit *password;
    QByteArray pending;
};

// "Change Password": the old password, the new one twice (job 1 sends old and new).
class RestorePasswordModifyDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit RestorePasswordModifyDlg(QWidget *parent = nullptr);
    ~RestorePasswordModifyDlg() override;

    void run() override;
    void setBusy(bool busy) override;
    ThreadLineEdit *field(int i) const { return fields[i]; } // 0 old, 1 new, 2 confirm

public slots:
    void pushButtonOk_clicked();

private:
    ThreadLineEdit *fields[3];
    QByteArray pending;
};
