#include "projectrowwriter.h"

#include "cppsqlite3db.h"
#include "globals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QSqlQuery>
#include <QStringList>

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
    for (const Column &key : keys) {
        if (key.first == column)
            return key.second;
    }
    return QVariant();
}

QVariantList ProjectRow::whereValues() const
{
    QVariantList values;
    for (const Column &column : keys)
        values << column.second;
    return values;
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

WriteCause &WriteCause::changed(const ProjectThing &thing)
{
    things << thing;
    return *this;
}

namespace ProjectRowWriter {

namespace {

// The cause of the write the calling thread is in (null outside one), and
// the first refusal of it.
thread_local const WriteCause *currentCause = nullptr;
thread_local QString lastRefusal;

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

// " and not (...)": the rows of no thing the cause names that permits the
// change. Things of another table, or with a column this table lacks, name
// none of its rows.
QString outsideThings(const QString &table, const WriteCause &cause, const Change &change, QVariantList &values)
{
    QStringList alternatives;
    for (const ProjectThing &thing : cause.things) {
        if ((!thing.table.isEmpty() && thing.table != table) || !permits(thing, change))
            continue;
        QStringList terms;
        bool applies = !thing.columns.isEmpty();
        for (const ProjectRow::Column &column : thing.columns) {
            if (!workDatabase.columnExists(table, column.first)) {
                applies = false;
                break;
            }
            terms << column.first + QStringLiteral(" is ?");
        }
        if (!applies)
            continue;
        alternatives << QLatin1Char('(') + terms.join(QStringLiteral(" and ")) + QLatin1Char(')');
        for (const ProjectRow::Column &column : thing.columns)
            values << column.second;
    }
    if (alternatives.isEmpty())
        return QString();
    return QStringLiteral(" and not (") + alternatives.join(QStringLiteral(" or ")) + QLatin1Char(')');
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
    const QString ids = idsOf(table, clause, all);
    if (ids.isNull())
        return false;
    if (ids.isEmpty())
        return true;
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

// One statement for all owned and live columns, touching only rows where one
// of them holds another value: a row already holding them all stays byte
// for byte. An owned column changes only under a cause that may change it.
bool setOwned(const ProjectRow &row)
{
    for (const ProjectRow::Column &column : row.liveColumns) {
        if (identityColumn(column.first))
            return refuse(QStringLiteral("%1 of %2 is no live status").arg(column.first, row.table));
    }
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

bool write(const WriteCause &cause, const std::function<bool()> &steps)
{
    const WriteCause *outer = currentCause;
    currentCause = &cause;
    if (!outer)
        lastRefusal.clear();
    const bool written = workDatabase.transaction([&] { return steps() && lastRefusal.isEmpty(); });
    currentCause = outer;
    return written;
}

bool write(const std::function<bool()> &steps)
{
    return write(WriteCause::read(), steps);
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

void setRefusalWatcher(const std::function<void(const QString &)> &watcher)
{
    QMutexLocker lock(&watcherMutex);
    refusalWatcher = watcher;
}

} // namespace ProjectRowWriter
