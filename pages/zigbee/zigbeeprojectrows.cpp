#include "zigbeeprojectrows.h"

#include "acprojectrow.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "projectids.h"
#include "projectrowwriter.h"
#include "queryhelpers.h"

#include <QSqlQuery>
#include <QVariant>

#include <functional>

namespace ZigbeeProjectRows {

namespace {

// The device's row in table under number, with the columns a save owns:
// those the user changed are set in place, the others only start a new row.
ProjectRow deviceRow(const QString &table, const QString &numberColumn, const DeviceRow &device, int number,
                     const QString &remarkColumn)
{
    ProjectRow row(table);
    row.key(QStringLiteral("subnet_id"), device.subnetId)
        .key(QStringLiteral("device_id"), device.deviceId)
        .key(numberColumn, number)
        .movedFrom(numberColumn, device.oldNumber);
    if (device.roomPicked)
        row.owned(QStringLiteral("room_id"), device.roomId);
    else
        row.fresh(QStringLiteral("room_id"), device.roomId);
    if (device.commentEdited)
        row.owned(remarkColumn, device.remark);
    else
        row.fresh(remarkColumn, device.remark);
    return row;
}

// Inside the save's transaction. No room picked by the user: the rows of the
// old number and of the one the device took go (removeAll). No room shown
// but not picked (no row, or a room the list lacks): a row that stands is
// the app's and is only moved with the number. Otherwise the row is put.
bool keepRow(const DeviceRow &device, const ProjectRow &row, const ProjectRow &atOldNumber,
             const std::function<bool(const ProjectRow &)> &removeAll)
{
    if (device.roomId < 0 && device.roomPicked)
        return removeAll(atOldNumber) && (device.oldNumber == device.newNumber || removeAll(row));
    if (device.roomId < 0 && !ProjectRowWriter::exists(atOldNumber))
        return true;
    return ProjectRowWriter::put(row) != ProjectRowWriter::Outcome::Failed;
}

bool removeRows(const ProjectRow &row)
{
    return ProjectRowWriter::remove(row);
}

// A light is one project row per light_id: every row of a light on the
// channel goes, also those of its other channels.
bool removeLights(const ProjectRow &row)
{
    QSqlQuery lights = workDatabase.execQuery(
        QStringLiteral("select distinct light_id from tbl_project_light") + row.where(), row.whereValues());
    if (!lights.isActive())
        return false;
    QVariantList ids;
    while (lights.next())
        ids << lights.value(0);
    lights.finish();
    for (const QVariant &id : qAsConst(ids)) {
        if (!ProjectRowWriter::remove(ProjectRow(row.table).key(QStringLiteral("light_id"), id)))
            return false;
    }
    return true;
}

const QString lightTable = QStringLiteral("tbl_project_light");
const QString curtainTable = QStringLiteral("tbl_project_curtain");
const QString sensorTable = QStringLiteral("tbl_project_sensor");
const QString airConditionerTable = QStringLiteral("tbl_project_air_conditioner");
const QString channelColumn = QStringLiteral("channel");
const QString switchNoColumn = QStringLiteral("switch_no");
// A gateway AC takes one of a room's two AC places (air_conditioner_no 0 and 1).
const QString acPlaces = QStringLiteral(" and air_conditioner_no<=1");

} // namespace

const char *const sensor04ModelId = "SM0212";
const char *const sensor07ModelId = "COSensor-EF-3.0";

void roomChoices(const QString &noneText, bool withHomepage, QStringList &names, QList<int> &ids)
{
    names = QStringList{noneText};
    ids = QList<int>{-1};
    QSqlQuery query = workDatabase.execQuery(
        withHomepage ? QStringLiteral("select room_id,room_name from tbl_project_room where room_id>=0 order by room_id")
                     : QStringLiteral("select room_id,room_name from tbl_project_room where room_id>0 order by id"));
    while (query.next()) {
        ids << query.value(0).toInt();
        names << query.value(1).toString();
    }
}

int lightRoom(int subnetId, int deviceId, int channel)
{
    const QVariantList key{subnetId, deviceId, channel};
    const QString where = QStringLiteral(" from tbl_project_light where subnet_id=? and device_id=? and channel=?");
    if (!queryExists(QStringLiteral("select id") + where, key))
        return -1;
    return queryInt(QStringLiteral("select room_id") + where, QStringLiteral("room_id"), key);
}

bool saveLight(const LightRow &row)
{
    const auto light = [&](int number) {
        return deviceRow(lightTable, channelColumn, row, number, QStringLiteral("light_remark"));
    };
    ProjectRow put = light(row.newNumber);
    put.fresh(QStringLiteral("light_type"), row.lightType)
        .fresh(QStringLiteral("icon_name_of_light_on"), QStringLiteral("light_01_on"))
        .fresh(QStringLiteral("icon_name_of_light_off"), QStringLiteral("light_01_off"))
        .fresh(QStringLiteral("brightness"), 0)
        .fresh(QStringLiteral("us_id"), 0)
        .fresh(QStringLiteral("fade"), 0)
        .fresh(QStringLiteral("rgb"), 0)
        .fresh(QStringLiteral("original_type"), 0)
        .fresh(QStringLiteral("version"), QStringLiteral(""))
        .freshNumber(QStringLiteral("light_id"), [] { return nextFreeLightId(); });
    return ProjectRowWriter::write([&] { return keepRow(row, put, light(row.oldNumber), removeLights); });
}

bool curtainRow(int subnetId, int deviceId, int number, int &roomId, int &curtainType)
{
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select room_id,curtain_type from tbl_project_curtain where subnet_id=? and device_id=? and "
                       "switch_no=?"),
        {subnetId, deviceId, number});
    if (!query.next())
        return false;
    roomId = query.value(0).toInt();
    curtainType = query.value(1).toInt();
    return true;
}

