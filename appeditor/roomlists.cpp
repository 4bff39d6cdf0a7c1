#include "roomlists.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "projectids.h"
#include "tiles.h"

namespace {

const char *const airConditionerTable = "tbl_project_air_conditioner";

const HomepageList acList = {ManagerItem::AirConditioner, 192, 192, airConditionerTable, "air_conditioner_no", "remark",
                             nullptr, "air_conditioner_no <= 1", QT_TRANSLATE_NOOP("ProjectPlatform", "AC Information"),
                             QT_TRANSLATE_NOOP("HomepageListPage", "AC Information"), nullptr, 0, false, nullptr,
                             "PageRoomManagerAC"};
const RoomAddRule acRule = {&nextFreeAirConditionerNo, 0, 1};

const HomepageList floorHeatList = {
    ManagerItem::FloorHeat, 192, 192, airConditionerTable, "air_conditioner_no", "remark", nullptr,
    "air_conditioner_no > 1", QT_TRANSLATE_NOOP("ProjectPlatform", "Floor Heat Information"),
    QT_TRANSLATE_NOOP("HomepageListPage", "Floor Heat Information"), nullptr, 0, false, nullptr,
    "PageRoomManagerFloorHeat"};
const RoomAddRule floorHeatRule = {&nextFreeFloorHeatNo, 2, -1};

const HomepageList applianceList = {ManagerItem::Appliance, 192, 192, "tbl_project_appliance", "appliance_id",
                                    "appliance_remark", "appliance_image_name", nullptr,
                                    QT_TRANSLATE_NOOP("ProjectPlatform", "Appliance Information"),
                                    QT_TRANSLATE_NOOP("HomepageListPage", "Appliance Information"), nullptr, 0, false,
                                    nullptr, "PageRoomManagerAppliance"};
const RoomAddRule applianceRule = {[](int) { return nextFreeApplianceId(false); }, 0, -1};

const HomepageList lightList = {ManagerItem::Light, 192, 192, "tbl_project_light", "light_id", "light_remark",
                                "icon_name_of_light_on", "(rgb = 0 or rgb = 1)",
                                QT_TRANSLATE_NOOP("ProjectPlatform", "RoomManager Light Information"),
                                QT_TRANSLATE_NOOP("HomepageListPage", "Light Information"), nullptr, 0, false, nullptr,
                                "PageRoomManagerLighting"};
const RoomAddRule lightRule = {[](int) { return nextFreeLightId(); }, 0, -1};

const HomepageList moodList = {ManagerItem::Mood, 300, 160, "tbl_project_mood", "mood_id", "mood_name",
                               "mood_icon_name", nullptr,
                               QT_TRANSLATE_NOOP("ProjectPlatform", "RoomManager Moods Information"),
                               QT_TRANSLATE_NOOP("HomepageListPage", "Moods Information"), nullptr, 0, true,
                               moodStateTables, "PageRoomManagerMoods"};
const RoomAddRule moodRule = {[](int) { return nextFreeMoodId(); }, 0, -1};

const HomepageList curtainList = {ManagerItem::Curtain, 192, 192, "tbl_project_curtain", "curtain_id",
                                  "curtain_remark", "icon_name", nullptr,
                                  QT_TRANSLATE_NOOP("ProjectPlatform", "Motor Information"),
                                  QT_TRANSLATE_NOOP("HomepageListPage", "Motor Information"), nullptr, 0, false,
                                  nullptr, "PageRoomManagerMotor"};
const RoomAddRule curtainRule = {[](int) { return nextFreeCurtainId(); }, 0, -1};

} // namespace

RoomListPage::RoomListPage(const HomepageList &list, const RoomAddRule &addRule, QWidget *parent)
    : HomepageListPage(list, parent), rule(addRule)
{
}

bool RoomListPage::newEntryId(int &entry)
{
    const int next = rule.nextFree(roomId());
    const bool full = (rule.rowLimit > 0 && listedRowCount() >= rule.rowLimit)
        || (rule.highest >= 0 && next > rule.highest);
    if (full) {
        emit busSocket.signalsInformation(tr("Beyond the limit!"));
        return false;
    }
    entry = next;
    return true;
}

PageRoomManagerAC::PageRoomManagerAC(QWidget *parent) : RoomListPage(acList, acRule, parent)
{
}

PageRoomManagerAppliance::PageRoomManagerAppliance(QWidget *parent) : RoomListPage(applianceList, applianceRule, parent)
{
}

PageRoomManagerFloorHeat::PageRoomManagerFloorHeat(QWidget *parent) : RoomListPage(floorHeatList, floorHeatRule, parent)
{
}

PageRoomManagerLighting::PageRoomManagerLighting(QWidget *parent) : RoomListPage(lightList, lightRule, parent)
{
}

PageRoomManagerMoods::PageRoomManagerMoods(QWidget *parent) : RoomListPage(moodList, moodRule, parent)
{
}

PageRoomManagerMotor::PageRoomManagerMotor(QWidget *parent) : RoomListPage(curtainList, curtainRule, parent)
{
}
