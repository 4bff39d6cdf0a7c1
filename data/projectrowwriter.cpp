#include "projectrowwriter.h"

#include "cppsqlite3db.h"
#include "globals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

// The value of the named column among columns; null when none is named so.
QVariant valueOf(const QVector<ProjectRow::Column> &columns, const QString &name)
{
    for (const ProjectRow::Column &column : columns) {
        if (column.first == name)
            return column.second;
    }
    return QVariant();
}

QVariantList valuesOf(const QVector<ProjectRow::Column> &columns)
{
    QVariantList values;
    for (const ProjectRow::Column &column : columns)
        values << column.second;
    return values;
}

} // namespace

ProjectRow &ProjectRow::key(const QString &column, const QVariant &value)
{
    keys << Column(column, value);
    return *this;
}

ProjectRow &ProjectRow::owned(const QString &column, const QVariant &value)
{
    ownedColumns << Column(column, value);
    return *this;
}

ProjectRow &ProjectRow::live(const QString &column, const QVariant &value)
{
    liveColumns << Column(column, value);
    return *this;
}

ProjectRow &ProjectRow::fresh(const QString &column, const QVariant &value)
{
    freshColumns << Column(column, value);
    return *this;
}

ProjectRow &ProjectRow::freshNumber(const QString &column, const std::function<QVariant()> &next)
{
    freshNumbers << qMakePair(column, next);
    return *this;
}

ProjectRow &ProjectRow::movedFrom(const QString &column, const QVariant &oldValue)
{
    movedColumn = column;
    movedOldValue = oldValue;
    return *this;
}

ProjectRow &ProjectRow::keyClause(const QString &clause)
{
    extraClause = clause;
    return *this;
}

QString ProjectRow::where() const
{
    QStringList terms;
    for (const Column &column : keys)
        terms << column.first + QStringLiteral("=?");
    return QStringLiteral(" where ") + terms.join(QStringLiteral(" and ")) + extraClause;
}

QVariant ProjectRow::keyValue(const QString &column) const
{
    return valueOf(keys, column);
}

QVariantList ProjectRow::whereValues() const
{
    return valuesOf(keys);
}

ProjectThing ProjectThing::of(const ProjectRow &row)
{
    ProjectThing thing(row.table);
    // A renumbered row is its thing under the old number and the new alike.
    for (const ProjectRow::Column &key : row.keys) {
        if (key.first != row.movedColumn)
            thing.column(key.first, key.second);
    }
    return thing;
}

ProjectThing &ProjectThing::column(const QString &name, const QVariant &value)
{
    columns << ProjectRow::Column(name, value);
    return *this;
}

ProjectThing &ProjectThing::ofDevice(int subnet, int device)
{
    deviceSubnet = subnet;
    deviceId = device;
    return *this;
}

ProjectPlace::ProjectPlace(const QString &table, int roomId)
    : table(table)
    , roomId(roomId)
{
    columns << ProjectRow::Column(QStringLiteral("room_id"), roomId);
}

ProjectPlace &ProjectPlace::kind(const QString &column, const QVariant &value)
{
    columns << ProjectRow::Column(column, value);
    return *this;
}

ProjectPlace &ProjectPlace::describedBy(const std::function<QString(const QSqlRecord &)> &how)
{
    describe = how;
    return *this;
}

QString ProjectPlace::where() const
{
    QStringList terms;
    for (const ProjectRow::Column &column : columns)
        terms << column.first + QStringLiteral(" is ?");
    return terms.join(QStringLiteral(" and "));
}

QVariantList ProjectPlace::whereValues() const
{
    return valuesOf(columns);
}

ProjectThing &ProjectThing::changes(const QString &column)
{
    changedColumns << column;
    return *this;
}

ProjectThing &ProjectThing::removable()
{
    removes = true;
    return *this;
}

ProjectThing &ProjectThing::reassigns()
{
    moves = true;
    return *this;
}

WriteCause &WriteCause::changed(const ProjectThing &thing)
{
    things << thing;
    return *this;
}

WriteCause &WriteCause::places(const ProjectThing &placed, const ProjectPlace &place)
{
    placings << qMakePair(placed, place);
    return *this;
}