bool saveCurtain(const CurtainRow &row)
{
    const auto curtain = [&](int number) {
        return deviceRow(curtainTable, switchNoColumn, row, number, QStringLiteral("curtain_remark"));
    };
    ProjectRow put = curtain(row.newNumber);
    if (row.typePicked)
        put.owned(QStringLiteral("curtain_type"), row.curtainType);
    else
        put.fresh(QStringLiteral("curtain_type"), row.curtainType);
    put.fresh(QStringLiteral("switch_no_2"), 0)
        .fresh(QStringLiteral("switch_no_3"), 0)
        .fresh(QStringLiteral("icon_name"), QStringLiteral("curtain_01"))
        .fresh(QStringLiteral("reverse_control"), 0)
        .fresh(QStringLiteral("percentage"), 0)
        .fresh(QStringLiteral("original_type"), 0)
        .fresh(QStringLiteral("version"), QStringLiteral(""))
        .fresh(QStringLiteral("tuya_id"), QStringLiteral(""))
        .fresh(QStringLiteral("connect_stop"), 0)
        .freshNumber(QStringLiteral("curtain_id"), [] { return nextFreeCurtainId(); });
    return ProjectRowWriter::write([&] { return keepRow(row, put, curtain(row.oldNumber), removeRows); });
}

bool homepageSensorExists(int subnetId, int deviceId, int zone)
{
    return queryExists(
        QStringLiteral("select id from tbl_project_sensor where subnet_id=? and device_id=? and channel=?"),
        {subnetId, deviceId, zone});
}

bool saveHomepageSensor(const SensorRow &row)
{
    const auto sensor = [&](int number) {
        return deviceRow(sensorTable, channelColumn, row, number, QStringLiteral("sensor_remark"));
    };
    // Kind 3: a Zigbee sensor of the project.
    ProjectRow put = sensor(row.newNumber);
    put.fresh(QStringLiteral("sensor_type"), 3)
        .fresh(QStringLiteral("condition"), 0)
        .fresh(QStringLiteral("icon_name"), row.iconName)
        .freshNumber(QStringLiteral("sensor_id"), [] { return nextFreeSensorId(); });
    return ProjectRowWriter::write([&] { return keepRow(row, put, sensor(row.oldNumber), removeRows); });
}

namespace {
const QString acKey = QStringLiteral(" where subnet_id=? and device_id=? and channel=?") + acPlaces;
}

int airConditionerRoom(int subnetId, int deviceId, int channel)
{
    const QVariantList key{subnetId, deviceId, channel};
    if (!queryExists(QStringLiteral("select id from tbl_project_air_conditioner") + acKey, key))
        return -1;
    return queryInt(QStringLiteral("select room_id from tbl_project_air_conditioner") + acKey,
                    QStringLiteral("room_id"), key);
}

bool saveAirConditioner(const AirConditionerRow &row)
{
    const auto airConditioner = [&](int number) {
        ProjectRow ac = deviceRow(airConditionerTable, channelColumn, row, number, QStringLiteral("remark"));
        ac.keyClause(acPlaces);
        return ac;
    };
    ProjectRow put = airConditioner(row.newNumber);
    withAcStart(put, row.status, row.deviceType);
    const ProjectRow atOldNumber = airConditioner(row.oldNumber);
    return ProjectRowWriter::write([&] {
        // Moved to another room, the AC takes a free place of that room.
        const int heldRoom = airConditionerRoom(row.subnetId, row.deviceId, row.oldNumber);
        if (row.roomPicked && row.roomId >= 0 && ProjectRowWriter::exists(atOldNumber) && heldRoom != row.roomId)
            put.owned(QStringLiteral("air_conditioner_no"), nextFreeAirConditionerNo(row.roomId));
        else
            put.freshNumber(QStringLiteral("air_conditioner_no"), [&] { return nextFreeAirConditionerNo(row.roomId); });
        return keepRow(row, put, atOldNumber, removeRows);
    });
}

