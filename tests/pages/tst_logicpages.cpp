// The logic pages end to end against a simulated logic device: the read-all
// chain, each member's condition record byte for byte, the question before a
// changed block is left, the flags' project rows, and the set-function
// dialogs.
#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "logicentry.h"
#include "logictemplate10.h"
#include "logicpagetests.h"
#include "logictemplates.h"
#include "pagefixture.h"
#include "placeholderpage.h"
#include "pageregistry.h"
#include "savingprobe.h"
#include "setfunctiondialog.h"
#include "simdevice.h"
#include "tabsprobe.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QGroupBox>
#include <QApplication>
#include <QRadioButton>
#include <QSpinBox>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using namespace LogicSim;
using PageFixture::messages;
using PageFixture::waitIdle;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

PageUnderTest makePage(const QString &name)
{
    if (name == QLatin1String("LogicTemplate4"))
        return make<LogicTemplate4>();
    if (name == QLatin1String("LogicTemplate25"))
        return make<LogicTemplate25>();
    if (name == QLatin1String("LogicTemplate26"))
        return make<LogicTemplate26>();
    if (name == QLatin1String("LogicTemplate10"))
        return make<LogicTemplate10>();
    return make<LogicTemplate3>();
}

QStringList projectRows(const QString &path)
{
    const QString text = TestEnv::sqliteSays(path, QStringLiteral(
        "select universal_switch_id,remark,subnet_id,device_id,universal_switch_no,type,room_id "
        "from tbl_project_universal_switch order by universal_switch_id"));
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// The widgets of type W in the box of the page's item of kind.
template<typename W>
QList<W *> itemWidgets(const PageUnderTest &t, LogicItem::Kind kind)
{
    for (const auto &item : t.items()) {
        if (item->kind() == kind)
            return item->groupBox()->template findChildren<W *>();
    }
    return {};
}

// The relation picked again as the user would, so that an untouched
// condition has a Save, then Save Logic pressed: what the page said (the
// requests before it cleared).
QStringList saveAfterPickingAnd(const PageUnderTest &t, SimDevice *device)
{
    for (QRadioButton *radio : t.page->findChildren<QRadioButton *>()) {
        if (radio->text() == QLatin1String("AND"))
            radio->click();
    }
    device->clearRequests();
    QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
    t.saveLogic()->click();
    if (!waitIdle(t.page.get()))
        return {QStringLiteral("(the Save did not end)")};
    return messages(said);
}

// The rows with their ids, as the app editor and the renumbering see them.
QString flagRowsById(const QString &path)
{
    return TestEnv::sqliteSays(path, QStringLiteral(
        "select id,universal_switch_id,remark,universal_switch_no,room_id from tbl_project_universal_switch "
        "order by id"));
}

} // namespace

class TestLogicPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    LogicDevice logic;
    QString databasePath;

    // The block comment's editor (showing "Hall", or the start of the text
    // given) and its "Save", the list's second.
    static QLineEdit *blockComment(const PageUnderTest &t, const QString &startOf = QStringLiteral("Hall"))
    {
        for (QLineEdit *found : PageFixture::edits(t.page.get(), QStringLiteral("Logic"))) {
            if (!found->text().isEmpty() && startOf.startsWith(found->text()))
                return found;
        }
        return nullptr;
    }

    static QPushButton *blockCommentSave(const PageUnderTest &t)
    {
        QList<QPushButton *> saves;
        for (QPushButton *button : PageFixture::group(t.page.get(), QStringLiteral("Logic"))->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Save"))
                saves << button;
        }
        return saves.size() == 2 ? saves.at(1) : nullptr;
    }

    // Block 1: valid, flag A 201 ("Door") on (bit 0x0008), AND.
    void doorBlock()
    {
        logic.records[0] = hex("13 00 00 01 01 00 80 08 01 00 00 00 00 00 00 00 00 c9 01 00 00 00 00 00 00 00 00"
                               " 00 00 00");
        logic.flagComments.insert(201, QByteArray("Door").leftJustified(20, '\0'));
    }

    // Block 1 as doorBlock, with flag B 202 ("Sink") unticked.
    void doorBlockBesideSink()
    {
        doorBlock();
        logic.records[0][19] = char(202);
        logic.flagComments.insert(202, QByteArray("Sink").leftJustified(20, '\0'));
    }

    // Flag rows as the app editor leaves them: "(id,universal_switch_id,remark,
    // subnet,device,number,type,room),...".
    static bool seedFlagRows(const QString &values)
    {
        return workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,device_id,"
            "universal_switch_no,type,room_id) values") + values);
    }

    // Flags 201 ("Door", Hall) and 202 ("Sink", Kitchen).
    static bool seedDoorAndSinkRows()
    {
        return seedFlagRows(QStringLiteral("(11,7,'Door',1,2,201,6,3),(12,8,'Sink',1,2,202,6,4)"));
    }

    // Both flags ticked with the numbers given, "Door" in the Hall and "Sink"
    // in the Kitchen, as the user enters them.
    static void doorAndSink(const PageUnderTest &t, int numberA, int numberB)
    {
        const int a[] = {1, numberA, 1};
        const int b[] = {1, numberB, 1};
        LogicSim::enter(t.flag(0), a);
        LogicSim::enter(t.flag(1), b);
        LogicSim::typeComment(t.flag(0), QStringLiteral("Door"));
        LogicSim::typeComment(t.flag(1), QStringLiteral("Sink"));
        PageFixture::pick(t.flag(0)->room, t.flag(0)->room->findData(3));
        PageFixture::pick(t.flag(1)->room, t.flag(1)->room->findData(4));
    }

    PageUnderTest openRead(const QString &name)
    {
        PageUnderTest t = makePage(name);
        t.page->setDeviceContext(1, 2, 32847, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        t.page->refresh();
        waitIdle(t.page.get());
        return t;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        databasePath = workDatabase.databaseName();
        QVERIFY(PageFixture::projectRooms({{3, QStringLiteral("Hall")}, {4, QStringLiteral("Kitchen")}}));
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 32847, this);
        device->setReply(0xEFFD, QByteArray("Kez V1.10"));
        logic = LogicDevice();
        logic.status[0] = 1;
        logic.status[1] = 2; // any value but 0 is valid
        for (int i = 0; i < 32; ++i)
            logic.records[i] = QByteArray(43, '\0');
        logic.comments[0] = QByteArray("Stairs");
        logic.attach(device);
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_universal_switch")));
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        delete device;
        device = nullptr;
    }

    // Job 1 runs its reads in order; the first that gets no answer says so
    // and nothing after it is sent.
    void readAllStopsAtFirstSilence_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("laterOperation");
        QTest::addColumn<int>("laterSub");
        QTest::newRow("firmware") << 0xEFFD << -1 << "Get Firmware Version (Time Out)!" << 0x2024 << -1;
        QTest::newRow("status") << 0x2024 << 0x18 << "Get Logic Status (Time Out)!" << 0x2024 << 0x16;
        QTest::newRow("comment") << 0x2024 << 0x16 << "Get 1th Logic Comment (Time Out)!" << 0x2024 << 0x12;
        QTest::newRow("condition") << 0x2024 << 0x12 << "Get Edit Condition (Time Out)!" << 0xDB34 << -1;
        QTest::newRow("flag comment") << 0xDB34 << -1 << "Get Flag Comment (Time Out)!" << 0x2024 << 0x14;
        QTest::newRow("condition status") << 0x2024 << 0x14 << "Get Condition Status (Time Out)!" << 0xDC2B << -1;
    }

    void readAllStopsAtFirstSilence()
    {
        QFETCH(int, operation);
        QFETCH(int, sub);
        QFETCH(QString, message);
        QFETCH(int, laterOperation);
        QFETCH(int, laterSub);
        device->setSilentWhen(quint16(operation),
                              [sub](const QByteArray &c) { return sub < 0 || (!c.isEmpty() && uchar(c.at(0)) == sub); });
        PageUnderTest t = makePage(QStringLiteral("LogicTemplate3"));
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        QSignalSpy announced(t.page.get(), &MyDialog::tabWidgetChanged);
        t.page->setDeviceContext(1, 2, 32847, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{message});
        QVERIFY(sent(device, quint16(laterOperation), laterSub).isEmpty());
        QCOMPARE(announced.size(), operation == 0xEFFD ? 0 : 1);
    }

    // The condition's reply kept on its way, in job 1 or a refresh of the
    // block: the flag's box takes no click until it has landed, then it does.
    void conditionTakesNoInputWhileItsReadIsOnItsWay_data()
    {
        QTest::addColumn<bool>("refresh");
        QTest::newRow("job 1") << false;
        QTest::newRow("refresh logic") << true;
    }

    void conditionTakesNoInputWhileItsReadIsOnItsWay()
    {
        QFETCH(bool, refresh);
        PageUnderTest t = makePage(QStringLiteral("LogicTemplate3"));
        t.page->setDeviceContext(1, 2, 32847, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        t.page->show();
        if (refresh) {
            t.page->refresh();
            QVERIFY(waitIdle(t.page.get()));
        }
        QAbstractButton *box = t.flag(0)->checkBox();
        const bool before = box->isChecked();
        device->setHoldWhen([](const QByteArray &request) {
            return request.size() > 25 && uchar(request.at(21)) == 0x20 && uchar(request.at(22)) == 0x24
                   && uchar(request.at(25)) == 0x12;
        });
        if (refresh)
            t.refreshLogic()->click();
        else
            t.page->refresh();
        QTRY_COMPARE(device->heldCount(), 1);
        QVERIFY(!box->isEnabled());
        PageFixture::clickBox(box);
        QCOMPARE(box->isChecked(), before);
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(t.page.get()));
        QVERIFY(box->isEnabled());
        const bool landed = box->isChecked();
        PageFixture::clickBox(box);
        QCOMPARE(box->isChecked(), !landed);
    }

    // A read that goes through: the blocks of the range, the first selected,
    // its commands read with key 51 and numbers 1 to 8; a silent command
    // shows none of the list, the rows before it neither.
    void readAllListsTheRange()
    {
        device->setSilentWhen(0xDC2B, [](const QByteArray &c) { return c.size() > 1 && c.at(1) == 5; });
        PageUnderTest t = makePage(QStringLiteral("LogicTemplate3"));
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.page->setDeviceContext(1, 2, 32847, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Refresh Command (Time Out)!"});
        QCOMPARE(sent(device, 0x2024, 0x16),
                 (QList<QByteArray>{hex("16 00"), hex("16 01"), hex("16 02"), hex("16 03"), hex("16 04")}));
        QCOMPARE(t.logicTable()->rowCount(), 5);
        const QStringList first{t.logicTable()->item(0, 0)->text(), t.logicTable()->item(0, 1)->text(),
                                t.logicTable()->item(0, 2)->text()};
        QCOMPARE(first, (QStringList{"1", "Stairs", "Valid"}));
        QCOMPARE(t.logicTable()->item(1, 2)->text(), QStringLiteral("Valid"));
        QCOMPARE(t.logicTable()->item(2, 2)->text(), QStringLiteral("Invalid"));
        QCOMPARE(sent(device, 0xDC2B).mid(0, 5),
                 (QList<QByteArray>{hex("33 01"), hex("33 02"), hex("33 03"), hex("33 04"), hex("33 05")}));
        QCOMPARE(t.commandTable()->rowCount(), 0);
        QCOMPARE(t.flag(0)->number->text(), QStringLiteral("0")); // a number of 0 is shown as read
    }

    // Each member's record: values → bytes sent by "Save Logic", and the
    // same values again after the device's record is read back.
    void recordPerMember_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QVector<QVector<int>>>("values");
        QTest::addColumn<QByteArray>("record");
        // Flag A 201 on, flag B 240 off and unchecked; Sunset 1:30 before to
        // 22:15 (its offset byte 0, which no item names, put at "At Point" as
        // "Time" is picked);
        // Monday and Sunday; OR after 1:02:03.
        const QVector<QVector<int>> tail{{1, 201, 1}, {0, 240, 0}, {1, 2, 1, 1, 30, 0, 0, 22, 15},
                                         {1, 1, 0, 0, 0, 0, 0, 1}, {1, 0, 1, 2, 3}};
        const QVector<QVector<int>> inputs{{1, 1}, {0, 0}, {1, 0}};
        QTest::newRow("LogicTemplate3")
            << "LogicTemplate3" << inputs + tail
            << hex("13 01 00 01 01 01 ae 08 00 0e 8b 00 00 00 01 00 00 c9 01 f0 00 03 02 00 5a 01 01 05 37 03");
        QTest::newRow("LogicTemplate4")
            << "LogicTemplate4" << QVector<QVector<int>>{{1, 1}, {0, 0}, {1, 0}} + inputs + tail
            << hex("13 01 00 01 01 01 ee 0c 00 0e 8b 01 00 00 01 00 00 c9 01 f0 00 03 02 00 5a 01 01 05 37 03");
        QTest::newRow("LogicTemplate25")
            << "LogicTemplate25" << QVector<QVector<int>>{{1, 1}, {1, 18, 25}} + tail
            << hex("13 01 00 01 01 01 86 8a 00 0e 8b 01 12 19 c9 01 f0 00 03 02 00 5a 01 01 05 37 03");
        // Lux 100 to 4000, gas 1 from 1.50 to 655.35 ppm, -5 to 30 degrees,
        // 20 to 80 %, 6:30 to 22:15, 1 March to 31 October.
        QTest::newRow("LogicTemplate26")
            << "LogicTemplate26"
            << QVector<QVector<int>>{{1, 1}, {1, 100, 4000}, {1, 1}, {0, 0}, {0, 0}, {1, 150, 65535}, {0, 0, 0},
                                     {1, -5, 30}, {1, 20, 80}, {1, 201, 1}, {0, 240, 0}, {1, 6, 30, 22, 15},
                                     {1, 3, 1, 10, 31}, {1, 0, 1, 2, 3}}
            << hex("13 01 00 01 01 01 89 ef 00 0e 8b 00 64 0f a0 fb 1e 14 50 01 00 00 01 c9 01 f0 00 01 86 05 37"
                   " 03 01 0a 1f 00 96 ff ff 00 00 00 00");
        // Movement, lux 100 to 4000, relay 1 off and unchecked, relay 2 on,
        // 7:30 to 22:15, 1 March to 31 October.
        QTest::newRow("LogicTemplate10")
            << "LogicTemplate10"
            << QVector<QVector<int>>{{1, 1}, {1, 100, 4000}, {0, 0}, {1, 1}, {1, 201, 1}, {0, 240, 0},
                                     {1, 7, 30, 22, 15}, {1, 3, 1, 10, 31}, {1, 0, 1, 2, 3}}
            << hex("13 01 00 01 01 01 81 6b 00 0e 8b 00 64 0f a0 01 00 01 c9 01 f0 00 01 c2 05 37 03 01 0a 1f");
    }

    void recordPerMember()
    {
        QFETCH(QString, page);
        QFETCH(QVector<QVector<int>>, values);
        QFETCH(QByteArray, record);
        PageUnderTest t = openRead(page);
        clickRow(t, 1);
        QVERIFY(waitIdle(t.page.get()));
        setValues(t, values);
        LogicSim::typeComment(t.flag(0), QStringLiteral("Door"));
        // 22 bytes of UTF-8: cut to the 20 that hold whole characters.
        LogicSim::typeComment(t.flag(1), QString(11, QChar(0xE9)));
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2024, 0x13).value(0).toHex(' '), record.toHex(' '));
        // The record first, then the comments of both flags.
        QCOMPARE(sent(device, 0xDB36), (QList<QByteArray>{hex("c9") + QByteArray("Door").leftJustified(20, '\0'),
                                                          hex("f0") + QString(10, QChar(0xE9)).toUtf8()}));
        QVERIFY(!t.changed());
        // Read back: the widgets show what was sent.
        setValues(t, QVector<QVector<int>>(values.size(), QVector<int>(10, 0)));
        LogicSim::typeComment(t.flag(0), QString());
        UserPrompt::setResponder([](const UserPrompt::Request &) { return answer(QMessageBox::No); });
        t.refreshLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(takeValues(t, values.size()), values);
        QCOMPARE(t.flag(0)->comment->text(), QStringLiteral("Door"));
        QVERIFY(!t.changed());
    }

    // A Stop during the condition's write names it and the flags' comment
    // writes after it; one during flag A's comment names it and flag B's.
    void stopNamesEveryWriteLeft_data()
    {
        QTest::addColumn<QByteArray>("held");   // operation, then the content's lead
        QTest::addColumn<QString>("notSent");
        QTest::newRow("condition cut") << hex("2024 13")
                                       << "Save Logic, Save Flag NO.201 Comment, Save Flag NO.240 Comment";
        QTest::newRow("flag A's comment cut") << hex("db36 c9")
                                              << "Save Flag NO.201 Comment, Save Flag NO.240 Comment";
        QTest::newRow("flag B's comment cut") << hex("db36 f0") << "Save Flag NO.240 Comment";
    }

    void stopNamesEveryWriteLeft()
    {
        QFETCH(QByteArray, held);
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        clickRow(t, 1);
        QVERIFY(waitIdle(t.page.get()));
        setValues(t, {{1, 1}, {0, 0}, {1, 0}, {1, 201, 1}, {0, 240, 0}, {1, 2, 1, 1, 30, 0, 0, 22, 15},
                      {1, 1, 0, 0, 0, 0, 0, 1}, {1, 0, 1, 2, 3}});
        LogicSim::typeComment(t.flag(0), QStringLiteral("Door"));
        device->setHoldWhen([held](const QByteArray &request) {
            return request.size() > 26 && (request.mid(21, 2) + contentOf(request)).startsWith(held);
        });
        device->clearRequests();
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.saveLogic()->click();
        QVERIFY(PageFixture::stopWhileHeld(t.page.get(), device));
        QFETCH(QString, notSent);
        QCOMPARE(messages(said),
                 QStringList{"The save was interrupted, please read the device again! Not Sent: " + notSent});
        QCOMPARE(projectRows(databasePath), QStringList());
    }

    // AND or OR chosen alone: the delay goes back as held, also one past
    // the hour box's 17 (18:00:00, 65535 s); the relation as chosen.
    void relationLeavesTheDelayAsHeld_data()
    {
        QTest::addColumn<QByteArray>("held");   // relation, delay
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("AND to OR, 18:00:00") << hex("01 fd 20") << "OR" << hex("00 fd 20");
        QTest::newRow("OR to AND, 65535 s") << hex("00 ff ff") << "AND" << hex("01 ff ff");
    }

    void relationLeavesTheDelayAsHeld()
    {
        QFETCH(QByteArray, held);
        QFETCH(QString, chosen);
        // Block 2: valid, nothing checked; relation at 8, delay at 9.
        logic.records[1] = QByteArray(6, '\0') + hex("80 00") + held + QByteArray(32, '\0');
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        QVERIFY(clickRow(t, 1));
        QRadioButton *relation = nullptr;
        for (QRadioButton *radio : t.page->findChildren<QRadioButton *>()) {
            if (radio->text() == chosen)
                relation = radio;
        }
        QVERIFY(relation);
        relation->click();
        device->clearRequests();
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QTEST(sent(device, 0x2024, 0x13).value(0).mid(8, 3), "saved");
    }

    // A delay past 17:59:59 (65535 s is 18:12:15; the hours stop at 17) and
    // a clock time past 23:59 (2160 min is 36:00) are shown as read and go
    // back as read untouched; a key or wheel turn on any of their boxes, at
    // an end too, puts the time at the nearest the boxes hold before it acts,
    // and what they then show goes (seconds h*3600+m*60+s, minutes h*60+m).
    void timesPastTheirBoxesShownAsRead_data()
    {
        QTest::addColumn<int>("box");      // delay hours, minutes, seconds; start hour, minute
        QTest::addColumn<int>("key");      // -1 none, 0 a wheel turn up
        QTest::addColumn<QString>("delayShown");
        QTest::addColumn<QString>("startShown");
        QTest::addColumn<QByteArray>("saved");   // the delay (9, 10) and the start minutes (23, 24)
        const int none = -1;
        const int wheel = 0;
        QTest::newRow("untouched") << 0 << none << "18:12:15" << "36:0" << hex("ff ff 08 70");
        QTest::newRow("Tab across the delay hours") << 0 << int(Qt::Key_Tab) << "18:12:15" << "36:0"
                                                    << hex("ff ff 08 70");
        QTest::newRow("Up on the delay hours at 17") << 0 << int(Qt::Key_Up) << "17:59:59" << "36:0"
                                                     << hex("fd 1f 08 70");
        QTest::newRow("wheel up on the delay minutes") << 1 << wheel << "17:59:59" << "36:0" << hex("fd 1f 08 70");
        // A step that brings the time back lands it on the nearest held.
        QTest::newRow("Down on the delay seconds") << 2 << int(Qt::Key_Down) << "17:59:59" << "36:0"
                                                   << hex("fd 1f 08 70");
        QTest::newRow("Up on the start minute") << 4 << int(Qt::Key_Up) << "18:12:15" << "23:59"
                                                << hex("ff ff 05 9f");
        QTest::newRow("Down on the start hour") << 3 << int(Qt::Key_Down) << "18:12:15" << "23:59"
                                                << hex("ff ff 05 9f");
    }

    void timesPastTheirBoxesShownAsRead()
    {
        QFETCH(int, box);
        QFETCH(int, key);
        QFETCH(QString, delayShown);
        QFETCH(QString, startShown);
        // Block 2: valid, the time window checked (0x0200), AND, a delay of
        // ff ff; the window from 21: "Time", "At Point", 08 70, then 23:59.
        logic.records[1] = QByteArray(6, '\0') + hex("82 00 01 ff ff") + QByteArray(10, '\0')
                           + hex("01 01 08 70 01 01 05 9f") + QByteArray(14, '\0');
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        QVERIFY(clickRow(t, 1));
        const QList<QSpinBox *> delay = itemWidgets<QSpinBox>(t, LogicItem::Kind::Relation);
        const QList<QSpinBox *> window = itemWidgets<QSpinBox>(t, LogicItem::Kind::TimeWindow);
        QCOMPARE(delay.size(), 3);
        QCOMPARE(window.size(), 4);
        const QList<QSpinBox *> boxes = delay + window.mid(0, 2);
        if (key >= 0)
            PageFixture::pressSpin(boxes.at(box), Qt::Key(key));
        const auto texts = [](const QList<QSpinBox *> &parts) {
            QStringList out;
            for (QSpinBox *part : parts)
                out << part->text();
            return out.join(QLatin1Char(':'));
        };
        QCOMPARE(texts(delay), delayShown);
        QCOMPARE(texts(window.mid(0, 2)), startShown);
        QCOMPARE(saveAfterPickingAnd(t, device), QStringList{"Success!"});
        const QByteArray record = sent(device, 0x2024, 0x13).value(0);
        QFETCH(QByteArray, saved);
        QCOMPARE((record.mid(9, 2) + record.mid(23, 2)).toHex(' '), saved.toHex(' '));
        QCOMPARE(texts(delay), delayShown);
        QCOMPARE(texts(window.mid(0, 2)), startShown);
    }

    // A time window's mode 12 and offset 7, past the nine modes and three
    // offsets: no item is current, each combo says its byte, and both go
    // back as read through an untouched Save, a pass by Tab and keys that
    // move focus, and another field's edit; a mode picked goes as picked
    // (its offset put back to "At Point" with it).
    void aModeNoItemNamesIsSaidAsRead_data()
    {
        QTest::addColumn<QString>("hands");
        QTest::addColumn<QByteArray>("saved");   // bytes 21 to 24: mode, offset, minutes
        QTest::newRow("untouched") << "" << hex("0c 07 08 70");
        QTest::newRow("passed by Tab") << "tab" << hex("0c 07 08 70");
        QTest::newRow("the delay stepped") << "delay" << hex("0c 07 08 70");
        QTest::newRow("Sunrise picked") << "pick" << hex("02 01 08 70");
    }

    void aModeNoItemNamesIsSaidAsRead()
    {
        QFETCH(QString, hands);
        QFETCH(QByteArray, saved);
        // Block 2: valid, the time window checked (0x0200), AND; the window
        // from 21: mode 0c, offset 07, 08 70, then "Time", "At Point", 23:59.
        logic.records[1] = QByteArray(6, '\0') + hex("82 00 01 00 00") + QByteArray(10, '\0')
                           + hex("0c 07 08 70 01 01 05 9f") + QByteArray(14, '\0');
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        t.page->show();
        QApplication::setActiveWindow(t.page.get());
        QVERIFY(QTest::qWaitForWindowActive(t.page.get()));
        QVERIFY(clickRow(t, 1));
        const QList<QComboBox *> combos = itemWidgets<QComboBox>(t, LogicItem::Kind::TimeWindow);
        const QList<QSpinBox *> delay = itemWidgets<QSpinBox>(t, LogicItem::Kind::Relation);
        QCOMPARE(combos.size(), 4);
        QComboBox *mode = combos.at(0);
        QComboBox *offset = combos.at(1);
        const auto shown = [&] {
            const auto said = [](QComboBox *combo) {
                return combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText();
            };
            return QStringList{QString::number(mode->currentIndex()), said(mode), QString::number(offset->currentIndex()),
                               said(offset)}.join('|');
        };
        QCOMPARE(shown(), QStringLiteral("-1|12|-1|7"));
        if (hands == QLatin1String("tab")) {
            mode->setFocus();
            QTest::keyClick(mode, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        if (hands == QLatin1String("delay"))
            PageFixture::step(delay.at(2), 1);
        if (hands == QLatin1String("pick"))
            PageFixture::pick(mode, 1);
        if (hands != QLatin1String("pick"))
            QCOMPARE(shown(), QStringLiteral("-1|12|-1|7"));
        else
            QCOMPARE(shown(), QStringLiteral("1|Sunrise|0|At Point"));
        QCOMPARE(saveAfterPickingAnd(t, device), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2024, 0x13).value(0).mid(21, 4).toHex(' '), saved.toHex(' '));
    }

    // A mode said as read over an offset an item names: the offset shows
    // its item (the combo not to be picked before a mode is) and the clock
    // its time, and both go as shown.
    void aModeSaidShowsTheOffsetThatGoes()
    {
        // Block 2: the time window from 21: mode 0c, "Before", 08:15.
        logic.records[1] = QByteArray(6, '\0') + hex("82 00 01 00 00") + QByteArray(10, '\0')
                           + hex("0c 02 01 ef 01 01 05 9f") + QByteArray(14, '\0');
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        QVERIFY(clickRow(t, 1));
        const QList<QComboBox *> combos = itemWidgets<QComboBox>(t, LogicItem::Kind::TimeWindow);
        const QList<QSpinBox *> window = itemWidgets<QSpinBox>(t, LogicItem::Kind::TimeWindow);
        QComboBox *offset = combos.at(1);
        QCOMPARE(combos.at(0)->currentIndex(), -1);
        QCOMPARE(combos.at(0)->placeholderText(), QStringLiteral("12"));
        QCOMPARE(offset->currentText(), QStringLiteral("Before"));
        QVERIFY(!offset->isHidden());
        QVERIFY(!window.at(0)->isHidden());
        QCOMPARE(window.at(0)->text() + QLatin1Char(':') + window.at(1)->text(), QStringLiteral("8:15"));
        QCOMPARE(saveAfterPickingAnd(t, device), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2024, 0x13).value(0).mid(21, 4).toHex(' '), QByteArray("0c 02 01 ef"));
    }

    // One field of a window re-entered as it shows (its own text typed over
    // it) sends the code of what its row shows in that row's bytes only:
    // the other time (a word of minutes each) and the other date bytes go
    // back as read, also where their fields cannot show what they hold.
    void windowFieldReenteredAlone_data()
    {
        QTest::addColumn<int>("item");    // 6: the time window, 7: the date window
        QTest::addColumn<int>("field");   // start hour/month, start minute/day, end ...
        QTest::addColumn<QByteArray>("saved");   // the windows' bytes, 22 to 29
        // ff ff is 1092:15, shown as 23:15 (hours cap at 23); 23:15 is 05 73.
        QTest::newRow("start hour") << 6 << 0 << hex("05 73 ff ff ff ff ff ff");
        QTest::newRow("end minute") << 6 << 3 << hex("ff ff 05 73 ff ff ff ff");
        // A month of ff shows as 12, a day as 31 (1f).
        QTest::newRow("start day") << 7 << 1 << hex("ff ff ff ff ff 1f ff ff");
        QTest::newRow("end month") << 7 << 2 << hex("ff ff ff ff ff ff 0c ff");
    }

    void windowFieldReenteredAlone()
    {
        QFETCH(int, item);
        QFETCH(int, field);
        QFETCH(QByteArray, saved);
        // Block 2: valid, both windows checked (0x0020, 0x0040), every byte of
        // them ff: the time window at 22, the date window at 26.
        logic.records[1] = QByteArray(6, '\0') + hex("80 60") + QByteArray(14, '\0') + QByteArray(8, char(0xFF))
                           + QByteArray(13, '\0');
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate10"));
        QVERIFY(clickRow(t, 1));
        const QList<QLineEdit *> fields = t.items().at(size_t(item))->groupBox()->findChildren<QLineEdit *>();
        QCOMPARE(fields.size(), 4);
        QLineEdit *edit = fields.at(field);
        PageFixture::typeInto(edit, edit->text());
        device->clearRequests();
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2024, 0x13).value(0).mid(22, 8).toHex(' '), saved.toHex(' '));
    }

    // Flag A held at 250 (shown as read): ticking its check box changes its
    // mask bit only, its number and state go back as held; a number typed
    // and saved goes out as typed, and 250 typed again as the 240 the field
    // puts as it is typed.
    // A state byte no item names (02: a flag's, a relay's) is said as read
    // and goes as read, passed by Tab or beside another edit, until an item
    // is picked.
    void aStateNoItemNamesIsSaidAsRead_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("item");     // the item's index, -1 for flag A
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("at");       // the state's byte
        QTest::addColumn<QString>("hands");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<int>("saved");
        // Block 2: valid, flag A checked (0x0008), AND; flag A 201 at 17, state 02 at 18.
        const QByteArray flag = QByteArray(6, '\0') + hex("80 08 01 00 00") + QByteArray(6, '\0') + hex("c9 02")
                                + QByteArray(24, '\0');
        // Block 2: valid, relay 1 checked (0x0004), AND; its state 02 at 16.
        const QByteArray relay = QByteArray(6, '\0') + hex("80 04 01 00 00") + QByteArray(5, '\0') + hex("02")
                                 + QByteArray(26, '\0');
        QTest::newRow("flag A untouched") << "LogicTemplate3" << -1 << flag << 18 << "" << "-1|2" << 0x02;
        QTest::newRow("flag A passed by Tab") << "LogicTemplate3" << -1 << flag << 18 << "tab" << "-1|2" << 0x02;
        QTest::newRow("flag A, the delay stepped") << "LogicTemplate3" << -1 << flag << 18 << "delay" << "-1|2" << 0x02;
        QTest::newRow("flag A, On picked") << "LogicTemplate3" << -1 << flag << 18 << "on" << "1|On" << 0x01;
        QTest::newRow("flag A, Off picked") << "LogicTemplate3" << -1 << flag << 18 << "off" << "0|Off" << 0x00;
        QTest::newRow("relay 1 untouched") << "LogicTemplate10" << 2 << relay << 16 << "" << "-1|2" << 0x02;
        QTest::newRow("relay 1 passed by Tab") << "LogicTemplate10" << 2 << relay << 16 << "tab" << "-1|2" << 0x02;
        QTest::newRow("relay 1, the delay stepped") << "LogicTemplate10" << 2 << relay << 16 << "delay" << "-1|2" << 0x02;
        QTest::newRow("relay 1, On picked") << "LogicTemplate10" << 2 << relay << 16 << "on" << "1|On" << 0x01;
        QTest::newRow("relay 1, Off picked") << "LogicTemplate10" << 2 << relay << 16 << "off" << "0|Off" << 0x00;
    }

    void aStateNoItemNamesIsSaidAsRead()
    {
        QFETCH(QString, page);
        QFETCH(int, item);
        QFETCH(QByteArray, record);
        QFETCH(int, at);
        QFETCH(QString, hands);
        QFETCH(QString, shows);
        QFETCH(int, saved);
        logic.records[1] = record;
        PageUnderTest t = openRead(page);
        t.page->show();
        QApplication::setActiveWindow(t.page.get());
        QVERIFY(QTest::qWaitForWindowActive(t.page.get()));
        QVERIFY(clickRow(t, 1));
        QComboBox *state = item < 0 ? t.flag(0)->state
                                    : t.items().at(size_t(item))->groupBox()->findChildren<QComboBox *>().value(0);
        QVERIFY(state);
        const QList<QSpinBox *> delay = itemWidgets<QSpinBox>(t, LogicItem::Kind::Relation);
        const auto shown = [&] {
            return QString::number(state->currentIndex()) + QLatin1Char('|')
                   + (state->currentIndex() < 0 ? state->placeholderText() : state->currentText());
        };
        QCOMPARE(shown(), QStringLiteral("-1|2"));
        if (hands == QLatin1String("tab")) {
            state->setFocus();
            QTest::keyClick(state, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        if (hands == QLatin1String("delay"))
            PageFixture::step(delay.at(2), 1);
        if (hands == QLatin1String("on"))
            PageFixture::pick(state, 1);
        if (hands == QLatin1String("off"))
            PageFixture::pick(state, 0);
        QCOMPARE(shown(), shows);
        QCOMPARE(saveAfterPickingAnd(t, device), QStringList{"Success!"});
        QCOMPARE(int(quint8(sent(device, 0x2024, 0x13).value(0).at(at))), saved);
    }

    void flagNumberKeptThroughTickAndSetBack()
    {
        // Block 2: valid, nothing checked; flag A number 250 at 17, state On at 18.
        logic.records[1] = QByteArray(6, '\0') + hex("80 00") + QByteArray(9, '\0') + hex("fa 01")
                           + QByteArray(24, '\0');
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        QVERIFY(clickRow(t, 1));
        LogicFlagItem *flagItem = t.flag(0);
        QCOMPARE(flagItem->number->text(), QStringLiteral("250"));
        const auto save = [&] {
            device->clearRequests();
            QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
            t.saveLogic()->click();
            waitIdle(t.page.get());
            return messages(said).contains(QStringLiteral("Success!")) ? sent(device, 0x2024, 0x13).value(0)
                                                                      : QByteArray();
        };
        const auto typeNumber = [&](const QString &text) {
            flagItem->number->selectAll();
            QTest::keyClicks(flagItem->number, text);
            QMetaObject::invokeMethod(flagItem->number, "editingFinished");
            waitIdle(t.page.get());
        };
        flagItem->checkBox()->click();
        QByteArray saved = save();
        QCOMPARE(saved.mid(6, 2).toHex(' '), QByteArray("80 08"));
        QCOMPARE(saved.mid(17, 2).toHex(' '), QByteArray("fa 01"));
        typeNumber(QStringLiteral("201"));
        saved = save();
        QCOMPARE(saved.mid(17, 2).toHex(' '), QByteArray("c9 01"));
        // Typed back to what the read showed: the code of what it shows.
        typeNumber(QStringLiteral("250"));
        QCOMPARE(flagItem->number->text(), QStringLiteral("240"));
        saved = save();
        QCOMPARE(saved.mid(17, 2).toHex(' '), QByteArray("f0 01"));
    }

    // A block comment goes out by the user's hand on it, save after save:
    // left alone as held (as read, or as last saved), typed as the code of
    // what it shows, also typed back to what its read showed (zeros after
    // it, not the 0xFF fill read).
    // Each step types into the comment (type:), presses its "Save" (save)
    // or clicks a row of the list (row:).
    void blockCommentByTheUsersHand_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<QByteArray>>("fields");
        const QByteArray read = hex("48 61 6c 6c ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff");
        const QByteArray halls = hex("48 61 6c 6c 73 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
        const QByteArray hall = hex("48 61 6c 6c 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
        QTest::newRow("left alone") << QStringList{"save"} << QList<QByteArray>{read};
        QTest::newRow("typed anew, then left alone")
            << QStringList{"type:Halls", "save", "save"} << QList<QByteArray>{halls, halls};
        QTest::newRow("typed anew, then back to its read")
            << QStringList{"type:Halls", "save", "type:Hall", "save"} << QList<QByteArray>{halls, hall};
        QTest::newRow("typed back to its read")
            << QStringList{"type:Hall", "save", "save"} << QList<QByteArray>{hall, hall};
        QTest::newRow("saved, another block and back")
            << QStringList{"type:Halls", "save", "row:1", "row:0", "save"} << QList<QByteArray>{halls, halls};
    }

    void blockCommentByTheUsersHand()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<QByteArray>, fields);
        logic.comments[0] = hex("48 61 6c 6c ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff");
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        QLineEdit *edit = blockComment(t);
        QVERIFY(edit);
        QPushButton *saveComment = blockCommentSave(t);
        QVERIFY(saveComment);
        QList<QByteArray> sentFields;
        for (const QString &step : steps) {
            if (step.startsWith(QLatin1String("type:"))) {
                PageFixture::typeInto(edit, step.mid(5));
            } else if (step.startsWith(QLatin1String("row:"))) {
                QVERIFY(clickRow(t, step.mid(4).toInt()));
            } else {
                device->clearRequests();
                saveComment->click();
                QVERIFY(waitIdle(t.page.get()));
                sentFields << sent(device, 0x2024, 0x17).value(0).mid(2);
            }
        }
        QCOMPARE(sentFields, fields);
    }

    // After a comment's Save the block's row shows what a read of the bytes
    // sent shows, not the editor's text: here the editor holds less of a
    // comment in another encoding than the row does.
    void blockRowAfterCommentSave_data()
    {
        QTest::addColumn<QByteArray>("comment");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        const QByteArray latin = hex("43 61 66 e9 20 4b fc 63 68 65 20 53 74 72 61 df 65 20 31 ff");
        const QString latinShown = QStringLiteral("Caf\uFFFD K\uFFFDche Stra\uFFFDe 1");
        QTest::newRow("left alone, in another encoding") << latin << QString() << latinShown;
        QTest::newRow("typed") << latin << QStringLiteral("Hall") << QStringLiteral("Hall");
    }

    void blockRowAfterCommentSave()
    {
        QFETCH(QByteArray, comment);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        logic.comments[0] = comment;
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        const QString read = t.logicTable()->item(0, 1)->text();
        QLineEdit *edit = blockComment(t, read);
        QPushButton *saveComment = blockCommentSave(t);
        QVERIFY(edit && saveComment);
        if (!typed.isEmpty())
            PageFixture::typeInto(edit, typed);
        device->clearRequests();
        saveComment->click();
        QVERIFY(waitIdle(t.page.get()));
        QVERIFY(!sent(device, 0x2024, 0x17).isEmpty());
        QCOMPARE(t.logicTable()->item(0, 1)->text(), shown);
    }

    // Leaving a changed block asks first: Yes saves it before the next block
    // is read, No drops the edits, a refused save stops the job with the old
    // block still shown.
    void leavingAChangedBlock_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("yes") << true << false << QStringList{"The digital input 1 has been changed!"};
        QTest::newRow("no") << false << false << QStringList{"The digital input 1 has been changed!"};
        QTest::newRow("refused")
            << true << true << QStringList{"The digital input 1 has been changed!", "Failed To Save Logic!"};
    }

    void leavingAChangedBlock()
    {
        QFETCH(bool, yes);
        QFETCH(bool, refuse);
        QFETCH(QStringList, said);
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        logic.refuseSave = refuse;
        const int digitalInput1[] = {1, 1};
        LogicSim::enter(t.items().at(0), digitalInput1);
        UserPrompt::setResponder(
            [yes](const UserPrompt::Request &) { return answer(yes ? QMessageBox::Yes : QMessageBox::No); });
        device->clearRequests();
        QSignalSpy spy(t.page.get(), &MyDialog::signalsMessage);
        clickRow(t, 2);
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(UserPrompt::asked().size(), 1);
        QCOMPARE(UserPrompt::asked().at(0).text, QStringLiteral("The data has been changed,do you want to save it?"));
        QStringList texts = messages(spy);
        QCOMPARE(texts, said);
        QList<QByteArray> order;
        for (const QByteArray &request : device->requests()) {
            const QByteArray c = contentOf(request);
            if (operationOf(request) == 0x2024 && (c.at(0) == 0x13 || c.at(0) == 0x12))
                order << c.left(2);
        }
        if (!yes)
            QCOMPARE(order, (QList<QByteArray>{hex("12 02")}));
        else if (!refuse)
            QCOMPARE(order, (QList<QByteArray>{hex("13 00"), hex("12 02")}));
        else
            QCOMPARE(order, (QList<QByteArray>{hex("13 00")}));
        // After a refused save the edits of the block left are still there.
        int shown[2];
        t.items().at(0)->take(shown);
        QCOMPARE(shown[0] == 1 && shown[1] == 1, refuse);
    }

    // A block left with its change agreed to be saved while another
    // window's save holds the worker: the pick's job carries that save and
    // waits its turn. Its window's tab switch ends only reads, so the save
    // goes once the other has ended, and the block picked is read after it.
    void agreedSaveWaitingItsTurnSurvivesTabSwitch()
    {
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        TabsProbe window(1, 2, 32847, QStringLiteral("1-2-Hall"));
        window.addPage(t.page.get(), QStringLiteral("Logic"));
        // The window holds the page only while the test runs: the test owns it.
        const auto unparent = qScopeGuard([&t] { t.page->setParent(nullptr); });
        window.addPage(new PlaceholderPage(QStringLiteral("Other"), nullptr), QStringLiteral("Other"));
        window.show();
        window.pagesAdded();
        QVERIFY(waitIdle(t.page.get()));
        const int digitalInput1[] = {1, 1};
        LogicSim::enter(t.items().at(0), digitalInput1);
        UserPrompt::setResponder([](const UserPrompt::Request &) { return answer(QMessageBox::Yes); });
        SavingProbe elsewhere(nullptr);
        elsewhere.setDeviceContext(1, 2, 32847, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        device->setReply(SavingProbe::code, QByteArray(1, char(0xF8)));
        device->holdOperation(SavingProbe::code);
        QVERIFY(elsewhere.startJob(7));
        QTRY_COMPARE(device->heldCount(), 1);
        device->clearRequests();
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.page->logicTableWidgetItemClicked(t.logicTable()->item(2, 0));
        QCOMPARE(UserPrompt::asked().size(), 1);
        QVERIFY(t.page->isThreadRunning());
        window.tabWidget->setCurrentIndex(1);
        QVERIFY(t.page->isThreadRunning());
        QVERIFY(sent(device, 0x2024, 0x13).isEmpty());
        device->releaseHeld();
        QVERIFY(waitIdle(&elsewhere));
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"The digital input 1 has been changed!"});
        // Block 1 written with its change, then block 3 read.
        QList<QByteArray> order;
        for (const QByteArray &request : device->requests()) {
            const QByteArray c = contentOf(request);
            if (operationOf(request) == 0x2024 && (c.at(0) == 0x13 || c.at(0) == 0x12))
                order << c.left(2);
        }
        QCOMPARE(order, (QList<QByteArray>{hex("13 00"), hex("12 02")}));
    }

    // A header press sorts the block list: the block picked stays the row
    // highlighted, the block shown and the one its Save goes to, wherever
    // its row now stands.
    void sortKeepsTheBlockPicked_data()
    {
        QTest::addColumn<int>("presses");
        QTest::newRow("ascending") << 1;
        QTest::newRow("ascending, then descending") << 2;
    }

    void sortKeepsTheBlockPicked()
    {
        QFETCH(int, presses);
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        ThreadTableWidget *list = t.logicTable();
        QVERIFY(list->rowCount() > 3);
        QVERIFY(clickRow(t, 1));
        for (int press = 0; press < presses; ++press) {
            PageFixture::clickHeader(list, 0);
            QVERIFY(waitIdle(t.page.get()));
            QApplication::processEvents();
        }
        // Descending, block 2 stands elsewhere than the second row.
        QCOMPARE(list->currentRow() != 1, presses == 2);
        QCOMPARE(list->item(list->currentRow(), 0)->text(), QStringLiteral("2"));
        QCOMPARE(t.page->shownKey(list), list->currentRow());
        device->clearRequests();
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(sent(device, 0x2024, 0x13).size(), 1);
        QCOMPARE(sent(device, 0x2024, 0x13).value(0).left(2).toHex(' '), QByteArray("13 01"));
    }

    // A block picked whose condition read fails shows none of the commands
    // of the block shown before it.
    void pickedBlockShowsNoCommandsOfTheOneBefore()
    {
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        QCOMPARE(t.commandTable()->rowCount(), 8);
        device->setSilentWhen(0x2024, [](const QByteArray &c) { return c.size() > 1 && c.at(0) == 0x12; });
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        clickRow(t, 2);
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Get Edit Condition (Time Out)!"});
        QCOMPARE(t.commandTable()->rowCount(), 0);
        device->setSilentWhen(0x2024, nullptr);
    }

    // The comment editor of the "Logic" group (beside the range edits).
    static QLineEdit *commentEditShowing(const PageUnderTest &t, const QString &text)
    {
        for (QLineEdit *found : PageFixture::edits(t.page.get(), QStringLiteral("Logic"))) {
            if (found->text() == text)
                return found;
        }
        return nullptr;
    }

    // The relation's radios and delay spin boxes, each "on"/"off" with what it holds.
    static QStringList relationShows(const PageUnderTest &t)
    {
        QStringList out;
        QGroupBox *box = PageFixture::group(t.page.get(), QStringLiteral("Relation"));
        if (!box)
            return out;
        for (QRadioButton *radio : box->findChildren<QRadioButton *>())
            out << QStringLiteral("%1 %2 %3").arg(radio->text(), radio->isEnabled() ? "on" : "off").arg(radio->isChecked());
        for (QSpinBox *spin : box->findChildren<QSpinBox *>())
            out << QStringLiteral("spin %1 %2").arg(spin->isEnabled() ? "on" : "off").arg(spin->value());
        return out;
    }

    // Block 2 ("Porch": valid, OR, a delay of 1:02:03) clicked while its
    // condition's read goes unanswered: its comment, status and relation show
    // nothing that takes input; clicked again with the device answering, all
    // of them show block 2.
    void failedConditionReadShowsNothing()
    {
        logic.comments[1] = QByteArray("Porch");
        logic.records[1] = hex("13 01 00 01 01 00 80 00 00 0e 8b").leftJustified(43, '\0');
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        QLineEdit *comment = commentEditShowing(t, QStringLiteral("Stairs"));
        QVERIFY(comment);
        QCOMPARE(relationShows(t), (QStringList{"AND on 0", "OR on 1", "spin on 0", "spin on 0", "spin on 0"}));
        device->setSilentWhen(0x2024, [](const QByteArray &c) { return c.size() > 1 && c.at(0) == 0x12 && c.at(1) == 1; });
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        QVERIFY(clickRow(t, 1));
        QCOMPARE(messages(said), QStringList{"Get Edit Condition (Time Out)!"});
        QCOMPARE(comment->text(), QString());
        QCOMPARE(t.status()->currentIndex(), -1);
        for (const QString &one : relationShows(t))
            QVERIFY2(one.contains(QLatin1String(" off ")), qPrintable(one));

        device->setSilentWhen(0x2024, nullptr);
        said.clear();
        QVERIFY(clickRow(t, 1));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(comment->text(), QStringLiteral("Porch"));
        QCOMPARE(t.status()->currentText(), QStringLiteral("Valid"));
        QCOMPARE(relationShows(t), (QStringList{"AND on 0", "OR on 1", "spin on 1", "spin on 2", "spin on 3"}));
    }

    // The device read again with its firmware unanswered: the relation
    // left from the read before takes no input, the status shows none.
    void failedDeviceReadLeavesNoRelationLive()
    {
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        QCOMPARE(t.status()->currentText(), QStringLiteral("Valid"));
        QVERIFY(!relationShows(t).isEmpty());
        device->setSilentWhen(0xEFFD, [](const QByteArray &) { return true; });
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        QVERIFY(!messages(said).isEmpty());
        QCOMPARE(t.status()->currentIndex(), -1);
        for (const QString &one : relationShows(t))
            QVERIFY2(one.contains(QLatin1String(" off ")), qPrintable(one));
        device->setSilentWhen(0xEFFD, nullptr);
    }

    // Block 2 clicked with its condition's read or its third command's read
    // silent, then its row clicked again with the device answering: the
    // block is read again (the request names it), its commands listed, and
    // its Save goes under its number.
    void samePickAfterFailureReadsIt_data()
    {
        QTest::addColumn<quint16>("operation");
        QTest::addColumn<int>("lead");     // the first content byte that goes unanswered
        QTest::addColumn<int>("second");   // and the second
        QTest::newRow("condition") << quint16(0x2024) << 0x12 << 1;
        QTest::newRow("third command") << quint16(0xDC2B) << -1 << 3;
    }

    void samePickAfterFailureReadsIt()
    {
        QFETCH(quint16, operation);
        QFETCH(int, lead);
        QFETCH(int, second);
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        QCOMPARE(t.commandTable()->rowCount(), 8);
        device->setSilentWhen(operation, [lead, second](const QByteArray &c) {
            return c.size() > 1 && (lead < 0 || uchar(c.at(0)) == lead) && uchar(c.at(1)) == second;
        });
        QVERIFY(clickRow(t, 1));
        QCOMPARE(t.commandTable()->rowCount(), 0);
        device->setSilentWhen(operation, nullptr);
        device->clearRequests();
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        PageFixture::clickCell(t.logicTable(), 1, 0);
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(sent(device, 0x2024, 0x12), QList<QByteArray>{hex("12 01")});
        QCOMPARE(t.commandTable()->rowCount(), 8);
        const int digitalInput1[] = {1, 1};
        LogicSim::enter(t.items().at(0), digitalInput1);
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2024, 0x13).value(0).left(2), hex("13 01"));
    }

    // A pending save that gets no answer keeps the block it was for selected
    // and shown, and leaves the project rows alone; the next "Save Logic"
    // writes that block under its own number, and only then are its rows
    // rewritten.
    void failedPendingSaveKeepsTheBlock()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch(universal_switch_id,remark,subnet_id,device_id,"
            "universal_switch_no,type,room_id) values(1,'Other',1,9,201,6,3),(5,'Door',1,2,201,6,3)")));
        doorBlock();
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        QCOMPARE(t.flag(0)->room->currentData().toInt(), 3);
        const int digitalInput1[] = {1, 1};
        LogicSim::enter(t.items().at(0), digitalInput1);
        UserPrompt::setResponder([](const UserPrompt::Request &) { return answer(QMessageBox::Yes); });
        device->setSilentWhen(0x2024, [](const QByteArray &c) { return !c.isEmpty() && c.at(0) == 0x13; });
        device->clearRequests();
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        // As a mouse click does, the view selects the row before the page hears of it.
        t.logicTable()->selectRow(2);
        QVERIFY(clickRow(t, 2));
        QCOMPARE(messages(said), (QStringList{"The digital input 1 has been changed!", "Save Logic (Time Out)!"}));
        QVERIFY(sent(device, 0x2024, 0x12).isEmpty());
        const QModelIndexList selected = t.logicTable()->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).row(), 0);
        QCOMPARE(valuesOf(t.items().at(0).get()), (QVector<int>{1, 1}));
        QCOMPARE(projectRows(databasePath), (QStringList{"1|Other|1|9|201|6|3", "5|Door|1|2|201|6|3"}));

        device->setSilentWhen(0x2024, nullptr);
        device->clearRequests();
        said.clear();
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Block 1 as read, with digital input 1 (bit 0x0800, byte 14) connected.
        QCOMPARE(sent(device, 0x2024, 0x13).value(0).toHex(' '),
                 QByteArray("13 00 00 01 01 00 88 08 01 00 00 00 00 00 01 00 00 c9 01 00 00 00 00 00 00 00 00 00"
                            " 00 00"));
        QCOMPARE(projectRows(databasePath), (QStringList{"1|Other|1|9|201|6|3", "5|Door|1|2|201|6|3"}));
    }

    // The flags of a block in the project: one row per flag number with a
    // room, kept in place by its number, written at once; a failed statement
    // leaves the rows as they were.
    void flagRows_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("numberB");
        QTest::addColumn<bool>("failOnKitchen");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("message");
        // Row 1 is another device's; row 5 an old one of this device's flag 201.
        QTest::newRow("one row per flag")
            << true << 202 << false << QStringList{"1|Other|1|9|201|6|3", "2|Sink|1|2|202|6|4", "5|Door|1|2|201|6|3"}
            << "Success!";
        QTest::newRow("one number for both")
            << true << 201 << false << QStringList{"1|Other|1|9|201|6|3", "5|Door|1|2|201|6|3"} << "Success!";
        // The user changed nothing of an invalid block's flags: their rows stay.
        QTest::newRow("invalid block")
            << false << 202 << false << QStringList{"1|Other|1|9|201|6|3", "5|Old|1|2|201|6|3"} << "Success!";
        QTest::newRow("rolled back")
            << true << 202 << true << QStringList{"1|Other|1|9|201|6|3", "5|Old|1|2|201|6|3"}
            << "The logic was saved, but the project could not be updated!";
    }

    void flagRows()
    {
        QFETCH(bool, valid);
        QFETCH(int, numberB);
        QFETCH(bool, failOnKitchen);
        QFETCH(QStringList, rows);
        QFETCH(QString, message);
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch(universal_switch_id,remark,subnet_id,device_id,"
            "universal_switch_no,type,room_id) values(1,'Other',1,9,201,6,3),(5,'Old',1,2,201,6,3)")));
        if (failOnKitchen) {
            QVERIFY(workDatabase.execDML(QStringLiteral(
                "create trigger refuse_kitchen before insert on tbl_project_universal_switch when new.room_id=4 "
                "begin select raise(abort,'no'); end")));
        }
        logic.status[1] = valid ? 1 : 0;
        // An invalid block's editors take no input: its record names the flags.
        logic.records[1][17] = char(201);
        logic.records[1][19] = char(numberB);
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        clickRow(t, 1);
        QVERIFY(waitIdle(t.page.get()));
        if (valid) {
            doorAndSink(t, 201, numberB);
        }
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        if (failOnKitchen) {
            QVERIFY(workDatabase.execDML(QStringLiteral("drop trigger refuse_kitchen")));
            QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: insert into tbl_project_universal_switch")),
                     QString());
        }
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(projectRows(databasePath), rows);
        // Flag B on flag A's number takes flag A's room.
        if (numberB == 201)
            QCOMPARE(t.flag(1)->room->currentData().toInt(), 3);
    }

    // A flag's row as the app editor leaves it (its id and number not the
    // lowest free) stays byte for byte through a read and an untouched Save;
    // a renumbered flag takes its row along, and a touched room changes only
    // that column, always with the same id.
    void flagRowKeptInPlace()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,device_id,"
            "universal_switch_no,type,room_id) values(11,7,'Door',1,2,201,6,3),(12,8,'Porch',1,2,205,6,4)")));
        doorBlock();
        logic.flagComments.insert(205, QByteArray("Porch").leftJustified(20, '\0'));
        const QString seeded = TestEnv::sqliteSays(databasePath, QStringLiteral(".dump tbl_project%"));
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        QCOMPARE(t.flag(0)->room->currentData().toInt(), 3);
        QCOMPARE(TestEnv::sqliteSays(databasePath, QStringLiteral(".dump tbl_project%")), seeded);
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(TestEnv::sqliteSays(databasePath, QStringLiteral(".dump tbl_project%")), seeded);

        // Flag A to 205: its row moves there, and the row of another flag
        // that stood at 205 gives its place up, which the Save says; the
        // comment read for 205 goes back under it.
        const int renumbered[] = {1, 205, 1};
        LogicSim::enter(t.flag(0), renumbered);
        QCOMPARE(t.flag(0)->comment->text(), QStringLiteral("Porch"));
        device->clearRequests();
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(flagRowsById(databasePath), QStringLiteral("11|7|Door|205|3"));
        QCOMPARE(sent(device, 0xDB36).value(0), hex("cd") + QByteArray("Porch").leftJustified(20, '\0'));
        PageFixture::pick(t.flag(0)->room, t.flag(0)->room->findData(4));
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(flagRowsById(databasePath), QStringLiteral("11|7|Door|205|4"));
        QCOMPARE(messages(said), (QStringList{"Success!", "Flag NO.205 \"Porch\" gave up the room Kitchen.", "Success!",
                                              "Success!"}));
    }

    // LogicTemplate10's flag A retyped from 210 to 230 and saved: its own
    // row (its id, the app editor's name and columns) follows it there,
    // taking the room the flag shows. A row that stood at 230 in a room is
    // another flag's, of another block: it gives its place up to flag A's,
    // and the Save names it beside its "Success!" (it once went without a
    // word). The homepage tile of 230 is another place and stays, and so do
    // another device's rows.
    void retypedFlagNamesTheRowItDisplaces_data()
    {
        QTest::addColumn<QString>("standing");   // the row seeded at 230 in a room, none: empty
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("rows");
        const QString kept = QStringLiteral("13|9|Porch tile|1|2|230|6|0\n14|10|Other|1|9|230|6|4\n");
        QTest::newRow("another block's flag at 230")
            << "(12,8,'Porch',1,2,230,6,4)"
            << QStringList{"Flag NO.230 \"Porch\" gave up the room Kitchen.", "Success!"}
            << "11|7|Door|1|2|230|6|3\n" + kept;
        QTest::newRow("unnamed, in flag A's room")
            << "(12,8,'',1,2,230,6,3)" << QStringList{"Flag NO.230 gave up the room Hall.", "Success!"}
            << "11|7|Door|1|2|230|6|3\n" + kept;
        QTest::newRow("none at 230") << "" << QStringList{"Success!"} << "11|7|Door|1|2|230|6|3\n" + kept;
    }

    void retypedFlagNamesTheRowItDisplaces()
    {
        QFETCH(QString, standing);
        QFETCH(QStringList, said);
        QFETCH(QString, rows);
        QVERIFY(seedFlagRows(QStringLiteral("(11,7,'Door',1,2,210,6,3),(13,9,'Porch tile',1,2,230,6,0),"
                                            "(14,10,'Other',1,9,230,6,4)")
                             + (standing.isEmpty() ? QString() : QLatin1Char(',') + standing)));
        // Block 1: valid, flag A 210 ("Door") on.
        logic.records[0] = hex("13 00 00 01 01 00 80 08 01 00 00 00 00 00 00 00 00 00 d2 01 00 00 00 00 00 00 00"
                               " 00 00 00");
        logic.flagComments.insert(210, QByteArray("Door").leftJustified(20, '\0'));
        logic.flagComments.insert(230, QByteArray("Porch").leftJustified(20, '\0'));
        const QString all = QStringLiteral("select * from tbl_project_universal_switch order by id");
        const QString seeded = TestEnv::sqliteSays(databasePath, all);
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate10"));
        QCOMPARE(t.flag(0)->number->text(), QStringLiteral("210"));
        QCOMPARE(t.flag(0)->room->currentText(), QStringLiteral("Hall"));
        QCOMPARE(TestEnv::sqliteSays(databasePath, all), seeded);
        const int retyped[] = {1, 230, 1};
        LogicSim::enter(t.flag(0), retyped);
        QCOMPARE(t.flag(0)->comment->text(), QStringLiteral("Porch"));
        device->clearRequests();
        QSignalSpy told(t.page.get(), &MyDialog::signalsMessage);
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(sent(device, 0x2024, 0x13).value(0).mid(18, 2), hex("e6 01"));
        QCOMPARE(messages(told), said);
        QCOMPARE(TestEnv::sqliteSays(databasePath, all), rows.trimmed());
        QCOMPARE(TestEnv::takeRefusals(), QStringList());
    }

    // The remark is the app editor's name of the flag's row: a Save keeps it
    // while the user has not edited the flag's comment, also when the flag is
    // renumbered (its row moves along); an edited comment becomes the remark.
    void flagRemarkFollowsOnlyAnEditedComment_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rows");
        QTest::newRow("untouched") << 201 << QString() << "11|7|Front door|201|3";
        QTest::newRow("renumbered") << 205 << QString() << "11|7|Front door|205|3";
        QTest::newRow("comment edited") << 201 << "Gate" << "11|7|Gate|201|3";
        QTest::newRow("renumbered, comment edited") << 205 << "Gate" << "11|7|Gate|205|3";
    }

    void flagRemarkFollowsOnlyAnEditedComment()
    {
        QFETCH(int, number);
        QFETCH(QString, typed);
        QFETCH(QString, rows);
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,device_id,"
            "universal_switch_no,type,room_id) values(11,7,'Front door',1,2,201,6,3)")));
        doorBlock();
        logic.flagComments.insert(205, QByteArray("Porch").leftJustified(20, '\0'));
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        QCOMPARE(t.flag(0)->comment->text(), QStringLiteral("Door"));
        if (number != 201) {
            const int renumbered[] = {1, number, 1};
            LogicSim::enter(t.flag(0), renumbered);
            QCOMPARE(t.flag(0)->comment->text(), QStringLiteral("Porch"));
        }
        if (!typed.isEmpty())
            LogicSim::typeComment(t.flag(0), typed);
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(flagRowsById(databasePath), rows);
        // A second untouched Save leaves the remark as it now stands.
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(TestEnv::sqliteSays(databasePath, QStringLiteral(
                     "select remark from tbl_project_universal_switch")),
                 rows.section(QLatin1Char('|'), 2, 2));
    }

    // Both flags renumbered: each row follows its flag with its id, also
    // onto the number the other flag leaves; flags that traded numbers keep
    // the rows where they stand, each taking the other's comment and room.
    void renumberedFlagsKeepTheirRows_data()
    {
        QTest::addColumn<int>("numberA");
        QTest::addColumn<int>("numberB");
        QTest::addColumn<QString>("rows");
        QTest::newRow("traded") << 202 << 201 << "11|7|Sink|201|4\n12|8|Door|202|3";
        QTest::newRow("B onto A's old number") << 203 << 201 << "11|7|Door|203|3\n12|8|Sink|201|4";
        QTest::newRow("A onto B's old number") << 202 << 203 << "11|7|Door|202|3\n12|8|Sink|203|4";
    }

    void renumberedFlagsKeepTheirRows()
    {
        QFETCH(int, numberA);
        QFETCH(int, numberB);
        QFETCH(QString, rows);
        QVERIFY(seedDoorAndSinkRows());
        logic.status[1] = 1;
        logic.records[1][17] = char(201);
        logic.records[1][19] = char(202);
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        clickRow(t, 1);
        QVERIFY(waitIdle(t.page.get()));
        doorAndSink(t, numberA, numberB);
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(flagRowsById(databasePath), rows);
    }

    // A room the list cannot show reads as "N/A": an untouched Save leaves
    // the flag's row alone, the user's own "N/A" takes it out.
    void flagRowOfAnUnlistedRoomKept()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,device_id,"
            "universal_switch_no,type,room_id) values(11,7,'Door',1,2,201,6,9)")));
        doorBlock();
        const QString seeded = TestEnv::sqliteSays(databasePath, QStringLiteral(".dump tbl_project%"));
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        QCOMPARE(t.flag(0)->room->currentText(), QStringLiteral("N/A"));
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(TestEnv::sqliteSays(databasePath, QStringLiteral(".dump tbl_project%")), seeded);
        PageFixture::pick(t.flag(0)->room, t.flag(0)->room->findData(-1));
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
        QCOMPARE(projectRows(databasePath), QStringList());
    }

    // Block 1's flag A 201 ("Door", Hall) is ticked, its flag B 202 not; the
    // project's row of 202 (Kitchen) is another block's flag. A Save changes
    // the rows of what the user changed of this block and no other: the
    // untouched flag B leaves 202's row as it stands.
    void flagRowsOfTheUsersChangeOnly_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("rows");
        QTest::newRow("flag A's comment typed") << "comment" << "11|7|Gate|201|3\n12|8|Sink|202|4";
        QTest::newRow("flag A unticked") << "untick" << "12|8|Sink|202|4";
        QTest::newRow("block saved invalid") << "invalid" << "12|8|Sink|202|4";
        QTest::newRow("block saved valid as it was") << "valid" << "11|7|Door|201|3\n12|8|Sink|202|4";
    }

    void flagRowsOfTheUsersChangeOnly()
    {
        QFETCH(QString, edit);
        QFETCH(QString, rows);
        QVERIFY(seedDoorAndSinkRows());
        doorBlockBesideSink();
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        QVERIFY(t.flag(0)->checkBox()->isChecked());
        QVERIFY(!t.flag(1)->checkBox()->isChecked());
        QCOMPARE(t.flag(1)->number->text(), QStringLiteral("202"));
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        if (edit == QLatin1String("comment") || edit == QLatin1String("untick")) {
            if (edit == QLatin1String("comment"))
                LogicSim::typeComment(t.flag(0), QStringLiteral("Gate"));
            else
                PageFixture::clickBox(t.flag(0)->checkBox());
            t.saveLogic()->click();
        } else {
            PageFixture::pick(t.status(), t.status()->findText(edit == QLatin1String("valid") ? "Valid" : "Invalid"));
            t.saveStatus()->click();
        }
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(flagRowsById(databasePath), rows);
    }

    // Two rows of flag 201 in the project (as no page writes them): the Save
    // Logic that changes its room sends nothing, writes neither row and says
    // which rows; no "Success!" follows.
    void flagNamedByTwoRowsSaid()
    {
        QVERIFY(seedFlagRows(QStringLiteral("(11,7,'Door',1,2,201,6,3),(13,9,'Door too',1,2,201,6,3)")));
        doorBlock();
        const QString seeded = TestEnv::sqliteSays(databasePath, QStringLiteral(".dump tbl_project%"));
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        PageFixture::pick(t.flag(0)->room, t.flag(0)->room->findData(4));
        device->clearRequests();
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Nothing was saved: the project holds tbl_project_universal_switch "
                                             "rows 11, 13 of one thing."});
        QCOMPARE(sent(device, 0x2024, 0x13), QList<QByteArray>());
        QCOMPARE(TestEnv::sqliteSays(databasePath, QStringLiteral(".dump tbl_project%")), seeded);
        QCOMPARE(TestEnv::takeRefusals(), QStringList());
    }

    // The save agreed when leaving a changed block writes its flag's rows as
    // Save Logic does: the room picked and the comment typed in place, the
    // untouched flag B's number left alone; then the block asked for is read.
    void agreedSaveWritesTheFlagRows()
    {
        QVERIFY(seedDoorAndSinkRows());
        doorBlockBesideSink();
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        LogicSim::typeComment(t.flag(0), QStringLiteral("Gate"));
        PageFixture::pick(t.flag(0)->room, t.flag(0)->room->findData(4));
        UserPrompt::setResponder([](const UserPrompt::Request &) { return answer(QMessageBox::Yes); });
        device->clearRequests();
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        QVERIFY(clickRow(t, 2));
        QCOMPARE(UserPrompt::asked().size(), 1);
        QCOMPARE(messages(said), QStringList{"The flag A has been changed!"});
        QCOMPARE(sent(device, 0x2024, 0x13).size(), 1);
        QCOMPARE(sent(device, 0x2024, 0x12).value(0).left(2), hex("12 02"));
        QCOMPARE(flagRowsById(databasePath), QStringLiteral("11|7|Gate|201|4\n12|8|Sink|202|4"));
    }

    // A valid block's checked flag with a room needs a comment; nothing is sent.
    void flagWithRoomNeedsComment()
    {
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate3"));
        const int a[] = {1, 201, 1};
        LogicSim::enter(t.flag(0), a);
        LogicSim::typeComment(t.flag(0), QString());
        PageFixture::pick(t.flag(0)->room, t.flag(0)->room->findData(3));
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"The comment of flagA can not be empty!"});
        QVERIFY(device->requests().isEmpty());
    }

    // The set-function dialog reads every state and saves only the switches
    // that changed; after a time-out the next Save sends the rest.
    void setFunctionSendsOnlyChanges()
    {
        // States by reply byte: Digital Input 1 (byte 3) on, Flag B (7) 255.
        device->setReply(0xD994, hex("00 00 00 01 00 00 00 ff 00 00 00"));
        device->setResponder(0xE01C, [](const QByteArray &request) { return contentOf(request).left(2); });
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_online(subnet_id,dev_id,remark) values(1,2,'<b>Hall</b>')")));
        SetFunctionTemplate0 dialog;
        dialog.setDeviceContext(1, 2, 32847, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        dialog.initDevice();
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_online")));
        QVERIFY(waitIdle(&dialog));
        // The device's comment from the working database, shown as it is.
        int plain = 0;
        for (const QLabel *label : dialog.findChildren<QLabel *>())
            plain += label->text() == QLatin1String("<b>Hall</b>") && label->textFormat() == Qt::PlainText;
        QCOMPARE(plain, 1);
        const QVector<ThreadCheckBox *> &boxes = dialog.checkBoxes();
        // Save order: DI4, DI3, DI2, DI1, Relay 3, 2, 1, Flag B, Flag A, Time, Week.
        QCOMPARE(boxes.at(3)->isChecked(), true);
        QCOMPARE(boxes.at(7)->isChecked(), true);
        QVERIFY(boxes.at(0)->isHidden());
        // DI1 off, Time and Week on.
        for (int box : {3, 9, 10}) {
            if (boxes.at(box)->isChecked() != (box != 3))
                PageFixture::clickBox(boxes.at(box));
        }
        // The second switch to go out gets no answer.
        device->setSilentWhen(0xE01C, [](const QByteArray &c) { return uchar(c.at(0)) == 245; });
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        // Flag B is sent although untouched: the device holds 255, not 1.
        QCOMPARE(once(sent(device, 0xE01C)), (QList<QByteArray>{hex("fb 00"), hex("f7 01"), hex("f5 01")}));
        QCOMPARE(messages(said), QStringList{"Save Sensor Status (Time Out)!"});
        device->setSilentWhen(0xE01C, nullptr);
        device->clearRequests();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(sent(device, 0xE01C), (QList<QByteArray>{hex("f5 01"), hex("f4 01")}));
        QCOMPARE(messages(said).last(), QStringLiteral("Success!"));
        device->clearRequests();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QVERIFY(sent(device, 0xE01C).isEmpty());
    }

    // A state reply one byte short of the switches the device shows (Week's
    // byte missing) is a failed read: said, and no box ticked from it.
    void setFunctionShortReadSaysSo()
    {
        device->setReply(0xD994, hex("00 00 00 01 00 00 00 ff 00 00"));
        SetFunctionTemplate0 dialog;
        dialog.setDeviceContext(1, 2, 32847, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.initDevice();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Failed To Get Sensor Status!"});
        for (const ThreadCheckBox *box : dialog.checkBoxes())
            QVERIFY(!box->isChecked());
    }

    // The switch states read whole take clicks and the Save sends the one
    // changed; read a byte short (Week's missing) or not answered, no box
    // takes a click and the Save says they were not read, sending nothing.
    // The boxes once stayed live, and such a Save said "Success!".
    void setFunctionBoxesTakeNoInputOverAFailedRead_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("clicks");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QList<QByteArray>>("saved");
        const QString notRead = "Data have not been read yet,it can not be modified,Please read again!";
        QTest::newRow("read") << "" << true << QStringList{"Success!"} << QList<QByteArray>{hex("f6 01")};
        QTest::newRow("a byte short") << "short" << false << QStringList{"Failed To Get Sensor Status!", notRead}
                                      << QList<QByteArray>();
        QTest::newRow("silent") << "silent" << false << QStringList{"Get Sensor Status (Time Out)!", notRead}
                                << QList<QByteArray>();
    }

    void setFunctionBoxesTakeNoInputOverAFailedRead()
    {
        QFETCH(QString, failing);
        QFETCH(bool, clicks);
        QFETCH(QStringList, words);
        QFETCH(QList<QByteArray>, saved);
        // Eleven state bytes, all off.
        device->setReply(0xD994, QByteArray(failing == "short" ? 10 : 11, '\0'));
        if (failing == "silent")
            device->setBehaviour(0xD994, SimDevice::Behaviour::Silent);
        device->setResponder(0xE01C, [](const QByteArray &request) { return contentOf(request).left(2); });
        SetFunctionTemplate0 dialog;
        dialog.setDeviceContext(1, 2, 32847, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.initDevice();
        QVERIFY(waitIdle(&dialog));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Every box shown, clicked; Flag A (switch 246) clicked once more.
        const QVector<ThreadCheckBox *> &boxes = dialog.checkBoxes();
        for (ThreadCheckBox *box : boxes) {
            if (box->isHidden())
                continue;
            const bool was = box->isChecked();
            PageFixture::clickBox(box);
            QCOMPARE(box->isChecked() != was, clicks);
            if (box->text() != QLatin1String("Flag A"))
                PageFixture::clickBox(box);
        }
        device->clearRequests();
        QVERIFY(PageFixture::clickShown(&dialog, QStringLiteral("Save")));
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), words);
        QCOMPARE(sent(device, 0xE01C), saved);
    }

    void setFunctionVisibilityByDevice_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("firmware");
        QTest::addColumn<bool>("shown");
        QTest::newRow("32944 at 1.14") << 32944 << 1.14 << false;
        QTest::newRow("32944 at 1.15") << 32944 << 1.15 << true;
        QTest::newRow("32954 at 1.16") << 32954 << 1.16 << false;
        QTest::newRow("33071 at 1.16") << 33071 << 1.16 << true;
        QTest::newRow("other type") << 600 << 9.0 << false;
    }

    void setFunctionVisibilityByDevice()
    {
        QFETCH(int, type);
        QFETCH(double, firmware);
        QFETCH(bool, shown);
        device->setBehaviour(0xD994, SimDevice::Behaviour::Silent);
        SetFunctionTemplate7 dialog;
        dialog.setDeviceContext(1, 2, type, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        dialog.firmwareVersion = float(firmware);
        dialog.initDevice();
        dialog.threadStop();
        // Digital Input 2 and 1 stand fourth and fifth in save order.
        QCOMPARE(!dialog.checkBoxes().at(3)->isHidden(), shown);
        QCOMPARE(!dialog.checkBoxes().at(4)->isHidden(), shown);
    }

    // The motion, lux and relay device has eight blocks: the numbers stop at
    // 8, and a status save sends its eight flags padded to the 32 the device
    // takes.
    void motionLuxRelayBlocks()
    {
        auto page = std::make_unique<Probe<LogicTemplate10>>();
        page->setDeviceContext(1, 2, 32834, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        PageFixture::typeInto(page->lineEditLogicFrom, QStringLiteral("9"));
        QCOMPARE(page->lineEditLogicFrom->text(), QStringLiteral("8"));
        PageFixture::typeInto(page->lineEditLogicFrom, QStringLiteral("1"));
        PageFixture::pick(page->comboBoxLogicStatus, 0);
        page->pushButtonLogicStatus->click();
        QVERIFY(waitIdle(page.get()));
        QByteArray expected = hex("19 00 02");
        expected.append(QByteArray(30, '\0'));
        QCOMPARE(sent(device, 0x2024, 0x19).value(0).toHex(' '), expected.toHex(' '));
        // Commands are keyed by block + 50.
        QCOMPARE(sent(device, 0xDC2B).value(0).toHex(' '), QByteArray("33 01"));
    }

    // Every logic class of these pages opens as a real page, and looks the part.
    void registeredAndShown()
    {
        registerKnownPages();
        for (const char *name :
             {"LogicTemplate3", "LogicTemplate4", "LogicTemplate25", "LogicTemplate26", "LogicTemplate10"}) {
            QWidget parent;
            QVERIFY2(qobject_cast<LogicPage *>(PageRegistry::create(QString::fromLatin1(name), &parent)), name);
        }
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate4"));
        t.page->resize(1600, 1000);
        const QString path = TestEnv::screenshotPath(QStringLiteral("logic-page.png"));
        QVERIFY(t.page->grab().save(path));
        qInfo("Logic page screenshot: %s", qPrintable(path));
    }
};

QTEST_MAIN(TestLogicPages)
#include "tst_logicpages.moc"
