// Whole transfers driven through the pages, against a simulated boot loader
// over a pseudo terminal, over UDP and behind a simulated gateway, with the
// firmware images read and packed by Halvic.
#include "bootpeers.h"
#include "namedpipe.h"
#include "ciapcomdlg.h"
#include "ciapindirectdlg.h"
#include "ciapnetdlg.h"
#include "devicetypetable.h"
#include "halvic.h"
#include "halvic_choices.h"
#include "iaptransfer.h"
#include "pyrelleglobals.h"
#include "textutil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using peers::SimBootLoader;
using peers::SimNetPeer;
using peers::SimSerialPeer;

namespace {

const QHostAddress peerAddress(QStringLiteral("127.0.0.2"));

// Selects the peer and page that Bench builds. It is also a test data column, which is why it is
// registered as a metatype further down.
enum class Route { Serial, Network, Indirect };

// The texts after "->>" of the page's log lines.
QStringList messages(const CIAPPageDlg &page)
{
    QStringList texts;
    const QStringList lines = page.logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // A line without the arrow is dropped. The 3 added below is the length of "->>", so what
        // stands before the arrow on a line never takes part in a comparison.
        const int arrow = line.indexOf(QStringLiteral("->>"));
        if (arrow >= 0)
            texts << line.mid(arrow + 3);
    }
    return texts;
}

// The bus frames' CRC-16, which the packages' checks use too.
quint16 crcOf(const QByteArray &bytes, int at, int length)
{
    // The offset is applied after the cast, in bytes. The length is narrowed to 16 bits, so a
    // range must not be longer than 65535 bytes.
    return crc16(reinterpret_cast<const uchar *>(bytes.constData()) + at, quint16(length));
}

// High byte first: 0x1234 is stored as 12 34. It overwrites two bytes, so the array must already
// reach at + 1.
void putBigEndian16(QByteArray &bytes, int at, quint16 value)
{
    bytes[at] = char(value >> 8);
    bytes[at + 1] = char(value & 0xFF);
}

quint32 littleEndian32(const QByteArray &bytes, int at)
{
    quint32 value = 0;
    // Starts at the highest byte: 78 56 34 12 in memory becomes 0x12345678. The cast to uchar
    // keeps a byte above 0x7F from being extended with sign bits.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | uchar(bytes[at + i]);
    return value;
}

// Sums modulo 2^32 of the bytes, and of the 16- and 32-bit little-endian
// words, of length bytes at at.
quint32 byteSum(const QByteArray &bytes, int at, int length)
{
    // Unsigned arithmetic wraps, which is exactly the modulo 2^32 wanted here.
    quint32 sum = 0;
    for (int i = 0; i < length; ++i)
        sum += uchar(bytes[at + i]);
    return sum;
}

quint32 wordSum16(const QByteArray &bytes, int at, int length)
{
    quint32 sum = 0;
    // Steps by whole words and reads the byte after each even offset, so length must be even.
    for (int i = 0; i < length; i += 2)
        sum += quint32(uchar(bytes[at + i]) | uchar(bytes[at + i + 1]) << 8);
    return sum;
}

quint32 wordSum32(const QByteArray &bytes, int at, int length)
{
    quint32 sum = 0;
    // Here length must be a multiple of 4, or the last word would be read past the end of the
    // range.
    for (int i = 0; i < length; i += 4)
        sum += littleEndian32(bytes, at + i);
    return sum;
}

void choose(CIAPPageDlg &page, int id, int index)
{
    page.controlAs<QComboBox>(id)->setCurrentIndex(index);
}

// Adds the text when the list lacks it. A pseudo terminal's path is made up at run time and need
// not be among the ports the page found; without the entry, findText() would give -1 and nothing
// would be chosen.
void chooseItem(CIAPPageDlg &page, int id, const QString &text)
{
    QComboBox *list = page.controlAs<QComboBox>(id);
    if (list->findText(text) < 0)
        list->addItem(text);
    list->setCurrentIndex(list->findText(text));
}

void setText(CIAPPageDlg &page, int id, const QString &text)
{
    page.controlAs<QLineEdit>(id)->setText(text);
}

// Sends with an empty log box and waits for the worker's end; false when Send
// started nothing. A worker that stops at once (nothing loaded) may be gone
// before OnSend returns, so what tells a started transfer is the Send button:
// disabled at the start, enabled again by the worker's end only once this
// thread handles it.
bool runToEnd(CIAPPageDlg &page)
{
    // Clears the lines of loading the file or of an earlier run, so messages() afterwards returns
    // this transfer's lines alone.
    page.OnClear();
    page.OnSend();
    const QPushButton *send = page.controlAs<QPushButton>(1);
    if (send->isEnabled())
        return false;
    QElapsedTimer clock;
    clock.start();
    // Both conditions are needed: the worker can be gone while its end still waits in this
    // thread's event queue, and the button is enabled only when that has been handled. The time
    // limit turns a hanging transfer into a false result.
    while ((page.isTransferActive() || !send->isEnabled()) && clock.elapsed() < 90000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // One more pass, so that log lines still queued reach the box before a test reads them.
    QCoreApplication::processEvents();
    return !page.isTransferActive() && send->isEnabled();
}

// Clicks the given button of the next message box that comes up; the poll
// goes with owner, so that it never writes to a question that is gone.
void answerNextQuestion(QObject *owner, QMessageBox::StandardButton answer, QString *question)
{
    // A timer is used because the message box blocks the caller in an event loop of its own, and
    // timers still fire inside that loop.
    auto *poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, question]() {
        // With no box up yet the tick does nothing and the next one, 20 ms later, looks again. If
        // no box ever comes, the question string stays as it was.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *question = box->text();
            // The text has been copied by now, as the click closes the box. The button must be one
            // the box offers, since button() returns null for others.
            box->button(answer)->click();
            // Ends the poll after one answer, so a second, unexpected question would not be
            // clicked away.
            poll->deleteLater();
        }
    });
    poll->start(20);
}

