#include "irlearnerwindow.h"

#include "broadcastsocket.h"
#include "globals.h"
#include "irlearnerdialogs.h"
#include "irlearnerlibrarypages.h"
#include "irlearningpage.h"
#include "pagetabs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>

IREmitterMainPlatform::IREmitterMainPlatform(QWidget *parent)
    : QMainWindow(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IREmitterMainPlatform"));
    resize(800, 600);
    auto *menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menubar"));
    setMenuBar(menu);
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusbar"));
    setStatusBar(status);
    tabWidget = new QTabWidget(this);
    setCentralWidget(tabWidget);
    connect(tabWidget, &QTabWidget::currentChanged, this, &IREmitterMainPlatform::currentChanged);
    PageTabs::setUp(this, tabWidget);
    setWindowTitle(tr("IR Learner"));
}

IREmitterMainPlatform::~IREmitterMainPlatform()
{
    // A page's members go before its base joins the job, so no job may
    // outlive this point.
    stopPageJobs();
}

IREmitterMainPlatform *IREmitterMainPlatform::create(MyDialog *opener, bool learner)
{
    auto *window = new IREmitterMainPlatform(opener);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    opener->handDeviceTo(*window);
    window->learnerMode = learner;
    return window;
}

void IREmitterMainPlatform::buildPages()
{
    pagesBuilt = false;
    stopPageJobs();
    while (tabWidget->count() > 0) {
        QWidget *tab = tabWidget->widget(0);
        tabWidget->removeTab(0);
        delete tab;
    }
    if (learnerMode) {
        addPage(new IREmitterPage1(this), tr("IR Learner"));
        addPage(new IREmitterPage2(this), tr("Infrared Tried Code"));
    } else {
        addPage(new IREmitterPage0(this), tr("Infrared Tried Code"));
    }
    auto *backup = new IREmitterPage3(this);
    backup->libraryVersion = learnerMode ? 1 : 0;
    addPage(backup, tr("Data Backup And Restore"));
    pagesBuilt = true;
    if (tabWidget->count() > 0) {
        tabWidget->setCurrentIndex(0);
        activatePage(0);
    }
}

void IREmitterMainPlatform::addPage(QWidget *page, const QString &title)
{
    if (auto *dialog = qobject_cast<MyDialog *>(page))
        dialog->setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    tabWidget->addTab(PageTabs::scrollAreaFor(page, this), title);
}

void IREmitterMainPlatform::currentChanged(int index)
{
    if (!pagesBuilt || index < 0)
        return;
    activatePage(index);
}

void IREmitterMainPlatform::activatePage(int index)
{
    emit busSocket.threadStop();
    auto *area = qobject_cast<QScrollArea *>(tabWidget->widget(index));
    auto *page = area ? qobject_cast<MyDialog *>(area->widget()) : nullptr;
    if (!page)
        return;
    page->updateDeviceList();
    page->refresh();
}

void IREmitterMainPlatform::closeEvent(QCloseEvent *event)
{
    emit busSocket.threadStop();
    emit updateStatus();
    QMainWindow::closeEvent(event);
}

void IREmitterMainPlatform::stopPageJobs()
{
    const QList<MyDialog *> pages = findChildren<MyDialog *>();
    for (MyDialog *page : pages) {
        if (page->isThreadRunning())
            page->threadStop();
    }
}

// ---------------------------------------------------------------- backup tab

IREmitterPage3::IREmitterPage3(QWidget *parent)
    : MyDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IREmitterPage3"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Dialog"));
    auto *grid = new QGridLayout(this);
    pushButtonBackup = new QPushButton(tr("Data Backup"), this);
    pushButtonRestore = new QPushButton(tr("Data Restore"), this);
    grid->addWidget(pushButtonBackup, 0, 0);
    grid->addWidget(pushButtonRestore, 1, 0);
    grid->setRowStretch(2, 1);
    connect(pushButtonBackup, &QPushButton::clicked, this, &IREmitterPage3::pushButtonBackup_clicked);
    connect(pushButtonRestore, &QPushButton::clicked, this, &IREmitterPage3::pushButtonRestore_clicked);
}

void IREmitterPage3::pushButtonBackup_clicked()
{
    IREmitterDataBackupDlg dialog(this);
    dialog.setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    dialog.libraryVersion = libraryVersion;
    dialog.loadDevices();
    dialog.exec();
}

void IREmitterPage3::pushButtonRestore_clicked()
{
    IREmitterDataRestoreDlg dialog(this);
    dialog.setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    dialog.libraryVersion = libraryVersion;
    dialog.exec();
}
