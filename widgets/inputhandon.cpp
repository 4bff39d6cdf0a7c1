#include "inputhandon.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QVector>
#include <QWidget>

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// Seen by every event while something is handed on. Qt passes an unaccepted
// input on to the receiver's parents (a mouse event as a copy, each sent as
// the one handed on was, not by the window system): the first parent of a
// target it reaches drops it. The user's own input meanwhile (a dialog the
// target opened runs its loop) comes from the window system and goes on.
class Barrier : public QObject
{
public:
    using QObject::QObject;

    struct Delivery
    {
        QPointer<QWidget> target;
        QEvent::Type type;
        bool dropped = false;
    };

    QVector<Delivery *> deliveries;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->spontaneous() || !watched->isWidgetType() || !isInput(event->type()))
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        for (Delivery *delivery : qAsConst(deliveries)) {
            if (delivery->type != event->type() || !delivery->target || widget == delivery->target.data()
                || !widget->isAncestorOf(delivery->target))
                continue;
            // Accepted, so Qt sends it no further.
            delivery->dropped = true;
            event->accept();
            return true;
        }
        return false;
    }
};

Barrier *barrier()
{
    static QPointer<Barrier> made;
    if (!made)
        made = new Barrier(qApp);
    return made;
}

} // namespace

bool InputHandOn::deliver(QWidget *target, QEvent *event)
{
    if (!target || !event || !qApp)
        return false;
    Barrier *watch = barrier();
    Barrier::Delivery delivery{target, event->type()};
    // Filters run newest first: this one before any other sees the event
    // come back.
    if (watch->deliveries.isEmpty())
        qApp->installEventFilter(watch);
    watch->deliveries.append(&delivery);
    const bool handled = QCoreApplication::sendEvent(target, event);
    watch->deliveries.removeOne(&delivery);
    if (watch->deliveries.isEmpty())
        qApp->removeEventFilter(watch);
    return handled && event->isAccepted() && !delivery.dropped;
}
