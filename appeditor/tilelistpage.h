#pragma once

#include "projectdialog.h"

#include <QColor>
#include <QVector>

class ManagerItem;
class QtMaterialGroupBox;

// What a list page shows: one tile per row of its select, and optionally an
// add tile at the end. The select yields the id, name and icon columns.
struct TileList
{
    int kind;          // ManagerItem kind of the row tiles
    int tileWidth;
    int tileHeight;
    const char *select; // plain text of the program; nothing from outside
    const char *idColumn;
    const char *nameColumn;
    const char *iconColumn; // nullptr: no icon
    bool deletable;
    bool addTile;
};

struct TileRow
{
    int id;
    QString name;
    QString icon;
};

// A page of tiles over one TileGrid, reloaded on every entry while it is
// visible. Pages say what they list (a TileList) and what a press or a
// delete does; the room, scene and later list pages are built on it.
class TileListPage : public ProjectDialog
{
    Q_OBJECT

public:
    TileListPage(const TileList &list, const QString &pageId, const QString &pageName, QWidget *parent = nullptr);

    void loadTiles();
    QList<ManagerItem *> tiles() const;
    QWidget *contentPanel() const;
    // The width the tiles are laid out across; the screen's by default.
    void setLayoutWidth(int width) { layoutWidth = width; }

public slots:
    void slotsPageEnter();
    virtual void slotsEdit(int type, int id) = 0;
    virtual void slotsDelete(int type, int id) { Q_UNUSED(type) Q_UNUSED(id) }

protected:
    virtual QVector<TileRow> readRows() const;

private:
    TileList list;
    QtMaterialGroupBox *panel;
    int layoutWidth = 0;
};
