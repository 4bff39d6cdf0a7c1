#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class CppSQLite3DB;

// One-query helpers on the working database. Each runs its statement, reads
// one named column and releases the query before it returns. Values from
// users, devices and files go in the optional list bound to the "?"
// placeholders, never into the statement text. A failing statement is logged
// by the connection and answers like a query without rows.
//
// The plain forms use workDatabase; the ...In forms take the connection, for
// GUI-thread code that must not share a running job's connection.

bool queryExists(const QString &sql, const QVariantList &values = QVariantList());
bool queryExistsIn(const QString &sql, CppSQLite3DB &database, const QVariantList &values = QVariantList());

// Sets text to the first row's value; leaves it unchanged without a row.
void queryString(const QString &sql, const QString &column, QString &text,
                 const QVariantList &values = QVariantList());
void queryStringIn(const QString &sql, const QString &column, QString &text, CppSQLite3DB &database,
                   const QVariantList &values = QVariantList());

// The first row's value; 0 without a row, for NULL and for a text that is no number.
int queryInt(const QString &sql, const QString &column, const QVariantList &values = QVariantList());
int queryIntIn(const QString &sql, const QString &column, CppSQLite3DB &database,
               const QVariantList &values = QVariantList());
double queryDouble(const QString &sql, const QString &column, const QVariantList &values = QVariantList());

// Empties list, then appends every row's value in row order: as text, or as
// an integer written in decimal ("0" for NULL).
void queryStringList(const QString &sql, const QString &column, QStringList &list,
                     const QVariantList &values = QVariantList());
void queryIntTextList(const QString &sql, const QString &column, QStringList &list,
                      const QVariantList &values = QVariantList());

// Makes text safe between single quotes of a statement and as a LIKE pattern
// with "/" as escape character. Only for text formatted into a statement;
// bound values are passed as they are.
void escapeSqlText(QString &text);
