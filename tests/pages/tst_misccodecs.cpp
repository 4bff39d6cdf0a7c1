// The records of the public scene, RGB and radar pages against bytes written
// out by hand: scene records per kind, the batching of channels, the RGB
// layouts by firmware, and the radar module frames and live reports.
#include "publicscenerecord.h"
#include "radartunnel.h"
#include "rgbsetting.h"

#include "crc16.h"

#include <QtTest>

using namespace PublicScene;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A whole 0x2025 datagram from 1/2 with content: prefix, header, CRC.
QByteArray datagramFrom(int subnet, int device, quint16 operation, const QByteArray &content)
{
    QByteArray d(16, '\0');
    d[14] = char(0xAA);
    d[15] = char(0xAA);
    d.append(char(11 + content.size()));
    d.append(char(subnet)).append(char(device)).append(char(0x80)).append(char(0xB0));
    d.append(char(operation >> 8)).append(char(operation & 0xFF));
    d.append(char(1)).append(char(254));
    d.append(content);
    const quint16 crc = crc16(reinterpret_cast<const uchar *>(d.constData()) + 16, quint16(d.size() - 16));
    d.append(char(crc >> 8)).append(char(crc & 0xFF));
    return d;
}

// A report frame: header, data length, state, distances, energies, gates.
QByteArray reportContent(int n, int dataLength, int state, int motionCm)
{
    QByteArray frame = hex("f4 f3 f2 f1");
    frame.append(char(dataLength & 0xFF)).append(char(dataLength >> 8));
    frame.append(hex("00 00"));
    frame.append(char(state));
    frame.append(char(motionCm & 0xFF)).append(char(motionCm >> 8));
    frame.append(char(40));                       // motion energy
    frame.append(hex("2c 01"));                   // stationary 300 cm
    frame.append(char(55));
    frame.append(char(8)).append(char(6));        // maximum gates
    frame.append('\0');
    for (int gate = 1; gate <= 12; ++gate)
        frame.append(char(gate * 10));
    frame.append('\0');
    for (int gate = 1; gate <= 12; ++gate)
        frame.append(char(gate));
    frame = frame.leftJustified(n, '\0');
    return hex("c4") + char(n) + frame;
}

} // namespace

class TestMiscCodecs : public QObject
{
    Q_OBJECT

private slots:
    // Each kind's wire record and where its values lie: scene 9 is bit 0 of
    // the second action byte, scene 24 bit 7 of the third.
    void sceneRecords_data()
    {
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<int>("kind");
        QTest::newRow("on/off") << hex("04 11 01 01 80 02 00 80") << 0x11;
        QByteArray dimmer = hex("05 12 00 01 00") + QByteArray(24, '\0');
        dimmer[5] = 50;        // scene 1
        dimmer[5 + 23] = 100;  // scene 24
        QTest::newRow("dimmer") << dimmer << 0x12;
        QByteArray hsl = hex("06 13 01 00 00") + QByteArray(72, '\0');
        hsl.replace(5, 3, hex("64 f0 0a"));            // scene 1: 100 %, hue 240, saturation 10
        hsl.replace(5 + 3 * 23, 3, hex("01 02 03"));   // scene 24
        QTest::newRow("HSL") << hsl << 0x13;
        QByteArray cct = hex("07 14 00 00 80") + QByteArray(48, '\0');
        cct.replace(5, 2, hex("32 64"));               // scene 1: 50 %, code 100
        cct.replace(5 + 2 * 23, 2, hex("0a 00"));      // scene 24: 10 %, code 0
        QTest::newRow("colour temperature") << cct << 0x14;
    }

    void sceneRecords()
    {
        QFETCH(QByteArray, wire);
        QFETCH(int, kind);
        QCOMPARE(wire.size(), wireLength(kind));
        const Record record = Record::fromWire(wire.constData(), kind);
        QCOMPARE(record.wire(), wire);
        QCOMPARE(record.raw().size(), 152);
        QCOMPARE(int(record.kind()), kind);
        switch (kind) {
        case 0x11:
            QVERIFY(record.action(1) && record.action(9) && record.action(24) && !record.action(2));
            QVERIFY(record.state(2) && record.state(24) && !record.state(1));
            // Only the kind's own area is kept.
            QCOMPARE(record.raw().mid(8), QByteArray(144, '\0'));
            break;
        case 0x12:
            QCOMPARE(record.level(1), 50);
            QCOMPARE(record.level(24), 100);
            QCOMPARE(int(uchar(record.raw().at(8))), 50);
            QVERIFY(record.action(9));
            break;
        case 0x13:
            QCOMPARE(QVector<int>({record.hslLevel(1), record.hue(1), record.saturation(1)}), QVector<int>({100, 240, 10}));
            QCOMPARE(record.raw().mid(32 + 69, 3), hex("01 02 03"));
            break;
        default:
            QCOMPARE(record.temperatureLevel(1), 50);
            QCOMPARE(record.kelvin(1), 2700);
            QCOMPARE(record.kelvin(24), 6500);
            QCOMPARE(record.raw().mid(104, 2), hex("32 64"));
        }
        // Scene numbers past the 24 read nothing and write nothing.
        Record edited = record;
        edited.setAction(25, true);
        edited.setLevel(0, 9);
        edited.setTemperature(25, 1, 2700);
        QCOMPARE(edited.raw(), record.raw());
        QVERIFY(!edited.action(25));
    }

