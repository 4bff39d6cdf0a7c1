#pragma once

#include "busoperation.h"
#include "field.h"

#include <QByteArray>
#include <QString>

// The RGB lamps of a panel: per lamp whether it is on, how it is driven (four
// channel targets, or one controller/gateway target where the device offers
// the choice) and a comment. The record differs by device type and firmware.
namespace RgbSetting {

enum class Layout {
    SingleLamp,   // one lamp, red, green and blue targets, no comment
    TwoLamp,      // lamp number, channel targets, comment
    LampKind,     // as TwoLamp, with the kind in the code byte
};

Layout layoutFor(int type, float version);
// Whether the layout's channel targets include white.
bool hasWhite(int type, float version);

struct Target
{
    uchar net = 0;
    uchar device = 0;
    uchar channel = 0;
};

struct Lamp
{
    bool enabled = false;
    bool hsb = false;    // driven through the controller/gateway target
    Target red, green, blue, white, controller;
    QString comment;
};

// The record of part 0 (after the echoed lamp and part) and of the
// single-lamp form: the enabled flag, or in the lamp-kind layout the kind and
// enabled code, then targets of three bytes (red, green, blue, white; or the
// controller/gateway in the first place).
enum TargetSlot { RedSlot, GreenSlot, BlueSlot, WhiteSlot, ControllerSlot = 0 };
inline Field codeField() { return Field::u8(0); }
// part: 0 net ID, 1 device ID, 2 channel.
inline Field targetField(int slot, int part) { return Field::u8(1 + 3 * slot + part); }
// The bytes a part-0 (or single-lamp) reply must carry.
int part0Length(Layout layout, bool white);
// The part-1 record: the comment.
inline Field commentField() { return Field::text(0, 20); }

// The save requests, content from byte 0.
QByteArray singleLampSave(const Lamp &lamp);
QByteArray part0Save(Layout layout, int lampIndex, const Lamp &lamp, bool white);
QByteArray part1Save(int lampIndex, const QString &comment);

// The get replies (after the echoed lamp and part of the two-lamp forms).
// False when the reply is too short for the layout or, in the lamp-kind
// layout, names no kind; lamp is then unchanged.
bool readSingleLamp(const QByteArray &content, Lamp &lamp);
bool readPart0(Layout layout, const QByteArray &content, bool white, Lamp &lamp);
QString readComment(const QByteArray &content);

} // namespace RgbSetting

// The bus operations of the RGB setting page, once.
namespace RgbOperations {

// Their records are the layout's (part0Length) and, for part 1, the comment.
inline const BusOperation readSingle{BusOperation::Reads, QStringLiteral("Get RGB Setting"), 0xA160};
// [lamp, part], both echoed.
inline const BusOperation read{BusOperation::Reads, QStringLiteral("Get RGB Setting"), 0xA160, {}, 2};
inline const BusOperation saveSingle{BusOperation::Writes, QStringLiteral("Save RGB Setting"), 0xA162, {}, 0, 0};
inline const BusOperation save{BusOperation::Writes, QStringLiteral("Save RGB Setting"), 0xA162, {}, 2, 0};

} // namespace RgbOperations
