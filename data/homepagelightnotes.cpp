#include "homepagelightnotes.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "workingschema.h"

#include <QMutex>
#include <QSqlQuery>
#include <QVariant>

namespace HomepageLightNotes {

namespace {

// The kind a homepage note takes in the note table, beside the kinds of the
// gateway rows (see the Zigbee project rows).
constexpr int homepageNote = 16;

const QString &noteTable()
{
    static const QString name = zigbeeRowDevicesTable().name;
    return name;
}

} // namespace

bool ready()
{
    static QMutex lock;
    static QString createdIn;
    QMutexLocker hold(&lock);
    if (createdIn == workDatabase.databaseName() && workDatabase.tableExists(noteTable()))
        return true;
    const WorkingTable &layout = zigbeeRowDevicesTable();
    if (!workDatabase.execDML(QStringLiteral("create table if not exists ") + layout.name + QLatin1Char('(')
                              + layout.columns.join(QLatin1Char(',')) + QLatin1Char(')')))
        return false;
    createdIn = workDatabase.databaseName();
    return true;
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
                             "note.kind=? order by note.row_id"),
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
                                       + QStringLiteral("(subnet_id,device_id,kind,device,row_id,number) "
                                                        "select ?,?,?,?,rowid,light_id from tbl_project_light "
                                                        "where rowid=?"),
                                   at + QVariantList{device, rowId});
}

} // namespace HomepageLightNotes
