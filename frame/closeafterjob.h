#pragma once

#include <QObject>

class MyDialog;

// Keeps a dialog window open while its job runs: a close asked meanwhile
// (the window's button, Exit, Escape) lets the job end and then closes the
// dialog, so a save is never cut short and what it wrote reaches the opener
// before the dialog goes. The dialog's own close question then sees what is
// still unsaved.
class CloseAfterJob : public QObject
{
public:
    explicit CloseAfterJob(MyDialog *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MyDialog *dialog;
    bool pending = false;
};
