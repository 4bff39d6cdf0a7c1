// The transports of the boot-loader frames: the UDP link, directly and through
// a gateway, against loopback peers, and the serial port over a pseudo
// terminal. Each operation runs on a thread of its own while this thread
// serves the peers.
#include "bootframes.h"
#include "bootpeers.h"
#include "cserialport.h"
#include "cudplink.h"

#include <QtTest>

#include <functional>
#include <thread>

using peers::fromHex;

namespace {

const QHostAddress peerAddress(QStringLiteral("127.0.0.2"));
const QByteArray toolPrefix = fromHex("7F000001") + QByteArray("DURAROZOZA");

// The result comes back only once the operation has ended, so the lambdas may capture the test's
// locals by reference and the checks after the call read settled values.
bool runOperation(const std::function<bool()> &operation)
{
    return peers::runOffThread(operation);
}

// Address 1-2 and type 0x1234 are the defaults of SimBootLoader. With another address the
// simulated device would take the requests as meant for someone else and stay silent.
void setUpLink(CUdpLink &link)
{
    link.targetSubnet = 1;
    link.targetDevice = 2;
    link.expectedType = 0x1234;
    link.objectCode = 3;
}

// On this route the target is the gateway, 3-4, and the device behind it, 1-2, has fields of its
// own. The expected type is still that of the device.
void setUpGatewayLink(CUdpLink &link)
{
    link.targetSubnet = 3;
    link.targetDevice = 4;
    link.deviceSubnet = 1;
    link.deviceId = 2;
    link.expectedType = 0x1234;
    link.objectCode = 3;
}

// Every byte of a block holds the block's number, counted from 1, so the data alone tells which
// block was sent: byte 3072 is the first of the fourth block and holds 4.
QByteArray image(int blocks)
{
    QByteArray bytes(blocks * 1024, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i / 1024) + 1);
    return bytes;
}

} // namespace

// Each test makes its own device, peer and link, so nothing but the port carries over from one to
// the next. QtTest calls a slot ending in _data first, to fill the rows that the slot of the same
// name then runs through.
class PyrelleTransportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void datagramOfDeviceCheck();
    void clearedRunFlagSendsNothing();
    void silentDeviceGetsTenEntries();
    void deviceOfAnotherType();
    void ignoredReplies_data();
    void ignoredReplies();
    void blockReadTakesTheReplysFields();
    void blockWriteHandsBackTheAcknowledgedIndex();
    void refusedWithoutImageBytes();

    void gatewayRequests();
    void gatewayPackageRead();
    void gatewayWrongBlockIsNoReply();
    void gatewayInnerLengthPastFrame();
    void gatewayDamagedInnerFrameIsNoReply_data();
    void gatewayDamagedInnerFrameIsNoReply();
    void gatewayAnnouncementAfterDrain();

    void serialFrameIsWrittenBare();
    void serialReplies_data();
    void serialReplies();
    void serialWrongFrameFirstRunsOutTheWait();
    void serialClearedRunFlagWritesNothing();
    void serialPortHeldElsewhere();
    void serialAnnouncement();

private:
    // Set once in initTestCase, before any test binds a peer to it.
    quint16 port = 0;
};

void PyrelleTransportTest::initTestCase()
{
    // The target goes into the environment ahead of the first calls into CUdpLink here. The
    // comparison below shows that it was taken up; otherwise every later test would wait for a
    // peer that hears nothing.
    qputenv("KEZ_BUS_TARGET", "127.0.0.2");
    port = CUdpLink::busPort();
    QCOMPARE(CUdpLink::destinationAddress(), peerAddress);
}

