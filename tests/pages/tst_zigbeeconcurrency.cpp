// The gateway device store between a job and the GUI thread: a job publishing
// in a loop while this thread applies reports and takes copies (also built
// under the thread sanitizer), a report during a read that survives the
// publish, and a dialog's write-back that keeps what a report changed.
#include "gatewaylists.h"
#include "zigbeewires.h"

#include <QtTest>

#include <atomic>
#include <cstring>
#include <thread>

using namespace ZigbeePeers;

namespace {

const GatewayInfo gateway{1, 2, 0x80B5, 1.0f};
const BusAddress address{1, 2};

QByteArray deviceAddress(int device)
{
    return QByteArray("00124B00000000") + QByteArray::number(device, 16).rightJustified(2, '0');
}

QByteArray lightWire(int recordNo, int device, int channel, int state, int level, const QByteArray &name = "Light")
{
    return gatewayWire(93, recordNo, deviceAddress(device), "1104", "CL", name, 1,
                       {{75, QByteArray(1, char(channel)) + hex("01") + QByteArray(1, char(state))
                                 + QByteArray(1, char(level))}});
}

LightingRecord light(int recordNo, int device, int channel, int state, int level, const QByteArray &name = "Light")
{
    const QByteArray wire = lightWire(recordNo, device, channel, state, level, name);
    LightingRecord record;
    decodeGatewayRecord(reinterpret_cast<const uchar *>(wire.constData()), wire.size(), record);
    return record;
}

bool holds(const QVector<LightingRecord> &records, int recordNo)
{
    for (const LightingRecord &record : records) {
        if (record.recordNo == recordNo)
            return true;
    }
    return false;
}

} // namespace

