// The colour-LCD panel's General page against the simulated device: its
// themes (the second read of the theme in use), the luminance record with the
// values it corrects and writes back, the IR emitter method it reports, and
// its firmware gates.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "globals.h"
#include "lcdpanelgeneralpage.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using namespace BusRequests;

// The same address goes to openLoopbackBus and to SimDevice in init(), so the page's requests and
// the simulated device meet on the loopback interface.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// Jump 'e', after 60 s; LCD 90/20; dim after 60 s; display time; lock after
// 30 s; buttons 80/20; chip GT9137.
const QByteArray luminanceRecord = hex("65 3c 5a 14 3c 01 1e 50 14 02");

// A theme's reply: the theme, the one in use, four colours.
QByteArray themeReply(int theme, int inUse)
{
    // A reply is 15 bytes: the status f8, the theme asked for, the theme in use and four colours
    // of three bytes. For themeReply(4, 5) it is f8 04 05, then 102030 405060 708090 a0b0c0. The
    // four colours differ, so a colour saved in another one's slot shows in the comparison.
    return hex("f8") + QByteArray(1, char(theme)) + QByteArray(1, char(inUse)) + hex("102030 405060 708090 a0b0c0");
}

} // namespace

// Each test row runs against a new simulated device that init() makes and cleanup() deletes. A
// test first sets what the device will answer, then opens the page, then compares what the widgets
// show and which datagrams the device received.
class TestLcdPanelPage : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // The A138 responder reads this member when a request arrives, so a test sets it before
    // readPage() starts the read.
    int inUse = 0;
    // The theme in use as the second read reports it (-1: as the first).
    int secondInUse = -1;

    // The firmware reply is set before refresh(), as the page's gates follow the version it reads.
    // The default 2.05 shows the chip type combo and "Pages Setting" but is below 2.19 and 3.2, so
    // neither the lock pages group nor the IR read takes part.
    std::unique_ptr<GeneralTemplate9> readPage(const char *firmware = "Kez V2.05")
    {
        device->setReply(0xEFFD, QByteArray(firmware));
        auto page = std::make_unique<GeneralTemplate9>();
        // Subnet 1, device 2 and type 9010 repeat what init() gives SimDevice; the two have to
        // agree for the device to answer this page.
        page->setDeviceContext(1, 2, 9010, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->resize(1200, 900);
        // Shown before the read because isVisible() is false for the children of a window that is
        // not shown, and the gate tests ask isVisible() of the groups.
        page->show();
        page->refresh();
        waitIdle(page.get());
        return page;
    }

    // Names the received requests in order, as the operation in four hex digits and the first
    // content byte: the read of theme 3 is "A138/03", the IR read "2024/9E". The two saves E012
    // and A136 stay bare, since their content is compared in full through sent().
    QStringList asked() const
    {
        QStringList names;
        for (const QByteArray &datagram : device->requests()) {
            QString name = QString::asprintf("%04X", operationOf(datagram));
            const QByteArray content = contentOf(datagram);
            // The empty check comes first because at(0) needs at least one byte; a request without
            // content is named by its operation alone.
            if (!content.isEmpty() && operationOf(datagram) != 0xE012 && operationOf(datagram) != 0xA136)
                name += QString::asprintf("/%02X", uchar(content.at(0)));
            names << name;
        }
        return names;
    }

    // Field numbers as the tests below use them: 0 is the dim delay, 1 the jump delay, 2 the lock
    // delay and 9 the chip type. The sliders are 4 and 5 for the LCD's high and low limit, 7 and 8
    // for the buttons'.
    QComboBox *luminanceCombo(GeneralTemplate9 *page, int field) const
    {
        return page->luminanceBlock().widgetAs<QComboBox>(field);
    }

private slots:
    void initTestCase() { PageFixture::prepare(); }

    // Qt Test calls this before each data row, so a row starts with the default replies and with
    // both theme members reset.
    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 9010, this);
        device->setReply(0x000E, QByteArray("Panel"));
        device->setReply(0xF003, hex("0102030405060708"));
        device->setReply(0x0280, hex("00"));
        inUse = 0;
        secondInUse = -1;
        // The reply is built per request from the two members. With inUse 3 and secondInUse 4,
        // asking for theme 0 answers that 3 is in use, and asking for theme 3 answers that 4 is.
        device->setResponder(0xA138, [this](const QByteArray &request) {
            const int theme = uchar(contentOf(request).at(0));
            // Theme 0 is the first read and so reports inUse whatever secondInUse holds.
            const bool second = theme != 0 && secondInUse >= 0;
            return themeReply(theme, second ? secondInUse : inUse);
        });
        device->setReply(0xA136, hex("f8"));
        device->setReply(0xE010, hex("f8") + luminanceRecord);
        device->setReply(0xE012, hex("f8"));
        // Byte 25 is the first content byte of the datagram. 9e asks for the IR method and gets
        // method 1; the save, 9f, gets the status f8.
        device->setResponder(0x2024, [](const QByteArray &request) {
            return uchar(request.at(25)) == 0x9E ? hex("9e01") : hex("9ff8");
        });
    }

    // The device is a child of the test object and would otherwise live on into the next row,
    // beside the new device on the same address.
    void cleanup()
    {
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    // Job 1 asks for theme 0, then once for the theme in use.
    void themeInUse_data()
    {
        QTest::addColumn<int>("inUse");
        QTest::addColumn<int>("second");
        QTest::addColumn<QStringList>("themes");
        QTest::addColumn<QString>("shown");
        // With theme 0 in use the first reply already holds the colours to show, so no second A138
        // goes out.
        QTest::newRow("in use 0") << 0 << -1 << QStringList{"A138/00"} << "Sky";
        QTest::newRow("in use 3") << 3 << -1 << QStringList{"A138/00", "A138/03"} << "Lovely Boy";
        // The second reply names theme 4, yet the page stays on theme 3, which the first reply
        // named, and its "Use" stays ticked.
        QTest::newRow("second names another") << 3 << 4 << QStringList{"A138/00", "A138/03"} << "Lovely Boy";
    }

    void themeInUse()
    {
        QFETCH(int, inUse);
        QFETCH(int, second);
        QFETCH(QStringList, themes);
        QFETCH(QString, shown);
        // QFETCH declares a local of the same name that hides the member, so the member needs
        // this->.
        this->inUse = inUse;
        secondInUse = second;
        auto page = readPage();
        QCOMPARE(asked().filter(QStringLiteral("A138")), themes);
        QCOMPARE(page->themes()->currentText(), shown);
        QVERIFY(page->useBox()->isChecked());
        QVERIFY(!page->backColourBlock().widget(0)->isEnabled());
    }

    // Theme 5 (in use, user defined) read, then theme 2 chosen and its read
    // silent: none of theme 5's colours nor its "Use" shows under theme 2,
    // its nine colour edits and its "Use" take no input (they once stayed open), and its
    // Save sends nothing.
    void aThemeWhoseReadFailedShowsNothing()
    {
        inUse = 5;
        secondInUse = 5;
        auto page = readPage();
        QVERIFY(!PageFixture::valuesShown(page->backColourBlock()).isEmpty());
        QVERIFY(page->useBox()->isChecked());
        QCOMPARE(page->backColourBlock().fieldCount(), 9);
        for (int i = 0; i < 9; ++i)
            QVERIFY(page->backColourBlock().widget(i)->isEnabled());
        // Only the read of theme 2 goes unanswered; the other replies still come, so the later
        // Save is stopped by the page and not by a silent device.
        device->setSilentWhen(0xA138, [](const QByteArray &content) { return content == hex("02"); });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::pick(page->themes(), 2);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(said.size(), 1);
        QCOMPARE(page->themes()->currentIndex(), 2);
        QCOMPARE(PageFixture::valuesShown(page->backColourBlock()), QStringList());
        for (int i = 0; i < 9; ++i)
            QVERIFY(!page->backColourBlock().widget(i)->isEnabled());
        QVERIFY(!page->useBox()->isChecked());
        QVERIFY(!page->useBox()->isEnabled());
        // Spy and request list are emptied here so that the two comparisons below see only what
        // the Save does.
        said.clear();
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("Back Color Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
        QCOMPARE(sent(device, 0xA136), QList<QByteArray>());
    }

    // A theme chosen: read; "Use" only for the theme in use; its colours
    // editable only for "User Defined". The save carries the main line
    // colour in the fourth slot.
    void themeChosenAndSaved_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<bool>("used");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QByteArray>("saved");
        // The read's second colour 405060 goes out twice, in its own slot and in place of the
        // third colour 708090. The byte after the theme is 00 because theme 5, not 4, is in use.
        QTest::newRow("Woods") << 4 << false << false << hex("04 00 102030 405060 405060 a0b0c0");
        QTest::newRow("User Defined, in use") << 5 << true << true << hex("05 01 102030 405060 405060 a0b0c0");
    }

    void themeChosenAndSaved()
    {
        QFETCH(int, theme);
        QFETCH(bool, used);
        QFETCH(bool, editable);
        QFETCH(QByteArray, saved);
        inUse = 5;
        secondInUse = 5;
        auto page = readPage();
        device->clearRequests();
        // setCurrentIndex() does not emit activated(), which QComboBox keeps for a choice by the
        // user, so the test emits it to start the read.
        page->themes()->setCurrentIndex(theme);
        emit page->themes()->activated(theme);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(asked(), QStringList{QString::asprintf("A138/%02X", theme)});
        QCOMPARE(page->useBox()->isChecked(), used);
        QCOMPARE(page->backColourBlock().widget(0)->isEnabled(), editable);
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("Back Color Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0xA136), QList<QByteArray>{saved});
        // Byte 16 of the datagram is its length byte: 11 plus the content, here 2 bytes and 4
        // colours of 3 bytes, 11 + 14 = 25.
        QCOMPARE(int(uchar(device->requests().value(0).at(16))), 25);
    }

    // Values the page cannot show: corrected, and for a limit or the dim
    // delay written back at the end of job 1 without a message.
    void luminanceCorrections_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("writtenBack");   // empty: none
        QTest::newRow("as shown") << QByteArray("Kez V2.05") << luminanceRecord << QByteArray();
        // The low limit 46 is 70 and goes back as 32, which is 50. The other nine bytes return as
        // they were read.
        QTest::newRow("LCD low 70") << QByteArray("Kez V2.05") << hex("65 3c 5a 46 3c 01 1e 50 14 02")
                                    << hex("65 3c 5a 32 3c 01 1e 50 14 02");
        // 33 is 51, one past the limit of 50, and is already written back.
        QTest::newRow("button low 51") << QByteArray("Kez V2.05") << hex("65 3c 5a 14 3c 01 1e 50 33 02")
                                       << hex("65 3c 5a 14 3c 01 1e 50 32 02");
        // The dim delay 2d is 45 s and becomes 1e, 30 s. The jump page 67, 'g', becomes 65, 'e',
        // in the same write.
        QTest::newRow("dim 45, jump page g") << QByteArray("Kez V2.05") << hex("67 3c 5a 14 2d 01 1e 50 14 02")
                                             << hex("65 3c 5a 14 1e 01 1e 50 14 02");
        // A jump delay of 45 s is not among the corrections written back, so no E012 follows the
        // read.
        QTest::newRow("jump after 45 only") << QByteArray("Kez V2.05") << hex("65 2d 5a 14 3c 01 1e 50 14 02")
                                            << QByteArray();
        // The record of this firmware ends before the chip byte. The write keeps the nine bytes it
        // was read with.
        QTest::newRow("2.04, nine bytes") << QByteArray("Kez V2.04") << hex("65 3c 5a 46 3c 01 1e 50 14")
                                          << hex("65 3c 5a 32 3c 01 1e 50 14");
        // The chip byte 07 goes out as 01 together with the corrected low limit.
        QTest::newRow("3.1 without IR") << QByteArray("Kez V3.1") << hex("65 3c 5a 46 3c 01 1e 50 14 07")
                                        << hex("65 3c 5a 32 3c 01 1e 50 14 01");
    }

    void luminanceCorrections()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, writtenBack);
        device->setReply(0xE010, hex("f8") + record);
        QSignalSpy said(&busSocket, &BroadcastSocket::dataIsComming);
        auto page = std::make_unique<GeneralTemplate9>();
        device->setReply(0xEFFD, firmware);
        page->setDeviceContext(1, 2, 9010, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        // Connected before refresh(), so a message said at any point of the read or the write-back
        // would be caught.
        QSignalSpy messagesSaid(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(messagesSaid.isEmpty());
        QCOMPARE(sent(device, 0xE012), writtenBack.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{writtenBack});
        // The length byte is 11 plus the record: 21 for ten bytes, 20 for nine. last() also
        // requires the write-back to be the final request of the job.
        if (!writtenBack.isEmpty())
            QCOMPARE(int(uchar(device->requests().last().at(16))), 11 + writtenBack.size());
    }

    // A low limit past 50 is written back as 50 after the read: its label
    // then tells the 50 the device holds and an untouched Save sends; a
    // high limit past the slider's 100 is told as read and goes as read.
    void limitLabelsTellWhatGoes_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("told");   // LCD low, LCD high, button low, button high
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("LCD low 70") << hex("65 3c 5a 46 3c 01 1e 50 14 02") << "50 90 20 80"
                                    << hex("65 3c 5a 32 3c 01 1e 50 14 02");
        // 82 is 130 and c9 is 201; both low limits come down to 50.
        QTest::newRow("LCD low 130, button low 201") << hex("65 3c 5a 82 3c 01 1e 50 c9 02") << "50 90 50 80"
                                                     << hex("65 3c 5a 32 3c 01 1e 50 32 02");
        // 96 is 150 and ff is 255. High limits are not written back, so label and Save keep the
        // read values although the sliders end at 100.
        QTest::newRow("LCD high 150, button high 255") << hex("65 3c 96 14 3c 01 1e ff 14 02") << "20 150 20 255"
                                                       << hex("65 3c 96 14 3c 01 1e ff 14 02");
    }

    void limitLabelsTellWhatGoes()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, told);
        QFETCH(QByteArray, saved);
        device->setReply(0xE010, hex("f8") + record);
        auto page = readPage();
        Block &block = page->luminanceBlock();
        // Joins the four labels in the order LCD low, LCD high, button low, button high. A slider
        // without a label gives "none", so its absence fails the comparison instead of crashing
        // the test.
        const auto labels = [&block] {
            QStringList said;
            for (int slider : {5, 4, 8, 7}) {
                QLabel *label = PageFixture::labelBeside(block.widget(slider));
                said << (label ? label->text() : QStringLiteral("none"));
            }
            return said.join(QLatin1Char(' '));
        };
        QTRY_COMPARE(labels(), told);
        device->clearRequests();
        PageFixture::button(page.get(), QStringLiteral("LED Luminance Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0xE012), QList<QByteArray>{saved});
        QCOMPARE(labels(), told);
    }

    // What the luminance widgets show of a record.
    void luminanceShown()
    {
        // Dim 2d (45 s) shows as "30 seconds", jump 2d and lock 00 as "disable", and the low limit
        // 46 (70) puts its slider at 50. The page 67 is the first radio button and the chip byte
        // 02 the "GT9137" item.
        device->setReply(0xE010, hex("f8 67 2d 5a 46 2d 01 00 50 14 02"));
        auto page = readPage();
        Block &block = page->luminanceBlock();
        QCOMPARE(block.widget(3)->findChildren<QRadioButton *>().at(0)->isChecked(), true);   // Light
        QCOMPARE(luminanceCombo(page.get(), 0)->currentText(), QStringLiteral("30 seconds"));
        QCOMPARE(luminanceCombo(page.get(), 1)->currentText(), QStringLiteral("disable"));
        QCOMPARE(luminanceCombo(page.get(), 2)->currentText(), QStringLiteral("disable"));
        QCOMPARE(luminanceCombo(page.get(), 9)->currentText(), QStringLiteral("GT9137"));
        QCOMPARE(block.widgetAs<QSlider>(5)->value(), 50);
        QCOMPARE(block.widgetAs<QSlider>(4)->value(), 90);
    }

    // Moved by the user, the low limit stays at or below 50 and the high
    // limit; the high limit never below the low one.
    void sliderCoupling_data()
    {
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("other");
        QTest::addColumn<int>("otherValue");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("shown");
        // 80 is stopped by the fixed 50, as the high limit 60 lies above it. In the next row the
        // high limit 30 is the lower of the two and stops it first.
        QTest::newRow("LCD low 80, high 60") << 5 << 4 << 60 << 80 << 50;
        QTest::newRow("LCD low 80, high 30") << 5 << 4 << 30 << 80 << 30;
        // The high limit pulled down to 10 stops at the low limit 20.
        QTest::newRow("button high 10, low 20") << 7 << 8 << 20 << 10 << 20;
    }

    void sliderCoupling()
    {
        QFETCH(int, moved);
        QFETCH(int, other);
        QFETCH(int, otherValue);
        QFETCH(int, to);
        QFETCH(int, shown);
        auto page = readPage();
        Block &block = page->luminanceBlock();
        // The other limit is placed first, since it bounds the slider moved next. Its value is
        // checked so that a coupling which already stopped it cannot pass unseen.
        PageFixture::slideTo(block.widgetAs<QSlider>(other), otherValue);
        QCOMPARE(block.widgetAs<QSlider>(other)->value(), otherValue);
        PageFixture::slideTo(block.widgetAs<QSlider>(moved), to);
        QCOMPARE(block.widgetAs<QSlider>(moved)->value(), shown);
    }

    // The Save's checks, in order.
    void luminanceSaveChecks_data()
    {
        QTest::addColumn<QList<int>>("emptied");
        QTest::addColumn<QString>("said");
        // Both combos are empty but only the dim message is said: the check stops at the first
        // field that fails.
        QTest::newRow("dim and jump") << QList<int>{0, 1} << "Please select dim lcd after!";
        QTest::newRow("jump") << QList<int>{1} << "Please select jump after!";
        QTest::newRow("lock") << QList<int>{2} << "Please select lock screen delay time!";
        QTest::newRow("type") << QList<int>{9} << "Please select type!";
    }

    void luminanceSaveChecks()
    {
        QFETCH(QList<int>, emptied);
        QFETCH(QString, said);
        auto page = readPage();
        for (int field : emptied)
            luminanceCombo(page.get(), field)->setCurrentIndex(-1);
        device->clearRequests();
        QSignalSpy messagesSaid(page.get(), &MyDialog::signalsMessage);
        PageFixture::button(page.get(), QStringLiteral("LED Luminance Setting"))->click();
        // No waiting for a job here: the refusal is said within the click itself, before any
        // request goes out.
        QCOMPARE(messages(messagesSaid), QStringList{said});
        QVERIFY(device->requests().isEmpty());
    }

    // The IR method from 3.2, reported to the window after a read and a save.
    void irMethod_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<uint>("told");
        // 3.1 lies just below the gate: the group stays hidden, and the 9e read is not sent even
        // though the device would answer it.
        QTest::newRow("3.1") << QByteArray("Kez V3.1") << hex("9e01") << false << 0u;
        QTest::newRow("3.2 auto") << QByteArray("Kez V3.2") << hex("9e01") << true << 1u;
        QTest::newRow("3.2 method 2") << QByteArray("Kez V3.2") << hex("9e02") << true << 0u;
    }

    void irMethod()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, reply);
        QFETCH(bool, shown);
        QFETCH(uint, told);
        device->setResponder(0x2024, [reply](const QByteArray &request) {
            return uchar(request.at(25)) == 0x9E ? reply : hex("9ff8");
        });
        device->setReply(0xEFFD, firmware);
        auto page = std::make_unique<GeneralTemplate9>();
        page->setDeviceContext(1, 2, 9010, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        QSignalSpy tabs(page.get(), &MyDialog::tabWidgetChanged);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->irBlock().group()->isVisible(), shown);
        QCOMPARE(asked().contains(QStringLiteral("2024/9E")), shown);
        // The window is told once by any read and a second time when the IR method has been read.
        QCOMPARE(tabs.size(), shown ? 2 : 1);
        if (!shown)
            return;
        QCOMPARE(tabs.at(1).at(2).toInt(), 1);
        // The fourth argument is 1 for method 1, "Auto", and 0 for another method.
        QCOMPARE(tabs.at(1).at(3).toUInt(), told);
        // Saving "Auto IR Method" sends 1 and tells the window.
        page->irBlock().widget(0)->findChildren<QRadioButton *>().at(1)->click();
        device->clearRequests();
        tabs.clear();
        PageFixture::button(page.get(), QStringLiteral("IR Emitter Type"))->click();
        QVERIFY(waitIdle(page.get()));
        // The save is the sub-operation 9f followed by the method, 1 for Auto. The signal it
        // causes carries the 1 too, also in the row that started from method 2.
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>{hex("9f01")});
        QCOMPARE(tabs.size(), 1);
        QCOMPARE(tabs.at(0).at(3).toUInt(), 1u);
    }

    // The pages groups either side of their thresholds.
    void pagesGates_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("pages");   // empty: hidden
        QTest::addColumn<bool>("lock");
        QTest::addColumn<bool>("touch");
        QTest::newRow("1.93") << QByteArray("Kez V1.93") << QString() << false << false;
        QTest::newRow("1.94") << QByteArray("Kez V1.94") << "Pages Setting" << false << false;
        QTest::newRow("2.05") << QByteArray("Kez V2.05") << "Pages Setting" << false << true;
        // 2.18 and 2.19 are the two sides of one gate: the group is renamed from "Pages Setting"
        // to "Pages Show" and the lock pages group appears.
        QTest::newRow("2.18") << QByteArray("Kez V2.18") << "Pages Setting" << false << true;
        QTest::newRow("2.19") << QByteArray("Kez V2.19") << "Pages Show" << true << true;
    }

    void pagesGates()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QString, pages);
        QFETCH(bool, lock);
        QFETCH(bool, touch);
        auto page = readPage(firmware.constData());
        QCOMPARE(page->pagesGroup()->isVisible(), !pages.isEmpty());
        if (!pages.isEmpty()) {
            QCOMPARE(page->pagesGroup()->title(), pages);
            QCOMPARE(page->pagesGroup()->findChild<QPushButton *>()->text(), pages);
        }
        QCOMPARE(page->lockPagesGroup()->isVisible(), lock);
        QCOMPARE(luminanceCombo(page.get(), 9)->isVisible(), touch);
    }
};

// Supplies main() with a QApplication. The moc file is included because the class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_MAIN(TestLcdPanelPage)
#include "tst_lcdpanelpage.moc"
