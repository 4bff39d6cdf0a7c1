/*
 * Ties one device AC to its row in the project table by subnet, device and channel. The lookups
 * serve the page after a read, refusal runs before a save, and rewrite changes the row once the
 * device has taken the save. The keys method answers for the same edit which row rewrite would
 * change, so the two conditions must stay in step.
 */
#include "acprojectrecord.h"

#include "acprojectrow.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "projectids.h"
#include "projectrowwriter.h"
#include "queryhelpers.h"

const QString AcProjectRecord::updateFailed = QStringLiteral("The project could not be updated!");

namespace {

// Binds three values in the order subnet, device, channel. It carries its own "where", so it can
// only follow a select that has none.
const QString keyClause =
    QStringLiteral(" where subnet_id=? and device_id=? and channel=? and air_conditioner_no<=1");

} // namespace

int AcProjectRecord::roomId() const
{
    const QVariantList key = {subnetId, deviceId, channel};
    const QString select = QStringLiteral("select room_id from tbl_project_air_conditioner") + keyClause;
    // The existence check comes first so that a missing row gives -1 and is not mistaken for a
    // stored room number.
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

QString AcProjectRecord::refusal(int roomId, const QString &roomName, bool enabled, const QString &name,
                                 bool roomPicked) const
{
    // Only an enabled AC has a room in the project: the pick would be lost.
    if (roomPicked && roomId > 0 && !enabled)
        return QStringLiteral("The ac is not enabled, so its room can not be kept!");
    if (!canAddAirConditionerToRoom(subnetId, deviceId, channel, roomId))
        return QStringLiteral("The number of air conditioners in the %1 exceeds the limit(2)!").arg(roomName);
    if (roomId > 0 && enabled && name.isEmpty())
        return QStringLiteral("The ac name can not be empty!");
    return QString();
}

bool AcProjectRecord::rewrite(const Edit &edit, const AcStatus &status, int deviceType) const
{
    // A row needs both a real room and the enable flag: room 5 with the AC disabled is not placed,
    // nor is room 0 with it enabled.
    const bool placed = edit.roomId > 0 && edit.enabled;
    // Out of the project only by the user's own untick or "N/A".
    const bool madeAbsent = (edit.enableTicked && !edit.enabled) || (edit.roomPicked && edit.roomId <= 0);
    const QString room = QStringLiteral("room_id");
    const QString place = QStringLiteral("air_conditioner_no");
    const QString remark = QStringLiteral("remark");
    if (placed && !edit.touched())
        return true;
    WriteCause cause = WriteCause::save();
    if (!placed && madeAbsent)
        cause.changed(ProjectThing::of(row()).removable());
    if (placed && edit.roomPicked)
        cause.changed(ProjectThing::of(row()).changes(room).changes(place));
    if (placed && edit.nameTyped)
        cause.changed(ProjectThing::of(row()).changes(remark));
    return ProjectRowWriter::write(cause, [&] {
        // An AC that is neither placed nor taken out by the user counts as success with nothing
        // written, for example a disabled AC whose name alone was typed.
        if (!placed)
            return !madeAbsent || ProjectRowWriter::remove(row());
        ProjectRow ac = row();
        // A room the user did not pick is the row's own: a new row takes the
        // one shown, a row that stands keeps its own. Its place in the room
        // stays while it stays; another room gives the lowest free one there.
        const QString select = QStringLiteral("select room_id from tbl_project_air_conditioner") + keyClause;
        const QVariantList key{subnetId, deviceId, channel};
        // Compared before the row is changed. With the row in room 3, picking 5 is a move and
        // takes a new place there; picking 3 again is none and leaves the place alone.
        const bool moved = queryExists(select, key) && queryInt(select, room, key) != edit.roomId;
        if (edit.roomPicked)
            ac.owned(room, edit.roomId);
        if (edit.roomPicked && moved)
            ac.owned(place, nextFreeAirConditionerNo(edit.roomId));
        if (edit.nameTyped)
            ac.owned(remark, edit.name);
        // These values are for a row that does not exist yet, while the owned ones above are the
        // user's own changes.
        ac.fresh(room, edit.roomId).fresh(remark, edit.name).fresh(place, nextFreeAirConditionerNo(edit.roomId));
        withAcStart(ac, status, deviceType);
        return ProjectRowWriter::put(ac) != ProjectRowWriter::Outcome::Failed;
    });
}

QList<ProjectRow> AcProjectRecord::keys(const Edit &edit) const
{
    const bool placed = edit.roomId > 0 && edit.enabled;
    const bool madeAbsent = (edit.enableTicked && !edit.enabled) || (edit.roomPicked && edit.roomId <= 0);
    if ((placed && edit.touched()) || madeAbsent)
        return {row()};
    return {};
}

ProjectRow AcProjectRecord::row() const
{
    return airConditionerRow(subnetId, deviceId, channel);
}