namespace ProjectRowWriter {

namespace {

// The cause of the write the calling thread is in (null outside one), and
// the first refusal of it.
thread_local const WriteCause *currentCause = nullptr;
thread_local QString lastRefusal;
// The innermost ReadScope standing on the calling thread; empty: none.
thread_local QString readScope;
// What the write under way took from other devices' things, and what the
// last one that went through took.
thread_local QStringList pendingGivenUp;
thread_local QStringList lastGivenUp;

QMutex watcherMutex;
std::function<void(const QString &)> refusalWatcher;

QString causeName(const WriteCause *cause)
{
    if (!cause)
        return QStringLiteral("a write without its cause");
    switch (cause->kind) {
    case WriteCause::Kind::Read: return QStringLiteral("a read");
    case WriteCause::Kind::Save: return QStringLiteral("a Save");
    case WriteCause::Kind::Deletion: return QStringLiteral("a deletion");
    }
    return QString();
}

bool refuse(const QString &why)
{
    qDebug() << "Project row refused:" << why;
    if (lastRefusal.isEmpty())
        lastRefusal = why;
    std::function<void(const QString &)> watcher;
    {
        QMutexLocker lock(&watcherMutex);
        watcher = refusalWatcher;
    }
    if (watcher)
        watcher(why);
    return false;
}

// Columns a page may never treat as live status: what the row is and where
// it stands belong to the user's edits.
bool identityColumn(const QString &column)
{
    return column == QLatin1String("id") || column == QLatin1String("room_id") || column == QLatin1String("channel")
        || column == QLatin1String("type") || column.contains(QLatin1String("remark"))
        || column.endsWith(QLatin1String("_no")) || column.contains(QLatin1String("switch_no"))
        || column.endsWith(QLatin1String("_id"))
        || (column.endsWith(QLatin1String("_type")) && column != QLatin1String("original_type"));
}

// What a change of rows is: their removal, or a change of one owned column.
struct Change
{
    QString column;   // empty: the removal
    QString text() const
    {
        return column.isEmpty() ? QStringLiteral("remove") : QStringLiteral("change ") + column + QStringLiteral(" of");
    }
};

bool permits(const ProjectThing &thing, const Change &change)
{
    if (change.column.isEmpty())
        return thing.removes;
    return thing.changedColumns.isEmpty() || thing.changedColumns.contains(change.column);
}

// The columns that say whose device a row is: its own address, and an audio
// zone's player.
const QVector<QPair<QString, QString>> &devicePairs()
{
    static const QVector<QPair<QString, QString>> pairs{
        {QStringLiteral("subnet_id"), QStringLiteral("device_id")},
        {QStringLiteral("zone_subnet_id"), QStringLiteral("zone_device_id")}};
    return pairs;
}

// A column that says which device's thing a row is, and which thing of it:
// a write never changes it to another's.
bool deviceIdentity(const QString &column)
{
    return column == QLatin1String("subnet_id") || column == QLatin1String("device_id")
        || column == QLatin1String("zone_subnet_id") || column == QLatin1String("zone_device_id")
        || column == QLatin1String("channel") || column == QLatin1String("zone_no");
}

// The homepage meter row names its meters in texts ("1_1", "10_20"), each
// position one meter of a gateway or panel.
const QString meterTable = QStringLiteral("tbl_project_power_meter");

bool hasDeviceColumns(const QString &table)
{
    for (const auto &pair : devicePairs()) {
        if (workDatabase.columnExists(table, pair.first) && workDatabase.columnExists(table, pair.second))
            return true;
    }
    return false;
}

QVariant thingValue(const ProjectThing &thing, const QString &column)
{
    return valueOf(thing.columns, column);
}

// Whether the thing says whose device it is: a thing named by a row's id
// alone could be any device's, and lets a Save change no row.
bool namesDevice(const ProjectThing &thing, const QString &table)
{
    if (thing.deviceSubnet >= 0 || !hasDeviceColumns(table))
        return true;
    for (const auto &pair : devicePairs()) {
        if (thingValue(thing, pair.first).isValid() && thingValue(thing, pair.second).isValid())
            return true;
    }
    return false;
}

using Device = QPair<int, int>;

// The devices whose things the cause names.
QSet<Device> causeDevices(const WriteCause &cause)
{
    QSet<Device> devices;
    for (const ProjectThing &thing : cause.things) {
        if (thing.deviceSubnet >= 0)
            devices.insert(Device(thing.deviceSubnet, thing.deviceId));
        for (const auto &pair : devicePairs()) {
            const QVariant subnet = thingValue(thing, pair.first);
            const QVariant device = thingValue(thing, pair.second);
            if (subnet.isValid() && device.isValid())
                devices.insert(Device(subnet.toInt(), device.toInt()));
        }
    }
    return devices;
}

// A thing that says its device by ofDevice() names that device's rows
// alone: "((subnet_id is ? and device_id is ?) or ...)", over the pairs the
// table has, so that a thing naming a room matches no other device's row
// there. Empty where the thing says no device so, or the table keeps none in
// columns of its own; the homepage meter row lists its devices in texts, and
// its entries are checked one by one (listedOwnersKept).
QString deviceTerm(const QString &table, const ProjectThing &thing, QVariantList &values)
{
    if (thing.deviceSubnet < 0 || table == meterTable)
        return QString();
    QStringList pairs;
    for (const auto &pair : devicePairs()) {
        if (!workDatabase.columnExists(table, pair.first) || !workDatabase.columnExists(table, pair.second))
            continue;
        pairs << QStringLiteral("(%1 is ? and %2 is ?)").arg(pair.first, pair.second);
        values << thing.deviceSubnet << thing.deviceId;
    }
    return pairs.isEmpty() ? QString() : QLatin1Char('(') + pairs.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

// "a is ? and b is ? ...": the rows the thing names; empty when it names
// none of table (a column the table lacks, or no column at all).
QString thingClause(const QString &table, const ProjectThing &thing, QVariantList &values)
{
    QStringList terms;
    QVariantList taken;
    for (const ProjectRow::Column &column : thing.columns) {
        if (!workDatabase.columnExists(table, column.first))
            return QString();
        terms << column.first + QStringLiteral(" is ?");
        taken << column.second;
    }
    if (terms.isEmpty())
        return QString();
    const QString device = deviceTerm(table, thing, taken);
    if (!device.isEmpty())
        terms << device;
    values << taken;
    return terms.join(QStringLiteral(" and "));
}

QString roomTextOf(int roomId)
{
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select room_name from tbl_project_room where room_id=?"),
                                             {roomId});
    const QString name = query.isActive() && query.next() ? query.value(0).toString() : QString();
    return name.isEmpty() ? QString::number(roomId) : name;
}

QString gaveUpText(const QString &owner, int roomId)
{
    if (roomId == 0)
        return QCoreApplication::translate("ProjectRowWriter", "%1 gave up the homepage.").arg(owner);
    return QCoreApplication::translate("ProjectRowWriter", "%1 gave up the room %2.").arg(owner, roomTextOf(roomId));
}

// The place of the cause the row of id stands in, as another thing than
// the one placed there (of the placed thing's own device, which the cause
// names); null when it stands in none.
// A row listing several things (the homepage meter row) is the placed
// thing's own and holds others' entries: entries asks for its place alone.
const QPair<ProjectThing, ProjectPlace> *placeHolding(const WriteCause &cause, const QString &table, const QVariant &id,
                                                     bool entries = false)
{
    for (const auto &placing : cause.placings) {
        const ProjectThing &placed = placing.first;
        const ProjectPlace &place = placing.second;
        if (place.table != table || (!placed.table.isEmpty() && placed.table != table) || !namesDevice(placed, table))
            continue;
        QVariantList values{id};
        values << place.whereValues();
        QString sql = QStringLiteral("select id from ") + table + QStringLiteral(" where id=? and ") + place.where();
        const QString own = entries ? QString() : thingClause(table, placed, values);
        if (!own.isEmpty())
            sql += QStringLiteral(" and not (") + own + QLatin1Char(')');
        QSqlQuery query = workDatabase.execQuery(sql, values);
        if (query.isActive() && query.next())
            return &placing;
    }
    return nullptr;
}

// A thing of two rows (a TV's switch and remote) is told once.
void tell(const QStringList &texts)
{
    for (const QString &text : texts) {
        if (!pendingGivenUp.contains(text))
            pendingGivenUp << text;
    }
}

QSqlRecord recordOf(const QString &table, const QVariant &id)
{
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select * from ") + table + QStringLiteral(" where id=?"),
                                             {id});
    return query.isActive() && query.next() ? query.record() : QSqlRecord();
}

QString ownerOf(const ProjectPlace &place, const QSqlRecord &record)
{
    if (place.describe)
        return place.describe(record);
    return QStringLiteral("%1-%2").arg(record.value(QStringLiteral("subnet_id")).toString(),
                                       record.value(QStringLiteral("device_id")).toString());
}

// " and not (...)": the rows of no thing of the cause that lets (of the
// table's things). Things of another table, or with a column this table
// lacks, name none of its rows.
QString outsideThingsThat(const QString &table, const WriteCause &cause,
                          const std::function<bool(const ProjectThing &)> &lets, QVariantList &values)
{
    QStringList alternatives;
    for (const ProjectThing &thing : cause.things) {
        if ((!thing.table.isEmpty() && thing.table != table) || !lets(thing))
            continue;
        const QString terms = thingClause(table, thing, values);
        if (!terms.isEmpty())
            alternatives << QLatin1Char('(') + terms + QLatin1Char(')');
    }
    if (alternatives.isEmpty())
        return QString();
    return QStringLiteral(" and not (") + alternatives.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

// The rows of no thing the cause names that permits the change.
QString outsideThings(const QString &table, const WriteCause &cause, const Change &change, QVariantList &values)
{
    return outsideThingsThat(
        table, cause, [&](const ProjectThing &thing) { return permits(thing, change) && namesDevice(thing, table); },
        values);
}

// The ids of the rows where names, as "5101, 5102"; null when the statement failed.
QString idsOf(const QString &table, const QString &where, const QVariantList &values)
{
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select id from ") + table + where + QStringLiteral(" order by id"),
                                             values);
    if (!query.isActive())
        return QString();
    QStringList ids;
    while (query.next())
        ids << query.value(0).toString();
    return ids.isEmpty() ? QStringLiteral("") : ids.join(QStringLiteral(", "));
}

QString rowsText(const QString &table, const QString &ids)
{
    return QStringLiteral("%1 row%2 %3").arg(table, ids.contains(QLatin1Char(',')) ? QStringLiteral("s") : QString(), ids);
}

// Whether the cause may make the change to the rows where names (with
// values); refused when one of them is no thing the cause lets change so.
bool mayChange(const QString &table, const QString &where, const QVariantList &values, const Change &change)
{
    const WriteCause *cause = currentCause;
    if (!cause)
        return refuse(QStringLiteral("%1 %2 without its cause").arg(change.text(), table));
    QVariantList all = values;
    QString clause = where;
    if (cause->kind != WriteCause::Kind::Read)
        clause += outsideThings(table, *cause, change, all);
    QString ids = idsOf(table, clause, all);
    if (ids.isNull())
        return false;
    if (ids.isEmpty())
        return true;
    if (cause->kind == WriteCause::Kind::Save && change.column.isEmpty()) {
        // Other things' rows in a place the Save's thing takes give it up.
        QStringList left;
        QStringList told;
        for (const QString &id : ids.split(QStringLiteral(", "))) {
            const auto *placing = placeHolding(*cause, table, id);
            if (!placing) {
                left << id;
                continue;
            }
            told << gaveUpText(ownerOf(placing->second, recordOf(table, id)), placing->second.roomId);
        }
        if (left.isEmpty()) {
            tell(told);
            return true;
        }
        ids = left.join(QStringLiteral(", "));
    }
    if (cause->kind == WriteCause::Kind::Read)
        return refuse(QStringLiteral("a read may not %1 %2").arg(change.text(), rowsText(table, ids)));
    return refuse(QStringLiteral("%1 may not %2 %3: the user did not change that there")
                      .arg(causeName(cause), change.text(), rowsText(table, ids)));
}

// -1 when the statement failed.
int countOf(const ProjectRow &row)
{
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select count(*) from ") + row.table + row.where(),
                                             row.whereValues());
    if (!query.isActive() || !query.next())
        return -1;
    return query.value(0).toInt();
}

