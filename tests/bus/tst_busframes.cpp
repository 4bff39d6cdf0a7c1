// Byte layouts of the bus: CRC, datagrams, long and gateway frames, logins.
#include "busframes.h"
#include "crc16.h"
#include "streamframer.h"

#include <QtTest>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

const uchar *bytes(const QByteArray &data)
{
    return reinterpret_cast<const uchar *>(data.constData());
}

// A firmware-version request from 1/254 to 1/2, host 127.0.0.1.
const char *firmwareRequest = "7f00000144555241524f5a4f5a41aaaa0b01fefffeeffd0102184d";

} // namespace

class TestBusFrames : public QObject
{
    Q_OBJECT

private slots:
    void crcValues()
    {
        const QByteArray digits("123456789");
        QCOMPARE(crc16(bytes(digits), 9), quint16(0x31C3));
        QCOMPARE(crc16(nullptr, 0), quint16(0));
        uchar zeros[2] = {0, 0};
        QVERIFY(checkCrc(zeros, 0));
        uchar other[2] = {0, 1};
        QVERIFY(!checkCrc(other, 0));
        QByteArray buffer = digits + QByteArray(2, '\0');
        appendCrc(reinterpret_cast<uchar *>(buffer.data()), 9);
        QCOMPARE(buffer.right(2), hex("31c3"));
        QVERIFY(checkCrc(bytes(buffer), 9));
    }

