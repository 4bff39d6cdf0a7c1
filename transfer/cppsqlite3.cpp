#include "cppsqlite3.h"

#include <sqlite3.h>

namespace pyrelle {

namespace {

QString lastError(sqlite3 *db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
}

} // namespace

CppSQLite3Exception::CppSQLite3Exception(int errorCode, const QString &detail)
    : code(errorCode)
    , message(QStringLiteral("%1[%2]: %3").arg(errorCodeAsString(errorCode)).arg(errorCode).arg(detail))
{
}

QString CppSQLite3Exception::errorCodeAsString(int code)
{
    static const char *const names[] = {
        "SQLITE_OK",     "SQLITE_ERROR",    "SQLITE_INTERNAL", "SQLITE_PERM",   "SQLITE_ABORT",
        "SQLITE_BUSY",   "SQLITE_LOCKED",   "SQLITE_NOMEM",    "SQLITE_READONLY", "SQLITE_INTERRUPT",
        "SQLITE_IOERR",  "SQLITE_CORRUPT",  "SQLITE_NOTFOUND", "SQLITE_FULL",   "SQLITE_CANTOPEN",
        "SQLITE_PROTOCOL", "SQLITE_EMPTY",  "SQLITE_SCHEMA",   "SQLITE_TOOBIG", "SQLITE_CONSTRAINT",
        "SQLITE_MISMATCH", "SQLITE_MISUSE", "SQLITE_NOLFS",    "SQLITE_AUTH",   "SQLITE_FORMAT",
        "SQLITE_RANGE",
    };
    if (code >= 0 && code <= 25)
        return QString::fromLatin1(names[code]);
    if (code == 100)
        return QStringLiteral("SQLITE_ROW");
    if (code == 101)
        return QStringLiteral("SQLITE_DONE");
    if (code == wrapperError)
        return QStringLiteral("CPPSQLITE_ERROR");
    return QStringLiteral("UNKNOWN_ERROR");
}

CppSQLite3Query::CppSQLite3Query(sqlite3 *connection, sqlite3_stmt *stmt, bool eof)
    : db(connection)
    , statement(stmt)
    , atEnd(eof)
    , columns(stmt ? sqlite3_column_count(stmt) : 0)
{
}

CppSQLite3Query::CppSQLite3Query(CppSQLite3Query &&other) noexcept
    : db(other.db)
    , statement(other.statement)
    , atEnd(other.atEnd)
    , columns(other.columns)
{
    other.statement = nullptr;
}

CppSQLite3Query &CppSQLite3Query::operator=(CppSQLite3Query &&other) noexcept
{
    if (this != &other) {
        if (statement)
            sqlite3_finalize(statement);
        db = other.db;
        statement = other.statement;
        atEnd = other.atEnd;
        columns = other.columns;
        other.statement = nullptr;
    }
    return *this;
}

CppSQLite3Query::~CppSQLite3Query()
{
    if (statement)
        sqlite3_finalize(statement);
}

void CppSQLite3Query::checkStatement() const
{
    if (!statement)
        throw CppSQLite3Exception(CppSQLite3Exception::wrapperError,
                                  QStringLiteral("Null Virtual Machine pointer"));
}

void CppSQLite3Query::checkField(int field) const
{
    checkStatement();
    if (field < 0 || field >= columns)
        throw CppSQLite3Exception(CppSQLite3Exception::wrapperError,
                                  QStringLiteral("Invalid field index requested"));
}

bool CppSQLite3Query::eof() const
{
    checkStatement();
    return atEnd;
}

void CppSQLite3Query::nextRow()
{
    checkStatement();
    const int result = sqlite3_step(statement);
    if (result == SQLITE_DONE) {
        atEnd = true;
    } else if (result == SQLITE_ROW) {
        atEnd = false;
    } else {
        sqlite3_finalize(statement);
        statement = nullptr;
        throw CppSQLite3Exception(result, lastError(db));
    }
}

int CppSQLite3Query::numFields() const
{
    checkStatement();
    return columns;
}

int CppSQLite3Query::fieldIndex(const QString &name) const
{
    checkStatement();
    for (int i = 0; i < columns; ++i) {
        if (name == QString::fromUtf8(sqlite3_column_name(statement, i)))
            return i;
    }
    throw CppSQLite3Exception(CppSQLite3Exception::wrapperError,
                              QStringLiteral("Invalid field name requested"));
}

QString CppSQLite3Query::fieldValue(const QString &name) const
{
    return getStringField(fieldIndex(name));
}

int CppSQLite3Query::getIntField(int field, int nullValue) const
{
    checkField(field);
    if (atEnd || sqlite3_column_type(statement, field) == SQLITE_NULL)
        return nullValue;
    return sqlite3_column_int(statement, field);
}

QString CppSQLite3Query::getStringField(int field, const QString &nullValue) const
{
    checkField(field);
    if (atEnd || sqlite3_column_type(statement, field) == SQLITE_NULL)
        return nullValue;
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, field)));
}

