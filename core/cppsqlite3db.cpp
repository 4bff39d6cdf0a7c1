#include "cppsqlite3db.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QMutex>
#include <QSet>
#include <QtDebug>

namespace {

// Shared by every instance, so no two openings in a run share a name.
QAtomicInt connectionCounter(0);

// The program-wide connections outlive main(); the SQL module's own registry
// does not. They are closed when the application object goes, while the
// registry still exists. Never destroyed, for the same reason.
QMutex &liveMutex()
{
    static QMutex *mutex = new QMutex;
    return *mutex;
}

QSet<CppSQLite3DB *> &liveInstances()
{
    static QSet<CppSQLite3DB *> *instances = new QSet<CppSQLite3DB *>;
    return *instances;
}

void closeLiveInstances()
{
    QMutexLocker lock(&liveMutex());
    for (CppSQLite3DB *instance : liveInstances())
        instance->close();
}

} // namespace

CppSQLite3DB::CppSQLite3DB(QObject *parent)
    : QObject(parent)
{
    QMutexLocker lock(&liveMutex());
    liveInstances().insert(this);
}

CppSQLite3DB::~CppSQLite3DB()
{
    {
        QMutexLocker lock(&liveMutex());
        liveInstances().remove(this);
    }
    // Past the application object the registry may be gone: leave it be.
    if (QCoreApplication::instance())
        close();
}

void CppSQLite3DB::setDatabaseName(const QString &newPath)
{
    path = newPath;
}

bool CppSQLite3DB::open()
{
    static const bool cleanupRegistered = [] {
        qAddPostRoutine(closeLiveInstances);
        return true;
    }();
    Q_UNUSED(cleanupRegistered)
    close();
    const QString name = QStringLiteral("default_%1").arg(connectionCounter.fetchAndAddOrdered(1));
    database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    hasConnection = true;
    database.setDatabaseName(path);
    if (!database.open()) {
        qDebug() << "database open error.";
        lastError = database.lastError();
        return false;
    }
    return true;
}

bool CppSQLite3DB::isOpen() const
{
    return hasConnection && database.isOpen();
}

bool CppSQLite3DB::ensureOpen()
{
    return isOpen() || open();
}

void CppSQLite3DB::close()
{
    if (!hasConnection)
        return;
    const QString name = database.connectionName();
    if (database.isOpen())
        database.close();
    database = QSqlDatabase();
    hasConnection = false;
    QSqlDatabase::removeDatabase(name);
}

QSqlDatabase CppSQLite3DB::connection()
{
    ensureOpen();
    return database;
}

namespace {

bool prepareAndRun(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (!query.prepare(sql)) {
        qDebug() << "Error: Fail to exec sql." << query.lastError().text();
        return false;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qDebug() << "Error: Fail to exec sql." << query.lastError().text();
        return false;
    }
    return true;
}

} // namespace

bool CppSQLite3DB::execDML(const QString &sql, const QVariantList &values)
{
    if (!ensureOpen()) {
        qDebug() << "Error: Fail to exec sql." << lastError.text();
        return false;
    }
    QSqlQuery query(database);
    return prepareAndRun(query, sql, values);
}

QSqlQuery CppSQLite3DB::execQuery(const QString &sql, const QVariantList &values)
{
    if (!ensureOpen()) {
        qDebug() << "Error: Fail to exec sql." << lastError.text();
        return QSqlQuery();
    }
    QSqlQuery query(database);
    query.setForwardOnly(true);
    prepareAndRun(query, sql, values);
    return query;
}

bool CppSQLite3DB::tableExists(const QString &table)
{
    return tables().contains(table, Qt::CaseSensitive);
}

bool CppSQLite3DB::columnExists(const QString &table, const QString &column)
{
    QSqlQuery query = execQuery(QStringLiteral("PRAGMA table_info(") + table + QStringLiteral(")"));
    while (query.isActive() && query.next()) {
        if (query.value(QStringLiteral("name")).toString().compare(column, Qt::CaseInsensitive) == 0) {
            query.finish();
            return true;
        }
    }
    return false;
}

QStringList CppSQLite3DB::tables()
{
    if (!ensureOpen())
        return QStringList();
    return database.tables(QSql::Tables);
}