// -1 when the statement failed or the key names more than one row: a key
// that matches two things would set both to one page's values.
int singleCountOf(const ProjectRow &row)
{
    const int count = countOf(row);
    if (count > 1) {
        refuse(QStringLiteral("the key names %1 of one thing").arg(rowsText(row.table,
                                                                           idsOf(row.table, row.where(), row.whereValues()))));
        return -1;
    }
    return count;
}

// The same row under the key value it held before it was renumbered.
ProjectRow beforeMove(const ProjectRow &row)
{
    ProjectRow old(row.table);
    for (const ProjectRow::Column &column : row.keys)
        old.key(column.first, column.first == row.movedColumn ? row.movedOldValue : column.second);
    old.keyClause(row.extraClause);
    return old;
}

bool insert(const ProjectRow &row)
{
    QStringList names;
    QVariantList values;
    const auto take = [&](const QVector<ProjectRow::Column> &columns) {
        for (const ProjectRow::Column &column : columns) {
            if (names.contains(column.first))
                continue;
            names << column.first;
            values << column.second;
        }
    };
    if (!currentCause)
        return refuse(QStringLiteral("an insert into %1 without its cause").arg(row.table));
    take(row.keys);
    take(row.ownedColumns);
    take(row.liveColumns);
    take(row.freshColumns);
    for (const auto &number : row.freshNumbers) {
        names << number.first;
        values << number.second();
    }
    QStringList marks;
    for (int i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    return workDatabase.execDML(QStringLiteral("insert into ") + row.table + QLatin1Char('(')
                                    + names.join(QLatin1Char(',')) + QStringLiteral(") values(")
                                    + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                                values);
}

// The meters a homepage meter row lists, position by position of its texts.
struct ListedMeter
{
    int subnetId;
    int deviceId;
    QString channel;
    bool operator==(const ListedMeter &other) const
    {
        return subnetId == other.subnetId && deviceId == other.deviceId && channel == other.channel;
    }
};

QVector<ListedMeter> listedMeters(const QString &subnets, const QString &devices, const QString &channels)
{
    QVector<ListedMeter> meters;
    if (subnets.isEmpty() && devices.isEmpty())
        return meters;
    const QStringList s = subnets.split(QLatin1Char('_'));
    const QStringList d = devices.split(QLatin1Char('_'));
    const QStringList c = channels.split(QLatin1Char('_'));
    for (int i = 0; i < qMax(s.size(), d.size()); ++i)
        meters << ListedMeter{s.value(i).toInt(), d.value(i).toInt(), c.value(i)};
    return meters;
}

QString ownedText(const ProjectRow &row, const QString &column, const QVariant &standing)
{
    const QVariant owned = valueOf(row.ownedColumns, column);
    return (owned.isValid() ? owned : standing).toString();
}

// A homepage meter row's texts may gain and lose the meters of the devices
// the cause names; another device's meter leaves it only as it gives up the
// homepage the Save's meter takes.
bool listedOwnersKept(const ProjectRow &row)
{
    const WriteCause *cause = currentCause;
    const QSet<Device> devices = cause ? causeDevices(*cause) : QSet<Device>();
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select * from ") + row.table + row.where(),
                                             row.whereValues());
    if (!query.isActive())
        return false;
    QStringList told;
    while (query.next()) {
        const QSqlRecord record = query.record();
        const auto column = [&](const char *name) { return record.value(QLatin1String(name)); };
        const QVector<ListedMeter> before =
            listedMeters(column("subnet_id").toString(), column("device_id").toString(), column("channel").toString());
        const QVector<ListedMeter> after = listedMeters(ownedText(row, QStringLiteral("subnet_id"), column("subnet_id")),
                                                        ownedText(row, QStringLiteral("device_id"), column("device_id")),
                                                        ownedText(row, QStringLiteral("channel"), column("channel")));
        const auto refused = [&](const ListedMeter &meter) {
            return refuse(QStringLiteral("%1 may not put the meter of %2-%3 in or out of %4: a row stays its own "
                                         "device's thing")
                              .arg(causeName(cause))
                              .arg(meter.subnetId)
                              .arg(meter.deviceId)
                              .arg(rowsText(row.table, column("id").toString())));
        };
        for (const ListedMeter &meter : after) {
            if (!before.contains(meter) && !devices.contains(Device(meter.subnetId, meter.deviceId)))
                return refused(meter);
        }
        for (const ListedMeter &meter : before) {
            if (after.contains(meter) || devices.contains(Device(meter.subnetId, meter.deviceId)))
                continue;
            const auto *placing = cause && cause->kind == WriteCause::Kind::Save
                ? placeHolding(*cause, row.table, column("id"), true)
                : nullptr;
            if (!placing)
                return refused(meter);
            QSqlRecord taken = record;
            taken.setValue(QStringLiteral("subnet_id"), QString::number(meter.subnetId));
            taken.setValue(QStringLiteral("device_id"), QString::number(meter.deviceId));
            taken.setValue(QStringLiteral("channel"), meter.channel);
            told << gaveUpText(ownerOf(placing->second, taken), placing->second.roomId);
        }
    }
    tell(told);
    return true;
}

