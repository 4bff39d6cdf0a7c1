#include "converterrecords.h"


#include <QtEndian>

#include <cstring>

static_assert(sizeof(ConverterLightRecord) == 531, "a light record is 531 bytes");
static_assert(sizeof(ConverterSensorRecord) == 533, "a security-sensor record is 533 bytes");
static_assert(sizeof(ConverterCurtainRecord) == 527, "a curtain record is 527 bytes");
static_assert(sizeof(ConverterKeyRecord) == 527, "a remote-key record is 527 bytes");
static_assert(sizeof(ConverterUnknownRecord) == 520, "an unknown record is 520 bytes");

bool converterKindOfDeviceType(quint8 deviceType, ConverterKind &kind)
{
    switch (deviceType >> 4) {
    case 1: kind = ConverterKind::light; return true;
    case 2: kind = ConverterKind::sensor; return true;
    case 3: return false;
    case 4: kind = ConverterKind::curtain; return true;
    case 5: kind = ConverterKind::remoteKey; return true;
    default: kind = ConverterKind::other; return true;
    }
}

float ConverterSensorRecord::statusValue() const
{
    const quint32 bits = qFromBigEndian<quint32>(status);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QString converterText(const char (&field)[256])
{
    return QString::fromUtf8(field, int(qstrnlen(field, sizeof field)));
}

QString converterCommentText(const char (&field)[256])
{
    // The device's unused bytes at the end are shown as nothing.
    int length = int(qstrnlen(field, sizeof field));
    while (length > 0 && uchar(field[length - 1]) == 0xFF)
        --length;
    return QString::fromUtf8(field, length);
}

void copyConverterComment(char (&field)[256], const uchar *bytes, int length)
{
    // Kept as the device sent it, its unused 0xFF bytes too: a save that
    // leaves the comment alone sends them back.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, bytes, size_t(qBound(0, length, int(sizeof field) - 1)));
}

namespace {

// Content offsets of the detail reply.
constexpr int shortAddressAt = 4;
constexpr int commentAt = 6;
constexpr int modelAt = 16;
constexpr int endPointAt = 48;
constexpr int kindBytesAt = 50;

// The fields every kind has; false when the content lacks the kind's bytes.
template <class Record>
bool decodeCommon(const QByteArray &content, Record &r, int needed)
{
    r = Record();
    if (content.size() < needed)
        return false;
    const auto *c = reinterpret_cast<const uchar *>(content.constData());
    std::memcpy(r.recordNo, c + 1, 2);
    std::memcpy(r.shortAddress, c + shortAddressAt, 2);
    copyConverterComment(r.comment, c + commentAt, 10);
    std::memcpy(r.model, c + modelAt, 32);
    r.endPoint = c[endPointAt];
    r.deviceType = c[endPointAt + 1];
    return true;
}

const uchar *kindBytes(const QByteArray &content)
{
    return reinterpret_cast<const uchar *>(content.constData()) + kindBytesAt;
}

} // namespace

bool decodeConverterDetail(const QByteArray &content, ConverterLightRecord &r, bool restoreCapable)
{
    if (!decodeCommon(content, r, converterDetailLength(ConverterKind::light, restoreCapable)))
        return false;
    const uchar *k = kindBytes(content);
    r.channelNo = k[0];
    r.online = k[1];
    r.onOff = k[2];
    r.level = k[3];
    r.hueOrTemperature = k[4];
    r.saturation = k[5];
    r.powerSource = k[6];
    r.batteryPercent = k[7];
    if (restoreCapable) {
        r.restoreMode = k[8];
        r.restoreState = k[9];
        r.restoreLevel = k[10];
        r.restoreHueOrTemperature = k[11];
        r.restoreSaturation = k[12];
    }
    return true;
}

bool decodeConverterDetail(const QByteArray &content, ConverterCurtainRecord &r, bool)
{
    if (!decodeCommon(content, r, converterDetailLength(ConverterKind::curtain, false)))
        return false;
    const uchar *k = kindBytes(content);
    r.curtainNo = k[0];
    r.curtainStatusA = k[1];
    r.curtainStatusB = k[2];
    std::memcpy(r.lastUpdateTime, k + 3, 4);
    r.powerSource = k[7];
    r.batteryPercent = k[8];
    return true;
}

bool decodeConverterDetail(const QByteArray &content, ConverterSensorRecord &r, bool)
{
    if (!decodeCommon(content, r, converterDetailLength(ConverterKind::sensor, false)))
        return false;
    const uchar *k = kindBytes(content);
    r.zoneNo = k[0];
    std::memcpy(r.status, k + 1, 4);
    r.batteryPercent = k[5];
    std::memcpy(r.lastUpdateTime, k + 6, 4);
    r.secFunctionFlag = k[10];
    r.sec24HourMode = k[11];
    r.secMode = k[12];
    r.secDelay = k[13];
    r.powerSource = k[14];
    return true;
}

bool decodeConverterDetail(const QByteArray &content, ConverterKeyRecord &r, bool)
{
    if (!decodeCommon(content, r, converterDetailLength(ConverterKind::remoteKey, false)))
        return false;
    const uchar *k = kindBytes(content);
    r.keyNo = k[0];
    r.batteryPercent = k[1];
    std::memcpy(r.lastUpdateTime, k + 2, 4);
    r.remoteType = k[6];
    r.powerSource = k[7];
    r.combinationMode = k[8];
    return true;
}

bool decodeConverterDetail(const QByteArray &content, ConverterUnknownRecord &r, bool)
{
    if (!decodeCommon(content, r, converterDetailLength(ConverterKind::other, false)))
        return false;
    const uchar *k = kindBytes(content);
    r.powerSource = k[0];
    r.batteryPercent = k[1];
    return true;
}

int converterDetailLength(ConverterKind kind, bool restoreCapable)
{
    switch (kind) {
    case ConverterKind::light: return kindBytesAt + (restoreCapable ? 13 : 8);
    case ConverterKind::curtain: return kindBytesAt + 9;
    case ConverterKind::sensor: return kindBytesAt + 15;
    case ConverterKind::remoteKey: return kindBytesAt + 9;
    case ConverterKind::other: return kindBytesAt + 2;
    }
    return kindBytesAt + 2;
}

int converterStatusEntrySize(ConverterKind kind, bool restoreCapable)
{
    switch (kind) {
    case ConverterKind::light: return restoreCapable ? 16 : 11;
    case ConverterKind::curtain: return 12;
    case ConverterKind::sensor: return 19;
    case ConverterKind::remoteKey: return 12;
    case ConverterKind::other: return 0;
    }
    return 0;
}

void applyStatusEntry(ConverterLightRecord &r, const uchar *e, bool restoreCapable)
{
    std::memcpy(r.shortAddress, e + 2, 2);
    r.deviceType = e[4];
    r.channelNo = e[5];
    r.online = e[6];
    r.onOff = e[7];
    r.level = e[8];
    r.hueOrTemperature = e[9];
    r.saturation = e[10];
    if (restoreCapable) {
        r.restoreMode = e[11];
        r.restoreState = e[12];
        r.restoreLevel = e[13];
        r.restoreHueOrTemperature = e[14];
        r.restoreSaturation = e[15];
    }
}

void applyStatusEntry(ConverterCurtainRecord &r, const uchar *e, bool)
{
    std::memcpy(r.shortAddress, e + 2, 2);
    r.deviceType = e[4];
    r.curtainNo = e[5];
    r.curtainStatusA = e[6];
    r.curtainStatusB = e[7];
    std::memcpy(r.lastUpdateTime, e + 8, 4);
}

void applyStatusEntry(ConverterSensorRecord &r, const uchar *e, bool)
{
    std::memcpy(r.shortAddress, e + 2, 2);
    r.deviceType = e[4];
    r.zoneNo = e[5];
    std::memcpy(r.status, e + 6, 4);
    r.batteryPercent = e[10];
    std::memcpy(r.lastUpdateTime, e + 11, 4);
    r.secFunctionFlag = e[15];
    r.sec24HourMode = e[16];
    r.secMode = e[17];
    r.secDelay = e[18];
}

void applyStatusEntry(ConverterKeyRecord &r, const uchar *e, bool)
{
    std::memcpy(r.shortAddress, e + 2, 2);
    r.deviceType = e[4];
    r.keyNo = e[5];
    r.batteryPercent = e[6];
    std::memcpy(r.lastUpdateTime, e + 7, 4);
    r.remoteType = e[11];
}

void applyStatusEntry(ConverterUnknownRecord &, const uchar *, bool)
{
    // Other devices have no status entries.
}

void copyEditedFields(ConverterLightRecord &to, const ConverterLightRecord &from, unsigned fields)
{
    if (fields & ConverterEditNumber)
        to.channelNo = from.channelNo;
    if (fields & ConverterEditComment)
        std::memcpy(to.comment, from.comment, sizeof to.comment);
    if (fields & ConverterEditLightState) {
        to.onOff = from.onOff;
        to.level = from.level;
        to.hueOrTemperature = from.hueOrTemperature;
        to.saturation = from.saturation;
    }
    if (fields & ConverterEditRestore) {
        to.restoreMode = from.restoreMode;
        to.restoreState = from.restoreState;
        to.restoreLevel = from.restoreLevel;
        to.restoreHueOrTemperature = from.restoreHueOrTemperature;
        to.restoreSaturation = from.restoreSaturation;
    }
}

void copyEditedFields(ConverterCurtainRecord &to, const ConverterCurtainRecord &from, unsigned fields)
{
    if (fields & ConverterEditNumber)
        to.curtainNo = from.curtainNo;
    if (fields & ConverterEditComment)
        std::memcpy(to.comment, from.comment, sizeof to.comment);
    if (fields & ConverterEditCurtainLevel)
        to.curtainStatusA = from.curtainStatusA;
}

void copyEditedFields(ConverterSensorRecord &to, const ConverterSensorRecord &from, unsigned fields)
{
    if (fields & ConverterEditNumber)
        to.zoneNo = from.zoneNo;
    if (fields & ConverterEditComment)
        std::memcpy(to.comment, from.comment, sizeof to.comment);
    if (fields & ConverterEditSecurity) {
        to.secFunctionFlag = from.secFunctionFlag;
        to.sec24HourMode = from.sec24HourMode;
        to.secMode = from.secMode;
        to.secDelay = from.secDelay;
    }
    if (fields & ConverterEditSensorStatus)
        std::memcpy(to.status, from.status, sizeof to.status);
}

void copyEditedFields(ConverterKeyRecord &to, const ConverterKeyRecord &from, unsigned fields)
{
    if (fields & ConverterEditNumber)
        to.keyNo = from.keyNo;
    if (fields & ConverterEditComment)
        std::memcpy(to.comment, from.comment, sizeof to.comment);
    if (fields & ConverterEditCombination)
        to.combinationMode = from.combinationMode;
    if (fields & ConverterEditRemoteType)
        to.remoteType = from.remoteType;
}
