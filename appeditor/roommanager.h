#pragma once

#include "namedialog.h"
#include "tilelistpage.h"

#include <functional>

class ManagerItem;

// "Rooms Manager": the rooms of the project in the app's order; add, open,
// delete, and drag one room onto another to swap their places.
class PageSettingRoomManager : public TileListPage
{
    Q_OBJECT

public:
    PageSettingRoomManager(const QString &pageId, const QString &pageName, QWidget *parent = nullptr);
    ~PageSettingRoomManager() override;

    // Asked before a room goes; the confirmation box by default.
    std::function<bool(const QString &roomName)> confirmDelete;
    // Runs the add dialog; true when a room was added.
    std::function<bool()> runAddDialog;

    // Deletes the room and its rows of every room table, all or nothing.
    static bool deleteRoom(int roomId);
    // Exchanges the places (ids) of two rooms; false when either is missing
    // or the database refused.
    static bool swapRoomOrder(int sourceRoomId, int targetRoomId);

public slots:
    void slotsEdit(int type, int id) override;
    void slotsDelete(int type, int id) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ManagerItem *roomTileAt(const QPoint &globalPosition) const;

    ManagerItem *dragSource = nullptr;
};

// "Room Add": the name of a new room, which takes the next free room id.
class RoomAddDlg : public NameDialog
{
    Q_OBJECT

public:
    explicit RoomAddDlg(QWidget *parent = nullptr);

public slots:
    void pushButtonAdd_clicked();

protected slots:
    void acceptName() override { pushButtonAdd_clicked(); }
};
