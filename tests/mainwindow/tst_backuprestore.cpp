// Device backup and restore: the .sbd file, the memory operations, and a
// round trip from one simulated device into another.
#include "backupfile.h"
#include "broadcastsocket.h"
#include "globals.h"
#include "menubackupdlg.h"
#include "menurestoredlg.h"
#include "mymainwindow.h"
#include "settings.h"
#include "simbushub.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The hub and both devices are all built on TestEnv::busPort(), so the address is what tells them
// apart. They need to stay different from one another.
const QHostAddress hubAddress(QStringLiteral("127.0.0.2"));
const QHostAddress sourceAddress(QStringLiteral("127.0.0.10"));
const QHostAddress targetAddress(QStringLiteral("127.0.0.11"));
// Backup files hold this in decimal, so 0x0259 appears there as DeviceType=601. The restore row
// "other type" uses the next number, 602, to get a mismatch.
constexpr quint16 deviceType = 0x0259;

// One piece of device memory, in the shape shared by the simulated device, the expected file text
// and the round trip comparison. Its number is not stored: block n is the entry at index n - 1.
struct Block
{
    // On the wire flag takes one byte and start takes three, high byte first, so 0 to 255 and 0 to
    // 16777215 come through unchanged. The char casts in the 0xDC14 reply cut anything larger.
    int flag;
    int start;
    QByteArray data;
    bool operator==(const Block &o) const { return flag == o.flag && start == o.start && data == o.data; }
};

// Cuts the operation's own bytes out of a whole request. They begin at byte 25, and the length at
// byte 16 counts 11 bytes besides them: a write of 6 header and 4 data bytes says 21, and 21 - 11
// = 10. The uchar cast matters, since a length above 127 could otherwise be read as negative. The
// request must have at least 17 bytes.
QByteArray contentOf(const QByteArray &request)
{
    return request.mid(25, uchar(request.at(16)) - 11);
}

// A simulated device with a memory of blocks that it hands out (0xDC10,
// 0xDC14) and takes back (0xDC16, 0xDC1A), keeping what it was sent.
struct MemoryDevice
{
    SimDevice sim;
    QVector<Block> blocks;
    // Stays -1 until a 0xDC16 request arrives, so a test can tell "never asked to write" from a
    // restore of zero blocks.
    int writtenCount = -1;
    QVector<QByteArray> writes;   // content of every block write, in order
    // What the memory looks like after the writes. It gets its size from 0xDC16, so a block write
    // that comes before the count is kept in writes but not here.
    QVector<Block> written;

    // The responders capture this, so the object has to stay where it was built: a copy or a moved
    // one would still answer from the old address. They look at blocks when a request comes in,
    // which lets tests fill blocks after construction.
    MemoryDevice(const QHostAddress &address, uchar subnet, uchar device)
        : sim(address, TestEnv::busPort(), subnet, device, deviceType)
    {
        // The jobs need an answer to 0x000E before they go on to the memory. Tests that silence it
        // get "Get Device Type (Time Out)!".
        sim.setReply(0x000E, QByteArray("remark"));
        // Answers with f8 and the number of blocks, high byte first: three blocks give f8 00 03.
        sim.setResponder(0xDC10, [this](const QByteArray &) {
            return QByteArray::fromHex("f8") + char(blocks.size() >> 8) + char(blocks.size() & 0xFF);
        });
        // The request carries a block number counted from 1. The answer repeats it, then gives
        // flag, three start bytes and the data, without a leading f8. Block 2 with flag 255, start
        // 0 and the single byte ff goes out as 00 02 ff 00 00 00 ff.
        sim.setResponder(0xDC14, [this](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            const int n = (uchar(c.at(0)) << 8) | uchar(c.at(1));
            // value() hands back an empty block for a number outside the list, where at() would
            // assert.
            const Block b = blocks.value(n - 1);
            return c.left(2) + char(b.flag) + char(b.start >> 16) + char(b.start >> 8) + char(b.start) + b.data;
        });
        // Takes the number of blocks to come and starts written afresh with that many empty
        // entries, so a second count discards what was stored there before. The entries in writes
        // are kept.
        sim.setResponder(0xDC16, [this](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            writtenCount = (uchar(c.at(0)) << 8) | uchar(c.at(1));
            written = QVector<Block>(writtenCount);
            return QByteArray::fromHex("f8");
        });
        // Content is block number (2 bytes), flag (1), start (3), then data to the end. 00 01 05
        // 01 00 00 01 02 means block 1, flag 5, start 65536, data 01 02. The answer is f8 and the
        // block number again.
        sim.setResponder(0xDC1A, [this](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            // Recorded before the range check, so a write with a number outside the announced
            // count still shows up in writes.
            writes << c;
            const int n = (uchar(c.at(0)) << 8) | uchar(c.at(1));
            if (n >= 1 && n <= written.size())
                written[n - 1] = Block{uchar(c.at(2)), (uchar(c.at(3)) << 16) | (uchar(c.at(4)) << 8) | uchar(c.at(5)),
                                      c.mid(6)};
            return QByteArray::fromHex("f8") + c.left(2);
        });
    }
};

// A fresh bus for one test: both devices are in subnet 1, the source as device 20 and the target
// as device 21. Those are the numbers the tests pass to startJob.
struct SimBus
{
    // Members are built in this order and destroyed in reverse, so the hub is there before the
    // devices and outlives them.
    SimBusHub hub{hubAddress, TestEnv::busPort()};
    MemoryDevice source{sourceAddress, 1, 20};
    MemoryDevice target{targetAddress, 1, 21};
    SimBus()
    {
        hub.addDevice(sourceAddress);
        hub.addDevice(targetAddress);
    }
};

