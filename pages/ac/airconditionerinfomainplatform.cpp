#include "airconditionerinfomainplatform.h"

#include "airconditionerinfopages.h"
#include "broadcastsocket.h"
#include "globals.h"
#include "pagetabs.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>

namespace {

const char *const temperatureModel = "Temperature Model";
const char *const temperatureRange = "Temperature Range";
const char *const temperatureMonitor = "Temperature Sensor Monitor Settings";
const char *const sensorMoods = "AC1 Sensor Advanced Settings";
const char *const humidityMonitor = "Humidity Sensor Monitor Settings";

MyDialog *makePage(const QString &title, QWidget *parent)
{
    if (title == QLatin1String(temperatureModel))
        return new AirConditionerInfoPage0(parent);
    if (title == QLatin1String(temperatureRange))
        return new AirConditionerInfoPage1(parent);
    if (title == QLatin1String(temperatureMonitor))
        return new AirConditionerInfoPage2(parent);
    if (title == QLatin1String(sensorMoods))
        return new AirConditionerInfoPage3(parent);
    return new AirConditionerInfoPage4(parent);
}

} // namespace

AirConditionerInfoMainPlatform::AirConditionerInfoMainPlatform(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("AirConditionerInfoMainPlatform"));
    resize(800, 600);
    auto *menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menubar"));
    setMenuBar(menu);
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusbar"));
    setStatusBar(status);
    setWindowTitle(tr("MainWindow"));
    tabWidget = new QTabWidget(this);
    setCentralWidget(tabWidget);
    PageTabs::setUp(this, tabWidget);
    connect(tabWidget, &QTabWidget::currentChanged, this, &AirConditionerInfoMainPlatform::currentChanged);
}

QStringList AirConditionerInfoMainPlatform::tabTitles(int deviceType, float firmwareVersion, int acNumber,
                                                     bool humidity)
{
    const QString monitor = QString::fromLatin1(humidity ? humidityMonitor : temperatureMonitor);
    switch (deviceType) {
    case 426:
    case 440:
    case 32811:
    case 32813:
        return {temperatureModel, temperatureRange};
    case 32802:
        if (firmwareVersion >= 1.12f)
            return {monitor};
        return {temperatureModel, temperatureRange, temperatureMonitor};
    case 33076:
    case 33097:
        return {monitor};
    case 9010:
        if (firmwareVersion >= 2.3f && acNumber == 0)
            return {temperatureModel, temperatureRange, temperatureMonitor, sensorMoods};
        break;
    default:
        break;
    }
    return {temperatureModel, temperatureRange, temperatureMonitor};
}

void AirConditionerInfoMainPlatform::createPages()
{
    pagesReady = false;
    while (tabWidget->count() > 0) {
        QWidget *tab = tabWidget->widget(0);
        tabWidget->removeTab(0);
        delete tab;
    }
    for (const QString &title : tabTitles(deviceType, firmwareVersion, acNumber, humidity)) {
        MyDialog *page = makePage(title, this);
        if (auto *infoPage = qobject_cast<AcInfoPage *>(page))
            infoPage->acNumber = acNumber;
        addPage(page, tr(qPrintable(title)));
    }
    setWindowTitle(info);
    pagesReady = true;
    if (tabWidget->count() > 0)
        refreshTab(0);
}

void AirConditionerInfoMainPlatform::addPage(MyDialog *page, const QString &title)
{
    page->setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    tabWidget->addTab(PageTabs::scrollAreaFor(page, this), title);
}

MyDialog *AirConditionerInfoMainPlatform::pageAt(int index) const
{
    auto *area = qobject_cast<QScrollArea *>(tabWidget->widget(index));
    return area ? qobject_cast<MyDialog *>(area->widget()) : nullptr;
}

void AirConditionerInfoMainPlatform::currentChanged(int index)
{
    if (pagesReady && index >= 0)
        refreshTab(index);
}

void AirConditionerInfoMainPlatform::refreshTab(int index)
{
    emit busSocket.threadStop();
    MyDialog *page = pageAt(index);
    if (!page)
        return;
    page->updateDeviceList();
    page->refresh();
}

void AirConditionerInfoMainPlatform::closeEvent(QCloseEvent *event)
{
    emit busSocket.threadStop();
    // Once per window, however often the close is asked for.
    if (!closed) {
        closed = true;
        emit updateStatus();
    }
    QMainWindow::closeEvent(event);
}