// One route's peer, page and device.
struct Bench
{
    // Builds the peer first and then the page, because the serial page needs the path of the
    // peer's pseudo terminal. The numbers typed in at the end differ by route: 3 and 4 behind the
    // gateway, which has 1 and 2 itself, and 1 and 2 on the other routes.
    explicit Bench(Route route)
        : route(route)
    {
        switch (route) {
        case Route::Serial:
            serial = std::make_unique<SimSerialPeer>(device);
            // Off unless a test turns it on. A serial backup waits for the announcement: the
            // backup tests switch it on, and stopBeforeTheBlocksReportsNothing() leaves it off to
            // keep the transfer waiting.
            serial->announceAfterEntry = false;
            page = std::make_unique<CIAPComDlg>();
            chooseItem(*page, 1032, serial->slavePath);
            break;
        case Route::Network:
            net = std::make_unique<SimNetPeer>(SimNetPeer::Mode::Direct, device, peerAddress,
                                               CUdpLink::busPort());
            page = std::make_unique<CIAPNetDlg>();
            chooseItem(*page, 1046, QStringLiteral("127.0.0.1"));
            break;
        case Route::Indirect:
            net = std::make_unique<SimNetPeer>(SimNetPeer::Mode::Gateway, device, peerAddress,
                                               CUdpLink::busPort());
            page = std::make_unique<CIAPIndirectDlg>();
            chooseItem(*page, 1046, QStringLiteral("127.0.0.1"));
            setText(*page, 1047, QStringLiteral("1"));
            setText(*page, 1048, QStringLiteral("2"));
            break;
        }
        if (route == Route::Indirect) {
            setText(*page, 1036, QStringLiteral("3"));
            setText(*page, 1037, QStringLiteral("4"));
        } else {
            setText(*page, 1036, QStringLiteral("1"));
            setText(*page, 1037, QStringLiteral("2"));
        }
        // The page is the context object too, so the handler runs in the page's thread even if a
        // worker emits the signal, and the connection ends with the page. The handler holds this
        // Bench's address, so a Bench must stay where it was built.
        QObject::connect(page.get(), &CIAPPageDlg::packageCaptured, page.get(),
                         [this](int index, const QByteArray &package) {
                             // Index 0 carries no package to keep: it empties the map, so copies
                             // from an earlier transfer do not mix with the new ones.
                             if (index == 0)
                                 captured.clear();
                             else
                                 captured[index] = package;
                         });
    }

    // Fills in the page as a user would. The object is chosen before the file is dropped because
    // it decides what a load accepts: 2 KB of plain bytes will do as picture data, while firmware
    // must reveal its MCU type.
    void prepare(int mode, int type, int object, const QString &sendFile, const QString &receiveFile = QString())
    {
        choose(*page, 1033, mode);
        choose(*page, 1034, type);
        choose(*page, 1035, object);
        if (!sendFile.isEmpty())
            page->dropPaths({sendFile});
        // Set in every case, so leaving out receiveFile clears the field.
        setText(*page, 1039, receiveFile);
    }

    Route route;
    // The simulated device is shared by whichever peer is made, and the tests script and inspect
    // it directly. Declared before the peers, it is destroyed after them.
    SimBootLoader device;
    std::unique_ptr<SimSerialPeer> serial;
    std::unique_ptr<SimNetPeer> net;
    std::unique_ptr<CIAPPageDlg> page;
    // Package index to the copy emitted by the page, filled by the handler set up in the
    // constructor.
    QMap<int, QByteArray> captured;
};

// Returns the path so that a call can stand where a path is wanted, and an empty string if the
// file cannot be opened or is written short. Zero bytes count as written, so an empty file can be
// made too.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// size bytes counting up in steps of step.
QByteArray patterned(int size, int step)
{
    // Values wrap at 256: with step 13 the bytes run 0, 13, 26 and so on, and byte 20, which would
    // be 260, is 4.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * step);
    return bytes;
}

// The lines expected for blocks from to to out of count. The percentage is a whole-number division
// that rounds down: of 3 blocks the first gives 33, the second 66 and the third 100.
QStringList progressLines(int from, int to, int count)
{
    QStringList lines;
    for (int k = from; k <= to; ++k)
        lines << IapTransfer::progressText(k, count, k * 100 / count);
    return lines;
}

} // namespace

// Without this, addColumn() and QFETCH could not carry a Route, because test data is stored
// through Qt's meta-type system.
Q_DECLARE_METATYPE(Route)

class PyrelleTransferTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void firmwareRestore_data();
    void firmwareRestore();
    void continueSkipsThePreparation_data();
    void continueSkipsThePreparation();
    void acknowledgedBlocks_data();
    void acknowledgedBlocks();
    void lastBlockIsPadded();
    void deviceOfAnotherType_data();
    void deviceOfAnotherType();
    void offlineDevice();
    void stopBeforeTheBlocksReportsNothing_data();
    void stopBeforeTheBlocksReportsNothing();

    void backupWritesThePeersBlocks_data();
    void backupWritesThePeersBlocks();
    void stoppedBackupKeepsWhatCame();
    void backupNamingAnotherBlock_data();
    void backupNamingAnotherBlock();
    void failedBackupKeepsTheEarlierFile_data();
    void failedBackupKeepsTheEarlierFile();
    void damagedBlockThroughTheGatewayFailsTheBackup();

    void firmwareFiles_data();
    void firmwareFiles();
    void emptyDataFileIsRefused();
    void namedPipeIsRefused_data();
    void namedPipeIsRefused();
    void progressText();
    void logKeepsTheNewestLines();

private:
    QString path(const QString &name) const { return home.filePath(name); }

    QTemporaryDir home;
    QString firmwareFile;
    // Kept beside the file so that the blocks the device received can be compared with what was
    // written to disk.
    QByteArray firmwareImage;
};

