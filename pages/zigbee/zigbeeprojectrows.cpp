#include "zigbeeprojectrows.h"

#include "acprojectrow.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "homepagelightnotes.h"
#include "projectids.h"
#include "projectrows.h"
#include "projectrowwriter.h"
#include "queryhelpers.h"
#include "workingschema.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

#include <functional>

namespace ZigbeeProjectRows {

namespace {

const QString lightTable = QStringLiteral("tbl_project_light");
const QString curtainTable = QStringLiteral("tbl_project_curtain");
const QString sensorTable = QStringLiteral("tbl_project_sensor");
const QString airConditionerTable = QStringLiteral("tbl_project_air_conditioner");
const QString channelColumn = QStringLiteral("channel");
const QString switchNoColumn = QStringLiteral("switch_no");
const QString roomColumn = QStringLiteral("room_id");
// A row's identity: the id of the project's tables (their integer primary key).
const QString idColumn = QStringLiteral("rowid");
// A gateway AC takes one of a room's two AC places (air_conditioner_no 0 and 1).
const QString acPlaces = QStringLiteral(" and air_conditioner_no<=1");
// 255: the device holds no number (unused devices share it).
constexpr int noNumber = 0xFF;

// Where the rows of a kind stand and name the device's number, and the mood
// steps that name a row by its thing's id and the same number.
struct KindTable
{
    QString table;
    QString numberColumn;
    QString remarkColumn;
    QString clause;
    QString thingColumn = QString();
    QString moodTable = QString();
};

const KindTable &tableOf(RowKind kind)
{
    static const KindTable light{lightTable, channelColumn, QStringLiteral("light_remark"), QString(),
                                 QStringLiteral("light_id"), QStringLiteral("tbl_project_mood_light_status")};
    static const KindTable sensor{sensorTable, channelColumn, QStringLiteral("sensor_remark"), QString()};
    static const KindTable curtain{curtainTable, switchNoColumn, QStringLiteral("curtain_remark"), QString(),
                                   QStringLiteral("curtain_id"), QStringLiteral("tbl_project_mood_curtain_status")};
    static const KindTable airConditioner{airConditionerTable, channelColumn, QStringLiteral("remark"), acPlaces};
    switch (kind) {
    case RowKind::Light: return light;
    case RowKind::Sensor: return sensor;
    case RowKind::Curtain: return curtain;
    case RowKind::AirConditioner: break;
    }
    return airConditioner;
}

// The rows of kind of the owner's device under number.
ProjectRow rowAt(const BusAddress &owner, RowKind kind, int number)
{
    const KindTable &spec = tableOf(kind);
    ProjectRow row(spec.table);
    row.key(QStringLiteral("subnet_id"), owner.subnetId)
        .key(QStringLiteral("device_id"), owner.deviceId)
        .key(spec.numberColumn, number);
    if (!spec.clause.isEmpty())
        row.keyClause(spec.clause);
    return row;
}

using RowIds = QVector<qint64>;

// The ids of the rows where at names, lowest first; false when the
// statement failed.
bool idsAt(const ProjectRow &at, RowIds &ids)
{
    ids.clear();
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select rowid from ") + at.table + at.where()
                                                 + QStringLiteral(" order by rowid"),
                                             at.whereValues());
    if (!query.isActive())
        return false;
    while (query.next())
        ids << query.value(0).toLongLong();
    return true;
}

RowIds common(const RowIds &ids, const RowIds &of)
{
    RowIds both;
    for (qint64 id : ids) {
        if (of.contains(id))
            both << id;
    }
    return both;
}

RowIds without(const RowIds &ids, const RowIds &taken)
{
    RowIds left;
    for (qint64 id : ids) {
        if (!taken.contains(id))
            left << id;
    }
    return left;
}

// The room of the first row of place; -1 without one.
int roomOfPlace(RowKind kind, const RowIds &place)
{
    if (place.isEmpty())
        return -1;
    return queryInt(QStringLiteral("select room_id from ") + tableOf(kind).table + QStringLiteral(" where rowid=?"),
                    QStringLiteral("room_id"), {place.first()});
}

// The rows of all on the homepage (room 0) and in rooms; false when a
// statement failed.
bool splitByPlace(RowKind kind, const RowIds &all, RowIds &home, RowIds &rooms)
{
    home.clear();
    rooms.clear();
    for (qint64 id : all) {
        QSqlQuery query = workDatabase.execQuery(QStringLiteral("select room_id from ") + tableOf(kind).table
                                                     + QStringLiteral(" where rowid=?"),
                                                 {id});
        if (!query.isActive())
            return false;
        if (query.next())
            (query.value(0).toInt() == 0 ? home : rooms) << id;
    }
    return true;
}

// Of a device's rows under one number, the ones its dialog shows and keeps:
// a light's or curtain's room row (a homepage tile beside it stays the app
// editor's; a tile alone is the row where the dialog offers the homepage),
// a security device's homepage rows (its room rows are the app editor's),
// every AC row.
bool placeIds(RowKind kind, const RowIds &all, RowIds &ids, bool homepageOffered)
{
    ids = all;
    if (kind == RowKind::AirConditioner || all.isEmpty())
        return true;
    RowIds home;
    RowIds rooms;
    if (!splitByPlace(kind, all, home, rooms))
        return false;
    ids = kind == RowKind::Sensor ? home : !rooms.isEmpty() ? rooms : homepageOffered ? home : RowIds();
    return true;
}

// The rows reports and saves moved or found for each device of an owner, by
// kind, and the number they stand under: what tells two devices' rows apart
// while a device has left its number or two stand listed under one. Kept in
// the working database beside the project rows they name, written in the
// same transaction as the rows they follow, so that a restart anywhere in a
// swap, or before a Delete, changes nothing of whose row it is. Each use
// checks them against the rows that stand there (an id gone or moved
// elsewhere names nothing). Reports come on the GUI thread, saves on their
// dialog's worker.
class MovedRows
{
public:
    struct Moved
    {
        RowIds ids;
        int number = -1;
    };

