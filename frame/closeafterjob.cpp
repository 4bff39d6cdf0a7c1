#include "closeafterjob.h"

#include "mydialog.h"

#include <QEvent>
#include <QKeyEvent>

CloseAfterJob::CloseAfterJob(MyDialog *owner)
    : QObject(owner)
    , dialog(owner)
{
    dialog->installEventFilter(this);
    connect(dialog, &MyDialog::jobFinished, this, [this] {
        if (!pending)
            return;
        pending = false;
        dialog->closeAfterItsJob([target = dialog] { target->close(); });
    });
}

bool CloseAfterJob::eventFilter(QObject *watched, QEvent *event)
{
    // Only a close or Escape is looked at: the events a dialog gets while it
    // is being destroyed (its own part already gone) are let through untouched.
    const bool closing = event->type() == QEvent::Close;
    const bool escape = event->type() == QEvent::KeyPress
                        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel);
    if (watched != dialog || !(closing || escape) || !dialog->isWindow() || !dialog->isThreadRunning())
        return false;
    pending = true;
    if (closing)
        event->ignore();
    return true;
}
