#include "irreadycodeproject.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "irreadycodes.h"
#include "projectids.h"
#include "projectrowwriter.h"
#include "queryhelpers.h"

#include <QSqlQuery>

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

ProjectRow IrReadyCodeProject::acRow() const
{
    return ProjectRow(QStringLiteral("tbl_project_air_conditioner"))
        .key(QStringLiteral("subnet_id"), subnetId)
        .key(QStringLiteral("device_id"), deviceId)
        .key(QStringLiteral("channel"), 1)
        .keyClause(QStringLiteral(" and air_conditioner_no<=1"));
}

ProjectRow IrReadyCodeProject::switchRow(int kind) const
{
    return ProjectRow(QStringLiteral("tbl_project_universal_switch"))
        .key(QStringLiteral("subnet_id"), subnetId)
        .key(QStringLiteral("device_id"), deviceId)
        .key(QStringLiteral("type"), kindAt(kind).switchType);
}

ProjectRow IrReadyCodeProject::remoteRow(int kind) const
{
    return ProjectRow(QStringLiteral("tbl_project_remote_control"))
        .key(QStringLiteral("subnet_id"), subnetId)
        .key(QStringLiteral("device_id"), deviceId)
        .key(QStringLiteral("type"), kindAt(kind).remoteType);
}

bool IrReadyCodeProject::removeRows(int kind, const QVector<Row> &all) const
{
    if (isAc(kind))
        return ProjectRowWriter::remove(acRow());
    if (!ProjectRowWriter::remove(switchRow(kind)))
        return false;
    const IrReadyKind &what = kindAt(kind);
    for (const Row &other : all) {
        // Another kind in a room still owns the remote control of this type.
        if (other.kind != kind && kindAt(other.kind).remoteType == what.remoteType && other.tiedToRoom())
            return true;
    }
    return ProjectRowWriter::remove(remoteRow(kind));
}

bool IrReadyCodeProject::removeOthersInRoom(const QString &table, int type, int roomId) const
{
    QSqlQuery others = workDatabase.execQuery(
        QStringLiteral("select distinct subnet_id,device_id from ") + table
            + QStringLiteral(" where type=? and room_id=? and not (subnet_id=? and device_id=?)"),
        {type, roomId, subnetId, deviceId});
    if (!others.isActive())
        return false;
    QVector<QPair<QVariant, QVariant>> devices;
    while (others.next())
        devices << qMakePair(others.value(0), others.value(1));
    for (const auto &device : qAsConst(devices)) {
        if (!ProjectRowWriter::remove(ProjectRow(table)
                                          .key(QStringLiteral("subnet_id"), device.first)
                                          .key(QStringLiteral("device_id"), device.second)
                                          .key(QStringLiteral("type"), type)
                                          .key(QStringLiteral("room_id"), roomId)))
            return false;
    }
    return true;
}

bool IrReadyCodeProject::putRows(const Row &row) const
{
    const QString room = QStringLiteral("room_id");
    const QString remark = QStringLiteral("remark");
    const bool moved = roomOf(row.kind) != row.roomId;
    if (isAc(row.kind)) {
        ProjectRow ac = acRow().owned(room, row.roomId).owned(remark, row.comment);
        // Its place stays while it stays in the room.
        if (moved)
            ac.owned(QStringLiteral("air_conditioner_no"), nextFreeAirConditionerNo(row.roomId));
        const QString zero[] = {QStringLiteral("air_conditioner_type"), QStringLiteral("mode"),
                                QStringLiteral("speed"), QStringLiteral("current_temperature"),
                                QStringLiteral("current_cool_temperature"), QStringLiteral("current_heat_temperature"),
                                QStringLiteral("current_auto_temperature"), QStringLiteral("current_dry_temperature"),
                                QStringLiteral("temperature_unit"), QStringLiteral("room_temperature"),
                                QStringLiteral("room_temperature_type"), QStringLiteral("original_type")};
        for (const QString &column : zero)
            ac.fresh(column, 0);
        for (const char *column : {"function", "high_limit", "low_limit", "version"})
            ac.fresh(QLatin1String(column), QString());
        ac.fresh(QStringLiteral("status"), 1);
        return ProjectRowWriter::put(ac) != ProjectRowWriter::Outcome::Failed;
    }
    const IrReadyKind &what = kindAt(row.kind);
    if (!moved) {
        // Staying in its room: renamed there; a remote control another kind
        // of the device holds in another room stays as it is.
        return ProjectRowWriter::put(switchRow(row.kind).owned(remark, row.comment))
                   != ProjectRowWriter::Outcome::Failed
            && (!ProjectRowWriter::exists(remoteRow(row.kind).key(room, row.roomId))
                || ProjectRowWriter::put(remoteRow(row.kind).key(room, row.roomId).owned(remark, row.comment))
                       != ProjectRowWriter::Outcome::Failed);
    }
    // A room has one of each: whatever other device held it gives it up,
    // and the room's TV entries of the remote control it had go with it.
    ProjectRow universalSwitch = switchRow(row.kind).owned(room, row.roomId).owned(remark, row.comment);
    universalSwitch.fresh(QStringLiteral("universal_switch_no"), 0)
        .freshNumber(QStringLiteral("universal_switch_id"), [] { return nextFreeUniversalSwitchId(); });
    ProjectRow remote = remoteRow(row.kind).owned(room, row.roomId).owned(remark, row.comment);
    remote.fresh(QStringLiteral("tv_version"), 1);
    return removeOthersInRoom(QStringLiteral("tbl_project_universal_switch"), what.switchType, row.roomId)
        && ProjectRowWriter::put(universalSwitch) != ProjectRowWriter::Outcome::Failed
        && removeOthersInRoom(QStringLiteral("tbl_project_remote_control"), what.remoteType, row.roomId)
        && ProjectRowWriter::put(remote) != ProjectRowWriter::Outcome::Failed
        && ProjectRowWriter::remove(ProjectRow(QStringLiteral("tbl_project_tv"))
                                        .key(QStringLiteral("type"), what.tvType)
                                        .key(room, row.roomId));
}

bool IrReadyCodeProject::rewrite(const QVector<Row> &done, const QVector<Row> &all) const
{
    return ProjectRowWriter::write([&] {
        for (const Row &row : done) {
            if (!(row.tiedToRoom() ? putRows(row) : removeRows(row.kind, all)))
                return false;
        }
        return true;
    });
}

bool IrReadyCodeProject::remove(int kind, const QVector<Row> &all) const
{
    return ProjectRowWriter::write([&] { return removeRows(kind, all); });
}
