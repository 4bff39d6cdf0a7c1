// The monitor's socket against loopback peers: what it sends, what it hands
// on, and how it keeps its binding.
#include "cppsqlite3db.h"
#include "monitorpeer.h"
#include "monitorsettings.h"
#include "monitorsocket.h"
#include "queryhelpers.h"
#include "testenv.h"
#include "workingschema.h"

#include <QNetworkInterface>
#include <QUdpSocket>
#include <QtTest>

using Monitor::monitorSocket;
using MonitorTest::DeliveryCount;
using MonitorTest::Peer;

namespace {

const QString busTarget = QStringLiteral("127.0.0.2");

QStringList debugLines;

void collectDebug(QtMsgType, const QMessageLogContext &, const QString &message)
{
    debugLines << message;
}

// The socket in use; replaced ones may still wait for their deletion.
QUdpSocket *boundSocket()
{
    const QList<QUdpSocket *> sockets = monitorSocket.findChildren<QUdpSocket *>();
    for (QUdpSocket *socket : sockets) {
        if (socket->state() == QAbstractSocket::BoundState)
            return socket;
    }
    return nullptr;
}

QByteArray sendBufferBytes(int count)
{
    return QByteArray(reinterpret_cast<const char *>(monitorSocket.sendBuffer()), count);
}

} // namespace

class TestMonitorSocket : public QObject
{
    Q_OBJECT

    std::unique_ptr<Peer> target;

private slots:
    void initTestCase()
    {
        // The main program's working database, which the monitor reads.
        TestEnv::openProgramDatabase();
        qputenv("KEZ_BUS_TARGET", busTarget.toUtf8());
        Monitor::loadMonitorSettings();
        // The test stands in for the main program, which writes the tables the monitor reads.
        Monitor::monitorDatabase.setReadOnly(false);
        target = std::make_unique<Peer>(busTarget, TestEnv::busPort());
        QVERIFY(target->isBound());
    }

    void cleanupTestCase()
    {
        monitorSocket.closeSocket();
    }

    void sendBeforeOpeningSendsNothing()
    {
        debugLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectDebug);
        monitorSocket.buildPacket(11, 0x0031, 1, 2, nullptr, 0);
        monitorSocket.send();
        qInstallMessageHandler(previous);
        QVERIFY2(debugLines.isEmpty(), qPrintable(debugLines.join('\n')));