void PyrelleTransferTest::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("KEZ_HOME", home.path().toUtf8());
    // The address the network side sends to. It has to be the one the simulated peers use,
    // peerAddress.
    qputenv("KEZ_BUS_TARGET", "127.0.0.2");
    setProgramFolder(home.path());
    openDeviceTypeDatabase(pyrelleDatabase(), path(QStringLiteral("kez.db3")));
    // Gives type 0x1234 a model name, which firmwareRestore() expects on the page. Type 0x0101 in
    // firmwareFiles() has no row, and so shows as a bare number.
    pyrelleDatabase().execDML(QStringLiteral("insert into tbl_map_type(type,model) values(?,?)"),
                              {0x1234, QStringLiteral("KZ-DIM4")});
    // An STM8 application: 24 blocks of 1 KB.
    firmwareImage = peers::packedImage(10 * 1024, 1, 3, 0x1234, "V1.02 test");
    firmwareFile = writeFile(path(QStringLiteral("firmware.bin")), firmwareImage);
    QVERIFY(!firmwareFile.isEmpty());
}

void PyrelleTransferTest::cleanup()
{
    // Keeps settings from leaking between tests and data rows, such as the fill byte written by
    // lastBlockIsPadded(). A missing file just makes remove() return false, which is ignored.
    QFile::remove(settingsFilePath());
}

void PyrelleTransferTest::firmwareRestore_data()
{
    QTest::addColumn<Route>("route");
    QTest::newRow("serial") << Route::Serial;
    QTest::newRow("network") << Route::Network;
    QTest::newRow("gateway") << Route::Indirect;
}

void PyrelleTransferTest::firmwareRestore()
{
    QFETCH(Route, route);
    Bench bench(route);
    bench.prepare(TransferSettings::Normal, TransferSettings::Restore, TransferSettings::Firmware, firmwareFile);
    // Checked before sending, so a load failure shows up here and not as a puzzling transfer log.
    QVERIFY(bench.page->isLoaded());
    QCOMPARE(bench.page->informationText(),
             QStringLiteral("MCU type: STM8\r\n\nMCU size: 32K\r\n\nDevice type: KZ-DIM4 ( 0X1234 )\r\n\n"
                            "Firmversion: V1.02 test\r\n\n"));

    QVERIFY(runToEnd(*bench.page));
    QStringList expected{QStringLiteral("Initializing..."), QStringLiteral("Upgrading...")};
    // Every block has its own progress line, 01/24(04%) up to 24/24(100%), and nothing may come in
    // between or after the success line.
    expected << progressLines(1, 24, 24) << QStringLiteral("Upgrade successfully!!!");
    QCOMPARE(messages(*bench.page), expected);

    // Checked and switched into its boot loader first, then the packages.
    QCOMPARE(bench.device.operations.first(), quint16(0x000E));
    QCOMPARE(bench.device.operations.at(1), quint16(0xA154));
    QCOMPARE(bench.device.writtenOrder, QList<int>({1, 2, 3}));
    QCOMPARE(bench.device.blockOrder.size(), 24);
    QByteArray sent;
    // Blocks are joined by number, not by arrival. A missing one would add nothing and shift the
    // rest, which the comparisons below then catch.
    for (int k = 1; k <= 24; ++k)
        sent += bench.device.blocks.value(k);
    // The image is 10 KB while 24 KB are sent, so only the first 10 KB can be compared with the
    // file. The checks below are worked out over all that was sent.
    QCOMPARE(sent.left(firmwareImage.size()), firmwareImage);

    // The packages as an STM8 restore writes them back, worked out from the
    // device's own (unmasked) over the 24 KB of application blocks sent. The
    // regions, summed areas and filler words are the constants the library
    // shares with the boot loaders.
    const QByteArray *written = bench.device.written.data();
    // maskPackage() works both ways: here it takes the mask off the device's packages, and in the
    // final comparison it puts it on again.
    QByteArray a = peers::maskPackage(bench.device.packages[0]);
    QByteArray b = peers::maskPackage(bench.device.packages[1]);
    QByteArray c = peers::maskPackage(bench.device.packages[2]);
    // A: the big-endian CRC of each 1 KB block at bytes 32 to 79.
    for (int k = 0; k < 24; ++k)
        putBigEndian16(a, 32 + 2 * k, crcOf(sent, k * 1024, 1024));
    // B: the CRC of each 2 KB block at bytes 40 to 63, then of each of the 16
    // regions at bytes 64 to 95.
    for (int k = 0; k < 12; ++k)
        putBigEndian16(b, 40 + 2 * k, crcOf(sent, k * 2048, 2048));
    // The 16 regions at two bytes each fill bytes 64 to 95 exactly. With another count the loop
    // below would miss entries or leave that field.
    QCOMPARE(halvic::packRegionsStm8.count, 16u);
    for (uint i = 0; i < 16; ++i) {
        const halvic::Span region = halvic::packRegionsStm8.at(i);
        putBigEndian16(b, 64 + 2 * int(i), crcOf(sent, int(region.offset), int(region.length)));
    }
    // C: the checks of A's and B's bodies as they are now, the word sums of
    // four 4 KB areas of the application, their total, and C's own CRC and
    // sum, taken with the filler words in their place. The time record of
    // the upgrade (bytes 128 to 139) is the clock's: taken as written.
    const QByteArray writtenC = peers::maskPackage(written[2]);
    // 16 bytes of head and 512 of body, which is why the body ranges below start at 16 and are 512
    // long.
    QCOMPARE(writtenC.size(), 528);
    c.replace(128, 12, writtenC.mid(128, 12));
    // A and B must be complete by now: their CRC tables lie inside the bodies copied here, and C's
    // checks cover them.
    const QByteArray combined = a.mid(16, 512) + b.mid(16, 512);
    // The CRC has 16 bits but its field in C has 32, low byte first, unlike the big-endian tables
    // in A and B.
    peers::putLittleEndian32(c, 16, crcOf(a, 16, 512));
    peers::putLittleEndian32(c, 20, crcOf(b, 16, 512));
    peers::putLittleEndian32(c, 24, byteSum(combined, 0, 1024));
    peers::putLittleEndian32(c, 28, crcOf(combined, 0, 1024));
    peers::putLittleEndian32(c, 172, wordSum16(a, 16, 512));
    peers::putLittleEndian32(c, 176, wordSum16(b, 16, 512));
    peers::putLittleEndian32(c, 180, wordSum32(combined, 0, 1024));
    // Four sums of four bytes each fill bytes 192 to 207, directly before the total.
    for (int i = 0; i < 4; ++i) {
        const halvic::Span area = halvic::packAreasStm8[i];
        QCOMPARE(area.length, 4096u);
        peers::putLittleEndian32(c, 192 + 4 * i, wordSum32(sent, int(area.offset), int(area.length)));
    }
    quint32 total = 0;
    // Adds the nine words at 172 to 204. Five of the first seven steps' fields were set above, but
    // the words at 184 and 188 come unchanged from the device's own package and count too.
    for (int at = 172; at < 208; at += 4)
        total += littleEndian32(c, at);
    peers::putLittleEndian32(c, 208, total);
    // The fields at 32 and 36 lie inside the body they check, so a result cannot be part of its
    // own calculation. Both hold a fixed filler while the CRC is taken, and a different one while
    // the sum is.
    for (const int at : {32, 36})
        peers::putLittleEndian32(c, at, halvic::bodyCrcFiller);
    // Taken last, since the body has to hold the time record, the area sums and the total by now.
    const quint16 cCrc = crcOf(c, 16, 512);
    for (const int at : {32, 36})
        peers::putLittleEndian32(c, at, halvic::bodySumFiller);
    const quint32 cSum = byteSum(c, 16, 512);
    // The real values go in only after both have been calculated; storing the CRC earlier would
    // change the sum.
    peers::putLittleEndian32(c, 32, cCrc);
    peers::putLittleEndian32(c, 36, cSum);
    // Compared as hex text, so that a mismatch prints readable bytes.
    QCOMPARE(written[0].toHex(' '), peers::maskPackage(a).toHex(' '));
    QCOMPARE(written[1].toHex(' '), peers::maskPackage(b).toHex(' '));
    QCOMPARE(written[2].toHex(' '), peers::maskPackage(c).toHex(' '));

    // The copies for the main dialog: reply frames, or datagrams on the IP route.
    QCOMPARE(bench.captured.keys(), QList<int>({1, 2, 3}));
    for (const QByteArray &copy : qAsConst(bench.captured)) {
        if (route == Route::Network) {
            // On the network route the copy is the whole datagram, 564 bytes: the 14-byte prefix
            // with the peer's address and the 550-byte frame. The other routes give the bare
            // frame.
            QCOMPARE(copy.size(), 14 + 550);
            QCOMPARE(copy.left(14), peers::prefixOf(peerAddress));
        } else {
            QCOMPARE(copy.size(), 550);
            QVERIFY(copy.startsWith("\xBB\xBB"));
        }
    }
}

