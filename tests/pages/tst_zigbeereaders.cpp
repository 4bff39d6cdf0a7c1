// The Zigbee readers against a gateway and a converter on loopback: which
// transport each network style uses, the paging, the failures and what they
// leave in the store, the firmware gates, the merge of reported devices, and a
// report that arrives while a read is under way.
#include "broadcastsocket.h"
#include "converterreader.h"
#include "gatewayreader.h"
#include "globals.h"
#include "testenv.h"
#include "zigbeepeers.h"

#include <QMutex>
#include <QtTest>

#include <memory>

using namespace ZigbeePeers;

namespace {

const QByteArray addressA("00124B0000000001");
const QByteArray addressB("00124B0000000002");
const QByteArray addressC("00124B0000000003");
const GatewayInfo gateway{1, 2, 0x80B5, 1.0f};
const BusAddress gatewayAddress{1, 2};

QByteArray light(int recordNo, const QByteArray &address, int channel, int state = 0)
{
    return gatewayWire(93, recordNo, address, "1104", "CL", "Light " + QByteArray::number(recordNo), 1,
                       {{75, QByteArray(1, char(channel)) + hex("01") + QByteArray(1, char(state)) + hex("64 00803B45 012C C8")}});
}

// The fields of a record the transports must agree on, as bytes.
QByteArray describe(const GatewayDeviceRecord &r, int number)
{
    QByteArray bytes;
    bytes.append(char(r.recordNo >> 8)).append(char(r.recordNo & 0xFF));
    bytes.append(r.address, 16).append(r.typeCode, 4).append(r.modelId, 32).append(r.comment, 20);
    bytes.append(char(r.endpointId)).append(char(r.online)).append(char(number));
    bytes.append(reinterpret_cast<const char *>(r.lastUpdateTime), 7);
    return bytes;
}

struct Messages
{
    QMutex lock;
    QStringList texts;
    ZigbeeGatewayReader::Report sink()
    {
        return [this](const QString &text) {
            QMutexLocker hold(&lock);
            texts << text;
        };
    }
};

} // namespace

class TestZigbeeReaders : public QObject
{
    Q_OBJECT

    std::unique_ptr<ZigbeePeer> peer;
    GatewayLists served;
    int detailsAnswered = 0;
    int silentFromDetail = -1;          // this detail request and later ones get no answer
    QHash<int, uchar> detailStatus;     // record NO → status byte of its reply
    int wrongPageAt = -1;
    std::function<void(int detailIndex)> duringDetail;
    std::function<QList<QByteArray>(int category, int page)> frameAnswers;

    void useStyle(int style)
    {
        netStyle = style;
        serverIp = QStringLiteral("127.0.0.77");
        domainName = QStringLiteral("127.0.0.2");
        ipPortMac = QStringLiteral("127.0.0.2:6000:00-00-00-00-00-00-00-01");
        QVERIFY(busSocket.openNetwork());
    }

    bool readGateway(DeviceCategory category, Messages &messages, const GatewayInfo &info = gateway)
    {
        ZigbeeGatewayReader reader(info, messages.sink());
        return TestEnv::runJob([&] { return reader.readCategory(category); });
    }

    QByteArray gatewayAnswer(const QByteArray &content)
    {
        const int sub = uchar(content.at(0));
        if (sub == 0x7A) {
            QByteArray reply = served.numbersReply(uchar(content.at(1)), uchar(content.at(2)));
            if (uchar(content.at(2)) == wrongPageAt)
                reply[3] = char(wrongPageAt + 1);
            return reply;
        }
        if (sub != 0x7B)
            return QByteArray();
        const int index = detailsAnswered++;
        if (duringDetail)
            duringDetail(index);
        if (silentFromDetail >= 0 && index >= silentFromDetail)
            return QByteArray();
        const int recordNo = uchar(content.at(1)) << 8 | uchar(content.at(2));
        QByteArray reply = served.detailReply(recordNo);
        if (detailStatus.contains(recordNo))
            reply[4] = char(detailStatus.value(recordNo));
        return reply;
    }

private slots:
    void initTestCase()
    {
        TestEnv::isolate();
        QVERIFY(TestEnv::openLoopbackBus());
        peer = std::make_unique<ZigbeePeer>(1, 2);
        QVERIFY(peer->isListening());
        // The server port is fixed: this address is the test's own, since
        // other tests of the parallel suite run servers on the same port.
        QVERIFY(peer->listenTcp(QHostAddress(QStringLiteral("127.0.0.77"))));
        peer->respond = [this](const QByteArray &content) { return gatewayAnswer(content); };
        peer->frames = [this](const QByteArray &frame) {
            const int category = uchar(frame.at(10));
            const int page = uchar(frame.at(11));
            if (frameAnswers)
                return frameAnswers(category, page);
            return QList<QByteArray>{peer->listFrame(category, page, served.pages(category), served.page(category, page))};
        };
    }

