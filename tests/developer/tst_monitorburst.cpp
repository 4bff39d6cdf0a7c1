// The monitor under bursts from a loopback peer: every datagram of a burst
// is either shown or counted and reported as lost, never silently missing.
#include "mainwindow.h"
#include "monitorpeer.h"
#include "monitorsettings.h"
#include "monitorsocket.h"
#include "testenv.h"

#include <QLabel>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using Monitor::MainWindow;
using MonitorTest::DeliveryCount;
using MonitorTest::Peer;

namespace {

// A switch packet from 1/20 to 1/30 (operation 0xE01C, channel 4 off) of an
// unknown device type, as a device on 127.0.0.3 sends it.
const QByteArray switchPacket = QByteArray::fromHex("7F000003" "4455524152 4F5A4F5A41" "AAAA"
                                                    "0D01147777E01C011E0400 87BE");

QString lastEntryNumber(MainWindow &window)
{
    const QTextDocument *document = window.findChild<QTextEdit *>(QStringLiteral("textEditLog"))->document();
    return document->lastBlock().text().left(8);
}

int entryCount(MainWindow &window)
{
    const QTextDocument *document = window.findChild<QTextEdit *>(QStringLiteral("textEditLog"))->document();
    int count = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        count += block.text().startsWith(QLatin1String("CRC")) ? 1 : 0;
    return count;
}

// Spins the event loop until done, or limitMs.
void settle(const std::function<bool()> &done, int limitMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

class TestMonitorBurst : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;

private slots:
    void initTestCase()
    {
        TestEnv::isolate();
        qputenv("KEZ_BUS_TARGET", "127.0.0.2");
        Monitor::loadMonitorSettings();
    }

    void init()
    {
        window = std::make_unique<MainWindow>();
        window->findChild<QRadioButton *>(QStringLiteral("radioButtonNoLimit"))->click();
        QTRY_VERIFY(Monitor::monitorSocket.isBound());
    }

    void cleanup() { window.reset(); }

    // The burst is sent while the window cannot read: all of it waits in the
    // socket's buffer and is shown once the window gets its turn.
    void aBurstIsShownWhole()
    {
        constexpr int burst = 3000;
        Peer peer;
        for (int i = 0; i < burst; ++i)
            peer.send(switchPacket);
        settle([&] { return window->packetSequence + int(window->lostDatagrams()) >= burst; });
        QCOMPARE(window->packetSequence + int(window->lostDatagrams()), burst);
        // Where the buffer has room for the burst (it does for root, whom the
        // monitor asks for more than the system's usual limit), none is lost.
        if (Monitor::monitorSocket.receiveBufferSize() < burst * 2048)
            QSKIP("The receive buffer is too small to hold the whole burst here");
        QCOMPARE(window->lostDatagrams(), quint64(0));
        // The log keeps the newest 1000 entries; its last batches follow a few turns later.
        QTRY_COMPARE(lastEntryNumber(*window), QStringLiteral("CRC03000"));
        QCOMPARE(entryCount(*window), 1000);
    }

    // More than the socket's buffer holds, sent while the window cannot read:
    // what the system dropped is counted and said.
    void whatCouldNotBeReadIsReported()
    {
        const int size = 4000;
        const int burst = Monitor::monitorSocket.receiveBufferSize() / size + 500;
        QVERIFY(burst > 500);
        DeliveryCount delivered;
        Peer peer;
        const QByteArray datagram(size, '\x55');   // no frame: nothing to show
        for (int i = 0; i < burst; ++i)
            peer.send(datagram);
        settle([&] { return delivered.count + int(window->lostDatagrams()) >= burst; });
        QCOMPARE(delivered.count + int(window->lostDatagrams()), burst);
        QVERIFY(window->lostDatagrams() > 0);
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("labelStatus"))->text(),
                 QStringLiteral("%1 datagrams were lost: they came faster than the monitor could read them")
                     .arg(window->lostDatagrams()));
        QCOMPARE(window->packetSequence, 0);

        // Clear starts the count again.
        window->findChild<QAbstractButton *>(QStringLiteral("pushButtonClear"))->click();
        QCOMPARE(window->lostDatagrams(), quint64(0));
    }
};

QTEST_MAIN(TestMonitorBurst)
#include "tst_monitorburst.moc"
