#pragma once

#include "globals.h"
#include "mydialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>

// Calls see with every event of the program before its receiver takes it
// (a moment between a job's queued calls, say), for as long as it lives.
class EventHook : public QObject
{
public:
    explicit EventHook(std::function<void(QObject *, QEvent *)> see)
        : see(std::move(see))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~EventHook() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        see(object, event);
        return false;
    }

private:
    std::function<void(QObject *, QEvent *)> see;
};

// Closes dialog at the first of its job's queued calls to it once armed is
// set (its last answer in): the job's run is let finish first (it needs
// nothing more of this thread), so the close comes with the run over and
// its end not yet taken in. atClose runs right after the close.
class CloseAsRunEnds
{
public:
    CloseAsRunEnds(MyDialog *dialog, const std::atomic<bool> &armed, std::function<void()> atClose)
        : dialog(dialog)
        , hook([this, &armed, atClose](QObject *object, QEvent *event) {
            auto *widget = qobject_cast<QWidget *>(object);
            if (closed || !armed || event->type() != QEvent::MetaCall || !widget || !this->dialog
                || !this->dialog->isAncestorOf(widget))
                return;
            closed = true;
            runEnded = workThread.wait(20000);
            endTakenIn = !this->dialog->isThreadRunning();
            this->dialog->close();
            atClose();
        })
    {
    }

    bool closed = false;
    bool runEnded = false;
    bool endTakenIn = true;

private:
    QPointer<MyDialog> dialog;
    EventHook hook;
};
