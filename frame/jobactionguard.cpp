#include "jobactionguard.h"

#include "editlistctrl.h"
#include "mydialog.h"
#include "rowclickguard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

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

const char *const pressUnlocksName = "pressUnlocks";

// An input of a disabled widget, which nothing of a page may act on.
bool heldInput(QObject *watched, const QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (watched->property(pressUnlocksName).toBool()) {
            MyDialog *page = JobActionGuard::pageOf(static_cast<QWidget *>(watched));
            if (page && !page->isThreadRunning())
                return false;
        }
        Q_FALLTHROUGH();
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return !static_cast<QWidget *>(watched)->isEnabled();
    default:
        return false;
    }
}

class Guard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (RowClickGuard::refuses(watched, event))
            return true;
        const QEvent::Type type = event->type();
        if (type == QEvent::FocusOut)
            return keepsPress(watched, event);
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) && keepsPress(watched, event))
            return true;
        if (type == QEvent::KeyPress && keepsKeyPress(watched, event))
            return true;
        if (refusedDuringJob(watched, event))
            return true;
        if (dropRefused(watched, event))
            return true;
        if (heldInput(watched, event)) {
            // Left unaccepted, it goes on to the parents as Qt sends on what
            // a disabled widget refuses: only the held one's own handlers
            // and filters never see it.
            event->ignore();
            return true;
        }
        return false;
    }

private:
    // A double-click, Enter on a table or a context menu inside a page
    // whose job runs: refused as a held button is, and said.
    static bool refusedDuringJob(QObject *watched, QEvent *event)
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
        MyDialog *page = JobActionGuard::pageOf(widget);
        if (!page || !page->isThreadRunning())
            return false;
        event->accept();
        // No action ends in silence.
        emit page->signalsMessage(MyDialog::workingPleaseWait(), InfoFailure);
        return true;
    }

    // A drag over a widget or a drop on it. Qt hands them to the nearest
    // widget under the point that takes drops (often the whole dialog): what
    // lies under the point is what the user aims at. A drop during its
    // page's job is refused, and said, as any action then; a drag or drop
    // over a held widget does nothing.
    static bool dropRefused(QObject *watched, QEvent *event)
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        auto *drop = static_cast<QDropEvent *>(event);
        MyDialog *page = JobActionGuard::pageOf(widget);
        if (widget->isEnabled() && page && page->isThreadRunning()) {
            // Entering and moving go on, so the drop comes and hears why.
            if (type != QEvent::Drop)
                return false;
            drop->setDropAction(Qt::IgnoreAction);
            drop->ignore();
            emit page->signalsMessage(MyDialog::workingPleaseWait(), InfoFailure);
            return true;
        }
        const QWidget *under = widget->childAt(drop->pos());
        if (widget->isEnabled() && (!under || under->isEnabled()))
            return false;
        drop->setDropAction(Qt::IgnoreAction);
        drop->ignore();
        return true;
    }

    struct FocusMove
    {
        QPointer<QAbstractButton> button;
        // A job of its page ran before the focus moved: the button was
        // held before the press, which then does nothing, as a held one's.
        bool pageWasBusy = false;
        // The button lost the focus to its hold.
        bool diverted = false;
    };

    // A press gives focus before it reaches its widget: the field it takes
    // the focus from ends its edit there and may start a read (a number
    // picked), which holds the button pressed. Such a press is the user's
    // and is kept: the button, released over it, is clicked once the job
    // has ended.
    bool keepsPress(QObject *watched, QEvent *event)
    {
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // A widget held (or hidden by the read) passes its focus on: no
            // move of the user's.
            const auto *left = static_cast<QWidget *>(watched);
            if (!left->isEnabled() || (watched == tabMove.button && !left->isVisible())) {
                if (watched == tabMove.button)
                    tabMove.diverted = true;
            } else if (reason == Qt::MouseFocusReason)
                focusMove = focusMoveNow();
            else if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                tabMove = focusMoveNow();
            return false;
        }
        case QEvent::MouseButtonPress: {
            const FocusMove move = std::exchange(focusMove, FocusMove());
            tabMove = FocusMove();
            pressed = nullptr;
            if (!move.button || watched != move.button || move.pageWasBusy
                || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
                return false;
            MyDialog *page = JobActionGuard::pageOf(move.button);
            if (!page || !page->isThreadRunning())
                return false;
            pressed = move.button;
            event->accept();
            return true;
        }
        default: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (!pressed || mouse->button() != Qt::LeftButton)
                return false;
            QPointer<QAbstractButton> button = std::exchange(pressed, nullptr);
            // Released off the button, the press is dropped, as a click is.
            if (watched != button || !button->rect().contains(mouse->pos()))
                return false;
            if (MyDialog *page = JobActionGuard::pageOf(button))
                page->keepPress(button);
            event->accept();
            return true;
        }
        }
    }

    // Tab onto a button ends the edit of the field it leaves the same way;
    // the read that starts holds the button, whose focus then moves on.
    // The Space or Enter that follows is the user's press of that button
    // and is kept for it, wherever the focus went, also once the job has
    // ended.
    bool keepsKeyPress(QObject *watched, QEvent *event)
    {
        const FocusMove move = std::exchange(tabMove, FocusMove());
        auto *key = static_cast<QKeyEvent *>(event);
        const bool presses = (key->key() == Qt::Key_Space || isEnter(event))
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !key->isAutoRepeat();
        if (!watched->isWidgetType() || !presses || !move.button || !move.diverted)
            return false;
        MyDialog *page = JobActionGuard::pageOf(move.button);
        if (!page || static_cast<QWidget *>(watched)->window() != move.button->window())
            return false;
        page->keepPress(move.button);
        event->accept();
        return true;
    }

    // The focus leaves a widget for the button a press or Tab lands on (the
    // new focus is set as the old one hears of it).
    static FocusMove focusMoveNow()
    {
        auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        const MyDialog *page = button ? JobActionGuard::pageOf(button) : nullptr;
        return page ? FocusMove{button, page->isThreadRunning()} : FocusMove();
    }

    FocusMove focusMove;
    // The last Tab's, until the next key.
    FocusMove tabMove;
    // The button whose press was kept, until its release.
    QPointer<QAbstractButton> pressed;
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

void JobActionGuard::pressUnlocks(QWidget *field)
{
    field->setProperty(pressUnlocksName, true);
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
