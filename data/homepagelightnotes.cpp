#include "homepagelightnotes.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "workingschema.h"

#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace HomepageLightNotes {

namespace {

constexpr int homepageNote = kind;

const QString &noteTable()
{
    static const QString name = zigbeeRowDevicesTable().name;
    return name;
}

const QString lightTable = QStringLiteral("tbl_project_light");
// Deletes a light row's notes with the row, whichever statement deletes it.
const QString noteGoesWithRow = QStringLiteral("tbl_project_light_homepage_note_goes");

bool triggerStands(CppSQLite3DB &database)
{
    QSqlQuery query = database.execQuery(
        QStringLiteral("select count(*) from sqlite_master where type='trigger' and name=?"), {noteGoesWithRow});
    return query.next() && query.value(0).toInt() > 0;
}

// Set on each note made where the trigger stands: a later row can take its
// row's id, light id and address only through a deletion that took the
// note along. A note without it may name such a row, so it moves nothing.
const QString bound = QStringLiteral("bound");

} // namespace

bool ready()
{
    static QMutex lock;
    QMutexLocker hold(&lock);
    // Looked at each time: a transaction rolled back takes them away again.
    const bool lights = workDatabase.tableExists(lightTable);
    const bool table = workDatabase.tableExists(noteTable());
    const bool marked = table && workDatabase.columnExists(noteTable(), bound);
    const bool trigger = lights && triggerStands(workDatabase);
    if (marked && (!lights || trigger))
        return true;
    const WorkingTable &layout = zigbeeRowDevicesTable();
    if (!table
        && !workDatabase.execDML(QStringLiteral("create table if not exists ") + layout.name + QLatin1Char('(')
                                 + layout.columns.join(QLatin1Char(',')) + QLatin1Char(')')))
        return false;
    if (table && !marked
        && !workDatabase.execDML(QStringLiteral("alter table %1 add column %2 integer").arg(noteTable(), bound)))
        return false;
    if (!lights)
        return true;
    // An earlier release's notes cannot show that their rows are still the
    // lights they noted (its deletes left them behind, and a tile may have
    // taken the ids since), nor can a note kept where the trigger did not
    // stand: they go, and their rows stay where they are.
    return workDatabase.execDML(QStringLiteral("delete from %1 where kind=? and (? or coalesce(%2,0)<>1)")
                                    .arg(noteTable(), bound),
                                {homepageNote, trigger ? 0 : 1})
           && workDatabase.execDML(QStringLiteral("create trigger if not exists %1 after delete on %2 begin "
                                                  "delete from %3 where kind=%4 and row_id=old.rowid; end")
                                       .arg(noteGoesWithRow, lightTable, noteTable())
                                       .arg(homepageNote));
}

QVector<qint64> ofAddress(int subnetId, int deviceId)
{
    QVector<qint64> ids;
    if (!ready())
        return ids;
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select note.row_id from ") + noteTable()
            + QStringLiteral(" note join tbl_project_light light on light.rowid=note.row_id and "
                             "light.light_id=note.number and light.subnet_id=note.subnet_id and "
                             "light.device_id=note.device_id where note.subnet_id=? and note.device_id=? and "
                             "note.kind=? and note.bound=1 order by note.row_id"),
        {subnetId, deviceId, homepageNote});
    while (query.next())
        ids << query.value(0).toLongLong();
    return ids;
}

bool note(int subnetId, int deviceId, const QString &device, qint64 rowId, bool put)
{
    if (!ready())
        return false;
    const QVariantList at{subnetId, deviceId, homepageNote};
    if (!workDatabase.execDML(QStringLiteral("delete from ") + noteTable()
                                  + QStringLiteral(" where subnet_id=? and device_id=? and kind=? and row_id=?"),
                              at + QVariantList{rowId}))
        return false;
    // The note keeps the row's light id as its number.
    return !put
           || workDatabase.execDML(QStringLiteral("insert into ") + noteTable()
                                       + QStringLiteral("(subnet_id,device_id,kind,device,row_id,number,bound) "
                                                        "select ?,?,?,?,rowid,light_id,1 from tbl_project_light "
                                                        "where rowid=?"),
                                   at + QVariantList{device, rowId});
}

bool carry(CppSQLite3DB &file, const QHash<qint64, qint64> &rowIds, bool &fileReadable)
{
    if (rowIds.isEmpty() || !file.tableExists(noteTable()) || !file.tableExists(lightTable))
        return true;
    // An earlier release's file, its notes without the mark: none is taken.
    const QStringList needed{QStringLiteral("subnet_id"), QStringLiteral("device_id"), QStringLiteral("kind"),
                             QStringLiteral("device"), QStringLiteral("row_id"), QStringLiteral("number"), bound};
    for (const QString &column : needed) {
        if (!file.columnExists(noteTable(), column))
            return true;
    }
    // A file whose trigger was dropped kept its notes where a row's deletion
    // left them: a later row may have taken a noted id. None is taken.
    if (!triggerStands(file))
        return true;
    if (!ready())
        return false;
    // Only a note of the row as it stands in the file, made where the row's
    // deletion would have taken it: its light id and address those of the
    // row, and the mark set.
    QSqlQuery query = file.execQuery(
        QStringLiteral("select note.subnet_id,note.device_id,note.device,note.row_id from ") + noteTable()
            + QStringLiteral(" note join ") + lightTable
            + QStringLiteral(" light on light.rowid=note.row_id and light.light_id=note.number and "
                             "light.subnet_id=note.subnet_id and light.device_id=note.device_id where note.kind=? and "
                             "note.bound=1 order by note.row_id"),
        {homepageNote});
    while (query.next()) {
        const qint64 rowId = rowIds.value(query.value(3).toLongLong(), 0);
        if (rowId > 0
            && !note(query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(), rowId, true))
            return false;
    }
    fileReadable = query.isActive() && !query.lastError().isValid();
    return fileReadable;
}

} // namespace HomepageLightNotes
