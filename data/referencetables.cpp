#include "referencetablerows.h"

#include "cppsqlite3db.h"
#include "globals.h"

void refillReferenceTable(const QString &table, const QString &columns, const QVector<QVariantList> &rows)
{
    QStringList placeholders;
    for (int i = 0, n = columns.count(QLatin1Char(',')) + 1; i < n; ++i)
        placeholders << QStringLiteral("?");
    const QString insert = QStringLiteral("insert into %1(%2) values(%3)")
                               .arg(table, columns, placeholders.join(QLatin1Char(',')));

    // One commit for the whole fill: hundreds of rows cost one disk sync, and
    // a start that is cut short leaves the old rows instead of half a table.
    // Inside a caller's transaction the statements simply join it.
    workDatabase.transaction([&]() {
        workDatabase.execDML(QStringLiteral("delete from ") + table);
        for (const QVariantList &row : rows)
            workDatabase.execDML(insert, row);
        return true;
    });
}