// The last column holds the four bytes expected from offset 12 of the first request. Firmware and
// picture data begin with different requests. The lengths are written out because the arrays
// contain a zero byte.
void PyrelleTransferTest::continueSkipsThePreparation_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("object");
    QTest::addColumn<QByteArray>("firstRequest");
    QTest::newRow("serial picture data")
        << Route::Serial << int(TransferSettings::PictureData) << QByteArray("\x02\x02\x00\x01", 4);
    QTest::newRow("network firmware")
        << Route::Network << int(TransferSettings::Firmware) << QByteArray("\x10\x01\x00\x01", 4);
    QTest::newRow("gateway firmware")
        << Route::Indirect << int(TransferSettings::Firmware) << QByteArray("\x10\x01\x00\x01", 4);
}

// Continue: the device already runs its boot loader; the gateway route still
// waits for it to announce itself.
void PyrelleTransferTest::continueSkipsThePreparation()
{
    QFETCH(Route, route);
    QFETCH(int, object);
    QFETCH(QByteArray, firstRequest);
    Bench bench(route);
    // Continue does not put the device into its boot loader, so the simulated one has to be there
    // from the start.
    if (bench.net)
        bench.net->inBootLoader = true;
    const QString file = object == TransferSettings::Firmware
                             ? firmwareFile
                             : writeFile(path(QStringLiteral("picture.bin")), QByteArray(2048, 'p'));
    bench.prepare(TransferSettings::Continue, TransferSettings::Restore, object, file);
    QVERIFY(runToEnd(*bench.page));
    QCOMPARE(messages(*bench.page).constLast(), QStringLiteral("Upgrade successfully!!!"));
    // These are the two operations firmwareRestore() sees first, the check and the boot-loader
    // entry; neither may be sent at all here.
    QVERIFY(!bench.device.operations.contains(0x000E));
    QVERIFY(!bench.device.operations.contains(0xA154));

    QList<QByteArray> frames;
    if (bench.serial) {
        frames = bench.serial->received;
    } else {
        // Takes the 14-byte prefix off each datagram, so that the offsets below mean the same on
        // every route.
        for (const QByteArray &datagram : qAsConst(bench.net->received))
            frames << datagram.mid(14);
    }
    if (route == Route::Indirect) {
        // The baud rate, then the first request wrapped for the device.
        QCOMPARE(frames[0].mid(12, 1), QByteArray("\x03", 1));
        // The device's frame begins 17 bytes into the gateway's, so its offset 12 is at 29 of the
        // whole.
        QCOMPARE(frames[1].mid(17 + 12, 4), firstRequest);
    } else {
        // Without a gateway, the very first frame must already be this request.
        QCOMPARE(frames[0].mid(12, 4), firstRequest);
    }
}

