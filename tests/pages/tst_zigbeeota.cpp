// The over-the-air upgrade of a Zigbee end device through its gateway,
// against a gateway on loopback that answers the frames: the prepare frame
// byte by byte, the blocks, the storage reports, the enable; the failures;
// the gateway's own progress reports; the checks before anything is sent.
#include "broadcastsocket.h"
#include "busframes.h"
#include "busvaluetypes.h"
#include "globals.h"
#include "otaupgradedlg.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "zigbeepeers.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using ZigbeePeers::hex;

// The simulated gateway and the program use the same port number, TestEnv::busPort(), and are told
// apart by their loopback addresses: the replies go to LocalHost.
const QHostAddress gatewayAddress(QStringLiteral("127.0.0.2"));
// Frames carry the address as these 16 characters of text, not as 8 binary bytes.
const QString device = QStringLiteral("00124B0000000001");
// (index, count) of the storage reports.
using Reports = QList<QPair<int, int>>;

// Builds the payload 00 24, subnet, device 2, the address in 16 bytes, the state, then both
// counters. The default subnet is the one dialog() sets; passing another makes the report come
// from a different gateway.
QByteArray progressReport(const QByteArray &address, int state, quint32 total, quint32 done, int subnet = 1)
{
    QByteArray data = hex("0024");
    data.append(char(subnet)).append(char(2));
    data.append(ZigbeePeers::field(address, 16));
    data.append(char(state));
    // Both counters go out as four bytes, highest first: 200 becomes 00 00 00 C8.
    for (quint32 value : {total, done})
        for (int shift = 24; shift >= 0; shift -= 8)
            data.append(char((value >> shift) & 0xFF));
    return Bus::buildGatewayFrame(0x00B9, data);
}

} // namespace

// The gateway side is event driven: sim hands each request to frameArrived(), which records it and
// answers according to answerPrepare and storageReports. A test sets those two first, runs the
// dialog through upgrade(), then checks the messages and the recorded frames.
class TestZigbeeOta : public QObject
{
    Q_OBJECT

    SimDevice *sim = nullptr;
    QUdpSocket frameSender;
    QTemporaryDir dir;
    QList<QByteArray> frames;              // every frame the gateway received
    bool answerPrepare = true;
    QList<QPair<int, int>> storageReports; // (index, count) sent after the last block

    void frameArrived(const QByteArray &frame)
    {
        // Only frames of at least 10 bytes are kept, so framesOf() can read byte 7 of each without
        // a check of its own.
        if (frame.size() < 10 || uchar(frame.at(0)) != 0xCC)
            return;
        frames << frame;
        const uchar sub = uchar(frame.at(7));
        QList<QByteArray> replies;
        if ((sub == 0x21 && answerPrepare) || sub == 0x23)
            replies << Bus::buildGatewayFrame(0x00B9, QByteArray(1, '\0') + char(sub) + hex("0102"));
        if (sub == 0x22) {
            // In a block frame, bytes 10-11 hold the data length, 12-13 the block index and 14-15
            // the block count, high byte first.
            const int index = uchar(frame.at(12)) << 8 | uchar(frame.at(13));
            const int count = uchar(frame.at(14)) << 8 | uchar(frame.at(15));
            // Only the last block (index 2 of 3, for example) triggers storage reports. Earlier
            // blocks get no answer, so a sender that waited for one after each block would stall
            // here.
            if (index + 1 == count) {
                for (const auto &report : qAsConst(storageReports))
                    replies << Bus::buildGatewayFrame(0x00B9, hex("00220102") + char(report.first >> 8) + char(report.first)
                                                                  + char(report.second >> 8) + char(report.second));
            }
        }
        for (const QByteArray &reply : replies)
            frameSender.writeDatagram(reply, QHostAddress::LocalHost, TestEnv::busPort());
    }

