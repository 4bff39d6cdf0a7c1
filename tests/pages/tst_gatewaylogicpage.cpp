// The Zigbee gateway's logic page against a simulated gateway: the device
// lists it reads in gateway frames on the local network (CRC and all) when
// they are empty, its condition record with the environment readings in
// little-endian floats at the firmware threshold, the numbers checked
// against the lists, and the live state.
#include "busframes.h"
#include "cppsqlite3db.h"
#include "gatewaylists.h"
#include "globals.h"
#include "logicdevice.h"
#include "logicentry.h"
#include "logictemplate21.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "zigbeewires.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

#include <cstring>

namespace {

using LogicSim::answer;
using LogicSim::contentOf;
using LogicSim::LogicDevice;
using LogicSim::sent;
using LogicSim::valuesOf;
using PageFixture::messages;
using PageFixture::waitIdle;

QByteArray hex(const char *text)
{
    return LogicSim::hex(text);
}

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
constexpr int subnet = 1;
constexpr int device = 100;

class Probe : public LogicTemplate21
{
public:
    using LogicTemplate21::LogicTemplate21;
    using LogicPage::commandTableWidget;
    using LogicPage::conditionStatusLabels;
    using LogicPage::flag;
    using LogicPage::items;
    using LogicPage::logicTableWidget;
    using LogicPage::pushButtonLogic;
    using LogicPage::pushButtonRefreshLogic;
};

// A gateway device record with its number at byte 75.
QByteArray wire(int size, int recordNo, const char *typeCode, const char *model, const char *name, int number)
{
    return ZigbeePeers::gatewayWire(size, recordNo, QByteArray("00124B0001020304"), typeCode, QByteArray(model),
                                    QByteArray(name), 1, {{75, QByteArray(1, char(number))}});
}

// The gateway's answers to the device-list frames: two records a frame.
struct GatewayFrames
{
    QHash<int, QList<QByteArray>> wires;
    QList<QByteArray> requests;
    QUdpSocket socket;

    QList<QByteArray> answer(const QByteArray &frame)
    {
        const int category = uchar(frame.at(10));
        const int page = uchar(frame.at(11));
        const QList<QByteArray> all = wires.value(category);
        const int pages = (all.size() + 1) / 2;
        QByteArray data = hex("0010");
        data.append(char(subnet)).append(char(device)).append(char(category)).append(char(page));
        const QList<QByteArray> records = all.mid(page * 2, 2);
        data.append(char(pages)).append(char(records.size()));
        for (const QByteArray &record : records)
            data.append(record);
        return {Bus::buildGatewayFrame(0x00B9, data)};
    }

