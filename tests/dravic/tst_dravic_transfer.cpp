// Dravic's transfers, driven through the three pages: over a pseudo terminal
// to a simulated boot loader, over UDP to the boot loader itself and to a
// scripted IP-to-serial gateway on loopback; and the frames they send.
#include "cindirectdlg.h"
#include "cnetworkdlg.h"
#include "cserialportdlg.h"
#include "dravicdatabase.h"
#include "dravicframes.h"
#include "dravicpeers.h"
#include "dravicudplink.h"
#include "testenv.h"
#include "textutil.h"
#include "userprompt.h"

#include "cudplink.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace dravic;
using dravicpeers::appendWord;
using dravicpeers::BootLoader;
using dravicpeers::frameFrom;
using dravicpeers::hex;
using dravicpeers::NetPeer;
using dravicpeers::SerialPeer;
using dravicpeers::word;

namespace {

// A 32-bit number as its four bytes, low byte first.
QByteArray littleEndian(quint32 value)
{
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
    return bytes;
}

const QHostAddress peerAddress(QStringLiteral("127.0.0.2"));
const uchar gatewaySubnet = 3;
const uchar gatewayDevice = 4;

TransferTimings fastTimings()
{
    TransferTimings timings;
    // Long enough for a peer whose thread waits its turn on a loaded machine:
    // an answer that comes later is taken for a lost one and the request is
    // sent again, which the tests that count requests would see.
    timings.replyWaitMs = 300;
    timings.announceWaitMs = 3000;
    timings.gatewayFirstWaitMs = 1500;
    timings.gatewayNextWaitMs = 600;
    timings.stopPauseMs = 20;
    return timings;
}

QByteArray pattern(int size, int seed = 0)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + seed) % 251);
    return bytes;
}

// The firmware info block: two texts, block size, baud rate, device type.
QByteArray infoBlock(const QByteArray &first, const QByteArray &second, qint32 size, qint32 baud,
                     quint32 type)
{
    QByteArray block(52, '\0');
    block.replace(0, first.size(), first);
    block.replace(16, second.size(), second);
    block.replace(40, 4, littleEndian(quint32(size)));
    block.replace(44, 4, littleEndian(quint32(baud)));
    block.replace(48, 4, littleEndian(quint32(type)));
    return block;
}

struct Choice
{
    QString port;
    int mode = TransferSettings::Normal;
    int operation = TransferSettings::Restore;
    int subnet = 1;
    int device = 2;
    int targetSubnet = 1;
    int targetDevice = 2;
    QString model = QStringLiteral("User Define");
    QString size = QStringLiteral("2048");
    QString baud = QStringLiteral("115200");
    QString object = QStringLiteral("Firmware");
    QString send;
    QString receive;
};

void chooseText(CTransferPageDlg &page, int id, const QString &text)
{
    QComboBox *list = page.controlAs<QComboBox>(id);
    if (list->findText(text) < 0)
        list->addItem(text);
    list->setCurrentIndex(list->findText(text));
}

void setText(CTransferPageDlg &page, int id, const QString &text)
{
    if (QLineEdit *edit = page.controlAs<QLineEdit>(id))
        edit->setText(text);
}

void configure(CTransferPageDlg &page, const Choice &choice)
{
    const bool serial = page.route() == CTransferPageDlg::Route::Serial;
    chooseText(page, serial ? 1003 : 1017, choice.port);
    page.controlAs<QComboBox>(1004)->setCurrentIndex(choice.mode);
    page.controlAs<QComboBox>(1005)->setCurrentIndex(choice.operation);
    page.OnSelchangeOperationType();
    setText(page, 1006, QString::number(choice.subnet));
    setText(page, 1007, QString::number(choice.device));
    setText(page, 1018, QString::number(choice.targetSubnet));
    setText(page, 1019, QString::number(choice.targetDevice));
    QComboBox *models = page.controlAs<QComboBox>(1008);
    models->setCurrentIndex(models->findText(choice.model));
    page.OnSelchangeDeviceType();
    setText(page, 1027, choice.size);
    setText(page, 1028, choice.baud);
    QComboBox *objects = page.controlAs<QComboBox>(1009);
    objects->setCurrentIndex(objects->findText(choice.object));
    if (!choice.send.isEmpty())
        page.dropPaths({choice.send});
    setText(page, 1011, choice.receive);
    page.clearMessages();
}

// A network page set for a backup of the "Network" model's second object
// into receive (removed first).
void configureNetworkBackup(CNetworkDlg &page, const QString &receive)
{
    QFile::remove(receive);
    Choice choice;
    choice.port = QStringLiteral("127.0.0.1");
    choice.operation = TransferSettings::Backup;
    choice.model = QStringLiteral("Network");
    choice.receive = receive;
    configure(page, choice);
    page.controlAs<QComboBox>(1009)->setCurrentIndex(1);
}