    // The device's rows moved to number.
    RowIds of(const BusAddress &owner, RowKind kind, const QString &device, int number) const
    {
        if (device.isEmpty())
            return RowIds();
        return idsWhere(owner, kind, QStringLiteral(" and device=? and number=?"), {device, number});
    }

    // Every other device's rows moved to number.
    RowIds ofOthers(const BusAddress &owner, RowKind kind, const QString &device, int number) const
    {
        return idsWhere(owner, kind, QStringLiteral(" and device<>? and number=?"), {device, number});
    }

    // The device's rows wherever they stand, and the number.
    RowIds anywhere(const BusAddress &owner, RowKind kind, const QString &device, int &number) const
    {
        const Moved moved = all(owner, kind).value(device);
        number = moved.number;
        return moved.ids;
    }

    QHash<QString, Moved> all(const BusAddress &owner, RowKind kind) const
    {
        QHash<QString, Moved> devices;
        if (!ready())
            return devices;
        QSqlQuery query = workDatabase.execQuery(QStringLiteral("select device,number,row_id from ") + table + ownerClause
                                                     + QStringLiteral(" order by row_id"),
                                                 ownerValues(owner, kind));
        while (query.next()) {
            Moved &moved = devices[query.value(0).toString()];
            moved.number = query.value(1).toInt();
            moved.ids << query.value(2).toLongLong();
        }
        return devices;
    }

    // The notes of one device of every kind.
    void forget(const BusAddress &owner, const QString &device)
    {
        if (ready())
            workDatabase.execDML(QStringLiteral("delete from ") + table
                                     + QStringLiteral(" where subnet_id=? and device_id=? and device=?"),
                                 {owner.subnetId, owner.deviceId, device});
    }

    // Every device's notes; a light the program put on the homepage stays
    // so while its row stands.
    void forget(const BusAddress &owner)
    {
        if (ready())
            workDatabase.execDML(QStringLiteral("delete from ") + table
                                     + QStringLiteral(" where subnet_id=? and device_id=? and kind<>?"),
                                 {owner.subnetId, owner.deviceId, HomepageLightNotes::kind});
    }

    // The device's rows now stand under number (none: they went). False
    // when a statement failed.
    bool set(const BusAddress &owner, RowKind kind, const QString &device, const RowIds &ids, int number)
    {
        if (device.isEmpty())
            return true;
        if (!ready())
            return false;
        const QVariantList at = ownerValues(owner, kind);
        // An id is one device's: whoever had it before has it no more.
        for (qint64 id : ids) {
            if (!workDatabase.execDML(QStringLiteral("delete from ") + table + ownerClause + QStringLiteral(" and row_id=?"),
                                      at + QVariantList{id}))
                return false;
        }
        if (!workDatabase.execDML(QStringLiteral("delete from ") + table + ownerClause + QStringLiteral(" and device=?"),
                                  at + QVariantList{device}))
            return false;
        for (qint64 id : ids) {
            if (!workDatabase.execDML(QStringLiteral("insert into ") + table
                                          + QStringLiteral("(subnet_id,device_id,kind,device,row_id,number) "
                                                           "values(?,?,?,?,?,?)"),
                                      at + QVariantList{device, id, number}))
                return false;
        }
        return true;
    }

private:
    const QString table = zigbeeRowDevicesTable().name;
    const QString ownerClause = QStringLiteral(" where subnet_id=? and device_id=? and kind=?");

    static QVariantList ownerValues(const BusAddress &owner, RowKind kind)
    {
        return {owner.subnetId, owner.deviceId, int(kind)};
    }

    RowIds idsWhere(const BusAddress &owner, RowKind kind, const QString &clause, const QVariantList &values) const
    {
        RowIds ids;
        if (!ready())
            return ids;
        QSqlQuery query = workDatabase.execQuery(QStringLiteral("select row_id from ") + table + ownerClause + clause
                                                     + QStringLiteral(" order by row_id"),
                                                 ownerValues(owner, kind) + values);
        while (query.next())
            ids << query.value(0).toLongLong();
        return ids;
    }

