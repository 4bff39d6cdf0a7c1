// The operations every device shares, against the simulated device.
#include "broadcastsocket.h"
#include "busframes.h"
#include "cppsqlite3db.h"
#include "devicecommon.h"
#include "globals.h"
#include "simdevice.h"
#include "testenv.h"

#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

namespace {

// Checks the shared device operations by running them as jobs over a loopback bus against a
// SimDevice at subnet 1, device 2. A test scripts the device's answer for one command code, runs
// the operation through TestEnv::runJob, then compares what came back with what went onto the bus,
// which busSocket signals fired and what tbl_online holds. workDatabase and busSocket are globals
// shared by the tests, so init() resets the row and opens the bus before each run and cleanup()
// closes it. Two of the tests call pure text functions and send nothing.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// The column name is pasted into the SQL, so pass only literals. Without a matching row the result
// is a null QString, which compares equal to an empty column.
QString onlineText(const QString &column)
{
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select %1 from tbl_online where subnet_id=1 and dev_id=2").arg(column));
    return query.next() ? query.value(0).toString() : QString();
}

} // namespace

// QtTest runs a slot once per row of its "_data" partner, with init() and cleanup() around each
// row, so no row sees the database or device state of the one before.
class TestDeviceCommon : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

private slots:
    void initTestCase()
    {
        // The isolated home must exist before the database is named, because the file is created
        // inside it.
        const QString home = TestEnv::isolate();
        workDatabase.setDatabaseName(home + QStringLiteral("/devices.db3"));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create table tbl_online(id integer primary key,status integer,subnet_id integer,dev_id integer,"
            "type integer,info nvarchar,model nvarchar,remark nvarchar,desc nvarchar)")));
    }

    void init()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_online")));
        // Status 0 and remark 'old' are the marks of an untouched row: a test that expects a write
        // looks for something else, one that expects none looks for these.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_online(status,subnet_id,dev_id,type,remark) values(0,1,2,600,'old')")));
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 600, this);
    }

    void cleanup()
    {
        // The reverse of init(): the device goes first, then the bus it was opened on. The
        // explicit delete also keeps devices from piling up under their parent until the whole run
        // ends.
        delete device;
        busSocket.closeSockets();
    }

    void remarks_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("remark");
        QTest::newRow("fill bytes dropped") << QByteArray("Kitchen") + QByteArray(13, char(0xFF)) << "Kitchen";
        QTest::newRow("no content") << QByteArray() << "";
        QTest::newRow("apostrophe kept") << QByteArray("Bob's room") << "Bob's room";
        // The length 9 is needed: built from the literal alone, the array would end at the zero
        // and "junk" would never reach the device.
        QTest::newRow("zero ends the text") << QByteArray("Hall\0junk", 9) << "Hall";
        QTest::newRow("UTF-8") << QString::fromUtf8("Σαλόνι").toUtf8() << QString::fromUtf8("Σαλόνι");
    }

    void remarks()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, remark);
        device->setReply(0x000E, content);
        QSignalSpy spy(&busSocket, &BroadcastSocket::signalsUpdateComment);
        // A start value no row expects, so the "no content" row proves that the read really stored
        // an empty remark.
        QString read = QStringLiteral("untouched");
        QVERIFY(TestEnv::runJob([&read] { return readRemark(read, 1, 2); }));
        QCOMPARE(read, remark);
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(2).toString(), remark);
        QCOMPARE(onlineText(QStringLiteral("remark")), remark);
    }

    void remarkSilence()
    {
        device->setBehaviour(0x000E, SimDevice::Behaviour::Silent);
        QSignalSpy spy(&busSocket, &BroadcastSocket::signalsUpdateComment);
        QString read = QStringLiteral("untouched");
        // Starts true, so the check below passes only if readRemark ran and returned false. The
        // job itself returns true, which keeps its outcome apart from the read's.
        bool result = true;
        // The read itself, with all its tries: a silent device is a failed read.
        QVERIFY(TestEnv::runJob([&read, &result] {
            result = readRemark(read, 1, 2);
            return true;
        }));
        QVERIFY(!result);
        QVERIFY(device->requestCount(0x000E) > 0);   // the read was really sent
        QCOMPARE(read, QStringLiteral("untouched"));
        // Delivers signals still queued; without it a count of zero could just mean too early.
        QCoreApplication::processEvents();
        QCOMPARE(spy.size(), 0);
        QCOMPARE(onlineText(QStringLiteral("remark")), QStringLiteral("old"));
    }

    void remarkField_data()
    {
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("25 ASCII characters") << QString(25, QLatin1Char('a')) << QByteArray(20, 'a');
        QTest::newRow("short, zero-filled") << "ab" << QByteArray("ab") + QByteArray(18, '\0');
        // 19 ASCII bytes and a two-byte letter: the letter does not fit and is left out whole.
        QTest::newRow("character boundary") << QString(19, QLatin1Char('a')) + QString::fromUtf8("é")
                                            << QByteArray(19, 'a') + QByteArray(1, '\0');
    }

    void remarkField()
    {
        QFETCH(QString, remark);
        QFETCH(QByteArray, field);
        // The "::" is required: inside the class the plain name finds this test slot, which takes
        // no arguments, and hides the function under test.
        QCOMPARE(::remarkField(remark), field);
    }

    void writingRemarks_data()
    {
        // Kept as int and cast back in the test, so the enum needs no metatype of its own.
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<bool>("success");
        QTest::newRow("accepted") << int(SimDevice::Behaviour::Answer) << true;
        QTest::newRow("refused") << int(SimDevice::Behaviour::Refuse) << false;
    }

    void writingRemarks()
    {
        QFETCH(int, behaviour);
        QFETCH(bool, success);
        device->setBehaviour(0x0010, SimDevice::Behaviour(behaviour));
        // 25 characters against a 20-byte field: the device is sent the first 20, while the
        // database keeps all 25.
        const QString remark(25, QLatin1Char('r'));
        QSignalSpy spy(&busSocket, &BroadcastSocket::signalsUpdateComment);
        QCOMPARE(TestEnv::runJob([remark] { return writeRemark(remark, 1, 2); }), success);
        const QByteArray sent = device->requests().first();
        // Byte 16 of a frame counts the content plus 11, and the frame is 16 bytes longer than
        // that count. Here 20 + 11 = 31, so 47 bytes, with the content starting at byte 25.
        QCOMPARE(sent.size(), 16 + 31);
        QCOMPARE(sent.mid(25, 20), QByteArray(20, 'r'));
        QCOMPARE(spy.size(), success ? 1 : 0);
        QCOMPARE(onlineText(QStringLiteral("remark")), success ? remark : QStringLiteral("old"));
    }

    void macAddress()
    {
        device->setReply(0xF003, QByteArray::fromHex("0a1b2c3d4e5f6071"));
        QString text;
        uchar mac[8] = {};
        QVERIFY(TestEnv::runJob([&] { return readMacAddress(1, 2, text, mac, 8); }));
        QCOMPARE(text, QStringLiteral("0A-1B-2C-3D-4E-5F-60-71"));
        QCOMPARE(mac[7], uchar(0x71));
        // Fewer than eight bytes is a failed read, not a MAC made of zeros.
        device->setReply(0xF003, QByteArray::fromHex("0a1b"));
        QVERIFY(!TestEnv::runJob([&] { return readMacAddress(1, 2, text, mac, 8); }));
    }

    void firmwareTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("version");
        QTest::newRow("plain") << 600 << QByteArray("Kez V1.03") << "Kez V1.03" << 1.03f;
        QTest::newRow("G4 on 600") << 600 << QByteArray("G4 Apr 09,2012 V1.03") << "Kez V1.03" << 1.03f;
        // The text is replaced for type 32, yet the number still comes from what the device sent:
        // 1.0, not 2.00. Type 33 keeps the same text as it is.
        QTest::newRow("DEZ_MIR on 32") << 32 << QByteArray("DEZ_MIR 1.0") << "Kez V2.00" << 1.0f;
        QTest::newRow("DEZ_MIR on 33") << 33 << QByteArray("DEZ_MIR 1.0") << "DEZ_MIR 1.0" << 1.0f;
        QTest::newRow("two digits") << 33 << QByteArray("X V12.5") << "X V12.5" << 12.5f;
        QTest::newRow("stops at unprintable") << 33 << QByteArray("V1.2\x01junk 9.9") << "V1.2" << 1.2f;
        QTest::newRow("no number") << 33 << QByteArray("nothing") << "nothing" << -7.0f;
    }

    void firmwareTexts()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, raw);
        QFETCH(QString, text);
        QFETCH(float, version);
        device->setReply(0xEFFD, raw);
        QSignalSpy spy(&busSocket, &BroadcastSocket::signalsUpdateStatus);
        QString got;
        // A value no firmware text gives: in the "no number" row it must survive, as the read
        // succeeds but leaves the number alone.
        float number = -7.0f;
        QVERIFY(TestEnv::runJob([&] { return readFirmwareVersion(1, 2, ushort(type), got, number); }));
        QCOMPARE(got, text);
        // QCOMPARE compares floats with a tolerance, so 1.03 need not match to the last bit.
        QCOMPARE(number, version);
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(3).toBool(), true);
        QCOMPARE(onlineText(QStringLiteral("status")), QStringLiteral("1"));
    }

    void firmwareNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<float>("version");
        QTest::newRow("dot at 0 does not count") << ".5 x" << false << 0.0f;
        // The dot at index 1 has a letter before it and a space after it, so the search moves on
        // to 1.25.
        QTest::newRow("first with digits both sides") << "a. 1.25" << true << 1.25f;
        // The tens digit counts only from index 1 on: "12.5" gives 2.5, while "X V12.5" above
        // gives 12.5.
        QTest::newRow("digit at 0 not taken as tens") << "12.5" << true << 2.5f;
        // The dot stands at index 128, past the searched part, so nothing is found and the number
        // stays 0.
        QTest::newRow("beyond 126") << QString(127, QLatin1Char('x')) + "1.2" << false << 0.0f;
    }

    void firmwareNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(float, version);
        float number = 0.0f;
        QCOMPARE(firmwareVersionNumber(text, number), found);
        QCOMPARE(number, version);
    }

    void firmwareSilenceMarksOffline()
    {
        device->setBehaviour(0xEFFD, SimDevice::Behaviour::Silent);
        // init() stores status 0, so the row is first set online; otherwise the final 0 would
        // prove nothing.
        QVERIFY(workDatabase.execDML(QStringLiteral("update tbl_online set status=1")));
        QSignalSpy spy(&busSocket, &BroadcastSocket::signalsUpdateStatus);
        QString text = QStringLiteral("kept");
        float number = 3.0f;
        // Three tries of two seconds: the one test that waits them out.
        QVERIFY(!TestEnv::runJob([&] { return readFirmwareVersion(1, 2, 600, text, number); }));
        QCOMPARE(text, QStringLiteral("kept"));
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(3).toBool(), false);
        QCOMPARE(onlineText(QStringLiteral("status")), QStringLiteral("0"));
        QCOMPARE(device->requestCount(0xEFFD), 3);
    }

    void addressChange()
    {
        // The device answers from its new address.
        device->setReplySource(0xF005, 3, 4);
        QSignalSpy spy(&busSocket, &BroadcastSocket::signalsUpdateAddress);
        // The new subnet 3 and device 4, then eight more bytes. The signal carries the new address
        // first, then the type, then the old address 1, 2.
        const uchar content[] = {3, 4, 1, 2, 3, 4, 5, 6, 7, 8};
        QVERIFY(TestEnv::runJob([&] { return writeAddress(1, 2, content, 10); }));
        QTRY_COMPARE(spy.size(), 1);
        const QList<QVariant> args = spy.first();
        QCOMPARE(args.at(0).toInt(), 3);
        QCOMPARE(args.at(1).toInt(), 4);
        QCOMPARE(args.at(2).value<ushort>(), ushort(600));
        QCOMPARE(args.at(3).toInt(), 1);
        QCOMPARE(args.at(4).toInt(), 2);
        QCOMPARE(device->requests().first().mid(25, 10), QByteArray(reinterpret_cast<const char *>(content), 10));
        // The count byte: 10 bytes of content + 11 = 21.
        QCOMPARE(uchar(device->requests().first().at(16)), uchar(21));
    }

    void manualProgramming()
    {
        device->setReply(0x0280, QByteArray(1, '\0'));
        QVERIFY(TestEnv::runJob([] { return readManualProgramming(1, 2); }));
        // The answer stays in busSocket after the job, where the caller picks it up; byte 25 is
        // the first of its content.
        QCOMPARE(busSocket.replyByte(25), 0);
    }

    void channelAreas_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("areas");
        // Byte 4 is the channel count and the areas follow it. An area above the count becomes 0:
        // with count 4, 01 05 04 00 reads as 1, 0, 4, 0. Content too short to hold the count gives
        // just "0".
        QTest::newRow("count 4") << QByteArray::fromHex("0000000004") + QByteArray::fromHex("01050400")
                                 << QStringList{"4", "1", "0", "4", "0"};
        QTest::newRow("short content") << QByteArray::fromHex("0000") << QStringList{"0"};
    }

    void channelAreas()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, areas);
        device->setReply(0x0004, content);
        // The old entry must be gone afterwards: the read replaces the list and does not append to
        // it.
        QStringList out{"stale"};
        QVERIFY(TestEnv::runJob([&out] { return readChannelAreas(1, 2, out); }));
        QCOMPARE(out, areas);
    }

    void projectUploadRequest()
    {
        // The request goes to every device: the simulated one sees it as a broadcast.
        QVERIFY(TestEnv::runJob([] {
            requestProjectUpload(0x1234, QStringLiteral("127.0.0.10"), 8080);
            return true;
        }));
        QTRY_COMPARE(device->requestCount(0x2025), 1);
        const QByteArray sent = device->requests().first();
        // 25 bytes before the content, 9 of content and 2 after it. Bytes 23 and 24 hold the
        // target address, ff ff for a broadcast.
        QCOMPARE(sent.size(), 36);
        QCOMPARE(sent.mid(23, 2), QByteArray::fromHex("ffff"));
        // 0x38, the project, the address devices upload to (127.0.0.10) and port 8080.
        QCOMPARE(sent.mid(25, 9).toHex(), QByteArray("3812347f00000a1f90"));
    }
};

QTEST_MAIN(TestDeviceCommon)
#include "tst_devicecommon.moc"
