#include "irreadycodeproject.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "irreadycodes.h"
#include "projectids.h"
#include "projectrowinserts.h"
#include "queryhelpers.h"

const QString IrReadyCodeProject::updateFailed = QStringLiteral("The project could not be updated!");

namespace {

const QString acKey =
    QStringLiteral(" where subnet_id=? and device_id=? and channel=1 and air_conditioner_no<=1");

const IrReadyKind &kindAt(int kind)
{
    return IrReadyCodes::kinds().at(kind);
}

bool isAc(int kind)
{
    return kindAt(kind).switchType < 0;
}

} // namespace

IrReadyCodeProject::IrReadyCodeProject(int subnet, int device)
    : subnetId(subnet)
    , deviceId(device)
{
}

int IrReadyCodeProject::roomOf(int kind) const
{
    const QString select = isAc(kind)
        ? QStringLiteral("select room_id from tbl_project_air_conditioner") + acKey
        : QStringLiteral("select room_id from tbl_project_universal_switch where subnet_id=? and device_id=? and type=?");
    QVariantList values{subnetId, deviceId};
    if (!isAc(kind))
        values << kindAt(kind).switchType;
    return queryExists(select, values) ? queryInt(select, QStringLiteral("room_id"), values) : -1;
}

QString IrReadyCodeProject::roomName(int roomId)
{
    QString name;
    queryString(QStringLiteral("select room_name from tbl_project_room where room_id=?"), QStringLiteral("room_name"),
                name, {roomId});
    return name;
}

bool IrReadyCodeProject::removeRows(int kind, const QVector<Row> &all) const
{
    if (isAc(kind))
        return workDatabase.execDML(QStringLiteral("delete from tbl_project_air_conditioner") + acKey,
                                    {subnetId, deviceId});
    const IrReadyKind &what = kindAt(kind);
    if (!workDatabase.execDML(
            QStringLiteral("delete from tbl_project_universal_switch where subnet_id=? and device_id=? and type=?"),
            {subnetId, deviceId, what.switchType}))
        return false;
    for (const Row &other : all) {
        // Another kind in a room still owns the remote control of this type.
        if (other.kind != kind && kindAt(other.kind).remoteType == what.remoteType && other.tiedToRoom())
            return true;
    }
    return workDatabase.execDML(
        QStringLiteral("delete from tbl_project_remote_control where subnet_id=? and device_id=? and type=?"),
        {subnetId, deviceId, what.remoteType});
}

bool IrReadyCodeProject::writeRow(const Row &row) const
{
    if (isAc(row.kind)) {
        // Numbered after the delete, so the AC takes the lowest free place again.
        return workDatabase.execDML(
            ProjectRowInserts::airConditioner + QStringLiteral("values(?,0,?,?,?,1,0,0,0,0,0,0,0,0,0,'','','',0,0,0,'',?)"),
            {nextFreeAirConditionerNo(row.roomId), row.comment, subnetId, deviceId, row.roomId});
    }
    const IrReadyKind &what = kindAt(row.kind);
    // A room has one of each: whatever device held it before gives it up.
    return workDatabase.execDML(
               QStringLiteral("delete from tbl_project_universal_switch where type=? and room_id=?"),
               {what.switchType, row.roomId})
        && workDatabase.execDML(
               QStringLiteral("insert into tbl_project_universal_switch(universal_switch_id,remark,subnet_id,"
                              "device_id,universal_switch_no,type,room_id) values(?,?,?,?,0,?,?)"),
               {nextFreeUniversalSwitchId(), row.comment, subnetId, deviceId, what.switchType, row.roomId})
        && workDatabase.execDML(QStringLiteral("delete from tbl_project_remote_control where type=? and room_id=?"),
                                {what.remoteType, row.roomId})
        && workDatabase.execDML(
               QStringLiteral("insert into tbl_project_remote_control(remark,subnet_id,device_id,type,tv_version,"
                              "room_id) values(?,?,?,?,1,?)"),
               {row.comment, subnetId, deviceId, what.remoteType, row.roomId})
        && workDatabase.execDML(QStringLiteral("delete from tbl_project_tv where type=? and room_id=?"),
                                {what.tvType, row.roomId});
}

bool IrReadyCodeProject::renameRows(const Row &row) const
{
    const QString remark = QStringLiteral("remark");
    if (isAc(row.kind))
        return workDatabase.setWhereDiffers(QStringLiteral("tbl_project_air_conditioner"), remark, row.comment, acKey,
                                            {subnetId, deviceId});
    const IrReadyKind &what = kindAt(row.kind);
    return workDatabase.setWhereDiffers(QStringLiteral("tbl_project_universal_switch"), remark, row.comment,
                                        QStringLiteral(" where subnet_id=? and device_id=? and type=?"),
                                        {subnetId, deviceId, what.switchType})
        && workDatabase.setWhereDiffers(QStringLiteral("tbl_project_remote_control"), remark, row.comment,
                                        QStringLiteral(" where subnet_id=? and device_id=? and type=? and room_id=?"),
                                        {subnetId, deviceId, what.remoteType, row.roomId});
}

bool IrReadyCodeProject::removeDisabled(const QVector<Row> &rows) const
{
    return workDatabase.transaction([&] {
        for (const Row &row : rows) {
            if (!row.enabled && !removeRows(row.kind, rows))
                return false;
        }
        return true;
    });
}

bool IrReadyCodeProject::rewrite(const QVector<Row> &done, const QVector<Row> &all) const
{
    return workDatabase.transaction([&] {
        for (const Row &row : done) {
            // A kind written anew replaces the device's rows of its types.
            if (row.tiedToRoom() && roomOf(row.kind) == row.roomId) {
                if (!renameRows(row))
                    return false;
            } else if (row.tiedToRoom()) {
                if (!removeRows(row.kind, {}) || !writeRow(row))
                    return false;
            } else if (!removeRows(row.kind, all)) {
                return false;
            }
        }
        return true;
    });
}

bool IrReadyCodeProject::remove(int kind, const QVector<Row> &all) const
{
    return workDatabase.transaction([&] { return removeRows(kind, all); });
}
