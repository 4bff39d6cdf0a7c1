#include "projectrowwriter.h"

#include "cppsqlite3db.h"
#include "globals.h"

#include <QDebug>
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

namespace ProjectRowWriter {

namespace {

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
        qDebug() << "Error: the key names" << count << "rows of" << row.table << row.where() << row.whereValues();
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
    take(row.keys);
    take(row.ownedColumns);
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

// One statement for all owned columns, touching only rows where one of them
// holds another value: a row already holding them all stays byte for byte.
bool setOwned(const ProjectRow &row)
{
    if (row.ownedColumns.isEmpty())
        return true;
    QStringList sets;
    QStringList differs;
    QVariantList values;
    QVariantList compared;
    for (const ProjectRow::Column &column : row.ownedColumns) {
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

bool remove(const ProjectRow &row)
{
    return workDatabase.execDML(QStringLiteral("delete from ") + row.table + row.where(), row.whereValues());
}

bool exists(const ProjectRow &row)
{
    return countOf(row) > 0;
}

bool write(const std::function<bool()> &steps)
{
    return workDatabase.transaction([&] { return steps(); });
}

} // namespace ProjectRowWriter
