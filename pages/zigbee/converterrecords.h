#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The records the Zigbee home-automation converter keeps for the devices of
// its network, in five kinds. Each is a packed block of bytes: the kind's own
// one-byte fields, then the record NO. and short address (high byte first)
// and two zero-terminated 256-byte texts. Every byte no reply fills is zero.

enum class ConverterKind : quint8 {
    other = 0x00,
    light = 0x10,
    sensor = 0x20,      // security sensors
    curtain = 0x40,
    remoteKey = 0x50,
};

// The converter a page works on; only some converters carry a light's
// power-on restore bytes.
struct ConverterInfo
{
    int subnetId = 0;
    int deviceId = 0;
    int deviceType = 0;
    float firmwareVersion = 0.0f;

    static constexpr int converterType = 32890;

    // The converter a page or dialog works on (anything with its address, type and firmware).
    template <class Device>
    static ConverterInfo of(const Device &device)
    {
        return ConverterInfo{device.subnetId, device.deviceId, device.deviceType, device.firmwareVersion};
    }

    bool restoreCapable() const { return deviceType == converterType && !(firmwareVersion < 1.3f); }
};

// The kind a device type's upper four bits give (1 light, 2 sensor, 4 curtain,
// 5 remote key); 3 is no kind that is listed; every other value is "other".
bool converterKindOfDeviceType(quint8 deviceType, ConverterKind &kind);

struct ConverterLightRecord
{
    static constexpr ConverterKind kind = ConverterKind::light;
    quint8 endPoint = 0;
    quint8 deviceType = 0;        // 0x11 on/off, 0x12 dimmable, 0x13 colour, 0x14 colour temperature
    quint8 channelNo = 0;         // 255: none
    quint8 online = 0;
    quint8 onOff = 0;
    quint8 level = 0;
    quint8 hueOrTemperature = 0;
    quint8 saturation = 0;
    quint8 powerSource = 0;
    quint8 batteryPercent = 0;
    quint8 restoreMode = 0;       // 1: back to the state before the power failure
    quint8 restoreState = 0;
    quint8 restoreLevel = 0;
    quint8 restoreHueOrTemperature = 0;
    quint8 restoreSaturation = 0;
    quint8 recordNo[2] = {};
    quint8 shortAddress[2] = {};
    char comment[256] = {};
    char model[256] = {};

    int recordNumber() const { return recordNo[0] << 8 | recordNo[1]; }
    quint8 number() const { return channelNo; }
};

struct ConverterCurtainRecord
{
    static constexpr ConverterKind kind = ConverterKind::curtain;
    quint8 endPoint = 0;
    quint8 deviceType = 0;
    quint8 curtainNo = 0;
    quint8 curtainStatusA = 0;
    quint8 curtainStatusB = 0;
    quint8 powerSource = 0;
    quint8 batteryPercent = 0;
    quint8 lastUpdateTime[4] = {};   // seconds since 1970, high byte first
    quint8 recordNo[2] = {};
    quint8 shortAddress[2] = {};
    char comment[256] = {};
    char model[256] = {};

    int recordNumber() const { return recordNo[0] << 8 | recordNo[1]; }
    quint8 number() const { return curtainNo; }
};

struct ConverterSensorRecord
{
    static constexpr ConverterKind kind = ConverterKind::sensor;
    quint8 endPoint = 0;
    quint8 deviceType = 0;        // 0x2N: 1 contact ... 7 siren
    quint8 zoneNo = 0;
    quint8 status[4] = {};        // IEEE single, high byte first
    quint8 powerSource = 0;
    quint8 batteryPercent = 0;
    quint8 lastUpdateTime[4] = {};
    quint8 secFunctionFlag = 0;
    quint8 sec24HourMode = 0;
    quint8 secMode = 0;
    quint8 secDelay = 0;
    quint8 recordNo[2] = {};
    quint8 shortAddress[2] = {};
    char comment[256] = {};
    char model[256] = {};

    int recordNumber() const { return recordNo[0] << 8 | recordNo[1]; }
    quint8 number() const { return zoneNo; }
    float statusValue() const;
};

struct ConverterKeyRecord
{
    static constexpr ConverterKind kind = ConverterKind::remoteKey;
    quint8 endPoint = 0;
    quint8 deviceType = 0;
    quint8 keyNo = 0;
    quint8 remoteType = 0;        // 1 hand-held, else wall remote
    quint8 powerSource = 0;
    quint8 batteryPercent = 0;
    quint8 combinationMode = 0;
    quint8 lastUpdateTime[4] = {};
    quint8 recordNo[2] = {};
    quint8 shortAddress[2] = {};
    char comment[256] = {};
    char model[256] = {};

