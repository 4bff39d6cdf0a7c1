// The monitor's log against datagrams from loopback peers: the three frame
// kinds and how they are shown, the address filter and protocol mask, split
// gateway frames, and datagrams that are no frame at all.
#include "cppsqlite3db.h"
#include "deviceaddress.h"
#include "mainwindow.h"
#include "monitorpeer.h"
#include "monitorsettings.h"
#include "testenv.h"
#include "workingschema.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

using Monitor::DeviceAddress;
using Monitor::MainWindow;
using MonitorTest::DeliveryCount;
using MonitorTest::Peer;
using MonitorTest::busPacket;
using MonitorTest::gatewayFrame;
using MonitorTest::longFrame;
using MonitorTest::withCrc;

Q_DECLARE_METATYPE(Monitor::DeviceAddressList)

namespace {

constexpr quint16 unknownType = 0x7777;
// A type the program's own list does not name, given a model text with markup.
constexpr quint16 oddModelType = 0x0257;

struct Entry
{
    QString number;
    QString time;
    QString body;
    QColor numberColour, timeColour, bodyColour;
    int bodyPixelSize = 0;
};

QTextEdit *logOf(MainWindow &window)
{
    return window.findChild<QTextEdit *>(QStringLiteral("textEditLog"));
}

// The logged entries, with the colour of each of their three parts.
QList<Entry> entries(MainWindow &window)
{
    QList<Entry> list;
    const QTextDocument *document = logOf(window)->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!block.text().startsWith(QLatin1String("CRC")))
            continue;
        QList<QTextFragment> fragments;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            fragments << it.fragment();
        if (fragments.size() != 3) {
            qWarning() << "entry with" << fragments.size() << "parts:" << block.text();
            continue;
        }
        Entry entry;
        entry.number = fragments[0].text();
        entry.time = fragments[1].text();
        entry.body = fragments[2].text();
        entry.numberColour = fragments[0].charFormat().foreground().color();
        entry.timeColour = fragments[1].charFormat().foreground().color();
        entry.bodyColour = fragments[2].charFormat().foreground().color();
        entry.bodyPixelSize = fragments[2].charFormat().font().pixelSize();
        list << entry;
    }
    return list;
}

QStringList numbers(MainWindow &window)
{
    QStringList list;
    for (const Entry &entry : entries(window))
        list << entry.number.trimmed();
    return list;
}

QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// Sends the datagrams and returns once the window has handled all of them;
// a few at a time, so none is lost to a full receive buffer.
bool deliver(const QList<QByteArray> &datagrams, Peer &peer)
{
    DeliveryCount count;
    int sent = 0;
    for (const QByteArray &datagram : datagrams) {
        peer.send(datagram);
        if (++sent % 50 == 0 && !count.waitFor(sent))
            return false;
    }
    return count.waitFor(sent);
}

bool deliver(const QList<QByteArray> &datagrams)
{
    Peer peer;
    return deliver(datagrams, peer);
}

QByteArray e01c(uchar sourceSubnet, uchar sourceDevice, uchar targetSubnet, uchar targetDevice)
{
    return busPacket(unknownType, 0xE01C, sourceSubnet, sourceDevice, targetSubnet, targetDevice,
                     QByteArray("\x04\x00", 2));
}

} // namespace

class TestMonitorLog : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;

    void setFilter(int kind, bool broadcast = false)
    {
        const char *names[] = {"radioButtonNoLimit", "radioButtonPcObject", "radioButtonAnyObject"};
        window->findChild<QRadioButton *>(QString::fromLatin1(names[kind]))->click();
        window->findChild<QCheckBox *>(QStringLiteral("checkBoxBroadcast"))->setChecked(broadcast);
    }

    // The list takes effect without its dialog.
    void setMultiple(bool on, const Monitor::DeviceAddressList &list = {})
    {
        auto *box = window->findChild<QCheckBox *>(QStringLiteral("checkBoxMultipleAddress"));
        const QSignalBlocker blocker(box);
        box->setChecked(on);
        window->addressList = list;
    }

    void setProtocols(int mask)
    {
        for (const char *name : {"checkBoxAA", "checkBoxBB", "checkBoxCC"}) {
            auto *box = window->findChild<QCheckBox *>(QString::fromLatin1(name));
            box->setChecked(mask & box->property("protocolBit").toInt());
        }
    }

