// The IR learner's serial transport over a real pseudo-terminal pair: the
// test plays the learner on the master side, SerialPort opens the slave.
#include "crc16.h"
#include "globals.h"
#include "serialport.h"
#include "testenv.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <functional>

using Script = QVector<QByteArrayList>;
Q_DECLARE_METATYPE(Script)

namespace {

constexpr uchar toolSubnet = 1;
constexpr uchar toolDevice = 254;
// Long enough that a wait which does not end by itself fails the run limit.
constexpr int longWaitMs = 600000;
constexpr int runLimitMs = 20000;

// A frame as the learner sends it: from 7/8 (type 0x0123), operation 0x1011.
QByteArray learnerFrame(const QByteArray &content, uchar subnet = toolSubnet, uchar device = toolDevice,
                        bool goodCrc = true, uchar operationLow = 0x11)
{
    QByteArray f = QByteArray::fromHex("aaaa0007080123");
    f += char(0x10);
    f += char(operationLow);
    f += char(subnet);
    f += char(device);
    f += content;
    f += QByteArray(2, '\0');
    f[2] = char(11 + content.size());
    appendCrc(reinterpret_cast<uchar *>(f.data()) + 2, quint16(f.size() - 4));
    if (!goodCrc)
        f[f.size() - 1] = char(f.at(f.size() - 1) ^ 0x01);
    return f;
}

const QByteArray learnOk = QByteArray::fromHex("03f8");
const QByteArray learnFail = QByteArray::fromHex("03f5");
const QByteArray emitOk = QByteArray::fromHex("05f8");
const QByteArray code = QByteArray::fromHex("0102030405060708090a0b0c");

QByteArray codeFrame()
{
    return learnerFrame(learnOk + char(code.size()) + code);
}

// The learner: reads the tool's requests from the master side and answers
// each one from a script (one list of writes per request, written apart).
class Learner : public QObject
{
public:
    int master = -1;
    QString slavePath;
    QByteArrayList requests;
    Script script;

    bool openPair()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            return false;
        const char *name = ptsname(master);
        if (!name)
            return false;
        slavePath = QString::fromLocal8Bit(name);
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        return true;
    }

    void listen()
    {
        notifier = new QSocketNotifier(master, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] { readRequests(); });
        connect(&repeater, &QTimer::timeout, this, [this] { play(cycle); });
    }

    void reset()
    {
        repeater.stop();
        ++generation;   // drops writes still scheduled by the previous test
        requests.clear();
        script.clear();
        inbox.clear();
        char scratch[256];
        while (::read(master, scratch, sizeof scratch) > 0) {
        }
    }

    void write(const QByteArray &bytes)
    {
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(master, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0)
                done += n;
            else if (n < 0 && errno != EAGAIN && errno != EINTR)
                return;
        }
    }

    // The writes go out 20 ms apart, so each is likely a read of its own.
    void play(const QByteArrayList &writes)
    {
        const int current = generation;
        for (int i = 0; i < writes.size(); ++i) {
            const QByteArray bytes = writes.at(i);
            QTimer::singleShot(20 * i, this, [this, bytes, current] {
                if (current == generation)
                    write(bytes);
            });
        }
    }

    // Unprompted writes, again and again, for waits that clear before they listen.
    void repeat(const QByteArrayList &writes, int periodMs)
    {
        cycle = writes;
        play(cycle);
        repeater.start(periodMs);
    }

    void stopListening()
    {
        repeater.stop();
        delete notifier;
        notifier = nullptr;
    }

private:
    void readRequests()
    {
        char chunk[512];
        ssize_t n;
        while ((n = ::read(master, chunk, sizeof chunk)) > 0)
            inbox.append(chunk, int(n));
        for (;;) {
            while (inbox.size() >= 2 && !(uchar(inbox[0]) == 0xAA && uchar(inbox[1]) == 0xAA))
                inbox.remove(0, 1);
            if (inbox.size() < 3 || inbox.size() < uchar(inbox[2]) + 2)
                return;
            const int size = uchar(inbox[2]) + 2;
            requests.append(inbox.left(size));
            inbox.remove(0, size);
            play(script.value(requests.size() - 1));
        }
    }

    QSocketNotifier *notifier = nullptr;
    QTimer repeater;
    QByteArrayList cycle;
    QByteArray inbox;
    int generation = 0;
};