    void datagrams_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<quint16>("operation");
        QTest::addColumn<int>("subnet");
        QTest::addColumn<int>("device");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("no content, 27 bytes") << "127.0.0.1" << quint16(0xEFFD) << 1 << 2 << QByteArray()
                                              << hex(firmwareRequest);
        QTest::newRow("project upload request")
            << "192.168.1.10" << quint16(0x2025) << 255 << 255 << hex("381234c0a8010a1f90")
            << hex("c0a8010a44555241524f5a4f5a41aaaa1401fefffe2025ffff381234c0a8010a1f90ce5b");
        // A host text that is no dotted address still gives a packet, from 0.0.0.0.
        QTest::newRow("unreadable host") << "not-an-ip" << quint16(0xEFFD) << 1 << 2 << QByteArray()
                                         << QByteArray();
    }

    void datagrams()
    {
        QFETCH(QString, host);
        QFETCH(quint16, operation);
        QFETCH(int, subnet);
        QFETCH(int, device);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, expected);
        const QByteArray built = Bus::buildDatagram(host, 1, 254, operation, uchar(subnet), uchar(device), content);
        if (host == QLatin1String("not-an-ip")) {
            QCOMPARE(built.left(4), hex("00000000"));
            QCOMPARE(built.mid(4), hex(firmwareRequest).mid(4));
        } else {
            QCOMPARE(built.toHex(), expected.toHex());
        }
        QCOMPARE(built.size(), 16 + 11 + content.size());
        QVERIFY(Bus::isBusPacket(bytes(built), built.size()));
    }

    void prefixScansLikeACScanner_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain") << "10.0.0.5" << hex("0a000005");
        QTest::newRow("stops at a bad group") << "192.168.x.1" << hex("c0a80000");
        QTest::newRow("empty") << "" << hex("00000000");
        QTest::newRow("wraps to a byte") << "300.1.2.3" << hex("2c010203");
    }

    void prefixScansLikeACScanner()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(Bus::ipv4Bytes(text).toHex(), expected.toHex());
    }

    void busPacketChecks_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("valid");
        const QByteArray good = hex(firmwareRequest);
        QByteArray wrongMarker = good;
        wrongMarker[15] = char(0xAB);
        QByteArray longClaim = good;
        longClaim[16] = char(12);
        QByteArray badCrc = good;
        badCrc[26] = char(badCrc.at(26) ^ 1);
        QByteArray shortLength = good;
        shortLength[16] = char(10);
        QTest::newRow("good") << good << true;
        QTest::newRow("26 bytes") << good.left(26) << false;
        QTest::newRow("marker AA AB") << wrongMarker << false;
        QTest::newRow("L claims more than arrived") << longClaim << false;
        QTest::newRow("wrong CRC") << badCrc << false;
        QTest::newRow("L below 11") << shortLength << false;
        QTest::newRow("trailing bytes are fine") << good + hex("0000") << true;
    }

    void busPacketChecks()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(bool, valid);
        // A copy of exactly the bytes, so a read past the end would be caught by ASan/valgrind.
        QByteArray copy(datagram.constData(), datagram.size());
        QCOMPARE(Bus::isBusPacket(bytes(copy), copy.size()), valid);
    }

    // What a listener reads out of a heard datagram, trailing bytes left out.
    void heardPackets_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QVector<int>>("header");
        QTest::addColumn<QByteArray>("content");
        const QByteArray reply = hex("7f00000144555241524f5a4f5a41aaaa1001020259effe01fe56332e303082ed");
        QByteArray damaged = reply;
        damaged[30] = char(damaged.at(30) ^ 1);
        QTest::newRow("firmware reply") << reply << true << QVector<int>{1, 2, 0x0259, 0xEFFE, 1, 254} << hex("56332e3030");
        QTest::newRow("trailing bytes") << reply + hex("0000") << true << QVector<int>{1, 2, 0x0259, 0xEFFE, 1, 254}
                                        << hex("56332e3030");
        QTest::newRow("broadcast announcement")
            << hex("c0a8010a44555241524f5a4f5a41aaaa1401fefffe2025ffff381234c0a8010a1f90ce5b") << true
            << QVector<int>{1, 254, 0xFFFE, 0x2025, 255, 255} << hex("381234c0a8010a1f90");
        QTest::newRow("no content") << hex(firmwareRequest) << true << QVector<int>{1, 254, 0xFFFE, 0xEFFD, 1, 2}
                                    << QByteArray();
        QTest::newRow("wrong CRC") << damaged << false << QVector<int>{-1, -1, 0, 0, -1, -1} << QByteArray();
        QTest::newRow("cut short") << reply.left(30) << false << QVector<int>{-1, -1, 0, 0, -1, -1} << QByteArray();
    }

    void heardPackets()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(bool, valid);
        QFETCH(QVector<int>, header);
        QFETCH(QByteArray, content);
        const Bus::HeardPacket heard = Bus::heardPacket(datagram);
        QCOMPARE(heard.valid, valid);
        QCOMPARE((QVector<int>{heard.subnet, heard.device, heard.deviceType, heard.operation, heard.targetSubnet,
                               heard.targetDevice}),
                 header);
        QCOMPARE(heard.content.toHex(), content.toHex());
    }

    void longFrames()
    {
        const QByteArray frame = Bus::buildLongFrame(QStringLiteral("127.0.0.1"), 1, 254, 0x1234, 1, 2, hex("010203"));
        QCOMPARE(frame.toHex(), hex("7f00000144555241524f5a4f5a41bbbb000f01fefffe12340102010203cef7").toHex());
        QVERIFY(Bus::isLongBusPacket(bytes(frame), frame.size()));
        QVERIFY(!Bus::isLongBusPacket(bytes(frame), frame.size() - 1));
        QVERIFY(!Bus::isBusPacket(bytes(frame), frame.size()));
        QByteArray tooShort = frame.left(27);
        QVERIFY(!Bus::isLongBusPacket(bytes(tooShort), tooShort.size()));
    }

    void gatewayFrames()
    {
        const QByteArray frame = Bus::buildGatewayFrame(0x00A3, hex("00"));
        QCOMPARE(frame.size(), 9);
        QVERIFY(Bus::isGatewayFrame(bytes(frame), frame.size(), true));
        QVERIFY(!Bus::isGatewayFrame(bytes(frame), 8, false));
        QByteArray broken = frame;
        broken[8] = char(broken.at(8) ^ 0xFF);
        QVERIFY(Bus::isGatewayFrame(bytes(broken), broken.size(), false));
        QVERIFY(!Bus::isGatewayFrame(bytes(broken), broken.size(), true));
    }

    void loginFrames()
    {
        // The hyphens of the machine identifier are left out, zeros follow.
        const QByteArray server = Bus::buildServerLoginFrame(QStringLiteral("abcdef"),
                                                             QStringLiteral("01-02-03-04-05-06-07-08"), 1, 254,
                                                             QStringLiteral("AB-12-cd"));
        QCOMPARE(server.toHex(),
                 hex("cccc003800a2010061626364010203040506070801fe41423132636400000000000000000000000000000000"
                     "00000000000000000000acbe")
                     .toHex());
        QCOMPARE(server.size(), 56);
        // Short password zero-filled; MAC groups that cannot be read are 0.
        const QByteArray domain = Bus::buildDomainLoginFrame(QStringLiteral("ab"), QStringLiteral("aa-bb"));
        QCOMPARE(domain.toHex(), hex("cccc001700a50061620000aabb00000000000000006b91").toHex());
        QCOMPARE(domain.size(), 23);
    }

    void machineIdentifier()
    {
        QCOMPARE(Bus::machineIdBytes(QString(40, QLatin1Char('z'))), QByteArray(32, 'z'));
        QCOMPARE(Bus::machineIdBytes(QStringLiteral("a\u00e9b")).left(3), QByteArray("a\xe9" "b"));
        QCOMPARE(Bus::machineIdBytes(QStringLiteral("-_ .")), QByteArray(32, '\0'));
    }

    void loginAnswers_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        auto answer = [](quint16 command, int length, int offset, uchar value) {
            QByteArray data(length - 8, '\0');
            if (offset - 6 < data.size())
                data[offset - 6] = char(value);
            return Bus::buildGatewayFrame(command, data);
        };
        const char *serverTexts[] = {"Success", "MAC Error", "IPPORT Offline", "Password Error",
                                     "Firmware Version Too Low", "Registration Is Required"};
        for (int i = 0; i <= 5; ++i)
            QTest::addRow("server %d", i) << true << answer(0x00A3, 16, 13, uchar(i)) << i << serverTexts[i];
        QTest::newRow("server other result") << true << answer(0x00A3, 16, 13, 9) << 9 << "Failed To Connect Server";
        QTest::newRow("server too short") << true << answer(0x00A3, 15, 13, 0) << -1 << "Failed To Connect Server";
        QTest::newRow("server wrong command") << true << answer(0x00A4, 16, 13, 0) << -1
                                              << "Failed To Connect Server";
        QByteArray bad = answer(0x00A3, 16, 13, 0);
        bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 1);
        QTest::newRow("server bad CRC") << true << bad << -1 << "Failed To Connect Server";
        const char *domainTexts[] = {"", "Success", "A2 Trigger A4", "Password Error", "MAC Error",
                                     "MAC And Password Error", "Full"};
        for (int i = 1; i <= 6; ++i)
            QTest::addRow("domain %d", i) << false << answer(0x00A4, 12, 9, uchar(i)) << i << domainTexts[i];
        QTest::newRow("domain zero") << false << answer(0x00A4, 12, 9, 0) << 0 << "Failed To Connect IPPORT";
        QTest::newRow("domain too short") << false << answer(0x00A4, 11, 9, 1) << -1 << "Failed To Connect IPPORT";
    }

    void loginAnswers()
    {
        QFETCH(bool, server);
        QFETCH(QByteArray, answer);
        QFETCH(int, result);
        QFETCH(QString, text);
        const int got = server ? Bus::serverLoginResult(bytes(answer), answer.size())
                               : Bus::domainLoginResult(bytes(answer), answer.size());
        QCOMPARE(got, result);
        QCOMPARE(server ? Bus::serverLoginText(got) : Bus::domainLoginText(got), text);
    }

    void streamFraming()
    {
        const QByteArray datagram = hex(firmwareRequest);
        const QByteArray gateway = Bus::buildGatewayFrame(0x00A3, QByteArray(8, '\0'));
        const QByteArray stream = datagram + gateway;
        QCOMPARE(Bus::frameLengthInStream(bytes(stream), stream.size()), qint64(datagram.size()));
        QCOMPARE(Bus::frameLengthInStream(bytes(gateway), gateway.size()), qint64(gateway.size()));
        // Half a datagram needs more bytes; garbage is not a frame.
        QCOMPARE(Bus::frameLengthInStream(bytes(datagram), 20), qint64(0));
        QCOMPARE(Bus::frameLengthInStream(bytes(datagram), 3), qint64(0));
        const QByteArray garbage = hex("0102030405060708090a0b0c0d0e0f10");
        QCOMPARE(Bus::frameLengthInStream(bytes(garbage), garbage.size()), qint64(-1));
    }

    // What the server style's stream gives, fed read by read.
    void streamResync_data()
    {
        QTest::addColumn<QByteArrayList>("reads");
        QTest::addColumn<QByteArrayList>("frames");
        QTest::addColumn<int>("pending");
        // 1/2 answers 0xEFFD to 1/254 with "V3.00".
        const QByteArray reply = hex("7f00000144555241524f5a4f5a41aaaa1001020259effe01fe56332e303082ed");
        const QByteArray stray = hex("cccc2000");
        QByteArray badCrc = reply;
        badCrc[badCrc.size() - 1] = char(0xEE);
        const QByteArray login32 = hex("cccc002000a3000000000000000014f8");
        const QByteArray login12 = hex("cccc000c00a300000000000000004d4b");
        QTest::newRow("stray head, then a reply") << QByteArrayList{stray, reply} << QByteArrayList{reply} << 0;
        QTest::newRow("stray head joined to a reply") << QByteArrayList{stray + reply} << QByteArrayList{reply} << 0;
        QTest::newRow("a head whose CRC fails") << QByteArrayList{badCrc + reply} << QByteArrayList{reply} << 0;
        QTest::newRow("half a reply, then the rest")
            << QByteArrayList{reply.left(10), reply.mid(10) + reply.left(20), reply.mid(20)}
            << QByteArrayList{reply, reply} << 0;
        QTest::newRow("half a reply waits") << QByteArrayList{reply.left(20)} << QByteArrayList{} << 20;
        QTest::newRow("half a reply, then a whole one")
            << QByteArrayList{reply.left(20), reply} << QByteArrayList{reply} << 0;
        QTest::newRow("login answer, length says 32") << QByteArrayList{login32} << QByteArrayList{login32} << 0;
        QTest::newRow("login answer, length says 12, then a reply")
            << QByteArrayList{login12 + reply} << QByteArrayList{login12, reply} << 0;
        // Length fields no frame may have: the CRC over the 16 bytes still holds.
        const QByteArray login8 = hex("cccc000800a300000000000000001c0c");
        const QByteArray login0 = hex("cccc000000a30000000000000000be82");
        const QByteArray login9000 = hex("cccc232800a30000000000000000dd49");
        QTest::newRow("login answer, length says 8") << QByteArrayList{login8} << QByteArrayList{login8} << 0;
        QTest::newRow("login answer, length says 0, then a reply")
            << QByteArrayList{login0 + reply} << QByteArrayList{login0, reply} << 0;
        QTest::newRow("login answer, length says 9000") << QByteArrayList{login9000} << QByteArrayList{login9000}
                                                        << 0;
        // Only the last four bytes stay: they could be a sender address.
        QTest::newRow("no frame at all") << QByteArrayList{hex("0102030405060708090a0b0c0d0e0f10")}
                                         << QByteArrayList{} << 4;
    }

    void streamResync()
    {
        QFETCH(QByteArrayList, reads);
        QFETCH(QByteArrayList, frames);
        QFETCH(int, pending);
        StreamFramer framer;
        QByteArrayList got;
        for (const QByteArray &read : reads)
            got += framer.feed(read);
        QCOMPARE(got, frames);
        QCOMPARE(framer.pendingSize(), pending);
    }
};

QTEST_GUILESS_MAIN(TestBusFrames)
#include "tst_busframes.moc"
