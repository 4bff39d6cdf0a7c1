#pragma once

#include "homepagelist.h"

// How a room list numbers a new row, and when it refuses one with "Beyond
// the limit!".
struct RoomAddRule
{
    int (*nextFree)(int roomId);
    int rowLimit; // listed rows of the room that refuse another; 0: none
    int highest;  // a free number above this refuses; -1: none
};

// A tab of the room editor listing one kind of the room's devices: the
// homepage list design over the room being edited, with the room's own
// numbering and limits for new rows.
class RoomListPage : public HomepageListPage
{
    Q_OBJECT

public:
    RoomListPage(const HomepageList &list, const RoomAddRule &rule, QWidget *parent = nullptr);

protected:
    bool newEntryId(int &entry) override;

private:
    RoomAddRule rule;
};

// The room's AC units (numbers 0 and 1), appliances, floor heats (numbers 2
// and above), lights (their main rows, of every type), moods and curtains.
class PageRoomManagerAC : public RoomListPage
{
    Q_OBJECT

public:
    explicit PageRoomManagerAC(QWidget *parent = nullptr);
};

class PageRoomManagerAppliance : public RoomListPage
{
    Q_OBJECT

public:
    explicit PageRoomManagerAppliance(QWidget *parent = nullptr);
};

class PageRoomManagerFloorHeat : public RoomListPage
{
    Q_OBJECT

public:
    explicit PageRoomManagerFloorHeat(QWidget *parent = nullptr);
};

class PageRoomManagerLighting : public RoomListPage
{
    Q_OBJECT

public:
    explicit PageRoomManagerLighting(QWidget *parent = nullptr);
};

class PageRoomManagerMoods : public RoomListPage
{
    Q_OBJECT

public:
    explicit PageRoomManagerMoods(QWidget *parent = nullptr);
};

class PageRoomManagerMotor : public RoomListPage
{
    Q_OBJECT

public:
    explicit PageRoomManagerMotor(QWidget *parent = nullptr);
};
