/*
 * Reads the project tables to find free numbers and to judge whether a room or the homepage can
 * take more. The allocators differ only in the table, start and condition they hand to nextFree,
 * which leaves the search for a gap to firstUnused. The two room checks ask an allocator and take
 * a number past the room's range as a full room. The light checks compare the homepage's count
 * before and after a change. No number is reserved, so a row must be inserted before the next
 * number is asked for, or the same one comes back.
 */
#include "projectids.h"

#include "queryhelpers.h"

#include <QSet>

namespace {

// The smallest number from start up that none of ids (decimal texts) holds.
int firstUnused(int start, const QStringList &ids)
{
    // From start 1, the ids 1, 2 and 4 give 3. Duplicates fall together in the set, and numbers
    // below start have no effect. A text that is not a number counts as 0, which matters only
    // where start is 0.
    QSet<int> used;
    for (const QString &id : ids)
        used.insert(id.toInt());
    int candidate = start;
    while (used.contains(candidate))
        ++candidate;
    return candidate;
}

// Selects column from table under condition (with its bound values) and
// returns the first number from start that no selected row holds.
int nextFree(const QString &table, const QString &column, int start, const QString &condition = QString(),
             const QVariantList &values = QVariantList())
{
    // Table, column and condition become part of the statement itself, so they must be fixed text;
    // anything that varies belongs in values, one for each question mark of the condition.
    QString sql = QStringLiteral("select %1 from %2").arg(column, table);
    if (!condition.isEmpty())
        sql += QStringLiteral(" where ") + condition;
    QStringList ids;
    queryIntTextList(sql, column, ids, values);
    return firstUnused(start, ids);
}

bool airConditionerRowExists(int subnetId, int deviceId, int channel, int roomId, const QString &numberCondition)
{
    // The statement ends in "and ", so numberCondition must not be empty. It picks the kind of
    // unit, as both kinds share this table.
    return queryExists(QStringLiteral("select id from tbl_project_air_conditioner where subnet_id = ? and "
                                      "device_id = ? and channel = ? and room_id = ? and ")
                           + numberCondition,
                       {subnetId, deviceId, channel, roomId});
}

int homepageLightCount()
{
    return queryInt(QStringLiteral("select count(*) as n from tbl_project_light where room_id = 0"),
                    QStringLiteral("n"));
}

bool homepageLightExists(int subnetId, int deviceId, int channel)
{
    return queryExists(QStringLiteral("select id from tbl_project_light where room_id = 0 and subnet_id = ? and "
                                      "device_id = ? and channel = ?"),
                       {subnetId, deviceId, channel});
}

// A Save refused for the limit is one that adds a homepage light past it:
// one that adds none goes through however many stand.
bool homepageLightsAllowed(int standing, int after)
{
    // With the limit at 12, going from 11 to 12 passes and from 12 to 13 is refused. Where 14
    // already stand, 14 or 13 afterwards pass and 15 does not.
    return after <= homepageLightLimit || after <= standing;
}

} // namespace

int nextFreeRoomId()
{
    return nextFree(QStringLiteral("tbl_project_room"), QStringLiteral("room_id"), 1, QStringLiteral("room_id > 0"));
}

int nextFreeLightId()
{
    return nextFree(QStringLiteral("tbl_project_light"), QStringLiteral("light_id"), 1,
                    QStringLiteral("rgb in (0, 1)"));
}

int nextFreeAirConditionerNo(int roomId)
{
    // With 0 and 1 taken this gives 2, which is no air conditioner number;
    // canAddAirConditionerToRoom reads it as a full room.
    return nextFree(QStringLiteral("tbl_project_air_conditioner"), QStringLiteral("air_conditioner_no"), 0,
                    QStringLiteral("room_id = ? and air_conditioner_no <= 1"), {roomId});
}

int nextFreeFloorHeatNo(int roomId)
{
    // Counts from 2 in the same column, so a room holding 2 and 3 gives 4, which
    // canAddFloorHeatToRoom takes as full.
    return nextFree(QStringLiteral("tbl_project_air_conditioner"), QStringLiteral("air_conditioner_no"), 2,
                    QStringLiteral("room_id = ? and air_conditioner_no > 1"), {roomId});
}

