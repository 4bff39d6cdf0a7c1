#pragma once

#include "namedialog.h"

class QtMaterialLabel;
class QtMaterialLineEdit;

// The room's security PINs (tbl_project_security: unlock_pwd, security_pwd).
// A room without a row has the default PINs of the settings.
namespace SecurityPins {
// Whether pin is the room's unlock PIN (or its security PIN): any of its
// rows holds it, or, when the room has no row, it is the default.
bool matches(int roomId, bool securityPin, int pin);
} // namespace SecurityPins

// "Security Unlock": accepted only with the room's unlock PIN.
class SecurityUnlockDlg : public NameDialog
{
    Q_OBJECT

public:
    explicit SecurityUnlockDlg(QWidget *parent = nullptr);

    int roomId = 0;

public slots:
    void pushButtonOk_clicked();

protected slots:
    void acceptName() override { pushButtonOk_clicked(); }
};

// "Security Password": changes the room's unlock PIN, or its security PIN in
// security mode, after the old one; a room without a row gets one.
class SecurityPasswordDlg : public ProjectDialog
{
    Q_OBJECT

public:
    explicit SecurityPasswordDlg(QWidget *parent = nullptr);

    int roomId = 0;
    bool securityMode = false;
    void updatePrompt();

    QtMaterialLineEdit *oldEdit() const { return lineEditOld; }
    QtMaterialLineEdit *newEdit() const { return lineEditNew; }
    QtMaterialLineEdit *confirmEdit() const { return lineEditConfirm; }
    QString promptText() const;

public slots:
    void pushButtonOk_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QtMaterialLabel *prompt;
    QtMaterialLineEdit *lineEditOld;
    QtMaterialLineEdit *lineEditNew;
    QtMaterialLineEdit *lineEditConfirm;
};
