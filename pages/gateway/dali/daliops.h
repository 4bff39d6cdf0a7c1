#pragma once

#include "busoperation.h"
#include "field.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class DevicePage;

// Everything the DALI gateway pages say to a gateway, in one place: the DALI
// forward frames over 0x2000, the line functions of 0x2002, the channel
// functions of 0x2004 and the comment operations; the record layouts of their
// replies; the level, mirek and RGBW codecs; what each gateway type and
// firmware can do (caps); and the waits, which tests shorten.
namespace Dali {

constexpr int channels = 64;
constexpr int groups = 16;
constexpr int scenes = 16;
constexpr int commentBytes = 20;
constexpr int noValue = 0xFF;

// Channel kinds and colour types as the gateways report them.
constexpr int kindColourTemperature = 2;
constexpr int kindRgbw = 3;
constexpr int colourTemperatureType = 0x20;
constexpr int rgbwType = 0x80;

bool isRoomController(int deviceType);

// What a gateway type does at a firmware version: the only place where
// firmware decides the form of an exchange.
struct Caps
{
    bool roomController = false;
    // "New Project Scan" is offered.
    bool newProjectScan = false;
    // The scan for new devices, "Clear Info", deleting one device and the
    // read of the gateway's DALI information.
    bool lineManagement = false;
    // Device entries of the lists: 5 bytes with the kind, or 4 without.
    int entryBytes = 5;
    // The new-project scan names its sub-function (older 7080s send none).
    bool projectScanSubFunction = true;
    // The present channels come as one 0x2004 list (else 64 presence frames).
    bool channelKindList = true;
    // Scans and the channel list are acknowledged first and finish later.
    bool deferred = false;
    // Parameters, groups and scene levels through 0x2004 (else DALI frames).
    bool gatewayFunctions = true;
    // Channel information (0x2004 0x0E) for the scene page.
    bool channelInformation = true;
    // The extended fade time byte of a parameter write.
    bool extendedFade = true;
    // RGBW channels get colour scenes (else level scenes).
    bool colourScenes = true;
};
Caps caps(int deviceType, float version);

// The light type of a channel's project row, and its us_id.
int lightTypeFor(int deviceType, int kind);
int lightUsId(int lightType, int channel);

// How long the long exchanges wait; tests shorten them.
struct Waits
{
    int deferredMs = 45000;     // a room controller's late result
    int scanMs = 300000;        // a scan of the whole line
    int longMs = 45000;         // detect, channel kinds, clear all
    int assignMs = 15000;       // one packet of short addresses
    int blinkMs = 2000;         // each half of an identify blink
};
Waits &waits();

// DALI address bytes: short address s (0-63), group g (0-15), broadcast.
inline int shortAddressByte(int shortAddress) { return 2 * shortAddress; }
inline int groupAddressByte(int group) { return 0x80 + 2 * group; }
constexpr int broadcastByte = 0xFE;
// The command address of channel c (1-64).
inline int commandAddress(int channel) { return 2 * channel - 1; }

// DALI commands the pages send.
namespace Command {
constexpr int off = 0x00, up = 0x01, down = 0x02, recallMax = 0x05, recallMin = 0x06, stepDownAndOff = 0x07,
              onAndStepUp = 0x08, goToScene = 0x10, storeMax = 0x2A, storeMin = 0x2B, storeSystemFailure = 0x2C,
              storePowerOn = 0x2D, storeFadeTime = 0x2E, storeFadeRate = 0x2F, addToGroup = 0x60,
              removeFromGroup = 0x70, queryStatus = 0x90, queryPresent = 0x91, queryVersion = 0x97,
              queryDeviceType = 0x99, queryGroupsLow = 0xC0, queryGroupsHigh = 0xC1, storeScene = 0x40,
              removeFromScene = 0x50, querySceneLevel = 0xB0;
constexpr int dataTransferRegister = 0xA3;
} // namespace Command

// Levels: a percentage to an arc power level and back; RGBW channels carry
// percentages as they are.
int levelFromPercent(int percent);
int percentFromLevel(int level);
int clampPercent(int value);
// Colour temperature: mirek on the wire, kelvin on the page (multiples of 100).
int mirekFromKelvin(int kelvin);
int kelvinFromMirek(int mirek);
// The kelvin a mirek names as a row says it: in hundreds, and one below
// 100 K (a mirek above 10000), which the hundreds cannot word, as it is.
QString kelvinText(int mirek);
// Slider position 0-100 within a kelvin range, and back (rounded to 100 K).
int positionFromKelvin(int kelvin, int start, int end);
int kelvinFromPosition(int position, int start, int end);

// One DALI device of the gateway's lists.
struct DeviceEntry
{
    int shortAddress = 0xFF;
    int longHigh = 0;
    int longMiddle = 0;
    int longLow = 0;
    int kind = 0;
    bool assigned() const { return shortAddress < channels; }
    bool sameDevice(const DeviceEntry &other) const
    {
        return longHigh == other.longHigh && longMiddle == other.longMiddle && longLow == other.longLow;
    }
};
using DeviceList = QVector<DeviceEntry>;
// An entry as the line functions take it: short address, then H, M, L.
QByteArray entryBytes(const DeviceEntry &entry, int shortAddress);

// Comments: 20 bytes of UTF-8, cut at a character boundary, zero-filled.
QByteArray encodeComment(const QString &text);
// The text as a comment edit shows it (within its 20 bytes), so a comment
// left untouched compares equal and is not written back altered.
QString decodeComment(const QByteArray &bytes);

// Record layouts of the replies, after their echo and status byte.
namespace Records {
// A list page: page count, entries in the page, then the entries.
const Field pageCount = Field::u8(1);
constexpr int pageEntryCount = 2;
constexpr int pageEntries = 3;
// A channel kind list: count, then channel and kind pairs.
constexpr int kindCount = 0;
constexpr int kindEntries = 1;
// The parameters: 33 values, the extended fade flag and byte.
constexpr int parameterCount = 33;
inline Field parameter(int index) { return Field::u8(index); }
const Field extendedFadePresent = Field::u8(33);
const Field extendedFade = Field::u8(34);
constexpr int parameterLength = 35;
// Scene levels: one byte per scene.
inline Field sceneLevel(int scene) { return Field::u8(scene); }
// Group membership: one byte per group.
inline Field groupMember(int group) { return Field::u8(group); }
// The current channel state and the channel information.
const Field stateLevel = Field::u8(0);
const Field stateKind = Field::u8(1);
const Field stateColourType = Field::u8(2);
const Field stateMirek = Field::u16be(3);
inline Field stateRgbw(int component) { return Field::u8(3 + component); }
const Field infoKind = Field::u8(0);
const Field infoColourType = Field::u8(1);
const Field infoMinimumMirek = Field::u16be(6);
const Field infoMaximumMirek = Field::u16be(8);
const Field infoPhysicalMinimumMirek = Field::u16be(2);
const Field infoPhysicalMaximumMirek = Field::u16be(4);
// Power On and System Failure: level and mirek of a colour-temperature
// channel, level and R, G, B, W of an RGBW channel.
const Field infoPowerOnLevel = Field::u8(10);
const Field infoPowerOnMirek = Field::u16be(11);
const Field infoFailureLevel = Field::u8(13);
const Field infoFailureMirek = Field::u16be(14);
const Field infoRgbwPowerOnLevel = Field::u8(2);
constexpr int infoRgbwPowerOn = 3;
const Field infoRgbwFailureLevel = Field::u8(7);
constexpr int infoRgbwFailure = 8;
// A block of colour scenes: the kind, then four records.
const Field blockKind = Field::u8(0);
constexpr int blockRecords = 1;
constexpr int sceneRecordBytes = 10;
constexpr int scenesPerBlock = 4;
const Field recordType = Field::u8(0);
const Field recordLevel = Field::u8(1);
const Field recordMirek = Field::u16be(2);
constexpr int recordRgbw = 2;
// A comment reply.
const Field comment = Field::text(0, commentBytes);
// An older 7080's new-project scan: the number of devices found.
const Field projectScanCount = Field::u8(0);
// A DALI frame's answer: 2 when a backward frame came, then the frame.
const Field frameStatus = Field::u8(0);
const Field backwardFrame = Field::u8(1);
} // namespace Records

// The operations. Numbered names take the channel, group or scene ("%1th").
namespace Ops {
BusOperation frame(BusOperation::Access access, const QString &name);
// 0x2002 line functions: the sub-function is echoed, the status follows.
// Device list pages, data [page].
inline const BusOperation information{BusOperation::Reads, QStringLiteral("Get Dali Information"), 0x2002, QByteArray(1, 0x04), 1, 0};
inline const BusOperation newDevicePage{BusOperation::Writes, QStringLiteral("Scan New Device"), 0x2002, QByteArray(1, 0x02), 1, 0};
// Data [short, H, M, L].
inline const BusOperation deleteDevice{BusOperation::Writes, QStringLiteral("Delete Short Address"), 0x2002, QByteArray(1, 0x05), 1, 0};
BusOperation scanNewDevices(const Caps &caps);
BusOperation newProjectScan(const Caps &caps);
BusOperation deleteAll();                    // 0x2002 [0x05, 0xFF]
BusOperation assignAddresses(bool wholeList); // 0x2002 0x06
BusOperation channelKinds(const Caps &caps, const QString &name);
// 0x2004 channel functions, data [channel]: sub-function and channel are
// echoed, the status follows.
// The 33 values at least; a gateway with the extended fade sends its two bytes too.
inline const BusOperation readParameters =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Parameter"), 0x2004, QByteArray(1, 0x02), 2, 0, 1, 8000}.replying(
        Records::parameterCount);
inline const BusOperation writeParameters{BusOperation::Writes, QStringLiteral("Save Parameter"), 0x2004, QByteArray(1, 0x03), 2, 0, 1, 8000};
inline const BusOperation readGroups =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Group"), 0x2004, QByteArray(1, 0x06), 2, 0, 1, 8000}.replying(groups);
inline const BusOperation writeGroups{BusOperation::Writes, QStringLiteral("Save Group"), 0x2004, QByteArray(1, 0x07), 2, 0, 1, 8000};
// Level, kind and colour type at least; the colour after them is a colour channel's.
inline const BusOperation readChannelState =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Channel Scene"), 0x2004, QByteArray(1, 0x0A), 2, 0}.replying(3);
inline const BusOperation writeChannelState{BusOperation::Writes, QStringLiteral("Save Channel Scene"), 0x2004, QByteArray(1, 0x0B), 2, 0,
                                            1, 5000};
// Its kind and colour type at least.
inline const BusOperation readChannelInformation =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Channel Scene"), 0x2004, QByteArray(1, 0x0E), 2, 0, 1, 5000}.replying(2);
// Scene levels of scenes 1 to 16 (0xFF: not in the scene).
inline const BusOperation readSceneLevels =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Scene"), 0x2004, QByteArray(1, 0x04), 2, 0, 1, 8000}.replying(scenes);
inline const BusOperation writeSceneLevels{BusOperation::Writes, QStringLiteral("Save Scene"), 0x2004, QByteArray(1, 0x05), 2, 0, 1, 8000};
// Colour scenes in blocks b = 0 to 3 of four 10-byte records, data [channel, b]
// (the block is echoed too); channel information written back.
inline const BusOperation readColourScenes =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Scene"), 0x2004, QByteArray(1, 0x0C), 3, 0}.replying(
        Records::blockRecords + Records::scenesPerBlock * Records::sceneRecordBytes);
