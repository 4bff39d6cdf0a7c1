#include "mainplatform.h"

#include "broadcastsocket.h"
#include "globals.h"
#include "mydialog.h"
#include "pagebase.h"
#include "pageregistry.h"
#include "pagetabs.h"
#include "repaintpacer.h"
#include "tabsets.h"
#include "tabupdates.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMetaMethod>
#include <QPointer>
#include <QScrollArea>
#include <QSysInfo>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The program's own version, shown beside the firmware in the title.
constexpr double softwareVersion = 11.05;

const char *const radarTitle = "Radar Config";

// GUI thread only.
QList<MainPlatform *> &openList()
{
    static QList<MainPlatform *> windows;
    return windows;
}

bool isRadarPage(const QWidget *page)
{
    const char *const radarClass = "RadarConfigTemplate0";
    return page->inherits(radarClass) || PageRegistry::classOf(page) == QLatin1String(radarClass);
}

} // namespace

MainPlatform::MainPlatform(QWidget *parent)
    : QMainWindow(parent)
{
    setupUi();
    tabWidget = new QTabWidget(this);
    setCentralWidget(tabWidget);
    connect(tabWidget, &QTabWidget::currentChanged, this, &MainPlatform::currentChanged);
    PageTabs::setUp(this, tabWidget);
    RepaintPacer::pace(this, &workThread);
    showMaximized();
}

MainPlatform::~MainPlatform()
{
    // A page's members go before its base joins the job, so no job may
    // outlive this point.
    CloseAfterSave::stopJobs(this);
    // A window a failed save put back on the list (one not opened through
    // openFor, which unlists it as it goes) is never left there dangling.
    openList().removeOne(this);
}

void MainPlatform::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainPlatform"));
    resize(800, 600);
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(central);
    setWindowTitle(QCoreApplication::translate("MainPlatform", "MainWindow"));
    QMetaObject::connectSlotsByName(this);
}

QString MainPlatform::tabTitle(const char *source)
{
    return QCoreApplication::translate("MainPlatform", source);
}

void MainPlatform::buildTabs()
{
    tabChangeArmed = false;
    while (tabWidget->count() > 0)
        discardTab(tabWidget->count() - 1);
    for (const TabSpec &tab : TabSets::tabsFor(deviceType))
        addPageTab(PageRegistry::create(QString::fromLatin1(tab.pageClass), this), tabTitle(tab.title));
    setWindowTitle(info);
    tabChangeArmed = true;
    if (tabWidget->count() > 0)
        currentChanged(0);
}

void MainPlatform::addPageTab(QWidget *page, const QString &title)
{
    wrapPage(page, title, -1);
}

void MainPlatform::insertPageTab(int index, QWidget *page, const QString &title)
{
    wrapPage(page, title, index < 0 ? tabWidget->count() : index);
}

void MainPlatform::wrapPage(QWidget *page, const QString &title, int index)
{
    if (!page)
        return;
    if (auto *dialog = qobject_cast<MyDialog *>(page)) {
        if (title == tabTitle(radarTitle) && isRadarPage(page)
            && page->metaObject()->indexOfSlot("slotsLeaveRadarConfig()") >= 0)
            connect(this, SIGNAL(signalsLeaveRadarConfig()), page, SLOT(slotsLeaveRadarConfig()));
        connect(dialog, &MyDialog::deviceChanged, this, &MainPlatform::deviceChanged);
        // A page can outlive the window it was shown in (taken out of its tab).
        dialog->setDeviceSwitchCheck([window = QPointer<MainPlatform>(this)](const QString &wanted) {
            return !window || window->maySwitchTo(wanted);
        });
        connect(dialog, &MyDialog::tabWidgetChanged, this, &MainPlatform::tabWidgetChanged);
        dialog->setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    }
    QScrollArea *area = PageTabs::scrollAreaFor(page, this);
    if (index < 0)
        tabWidget->addTab(area, title);
    else
        tabWidget->insertTab(index, area, title);
}

void MainPlatform::removePageTab(int index)
{
    if (index >= 0 && index < tabWidget->count())
        discardTab(index);
}

void MainPlatform::discardTab(int index)
{
    MyDialog *page = pageAt(index);
    QWidget *area = tabWidget->widget(index);
    tabWidget->removeTab(index);
    // Its job, if any, ends before the page goes (see the destructor).
    if (page && page->isThreadRunning())
        page->threadStop();
    if (area) {
        area->hide();
        area->deleteLater();
    }
}

