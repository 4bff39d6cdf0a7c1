#include "jobactionguard.h"

#include "mydialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

bool isEnter(const QEvent *event)
{
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A view, or the viewport of one: where its double-clicks and Enter arrive.
bool onItemView(QWidget *widget)
{
    if (qobject_cast<QAbstractItemView *>(widget))
        return true;
    auto *view = qobject_cast<QAbstractItemView *>(widget->parentWidget());
    return view && view->viewport() == widget;
}

class Guard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonDblClick && type != QEvent::ContextMenu && type != QEvent::KeyPress)
            return false;
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        // A button's second click is its own: held or not, as its page keeps it.
        if (type == QEvent::MouseButtonDblClick && qobject_cast<QAbstractButton *>(widget))
            return false;
        // Enter anywhere else ends an edit or presses a focused button.
        if (type == QEvent::KeyPress && !(isEnter(event) && onItemView(widget)))
            return false;
        const MyDialog *page = JobActionGuard::pageOf(widget);
        if (!page || !page->isThreadRunning())
            return false;
        event->accept();
        return true;
    }
};

} // namespace

void JobActionGuard::watch()
{
    static QPointer<Guard> guard;
    if (guard || !qApp)
        return;
    guard = new Guard(qApp);
    qApp->installEventFilter(guard);
}

MyDialog *JobActionGuard::pageOf(QWidget *widget)
{
    for (QWidget *up = widget; up; up = up->parentWidget()) {
        if (auto *page = qobject_cast<MyDialog *>(up))
            return page;
        if (up->isWindow())
            return nullptr;
    }
    return nullptr;
}
