#include "gatewaystatetexts.h"

#include "globals.h"
#include "queryhelpers.h"
#include "statetext.h"

namespace GatewayStateTexts {

namespace {

QString onOff(int state)
{
    return StateText::value(state ? QStringLiteral("On") : QStringLiteral("Off"));
}

QString number(int value)
{
    return StateText::value(QString::number(value));
}

QString percent(int value)
{
    return StateText::value(QString::number(value) + QLatin1Char('%'));
}

QString fixed(double value, int decimals, const QString &unit)
{
    return StateText::value(QString::asprintf("%.*f", decimals, value) + unit);
}

} // namespace

LightKind lightKind(int typeCode)
{
    switch (typeCode) {
    case 1105: case 1106: case 1107: case 1108: case 1124: case 1125: return LightKind::Dimmer;
    case 1109: return LightKind::ColorTemperature;
    case 1110: return LightKind::Color;
    default: return LightKind::OnOff;
    }
}

bool isFanDevice(int typeCode)
{
    return typeCode == 1305 || typeCode == 1350 || typeCode == 1351;
}

QString of(const PowerManagementRecord &record, const GatewayInfo &)
{
    StateText text;
    text.entry(QStringLiteral("State"), onOff(record.state))
        .entry(QStringLiteral("Consumption"), fixed(record.consumption, 2, QStringLiteral("(KWh)")))
        .entry(QStringLiteral("Voltage"), fixed(record.voltage, 1, QStringLiteral("(V)")))
        .entry(QStringLiteral("Current"), fixed(record.current, 2, QStringLiteral("(A)")))
        .entry(QStringLiteral("ActivePower"), fixed(record.activePower, 1, QStringLiteral("(W)")));
    static const char *const alarms[] = {"Excessive instantaneous power", "Excessive instantaneous voltage",
                                         "Excessive instantaneous current"};
    QStringList fragments;
    for (int bit = 0; bit < 3; ++bit) {
        if (record.alarmFlags & (1 << bit))
            fragments << StateText::alarm(QString::fromLatin1(alarms[bit]));
    }
    text.alarms(QStringLiteral("Alarm"), fragments);
    return text.finish(record.lastUpdateTime);
}

QString of(const LightingRecord &record, const GatewayInfo &)
{
    StateText text;
    text.entry(QStringLiteral("State"), onOff(record.state));
    const LightKind kind = lightKind(record.typeNumber());
    if (kind != LightKind::OnOff)
        text.entry(QStringLiteral("Level"), percent(record.level));
    if (kind == LightKind::ColorTemperature)
        text.entry(QStringLiteral("Temperature"),
                   StateText::value(QString::number(int(record.colorTemperature)) + QStringLiteral("(Kelvin)")));
    if (kind == LightKind::Color) {
        text.entry(QStringLiteral("HUE"), number(record.hue));
        text.entry(QStringLiteral("Saturation"), number(record.saturation));
    }
    return text.finish(record.lastUpdateTime);
}

QString of(const SecurityRecord &record, const GatewayInfo &gateway)
{
    StateText text;
    const int type = record.typeNumber();
    const auto alarmAndTamper = [&](bool motion) {
        const QString alarm = record.alarm ? (motion ? QStringLiteral("Movement") : QStringLiteral("Detected"))
                                           : (motion ? QStringLiteral("No Movement") : QStringLiteral("Normal"));
        text.entry(QStringLiteral("Alarm"), StateText::value(alarm));
        text.entry(QStringLiteral("Tamper"),
                   StateText::value(record.tamper ? QStringLiteral("Detected") : QStringLiteral("Normal")));
    };
    const auto lockWord = [](int state) {
        switch (state) {
        case 2: return QStringLiteral("Unlock");
        case 3: return QStringLiteral("Internal Locked");
        case 1: return QStringLiteral("External Locked");
        default: return QStringLiteral("Not Fully Locked");
        }
    };
    switch (type) {
    case 1202: {
        const char *command = record.command == 3 ? "Fire Alarm"
                              : record.command == 4 ? "Panic Alarm"
                              : record.command == 2 ? "Emergency Alarm" : nullptr;
        if (command)
            text.entry(QStringLiteral("Command "), StateText::alarm(QString::fromLatin1(command)));
        break;
    }
    case 1203:
        if (isSecondLockKind(record, gateway)) {
            text.entry(QStringLiteral("State"), StateText::value(lockWord(record.lockState)));
            break;
        }
        if (record.lockState != 0xFF)
            text.entry(QStringLiteral("State"), StateText::value(lockWord(record.lockState)));
        if (record.doorState != 0xFF)
            text.entry(QStringLiteral("DoorState"),
                       StateText::value(record.doorState == 0 ? QStringLiteral("Open") : QStringLiteral("Closed")));
        text.entry(QStringLiteral("SoundVolume"), record.soundVolume ? number(record.soundVolume)
                                                                      : StateText::value(QStringLiteral("Mute")));
        break;
    case 1204: case 1207: case 1208: case 1209: alarmAndTamper(false); break;
    case 1205: alarmAndTamper(true); break;
    case 1206: case 1210: {
        alarmAndTamper(false);
        static const char *const gases[] = {"Smoke detection", "CO concentration detection",
                                            "CO2 concentration detection", "Natural gas concentration detection",
                                            "Petroleum liquefied gas detection", "Unknown gas detection"};
        QStringList fragments;
        for (int bit = 0; bit < 6; ++bit) {
            if (record.smokeGasType & (1 << bit))
                fragments << StateText::alarm(QString::fromLatin1(gases[bit]));
        }
        text.alarms(QStringLiteral("SmokeGasType"), fragments);
        break;
    }
    default: break;
    }
    const QString battery = QString::number(record.batteryPercentage) + QLatin1Char('%');
    if (record.batteryFailure)
        text.entry(QStringLiteral("BatteryStatus"), StateText::alarm(QStringLiteral("Battery failure")));
    else if (record.lowBattery)
        text.entry(QStringLiteral("BatteryPercentage"), StateText::alarm(battery));
    else if (record.batteryPercentage)
        text.entry(QStringLiteral("BatteryPercentage"), StateText::value(battery));
    return text.finish(record.lastUpdateTime);
}

QString of(const CurtainRecord &record, const GatewayInfo &)
{
    StateText text;
    text.entry(QStringLiteral("Level"), percent(record.level))
        .entry(QStringLiteral("RunMode"), StateText::value(record.runMode ? QStringLiteral("Reverse") : QStringLiteral("Normal")))
        .entry(QStringLiteral("CalibrateMode"),
               StateText::value(record.calibrateMode ? QStringLiteral("Calibrate") : QStringLiteral("Normal")))
        .entry(QStringLiteral("WorkMode"), StateText::value(record.workMode ? QStringLiteral("Standby") : QStringLiteral("Normal")))
        .entry(QStringLiteral("LEDMode"), StateText::value(record.ledMode ? QStringLiteral("Display according to the status")
                                                                          : QStringLiteral("No display")));
    return text.finish(record.lastUpdateTime);
}

QString of(const FanTemperatureRecord &record, const GatewayInfo &)
{
    const QString unit = record.temperatureUnit == 0 ? QStringLiteral("\u00B0C") : QStringLiteral("\u00B0F");
    const auto degrees = [&unit](int value) { return StateText::value(QStringLiteral("%1(%2)").arg(value).arg(unit)); };
    const auto workWord = [](int mode) {
        switch (mode) {
        case 1: return QStringLiteral("Heat");
        case 2: return QStringLiteral("FAN");
        case 3: return QStringLiteral("Auto");
        default: return QStringLiteral("Cool");
        }
    };
    const auto fanWord = [](int mode) {
        switch (mode) {
        case 1: return QStringLiteral("High");
        case 2: return QStringLiteral("Medium");
        case 3: return QStringLiteral("Low");
        default: return QStringLiteral("Auto");
        }
    };
    StateText text;
    text.entry(QStringLiteral("State"), onOff(record.state));
    text.entry(QStringLiteral("RoomTemperature"), degrees(record.roomTemperature));
    if (record.state) {
        if (!isFanDevice(record.typeNumber())) {
            if (record.workMode != 2)
                text.entry(QStringLiteral("SettingTemperature"), degrees(record.settingTemperature));
            text.entry(QStringLiteral("WorkMode"), StateText::value(workWord(record.workMode)));
        }
        text.entry(QStringLiteral("FanMode"), StateText::value(fanWord(record.fanMode)));
    }
    return text.finish(record.lastUpdateTime);
}

QString of(const SceneSwitchRecord &record, const GatewayInfo &)
{
    StateText text;
    text.entry(QStringLiteral("On/Off Status Reverse"),
               StateText::value(record.statusReverse ? QStringLiteral("Enable") : QStringLiteral("Disable")));
    return text.finish(record.lastUpdateTime);
}

QString of(const EnvironmentRecord &record, const GatewayInfo &)
{
    const QString model = record.modelText();
    const QString micrograms = QStringLiteral("(\u00B5g/m\u00B3)");
    const QString milligrams = QStringLiteral("(mg/m\u00B3)");
    StateText text;
    const auto temperature = [&] { text.entry(QStringLiteral("Temperature"), fixed(record.temperature, 1, QStringLiteral("(\u00B0C)"))); };
    const auto humidity = [&] { text.entry(QStringLiteral("Humidity"), percent(record.humidity)); };
    const auto illuminance = [&] { text.entry(QStringLiteral("Illuminance"), fixed(record.illuminance, 1, QStringLiteral("(Lux)"))); };
    const auto co2 = [&] { text.entry(QStringLiteral("CO2"), fixed(record.co2, 2, QStringLiteral("(ppm)"))); };
    const auto pm25 = [&] { text.entry(QStringLiteral("PM2.5"), fixed(record.pm25, 2, micrograms)); };
    const auto battery = [&] {
        text.entry(QStringLiteral("BatteryPercentage"),
                   StateText::value(record.batteryPercentage ? QString::number(record.batteryPercentage) + QLatin1Char('%')
                                                             : QStringLiteral("???")));
    };
    switch (record.typeNumber()) {
    case 1301: temperature(); battery(); break;
    case 1302: humidity(); battery(); break;
    case 1303:
        illuminance();
        if (model == QLatin1String("RIZ300-OZE-DOV-UZA")) {
            temperature(); humidity(); co2(); pm25();
            text.entry(QStringLiteral("HCHO"), fixed(record.hcho / 1000.0, 2, milligrams));
            text.entry(QStringLiteral("TVOC"), fixed(record.voc / 1000.0, 2, milligrams));
        }
        battery();
        break;
    case 1314: pm25(); break;
    case 1315: co2(); break;
    case 1316: text.entry(QStringLiteral("HCHO"), fixed(record.hcho, 2, micrograms)); break;
    case 1317: text.entry(QStringLiteral("VOC"), fixed(record.voc, 2, micrograms)); break;
    case 1319:
        temperature(); humidity();
        if (model == QLatin1String("ZE2RA-DI-3.0")) {
            pm25();
            text.entry(QStringLiteral("HCHO"), fixed(record.hcho / 1000.0, 3, milligrams));
        } else if (model == QLatin1String("HS3AQ-EFA-3.0")) {
            co2();
        }
        battery();
        break;
    default: return QString();
    }
    return text.finish(record.lastUpdateTime);
}

QString of(const UnknownRecord &record, const GatewayInfo &)
{
    return StateText().finish(record.lastUpdateTime);
}

QString rot(const RotRecord &record, bool conflict)
{
    QString model;
    const QString sql = QStringLiteral("select model from tbl_map_type where type=?");
    const QVariantList values{int(record.busDeviceType)};
    if (queryExistsIn(sql, receiveDatabase, values))
        queryStringIn(sql, QStringLiteral("model"), model, receiveDatabase, values);
    else
        model = QString::asprintf("0x%04x", record.busDeviceType).toUpper();
    StateText text;
    if (conflict)
        text.markup(QStringLiteral("<html><img src=':/myImages/png/conflict.png' width='20' height='20'></html>"));
    text.entry(QStringLiteral("Subnet Id"), number(record.busSubnetId))
        .entry(QStringLiteral("Device Id"), number(record.busDeviceId))
        .entry(QStringLiteral("Model"), StateText::value(model));
    return text.finish(record.lastUpdateTime);
}

} // namespace GatewayStateTexts
