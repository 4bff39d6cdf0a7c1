// The editor pages that exist; the rest open as placeholders naming their class.
#include "addressinfopage.h"
#include "homepagebmsinformation.h"
#include "homepagesensorinformation.h"
#include "homepagewatermanagerinformation.h"
#include "moodinformation.h"
#include "moodstepeditor.h"
#include "pagesetting.h"
#include "pagesettingabout.h"
#include "pagesettingchangedeviceaddress.h"
#include "pagesettinghomepage.h"
#include "pagesettingnetwork.h"
#include "pagesettingproject.h"
#include "pagesettingprojectinformation.h"
#include "projectpageregistry.h"
#include "publicscene.h"
#include "roomapplianceinformation.h"
#include "roomclimateinformation.h"
#include "roomeditor.h"
#include "roomlightinformation.h"
#include "roommanualremote.h"
#include "roommotorinformation.h"
#include "roommanager.h"

void registerKnownProjectPages()
{
    static const bool registered = [] {
        ProjectPageRegistry::add<PageSetting>(QStringLiteral("PageSetting"));
        ProjectPageRegistry::add<PageSettingRoomManager>(QStringLiteral("PageSettingRoomManager"));
        ProjectPageRegistry::add<PageSettingPublicScene>(QStringLiteral("PageSettingPublicScene"));
        ProjectPageRegistry::add<PageSettingAbout>(QStringLiteral("PageSettingAbout"));
        ProjectPageRegistry::add<PageSettingHomepage>(QStringLiteral("PageSettingHomepage"));
        ProjectPageRegistry::add<PageHomepageBMSInformation>(QStringLiteral("PageHomepageBMSInformation"));
        ProjectPageRegistry::add<PageRoomManagerEdit>(QStringLiteral("PageRoomManagerEdit"));
        ProjectPageRegistry::add<PageRoomManagerACInformation>(QStringLiteral("PageRoomManagerACInformation"));
        ProjectPageRegistry::add<PageRoomManagerFloorHeatInformation>(
            QStringLiteral("PageRoomManagerFloorHeatInformation"));
        ProjectPageRegistry::add<PageRoomManagerApplianceInformation>(
            QStringLiteral("PageRoomManagerApplianceInformation"));
        ProjectPageRegistry::add<PageRoomManagerLightingInformation>(
            QStringLiteral("PageRoomManagerLightingInformation"));
        ProjectPageRegistry::add<PageRoomManagerMotorInformation>(QStringLiteral("PageRoomManagerMotorInformation"));
        ProjectPageRegistry::add<PageRoomManagerMediaManualRemote>(QStringLiteral("PageRoomManagerMediaManualRemote"));
        ProjectPageRegistry::add<PageSettingProject>(QStringLiteral("PageSettingProject"));
        ProjectPageRegistry::add<PageSettingProjectInformation>(QStringLiteral("PageSettingProjectInformation"));
        ProjectPageRegistry::add<PageHomepageEquipmentInformation>(QStringLiteral("PageHomepageEquipmentInformation"));
        ProjectPageRegistry::add<PageHomepageLightingInformation>(QStringLiteral("PageHomepageLightingInformation"));
        ProjectPageRegistry::add<PageHomepageHealthSensorInformation>(
            QStringLiteral("PageHomepageHealthSensorInformation"));
        ProjectPageRegistry::add<PageHomepageSensorInformation>(QStringLiteral("PageHomepageSensorInformation"));
        ProjectPageRegistry::add<PageHomepageWaterManagerInformation>(
            QStringLiteral("PageHomepageWaterManagerInformation"));
        ProjectPageRegistry::add<PageSettingNetwork>(QStringLiteral("PageSettingNetwork"));
        ProjectPageRegistry::add<PageSettingChangeDeviceAddress>(QStringLiteral("PageSettingChangeDeviceAddress"));
        ProjectPageRegistry::add<PageHomepageMoodsInformation>(QStringLiteral("PageHomepageMoodsInformation"));
        ProjectPageRegistry::add<PageRoomManagerMoodsInformation>(QStringLiteral("PageRoomManagerMoodsInformation"));
        ProjectPageRegistry::add<PageHomepageMoodsDiyCommand>(QStringLiteral("PageHomepageMoodsDiyCommand"));
        ProjectPageRegistry::add<PageRoomManagerMoodsDiyCommand>(QStringLiteral("PageRoomManagerMoodsDiyCommand"));
        return true;
    }();
    Q_UNUSED(registered)
}
