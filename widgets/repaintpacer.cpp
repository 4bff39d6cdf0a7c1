#include "repaintpacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

void RepaintPacer::pace(QWidget *window, QThread *jobs)
{
    if (window && !window->findChild<RepaintPacer *>(QString(), Qt::FindDirectChildrenOnly))
        new RepaintPacer(window, jobs);
}

RepaintPacer::RepaintPacer(QWidget *window, QThread *jobs) : QObject(window), window(window), jobs(jobs)
{
    frameEnd.setSingleShot(true);
    frameEnd.setTimerType(Qt::PreciseTimer);
    connect(&frameEnd, &QTimer::timeout, this, &RepaintPacer::requestAgain);
    // A paint held for a job is made as soon as the job's thread has ended
    // (queued here from that thread).
    if (jobs)
        connect(jobs, &QThread::finished, this, [this] {
            if (frameEnd.isActive()) {
                frameEnd.stop();
                requestAgain();
            }
        });
    window->installEventFilter(this);
}

// The request held back is made again and handled at once: a request left
// in the window's queue made Qt drop the deletion a window closed under a
// running dialog posts again once the dialog has returned (UserPrompt holds
// the first one back).
void RepaintPacer::requestAgain()
{
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
}

bool RepaintPacer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window || event->type() != QEvent::UpdateRequest)
        return false;
    const int spacing = jobs && jobs->isRunning() ? jobHoldMs : frameMs;
    const qint64 since = sincePaint.isValid() ? sincePaint.elapsed() : spacing;
    if (since >= spacing) {
        frameEnd.stop();
        sincePaint.start();
        return false;
    }
    // The window keeps its request pending and asks no other until this
    // one is handled, so every update made meanwhile waits for it. A frame
    // wait that ends inside a job waits on for the job.
    if (!frameEnd.isActive())
        frameEnd.start(int(spacing - since));
    return true;
}
