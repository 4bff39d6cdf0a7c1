#include "infopage.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "projectrowwriter.h"
#include "usermark.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <algorithm>
#include <vector>

InfoPage::InfoPage(const QString &pageId, const QString &pageName, const QString &hostId, QWidget *parent)
    : ProjectDialog(pageId, pageName, parent), host(hostId)
{
    connect(&busSocket, qOverload<QString, QString>(&BroadcastSocket::signalsPageEnter), this,
            &InfoPage::slotsPageEnter);
}

void InfoPage::slotsPageEnter(QString entryId, QString roomId)
{
    if (!isVisible())
        return;
    entry = entryId.toInt();
    room = roomId.toInt();
    resetForm();
    readEntry();
    enteredIds.clear();
    if (!rowsTable.isEmpty())
        standingIds(enteredIds);
    // What the read filled is no edit of the user's.
    for (const Binding &binding : qAsConst(bindings)) {
        if (binding.editor)
            UserMark::clear(binding.editor);
    }
}

void InfoPage::refuse(const QString &text)
{
    emit busSocket.signalsInformation(text);
}

void InfoPage::keepRowsOf(const QString &table, const QString &idColumn)
{
    rowsTable = table;
    rowsIdColumn = idColumn;
}

void InfoPage::bindColumns(QWidget *editor, const QStringList &columns)
{
    UserMark::watch(editor);
    bindings.append({editor, columns});
}

bool InfoPage::columnTouched(const QString &column) const
{
    bool bound = false;
    for (const Binding &binding : bindings) {
        if (!binding.columns.contains(column))
            continue;
        bound = true;
        if (binding.editor && UserMark::isMarkedFor(binding.editor))
            return true;
    }
    return !bound;
}

bool InfoPage::standingIds(QVector<qlonglong> &ids) const
{
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select id from %1 where room_id = ? and %2 = ? order by id").arg(rowsTable, rowsIdColumn),
        {room, entry});
    if (!query.isActive())
        return false;
    while (query.next())
        ids << query.value(0).toLongLong();
    return true;
}

void InfoPage::returnToHost()
{
    emit busSocket.signalsPageIdChanged(host, host, QString::number(room), QStringLiteral("0"));
}

void InfoPage::setColumn(Columns &columns, const QString &column, const QVariant &value)
{
    auto it = std::find_if(columns.begin(), columns.end(), [&](const auto &kept) { return kept.first == column; });
    if (it != columns.end())
        it->second = value;
    else
        columns.append({column, value});
}

bool InfoPage::saveEntry(const QString &table, const QString &idColumn, const Columns &edited, const Columns &defaults)
{
    return saveEntryRows(table, idColumn, {edited}, defaults);
}

