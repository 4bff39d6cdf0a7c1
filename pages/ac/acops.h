#pragma once

#include "busoperation.h"
#include "field.h"

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QVector>

// The bus operations of the AC control pages and the records they carry,
// once. Per-AC replies lead with the status byte and the AC index the request
// named ([F8, acIndex, ...]); the one-AC keypads (device type 7070) send and
// echo no index. The records below start after the status byte and, where
// there is one, after the index.
namespace AcOps {

// The AC page enable bytes, one per AC (no status byte).
inline const BusOperation readEnable{BusOperation::Reads, QStringLiteral("Get AC Status"), 0xA12E};
inline const BusOperation saveEnable{BusOperation::Writes, QStringLiteral("Save AC Status"), 0xA130, {}, 0, 0};
// The HVAC module's stand-alone flag, its page enable: [0x46] -> flag;
// [0x47, flag] -> echo, status.
inline const BusOperation readStandAlone{BusOperation::Reads, QStringLiteral("Get HVAC Stand Alone Setting"), 0x2024,
                                         QByteArray(1, char(0x46)), 1};
inline const BusOperation saveStandAlone{BusOperation::Writes, QStringLiteral("Save HVAC Stand Alone Setting"), 0x2024,
                                         QByteArray(1, char(0x47)), 2, 0};
// The relay module's check that an AC counts: its relay combination records
// ([0x56] -> [0x56, count, 4-byte records]) and its AC configuration, one
// byte per AC.
inline const BusOperation readCombination =
    BusOperation{BusOperation::Reads, QStringLiteral("Check AC Enable"), 0x2024, QByteArray(1, char(0x56)), 1}
        .countingItems(0, 1, 4);
inline const BusOperation readAcConfiguration =
    BusOperation{BusOperation::Reads, QStringLiteral("Check AC Enable"), 0xA103}.lengthJudgedBy(
        QStringLiteral("a flag for every AC the combination read before counts"));
// [acIndex]; the reply's bytes 1 to 8 are the name (byte 0 is not looked at).
inline const BusOperation readName =
    BusOperation{BusOperation::Reads, QStringLiteral("Get AC Name"), 0xA13C}.replying(9);
inline const BusOperation saveName{BusOperation::Writes, QStringLiteral("Save AC Name"), 0xA13A, {}, 0, 0};
// The type setting, the broadcast record, the thermostat flag and the command
// rows are as long as the page's form makes them (an AC index, the Modbus
// bytes): each read declares its record where it is sent.
inline const BusOperation readTypeSetting{BusOperation::Reads, QStringLiteral("Get AC Type Setting"), 0xE0E4, {}, 0, 0};
inline const BusOperation saveTypeSetting{BusOperation::Writes, QStringLiteral("Save AC Type Setting"), 0xE0E6, {}, 0, 0};
// No status byte in the reply.
inline const BusOperation readBroadcast{BusOperation::Reads, QStringLiteral("Get Broadcast Temperature Setting"), 0xE0F8};
inline const BusOperation saveBroadcast{BusOperation::Writes, QStringLiteral("Save Broadcast Temperature Setting"), 0xE0FA, {}, 0, 0};
inline const BusOperation readThermostat{BusOperation::Reads, QStringLiteral("Get Kez Thermostat AC Control"), 0x1906, {}, 0, 0};
// The keypad form: no index, and the reply is the flag alone.
inline const BusOperation readThermostatPlain{BusOperation::Reads, QStringLiteral("Get Kez Thermostat AC Control"), 0x1906};
inline const BusOperation saveThermostat{BusOperation::Writes, QStringLiteral("Save Kez Thermostat AC Control"), 0x1908, {}, 0, 0};
// [slave NO]; the reply names the slave NO after its status.
inline const BusOperation readSlave =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Slave Setting"), 0xE0E8, {}, 0, 0}.replying(5);
inline const BusOperation saveSlave{BusOperation::Writes, QStringLiteral("Save Slave Setting"), 0xE0EA, {}, 0, 0};
// [acIndex,] control value, item value; one command row per item value.
inline const BusOperation readCommand{BusOperation::Reads, QStringLiteral("Get AC Control Command"), 0xE0F4, {}, 0, 0};
// The measured temperature: [0], echoed; then a signed byte in °C.
inline const BusOperation readTemperature =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Temperature"), 0xE3E7, QByteArray(1, '\0'), 1}.replying(1);
// The set-point range record; the keypads keep their unit in byte 6 of it,
// two trailing bytes after it.
inline const BusOperation readRange =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Temperature Range"), 0x1900}.replying(9);

// What a record's bytes mean, so pages name values instead of offsets.
enum class Item {
    Enabled,      // a flag
    Name,
    Subnet,
    Device,
    Section,      // the section index, or the channel NO of VAV
    Type,         // 0 HVAC/AUTO IR, 1 FCU, 2 LEARN IR, 3 VRF, 4 VAV
    Calibration,  // shown as the byte - 10
    Modbus,
    Indoor,
    TargetSubnet,
    TargetDevice,
    Unit,         // 0 °C, else °F; goes back as read
    Automatic,
    PanelSubnet,
    PanelDevice,
    AcNo,         // shown from 1
    Temperature,  // °C, signed
    Channel,
    // The AC information pages.
    FanAuto,
    FanHigh,
    FanMedium,
    FanLow,
    ModeCool,
    ModeHeat,
    ModeFan,
    ModeAuto,
    Source,
    HumidityEnabled,
    HumiditySubnet,
    HumidityDevice,
    HumidityChannel,
    CoolLow,
    CoolHigh,
    HeatLow,
    HeatHigh,
    AutoLow,
    AutoHigh,
    CurrentMood,
    Count,        // the number of records that follow
};
using Values = QMap<Item, QVariant>;

// A record as a list of named fields.
class Layout
{
public:
    Layout &add(Item item, Field field);
    // The record is this long even where no field reaches (bytes kept as read).
    Layout &spanning(int bytes);
    // The bytes a read needs before every field can be shown.
    int needed() const;
    // The bytes the record has when written whole.
    int length() const;
    // The message of the first subnet or device among values given above
    // 254 (255 reaches every device); empty when none.
    QString refusedBusNumber(const Values &values) const;
    bool has(Item item) const;
    Values decode(const QByteArray &record) const;
    // The record to send: the bytes held (as read or last saved), each value
    // given written over them as its code; padded with zeros to its full
    // length. Give only the values the user touched: the others go back as
    // held, also where no widget could show them.
    QByteArray encode(const Values &values, const QByteArray &held = QByteArray()) const;

private:
    QVector<QPair<Item, Field>> fields;
    int span = 0;
};

// The enable bytes: one per AC, of which the AC's own is edited.
Layout enableFlags(int acIndex, int count);
// The combination records after the echo: their count, then per AC one
// record whose first byte is non-zero when the AC is combined.
Layout combinationCount();
Layout combinationRecord(int acIndex);
// The AC configuration: one flag per AC.
Layout acConfiguration(int acIndex);
// [enable, a second byte the page leaves as read].
Layout enableTwoBytes();
Layout enableOneByte();
// As read: bytes 1 to 8 of the reply; as written: the 8 bytes after the index.
Layout name(bool asRead);
// The type setting as read (after status and index) and as written (after
// the index); withModbus adds the Modbus bytes, calibrated is the keypad form
// that carries the calibration and no index.
Layout typeSettingRead(bool withModbus, bool calibrated);
Layout typeSettingWrite(bool withModbus, bool calibrated);
// Enable, target, calibration and the unit, or (targetOnly) the first three.
Layout broadcast(bool signedCalibration, bool targetOnly);
Layout thermostat();
Layout slave();
// A command row {number, type, subnet, device, Prm1..Prm4} after one byte.
constexpr int commandRowOffset = 1;
constexpr int commandRowLength = 8;
Layout temperature();
// Byte 6 of the range record.
Layout rangeUnit();

// A per-AC reply must name the AC (or slave, or block) asked for: one for
// another is refused; the key is cut off.
void takeKey(BusReply &reply, int key);

} // namespace AcOps

