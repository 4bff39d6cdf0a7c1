#pragma once

#include "mydialog.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QTableWidget;
class ThreadLineEdit;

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
};