bool updateAirConditioner(int subnetId, int deviceId, int channel, const AcStatus &status, int deviceType,
                          unsigned columns, AcWrite cause)
{
    ProjectRow row(airConditionerTable);
    row.key(QStringLiteral("subnet_id"), subnetId)
        .key(QStringLiteral("device_id"), deviceId)
        .key(channelColumn, channel)
        .keyClause(acPlaces);
    QVector<ProjectRow::Column> values;
    if (columns & AcUnit)
        values << ProjectRow::Column(QStringLiteral("temperature_unit"), status.temperatureUnit);
    if (columns & AcFunction)
        values << ProjectRow::Column(QStringLiteral("function"), acFunctionText(status));
    if (columns & AcLimits) {
        values << ProjectRow::Column(QStringLiteral("high_limit"), acHighLimitText(status))
               << ProjectRow::Column(QStringLiteral("low_limit"), acLowLimitText(status));
    }
    if (columns & AcOriginalType)
        values << ProjectRow::Column(QStringLiteral("original_type"), deviceType);
    if (values.isEmpty())
        return true;
    // A read mirrors what the device holds; the user's Save of a setting
    // sets the columns of that setting alone.
    WriteCause written = cause == AcWrite::Save ? WriteCause::save() : WriteCause::read();
    ProjectThing saved = ProjectThing::of(row);
    for (const ProjectRow::Column &value : qAsConst(values)) {
        if (cause == AcWrite::Save) {
            row.owned(value.first, value.second);
            saved.changes(value.first);
        } else {
            row.live(value.first, value.second);
        }
    }
    if (cause == AcWrite::Save)
        written.changed(saved);
    // Only an AC the project has is updated; none is added here.
    return ProjectRowWriter::write(written, [&] {
        return !ProjectRowWriter::exists(row) || ProjectRowWriter::put(row) != ProjectRowWriter::Outcome::Failed;
    });
}

namespace {

// The column a row of kind names its device's number in.
QString numberColumnOf(RowKind kind)
{
    return kind == RowKind::Curtain ? switchNoColumn : channelColumn;
}

// The row of kind of the owner's device under number.
ProjectRow rowAt(const BusAddress &owner, RowKind kind, int number)
{
    const QString table = kind == RowKind::Light     ? lightTable
                          : kind == RowKind::Sensor  ? sensorTable
                          : kind == RowKind::Curtain ? curtainTable
                                                     : airConditionerTable;
    ProjectRow row(table);
    row.key(QStringLiteral("subnet_id"), owner.subnetId)
        .key(QStringLiteral("device_id"), owner.deviceId)
        .key(numberColumnOf(kind), number);
    if (kind == RowKind::AirConditioner)
        row.keyClause(acPlaces);
    return row;
}

} // namespace

bool renumbered(const BusAddress &owner, RowKind kind, int oldNumber, int newNumber)
{
    ProjectRow moved = rowAt(owner, kind, newNumber);
    moved.movedFrom(numberColumnOf(kind), oldNumber);
    return ProjectRowWriter::write([&] {
        return !ProjectRowWriter::exists(rowAt(owner, kind, oldNumber))
               || ProjectRowWriter::put(moved) != ProjectRowWriter::Outcome::Failed;
    });
}

QString zoneIconName(int modelCode, const QString &modelId)
{
    switch (modelCode) {
    case 1207: return QStringLiteral("sensor_09");
    case 1210: return QStringLiteral("sensor_04");
    case 1206:
        if (modelId == QLatin1String(sensor04ModelId))
            return QStringLiteral("sensor_04");
        if (modelId == QLatin1String(sensor07ModelId))
            return QStringLiteral("sensor_07");
        return QStringLiteral("sensor_06");
    default: return QStringLiteral("sensor_01");
    }
}

QString sensorIconName(int modelCode)
{
    return modelCode == 1204 ? QStringLiteral("sensor_02") : QStringLiteral("sensor_01");
}

bool Deletes::remove(const BusAddress &gateway) const
{
    if (rows.isEmpty())
        return true;
    return ProjectRowWriter::write([&] {
        for (const Row &row : rows) {
            const ProjectRow at = rowAt(gateway, row.kind, row.number);
            const bool done = row.kind == RowKind::Light ? removeLights(at) : removeRows(at);
            if (!done)
                return false;
        }
        return true;
    });
}

} // namespace ZigbeeProjectRows
