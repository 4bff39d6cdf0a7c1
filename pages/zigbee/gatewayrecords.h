#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

// The records a Zigbee gateway keeps for the end devices that joined its
// network, one type per device category, and their wire form. Records are
// plain values: they are copied whole between the lists, pages and dialogs.

enum class DeviceCategory : quint8 {
    powerManagement = 0x10,
    lighting = 0x11,
    security = 0x12,
    curtain = 0x13,
    fanTemperature = 0x14,
    sceneSwitch = 0x15,
    rot = 0x16,
    environment = 0x17,
    unknown = 0x99,   // no category uses 0x18
};

// Whether code names a category, and the category it names.
bool isDeviceCategory(int code);

// The gateway a page works on, with what its features depend on.
struct GatewayInfo
{
    int subnetId = 0;
    int deviceId = 0;
    int deviceType = 0;
    float firmwareVersion = 0.0f;

    static constexpr int olderType = 0x80AF;   // its features follow the firmware version

    // Type 0x80AF below version: the feature is absent; every other type has it.
    bool hasFirmware(float version) const;
    // Below 1.02 there are no scene-switch and rotary-panel lists, below 1.06 no
    // environment list; the other categories are always there.
    bool hasCategory(DeviceCategory category) const;
    // Unknown devices come in the older, longer record before 1.06.
    bool oldUnknownLayout() const { return !hasFirmware(1.06f); }

    // The device a page or dialog works on (anything with its address, type and firmware).
    template <class Device>
    static GatewayInfo of(const Device &device)
    {
        return GatewayInfo{device.subnetId, device.deviceId, device.deviceType, device.firmwareVersion};
    }
};

// What every record type has.
struct GatewayDeviceRecord
{
    quint16 recordNo = 0;
    quint8 endpointId = 0;
    quint8 online = 0;            // 1 online
    char address[16] = {};        // 16 characters, no terminator needed
    char typeCode[4] = {};        // decimal digits in ASCII
    char modelId[32] = {};
    char comment[20] = {};
    quint8 lastUpdateTime[7] = {};   // year (high byte first), month, day, hour, minute, second

    int recordNumber() const { return recordNo; }
    // The type code as a number (leading digits, 0 without any).
    int typeNumber() const;
    QString addressText() const;
    QString modelText() const;
    QString commentText() const;
    // The same end device: equal address text and endpoint; the record number plays no part.
    bool sameDevice(const GatewayDeviceRecord &other) const;
};

// 255 in a category's number: no number set.
constexpr quint8 noNumber = 0xFF;

struct PowerManagementRecord : GatewayDeviceRecord
{
    static constexpr DeviceCategory category = DeviceCategory::powerManagement;
    static constexpr int wireSize = 102;
    quint8 channelNo = 0;
    quint8 state = 0;             // 0 off
    quint8 alarmFlags = 0;        // bit 0 power, bit 1 voltage, bit 2 current too high
    float consumption = 0;        // kWh
    float voltage = 0;            // V
    float current = 0;            // A
    float activePower = 0;        // W
    quint8 number() const { return channelNo; }
};

struct LightingRecord : GatewayDeviceRecord
{
    static constexpr DeviceCategory category = DeviceCategory::lighting;
    static constexpr int wireSize = 93;
    quint16 hue = 0;
    quint8 channelNo = 0;
    quint8 state = 0;
    quint8 level = 0;             // percent
    quint8 saturation = 0;
    float colorTemperature = 0;   // kelvin
    quint8 number() const { return channelNo; }
};

struct SecurityRecord : GatewayDeviceRecord
{
    static constexpr DeviceCategory category = DeviceCategory::security;
    static constexpr int wireSize = 100;
    quint8 zoneNo = 0;
    quint8 alarm = 0;
    quint8 auxByte = 0;
    quint8 tamper = 0;
    quint8 lowBattery = 0;
    quint8 batteryFailure = 0;
    quint8 batteryPercentage = 0;
    quint8 command = 0;           // key fob
    quint8 commandAux = 0;
    quint8 smokeGasType = 0;      // smoke and gas detectors
    quint8 lockState = 0;         // door lock
    quint8 doorState = 0;
    quint8 soundVolume = 0;
    quint8 sensorSettings[6] = {};   // door contacts, motion and like sensors
    quint8 auxValue[4] = {};
    quint8 number() const { return zoneNo; }
};

// A door lock of the second kind, which has a dialog and commands of its own
// and reports its lock state alone: its model identifier exactly, on 0x80B5,
// or on 0x80AF from firmware 1.32.
bool isSecondLockKind(const SecurityRecord &record, const GatewayInfo &gateway);

struct CurtainRecord : GatewayDeviceRecord
{
    static constexpr DeviceCategory category = DeviceCategory::curtain;
    static constexpr int wireSize = 89;
    quint8 curtainNo = 0;
    quint8 level = 0;             // percent
    quint8 runMode = 0;
    quint8 calibrateMode = 0;
    quint8 workMode = 0;
    quint8 ledMode = 0;
    quint8 number() const { return curtainNo; }
};

