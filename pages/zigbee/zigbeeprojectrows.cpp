#include "zigbeeprojectrows.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "projectids.h"
#include "projectrowinserts.h"
#include "queryhelpers.h"

#include <QSqlQuery>
#include <QVariant>

namespace ZigbeeProjectRows {

namespace {

// Inside a rewrite: every row of the old number goes, and those of the new
// one, so the device takes that number's place. deleteSql binds subnet,
// device and number.
bool deleteNumbers(const QString &deleteSql, int subnetId, int deviceId, int oldNumber, int newNumber)
{
    QList<int> numbers{oldNumber};
    if (newNumber != oldNumber)
        numbers << newNumber;
    for (int number : numbers) {
        if (!workDatabase.execDML(deleteSql, {subnetId, deviceId, number}))
            return false;
    }
    return true;
}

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

bool rewriteLight(const LightRow &row)
{
    return workDatabase.transaction([&] {
        // Every row of a light that held either number goes (a light may have several).
        if (!deleteNumbers(QStringLiteral("delete from tbl_project_light where light_id in (select light_id from "
                                          "tbl_project_light where subnet_id=? and device_id=? and channel=?)"),
                           row.subnetId, row.deviceId, row.oldNumber, row.newNumber))
            return false;
        if (row.roomId < 0)
            return true;
        return workDatabase.execDML(
            QStringLiteral("insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,"
                           "channel,icon_name_of_light_on,icon_name_of_light_off,brightness,us_id,fade,rgb,"
                           "original_type,version,room_id) values(?,?,?,?,?,?,'light_01_on','light_01_off',0,0,0,"
                           "0,0,'',?)"),
            {nextFreeLightId(), row.lightType, row.remark, row.subnetId, row.deviceId, row.newNumber, row.roomId});
    });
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

bool rewriteCurtain(const CurtainRow &row)
{
    return workDatabase.transaction([&] {
        if (!deleteNumbers(
                QStringLiteral("delete from tbl_project_curtain where subnet_id=? and device_id=? and switch_no=?"),
                row.subnetId, row.deviceId, row.oldNumber, row.newNumber))
            return false;
        if (row.roomId < 0)
            return true;
        return workDatabase.execDML(
            QStringLiteral("insert into tbl_project_curtain(curtain_id,curtain_type,curtain_remark,subnet_id,"
                           "device_id,switch_no,switch_no_2,switch_no_3,icon_name,reverse_control,percentage,"
                           "original_type,version,tuya_id,connect_stop,room_id) "
                           "values(?,?,?,?,?,?,0,0,'curtain_01',0,0,0,'','',0,?)"),
            {nextFreeCurtainId(), row.curtainType, row.remark, row.subnetId, row.deviceId, row.newNumber, row.roomId});
    });
}

bool homepageSensorExists(int subnetId, int deviceId, int zone)
{
    return queryExists(
        QStringLiteral("select id from tbl_project_sensor where subnet_id=? and device_id=? and channel=?"),
        {subnetId, deviceId, zone});
}

bool rewriteHomepageSensor(const SensorRow &row)
{
    return workDatabase.transaction([&] {
        if (!deleteNumbers(
                QStringLiteral("delete from tbl_project_sensor where subnet_id=? and device_id=? and channel=?"),
                row.subnetId, row.deviceId, row.oldNumber, row.newNumber))
            return false;
        if (row.roomId != 0)
            return true;
        // Kind 3: a Zigbee sensor of the project.
        return workDatabase.execDML(
            QStringLiteral("insert into tbl_project_sensor(room_id,sensor_id,subnet_id,device_id,channel,"
                           "sensor_remark,sensor_type,condition,icon_name) values(0,?,?,?,?,?,3,0,?)"),
            {nextFreeSensorId(), row.subnetId, row.deviceId, row.newNumber, row.remark, row.iconName});
    });
}

namespace {
const QString acKey = QStringLiteral(" where subnet_id=? and device_id=? and channel=? and air_conditioner_no<=1");
}

int airConditionerRoom(int subnetId, int deviceId, int channel)
{
    const QVariantList key{subnetId, deviceId, channel};
    if (!queryExists(QStringLiteral("select id from tbl_project_air_conditioner") + acKey, key))
        return -1;
    return queryInt(QStringLiteral("select room_id from tbl_project_air_conditioner") + acKey,
                    QStringLiteral("room_id"), key);
}

bool rewriteAirConditioner(const AirConditionerRow &row)
{
    return workDatabase.transaction([&] {
        if (!deleteNumbers(QStringLiteral("delete from tbl_project_air_conditioner") + acKey, row.subnetId,
                           row.deviceId, row.oldNumber, row.newNumber))
            return false;
        if (row.roomId < 0)
            return true;
        const AcStatus &s = row.status;
        return workDatabase.execDML(
            ProjectRowInserts::airConditioner + QStringLiteral("values(?,0,?,?,?,?,?,?,?,0,?,?,?,?,?,?,?,?,?,0,?,'',?)"),
            {nextFreeAirConditionerNo(row.roomId), row.remark, row.subnetId, row.deviceId, row.newNumber, s.power,
             s.mode, s.fanSpeed, s.coolSetPoint, s.heatSetPoint, s.autoSetPoint, s.drySetPoint, s.temperatureUnit,
             acFunctionText(s), acHighLimitText(s), acLowLimitText(s), s.roomTemperature, row.deviceType, row.roomId});
    });
}

bool updateAirConditioner(int subnetId, int deviceId, int channel, const AcStatus &status, int deviceType,
                          unsigned columns)
{
    QStringList sets;
    QVariantList values;
    if (columns & AcUnit)
        sets << QStringLiteral("temperature_unit=?"), values << status.temperatureUnit;
    if (columns & AcFunction)
        sets << QStringLiteral("function=?"), values << acFunctionText(status);
    if (columns & AcLimits) {
        sets << QStringLiteral("high_limit=?") << QStringLiteral("low_limit=?");
        values << acHighLimitText(status) << acLowLimitText(status);
    }
    if (columns & AcOriginalType)
        sets << QStringLiteral("original_type=?"), values << deviceType;
    if (sets.isEmpty())
        return true;
    values << subnetId << deviceId << channel;
    return workDatabase.execDML(
        QStringLiteral("update tbl_project_air_conditioner set ") + sets.join(QLatin1Char(',')) + acKey, values);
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
    return workDatabase.transaction([&] {
        for (const Row &row : rows) {
            const QVariantList key{gateway.subnetId, gateway.deviceId, row.number};
            bool done = true;
            switch (row.kind) {
            case Light: {
                // A light is one project row per light_id; every light on the channel goes.
                QSqlQuery lights = workDatabase.execQuery(
                    QStringLiteral("select distinct light_id from tbl_project_light where subnet_id=? and device_id=? and channel=?"),
                    key);
                if (!lights.isActive())
                    return false;
                QVariantList ids;
                while (lights.next())
                    ids << lights.value(0).toInt();
                lights.finish();
                for (const QVariant &id : qAsConst(ids))
                    done = done && workDatabase.execDML(QStringLiteral("delete from tbl_project_light where light_id=?"), {id});
                break;
            }
            case Sensor:
                done = workDatabase.execDML(
                    QStringLiteral("delete from tbl_project_sensor where subnet_id=? and device_id=? and channel=?"), key);
                break;
            case Curtain:
                done = workDatabase.execDML(
                    QStringLiteral("delete from tbl_project_curtain where subnet_id=? and device_id=? and switch_no=?"), key);
                break;
            case AirConditioner:
                done = workDatabase.execDML(QStringLiteral("delete from tbl_project_air_conditioner where subnet_id=? and "
                                                           "device_id=? and channel=? and air_conditioner_no<=1"),
                                            key);
                break;
            }
            if (!done)
                return false;
        }
        return true;
    });
}

} // namespace ZigbeeProjectRows
