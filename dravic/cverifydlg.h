#pragma once

#include "cresizedialog.h"

class QLineEdit;

namespace dravic {

// "Verify User" (dialog 137): checks a user name and password against
// tbl_User before the Configuration dialog opens.
class CVerifyDlg : public CResizeDialog
{
    Q_OBJECT

public:
    explicit CVerifyDlg(QWidget *parent = nullptr);

    QLineEdit *userEdit() const { return userField; }
    QLineEdit *passwordEdit() const { return passwordField; }

public slots:
    // Closes the dialog with Verify (Accepted) when the check passes;
    // otherwise shows why and stays open.
    void OnVerify();

private:
    QLineEdit *userField = nullptr;
    QLineEdit *passwordField = nullptr;
};

} // namespace dravic
