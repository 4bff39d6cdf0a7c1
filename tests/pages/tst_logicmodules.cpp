// The logic pages of the motion and light module, the relay and time
// modules, the multi-sensor, and the temperature, air-quality and six-input
// modules against a simulated logic device: each record byte for byte, the
// firmware thresholds of the multi-sensor, the status lines, and the first
// change named when a block is left.
#include "cppsqlite3db.h"
#include "globals.h"
#include "logicentry.h"
#include "logicpagetests.h"
#include "logicfields.h"
#include "logicparts.h"
#include "logictemplate11.h"
#include "logictemplate12.h"
#include "logictemplate13.h"
#include "logictemplate14.h"
#include "logictemplate22.h"
#include "logictemplate23.h"
#include "logictemplate24.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using namespace LogicSim;
using PageFixture::messages;
using PageFixture::waitIdle;

namespace {

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

PageUnderTest makePage(const QString &name)
{
    static const QHash<QString, std::function<PageUnderTest()>> makers{
        {"LogicTemplate11", make<LogicTemplate11>}, {"LogicTemplate12", make<LogicTemplate12>},
        {"LogicTemplate13", make<LogicTemplate13>}, {"LogicTemplate14", make<LogicTemplate14>},
        {"LogicTemplate22", make<LogicTemplate22>}, {"LogicTemplate23", make<LogicTemplate23>},
        {"LogicTemplate24", make<LogicTemplate24>}};
    return makers.value(name)();
}

} // namespace

