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
        // Queued: the job's last updates of the dialog and its opener land first.
        QMetaObject::invokeMethod(dialog, [target = dialog] { target->close(); }, Qt::QueuedConnection);
    });
}

bool CloseAfterJob::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != dialog || !dialog->isWindow() || !dialog->isThreadRunning())
        return false;
    if (event->type() == QEvent::Close) {
        pending = true;
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
        pending = true;
        return true;
    }
    return false;
}
