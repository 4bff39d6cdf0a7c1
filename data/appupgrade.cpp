// The upgrade of an app database of an older layout to the current one.
#include "appconversion.h"

#include "appdatabase.h"
#include "conversionvalues.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "projectfolders.h"
#include "projectxml.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>
#include <QVector>
#include <QtDebug>

#include <cstdio>

namespace {

// One column of the current layout: its name and the conversion kind that convertedValue takes for
// its values.
struct Column
{
    QString name;
    char kind;
};

// Splits the definition text at commas, then each part at its first blank: "Name TYPE" gives the
// name "Name" and the kind of "TYPE". Everything after that blank counts as the type, so a type of
// several words stays whole.
QVector<Column> columnsOf(const AppDatabaseTable &table)
{
    QVector<Column> columns;
    for (const QString &definition : QString::fromLatin1(table.columns).split(QLatin1Char(','))) {
        const QString text = definition.simplified();
        columns.append({text.section(QLatin1Char(' '), 0, 0), conversionKindOfType(text.section(QLatin1Char(' '), 1))});
    }
    return columns;
}

bool openReadOnly(CppSQLite3DB &database, const QString &path)
{
    database.setDatabaseName(path);
    if (!database.open())
        return false;
    database.execDML(QStringLiteral("PRAGMA trusted_schema=OFF"));
    database.execDML(QStringLiteral("PRAGMA query_only=ON"));
    // SQLite opens a file without reading it, so one that is no database is noticed only by a
    // first query such as this.
    QSqlQuery probe = database.execQuery(QStringLiteral("select name from sqlite_master"));
    return probe.isActive() && !probe.lastError().isValid();
}

// The numbers of an address text of an old RGB light, read like "%d_%d_%d":
// each an optionally signed decimal after optional blanks, underscores
// between them; reading stops at the first mismatch, the rest stay 0.
QVector<int> addressParts(const QString &text, int count)
{
    // Four entries whatever the count, so copyTable can index rows 0 to 3 without a range check.
    QVector<int> parts(4, 0);
    const QByteArray bytes = text.toUtf8();
    int at = 0;
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            if (at >= bytes.size() || bytes.at(at) != '_')
                break;
            ++at;
        }
        while (at < bytes.size() && (bytes.at(at) == ' ' || (bytes.at(at) >= '\t' && bytes.at(at) <= '\r')))
            ++at;
        int start = at;
        if (at < bytes.size() && (bytes.at(at) == '+' || bytes.at(at) == '-'))
            ++at;
        const int digits = at;
        qint64 value = 0;
        while (at < bytes.size() && bytes.at(at) >= '0' && bytes.at(at) <= '9') {
            // Once the value is past 2^32 it stops growing, so a long run of digits can't overflow
            // 64 bits. The digits are still consumed, which leaves the position at the next
            // underscore.
            if (value <= qint64(1) << 32)
                value = value * 10 + (bytes.at(at) - '0');
            ++at;
        }
        // No digit was found, so this part and the later ones stay 0: "1__3" gives 1, 0, 0, 0.
        if (at == digits)
            break;
        if (bytes.at(start) == '-')
            value = -value;
        // A number beyond 32 bits is no address: it reads as 0.
        parts[k] = value >= INT_MIN && value <= INT_MAX ? int(value) : 0;
    }
    return parts;
}

// The whole text has to be one number: "12" gives 12, while "1_2" or an empty text gives 0.
int decimalOrZero(const QVariant &value)
{
    bool ok = false;
    const int number = conversionText(value).toInt(&ok, 10);
    return ok ? number : 0;
}

bool isLightTable(const QString &table)
{
    return table == QLatin1String("tbl_Light") || table == QLatin1String("tbl_MoodLightStatus");
}