inline const BusOperation writeColourScenes{BusOperation::Writes, QStringLiteral("Save Scene"), 0x2004, QByteArray(1, 0x0D), 3, 0, 1, 5000};
inline const BusOperation writeChannelInformation{BusOperation::Writes, QStringLiteral("Save Scene"), 0x2004, QByteArray(1, 0x0F), 2, 0, 1,
                                                  5000};
inline const BusOperation readSceneComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Scene Comment"), 0xF024, {}, 1, -1, 10, 600}.replying(commentBytes);
inline const BusOperation writeSceneComment{BusOperation::Writes, QStringLiteral("Save %1th Scene Comment"), 0xF026, {}, 1, -1};
// Comments, data [number] (and the 20 bytes): the number is echoed; any reply
// to a write will do.
BusOperation readChannelComment(bool patient);
inline const BusOperation writeChannelComment{BusOperation::Writes, QStringLiteral("Save %1th Channel Comment"), 0xF010, {}, 1, -1};
inline const BusOperation readGroupComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Group Comment"), 0xF00A, {}, 1, -1, 10, 600}.replying(commentBytes);
inline const BusOperation writeGroupComment{BusOperation::Writes, QStringLiteral("Save %1th Group Comment"), 0xF00C, {}, 1, -1};
} // namespace Ops

