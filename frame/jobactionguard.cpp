#include "jobactionguard.h"

#include "editlistctrl.h"
#include "mydialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace {

bool isEnter(const QEvent *event)
{
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The view widget is, or whose viewport it is: where its double-clicks and Enter arrive.
QAbstractItemView *viewOf(QWidget *widget)
{
    if (auto *view = qobject_cast<QAbstractItemView *>(widget))
        return view;
    auto *view = qobject_cast<QAbstractItemView *>(widget->parentWidget());
    return view && view->viewport() == widget ? view : nullptr;
}

// A double-click or Enter that opens the cell's editor over it is the
// user's edit of that cell, which a page may take during a job (the table
// is held when it may not): a list edited in place, or a cell Qt edits on a
// double-click.
bool editsInPlace(QAbstractItemView *view, QWidget *widget, QEvent *event)
{
    if (qobject_cast<EditListCtrl *>(view))
        return true;
    if (event->type() != QEvent::MouseButtonDblClick || widget != view->viewport()
        || !(view->editTriggers() & QAbstractItemView::DoubleClicked))
        return false;
    const QModelIndex index = view->indexAt(static_cast<QMouseEvent *>(event)->pos());
    return index.isValid() && (index.flags() & Qt::ItemIsEditable);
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
        QAbstractItemView *view = viewOf(widget);
        // Enter anywhere else ends an edit or presses a focused button.
        if (type == QEvent::KeyPress && !(isEnter(event) && view))
            return false;
        if (type != QEvent::ContextMenu && view && editsInPlace(view, widget, event))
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