    void init()
    {
        served = GatewayLists();
        detailsAnswered = 0;
        silentFromDetail = -1;
        detailStatus.clear();
        wrongPageAt = -1;
        duringDetail = nullptr;
        frameAnswers = nullptr;
        peer->requests.clear();
        peer->frameRequests.clear();
        zigbeeGatewayLists().clear(gatewayAddress);
        zigbeeConverterLists().clear(gatewayAddress);
        useStyle(0);
    }

    // Through a server or a domain only the bus requests are sent, on the local
    // network only frames; all give the same records, in the gateway's order.
    void transportsGiveSameRecords_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<float>("version");
        QTest::newRow("lighting") << int(DeviceCategory::lighting) << 1.0f;
        QTest::newRow("security") << int(DeviceCategory::security) << 1.0f;
        QTest::newRow("unknown, older layout") << int(DeviceCategory::unknown) << 1.05f;
        QTest::newRow("unknown") << int(DeviceCategory::unknown) << 1.06f;
    }

    void transportsGiveSameRecords()
    {
        QFETCH(int, category);
        QFETCH(float, version);
        const GatewayInfo info{1, 2, 0x80AF, version};
        const int size = gatewayWireSize(DeviceCategory(category), info.oldUnknownLayout());
        for (int i = 0; i < 3; ++i)
            served.wires[category] << gatewayWire(size, 0x0100 + i, i == 1 ? addressB : addressA, "1204", "M",
                                                  "Device", i + 1, {{75, hex("07 01 01")}, {size - 7, hex("07EA0C13051E00")}});
        QList<QByteArray> seen[3];
        for (int style : {1, 2, 0}) {
            zigbeeGatewayLists().clear(gatewayAddress);
            useStyle(style);
            peer->requests.clear();
            peer->frameRequests.clear();
            Messages messages;
            QVERIFY(readGateway(DeviceCategory(category), messages, info));
            QVERIFY(messages.texts.isEmpty());
            if (style != 0) {
                QCOMPARE(peer->subCommands(), (QList<int>{0x7A, 0x7A, 0x7B, 0x7B, 0x7B}));
                QCOMPARE(peer->frameRequests.size(), 0);
            } else {
                QCOMPARE(peer->requests.size(), 0);
                QCOMPARE(peer->frameRequests.size(), 2);
                // CC CC, length 14, command 00B8, 00, device list 10, gateway 1/2, category, page 1.
                QCOMPARE(peer->frameRequests.at(1).left(12).toHex(),
                         (hex("CCCC000E00B80010 0102") + QByteArray(1, char(category)) + hex("01")).toHex());
            }
            zigbeeGatewayLists().visit(DeviceCategory(category), [&](auto &store) {
                for (const auto &record : store.records(gatewayAddress))
                    seen[style] << describe(record, 0);
                QVERIFY(store.isComplete(gatewayAddress));
            });
        }
        QCOMPARE(seen[0].size(), 3);
        QCOMPARE(seen[0], seen[1]);
        QCOMPARE(seen[0], seen[2]);
        QCOMPARE(seen[0].at(1).mid(2, 16), addressB);
    }

    // Three pages of two record numbers: six details, in page order.
    void pagesInOrder()
    {
        useStyle(2);
        for (int i = 0; i < 6; ++i)
            served.wires[0x11] << light(10 + i, addressA, i + 1);
        Messages messages;
        QVERIFY(readGateway(DeviceCategory::lighting, messages));
        QList<QByteArray> asked;
        for (const QByteArray &content : qAsConst(peer->requests))
            asked << content.toHex();
        QCOMPARE(asked, (QList<QByteArray>{"7a1100", "7a1101", "7a1102", "7b000a", "7b000b", "7b000c", "7b000d",
                                           "7b000e", "7b000f"}));
        const auto records = zigbeeGatewayLists().lighting.records(gatewayAddress);
        QCOMPARE(records.size(), 6);
        QCOMPARE(int(records.last().channelNo), 6);
    }

    // A read that fails part-way leaves the store as it was: an empty list
    // stays empty (and is asked again), a complete older list stays.
    void failureLeavesStore_data()
    {
        QTest::addColumn<int>("failure");   // 0 wrong page, 1 status F5, 2 detail time-out
        QTest::addColumn<bool>("olderList");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong page index, empty list") << 0 << false << QStringLiteral("Failed To Get Record NO!");
        QTest::newRow("F5 at the third detail, older list")
            << 1 << true << QStringLiteral("Failed To Get Lighting Device Detail!");
        QTest::newRow("F5, empty list") << 1 << false << QStringLiteral("Failed To Get Lighting Device Detail!");
        QTest::newRow("no detail reply, older list")
            << 2 << true << QStringLiteral("Get Lighting Device Detail (Time Out)!");
    }

    void failureLeavesStore()
    {
        QFETCH(int, failure);
        QFETCH(bool, olderList);
        QFETCH(QString, message);
        useStyle(2);
        auto &store = zigbeeGatewayLists().lighting;
        if (olderList) {
            LightingRecord older;
            older.recordNo = 99;
            store.publish(gatewayAddress, store.beginRead(gatewayAddress), {older}, false);
        }
        for (int i = 0; i < 4; ++i)
            served.wires[0x11] << light(20 + i, addressA, i + 1);
        if (failure == 0)
            wrongPageAt = 1;
        else if (failure == 1)
            detailStatus.insert(22, 0xF5);
        else
            silentFromDetail = 2;
        Messages messages;
        QVERIFY(!readGateway(DeviceCategory::lighting, messages));
        QCOMPARE(messages.texts, QStringList{message});
        const auto records = store.records(gatewayAddress);
        QCOMPARE(records.size(), olderList ? 1 : 0);
        QCOMPARE(store.isComplete(gatewayAddress), olderList);
        QCOMPARE(store.needsRead(gatewayAddress), !olderList);
        if (olderList)
            QCOMPARE(int(records.first().recordNo), 99);
    }

    // Failure texts are those of each category, the security one as worded.
    void categoryFailureTexts()
    {
        useStyle(2);
        served.wires[0x12] << gatewayWire(100, 5, addressA, "1204", "S", "S", 1);
        served.wires[0x17] << gatewayWire(116, 6, addressA, "1301", "E", "E", 1);
        detailStatus.insert(5, 0xF5);
        detailStatus.insert(6, 0xF5);
        Messages messages;
        QVERIFY(!readGateway(DeviceCategory::security, messages));
        QVERIFY(!readGateway(DeviceCategory::environment, messages));
        QCOMPARE(messages.texts, (QStringList{QStringLiteral("Failed To Security Device Detail!"),
                                              QStringLiteral("Failed To Get Environment Device Detail!")}));
    }

    // A detail reply for another category or record is a failed read too,
    // and so is one shorter than its record.
    void wrongDetailReplies_data()
    {
        QTest::addColumn<int>("change");   // 0 category, 1 record NO, 2 cut short
        QTest::newRow("another category") << 0;
        QTest::newRow("another record") << 1;
        QTest::newRow("shorter than the record") << 2;
    }

    void wrongDetailReplies()
    {
        QFETCH(int, change);
        useStyle(2);
        served.wires[0x11] << light(30, addressA, 1);
        peer->respond = [this, change](const QByteArray &content) {
            QByteArray reply = gatewayAnswer(content);
            if (uchar(reply.at(0)) == 0x7B) {
                if (change == 0)
                    reply[1] = char(0x10);
                else if (change == 1)
                    reply[3] = char(31);
                else
                    reply.chop(1);
            }
            return reply;
        };
        Messages messages;
        const bool read = readGateway(DeviceCategory::lighting, messages);
        peer->respond = [this](const QByteArray &content) { return gatewayAnswer(content); };
        QVERIFY(!read);
        QCOMPARE(messages.texts, QStringList{QStringLiteral("Failed To Get Lighting Device Detail!")});
        QVERIFY(zigbeeGatewayLists().lighting.records(gatewayAddress).isEmpty());
    }

    // On the local network a frame of another category or page, or one whose
    // records overrun it, uses up a try; three such frames end the read.
    void framesThatCostATry_data()
    {
        QTest::addColumn<int>("bad");      // 0 category, 1 page, 2 overrun, 3 wrong gateway (passed over)
        QTest::addColumn<int>("badTries");
        QTest::addColumn<bool>("read");
        QTest::newRow("another category, three times") << 0 << 3 << false;
        QTest::newRow("another page, three times") << 1 << 3 << false;
        QTest::newRow("records overrun the frame, three times") << 2 << 3 << false;
        QTest::newRow("another category once, then right") << 0 << 1 << true;
    }

    void framesThatCostATry()
    {
        QFETCH(int, bad);
        QFETCH(int, badTries);
        QFETCH(bool, read);
        served.wires[0x11] << light(40, addressA, 1) << light(41, addressB, 2);
        int tries = 0;
        frameAnswers = [&](int category, int page) {
            if (tries++ >= badTries)
                return QList<QByteArray>{peer->listFrame(category, page, 1, served.page(category, page))};
            if (bad == 0)
                return QList<QByteArray>{peer->listFrame(0x10, page, 1, served.page(category, page))};
            if (bad == 1)
                return QList<QByteArray>{peer->listFrame(category, page + 1, 1, served.page(category, page))};
            return QList<QByteArray>{peer->listFrame(category, page, 1, served.page(category, page), 3)};
        };
        Messages messages;
        QCOMPARE(readGateway(DeviceCategory::lighting, messages), read);
        QCOMPARE(peer->frameRequests.size(), read ? badTries + 1 : 3);
        QCOMPARE(messages.texts, read ? QStringList() : QStringList{QStringLiteral("Get Lighting Device Detail (Time Out)!")});
        QCOMPARE(zigbeeGatewayLists().lighting.records(gatewayAddress).size(), read ? 2 : 0);
    }

    // Frames of another gateway, or damaged ones, are passed over while waiting.
    void foreignFramesArePassedOver()
    {
        served.wires[0x11] << light(42, addressA, 1);
        frameAnswers = [&](int category, int page) {
            QByteArray damaged = peer->listFrame(category, page, 1, served.page(category, page));
            damaged[20] = char(damaged.at(20) ^ 0x01);
            QByteArray foreign = peer->listFrame(category, page, 1, served.page(category, page));
            foreign[9] = char(3);
            appendCrc(reinterpret_cast<uchar *>(foreign.data()), quint16(foreign.size() - 2));
            QByteArray claimsMore = peer->listFrame(category, page, 1, served.page(category, page));
            claimsMore[3] = char(uchar(claimsMore.at(3)) + 4);
            return QList<QByteArray>{damaged, foreign, claimsMore,
                                     peer->listFrame(category, page, 1, served.page(category, page))};
        };
        Messages messages;
        QVERIFY(readGateway(DeviceCategory::lighting, messages));
        QCOMPARE(peer->frameRequests.size(), 1);
        QCOMPARE(zigbeeGatewayLists().lighting.records(gatewayAddress).size(), 1);
    }

    // Below their firmware the scene-switch, rotary-panel and environment
    // reads pass without a word and change nothing.
    void firmwareGates_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<float>("version");
        QTest::newRow("scene switch at 1.01") << int(DeviceCategory::sceneSwitch) << 1.01f;
        QTest::newRow("rot at 1.01") << int(DeviceCategory::rot) << 1.01f;
        QTest::newRow("environment at 1.05") << int(DeviceCategory::environment) << 1.05f;
    }

    void firmwareGates()
    {
        QFETCH(int, category);
        QFETCH(float, version);
        useStyle(2);
        Messages messages;
        QVERIFY(readGateway(DeviceCategory(category), messages, GatewayInfo{1, 2, 0x80AF, version}));
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(peer->requests.size(), 0);
        zigbeeGatewayLists().visit(DeviceCategory(category),
                                   [&](auto &store) { QVERIFY(!store.isComplete(gatewayAddress)); });
    }

    // Devices reported as new stay listed after a read that does not return
    // them; one that the gateway returned is not listed twice. An empty
    // gateway gives an empty, complete list that a page that only looks
    // devices up asks for again.
    void newDevicesMerged()
    {
        useStyle(2);
        served.wires[0x11] << light(50, addressA, 1);
        applyGatewayReport(gateway, gatewayDetailContent(0x7B, 0x11, light(50, addressA, 1)));
        applyGatewayReport(gateway, gatewayDetailContent(0x7B, 0x11, light(77, addressC, 9)));
        Messages messages;
        QVERIFY(readGateway(DeviceCategory::lighting, messages));
        const auto records = zigbeeGatewayLists().lighting.records(gatewayAddress);
        QCOMPARE(records.size(), 2);
        QCOMPARE(int(records.at(0).recordNo), 50);
        QCOMPARE(int(records.at(1).recordNo), 77);

        served.wires.clear();
        QVERIFY(readGateway(DeviceCategory::curtain, messages));
        QVERIFY(zigbeeGatewayLists().curtain.isComplete(gatewayAddress));
        QVERIFY(zigbeeGatewayLists().curtain.needsRead(gatewayAddress));
        peer->requests.clear();
        ZigbeeGatewayReader lookup(gateway, messages.sink());
        QVERIFY(TestEnv::runJob([&] { return lookup.fillCategory(DeviceCategory::curtain); }));
        QCOMPARE(peer->subCommands(), QList<int>{0x7A});
        // A complete list with devices is taken as it stands.
        peer->requests.clear();
        QVERIFY(TestEnv::runJob([&] { return lookup.fillCategory(DeviceCategory::lighting); }));
        QCOMPARE(peer->requests.size(), 0);
        QVERIFY(messages.texts.isEmpty());
    }

    // A state report that arrives while the read is under way (after its
    // device's detail was read) survives the publish.
    void reportDuringReadSurvives()
    {
        useStyle(2);
        served.wires[0x11] << light(60, addressA, 1, 0) << light(61, addressB, 2, 0);
        duringDetail = [](int index) {
            if (index == 1)
                applyGatewayReport(gateway, gatewayDetailContent(0x73, 0x11, light(60, addressA, 1, 1)));
        };
        Messages messages;
        QVERIFY(readGateway(DeviceCategory::lighting, messages));
        const auto records = zigbeeGatewayLists().lighting.records(gatewayAddress);
        QCOMPARE(records.size(), 2);
        QCOMPARE(int(records.at(0).state), 1);
        QCOMPARE(zigbeeGatewayLists().lighting.changingNumbers(gatewayAddress), QVector<int>{60});
    }

    // A cancelled read reports nothing and leaves the store as it was.
    void cancelledReadSaysNothing()
    {
        useStyle(2);
        served.wires[0x11] << light(70, addressA, 1);
        silentFromDetail = 0;
        Messages messages;
        ZigbeeGatewayReader reader(gateway, messages.sink());
        TestEnv::BackgroundJob job([&] { return reader.readCategory(DeviceCategory::lighting); });
        QTRY_VERIFY(detailsAnswered > 0);
        job.cancel();
        QVERIFY(!job.result());
        QVERIFY(messages.texts.isEmpty());
        QVERIFY(!zigbeeGatewayLists().lighting.isComplete(gatewayAddress));
    }

    // The converter: a kind read over the bus, its failure texts, the status
    // refresh in place, and a page that only fills an empty list.
    void converterKindRead()
    {
        useStyle(2);
        const ConverterInfo converter{1, 2, 32890, 1.3f};
        const QByteArray head = hex("ABCD") + field("Desk", 10, '\xFF') + field("ZLL", 32);
        QHash<int, QByteArray> details;
        details.insert(0x0010, head + hex("01 13 05 01 01 50 1E 78 03 5A 01 01 32 10 20"));
        details.insert(0x0011, head + hex("01 11 06 01 00 00 00 00 03 5A 01 00 00 00 00"));
        bool refuseSecond = false;
        peer->respond = [&](const QByteArray &content) {
            const int sub = uchar(content.at(0));
            if (sub == 0x7A)
                return hex("7A1000 00 01 02 0010 0011");
            if (sub == 0x7B) {
                const int recordNo = uchar(content.at(1)) << 8 | uchar(content.at(2));
                return content.left(3) + QByteArray(1, char(refuseSecond && recordNo == 0x11 ? 0xF5 : 0xF8))
                       + details.value(recordNo);
            }
            if (sub == 0x73)   // one page: light 0x0011 switched on at level 0x20
                return content.left(5) + hex("01 01 0011 ABCD 11 06 01 01 20 00 00 01 00 00 00 00");
            if (sub == 0x94)
                return content.left(5) + hex("01 01 0011 11 03 40") + field("Hall", 10, '\xFF');
            return QByteArray();
        };
        Messages messages;
        ZigbeeConverterReader reader(converter, messages.sink());
        auto &lights = zigbeeConverterLists().lights;
        const BusAddress address{1, 2};

        QVERIFY(TestEnv::runJob([&] { return reader.readKind(ConverterKind::light); }));
        auto records = lights.records(address);
        QCOMPARE(records.size(), 2);
        QCOMPARE(int(records.at(0).channelNo), 5);
        QCOMPARE(int(records.at(0).restoreSaturation), 0x20);
        QCOMPARE(converterCommentText(records.at(1).comment), QStringLiteral("Desk"));
        QCOMPARE(collectUsedChannels(address).size(), 2);
        QCOMPARE(int(collectUsedChannels(address).at(1).number), 6);

        peer->requests.clear();
        QVERIFY(TestEnv::runJob([&] { return reader.readStatus(ConverterKind::light); }));
        QCOMPARE(peer->subCommands(), (QList<int>{0x73, 0x94}));
        QCOMPARE(peer->requests.at(0).toHex(), QByteArray("7310ffff00"));
        records = lights.records(address);
        QCOMPARE(int(records.at(1).onOff), 1);
        QCOMPARE(int(records.at(1).level), 0x20);
        QCOMPARE(int(records.at(1).batteryPercent), 0x40);
        QCOMPARE(converterCommentText(records.at(1).comment), QStringLiteral("Hall"));
        QCOMPARE(int(records.at(0).level), 0x50);

        // A failed read keeps the complete list; the logic page's fill takes it as it stands.
        refuseSecond = true;
        QVERIFY(!TestEnv::runJob([&] { return reader.readKind(ConverterKind::light); }));
        QCOMPARE(messages.texts, QStringList{QStringLiteral("Failed To Get Zigbee Light Detail!")});
        QCOMPARE(lights.records(address).size(), 2);
        peer->requests.clear();
        QVERIFY(TestEnv::runJob([&] { return reader.fillKind(ConverterKind::light); }));
        QCOMPARE(peer->requests.size(), 0);

        // An empty list: the status refresh sends nothing.
        QVERIFY(TestEnv::runJob([&] { return reader.readStatus(ConverterKind::sensor); }));
        QCOMPARE(peer->requests.size(), 0);
        peer->respond = [this](const QByteArray &content) { return gatewayAnswer(content); };
    }
};

QTEST_GUILESS_MAIN(TestZigbeeReaders)
#include "tst_zigbeereaders.moc"
