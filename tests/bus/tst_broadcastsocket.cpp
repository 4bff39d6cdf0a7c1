// The bus object against real peers on loopback: a simulated device for the
// LAN style, a TCP server for the server style, a UDP peer for the domain style.
#include "broadcastsocket.h"
#include "busframes.h"
#include "globals.h"
#include "operationkinds.h"
#include "simdevice.h"
#include "testenv.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
constexpr quint16 firmware = 0xEFFD;

// Blocks until a reply is accepted or the tries run out, so callers run it inside a job while the
// main thread keeps its event loop turning. The first argument, 11, is the length byte of a packet
// without content; elsewhere it is 11 plus the content size, such as 31 for a 20-byte remark.
bool firmwareRequest(int tries = 3, int timeoutMs = 300, int flags = -1)
{
    return busSocket.sendAndWait(11, firmware, 1, 2, nullptr, 0, 0, tries, timeoutMs, flags);
}

// Sends bytes to the tool's bus port from a loopback address of its own.
void inject(const QByteArray &datagram, const QString &from = QStringLiteral("127.0.0.3"))
{
    QUdpSocket socket;
    // Port 0 lets the system pick a free source port; what matters to the receiver here is the
    // sender's address.
    socket.bind(QHostAddress(from), 0);
    socket.writeDatagram(datagram, QHostAddress(QStringLiteral("127.0.0.1")), TestEnv::busPort());
    socket.waitForBytesWritten(1000);
}