        monitorSocket.openNetwork();
        QVERIFY(monitorSocket.isBound());
        monitorSocket.buildPacket(11, 0x0002, 1, 2, nullptr, 0);
        monitorSocket.send();
        const QList<QByteArray> got = target->take();
        QCOMPARE(got.size(), 1);
        QCOMPARE(uchar(got.first().at(22)), uchar(0x02));   // only the packet sent after opening
    }

    void sendsExactDatagram_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("header");   // length byte to target, written out
        QTest::addColumn<QByteArray>("crc");
        QTest::newRow("three bytes") << QByteArray("\x0A\x0B\x0C", 3) << 0x0031
                                     << QByteArray::fromHex("0E01FEFFFE00310102") << QByteArray::fromHex("629D");
        QTest::newRow("no content") << QByteArray() << 0x0001 << QByteArray::fromHex("0B01FEFFFE00010102")
                                    << QByteArray::fromHex("DE7A");
        QTest::newRow("244 bytes") << QByteArray(244, '\x5A') << 0xE01C << QByteArray::fromHex("FF01FEFFFEE01C0102")
                                   << QByteArray::fromHex("07A9");
    }

    void sendsExactDatagram()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, operation);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, crc);
        monitorSocket.setOwnAddress(1, 254);
        monitorSocket.openNetwork();
        monitorSocket.buildPacket(uchar(content.size() + 11), quint16(operation), 1, 2,
                                  reinterpret_cast<const uchar *>(content.constData()), content.size());
        monitorSocket.send();
        const QList<QByteArray> got = target->take();
        QCOMPARE(got.size(), 1);
        const QByteArray d = got.first();
        QCOMPARE(d.left(4).toHex(), MonitorTest::addressBytes(monitorSocket.hostAddress()).toHex());
        QCOMPARE(d.mid(4).toHex(), (QByteArray("DURAROZOZA\xAA\xAA") + header + content + crc).toHex());
    }

    void sendBufferLimits()
    {
        monitorSocket.buildPrefix();
        const QByteArray prefix = sendBufferBytes(16);
        monitorSocket.buildPacket(11, 0x0031, 1, 2, nullptr, 0);
        while (monitorSocket.sendLength() < 8191)
            QVERIFY(monitorSocket.appendByte(0x33));
        const QByteArray before = sendBufferBytes(8192);
        QVERIFY(!monitorSocket.appendByte(0x44));
        QCOMPARE(monitorSocket.sendLength(), qint64(8191));
        QCOMPARE(sendBufferBytes(8192), before);

        // More content than the buffer holds is cut, not written past it.
        const QByteArray tooMuch(9000, '\x55');
        monitorSocket.buildPacket(11, 0x0031, 1, 2, reinterpret_cast<const uchar *>(tooMuch.constData()), tooMuch.size());
        QCOMPARE(monitorSocket.sendLength(), qint64(8191));

        monitorSocket.clearPacket();
        QCOMPARE(monitorSocket.sendLength(), qint64(16));
        QCOMPARE(sendBufferBytes(16), prefix);
        QCOMPARE(sendBufferBytes(8192).mid(16), QByteArray(8192 - 16, '\0'));
    }

    void handsOnWhatArrives_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("one byte") << 1 << true;
        QTest::newRow("27 bytes") << 27 << true;
        QTest::newRow("8192 bytes") << 8192 << true;
        QTest::newRow("empty") << 0 << false;
        QTest::newRow("8193 bytes") << 8193 << false;
        QTest::newRow("60000 bytes") << 60000 << false;
    }

    void handsOnWhatArrives()
    {
        QFETCH(int, size);
        QFETCH(bool, delivered);
        monitorSocket.openNetwork();
        QByteArray received;
        QHostAddress from;
        const auto connection = connect(&monitorSocket, &Monitor::BroadcastSocket::dataIsComming, this,
                                        [&](quint8 *bytes, qlonglong length, QHostAddress address, ushort) {
                                            received += QByteArray(reinterpret_cast<const char *>(bytes), int(length));
                                            received += '|';
                                            from = address;
                                        });
        DeliveryCount count;
        Peer peer;
        QByteArray datagram(size, '\0');
        for (int i = 0; i < size; ++i)
            datagram[i] = char(i * 7);
        peer.send(datagram);
        peer.send("after");   // the datagram behind it still comes
        QVERIFY(count.waitFor(delivered ? 2 : 1));
        disconnect(connection);
        QCOMPARE(received, (delivered ? datagram + '|' : QByteArray()) + "after|");
        QCOMPARE(from.toString(), QStringLiteral("127.0.0.3"));
    }

    void unknownHostAddressIsReplacedInMemory()
    {
        CppSQLite3DB &db = Monitor::monitorDatabase;
        QVERIFY(db.execDML(QStringLiteral("update tbl_network set net_style=0, host_ip=?"),
                           {QStringLiteral("203.0.113.77")}));
        monitorSocket.openNetwork();

        QStringList own;
        const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
        for (const QHostAddress &address : addresses) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol && address != QHostAddress(QHostAddress::LocalHost))
                own << address.toString();
        }
        const QString expected = own.isEmpty() ? QStringLiteral("127.0.0.1") : own.first();
        QCOMPARE(monitorSocket.hostAddress(), expected);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(monitorSocket.sendBuffer()), 4).toHex(),
                 MonitorTest::addressBytes(expected).toHex());
        QString stored;
        queryStringIn(QStringLiteral("select host_ip from tbl_network"), QStringLiteral("host_ip"), stored, db);
        QCOMPARE(stored, QStringLiteral("203.0.113.77"));
        QCOMPARE(monitorSocket.destination(), QHostAddress(busTarget));
        QVERIFY(db.execDML(QStringLiteral("update tbl_network set host_ip=''")));
    }

    void rebindsWhenTheSocketIsLost()
    {
        monitorSocket.openNetwork();
        QUdpSocket *udp = boundSocket();
        QVERIFY(udp);
        udp->abort();
        QVERIFY(monitorSocket.isBound());
        DeliveryCount count;
        Peer peer;
        peer.send("still here");
        QVERIFY(count.waitFor(1));
    }

    void safetyPollDeliversMissedDatagrams()
    {
        monitorSocket.openNetwork();
        QUdpSocket *udp = boundSocket();
        QVERIFY(udp);
        udp->blockSignals(true);   // the read notices go nowhere
        DeliveryCount count;
        Peer peer;
        peer.send("missed notice");
        QVERIFY(count.waitFor(1, 5000));
        udp->blockSignals(false);
    }
};

QTEST_GUILESS_MAIN(TestMonitorSocket)
#include "tst_monitorsocket.moc"
