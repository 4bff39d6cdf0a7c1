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
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    area->setWidget(page);
    return area;
}