struct Outcome
{
    bool finished = false;
    bool result = false;
};

// Runs a waiting exchange on a worker thread while this thread serves the
// port; a job still running at the limit is cancelled (waking the port too).
Outcome runExchange(SerialPort &port, std::function<bool()> job)
{
    TestEnv::BackgroundJob background(std::move(job));
    Outcome outcome;
    outcome.finished = background.wait(runLimitMs);
    if (!outcome.finished) {
        QTimer::singleShot(0, &port, [&port] { port.wakeWaiters(); });
        background.cancel();
    }
    QCoreApplication::processEvents();
    outcome.result = background.result();
    return outcome;
}

} // namespace

class TestSerialPort : public QObject
{
    Q_OBJECT

    Learner learner;
    SerialPort port;

    // Writes bytes as the learner and lets the tool read them.
    bool deliver(const QByteArray &bytes)
    {
        const int before = port.pendingBytes();
        learner.write(bytes);
        QElapsedTimer clock;
        clock.start();
        while (port.pendingBytes() < before + bytes.size() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return port.pendingBytes() >= before + bytes.size();
    }

    // Writes a block while nothing reads the port, so that it is read in one go.
    bool deliverInOneRead(const QByteArray &bytes)
    {
        learner.write(bytes);
        QThread::msleep(200);
        QElapsedTimer clock;
        clock.start();
        while (port.pendingBytes() != bytes.size() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return port.pendingBytes() == bytes.size();
    }

private slots:
    void initTestCase()
    {
        TestEnv::isolate();
        subId = QString::number(toolSubnet);
        devId = QString::number(toolDevice);
        QVERIFY(learner.openPair());
        learner.listen();
        // The learner's line is 9600 8E1; a terminal that refuses the parity is
        // opened without it, since a pseudo-terminal carries the bytes either way.
        if (!port.open(learner.slavePath, 9600, 8, 1, 2)) {
            qWarning("the pseudo-terminal refused even parity; opened without parity");
            QVERIFY(port.open(learner.slavePath, 9600, 8, 1, 0));
        }
        QVERIFY(port.isOpen());
    }

    void cleanupTestCase()
    {
        learner.stopListening();
        port.close();
        ::close(learner.master);
    }

    void init()
    {
        learner.reset();
        port.clearReceived();
        QCoreApplication::processEvents();
    }

    void startLearningRequest()
    {
        learner.script = {{learnerFrame(learnOk)}};
        const Outcome outcome = runExchange(port, [this] { return port.startLearning(3, longWaitMs); });
        QVERIFY(outcome.finished);
        QVERIFY(outcome.result);
        QCOMPARE(learner.requests.size(), 1);
        QCOMPARE(learner.requests.first().toHex(), QByteArray("aaaa0c01fefffe1010ffff0388ad"));
    }

    void sendCodeFrame_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("two bytes") << QByteArray::fromHex("1234");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("longest") << QByteArray(SerialPort::maxCodeLength, char(0x5A));
    }

    void sendCodeFrame()
    {
        QFETCH(QByteArray, code);
        learner.script = {{learnerFrame(emitOk)}};
        const auto *bytes = reinterpret_cast<const uchar *>(code.constData());
        const int n = code.size();
        const Outcome outcome = runExchange(port, [&] { return port.sendCode(bytes, n, 3, longWaitMs); });
        QVERIFY(outcome.finished);
        QVERIFY(outcome.result);
        QCOMPARE(learner.requests.size(), 1);
        const QByteArray sent = learner.requests.first();
        QCOMPARE(sent.size(), n + 15);
        QCOMPARE(int(uchar(sent[2])), n + 13);
        QCOMPARE(sent.left(2).toHex() + sent.mid(3, 10).toHex(),
                 "aaaa01fefffe1010ffff05" + QByteArray::number(n, 16).rightJustified(2, '0'));
        QCOMPARE(sent.mid(13, n), code);
        QVERIFY(checkCrc(reinterpret_cast<const uchar *>(sent.constData()) + 2, quint16(n + 11)));
        if (n == 2)
            QCOMPARE(sent.toHex(), QByteArray("aaaa0f01fefffe1010ffff050212346c43"));
    }

    void sendCodeTooLongSendsNothing()
    {
        const QByteArray tooLong(SerialPort::maxCodeLength + 1, char(1));
        QVERIFY(!port.sendCode(reinterpret_cast<const uchar *>(tooLong.constData()), tooLong.size(), 3,
                               longWaitMs));
        QCoreApplication::processEvents();
        QVERIFY(learner.requests.isEmpty());
    }

    void acknowledgement_data()
    {
        QTest::addColumn<bool>("emitCode");
        QTest::addColumn<int>("tries");
        QTest::addColumn<Script>("script");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<int>("requests");

        const QByteArray ok = learnerFrame(learnOk);
        const QByteArray fail = learnerFrame(learnFail);
        QTest::newRow("acknowledged") << false << 3 << Script{{ok}} << true << 1;
        QTest::newRow("0xF5 ends the try, the next one follows") << false << 3 << Script{{fail}, {ok}} << true << 2;
        QTest::newRow("0xF5 on every try") << false << 2 << Script{{fail}, {fail}} << false << 2;
        QTest::newRow("wrong subnet does not end the wait")
            << false << 1 << Script{{learnerFrame(learnOk, 9, toolDevice), ok}} << true << 1;
        QTest::newRow("wrong device does not end the wait")
            << false << 1 << Script{{learnerFrame(learnFail, toolSubnet, 9), ok}} << true << 1;
        QTest::newRow("wrong CRC does not end the wait")
            << false << 1 << Script{{learnerFrame(learnFail, toolSubnet, toolDevice, false), ok}} << true << 1;
        QTest::newRow("a request echoed back is no reply")
            << false << 1 << Script{{learnerFrame(learnFail, toolSubnet, toolDevice, true, 0x10), ok}} << true << 1;
        QTest::newRow("reply right behind a foreign frame in one write")
            << false << 1 << Script{{learnerFrame(learnFail, 9, 9) + ok}} << true << 1;
        QTest::newRow("reply behind a broken header")
            << false << 1 << Script{{QByteArray::fromHex("aaaaff"), ok}} << true << 1;
        QTest::newRow("code emitted") << true << 3 << Script{{learnerFrame(emitOk)}} << true << 1;
        QTest::newRow("emit answered with another content")
            << true << 3 << Script{{ok}, {learnerFrame(emitOk)}} << true << 2;
    }

    void acknowledgement()
    {
        QFETCH(bool, emitCode);
        QFETCH(int, tries);
        QFETCH(Script, script);
        QFETCH(bool, expected);
        QFETCH(int, requests);

        learner.script = script;
        const Outcome outcome = runExchange(port, [&] {
            if (emitCode)
                return port.sendCode(reinterpret_cast<const uchar *>(code.constData()), code.size(), tries,
                                     longWaitMs);
            return port.startLearning(tries, longWaitMs);
        });
        QVERIFY2(outcome.finished, "the wait did not end by itself");
        QCOMPARE(outcome.result, expected);
        QCOMPARE(learner.requests.size(), requests);
    }

    void learnedCode_data()
    {
        QTest::addColumn<QByteArrayList>("cycle");

        const QByteArray whole = codeFrame();
        QTest::newRow("whole") << QByteArrayList{whole};
        QTest::newRow("in two pieces") << QByteArrayList{whole.left(9), whole.mid(9)};
        // Each skipped frame arrives apart and must not hide the code behind it.
        QTest::newRow("behind skipped replies")
            << QByteArrayList{learnerFrame(learnOk), learnerFrame(emitOk), learnerFrame(learnFail),
                              learnerFrame(learnOk + char(code.size()) + code, 9, 9), whole};
        // A length byte that runs past the frame is no code.
        QTest::newRow("behind a code longer than its frame")
            << QByteArrayList{learnerFrame(learnOk + char(40) + code), whole};
    }

    void learnedCode()
    {
        QFETCH(QByteArrayList, cycle);
        // The wait clears before it listens, so the learner keeps repeating.
        learner.repeat(cycle, 200);
        const Outcome outcome = runExchange(port, [this] { return port.waitLearnedCode(longWaitMs); });
        learner.reset();
        QVERIFY2(outcome.finished, "the wait did not end by itself");
        QVERIFY(outcome.result);
        QCOMPARE(port.frame().toHex(), codeFrame().toHex());
        QCOMPARE(port.learnedCode().toHex(), code.toHex());
    }

    void cancel_data()
    {
        QTest::addColumn<bool>("learning");
        QTest::newRow("learned-code wait") << false;
        QTest::newRow("start learning, remaining tries") << true;
    }

    void cancel()
    {
        QFETCH(bool, learning);
        TestEnv::BackgroundJob job([&] {
            return learning ? port.startLearning(3, longWaitMs) : port.waitLearnedCode(longWaitMs);
        });
        if (learning)
            QTRY_COMPARE(learner.requests.size(), 1);
        else
            QTest::qWait(100);
        // As the page base does: the stop request, then one wake of the port.
        QTimer::singleShot(0, &port, [this] { port.wakeWaiters(); });
        job.cancel();
        QVERIFY2(job.isFinished(), "the wait outlived the cancel");
        QVERIFY(!job.result());
        QCoreApplication::processEvents();
        QCOMPARE(learner.requests.size(), learning ? 1 : 0);
    }

    void extractFrame_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("frame");

        const QByteArray ok = learnerFrame(learnOk);
        const QByteArray fail = learnerFrame(learnFail);
        QTest::newRow("garbage before the marker") << QByteArray::fromHex("0102aa03") + ok << ok;
        QTest::newRow("two frames keep the first") << ok + fail << ok;
        QTest::newRow("long form") << QByteArray::fromHex("00bbbb0004a1a2a3") << QByteArray::fromHex("bbbb0004a1a2");
        QTest::newRow("long form claiming more") << QByteArray::fromHex("bbbb00ffa1") << QByteArray::fromHex("bbbb00ffa1");
        QTest::newRow("long form without its length") << QByteArray::fromHex("bbbb00") << QByteArray::fromHex("bbbb00");
        QTest::newRow("claiming more than arrived") << ok.left(9) << ok.left(9);
        QTest::newRow("marker only") << QByteArray::fromHex("55aaaa") << QByteArray::fromHex("aaaa");
        QTest::newRow("no marker") << QByteArray::fromHex("01aa02bbcc") << QByteArray();
        QTest::newRow("last byte cannot begin one") << QByteArray::fromHex("01aa") << QByteArray();
        QTest::newRow("one byte") << QByteArray::fromHex("aa") << QByteArray();
    }

