// Prints: bus packets built and checked per second, and the median round trip
// of a request through the bus object against the simulated device beside a
// bare UDP echo on the same machine. Run it on loopback only:
//   unshare -n sh -c 'ip link set lo up; QT_QPA_PLATFORM=offscreen ./bench_bus'
#include "broadcastsocket.h"
#include "busframes.h"
#include "globals.h"
#include "simdevice.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUdpSocket>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace {

// Sorts its own copy, so the caller's order stays. An even count takes the upper of the two middle
// values: 2000 times give index 1000. An empty list gives 0.
double median(QVector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : double(values.at(values.size() / 2));
}

void buildAndCheck()
{
    const int count = 200000;
    const QByteArray content(20, 'a');
    QElapsedTimer clock;
    clock.start();
    int valid = 0;
    // The cast wraps i at 65536, so the 200000 packets go through each 16-bit value at least three
    // times.
    for (int i = 0; i < count; ++i) {
        const QByteArray datagram = Bus::buildDatagram(QStringLiteral("127.0.0.1"), 1, 254, quint16(i), 1, 2, content);
        valid += Bus::isBusPacket(reinterpret_cast<const uchar *>(datagram.constData()), datagram.size());
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("packets built and checked: %.0f per second (%d valid)\n", count / seconds, valid);
}

QVector<qint64> busRoundTrips(int rounds)
{
    // The 1 and 2 given to the device are the ones sendAndWait addresses below, and the reply is
    // set for the same 0xEFFD. The device lives only as long as this call.
    SimDevice device(QHostAddress(QStringLiteral("127.0.0.2")), TestEnv::busPort(), 1, 2, 600);
    device.setReply(0xEFFD, QByteArray("V1.00"));
    QVector<qint64> times;
    TestEnv::runJob([&times, rounds] {
        QElapsedTimer clock;
        for (int i = 0; i < rounds; ++i) {
            clock.start();
            // The first request that fails ends the job; the times gathered until then are still
            // returned, in whole microseconds.
            if (!busSocket.sendAndWait(11, 0xEFFD, 1, 2, nullptr, 0, 0, 1, 2000, -1))
                return false;
            times << clock.nsecsElapsed() / 1000;
        }
        return true;
    });
    return times;
}

QVector<qint64> echoRoundTrips(int rounds)
{
    QUdpSocket echo;
    // Port 0 lets the system choose a free port, which the client reads back with localPort.
    echo.bind(QHostAddress(QStringLiteral("127.0.0.4")), 0);
    QObject::connect(&echo, &QUdpSocket::readyRead, [&echo] {
        // Empties the queue in one go, because one readyRead can stand for several datagrams.
        while (echo.hasPendingDatagrams()) {
            QByteArray data(int(echo.pendingDatagramSize()), '\0');
            QHostAddress from;
            quint16 port = 0;
            echo.readDatagram(data.data(), data.size(), &from, &port);
            echo.writeDatagram(data, from, port);
        }
    });
    QVector<qint64> times;
    // The same operation and empty content as the bus request, so that both measurements carry a
    // comparable packet. It is built once, outside the timed part.
    const QByteArray request = Bus::buildDatagram(QStringLiteral("127.0.0.1"), 1, 254, 0xEFFD, 1, 2, QByteArray());
    // The echo answers from readyRead, which needs the event loop of its own thread, while the
    // client blocks in waitForReadyRead; hence the client runs in a job.
    TestEnv::runJob([&times, &echo, request, rounds] {
        QUdpSocket client;
        client.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        QElapsedTimer clock;
        QByteArray buffer(8192, '\0');
        for (int i = 0; i < rounds; ++i) {
            clock.start();
            client.writeDatagram(request, QHostAddress(QStringLiteral("127.0.0.4")), echo.localPort());
            if (!client.waitForReadyRead(2000))
                return false;
            client.readDatagram(buffer.data(), buffer.size());
            times << clock.nsecsElapsed() / 1000;
        }
        return true;
    });
    return times;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TestEnv::isolate();
    // A port already set in the environment wins; the default must be in place before the bus is
    // opened.
    if (qEnvironmentVariableIsEmpty("KEZ_BUS_PORT"))
        qputenv("KEZ_BUS_PORT", "29000");
    buildAndCheck();
    if (!TestEnv::openLoopbackBus()) {
        std::printf("cannot open the bus on loopback\n");
        return 1;
    }
    const int rounds = 2000;
    const double bus = median(busRoundTrips(rounds));
    const double bare = median(echoRoundTrips(rounds));
    std::printf("median round trip, bus object vs simulated device: %.0f us\n", bus);
    std::printf("median round trip, bare UDP echo:                  %.0f us\n", bare);
    // With no echo times the median is 0, and the ratio prints as 0 instead of dividing by it. A
    // bus median of 60 beside 20 gives 3.00.
    std::printf("ratio: %.2f\n", bare > 0 ? bus / bare : 0.0);
    return 0;
}
