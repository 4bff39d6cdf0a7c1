#include "roommanager.h"

#include "appconversion.h"
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "kezmessagebox.h"
#include "projectids.h"
#include "projectpageregistry.h"
#include "queryhelpers.h"
#include "tiles.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "userprompt.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSqlQuery>

namespace {

const TileList roomList = {ManagerItem::Room, 300, 160,
                           "select room_id,room_name,icon_name from tbl_project_room where room_id>0 order by id asc",
                           "room_id", "room_name", "icon_name", true, true};

bool roomRowId(int roomId, int &rowId)
{
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select id from tbl_project_room where room_id=?"), {roomId});
    if (!query.next())
        return false;
    rowId = query.value(0).toInt();
    return true;
}

} // namespace

PageSettingRoomManager::PageSettingRoomManager(const QString &pageId, const QString &pageName, QWidget *parent)
    : TileListPage(roomList, pageId, pageName, parent)
{
    setObjectName(QStringLiteral("PageSettingRoomManager"));
    qApp->installEventFilter(this);
    confirmDelete = [](const QString &roomName) {
        KezMessageBox box(tr("Are you sure to delete room %1 and all the information associated with it?").arg(roomName),
                          500, 160, false, 2);
        return UserPrompt::exec(box) == QDialog::Accepted;
    };
    runAddDialog = []() {
        RoomAddDlg dialog;
        return UserPrompt::exec(dialog) == QDialog::Accepted;
    };
}

PageSettingRoomManager::~PageSettingRoomManager()
{
    qApp->removeEventFilter(this);
}

void PageSettingRoomManager::slotsEdit(int type, int id)
{
    if (type == ManagerItem::AddTile) {
        if (runAddDialog && runAddDialog())
            loadTiles();
    } else if (type == ManagerItem::Room) {
        emit busSocket.signalsPageIdChanged(ProjectPageRegistry::idText("Edit Room"),
                                            ProjectPageRegistry::shownName("Edit Room"), QString::number(id),
                                            QStringLiteral("1"));
    }
}

void PageSettingRoomManager::slotsDelete(int type, int id)
{
    if (type != ManagerItem::Room)
        return;
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select room_name from tbl_project_room where room_id=?"), {id});
    if (!query.next())
        return;
    const QString name = query.value(0).toString();
    query.finish();
    if (!confirmDelete || !confirmDelete(name))
        return;
    if (!deleteRoom(id)) {
        emit busSocket.signalsInformation(tr("Failed to save!"));
        return;
    }
    loadTiles();
}

bool PageSettingRoomManager::deleteRoom(int roomId)
{
    return workDatabase.transaction([roomId]() {
        for (const QString &table : roomKeyedProjectTables()) {
            if (!workDatabase.execDML(QStringLiteral("delete from ") + table + QStringLiteral(" where room_id=?"),
                                      {roomId}))
                return false;
        }
        return workDatabase.execDML(QStringLiteral("delete from tbl_project_room where room_id=?"), {roomId});
    });
}

bool PageSettingRoomManager::swapRoomOrder(int sourceRoomId, int targetRoomId)
{
    int a = 0;
    int b = 0;
    if (!roomRowId(sourceRoomId, a) || !roomRowId(targetRoomId, b))
        return false;
    return workDatabase.transaction([&]() {
        // No two rows share an id on the way.
        return workDatabase.execDML(QStringLiteral("update tbl_project_room set id=2147483647 where id=?"), {b})
               && workDatabase.execDML(QStringLiteral("update tbl_project_room set id=? where id=?"), {b, a})
               && workDatabase.execDML(QStringLiteral("update tbl_project_room set id=? where id=2147483647"), {a});
    });
}

ManagerItem *PageSettingRoomManager::roomTileAt(const QPoint &globalPosition) const
{
    QWidget *panel = contentPanel();
    QWidget *child = panel->childAt(panel->mapFromGlobal(globalPosition));
    for (; child && child != panel; child = child->parentWidget()) {
        auto *tile = qobject_cast<ManagerItem *>(child);
        // This filter hears a press wherever it lands: a disabled tile
        // is neither dragged nor dropped on.
        if (tile && tile->type() == ManagerItem::Room)
            return tile->isEnabled() ? tile : nullptr;
    }
    return nullptr;
}

bool PageSettingRoomManager::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if ((!press && !release) || !isVisible())
        return TileListPage::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    // The window's own copy of the event comes before the widget's: look at widgets only.
    if (mouse->button() != Qt::LeftButton || !watched->isWidgetType())
        return TileListPage::eventFilter(watched, event);
    QWidget *panel = contentPanel();
    const QPoint local = panel->mapFromGlobal(mouse->globalPos());
    if (!panel->rect().contains(local)) {
        if (release)
            dragSource = nullptr;
        return TileListPage::eventFilter(watched, event);
    }
    if (press) {
        dragSource = roomTileAt(mouse->globalPos());
    } else if (dragSource) {
        ManagerItem *target = roomTileAt(mouse->globalPos());
        const int source = dragSource->id();
        dragSource = nullptr;
        if (target && target->id() != source && swapRoomOrder(source, target->id()))
            QMetaObject::invokeMethod(this, [this]() { loadTiles(); }, Qt::QueuedConnection);
    }
    return TileListPage::eventFilter(watched, event);
}

RoomAddDlg::RoomAddDlg(QWidget *parent)
    : NameDialog(QStringLiteral("RoomAddDlg"), tr("Room Add"), tr("Add Room"), tr("Room Name"), tr("Add"), 220, parent)
{
    resize(400, 220);
}

void RoomAddDlg::pushButtonAdd_clicked()
{
    const QString name = nameText();
    if (name.isEmpty()) {
        emit signalsInformation(tr("Please input the complete content!"));
        return;
    }
    if (!workDatabase.execDML(QStringLiteral("insert into tbl_project_room(room_name,icon_name,room_id,display_type)"
                                             "values(?,?,?,?)"),
                              {name, QStringLiteral("room_1"), nextFreeRoomId(), 0})) {
        emit signalsInformation(tr("Failed to save!"));
        return;
    }
    accept();
}
