#include "acprojectrecord.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "projectids.h"
#include "projectrowinserts.h"
#include "queryhelpers.h"

const QString AcProjectRecord::updateFailed = QStringLiteral("The project could not be updated!");

namespace {

const QString keyClause =
    QStringLiteral(" where subnet_id=? and device_id=? and channel=? and air_conditioner_no<=1");

} // namespace

bool AcProjectRecord::roomAfterRead(bool flagArrived, bool enabled, int &roomId) const
{
    roomId = -1;
    const QVariantList key = {subnetId, deviceId, channel};
    if (!flagArrived)
        return true;
    if (!enabled)
        return workDatabase.execDML(QStringLiteral("delete from tbl_project_air_conditioner") + keyClause, key);
    const QString select = QStringLiteral("select room_id from tbl_project_air_conditioner") + keyClause;
    if (queryExists(select, key))
        roomId = queryInt(select, QStringLiteral("room_id"), key);
    return true;
}

QString AcProjectRecord::remark(int roomId) const
{
    QString text;
    queryString(QStringLiteral("select remark from tbl_project_air_conditioner where subnet_id=? and device_id=? and "
                               "channel=? and room_id=? and air_conditioner_no<=1"),
                QStringLiteral("remark"), text, {subnetId, deviceId, channel, roomId});
    return text;
}

QString AcProjectRecord::refusal(int roomId, const QString &roomName, bool enabled, const QString &name) const
{
    if (!canAddAirConditionerToRoom(subnetId, deviceId, channel, roomId))
        return QStringLiteral("The number of air conditioners in the %1 exceeds the limit(2)!").arg(roomName);
    if (roomId > 0 && enabled && name.isEmpty())
        return QStringLiteral("The ac name can not be empty!");
    return QString();
}

bool AcProjectRecord::rewrite(int roomId, bool enabled, const QString &name, bool nameEdited,
                              const AcStatus &status, int deviceType) const
{
    const QVariantList key{subnetId, deviceId, channel};
    return workDatabase.transaction([&] {
        if (roomId > 0 && enabled
            && queryInt(QStringLiteral("select count(*) as rows from tbl_project_air_conditioner") + keyClause,
                        QStringLiteral("rows"), key)
                == 1
            && queryExists(QStringLiteral("select id from tbl_project_air_conditioner") + keyClause
                               + QStringLiteral(" and room_id=?"),
                           key + QVariantList{roomId}))
            return !nameEdited
                || workDatabase.setWhereDiffers(QStringLiteral("tbl_project_air_conditioner"), QStringLiteral("remark"),
                                                name, keyClause, key);
        if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_air_conditioner") + keyClause, key))
            return false;
        if (roomId <= 0 || !enabled)
            return true;
        // Numbered after the delete, so the AC takes the lowest free place again.
        return workDatabase.execDML(
            ProjectRowInserts::airConditioner + QStringLiteral("values(?,0,?,?,?,?,?,?,?,0,?,?,?,?,?,?,?,?,?,0,?,'',?)"),
            {nextFreeAirConditionerNo(roomId), name, subnetId, deviceId, channel, status.power, status.mode,
             status.fanSpeed, status.coolSetPoint, status.heatSetPoint, status.autoSetPoint, status.drySetPoint,
             status.temperatureUnit, acFunctionText(status), acHighLimitText(status), acLowLimitText(status),
             status.roomTemperature, deviceType, roomId});
    });
}
