#include "irreadycodeproject.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "irreadycodes.h"
#include "projectids.h"
#include "projectrowwriter.h"
#include "queryhelpers.h"
#include "universalswitchkeys.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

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

ProjectRow IrReadyCodeProject::remoteRow(int kind, int roomId) const
{
    return remoteRow(kind).key(QStringLiteral("room_id"), roomId);
}

bool IrReadyCodeProject::remoteSharedIn(int kind, int roomId, const QVector<Row> &all) const
{
    for (const Row &other : all) {
        if (other.kind != kind && kindAt(other.kind).remoteType == kindAt(kind).remoteType && other.tiedToRoom()
            && other.roomId == roomId)
            return true;
    }
    return false;
}

namespace {

// Whether a kind other than kind, of its remote type, stays tied to a room.
bool remoteTypeHeldElsewhere(int kind, const QVector<IrReadyCodeProject::Row> &all)
{
    for (const IrReadyCodeProject::Row &other : all) {
        if (other.kind != kind && kindAt(other.kind).remoteType == kindAt(kind).remoteType && other.tiedToRoom())
            return true;
    }
    return false;
}

} // namespace

bool IrReadyCodeProject::removeRows(int kind, const QVector<Row> &all) const
{
    if (isAc(kind))
        return ProjectRowWriter::remove(acRow());
    const int held = roomOf(kind);
    if (!ProjectRowWriter::remove(switchRow(kind)))
        return false;
    // No other kind holds a remote of the type: every one of the device goes.
    if (!remoteTypeHeldElsewhere(kind, all))
        return ProjectRowWriter::remove(remoteRow(kind));
    // Another kind holds one: only the remote of this kind's own room goes,
    // unless the other is in that room too.
    return held <= 0 || remoteSharedIn(kind, held, all) || ProjectRowWriter::remove(remoteRow(kind, held));
}

void IrReadyCodeProject::noteRemoval(WriteCause &cause, int kind, const QVector<Row> &all) const
{
    if (isAc(kind)) {
        cause.changed(ProjectThing::of(acRow()).removable());
        return;
    }
    cause.changed(ProjectThing::of(switchRow(kind)).removable());
    const int held = roomOf(kind);
    if (!remoteTypeHeldElsewhere(kind, all))
        cause.changed(ProjectThing::of(remoteRow(kind)).removable());
    else if (held > 0 && !remoteSharedIn(kind, held, all))
        cause.changed(ProjectThing::of(remoteRow(kind, held)).removable());
}

void IrReadyCodeProject::noteEdit(WriteCause &cause, const Row &row, const QVector<Row> &all) const
{
    const QString room = QStringLiteral("room_id");
    const QString remark = QStringLiteral("remark");
    if (row.roomPicked && !row.tiedToRoom()) {
        noteRemoval(cause, row.kind, all);
        return;
    }
    if (!row.tiedToRoom())
        return;
    if (isAc(row.kind)) {
        if (row.commentEdited)
            cause.changed(ProjectThing::of(acRow()).changes(remark));
        if (row.roomPicked)
            cause.changed(ProjectThing::of(acRow()).changes(room).changes(QStringLiteral("air_conditioner_no")));
        return;
    }
    if (row.commentEdited) {
        cause.changed(ProjectThing::of(switchRow(row.kind)).changes(remark));
        cause.changed(ProjectThing::of(remoteRow(row.kind, row.roomId)).changes(remark));
    }
    const int held = roomOf(row.kind);
    if (!row.roomPicked || held == row.roomId)
        return;
    const ProjectThing placed = ProjectThing::of(switchRow(row.kind)).changes(room);
    cause.changed(placed).places(placed, switchPlace(row.kind, row.roomId));
    for (const ProjectPlace &served : servedPlaces(row.kind, row.roomId))
        cause.places(placed, served);
    // The remote of the room it leaves moves with it, or goes where the
    // device has one in the new room already.
    if (held > 0)
        cause.changed(ProjectThing::of(remoteRow(row.kind, held)).changes(room).removable());
    cause.places(ProjectThing::of(remoteRow(row.kind, row.roomId)), remotePlace(row.kind, row.roomId));
}

