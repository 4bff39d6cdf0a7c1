#pragma once

#include "heldvalue.h"
#include "logictopotable.h"
#include "mydialog.h"

class QLabel;
class ThreadLineEdit;

// Edits a table's comment and output comment and writes both to the device;
// the editor takes the record back when saved is set.
class LogicTopoCommentDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit LogicTopoCommentDlg(QWidget *parent = nullptr);
    ~LogicTopoCommentDlg() override;

    void initDevice();

    int logicNo = 0;
    LogicTopoTable table;
    bool saved = false;

public slots:
    void run() override;
    void pushButtonOk_clicked();

protected:
    QLabel *logicValue;
    QLabel *tableValue;
    ThreadLineEdit *tableCommentEdit;
    ThreadLineEdit *outputCommentEdit;

private:
    // Taken when the job starts: the texts and the bytes that go out for them.
    QString savingTableComment;
    QString savingOutputComment;
    QByteArray savingTableBytes;
    QByteArray savingOutputBytes;
    quint64 savingTableSerial = 0;
    quint64 savingOutputSerial = 0;
    // The comments as the device holds them: one left as it shows (or set
    // back) goes out as its bytes.
    HeldValue heldTableComment;
    HeldValue heldOutputComment;
};