// Presses Send and waits for the worker's end; false when nothing started.
// A worker that stops at once may be gone before OnSend returns, so what
// tells a started transfer is the Send button: disabled at the start, enabled
// again by the worker's end only once this thread handles it.
bool runToEnd(CTransferPageDlg &page, int limitMs = 60000)
{
    page.OnSend();
    const QPushButton *send = page.controlAs<QPushButton>(1015);
    if (send->isEnabled())
        return false;
    QElapsedTimer clock;
    clock.start();
    while ((page.isTransferActive() || !send->isEnabled()) && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    return !page.isTransferActive() && send->isEnabled();
}

void spinUntil(const std::function<bool()> &condition, int limitMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A gateway's reply to the tool.
QByteArray gatewayReply(const QByteArray &content)
{
    return frameFrom(true, gatewaySubnet, gatewayDevice, 0xFDFD, 0x2027, content);
}

QByteArray content(const QByteArray &frame)
{
    return frame.mid(12, frame.size() - 14);
}

bool isGatewayRequest(const QByteArray &frame, uchar command)
{
    return frame.size() >= 15 && uchar(frame[0]) == 0xBB && word(frame, 8) == 0x2026
           && uchar(frame[12]) == command;
}

// The expected frame, built from its fields with the reference CRC.
QByteArray toolFrame(bool longFrame, quint16 type, quint16 operation, uchar subnet, uchar device,
                     const QByteArray &body)
{
    QByteArray frame = frameFrom(longFrame, 0xFE, 0xFE, type, operation, body, subnet, device);
    return frame;
}

} // namespace

class DravicTransferTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void frameSizes_data();
    void frameSizes();
    void gatewayFrames();
    void clearedRunFlagSendsNothing();
    void nothingFollowsTheGatewayStop();

    void serialRestore();
    void serialRestoreChecksTheImagesDevice_data();
    void serialRestoreChecksTheImagesDevice();
    void serialOfflineDevice();
    void serialBackup();
    void serialReplyAmongNoise_data();
    void serialReplyAmongNoise();

    void attemptsPerRoute_data();
    void attemptsPerRoute();

    void networkRestoreFrames();
    void acknowledgedBlocks_data();
    void acknowledgedBlocks();
    void networkBackup_data();
    void networkBackup();
    void networkBackupStopped();

    void gatewayRestore_data();
    void gatewayRestore();
    void gatewayRequestOutsideTheImage_data();
    void gatewayRequestOutsideTheImage();
    void gatewayStopsAskingEarly();
    void stopSendsTheGatewayStop();
    void gatewayBackup();
    void gatewayBackupPushOrder_data();
    void gatewayBackupPushOrder();
    void refusedImages_data();
    void refusedImages();

private:
    QString path(const QString &name) const { return QDir(home).filePath(name); }
    QString writeFile(const QString &name, const QByteArray &bytes);

    QString home;
    QMessageBox::StandardButton answer = QMessageBox::No;
};

void DravicTransferTest::initTestCase()
{
    home = TestEnv::isolate();
    qputenv("KEZ_BUS_TARGET", "127.0.0.2");
    setProgramFolder(home);
    database().open(databasePath());
    openDatabase();
    UserPrompt::setResponder([this](const UserPrompt::Request &) { return UserPrompt::Answer{answer, {}}; });
}

void DravicTransferTest::init()
{
    answer = QMessageBox::No;
    UserPrompt::setResponder([this](const UserPrompt::Request &) { return UserPrompt::Answer{answer, {}}; });
}

void DravicTransferTest::cleanupTestCase()
{
    UserPrompt::clearResponder();
    database().close();
}

QString DravicTransferTest::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path(name);
}

void DravicTransferTest::frameSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("4096-byte blocks") << 4096;
    QTest::newRow("1024-byte blocks") << 1024;
    QTest::newRow("odd block size") << 904;
}

void DravicTransferTest::frameSizes()
{
    QFETCH(int, size);
    const QByteArray image = pattern(size * 3);
    const QByteArray frame = Frames::blockWrite(0x0102, 1, 2, 3, 2, 3,
                                                reinterpret_cast<const uchar *>(image.constData()) + size, size);
    QCOMPARE(frame.size(), size + 22);
    QByteArray body = hex("03 02 00 02 00 03");
    appendWord(body, quint16(size));
    body += image.mid(size, size);
    QCOMPARE(frame, toolFrame(true, 0x0102, 0xA156, 1, 2, body));
    // Nothing above 4096 bytes fits a frame.
    QVERIFY(Frames::blockWrite(0, 1, 2, 3, 1, 1, reinterpret_cast<const uchar *>(image.constData()), 4097)
                .isEmpty());

    // The short frames carry 0xFDFD; the read request the device type.
    QCOMPARE(Frames::deviceCheck(1, 2), toolFrame(false, 0xFDFD, 0x000E, 1, 2, QByteArray()));
    QCOMPARE(Frames::deviceCheck(1, 2).size(), 13);
    QCOMPARE(Frames::bootEntry(0, 1, 2), toolFrame(false, 0xFDFD, 0xA154, 1, 2, hex("00 00 01 02")));
    QCOMPARE(Frames::blockRead(0x2332, 1, 2, 4, 1, 0), toolFrame(true, 0x2332, 0xA156, 1, 2, hex("04 01 00 01 00 00 FF")));
}

void DravicTransferTest::gatewayFrames()
{
    Frames::GatewayStart start;
    start.deviceSubnet = 1;
    start.deviceId = 2;
    start.transferMode = 1;
    start.deviceType = 0x2332;
    start.operationType = 2;
    start.objectCode = 3;
    start.baudCode = 1;
    start.blockSize = 2048;
    start.blocks = 3;
    start.packets = 6;
    const QByteArray frame = Frames::gatewayStart(3, 4, start);
    QCOMPARE(frame.size(), 31);
    QCOMPARE(frame.left(4), hex("BB BB 00 1D"));
    QCOMPARE(frame, toolFrame(true, 0xFDFD, 0x2026, 3, 4, hex("00 01 02 01 23 32 02 03 01 08 00 00 03 04 00 00 06")));

    const QByteArray packets = pattern(3 * 1024);
    const QByteArray packet =
        Frames::gatewayPacket(3, 4, 1, 2, 2, reinterpret_cast<const uchar *>(packets.constData()) + 1024);
    QCOMPARE(packet.size(), 1043);
    QCOMPARE(packet, toolFrame(true, 0xFDFD, 0x2026, 3, 4, hex("01 01 02 00 02") + packets.mid(1024, 1024)));
    QCOMPARE(Frames::gatewayAck(3, 4, 1, 2, 5, 9), toolFrame(true, 0xFDFD, 0x2026, 3, 4, hex("02 01 02 00 05 00 09")));
    QCOMPARE(Frames::gatewayAck(3, 4, 1, 2, 5, 9).size(), 21);
    QCOMPARE(Frames::gatewayStop(3, 4, 1, 2), toolFrame(true, 0xFDFD, 0x2026, 3, 4, hex("64 01 02")));
    QCOMPARE(Frames::gatewayStop(3, 4, 1, 2).size(), 17);
}

