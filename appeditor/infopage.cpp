#include "infopage.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "globals.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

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
}

void InfoPage::refuse(const QString &text)
{
    emit busSocket.signalsInformation(text);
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
                             const Columns &defaults)
{
    const QString where = QStringLiteral(" where room_id = ? and %1 = ?").arg(idColumn);
    const QVariantList key{room, entry};
    auto set = [](Columns &row, const Columns &values) {
        for (const auto &column : values)
            setColumn(row, column.first, column.second);
    };
    const bool saved = workDatabase.transaction([&]() {
        Columns base;
        QSqlQuery old = workDatabase.execQuery(QStringLiteral("select * from %1").arg(table) + where
                                                   + QStringLiteral(" order by id"),
                                               key);
        if (!old.isActive())
            return false;
        if (old.next()) {
            const QSqlRecord record = old.record();
            for (int i = 0; i < record.count(); ++i) {
                if (record.fieldName(i) != QLatin1String("id"))
                    base.append({record.fieldName(i), record.value(i)});
            }
        } else {
            base.append({idColumn, entry});
            base.append({QStringLiteral("room_id"), room});
            set(base, defaults);
        }
        old.finish();
        if (!workDatabase.execDML(QStringLiteral("delete from %1").arg(table) + where, key))
            return false;
        for (const Columns &edited : rows) {
            Columns row = base;
            set(row, edited);
            QStringList names;
            QStringList marks;
            QVariantList values;
            for (const auto &column : qAsConst(row)) {
                names << column.first;
                marks << QStringLiteral("?");
                values << column.second;
            }
            if (!workDatabase.execDML(QStringLiteral("insert into %1(%2) values(%3)")
                                          .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                                      values))
                return false;
        }
        return true;
    });
    if (!saved) {
        emit busSocket.signalsInformation(tr("Failed to save!"));
        return false;
    }
    returnToHost();
    return true;
}
