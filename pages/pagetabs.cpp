#include "pagetabs.h"

#include "globals.h"

#include <QMainWindow>
#include <QScrollArea>
#include <QScroller>
#include <QTabBar>
#include <QTabWidget>

void PageTabs::setUp(QMainWindow *window, QTabWidget *tabs)
{
    tabs->setUsesScrollButtons(true);
    tabs->tabBar()->setExpanding(false);
    QScroller::grabGesture(tabs->tabBar(), QScroller::LeftMouseButtonGesture);
    const int width = availableScreenWidth > 0 ? qMin(availableScreenWidth, 1280) : 1280;
    const int height = availableScreenHeight > 0 ? qMin(availableScreenHeight, 728) : 728;
    window->setMinimumSize(width, height);
}

QScrollArea *PageTabs::scrollAreaFor(QWidget *page, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // Kinetic scrolling by touch: a left-button drag gesture on a page that
    // scrolls would hold back the presses of every table on it and lose
    // their double-clicks.
    QScroller::grabGesture(area->viewport(), QScroller::TouchGesture);
    area->setWidget(page);
    return area;
}
