#include "acprojectrecord.h"

#include "acprojectrow.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "projectids.h"
#include "projectrowwriter.h"
#include "queryhelpers.h"

const QString AcProjectRecord::updateFailed = QStringLiteral("The project could not be updated!");

namespace {

const QString keyClause =
    QStringLiteral(" where subnet_id=? and device_id=? and channel=? and air_conditioner_no<=1");

} // namespace

int AcProjectRecord::roomId() const
{
    const QVariantList key = {subnetId, deviceId, channel};
    const QString select = QStringLiteral("select room_id from tbl_project_air_conditioner") + keyClause;
    return queryExists(select, key) ? queryInt(select, QStringLiteral("room_id"), key) : -1;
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

bool AcProjectRecord::rewrite(int roomId, bool enabled, bool madeAbsent, const QString &name, bool nameEdited,
                              const AcStatus &status, int deviceType) const
{
    return ProjectRowWriter::write([&] {
        if (roomId <= 0 || !enabled)
            return !madeAbsent || ProjectRowWriter::remove(row());
        ProjectRow ac = row().owned(QStringLiteral("room_id"), roomId);
        if (nameEdited)
            ac.owned(QStringLiteral("remark"), name);
        // Its place in the room stays while it stays; another room gives the
        // lowest free one there.
        const QString place = QStringLiteral("air_conditioner_no");
        const QString select = QStringLiteral("select room_id from tbl_project_air_conditioner") + keyClause;
        const QVariantList key{subnetId, deviceId, channel};
        if (!queryExists(select, key) || queryInt(select, QStringLiteral("room_id"), key) != roomId)
            ac.owned(place, nextFreeAirConditionerNo(roomId));
        ac.fresh(QStringLiteral("remark"), name);
        withAcStart(ac, status, deviceType);
        return ProjectRowWriter::put(ac) != ProjectRowWriter::Outcome::Failed;
    });
}

ProjectRow AcProjectRecord::row() const
{
    return airConditionerRow(subnetId, deviceId, channel);
}
