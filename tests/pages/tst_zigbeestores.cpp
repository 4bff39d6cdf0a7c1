// The Zigbee device stores: each gateway and converter keeps its own lists,
// the reports of a gateway (by device identity) and of a converter (by record
// number) change them as the pages expect, and a channel number is looked up
// in the lists of the gateway asked about.
#include "converterlists.h"
#include "gatewaylists.h"
#include "zigbeewires.h"

#include <QtTest>

#include <cstring>

using namespace ZigbeePeers;

namespace {

const GatewayInfo gatewayA{1, 2, 0x80B5, 1.0f};
const GatewayInfo gatewayB{1, 3, 0x80B5, 1.0f};
const BusAddress a{1, 2};
const BusAddress b{1, 3};
const QByteArray address1("00124B0000000001");
const QByteArray address2("00124B0000000002");

QByteArray lightWire(int recordNo, const QByteArray &address, int endpoint, int channel, const QByteArray &name,
                     int state = 0)
{
    return gatewayWire(93, recordNo, address, "1104", "CL", name, endpoint,
                       {{75, QByteArray(1, char(channel)) + hex("01") + QByteArray(1, char(state))}});
}

QByteArray report(uchar sub, int category, const QByteArray &wire)
{
    return gatewayDetailContent(sub, category, wire);
}

template <class Record>
void publish(DeviceListStore<Record> &store, const BusAddress &gateway, const QVector<Record> &records)
{
    QVERIFY(store.publish(gateway, store.beginRead(gateway), records, false));
}

template <class Record>
Record decoded(const QByteArray &wire)
{
    Record record;
    decodeGatewayRecord(reinterpret_cast<const uchar *>(wire.constData()), wire.size(), record);
    return record;
}

} // namespace