int nextFreeCurtainId()
{
    return nextFree(QStringLiteral("tbl_project_curtain"), QStringLiteral("curtain_id"), 1);
}

int nextFreeUniversalSwitchId()
{
    return nextFree(QStringLiteral("tbl_project_universal_switch"), QStringLiteral("universal_switch_id"), 1);
}

int nextFreeSensorId()
{
    return nextFree(QStringLiteral("tbl_project_sensor"), QStringLiteral("sensor_id"), 1);
}

int nextFreeAreaId()
{
    return nextFree(QStringLiteral("tbl_project_area"), QStringLiteral("area_id"), 1);
}

int nextFreeSceneId()
{
    return nextFree(QStringLiteral("tbl_project_scene"), QStringLiteral("scene_id"), 1);
}

int nextFreeSecurityId()
{
    return nextFree(QStringLiteral("tbl_project_security_easy_command"), QStringLiteral("security_id"), 1);
}

int nextFreeMoodId()
{
    return nextFree(QStringLiteral("tbl_project_mood"), QStringLiteral("mood_id"), 1);
}

int nextFreeHealthSensorId()
{
    return nextFree(QStringLiteral("tbl_project_health_sensor"), QStringLiteral("health_sensor_id"), 1);
}

int nextFreeWaterManagerId()
{
    return nextFree(QStringLiteral("tbl_project_water_manager"), QStringLiteral("water_manager_id"), 1);
}

int nextFreeBmsId()
{
    return nextFree(QStringLiteral("tbl_project_bms"), QStringLiteral("bms_id"), 1);
}

int nextFreeApplianceId(bool homepage)
{
    return nextFree(QStringLiteral("tbl_project_appliance"), QStringLiteral("appliance_id"), 1,
                    homepage ? QStringLiteral("room_id = 0") : QStringLiteral("room_id > 0"));
}

void projectRoomChoices(const QString &noneText, QStringList &names, QStringList &ids, bool withRoomZero)
{
    const QString rooms = withRoomZero
        ? QStringLiteral("select *from tbl_project_room where room_id >=0 order by room_id asc")
        : QStringLiteral("select *from tbl_project_room where room_id >0 order by id asc");
    // Names and ids come from two runs of one statement, so its fixed order is what pairs each
    // name with its id.
    queryStringList(rooms, QStringLiteral("room_name"), names);
    queryIntTextList(rooms, QStringLiteral("room_id"), ids);
    // Lists of unequal length can no longer be paired, so both are dropped and only the noneText
    // entry is offered.
    if (names.size() != ids.size()) {
        names.clear();
        ids.clear();
    }
    names.prepend(noneText);
    ids.prepend(QStringLiteral("-1"));
}

bool canAddAirConditionerToRoom(int subnetId, int deviceId, int channel, int roomId)
{
    return nextFreeAirConditionerNo(roomId) <= 1
        || airConditionerRowExists(subnetId, deviceId, channel, roomId, QStringLiteral("air_conditioner_no <= 1"));
}

bool canAddFloorHeatToRoom(int subnetId, int deviceId, int channel, int roomId)
{
    return nextFreeFloorHeatNo(roomId) <= 3
        || airConditionerRowExists(subnetId, deviceId, channel, roomId, QStringLiteral("air_conditioner_no > 1"));
}

bool homepageLightsWithinLimit(int leaving, int arriving)
{
    const int standing = homepageLightCount();
    return homepageLightsAllowed(standing, standing - leaving + arriving);
}

bool homepageLightLimitAfterChange(int subnetId, int deviceId, int oldChannel, int newChannel, bool skip)
{
    if (skip)
        return true;
    const int standing = homepageLightCount();
    int lights = standing;
    // With 12 standing, a light moved from channel 3 to a free channel 5 counts 12 - 1 + 1 = 12
    // and passes. If channel 3 held no homepage light, the count is 13 and is refused. An
    // unchanged channel that holds a light is neither taken off nor added.
    if (oldChannel != newChannel && homepageLightExists(subnetId, deviceId, oldChannel))
        --lights;
    if (!homepageLightExists(subnetId, deviceId, newChannel))
        ++lights;
    return homepageLightsAllowed(standing, lights);
}
