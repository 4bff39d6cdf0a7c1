#include "roommusic.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "editorwidgets.h"
#include "globals.h"
#include "musicwidgets.h"
#include "projectpageregistry.h"
#include "qtmateriallabel.h"
#include "qtmaterialradiobutton.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSqlQuery>

namespace {

enum { AudioMatrix = 0, WifiPlayer = 2 };

using Columns = QVector<QPair<QString, QVariant>>;

// What a new row starts with in the columns of the player's live state; a
// stored row keeps its own.
const Columns newRowState = {{"music_num", 0}, {"file_num", 0}, {"status", 0},     {"volume", 0},
                             {"audio_type", 0}, {"nuvo_ip", QString()}, {"arylic_type", 0}};

} // namespace

PageRoomManagerMusic::PageRoomManagerMusic(QWidget *parent) : ProjectDialog(parent)
{
    setObjectName(QStringLiteral("PageRoomManagerMusic"));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));
    matrixButton = new QtMaterialRadioButton(tr("Kez Audio Matrix"));
    playerButton = new QtMaterialRadioButton(tr("Kez Wifi Player"));
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(matrixButton, 0);
    group->addButton(playerButton, 1);
    matrixButton->setChecked(true);
    auto *choice = new QHBoxLayout;
    choice->addWidget(matrixButton);
    choice->addWidget(playerButton);
    matrix = new MusicMatrix;
    player = new MusicWifiPlayer;
    player->hide();
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    grid->addWidget(editorLabel(tr("Music Select")), 0, 0);
    grid->addLayout(choice, 1, 0);
    grid->addWidget(matrix, 2, 0);
    grid->addWidget(player, 2, 0);
    grid->setRowStretch(2, 1);
    for (QtMaterialRadioButton *button : {matrixButton, playerButton})
        connect(button, &QAbstractButton::clicked, this, &PageRoomManagerMusic::radioButtonMusicType_clicked);
    watchLeave(this, ProjectPageRegistry::idText("Edit Room"));
}

void PageRoomManagerMusic::radioButtonMusicType_clicked()
{
    matrix->setVisible(matrixButton->isChecked());
    player->setVisible(playerButton->isChecked());
}

void PageRoomManagerMusic::loadFromProject(int roomId)
{
    room = roomId;
    matrixButton->setChecked(true);
    matrix->clear();
    player->clear();
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select music_type, subnet_id, device_id, version, zone_subnet_id, zone_device_id, zone_no, "
                       "arylic_name, arylic_ip, arylic_local, arylic_mac, arylic_version "
                       "from tbl_project_audio where room_id = ? order by id"),
        {room});
    if (query.next()) {
        auto number = [&query](int column) { return qint32(query.value(column).toInt()); };
        auto text = [&query](int column) { return query.value(column).toString(); };
        if (number(0) == WifiPlayer) {
            playerButton->setChecked(true);
            WifiPlayerSettings record{};
            record.zoneSubnetId = number(4);
            record.zoneDeviceId = number(5);
            record.zoneNo = number(6);
            setMusicText(record.name, text(7));
            setMusicText(record.ip, text(8));
            setMusicText(record.local, text(9));
            setMusicText(record.mac, text(10));
            setMusicText(record.version, text(11));
            player->setSettings(record);
        } else {
            MusicMatrixSettings record{};
            record.subnetId = number(1);
            record.deviceId = number(2);
            setMusicText(record.version, text(3));
            matrix->setSettings(record);
        }
    }
    radioButtonMusicType_clicked();
}

void PageRoomManagerMusic::saveOnLeave()
{
    Columns source;
    bool complete;
    if (playerButton->isChecked()) {
        const WifiPlayerSettings record = player->settings();
        complete = record.ip[0] != 0 || (record.zoneSubnetId > 0 && record.zoneDeviceId > 0 && record.zoneNo > 0);
        source = {{"subnet_id", 0}, {"device_id", 0}, {"version", QString()}, {"music_type", WifiPlayer},
                  {"arylic_name", musicText(record.name)}, {"arylic_local", musicText(record.local)},
                  {"arylic_version", musicText(record.version)}, {"arylic_mac", musicText(record.mac)},
                  {"arylic_ip", musicText(record.ip)}, {"zone_no", record.zoneNo},
                  {"zone_subnet_id", record.zoneSubnetId}, {"zone_device_id", record.zoneDeviceId}};
    } else {
        const MusicMatrixSettings record = matrix->settings();
        complete = record.subnetId >= 1 && record.deviceId >= 1;
        source = {{"subnet_id", record.subnetId}, {"device_id", record.deviceId}, {"version", musicText(record.version)},
                  {"music_type", AudioMatrix}, {"arylic_name", QString()}, {"arylic_local", QString()},
                  {"arylic_version", QString()}, {"arylic_mac", QString()}, {"arylic_ip", QString()},
                  {"zone_no", 0}, {"zone_subnet_id", 0}, {"zone_device_id", 0}};
    }
    const bool saved = workDatabase.transaction([&]() {
        if (!complete)
            return workDatabase.execDML(QStringLiteral("delete from tbl_project_audio where room_id = ?"), {room});
        QSqlQuery existing = workDatabase.execQuery(QStringLiteral("select id from tbl_project_audio where room_id = ?"),
                                                    {room});
        if (!existing.isActive())
            return false;
        const bool update = existing.next();
        existing.finish();
        QStringList names;
        QVariantList values;
        const Columns written = update ? source : Columns{{"room_id", room}} + source + newRowState;
        for (const auto &column : written) {
            names << column.first;
            values << column.second;
        }
        if (update) {
            values << room;
            return workDatabase.execDML(QStringLiteral("update tbl_project_audio set %1 = ? where room_id = ?")
                                            .arg(names.join(QStringLiteral(" = ?, "))),
                                        values);
        }
        return workDatabase.execDML(QStringLiteral("insert into tbl_project_audio(%1) values(%2)")
                                        .arg(names.join(QLatin1Char(',')),
                                             QStringLiteral("?,").repeated(names.size()).chopped(1)),
                                    values);
    });
    if (!saved)
        emit busSocket.signalsInformation(tr("Failed to save!"));
}
