// The State cells of the gateway page's tables, written out whole: the
// entries each category shows, the alarm lists, the battery rules, the
// temperature and concentration formats, and device texts that stay text.
#include "gatewaystatetexts.h"
#include "statetext.h"

#include <QtTest>

#include <cstring>

namespace {

// The pieces are built to be joined: a name ends in a colon, a value in a comma. A list in square
// brackets therefore has to drop the comma of its last value itself, which the alarm rows do with
// chopped(1).
const QString grey = QStringLiteral("<font style='color:darkGray;'>\"%1\"</font>:");
const QString orange = QStringLiteral("<font style='font-size:18px;font-weight:bold;color:#ff8000;'>\"%1\"</font>,");
const QString red = QStringLiteral("<font style='font-size:18px;font-weight:bold;color:red;'>\"%1\"</font>,");

// 2024-12-31 23:59:59
const quint8 lastYear[7] = {0x07, 0xE8, 0x0C, 0x1F, 0x17, 0x3B, 0x3B};
// The year takes two bytes, high byte first: 0x07 * 256 + 0xE8 = 2024. This entry ends in the
// closing brace instead of a comma, so it has to come last.
const QString lastYearEntry = QStringLiteral(
    "<font style='color:darkGray;'>\"LastUpdateTime\"</font>:"
    "<font style='font-size:18px;font-weight:bold;color:#ff8000;'>\"2024-12-31 23:59:59\"</font>}");

// Joins one grey name and one coloured value. Red is passed for the values the page is expected to
// stress, such as a battery failure.
QString entry(const QString &name, const QString &value, const QString &colour = orange)
{
    return grey.arg(name) + colour.arg(value);
}

// Opens the brace that lastYearEntry closes. With no entries the result is the time alone in
// braces, which several rows expect for devices with nothing to show.
QString wrap(const QString &entries)
{
    return QLatin1Char('{') + entries + lastYearEntry;
}

// Copies at most 4 type bytes and 32 model bytes, without a terminator. Bytes past a shorter text,
// and fields a test does not set, keep what the record type starts with, and the expected texts
// count on those starting values.
template <class Record>
Record stamped(const char *type, const char *model = "")
{
    Record record;
    std::memcpy(record.typeCode, type, qMin<size_t>(4, std::strlen(type)));
    std::memcpy(record.modelId, model, qMin<size_t>(32, std::strlen(model)));
    std::memcpy(record.lastUpdateTime, lastYear, 7);
    return record;
}

// The gateway used wherever the layout is not the point of the test. Only the security rows vary
// gateway type and firmware.
const GatewayInfo newer{1, 2, 0x80B5, 1.0f};

} // namespace

// Apart from the HCHO decimals and the escaping test, each case compares the complete cell text,
// so a missing, extra or reordered entry fails as surely as a wrong value.
class TestZigbeeStateTexts : public QObject
{
    Q_OBJECT

private slots:
    // The rows fix the meaning of the bits: bit 0 is power, bit 1 voltage, bit 2 current. With
    // only bit 3 set the whole Alarm entry is left out, not shown as an empty list.
    void powerManagement_data()
    {
        QTest::addColumn<int>("alarms");
        QTest::addColumn<QString>("alarmEntry");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("bit 3 only is not shown") << 0x08 << QString();
        // 0x05 sets bits 0 and 2. The items follow bit order, and the last one loses its comma
        // before the closing bracket.
        QTest::newRow("power and current") << 0x05
            << grey.arg("Alarm") + "[" + red.arg("Excessive instantaneous power")
                   + red.arg("Excessive instantaneous current").chopped(1) + "],";
        QTest::newRow("voltage") << 0x02 << grey.arg("Alarm") + "[" + red.arg("Excessive instantaneous voltage").chopped(1) + "],";
    }