int MainPlatform::findPageTab(const QString &title) const
{
    for (int i = 0; i < tabWidget->count(); ++i) {
        if (tabWidget->tabText(i) == title)
            return i;
    }
    return -1;
}

void MainPlatform::ensurePageTab(int index, const char *title, const char *pageClass)
{
    const QString text = tabTitle(title);
    if (findPageTab(text) >= 0)
        return;
    insertPageTab(index, PageRegistry::create(QString::fromLatin1(pageClass), this), text);
}

void MainPlatform::keepFirstTabs(int count)
{
    if (count < 1)
        count = 1;
    if (tabWidget->currentIndex() >= count)
        tabWidget->setCurrentIndex(count - 1);
    while (tabWidget->count() > count)
        discardTab(tabWidget->count() - 1);
}

void MainPlatform::removeTitledTab(const char *title)
{
    const int index = findPageTab(tabTitle(title));
    if (index >= 0)
        discardTab(index);
}

MyDialog *MainPlatform::pageAt(int index) const
{
    auto *area = qobject_cast<QScrollArea *>(tabWidget->widget(index));
    return area ? qobject_cast<MyDialog *>(area->widget()) : nullptr;
}

void MainPlatform::currentChanged(int index)
{
    if (!tabChangeArmed || index < 0)
        return;
    refreshCurrentPage(index);
}

void MainPlatform::refreshCurrentPage(int index)
{
    if (tabWidget->tabText(index) != tabTitle(radarTitle))
        emit signalsLeaveRadarConfig();
    // The tab left ends this window's reads; a save that has begun to write
    // ends whole, and the new tab's read waits for it. Another window's jobs go on.
    CloseAfterSave::stopReads(this);
    // A tab come back to while its save runs shows that save's end.
    if (MyDialog *page = pageAt(index); page && !page->isThreadRunning()) {
        page->updateDeviceList();
        page->refresh();
    }
}

void MainPlatform::deviceChanged(QString newInfo)
{
    // Every page works on the device the window shows now; a job waiting
    // behind a save starts against it.
    for (int i = 0; i < tabWidget->count(); ++i) {
        if (MyDialog *page = pageAt(i)) {
            int pageSubnet = page->subnetId;
            int pageDevice = page->deviceId;
            PageBase::parseInfo(newInfo, pageSubnet, pageDevice);
            page->followDevice(pageSubnet, pageDevice, newInfo);
            emit page->resetDlgResource();
        }
    }
    info = newInfo;
    setWindowTitle(info);
    PageBase::parseInfo(info, subnetId, deviceId);
    claimDevice();
}

bool MainPlatform::maySwitchTo(const QString &wanted)
{
    int subnet = subnetId;
    int device = deviceId;
    PageBase::parseInfo(wanted, subnet, device);
    for (MainPlatform *window : qAsConst(openList())) {
        if (window == this || window->displaced || window->subnetId != subnet || window->deviceId != device)
            continue;
        // The device's window, open or waiting for a Save to close, keeps it
        // with what it holds and comes forward; this one stays on its own.
        window->bringForward();
        return false;
    }
    return true;
}

void MainPlatform::bringForward()
{
    if (isMinimized())
        showMaximized();
    raise();
    activateWindow();
}

void MainPlatform::followMove(int newSubnet, int newDevice)
{
    const int oldSubnet = subnetId;
    const int oldDevice = deviceId;
    subnetId = newSubnet;
    deviceId = newDevice;
    info = QString::asprintf("%d-%d-%s", newSubnet, newDevice, model.toUtf8().constData());
    setWindowTitle(info);
    // The pages and the dialogs they opened on this device go with it; a
    // dialog on another device stays where it is.
    const QList<MyDialog *> pages = findChildren<MyDialog *>();
    for (MyDialog *page : pages) {
        if (page->subnetId == oldSubnet && page->deviceId == oldDevice)
            page->followDevice(newSubnet, newDevice,
                               QString::asprintf("%d-%d-%s", newSubnet, newDevice, page->model.toUtf8().constData()));
    }
    claimDevice();
}

void MainPlatform::claimDevice()
{
    // The registry is keyed by the device a window shows now: an older window
    // at the address this one's device moved to goes (a combo never switches
    // onto a device that has a window).
    const QList<MainPlatform *> windows = openList();
    for (MainPlatform *window : windows) {
        if (window == this || window->displaced || window->subnetId != subnetId || window->deviceId != deviceId)
            continue;
        // Off the list only once its close is taken: a held one stays
        // reachable by the project's closes, but no open nor combo finds it
        // for the device that answers here now, and it goes as its Save ends.
        if (!window->close())
            window->displaced = true;
    }
    // Until a held one goes, this window is the one the device's opens find.
    if (windowFor(subnetId, deviceId) != this && openList().removeOne(this))
        openList().prepend(this);
}

