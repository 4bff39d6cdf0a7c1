// The boot-loader frames byte for byte, and which replies pass the checks.
#include "bootframes.h"
#include "bootpeers.h"

#include <QtTest>

using namespace BootFrames;
using peers::fromHex;

class PyrelleFramesTest : public QObject
{
    Q_OBJECT

private slots:
    void requestFrames_data();
    void requestFrames();
    void blockWriteFrame();
    void crcOfKnownText();
    void replyChecks_data();
    void replyChecks();
    void innerFrameBounds_data();
    void innerFrameBounds();
};

void PyrelleFramesTest::requestFrames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("device check") << deviceCheck(1, 2) << fromHex("AAAA0BFEFEFDFB000E0102CE13");
    QTest::newRow("boot-loader entry")
        << bootEntry(0x1234, 1, 2) << fromHex("AAAA0FFEFEFDFBA1540102123401022A5A");
    QTest::newRow("package read")
        << packageRead(1, 2, 2) << fromHex("BBBB0013FEFEFDFBA1560102100100020003FF2138");
    QTest::newRow("block read")
        << blockRead(1, 2, 3, 5, 9) << fromHex("BBBB0013FEFEFDFBA1560102030100050009FF7027");
    QTest::newRow("package write")
        << packageWrite(1, 2, 1, fromHex("DEADBEEF"))
        << fromHex("BBBB0018FEFEFDFBA15601021002000100030004DEADBEEFE6D2");
    QTest::newRow("gateway baud rate")
        << gatewayBaud(3, 4, 115200, 1, 2) << fromHex("BBBB0015FEFEFDFB20260304030001C200010101021C67");
    QTest::newRow("gateway forward")
        << gatewayForward(3, 4, 1, 2, deviceCheck(1, 2))
        << fromHex("BBBB001EFEFEFDFB20260304040102000DAAAA0BFEFEFDFB000E0102CE13EE01");
}

void PyrelleFramesTest::requestFrames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expected);
    QCOMPARE(frame.toHex(' ').toUpper(), expected.toHex(' ').toUpper());
}

void PyrelleFramesTest::blockWriteFrame()
{
    QByteArray block(1024, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i & 0xFF);
    const QByteArray frame = blockWrite(1, 2, 2, 1, 3, reinterpret_cast<const uchar *>(block.constData()));
    QCOMPARE(frame.size(), 1046);
    QCOMPARE(frame.left(20), fromHex("BBBB0414FEFEFDFBA15601020202000100030400"));
    QCOMPARE(frame.mid(20, 1024), block);
    QCOMPARE(frame.right(2), fromHex("4598"));
}

void PyrelleFramesTest::crcOfKnownText()
{
    QByteArray text("123456789\x31\xC3", 11);
    QVERIFY(VerifyCrc16(reinterpret_cast<const uchar *>(text.constData()), 9));
    text[10] = char(0xC4);
    QVERIFY(!VerifyCrc16(reinterpret_cast<const uchar *>(text.constData()), 9));
}

void PyrelleFramesTest::replyChecks_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("available");
    QTest::addColumn<bool>("accepted");

    const QByteArray shortReply = peers::deviceFrame(false, 1, 2, 0x1234, 0xA155, QByteArray());
    const QByteArray longReply = peers::deviceFrame(true, 1, 2, 0x1234, 0xA157, fromHex("1001000100030000"));
    QTest::newRow("bus packet") << shortReply << int(shortReply.size()) << true;
    QTest::newRow("long frame") << longReply << int(longReply.size()) << true;
    QTest::newRow("long frame with bytes after it") << longReply + "xyz" << int(longReply.size() + 3) << true;
    QTest::newRow("another source")
        << peers::deviceFrame(true, 1, 3, 0x1234, 0xA157, fromHex("10010001")) << 30 << false;
    QTest::newRow("another code")
        << peers::deviceFrame(true, 1, 2, 0x1234, 0xA159, fromHex("10010001")) << 30 << false;
    QByteArray badCrc = longReply;
    badCrc[badCrc.size() - 1] = char(badCrc[badCrc.size() - 1] ^ 0x01);
    QTest::newRow("bad crc") << badCrc << int(badCrc.size()) << false;
    // The tool's own request heard back: addressed to the device, not to 0xFE/0xFE.
    QTest::newRow("echo of the request")
        << peers::deviceFrame(true, 1, 2, 0xFDFB, 0xA157, fromHex("10010001"), 1, 2) << 30 << false;
    QTest::newRow("length past the bytes") << longReply << int(longReply.size() - 1) << false;
    QByteArray tooShort = fromHex("BBBB0004FEFE");
    appendCrc(reinterpret_cast<uchar *>(tooShort.data()) + 2, 2);
    QTest::newRow("length shorter than a header") << tooShort << 6 << false;
}

void PyrelleFramesTest::replyChecks()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, available);
    QFETCH(bool, accepted);
    const uchar *bytes = reinterpret_cast<const uchar *>(frame.constData());
    const bool passes = frame.startsWith("\xAA\xAA") ? isBusPacketFrom(bytes, available, 1, 2, opBootEntryReply)
                                                     : isLongFrameFrom(bytes, available, 1, 2, opBlockReply);
    QCOMPARE(passes, accepted);
}

void PyrelleFramesTest::innerFrameBounds_data()
{
    QTest::addColumn<int>("innerLength");
    QTest::addColumn<bool>("found");
    QTest::newRow("inner frame fits") << 13 << true;
    QTest::newRow("inner length past the outer frame") << 14 << false;
}

void PyrelleFramesTest::innerFrameBounds()
{
    QFETCH(int, innerLength);
    QFETCH(bool, found);
    QByteArray content = fromHex("040102");
    peers::appendWord(content, quint16(innerLength));
    content.append(peers::deviceFrame(false, 1, 2, 0x1234, 0x000F, QByteArray()));
    const QByteArray reply = peers::deviceFrame(true, 3, 4, 0xFDFB, 0x2027, content);
    const uchar *bytes = reinterpret_cast<const uchar *>(reply.constData());
    QVERIFY(isLongFrameFrom(bytes, reply.size(), 3, 4, opGatewayReply));
    int offset = 0;
    int size = 0;
    QCOMPARE(innerFrame(bytes, 1, 2, &offset, &size), found);
    if (found) {
        QCOMPARE(offset, 17);
        QCOMPARE(size, 13);
    }
}

QTEST_GUILESS_MAIN(PyrelleFramesTest)
#include "tst_pyrelle_frames.moc"
