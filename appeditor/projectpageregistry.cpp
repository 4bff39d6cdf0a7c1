#include "projectpageregistry.h"

#include "projectplaceholderpage.h"
#include "projectdialog.h"

#include <QCoreApplication>
#include <QHash>

namespace {

struct PageEntry
{
    const char *id;
    const char *className;
};

const PageEntry pageEntries[] = {
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Setting"), "PageSetting"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Project Setting"), "PageSettingProject"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Project Information"), "PageSettingProjectInformation"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Rooms Manager"), "PageSettingRoomManager"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Public Scene"), "PageSettingPublicScene"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Device Address"), "PageSettingChangeDeviceAddress"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Network Setting"), "PageSettingNetwork"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Homepage Setting"), "PageSettingHomepage"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "About"), "PageSettingAbout"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Edit Room"), "PageRoomManagerEdit"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "RoomManager Light Information"), "PageRoomManagerLightingInformation"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "AC Information"), "PageRoomManagerACInformation"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Floor Heat Information"), "PageRoomManagerFloorHeatInformation"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Motor Information"), "PageRoomManagerMotorInformation"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Manual Remote"), "PageRoomManagerMediaManualRemote"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Sensor Information"), "PageHomepageSensorInformation"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "RoomManager Moods Information"), "PageRoomManagerMoodsInformation"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "RoomManager Diy Command"), "PageRoomManagerMoodsDiyCommand"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Homepage Moods Information"), "PageHomepageMoodsInformation"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Homepage Diy Command"), "PageHomepageMoodsDiyCommand"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Appliance Information"), "PageRoomManagerApplianceInformation"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Health Sensor Information"), "PageHomepageHealthSensorInformation"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Water Manager Information"), "PageHomepageWaterManagerInformation"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "BMS Information"), "PageHomepageBMSInformation"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Homepage Light Information"), "PageHomepageLightingInformation"},
    {QT_TRANSLATE_NOOP("ProjectPlatform", "Equipment Information"), "PageHomepageEquipmentInformation"},
};

QHash<QString, ProjectPageRegistry::Factory> &factories()
{
    static QHash<QString, ProjectPageRegistry::Factory> registered;
    return registered;
}

} // namespace

QString ProjectPageRegistry::idText(const char *pageId)
{
    // Ids stay untranslated: every emitter and the registry agree on them
    // whatever language the texts are shown in.
    return QString::fromLatin1(pageId);
}

QString ProjectPageRegistry::shownName(const char *pageId)
{
    return QCoreApplication::translate("ProjectPlatform", pageId);
}

QStringList ProjectPageRegistry::pageIds()
{
    QStringList ids;
    for (const PageEntry &entry : pageEntries)
        ids << QLatin1String(entry.id);
    return ids;
}

QString ProjectPageRegistry::classOf(const QString &pageId)
{
    for (const PageEntry &entry : pageEntries) {
        if (idText(entry.id) == pageId)
            return QLatin1String(entry.className);
    }
    return QString();
}

void ProjectPageRegistry::add(const QString &className, Factory factory)
{
    factories().insert(className, std::move(factory));
}

bool ProjectPageRegistry::isRegistered(const QString &className)
{
    return factories().contains(className);
}

ProjectDialog *ProjectPageRegistry::create(const QString &id, const QString &name, QWidget *parent)
{
    for (const PageEntry &entry : pageEntries) {
        if (idText(entry.id) != id)
            continue;
        const QString className = QLatin1String(entry.className);
        const Factory factory = factories().value(className);
        if (factory)
            return factory(id, name, parent);
        return new ProjectPlaceholderPage(className, id, name, parent);
    }
    return nullptr;
}
