#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

class QThread;

// A thin wrapper around SQLite connections to one file. Each thread that
// uses an instance gets a connection of its own (the SQL module allows a
// connection only in the thread that made it), opened lazily on the thread's
// first statement and closed when the thread object goes (a thread started
// again, as the job thread is for each job, keeps it); SQLite waits for a
// lock another connection holds instead of failing at once. It logs every
// failure the same way and answers whether a table or column exists. Values
// from users, devices and files go in as bound values.
class CppSQLite3DB : public QObject
{
    Q_OBJECT

public:
    explicit CppSQLite3DB(QObject *parent = nullptr);
    ~CppSQLite3DB() override;

    // How long a statement waits for a lock held by another connection.
    static constexpr int busyTimeoutMs = 5000;

    void setDatabaseName(const QString &path);
    QString databaseName() const;
    // Connections opened from now on only read the file; a missing file is
    // then not made but fails to open.
    void setReadOnly(bool readOnly);
    // (Re)opens the calling thread's connection.
    bool open();
    bool isOpen() const;

    // A statement with values is prepared once per connection and kept, reset
    // between its runs.
    bool execDML(const QString &sql, const QVariantList &values = QVariantList());
    QSqlQuery execQuery(const QString &sql, const QVariantList &values = QVariantList());
    // Sets one column of the rows a where clause (" where ...") names, only
    // where it holds another value: a row already holding it stays byte for
    // byte as it was.
    bool setWhereDiffers(const QString &table, const QString &column, const QVariant &value, const QString &where,
                         const QVariantList &whereValues);
    bool tableExists(const QString &table);
    bool columnExists(const QString &table, const QString &column);
    QStringList tables();
    // The calling thread's last failure.
    QString lastErrorText() const;

    // Told of every statement that failed (its text and the error), from
    // whichever thread ran it (tests fail on it). Empty: none is told.
    static void setFailureWatcher(const std::function<void(const QString &sql, const QString &error)> &watcher);

    // Runs fn between BEGIN and COMMIT on the calling thread's connection;
    // rolls back when fn returns false.
    template<typename Fn>
    bool transaction(Fn fn)
    {
        QSqlDatabase database = connection();
        if (!database.isOpen() || !database.transaction())
            return fn();
        if (fn() && database.commit())
            return true;
        // A failed commit leaves the transaction open: end it, or every later write is lost.
        database.rollback();
        return false;
    }

    // The calling thread's connection, for callers that need the SQL module directly.
    QSqlDatabase connection();

public slots:
    // Closes the calling thread's connection and those of threads that are
    // not running; a running thread's connection is closed by that thread
    // before its next statement (it sees the file named then).
    void close();

private:
    struct ThreadConnection;

    std::shared_ptr<ThreadConnection> threadConnection() const;
    std::shared_ptr<ThreadConnection> ensureOpen();
    void closeThreadConnection(QThread *thread);

    mutable QMutex mutex;
    QHash<QThread *, std::shared_ptr<ThreadConnection>> connections;
    QString path;
    bool readOnlyFile = false;
    // Raised by close() and a new file name: connections of an older
    // generation are reopened before they are used again.
    quint64 generation = 0;
};