// Copies one table row by row into the current layout, matching columns by name. With
// textAddresses set, the rows of the two light tables also get numeric addresses, and an RGB light
// is split into one row per channel.
bool copyTable(CppSQLite3DB &oldDb, CppSQLite3DB &newDb, const AppDatabaseTable &table, bool textAddresses)
{
    const QString name = QLatin1String(table.name);
    if (!oldDb.tables().contains(name, Qt::CaseSensitive))
        return true; // stays empty
    const QVector<Column> columns = columnsOf(table);
    QSqlQuery query = oldDb.execQuery(QStringLiteral("select * from ") + name);
    if (!query.isActive())
        return false;
    const QSqlRecord record = query.record();
    QVector<int> indexes;
    QStringList names;
    QStringList marks;
    for (const Column &column : columns) {
        // A column the old table lacks gets -1 here and is later converted from an invalid
        // QVariant. Old columns that the current layout doesn't name are never looked up and so
        // are dropped.
        indexes << record.indexOf(column.name); // letter case aside
        names << column.name;
        marks << QStringLiteral("?");
    }
    const QString insert = QStringLiteral("insert into ") + name + QLatin1Char('(') + names.join(QLatin1Char(','))
                           + QStringLiteral(")values(") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    // Gives a column's position in the old record, or -1. The addressAt positions below refer to
    // the new row instead; the two differ when the old table orders its columns in another way.
    const auto indexOf = [&](const char *column) { return indexes[names.indexOf(QLatin1String(column))]; };
    const bool splitLights = textAddresses && isLightTable(name);
    const int lightType = splitLights ? indexOf("LightType") : -1;
    const int rgb = splitLights ? indexOf("Rgb") : -1;
    const int addressColumns[] = {splitLights ? indexOf("SubnetID") : -1, splitLights ? indexOf("DeviceID") : -1,
                                  splitLights ? indexOf("Channel") : -1};
    const int addressAt[] = {int(names.indexOf(QStringLiteral("SubnetID"))), int(names.indexOf(QStringLiteral("DeviceID"))),
                             int(names.indexOf(QStringLiteral("Channel")))};

    while (query.next()) {
        QVariantList values;
        for (int i = 0; i < columns.size(); ++i)
            values << convertedValue(indexes[i] >= 0 ? query.value(indexes[i]) : QVariant(), columns[i].kind);
        // A row without LightType is taken as a light of one channel.
        const bool rgbLight = splitLights && lightType >= 0 && conversionInt(query.value(lightType)) == 2;
        // Replaces what the general conversion made of the three address columns with plain
        // numbers, 0 where the column is missing or the text is no number.
        if (splitLights && !rgbLight) {
            for (int a = 0; a < 3; ++a)
                values[addressAt[a]] = addressColumns[a] >= 0 ? decimalOrZero(query.value(addressColumns[a])) : 0;
        }
        if (!rgbLight) {
            newDb.execDML(insert, values);
            continue;
        }
        const QString subnets = addressColumns[0] >= 0 ? conversionText(query.value(addressColumns[0])) : QString();
        // The subnet text alone decides how many rows an RGB light becomes; device and channel
        // texts are read to the same length, and parts they lack are 0.
        const int underscores = subnets.count(QLatin1Char('_'));
        const int template_ = underscores <= 2 ? 3 : 4;
        QVector<int> parts[3];
        for (int a = 0; a < 3; ++a) {
            parts[a] = addressColumns[a] >= 0 ? addressParts(conversionText(query.value(addressColumns[a])), template_)
                                              : QVector<int>(4, 0);
        }
        // One row more than there are underscores, at most four. SubnetID "1_1_1", DeviceID
        // "5_6_7" and Channel "1_2_3" hold two underscores each, so three rows follow: 1/5/1,
        // 1/6/2 and 1/7/3.
        const int rows = qMin(underscores, 3) + 1;
        const int rgbAt = names.indexOf(QStringLiteral("Rgb"));
        for (int k = 0; k < rows; ++k) {
            for (int a = 0; a < 3; ++a)
                values[addressAt[a]] = parts[a][k];
            // Numbers the split rows from 1, or writes 0 when the old table has no Rgb column. The
            // other columns repeat the same values in each row, since only these four are
            // overwritten.
            values[rgbAt] = rgb >= 0 ? k + 1 : 0;
            newDb.execDML(insert, values);
        }
    }
    // next() returns false at the end of the rows and also on a read error; the query's state
    // tells the two apart.
    return query.isActive() && !query.lastError().isValid();
}

} // namespace

