// The older COM-port gateway's General page (mode, serial parameters and what
// the window is told of the mode), the card reader's card numbers (the
// current card, the two lists, the checks before a save, announcements and
// the firmware gate), the card-holder panel built on the same block, and the
// Zigbee bus converter's whitelist, against the simulated device.
#include "broadcastsocket.h"
#include "busframes.h"
#include "busrequests.h"
#include "cardnumberblock.h"
#include "busconvertergeneralpage.h"
#include "blackoutblock.h"
#include "cardholdergeneralpage.h"
#include "cardreadergeneralpage.h"
#include "ledcolourblock.h"
#include "comgatewaygeneralpage.h"
#include "editlistctrl.h"
#include "editwhitelistdlg.h"
#include "multilistctrl.h"
#include "globals.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using namespace BusRequests;

// The simulated device is bound here, and the announcements built by hand use the same address as
// their source, so the page sees both as coming from one device.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// Gives the operation of each recorded request as four hex digits, in the order the device got
// them, so a comparison checks order, repeats and absence at once. Every card request shares
// operation 0x2024, so its two selector bytes are added: a read of the card list becomes
// "2024/6812".
QStringList operationsAsked(const SimDevice *device)
{
    QStringList names;
    for (const QByteArray &datagram : device->requests()) {
        const QByteArray content = contentOf(datagram);
        QString name = QString::asprintf("%04X", operationOf(datagram));
        // The size check keeps a 0x2024 request with fewer than two content bytes from being read
        // past its end; it is then listed as plain "2024".
        if (operationOf(datagram) == 0x2024 && content.size() >= 2)
            name += QString::asprintf("/%02X%02X", uchar(content.at(0)), uchar(content.at(1)));
        names << name;
    }
    return names;
}

QComboBox *combo(const Block &block, int index)
{
    return block.widgetAs<QComboBox>(index);
}

// The reader's reply for a selector, from the table the test sets.
struct Reader
{
    // Two selector bytes, a presence byte, a validity byte, then the card number with its lowest
    // byte first: 78 56 34 12 is 0x12345678, shown as 305419896.
    QByteArray current = hex("6810 01 01 78563412");
    // After the selector comes the count, here 2, and four bytes for each card: 01 50 00 00 is
    // 0x5001, or 20481, and ff ff ff ff is the largest number, 4294967295.
    QByteArray cards = hex("6812 02 01500000 ffffffff");
    // A range takes eight bytes, the start before the end: 0x64 and 0xc8 give 100 to 200.
    QByteArray ranges = hex("6814 01 64000000 c8000000");
};

} // namespace

// QtTest runs init and cleanup around every data row, so each row gets a fresh simulated device. A
// test scripts replies by operation code, lets the page run its reads or a save, then compares the
// widgets, the texts sent through signalsMessage and the requests the device recorded. In most
// scripted replies f8 reports success and f5 a refusal. A function ending in _data fills the
// columns that the function of the same name fetches.
class TestGatewayCardPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // The responder set in init looks these up when a request arrives, so a test can change a
    // reply either before the page is read or between two reads.
    Reader reader;

    // Sets the version text that the page reads first. The card and black-out blocks compare its
    // number with their own minimum, so this choice decides which further reads follow.
    void firmware(const char *text) { device->setReply(0xEFFD, QByteArray(text)); }

    // Builds a page for device 1/2, shows it and returns it after its first read has ended. The
    // requests of that read are still recorded, so a test that counts later ones calls
    // clearRequests first. Tests that need a signal spy or a check before the first read build the
    // page themselves.
    template<typename Page>
    std::unique_ptr<Page> readPage(int type)
    {
        auto page = std::make_unique<Page>();
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->resize(1000, 800);
        page->show();
        // The context has to be set by now, since the refresh sends its requests to the device
        // named there.
        page->refresh();
        // The refresh only starts the reads. Without this wait the caller would look at widgets
        // whose replies have not come yet.
        waitIdle(page.get());
        return page;
    }