void DravicTransferTest::clearedRunFlagSendsNothing()
{
    NetPeer peer(peerAddress, ::CUdpLink::busPort());
    QVERIFY(peer.isBound());
    dravic::CUdpLink link;
    link.targetSubnet = 1;
    link.targetDevice = 2;
    QVERIFY(link.Open("127.0.0.1"));
    RunFlag stopped{false};
    quint16 index = 1, count = 0, size = 0;
    QByteArray buffer;
    quint32 length = 0;
    QVERIFY(!link.Send9600(&stopped));
    QVERIFY(!link.ReadBlock(&index, &count, &size, &buffer, &length, &stopped, 60));
    QVERIFY(!link.WriteBlock(1024, &index, 1, pattern(1024), &stopped, 60));
    QVERIFY(!link.GatewayStart(1, 1, 1024, &stopped));
    QCOMPARE(link.sentCount(), 0);
    QVERIFY(!link.Open("not an address"));
}

void DravicTransferTest::nothingFollowsTheGatewayStop()
{
    NetPeer gateway(peerAddress, ::CUdpLink::busPort());
    QVERIFY(gateway.isBound());
    dravic::CUdpLink link;
    link.targetSubnet = gatewaySubnet;
    link.targetDevice = gatewayDevice;
    link.deviceSubnet = 1;
    link.deviceId = 2;
    const QByteArray image = pattern(2 * 1024);
    const QByteArray stop = toolFrame(true, 0xFDFD, 0x2026, gatewaySubnet, gatewayDevice, hex("64 01 02"));
    const QByteArray packet2 =
        toolFrame(true, 0xFDFD, 0x2026, gatewaySubnet, gatewayDevice, hex("01 01 02 00 02") + image.mid(1024));

    // A closed link sends no stop.
    QVERIFY(!link.GatewayStop());
    QVERIFY(link.Open("127.0.0.1"));
    QVERIFY(link.GatewaySendPacket(image, 1));
    QVERIFY(link.GatewayStop());
    // A packet or an acknowledgement the worker had under way is not sent
    // after the stop, and a second stop is not sent either.
    QVERIFY(!link.GatewaySendPacket(image, 2));
    link.GatewayAck(2, 1);
    QVERIFY(!link.GatewayStop());
    QCOMPARE(link.sentCount(), 2);
    // The next transfer opens the link again and sends.
    QVERIFY(link.Open("127.0.0.1"));
    QVERIFY(link.GatewaySendPacket(image, 2));
    spinUntil([&]() { return gateway.frames().size() >= 3; });
    QCOMPARE(gateway.frames().size(), 3);
    QCOMPARE(gateway.frames().at(1), stop);
    QCOMPARE(gateway.frames().at(2), packet2);
}

void DravicTransferTest::serialRestore()
{
    BootLoader loader;
    SerialPeer peer(loader);
    QVERIFY(peer.isOpen());
    // 5000 bytes in 2048-byte blocks: 3 blocks, the last with 904 bytes of the file.
    const QByteArray image = pattern(5000);
    CSerialPortDlg page;
    page.timings = fastTimings();
    Choice choice;
    choice.port = peer.slavePath;
    choice.send = writeFile(QStringLiteral("serial.bin"), image);
    configure(page, choice);
    QVERIFY(page.isSendFileValid());
    QVERIFY(!page.isInfoFound());
    QVERIFY(runToEnd(page));

    QCOMPARE(page.messages(), QStringList{QStringLiteral("Restore successfully!")});
    QCOMPARE(page.progressText(), QStringLiteral("Package:3/3"));
    QCOMPARE(page.progressPosition(), 100);
    // No device check without an info block: entry, then the blocks.
    QCOMPARE(peer.frames.first(), toolFrame(false, 0xFDFD, 0xA154, 1, 2, hex("00 00 01 02")));
    QCOMPARE(loader.count(0x000E), 0);
    QCOMPARE(loader.blockOrder, QList<int>({1, 2, 3}));
    QCOMPARE(loader.blocks[1] + loader.blocks[2], image.left(4096));
    QCOMPARE(loader.blocks[3], image.mid(4096) + QByteArray(1144, '\xFF'));
    // The write request names the object, the block, the count and the size.
    const auto write = std::find_if(peer.frames.cbegin(), peer.frames.cend(),
                                    [](const QByteArray &f) { return BootLoader::operationOf(f) == 0xA156; });
    QVERIFY(write != peer.frames.cend());
    QCOMPARE(write->mid(12, 8), hex("01 02 00 01 00 03 08 00"));
    QVERIFY(page.controlAs<QPushButton>(1015)->isEnabled());
}

void DravicTransferTest::serialRestoreChecksTheImagesDevice_data()
{
    QTest::addColumn<int>("reply");
    QTest::addColumn<quint16>("deviceType");
    QTest::addColumn<bool>("restored");
    QTest::newRow("same type") << int(QMessageBox::NoButton) << quint16(0x4321) << true;
    QTest::newRow("other type, go on") << int(QMessageBox::No) << quint16(0x1234) << true;
    QTest::newRow("other type, stop") << int(QMessageBox::Yes) << quint16(0x1234) << false;
}

