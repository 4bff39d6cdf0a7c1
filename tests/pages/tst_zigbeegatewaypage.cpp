// The Zigbee gateway page against a simulated gateway on loopback: the
// firmware gates, what job 1 asks for and where a failed read stops it, the
// join window, the gateway's reports and the rows they mark, deletes and the
// project rows that go with them (read back with sqlite3), and the hand-over
// to a device dialog and back.
#include "broadcastsocket.h"
#include "busframes.h"
#include "buspeer.h"
#include "categorytables.h"
#include "cppsqlite3db.h"
#include "gatewaydialogtable.h"
#include "gatewaylists.h"
#include "globals.h"
#include "joinwindowblock.h"
#include "mainplatform.h"
#include "pagefixture.h"
#include "rotdeviceaddressconflictdlg.h"
#include "simdevice.h"
#include "spinreach.h"
#include "testenv.h"
#include "workingschema.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "zigbeedevicetemplate1.h"
#include "zigbeelightrows.h"
#include "zigbeeprojectrows.h"
#include "zigbeereportedrows.h"
#include "zigbeepeers.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QPushButton>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using namespace ZigbeePeers;

const QHostAddress gatewayAddress(QStringLiteral("127.0.0.2"));

QString sqlite(const QString &sql)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {workDatabase.databaseName(), sql});
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// A power-management record: channel at 75, online at 76.
QByteArray powerDevice(int recordNo, const QByteArray &address, int endpoint, int channel)
{
    return gatewayWire(102, recordNo, address, "1001", "PM", "Plug " + QByteArray::number(recordNo), endpoint,
                       {{75, QByteArray(1, char(channel)) + hex("01")}});
}

QByteArray rotPanel(int recordNo, const QByteArray &address, int subnet, int device)
{
    // Online at 75, the panel's address at 76 and 77, its bus type at 78.
    return gatewayWire(87, recordNo, address, "1601", "ROT", "Panel", 1,
                       {{75, hex("01") + QByteArray(1, char(subnet)) + QByteArray(1, char(device)) + hex("0123")}});
}

// A report of the gateway 1/2 to its subnet (device 0xFF) or to everyone.
QByteArray report(const QByteArray &content, uchar targetSubnet = 1, uchar targetDevice = 0xFF)
{
    return Bus::buildDatagram(QStringLiteral("127.0.0.2"), 1, 2, 0x2025, targetSubnet, targetDevice, content);
}