void PyrelleTransportTest::datagramOfDeviceCheck()
{
    peers::SimBootLoader device;
    peers::SimNetPeer peer(peers::SimNetPeer::Mode::Direct, device, peerAddress, port);
    QVERIFY(peer.isBound());
    CUdpLink link;
    QVERIFY(link.Open("127.0.0.1"));
    setUpLink(link);
    RunFlag run{true};
    // Starts at a value that is neither 0 nor 1, so the 0 checked below must have been written by
    // the call.
    uchar noReply = 9;
    QVERIFY(runOperation([&]() { return link.CheckDevice(&run, &noReply); }));
    QCOMPARE(noReply, uchar(0));
    QCOMPARE(peer.received.size(), 1);
    QCOMPARE(peer.received[0].size(), 27);
    // The length byte 0x0B is 11, the 13 bytes of the frame less the two leading AA bytes. The
    // sender FE-FE, its type FDFB, operation 000E and the target 1-2 follow, then the CRC.
    QCOMPARE(peer.received[0].toHex(), (toolPrefix + fromHex("AAAA0BFEFEFDFB000E0102CE13")).toHex());

    QVERIFY(runOperation([&]() { return link.Send9600(&run); }));
    QCOMPARE(peer.received.size(), 2);
    // 14 bytes of prefix and a 17-byte frame. It is four bytes longer than the device check
    // because the entry carries content, which begins with the expected type 0x1234.
    QCOMPARE(peer.received[1].size(), 31);
    QCOMPARE(peer.received[1].mid(14).toHex(), fromHex("AAAA0FFEFEFDFBA1540102123401022A5A").toHex());
}

void PyrelleTransportTest::clearedRunFlagSendsNothing()
{
    peers::SimBootLoader device;
    peers::SimNetPeer peer(peers::SimNetPeer::Mode::Direct, device, peerAddress, port);
    CUdpLink link;
    QVERIFY(link.Open("127.0.0.1"));
    setUpLink(link);
    RunFlag run{false};
    QByteArray buffer;
    quint32 length = 0;
    QVERIFY(!runOperation([&]() { return link.ReadPackage(1, &length, &buffer, &run); }));
    QVERIFY(!runOperation([&]() { return link.InitPort(9600, &run); }));
    // Datagrams reach the peer through this thread's event loop. Without the wait, the list would
    // be empty even if something had been sent.
    QTest::qWait(100);
    QVERIFY(peer.received.isEmpty());
}

// The one silent peer here: ten boot-loader entries, one second each.
void PyrelleTransportTest::silentDeviceGetsTenEntries()
{
    peers::SimBootLoader device;
    peers::SimNetPeer peer(peers::SimNetPeer::Mode::Direct, device, peerAddress, port);
    peer.silent = true;
    CUdpLink link;
    QVERIFY(link.Open("127.0.0.1"));
    setUpLink(link);
    RunFlag run{true};
    QVERIFY(!runOperation([&]() { return link.Send9600(&run); }));
    QCOMPARE(peer.received.size(), 10);
    // A repeated attempt must be the same datagram byte for byte, so nothing in the frame may
    // count or change between attempts.
    for (const QByteArray &datagram : qAsConst(peer.received))
        QCOMPARE(datagram, peer.received.constFirst());
}

// A device that answers with the wrong type fails the check, yet noReply goes from 1 to 0: the
// caller can tell a wrong device from a silent one. The answer is final, so no second request
// follows.
void PyrelleTransportTest::deviceOfAnotherType()
{
    peers::SimBootLoader device;
    device.type = 0x4321;
    peers::SimNetPeer peer(peers::SimNetPeer::Mode::Direct, device, peerAddress, port);
    CUdpLink link;
    QVERIFY(link.Open("127.0.0.1"));
    setUpLink(link);
    RunFlag run{true};
    uchar noReply = 1;
    QVERIFY(!runOperation([&]() { return link.CheckDevice(&run, &noReply); }));
    QCOMPARE(noReply, uchar(0));
    QCOMPARE(peer.received.size(), 1);
}

void PyrelleTransportTest::ignoredReplies_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("another source") << 0;
    QTest::newRow("another code") << 1;
    QTest::newRow("bad crc") << 2;
    QTest::newRow("echo of the request") << 3;
    QTest::newRow("length past the datagram") << 4;
    QTest::newRow("shorter than a prefix") << 5;
}