    void sceneEdits()
    {
        Record record = Record::fromWire(hex("00 14 00 00 00").append(QByteArray(48, '\0')).constData(), 0x14);
        record.setTemperature(2, 50, 6500);
        record.setTemperature(3, 60, 2738);
        record.setAction(9, true);
        QCOMPARE(record.wire().mid(0, 5), hex("00 14 00 01 00"));
        QCOMPARE(record.wire().mid(7, 4), hex("32 00 3c 63"));
        record.setAction(9, false);
        QCOMPARE(record.wire().mid(0, 5), hex("00 14 00 00 00"));
    }

    // Channels per request by kind, in the order on/off, dimmer, HSL, colour
    // temperature; the largest request is eight dimmers (length byte 246).
    void batching_data()
    {
        QTest::addColumn<QVector<int>>("kinds");   // per channel, in device order
        QTest::addColumn<QVector<int>>("sizes");   // channels per request
        QTest::addColumn<QVector<int>>("saveLengths");   // length byte of each save
        QTest::newRow("25 on/off") << QVector<int>(25, 0x11) << QVector<int>{24, 1} << QVector<int>{11 + 3 + 24 * 8, 11 + 3 + 8};
        QTest::newRow("9 dimmers") << QVector<int>(9, 0x12) << QVector<int>{8, 1} << QVector<int>{246, 11 + 3 + 29};
        QTest::newRow("4 HSL") << QVector<int>(4, 0x13) << QVector<int>{3, 1} << QVector<int>{11 + 3 + 231, 11 + 3 + 77};
        QTest::newRow("5 colour temperature") << QVector<int>(5, 0x14) << QVector<int>{4, 1}
                                              << QVector<int>{11 + 3 + 212, 11 + 3 + 53};
        QTest::newRow("mixed, kind order") << QVector<int>{0x14, 0x11, 0x99, 0x12, 0x11} << QVector<int>{2, 1, 1}
                                           << QVector<int>{11 + 3 + 16, 11 + 3 + 29, 11 + 3 + 53};
    }

    void batching()
    {
        QFETCH(QVector<int>, kinds);
        QFETCH(QVector<int>, sizes);
        QFETCH(QVector<int>, saveLengths);
        QVector<ChannelInfo> channels;
        for (int i = 0; i < kinds.size(); ++i)
            channels << ChannelInfo{uchar(i), uchar(kinds.at(i))};
        const QVector<Batch> cut = batches(channels);
        QVector<int> got, lengths;
        for (const Batch &batch : cut) {
            got << batch.channels.size();
            QCOMPARE(readRequest(batch).size(), 1 + batch.channels.size());
            QVector<Record> records;
            for (char channel : batch.channels) {
                QByteArray wire(wireLength(batch.kind), '\0');
                wire[0] = channel;
                records << Record::fromWire(wire.constData(), batch.kind);
            }
            // 0x19 is the sub-command before the content.
            lengths << 11 + 1 + saveRequest(records).size();
        }
        QCOMPARE(got, sizes);
        QCOMPARE(lengths, saveLengths);
    }