// The first argument of each recorded signal, in the order of emission. Tests compare the whole
// list, so an extra or repeated message fails them as well as a wrong one.
QStringList messages(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &call : spy)
        texts << call.at(0).toString();
    return texts;
}

// Waits for the job's thread while keeping the event loop turning, since signals queued from
// another thread are delivered only there. Returns false if the job still runs after limitMs.
bool waitIdle(MyDialog &dialog, int limitMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (dialog.isThreadRunning() && clock.elapsed() < limitMs)
        QTest::qWait(10);
    // The thread may end between two turns of the loop with its last message still queued. This
    // delivers it before the caller looks at its spies.
    QCoreApplication::processEvents();
    return !dialog.isThreadRunning();
}

// A file that cannot be opened reads as "<missing>", so a comparison does not take it for an empty
// file.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

// Replaces the whole file. It is opened without the Text flag, so line ends go to disk as given,
// which the CRLF row of the restore test depends on. A failing QVERIFY leaves only this helper:
// the test is marked as failed, but its caller carries on.
void writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// File dialogs answer with path, boxes with Yes.
void answerWith(const QString &path)
{
    // path is captured by value because the responder outlives this call. It stays until it is
    // replaced or cleanup() clears it, so it also answers Yes to the later question whether to end
    // a running job.
    UserPrompt::setResponder([path](const UserPrompt::Request &) {
        UserPrompt::Answer answer;
        answer.button = QMessageBox::Yes;
        answer.path = path;
        return answer;
    });
}

// The restore shown with path chosen through its file dialog.
void chooseFile(MenuRestoreDlg &dialog, const QString &path)
{
    // The answer has to be in place before the click, which asks for the file at once.
    answerWith(path);
    dialog.show();
    dialog.pushButtonSelect_clicked();
}

// Fills in the address and presses Start, for either dialog. It does not wait for the job: spies
// must be attached before the call, and waitIdle or a wait for a held request comes after it.
template<typename Dialog>
void startJob(Dialog &dialog, int subnet, int device)
{
    dialog.subnetField()->setText(QString::number(subnet));
    dialog.deviceField()->setText(QString::number(device));
    dialog.pushButtonStart_clicked();
}

// The block sections exactly as a backup is expected to write them. A block 2 with flag 255, start
// 0 and data ff becomes [2], LenOfFlashData=1, FlagOfMemory=255, StartAddress=0, FlashData=255.
QString blocksText(const QVector<Block> &blocks)
{
    QString text;
    for (int i = 0; i < blocks.size(); ++i) {
        QStringList values;
        // Without the uchar cast the byte ff could come out as -1 instead of 255.
        for (const char byte : blocks.at(i).data)
            values << QString::number(uchar(byte));
        // An empty block is written as FlashData=0 beside LenOfFlashData=0. The length is what
        // says there is no data; a restore refuses an empty FlashData line.
        if (values.isEmpty())
            values << QStringLiteral("0");
        text += QStringLiteral("[%1]\nLenOfFlashData=%2\nFlagOfMemory=%3\nStartAddress=%4\nFlashData=%5\n")
                    .arg(i + 1)
                    .arg(blocks.at(i).data.size())
                    .arg(blocks.at(i).flag)
                    .arg(blocks.at(i).start)
                    .arg(values.join(QLatin1Char(',')));
    }
    return text;
}

// A backup file at path of blocks 1 to blocks, each four bytes of its number.
void writeNumberedBlocks(const QString &path, int blocks)
{
    // Block 3, for example, gets flag 3, start 48 and data 03 03 03 03, so each write can be
    // recognised by its content. With blocks = 0 only the [Base] section is written, with
    // TotalQTY=0.
    QVector<Block> file;
    for (int n = 1; n <= blocks; ++n)
        file << Block{n, n * 16, QByteArray(4, char(n))};
    writeFile(path, QStringLiteral("[Base]\nDeviceType=%1\nTotalQTY=%2\n").arg(deviceType).arg(blocks)
                        + blocksText(file));
}

} // namespace

// QTest::addColumn and QFETCH need the type known to Qt's meta type system. The macro has to stand
// outside every namespace and before the test class uses the type.
Q_DECLARE_METATYPE(QVector<Block>)

class TestBackupRestore : public QObject
{
    Q_OBJECT

    QString folder;

private slots:
    // Runs once before the tests. The isolated directory comes first because folder is derived
    // from it; the bus opened at the end serves all tests, while each test builds the simulated
    // devices it needs.
    void initTestCase()
    {
        appDirPath = TestEnv::isolate();
        folder = appDirPath + QStringLiteral("/backups");
        QVERIFY(QDir().mkpath(folder));
        // Qt has to know this type by name before a queued signal can carry it from one thread to
        // another.
        qRegisterMetaType<InfoAudioType>("InfoAudioType");
        QVERIFY(TestEnv::openLoopbackBus(hubAddress.toString()));
    }

    // Runs after every test and data row, also after one that failed early. Some responders hold
    // references to the locals of their test, so none may stay installed once it has returned.
    void cleanup()
    {
        UserPrompt::clearResponder();
    }

    // Too large a number is brought down to 255 by setText alone, whereas an empty field becomes 0
    // only when editing finishes.
    void numberFields()
    {
        MenuBackupDlg backup;
        MenuRestoreDlg restore;
        // The casts give the list one element type, which a braced list in a range-for needs.
        for (QLineEdit *field : {static_cast<QLineEdit *>(backup.subnetField()), static_cast<QLineEdit *>(backup.deviceField()),
                                 static_cast<QLineEdit *>(restore.subnetField()), static_cast<QLineEdit *>(restore.deviceField())}) {
            field->setText(QStringLiteral("300"));
            QCOMPARE(field->text(), QStringLiteral("255"));
            field->clear();
            // clear() does not emit this signal, as the user leaving the field would, so the test
            // emits it by hand.
            emit field->editingFinished();
            QCOMPARE(field->text(), QStringLiteral("0"));
        }
    }

