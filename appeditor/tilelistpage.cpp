#include "tilelistpage.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "globals.h"
#include "qtmaterialcanvas.h"
#include "qtmaterialgroupbox.h"
#include "tiles.h"
#include "cppsqlite3db.h"
#include "globals.h"

#include <QGridLayout>
#include <QSqlQuery>
#include <QVBoxLayout>

TileListPage::TileListPage(const TileList &tileList, const QString &pageId, const QString &pageName,
                           QWidget *parent)
    : ProjectDialog(pageId, pageName, parent), list(tileList)
{
    panel = fillWithScrollingPanel(this);
    // Whatever parameters the entry carries, these pages need none.
    connect(&busSocket, qOverload<QString, QString>(&BroadcastSocket::signalsPageEnter), this,
            &TileListPage::slotsPageEnter);
    connect(&busSocket, qOverload<QString>(&BroadcastSocket::signalsPageEnter), this, &TileListPage::slotsPageEnter);
    connect(&busSocket, qOverload<>(&BroadcastSocket::signalsPageEnter), this, &TileListPage::slotsPageEnter);
}

QWidget *TileListPage::contentPanel() const
{
    return panel;
}

void TileListPage::slotsPageEnter()
{
    if (isVisible())
        loadTiles();
}

QVector<TileRow> TileListPage::readRows() const
{
    QVector<TileRow> rows;
    QSqlQuery query = workDatabase.execQuery(QLatin1String(list.select));
    while (query.next()) {
        rows.append({query.value(QLatin1String(list.idColumn)).toInt(),
                     query.value(QLatin1String(list.nameColumn)).toString(),
                     list.iconColumn ? query.value(QLatin1String(list.iconColumn)).toString() : QString()});
    }
    return rows;
}

void TileListPage::loadTiles()
{
    TileGrid::clear<ManagerItem>(panel);
    const int width = layoutWidth > 0 ? layoutWidth : availableScreenWidth;
    auto *grid = qobject_cast<QGridLayout *>(panel->layout());
    if (!grid)
        grid = new QGridLayout(panel);
    TileGrid tiles(grid, width, list.tileWidth);
    for (const TileRow &row : readRows()) {
        auto *tile = new ManagerItem(list.kind, row.id, row.name, row.icon, list.deletable, QColor(31, 41, 51),
                                     list.tileWidth, list.tileHeight, panel);
        connect(tile, &ManagerItem::signalsEdit, this, &TileListPage::slotsEdit);
        if (list.deletable)
            connect(tile, &ManagerItem::signalsDelete, this, &TileListPage::slotsDelete);
        tiles.add(tile);
    }
    if (list.addTile) {
        auto *add = new ManagerItem(ManagerItem::AddTile, 0, QString(), QString(), false, QColor(61, 83, 102),
                                    list.tileWidth, list.tileHeight, panel);
        connect(add, &ManagerItem::signalsEdit, this, &TileListPage::slotsEdit);
        tiles.add(add);
    }
    tiles.finish();
}

QList<ManagerItem *> TileListPage::tiles() const
{
    return TileGrid::shown<ManagerItem>(panel);
}