// Exchanges of the pages' jobs (worker thread). Each reports its own failure
// through the page and returns false then.

// One forward frame; answered: whether a backward frame came, and its value.
BusReply sendFrame(DevicePage *page, const BusOperation &operation, int address, int data);
// A forward frame that must be answered with a backward frame.
bool query(DevicePage *page, const BusOperation &operation, int address, int command, int &value);
// A comment read of channel, group or scene number: the whole 20 bytes or
// a failed read.
// raw, when given, gets the 20 bytes as they came.
bool readComment(DevicePage *page, const BusOperation &numbered, int number, QString &text, QByteArray *raw = nullptr);
// A configuration command: sent twice, as DALI asks.
bool configure(DevicePage *page, const BusOperation &operation, int address, int command);

// An exchange that may finish later: on a room controller the first reply
// acknowledges (ack: the bytes after the echo and status it must be), and
// the result comes in a later reply that names the sub-function, within the
// deferred wait on a monotonic clock. Replies with another first byte are
// passed over. The result is the later reply after its echo (and status).
// acknowledged: whether the first reply came and was the acknowledgement.
BusReply exchange(DevicePage *page, const BusOperation &operation, const Caps &caps, const QByteArray &data,
                  const QByteArray &ack, bool *acknowledged = nullptr);

