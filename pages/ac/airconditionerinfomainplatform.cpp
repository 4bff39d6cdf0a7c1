/*
 * Chooses the tabs of an AC's settings window from the device type, firmware, AC number and
 * humidity flag, then builds a page for each title. The titles are both the tab texts and the keys
 * by which makePage finds the page class, so list and lookup share the same constants.
 */
#include "airconditionerinfomainplatform.h"

#include "airconditionerinfopages.h"

namespace {

const char *const temperatureModel = "Temperature Model";
const char *const temperatureRange = "Temperature Range";
const char *const temperatureMonitor = "Temperature Sensor Monitor Settings";
const char *const sensorMoods = "AC1 Sensor Advanced Settings";
const char *const humidityMonitor = "Humidity Sensor Monitor Settings";

// A title that matches none of the four comparisons gets the humidity page, so a new title needs
// its own branch here.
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
    : PageTabsWindow("AirConditionerInfoMainPlatform", parent)
{
    setWindowTitle(tr("MainWindow"));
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
        // From 1.12 on this type gets the monitor tab alone: 1.11 still gives three tabs, 1.12
        // gives one.
        if (firmwareVersion >= 1.12f)
            return {monitor};
        return {temperatureModel, temperatureRange, temperatureMonitor};
    case 33076:
    case 33097:
        return {monitor};
    case 9010:
        // Only the first AC (number 0) gets the moods tab; the others leave the switch and take
        // the three common tabs.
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
    removePages();
    for (const QString &title : tabTitles(deviceType, firmwareVersion, acNumber, humidity)) {
        MyDialog *page = makePage(title, this);
        // The page constructors do not know the AC number. It is set here, before the page is
        // added, because the pages put it into their requests.
        if (auto *infoPage = qobject_cast<AcInfoPage *>(page))
            infoPage->acNumber = acNumber;
        addPage(page, tr(qPrintable(title)));
    }
    setWindowTitle(info);
    pagesAdded();
}