// The operations and records of the AC information pages. The per-AC forms
// carry the AC number first and reply [F8, AC number, ...]; the keypads
// (device type 7070) use older forms without either.
namespace AcInfoOps {

using AcOps::Layout;

// The unit of the "Temperature Type" group: from the AC status or from the
// broadcast record, whose first four bytes go back with the new unit.
inline const BusOperation readStatusUnit =
    BusOperation{BusOperation::Reads, QStringLiteral("Get AC Temperature Type"), 0xE120}.replying(1);
inline const BusOperation readBroadcastUnit =
    BusOperation{BusOperation::Reads, QStringLiteral("Get AC Temperature Type"), 0xE0F8}.replying(5);
inline const BusOperation saveReadBroadcast =
    BusOperation{BusOperation::Writes, QStringLiteral("Save Temperature Type"), 0xE0F8}.replying(5);
inline const BusOperation saveBroadcastUnit{BusOperation::Writes, QStringLiteral("Save Temperature Type"), 0xE0FA, {}, 0, 0};
inline const BusOperation saveStatusUnit{BusOperation::Writes, QStringLiteral("Save Temperature Type"), 0xE122, {}, 0, 0};
inline const BusOperation readPowerSaving{BusOperation::Reads, QStringLiteral("Get Power-Saving Setting"), 0x190F, {}, 0, 0};
inline const BusOperation readPowerSavingPlain{BusOperation::Reads, QStringLiteral("Get Power-Saving Setting"), 0x190F};
inline const BusOperation savePowerSaving{BusOperation::Writes, QStringLiteral("Save Power-Saving Setting"), 0x1911, {}, 0, 0};
inline const BusOperation readBlackOut{BusOperation::Reads, QStringLiteral("Get Black Out Setting"), 0xA116, {}, 0, 0};
inline const BusOperation readBlackOutPlain{BusOperation::Reads, QStringLiteral("Get Black Out Setting"), 0xA116};
inline const BusOperation saveBlackOut{BusOperation::Writes, QStringLiteral("Save Black Out Setting"), 0xA118, {}, 0, 0};
inline const BusOperation readControl{BusOperation::Reads, QStringLiteral("Get AirConditioner Control Setting"), 0xE124, {}, 0, 0};
constexpr int keypadControlLength = 11;
inline const BusOperation readControlPlain =
    BusOperation{BusOperation::Reads, QStringLiteral("Get AirConditioner Control Setting"), 0xE124}.replying(keypadControlLength);
inline const BusOperation saveControl{BusOperation::Writes, QStringLiteral("Save AirConditioner Control Setting"), 0xE126, {}, 0, 0};
inline const BusOperation readSource =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Temperature Source Setting"), 0xA11E}.lengthJudgedBy(
        QStringLiteral("its form is the length the device sends"));
