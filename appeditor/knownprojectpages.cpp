// The editor pages that exist; the rest open as placeholders naming their class.
#include "homepagebmsinformation.h"
#include "moodinformation.h"
#include "moodstepeditor.h"
#include "pagesetting.h"
#include "pagesettingabout.h"
#include "pagesettinghomepage.h"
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
        ProjectPageRegistry::add<PageHomepageMoodsInformation>(QStringLiteral("PageHomepageMoodsInformation"));
        ProjectPageRegistry::add<PageRoomManagerMoodsInformation>(QStringLiteral("PageRoomManagerMoodsInformation"));
        ProjectPageRegistry::add<PageHomepageMoodsDiyCommand>(QStringLiteral("PageHomepageMoodsDiyCommand"));
        ProjectPageRegistry::add<PageRoomManagerMoodsDiyCommand>(QStringLiteral("PageRoomManagerMoodsDiyCommand"));
        return true;
    }();
    Q_UNUSED(registered)
}