void DravicTransferTest::serialRestoreChecksTheImagesDevice()
{
    QFETCH(int, reply);
    QFETCH(quint16, deviceType);
    QFETCH(bool, restored);
    answer = QMessageBox::StandardButton(reply);
    BootLoader loader;
    loader.type = deviceType;
    SerialPeer peer(loader);
    peer.announceAfterMs = -1;
    QByteArray image = pattern(3000);
    image.replace(100, 52, infoBlock("KezIAP-bV1.0", "Dimmer 4CH", 1024, 115200, 0x4321));
    CSerialPortDlg page;
    page.timings = fastTimings();
    Choice choice;
    choice.port = peer.slavePath;
    choice.model = QStringLiteral("AVR");
    choice.send = writeFile(QStringLiteral("info.bin"), image);
    configure(page, choice);
    // The block chose "User Define" with its size and baud rate.
    QVERIFY(page.isInfoFound());
    QCOMPARE(page.infoType(), quint16(0x4321));
    QCOMPARE(page.infoText(), QStringLiteral("KezIAP-bV1.0;Dimmer 4CH;0X4321;"));
    QCOMPARE(page.controlAs<QComboBox>(1008)->currentText(), QStringLiteral("User Define"));
    QCOMPARE(page.controlAs<QComboBox>(1009)->currentText(), QStringLiteral("Firmware"));
    QCOMPARE(page.controlAs<QLineEdit>(1027)->text(), QStringLiteral("1024"));
    QCOMPARE(page.controlAs<QLineEdit>(1028)->text(), QStringLiteral("115200"));
    QVERIFY(runToEnd(page));

    QCOMPARE(peer.frames.first(), toolFrame(false, 0xFDFD, 0x000E, 1, 2, QByteArray()));
    const bool asked = deviceType != 0x4321;
    QCOMPARE(UserPrompt::asked().size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(UserPrompt::asked().constFirst().text,
                 QStringLiteral("Initialization error,verify device type failed,do you want to stop?"));
    if (!restored) {
        QCOMPARE(page.messages(), QStringList{QStringLiteral("Initialization error,verify device type failed!!!")});
        QCOMPARE(loader.count(0xA154), 0);
        return;
    }
    // The image's type in every later frame; no wait for the announcement.
    QCOMPARE(page.messages().constLast(), QStringLiteral("Restore successfully!"));
    QCOMPARE(peer.frames.at(1), toolFrame(false, 0xFDFD, 0xA154, 1, 2, hex("43 21 01 02")));
    QCOMPARE(loader.blockOrder, QList<int>({1, 2, 3}));
    for (int i = 2; i < peer.frames.size(); ++i)
        QCOMPARE(word(peer.frames.at(i), 6), quint16(0x4321));
}

void DravicTransferTest::serialOfflineDevice()
{
    BootLoader loader;
    loader.silentFor[0x000E] = 100;
    SerialPeer peer(loader);
    QByteArray image = pattern(3000);
    image.replace(10, 52, infoBlock("KezIAP-b", "x", 1024, 115200, 0x1234));
    CSerialPortDlg page;
    page.timings = fastTimings();
    Choice choice;
    choice.port = peer.slavePath;
    choice.send = writeFile(QStringLiteral("offline.bin"), image);
    configure(page, choice);
    QVERIFY(runToEnd(page));
    QCOMPARE(page.messages(), QStringList{QStringLiteral("Initialization error,the device is offline!!!")});
    // Three attempts, then nothing more.
    QCOMPARE(loader.count(0x000E), 3);
    QCOMPARE(peer.frames.size(), 3);
}

void DravicTransferTest::serialBackup()
{
    BootLoader loader;
    loader.object = pattern(200, 5);
    loader.blockLength = 64;
    SerialPeer peer(loader);
    const QString receive = writeFile(QStringLiteral("serial-backup.bin"), QByteArray(5000, 'x'));
    CSerialPortDlg page;
    page.timings = fastTimings();
    Choice choice;
    choice.port = peer.slavePath;
    choice.operation = TransferSettings::Backup;
    choice.object = QStringLiteral("Config Data");
    choice.size = QStringLiteral("64");
    choice.receive = receive;
    configure(page, choice);
    QCOMPARE(page.controlAs<QPushButton>(1015)->text(), QStringLiteral("Read"));
    QVERIFY(runToEnd(page));

    QCOMPARE(page.messages(), QStringList{QStringLiteral("Backup successfully!")});
    QCOMPARE(page.progressText(), QStringLiteral("Package:4/4"));
    // The earlier contents are replaced by the object.
    QCOMPARE(readFile(receive), loader.object);
    // Entry, then reads of blocks 1 to 4: count 0 first, then the device's.
    QCOMPARE(peer.frames.first(), toolFrame(false, 0xFDFD, 0xA154, 1, 2, hex("00 00 01 02")));
    QCOMPARE(peer.frames.at(1), toolFrame(true, 0x0000, 0xA156, 1, 2, hex("03 01 00 01 00 00 FF")));
    QCOMPARE(peer.frames.at(2), toolFrame(true, 0x0000, 0xA156, 1, 2, hex("03 01 00 02 00 04 FF")));
    QCOMPARE(loader.count(0xA156), 4);
}

void DravicTransferTest::serialReplyAmongNoise_data()
{
    QTest::addColumn<QByteArray>("noise");
    QTest::newRow("stray bytes") << hex("01 02 03 AA 04");
    // A whole bus packet from 9/9 (operation 0x0031 to 255/255).
    QTest::newRow("another device's frame") << hex("AA AA 0E 09 09 43 21 00 31 FF FF 01 64 00 8A 87");
}

void DravicTransferTest::serialReplyAmongNoise()
{
    QFETCH(QByteArray, noise);
    BootLoader loader;
    SerialPeer peer(loader);
    // Another device's chatter before each reply, and replies split in two.
    peer.noiseBefore = noise;
    peer.splitAt = 9;
    CSerialPortDlg page;
    page.timings = fastTimings();
    page.timings.replyWaitMs = 1000;
    Choice choice;
    choice.port = peer.slavePath;
    choice.mode = TransferSettings::Continue;
    choice.size = QStringLiteral("512");
    choice.send = writeFile(QStringLiteral("noise.bin"), pattern(1024));
    configure(page, choice);
    QVERIFY(runToEnd(page));
    QCOMPARE(page.messages(), QStringList{QStringLiteral("Restore successfully!")});
    // Continue: the device already runs its boot loader.
    QCOMPARE(loader.count(0xA154), 0);
    QCOMPARE(loader.blockOrder, QList<int>({1, 2}));
}

void DravicTransferTest::attemptsPerRoute_data()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("withInfoBlock");
    QTest::addColumn<quint16>("silentOperation");
    QTest::addColumn<int>("silentBlock"); // 0: every request of the operation
    QTest::addColumn<int>("silentCount");
    QTest::addColumn<int>("expectedRequests");
    QTest::addColumn<bool>("succeeds");

    const int serial = int(CTransferPageDlg::Route::Serial);
    const int network = int(CTransferPageDlg::Route::Network);
    const int normal = TransferSettings::Normal;
    const int cont = TransferSettings::Continue;
    const int restore = TransferSettings::Restore;
    const int backup = TransferSettings::Backup;
    QTest::newRow("serial entry: 10") << serial << normal << restore << false << quint16(0xA154) << 0 << 100 << 10 << false;
    QTest::newRow("serial block after the announcement: 10")
        << serial << normal << restore << false << quint16(0xA156) << 0 << 100 << 10 << false;
    QTest::newRow("serial block in Continue: 20")
        << serial << cont << restore << false << quint16(0xA156) << 1 << 19 << 20 << true;
    QTest::newRow("serial block after the device check: 20")
        << serial << normal << restore << true << quint16(0xA156) << 1 << 19 << 20 << true;
    QTest::newRow("serial read: 10") << serial << cont << backup << false << quint16(0xA156) << 0 << 100 << 10 << false;
    QTest::newRow("network entry: 10") << network << normal << restore << false << quint16(0xA154) << 0 << 100 << 10 << false;
    QTest::newRow("network first block: 60")
        << network << cont << restore << false << quint16(0xA156) << 1 << 59 << 60 << true;
    QTest::newRow("network later block: 10")
        << network << cont << restore << false << quint16(0xA156) << 2 << 100 << 10 << false;
    QTest::newRow("network first read: 60")
        << network << cont << backup << false << quint16(0xA156) << 1 << 59 << 60 << true;
}