    void powerManagement()
    {
        QFETCH(int, alarms);
        QFETCH(QString, alarmEntry);
        auto record = stamped<PowerManagementRecord>("1001");
        record.state = 1;
        record.consumption = 1.25f;
        // 229.75 lies halfway between two one-decimal values and must become 229.8. Voltage and
        // power show one decimal, consumption and current two, so 0.4321 becomes 0.43.
        record.voltage = 229.75f;
        record.current = 0.4321f;
        record.activePower = 98.66f;
        record.alarmFlags = quint8(alarms);
        QCOMPARE(GatewayStateTexts::of(record, newer),
                 wrap(entry("State", "On") + entry("Consumption", "1.25(KWh)") + entry("Voltage", "229.8(V)")
                      + entry("Current", "0.43(A)") + entry("ActivePower", "98.7(W)") + alarmEntry));
    }

    // Every row uses the same record values, so the type code alone decides which entries appear.
    void lighting_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QString>("entries");
        const QString on = entry("State", "On");
        QTest::newRow("on/off 1104") << QByteArray("1104") << on;
        QTest::newRow("on/off 1111") << QByteArray("1111") << on;
        // A type code without digits still gets the plain on/off text.
        QTest::newRow("no digits") << QByteArray("    ") << on;
        QTest::newRow("dimmer 1124") << QByteArray("1124") << on + entry("Level", "80%");
        QTest::newRow("dimmer 1125") << QByteArray("1125") << on + entry("Level", "80%");
        QTest::newRow("temperature") << QByteArray("1109") << on + entry("Level", "80%") + entry("Temperature", "2700(Kelvin)");
        QTest::newRow("colour") << QByteArray("1110") << on + entry("Level", "80%") + entry("HUE", "300") + entry("Saturation", "200");
    }

    void lighting()
    {
        QFETCH(QByteArray, type);
        QFETCH(QString, entries);
        auto record = stamped<LightingRecord>(type.constData());
        // The state is 2 and the text must still be On, so On is not tied to the value 1.
        record.state = 2;
        record.level = 80;
        record.hue = 300;
        record.saturation = 200;
        // The fraction is cut, not rounded: 2700.9 is expected as 2700.
        record.colorTemperature = 2700.9f;
        QCOMPARE(GatewayStateTexts::of(record, newer), wrap(entries));
    }

    void security_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("gatewayType");
        QTest::addColumn<float>("firmware");
        QTest::addColumn<QVector<int>>("values");   // alarm, tamper, command, smoke, lock, door, volume, lowBattery, failure, percent
        QTest::addColumn<QString>("entries");
        // 0xFF stands in the lock and door places because 0 already means something there: a door
        // state of 0 reads Open.
        const QVector<int> quiet{0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0};
        // Works on a copy of quiet, so rows do not affect each other. The first number of each
        // pair is a position in the values column and must match the order in which security()
        // reads it.
        const auto with = [&quiet](std::initializer_list<std::pair<int, int>> set) {
            QVector<int> v = quiet;
            for (const auto &s : set)
                v[s.first] = s.second;
            return v;
        };
        QTest::newRow("siren, no battery") << QByteArray("1201") << QByteArray() << 0x80B5 << 1.0f << quiet << QString();
        // Low battery, failure and 40 percent are all set, yet only the failure may appear.
        QTest::newRow("battery failure wins") << QByteArray("1201") << QByteArray() << 0x80B5 << 1.0f
            << with({{7, 1}, {8, 1}, {9, 40}}) << entry("BatteryStatus", "Battery failure", red);
        // Zero percent is shown, in red, because the low battery flag is set. Without the flag, as
        // in the siren row, zero percent gives no battery entry.
        QTest::newRow("low battery 0%") << QByteArray("1201") << QByteArray() << 0x80B5 << 1.0f << with({{7, 1}})
            << entry("BatteryPercentage", "0%", red);
        QTest::newRow("battery 55%") << QByteArray("1201") << QByteArray() << 0x80B5 << 1.0f << with({{9, 55}})
            << entry("BatteryPercentage", "55%");
        // The space after Command belongs to the expected text.
        QTest::newRow("key fob fire") << QByteArray("1202") << QByteArray() << 0x80B5 << 1.0f << with({{2, 3}})
            << entry("Command ", "Fire Alarm", red);
        QTest::newRow("key fob other command") << QByteArray("1202") << QByteArray() << 0x80B5 << 1.0f << with({{2, 1}}) << QString();
        // Firmware 1.31 is just below the limit for the second layout. Lock and door at 0xFF are
        // left out here, while volume 0 reads Mute.
        QTest::newRow("first lock, nothing reported") << QByteArray("1203") << QByteArray("RH-4DL02R-LDF8") << 0x80AF
            << 1.31f << quiet << entry("SoundVolume", "Mute");
        // The lower case model keeps the first layout even on 0x80B5, where the upper case one
        // gets the second, so the model comparison is case sensitive.
        QTest::newRow("first lock, states") << QByteArray("1203") << QByteArray("rh-4dl02r-ldf8") << 0x80B5 << 1.0f
            << with({{4, 2}, {5, 0}, {6, 7}}) << entry("State", "Unlock") + entry("DoorState", "Open") + entry("SoundVolume", "7");
        // The limit itself counts as second layout. The same 0xFF that the first layout hides
        // reads Not Fully Locked here.
        QTest::newRow("second lock from 1.32") << QByteArray("1203") << QByteArray("RH-4DL02R-LDF8") << 0x80AF << 1.32f
            << quiet << entry("State", "Not Fully Locked");
        QTest::newRow("second lock on 0x80B5") << QByteArray("1203") << QByteArray("RH-4DL02R-LDF8") << 0x80B5 << 1.0f
            << with({{4, 3}}) << entry("State", "Internal Locked");
        QTest::newRow("door contact") << QByteArray("1204") << QByteArray() << 0x80B5 << 1.0f << with({{0, 1}})
            << entry("Alarm", "Detected") + entry("Tamper", "Normal");
        // Alarm 1 reads Movement for 1205 but Detected for 1204; the wording depends on the type.
        QTest::newRow("motion") << QByteArray("1205") << QByteArray() << 0x80B5 << 1.0f << with({{0, 1}, {1, 1}})
            << entry("Alarm", "Movement") + entry("Tamper", "Detected");
        // Bits 0 and 1 fill the gas list, while Alarm stays Normal because it comes from its own
        // field.
        QTest::newRow("smoke and CO") << QByteArray("1206") << QByteArray() << 0x80B5 << 1.0f << with({{3, 0x03}})
            << entry("Alarm", "Normal") + entry("Tamper", "Normal") + grey.arg("SmokeGasType") + "["
                   + red.arg("Smoke detection") + red.arg("CO concentration detection").chopped(1) + "],";
        QTest::newRow("smoke bits 6 and 7 only") << QByteArray("1210") << QByteArray() << 0x80B5 << 1.0f << with({{3, 0xC0}})
            << entry("Alarm", "Normal") + entry("Tamper", "Normal");
        // The alarm is set, but a type outside the known ones shows only the time.
        QTest::newRow("unknown type") << QByteArray("1211") << QByteArray() << 0x80B5 << 1.0f << with({{0, 1}}) << QString();
    }

    void security()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, model);
        QFETCH(int, gatewayType);
        QFETCH(float, firmware);
        QFETCH(QVector<int>, values);
        QFETCH(QString, entries);
        // constData() of an empty QByteArray points to a terminated empty string, so strlen gives
        // 0 and no model bytes are copied.
        auto record = stamped<SecurityRecord>(type.constData(), model.constData());
        record.alarm = quint8(values[0]);
        record.tamper = quint8(values[1]);
        record.command = quint8(values[2]);
        record.smokeGasType = quint8(values[3]);
        record.lockState = quint8(values[4]);
        record.doorState = quint8(values[5]);
        record.soundVolume = quint8(values[6]);
        record.lowBattery = quint8(values[7]);
        record.batteryFailure = quint8(values[8]);
        record.batteryPercentage = quint8(values[9]);
        QCOMPARE(GatewayStateTexts::of(record, GatewayInfo{1, 2, gatewayType, firmware}), wrap(entries));
    }

    void curtainAndFan()
    {
        auto curtain = stamped<CurtainRecord>("1401");
        // The level is printed as it comes, with no cap at 100.
        curtain.level = 255;
        curtain.runMode = 1;
        curtain.ledMode = 3;
        QCOMPARE(GatewayStateTexts::of(curtain, newer),
                 wrap(entry("Level", "255%") + entry("RunMode", "Reverse") + entry("CalibrateMode", "Normal")
                      + entry("WorkMode", "Normal") + entry("LEDMode", "Display according to the status")));

        auto thermostat = stamped<FanTemperatureRecord>("1304");
        // The same byte is read two ways: signed for the room, 0xF6 = 246 - 256 = -10, and
        // unsigned for the setting, 246.
        thermostat.roomTemperature = qint8(0xF6);
        thermostat.settingTemperature = 0xF6;
        QCOMPARE(GatewayStateTexts::of(thermostat, newer),
                 wrap(entry("State", "Off") + entry("RoomTemperature", QString::fromUtf8("-10(\u00B0C)"))));
        thermostat.state = 1;
        QCOMPARE(GatewayStateTexts::of(thermostat, newer),
                 wrap(entry("State", "On") + entry("RoomTemperature", QString::fromUtf8("-10(\u00B0C)"))
                      + entry("SettingTemperature", QString::fromUtf8("246(\u00B0C)")) + entry("WorkMode", "Cool")
                      + entry("FanMode", "Auto")));
        // Work mode 2 drops the setting temperature. The unit changes only the sign behind the
        // number: -10 stays -10 and is not converted.
        thermostat.workMode = 2;
        thermostat.fanMode = 2;
        thermostat.temperatureUnit = 1;
        QCOMPARE(GatewayStateTexts::of(thermostat, newer),
                 wrap(entry("State", "On") + entry("RoomTemperature", QString::fromUtf8("-10(\u00B0F)"))
                      + entry("WorkMode", "FAN") + entry("FanMode", "Medium")));
        auto fan = stamped<FanTemperatureRecord>("1305");
        fan.state = 1;
        // Fan mode 7 has to fall back to Auto. Type 1305 shows neither work mode nor setting
        // temperature.
        fan.fanMode = 7;
        QCOMPARE(GatewayStateTexts::of(fan, newer),
                 wrap(entry("State", "On") + entry("RoomTemperature", QString::fromUtf8("0(\u00B0C)")) + entry("FanMode", "Auto")));
    }

    void environment_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("battery");
        // Holds the complete cell text, not just the entries, because an unknown environment type
        // gives an empty string without braces or time, unlike an unknown security type.
        QTest::addColumn<QString>("text");
        const QString mg = QString::fromUtf8("(mg/m\u00B3)");
        const QString ug = QString::fromUtf8("(\u00B5g/m\u00B3)");
        const QString temperature = entry("Temperature", QString::fromUtf8("21.5(\u00B0C)"));
        const QString humidity = entry("Humidity", "45%");
        QTest::newRow("temperature, battery unknown") << QByteArray("1301") << QByteArray() << 0
            << wrap(temperature + entry("BatteryPercentage", "???"));
        QTest::newRow("humidity, 100%") << QByteArray("1302") << QByteArray() << 100
            << wrap(humidity + entry("BatteryPercentage", "100%"));
        // HCHO and TVOC are divided by 1000 for mg/m³: 120 becomes 0.12 and 310 becomes 0.31.
        QTest::newRow("air quality 1303") << QByteArray("1303") << QByteArray("RIZ300-OZE-DOV-UZA") << 90
            << wrap(entry("Illuminance", "300.0(Lux)") + temperature + humidity + entry("CO2", "415.00(ppm)")
                    + entry("PM2.5", "12.50" + ug) + entry("HCHO", "0.12" + mg) + entry("TVOC", "0.31" + mg)
                    + entry("BatteryPercentage", "90%"));
        // The same type with another model shows illuminance alone, plus the battery.
        QTest::newRow("illuminance 1303") << QByteArray("1303") << QByteArray("other") << 90
            << wrap(entry("Illuminance", "300.0(Lux)") + entry("BatteryPercentage", "90%"));
        // This type prints HCHO undivided in µg/m³, and battery 0 adds no entry here, where 1301
        // and 1319 show question marks.
        QTest::newRow("HCHO 1316") << QByteArray("1316") << QByteArray() << 0 << wrap(entry("HCHO", "120.00" + ug));
        QTest::newRow("1319 ZE2RA") << QByteArray("1319") << QByteArray("ZE2RA-DI-3.0") << 0
            << wrap(temperature + humidity + entry("PM2.5", "12.50" + ug) + entry("HCHO", "0.120" + mg)
                    + entry("BatteryPercentage", "???"));
        // The model is compared by case: in lower case the PM2.5 and HCHO entries disappear.
        QTest::newRow("1319 lower case") << QByteArray("1319") << QByteArray("ze2ra-di-3.0") << 0
            << wrap(temperature + humidity + entry("BatteryPercentage", "???"));
        QTest::newRow("1319 HS3AQ") << QByteArray("1319") << QByteArray("HS3AQ-EFA-3.0") << 0
            << wrap(temperature + humidity + entry("CO2", "415.00(ppm)") + entry("BatteryPercentage", "???"));
        QTest::newRow("unknown code: empty") << QByteArray("1318") << QByteArray() << 50 << QString();
        QTest::newRow("code 0: empty") << QByteArray("0") << QByteArray() << 50 << QString();
    }

    void environment()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, model);
        QFETCH(int, battery);
        QFETCH(QString, text);
        auto record = stamped<EnvironmentRecord>(type.constData(), model.constData());
        record.temperature = 21.5f;
        record.humidity = 45;
        record.illuminance = 300.0f;
        record.co2 = 415.0f;
        record.pm25 = 12.5f;
        record.hcho = 120.0f;
        record.voc = 310.0f;
        record.batteryPercentage = quint8(battery);
        QCOMPARE(GatewayStateTexts::of(record, newer), text);
    }

    void threeDecimalsOfHcho()
    {
        auto record = stamped<EnvironmentRecord>("1319", "ZE2RA-DI-3.0");
        // 25 / 1000 = 0.025 needs the third decimal; the 120 used in the table would lose only a
        // zero without it.
        record.hcho = 25.0f;
        QVERIFY(GatewayStateTexts::of(record, newer).contains(orange.arg(QString::fromUtf8("0.025(mg/m\u00B3)"))));
    }

    void sceneSwitchAndUnknown()
    {
        auto keys = stamped<SceneSwitchRecord>("1501");
        QCOMPARE(GatewayStateTexts::of(keys, newer), wrap(entry("On/Off Status Reverse", "Disable")));
        // 0xFF must read Enable, so the text does not depend on the value being 1.
        keys.statusReverse = 0xFF;
        QCOMPARE(GatewayStateTexts::of(keys, newer), wrap(entry("On/Off Status Reverse", "Enable")));
        const auto unknown = stamped<UnknownRecord>("9999");
        QCOMPARE(GatewayStateTexts::of(unknown, newer), wrap(QString()));
    }

    // A device's text is shown as text: markup in it is escaped.
    void deviceTextsStayText()
    {
        QCOMPARE(StateText::value(QStringLiteral("<b>x</b>")),
                 orange.arg(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    }
};

// Builds a main() without a GUI application, enough for tests that only compare strings. The moc
// include after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestZigbeeStateTexts)
#include "tst_zigbeestatetexts.moc"
