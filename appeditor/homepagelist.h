#pragma once

#include "tilelistpage.h"

// What a homepage list shows: the rows of one project table for a room,
// ordered by their id, each a tile opening the list's information page.
struct HomepageList
{
    int kind;              // ManagerItem kind of the row tiles
    int tileWidth;
    int tileHeight;
    const char *table;     // the program's own names; nothing from outside
    const char *idColumn;
    const char *nameColumn;
    const char *iconColumn; // nullptr: no icon
    const char *condition;  // more of the where clause, or nullptr
    const char *infoPage;   // the page id a tile opens
    const char *infoName;   // and the name it is opened with
    int (*nextFreeId)();    // the id the add tile opens
    int limit;              // rows of room 0 that refuse a new one; 0: none
    bool moodEntry;         // opened with ("id-room", "1") instead of (id, room)
    // Tables whose rows of the entry (idColumn and room) go with it, deleted
    // in the same transaction; null-terminated, or nullptr.
    const char *const *alsoDeleted;
    const char *objectName; // the page's object name (its class name)
};

// The tables whose rows of a mood go with it; null-terminated.
extern const char *const moodStateTables[];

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
    // The id the add tile opens; false when a refusal has been said and
    // nothing opens.
    virtual bool newEntryId(int &entry);
    // The rows of the room this list shows; -1 when the count failed.
    int listedRowCount() const;

private:
    HomepageList list;
    int room = 0;
};

// The homepage's BMS entries, health sensors, lights (plain, type 0), moods
// and water managers.
class PageHomepageBMS : public HomepageListPage
{
    Q_OBJECT

public:
    explicit PageHomepageBMS(QWidget *parent = nullptr);
};

class PageHomepageHealthSensor : public HomepageListPage
{
    Q_OBJECT

public:
    explicit PageHomepageHealthSensor(QWidget *parent = nullptr);
};

class PageHomepageLighting : public HomepageListPage
{
    Q_OBJECT

public:
    explicit PageHomepageLighting(QWidget *parent = nullptr);
};

class PageHomepageMoods : public HomepageListPage
{
    Q_OBJECT

public:
    explicit PageHomepageMoods(QWidget *parent = nullptr);
};

class PageHomepageWaterManager : public HomepageListPage
{
    Q_OBJECT

public:
    explicit PageHomepageWaterManager(QWidget *parent = nullptr);
};

// The homepage's equipment: appliances of room 0, numbered apart from the
// rooms' appliances.
class PageHomepageEquipment : public HomepageListPage
{
    Q_OBJECT

public:
    explicit PageHomepageEquipment(QWidget *parent = nullptr);
};

// The homepage's sensors, the lower part of the security tab: always the
// sensors of room 0.
class HomepageSensorList : public HomepageListPage
{
    Q_OBJECT

public:
    explicit HomepageSensorList(QWidget *parent = nullptr);
};
