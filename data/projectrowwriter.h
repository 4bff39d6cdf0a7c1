#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

// The one writer of the app project's rows that device pages and dialogs
// keep (a light, curtain, sensor, AC, switch, audio zone, meter, area ...).
// A row is found by its key (subnet, device and the thing's number or
// channel), which names one thing: a put or update whose key matches more
// than one row fails and writes nothing. A page owns a few of its columns (room, comment, number, type):
// those are set in place, only where they hold another value, so the row
// keeps its id and every column the app editor owns (icons, brightness,
// fade, sensor condition, remark), and a save with nothing changed leaves
// the table byte for byte. A row is inserted only when missing, and deleted
// only when the device no longer has the thing; never deleted and inserted
// again, since the app editor's moods name rows by their numbers.
class ProjectRow
{
public:
    using Column = QPair<QString, QVariant>;

    explicit ProjectRow(const QString &table) : table(table) {}

    // A column that finds the row.
    ProjectRow &key(const QString &column, const QVariant &value);
    // A column this page owns: set in place where it differs, and given to a
    // new row.
    ProjectRow &owned(const QString &column, const QVariant &value);
    // A column only a new row takes (the app editor's starting icons, zeros).
    ProjectRow &fresh(const QString &column, const QVariant &value);
    // A number only a new row takes, asked of its allocator when the row is
    // inserted (so each insert sees the ones before it).
    ProjectRow &freshNumber(const QString &column, const std::function<QVariant()> &next);
    // The thing was renumbered: its row is found under the old value of this
    // key column and moved to the key's new value, keeping its id.
    ProjectRow &movedFrom(const QString &column, const QVariant &oldValue);
    // A where clause the key adds as it is (" and air_conditioner_no<=1"):
    // fixed program text only, never a value.
    ProjectRow &keyClause(const QString &clause);

    const QString table;
    QVector<Column> keys;
    QVector<Column> ownedColumns;
    QVector<Column> freshColumns;
    QVector<QPair<QString, std::function<QVariant()>>> freshNumbers;
    QString movedColumn;
    QVariant movedOldValue;
    QString extraClause;

    // " where a=? and b=?..." and its values, with the key as it stands.
    QString where() const;
    QVariantList whereValues() const;
    QVariant keyValue(const QString &column) const;
};

namespace ProjectRowWriter {

// What put() did to the project.
// Found: the row stood (or moved) and its owned columns now hold their values.
enum class Outcome { Failed, Found, Inserted };

// Each of these runs inside the caller's transaction (see write()); a failed
// statement is false, and the caller's transaction rolls back.

// The row updated in place by its key, or inserted when missing. With
// movedFrom: a row under the old number moves to the new one (a row that
// stood at the new number is another thing's that the device replaced, and
// goes).
Outcome put(const ProjectRow &row);
// The key's row takes its owned columns in place, where they differ; a
// key that names no row is left so (a device's live status, which never
// makes a row of its own).
bool update(const ProjectRow &row);
// Every row of the key goes: the device no longer has the thing.
bool remove(const ProjectRow &row);
// Whether the key names a row.
bool exists(const ProjectRow &row);

// Runs steps in one transaction: true only when every step and the commit
// succeeded; otherwise nothing of it is written.
bool write(const std::function<bool()> &steps);

} // namespace ProjectRowWriter
