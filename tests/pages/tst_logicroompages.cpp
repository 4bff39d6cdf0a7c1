// The logic pages of input/output modules, IR emitters and energy-saving
// sensors against a simulated logic device: each member's condition record
// byte for byte and read back, its status lines from a status reply, the
// digital-input comments of the sensor with inputs, and the member without
// flags.
#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "logicdevice.h"
#include "logicentry.h"
#include "logicpagetests.h"
#include "logictemplate5.h"
#include "logictemplate6.h"
#include "logictemplate7.h"
#include "logictemplate8.h"
#include "logictemplate9.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using namespace LogicSim;

// The digital inputs of a member (none when it has plain input items).
LogicInputItem *inputOf(const PageUnderTest &t, int index)
{
    int seen = 0;
    for (const auto &item : t.items()) {
        if (auto *input = dynamic_cast<LogicInputItem *>(item.get())) {
            if (seen++ == index)
                return input;
        }
    }
    return nullptr;
}

QPushButton *setFunctionButton(const PageUnderTest &t)
{
    for (QPushButton *button : t.page->findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("Set Function"))
            return button;
    }
    return nullptr;
}

QStringList projectRows(const QString &path)
{
    const QString text = TestEnv::sqliteSays(path, QStringLiteral("select * from tbl_project_universal_switch"));
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

struct Member
{
    const char *name;
    int type;
    std::function<PageUnderTest()> make;
};

const Member members[] = {{"LogicTemplate5", 0x8032, [] { return make<LogicTemplate5>(); }},
                          {"LogicTemplate6", 0x8036, [] { return make<LogicTemplate6>(); }},
                          {"LogicTemplate7", 0x803D, [] { return make<LogicTemplate7>(); }},
                          {"LogicTemplate8", 0x803F, [] { return make<LogicTemplate8>(); }},
                          {"LogicTemplate9", 0x8038, [] { return make<LogicTemplate9>(); }}};

const Member &member(const QString &name)
{
    for (const Member &m : members) {
        if (name == QLatin1String(m.name))
            return m;
    }
    return members[0];
}

} // namespace

class TestLogicRoomPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    LogicDevice logic;
    QByteArray storedInputComments[2];
    QString databasePath;

    PageUnderTest openRead(const QString &name)
    {
        const Member &m = member(name);
        PageUnderTest t = m.make();
        t.page->setDeviceContext(1, 2, m.type, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        t.page->refresh();
        waitIdle(t.page.get());
        return t;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        databasePath = workDatabase.databaseName();
        QVERIFY(PageFixture::projectRooms({{3, QStringLiteral("Hall")}}));
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0x8038, this);
        device->setReply(0xEFFD, QByteArray("Kez V1.27"));
        logic = LogicDevice();
        logic.status[0] = 1;
        logic.status[1] = 1;
        for (int i = 0; i < 32; ++i)
            logic.records[i] = QByteArray(34, '\0');
        logic.attach(device);
        // The inputs' comments: the text alone, saved as [text, index].
        storedInputComments[0] = QByteArray("Porch");
        storedInputComments[1] = QByteArray();
        device->setResponder(0xDB0A, [this](const QByteArray &request) {
            return storedInputComments[uchar(contentOf(request).at(0)) % 2].leftJustified(20, char(0xFF), true);
        });
        device->setResponder(0xDB08, [this](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            storedInputComments[uchar(c.at(20)) % 2] = c.left(20);
            return c.left(1) + char(0xF8);
        });
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_universal_switch")));
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        delete device;
        device = nullptr;
    }

    // Values → the bytes "Save Logic" sends, the comments after it in their
    // order, and the same values again once the record is read back.
    void records_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QByteArray>("record");
        // Flag A 201 on, flag B 240 off and unchecked; Monday and Sunday; OR after 1:02:03.
        const Values flags{{1, 201, 1}, {0, 240, 0}};
        const Values week{{1, 1, 0, 0, 0, 0, 0, 1}};
        const Values relation{{1, 0, 1, 2, 3}};
        // Sunset 1:30 before, then (a window) to 22:15, whose offset byte 0,
        // which no item names, is put at "At Point" as a mode is picked.
        const Values point{{1, 2, 1, 1, 30}};
        const Values window{{1, 2, 1, 1, 30, 0, 0, 22, 15}};
        const Values temperature{{1, 18, 25}};
        QTest::newRow("LogicTemplate5")
            << "LogicTemplate5" << Values{{1, 1}, {0, 0}, {1, 0}, {1, 1}} + flags + window + week + relation
            << hex("13 01 00 01 01 01 9e 0c 00 0e 8b 01 00 00 00 01 00 c9 01 f0 00 03 02 00 5a 01 01 05 37 03");
        QTest::newRow("LogicTemplate6")
            << "LogicTemplate6" << temperature + Values{{1, 1}, {0, 0}} + flags + point + week + relation
            << hex("13 01 00 01 01 01 8e 88 00 0e 8b 01 00 c9 01 f0 00 12 19 03 02 00 5a 03");
        QTest::newRow("LogicTemplate7") << "LogicTemplate7" << temperature + point + week + relation
                                        << hex("13 01 00 01 01 01 86 80 00 0e 8b 12 19 03 02 00 5a 03");
        // Movement; 100 to 4000 lux.
        const Values sensors = temperature + Values{{1, 1}, {1, 100, 4000}};
        QTest::newRow("LogicTemplate8")
            << "LogicTemplate8" << sensors + flags + window + week + relation
            << hex("13 01 00 01 01 01 86 8b 00 0e 8b 00 64 0f a0 01 00 00 00 c9 01 f0 00 12 19 03 02 00 5a 01 01 05"
                   " 37 03");
        QTest::newRow("LogicTemplate9")
            << "LogicTemplate9" << sensors + Values{{1, 1}, {1, 0}} + flags + window + week + relation
            << hex("13 01 00 01 01 01 9e 8b 00 0e 8b 00 64 0f a0 01 00 01 00 c9 01 f0 00 12 19 03 02 00 5a 01 01 05"
                   " 37 03");
    }

    void records()
    {
        QFETCH(QString, page);
        QFETCH(Values, values);
        QFETCH(QByteArray, record);
        PageUnderTest t = openRead(page);
        QVERIFY(clickRow(t, 1));
        setValues(t, values);
        const bool flags = t.flag(0) != nullptr;
        const bool inputs = inputOf(t, 0) != nullptr;
        if (flags)
            LogicSim::typeComment(t.flag(0), QStringLiteral("Door"));
        if (inputs) {
            LogicSim::typeComment(inputOf(t, 0), QStringLiteral("Porch"));
            LogicSim::typeComment(inputOf(t, 1), QStringLiteral("Gate"));
        }
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2024, 0x13).value(0).toHex(' '), record.toHex(' '));
        // After the record: the inputs' comments (input 1 first), then the flags'.
        // Input 1 is typed over with the text it was read with: the user's
        // typing goes out as its code, zero padded, not as the 0xFF padding
        // the device sent.
        const QList<QByteArray> inputComments{QByteArray("Porch").leftJustified(20, '\0') + hex("00"),
                                              QByteArray("Gate").leftJustified(20, '\0') + hex("01")};
        QCOMPARE(sent(device, 0xDB08), inputs ? inputComments : QList<QByteArray>());
        QCOMPARE(sent(device, 0xDB36).size(), flags ? 2 : 0);
        int order = 0;
        for (const QByteArray &request : device->requests()) {
            const quint16 op = operationOf(request);
            if (op == 0xDB08 || op == 0xDB36)
                QVERIFY2((op == 0xDB08) == (order++ < (inputs ? 2 : 0)), "input comments go first");
        }
        QVERIFY(!t.changed());

        setValues(t, Values(values.size(), QVector<int>(10, 0)));
        if (inputs)
            inputOf(t, 1)->comment->clear();
        UserPrompt::setResponder([](const UserPrompt::Request &) { return answer(QMessageBox::No); });
        t.refreshLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(takeValues(t, values.size()), values);
        if (inputs)
            QCOMPARE(inputOf(t, 1)->comment->text(), QStringLiteral("Gate"));
        QVERIFY(!t.changed());
    }

    // The status lines of each member from one status reply (after its
    // sub-command, block and status bytes).
    void statusLines_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QStringList>("lines");
        const QString running = QStringLiteral("Running time is 300 seconds");
        const QString flags[] = {QStringLiteral("Flag A NO.205 is On"), QStringLiteral("Flag B NO.206 is Off")};
        const QString when = QStringLiteral("Current time:2024-03-09 07:05:00");
        QTest::newRow("LogicTemplate5")
            << "LogicTemplate5" << hex("01 2c 01 00 00 01 00 00 cd 01 ce 00 18 03 09 07 05 00 06")
            << QStringList{running, "Relay 1 On", "Relay 2 Off", "Digital Input 1 Connect",
                           "Digital Input 2 Disconnect", flags[0], flags[1], when + ",Saturday"};
        QTest::newRow("LogicTemplate6")
            << "LogicTemplate6" << hex("01 2c 01 00 cd 01 ce 00 c8 18 03 09 07 05 00")
            << QStringList{running, "Digital Input 1 Connect", "Digital Input 2 Disconnect", flags[0], flags[1],
                           QString::fromUtf8("Temperature :200\u00B0C"), when};
        QTest::newRow("LogicTemplate7") << "LogicTemplate7" << hex("01 2c 1a 18 03 09 07 05 00")
                                        << QStringList{running, QString::fromUtf8("Temperature :26\u00B0C"), when};
        // The window read is 0 to 0 lux: 100 lies beyond it. A weekday of 7 is Sunday.
        QTest::newRow("LogicTemplate8")
            << "LogicTemplate8" << hex("01 2c 00 64 01 00 00 00 cd 01 ce 00 1a 18 03 09 07 05 00 07")
            << QStringList{running, "Room brightness 100,Beyond the brightness range", "Motion Sensor Movement",
                           flags[0], flags[1], QString::fromUtf8("Temperature :26\u00B0C"), when + ",Sunday"};
        QTest::newRow("LogicTemplate9")
            << "LogicTemplate9" << hex("01 2c 00 00 00 00 01 00 cd 01 ce 00 1a 18 03 09 07 05 00 01")
            << QStringList{running, "Room brightness 0,In brightness range", "Motion Sensor No Movement",
                           "Digital Input 1 Connect", "Digital Input 2 Disconnect", flags[0], flags[1],
                           QString::fromUtf8("Temperature :26\u00B0C"), when + ",Monday"};
    }

    void statusLines()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, status);
        QFETCH(QStringList, lines);
        logic.liveStatus = status;
        PageUnderTest t = openRead(page);
        QCOMPARE(t.statusLines(), lines);
    }

    // The inputs' comments: read with the condition (a silent read stops the
    // job before the flags), compared with it, each saved by its own button.
    void inputComments()
    {
        // Input 2 switched on in block 1: its comment takes input.
        logic.records[0][6] = char(0x10);
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate9"));
        QCOMPARE(sent(device, 0xDB0A), (QList<QByteArray>{hex("00"), hex("01")}));
        QCOMPARE(inputOf(t, 0)->comment->text(), QStringLiteral("Porch"));
        QVERIFY(!t.changed());
        LogicSim::typeComment(inputOf(t, 1), QStringLiteral("Garage"));
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        QVERIFY(t.changed());
        inputOf(t, 1)->saveComment->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(sent(device, 0xDB08), QList<QByteArray>{QByteArray("Garage").leftJustified(20, '\0') + hex("01")});
        QCOMPARE(messages(said), (QStringList{"The digital input 2 has been changed!", "Success!"}));
        QVERIFY(!t.changed());

        device->setSilentWhen(0xDB0A, [](const QByteArray &c) { return c == hex("00"); });
        device->clearRequests();
        said.clear();
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Get Digital Input 1 Comment (Time Out)!"});
        QVERIFY(sent(device, 0xDB34).isEmpty());
        QVERIFY(sent(device, 0x2024, 0x14).isEmpty());
    }

    // The member without flags: no flag comment is read or saved, no project
    // row is written, and a silent command is named by its number; the
    // commands before it are not shown (a list not read whole).
    void withoutFlags()
    {
        device->setSilentWhen(0xDC2B, [](const QByteArray &c) { return c.size() > 1 && c.at(1) == 5; });
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate7"));
        QCOMPARE(t.commandTable()->rowCount(), 0);
        QVERIFY(sent(device, 0xDB34).isEmpty());
        device->setSilentWhen(0xDC2B, nullptr);
        t.page->pushButtonRefreshCommand_clicked();
        QVERIFY(waitIdle(t.page.get()));
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        t.page->pushButtonLogicStatus_clicked();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
        QVERIFY(sent(device, 0xDB36).isEmpty());
        QVERIFY(projectRows(databasePath).isEmpty());
    }

    void registeredAndShown()
    {
        registerKnownPages();
        for (const Member &m : members) {
            QWidget parent;
            QVERIFY2(qobject_cast<LogicPage *>(PageRegistry::create(QString::fromLatin1(m.name), &parent)), m.name);
            // Only the modules and the sensors open a set-function dialog.
            PageUnderTest t = m.make();
            const bool setFunction = m.type == 0x8032 || m.type == 0x803F || m.type == 0x8038;
            QCOMPARE(setFunctionButton(t) != nullptr, setFunction);
        }
        for (const char *name : {"LogicTemplate9", "LogicTemplate6"}) {
            PageUnderTest t = openRead(QString::fromLatin1(name));
            t.page->resize(1800, 1100);
            QVERIFY(t.page->grab().save(TestEnv::screenshotPath(QStringLiteral("%1.png").arg(name))));
        }
    }
};

QTEST_MAIN(TestLogicRoomPages)
#include "tst_logicroompages.moc"
