#include "roomrow.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "queryhelpers.h"

#include <QStringList>

bool keepRoomRow(const QString &table, int room, bool complete, const RoomRowColumns &columns,
                 const RoomRowColumns &newRowOnly)
{
    if (!complete)
        return workDatabase.execDML(QStringLiteral("delete from %1 where room_id=?").arg(table), {room});
    QStringList names;
    QVariantList values;
    for (const auto &column : columns) {
        names << column.first;
        values << column.second;
    }
    if (queryExists(QStringLiteral("select id from %1 where room_id=?").arg(table), {room}))
        return workDatabase.execDML(QStringLiteral("update %1 set %2=? where room_id=?")
                                        .arg(table, names.join(QStringLiteral("=?, "))),
                                    values << room);
    for (const auto &column : newRowOnly) {
        names << column.first;
        values << column.second;
    }
    names << QStringLiteral("room_id");
    values << room;
    QStringList marks;
    for (int i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    return workDatabase.execDML(QStringLiteral("insert into %1(%2) values(%3)")
                                    .arg(table, names.join(QStringLiteral(", ")), marks.join(QLatin1Char(','))),
                                values);
}