private slots:
    void initTestCase() { PageFixture::prepare(); }

    void init()
    {
        // The bus is opened before the device is made, because the device is given the bus port. A
        // failure here makes QtTest skip the test function.
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 1201, this);
        // 1.05 is the lowest version at which the card reader's block works, and it is below the
        // 1.15 and 1.18 that the card-holder panel's extra blocks need.
        firmware("Kez V1.05");
        device->setReply(0x000E, QByteArray("Unit"));
        device->setReply(0xF003, hex("0102030405060708"));
        device->setReply(0xE42C, hex("f802"));
        device->setReply(0xE41C, hex("f80806"));
        device->setReply(0xDA5D, hex("f80301"));
        device->setReply(0xF037, hex("c0a800ff0a0000010102030405061f90"));
        // The test object lives for the whole run, so lists changed by an earlier row would
        // otherwise leak into the next one.
        reader = Reader();
        // One operation carries all card requests, so the reply is chosen by the second selector
        // byte. The content starts at byte 25 of the datagram, which puts that byte at 26.
        device->setResponder(0x2024, [this](const QByteArray &request) {
            switch (uchar(request.at(26))) {
            case 0x10: return reader.current;
            case 0x12: return reader.cards;
            case 0x14: return reader.ranges;
            // Any other selector, such as the saves 6813 and 6815, gets its first three content
            // bytes back followed by f8. Saving two cards, 68 13 02 and so on, is thus answered
            // with 68 13 02 f8.
            default: return request.mid(25, 3) + hex("f8");
            }
        });
    }

    void cleanup()
    {
        // The device is also a child of the test object, but without this delete the devices of
        // finished rows would stay alive until the end of the run. The pages are gone by now, as
        // they are local to the test functions.
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    // The mode byte as shown, and what the window is told of it.
    void modeIsReported_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<uint>("told");
        // The first reply byte is the status and the second the mode, so f8 01 means mode 1 was
        // read successfully.
        QTest::newRow("0") << hex("f800") << "ASCll Control And Feedback" << 0u;
        QTest::newRow("1") << hex("f801") << "Data Transmission" << 1u;
        QTest::newRow("2") << hex("f802") << "NUVO Music Control" << 2u;
        // A mode no item names is said as read.
        QTest::newRow("3") << hex("f803") << "3" << 0u;
    }

    void modeIsReported()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        QFETCH(uint, told);
        device->setReply(0xE42C, reply);
        auto page = std::make_unique<GeneralTemplate53>();
        page->setDeviceContext(1, 2, 1201, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        // The spy must exist before the refresh, which is why this test does not use readPage:
        // both signals would already have been sent.
        QSignalSpy tabs(page.get(), &MyDialog::tabWidgetChanged);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(PageFixture::comboShows(combo(page->modeBlock(), 0)), shown);
        // The window is told twice during one refresh. The third argument goes from 0 to 1, and
        // the second signal also carries the firmware text and the mode.
        QCOMPARE(tabs.size(), 2);
        QCOMPARE(tabs.at(0).at(2).toInt(), 0);
        QCOMPARE(tabs.at(1).at(0).toString(), QStringLiteral("Kez V1.05"));
        QCOMPARE(tabs.at(1).at(2).toInt(), 1);
        QCOMPARE(tabs.at(1).at(3).toUInt(), told);
    }

    // The mode save's reply says in its second byte whether it was taken.
    void modeSave_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("said");
        // The two rows hold the same bytes in opposite order, so a page that looked at the first
        // byte would fail both.
        QTest::newRow("taken") << hex("00f8") << "Success!";
        QTest::newRow("status first only") << hex("f800") << "Failed To Save Mode!";
    }

    void modeSave()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, said);
        auto page = readPage<GeneralTemplate53>(1201);
        device->setReply(0xE42E, reply);
        // The device reported mode 2 in init, so choosing index 1 is a real change, and it goes
        // out as the single byte 01.
        PageFixture::pick(combo(page->modeBlock(), 0), 1);
        // Both spies start after the first read, so what they hold comes from the save alone.
        QSignalSpy tabs(page.get(), &MyDialog::tabWidgetChanged);
        QSignalSpy messagesSaid(page.get(), &MyDialog::signalsMessage);
        page->modeBlock().saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(messagesSaid), QStringList{said});
        QCOMPARE(sent(device, 0xE42E), QList<QByteArray>{hex("01")});
        // The window learns of the new mode only if the device took it. After a refusal no signal
        // goes out, although the request was sent.
        QCOMPARE(tabs.size(), said == QLatin1String("Success!") ? 1 : 0);
        if (!tabs.isEmpty())
            QCOMPARE(tabs.at(0).at(3).toUInt(), 1u);
    }

    // The serial codes: index + 1 on the wire, unknown codes shown as the first item.
    void serialCodes_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("baud");
        QTest::addColumn<QString>("framing");
        // The status is followed by the baud code and the framing code. Code 8 is the item at
        // index 7, "115200", and code 6 the item at index 5.
        QTest::newRow("115200, 2 odd") << hex("f80806") << "115200" << "Stop Bit:2 Parity Bit:Odd";
        QTest::newRow("2400, 1 none") << hex("f80101") << "2400" << "Stop Bit:1 Parity Bit:None";
        // Codes no item names are said as read.
        QTest::newRow("codes 0") << hex("f80000") << "0" << "0";
        // 9 and 7 are one above the highest codes used in the other rows. They appear as plain
        // numbers and are not mapped to a neighbouring item.
        QTest::newRow("codes too big") << hex("f80907") << "9" << "7";
    }

    void serialCodes()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, baud);
        QFETCH(QString, framing);
        device->setReply(0xDA5D, reply);
        auto page = readPage<GeneralTemplate53>(1201);
        QCOMPARE(PageFixture::comboShows(combo(page->rs485Block(), 0)), baud);
        QCOMPARE(PageFixture::comboShows(combo(page->rs485Block(), 1)), framing);
    }

    void serialSaveSendsChosenCodes()
    {
        // The device starts at codes 1 and 1, so the 08 06 expected at the end can only come from
        // the choices made below and not from the values read.
        device->setReply(0xE41C, hex("f80101"));
        // Here the status is the first byte of the reply, unlike the reply to the mode save, which
        // has it in the second.
        device->setReply(0xE41E, hex("f8"));
        auto page = readPage<GeneralTemplate53>(1201);
        for (const auto &chosen : {std::make_pair(0, QStringLiteral("115200")),
                                   std::make_pair(1, QStringLiteral("Stop Bit:2 Parity Bit:Odd"))}) {
            QComboBox *box = combo(page->rs232Block(), chosen.first);
            // Looking the item up by its text ties the test to what the user sees; the code sent
            // then checks the step from index to wire, index 7 becoming 08.
            PageFixture::pick(box, box->findText(chosen.second));
        }
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->rs232Block().saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The request holds the baud code and the framing code with no status byte in front.
        QCOMPARE(sent(device, 0xE41E), QList<QByteArray>{hex("0806")});
    }

    // A failed mode read ends job 1: the later groups stay without a
    // choice and take no input, and every Save says its group was not read
    // and sends nothing.
    void failedModeReadStopsTheJob()
    {
        // f5 is a refusal, not silence. The mode request therefore appears once in the list below,
        // whereas an unanswered read is sent three times, as currentCardTimeOut shows.
        device->setReply(0xE42C, hex("f5"));
        auto page = std::make_unique<GeneralTemplate53>();
        page->setDeviceContext(1, 2, 1201, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Failed To Get Mode!"});
        // The reads of the two serial groups, E41C and DA5D, are missing from the list, because
        // the job ended at E42C.
        QCOMPARE(operationsAsked(device), (QStringList{"EFFD", "000E", "F003", "E42C"}));
        for (Block *block : {&page->modeBlock(), &page->rs232Block(), &page->rs485Block()}) {
            // Index -1 means no choice at all. If the first item were shown instead, it could be
            // taken for a value read from the device.
            QCOMPARE(combo(*block, 0)->currentIndex(), -1);
            QVERIFY(!combo(*block, 0)->isEnabled());
        }
        for (Block *block : {&page->rs232Block(), &page->rs485Block()}) {
            QCOMPARE(combo(*block, 1)->currentIndex(), -1);
            QVERIFY(!combo(*block, 1)->isEnabled());
        }
        // The refresh has already left one message and four requests. Both records are emptied so
        // that the checks below see just the three clicks.
        said.clear();
        device->clearRequests();
        for (Block *block : {&page->modeBlock(), &page->rs232Block(), &page->rs485Block()})
            block->saveButton()->click();
        // The refusal is said within the click itself, so no wait is needed before counting: three
        // Saves, three messages.
        QCOMPARE(messages(said), QVector<QString>(3, DevicePage::notReadYet).toList());
        QVERIFY(device->requests().isEmpty());
    }

    // The card text of a state: the reply to "Read" and an announcement alike.
    void cardTexts_data()
    {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("copied");   // empty: refused
        // Presence 1 with validity 0 is a card the reader does not accept. Its number is shown
        // with a suffix, but the copy holds the bare number.
        QTest::newRow("invalid 20481") << hex("0100 01500000") << "20481;Invalid Card;" << "20481";
        QTest::newRow("valid 305419896") << hex("0101 78563412") << "305419896" << "305419896";
        // The number is unsigned over all 32 bits; read as a signed value, these bytes would give
        // -1.
        QTest::newRow("valid largest") << hex("0101 ffffffff") << "4294967295" << "4294967295";
        // Only a presence byte of exactly 1 counts as a card. With 2 the number behind it is
        // ignored, even though the validity byte is 1.
        QTest::newRow("presence 2") << hex("0201 78563412") << "No Card!" << QString();
        QTest::newRow("no card") << hex("0001 00000000") << "No Card!" << QString();
    }

    void cardTexts()
    {
        QFETCH(QByteArray, state);
        QFETCH(QString, shown);
        QFETCH(QString, copied);
        auto page = readPage<GeneralTemplate79>(32938);
        CardNumberBlock *cards = page->cardBlock();
        // A marker that shows whether the copy button wrote anything: after a refused copy it must
        // still be there.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        // The page has already been read with the default card, so the new text can only come from
        // the Read button's own request.
        reader.current = hex("6810") + state;
        device->clearRequests();
        cards->readButton()->click();
        QVERIFY(waitIdle(page.get()));
        // Read asks for the current card alone; the two lists are not fetched again.
        QCOMPARE(operationsAsked(device), QStringList{"2024/6810"});
        QCOMPARE(cards->currentCard()->text(), shown);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        cards->copyButton()->click();
        QCOMPARE(QApplication::clipboard()->text(), copied.isEmpty() ? QStringLiteral("before") : copied);
        QCOMPARE(messages(said),
                 copied.isEmpty() ? QStringList{"The card no has not been read yet!"} : QStringList());

        // The same state announced by the reader.
        cards->clear();
        const QByteArray announced = Bus::buildDatagram(deviceAddress.toString(), 1, 2, 0x2025, 0xFF, 0xFF,
                                                        hex("6810") + state);
        // The signal is emitted directly, as if the socket had received the datagram. The page
        // handles it within the emit, so the text can be compared straight away.
        emit busSocket.dataIsComming(announced, deviceAddress, TestEnv::busPort());
        QCOMPARE(cards->currentCard()->text(), shown);
    }

    // Only the reader's own announcement to everyone is taken.
    void announcementsTaken_data()
    {
        QTest::addColumn<int>("sourceDevice");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("target");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("taken");
        const QByteArray state = hex("6810 0101 05000000");
        // The accepted case. Each row below changes one property of it, so a row that is wrongly
        // accepted points to the condition that failed.
        QTest::newRow("announced") << 2 << 0x2025 << 0xFF << state << false << true;
        // 0xFF addresses everyone. The same state sent to 0xFE must leave the shown card alone.
        QTest::newRow("to the tool") << 2 << 0x2025 << 0xFE << state << false << false;
        QTest::newRow("other device") << 3 << 0x2025 << 0xFF << state << false << false;
        QTest::newRow("other operation") << 2 << 0x2024 << 0xFF << state << false << false;
        QTest::newRow("list selector") << 2 << 0x2025 << 0xFF << hex("6812 0101 05000000") << false << false;
        QTest::newRow("bad CRC") << 2 << 0x2025 << 0xFF << state << true << false;
        // Two of the four number bytes are absent, so the number cannot be formed and the old card
        // has to stay.
        QTest::newRow("short") << 2 << 0x2025 << 0xFF << hex("6810 0101 0500") << false << false;
    }

    void announcementsTaken()
    {
        QFETCH(int, sourceDevice);
        QFETCH(int, operation);
        QFETCH(int, target);
        QFETCH(QByteArray, content);
        QFETCH(bool, damaged);
        QFETCH(bool, taken);
        auto page = readPage<GeneralTemplate79>(32938);
        // This is the card from the first read. It differs from the announced 5, so the final
        // check can tell a taken announcement from an ignored one.
        QCOMPARE(page->cardBlock()->currentCard()->text(), QStringLiteral("305419896"));
        QByteArray datagram = Bus::buildDatagram(deviceAddress.toString(), 1, uchar(sourceDevice), quint16(operation),
                                                 uchar(target), uchar(target), content);
        // XOR with a value other than zero always changes the byte, so the checksum at the end of
        // the datagram can never match by chance.
        if (damaged)
            datagram[datagram.size() - 1] = char(datagram.at(datagram.size() - 1) ^ 0x5A);
        emit busSocket.dataIsComming(datagram, deviceAddress, TestEnv::busPort());
        QCOMPARE(page->cardBlock()->currentCard()->text(), taken ? QStringLiteral("5") : QStringLiteral("305419896"));
    }

    // Job 1 with the block on: the three gets in order, the lists shown;
    // unchanged, a save sends them back as they came.
    void listsReadAndSaved()
    {
        auto page = readPage<GeneralTemplate79>(32938);
        QCOMPARE(operationsAsked(device),
                 (QStringList{"EFFD", "000E", "F003", "2024/6810", "2024/6812", "2024/6814"}));
        CardNumberBlock *cards = page->cardBlock();
        // The first column is a serial number counted from 1, not part of the reply; the rest are
        // the numbers in decimal.
        QCOMPARE(PageFixture::rows(cards->cardTable()),
                 (QList<QStringList>{{"1", "20481"}, {"2", "4294967295"}}));
        QCOMPARE(PageFixture::rows(cards->rangeTable()), (QList<QStringList>{{"1", "100", "200"}}));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        cards->cardSaveButton()->click();
        // The first save has to finish before the second is started, so that their requests and
        // messages come in a fixed order.
        QVERIFY(waitIdle(page.get()));
        cards->rangeSaveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
        // A save uses the selector after that of its read, 6813 for 6812 and 6815 for 6814, with
        // the same count and the same byte order behind it.
        QCOMPARE(sent(device, 0x2024),
                 (QList<QByteArray>{hex("6813 02 01500000 ffffffff"), hex("6815 01 64000000 c8000000")}));
    }

    // What a save's reply says.
    void saveReplies_data()
    {
        QTest::addColumn<bool>("ranges");
        QTest::addColumn<int>("behaviour");   // 0 refused, 1 silent
        QTest::addColumn<QString>("said");
        QTest::newRow("cards refused") << false << 0 << "Failed To Save Valid Card NO.!";
        QTest::newRow("cards silent") << false << 1 << "Save Valid Card NO.(Time Out)!";
        QTest::newRow("ranges refused") << true << 0 << "Failed To Save Valid Card NO.Range!";
        QTest::newRow("ranges silent") << true << 1 << "Save Valid Card NO.Range(Time Out)!";
    }

    void saveReplies()
    {
        QFETCH(bool, ranges);
        QFETCH(int, behaviour);
        QFETCH(QString, said);
        auto page = readPage<GeneralTemplate79>(32938);
        // The responder is replaced only after the page has been read, since without rows the save
        // would be refused before anything was sent.
        device->setResponder(0x2024, [behaviour](const QByteArray &request) {
            // A refusal repeats the selector and the count before f5. The single byte of the other
            // case cannot hold the two-byte selector, so the page takes it for no answer and
            // reports a time out.
            return behaviour == 0 ? request.mid(25, 3) + hex("f5") : request.mid(25, 1);
        });
        QSignalSpy messagesSaid(page.get(), &MyDialog::signalsMessage);
        CardNumberBlock *cards = page->cardBlock();
        (ranges ? cards->rangeSaveButton() : cards->cardSaveButton())->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(messagesSaid), QStringList{said});
    }

    // Counts are capped by the bytes that came and by one packet.
    void listCounts_data()
    {
        QTest::addColumn<bool>("ranges");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("rows");
        // 60 cards fill a packet: 11 + 3 + 60 * 4 = 254 in the one-byte length field. With 61 it
        // would be 258, which no longer fits.
        QTest::newRow("60 cards") << false << 60 << 60 << 60;
        // A list cut short of its count is a failed read: nothing shown, nothing saved.
        QTest::newRow("5 named, 2 came") << false << 5 << 2 << 0;
        // The count is cut to 60 first and then compared with what came, so this list is complete.
        // The save afterwards names 60, not 61.
        QTest::newRow("61 named, 60 came") << false << 61 << 60 << 60;
        // A range is twice as long as a card, so the limit is half as high: 11 + 3 + 30 * 8 is
        // again 254, and 31 ranges would need 262.
        QTest::newRow("30 ranges") << true << 30 << 30 << 30;
        QTest::newRow("31 named, 30 came") << true << 31 << 30 << 30;
        // 12 bytes came where 24 were needed: one whole range and the start of a second.
        QTest::newRow("3 named, 1 came, half of another") << true << 3 << 1 << 0;
    }

    void listCounts()
    {
        QFETCH(bool, ranges);
        QFETCH(int, count);
        QFETCH(int, entries);
        QFETCH(int, rows);
        QByteArray list = hex(ranges ? "6814" : "6812");
        list.append(char(count));
        // A range is made of two numbers, so twice as many are added. All are 1, which gives
        // ranges from 1 to 1 that pass the check of start against end.
        for (int i = 0; i < entries * (ranges ? 2 : 1); ++i)
            list += hex("01000000");
        if (QTest::currentDataTag() == QByteArray("3 named, 1 came, half of another"))
            list += hex("01000000");
        (ranges ? reader.ranges : reader.cards) = list;
        auto page = readPage<GeneralTemplate79>(32938);
        CardNumberBlock *cards = page->cardBlock();
        EditListCtrl *table = ranges ? cards->rangeTable() : cards->cardTable();
        QCOMPARE(table->rowCount(), rows);
        device->clearRequests();
        (ranges ? cards->rangeSaveButton() : cards->cardSaveButton())->click();
        QVERIFY(waitIdle(page.get()));
        // A failed read leaves nothing to save, so there is no request to take apart below.
        if (rows == 0) {
            QVERIFY(device->requests().isEmpty());
            return;
        }
        const QByteArray request = device->requests().value(0);
        // Byte 16 is the length field: 11 for the frame, 3 for the selector and the count, then
        // the entries.
        QCOMPARE(int(uchar(request.at(16))), 11 + 3 + rows * (ranges ? 8 : 4));
        // The count follows the two selector bytes at 25 and 26, and must match the rows sent, not
        // the number the device named.
        QCOMPARE(int(uchar(request.at(27))), rows);
        if (rows == 60 || rows == 30) {
            QCOMPARE(contentOf(request).size(), 243);
            QCOMPARE(int(uchar(request.at(16))), 254);
        }
    }

    // The checks before a save stop at the first bad row, sending nothing.
    void saveChecks_data()
    {
        QTest::addColumn<bool>("ranges");
        QTest::addColumn<QList<QStringList>>("cells");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QByteArray>("sent");
        // 4294967296 is 2 to the power of 32, the first value that four bytes cannot hold.
        QTest::newRow("card too big") << false << QList<QStringList>{{"1", "4294967296"}}
                                      << "SN 1:The card no can not be greater than 4294967295." << QByteArray();
        QTest::newRow("card largest") << false << QList<QStringList>{{"1", "4294967295"}} << "Success!"
                                      << hex("6813 01 ffffffff");
        // An empty cell is saved as card 0 and is not reported as an error.
        QTest::newRow("card emptied") << false << QList<QStringList>{{"1", ""}} << "Success!" << hex("6813 01 00000000");
        // The message takes its number from the first cell, which says 7, and not from the row's
        // position, which would give 2. The valid first row is not sent on its own either.
        QTest::newRow("second card too big")
            << false << QList<QStringList>{{"1", "5"}, {"7", "99999999999"}}
            << "SN 7:The card no can not be greater than 4294967295." << QByteArray();
        // This start is also above its end, yet the message is about the size: the limits are
        // checked before the order.
        QTest::newRow("start too big") << true << QList<QStringList>{{"1", "4294967296", "1"}}
                                       << "SN 1:The start card no can not be greater than 4294967295." << QByteArray();
        QTest::newRow("end too big") << true << QList<QStringList>{{"2", "1", "4294967296"}}
                                     << "SN 2:The end card no can not be greater than 4294967295." << QByteArray();
        QTest::newRow("start above end") << true << QList<QStringList>{{"1", "101", "100"}}
                                         << "SN 1:The start card no is greater than end card no." << QByteArray();
        // A range may hold a single card; only a start above the end is refused.
        QTest::newRow("start is end") << true << QList<QStringList>{{"1", "100", "100"}} << "Success!"
                                      << hex("6815 01 64000000 64000000");
    }

    void saveChecks()
    {
        QFETCH(bool, ranges);
        QFETCH(QList<QStringList>, cells);
        QFETCH(QString, said);
        QFETCH(QByteArray, sent);
        reader.cards = hex("6812 02 01000000 02000000");
        reader.ranges = hex("6814 01 01000000 02000000");
        // The list read has to have as many rows as the case has, because the loop below writes
        // into existing cells and adds none.
        if (cells.size() == 1) {
            reader.cards = hex("6812 01 01000000");
        }
        auto page = readPage<GeneralTemplate79>(32938);
        CardNumberBlock *cards = page->cardBlock();
        EditListCtrl *table = ranges ? cards->rangeTable() : cards->cardTable();
        QCOMPARE(table->rowCount(), cells.size());
        for (int row = 0; row < cells.size(); ++row) {
            for (int column = 0; column < cells.at(row).size(); ++column)
                table->QTableWidget::item(row, column)->setText(cells.at(row).at(column));
        }
        device->clearRequests();
        QSignalSpy messagesSaid(page.get(), &MyDialog::signalsMessage);
        (ranges ? cards->rangeSaveButton() : cards->cardSaveButton())->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(messagesSaid), QStringList{said});
        // The fetched column named sent hides the helper of the same name, hence the full
        // qualification. An empty column means that no request at all may go out.
        QCOMPARE(BusRequests::sent(device, 0x2024), sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{sent});
    }

    // An editor left empty puts 0 in its cell.
    void emptiedCellReadsZero()
    {
        auto page = readPage<GeneralTemplate79>(32938);
        EditListCtrl *table = page->cardBlock()->cardTable();
        QLineEdit *editor = PageFixture::typeIntoCell(table, 0, 1, QString());
        QVERIFY(editor);
        // The signal is raised by hand in place of the user leaving the editor, and it is this
        // step that turns the empty text into 0.
        QMetaObject::invokeMethod(editor, "editingFinished");
        QCOMPARE(table->QTableWidget::item(0, 1)->text(), QStringLiteral("0"));
        // No editor comes back for column 0: the serial number cannot be edited.
        QVERIFY(!PageFixture::typeIntoCell(table, 0, 0, QStringLiteral("9")));
    }

    // A reply without a list, or an empty one, leaves nothing to save.
    void emptyListRefusesSave()
    {
        // The reply is well formed and names zero cards. It is treated like a list that was never
        // read, so an empty list cannot be written back.
        reader.cards = hex("6812 00");
        auto page = readPage<GeneralTemplate79>(32938);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        page->cardBlock()->cardSaveButton()->click();
        QCOMPARE(messages(said),
                 QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
        QVERIFY(device->requests().isEmpty());
    }

    // A current card without reply ends job 1 before the lists.
    void currentCardTimeOut()
    {
        // One byte is too short to carry the selector, so every card request counts as unanswered.
        device->setResponder(0x2024, [](const QByteArray &request) { return request.mid(25, 1); });
        auto page = std::make_unique<GeneralTemplate79>();
        page->setDeviceContext(1, 2, 32938, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get Current Card NO (Time Out)!"});
        // The request is sent three times before the page gives up, and just one message is said
        // for all three.
        QCOMPARE(operationsAsked(device).count(QStringLiteral("2024/6810")), 3);
        QVERIFY(!operationsAsked(device).contains(QStringLiteral("2024/6812")));
        QCOMPARE(page->cardBlock()->cardTable()->rowCount(), 0);
    }

    // The block's gate, either side of 1.05.
    void gate_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("on");
        // The two versions lie directly on either side of the limit, which shows that 1.05 itself
        // is included.
        QTest::newRow("1.04") << QByteArray("Kez V1.04") << false;
        QTest::newRow("1.05") << QByteArray("Kez V1.05") << true;
    }

    void gate()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, on);
        device->setReply(0xEFFD, version);
        auto page = std::make_unique<GeneralTemplate79>();
        page->setDeviceContext(1, 2, 32938, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        CardNumberBlock *cards = page->cardBlock();
        // Shown before the first read, but nothing works at version 0.
        QVERIFY(cards->groups().first()->isVisible());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        cards->readButton()->click();
        cards->copyButton()->click();
        // The clicks neither send nor say anything, unlike the Saves of unread groups, which
        // answer with a message.
        QVERIFY(device->requests().isEmpty());
        QVERIFY(said.isEmpty());
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QStringList expected{"EFFD", "000E", "F003"};
        if (on)
            expected << "2024/6810" << "2024/6812" << "2024/6814";
        QCOMPARE(operationsAsked(device), expected);
        // Visibility can be checked only because the page is shown; a child of a hidden window
        // never counts as visible.
        for (QGroupBox *group : cards->groups())
            QCOMPARE(group->isVisible(), on);
        device->clearRequests();
        const QByteArray announced =
            Bus::buildDatagram(deviceAddress.toString(), 1, 2, 0x2025, 0xFF, 0xFF, hex("6810 0101 05000000"));
        emit busSocket.dataIsComming(announced, deviceAddress, TestEnv::busPort());
        // The block at 1.04 must ignore announcements too, or a card would be filled into a hidden
        // group.
        QCOMPARE(cards->currentCard()->text(), on ? QStringLiteral("5") : QString());
        if (!on) {
            for (QPushButton *push : {cards->readButton(), cards->copyButton(), cards->cardSaveButton(),
                                      cards->rangeSaveButton()})
                push->click();
            QVERIFY(waitIdle(page.get()));
            QVERIFY(device->requests().isEmpty());
            QVERIFY(said.isEmpty());
        }
    }

    // The whitelist as read: its checksum is the complement of the entries' sum.
    void whitelistRead_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("first");   // empty: no rows
        QTest::addColumn<QStringList>("said");
        // The list has 16 entries of three bytes: a flag and two numbers. One checksum byte
        // follows, making 49.
        const QByteArray zeros(48, '\0');
        // The sum is 0 and its complement ff.
        QTest::newRow("all zero") << zeros + hex("ff") << QStringList{"1", "Disable", "0", "0"} << QStringList();
        // 1 + 1 + 5 is 7, and the complement of 07 is f8. The flag shows as "Enable", the other
        // two bytes as decimal numbers.
        QTest::newRow("first entry 1.5") << hex("010105") + zeros.mid(3) + hex("f8")
                                         << QStringList{"1", "Enable", "1", "5"} << QStringList();
        // The flag counts as set for a value other than 1 too. The sum rises to 8, so the checksum
        // has to be f7 here.
        QTest::newRow("flag 2 enables") << hex("020105") + zeros.mid(3) + hex("f7")
                                        << QStringList{"1", "Enable", "1", "5"} << QStringList();
        QTest::newRow("checksum mismatch") << hex("010105") + zeros.mid(3) + hex("ff") << QStringList()
                                           << QStringList{"Failed To Get Whitelist Address Information!"};
        QTest::newRow("short") << hex("010105") << QStringList()
                               << QStringList{"Failed To Get Whitelist Address Information!"};
    }

    void whitelistRead()
    {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, first);
        QFETCH(QStringList, said);
        // The selector and the status f8 come before the list, so even the bad lists arrive as
        // successful replies and fail only on their content.
        device->setResponder(0x2024, [list](const QByteArray &) { return hex("6802f8") + list; });
        auto page = std::make_unique<GeneralTemplate78>();
        page->setDeviceContext(1, 2, 33078, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        QSignalSpy messagesSaid(page.get(), &MyDialog::signalsMessage);
        // Twice: a second read never adds to the first one's rows.
        for (int i = 0; i < 2; ++i) {
            page->refresh();
            QVERIFY(waitIdle(page.get()));
        }
        // Each of the two reads reports its own failure, hence the expected messages twice over.
        QCOMPARE(messages(messagesSaid), said + said);
        const QList<QStringList> rows = PageFixture::rows(page->whitelist());
        // 16 after both reads; rows added to the old ones would make 32.
        QCOMPARE(rows.size(), first.isEmpty() ? 0 : 16);
        if (!first.isEmpty()) {
            QCOMPARE(rows.first(), first);
            QCOMPARE(rows.last(), (QStringList{"16", "Disable", "0", "0"}));
        }
    }

    // A double-click opens the whitelist dialog on the rows read; with no
    // rows it says the list was not read.
    void whitelistDialog()
    {
        device->setResponder(0x2024, [](const QByteArray &) {
            return hex("6802f8 010105") + QByteArray(45, '\0') + hex("f8");
        });
        auto page = std::make_unique<GeneralTemplate78>();
        page->setDeviceContext(1, 2, 33078, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        // The table has no rows yet, so an item that belongs to no table stands in for the clicked
        // cell.
        QTableWidgetItem probe;
        page->whitelistTableWidgetItemDoubleClicked(&probe);
        QCOMPARE(messages(said), QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QList<QStringList> shown;
        // The context object of the timer: if the dialog never opens, its end at the close of the
        // function cancels the call, which would otherwise use local variables that are gone.
        QObject scope;
        // The timer is set before the dialog is opened, because opening it blocks until it is
        // closed. It fires inside the dialog's own event loop, copies the rows and closes it.
        QTimer::singleShot(0, &scope, [&] {
            auto *dialog = qobject_cast<EditWhitelistDlg *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = PageFixture::rows(dialog->table());
            dialog->close();
        });
        page->whitelistTableWidgetItemDoubleClicked(page->whitelist()->QTableWidget::item(3, 0));
        // The click was on the fourth row, but the dialog holds the whole list from the first
        // entry. Had no dialog appeared, this would be 0.
        QCOMPARE(shown.size(), 16);
        QCOMPARE(shown.first(), (QStringList{"1", "Enable", "1", "5"}));
    }

    // The card-holder panel: its own reads, the black-out table from 1.18
    // between the colours and the luminance, then the card block from 1.15.
    void cardHolderReads_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("cards");
        QTest::addColumn<bool>("blackOut");
        // The versions sit on both sides of each limit: 1.14 and 1.15 for the cards, 1.17 and 1.18
        // for the black-out table.
        QTest::newRow("1.14") << QByteArray("Kez V1.14") << false << false;
        QTest::newRow("1.15") << QByteArray("Kez V1.15") << true << false;
        QTest::newRow("1.17") << QByteArray("Kez V1.17") << true << false;
        QTest::newRow("1.18") << QByteArray("Kez V1.18") << true << true;
    }

    void cardHolderReads()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, cards);
        QFETCH(bool, blackOut);
        firmware(version.constData());
        device->setReply(0xA105, hex("03"));
        device->setReply(0xA138, hex("ee 102030 405060 708090"));
        device->setReply(0xE010, hex("f8 0a 14 3c 32 07"));
        // CH1 to its last status (value 50), CH2 to the value 75.
        device->setReply(0xA109, hex("02 01 00 32 4b"));
        auto page = std::make_unique<GeneralTemplate84>();
        page->setDeviceContext(1, 2, 32870, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->resize(1200, 900);
        page->show();
        // The card groups wait for the firmware.
        for (QGroupBox *group : page->cardBlock()->groups())
            QVERIFY(!group->isVisible());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(said.isEmpty());
        QStringList expected{"EFFD", "000E", "F003", "A105", "A138"};
        if (blackOut)
            expected << "A109";
        expected << "E010";
        if (cards)
            expected << "2024/6810" << "2024/6812" << "2024/6814";
        // The order matters as well as the set: the black-out read comes before the luminance
        // read, and the card reads come last.
        QCOMPARE(operationsAsked(device), expected);
        for (QGroupBox *group : page->cardBlock()->groups())
            QCOMPARE(group->isVisible(), cards);
        QCOMPARE(PageFixture::group(page.get(), QStringLiteral("LED Luminance Setting"))
                     ->findChild<QComboBox *>()
                     ->currentText(),
                 QStringLiteral("1 minute"));
        QCOMPARE(PageFixture::edits(page.get(), QStringLiteral("LED Luminance Setting")).value(0)->text(),
                 QStringLiteral("50"));
        // The bytes the page does not edit go back as read.
        device->setReply(0xE012, hex("f8"));
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("LED Luminance Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        // The five bytes after the status of the read, in the same order, with the status itself
        // left out.
        QCOMPARE(sent(device, 0xE012), QList<QByteArray>{hex("0a143c3207")});
        // The black-out table goes back as read; before 1.18 its Save does nothing.
        QGroupBox *blackOutGroup = PageFixture::group(page.get(), QStringLiteral("Black Out Setting"));
        QCOMPARE(blackOutGroup->isVisible(), blackOut);
        QCOMPARE(PageFixture::rows(page->blackOut()->table()),
                 blackOut ? (QList<QStringList>{{"CH1", "To last status before power off", "50"},
                                                {"CH2", "To specified value", "75"}})
                          : QList<QStringList>());
        device->setReply(0xA10B, hex("f8"));
        device->clearRequests();
        // Drops whatever the luminance save said, so that the last check sees the black-out save
        // alone.
        said.clear();
        PageFixture::button(page.get(), QStringLiteral("Black Out Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0xA10B), blackOut ? QList<QByteArray>{hex("020100324b")} : QList<QByteArray>());
        QCOMPARE(messages(said), blackOut ? QStringList{"Success!"} : QStringList());
    }

    // The three buttons' colours, one row edited with the others following.
    void cardHolderColours()
    {
        // The firmware stays at the 1.05 from init, so neither the card block nor the black-out
        // table adds reads to this test.
        device->setReply(0xA105, hex("01"));
        device->setReply(0xA138, hex("ee 000000 000000 000000"));
        device->setReply(0xE010, hex("f8 0a 14 3c 32 07"));
        device->setReply(0xA136, hex("f8"));
        auto page = std::make_unique<GeneralTemplate84>();
        page->setDeviceContext(1, 2, 32870, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        LedColourBlock *colours = page->colourBlock();
        const auto &rows = colours->rows().fields();
        const char *values[3][3] = {{"255", "0", "0"}, {"0", "255", "0"}, {"0", "0", "255"}};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                PageFixture::typeInto(rows[r][c], QString::fromLatin1(values[r][c]));
        }
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("LED Color"))->click();
        QVERIFY(waitIdle(page.get()));
        // After the leading byte come the three rows in order, each as red, green and blue.
        QCOMPARE(sent(device, 0xA136), QList<QByteArray>{hex("01 ff0000 00ff00 0000ff")});
        // 11 for the frame and 10 content bytes, one leading byte and three times three.
        QCOMPARE(int(uchar(device->requests().value(0).at(16))), 21);
        // Synchronously: row 2's colour goes to the other rows.
        PageFixture::clickBox(colours->syncBox());
        // The first fields held 255, 0 and 0, so all three showing 10 means that the edit reached
        // the row above as well as the one below.
        PageFixture::typeInto(rows[1][0], QStringLiteral("10"));
        for (int r = 0; r < 3; ++r)
            QCOMPARE(rows[r][0]->text(), QStringLiteral("10"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated
// meta-object code has to be included after it. QtTest finds the test functions through that code,
// as private slots.
QTEST_MAIN(TestGatewayCardPages)
#include "tst_gatewaycardpages.moc"