QStringList cells(const QTableWidget *table, int row, int columns = 6)
{
    QStringList texts;
    for (int c = 0; c < columns; ++c) {
        const QTableWidgetItem *item = table->item(row, c);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

QColor background(const QTableWidget *table, int row)
{
    return table->item(row, 0)->background().color();
}

} // namespace

// Record 2 (00AA) or 3 (00BB) of category under number, as the gateway
// sends it.
QByteArray reportedWire(int category, int recordNo, int number)
{
    static const QHash<int, QPair<int, const char *>> wires{
        {0x10, {102, "1001"}}, {0x11, {93, "1104"}}, {0x12, {100, "1201"}}, {0x13, {89, "1301"}}, {0x14, {90, "1401"}}};
    return gatewayWire(wires.value(category).first, recordNo, recordNo == 2 ? "00AA" : "00BB",
                       wires.value(category).second, "M", "C", 1, {{75, QByteArray(1, char(number))}});
}

// The gateway's kinds whose rows its reports move.
const QVector<ZigbeeReportedRows::Kind> reportedKinds{{"power management", 0x10, "tbl_project_light"},
                                                     {"light", 0x11, "tbl_project_light"},
                                                     {"sensor", 0x12, "tbl_project_sensor"},
                                                     {"curtain", 0x13, "tbl_project_curtain"},
                                                     {"AC", 0x14, "tbl_project_air_conditioner"}};

class TestZigbeeGatewayPage : public QObject
{
    Q_OBJECT

    SimDevice *sim = nullptr;
    GatewayLists served;
    QByteArray version = "Kez V1.06";
    QStringList asked;                    // "EFFD", bus sub-commands as hex, "frame 10" for a list frame
    QSet<int> silentCategories;           // list frames of these get no answer
    QHash<int, int> statusOf;             // sub-command → status of its reply
    QUdpSocket frameSender;

    QByteArray answer(quint16 operation, const QByteArray &content)
    {
        if (operation == 0xEFFD) {
            asked << QStringLiteral("EFFD");
            return version;
        }
        const int sub = uchar(content.at(0));
        asked << QString::fromLatin1(content.left(1).toHex());
        if (sub == 0xF6)
            return content.left(3) + QByteArray(1, char(statusOf.value(sub, 0xF8)));
        if (sub == 0x74 || sub == 0x79 || sub == 0x77 || sub == 0x78)
            return content.left(1) + QByteArray(1, char(statusOf.value(sub, 0xF8)));
        return QByteArray();
    }

    void frameArrived(const QByteArray &frame)
    {
        if (frame.size() < 14 || uchar(frame.at(0)) != 0xCC)
            return;
        const int category = uchar(frame.at(10));
        const int page = uchar(frame.at(11));
        asked << QStringLiteral("frame %1").arg(category, 2, 16);
        if (silentCategories.contains(category))
            return;
        QByteArray data = hex("0010");
        data.append(char(1)).append(char(2)).append(char(category)).append(char(page));
        const QList<QByteArray> records = served.page(category, page);
        data.append(char(qMax(1, served.pages(category)))).append(char(records.size()));
        for (const QByteArray &record : records)
            data.append(record);
        frameSender.writeDatagram(Bus::buildGatewayFrame(0x00B9, data), QHostAddress::LocalHost, TestEnv::busPort());
    }

    std::unique_ptr<ZigbeeDeviceTemplate1> openPage(int type)
    {
        auto page = std::make_unique<ZigbeeDeviceTemplate1>();
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-Gateway"), QStringLiteral("GW"), QString());
        page->refresh();
        if (!waitIdle(page.get()))
            return nullptr;
        return page;
    }

    // The page with wire the one device of the category at index, its row selected.
    std::unique_ptr<ZigbeeDeviceTemplate1> openOnRow(int index, const QByteArray &wire)
    {
        served.wires[0x10 + index] = {wire};
        auto page = openPage(0x80B5);
        if (!page)
            return nullptr;
        page->categoryTables()->radio(index)->click();
        if (!waitIdle(page.get()) || page->categoryTables()->table(index)->rowCount() != 1)
            return nullptr;
        page->categoryTables()->table(index)->selectRow(0);
        return page;
    }

    static int visibleRadios(ZigbeeDeviceTemplate1 *page)
    {
        int count = 0;
        for (int i = 0; i < 9; ++i)
            count += page->categoryTables()->isCategoryVisible(i) ? 1 : 0;
        return count;
    }

    static bool deliver(const QByteArray &datagram) { return BusPeer::deliver(datagram); }

    bool boxAnswered = false;
    // A modal box opened before the events are next processed is answered Yes.
    void answerYes()
    {
        boxAnswered = false;
        QTimer::singleShot(0, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxAnswered = true;
                box->button(QMessageBox::Yes)->click();
            }
        });
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        receiveDatabase.setDatabaseName(workDatabase.databaseName());
    }

    void init()
    {
        netStyle = 0;
        QVERIFY(TestEnv::openLoopbackBus(gatewayAddress.toString()));
        sim = new SimDevice(gatewayAddress, TestEnv::busPort(), 1, 2, 0x80B5, this);
        for (quint16 operation : {0xEFFD, 0x2024})
            sim->setResponder(operation, [this, operation](const QByteArray &d) {
                return answer(operation, d.mid(25, uchar(d.at(16)) - 11));
            });
        connect(sim, &SimDevice::requestReceived, this, &TestZigbeeGatewayPage::frameArrived);
        zigbeeGatewayLists().clear(BusAddress{1, 2});
        // Whose rows are whose lasts in the working database: each case starts with none known.
        ZigbeeProjectRows::forgetMovedRows(BusAddress{1, 2});
        served = GatewayLists();
        version = "Kez V1.06";
        asked.clear();
        silentCategories.clear();
        statusOf.clear();
        ZigbeeDialogs<PowerManagementRecord>::clear();
        ZigbeeDialogs<RotRecord>::clear();
    }

    void cleanup()
    {
        delete sim;
        sim = nullptr;
        busSocket.closeSockets();
    }

    void firmwareGates_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("radios");
        QTest::addColumn<bool>("byRecordNo");
        QTest::addColumn<bool>("powerOnStatus");
        QTest::addColumn<QString>("afterJoinReport");   // the label after [F3 00 78]
        QTest::addColumn<bool>("counting");
        QTest::newRow("0x80AF 1.01") << 0x80AF << QByteArray("Kez V1.01") << 6 << false << false << QString() << false;
        QTest::newRow("0x80AF 1.02") << 0x80AF << QByteArray("Kez V1.02") << 8 << false << false << QString() << false;
        QTest::newRow("0x80AF 1.04") << 0x80AF << QByteArray("Kez V1.04") << 8 << false << false << QString("120") << false;
        QTest::newRow("0x80AF 1.05") << 0x80AF << QByteArray("Kez V1.05") << 8 << false << true << QString("120") << false;
        QTest::newRow("0x80AF 1.06") << 0x80AF << QByteArray("Kez V1.06") << 9 << true << true << QString("120") << true;
        QTest::newRow("0x80AF 1.32") << 0x80AF << QByteArray("Kez V1.32") << 9 << true << true << QString("120") << true;
        QTest::newRow("0x80B5 1.00") << 0x80B5 << QByteArray("Kez V1.00") << 9 << true << true << QString("120") << true;
    }

    void firmwareGates()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(int, radios);
        QFETCH(bool, byRecordNo);
        QFETCH(bool, powerOnStatus);
        QFETCH(QString, afterJoinReport);
        QFETCH(bool, counting);
        version = firmware;
        served.wires[0x10] = {powerDevice(0x0101, "00AA", 1, 3)};
        bool handedPowerOn = !powerOnStatus;
        ZigbeeDialogs<PowerManagementRecord>::add(ZigbeeDialogs<PowerManagementRecord>::anyModel,
            [&handedPowerOn](QWidget *, const ZigbeeDialogContext &context, PowerManagementRecord &) {
                handedPowerOn = context.powerOnStatusSupported;
                return 0u;
            });
        auto page = openPage(type);
        QVERIFY(page);
        QCOMPARE(visibleRadios(page.get()), radios);
        QCOMPARE(page->tableMenuTexts().contains(QStringLiteral("&Delete Selected Devices By Record NO")), byRecordNo);
        page->openRow(0, 0x0101);
        QCOMPARE(handedPowerOn, powerOnStatus);
        QVERIFY(deliver(report(hex("F30078"))));
        QCOMPARE(page->joinWindow()->shownText(), afterJoinReport);
        QCOMPARE(page->joinWindow()->isCounting(), counting);
        // A closed window closes the display everywhere the report is heard.
        QVERIFY(deliver(report(hex("F30000"))));
        QCOMPARE(page->joinWindow()->shownText(), QString());
    }

    // The table menu by category; an upgrade wants exactly one row.
    void tableMenus()
    {
        auto page = openPage(0x80B5);
        QVERIFY(page);
        const QString byAddress = QStringLiteral("&Delete Selected Devices By Address");
        const QString byNumber = QStringLiteral("&Delete Selected Devices By Record NO");
        const QString battery = QStringLiteral("&Refresh Device Battery Info");
        const QString ota = QStringLiteral("&OTA Upgrade");
        const QString rot = QStringLiteral("&ROT Upgrade");
        const QList<QStringList> expected{
            {byAddress, byNumber, ota}, {byAddress, byNumber, ota}, {byAddress, byNumber, battery, ota},
            {byAddress, byNumber, ota}, {byAddress, byNumber, ota}, {byAddress, byNumber, ota},
            {byAddress, byNumber, rot}, {byAddress, byNumber, battery, ota}, {byAddress, byNumber, ota}};
        for (int i = 0; i < 9; ++i) {
            page->categoryTables()->radio(i)->click();
            QVERIFY(waitIdle(page.get()));
            QCOMPARE(page->tableMenuTexts(), expected.at(i));
        }
        page->categoryTables()->radio(0)->click();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->onOtaUpgrade();
        QCOMPARE(messages(said), QStringList{"Please select device to upgrade one by one!"});
    }

    // Job 1: firmware, join-window state, then power management, lighting
    // and curtains; lighting is then shown from memory.
    void readAllOrder()
    {
        served.wires[0x10] = {powerDevice(0x0101, "00AA", 1, 3)};
        auto page = openPage(0x80B5);
        QVERIFY(page);
        QCOMPARE(asked, (QStringList{"EFFD", "f3", "frame 10", "frame 11", "frame 13"}));
        QCOMPARE(cells(page->categoryTables()->table(0), 0),
                 (QStringList{"257", "Plug 257", "PM", "1CH-Plug(1001)", "00AA", "1"}));
        QCOMPARE(page->categoryTables()->table(0)->item(0, 6)->text(), QStringLiteral("3"));
        asked.clear();
        page->categoryTables()->radio(1)->click();
        QVERIFY(waitIdle(page.get()));
        // Only the join-window state is asked again (sent without waiting).
        QTRY_COMPARE(asked, QStringList{"f3"});
        QVERIFY(page->categoryTables()->table(1)->isVisibleTo(page.get()));
    }

    void failedReadStops()
    {
        silentCategories << 0x10;
        auto page = openPage(0x80B5);
        QVERIFY(page);
        QCOMPARE(asked.filter(QStringLiteral("frame")), (QStringList{"frame 10", "frame 10", "frame 10"}));
        QVERIFY(!page->isCategoryRead(0));
        QVERIFY(!page->isCategoryRead(1));
    }

    // Each list read well, then read again ("Read Status From Converter")
    // with one list frame unanswered: power management, lighting and
    // curtains are read together, so one failing leaves all three unread.
    // The checked list shows no row, and a row of it opened opens no window:
    // nothing goes out, and the page says the list must be read again.
    void failedRereadOpensNoWindow_data()
    {
        QTest::addColumn<int>("checked");     // the category button
        QTest::addColumn<int>("silent");      // the list frame unanswered
        QTest::newRow("power management, lighting silent") << 0 << 0x11;
        QTest::newRow("curtains, power management silent") << 3 << 0x10;
        QTest::newRow("curtains, curtains silent") << 3 << 0x13;
        QTest::newRow("lighting, curtains silent") << 1 << 0x13;
        QTest::newRow("lighting, lighting silent") << 1 << 0x11;
        QTest::newRow("security, security silent") << 2 << 0x12;
        QTest::newRow("ACs, ACs silent") << 4 << 0x14;
    }

    void failedRereadOpensNoWindow()
    {
        QFETCH(int, checked);
        QFETCH(int, silent);
        registerGatewayDialogs();
        for (int category : {0x10, 0x11, 0x12, 0x13, 0x14})
            served.wires[category] = {reportedWire(category, 2, 4)};
        auto page = openPage(0x80B5);
        QVERIFY(page);
        QVERIFY(showCategory(*page, checked));
        QTableWidget *table = page->categoryTables()->table(checked);
        QCOMPARE(table->rowCount(), 1);
        silentCategories << silent;
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        page->rereadCategory();
        QVERIFY(waitIdle(page.get()));
        QTRY_COMPARE(table->rowCount(), 0);
        QVERIFY(!page->isCategoryRead(checked));
        QVERIFY(!messages(spoken).isEmpty() && !messages(spoken).contains(QStringLiteral("Success!")));
        sim->clearRequests();
        QStringList said;
        QCOMPARE(windowOpenedFromRow(*page, checked, 2, said), QString());
        QCOMPARE(said, QStringList{DevicePage::notReadYet});
        QCOMPARE(sim->requests(), QList<QByteArray>());
        // Nor a button beside the list: Channel Linking and the colour
        // clearing take no input; the read stays at hand.
        QStringList held;
        for (QPushButton *button : page->findChildren<QPushButton *>()) {
            if (!button->isEnabled())
                held << button->text();
            else if (button->text() == QLatin1String("Read Status From Converter"))
                held << QStringLiteral("read at hand");
        }
        for (const char *text : {"Channel Linking", "Clear New Devices Color", "Clear Changing Devices Color",
                                 "read at hand"})
            QVERIFY2(held.contains(QLatin1String(text)), text);
    }

    // Reports of the gateway: a new device is a green row and a count; the same
    // device under a new record NO. stays one row; a state report of a device
    // no list holds changes nothing; a report to the tool itself is no report.
    void reports()
    {
        auto page = openPage(0x80B5);
        QVERIFY(page);
        QTableWidget *table = page->categoryTables()->table(0);
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(deliver(report(gatewayDetailContent(0x7B, 0x10, powerDevice(0x0005, "00BB", 1, 9)))));
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(cells(table, 0).first(), QStringLiteral("5"));
        QCOMPARE(background(table, 0), QColor(Qt::green));
        QCOMPARE(table->item(0, 0)->foreground().color(), QColor(Qt::black));
        QCOMPARE(page->categoryTables()->radio(0)->text(), QStringLiteral("Power Management Device(1)"));
        // The same address and endpoint under another record NO.: its one row
        // takes the number at once, not only after a rebuild.
        QVERIFY(deliver(report(gatewayDetailContent(0x7B, 0x10, powerDevice(0x0006, "00BB", 1, 9)))));
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(cells(table, 0), (QStringList{"6", "Plug 6", "PM", "1CH-Plug(1001)", "00BB", "1"}));
        page->slotsUpdateList();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(cells(table, 0).first(), QStringLiteral("6"));
        QCOMPARE(page->categoryTables()->radio(0)->text(), QStringLiteral("Power Management Device(1)"));
        // A state report for a device nobody knows.
        QVERIFY(deliver(report(gatewayDetailContent(0x73, 0x10, powerDevice(0x0007, "00CC", 1, 2)))));
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(zigbeeGatewayLists().powerManagement.records(BusAddress{1, 2}).size(), 1);
        // The known one turns yellow; a detail reply to the tool's own address is not a report.
        QVERIFY(deliver(report(gatewayDetailContent(0x73, 0x10, powerDevice(0x0006, "00BB", 1, 9)))));
        QCOMPARE(background(table, 0), QColor(Qt::yellow));
        // A state report that renumbers it: still one row, now 0x000A.
        QVERIFY(deliver(report(gatewayDetailContent(0x73, 0x10, powerDevice(0x000A, "00BB", 1, 9)))));
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(cells(table, 0).mid(0, 2), (QStringList{"10", "Plug 10"}));
        QCOMPARE(background(table, 0), QColor(Qt::yellow));
        QVERIFY(deliver(report(gatewayDetailContent(0x7B, 0x10, powerDevice(0x0008, "00DD", 1, 4)), 1, 254)));
        QCOMPARE(table->rowCount(), 1);
        // A category that is none is passed over.
        QVERIFY(deliver(report(gatewayDetailContent(0x7B, 0x18, powerDevice(0x0009, "00EE", 1, 4)))));
        QCOMPARE(zigbeeGatewayLists().powerManagement.records(BusAddress{1, 2}).size(), 1);
        // The clear button gives the row the page's colour back and the plain radio text.
        page->pushButtonClearChangingDevicesColor_clicked();
        page->pushButtonClearNewDevicesColor_clicked();
        QCOMPARE(background(table, 0), page->palette().color(QPalette::Base));
        QCOMPARE(page->categoryTables()->radio(0)->text(), QStringLiteral("Power Management Device"));
    }

    // The join window: the page opens it and counts from 254; the gateway's
    // broadcast closes it; a refusal leaves it closed.
    void joinWindow()
    {
        auto page = openPage(0x80B5);
        QVERIFY(page);
        JoinWindowBlock *join = page->joinWindow();
        join->joinButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(asked.last(), QStringLiteral("78"));
        QCOMPARE(join->shownText(), QStringLiteral("254"));
        QCOMPARE(join->joinButton()->text(), QStringLiteral("Close Join Window"));
        join->tick();
        QCOMPARE(join->shownText(), QStringLiteral("253"));
        QVERIFY(deliver(report(hex("77F8"), 0xFF, 0xFF)));
        QCOMPARE(join->shownText(), QString());
        QCOMPARE(join->joinButton()->text(), QStringLiteral("Open Join Window"));
        QVERIFY(deliver(report(hex("78F5"), 0xFF, 0xFF)));
        QVERIFY(!join->isOpen());
        statusOf[0x78] = 0xF5;
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        join->joinButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Failed To Open Join Window!"});
        QCOMPARE(join->joinButton()->text(), QStringLiteral("Open Join Window"));
        // The countdown ends by itself.
        join->setOpen(true, page->gateway());
        for (int i = 0; i < 253; ++i)
            join->tick();
        QCOMPARE(join->shownText(), QStringLiteral("1"));
        join->tick();
        QCOMPARE(join->shownText(), QString());
        QVERIFY(!join->isOpen());
    }

    // Deleting by address removes every endpoint of the address with its
    // project lights, and nothing else; a refusal removes nothing.
    void deleteByAddress_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("recordsLeft");
        QTest::addColumn<QString>("lightsLeft");
        QTest::addColumn<bool>("projectBroken");
        QTest::newRow("deleted") << 0xF8 << QString("Success!") << 1 << QString("12|1|2|5") << false;
        QTest::newRow("refused") << 0xF5 << QString("Failed To Delete Selected Device!") << 3
                                 << QString("10|1|2|3\n11|1|2|4\n12|1|2|5") << false;
        // The gateway deleted the devices, the project could not follow: said, never "Success!".
        QTest::newRow("project rows fail") << 0xF8 << QString("Failed To Delete The Project Rows Of The Deleted Devices!")
                                           << 1 << QString() << true;
    }

    void deleteByAddress()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(int, recordsLeft);
        QFETCH(QString, lightsLeft);
        QFETCH(bool, projectBroken);
        workDatabase.execDML(QStringLiteral("delete from tbl_project_light"));
        if (projectBroken)
            workDatabase.execDML(QStringLiteral("drop table tbl_project_light"));
        else
            workDatabase.execDML(QStringLiteral("insert into tbl_project_light(light_id,subnet_id,device_id,channel) "
                                                "values(10,1,2,3),(11,1,2,4),(12,1,2,5)"));
        served.wires[0x10] = {powerDevice(1, "00AA", 1, 3), powerDevice(2, "00AA", 2, 4), powerDevice(3, "00BB", 1, 5)};
        statusOf[0x74] = status;
        auto page = openPage(0x80B5);
        QVERIFY(page);
        page->categoryTables()->table(0)->selectRow(0);
        asked.clear();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(page->startJob(ZigbeeDeviceTemplate1::DeleteSelectedByAddress));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(asked, QStringList{"74"});
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(zigbeeGatewayLists().powerManagement.records(BusAddress{1, 2}).size(), recordsLeft);
        if (!projectBroken)
            QCOMPARE(sqlite(QStringLiteral("select light_id,subnet_id,device_id,channel from tbl_project_light order by light_id")),
                     lightsLeft);
        QCOMPARE(page->categoryTables()->table(0)->rowCount(), recordsLeft);
        if (projectBroken) {
            QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("no such table: tbl_project_light")), QString());
            QVERIFY(workDatabase.execDML(createTableStatement(QStringLiteral("tbl_project_light"))));
        }
    }

    // A deleted security, curtain or AC device takes its project rows with
    // it: the sensor of its zone, the curtain of its switch_no (never one
    // whose second switch has the number), the AC of its channel (never the
    // floor heating, air_conditioner_no 2, on the same channel).
    void deleteProjectRows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QString>("sensors");
        QTest::addColumn<QString>("curtains");
        QTest::addColumn<QString>("acs");
        const QString allSensors = QStringLiteral("1|2|3\n1|2|4\n1|9|3");
        const QString allCurtains = QStringLiteral("1|2|3|0\n1|2|4|3\n1|9|3|0");
        const QString allAcs = QStringLiteral("1|2|3|1\n1|2|3|2\n1|2|4|1\n1|9|3|1");
        // Zone, curtain and AC NO. 3 at offset 75, online at 76.
        QTest::newRow("security") << 2 << gatewayWire(100, 0x21, "00AA", "1201", "Door", "Door", 1, {{75, hex("0301")}})
                                  << "1|2|4\n1|9|3" << allCurtains << allAcs;
        QTest::newRow("curtain") << 3 << gatewayWire(89, 0x22, "00AA", "1301", "Blind", "Blind", 1, {{75, hex("0301")}})
                                 << allSensors << "1|2|4|3\n1|9|3|0" << allAcs;
        QTest::newRow("fan temperature")
            << 4 << gatewayWire(90, 0x23, "00AA", "1401", "AC", "AC", 1, {{75, hex("0301")}}) << allSensors
            << allCurtains << "1|2|3|2\n1|2|4|1\n1|9|3|1";
    }

    void deleteProjectRows()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, wire);
        for (const char *table : {"tbl_project_sensor", "tbl_project_curtain", "tbl_project_air_conditioner"})
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1").arg(QLatin1String(table))));
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_sensor(subnet_id,device_id,channel) "
                                                    "values(1,2,3),(1,2,4),(1,9,3)")));
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_curtain(subnet_id,device_id,switch_no,"
                                                    "switch_no_2) values(1,2,3,0),(1,2,4,3),(1,9,3,0)")));
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_air_conditioner(subnet_id,device_id,"
                                                    "channel,air_conditioner_no) values(1,2,3,1),(1,2,3,2),(1,2,4,1),"
                                                    "(1,9,3,1)")));
        auto page = openOnRow(index, wire);
        QVERIFY(page);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(page->startJob(ZigbeeDeviceTemplate1::DeleteSelectedByRecordNO));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QTEST(sqlite(QStringLiteral("select subnet_id,device_id,channel from tbl_project_sensor order by device_id,channel")), "sensors");
        QTEST(sqlite(QStringLiteral("select subnet_id,device_id,switch_no,switch_no_2 from tbl_project_curtain order by device_id,switch_no")), "curtains");
        QTEST(sqlite(QStringLiteral("select subnet_id,device_id,channel,air_conditioner_no from tbl_project_air_conditioner order by device_id,channel,"
                                    "air_conditioner_no")),
              "acs");
    }

    // Deleting by record NO. sends the number and removes that record only.
    void deleteByRecordNo()
    {
        served.wires[0x10] = {powerDevice(0x0102, "00AA", 1, 3), powerDevice(0x0103, "00AA", 2, 4)};
        auto page = openPage(0x80B5);
        QVERIFY(page);
        page->categoryTables()->table(0)->selectRow(1);
        QVERIFY(page->startJob(ZigbeeDeviceTemplate1::DeleteSelectedByRecordNO));
        QVERIFY(waitIdle(page.get()));
        const QByteArray sent = BusPeer::contents(*sim, 0x2024).last();
        QCOMPARE(sent, hex("740103"));
        const auto left = zigbeeGatewayLists().powerManagement.records(BusAddress{1, 2});
        QCOMPARE(left.size(), 1);
        QCOMPARE(int(left.first().recordNo), 0x0102);
    }

    // Gateway 1/5 picked in the page's Device combo while it is silent: no
    // table shows 1/2's rows any more, and no delete sends 1/5 a row of
    // 1/2's (record 2 there is whatever device holds it); each says why.
    void silentGatewayPicked()
    {
        served.wires[0x10] = {powerDevice(1, "00AA", 1, 3), powerDevice(2, "00BB", 1, 4)};
        auto page = openPage(0x80B5);
        QVERIFY(page);
        QCOMPARE(page->categoryTables()->table(0)->rowCount(), 2);
        page->categoryTables()->table(0)->selectRow(1);
        QCOMPARE(pickSilent(*page, *sim, 0x80B5, QStringLiteral("1-5-GW5"), 5), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        sim->clearRequests();
        // A delete question would be answered Yes; none is asked.
        answerYes();
        page->onDeleteSelectedByRecordNO();
        page->onDeleteSelectedByAddress();
        QCoreApplication::processEvents();
        QVERIFY(!boxAnswered);
        QVERIFY(page->startJob(ZigbeeDeviceTemplate1::DeleteSelectedByRecordNO));
        QVERIFY(waitIdle(page.get()));
        QVERIFY(page->startJob(ZigbeeDeviceTemplate1::DeleteSelectedByAddress));
        QVERIFY(waitIdle(page.get()));
        const QString why = QStringLiteral("Please select device you want to delete!");
        QCOMPARE(messages(said), QStringList(QVector<QString>(4, why).toList()));
        QCOMPARE(sentTo(*sim, 1, 5, 0x74), QList<QByteArray>());
        QCOMPARE(sentTo(*sim, 1, 2, 0x74), QList<QByteArray>());
    }

    // The page's lists of the gateway gone (another window of it disbanded
    // its network) while a row still stands selected: every action on rows
    // takes its rows from what the lists hold, so none goes out; each says
    // the lists must be read again.
    void rowsNotListedGoNowhere_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("power management") << 0 << powerDevice(2, "00BB", 1, 4);
        // A door sensor: zone 3 at 75, online at 76.
        QTest::newRow("security") << 2 << gatewayWire(100, 2, "00BB", "1201", "Door", "Door", 1, {{75, hex("0301")}});
    }

    void rowsNotListedGoNowhere()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, wire);
        auto page = openOnRow(index, wire);
        QVERIFY(page);
        zigbeeGatewayLists().clear(BusAddress{1, 2});
        sim->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        answerYes();
        page->onDeleteSelectedByRecordNO();
        page->onDeleteSelectedByAddress();
        QVERIFY(waitIdle(page.get()));
        QCoreApplication::processEvents();
        QVERIFY(!boxAnswered);
        for (int job : {int(ZigbeeDeviceTemplate1::DeleteSelectedByRecordNO),
                        int(ZigbeeDeviceTemplate1::DeleteSelectedByAddress)}) {
            QVERIFY(page->startJob(job));
            QVERIFY(waitIdle(page.get()));
        }
        int refusals = 4;
        if (index == 2) {
            page->onRefreshDeviceBatteryInfo();
            QVERIFY(page->startJob(ZigbeeDeviceTemplate1::RefreshDeviceBatteryInfo));
            QVERIFY(waitIdle(page.get()));
            refusals += 2;
        }
        const QString why = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");
        QCOMPARE(messages(said), QStringList(QVector<QString>(refusals, why).toList()));
        QCOMPARE(BusPeer::contents(*sim, 0x2024), QList<QByteArray>());
    }

    // The delete-by-address question is open on the row of 00AA (record 1)
    // while the gateway's lists change under it: a report renumbers it (the
    // row follows), or another window of the gateway reads its lists again
    // and finds 00AA under another number or gone (this window's row still
    // shows record 1 of 00AA). Yes deletes what the lists hold under the
    // row's number, and refuses with a word where they hold nothing; the
    // row's own cells never go out.
    void deleteAfterListsChangedUnderQuestion_data()
    {
        QTest::addColumn<bool>("byReport");
        QTest::addColumn<QList<QByteArray>>("relisted");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QString>("message");
        const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");
        // The address goes as 16 bytes of its text, zero-filled.
        const QByteArray deleteOf00AA = hex("74") + QByteArray("00AA").leftJustified(16, '\0');
        QTest::newRow("reported renumbered") << true << QList<QByteArray>{powerDevice(5, "00AA", 1, 3)}
                                             << QList<QByteArray>{deleteOf00AA} << QString("Success!");
        QTest::newRow("read again renumbered") << false << QList<QByteArray>{powerDevice(5, "00AA", 1, 3), powerDevice(2, "00BB", 1, 4)}
                                               << QList<QByteArray>() << notRead;
        QTest::newRow("read again gone") << false << QList<QByteArray>{powerDevice(2, "00BB", 1, 4)}
                                         << QList<QByteArray>() << notRead;
        QTest::newRow("read again kept") << false << QList<QByteArray>{powerDevice(1, "00AA", 1, 3), powerDevice(2, "00BB", 1, 4)}
                                         << QList<QByteArray>{deleteOf00AA} << QString("Success!");
    }

    void deleteAfterListsChangedUnderQuestion()
    {
        QFETCH(bool, byReport);
        QFETCH(QList<QByteArray>, relisted);
        served.wires[0x10] = {powerDevice(1, "00AA", 1, 3), powerDevice(2, "00BB", 1, 4)};
        auto page = openPage(0x80B5);
        QVERIFY(page);
        QTableWidget *table = page->categoryTables()->table(0);
        table->selectRow(0);
        QCOMPARE(cells(table, 0).mid(0, 5), (QStringList{"1", "Plug 1", "PM", "1CH-Plug(1001)", "00AA"}));
        sim->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        bool answered = false;
        std::unique_ptr<ZigbeeDeviceTemplate1> other;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (byReport) {
                deliver(report(gatewayDetailContent(0x73, 0x10, relisted.first())));
            } else {
                served.wires[0x10] = relisted;
                other = openPage(0x80B5);
            }
            answered = true;
            box->button(QMessageBox::Yes)->click();
        });
        page->onDeleteSelectedByAddress();
        QVERIFY(answered);
        QVERIFY(byReport || other);
        if (byReport)
            QCOMPARE(cells(table, 0).mid(0, 5), (QStringList{"5", "Plug 5", "PM", "1CH-Plug(1001)", "00AA"}));
        else
            QCOMPARE(cells(table, 0).mid(0, 5), (QStringList{"1", "Plug 1", "PM", "1CH-Plug(1001)", "00AA"}));
        QVERIFY(waitIdle(page.get()));
        QTEST(sentTo(*sim, 1, 2, 0x74), "sent");
        QTEST(messages(said).join(QLatin1Char('|')), "message");
    }

    // Battery refresh: only for security and environment devices.
    void batteryOnlyForSensors()
    {
        served.wires[0x10] = {powerDevice(1, "00AA", 1, 3)};
        auto page = openPage(0x80B5);
        QVERIFY(page);
        page->categoryTables()->table(0)->selectRow(0);
        asked.clear();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(page->startJob(ZigbeeDeviceTemplate1::RefreshDeviceBatteryInfo));
        QVERIFY(waitIdle(page.get()));
        QVERIFY(asked.isEmpty());
        QVERIFY(said.isEmpty());
    }

    // A panel deleted by address leaves the main window; one by record NO. does not.
    void rotPanelsLeaveByAddress_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<int>("closed");
        QTest::newRow("by address") << int(ZigbeeDeviceTemplate1::DeleteSelectedByAddress) << 1;
        QTest::newRow("by record NO.") << int(ZigbeeDeviceTemplate1::DeleteSelectedByRecordNO) << 0;
    }

    void rotPanelsLeaveByAddress()
    {
        QFETCH(int, job);
        QFETCH(int, closed);
        served.wires[0x16] = {rotPanel(7, "00AA", 1, 20)};
        auto page = openPage(0x80B5);
        QVERIFY(page);
        page->categoryTables()->radio(6)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->categoryTables()->table(6)->rowCount(), 1);
        page->categoryTables()->table(6)->selectRow(0);
        QSignalSpy closes(&busSocket, &BroadcastSocket::signalsClose);
        QVERIFY(page->startJob(job));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(closes.size(), closed);
        if (closed)
            QCOMPARE((QList<int>{closes.first().at(0).toInt(), closes.first().at(1).toInt()}), (QList<int>{1, 20}));
    }

    // Two panels on one address both show the conflict picture.
    void rotConflictPicture()
    {
        served.wires[0x16] = {rotPanel(7, "00AA", 1, 20), rotPanel(8, "00BB", 1, 20), rotPanel(9, "00CC", 1, 21)};
        auto page = openPage(0x80B5);
        QVERIFY(page);
        page->categoryTables()->radio(6)->click();
        QVERIFY(waitIdle(page.get()));
        QTableWidget *table = page->categoryTables()->table(6);
        QCOMPARE(table->rowCount(), 3);
        const QString picture = QStringLiteral("<img src=':/myImages/png/conflict.png'");
        for (int row = 0; row < 3; ++row) {
            auto *label = qobject_cast<QLabel *>(table->cellWidget(row, 6));
            QVERIFY(label);
            QCOMPARE(label->text().contains(picture), row < 2);
            QVERIFY(label->text().contains(QStringLiteral("\"0X0123\"")));
        }
    }

    // The conflict dialog: a saved free address opens the panel's window there;
    // a refused save or one outside 1-254 opens nothing; an offline panel cannot be changed.
    void rotConflictSave_data()
    {
        QTest::addColumn<QString>("subnet");
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("opened");
        QTest::newRow("saved") << "1" << "21" << 0xF8 << hex("F600070114" "0115") << "Success!" << QList<int>{1, 21, 0x0123};
        QTest::newRow("refused") << "1" << "21" << 0xF5 << hex("F600070114" "0115") << "Failed To Save Address!" << QList<int>();
        QTest::newRow("device 255") << "1" << "300" << 0xF8 << QByteArray() << "Please input subnet id and device id!" << QList<int>();
        QTest::newRow("subnet 0") << "" << "21" << 0xF8 << QByteArray() << "Please input subnet id and device id!" << QList<int>();
    }

    void rotConflictSave()
    {
        QFETCH(QString, subnet);
        QFETCH(QString, device);
        QFETCH(int, status);
        QFETCH(QByteArray, sent);
        QFETCH(QString, message);
        QFETCH(QList<int>, opened);
        statusOf[0xF6] = status;
        served.wires[0x16] = {rotPanel(7, "00AA", 1, 20), rotPanel(8, "00BB", 1, 20)};
        auto page = openPage(0x80B5);
        QVERIFY(page);
        page->categoryTables()->radio(6)->click();
        QVERIFY(waitIdle(page.get()));
        QStringList said;
        // The real dialog, driven as a person would, in place of its modal run.
        ZigbeeDialogs<RotRecord>::add(ZigbeeDialogs<RotRecord>::anyModel,
            [&](QWidget *parent, const ZigbeeDialogContext &context, RotRecord &record) -> unsigned {
                ROTDeviceAddressConflictDlg dialog(parent);
                dialog.setDeviceContext(context.gateway.subnetId, context.gateway.deviceId, context.gateway.deviceType,
                                        context.info, context.model, context.description);
                dialog.deviceRecord = record;
                dialog.showRecord();
                if (dialog.offlineShown())
                    return 0u;
                connect(&dialog, &MyDialog::signalsMessage, this, [&said](const QString &text) { said << text; });
                dialog.subnetEdit()->setText(subnet);
                dialog.deviceEdit()->setText(device);
                dialog.saveButton()->click();
                waitIdle(&dialog);
                record = dialog.deviceRecord;
                return dialog.addressSaved ? 1u : 0u;
            });
        QSignalSpy opens(&busSocket, &BroadcastSocket::signalsOpen);
        const int before = BusPeer::contents(*sim, 0x2024).size();
        page->openRow(6, 7);
        const QList<QByteArray> contents = BusPeer::contents(*sim, 0x2024).mid(before);
        QCOMPARE(contents.value(0), sent);
        QCOMPARE(said, QStringList{message});
        QList<int> openedAt;
        if (!opens.isEmpty())
            openedAt = {opens.first().at(0).toInt(), opens.first().at(1).toInt(), opens.first().at(2).toInt()};
        QCOMPARE(openedAt, opened);
        // After the save neither panel conflicts any more.
        auto *label = qobject_cast<QLabel *>(page->categoryTables()->table(6)->cellWidget(1, 6));
        QVERIFY(label);
        QCOMPARE(label->text().contains(QStringLiteral("conflict.png")), opened.isEmpty());
    }

    void rotOfflinePanel()
    {
        ROTDeviceAddressConflictDlg dialog;
        dialog.deviceRecord.busSubnetId = 255;
        dialog.deviceRecord.busDeviceId = 20;
        dialog.showRecord();
        QVERIFY(dialog.offlineShown());
        QVERIFY(!dialog.saveButton()->isEnabled());
        // The address read (a byte: never past the cap of 255) stands as the
        // read's fill; the cap meets what is typed.
        ThreadLineEdit *subnet = dialog.subnetEdit();
        QCOMPARE(subnet->text(), QStringLiteral("255"));
        QVERIFY(SpinReach::showsRead(subnet));
        QVERIFY(SpinReach::showsRead(dialog.deviceEdit()));
        subnet->selectAll();
        QTest::keyClicks(subnet, QStringLiteral("256"));
        QCOMPARE(subnet->text(), QStringLiteral("255"));
        QVERIFY(!SpinReach::showsRead(subnet));
        QTest::keyClick(subnet, Qt::Key_End);
        QTest::keyClicks(subnet, QStringLiteral("7"));
        QCOMPARE(subnet->text(), QStringLiteral("255"));
    }

    // A confirmed disband forgets every device of the gateway; one left or failed changes nothing.
    void disband_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("rowsLeft");
        QTest::newRow("confirmed") << true << 0;
        QTest::newRow("left") << false << 1;
    }

    void disband()
    {
        QFETCH(bool, confirmed);
        QFETCH(int, rowsLeft);
        served.wires[0x10] = {powerDevice(0x0101, "00AA", 1, 3)};
        auto page = openPage(0x80B5);
        QVERIFY(page);
        ZigbeeNetworkDialogs::instance().disband = [confirmed](QWidget *, const ZigbeeDialogContext &) { return confirmed; };
        page->pushButtonDisbindZigbeeNetwork_clicked();
        ZigbeeNetworkDialogs::instance().disband = nullptr;
        QCOMPARE(page->categoryTables()->table(0)->rowCount(), rowsLeft);
        QCOMPARE(zigbeeGatewayLists().powerManagement.records(BusAddress{1, 2}).size(), rowsLeft);
        QCOMPARE(page->isCategoryRead(0), !confirmed);
    }

    // A dialog's record goes back with its edit mask; a record gone meanwhile is not written.
    void dialogWriteBack()
    {
        served.wires[0x10] = {powerDevice(0x0101, "00AA", 1, 3)};
        auto page = openPage(0x80B5);
        QVERIFY(page);
        bool removeFirst = false;
        ZigbeeDialogs<PowerManagementRecord>::add(ZigbeeDialogs<PowerManagementRecord>::anyModel,
            [&removeFirst](QWidget *, const ZigbeeDialogContext &context, PowerManagementRecord &record) {
                record.channelNo = 0xFF;
                record.state = 1;        // not in the mask: stays as listed
                std::memcpy(record.comment, "<b>Kitchen</b>\0\0\0\0\0\0", 20);
                if (removeFirst)
                    zigbeeGatewayLists().powerManagement.remove(BusAddress{context.gateway.subnetId, context.gateway.deviceId},
                                                               [](const PowerManagementRecord &) { return true; });
                return unsigned(EditNumber | EditComment);
            });
        page->openRow(0, 0x0101);
        const auto listed = zigbeeGatewayLists().powerManagement.byNumber(BusAddress{1, 2}, 0x0101);
        QVERIFY(listed);
        QCOMPARE(int(listed->channelNo), 0xFF);
        QCOMPARE(int(listed->state), 0);
        QTableWidget *table = page->categoryTables()->table(0);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("<b>Kitchen</b>"));
        QCOMPARE(table->item(0, 6)->text(), QStringLiteral("Unused"));
        removeFirst = true;
        page->openRow(0, 0x0101);
        QVERIFY(!zigbeeGatewayLists().powerManagement.byNumber(BusAddress{1, 2}, 0x0101));
    }

    // A report renumbers the device while its dialog is open: the dialog's
    // record goes back to that device under its new number, its one row
    // shows what the dialog saved, and the row opens the dialog again.
    void dialogSavesARenumberedDevice()
    {
        served.wires[0x10] = {powerDevice(0x0101, "00AA", 1, 3), powerDevice(0x0102, "00BB", 1, 4)};
        auto page = openPage(0x80B5);
        QVERIFY(page);
        int opened = 0;
        ZigbeeDialogs<PowerManagementRecord>::add(ZigbeeDialogs<PowerManagementRecord>::anyModel,
            [&opened](QWidget *, const ZigbeeDialogContext &, PowerManagementRecord &record) {
                if (++opened == 1)
                    deliver(report(gatewayDetailContent(0x73, 0x10, powerDevice(0x0105, "00AA", 1, 3))));
                record.channelNo = 7;
                std::memcpy(record.comment, "Kitchen\0\0\0\0\0\0\0\0\0\0\0\0\0", 20);
                return unsigned(EditNumber | EditComment);
            });
        page->openRow(0, 0x0101);
        QCOMPARE(opened, 1);
        const auto listed = zigbeeGatewayLists().powerManagement.records(BusAddress{1, 2});
        QCOMPARE(listed.size(), 2);
        QCOMPARE(int(listed.first().recordNo), 0x0105);
        QCOMPARE(int(listed.first().channelNo), 7);
        QCOMPARE(listed.first().commentText(), QStringLiteral("Kitchen"));
        QCOMPARE(listed.last().commentText(), QStringLiteral("Plug 258"));
        QTableWidget *table = page->categoryTables()->table(0);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(cells(table, 0, 7), (QStringList{"261", "Kitchen", "PM", "1CH-Plug(1001)", "00AA", "1", "7"}));
        QCOMPARE(cells(table, 1).mid(0, 2), (QStringList{"258", "Plug 258"}));
        // The old number is gone; the new one opens the device's dialog.
        page->openRow(0, 0x0101);
        QCOMPARE(opened, 1);
        page->openRow(0, 0x0105);
        QCOMPARE(opened, 2);
    }

    // A state report gives the listed plug channel 7 in place of 3 (under a
    // new record NO. too): its light row moves with its id and the app
    // editor's columns, none stays under 3, and the rows of another channel
    // and another device stay. A report of the number it holds, or of a
    // device no list holds, moves nothing.
    void reportedNumberMovesItsRow()
    {
        const AppEditorLights lights(QStringLiteral("(5,77,1,2,3,4,'Desk',40),(6,78,1,2,4,4,'Lamp',30),(7,79,1,9,3,4,'Other',20)"));
        QVERIFY(lights.ready());
        const QString seeded = QStringLiteral("5|77|1|2|3|4|Desk|40\n6|78|1|2|4|4|Lamp|30\n7|79|1|9|3|4|Other|20");
        served.wires[0x10] = {powerDevice(0x0101, "00AA", 1, 3)};
        auto page = openPage(0x80B5);
        QVERIFY(page);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QVERIFY(deliver(report(gatewayDetailContent(0x73, 0x10, powerDevice(0x0101, "00AA", 1, 3)))));
        QVERIFY(deliver(report(gatewayDetailContent(0x73, 0x10, powerDevice(0x0107, "00CC", 1, 4)))));
        QCOMPARE(lights.rows(), seeded);
        QVERIFY(deliver(report(gatewayDetailContent(0x73, 0x10, powerDevice(0x0105, "00AA", 1, 7)))));
        QCOMPARE(lights.rows(), QStringLiteral("5|77|1|2|7|4|Desk|40\n6|78|1|2|4|4|Lamp|30\n7|79|1|9|3|4|Other|20"));
        QCOMPARE(messages(said), QStringList());
    }

    // Two devices of one kind, record 2 under 4 (row 1001) and record 3
    // under 5 (row 1002), then state reports of them one at a time: each
    // report moves its own device's row with its id, every other column and
    // its mood steps, never another's and never onto a number another row
    // stands under (half a swap reported waits for the other half, also
    // the half that takes the number of a device gone unused; both
    // reported unused stay under their numbers); the row of another device
    // under 4 stays. Listed under one number from the start, whose row stands
    // there cannot be told: nothing moves and each report says so.
    void reportsMoveOnlyTheirOwnRows_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QList<int>>("listed");     // the numbers of records 2 and 3 as read
        QTest::addColumn<QList<int>>("reports");    // record, number, record, number ...
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QStringList>("said");
        using namespace ZigbeeReportedRows;
        for (const auto &kind : reportedKinds) {
            QTest::addRow("%s swapped", kind.name) << kind.code << QString::fromLatin1(kind.table)
                                                   << QList<int>{4, 5} << swapReports << swappedNumbers << QStringList();
            QTest::addRow("%s both unused", kind.name) << kind.code << QString::fromLatin1(kind.table)
                                                       << QList<int>{4, 5} << bothUnusedReports << unusedNumbers << QStringList();
            QTest::addRow("%s swapped from unused", kind.name)
                << kind.code << QString::fromLatin1(kind.table) << QList<int>{4, 5} << swapFromUnusedReports
                << swappedNumbers << QStringList();
        }
        // Whose the row under 4 is cannot be told: neither report takes it,
        // and each says so.
        const QString notMoved = QStringLiteral("The device took a new number, but its project row could not be moved!");
        QTest::newRow("listed under one number") << 0x10 << QStringLiteral("tbl_project_light") << QList<int>{4, 4}
                                                 << QList<int>{2, 6, 3, 7} << QStringLiteral("1001|4\n1002|5\n1003|4")
                                                 << QStringList{notMoved, notMoved};
    }

    void reportsMoveOnlyTheirOwnRows()
    {
        QFETCH(int, category);
        QFETCH(QString, table);
        QFETCH(QList<int>, listed);
        QFETCH(QList<int>, reports);
        QFETCH(QString, numbers);
        QFETCH(QStringList, said);
        const ZigbeeReportedRows::Seed seed = ZigbeeReportedRows::seedOf(table);
        QVERIFY(ZigbeeReportedRows::plant(seed));
        QVERIFY(ZigbeeReportedRows::plantMoods(seed));
        const QString others = ZigbeeReportedRows::otherColumns(seed);
        const auto wire = [category](int recordNo, int number) { return reportedWire(category, recordNo, number); };
        served.wires[category] = {wire(2, listed.at(0)), wire(3, listed.at(1))};
        auto page = openPage(0x80B5);
        QVERIFY(page);
        page->categoryTables()->radio(category - 0x10)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->categoryTables()->table(category - 0x10)->rowCount(), 2);
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        for (int i = 0; i + 1 < reports.size(); i += 2) {
            QVERIFY(deliver(report(gatewayDetailContent(0x73, category, wire(reports.at(i), reports.at(i + 1))))));
            QCOMPARE(ZigbeeReportedRows::sharedNumbers(seed), QString());
        }
        QCOMPARE(ZigbeeReportedRows::numbers(seed), numbers);
        QCOMPARE(ZigbeeReportedRows::otherColumns(seed), others);
        QCOMPARE(ZigbeeReportedRows::moodNumbers(seed), ZigbeeReportedRows::movedMoods(seed, numbers));
        QCOMPARE(messages(spoken), said);
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1").arg(table)));
    }

    // Records 2 (row 1001 under 4) and 3 (row 1002 under 5) renumbered by
    // reports on both sides of a restart (a new page on the same database,
    // the gateway listing them as it holds them then): each row ends as it
    // does without the restart, with its id and every column, and nothing
    // is said; a Delete of record 3 by record NO. (or by address) removes its
    // own row and none of record 2, before the restart and after it. Rows
    // left under 255 by an older program are shared by both unused records:
    // a Delete of one takes none.
    void restartBetweenReports_data()
    {
        ZigbeeReportedRows::addRestartRows(reportedKinds);
        QTest::newRow("delete by address after the restart")
            << 0x10 << QStringLiteral("tbl_project_light") << "delete" << QList<int>{4, 5} << QList<int>{2, 255, 3, 255}
            << QList<int>{255, 255} << QList<int>() << "after by address" << "1001|4\n1003|4"
            << QStringList{"Success!"};
    }

    void restartBetweenReports()
    {
        QFETCH(int, code);
        const int category = code;
        QFETCH(QString, table);
        QFETCH(QString, road);
        QFETCH(QList<int>, listedBefore);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, listedAfter);
        QFETCH(QList<int>, after);
        QFETCH(QString, deleteThree);
        QFETCH(QString, numbers);
        QFETCH(QStringList, said);
        const ZigbeeReportedRows::Seed seed = ZigbeeReportedRows::seedOf(table);
        QVERIFY(ZigbeeReportedRows::plantForRoad(seed, road));
        const QString others = ZigbeeReportedRows::otherColumns(seed);
        const auto wire = [category](int recordNo, int number) { return reportedWire(category, recordNo, number); };
        const auto opened = [&] {
            auto page = openPage(0x80B5);
            if (page) {
                page->categoryTables()->radio(category - 0x10)->click();
                waitIdle(page.get());
            }
            return page;
        };
        const auto deleteRecordThree = [&](ZigbeeDeviceTemplate1 *page) {
            QTableWidget *shown = page->categoryTables()->table(category - 0x10);
            for (int row = 0; row < shown->rowCount(); ++row) {
                if (shown->item(row, 0)->text() == QLatin1String("3"))
                    shown->selectRow(row);
            }
            statusOf[0x74] = 0xF8;
            const bool byAddress = deleteThree.endsWith(QLatin1String("by address"));
            QVERIFY(page->startJob(byAddress ? ZigbeeDeviceTemplate1::DeleteSelectedByAddress
                                             : ZigbeeDeviceTemplate1::DeleteSelectedByRecordNO));
            QVERIFY(waitIdle(page));
            QCOMPARE(BusPeer::contents(*sim, 0x2024).last().left(byAddress ? 1 : 3),
                     byAddress ? hex("74") : hex("740003"));
        };
        const auto reported = [&](const QList<int> &reports) {
            for (int i = 0; i + 1 < reports.size(); i += 2) {
                QVERIFY(deliver(report(gatewayDetailContent(0x73, category, wire(reports.at(i), reports.at(i + 1))))));
                QCOMPARE(ZigbeeReportedRows::sharedNumbers(seed), QString());
            }
        };
        std::unique_ptr<ZigbeeDeviceTemplate1> page;
        QStringList spokenTexts;
        if (!before.isEmpty()) {
            served.wires[category] = {wire(2, listedBefore.at(0)), wire(3, listedBefore.at(1))};
            page = opened();
            QVERIFY(page);
            QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
            reported(before);
            if (deleteThree == QLatin1String("before"))
                deleteRecordThree(page.get());
            spokenTexts = messages(spoken);
        }
        if (!listedAfter.isEmpty()) {
            // The program restarted: nothing of the page before is left.
            page.reset();
            served.wires[category] = {wire(2, listedAfter.at(0)), wire(3, listedAfter.at(1))};
            page = opened();
            QVERIFY(page);
            QCOMPARE(page->categoryTables()->table(category - 0x10)->rowCount(), 2);
            QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
            reported(after);
            if (deleteThree.startsWith(QLatin1String("after")))
                deleteRecordThree(page.get());
            spokenTexts += messages(spoken);
        }
        QCOMPARE(ZigbeeReportedRows::numbers(seed), numbers);
        if (deleteThree.isEmpty()) {
            QCOMPARE(ZigbeeReportedRows::otherColumns(seed), others);
            QCOMPARE(ZigbeeReportedRows::moodNumbers(seed), ZigbeeReportedRows::movedMoods(seed, numbers));
        }
        QCOMPARE(spokenTexts, said);
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from %1").arg(table)));
    }

    // The gateway's device window, opened, reported to, deleted from and
    // closed, again and again: every window is freed once, also one closed
    // while its delete question or a device's dialog is open, or while its
    // delete job runs (under the sanitizers a second free stops the program).
    void windowReopenedAfterReportsAndDeletes()
    {
        // The program's own device dialogs.
        registerGatewayDialogs();
        // The General tab's reads get their own content back, with 0xF8.
        sim->setFallback([](const QByteArray &request) { return request.mid(25, qMax(0, uchar(request.at(16)) - 11)) + char(0xF8); });
        served.wires[0x10] = {powerDevice(0x0101, "00AA", 1, 3), powerDevice(0x0102, "00AA", 2, 4),
                              powerDevice(0x0103, "00BB", 1, 5)};
        const auto settle = [](QWidget *window) {
            for (int quiet = 0, rounds = 0; quiet < 3 && rounds < 20000; ++rounds) {
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                const QList<MyDialog *> pages = window ? window->findChildren<MyDialog *>() : QList<MyDialog *>();
                const bool running = std::any_of(pages.cbegin(), pages.cend(), [](MyDialog *p) { return p->isThreadRunning(); });
                quiet = running ? 0 : quiet + 1;
                if (running)
                    QTest::qWait(2);
            }
        };
        // Answers the next modal box with button (Yes: the delete goes ahead).
        const auto answerBox = [](QMessageBox::StandardButton button) {
            QTimer::singleShot(0, [button] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->button(button)->click();
            });
        };
        for (int round = 0; round < 8; ++round) {
            QPointer<MainPlatform> window = MainPlatform::openFor(1, 2, 0x80B5, QStringLiteral("1-2-Gateway"),
                                                                  QStringLiteral("GW"), QStringLiteral("Gateway"));
            QVERIFY(window);
            settle(window);
            const int tab = window->findPageTab(QStringLiteral("Zigbee Device"));
            QVERIFY(tab >= 0);
            window->tabWidget->setCurrentIndex(tab);
            settle(window);
            auto *page = qobject_cast<ZigbeeDeviceTemplate1 *>(window->pageAt(tab));
            QVERIFY(page);
            QTableWidget *table = page->categoryTables()->table(0);
            QVERIFY(table->rowCount() >= 1);
            // A new device, the same device under a new record NO., state reports.
            const int fresh = 0x0200 + round;
            QVERIFY(deliver(report(gatewayDetailContent(0x7B, 0x10, powerDevice(fresh, "00C" + QByteArray::number(round), 1, 7)))));
            QVERIFY(deliver(report(gatewayDetailContent(0x7B, 0x10, powerDevice(fresh + 0x10, "00C" + QByteArray::number(round), 1, 7)))));
            QVERIFY(deliver(report(gatewayDetailContent(0x73, 0x10, powerDevice(0x0103, "00BB", 1, 5)))));
            QVERIFY(deliver(report(gatewayDetailContent(0x7B, 0x10, powerDevice(0x0104 + round, "00BB", 1, 5)))));
            settle(window);
            page->slotsUpdateList();
            // Delete the first row by record NO., then the first by address.
            table->clearSelection();
            table->selectRow(0);
            page->onDeleteSelectedByRecordNO();
            settle(window);
            table->clearSelection();
            if (table->rowCount() > 0) {
                table->selectRow(0);
                answerBox(QMessageBox::Yes);
                page->onDeleteSelectedByAddress();
                settle(window);
            }
            QVERIFY(deliver(report(gatewayDetailContent(0x7B, 0x10, powerDevice(0x0300 + round, "00D" + QByteArray::number(round), 1, 2)))));
            switch (round % 4) {
            case 0:
                // Closed as the user closes it.
                window->close();
                break;
            case 1:
                // Closed by code while the delete question is open.
                table->clearSelection();
                table->selectRow(0);
                QTimer::singleShot(0, [] { MainPlatform::closeAll(); });
                page->onDeleteSelectedByAddress();
                break;
            case 2:
                // Closed by code while a device's own dialog is open.
                QVERIFY(table->rowCount() > 0);
                QTimer::singleShot(50, [] { MainPlatform::closeAll(); });
                page->openRow(0, table->item(0, 0)->text().toInt());
                break;
            default:
                // Closed by code while a delete job runs, a report arriving after.
                sim->setReplyDelay(300);
                table->clearSelection();
                table->selectRow(0);
                page->onDeleteSelectedByRecordNO();
                MainPlatform::closeAll();
                break;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTRY_VERIFY(!window);
            QVERIFY(MainPlatform::openWindows().isEmpty());
            deliver(report(gatewayDetailContent(0x73, 0x10, powerDevice(0x0103, "00BB", 1, 5))));
            QTest::qWait(400);
            sim->setReplyDelay(0);
        }
    }
};

QTEST_MAIN(TestZigbeeGatewayPage)
#include "tst_zigbeegatewaypage.moc"