void PyrelleTransferTest::acknowledgedBlocks_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("named");
    QTest::addColumn<int>("times");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QString>("last");
    const QString done = QStringLiteral("Upgrade successfully!!!");
    // Block 3 is acknowledged as 7, so the sender takes 4 to 7 as received and goes on with 8.
    QTest::newRow("a later block") << Route::Network << 3 << 7 << 1 << QList<int>({1, 2, 3, 8, 9, 10}) << done;
    // Naming the last block ends the transfer at once, although only two blocks were sent.
    QTest::newRow("the last block") << Route::Network << 2 << 10 << 1 << QList<int>({1, 2}) << done;
    // 40 of 10 blocks counts as everything received; the sender must not go on past the end of the
    // file.
    QTest::newRow("beyond the count") << Route::Network << 1 << 40 << 1 << QList<int>({1}) << done;
    // Through the gateway a reply naming another block is no reply: block 3 goes again.
    QTest::newRow("gateway, another block") << Route::Indirect << 3 << 7 << 1 << QList<int>({1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10})
                                            << done;
    // A device that keeps naming the block before gets block 3 ten times, then the transfer fails.
    const QList<int> tenTimes{1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    const QString keepsAsking = QStringLiteral("Initialization error,the device keeps asking for package 3!!!");
    // Naming block 2 makes block 3 the next again. With 1000 wrong answers the device never gives
    // in, so the limit of ten sends has to end the transfer.
    QTest::newRow("the block before, always") << Route::Network << 3 << 2 << 1000 << tenTimes << keepsAsking;
    QTest::newRow("serial, the block before, always") << Route::Serial << 3 << 2 << 1000 << tenTimes << keepsAsking;
}

void PyrelleTransferTest::acknowledgedBlocks()
{
    QFETCH(Route, route);
    QFETCH(int, from);
    QFETCH(int, named);
    QFETCH(int, times);
    QFETCH(QList<int>, order);
    QFETCH(QString, last);
    Bench bench(route);
    if (bench.net)
        bench.net->inBootLoader = true;
    // Counts down only when block from is acknowledged, because the test for k comes first.
    // Afterwards, and for all other blocks, the device names the right one.
    int wrong = times;
    bench.device.acknowledge = [&](int k) { return k == from && wrong-- > 0 ? named : k; };
    // 10 KB make ten blocks, so each block is 10 percent; the progress lines below rely on that.
    const QString file = writeFile(path(QStringLiteral("picture10.bin")), QByteArray(10 * 1024, 'q'));
    bench.prepare(TransferSettings::Continue, TransferSettings::Restore, TransferSettings::PictureData, file);
    QVERIFY(runToEnd(*bench.page));
    QCOMPARE(bench.device.blockOrder, order);
    const QStringList log = messages(*bench.page);
    QCOMPARE(log.constLast(), last);
    // The success line must appear exactly once or not at all, so a failed transfer cannot report
    // both.
    QCOMPARE(log.count(QStringLiteral("Upgrade successfully!!!")), last == QStringLiteral("Upgrade successfully!!!") ? 1 : 0);
    if (route == Route::Network && named <= 10) {
        QVERIFY(log.contains(IapTransfer::progressText(from, 10, from * 10)));
        // The line after the first one for block from shows where the sender went on. With 3
        // acknowledged as 7 it is 08/10(80%); with 3 acknowledged as 2 it is 03/10(30%) again.
        if (named < 10)
            QCOMPARE(log.at(log.indexOf(IapTransfer::progressText(from, 10, from * 10)) + 1),
                     IapTransfer::progressText(named + 1, 10, (named + 1) * 10));
    }
}

void PyrelleTransferTest::lastBlockIsPadded()
{
    // Written before the page is built, which then has 255 as its fill byte.
    WriteSetting(QStringLiteral("NetWork"), QStringLiteral("InitData"), QStringLiteral("255"));
    Bench bench(Route::Network);
    QCOMPARE(bench.page->fillByte(), uchar(255));
    QByteArray config(3000, '\0');
    for (int i = 0; i < config.size(); ++i)
        config[i] = char(i % 200);
    bench.prepare(TransferSettings::Normal, TransferSettings::Restore, TransferSettings::ConfigData,
                  writeFile(path(QStringLiteral("config.bin")), config));
    QVERIFY(runToEnd(*bench.page));
    // No device check for data objects, but the boot-loader entry.
    QCOMPARE(bench.device.operations.first(), quint16(0xA154));
    // 3000 bytes need three blocks of 1024.
    QCOMPARE(bench.device.blockOrder, QList<int>({1, 2, 3}));
    const QByteArray last = bench.device.blocks.value(3);
    // Two full blocks take 2048 bytes, so the third holds the remaining 952 bytes of the file and
    // 72 more to reach 1024.
    QCOMPARE(last.left(952), config.mid(2048));
    const QByteArray padding = last.mid(952);
    QCOMPARE(padding.size(), 72);
    QVERIFY(!padding.contains(char(0xFF)));
    QCOMPARE(messages(*bench.page).mid(2), progressLines(1, 3, 3) << QStringLiteral("Upgrade successfully!!!"));
}

void PyrelleTransferTest::deviceOfAnotherType_data()
{
    // The box asks whether to stop, so Yes ends the transfer and No lets it go on.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("stop: yes") << int(QMessageBox::Yes) << false;
    QTest::newRow("stop: no") << int(QMessageBox::No) << true;
}

void PyrelleTransferTest::deviceOfAnotherType()
{
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    Bench bench(Route::Network);
    // The image was packed for type 0x1234, so the device check finds a mismatch.
    bench.device.type = 0x5678;
    bench.prepare(TransferSettings::Normal, TransferSettings::Restore, TransferSettings::Firmware, firmwareFile);
    QString question;
    // Owns the polling timer. Declared after question, it is destroyed first, so the timer cannot
    // write to a string that is gone.
    QObject scope;
    answerNextQuestion(&scope, QMessageBox::StandardButton(answer), &question);
    QVERIFY(runToEnd(*bench.page));
    QCOMPARE(question, QStringLiteral("Initialization error,verify device type failed,do you want to stop?"));
    const QStringList log = messages(*bench.page);
    // The mismatch is logged whichever answer is given.
    QCOMPARE(log.mid(0, 2), QStringList({QStringLiteral("Initializing..."),
                                         QStringLiteral("Initialization error,verify device type failed!!!")}));
    if (goesOn) {
        QCOMPARE(bench.device.operations.at(1), quint16(0xA154));
        QCOMPARE(log.constLast(), QStringLiteral("Upgrade successfully!!!"));
    } else {
        QCOMPARE(log.size(), 2);
        // After Yes the device has seen nothing but the check, so it was never taken out of its
        // normal operation.
        QCOMPARE(bench.device.operations, QList<quint16>({0x000E}));
    }
}