// A wrong datagram before the right one only costs time: the same wait
// goes on and takes the right one, so one request is enough.
void PyrelleTransportTest::ignoredReplies()
{
    QFETCH(int, kind);
    peers::SimBootLoader device;
    peers::SimNetPeer peer(peers::SimNetPeer::Mode::Direct, device, peerAddress, port);
    // The hook gets the proper reply as a bare frame, with 12 bytes of header in front of the
    // content and 2 of CRC behind it. Hence mid(12, size - 14) is the content alone.
    peer.before = [kind](const QByteArray &good) -> QList<QByteArray> {
        QByteArray wrong = good;
        switch (kind) {
        case 0:
            // Built anew with a valid CRC, so the source 1-9 is the only thing wrong with it. The
            // next case does the same with the operation.
            return {peers::deviceFrame(true, 1, 9, 0x1234, 0xA157, good.mid(12, good.size() - 14))};
        case 1:
            return {peers::deviceFrame(true, 1, 2, 0x1234, 0xA159, good.mid(12, good.size() - 14))};
        case 2:
            // Byte 20 is the first byte of the package, after 12 of header and 8 of block fields.
            // The CRC stays as it was and no longer fits.
            wrong[20] = char(wrong[20] ^ 0x55);
            return {wrong};
        case 3:
            return {BootFrames::packageRead(1, 2, 1)};
        case 4:
            // The length field still counts the three bytes cut off, so it points past the end of
            // the datagram.
            return {good.left(good.size() - 3)};
        default:
            return {};
        }
    };
    CUdpLink link;
    QVERIFY(link.Open("127.0.0.1"));
    setUpLink(link);
    RunFlag run{true};
    QByteArray buffer;
    quint32 length = 0;
    QVERIFY(runOperation([&]() { return link.ReadPackage(1, &length, &buffer, &run); }));
    QCOMPARE(peer.received.size(), 1);
    // The length is the frame's own length field, which leaves out the two leading BB bytes: 548
    // for a frame of 550. The buffer also keeps the 14-byte prefix, which makes 548 + 16 = 564.
    QCOMPARE(int(length), 12 + 8 + 528);
    QCOMPARE(buffer.size(), int(length) + 16);
    QCOMPARE(buffer.left(14), peers::prefixOf(peerAddress));
    // The package begins at 14 + 12 + 8 = 34: prefix, header, block fields. The two bytes left at
    // the end are the CRC, taken from the buffer itself.
    QCOMPARE(buffer.mid(34), device.packages[0] + buffer.right(2));
}

void PyrelleTransportTest::blockReadTakesTheReplysFields()
{
    peers::SimBootLoader device;
    // 2500 bytes make three blocks of 1024, the last of them holding 2500 - 2048 = 452 bytes.
    device.backupObject = QByteArray(2500, 'x');
    peers::SimNetPeer peer(peers::SimNetPeer::Mode::Direct, device, peerAddress, port);
    CUdpLink link;
    QVERIFY(link.Open("127.0.0.1"));
    setUpLink(link);
    RunFlag run{true};
    quint16 index = 3;
    // Deliberately not the device's count: the request carries this 1, and the 3 found afterwards
    // can only come from the reply.
    quint16 count = 1;
    quint16 size = 1024;
    QByteArray buffer;
    quint32 length = 0;
    QVERIFY(runOperation([&]() { return link.ReadBlock(&index, &count, &size, &buffer, &length, &run); }));
    QCOMPARE(peer.received[0].mid(14).toHex(),
             fromHex("BBBB0013FEFEFDFBA1560102030100030001FF").toHex() + peer.received[0].right(2).toHex());
    QCOMPARE(index, quint16(3));
    QCOMPARE(count, quint16(3));
    // The size is the block length that the reply names, not the amount of data in it. How much
    // the short last block holds follows from the frame length: 472 - 20 = 452.
    QCOMPARE(size, quint16(1024));
    QCOMPARE(int(length), 20 + 452);
    QCOMPARE(CBootLink::blockData(reinterpret_cast<const uchar *>(buffer.constData()) + 14, int(length)),
             QByteArray(452, 'x'));
}

void PyrelleTransportTest::blockWriteHandsBackTheAcknowledgedIndex()
{
    peers::SimBootLoader device;
    // Every write is acknowledged as block 12. On the direct route that still counts as success,
    // and the index the caller passed in is overwritten with 12; the gateway route treats a wrong
    // block differently.
    device.acknowledge = [](int) { return 12; };
    peers::SimNetPeer peer(peers::SimNetPeer::Mode::Direct, device, peerAddress, port);
    CUdpLink link;
    QVERIFY(link.Open("127.0.0.1"));
    setUpLink(link);
    RunFlag run{true};
    const QByteArray bytes = image(5);
    quint16 index = 3;
    // Block numbers start at 1 and 1024 is the base, so the data is taken from 1024 + (3 - 1) *
    // 1024 = 3072 on.
    QVERIFY(runOperation([&]() { return link.WriteBlock(&index, 5, bytes, 1024, &run); }));
    QCOMPARE(index, quint16(12));
    // 14 bytes of prefix, 12 of header, 8 of block fields, 1024 of data and 2 of CRC.
    QCOMPARE(peer.received[0].size(), 1060);
    // Block 3 counted from the base: the image's fourth kilobyte.
    QCOMPARE(device.blocks.value(3), bytes.mid(3 * 1024, 1024));
}

