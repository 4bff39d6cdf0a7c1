// The General pages end to end against the simulated device: one table of
// cases over the family's page classes, then the saves and their guards.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "cppsqlite3db.h"
#include "devicecommon.h"
#include "dnsunlockpassworddlg.h"
#include "generaltemplates.h"
#include "globals.h"
#include "settings.h"
#include "simdevice.h"
#include "pagefixture.h"
#include "testenv.h"
#include "threadwidgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
using B = SimDevice::Behaviour;

// Gives test access to the page's widgets.
template<typename Page>
class Probe : public Page
{
public:
    using Page::Page;
    using GeneralPage::addressSave;
    using GeneralPage::commentField;
    using GeneralPage::commentSave;
    using GeneralPage::deviceCombo;
    using GeneralPage::firmwareValue;
    using GeneralPage::macField;
    using GeneralPage::manualProgrammingEnable;
    using GeneralPage::manualProgrammingSave;
    using GeneralPage::modelValue;
    using GeneralPage::newDeviceField;
    using GeneralPage::newSubnetField;
    using GeneralPage::subnetValue;
};

struct PageUnderTest
{
    std::unique_ptr<GeneralPage> page;
    std::function<ThreadLineEdit *()> comment, mac, newSubnet, newDevice;
    std::function<QPushButton *()> commentSave, addressSave, manualSave;
    std::function<ThreadCheckBox *()> manual;
    std::function<ThreadLabel *()> firmware, subnet;
    std::function<ThreadComboBox *()> combo;
};

template<typename Page>
PageUnderTest make()
{
    auto *probe = new Probe<Page>();
    PageUnderTest t;
    t.page.reset(probe);
    t.comment = [probe] { return probe->commentField; };
    t.mac = [probe] { return probe->macField; };
    t.newSubnet = [probe] { return probe->newSubnetField; };
    t.newDevice = [probe] { return probe->newDeviceField; };
    t.commentSave = [probe] { return probe->commentSave; };
    t.addressSave = [probe] { return probe->addressSave; };
    t.manualSave = [probe] { return probe->manualProgrammingSave; };
    t.manual = [probe] { return probe->manualProgrammingEnable; };
    t.firmware = [probe] { return probe->firmwareValue; };
    t.subnet = [probe] { return probe->subnetValue; };
    t.combo = [probe] { return probe->deviceCombo; };
    return t;
}

PageUnderTest makePage(const QString &name)
{
    return name == QLatin1String("GeneralTemplate1") ? make<GeneralTemplate1>() : make<GeneralTemplate0>();
}



} // namespace

class TestGeneralPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
    }

    void init()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_online")));
        for (const char *row : {"1-2-Hall", "1-7-Stairs"}) {
            QVERIFY(workDatabase.execDML(
                QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info) values(1,?,?,600,?)"),
                {1, QString::fromLatin1(row).section('-', 1, 1).toInt(), QString::fromLatin1(row)}));
        }
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 600, this);
        device->setReply(0xEFFD, QByteArray("Kez V2.05"));
        device->setReply(0x000E, QByteArray("Hall"));
        device->setReply(0xF003, QByteArray::fromHex("0102030405060708"));
        device->setReply(0x0280, QByteArray(1, '\0'));
    }

    void cleanup()
    {
        delete device;
        busSocket.closeSockets();
    }

    // Job 1 over every page of the family: the order of the reads and where a
    // silent device stops them.
    void readJob_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("silent");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QList<int>>("asked");
        const QList<int> common{0xEFFD, 0x000E, 0xF003};
        for (const char *page : {"GeneralTemplate0", "GeneralTemplate1"}) {
            const bool manual = QByteArray(page) == "GeneralTemplate1";
            QList<int> all = common;
            if (manual)
                all << 0x0280;
            QTest::addRow("%s all answer", page) << page << 0 << QStringList() << all;
            QTest::addRow("%s no firmware", page) << page << 0xEFFD << QStringList{"Get Firmware Version (Time Out)!"}
                                                 << QList<int>{0xEFFD};
            QTest::addRow("%s no comment", page) << page << 0x000E << QStringList{"Get Comment (Time Out)!"}
                                                << QList<int>{0xEFFD, 0x000E};
            QTest::addRow("%s no MAC", page) << page << 0xF003 << QStringList{"Get MAC (Time Out)!"} << common;
            if (manual)
                QTest::addRow("%s no manual programming", page)
                    << page << 0x0280 << QStringList{"Get Manual Programming (Time Out)!"} << all;
        }
    }

    void readJob()
    {
        QFETCH(QString, page);
        QFETCH(int, silent);
        QFETCH(QStringList, expected);
        QFETCH(QList<int>, asked);
        if (silent)
            device->setBehaviour(quint16(silent), B::Silent);
        PageUnderTest t = makePage(page);
        t.page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("MD0602"), QString());
        t.page->show();
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        QSignalSpy version(t.page.get(), &MyDialog::tabWidgetChanged);
        t.page->updateDeviceList();
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), expected);
        for (int operation : {0xEFFD, 0x000E, 0xF003, 0x0280})
            QCOMPARE(device->requestCount(quint16(operation)) > 0, asked.contains(operation));
        QCOMPARE(version.size(), silent == 0xEFFD ? 0 : 1);
        QCOMPARE(t.subnet()->text(), QStringLiteral("1"));
        if (silent != 0xEFFD)
            QCOMPARE(t.firmware()->text(), QStringLiteral("Kez V2.05"));
        QCOMPARE(t.comment()->text(), asked.contains(0x000E) && silent != 0x000E ? QStringLiteral("Hall") : QString());
        QCOMPARE(t.mac()->text().isEmpty(), !(asked.contains(0xF003) && silent != 0xF003));
        QCOMPARE(t.combo()->count(), 2);
        QCOMPARE(t.combo()->currentText(), QStringLiteral("1-2-Hall"));
        if (t.manual() && silent == 0)
            QVERIFY(t.manual()->isChecked());
    }

    // Replies that are there but unusable: each is a failed read of its step,
    // and nothing of it is kept.
    void unusableReplies_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("remark refused") << "GeneralTemplate0" << 0x000E << QByteArray(1, char(0xF5))
                                        << "Failed To Get Comment!";
        QTest::newRow("MAC short") << "GeneralTemplate0" << 0xF003 << QByteArray::fromHex("01020304050607")
                                   << "Failed To Get MAC!";
        QTest::newRow("manual programming empty") << "GeneralTemplate1" << 0x0280 << QByteArray()
                                                  << "Failed To Get Manual Programming!";
    }

    void unusableReplies()
    {
        QFETCH(QString, page);
        QFETCH(int, operation);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        device->setReply(quint16(operation), content);
        PageUnderTest t = makePage(page);
        t.page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("MD0602"), QString());
        t.page->show();
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{message});
        QSqlQuery remark = workDatabase.execQuery(QStringLiteral("select remark from tbl_online where dev_id=2"));
        QVERIFY(remark.next());
        QCOMPARE(remark.value(0).toString(), operation == 0x000E ? QString() : QStringLiteral("Hall"));
        // What failed to read cannot be saved.
        said.clear();
        QPushButton *save = operation == 0x000E ? t.commentSave() : operation == 0x0280 ? t.manualSave() : nullptr;
        if (save) {
            save->click();
            QCOMPARE(messages(said),
                     QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
            QCOMPARE(device->requestCount(0x0010) + device->requestCount(0x0282), 0);
        }
    }

    // A reply that came without text is a device without a remark: job 1 goes
    // on to the MAC, and the comment and the address can be saved.
    void anEmptyRemarkIsARemark()
    {
        device->setReply(0x000E, QByteArray());
        device->setReplySource(0xF005, 1, 3);
        PageUnderTest t = makePage(QStringLiteral("GeneralTemplate0"));
        t.page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("MD0602"), QString());
        t.page->show();
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(device->requestCount(0xF003), 1);
        QCOMPARE(t.comment()->text(), QString());
        QCOMPARE(t.mac()->text(), QStringLiteral("01-02-03-04-05-06-07-08"));
        t.commentSave()->click();
        QVERIFY(waitIdle(t.page.get()));
        t.newSubnet()->setText(QStringLiteral("1"));
        t.newDevice()->setText(QStringLiteral("3"));
        t.addressSave()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
        QCOMPARE(device->requestCount(0x0010), 1);
        QCOMPARE(device->requests().last().mid(25, 10).toHex(), QByteArray("01020304050607080103"));
    }

    // The device-common remark read other windows use refuses the lone 0xF5 too.
    void remarkReadRefused()
    {
        device->setBehaviour(0x000E, B::Refuse);
        QString remark = QStringLiteral("unchanged");
        QVERIFY(!TestEnv::runJob([&remark] { return readRemark(remark, 1, 2); }));
        QCOMPARE(remark, QStringLiteral("unchanged"));
        QSqlQuery stored = workDatabase.execQuery(QStringLiteral("select remark from tbl_online where dev_id=2"));
        QVERIFY(stored.next());
        QVERIFY(stored.value(0).isNull());
    }

    void deviceTextsArePlainText()
    {
        device->setReply(0xEFFD, QByteArray("<b>Kez</b> V2.05"));
        device->setReply(0x000E, QByteArray("<i>Hall</i>"));
        PageUnderTest t = makePage(QStringLiteral("GeneralTemplate0"));
        t.page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("MD0602"), QString());
        t.page->show();
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(t.firmware()->text(), QStringLiteral("<b>Kez</b> V2.05"));
        QCOMPARE(t.firmware()->textFormat(), Qt::PlainText);
        QCOMPARE(t.comment()->text(), QStringLiteral("<i>Hall</i>"));
    }

    void commentSaveBeforeAReadIsRefused()
    {
        device->setBehaviour(0x000E, B::Silent);
        PageUnderTest t = makePage(QStringLiteral("GeneralTemplate0"));
        t.page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("MD0602"), QString());
        t.page->show();
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.commentSave()->click();
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        t.commentSave()->click();
        QCOMPARE(messages(said), (QStringList{"Data have not been read yet,it can not be modified,Please read again!",
                                              "Get Comment (Time Out)!",
                                              "Data have not been read yet,it can not be modified,Please read again!"}));
        QCOMPARE(device->requestCount(0x0010), 0);
    }

    // The remark's reply late (held): while it is on its way the comment takes no
    // typing ("S51" is refused, nothing of it shows); once it landed the
    // comment shows the device's remark and takes input, and a Save sends
    // only what the user saw there.
    void typedDuringTheRemarkRead()
    {
        device->setReply(0x000E, QByteArray("D"));
        device->holdOperation(0x000E);
        PageUnderTest t = makePage(QStringLiteral("GeneralTemplate0"));
        t.page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("MD0602"), QString());
        t.page->show();
        t.page->refresh();
        QTRY_COMPARE(device->heldCount(), 1);
        QVERIFY(!t.comment()->isEnabled());
        t.comment()->setFocus();
        PageFixture::typeInto(t.comment(), QStringLiteral("S51"));
        QCOMPARE(t.comment()->text(), QString());
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(t.comment()->text(), QStringLiteral("D"));
        QVERIFY(t.comment()->isEnabled());
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.commentSave()->click();
        QVERIFY(waitIdle(t.page.get()));
        PageFixture::typeInto(t.comment(), QStringLiteral("S51"));
        t.commentSave()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
        QList<QByteArray> sent;
        for (const QByteArray &request : device->requests()) {
            if (request.mid(21, 2).toHex() == "0010")
                sent << request.mid(25, 20);
        }
        QCOMPARE(sent, (QList<QByteArray>{QByteArray("D") + QByteArray(19, '\0'),
                                          QByteArray("S51") + QByteArray(17, '\0')}));
    }

    // The comment goes out as its 20 bytes (length byte 31): typed, cut at a
    // character boundary; left as read, whatever the read brought.
    void commentSave_data()
    {
        QTest::addColumn<QByteArray>("remark");
        QTest::addColumn<QString>("typed");   // null: left as read
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("sent");
        // Twenty characters whose UTF-8 is longer than 20 bytes.
        const QString long20 = QString(19, QLatin1Char('a')) + QString::fromUtf8("é");
        const QByteArray cut = QByteArray(19, 'a') + QByteArray(1, '\0');
        QTest::newRow("accepted") << QByteArray("Hall") << long20 << int(B::Answer) << "Success!" << cut;
        QTest::newRow("refused") << QByteArray("Hall") << long20 << int(B::Refuse) << "Save Comment (Time Out)!" << cut;
        QTest::newRow("five bytes left as read") << QByteArray("Hallo") << QString() << int(B::Answer) << "Success!"
                                                 << QByteArray("Hallo") + QByteArray(15, '\0');
        QTest::newRow("none left as read") << QByteArray() << QString() << int(B::Answer) << "Success!"
                                           << QByteArray(20, '\0');
        QTest::newRow("twenty bytes left as read") << QByteArray("Ground floor hall 12") << QString() << int(B::Answer)
                                                   << "Success!" << QByteArray("Ground floor hall 12");
    }

    void commentSave()
    {
        QFETCH(QByteArray, remark);
        QFETCH(QString, typed);
        QFETCH(int, behaviour);
        QFETCH(QString, message);
        QFETCH(QByteArray, sent);
        device->setReply(0x000E, remark);
        device->setBehaviour(0x0010, B(behaviour));
        PageUnderTest t = makePage(QStringLiteral("GeneralTemplate0"));
        t.page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("MD0602"), QString());
        t.page->show();
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        if (!typed.isNull())
            PageFixture::typeInto(t.comment(), typed);
        t.commentSave()->click();
        QVERIFY(!t.commentSave()->isEnabled());
        QVERIFY(waitIdle(t.page.get()));
        QVERIFY(t.commentSave()->isEnabled());
        QCOMPARE(messages(said), QStringList{message});
        const QByteArray request = device->requests().last();
        QCOMPARE(request.mid(21, 2).toHex(), QByteArray("0010"));
        QCOMPARE(int(uchar(request.at(16))), 31);
        QCOMPARE(request.mid(25, 20).toHex(), sent.toHex());
    }

    void addressGuards_data()
    {
        QTest::addColumn<QString>("subnet");
        QTest::addColumn<QString>("deviceId");
        QTest::addColumn<bool>("readFirst");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "" << true << "Please input subnet id and device id!";
        QTest::newRow("broadcast ID") << "255" << "3" << true << "Please input a valid range value!";
        QTest::newRow("zero") << "1" << "0" << true << "Please input a valid range value!";
        QTest::newRow("MAC never read") << "1" << "3" << false
                                        << "Data have not been read yet,it can not be modified,Please read again!";
    }

    void addressGuards()
    {
        QFETCH(QString, subnet);
        QFETCH(QString, deviceId);
        QFETCH(bool, readFirst);
        QFETCH(QString, message);
        PageUnderTest t = makePage(QStringLiteral("GeneralTemplate0"));
        t.page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("MD0602"), QString());
        t.page->show();
        if (readFirst) {
            t.page->refresh();
            QVERIFY(waitIdle(t.page.get()));
        }
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.newSubnet()->setText(subnet);
        t.newDevice()->setText(deviceId);
        t.addressSave()->click();
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(device->requestCount(0xF005), 0);
    }

    void addressChange()
    {
        device->setReplySource(0xF005, 3, 4);
        PageUnderTest t = makePage(QStringLiteral("GeneralTemplate0"));
        t.page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("MD0602"), QString());
        t.page->show();
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        QSignalSpy moved(t.page.get(), &MyDialog::deviceChanged);
        t.newSubnet()->setText(QStringLiteral("3"));
        t.newDevice()->setText(QStringLiteral("4"));
        t.addressSave()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(device->requests().last().mid(25, 10).toHex(), QByteArray("01020304050607080304"));
        QCOMPARE(t.page->subnetId, 3);
        QCOMPARE(t.page->deviceId, 4);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().at(0).toString(), QStringLiteral("3-4-MD0602"));
    }

    // Two moves in one window, each sent by MAC to where the device stands
    // then, as from a fresh window there; the fields keep the address sent,
    // so a Save nobody typed for after is no move: nothing goes. Retyped,
    // the address goes again.
    void addressMovesTwice_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *page : {"GeneralTemplate0", "GeneralTemplate1"})
            QTest::newRow(page) << page;
    }

    void addressMovesTwice()
    {
        QFETCH(QString, page);
        device->answerAlsoAs({{1, 22}, {1, 23}});
        device->setReplySource(0xF005, 1, 22);
        PageUnderTest t = makePage(page);
        t.page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("MD0602"), QString());
        t.page->show();
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        const auto moveTo = [&t](const char *subnet, const char *deviceId) {
            t.newSubnet()->clear();
            QTest::keyClicks(t.newSubnet(), QLatin1String(subnet));
            t.newDevice()->clear();
            QTest::keyClicks(t.newDevice(), QLatin1String(deviceId));
            t.addressSave()->click();
            return waitIdle(t.page.get());
        };
        device->clearRequests();
        QVERIFY(moveTo("1", "22"));
        QCOMPARE(t.page->deviceId, 22);
        device->setReplySource(0xF005, 1, 23);
        QVERIFY(moveTo("1", "23"));
        QCOMPARE(t.page->deviceId, 23);
        QCOMPARE(t.subnet()->text(), QStringLiteral("1"));
        QCOMPARE(t.newDevice()->text(), QStringLiteral("23"));
        t.addressSave()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!", "The data has not been changed!"}));
        // Target subnet and device, then the MAC and the new address.
        QStringList sent;
        for (const QByteArray &datagram : device->requests()) {
            if (BusRequests::operationOf(datagram) == 0xF005)
                sent << QString::fromLatin1((datagram.mid(23, 2) + datagram.mid(25, 10)).toHex());
        }
        QCOMPARE(sent, (QStringList{"010201020304050607080116", "011601020304050607080117"}));
        // Typed again, it goes: the user asked for it.
        t.newDevice()->clear();
        QTest::keyClicks(t.newDevice(), QStringLiteral("23"));
        t.addressSave()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said).last(), QStringLiteral("Success!"));
        QCOMPARE(device->requests().last().mid(23, 12).toHex(), QByteArray("011701020304050607080117"));
    }

    // Stopped while its write awaits the answer, the address Save names that
    // write as not sent, and the page stays on the address it had.
    void addressSaveStopped()
    {
        PageUnderTest t = makePage(QStringLiteral("GeneralTemplate0"));
        t.page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("MD0602"), QString());
        t.page->show();
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        device->holdOperation(0xF005);
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.newSubnet()->setText(QStringLiteral("3"));
        t.newDevice()->setText(QStringLiteral("4"));
        t.addressSave()->click();
        QTRY_COMPARE(device->heldCount(), 1);
        t.page->stopByUser();
        QVERIFY(waitIdle(t.page.get()));
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QCOMPARE(messages(said),
                 QStringList{"The save was interrupted, please read the device again! Not Sent: Save Address"});
        QCOMPARE(t.page->subnetId, 1);
        QCOMPARE(t.page->deviceId, 2);
    }

    void newAddressFieldsCorrectThemselves()
    {
        PageUnderTest t = makePage(QStringLiteral("GeneralTemplate0"));
        t.page->show();
        t.newSubnet()->setText(QStringLiteral("300"));
        QCOMPARE(t.newSubnet()->text(), QStringLiteral("255"));
        t.newDevice()->setFocus();
        t.newDevice()->clear();
        QMetaObject::invokeMethod(t.newDevice(), "editingFinished");
        QCOMPARE(t.newDevice()->text(), QStringLiteral("0"));
    }

    void manualProgrammingSave_data()
    {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<bool>("enable");
        QTest::addColumn<QString>("message");
        QTest::newRow("enable") << int(B::Answer) << true << "Success!";
        QTest::newRow("disable") << int(B::Answer) << false << "Success!";
        QTest::newRow("refused") << int(B::Refuse) << true << "Failed To Save Manual Programming!";
    }

    void manualProgrammingSave()
    {
        QFETCH(int, behaviour);
        QFETCH(bool, enable);
        QFETCH(QString, message);
        device->setBehaviour(0x0282, B(behaviour));
        PageUnderTest t = makePage(QStringLiteral("GeneralTemplate1"));
        t.page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("MD0602"), QString());
        t.page->show();
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        // Before a read the setting is unknown, so it is not written.
        t.manualSave()->click();
        QCOMPARE(messages(said),
                 QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
        said.clear();
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        if (t.manual()->isChecked() != enable)
            PageFixture::clickBox(t.manual());
        t.manualSave()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{message});
        const QByteArray sent = device->requests().last();
        QCOMPARE(sent.mid(21, 2).toHex(), QByteArray("0282"));
        QCOMPARE(uchar(sent.at(25)), uchar(enable ? 0 : 1));
    }

    // The device shown, picked again from the same item after its read
    // failed, is read again; once read well, the same pick reads nothing.
    void aDeviceWhoseReadFailedIsReadWhenPickedAgain()
    {
        device->setBehaviour(0xEFFD, SimDevice::Behaviour::Silent);
        PageUnderTest t = makePage(QStringLiteral("GeneralTemplate0"));
        t.page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("MD0602"), QString());
        t.page->show();
        t.page->updateDeviceList();
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Get Firmware Version (Time Out)!"});
        QVERIFY(!t.page->deviceReadWell());
        device->setBehaviour(0xEFFD, SimDevice::Behaviour::Answer);
        const int asked = device->requestCount(0xEFFD);
        emit t.combo()->activated(t.combo()->currentIndex());
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(device->requestCount(0xEFFD), asked + 1);
        QVERIFY(t.page->deviceReadWell());
        emit t.combo()->activated(t.combo()->currentIndex());
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(device->requestCount(0xEFFD), asked + 1);
    }

    void aDevicePickedDuringAJobIsReadAfterIt()
    {
        device->setReplyDelay(300);
        PageUnderTest t = makePage(QStringLiteral("GeneralTemplate0"));
        t.page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("MD0602"), QString());
        t.page->show();
        t.page->updateDeviceList();
        t.page->refresh();
        QTRY_VERIFY(device->requestCount(0xEFFD) == 1);
        // The combo waits for the job: the pick is kept, the combo shows the
        // device being read until the job has ended.
        QVERIFY(!t.combo()->isEnabled());
        t.combo()->QComboBox::setCurrentIndex(1);
        QCOMPARE(t.combo()->currentText(), QStringLiteral("1-2-Hall"));
        QCOMPARE(t.page->deviceId, 2);
        const int sentDuring = device->requests().size();
        // Then 1-7 is read: its firmware first, every request to 7.
        QTRY_VERIFY(t.page->deviceId == 7);
        QVERIFY(waitIdle(t.page.get()));
        const QList<QByteArray> requests = device->requests();
        QVERIFY(requests.size() > sentDuring);
        for (int i = 0; i < requests.size(); ++i) {
            const int to = int(uchar(requests.at(i).at(24)));
            if (i < sentDuring)
                QCOMPARE(to, 2);
        }
        QCOMPARE(int(uchar(requests.last().at(24))), 7);
        QCOMPARE(t.combo()->currentText(), QStringLiteral("1-7-Stairs"));
        QVERIFY(t.combo()->isEnabled());
    }

    void unlockPassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right") << "Qwv70863" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("other case") << "qwv70863" << false;
        QTest::newRow("trailing blank") << "Qwv70863 " << false;
    }

    void unlockPassword()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        DNSUnlockPasswordDlg dialog;
        dialog.show();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.passwordField()->setText(typed);
        dialog.pushButtonOk_clicked();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(messages(said), accepted ? QStringList() : QStringList{"The password error!"});
    }

    void unlockPasswordFromTheSettings()
    {
        writeIniSetting(QStringLiteral("security"), QStringLiteral("dnsUnlockPassword"), QStringLiteral("Other123"));
        QVERIFY(DNSUnlockPasswordDlg::isAccessPassword(QStringLiteral("Other123")));
        QVERIFY(!DNSUnlockPasswordDlg::isAccessPassword(QStringLiteral("Qwv70863")));
        // The clear text is gone from the settings file.
        QString stored;
        readIniSetting(QStringLiteral("security"), QStringLiteral("dnsUnlockPassword"), stored);
        QVERIFY(stored.startsWith(QStringLiteral("$argon2")));
        QVERIFY(DNSUnlockPasswordDlg::isAccessPassword(QStringLiteral("Other123")));
        writeIniSetting(QStringLiteral("security"), QStringLiteral("dnsUnlockPassword"), QString());
    }

    void screenshot()
    {
        PageUnderTest t = makePage(QStringLiteral("GeneralTemplate1"));
        t.page->setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("MD0602"), QString());
        t.page->resize(1000, 600);
        t.page->show();
        t.page->updateDeviceList();
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        // Kept beside the build for a person to look at.
        const QString path = TestEnv::screenshotPath(QStringLiteral("general-page.png"));
        QVERIFY(t.page->grab().save(path));
        qInfo("General page screenshot: %s", qPrintable(path));
    }
};

QTEST_MAIN(TestGeneralPages)
#include "tst_generalpages.moc"