// A paged device list (0x2002 0x02 or 0x04): every entry of every page.
bool readDeviceList(DevicePage *page, const BusOperation &operation, int entryBytes, DeviceList &out);
// The present channels from a kind list record: kinds[c - 1] for channel c,
// -1 where none is listed (the first entry of a channel counts). False when
// the list claims more entries than arrived.
bool parseKindList(const QByteArray &record, QVector<int> &kinds);
// The present channels of a gateway by its caps: the list (deferred on room
// controllers) or 64 presence frames (kind 0 for each that answers).
bool readChannelKinds(DevicePage *page, const Caps &caps, const QString &name, QVector<int> &kinds,
                      const std::function<void(int channel, int kind)> &found = {});

} // namespace Dali

class MultiListCtrl;
class QGroupBox;
class QLineEdit;
namespace Dali {
// The frame of a tab: the device selector above the page's box, both in the
// left half, the right half empty.
void layOutTab(QWidget *page, QGroupBox *selector, QGroupBox *box);
// A table of three columns edited only through its cell editors; the
// first two are as wide as asked, the last stretches.
MultiListCtrl *threeColumnTable(QWidget *parent, const QStringList &headers, int firstWidth, int secondWidth);
// A comment edit takes at most 20 UTF-8 bytes, cut at a character boundary.
void capComment(QLineEdit *edit);
} // namespace Dali

namespace Dali {
// The room of a channel's project light in a room (its homepage tile is
// another place): its id (-1 without one) and name ("N/A" when none or
// unknown).
void lightRoom(int subnetId, int deviceId, int channel, int &roomId, QString &roomName);
} // namespace Dali
