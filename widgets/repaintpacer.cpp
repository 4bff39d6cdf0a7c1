#include "repaintpacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

void RepaintPacer::pace(QWidget *window)
{
    if (window && !window->findChild<RepaintPacer *>(QString(), Qt::FindDirectChildrenOnly))
        new RepaintPacer(window);
}

RepaintPacer::RepaintPacer(QWidget *window) : QObject(window), window(window)
{
    frameEnd.setSingleShot(true);
    frameEnd.setTimerType(Qt::PreciseTimer);
    // The request held back is made again, the frame being over, and
    // handled at once: a request left in the window's queue made Qt drop
    // the deletion a window closed under a running dialog posts again once
    // the dialog has returned (UserPrompt holds the first one back).
    connect(&frameEnd, &QTimer::timeout, this, [this] {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(this->window, &request);
    });
    window->installEventFilter(this);
}

bool RepaintPacer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window || event->type() != QEvent::UpdateRequest)
        return false;
    const qint64 since = sincePaint.isValid() ? sincePaint.elapsed() : frameMs;
    if (since >= frameMs) {
        frameEnd.stop();
        sincePaint.start();
        return false;
    }
    // The window keeps its request pending and asks no other until this
    // one is handled, so every update made meanwhile waits for it.
    if (!frameEnd.isActive())
        frameEnd.start(int(frameMs - since));
    return true;
}