// Silent requests counted at the device: each route makes its own number of
// attempts.
void DravicTransferTest::attemptsPerRoute()
{
    QFETCH(int, route);
    QFETCH(int, mode);
    QFETCH(int, operation);
    QFETCH(bool, withInfoBlock);
    QFETCH(quint16, silentOperation);
    QFETCH(int, silentBlock);
    QFETCH(int, silentCount);
    QFETCH(int, expectedRequests);
    QFETCH(bool, succeeds);

    BootLoader loader;
    loader.object = pattern(100);
    loader.blockLength = 64;
    int silenced = 0;
    int counted = 0;
    loader.drop = [&](const QByteArray &frame) {
        if (BootLoader::operationOf(frame) != silentOperation)
            return false;
        if (silentBlock > 0 && (frame.size() < 16 || word(frame, 14) != silentBlock))
            return false;
        ++counted;
        return silenced++ < silentCount;
    };
    QByteArray image = pattern(3000);
    if (withInfoBlock)
        image.replace(0, 52, infoBlock("KezIAP-b", "x", 1024, 115200, loader.type));
    const QString send = writeFile(QStringLiteral("attempts.bin"), image);

    std::unique_ptr<SerialPeer> serialPeer;
    std::unique_ptr<NetPeer> netPeer;
    std::unique_ptr<CTransferPageDlg> page;
    Choice choice;
    if (route == int(CTransferPageDlg::Route::Serial)) {
        serialPeer = std::make_unique<SerialPeer>(loader);
        // After the device check the tool waits for no announcement.
        if (withInfoBlock)
            serialPeer->announceAfterMs = -1;
        page = std::make_unique<CSerialPortDlg>();
        choice.port = serialPeer->slavePath;
        choice.size = QStringLiteral("1024");
    } else {
        netPeer = std::make_unique<NetPeer>(peerAddress, ::CUdpLink::busPort());
        netPeer->loader = &loader;
        page = std::make_unique<CNetworkDlg>();
        choice.port = QStringLiteral("127.0.0.1");
        choice.model = QStringLiteral("Network");
        choice.object = QStringLiteral("Firmware");
    }
    page->timings = fastTimings();
    choice.mode = mode;
    choice.operation = operation;
    choice.send = send;
    choice.receive = path(QStringLiteral("attempts-backup.bin"));
    configure(*page, choice);
    if (route == int(CTransferPageDlg::Route::Network))
        page->controlAs<QComboBox>(1009)->setCurrentIndex(0);
    QVERIFY(runToEnd(*page));
    QCOMPARE(counted, expectedRequests);
    const QString last = page->messages().value(page->messages().size() - 1);
    if (succeeds)
        QVERIFY2(last.endsWith(QStringLiteral("successfully!")), qPrintable(last));
    else
        QCOMPARE(last, QStringLiteral("Update timeout!"));
}

void DravicTransferTest::networkRestoreFrames()
{
    // The wireless-bus model's type and block size come from its row.
    database().execDML(QStringLiteral("update tbl_Device set Type=4951,Size=1024 where ID=0"));
    const auto restoreModel = qScopeGuard(
        []() { database().execDML(QStringLiteral("update tbl_Device set Type=0 where ID=0")); });
    BootLoader loader;
    NetPeer peer(peerAddress, ::CUdpLink::busPort());
    peer.loader = &loader;
    CNetworkDlg page;
    page.timings = fastTimings();
    Choice choice;
    choice.port = QStringLiteral("127.0.0.1");
    choice.model = QStringLiteral("Network");
    choice.object.clear();
    choice.send = writeFile(QStringLiteral("network.bin"), pattern(2500));
    configure(page, choice);
    // A model change selects no object.
    QCOMPARE(page.controlAs<QComboBox>(1009)->currentIndex(), -1);
    QCOMPARE(page.controlAs<QComboBox>(1009)->count(), 2);
    page.controlAs<QComboBox>(1009)->setCurrentIndex(1);
    QVERIFY(runToEnd(page));

    QCOMPARE(page.messages(), QStringList{QStringLiteral("Restore successfully!")});
    const QByteArray prefix = hex("7F 00 00 01") + QByteArray("DURAROZOZA");
    QCOMPARE(peer.datagrams.first(), prefix + toolFrame(false, 0xFDFD, 0xA154, 1, 2, hex("13 57 01 02")));
    QCOMPARE(peer.datagrams.first().size(), 31);
    QCOMPARE(peer.datagrams.at(1).size(), 1060);
    // Config Data in 1024-byte blocks of the model, its type where the source type goes.
    QCOMPARE(peer.frames().at(1).mid(4, 16), hex("FE FE 13 57 A1 56 01 02 03 02 00 01 00 03 04 00"));
    QCOMPARE(loader.blockOrder, QList<int>({1, 2, 3}));
    QCOMPARE(loader.blocks[3], pattern(2500).mid(2048) + QByteArray(1024 - 452, '\xFF'));
}

void DravicTransferTest::acknowledgedBlocks_data()
{
    QTest::addColumn<int>("mode"); // 0: the block itself, 1: the block before (once), 2: the next one, 3: the block before (always)
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QString>("message");
    const QString done = QStringLiteral("Restore successfully!");
    QTest::newRow("each block acknowledged") << 0 << QList<int>({1, 2, 3, 4, 5}) << done;
    QTest::newRow("block 2 answered with 1 once") << 1 << QList<int>({1, 2, 2, 3, 4, 5}) << done;
    QTest::newRow("answered with the next block") << 2 << QList<int>({1, 3, 5}) << done;
    // Ten sends of block 2, then the transfer gives up.
    QTest::newRow("block 2 answered with 1 always") << 3 << QList<int>({1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2})
                                                    << QStringLiteral("The device keeps asking for package 2!");
}