void CppSQLite3Query::finalize()
{
    if (!statement)
        return;
    const int result = sqlite3_finalize(statement);
    statement = nullptr;
    if (result != SQLITE_OK)
        throw CppSQLite3Exception(result, lastError(db));
}

CppSQLite3DB::~CppSQLite3DB()
{
    try {
        close();
    } catch (const CppSQLite3Exception &) {
    }
}

void CppSQLite3DB::open(const QString &file)
{
    close();
    sqlite3 *opened = nullptr;
    const int result = sqlite3_open_v2(file.toUtf8().constData(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                                       nullptr);
    if (result != SQLITE_OK) {
        const QString detail = lastError(opened);
        sqlite3_close(opened);
        throw CppSQLite3Exception(result, detail);
    }
    db = opened;
    sqlite3_busy_timeout(db, busyTimeoutMs);
}

void CppSQLite3DB::close()
{
    if (!db)
        return;
    if (sqlite3_close(db) != SQLITE_OK)
        throw CppSQLite3Exception(CppSQLite3Exception::wrapperError,
                                  QStringLiteral("Unable to close database"));
    db = nullptr;
}

void CppSQLite3DB::checkDB() const
{
    if (!db)
        throw CppSQLite3Exception(CppSQLite3Exception::wrapperError,
                                  QStringLiteral("Database not open"));
}

sqlite3_stmt *CppSQLite3DB::compile(const QString &sql, const QVariantList &params)
{
    checkDB();
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    int result = sqlite3_prepare_v2(db, text.constData(), text.size(), &statement, nullptr);
    if (result != SQLITE_OK)
        throw CppSQLite3Exception(result, lastError(db));
    for (int i = 0; i < params.size() && result == SQLITE_OK; ++i) {
        const QVariant &value = params[i];
        // A null QString is still a text: bound as '' it matches stored empty texts.
        if (value.isNull() && value.type() != QVariant::String) {
            result = sqlite3_bind_null(statement, i + 1);
        } else if (value.type() == QVariant::Int || value.type() == QVariant::LongLong
                   || value.type() == QVariant::UInt || value.type() == QVariant::Bool) {
            result = sqlite3_bind_int64(statement, i + 1, value.toLongLong());
        } else if (value.type() == QVariant::Double) {
            result = sqlite3_bind_double(statement, i + 1, value.toDouble());
        } else {
            const QByteArray bytes = value.toString().toUtf8();
            result = sqlite3_bind_text(statement, i + 1, bytes.constData(), bytes.size(),
                                       SQLITE_TRANSIENT);
        }
    }
    if (result != SQLITE_OK) {
        const QString detail = lastError(db);
        sqlite3_finalize(statement);
        throw CppSQLite3Exception(result, detail);
    }
    return statement;
}

int CppSQLite3DB::execDML(const QString &sql, const QVariantList &params)
{
    checkDB();
    if (params.isEmpty()) {
        // Several statements may come in one text.
        char *error = nullptr;
        const int result = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
        if (result != SQLITE_OK) {
            const QString detail = error ? QString::fromUtf8(error) : lastError(db);
            sqlite3_free(error);
            throw CppSQLite3Exception(result, detail);
        }
        return sqlite3_changes(db);
    }
    sqlite3_stmt *statement = compile(sql, params);
    const int result = sqlite3_step(statement);
    if (result != SQLITE_DONE && result != SQLITE_ROW) {
        const QString detail = lastError(db);
        sqlite3_finalize(statement);
        throw CppSQLite3Exception(result, detail);
    }
    sqlite3_finalize(statement);
    return sqlite3_changes(db);
}

CppSQLite3Query CppSQLite3DB::execQuery(const QString &sql, const QVariantList &params)
{
    sqlite3_stmt *statement = compile(sql, params);
    const int result = sqlite3_step(statement);
    if (result == SQLITE_DONE)
        return CppSQLite3Query(db, statement, true);
    if (result == SQLITE_ROW)
        return CppSQLite3Query(db, statement, false);
    const QString detail = lastError(db);
    sqlite3_finalize(statement);
    throw CppSQLite3Exception(result, detail);
}

int CppSQLite3DB::execScalar(const QString &sql, const QVariantList &params)
{
    CppSQLite3Query query = execQuery(sql, params);
    if (query.eof() || query.numFields() < 1)
        throw CppSQLite3Exception(CppSQLite3Exception::wrapperError,
                                  QStringLiteral("Invalid scalar query"));
    return query.getIntField(0);
}

bool QueryExists(CppSQLite3DB &db, const QString &sql, const QVariantList &params)
{
    CppSQLite3Query query = db.execQuery(sql, params);
    const bool found = !query.eof();
    query.finalize();
    return found;
}

bool QueryText(CppSQLite3DB &db, const QString &sql, const QString &column, QString &out,
               const QVariantList &params)
{
    CppSQLite3Query query = db.execQuery(sql, params);
    if (query.eof())
        return false;
    out = query.fieldValue(column);
    return true;
}

} // namespace pyrelle
