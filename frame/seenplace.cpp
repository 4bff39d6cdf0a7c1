/*
 * Finds a visible place for a hidden page's message by climbing widget parents, and prefixes the
 * text with its origin. show tries another visible page in the same window, then falls back to
 * tellOpener, which climbs from window to window through tellOpenerOf. Only that second path adds
 * the device. A false result means nothing was shown.
 */
#include "seenplace.h"

#include "mydialog.h"
#include "mymainwindow.h"
#include "pagebase.h"

#include <QTabWidget>

namespace SeenPlace {

namespace {

// The title of the tab that holds page; empty when it is in none.
QString tabTitle(const QWidget *page)
{
    for (const QWidget *widget = page; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        const QWidget *stack = widget->parentWidget();
        // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the
        // grandparent of the page it holds. With nested tabs the innermost title wins.
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        const int index = tabs ? tabs->indexOf(const_cast<QWidget *>(widget)) : -1;
        if (index >= 0)
            return tabs->tabText(index);
    }
    return QString();
}

// The text said elsewhere names where it comes from.
QString fromPage(const MyDialog *page, bool withDevice, const QString &text)
{
    QString place = tabTitle(page);
    // A dialog of its own is named by its title.
    if (place.isEmpty() && page->isWindow())
        place = page->windowTitle();
    return SeenPlace::from(withDevice ? page->info : QString(), place, text);
}

MyDialog *shownPageAt(QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        auto *page = qobject_cast<MyDialog *>(widget);
        if (page && page->isVisible())
            return page;
        // The search ends at the window's edge; going on to its opener is the caller's step.
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

} // namespace

QString from(const QString &device, const QString &place, const QString &text)
{
    QStringList names;
    for (const QString &name : {device, place}) {
        if (!name.isEmpty())
            names << name;
    }
    // Device "A" and place "B" give "A B: text"; with both empty the text gets no colon.
    return names.isEmpty() ? text : names.join(QLatin1Char(' ')) + QStringLiteral(": ") + text;
}

bool show(MyDialog *page, const QString &text, InfoAudioType type)
{
    QWidget *window = page->window();
    if (window != page && window->isVisible()) {
        const QList<MyDialog *> pages = window->findChildren<MyDialog *>();
        for (MyDialog *shown : pages) {
            // findChildren also descends into dialogs parented to this window, hence the
            // comparison of windows.
            if (shown != page && shown->isVisible() && shown->window() == window) {
                PageBase::showMessage(shown, shown->messageBar(), fromPage(page, false, text), type);
                return true;
            }
        }
    }
    return tellOpener(page, text, type);
}

bool tellOpener(MyDialog *page, const QString &text, InfoAudioType type)
{
    return tellOpenerOf(page->window(), fromPage(page, true, text), type);
}

bool tellOpenerOf(QWidget *window, const QString &said, InfoAudioType type)
{
    // Each step leaves the whole window, so one without a visible page on the way up is passed
    // over for its own opener.
    for (QWidget *up = window->parentWidget(); up; up = up->window()->parentWidget()) {
        if (MyDialog *opener = shownPageAt(up)) {
            PageBase::showMessage(opener, opener->messageBar(), said, type);
            return true;
        }
        if (auto *mainWindow = qobject_cast<MyMainWindow *>(up->window())) {
            emit mainWindow->signalsMessage(said, type);
            return true;
        }
    }
    return false;
}

} // namespace SeenPlace
