/*
 * Snapshots the visible windows, sends a context-menu event to each eligible widget of the page
 * until a popup appears, then triggers the named action and waits for a window absent from the
 * snapshot. Each failed step sets fault and returns null, so fault must point to a string.
 */
#include "canvaswindow.h"

#include "mymainwindow.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QtTest>

namespace Conformance {

QList<QWidget *> windowsShown()
{
    QList<QWidget *> out;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isWindow())
            out << widget;
    }
    return out;
}

MyMainWindow *openFromCanvasMenu(QWidget *page, const QString &action, QString *fault)
{
    // Taken before anything is clicked: a matching window already visible here is never returned,
    // even if the action raises it again.
    const QList<QWidget *> before = windowsShown();
    QPointer<QMenu> menu;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        if (widget->contextMenuPolicy() != Qt::CustomContextMenu || !widget->isVisible())
            continue;
        // A right click lands on a scroll area's face.
        auto *area = qobject_cast<QAbstractScrollArea *>(widget);
        QWidget *face = area ? area->viewport() : widget;
        // The centre in the face's own coordinates: a 200 by 100 face gives (100, 50).
        const QPoint at(face->width() / 2, face->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, face->mapToGlobal(at));
        QApplication::sendEvent(face, &event);
        // Read only once sendEvent returns, so the menu has to open without blocking, as popup()
        // does and exec() does not.
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu)
            break;
    }
    if (!menu) {
        *fault = QStringLiteral("no canvas of the page opened a menu");
        return nullptr;
    }
    QAction *item = nullptr;
    for (QAction *one : menu->actions()) {
        // The text must match exactly, any & mnemonic included; of duplicates the last wins.
        if (one->text() == action)
            item = one;
    }
    if (!item) {
        *fault = QStringLiteral("the menu has no \"%1\"").arg(action);
        return nullptr;
    }
    menu->close();
    item->trigger();
    MyMainWindow *window = nullptr;
    const auto found = [&] {
        for (QWidget *one : windowsShown()) {
            if (!before.contains(one) && qobject_cast<MyMainWindow *>(one))
                window = static_cast<MyMainWindow *>(one);
        }
        return window != nullptr;
    };
    if (!QTest::qWaitFor(found, 10000)) {
        *fault = QStringLiteral("\"%1\" opened no window").arg(action);
        return nullptr;
    }
    if (window->parentWidget() != page) {
        *fault = QStringLiteral("the window stands over another than its page");
        return nullptr;
    }
    // qWaitFor keeps events running, so the thread's queued signals still arrive during the wait.
    if (!QTest::qWaitFor([window] { return !window->isThreadRunning(); }, 30000)) {
        *fault = QStringLiteral("the window's read never ended");
        return nullptr;
    }
    QApplication::processEvents();
    return window;
}

} // namespace Conformance