    void attach(SimDevice *sim)
    {
        QObject::connect(sim, &SimDevice::requestReceived, sim, [this](const QByteArray &datagram) {
            if (datagram.size() < 14 || uchar(datagram.at(0)) != 0xCC || uchar(datagram.at(1)) != 0xCC)
                return;
            requests << datagram;
            for (const QByteArray &reply : answer(datagram))
                socket.writeDatagram(reply, QHostAddress::LocalHost, TestEnv::busPort());
        });
    }
};

int floatBits(float value)
{
    qint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

class TestGatewayLogicPage : public QObject
{
    Q_OBJECT

    SimDevice *sim = nullptr;
    LogicDevice logic;
    GatewayFrames *gateway = nullptr;

    std::unique_ptr<Probe> openRead(const QByteArray &firmware)
    {
        sim->setReply(0xEFFD, firmware);
        auto page = std::make_unique<Probe>();
        page->setDeviceContext(subnet, device, 0x80AF, QStringLiteral("1-100-Gateway"), QStringLiteral("Gateway"),
                               QString());
        page->refresh();
        waitIdle(page.get());
        return page;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        netStyle = 0;
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        sim = new SimDevice(deviceAddress, TestEnv::busPort(), subnet, device, 0x80AF, this);
        logic = LogicDevice();
        logic.status = QByteArray(64, '\0');
        logic.status[1] = 1;
        for (int i = 0; i < 32; ++i)
            logic.records[i] = QByteArray(68, '\0');
        logic.attach(sim);
        // Commands a page at a time: three, then one, each [index, type, subnet, device, 4 parameters].
        sim->setResponder(0xDC2B, [](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            if (c.at(1) == 0)
                return c.left(1).prepend(char(0xF8)) + hex("00 02 03 00 59 14 01 64 00 00 00 01 59 15 01 64 00 00 00"
                                                           " 02 59 16 01 64 00 00 00");
            return c.left(1).prepend(char(0xF8)) + hex("01 02 01 03 59 17 01 64 00 00 00");
        });
        gateway = new GatewayFrames;
        gateway->wires[0x11] = {wire(93, 1, "1101", "LD01", "Porch", 5)};
        // Three zones: two frames, joined in order; the last of a number is described.
        gateway->wires[0x12] = {wire(100, 2, "1203", "DS01", "Back door", 3), wire(100, 3, "1207", "PIR", "Hall", 9),
                                wire(100, 4, "1203", "DS02", "Cellar door", 3)};
        gateway->wires[0x17] = {wire(116, 5, "1301", "TH01", "Lounge air", 7)};
        gateway->attach(sim);
        zigbeeGatewayLists().clear(BusAddress{subnet, device});
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        delete sim;
        sim = nullptr;
        delete gateway;
        gateway = nullptr;
    }

    // Job 1 fills the empty lists in frames (the first as written out for
    // the lighting list of 1/100, page 0), the security list's two pages
    // joined in order; once they hold records they are not read again.
    void readsTheGatewayListsOnce()
    {
        auto page = openRead(QByteArray("Kez V1.09"));
        QVERIFY(!gateway->requests.isEmpty());
        QCOMPARE(gateway->requests.at(0).toHex(' '), hex("cc cc 00 0e 00 b8 00 10 01 64 11 00 48 82").toHex(' '));
        QList<QByteArray> asked;
        for (const QByteArray &frame : gateway->requests)
            asked << frame.mid(10, 2);
        asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
        QCOMPARE(asked, (QList<QByteArray>{hex("11 00"), hex("12 00"), hex("12 01"), hex("17 00")}));
        const auto zones = zigbeeGatewayLists().security.records(BusAddress{subnet, device});
        QCOMPARE(zones.size(), 3);
        QCOMPARE(zones.at(2).commentText(), QStringLiteral("Cellar door"));
        QVERIFY(sent(sim, 0x2024, 0x18).size() >= 1);

        gateway->requests.clear();
        auto again = openRead(QByteArray("Kez V1.09"));
        QVERIFY(gateway->requests.isEmpty());
        QCOMPARE(again->logicTableWidget->rowCount(), 5);
        // Both pages of the block's commands, numbered from their indexes.
        QCOMPARE(LogicSim::sent(sim, 0xDC2B).mid(0, 2), (QList<QByteArray>{hex("00 00"), hex("00 01")}));
        QStringList numbers;
        for (int row = 0; row < again->commandTableWidget->rowCount(); ++row)
            numbers << again->commandTableWidget->item(row, 0)->text() + '/' + again->commandTableWidget->item(row, 2)->text();
        QCOMPARE(numbers, (QStringList{"1/20", "2/21", "3/22", "4/23"}));
    }

    // The block's commands with their second page silent, cut inside its
    // record, or counting two records and carrying one: the read says so and
    // shows none of the first page's three either; read whole, all four.
    void commandPagesNotWhole_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("failure");
        QTest::newRow("second page silent") << 1 << "Refresh Command (Time Out)!";
        QTest::newRow("second page cut in its record") << 2 << "Failed To Refresh Command!";
        QTest::newRow("second page counting past its record") << 3 << "Failed To Refresh Command!";
    }

    void commandPagesNotWhole()
    {
        QFETCH(int, fault);
        QFETCH(QString, failure);
        auto failing = std::make_shared<int>(fault);
        sim->setResponder(0xDC2B, [failing](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            const QByteArray head = c.left(1).prepend(char(0xF8));
            if (c.at(1) == 0)
                return head + hex("00 02 03 00 59 14 01 64 00 00 00 01 59 15 01 64 00 00 00 02 59 16 01 64 00 00 00");
            if (*failing == 2)
                return head + hex("01 02 01 03 59 17");
            if (*failing == 3)
                return head + hex("01 02 02 03 59 17 01 64 00 00 00");
            return head + hex("01 02 01 03 59 17 01 64 00 00 00");
        });
        sim->setSilentWhen(0xDC2B, [failing](const QByteArray &c) { return *failing == 1 && c.at(1) == 1; });
        sim->setReply(0xEFFD, QByteArray("Kez V1.09"));
        Probe page;
        page.setDeviceContext(subnet, device, 0x80AF, QStringLiteral("1-100-Gateway"), QStringLiteral("Gateway"),
                              QString());
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QVERIFY(messages(said).contains(failure));
        QCOMPARE(page.commandTableWidget->rowCount(), 0);

        *failing = 0;
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.commandTableWidget->rowCount(), 4);
    }

