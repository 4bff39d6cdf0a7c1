#include "cppsqlite3db.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QtDebug>

#include <vector>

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

// Closes a connection and removes it from the SQL module's registry.
void dropConnection(QSqlDatabase &database)
{
    if (!database.isValid())
        return;
    const QString name = database.connectionName();
    if (database.isOpen())
        database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

} // namespace

struct CppSQLite3DB::ThreadConnection
{
    QPointer<QThread> thread;
    QSqlDatabase database;
    quint64 generation = 0;
    QSqlError lastError;
    QMetaObject::Connection goneHook;
    // Statements with bound values, each prepared once on this connection:
    // compiling one again cost a job's first statement more than running it.
    QHash<QString, QSqlQuery> statements;

    void drop()
    {
        // Before the connection: it is only removed once no statement uses it.
        statements.clear();
        dropConnection(database);
    }
};

namespace {

QMutex failureWatcherMutex;
std::function<void(const QString &, const QString &)> failureWatcher;

// Every failed statement is logged alike and told to the watcher.
void failed(const QString &sql, const QString &error)
{
    qDebug() << "Error: Fail to exec sql." << error;
    std::function<void(const QString &, const QString &)> watcher;
    {
        QMutexLocker lock(&failureWatcherMutex);
        watcher = failureWatcher;
    }
    if (watcher)
        watcher(sql, error);
}

// Kept statements per connection; statements with values written into their
// text would otherwise pile up.
constexpr int keptStatements = 32;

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
    QMutexLocker lock(&mutex);
    for (const auto &entry : qAsConst(connections))
        QObject::disconnect(entry->goneHook);
}

void CppSQLite3DB::setDatabaseName(const QString &newPath)
{
    QMutexLocker lock(&mutex);
    if (newPath != path)
        ++generation;
    path = newPath;
}

void CppSQLite3DB::setReadOnly(bool readOnly)
{
    QMutexLocker lock(&mutex);
    if (readOnly != readOnlyFile)
        ++generation;
    readOnlyFile = readOnly;
}

QString CppSQLite3DB::databaseName() const
{
    QMutexLocker lock(&mutex);
    return path;
}

std::shared_ptr<CppSQLite3DB::ThreadConnection> CppSQLite3DB::threadConnection() const
{
    QMutexLocker lock(&mutex);
    return connections.value(QThread::currentThread());
}

bool CppSQLite3DB::open()
{
    static const bool cleanupRegistered = [] {
        qAddPostRoutine(closeLiveInstances);
        return true;
    }();
    Q_UNUSED(cleanupRegistered)

    QThread *thread = QThread::currentThread();
    std::shared_ptr<ThreadConnection> entry;
    QString file;
    quint64 fileGeneration = 0;
    bool readOnly = false;
    {
        QMutexLocker lock(&mutex);
        entry = connections.value(thread);
        if (!entry) {
            entry = std::make_shared<ThreadConnection>();
            entry->thread = thread;
            // Kept while the thread object lives: the job thread is started
            // again for every job, and opening a connection (the file, its
            // schema) cost each job a third of a millisecond.
            entry->goneHook = connect(
                thread, &QObject::destroyed, this, [this, thread]() { closeThreadConnection(thread); },
                Qt::DirectConnection);
            connections.insert(thread, entry);
        }
        file = path;
        fileGeneration = generation;
        readOnly = readOnlyFile;
    }
    entry->drop();
    const QString name = QStringLiteral("default_%1").arg(connectionCounter.fetchAndAddOrdered(1));
    entry->database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    entry->database.setDatabaseName(file);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    entry->database.setConnectOptions(options);
    entry->generation = fileGeneration;
    if (!entry->database.open()) {
        qDebug() << "database open error.";
        entry->lastError = entry->database.lastError();
        return false;
    }
    return true;
}

bool CppSQLite3DB::isOpen() const
{
    const std::shared_ptr<ThreadConnection> entry = threadConnection();
    QMutexLocker lock(&mutex);
    return entry && entry->generation == generation && entry->database.isOpen();
}

std::shared_ptr<CppSQLite3DB::ThreadConnection> CppSQLite3DB::ensureOpen()
{
    if (!isOpen())
        open();
    return threadConnection();
}

