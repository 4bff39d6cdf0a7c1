#include "roommanualremote.h"

#include "cppsqlite3db.h"
#include "editorwidgets.h"
#include "formpieces.h"
#include "globals.h"
#include "mediawidgets.h"
#include "qtmaterialcanvas.h"
#include "qtmaterialflatbutton.h"
#include "qtmaterialgroupbox.h"
#include "qtmateriallabel.h"

#include <QGridLayout>
#include <QSqlQuery>


PageRoomManagerMediaManualRemote::PageRoomManagerMediaManualRemote(const QString &pageId, const QString &pageName,
                                                                   QWidget *parent)
    : InfoPage(pageId, pageName, QStringLiteral("Edit Room"), parent)
{
    setObjectName(QStringLiteral("PageRoomManagerMediaManualRemote"));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    grid->addWidget(editorLabel(tr("Manual Remote")), 0, 0);
    QtMaterialFlatButton *save = saveButton();
    grid->addWidget(save, 0, 1, Qt::AlignRight);
    grid->addWidget(scrollingPanel(panel), 1, 0, 1, 2);
    grid->setRowStretch(1, 1);
    auto *tileGrid = new QGridLayout(panel);
    tileGrid->setSpacing(20);
    connect(save, &QAbstractButton::clicked, this, &PageRoomManagerMediaManualRemote::pushButtonSave_clicked);
    keepRowsOf(QStringLiteral("tbl_project_tv"), QStringLiteral("type"));
}

QList<MediaManualRemoteItem *> PageRoomManagerMediaManualRemote::tiles() const
{
    return TileGrid::shown<MediaManualRemoteItem>(panel);
}

void PageRoomManagerMediaManualRemote::resetForm()
{
    TileGrid::clear<MediaManualRemoteItem>(panel);
}

bool PageRoomManagerMediaManualRemote::readEntry()
{
    // The entry is the remote's kind; a kind outside the six shows a TV's buttons.
    const int kind = entryId();
    const bool favourite = kind == favouriteRemote;
    auto *grid = qobject_cast<QGridLayout *>(panel->layout());
    bool found = false;
    const int buttons = remoteKindOf(kind).buttons;
    for (int b = 0; b < buttons; ++b) {
        ManualRemoteButton button{};
        button.buttonId = b;
        button.remoteKind = kind;
        button.roomId = roomId();
        QSqlQuery query = workDatabase.execQuery(
            QStringLiteral("select subnet_id, device_id, channel, status, channel_type, fav_icon_name from tbl_project_tv "
                           "where button_id = ? and type = ? and room_id = ? order by channel_type, id"),
            {b, kind, roomId()});
        bool slotRead[5] = {};
        while (query.next()) {
            const int slot = favourite ? query.value(4).toInt() : 0;
            if (slot < 0 || slot > 4 || slotRead[slot])
                continue;
            slotRead[slot] = true;
            found = true;
            // A favourite button's slots agree on the target; the last one read stands.
            button.subnetId = query.value(0).toInt();
            button.deviceId = query.value(1).toInt();
            button.channel[slot] = query.value(2).toInt();
            button.status[slot] = query.value(3).toInt();
            if (favourite)
                setTextField(button.favIconName, int(sizeof button.favIconName), query.value(5).toString());
            if (!favourite)
                break;
        }
        grid->addWidget(new MediaManualRemoteItem(button, panel), b, 0);
    }
    grid->setRowStretch(buttons, 1);
    return found;
}

void PageRoomManagerMediaManualRemote::pushButtonSave_clicked()
{
    QVector<Columns> rows;
    QVector<QStringList> touched;
    for (MediaManualRemoteItem *tile : tiles()) {
        const ManualRemoteButton s = tile->applyEdits();
        if (s.subnetId <= 0 || s.deviceId <= 0)
            continue;
        const int slotCount = s.remoteKind == favouriteRemote ? 5 : 1;
        for (int c = 0; c < slotCount; ++c) {
            if (s.channel[c] <= 0)
                continue;
            rows.append({{QStringLiteral("fav_icon_name"), QString::fromUtf8(s.favIconName)},
                         {QStringLiteral("subnet_id"), s.subnetId},
                         {QStringLiteral("device_id"), s.deviceId},
                         {QStringLiteral("channel"), s.channel[c]},
                         {QStringLiteral("channel_type"), c},
                         {QStringLiteral("status"), s.status[c]},
                         {QStringLiteral("button_id"), s.buttonId}});
            touched.append(tile->touchedColumns(c));
        }
    }
    // A button's slot is the row it writes over.
    saveEntryRows(QStringLiteral("tbl_project_tv"), QStringLiteral("type"), rows, {},
                  {QStringLiteral("button_id"), QStringLiteral("channel_type")}, touched);
}