// The rows of no thing the cause reassigns by column.
QString reassignedThings(const QString &table, const WriteCause &cause, const QString &column, QVariantList &values)
{
    return outsideThingsThat(
        table, cause, [&](const ProjectThing &thing) { return thing.moves && thing.changedColumns.contains(column); },
        values);
}

// No owned column says the row is another device's thing, or another
// channel or zone of it, but where a Save reassigns the thing so: refused
// under every other cause.
bool identityKept(const ProjectRow &row)
{
    bool lists = false;
    for (const ProjectRow::Column &column : row.ownedColumns) {
        if (!deviceIdentity(column.first))
            continue;
        if (row.table == meterTable) {
            lists = true;
            continue;
        }
        QVariantList values = row.whereValues();
        values << column.second;
        QString where = row.where() + QStringLiteral(" and ") + column.first + QStringLiteral(" is not ?");
        if (currentCause && currentCause->kind == WriteCause::Kind::Save)
            where += reassignedThings(row.table, *currentCause, column.first, values);
        const QString ids = idsOf(row.table, where, values);
        if (ids.isNull())
            return false;
        if (!ids.isEmpty())
            return refuse(QStringLiteral("%1 may not change %2 of %3: a row stays its own device's thing")
                              .arg(causeName(currentCause), column.first, rowsText(row.table, ids)));
    }
    return !lists || listedOwnersKept(row);
}