    // The table made where the working database lacks it.
    static bool ready() { return HomepageLightNotes::ready(); }
};

MovedRows &movedRows()
{
    static MovedRows rows;
    return rows;
}

// The device's rows remembered that still stand where they were left, and
// the number; false (none) when no remembered row stands there any more.
bool remembered(const BusAddress &owner, RowKind kind, const QString &device, RowIds &ids, int &number)
{
    ids = movedRows().anywhere(owner, kind, device, number);
    RowIds standing;
    if (ids.isEmpty() || !idsAt(rowAt(owner, kind, number), standing))
        return false;
    ids = common(standing, ids);
    return !ids.isEmpty();
}

bool remembered(const BusAddress &owner, RowKind kind, const QString &device)
{
    RowIds ids;
    int number = 0;
    return remembered(owner, kind, device, ids, number);
}

// The device's own rows among those standing under number: the ones moved
// there for it, else those moved there for no other device. Untold: a
// device sharing the number has no rows remembered, so the rows left may be
// its.
struct OwnRows
{
    RowIds ids;
    bool untold = false;
};

OwnRows ownRows(const BusAddress &owner, RowKind kind, const QString &device, const QStringList &sharing,
                int number, const RowIds &standing)
{
    const MovedRows &moved = movedRows();
    OwnRows own;
    own.ids = common(standing, moved.of(owner, kind, device, number));
    if (!own.ids.isEmpty())
        return own;
    own.ids = without(standing, moved.ofOthers(owner, kind, device, number));
    for (const QString &other : sharing) {
        if (!own.ids.isEmpty() && !remembered(owner, kind, other))
            own.untold = true;
    }
    return own;
}

ProjectRow rowWithId(const QString &table, qint64 id)
{
    return ProjectRow(table).key(idColumn, id);
}

// The mood steps of the thing of row id follow it from oldNumber to
// newNumber: the steps that name its thing's id under the old number.
bool moveMoodSteps(RowKind kind, qint64 id, int oldNumber, int newNumber)
{
    const KindTable &spec = tableOf(kind);
    if (spec.moodTable.isEmpty() || oldNumber == newNumber)
        return true;
    QSqlQuery row = workDatabase.execQuery(QStringLiteral("select subnet_id,device_id,%1 from %2 where rowid=?")
                                               .arg(spec.thingColumn, spec.table),
                                           {id});
    if (!row.isActive())
        return false;
    if (!row.next())
        return true;
    const QVariantList thing{row.value(0), row.value(1), row.value(2), oldNumber};
    QSqlQuery steps = workDatabase.execQuery(
        QStringLiteral("select rowid from %1 where subnet_id=? and device_id=? and %2=? and %3=? order by rowid")
            .arg(spec.moodTable, spec.thingColumn, spec.numberColumn),
        thing);
    if (!steps.isActive())
        return false;
    RowIds ids;
    while (steps.next())
        ids << steps.value(0).toLongLong();
    for (qint64 step : qAsConst(ids)) {
        ProjectRow moved(spec.moodTable);
        moved.key(idColumn, step)
            .key(QStringLiteral("subnet_id"), thing.at(0))
            .key(QStringLiteral("device_id"), thing.at(1))
            .key(spec.numberColumn, newNumber)
            .movedFrom(spec.numberColumn, oldNumber);
        if (ProjectRowWriter::put(moved) == ProjectRowWriter::Outcome::Failed)
            return false;
    }
    return true;
}

// The mood steps that name the thing of row id under its number: they go
// with the row (a mood holds one step for a channel).
bool removeMoodSteps(RowKind kind, qint64 id)
{
    const KindTable &spec = tableOf(kind);
    if (spec.moodTable.isEmpty())
        return true;
    QSqlQuery row = workDatabase.execQuery(QStringLiteral("select subnet_id,device_id,%1,%2 from %3 where rowid=?")
                                               .arg(spec.thingColumn, spec.numberColumn, spec.table),
                                           {id});
    if (!row.isActive())
        return false;
    if (!row.next())
        return true;
    ProjectRow steps(spec.moodTable);
    steps.key(QStringLiteral("subnet_id"), row.value(0))
        .key(QStringLiteral("device_id"), row.value(1))
        .key(spec.thingColumn, row.value(2))
        .key(spec.numberColumn, row.value(3));
    return ProjectRowWriter::remove(steps);
}

// The row of id under put's key moves from oldNumber to the key's number
// with its id and its mood steps, taking put's owned columns.
bool moveRow(ProjectRow put, RowKind kind, qint64 id, int oldNumber)
{
    const int newNumber = put.keyValue(tableOf(kind).numberColumn).toInt();
    if (!moveMoodSteps(kind, id, oldNumber, newNumber))
        return false;
    put.key(idColumn, id).movedFrom(tableOf(kind).numberColumn, oldNumber);
    return ProjectRowWriter::put(put) != ProjectRowWriter::Outcome::Failed;
}

// The device's row in table under number, with the columns a save owns:
// those the user changed are set in place, the others only start a new row.
ProjectRow deviceRow(RowKind kind, const DeviceRow &device)
{
    const KindTable &spec = tableOf(kind);
    ProjectRow row = rowAt(BusAddress{device.subnetId, device.deviceId}, kind, device.newNumber);
    if (device.roomPicked)
        row.owned(roomColumn, device.roomId);
    else
        row.fresh(roomColumn, device.roomId);
    if (device.commentEdited)
        row.owned(spec.remarkColumn, device.remark);
    else
        row.fresh(spec.remarkColumn, device.remark);
    return row;
}

// The distinct light ids of the rows at names.
QVariantList lightIdsAt(const ProjectRow &at)
{
    QSqlQuery lights = workDatabase.execQuery(
        QStringLiteral("select distinct light_id from tbl_project_light") + at.where(), at.whereValues());
    QVariantList ids;
    while (lights.next())
        ids << lights.value(0);
    return ids;
}

// A light is one project row per light_id: every row of a light at `at`
// goes, also those of its other channels.
bool removeLights(const ProjectRow &at)
{
    for (const QVariant &id : lightIdsAt(at)) {
        if (!ProjectRowWriter::remove(ProjectRow(lightTable).key(QStringLiteral("light_id"), id)))
            return false;
    }
    return true;
}

bool removeOf(RowKind kind, const ProjectRow &at)
{
    return kind == RowKind::Light ? removeLights(at) : ProjectRowWriter::remove(at);
}

// The row of id goes with every row its removal takes (a light's rows on
// its other channels), and each takes its mood steps.
bool removeWithMoodSteps(RowKind kind, qint64 id)
{
    const KindTable &spec = tableOf(kind);
    RowIds going{id};
    if (kind == RowKind::Light) {
        QSqlQuery rows = workDatabase.execQuery(
            QStringLiteral("select rowid from %1 where light_id=(select light_id from %1 where rowid=?)").arg(spec.table),
            {id});
        if (!rows.isActive())
            return false;
        while (rows.next()) {
            if (!going.contains(rows.value(0).toLongLong()))
                going << rows.value(0).toLongLong();
        }
    }
    for (qint64 row : qAsConst(going)) {
        if (!removeMoodSteps(kind, row))
            return false;
    }
    return removeOf(kind, rowWithId(spec.table, id));
}

// The row of id leaves its place (its room, or the homepage): a light's rows
// of its other channels in the same place go with it, its tile or room row
// stays.
bool removeFromPlace(RowKind kind, qint64 id)
{
    const KindTable &spec = tableOf(kind);
    if (kind != RowKind::Light)
        return ProjectRowWriter::remove(rowWithId(spec.table, id));
    QSqlQuery row = workDatabase.execQuery(QStringLiteral("select light_id,room_id from tbl_project_light where rowid=?"),
                                           {id});
    if (!row.isActive())
        return false;
    if (!row.next())
        return true;
    ProjectRow light(lightTable);
    light.key(QStringLiteral("light_id"), row.value(0))
        .keyClause(row.value(1).toInt() == 0 ? QStringLiteral(" and room_id=0") : QStringLiteral(" and room_id<>0"));
    return ProjectRowWriter::remove(light);
}

// Of the lights at `at`, each light id's rows as a thing that goes.
void lightsGo(WriteCause &cause, const ProjectRow &at)
{
    for (const QVariant &id : lightIdsAt(at))
        cause.changed(ProjectThing(lightTable)
                          .column(QStringLiteral("subnet_id"), at.keyValue(QStringLiteral("subnet_id")))
                          .column(QStringLiteral("device_id"), at.keyValue(QStringLiteral("device_id")))
                          .column(QStringLiteral("light_id"), id)
                          .removable());
}

// The mood steps of the rows at `at` may go with them: those under its
// number, and a light's on every channel of the lights there.
void moodStepsGo(WriteCause &cause, RowKind kind, const ProjectRow &at)
{
    const KindTable &spec = tableOf(kind);
    if (spec.moodTable.isEmpty())
        return;
    const QVariant subnet = at.keyValue(QStringLiteral("subnet_id"));
    const QVariant device = at.keyValue(QStringLiteral("device_id"));
    cause.changed(ProjectThing(spec.moodTable)
                      .column(QStringLiteral("subnet_id"), subnet)
                      .column(QStringLiteral("device_id"), device)
                      .column(spec.numberColumn, at.keyValue(spec.numberColumn))
                      .removable());
    if (kind != RowKind::Light)
        return;
    for (const QVariant &id : lightIdsAt(at))
        cause.changed(ProjectThing(spec.moodTable)
                          .column(QStringLiteral("subnet_id"), subnet)
                          .column(QStringLiteral("device_id"), device)
                          .column(spec.thingColumn, id)
                          .removable());
}

bool dropped(const DeviceRow &device)
{
    return device.roomPicked && device.roomId < 0;
}

// What the user changed on the save, as the writer's cause: the device's
// rows under the number it held take the room picked, the comment typed, the
// number the save sends and the columns named in changed; under the number
// it takes a row of no device goes; "N/A" picked takes the rows away.
WriteCause saveCause(RowKind kind, const DeviceRow &device, QStringList changed)
{
    const KindTable &spec = tableOf(kind);
    const BusAddress owner{device.subnetId, device.deviceId};
    const bool renumbered = device.oldNumber != device.newNumber;
    if (device.roomPicked)
        changed << roomColumn;
    if (device.commentEdited)
        changed << spec.remarkColumn;
    if (renumbered)
        changed << spec.numberColumn;
    WriteCause cause = WriteCause::save();
    const auto thing = [&](int number, bool removable) {
        ProjectThing one = ProjectThing::of(rowAt(owner, kind, number));
        for (const QString &column : qAsConst(changed))
            one.changes(column);
        if (removable)
            one.removable();
        cause.changed(one);
    };
    if (!changed.isEmpty())
        thing(device.oldNumber, dropped(device));
    const bool staleGoes = renumbered && device.newNumber != noNumber;
    if (renumbered)
        thing(device.newNumber, dropped(device) || staleGoes);
    if (kind == RowKind::Light && dropped(device))
        lightsGo(cause, rowAt(owner, kind, device.oldNumber));
    if (kind == RowKind::Light && staleGoes)
        lightsGo(cause, rowAt(owner, kind, device.newNumber));
    // The thing's mood steps follow its number.
    if (renumbered && !spec.moodTable.isEmpty())
        cause.changed(ProjectThing(spec.moodTable)
                          .column(QStringLiteral("subnet_id"), owner.subnetId)
                          .column(QStringLiteral("device_id"), owner.deviceId)
                          .column(spec.numberColumn, device.oldNumber)
                          .changes(spec.numberColumn));
    // The steps of the row left under the number it takes go with that row
    // (a light left there goes on all its channels, each with its steps).
    if (staleGoes)
        moodStepsGo(cause, kind, rowAt(owner, kind, device.newNumber));
    return cause;
}

// Inside the save's write. The device's own rows under the number it held
// take the number it takes, each by its id with its mood steps; the one its
// dialog shows (its place: the room row beside a tile, see placeIds) also
// takes put's owned columns. "N/A" picked: that row leaves its place. A
// number given: the rows under it that are no device's go first (never under
// 255, which unused devices share). Without a row in its place: a room shown
// but not picked leaves the project so, otherwise put is put (a missing row
// inserted).
// The rows of no device a save removed from under the number it gave
// (see keepRows), by the thread that saved.
thread_local RemovedByNumber removedByNumber;

// How a removed row is named: its remark, else its thing's id.
QString nameOf(RowKind kind, qint64 id)
{
    const KindTable &spec = tableOf(kind);
    const QString thing = spec.thingColumn.isEmpty() ? idColumn : spec.thingColumn;
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select %1,%2 from %3 where rowid=?")
                                                 .arg(spec.remarkColumn, thing, spec.table),
                                             {id});
    if (!query.isActive() || !query.next())
        return QString();
    const QString remark = query.value(0).toString();
    return remark.isEmpty() ? query.value(1).toString() : remark;
}