    // The layouts at each firmware threshold and the part-0 length they send.
    void rgbLayouts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("version");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("length");   // the save's length byte (part 0)
        const int single = int(RgbSetting::Layout::SingleLamp), two = int(RgbSetting::Layout::TwoLamp),
                  kind = int(RgbSetting::Layout::LampKind);
        QTest::newRow("panel 1.92") << 0x2332 << 1.92f << single << 21;
        QTest::newRow("panel 1.93") << 0x2332 << 1.93f << two << 23;
        QTest::newRow("panel 2.00") << 0x2332 << 2.00f << two << 23;
        QTest::newRow("panel 2.05") << 0x2332 << 2.05f << two << 26;
        QTest::newRow("panel 3.01") << 0x2332 << 3.01f << two << 26;
        QTest::newRow("panel 3.02") << 0x2332 << 3.02f << kind << 26;
        QTest::newRow("keypad 1.07") << 0x802C << 1.07f << two << 26;
        QTest::newRow("keypad 1.08") << 0x802C << 1.08f << kind << 26;
        QTest::newRow("8096 0.50") << 0x8096 << 0.5f << kind << 26;
    }

    void rgbLayouts()
    {
        QFETCH(int, type);
        QFETCH(float, version);
        QFETCH(int, layout);
        QFETCH(int, length);
        using namespace RgbSetting;
        const Layout chosen = layoutFor(type, version);
        QCOMPARE(int(chosen), layout);
        Lamp lamp;
        lamp.enabled = true;
        lamp.red = {1, 2, 3};
        lamp.green = {4, 5, 6};
        lamp.blue = {7, 8, 9};
        lamp.white = {10, 11, 12};
        const QByteArray sent = chosen == Layout::SingleLamp ? singleLampSave(lamp)
                                                              : part0Save(chosen, 1, lamp, hasWhite(type, version));
        QCOMPARE(11 + sent.size(), length);
        if (chosen == Layout::SingleLamp)
            QCOMPARE(sent, hex("01 010203 040506 070809"));
        else
            QCOMPARE(sent.left(12), hex("01 00 01 010203 040506 070809"));
        // What was sent reads back the same.
        Lamp back;
        QVERIFY(chosen == Layout::SingleLamp ? readSingleLamp(sent, back) : readPart0(chosen, sent.mid(2), hasWhite(type, version), back));
        QCOMPARE(int(back.blue.channel), 9);
        QCOMPARE(int(back.white.channel), hasWhite(type, version) ? 12 : 0);
    }

    void rgbKindAndComment()
    {
        using namespace RgbSetting;
        Lamp lamp;
        lamp.hsb = true;
        lamp.enabled = true;
        lamp.controller = {1, 20, 3};
        QCOMPARE(part0Save(Layout::LampKind, 0, lamp, true), hex("00 00 03 01 14 03 000000000000000000"));
        lamp.enabled = false;
        QCOMPARE(part0Save(Layout::LampKind, 0, lamp, true).at(2), char(2));
        // A reply naming no kind is not taken.
        Lamp unchanged;
        QVERIFY(!readPart0(Layout::LampKind, hex("04 010203"), true, unchanged));
        QCOMPARE(int(unchanged.controller.net), 0);
        QVERIFY(readPart0(Layout::LampKind, hex("03 0a0b0c"), true, unchanged));
        QVERIFY(unchanged.hsb && unchanged.enabled);
        QCOMPARE(int(unchanged.controller.device), 0x0b);
        // Twenty ASCII characters fill the field without a terminator; a
        // longer UTF-8 form is cut before the character that would not fit.
        QCOMPARE(part1Save(1, QStringLiteral("ABCDEFGHIJKLMNOPQRST")), hex("01 01") + QByteArray("ABCDEFGHIJKLMNOPQRST"));
        const QByteArray cut = part1Save(0, QStringLiteral("ABCDEFGHIJKLMNOPQRS\u00e9"));
        QCOMPARE(cut.size(), 22);
        QCOMPARE(cut.mid(2), QByteArray("ABCDEFGHIJKLMNOPQRS") + '\0');
        QCOMPARE(readComment(hex("41 42 ff ff")), QStringLiteral("AB"));
    }

    void radarRequests()
    {
        using namespace RadarTunnel;
        QCOMPARE(requestContent(0xF0), hex("c3 06 bb bb 01 f0 55 55"));
        BasicSetting basic{true, 1, 2, 8, 12, 300};
        QCOMPARE(requestContent(0x04, encode(basic)), hex("c3 0d bb bb 08 04 01 01 02 08 0c 2c 01 55 55"));
        const QByteArray gates = hex("07 0102030405060708090a0b0c");
        QCOMPARE(requestContent(0x01, gates), hex("c3 13 bb bb 0e 01 07 0102030405060708090a0b0c 55 55"));
        const BasicSetting back = decodeBasic(hex("00 01 02 08 0c 2c 01"));
        QVERIFY(!back.presence);
        QCOMPARE(QVector<int>({back.minMotion, back.minStationary, back.maxMotion, back.maxStationary, back.delaySeconds}),
                 QVector<int>({1, 2, 8, 12, 300}));
        QCOMPARE(versionText(hex("01 02 03 02 00 01 05")), QStringLiteral("V1.2.3.2015"));
    }

    // n must reach L + 5 and the content carry all n frame bytes; header, L
    // and the echoed command must match.
    void radarAnswers_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("accepted");
        const QByteArray version = hex("aa aa 08 f0 01 02 03 02 00 01 05 55 55");
        QTest::newRow("n = L + 5") << hex("c3 0d") + version << true;
        QTest::newRow("n = L + 4") << hex("c3 0c") + version << false;
        QTest::newRow("n above L + 5") << hex("c3 0f") + version + hex("00 00") << true;
        QTest::newRow("n above the bytes carried") << hex("c3 0f") + version << false;
        // The last version byte missing: the tail's first byte would be read as it.
        QTest::newRow("a data byte short, n = L + 5") << hex("c3 0d aa aa 08 f0 01 02 03 02 00 01 55 55") << false;
        QTest::newRow("the tail missing, n = L + 5") << hex("c3 0d aa aa 08 f0 01 02 03 02 00 01 05") << false;
        QTest::newRow("other L") << hex("c3 0d aa aa 0e f0") << false;
        QTest::newRow("other command") << hex("c3 0d aa aa 08 f4") << false;
        QTest::newRow("request header") << hex("c3 0d bb bb 08 f0") << false;
        QTest::newRow("live report") << hex("c4 0d aa aa 08 f0") << false;
        QTest::newRow("short") << hex("c3 0d aa aa") << false;
    }

    void radarAnswers()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, accepted);
        QCOMPARE(RadarTunnel::isAnswer(content, 8, 0xF0), accepted);
    }

    void radarReports_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<int>("state");   // -1: not a report
        QTest::addColumn<int>("motion");
        QTest::newRow("motion") << datagramFrom(1, 2, 0x2025, reportContent(49, 39, 1, 150)) << 1 << 150;
        QTest::newRow("occupied 2") << datagramFrom(1, 2, 0x2025, reportContent(49, 39, 2, 0)) << 2 << 0;
        QTest::newRow("occupied 3") << datagramFrom(1, 2, 0x2025, reportContent(60, 39, 3, 0)) << 2 << 0;
        QTest::newRow("state 4 is none") << datagramFrom(1, 2, 0x2025, reportContent(49, 39, 4, 10)) << 0 << 10;
        QTest::newRow("n 48") << datagramFrom(1, 2, 0x2025, reportContent(48, 39, 1, 150)) << -1 << 0;
        QTest::newRow("data length 38") << datagramFrom(1, 2, 0x2025, reportContent(49, 38, 1, 150)) << -1 << 0;
        QTest::newRow("other device") << datagramFrom(1, 3, 0x2025, reportContent(49, 39, 1, 150)) << -1 << 0;
        QTest::newRow("other operation") << datagramFrom(1, 2, 0x2024, reportContent(49, 39, 1, 150)) << -1 << 0;
        QByteArray badCrc = datagramFrom(1, 2, 0x2025, reportContent(49, 39, 1, 150));
        badCrc[badCrc.size() - 1] = char(badCrc.back() ^ 1);
        QTest::newRow("bad CRC") << badCrc << -1 << 0;
        QByteArray header = reportContent(49, 39, 1, 150);
        header[2] = char(0xF5);
        QTest::newRow("other header") << datagramFrom(1, 2, 0x2025, header) << -1 << 0;
        // The packet ends after the frame's length; the rest of the report trails
        // the CRC and is no part of the packet.
        const QByteArray whole = reportContent(49, 39, 1, 150);
        QTest::newRow("report past the packet") << datagramFrom(1, 2, 0x2025, whole.left(8)) + whole.mid(8) << -1 << 0;
    }

    void radarReports()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(int, state);
        QFETCH(int, motion);
        RadarTunnel::TargetReport report;
        report.state = 77;
        QCOMPARE(RadarTunnel::parseReport(datagram, 1, 2, report), state >= 0);
        if (state < 0) {
            QCOMPARE(report.state, 77);
            return;
        }
        QCOMPARE(report.state, state);
        QCOMPARE(report.motionDistance, motion);
        QCOMPARE(report.motionEnergy, 40);
        QCOMPARE(report.stationaryDistance, 300);
        QCOMPARE(report.stationaryEnergy, 55);
        QCOMPARE(report.maxMotionGate, 8);
        QCOMPARE(report.maxStationaryGate, 6);
        QCOMPARE(report.motionEnergies, (QVector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}));
        QCOMPARE(report.stationaryEnergies, (QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    }
};

QTEST_MAIN(TestMiscCodecs)
#include "tst_misccodecs.moc"