class TestZigbeeStores : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        zigbeeGatewayLists().clear(a);
        zigbeeGatewayLists().clear(b);
        zigbeeConverterLists().clear(a);
        zigbeeConverterLists().clear(b);
    }

    // Two gateways: filling, reporting to or clearing one never changes the
    // other's records or lookups.
    void gatewaysKeepTheirOwn()
    {
        ZigbeeGatewayLists &lists = zigbeeGatewayLists();
        publish(lists.lighting, a, {decoded<LightingRecord>(lightWire(1, address1, 1, 3, "A light"))});
        publish(lists.lighting, b, {decoded<LightingRecord>(lightWire(1, address1, 1, 3, "B light"))});
        quint8 online = 9;
        QString name;
        QVERIFY(findZigbeeChannelDevice(a, 3, online, name));
        QCOMPARE(name, QStringLiteral("A light"));
        QCOMPARE(int(online), 1);
        QVERIFY(findZigbeeChannelDevice(b, 3, online, name));
        QCOMPARE(name, QStringLiteral("B light"));

        applyGatewayReport(gatewayA, report(0x7B, 0x11, lightWire(2, address2, 1, 4, "A second")));
        QCOMPARE(lists.lighting.records(a).size(), 2);
        QCOMPARE(lists.lighting.records(b).size(), 1);
        QVERIFY(lists.lighting.newRecords(b).isEmpty());

        lists.clear(a);
        QVERIFY(!findZigbeeChannelDevice(a, 3, online, name));
        QCOMPARE(int(online), 0);
        QVERIFY(name.isEmpty());
        QVERIFY(lists.lighting.needsRead(a));
        QVERIFY(findZigbeeChannelDevice(b, 3, online, name));
        QCOMPARE(name, QStringLiteral("B light"));
        QVERIFY(lists.lighting.isComplete(b));
    }

    // How a list stands: a failed read keeps what was read before but is
    // said, until a read comes whole; clearing and failed reads count as
    // setbacks (reports do not), also on the shared number range; a read
    // overtaken by a clearing is no failure of its own.
    void standingOfLists()
    {
        ZigbeeGatewayLists &lists = zigbeeGatewayLists();
        const LightingRecord light = decoded<LightingRecord>(lightWire(1, address1, 1, 3, "A light"));
        const auto fetching = [light](bool whole) {
            return [light, whole](QVector<LightingRecord> &list) {
                list << light;
                return whole;
            };
        };
        QVERIFY(lists.lighting.read(a, DeviceListStore<LightingRecord>::ReadKind::Refill, fetching(true)));
        const ListStanding read = lists.lighting.standing(a);
        QVERIFY(!read.readFailed);

        applyGatewayReport(gatewayA, report(0x7B, 0x11, lightWire(2, address2, 1, 4, "A second")));
        QCOMPARE(lists.lighting.standing(a).setbacks, read.setbacks);

        QVERIFY(!lists.lighting.read(a, DeviceListStore<LightingRecord>::ReadKind::Refill, fetching(false)));
        QCOMPARE(lists.lighting.records(a).size(), 2);
        QVERIFY(lists.lighting.standing(a).readFailed);
        QCOMPARE(lists.lighting.standing(a).setbacks, read.setbacks + 1);
        // Lights share their numbers with power management and curtains.
        QVERIFY(lists.standing(a, DeviceCategory::curtain).readFailed);
        QVERIFY(!lists.standing(a, DeviceCategory::security).readFailed);
        QVERIFY(!lists.lighting.standing(b).readFailed);

        QVERIFY(lists.lighting.read(a, DeviceListStore<LightingRecord>::ReadKind::Refill, fetching(true)));
        QVERIFY(!lists.lighting.standing(a).readFailed);

        const quint64 ticket = lists.lighting.beginRead(a);
        lists.clear(a);
        lists.lighting.abandonRead(a, ticket);
        QVERIFY(!lists.lighting.standing(a).readFailed);
        QCOMPARE(lists.lighting.standing(a).setbacks, read.setbacks + 2);
    }

    // Power management first, then lights, then curtains by curtain NO.;
    // the name is the comment up to its first zero, never past its 20 bytes.
    void channelLookupOrder()
    {
        ZigbeeGatewayLists &lists = zigbeeGatewayLists();
        PowerManagementRecord socket;
        socket.channelNo = 5;
        socket.online = 0;
        std::memcpy(socket.comment, "Socket", 6);
        publish(lists.powerManagement, a, {socket});
        publish(lists.lighting, a, {decoded<LightingRecord>(lightWire(1, address1, 1, 5, "Lamp"))});
        CurtainRecord curtain;
        curtain.curtainNo = 6;
        curtain.online = 1;
        std::memset(curtain.comment, 'C', 20);   // no terminator within its 20 bytes
        publish(lists.curtain, a, {curtain});
        quint8 online = 9;
        QString name;
        QVERIFY(findZigbeeChannelDevice(a, 5, online, name));
        QCOMPARE(name, QStringLiteral("Socket"));
        QCOMPARE(int(online), 0);
        QVERIFY(findZigbeeChannelDevice(a, 6, online, name));
        QCOMPARE(name, QString(20, QLatin1Char('C')));
        QCOMPARE(int(online), 1);
        QVERIFY(!findZigbeeChannelDevice(a, 7, online, name));
    }

    // The gateway's reports: a device is its address and endpoint, whatever
    // its record number; a state report lists nothing new.
    void gatewayReports()
    {
        auto &lights = zigbeeGatewayLists().lighting;
        publish(lights, a, {decoded<LightingRecord>(lightWire(10, address1, 1, 1, "Old"))});

        // Already listed under another number: overwritten, listed once, new number.
        GatewayReportOutcome outcome = applyGatewayReport(gatewayA, report(0x7B, 0x11, lightWire(11, address1, 1, 1, "New")));
        QVERIFY(outcome.taken);
        QCOMPARE(outcome.recordNo, 11);
        QCOMPARE(outcome.newCount, 1);
        auto records = lights.records(a);
        QCOMPARE(records.size(), 1);
        QCOMPARE(int(records.at(0).recordNo), 11);
        QCOMPARE(records.at(0).commentText(), QStringLiteral("New"));

        // Another endpoint of the same address is another device.
        outcome = applyGatewayReport(gatewayA, report(0x7B, 0x11, lightWire(12, address1, 2, 2, "Second")));
        QCOMPARE(outcome.newCount, 2);
        QCOMPARE(lights.records(a).size(), 2);

        // Three state reports of one device: its number is changing once.
        for (int state = 1; state <= 3; ++state) {
            outcome = applyGatewayReport(gatewayA, report(0x73, 0x11, lightWire(12, address1, 2, 2, "Second", state)));
            QVERIFY(outcome.taken);
            QVERIFY(outcome.rowInCurrentList);
        }
        QCOMPARE(lights.changingNumbers(a), QVector<int>{12});
        QCOMPARE(int(lights.byNumber(a, 12)->state), 3);

        // A device in no list: nothing changes.
        outcome = applyGatewayReport(gatewayA, report(0x73, 0x11, lightWire(13, address2, 1, 3, "Nobody")));
        QVERIFY(!outcome.taken);
        QCOMPARE(lights.records(a).size(), 2);
        QCOMPARE(lights.changingNumbers(a), QVector<int>{12});

        // Category 0x18, no 0xF8, another sub-command, a cut record: ignored.
        QVERIFY(!applyGatewayReport(gatewayA, report(0x7B, 0x18, lightWire(14, address2, 1, 3, "X"))).taken);
        QVERIFY(!applyGatewayReport(gatewayA, gatewayDetailContent(0x7B, 0x11, lightWire(14, address2, 1, 3, "X"), 0xF5)).taken);
        QVERIFY(!applyGatewayReport(gatewayA, report(0x7C, 0x11, lightWire(14, address2, 1, 3, "X"))).taken);
        QVERIFY(!applyGatewayReport(gatewayA, report(0x7B, 0x11, lightWire(14, address2, 1, 3, "X").left(92))).taken);
        QCOMPARE(lights.records(a).size(), 2);
    }

    // A state report of a device only in the new list (its current list was
    // emptied): the new record changes and is marked, no row is refreshed.
    void stateReportOfNewDeviceOnly()
    {
        auto &lights = zigbeeGatewayLists().lighting;
        applyGatewayReport(gatewayA, report(0x7B, 0x11, lightWire(20, address1, 1, 1, "Joined")));
        publish(lights, a, {});
        const GatewayReportOutcome outcome =
            applyGatewayReport(gatewayA, report(0x73, 0x11, lightWire(20, address1, 1, 1, "Joined", 1)));
        QVERIFY(outcome.taken);
        QVERIFY(!outcome.rowInCurrentList);
        QCOMPARE(int(lights.newRecords(a).at(0).state), 1);
        QVERIFY(lights.records(a).isEmpty());
        QCOMPARE(lights.changingNumbers(a), QVector<int>{20});
    }

    // The older unknown layout follows the reporting gateway's firmware.
    void reportsUseTheGatewaysLayout()
    {
        const GatewayInfo older{1, 2, 0x80AF, 1.05f};
        const QByteArray wire = gatewayWire(114, 30, address1, "9999", "X", "X", 1, {{75, hex("42 01")}, {107, hex("07E90102030405")}});
        QVERIFY(applyGatewayReport(older, report(0x7B, 0x99, wire)).taken);
        QCOMPARE(int(zigbeeGatewayLists().unknown.records(a).at(0).lastUpdateTime[1]), 0xE9);
        QVERIFY(!applyGatewayReport(gatewayA, report(0x7B, 0x99, wire.left(83))).taken);
    }

    // The converter's reports go by record number.
    void converterReports()
    {
        const ConverterInfo converter{1, 2, 32890, 1.2f};
        auto &lights = zigbeeConverterLists().lights;
        const QByteArray head = hex("7B0010F8 ABCD") + field("Hall", 10) + field("ZLL", 32);
        ConverterReportOutcome outcome = applyConverterDetailReport(converter, head + hex("01 12 03 01 00 10 00 00 03 5A"));
        QVERIFY(outcome.taken);
        QCOMPARE(outcome.kind, ConverterKind::light);
        QCOMPARE(outcome.newCount, 1);
        outcome = applyConverterDetailReport(converter, head + hex("01 12 04 01 00 20 00 00 03 5A"));
        QCOMPARE(outcome.newCount, 1);
        QCOMPARE(lights.records(a).size(), 1);
        QCOMPARE(int(lights.records(a).at(0).channelNo), 4);
        // Kind 3 lists nothing.
        QVERIFY(!applyConverterDetailReport(converter, hex("7B0011F8") + QByteArray(45, '\0') + hex("31")).taken);

        // Held twice: only the first changes.
        ConverterLightRecord twin = lights.records(a).at(0);
        publish(lights, a, QVector<ConverterLightRecord>(2, twin));
        const QByteArray status = hex("7310 00000000 01 0010 ABCD 12 04 01 01 55 00 00 00 00 00 00 00");
        outcome = applyConverterStatusReport(converter, status);
        QVERIFY(outcome.taken);
        QCOMPARE(outcome.recordNo, 0x10);
        QCOMPARE(int(lights.records(a).at(0).level), 0x55);
        QCOMPARE(int(lights.records(a).at(1).level), 0x20);
        QCOMPARE(lights.changingNumbers(a), QVector<int>{0x10});

        // Unknown record, no entry, other devices, a cut entry: nothing.
        QVERIFY(!applyConverterStatusReport(converter, hex("7310 00000000 01 0099 ABCD 12 04 01 01 55 00 00 00 00 00 00 00")).taken);
        QVERIFY(!applyConverterStatusReport(converter, hex("7310 00000000 00 0010 ABCD 12 04 01 01 55 00 00 00 00 00 00 00")).taken);
        QVERIFY(!applyConverterStatusReport(converter, hex("7300 00000000 01 0010 ABCD 12 04 01 01 55 00 00 00 00 00 00 00")).taken);
        QVERIFY(!applyConverterStatusReport(converter, status.left(17)).taken);
        QCOMPARE(lights.changingNumbers(a), QVector<int>{0x10});
        QVERIFY(zigbeeConverterLists().lights.records(b).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestZigbeeStores)
#include "tst_zigbeestores.moc"
