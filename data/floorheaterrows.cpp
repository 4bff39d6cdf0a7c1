#include "floorheaterrows.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "projectids.h"
#include "projectrowinserts.h"
#include "queryhelpers.h"

int FloorHeaterRows::roomOf(int subnetId, int deviceId, int channel)
{
    const QString sql = QStringLiteral("select room_id from tbl_project_air_conditioner where subnet_id=? and "
                                       "device_id=? and channel=? and air_conditioner_no>1");
    const QVariantList key{subnetId, deviceId, channel};
    return queryExists(sql, key) ? queryInt(sql, QStringLiteral("room_id"), key) : -1;
}

QString FloorHeaterRows::nameIn(int subnetId, int deviceId, int channel, int roomId)
{
    QString name;
    queryString(QStringLiteral("select remark from tbl_project_air_conditioner where subnet_id=? and device_id=? "
                               "and channel=? and room_id=? and air_conditioner_no>1"),
                QStringLiteral("remark"), name, {subnetId, deviceId, channel, roomId});
    return name;
}

FloorHeaterRows::Result FloorHeaterRows::save(int subnetId, int deviceId, int channel, int roomId,
                                              const QString &name, const Status &status)
{
    if (!canAddFloorHeatToRoom(subnetId, deviceId, channel, roomId))
        return Result::RoomFull;
    if (roomId >= 0 && name.isEmpty())
        return Result::NameMissing;
    const bool ok = workDatabase.transaction([&] {
        if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_air_conditioner where subnet_id=? and "
                                                 "device_id=? and channel=? and air_conditioner_no>1"),
                                  {subnetId, deviceId, channel}))
            return false;
        if (roomId < 0)
            return true;
        const QVariant low = status.known ? QVariant(QString::number(status.lowLimit)) : QVariant(QString());
        const QVariant high = status.known ? QVariant(QString::number(status.highLimit)) : QVariant(QString());
        // Numbered after the delete, so the heater's own number is free again.
        return workDatabase.execDML(
            ProjectRowInserts::airConditioner + QStringLiteral("values(?,0,?,?,?,?,?,0,0,?,0,0,0,0,?,?,?,?,?,0,?,'',?)"),
            {nextFreeFloorHeatNo(roomId), name, subnetId, deviceId, channel, status.power, status.setTemperature,
             status.unit, status.known ? QStringLiteral("0") : QString(), high, low, status.roomTemperature,
             status.originalType, roomId});
    });
    if (!ok)
        return Result::Failed;
    return roomId < 0 ? Result::Removed : Result::Saved;
}
