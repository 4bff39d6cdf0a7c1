// The General pages of the motion, radar, health, smell and ceiling sensors
// against the simulated device: the broadcast record in its signed and
// unsigned forms, the motion save's order and gate, the ceiling sensor's
// inverted sensitivity, retrigger and local control, the blue LED action
// and the noise, with bytes written out from the device descriptions.
#include "airconditionerinfomainplatform.h"
#include "broadcastsocket.h"
#include "busrequests.h"
#include "globals.h"
#include "motionsensorpages.h"
#include "pagefixture.h"
#include "sensorgeneralpages.h"
#include "temperaturemodulepage.h"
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

// In a QGroupBox title a single & marks the shortcut key, so && stands for one visible ampersand.
const QString broadcastTitle = QStringLiteral("Temperature Calibration && Broadcast Temperature");

// The requests after the frame's reads, as "CODE:content".
QStringList sent(const SimDevice *device)
{
    // An entry is the operation in four upper-case hex digits, a colon, then the content in
    // lower-case hex: operation 0xE012 with the one byte 01 gives "E012:01". A request without
    // content ends at the colon, as in "E0F8:". The tests compare these strings letter by letter,
    // so the case of the digits matters.
    QStringList list;
    for (const QByteArray &request : device->requests())
        list << QString::asprintf("%04X:", operationOf(request)) + QString::fromLatin1(contentOf(request).toHex());
    return list;
}

// Turns a name from a data table into a page, so that one test body can run over several page
// classes. A name with no branch here yields GeneralTemplate81, so a new page needs its own branch
// before the last return.
std::unique_ptr<GeneralPage> makePage(const QString &name)
{
    if (name == QLatin1String("GeneralTemplate47"))
        return std::make_unique<GeneralTemplate47>();
    if (name == QLatin1String("GeneralTemplate46"))
        return std::make_unique<GeneralTemplate46>();
    if (name == QLatin1String("GeneralTemplate69"))
        return std::make_unique<GeneralTemplate69>();
    if (name == QLatin1String("GeneralTemplate50"))
        return std::make_unique<GeneralTemplate50>();
    if (name == QLatin1String("GeneralTemplate48"))
        return std::make_unique<GeneralTemplate48>();
    if (name == QLatin1String("GeneralTemplate56"))
        return std::make_unique<GeneralTemplate56>();
    if (name == QLatin1String("GeneralTemplate61"))
        return std::make_unique<GeneralTemplate61>();
    if (name == QLatin1String("GeneralTemplate70"))
        return std::make_unique<GeneralTemplate70>();
    return std::make_unique<GeneralTemplate81>();
}

} // namespace

// Qt Test calls init before and cleanup after each row of a _data table, so every row gets a newly
// started device with the default replies. A test that needs other replies sets them before it
// reads the page, because the page asks for them during that read.
class TestMotionSensorPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // Shows the page for the given device type and lets its first read run. Replies, responders
    // and firmware must be in place before this call.
    std::unique_ptr<GeneralPage> readPage(const QString &name, int type)
    {
        std::unique_ptr<GeneralPage> page = PageFixture::showAndRead(makePage(name), type);
        // Forgets the requests of the first read, so that sent() later lists only what the test
        // itself caused, in most tests the writes of one Save.
        device->clearRequests();
        return page;
    }

    // The four-channel module read with count comments, its saves answered.
    std::unique_ptr<GeneralPage> readModule(const QByteArray &firmware, int count)
    {
        device->setReply(0xEFFD, firmware);
        // Eight bytes: enable, the two targets, the calibration of input 1, the unit, then the
        // calibrations of inputs 2 to 4. Each calibration is stored with 10 added, so 0d, 02, 0c
        // and 1d stand for 3, -8, 2 and 19.
        device->setReply(0xE0F8, hex("01ffff0d01020c1d"));
        device->setReply(0xE0FA, hex("f8"));
        // One operation carries both the reading and the writing of the comments, told apart by
        // the first content byte at index 25: 1b is the write, answered with f8 for success.
        // Anything else gets the read's answer, which is 1a, f8, the count, then 80 bytes for four
        // comments of 20 bytes, with only the first filled.
        device->setResponder(0x201C, [count](const QByteArray &request) {
            if (uchar(request.at(25)) == 0x1B)
                return hex("1bf8");
            return hex("1af8") + QByteArray(1, char(count)) + QByteArray("Hall").leftJustified(80, '\0');
        });
        device->setResponder(0x2024, [](const QByteArray &) { return hex("1400f8aaaa19fe1e00"); });
        return readPage(QStringLiteral("GeneralTemplate50"), 32815);
    }

    // Brightness 300 at 120 %, noise 100 %, switch on, sensitivity 50.
    void sensorReplies()
    {
        // The brightness is in the last two bytes, high byte first: 01 2c is 1 * 256 + 44 = 300.
        device->setReply(0x2024, hex("1400f8aaaa012c"));
        // Operation 0x2018 serves several settings, chosen by the first content byte. 01 reads the
        // brightness percentage (0x78 = 120) and 03 the noise percentage (0x64 = 100). Any other
        // code, such as 04 for the noise save, is echoed with f8, so these saves succeed unless a
        // test replaces the responder.
        device->setResponder(0x2018, [](const QByteArray &request) {
            switch (uchar(request.at(25))) {
            case 0x01: return hex("01f878");
            case 0x03: return hex("03f864");
            default: return QByteArray(1, request.at(25)) + hex("f8");
            }
        });
        device->setReply(0xE010, hex("01"));
        // 0x32 is 50, the number the motion edit shows and, when left alone, the one its save
        // sends back.
        device->setReply(0xD828, hex("32"));
        device->setReply(0xE0F8, hex("0102030d00"));
    }

