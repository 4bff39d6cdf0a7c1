#include "roommedia.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "editorwidgets.h"
#include "globals.h"
#include "mediawidgets.h"
#include "projectpageregistry.h"
#include "qtmaterialcanvas.h"
#include "qtmaterialgroupbox.h"
#include "qtmateriallabel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QSqlQuery>

PageRoomManagerMedia::PageRoomManagerMedia(QWidget *parent) : ProjectDialog(parent)
{
    setObjectName(QStringLiteral("PageRoomManagerMedia"));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    grid->addWidget(editorLabel(tr("Media Devices")), 0, 0);
    grid->addWidget(scrollingPanel(panel), 1, 0);
    grid->setRowStretch(1, 1);
    auto *tileGrid = new QGridLayout(panel);
    tileGrid->setSpacing(20);
    watchLeave(this, ProjectPageRegistry::idText("Edit Room"));
}

QList<MediaItem *> PageRoomManagerMedia::tiles() const
{
    return TileGrid::shown<MediaItem>(panel);
}

void PageRoomManagerMedia::loadFromProject(int roomId)
{
    room = roomId;
    TileGrid::clear<MediaItem>(panel);
    auto *grid = qobject_cast<QGridLayout *>(panel->layout());
    int row = 0;
    for (const MediaKind &kind : mediaKinds()) {
        MediaRemoteSettings settings{0, 0, 0, 0, kind.mediaType, room};
        QSqlQuery query = workDatabase.execQuery(
            QStringLiteral("select subnet_id, device_id, tv_version from tbl_project_remote_control "
                           "where type = ? and room_id = ? order by id"),
            {kind.mediaType, room});
        if (query.next()) {
            settings.enabled = 1;
            settings.remoteSubnetId = query.value(0).toInt();
            settings.remoteDeviceId = query.value(1).toInt();
            settings.remoteMode = query.value(2).toInt();
        }
        grid->addWidget(new MediaItem(settings, panel), row++, 0);
    }
    grid->setRowStretch(row, 1);
}

void PageRoomManagerMedia::saveOnLeave()
{
    const QList<MediaItem *> shown = tiles();
    const bool saved = workDatabase.transaction([&]() {
        for (MediaItem *tile : shown) {
            const MediaRemoteSettings s = tile->remoteSettings();
            const MediaKind kind = mediaKindOf(s.mediaType);
            const QVariantList key{s.mediaType, room};
            if (s.enabled) {
                QSqlQuery existing = workDatabase.execQuery(
                    QStringLiteral("select id from tbl_project_remote_control where type = ? and room_id = ?"), key);
                if (!existing.isActive())
                    return false;
                const bool update = existing.next();
                existing.finish();
                const bool written = update
                    ? workDatabase.execDML(QStringLiteral("update tbl_project_remote_control set subnet_id = ?, "
                                                          "device_id = ?, tv_version = ? where type = ? and room_id = ?"),
                                           {s.remoteSubnetId, s.remoteDeviceId, s.remoteMode, s.mediaType, room})
                    : workDatabase.execDML(QStringLiteral("insert into tbl_project_remote_control(remark, subnet_id, "
                                                          "device_id, type, tv_version, room_id) values(?, ?, ?, ?, ?, ?)"),
                                           {QCoreApplication::translate("MediaItem", kind.caption), s.remoteSubnetId,
                                            s.remoteDeviceId, s.mediaType, s.remoteMode, room});
                if (!written)
                    return false;
                // A manual remote keeps its buttons.
                if (s.remoteMode <= 0)
                    continue;
            } else if (!workDatabase.execDML(
                           QStringLiteral("delete from tbl_project_remote_control where type = ? and room_id = ?"), key)) {
                return false;
            }
            if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_tv where type = ? and room_id = ?"),
                                      {kind.remoteKind, room}))
                return false;
        }
        return true;
    });
    if (!saved)
        emit busSocket.signalsInformation(tr("Failed to save!"));
}
