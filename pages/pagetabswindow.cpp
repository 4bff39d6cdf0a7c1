#include "pagetabswindow.h"

#include "broadcastsocket.h"
#include "globals.h"
#include "mydialog.h"
#include "pagetabs.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>

PageTabsWindow::PageTabsWindow(const char *className, QWidget *parent)
    : QMainWindow(parent)
{
    if (objectName().isEmpty())
        setObjectName(QLatin1String(className));
    resize(800, 600);
    auto *menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menubar"));
    setMenuBar(menu);
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusbar"));
    setStatusBar(status);
    tabWidget = new QTabWidget(this);
    setCentralWidget(tabWidget);
    PageTabs::setUp(this, tabWidget);
    connect(tabWidget, &QTabWidget::currentChanged, this, &PageTabsWindow::currentChanged);
}

PageTabsWindow::~PageTabsWindow()
{
    // A page's members go before its base joins the job, so no job may
    // outlive this point.
    CloseAfterSave::stopJobs(this);
}

void PageTabsWindow::removePages()
{
    pagesReady = false;
    CloseAfterSave::stopJobs(this);
    while (tabWidget->count() > 0) {
        QWidget *tab = tabWidget->widget(0);
        tabWidget->removeTab(0);
        delete tab;
    }
}

void PageTabsWindow::pagesAdded()
{
    pagesReady = true;
    if (tabWidget->count() > 0)
        refreshTab(0);
}

void PageTabsWindow::addPage(MyDialog *page, const QString &title)
{
    page->setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    tabWidget->addTab(PageTabs::scrollAreaFor(page, this), title);
}

MyDialog *PageTabsWindow::pageAt(int index) const
{
    auto *area = qobject_cast<QScrollArea *>(tabWidget->widget(index));
    return area ? qobject_cast<MyDialog *>(area->widget()) : nullptr;
}

void PageTabsWindow::currentChanged(int index)
{
    if (pagesReady && index >= 0)
        refreshTab(index);
}

void PageTabsWindow::refreshTab(int index)
{
    // This window's reads end; a save that has begun to write ends whole
    // and the new tab's read waits for it. Another window's jobs go on.
    CloseAfterSave::stopReads(this);
    MyDialog *page = pageAt(index);
    // A tab come back to while its save runs shows that save's end.
    if (!page || page->isThreadRunning())
        return;
    page->updateDeviceList();
    page->refresh();
}

void PageTabsWindow::closeEvent(QCloseEvent *event)
{
    // A save that has begun to write is let end, as in the device window;
    // the window then closes, or stays on the page that says what failed.
    if (closeAfterSave.hold(this, [this](MyDialog *page) {
            if (page && page->jobSaidFailure()) {
                raise();
                activateWindow();
                return;
            }
            if (close())
                CloseAfterSave::passOutcome(page);
        })) {
        event->ignore();
        return;
    }
    CloseAfterSave::stopJobs(this);
    // Once per window, however often the close is asked for.
    if (!closed) {
        closed = true;
        emit updateStatus();
    }
    QMainWindow::closeEvent(event);
}