void DravicTransferTest::acknowledgedBlocks()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, order);
    QFETCH(QString, message);
    BootLoader loader;
    bool repeated = false;
    loader.acknowledge = [&](int k) {
        if (mode == 2)
            return k + 1;
        if (k == 2 && (mode == 3 || (mode == 1 && !repeated))) {
            repeated = true;
            return 1;
        }
        return k;
    };
    NetPeer peer(peerAddress, ::CUdpLink::busPort());
    peer.loader = &loader;
    CNetworkDlg page;
    page.timings = fastTimings();
    Choice choice;
    choice.port = QStringLiteral("127.0.0.1");
    choice.mode = TransferSettings::Continue;
    choice.model = QStringLiteral("Network");
    choice.send = writeFile(QStringLiteral("blocks.bin"), pattern(5 * 1024));
    configure(page, choice);
    page.controlAs<QComboBox>(1009)->setCurrentIndex(0);
    QVERIFY(runToEnd(page));
    QCOMPARE(page.messages(), QStringList{message});
    QCOMPARE(loader.blockOrder, order);
    QCOMPARE(loader.count(0xA154), 0);
}

void DravicTransferTest::networkBackup_data()
{
    // 0: each read answered with its block; 1: the read of block 2 answered
    // once with block 1; 2: once with block 3; 3: always with block 1.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("reads");
    QTest::addColumn<QString>("message");
    const QString done = QStringLiteral("Backup successfully!");
    QTest::newRow("each block named") << 0 << 3 << done;
    // A reply naming another block is not stored: block 2 is read again.
    QTest::newRow("block 2 answered with 1 once") << 1 << 4 << done;
    QTest::newRow("block 2 answered with 3 once") << 2 << 4 << done;
    // Ten reads of block 2, then the backup fails and writes no file.
    QTest::newRow("block 2 answered with 1 always") << 3 << 11 << QStringLiteral("The device keeps sending package 2!");
}

void DravicTransferTest::networkBackup()
{
    QFETCH(int, mode);
    QFETCH(int, reads);
    QFETCH(QString, message);
    BootLoader loader;
    loader.object = pattern(300, 9);
    loader.blockLength = 128;
    bool named = false;
    loader.readNames = [&](int k) {
        if (k != 2 || mode == 0 || (mode != 3 && named))
            return k;
        named = true;
        return mode == 2 ? 3 : 1;
    };
    NetPeer peer(peerAddress, ::CUdpLink::busPort());
    peer.loader = &loader;
    const QString receive = path(QStringLiteral("network-backup.bin"));
    CNetworkDlg page;
    page.timings = fastTimings();
    configureNetworkBackup(page, receive);
    QVERIFY(runToEnd(page));
    QCOMPARE(page.messages(), QStringList{message});
    QCOMPARE(peer.datagrams.at(1).size(), 35);
    QCOMPARE(peer.frames().at(1), toolFrame(true, 0x0000, 0xA156, 1, 2, hex("03 01 00 01 00 00 FF")));
    QCOMPARE(loader.count(0xA156), reads);
    if (mode == 3)
        QVERIFY(!QFileInfo::exists(receive));
    else
        QCOMPARE(readFile(receive), loader.object);
}

// Stop pressed while a block read waits for its reply: the backup ends
// without a file and without a failure message.
void DravicTransferTest::networkBackupStopped()
{
    BootLoader loader;
    loader.object = pattern(300, 9);
    loader.blockLength = 128;
    loader.drop = [](const QByteArray &frame) {
        return BootLoader::operationOf(frame) == 0xA156 && word(frame.mid(12), 2) == 2;
    };
    NetPeer peer(peerAddress, ::CUdpLink::busPort());
    peer.loader = &loader;
    const QString receive = path(QStringLiteral("network-stopped.bin"));
    CNetworkDlg page;
    page.timings = fastTimings();
    page.timings.replyWaitMs = 20000;
    configureNetworkBackup(page, receive);
    page.OnSend();
    spinUntil([&]() { return loader.count(0xA156) == 2; });
    QCOMPARE(loader.count(0xA156), 2);
    page.OnStop();
    spinUntil([&]() { return !page.isTransferActive(); });
    QVERIFY(!page.isTransferActive());
    QCoreApplication::processEvents();
    QCOMPARE(page.messages(), QStringList());
    QVERIFY(!QFileInfo::exists(receive));
}

void DravicTransferTest::gatewayRestore_data()
{
    QTest::addColumn<QString>("baud");
    QTest::addColumn<int>("baudCode");
    QTest::newRow("115200 baud") << "115200" << 1;
    QTest::newRow("other baud rate") << "9600" << 2;
}

void DravicTransferTest::gatewayRestore()
{
    QFETCH(QString, baud);
    QFETCH(int, baudCode);
    NetPeer gateway(peerAddress, ::CUdpLink::busPort());
    QList<int> served;
    QMap<int, QByteArray> packets;
    gateway.onFrame = [&](const QByteArray &frame) {
        if (isGatewayRequest(frame, 0x00)) {
            gateway.send(gatewayReply(hex("00 F8")));
            gateway.send(gatewayReply(hex("01 01 02 00 01")));
        } else if (isGatewayRequest(frame, 0x01)) {
            const int k = word(frame, 15);
            served << k;
            packets[k] = frame.mid(17, 1024);
            if (k < 6) {
                QByteArray request = hex("01 01 02");
                appendWord(request, quint16(k + 1));
                gateway.send(gatewayReply(request));
            }
        }
    };
    const QByteArray image = pattern(5000);
    CIndirectDlg page;
    page.timings = fastTimings();
    Choice choice;
    choice.port = QStringLiteral("127.0.0.1");
    choice.subnet = gatewaySubnet;
    choice.device = gatewayDevice;
    choice.targetSubnet = 1;
    choice.targetDevice = 2;
    choice.baud = baud;
    choice.send = writeFile(QStringLiteral("gateway.bin"), image);
    configure(page, choice);
    QVERIFY(runToEnd(page));

    QCOMPARE(page.messages(), QStringList{QStringLiteral("Restore successfully!")});
    QCOMPARE(page.progressText(), QStringLiteral("Package:6/6"));
    // 3 blocks of 2048 bytes, 6 packets of 1024; type 0 for "User Define".
    QByteArray start = hex("00 01 02 00 00 00 02 01");
    start.append(char(baudCode));
    start += hex("08 00 00 03 04 00 00 06");
    QCOMPARE(gateway.frames().first(), toolFrame(true, 0xFDFD, 0x2026, gatewaySubnet, gatewayDevice, start));
    QCOMPARE(served, QList<int>({1, 2, 3, 4, 5, 6}));
    QByteArray sent;
    for (int k = 1; k <= 6; ++k)
        sent += packets[k];
    QCOMPARE(sent, image + QByteArray(6144 - 5000, '\xFF'));
    QCOMPARE(gateway.datagrams.at(1).size(), 1057);
}

