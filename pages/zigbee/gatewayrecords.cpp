#include "gatewayrecords.h"

#include "devicetext.h"

#include <QCoreApplication>
#include <QtEndian>

#include <cstdlib>
#include <cstring>

bool isDeviceCategory(int code)
{
    return (code >= 0x10 && code <= 0x17) || code == 0x99;
}

bool GatewayInfo::hasFirmware(float version) const
{
    return deviceType != olderType || !(firmwareVersion < version);
}

bool isSecondLockKind(const SecurityRecord &record, const GatewayInfo &gateway)
{
    return record.typeNumber() == 1203 && record.modelText() == QLatin1String("RH-4DL02R-LDF8")
           && (gateway.deviceType == 0x80B5 || (gateway.deviceType == GatewayInfo::olderType && gateway.hasFirmware(1.32f)));
}

bool GatewayInfo::hasCategory(DeviceCategory category) const
{
    switch (category) {
    case DeviceCategory::sceneSwitch:
    case DeviceCategory::rot: return hasFirmware(1.02f);
    case DeviceCategory::environment: return hasFirmware(1.06f);
    default: return true;
    }
}

namespace {

// A fixed text field read up to its first zero byte, never past its width.
QString fieldText(const char *field, int width)
{
    return QString::fromUtf8(field, int(qstrnlen(field, uint(width))));
}

// The common part of every category: offsets 0 to 74.
void decodeCommon(const uchar *w, GatewayDeviceRecord &r)
{
    r.recordNo = quint16((w[0] << 8) | w[1]);
    std::memcpy(r.address, w + 2, 16);
    std::memcpy(r.typeCode, w + 18, 4);
    std::memcpy(r.modelId, w + 22, 32);
    char comment[256] = {};
    copyDeviceText(comment, w + 54, 20, false);
    std::memcpy(r.comment, comment, 20);
    r.endpointId = w[74];
}

float floatAt(const uchar *w)
{
    const quint32 bits = qFromLittleEndian<quint32>(w);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

quint16 wordAt(const uchar *w)
{
    return quint16((w[0] << 8) | w[1]);
}

void timeAt(const uchar *w, GatewayDeviceRecord &r)
{
    std::memcpy(r.lastUpdateTime, w, 7);
}

// Model identifiers are compared after the translation lookup, as the page shows them.
bool modelIs(const GatewayDeviceRecord &r, const char *model)
{
    const QByteArray id = QByteArray(r.modelId, int(qstrnlen(r.modelId, 32)));
    return QCoreApplication::translate("ZigbeeDeviceTemplate1", id.constData()) == QLatin1String(model);
}

template <class Record>
bool begin(const uchar *wire, int length, Record &record, int size)
{
    record = Record();
    if (!wire || length < size)
        return false;
    decodeCommon(wire, record);
    return true;
}

} // namespace

int GatewayDeviceRecord::typeNumber() const
{
    char digits[5] = {};
    std::memcpy(digits, typeCode, 4);
    return int(std::strtol(digits, nullptr, 10));
}

QString GatewayDeviceRecord::addressText() const
{
    return fieldText(address, 16);
}

QString GatewayDeviceRecord::modelText() const
{
    return fieldText(modelId, 32);
}

QString GatewayDeviceRecord::commentText() const
{
    return fieldText(comment, 20);
}

bool GatewayDeviceRecord::sameDevice(const GatewayDeviceRecord &other) const
{
    return endpointId == other.endpointId && qstrncmp(address, other.address, 16) == 0;
}

int gatewayWireSize(DeviceCategory category, bool oldUnknownLayout)
{
    switch (category) {
    case DeviceCategory::powerManagement: return PowerManagementRecord::wireSize;
    case DeviceCategory::lighting: return LightingRecord::wireSize;
    case DeviceCategory::security: return SecurityRecord::wireSize;
    case DeviceCategory::curtain: return CurtainRecord::wireSize;
    case DeviceCategory::fanTemperature: return FanTemperatureRecord::wireSize;
    case DeviceCategory::sceneSwitch: return SceneSwitchRecord::wireSize;
    case DeviceCategory::rot: return RotRecord::wireSize;
    case DeviceCategory::environment: return EnvironmentRecord::wireSize;
    case DeviceCategory::unknown: return oldUnknownLayout ? UnknownRecord::oldWireSize : UnknownRecord::wireSize;
    }
    return 0;
}

bool decodeGatewayRecord(const uchar *w, int length, PowerManagementRecord &r, bool)
{
    if (!begin(w, length, r, r.wireSize))
        return false;
    r.channelNo = w[75];
    r.online = w[76];
    r.consumption = floatAt(w + 77);
    r.voltage = floatAt(w + 81);
    r.current = floatAt(w + 85);
    r.activePower = floatAt(w + 89);
    r.state = w[93];
    r.alarmFlags = w[94];
    timeAt(w + 95, r);
    return true;
}

bool decodeGatewayRecord(const uchar *w, int length, LightingRecord &r, bool)
{
    if (!begin(w, length, r, r.wireSize))
        return false;
    r.channelNo = w[75];
    r.online = w[76];
    r.state = w[77];
    r.level = w[78];
    r.colorTemperature = floatAt(w + 79);
    r.hue = wordAt(w + 83);
    r.saturation = w[85];
    timeAt(w + 86, r);
    return true;
}

bool decodeGatewayRecord(const uchar *w, int length, SecurityRecord &r, bool)
{
    if (!begin(w, length, r, r.wireSize))
        return false;
    r.zoneNo = w[75];
    r.online = w[76];
    r.alarm = w[77];
    r.auxByte = w[78];
    r.tamper = w[79];
    r.lowBattery = w[80];
    r.batteryFailure = w[81];
    std::memcpy(r.auxValue, w + 82, 4);
    r.batteryPercentage = w[86];
    // Bytes 87 to 92 mean what the device's type says.
    switch (r.typeNumber()) {
    case 1202:
        r.command = w[87];
        r.commandAux = w[88];
        break;
    case 1203:
        r.lockState = w[87];
        r.doorState = w[88];
        r.soundVolume = w[89];
        break;
    case 1206:
    case 1210: r.smokeGasType = w[87]; break;
    case 1204:
    case 1205:
    case 1208:
    case 1209: std::memcpy(r.sensorSettings, w + 87, 6); break;
    default: break;
    }
    timeAt(w + 93, r);
    return true;
}

bool decodeGatewayRecord(const uchar *w, int length, CurtainRecord &r, bool)
{
    if (!begin(w, length, r, r.wireSize))
        return false;
    r.curtainNo = w[75];
    r.online = w[76];
    r.level = w[77];
    r.runMode = w[78];
    r.calibrateMode = w[79];
    r.workMode = w[80];
    r.ledMode = w[81];
    timeAt(w + 82, r);
    return true;
}

bool decodeGatewayRecord(const uchar *w, int length, FanTemperatureRecord &r, bool)
{
    if (!begin(w, length, r, r.wireSize))
        return false;
    r.acNo = w[75];
    r.online = w[76];
    r.roomTemperature = qint8(w[77]);
    r.settingTemperature = w[78];
    r.state = w[79];
    r.workMode = w[80];
    r.fanMode = w[81];
    r.temperatureUnit = w[82];
    timeAt(w + 83, r);
    return true;
}

bool decodeGatewayRecord(const uchar *w, int length, SceneSwitchRecord &r, bool)
{
    if (!begin(w, length, r, r.wireSize))
        return false;
    r.keyNo = w[75];
    r.online = w[76];
    r.statusReverse = w[77];
    timeAt(w + 78, r);
    return true;
}

bool decodeGatewayRecord(const uchar *w, int length, RotRecord &r, bool)
{
    if (!begin(w, length, r, r.wireSize))
        return false;
    r.online = w[75];
    r.busSubnetId = w[76];
    r.busDeviceId = w[77];
    r.busDeviceType = wordAt(w + 78);
    timeAt(w + 80, r);
    return true;
}

bool decodeGatewayRecord(const uchar *w, int length, EnvironmentRecord &r, bool)
{
    if (!begin(w, length, r, r.wireSize))
        return false;
    r.environmentNo = w[75];
    r.online = w[76];
    std::memcpy(r.auxValue, w + 77, 4);
    r.batteryPercentage = w[81];
    // Bytes 82 to 108 hold the measurements the device's type and model have.
    switch (r.typeNumber()) {
    case 1301: r.temperature = floatAt(w + 82); break;
    case 1302: r.humidity = w[82]; break;
    case 1303:
        r.illuminance = floatAt(w + 82);
        if (modelIs(r, "RIZ300-OZE-DOV-UZA")) {
            r.temperature = floatAt(w + 86);
            r.humidity = w[90];
            r.co2 = floatAt(w + 91);
            r.pm25 = floatAt(w + 95);
            r.hcho = floatAt(w + 99);
            r.voc = floatAt(w + 103);
        }
        break;
    case 1314: r.pm25 = floatAt(w + 82); break;
    case 1315: r.co2 = floatAt(w + 82); break;
    case 1316: r.hcho = floatAt(w + 82); break;
    case 1317: r.voc = floatAt(w + 82); break;
    case 1319:
        r.temperature = floatAt(w + 82);
        r.humidity = w[86];
        if (modelIs(r, "ZE2RA-DI-3.0")) {
            r.pm25 = floatAt(w + 87);
            r.hcho = floatAt(w + 91);
        } else if (modelIs(r, "HS3AQ-EFA-3.0")) {
            r.co2 = floatAt(w + 87);
        }
        break;
    default: break;
    }
    timeAt(w + 109, r);
    return true;
}

bool decodeGatewayRecord(const uchar *w, int length, UnknownRecord &r, bool oldUnknownLayout)
{
    if (!begin(w, length, r, oldUnknownLayout ? r.oldWireSize : r.wireSize))
        return false;
    r.auxByte = w[75];
    r.online = w[76];
    // The older layout has 30 bytes before the time that nothing reads.
    timeAt(w + (oldUnknownLayout ? 107 : 77), r);
    return true;
}

QByteArray wireFromDetailContent(const QByteArray &content)
{
    if (content.size() < 5)
        return QByteArray();
    return content.mid(2, 2) + content.mid(5);
}

namespace {

void copyComment(GatewayDeviceRecord &to, const GatewayDeviceRecord &from, unsigned fields)
{
    if (fields & EditComment)
        std::memcpy(to.comment, from.comment, sizeof to.comment);
}

} // namespace

void copyEditedFields(PowerManagementRecord &to, const PowerManagementRecord &from, unsigned fields)
{
    copyComment(to, from, fields);
    if (fields & EditNumber)
        to.channelNo = from.channelNo;
    if (fields & EditState)
        to.state = from.state;
}

void copyEditedFields(LightingRecord &to, const LightingRecord &from, unsigned fields)
{
    copyComment(to, from, fields);
    if (fields & EditNumber)
        to.channelNo = from.channelNo;
    if (fields & EditState)
        to.state = from.state;
    if (fields & EditLevel)
        to.level = from.level;
    if (fields & EditColour) {
        to.hue = from.hue;
        to.saturation = from.saturation;
    }
    if (fields & EditColorTemperature)
        to.colorTemperature = from.colorTemperature;
}

void copyEditedFields(SecurityRecord &to, const SecurityRecord &from, unsigned fields)
{
    copyComment(to, from, fields);
    if (fields & EditNumber)
        to.zoneNo = from.zoneNo;
    if (fields & EditSensorSettings)
        std::memcpy(to.sensorSettings, from.sensorSettings, sizeof to.sensorSettings);
}

void copyEditedFields(CurtainRecord &to, const CurtainRecord &from, unsigned fields)
{
    copyComment(to, from, fields);
    if (fields & EditNumber)
        to.curtainNo = from.curtainNo;
    if (fields & EditLevel)
        to.level = from.level;
    if (fields & EditCurtainModes) {
        to.runMode = from.runMode;
        to.calibrateMode = from.calibrateMode;
        to.workMode = from.workMode;
        to.ledMode = from.ledMode;
    }
}

void copyEditedFields(FanTemperatureRecord &to, const FanTemperatureRecord &from, unsigned fields)
{
    copyComment(to, from, fields);
    if (fields & EditNumber)
        to.acNo = from.acNo;
}

void copyEditedFields(SceneSwitchRecord &to, const SceneSwitchRecord &from, unsigned fields)
{
    copyComment(to, from, fields);
    if (fields & EditNumber)
        to.keyNo = from.keyNo;
    if (fields & EditStatusReverse)
        to.statusReverse = from.statusReverse;
}

void copyEditedFields(EnvironmentRecord &to, const EnvironmentRecord &from, unsigned fields)
{
    copyComment(to, from, fields);
    if (fields & EditNumber)
        to.environmentNo = from.environmentNo;
}

void registerGatewayRecordTypes()
{
    qRegisterMetaType<PowerManagementRecord>("KezPowerManagement");
}