// The one silent device: three device checks, then the offline line.
void PyrelleTransferTest::offlineDevice()
{
    Bench bench(Route::Network);
    bench.net->silent = true;
    bench.prepare(TransferSettings::Normal, TransferSettings::Restore, TransferSettings::Firmware, firmwareFile);
    QVERIFY(runToEnd(*bench.page));
    QCOMPARE(messages(*bench.page), QStringList({QStringLiteral("Initializing..."),
                                                 QStringLiteral("Initialization error,the device is offline!!!")}));
    // Every datagram is counted, so neither a fourth check nor a boot-loader entry went out to a
    // device that does not answer.
    QCOMPARE(bench.net->received.size(), 3);
}

// Stop while a step before the blocks waits for an answer that never comes:
// the transfer ends without a failure line.
void PyrelleTransferTest::stopBeforeTheBlocksReportsNothing_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("type");
    QTest::addColumn<quint16>("unanswered");
    QTest::addColumn<QStringList>("log");
    const QStringList initializing{QStringLiteral("Initializing...")};
    // Each row names the operation at which the transfer gets stuck, and the log it must still
    // have after Stop.
    QTest::newRow("device check") << Route::Network << int(TransferSettings::Restore) << quint16(0x000E)
                                  << initializing;
    QTest::newRow("package read") << Route::Network << int(TransferSettings::Restore) << quint16(0xA156)
                                  << initializing;
    // The serial backup waits for the boot loader to announce itself.
    QTest::newRow("boot-loader wait") << Route::Serial << int(TransferSettings::Backup) << quint16(0xA154)
                                      << QStringList();
}

void PyrelleTransferTest::stopBeforeTheBlocksReportsNothing()
{
    QFETCH(Route, route);
    QFETCH(int, type);
    QFETCH(quint16, unanswered);
    QFETCH(QStringList, log);
    Bench bench(route);
    // The boot-loader entry is answered, but no announcement follows it.
    if (unanswered != 0xA154)
        bench.device.silent << unanswered;
    const bool restore = type == TransferSettings::Restore;
    // A restore gets just a file to send, a backup just a file to write.
    bench.prepare(TransferSettings::Normal, type, restore ? TransferSettings::Firmware : TransferSettings::CommandData,
                  restore ? firmwareFile : QString(), restore ? QString() : path(QStringLiteral("stop.bin")));
    // runToEnd() cannot be used, as it returns only after the end and Stop has to come in the
    // middle.
    bench.page->OnClear();
    bench.page->OnSend();
    QVERIFY(bench.page->isTransferActive());
    QElapsedTimer clock;
    clock.start();
    // Stop is pressed once the device has seen the request, so it falls into the wait for the
    // answer and not before the step began.
    while (!bench.device.operations.contains(unanswered) && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QVERIFY(bench.device.operations.contains(unanswered));
    bench.page->OnStop();
    // The clock still runs from the start, so this limit of 60 seconds covers both waits together.
    while (bench.page->isTransferActive() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QVERIFY(!bench.page->isTransferActive());
    // A failure line still in the event queue would be delivered here, so the comparison below
    // cannot miss it.
    QCoreApplication::processEvents();
    QCOMPARE(messages(*bench.page), log);
}

void PyrelleTransferTest::backupWritesThePeersBlocks_data()
{
    QTest::addColumn<Route>("route");
    QTest::newRow("serial") << Route::Serial;
    QTest::newRow("network") << Route::Network;
    QTest::newRow("gateway") << Route::Indirect;
}

void PyrelleTransferTest::backupWritesThePeersBlocks()
{
    QFETCH(Route, route);
    Bench bench(route);
    if (bench.serial)
        bench.serial->announceAfterEntry = true;
    // 2500 bytes are two full blocks and one of 452, so the last block is a short one.
    const QByteArray object = patterned(2500, 13);
    bench.device.backupObject = object;
    const QString target = path(QStringLiteral("backup.bin"));
    // Removes the file of the row before, which could otherwise make a backup that wrote nothing
    // look right.
    QFile::remove(target);
    bench.prepare(TransferSettings::Normal, TransferSettings::Backup, TransferSettings::CommandData, QString(), target);
    QVERIFY(runToEnd(*bench.page));
    QStringList expected;
    // The serial backup starts straight with the "Backuping..." line.
    if (route != Route::Serial)
        expected << QStringLiteral("Initializing...");
    expected << QStringLiteral("Backuping...") << progressLines(1, 3, 3) << QStringLiteral("Backup successfully!!!");
    QCOMPARE(messages(*bench.page), expected);
    // The file has the object's 2500 bytes, not the 3072 of three full blocks.
    QCOMPARE(readFile(target), object);
    QCOMPARE(bench.device.operations.first(), quint16(0xA154));
}

void PyrelleTransferTest::backupNamingAnotherBlock_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("named");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("reads");
    QTest::addColumn<QString>("last");
    const QString done = QStringLiteral("Backup successfully!!!");
    // The read of block 2 answered once with block 1 (or 3): that reply is not
    // stored, block 2 is read again, and the file holds blocks 1, 2, 3.
    QTest::newRow("the block before, once") << Route::Network << 1 << 1 << 4 << done;
    QTest::newRow("the block after, once") << Route::Network << 3 << 1 << 4 << done;
    QTest::newRow("serial, the block before, once") << Route::Serial << 1 << 1 << 4 << done;
    // Always the block before: ten reads of block 2, then the backup fails.
    const QString keepsSending = QStringLiteral("Initialization error,the device keeps sending package 2!!!");
    // Eleven reads are one of block 1 and ten of block 2; block 3 is never asked for.
    QTest::newRow("the block before, always") << Route::Network << 1 << 1000 << 11 << keepsSending;
    QTest::newRow("serial, the block before, always") << Route::Serial << 1 << 1000 << 11 << keepsSending;
}

void PyrelleTransferTest::backupNamingAnotherBlock()
{
    QFETCH(Route, route);
    QFETCH(int, named);
    QFETCH(int, times);
    QFETCH(int, reads);
    QFETCH(QString, last);
    Bench bench(route);
    if (bench.net)
        bench.net->inBootLoader = true;
    // A serial device says it is in its boot loader once the backup put it there.
    if (bench.serial)
        bench.serial->announceAfterEntry = true;
    const QByteArray object = patterned(3000, 5);
    bench.device.backupObject = object;
    int wrong = times;
    // Only reads of block 2 use up the wrong answers. The reply to them carries the other block's
    // number, as if a late or repeated frame had come in.
    bench.device.readNames = [&](int k) { return k == 2 && wrong-- > 0 ? named : k; };
    const QString target = path(QStringLiteral("named.bin"));
    QFile::remove(target);
    // A serial device is put into its boot loader by the backup itself.
    const auto mode = route == Route::Serial ? TransferSettings::Normal : TransferSettings::Continue;
    bench.prepare(mode, TransferSettings::Backup, TransferSettings::CommandData, QString(), target);
    QVERIFY(runToEnd(*bench.page));
    const QStringList log = messages(*bench.page);
    QCOMPARE(log.constLast(), last);
    QCOMPARE(bench.device.operations.count(0xA156), reads);
    // The file must be complete or absent; a backup that gave up leaves no partial file at the
    // target.
    if (last == QStringLiteral("Backup successfully!!!"))
        QCOMPARE(readFile(target), object);
    else
        QVERIFY(!QFileInfo::exists(target));
}

// Stop between two blocks: the blocks read so far are written, without the
// success line.
void PyrelleTransferTest::stoppedBackupKeepsWhatCame()
{
    Bench bench(Route::Network);
    bench.net->inBootLoader = true;
    // 5000 bytes make five blocks, so stopping after the second leaves three unread.
    const QByteArray object = patterned(5000, 7);
    bench.device.backupObject = object;
    CIAPPageDlg *page = bench.page.get();
    bench.device.afterBlockRead = [page](int k) {
        if (k == 2)
            page->OnStop();
    };
    const QString target = path(QStringLiteral("stopped.bin"));
    bench.prepare(TransferSettings::Continue, TransferSettings::Backup, TransferSettings::PictureData, QString(), target);
    QVERIFY(runToEnd(*bench.page));
    // Both blocks that came are whole, 2 times 1024 bytes, and nothing is added for the missing
    // ones.
    QCOMPARE(readFile(target), object.left(2048));
    const QStringList log = messages(*bench.page);
    QCOMPARE(log.constLast(), IapTransfer::progressText(2, 5, 40));
    QVERIFY(!log.contains(QStringLiteral("Backup successfully!!!")));
}

void PyrelleTransferTest::failedBackupKeepsTheEarlierFile_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("secondBlockBytes");
    QTest::addColumn<QString>("failure");
    const QString readFailed = QStringLiteral("Initialization error,read package failed!!!");
    // Announced are 2 blocks of 1024, 2048 bytes in all, but 1024 and 1500 arrive. The 476 bytes
    // too many must fail the read and not run past the space set aside.
    QTest::newRow("more data than announced") << 2 << 1024 << 1500 << readFailed;
    // A count of zero is a failure, not a successful backup of an empty object.
    QTest::newRow("no blocks") << 0 << 1024 << 1024 << readFailed;
    // 65535 times 65535 is 4294836225 bytes, too much for a signed 32-bit size, so the failure is
    // reported before any block is stored.
    QTest::newRow("an object too large to hold") << 65535 << 65535 << 1024 << QStringLiteral("failed to malloc memory!!!");
}

