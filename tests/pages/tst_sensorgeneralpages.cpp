// The General pages of temperature-sensing devices against the simulated
// device: the temperature and its compensation in both forms, the
// brightness and motion sensor blocks by type and firmware, the panel's
// calibration and broadcast record and the fan-speed colours, with bytes
// written out from the device descriptions.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "fieldeditor.h"
#include "globals.h"
#include "pagefixture.h"
#include "sensorblocks.h"
#include "panelgeneralpages.h"
#include "sensorgeneralpages.h"
#include "wifigeneralpages.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {

using BusRequests::contentOf;
using BusRequests::hex;
using BusRequests::operationOf;
using PageFixture::button;
using PageFixture::edits;
using PageFixture::group;
using PageFixture::messages;
using PageFixture::waitIdle;


// The blocks of the pages, through member pointers.
struct Page42 : GeneralTemplate42
{
    // GeneralTemplate42 does not open its block to outsiders, but a derived class may form a
    // pointer to an inherited protected member through its own name. The pointer's type belongs to
    // the base, so it applies to a plain GeneralTemplate42 and no Page42 object is ever made.
    static TemperatureBlock *temperatureOf(GeneralTemplate42 *page) { return page->*(&Page42::temperature); }
};
struct Page45 : GeneralTemplate45
{
    // The same access as in Page42. The expression has to say &Page45::, since naming the base
    // there would be refused for a protected member.
    static TemperatureBlock *temperatureOf(GeneralTemplate45 *page) { return page->*(&Page45::temperature); }
    static BrightnessBlock *brightnessOf(GeneralTemplate45 *page) { return page->*(&Page45::brightness); }
    static MotionSensorBlock *motionOf(GeneralTemplate45 *page) { return page->*(&Page45::motion); }
};

// A page that carries only the fan-speed colours.
class FanSpeedPage : public GeneralPage
{
public:
    // The gate is a predicate on the DeviceState. It decides whether the page asks for the colours
    // and shows their group, which lets fanSpeedColours() switch the block on or off without a
    // matching device type.
    explicit FanSpeedPage(Gate present) { addFanSpeedColours(10, std::move(present)); }
};

} // namespace

// The tests share one pattern: set the simulated device's replies, read a page, act on its
// widgets, then compare the requests the device recorded and the messages the page spoke. QtTest
// runs init() and cleanup() around each data row, so a row starts with a new request record and
// the default replies. A test that needs another reply must set it before the read that is to see
// it. Expected operations are written as four hex digits and contents as hex bytes.
class TestSensorGeneralPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // The operations asked after the frame's firmware, comment and MAC.
    QStringList asked() const
    {
        // The order of arrival and any repeats are kept, so a comparison with a list checks the
        // sequence as well as the set. Operation 0x02C6 becomes "02C6", upper case and padded to
        // four digits, and expected lists must be written that way.
        QStringList names;
        for (const QByteArray &request : device->requests()) {
            const quint16 operation = operationOf(request);
            if (operation != 0xEFFD && operation != 0x000E && operation != 0xF003)
                names << QString::asprintf("%04X", operation);
        }
        return names;
    }

    // Takes ownership of the raw pointer and hands it back in the result. Page is deduced from the
    // argument, so a GeneralPage pointer gives a GeneralPage back, while a concrete page keeps its
    // type for the Page42 and Page45 accessors.
    template<typename Page>
    std::unique_ptr<Page> readPage(Page *made, int type)
    {
        return PageFixture::showAndRead(std::unique_ptr<Page>(made), type);
    }

    // A healthy default for the sensor reads, so that a test overrides just the reply it is about.
    // The expected values further down come from these bytes, and changing one here changes what
    // several tests must expect.
    void sensorReplies()
    {
        // The temperature is the second byte: 0x19 is 25.
        device->setReply(0xE3E7, hex("0019"));
        // 0x0B is 11, less the offset of 8 gives a compensation of 3. The next reply carries the
        // same value behind the status byte F8, so both forms start from slider position 3.
        device->setReply(0x02C6, hex("0b"));
        device->setReply(0xE0E4, hex("f80b"));
        // 0x012C is 300, the room brightness. The 0x2024 reply below ends in the same two bytes,
        // so either way of asking must show 300.
        device->setReply(0xD992, hex("012c"));
        device->setReply(0x2024, hex("1400f8aaaa012c"));
        // 0x78 is 120, the brightness calibration in per cent, after the sub-operation 01 and the
        // status F8.
        device->setReply(0x2018, hex("01f878"));
        // 0x32 is a sensitivity of 50.
        device->setReply(0xD828, hex("32"));
        // The state of the motion switch. The bedside panel answers the same operation with its
        // luminance record, so those tests replace this reply.
        device->setReply(0xE010, hex("01"));
    }