void PyrelleTransportTest::refusedWithoutImageBytes()
{
    peers::SimBootLoader device;
    peers::SimNetPeer peer(peers::SimNetPeer::Mode::Direct, device, peerAddress, port);
    CUdpLink link;
    QVERIFY(link.Open("127.0.0.1"));
    setUpLink(link);
    RunFlag run{true};
    // Two blocks are 2048 bytes, and block 3 would begin at 2 * 1024 = 2048, just past the last
    // one. Both routes must refuse before anything is sent, rather than write an empty block.
    const QByteArray bytes = image(2);
    quint16 index = 3;
    QVERIFY(!runOperation([&]() { return link.WriteBlock(&index, 3, bytes, 0, &run); }));
    QVERIFY(!runOperation([&]() { return link.WriteBlockIndirect(0, 3, bytes, 0, &run); }));
    QTest::qWait(50);
    QVERIFY(peer.received.isEmpty());
}

void PyrelleTransportTest::gatewayRequests()
{
    peers::SimBootLoader device;
    peers::SimNetPeer gateway(peers::SimNetPeer::Mode::Gateway, device, peerAddress, port);
    CUdpLink link;
    QVERIFY(link.Open("127.0.0.1"));
    setUpGatewayLink(link);
    RunFlag run{true};
    uchar noReply = 1;
    QVERIFY(runOperation([&]() { return link.CheckDeviceIndirect(&run, &noReply); }));
    QVERIFY(runOperation([&]() { return link.InitPort(115200, &run); }));
    QVERIFY(runOperation([&]() { return link.SendA154(&run); }));
    QCOMPARE(gateway.received.size(), 3);
    // The plain device check goes to the device itself.
    QCOMPARE(gateway.received[0].mid(14), fromHex("AAAA0BFEFEFDFB000E0102CE13"));
    QCOMPARE(gateway.received[1].size(), 37);
    // The request is addressed to the gateway 3-4. 0001C200 is the rate 115200 as a four-byte
    // number, high byte first, and the content ends with the device's address 1-2.
    QCOMPARE(gateway.received[1].mid(14), fromHex("BBBB0015FEFEFDFB20260304030001C200010101021C67"));
    // The wrapper adds 19 bytes to the 17-byte inner frame: 12 of header, 5 ahead of the inner
    // frame and 2 of CRC. With the prefix that makes 50.
    QCOMPARE(gateway.received[2].size(), 50);
    // The last word of the wrapper's content, 0x0011, is the inner frame's length of 17. The inner
    // frame starts at 14 + 17 = 31 and is the very entry frame that the direct route sends.
    QCOMPARE(gateway.received[2].mid(14, 17), fromHex("BBBB0022FEFEFDFB20260304040102 0011"));
    QCOMPARE(gateway.received[2].mid(31, 17), fromHex("AAAA0FFEFEFDFBA1540102123401022A5A"));
    // Shows that the gateway peer unwrapped the frame and that the device accepted what was
    // inside.
    QVERIFY(device.bootEntered);
}

void PyrelleTransportTest::gatewayPackageRead()
{
    peers::SimBootLoader device;
    peers::SimNetPeer gateway(peers::SimNetPeer::Mode::Gateway, device, peerAddress, port);
    CUdpLink link;
    QVERIFY(link.Open("127.0.0.1"));
    setUpGatewayLink(link);
    RunFlag run{true};
    QByteArray buffer;
    quint32 length = 0;
    QVERIFY(runOperation([&]() { return link.ReadPackageIndirect(2, &length, &buffer, &run); }));
    // 14 bytes of prefix, 19 of wrapper and an inner request of 21.
    QCOMPARE(gateway.received[0].size(), 54);
    // The inner reply frame alone; its length field is the inner size less 2.
    QVERIFY(buffer.startsWith("\xBB\xBB"));
    QCOMPARE(int(length), buffer.size() - 2);
    // Offset 20 rather than the 34 of the direct route, because this buffer has no datagram
    // prefix. Package 2 is at index 1.
    QCOMPARE(buffer.mid(20, 528), device.packages[1]);
}