bool keepRows(RowKind kind, const DeviceRow &device, const ProjectRow &put)
{
    removedByNumber = RemovedByNumber();
    const BusAddress owner{device.subnetId, device.deviceId};
    const bool renumbering = device.oldNumber != device.newNumber;
    RowIds atOld;
    RowIds atNew;
    if (!idsAt(rowAt(owner, kind, device.oldNumber), atOld) || !idsAt(rowAt(owner, kind, device.newNumber), atNew))
        return false;
    const OwnRows own = ownRows(owner, kind, device.device, {}, device.oldNumber, atOld);
    RowIds place;
    if (!placeIds(kind, own.ids, place, device.homepageOffered))
        return false;
    const bool lightPlaced = kind == RowKind::Light && device.roomPicked;
    const int roomBefore = roomOfPlace(kind, place);
    // The homepage and a room are two places: a room picked for a light
    // whose homepage tile stands alone is a room row of its own beside the
    // tile, which stays on the homepage. The light a dialog put on the
    // homepage is no tile: it goes back to a room as it is.
    if (lightPlaced && device.roomId > 0 && roomBefore == 0)
        place = common(place, HomepageLightNotes::ofAddress(owner.subnetId, owner.deviceId));
    const RowIds others = movedRows().ofOthers(owner, kind, device.device, device.newNumber);
    if (renumbering && device.newNumber != noNumber) {
        // The number is the device's now: the row left under it goes, and
        // the Save names it, whether the device had rows of its own or not
        // (none is taken over); rows noted as the device's own stay.
        const RowIds itsOwn = movedRows().of(owner, kind, device.device, device.newNumber);
        for (qint64 id : without(without(atNew, others), itsOwn)) {
            const QString name = nameOf(kind, id);
            if (!removeWithMoodSteps(kind, id))
                return false;
            removedByNumber.number = device.newNumber;
            removedByNumber.names << name;
        }
    }
    // The rows beside the one shown keep every column but the number.
    RowIds kept = without(own.ids, place);
    if (renumbering) {
        const ProjectRow numberOnly = rowAt(owner, kind, device.newNumber);
        for (qint64 id : qAsConst(kept)) {
            if (!moveRow(numberOnly, kind, id, device.oldNumber))
                return false;
        }
    }
    if (dropped(device)) {
        for (qint64 id : qAsConst(place)) {
            if (!removeFromPlace(kind, id)
                || (lightPlaced && !HomepageLightNotes::note(owner.subnetId, owner.deviceId, device.device, id, false)))
                return false;
        }
        return movedRows().set(owner, kind, device.device, kept, device.newNumber);
    }
    if (place.isEmpty()) {
        if (!movedRows().set(owner, kind, device.device, kept, device.newNumber))
            return false;
        if (device.roomId < 0)
            return true;
        // Another device's row there is not this one's to take over.
        if (!common(atNew, others).isEmpty())
            return false;
        // Beside a tile that is not the row shown, a row of its own.
        ProjectRow fresh = put;
        if (!kept.isEmpty() && kind != RowKind::Sensor)
            fresh.keyClause(QStringLiteral(" and room_id<>0"));
        if (ProjectRowWriter::put(fresh) == ProjectRowWriter::Outcome::Failed)
            return false;
        // The row put is the device's beside those it kept.
        RowIds standing;
        if (!idsAt(rowAt(owner, kind, device.newNumber), standing))
            return false;
        if (lightPlaced && device.roomId == 0) {
            for (qint64 id : without(without(standing, atNew), kept)) {
                if (!HomepageLightNotes::note(owner.subnetId, owner.deviceId, device.device, id, true))
                    return false;
            }
        }
        return movedRows().set(owner, kind, device.device, without(standing, others), device.newNumber);
    }
    if (place.size() > 1) {
        // Rows of one key: the writer refuses to name them as one thing.
        ProjectRow moved = put;
        moved.movedFrom(tableOf(kind).numberColumn, device.oldNumber);
        return ProjectRowWriter::put(moved) != ProjectRowWriter::Outcome::Failed;
    }
    if (!moveRow(put, kind, place.first(), device.oldNumber))
        return false;
    // Moved onto the homepage from a room, the light is noted as the
    // dialog's; moved off it, the note goes.
    if (lightPlaced && (device.roomId != 0 || roomBefore != 0)
        && !HomepageLightNotes::note(owner.subnetId, owner.deviceId, device.device, place.first(),
                                     device.roomId == 0))
        return false;
    return movedRows().set(owner, kind, device.device, own.ids, device.newNumber);
}