    // progress lists the percentages the bar should pass through: whole numbers, rounded down, so
    // three blocks give 33, 66 and 100. A memory without blocks goes straight from 0 to 100.
    void backupWritesTheFile_data()
    {
        QTest::addColumn<QVector<Block>>("blocks");
        QTest::addColumn<QList<int>>("progress");
        QTest::newRow("no blocks") << QVector<Block>() << QList<int>{0, 100};
        // No data, one byte, three bytes: the file keeps one value even for none.
        QTest::newRow("three blocks") << QVector<Block>{{7, 0x010203, QByteArray()},
                                                        {255, 0, QByteArray::fromHex("ff")},
                                                        {0, 0xFFFFFF, QByteArray::fromHex("00017f")}}
                                      << QList<int>{0, 33, 66, 100};
        // 238 is the most data one block can carry: with 6 header bytes and the 11 that contentOf
        // subtracts, the length byte reaches 255. The bytes count upwards, so one that is lost or
        // moved shows in the comparison.
        QByteArray full(238, '\0');
        for (int i = 0; i < full.size(); ++i)
            full[i] = char(i);
        QTest::newRow("largest block") << QVector<Block>{{1, 2, full}} << QList<int>{0, 100};
    }

    void backupWritesTheFile()
    {
        QFETCH(QVector<Block>, blocks);
        QFETCH(QList<int>, progress);
        SimBus bus;
        bus.source.blocks = blocks;
        const QString path = folder + QStringLiteral("/backup.sbd");
        // These 2000 bytes are more than any row writes, so a backup that only overwrote the start
        // of the file would leave a tail and fail the exact comparison below.
        writeFile(path, QStringLiteral("an older and longer backup that must go\n").repeated(50));
        answerWith(path);
        MenuBackupDlg dialog;
        dialog.show();
        dialog.pushButtonSaveAs_clicked();
        QCOMPARE(dialog.pathLabel()->text(), path);
        // The first prompt is the save dialog. The name it proposes travels in the folder field:
        // fourteen digits and .sbd, with no directory in front, since the pattern is anchored at
        // both ends.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{14}\\.sbd$")).match(UserPrompt::asked().first().folder).hasMatch());
        QCOMPARE(UserPrompt::asked().first().filter, QStringLiteral("sbd(*.sbd)"));
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        // valueChanged comes only when the value really changes, which is why the starting 0 may
        // be missing from this spy.
        QSignalSpy bar(dialog.progressBar(), &QProgressBar::valueChanged);
        startJob(dialog, 1, 20);
        QVERIFY(waitIdle(dialog));
        QCOMPARE(messages(spy), QStringList{"Backup Flash Successfully!"});
        // The whole file is compared, including the order of its keys. SubnetID and DeviceID are
        // the numbers typed into the dialog; DeviceType is that of the simulated device.
        QCOMPARE(readAll(path), QStringLiteral("[Base]\nSubnetID=1\nDeviceID=20\nDeviceType=%1\nTotalQTY=%2\n")
                                        .arg(deviceType)
                                        .arg(blocks.size())
                                    + blocksText(blocks));
        QList<int> values;
        for (const QList<QVariant> &call : bar)
            values << call.at(0).toInt();
        // The bar starts from 0 again only when it was elsewhere.
        if (values.isEmpty() || values.first() != 0)
            values.prepend(0);
        QCOMPARE(values, progress);
        QVERIFY(dialog.elapsedLabel()->text().endsWith(QStringLiteral(" s")));
    }

