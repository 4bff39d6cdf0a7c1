#pragma once

#include "busoperation.h"
#include "mydialog.h"

class QLineEdit;
class QPushButton;

// The operations on the Zigbee gateways' security log that take its password:
// four bytes, as the user types them.
namespace SecurityLogOps {
const BusOperation clearLog{BusOperation::Writes, "Clear Log", 0x2024, QByteArray(1, char(0x75)), 1, 0, 1, 15000};
const BusOperation changePassword{BusOperation::Writes, "Modify Password", 0x2024, QByteArray(1, char(0x80)), 1, 0};
constexpr int passwordLength = 4;
// A password travels as its UTF-8 bytes: exactly four of them.
bool isPassword(const QString &text);
} // namespace SecurityLogOps

// One password operation on the log, in a small dialog of its own: the
// boxes are checked before the job starts; the job sends what they held.
class LogPasswordDialogBase : public MyDialog
{
    Q_OBJECT

public:
    void run() override;

protected:
    LogPasswordDialogBase(const char *objectName, const QString &title, const BusOperation &operation, QWidget *parent);
    QLineEdit *addPasswordBox(const QString &label);
    void finishLayout(int width, int height);
    // GUI thread: the request after the sub-command, or why there is none.
    virtual QString checkInput(QByteArray &content) const = 0;
    virtual void succeeded() {}

    QPushButton *pushButtonOk;
    QPushButton *pushButtonExit;

public slots:
    void pushButtonOk_clicked();

private:
    BusOperation operation;
    QByteArray content;
    class QGridLayout *grid;
};

// Clears the log; the page empties its list after a clear that succeeded.
class LogClearDlg : public LogPasswordDialogBase
{
    Q_OBJECT

public:
    explicit LogClearDlg(QWidget *parent = nullptr);
    QLineEdit *passwordEdit;
    bool isCleared() const { return cleared; }

protected:
    QString checkInput(QByteArray &content) const override;
    void succeeded() override { cleared = true; }

private:
    bool cleared = false;
};

// Changes the log password: the old one, the new one and its confirmation.
class LogPasswordDlg : public LogPasswordDialogBase
{
    Q_OBJECT

public:
    explicit LogPasswordDlg(QWidget *parent = nullptr);
    QLineEdit *oldEdit;
    QLineEdit *newEdit;
    QLineEdit *confirmEdit;

protected:
    QString checkInput(QByteArray &content) const override;
};