// The rows of device of kind under number its dialog shows and keeps (of
// an unnamed device: every row there), a light's tile alone among them.
bool placeAt(const BusAddress &owner, RowKind kind, const QString &device, int number, RowIds &place)
{
    RowIds standing;
    if (!idsAt(rowAt(owner, kind, number), standing))
        return false;
    return placeIds(kind, device.isEmpty() ? standing : ownRows(owner, kind, device, {}, number, standing).ids, place,
                    kind == RowKind::Light);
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
    RowIds place;
    if (!placeAt(BusAddress{subnetId, deviceId}, RowKind::Light, QString(), channel, place))
        return -1;
    return roomOfPlace(RowKind::Light, place);
}

bool saveLight(const LightRow &row)
{
    ProjectRow put = deviceRow(RowKind::Light, row);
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
    return ProjectRowWriter::write(saveCause(RowKind::Light, row, {}),
                                   [&] { return keepRows(RowKind::Light, row, put); });
}

bool curtainRow(int subnetId, int deviceId, int number, int &roomId, int &curtainType)
{
    RowIds place;
    if (!placeAt(BusAddress{subnetId, deviceId}, RowKind::Curtain, QString(), number, place) || place.isEmpty())
        return false;
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select room_id,curtain_type from tbl_project_curtain where rowid=?"), {place.first()});
    if (!query.next())
        return false;
    roomId = query.value(0).toInt();
    curtainType = query.value(1).toInt();
    return true;
}