void PyrelleTransferTest::failedBackupKeepsTheEarlierFile()
{
    QFETCH(int, count);
    QFETCH(int, length);
    QFETCH(int, secondBlockBytes);
    QFETCH(QString, failure);
    Bench bench(Route::Network);
    bench.device.announcedCount = count;
    bench.device.announcedLength = length;
    bench.device.dataLength = [=](int k) { return k == 2 ? secondBlockBytes : 1024; };
    const QString target = writeFile(path(QStringLiteral("earlier.bin")), "an earlier backup");
    bench.prepare(TransferSettings::Continue, TransferSettings::Backup, TransferSettings::ConfigData, QString(), target);
    QVERIFY(runToEnd(*bench.page));
    QCOMPARE(messages(*bench.page).constLast(), failure);
    // The target has to stay untouched until the read has succeeded; opening it for writing at the
    // start would already have emptied it.
    QCOMPARE(readFile(target), QByteArray("an earlier backup"));
}

// Block 2 comes through the gateway with a data byte flipped in the device's
// frame (the gateway's frame around it whole), each time it is asked for: the
// backup fails and leaves no file.
void PyrelleTransferTest::damagedBlockThroughTheGatewayFailsTheBackup()
{
    Bench bench(Route::Indirect);
    bench.net->inBootLoader = true;
    const QByteArray object = patterned(3000, 11);
    bench.device.backupObject = object;
    SimNetPeer &gateway = *bench.net;
    // Replaces the gateway's wrapping of the device's replies. The byte is changed first and
    // wrap() then builds its frame around the result, so the outer frame is sound and only the
    // check of the inner frame can notice.
    gateway.wrapOverride = [&gateway](const QByteArray &inner) -> QList<QByteArray> {
        QByteArray reply = inner;
        // Bytes 14 and 15 of the reply hold the block number. The size test leaves out replies too
        // short to have a byte 40, and the XOR flips a single bit of the data.
        if (reply.size() > 40 && peers::word(reply, 14) == 2)
            reply[40] = char(reply[40] ^ 0x04);
        return {gateway.wrap(reply)};
    };
    const QString target = path(QStringLiteral("damaged.bin"));
    QFile::remove(target);
    bench.prepare(TransferSettings::Continue, TransferSettings::Backup, TransferSettings::CommandData, QString(), target);
    QVERIFY(runToEnd(*bench.page));
    const QStringList log = messages(*bench.page);
    QCOMPARE(log.constLast(), QStringLiteral("Initialization error,read package failed!!!"));
    QVERIFY(!log.contains(QStringLiteral("Backup successfully!!!")));
    QVERIFY(!QFileInfo::exists(target));
}

