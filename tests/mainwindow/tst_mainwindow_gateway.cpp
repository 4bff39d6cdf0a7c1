// The Zigbee gateway dialog: the list filled from the gateways' status
// frames, the checks of the Upgrade button, and the upgrade itself with its
// exact frames against a simulated gateway on loopback.
#include "broadcastsocket.h"
#include "busvaluetypes.h"
#include "buspeer.h"
#include "crc16.h"
#include "gatewaypeer.h"
#include "gatewayupgradeframes.h"
#include "globals.h"
#include "mymainwindow.h"
#include "pagefixture.h"
#include "settings.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingdatabase.h"
#include "zigbeegatewaydlg.h"

#include <QFile>
#include <QPushButton>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

namespace {

using namespace GatewayPeer;

// Binding a reference reads nothing from the other object, so these two names work whatever the
// order in which the static objects of the program are built; a copy here could be taken from a
// string that is not built yet.
const QByteArray &gatewayMac = GatewayPeer::mac;
const QString &gatewayMacText = GatewayPeer::macText;

// A file that cannot be opened gives an empty array, the same as a file without content, so a
// caller that relies on the bytes has to check for emptiness itself.
QByteArray resourceBytes(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The frames a whole file transfer consists of, in order.
QList<QByteArray> transferFrames(const QByteArray &file, bool acknowledged, int lastRepeats = 0)
{
    using namespace GatewayUpgrade;
    // The expected order is prepare, the chunks from index 0 up, the repetitions of the last
    // chunk, then the status request. A file of 3000 bytes with lastRepeats 3 gives 1 + 3 + 3 + 1
    // = 8 frames.
    QList<QByteArray> frames{requestFrame(subPrepare, gatewayMac)};
    const int count = chunkCount(file.size());
    const uchar sub = acknowledged ? subAcknowledgedChunk : subStreamedChunk;
    for (int i = 0; i < count; ++i)
        frames << dataFrame(sub, gatewayMac, file, i, count);
    // The repetitions must be added before the status request, because last() has to be the final
    // data frame here.
    for (int i = 0; i < lastRepeats; ++i)
        frames << frames.last();
    frames << requestFrame(subStatus, gatewayMac);
    return frames;
}

using PageFixture::answerAll;
using PageFixture::messages;

// A cell that was never filled, or a row that does not exist, reads as an empty string, so a
// comparison in a test fails with both values printed instead of crashing on a null item.
QString cell(const ZigbeeGatewayDlg &dialog, int row, int column)
{
    const QTableWidgetItem *item = dialog.gatewayTable->item(row, column);
    return item ? item->text() : QString();
}

// Waits at most 30 seconds, with the event loop running, for the job to end. The result is taken
// before the extra pass of the loop; that pass delivers what the job posted while ending, so that
// a spy read afterwards has its last message.
bool waitIdle(ZigbeeGatewayDlg &dialog)
{
    const bool idle = QTest::qWaitFor([&] { return !dialog.isThreadRunning(); }, 30000);
    QCoreApplication::processEvents();
    return idle;
}

} // namespace

// The cases share the temporary folder, the loopback bus, the global netStyle and the responder of
// UserPrompt; dialogs and simulated gateways are local to a case. A slot ending in _data supplies
// the rows for the slot of the same name, which then runs once per row.
class TestMainWindowGateway : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    // An existing file of the same name is truncated and rewritten. The QFile is closed when the
    // function returns, so the content is on disk before the caller hands the path to a dialog.
    QString writeFile(const QString &name, const QByteArray &content)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }

    // Where a Stop finds the upgrade.
    enum StopAt {
        // Chunks 0 to 6 are confirmed and the eighth frame, index 7, stays unanswered.
        ChunkAwaited,
        // Both chunks of a 2048 byte file are sent, and the one answer that streaming waits for
        // does not come.
        StreamedAnswerAwaited,
        Streaming,
        PrepareAwaited,
        DaemonChunkAwaited,
        // The daemon is through and the job sits in the pause before the firmware, which has not
        // been started.
        DaemonUpgraded,
        FirmwareUpgraded,           // in the pause after a firmware that does not restart the gateway
        RestartingFirmwareUpgraded, // in the pause after one that does, before its reset
        ResetAwaited                // its reset sent, unanswered
    };

    // Sets up gateway and dialog for stopAt and starts the upgrade; returns
    // once the job has got there.
    void upgradeUntil(StopAt stopAt, SimGateway &gateway, ZigbeeGatewayDlg &dialog)
    {
        // Has to come before the assignments below, so that the timings a case chooses are the
        // ones that remain.
        prepare(dialog);
        // Longer than the 10 seconds this function waits for the chosen point, so the awaited
        // answer cannot time out first. No chunk is repeated meanwhile either, which keeps the
        // exact frame counts below valid.
        dialog.replyTimeoutMs = 20000;
        StatusFields f;
        f.firmware = "Kez ZB Gateway V1.03";   // no daemon step
        // Long enough to carry the daemon part. The flag set by firmwareAck travels there beside
        // the daemon version, so a frame of 101 bytes would lose it and the firmware would be
        // streamed.
        f.length = 165;
        f.daemon = "V1.20";
        // 21404 bytes are 20 full chunks of 1024 and a last one of 924.
        int size = 21 * 1024 - 100;             // 21 chunks
        switch (stopAt) {
        case ChunkAwaited:
            f.firmwareAck = true;
            // The index counts from 0: seven chunks are answered, and the Stop message then speaks
            // of chunk 7 of 21.
            gateway.silentFromChunk = 7;
            break;
        case StreamedAnswerAwaited:
            gateway.answerStreamed = false;
            // Exactly two chunks, so the second streamed frame is already the last one of the
            // file.
            size = 2048;
            break;
        case Streaming:
            // With 5 ms between them 300 chunks take about 1.5 seconds, which leaves the job well
            // inside the file when the fiftieth chunk has arrived.
            dialog.streamGapMs = 5;
            size = 300 * 1024;
            break;
        case PrepareAwaited:
            gateway.silent = true;
            break;
        case DaemonChunkAwaited:
        case DaemonUpgraded:
            f.firmware = "Kez ZB Gateway V1.05";
            f.length = 101;                      // daemon "N/A": the plain daemon goes first
            // This flag lies in the fixed part of the frame, so it gets through at length 101
            // although the daemon version does not, and the daemon goes out in acknowledged
            // chunks.
            f.daemonAck = true;
            // Silence from index 0 leaves the first daemon chunk unanswered; -1 means no silence,
            // so the daemon transfer completes.
            gateway.silentFromChunk = stopAt == DaemonChunkAwaited ? 0 : -1;
            // The long pause after the daemon keeps the job from starting the firmware before the
            // test can press Stop.
            dialog.settleMs = 20000;
            break;
        case FirmwareUpgraded:
        case RestartingFirmwareUpgraded:
            f.firmwareAck = true;
            // Here the pause follows the firmware. For a file that restarts the gateway it also
            // holds back the reset, which is what tells this point from ResetAwaited.
            dialog.settleMs = 20000;
            break;
        case ResetAwaited:
            f.firmwareAck = true;
            gateway.resetAnswered = false;
            // Without a pause the job goes straight on to the reset, and the long reset timeout
            // then keeps it waiting there.
            dialog.settleMs = 0;
            dialog.resetTimeoutMs = 20000;
            break;
        }
        // QVERIFY leaves just this helper when it fails, not the test that called it. A caller
        // therefore has to look at QTest::currentTestFailed() before it goes on. The frame must
        // also arrive before the next line, or there is no row to select.
        QVERIFY(BusPeer::deliver(statusFrame(f)));
        dialog.gatewayTable->selectRow(0);
        // A file of version 1.13 or later restarts the gateway application.
        const bool restarting = stopAt == RestartingFirmwareUpgraded || stopAt == ResetAwaited;
        // The choice rests on the name alone, not on the content: "fwV1.13.so" reaches the first
        // version that restarts, while "fw.so" has no version and leaves the gateway running.
        const QString name = restarting ? QStringLiteral("fwV1.13.so") : QStringLiteral("fw.so");
        dialog.pathLabel->setText(writeFile(name, pattern(size)));
        dialog.pushButtonUpgrade_clicked();
        QVERIFY(dialog.isThreadRunning());
        // Polled while the event loop runs. It judges by what the gateway received where frames
        // can tell the point, and by the dialog's own display where the job is merely pausing.
        const auto there = [&] {
            const QList<int> subs = gateway.subCommands();
            switch (stopAt) {
            case ChunkAwaited:
                // Eight frames of sub command 4: seven answered ones and the one now awaited.
                return subs.count(4) == 8;
            case StreamedAnswerAwaited:
                return subs.count(2) == 2;
            case Streaming:
                // A lower bound, since more chunks may arrive between two polls and an exact count
                // could be missed.
                return subs.count(2) >= 50;
            case PrepareAwaited:
            case DaemonChunkAwaited:
                // The prepare request is sub command 1 and an acknowledged chunk 4. Whichever the
                // gateway saw last is the one it leaves unanswered.
                return !subs.isEmpty() && subs.last() == (stopAt == PrepareAwaited ? 1 : 4);
            case DaemonUpgraded:
                return dialog.statusLabel->text().contains(QLatin1String("The daemon has been successfully upgraded."));
            case FirmwareUpgraded:
            case RestartingFirmwareUpgraded:
                // The gateway's last progress frame: the file's program is upgraded.
                return dialog.progressBar->value() == 100;
            case ResetAwaited:
                return gateway.resets == 1;
            }
            return false;
        };
        // Ten seconds, half of the long timeouts set above, so a job that fails to get here is
        // reported before those timeouts can change its state.
        QVERIFY(QTest::qWaitFor(there, 10000));
    }

