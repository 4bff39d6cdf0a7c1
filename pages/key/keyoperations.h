#pragma once

#include "busoperation.h"
#include "field.h"
#include "keycommand.h"
#include "panelpictureops.h"

// The bus operations of the key pages, once. The command reads name the
// record their reply carries after the echo.
namespace KeyOperations {

// [0xA2]; status, then the key configuration code.
inline const BusOperation readKeyNumber =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Key Number"), 0x2024, QByteArray(1, char(0xA2)), 1, 0}.replying(1);
// One mode byte per key, key 1 first; written back whole. As many as the
// device keeps: the page measures them by the keys it counted.
inline const BusOperation readKeyModes =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Key Mode"), 0xE008}.lengthJudgedBy(
        QStringLiteral("the keys counted: as many modes as the device keeps"));
inline const BusOperation saveKeyModes{BusOperation::Writes, QStringLiteral("Save Mode"), 0xE00A, {}, 0, 0};
// [key]; the key, then 20 bytes of comment. The key is echoed: a late reply
// for another key would show its comment on this one.
inline const BusOperation readKeyComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Key Comment"), 0xE004, {}, 1}.replying(20);
// [key, command number]; echoes both, then type, subnet, device, Prm1..Prm4.
constexpr int keyCommandRecordLength = 10;
inline const BusOperation readKeyCommand =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Command"), 0xE000, {}, 2}.replying(7);
constexpr quint16 writeKeyCommandCode = 0xE002;
// [page]; the page, then the picture numbers, two bytes each, high byte
// first, as many as the device sends.
inline const BusOperation readKeyPictures = PanelPictureOps::readTable(QStringLiteral("Get Key Picture"))
                                                .lengthJudgedBy(QStringLiteral("the numbers that came: as many "
                                                                               "pictures as the device sends"));

// The IR receiver keeps its commands in the shared key command table.
constexpr int receiverCommandRecordLength = KeyCommand::recordLength;
inline const BusOperation readReceiverCommand = KeyCommand::read(QStringLiteral("Get %1th Command"));
constexpr quint16 writeReceiverCommandCode = KeyCommand::writeCode;

// The sensor receiver, keys and commands by index from 0. Comment [index]:
// the index, then 20 bytes; mode [index]: the index, then the mode (the
// index echoed, as above).
inline const BusOperation readSensorComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Key Comment"), 0xD93A, {}, 1}.replying(20);
constexpr quint16 writeSensorCommentCode = 0xD93C;
inline const BusOperation readSensorMode =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Key Mode"), 0xD940, {}, 1}.replying(1);
// [0, key index, command index], all echoed, then subnet, device, Prm1..Prm4, type.
constexpr int sensorCommandRecordLength = 10;
inline const BusOperation readSensorCommand =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Command"), 0xD814, {}, 3}
        .replying(sensorCommandRecordLength - 3);
constexpr quint16 writeSensorCommandCode = 0xD80A;

} // namespace KeyOperations

// The key replies' records, as their content after echo and status.
namespace KeyRecords {

// 0x2024 [0xA2]: the key configuration code.
inline const Field keyCode = Field::u8(0);
// 0xE008: one mode byte per key, device key 1 first.
inline Field modeOfKey(int deviceKey)
{
    return Field::u8(deviceKey - 1);
}
// 0xE004 and the sensor comment after the echoed key: 20 bytes of text.
inline const Field comment = Field::text(0, 20);
// The sensor mode after the echoed index.
inline const Field sensorMode = Field::u8(0);
// 0xA146 after the page: picture numbers of two bytes, or records of two
// such numbers of which the second is the picture.
inline Field pictureNumber(int index, bool recordsOfTwo)
{
    return Field::u16be(recordsOfTwo ? 4 * index + 2 : 2 * index);
}
// The value of a one-number field, missing when the reply ends before it.
inline int valueOf(const Field &field, const QByteArray &content, int missing = -1)
{
    const QVariant value = field.offset() >= 0 ? field.decode(content) : QVariant();
    return value.isValid() ? value.toInt() : missing;
}

} // namespace KeyRecords