void PyrelleTransferTest::firmwareFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("logged");
    // 524288 is exactly 512 times 1024 and still loads; the row with one byte more is refused,
    // which fixes the limit as inclusive.
    QTest::newRow("512 KB") << QStringLiteral("image.bin") << peers::packedImage(524288, 2, 2, 0x0101, "big")
                            << true << QString();
    // The path has to survive the page's handling with a character outside ASCII in it.
    QTest::newRow("a name beyond ASCII") << QStringLiteral("Geräte bild.bin")
                                         << peers::packedImage(4096, 2, 2, 0x0101, "x") << true << QString();
    QTest::newRow("512 KB and a byte") << QStringLiteral("image.bin") << peers::packedImage(524289, 2, 2, 0x0101, "big")
                                       << false << QStringLiteral("The file size exceeds 512K!!!!");
    QTest::newRow("unknown chip") << QStringLiteral("image.bin") << peers::packedImage(4096, 4, 1, 0x0101, "x")
                                  << false << QStringLiteral("Unknown MCU Type");
    // The same chip numbers as in the firmware image of initTestCase(), which loads at 10 KB; at 2
    // KB the image yields no MCU type.
    QTest::newRow("no header") << QStringLiteral("image.bin") << peers::packedImage(2048, 1, 3, 0x0101, "x")
                               << false << QStringLiteral("Failed To Get MCU Type");
}

void PyrelleTransferTest::firmwareFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, image);
    QFETCH(bool, loaded);
    QFETCH(QString, logged);
    // The page is used without a Bench, as loading a file needs no device.
    CIAPComDlg page;
    choose(page, 1035, TransferSettings::Firmware);
    const QString file = writeFile(path(name), image);
    QVERIFY(!file.isEmpty());
    page.dropPaths({file});
    QCoreApplication::processEvents();
    QCOMPARE(page.isLoaded(), loaded);
    if (loaded) {
        QVERIFY(page.informationText().startsWith(QStringLiteral("MCU type: STM32F103\r\n\nMCU size: 512K")));
        QVERIFY(page.informationText().contains(QStringLiteral("Device type: 0X0101\r\n\n")));
        // The rows that load end here; what follows concerns refused files.
        return;
    }
    QCOMPARE(messages(page).constLast(), logged);
    // Send with nothing loaded stops at the loaded check.
    chooseItem(page, 1032, QStringLiteral("ttyNone"));
    choose(page, 1033, 0);
    choose(page, 1034, TransferSettings::Restore);
    setText(page, 1036, QStringLiteral("1"));
    setText(page, 1037, QStringLiteral("2"));
    // True means that Send did start a transfer and that the worker itself then stopped. The last
    // log line below names the missing file, not the port, so no port had to exist.
    QVERIFY(runToEnd(page));
    QCOMPARE(messages(page).constLast(), QStringLiteral("Load file failed,please load file again!!!"));
}

void PyrelleTransferTest::emptyDataFileIsRefused()
{
    CIAPNetDlg page;
    choose(page, 1035, TransferSettings::PictureData);
    page.dropPaths({writeFile(path(QStringLiteral("empty.bin")), QByteArray())});
    // Data objects have no header to fail on, so emptiness is checked by itself.
    QVERIFY(!page.isLoaded());
    QCOMPARE(messages(page).constLast(), QStringLiteral("The send file is empty!!!"));
}

// A named pipe is refused before it is opened: opening one waits for a
// writer and would hang the window.
void PyrelleTransferTest::namedPipeIsRefused_data()
{
    QTest::addColumn<int>("object");
    QTest::newRow("firmware") << int(TransferSettings::Firmware);
    QTest::newRow("data") << int(TransferSettings::PictureData);
}

void PyrelleTransferTest::namedPipeIsRefused()
{
    QFETCH(int, object);
    const QString location = path(QStringLiteral("pipe.bin"));
    NamedPipe pipe(location);
    // Without a real pipe at the path, the refusal below would say nothing about pipes.
    QVERIFY(pipe.isMade());
    CIAPNetDlg page;
    choose(page, 1035, object);
    // The drop runs inside the helper, which reports whether it came back without opening the
    // pipe. Both kinds of object are tried, since firmware and data are loaded differently.
    QVERIFY(pipe.returnsWithoutOpening([&]() { page.dropPaths({location}); }));
    QVERIFY(!page.isLoaded());
    QCOMPARE(messages(page).constLast(),
             QStringLiteral("The path of send file is invalid,please select file again!!!"));
}

void PyrelleTransferTest::progressText()
{
    // 300 / 250 rounds down to 1. Block and percentage are padded to two digits, while the count
    // of 250 keeps its three.
    QCOMPARE(IapTransfer::progressText(3, 250, 3 * 100 / 250), QStringLiteral("03/250(01%)"));
}

// A transfer logs a line a block; the box keeps the newest lines only.
void PyrelleTransferTest::logKeepsTheNewestLines()
{
    CIAPNetDlg page;
    // 200 lines more than the box may hold, so the oldest have to go.
    const int written = CIAPPageDlg::maxLogLines + 200;
    for (int i = 1; i <= written; ++i)
        page.appendLog(QString::number(i));
    QCoreApplication::processEvents();
    const QStringList log = messages(page);
    QVERIFY2(log.size() <= CIAPPageDlg::maxLogLines && log.size() >= CIAPPageDlg::maxLogLines - 1,
             qPrintable(QString::number(log.size())));
    QCOMPARE(log.constLast(), QString::number(written));
    // The numbers kept must run without a gap up to the last. With maxLogLines lines left the
    // first is 201, with one line fewer it is 202.
    QCOMPARE(log.constFirst().toInt(), written - log.size() + 1);
}

// The pages are widgets and need a QApplication, so the GUI-less main of the other two tests would
// not do here.
QTEST_MAIN(PyrelleTransferTest)
#include "tst_pyrelle_transfer.moc"