private slots:
    void initTestCase() { PageFixture::prepare(); }

    void init()
    {
        // The pointer is filled in by this call, which must come before sensorReplies() uses it.
        // Firmware 1.00 is the default; tests of firmware gates replace the 0xEFFD reply before
        // they read a page.
        QVERIFY(PageFixture::startGeneralDevice(device, this, 600, "Kez V1.00", "Hall"));
        sensorReplies();
    }

    void cleanup() { PageFixture::stopDevice(device); }

    // A signed byte of degrees Celsius, shown as it is or in Fahrenheit.
    void temperatureShown_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("celsius");
        QTest::addColumn<QString>("fahrenheit");
        // The byte is signed: 0xFF is -1, and -1 × 1.8 + 32 = 30.2, shown as 30.
        QTest::newRow("FF") << hex("00ff") << "-1" << "30";
        // The lowest value a signed byte holds: -128 × 1.8 + 32 = -198.4, shown as -198.
        QTest::newRow("80") << hex("0080") << "-128" << "-198";
        QTest::newRow("25") << hex("0019") << "25" << "77";
        // 21 × 1.8 + 32 = 69.8 must give 70, so the result is rounded and not cut off.
        QTest::newRow("21") << hex("0015") << "21" << "70";
        QTest::newRow("-40") << hex("00d8") << "-40" << "-40";
        // -18 × 1.8 + 32 = -0.4 rounds to zero and must read "0", without a minus sign.
        QTest::newRow("-18") << hex("00ee") << "-18" << "0";
        QTest::newRow("37") << hex("0025") << "37" << "99";
    }

    void temperatureShown()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, celsius);
        QFETCH(QString, fahrenheit);
        device->setReply(0xE3E7, reply);
        auto page = readPage(new GeneralTemplate42, 33069);
        TemperatureBlock *block = Page42::temperatureOf(page.get());
        // The page starts in Celsius, so the first check needs no click.
        QCOMPARE(block->valueLabel()->text(), celsius);
        block->fahrenheitButton()->click();
        QCOMPARE(block->unitLabel()->text(), QStringLiteral("°F"));
        // The unit label follows the click at once; the value is compared after the page has come
        // to rest.
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(block->valueLabel()->text(), fahrenheit);
        // The request asks for the temperature with its one byte 0x00.
        QCOMPARE(contentOf(device->requests().at(3)), hex("00"));
    }

    // The compensation travels + 8; the slider holds it to -8 to 8, the
    // label shows what came, and a save of the untouched slider sends what
    // came.
    void compensationShown_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("saved");
        // The saved content has two bytes: the value as it travels, then the unit, 00 for Celsius.
        // With 0x00 the value is 0 - 8 = -8, the slider's lower end.
        QTest::newRow("0") << hex("00") << -8 << "-8" << hex("0000");
        QTest::newRow("16") << hex("10") << 8 << "8" << hex("1000");
        // 0x14 is 20, and 20 - 8 = 12 lies past the slider's end. The slider stops at 8 while the
        // label says 12, and the save sends 0x14 again, where 8 + 8 would have sent 0x10.
        QTest::newRow("20") << hex("14") << 8 << "12" << hex("1400");
        QTest::newRow("11") << hex("0b") << 3 << "3" << hex("0b00");
    }

    void compensationShown()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, slider);
        QFETCH(QString, label);
        QFETCH(QByteArray, saved);
        device->setReply(0x02C6, reply);
        // The save's own operation needs an accepting answer; F8 is the status for success and F5
        // the one for refusal throughout these tests.
        device->setReply(0x02C8, hex("f8"));
        auto page = readPage(new GeneralTemplate45, 32824);
        TemperatureBlock *block = Page45::temperatureOf(page.get());
        QCOMPARE(block->calibrationSlider()->value(), slider);
        QCOMPARE(block->calibrationLabel()->text(), label);
        // Drops the requests of the read, so that the count of one below speaks for the save
        // alone.
        device->clearRequests();
        block->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(device->requests().size(), 1);
        QCOMPARE(operationOf(device->requests().first()), quint16(0x02C8));
        QCOMPARE(contentOf(device->requests().first()).toHex(), saved.toHex());
    }

    // Which operations carry the compensation, and its bytes, by type and unit.
    void compensationSaved_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("inFahrenheit");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<quint16>("operation");
        QTest::addColumn<QByteArray>("content");
        // The slider is moved to -3, and -3 + 8 = 5 gives the 05. The second byte is the unit
        // chosen on the page, 01 for Fahrenheit and 00 for Celsius; the compensation itself is not
        // converted.
        QTest::newRow("33069 °F") << 33069 << true << QStringList{"E3E7", "02C6"} << quint16(0x02C8) << hex("0501");
        QTest::newRow("33069 °C") << 33069 << false << QStringList{"E3E7", "02C6"} << quint16(0x02C8) << hex("0500");
        // This type uses the status form: it reads through 0xE0E4, and its save carries no unit
        // byte even with Fahrenheit chosen.
        QTest::newRow("119 °F") << 119 << true << QStringList{"E3E7", "E0E4"} << quint16(0xE0E6) << hex("05");
    }

    void compensationSaved()
    {
        QFETCH(int, type);
        QFETCH(bool, inFahrenheit);
        QFETCH(QStringList, reads);
        QFETCH(quint16, operation);
        QFETCH(QByteArray, content);
        device->setReply(operation, hex("f8"));
        auto page = readPage(new GeneralTemplate42, type);
        // Compared before the save adds its request, so the list holds the page's own reads in
        // their order.
        QCOMPARE(asked(), reads);
        TemperatureBlock *block = Page42::temperatureOf(page.get());
        QCOMPARE(block->calibrationSlider()->value(), 3);
        (inFahrenheit ? block->fahrenheitButton() : block->celsiusButton())->click();
        QVERIFY(waitIdle(page.get()));
        // Starting from 3, this is a real change, so the save must take the slider's value and not
        // the byte that was read.
        PageFixture::slideTo(block->calibrationSlider(), -3);
        // Attached after the first read, so that it hears what follows the unit click and not what
        // the read may have said.
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        block->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(device->requests().size(), 1);
        QCOMPARE(operationOf(device->requests().first()), operation);
        QCOMPARE(contentOf(device->requests().first()).toHex(), content.toHex());
    }

    // A compensation the slider cannot hold (0x14 is 12, shown as 8): left
    // alone it goes back as read; stepped away and back by the user it goes
    // out as what the slider holds.
    void compensationPastTheSlider_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("left alone") << QList<int>() << hex("14");
        // The slider goes from 8 to 7 and back to 8. It ends where it began, but the user has
        // touched it, so 8 + 8 = 16 goes out as 0x10 in place of the 0x14 read.
        QTest::newRow("down, up") << QList<int>{Qt::Key_Down, Qt::Key_Up} << hex("10");
        // One step down from the shown 8 is 7, and 7 + 8 = 15 is 0x0F; the step counts from the
        // slider's position and not from the 12 that was read.
        QTest::newRow("down") << QList<int>{Qt::Key_Down} << hex("0f");
    }

    void compensationPastTheSlider()
    {
        QFETCH(QList<int>, keys);
        device->setReply(0xE0E4, hex("f814"));
        device->setReply(0xE0E6, hex("f8"));
        auto page = readPage(new GeneralTemplate42, 119);
        TemperatureBlock *block = Page42::temperatureOf(page.get());
        QCOMPARE(block->calibrationSlider()->value(), 8);
        for (int key : keys)
            QTest::keyClick(block->calibrationSlider(), Qt::Key(key));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        block->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(device->requests().size(), 1);
        // QTEST compares with the data column of that name directly, so "content" needs no QFETCH.
        QTEST(contentOf(device->requests().first()), "content");
    }

    // A key or a wheel turn at a calibration slider's end over a byte past
    // it: the compensation's 8 over 0x5A (82) in both forms, the brightness's
    // 150 % over 200 and 50 % over 30. The slider is touched, so the label
    // beside it and the save say what it holds, also after the save.
    void calibrationTouchedAtItsEnd_data()
    {
        QTest::addColumn<bool>("brightness");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("saved");
        for (const auto &key : PageFixture::keysPastEnd(true)) {
            // 0x5A is 90, less 8 is 82, which the label shows at first. Once touched, the slider's
            // 8 counts and goes out as 8 + 8 = 0x10.
            QTest::addRow("compensation alone %s", key.first)
                << false << 119 << int(key.second) << 0x5A << "82" << "8" << "E0E6:10";
            QTest::addRow("compensation and unit %s", key.first)
                << false << 32824 << int(key.second) << 0x5A << "82" << "8" << "02C8:1000";
            // The content's first byte 02 marks the write, and 0x96 is 150, the slider's upper
            // end.
            QTest::addRow("brightness 150 %s", key.first)
                << true << 32824 << int(key.second) << 200 << "200%" << "150%" << "2018:0296";
        }
        // The lower end has brightness rows alone: 30 lies below the 50 the slider can hold. A
        // compensation byte of 0x00 is already -8, so it has no value beneath the slider's end.
        for (const auto &key : PageFixture::keysPastEnd(false))
            QTest::addRow("brightness 50 %s", key.first)
                << true << 32824 << int(key.second) << 30 << "30%" << "50%" << "2018:0232";
    }

    void calibrationTouchedAtItsEnd()
    {
        QFETCH(bool, brightness);
        QFETCH(int, type);
        QFETCH(int, key);
        QFETCH(int, held);
        QFETCH(QString, read);
        QFETCH(QString, shown);
        QFETCH(QString, saved);
        if (brightness) {
            device->setReply(0xEFFD, QByteArray("Kez V1.24"));
            // Operation 0x2018 serves both the read and the write, told apart by the content's
            // first byte, at offset 25 of the request. A 01 is answered with the held value and
            // anything else with the write's acknowledgement, so one fixed reply would not do for
            // both.
            device->setResponder(0x2018, [held](const QByteArray &request) {
                return request.at(25) == 0x01 ? hex("01f8") + QByteArray(1, char(held)) : hex("02f8");
            });
        } else {
            // The status form puts F8 before the byte, while the form with the unit answers with
            // the bare byte.
            device->setReply(type == 119 ? 0xE0E4 : 0x02C6, (type == 119 ? hex("f8") : QByteArray()) + char(held));
            device->setReply(type == 119 ? 0xE0E6 : 0x02C8, hex("f8"));
        }
        // The cast gives both branches a common type, since the two page classes are not
        // convertible to each other.
        std::unique_ptr<GeneralPage> page(type == 119 ? static_cast<GeneralPage *>(new GeneralTemplate42)
                                                      : new GeneralTemplate45);
        page = readPage(page.release(), type);
        QGroupBox *box = group(page.get(), brightness ? "Brightness" : "Temperature");
        auto *slider = box->findChild<QSlider *>();
        // The label must first show the value as read; otherwise its absence after the key press
        // would prove nothing.
        QVERIFY(PageFixture::labelled(box, read));
        const int at = slider->value();
        PageFixture::pressSlider(slider, Qt::Key(key));
        // The slider stands at its end and the key cannot move it, so QSlider emits no
        // valueChanged. The page has to notice the touch by other means, and this line makes sure
        // the test really covers that case.
        QCOMPARE(slider->value(), at);
        // Polled, as the label may be updated from the event loop and not within the key press.
        QTRY_VERIFY(PageFixture::labelled(box, shown));
        QVERIFY(!PageFixture::labelled(box, read));
        device->clearRequests();
        // The helper finds a block's Save by the title of its group.
        button(page.get(), box->title())->click();
        QVERIFY(waitIdle(page.get()));
        QStringList sent;
        for (const QByteArray &request : device->requests())
            sent << QString::asprintf("%04X:", operationOf(request)) + QString::fromLatin1(contentOf(request).toHex());
        QCOMPARE(sent, QStringList{saved});
        // Checked again because the save must not bring back the label of the value read earlier.
        QVERIFY(PageFixture::labelled(box, shown));
    }

    // The status forms: a refused compensation read or save says so and
    // changes nothing shown; a save before the read sends nothing.
    void compensationRefused()
    {
        // F5 stands where F8 would be, and no compensation byte follows.
        device->setReply(0xE0E4, hex("f5"));
        auto page = readPage(new GeneralTemplate42, 119);
        TemperatureBlock *block = Page42::temperatureOf(page.get());
        QCOMPARE(block->valueLabel()->text(), QStringLiteral("25"));
        // With no value read the slider stands at its minimum, while the temperature, read by its
        // own operation, is still shown.
        QCOMPARE(block->calibrationSlider()->value(), -8);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        block->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(device->requests().isEmpty());
        // The save does not pass in silence: one message is given, but its wording is not fixed
        // here.
        QCOMPARE(said.size(), 1);

        // The second half has the opposite case: the read is good and the write is refused.
        device->setReply(0xE0E4, hex("f80b"));
        device->setReply(0xE0E6, hex("f5"));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        PageFixture::slideTo(block->calibrationSlider(), -3);
        // Forgets the messages so far, so that the refusal below must be the save's own.
        said.clear();
        block->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Failed To Save Temperature Compensation Value!"});
        // The slider keeps the user's choice after the refusal and does not fall back to the 3
        // that was read, so the save can be tried again.
        QCOMPARE(block->calibrationSlider()->value(), -3);
    }

    // The calibration read again comes short: the slider holds no earlier
    // value, takes no input and Save sends nothing, until a read comes whole.
    void calibrationReadFailedTakesNoInput()
    {
        auto page = readPage(new GeneralTemplate45, 32824);
        TemperatureBlock *block = Page45::temperatureOf(page.get());
        // A good value must be there first; only then can the failed read show that the old 3 is
        // dropped.
        QCOMPARE(block->calibrationSlider()->value(), 3);
        QVERIFY(block->calibrationSlider()->isEnabled());
        // An empty reply stands for the short read: the device answers, but the compensation byte
        // is not there.
        device->setReply(0x02C6, QByteArray());
        block->readButton()->click();
        QVERIFY(waitIdle(page.get()));
        // The minimum here means "nothing read". Being disabled is what sets it apart from a real
        // compensation of -8.
        QCOMPARE(block->calibrationSlider()->value(), -8);
        QVERIFY(!block->calibrationSlider()->isEnabled());
        device->clearRequests();
        // The click must send nothing, since the slider's -8 would otherwise be written to the
        // device as though the user had chosen it.
        block->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(device->requests().isEmpty());

        // A later good read must undo the lock in full, giving both the value and the input back.
        device->setReply(0x02C6, hex("0b"));
        block->readButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(block->calibrationSlider()->value(), 3);
        QVERIFY(block->calibrationSlider()->isEnabled());
    }

    // The motion sensor's read comes short: its editors take no input until
    // a read comes whole.
    void motionReadFailedTakesNoInput()
    {
        // Set before the first read, so the block starts out unread and has no earlier value to
        // drop.
        device->setReply(0xD828, QByteArray());
        auto page = readPage(new GeneralTemplate45, 32824);
        MotionSensorBlock *motion = Page45::motionOf(page.get());
        QVERIFY(!motion->switchBox()->isEnabled());
        QVERIFY(!motion->sensitivityField()->isEnabled());
        QVERIFY(motion->sensitivityField()->text().isEmpty());

        device->setReply(0xD828, hex("32"));
        // Uses the page's whole read, where the calibration test above uses the block's own Read
        // button.
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(motion->switchBox()->isEnabled());
        QVERIFY(motion->sensitivityField()->isEnabled());
    }

    // The ten-function sensor's gates, just below and at their thresholds.
    void sensorGates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<bool>("brightnessShown");
        QTest::addColumn<bool>("switchShown");
        // For type 309 the motion switch begins at 2.05 and the brightness block at 2.07. A gate
        // decides both the requests and what is visible, so each row states the two together.
        QTest::newRow("309 2.04") << 309 << QByteArray("Kez V2.04") << QStringList{"E3E7", "02C6", "D828"} << false
                                  << false;
        QTest::newRow("309 2.05") << 309 << QByteArray("Kez V2.05") << QStringList{"E3E7", "02C6", "D828", "E010"}
                                  << false << true;
        QTest::newRow("309 2.06") << 309 << QByteArray("Kez V2.06") << QStringList{"E3E7", "02C6", "D828", "E010"}
                                  << false << true;
        // From 2.07 this type asks 0xD992 for the room brightness and 0x2018 for the calibration,
        // both ahead of the motion sensor's reads.
        QTest::newRow("309 2.07") << 309 << QByteArray("Kez V2.07")
                                  << QStringList{"E3E7", "02C6", "D992", "2018", "D828", "E010"} << true << true;
        // Type 32824 already has the brightness block here, and asks 0x2024 for the room
        // brightness where type 309 asks 0xD992. Its switch begins at 1.24.
        QTest::newRow("32824 1.23") << 32824 << QByteArray("Kez V1.23")
                                    << QStringList{"E3E7", "02C6", "2024", "2018", "D828"} << true << false;
        QTest::newRow("32824 1.24") << 32824 << QByteArray("Kez V1.24")
                                    << QStringList{"E3E7", "02C6", "2024", "2018", "D828", "E010"} << true << true;
    }

    void sensorGates()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(QStringList, reads);
        QFETCH(bool, brightnessShown);
        QFETCH(bool, switchShown);
        device->setReply(0xEFFD, firmware);
        auto page = readPage(new GeneralTemplate45, type);
        QCOMPARE(asked(), reads);
        BrightnessBlock *brightness = Page45::brightnessOf(page.get());
        MotionSensorBlock *motion = Page45::motionOf(page.get());
        // Qt calls a widget visible when its parents are shown too, so this check depends on
        // readPage() having shown the page.
        QCOMPARE(brightness->group()->isVisible(), brightnessShown);
        QCOMPARE(motion->switchBox()->isVisible(), switchShown);
        QCOMPARE(motion->sensitivityField()->text(), QStringLiteral("50"));
        if (brightnessShown) {
            // Both ways of asking deliver 0x012C, so the same 300 is expected for either type.
            QCOMPARE(brightness->roomLabel()->text(), QStringLiteral("300"));
            QCOMPARE(brightness->calibrationSlider()->value(), 120);
            QCOMPARE(brightness->calibrationLabel()->text(), QStringLiteral("120%"));
        }
        // A hidden brightness saves nothing.
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        // click() works on a hidden button as long as it is enabled, so being out of sight does
        // not by itself stop a save.
        brightness->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(device->requests().isEmpty(), !brightnessShown);
        // When the block is shown, something must be sent and something said. The wording is left
        // open, because 0x2018 still gives the read's fixed reply here.
        QCOMPARE(said.isEmpty(), !brightnessShown);
    }

    // The brightness calibration that never answers: each page words its
    // time-out its own way, and job 1 stops before the motion sensor.
    void calibrationTimeOut_data()
    {
        QTest::addColumn<bool>("wifi");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("said");
        // The two texts differ by the space before the bracket, so neither can stand in for the
        // other.
        QTest::newRow("energy-saving sensor") << true << 32831 << "Get Brightness Calibration(Time Out)!";
        QTest::newRow("ten-function sensor") << false << 32824 << "Get Brightness Calibration (Time Out)!";
    }

    void calibrationTimeOut()
    {
        QFETCH(bool, wifi);
        QFETCH(int, type);
        QFETCH(QString, said);
        // The Wi-Fi unit's server settings in the enable form, then the room brightness.
        device->setResponder(0x2024, [](const QByteArray &request) {
            // The content's first byte names what is asked, and the reply opens with the same
            // byte. Anything other than 04 or 08 gets the room brightness, the same bytes as in
            // sensorReplies().
            switch (uchar(request.at(25))) {
            case 0x04: return hex("04f87f000001");
            case 0x08: return hex("08f8 7f000015 1770 31323334 01");
            default: return hex("1400f8aaaa012c");
            }
        });
        // Silent, unlike an empty reply, leaves the request without an answer, so the page must
        // run into its time-out.
        device->setBehaviour(0x2018, SimDevice::Behaviour::Silent);
        std::unique_ptr<GeneralPage> page(wifi ? static_cast<GeneralPage *>(new GeneralTemplate44)
                                               : new GeneralTemplate45);
        // The page is set up by hand here. readPage() comes back after the read, which would be
        // too late for a spy that must hear the time-out message of that very read.
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spoken), QStringList{said});
        // The motion sensitivity comes after the calibration in the read, so its absence shows
        // that the read stopped at the time-out.
        QVERIFY(!asked().contains(QStringLiteral("D828")));
        // The slider always shows a value: none was read, so it takes no
        // input; a good read gives it back.
        QSlider *calibration = group(page.get(), "Brightness")->findChild<QSlider *>();
        QVERIFY(calibration);
        QVERIFY(!calibration->isEnabled());
        // The reply 01 F8 78 set in init() is still in place and takes effect again, hence the 120
        // below.
        device->setBehaviour(0x2018, SimDevice::Behaviour::Answer);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(calibration->value(), 120);
        QVERIFY(calibration->isEnabled());
    }

    // The motion save: the sensitivity, then the switch where the device has
    // one; a refused sensitivity stops it there.
    void motionSaved_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("sensitivityReply");
        QTest::addColumn<QStringList>("sent");   // operation:content
        QTest::addColumn<QString>("said");
        // The sensitivity counts as saved when the device answers with the value itself. The
        // E012:01 repeats the switch state that was read.
        QTest::newRow("with switch") << 32824 << QByteArray("Kez V1.24") << hex("32")
                                     << QStringList{"D826:32", "E012:01"} << "Success!";
        // F5 in place of the value is the refusal; the switch's write must then not follow.
        QTest::newRow("refused") << 32824 << QByteArray("Kez V1.24") << hex("f5") << QStringList{"D826:32"}
                                 << "Failed To Save Sensitivity!";
        // An answer of 00 is a success too, so the page must not insist on getting the sensitivity
        // back. Firmware 2.04 lies below the switch's gate.
        QTest::newRow("no switch") << 309 << QByteArray("Kez V2.04") << hex("00") << QStringList{"D826:32"}
                                   << "Success!";
    }

    void motionSaved()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, sensitivityReply);
        QFETCH(QStringList, sent);
        QFETCH(QString, said);
        device->setReply(0xEFFD, firmware);
        device->setReply(0xD826, sensitivityReply);
        device->setReply(0xE012, hex("f8"));
        auto page = readPage(new GeneralTemplate45, type);
        MotionSensorBlock *motion = Page45::motionOf(page.get());
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        // The read sent several requests of its own; without this the exact list below could not
        // match.
        device->clearRequests();
        motion->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QStringList requests;
        for (const QByteArray &request : device->requests())
            requests << QString::asprintf("%04X:", operationOf(request)) + QString::fromLatin1(contentOf(request).toHex());
        QCOMPARE(requests, sent);
        QCOMPARE(messages(spoken), QStringList{said});
    }

    // A block's Save pressed while the page reads again is not lost: it goes
    // out once the read has ended.
    void aSavePressedDuringAReadGoesOutAfterIt_data()
    {
        QTest::addColumn<bool>("motion");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<quint16>("held");
        QTest::addColumn<quint16>("saved");
        // The held operation is the last one of the page's read, as the lists in
        // sensorGates_data() and compensationSaved_data() show, so the Save is pressed with the
        // read still unfinished.
        QTest::newRow("motion sensitivity") << true << 32824 << QByteArray("Kez V1.24") << quint16(0xE010)
                                            << quint16(0xD826);
        QTest::newRow("temperature compensation") << false << 33069 << QByteArray("Kez V1.00") << quint16(0x02C6)
                                                  << quint16(0x02C8);
    }

    void aSavePressedDuringAReadGoesOutAfterIt()
    {
        QFETCH(bool, motion);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(quint16, held);
        QFETCH(quint16, saved);
        device->setReply(0xEFFD, firmware);
        device->setReply(0xD826, hex("32"));
        device->setReply(0xE012, hex("f8"));
        device->setReply(0x02C8, hex("f8"));
        std::unique_ptr<GeneralPage> page;
        if (motion)
            page = readPage(new GeneralTemplate45, type);
        else
            page = readPage(new GeneralTemplate42, type);
        QPushButton *save = PageFixture::button(page.get(), motion ? QStringLiteral("Motion Sensor")
                                                                   : QStringLiteral("Temperature"));
        QVERIFY(save);
        // Set after the first read has ended, which would otherwise be the one to get stuck, and
        // before the refresh that is meant to be.
        device->holdOperation(held);
        device->clearRequests();
        page->refresh();
        // Waits until the device really holds the request. From then on the page is known to be in
        // the middle of its read, with no dependence on timing.
        QTRY_COMPARE(device->heldCount(), 1);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        // The signal is emitted directly because click() does nothing on a disabled button, and
        // the press must arrive whatever state the read has put the button in.
        emit save->clicked();
        // Nothing may slip out while the read's request is unanswered.
        QVERIFY(!asked().contains(QString::asprintf("%04X", saved)));
        // The condition is removed before the release, so that a later request for the same
        // operation is not held again.
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QTRY_COMPARE(messages(said), QStringList{"Success!"});
        QVERIFY(waitIdle(page.get()));
        const QStringList operations = asked();
        // indexOf() gives -1 for an operation that was not sent. The held one is known to have
        // arrived, so a missing save makes this comparison fail as well.
        QVERIFY2(operations.indexOf(QString::asprintf("%04X", held))
                     < operations.indexOf(QString::asprintf("%04X", saved)),
                 qPrintable(operations.join(' ')));
    }

    // A Stop during the sensitivity's write names the switch's write too,
    // where the device has one.
    void motionStopNamesEveryWriteLeft_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("notSent");
        // The sensitivity is named although its request reached the device, because no answer came
        // back to confirm it.
        QTest::newRow("with switch") << 32824 << QByteArray("Kez V1.24") << "Save Sensitivity, Save Motion Sensor Switch";
        QTest::newRow("no switch") << 309 << QByteArray("Kez V2.04") << "Save Sensitivity";
    }

    void motionStopNamesEveryWriteLeft()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        device->setReply(0xEFFD, firmware);
        device->setReply(0xD826, hex("32"));
        device->setReply(0xE012, hex("f8"));
        auto page = readPage(new GeneralTemplate45, type);
        MotionSensorBlock *motion = Page45::motionOf(page.get());
        // Installed after the read; the first request of the save is then the one that stays
        // unanswered.
        device->holdOperation(0xD826);
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        motion->saveButton()->click();
        QVERIFY(PageFixture::stopWhileHeld(page.get(), device));
        QFETCH(QString, notSent);
        QCOMPARE(messages(spoken),
                 QStringList{"The save was interrupted, please read the device again! Not Sent: " + notSent});
        // The message alone is not enough: the write it names as not sent must also be absent from
        // the device's record.
        for (const QByteArray &request : device->requests())
            QVERIFY(operationOf(request) != 0xE012);
    }

    // The sensitivity is held to 1 to 100; an empty one is not saved.
    void sensitivityHeld_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        // A number above the range is drawn in to 100. Zero, a negative number, letters and an
        // empty field all end as 1.
        QTest::newRow("150") << "150" << "100";
        QTest::newRow("100") << "100" << "100";
        QTest::newRow("empty") << "" << "1";
        QTest::newRow("0") << "0" << "1";
        QTest::newRow("-3") << "-3" << "1";
        QTest::newRow("letters") << "abc" << "1";
        QTest::newRow("7") << "7" << "7";
    }

    void sensitivityHeld()
    {
        QFETCH(QString, typed);
        QFETCH(QString, left);
        // No device is involved: the limit belongs to the field itself and works on a page that
        // has read nothing.
        GeneralTemplate45 page;
        page.show();
        QLineEdit *field = Page45::motionOf(&page)->sensitivityField();
        field->setText(typed);
        // setText() neither emits editingFinished nor obeys a validator, so the end of the editing
        // is signalled by hand, as leaving the field would do.
        QMetaObject::invokeMethod(field, "editingFinished");
        QCOMPARE(field->text(), left);
    }

    // An empty sensitivity reply is a failed read: its Save says the block
    // was not read, and sends nothing.
    void emptySensitivityNotSaved()
    {
        device->setReply(0xD828, QByteArray());
        auto page = readPage(new GeneralTemplate45, 32824);
        MotionSensorBlock *motion = Page45::motionOf(page.get());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        motion->saveButton()->click();
        // Checked without waiting, so the refusal must come within the click itself and not after
        // a job has run.
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
        QVERIFY(device->requests().isEmpty());
    }

    // The bedside panel's calibration and broadcast: shown as read (the
    // label with the value that came and the panel's unit), saved whole; a
    // value below the slider's range goes back as read while the user leaves
    // the slider alone; the user's key at that end, though the slider does
    // not move, sends the code of what it shows (-8).
    void calibrationAndBroadcast_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("broadcast");
        QTest::addColumn<QStringList>("target");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QByteArray>("saved");
        // The record holds the broadcast flag, two target bytes, the calibration and the unit.
        // This panel's calibration travels + 10, not + 8: 0x0D is 13, less 10 is 3. The last byte
        // 01 stands for Fahrenheit.
        QTest::newRow("every device, °F") << hex("01ffff0d01") << true << QStringList{"255", "255"} << 3 << "3 °F"
                                          << QList<int>() << hex("01ffff0d01");
        // The calibration byte 00 means 0 - 10 = -10, below the slider's -8. Untouched, it must go
        // back as 00.
        const QByteArray below = hex("0005060000");
        QTest::newRow("below the range") << below << false << QStringList{"5", "6"} << -8 << "-10 °C" << QList<int>()
                                         << below;
        // Home asks for the minimum, where the slider already stands. The touch still counts, and
        // -8 + 10 = 2 is sent as 02.
        QTest::newRow("below the range, Home") << below << false << QStringList{"5", "6"} << -8 << "-10 °C"
                                               << QList<int>{Qt::Key_Home} << hex("0005060200");
        QTest::newRow("below the range, Left") << below << false << QStringList{"5", "6"} << -8 << "-10 °C"
                                               << QList<int>{Qt::Key_Left} << hex("0005060200");
        // The slider moves to -7 and returns to -8, so here it does change on the way; the result
        // must be the same 02 as for a key that moves nothing.
        QTest::newRow("below the range, right and left")
            << below << false << QStringList{"5", "6"} << -8 << "-10 °C" << QList<int>{Qt::Key_Right, Qt::Key_Left}
            << hex("0005060200");
    }

    void calibrationAndBroadcast()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, broadcast);
        QFETCH(QStringList, target);
        QFETCH(int, slider);
        QFETCH(QString, label);
        QFETCH(QList<int>, keys);
        QFETCH(QByteArray, saved);
        device->setReply(0xEFFD, QByteArray("Kez V2.07"));
        device->setReply(0x0280, hex("00"));
        device->setReply(0xA138, QByteArray(37, '\0'));
        // Replaces the motion switch's reply from init(): for this panel the operation carries a
        // status and the luminance record.
        device->setReply(0xE010, hex("f83c01785003"));
        device->setReply(0xE0F8, reply);
        device->setReply(0xE0FA, hex("f8"));
        auto page = readPage(new GeneralTemplate37, 32911);
        // In a Qt title a doubled ampersand shows as one, where a single one would mark a shortcut
        // key. The lookup needs the text as it was set, not as it appears on screen.
        const QString title = QStringLiteral("Temperature Calibration && Broadcast Temperature");
        QGroupBox *box = group(page.get(), title);
        QVERIFY(box);
        QCOMPARE(box->findChild<QCheckBox *>()->isChecked(), broadcast);
        const QList<QLineEdit *> fields = edits(page.get(), title);
        QCOMPARE(QStringList({fields.at(0)->text(), fields.at(1)->text()}), target);
        QCOMPARE(box->findChild<QSlider *>()->value(), slider);
        // The label is searched for among those of the group by its exact text, value and unit
        // together.
        bool labelled = false;
        for (QLabel *shown : box->findChildren<QLabel *>())
            labelled = labelled || shown->text() == label;
        QVERIFY(labelled);
        // From 2.07 the panel's lock is an unlock.
        QCOMPARE(group(page.get(), "LED Luminance Setting")->findChild<QCheckBox *>()->text(),
                 QStringLiteral("Enable Manual Unlock"));
        for (int key : keys)
            QTest::keyClick(box->findChild<QSlider *>(), Qt::Key(key));
        // Holds for all the key rows: the slider ends where it started, so the difference in the
        // saved byte can come from the touch alone.
        QCOMPARE(box->findChild<QSlider *>()->value(), slider);
        device->clearRequests();
        button(page.get(), title)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(device->requests().size(), 1);
        const QByteArray request = device->requests().first();
        QCOMPARE(operationOf(request), quint16(0xE0FA));
        QCOMPARE(int(uchar(request.at(16))), 16);
        QCOMPARE(contentOf(request).toHex(), saved.toHex());
    }

    // Below 1.11 the bedside panel has no chip: its luminance goes out in 4 bytes.
    void bedsideChipByFirmware_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("saved");
        // The device's answer is the same five-byte record in both rows; the firmware alone
        // decides whether the last byte, 03, goes out again.
        QTest::newRow("1.10") << QByteArray("Kez V1.10") << hex("3c017850");
        QTest::newRow("1.11") << QByteArray("Kez V1.11") << hex("3c01785003");
    }

    void bedsideChipByFirmware()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, saved);
        device->setReply(0xEFFD, firmware);
        device->setReply(0x0280, hex("00"));
        device->setReply(0xA138, QByteArray(37, '\0'));
        device->setReply(0xE010, hex("f83c01785003"));
        // This record is part of the panel's read as well; a usable reply keeps it from disturbing
        // the luminance save under test.
        device->setReply(0xE0F8, hex("0005060d00"));
        device->setReply(0xE012, hex("f8"));
        auto page = readPage(new GeneralTemplate37, 32911);
        device->clearRequests();
        button(page.get(), "LED Luminance Setting")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(device->requests().size(), 1);
        QCOMPARE(contentOf(device->requests().first()).toHex(), saved.toHex());
    }

    // A choice left unmade (a list that lost the item shown) is asked for by
    // the Save, which then sends nothing.
    void luminanceChoicesAskedFor_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("said");
        const QString lockDelay = QStringLiteral("Please select lock screen delay time!");
        // One record shared by the three pages below; the last two rows bring replies of their own
        // length.
        const QByteArray full = hex("f83c01781403b45a");
        QTest::newRow("2-gang") << "GeneralTemplate13" << 32917 << full << lockDelay;
        QTest::newRow("4-gang") << "GeneralTemplate14" << 6000 << full << lockDelay;
        QTest::newRow("AC panel") << "GeneralTemplate15" << 6010 << full << lockDelay;
        QTest::newRow("bedside") << "GeneralTemplate37" << 32911 << hex("f83c01785003") << lockDelay;
        // On this page the first list of the group is another choice, hence the different
        // question.
        QTest::newRow("IR-emitter panel") << "GeneralTemplate77" << 33074 << hex("f8111111113c1111284611")
                                          << "Please select dim led after time!";
    }

    void luminanceChoicesAskedFor()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, reply);
        QFETCH(QString, said);
        device->setReply(0x0280, hex("0000"));
        device->setReply(0xA138, QByteArray(37, '\0'));
        device->setReply(0xA105, hex("01"));
        // Repeats the request's first content byte and adds F8 and two zero bytes, so one
        // responder serves whichever sub-operation a page asks for.
        device->setResponder(0x2024, [](const QByteArray &request) { return QByteArray(1, request.at(25)) + hex("f80000"); });
        device->setReply(0xE010, reply);
        // A data row can carry a class name as text but not a type, so the name picks the
        // constructor here. A name not listed ends up as GeneralTemplate77, so a new row needs its
        // own branch.
        GeneralPage *made = nullptr;
        if (page == QLatin1String("GeneralTemplate13"))
            made = new GeneralTemplate13;
        else if (page == QLatin1String("GeneralTemplate14"))
            made = new GeneralTemplate14;
        else if (page == QLatin1String("GeneralTemplate15"))
            made = new GeneralTemplate15;
        else if (page == QLatin1String("GeneralTemplate37"))
            made = new GeneralTemplate37;
        else
            made = new GeneralTemplate77;
        auto shown = readPage(made, type);
        {
            // A read that leaves the choice unmade.
            const FieldEditor::ReadFill fill;
            // An index of -1 leaves the list with nothing selected. The ReadFill guard is alive
            // for this block alone, so the change counts as part of a read and not as an edit by
            // the user. findChild() takes the group's first list.
            group(shown.get(), "LED Luminance Setting")->findChild<QComboBox *>()->setCurrentIndex(-1);
        }
        QSignalSpy spoken(shown.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(shown.get(), "LED Luminance Setting")->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(spoken), QStringList{said});
        // The question replaces the save altogether: not even a partial record may reach the
        // device.
        QVERIFY(device->requests().isEmpty());
    }

    // The fan-speed colours: read behind [68 1A] with a status, saved as
    // [68 1B] and the twelve bytes; a refusal has its own text; a device
    // without them is never asked.
    void fanSpeedColours_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("shown");   // Close row, then High row
        // The twelve bytes fill the twelve fields in order, so the first three and the last three,
        // 0A 0B 0C as 10, 11 and 12, show that none has slipped.
        QTest::newRow("read") << true << hex("681af8 010203 040506 070809 0a0b0c") << QStringList()
                              << QStringList{"1", "2", "3", "10", "11", "12"};
        QTest::newRow("refused") << true << hex("681af5") << QStringList{"Failed To Get Fan Speed Color"}
                                 << QStringList{"", "", "", "", "", ""};
        // The reply is a good one on purpose: the fields can then stay empty for no other reason
        // than the gate.
        QTest::newRow("absent") << false << hex("681af8 010203 040506 070809 0a0b0c") << QStringList()
                                << QStringList{"", "", "", "", "", ""};
    }

    void fanSpeedColours()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, said);
        QFETCH(QStringList, shown);
        // Read and save share operation 0x2024 and the first content byte 68. The second, at
        // offset 26, tells them apart: 1A gets the row's reply, anything else the accepted save.
        device->setResponder(0x2024, [reply](const QByteArray &request) {
            return uchar(request.at(26)) == 0x1A ? reply : hex("681bf8");
        });
        auto *made = new FanSpeedPage([present](const DeviceState &) { return present; });
        std::unique_ptr<FanSpeedPage> page(made);
        // Set up by hand, as in calibrationTimeOut(), so that the spy is listening before the
        // first read begins.
        page->setDeviceContext(1, 2, 32976, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spoken), said);
        // The gate must stop the request itself, not merely hide the group.
        QCOMPARE(asked().contains(QStringLiteral("2024")), present);
        const QList<QLineEdit *> fields = edits(page.get(), "Fan Speed Color");
        QCOMPARE(fields.size(), 12);
        QCOMPARE(QStringList({fields[0]->text(), fields[1]->text(), fields[2]->text(), fields[9]->text(),
                              fields[10]->text(), fields[11]->text()}),
                 shown);
        QCOMPARE(group(page.get(), "Fan Speed Color")->isVisible(), present);
        // The save is tried in the row with a good read; the other two have no colours to send.
        if (!present || !said.isEmpty())
            return;
        // 255 is the highest value a byte can carry and shows up as FF in the save.
        PageFixture::typeInto(fields[0], QStringLiteral("255"));
        device->clearRequests();
        spoken.clear();
        button(page.get(), "Fan Speed Color")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spoken), QStringList{"Success!"});
        // The typed FF replaces the first byte and the other eleven go back as read, so a change
        // to one field still sends the whole set behind 68 1B.
        QCOMPARE(contentOf(device->requests().first()).toHex(), QByteArray("681bff0203040506070809 0a0b0c").replace(" ", ""));
    }
};

// Supplies main() with a QApplication, which the widgets need. The class carries Q_OBJECT inside a
// .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestSensorGeneralPages)
#include "tst_sensorgeneralpages.moc"
