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

bool InfoPage::saveEntry(const QString &table, const QString &idColumn, const Columns &edited, const Columns &newRow)
{
    const QString where = QStringLiteral(" where room_id = ? and %1 = ?").arg(idColumn);
    const QVariantList key{room, entry};
    const bool saved = workDatabase.transaction([&]() {
        Columns row;
        QSqlQuery old = workDatabase.execQuery(QStringLiteral("select * from %1").arg(table) + where, key);
        if (!old.isActive())
            return false;
        if (old.next()) {
            const QSqlRecord record = old.record();
            for (int i = 0; i < record.count(); ++i) {
                if (record.fieldName(i) != QLatin1String("id"))
                    row.append({record.fieldName(i), record.value(i)});
            }
        } else {
            row.append({idColumn, entry});
            row.append({QStringLiteral("room_id"), room});
            row += newRow;
        }
        old.finish();
        for (const auto &column : edited) {
            auto it = std::find_if(row.begin(), row.end(), [&](const auto &kept) { return kept.first == column.first; });
            if (it != row.end())
                it->second = column.second;
            else
                row.append(column);
        }
        if (!workDatabase.execDML(QStringLiteral("delete from %1").arg(table) + where, key))
            return false;
        QStringList names;
        QStringList marks;
        QVariantList values;
        for (const auto &column : qAsConst(row)) {
            names << column.first;
            marks << QStringLiteral("?");
            values << column.second;
        }
        return workDatabase.execDML(QStringLiteral("insert into %1(%2) values(%3)")
                                        .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                                    values);
    });
    if (!saved) {
        emit busSocket.signalsInformation(tr("Failed to save!"));
        return false;
    }
    returnToHost();
    return true;
}
