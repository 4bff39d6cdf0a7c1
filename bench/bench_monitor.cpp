// Prints: how many bus packets per second the bus monitor accepts and shows
// while a peer sends as fast as it can (a bounded count), and the share of
// them shown, beside the rate at which a bare UDP socket receives the same
// datagrams. Run it on loopback only:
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
#include <QUdpSocket>

#include <atomic>
#include <cstdio>

namespace {

constexpr int packetCount = 20000;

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
    double seconds = 0;
};

// Sends the datagram count times from a thread of its own, as fast as the
// socket takes them, while this thread keeps handling what arrives; ends
// once the sender is done and nothing came for 300 ms.
Run flood(const QByteArray &datagram, quint16 port, const std::function<int()> &receivedSoFar)
{
    std::atomic<int> sent{0};
    std::atomic<bool> done{false};
    QThread *sender = QThread::create([&] {
        QUdpSocket socket;
        socket.bind(QHostAddress(QStringLiteral("127.0.0.3")), 0);
        for (int i = 0; i < packetCount; ++i) {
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
    return run;
}

void report(const char *what, const Run &run)
{
    const double rate = run.seconds > 0 ? run.received / run.seconds : 0;
    std::printf("%-34s sent %5d  received %5d  shown %5d (%5.1f%%)  %8.0f packets/s\n", what, run.sent,
                run.received, run.shown, run.sent ? 100.0 * run.shown / run.sent : 0.0, rate);
}

Run monitorRun(Monitor::MainWindow &window, quint16 operation)
{
    window.findChild<QAbstractButton *>(QStringLiteral("pushButtonClear"))->click();
    int received = 0;
    const auto connection = QObject::connect(&Monitor::monitorSocket, &Monitor::BroadcastSocket::dataIsComming,
                                             [&received](quint8 *, qlonglong, QHostAddress, ushort) { ++received; });
    Run run = flood(packet(operation), TestEnv::busPort(), [&received] { return received; });
    QObject::disconnect(connection);
    run.shown = window.packetSequence;
    return run;
}

Run bareRun(quint16 operation)
{
    QUdpSocket socket;
    socket.bind(QHostAddress::AnyIPv4, quint16(TestEnv::busPort() + 1),
                QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    int received = 0;
    QObject::connect(&socket, &QUdpSocket::readyRead, [&socket, &received] {
        char buffer[8192];
        while (socket.hasPendingDatagrams()) {
            if (socket.readDatagram(buffer, sizeof buffer) > 0)
                ++received;
        }
    });
    Run run = flood(packet(operation), quint16(TestEnv::busPort() + 1), [&received] { return received; });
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

    std::printf("%d datagrams of 29 bytes from one peer on loopback, sent as fast as possible\n", packetCount);
    report("monitor, undescribed packets", monitorRun(window, 0x1234));
    report("monitor, described packets", monitorRun(window, 0xE01C));
    report("bare QUdpSocket", bareRun(0xE01C));
    return 0;
}