namespace {

const QString switchTable = QStringLiteral("tbl_project_universal_switch");

// The kind named as the project shows a switch of its type (the universal
// switch type combo's text), not as the device's code list spells it.
QString kindOwner(const IrReadyKind &kind, const QSqlRecord &row)
{
    return QCoreApplication::translate("IrReadyCodeProject", "The %1 of %2-%3")
        .arg(universalSwitchTypeName(kind.switchType))
        .arg(row.value(QStringLiteral("subnet_id")).toInt())
        .arg(row.value(QStringLiteral("device_id")).toInt());
}

QString deviceOwner(const QSqlRecord &row)
{
    return QStringLiteral("%1-%2")
        .arg(row.value(QStringLiteral("subnet_id")).toInt())
        .arg(row.value(QStringLiteral("device_id")).toInt());
}

// Whose TV (or box, player, projector) a switch standing in a room is: the
// kind of its own type.
QString switchOwner(const QSqlRecord &row)
{
    const int type = row.value(QStringLiteral("type")).toInt();
    for (const IrReadyKind &kind : IrReadyCodes::kinds()) {
        if (kind.switchType >= 0 && kind.switchType == type)
            return kindOwner(kind, row);
    }
    return deviceOwner(row);
}

// Whose a remote standing in a room is: the first kind of its device that
// it serves there (TVBOX before IPTV, which share it); the others it served
// are told by their own switches.
QString remoteOwner(const QSqlRecord &row)
{
    const int type = row.value(QStringLiteral("type")).toInt();
    for (const IrReadyKind &kind : IrReadyCodes::kinds()) {
        if (kind.switchType < 0 || kind.remoteType != type)
            continue;
        if (queryExists(QStringLiteral("select id from tbl_project_universal_switch where subnet_id=? and "
                                       "device_id=? and type=? and room_id=?"),
                        {row.value(QStringLiteral("subnet_id")), row.value(QStringLiteral("device_id")),
                         kind.switchType, row.value(QStringLiteral("room_id"))}))
            return kindOwner(kind, row);
    }
    return QCoreApplication::translate("IrReadyCodeProject", "The remote control of %1").arg(deviceOwner(row));
}

} // namespace

ProjectPlace IrReadyCodeProject::switchPlace(int kind, int roomId) const
{
    return ProjectPlace(switchTable, roomId).kind(QStringLiteral("type"), kindAt(kind).switchType).describedBy(switchOwner);
}

ProjectPlace IrReadyCodeProject::remotePlace(int kind, int roomId) const
{
    return ProjectPlace(QStringLiteral("tbl_project_remote_control"), roomId)
        .kind(QStringLiteral("type"), kindAt(kind).remoteType)
        .describedBy(remoteOwner);
}

QVector<ProjectPlace> IrReadyCodeProject::servedPlaces(int kind, int roomId) const
{
    QVector<ProjectPlace> places;
    QSqlQuery holders = workDatabase.execQuery(
        QStringLiteral("select distinct subnet_id, device_id from tbl_project_remote_control where type=? and "
                       "room_id=? and not (subnet_id=? and device_id=?) order by subnet_id, device_id"),
        {kindAt(kind).remoteType, roomId, subnetId, deviceId});
    while (holders.isActive() && holders.next()) {
        for (const IrReadyKind &other : IrReadyCodes::kinds()) {
            if (other.switchType < 0 || other.switchType == kindAt(kind).switchType
                || other.remoteType != kindAt(kind).remoteType)
                continue;
            places << ProjectPlace(switchTable, roomId)
                          .kind(QStringLiteral("type"), other.switchType)
                          .kind(QStringLiteral("subnet_id"), holders.value(0))
                          .kind(QStringLiteral("device_id"), holders.value(1))
                          .describedBy(switchOwner);
        }
    }
    return places;
}

