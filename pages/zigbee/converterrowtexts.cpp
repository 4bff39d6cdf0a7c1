#include "converterrowtexts.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cmath>

namespace ConverterRowTexts {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ZigbeeDeviceTemplate0", text);
}

int subType(quint8 deviceType) { return deviceType & 0x0F; }
int kindOf(quint8 deviceType) { return deviceType >> 4; }

QString text(const char (&field)[256])
{
    return converterText(field);
}

// The power-source and battery columns: only battery devices fill them.
QStringList power(quint8 powerSource, quint8 batteryPercent)
{
    if ((powerSource & 0x7F) != 3)
        return {tr("N/A"), tr("N/A")};
    return {tr("Battery"), batteryPercent == 0xFF ? tr("Unknown") : QStringLiteral("%1%").arg(batteryPercent)};
}

// The columns every kind starts with: comment, model.
QStringList head(const char (&comment)[256], const char (&model)[256])
{
    return {converterCommentText(comment), text(model)};
}

QString powerOnStatus(const ConverterLightRecord &record, const ConverterInfo &converter)
{
    if (!converter.restoreCapable())
        return tr("N/A");
    if (record.restoreMode == 1)
        return tr("Restore Same Before Power Off");
    QString shown = tr("Restore Specify Value");
    const int sub = subType(record.deviceType);
    if (kindOf(record.deviceType) != 1 || sub < 1 || sub > 4)
        return shown;
    shown += record.restoreState ? tr(",On") : tr(",Off");
    if (sub >= 2)
        shown += QStringLiteral(",%1%").arg(record.restoreLevel);
    if (sub == 3)
        shown += tr(",Hue %1,Saturation %2").arg(record.restoreHueOrTemperature).arg(record.restoreSaturation);
    if (sub == 4)
        shown += tr(",Temperature %1").arg(colourTemperature(record.restoreHueOrTemperature));
    return shown;
}

} // namespace

QStringList headers(ConverterKind kind)
{
    const QStringList start{tr("Record NO."), tr("Comment"), tr("Model"), tr("Device Type")};
    switch (kind) {
    case ConverterKind::light:
        return start + QStringList{tr("Short Address"), tr("EndPoint"), tr("Channel NO."), tr("On/Off"), tr("Level"),
                                   tr("Hue/Temperature"), tr("PowerSource"), tr("BatteryPercent"), tr("Power On Status")};
    case ConverterKind::curtain:
        return start + QStringList{tr("Short Address"), tr("EndPoint"), tr("Curtain NO."), tr("PowerSource"),
                                   tr("BatteryPercent"), tr("Last Update Time")};
    case ConverterKind::sensor:
        return start + QStringList{tr("Short Address"), tr("EndPoint"), tr("Zone NO."), tr("Status"),
                                   tr("SecFunctionFlag"), tr("Sec24HourMode"), tr("SecMode"), tr("SecDelay"),
                                   tr("PowerSource"), tr("BatteryPercent"), tr("Last Update Time")};
    case ConverterKind::remoteKey:
        return start + QStringList{tr("Remote Type"), tr("Short Address"), tr("EndPoint"), tr("Key NO."),
                                   tr("PowerSource"), tr("BatteryPercent"), tr("Last Update Time")};
    case ConverterKind::other:
        return {tr("Record NO."), tr("Comment"), tr("Model"), tr("Short Address"), tr("EndPoint"), tr("PowerSource"),
                tr("BatteryPercent")};
    }
    return {};
}

QVector<int> widths(ConverterKind kind)
{
    switch (kind) {
    case ConverterKind::light: return {100, 250, 150, 150, 150, 80, 100, 80, 80, 120, 120, 120};
    case ConverterKind::curtain: return {100, 250, 150, 150, 150, 100, 100, 150, 150};
    case ConverterKind::sensor: return {100, 250, 150, 150, 150, 80, 80, 80, 150, 150, 80, 80, 100, 100};
    case ConverterKind::remoteKey: return {100, 250, 150, 150, 150, 150, 100, 100, 150, 150};
    case ConverterKind::other: return {150, 250, 150, 150, 150, 150};
    }
    return {};
}

