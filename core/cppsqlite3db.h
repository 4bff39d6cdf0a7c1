#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

// A thin wrapper around one SQLite connection. It opens lazily on the first
// statement, logs every failure the same way, and answers whether a table or
// column exists. Values from users, devices and files go in as bound values.
class CppSQLite3DB : public QObject
{
    Q_OBJECT

public:
    explicit CppSQLite3DB(QObject *parent = nullptr);
    ~CppSQLite3DB() override;

    void setDatabaseName(const QString &path);
    QString databaseName() const { return path; }
    bool open();
    bool isOpen() const;

    bool execDML(const QString &sql, const QVariantList &values = QVariantList());
    QSqlQuery execQuery(const QString &sql, const QVariantList &values = QVariantList());
    bool tableExists(const QString &table);
    bool columnExists(const QString &table, const QString &column);
    QStringList tables();
    QString lastErrorText() const { return lastError.text(); }

    // Runs fn between BEGIN and COMMIT; rolls back when fn returns false.
    template<typename Fn>
    bool transaction(Fn fn)
    {
        if (!ensureOpen() || !database.transaction())
            return fn();
        if (fn() && database.commit())
            return true;
        // A failed commit leaves the transaction open: end it, or every later write is lost.
        database.rollback();
        return false;
    }

    // The connection itself, for callers that need the SQL module directly.
    QSqlDatabase connection();

public slots:
    void close();

private:
    bool ensureOpen();

    QSqlDatabase database;
    bool hasConnection = false;
    QString path;
    QSqlError lastError;
};