void MainPlatform::tabWidgetChanged(QString strVersion, float version, int prm1, uint prm2)
{
    const int before = tabWidget->currentIndex();
    const QString beforeText = tabWidget->tabText(before);
    tabChangeArmed = false;
    // The system's name is read from a file on every ask; it does not change while the program runs.
    static const QByteArray systemName = QSysInfo::prettyProductName().toUtf8();
    setWindowTitle(QString::asprintf("%s(Firmware Version:%s,Software Version:%.2f,OS Name:%s)",
                                     info.toUtf8().constData(), strVersion.toUtf8().constData(), softwareVersion,
                                     systemName.constData()));
    TabUpdates::apply(*this, strVersion, version, prm1, prm2);
    tabChangeArmed = true;
    const int now = tabWidget->currentIndex();
    if (now >= 0 && tabWidget->tabText(now) != beforeText)
        refreshCurrentPage(now);
}

void MainPlatform::closeEvent(QCloseEvent *event)
{
    // A save that has begun to write is let end, as a dialog's is: the
    // device is never left with a write cut off, and the page says how the
    // save ended before the window goes.
    if (closeAfterSave.hold(this, [this](MyDialog *page) { closeAfterSaveEnded(page); })) {
        event->ignore();
        return;
    }
    emit signalsLeaveRadarConfig();
    CloseAfterSave::stopJobs(this);
    QMainWindow::closeEvent(event);
    // A closed window is no longer the device's window, even before it is gone.
    if (event->isAccepted())
        openList().removeOne(this);
}

void MainPlatform::closeAfterSaveEnded(MyDialog *page)
{
    // A displaced window stays for no failure: its words go to the opener.
    if (page && page->jobSaidFailure() && !displaced) {
        // What was not written is on the page: the window stays on it, and
        // is again the device's window if a close had taken it off the list.
        if (!openList().contains(this) && !windowFor(subnetId, deviceId))
            openList().append(this);
        bringForward();
        emit closeWaitEnded(false);
        return;
    }
    const bool closed = close();
    // The page's bar goes with the window: how the save ended is said where
    // the user still looks.
    if (closed)
        CloseAfterSave::passOutcome(page);
    // Closed, or held again by another page's save (which says when it ends).
    if (closed || !closeAfterSave.waiting())
        emit closeWaitEnded(closed);
}

MainPlatform *MainPlatform::openFor(int subnet, int device, int type, const QString &infoText,
                                    const QString &modelText, const QString &descriptionText, QWidget *parent)
{
    if (MainPlatform *open = windowFor(subnet, device)) {
        open->bringForward();
        return open;
    }
    auto *window = new MainPlatform(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QObject::destroyed, [window] { openList().removeOne(window); });
    window->subnetId = subnet;
    window->deviceId = device;
    window->deviceType = type;
    window->info = infoText;
    window->model = modelText;
    window->description = descriptionText;
    window->buildTabs();
    window->show();
    openList().append(window);
    return window;
}

MainPlatform *MainPlatform::windowFor(int subnet, int device)
{
    for (MainPlatform *window : qAsConst(openList())) {
        if (!window->displaced && window->subnetId == subnet && window->deviceId == device)
            return window;
    }
    return nullptr;
}

bool MainPlatform::closeFor(int subnet, int device)
{
    MainPlatform *window = windowFor(subnet, device);
    if (!window)
        return false;
    // A close accepted takes the window off the list (closeEvent); one held
    // for a save keeps it there, so that the device still has this one
    // window: an open brings it forward and the next close-all reaches it.
    window->close();
    return true;
}

void MainPlatform::closeAll()
{
    const QList<MainPlatform *> windows = openList();
    for (MainPlatform *window : windows)
        window->close();
}

bool MainPlatform::updateAddress(int newSubnet, int newDevice, int oldSubnet, int oldDevice)
{
    MainPlatform *window = windowFor(oldSubnet, oldDevice);
    if (!window)
        return false;
    window->followMove(newSubnet, newDevice);
    return true;
}

QList<MainPlatform *> MainPlatform::openWindows()
{
    return openList();
}