void PyrelleTransportTest::gatewayWrongBlockIsNoReply()
{
    peers::SimBootLoader device;
    int wrongAnswers = 1;
    // The first acknowledgement names block 3 for a write of block 2, later ones name the right
    // block. The count drops with each call, so only one answer is wrong.
    device.acknowledge = [&](int k) { return wrongAnswers-- > 0 ? k + 1 : k; };
    peers::SimNetPeer gateway(peers::SimNetPeer::Mode::Gateway, device, peerAddress, port);
    CUdpLink link;
    QVERIFY(link.Open("127.0.0.1"));
    setUpGatewayLink(link);
    RunFlag run{true};
    const QByteArray bytes = image(3);
    QVERIFY(runOperation([&]() { return link.WriteBlockIndirect(2, 3, bytes, 0, &run); }));
    // The device took block 2 twice: the wrong acknowledgement was not accepted, and the same
    // block was sent again.
    QCOMPARE(device.blockOrder, QList<int>({2, 2}));
    QCOMPARE(gateway.received[0].size(), 1079);
}

void PyrelleTransportTest::gatewayInnerLengthPastFrame()
{
    peers::SimBootLoader device;
    peers::SimNetPeer gateway(peers::SimNetPeer::Mode::Gateway, device, peerAddress, port);
    // First a wrapped reply whose inner length claims one byte more than the
    // frame holds, then the proper one.
    gateway.wrapOverride = [&](const QByteArray &inner) -> QList<QByteArray> {
        QByteArray content = fromHex("040102");
        peers::appendWord(content, quint16(inner.size() + 1));
        content.append(inner);
        // The outer frame gets a fitting length and CRC from deviceFrame, so only the inner length
        // gives the fault away: 551 for an inner frame of 550 bytes.
        return {peers::deviceFrame(true, 3, 4, 0xFDFB, 0x2027, content), gateway.wrap(inner)};
    };
    CUdpLink link;
    QVERIFY(link.Open("127.0.0.1"));
    setUpGatewayLink(link);
    RunFlag run{true};
    QByteArray buffer;
    quint32 length = 0;
    QVERIFY(runOperation([&]() { return link.ReadPackageIndirect(1, &length, &buffer, &run); }));
    // One request was enough, so the refused frame did not end the wait that then took the proper
    // one.
    QCOMPARE(gateway.received.size(), 1);
    QCOMPARE(buffer.mid(20, 528), device.packages[0]);
}

void PyrelleTransportTest::gatewayDamagedInnerFrameIsNoReply_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("package read") << 0;
    QTest::newRow("block read") << 1;
    QTest::newRow("package write") << 2;
    QTest::newRow("block write") << 3;
}

// The device's reply comes with its last byte before the CRC flipped, inside
// a gateway frame that is itself whole: it is no reply, as it is on the
// direct route. It is the only datagram; the run flag is cleared behind it,
// so a link that refuses it gives up at once.
void PyrelleTransportTest::gatewayDamagedInnerFrameIsNoReply()
{
    QFETCH(int, operation);
    peers::SimBootLoader device;
    // Two blocks, so that the block read in the second row finds data and a count of 2.
    device.backupObject = image(2);
    peers::SimNetPeer gateway(peers::SimNetPeer::Mode::Gateway, device, peerAddress, port);
    gateway.wrapOverride = [&](const QByteArray &inner) -> QList<QByteArray> {
        QByteArray damaged = inner;
        // The last two bytes are the CRC, so this is the byte before them. In the write replies it
        // is the low byte of the size field, 0x0400 becoming 0x0401 for a block. The index still
        // fits, and only the inner CRC shows the damage.
        damaged[damaged.size() - 3] = char(damaged[damaged.size() - 3] ^ 0x01);
        return {gateway.wrap(damaged)};
    };
    RunFlag run{true};
    // Called once the damaged reply has been sent, not earlier: a flag cleared before that could
    // end the operation without the reply having been looked at.
    device.afterReply = [&]() { run = false; };
    CUdpLink link;
    QVERIFY(link.Open("127.0.0.1"));
    setUpGatewayLink(link);
    const QByteArray bytes = image(2);
    QByteArray buffer;
    quint32 length = 0;
    quint16 index = 1;
    quint16 count = 2;
    quint16 size = 1024;
    const bool taken = runOperation([&]() {
        switch (operation) {
        case 0:
            return link.ReadPackageIndirect(1, &length, &buffer, &run);
        case 1:
            return link.ReadBlockIndirect(&index, &count, &size, &buffer, &length, &run);
        case 2:
            return link.WritePackageIndirect(1, QByteArray(528, 'p'), &run);
        default:
            return link.WriteBlockIndirect(1, 2, bytes, 0, &run);
        }
    });
    QVERIFY(!taken);
    QCOMPARE(gateway.received.size(), 1);
}

