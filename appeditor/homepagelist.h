#pragma once

#include "tilelistpage.h"

// What a homepage list shows: the rows of one project table for a room,
// ordered by their id, each a tile opening the list's information page.
struct HomepageList
{
    int kind;              // ManagerItem kind of the row tiles
    const char *table;     // the program's own names; nothing from outside
    const char *idColumn;
    const char *nameColumn;
    const char *iconColumn;
    const char *condition; // more of the where clause, or nullptr
    const char *infoPage;  // the page id a tile opens
    int (*nextFreeId)();   // the id the add tile opens
};

// A homepage tab listing one table for the room it was last loaded with:
// a tile per row and an add tile. A tile opens the information page with
// (entry id, room id); the add tile with the next free id; a tile's close
// button deletes that row of the room at once.
class HomepageListPage : public TileListPage
{
    Q_OBJECT

public:
    HomepageListPage(const HomepageList &list, QWidget *parent = nullptr);

    void loadFromProject(int roomId);
    int roomId() const { return room; }

public slots:
    void slotsEdit(int type, int id) override;
    void slotsDelete(int type, int id) override;

protected:
    QVector<TileRow> readRows() const override;

private:
    HomepageList list;
    int room = 0;
};

// The homepage's BMS entries.
class PageHomepageBMS : public HomepageListPage
{
    Q_OBJECT

public:
    explicit PageHomepageBMS(QWidget *parent = nullptr);
};