private slots:
    // Runs once before the test cases. The isolated folder is set before the database is opened,
    // and the value types are registered before any dialog exists, because Qt can pass a type
    // through a queued signal only when it knows it.
    void initTestCase()
    {
        appDirPath = TestEnv::isolate();
        buildGlobalPalettes();
        registerBusValueTypes();
        qRegisterMetaType<InfoAudioType>("InfoAudioType");
        openWorkingDatabase();
        QVERIFY(TestEnv::openLoopbackBus(GatewayPeer::address.toString()));
    }

    // 0 is the local network, the setting in which an upgrade may start. It is global, so it is
    // set again before each case in case an earlier one left early with another value.
    void init()
    {
        netStyle = 0;
    }

    // Runs after a failed case too, so an answer prepared for one dialog cannot be given to a
    // question in the next case.
    void cleanup()
    {
        UserPrompt::clearResponder();
    }

    // ------------------------------------------------------------ the list

    void statusFrames()
    {
        // The dialog has to exist before the frame is delivered, for its list is filled by frames
        // that arrive while it is there.
        ZigbeeGatewayDlg dialog;
        StatusFields f;
        QVERIFY(BusPeer::deliver(statusFrame(f)));
        QCOMPARE(dialog.gatewayTable->rowCount(), 1);
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnMac), gatewayMacText);
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnSdk), QStringLiteral("Loaded"));
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnSubnet), QStringLiteral("1"));
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnDevice), QStringLiteral("80"));
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnInterface), QStringLiteral("LAN"));
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnProto), QStringLiteral("static ip"));
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnIp), QStringLiteral("127.0.1.50"));
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnFirmware), QStringLiteral("Kez ZB Gateway V1.05"));
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnDaemon), QStringLiteral("N/A"));
        // The flag of the acknowledged chunks is kept in the user role of the cell, out of sight;
        // a frame without the daemon part leaves it at 0.
        QCOMPARE(dialog.gatewayTable->item(0, ZigbeeGatewayDlg::ColumnDaemon)->data(Qt::UserRole).toInt(), 0);
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnUpdateTime),
                 QDateTime::fromSecsSinceEpoch(1700000000).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));

        // The same MAC rewrites its row whole: a long frame now, DHCP, a daemon.
        f.length = 170;
        // Mode 2 appears as dhcp, while the default of StatusFields gave "static ip" above.
        f.mode = 2;
        f.daemon = "V1.10";
        f.firmwareAck = true;
        f.daemonAck = true;
        QVERIFY(BusPeer::deliver(statusFrame(f)));
        QCOMPARE(dialog.gatewayTable->rowCount(), 1);
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnProto), QStringLiteral("dhcp"));
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnDaemon), QStringLiteral("V1.10"));
        // The two flags sit in different cells: the one in the Daemon cell comes with the daemon
        // version and decides how the firmware is sent, the one in the Firmware cell how the
        // daemon is sent.
        QCOMPARE(dialog.gatewayTable->item(0, ZigbeeGatewayDlg::ColumnDaemon)->data(Qt::UserRole).toInt(), 1);
        QCOMPARE(dialog.gatewayTable->item(0, ZigbeeGatewayDlg::ColumnFirmware)->data(Qt::UserRole).toInt(), 1);

        // Without the SDK every detail is N/A again.
        f.sdk = false;
        f.length = 101;
        QVERIFY(BusPeer::deliver(statusFrame(f)));
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnSdk), QStringLiteral("Not Loaded"));
        // These cells held real values a moment ago, so this also shows that nothing of the
        // earlier frame is left behind in the row.
        for (int column : {ZigbeeGatewayDlg::ColumnSubnet, ZigbeeGatewayDlg::ColumnIp, ZigbeeGatewayDlg::ColumnFirmware,
                           ZigbeeGatewayDlg::ColumnDaemon})
            QCOMPARE(cell(dialog, 0, column), QStringLiteral("N/A"));

        // A second gateway is appended; Delete All empties, the next frame refills.
        StatusFields other;
        // The MAC is the key of a row, so a different one with otherwise equal fields gives a
        // second row.
        other.mac = QByteArray::fromHex("010203040506");
        QVERIFY(BusPeer::deliver(statusFrame(other)));
        QCOMPARE(dialog.gatewayTable->rowCount(), 2);
        QCOMPARE(cell(dialog, 1, ZigbeeGatewayDlg::ColumnMac), QStringLiteral("01:02:03:04:05:06"));
        dialog.pushButtonDeleteAll_clicked();
        QCOMPARE(dialog.gatewayTable->rowCount(), 0);
        QVERIFY(BusPeer::deliver(statusFrame(other)));
        QCOMPARE(dialog.gatewayTable->rowCount(), 1);
    }

    // The bound for plain firmware lies between V1.02 and V1.03. The text " CH11" behind the
    // number must not disturb the comparison, and an H5 gateway shows its address even at V1.01.
    void oldFirmwareHidesTheInterface_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("ip");
        QTest::newRow("old, suffix cut") << QByteArray("Kez ZB Gateway V1.02 CH11") << "N/A";
        QTest::newRow("old H5") << QByteArray("Kez ZB Gateway H5 V1.01") << "127.0.1.50";
        QTest::newRow("new") << QByteArray("Kez ZB Gateway V1.03") << "127.0.1.50";
    }

    void oldFirmwareHidesTheInterface()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QString, ip);
        ZigbeeGatewayDlg dialog;
        StatusFields f;
        f.firmware = firmware;
        QVERIFY(BusPeer::deliver(statusFrame(f)));
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnIp), ip);
        // Interface and address are hidden together, so the expected interface follows from the
        // expected address.
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnInterface), ip == "N/A" ? QString("N/A") : QString("LAN"));
        // The suffix is left out of the version comparison only; the column shows the text as the
        // gateway sent it.
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnFirmware), QString::fromLatin1(firmware));
    }

    // Gateways that report no MAC share one row showing the sender's address.
    void zeroMacShowsTheSender()
    {
        ZigbeeGatewayDlg dialog;
        StatusFields f;
        f.mac = QByteArray(6, '\0');
        f.sdk = false;
        QVERIFY(BusPeer::deliver(statusFrame(f)));
        QVERIFY(BusPeer::deliver(statusFrame(f)));
        QCOMPARE(dialog.gatewayTable->rowCount(), 1);
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnIp), QStringLiteral("127.0.0.3"));
    }

    void otherDatagramsAreIgnored()
    {
        ZigbeeGatewayDlg dialog;
        StatusFields f;
        QByteArray otherSub = statusFrame(f);
        // Byte 7 holds the sub command. The CRC is computed again on delivery, so the changed sub
        // command is the sole reason to ignore this datagram.
        otherSub[7] = 5;
        QByteArray badCrc = statusFrame(f);
        // Here the CRC is left as it was, so the sub command is right and the check itself fails.
        badCrc[40] = 'x';
        QVERIFY(BusPeer::deliver(withCrc(otherSub)));
        QVERIFY(BusPeer::deliver(badCrc));
        // A well formed bus packet with a different command, which reaches the same socket.
        QVERIFY(BusPeer::deliver(BusPeer::packet(0x0031, QByteArray(4, '\0'))));
        QCOMPARE(dialog.gatewayTable->rowCount(), 0);
    }

    // A status frame must carry the record its length word declares: the
    // fields to byte 98 and the CRC (101 bytes), with the daemon version and
    // its flag to byte 162 from a length of 165 on. A cut one changes nothing
    // in the list and is said.
    void incompleteStatusFrames_data()
    {
        // The rows go one byte to either side of each bound. 101 and 165 are the smallest lengths
        // for the two forms; 164 is whole but too short for the daemon part, which gives "N/A";
        // 165 declared with 164 sent is a cut frame and is refused.
        QTest::addColumn<int>("length");   // the length word
        QTest::addColumn<int>("arrived");  // the bytes sent, the CRC over them
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("daemon");
        QTest::newRow("whole, without daemon") << 101 << 101 << true << "N/A";
        QTest::newRow("whole, with daemon") << 165 << 165 << true << "V1.10";
        QTest::newRow("one short of the daemon part") << 164 << 164 << true << "N/A";
        QTest::newRow("fixed part cut by one") << 100 << 100 << false << "";
        QTest::newRow("fixed part cut in the time") << 97 << 97 << false << "";
        QTest::newRow("daemon part cut") << 165 << 164 << false << "";
        QTest::newRow("daemon part cut in its text") << 170 << 120 << false << "";
        QTest::newRow("length word above the datagram") << 102 << 101 << false << "";
    }

    void incompleteStatusFrames()
    {
        QFETCH(int, length);
        QFETCH(int, arrived);
        QFETCH(bool, shown);
        QFETCH(QString, daemon);
        ZigbeeGatewayDlg dialog;
        // A first whole frame puts known values into the row. Without them a refused frame could
        // not be told from one that was never looked at.
        StatusFields before;
        QVERIFY(BusPeer::deliver(statusFrame(before)));
        QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnSubnet), QStringLiteral("1"));

        StatusFields f;
        // Subnet 7 against the 1 of the first frame shows which of the two the row holds.
        f.subnet = 7;
        // The frame is built longer than the longest row of the table, 165, so that cutting it to
        // size has real bytes to keep.
        f.length = 170;
        f.daemon = "V1.10";
        f.firmwareAck = true;
        QByteArray frame = statusFrame(f).left(arrived);
        // The length word is big endian and replaces the 170 written by statusFrame. For 165 the
        // two bytes are 0x00 and 0xA5.
        frame[2] = char(length >> 8);
        frame[3] = char(length & 0xFF);
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        // The CRC is made right for the bytes sent, so a refusal comes from the length and not
        // from a failed check.
        QVERIFY(BusPeer::deliver(withCrc(frame)));

        QCOMPARE(dialog.gatewayTable->rowCount(), 1);
        const QTableWidgetItem *daemonCell = dialog.gatewayTable->item(0, ZigbeeGatewayDlg::ColumnDaemon);
        if (shown) {
            QCOMPARE(messages(spy), QStringList());
            QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnSubnet), QStringLiteral("7"));
            QCOMPARE(daemonCell->text(), daemon);
            // Only firmwareAck was set, so the flag in the Daemon cell is the one for the
            // firmware's chunks. It arrives with the daemon version and is therefore 0 where that
            // part is absent.
            QCOMPARE(daemonCell->data(Qt::UserRole).toInt(), daemon == "N/A" ? 0 : 1);
        } else {
            QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnSubnet), QStringLiteral("1"));
            QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnFirmware), QStringLiteral("Kez ZB Gateway V1.05"));
            QCOMPARE(cell(dialog, 0, ZigbeeGatewayDlg::ColumnUpdateTime),
                     QDateTime::fromSecsSinceEpoch(1700000000).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            QCOMPARE(daemonCell->text(), QStringLiteral("N/A"));
            QCOMPARE(messages(spy),
                     QStringList{"A gateway's status frame arrived incomplete; the list was not changed."});
        }
    }

    // ------------------------------------------------------------ frames and rules

    void chunking()
    {
        using namespace GatewayUpgrade;
        // One byte more than a full chunk, which gives the largest frame and the smallest one with
        // data.
        const QByteArray file = pattern(1025);
        QCOMPARE(chunkCount(file.size()), 2);
        const QByteArray first = dataFrame(subAcknowledgedChunk, gatewayMac, file, 0, 2);
        const QByteArray last = dataFrame(subAcknowledgedChunk, gatewayMac, file, 1, 2);
        // A data frame is 20 bytes of header, the data and 2 bytes of CRC: 20 + 1024 + 2 = 1046,
        // and 20 + 1 + 2 = 23 for the last chunk.
        QCOMPARE(first.size(), 1046);
        QCOMPARE(last.size(), 23);
        // After the MAC come three big endian words: data size 0x0400, chunk index 0 and chunk
        // count 2. The length word 0x0416 is 1046, the whole frame with its CRC.
        QCOMPARE(first.left(20), QByteArray::fromHex("cccc041600b80004a1b2c3d4e5f604000000" "0002"));
        QCOMPARE(last.left(21), QByteArray::fromHex("cccc001700b80004a1b2c3d4e5f6000100010002" "03"));
        QVERIFY(checkCrc(reinterpret_cast<const uchar *>(last.constData()), 21));
        QCOMPARE(requestFrame(subPrepare, gatewayMac).left(14), QByteArray::fromHex("cccc001000b80001a1b2c3d4e5f6"));
        // The largest file allowed fills the last chunk exactly. One byte more would need an index
        // and count beyond the two bytes the frame has for them.
        QCOMPARE(chunkCount(maxFileSize), maxChunks);
    }

    // From V1.13 on a file restarts the gateway, with the V and the ending in either case. An H5
    // name restarts without any version, and a name whose version cannot be read does not.
    void restartRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("1.12") << "KezGateway_V1.12.so" << false;
        QTest::newRow("1.13") << "KezGateway_V1.13.so" << true;
        QTest::newRow("lower v, upper SO") << "gw_v2.0.SO" << true;
        QTest::newRow("no V") << "gateway.so" << false;
        QTest::newRow("H5") << "gateway_H5.so" << true;
        QTest::newRow("not a number") << "KezGateway_Vx.so" << false;
    }

    void restartRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, restarts);
        QCOMPARE(GatewayUpgrade::restartsAfterUpgrade(name), restarts);
    }

    // ------------------------------------------------------------ Upgrade checks

    void upgradeRefusals_data()
    {
        // The first row lacks everything, so its message shows that the network is checked before
        // file, list and selection. In the later rows the named condition is the one that is not
        // met.
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("path");
        QTest::addColumn<bool>("row");
        QTest::addColumn<bool>("select");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("message");
        QTest::newRow("server style") << 1 << false << false << false << "" << "Please select local network!";
        QTest::newRow("no file") << 0 << false << true << true << "" << "Please select upgrade file!";
        QTest::newRow("no gateway") << 0 << true << false << false << "fw.so" << "No devices!";
        QTest::newRow("no selection") << 0 << true << true << false << "fw.so" << "Please select one device!";
        QTest::newRow("H5 file, plain gateway")
            << 0 << true << true << true << "fw_H5.so"
            << "The upgrade file does not match the target device, please check again.";
    }

    void upgradeRefusals()
    {
        QFETCH(int, style);
        QFETCH(bool, path);
        QFETCH(bool, row);
        QFETCH(bool, select);
        QFETCH(QString, fileName);
        QFETCH(QString, message);
        ZigbeeGatewayDlg dialog;
        if (row)
            QVERIFY(BusPeer::deliver(statusFrame(StatusFields())));
        if (select)
            dialog.gatewayTable->selectRow(0);
        if (path)
            dialog.pathLabel->setText(writeFile(fileName, pattern(10)));
        // Set as late as possible, so that the frame above is still received under the local
        // setting.
        netStyle = style;
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonUpgrade_clicked();
        // Put back before the comparisons, because a failing QCOMPARE returns from the function at
        // once.
        netStyle = 0;
        QCOMPARE(messages(spy), QStringList{message});
        QVERIFY(!dialog.isThreadRunning());
    }

    // ------------------------------------------------------------ the upgrade

    // Daemon and firmware in acknowledged chunks: every frame exactly, the
    // daemon on the daemon port, the firmware on 6020.
    void acknowledgedUpgrade()
    {
        // Built before the dialog starts its job, so that a listener is there for the first
        // request.
        SimGateway gateway;
        QVERIFY(gateway.isListening());
        ZigbeeGatewayDlg dialog;
        prepare(dialog);
        StatusFields f;
        f.daemonAck = true;
        f.firmwareAck = true;
        f.length = 165;
        QVERIFY(BusPeer::deliver(statusFrame(f)));
        dialog.gatewayTable->selectRow(0);
        const QByteArray firmware = pattern(1025);
        // Version 1.05 is below 1.13, so the upgrade ends without a reset: the count of resets
        // stays 0 and the status line asks for a power cycle.
        dialog.pathLabel->setText(writeFile(QStringLiteral("KezGateway_V1.05.so"), firmware));
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonUpgrade_clicked();
        QVERIFY(dialog.isThreadRunning());
        QVERIFY(!dialog.pushButtonUpgrade->isEnabled());
        QVERIFY(dialog.pushButtonStop->isEnabled());
        QVERIFY(waitIdle(dialog));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        QVERIFY(dialog.pushButtonUpgrade->isEnabled());

        const QByteArray daemon = resourceBytes(ZigbeeGatewayDlg::plainDaemonFile);
        // An unreadable resource would come back empty and show up later as a puzzling difference
        // between frame lists; here it is named at its source.
        QVERIFY(!daemon.isEmpty());
        const QList<QByteArray> daemonFrames = transferFrames(daemon, true);
        const QList<QByteArray> firmwareFrames = transferFrames(firmware, true);
        // One comparison covers content, number and order: the daemon transfer is finished, its
        // status request included, before the firmware's prepare request goes out.
        QCOMPARE(gateway.frames, daemonFrames + firmwareFrames);
        // One port per expected frame. Prepare and status requests use the same port as the chunks
        // they belong to.
        QList<quint16> ports;
        for (int i = 0; i < daemonFrames.size(); ++i)
            ports << TestEnv::busPort();
        for (int i = 0; i < firmwareFrames.size(); ++i)
            ports << firmwarePort();
        QCOMPARE(gateway.framePorts, ports);
        QCOMPARE(gateway.resets, 0);
        QVERIFY(dialog.statusLabel->text().contains(QLatin1String("needs to be powered off and on again")));
        QCOMPARE(dialog.progressBar->value(), 100);
    }

    void daemonRule_data()
    {
        // The rows stand on both sides of each bound. Plain firmware V1.04 without a daemon
        // version gets the daemon and V1.03 does not; daemon V1.08 is replaced and V1.09 kept. An
        // H5 gateway has its own file, sent when no daemon version is reported.
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("daemon");   // empty: a short frame, "N/A"
        QTest::addColumn<QString>("daemonFile");  // empty: no daemon step
        QTest::newRow("plain, N/A") << QByteArray("Kez ZB Gateway V1.04") << QByteArray() << ZigbeeGatewayDlg::plainDaemonFile;
        QTest::newRow("plain, old daemon") << QByteArray("Kez ZB Gateway V1.06") << QByteArray("V1.08")
                                           << ZigbeeGatewayDlg::plainDaemonFile;
        QTest::newRow("plain, current daemon") << QByteArray("Kez ZB Gateway V1.06") << QByteArray("V1.09") << "";
        QTest::newRow("plain, old firmware") << QByteArray("Kez ZB Gateway V1.03") << QByteArray() << "";
        QTest::newRow("H5, no daemon") << QByteArray("Kez ZB Gateway H5 V1.00") << QByteArray()
                                       << ZigbeeGatewayDlg::h5DaemonFile;
        QTest::newRow("H5, daemon V1.00") << QByteArray("Kez ZB Gateway H5 V1.00") << QByteArray("V1.00") << "";
    }

    // Which daemon, if any, goes before the firmware.
    void daemonRule()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, daemon);
        QFETCH(QString, daemonFile);
        SimGateway gateway;
        ZigbeeGatewayDlg dialog;
        prepare(dialog);
        StatusFields f;
        f.firmware = firmware;
        if (!daemon.isEmpty()) {
            f.length = 165;
            f.daemon = daemon;
        }
        QVERIFY(BusPeer::deliver(statusFrame(f)));
        dialog.gatewayTable->selectRow(0);
        const bool h5 = firmware.contains("H5");
        // The name has to match the kind of gateway, or the Upgrade button refuses the file before
        // any frame is sent.
        dialog.pathLabel->setText(writeFile(h5 ? QStringLiteral("fw_H5.so") : QStringLiteral("fw.so"), pattern(100)));
        dialog.resetTimeoutMs = 300;
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonUpgrade_clicked();
        QVERIFY(waitIdle(dialog));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        // Neither acknowledge flag is set here, so daemon and firmware are both expected as
        // streamed chunks.
        QList<QByteArray> expected;
        if (!daemonFile.isEmpty())
            expected = transferFrames(resourceBytes(daemonFile.toLatin1().constData()), false);
        expected += transferFrames(pattern(100), false);
        QCOMPARE(gateway.frames, expected);
        // An H5 file restarts the gateway: the reset goes to everyone with the MAC.
        QCOMPARE(gateway.resets, h5 ? 1 : 0);
        if (h5) {
            QCOMPARE(int(uchar(gateway.resetRequest.at(16))), 17);
            QCOMPARE(gateway.resetRequest.mid(23, 2), QByteArray::fromHex("ffff"));
            QCOMPARE(gateway.resetRequest.mid(25, 6), gatewayMac);
        }
    }

    // Streamed chunks: a gateway that answers only after the third repetition
    // of the last chunk still completes the transfer.
    void streamedUpgradeWithRepeats()
    {
        SimGateway gateway;
        gateway.streamedAnswerAfter = 3;
        ZigbeeGatewayDlg dialog;
        prepare(dialog);
        StatusFields f;
        f.sdk = false;
        QVERIFY(BusPeer::deliver(statusFrame(f)));
        dialog.gatewayTable->selectRow(0);
        const QByteArray firmware = pattern(3000);
        dialog.pathLabel->setText(writeFile(QStringLiteral("fw.so"), firmware));
        // The answer must be ready before the click, because the question is asked and answered
        // inside it.
        answerAll(QMessageBox::Yes);
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonUpgrade_clicked();
        QCOMPARE(UserPrompt::asked().size(), 1);   // SDK not loaded: asked instead of matched
        QVERIFY(waitIdle(dialog));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        // With the SDK not loaded no daemon goes first, so the list is the firmware alone:
        // prepare, three chunks, three repetitions of the last one and the status request.
        QCOMPARE(gateway.frames, transferFrames(firmware, false, 3));
    }

    void transferFailures_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong chunk echoed") << 0 << "Sending firmware upgrading file in progress (Time Out)!";
        QTest::newRow("other gateway answers") << 1 << "Prepare for firmware upgrading (Time Out)!";
        QTest::newRow("no streamed answer") << 2 << "Sending firmware upgrading file in progress (Time Out)!";
        QTest::newRow("reset refused") << 3 << "Failed To Reset Device!";
    }

    void transferFailures()
    {
        QFETCH(int, failure);
        QFETCH(QString, message);
        SimGateway gateway;
        ZigbeeGatewayDlg dialog;
        prepare(dialog);
        StatusFields f;
        f.firmware = "Kez ZB Gateway V1.03";   // no daemon step
        f.length = 165;
        f.daemon = "V1.20";
        // Case 0 needs chunks that are answered one by one, and case 3 uses them to get through to
        // the reset. Case 2 must stream, and case 1 fails before the first chunk.
        f.firmwareAck = failure == 0 || failure == 3;
        if (failure == 0)
            gateway.ack = SimGateway::Ack::WrongIndex;
        if (failure == 1)
            gateway.answerMac = QByteArray::fromHex("0a0b0c0d0e0f");
        if (failure == 2)
            gateway.answerStreamed = false;
        if (failure == 3)
            gateway.resetResult = 0xF5;
        QVERIFY(BusPeer::deliver(statusFrame(f)));
        dialog.gatewayTable->selectRow(0);
        // Version 1.20 makes the job restart the gateway after the transfer, without which case 3
        // would have no reset to be refused. 1500 bytes are two chunks.
        dialog.pathLabel->setText(writeFile(QStringLiteral("fw_V1.20.so"), pattern(1500)));
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonUpgrade_clicked();
        QVERIFY(waitIdle(dialog));
        QCOMPARE(messages(spy), QStringList{message});
        if (failure == 0)
            QCOMPARE(gateway.subCommands(), QList<int>({1, 4, 4, 4}));   // the first chunk, three times
        // One prepare request, the two chunks, then three repetitions of the second while no
        // answer comes, and no status request after that.
        if (failure == 2)
            QCOMPARE(gateway.subCommands(), QList<int>({1, 2, 2, 2, 2, 2}));
    }

    void progress_data()
    {
        // A percentage of zero steps would be a division by zero. The rows bring the zero once
        // from the first frame on and once only after a good start.
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("laterSteps");
        QTest::newRow("three steps") << 3 << -1;
        QTest::newRow("no steps at all") << 0 << -1;
        QTest::newRow("later frame reports zero steps") << 3 << 0;
    }

    // Whatever the gateway reports as steps, the job ends without a crash.
    void progress()
    {
        QFETCH(int, steps);
        QFETCH(int, laterSteps);
        SimGateway gateway;
        gateway.steps = steps;
        gateway.laterSteps = laterSteps;
        ZigbeeGatewayDlg dialog;
        prepare(dialog);
        StatusFields f;
        f.firmware = "Kez ZB Gateway V1.03";
        QVERIFY(BusPeer::deliver(statusFrame(f)));
        dialog.gatewayTable->selectRow(0);
        dialog.pathLabel->setText(writeFile(QStringLiteral("fw.so"), pattern(10)));
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonUpgrade_clicked();
        QVERIFY(waitIdle(dialog));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        // This includes the row whose later frames report zero steps: the bar must still end at
        // 100. With zero steps from the beginning its value is left open.
        if (steps == 3)
            QCOMPARE(dialog.progressBar->value(), 100);
    }

    void badFiles_data()
    {
        // -1 stands for a file that is not created at all.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << qint64(0) << "The firmware upgrading file can not be empty!";
        QTest::newRow("more than 65535 chunks") << GatewayUpgrade::maxFileSize + 1
                                                << "The firmware upgrading file is invalid!";
        QTest::newRow("missing") << qint64(-1) << "Failed to open firmware upgrading file!";
    }

    void badFiles()
    {
        QFETCH(qint64, size);
        QFETCH(QString, message);
        SimGateway gateway;
        ZigbeeGatewayDlg dialog;
        prepare(dialog);
        StatusFields f;
        f.firmware = "Kez ZB Gateway V1.03";
        QVERIFY(BusPeer::deliver(statusFrame(f)));
        dialog.gatewayTable->selectRow(0);
        const QString path = folder.filePath(QStringLiteral("bad.so"));
        // A file left by an earlier row would turn the missing file into an existing one.
        QFile::remove(path);
        if (size >= 0) {
            // The inner block closes the file before the job opens it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(size));   // sparse: nothing is written
        }
        dialog.pathLabel->setText(path);
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonUpgrade_clicked();
        QVERIFY(waitIdle(dialog));
        QCOMPARE(messages(spy), QStringList{message});
        // The prepare request goes out before the file is looked at, so the gateway has seen that
        // one frame, and no chunk follows it.
        QCOMPARE(gateway.subCommands(), QList<int>{1});
        QFile::remove(path);
    }

    void stopDuringTransfer_data()
    {
        QTest::addColumn<int>("stopAt");
        // How many chunks of the running stream have gone out by the time of Stop depends on
        // timing, so that number is filled in after the fact.
        QTest::addColumn<QString>("message");   // %1: the streamed chunks the gateway got
        QTest::newRow("chunk 8 of 21 awaited")
            << int(ChunkAwaited)
            << "Upgrade Stopped: After Chunk 7 Of 21 Of The Firmware File, The Gateway Holds Part Of An Image!";
        QTest::newRow("streamed, the answer awaited")
            << int(StreamedAnswerAwaited)
            << "Upgrade Stopped: All 2 Chunks Of The Firmware File Have Been Sent, The Gateway Has Not Confirmed The "
               "Image!";
        QTest::newRow("streaming")
            << int(Streaming)
            << "Upgrade Stopped: After Chunk %1 Of 300 Of The Firmware File, The Gateway Holds Part Of An Image!";
        QTest::newRow("prepare awaited")
            << int(PrepareAwaited) << "Upgrade Stopped: The Gateway Has Confirmed No Chunk Of The Firmware File!";
        QTest::newRow("first daemon chunk awaited")
            << int(DaemonChunkAwaited) << "Upgrade Stopped: The Gateway Has Confirmed No Chunk Of The Daemon File!";
        QTest::newRow("daemon upgraded, firmware not begun")
            << int(DaemonUpgraded)
            << "Upgrade Stopped: The Daemon Has Been Upgraded, The Firmware File Has Not Been Sent!";
        QTest::newRow("firmware upgraded, not restarting")
            << int(FirmwareUpgraded)
            << "Upgrade Stopped: The firmware has been successfully upgraded and needs to be powered off and on again "
               "to take effect.";
        QTest::newRow("firmware upgraded, its restart not begun")
            << int(RestartingFirmwareUpgraded)
            << "Upgrade Stopped: The Firmware Has Been Upgraded, The Gateway Has Not Been Restarted!";
        QTest::newRow("firmware upgraded, its reset unanswered")
            << int(ResetAwaited)
            << "Upgrade Stopped: The Firmware Has Been Upgraded, The Gateway Has Not Confirmed Its Restart!";
    }

    // Stop during the upgrade ends it at once, frees the buttons, and says
    // how far it had gone, in the message bar and the status line.
    void stopDuringTransfer()
    {
        QFETCH(int, stopAt);
        QFETCH(QString, message);
        SimGateway gateway;
        ZigbeeGatewayDlg dialog;
        // Attached before the upgrade starts, so the comparison below also proves that nothing was
        // said on the way to the chosen point.
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        upgradeUntil(StopAt(stopAt), gateway, dialog);
        if (QTest::currentTestFailed())
            return;
        dialog.pushButtonStop_clicked();
        // Checked without waiting: the job has to be over when the click returns.
        QVERIFY(!dialog.isThreadRunning());
        QVERIFY(dialog.pushButtonUpgrade->isEnabled());
        QVERIFY(dialog.pushButtonSelect->isEnabled());
        // Gives datagrams still under way time to reach the gateway, so that its count of chunks
        // is final, and lets a second, unwanted message appear if there is one.
        QTest::qWait(100);
        if (message.contains(QLatin1String("%1")))
            message = message.arg(gateway.subCommands().count(2));
        QCOMPARE(messages(spy), QStringList{message});
        QCOMPARE(dialog.statusLabel->text(), message);
    }

    void closeDuringTransfer_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("ended") << true;
        QTest::newRow("kept") << false;
    }

    // A close during the upgrade asks first; a Yes ends it as Stop does and
    // says how far it had gone in the main window, as the dialog goes.
    void closeDuringTransfer()
    {
        QFETCH(bool, yes);
        const QString stopped =
            QStringLiteral("Upgrade Stopped: After Chunk 7 Of 21 Of The Firmware File, The Gateway Holds Part Of An Image!");
        SimGateway gateway;
        // Declared before the dialog, so that the dialog, its child, is destroyed first and has
        // left its parent by then. The other way round the window would delete an object that
        // lives on the stack.
        MyMainWindow window;
        ZigbeeGatewayDlg dialog(&window);
        dialog.show();
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        // Two spies tell where the message goes: after a Yes to the main window, since the dialog
        // is closing, and to the dialog's own bar only for the later Stop.
        QSignalSpy below(&window, &MyMainWindow::signalsMessage);
        upgradeUntil(ChunkAwaited, gateway, dialog);
        if (QTest::currentTestFailed())
            return;
        answerAll(yes ? QMessageBox::Yes : QMessageBox::No);
        dialog.close();
        QCOMPARE(UserPrompt::asked().size(), 1);
        QCOMPARE(UserPrompt::asked().first().text,
                 QStringLiteral("Upgrading..., are you sure to end upgrade and exit?"));
        QCOMPARE(dialog.isVisible(), !yes);
        // The question is answered within close(), so the job has already ended, or is already
        // known to go on, at this point.
        QCOMPARE(dialog.isThreadRunning(), !yes);
        QTest::qWait(50);
        // Named by the dialog it came from, now gone.
        QCOMPARE(messages(below), yes ? QStringList{dialog.windowTitle() + QStringLiteral(": ") + stopped} : QStringList());
        QVERIFY(spy.isEmpty());
        // After a No the job still runs as before. Stopping it proves that, with the same chunk
        // count, and ends it before the dialog is destroyed.
        if (!yes) {
            dialog.pushButtonStop_clicked();
            QCOMPARE(messages(spy), QStringList{stopped});
        }
    }

    // A file dropped while the upgrade runs is refused with the words every
    // action during a job hears: the path and status shown stay those of
    // the upgrade being sent.
    void aDropDuringTheUpgradeChangesNothing()
    {
        SimGateway gateway;
        ZigbeeGatewayDlg dialog;
        dialog.show();
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        upgradeUntil(ChunkAwaited, gateway, dialog);
        if (QTest::currentTestFailed())
            return;
        // Taken while the job waits for its eighth chunk, where neither text changes by itself.
        const QString sending = dialog.pathLabel->text();
        const QString status = dialog.statusLabel->text();
        QMimeData data;
        // A real, readable .so file, so that nothing about the file itself could be the cause of
        // the refusal.
        data.setUrls({QUrl::fromLocalFile(writeFile(QStringLiteral("other.so"), pattern(4)))});
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &enter);
        QDropEvent drop(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &drop);
        QCOMPARE(dialog.pathLabel->text(), sending);
        QCOMPARE(dialog.statusLabel->text(), status);
        // Looks for the words instead of comparing the whole list, because the number of messages
        // for the drag and the drop together is not the point.
        QVERIFY(messages(spy).contains(QStringLiteral("Working...,please wait for moment!")));
        // Ends the job, which would otherwise wait for its answer while the dialog is destroyed.
        dialog.pushButtonStop_clicked();
    }

    // The file dialog starts in the folder of the last chosen file.
    void chooseFile()
    {
        ZigbeeGatewayDlg dialog;
        const QString path = writeFile(QStringLiteral("chosen.so"), pattern(4));
        // The path is what the file dialog will return as the user's choice.
        answerAll(QMessageBox::Ok, path);
        dialog.pushButtonSelect_clicked();
        QCOMPARE(dialog.pathLabel->text(), path);
        QCOMPARE(UserPrompt::asked().first().filter, QStringLiteral("so(*.so)"));
        dialog.pushButtonSelect_clicked();
        // writeFile puts the file directly into the temporary folder, so that folder is where the
        // second file dialog must open.
        QCOMPARE(UserPrompt::asked().last().folder, folder.path());
    }
};

// Supplies main() with an application object and runs the private slots. The moc file is included
// below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestMainWindowGateway)
#include "tst_mainwindow_gateway.moc"
