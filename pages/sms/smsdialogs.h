#pragma once

#include "tabledialogframe.h"

class QCheckBox;

// The SMS tables that pages hand to an editor: the SMS commands of an SMS
// module and the SMS contents and phone numbers of a GSM module. Each is the
// table frame with a Status combo and text columns of limited UTF-8 length,
// saved one changed row at a time under 0x2024 with its sub-command.
class SmsTableDialog : public TableDialogFrame
{
    Q_OBJECT

public:
    struct Layout
    {
        const char *context;
        const char *title;
        const char *modifyTitle;
        QStringList headers;
        QVector<int> widths;
        uchar subCommand;
        // The record's index is the NO. cell less one (else the row).
        bool indexFromNumber;
        // Status 1 only for "Enable" (else for anything but "Disable").
        bool onlyEnableIsOn;
        // The byte widths of the text columns 2, 3 ...
        QVector<int> textBytes;
        const char *syncStatus;
        const char *syncText;   // copies edits of column 2; nullptr: none
        QString timeoutFormat;
        QString failedFormat;
    };

    // The device rows of "General" and the opener's rows; sends nothing.
    void loadTable();

protected:
    SmsTableDialog(const Layout &layout, QWidget *parent);

    QCheckBox *syncStatusBox;
    QCheckBox *syncTextBox = nullptr;

private:
    void openRowEditors(int row) override;
    void comboPicked(int column, int index) override;
    void textEdited(int column, const QString &value) override;
    QByteArray rowContent(int row) override;
    void copyToOtherRows(int column, const QString &text);

    Layout layout;
};

// "Command": the status and text of the SMS commands of the SMS-to-bus page.
class SMSCommandDlg : public SmsTableDialog
{
    Q_OBJECT

public:
    explicit SMSCommandDlg(QWidget *parent = nullptr);
    void loadSmsCommandTable() { loadTable(); }
};

// "Edit SMS Content": the SMS content records of a GSM module.
class SMSContentDlg : public SmsTableDialog
{
    Q_OBJECT

public:
    explicit SMSContentDlg(QWidget *parent = nullptr);
    void loadSmsContentTable() { loadTable(); }
};

// "Edit SMS Phone NO": the phone-number records of a GSM module.
class SMSPhoneNODlg : public SmsTableDialog
{
    Q_OBJECT

public:
    explicit SMSPhoneNODlg(QWidget *parent = nullptr);
    void loadPhoneNOTable() { loadTable(); }
};
