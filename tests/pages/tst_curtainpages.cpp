// The curtain page against the simulated panel (the slot setting and comment
// written out byte by byte, the layouts by type and firmware, the checks
// before a save, the slot a job belongs to) and its two pickers against a
// project in the working database.
#include "../devicewindow/expectedtabsets.h"
#include "broadcastsocket.h"
#include "buspeer.h"
#include "cppsqlite3db.h"
#include "curtainpickers.h"
#include "curtaintemplate0.h"
#include "globals.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "workingschema.h"

#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// What a combo shows: its item, or the code it says as read.
QString shownBy(const QComboBox *combo)
{
    return combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText();
}

// What the send type shows: the radio ticked ("Actually", "Reversely"), or
// the code said beside them, none ticked.
QString sendShown(const CurtainTemplate0 &page)
{
    for (QRadioButton *button : page.findChildren<QRadioButton *>()) {
        if (button->isChecked() && button->text().startsWith(QLatin1String("Send ")))
            return button->text().mid(5);
    }
    const QLabel *said = page.sendTypeSaid();
    return said && said->isVisibleTo(&page) ? said->text() : QString();
}

using PageFixture::messages;
using PageFixture::waitIdle;

const QHostAddress panelAddress(QStringLiteral("127.0.0.2"));
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A comment reply's twenty text bytes: the text, then 0xFF fill.
QByteArray commentBytes(const QByteArray &utf8)
{
    return utf8 + QByteArray(20 - utf8.size(), char(0xFF));
}

QStringList itemTexts(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

} // namespace

class TestCurtainPages : public QObject
{
    Q_OBJECT

    SimDevice *panel = nullptr;
    // What the panel answers after [sub-command, slot]: a status and the rest.
    QByteArray settingReply;
    QByteArray commentReply;
    QByteArray saveStatus = hex("f8");

    void startPanel(int type, const char *firmware)
    {
        delete panel;
        panel = new SimDevice(panelAddress, TestEnv::busPort(), 1, 2, quint16(type), this);
        panel->setReply(0xEFFD, QByteArray(firmware));
        panel->setResponder(0x2024, [this](const QByteArray &request) {
            const QByteArray head = request.mid(25, 2);
            switch (uchar(head.at(0))) {
            case 0x0E: return head + settingReply;
            case 0x10: return head + commentReply;
            default: return head + saveStatus;
            }
        });
    }

    std::unique_ptr<CurtainTemplate0> readPage(int type)
    {
        auto page = std::make_unique<CurtainTemplate0>();
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-Panel"), QStringLiteral("PNL"), QString());
        page->show();
        page->refresh();
        if (!waitIdle(page.get()))
            return nullptr;
        return page;
    }

    QStringList multiplexed() const { return BusPeer::contentsHex(*panel, 0x2024); }

