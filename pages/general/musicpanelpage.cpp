/*
 * Edits a music panel's luminance and the audio zone it controls, and keeps the project's room for
 * that zone in step. The panel's firmware decides which kinds of audio device, and whether a zone
 * number, can be chosen. Reading the zone record looks up its room in the project. A save first
 * passes a guard against clashing rows, then captures the room choice, and rewrites the project's
 * audio rows after the record is saved. The room is not part of the record, so its combo is laid
 * out, marked and cleared by hand beside the block's own fields.
 */
#include "musicpanelpage.h"

#include "panelblocks.h"
#include "projectrows.h"
#include "roomchoice.h"
#include "usermark.h"
#include "threadwidgets.h"

#include <QComboBox>

#include <algorithm>
#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int musicPanel = 6020;

inline const BusOperation readMusicZone{BusOperation::Reads, QStringLiteral("Get Music Zone Address"), 0x1934};
inline const BusOperation writeMusicZone{BusOperation::Writes, QStringLiteral("Save Music Zone Address"), 0x1936, {}, 0, 0};

// These follow the order of the field() calls on the zone block and index its widgets, labels and
// saved values; change both together.
enum Index { PlayerSubnet, PlayerDevice, Kind, ZoneNo };

// The record: the audio device's subnet and device ID, its kind, the zone.
const Field playerSubnet = Field::u8(0);
const Field playerDevice = Field::u8(1);
const Field kindByte = Field::u8(2);
const Field zoneByte = Field::u8(3).range(1, 4);

// The kinds of audio device, their byte the list's index.
QVector<Choice> kinds(bool zoneServer, bool zoneAmplifier)
{
    QVector<Choice> items{{0, QObject::tr("Audio Player")}, {1, QObject::tr("Audio Matrix")}};
    if (zoneServer)
        items.append({2, QObject::tr("4-Zone Audio Server")});
    // The amplifier is added only behind the zone server. Alone it would sit at index 2 while its
    // byte is 3, and showRows() goes by the index.
    if (zoneServer && zoneAmplifier)
        items.append({3, QObject::tr("4-Zone Amplifier")});
    return items;
}

Gate below(float version)
{
    // False for other device types, so hasKind() and hasZone(), which negate it, are true for
    // them. A music panel at 1.05 has the kind but not the zone.
    return [version](const DeviceState &device) { return device.type == musicPanel && device.version < version; };
}

} // namespace

bool GeneralTemplate16::hasKind(const DeviceState &device)
{
    return !below(1.02f)(device);
}

bool GeneralTemplate16::hasZone(const DeviceState &device)
{
    return !below(1.11f)(device);
}

bool GeneralTemplate16::hasZoneAmplifier(const DeviceState &device)
{
    if (device.type != musicPanel)
        return true;
    // Two firmware lines gained the amplifier separately: 1.21 lacks it and 1.22 has it, 2.01
    // lacks it and 2.02 has it.
    const bool early = device.version >= 1.0f && device.version < 1.22f;
    const bool second = device.version >= 2.0f && device.version < 2.02f;
    return !early && !second;
}

GeneralTemplate16::GeneralTemplate16(QWidget *parent)
    : GeneralPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QStringLiteral("GeneralTemplate16"));
    luminance = &addBlock(PanelBlocks::fullLuminance(5, Gates::firmwareAtLeastFor({musicPanel}, 1.09f),
                                                     Gates::firmwareAtLeastFor({musicPanel}, 1.2f)));

    const QString missingAddress = tr("Please input subnet id and device id!");
    // The list grows with the firmware: the zone server from 1.11, the zone
    // amplifier where that firmware has it.
    Field kind = Field(kindByte)
                     .choices(kinds(false, false))
                     .encodedAs([](const DeviceState &d) { return hasZone(d) && hasZoneAmplifier(d); },
                                Field(kindByte).choices(kinds(true, true)))
                     .encodedAs(hasZone, Field(kindByte).choices(kinds(true, false)))
                     .gate(hasKind)
                     .required(tr("Please select audio player device!"));
    // The lambdas use zone and roomCombo, which are set only by this statement and the ones after
    // it, so none of them may run before the constructor is through.
    zone = &addBlock(Block(tr("Music Zone Address"), readMusicZone, writeMusicZone, 6)
                         .field(tr("Subnet ID Of Audio Player:"), Field(playerSubnet).required(missingAddress))
                         .field(tr("Device ID Of Audio Player:"), Field(playerDevice).required(missingAddress))
                         .field(tr("Audio Player Device:"), std::move(kind))
                         .field(tr("Zone NO:"), Field(zoneByte).gate(hasZone).required(tr("Please input zone no!")))
                         .onShown([this](const QByteArray &record) { showRoom(record); })
                         .onCapture([this](QByteArray &) {
                             savedRoom = RoomChoice::chosen(roomCombo);
                             // A serial of 0 means the room is unmarked. The number is kept so
                             // that saveRoom() can clear this very mark and not a later one.
                             roomMark = UserMark::serial(roomCombo);
                             roomEdited = roomMark != 0;
                             // A change to the player, its kind or its zone counts as well,
                             // because the chosen room then belongs to another audio row.
                             for (int i = 0; i <= ZoneNo; ++i)
                                 roomEdited = roomEdited || UserMark::isMarked(zone->widget(i));
                         })
                         .onSaved([this](const QByteArray &record) { return saveRoom(record); }));

    roomCombo = new ThreadComboBox(zone->group());
    roomCombo->setEditable(false);
    roomCombo->setMinimumWidth(200);
    ProjectRows::fillRoomCombo(roomCombo);
    UserMark::watch(roomCombo);
    roomLabel = new QLabel(tr("Room:"), zone->group());
    // The four fields take rows 0 to 3, so the room goes in row 4.
    zone->grid()->addWidget(roomLabel, 4, 0);
    zone->grid()->addWidget(roomCombo, 4, 1);
    zone->grid()->setRowStretch(5, 1);
    zone->onCleared([this] { roomCombo->QComboBox::setCurrentIndex(0); });
    // Two rows of the player the Save would put in a room: refused before
    // the address goes out.
    zone->guard([this] {
        // Looks at the marks directly, since roomEdited is set only when the save is captured.
        // With nothing edited, or on firmware without a kind, there is nothing to check and the
        // save goes on.
        bool edited = UserMark::isMarked(roomCombo);
        for (int i = 0; i <= ZoneNo; ++i)
            edited = edited || UserMark::isMarked(zone->widget(i));
        const DeviceState device = deviceState();
        if (!edited || !hasKind(device))
            return true;
        // The row is looked for by kind, subnet, device and zone, with zone 0 where the firmware
        // has none, as showRoom() and saveRoom() do.
        const QString clash = ProjectRows::clash(
            {ProjectRows::audioRow(zone->savedValue(Kind, device).toInt(), zone->savedValue(0, device).toInt(),
                                   zone->savedValue(1, device).toInt(),
                                   hasZone(device) ? zone->savedValue(ZoneNo, device).toInt() : 0)});
        if (clash.isEmpty())
            return true;
        emit signalsMessage(clash, InfoFailure);
        return false;
    });
    // Hidden until showRows() knows the device and the kind.
    zone->widget(ZoneNo)->hide();
    zone->label(ZoneNo)->hide();
    roomLabel->hide();
    roomCombo->hide();
    connect(zone->widgetAs<QComboBox>(Kind), QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { showRows(); });
}