bool appDbHasTextAddressColumns(const QString &projectName)
{
    const QString path = appDatabasePathOf(projectName);
    if (path.isEmpty() || !QFile::exists(path))
        return false;
    CppSQLite3DB database;
    bool text = false;
    if (openReadOnly(database, path) && database.tableExists(QStringLiteral("tbl_Light"))
        && database.columnExists(QStringLiteral("tbl_Light"), QStringLiteral("SubnetID"))
        && database.columnExists(QStringLiteral("tbl_Light"), QStringLiteral("DeviceID"))
        && database.columnExists(QStringLiteral("tbl_Light"), QStringLiteral("Channel"))) {
        // With limit 0 no row is read, yet the record still describes the columns, so their
        // declared types can be checked even in an empty table. The result is true only if all
        // three are text. The query lives in this block so that it is gone before the connection
        // is closed.
        QSqlQuery query = database.execQuery(QStringLiteral("select * from tbl_Light limit 0"));
        if (query.isActive()) {
            const QSqlRecord record = query.record();
            text = true;
            for (const char *column : {"SubnetID", "DeviceID", "Channel"})
                text = text && record.field(QLatin1String(column)).type() == QVariant::String;
        }
    }
    database.close();
    return text;
}

// Fills the database at newPath from the one at oldPath, which is opened for queries only. The
// tables must already exist in the new file. The work runs as one transaction and stops at the
// first table that can't be emptied or read.
bool copyAppDatabase(const QString &oldPath, const QString &newPath, bool textAddresses)
{
    CppSQLite3DB oldDb;
    CppSQLite3DB newDb;
    bool done = false;
    if (openReadOnly(oldDb, oldPath)) {
        newDb.setDatabaseName(newPath);
        newDb.open();
        newDb.execDML(QStringLiteral("PRAGMA trusted_schema=OFF"));
        int count = 0;
        const AppDatabaseTable *tables = appDatabaseTables(&count);
        done = newDb.isOpen() && newDb.transaction([&]() {
            // A newly created database already holds default rows in some tables; left in place,
            // they would mix with the copied ones.
            for (int i = 0; i < count; ++i) {
                if (!newDb.execDML(QStringLiteral("delete from ") + QLatin1String(tables[i].name)))
                    return false;
            }
            for (int i = 0; i < count; ++i) {
                if (!copyTable(oldDb, newDb, tables[i], textAddresses))
                    return false;
            }
            return true;
        });
    }
    oldDb.close();
    newDb.close();
    return done;
}

// Builds the upgraded copy beside the old database and puts it in place only when it is complete.
// A failure before that removes the copy and leaves the old file and the recorded version as they
// were.
bool upgradeProjectDatabase(const QString &projectName)
{
    const QString oldPath = appDatabasePathOf(projectName);
    if (oldPath.isEmpty())
        return false;
    const QString folder = currentProjectPath + projectName;
    QDir().mkpath(folder);
    // The time keeps the copy's name apart from N.db3: a project "Villa" at 14:05:09 gets
    // Villa_140509.db3. Being in the project's folder, it can be renamed over the old file without
    // crossing file systems.
    const QString newPath = folder + QLatin1Char('/') + projectName + QLatin1Char('_')
                            + QTime::currentTime().toString(QStringLiteral("hhmmss")) + QStringLiteral(".db3");
    createAppDatabase(newPath);
    const bool textAddresses = appDbHasTextAddressColumns(projectName);
    if (!QFile::exists(newPath) || !copyAppDatabase(oldPath, newPath, textAddresses)) {
        QFile::remove(newPath);
        return false;
    }
    // One step: N.db3 is the old file or the whole new one, never neither.
    if (std::rename(QFile::encodeName(newPath).constData(), QFile::encodeName(oldPath).constData()) != 0) {
        QFile::remove(newPath);
        return false;
    }
    // Written last, so the entry doesn't claim the current version before the new file is in
    // place.
    writeProjectField(projectName, QStringLiteral("db_version"), appDatabaseVersionText());
    return true;
}