private slots:
    void initTestCase() { PageFixture::prepare(); }

    void init()
    {
        // QVERIFY returns from init when it fails, so sensorReplies never runs without a started
        // device, and Qt Test then skips the test function for that row.
        QVERIFY(PageFixture::startGeneralDevice(device, this, 600, "Kez V1.14", "Hall"));
        sensorReplies();
    }

    // Qt Test runs this after a failed row too, so a device does not stay up into the next row.
    void cleanup() { PageFixture::stopDevice(device); }

    // The broadcast record: enable, target subnet and device, calibration
    // + 10 (signed on the radar sensors), the unit, which only names the
    // value and goes back as it came.
    void broadcastShown_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("label");
        // The fourth byte less 10 is the calibration: 0x0d is 13, which gives 3. The fifth byte
        // only picks the unit's name, so the next row shows the same 3 with °F and converts
        // nothing.
        QTest::newRow("radar 3 °C") << "GeneralTemplate56" << hex("0102030d00") << true << QStringList{"2", "3"} << 3
                                    << QString::fromUtf8("3 °C");
        QTest::newRow("radar 3 °F") << "GeneralTemplate70" << hex("0102030d01") << true << QStringList{"2", "3"} << 3
                                    << QString::fromUtf8("3 °F");
        // On the radar pages the calibration byte is signed: 0xFB is -5, and less 10 that is -15.
        // The smell page reads the same byte as 251 in the last row and shows 241.
        QTest::newRow("radar FB") << "GeneralTemplate56" << hex("00fffffb00") << false
                                  << QStringList{"255", "255"} << -15 << QString::fromUtf8("-15 °C");
        QTest::newRow("radar 19") << "GeneralTemplate56" << hex("0001021900") << false << QStringList{"1", "2"} << 15
                                  << QString::fromUtf8("15 °C");
        // 0x1d is 29, so the value is 19. The slider stops at 8 while the label keeps the value as
        // read, which is why slider and label have separate columns.
        QTest::newRow("health 1D") << "GeneralTemplate47" << hex("0001021d00") << false << QStringList{"1", "2"} << 8
                                   << QString::fromUtf8("19 °C");
        // An enable byte of 5 ticks the box just as 1 does, and a unit byte of 7 is named °F just
        // as 1 is. The calibration is 2 - 10 = -8.
        QTest::newRow("smell 02") << "GeneralTemplate81" << hex("0501020207") << true << QStringList{"1", "2"} << -8
                                  << QString::fromUtf8("-8 °F");
        QTest::newRow("smell FB") << "GeneralTemplate81" << hex("000102fb00") << false << QStringList{"1", "2"} << 8
                                  << QString::fromUtf8("241 °C");
    }

    void broadcastShown()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, reply);
        QFETCH(bool, enabled);
        QFETCH(QStringList, targets);
        QFETCH(int, slider);
        QFETCH(QString, label);
        device->setReply(0xE0F8, reply);
        // The device type has to suit the page class: the health page is read as type 33076, and
        // the radar and smell pages of this table all as 32944.
        const int type = page == QLatin1String("GeneralTemplate47") ? 33076 : 32944;
        auto shown = readPage(page, type);
        QGroupBox *box = group(shown.get(), broadcastTitle);
        QCOMPARE(box->findChild<QCheckBox *>()->isChecked(), enabled);
        const QList<QLineEdit *> fields = edits(shown.get(), broadcastTitle);
        // The first two edits of the group are the targets, subnet before device, in the order of
        // bytes 1 and 2 of the record.
        QCOMPARE((QStringList{fields.at(0)->text(), fields.at(1)->text()}), targets);
        QCOMPARE(box->findChild<QSlider *>()->value(), slider);
        // The group holds several labels, so the value is looked for among all of them. The whole
        // text must match, so a label reading "-3 °C" would not pass for "3 °C".
        bool found = false;
        for (QLabel *text : box->findChildren<QLabel *>())
            found = found || text->text() == label;
        QVERIFY2(found, qPrintable(label));
    }

    // A save takes the widgets: -12 on the radar goes out as 0xFE, the unit
    // byte as read, emptied targets as 0.
    void broadcastSaved_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("slider");
        QTest::addColumn<bool>("emptyTargets");
        QTest::addColumn<QByteArray>("content");
        // The expected bytes are enable, subnet, device, calibration + 10 and unit. Here -12 + 10
        // is -2, which is 0xFE as a byte. In the other rows 15 gives 25 (0x19), -8 gives 2 and 8
        // gives 18 (0x12).
        QTest::newRow("radar -12") << "GeneralTemplate56" << -12 << false << hex("000203fe01");
        QTest::newRow("radar 15") << "GeneralTemplate70" << 15 << false << hex("0002031901");
        QTest::newRow("smell -8") << "GeneralTemplate81" << -8 << true << hex("0000000201");
        QTest::newRow("health 8") << "GeneralTemplate47" << 8 << false << hex("0002031201");
    }

    void broadcastSaved()
    {
        QFETCH(QString, page);
        QFETCH(int, slider);
        QFETCH(bool, emptyTargets);
        QFETCH(QByteArray, content);
        // The record starts enabled with unit byte 01. The test then clears the enable box, so a
        // content beginning with 00 and ending with 01 shows both that the widget was taken and
        // that the unit was carried through.
        device->setReply(0xE0F8, hex("0102030d01"));
        device->setReply(0xE0FA, hex("f8"));
        auto shown = readPage(page, page == QLatin1String("GeneralTemplate47") ? 33076 : 32944);
        QGroupBox *box = group(shown.get(), broadcastTitle);
        if (box->findChild<QCheckBox *>()->isChecked())
            PageFixture::clickBox(box->findChild<QCheckBox *>());
        PageFixture::slideTo(box->findChild<QSlider *>(), slider);
        if (emptyTargets) {
            // QLineEdit emits editingFinished on Return or on losing focus. The test emits it by
            // name, so that whatever the page does with a finished edit has run on the empty text
            // before the Save.
            for (QLineEdit *field : edits(shown.get(), broadcastTitle)) {
                PageFixture::typeInto(field, QString());
                QMetaObject::invokeMethod(field, "editingFinished");
            }
        }
        // The spy is made after the first read, so it records the messages of the save alone.
        QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
        button(shown.get(), broadcastTitle)->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device), QStringList{"E0FA:" + QString::fromLatin1(content.toHex())});
    }

    // The motion save sends the switch first; a refused switch stops it.
    // Below 1.14 the bus PIR has no switch at all.
    void motionSaved_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("switchReply");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("said");
        const QStringList success{"Success!"};
        // The order in the list is part of the test: the switch goes out as E012 before the
        // sensitivity as D826, where 0x32 is the 50 that was read.
        QTest::newRow("PIR 1.14") << "GeneralTemplate48" << 32823 << QByteArray("Kez V1.14") << hex("f8")
                                  << QStringList{"E012:01", "D826:32"} << success;
        QTest::newRow("PIR 1.13") << "GeneralTemplate48" << 32823 << QByteArray("Kez V1.13") << hex("f8")
                                  << QStringList{"D826:32"} << success;
        // An f5 answer is a refusal. The list ends at E012 because the sensitivity must not be
        // sent after a refused switch, and the message names the switch only.
        QTest::newRow("PIR refused switch")
            << "GeneralTemplate48" << 32823 << QByteArray("Kez V1.14") << hex("f5") << QStringList{"E012:01"}
            << QStringList{"Failed To Save Motion Sensor Switch!"};
        // Version 1.00 still sends the switch here: the 1.14 limit holds for type 32823 on
        // GeneralTemplate48, not for the health sensor. The smell row shows the same with its
        // 1.00.
        QTest::newRow("health refused switch")
            << "GeneralTemplate47" << 32802 << QByteArray("Kez V1.00") << hex("f5") << QStringList{"E012:01"}
            << QStringList{"Failed To Save Motion Sensor Switch!"};
        QTest::newRow("smell") << "GeneralTemplate81" << 33097 << QByteArray("Kez V1.00") << hex("f8")
                               << QStringList{"E012:01", "D826:32"} << success;
    }

    void motionSaved()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, switchReply);
        QFETCH(QStringList, requests);
        QFETCH(QStringList, said);
        device->setReply(0xEFFD, firmware);
        device->setReply(0xE012, switchReply);
        device->setReply(0xD826, hex("f8"));
        auto shown = readPage(page, type);
        QCheckBox *ledOn = group(shown.get(), QStringLiteral("Motion Sensor"))->findChild<QCheckBox *>();
        // The expected visibility is derived from the expected requests: a row whose first request
        // is E012 is one where the switch must be on the page. isVisible is true only when the
        // page and every parent are shown too, so the page has to be on screen.
        QCOMPARE(ledOn->isVisible(), requests.first().startsWith(QLatin1String("E012")));
        QCOMPARE(edits(shown.get(), QStringLiteral("Motion Sensor")).first()->text(), QStringLiteral("50"));
        QSignalSpy spoken(shown.get(), &MyDialog::signalsMessage);
        button(shown.get(), QStringLiteral("Motion Sensor"))->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(spoken), said);
        QCOMPARE(sent(device), requests);
    }

    // A Stop during the switch's write names the sensitivity's write too;
    // without a switch the sensitivity is the one write.
    void motionStopNamesEveryWriteLeft_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        // The operation whose request the device leaves unanswered, so that the Stop falls while
        // exactly that write is under way.
        QTest::addColumn<quint16>("held");
        QTest::addColumn<QString>("notSent");
        QTest::newRow("switch cut") << QByteArray("Kez V1.14") << quint16(0xE012)
                                    << "Save Motion Sensor Switch, Save Sensitivity";
        QTest::newRow("sensitivity cut") << QByteArray("Kez V1.14") << quint16(0xD826) << "Save Sensitivity";
        QTest::newRow("no switch") << QByteArray("Kez V1.13") << quint16(0xD826) << "Save Sensitivity";
    }

    void motionStopNamesEveryWriteLeft()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(quint16, held);
        device->setReply(0xEFFD, firmware);
        device->setReply(0xE012, hex("f8"));
        device->setReply(0xD826, hex("f8"));
        // The page is read before the hold is set, so only the Save can run into it.
        auto shown = readPage(QStringLiteral("GeneralTemplate48"), 32823);
        device->holdOperation(held);
        QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
        button(shown.get(), QStringLiteral("Motion Sensor"))->click();
        QVERIFY(PageFixture::stopWhileHeld(shown.get(), device));
        QFETCH(QString, notSent);
        // The list of unsent writes begins with the one that was cut, since its outcome is unknown
        // to the page, and goes on with those that had not started.
        QCOMPARE(messages(said),
                 QStringList{"The save was interrupted, please read the device again! Not Sent: " + notSent});
        // The last request must be the held one: after the Stop no further write may reach the
        // device. The first four characters of an entry are its operation code.
        QCOMPARE(sent(device).last().left(4), QString::asprintf("%04X", held));
    }

    // The ceiling sensor keeps 115 minus the shown sensitivity.
    void ceilingSensitivity_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed"); // "-": left as shown
        QTest::addColumn<QByteArray>("saved");
        // 115 - 105 (0x69) is 10, and on saving 115 - 10 is 105 again.
        QTest::newRow("105 is 10") << hex("69") << "10" << "10" << hex("69");
        // Shown held to 114 and left so: the byte goes back as it came.
        QTest::newRow("0 is held to 114") << hex("00") << "114" << "-" << hex("00");
        // 115 - 120 (0x78) is -5, so a number below the permitted range can be shown as read.
        // Typing 1 then saves 115 - 1 = 114, which is 0x72, the largest byte an edited field can
        // send.
        QTest::newRow("120 is -5") << hex("78") << "-5" << "1" << hex("72");
        // Left at 0 or less, or no number, the edit holds 1: never 115 or more.
        QTest::newRow("0 typed") << hex("69") << "10" << "0" << hex("72");
        QTest::newRow("-1 typed") << hex("69") << "10" << "-1" << hex("72");
        QTest::newRow("no number") << hex("69") << "10" << "abc" << hex("72");
    }

    void ceilingSensitivity()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        device->setReply(0xD828, reply);
        // The page also reads the retrigger and the local control. Both are answered here so that
        // the read runs to its end, although this test looks at the sensitivity alone.
        device->setReply(0xD82C, hex("01"));
        device->setResponder(0xE018, [](const QByteArray &) { return hex("ff01"); });
        device->setReply(0xD826, hex("f8"));
        auto page = readPage(QStringLiteral("GeneralTemplate61"), 133);
        QLineEdit *field = edits(page.get(), QStringLiteral("Motion Sensor")).first();
        QCOMPARE(field->text(), shown);
        // A row marked "-" must not touch the edit at all. The row for 0 depends on it: calculated
        // from the shown 114, the save would send 115 - 114 = 1 and not the 00 that was read.
        if (typed != "-") {
            PageFixture::typeInto(field, typed);
            QMetaObject::invokeMethod(field, "editingFinished");
        }
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        button(page.get(), QStringLiteral("Motion Sensor"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device), QStringList{"D826:" + QString::fromLatin1(saved.toHex())});
    }

    // Retrigger and local control: 1 is "Enable", anything else "Disable";
    // local control travels as universal switch 255.
    void ceilingChoices_data()
    {
        QTest::addColumn<QByteArray>("retrigger");
        QTest::addColumn<QByteArray>("localControl");
        QTest::addColumn<QStringList>("shown");
        // The local control answer has two bytes, the switch number 0xFF and then the state, while
        // the retrigger answer is the state alone.
        QTest::newRow("both on") << hex("01") << hex("ff01") << QStringList{"Enable", "Enable"};
        // 2 names neither: said as read.
        QTest::newRow("2 is said") << hex("02") << hex("ff02") << QStringList{"2", "2"};
        QTest::newRow("both off") << hex("00") << hex("ff00") << QStringList{"Disable", "Disable"};
    }

    void ceilingChoices()
    {
        QFETCH(QByteArray, retrigger);
        QFETCH(QByteArray, localControl);
        QFETCH(QStringList, shown);
        device->setReply(0xD828, hex("69"));
        device->setReply(0xD82C, retrigger);
        // The row's bytes are captured by value, because the device keeps the function and calls
        // it later, whenever a request comes in.
        device->setResponder(0xE018, [localControl](const QByteArray &) { return localControl; });
        device->setResponder(0xE01C, [](const QByteArray &) { return hex("ff"); });
        // The retrigger's write is refused from the start, while the local control's write is
        // answered, so one test covers a success and a failure.
        device->setReply(0xD82A, hex("f5"));
        auto page = readPage(QStringLiteral("GeneralTemplate61"), 133);
        const QString retriggerTitle = QStringLiteral("Enable Setup Of Retrigger");
        const QString localTitle = QStringLiteral("Enable Setup Of Device Local Control");
        auto *retriggerCombo = group(page.get(), retriggerTitle)->findChild<QComboBox *>();
        auto *localCombo = group(page.get(), localTitle)->findChild<QComboBox *>();
        QCOMPARE((QStringList{PageFixture::comboShows(retriggerCombo), PageFixture::comboShows(localCombo)}), shown);
        // The local control goes out as [0xFF, state], length byte 13.
        PageFixture::pick(localCombo, 1);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        button(page.get(), localTitle)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device), QStringList{"E01C:ff01"});
        QCOMPARE(int(uchar(device->requests().first().at(16))), 13);
        // A refused retrigger keeps the device's wording.
        device->clearRequests();
        // Entry 1 is sent as 01 for both settings. It is picked whatever the row showed, so all
        // three rows expect the same two writes.
        PageFixture::pick(retriggerCombo, 1);
        button(page.get(), retriggerTitle)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device), QStringList{"D82A:01"});
        // The spy has been listening since before the first Save, so it holds both messages in
        // order: the local control's success, then the retrigger's failure.
        QCOMPARE(messages(said),
                 (QStringList{"Success!", "Failed To Save Enable Setup Of Retrigger (Time Out)!"}));
    }

    // A read that stops before the choices leaves them unchosen, and their
    // Saves refuse.
    void ceilingUnreadChoices()
    {
        // An empty answer to the sensitivity makes the read fail there. The retrigger and the
        // local control are read after it and so never get a value.
        device->setReply(0xD828, QByteArray());
        auto page = readPage(QStringLiteral("GeneralTemplate61"), 133);
        for (const char *title : {"Enable Setup Of Retrigger", "Enable Setup Of Device Local Control"}) {
            // An index of -1 is a combo box with nothing chosen. Sending from it would write a
            // state the device never reported, so the Save must answer with one message and no
            // request.
            QCOMPARE(group(page.get(), QString::fromLatin1(title))->findChild<QComboBox *>()->currentIndex(), -1);
            QSignalSpy said(page.get(), &MyDialog::signalsMessage);
            button(page.get(), QString::fromLatin1(title))->click();
            QVERIFY(waitIdle(page.get()));
            QCOMPARE(said.count(), 1);
        }
        QVERIFY(device->requests().isEmpty());
    }

    // The blue LED action: 1 movement, 2 occupancy, anything else off.
    void blueLedAction_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QByteArray>("saved");
        // The row names are the values read from the device. On an untouched page the byte saved
        // is the byte read, for the unknown 3 as for the three known ones.
        QTest::newRow("2") << hex("02") << "Occupancy" << hex("02");
        QTest::newRow("1") << hex("01") << "Movement" << hex("01");
        QTest::newRow("0") << hex("00") << "Always Trun Off" << hex("00");
        // Shown as off, the untouched 3 goes back as read.
        QTest::newRow("3") << hex("03") << "" << hex("03");
    }

    void blueLedAction()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, chosen);
        QFETCH(QByteArray, saved);
        // The radar pages keep the LED action under the operations that carry the motion switch on
        // the other pages: 0xE010 reads it and 0xE012 writes it.
        device->setReply(0xE010, reply);
        device->setReply(0xE012, hex("f8"));
        auto page = readPage(QStringLiteral("GeneralTemplate56"), 32944);
        const QString title = QStringLiteral("Blue LED Action When Radar Sensor");
        // Stays null when no button is checked, as in the row for 3. QString compares a null and
        // an empty string as equal, so the expected "" matches.
        QString checked;
        for (QRadioButton *radio : group(page.get(), title)->findChildren<QRadioButton *>()) {
            if (radio->isChecked())
                checked = radio->text();
        }
        QCOMPARE(checked, chosen);
        button(page.get(), title)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device), QStringList{"E012:" + QString::fromLatin1(saved.toHex())});
    }

    void blueLedActionRefused()
    {
        device->setReply(0xE010, hex("02"));
        device->setReply(0xE012, hex("f5"));
        auto page = readPage(QStringLiteral("GeneralTemplate70"), 32954);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        button(page.get(), QStringLiteral("Blue LED Action When Radar Sensor"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Failed To Save Blue LED Action Setting!"});
    }

    // A noise byte outside 50 to 150: the slider at its bound, the label as
    // read; the save of the untouched slider sends the byte that came.
    void noiseOutOfRange()
    {
        // This replaces the whole 0x2018 responder from sensorReplies, so the brightness answer
        // and the echo for saves have to be repeated. Only the noise differs: 0x1e is 30.
        device->setResponder(0x2018, [](const QByteArray &request) {
            switch (uchar(request.at(25))) {
            case 0x01: return hex("01f878");
            case 0x03: return hex("03f81e");
            default: return QByteArray(1, request.at(25)) + hex("f8");
            }
        });
        auto page = readPage(QStringLiteral("GeneralTemplate47"), 33076);
        QGroupBox *noise = group(page.get(), QStringLiteral("Noise"));
        // The slider cannot go below 50, so it stands at 50 while the label says 30%. Saving the
        // slider's position would send 0432 and change the device without any action of the user.
        QCOMPARE(noise->findChild<QSlider *>()->value(), 50);
        bool found = false;
        for (QLabel *label : noise->findChildren<QLabel *>())
            found = found || label->text() == QLatin1String("30%");
        QVERIFY(found);
        button(page.get(), QStringLiteral("Noise"))->click();
        QVERIFY(waitIdle(page.get()));
        // The 30 below the slider's range is untouched: it goes back as read.
        QCOMPARE(sent(device), QStringList{"2018:041e"});
    }

    // A key or a wheel turn at the noise slider's end over a byte past it:
    // the slider is touched, so the label shows, and the save sends, what the
    // slider holds (50 to 150 %), and the label keeps it after the save.
    void noiseTouchedAtItsEnd_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("saved");
        // The two cases mirror each other: 200 read over the upper bound of 150, and 30 under the
        // lower bound of 50. Each is run with every key that keysPastEnd gives for that end. The
        // saved byte is the bound itself, 150 = 0x96 or 50 = 0x32, after the code 04 for the noise
        // write.
        for (const bool maximum : {true, false}) {
            for (const auto &key : PageFixture::keysPastEnd(maximum))
                QTest::addRow("%s at %s", key.first, maximum ? "150 over 200" : "50 over 30")
                    << (maximum ? 200 : 30) << int(key.second) << (maximum ? "150%" : "50%")
                    << (maximum ? "2018:0496" : "2018:0432");
        }
    }

    void noiseTouchedAtItsEnd()
    {
        QFETCH(int, held);
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(QString, saved);
        device->setResponder(0x2018, [held](const QByteArray &request) {
            switch (uchar(request.at(25))) {
            case 0x01: return hex("01f878");
            // A held value of 200 goes out as the byte 0xC8, which the page has to read as
            // unsigned to show 200%.
            case 0x03: return hex("03f8") + QByteArray(1, char(held));
            default: return QByteArray(1, request.at(25)) + hex("f8");
            }
        });
        auto page = readPage(QStringLiteral("GeneralTemplate47"), 33076);
        QGroupBox *noise = group(page.get(), QStringLiteral("Noise"));
        auto *slider = noise->findChild<QSlider *>();
        // Checked before the key press: the label must still show the byte as read, or its later
        // change would prove nothing.
        QVERIFY(PageFixture::labelled(noise, QStringLiteral("%1%").arg(held)));
        const int at = slider->value();
        PageFixture::pressSlider(slider, Qt::Key(key));
        // The slider already stands at its end, so the key leaves its value alone, and QSlider
        // emits no valueChanged for an unchanged value. The page therefore has to notice the touch
        // in another way.
        QCOMPARE(slider->value(), at);
        // The label may follow only once the event loop has run, so the check is repeated until it
        // holds or times out.
        QTRY_VERIFY(PageFixture::labelled(noise, shown));
        button(page.get(), QStringLiteral("Noise"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device), QStringList{saved});
        QVERIFY(PageFixture::labelled(noise, shown));
    }

    // The monitor window: closed below 1.12 on type 32802, open from 1.12;
    // its closing reads the broadcast setting again, and nothing else.
    void monitorWindow_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<bool>("opens");
        // The limit of 1.12 belongs to type 32802: type 33076 opens the window even at 1.00.
        QTest::newRow("32802 1.11") << 32802 << QByteArray("Kez V1.11") << false;
        QTest::newRow("32802 1.12") << 32802 << QByteArray("Kez V1.12") << true;
        QTest::newRow("33076 1.00") << 33076 << QByteArray("Kez V1.00") << true;
    }

    void monitorWindow()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(bool, opens);
        device->setReply(0xEFFD, firmware);
        auto page = readPage(QStringLiteral("GeneralTemplate47"), type);
        const QString title = QStringLiteral("Humidity/Temperature Sensor Monitor Setting");
        QCOMPARE(group(page.get(), title)->isVisible(), opens);
        // click() works on a hidden button as long as it is enabled, so the closed row also covers
        // a click that reaches the button of a hidden group. Even then there must be no window and
        // no request.
        button(page.get(), title, QStringLiteral("Temperature"))->click();
        auto *window = page->findChild<AirConditionerInfoMainPlatform *>();
        QCOMPARE(window != nullptr, opens);
        if (!window) {
            QVERIFY(device->requests().isEmpty());
            return;
        }
        // The group's Temperature button was clicked, so the window must have been opened for
        // temperature and not for humidity.
        QVERIFY(!window->humidity);
        QVERIFY(window->isWindow() && window->isModal());
        // The window's tabs may still be reading. They are waited for before the requests are
        // cleared, or their late reads would be counted as caused by the closing. An entry without
        // a page is passed over.
        for (const PageFixture::HeldPage &tab : PageFixture::pagesOf(window)) {
            if (MyDialog *whole = tab.get())
                QVERIFY(waitIdle(whole));
        }
        device->clearRequests();
        // The new calibration 0x11 is 17 - 10 = 7, unlike the 3 read at first, so a slider at 7
        // proves that the answer was read again and shown.
        device->setReply(0xE0F8, hex("0102031101"));
        window->close();
        // The window may be deleted only when the event loop runs again, so its disappearance is
        // polled for.
        QTRY_VERIFY(!page->findChild<AirConditionerInfoMainPlatform *>());
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device), QStringList{"E0F8:"});
        QCOMPARE(group(page.get(), broadcastTitle)->findChild<QSlider *>()->value(), 7);
    }

    // The Wi-Fi PIR's server form by firmware: from 1.16 the access styles,
    // the domain row and the DNS group; the server read failing stops job 1
    // before brightness and motion.
    void wifiServerForm_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<bool>("styled");
        QTest::newRow("1.15") << QByteArray("Kez V1.15") << false;
        QTest::newRow("1.16") << QByteArray("Kez V1.16") << true;
    }

    void wifiServerForm()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(bool, styled);
        device->setReply(0xEFFD, firmware);
        // No answer to the current address: nothing after it is asked.
        device->setResponder(0x2024, [](const QByteArray &) { return hex("00"); });
        // The page is built here and not through readPage because the message under test comes
        // from the first read: the spy must be listening before refresh starts it. The requests
        // are not cleared either, so the list holds that whole read.
        auto page = std::make_unique<GeneralTemplate46>();
        page->setDeviceContext(1, 2, 32834, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get Current Ip Address (Time Out)!"});
        // 0x2018 and 0xD828 read the percentages and the motion sensitivity. Neither may appear,
        // since the failed address read must end the job first.
        for (const QByteArray &request : device->requests())
            QVERIFY(operationOf(request) != 0x2018 && operationOf(request) != 0xD828);
        QGroupBox *server = group(page.get(), QStringLiteral("IP Address"));
        // The single checkbox and the radio buttons exclude each other: older firmware shows the
        // one, newer firmware the others, so the two visibility checks have opposite expectations.
        QCOMPARE(server->findChild<QCheckBox *>()->isVisible(), !styled);
        bool anyStyle = false;
        for (QRadioButton *radio : server->findChildren<QRadioButton *>())
            anyStyle = anyStyle || radio->isVisible();
        QCOMPARE(anyStyle, styled);
        QCOMPARE(group(page.get(), QStringLiteral("DNS Server Information"))->isVisible(), styled);
    }

    // The bus IR emitter's temperature: Celsius as read, Fahrenheit from it;
    // the compensation saved with the unit chosen.
    void irEmitterTemperature_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("celsius");
        QTest::addColumn<QString>("fahrenheit");
        // The second byte is signed: 0xEE is 238 - 256 = -18. In Fahrenheit that is -18 * 9 / 5 +
        // 32 = -0.4, shown as "0" without a sign. In the last row -1 gives 30.2, shown as "30".
        QTest::newRow("EE") << hex("00ee") << "-18" << "0";
        QTest::newRow("19") << hex("0019") << "25" << "77";
        QTest::newRow("FF") << hex("00ff") << "-1" << "30";
    }

    void irEmitterTemperature()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, celsius);
        QFETCH(QString, fahrenheit);
        device->setReply(0xE3E7, reply);
        // The compensation is stored with 8 added, so 0x0b is 11 - 8 = 3.
        device->setReply(0x02C6, hex("0b"));
        device->setReply(0x02C8, hex("f8"));
        auto page = readPage(QStringLiteral("GeneralTemplate69"), 32830);
        QGroupBox *box = group(page.get(), QStringLiteral("Temperature"));
        QVERIFY(PageFixture::labelled(box, celsius));
        QRadioButton *inFahrenheit = nullptr;
        for (QRadioButton *radio : box->findChildren<QRadioButton *>()) {
            if (radio->text() == QString::fromUtf8("°F"))
                inFahrenheit = radio;
        }
        QVERIFY(inFahrenheit);
        // The new unit may start requests of its own, so the test waits for the page and clears
        // the list before the Save.
        inFahrenheit->click();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(PageFixture::labelled(box, fahrenheit));
        device->clearRequests();
        button(page.get(), QStringLiteral("Temperature"))->click();
        QVERIFY(waitIdle(page.get()));
        // Compensation 3 (+ 8), in °F, length byte 13.
        QCOMPARE(sent(device), QStringList{"02C8:0b01"});
        QCOMPARE(int(uchar(device->requests().first().at(16))), 13);
    }

    // The four-channel module: a calibration per input at bytes 3, 5, 6, 7,
    // the unit at 4 naming every value; the comments (trailing 0xFF cut)
    // and the present temperatures beside them.
    void moduleShown()
    {
        // The name before the version differs from the other tests, yet the version 1.19 must
        // still be recognised for the comments to be read.
        device->setReply(0xEFFD, QByteArray("KezH2 V1.19"));
        device->setReply(0xE0F8, hex("01ffff0d01020c1d"));
        device->setResponder(0x201C, [](const QByteArray &) {
            // Four fields of 20 bytes follow the count, one for each way a field can end: zero
            // padding, a two-byte UTF-8 letter (ü) with zero padding, nothing but zeros, and 0xFF
            // padding. The third must show as empty and the fourth as "Roof".
            return hex("1af804") + QByteArray("Hall").leftJustified(20, '\0')
                + QByteArray::fromHex("4bc3bc636865").leftJustified(20, '\0') + QByteArray(20, '\0')
                + QByteArray("Roof").leftJustified(20, char(0xFF));
        });
        // Code 14 asks for the present temperatures in the last four bytes, each signed: 19, fe,
        // 1e, 80 are 25, -2, 30, -128. The other answer gives the sensor kinds after f8, where 01
        // is PTC1000, 00 is NTC3950 and 02 has no name.
        device->setResponder(0x2024, [](const QByteArray &request) {
            return uchar(request.at(25)) == 0x14 ? hex("1400f8aaaa19fe1e80") : hex("54f801000201");
        });
        auto page = readPage(QStringLiteral("GeneralTemplate50"), 32815);
        QGroupBox *box = group(page.get(), broadcastTitle);
        QList<QSlider *> sliders = box->findChildren<QSlider *>();
        QCOMPARE(sliders.size(), 4);
        // The fourth calibration, 0x1d, is 19, but its slider ends at 8. The label texts below
        // still expect "19 °F".
        QCOMPARE((QList<int>{sliders[0]->value(), sliders[1]->value(), sliders[2]->value(), sliders[3]->value()}),
                 (QList<int>{3, -8, 2, 8}));
        QStringList texts;
        for (QLabel *label : box->findChildren<QLabel *>())
            texts << label->text();
        // The unit byte 01 puts °F behind every number without converting it: the temperature 25
        // is shown as 25 °F.
        for (const char *shown : {"3 °F", "-8 °F", "2 °F", "19 °F", "Temperature1 25 °F", "Temperature2 -2 °F",
                                  "Temperature3 30 °F", "Temperature4 -128 °F"})
            QVERIFY2(texts.contains(QString::fromUtf8(shown)), qPrintable(texts.join(QLatin1Char('|'))));
        QStringList comments;
        for (QLineEdit *field : edits(page.get(), broadcastTitle))
            comments << field->text();
        // The two targets, then the four comments.
        QCOMPARE(comments, (QStringList{"255", "255", "Hall", QString::fromUtf8("Küche"), "", "Roof"}));
        QStringList kinds;
        for (QComboBox *combo : group(page.get(), QStringLiteral("Temperature Sensor Type Setting"))
                                    ->findChildren<QComboBox *>())
            kinds << PageFixture::comboShows(combo);
        // The third kind, 2, names no type: said as read.
        QCOMPARE(kinds, (QStringList{"PTC1000", "NTC3950", "2", "PTC1000"}));
    }

    // Job 4 saves the record, then the comments when they were read; fewer
    // than four comments, or firmware below 1.19, and only the record goes.
    void moduleSaved_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("requests");
        // Untouched, the record goes back as read (the 0x1d no editor shows too).
        const QString record = QStringLiteral("E0FA:01ffff0d01020c1d");
        // The write begins with 1b and the count 04, then the four fields of 20 bytes. The fourth
        // holds the first 20 of the 26 letters the test types, and a full field has no terminating
        // zero.
        const QString comments = QStringLiteral("201C:1b04") + QString::fromLatin1(
            (QByteArray("Hall").leftJustified(20, '\0') + QByteArray(40, '\0')
             + QByteArray("abcdefghijklmnopqrst")).toHex());
        QTest::newRow("four comments") << QByteArray("Kez V1.19") << 4 << QStringList{record, comments};
        QTest::newRow("three comments") << QByteArray("Kez V1.19") << 3 << QStringList{record};
        QTest::newRow("before 1.19") << QByteArray("Kez V1.18") << 4 << QStringList{record};
    }

    void moduleSaved()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(int, count);
        QFETCH(QStringList, requests);
        auto page = readModule(firmware, count);
        QList<QLineEdit *> fields = edits(page.get(), broadcastTitle);
        // Index 5 is the fourth comment, after the two targets and three comments. Where the
        // firmware has no comments the edit is hidden and nothing is typed.
        if (fields.at(5)->isVisible())
            PageFixture::typeInto(fields.at(5), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        button(page.get(), broadcastTitle)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device), requests);
    }

    // A Stop during the record's write names the comments' write too where
    // the Save would send them; the comments' own write cut names itself.
    void moduleStopNamesEveryWriteLeft_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("held");   // operation, then the content's lead
        QTest::addColumn<QString>("notSent");
        QTest::newRow("record cut") << 4 << hex("e0fa")
                                    << "Save Broadcast Temperature Setting, Save Temperature Calibration Comment";
        // The lead includes the content's first byte, because 201c alone would also match the read
        // of the comments, whose content starts with 1a.
        QTest::newRow("comments cut") << 4 << hex("201c1b") << "Save Temperature Calibration Comment";
        QTest::newRow("record cut, comments not read whole")
            << 3 << hex("e0fa") << "Save Broadcast Temperature Setting";
    }

    void moduleStopNamesEveryWriteLeft()
    {
        QFETCH(int, count);
        QFETCH(QByteArray, held);
        auto page = readModule("Kez V1.19", count);
        // The two operation bytes are at 21 and 22 and the content starts at 25, so joining them
        // allows one comparison with the row's lead. Requests of 26 bytes or fewer are never held.
        device->setHoldWhen([held](const QByteArray &request) {
            return request.size() > 26 && (request.mid(21, 2) + contentOf(request)).startsWith(held);
        });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        button(page.get(), broadcastTitle)->click();
        QVERIFY(PageFixture::stopWhileHeld(page.get(), device));
        QFETCH(QString, notSent);
        QCOMPARE(messages(said),
                 QStringList{"The save was interrupted, please read the device again! Not Sent: " + notSent});
    }
};

// Because the Q_OBJECT class is declared in a .cpp file, the code moc generates for it has to be
// included here, after the class.
QTEST_MAIN(TestMotionSensorPages)
#include "tst_motionsensorpages.moc"
