/*
 * Loads and stores the commands of one mood in one room through workDatabase, with MoodCommandRow
 * as the in-memory form. Saving clears the stored set and inserts the given one, so a caller hands
 * over the complete list and not just its changes.
 */
#include "moodcommandrows.h"

#include "cppsqlite3db.h"
#include "globals.h"

#include <QSqlQuery>
#include <QVariant>

QVector<MoodCommandRow> readMoodCommands(int mood, int room)
{
    QVector<MoodCommandRow> rows;
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select command_id, subnet_id, device_id, command_type, prm1, prm2, prm3, prm4 "
                       "from tbl_project_mood_command where mood_id = ? and room_id = ? order by command_id asc"),
        {mood, room});
    while (query.next()) {
        MoodCommandRow row;
        row.commandId = query.value(0).toInt();
        // The cast wraps and does not clamp: a stored 300 becomes 44.
        row.subnetId = quint8(query.value(1).toInt());
        row.deviceId = quint8(query.value(2).toInt());
        row.commandType = quint8(query.value(3).toInt());
        for (int k = 0; k < 4; ++k)
            row.prm[k] = quint8(query.value(4 + k).toInt());
        rows.append(row);
    }
    return rows;
}

bool writeMoodCommands(int mood, int room, const QVector<MoodCommandRow> &rows)
{
    // The delete comes first so that removed commands do not linger; with empty rows it is the
    // only statement run.
    if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_mood_command where room_id = ? and mood_id = ?"),
                              {room, mood}))
        return false;
    for (const MoodCommandRow &row : rows) {
        // A failed insert returns with the delete and the earlier inserts already run, which is
        // why the caller's transaction has to undo them.
        if (!workDatabase.execDML(
                QStringLiteral("insert into tbl_project_mood_command(command_id,mood_id,subnet_id,device_id,"
                               "command_type,prm1,prm2,prm3,prm4,room_id) values(?,?,?,?,?,?,?,?,?,?)"),
                {row.commandId, mood, row.subnetId, row.deviceId, row.commandType, row.prm[0], row.prm[1],
                 row.prm[2], row.prm[3], room}))
            return false;
    }
    return true;
}
