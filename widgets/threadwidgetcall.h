#pragma once

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QObject>
#include <QSemaphore>
#include <QThread>
#include <QtDebug>

#include <memory>
#include <utility>

// The common rule of the Thread... widgets: a setter called on the widget's
// own thread runs at once; called from a job it is handed to the widget's
// thread as a queued call, so calls from one job keep their order. A call
// still queued when the widget is destroyed is dropped with it.
namespace ThreadWidgetCall {

inline bool onOwnThread(const QObject *widget)
{
    return QThread::currentThread() == widget->thread();
}

// Runs call on the widget's thread: at once when already there, else queued.
template<typename Call>
void post(QObject *widget, Call call)
{
    if (onOwnThread(widget))
        call();
    else
        QMetaObject::invokeMethod(widget, std::move(call), Qt::QueuedConnection);
}

// Longest time a job waits for a read; the GUI thread answers within
// milliseconds unless it is itself blocked, and a job must not hang then.
constexpr int readLimitMs = 10000;

// Reads a value on the widget's thread after every call posted before it has
// run, and hands it back to the calling job. The job gives up with fallback
// when it is asked to stop (the GUI thread may be waiting for it to end), when
// the widget is destroyed first, or after readLimitMs.
template<typename T, typename Read>
T read(QObject *widget, Read readValue, T fallback)
{
    if (onOwnThread(widget))
        return readValue();

    struct Answer
    {
        QSemaphore done;
        T value{};
        bool answered = false;
    };
    // Releases the waiting job when the queued call is gone, whether it ran
    // or was dropped with its widget.
    struct Release
    {
        std::shared_ptr<Answer> answer;
        ~Release() { answer->done.release(); }
    };

    auto answer = std::make_shared<Answer>();
    std::shared_ptr<Release> release(new Release{answer});
    QMetaObject::invokeMethod(widget, [answer, release, readValue]() {
        answer->value = readValue();
        answer->answered = true;
    }, Qt::QueuedConnection);
    release.reset();

    QThread *job = QThread::currentThread();
    QDeadlineTimer deadline(readLimitMs);
    while (!answer->done.tryAcquire(1, 20)) {
        if (job->isInterruptionRequested())
            return fallback;
        if (deadline.hasExpired()) {
            qWarning() << "A widget call from a job got no answer from the GUI thread.";
            return fallback;
        }
    }
    return answer->answered ? answer->value : fallback;
}

// Runs call on the widget's thread and, from a job, waits until it has run
// there, so what the job does next sees it (a clamp, a combo's index). A job
// asked to stop no longer waits: the GUI thread may be waiting for it.
template<typename Call>
void settle(QObject *widget, Call call)
{
    if (onOwnThread(widget)) {
        call();
        return;
    }
    if (QThread::currentThread()->isInterruptionRequested()) {
        post(widget, std::move(call));
        return;
    }
    read<bool>(widget, [call] { call(); return true; }, false);
}

} // namespace ThreadWidgetCall