inline const BusOperation saveSource{BusOperation::Writes, QStringLiteral("Save Temperature Source Setting"), 0xA120, {}, 0, 0};
inline const BusOperation readOled{BusOperation::Reads, QStringLiteral("Get OLED Screen Saver Setting"), 0xA11A};
inline const BusOperation saveOled{BusOperation::Writes, QStringLiteral("Save OLED Screen Saver Setting"), 0xA11C, {}, 0, 0};

inline const BusOperation readRangeUnit =
    BusOperation{BusOperation::Reads, QStringLiteral("Get AC Temperature Unit"), 0xE0F8}.replying(5);
inline const BusOperation readRange{BusOperation::Reads, QStringLiteral("Get Temperature Range Value"), 0x1900, {}, 0, 0};
inline const BusOperation readRangePlain =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Temperature Range Value"), 0x1900}.replying(9);
inline const BusOperation saveRange{BusOperation::Writes, QStringLiteral("Save Temperature Range Value"), 0x1902, {}, 0, 0};

// The sensor monitors' entries carry a channel when the device sends more
// than 13 bytes: the reader judges the length by the form it finds.
inline const QString entriesFormJudged =
    QStringLiteral("its entries carry a channel when the device sends more than 13 bytes");
inline const BusOperation readMonitor =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Temperature Sensor Monitor Setting"), 0x1913, {}, 0, 0}
        .lengthJudgedBy(entriesFormJudged);
inline const BusOperation readMonitorPlain =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Temperature Sensor Monitor Setting"), 0x1913}.lengthJudgedBy(entriesFormJudged);
inline const BusOperation saveMonitor{BusOperation::Writes, QStringLiteral("Save Temperature Sensor Monitor Setting"), 0x1915, {}, 0, 0};
inline const BusOperation readShowRoom =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Show Room Temperature"), 0x2024, QByteArray(1, char(0xC0)), 1, 0}.replying(1);
inline const BusOperation saveShowRoom{BusOperation::Writes, QStringLiteral("Save Show Room Temperature"), 0x2024, QByteArray(1, char(0xC1)), 1, 0};
inline const BusOperation readHumidity =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Humidity Sensor Monitor Setting"), 0x2024,
                 QByteArray(1, char(0x98)), 1, 0}.lengthJudgedBy(entriesFormJudged);
inline const BusOperation saveHumidity{BusOperation::Writes, QStringLiteral("Save Humidity Sensor Monitor Setting"), 0x2024,
                                       QByteArray(1, char(0x99)), 1, 0};
// [0x4A, block]: both echoed; then status, two unused bytes, the switch,
// the current mood and the 64 bytes of the block.
inline const BusOperation readMoods =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Temperature Sensor Moods Setting"), 0x2024,
                 QByteArray(1, char(0x4A)), 2, 0}.replying(4 + 64);
inline const BusOperation saveMoods{BusOperation::Writes, QStringLiteral("Save Temperature Sensor Moods Setting"), 0x2024,
                                    QByteArray(1, char(0x4B)), 2, 0};

// Auto, High, Medium, Low fan, then Cool, Heat, FAN, Auto mode.
Layout controlFlags();
// The temperature unit byte: 0 °C, any other °F.
Layout unitLayout();
// The source record by form: plain (source, outdoor sensor [, channel]) or
// enable (temperature sensor, humidity sensor, each [, channel]).
Layout temperatureSource(bool plain, bool longForm);
// The range record and its two trailing bytes.
Layout range();
// One sensor entry of a monitor record, at its place after the mode byte.
Layout sensorEntry(int entry, bool withChannel);
// The sensor monitor's source mode (ahead of the entries), and the show-room
// switch record.
Layout monitorMode();
Layout showRoomSwitch();
constexpr int sensorEntries = 4;
// The moods: 10 moods of 8 sensors of 4 bytes; a block is two moods.
constexpr int moodCount = 10;
constexpr int moodSensors = 8;
constexpr int moodBlocks = 5;
constexpr int moodBlockBytes = 64;
Layout moodBlockHead();
Layout moodSensor(int mood, int sensor);

} // namespace AcInfoOps
