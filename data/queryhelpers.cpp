#include "queryhelpers.h"

#include "cppsqlite3db.h"
#include "globals.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <cmath>
#include <limits>

namespace {

// The named column of the current row; an invalid variant when the result
// has no such column.
QVariant columnValue(const QSqlQuery &query, const QString &column)
{
    const int index = query.record().indexOf(column);
    return index < 0 ? QVariant() : query.value(index);
}

QString toText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    return value.toString();
}

double toDouble(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0.0;
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0.0;
}

int toInt(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    bool ok = false;
    const qlonglong whole = value.toString().trimmed().toLongLong(&ok);
    if (ok)
        return int(whole); // keeps the low 32 bits, like SQLite's own int read
    // A stored real (or a text like "3.7") counts as its whole part.
    const double number = toDouble(value);
    if (number >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (number <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(number);
}

// Runs sql and positions it on the first row; false when there is none.
bool firstRow(QSqlQuery &query)
{
    return query.isActive() && query.next();
}

} // namespace

bool queryExistsIn(const QString &sql, CppSQLite3DB &database, const QVariantList &values)
{
    QSqlQuery query = database.execQuery(sql, values);
    const bool found = firstRow(query);
    query.finish();
    return found;
}

bool queryExists(const QString &sql, const QVariantList &values)
{
    return queryExistsIn(sql, workDatabase, values);
}

void queryStringIn(const QString &sql, const QString &column, QString &text, CppSQLite3DB &database,
                   const QVariantList &values)
{
    QSqlQuery query = database.execQuery(sql, values);
    if (firstRow(query))
        text = toText(columnValue(query, column));
    query.finish();
}

void queryString(const QString &sql, const QString &column, QString &text, const QVariantList &values)
{
    queryStringIn(sql, column, text, workDatabase, values);
}

int queryIntIn(const QString &sql, const QString &column, CppSQLite3DB &database, const QVariantList &values)
{
    QSqlQuery query = database.execQuery(sql, values);
    int result = 0;
    if (firstRow(query))
        result = toInt(columnValue(query, column));
    query.finish();
    return result;
}

int queryInt(const QString &sql, const QString &column, const QVariantList &values)
{
    return queryIntIn(sql, column, workDatabase, values);
}

double queryDouble(const QString &sql, const QString &column, const QVariantList &values)
{
    QSqlQuery query = workDatabase.execQuery(sql, values);
    double result = 0.0;
    if (firstRow(query))
        result = toDouble(columnValue(query, column));
    query.finish();
    return result;
}

void queryStringList(const QString &sql, const QString &column, QStringList &list, const QVariantList &values)
{
    list.clear();
    QSqlQuery query = workDatabase.execQuery(sql, values);
    while (query.isActive() && query.next())
        list << toText(columnValue(query, column));
    query.finish();
}

void queryIntTextList(const QString &sql, const QString &column, QStringList &list, const QVariantList &values)
{
    list.clear();
    QSqlQuery query = workDatabase.execQuery(sql, values);
    while (query.isActive() && query.next())
        list << QString::number(toInt(columnValue(query, column)));
    query.finish();
}

void escapeSqlText(QString &text)
{
    // The escape character first, so the escapes added below are not doubled.
    text.replace(QLatin1Char('/'), QLatin1String("//"));
    text.replace(QLatin1Char('\''), QLatin1String("''"));
    for (const QChar special : {QLatin1Char('['), QLatin1Char(']'), QLatin1Char('%'), QLatin1Char('&'),
                                QLatin1Char('_'), QLatin1Char('('), QLatin1Char(')')})
        text.replace(special, QLatin1Char('/') + QString(special));
}
