// The panels' Image Setting pages: the picture byte formats, the chunked
// transfer, the gallery, and what the pages send to and take from the
// simulated panel.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "globals.h"
#include "imagegallerydlg.h"
#include "imagesettingpages.h"
#include "orvelpanelpictures.h"
#include "pagefixture.h"
#include "panelpicturecodec.h"
#include "panelpicturetransfer.h"
#include "picturecells.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using namespace BusRequests;
using namespace PanelPicture;

// init() opens the bus on this loopback address and gives the simulated panel the same one, so the
// pages' requests reach it without leaving the machine.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// A colour of 0 gives black: RGB32 ignores the alpha byte, and pixel() reads back as qRgb(0, 0,
// 0).
QImage filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A panel of our own for the transfer: it records each request and answers
// with the chunk number that ack() gives for the one asked.
struct FakePanel
{
    QList<QByteArray> requests;
    // By default the chunk asked for is acknowledged as is. A test replaces this to make the panel
    // jump ahead, for example 5 answered as 7.
    std::function<int(int chunk)> ack = [](int chunk) { return chunk; };
    // Goes back as byte 0 of the reply. The transfers here ask with kind 2, so another value
    // stands for a reply to some other picture.
    int kind = 2;
    // The chunk total and the data size matter to read replies alone (0xA132); a write reply
    // leaves both out. The size goes into one byte, so it must stay at or below 255.
    int count = 1;
    int dataBytes = 0;

    PanelPictureTransfer::Call call()
    {
        // The function holds a pointer to this object, so the panel must outlive the transfer.
        // After copying a FakePanel, take call() from the copy, or the requests land in the old
        // one's list.
        return [this](const BusOperation &operation, const QByteArray &data) {
            requests << data;
            // The uchar casts matter where char is signed: a low byte of 0x80 or more would
            // otherwise smear its sign over the high byte.
            const int chunk = uchar(data.at(3)) << 8 | uchar(data.at(4));
            const int acked = ack(chunk);
            QByteArray reply(8, '\0');
            reply[0] = char(kind);
            reply[3] = char(acked >> 8);
            reply[4] = char(acked);
            // A read reply carries count, size and data behind the chunk number. The data bytes
            // repeat the number asked for, not the acknowledged one, so a test can see in its
            // buffer which request filled which place.
            if (operation.code == 0xA132) {
                reply[5] = char(count >> 8);
                reply[6] = char(count);
                reply[7] = char(dataBytes);
                reply += QByteArray(dataBytes, char(chunk));
            }
            return BusReply(BusReply::Ok, reply);
        };
    }
};

// Takes the chunk number from bytes 3 and 4, high byte first: a request starting 02 01 95 00 08
// gives 8. The request must hold at least five bytes.
int chunkOf(const QByteArray &request)
{
    return uchar(request.at(3)) << 8 | uchar(request.at(4));
}

// A picture chunk's reply to a request datagram: the chunk asked for, of count.
QByteArray pictureReply(const QByteArray &datagram, int count, const QByteArray &data)
{
    // The first five bytes of the request (kind, two of number, two of chunk) go back unchanged,
    // so the reply always matches what was asked. The data size has one byte here too, which
    // limits data to 255 bytes.
    QByteArray reply = contentOf(datagram).left(5);
    reply += char(count >> 8);
    reply += char(count);
    reply += char(data.size());
    return reply + data;
}