bool saveCurtain(const CurtainRow &row)
{
    ProjectRow put = deviceRow(RowKind::Curtain, row);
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
    QStringList changed;
    if (row.typePicked)
        changed << QStringLiteral("curtain_type");
    return ProjectRowWriter::write(saveCause(RowKind::Curtain, row, changed),
                                   [&] { return keepRows(RowKind::Curtain, row, put); });
}

bool homepageSensorExists(int subnetId, int deviceId, int zone)
{
    RowIds place;
    return placeAt(BusAddress{subnetId, deviceId}, RowKind::Sensor, QString(), zone, place) && !place.isEmpty();
}

bool saveHomepageSensor(const SensorRow &row)
{
    // Kind 3: a Zigbee sensor of the project; its homepage row is the one
    // kept (a row of it in a room is the app editor's).
    ProjectRow put = deviceRow(RowKind::Sensor, row);
    put.keyClause(QStringLiteral(" and room_id=0"));
    put.fresh(QStringLiteral("sensor_type"), 3)
        .fresh(QStringLiteral("condition"), 0)
        .fresh(QStringLiteral("icon_name"), row.iconName)
        .freshNumber(QStringLiteral("sensor_id"), [] { return nextFreeSensorId(); });
    return ProjectRowWriter::write(saveCause(RowKind::Sensor, row, {}),
                                   [&] { return keepRows(RowKind::Sensor, row, put); });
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
    ProjectRow put = deviceRow(RowKind::AirConditioner, row);
    withAcStart(put, row.status, row.deviceType, row.known);
    const ProjectRow atOldNumber = rowAt(BusAddress{row.subnetId, row.deviceId}, RowKind::AirConditioner, row.oldNumber);
    const QString place = QStringLiteral("air_conditioner_no");
    QStringList changed;
    if (row.roomPicked)
        changed << place;
    return ProjectRowWriter::write(saveCause(RowKind::AirConditioner, row, changed), [&] {
        // Moved to another room, the AC takes a free place of that room.
        const int heldRoom = airConditionerRoom(row.subnetId, row.deviceId, row.oldNumber);
        if (row.roomPicked && row.roomId >= 0 && ProjectRowWriter::exists(atOldNumber) && heldRoom != row.roomId)
            put.owned(place, nextFreeAirConditionerNo(row.roomId));
        else
            put.freshNumber(place, [&] { return nextFreeAirConditionerNo(row.roomId); });
        return keepRows(RowKind::AirConditioner, row, put);
    });
}

