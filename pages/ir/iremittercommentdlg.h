#pragma once

#include "heldvalue.h"
#include "mydialog.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QTableWidget;
class ThreadLineEdit;

// The form of the IR dialogs that name one thing: a caption with a value
// shown as plain text, a caption with a name of at most 20 characters,
// "Save" and "Exit" side by side; fixed at 300 x 110 (scaled).
struct IrNameForm
{
    QLabel *value;
    ThreadLineEdit *name;
    QPushButton *save;
    QPushButton *exit;
};
IrNameForm buildIrNameForm(MyDialog *dialog, const QString &valueCaption, const QString &nameCaption);

// "Comment": the 20-byte comment of one enabled IR slot, written to the
// device in its two parts; on success the opening page's "Comment" cell of
// the selected row shows the new text.
class IREmitterCommentDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit IREmitterCommentDlg(QWidget *parent = nullptr);
    ~IREmitterCommentDlg() override;

    void showSlotTexts();
    void run() override;

    QPointer<QTableWidget> irTable;
    QString irNoText;
    QString commentText;
    // The slot's 20 bytes as the page read them: a comment left as shown
    // goes back as these.
    QByteArray commentRaw;

    QLabel *labelIRNO;
    ThreadLineEdit *lineEditComment;
    QPushButton *pushButtonOk;
    QPushButton *pushButtonExit;

public slots:
    void pushButtonOk_clicked();

private:
    // Taken on the GUI thread when the save starts.
    int slot = -1;
    QString comment;
    QByteArray bytes;
    HeldValue held;
    quint64 sentSerial = 0;
    bool sentTouched = false;
};