    // Byte i holds i * 7 modulo 256, so a test can work out the expected value from the offset
    // alone: offset 97 gives 679, which is stored as 167. The file is closed when this returns, so
    // its whole content is written before the caller uses the path.
    QString image(const QString &name, int size)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char(i * 7);
        file.write(bytes);
        return path;
    }

    // Keeps the order of arrival, which transfer() relies on when it takes the position in the
    // list as the block index.
    QList<QByteArray> framesOf(uchar sub) const
    {
        QList<QByteArray> found;
        for (const QByteArray &frame : frames)
            if (uchar(frame.at(7)) == sub)
                found << frame;
        return found;
    }

    // Subnet 1 and device 2 must match the SimDevice made in init() and the default of
    // progressReport(), or the dialog and the gateway would not be talking about the same unit.
    std::unique_ptr<OTAUpgradeDlg> dialog()
    {
        auto dlg = std::make_unique<OTAUpgradeDlg>();
        dlg->setDeviceContext(1, 2, 0x80B5, QStringLiteral("1-2-Gateway"), QStringLiteral("GW"), QString());
        dlg->deviceAddress = device;
        dlg->deviceEndpointId = QStringLiteral("1");
        dlg->showDeviceInfo();
        return dlg;
    }

    // The spy is attached before the click, so messages emitted during the click itself are caught
    // too. The result holds only what was said in this call, which lets a test call it repeatedly
    // on one dialog.
    QStringList upgrade(OTAUpgradeDlg *dlg, const QString &path)
    {
        QSignalSpy said(dlg, &MyDialog::signalsMessage);
        dlg->setFilePath(path);
        QMetaObject::invokeMethod(dlg, "pushButtonUpgrade_clicked");
        waitIdle(dlg);
        return messages(said);
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        registerBusValueTypes();
        QVERIFY(dir.isValid());
    }

    void init()
    {
        netStyle = 0;
        QVERIFY(TestEnv::openLoopbackBus(gatewayAddress.toString()));
        sim = new SimDevice(gatewayAddress, TestEnv::busPort(), 1, 2, 0x80B5, this);
        connect(sim, &SimDevice::requestReceived, this, &TestZigbeeOta::frameArrived);
        frames.clear();
        answerPrepare = true;
        // By default one report, for the last of three blocks, which suits a 2500-byte image.
        // Tests with another block count, or with no report, replace it after init().
        storageReports = {{2, 3}};
    }

    // Runs after a failed test as well. A failed check in refusedAtOnce() returns while netStyle
    // is still 1, so it is reset here for the next test.
    void cleanup()
    {
        delete sim;
        sim = nullptr;
        busSocket.closeSockets();
        netStyle = 0;
    }

    // The length field counts the whole frame, including the leading CC CC and the two closing
    // bytes: 002A is 42 and 000C is 12. The three file numbers follow the endpoint as 32-bit
    // values, so 456 appears as 000001C8.
    void prepareFrame()
    {
        qint32 numbers[3];
        OTAUpgradeDlg::fileNumbers(QStringLiteral("/images/12_3_456.ebl"), numbers);
        QCOMPARE(OTAUpgradeDlg::prepareFrame(1, 2, device, 1, numbers),
                 hex("CCCC002A00B800210102") + device.toLatin1() + hex("01" "0000000C" "00000003" "000001C8" "02" "41F2"));
        QCOMPARE(OTAUpgradeDlg::enableFrame(1, 2), hex("CCCC000C00B80023010296B6"));
    }

    void fileNumbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("three") << "12_3_456.ebl" << QList<int>{12, 3, 456};
        QTest::newRow("one") << "5_x.ebl" << QList<int>{5, 0, 0};
        // Numbers that the name does not supply are expected as 0, and a leading minus sign is
        // kept.
        QTest::newRow("none") << "firmware.ebl" << QList<int>{0, 0, 0};
        QTest::newRow("negative") << "-1_2_3.ebl" << QList<int>{-1, 2, 3};
    }

    void fileNumbers()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, numbers);
        // Deliberately without initial values: the rows that expect zeros depend on fileNumbers()
        // writing all three entries.
        qint32 found[3];
        OTAUpgradeDlg::fileNumbers(name, found);
        // The extra parentheses keep the commas inside the braces from being read as separators of
        // macro arguments.
        QCOMPARE((QList<int>{found[0], found[1], found[2]}), numbers);
    }

    // The whole transfer: prepare, blocks of 1024 bytes, storage, enable.
    void transfer_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("frameLengths");
        QTest::addColumn<Reports>("reports");
        // Each frame is 18 bytes longer than its data. 2500 bytes split into 1024, 1024 and 452,
        // giving frames of 1042, 1042 and 470.
        QTest::newRow("2500 bytes") << 2500 << QList<int>{1042, 1042, 470} << Reports{{2, 3}};
        QTest::newRow("stored in steps") << 2500 << QList<int>{1042, 1042, 470}
                                         << Reports{{0, 3}, {1, 3}, {2, 3}};
        // An exact multiple of the block size must give one full block and no empty one after it.
        QTest::newRow("1024 bytes") << 1024 << QList<int>{1042} << Reports{{0, 1}};
    }

    void transfer()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, frameLengths);
        QFETCH(Reports, reports);
        storageReports = reports;
        auto dlg = dialog();
        QCOMPARE(upgrade(dlg.get(), image(QStringLiteral("12_3_456.ebl"), size)), QStringList{"Success!"});
        QCOMPARE(framesOf(0x21).size(), 1);
        const QList<QByteArray> blocks = framesOf(0x22);
        QList<int> lengths;
        for (int i = 0; i < blocks.size(); ++i) {
            const QByteArray &frame = blocks.at(i);
            lengths << frame.size();
            // The 18 bytes are 10 of header, 6 for length, index and count, and 2 at the end; the
            // image data therefore starts at byte 16.
            const int n = frame.size() - 18;
            // Length, index and count, then the image bytes from index x 1024.
            QCOMPARE(frame.mid(10, 6), QByteArray() + char(n >> 8) + char(n) + char(0) + char(i) + char(0)
                                           + char(frameLengths.size()));
            for (int k = 0; k < n; k += 97)
                QCOMPARE(uchar(frame.at(16 + k)), uchar((i * 1024 + k) * 7));
        }
        QCOMPARE(lengths, frameLengths);
        QCOMPARE(framesOf(0x23).size(), 1);
        // The enable frame has to come last, after every block.
        QCOMPARE(frames.last(), OTAUpgradeDlg::enableFrame(1, 2));
        QTRY_COMPARE(dlg->statusText(), QStringLiteral("The gateway will enter background mode to upgrade 00124B0000000001."));
        QVERIFY(dlg->progressShown());
    }

    void failures_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("prepareAnswered");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("blocksSent");
        // The emptiness of the file is reported only after the prepare frame: failures() still
        // expects one 0x21 frame here, but no block.
        QTest::newRow("empty image") << 0 << true << true << "The ota upgrading file can not be empty!" << 0;
        QTest::newRow("no storage report") << 2500 << true << false
                                           << "Waiting for the gateway to save the ota upgrading file (Time Out)!" << 3;
    }

    void failures()
    {
        QFETCH(int, size);
        QFETCH(bool, prepareAnswered);
        QFETCH(bool, stored);
        QFETCH(QString, message);
        QFETCH(int, blocksSent);
        answerPrepare = prepareAnswered;
        if (!stored)
            storageReports.clear();
        auto dlg = dialog();
        QCOMPARE(upgrade(dlg.get(), image(QStringLiteral("firmware.ebl"), size)), QStringList{message});
        QCOMPARE(framesOf(0x21).size(), 1);
        // The file numbers start at byte 27, after 10 header bytes, 16 of address and 1 of
        // endpoint. "firmware.ebl" has no numbers, so all 12 bytes are zero.
        QCOMPARE(framesOf(0x21).first().mid(27, 12), QByteArray(12, '\0'));
        QCOMPARE(framesOf(0x22).size(), blocksSent);
        QCOMPARE(framesOf(0x23).size(), 0);
    }

    // Refused before anything is sent.
    void refusedAtOnce()
    {
        auto dlg = dialog();
        QCOMPARE(upgrade(dlg.get(), QString()), QStringList{"Please select upgrade file!"});
        const QString huge = dir.filePath(QStringLiteral("huge.ebl"));
        {
            QFile file(huge);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte more than 65535 full blocks would need a 65536th, which the 16-bit block
            // count cannot express. Resizing gives the file its length without writing 64 MB from
            // the test.
            QVERIFY(file.resize(qint64(1024) * 65535 + 1));
        }
        QCOMPARE(upgrade(dlg.get(), huge), QStringList{"The upgrade file is too large!"});
        netStyle = 1;
        // The path is empty here too, yet the network message is the one expected, so the network
        // check must come before the path check.
        QCOMPARE(upgrade(dlg.get(), QString()), QStringList{"Please select local network!"});
        netStyle = 0;
        QVERIFY(frames.isEmpty());
    }

    // The gateway's progress reports while it upgrades by itself.
    void backgroundReports()
    {
        auto dlg = dialog();
        // A report about another device behind the same gateway changes nothing on screen, but it
        // marks the gateway as busy: the upgrade below is refused, naming that device.
        dlg->dataIsComming(progressReport("00124B0000000009", 1, 200, 50));
        QCOMPARE(dlg->statusText(), QString());
        QVERIFY(!dlg->progressShown());
        QCOMPARE(upgrade(dlg.get(), image(QStringLiteral("a.ebl"), 10)),
                 QStringList{"The 00124B0000000009 is being upgraded in the background mode!"});
        QVERIFY(frames.isEmpty());
        // Another gateway's report is not this dialog's.
        dlg->dataIsComming(progressReport(device.toLatin1(), 1, 200, 60, 3));
        QCOMPARE(dlg->statusText(), QString());
        dlg->dataIsComming(progressReport(device.toLatin1(), 1, 200, 50));
        QCOMPARE(dlg->statusText(), QStringLiteral("50/200(background mode)."));
        QCOMPARE(dlg->progressValue(), 25);
        // A total of zero, or more done than the total (150 of 100), must be ignored, so the
        // earlier 50/200 stays.
        dlg->dataIsComming(progressReport(device.toLatin1(), 1, 0, 0));
        dlg->dataIsComming(progressReport(device.toLatin1(), 1, 100, 150));
        QCOMPARE(dlg->statusText(), QStringLiteral("50/200(background mode)."));
        // State 1 shows progress, 8 ends background mode with success, and 3 reports a failure.
        dlg->dataIsComming(progressReport(device.toLatin1(), 8, 200, 200));
        QCOMPARE(dlg->statusText(), QStringLiteral("00124B0000000001 has been upgraded successfully."));
        QVERIFY(!dlg->inBackgroundMode());
        dlg->dataIsComming(progressReport(device.toLatin1(), 3, 200, 200));
        QCOMPARE(dlg->statusText(), QStringLiteral("Failed to upgrade 00124B0000000001."));
    }

    // A file dropped while the upgrade runs (the gateway still storing the
    // image) is refused with the words every action during a job hears: the
    // path shown stays the image being sent.
    void aDropDuringTheUpgradeChangesNothing()
    {
        // Without a storage report the job keeps waiting after its last block, which holds it open
        // for the drop.
        storageReports.clear();
        auto dlg = dialog();
        const QString sending = image(QStringLiteral("12_3_456.ebl"), 2500);
        const QString other = image(QStringLiteral("12_3_457.ebl"), 100);
        QSignalSpy said(dlg.get(), &MyDialog::signalsMessage);
        dlg->setFilePath(sending);
        QLabel *path = nullptr;
        // The path label is found by the text it shows, so setFilePath() has to come before this
        // search.
        for (QLabel *label : dlg->findChildren<QLabel *>()) {
            if (label->text() == sending)
                path = label;
        }
        QVERIFY(path);
        QMetaObject::invokeMethod(dlg.get(), "pushButtonUpgrade_clicked");
        QTRY_COMPARE(framesOf(0x22).size(), 3);
        QVERIFY(dlg->isThreadRunning());
        const QString status = dlg->statusText();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(other)});
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dlg.get(), &enter);
        QDropEvent drop(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dlg.get(), &drop);
        QCOMPARE(path->text(), sending);
        QCOMPARE(dlg->statusText(), status);
        QVERIFY(messages(said).contains(QStringLiteral("Working...,please wait for moment!")));
        // The job is still waiting for storage, so it is stopped before the dialog is destroyed.
        dlg->threadStop();
    }

    void dragRules_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("upper case") << "/tmp/IMAGE.EBL" << true;
        // The rule looks for ".ebl" anywhere in the name, in either case, not just at the end.
        QTest::newRow("inside the name") << "/tmp/a.ebl.txt" << true;
        QTest::newRow("other") << "/tmp/image.bin" << false;
        QTest::newRow("no url") << QString() << false;
    }

    void dragRules()
    {
        QFETCH(QString, file);
        QFETCH(bool, accepted);
        auto dlg = dialog();
        QMimeData data;
        if (!file.isEmpty())
            data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent event(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Cleared first, so that an accepted event can only be the dialog's doing.
        event.ignore();
        QCoreApplication::sendEvent(dlg.get(), &event);
        QCOMPARE(event.isAccepted(), accepted);
    }
};

QTEST_MAIN(TestZigbeeOta)
#include "tst_zigbeeota.moc"