bool updateAirConditioner(int subnetId, int deviceId, int channel, const AcStatus &status, int deviceType,
                          unsigned columns, bool afterSave)
{
    ProjectRow row = rowAt(BusAddress{subnetId, deviceId}, RowKind::AirConditioner, channel);
    if (columns & AcUnit)
        row.live(QStringLiteral("temperature_unit"), status.temperatureUnit);
    if (columns & AcFunction)
        row.live(QStringLiteral("function"), acFunctionText(status));
    if (columns & AcLimits) {
        row.live(QStringLiteral("high_limit"), acHighLimitText(status));
        row.live(QStringLiteral("low_limit"), acLowLimitText(status));
    }
    if (columns & AcOriginalType)
        row.live(QStringLiteral("original_type"), deviceType);
    if (row.liveColumns.isEmpty())
        return true;
    // The unit's status, which the row follows; only an AC the project has
    // is updated, none is added here. A read over two rows of the unit
    // leaves both: it cannot tell which is the unit's.
    const auto steps = [&] { return ProjectRowWriter::update(row); };
    if (!afterSave)
        return ProjectRowWriter::write([&] { return ProjectRowWriter::updateLive(row); });
    ProjectThing unit = ProjectThing::of(row);
    for (const ProjectRow::Column &column : qAsConst(row.liveColumns))
        unit.changes(column.first);
    return ProjectRowWriter::write(WriteCause::save().changed(unit), steps);
}

QString rowsOfOneDevice(const BusAddress &owner, RowKind kind, const QString &device, int number)
{
    // Every row under the number that no other device's save moved there: a
    // row standing beside the one the device knows is still a second row of
    // it. Two in one place (two room rows, two homepage rows, two AC rows)
    // are one key matching two rows, whether the dialog shows that place or
    // only moves its rows with the number (a lock's room rows): refused
    // alike. A room row and a homepage tile are two places.
    RowIds standing;
    if (!idsAt(rowAt(owner, kind, number), standing))
        return QString();
    const RowIds mine = without(standing, movedRows().ofOthers(owner, kind, device, number));
    const QString &table = tableOf(kind).table;
    if (kind == RowKind::AirConditioner)
        return ProjectRows::clash(table, mine);
    RowIds home;
    RowIds rooms;
    if (!splitByPlace(kind, mine, home, rooms))
        return QString();
    const QString inRooms = ProjectRows::clash(table, rooms);
    return inRooms.isEmpty() ? ProjectRows::clash(table, home) : inRooms;
}

namespace {

// The remembered rows of listed devices that stand under another number than
// their device's now move to it in one write, each with its id and mood
// steps, where no row stays under the number it takes (the halves of a swap
// move together). Under 255 nothing moves. blocked: the devices whose rows
// must wait.
bool settle(const BusAddress &owner, RowKind kind, const QHash<QString, int> &listed, QStringList &blocked)
{
    struct Move
    {
        QString device;
        RowIds ids;
        int from;
        int to;
    };
    QVector<Move> moves;
    const QHash<QString, MovedRows::Moved> known = movedRows().all(owner, kind);
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        const auto number = listed.constFind(it.key());
        if (number == listed.cend() || *number == noNumber || *number == it.value().number)
            continue;
        RowIds standing;
        if (!idsAt(rowAt(owner, kind, it.value().number), standing))
            return false;
        const RowIds ids = common(standing, it.value().ids);
        if (!ids.isEmpty())
            moves << Move{it.key(), ids, it.value().number, *number};
    }
    // The moves whose numbers hold only rows that move away, found again
    // after each one that has to wait.
    for (bool waits = true; waits;) {
        waits = false;
        RowIds leaving;
        for (const Move &move : qAsConst(moves))
            leaving += move.ids;
        for (int i = 0; i < moves.size() && !waits; ++i) {
            RowIds there;
            if (!idsAt(rowAt(owner, kind, moves.at(i).to), there))
                return false;
            bool shared = false;
            for (int j = 0; j < moves.size(); ++j)
                shared = shared || (j != i && moves.at(j).to == moves.at(i).to);
            if (shared || !without(there, leaving).isEmpty()) {
                blocked << moves.at(i).device;
                moves.remove(i);
                waits = true;
            }
        }
    }
    if (moves.isEmpty())
        return true;
    return ProjectRowWriter::write([&] {
        for (const Move &move : qAsConst(moves)) {
            for (qint64 id : move.ids) {
                if (!moveRow(rowAt(owner, kind, move.to), kind, id, move.from))
                    return false;
            }
        }
        for (const Move &move : qAsConst(moves)) {
            if (!movedRows().set(owner, kind, move.device, move.ids, move.to))
                return false;
        }
        return true;
    });
}