class TestLogicModules : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    LogicDevice logic;

    void startDevice(int type, const QByteArray &firmware)
    {
        delete device;
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, quint16(type), this);
        device->setReply(0xEFFD, firmware);
        logic.attach(device);
    }

    PageUnderTest openRead(const QString &name, int type)
    {
        PageUnderTest t = makePage(name);
        t.page->setDeviceContext(1, 2, type, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        t.page->refresh();
        waitIdle(t.page.get());
        return t;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
    }

    void init()
    {
        logic = LogicDevice();
        logic.status.fill(1);
        for (QByteArray &record : logic.records)
            record = QByteArray(52, '\0');
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        delete device;
        device = nullptr;
    }

    // Each member's record: the values shown → the bytes "Save Logic" sends,
    // and the same values again once the device's record is read back.
    void recordPerMember_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("row");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QByteArray>("record");
        // Where the device holds flag number 200 before the save (-1: none).
        // A number of 0 would be shown as 200, and go back as 0 while untouched.
        QTest::addColumn<int>("flag200At");
        // Motion, LUX 100 to 4000, flag A 201 on, flag B 240 off unchecked,
        // 23:59 to 6:30, 1 March to 31 October, OR after 17:59:59.
        QTest::newRow("LogicTemplate11")
            << "LogicTemplate11" << 32823 << QByteArray("Kez V1.10") << 1
            << Values{{1, 1}, {1, 100, 4000}, {1, 201, 1}, {0, 240, 0}, {1, 23, 59, 6, 30}, {1, 3, 1, 10, 31},
                      {1, 0, 17, 59, 59}}
            << hex("13 01 00 01 01 01 80 6b 00 fd 1f 00 64 0f a0 01 00 00 c9 01 f0 00 05 9f 01 86 03 01 0a 1f") << -1;
        // Relays 1 on and 3 off; Sunset 1:30 before to 22:15 (its offset byte
        // 0, which no item names, put at "At Point" as a mode is picked); Monday and Sunday; AND
        // after 1:02:03.
        QTest::newRow("LogicTemplate12")
            << "LogicTemplate12" << 32827 << QByteArray("Kez V1.05") << 1
            << Values{{1, 1}, {0, 0}, {1, 0}, {1, 201, 1}, {0, 240, 0}, {1, 2, 1, 1, 30, 0, 0, 22, 15},
                      {1, 1, 0, 0, 0, 0, 0, 1}, {1, 1, 1, 2, 3}}
            << hex("13 01 00 01 01 01 c6 0c 01 0e 8b 01 00 00 00 00 00 c9 01 f0 00 03 02 00 5a 01 01 05 37 03") << -1;
        // Flags 215 off and 200 on (the device holds 200 for flag B: a number
        // shown clamped goes back as held, also with its flag switched on);
        // 45 minutes after sunrise; Saturday; OR after 1:30.
        QTest::newRow("LogicTemplate13")
            << "LogicTemplate13" << 32852 << QByteArray("Kez V1.24") << 1
            << Values{{1, 215, 0}, {1, 200, 1}, {1, 1, 2, 0, 45}, {1, 0, 0, 0, 0, 0, 1, 0}, {1, 0, 0, 1, 30}}
            << hex("13 01 00 01 01 01 80 0f 00 00 5a d7 00 c8 01 02 03 00 2d 40") << 13;
        // Firmware 1.15: the gases as numbers. eCO2 400 to 65535, TVOC off
        // at 0 to 1000, CO 5 to 255, -40 to 60 degrees, noise 40 to 90 dBA
        // for 30 s, 23:59 to 0:00.
        QTest::newRow("LogicTemplate14")
            << "LogicTemplate14" << 32802 << QByteArray("Kez V1.15") << 1
            << Values{{1, 1},
                      {0, 0, 5000},
                      {1, 1},
                      {0, 0},
                      {1, 0},
                      {1, 40, 90, 30},
                      {1, 1, -1, -1, 400, 65535},
                      {0, 1, -1, -1, 0, 1000},
                      {1, 1, -1, -1, 5, 255},
                      {1, -40, 60},
                      {1, 20, 80},
                      {1, 201, 1},
                      {0, 240, 0},
                      {1, 23, 59, 0, 0},
                      {0, 1, 1, 12, 31},
                      {1, 1, 17, 59, 59}}
            << hex("13 01 00 01 01 01 eb ae 01 fd 1f 00 00 13 88 00 28 00 5a 01 90 ff ff 00 00 03 e8 d8 3c 14 50"
                   " 01 00 00 01 c9 01 f0 00 05 9f 00 00 01 01 0c 1f 1e 00 05 00 ff") << -1;
        // Firmware 1.14: levels. eCO2 "Low Risk" to "High Risk", TVOC
        // "Excellent" to "Normal", CO "Normal" to "Medium Risk".
        QTest::newRow("LogicTemplate14 levels")
            << "LogicTemplate14" << 32802 << QByteArray("Kez V1.14") << 1
            << Values{{0, 0},          {0, 0, 0},           {0, 0},    {0, 0},     {0, 0},     {0, 0, 0, 0},
                      {1, 0, 2, 4, -1, -1}, {1, 0, 0, 1, -1, -1}, {1, 0, 1, 3, -1, -1}, {0, 0, 0}, {0, 0, 0},
                      {0, 200, 0},     {0, 201, 0},         {0, 0, 0, 0, 0}, {0, 1, 1, 1, 1}, {1, 1, 0, 0, 0}}
            << hex("13 01 00 01 01 01 c6 00 01 00 00 00 00 00 00 00 00 00 00 00 03 00 05 00 01 00 02 00 00 00 00"
                   " 00 00 00 00 c8 00 c9 00 00 00 00 00 01 01 01 01 00 00 02 00 04") << 35;
        // -40 to 60, 18 to 25 and -5 to 30 degrees in 1, 4 and 5; 1:30
        // before sunrise; Monday and Sunday; 6:30 to 22:15; CH 1 more than
        // CH 4 by 5 degrees; OR after 1:30.
        QTest::newRow("LogicTemplate22")
            << "LogicTemplate22" << 32797 << QByteArray("Kez V1.10") << 1
            << Values{{1, -40, 60}, {0, 0, 0},       {0, 0, 0},       {1, 18, 25},
                      {1, -5, 30},  {0, 0, 0},       {1, 201, 1},     {0, 240, 0},
                      {1, 1, 1, 1, 30}, {1, 1, 0, 0, 0, 0, 0, 1}, {1, 6, 30, 22, 15}, {0, 3, 1, 10, 31},
                      {1, 0, 3, 5}, {0, 2, 1, 255}, {1, 0, 0, 1, 30}}
            << hex("13 01 00 01 01 01 95 d9 00 00 5a d8 3c 00 00 00 00 12 19 c9 01 f0 00 02 02 00 5a 03 01 86 05"
                   " 37 03 01 0a 1f 00 03 05 02 01 ff fb 1e 00 00") << -1;
        // The air-quality sensor's own example: block 3, LUX 100 to 800,
        // movement, eCO2 400 to 1000, CO 0 to 50, -5 to 30 degrees, 8:00 to
        // 18:30, AND after 1:30.
        QTest::newRow("LogicTemplate23")
            << "LogicTemplate23" << 33076 << QByteArray("Kez V1.00") << 2
            << Values{{1, 1},       {1, 100, 800},  {0, 0, 0, 0}, {1, 400, 1000},    {0, 0, 0},
                      {1, 0, 50},   {1, -5, 30},    {0, 0, 0},    {0, 200, 0},       {0, 201, 0},
                      {1, 8, 0, 18, 30}, {0, 1, 1, 12, 31}, {1, 1, 0, 1, 30}}
            << hex("13 02 00 01 01 02 c2 a3 01 00 5a 00 64 03 20 00 00 01 90 03 e8 00 00 00 00 fb 1e 00 00 01 c8"
                   " 00 c9 00 01 e0 04 56 01 01 0c 1f 00 00 32") << 30;
        // The six-input module's own example: block 3, input 1 connected,
        // input 4 disconnected, 0:30 after sunrise to 22:00 (its offset byte 0
        // put at "At Point" as a mode is picked), AND after 1:30.
        QTest::newRow("LogicTemplate24")
            << "LogicTemplate24" << 33081 << QByteArray("Kez V1.00") << 2
            << Values{{1, 1}, {0, 0}, {0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 200, 0}, {0, 201, 0},
                      {1, 1, 2, 0, 30, 0, 0, 22, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 1, 30}}
            << hex("13 02 00 01 01 02 8a 01 01 00 5a 00 00 00 01 00 00 c8 00 c9 00 02 03 00 1e 01 01 05 28 00 00"
                   " 00 00") << 17;
    }

    void recordPerMember()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(int, row);
        QFETCH(Values, values);
        QFETCH(QByteArray, record);
        QFETCH(int, flag200At);
        if (flag200At >= 0)
            logic.records[row][flag200At] = char(0xC8);
        startDevice(type, firmware);
        PageUnderTest t = openRead(page, type);
        QVERIFY(clickRow(t, row));
        setValues(t, values);
        LogicSim::typeComment(t.flag(0), QStringLiteral("Door"));
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2024, 0x13).value(0).toHex(' '), record.toHex(' '));
        QVERIFY(!t.changed());
        // Read back into cleared widgets: they show what was sent.
        setValues(t, Values(values.size(), QVector<int>(10, 0)));
        UserPrompt::setResponder([](const UserPrompt::Request &) { return answer(QMessageBox::No); });
        t.refreshLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(takeValues(t, values.size()), values);
        QVERIFY(!t.changed());
    }

    // Level codes 1 to 5 read as their levels; a code no level names (0, 6)
    // is said as read, no level current, and held as read; a number bound
    // reads as itself.
    void levelCodesRead_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("eco2");
        QTest::addColumn<QVector<int>>("shown");
        QTest::addColumn<QString>("said");   // the two level combos
        QTest::newRow("level 3 and 6") << QByteArray("Kez V1.14") << hex("00 03 00 06") << QVector<int>{1, 0, 2, 5, -1, -1}
                                       << "Low Risk|6";
        QTest::newRow("level 0 and 1") << QByteArray("Kez V1.14") << hex("00 00 00 01") << QVector<int>{1, 0, -1, 0, -1, -1}
                                       << "0|Excellent";
        QTest::newRow("numbers") << QByteArray("Kez V1.15") << hex("00 03 01 06") << QVector<int>{1, 1, -1, -1, 3, 262}
                                 << "";
    }

    void levelCodesRead()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, eco2);
        QFETCH(QVector<int>, shown);
        QFETCH(QString, said);
        logic.records[0].replace(6, 2, hex("02 00"));
        logic.records[0].replace(19, 4, eco2);
        startDevice(32802, firmware);
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate14"), 32802);
        QCOMPARE(takeValues(t, 7).at(6), shown);
        if (said.isEmpty())
            return;
        QStringList texts;
        for (QComboBox *level : t.items().at(6)->groupBox()->findChildren<QComboBox *>())
            texts << (level->currentIndex() < 0 ? level->placeholderText() : level->currentText());
        QCOMPARE(texts.join(QLatin1Char('|')), said);
    }

    // The gas bounds' two forms over the same bytes: the form not in use
    // follows what the other one puts there (a number's low byte is a level
    // code, a level goes as its code), so after a Save the page shows what
    // a read of the record sent shows, a code no level names said as read.
    void gasFormNotInUseFollows_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("shown");   // the levels, then the numbers
        QTest::newRow("numbers, 25 typed") << QByteArray("Kez V1.15") << "25|6|25|262";
        QTest::newRow("levels, Normal picked") << QByteArray("Kez V1.14") << "Normal|6|2|262";
    }

    void gasFormNotInUseFollows()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QString, shown);
        logic.records[0].replace(6, 2, hex("82 00"));
        logic.records[0].replace(19, 4, hex("00 03 01 06"));
        startDevice(32802, firmware);
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate14"), 32802);
        QVERIFY(clickRow(t, 0));
        QGroupBox *box = t.items().at(6)->groupBox();
        const QList<QComboBox *> levels = box->findChildren<QComboBox *>();
        const QList<QLineEdit *> numbers = box->findChildren<QLineEdit *>();
        QCOMPARE(levels.size(), 2);
        QCOMPARE(numbers.size(), 2);
        const auto texts = [&] {
            QStringList out;
            for (QComboBox *level : levels)
                out << (level->currentIndex() < 0 ? level->placeholderText() : level->currentText());
            for (QLineEdit *number : numbers)
                out << number->text();
            return out.join(QLatin1Char('|'));
        };
        QCOMPARE(texts(), QStringLiteral("Low Risk|6|3|262"));
        if (firmware.endsWith("1.15"))
            PageFixture::typeInto(numbers.at(0), QStringLiteral("25"));
        else
            PageFixture::pick(levels.at(0), 1);
        QCOMPARE(texts(), shown);
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(texts(), shown);
        UserPrompt::setResponder([](const UserPrompt::Request &) { return answer(QMessageBox::No); });
        t.refreshLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(texts(), shown);
    }

    // The multi-sensor's firmware decides its block count, the form of its
    // gas items and whether eCO2 is offered; every other device type counts
    // 32 blocks and uses numbers.
    void firmwareThresholds_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<bool>("numbers");
        // The status save's bytes after its sub-command.
        QTest::addColumn<int>("saved");
        QTest::newRow("multi-sensor 1.05") << "LogicTemplate14" << 32802 << QByteArray("Kez V1.05") << 8 << false << 8;
        QTest::newRow("multi-sensor 1.06") << "LogicTemplate14" << 32802 << QByteArray("Kez V1.06") << 32 << false << 32;
        QTest::newRow("multi-sensor 1.14") << "LogicTemplate14" << 32802 << QByteArray("Kez V1.14") << 32 << false << 32;
        QTest::newRow("multi-sensor 1.15") << "LogicTemplate14" << 32802 << QByteArray("Kez V1.15") << 32 << true << 32;
        QTest::newRow("other type 1.05") << "LogicTemplate14" << 32803 << QByteArray("Kez V1.05") << 32 << true << 32;
        // Eight blocks, but the status of 32 goes out, the last 24 zero (this
        // row expected 8 before).
        QTest::newRow("motion and light") << "LogicTemplate11" << 32823 << QByteArray("Kez V2.00") << 8 << true << 32;
        QTest::newRow("time module") << "LogicTemplate13" << 32852 << QByteArray("Kez V1.00") << 32 << true << 32;
    }

    void firmwareThresholds()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(int, blocks);
        QFETCH(bool, numbers);
        QFETCH(int, saved);
        startDevice(type, firmware);
        PageUnderTest t = openRead(page, type);
        // The range stops at the block count.
        PageFixture::typeInto(t.logicTo(), QStringLiteral("40"));
        QCOMPARE(t.logicTo()->text(), QString::number(blocks));
        // The status save carries one byte per block the device takes.
        t.saveStatus()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(sent(device, 0x2024, 0x19).value(0).size(), 1 + saved);
        if (page == QLatin1String("LogicTemplate14")) {
            QCOMPARE(LogicTemplate14::usesNumberForm(type, firmware.mid(5).toFloat()), numbers);
            // The form shown: two level combos, or two number fields.
            const QGroupBox *box = t.items().at(6)->groupBox();
            const auto shown = [box](auto widgets) {
                return int(std::count_if(widgets.cbegin(), widgets.cend(),
                                         [box](const QWidget *w) { return w->isVisibleTo(box); }));
            };
            QCOMPARE(shown(box->findChildren<QComboBox *>()), numbers ? 0 : 2);
            QCOMPARE(shown(box->findChildren<QLineEdit *>()), numbers ? 2 : 0);
            // eCO2 "Low Risk" to "High Risk", or 400 to 1000 ppm.
            const int eco2[] = {1, 0, 2, 4, 400, 1000};
            LogicSim::enter(t.items().at(6), eco2);
            t.saveLogic()->click();
            QVERIFY(waitIdle(t.page.get()));
            QCOMPARE(sent(device, 0x2024, 0x13).value(0).mid(19, 4), numbers ? hex("01 90 03 e8") : hex("00 03 00 05"));
        }
    }

    // eCO2 is withheld on a multi-sensor whose firmware text has a digit 1
    // to 9 right after its last capital H.
    void eco2Gate_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("offered");
        QTest::newRow("H2") << 32802 << "KEZ-MS H2 V1.15" << false;
        QTest::newRow("last H counts") << 32802 << "H1 KEZ-MSH0" << true;
        QTest::newRow("H0") << 32802 << "KEZ-MSH0 V1.15" << true;
        QTest::newRow("H at the end") << 32802 << "V1.15 H" << true;
        QTest::newRow("H and a letter") << 32802 << "HW V1.15" << true;
        QTest::newRow("lower-case h") << 32802 << "h2 V1.15" << true;
        QTest::newRow("no H") << 32802 << "V1.15" << true;
        QTest::newRow("empty") << 32802 << "" << true;
        QTest::newRow("other type") << 32803 << "H2 V1.15" << true;
    }

    void eco2Gate()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(bool, offered);
        QCOMPARE(LogicTemplate14::isEco2Offered(type, text), offered);
    }

    // On the page: a withheld eCO2 cannot be edited and reads "ECO2:---".
    void eco2WithheldOnThePage()
    {
        logic.liveStatus.replace(6, 2, hex("01 90"));
        startDevice(32802, QByteArray("KEZ-MS H2 V1.15"));
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate14"), 32802);
        QVERIFY(!t.items().at(6)->checkBox()->isEnabled());
        QVERIFY(t.items().at(7)->checkBox()->isEnabled());
        QCOMPARE(t.statusLines().value(12), QStringLiteral("ECO2:---"));
    }

    // The status lines of each member from one status reply (after its
    // echo and status byte), block 1's record being all zero.
    void statusLines_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("live");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("LogicTemplate11")
            << "LogicTemplate11" << 32823 << QByteArray("Kez V1.10") << hex("01 00 00 05 01 00 00 d2 01 c8 00 19 0c 1f 17 3b 09")
            << QStringList{"Running time is 256 seconds", "Room brightness 5,Beyond the brightness range",
                           "Motion Sensor Movement", "Flag A NO.210 is On", "Flag B NO.200 is Off",
                           "Current time:2025-12-31 23:59:09"};
        QTest::newRow("LogicTemplate12")
            << "LogicTemplate12" << 32827 << QByteArray("Kez V1.05")
            << hex("00 0a 01 00 01 00 00 00 c9 01 ca 00 18 05 11 08 03 09 07")
            << QStringList{"Running time is 10 seconds", "Relay 1 On", "Relay 2 Off", "Relay 3 On",
                           "Flag A NO.201 is On", "Flag B NO.202 is Off", "Current time:2024-05-17 08:03:09,Sunday"};
        QTest::newRow("LogicTemplate13")
            << "LogicTemplate13" << 32852 << QByteArray("Kez V1.24") << hex("00 01 c8 01 c9 00 1a 01 02 03 04 05 03")
            << QStringList{"Running time is 1 seconds", "Flag A NO.200 is On", "Flag B NO.201 is Off",
                           "Current time:2026-01-02 03:04:05,Wednesday"};
        const QByteArray multiSensor =
            hex("00 02 00 00 00 2d 01 90 00 c8 f6 2d 01 00 01 00 c8 01 c9 00 19 01 02 03 04 05 00 0a");
        const QStringList common{"Running time is 2 seconds", "Room brightness 0,In brightness range",
                                 "Noise:45(dBA)", "Temperature:-10\u00B0C", "Humidity:45%",
                                 "Digital Input 1 Connect", "Digital Input 2 Disconnect", "Digital Input 3 Connect",
                                 "Motion Sensor No Movement", "Flag A NO.200 is On", "Flag B NO.201 is Off",
                                 "Current time:2025-01-02 03:04:05"};
        QTest::newRow("LogicTemplate14 numbers")
            << "LogicTemplate14" << 32802 << QByteArray("Kez V1.15") << multiSensor + hex("03 04 06")
            << common + QStringList{"ECO2:400(ppm)", "TVOC:200(ppb)", "CO:10(ppm)"};
        QTest::newRow("LogicTemplate14 levels")
            << "LogicTemplate14" << 32802 << QByteArray("Kez V1.14") << multiSensor + hex("00 05 06")
            << common + QStringList{"ECO2:Not Ready", "TVOC:High Risk", "CO:???"};
        QTest::newRow("LogicTemplate14 more levels")
            << "LogicTemplate14" << 32802 << QByteArray("Kez V1.14") << multiSensor + hex("01 02 03")
            << common + QStringList{"ECO2:Excellent", "TVOC:Normal", "CO:Low Risk"};
        QTest::newRow("LogicTemplate14 last levels")
            << "LogicTemplate14" << 32802 << QByteArray("Kez V1.14") << multiSensor + hex("04 00 00")
            << common + QStringList{"ECO2:Medium Risk", "TVOC:Not Ready", "CO:Not Ready"};
        QTest::newRow("LogicTemplate22")
            << "LogicTemplate22" << 32797 << QByteArray("Kez V1.10")
            << hex("00 05 d8 3c 00 14 c9 01 ca 00 1a 02 03 04 05 06 00 fb 1e")
            << QStringList{"Running time is 5 seconds", "Temperature1 -40\u00B0C", "Temperature2 60\u00B0C",
                           "Temperature3 0\u00B0C", "Temperature4 20\u00B0C", "Temperature5 -5\u00B0C",
                           "Temperature6 30\u00B0C", "Flag A NO.201 is On", "Flag B NO.202 is Off",
                           "Current time:2026-02-03 04:05:06,Sunday"};
        QTest::newRow("LogicTemplate23")
            << "LogicTemplate23" << 33076 << QByteArray("Kez V1.00")
            << hex("00 03 00 00 2d 01 90 00 c8 d8 32 01 c8 00 c9 01 1a 05 11 08 03 09 0a")
            << QStringList{"Running time is 3 seconds", "Room brightness 0,In brightness range", "Noise:45(dBA)",
                           "Temperature:-40\u00B0C", "Humidity:50%", "Motion Sensor Movement",
                           "Flag A NO.200 is Off", "Flag B NO.201 is On", "Current time:2026-05-17 08:03:09",
                           "ECO2:400(ppm)", "TVOC:200(ppb)", "CO:10(ppm)"};
        QTest::newRow("LogicTemplate24")
            << "LogicTemplate24" << 33081 << QByteArray("Kez V1.00")
            << hex("00 07 00 00 00 01 00 01 c8 01 c9 00 18 05 11 08 03 09 00 00 01 00")
            << QStringList{"Running time is 7 seconds", "Digital Input 1 Connect", "Digital Input 2 Disconnect",
                           "Digital Input 3 Connect", "Digital Input 4 Disconnect", "Digital Input 5 Connect",
                           "Digital Input 6 Disconnect", "Flag A NO.200 is On", "Flag B NO.201 is Off",
                           "Current time:2024-05-17 08:03:09,Sunday"};
    }

    void statusLines()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, live);
        QFETCH(QStringList, lines);
        logic.liveStatus = live;
        startDevice(type, firmware);
        PageUnderTest t = openRead(page, type);
        QCOMPARE(t.statusLines(), lines);
    }

    // Leaving a block names the first item that changed, in the member's order.
    void firstChangeNamed_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector<int>>("changedItems");
        QTest::addColumn<QString>("tip");
        QTest::newRow("LogicTemplate11") << "LogicTemplate11" << 32823 << QVector<int>{5, 6} << "The date has been changed!";
        QTest::newRow("LogicTemplate12") << "LogicTemplate12" << 32827 << QVector<int>{6, 0} << "The relay 1 has been changed!";
        QTest::newRow("LogicTemplate13") << "LogicTemplate13" << 32852 << QVector<int>{2, 4} << "The time has been changed!";
        QTest::newRow("LogicTemplate14") << "LogicTemplate14" << 32802 << QVector<int>{11, 8} << "The co has been changed!";
        QTest::newRow("LogicTemplate22") << "LogicTemplate22" << 32797 << QVector<int>{6, 4} << "The temperature5 has been changed!";
        QTest::newRow("LogicTemplate22 compare") << "LogicTemplate22" << 32797 << QVector<int>{13} << "The compare2 has been changed!";
        QTest::newRow("LogicTemplate23") << "LogicTemplate23" << 33076 << QVector<int>{11, 1} << "The lux meter has been changed!";
        QTest::newRow("LogicTemplate24") << "LogicTemplate24" << 33081 << QVector<int>{9, 4} << "The digital input 5 has been changed!";
    }

    void firstChangeNamed()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QVector<int>, changedItems);
        QFETCH(QString, tip);
        startDevice(type, QByteArray("Kez V1.20"));
        PageUnderTest t = openRead(page, type);
        QVERIFY(!t.changed());
        for (int index : changedItems) {
            // Its check box turned on.
            LogicItem *item = t.items().at(index).get();
            QVector<int> values(item->valueCount());
            item->take(values.data());
            values[0] = 1;
            LogicSim::enter(item, values.constData());
        }
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        QVERIFY(t.changed());
        QCOMPARE(messages(said), QStringList{tip});
    }

    // What a number field keeps while typed and when left: temperatures are
    // held at -40 while typing and an emptied one becomes 0.
    void numberFields_data()
    {
        QTest::addColumn<bool>("degrees");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("whileTyping");
        QTest::addColumn<QString>("whenLeft");
        QTest::newRow("temperature above") << true << "70" << "60" << "60";
        QTest::newRow("temperature below") << true << "-55" << "-40" << "-40";
        QTest::newRow("temperature empty") << true << "" << "" << "0";
        QTest::newRow("minus alone") << true << "-" << "-" << "-";
        QTest::newRow("lux negative") << false << "-5" << "-5" << "0";
        QTest::newRow("lux above") << false << "6000" << "5000" << "5000";
        QTest::newRow("lux empty") << false << "" << "" << "0";
    }

    void numberFields()
    {
        QFETCH(bool, degrees);
        QFETCH(QString, typed);
        QFETCH(QString, whileTyping);
        QFETCH(QString, whenLeft);
        QLineEdit edit;
        edit.setText(QStringLiteral("1"));
        LogicFields::keepWithin(&edit, degrees ? LogicParts::degrees() : LogicFields::Limits::fixed(0, 5000));
        edit.setText(typed);
        QCOMPARE(edit.text(), whileTyping);
        emit edit.editingFinished();
        QCOMPARE(edit.text(), whenLeft);
    }

    // Keys typed past a capped value: the cap stays, never a text that is
    // no number (and would save as 0), nor a comma or an exponent's e
    // dropped.
    void typedPastACap_data()
    {
        QTest::addColumn<double>("cap");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("decimals past the cap") << 10.0 << "12.5" << "10.0";
        QTest::newRow("a second point") << 10.0 << "1.2.3" << "1.23";
        QTest::newRow("within") << 10.0 << "7.5" << "7.5";
        // A keyboard with a decimal comma: its comma is the point.
        QTest::newRow("a decimal comma") << 10.0 << "1,5" << "1.5";
        // An exponent past a float's range reaches the cap, its e kept.
        QTest::newRow("an exponent") << 5000.0 << "1e39" << "5000.0";
    }

    void typedPastACap()
    {
        QFETCH(double, cap);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QLineEdit edit;
        LogicFields::Limits limits = LogicFields::Limits::fixed(0, cap);
        limits.text = [](double value) { return QString::number(value, 'f', 1); };
        LogicFields::keepWithin(&edit, limits);
        edit.show();
        QTest::keyClicks(&edit, keys);
        QCOMPARE(edit.text(), shown);
        emit edit.editingFinished();
        QCOMPARE(edit.text(), shown);
    }

    // Every class of these modules is a real logic page named after itself.
    void registered()
    {
        registerKnownPages();
        for (const char *name : {"LogicTemplate11", "LogicTemplate12", "LogicTemplate13", "LogicTemplate14",
                                 "LogicTemplate22", "LogicTemplate23", "LogicTemplate24"}) {
            QWidget parent;
            const MyDialog *page = PageRegistry::create(QString::fromLatin1(name), &parent);
            QVERIFY2(qobject_cast<const LogicPage *>(page), name);
            QCOMPARE(page->objectName(), QString::fromLatin1(name));
        }
    }
};

QTEST_MAIN(TestLogicModules)
#include "tst_logicmodules.moc"