// One statement for all owned and live columns, touching only rows where one
// of them holds another value: a row already holding them all stays byte
// for byte. An owned column changes only under a cause that may change it.
bool setOwned(const ProjectRow &row)
{
    for (const ProjectRow::Column &column : row.liveColumns) {
        if (identityColumn(column.first))
            return refuse(QStringLiteral("%1 of %2 is no live status").arg(column.first, row.table));
    }
    if (!identityKept(row))
        return false;
    for (const ProjectRow::Column &column : row.ownedColumns) {
        QVariantList values = row.whereValues();
        values << column.second;
        if (!mayChange(row.table, row.where() + QStringLiteral(" and ") + column.first + QStringLiteral(" is not ?"),
                       values, Change{column.first}))
            return false;
    }
    if (row.ownedColumns.isEmpty() && row.liveColumns.isEmpty())
        return true;
    if (!currentCause)
        return refuse(QStringLiteral("a status write of %1 without its cause").arg(row.table));
    QStringList sets;
    QStringList differs;
    QVariantList values;
    QVariantList compared;
    for (const ProjectRow::Column &column : row.ownedColumns + row.liveColumns) {
        sets << column.first + QStringLiteral("=?");
        differs << column.first + QStringLiteral(" is not ?");
        values << column.second;
        compared << column.second;
    }
    return workDatabase.execDML(QStringLiteral("update ") + row.table + QStringLiteral(" set ")
                                    + sets.join(QLatin1Char(',')) + row.where() + QStringLiteral(" and (")
                                    + differs.join(QStringLiteral(" or ")) + QLatin1Char(')'),
                                values + row.whereValues() + compared);
}

} // namespace