QString shortAddress(const quint8 (&address)[2])
{
    const int value = address[0] << 8 | address[1];
    return QStringLiteral("%1,%2(0x%3)").arg(address[0]).arg(address[1]).arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

QString userNumber(quint8 number)
{
    return number == 0xFF ? tr("Unused") : QString::number(number);
}

QString sensorStatus(float status)
{
    // Truncated toward zero; what does not fit an int is unknown.
    if (!std::isfinite(status) || std::fabs(status) >= 2147483648.0f)
        return tr("Unknown");
    switch (int(status)) {
    case 0: return tr("Normal");
    case 1: return tr("Detected");
    case 2: return tr("Tampered");
    default: return tr("Unknown");
    }
}

int colourTemperature(quint8 level)
{
    return 6500 - 38 * qMin(int(level), 100);
}

QString updateTime(const quint8 (&seconds)[4])
{
    const quint32 value = quint32(seconds[0]) << 24 | quint32(seconds[1]) << 16 | quint32(seconds[2]) << 8 | seconds[3];
    return QDateTime::fromSecsSinceEpoch(qint64(value), Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QStringList cells(const ConverterLightRecord &record, const ConverterInfo &converter)
{
    const int sub = subType(record.deviceType);
    const bool light = kindOf(record.deviceType) == 1;
    const char *types[] = {"OnOff Light", "Dimmable Light", "Color Dimmable Light", "Temperature Light"};
    QStringList texts = head(record.comment, record.model);
    texts << (light && sub >= 1 && sub <= 4 ? tr(types[sub - 1]) : tr("Unknown"));
    texts << shortAddress(record.shortAddress) << QString::number(record.endPoint) << userNumber(record.channelNo);
    const bool known = light && sub >= 1 && sub <= 4;
    texts << (known ? (record.onOff ? tr("On") : tr("Off")) : tr("N/A"));
    texts << (known && sub >= 2 ? QStringLiteral("%1%").arg(record.level) : tr("N/A"));
    QString hue = tr("N/A");
    if (light && sub == 3)
        hue = QString::number(record.hueOrTemperature);
    else if (light && sub == 4)
        hue = QString::number(colourTemperature(record.hueOrTemperature));
    texts << hue << power(record.powerSource, record.batteryPercent) << powerOnStatus(record, converter);
    return texts;
}

QStringList cells(const ConverterCurtainRecord &record, const ConverterInfo &)
{
    QStringList texts = head(record.comment, record.model);
    texts << (kindOf(record.deviceType) == 4 ? tr("Curtain") : tr("Unknown"));
    texts << shortAddress(record.shortAddress) << QString::number(record.endPoint) << userNumber(record.curtainNo);
    texts << power(record.powerSource, record.batteryPercent) << updateTime(record.lastUpdateTime);
    return texts;
}

QStringList cells(const ConverterSensorRecord &record, const ConverterInfo &)
{
    const int sub = kindOf(record.deviceType) == 2 ? subType(record.deviceType) : 0;
    const char *types[] = {"ContactSwitch", "MotionSensor", "FireSensor", "WaterSensor", "KeyChain", "GasSensor", "Siren"};
    const bool known = sub >= 1 && sub <= 7;
    const bool withStatus = known && sub != 5;
    const bool withSecurity = sub == 1 || sub == 2;
    QStringList texts = head(record.comment, record.model);
    texts << (known ? tr(types[sub - 1]) : tr("Unknown"));
    texts << shortAddress(record.shortAddress) << QString::number(record.endPoint) << userNumber(record.zoneNo);
    texts << (withStatus ? sensorStatus(record.statusValue()) : tr("N/A"));
    QString flag = tr("N/A"), hours = tr("N/A"), mode = QStringLiteral("N/A"), delay = tr("N/A");
    if (withSecurity) {
        flag = record.secFunctionFlag == 1 ? tr("Enable") : tr("Disable");
        switch (record.sec24HourMode) {
        case 1: hours = tr("Fire"); break;
        case 2: hours = tr("Gas"); break;
        case 4: hours = tr("Panic"); break;
        case 8: hours = tr("Salience Emergency"); break;
        case 16: hours = tr("Current"); break;
        default: break;
        }
        const char *modes[] = {"Vacation;", "Away;", "Night;", "Night With Guest;", "Day;"};
        QString modeText;
        for (int bit = 0; bit < 5; ++bit) {
            if (record.secMode & (1 << bit))
                modeText += tr(modes[bit]);
        }
        if (record.secDelay & 0x80) {
            modeText += tr("Delay;");
            const char *factors[] = {"1X", "2X", "4X"};
            for (int bit = 0; bit < 3; ++bit) {
                if (record.secDelay & (1 << bit)) {
                    delay = tr(factors[bit]);
                    break;
                }
            }
        }
        if (!modeText.isEmpty())
            mode = modeText;
    }
    texts << flag << hours << mode << delay;
    texts << power(record.powerSource, record.batteryPercent) << updateTime(record.lastUpdateTime);
    return texts;
}

QStringList cells(const ConverterKeyRecord &record, const ConverterInfo &)
{
    QStringList texts = head(record.comment, record.model);
    texts << (kindOf(record.deviceType) == 5 ? tr("Remote Key") : tr("Unknown"));
    texts << (record.remoteType == 1 ? tr("Hand") : tr("Wall"));
    texts << shortAddress(record.shortAddress) << QString::number(record.endPoint) << userNumber(record.keyNo);
    texts << power(record.powerSource, record.batteryPercent) << updateTime(record.lastUpdateTime);
    return texts;
}

QStringList cells(const ConverterUnknownRecord &record, const ConverterInfo &)
{
    QStringList texts = head(record.comment, record.model);
    texts << shortAddress(record.shortAddress) << QString::number(record.endPoint);
    texts << power(record.powerSource, record.batteryPercent);
    return texts;
}

} // namespace ConverterRowTexts
