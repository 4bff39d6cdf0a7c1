#include "homepagelist.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "projectids.h"
#include "projectpageregistry.h"
#include "tiles.h"

#include <QSqlQuery>

namespace {

TileList tilesOf(const HomepageList &list)
{
    return {list.kind, 192, 192, "", list.idColumn, list.nameColumn, list.iconColumn, true, true};
}

QString whereOf(const HomepageList &list)
{
    QString where = QStringLiteral(" where room_id = ?");
    if (list.condition)
        where += QStringLiteral(" and ") + QLatin1String(list.condition);
    return where;
}

const HomepageList bmsList = {ManagerItem::Bms, "tbl_project_bms", "bms_id", "bms_remark", "icon_name", nullptr,
                              QT_TRANSLATE_NOOP("ProjectPlatform", "BMS Information"), &nextFreeBmsId};

} // namespace

HomepageListPage::HomepageListPage(const HomepageList &homepageList, QWidget *parent)
    : TileListPage(tilesOf(homepageList), QString(), QString(), parent), list(homepageList)
{
}

void HomepageListPage::loadFromProject(int roomId)
{
    room = roomId;
    loadTiles();
}

QVector<TileRow> HomepageListPage::readRows() const
{
    QVector<TileRow> rows;
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select %1, %2, %3 from %4")
                                                 .arg(QLatin1String(list.idColumn), QLatin1String(list.nameColumn),
                                                      QLatin1String(list.iconColumn), QLatin1String(list.table))
                                                 + whereOf(list)
                                                 + QStringLiteral(" order by %1").arg(QLatin1String(list.idColumn)),
                                             {room});
    while (query.next())
        rows.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString()});
    return rows;
}

void HomepageListPage::slotsEdit(int type, int id)
{
    int entry;
    if (type == ManagerItem::AddTile)
        entry = list.nextFreeId();
    else if (type == list.kind)
        entry = id;
    else
        return;
    const QString page = ProjectPageRegistry::idText(list.infoPage);
    emit busSocket.signalsPageIdChanged(page, ProjectPageRegistry::shownName(list.infoPage), QString::number(entry),
                                        QString::number(room));
}

void HomepageListPage::slotsDelete(int type, int id)
{
    if (type != list.kind)
        return;
    for (ManagerItem *tile : tiles()) {
        if (tile->type() != list.kind || tile->id() != id)
            continue;
        if (!workDatabase.execDML(QStringLiteral("delete from %1").arg(QLatin1String(list.table)) + whereOf(list)
                                      + QStringLiteral(" and %1 = ?").arg(QLatin1String(list.idColumn)),
                                  {room, id}))
            emit busSocket.signalsInformation(tr("Failed to save!"));
        loadFromProject(room);
        return;
    }
}

PageHomepageBMS::PageHomepageBMS(QWidget *parent) : HomepageListPage(bmsList, parent)
{
    setObjectName(QStringLiteral("PageHomepageBMS"));
}
