#include "rowclickguard.h"

#include "editlistctrl.h"
#include "jobactionguard.h"
#include "mydialog.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPointer>

namespace {

// The viewport whose press was refused, until the next press.
QPointer<QWidget> refused;

} // namespace

bool RowClickGuard::refuses(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (type == QEvent::MouseButtonPress)
        refused = nullptr;
    // The rest of a click refused, up to the next press: its release and
    // the double-click it began do nothing more, and say nothing more.
    if (type != QEvent::MouseButtonPress) {
        if (!refused || widget != refused)
            return false;
        event->accept();
        return true;
    }
    if (mouse->button() != Qt::LeftButton)
        return false;
    auto *view = qobject_cast<QAbstractItemView *>(widget->parentWidget());
    if (!view || view->viewport() != widget || !view->isEnabled() || qobject_cast<EditListCtrl *>(view)
        || !view->indexAt(mouse->pos()).isValid())
        return false;
    MyDialog *page = JobActionGuard::pageOf(view);
    if (!page || !page->isThreadRunning() || page->declaredSelectors().contains(view))
        return false;
    refused = widget;
    event->accept();
    emit page->signalsMessage(MyDialog::workingPleaseWait(), InfoFailure);
    return true;
}
