#include "pagesettinghomepage.h"

#include "homepageenergymeter.h"
#include "homepagelist.h"
#include "homepagesecurity.h"
#include "homepageweatherstation.h"

namespace {

struct HomepageTab
{
    const char *text;
    const char *icon;
    const char *className;
};

const HomepageTab homepageTabs[] = {
    {QT_TRANSLATE_NOOP("PageSettingHomepage", "Moods"), "icon-room-moods.png", "PageHomepageMoods"},
    {QT_TRANSLATE_NOOP("PageSettingHomepage", "Security"), "icon-room-security.png", "PageHomepageSecurity"},
    {QT_TRANSLATE_NOOP("PageSettingHomepage", "Energy Meter"), "icon-room-energy.png", "PageHomepageEnergyMeter"},
    {QT_TRANSLATE_NOOP("PageSettingHomepage", "Weather Station"), "icon-room-weather.png", "PageHomepageWeatherStation"},
    {QT_TRANSLATE_NOOP("PageSettingHomepage", "Health Sensor"), "icon-room-health-sensor.png", "PageHomepageHealthSensor"},
    {QT_TRANSLATE_NOOP("PageSettingHomepage", "Homepage Devices"), "icon-room-lighting.png", "PageHomepageLighting"},
    {QT_TRANSLATE_NOOP("PageSettingHomepage", "Water Manager"), "icon-room-water.png", "PageHomepageWaterManager"},
    {QT_TRANSLATE_NOOP("PageSettingHomepage", "BMS"), "icon-room-bms.png", "PageHomepageBMS"},
    {QT_TRANSLATE_NOOP("PageSettingHomepage", "Equipment"), "icon-room-appliances.png", "PageHomepageEquipment"},
};

} // namespace

PageSettingHomepage::PageSettingHomepage(const QString &pageId, const QString &pageName, QWidget *parent)
    : TabHostPage(pageId, pageName, parent)
{
    setObjectName(QStringLiteral("PageSettingHomepage"));
    for (const HomepageTab &tab : homepageTabs) {
        const QString text = tr(tab.text);
        const QString icon = QStringLiteral(":/myImages/png/project/edit_room/") + QLatin1String(tab.icon);
        const QLatin1String className(tab.className);
        if (className == QLatin1String("PageHomepageMoods"))
            addPageTab<PageHomepageMoods>(text, icon);
        else if (className == QLatin1String("PageHomepageHealthSensor"))
            addPageTab<PageHomepageHealthSensor>(text, icon);
        else if (className == QLatin1String("PageHomepageLighting"))
            addPageTab<PageHomepageLighting>(text, icon);
        else if (className == QLatin1String("PageHomepageWaterManager"))
            addPageTab<PageHomepageWaterManager>(text, icon);
        else if (className == QLatin1String("PageHomepageBMS"))
            addPageTab<PageHomepageBMS>(text, icon);
        else if (className == QLatin1String("PageHomepageSecurity"))
            addPageTab<PageHomepageSecurity>(text, icon);
        else if (className == QLatin1String("PageHomepageEnergyMeter"))
            addPageTab<PageHomepageEnergyMeter>(text, icon);
        else if (className == QLatin1String("PageHomepageWeatherStation"))
            addPageTab<PageHomepageWeatherStation>(text, icon);
        else if (className == QLatin1String("PageHomepageEquipment"))
            addPageTab<PageHomepageEquipment>(text, icon);
        else
            addPlaceholderTab(text, icon, className);
    }
    finishTabs();
}