    int recordNumber() const { return recordNo[0] << 8 | recordNo[1]; }
    quint8 number() const { return keyNo; }
};

struct ConverterUnknownRecord
{
    static constexpr ConverterKind kind = ConverterKind::other;
    quint8 endPoint = 0;
    quint8 deviceType = 0;
    quint8 powerSource = 0;
    quint8 batteryPercent = 0;
    quint8 recordNo[2] = {};
    quint8 shortAddress[2] = {};
    char comment[256] = {};
    char model[256] = {};

    int recordNumber() const { return recordNo[0] << 8 | recordNo[1]; }
};

// The texts as shown (up to the first zero byte).
QString converterText(const char (&field)[256]);
// A comment as shown: its text without the 0xFF bytes that end it.
QString converterCommentText(const char (&field)[256]);

// Builds a record from a detail reply's or report's content ([0x7B, record NO,
// 0xF8, short address, comment, model, end point, device type, kind's bytes]);
// false when the content is shorter than the bytes the kind reads.
bool decodeConverterDetail(const QByteArray &content, ConverterLightRecord &record, bool restoreCapable);
bool decodeConverterDetail(const QByteArray &content, ConverterCurtainRecord &record, bool restoreCapable);
bool decodeConverterDetail(const QByteArray &content, ConverterSensorRecord &record, bool restoreCapable);
bool decodeConverterDetail(const QByteArray &content, ConverterKeyRecord &record, bool restoreCapable);
bool decodeConverterDetail(const QByteArray &content, ConverterUnknownRecord &record, bool restoreCapable);

// The length of a kind's detail content, from its leading 0x7B on.
int converterDetailLength(ConverterKind kind, bool restoreCapable);
// The size of one entry of the status read (0x73) of a kind; 0 for "other".
int converterStatusEntrySize(ConverterKind kind, bool restoreCapable);
constexpr int converterPowerEntrySize = 15;

// Stores what a status entry carries (short address and the fields from entry byte 4 on).
void applyStatusEntry(ConverterLightRecord &record, const uchar *entry, bool restoreCapable);
void applyStatusEntry(ConverterCurtainRecord &record, const uchar *entry, bool restoreCapable);
void applyStatusEntry(ConverterSensorRecord &record, const uchar *entry, bool restoreCapable);
void applyStatusEntry(ConverterKeyRecord &record, const uchar *entry, bool restoreCapable);
void applyStatusEntry(ConverterUnknownRecord &record, const uchar *entry, bool restoreCapable);

// Stores a power entry (0x94): device type, power source, battery and comment.
template <class Record>
void applyPowerEntry(Record &record, const uchar *entry);

// The fields a converter device dialog edits and hands back.
enum ConverterEditField : unsigned {
    ConverterEditNumber = 0x01,      // channel, curtain, zone or key NO.
    ConverterEditComment = 0x02,
    ConverterEditLightState = 0x04,  // on/off, level, hue or temperature, saturation
    ConverterEditRestore = 0x08,     // the five power-on restore bytes
    ConverterEditCurtainLevel = 0x10,
    ConverterEditSecurity = 0x20,    // function flag, 24-hour mode, modes, delay
    ConverterEditCombination = 0x40,
    ConverterEditSensorStatus = 0x80,   // the status a siren's test set
    ConverterEditRemoteType = 0x100,    // wall or hand-held key
};

void copyEditedFields(ConverterLightRecord &to, const ConverterLightRecord &from, unsigned fields);
void copyEditedFields(ConverterCurtainRecord &to, const ConverterCurtainRecord &from, unsigned fields);
void copyEditedFields(ConverterSensorRecord &to, const ConverterSensorRecord &from, unsigned fields);
void copyEditedFields(ConverterKeyRecord &to, const ConverterKeyRecord &from, unsigned fields);

// The comment bytes as the device sent them (the rest of the field zero).
void copyConverterComment(char (&field)[256], const uchar *bytes, int length);

template <class Record>
void applyPowerEntry(Record &record, const uchar *entry)
{
    record.deviceType = entry[2];
    record.powerSource = entry[3];
    record.batteryPercent = entry[4];
    copyConverterComment(record.comment, entry + 5, 10);
}