void DravicTransferTest::gatewayRequestOutsideTheImage_data()
{
    QTest::addColumn<int>("request");
    QTest::newRow("packet beyond the image") << 7;
    QTest::newRow("packet 0") << 0;
    QTest::newRow("packet 65535") << 65535;
}

void DravicTransferTest::gatewayRequestOutsideTheImage()
{
    QFETCH(int, request);
    NetPeer gateway(peerAddress, ::CUdpLink::busPort());
    QList<int> served;
    gateway.onFrame = [&](const QByteArray &frame) {
        if (isGatewayRequest(frame, 0x00)) {
            gateway.send(gatewayReply(hex("00 F8")));
            gateway.send(gatewayReply(hex("01 01 02 00 01")));
        } else if (isGatewayRequest(frame, 0x01)) {
            served << word(frame, 15);
            QByteArray next = hex("01 01 02");
            appendWord(next, quint16(request));
            gateway.send(gatewayReply(next));
        }
    };
    CIndirectDlg page;
    page.timings = fastTimings();
    Choice choice;
    choice.port = QStringLiteral("127.0.0.1");
    choice.subnet = gatewaySubnet;
    choice.device = gatewayDevice;
    choice.send = writeFile(QStringLiteral("outside.bin"), pattern(5000));
    configure(page, choice);
    QVERIFY(runToEnd(page));
    // Packet 1 went; the request outside the six packets was refused.
    QCOMPARE(served, QList<int>({1}));
    QCOMPARE(page.messages(), QStringList{QStringLiteral("Update timeout!")});
}

void DravicTransferTest::gatewayStopsAskingEarly()
{
    NetPeer gateway(peerAddress, ::CUdpLink::busPort());
    gateway.onFrame = [&](const QByteArray &frame) {
        if (isGatewayRequest(frame, 0x00)) {
            gateway.send(gatewayReply(hex("00 F8")));
            gateway.send(gatewayReply(hex("01 01 02 00 01")));
        } else if (isGatewayRequest(frame, 0x01) && word(frame, 15) < 4) {
            QByteArray next = hex("01 01 02");
            appendWord(next, quint16(word(frame, 15) + 1));
            gateway.send(gatewayReply(next));
        }
    };
    CIndirectDlg page;
    page.timings = fastTimings();
    Choice choice;
    choice.port = QStringLiteral("127.0.0.1");
    choice.subnet = gatewaySubnet;
    choice.device = gatewayDevice;
    choice.send = writeFile(QStringLiteral("early.bin"), pattern(5000));
    configure(page, choice);
    QVERIFY(runToEnd(page));
    QCOMPARE(page.messages(), QStringList{QStringLiteral("Update timeout!")});
    QCOMPARE(page.progressText(), QStringLiteral("Package:4/6"));
}

void DravicTransferTest::stopSendsTheGatewayStop()
{
    NetPeer gateway(peerAddress, ::CUdpLink::busPort());
    int packetsSeen = 0;
    gateway.onFrame = [&](const QByteArray &frame) {
        if (isGatewayRequest(frame, 0x00)) {
            gateway.send(gatewayReply(hex("00 F8")));
            gateway.send(gatewayReply(hex("01 01 02 00 01")));
        } else if (isGatewayRequest(frame, 0x01)) {
            ++packetsSeen;
        }
    };
    CIndirectDlg page;
    page.timings = fastTimings();
    page.timings.gatewayNextWaitMs = 20000;
    Choice choice;
    choice.port = QStringLiteral("127.0.0.1");
    choice.subnet = gatewaySubnet;
    choice.device = gatewayDevice;
    choice.send = writeFile(QStringLiteral("stop.bin"), pattern(5000));
    configure(page, choice);
    page.OnSend();
    QVERIFY(page.isTransferActive());
    spinUntil([&]() { return packetsSeen == 1; });
    QCOMPARE(packetsSeen, 1);
    // Stopped while it waits for the next request (not in the moment between
    // the send and that wait, where a stop ends the loop without a word).
    spinUntil([&]() { return page.progressText().startsWith(QStringLiteral("Package:1/")); });
    QTest::qWait(200);
    page.OnStop();
    spinUntil([&]() { return !page.isTransferActive(); });
    QVERIFY(!page.isTransferActive());
    // The worker has ended, so all it sent is waiting at the gateway: once the
    // stop is read, so is every frame, and the stop must be the last.
    const QByteArray stop = toolFrame(true, 0xFDFD, 0x2026, gatewaySubnet, gatewayDevice, hex("64 01 02"));
    spinUntil([&]() { return gateway.frames().contains(stop); });
    QCoreApplication::processEvents();
    QCOMPARE(gateway.frames().constLast(), stop);
    // A stop by the user is no time-out.
    QCoreApplication::processEvents();
    QCOMPARE(page.messages(), QStringList());
}