struct FanTemperatureRecord : GatewayDeviceRecord
{
    static constexpr DeviceCategory category = DeviceCategory::fanTemperature;
    static constexpr int wireSize = 90;
    quint8 acNo = 0;
    qint8 roomTemperature = 0;
    quint8 settingTemperature = 0;
    quint8 state = 0;
    quint8 workMode = 0;
    quint8 fanMode = 0;
    quint8 temperatureUnit = 0;   // 0 Celsius
    quint8 number() const { return acNo; }
};

struct SceneSwitchRecord : GatewayDeviceRecord
{
    static constexpr DeviceCategory category = DeviceCategory::sceneSwitch;
    static constexpr int wireSize = 85;
    quint8 keyNo = 0;
    quint8 statusReverse = 0;
    quint8 number() const { return keyNo; }
};

struct RotRecord : GatewayDeviceRecord
{
    static constexpr DeviceCategory category = DeviceCategory::rot;
    static constexpr int wireSize = 87;
    quint16 busDeviceType = 0;
    quint8 busSubnetId = 0;
    quint8 busDeviceId = 0;
};

struct EnvironmentRecord : GatewayDeviceRecord
{
    static constexpr DeviceCategory category = DeviceCategory::environment;
    static constexpr int wireSize = 116;
    quint8 environmentNo = 0;
    quint8 batteryPercentage = 0;
    quint8 humidity = 0;
    float temperature = 0;
    float illuminance = 0;
    float pm25 = 0;
    float co2 = 0;
    float hcho = 0;
    float voc = 0;
    quint8 auxValue[4] = {};
    quint8 number() const { return environmentNo; }
};

struct UnknownRecord : GatewayDeviceRecord
{
    static constexpr DeviceCategory category = DeviceCategory::unknown;
    static constexpr int wireSize = 84;
    static constexpr int oldWireSize = 114;
    quint8 auxByte = 0;
};

// The wire size of one record of a category (the older unknown layout when asked).
int gatewayWireSize(DeviceCategory category, bool oldUnknownLayout);

// Builds a record from its wire bytes (from wire offset 0); false when fewer
// bytes came than the record needs.
bool decodeGatewayRecord(const uchar *wire, int length, PowerManagementRecord &record, bool oldUnknownLayout = false);
bool decodeGatewayRecord(const uchar *wire, int length, LightingRecord &record, bool oldUnknownLayout = false);
bool decodeGatewayRecord(const uchar *wire, int length, SecurityRecord &record, bool oldUnknownLayout = false);
bool decodeGatewayRecord(const uchar *wire, int length, CurtainRecord &record, bool oldUnknownLayout = false);
bool decodeGatewayRecord(const uchar *wire, int length, FanTemperatureRecord &record, bool oldUnknownLayout = false);
bool decodeGatewayRecord(const uchar *wire, int length, SceneSwitchRecord &record, bool oldUnknownLayout = false);
bool decodeGatewayRecord(const uchar *wire, int length, RotRecord &record, bool oldUnknownLayout = false);
bool decodeGatewayRecord(const uchar *wire, int length, EnvironmentRecord &record, bool oldUnknownLayout = false);
bool decodeGatewayRecord(const uchar *wire, int length, UnknownRecord &record, bool oldUnknownLayout = false);

// A detail reply or report carries [sub-command, category, record NO high,
// low, 0xF8, record from wire offset 2 ...]: the record's wire bytes from it.
QByteArray wireFromDetailContent(const QByteArray &content);

// Builds a record from a detail reply's or report's content.
template <class Record>
bool recordFromDetailContent(const QByteArray &content, Record &record, bool oldUnknownLayout)
{
    const QByteArray wire = wireFromDetailContent(content);
    return decodeGatewayRecord(reinterpret_cast<const uchar *>(wire.constData()), wire.size(), record,
                               oldUnknownLayout);
}

// The fields a device dialog edits and hands back: only these are written back
// into the listed record, so a report that changed the others meanwhile stays.
enum GatewayEditField : unsigned {
    EditNumber = 0x001,           // channel, zone, curtain, AC, key or environment NO.
    EditComment = 0x002,
    EditState = 0x004,            // on/off
    EditLevel = 0x008,            // brightness or curtain position
    EditColour = 0x010,           // hue and saturation
    EditColorTemperature = 0x020,
    EditCurtainModes = 0x040,     // run, calibrate, work and LED modes
    EditStatusReverse = 0x080,
    EditSensorSettings = 0x100,   // only when the user chose a security setting
};

void copyEditedFields(PowerManagementRecord &to, const PowerManagementRecord &from, unsigned fields);
void copyEditedFields(LightingRecord &to, const LightingRecord &from, unsigned fields);
void copyEditedFields(SecurityRecord &to, const SecurityRecord &from, unsigned fields);
void copyEditedFields(CurtainRecord &to, const CurtainRecord &from, unsigned fields);
void copyEditedFields(FanTemperatureRecord &to, const FanTemperatureRecord &from, unsigned fields);
void copyEditedFields(SceneSwitchRecord &to, const SceneSwitchRecord &from, unsigned fields);
void copyEditedFields(EnvironmentRecord &to, const EnvironmentRecord &from, unsigned fields);

Q_DECLARE_METATYPE(PowerManagementRecord)

// Registers the record types for queued signals and variants; the
// power-management record keeps its registered name "KezPowerManagement".
void registerGatewayRecordTypes();