    static void addRoom(int id, const char *name)
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_room(room_id,room_name) values(?,?)"),
                                     {id, QString::fromUtf8(name)}));
    }

    static void addCurtain(int id, int type, const char *remark, int room, int subnet, int device, int s1, int s2,
                           int s3)
    {
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert into tbl_project_curtain(curtain_id,curtain_type,curtain_remark,room_id,subnet_id,"
                           "device_id,switch_no,switch_no_2,switch_no_3) values(?,?,?,?,?,?,?,?,?)"),
            {id, type, QString::fromUtf8(remark), room, subnet, device, s1, s2, s3}));
    }

    static void addLight(int id, int type, const char *remark, int subnet, int device, int channel, int room)
    {
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert into tbl_project_light(light_id,light_type,light_remark,subnet_id,device_id,channel,"
                           "room_id) values(?,?,?,?,?,?,?)"),
            {id, type, QString::fromUtf8(remark), subnet, device, channel, room}));
    }

    static void addRelayPair(int subnet, int device, int open, int close)
    {
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert into tbl_project_relay_shutters(subnet_id,device_id,open,close) values(?,?,?,?)"),
            {subnet, device, open, close}));
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(panelAddress.toString()));
        for (const char *table : {"tbl_project_room", "tbl_project_curtain", "tbl_project_relay_shutters",
                                  "tbl_project_light"})
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from ") + QString::fromLatin1(table)));
        settingReply = hex("f80103010205060007");
        commentReply = hex("f8") + commentBytes("Hall");
        saveStatus = hex("f8");
    }

    void cleanup()
    {
        delete panel;
        panel = nullptr;
        busSocket.closeSockets();
    }

    // A slot read as the panel reports it, then saved back unchanged: what
    // the fields show of a code the lists lack goes back as the byte read.
    void slotRoundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<int>("typeCount");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("saved");
        // Shown: status, type, subnet, device, channel, close, stop, send type, channel label.
        QTest::newRow("9010 below 3.03: four types, no stop byte")
            << 9010 << "Kez V3.02" << hex("f801030102050600") << 4
            << "Valid|Motors With Position Feedback|1|2|5|6||Actually|Channel:" << "0f 00 01 03 01 02 05 06 00";
        QTest::newRow("9010 at 3.03: the serial motor and its stop byte")
            << 9010 << "Kez V3.03" << hex("f80105010207080109") << 5
            << "Valid|3rd Party Serial Motor|1|2|8|7|9|Reversely|Open" << "0f 00 01 05 01 02 07 08 01 09";
        QTest::newRow("code 5 where the serial motor is not listed")
            << 9010 << "Kez V3.02" << hex("f801050102070800") << 4
            << "Valid|5|1|2|8|7||Actually|Channel:" << "0f 00 01 05 01 02 07 08 00";
        QTest::newRow("code 6, status 2 and send type 2") << 32918 << "Kez V1.00" << hex("f80206010203040205")
                                                          << 5 << "2|6|1|2|3|4|5|2|Channel:"
                                                          << "0f 00 02 06 01 02 03 04 02 05";
        QTest::newRow("code 0 is said as read") << 32918 << "Kez V1.00" << hex("f8ff00010203040005") << 5
                                                << "255|0|1|2|3|4|5|Actually|Channel:"
                                                << "0f 00 ff 00 01 02 03 04 00 05";
        QTest::newRow("relays/shutters: close first on the wire")
            << 33092 << "Kez V1.00" << hex("f800040a0b0c0d0000") << 5
            << "Invalid|Kez Relays/Shutters |10|11|13|12|0|Actually|Open" << "0f 00 00 04 0a 0b 0c 0d 00 00";
    }

    void slotRoundTrip()
    {
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(QByteArray, setting);
        startPanel(type, firmware.toLatin1().constData());
        settingReply = setting;
        commentReply = hex("f8") + commentBytes("Sal\xc3\xb3n");
        auto page = readPage(type);
        QVERIFY(page);
        QCOMPARE(multiplexed(), QStringList({QStringLiteral("0e 00"), QStringLiteral("10 00")}));
        QTEST(page->typeList()->count(), "typeCount");
        const QStringList shown{shownBy(page->statusList()),
                                shownBy(page->typeList()),
                                page->subnetField()->text(),
                                page->deviceField()->text(),
                                page->channelField()->text(),
                                page->closeField()->text(),
                                page->stopField()->text(),
                                sendShown(*page),
                                page->channelLabel()->text()};
        QTEST(shown.join(QLatin1Char('|')), "shown");
        QCOMPARE(page->commentField()->text(), QString::fromUtf8("Sal\xc3\xb3n"));
        const int position = page->typeList()->currentIndex();
        QCOMPARE(page->closeField()->isVisible(), position == 3 || position == 4);
        QCOMPARE(page->stopField()->isVisible(), position == 4);

        panel->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
        QFETCH(QString, saved);
        // The comment untouched goes back as it came, its 0xFF fill too.
        QCOMPARE(multiplexed(), QStringList({saved, QStringLiteral("11 00 53 61 6c c3 b3 6e ff ff ff ff ff ff ff ff "
                                                                   "ff ff ff ff ff ff")}));
    }

    // The number of slots by type; a refresh keeps the chosen slot where it
    // still exists.
    void slotsByType()
    {
        startPanel(32918, "Kez V1.00");
        auto page = readPage(32918);
        QVERIFY(page);
        QCOMPARE(itemTexts(page->slotList()),
                 QStringList({"Curtain 1", "Curtain 2", "Curtain 3", "Curtain 4", "Curtain 5", "Curtain 6"}));
        panel->clearRequests();
        page->slotList()->QComboBox::setCurrentIndex(5);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(multiplexed(), QStringList({QStringLiteral("0e 05"), QStringLiteral("10 05")}));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->slotList()->currentIndex(), 5);

        page->setDeviceContext(1, 2, 33092, QStringLiteral("1-2-Panel"), QStringLiteral("PNL"), QString());
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->slotList()->count(), 2);
        QCOMPARE(page->slotList()->currentIndex(), 0);
        page->setDeviceContext(1, 2, 9010, QStringLiteral("1-2-Panel"), QStringLiteral("PNL"), QString());
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->slotList()->count(), 4);
    }

    // A slot chosen while a job runs is read once the job has ended:
    // meanwhile the combo, the fields and the save stay with the slot the
    // job reads.
    void slotChangeDuringAJob()
    {
        startPanel(32918, "Kez V1.00");
        auto page = std::make_unique<CurtainTemplate0>();
        page->setDeviceContext(1, 2, 32918, QStringLiteral("1-2-Panel"), QStringLiteral("PNL"), QString());
        page->show();
        page->refresh();
        QVERIFY(page->isThreadRunning());
        QVERIFY(!page->slotList()->isEnabled());
        page->slotList()->QComboBox::setCurrentIndex(3);
        emit page->slotList()->activated(3);
        QCOMPARE(page->slotList()->currentIndex(), 0);
        QTRY_COMPARE(multiplexed(), QStringList({QStringLiteral("0e 00"), QStringLiteral("10 00"),
                                                 QStringLiteral("0e 03"), QStringLiteral("10 03")}));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->slotList()->currentIndex(), 3);
        panel->clearRequests();
        page->saveButton()->click();
        QVERIFY(page->isThreadRunning());
        page->slotList()->QComboBox::setCurrentIndex(2);
        emit page->slotList()->activated(2);
        QCOMPARE(page->slotList()->currentIndex(), 3);
        QTRY_COMPARE(multiplexed().size(), 4);
        QVERIFY(waitIdle(page.get()));
        const QStringList sent = multiplexed();
        QVERIFY(sent.at(0).startsWith(QLatin1String("0f 03 ")));
        QVERIFY(sent.at(1).startsWith(QLatin1String("11 03 ")));
        QCOMPARE(sent.mid(2), QStringList({QStringLiteral("0e 02"), QStringLiteral("10 02")}));
    }

    // The motor search is refused while the slot is read (what the read
    // brings would land over its answer); its answer afterwards is the
    // user's: the Save sends what the fields show.
    void searchRefusedDuringTheSlotRead()
    {
        addRoom(10, "Hall");
        addCurtain(1, 2, "Hall left", 10, 1, 20, 41, 0, 0);
        startPanel(32918, "Kez V1.00");
        settingReply = hex("f80102010205060107");
        auto page = readPage(32918);
        QVERIFY(page);
        QStringList opened;
        const auto answer = [&opened] {
            auto *picker = qobject_cast<CurtainSearchDlg *>(QApplication::activeModalWidget());
            if (!picker)
                return;
            opened << QString::number(picker->curtainType);
            picker->pushButtonOk_clicked();
        };
        panel->setHoldWhen([](const QByteArray &request) { return request.mid(25, 2) == hex("0e 00"); });
        page->refresh();
        QTRY_COMPARE(panel->heldCount(), 1);
        QVERIFY(!page->searchButton()->isEnabled());
        QTimer::singleShot(0, answer);
        page->pushButtonSearchMotor_clicked();
        QCoreApplication::processEvents();
        QVERIFY(opened.isEmpty());
        panel->setHoldWhen(nullptr);
        panel->releaseHeld();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->deviceField()->text(), QStringLiteral("2"));

        // Position feedback, picked as a person does.
        page->typeList()->setCurrentIndex(2);
        emit page->typeList()->activated(2);
        QTimer::singleShot(0, answer);
        page->searchButton()->click();
        QCOMPARE(opened, QStringList{QStringLiteral("2")});
        QCOMPARE(QStringList({page->subnetField()->text(), page->deviceField()->text(), page->channelField()->text()}),
                 QStringList({QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("41")}));
        panel->clearRequests();
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        const QStringList sent = multiplexed();
        QVERIFY(!sent.isEmpty());
        // Slot, valid, type code 3, subnet 1, device 20, channel 41.
        QVERIFY2(sent.at(0).startsWith(QLatin1String("0f 00 01 03 01 14 29")), qPrintable(sent.at(0)));
    }

    // A slot whose read failed shows no type and no sending of the slot read
    // before; picked again in the combo it is read again, read well not.
    void slotPickedAgainAfterAFailedRead()
    {
        startPanel(32918, "Kez V1.00");
        settingReply = hex("f80102010205060107");
        auto page = readPage(32918);
        QVERIFY(page);
        QVERIFY(page->reverselyButton()->isChecked());
        settingReply = hex("f5");
        page->slotList()->setCurrentIndex(1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->typeList()->currentIndex(), -1);
        QVERIFY(!page->reverselyButton()->isChecked());
        for (QRadioButton *radio : page->findChildren<QRadioButton *>())
            QVERIFY(!radio->isChecked());
        settingReply = hex("f80102010205060107");
        panel->clearRequests();
        emit page->slotList()->activated(1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(multiplexed(), QStringList({QStringLiteral("0e 01"), QStringLiteral("10 01")}));
        QVERIFY(page->reverselyButton()->isChecked());
        panel->clearRequests();
        emit page->slotList()->activated(1);
        QVERIFY(waitIdle(page.get()));
        QVERIFY(multiplexed().isEmpty());
    }

    // The slot's inputs: every editor of the setting and comment, the radios
    // and the motor search.
    static QVector<QWidget *> slotInputs(CurtainTemplate0 *page)
    {
        QVector<QWidget *> inputs{page->statusList(),  page->typeList(),     page->commentField(),
                                  page->subnetField(), page->deviceField(),  page->channelField(),
                                  page->closeField(),  page->stopField(),    page->searchButton()};
        for (QRadioButton *radio : page->findChildren<QRadioButton *>())
            inputs << radio;
        return inputs;
    }

    static QStringList takingInput(const QVector<QWidget *> &inputs)
    {
        QStringList live;
        for (QWidget *input : inputs) {
            if (input->isEnabled())
                live << QString::fromLatin1(input->metaObject()->className()) + QLatin1Char(' ')
                            + input->property("text").toString();
        }
        return live;
    }

    // Slot 2's setting read never answered: its fields are emptied and none
    // of its inputs takes input (the slot list does, to pick it again); a
    // good read of it gives them back.
    void noInputOverAFailedRead()
    {
        startPanel(32918, "Kez V1.00");
        auto page = readPage(32918);
        QVERIFY(page);
        const QVector<QWidget *> inputs = slotInputs(page.get());
        QCOMPARE(takingInput(inputs).size(), inputs.size());
        panel->setSilentWhen(0x2024, [](const QByteArray &content) { return content.startsWith(hex("0e01")); });
        page->slotList()->setCurrentIndex(1);
        emit page->slotList()->activated(1);
        QVERIFY(waitIdle(page.get()));
        QTest::qWait(20);
        QCOMPARE(page->subnetField()->text(), QString());
        QCOMPARE(takingInput(inputs), QStringList());
        QVERIFY(page->slotList()->isEnabled());
        panel->setSilentWhen(0x2024, nullptr);
        emit page->slotList()->activated(1);
        QVERIFY(waitIdle(page.get()));
        QTest::qWait(20);
        QCOMPARE(page->subnetField()->text(), QStringLiteral("1"));
        QCOMPARE(takingInput(inputs).size(), inputs.size());
    }

    // What a save checks first, in order; a refused save sends nothing.
    void saveChecks_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("message");
        QTest::newRow("no status") << 0 << "status" << "Please select curtain status!";
        QTest::newRow("no subnet") << 0 << "subnet" << "Please input subnet id and device id!";
        QTest::newRow("no device") << 2 << "device" << "Please input subnet id and device id!";
        QTest::newRow("one channel") << 1 << "channel" << "Please input channel!";
        QTest::newRow("relays without close") << 3 << "close" << "Please input close channel!";
        QTest::newRow("relays without open") << 3 << "channel" << "Please input open channel!";
        QTest::newRow("serial motor without stop") << 4 << "stop" << "Please input stop channel!";
        QTest::newRow("a stop not needed") << 3 << "stop" << "Success!";
    }

    void saveChecks()
    {
        QFETCH(int, position);
        QFETCH(QString, emptied);
        startPanel(32918, "Kez V1.00");
        settingReply = hex("f80105010207080109");
        auto page = readPage(32918);
        QVERIFY(page);
        page->typeList()->QComboBox::setCurrentIndex(position);
        if (emptied == QLatin1String("status"))
            page->statusList()->QComboBox::setCurrentIndex(-1);
        const QMap<QString, QLineEdit *> fields{{"subnet", page->subnetField()},
                                                {"device", page->deviceField()},
                                                {"channel", page->channelField()},
                                                {"close", page->closeField()},
                                                {"stop", page->stopField()}};
        if (fields.contains(emptied))
            fields.value(emptied)->clear();
        panel->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QFETCH(QString, message);
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(multiplexed().isEmpty(), message != QLatin1String("Success!"));
    }

    // A type code the list lacks (9) is said as read, no type current, and
    // goes as read on an untouched Save, after a Tab pass and after another
    // field's edit; the type picked sends its code. Steps: "tab", "subnet
    // N" (typed), "pick I", "save"; each Save's type byte is what shows.
    void typeNoItemNames_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sent");
        QTest::newRow("untouched, saved twice")
            << QStringList{"save", "save"} << "9" << "0f 00 01 09 01 02 03 04 00 05";
        QTest::newRow("Tab passed") << QStringList{"tab", "save"} << "9" << "0f 00 01 09 01 02 03 04 00 05";
        QTest::newRow("subnet typed") << QStringList{"subnet 7", "save"} << "9" << "0f 00 01 09 07 02 03 04 00 05";
        QTest::newRow("Blinds picked")
            << QStringList{"save", "pick 1", "save"} << "Blinds QV480" << "0f 00 01 02 01 02 03 04 00 05";
        QTest::newRow("the switch picked")
            << QStringList{"pick 0", "save"} << "Curtain Switch/Old Q9 Motor" << "0f 00 01 01 01 02 03 04 00 05";
    }

    void typeNoItemNames()
    {
        QFETCH(QStringList, steps);
        startPanel(32918, "Kez V1.00");
        settingReply = hex("f80109010203040005");
        auto page = readPage(32918);
        QVERIFY(page);
        QComboBox *types = page->typeList();
        QCOMPARE(shownBy(types), QStringLiteral("9"));
        QCOMPARE(types->currentText(), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        for (const QString &step : steps) {
            const QString argument = step.section(QLatin1Char(' '), 1);
            if (step == QLatin1String("tab")) {
                types->setFocus();
                QTest::keyClick(types, Qt::Key_Tab);
            } else if (step.startsWith(QLatin1String("subnet"))) {
                PageFixture::typeInto(page->subnetField(), argument);
            } else if (step.startsWith(QLatin1String("pick"))) {
                PageFixture::pick(types, argument.toInt());
            } else {
                panel->clearRequests();
                said.clear();
                page->saveButton()->click();
                QVERIFY(waitIdle(page.get()));
                QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
                const QString code = multiplexed().value(0).section(QLatin1Char(' '), 3, 3);
                QCOMPARE(code.toInt(nullptr, 16), types->currentIndex() < 0 ? types->placeholderText().toInt()
                                                                          : types->currentIndex() + 1);
            }
        }
        QTEST(shownBy(types), "shown");
        QTEST(multiplexed().value(0), "sent");
    }

    // A status or send type byte other than 0 and 1 (05) is said as read,
    // no item current and no radio ticked, and goes as read on an untouched
    // Save, after a Tab pass and after another field's edit; picked or
    // clicked, it goes as what its editor holds. Steps: "tab", "subnet N"
    // (typed), "status I" (picked), "send Actually|Reversely" (Space). Both
    // Saves send the same: what the first sent is held.
    void statusAndSendTypeNoItemNames_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sent");
        QTest::newRow("untouched") << QStringList{} << "5|5" << "0f 00 05 03 01 02 05 06 05 07";
        QTest::newRow("Tab passed") << QStringList{"tab"} << "5|5" << "0f 00 05 03 01 02 05 06 05 07";
        QTest::newRow("subnet typed") << QStringList{"subnet 7"} << "5|5" << "0f 00 05 03 07 02 05 06 05 07";
        QTest::newRow("Valid picked") << QStringList{"status 1"} << "Valid|5" << "0f 00 01 03 01 02 05 06 05 07";
        QTest::newRow("Invalid picked") << QStringList{"status 0"} << "Invalid|5" << "0f 00 00 03 01 02 05 06 05 07";
        QTest::newRow("Send Reversely clicked")
            << QStringList{"send Reversely"} << "5|Reversely" << "0f 00 05 03 01 02 05 06 01 07";
        QTest::newRow("Send Actually clicked")
            << QStringList{"send Actually"} << "5|Actually" << "0f 00 05 03 01 02 05 06 00 07";
    }

    void statusAndSendTypeNoItemNames()
    {
        QFETCH(QStringList, steps);
        startPanel(32918, "Kez V1.00");
        settingReply = hex("f80503010205060507");
        auto page = readPage(32918);
        QVERIFY(page);
        QComboBox *status = page->statusList();
        QCOMPARE(status->currentIndex(), -1);
        QCOMPARE(shownBy(status), QStringLiteral("5"));
        QCOMPARE(sendShown(*page), QStringLiteral("5"));
        auto radio = [&page](const QString &text) {
            for (QRadioButton *button : page->findChildren<QRadioButton *>()) {
                if (button->text() == text)
                    return button;
            }
            return static_cast<QRadioButton *>(nullptr);
        };
        for (const QString &step : steps) {
            const QString argument = step.section(QLatin1Char(' '), 1);
            if (step == QLatin1String("tab")) {
                for (QWidget *widget : {static_cast<QWidget *>(status), static_cast<QWidget *>(radio("Send Actually")),
                                        static_cast<QWidget *>(radio("Send Reversely"))}) {
                    widget->setFocus();
                    QTest::keyClick(widget, Qt::Key_Tab);
                }
            } else if (step.startsWith(QLatin1String("subnet"))) {
                PageFixture::typeInto(page->subnetField(), argument);
            } else if (step.startsWith(QLatin1String("status"))) {
                PageFixture::pick(status, argument.toInt());
            } else {
                QTest::keyClick(radio(QStringLiteral("Send ") + argument), Qt::Key_Space);
            }
        }
        QTEST(shownBy(status) + QLatin1Char('|') + sendShown(*page), "shown");
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        for (int save = 0; save < 2; ++save) {
            panel->clearRequests();
            page->saveButton()->click();
            QVERIFY(waitIdle(page.get()));
            QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
            said.clear();
            QTEST(multiplexed().value(0), "sent");
        }
        QTEST(shownBy(status) + QLatin1Char('|') + sendShown(*page), "shown");
    }

    // A held 0 shows as 0 and goes back as 0 while untouched; the same 0
    // typed over it becomes 1 when the field is left, and goes out as 1.
    void heldZeroAndTypedZero()
    {
        startPanel(32918, "Kez V1.00");
        settingReply = hex("f80101000000000000");
        auto page = readPage(32918);
        QVERIFY(page);
        QCOMPARE(page->subnetField()->text(), QStringLiteral("0"));
        panel->clearRequests();
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(multiplexed().value(0), QStringLiteral("0f 00 01 01 00 00 00 00 00 00"));
        PageFixture::typeInto(page->subnetField(), QStringLiteral("0"));
        emit page->subnetField()->editingFinished();
        QCOMPARE(page->subnetField()->text(), QStringLiteral("1"));
        panel->clearRequests();
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(multiplexed().value(0), QStringLiteral("0f 00 01 01 01 00 00 00 00 00"));
    }

    // The number fields hold 1 to 255; the comment goes out as twenty bytes
    // cut at a character boundary.
    void fieldLimits()
    {
        startPanel(32918, "Kez V1.00");
        auto page = readPage(32918);
        QVERIFY(page);
        // Typed by a person, over what each field shows.
        PageFixture::typeInto(page->channelField(), QStringLiteral("300"));
        QCOMPARE(page->channelField()->text(), QStringLiteral("255"));
        for (const char *text : {"0", "-4", "abc", ""}) {
            PageFixture::typeInto(page->subnetField(), QString::fromLatin1(text));
            // Leaving the field (Return would press the page's Save).
            emit page->subnetField()->editingFinished();
            QCOMPARE(page->subnetField()->text(), QStringLiteral("1"));
        }
        // One byte, then ten two-byte characters: the tenth would end past twenty.
        PageFixture::typeInto(page->commentField(), QString::fromUtf8("a\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
                                                          "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"));
        panel->clearRequests();
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        const QStringList nine = QVector<QString>(9, QStringLiteral("c3 a9")).toList();
        QCOMPARE(multiplexed().value(1), QStringLiteral("11 00 61 ") + nine.join(QLatin1Char(' ')) + " 00");
    }

    // Each failure of the reads and writes: its message, and what follows.
    void failures_data()
    {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<QByteArray>("comment");
        QTest::addColumn<QString>("readSays");
        QTest::addColumn<QString>("subnetShown");
        QTest::addColumn<QString>("commentShown");
        QTest::addColumn<QString>("saveSays");
        // The Save says why it is refused: the slot was not read (its fields
        // are empty for that reason alone).
        QTest::newRow("setting refused") << hex("f5") << hex("f8") + commentBytes("Hall")
                                         << "Failed To Get Curtain Setting!" << "" << "" << notRead;
        QTest::newRow("setting too short") << hex("f8010301") << hex("f8") + commentBytes("Hall")
                                           << "Failed To Get Curtain Setting!" << "" << "" << notRead;
        // The setting shows; the comment was never read, so no save writes it.
        QTest::newRow("comment refused") << hex("f801030102050600") << hex("f5") << "Failed To Get Curtain Comment!"
                                         << "1" << "" << notRead;
    }

    void failures()
    {
        QFETCH(QByteArray, setting);
        QFETCH(QByteArray, comment);
        startPanel(9010, "Kez V3.02");
        settingReply = setting;
        commentReply = comment;
        auto page = std::make_unique<CurtainTemplate0>();
        page->setDeviceContext(1, 2, 9010, QStringLiteral("1-2-Panel"), QStringLiteral("PNL"), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QTEST(messages(said).value(0), "readSays");
        QTEST(page->subnetField()->text(), "subnetShown");
        QTEST(page->commentField()->text(), "commentShown");
        said.clear();
        panel->clearRequests();
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QTEST(messages(said).value(0), "saveSays");
        QVERIFY(multiplexed().isEmpty());
    }

    // A refusal of either write stops the save there. The setting save takes
    // only the reply that echoes its own sub-command and slot: a reply meant
    // for another request, arriving first, is passed over.
    void saveFailures_data()
    {
        QTest::addColumn<int>("refused");
        QTest::addColumn<QByteArray>("stray");   // sent first to the setting save
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("sent");
        QTest::newRow("setting refused") << 0x0F << QByteArray() << "Failed To Save Curtain Setting!" << 1;
        QTest::newRow("comment refused") << 0x11 << QByteArray() << "Failed To Save Curtain Comment!" << 2;
        QTest::newRow("setting refused after the comment save's reply")
            << 0x0F << hex("1100f8") << "Failed To Save Curtain Setting!" << 1;
        QTest::newRow("setting refused after another slot's reply")
            << 0x0F << hex("0f01f8") << "Failed To Save Curtain Setting!" << 1;
    }

    void saveFailures()
    {
        QFETCH(int, refused);
        QFETCH(QByteArray, stray);
        startPanel(32918, "Kez V1.00");
        auto page = readPage(32918);
        QVERIFY(page);
        panel->setSeriesResponder(0x2024, [refused, stray](const QByteArray &request) {
            const QByteArray head = request.mid(25, 2);
            const QByteArray own = head + (uchar(head.at(0)) == refused ? hex("f5") : hex("f8"));
            return uchar(head.at(0)) == 0x0F && !stray.isEmpty() ? QList<QByteArray>{stray, own}
                                                                 : QList<QByteArray>{own};
        });
        panel->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QTEST(messages(said).value(0), "message");
        QTEST(multiplexed().size(), "sent");
    }

    // A Stop during the setting's write names the comment's write too, and
    // the comment goes nowhere.
    void stopDuringTheSettingNamesTheComment()
    {
        startPanel(32918, "Kez V1.00");
        auto page = readPage(32918);
        QVERIFY(page);
        // The request's operation, then its content.
        panel->setHoldWhen([](const QByteArray &request) {
            return request.size() > 25 && (request.mid(21, 2) + request.mid(25)).startsWith(hex("20240f"));
        });
        panel->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->saveButton()->click();
        QVERIFY(PageFixture::stopWhileHeld(page.get(), panel));
        QCOMPARE(messages(said), QStringList{"The save was interrupted, please read the device again! Not Sent: Save "
                                             "Curtain Setting, Save Curtain Comment"});
        QCOMPARE(multiplexed().size(), 1);
    }

    // The curtain picker: rooms of one type in ascending id (a room without
    // a row has no name), a room's curtains, the chosen row's numbers.
    void curtainPicker()
    {
        addRoom(2, "Bed");
        addRoom(10, "Hall");
        addCurtain(1, 2, "Hall left", 10, 1, 20, 41, 0, 0);
        addCurtain(2, 2, "Bed", 2, 1, 21, 42, 0, 0);
        addCurtain(3, 2, "Lost room", 7, 1, 22, 43, 0, 0);
        addCurtain(4, 2, "Hall right", 10, 1, 20, 44, 0, 0);
        addCurtain(5, 4, "Serial", 10, 3, 30, 5, 6, 7);

        CurtainSearchDlg picker;
        picker.curtainType = 2;
        picker.loadRooms();
        QCOMPARE(itemTexts(picker.roomList()), QStringList({"Bed", "", "Hall"}));
        QCOMPARE(itemTexts(picker.curtainList()), QStringList{"Bed"});
        picker.roomList()->QComboBox::setCurrentIndex(2);
        QCOMPARE(itemTexts(picker.curtainList()), QStringList({"Hall left", "Hall right"}));
        picker.curtainList()->QComboBox::setCurrentIndex(1);
        picker.pushButtonOk_clicked();
        QCOMPARE(picker.result(), int(QDialog::Accepted));
        QCOMPARE(QVector<int>({picker.subnetId, picker.deviceId, picker.switchNo}), QVector<int>({1, 20, 44}));

        CurtainSearchDlg none;
        none.curtainType = 1;
        none.loadRooms();
        QSignalSpy said(&none, &MyDialog::signalsMessage);
        none.pushButtonOk_clicked();
        QCOMPARE(messages(said), QStringList{QStringLiteral("Please select curtain!")});
        QCOMPARE(none.result(), int(QDialog::Rejected));
    }

    // The search button opens the picker of the chosen type; the serial
    // motor fills all three channels, the others only one.
    void searchFillsTheFields_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("fields");
        QTest::newRow("serial motor") << 4 << "3 30 5 6 7";
        QTest::newRow("position feedback") << 2 << "1 20 41 x x";
    }

    void searchFillsTheFields()
    {
        addRoom(10, "Hall");
        addCurtain(1, 2, "Hall left", 10, 1, 20, 41, 0, 0);
        addCurtain(5, 4, "Serial", 10, 3, 30, 5, 6, 7);
        CurtainTemplate0 page;
        page.setDeviceContext(1, 2, 32918, QStringLiteral("1-2-Panel"), QStringLiteral("PNL"), QString());
        page.setDlgChanged();
        QFETCH(int, position);
        page.typeList()->QComboBox::setCurrentIndex(position);
        for (QLineEdit *field : {page.closeField(), page.stopField()})
            field->QLineEdit::setText(QStringLiteral("x"));
        QString opened;
        QTimer::singleShot(0, [&opened] {
            auto *picker = qobject_cast<CurtainSearchDlg *>(QApplication::activeModalWidget());
            if (!picker)
                return;
            opened = QString::number(picker->curtainType);
            picker->pushButtonOk_clicked();
        });
        page.searchButton()->click();
        QCOMPARE(opened, QString::number(position));
        QTEST(QStringList({page.subnetField()->text(), page.deviceField()->text(), page.channelField()->text(),
                           page.closeField()->text(), page.stopField()->text()})
                  .join(QLatin1Char(' ')),
              "fields");
    }

    // The relays/shutters picker: relay pairs whose two channels are lights,
    // rooms by the close light in ascending id, and shutters of type 3.
    void relaysShuttersPicker()
    {
        addRoom(2, "Bed");
        addRoom(10, "Hall");
        // Module 1-20: lights on 1 to 4 (3 and 4 in room 2); module 1-21 has
        // a light on its close channel only.
        addLight(11, 0, "Close A", 1, 20, 1, 10);
        addLight(12, 1, "Open A", 1, 20, 2, 10);
        addLight(13, 0, "Close B", 1, 20, 3, 2);
        addLight(14, 0, "Open B", 1, 20, 4, 2);
        addLight(15, 0, "Close C", 1, 21, 1, 2);
        addLight(16, 5, "Not a light", 1, 21, 2, 2);
        addRelayPair(1, 20, 2, 1);
        addRelayPair(1, 21, 2, 1);
        addRelayPair(1, 20, 4, 3);
        addRelayPair(1, 20, 5, 3);
        addCurtain(7, 3, "Shutter", 10, 4, 40, 8, 9, 0);
        addCurtain(8, 2, "Motor", 10, 4, 41, 41, 0, 0);

        CurtainRelaysShuttersDlg picker;
        picker.loadChoices();
        QCOMPARE(picker.relayPairs.size(), 2);
        QCOMPARE(itemTexts(picker.relayRoomList()), QStringList({"Bed", "Hall"}));
        QCOMPARE(itemTexts(picker.closeList()), QStringList{"Close B"});
        QCOMPARE(itemTexts(picker.openList()), QStringList{"Open B"});
        QCOMPARE(itemTexts(picker.shutterList()), QStringList{"Shutter"});
        picker.relayRoomList()->QComboBox::setCurrentIndex(1);
        QCOMPARE(itemTexts(picker.closeList()), QStringList{"Close A"});
        QCOMPARE(itemTexts(picker.openList()), QStringList{"Open A"});
        picker.pushButtonOk_clicked();
        QCOMPARE(picker.result(), int(QDialog::Accepted));
        QCOMPARE(QVector<int>({picker.subnetId, picker.deviceId, picker.openChannel, picker.closeChannel}),
                 QVector<int>({1, 20, 2, 1}));

        // A close light deleted after listing leaves address and close channel 0.
        CurtainRelaysShuttersDlg gone;
        gone.loadChoices();
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_light where light_id=13")));
        gone.pushButtonOk_clicked();
        QCOMPARE(gone.result(), int(QDialog::Accepted));
        QCOMPARE(QVector<int>({gone.subnetId, gone.deviceId, gone.openChannel, gone.closeChannel}),
                 QVector<int>({0, 0, 4, 0}));

        CurtainRelaysShuttersDlg shutter;
        shutter.loadChoices();
        shutter.shutterButton()->click();
        QVERIFY(!shutter.relayRoomList()->isVisibleTo(&shutter));
        shutter.pushButtonOk_clicked();
        QCOMPARE(QVector<int>({shutter.subnetId, shutter.deviceId, shutter.openChannel, shutter.closeChannel}),
                 QVector<int>({4, 40, 8, 9}));
    }

    void relaysShuttersRefusals_data()
    {
        QTest::addColumn<bool>("shutters");
        QTest::addColumn<QString>("message");
        QTest::newRow("relays, no room") << false << "please add light to room!";
        QTest::newRow("shutters, no room") << true << "Please add shutter to room!";
    }

    void relaysShuttersRefusals()
    {
        QFETCH(bool, shutters);
        CurtainRelaysShuttersDlg picker;
        picker.loadChoices();
        if (shutters)
            picker.shutterButton()->click();
        QSignalSpy said(&picker, &MyDialog::signalsMessage);
        picker.pushButtonOk_clicked();
        QTEST(messages(said).value(0), "message");
        QCOMPARE(picker.result(), int(QDialog::Rejected));
    }

    // Every type whose tab set names the curtain page gets the real page.
    void curtainTabsOpenAsRealPages()
    {
        registerKnownPages();
        int types = 0;
        for (const ExpectedTabSets::Set &set : ExpectedTabSets::all()) {
            for (const ExpectedTabSets::Tab &tab : set.tabs) {
                if (QByteArray(tab.pageClass) != "CurtainTemplate0")
                    continue;
                ++types;
                std::unique_ptr<MyDialog> page(PageRegistry::create(QStringLiteral("CurtainTemplate0"), nullptr));
                QVERIFY(qobject_cast<CurtainTemplate0 *>(page.get()));
                QCOMPARE(page->objectName(), QStringLiteral("CurtainTemplate0"));
            }
        }
        QVERIFY(types > 0);
    }
};

QTEST_MAIN(TestCurtainPages)
#include "tst_curtainpages.moc"
