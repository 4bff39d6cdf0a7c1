/*
 * Implements the homepage's tile lists of one room as a single class driven by constant records,
 * one for each kind of entry. A record names the table, its columns and the page that edits an
 * entry, and the small classes at the end only choose their record. loadFromProject has to run
 * first, since the queries for listing, checking and deleting use the room it stores. Pressing a
 * tile leads through slotsEdit to a page change signal, and slotsDelete removes an entry and
 * reloads the list.
 */
#include "homepagelist.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "projectids.h"
#include "projectpageregistry.h"
#include "tiles.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {

TileList tilesOf(const HomepageList &list)
{
    return {list.kind, list.tileWidth, list.tileHeight, "", list.idColumn, list.nameColumn, list.iconColumn, true, true};
}

// Leaves one placeholder, so callers bind the room first and the values of anything they append
// after it. Listing, counting and the check in slotsEdit all use this text and so agree on which
// rows belong to the page.
QString whereOf(const HomepageList &list)
{
    QString where = QStringLiteral(" where room_id = ?");
    if (list.condition)
        where += QStringLiteral(" and ") + QLatin1String(list.condition);
    return where;
}

} // namespace

// The null ends the list, as slotsDelete walks it without a count. Each table needs the columns
// mood_id and room_id, because the delete uses the same condition as for the mood itself.
const char *const moodStateTables[] = {"tbl_project_mood_air_conditioner_status", "tbl_project_mood_audio_status",
                                  "tbl_project_mood_command", "tbl_project_mood_curtain_status",
                                  "tbl_project_mood_light_status", nullptr};

namespace {

// The values are matched to the members by position, so the order must stay the same in every
// record. Of the two marked texts the first identifies the page to open and the second is its
// title, translated under the context HomepageListPage.
const HomepageList bmsList = {ManagerItem::Bms, 192, 192, "tbl_project_bms", "bms_id", "bms_remark", "icon_name",
                              nullptr, QT_TRANSLATE_NOOP("ProjectPlatform", "BMS Information"),
                              QT_TRANSLATE_NOOP("HomepageListPage", "BMS Information"), &nextFreeBmsId, 0, false,
                              nullptr, "PageHomepageBMS"};
const HomepageList healthSensorList = {
    ManagerItem::HealthSensor, 192, 192, "tbl_project_health_sensor", "health_sensor_id", "health_sensor_remark",
    nullptr, nullptr, QT_TRANSLATE_NOOP("ProjectPlatform", "Health Sensor Information"),
    QT_TRANSLATE_NOOP("HomepageListPage", "Health Sensor Information"), &nextFreeHealthSensorId, 0, false, nullptr,
    "PageHomepageHealthSensor"};
// The condition is joined with "and", so its "or" needs the parentheses; without them rows of
// other rooms would match. This is the only record with a limit.
const HomepageList lightList = {ManagerItem::Light, 192, 192, "tbl_project_light", "light_id", "light_remark",
                                "icon_name_of_light_on", "(rgb = 0 or rgb = 1) and light_type = 0",
                                QT_TRANSLATE_NOOP("ProjectPlatform", "Homepage Light Information"),
                                QT_TRANSLATE_NOOP("HomepageListPage", "Light Information"), &nextFreeLightId, 12,
                                false, nullptr, "PageHomepageLighting"};
// The only record that sets the mood form of the page signal and lists further tables to clear on
// a delete.
const HomepageList moodList = {ManagerItem::Mood, 300, 160, "tbl_project_mood", "mood_id", "mood_name",
                               "mood_icon_name", nullptr, QT_TRANSLATE_NOOP("ProjectPlatform", "Homepage Moods Information"),
                               QT_TRANSLATE_NOOP("HomepageListPage", "Moods Information"), &nextFreeMoodId, 0, true,
                               moodStateTables, "PageHomepageMoods"};
const HomepageList waterManagerList = {
    ManagerItem::WaterManager, 192, 192, "tbl_project_water_manager", "water_manager_id", "water_manager_remark",
    nullptr, nullptr, QT_TRANSLATE_NOOP("ProjectPlatform", "Water Manager Information"),
    QT_TRANSLATE_NOOP("HomepageListPage", "Water Manager Information"), &nextFreeWaterManagerId, 0, false, nullptr,
    "PageHomepageWaterManager"};

// Gives nextFreeApplianceId the form the record needs, a function that is called without
// arguments.
int nextFreeHomepageApplianceId()
{
    return nextFreeApplianceId(true);
}

const HomepageList equipmentList = {
    ManagerItem::Appliance, 192, 192, "tbl_project_appliance", "appliance_id", "appliance_remark",
    "appliance_image_name", nullptr, QT_TRANSLATE_NOOP("ProjectPlatform", "Equipment Information"),
    QT_TRANSLATE_NOOP("HomepageListPage", "Equipment Information"), &nextFreeHomepageApplianceId, 0, false, nullptr,
    "PageHomepageEquipment"};

const HomepageList sensorList = {ManagerItem::Sensor, 192, 192, "tbl_project_sensor", "sensor_id", "sensor_remark",
                                 "icon_name", nullptr, QT_TRANSLATE_NOOP("ProjectPlatform", "Sensor Information"),
                                 QT_TRANSLATE_NOOP("HomepageListPage", "Sensor Information"), &nextFreeSensorId, 0,
                                 false, nullptr, "HomepageSensorList"};

} // namespace

// The base class is built before the member list, so tilesOf has to take the parameter and not the
// member.
HomepageListPage::HomepageListPage(const HomepageList &homepageList, QWidget *parent)
    : TileListPage(tilesOf(homepageList), QString(), QString(), parent), list(homepageList)
{
    setObjectName(QLatin1String(list.objectName));
}

