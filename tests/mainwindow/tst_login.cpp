// The main window's start: 100 ms after it is built it opens the network and,
// for the server and domain styles, logs in against loopback peers.
#include "broadcastsocket.h"
#include "busframes.h"
#include "globals.h"
#include "kezquarnet.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "workingdatabase.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

namespace {

// A main window that counts the network dialogs it was asked to open.
class Window : public KezQuarnet
{
public:
    // A failed login is expected to raise this by exactly one, a successful one to leave it at 0.
    // The override only counts, so no modal dialog can hold up the test.
    int configRequests = 0;
    void onNetworkConfig() override { ++configRequests; }
};

// Builds a login answer whose result byte sits where the caller says. Both length and offset count
// over the whole frame: 6 bytes of header, the data and 2 bytes of CRC. With length 16 and offset
// 13 there are 8 data bytes and the result goes into index 7, the last; with 12 and 9 there are 4
// and it is index 3.
QByteArray answer(quint16 command, int length, int offset, uchar value)
{
    QByteArray data(length - 8, '\0');
    data[offset - 6] = char(value);
    return Bus::buildGatewayFrame(command, data);
}

const QString mac = QStringLiteral("01-02-03-04-05-06-07-08");

} // namespace

// The peers run in the test's own event loop, so they answer only while a test waits. Address,
// password and netStyle are globals that the window reads when it opens the network. Each test
// therefore starts its peer and sets these globals before it builds the window.
class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        appDirPath = TestEnv::isolate();
        buildGlobalPalettes();
        openWorkingDatabase();
        subId = QStringLiteral("1");
        devId = QStringLiteral("254");
        networkPassword = QStringLiteral("pass");
        ipPortMac = mac;
    }

    void cleanup()
    {
        // Also runs after a failed row, so each row begins with closed sockets and makes its own
        // connection.
        busSocket.closeSockets();
    }

    // Results 0 to 5 each have a text of their own; 8 stands for a code outside that list and must
    // give the general one.
    void serverLogin_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("text");
        QTest::newRow("logged in") << 0 << true << "Success";
        QTest::newRow("MAC") << 1 << false << "MAC Error";
        QTest::newRow("offline") << 2 << false << "IPPORT Offline";
        QTest::newRow("password") << 3 << false << "Password Error";
        QTest::newRow("firmware") << 4 << false << "Firmware Version Too Low";
        QTest::newRow("registration") << 5 << false << "Registration Is Required";
        QTest::newRow("other") << 8 << false << "Failed To Connect Server";
    }

    void serverLogin()
    {
        QFETCH(int, result);
        QFETCH(bool, success);
        QFETCH(QString, text);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress(QStringLiteral("127.0.0.7")), BroadcastSocket::serverPort));
        // TCP keeps no frame borders, so bytes are gathered here and cut into login frames of 56
        // bytes. Two frames arriving at once still count as two, and a partial one waits for its
        // rest.
        QByteArray received;
        int frames = 0;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *peer = server.nextPendingConnection();
            connect(peer, &QTcpSocket::readyRead, peer, [&, peer] {
                received += peer->readAll();
                while (received.size() >= 56) {
                    received.remove(0, 56);
                    // The first try is ignored, so the answer ends the retries at the second.
                    if (++frames == 2)
                        peer->write(answer(0x00A3, 16, 13, uchar(result)));
                }
            });
        });
        netStyle = 1;
        serverIp = QStringLiteral("127.0.0.7");
        Window window;
        // The text stays empty until the login has ended one way or the other.
        QTRY_VERIFY_WITH_TIMEOUT(!window.networkStatusText().isEmpty(), 10000);
        QCOMPARE(window.networkIconPath(), success ? QStringLiteral(":/myImages/icons/green.ico")
                                                   : QStringLiteral(":/myImages/icons/red.ico"));
        QCOMPARE(window.networkStatusText(), text);
        // The request for the network dialog may come slightly later than the text, so it is
        // waited for.
        QTRY_COMPARE(window.configRequests, success ? 0 : 1);
        // Leaves time for a third frame, so the count below also shows that the retries stopped
        // with the answer.
        QTest::qWait(100);
        QCOMPARE(frames, 2);
    }

    // The answer counts by its CRC over the bytes received, whatever its
    // length field says.
    void serverLoginAnswerLength_data()
    {
        // Every frame here is 16 bytes long; only the length field differs, and the last two bytes
        // are a CRC that fits the changed field. The byte before the CRC is the result: 0 for
        // success, 3 for a password error.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("length 16") << QByteArray::fromHex("cccc001000a30000000000000000ebbf") << "Success";
        QTest::newRow("length says 32") << QByteArray::fromHex("cccc002000a3000000000000000014f8") << "Success";
        QTest::newRow("length says 12") << QByteArray::fromHex("cccc000c00a300000000000000004d4b") << "Success";
        QTest::newRow("password, length says 32")
            << QByteArray::fromHex("cccc002000a30000000000000003249b") << "Password Error";
        QTest::newRow("length says 8") << QByteArray::fromHex("cccc000800a300000000000000001c0c") << "Success";
        QTest::newRow("length says 9000") << QByteArray::fromHex("cccc232800a30000000000000000dd49") << "Success";
        QTest::newRow("password, length says 9000")
            << QByteArray::fromHex("cccc232800a30000000000000003ed2a") << "Password Error";
    }

    void serverLoginAnswerLength()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, text);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress(QStringLiteral("127.0.0.7")), BroadcastSocket::serverPort));
        connect(&server, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *peer = server.nextPendingConnection();
            // One answer only: a second one would complete the length it claims.
            connect(peer, &QTcpSocket::readyRead, peer, [peer, answer] {
                if (peer->readAll().startsWith("\xcc\xcc") && peer->property("answered").isNull()) {
                    // The mark is kept on the socket, so it lasts as long as that one connection.
                    peer->setProperty("answered", true);
                    peer->write(answer);
                }
            });
        });
        netStyle = 1;
        serverIp = QStringLiteral("127.0.0.7");
        Window window;
        QTRY_VERIFY_WITH_TIMEOUT(!window.networkStatusText().isEmpty(), 15000);
        QCOMPARE(window.networkStatusText(), text);
    }

    // Here 1 means success, not 0 as in the server login. The value -1 is never sent; it tells the
    // peer to stay silent.
    void domainLogin_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("logged in") << 1 << "Success";
        QTest::newRow("trigger") << 2 << "A2 Trigger A4";
        QTest::newRow("password") << 3 << "Password Error";
        QTest::newRow("MAC") << 4 << "MAC Error";
        QTest::newRow("both") << 5 << "MAC And Password Error";
        QTest::newRow("full") << 6 << "Full";
        QTest::newRow("silent") << -1 << "Failed To Connect IPPORT";
    }

    void domainLogin()
    {
        QFETCH(int, result);
        QFETCH(QString, text);
        QUdpSocket peer;
        QVERIFY(peer.bind(QHostAddress(QStringLiteral("127.0.0.8")), TestEnv::busPort(),
                          QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint));
        int frames = 0;
        // Built from the same password and MAC text that the window uses, so the datagram can be
        // compared as a whole.
        const QByteArray expected = Bus::buildDomainLoginFrame(networkPassword, mac);
        connect(&peer, &QUdpSocket::readyRead, this, [&] {
            while (peer.hasPendingDatagrams()) {
                QByteArray datagram(int(peer.pendingDatagramSize()), '\0');
                QHostAddress from;
                quint16 port = 0;
                peer.readDatagram(datagram.data(), datagram.size(), &from, &port);
                // On a mismatch this leaves only the lambda: the datagram is neither counted nor
                // answered, and the checks after the wait fail too.
                QCOMPARE(datagram, expected);
                ++frames;
                if (result >= 0)
                    peer.writeDatagram(answer(0x00A4, 12, 9, uchar(result)), from, port);
            }
        });
        netStyle = 2;
        domainName = QStringLiteral("127.0.0.8");
        Window window;
        // Silence takes ten tries of a second each.
        QTRY_VERIFY_WITH_TIMEOUT(!window.networkStatusText().isEmpty(), 15000);
        QCOMPARE(window.networkStatusText(), text);
        // An answer ends the tries at the first datagram, whatever its result; only silence leads
        // to repeats.
        QCOMPARE(frames, result >= 0 ? 1 : 10);
        QTRY_COMPARE(window.configRequests, result == 1 ? 0 : 1);
    }
};

// The widgets need a running application object, which this macro creates along with main().
QTEST_MAIN(TestLogin)
#include "tst_login.moc"