private slots:
    void initTestCase()
    {
        // The main program's working database, which the monitor reads.
        TestEnv::openProgramDatabase();
        qputenv("KEZ_BUS_TARGET", "127.0.0.2");
        Monitor::loadMonitorSettings();
        // The test stands in for the main program, which writes the tables the monitor reads.
        Monitor::monitorDatabase.setReadOnly(false);
        CppSQLite3DB &db = Monitor::monitorDatabase;
        QVERIFY(db.execDML(QStringLiteral("insert into tbl_map_type(type, model) values(?, ?)"),
                           {oddModelType, QStringLiteral("<b>Bold</b> & <i>x</i>")}));
    }

    void init()
    {
        window = std::make_unique<MainWindow>();
        window->findChild<QLineEdit *>(QStringLiteral("lineEditSubnet"))->setText("1");
        window->findChild<QLineEdit *>(QStringLiteral("lineEditDevice"))->setText("20");
        setProtocols(7);
        setFilter(MainWindow::NoAddressLimit);
    }

    void cleanup()
    {
        window.reset();
    }

    void frameKindsAreShownApart_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QColor>("colour");
        // Written out byte for byte, CRC included.
        const QByteArray prefix = QByteArray::fromHex("7F000003") + "DURAROZOZA";
        QTest::newRow("bus packet") << prefix + QByteArray::fromHex("AAAA0D01147777E01C011E040087BE")
                                    << "0D 01 14 77 77 E0 1C 01 1E 04 00 87 BE (PC 1-20 Universal Switch 1-30 CH4 Off)"
                                    << QColor(Qt::blue);
        QTest::newRow("undescribed bus packet") << prefix + QByteArray::fromHex("AAAA0D011477771234011E0102486C")
                                                << "0D 01 14 77 77 12 34 01 1E 01 02 48 6C" << QColor(Qt::blue);
        const QByteArray eleven(40, '\x11');
        QTest::newRow("long frame") << prefix + QByteArray::fromHex("BBBB00340114FFFE1234011E") + eleven
                                           + QByteArray::fromHex("8791")
                                    << "BB BB 00 34 01 14 FF FE 12 34 01 1E " + hexOf(eleven) + " 87 91"
                                    << QColor(0xff, 0x80, 0x00);
        QTest::newRow("gateway frame") << QByteArray::fromHex("CCCC000B0010010203F6A9")
                                       << "CC CC 00 0B 00 10 01 02 03 F6 A9" << QColor(Qt::red);
    }

    // The frames these tests build carry the CRC that was worked out by hand.
    void builtFramesMatchWrittenOnes()
    {
        QCOMPARE(MonitorTest::crcOf("123456789"), quint16(0x31C3));
        QCOMPARE(MonitorTest::crcOf(QByteArray()), quint16(0));
        const QByteArray prefix = QByteArray::fromHex("7F000003") + "DURAROZOZA";
        QCOMPARE(e01c(1, 20, 1, 30).toHex(), (prefix + QByteArray::fromHex("AAAA0D01147777E01C011E040087BE")).toHex());
        QCOMPARE(longFrame(1, 20, 1, 30, QByteArray(40, '\x11')).toHex(),
                 (prefix + QByteArray::fromHex("BBBB00340114FFFE1234011E") + QByteArray(40, '\x11')
                  + QByteArray::fromHex("8791")).toHex());
        QCOMPARE(gatewayFrame(0x0010, "\x01\x02\x03").toHex(), QByteArray("cccc000b0010010203f6a9"));
    }

    void frameKindsAreShownApart()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(QString, body);
        QFETCH(QColor, colour);
        QVERIFY(deliver({datagram}));
        const QList<Entry> logged = entries(*window);
        QCOMPARE(logged.size(), 1);
        const Entry &entry = logged.first();
        QCOMPARE(entry.number, QStringLiteral("CRC00001 "));
        QVERIFY2(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} : $").match(entry.time).hasMatch(), qPrintable(entry.time));
        QCOMPARE(entry.body, body);
        QCOMPARE(entry.numberColour, QColor(Qt::magenta));
        QCOMPARE(entry.timeColour, QColor(0x00, 0x80, 0x00));
        QCOMPARE(entry.bodyColour, colour);
        QCOMPARE(entry.bodyPixelSize, 18);
    }

    void numberingAndDateHeader()
    {
        QVERIFY(deliver({e01c(1, 20, 1, 30), e01c(1, 21, 1, 30)}));
        QCOMPARE(numbers(*window), (QStringList{"CRC00001", "CRC00002"}));
        const QString header = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" : ");
        QTextEdit *log = logOf(*window);
        QVERIFY2(log->document()->firstBlock().text().startsWith(header.trimmed()),
                 qPrintable(log->document()->firstBlock().text()));

        window->findChild<QAbstractButton *>(QStringLiteral("pushButtonClear"))->click();
        QVERIFY(log->document()->isEmpty());
        QVERIFY(deliver({e01c(1, 20, 1, 30)}));
        QCOMPARE(numbers(*window), QStringList{"CRC00001"});
        QVERIFY2(log->document()->firstBlock().text().startsWith(header.trimmed()),
                 qPrintable(log->document()->firstBlock().text()));

        // 99999 is followed by 1.
        window->packetSequence = 99998;
        QVERIFY(deliver({e01c(1, 20, 1, 30), e01c(1, 20, 1, 30)}));
        QCOMPARE(numbers(*window), (QStringList{"CRC00001", "CRC99999", "CRC00001"}));
        QVERIFY2(log->document()->firstBlock().text().startsWith(header.trimmed()),
                 qPrintable(log->document()->firstBlock().text()));
    }

    void logKeepsTheLastThousandBlocks()
    {
        QList<QByteArray> many;
        for (int i = 0; i < 1100; ++i)
            many << e01c(1, 20, 1, 30);
        QVERIFY(deliver(many));
        QCOMPARE(logOf(*window)->document()->blockCount(), 1000);
        QCOMPARE(numbers(*window).last(), QStringLiteral("CRC01100"));
        // Line spacing reaches the newest entries too.
        QCOMPARE(logOf(*window)->document()->lastBlock().blockFormat().lineHeightType(),
                 int(QTextBlockFormat::LineDistanceHeight));
    }

    void addressFilter_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("broadcast");
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<Monitor::DeviceAddressList>("list");
        QTest::addColumn<bool>("isLong");
        QTest::addColumn<QList<int>>("frame");   // source subnet, device, target subnet, device
        QTest::addColumn<bool>("logged");

        const Monitor::DeviceAddressList none;
        const Monitor::DeviceAddressList list{DeviceAddress{2, 5}, DeviceAddress{3, 7}};
        const int pc = MainWindow::PcAndObject;
        const int any = MainWindow::AnyAndObject;
        const int all = MainWindow::NoAddressLimit;
        // Object 1/20, own address 1/254.
        QTest::newRow("pc: own to object") << pc << false << false << none << false << QList<int>{1, 254, 1, 20} << true;
        QTest::newRow("pc: object to own") << pc << false << false << none << false << QList<int>{1, 20, 1, 254} << true;
        QTest::newRow("pc: other to object") << pc << false << false << none << false << QList<int>{1, 30, 1, 20} << false;
        QTest::newRow("pc: object to other") << pc << false << false << none << false << QList<int>{1, 20, 1, 30} << false;
        QTest::newRow("pc: long, own to object") << pc << false << false << none << true << QList<int>{1, 254, 1, 20} << true;
        QTest::newRow("pc: long, other to object") << pc << false << false << none << true << QList<int>{1, 30, 1, 20} << false;
        QTest::newRow("any: to object") << any << false << false << none << false << QList<int>{1, 30, 1, 20} << true;
        QTest::newRow("any: from object") << any << false << false << none << false << QList<int>{1, 20, 2, 9} << true;
        QTest::newRow("any: elsewhere") << any << false << false << none << false << QList<int>{1, 30, 2, 9} << false;
        QTest::newRow("any: to all") << any << false << false << none << false << QList<int>{1, 30, 255, 255} << false;
        QTest::newRow("any: to subnet") << any << false << false << none << false << QList<int>{1, 30, 1, 255} << false;
        QTest::newRow("broadcast: to all") << any << true << false << none << false << QList<int>{1, 30, 255, 255} << true;
        QTest::newRow("broadcast: to subnet") << any << true << false << none << false << QList<int>{1, 30, 1, 255} << true;
        QTest::newRow("broadcast: other subnet") << any << true << false << none << false << QList<int>{1, 30, 2, 255} << false;
        QTest::newRow("broadcast: long to subnet") << any << true << false << none << true << QList<int>{1, 30, 1, 255} << true;
        QTest::newRow("broadcast ignored for pc") << pc << true << false << none << false << QList<int>{1, 30, 255, 255} << false;
        QTest::newRow("no limit") << all << false << false << none << false << QList<int>{9, 9, 8, 8} << true;
        QTest::newRow("list, pc: entry to own") << pc << false << true << list << false << QList<int>{2, 5, 1, 254} << true;
        QTest::newRow("list, pc: object not listed") << pc << false << true << list << false << QList<int>{1, 20, 1, 254} << false;
        QTest::newRow("list, any: from entry") << any << false << true << list << false << QList<int>{3, 7, 9, 9} << true;
        QTest::newRow("list, broadcast: entry subnet") << any << true << true << list << false << QList<int>{9, 9, 3, 255} << true;
        QTest::newRow("list, broadcast: object subnet") << any << true << true << list << false << QList<int>{9, 9, 1, 255} << false;
        QTest::newRow("empty list, any") << any << false << true << none << false << QList<int>{1, 20, 1, 30} << false;
        QTest::newRow("empty list, pc, long") << pc << false << true << none << true << QList<int>{1, 254, 1, 20} << false;
        QTest::newRow("list, no limit") << all << false << true << none << false << QList<int>{9, 9, 8, 8} << true;
    }

    void addressFilter()
    {
        QFETCH(int, kind);
        QFETCH(bool, broadcast);
        QFETCH(bool, multiple);
        QFETCH(Monitor::DeviceAddressList, list);
        QFETCH(bool, isLong);
        QFETCH(QList<int>, frame);
        QFETCH(bool, logged);
        setFilter(kind, broadcast);
        setMultiple(multiple, list);
        const uchar s = uchar(frame[0]), d = uchar(frame[1]), ts = uchar(frame[2]), td = uchar(frame[3]);
        QVERIFY(deliver({isLong ? longFrame(s, d, ts, td) : e01c(s, d, ts, td)}));
        QCOMPARE(entries(*window).size(), logged ? 1 : 0);
        QCOMPARE(window->passesAddressFilter(s, d, ts, td), logged);
    }

    void protocolMask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("logged");
        QTest::newRow("bus off") << 6 << "bus" << false;
        QTest::newRow("long off") << 5 << "long" << false;
        QTest::newRow("gateway off") << 3 << "gateway" << false;
        QTest::newRow("only bus") << 1 << "bus" << true;
        QTest::newRow("only long") << 2 << "long" << true;
        QTest::newRow("only gateway") << 4 << "gateway" << true;
    }

    void protocolMask()
    {
        QFETCH(int, mask);
        QFETCH(QString, kind);
        QFETCH(bool, logged);
        setProtocols(mask);
        QCOMPARE(window->protocolFormat, mask);
        const QByteArray datagram = kind == "bus" ? e01c(1, 20, 1, 30)
            : kind == "long"                      ? longFrame(1, 20, 1, 30)
                                                  : gatewayFrame(0x0010, "\x05");
        QVERIFY(deliver({datagram}));
        QCOMPARE(entries(*window).size(), logged ? 1 : 0);

        // A split gateway frame starts no collection while gateway frames are off.
        const QByteArray frame = gatewayFrame(0x0020, QByteArray(30, '\x22'));
        Peer peer;
        QVERIFY(deliver({frame.left(12)}, peer));
        QCOMPARE(window->gatewayReassembly().isActive(), bool(mask & MainWindow::GatewayFrames));
    }

    void splitGatewayFrameIsJoined()
    {
        // Neither the filter nor an empty address list holds gateway frames back.
        setFilter(MainWindow::PcAndObject);
        setMultiple(true);
        const QByteArray frame = gatewayFrame(0x0020, QByteArray(60, '\x33'));
        Peer sender;
        Peer other;
        QVERIFY(deliver({frame.left(20)}, sender));
        QVERIFY(entries(*window).isEmpty());
        QVERIFY(window->gatewayReassembly().isActive());
        QVERIFY(deliver({frame.mid(20, 30)}, other));   // another port: ignored
        QVERIFY(deliver({frame.mid(20)}, sender));
        const QList<Entry> logged = entries(*window);
        QCOMPARE(logged.size(), 1);
        QCOMPARE(logged.first().body, hexOf(frame));
        QCOMPARE(logged.first().bodyColour, QColor(Qt::red));
        QVERIFY(!window->gatewayReassembly().isActive());

        // A complete frame in the middle of a collection is logged and leaves it be.
        QVERIFY(deliver({frame.left(20)}, sender));
        QVERIFY(deliver({gatewayFrame(0x0011, "\x01")}, other));
        QCOMPARE(entries(*window).size(), 2);
        QVERIFY(deliver({frame.mid(20, 10), frame.mid(30)}, sender));
        QCOMPARE(entries(*window).size(), 3);
        QCOMPARE(entries(*window).last().body, hexOf(frame));
    }

    void oversizedCollectionsEnd_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("rest");
        const QByteArray frame = gatewayFrame(0x0020, QByteArray(30, '\x44'));
        QTest::newRow("pieces beyond the announced length") << frame.left(20) << frame.mid(20) + QByteArray(1, '\0');
        QByteArray huge = frame.left(20);
        huge[2] = char(0x30);   // announces 12 288 bytes
        QTest::newRow("announced length beyond 8192") << huge << QByteArray(8, '\x01');
    }

    void oversizedCollectionsEnd()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, rest);
        Peer sender;
        QVERIFY(deliver({first, rest}, sender));
        QVERIFY(entries(*window).isEmpty());
        QVERIFY(!window->gatewayReassembly().isActive());
        QCOMPARE(window->gatewayReassembly().receivedLength(), 0);
        QVERIFY(deliver({rest}, sender));   // nothing to continue
        QVERIFY(entries(*window).isEmpty());
    }

    void joinedFrameWaitsForEveryAnnouncedByte()
    {
        // The bytes received so far end in their own CRC, so the zeros that
        // stand for the missing tail would check out as a whole frame.
        // 26 bytes announced: 20 bytes and their CRC, 2 data bytes and the real CRC.
        const QByteArray head = QByteArray::fromHex("CCCC001A00206666666666666666666666666666897A");
        const QByteArray frame = head + QByteArray::fromHex("77786E51");

        Peer sender;
        QVERIFY(deliver({head.left(10), head.mid(10)}, sender));
        QVERIFY(entries(*window).isEmpty());
        QVERIFY(window->gatewayReassembly().isActive());
        QVERIFY(deliver({frame.mid(head.size())}, sender));
        QCOMPARE(entries(*window).size(), 1);
        QCOMPARE(entries(*window).first().body, hexOf(frame));
    }

    void datagramsThatAreNoFrameAreDropped_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QByteArray badCrc = e01c(1, 20, 1, 30);
        badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 0x01);
        QTest::newRow("bus packet with a bad CRC") << badCrc;
        QByteArray tooLong = e01c(1, 20, 1, 30);
        tooLong[16] = char(40);
        QTest::newRow("length byte beyond the datagram") << tooLong;
        QByteArray tiny = e01c(1, 20, 1, 30);
        tiny[16] = char(5);
        QTest::newRow("length byte below a packet") << withCrc(tiny.left(19), 16);
        QTest::newRow("prefix only") << e01c(1, 20, 1, 30).left(16);
        QByteArray longBad = longFrame(1, 20, 1, 30, QByteArray(10, '\x01'));
        longBad[17] = char(0xF0);
        QTest::newRow("long frame beyond the datagram") << longBad;
        QTest::newRow("one byte") << QByteArray("\xAA", 1);
        QTest::newRow("text") << QByteArray("GET / HTTP/1.1\r\nHost: localhost\r\n\r\n");
        QTest::newRow("short gateway start") << QByteArray("\xCC\xCC\x00\x08\x00\x01\x02\x03", 8);
        QByteArray noise(8192, '\0');
        QRandomGenerator random(42);
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char(random.bounded(256));
        noise[0] = 0x00;
        QTest::newRow("8192 bytes of noise") << noise;
    }

    void datagramsThatAreNoFrameAreDropped()
    {
        QFETCH(QByteArray, datagram);
        QVERIFY(deliver({datagram}));
        QVERIFY(entries(*window).isEmpty());
        QVERIFY(!window->gatewayReassembly().isActive());
        QVERIFY(deliver({e01c(1, 20, 1, 30)}));
        QCOMPARE(numbers(*window), QStringList{"CRC00001"});
    }

    void databaseTextsAreShownAsText()
    {
        QVERIFY(deliver({busPacket(oddModelType, 0x0032, 1, 20, 1, 30, QByteArray("\x01\x00\x4B", 3))}));
        const QList<Entry> logged = entries(*window);
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().body.endsWith(
                     QStringLiteral(" (<b>Bold</b> & <i>x</i> 1-20 Single Channel Light Feedback CH1 75%)")),
                 qPrintable(logged.first().body));
        const QTextDocument *document = logOf(*window)->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                QVERIFY(it.fragment().charFormat().fontWeight() <= QFont::Normal);
                QVERIFY(!it.fragment().charFormat().fontItalic());
            }
        }
    }
};

QTEST_MAIN(TestMonitorLog)
#include "tst_monitorlog.moc"
