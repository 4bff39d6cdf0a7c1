#include "roomeditor.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "formpieces.h"
#include "globals.h"
#include "iconselectdlg.h"
#include "projectpageregistry.h"
#include "qtmateriallineedit.h"
#include "roomlists.h"
#include "roommedia.h"
#include "roommusic.h"
#include "tiles.h"
#include "userprompt.h"

#include <QGridLayout>
#include <QSqlQuery>

namespace {

const char *const defaultPicture = "room_1";

template<typename Page>
void addRoomTab(PageRoomManagerEdit *editor, const QString &text, const char *icon)
{
    editor->addPageTab<Page>(text, QStringLiteral(":/myImages/png/project/edit_room/") + QLatin1String(icon));
}

} // namespace

PageRoomManagerEdit::PageRoomManagerEdit(const QString &pageId, const QString &pageName, QWidget *parent)
    : TabHostPage(pageId, pageName, parent)
{
    setObjectName(QStringLiteral("PageRoomManagerEdit"));
    auto *header = new QWidget;
    auto *grid = new QGridLayout(header);
    grid->setSpacing(20);
    grid->setContentsMargins(0, 0, 0, 0);
    nameEdit = new QtMaterialLineEdit;
    pictureTile = new ManagerItem(ManagerItem::Room, 0, QString(), QLatin1String(defaultPicture), false,
                                  QColor(31, 41, 51), 300, 160);
    addCaptioned(grid, 0, 0, tr("Room Name"), nameEdit);
    addCaptioned(grid, 0, 1, tr("Room Picture"), pictureTile);
    grid->setColumnStretch(0, 1);
    setHeader(header);

    addRoomTab<PageRoomManagerLighting>(this, tr("Lighting"), "icon-room-lighting.png");
    addRoomTab<PageRoomManagerAC>(this, tr("AC"), "icon-room-ac.png");
    addRoomTab<PageRoomManagerFloorHeat>(this, tr("Floor Heat"), "icon-room-floorheat.png");
    addRoomTab<PageRoomManagerMotor>(this, tr("Motors"), "icon-room-motors.png");
    addRoomTab<PageRoomManagerMedia>(this, tr("Media"), "icon-room-media.png");
    addRoomTab<PageRoomManagerMusic>(this, tr("Music"), "icon-room-music.png");
    addRoomTab<PageRoomManagerMoods>(this, tr("Moods"), "icon-room-moods.png");
    addRoomTab<PageRoomManagerAppliance>(this, tr("Appliance"), "icon-room-appliances.png");
    finishTabs();

    choosePicture = [](const QString &current) {
        IconSelectDlg picker;
        picker.kind = 0;
        picker.loadIcons();
        if (UserPrompt::exec(picker) != QDialog::Accepted || picker.selectedIconName == current)
            return QString();
        return picker.selectedIconName;
    };
    connect(pictureTile, &ManagerItem::signalsIconEdit, this, &PageRoomManagerEdit::slotsIconEdit);
    // After the tabs: their leave writes come first.
    watchLeave(this, ProjectPageRegistry::idText("Edit Room"));
}

void PageRoomManagerEdit::roomEntered(int roomId)
{
    nameEdit->clear();
    pictureTile->setIconName(QLatin1String(defaultPicture));
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select room_name, icon_name from tbl_project_room where room_id = ?"), {roomId});
    if (query.next()) {
        nameEdit->setText(query.value(0).toString());
        pictureTile->setIconName(query.value(1).toString());
    }
}

void PageRoomManagerEdit::saveOnLeave()
{
    const QString name = nameEdit->text().isEmpty() ? QStringLiteral("unknown") : nameEdit->text();
    if (!workDatabase.execDML(QStringLiteral("update tbl_project_room set room_name = ?, icon_name = ? where room_id = ?"),
                              {name, pictureTile->iconName(), roomId()}))
        emit busSocket.signalsInformation(tr("Failed to save!"));
}

void PageRoomManagerEdit::slotsIconEdit(QString iconName)
{
    const QString chosen = choosePicture ? choosePicture(iconName) : QString();
    if (chosen.isEmpty() || chosen == iconName)
        return;
    if (!workDatabase.execDML(QStringLiteral("update tbl_project_room set icon_name = ? where room_id = ?"),
                              {chosen, roomId()})) {
        emit busSocket.signalsInformation(tr("Failed to save!"));
        return;
    }
    pictureTile->setIconName(chosen);
}