QString CppSQLite3DB::lastErrorText() const
{
    const std::shared_ptr<ThreadConnection> entry = threadConnection();
    return entry ? entry->lastError.text() : QString();
}

void CppSQLite3DB::closeThreadConnection(QThread *thread)
{
    std::shared_ptr<ThreadConnection> entry;
    {
        QMutexLocker lock(&mutex);
        entry = connections.take(thread);
    }
    if (!entry)
        return;
    QObject::disconnect(entry->goneHook);
    entry->drop();
}

void CppSQLite3DB::close()
{
    QThread *current = QThread::currentThread();
    std::vector<std::shared_ptr<ThreadConnection>> closing;
    {
        QMutexLocker lock(&mutex);
        ++generation;
        for (auto it = connections.begin(); it != connections.end();) {
            QThread *owner = it.value()->thread.data();
            // A running thread may be inside a statement: it reopens by itself.
            if (owner && owner != current && owner->isRunning()) {
                ++it;
                continue;
            }
            closing.push_back(it.value());
            it = connections.erase(it);
        }
    }
    for (const std::shared_ptr<ThreadConnection> &entry : closing) {
        QObject::disconnect(entry->goneHook);
        entry->drop();
    }
}

QSqlDatabase CppSQLite3DB::connection()
{
    const std::shared_ptr<ThreadConnection> entry = ensureOpen();
    return entry ? entry->database : QSqlDatabase();
}

namespace {

bool prepareAndRun(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (!query.prepare(sql)) {
        failed(sql, query.lastError().text());
        return false;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        failed(sql, query.lastError().text());
        return false;
    }
    return true;
}

} // namespace

bool CppSQLite3DB::execDML(const QString &sql, const QVariantList &values)
{
    const std::shared_ptr<ThreadConnection> entry = ensureOpen();
    if (!entry || !entry->database.isOpen()) {
        failed(sql, lastErrorText());
        return false;
    }
    if (values.isEmpty()) {
        QSqlQuery query(entry->database);
        if (prepareAndRun(query, sql, values))
            return true;
        entry->lastError = query.lastError();
        return false;
    }
    auto kept = entry->statements.find(sql);
    if (kept == entry->statements.end()) {
        QSqlQuery query(entry->database);
        if (!query.prepare(sql)) {
            failed(sql, query.lastError().text());
            entry->lastError = query.lastError();
            return false;
        }
        if (entry->statements.size() >= keptStatements)
            entry->statements.clear();
        kept = entry->statements.insert(sql, query);
    }
    QSqlQuery &query = kept.value();
    for (const QVariant &value : values)
        query.addBindValue(value);
    const bool ran = query.exec();
    if (!ran) {
        failed(sql, query.lastError().text());
        entry->lastError = query.lastError();
    }
    // Reset, so the kept statement holds no lock between its runs.
    query.finish();
    return ran;
}

bool CppSQLite3DB::setWhereDiffers(const QString &table, const QString &column, const QVariant &value,
                                   const QString &where, const QVariantList &whereValues)
{
    return execDML(QStringLiteral("update ") + table + QStringLiteral(" set ") + column + QStringLiteral("=?") + where
                       + QStringLiteral(" and ") + column + QStringLiteral(" is not ?"),
                   QVariantList{value} + whereValues + QVariantList{value});
}

QSqlQuery CppSQLite3DB::execQuery(const QString &sql, const QVariantList &values)
{
    const std::shared_ptr<ThreadConnection> entry = ensureOpen();
    if (!entry || !entry->database.isOpen()) {
        failed(sql, lastErrorText());
        return QSqlQuery();
    }
    QSqlQuery query(entry->database);
    query.setForwardOnly(true);
    if (!prepareAndRun(query, sql, values))
        entry->lastError = query.lastError();
    return query;
}

void CppSQLite3DB::setFailureWatcher(const std::function<void(const QString &, const QString &)> &watcher)
{
    QMutexLocker lock(&failureWatcherMutex);
    failureWatcher = watcher;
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
    const std::shared_ptr<ThreadConnection> entry = ensureOpen();
    if (!entry || !entry->database.isOpen())
        return QStringList();
    return entry->database.tables(QSql::Tables);
}
