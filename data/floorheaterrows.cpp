#include "floorheaterrows.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "projectids.h"
#include "projectrowwriter.h"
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

ProjectRow FloorHeaterRows::key(int subnetId, int deviceId, int channel)
{
    return ProjectRow(QStringLiteral("tbl_project_air_conditioner"))
        .key(QStringLiteral("subnet_id"), subnetId)
        .key(QStringLiteral("device_id"), deviceId)
        .key(QStringLiteral("channel"), channel)
        .keyClause(QStringLiteral(" and air_conditioner_no>1"));
}

FloorHeaterRows::Result FloorHeaterRows::save(int subnetId, int deviceId, int channel, int roomId,
                                              const QString &name, const Status &status, const Edits &edits)
{
    const int standing = roomOf(subnetId, deviceId, channel);
    // Nothing edited of a heater the project holds: nothing to write.
    if (standing >= 0 ? !edits.room && !edits.name : roomId < 0)
        return standing < 0 && edits.room ? Result::Removed : Result::Saved;
    if (roomId >= 0 && (standing < 0 || edits.room) && !canAddFloorHeatToRoom(subnetId, deviceId, channel, roomId))
        return Result::RoomFull;
    if (roomId >= 0 && name.isEmpty())
        return Result::NameMissing;
    ProjectRow heater = key(subnetId, deviceId, channel);
    ProjectThing edited = ProjectThing::of(heater);
    if (edits.room)
        edited.changes(QStringLiteral("room_id")).changes(QStringLiteral("air_conditioner_no"));
    if (edits.name)
        edited.changes(QStringLiteral("remark"));
    if (edits.room && roomId < 0)
        edited.removable();
    WriteCause cause = WriteCause::save();
    if (edits.room || edits.name)
        cause.changed(edited);
    const bool removed = edits.room && roomId < 0;
    const bool ok = ProjectRowWriter::write(cause, [&] {
        if (removed)
            return ProjectRowWriter::remove(heater);
        const auto set = [&heater](bool edited, const QString &column, const QVariant &value) {
            if (edited)
                heater.owned(column, value);
            else
                heater.fresh(column, value);
        };
        set(edits.room, QStringLiteral("room_id"), roomId);
        set(edits.name, QStringLiteral("remark"), name);
        // Its number stays while it stays in the room; another room gives the
        // lowest free one there.
        if (standing != roomId)
            set(edits.room, QStringLiteral("air_conditioner_no"), nextFreeFloorHeatNo(roomId));
        const QVariant low = status.known ? QVariant(QString::number(status.lowLimit)) : QVariant(QString());
        const QVariant high = status.known ? QVariant(QString::number(status.highLimit)) : QVariant(QString());
        heater.fresh(QStringLiteral("air_conditioner_type"), 0)
            .fresh(QStringLiteral("status"), status.power)
            .fresh(QStringLiteral("mode"), 0)
            .fresh(QStringLiteral("speed"), 0)
            .fresh(QStringLiteral("current_temperature"), status.setTemperature)
            .fresh(QStringLiteral("current_cool_temperature"), 0)
            .fresh(QStringLiteral("current_heat_temperature"), 0)
            .fresh(QStringLiteral("current_auto_temperature"), 0)
            .fresh(QStringLiteral("current_dry_temperature"), 0)
            .fresh(QStringLiteral("temperature_unit"), status.unit)
            .fresh(QStringLiteral("function"), status.known ? QStringLiteral("0") : QString())
            .fresh(QStringLiteral("high_limit"), high)
            .fresh(QStringLiteral("low_limit"), low)
            .fresh(QStringLiteral("room_temperature"), status.roomTemperature)
            .fresh(QStringLiteral("room_temperature_type"), 0)
            .fresh(QStringLiteral("original_type"), status.originalType)
            .fresh(QStringLiteral("version"), QString());
        return ProjectRowWriter::put(heater) != ProjectRowWriter::Outcome::Failed;
    });
    if (!ok)
        return Result::Failed;
    return removed ? Result::Removed : Result::Saved;
}
