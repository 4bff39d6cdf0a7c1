#pragma once

#include "cppsqlite3.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

struct HalvicWindow;

// Dravic's database.db3 in the program folder: the users who may edit the
// models, the operation objects, the device models and what each accepts,
// the products, the pages' last choices and the device-type names.
namespace dravic {

// The one connection, shared by the dialogs and the transfer workers (SQLite
// runs in its serialized mode).
pyrelle::CppSQLite3DB &database();

// database.db3 in the program folder.
QString databasePath();

// Creates each missing table with its default rows; tables that exist stay
// as they are. Throws pyrelle::CppSQLite3Exception.
void openDatabase();

// The settings of the built-in account (INI settings of "Kez"/"Dravic",
// group "user"); both default to "qorvu".
QString initialUserName();
QString initialUserPassword();

// The text as UTF-8, the form the wrapper hands to SQLite.
QByteArray toUtf8(const QString &text);

// A text as a bound value: the wrapper binds a null text as NULL, which
// compares equal to nothing, so an empty field is bound as ''.
QVariant boundText(const QString &text);

// Query helpers on the one connection. The values in params are bound to the
// statement's placeholders in order; the wrapper's errors pass to the caller.
bool queryExists(const QString &sql, const QVariantList &params = {});
// The named column of the first row into out (NULL gives ""); false and out
// unchanged when there is no row.
bool queryString(const QString &sql, const QString &column, QString &out,
                 const QVariantList &params = {});
// Appends the named column of every row; returns the list's size afterwards.
int queryStringList(const QString &sql, const QString &column, QStringList &list,
                    const QVariantList &params = {});
// The named column of the first row; 0 without a row or for NULL.
int queryInt(const QString &sql, const QString &column, const QVariantList &params = {});
// Appends the named column of every row as decimal text (NULL gives "0").
int queryIntTextList(const QString &sql, const QString &column, QStringList &list,
                     const QVariantList &params = {});

// "0X1A2B", or "Model(0X1A2B)" when tbl_map_type names the type.
QString deviceTypeText(quint16 type);

// True for an existing file that Dravic may send: a HEX file that loads, or
// any other file, unless Halvic takes it for a packed image.
bool isPlainFirmwareFile(const HalvicWindow *window, const QString &path);

} // namespace dravic
