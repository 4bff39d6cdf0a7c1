// The area tabs of modules and Zigbee gateways with their comment and setup
// dialogs, against the simulated device: what job 1 reads and keeps after a
// time-out, the DMX controller's project areas read back with sqlite3, the
// comment and setup saves written out byte by byte, the refusals, and the
// area row that stays put while its channels are read.
#include "areapage.h"
#include "areasetupframe.h"
#include "broadcastsocket.h"
#include "buspeer.h"
#include "busrequests.h"
#include "commentdialogs.h"
#include "cppsqlite3db.h"
#include "gatewaylists.h"
#include "globals.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>

namespace {

using BusRequests::contentOf;
using BusRequests::hex;
using PageFixture::deviceText;
using PageFixture::messages;
using PageFixture::rows;
using PageFixture::waitIdle;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");
const QString closeQuestion = QStringLiteral("The data has been changed,do you want to save it?");

QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Marks the channels of a setup list as the user does, by pressing them.
void press(QListWidget *list, const QStringList &numbers)
{
    for (int i = 0; i < list->count(); ++i) {
        if (numbers.contains(list->item(i)->text()))
            emit list->itemPressed(list->item(i));
    }
}

void click(QTableWidget *table, int r)
{
    emit table->itemClicked(table->item(r, 0));
}

// The project's only area rows: the values of the insert (id, area_id,
// subnet, device, area, remark, scene type); and every column of them.
bool seedAreas(const char *values)
{
    return workDatabase.execDML(QStringLiteral("delete from tbl_project_area"))
        && workDatabase.execDML(QStringLiteral("insert into tbl_project_area(id,area_id,subnet_id,device_id,area_no,"
                                               "area_remark,scene_type) values")
                                + QLatin1String(values));
}

QString allAreaRows()
{
    return TestEnv::sqliteSays(workDatabase.databaseName(),
                               QStringLiteral("select id,area_id,subnet_id,device_id,area_no,area_remark,scene_type "
                                              "from tbl_project_area order by id"));
}

QString projectAreas()
{
    return TestEnv::sqliteSays(workDatabase.databaseName(),
                               QStringLiteral("select area_no,area_remark,scene_type from tbl_project_area "
                                              "order by area_no,scene_type"));
}

// Runs act on the dialog of type Dialog that the page opens next, then closes it.
template <class Dialog>
void whenOpened(QObject *page, std::function<void(Dialog *)> act)
{
    QTimer::singleShot(0, page, [page, act] {
        if (auto *dialog = page->findChild<Dialog *>()) {
            act(dialog);
            dialog->close();
        }
    });
}

// A gateway lighting record on channel number.
LightingRecord light(int number, const char *name, bool online)
{
    LightingRecord record;
    record.recordNo = quint16(number);
    record.channelNo = quint8(number);
    record.online = online ? 1 : 0;
    std::strncpy(record.comment, name, sizeof record.comment);
    return record;
}

template <class Record>
void storeList(DeviceListStore<Record> &store, const BusAddress &gateway, const QVector<Record> &records)
{
    store.read(gateway, DeviceListStore<Record>::ReadKind::Refill, [records](QVector<Record> &list) {
        list = records;
        return true;
    });
}

// The setup dialog of device 1/20 over the page's area table and channel
// areas, loaded.
void loadSetup(AreaSetupDlg &dialog, ThreadTableWidget &areas, QStringList &channelAreas)
{
    dialog.setDeviceContext(1, 20, 600, QString(), QString(), QString());
    dialog.areaTable = &areas;
    dialog.channelAreas = &channelAreas;
    dialog.loadAreas();
}

// What a setup dialog shows: its areas, the area chosen, each list with
// its marks.
QStringList setupState(const AreaSetupFrame &dialog)
{
    QStringList out;
    for (int i = 0; i < dialog.areaSelector()->count(); ++i)
        out << dialog.areaSelector()->itemText(i);
    out << QStringLiteral("index %1 area %2").arg(dialog.areaSelector()->currentIndex()).arg(dialog.currentAreaNumber());
    for (const QListWidget *list : {dialog.waitingList(), dialog.currentList()}) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? "*" : "");
        out << items.join(QLatin1Char(' '));
    }
    return out;
}

// Each button of that text reached as its click reaches it, though the
// dialog holds it.
void clickHeld(QWidget *dialog, const QString &text)
{
    int found = 0;
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == text) {
            ++found;
            emit button->clicked();
        }
    }
    QVERIFY2(found > 0, qPrintable(text));
}

} // namespace

class TestAreaPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // The gateway's answers to 0x2024 by sub-command.
    QHash<QByteArray, QByteArray> gatewayAnswers;

    // A module at subnet 1, device 20 with four channels: 1 and 2 in area 1,
    // 3 in area 2, 4 in area 3, which the device does not have.
    void module(quint16 type)
    {
        delete device;
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 20, type, this);
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
        device->setReply(0x0004, hex("000000000201010203"));
        device->setResponder(0xF00A, [](const QByteArray &d) {
            const QByteArray r = contentOf(d);
            return r.left(1) + deviceText(r.at(0) == 1 ? "Hall" : "");
        });
        device->setResponder(0xF00E, [](const QByteArray &d) {
            const QByteArray r = contentOf(d);
            return r.left(1) + deviceText("Ch" + QByteArray::number(r.at(0)));
        });
    }

    // A gateway at 1/2 with channels 5, 7, 8, 9 and 12 in three areas of at
    // most three: area 1 holds 7 and 8, area 2 holds 5 and 9, area 3 none.
    void zigbeeGateway()
    {
        delete device;
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0x80B5, this);
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
        device->setResponder(0xF00A, [](const QByteArray &d) {
            const QByteArray r = contentOf(d);
            return r.left(1) + deviceText("Area" + QByteArray::number(r.at(0)));
        });
        gatewayAnswers = {{hex("f704"), hex("f704f805050708090c")},
                          {hex("f701"), hex("f701f80303020200")},
                          {hex("f70201"), hex("f702f8000207" "08")},
                          {hex("f70202"), hex("f702f8000205" "09")},
                          {hex("f70203"), hex("f702f80000")},
                          {hex("f703"), hex("f703f8")}};
        device->setResponder(0x2024, [this](const QByteArray &d) {
            const QByteArray content = contentOf(d);
            const QByteArray sub = content.left(2);
            return gatewayAnswers.value(sub == hex("f702") ? content.left(3) : sub);
        });
        // The lists that name the channels, of this gateway and of another.
        ZigbeeGatewayLists &lists = zigbeeGatewayLists();
        lists.clear(BusAddress{1, 2});
        lists.clear(BusAddress{1, 3});
        storeList(lists.lighting, BusAddress{1, 2}, {light(5, "<b>Lamp</b>", true), light(9, "Desk", false)});
        PowerManagementRecord plug;
        plug.channelNo = 8;
        plug.online = 1;
        std::strncpy(plug.comment, "Plug", sizeof plug.comment);
        storeList(lists.powerManagement, BusAddress{1, 2}, {plug});
        CurtainRecord blind;
        blind.curtainNo = 12;
        std::strncpy(blind.comment, "Blind", sizeof blind.comment);
        storeList(lists.curtain, BusAddress{1, 2}, {blind});
        storeList(lists.lighting, BusAddress{1, 3}, {light(7, "Other", true)});
    }

    template <class Page>
    std::unique_ptr<Page> readPage(int subnet, int deviceId, int type)
    {
        auto page = std::make_unique<Page>();
        page->setDeviceContext(subnet, deviceId, type, QStringLiteral("%1-%2-Unit").arg(subnet).arg(deviceId),
                               QStringLiteral("MD"), QString());
        page->show();
        page->refresh();
        if (!waitIdle(page.get()))
            return nullptr;
        return page;
    }

    // The gateway's setup dialog over the read page's lists, area 1 shown,
    // as the page opens it.
    struct GatewaySetup
    {
        QStringList channelList;
        QStringList areaChannels;
        ZigbeeAreaSetupDlg dialog;

        explicit GatewaySetup(AreaTemplate1 &page)
            : channelList(page.data().channelList)
            , areaChannels(page.data().areaChannels)
        {
            dialog.setDeviceContext(1, 2, 0x80B5, QString(), QString(), QString());
            dialog.areaTable = page.areaTable;
            dialog.channelList = &channelList;
            dialog.areaChannels = &areaChannels;
            dialog.areaChannelsArea = 1;
            dialog.maxAreaCount = 3;
            dialog.loadAreas();
        }
    };

    int areaReads(int area) const
    {
        return BusPeer::contentsHex(*device, 0x2024).count(QStringLiteral("f7 02 %1").arg(area, 2, 10, QLatin1Char('0')));
    }

    QStringList gatewaySaves() const
    {
        QStringList saves;
        for (const QString &content : BusPeer::contentsHex(*device, 0x2024)) {
            if (content.startsWith(QLatin1String("f7 03")))
                saves << content;
        }
        return saves;
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        // Clearing is confirmed, a close question is answered No.
        UserPrompt::setResponder([](const UserPrompt::Request &request) {
            UserPrompt::Answer answer;
            answer.button = request.text == closeQuestion ? QMessageBox::No : QMessageBox::Yes;
            return answer;
        });
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        module(600);
    }

    void cleanup()
    {
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    // Channel 4's area 3 is above the device's two areas: it counts in none.
    void moduleRead()
    {
        auto page = readPage<AreaTemplate0>(1, 20, 600);
        QVERIFY(page);
        QCOMPARE(page->objectName(), QStringLiteral("AreaTemplate0"));
        QCOMPARE(rows(page->areaTable), (QList<QStringList>{{"1", "Hall", "2"}, {"2", "", "1"}}));
        QCOMPARE(rows(page->channelTable), (QList<QStringList>{{"1", "Ch1"}, {"2", "Ch2"}}));
        QCOMPARE(page->currentAreaLabel->text(), QStringLiteral("1-Hall"));
        QCOMPARE(page->totalAreasLabel->text(), QStringLiteral("2"));
        QCOMPARE(page->currentChannelLabel->text(), QStringLiteral("1-Ch1"));
        QCOMPARE(page->data().channelAreas, (QStringList{"2", "1", "1", "2", "0"}));
        QVERIFY(page->setupReady());
        // The device selector lists the devices of the type.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_online(subnet_id,dev_id,type,info) values(1,20,600,'1-20-Unit'),(1,21,600,'1-21-Other')")));
        page->updateDeviceList();
        auto *devices = PageFixture::group(page.get(), QStringLiteral("Select Devices"))->findChild<QComboBox *>();
        QCOMPARE(devices->count(), 2);
        QCOMPARE(devices->currentText(), QStringLiteral("1-20-Unit"));
        // Another area re-reads only its channels.
        device->clearRequests();
        click(page->areaTable, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(rows(page->channelTable), (QList<QStringList>{{"3", "Ch3"}}));
        QCOMPARE(device->requestCount(0x0004) + device->requestCount(0xF00A), 0);
        QCOMPARE(page->currentAreaLabel->text(), QStringLiteral("2-"));
    }

    // A time-out at area 2 shows no area, area 1 neither; nothing may be set
    // up then.
    void areaCommentTimeOut()
    {
        device->setSilentWhen(0xF00A, [](const QByteArray &c) { return c.at(0) == 2; });
        auto page = std::make_unique<AreaTemplate0>();
        page->setDeviceContext(1, 20, 600, QStringLiteral("1-20-Unit"), QStringLiteral("MD"), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get 2th Area Comment (Time Out)!"});
        QCOMPARE(page->areaTable->QTableWidget::rowCount(), 0);
        QCOMPARE(page->currentAreaLabel->text(), QString());
        QCOMPARE(page->totalAreasLabel->text(), QString());
        QCOMPARE(page->channelTable->QTableWidget::rowCount(), 0);
        said.clear();
        page->pushButtonSetup_clicked();
        QCOMPARE(messages(said), QStringList{notRead});
        QVERIFY(page->findChildren<AreaSetupFrame *>().isEmpty());
    }

    // Area 1 read well (channels 1 and 2), then area 2 (channels 3 and 4)
    // picked with channel 4's comment silent or answered by another device:
    // neither channel 3 nor anything of area 1 shows, no label names a channel.
    // Area 2 clicked again with the device answering: its channels are read
    // and shown, and the setup's Save goes.
    void failedAreaShowsNoChannel_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("silent") << true;
        QTest::newRow("another device") << false;
    }

    void failedAreaShowsNoChannel()
    {
        QFETCH(bool, silent);
        device->setReply(0x0004, hex("000000000201010202"));
        auto page = readPage<AreaTemplate0>(1, 20, 600);
        QVERIFY(page);
        QCOMPARE(page->currentChannelLabel->text(), QStringLiteral("1-Ch1"));
        const auto fourth = [](const QByteArray &c) { return c.at(0) == 4; };
        if (silent)
            device->setSilentWhen(0xF00E, fourth);
        else
            device->setBehaviourWhen(0xF00E, SimDevice::Behaviour::WrongSource, fourth);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        click(page->areaTable, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get 4th Channel Comment (Time Out)!"});
        QCOMPARE(page->currentAreaLabel->text(), QStringLiteral("2-"));
        QCOMPARE(page->channelTable->QTableWidget::rowCount(), 0);
        QCOMPARE(page->currentChannelLabel->text(), QString());

        device->setSilentWhen(0xF00E, [](const QByteArray &) { return false; });
        device->setBehaviourWhen(0xF00E, SimDevice::Behaviour::Answer, fourth);
        device->clearRequests();
        said.clear();
        PageFixture::clickCell(page->areaTable, 1, 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(BusPeer::contentsHex(*device, 0xF00E), (QStringList{"03", "04"}));
        QCOMPARE(PageFixture::column(page->channelTable, 1), (QStringList{"Ch3", "Ch4"}));
        QCOMPARE(page->currentChannelLabel->text(), QStringLiteral("3-Ch3"));
        bool ran = false;
        whenOpened<AreaSetupDlg>(page.get(), [&](AreaSetupDlg *dialog) {
            ran = true;
            dialog->areaSelector()->setCurrentIndex(1);
            QCOMPARE(texts(dialog->currentList()), (QStringList{"3", "4"}));
            press(dialog->currentList(), {"4"});
            dialog->pushButtonLeft_clicked();
            QSignalSpy saved(dialog, &MyDialog::signalsMessage);
            dialog->pushButtonOk_clicked();
            QVERIFY(waitIdle(dialog));
            QCOMPARE(messages(saved), QStringList{"Success!"});
            QCOMPARE(BusPeer::contentsHex(*device, 0x0006), QStringList{"01 14 02 01 01 02 00"});
        });
        page->pushButtonSetup_clicked();
        QVERIFY(ran);
        QVERIFY(waitIdle(page.get()));
    }

    // The DMX controller's area comments go to the project: one row of scene
    // type 2 per comment that is not empty; other kinds of rows stay.
    void dmxProjectAreas()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_area")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_area(area_id,subnet_id,device_id,area_no,area_remark,scene_type) values"
            "(1,1,20,1,'Zone',1),(2,1,20,2,'Old',2)")));
        module(32);
        auto page = readPage<AreaTemplate0>(1, 20, 32);
        QVERIFY(page);
        QCOMPARE(projectAreas(), QStringLiteral("1|Zone|1\n1|Hall|2\n2|Old|2"));
        // A project that cannot take the rows is said so; the page still shows the areas.
        QVERIFY(workDatabase.execDML(QStringLiteral("drop table tbl_project_area")));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"The project could not be updated!"});
        QCOMPARE(page->areaTable->QTableWidget::rowCount(), 2);
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("no such table: tbl_project_area")), QString());
        QVERIFY(workDatabase.execDML(createTableStatement(QStringLiteral("tbl_project_area"))));
    }

    // The app editor's names of the DMX controller's areas stay through its
    // reads: area 1 'Upstairs' though the device calls it 'Zone A', and area
    // 2 'Garden' of scene type 1, another thing than the controller's area
    // 2 'Kitchen', which comes new as the project has no row of it.
    void dmxReadLeavesTheAppEditorsNames()
    {
        QVERIFY(seedAreas("(40,500,1,20,1,'Upstairs',2),(41,501,1,20,2,'Garden',1)"));
        module(32);
        device->setResponder(0xF00A, [](const QByteArray &d) {
            const QByteArray r = contentOf(d);
            return r.left(1) + deviceText(r.at(0) == 1 ? "Zone A" : "Kitchen");
        });
        const QString read = QStringLiteral("40|500|1|20|1|Upstairs|2\n41|501|1|20|2|Garden|1\n"
                                            "42|1|1|20|2|Kitchen|2");
        auto page = readPage<AreaTemplate0>(1, 20, 32);
        QVERIFY(page);
        QCOMPARE(rows(page->areaTable), (QList<QStringList>{{"1", "Zone A", "2"}, {"2", "Kitchen", "1"}}));
        QCOMPARE(allAreaRows(), read);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(allAreaRows(), read);
    }

    // The app editor's area 'Upstairs' (area 2, channels 5 and 6), whose
    // device comment is empty, stays whole through the read, a click on it
    // and comment Saves that leave it alone; a comment the user clears
    // takes its area out.
    void dmxEmptyAreaKeepsItsRow()
    {
        QVERIFY(seedAreas("(40,500,1,20,1,'Hall',2),(41,501,1,20,2,'Upstairs',2)"));
        const QString seeded = QStringLiteral("40|500|1|20|1|Hall|2\n41|501|1|20|2|Upstairs|2");
        module(32);
        device->setReply(0x0004, hex("00000000020101010102" "02"));
        device->setResponder(0xF00C, [](const QByteArray &d) { return contentOf(d).left(1); });
        auto page = readPage<AreaTemplate0>(1, 20, 32);
        QVERIFY(page);
        QCOMPARE(rows(page->areaTable), (QList<QStringList>{{"1", "Hall", "4"}, {"2", "", "2"}}));
        QCOMPARE(allAreaRows(), seeded);
        click(page->areaTable, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(rows(page->channelTable), (QList<QStringList>{{"5", "Ch5"}, {"6", "Ch6"}}));
        QCOMPARE(allAreaRows(), seeded);

        AreaCommentDlg dialog;
        dialog.setDeviceContext(1, 20, 32, QString(), QStringLiteral("MD"), QString());
        dialog.srcTable = page->areaTable;
        dialog.loadAreas();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(allAreaRows(), seeded);
        const auto type = [&dialog](int r, const QString &text) {
            emit dialog.table()->itemClicked(dialog.table()->item(r, 0));
            auto *edit = qobject_cast<QLineEdit *>(dialog.table()->cellWidget(r, 1));
            QVERIFY(edit);
            PageFixture::typeInto(edit, text);
        };
        type(0, QStringLiteral("Lobby"));
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(allAreaRows(),
                 QStringLiteral("40|500|1|20|1|Lobby|2\n41|501|1|20|2|Upstairs|2"));
        type(0, QString());
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusPeer::contentsHex(*device, 0xF00C).size(), 2);
        QCOMPARE(allAreaRows(), QStringLiteral("41|501|1|20|2|Upstairs|2"));
    }

    // The DMX controller's area 1, shown as 'Hall', with a comment the user
    // types: one typed back exactly as it shows is the user's, goes out and
    // names the area in the project; over two rows of the area (which the
    // app editor never makes) it is refused before it is sent, naming both
    // rows, and no row changes.
    void dmxTypedAreaComment_data()
    {
        QTest::addColumn<QString>("seed");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("project");
        QTest::newRow("typed back") << "(40,500,1,20,1,'Upstairs',2)" << "Hall" << "Success!"
                                    << QStringList{"01 48 61 6c 6c" + QString(" 00").repeated(16)}
                                    << "40|500|1|20|1|Hall|2";
        QTest::newRow("two rows of the area")
            << "(40,500,1,20,1,'Hall',2),(41,501,1,20,1,'Hall 2',2)" << "Lobby"
            << "Nothing was saved: the project holds tbl_project_area rows 40, 41 of one thing." << QStringList()
            << "40|500|1|20|1|Hall|2\n41|501|1|20|1|Hall 2|2";
    }

    void dmxTypedAreaComment()
    {
        QFETCH(QString, seed);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        QFETCH(QStringList, sent);
        QFETCH(QString, project);
        QVERIFY(seedAreas(qPrintable(seed)));
        module(32);
        device->setResponder(0xF00C, [](const QByteArray &d) { return contentOf(d).left(1); });
        ThreadTableWidget areas(1, 3);
        areas.setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
        areas.setItem(0, 1, new QTableWidgetItem(QStringLiteral("Hall")));
        AreaCommentDlg dialog;
        dialog.setDeviceContext(1, 20, 32, QString(), QStringLiteral("MD"), QString());
        dialog.srcTable = &areas;
        dialog.loadAreas();
        emit dialog.table()->itemClicked(dialog.table()->item(0, 0));
        auto *edit = qobject_cast<QLineEdit *>(dialog.table()->cellWidget(0, 1));
        QVERIFY(edit);
        PageFixture::typeInto(edit, typed);
        QSignalSpy says(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(says), QStringList{said});
        QCOMPARE(BusPeer::contentsHex(*device, 0xF00C), sent);
        QCOMPARE(areas.item(0, 1)->text(), sent.isEmpty() ? QStringLiteral("Hall") : typed);
        QCOMPARE(allAreaRows(), project);
        // Found before the write: the writer is asked nothing it refuses.
        QCOMPARE(TestEnv::takeRefusals(), QStringList());
    }

    // Only changed comments go out, as the area and 20 bytes; a refusal
    // stops the save there and leaves the page's cell as it was. Of the DMX
    // controller's areas only those typed and taken get rows: Hall, left
    // alone, adds none to the empty project.
    void commentSave_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("project");
        const QString bed = "02 42 65 64" + QString(" 00").repeated(17);
        const QString bath = "03 42 61 74 68 20 32" + QString(" 00").repeated(14);
        QTest::newRow("dimmer") << 600 << false << QStringList{bed, bath} << QStringList{"Success!"}
                                << QStringList{"Hall", "Bed", "Bath 2"} << "";
        QTest::newRow("dmx") << 32 << false << QStringList{bed, bath} << QStringList{"Success!"}
                             << QStringList{"Hall", "Bed", "Bath 2"} << "2|Bed|2\n3|Bath 2|2";
        QTest::newRow("refused") << 32 << true << QStringList{bed} << QStringList{"Failed To Save the 2th Comment!"}
                                 << QStringList{"Hall", "", "Bath"} << "";
    }

    void commentSave()
    {
        QFETCH(int, type);
        QFETCH(bool, refuse);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, said);
        QFETCH(QStringList, cells);
        QFETCH(QString, project);
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_area")));
        device->setResponder(0xF00C, [refuse](const QByteArray &d) {
            return contentOf(d).left(1) + (refuse ? hex("f5") : QByteArray());
        });
        ThreadTableWidget areas(3, 3);
        const QStringList comments{"Hall", "", "Bath"};
        for (int r = 0; r < 3; ++r) {
            areas.setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
            areas.setItem(r, 1, new QTableWidgetItem(comments.at(r)));
        }
        AreaCommentDlg dialog;
        dialog.setDeviceContext(1, 20, type, QString(), QStringLiteral("MD"), QString());
        dialog.srcTable = &areas;
        dialog.loadAreas();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Area Comment"));
        QSignalSpy says(&dialog, &MyDialog::signalsMessage);
        const QStringList edits{"", "Bed", "Bath 2"};
        for (int r = 1; r < 3; ++r) {
            emit dialog.table()->itemClicked(dialog.table()->item(r, 0));
            auto *edit = qobject_cast<QLineEdit *>(dialog.table()->cellWidget(r, 1));
            QVERIFY(edit);
            PageFixture::typeInto(edit, edits.at(r));
        }
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusPeer::contentsHex(*device, 0xF00C), sent);
        QCOMPARE(messages(says), said);
        QCOMPARE(rows(&areas), (QList<QStringList>{{"1", cells.at(0), ""}, {"2", cells.at(1), ""},
                                                    {"3", cells.at(2), ""}}));
        if (type == 32)
            QCOMPARE(projectAreas(), project);
        // A refused save leaves its changes: closing asks.
        const int asked = UserPrompt::asked().size();
        dialog.close();
        QCOMPARE(UserPrompt::asked().size(), asked + (refuse ? 1 : 0));
        if (refuse)
            QCOMPARE(UserPrompt::asked().last().text, closeQuestion);
    }

    // Area 1's comment held as bytes no text gives again (the page's read of
    // them): typed away and back to what it shows, it goes out as the code
    // of that text; left alone it is not sent. Area 2 is typed anew.
    void commentByTheUsersMark_data()
    {
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("typedBack");
        QTest::addColumn<QStringList>("written");
        const QString bed = "02 42 65 64" + QString(" 00").repeated(17);
        QTest::newRow("cut character, typed back")
            << QByteArray("Hall\xE9", 5).leftJustified(20, '\0') << QStringLiteral("Hall\uFFFD") << true
            << QStringList{"01 48 61 6c 6c ef bf bd" + QString(" 00").repeated(13), bed};
        QTest::newRow("bytes after the NUL, typed back")
            << QByteArray("Hall\0Oak", 8).leftJustified(20, '\0') << QStringLiteral("Hall") << true
            << QStringList{"01 48 61 6c 6c" + QString(" 00").repeated(16), bed};
        QTest::newRow("cut character, left alone")
            << QByteArray("Hall\xE9", 5).leftJustified(20, '\0') << QStringLiteral("Hall\uFFFD") << false << QStringList{bed};
        QTest::newRow("bytes after the NUL, left alone")
            << QByteArray("Hall\0Oak", 8).leftJustified(20, '\0') << QStringLiteral("Hall") << false << QStringList{bed};
    }

    void commentByTheUsersMark()
    {
        QFETCH(QByteArray, held);
        QFETCH(QString, shown);
        QFETCH(bool, typedBack);
        QFETCH(QStringList, written);
        device->setResponder(0xF00C, [](const QByteArray &d) { return contentOf(d).left(1); });
        ThreadTableWidget areas(2, 3);
        const QStringList comments{shown, "Bath"};
        for (int r = 0; r < 2; ++r) {
            areas.setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
            areas.setItem(r, 1, new QTableWidgetItem(comments.at(r)));
        }
        areas.item(0, 1)->setData(CommentDialog::heldCommentRole, held);
        AreaCommentDlg dialog;
        dialog.setDeviceContext(1, 20, 600, QString(), QStringLiteral("MD"), QString());
        dialog.srcTable = &areas;
        dialog.loadAreas();
        QSignalSpy says(&dialog, &MyDialog::signalsMessage);
        const auto type = [&dialog](int row, const QStringList &texts) {
            emit dialog.table()->itemClicked(dialog.table()->item(row, 0));
            auto *edit = qobject_cast<QLineEdit *>(dialog.table()->cellWidget(row, 1));
            QVERIFY(edit);
            for (const QString &text : texts)
                PageFixture::typeInto(edit, text);
        };
        if (typedBack)
            type(0, {QStringLiteral("X"), shown});
        type(1, {QStringLiteral("Bed")});
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(says), QStringList{"Success!"});
        QCOMPARE(BusPeer::contentsHex(*device, 0xF00C), written);
        QCOMPARE(areas.item(0, 1)->text(), shown);
    }

    // Subnet 1, device 20: channel 3 moved into area 2 goes out as the whole
    // map; once the device took it the page reads everything again.
    void setupSaveFromThePage()
    {
        device->setReply(0x0004, hex("0000000002010100" "00"));
        auto page = readPage<AreaTemplate0>(1, 20, 600);
        QVERIFY(page);
        device->clearRequests();
        bool ran = false;
        whenOpened<AreaSetupDlg>(page.get(), [&](AreaSetupDlg *dialog) {
            ran = true;
            QCOMPARE(dialog->areaSelector()->count(), 2);
            QCOMPARE(dialog->areaSelector()->itemText(0), QStringLiteral("1-Hall"));
            QCOMPARE(texts(dialog->waitingList()), (QStringList{"3", "4"}));
            QCOMPARE(texts(dialog->currentList()), (QStringList{"1", "2"}));
            // Nothing moved: nothing is sent.
            dialog->pushButtonOk_clicked();
            QVERIFY(waitIdle(dialog));
            QCOMPARE(device->requestCount(0x0006), 0);
            dialog->areaSelector()->setCurrentIndex(1);
            QCOMPARE(dialog->currentAreaNumber(), 2);
            press(dialog->waitingList(), {"3"});
            dialog->pushButtonRight_clicked();
            QCOMPARE(texts(dialog->currentList()), QStringList{"3"});
            QSignalSpy said(dialog, &MyDialog::signalsMessage);
            dialog->pushButtonOk_clicked();
            QVERIFY(waitIdle(dialog));
            QCOMPARE(messages(said), QStringList{"Success!"});
            QCOMPARE(BusPeer::contentsHex(*device, 0x0006), QStringList{"01 14 02 01 01 02 00"});
        });
        page->pushButtonSetup_clicked();
        QVERIFY(ran);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(device->requestCount(0x0004), 1);
    }

    // A confirmed "Clear All" leaves one area and every channel waiting;
    // saved again untouched, nothing goes out and the Save says so.
    void clearAllSaves()
    {
        ThreadTableWidget areas(2, 3);
        QStringList channelAreas{"2", "1", "1", "2", "0"};
        AreaSetupDlg dialog;
        loadSetup(dialog, areas, channelAreas);
        dialog.pushButtonClearAll_clicked();
        QCOMPARE(UserPrompt::asked().last().text, QStringLiteral("Are you sure to clear all previous area?"));
        QCOMPARE(dialog.areaSelector()->count(), 1);
        QCOMPARE(texts(dialog.waitingList()), (QStringList{"1", "2", "3", "4"}));
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(BusPeer::contentsHex(*device, 0x0006), QStringList{"01 14 01 00 00 00 00"});
        QVERIFY(dialog.saved);
        QCOMPARE(channelAreas, (QStringList{"2", "0", "0", "0", "0"}));
        device->clearRequests();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{MyDialog::nothingToSave()});
        QCOMPARE(device->requests().size(), 0);
    }

    // 241 channels fill the packet's length byte; one more is refused unsent.
    void oversizeRefused_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("sent");
        QTest::newRow("241") << 241 << true;
        QTest::newRow("242") << 242 << false;
    }

    void oversizeRefused()
    {
        QFETCH(int, channels);
        QFETCH(bool, sent);
        ThreadTableWidget areas(1, 3);
        QStringList channelAreas{"1"};
        for (int c = 1; c <= channels; ++c)
            channelAreas << QStringLiteral("0");
        AreaSetupDlg dialog;
        loadSetup(dialog, areas, channelAreas);
        press(dialog.waitingList(), {"2"});
        dialog.pushButtonRight_clicked();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{sent ? "Success!" : "Failed To Save Area Setup!"});
        const QList<QByteArray> saves = BusPeer::contents(*device, 0x0006);
        QCOMPARE(saves.size(), sent ? 1 : 0);
        if (sent)
            QCOMPARE(saves.first(), hex("011401" "0001") + QByteArray(channels - 2, '\0'));
    }

    // Every road closing the setup over a moved channel asks the one
    // question (answered No here: it closes, the page's list untouched);
    // with nothing moved it closes unasked.
    void closeRoadsAsk_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("moved");
        for (const QString &road : PageFixture::closeRoads()) {
            QTest::newRow(qPrintable(road + QStringLiteral(", moved"))) << road << true;
            QTest::newRow(qPrintable(road + QStringLiteral(", untouched"))) << road << false;
        }
    }

    void closeRoadsAsk()
    {
        QFETCH(QString, road);
        QFETCH(bool, moved);
        ThreadTableWidget areas(2, 3);
        QStringList channelAreas{"2", "1", "1", "2", "0"};
        AreaSetupDlg dialog;
        loadSetup(dialog, areas, channelAreas);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (moved) {
            press(dialog.waitingList(), {"4"});
            dialog.pushButtonRight_clicked();
        }
        const int asked = UserPrompt::asked().size();
        QVERIFY(PageFixture::closeBy(&dialog, road));
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(PageFixture::askedTexts().mid(asked), moved ? QStringList{closeQuestion} : QStringList{});
        QVERIFY(!dialog.isVisible());
        QCOMPARE(device->requestCount(0x0006), 0);
        QCOMPARE(channelAreas, (QStringList{"2", "1", "1", "2", "0"}));
    }

    // Closed by its window while its save runs, the setup lets the save end
    // and asks nothing over it: the save the user pressed is the answer.
    void closingDuringASaveAsksNothing()
    {
        ThreadTableWidget areas(2, 3);
        QStringList channelAreas{"2", "1", "1", "2", "0"};
        AreaSetupDlg dialog;
        loadSetup(dialog, areas, channelAreas);
        dialog.show();
        press(dialog.waitingList(), {"4"});
        dialog.pushButtonRight_clicked();
        device->holdOperation(0x0006);
        dialog.pushButtonOk_clicked();
        QCOMPARE(PageFixture::closedDuringItsSave(dialog, *device, 0x0006), QString());
        QCOMPARE(channelAreas, (QStringList{"2", "1", "1", "2", "1"}));
    }

    // Channels are named from this gateway's lists only, as plain text; a
    // count that overruns its reply is a failed read.
    void zigbeeRead()
    {
        zigbeeGateway();
        auto page = readPage<AreaTemplate1>(1, 2, 0x80B5);
        QVERIFY(page);
        QCOMPARE(rows(page->areaTable),
                 (QList<QStringList>{{"1", "Area1", "2"}, {"2", "Area2", "2"}, {"3", "Area3", "0"}}));
        // Channel 7 is named only in the other gateway's list.
        QCOMPARE(rows(page->channelTable), (QList<QStringList>{{"7", ""}, {"8", "Plug"}}));
        click(page->areaTable, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(rows(page->channelTable), (QList<QStringList>{{"5", "<b>Lamp</b>"}, {"9", "Desk"}}));
        QCOMPARE(page->currentChannelLabel->textFormat(), Qt::PlainText);
        QCOMPARE(page->currentChannelLabel->text(), QStringLiteral("5-<b>Lamp</b>"));
        QCOMPARE(page->data().channelList, (QStringList{"5", "7", "8", "9", "12"}));
        QCOMPARE(page->data().maxAreaCount, 3);
    }

    void zigbeeOverrun_data()
    {
        QTest::addColumn<QByteArray>("sub");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("channels") << hex("f704") << hex("f704f8030509") << "Failed To Get Channel Config!";
        QTest::newRow("areas") << hex("f701") << hex("f701f803030202") << "Failed To Get Area Config!";
        QTest::newRow("area channels") << hex("f70201") << hex("f702f8000307" "08") << "Failed To Get Area Channel Config!";
    }

    void zigbeeOverrun()
    {
        QFETCH(QByteArray, sub);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        zigbeeGateway();
        gatewayAnswers.insert(sub, reply);
        auto page = std::make_unique<AreaTemplate1>();
        page->setDeviceContext(1, 2, 0x80B5, QStringLiteral("1-2-Gateway"), QStringLiteral("GW"), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{message});
        QVERIFY(!page->setupReady());
    }

    // While area 2's channels are read, the area row stays; area 3 picked
    // meanwhile is read once they came. Area 2 picked again, the setup then
    // holds area 2's channels and sends them under area 2 of 3.
    void zigbeeSetupSave()
    {
        zigbeeGateway();
        auto page = readPage<AreaTemplate1>(1, 2, 0x80B5);
        QVERIFY(page);
        device->setReplyDelay(300);
        click(page->areaTable, 1);
        QVERIFY(page->isThreadRunning());
        QVERIFY(!page->areaTable->isEnabled());
        click(page->areaTable, 2);
        QCOMPARE(page->currentAreaLabel->text(), QStringLiteral("2-Area2"));
        QCOMPARE(page->areaTable->currentRow(), 1);
        QVERIFY(waitIdle(page.get()));
        device->setReplyDelay(0);
        QCOMPARE(page->currentAreaLabel->text(), QStringLiteral("3-Area3"));
        QCOMPARE(page->data().areaChannels, QStringList());
        click(page->areaTable, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->currentAreaLabel->text(), QStringLiteral("2-Area2"));
        QCOMPARE(page->data().areaChannels, (QStringList{"5", "9"}));
        QCOMPARE(rows(page->channelTable).size(), 2);
        bool ran = false;
        whenOpened<ZigbeeAreaSetupDlg>(page.get(), [&](ZigbeeAreaSetupDlg *dialog) {
            ran = true;
            QCOMPARE(dialog->areaSelector()->currentIndex(), 1);
            QCOMPARE(texts(dialog->currentList()), (QStringList{"5", "9"}));
            QCOMPARE(texts(dialog->waitingList()), (QStringList{"7", "8", "12"}));
            QCOMPARE(dialog->currentList()->item(0)->toolTip(), QStringLiteral("&lt;b&gt;Lamp&lt;/b&gt;"));
            // Described in plain words: the device's name as it came.
            QCOMPARE(dialog->currentList()->item(0)->data(Qt::AccessibleDescriptionRole).toString(),
                     QStringLiteral("<b>Lamp</b>"));
            // Saved as it stands, with no edit.
            dialog->pushButtonOk_clicked();
            QVERIFY(waitIdle(dialog));
        });
        page->pushButtonSetup_clicked();
        QVERIFY(ran);
        QCOMPARE(gatewaySaves(), QStringList{"f7 03 03 02 02 05 09"});
        QVERIFY(waitIdle(page.get()));
    }

    // Another existing area is read before it is shown or saved; a new one
    // starts empty, up to the gateway's limit of areas.
    void zigbeeAreaChoice()
    {
        zigbeeGateway();
        auto page = readPage<AreaTemplate1>(1, 2, 0x80B5);
        QVERIFY(page);
        GatewaySetup setup(*page);
        ZigbeeAreaSetupDlg &dialog = setup.dialog;
        QCOMPARE(texts(dialog.currentList()), (QStringList{"7", "8"}));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonAreaCreate_clicked();
        QCOMPARE(messages(said), QStringList{"The number of areas can't exceed 3!"});
        said.clear();

        dialog.areaSelector()->setCurrentIndex(1);
        QVERIFY(dialog.isThreadRunning());
        QVERIFY(dialog.currentList()->count() == 0);
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(texts(dialog.currentList()), (QStringList{"5", "9"}));
        press(dialog.currentList(), {"9"});
        dialog.pushButtonLeft_clicked();
        press(dialog.waitingList(), {"12"});
        dialog.pushButtonRight_clicked();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(gatewaySaves(), QStringList{"f7 03 03 02 02 05 0c"});

        // Area 3's read is refused: its list is unknown, and Save neither
        // sends one nor asks the gateway again.
        gatewayAnswers.insert(hex("f70203"), hex("f702f5"));
        dialog.areaSelector()->setCurrentIndex(2);
        QVERIFY(waitIdle(&dialog));
        const int asked = BusPeer::contentsHex(*device, 0x2024).count(QStringLiteral("f7 02 03"));
        QCOMPARE(asked, 1);
        said.clear();
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{notRead});
        QCOMPARE(gatewaySaves().size(), 1);
        QCOMPARE(BusPeer::contentsHex(*device, 0x2024).count(QStringLiteral("f7 02 03")), asked);

        dialog.maxAreaCount = 4;
        dialog.pushButtonAreaCreate_clicked();
        QCOMPARE(dialog.areaSelector()->currentText(), QStringLiteral("4-"));
        QCOMPARE(dialog.currentList()->count(), 0);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(gatewaySaves().last(), QStringLiteral("f7 03 04 04 00"));
    }

    // Every action of the setup is refused while its job runs, however it
    // is reached: during area 2's read, and during a module's Save (channel
    // 4 moved into area 1), neither marks, moves, areas made or cleared
    // change what it shows, nothing is asked, each mark pressed says why
    // not, and nothing but the job's own request goes out; the Save keeps
    // the map it sent.
    void actionsRefusedDuringTheJob_data()
    {
        QTest::addColumn<bool>("gateway");
        QTest::addColumn<QString>("button");
        for (const bool gateway : {true, false}) {
            for (const char *button : {"Create New Area", "Clear All", ">>", "<<", "Select All <-", "Delete All <-"})
                QTest::addRow("%s during the %s", button, gateway ? "area read" : "save") << gateway << button;
        }
    }

    void actionsRefusedDuringTheJob()
    {
        QFETCH(bool, gateway);
        QFETCH(QString, button);
        std::unique_ptr<AreaTemplate1> page;
        std::unique_ptr<GatewaySetup> setup;
        ThreadTableWidget areas(2, 3);
        QStringList channelAreas{"2", "1", "1", "2", "0"};
        AreaSetupDlg module;
        AreaSetupFrame *dialog = &module;
        if (gateway) {
            zigbeeGateway();
            page = readPage<AreaTemplate1>(1, 2, 0x80B5);
            QVERIFY(page);
            setup = std::make_unique<GatewaySetup>(*page);
            setup->dialog.maxAreaCount = 4;
            dialog = &setup->dialog;
            device->setHoldWhen([](const QByteArray &request) { return request.contains(hex("f70202")); });
            dialog->areaSelector()->setCurrentIndex(1);
        } else {
            loadSetup(module, areas, channelAreas);
            press(module.waitingList(), {"4"});
            module.pushButtonRight_clicked();
            device->holdOperation(0x0006);
            module.pushButtonOk_clicked();
        }
        QTRY_COMPARE(device->heldCount(), 1);
        QVERIFY(dialog->isThreadRunning());
        const QStringList before = setupState(*dialog);
        const int asked = UserPrompt::asked().size();
        const int requests = BusPeer::contentsHex(*device, gateway ? 0x2024 : 0x0006).size();
        QSignalSpy said(dialog, &MyDialog::signalsMessage);
        // Marks pressed first, so a move would have channels to move.
        const int marks = texts(dialog->waitingList()).size() + texts(dialog->currentList()).size();
        press(dialog->waitingList(), texts(dialog->waitingList()));
        press(dialog->currentList(), texts(dialog->currentList()));
        clickHeld(dialog, button);
        QCOMPARE(setupState(*dialog), before);
        QCOMPARE(UserPrompt::asked().size(), asked);
        QCOMPARE(messages(said), QStringList(QVector<QString>(marks, PageFixture::working).toList()));
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(dialog));
        if (gateway) {
            QCOMPARE(setupState(*dialog), (QStringList{"1-Area1", "2-Area2", "3-Area3", "index 1 area 2", "7 8 12", "5 9"}));
            // A read held past its time may have been asked again.
            for (const QString &content : BusPeer::contentsHex(*device, 0x2024).mid(requests))
                QCOMPARE(content, QStringLiteral("f7 02 02"));
        } else {
            QCOMPARE(setupState(*dialog), before);
            QCOMPARE(requests, 1);
            QCOMPARE(BusPeer::contentsHex(*device, 0x0006), QStringList{"01 14 02 01 01 02 01"});
            QCOMPARE(channelAreas, (QStringList{"2", "1", "1", "2", "1"}));
        }
    }

    // Area 2's channel read fails (the gateway silent, or refusing): the
    // area shows none and its Save refuses. The user choosing area 2 again
    // reads it again and shows its channels 5 and 9; chosen once more, it
    // was read whole and is not asked again.
    void zigbeeFailedAreaPickedAgain_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("gateway silent") << true;
        QTest::newRow("read refused") << false;
    }

    void zigbeeFailedAreaPickedAgain()
    {
        QFETCH(bool, silent);
        zigbeeGateway();
        auto page = readPage<AreaTemplate1>(1, 2, 0x80B5);
        QVERIFY(page);
        const QByteArray answer = gatewayAnswers.value(hex("f70202"));
        const auto areaTwo = [](const QByteArray &content) { return content.startsWith(hex("f70202")); };
        if (silent)
            device->setSilentWhen(0x2024, areaTwo);
        else
            gatewayAnswers.insert(hex("f70202"), hex("f702f5"));
        GatewaySetup setup(*page);
        ZigbeeAreaSetupDlg &dialog = setup.dialog;
        QComboBox *areas = dialog.areaSelector();
        areas->setCurrentIndex(1);
        QVERIFY(waitIdle(&dialog));
        // A silent read may have been asked more than once.
        const int asked = areaReads(2);
        QVERIFY(asked >= 1);
        QCOMPARE(dialog.currentAreaNumber(), 2);
        QCOMPARE(texts(dialog.currentList()), QStringList());
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QCOMPARE(messages(said), QStringList{notRead});
        QVERIFY(gatewaySaves().isEmpty());

        device->setSilentWhen(0x2024, nullptr);
        gatewayAnswers.insert(hex("f70202"), answer);
        // The same item chosen again: the combo says only that it was activated.
        emit areas->activated(1);
        QVERIFY(waitIdle(&dialog));
        const int readAgain = areaReads(2);
        QVERIFY(readAgain > asked);
        QCOMPARE(areas->currentIndex(), 1);
        QCOMPARE(texts(dialog.currentList()), (QStringList{"5", "9"}));
        QCOMPARE(texts(dialog.waitingList()), (QStringList{"7", "8", "12"}));

        emit areas->activated(1);
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(areaReads(2), readAgain);
        QCOMPARE(texts(dialog.currentList()), (QStringList{"5", "9"}));
    }

    // Area 2 chosen with its channel list a byte short (channel 9 missing)
    // or the gateway silent: both lists show nothing and take no press, the
    // move and mark buttons take no click, and the Save says the area was
    // not read, sending nothing. Read whole, channel 7 pressed and moved
    // goes out after area 2's 5 and 9. Both lists once stayed live over the
    // failed read.
    void zigbeeListsTakeNoInputOverAFailedAreaRead_data()
    {
        QTest::addColumn<QByteArray>("answer"); // null: silent
        QTest::addColumn<QStringList>("waiting");
        QTest::addColumn<QStringList>("inArea");
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<QString>("said");
        QTest::newRow("read") << hex("f702f800020509") << QStringList{"8", "12"} << QStringList{"5", "9", "7"}
                              << QStringList{"f7 03 03 02 03 05 09 07"} << "Success!";
        QTest::newRow("a byte short") << hex("f702f8000205") << QStringList() << QStringList() << QStringList()
                                      << notRead;
        QTest::newRow("silent") << QByteArray() << QStringList() << QStringList() << QStringList() << notRead;
    }

    void zigbeeListsTakeNoInputOverAFailedAreaRead()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, waiting);
        QFETCH(QStringList, inArea);
        QFETCH(QStringList, saved);
        QFETCH(QString, said);
        zigbeeGateway();
        auto page = readPage<AreaTemplate1>(1, 2, 0x80B5);
        QVERIFY(page);
        if (answer.isNull())
            device->setSilentWhen(0x2024, [](const QByteArray &content) { return content.startsWith(hex("f70202")); });
        else
            gatewayAnswers.insert(hex("f70202"), answer);
        GatewaySetup setup(*page);
        ZigbeeAreaSetupDlg &dialog = setup.dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        PageFixture::pick(dialog.areaSelector(), 1);
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(dialog.currentAreaNumber(), 2);
        QListWidget *list = dialog.waitingList();
        if (list->count() > 0) {
            const QRect seven = list->visualItemRect(list->item(0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, seven.center());
        }
        for (const QString &text : {QStringLiteral(">>"), QStringLiteral("<<"), QStringLiteral("Select All <-")})
            PageFixture::clickShown(&dialog, text);
        QCOMPARE(texts(dialog.waitingList()), waiting);
        QCOMPARE(texts(dialog.currentList()), inArea);
        for (QListWidget *shown : {dialog.waitingList(), dialog.currentList()})
            QCOMPARE(shown->isEnabled(), !inArea.isEmpty());
        QSignalSpy told(&dialog, &MyDialog::signalsMessage);
        QVERIFY(PageFixture::clickShown(&dialog, QStringLiteral("Save")));
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(told), QStringList{said});
        QCOMPARE(gatewaySaves(), saved);
    }

    // While area 2's channels are on their way, area 3 chosen stays on hold:
    // the combo and the area number stay on area 2 and nothing of area 3 is
    // asked. Once area 2's channels came, area 3 (channel 12) is read and
    // shown; an area chosen and then the one being read chosen back is no
    // pick at all.
    void zigbeeAreaPickedDuringItsRead_data()
    {
        QTest::addColumn<bool>("pickedBack");
        QTest::newRow("area 3 picked") << false;
        QTest::newRow("area 3, then area 2 again") << true;
    }

    void zigbeeAreaPickedDuringItsRead()
    {
        QFETCH(bool, pickedBack);
        zigbeeGateway();
        gatewayAnswers.insert(hex("f70203"), hex("f702f800010c"));
        auto page = readPage<AreaTemplate1>(1, 2, 0x80B5);
        QVERIFY(page);
        GatewaySetup setup(*page);
        ZigbeeAreaSetupDlg &dialog = setup.dialog;
        QComboBox *areas = dialog.areaSelector();
        device->setHoldWhen([](const QByteArray &request) { return request.contains(hex("f70202")); });
        areas->setCurrentIndex(1);
        QTRY_COMPARE(device->heldCount(), 1);
        QVERIFY(dialog.isThreadRunning());
        // As the combo does when the user chooses an item.
        const auto choose = [areas](int index) {
            areas->setCurrentIndex(index);
            emit areas->activated(index);
        };
        choose(2);
        if (pickedBack)
            choose(1);
        QCOMPARE(areas->currentIndex(), 1);
        QCOMPARE(dialog.currentAreaNumber(), 2);
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(&dialog));
        QVERIFY(areaReads(2) >= 1);
        if (pickedBack) {
            QCOMPARE(areaReads(3), 0);
            QCOMPARE(areas->currentIndex(), 1);
            QCOMPARE(texts(dialog.currentList()), (QStringList{"5", "9"}));
            return;
        }
        QCOMPARE(areaReads(3), 1);
        QCOMPARE(areas->currentIndex(), 2);
        QCOMPARE(dialog.currentAreaNumber(), 3);
        QCOMPARE(texts(dialog.currentList()), QStringList{"12"});
        QCOMPARE(texts(dialog.waitingList()), (QStringList{"5", "7", "8", "9"}));
    }
};

QTEST_MAIN(TestAreaPages)
#include "tst_areapages.moc"