Outcome put(const ProjectRow &row)
{
    if (!row.movedColumn.isEmpty()) {
        const ProjectRow old = beforeMove(row);
        const bool renumbered = old.whereValues() != row.whereValues();
        const int before = renumbered ? singleCountOf(old) : 0;
        if (before < 0)
            return Outcome::Failed;
        if (before > 0) {
            // The renumbered row moves under the cause that moves it.
            if (currentCause && currentCause->kind != WriteCause::Kind::Read
                && !mayChange(old.table, old.where(), old.whereValues(), Change{row.movedColumn}))
                return Outcome::Failed;
            // What stood at the new number is no more on the device.
            if (!remove(row)
                || !workDatabase.setWhereDiffers(row.table, row.movedColumn, row.keyValue(row.movedColumn),
                                                 old.where(), old.whereValues()))
                return Outcome::Failed;
            return setOwned(row) ? Outcome::Found : Outcome::Failed;
        }
    }
    const int found = singleCountOf(row);
    if (found < 0)
        return Outcome::Failed;
    if (found == 0)
        return insert(row) ? Outcome::Inserted : Outcome::Failed;
    return setOwned(row) ? Outcome::Found : Outcome::Failed;
}

bool update(const ProjectRow &row)
{
    return singleCountOf(row) >= 0 && setOwned(row);
}