bool InfoPage::saveEntryRows(const QString &table, const QString &idColumn, const QVector<Columns> &rows,
                             const Columns &defaults, const QStringList &matchedBy,
                             const QVector<QStringList> &touchedByRow)
{
    const QString where = QStringLiteral(" where room_id = ? and %1 = ?").arg(idColumn);
    QVector<QSqlRecord> standing;
    {
        QSqlQuery old = workDatabase.execQuery(QStringLiteral("select * from %1").arg(table) + where
                                                   + QStringLiteral(" order by id"),
                                               {room, entry});
        if (!old.isActive()) {
            emit busSocket.signalsInformation(tr("Failed to save!"));
            return false;
        }
        while (old.next())
            standing << old.record();
    }
    if (table == rowsTable && idColumn == rowsIdColumn) {
        QVector<qlonglong> ids;
        for (const QSqlRecord &record : qAsConst(standing))
            ids << record.value(QStringLiteral("id")).toLongLong();
        if (ids != enteredIds) {
            // A device page moved, removed or added a row of the entry since
            // the form read it: the form's values are no longer of those rows.
            refuse(tr("This entry was changed elsewhere since it was opened: nothing was saved."));
            return false;
        }
    }

    // Each standing row is the thing of its id on the device it names now.
    const bool devices =
        workDatabase.columnExists(table, QStringLiteral("subnet_id")) && workDatabase.columnExists(table, QStringLiteral("device_id"));
    auto thingOf = [&](const QSqlRecord &record) {
        ProjectThing thing(table);
        thing.column(QStringLiteral("id"), record.value(QStringLiteral("id")));
        if (devices)
            thing.column(QStringLiteral("subnet_id"), record.value(QStringLiteral("subnet_id")))
                .column(QStringLiteral("device_id"), record.value(QStringLiteral("device_id")));
        return thing.reassigns();
    };
    // ProjectRow names its table once: not assignable, so no QVector.
    std::vector<ProjectRow> updates;
    std::vector<ProjectRow> removals;
    std::vector<ProjectRow> inserts;
    // The standing row each element of rows is written over; -1: a new row.
    QVector<int> over(rows.size(), -1);
    QVector<bool> taken(standing.size(), false);
    for (int i = 0; i < rows.size(); ++i) {
        for (int k = 0; k < standing.size(); ++k) {
            if (taken.at(k))
                continue;
            const bool same = std::all_of(matchedBy.cbegin(), matchedBy.cend(), [&](const QString &column) {
                const auto it = std::find_if(rows.at(i).cbegin(), rows.at(i).cend(),
                                             [&](const auto &value) { return value.first == column; });
                return it != rows.at(i).cend() && it->second.toString() == standing.at(k).value(column).toString();
            });
            if (same) {
                over[i] = k;
                taken[k] = true;
                break;
            }
        }
    }
    WriteCause cause = WriteCause::save();
    for (int i = 0; i < rows.size(); ++i) {
        if (over.at(i) < 0)
            continue;
        const QSqlRecord &stands = standing.at(over.at(i));
        ProjectRow row(table);
        row.key(QStringLiteral("id"), stands.value(QStringLiteral("id")));
        ProjectThing thing = thingOf(stands);
        for (const auto &column : rows.at(i)) {
            if (column.first == QLatin1String("id") || column.first == QLatin1String("room_id")
                || column.first == idColumn || !columnTouched(column.first)
                || (i < touchedByRow.size() && !touchedByRow.at(i).contains(column.first)))
                continue;
            row.owned(column.first, column.second);
            thing.changes(column.first);
        }
        if (row.ownedColumns.isEmpty())
            continue;
        updates.push_back(row);
        cause.changed(thing);
    }
    for (int k = 0; k < standing.size(); ++k) {
        if (taken.at(k))
            continue;
        removals.push_back(ProjectRow(table).key(QStringLiteral("id"), standing.at(k).value(QStringLiteral("id"))));
        cause.changed(thingOf(standing.at(k)).removable());
    }
    Columns base;
    if (!standing.isEmpty()) {
        const QSqlRecord &first = standing.first();
        for (int i = 0; i < first.count(); ++i) {
            if (first.fieldName(i) != QLatin1String("id"))
                base.append({first.fieldName(i), first.value(i)});
        }
    } else {
        base.append({idColumn, entry});
        base.append({QStringLiteral("room_id"), room});
        for (const auto &column : defaults)
            setColumn(base, column.first, column.second);
    }
    for (int i = 0; i < rows.size(); ++i) {
        if (over.at(i) >= 0)
            continue;
        // Numbered as it goes in, so each insert sees the one before.
        ProjectRow row(table);
        for (const auto &column : rows.at(i))
            row.owned(column.first, column.second);
        for (const auto &column : qAsConst(base))
            row.fresh(column.first, column.second);
        inserts.push_back(row);
    }

    const bool saved = ProjectRowWriter::write(cause, [&]() {
        for (const ProjectRow &row : updates) {
            if (!ProjectRowWriter::update(row))
                return false;
        }
        for (const ProjectRow &row : removals) {
            if (!ProjectRowWriter::remove(row))
                return false;
        }
        for (ProjectRow row : inserts) {
            QSqlQuery next = workDatabase.execQuery(QStringLiteral("select coalesce(max(id), 0) + 1 from %1").arg(table));
            if (!next.isActive() || !next.next())
                return false;
            row.key(QStringLiteral("id"), next.value(0));
            if (ProjectRowWriter::put(row) != ProjectRowWriter::Outcome::Inserted)
                return false;
        }
        return true;
    });
    if (!saved) {
        emit busSocket.signalsInformation(ProjectRowWriter::failureText(tr("Failed to save!")));
        return false;
    }
    returnToHost();
    return true;
}
