#include "musicwidgets.h"

#include "allowemptyvalidators.h"
#include "broadcastsocket.h"
#include "busframes.h"
#include "busnetwork.h"
#include "devicetext.h"
#include "editorwidgets.h"
#include "formpieces.h"
#include "qtmaterialflatbutton.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"

#include <QGridLayout>


namespace {

constexpr quint16 readFirmwareVersion = 0xEFFD;
constexpr quint16 firmwareVersionReply = 0xEFFE;

} // namespace

void setMusicText(char (&field)[musicTextSize], const QString &text)
{
    setTextField(field, musicTextSize, text);
}

QString musicText(const char (&field)[musicTextSize])
{
    return QString::fromUtf8(field, int(qstrnlen(field, musicTextSize)));
}

MusicMatrix::MusicMatrix(QWidget *parent) : QWidget(parent), stored{}
{
    subnetEdit = addressEdit();
    deviceEdit = addressEdit();
    versionEdit = new QtMaterialLineEdit;
    refreshIcon = pictureLabel(QStringLiteral(":/myImages/png/project/icon_refresh.png"), 36, 36, tr("Refresh"));
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    grid->addWidget(editorLabel(tr("Subnet ID:")), 0, 0);
    grid->addWidget(subnetEdit, 0, 1);
    grid->addWidget(editorLabel(tr("Device ID:")), 1, 0);
    grid->addWidget(deviceEdit, 1, 1);
    grid->addWidget(refreshIcon, 2, 0);
    grid->addWidget(versionEdit, 2, 1);
    grid->setRowStretch(3, 1);
    connect(refreshIcon, &QtMaterialLabel::signalsPressed, this, &MusicMatrix::labelRefresh_pressed);
    connect(&busSocket, &BroadcastSocket::dataIsComming, this, [this](QByteArray data) { dataIsComming(data); });
}

void MusicMatrix::clear()
{
    stored = {};
    subnetEdit->clear();
    deviceEdit->clear();
    versionEdit->clear();
}

void MusicMatrix::setSettings(MusicMatrixSettings record)
{
    stored = record;
    if (record.subnetId < 1 || record.deviceId < 1)
        return;
    subnetEdit->setText(QString::number(record.subnetId));
    deviceEdit->setText(QString::number(record.deviceId));
    versionEdit->setText(musicText(record.version));
}

MusicMatrixSettings MusicMatrix::settings()
{
    stored = {};
    if (fieldNumber(subnetEdit) > 0 && fieldNumber(deviceEdit) > 0) {
        stored.subnetId = fieldNumber(subnetEdit);
        stored.deviceId = fieldNumber(deviceEdit);
        setMusicText(stored.version, versionEdit->text());
    }
    return stored;
}

void MusicMatrix::labelRefresh_pressed()
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    const int subnet = fieldNumber(subnetEdit);
    const int device = fieldNumber(deviceEdit);
    if (subnet <= 0 || device <= 0)
        return;
    // Sent once; whenever the matrix answers, dataIsComming takes it.
    busSocket.sendPacket(11, readFirmwareVersion, uchar(subnet), uchar(device), nullptr, 0);
}

void MusicMatrix::dataIsComming(QByteArray recv_data)
{
    if (!isVisible())
        return;
    const Bus::HeardPacket heard = Bus::heardPacket(recv_data);
    if (!heard.valid || heard.subnet != fieldNumber(subnetEdit) || heard.device != fieldNumber(deviceEdit)
        || heard.operation != firmwareVersionReply)
        return;
    // The content as the packet's length byte gives it, at most 255 bytes.
    const QByteArray version = heard.content.left(255);
    char text[256] = {};
    copyDeviceText(text, reinterpret_cast<const uchar *>(version.constData()), version.size(), true);
    versionEdit->setText(QString::fromUtf8(text));
}

