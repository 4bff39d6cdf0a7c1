// The Zigbee record codecs: a gateway record of every category (and the older
// unknown layout) from bytes written out at their offsets, decoded once as a
// device-list frame carries it and once as a detail reply carries it; the
// converter's details, status and power entries as their readers use them;
// and the fields a dialog hands back.
#include "converterrecords.h"
#include "gatewayrecords.h"
#include "zigbeewires.h"

#include <QtTest>

#include <cstring>
#include <functional>

// Feeds hand-built byte strings to the record decoders and compares the decoded fields with values
// worked out from those bytes. Gateway rows are stored as functions, so one data-driven test can
// cover record types that share no common signature; this macro makes that function type storable
// in a test column. Each such row builds its wire bytes and passes them to bothForms, which
// decodes them over two routes and runs the same check on both results. Converter records are
// tested separately, partly by comparing their raw memory, because the byte positions inside those
// structs matter to their readers. The remaining tests cover type parsing, version gates, short
// input and the merging of edited fields.
Q_DECLARE_METATYPE(std::function<void()>)

using namespace ZigbeePeers;

namespace {

// Sixteen characters of text, not eight binary bytes: checkCommon expects addressText() to give
// back exactly these characters.
const QByteArray address("00124B0001A2B3C4");

// Decodes wire both ways (frame form from offset 0, and a detail reply's
// content) and runs check on each: the two transports must agree.
template <class Record>
void bothForms(const QByteArray &wire, bool oldLayout, const std::function<void(const Record &)> &check)
{
    Record fromFrame;
    QVERIFY(decodeGatewayRecord(reinterpret_cast<const uchar *>(wire.constData()), wire.size(), fromFrame,
                                oldLayout));
    check(fromFrame);
    // A fresh record, so nothing the frame form filled in can hide a field that the reply form
    // leaves unset.
    Record fromReply;
    QVERIFY(recordFromDetailContent(gatewayDetailContent(0x7B, int(Record::category), wire), fromReply,
                                    oldLayout));
    check(fromReply);
}

// Checks the part that does not depend on the category. recordNo is compared as a number and the
// type code after its conversion from text, so "1101" on the wire is expected as 1101.
void checkCommon(const GatewayDeviceRecord &r, int recordNo, int typeNumber)
{
    QCOMPARE(int(r.recordNo), recordNo);
    QCOMPARE(r.addressText(), QString::fromLatin1(address));
    QCOMPARE(r.typeNumber(), typeNumber);
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, which supplies its rows. Renaming one of a pair without the other separates a test from
// its rows.
class TestZigbeeRecords : public QObject
{
    Q_OBJECT

private slots:
    // The rows only store their functions; decoding happens later, when gatewayCategories runs
    // them. In these layouts the category's own bytes start at offset 75, and a record's length is
    // the first argument of gatewayWire.
    void gatewayCategories_data()
    {
        QTest::addColumn<std::function<void()>>("run");
        const auto add = [](const char *name, std::function<void()> run) { QTest::newRow(name) << run; };

        add("power management, floats 00 00 80 3F = 1.0", [] {
            // The comment ends in 0xFF fill, which is dropped.
            const QByteArray wire = gatewayWire(102, 0x0102, address, "1101", "PM-1", field("Lamp", 20, '\xFF'), 1,
                                                {{75, hex("0501")},
                                                 {77, hex("0000803F 00005C43 0000003F 0000C842")},
                                                 {93, hex("0105")},
                                                 {95, hex("07EA0C13051E00")}});
            bothForms<PowerManagementRecord>(wire, false, [](const PowerManagementRecord &r) {
                checkCommon(r, 0x0102, 1101);
                QCOMPARE(r.modelText(), QStringLiteral("PM-1"));
                QCOMPARE(r.commentText(), QStringLiteral("Lamp"));
                QCOMPARE(int(r.endpointId), 1);
                QCOMPARE(int(r.channelNo), 5);
                QCOMPARE(int(r.online), 1);
                QCOMPARE(r.consumption, 1.0f);
                QCOMPARE(r.voltage, 220.0f);
                QCOMPARE(r.current, 0.5f);
                QCOMPARE(r.activePower, 100.0f);
                QCOMPARE(int(r.state), 1);
                QCOMPARE(int(r.alarmFlags), 5);
                QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.lastUpdateTime), 7), hex("07EA0C13051E00"));
            });
        });
        add("lighting, hue high byte first", [] {
            // Byte orders are mixed within this record. The float 00 80 3B 45 is low byte first,
            // 0x453B8000 or 3000.0, while the hue 01 2C is high byte first, 0x012C or 300.
            // Swapping the hue would give 0x2C01, which is 11265.
            const QByteArray wire = gatewayWire(93, 7, address, "1104", "CL", "Hall", 2,
                                                {{75, hex("1100 0164 00803B45 012C C8")}, {86, hex("07EA0102030405")}});
            bothForms<LightingRecord>(wire, false, [](const LightingRecord &r) {
                checkCommon(r, 7, 1104);
                QCOMPARE(int(r.channelNo), 0x11);
                QCOMPARE(int(r.online), 0);
                QCOMPARE(int(r.state), 1);
                QCOMPARE(int(r.level), 100);
                QCOMPARE(r.colorTemperature, 3000.0f);
                QCOMPARE(int(r.hue), 300);
                QCOMPARE(int(r.saturation), 200);
                QCOMPARE(int(r.lastUpdateTime[6]), 5);
            });
        });
        add("security 1204: bytes 87-92 are the sensor settings", [] {
            // The meaning of bytes 87 to 92 depends on the type code, so a 1204 record puts them
            // in sensorSettings and leaves command at zero. The AA at offset 78 is a value of its
            // own, to show that a byte between alarm and tamper is kept and not skipped.
            const QByteArray wire = gatewayWire(100, 9, address, "1204", "DS", "Door", 1,
                                                {{75, hex("03 01 01 AA 00 01 00 11223344 5A 010203040506")},
                                                 {93, hex("07EA0C13051E00")}});
            bothForms<SecurityRecord>(wire, false, [](const SecurityRecord &r) {
                checkCommon(r, 9, 1204);
                QCOMPARE(int(r.zoneNo), 3);
                QCOMPARE(int(r.online), 1);
                QCOMPARE(int(r.alarm), 1);
                QCOMPARE(int(r.auxByte), 0xAA);
                QCOMPARE(int(r.tamper), 0);
                QCOMPARE(int(r.lowBattery), 1);
                QCOMPARE(int(r.batteryFailure), 0);
                QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.auxValue), 4), hex("11223344"));
                QCOMPARE(int(r.batteryPercentage), 0x5A);
                QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.sensorSettings), 6), hex("010203040506"));
                QCOMPARE(int(r.command), 0);
                QCOMPARE(int(r.lastUpdateTime[5]), 0x1E);
            });
        });
        add("security 1202 key fob, 1203 lock, 1206 smoke, 1207 nothing", [] {
            // Every type here gets the same six bytes at 87, so the type code alone decides which
            // fields they land in. The leading 03 becomes a command for 1202, a lock state for
            // 1203 and a smoke or gas type for 1206.
            const auto wire = [](const char *type) {
                return gatewayWire(100, 1, address, type, "S", "S", 1, {{87, hex("030708090A0B")}});
            };
            // For these four types the six bytes must not also be copied into sensorSettings, or a
            // reader would take a key press or lock state for sensor settings.
            const auto noSettings = [](const SecurityRecord &r) {
                QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.sensorSettings), 6), QByteArray(6, '\0'));
            };
            bothForms<SecurityRecord>(wire("1202"), false, [&](const SecurityRecord &r) {
                QCOMPARE(int(r.command), 3);
                QCOMPARE(int(r.commandAux), 7);
                QCOMPARE(int(r.lockState), 0);
                noSettings(r);
            });
            bothForms<SecurityRecord>(wire("1203"), false, [&](const SecurityRecord &r) {
                QCOMPARE(int(r.lockState), 3);
                QCOMPARE(int(r.doorState), 7);
                QCOMPARE(int(r.soundVolume), 8);
                QCOMPARE(int(r.command), 0);
                noSettings(r);
            });
            bothForms<SecurityRecord>(wire("1206"), false, [&](const SecurityRecord &r) {
                QCOMPARE(int(r.smokeGasType), 3);
                noSettings(r);
            });
            bothForms<SecurityRecord>(wire("1207"), false, [&](const SecurityRecord &r) {
                // The sum covers the fields the other types fill from these bytes, so a 1207
                // record must leave them at zero although the wire bytes are not zero.
                QCOMPARE(int(r.command) + r.commandAux + r.smokeGasType + r.lockState + r.doorState + r.soundVolume, 0);
                noSettings(r);
            });
        });
        add("security 1205, 1208, 1209 sensor settings; 1210 smoke and gas type", [] {
            const auto wire = [](const char *type) {
                return gatewayWire(100, 1, address, type, "S", "S", 1, {{87, hex("030708090A0B")}});
            };
            // These types keep all six bytes together as settings. The check on smokeGasType makes
            // sure the first byte, 03, is not read a second time as a gas type.
            for (const char *type : {"1205", "1208", "1209"}) {
                bothForms<SecurityRecord>(wire(type), false, [](const SecurityRecord &r) {
                    QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.sensorSettings), 6), hex("030708090A0B"));
                    QCOMPARE(int(r.smokeGasType), 0);
                });
            }
            // 1210 goes the other way and is treated like 1206: byte 87 is the smoke or gas type
            // and the settings stay empty.
            bothForms<SecurityRecord>(wire("1210"), false, [](const SecurityRecord &r) {
                QCOMPARE(int(r.smokeGasType), 3);
                QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.sensorSettings), 6), QByteArray(6, '\0'));
            });
        });
        add("curtain", [] {
            // Seven single bytes at 75 to 81 are followed directly by the time at 82. The level is
            // a plain number, so 0x32 is 50, and the zero calibrateMode between nonzero neighbours
            // would expose a shift by one byte.
            const QByteArray wire = gatewayWire(89, 0x0203, address, "1401", "CT", "Curtain", 1,
                                                {{75, hex("04 01 32 01 00 01 01")}, {82, hex("07EA0C13051E00")}});
            bothForms<CurtainRecord>(wire, false, [](const CurtainRecord &r) {
                checkCommon(r, 0x0203, 1401);
                QCOMPARE(int(r.curtainNo), 4);
                QCOMPARE(int(r.online), 1);
                QCOMPARE(int(r.level), 50);
                QCOMPARE(int(r.runMode), 1);
                QCOMPARE(int(r.calibrateMode), 0);
                QCOMPARE(int(r.workMode), 1);
                QCOMPARE(int(r.ledMode), 1);
                QCOMPARE(int(r.lastUpdateTime[0]), 0x07);
            });
        });
        add("fan temperature, room temperature signed", [] {
            // 0xFB has to be read as a signed byte: 251 - 256 = -5. Read as unsigned it would show
            // a room at 251 degrees. The setting temperature 0x18 is 24.
            const QByteArray wire = gatewayWire(90, 3, address, "1501", "AC", "AC", 1,
                                                {{75, hex("02 01 FB 18 01 04 02 01")}, {83, hex("07EA0C13051E00")}});
            bothForms<FanTemperatureRecord>(wire, false, [](const FanTemperatureRecord &r) {
                QCOMPARE(int(r.acNo), 2);
                QCOMPARE(int(r.roomTemperature), -5);
                QCOMPARE(int(r.settingTemperature), 24);
                QCOMPARE(int(r.state), 1);
                QCOMPARE(int(r.workMode), 4);
                QCOMPARE(int(r.fanMode), 2);
                QCOMPARE(int(r.temperatureUnit), 1);
                QCOMPARE(int(r.lastUpdateTime[6]), 0);
            });
        });
        add("scene switch", [] {
            // The endpoint is 3 here, where most rows use 1, so a decoder that left out the
            // endpoint or fixed it at 1 would fail.
            const QByteArray wire = gatewayWire(85, 4, address, "1601", "KS", "Key", 3,
                                                {{75, hex("06 01 01")}, {78, hex("07EA0C13051E00")}});
            bothForms<SceneSwitchRecord>(wire, false, [](const SceneSwitchRecord &r) {
                QCOMPARE(int(r.keyNo), 6);
                QCOMPARE(int(r.online), 1);
                QCOMPARE(int(r.statusReverse), 1);
                QCOMPARE(int(r.endpointId), 3);
            });
        });
        add("rotary panel, bus type high byte first", [] {
            // The two bus type bytes at 78 and 79 are 01 C2, giving 0x01C2 or 450; low byte first
            // they would give 0xC201. The single-byte subnet and device numbers come before them.
            const QByteArray wire = gatewayWire(87, 5, address, "1701", "ROT", "Panel", 1,
                                                {{75, hex("01 02 1E 01 C2")}, {80, hex("07EA0C13051E00")}});
            bothForms<RotRecord>(wire, false, [](const RotRecord &r) {
                QCOMPARE(int(r.online), 1);
                QCOMPARE(int(r.busSubnetId), 2);
                QCOMPARE(int(r.busDeviceId), 30);
                QCOMPARE(int(r.busDeviceType), 0x01C2);
                QCOMPARE(int(r.lastUpdateTime[1]), 0xEA);
            });
        });
        add("environment 1303 of the combined sensor: seven readings", [] {
            // The readings start at 82, and the one-byte humidity at 90 puts the floats after it
            // on odd offsets, 91, 95, 99 and 103, so they cannot be read as an aligned float
            // array. They end at 106; the time does not follow directly but starts at 109.
            const QByteArray wire = gatewayWire(116, 6, address, "1303", "RIZ300-OZE-DOV-UZA", "Air", 1,
                                                {{75, hex("08 01 01020304 50")},
                                                 {82, hex("0000C842 0000B041 37 0000C843 00002041 0000803F 00000040")},
                                                 {109, hex("07EA0C13051E00")}});
            bothForms<EnvironmentRecord>(wire, false, [](const EnvironmentRecord &r) {
                QCOMPARE(int(r.environmentNo), 8);
                QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.auxValue), 4), hex("01020304"));
                QCOMPARE(int(r.batteryPercentage), 0x50);
                QCOMPARE(r.illuminance, 100.0f);
                QCOMPARE(r.temperature, 22.0f);
                QCOMPARE(int(r.humidity), 0x37);
                QCOMPARE(r.co2, 400.0f);
                QCOMPARE(r.pm25, 10.0f);
                QCOMPARE(r.hcho, 1.0f);
                QCOMPARE(r.voc, 2.0f);
                QCOMPARE(int(r.lastUpdateTime[0]), 0x07);
            });
        });
        add("environment 1303 of another model: illuminance only", [] {
            // The wire carries more readings than the illuminance, but the decoder has to ignore
            // them for this model. Type 1303 alone does not settle the layout; the model text
            // takes part in the choice.
            const QByteArray wire = gatewayWire(116, 6, address, "1303", "LUX-1", "Lux", 1,
                                                {{82, hex("0000C842 0000B041 37 0000C843")}});
            bothForms<EnvironmentRecord>(wire, false, [](const EnvironmentRecord &r) {
                QCOMPARE(r.illuminance, 100.0f);
                QCOMPARE(r.temperature, 0.0f);
                QCOMPARE(int(r.humidity), 0);
                QCOMPARE(r.co2, 0.0f);
            });
        });
        add("environment 1319 by model, 1302 humidity", [] {
            // Without the leading illuminance, 82 is the temperature, 86 the humidity, and floats
            // follow at 87 and 91. The model decides whether the float at 87, which is 10.0, is
            // pm25 or co2, and the other of the two stays zero.
            const QByteArray readings = hex("0000B041 37 00002041 0000803F");
            bothForms<EnvironmentRecord>(gatewayWire(116, 1, address, "1319", "ZE2RA-DI-3.0", "A", 1, {{82, readings}}),
                                         false, [](const EnvironmentRecord &r) {
                                             QCOMPARE(r.temperature, 22.0f);
                                             QCOMPARE(int(r.humidity), 0x37);
                                             QCOMPARE(r.pm25, 10.0f);
                                             QCOMPARE(r.hcho, 1.0f);
                                             QCOMPARE(r.co2, 0.0f);
                                         });
            bothForms<EnvironmentRecord>(gatewayWire(116, 1, address, "1319", "HS3AQ-EFA-3.0", "A", 1, {{82, readings}}),
                                         false, [](const EnvironmentRecord &r) {
                                             QCOMPARE(r.co2, 10.0f);
                                             QCOMPARE(r.pm25, 0.0f);
                                         });
            // Type 1302 puts its humidity at 82, the offset where 1319 has the first byte of its
            // temperature float. A decoder that used the 1319 layout here would leave the humidity
            // unset.
            bothForms<EnvironmentRecord>(gatewayWire(116, 1, address, "1302", "H", "A", 1, {{82, hex("41")}}), false,
                                         [](const EnvironmentRecord &r) {
                                             QCOMPARE(int(r.humidity), 0x41);
                                             QCOMPARE(r.temperature, 0.0f);
                                         });
        });
        add("unknown, 84 bytes", [] {
            const QByteArray wire = gatewayWire(84, 8, address, "9999", "X", "X", 1,
                                                {{75, hex("42 01")}, {77, hex("07EA0C13051E00")}});
            bothForms<UnknownRecord>(wire, false, [](const UnknownRecord &r) {
                QCOMPARE(int(r.auxByte), 0x42);
                QCOMPARE(int(r.online), 1);
                QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.lastUpdateTime), 7), hex("07EA0C13051E00"));
            });
        });
        add("unknown, older 114 bytes: time from 107, 77-106 passed over", [] {
            // The 0x55 fill makes a wrong offset visible: a decoder that took the time from 77, as
            // the 84-byte layout does, would return 0x55 bytes instead of 07 E9 and so on.
            const QByteArray wire = gatewayWire(114, 8, address, "9999", "X", "X", 1,
                                                {{75, hex("42 01")}, {77, QByteArray(30, '\x55')}, {107, hex("07E9010203040506")}});
            bothForms<UnknownRecord>(wire, true, [](const UnknownRecord &r) {
                QCOMPARE(int(r.auxByte), 0x42);
                QCOMPARE(QByteArray(reinterpret_cast<const char *>(r.lastUpdateTime), 7), hex("07E90102030405"));
            });
        });
    }

    // Comparisons that fail do so inside the row's function and are recorded against the current
    // row by Qt Test.
    void gatewayCategories()
    {
        QFETCH(std::function<void()>, run);
        run();
    }

    // Fewer bytes than the record takes are no record (nothing past them is read).
    void shortRecordIsRefused()
    {
        const QByteArray wire = gatewayWire(102, 1, address, "1101", "PM", "PM", 1);
        PowerManagementRecord record;
        // The buffer really holds 102 bytes and only the stated length is one short, so the
        // refusal must come from the length check.
        QVERIFY(!decodeGatewayRecord(reinterpret_cast<const uchar *>(wire.constData()), 101, record));
        UnknownRecord unknown;
        const QByteArray current = gatewayWire(84, 1, address, "9999", "X", "X", 1);
        // The same 84 bytes are a whole record in the current layout and too short in the older
        // one, which takes 114. The caller therefore has to choose the layout flag before
        // decoding.
        QVERIFY(decodeGatewayRecord(reinterpret_cast<const uchar *>(current.constData()), 84, unknown, false));
        QVERIFY(!decodeGatewayRecord(reinterpret_cast<const uchar *>(current.constData()), 84, unknown, true));
        // A detail reply needs the same length check after its leading bytes are taken off; these
        // five bytes cannot hold a record of 102.
        QVERIFY(!recordFromDetailContent(hex("7B10000102"), record, false));
    }

    // Conversion skips a leading blank, accepts a sign and stops at the first character that is
    // not a digit, so "12a4" gives 12. Text without leading digits gives 0 and not an error.
    void typeCodeAsNumber_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("number");
        QTest::newRow("digits") << QByteArray("1204") << 1204;
        QTest::newRow("blank and sign first") << QByteArray(" +12") << 12;
        QTest::newRow("digits then letters") << QByteArray("12a4") << 12;
        QTest::newRow("no digits") << QByteArray("abcd") << 0;
    }

    void typeCodeAsNumber()
    {
        QFETCH(QByteArray, code);
        QFETCH(int, number);
        GatewayDeviceRecord record;
        // Exactly four bytes are copied and no terminator is written, so each row's code must be
        // four characters long.
        std::memcpy(record.typeCode, code.constData(), 4);
        QCOMPARE(record.typeNumber(), number);
    }

    // The rows sit on both sides of each change for type 0x80AF: scene switches and rotary panels
    // appear between 1.01 and 1.02, and environment records between 1.05 and 1.06. At that second
    // step the older unknown layout also ends. Type 0x80B5 has everything even at version 0, so
    // the version must not be tested without the type.
    void gatewayGates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("version");
        QTest::addColumn<bool>("sceneAndRot");
        QTest::addColumn<bool>("environment");
        QTest::addColumn<bool>("oldUnknown");
        QTest::newRow("80AF 1.01") << 0x80AF << 1.01f << false << false << true;
        QTest::newRow("80AF 1.02") << 0x80AF << 1.02f << true << false << true;
        QTest::newRow("80AF 1.05") << 0x80AF << 1.05f << true << false << true;
        QTest::newRow("80AF 1.06") << 0x80AF << 1.06f << true << true << false;
        QTest::newRow("80B5 0") << 0x80B5 << 0.0f << true << true << false;
    }

    void gatewayGates()
    {
        QFETCH(int, type);
        QFETCH(float, version);
        QFETCH(bool, sceneAndRot);
        QFETCH(bool, environment);
        QFETCH(bool, oldUnknown);
        const GatewayInfo gateway{1, 2, type, version};
        QCOMPARE(gateway.hasCategory(DeviceCategory::sceneSwitch), sceneAndRot);
        QCOMPARE(gateway.hasCategory(DeviceCategory::rot), sceneAndRot);
        QCOMPARE(gateway.hasCategory(DeviceCategory::environment), environment);
        // Unknown records are accepted from every gateway in the table; the version changes only
        // which layout they use.
        QCOMPARE(gateway.hasCategory(DeviceCategory::unknown), true);
        QCOMPARE(gateway.oldUnknownLayout(), oldUnknown);
    }

    // A dialog hands back its copy; only the fields it edits go into the listed record.
    void gatewayEditedFields()
    {
        SecurityRecord listed;
        listed.zoneNo = 1;
        listed.alarm = 1;
        std::memcpy(listed.comment, "Old", 3);
        std::memcpy(listed.sensorSettings, "\x01\x02\x03\x04\x05\x06", 6);
        SecurityRecord edited;
        edited.zoneNo = 9;
        std::memcpy(edited.comment, "New", 3);
        edited.sensorSettings[0] = 0x10;   // no security setting was chosen
        copyEditedFields(listed, edited, EditNumber | EditComment);
        QCOMPARE(int(listed.zoneNo), 9);
        QCOMPARE(listed.commentText(), QStringLiteral("New"));
        QCOMPARE(int(listed.alarm), 1);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(listed.sensorSettings), 6), hex("010203040506"));
        // With the settings bit set, the same edited record now does pass on its 0x10.
        copyEditedFields(listed, edited, EditSensorSettings);
        QCOMPARE(int(listed.sensorSettings[0]), 0x10);

        CurtainRecord curtain;
        curtain.level = 30;
        CurtainRecord curtainEdit;
        curtainEdit.runMode = 1;
        curtainEdit.level = 99;
        // The mode bits bring over runMode but not level: the edited 99 is dropped and the listed
        // 30 stays, so a stale level in the dialog's copy cannot overwrite the current one.
        copyEditedFields(curtain, curtainEdit, EditCurtainModes);
        QCOMPARE(int(curtain.runMode), 1);
        QCOMPARE(int(curtain.level), 30);
    }

    // The converter's detail content as its readers and the logic page use it:
    // the number (record byte 2), the kind (upper bits of the device type),
    // the comment (10 bytes kept as sent, shown without the 0xFF fill) and
    // the 32-byte model.
    void converterDetails()
    {
        // The head takes 48 bytes: six before the comment, ten of comment and 32 of model. The
        // offsets of the kind's own bytes, and the lengths tested below, count from there.
        const QByteArray head = hex("7B0102F8 ABCD") + field("Desk", 10, '\xFF') + field("ZLL-CT", 32);

        const QByteArray light = head + hex("01 14 07 01 01 50 1E 78 03 5A 02 01 32 10 20");
        ConverterLightRecord l;
        QVERIFY(decodeConverterDetail(light, l, true));
        QCOMPARE(l.recordNumber(), 0x0102);
        // Comparing raw memory fixes the order of the struct's leading members and rules out
        // padding between them. Adding or moving a member there breaks this line and any reader
        // that indexes the bytes, as the next line does for the number.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&l), 15), hex("0114070101501E78035A0201321020"));
        QCOMPARE(int(reinterpret_cast<const uchar *>(&l)[2]), 7);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(l.shortAddress), 2), hex("ABCD"));
        // Ten comment bytes are stored with their fill, and the eleventh must be zero so that the
        // stored text has an end. The fill is removed when the comment is turned into text, not
        // when it is decoded.
        QCOMPARE(QByteArray(l.comment, 11), field("Desk", 10, '\xFF') + '\0');
        QCOMPARE(converterCommentText(l.comment), QStringLiteral("Desk"));
        QCOMPARE(converterText(l.model), QStringLiteral("ZLL-CT"));
        // Older converters carry no restore bytes: they stay zero.
        QVERIFY(decodeConverterDetail(light, l, false));
        QCOMPARE(int(l.batteryPercent), 0x5A);
        QCOMPARE(int(l.restoreMode) + l.restoreState + l.restoreLevel + l.restoreHueOrTemperature + l.restoreSaturation, 0);
        // With restore bytes a light needs 48 + 15 = 63 bytes, without them 48 + 10 = 58. Each
        // length is tried one byte short, 62 and 57, and 58 is accepted when no restore bytes are
        // expected.
        QVERIFY(!decodeConverterDetail(light.left(62), l, true));
        QVERIFY(decodeConverterDetail(light.left(58), l, false));
        QVERIFY(!decodeConverterDetail(light.left(57), l, false));

        const QByteArray sensor = head + hex("02 22 05 3F800000 4B 01020304 01 02 06 81 03");
        ConverterSensorRecord s;
        QVERIFY(decodeConverterDetail(sensor, s, false));
        const auto *bytes = reinterpret_cast<const uchar *>(&s);
        QCOMPARE(int(bytes[2]), 5);
        QCOMPARE(bytes[1] >> 4, 2);
        // The struct is not in wire order: the last wire byte, 03, is stored at byte 7, ahead of
        // the 4B. Unlike the gateway's floats, the status value is high byte first, so 3F 80 00 00
        // is 1.0.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&s), 17), hex("0222053F800000034B0102030401020681"));
        QCOMPARE(s.statusValue(), 1.0f);
        QCOMPARE(converterCommentText(s.comment), QStringLiteral("Desk"));
        QCOMPARE(s.recordNumber(), 0x0102);

        ConverterCurtainRecord c;
        QVERIFY(decodeConverterDetail(head + hex("03 41 09 50 00 01020304 01 64"), c, false));
        // The last two wire bytes, 01 64, are stored before the four-byte group 01 02 03 04, so
        // this record cannot be filled with one straight copy.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&c), 11), hex("0341095000016401020304"));
        ConverterKeyRecord k;
        QVERIFY(decodeConverterDetail(head + hex("04 51 0A 64 01020304 01 02 01"), k, false));
        // Again reordered: the 64 that follows 0A on the wire is at byte 5 of the struct, and the
        // four-byte group moves to its end.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&k), 11), hex("04510A01026401 01020304"));
        ConverterUnknownRecord u;
        QVERIFY(decodeConverterDetail(head + hex("05 61 01 63"), u, false));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&u), 4), hex("05610163"));
    }

    void converterEntries()
    {
        ConverterLightRecord light;
        // The temporary byte array lives until the end of the full expression, so its pointer is
        // valid during the call but must not be kept. Entry bytes 4 to 10 go to record bytes 1 to
        // 7. The 01 at entry byte 11 lies past the 11-byte form, and record byte 8 staying zero
        // shows that it was not read.
        applyStatusEntry(light, reinterpret_cast<const uchar *>(hex("0102ABCD 13 08 01 01 40 A0 B0 01 00 00 00 00").constData()),
                         false);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&light), 15), hex("0013080101 40A0B0 00000000000000"));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(light.shortAddress), 2), hex("ABCD"));
        QCOMPARE(converterStatusEntrySize(ConverterKind::light, false), 11);
        // The longer form adds the five restore bytes: 11 + 5 = 16. A caller stepping through a
        // list of entries needs the matching flag, or the second entry would already start at the
        // wrong byte.
        QCOMPARE(converterStatusEntrySize(ConverterKind::light, true), 16);

        ConverterSensorRecord sensor;
        applyStatusEntry(sensor, reinterpret_cast<const uchar *>(hex("0102ABCD 21 04 40000000 32 0A0B0C0D 01 02 03 04").constData()),
                         false);
        QCOMPARE(int(sensor.zoneNo), 4);
        QCOMPARE(sensor.statusValue(), 2.0f);
        QCOMPARE(int(sensor.batteryPercent), 0x32);
        // Four bytes are read starting at this one field, so the members that hold them must stay
        // next to each other in this order.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&sensor.secFunctionFlag), 4), hex("01020304"));

        // A power entry's shorter comment replaces the whole stored one.
        ConverterKeyRecord key;
        std::memcpy(key.comment, "A much longer comment", 21);
        applyPowerEntry(key, reinterpret_cast<const uchar *>((hex("0102 51 03 20") + field("Key", 10, '\xFF')).constData()));
        QCOMPARE(int(key.deviceType), 0x51);
        QCOMPARE(int(key.powerSource), 3);
        QCOMPARE(int(key.batteryPercent), 0x20);
        // The entry brings ten comment bytes while 21 were stored. Checking 22 bytes shows that
        // the rest is zeroed; otherwise the tail of the old text would still stand from byte 10
        // on.
        QCOMPARE(QByteArray(key.comment, 22), field("Key", 10, '\xFF') + QByteArray(12, '\0'));
        QCOMPARE(converterCommentText(key.comment), QStringLiteral("Key"));
    }

    // The upper four bits choose the kind, so 0x13 and 0x10 are both lights. An upper digit of 3
    // is refused, while 0 and 6 are listed under the catch-all kind 0x00.
    void converterKinds_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<int>("kind");
        QTest::newRow("light") << 0x13 << true << 0x10;
        QTest::newRow("sensor") << 0x27 << true << 0x20;
        QTest::newRow("3 is no kind") << 0x31 << false << 0;
        QTest::newRow("curtain") << 0x41 << true << 0x40;
        QTest::newRow("remote key") << 0x52 << true << 0x50;
        QTest::newRow("0 other") << 0x05 << true << 0x00;
        QTest::newRow("6 other") << 0x61 << true << 0x00;
    }

    void converterKinds()
    {
        QFETCH(int, deviceType);
        QFETCH(bool, listed);
        QFETCH(int, kind);
        // Starting from light means the rows expecting another kind pass only if the function
        // really writes its result. For a refused type the value is not compared, so callers must
        // look at the return value first.
        ConverterKind found = ConverterKind::light;
        QCOMPARE(converterKindOfDeviceType(quint8(deviceType), found), listed);
        if (listed)
            QCOMPARE(int(found), kind);
    }

    // Both the type and the version count: 32890 gains restore between 1.2 and 1.3, while 32891
    // lacks it even at 2.0. The extra parentheses keep the commas in the braces from being taken
    // as separate macro arguments.
    void restoreCapable()
    {
        QVERIFY(!(ConverterInfo{1, 2, 32890, 1.2f}.restoreCapable()));
        QVERIFY((ConverterInfo{1, 2, 32890, 1.3f}.restoreCapable()));
        QVERIFY(!(ConverterInfo{1, 2, 32891, 2.0f}.restoreCapable()));
    }
};


// Starts the tests with a core application and no GUI, so no display is needed. The moc include
// after it is required because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestZigbeeRecords)
#include "tst_zigbeerecords.moc"