class TestZigbeeConcurrency : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        zigbeeGatewayLists().clear(address);
    }

    // A job reads and publishes over and over while this thread applies 1,000
    // reports and takes copies. A device announced once is in every copy
    // taken afterwards: no publish may lose it.
    void publishWhileReportsArrive()
    {
        auto &lights = zigbeeGatewayLists().lighting;
        std::atomic<bool> stop{false};
        std::atomic<int> published{0};
        std::thread job([&] {
            QVector<LightingRecord> read;
            for (int i = 0; i < 20; ++i)
                read.append(light(i + 1, i + 1, i + 1, 0, 10));
            while (!stop) {
                const quint64 ticket = lights.beginRead(address);
                std::this_thread::yield();
                if (lights.publish(address, ticket, read, true))
                    ++published;
            }
        });

        // The reports begin once the job has published.
        while (published == 0)
            std::this_thread::yield();
        constexpr int announced = 200;
        int copies = 0;
        for (int i = 0; i < 1000; ++i) {
            const int device = i % 20 + 1;
            if (i == announced)
                applyGatewayReport(gateway, gatewayDetailContent(0x7B, 0x11, lightWire(500, 99, 77, 1, 50)));
            applyGatewayReport(gateway, gatewayDetailContent(0x73, 0x11, lightWire(device, device, device, i & 1, i % 100)));
            const QVector<LightingRecord> copy = lights.records(address);
            quint8 online = 0;
            QString name;
            findZigbeeChannelDevice(address, device, online, name);
            if (i > announced) {
                QVERIFY2(holds(copy, 500), qPrintable(QStringLiteral("report %1").arg(i)));
                QVERIFY(findZigbeeChannelDevice(address, 77, online, name));
            }
            copies += copy.size();
        }
        while (published < 10)
            std::this_thread::yield();
        stop = true;
        job.join();
        QVERIFY(copies > 0);
        const QVector<LightingRecord> last = lights.records(address);
        QCOMPARE(last.size(), 21);
        QCOMPARE(int(last.last().recordNo), 500);
        QCOMPARE(lights.changingNumbers(address).size(), 20);
    }

    // Reports that come while a read is under way are made again on the list
    // it publishes; those of a device only the read brings in mark it too.
    void reportDuringReadSurvivesThePublish()
    {
        auto &lights = zigbeeGatewayLists().lighting;
        QVERIFY(lights.publish(address, lights.beginRead(address), {light(1, 1, 1, 0, 10)}, false));
        const quint64 ticket = lights.beginRead(address);
        applyGatewayReport(gateway, gatewayDetailContent(0x73, 0x11, lightWire(1, 1, 1, 1, 90)));
        applyGatewayReport(gateway, gatewayDetailContent(0x73, 0x11, lightWire(2, 2, 2, 1, 70)));
        // Until the publish the old list stands, with the first report in it.
        QCOMPARE(int(lights.byNumber(address, 1)->level), 90);
        QCOMPARE(lights.changingNumbers(address), QVector<int>{1});
        // The read had fetched both devices before the reports.
        QVERIFY(lights.publish(address, ticket, {light(1, 1, 1, 0, 10), light(2, 2, 2, 0, 10)}, true));
        QCOMPARE(int(lights.byNumber(address, 1)->level), 90);
        QCOMPARE(int(lights.byNumber(address, 2)->level), 70);
        QCOMPARE(lights.changingNumbers(address), (QVector<int>{1, 2}));

        // A read that gives up keeps the list, reports included; a read
        // overtaken by a clearing publishes nothing.
        const quint64 failing = lights.beginRead(address);
        applyGatewayReport(gateway, gatewayDetailContent(0x73, 0x11, lightWire(2, 2, 2, 1, 20)));
        lights.abandonRead(address, failing);
        QCOMPARE(lights.records(address).size(), 2);
        QCOMPARE(int(lights.byNumber(address, 2)->level), 20);
        const quint64 overtaken = lights.beginRead(address);
        zigbeeGatewayLists().clear(address);
        QVERIFY(!lights.publish(address, overtaken, {light(9, 9, 9, 0, 0)}, true));
        QVERIFY(lights.records(address).isEmpty());
    }

    // A dialog edits its copy while a report changes the listed record and a
    // read reorders the list: the write-back finds the record by its device
    // and writes only the fields the dialog edits.
    void writeBackKeepsWhatAReportChanged()
    {
        auto &lights = zigbeeGatewayLists().lighting;
        QVERIFY(lights.publish(address, lights.beginRead(address), {light(7, 7, 3, 0, 10, "Old"), light(8, 8, 4, 0, 10)},
                               false));
        LightingRecord dialogCopy = *lights.byNumber(address, 7);
        applyGatewayReport(gateway, gatewayDetailContent(0x73, 0x11, lightWire(7, 7, 3, 1, 80, "Old")));
        QVERIFY(lights.publish(address, lights.beginRead(address), {light(8, 8, 4, 0, 10), *lights.byNumber(address, 7)},
                               false));
        dialogCopy.channelNo = 12;
        std::memset(dialogCopy.comment, 0, sizeof dialogCopy.comment);
        std::memcpy(dialogCopy.comment, "New", 3);
        QVERIFY(writeBackRecord(lights, address, dialogCopy, EditNumber | EditComment));
        const QVector<LightingRecord> records = lights.records(address);
        QCOMPARE(int(records.at(0).recordNo), 8);
        QCOMPARE(int(records.at(0).channelNo), 4);
        QCOMPARE(records.at(0).commentText(), QStringLiteral("Light"));
        QCOMPARE(int(records.at(1).channelNo), 12);
        QCOMPARE(records.at(1).commentText(), QStringLiteral("New"));
        QCOMPARE(int(records.at(1).state), 1);
        QCOMPARE(int(records.at(1).level), 80);
        // A record the gateway no longer lists is not brought back.
        lights.remove(address, [](const LightingRecord &record) { return record.recordNo == 7; });
        QVERIFY(!writeBackRecord(lights, address, dialogCopy, EditComment));
        QCOMPARE(lights.records(address).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestZigbeeConcurrency)
#include "tst_zigbeeconcurrency.moc"