void PyrelleTransportTest::gatewayAnnouncementAfterDrain()
{
    peers::SimBootLoader device;
    peers::SimNetPeer gateway(peers::SimNetPeer::Mode::Gateway, device, peerAddress, port);
    gateway.inBootLoader = true;
    // An announcement from another device comes first and is passed over.
    peers::SimBootLoader other;
    other.device = 7;
    // Wrapped properly by the same gateway, so only the inner source 1-7 sets it apart from the
    // announcement awaited from 1-2.
    gateway.staleBeforeAnnouncement << gateway.wrap(other.announcement());
    CUdpLink link;
    QVERIFY(link.Open("127.0.0.1"));
    setUpGatewayLink(link);
    RunFlag run{true};
    // The port setup has to succeed before the wait begins. It is also the only request: the
    // single datagram counted below shows that waiting sends nothing.
    QVERIFY(runOperation([&]() { return link.InitPort(115200, &run) && link.WaitA157Indirect(&run); }));
    QCOMPARE(gateway.received.size(), 1);
}

void PyrelleTransportTest::serialFrameIsWrittenBare()
{
    peers::SimBootLoader device;
    peers::SimSerialPeer peer(device);
    QVERIFY(peer.isOpen());
    CSerialPort serial;
    serial.targetSubnet = 1;
    serial.targetDevice = 2;
    serial.expectedType = 0x1234;
    RunFlag run{true};
    peer.announceAfterEntry = false;
    QVERIFY(runOperation([&]() {
        const bool sent = serial.Open(peer.slavePath, 9600) && serial.Send9600(&run);
        // The port is closed on the thread that opened it, and closed even when opening or sending
        // failed.
        serial.Close();
        return sent && !serial.isOpen();
    }));
    QCOMPARE(peer.received.size(), 1);
    // The same 17 bytes as in the UDP test, without the 14-byte prefix.
    QCOMPARE(peer.received[0], fromHex("AAAA0FFEFEFDFBA1540102123401022A5A"));
}

void PyrelleTransportTest::serialReplies_data()
{
    QTest::addColumn<int>("splitAt");
    QTest::addColumn<QByteArray>("noise");
    QTest::newRow("whole") << -1 << QByteArray();
    // The split points refer to a reply of 550 bytes: 3 lies in the 12-byte header, 300 in the
    // package, which runs from 20 to 547, and 549 is one byte short of the end.
    QTest::newRow("split in the header") << 3 << QByteArray();
    QTest::newRow("split in the data") << 300 << QByteArray();
    QTest::newRow("split before the crc") << 549 << QByteArray();
    // Contains a single AA and a single BB, but never the doubled byte that a frame starts with.
    QTest::newRow("another device's bytes before it") << -1 << fromHex("0102AA03BB0405");
    // A whole bus packet from 9/9 (operation 0x0031 to 255/255) ahead of the reply.
    QTest::newRow("another device's frame before it") << -1 << fromHex("AAAA0E0909432100 31FFFF0164008A87");
    QTest::newRow("another device's frame, reply split") << 3 << fromHex("AAAA0E0909432100 31FFFF0164008A87");
}

void PyrelleTransportTest::serialReplies()
{
    QFETCH(int, splitAt);
    QFETCH(QByteArray, noise);
    peers::SimBootLoader device;
    peers::SimSerialPeer peer(device);
    peer.splitAt = splitAt;
    peer.noiseBefore = noise;
    CSerialPort serial;
    serial.targetSubnet = 1;
    serial.targetDevice = 2;
    RunFlag run{true};
    QByteArray buffer;
    quint32 length = 0;
    QVERIFY(runOperation([&]() {
        const bool read = serial.Open(peer.slavePath, 115200) && serial.ReadPackage(3, &length, &buffer, &run);
        serial.Close();
        return read;
    }));
    // Neither a split nor foreign bytes may cost a second request.
    QCOMPARE(peer.received.size(), 1);
    // The bare reply frame, L + 2 bytes.
    QCOMPARE(int(length), 548);
    QCOMPARE(buffer.size(), 550);
    QCOMPARE(buffer.mid(20, 528), device.packages[2]);
}