    void extractFrame()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, frame);
        QCOMPARE(SerialPort::extractFrame(bytes).toHex(), frame.toHex());
    }

    void learnerReply_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reply");
        QTest::addColumn<bool>("learned");

        QByteArray claimsMore = learnerFrame(learnOk);
        claimsMore[2] = char(14);

        QTest::newRow("acknowledgement") << learnerFrame(learnOk) << true << false;
        QTest::newRow("learned code") << codeFrame() << true << true;
        QTest::newRow("empty code") << learnerFrame(learnOk + char(0)) << true << true;
        QTest::newRow("code length past the frame") << learnerFrame(learnOk + char(13) + code) << true << false;
        QTest::newRow("other subnet") << learnerFrame(learnOk, 2, toolDevice) << false << false;
        QTest::newRow("other device") << learnerFrame(learnOk, toolSubnet, 253) << false << false;
        QTest::newRow("wrong CRC") << learnerFrame(learnOk, toolSubnet, toolDevice, false) << false << false;
        QTest::newRow("request operation") << learnerFrame(learnOk, toolSubnet, toolDevice, true, 0x10) << false << false;
        QTest::newRow("14 bytes") << learnerFrame(QByteArray(1, char(0x03))) << false << false;
        QTest::newRow("length past the bytes") << claimsMore << false << false;
        QTest::newRow("long marker") << QByteArray::fromHex("bbbb") + learnerFrame(learnOk).mid(2) << false << false;
    }

    void learnerReply()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reply);
        QFETCH(bool, learned);
        QCOMPARE(SerialPort::isLearnerReply(bytes), reply);
        QCOMPARE(SerialPort::isLearnedCode(bytes), learned);
    }

    void takeReceived_data()
    {
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<QByteArrayList>("frames");

        const QByteArray ok = learnerFrame(learnOk);
        const QByteArray fail = learnerFrame(learnFail);
        const QByteArray whole = codeFrame();
        QTest::newRow("garbage before the marker") << QByteArrayList{QByteArray::fromHex("0102") + ok}
                                                   << QByteArrayList{ok};
        QTest::newRow("code in two pieces") << QByteArrayList{whole.left(9), whole.mid(9)}
                                            << QByteArrayList{whole.left(9), whole};
        // Only the first is cut; the second waits for the next take.
        QTest::newRow("two frames together") << QByteArrayList{ok + fail, QByteArray()}
                                             << QByteArrayList{ok, fail};
        QTest::newRow("a whole frame gives way to the next") << QByteArrayList{ok, fail}
                                                              << QByteArrayList{ok, fail};
        QTest::newRow("marker split across reads")
            << QByteArrayList{QByteArray::fromHex("01aa"), ok.mid(1)} << QByteArrayList{QByteArray(), ok};
        QTest::newRow("broken header before a reply") << QByteArrayList{QByteArray::fromHex("aaaaff"), ok}
                                                      << QByteArrayList{QByteArray::fromHex("aaaaff"), ok};
    }

    void takeReceived()
    {
        QFETCH(QByteArrayList, pieces);
        QFETCH(QByteArrayList, frames);
        for (int i = 0; i < pieces.size(); ++i) {
            if (!pieces.at(i).isEmpty())
                QVERIFY(deliver(pieces.at(i)));
            port.takeReceived();
            QCOMPARE(port.frame().toHex(), frames.at(i).toHex());
        }
    }

    // Bytes waiting to be read when the state is cleared (a late reply racing
    // the next try) must not stop the port from reading what comes after.
    void clearWhileBytesArrive()
    {
        learner.write(learnerFrame(learnFail));
        QThread::msleep(50);
        QTimer::singleShot(0, &port, [this] {
            port.clearReceived();
            errno = EAGAIN;   // what a non-blocking read elsewhere leaves behind
        });
        QTest::qWait(50);
        port.clearReceived();
        const QByteArray ok = learnerFrame(learnOk);
        QVERIFY(deliver(ok));
        port.takeReceived();
        QCOMPARE(port.frame().toHex(), ok.toHex());
    }

    void overflow()
    {
        const QByteArray split = learnerFrame(learnOk);
        const QByteArray last = learnerFrame(learnFail);
        QVERIFY(deliver(split.left(10)));

        // 1100 bytes in one read while 10 are held: the held ones go, and with
        // them the frame split across the overflow.
        QByteArray burst = split.mid(10);
        burst += QByteArray(1100 - burst.size() - last.size(), char(0x11));
        burst += last;
        QTest::ignoreMessage(QtWarningMsg, "[SerialPort] Recv buffer overflow! Discarding 10 bytes.");
        QVERIFY(deliverInOneRead(burst));
        port.takeReceived();
        QCOMPARE(port.frame().toHex(), last.toHex());

        // A cut frame longer than the store is dropped.
        port.clearReceived();
        QByteArray longFrame = QByteArray::fromHex("bbbbffff");
        longFrame += QByteArray(1100 - longFrame.size(), char(0x22));
        QTest::ignoreMessage(QtWarningMsg, "[SerialPort] Recv buffer overflow! Discarding 0 bytes.");
        QVERIFY(deliverInOneRead(longFrame));
        port.takeReceived();
        QVERIFY(port.frame().isEmpty());
    }

    void closedPortSendsNothing()
    {
        SerialPort closed;
        QTest::ignoreMessage(QtDebugMsg, "Failed to open port!");
        QVERIFY(!closed.open(QStringLiteral("/nonexistent/ttyKez0"), 9600, 8, 1, 2));
        QVERIFY(!closed.isOpen());
        // The write is dropped and the short wait runs out.
        const Outcome outcome = runExchange(closed, [&closed] { return closed.startLearning(2, 50); });
        QVERIFY(outcome.finished);
        QVERIFY(!outcome.result);
    }
};

QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serialport.moc"