void HomepageListPage::loadFromProject(int roomId)
{
    room = roomId;
    loadTiles();
}

// A record without an icon column selects '' in its place, so that the third value exists for each
// kind: "select health_sensor_id, health_sensor_remark, '' from tbl_project_health_sensor where
// room_id = ? order by health_sensor_id".
QVector<TileRow> HomepageListPage::readRows() const
{
    QVector<TileRow> rows;
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select %1, %2, %3 from %4")
                                                 .arg(QLatin1String(list.idColumn), QLatin1String(list.nameColumn),
                                                      list.iconColumn ? QLatin1String(list.iconColumn)
                                                                      : QLatin1String("''"),
                                                      QLatin1String(list.table))
                                                 + whereOf(list)
                                                 + QStringLiteral(" order by %1").arg(QLatin1String(list.idColumn)),
                                             {room});
    while (query.next())
        rows.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString()});
    return rows;
}

void HomepageListPage::slotsEdit(int type, int id)
{
    int entry;
    // A new entry only gets its id here; no row is inserted before the edit page opens. Types
    // other than the add tile and the list's own kind are ignored.
    if (type == ManagerItem::AddTile) {
        if (!newEntryId(entry))
            return;
    } else if (type == list.kind) {
        entry = id;
        // A device page may have moved or removed the row since the tiles
        // were laid out: the press says so and the tiles follow the project.
        QSqlQuery standing = workDatabase.execQuery(
            QStringLiteral("select count(*) from %1").arg(QLatin1String(list.table)) + whereOf(list)
                + QStringLiteral(" and %1 = ?").arg(QLatin1String(list.idColumn)),
            {room, entry});
        // A query that returns no row is treated like a missing entry, so the edit page is not
        // opened on it.
        if (!standing.next() || standing.value(0).toInt() == 0) {
            emit busSocket.signalsInformation(tr("This entry is no longer here!"));
            loadTiles();
            return;
        }
    } else {
        return;
    }
    const QString page = ProjectPageRegistry::idText(list.infoPage);
    const QString name = QCoreApplication::translate("HomepageListPage", list.infoName);
    // Entry 7 of room 3 is sent as "7-3" and "1" for a mood, and as "7" and "3" for the other
    // kinds.
    if (list.moodEntry)
        emit busSocket.signalsPageIdChanged(page, name, QStringLiteral("%1-%2").arg(entry).arg(room), QStringLiteral("1"));
    else
        emit busSocket.signalsPageIdChanged(page, name, QString::number(entry), QString::number(room));
}

// Sets entry only when it returns true. A limit of 0 means no limit and skips the count; with 12,
// a count of 11 still passes and 12 is refused.
bool HomepageListPage::newEntryId(int &entry)
{
    if (list.limit > 0) {
        QSqlQuery count = workDatabase.execQuery(
            QStringLiteral("select count(*) from %1 where room_id = 0").arg(QLatin1String(list.table)));
        if (count.next() && count.value(0).toInt() >= list.limit) {
            emit busSocket.signalsInformation(tr("Beyond the limit!"));
            return false;
        }
    }
    entry = list.nextFreeId();
    return true;
}

// Returns -1 when the count cannot be read, which keeps a failure apart from an empty list.
int HomepageListPage::listedRowCount() const
{
    QSqlQuery count = workDatabase.execQuery(QStringLiteral("select count(*) from %1").arg(QLatin1String(list.table))
                                                 + whereOf(list),
                                             {room});
    return count.next() ? count.value(0).toInt() : -1;
}

void HomepageListPage::slotsDelete(int type, int id)
{
    if (type != list.kind)
        return;
    // Only an id that has a tile on this page is deleted; for others nothing happens.
    for (ManagerItem *tile : tiles()) {
        if (tile->type() != list.kind || tile->id() != id)
            continue;
        // The entry and its dependent rows go in one transaction. For a mood that is six deletes,
        // its own row and one for each state table, and the first failure ends them.
        const bool deleted = workDatabase.transaction([&]() {
            const QString where = QStringLiteral(" where %1 = ? and room_id = ?").arg(QLatin1String(list.idColumn));
            if (!workDatabase.execDML(QStringLiteral("delete from %1").arg(QLatin1String(list.table)) + where, {id, room}))
                return false;
            for (const char *const *table = list.alsoDeleted; table && *table; ++table) {
                if (!workDatabase.execDML(QStringLiteral("delete from %1").arg(QLatin1String(*table)) + where, {id, room}))
                    return false;
            }
            return true;
        });
        if (!deleted)
            emit busSocket.signalsInformation(tr("Failed to save!"));
        // Reloads after a failure as well, so the tiles show what the project holds. The loop must
        // not go on afterwards, as the tiles it was walking may have been replaced.
        loadFromProject(room);
        return;
    }
}

// This class and those below add no behaviour of their own here; what sets them apart is the
// record they pass on.
PageHomepageBMS::PageHomepageBMS(QWidget *parent) : HomepageListPage(bmsList, parent)
{
}

PageHomepageHealthSensor::PageHomepageHealthSensor(QWidget *parent) : HomepageListPage(healthSensorList, parent)
{
}

PageHomepageLighting::PageHomepageLighting(QWidget *parent) : HomepageListPage(lightList, parent)
{
}

PageHomepageMoods::PageHomepageMoods(QWidget *parent) : HomepageListPage(moodList, parent)
{
}

PageHomepageWaterManager::PageHomepageWaterManager(QWidget *parent) : HomepageListPage(waterManagerList, parent)
{
}

PageHomepageEquipment::PageHomepageEquipment(QWidget *parent) : HomepageListPage(equipmentList, parent)
{
}

HomepageSensorList::HomepageSensorList(QWidget *parent) : HomepageListPage(sensorList, parent)
{
}