// On a COM port only the frame at the start of the bytes is looked at: a
// wrong frame there runs the wait out, and the next attempt is answered.
void PyrelleTransportTest::serialWrongFrameFirstRunsOutTheWait()
{
    peers::SimBootLoader device;
    peers::SimSerialPeer peer(device);
    peer.firstReplyInstead = [](const QByteArray &reply) {
        QByteArray wrong = reply;
        // Only the last CRC byte is inverted; length, source and content are those of a good
        // reply.
        wrong[wrong.size() - 1] = char(wrong[wrong.size() - 1] ^ 0xFF);
        return wrong;
    };
    CSerialPort serial;
    serial.targetSubnet = 1;
    serial.targetDevice = 2;
    serial.objectCode = 2;
    RunFlag run{true};
    const QByteArray bytes = image(1);
    quint16 index = 1;
    QVERIFY(runOperation([&]() {
        const bool written = serial.Open(peer.slavePath, 115200) && serial.WriteBlock(&index, 1, bytes, 0, &run);
        serial.Close();
        return written;
    }));
    QCOMPARE(peer.received.size(), 2);
    QCOMPARE(peer.received[0], peer.received[1]);
    // The 1060 bytes of the UDP block write less the 14-byte prefix.
    QCOMPARE(peer.received[0].size(), 1046);
    QCOMPARE(index, quint16(1));
}

void PyrelleTransportTest::serialClearedRunFlagWritesNothing()
{
    peers::SimBootLoader device;
    peers::SimSerialPeer peer(device);
    CSerialPort serial;
    serial.targetSubnet = 1;
    serial.targetDevice = 2;
    RunFlag run{false};
    uchar noReply = 0;
    QVERIFY(runOperation([&]() {
        const bool opened = serial.Open(peer.slavePath, 9600);
        // The wait runs only if the device check has returned false, so a passing test has tried
        // both.
        const bool anyDone = serial.CheckDevice(&run, &noReply) || serial.WaitA157(&run);
        serial.Close();
        // The port must have opened, or the two operations could fail for that reason and not
        // because of the run flag.
        return opened && !anyDone;
    }));
    QTest::qWait(100);
    QVERIFY(peer.received.isEmpty());
}

void PyrelleTransportTest::serialPortHeldElsewhere()
{
    peers::SimBootLoader device;
    peers::SimSerialPeer peer(device);
    CSerialPort first;
    CSerialPort second;
    // The outcomes are collected here and checked after the thread has ended, since QVERIFY leaves
    // its function with a plain return and does not fit a lambda that returns bool.
    bool firstOpened = false;
    bool secondRefused = false;
    bool secondOpenedLater = false;
    bool missingRefused = false;
    runOperation([&]() {
        firstOpened = first.Open(peer.slavePath, 9600);
        secondRefused = !second.Open(peer.slavePath, 9600);
        first.Close();
        // Closing after a refused open must do no harm: the same object opens the port in the next
        // step, now that the first has let go of it.
        second.Close();
        secondOpenedLater = second.Open(peer.slavePath, 9600);
        second.Close();
        missingRefused = !CSerialPort().Open(QStringLiteral("/dev/no-such-port"), 9600);
        return true;
    });
    QVERIFY(firstOpened);
    QVERIFY(secondRefused);
    QVERIFY(secondOpenedLater);
    QVERIFY(missingRefused);
}

void PyrelleTransportTest::serialAnnouncement()
{
    peers::SimBootLoader device;
    peers::SimSerialPeer peer(device);
    CSerialPort serial;
    serial.targetSubnet = 1;
    serial.targetDevice = 2;
    RunFlag run{true};
    QObject scope; // the timer goes with this test's locals
    // Fires from this thread's event loop while the operation waits on its own thread. The delay
    // gives the port time to be opened first.
    QTimer::singleShot(500, &scope, [&]() { peer.write(device.announcement()); });
    QVERIFY(runOperation([&]() {
        const bool announced = serial.Open(peer.slavePath, 115200) && serial.WaitA157(&run);
        serial.Close();
        return announced;
    }));
    // Waiting for the announcement only listens; it writes nothing to the port.
    QVERIFY(peer.received.isEmpty());
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(PyrelleTransportTest)
#include "tst_pyrelle_transport.moc"
