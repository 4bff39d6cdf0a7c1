#pragma once

#include "busoperation.h"
#include "field.h"
#include "keycommand.h"
#include "panelpictureops.h"

#include <QVector>

// The bus operations of the panel message and music pages, once.
namespace MessageOps {
// [messageNo], echoed; then the message's text fields.
inline const BusOperation readMessage{BusOperation::Reads, QStringLiteral("Get %1th Message Content"), 0xA122, {}, 1};
// The whole message record; status first.
inline const BusOperation saveMessageContent{BusOperation::Writes, QStringLiteral("Save Message Content"), 0xA124, {}, 0, 0};
inline const BusOperation saveMessage{BusOperation::Writes, QStringLiteral("Save Message"), 0xA124, {}, 0, 0};
// The picture of each of the 16 messages, 16 bits each, high byte first.
constexpr int messages = 16;
constexpr int pictureTableBytes = 2 * messages;
inline const BusOperation readPictures =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Message Picture"), 0xA150}.replying(pictureTableBytes);
inline const BusOperation savePictures{BusOperation::Writes, QStringLiteral("Save Message Picture"), 0xA152, {}, 0, 0};
// Entry k of the picture table (message k + 1).
inline Field pictureEntry(int k) { return Field::u16be(2 * k); }
} // namespace MessageOps

namespace MusicOps {
// One byte: music control by remote.
inline const BusOperation readStatus = BusOperation{BusOperation::Reads, QStringLiteral("Get Music Status"), 0xA126}.replying(1);
// Any answer counts: the reply is not examined.
inline const BusOperation saveStatus{BusOperation::Writes, QStringLiteral("Save Music Status"), 0xA128};
// Player subnet, device, kind, zone: as many of them as the firmware has
// (the page declares the record by it).
inline const BusOperation readZoneAddress{BusOperation::Reads, QStringLiteral("Get Music Zone Address Setting"), 0x1934};
inline const BusOperation saveZoneAddress{BusOperation::Writes, QStringLiteral("Save Music Zone Address"), 0x1936, {}, 0, 0};
// The remote keys' commands, in the key command table.
constexpr int commandBytes = KeyCommand::afterEcho;
inline const BusOperation readCommand = KeyCommand::read(QStringLiteral("Get %1th Command"));
constexpr quint16 writeCommandCode = KeyCommand::writeCode;
constexpr int commandRecordLength = KeyCommand::recordLength;
constexpr int commandsPerKey = 8;
// [6], echoed; one picture number per music key, 16 bits, high byte first.
constexpr char musicKeyPictures = 0x06;
inline const BusOperation readKeyPictures = PanelPictureOps::readTable(QStringLiteral("Get Key Picture"), musicKeyPictures)
                                                .lengthJudgedBy(QStringLiteral("as many pictures as the reply "
                                                                               "holds, two bytes each"));

const Field statusEnabled = Field::flag(0);
const Field playerSubnet = Field::u8(0).range(1, 255);
const Field playerDevice = Field::u8(1).range(1, 255);
const Field playerKind = Field::u8(2);
const Field zoneNo = Field::u8(3).range(1, 4);
} // namespace MusicOps
