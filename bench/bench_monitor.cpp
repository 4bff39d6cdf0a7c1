// Prints: how many of a burst of bus packets (a bounded count sent as fast
// as the socket takes them) and of a steady 1000 packets/s the bus monitor
// shows, the share of what a bare UDP socket receives of the same burst, the
// longest the window waited for its turn meanwhile, and what the monitor
// reported lost. Run it on loopback only:
//   unshare -n sh -c 'ip link set lo up; QT_QPA_PLATFORM=offscreen ./bench_monitor'
#include "crc16.h"
#include "mainwindow.h"
#include "monitorsettings.h"
#include "monitorsocket.h"
#include "testenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <sys/socket.h>
#include <thread>

namespace {

constexpr int packetCount = 20000;
constexpr int steadyRate = 1000;   // packets per second
constexpr int steadyCount = 5000;

QByteArray packet(quint16 operation)
{
    QByteArray d("\x7F\x00\x00\x03" "DURAROZOZA" "\xAA\xAA", 16);
    d.append(char(13));
    d.append("\x01\x14\x77\x77", 4);   // from 1/20, type 0x7777
    d.append(char(operation >> 8));
    d.append(char(operation & 0xFF));
    d.append("\x01\x1E\x04\x00", 4);   // to 1/30, channel 4 off
    d.append(2, '\0');
    appendCrc(reinterpret_cast<uchar *>(d.data()) + 16, quint16(d.size() - 18));
    return d;
}

struct Run
{
    int sent = 0;
    int received = 0;
    int shown = 0;
    quint64 lost = 0;
    double seconds = 0;
    qint64 longestTurnMs = 0;
};

// Sends the datagram count times from a thread of its own, as fast as the
// socket takes them or at perSecond, while this thread keeps handling what
// arrives; ends once the sender is done and nothing came for 300 ms.
Run flood(const QByteArray &datagram, quint16 port, const std::function<int()> &receivedSoFar, int count,
          int perSecond = 0)
{
    std::atomic<int> sent{0};
    std::atomic<bool> done{false};
    QThread *sender = QThread::create([&] {
        QUdpSocket socket;
        socket.bind(QHostAddress(QStringLiteral("127.0.0.3")), 0);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) {
            if (perSecond > 0)
                std::this_thread::sleep_until(start + std::chrono::microseconds(qint64(i) * 1000000 / perSecond));
            if (socket.writeDatagram(datagram, QHostAddress(QStringLiteral("127.0.0.1")), port) == datagram.size())
                ++sent;
        }
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    sender->start();
    QElapsedTimer idle;
    idle.start();
    int last = 0;
    qint64 lastArrival = 0;
    // A 10 ms tick stands for the user: the longest gap between two ticks is
    // the longest the window could not react.
    qint64 longestTurn = 0;
    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { longestTurn = qMax(longestTurn, sinceTick.restart()); });
    tick.start(10);
    while (!done || idle.elapsed() < 300) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const int now = receivedSoFar();
        if (now != last) {
            last = now;
            lastArrival = clock.nsecsElapsed();
            idle.restart();
        }
    }
    sender->wait();
    delete sender;
    Run run;
    run.sent = sent;
    run.received = last;
    run.seconds = lastArrival / 1e9;
    run.longestTurnMs = longestTurn;
    return run;
}

void report(const char *what, const Run &run, int bareReceived = 0)
{
    const double rate = run.seconds > 0 ? run.received / run.seconds : 0;
    std::printf("%-36s sent %5d  received %5d  shown %5d (%5.1f%% of sent", what, run.sent, run.received,
                run.shown, run.sent ? 100.0 * run.shown / run.sent : 0.0);
    if (bareReceived > 0)
        std::printf(", %5.1f%% of a bare socket's", 100.0 * run.shown / bareReceived);
    std::printf(")  %7.0f packets/s  longest wait %4lld ms  reported lost %llu\n", rate,
                static_cast<long long>(run.longestTurnMs), static_cast<unsigned long long>(run.lost));
}

Run monitorRun(Monitor::MainWindow &window, quint16 operation, int count, int perSecond = 0)
{
    window.findChild<QAbstractButton *>(QStringLiteral("pushButtonClear"))->click();
    int received = 0;
    const auto connection = QObject::connect(&Monitor::monitorSocket, &Monitor::BroadcastSocket::dataIsComming,
                                             [&received](quint8 *, qlonglong, QHostAddress, ushort) { ++received; });
    Run run = flood(packet(operation), TestEnv::busPort(), [&received] { return received; }, count, perSecond);
    QObject::disconnect(connection);
    run.shown = window.packetSequence;
    run.lost = window.lostDatagrams();
    return run;
}

// receiveBuffer: 0 keeps the system's default.
Run bareRun(quint16 operation, int receiveBuffer)
{
    QUdpSocket socket;
    socket.bind(QHostAddress::AnyIPv4, quint16(TestEnv::busPort() + 1),
                QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    if (receiveBuffer > 0) {
        const int fd = int(socket.socketDescriptor());
        if (setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &receiveBuffer, sizeof receiveBuffer) != 0)
            setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    int received = 0;
    QObject::connect(&socket, &QUdpSocket::readyRead, [&socket, &received] {
        char buffer[8192];
        while (socket.hasPendingDatagrams()) {
            if (socket.readDatagram(buffer, sizeof buffer) > 0)
                ++received;
        }
    });
    Run run = flood(packet(operation), quint16(TestEnv::busPort() + 1), [&received] { return received; },
                    packetCount);
    run.shown = received;
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestEnv::isolate();
    qputenv("KEZ_BUS_TARGET", "127.0.0.2");
    Monitor::loadMonitorSettings();
    Monitor::MainWindow window;
    window.show();   // laid out as on a desktop
    window.findChild<QRadioButton *>(QStringLiteral("radioButtonNoLimit"))->click();

    std::printf("%d datagrams of 29 bytes from one peer on loopback, sent as fast as possible; the monitor's "
                "receive buffer %d bytes\n",
                packetCount, Monitor::monitorSocket.receiveBufferSize());
    const Run bareDefault = bareRun(0xE01C, 0);
    const Run bareRaised = bareRun(0xE01C, Monitor::BroadcastSocket::receiveBufferBytes);
    const int bare = qMax(bareDefault.received, bareRaised.received);
    report("bare QUdpSocket, default buffer", bareDefault);
    report("bare QUdpSocket, the monitor's buffer", bareRaised);
    report("monitor, undescribed packets", monitorRun(window, 0x1234, packetCount), bare);
    report("monitor, described packets", monitorRun(window, 0xE01C, packetCount), bare);
    std::printf("%d datagrams at a steady %d packets/s\n", steadyCount, steadyRate);
    report("monitor, described packets", monitorRun(window, 0xE01C, steadyCount, steadyRate));
    return 0;
}
