/*
 * Tops up each thing's table in workDatabase until two rows meet its condition, looking the ids up
 * again after every insert, and then records the ids found.
 */
#include "twoofone.h"

#include "projectwrites.h"

#include "cppsqlite3db.h"
#include "globals.h"

#include <QSqlQuery>
#include <QVariant>

namespace Conformance {

namespace {

// The ids of table's rows where, lowest first.
QStringList idsWhere(const Row::TwoOfOne &thing)
{
    QStringList ids;
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select id from %1 where %2 order by id").arg(thing.table, thing.where));
    while (query.next())
        ids << query.value(0).toString();
    return ids;
}

} // namespace

bool seedTwoOfOne(const QVector<Row::TwoOfOne> &things, QStringList *pairs)
{
    for (const Row::TwoOfOne &thing : things) {
        QStringList ids = idsWhere(thing);
        while (ids.size() < 2) {
            // Past every id, the copies' too.
            QSqlQuery last = workDatabase.execQuery(QStringLiteral("select max(id) from %1").arg(thing.table));
            // The max(id) of an empty table is null and reads as 0, so an empty table starts at
            // secondFirstId or 1, whichever is larger.
            const int id = qMax(secondFirstId, last.next() ? last.value(0).toInt() + 1 : 0);
            if (!workDatabase.execDML(thing.insert, {id}))
                return false;
            const QStringList now = idsWhere(thing);
            // An inserted row that does not meet the condition would keep this loop running
            // forever, so no gain counts as failure.
            if (now.size() <= ids.size())
                return false;
            ids = now;
        }
        // Ids 3 and 7 of table t give "t rows 3, 7".
        const QString pair = QStringLiteral("%1 rows %2").arg(thing.table, ids.join(QStringLiteral(", ")));
        if (!pairs->contains(pair))
            *pairs << pair;
    }
    return true;
}

} // namespace Conformance