// A picture cell's own button by its text.
QPushButton *cellButton(QWidget *cell, const QString &text)
{
    // The search goes through nested children as well and takes the first button whose text
    // matches exactly; with none it ends in a null pointer.
    for (QPushButton *button : cell->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// A real gesture on a picture label, as the user makes it: "press" (left
// press and release), "double click" or "right click"; a gallery it opens
// is closed unpicked. Whether one opened.
bool gestureOpensGallery(QWidget *label, const QString &gesture)
{
    // Shared with the timer's lambda rather than kept as a plain local, so the flag stays valid
    // whenever the timer runs. The timer is set before the gesture because a modal gallery would
    // block inside the mouse event, and then just its own event loop can run the code that closes
    // it.
    auto opened = std::make_shared<bool>(false);
    QTimer::singleShot(0, [opened] {
        if (auto *gallery = qobject_cast<ImageGalleryDlg *>(QApplication::activeModalWidget())) {
            *opened = true;
            // Rejecting leaves the cell's picture numbers as they were, so a test can go on to
            // check what Write sends.
            gallery->reject();
        }
    });
    const QPoint at = label->rect().center();
    // "press" and "double click" both use the left button; just "right click" changes it.
    const Qt::MouseButton button = gesture == QLatin1String("right click") ? Qt::RightButton : Qt::LeftButton;
    QTest::mousePress(label, button, Qt::NoModifier, at);
    QTest::mouseRelease(label, button, Qt::NoModifier, at);
    if (gesture == QLatin1String("double click")) {
        // As the window system delivers one: the double click and its release after the first press.
        QTest::mouseDClick(label, button, Qt::NoModifier, at);
        QTest::mouseRelease(label, button, Qt::NoModifier, at);
    }
    // When no gallery opened, the timer is still waiting. It has to run here, or it would fire in
    // the next gesture and close that gallery while reporting to this call's flag.
    QCoreApplication::processEvents();
    return *opened;
}

bool pressOpensGallery(QWidget *label)
{
    return gestureOpensGallery(label, QStringLiteral("press"));
}

// The key-picture table of one group as the panel answers it: the group
// byte, then an OFF and an ON number per key; key 1 of group 1 holds OFF
// 31 and ON 41.
QByteArray groupTable(const QByteArray &request, int keys)
{
    // Four bytes per key, two for each number: 25 bytes for a group of six keys, 49 for one of
    // twelve. Keys not filled in below hold 0 for both pictures.
    QByteArray reply = request.left(1) + QByteArray(4 * keys, '\0');
    if (request.at(0) == 1)
        reply.replace(1, 4, hex("00 1f 00 29"));
    return reply;
}

} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around each test and each of its
// data rows. The bus and the simulated panel are therefore new for a row, while the picture
// folders under home stay for the whole run, so a test saves the cache files it depends on itself.
class TestPanelImages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // Folder the run works in, set once by initTestCase() and also handed to the program as its
    // appDirPath.
    QString home;

    template<typename Page>
    void open(Page &page)
    {
        // The first three values must be the same as those given to SimDevice in init(), since
        // they are what page and simulated panel have in common.
        page.setDeviceContext(1, 2, 0x8150, QStringLiteral("1-2-Panel"), QStringLiteral("X"), QString());
        page.show();
    }

private slots:
    void initTestCase()
    {
        home = PageFixture::prepare();
        appDirPath = home;
        // The folders must exist before a picture is written, because QImage::save() does not
        // create missing ones.
        for (const char *folder : {"/skin/picture/on", "/skin/picture/off", "/skin/picture/bw"})
            QDir().mkpath(home + QLatin1String(folder));
    }

    // Runs before each data row as well. The bus comes first, as the simulated panel is then built
    // on its port; if the bus does not open, the test is skipped and marked as failed.
    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0x8150, this);
        // Stands for the firmware version, which the pages ask for on refresh; a test that
        // silences 0xEFFD makes the read fail.
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
        // A written chunk is acknowledged with its kind, number and chunk number.
        device->setResponder(0xA134, [](const QByteArray &datagram) { return contentOf(datagram).left(5); });
        // Prompts are answered with OK right away, so that no message box waits for a user. A test
        // that needs a file name sets its own responder over this one.
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Ok, {}}; });
    }

    // Runs after a failed test too. The responder must go, since
    // galleryGivesNumbersAndCacheFiles() installs one that refers to a local variable of its own.
    // The pages are locals of the tests and are gone by now, so the panel can be deleted before
    // the sockets close.
    void cleanup()
    {
        UserPrompt::clearResponder();
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    // The rows fit rounding to the nearest step before the low bits are dropped: blue 117 + 4 =
    // 121, and 121 / 8 gives 15; green 4 + 2 = 6, and 6 / 4 gives 1; together 00 2f. Decoding
    // repeats the top bits in the freed low ones, so 15 (01111) becomes 01111011, which is 123.
    void rgb565BothWays_data()
    {
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QRgb>("decoded");
        QTest::newRow("white") << qRgb(255, 255, 255) << hex("ff ff") << qRgb(255, 255, 255);
        QTest::newRow("black") << qRgb(0, 0, 0) << hex("00 00") << qRgb(0, 0, 0);
        // One below the values in the next row: 243 gives 30 of 31 and 249 gives 62 of 63, packed
        // as f7 de. From 244 and 250 on, the channels reach their maximum, so the pair of rows
        // pins the exact edge.
        QTest::newRow("just below saturation") << qRgb(243, 249, 243) << hex("f7 de") << qRgb(247, 251, 247);
        QTest::newRow("saturates") << qRgb(244, 250, 244) << hex("ff ff") << qRgb(255, 255, 255);
        QTest::newRow("dark blue") << qRgb(2, 4, 117) << hex("00 2f") << qRgb(0, 4, 123);
        QTest::newRow("red") << qRgb(255, 0, 0) << hex("f8 00") << qRgb(255, 0, 0);
        QTest::newRow("green") << qRgb(0, 255, 0) << hex("07 e0") << qRgb(0, 255, 0);
        QTest::newRow("blue") << qRgb(0, 0, 255) << hex("00 1f") << qRgb(0, 0, 255);
        QTest::newRow("mid grey") << qRgb(128, 128, 128) << hex("84 10") << qRgb(132, 130, 132);
    }

    // Checks one colour as a single value, back again, and then over a whole 64 x 64 block.
    // Decoding starts from the expected bytes, not from the encoder's result, so a mistake in one
    // direction cannot hide one in the other.
    void rgb565BothWays()
    {
        QFETCH(QRgb, colour);
        QFETCH(QByteArray, bytes);
        QFETCH(QRgb, decoded);
        const quint16 value = toRgb565(colour);
        QByteArray got;
        got.append(char(value >> 8)).append(char(value));
        QCOMPARE(got, bytes);
        QCOMPARE(fromRgb565(uchar(bytes.at(0)), uchar(bytes.at(1))), decoded | 0xFF000000u);
        // A whole block: rows from the top, high byte first.
        std::vector<uchar> block(8192, 0);
        QCOMPARE(encodeRgb565(filled(64, 64, colour), block.data(), 8192, 64, 64), 8192);
        // The last pixel lies at byte 2 * (64 * 64 - 1) = 8190; finding the colour there shows
        // that the block was filled to its end.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(block.data()) + 8190, 2), bytes);
    }

    // The encoder returns the bytes it wrote, two per pixel: 75 * 75 * 2 = 11250. A buffer one
    // byte too small (8191 for 8192) gives 0 instead of a cut picture.
    void blockLengthsAndBounds()
    {
        std::vector<uchar> block(20000, 0);
        QCOMPARE(encodeRgb565(filled(75, 75, 0), block.data(), 20000, 75, 75), 11250);
        QCOMPARE(encodeRgb565(filled(64, 64, 0), block.data(), 8191, 64, 64), 0);
        // A picture of another size is scaled to the cell, aspect ignored.
        QCOMPARE(encodeRgb565(filled(75, 75, qRgb(255, 0, 0)), block.data(), 8192, 64, 64), 8192);
        // The high byte of pure red, f8 00: the scaled picture really was written, beyond the
        // right length being returned.
        QCOMPARE(block[0], uchar(0xF8));
        // One byte short of the block decodes to nothing.
        QVERIFY(decodeRgb565(block.data(), 8191, 64, 64).isNull());
        QVERIFY(!decodeRgb565(block.data(), 8192, 64, 64).isNull());
    }

    // In this format a byte holds eight pixels of a row, the highest bit leftmost, and a set bit
    // is black. 192 x 64 pixels therefore take 1536 bytes. Pixels beyond the given data stay
    // white.
    void rowPackedPictures()
    {
        std::vector<uchar> block(1536, 0);
        block[0] = 0x80;
        QImage image = decodeRowPacked(block.data(), 1536, 192, 64);
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(1, 0), qRgb(255, 255, 255));
        // 100 bytes of black fill the first 800 pixels; the rest stay white.
        std::fill(block.begin(), block.begin() + 100, 0xFF);
        image = decodeRowPacked(block.data(), 100, 192, 64);
        // Pixel 799 is column 31 of row 4 (4 * 192 = 768) and pixel 800 is the one to its right,
        // so this checks both sides of the point where the data ends.
        QCOMPARE(image.pixel(799 % 192, 799 / 192), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(800 % 192, 800 / 192), qRgb(255, 255, 255));

        // Dark below a weighted brightness of 128.
        QImage picture = filled(192, 64, qRgb(128, 128, 128));
        // One pixel at 127 in a picture of 128 lies just under the limit, so its bit alone is set:
        // 0x80 in the first byte. The second byte still held 0xFF from the fill above, so 0x00
        // there shows that the encoder clears bits too.
        picture.setPixel(0, 0, qRgb(127, 127, 127));
        QCOMPARE(encodeRowPacked(picture, block.data(), 1536, 192, 64), 1536);
        QCOMPARE(block[0], uchar(0x80));
        QCOMPARE(block[1], uchar(0x00));
        // 160 * 40 / 8 = 800, so a buffer of exactly the needed size is accepted.
        QCOMPARE(encodeRowPacked(picture, block.data(), 800, 160, 40), 800);
        // A picture smaller than the cell is read only inside its bounds.
        QCOMPARE(encodeRowPacked(filled(48, 48, 0), block.data(), 1536, 192, 64), 1536);
        // Byte 6 holds columns 48 to 55 of row 0, just right of the 48 pixel wide black picture.
        // It stays 0, as this encoder, unlike encodeRgb565(), does not scale the picture up to the
        // cell.
        QCOMPARE(block[6], uchar(0x00));
    }

    // Here a byte holds eight pixels down a column, the lowest bit on top, and a set bit is white,
    // the reverse of the row format. Bytes run along a band of eight rows, so 48 x 48 pixels take
    // 6 bands of 48 bytes, 288 in all.
    void columnPackedPictures()
    {
        std::vector<uchar> block(288, 0);
        block[0] = 0x01;
        QImage image = decodeColumnPacked(block.data(), 288, 48, 48);
        QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
        for (int y = 1; y < 8; ++y)
            QCOMPARE(image.pixel(0, y), qRgb(0, 0, 0));
        // 48 bytes are exactly the first band. Its last pixel is (47, 7), and (0, 8) opens the
        // next band; without data that one decodes to black, where the row format gives white.
        std::fill(block.begin(), block.begin() + 48, 0xFF);
        image = decodeColumnPacked(block.data(), 48, 48, 48);
        QCOMPARE(image.pixel(47, 7), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(0, 8), qRgb(0, 0, 0));

        // Only pure white is lit.
        QImage picture = filled(48, 48, qRgb(254, 255, 255));
        // Pixel (1, 2) is the second column and third row, so it belongs to byte 1, bit 2: 0x04.
        // The rest of the picture is a hair off white and leaves its bits clear.
        picture.setPixel(1, 2, qRgb(255, 255, 255));
        QCOMPARE(encodeColumnPacked(picture, block.data(), 288, 48, 48), 288);
        QCOMPARE(block[0], uchar(0x00));
        QCOMPARE(block[1], uchar(0x04));
    }

    // The chunk count is the length divided by the chunk size, rounded up: 11250 / 192 gives 59,
    // and after 58 full chunks (11136 bytes) 114 bytes remain. The first row needs 256 chunks,
    // which checks that the high byte of the count is sent.
    void writeInChunks_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("chunk");
        QTest::addColumn<int>("chunks");
        QTest::addColumn<QByteArray>("countBytes");
        QTest::addColumn<int>("lastData");
        QTest::newRow("64 x 64 icon") << 8192 << 32 << 256 << hex("01 00") << 32;
        QTest::newRow("75 x 75 icon") << 11250 << 192 << 59 << hex("00 3b") << 114;
        QTest::newRow("160 x 40 comment") << 800 << 192 << 5 << hex("00 05") << 32;
        QTest::newRow("192 x 64 comment") << 1536 << 32 << 48 << hex("00 30") << 32;
        QTest::newRow("48 x 48 icon") << 288 << 32 << 9 << hex("00 09") << 32;
    }

    void writeInChunks()
    {
        QFETCH(int, length);
        QFETCH(int, chunk);
        QFETCH(int, chunks);
        QFETCH(QByteArray, countBytes);
        QFETCH(int, lastData);
        FakePanel panel;
        std::vector<uchar> data{};
        data.resize(size_t(length));
        // Each byte holds the number of the chunk it belongs to, so the first data byte of a
        // request tells which slice was sent. The numbers go up to 255 in the longest row and so
        // still fit one byte.
        for (int i = 0; i < length; ++i)
            data[size_t(i)] = uchar(i / chunk);
        QVERIFY(PanelPictureTransfer::writeImageData(panel.call(), 2, 405, data.data(), length, chunk));
        QCOMPARE(panel.requests.size(), chunks);
        for (int i = 0; i < chunks; ++i) {
            const QByteArray &request = panel.requests.at(i);
            // The request starts with the kind (2) and the picture number, high byte first: 405 is
            // 01 95. Chunk number, chunk count, data size and the data follow, which puts the
            // first data byte at index 8.
            QCOMPARE(request.left(3), hex("02 01 95"));
            QCOMPARE(chunkOf(request), i);
            QCOMPARE(request.mid(5, 2), countBytes);
            // The last chunk carries just the remainder and says so in its size byte; it is not
            // filled up to the full chunk size.
            const int size = i == chunks - 1 ? lastData : chunk;
            QCOMPARE(uchar(request.at(7)), uchar(size));
            QCOMPARE(request.size(), 8 + size);
            QCOMPARE(request.at(8), char(i));
        }
    }

    void transferFollowsTheDevicesChunkNumber()
    {
        // Chunk 5 acknowledged as 7: chunk 8 goes next, with the data after chunk 5.
        FakePanel panel;
        panel.ack = [](int chunk) { return chunk == 5 ? 7 : chunk; };
        std::vector<uchar> data(320);
        for (int i = 0; i < 320; ++i)
            data[size_t(i)] = uchar(i / 32);
        QVERIFY(PanelPictureTransfer::writeImageData(panel.call(), 2, 404, data.data(), 320, 32));
        // Requests 0 to 5 ask for chunks 0 to 5. The answer 7 moves the count on, so request 6 is
        // chunk 8, yet its data is slice 6: the chunk number jumps, the position in the data does
        // not.
        QCOMPARE(chunkOf(panel.requests.at(6)), 8);
        QCOMPARE(panel.requests.at(6).at(8), char(6));
        // Ten chunks were announced for 320 bytes, but 6 and 7 are never sent: 0 to 5, then 8 and
        // 9, make eight requests. The transfer ends by chunk number, not by data used up.
        QCOMPARE(panel.requests.size(), 8);

        FakePanel reader;
        reader.ack = [](int chunk) { return chunk == 5 ? 7 : chunk; };
        reader.count = 10;
        reader.dataBytes = 4;
        std::vector<uchar> buffer(10000, 0);
        int length = 0;
        QVERIFY(PanelPictureTransfer::readImageData(reader.call(), 2, 404, buffer.data(), 10000, length));
        QCOMPARE(chunkOf(reader.requests.at(6)), 8);
        // Reading follows the same rule: eight replies of four bytes are laid one after the other,
        // with no gap left for the chunks jumped over.
        QCOMPARE(length, 8 * 4);

        // Nothing to send sends nothing and fails.
        FakePanel idle;
        QVERIFY(!PanelPictureTransfer::writeImageData(idle.call(), 2, 404, data.data(), 0, 32));
        QVERIFY(idle.requests.isEmpty());
        // Another picture kind in the reply ends the transfer at once.
        FakePanel other;
        other.kind = 1;
        QVERIFY(!PanelPictureTransfer::writeImageData(other.call(), 2, 404, data.data(), 320, 32));
        QCOMPARE(other.requests.size(), 1);
    }

    // Forty-one chunks of 200 bytes make 8200, enough to cover the 8192 bytes of a 64 x 64
    // picture. The length returned counts what arrived, the surplus included.
    void readCollectsChunksWithinTheBuffer()
    {
        FakePanel panel;
        panel.count = 41;
        panel.dataBytes = 200;
        std::vector<uchar> buffer(10000, 0);
        int length = 0;
        QVERIFY(PanelPictureTransfer::readImageData(panel.call(), 2, 401, buffer.data(), 10000, length));
        QCOMPARE(length, 8200);
        // A read request is the five byte head alone: kind 2, number 401 (01 91) and chunk 0, with
        // neither count nor size.
        QCOMPARE(panel.requests.first(), hex("02 01 91 00 00"));
        // The last byte received holds 40, the number of the last chunk, so the chunks landed in
        // order up to the end.
        QCOMPARE(buffer[8199], uchar(40));
        // The same picture does not fit 8000 bytes: the read fails.
        FakePanel again = panel;
        // The copy also took over the requests already recorded, which would spoil the count
        // below.
        again.requests.clear();
        QVERIFY(!PanelPictureTransfer::readImageData(again.call(), 2, 401, buffer.data(), 8000, length));
        // Forty chunks fill the 8000 bytes exactly, so the failure comes with the forty-first
        // reply and not before it.
        QCOMPARE(again.requests.size(), 41);
    }

    // Goes through picking a collection picture, browsing for a file of the wrong and then the
    // right size, and the numbering of user pictures. With OK the gallery stores the picture in
    // the cell's cache file and leaves its number in flagNO.
    void galleryGivesNumbersAndCacheFiles()
    {
        ImageGalleryDlg gallery;
        gallery.imageNO = 3;
        gallery.imageWidth = 64;
        gallery.imageHeight = 64;
        // Makes this the OFF picture of the cell, as the cache file checked below shows. The
        // second gallery leaves the type alone and writes the ON file.
        gallery.imageType = 1;
        gallery.loadGallery();
        QCOMPARE(gallery.list()->count(), 360);
        QCOMPARE(gallery.list()->item(0)->text(), QStringLiteral("000.gif"));
        QCOMPARE(gallery.list()->item(0)->background().color(), QColor(2, 4, 117));
        // Looked up by its text rather than by row, so the test does not depend on the order of
        // the list; the number in the name, 012, is the one that comes out in flagNO.
        const QList<QListWidgetItem *> twelve = gallery.list()->findItems(QStringLiteral("012.gif"), Qt::MatchExactly);
        QCOMPARE(twelve.size(), 1);
        gallery.previewListWidgetItemClicked(twelve.first());
        gallery.pushButtonOk_clicked();
        QCOMPARE(gallery.flagNO, 12);
        const QImage off(cacheFile(Off, 3));
        QCOMPARE(off.size(), QSize(64, 64));
        QCOMPARE(off.pixel(63, 63), qRgb(2, 4, 117));

        // A browsed file of the cell's size gets the cell's user number.
        const QString file = home + QStringLiteral("/lamp.png");
        QVERIFY(filled(64, 64, qRgb(10, 200, 30)).save(file));
        const QString wrong = home + QStringLiteral("/wide.png");
        QVERIFY(filled(65, 64, 0).save(wrong));
        QString answer = wrong;
        // Holds answer by reference, so the assignment further down changes what the next prompt
        // returns without a new responder.
        UserPrompt::setResponder([&answer](const UserPrompt::Request &) { return UserPrompt::Answer{{}, answer}; });
        ImageGalleryDlg browse;
        browse.imageNO = 3;
        browse.imageWidth = 64;
        browse.imageHeight = 64;
        browse.loadGallery();
        QSignalSpy said(&browse, &MyDialog::signalsMessage);
        browse.pushButtonBrowse_clicked();
        QCOMPARE(messages(said), QStringList({"Pixel of image must be 64X64 in the lighting icon mode!"}));
        // The refused file leaves no trace: the dialog still counts as not browsed, and the same
        // dialog can take the right file next.
        QVERIFY(!browse.browsed);
        answer = file;
        browse.pushButtonBrowse_clicked();
        QVERIFY(browse.browsed);
        browse.pushButtonOk_clicked();
        QCOMPARE(browse.flagNO, 405);
        QCOMPARE(QImage(cacheFile(On, 3)).pixel(0, 0), qRgb(10, 200, 30));
        // The numbers fit a base of 400 or 600, plus two per cell, plus one for ON: cell 12 of the
        // 75 x 75 page gives 600 + 22 + 1 = 623, and cell 30 of the 64 x 64 page gives 400 + 58 =
        // 458. Cell 3 has 404 and 405 in the same way.
        QCOMPARE(ImageGalleryDlg::userPictureNumber(1, 12, true), 623);
        QCOMPARE(ImageGalleryDlg::userPictureNumber(0, 30, false), 458);

        ImageGalleryDlg mono;
        mono.galleryMode = 2;
        mono.loadGallery();
        QCOMPARE(mono.list()->count(), 24);
    }

    // A refresh asks for the five groups one by one, six keys each, and fills both number lists
    // and the cells from the replies. The second half breaks off at group 3 and checks that the
    // numbers from the first read cannot be written any more.
    void readAllFillsTheCellsFromTheTable()
    {
        ImageSettingTemplate0 page;
        open(page);
        device->setResponder(0xA146, [](const QByteArray &datagram) {
            const QByteArray request = contentOf(datagram);
            QByteArray reply = request.left(1) + QByteArray(24, '\0');
            // OFF comes before ON in the table: 00 05 is OFF 5, and 01 91 is ON 401, which is cell
            // 1's own ON picture.
            if (request.at(0) == 1)
                reply.replace(1, 4, hex("00 05 01 91"));
            return reply;
        });
        // A cell says which numbers it holds; none before a read, or the
        // gallery's choice of one picture.
        QCOMPARE(page.iconCell(0)->accessibleDescription(), QStringLiteral("ON picture not read, OFF picture not read"));
        page.iconCell(1)->takeGalleryChoice(false, 12);
        QCOMPARE(page.iconCell(1)->accessibleDescription(), QStringLiteral("ON picture not read, OFF picture 12"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.iconCell(0)->accessibleDescription(), QStringLiteral("ON picture 401, OFF picture 5"));
        // The table's zeros replaced the gallery choice of 12 made before the read: what the panel
        // holds wins over a choice not yet written.
        QCOMPARE(page.iconCell(1)->accessibleDescription(), QStringLiteral("ON picture 0, OFF picture 0"));
        QCOMPARE(sent(device, 0xA146), QList<QByteArray>({hex("01"), hex("02"), hex("03"), hex("04"), hex("05")}));
        QCOMPARE(page.flagNOOFFList.size(), 30);
        QCOMPARE(page.flagNOOFFList.first(), QStringLiteral("5"));
        QCOMPARE(page.flagNOONList.first(), QStringLiteral("401"));
        QCOMPARE(page.iconCell(0)->flagOn(), 401);
        QCOMPARE(page.iconCell(0)->flagOff(), 5);
        // Collection icon 5 over the dark blue; the own ON picture is the placeholder.
        QCOMPARE(QImage(cacheFile(Off, 1)).pixel(63, 63), qRgb(2, 4, 117));
        QVERIFY(QFileInfo::exists(cacheFile(On, 1)));

        // Group 3 unanswered: the lists hold groups 1 and 2.
        device->setSilentWhen(0xA146, [](const QByteArray &content) { return content.startsWith(char(3)); });
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList({"Get Image (Time Out)!"}));
        QCOMPARE(page.flagNOONList.size(), 12);
        // Cell 1's numbers came with the read before: after the failed one
        // its Write has nothing to send.
        QCOMPARE(page.iconCell(0)->accessibleDescription(), QStringLiteral("ON picture not read, OFF picture not read"));
        QPushButton *write = cellButton(page.iconCell(0), QStringLiteral("Write"));
        QVERIFY(write);
        // Forgets the requests of the two reads, so that what is looked up below can come from the
        // Write alone.
        device->clearRequests();
        said.clear();
        write->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList({DevicePage::notReadYet}));
        QVERIFY(sent(device, 0xA134).isEmpty());
        QVERIFY(sent(device, 0xA148).isEmpty());
    }

    // A picture label takes no press while its numbers are being read, nor
    // after their read failed (it shows no picture then, and its Write
    // sends nothing); once the read has landed, the cell shows what its
    // Write sends. On the 64 x 64 page key 1 is in group 1 of five, on the
    // 75 x 75 page in its one group of twelve keys.
    void aPictureTakesNoPressDuringOrAfterAFailedRead_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("road");
        QTest::newRow("five groups, group 2 on its way") << 0 << "group 2 held";
        QTest::newRow("one group, on its way") << 1 << "group 1 held";
        QTest::newRow("five groups, group 3 silent") << 0 << "group 3 silent";
        QTest::newRow("one group, a byte short") << 1 << "short";
        QTest::newRow("five groups, the cell's own read silent") << 0 << "cell read silent";
        QTest::newRow("one group, the cell's own read silent") << 1 << "cell read silent";
        QTest::newRow("five groups, read well") << 0 << "read well";
    }

    // Brings the page into the state the row names, then checks presses, pictures, description and
    // Write together. In the "held" rows the presses are also tried while the read is under way;
    // those reads finish well afterwards, so these rows end as a good read does.
    void aPictureTakesNoPressDuringOrAfterAFailedRead()
    {
        QFETCH(int, layout);
        QFETCH(QString, road);
        std::unique_ptr<ImageSettingPage> page;
        if (layout == 0)
            page = std::make_unique<ImageSettingTemplate0>();
        else
            page = std::make_unique<ImageSettingTemplate1>();
        open(*page);
        const int keys = layout == 0 ? 6 : 12;
        // Captures by value, because the panel keeps the responder until cleanup(), when the
        // locals of this test are gone.
        device->setResponder(0xA146, [keys, road](const QByteArray &datagram) {
            const QByteArray request = contentOf(datagram);
            // The cell's own read of key 1: OFF 31, ON 41.
            if (request.size() > 1)
                return request.left(2) + hex("00 1f 00 29");
            const QByteArray table = groupTable(request, keys);
            // The twelve-key table then has 48 bytes instead of 49. It arrives in time but is not
            // whole, and the page must treat that like no reply at all.
            return road == QLatin1String("short") ? table.left(table.size() - 1) : table;
        });
        LightIconCtrl *cell = page->iconCell(0);
        QVERIFY(cell);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        const bool held = road.endsWith(QLatin1String("held"));
        if (held) {
            const char group = layout == 0 ? 2 : 1;
            // Matches the one-byte table request of the chosen group. A cell's own read has two
            // bytes and passes.
            device->setHoldWhen([group](const QByteArray &request) {
                const QByteArray content = contentOf(request);
                return content.size() == 1 && content.at(0) == group;
            });
        }
        if (road == QLatin1String("group 3 silent"))
            device->setSilentWhen(0xA146, [](const QByteArray &content) { return content == hex("03"); });
        page->refresh();
        if (held) {
            // Waits until the request has reached the panel. Pressing earlier could test the page
            // before its read was truly on the way.
            QTRY_COMPARE(device->heldCount(), 1);
            QVERIFY(page->isThreadRunning());
            QVERIFY(!pressOpensGallery(cell->onCell()));
            QVERIFY(!pressOpensGallery(cell->offCell()));
            // The condition goes before the release, so that no later request is held back and
            // waitIdle() can come to an end.
            device->setHoldWhen(nullptr);
            device->releaseHeld();
        }
        QVERIFY(waitIdle(page.get()));
        if (road == QLatin1String("cell read silent")) {
            // Set after the table was read well, so the cell has numbers and pictures to lose when
            // its own read gets no reply.
            device->setSilentWhen(0xA146, [](const QByteArray &content) { return content.size() > 1; });
            said.clear();
            QTest::mouseClick(cellButton(cell, QStringLiteral("Read")), Qt::LeftButton);
            QVERIFY(waitIdle(page.get()));
            QCOMPARE(messages(said), QStringList({"Read Image (Time Out)!"}));
        }
        const bool failed = !held && road != QLatin1String("read well");
        QCOMPARE(pressOpensGallery(cell->onCell()), !failed);
        QCOMPARE(pressOpensGallery(cell->offCell()), !failed);
        QCOMPARE(cell->onCell()->pixmap(Qt::ReturnByValue).isNull(), failed);
        QCOMPARE(cell->offCell()->pixmap(Qt::ReturnByValue).isNull(), failed);
        QCOMPARE(cell->accessibleDescription(), failed ? QStringLiteral("ON picture not read, OFF picture not read")
                                                       : QStringLiteral("ON picture 41, OFF picture 31"));
        device->clearRequests();
        said.clear();
        QTest::mouseClick(cellButton(cell, QStringLiteral("Write")), Qt::LeftButton);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList({failed ? DevicePage::notReadYet : QStringLiteral("Success!")}));
        // The entry names key index 0, then OFF 31 (00 1f) and ON 41 (00 29), the same numbers the
        // cell shows. After a failed read there must be no entry at all.
        QCOMPARE(sent(device, 0xA148),
                 failed ? QList<QByteArray>() : QList<QByteArray>({hex("00 00 00 1f 00 29")}));
    }

    // The comment pictures of the 75 x 75 page, their view picked with a
    // click after a good read: a press imports a file, the Write sends the
    // cached picture (800 bytes, five chunks). Over a failed read, the
    // device's or the cell's own, the cell shows nothing, a press opens no
    // file dialog and its Write refuses with nothing sent.
    void commentPictureHeldOverAFailedRead_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("read well") << "read well";
        QTest::newRow("the tab read again, its firmware silent") << "firmware silent";
        QTest::newRow("the cell's own read silent") << "cell read silent";
    }

    void commentPictureHeldOverAFailedRead()
    {
        QFETCH(QString, road);
        ImageSettingTemplate1 page;
        open(page);
        device->setResponder(0xA146, [](const QByteArray &datagram) { return groupTable(contentOf(datagram), 12); });
        page.refresh();
        QVERIFY(waitIdle(&page));
        // The second radio button switches the page from the lighting icons to the comment
        // pictures, which the check two lines down confirms.
        QTest::mouseClick(page.findChildren<QRadioButton *>().at(1), Qt::LeftButton);
        QVERIFY(waitIdle(&page));
        QVERIFY(!page.lightingIconsShown());
        CommentPictureCtrl *cell = page.pictureCell(0);
        QVERIFY(cell);
        // The Write takes its picture from this file, so it has to be there before the button is
        // clicked. Naming BMP keeps the format independent of the file's extension.
        QVERIFY(filled(160, 40, qRgb(0, 0, 0)).save(cacheFile(Bw, 1), "BMP"));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        if (road == QLatin1String("firmware silent")) {
            device->setBehaviour(0xEFFD, SimDevice::Behaviour::Silent);
            page.refresh();
            QVERIFY(waitIdle(&page));
            QCOMPARE(messages(said), QStringList({"Get Firmware Version (Time Out)!"}));
        } else if (road == QLatin1String("cell read silent")) {
            device->setBehaviour(0xA132, SimDevice::Behaviour::Silent);
            QTest::mouseClick(cellButton(cell, QStringLiteral("Read")), Qt::LeftButton);
            QVERIFY(waitIdle(&page));
            QCOMPARE(messages(said), QStringList({"Failed To Read Image!"}));
        }
        QCoreApplication::processEvents();
        const bool failed = road != QLatin1String("read well");
        QCOMPARE(cell->pictureCell()->pixmap(Qt::ReturnByValue).isNull(), failed);
        QCOMPARE(cell->pictureCell()->isEnabled(), !failed);
        // The prompts are counted before and after the press and compared as a difference, since
        // other steps may have asked something already.
        const int asked = UserPrompt::asked().size();
        const QPoint at = cell->pictureCell()->rect().center();
        QTest::mousePress(cell->pictureCell(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(cell->pictureCell(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(UserPrompt::asked().size() - asked, failed ? 0 : 1);
        device->clearRequests();
        said.clear();
        QTest::mouseClick(cellButton(cell, QStringLiteral("Write")), Qt::LeftButton);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList({failed ? DevicePage::notReadYet : QStringLiteral("Success!")}));
        // 800 bytes in chunks of 192 are four full ones and a last one of 32, so five.
        QCOMPARE(sent(device, 0xA134).size(), failed ? 0 : 5);
    }

    // A picture write the device does not take (silent on a chunk) is said
    // as failed, never "Success!": a comment picture, the 48 x 48 icons and
    // a lighting icon of its own number.
    void aPictureWriteNotTakenIsSaid_data()
    {
        QTest::addColumn<QString>("cells");
        QTest::newRow("comment picture") << "comment";
        QTest::newRow("48 x 48 icon") << "mono";
        QTest::newRow("own lighting icon") << "icon";
    }

    // The three kinds of cell reach the write by different roads: the comment and 48 x 48 pages
    // need a good read first, while the icon cell gets its numbers set directly. The panel falls
    // silent on chunks after that, so the setup itself cannot fail from it.
    void aPictureWriteNotTakenIsSaid()
    {
        QFETCH(QString, cells);
        std::unique_ptr<ImageSettingPage> page;
        if (cells == QLatin1String("comment"))
            page = std::make_unique<ImageSettingTemplate1>();
        else if (cells == QLatin1String("mono"))
            page = std::make_unique<ImageSettingTemplate2>();
        else
            page = std::make_unique<ImageSettingTemplate0>();
        open(*page);
        if (cells == QLatin1String("comment")) {
            device->setResponder(0xA146, [](const QByteArray &datagram) { return groupTable(contentOf(datagram), 12); });
            page->refresh();
            QVERIFY(waitIdle(page.get()));
            QTest::mouseClick(page->findChildren<QRadioButton *>().at(1), Qt::LeftButton);
            QVERIFY(waitIdle(page.get()));
            QVERIFY(filled(160, 40, qRgb(0, 0, 0)).save(cacheFile(Bw, 1), "BMP"));
        } else if (cells == QLatin1String("mono")) {
            page->refresh();
            QVERIFY(waitIdle(page.get()));
            QVERIFY(filled(48, 48, qRgb(0, 0, 0)).save(cacheFile(Bw, 1), "BMP"));
        } else {
            QVERIFY(filled(64, 64, qRgb(2, 4, 117)).save(cacheFile(On, 3), "BMP"));
            QVERIFY(filled(64, 64, qRgb(2, 4, 117)).save(cacheFile(Off, 3), "BMP"));
            // Both are cell 3's own numbers, so the pictures themselves must be sent. iconCell()
            // counts from 0, but readWriteImage() and the cache files count from 1, hence 2 here
            // and 3 beside it.
            page->iconCell(2)->setFlagNO(405, 404);
        }
        device->setBehaviour(0xA134, SimDevice::Behaviour::Silent);
        device->clearRequests();
        // Created after the setup, so messages from the reads are not counted.
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        if (cells == QLatin1String("icon"))
            page->readWriteImage(1, 3, 405, 404);
        else
            QTest::mouseClick(cellButton(page->pictureCell(0), QStringLiteral("Write")), Qt::LeftButton);
        QVERIFY(waitIdle(page.get()));
        // At least one chunk went out, which tells a write that failed on the panel's silence from
        // one refused before sending.
        QVERIFY(!sent(device, 0xA134).isEmpty());
        QCOMPARE(messages(said), QStringList({"Failed To Write Image!"}));
    }

    // The 48 x 48 icons, whose only read is the firmware's: over a good
    // read a press, a double click or a right click opens the gallery and
    // the Write sends the cached picture (288 bytes, nine chunks of 32).
    // Over a failed one, the tab's first or a later one, the cells show
    // nothing, no gesture opens the gallery and the Write refuses with
    // nothing sent; a good read afterwards gives them back.
    void monoIconsHeldOverAFailedRead_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("failed");
        QTest::newRow("read well") << "read well" << false;
        QTest::newRow("firmware silent") << "silent" << true;
        QTest::newRow("read well, then firmware silent") << "well, silent" << true;
        QTest::newRow("firmware silent, then read well") << "silent, well" << false;
    }

    // The row's text is a small script: its parts are played one after the other, each as a
    // refresh with the firmware silent or answering. The last one decides what the cells allow.
    void monoIconsHeldOverAFailedRead()
    {
        QFETCH(QString, road);
        QFETCH(bool, failed);
        ImageSettingTemplate2 page;
        open(page);
        CommentPictureCtrl *cell = page.pictureCell(0);
        QVERIFY(cell);
        QVERIFY(filled(48, 48, qRgb(0, 0, 0)).save(cacheFile(Bw, 1), "BMP"));
        for (const QString &read : road.split(QStringLiteral(", "))) {
            device->setBehaviour(0xEFFD, read == QLatin1String("silent") ? SimDevice::Behaviour::Silent
                                                                         : SimDevice::Behaviour::Answer);
            page.refresh();
            QVERIFY(waitIdle(&page));
        }
        QCoreApplication::processEvents();
        QCOMPARE(cell->pictureCell()->pixmap(Qt::ReturnByValue).isNull(), failed);
        for (const char *gesture : {"press", "double click", "right click"})
            QVERIFY2(gestureOpensGallery(cell->pictureCell(), QLatin1String(gesture)) == !failed, gesture);
        // The firmware answers again before the Write, so a refusal comes from the failed read
        // before and not from a silent panel now.
        device->setBehaviour(0xEFFD, SimDevice::Behaviour::Answer);
        device->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        QTest::mouseClick(cellButton(cell, QStringLiteral("Write")), Qt::LeftButton);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList({failed ? DevicePage::notReadYet : QStringLiteral("Success!")}));
        QCOMPARE(sent(device, 0xA134).size(), failed ? 0 : 9);
    }

    // Reading a single cell asks for the key's table entry first and then for two whole pictures,
    // OFF before ON, which end up in the cell's cache files.
    void cellReadFetchesTheKeysOwnPictures()
    {
        ImageSettingTemplate0 page;
        open(page);
        // The entry is for key index 2 and names 450 (01 c2) and 451 (01 c3). The page still
        // fetches 404 and 405, the pair belonging to cell 3, and those are what its lists hold
        // afterwards.
        device->setReply(0xA146, hex("00 02 01 c2 01 c3"));
        device->setResponder(0xA132, [](const QByteArray &request) {
            return pictureReply(request, 41, QByteArray(200, char(0xFF)));
        });
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        // The first argument chooses the direction, 0 to read and 1 to write; the second is the
        // cell counted from 1. The two picture numbers do not matter for a read and are left at 0.
        page.readWriteImage(0, 3, 0, 0);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList({"Success!"}));
        QCOMPARE(sent(device, 0xA146), QList<QByteArray>({hex("00 02")}));
        const QList<QByteArray> pictures = sent(device, 0xA132);
        // Two pictures of 41 chunks each, so the second one, 405, begins at index 41.
        QCOMPARE(pictures.size(), 82);
        QCOMPARE(pictures.first(), hex("02 01 94 00 00"));
        QCOMPARE(pictures.at(41), hex("02 01 95 00 00"));
        QCOMPARE(page.flagNOOFFList.at(2), QStringLiteral("404"));
        QCOMPARE(page.flagNOONList.at(2), QStringLiteral("405"));
        QCOMPARE(QImage(cacheFile(On, 3)).pixel(5, 5), qRgb(255, 255, 255));
    }

    // A cell read again that fails leaves the numbers read before unsent.
    void cellWriteRefusedAfterItsReadFailed()
    {
        ImageSettingTemplate0 page;
        open(page);
        // Gives the cell numbers that could be written, so the refusal below can come from the
        // failed read alone.
        page.iconCell(2)->setFlagNO(405, 12);
        device->setBehaviour(0xA146, SimDevice::Behaviour::Silent);
        QPushButton *read = cellButton(page.iconCell(2), QStringLiteral("Read"));
        QPushButton *write = cellButton(page.iconCell(2), QStringLiteral("Write"));
        QVERIFY(read && write);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        read->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList({"Read Image (Time Out)!"}));
        said.clear();
        write->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList({DevicePage::notReadYet}));
        QVERIFY(sent(device, 0xA134).isEmpty());
        QVERIFY(sent(device, 0xA148).isEmpty());
    }

    void cellWriteSendsOwnPicturesThenTheEntry()
    {
        ImageSettingTemplate0 page;
        open(page);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        // Numbers never read or chosen: refused, nothing sent.
        page.readWriteImage(1, 3, 405, 12);
        // There is no waitIdle() before this check: the refusal is said before readWriteImage()
        // returns, without a request to the panel.
        QCOMPARE(messages(said), QStringList({DevicePage::notReadYet}));
        QVERIFY(sent(device, 0xA134).isEmpty());

        QVERIFY(filled(64, 64, qRgb(2, 4, 117)).save(cacheFile(On, 3), "BMP"));
        page.iconCell(2)->setFlagNO(405, 12);
        said.clear();
        page.readWriteImage(1, 3, 405, 12);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList({"Success!"}));
        const QList<QByteArray> chunks = sent(device, 0xA134);
        // Just ON 405 is the cell's own picture and is sent, 8192 / 32 = 256 chunks. OFF 12 is
        // from the collection and travels as a number in the entry.
        QCOMPARE(chunks.size(), 256);
        // Kind 2, number 405, chunk 0 of 256 (01 00), 32 bytes (20). Sixteen pixels of the dark
        // blue, 00 2f each, make up those 32 bytes.
        QByteArray first = hex("02 01 95 00 00 01 00 20");
        for (int i = 0; i < 16; ++i)
            first += hex("00 2f");
        QCOMPARE(chunks.first(), first);
        // Key index 2, then OFF 12 (00 0c) and ON 405 (01 95), in the order the table uses.
        QCOMPARE(sent(device, 0xA148), QList<QByteArray>({hex("00 02 00 0c 01 95")}));

        // Both own numbers: the pictures only, no entry. A missing picture sends nothing.
        device->clearRequests();
        said.clear();
        // This test saved an ON file but no OFF file for cell 3. The OFF picture fails, and the
        // empty lists show that the ON picture, though present, is not sent on its own.
        page.iconCell(2)->setFlagNO(405, 404);
        page.readWriteImage(1, 3, 405, 404);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList({"Failed To Write Image!"}));
        QVERIFY(sent(device, 0xA134).isEmpty());
        QVERIFY(sent(device, 0xA148).isEmpty());
    }

    // Both numbers are the cell's own, so two pictures of 59 chunks go out, OFF 604 (02 5c) first
    // and ON 605 (02 5d) from request 59 on, with no table entry after them.
    void largeIconsGoIn192ByteChunks()
    {
        ImageSettingTemplate1 page;
        open(page);
        QVERIFY(filled(75, 75, qRgb(255, 0, 0)).save(cacheFile(On, 3), "BMP"));
        QVERIFY(filled(75, 75, qRgb(0, 0, 255)).save(cacheFile(Off, 3), "BMP"));
        page.iconCell(2)->setFlagNO(605, 604);
        page.readWriteImage(1, 3, 605, 604);
        QVERIFY(waitIdle(&page));
        const QList<QByteArray> chunks = sent(device, 0xA134);
        QCOMPARE(chunks.size(), 118);
        QCOMPARE(chunks.first().left(8), hex("02 02 5c 00 00 00 3b c0"));
        // Chunk 58 (00 3a) of 59 (00 3b) is the last of the OFF picture and carries 114 bytes
        // (72), so with its head of eight it is 122 long.
        QCOMPARE(chunks.at(58).left(8), hex("02 02 5c 00 3a 00 3b 72"));
        QCOMPARE(chunks.at(58).size(), 122);
        QCOMPARE(chunks.at(59).left(3), hex("02 02 5d"));
        QVERIFY(sent(device, 0xA148).isEmpty());
    }

    // These pictures go under kind 1 and are numbered by cell index, one less than the cell
    // number: cell 5 asks for 00 04. The same one-byte reply serves both pages and shows that each
    // decodes with its own bit order.
    void blackAndWhiteCellsUseTheCellIndex()
    {
        ImageSettingTemplate2 page;
        open(page);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(asked(device), QStringList({"EFFD"}));
        QCOMPARE(page.pictureTable()->item(0, 0)->text(), QStringLiteral("Lighting1"));
        // Label items share the table with the pictures, so rows run ahead of the cell index: cell
        // index 4 sits in row 6.
        QCOMPARE(page.pictureTable()->cellWidget(6, 0), page.pictureCell(4));
        device->setResponder(0xA132, [](const QByteArray &request) {
            return pictureReply(request, 1, QByteArray(1, 0x01));
        });
        page.readWriteImage(0, 5, 0, 0);
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xA132), QList<QByteArray>({hex("01 00 04 00 00")}));
        const QImage picture(cacheFile(Bw, 5));
        // The byte 0x01 is read by column here: its lowest bit is the top pixel and lights it, and
        // the pixel below stays black.
        QCOMPARE(picture.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(picture.pixel(0, 1), qRgb(0, 0, 0));

        // The comment pictures of the 64 x 64 page: cell 16 is number 15, row 0 of column 1.
        ImageSettingTemplate0 comments;
        open(comments);
        QTest::mouseClick(comments.findChildren<QRadioButton *>().at(1), Qt::LeftButton);
        QVERIFY(waitIdle(&comments));
        QVERIFY(!comments.lightingIconsShown());
        QCOMPARE(comments.pictureTable()->cellWidget(0, 1), comments.pictureCell(15));
        device->clearRequests();
        comments.readWriteImage(0, 16, 0, 0);
        QVERIFY(waitIdle(&comments));
        QCOMPARE(sent(device, 0xA132), QList<QByteArray>({hex("01 00 0f 00 00")}));
        // The same byte 0x01 is read along the row here: its lowest bit is the eighth pixel, at
        // column 7, and is black. Column 8 lies past the single byte and stays white.
        QCOMPARE(QImage(cacheFile(Bw, 16)).pixel(7, 0), qRgb(0, 0, 0));
        QCOMPARE(QImage(cacheFile(Bw, 16)).pixel(8, 0), qRgb(255, 255, 255));
    }
};

// Builds a QApplication, which the pages and dialogs need. The .moc file is included after it
// because the Q_OBJECT class is declared in a .cpp file and not in a header.
QTEST_MAIN(TestPanelImages)
#include "tst_panelimages.moc"
