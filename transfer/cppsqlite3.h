#pragma once

#include <QString>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

// A thin object wrapper over SQLite's own interface for the transfer tools'
// databases. Every failure is an exception with a code and the message
// "NAME[code]: detail". Kept in a namespace of its own: the main program's
// database wrapper of the same name is a different class.
namespace pyrelle {

class CppSQLite3Exception
{
public:
    CppSQLite3Exception(int code, const QString &detail);

    int errorCode() const { return code; }
    // "%s[%d]: %s": the code's name, the code, the detail.
    QString errorMessage() const { return message; }

    static QString errorCodeAsString(int code);

    // The wrapper's own code.
    static constexpr int wrapperError = 1000;

private:
    int code;
    QString message;
};

// One prepared statement and its current row. Moving a query hands its
// statement over; destroying it finalises the statement.
class CppSQLite3Query
{
public:
    CppSQLite3Query() = default;
    CppSQLite3Query(sqlite3 *db, sqlite3_stmt *statement, bool eof);
    CppSQLite3Query(CppSQLite3Query &&other) noexcept;
    CppSQLite3Query &operator=(CppSQLite3Query &&other) noexcept;
    CppSQLite3Query(const CppSQLite3Query &) = delete;
    CppSQLite3Query &operator=(const CppSQLite3Query &) = delete;
    ~CppSQLite3Query();

    bool eof() const;
    void nextRow();
    int numFields() const;
    int fieldIndex(const QString &name) const;
    // The text of a column of the current row; NULL gives the empty text.
    QString fieldValue(const QString &name) const;
    int getIntField(int field, int nullValue = 0) const;
    QString getStringField(int field, const QString &nullValue = QString()) const;
    void finalize();

private:
    void checkStatement() const;
    void checkField(int field) const;

    sqlite3 *db = nullptr;
    sqlite3_stmt *statement = nullptr;
    bool atEnd = true;
    int columns = 0;
};

class CppSQLite3DB
{
public:
    CppSQLite3DB() = default;
    CppSQLite3DB(const CppSQLite3DB &) = delete;
    CppSQLite3DB &operator=(const CppSQLite3DB &) = delete;
    ~CppSQLite3DB();

    // Opens (creating it when missing) the file for reading and writing, in
    // SQLite's serialized mode, with the busy time-out.
    void open(const QString &file);
    void close();
    bool isOpen() const { return db != nullptr; }

    // The statements' changed-row count. Values in params are bound to the
    // statement's placeholders in order.
    int execDML(const QString &sql, const QVariantList &params = {});
    CppSQLite3Query execQuery(const QString &sql, const QVariantList &params = {});
    // The first column of the first row; no row: "Invalid scalar query".
    int execScalar(const QString &sql, const QVariantList &params = {});

    static constexpr int busyTimeoutMs = 60000;

private:
    void checkDB() const;
    sqlite3_stmt *compile(const QString &sql, const QVariantList &params);

    sqlite3 *db = nullptr;
};

// Whether the statement yields a row (its statement is finalised before returning).
bool QueryExists(CppSQLite3DB &db, const QString &sql, const QVariantList &params = {});
// The named column of the first row into out; false when there is no row.
bool QueryText(CppSQLite3DB &db, const QString &sql, const QString &column, QString &out,
               const QVariantList &params = {});

} // namespace pyrelle