void GeneralTemplate16::setDlgChanged()
{
    PanelBlocks::nameBrightness(*luminance, Gates::firmwareAtLeastFor({musicPanel}, 1.2f)(deviceState()));
    showRows();
}

void GeneralTemplate16::showRows()
{
    const DeviceState device = deviceState();
    // A kind said as read (no item current) shows neither zone nor room.
    const int index = zone->widgetAs<QComboBox>(Kind)->currentIndex();
    // Index 0, the plain player, shows neither row, 1 shows the room only, and 2 and 3 show the
    // room and, where the firmware has it, the zone.
    const bool zonePlayer = index == 2 || index == 3;
    zone->widget(ZoneNo)->setVisible(hasZone(device) && zonePlayer);
    zone->label(ZoneNo)->setVisible(hasZone(device) && zonePlayer);
    const bool withRoom = hasKind(device) && index >= 1;
    roomLabel->setVisible(withRoom);
    roomCombo->setVisible(withRoom);
}

void GeneralTemplate16::showRoom(const QByteArray &record)
{
    const DeviceState device = target().state();
    if (!hasKind(device))
        return;
    const int wire = kindByte.decode(record).toInt();
    // Must follow the same conditions as the choices in the constructor, or a kind could be shown
    // by the combo and yet be looked up as unknown.
    const QVector<Choice> held = kinds(hasZone(device), hasZone(device) && hasZoneAmplifier(device));
    const bool known = std::any_of(held.cbegin(), held.cend(), [wire](const Choice &c) { return c.wire == wire; });
    // A kind the list does not hold is said as read by its combo; its room
    // is looked up as the plain player's.
    const int shownKind = known ? wire : 0;
    // The zone box holds the zone to at most 4.
    const int zoneNo = hasZone(device) ? qMin(4, zoneByte.decode(record).toInt()) : 0;
    // On a music panel at 1.15, kind byte 3 is not in the list and is looked up as 0, and a zone
    // byte of 7 as zone 4.
    const int room = ProjectRows::audioRoom(shownKind, playerSubnet.decode(record).toInt(),
                                            playerDevice.decode(record).toInt(), zoneNo);
    RoomChoice::showRead(roomCombo, room);
    // Showing the room found is not a pick, so the mark goes; otherwise the next save would count
    // the room as edited.
    UserMark::clear(roomCombo);
}

bool GeneralTemplate16::saveRoom(const QByteArray &record)
{
    const DeviceState device = target().state();
    if (!hasKind(device))
        return true;
    const int zoneNo = hasZone(device) ? zoneByte.decode(record).toInt() : 0;
    QString gaveUp;
    // The device has already taken the address at this point. False means the project was not
    // updated and is passed on to the caller, while text in gaveUp comes with success and is shown
    // as a tip.
    if (!ProjectRows::rewriteAudio(kindByte.decode(record).toInt(), playerSubnet.decode(record).toInt(),
                                   playerDevice.decode(record).toInt(), zoneNo, savedRoom, roomEdited, &gaveUp)) {
        report(ProjectRowWriter::failureText(
            tr("The music zone address was saved, but the project could not be updated!")));
        return false;
    }
    // Copied because the next capture overwrites roomMark, perhaps before the queued call runs; a
    // room picked meanwhile has another serial and keeps its mark.
    const quint64 mark = roomMark;
    QMetaObject::invokeMethod(this, [this, mark] { UserMark::clearIf(roomCombo, mark); }, Qt::QueuedConnection);
    if (!gaveUp.isEmpty())
        report(gaveUp, InfoTip);
    return true;
}
