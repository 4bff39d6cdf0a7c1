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
    // The request held back is asked again; it passes, the frame being over.
    connect(&frameEnd, &QTimer::timeout, this, [this] {
        QCoreApplication::postEvent(this->window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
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