    // The record at and below the environment threshold of type 0x80AF.
    void record_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("record");
        const char *head = "13 01 00 01 01 01";
        // Zone A 3 detected, light channel 5 on, flag A 201 on, Sunrise 1:30
        // before to 22:15, Monday and Sunday, OR after 17:59:59; environment
        // A 7: temperature 21.5 to 30. The end's offset byte 0, which
        // no item names, is put at "At Point" as a mode is picked.
        const char *middle = "00 fd 1f c9 01 f0 00 02 02 00 5a 01 01 05 37 03 03 01 00 00 05 01";
        QTest::newRow("1.09") << QByteArray("Kez V1.09")
                              << hex(head) + hex("80 ed") + hex(middle)
                                     + hex("07 01 00 00 ac 41 00 00 f0 41 00 00 00 00 00 00 00 00 00")
                                     + QByteArray(19, '\0');
        QTest::newRow("1.08") << QByteArray("Kez V1.08") << hex(head) + hex("80 6d") + hex(middle);
    }

    void record()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, record);
        auto page = openRead(firmware);
        page->logicTableWidgetItemClicked(page->logicTableWidget->item(1, 0));
        QVERIFY(waitIdle(page.get()));
        const bool environment = firmware.endsWith("1.09");
        QCOMPARE(!page->items().at(2)->groupBox()->isHidden(), environment);
        QCOMPARE(!page->conditionStatusLabels.at(7)->isHidden(), environment);
        const QVector<QVector<int>> values{
            {1, 3, 1}, {0, 0, 0},
            {1, 7, 1, floatBits(21.5f), floatBits(30.0f), 0, floatBits(0), floatBits(0)},
            {0, 0, 0, 0, 0, 0, 0, 0},
            {1, 5, 1}, {1, 201, 1}, {0, 240, 0}, {1, 1, 1, 1, 30, 0, 0, 22, 15}, {1, 1, 0, 0, 0, 0, 0, 1},
            {1, 0, 17, 59, 59}};
        for (int i = 0; i < values.size(); ++i)
            LogicSim::enter(page->items().at(size_t(i)), values.at(i).constData());
        LogicSim::typeComment(page->flag(0), QStringLiteral("Night"));
        // The zone is described from the list: the last record of its number.
        const QList<QLabel *> zoneLabels = page->items().at(0)->groupBox()->findChildren<QLabel *>();
        QCOMPARE(zoneLabels.last()->text(), QStringLiteral("Comment:Cellar door;Model:DS02;"));
        // The gateway's texts, never read as markup.
        QCOMPARE(zoneLabels.last()->textFormat(), Qt::PlainText);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(sim, 0x2024, 0x13).value(0).toHex(' '), record.toHex(' '));

        // Read back as sent, the environment as the page shows it.
        UserPrompt::setResponder([](const UserPrompt::Request &) { return answer(QMessageBox::No); });
        page->items().at(0)->reset();
        page->pushButtonRefreshLogic->click();
        QVERIFY(waitIdle(page.get()));
        for (int i = 0; i < values.size(); ++i) {
            const LogicItem *item = page->items().at(size_t(i)).get();
            if (!item->groupBox()->isHidden())
                QCOMPARE(valuesOf(item), values.at(i));
        }
        if (environment) {
            const QList<QLineEdit *> edits = page->items().at(2)->groupBox()->findChildren<QLineEdit *>();
            QCOMPARE((QStringList{edits.at(1)->text(), edits.at(2)->text()}), (QStringList{"21.5", "30.0"}));
        }
    }

    // Values the gateway holds beyond the limits the user types within
    // (a temperature below -100, a humidity above 100, a whole number past
    // what an int holds) show as held and go back untouched as held; typed,
    // they are still put back within the kind's limits.
    void environmentShownAsHeld()
    {
        const QByteArray environment = hex("07 01 00 00 fa c3 00 00 00 50 02 00 00 00 d1 00 00 80 51");
        logic.records[1] = hex("13 01 00 01 01 01 80 ed 00 fd 1f c9 01 f0 00 02 02 00 5a 01 00 05 37 03 03 01 00 00 05 01")
                           + environment + QByteArray(19, '\0');
        auto page = openRead(QByteArray("Kez V1.09"));
        page->logicTableWidgetItemClicked(page->logicTableWidget->item(1, 0));
        QVERIFY(waitIdle(page.get()));
        const QList<QLineEdit *> edits = page->items().at(2)->groupBox()->findChildren<QLineEdit *>();
        QCOMPARE((QStringList{edits.at(1)->text(), edits.at(2)->text(), edits.at(3)->text(), edits.at(4)->text()}),
                 (QStringList{"-500.0", "8589934592.0", "-34359738368", "68719476736"}));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(sim, 0x2024, 0x13).value(0).mid(30, 19).toHex(' '), environment.toHex(' '));
        PageFixture::typeInto(edits.at(1), QStringLiteral("-101"));
        QCOMPARE(edits.at(1)->text(), QStringLiteral("-100"));
    }

    // Environment A (7, listed) reading kind 11, which no item names: the
    // kind combo says 11 with no item current, and the untouched Save (also
    // after a pass by Tab) sends it as read, not refused for want of a type;
    // picked, the kind shown goes.
    void environmentKindNoItemNamesGoesAsRead_data()
    {
        QTest::addColumn<QString>("hands");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray read = hex("07 0b 00 00 a0 41 00 00 f0 41 02 00 00 00 00 00 00 c8 42");
        QTest::newRow("untouched") << "" << read;
        QTest::newRow("passed by Tab") << "tab" << read;
        QTest::newRow("Temperature picked")
            << "pick" << hex("07 01 00 00 a0 41 00 00 f0 41 02 00 00 00 00 00 00 c8 42");
    }

    void environmentKindNoItemNamesGoesAsRead()
    {
        QFETCH(QString, hands);
        QFETCH(QByteArray, saved);
        const QByteArray environment = hex("07 0b 00 00 a0 41 00 00 f0 41 02 00 00 00 00 00 00 c8 42");
        logic.records[1] = hex("13 01 00 01 01 01 80 80 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")
                           + environment + QByteArray(19, '\0');
        auto page = openRead(QByteArray("Kez V1.09"));
        page->show();
        QApplication::setActiveWindow(page.get());
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        page->logicTableWidgetItemClicked(page->logicTableWidget->item(1, 0));
        QVERIFY(waitIdle(page.get()));
        QComboBox *kind = page->items().at(2)->groupBox()->findChildren<QComboBox *>().value(0);
        QVERIFY(kind);
        QCOMPARE(kind->currentIndex(), -1);
        QCOMPARE(kind->placeholderText(), QStringLiteral("11"));
        if (hands == QLatin1String("tab")) {
            kind->setFocus();
            QTest::keyClick(kind, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(kind->currentIndex(), -1);
        }
        if (hands == QLatin1String("pick"))
            PageFixture::pick(kind, 1);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        sim->clearRequests();
        page->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(sim, 0x2024, 0x13).value(0).mid(30, 19).toHex(' '), saved.toHex(' '));
    }

    // A checked zone or environment the gateway does not list refuses the
    // save; nothing is sent.
    void unknownNumbersRefuseTheSave_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QVector<int>>("values");
        QTest::addColumn<QString>("message");
        QTest::newRow("zone") << 0 << QVector<int>{1, 4, 1} << "Zone no of zone A is invalid!";
        QTest::newRow("zone status") << 1 << QVector<int>{1, 9, -1} << "Please select status of zone B!";
        QTest::newRow("environment")
            << 3 << QVector<int>{1, 8, 1, 0, 0, 1, 0, 0} << "Environment no of environment B is invalid!";
    }

    void unknownNumbersRefuseTheSave()
    {
        QFETCH(int, item);
        QFETCH(QVector<int>, values);
        QFETCH(QString, message);
        auto page = openRead(QByteArray("Kez V1.09"));
        // A valid block: its editors take input.
        page->logicTableWidgetItemClicked(page->logicTableWidget->item(1, 0));
        QVERIFY(waitIdle(page.get()));
        const std::unique_ptr<LogicItem> &chosen = page->items().at(size_t(item));
        if (values.at(2) < 0) {
            // No status chosen: no read shows that, only the item emptied by
            // code; the user ticks it and types a listed zone.
            chosen->reset();
            PageFixture::clickBox(chosen->checkBox());
            PageFixture::typeInto(qobject_cast<QLineEdit *>(chosen->editors().at(1)), QString::number(values.at(1)));
        } else {
            LogicSim::enter(chosen, values.constData());
        }
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        sim->clearRequests();
        page->pushButtonLogic->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{message});
        QVERIFY(sent(sim, 0x2024, 0x13).isEmpty());
    }

    // The live state: the device clock in seconds since 1970, the zones
    // as their combos word them, the readings by kind.
    void conditionStatus()
    {
        // From the running time on: flags, clock, weekday, zones, channel, then kind and reading twice
        // for each environment.
        logic.liveStatus = hex("01 00 c9 01 f0 00 65 00 00 00 00 01 00 01"
                               " 01 00 00 ac 41 00 00 00 00 00"
                               " 00 00 00 00 00 05 00 00 c8 42");
        auto page = openRead(QByteArray("Kez V1.09"));
        QStringList lines;
        for (ThreadLabel *label : page->conditionStatusLabels)
            lines << label->text();
        QCOMPARE(lines, (QStringList{"Running time is 256 seconds", "Flag A NO.201 is On", "Flag B NO.240 is Off",
                                     "Current time:2023-09-12 06:06:56,Sunday", "Zone A Detected", "Zone B Normal",
                                     "Light channel status:On", "Environment A:Temperature(21.5\u00B0C)",
                                     "Environment B:CO2(100.00ppm)"}));
    }

    void registered()
    {
        registerKnownPages();
        QWidget parent;
        QVERIFY(qobject_cast<LogicPage *>(PageRegistry::create(QStringLiteral("LogicTemplate21"), &parent)));
        auto page = openRead(QByteArray("Kez V1.09"));
        page->resize(1600, 1100);
        const QString path = TestEnv::screenshotPath(QStringLiteral("LogicTemplate21.png"));
        QVERIFY(page->grab().save(path));
        qInfo("Screenshot: %s", qPrintable(path));
    }
};

QTEST_MAIN(TestGatewayLogicPage)
#include "tst_gatewaylogicpage.moc"