    // failure selects how the source misbehaves in the test body: 0 refuses the count, 1 cuts
    // block 2 short, 2 leaves the type read unanswered.
    void failedBackupKeepsTheEarlierFile_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("count refused") << 0 << "Failed To Get TotalQTY!";
        QTest::newRow("short block") << 1 << "Backup the [2] flash data error!";
        QTest::newRow("type silent") << 2 << "Get Device Type (Time Out)!";
    }

    void failedBackupKeepsTheEarlierFile()
    {
        QFETCH(int, failure);
        QFETCH(QString, message);
        SimBus bus;
        bus.source.blocks = {{1, 2, "ab"}, {3, 4, "cd"}};
        if (failure == 0) {
            bus.source.sim.setBehaviour(0xDC10, SimDevice::Behaviour::Refuse);
        } else if (failure == 2) {
            bus.source.sim.setBehaviour(0x000E, SimDevice::Behaviour::Silent);
        } else {
            // Block 2 comes back too short to hold its header.
            bus.source.sim.setResponder(0xDC14, [](const QByteArray &request) {
                const QByteArray c = contentOf(request);
                // Block 1 gets a proper answer: number, flag 1, start 0 and "ab". Block 2 gets
                // three bytes where number, flag and start need six, so the job fails after it has
                // already read something.
                return c.at(1) == 1 ? c.left(2) + QByteArray::fromHex("01000000") + "ab" : c.left(2) + "\x01";
            });
        }
        const QString path = folder + QStringLiteral("/kept.sbd");
        const QString earlier = QStringLiteral("[Base]\nSubnetID=9\n");
        writeFile(path, earlier);
        answerWith(path);
        MenuBackupDlg dialog;
        dialog.show();
        dialog.pushButtonSaveAs_clicked();
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        startJob(dialog, 1, 20);
        QVERIFY(waitIdle(dialog));
        // Leaves time for a second message to arrive, so that the exact list below proves there
        // was just one.
        QTest::qWait(20);
        QCOMPARE(messages(spy), QStringList{message});
        QCOMPARE(readAll(path), earlier);
        // The exact list shows that no partial file was left behind. It also ties this test to the
        // order of the slots: backup.sbd comes from backupWritesTheFile, and a test added above
        // that leaves another file in folder changes this list.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({"backup.sbd", "kept.sbd"}));
        // After a failure the dialog has to be ready for another try, with its buttons and both
        // number fields enabled again.
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            QVERIFY(button->isEnabled());
        QVERIFY(dialog.subnetField()->isEnabled());
        QVERIFY(dialog.deviceField()->isEnabled());
    }

    // A backup ended by its Stop or by its close (answered Yes) says which
    // blocks it did not read and that no file was written, in the dialog or,
    // once it has gone, in the window it was opened from; the earlier file
    // stays whole.
    void stoppedBackupSaysWhatIsNotRead_data()
    {
        // heldBlock 0 means that any request of heldOperation is held; other values pick out the
        // one block.
        QTest::addColumn<int>("heldOperation");
        QTest::addColumn<int>("heldBlock");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("message");
        // Until the count has been read there is no range of blocks to name, so stopping at the
        // type or at the count gives this shorter text.
        const QString none = QStringLiteral("Backup Stopped: The Backup File Has Not Been Written!");
        // The block whose answer is still awaited counts as not read: held at block 1 of 3, the
        // range starts at 1. A single remaining block is named alone and takes "Has".
        const QString fromFirst = QStringLiteral(
            "Backup Stopped: The [1] To [3] Flash Data Have Not Been Read, The Backup File Has Not Been Written!");
        const QString last = QStringLiteral(
            "Backup Stopped: The [3] Flash Data Has Not Been Read, The Backup File Has Not Been Written!");
        // Every point of holding is tried with both ways of ending the job, which makes eight
        // rows.
        for (const bool closes : {false, true}) {
            const char *road = closes ? "closed" : "stopped";
            QTest::addRow("%s reading the type", road) << 0x000E << 0 << closes << none;
            QTest::addRow("%s reading the count", road) << 0xDC10 << 0 << closes << none;
            QTest::addRow("%s reading block 1", road) << 0xDC14 << 1 << closes << fromFirst;
            QTest::addRow("%s reading the last block", road) << 0xDC14 << 3 << closes << last;
        }
    }

    void stoppedBackupSaysWhatIsNotRead()
    {
        QFETCH(int, heldOperation);
        QFETCH(int, heldBlock);
        QFETCH(bool, closes);
        QFETCH(QString, message);
        SimBus bus;
        bus.source.blocks = {{1, 2, "ab"}, {3, 4, "cd"}, {5, 6, "ef"}};
        // The device keeps back the answer to the matching request, so the job is certain to be
        // waiting at that point when the test ends it.
        bus.source.sim.setHoldWhen([heldOperation, heldBlock](const QByteArray &request) {
            // The operation is in bytes 21 and 22, high byte first, and a block number is the
            // first content at bytes 25 and 26. A shorter request counts as block 0, and with
            // heldBlock 0 the number is not compared, so operations without one can be held too.
            const int operation = (uchar(request.at(21)) << 8) | uchar(request.at(22));
            const int block = request.size() > 26 ? (uchar(request.at(25)) << 8) | uchar(request.at(26)) : 0;
            return operation == heldOperation && (heldBlock == 0 || block == heldBlock);
        });
        const QString path = folder + QStringLiteral("/stoppedbackup.sbd");
        const QString earlier = QStringLiteral("[Base]\nSubnetID=9\n");
        writeFile(path, earlier);
        answerWith(path);
        // Declared before the dialog so that the dialog is destroyed first. A parent destroyed
        // earlier would try to delete its child, which here lives on the stack.
        MyMainWindow window;
        MenuBackupDlg dialog(&window);
        dialog.show();
        dialog.pushButtonSaveAs_clicked();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        QSignalSpy below(&window, &MyMainWindow::signalsMessage);
        startJob(dialog, 1, 20);
        // Waiting for the request to be held puts the stop or close at a known point of the job
        // instead of leaving it to timing.
        QVERIFY(QTest::qWaitFor([&] { return bus.source.sim.heldCount() >= 1; }, 10000));
        // The target stays as it was while the job runs.
        QVERIFY(!dialog.subnetField()->isEnabled());
        QVERIFY(!dialog.deviceField()->isEnabled());
        if (closes)
            dialog.close();
        else
            dialog.pushButtonStop_clicked();
        QCOMPARE(UserPrompt::asked().last().text, QStringLiteral("Backuping..., are you sure to end backup flash?"));
        // Checked without waiting: by the time the click or the close returns, the thread has
        // ended.
        QVERIFY(!dialog.isThreadRunning());
        // The answer now arrives late, for a job that is over. It must not add a message or cause
        // a file to be written, and the wait gives it the chance to do so.
        bus.source.sim.releaseHeld();
        QTest::qWait(50);
        QCOMPARE(messages(said), QStringList{message});
        if (closes) {
            QVERIFY(!dialog.isVisible());
            // The dialog emits its message on both roads; after a close the window repeats it with
            // the dialog's title in front. After a Stop the dialog is still visible and the window
            // says nothing.
            QCOMPARE(messages(below), QStringList{QStringLiteral("Device Backup: ") + message});
        } else {
            QCOMPARE(messages(below), QStringList());
            for (QPushButton *button : dialog.findChildren<QPushButton *>())
                QVERIFY(button->isEnabled());
            QVERIFY(dialog.subnetField()->isEnabled());
        }
        QCOMPARE(readAll(path), earlier);
        // A leftover working file named after the target plus a further suffix would contain this
        // text; stoppedbackup.sbd itself does not, having no dot after it.
        QVERIFY(!QDir(folder).entryList(QDir::Files).join(QLatin1Char(' ')).contains(QStringLiteral("stoppedbackup.sbd.")));
    }

    // Each expected write is split in two: number, flag and start first, then the data.
    // 000105010000 is block 1, flag 5, start 65536.
    void restoreSendsTheFileBlocks_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("writes");   // content of each block write, hex
        QTest::newRow("no blocks") << "TotalQTY=0\n" << 0 << QStringList();
        // LenOfFlashData decides how much is sent. Length 4 with the values 1,2 is filled up with
        // zeros to 01020000; length 2 with 1,2,3 is cut to 0102.
        QTest::newRow("padded and cut") << "TotalQTY=2\n[1]\nLenOfFlashData=4\nFlagOfMemory=5\nStartAddress=65536\n"
                                           "FlashData=1,2\n[2]\nLenOfFlashData=2\nFlagOfMemory=6\nStartAddress=1\n"
                                           "FlashData=1,2,3\n"
                                        << 2 << QStringList{"000105010000" "01020000", "000206000001" "0102"};
        // Sections and keys may stand in any order: [2] comes first in the file, but block 1 is
        // sent first. The empty piece in 255,,7,9 is skipped and not sent as 0, leaving ff 07 09.
        QTest::newRow("no data, top values, empty pieces, CRLF")
            << "TotalQTY=2\r\n[2]\r\nLenOfFlashData=3\r\nFlagOfMemory=0\r\nStartAddress=0\r\nFlashData=255,,7,9\r\n"
               "[1]\r\nFlashData=0\r\nLenOfFlashData=0\r\nFlagOfMemory=255\r\nStartAddress=16777215\r\n"
            << 2 << QStringList{"0001ffffffff", "000200000000" "ff0709"};
        QTest::newRow("first of two keys wins") << "TotalQTY=1\n[1]\nLenOfFlashData=1\nLenOfFlashData=2\n"
                                                   "FlagOfMemory=1\nStartAddress=2\nFlashData=9\nFlashData=8,8\n"
                                                << 1 << QStringList{"000101000002" "09"};
    }

    void restoreSendsTheFileBlocks()
    {
        QFETCH(QString, body);
        QFETCH(int, count);
        QFETCH(QStringList, writes);
        SimBus bus;
        const QString path = folder + QStringLiteral("/restore.sbd");
        // The address in the file matches neither device. The restore must go to the one typed
        // into the dialog, so these values have no say in where the blocks end up.
        writeFile(path, QStringLiteral("[Base]\nSubnetID=77\nDeviceID=77\nDeviceType=%1\n").arg(deviceType) + body);
        MenuRestoreDlg dialog;
        chooseFile(dialog, path);
        QCOMPARE(dialog.pathLabel()->text(), path);
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        startJob(dialog, 1, 21);
        QVERIFY(waitIdle(dialog));
        QCOMPARE(messages(spy), QStringList{"Restore Flash Successfully!"});
        QCOMPARE(bus.target.writtenCount, count);
        QStringList sent;
        for (const QByteArray &content : bus.target.writes)
            sent << QString::fromLatin1(content.toHex());
        QCOMPARE(sent, writes);
        // The other device on the bus has not been asked to take anything.
        QCOMPARE(bus.source.writtenCount, -1);
        QCOMPARE(dialog.progressBar()->value(), 100);
    }

    // A file that would stop half-way, or is made for another type, is
    // refused before anything is written.
    void badFilesSendNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString base = QStringLiteral("[Base]\nDeviceType=%1\n").arg(deviceType);
        const QString block1 = QStringLiteral("[1]\nLenOfFlashData=1\nFlagOfMemory=0\nStartAddress=0\nFlashData=1\n");
        // Block 1 is complete and could be sent, yet nothing may go: the missing second block has
        // to be noticed before the first write.
        QTest::newRow("short") << base + "TotalQTY=2\n" + block1 << "Get the [2] LenOfFlashData Error!";
        // 239 is one more than a block can carry. It has a message of its own, unlike a length
        // that is no number at all.
        QTest::newRow("oversized") << base + "TotalQTY=1\n[1]\nLenOfFlashData=239\nFlagOfMemory=0\nStartAddress=0\n"
                                              "FlashData=1\n"
                                   << "The [1] Flash Data Is Too Long!";
        // An empty value is refused even where the length is 0, which is why a backup writes
        // FlashData=0 for an empty block.
        QTest::newRow("no data") << base + "TotalQTY=1\n[1]\nLenOfFlashData=0\nFlagOfMemory=0\nStartAddress=0\n"
                                           "FlashData=\n"
                                 << "Get the [1] FlashData Error!";
        // A value the wire cannot carry is refused, naming its line (the
        // base section takes lines 1 and 2, TotalQTY line 3).
        const QString total1 = base + "TotalQTY=1\n[1]\n";
        QTest::newRow("negative flag") << total1 + "LenOfFlashData=1\nFlagOfMemory=-1\nStartAddress=0\nFlashData=1\n"
                                       << "Line 6: the [1] FlagOfMemory value \"-1\" is not a number from 0 to 255!";
        QTest::newRow("flag 256") << total1 + "LenOfFlashData=1\nFlagOfMemory=256\nStartAddress=0\nFlashData=1\n"
                                  << "Line 6: the [1] FlagOfMemory value \"256\" is not a number from 0 to 255!";
        QTest::newRow("address 16777216")
            << total1 + "LenOfFlashData=1\nFlagOfMemory=0\nStartAddress=16777216\nFlashData=1\n"
            << "Line 7: the [1] StartAddress value \"16777216\" is not a number from 0 to 16777215!";
        QTest::newRow("data 300") << total1 + "LenOfFlashData=3\nFlagOfMemory=0\nStartAddress=0\nFlashData=1,300,3\n"
                                  << "Line 8: the [1] FlashData value \"300\" is not a number from 0 to 255!";
        QTest::newRow("data -1") << total1 + "LenOfFlashData=1\nFlagOfMemory=0\nStartAddress=0\nFlashData=-1\n"
                                 << "Line 8: the [1] FlashData value \"-1\" is not a number from 0 to 255!";
        QTest::newRow("data abc") << total1 + "LenOfFlashData=1\nFlagOfMemory=0\nStartAddress=0\nFlashData=abc\n"
                                  << "Line 8: the [1] FlashData value \"abc\" is not a number from 0 to 255!";
        QTest::newRow("length abc") << total1 + "LenOfFlashData=abc\nFlagOfMemory=0\nStartAddress=0\nFlashData=1\n"
                                    << "Line 5: the [1] LenOfFlashData value \"abc\" is not a number from 0 to 238!";
        QTest::newRow("count 2x") << base + "TotalQTY=2x\n" + block1
                                  << "Line 3: the [Base] TotalQTY value \"2x\" is not a number from 0 to 65535!";
        QTest::newRow("damaged second block")
            << base + "TotalQTY=2\n" + block1 + "[2]\nLenOfFlashData=1\nFlagOfMemory=0\nStartAddress=0\nFlashData=9,1e3\n"
            << "Line 13: the [2] FlashData value \"1e3\" is not a number from 0 to 255!";
        // StartAddress stands below [2], so it does not count for block 1 even though that block
        // lacks it.
        QTest::newRow("key of another section") << base + "TotalQTY=1\n[1]\nLenOfFlashData=1\nFlagOfMemory=0\n"
                                                          "[2]\nStartAddress=0\nFlashData=1\n"
                                                << "Get the [1] StartAddress Error!";
        QTest::newRow("key before any section") << QStringLiteral("DeviceType=%1\n[Base]\nTotalQTY=0\n").arg(deviceType)
                                                << "Failed To Get Device Type!";
        // A count past what the wire carries names its line like any bad value.
        for (const char *count : {"65536", "70000", "4294967296"})
            QTest::newRow(qPrintable(QStringLiteral("too many blocks, %1").arg(count)))
                << base + QStringLiteral("TotalQTY=%1\n").arg(count) + block1
                << QStringLiteral("Line 3: the [Base] TotalQTY value \"%1\" is not a number from 0 to 65535!")
                       .arg(count);
        // A missing count is an error, whereas TotalQTY=0 is a valid restore of nothing.
        QTest::newRow("no count") << base + block1 << "Failed To Get TotalQTY!";
        QTest::newRow("other type") << QStringLiteral("[Base]\nDeviceType=%1\nTotalQTY=1\n").arg(deviceType + 1) + block1
                                    << "The Device Type Doesn't Match!";
    }

    void badFilesSendNothing()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        SimBus bus;
        const QString path = folder + QStringLiteral("/bad.sbd");
        writeFile(path, text);
        MenuRestoreDlg dialog;
        chooseFile(dialog, path);
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        startJob(dialog, 1, 21);
        QVERIFY(waitIdle(dialog));
        QCOMPARE(messages(spy), QStringList{message});
        // Neither the count nor a block may have reached the device. Requests are counted on
        // arrival at the simulator, so this does not depend on what the dialog reports.
        QCOMPARE(bus.target.sim.requestCount(0xDC16), 0);
        QCOMPARE(bus.target.sim.requestCount(0xDC1A), 0);
        QCOMPARE(readAll(path), text);
    }

    // A device that does not tell its type takes no block: the restore says
    // so and writes neither the count nor a block.
    void silentTypeReadWritesNothing()
    {
        SimBus bus;
        bus.target.sim.setBehaviour(0x000E, SimDevice::Behaviour::Silent);
        const QString path = folder + QStringLiteral("/silent.sbd");
        writeFile(path, QStringLiteral("[Base]\nSubnetID=1\nDeviceID=21\nDeviceType=%1\nTotalQTY=1\n[1]\nLenOfFlashData=1\n"
                                       "FlagOfMemory=0\nStartAddress=0\nFlashData=1\n")
                            .arg(deviceType));
        MenuRestoreDlg dialog;
        chooseFile(dialog, path);
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        startJob(dialog, 1, 21);
        QVERIFY(waitIdle(dialog));
        QCOMPARE(messages(spy), QStringList{"Get Device Type (Time Out)!"});
        // The type is asked for three times before the job gives up.
        QCOMPARE(bus.target.sim.requestCount(0x000E), 3);
        QCOMPARE(bus.target.sim.requestCount(0xDC16), 0);
        QCOMPARE(bus.target.sim.requestCount(0xDC1A), 0);
    }

    // Memory read from one device and written into another ends up the same.
    void roundTrip()
    {
        // The source is read into a file and the file written into the target. One responder
        // serves both dialogs, as it gives the save and the open dialog the same path.
        SimBus bus;
        QByteArray data(200, '\0');
        for (int i = 0; i < data.size(); ++i)
            data[i] = char(255 - i);
        bus.source.blocks = {{1, 0x000100, data}, {2, 0x00FF00, QByteArray()}, {128, 0xABCDEF, "\x00\x01\x02"},
                             {0, 0, QByteArray(1, '\xff')}};
        const QString path = folder + QStringLiteral("/trip.sbd");
        answerWith(path);
        MenuBackupDlg backup;
        backup.show();
        backup.pushButtonSaveAs_clicked();
        startJob(backup, 1, 20);
        QVERIFY(waitIdle(backup));

        MenuRestoreDlg restore;
        restore.show();
        restore.pushButtonSelect_clicked();
        QSignalSpy spy(&restore, &MyDialog::signalsMessage);
        startJob(restore, 1, 21);
        QVERIFY(waitIdle(restore));
        QCOMPARE(messages(spy), QStringList{"Restore Flash Successfully!"});
        QCOMPARE(bus.target.writtenCount, bus.source.blocks.size());
        // Compares number of blocks, order, flag, start and data in one go through Block's
        // operator==.
        QCOMPARE(bus.target.written, bus.source.blocks);
        // A backup only reads: the source has taken no block write.
        QVERIFY(bus.source.writes.isEmpty());
    }

    // A confirmed Stop once the restore has begun writing ends it at once:
    // the write waiting for its answer is cut, never tried again, and the
    // restore says that it went without the device's answer (it may have
    // taken it) and names the blocks that never went (an answer coming
    // after the Stop changes nothing); a Stop before anything was written
    // ends the restore and says so.
    void stoppedRestoreSaysWhatIsNotWritten_data()
    {
        // written is the number of block writes the device has recorded by the end. The held one
        // is among them once released: held at block 2, block 1 and block 2 make 2.
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("heldOperation");
        QTest::addColumn<int>("heldBlock");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("written");
        QTest::newRow("reading the type") << 3 << 0x000E << 0 << "Restore Stopped: Nothing Has Been Written!" << 0;
        // Here the count is on its way but unanswered, so the message has to speak of it
        // separately from the three blocks, none of which went.
        QTest::newRow("writing the count")
            << 3 << 0xDC16 << 0
            << "Restore Stopped: TotalQTY Has Been Sent, The Device Has Not Confirmed It; The [1] To [3] Flash Data "
               "Have Not Been Written!"
            << 0;
        QTest::newRow("writing block 2")
            << 3 << 0xDC1A << 2
            << "Restore Stopped: The [2] Flash Data Has Been Sent, The Device Has Not Confirmed It; The [3] Flash "
               "Data Has Not Been Written!"
            << 2;
        QTest::newRow("writing the last block")
            << 3 << 0xDC1A << 3 << "Restore Stopped: The [3] Flash Data Has Been Sent, The Device Has Not Confirmed It!"
            << 3;
        // With no blocks in the file there is no range to name, so the message ends after the
        // count.
        QTest::newRow("writing the count of none")
            << 0 << 0xDC16 << 0 << "Restore Stopped: TotalQTY Has Been Sent, The Device Has Not Confirmed It!" << 0;
    }

    void stoppedRestoreSaysWhatIsNotWritten()
    {
        QFETCH(int, blocks);
        QFETCH(int, heldOperation);
        QFETCH(int, heldBlock);
        QFETCH(QString, message);
        QFETCH(int, written);
        SimBus bus;
        const QString path = folder + QStringLiteral("/stopped.sbd");
        writeNumberedBlocks(path, blocks);
        // Picks the request as in the stopped backup: operation from bytes 21 and 22, block number
        // from 25 and 26, with heldBlock 0 matching any.
        bus.target.sim.setHoldWhen([heldOperation, heldBlock](const QByteArray &request) {
            const int operation = (uchar(request.at(21)) << 8) | uchar(request.at(22));
            const int block = request.size() > 26 ? (uchar(request.at(25)) << 8) | uchar(request.at(26)) : 0;
            return operation == heldOperation && (heldBlock == 0 || block == heldBlock);
        });
        MenuRestoreDlg dialog;
        chooseFile(dialog, path);
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        startJob(dialog, 1, 21);
        QVERIFY(QTest::qWaitFor([&] { return bus.target.sim.heldCount() >= 1; }, 10000));
        dialog.pushButtonStop_clicked();
        QCOMPARE(UserPrompt::asked().last().text,
                 QStringLiteral("Restoring..., are you sure to end restore and exit?"));
        // The job has ended when the click returns, although the device has not answered. The
        // answer released next must neither change the message nor set off another block.
        QVERIFY(!dialog.isThreadRunning());
        bus.target.sim.releaseHeld();
        QVERIFY(waitIdle(dialog));
        QTest::qWait(20);
        QCOMPARE(messages(spy), QStringList{message});
        QCOMPARE(bus.target.writes.size(), written);
    }

    // A close confirmed while block 1's write awaits its answer ends the
    // restore as its Stop does: no later block goes, and what was not
    // written is said in the main window, where the user is once the dialog
    // has gone.
    void closedRestoreSaysWhatIsNotWritten()
    {
        SimBus bus;
        const QString path = folder + QStringLiteral("/closed.sbd");
        writeNumberedBlocks(path, 5);
        // All block writes are held, so the restore cannot get past block 1 before the close.
        bus.target.sim.holdOperation(0xDC1A);
        MyMainWindow window;
        MenuRestoreDlg dialog(&window);
        chooseFile(dialog, path);
        QSignalSpy below(&window, &MyMainWindow::signalsMessage);
        startJob(dialog, 1, 21);
        QVERIFY(QTest::qWaitFor([&] { return bus.target.sim.heldCount() >= 1; }, 10000));
        dialog.close();
        QCOMPARE(UserPrompt::asked().last().text,
                 QStringLiteral("Restoring..., are you sure to end restore and exit?"));
        QVERIFY(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 20000));
        QVERIFY(!dialog.isThreadRunning());
        QTest::qWait(20);
        // Named by the dialog it came from, now gone.
        QCOMPARE(messages(below), QStringList{"Device Restore: Restore Stopped: The [1] Flash Data Has Been Sent, The Device "
                                                 "Has Not Confirmed It; The [2] To [5] Flash Data Have Not Been "
                                                 "Written!"});
        QCOMPARE(bus.target.sim.requestCount(0xDC16), 1);
        // Looks through everything the target received: a block write may carry only the number 1,
        // which shows that blocks 2 to 5 were never sent.
        for (const QByteArray &request : bus.target.sim.requests()) {
            if ((uchar(request.at(21)) << 8 | uchar(request.at(22))) == 0xDC1A)
                QCOMPARE(contentOf(request).left(2), QByteArray::fromHex("0001"));
        }
        bus.target.sim.dropHeld();
    }

    // A close asked while the job runs, answered Yes only after the job has
    // ended behind the question, closes the dialog, and what the job said
    // goes to the main window, where the user is once it has gone.
    void aYesOverAnEndedJobCloses_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QString>("told");
        QTest::newRow("restore") << true << "Device Restore: Restore Flash Successfully!";
        QTest::newRow("backup") << false << "Device Backup: Backup Flash Successfully!";
    }

    void aYesOverAnEndedJobCloses()
    {
        QFETCH(bool, restore);
        QFETCH(QString, told);
        SimBus bus;
        bus.source.blocks = {{1, 2, QByteArray::fromHex("0102")}};
        const QString path = folder + QStringLiteral("/endedbehind.sbd");
        writeNumberedBlocks(path, 2);
        // The device this row's job talks to: a restore is held at its first block write, a backup
        // at its first block read.
        MemoryDevice &held = restore ? bus.target : bus.source;
        held.sim.holdOperation(restore ? 0xDC1A : 0xDC14);
        MyMainWindow window;
        // Owned through the common base so that the rest of the test treats both dialogs alike. It
        // is declared after window and so destroyed before it, while the parent still exists.
        std::unique_ptr<DeviceMemoryDlg> dialog;
        if (restore) {
            auto *restoring = new MenuRestoreDlg(&window);
            dialog.reset(restoring);
            chooseFile(*restoring, path);
            startJob(*restoring, 1, 21);
        } else {
            auto *backup = new MenuBackupDlg(&window);
            dialog.reset(backup);
            answerWith(folder + QStringLiteral("/endedbehind-backup.sbd"));
            backup->show();
            backup->pushButtonSaveAs_clicked();
            startJob(*backup, 1, 20);
        }
        QVERIFY(QTest::qWaitFor([&] { return held.sim.heldCount() >= 1; }, 10000));
        QSignalSpy below(&window, &MyMainWindow::signalsMessage);
        bool endedFirst = false;
        // Replaces the responder that gave the path. While the question is open, it lifts the hold
        // first, so later requests pass, then releases the waiting one and lets the job run to its
        // end before it answers Yes.
        UserPrompt::setResponder([&](const UserPrompt::Request &) {
            held.sim.setHoldWhen(nullptr);
            held.sim.releaseHeld();
            // Kept in a variable and checked after close(), because QVERIFY returns without a
            // value and cannot be used in a lambda that returns an answer.
            endedFirst = QTest::qWaitFor([&] { return !dialog->isThreadRunning(); }, 20000);
            QTest::qWait(20);
            UserPrompt::Answer answer;
            answer.button = QMessageBox::Yes;
            return answer;
        });
        dialog->close();
        QVERIFY(endedFirst);
        QTRY_VERIFY(!dialog->isVisible());
        QTest::qWait(20);
        // The job finished by itself, so the window hears of its success and not of a stop,
        // exactly once.
        QCOMPARE(messages(below), QStringList{told});
    }

    // The first click finds neither address nor file and complains of the address alone; with the
    // address filled in, the second complains of the file. Neither starts a thread, so no
    // simulated devices are needed.
    void startRefusals()
    {
        MenuBackupDlg backup;
        MenuRestoreDlg restore;
        QSignalSpy backupSpy(&backup, &MyDialog::signalsMessage);
        QSignalSpy restoreSpy(&restore, &MyDialog::signalsMessage);
        backup.pushButtonStart_clicked();
        restore.pushButtonStart_clicked();
        startJob(backup, 1, 20);
        startJob(restore, 1, 21);
        QCOMPARE(messages(backupSpy),
                 QStringList({"Please input subnet id and device id!", "Please select file to to backup!"}));
        QCOMPARE(messages(restoreSpy),
                 QStringList({"Please input subnet id and device id!", "Please select file to to restore!"}));
        QVERIFY(!backup.isThreadRunning());
        QVERIFY(!restore.isThreadRunning());
    }

    void restoreRemembersTheFolder()
    {
        const QString path = folder + QStringLiteral("/sub/remembered.sbd");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
        answerWith(path);
        {
            // The dialog lives in its own block, so the folder is read back after it has gone.
            // Only the directory is created; choosing the path is enough to store its folder, and
            // no restore has to run.
            MenuRestoreDlg dialog;
            dialog.pushButtonSelect_clicked();
        }
        QString stored;
        readIniSetting(QStringLiteral("getOpenFileName"), QStringLiteral("menuRestore"), stored);
        QCOMPARE(stored, folder + QStringLiteral("/sub"));
        MenuRestoreDlg again;
        again.pushButtonSelect_clicked();
        // A new dialog starts in the stored folder, which shows that the setting is read as well
        // as written.
        QCOMPARE(UserPrompt::asked().last().folder, folder + QStringLiteral("/sub"));
        QCOMPARE(UserPrompt::asked().last().filter, QStringLiteral("sbd(*.sbd)"));
    }
};

// Provides main() with the application object the dialogs need and runs the slots in the order
// they are declared. The moc file is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(TestBackupRestore)
#include "tst_backuprestore.moc"