bool IrReadyCodeProject::putRows(const Row &row, const QVector<Row> &all) const
{
    const QString room = QStringLiteral("room_id");
    const QString remark = QStringLiteral("remark");
    // A row that stands keeps the app editor's remark unless the user
    // edited the comment; a new row takes the comment.
    const auto withRemark = [&](ProjectRow &project) -> ProjectRow & {
        return row.commentEdited ? project.owned(remark, row.comment) : project.fresh(remark, row.comment);
    };
    const int held = roomOf(row.kind);
    // A room the user did not pick is the rows' own.
    const bool moved = row.roomPicked && held != row.roomId;
    if (isAc(row.kind)) {
        ProjectRow ac = acRow();
        if (row.roomPicked)
            ac.owned(room, row.roomId);
        ac.fresh(room, row.roomId);
        withRemark(ac);
        // Its place stays while it stays in the room.
        const QString place = QStringLiteral("air_conditioner_no");
        if (moved && held >= 0)
            ac.owned(place, nextFreeAirConditionerNo(row.roomId));
        ac.fresh(place, nextFreeAirConditionerNo(row.roomId));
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
    if (!moved) {
        // Staying in its room: renamed there; a remote control another kind
        // of the device holds in another room stays as it is.
        ProjectRow universalSwitch = switchRow(row.kind);
        ProjectRow remote = remoteRow(row.kind, row.roomId);
        return ProjectRowWriter::put(withRemark(universalSwitch)) != ProjectRowWriter::Outcome::Failed
            && (!ProjectRowWriter::exists(remote)
                || ProjectRowWriter::put(withRemark(remote)) != ProjectRowWriter::Outcome::Failed);
    }
    // A room has one of each: whatever other device held it gives it up
    // whole (the writer says whose it was): its remote of the type, named
    // while the switches it served stand, then those switches and its switch
    // of the kind. The room's TV entries are the app editor's manual remote
    // and stay.
    ProjectRow universalSwitch = switchRow(row.kind).owned(room, row.roomId);
    withRemark(universalSwitch)
        .fresh(QStringLiteral("universal_switch_no"), 0)
        .freshNumber(QStringLiteral("universal_switch_id"), [] { return nextFreeUniversalSwitchId(); });
    const QVector<ProjectPlace> served = servedPlaces(row.kind, row.roomId);
    if (!ProjectRowWriter::giveUp(remoteRow(row.kind, row.roomId), remotePlace(row.kind, row.roomId)))
        return false;
    for (const ProjectPlace &place : served) {
        if (!ProjectRowWriter::giveUp(switchRow(row.kind), place))
            return false;
    }
    return ProjectRowWriter::giveUp(switchRow(row.kind), switchPlace(row.kind, row.roomId))
        && ProjectRowWriter::put(universalSwitch) != ProjectRowWriter::Outcome::Failed && moveRemote(row, held, all);
}

bool IrReadyCodeProject::moveRemote(const Row &row, int heldRoom, const QVector<Row> &all) const
{
    ProjectRow remote = remoteRow(row.kind, row.roomId);
    if (row.commentEdited)
        remote.owned(QStringLiteral("remark"), row.comment);
    else
        remote.fresh(QStringLiteral("remark"), row.comment);
    remote.fresh(QStringLiteral("tv_version"), 1);
    const ProjectRow left = remoteRow(row.kind, heldRoom);
    // The remote of the room it left is its own unless another kind of the
    // type stays there.
    const bool own = heldRoom > 0 && !remoteSharedIn(row.kind, heldRoom, all) && ProjectRowWriter::exists(left);
    if (!own)
        return ProjectRowWriter::put(remote) != ProjectRowWriter::Outcome::Failed;
    // Into a room where the device has one already (another kind's): that
    // one serves both, and the one left behind has no kind any more.
    if (ProjectRowWriter::exists(remote))
        return ProjectRowWriter::remove(left) && ProjectRowWriter::put(remote) != ProjectRowWriter::Outcome::Failed;
    // Else the same row goes with it, its id and the editor's columns kept.
    return ProjectRowWriter::put(remote.movedFrom(QStringLiteral("room_id"), heldRoom))
        != ProjectRowWriter::Outcome::Failed;
}

bool IrReadyCodeProject::rewrite(const QVector<Row> &done, const QVector<Row> &all) const
{
    WriteCause cause = WriteCause::save();
    for (const Row &row : done)
        noteEdit(cause, row, all);
    return ProjectRowWriter::write(cause, [&] {
        for (const Row &row : done) {
            // A kind with no room keeps what it has unless the user's "N/A"
            // took it out.
            if (!(row.tiedToRoom() ? putRows(row, all) : !row.roomPicked || removeRows(row.kind, all)))
                return false;
        }
        return true;
    });
}

QList<ProjectRow> IrReadyCodeProject::keys(const QVector<Row> &done) const
{
    QList<ProjectRow> out;
    for (const Row &row : done) {
        if (!row.tiedToRoom()) {
            // "N/A" takes the kind's rows away.
            if (row.roomPicked && isAc(row.kind))
                out << acRow();
            else if (row.roomPicked)
                out << switchRow(row.kind) << remoteRow(row.kind);
            continue;
        }
        if (isAc(row.kind)) {
            out << acRow();
            continue;
        }
        out << switchRow(row.kind) << remoteRow(row.kind, row.roomId);
        const int held = roomOf(row.kind);
        if (row.roomPicked && held > 0 && held != row.roomId)
            out << remoteRow(row.kind, held);
    }
    return out;
}

bool IrReadyCodeProject::remove(int kind, const QVector<Row> &all) const
{
    WriteCause cause = WriteCause::deletion();
    noteRemoval(cause, kind, all);
    return ProjectRowWriter::write(cause, [&] { return removeRows(kind, all); });
}