// What names rows whose device cannot be told: they are no listed device's.
const QString untoldRows = QStringLiteral("?");

} // namespace

bool renumbered(const BusAddress &owner, RowKind kind, const QString &device, const QHash<QString, int> &listed,
                int oldNumber, int newNumber)
{
    if (oldNumber == newNumber)
        return true;
    QHash<QString, int> now = listed;
    now.insert(device, newNumber);
    if (!remembered(owner, kind, device)) {
        RowIds standing;
        if (!idsAt(rowAt(owner, kind, oldNumber), standing))
            return false;
        QStringList sharing;
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (it.key() != device && it.value() == oldNumber)
                sharing << it.key();
        }
        const OwnRows own = ownRows(owner, kind, device, sharing, oldNumber, standing);
        if (own.untold) {
            // Whose they are stays untold: no device takes them along.
            movedRows().set(owner, kind, untoldRows, own.ids, oldNumber);
            return false;
        }
        // Rows left there whose device could not be told are still untold
        // when one of those listed with them is reported away.
        if (own.ids.isEmpty())
            return common(standing, movedRows().of(owner, kind, untoldRows, oldNumber)).isEmpty();
        if (!movedRows().set(owner, kind, device, own.ids, oldNumber))
            return false;
    }
    QStringList blocked;
    if (!settle(owner, kind, now, blocked))
        return false;
    if (!blocked.contains(device))
        return true;
    // Its rows wait while the device listed under its new number is still
    // to be reported away (a swap half reported), or while the rows there
    // are those of listed devices that left the number without them
    // (unused, or half of a swap); else they cannot follow.
    const QHash<QString, MovedRows::Moved> known = movedRows().all(owner, kind);
    RowIds waiting;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (it.key() != device && it.value() == newNumber)
            return true;
        if (it.key() != device)
            waiting += known.value(it.key()).ids;
    }
    RowIds there;
    return idsAt(rowAt(owner, kind, newNumber), there) && !there.isEmpty() && without(there, waiting).isEmpty();
}

void forgetMovedRows(const BusAddress &owner)
{
    movedRows().forget(owner);
}

void forgetUntoldRows(const BusAddress &owner)
{
    movedRows().forget(owner, untoldRows);
}

RemovedByNumber takeRemovedByNumber()
{
    const RemovedByNumber taken = removedByNumber;
    removedByNumber = RemovedByNumber();
    return taken;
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
    // The user's Delete: each device's own rows go, and the rows of the
    // lights among them on other channels.
    QVector<RowIds> owned;
    WriteCause cause = WriteCause::deletion();
    QStringList deleted;
    for (const Row &row : rows)
        deleted << row.device;
    for (const Row &row : rows) {
        const ProjectRow at = rowAt(gateway, row.kind, row.number);
        int standsAt = row.number;
        RowIds own;
        if (!remembered(gateway, row.kind, row.device, own, standsAt)) {
            standsAt = row.number;
            RowIds standing;
            if (!idsAt(at, standing))
                return false;
            QStringList sharing;
            for (const QString &other : row.sharing) {
                if (!deleted.contains(other))
                    sharing << other;
            }
            const OwnRows found = ownRows(gateway, row.kind, row.device, sharing, row.number, standing);
            // Rows another listed device may own stay.
            own = found.untold ? RowIds() : found.ids;
        }
        owned << own;
        const ProjectRow where = rowAt(gateway, row.kind, standsAt);
        cause.changed(ProjectThing::of(where).removable());
        if (row.kind == RowKind::Light)
            lightsGo(cause, where);
        // A mood holds no step of a thing gone from the project.
        moodStepsGo(cause, row.kind, where);
    }
    return ProjectRowWriter::write(cause, [&] {
        for (int i = 0; i < rows.size(); ++i) {
            for (qint64 id : owned.at(i)) {
                if (!removeWithMoodSteps(rows.at(i).kind, id))
                    return false;
            }
        }
        for (const Row &row : rows) {
            if (!movedRows().set(gateway, row.kind, row.device, {}, row.number))
                return false;
        }
        return true;
    });
}

} // namespace ZigbeeProjectRows