// Opens the server style against a listener on 127.0.0.5; the server's end
// of the connection, or null.
QTcpSocket *connectServerStyle(QTcpServer &server)
{
    // The listener must be up before openNetwork(), or the connect would be refused. Of the
    // globals set below, cleanup() puts back netStyle alone, so a test that needs serverIp or
    // ipPortMac sets them itself.
    if (!server.listen(QHostAddress(QStringLiteral("127.0.0.5")), BroadcastSocket::serverPort))
        return nullptr;
    netStyle = 1;
    serverIp = QStringLiteral("127.0.0.5");
    ipPortMac = QStringLiteral("01-02-03-04-05-06-07-08");
    // Created before openNetwork() so that the signal cannot be missed. The wait that follows runs
    // the event loop, which both ends of the connection need, and ends when the tool reports the
    // opening and the server has seen the peer.
    QSignalSpy opened(&busSocket, &BroadcastSocket::networkOpened);
    if (!busSocket.openNetwork() || !QTest::qWaitFor([&] { return opened.size() == 1 && server.hasPendingConnections(); }))
        return nullptr;
    // The returned socket is a child of the server, so it is valid no longer than the caller's
    // QTcpServer and must not be deleted by hand after that.
    return server.nextPendingConnection();
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, not just every function, so each row
// starts with a fresh device whose request counts are zero. The bus object and the style globals
// are shared by all tests. Blocking requests go through TestEnv::runJob() or a BackgroundJob.
class TestBroadcastSocket : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

private slots:
    // The codes declared here are used by later tests for plain exchanges. Without a declaration
    // the bus would refuse to send them, as undeclaredSendsAreRefusedAndWritesMarkTheJob() shows
    // for 0x7ABC.
    void initTestCase()
    {
        // The probe reads of these tests.
        for (quint16 code : {0x3000, 0x4000, 0x5000, 0x6000})
            Bus::declareForTests({code, "", Bus::Kind::Read});
        TestEnv::isolate();
        // Registration lets signal spies and queued connections carry arguments of this type.
        qRegisterMetaType<QHostAddress>("QHostAddress");
    }

    // The device gets subnet and device numbers 1 and 2 and type 0x0259, which its replies carry
    // in their header. Requests in the tests are addressed to the same 1/2.
    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0x0259, this);
        QVERIFY(device->isListening());
    }

    void cleanup()
    {
        // The device has this object as parent, which would keep it alive until the end of the
        // run. It is deleted here so that the next init() can bind the same address and port
        // again.
        delete device;
        device = nullptr;
        busSocket.closeSockets();
        // Later tests expect style 0, the LAN style, unless they choose another themselves.
        netStyle = 0;
    }

    // The operation table, by what the operations do: the lines of a code
    // that carries several commands are told apart by their leading bytes.
    void operationKinds_data()
    {
        // Kinds travel through the table as int, which Qt Test can store and print without the
        // enum being registered as a metatype.
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("kind");
        const int read = int(Bus::Kind::Read), write = int(Bus::Kind::Write), none = int(Bus::Kind::Undeclared);
        QTest::newRow("firmware read") << 0xEFFD << QByteArray() << read;
        QTest::newRow("remark read") << 0x000E << QByteArray() << read;
        QTest::newRow("remark write") << 0x0010 << QByteArray(20, 'a') << write;
        QTest::newRow("address write") << 0xF005 << QByteArray::fromHex("01020304050607080116") << write;
        // The two 0x2024 rows differ in their second byte: 01 after f7 is a read, 03 a write. The
        // code alone cannot decide.
        QTest::newRow("scene read of a shared code") << 0x2024 << QByteArray::fromHex("f70101") << read;
        QTest::newRow("scene write of a shared code") << 0x2024 << QByteArray::fromHex("f70301") << write;
        // In this form the byte that decides comes second, after the meter number: bc reads and db
        // writes. In the panel rows of the same code 0x2010 the deciding byte, d2 or d3, comes
        // first.
        QTest::newRow("gateway meter read, meter first") << 0x2010 << QByteArray::fromHex("01bc") << read;
        QTest::newRow("gateway meter logic save") << 0x2010 << QByteArray::fromHex("01db0203") << write;
        QTest::newRow("panel meter read") << 0x2010 << QByteArray::fromHex("d2") << read;
        // A panel's address save whose data looks like an IP-port meter read: in doubt, a write.
        QTest::newRow("panel meter write, data alike a read") << 0x2010 << QByteArray::fromHex("d365") << write;
        // For a tunnelled command the choice falls after the inner bbbb: 02 there is a write, 01 a
        // read. The outer bytes c306 are the same in both rows.
        QTest::newRow("radar write through the tunnel") << 0x2024 << QByteArray::fromHex("c306bbbb0204") << write;
        QTest::newRow("radar read through the tunnel") << 0x2024 << QByteArray::fromHex("c306bbbb01f4") << read;
        // A known code is not enough: 0x2004 with content 09 matches no line and stays undeclared,
        // as does the same code with no content at all.
        QTest::newRow("DALI channel sub-command never sent") << 0x2004 << QByteArray::fromHex("09") << none;
        QTest::newRow("code never sent") << 0x7ABC << QByteArray() << none;
        QTest::newRow("content too short for any line") << 0x2004 << QByteArray() << none;
    }

    void operationKinds()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, content);
        QFETCH(int, kind);
        QCOMPARE(int(Bus::operationKind(quint16(code), content)), kind);
    }

    // Frames sent raw: a gateway frame by its command and the bytes after
    // it, a long frame (after the datagram prefix) by its operation code.
    void rawFrameKinds_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("kind");
        const int read = int(Bus::Kind::Read);
        const int write = int(Bus::Kind::Write);
        // Fourteen bytes ahead put the bbbb head at index 14. Its length takes two bytes, so the
        // operation code a156 falls at 22 and the content at 26, one further than in an aaaa
        // frame.
        const QByteArray prefix(14, '\0');
        QTest::newRow("server login") << QByteArray::fromHex("cccc000c00a2010000000000") << read;
        QTest::newRow("device status query") << QByteArray::fromHex("cccc000c00b6000102000000") << read;
        // Command 0x00B8 is split by the two bytes after it: 0010 and 0003 are reads, while 0002,
        // 0022 and 0023 in the rows below are writes.
        QTest::newRow("device list page") << QByteArray::fromHex("cccc000e00b800100102030000000000") << read;
        QTest::newRow("gateway upgrade status") << QByteArray::fromHex("cccc001000b80003010203040506abcd") << read;
        QTest::newRow("gateway upgrade chunk") << QByteArray::fromHex("cccc001000b80002010203040506abcd") << write;
        QTest::newRow("OTA block") << QByteArray::fromHex("cccc000e00b800220102000100010000") << write;
        QTest::newRow("OTA enable") << QByteArray::fromHex("cccc000c00b800230102abcd") << write;
        QTest::newRow("long frame page write")
            << prefix + QByteArray::fromHex("bbbb001401fefffea1560102040200010001000000") << write;
        // Same code a156 as the row above; the second content byte tells them apart, 0402 being
        // the write and 0401 the read.
        QTest::newRow("long frame page read")
            << prefix + QByteArray::fromHex("bbbb001401fefffea1560102040100010001ff0000") << read;
        QTest::newRow("command no table lists") << QByteArray::fromHex("cccc00080077abcd") << int(Bus::Kind::Undeclared);
        // The closing abcd directly follows the command, so no sub-command is left to choose a
        // line by, and the result is undeclared rather than a guess from the trailing bytes.
        QTest::newRow("upgrade command without its bytes") << QByteArray::fromHex("cccc000800b8abcd")
                                                           << int(Bus::Kind::Undeclared);
    }

    void rawFrameKinds()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, kind);
        QCOMPARE(int(Bus::rawFrameKind(reinterpret_cast<const uchar *>(frame.constData()), frame.size())), kind);
    }

    // A raw frame the table lists as a write marks its job though its sender
    // called it a read.
    void rawWriteNamedReadMarksTheJob()
    {
        const QByteArray block = QByteArray::fromHex("cccc000e00b800220102000100010000");
        // The expectation is set before the send and is a check in itself: Qt Test fails the
        // function if no matching warning appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("raw frame named a read is a write")));
        Bus::beginJob();
        bool wrote = false;
        QVERIFY(TestEnv::runJob([&] {
            const bool sent = busSocket.sendRaw(Bus::Kind::Read, reinterpret_cast<const uchar *>(block.constData()),
                                                block.size());
            // Read inside the job, right after the send, so that the mark is seen while the job it
            // belongs to is still running.
            wrote = Bus::jobWrote();
            return sent;
        }));
        QVERIFY(wrote);
    }

    // A packet whose kind the table does not declare never leaves, from the
    // GUI thread or a job, nor a raw frame that names no kind; a job's write
    // marks it before the device has answered, and its reads do not.
    void undeclaredSendsAreRefusedAndWritesMarkTheJob()
    {
        device->setBehaviour(0x0010, SimDevice::Behaviour::Silent);
        // One ignoreMessage() accounts for one message, so it is repeated before the second
        // refused send.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("operation 0x7abc.*not sent")));
        QVERIFY(!busSocket.sendPacket(11, 0x7ABC, 1, 2, nullptr, 0));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("operation 0x7abc.*not sent")));
        // A refusal has to come at once. Had the packet been sent, three unanswered tries of 2000
        // ms would take 6 seconds, well past the 1000 ms given to runJob().
        QVERIFY(!TestEnv::runJob([] { return busSocket.sendAndWait(11, 0x7ABC, 1, 2, nullptr, 0, 0, 3, 2000, -1); },
                                 1000));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("raw frame.*not sent")));
        const QByteArray frame = QByteArray::fromHex("aaaa0b01fefffe7abc0102");
        QVERIFY(!busSocket.sendRaw(Bus::Kind::Undeclared, reinterpret_cast<const uchar *>(frame.constData()),
                                   frame.size()));

        Bus::beginJob();
        // Both flags start at the opposite of the expected value, so the checks below fail if the
        // lambda never gets to set them.
        bool afterRead = true;
        bool afterWrite = false;
        QVERIFY(TestEnv::runJob([&] {
            const bool read = firmwareRequest();
            afterRead = Bus::jobWrote();
            const uchar remark[20] = {'A'};
            // Silent: the write is marked though no answer comes.
            busSocket.sendAndWait(31, 0x0010, 1, 2, remark, 20, 0, 1, 200, -1);
            afterWrite = Bus::jobWrote();
            return read;
        }));
        QVERIFY(!afterRead);
        QVERIFY(afterWrite);
        // Checked after a complete exchange with the device, by which time a 0x7ABC packet sent
        // earlier would have been counted. The single 0x0010 shows that the silent write did
        // leave.
        QCOMPARE(device->requestCount(0x7ABC), 0);
        QCOMPARE(device->requestCount(0x0010), 1);
        // A code one family reads and another writes with: its sender's
        // declaration decides, and without one it is a write.
        device->setBehaviour(0xE0F8, SimDevice::Behaviour::Silent);
        bool declaredRead = true;
        bool undeclared = false;
        Bus::beginJob();
        QVERIFY(TestEnv::runJob([&] {
            {
                // The declaration holds for the life of this object. The inner braces end it
                // before the second send of the same code, which then counts as a write.
                const Bus::DeclaredKind read(Bus::Kind::Read);
                busSocket.sendAndWait(11, 0xE0F8, 1, 2, nullptr, 0, 0, 1, 100, -1);
                declaredRead = Bus::jobWrote();
            }
            busSocket.sendAndWait(11, 0xE0F8, 1, 2, nullptr, 0, 0, 1, 100, -1);
            undeclared = Bus::jobWrote();
            return true;
        }));
        QVERIFY(!declaredRead);
        QVERIFY(undeclared);
        // A write from the GUI thread (a slider, a keep-alive) is no job's.
        Bus::beginJob();
        // beginJob() clears the mark left by the previous job, so a mark found afterwards could
        // only come from this send, which is made outside any job.
        const uchar level[2] = {1, 50};
        QVERIFY(busSocket.sendPacket(13, 0x0031, 1, 2, level, 2));
        QVERIFY(!Bus::jobWrote());
    }

    void requestAndReply()
    {
        device->setReply(firmware, QByteArray("V1.03"));
        QVERIFY(TestEnv::runJob([] { return firmwareRequest(); }));
        QCOMPARE(device->requestCount(firmware), 1);
        // The request went out exactly as built, CRC included.
        QCOMPARE(device->requests().first().toHex(),
                 Bus::buildDatagram(QStringLiteral("127.0.0.1"), 1, 254, firmware, 1, 2, QByteArray()).toHex());
        QCOMPARE(busSocket.replyContent(), QByteArray("V1.03"));
        // In a datagram the head takes indices 14 and 15, the length 16, the sender 17 and 18, its
        // type 19 and 20, the operation 21 and 22, the target 23 and 24, and the content starts at
        // 25. These two checks therefore read the sender, 1/2.
        QCOMPARE(busSocket.replyByte(17), 1);
        QCOMPARE(busSocket.replyByte(18), 2);
        // The index equal to the length is the first one past the end. The answer is -1, which no
        // byte value from 0 to 255 can be mistaken for.
        QCOMPARE(busSocket.replyByte(int(busSocket.replyLength())), -1);
    }

    void noTriesSendsNothing()
    {
        QVERIFY(!TestEnv::runJob([] { return firmwareRequest(0); }));
        // A datagram sent by mistake would need a moment to arrive; without this wait the count
        // could be zero merely because it was read too early.
        QTest::qWait(50);
        QCOMPARE(device->requests().size(), 0);
    }

    void wrongRepliesAreSkipped_data()
    {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("accepted");
        using B = SimDevice::Behaviour;
        QTest::newRow("silent") << int(B::Silent) << -1 << false;
        QTest::newRow("wrong operation") << int(B::WrongOpcode) << -1 << false;
        QTest::newRow("another device") << int(B::WrongSource) << -1 << false;
        // Flag -9 lifts the check of the sending device and -3, two rows down, the check of the
        // target. With -1 the same replies are rejected.
        QTest::newRow("another device, -9") << int(B::WrongSource) << -9 << true;
        QTest::newRow("another tool") << int(B::WrongTarget) << -1 << false;
        QTest::newRow("another tool, -3") << int(B::WrongTarget) << -3 << true;
        QTest::newRow("bad CRC") << int(B::BadCrc) << -1 << false;
        QTest::newRow("length claims more") << int(B::Truncated) << -1 << false;
        QTest::newRow("refused is still a reply") << int(B::Refuse) << -1 << true;
    }

    void wrongRepliesAreSkipped()
    {
        QFETCH(int, behaviour);
        QFETCH(int, flags);
        QFETCH(bool, accepted);
        device->setBehaviour(firmware, SimDevice::Behaviour(behaviour));
        // With two tries of 150 ms a rejected row takes about 300 ms and leaves two requests at
        // the device; an accepted one ends on the first try.
        QCOMPARE(TestEnv::runJob([flags] { return firmwareRequest(2, 150, flags); }), accepted);
        // A skipped reply costs a try; every try re-sends the same bytes.
        QCOMPARE(device->requestCount(firmware), accepted ? 1 : 2);
        const QList<QByteArray> sent = device->requests();
        QCOMPARE(sent.first(), sent.last());
    }

    void foreignDatagramsDoNotEndTheTry()
    {
        // The real answer comes late; a burst of others arrives first and must
        // neither end the wait nor push the answer out.
        device->setReply(firmware, QByteArray("V2.00"));
        device->setReplyDelay(150);
        QSignalSpy spy(&busSocket, &BroadcastSocket::dataIsComming);
        // A single try is allowed, so if a foreign datagram ended it, the request would fail
        // instead of being quietly rescued by a resend.
        TestEnv::BackgroundJob job([] { return firmwareRequest(1, 2000); });
        QTRY_COMPARE(device->requestCount(firmware), 1);
        // Addressed to the tool at 1/254 but sent by 7/7 with another operation code, so it is a
        // valid datagram that cannot answer the request.
        const QByteArray foreign = Bus::buildDatagram(QStringLiteral("127.0.0.3"), 7, 7, 0x1234, 1, 254, "x");
        for (int i = 0; i < 50; ++i)
            inject(foreign);
        QVERIFY(job.wait());
        QVERIFY(job.result());
        QCOMPARE(busSocket.replyContent(), QByteArray("V2.00"));
        // Fifty foreign datagrams and the answer make 51: those that do not match the waiting
        // request are still announced. The job may finish before all signals have been delivered,
        // so the count is polled.
        QTRY_VERIFY(spy.size() >= 51);
    }

    void oversizedDatagramIsDropped()
    {
        QSignalSpy spy(&busSocket, &BroadcastSocket::dataIsComming);
        device->setReplyDelay(100);
        TestEnv::BackgroundJob job([] { return firmwareRequest(1, 2000); });
        QTRY_COMPARE(device->requestCount(firmware), 1);
        // 9000 bytes still fit in one UDP datagram, so this arrives whole while the answer is held
        // back for 100 ms. The single signal below belongs to the real answer; the large datagram
        // is not announced.
        inject(QByteArray(9000, 'x'));
        QVERIFY(job.wait());
        QVERIFY(job.result());
        QCOMPARE(spy.size(), 1);
    }

    void stopEndsALongWait()
    {
        device->setBehaviour(firmware, SimDevice::Behaviour::Silent);
        // The one try would last five minutes. cancel() must interrupt that wait, and the job has
        // to be finished by the time it returns.
        TestEnv::BackgroundJob job([] { return firmwareRequest(1, 300000); });
        QTRY_COMPARE(device->requestCount(firmware), 1);
        job.cancel();
        QVERIFY(job.isFinished());
        QVERIFY(!job.result());
    }

    void eachSendCarriesItsOwnBytes()
    {
        // Two packets in a row from a job both leave as they were built.
        QVERIFY(TestEnv::runJob([] {
            const uchar first[] = {0x01};
            const uchar second[] = {0x02};
            // No pause separates the two sends, so a buffer shared between them would show up as
            // the second byte arriving twice.
            busSocket.sendPacket(12, 0x3000, 1, 2, first, 1);
            busSocket.sendPacket(12, 0x3000, 1, 2, second, 1);
            return true;
        }));
        QTRY_COMPARE(device->requestCount(0x3000), 2);
        QCOMPARE(device->requests().at(0).at(25), char(0x01));
        QCOMPARE(device->requests().at(1).at(25), char(0x02));
    }

    void guiSendLeavesTheJobsRequestAlone()
    {
        device->setReplyDelay(200);
        TestEnv::BackgroundJob job([] { return firmwareRequest(1, 3000); });
        // The GUI send must fall between the job's request and its reply, so the test waits for
        // the request to arrive; the 200 ms delay keeps the reply back meanwhile.
        QTRY_COMPARE(device->requestCount(firmware), 1);
        const uchar keepAlive[] = {0x09, 0x09};
        busSocket.sendPacket(13, 0x4000, 1, 2, keepAlive, 2);
        QVERIFY(job.wait());
        QVERIFY(job.result());
        // Indices 21 and 22 hold the operation code. They still read effd, not the 4000 just sent,
        // so the reply is matched against the job's own request.
        QCOMPARE(busSocket.request().mid(21, 2), QByteArray::fromHex("effd"));
    }

    void echoedReplies_data()
    {
        QTest::addColumn<QByteArray>("replyContent");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("echoes the sub-command") << QByteArray::fromHex("0503f8") << true;
        QTest::newRow("echoes another") << QByteArray::fromHex("0504f8") << false;
        QTest::newRow("too short to echo") << QByteArray::fromHex("05") << false;
    }

    void echoedReplies()
    {
        QFETCH(QByteArray, replyContent);
        QFETCH(bool, accepted);
        device->setReply(0x5000, replyContent);
        QCOMPARE(TestEnv::runJob([] {
                     const uchar content[] = {0x05, 0x03, 0x10};
                     // The 2 after the content size asks the reply to repeat the first two content
                     // bytes, here 05 03. Thus 0503f8 passes with any third byte, 0504f8 fails on
                     // the second, and a lone 05 has too little to compare.
                     return busSocket.sendAndWait(14, 0x5000, 1, 2, content, 3, 2, 1, 200, -1);
                 }),
                 accepted);
    }

    void storedShortCommand()
    {
        // L, operation, target, content 0x07 0x01, echo 1 byte at content index 0.
        device->setReply(0x6000, QByteArray::fromHex("07f8"));
        QVERIFY(TestEnv::runJob([] {
            // The length 13 means two content bytes (13 - 11), which marks where the content ends
            // and the two echo bytes begin. Those two steer the wait and are not sent: the
            // datagram checked below carries just 07 01.
            const uchar command[] = {13, 0x60, 0x00, 1, 2, 0x07, 0x01, 1, 0};
            return busSocket.sendCommandAndWait(command, sizeof command, 2, 300, -1);
        }));
        QCOMPARE(device->requests().first().toHex(),
                 Bus::buildDatagram(QStringLiteral("127.0.0.1"), 1, 254, 0x6000, 1, 2, QByteArray::fromHex("0701"))
                     .toHex());
        // The echo byte is now 08 where the command has 07 at content index 0, so the same command
        // is no longer answered.
        device->setReply(0x6000, QByteArray::fromHex("08f8"));
        QVERIFY(!TestEnv::runJob([] {
            const uchar command[] = {13, 0x60, 0x00, 1, 2, 0x07, 0x01, 1, 0};
            return busSocket.sendCommandAndWait(command, sizeof command, 1, 200, -1);
        }));
    }

    void replyHoldsNoStaleBytes()
    {
        // Forty content bytes fill indices 25 to 64. The next reply has one content byte and two
        // of CRC, ending at 27, so index 30 held an 'L' before and must now read 0 in the buffer
        // and -1 through replyByte().
        device->setReply(firmware, QByteArray(40, 'L'));
        QVERIFY(TestEnv::runJob([] { return firmwareRequest(); }));
        device->setReply(firmware, QByteArray("s"));
        QVERIFY(TestEnv::runJob([] { return firmwareRequest(); }));
        QCOMPARE(busSocket.replyContent(), QByteArray("s"));
        QCOMPARE(busSocket.reply()[30], uchar(0));
        QCOMPARE(busSocket.replyByte(30), -1);
    }

    void sendersOfAnEarlierStyleAreNotAccepted()
    {
        netStyle = 1;
        // Resolving under style 1 gives the bus a server address to accept. Changing the style
        // alone, without reopening, must be enough for that address to be turned away again.
        QVERIFY(busSocket.resolveHost(QStringLiteral("127.0.0.9")));
        netStyle = 0;
        QVERIFY(!busSocket.acceptsSender(QHostAddress(QStringLiteral("127.0.0.9"))));
        QVERIFY(busSocket.acceptsSender(deviceAddress));
    }

    void openingFailures_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("message");
        QTest::newRow("server without MAC") << 1 << "127.0.0.5" << "" << "" << "invalid server ip or mac address!";
        QTest::newRow("server without address") << 1 << "" << "" << "01-02" << "invalid server ip or mac address!";
        QTest::newRow("domain without MAC") << 2 << "" << "localhost" << "" << "invalid domain name or mac address!";
        QTest::newRow("unknown style") << 7 << "" << "" << "" << "unknown network style!";
    }

    void openingFailures()
    {
        QFETCH(int, style);
        QFETCH(QString, server);
        QFETCH(QString, domain);
        QFETCH(QString, mac);
        QFETCH(QString, message);
        netStyle = style;
        serverIp = server;
        domainName = domain;
        ipPortMac = mac;
        QSignalSpy spy(&busSocket, &BroadcastSocket::networkChanged);
        // These failures are reported before openNetwork() returns, hence no waiting for the
        // signal. Its first argument is the open state, its second the text for the user.
        QVERIFY(!busSocket.openNetwork());
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(0).toBool(), false);
        QCOMPARE(spy.first().at(1).toString(), message);
    }

    void serverStyleReframesTheStream()
    {
        QTcpServer server;
        QTcpSocket *peer = connectServerStyle(server);
        QVERIFY(peer);

        QByteArray request;
        connect(peer, &QTcpSocket::readyRead, this, [&] {
            request += peer->readAll();
            // TCP keeps no message borders, so the request may come in pieces. 27 bytes is a
            // complete one without content: 14 of prefix, 2 of head and the 11 the length counts.
            if (request.size() < 27)
                return;
            // The answer comes split in two writes, the second joined to an unasked frame.
            SimDevice shape(QHostAddress(QStringLiteral("127.0.0.200")), 0, 1, 2, 0x0259);
            // The reply code is the request's plus one, 0xEFFE for 0xEFFD. The helper device is
            // not a peer here; it just builds frames in the right format.
            const QByteArray reply = shape.buildReply(request, firmware + 1, "V3.00", 1, 2);
            const QByteArray status = shape.buildReply(request, 0x0031, "s", 1, 9);
            // Ten bytes end inside the 14-byte prefix, so the receiver has to keep a piece in
            // which not even the head has come yet. Flushing and the 50 ms pause keep the two
            // writes apart.
            peer->write(reply.left(10));
            peer->flush();
            QTimer::singleShot(50, peer, [peer, reply, status] { peer->write(reply.mid(10) + status); });
        });
        QSignalSpy spy(&busSocket, &BroadcastSocket::dataIsComming);
        QVERIFY(TestEnv::runJob([] { return firmwareRequest(1, 2000); }));
        QCOMPARE(request.size(), 27);
        QCOMPARE(busSocket.replyContent(), QByteArray("V3.00"));
        // Two pieces arrived, but cut elsewhere than between the frames; the two signals stand for
        // the two frames put together again, reply and status. The port they carry is the
        // server's, 6010.
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.first().at(2).value<ushort>(), ushort(6010));
    }

    // The connection is made in the background: openNetwork returns at once,
    // and a connection that fails, never answers or drops makes every send
    // say that it cannot write.
    void serverConnectionFailures_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("failure");
        QTest::newRow("refused") << "refused" << "127.0.0.250" << "failed to connect to 127.0.0.250:6010";
        QTest::newRow("never answers") << "silent" << "127.0.0.11" << "failed to connect to 127.0.0.11:6010";
        QTest::newRow("dropped") << "dropped" << "127.0.0.12" << "disconnected from 127.0.0.12";
    }

    void serverConnectionFailures()
    {
        QFETCH(QString, how);
        QFETCH(QString, server);
        QFETCH(QString, failure);
        // A listener whose queue is full lets a connect wait in vain.
        int listener = -1;
        std::vector<std::unique_ptr<QTcpSocket>> fillers;
        QTcpServer accepting;
        if (how == QLatin1String("silent")) {
            // A raw socket is used because QTcpServer accepts connections by itself and would keep
            // emptying the queue. Nothing calls accept() on this one.
            listener = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(BroadcastSocket::serverPort);
            address.sin_addr.s_addr = htonl(QHostAddress(server).toIPv4Address());
            QVERIFY(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
            QVERIFY(::listen(listener, 0) == 0);
            for (int i = 0; i < 3; ++i) {
                // The vector keeps the filling sockets alive until the test ends; destroying them
                // early would close their connections. The 200 ms wait lets their connects start
                // and take up the queue.
                fillers.push_back(std::make_unique<QTcpSocket>());
                fillers.back()->connectToHost(server, BroadcastSocket::serverPort);
            }
            QTest::qWait(200);
        } else if (how == QLatin1String("dropped")) {
            QVERIFY(accepting.listen(QHostAddress(server), BroadcastSocket::serverPort));
        }
        netStyle = 1;
        serverIp = server;
        ipPortMac = QStringLiteral("01-02-03-04-05-06-07-08");
        QSignalSpy changed(&busSocket, &BroadcastSocket::networkChanged);
        QSignalSpy opened(&busSocket, &BroadcastSocket::networkOpened);
        QVERIFY(busSocket.openNetwork());
        // Opening is merely under way: the call has succeeded, yet the network does not count as
        // open and nothing has been reported. The outcome comes later through the signals.
        QVERIFY(!busSocket.isNetworkOpen());
        QCOMPARE(changed.size(), 0);
        if (how == QLatin1String("dropped")) {
            QTRY_COMPARE(opened.size(), 1);
            QTRY_VERIFY(accepting.hasPendingConnections());
            accepting.nextPendingConnection()->close();
        }
        // The unanswered connect has to run into a time limit first, so this waits up to 10
        // seconds instead of the 5 that QTRY_COMPARE allows.
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 10000);
        QCOMPARE(changed.first().at(1).toString(), failure);

        const QByteArray frame = QByteArray::fromHex("cccc000900a2000000");
        // The result is not looked at; the report is what counts. A send after the failure adds a
        // second networkChanged with its own message.
        busSocket.sendRaw(Bus::Kind::Read, reinterpret_cast<const uchar *>(frame.constData()), frame.size());
        QTRY_COMPARE(changed.size(), 2);
        QCOMPARE(changed.last().at(0).toBool(), false);
        QCOMPARE(changed.last().at(1).toString(), QStringLiteral("cannot write to ") + server);
        if (listener >= 0)
            ::close(listener);
    }

    // A server name is looked up without holding the GUI thread.
    void serverNameIsLookedUpInTheBackground()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress(QStringLiteral("127.0.0.1")), BroadcastSocket::serverPort));
        netStyle = 1;
        serverIp = QStringLiteral("localhost");
        ipPortMac = QStringLiteral("01-02-03-04-05-06-07-08");
        QSignalSpy opened(&busSocket, &BroadcastSocket::networkOpened);
        QVERIFY(busSocket.openNetwork());
        // With a wait of 0 this asks just for the present moment: no connection may have been made
        // by the time openNetwork() returns, since the name is still to be looked up.
        QVERIFY(!server.waitForNewConnection(0));
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(busSocket.serverAddress(), QStringLiteral("127.0.0.1"));
        QTRY_VERIFY(server.hasPendingConnections());
    }

    // Four stray bytes that look like the head of a long gateway frame must
    // not swallow the replies that follow them.
    void serverStyleResyncsPastAStrayHead()
    {
        QTcpServer server;
        QTcpSocket *peer = connectServerStyle(server);
        QVERIFY(peer);
        // After cccc comes the length, here 0x2000, or 8192 bytes. A reader that trusted it would
        // go on collecting, and the 32-byte reply sent later would vanish into that frame.
        peer->write(QByteArray::fromHex("cccc2000"));
        peer->flush();
        // 1/2 answers 0xEFFD to 1/254 with "V3.00".
        const QByteArray reply =
            QByteArray::fromHex("7f00000144555241524f5a4f5a41aaaa1001020259effe01fe56332e303082ed");
        connect(peer, &QTcpSocket::readyRead, this, [peer, reply] {
            peer->readAll();
            peer->write(reply);
        });
        QVERIFY(TestEnv::runJob([] { return firmwareRequest(1, 2000); }));
        QCOMPARE(busSocket.replyContent(), QByteArray("V3.00"));
    }

    void domainStyleSendsToTheResolvedAddress()
    {
        QUdpSocket peer;
        // The tool's own socket uses the same port number, so both flags ask for the port to be
        // shared; otherwise this bind could fail.
        QVERIFY(peer.bind(QHostAddress(QStringLiteral("127.0.0.6")), TestEnv::busPort(),
                          QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
        netStyle = 2;
        // A numeric address resolves to itself, so the test does not depend on a name server.
        domainName = QStringLiteral("127.0.0.6");
        ipPortMac = QStringLiteral("01-02-03-04-05-06-07-08");
        QVERIFY(busSocket.openNetwork());
        QCOMPARE(busSocket.domainAddress(), QStringLiteral("127.0.0.6"));
        const QByteArray frame = Bus::buildDomainLoginFrame(QStringLiteral("1234"), ipPortMac);
        busSocket.sendRaw(Bus::Kind::Read, reinterpret_cast<const uchar *>(frame.constData()), frame.size());
        QTRY_VERIFY(peer.hasPendingDatagrams());
        QByteArray got(int(peer.pendingDatagramSize()), '\0');
        peer.readDatagram(got.data(), got.size());
        QCOMPARE(got, frame);
    }
};

// The test class is declared in a .cpp file, so the code moc generates for it has to be included
// at the end, after the class is complete.
QTEST_MAIN(TestBroadcastSocket)
#include "tst_broadcastsocket.moc"