void DravicTransferTest::gatewayBackup()
{
    NetPeer gateway(peerAddress, ::CUdpLink::busPort());
    const QByteArray object = pattern(3 * 1024, 3);
    QList<QByteArray> acks;
    const auto packet = [&](uchar subnet, int k) {
        QByteArray body;
        body.append(char(0x02)).append(char(subnet)).append(char(2));
        appendWord(body, quint16(k));
        appendWord(body, 3);
        body += object.mid((k - 1) * 1024, 1024);
        return gatewayReply(body);
    };
    gateway.onFrame = [&](const QByteArray &frame) {
        if (isGatewayRequest(frame, 0x00)) {
            gateway.send(gatewayReply(hex("00 F8")));
            // Another device's packet is not this backup's.
            gateway.send(packet(9, 1));
            gateway.send(packet(1, 1));
        } else if (isGatewayRequest(frame, 0x02)) {
            acks << frame;
            const int k = word(frame, 15);
            if (acks.size() == 1)
                gateway.send(packet(1, 1)); // a repeated packet is written once
            else if (k < 3)
                gateway.send(packet(1, k + 1));
        }
    };
    const QString receive = writeFile(QStringLiteral("gateway-backup.bin"), QByteArray("earlier contents"));
    CIndirectDlg page;
    page.timings = fastTimings();
    Choice choice;
    choice.port = QStringLiteral("127.0.0.1");
    choice.operation = TransferSettings::Backup;
    choice.subnet = gatewaySubnet;
    choice.device = gatewayDevice;
    choice.object = QStringLiteral("Picture Data");
    choice.receive = receive;
    configure(page, choice);
    QVERIFY(runToEnd(page));

    QCOMPARE(page.messages(), QStringList{QStringLiteral("Backup successfully!")});
    QCOMPARE(readFile(receive), object);
    // A backup names 0xFFFF blocks and packets; every packet is acknowledged.
    QCOMPARE(gateway.frames().first(),
             toolFrame(true, 0xFDFD, 0x2026, gatewaySubnet, gatewayDevice,
                       hex("00 01 02 00 00 00 01 02 01 08 00 FF FF 04 00 FF FF")));
    QCOMPARE(acks.size(), 4);
    QCOMPARE(acks.at(0), toolFrame(true, 0xFDFD, 0x2026, gatewaySubnet, gatewayDevice, hex("02 01 02 00 01 00 03")));
    QCOMPARE(acks.at(3), toolFrame(true, 0xFDFD, 0x2026, gatewaySubnet, gatewayDevice, hex("02 01 02 00 03 00 03")));
}

void DravicTransferTest::gatewayBackupPushOrder_data()
{
    QTest::addColumn<QList<int>>("pushed");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing pushed") << QList<int>{} << "Update timeout!";
    QTest::newRow("quiet after packet 1") << QList<int>{1} << "Update timeout!";
    QTest::newRow("packet 2 skipped") << QList<int>{1, 3} << "Package 2 never arrived!";
    QTest::newRow("packet 1 skipped") << QList<int>{2, 3} << "Package 1 never arrived!";
    QTest::newRow("out of order") << QList<int>{1, 3, 2} << "Backup successfully!";
}

void DravicTransferTest::gatewayBackupPushOrder()
{
    QFETCH(QList<int>, pushed);
    QFETCH(QString, message);
    NetPeer gateway(peerAddress, ::CUdpLink::busPort());
    const QByteArray object = pattern(3 * 1024, 5);
    const auto packet = [&](int k) {
        QByteArray body;
        body.append(char(0x02)).append(char(1)).append(char(2));
        appendWord(body, quint16(k));
        appendWord(body, 3);
        body += object.mid((k - 1) * 1024, 1024);
        return gatewayReply(body);
    };
    int next = 0;
    gateway.onFrame = [&](const QByteArray &frame) {
        if (isGatewayRequest(frame, 0x00))
            gateway.send(gatewayReply(hex("00 F8")));
        // Each acknowledgement (and the start) brings the next pushed packet.
        if ((isGatewayRequest(frame, 0x00) || isGatewayRequest(frame, 0x02)) && next < pushed.size())
            gateway.send(packet(pushed.at(next++)));
    };
    const QString receive = writeFile(QStringLiteral("pushed-backup.bin"), QByteArray("good old backup"));
    CIndirectDlg page;
    page.timings = fastTimings();
    Choice choice;
    choice.port = QStringLiteral("127.0.0.1");
    choice.operation = TransferSettings::Backup;
    choice.subnet = gatewaySubnet;
    choice.device = gatewayDevice;
    choice.receive = receive;
    configure(page, choice);
    QVERIFY(runToEnd(page));

    QCOMPARE(page.messages(), QStringList{message});
    if (message == QLatin1String("Backup successfully!"))
        QCOMPARE(readFile(receive), object);
    else // a failed backup leaves the earlier file as it was
        QCOMPARE(readFile(receive), QByteArray("good old backup"));
}

void DravicTransferTest::refusedImages_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("block size above 4096") << "4097" << "ok" << "Invalid block size!";
    QTest::newRow("more than 65535 blocks") << "1" << "large" << "Invalid block size!";
    QTest::newRow("empty file") << "1024" << "empty" << "Open file failed!";
    QTest::newRow("missing file") << "1024" << "missing" << "Send file path invalid!";
}

void DravicTransferTest::refusedImages()
{
    QFETCH(QString, size);
    QFETCH(QString, file);
    QFETCH(QString, message);
    NetPeer gateway(peerAddress, ::CUdpLink::busPort());
    CIndirectDlg page;
    page.timings = fastTimings();
    Choice choice;
    choice.port = QStringLiteral("127.0.0.1");
    choice.subnet = gatewaySubnet;
    choice.device = gatewayDevice;
    choice.size = size;
    choice.send = writeFile(QStringLiteral("refused.bin"), file == QLatin1String("large") ? QByteArray(65536, 'a')
                                                                                         : pattern(100));
    configure(page, choice);
    if (file == QLatin1String("empty"))
        writeFile(QStringLiteral("refused.bin"), QByteArray());
    else if (file == QLatin1String("missing"))
        QFile::remove(path(QStringLiteral("refused.bin")));
    QVERIFY(runToEnd(page));
    QCOMPARE(page.messages(), QStringList{message});
    // Nothing went to the gateway.
    QVERIFY(gateway.datagrams.isEmpty());
}

QTEST_MAIN(DravicTransferTest)
#include "tst_dravic_transfer.moc"