MusicWifiPlayer::MusicWifiPlayer(QWidget *parent) : QWidget(parent), stored{}
{
    ipEdit = new QtMaterialLineEdit;
    ipEdit->setValidator(new AddressValidator(ipEdit));
    QtMaterialLabel *config = pictureLabel(QStringLiteral(":/myImages/png/project/icon_config.png"), 36, 36, tr("Config"));
    QtMaterialLabel *add = pictureLabel(QStringLiteral(":/myImages/png/project/icon_add.png"), 36, 36, tr("Add"));
    QtMaterialLabel *musicLink = pictureLabel(QStringLiteral(":/myImages/png/project/icon_music_playlist.png"), 36, 36, tr("Music Link"));
    versionLabel = editorLabel(QString());
    QtMaterialLabel *refresh = pictureLabel(QStringLiteral(":/myImages/png/project/icon_refresh.png"), 36, 36, tr("Refresh"));
    zoneSubnetEdit = addressEdit();
    zoneDeviceEdit = addressEdit();
    zoneNoEdit = addressEdit(4);
    auto *factoryReset = new QtMaterialFlatButton(tr("Factory Reset"), 7);

    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);
    // One row of widgets at their columns, the free height below.
    auto rowOf = [](std::initializer_list<std::pair<QWidget *, int>> cells) {
        auto *row = new QGridLayout;
        for (const auto &cell : cells)
            row->addWidget(cell.first, 0, cell.second);
        row->setRowStretch(1, 1);
        return row;
    };
    QGridLayout *ipGrid = rowOf({{editorLabel(tr("IP:")), 0}, {ipEdit, 1}});
    QGridLayout *playerGrid = rowOf({{config, 0}, {add, 1}});
    QGridLayout *linkGrid = rowOf({{editorLabel(tr("Music Link List")), 0}, {musicLink, 2}});
    auto *versionGrid = new QGridLayout;
    versionGrid->addLayout(linkGrid, 0, 0);
    versionGrid->addWidget(versionLabel, 0, 1);
    versionGrid->addWidget(refresh, 0, 2);
    versionGrid->setRowStretch(1, 1);
    auto *zoneGrid = new QGridLayout;
    addCaptioned(zoneGrid, 0, 0, tr("Subnet ID"), zoneSubnetEdit);
    addCaptioned(zoneGrid, 0, 1, tr("Device ID"), zoneDeviceEdit);
    addCaptioned(zoneGrid, 0, 2, tr("Zone NO"), zoneNoEdit);
    zoneGrid->addWidget(editorLabel(tr("Enter Subnet ID/Device ID/Zone NO to control the zone volume.if you don't "
                                      "enter,it will not be displayed.")),
                        2, 0, 1, 3);
    zoneGrid->setRowStretch(3, 1);
    grid->addLayout(ipGrid, 0, 0);
    grid->addLayout(playerGrid, 1, 0);
    grid->addLayout(versionGrid, 2, 0);
    grid->addLayout(zoneGrid, 3, 0);
    grid->addWidget(factoryReset, 4, 0, Qt::AlignCenter);
    grid->setRowStretch(5, 1);

    functionButtons = {config, add, musicLink, refresh, factoryReset};
    for (QtMaterialLabel *icon : {config, add, musicLink, refresh})
        connect(icon, &QtMaterialLabel::signalsPressed, this, &MusicWifiPlayer::notSupported);
    connect(factoryReset, &QAbstractButton::clicked, this, &MusicWifiPlayer::notSupported);
}

void MusicWifiPlayer::notSupported()
{
    emit busSocket.signalsInformation(tr("Not support!"));
}

void MusicWifiPlayer::clear()
{
    stored = {};
    ipEdit->clear();
    versionLabel->clear();
    zoneSubnetEdit->clear();
    zoneDeviceEdit->clear();
    zoneNoEdit->clear();
}

void MusicWifiPlayer::setSettings(WifiPlayerSettings record)
{
    stored = record;
    ipEdit->setText(musicText(record.ip));
    const QString version = musicText(record.version);
    versionLabel->setText(version.isEmpty() ? QString() : QStringLiteral("V:") + version);
    if (record.zoneSubnetId >= 1 && record.zoneDeviceId >= 1 && record.zoneNo >= 1) {
        zoneSubnetEdit->setText(QString::number(record.zoneSubnetId));
        zoneDeviceEdit->setText(QString::number(record.zoneDeviceId));
        zoneNoEdit->setText(QString::number(record.zoneNo));
    }
}

WifiPlayerSettings MusicWifiPlayer::settings()
{
    setMusicText(stored.ip, ipEdit->text());
    const bool zoned = fieldNumber(zoneSubnetEdit) > 0 && fieldNumber(zoneDeviceEdit) > 0 && fieldNumber(zoneNoEdit) > 0;
    stored.zoneSubnetId = zoned ? fieldNumber(zoneSubnetEdit) : 0;
    stored.zoneDeviceId = zoned ? fieldNumber(zoneDeviceEdit) : 0;
    stored.zoneNo = zoned ? fieldNumber(zoneNoEdit) : 0;
    return stored;
}