bool updateLive(const ProjectRow &row)
{
    const int count = countOf(row);
    return count >= 0 && (count != 1 || setOwned(row));
}

bool remove(const ProjectRow &row)
{
    if (!mayChange(row.table, row.where(), row.whereValues(), Change{}))
        return false;
    return workDatabase.execDML(QStringLiteral("delete from ") + row.table + row.where(), row.whereValues());
}

bool exists(const ProjectRow &row)
{
    return countOf(row) > 0;
}

bool giveUp(const ProjectRow &own, const ProjectPlace &place)
{
    QVariantList values = place.whereValues();
    QString where = QStringLiteral(" where ") + place.where();
    if (!own.keys.isEmpty()) {
        where += QStringLiteral(" and not (") + own.where().mid(7) + QLatin1Char(')');
        values << own.whereValues();
    }
    const QString ids = idsOf(place.table, where, values);
    if (ids.isNull())
        return false;
    if (ids.isEmpty())
        return true;
    for (const QString &id : ids.split(QStringLiteral(", "))) {
        if (!remove(ProjectRow(place.table).key(QStringLiteral("id"), id.toLongLong())))
            return false;
    }
    return true;
}

bool write(const WriteCause &cause, const std::function<bool()> &steps)
{
    const WriteCause *outer = currentCause;
    if (!outer) {
        lastRefusal.clear();
        pendingGivenUp.clear();
        lastGivenUp.clear();
    }
    if (cause.kind != WriteCause::Kind::Read && !readScope.isEmpty())
        return refuse(QStringLiteral("%1 may not write in %2, which writes only as a read")
                          .arg(causeName(&cause), readScope));
    currentCause = &cause;
    const bool written = workDatabase.transaction([&] { return steps() && lastRefusal.isEmpty(); });
    currentCause = outer;
    if (!outer) {
        // Said only of what the project now holds.
        if (written)
            lastGivenUp = pendingGivenUp;
        pendingGivenUp.clear();
    }
    return written;
}

bool write(const std::function<bool()> &steps)
{
    return write(WriteCause::read(), steps);
}

QString takeGivenUp()
{
    const QString text = lastGivenUp.join(QLatin1Char(' '));
    lastGivenUp.clear();
    return text;
}

QString refusal()
{
    return lastRefusal;
}

QString failureText(const QString &pageWords)
{
    if (lastRefusal.isEmpty())
        return pageWords;
    return QCoreApplication::translate("ProjectRowWriter", "The project could not be updated: %1").arg(lastRefusal);
}

ReadScope::ReadScope(const QString &what)
    : outer(readScope)
{
    readScope = what;
}

ReadScope::~ReadScope()
{
    readScope = outer;
}

void setRefusalWatcher(const std::function<void(const QString &)> &watcher)
{
    QMutexLocker lock(&watcherMutex);
    refusalWatcher = watcher;
}

} // namespace ProjectRowWriter
