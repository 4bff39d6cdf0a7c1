// The main window's project commands (new, open, save, save as, close, the
// project editor), the propagation of an address change through the list,
// the device windows and the project tables, and the device windows opened
// from the list.
#include "addresspeer.h"
#include "broadcastsocket.h"
#include "busvaluetypes.h"
#include "channelcommenttable.h"
#include "cppsqlite3db.h"
#include "deviceaddressrows.h"
#include "editlistctrl.h"
#include "globals.h"
#include "homepagelightnotes.h"
#include "kezquarnet.h"
#include "menubar.h"
#include "projectdialog.h"
#include "projectplatform.h"
#include "projectxml.h"
#include "mainplatform.h"
#include "manageaddressdlg.h"
#include "mouseevents.h"
#include "multilistctrl.h"
#include "outputgeneralpages.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "passwordprotection.h"
#include "projectfolders.h"
#include "projectstorage.h"
#include "queryhelpers.h"
#include "savingprobe.h"
#include "settings.h"
#include "simbushub.h"
#include "simdevice.h"
#include "sorttablewidget.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingdatabase.h"
#include "workingschema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr quint16 musicPanel = 6020;

class Window : public KezQuarnet
{
public:
    // The tool dialogs run, by class.
    QStringList toolDialogs;

protected:
    void runToolDialog(QDialog &dialog) override
    {
        toolDialogs << QString::fromLatin1(dialog.metaObject()->className());
        dialog.done(QDialog::Rejected);
    }
    void restartProgram() override {}
};

bool waitReady(KezQuarnet &window)
{
    return QTest::qWaitFor([&] { return window.networkStatusText() == QLatin1String("Success")
                                        && !window.isThreadRunning(); },
                           10000);
}

void addOnline(int subnet, int device, int type = musicPanel, const QString &remark = QString())
{
    workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) "
                                        "values(0,?,?,?,?,'KZ-PMUSIC',?,'Music panel')"),
                         {subnet, device, type, QStringLiteral("%1-%2-KZ-PMUSIC").arg(subnet).arg(device), remark});
}

QStringList onlineRows()
{
    QStringList rows;
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select status,subnet_id,dev_id,type,info,model,remark from tbl_online "
                       "order by subnet_id,dev_id"));
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < 7; ++i)
            values << query.value(i).toString();
        rows << values.join(QLatin1Char(' '));
    }
    return rows;
}

QString setting(const QString &group, const QString &key)
{
    QString value;
    readIniSetting(group, key, value);
    return value;
}

QString projectFile()
{
    return setting(QStringLiteral("project"), QStringLiteral("project_name"));
}

void setProjectFile(const QString &path)
{
    writeIniSetting(QStringLiteral("project"), QStringLiteral("project_name"), path);
}

// Answers boxes with button and file dialogs with path, in order of asking.
void respond(QMessageBox::StandardButton button, const QString &path = QString())
{
    UserPrompt::setResponder([button, path](const UserPrompt::Request &request) {
        UserPrompt::Answer answer;
        answer.button = button;
        if (request.kind == UserPrompt::Kind::OpenFile || request.kind == UserPrompt::Kind::SaveFile)
            answer.path = path;
        return answer;
    });
}

QStringList messages(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &call : spy)
        texts << call.at(0).toString();
    return texts;
}

// The device answers the General page's reads (firmware, comment, MAC) and
// anything else with its own content followed by 0xF8.
void answerTheGeneralPage(SimDevice &sim)
{
    sim.setReply(0xEFFD, QByteArray("Kez V1.00"));
    sim.setReply(0x000E, QByteArray("Hall"));
    sim.setReply(0xF003, QByteArray::fromHex("0102030405060708"));
    sim.setFallback([](const QByteArray &request) {
        return request.mid(25, qMax(0, uchar(request.at(16)) - 11)) + char(0xF8);
    });
}

// The General page's "Modify Address" group given a new subnet and device
// ID as the user types them; its Save button, or null without the group.
QPushButton *typeNewAddress(MyDialog *page, const QString &subnet, const QString &device)
{
    for (QGroupBox *group : page->findChildren<QGroupBox *>()) {
        const QList<QLineEdit *> ids = group->findChildren<QLineEdit *>();
        if (group->title() != QLatin1String("Modify Address") || ids.size() != 2)
            continue;
        PageFixture::typeInto(ids.at(0), subnet);
        PageFixture::typeInto(ids.at(1), device);
        return group->findChild<QPushButton *>();
    }
    return nullptr;
}

// The database file's change counter: one more per committed write transaction.
quint32 changeCounter()
{
    QFile file(workingDatabasePath());
    if (!file.open(QIODevice::ReadOnly) || !file.seek(24))
        return 0;
    const QByteArray bytes = file.read(4);
    return bytes.size() == 4 ? (quint32(uchar(bytes[0])) << 24) | (quint32(uchar(bytes[1])) << 16)
                                   | (quint32(uchar(bytes[2])) << 8) | quint32(uchar(bytes[3]))
                             : 0;
}

int count(const QString &table)
{
    return queryInt(QStringLiteral("select count(*) as n from %1").arg(table), QStringLiteral("n"));
}

bool waitJob(KezQuarnet &window, QSignalSpy &spy)
{
    return QTest::qWaitFor([&] { return !window.isThreadRunning() && !spy.isEmpty(); }, 15000);
}

// Three devices of subnet 1 on the bus, listed in tbl_online where they
// answer, and once open the main window over them and the address dialog
// listing them by MAC. The project names no address until the test seeds
// rows; seeds and failures go in before open().
class AddressRig
{
public:
    explicit AddressRig(const QList<int> &starts)
    {
        for (const char *table : {"tbl_project_light", "tbl_project_curtain", "tbl_project_mood_light_status",
                                  "tbl_project_power_meter", "tbl_project_security", "tbl_project_sensor",
                                  "tbl_project_water_manager", "tbl_project_weather"})
            workDatabase.execDML(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        if (HomepageLightNotes::ready())
            workDatabase.execDML(QStringLiteral("delete from ") + zigbeeRowDevicesTable().name);
        if (!queryInt(QStringLiteral("select count(*) as n from tbl_filter_subnet where subnet_id=1"),
                      QStringLiteral("n")))
            workDatabase.execDML(QStringLiteral("insert into tbl_filter_subnet(subnet_id) values(1)"));
        for (int i = 0; i < starts.size(); ++i) {
            peers.push_back(std::make_unique<AddressPeer>(i, AddressPeer::Address(1, starts.at(i)), 600, &board));
            hub.addDevice(QHostAddress(QStringLiteral("127.0.0.%1").arg(10 + i)));
            addOnline(1, starts.at(i), 600);
        }
    }

    bool open()
    {
        window = std::make_unique<Window>();
        if (!waitReady(*window))
            return false;
        // tbl_online as the main window leaves it after each move.
        QObject::connect(&busSocket, &BroadcastSocket::signalsUpdateAddress, window.get(), [this] {
            shared << TestEnv::sqliteSays(workDatabase.databaseName(),
                                          QStringLiteral("select subnet_id||'-'||dev_id from tbl_online group by "
                                                         "subnet_id,dev_id having count(*)>1"));
        });
        dialog = std::make_unique<ManageAddressDlg>(window.get());
        dialog->resize(1400, 700);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            return false;
        dialog->subnetCombo()->setCurrentIndex(dialog->subnetCombo()->findText(QStringLiteral("1")));
        dialog->pushButtonSearch_clicked();
        const int listed = int(peers.size());
        if (!QTest::qWaitFor([this, listed] { return dialog->addressList()->QTableWidget::rowCount() == listed; },
                             5000))
            return false;
        dialog->pushButtonStop_clicked();
        return QTest::qWaitFor([this] { return !dialog->isThreadRunning(); }, 5000);
    }

    int rowOf(const AddressPeer &peer) const
    {
        const EditListCtrl *list = dialog->addressList();
        for (int row = 0; row < list->QTableWidget::rowCount(); ++row) {
            if (list->QTableWidget::item(row, ManageAddressDlg::ColumnMac)->text() == peer.macText())
                return row;
        }
        return -1;
    }

    // Types the IDs (0: untouched), saves and waits until the main window
    // has followed; what the dialog said.
    QStringList save(const QList<int> &ids)
    {
        for (int i = 0; i < int(peers.size()); ++i) {
            if (ids.at(i))
                PageFixture::typeIntoCell(dialog->addressList(), rowOf(*peers.at(i)), ManageAddressDlg::ColumnDevice,
                                          QString::number(ids.at(i)));
        }
        QSignalSpy said(dialog.get(), &MyDialog::signalsMessage);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonSave")), Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return !dialog->isThreadRunning(); }, 20000))
            return {QStringLiteral("still saving")};
        QTest::qWait(50);
        QCoreApplication::processEvents();
        return messages(said);
    }

    // Where each device answers.
    QString where() const
    {
        QStringList at;
        for (const auto &peer : peers)
            at << addressText(peer->at);
        return at.join(QLatin1Char(' '));
    }

    // tbl_online as it should be: each device where it answers, once.
    QString listed() const
    {
        QStringList online;
        for (const auto &peer : peers)
            online << addressText(peer->at);
        std::sort(online.begin(), online.end());
        return online.join(QLatin1Char(' '));
    }

    static QString online()
    {
        return TestEnv::sqliteSays(workDatabase.databaseName(),
                                   QStringLiteral("select group_concat(a,' ') from (select subnet_id||'-'||dev_id "
                                                  "as a from tbl_online order by a)"));
    }

    SimBusHub hub{QHostAddress(QStringLiteral("127.0.0.2")), TestEnv::busPort()};
    AddressPeer::Board board;
    std::vector<std::unique_ptr<AddressPeer>> peers;
    std::unique_ptr<Window> window;
    std::unique_ptr<ManageAddressDlg> dialog;
    // Addresses tbl_online listed twice, after each move.
    QStringList shared;
};

// Device 3-1 answers every read; its probe's save waits until released,
// then is answered refused or taken.
void holdProbeSaves(SimDevice &sim, bool refused)
{
    sim.setReply(0xEFFD, QByteArray("Kez V1.00"));
    sim.setFallback([](const QByteArray &request) {
        return request.mid(25, qMax(0, uchar(request.at(16)) - 11)) + char(0xF8);
    });
    sim.setReply(SavingProbe::code, QByteArray(1, char(refused ? 0xF5 : 0xF8)));
    sim.holdOperation(SavingProbe::code);
}

// The page's device combo of the "Select Devices" group, or null.
QComboBox *deviceCombo(QWidget *page)
{
    for (QGroupBox *group : page->findChildren<QGroupBox *>()) {
        if (group->title() == QLatin1String("Select Devices"))
            return group->findChild<QComboBox *>();
    }
    return nullptr;
}

// A probe page on device's window, its save started once the window's first
// read ended and now held at the device; null when it did not get there.
QPointer<SavingProbe> startHeldProbeSave(MainPlatform *device, SimDevice &sim)
{
    if (!QTest::qWaitFor([device] { return !device->pageAt(0)->isThreadRunning(); }, 20000))
        return nullptr;
    QPointer<SavingProbe> page = new SavingProbe(device);
    device->addPageTab(page, QStringLiteral("Saving"));
    if (!page->startJob(7) || !QTest::qWaitFor([&sim] { return sim.requestCount(SavingProbe::code) == 1; }, 5000))
        return nullptr;
    return page;
}

} // namespace

class TestMainWindowProject : public QObject
{
    Q_OBJECT

    QString files;

private slots:
    void initTestCase()
    {
        appDirPath = TestEnv::isolate();
        buildGlobalPalettes();
        registerBusValueTypes();
        qRegisterMetaType<InfoAudioType>("InfoAudioType");
        openWorkingDatabase();
        initProjectStorage();
        qputenv("KEZ_BUS_TARGET", "127.0.0.2");
        busSocket.setOwnAddress(1, 254);
        files = appDirPath + QStringLiteral("/files");
        QDir().mkpath(files);
    }

    void init()
    {
        netStyle = 0;
        workDatabase.execDML(QStringLiteral("delete from tbl_online"));
        setProjectFile(QString());
        writeIniSetting(QStringLiteral("getOpenFileName"), QStringLiteral("projectOpen"), QString());
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
        KezQuarnet::setProjectEditorFactory({});
    }

    // ------------------------------------------------------------ address change

    // Moving a device: tbl_online and every project pair follow, in one
    // write transaction; the open window of the old address moves along.
    void addressChangeMovesEverything()
    {
        addOnline(1, 5, 600, QStringLiteral("old"));
        addOnline(1, 9);   // already holds the new address
        workDatabase.execDML(QStringLiteral("delete from tbl_project_light"));
        workDatabase.execDML(QStringLiteral("delete from tbl_project_water_manager"));
        workDatabase.execDML(QStringLiteral("delete from tbl_project_weather"));
        workDatabase.execDML(QStringLiteral("insert into tbl_project_light(light_id,subnet_id,device_id) values(1,1,5)"));
        workDatabase.execDML(QStringLiteral("insert into tbl_project_light(light_id,subnet_id,device_id) values(2,1,6)"));
        workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_water_manager(water_manager_id,water_meter_subnet_id,water_meter_device_id,"
            "water_temp_subnet_id,water_temp_device_id,water_pump_subnet_id,water_pump_device_id) "
            "values(1,1,5,3,3,1,5)"));
        workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_weather(type,subnet_id,device_id,server_subnet_id,server_device_id) "
            "values(0,2,2,1,5)"));
        Window window;
        QVERIFY(waitReady(window));

        const quint32 before = changeCounter();
        emit busSocket.signalsUpdateAddress(1, 9, 0x01A8, 1, 5);
        QCOMPARE(changeCounter(), before + 1);

        QCOMPARE(onlineRows(), QStringList{"1 1 9 424 1-9-" + window.deviceList()->item(0, 3)->text() + " "
                                           + window.deviceList()->item(0, 3)->text() + " "});
        QCOMPARE(window.deviceList()->rowCount(), 1);
        QStringList lights;
        queryIntTextList(QStringLiteral("select device_id from tbl_project_light order by light_id"),
                         QStringLiteral("device_id"), lights);
        QCOMPARE(lights, QStringList({"9", "6"}));
        QCOMPARE(queryInt(QStringLiteral("select water_meter_device_id from tbl_project_water_manager"),
                          QStringLiteral("water_meter_device_id")),
                 9);
        QCOMPARE(queryInt(QStringLiteral("select water_pump_device_id from tbl_project_water_manager"),
                          QStringLiteral("water_pump_device_id")),
                 9);
        QCOMPARE(queryInt(QStringLiteral("select water_temp_device_id from tbl_project_water_manager"),
                          QStringLiteral("water_temp_device_id")),
                 3);
        QCOMPARE(queryInt(QStringLiteral("select server_device_id from tbl_project_weather"),
                          QStringLiteral("server_device_id")),
                 9);
        QCOMPARE(queryInt(QStringLiteral("select device_id from tbl_project_weather"), QStringLiteral("device_id")),
                 2);
    }

    void unknownTypeModel()
    {
        Window window;
        QVERIFY(waitReady(window));
        emit busSocket.signalsUpdateAddress(4, 4, 0x7FF1, 4, 3);
        QCOMPARE(onlineRows(), QStringList{"1 4 4 32753 4-4-0X7FF1 0X7FF1 "});
        QCOMPARE(window.deviceList()->item(0, KezQuarnet::ColumnDescription)->text(), QString());
    }

    // The same address again: the row is made fresh, the project untouched.
    void unchangedAddress()
    {
        addOnline(2, 3, musicPanel, QStringLiteral("kept?"));
        workDatabase.execDML(QStringLiteral("delete from tbl_project_light"));
        workDatabase.execDML(QStringLiteral("insert into tbl_project_light(light_id,subnet_id,device_id) values(1,2,3)"));
        Window window;
        QVERIFY(waitReady(window));
        emit busSocket.signalsUpdateAddress(2, 3, musicPanel, 2, 3);
        QCOMPARE(onlineRows(), QStringList{"1 2 3 6020 2-3-KZ-PMUSIC KZ-PMUSIC "});
        QCOMPARE(count(QStringLiteral("tbl_project_light")), 1);
        QCOMPARE(queryInt(QStringLiteral("select device_id from tbl_project_light"), QStringLiteral("device_id")), 3);
    }

    // The meter rows follow the device: the homepage's (room 0) and each
    // room's, every one by its own type and texts; another device's stay.
    void meterRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("subnets");
        QTest::addColumn<QString>("devices");
        QTest::addColumn<QList<int>>("change");   // old subnet, old device, new subnet, new device
        QTest::addColumn<QString>("newSubnets");
        QTest::addColumn<QString>("newDevices");
        QTest::newRow("three, middle moves") << 1 << "1_2_3" << "10_20_30" << QList<int>{2, 20, 5, 50} << "1_5_3"
                                             << "10_50_30";
        QTest::newRow("three, other device") << 1 << "1_2_3" << "10_20_30" << QList<int>{7, 70, 5, 50} << "1_2_3"
                                             << "10_20_30";
        QTest::newRow("two, second moves") << 2 << "1_2" << "10_20" << QList<int>{2, 20, 6, 60} << "1_6"
                                           << "10_60";
        QTest::newRow("one meter moves") << 0 << "4" << "40" << QList<int>{4, 40, 9, 90} << "9" << "90";
        QTest::newRow("one meter, other device") << 0 << "4" << "40" << QList<int>{5, 40, 9, 90} << "4" << "40";
        QTest::newRow("listed type, single texts") << 1 << "4" << "40" << QList<int>{4, 40, 9, 90} << "9" << "90";
    }

    void meterRows()
    {
        QFETCH(int, type);
        QFETCH(QString, subnets);
        QFETCH(QString, devices);
        QFETCH(QList<int>, change);
        QFETCH(QString, newSubnets);
        QFETCH(QString, newDevices);
        workDatabase.execDML(QStringLiteral("delete from tbl_project_power_meter"));
        const QString insert = QStringLiteral(
            "insert into tbl_project_power_meter(id,type,subnet_id,device_id,room_id) values(?,?,?,?,?)");
        workDatabase.execDML(insert, {7001, type, subnets, devices, 0});
        workDatabase.execDML(insert, {7004, type, subnets, devices, 3});
        workDatabase.execDML(insert, {7006, 0, QStringLiteral("77"), QStringLiteral("77"), 0});
        workDatabase.execDML(insert, {7007, 0, QStringLiteral("77"), QStringLiteral("77"), 4});
        Window window;
        QVERIFY(waitReady(window));
        emit busSocket.signalsUpdateAddress(change[2], change[3], musicPanel, change[0], change[1]);
        const QString moved = newSubnets + QLatin1Char('|') + newDevices;
        QCOMPARE(TestEnv::sqliteSays(workDatabase.databaseName(),
                                     QStringLiteral("select id,room_id,subnet_id,device_id from "
                                                    "tbl_project_power_meter order by id")),
                 QStringLiteral("7001|0|%1\n7004|3|%1\n7006|0|77|77\n7007|4|77|77").arg(moved));
    }

    // Devices one save moves together (a swap, a chain, a ring) each take
    // the rows they had when the save began, in whatever order the moves are
    // announced: every address pair (a water manager's two devices), the
    // meter rows' places, the moods, and each device's tbl_online row. Each
    // move used to take every row of its old address, so a swap left both
    // devices' rows, and tbl_online, on one address. A device whose move was
    // not taken stays listed where it is, beside the one that came there.
    // The windows of the devices moved close, so none is left standing for
    // another device (a swap used to hand one device's window the other's
    // address); the window of a device the save does not move stays.
    void movesOfOneSave_data()
    {
        QTest::addColumn<QList<int>>("held");    // the devices the save moves (subnet 1)
        QTest::addColumn<QList<int>>("moves");   // old device, new device, ... (subnet 1), as announced
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("online");
        // lights of 1-5, 1-6, 1-7 | water meter, pump | homepage meters | room meter | moods of 1-5, 1-6
        QTest::newRow("swap") << QList<int>{5, 6} << QList<int>{5, 6, 6, 5} << "6 5 7|6 5|1_1_1 6_5_7|1 5|6 5"
                              << "1-5 601\n1-6 600\n1-7 602";
        QTest::newRow("chain") << QList<int>{5, 6} << QList<int>{5, 6, 6, 20} << "6 20 7|6 20|1_1_1 6_20_7|1 20|6 20"
                               << "1-6 600\n1-7 602\n1-20 601";
        QTest::newRow("chain, far end first") << QList<int>{5, 6} << QList<int>{6, 20, 5, 6} << "6 20 7|6 20|1_1_1 6_20_7|1 20|6 20"
                                              << "1-6 600\n1-7 602\n1-20 601";
        QTest::newRow("ring") << QList<int>{5, 6, 7} << QList<int>{5, 6, 6, 7, 7, 5} << "6 7 5|6 7|1_1_1 6_7_5|1 7|6 7"
                              << "1-5 602\n1-6 600\n1-7 601";
        QTest::newRow("chain, 1-6 not taken") << QList<int>{5, 6} << QList<int>{5, 6} << "6 6 7|6 6|1_1_1 6_6_7|1 6|6 6"
                                              << "1-6 600\n1-6 601\n1-7 602";
    }

    void movesOfOneSave()
    {
        QFETCH(QList<int>, held);
        QFETCH(QList<int>, moves);
        QFETCH(QString, rows);
        QFETCH(QString, online);
        for (const char *table : {"tbl_project_light", "tbl_project_water_manager", "tbl_project_power_meter",
                                  "tbl_project_mood_light_status"})
            workDatabase.execDML(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        const QMap<int, int> types = {{5, 600}, {6, 601}, {7, 602}};
        for (auto it = types.cbegin(); it != types.cend(); ++it) {
            addOnline(1, it.key(), it.value());
            workDatabase.execDML(QStringLiteral("insert into tbl_project_light(id,light_id,subnet_id,device_id,channel) "
                                                "values(?,?,1,?,1)"),
                                 {it.key(), it.key(), it.key()});
        }
        workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_water_manager(id,water_meter_subnet_id,water_meter_device_id,water_pump_subnet_id,"
            "water_pump_device_id) values(1,1,5,1,6)"));
        workDatabase.execDML(QStringLiteral("insert into tbl_project_power_meter(id,type,subnet_id,device_id,room_id) "
                                            "values(7001,1,'1_1_1','5_6_7',0),(7002,0,'1','6',3)"));
        workDatabase.execDML(QStringLiteral("insert into tbl_project_mood_light_status(id,subnet_id,device_id,channel) "
                                            "values(1,1,5,1),(2,1,6,1)"));
        Window window;
        QVERIFY(waitReady(window));
        for (const int device : {5, 6, 7}) {
            const QList<QTableWidgetItem *> found =
                window.deviceList()->findItems(QString::number(device), Qt::MatchExactly);
            QTableWidgetItem *address = nullptr;
            for (QTableWidgetItem *item : found) {
                if (item->column() == KezQuarnet::ColumnDevice)
                    address = item;
            }
            QVERIFY(address);
            window.itemDoubleClicked(address);
        }
        QCOMPARE(window.openDeviceWindows().size(), 3);

        QVector<DeviceAddressRows::Address> moving;
        for (const int device : held)
            moving << DeviceAddressRows::Address(1, device);
        DeviceAddressRows::holdForSave(workDatabase, moving);
        for (int i = 0; i < moves.size(); i += 2)
            emit busSocket.signalsUpdateAddress(1, moves.at(i + 1), ushort(types.value(moves.at(i))), 1, moves.at(i));
        DeviceAddressRows::releaseHeld();

        const auto says = [](const char *sql) {
            return TestEnv::sqliteSays(workDatabase.databaseName(), QLatin1String(sql));
        };
        const QStringList found = {
            says("select group_concat(device_id,' ') from (select device_id from tbl_project_light order by id)"),
            says("select water_meter_device_id||' '||water_pump_device_id from tbl_project_water_manager"),
            says("select subnet_id||' '||device_id from tbl_project_power_meter where id=7001"),
            says("select subnet_id||' '||device_id from tbl_project_power_meter where id=7002"),
            says("select group_concat(device_id,' ') from (select device_id from tbl_project_mood_light_status "
                 "order by id)")};
        QCOMPARE(found.join(QLatin1Char('|')), rows);
        QCOMPARE(says("select subnet_id||'-'||dev_id||' '||type from tbl_online order by subnet_id,dev_id,type"),
                 online);
        QCOMPARE(window.deviceList()->rowCount(), online.count(QLatin1Char('\n')) + 1);
        const auto windows = [&window] {
            QStringList open;
            for (const MainPlatform *platform : window.openDeviceWindows())
                open << QStringLiteral("%1-%2").arg(platform->subnetId).arg(platform->deviceId);
            return open;
        };
        QTRY_COMPARE(windows(), held.contains(7) ? QStringList() : QStringList{"1-7"});
    }

    // The address dialog over the main window, 1-10, 1-40 and 1-30 listed,
    // each with its light and mood rows: a step of the save fails (missed,
    // three tries unanswered, or refused). Each device and its rows stand
    // where that device answers, tbl_online lists every device, never two
    // at one address at any moment, and the message names a device left on
    // the free address it went through; the save again finishes the moves
    // with no question. A swap used to put both devices on 1-40 when its
    // second write failed; saved again, every row of 1-40 went to 1-10 with
    // the moved device, the other's too, and the other's tbl_online row was
    // deleted (two devices at one address: sharedAddressRows). The chains
    // show a device whose move was not taken keeping its tbl_online row.
    void addressSaves_data()
    {
        QTest::addColumn<QList<int>>("starts");  // where the three devices answer first (subnet 1)
        QTest::addColumn<QList<int>>("typed");   // their new device IDs (0: untouched)
        QTest::addColumn<int>("failing");        // the device whose first own request fails, -1: none
        QTest::addColumn<bool>("missed");        // unanswered, else refused
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("standing");   // each device's address after the save
        QTest::addColumn<QList<int>>("again");   // typed for the save again; empty: none
        QTest::addColumn<QString>("finally");
        QTest::addColumn<QStringList>("moves");  // every move taken, over both saves
        const QList<int> threeDevices{10, 40, 30};
        QTest::newRow("swap, second write missed, saved again")
            << threeDevices << QList<int>{40, 10, 0} << 1 << true
            << "Change Device Address 1-40 To 1-10 (Time Out)! Device 1-10 now answers at 1-253."
            << "1-253 1-40 1-30" << QList<int>{0, 10, 0} << "1-40 1-10 1-30"
            << QStringList{"1-10 to 1-253", "1-40 to 1-10", "1-10 to 1-40"};
        QTest::newRow("ring, one move refused, saved again")
            << threeDevices << QList<int>{40, 30, 10} << 1 << false
            << "Failed To Change Device Address 1-40 To 1-30 Device 1-10 now answers at 1-253."
            << "1-253 1-40 1-10" << QList<int>{0, 30, 0} << "1-40 1-30 1-10"
            << QStringList{"1-10 to 1-253", "1-30 to 1-10", "1-40 to 1-30", "1-10 to 1-40"};
        QTest::newRow("chain, its second move refused")
            << threeDevices << QList<int>{40, 50, 0} << 0 << false << "Failed To Change Device Address 1-10 To 1-40"
            << "1-10 1-50 1-30" << QList<int>() << "1-10 1-50 1-30" << QStringList{"1-40 to 1-50"};
        QTest::newRow("chain, the move it waits for refused")
            << threeDevices << QList<int>{40, 50, 0} << 1 << false << "Failed To Change Device Address 1-40 To 1-50"
            << "1-10 1-40 1-30" << QList<int>() << "1-10 1-40 1-30" << QStringList();
    }

    void addressSaves()
    {
        QFETCH(QList<int>, starts);
        QFETCH(QList<int>, typed);
        QFETCH(int, failing);
        QFETCH(bool, missed);
        QFETCH(QString, message);
        QFETCH(QString, standing);
        QFETCH(QList<int>, again);
        QFETCH(QString, finally);
        QFETCH(QStringList, moves);
        AddressRig rig(starts);
        for (int i = 0; i < 3; ++i) {
            // Row i + 1 of each table is device i's.
            workDatabase.execDML(QStringLiteral("insert into tbl_project_light(id,light_id,subnet_id,device_id,channel) "
                                                "values(?,?,1,?,1)"),
                                 {i + 1, i + 1, starts.at(i)});
            workDatabase.execDML(QStringLiteral("insert into tbl_project_mood_light_status(id,subnet_id,device_id,"
                                                "channel) values(?,1,?,1)"),
                                 {i + 1, starts.at(i)});
        }
        if (failing >= 0 && missed)
            rig.peers.at(failing)->missNext(3);
        else if (failing >= 0)
            rig.peers.at(failing)->refuseNext(1);
        QVERIFY(rig.open());
        // Each device's light and mood rows, and where each device answers.
        const auto rowsOf = [] {
            return TestEnv::sqliteSays(workDatabase.databaseName(),
                                       QStringLiteral("select group_concat(r,'|') from (select l.subnet_id||'-'||"
                                                      "l.device_id||' '||m.subnet_id||'-'||m.device_id as r from "
                                                      "tbl_project_light l join tbl_project_mood_light_status m on "
                                                      "m.id=l.id order by l.id)"));
        };
        const auto answering = [&rig] {
            QStringList at;
            for (const auto &peer : rig.peers)
                at << addressText(peer->at) + QLatin1Char(' ') + addressText(peer->at);
            return at.join(QLatin1Char('|'));
        };

        respond(QMessageBox::No);
        QCOMPARE(rig.save(typed), QStringList{message});
        QCOMPARE(rig.where(), standing);
        QCOMPARE(AddressRig::online(), rig.listed());
        QCOMPARE(rowsOf(), answering());
        if (!again.isEmpty()) {
            QCOMPARE(rig.save(again), QStringList{"Success!"});
            QCOMPARE(rig.where(), finally);
            QCOMPARE(AddressRig::online(), rig.listed());
            QCOMPARE(rowsOf(), answering());
        }
        QCOMPARE(UserPrompt::asked().size(), 0);
        QCOMPARE(rig.board.moves, moves);
        QCOMPARE(rig.board.clashes, QStringList());
        QCOMPARE(rig.shared.join(QString()), QString());
        QCOMPARE(rig.window->deviceList()->rowCount(), 3);
    }

    // Devices B and B2 both listed at 1-40, C at 1-30, and 1-40 named by
    // nine kinds of project rows as the app editor leaves them: whose they
    // are cannot be known, so the Save asks, device by device, which one
    // takes them (Yes), or leaves them at 1-40 (No to every one), and the
    // message says where they went; Cancel sends nothing and keeps the
    // edits. One device moved away from the other is asked about alone.
    // Every row of 1-40 used to go with whichever moved first, under a bare
    // "Success!". A taker whose move fails leaves them where they were.
    // The program's notes of those rows go where the rows go (they used to
    // stay at 1-40 when the rows went).
    void sharedAddressRows_data()
    {
        QTest::addColumn<QList<int>>("typed");   // new device IDs of B, B2, C (0: untouched)
        QTest::addColumn<int>("taker");          // the device answered Yes; -1: No to all; -2: Cancel
        QTest::addColumn<int>("missing");        // the device whose move goes unanswered, -1: none
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("standing");   // where B, B2, C answer after the Save
        QTest::addColumn<QString>("rowsAt");     // where the rows of 1-40 and their notes stand after it
        const QList<int> both{41, 42, 0};
        QTest::newRow("both moved, B takes them")
            << both << 0 << -1 << "Success! The project rows of 1-40 went with their device to 1-41."
            << "1-41 1-42 1-30" << "1-41";
        QTest::newRow("both moved, B2 takes them")
            << both << 1 << -1 << "Success! The project rows of 1-40 went with their device to 1-42."
            << "1-41 1-42 1-30" << "1-42";
        QTest::newRow("both moved, neither takes them")
            << both << -1 << -1 << "Success! The project rows of 1-40 stayed at 1-40." << "1-41 1-42 1-30" << "1-40";
        QTest::newRow("both moved, cancelled") << both << -2 << -1 << QString() << "1-40 1-40 1-30" << "1-40";
        QTest::newRow("both moved, the taker's move missed")
            << both << 1 << 1
            << "Change Device Address 1-40 To 1-42 (Time Out)! The project rows of 1-40 stayed at 1-40."
            << "1-41 1-40 1-30" << "1-40";
        QTest::newRow("one moved away, it takes them")
            << QList<int>{0, 41, 0} << 1 << -1 << "Success! The project rows of 1-40 went with their device to 1-41."
            << "1-40 1-41 1-30" << "1-41";
        QTest::newRow("one moved away, they stay")
            << QList<int>{0, 41, 0} << -1 << -1 << "Success! The project rows of 1-40 stayed at 1-40."
            << "1-40 1-41 1-30" << "1-40";
        QTest::newRow("one moved away, cancelled")
            << QList<int>{0, 41, 0} << -2 << -1 << QString() << "1-40 1-40 1-30" << "1-40";
    }

    void sharedAddressRows()
    {
        QFETCH(QList<int>, typed);
        QFETCH(int, taker);
        QFETCH(int, missing);
        QFETCH(QString, message);
        QFETCH(QString, standing);
        QFETCH(QString, rowsAt);
        const QStringList kinds = {"light", "tile", "curtain", "mood step", "room meter", "PIN",
                                   "sensor", "water manager", "weather", "tile's note", "light's gateway note"};
        AddressRig rig({40, 40, 30});
        // 1-40's: a room light and a homepage tile, a curtain, a mood step,
        // a room's meter, a room's PIN, a sensor, a water manager's meter and
        // a weather source, the program's notes of the tile (a page put it
        // on the homepage) and of the light (a gateway's device 'AB12');
        // C's light at 1-30.
        const QStringList seeds = {
            "insert into tbl_project_light(id,light_id,subnet_id,device_id,channel,room_id) values(1,1,1,40,1,2)",
            "insert into tbl_project_light(id,light_id,subnet_id,device_id,channel,room_id) values(2,2,1,40,2,0)",
            "insert into tbl_project_curtain(id,curtain_id,subnet_id,device_id,switch_no,room_id) "
            "values(3,1,1,40,1,2)",
            "insert into tbl_project_mood_light_status(id,mood_id,subnet_id,device_id,channel,room_id) "
            "values(4,1,1,40,1,2)",
            "insert into tbl_project_power_meter(id,type,subnet_id,device_id,room_id) values(5,0,'1','40',2)",
            "insert into tbl_project_security(id,room_id,subnet_id,device_id,area_no,unlock_pwd,security_pwd) "
            "values(6,2,1,40,1,1234,5678)",
            "insert into tbl_project_sensor(id,room_id,sensor_id,subnet_id,device_id,channel) values(7,2,1,1,40,1)",
            "insert into tbl_project_water_manager(id,water_manager_id,water_meter_subnet_id,water_meter_device_id,"
            "room_id) values(8,1,1,40,2)",
            "insert into tbl_project_weather(id,type,subnet_id,device_id,room_id) values(9,0,1,40,2)",
            "insert into tbl_zigbee_row_device(subnet_id,device_id,kind,device,row_id,number) "
            "values(1,40,16,'',2,2),(1,40,0,'AB12',1,1)",
            "insert into tbl_project_light(id,light_id,subnet_id,device_id,channel,room_id) values(10,3,1,30,1,2)"};
        for (const QString &seed : seeds)
            workDatabase.execDML(seed);
        if (missing >= 0)
            rig.peers.at(missing)->missNext(3);
        QVERIFY(rig.open());
        const auto rowsOf = [] {
            return TestEnv::sqliteSays(
                       workDatabase.databaseName(),
                       QStringLiteral(
                           "select subnet_id||'-'||device_id from tbl_project_light where id=1 union all "
                           "select subnet_id||'-'||device_id from tbl_project_light where id=2 union all "
                           "select subnet_id||'-'||device_id from tbl_project_curtain union all "
                           "select subnet_id||'-'||device_id from tbl_project_mood_light_status union all "
                           "select subnet_id||'-'||device_id from tbl_project_power_meter union all "
                           "select subnet_id||'-'||device_id from tbl_project_security union all "
                           "select subnet_id||'-'||device_id from tbl_project_sensor union all "
                           "select water_meter_subnet_id||'-'||water_meter_device_id from tbl_project_water_manager "
                           "union all select subnet_id||'-'||device_id from tbl_project_weather union all "
                           "select subnet_id||'-'||device_id from tbl_zigbee_row_device where row_id=2 union all "
                           "select subnet_id||'-'||device_id from tbl_zigbee_row_device where row_id=1 union all "
                           "select subnet_id||'-'||device_id from tbl_project_light where id=10"))
                .split(QLatin1Char('\n'));
        };
        // Yes to the taker's question, No to the others; or Cancel.
        const QString takerMac = taker >= 0 ? rig.peers.at(taker)->macText() : QString();
        UserPrompt::setResponder([taker, takerMac](const UserPrompt::Request &request) {
            UserPrompt::Answer answer;
            if (taker == -2)
                answer.button = QMessageBox::Cancel;
            else
                answer.button = taker >= 0 && request.text.contains(takerMac) ? QMessageBox::Yes : QMessageBox::No;
            return answer;
        });

        const QStringList said = rig.save(typed);
        QCOMPARE(said, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(rig.where(), standing);
        QCOMPARE(AddressRig::online(), rig.listed());
        QStringList expected;
        for (int i = 0; i < kinds.size(); ++i)
            expected << rowsAt;
        expected << QStringLiteral("1-30");
        QCOMPARE(rowsOf(), expected);

        // The questions, in list order, until a Yes: each names its device by
        // model and MAC and where it was typed to.
        const QString more = QStringLiteral(
            "2 listed devices answer at 1-40, and which of them the project rows of 1-40 belong to cannot be known. "
            "Shall the device %1, typed to %2, take them? Yes: they go with it. No: the next device of 1-40 is "
            "asked. Cancel: nothing is sent.");
        // With both gone from 1-40, No leaves the rows where no device answers.
        const QString last =
            QStringLiteral("2 listed devices answer at 1-40, and which of them the project rows of 1-40 belong to "
                           "cannot be known. Shall the device %1, typed to %2, take them? Yes: they go with it. No: "
                           "they stay at 1-40")
            + (typed.at(0) && typed.at(1) ? QStringLiteral(", where no device will answer.") : QStringLiteral("."))
            + QStringLiteral(" Cancel: nothing is sent.");
        QList<int> movers;
        for (int i = 0; i < 2; ++i) {
            if (typed.at(i))
                movers << i;
        }
        QStringList asked;
        for (const UserPrompt::Request &request : UserPrompt::asked())
            asked << request.text;
        QVERIFY(!asked.isEmpty());
        QStringList wanted;
        for (int n = 0; n < asked.size(); ++n) {
            int peer = -1;
            for (int i = 0; i < 2; ++i) {
                if (asked.at(n).contains(rig.peers.at(i)->macText()))
                    peer = i;
            }
            QVERIFY2(peer >= 0 && typed.at(peer), qPrintable(asked.at(n)));
            const QString model = rig.dialog->addressList()
                                      ->QTableWidget::item(rig.rowOf(*rig.peers.at(peer)), ManageAddressDlg::ColumnModel)
                                      ->text();
            const QString device = (model + QLatin1Char(' ') + rig.peers.at(peer)->macText()).trimmed();
            wanted << (n + 1 == movers.size() ? last : more).arg(device, QStringLiteral("1-%1").arg(typed.at(peer)));
        }
        QCOMPARE(asked, wanted);
        // A Yes or Cancel ends the questions; No to all asks each mover once.
        if (taker == -1)
            QCOMPARE(asked.size(), movers.size());
        if (taker == -2) {
            QCOMPARE(asked.size(), 1);
            for (const auto &peer : rig.peers)
                QCOMPARE(peer->ownRequests(), 0);
            // The edits stay, to be saved again.
            QVERIFY(rig.dialog->isListEdited());
        } else if (taker >= 0) {
            QVERIFY(asked.last().contains(takerMac));
        }
        QCOMPARE(rig.board.clashes, QStringList());
        QCOMPARE(rig.window->deviceList()->rowCount(), 3);
    }

    // ------------------------------------------------------------ device windows

    // As a user does it: a double-click with the mouse on a row of the
    // table opens its device window, and a double-click on another row opens
    // a second one while the first stays open.
    void secondWindowByMouse()
    {
        addOnline(3, 1, 0);
        addOnline(3, 2, 0);
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(waitReady(window));
        const auto doubleClick = [&window](int row) {
            QTableWidget *table = window.deviceList();
            MouseEvents::doubleClick(table->viewport(),
                                     table->visualItemRect(table->item(row, KezQuarnet::ColumnModel)).center());
        };
        doubleClick(0);
        QTRY_COMPARE(window.openDeviceWindows().size(), 1);
        QPointer<MainPlatform> first = window.openDeviceWindows().at(0);
        QCOMPARE(first->deviceId, 1);
        doubleClick(1);
        QTRY_COMPARE(window.openDeviceWindows().size(), 2);
        QCOMPARE(window.openDeviceWindows().at(1)->deviceId, 2);
        QVERIFY(!first.isNull());
        MainPlatform::closeAll();
    }

    // Closing the program while a device window's save writes waits for it:
    // a good save lets the program close after it; a failed one keeps both
    // windows open, the device window on the failure.
    void closingWaitsForADeviceSave_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("saved") << false;
        QTest::newRow("refused") << true;
    }

    void closingWaitsForADeviceSave()
    {
        QFETCH(bool, refused);
        Window window;
        window.show();
        QVERIFY(waitReady(window));
        SimDevice sim(QHostAddress(QStringLiteral("127.0.0.2")), TestEnv::busPort(), 3, 1, 0);
        holdProbeSaves(sim, refused);
        QPointer<MainPlatform> device =
            MainPlatform::openFor(3, 1, 0, QStringLiteral("3-1-X"), QStringLiteral("X"), QString(), &window);
        QPointer<SavingProbe> page = startHeldProbeSave(device, sim);
        QVERIFY(page);
        QSignalSpy said(page.data(), &MyDialog::signalsMessage);
        respond(QMessageBox::Ok);
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        QVERIFY(device->isVisible());
        sim.releaseHeld();
        QTRY_COMPARE(said.size(), 1);
        QCOMPARE(said.at(0).at(0).toString(),
                 refused ? QStringLiteral("Failed To Save Probe!") : QStringLiteral("Success!"));
        if (refused) {
            QTest::qWait(50);
            QVERIFY(window.isVisible());
            QVERIFY(device && device->isVisible());
            QCOMPARE(window.openDeviceWindows(), QList<MainPlatform *>{device.data()});
            QCOMPARE(UserPrompt::asked().size(), 1);
            QCOMPARE(UserPrompt::asked().at(0).text,
                     QStringLiteral("The window of 3-1-X stays open after its save failed: close it, then try again!"));
            MainPlatform::closeAll();
        } else {
            QTRY_VERIFY(!window.isVisible());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(device.isNull());
        }
    }

    // A device has one window. Its row double-clicked while its window
    // saves (the window's close held for the save, or not closed) brings
    // that window forward, never a second one; the held window stays on
    // the list, so the project's close-all reaches it once its save failed.
    void doubleClickDuringAHeldClose_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("held close, save fails") << true << true;
        QTest::newRow("held close, save succeeds") << true << false;
        QTest::newRow("saving, not closed") << false << false;
    }

    void doubleClickDuringAHeldClose()
    {
        QFETCH(bool, closed);
        QFETCH(bool, refused);
        addOnline(3, 1, 0);
        Window window;
        window.show();
        QVERIFY(waitReady(window));
        SimDevice sim(QHostAddress(QStringLiteral("127.0.0.2")), TestEnv::busPort(), 3, 1, 0);
        holdProbeSaves(sim, refused);
        window.itemDoubleClicked(window.deviceList()->item(0, 1));
        QCOMPARE(window.openDeviceWindows().size(), 1);
        QPointer<MainPlatform> device = window.openDeviceWindows().at(0);
        QPointer<SavingProbe> page = startHeldProbeSave(device, sim);
        QVERIFY(page);
        QSignalSpy said(page.data(), &MyDialog::signalsMessage);
        if (closed) {
            QVERIFY(!device->close());
            QVERIFY(device->isVisible());
        }
        QCOMPARE(window.openDeviceWindows(), QList<MainPlatform *>{device.data()});

        window.itemDoubleClicked(window.deviceList()->item(0, 2));
        QCOMPARE(window.openDeviceWindows(), QList<MainPlatform *>{device.data()});
        QCOMPARE(window.findChildren<MainPlatform *>().size(), 1);
        QVERIFY(page->isThreadRunning());

        // The project's close of every window waits for the same save.
        window.closeAllDeviceWindows();
        QVERIFY(device->isVisible());
        QCOMPARE(window.openDeviceWindows(), QList<MainPlatform *>{device.data()});
        sim.releaseHeld();
        QTRY_COMPARE(said.size(), 1);
        QCOMPARE(said.at(0).at(0).toString(),
                 refused ? QStringLiteral("Failed To Save Probe!") : QStringLiteral("Success!"));
        if (refused) {
            QTest::qWait(50);
            QVERIFY(device && device->isVisible());
            QCOMPARE(window.openDeviceWindows(), QList<MainPlatform *>{device.data()});
            window.itemDoubleClicked(window.deviceList()->item(0, 1));
            QCOMPARE(window.openDeviceWindows(), QList<MainPlatform *>{device.data()});
            // The window left by its failed save goes with the next close-all.
            window.closeAllDeviceWindows();
        }
        QTRY_VERIFY(device.isNull());
        QVERIFY(window.openDeviceWindows().isEmpty());
        QVERIFY(window.findChildren<MainPlatform *>().isEmpty());
    }

    // What closes the device windows waits for the Save one of them runs:
    // nothing of the command is done while the Save is held. Once it has
    // ended well the window goes and the command goes on; a failed Save
    // keeps its window (what was not written is on it), the command does
    // not go on and says why over that window: the project, its file and
    // its list stay as they were.
    void aProjectCommandWaitsForTheDeviceSaves_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("refused");
        for (const char *command : {"New", "Open", "Close Project", "Search", "Delete All", "Project Config"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, save fails").arg(QLatin1String(command))))
                << QString::fromLatin1(command) << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, save succeeds").arg(QLatin1String(command))))
                << QString::fromLatin1(command) << false;
        }
    }

    void aProjectCommandWaitsForTheDeviceSaves()
    {
        QFETCH(QString, command);
        QFETCH(bool, refused);
        // The project Open takes: device 4-4 alone.
        const QString other = files + QStringLiteral("/held-other.db3");
        QFile::remove(other);
        addOnline(4, 4);
        QVERIFY(copyFileReplacing(workingDatabasePath(), other));
        workDatabase.execDML(QStringLiteral("delete from tbl_online"));
        // The project open now, saved: device 3-1.
        const QString saved = files + QStringLiteral("/held-saved.db3");
        QFile::remove(saved);
        QVERIFY(QFile(saved).open(QIODevice::WriteOnly));
        setProjectFile(saved);
        addOnline(3, 1, 0);
        bool editorMade = false;
        KezQuarnet::setProjectEditorFactory([&editorMade](QWidget *parent) {
            editorMade = true;
            return new QMainWindow(parent);
        });
        respond(command == QLatin1String("Close Project") ? QMessageBox::No : QMessageBox::Yes, other);

        Window window;
        window.show();
        QVERIFY(waitReady(window));
        SimDevice sim(QHostAddress(QStringLiteral("127.0.0.2")), TestEnv::busPort(), 3, 1, 0);
        holdProbeSaves(sim, refused);
        window.itemDoubleClicked(window.deviceList()->item(0, 1));
        QCOMPARE(window.openDeviceWindows().size(), 1);
        QPointer<MainPlatform> device = window.openDeviceWindows().at(0);
        QPointer<SavingProbe> page = startHeldProbeSave(device, sim);
        QVERIFY(page);
        QSignalSpy said(page.data(), &MyDialog::signalsMessage);
        QSignalSpy told(&window, &MyMainWindow::signalsMessage);
        const QStringList listed = onlineRows();

        const auto done = [&] {
            if (command == QLatin1String("Search"))
                return window.toolDialogs.contains(QStringLiteral("SearchDlg"));
            if (command == QLatin1String("Delete All"))
                return count(QStringLiteral("tbl_online")) == 0;
            if (command == QLatin1String("Project Config"))
                return editorMade;
            if (command == QLatin1String("Open"))
                return projectFile() == other;
            return projectFile().isEmpty();
        };
        if (command == QLatin1String("New"))
            window.onKezQuarnetProjectNew();
        else if (command == QLatin1String("Open"))
            window.onKezQuarnetProjectOpen();
        else if (command == QLatin1String("Close Project"))
            window.onKezQuarnetProjectClose();
        else if (command == QLatin1String("Search"))
            window.onKezQuarnetProjectSearchDevice();
        else if (command == QLatin1String("Delete All"))
            window.onDeleteAll();
        else
            window.onKezQuarnetProjectConfig();
        const int askedBefore = UserPrompt::asked().size();
        QVERIFY(device->isVisible());
        QVERIFY(page->isThreadRunning());
        QVERIFY(!done());
        QVERIFY(!window.isThreadRunning());
        QCOMPARE(messages(told), QStringList{"Waiting for the device windows' saves to end!"});

        sim.releaseHeld();
        QTRY_COMPARE(said.size(), 1);
        QCOMPARE(said.at(0).at(0).toString(),
                 refused ? QStringLiteral("Failed To Save Probe!") : QStringLiteral("Success!"));
        if (refused) {
            QTest::qWait(100);
            QVERIFY(device && device->isVisible());
            QCOMPARE(window.openDeviceWindows(), QList<MainPlatform *>{device.data()});
            QVERIFY(!done());
            QVERIFY(!window.isThreadRunning());
            QCOMPARE(projectFile(), saved);
            QCOMPARE(onlineRows(), listed);
            QCOMPARE(window.deviceList()->rowCount(), 1);
            const QList<UserPrompt::Request> asked = UserPrompt::asked().mid(askedBefore);
            QCOMPARE(asked.size(), 1);
            QCOMPARE(int(asked.at(0).kind), int(UserPrompt::Kind::Warning));
            QCOMPARE(asked.at(0).text, QStringLiteral("The window of 3-1-KZ-PMUSIC stays open after its save "
                                                      "failed: close it, then try again!"));
            MainPlatform::closeAll();
        } else {
            QTRY_VERIFY(done());
        }
        QTRY_VERIFY(device.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isThreadRunning(), 15000);
        QVERIFY(window.openDeviceWindows().isEmpty());
        if (window.projectEditor())
            window.projectEditor()->close();
    }

    // No device window opens while a New or an Open replaces the project
    // (a device's own call to open it too): it would stand over the next
    // project, and its Saves write there.
    void noDeviceWindowOpensWhileTheProjectIsReplaced_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("fromTheBus");
        QTest::newRow("New, double-click") << "New" << false;
        QTest::newRow("New, the device asks") << "New" << true;
        QTest::newRow("Open, double-click") << "Open" << false;
    }

    void noDeviceWindowOpensWhileTheProjectIsReplaced()
    {
        QFETCH(QString, command);
        QFETCH(bool, fromTheBus);
        const QString other = files + QStringLiteral("/replaced-other.db3");
        QFile::remove(other);
        QVERIFY(copyFileReplacing(workingDatabasePath(), other));
        const QString saved = files + QStringLiteral("/replaced-saved.db3");
        QFile::remove(saved);
        QVERIFY(QFile(saved).open(QIODevice::WriteOnly));
        setProjectFile(saved);
        addOnline(3, 1, 0);
        respond(QMessageBox::Yes, other);
        Window window;
        QVERIFY(waitReady(window));
        QSignalSpy told(&window, &MyMainWindow::signalsMessage);
        if (command == QLatin1String("New"))
            window.onKezQuarnetProjectNew();
        else
            window.onKezQuarnetProjectOpen();
        QVERIFY(window.isThreadRunning());
        if (fromTheBus)
            emit busSocket.signalsOpen(3, 1, 0);
        else
            window.itemDoubleClicked(window.deviceList()->item(0, 1));
        QVERIFY(window.openDeviceWindows().isEmpty());
        QVERIFY(window.findChildren<MainPlatform *>().isEmpty());
        QVERIFY(messages(told).contains(
            QStringLiteral("The project is being changed: open the device window once it has!")));
        QTRY_VERIFY_WITH_TIMEOUT(!window.isThreadRunning(), 15000);
        QVERIFY(window.openDeviceWindows().isEmpty());
    }

    // The General page's address save writes with a direct send of the
    // device-common code: the bus knows it is a write all the same. Its
    // device answers 0.8 s late; 0.3 s after Save another device's window
    // opens, or the page's own window is closed. The save is not cut: the
    // device answers at 1-22, tbl_online and the window follow it, nothing
    // says a read was interrupted, and the close waits for the save.
    void anAddressSaveEndsWhole_data()
    {
        QTest::addColumn<bool>("closeOwn");
        QTest::newRow("another device's window opened") << false;
        QTest::newRow("its own window closed") << true;
    }

    void anAddressSaveEndsWhole()
    {
        QFETCH(bool, closeOwn);
        addOnline(1, 10, 600);
        addOnline(1, 30, 600);
        Window window;
        QVERIFY(waitReady(window));
        SimDevice sim(QHostAddress(QStringLiteral("127.0.0.2")), TestEnv::busPort(), 1, 10, 600);
        answerTheGeneralPage(sim);
        // The other device, and this one once it has moved.
        sim.answerAlsoAs({{1, 22}, {1, 30}});
        sim.setReply(0xF005, QByteArray(1, char(0xF8)));
        sim.setReplySource(0xF005, 1, 22);
        QPointer<MainPlatform> device = MainPlatform::openFor(1, 10, 600, QStringLiteral("1-10-KZ-PMUSIC"),
                                                              QStringLiteral("KZ-PMUSIC"), QString(), &window);
        QTRY_VERIFY_WITH_TIMEOUT(!device->pageAt(0)->isThreadRunning(), 20000);
        // The window closed after the save takes its page with it.
        QPointer<MyDialog> page = device->pageAt(0);
        QPushButton *save = typeNewAddress(page, QStringLiteral("1"), QStringLiteral("22"));
        QVERIFY(save);
        sim.holdOperation(0xF005);
        QSignalSpy said(page.data(), &MyDialog::signalsMessage);
        QSignalSpy ended(device.data(), &MainPlatform::closeWaitEnded);
        save->click();
        QTRY_COMPARE(sim.heldCount(), 1);
        QTimer::singleShot(800, &sim, [&sim] { sim.releaseHeld(); });
        QTest::qWait(300);
        QPointer<MainPlatform> other;
        if (closeOwn) {
            device->close();
            QCoreApplication::processEvents();
            QVERIFY(device && device->isVisible());
        } else {
            other = MainPlatform::openFor(1, 30, 600, QStringLiteral("1-30-KZ-PMUSIC"), QStringLiteral("KZ-PMUSIC"),
                                          QString(), &window);
        }
        QTRY_VERIFY_WITH_TIMEOUT(sim.heldCount() == 0 && (!page || !page->isThreadRunning()), 5000);
        QTest::qWait(100);
        QCoreApplication::processEvents();
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(TestEnv::sqliteSays(workDatabase.databaseName(),
                                     QStringLiteral("select group_concat(a,' ') from (select subnet_id||'-'||dev_id "
                                                    "as a from tbl_online order by subnet_id,dev_id)")),
                 QStringLiteral("1-22 1-30"));
        if (closeOwn) {
            QTRY_COMPARE(ended.size(), 1);
            QCOMPARE(ended.at(0).at(0).toBool(), true);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(device.isNull());
        } else {
            QVERIFY(device);
            QCOMPARE(device->deviceId, 22);
            QVERIFY(device->info.startsWith(QStringLiteral("1-22-")));
            // The other window's read ran once the save had ended.
            QTRY_VERIFY_WITH_TIMEOUT(!other->pageAt(0)->isThreadRunning(), 20000);
            QCOMPARE(window.openDeviceWindows().size(), 2);
        }
        MainPlatform::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The fan page at 1-2 puts channel 2's light (the app editor's row 1001
    // in the Pantry) on the homepage; its own address Save moves the device
    // to 1-22, and the rows follow; the Pantry picked then takes the same
    // row back with every column the app editor gave it. The note that the
    // page put it there used to stay at 1-2, so at 1-22 the light counted
    // as a homepage tile and a new Pantry row was made beside it.
    void pageLightGoesBackAfterAnAddressSave()
    {
        Window window;
        QVERIFY(waitReady(window));
        QVERIFY(PageFixture::nameRooms({{0, QStringLiteral("Home")}, {3, QStringLiteral("Pantry")}}));
        workDatabase.execDML(QStringLiteral("delete from tbl_project_light"));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,"
            "icon_name_of_light_on,icon_name_of_light_off,brightness,rgb,room_id) "
            "values(1001,5001,0,'Lamp',1,2,2,'light_on_7','light_off_7',77,0,3)")));
        addOnline(1, 2, 32953);
        SimDevice sim(QHostAddress(QStringLiteral("127.0.0.2")), TestEnv::busPort(), 1, 2, 32953);
        sim.setReply(0xEFFD, QByteArray("Kez V2.05"));
        sim.setReply(0x000E, QByteArray("Fans"));
        sim.setReply(0xF003, QByteArray::fromHex("0102030405060708"));
        sim.setReply(0xA109, QByteArray(1, '\0'));
        sim.setResponder(0xF00E, [](const QByteArray &request) {
            return QByteArray(1, request.at(25)) + QByteArray("Fan") + QByteArray(17, '\0');
        });
        sim.setResponder(0xF010, [](const QByteArray &request) { return QByteArray(1, request.at(25)); });
        sim.setFallback([](const QByteArray &request) {
            return request.mid(25, qMax(0, uchar(request.at(16)) - 11)) + char(0xF8);
        });
        sim.answerAlsoAs({{1, 22}});
        sim.setReply(0xF005, QByteArray(1, char(0xF8)));
        sim.setReplySource(0xF005, 1, 22);
        GeneralTemplate64 page;
        page.setDeviceContext(1, 2, 32953, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page.show();
        page.refresh();
        QVERIFY(PageFixture::waitIdle(&page));
        MultiListCtrl *table = page.comments()->table();
        const auto pickAndSave = [&](const QString &room) {
            page.comments()->channelCommentTableWidgetItemClicked(table->item(1, 1));
            auto *combo = qobject_cast<QComboBox *>(table->cellWidget(1, 2));
            if (!combo)
                return QStringList{"no room editor"};
            PageFixture::pick(combo, combo->findText(room));
            QSignalSpy said(&page, &MyDialog::signalsMessage);
            PageFixture::button(&page, QStringLiteral("Channel Comment"))->click();
            return PageFixture::waitIdle(&page) ? messages(said) : QStringList{"busy"};
        };
        const QString rows = QStringLiteral(
            "select id,light_id,light_remark,channel,icon_name_of_light_on,icon_name_of_light_off,brightness,room_id,"
            "subnet_id||'-'||device_id from tbl_project_light order by id");
        const QString lamp = QStringLiteral("1001|5001|Lamp|2|light_on_7|light_off_7|77|%1|%2");
        QCOMPARE(pickAndSave(QStringLiteral("Home")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(rows), lamp.arg(0).arg("1-2"));

        const QList<QLineEdit *> ids = PageFixture::edits(&page, QStringLiteral("Modify Address"));
        QCOMPARE(ids.size(), 2);
        PageFixture::typeInto(ids.at(0), QStringLiteral("1"));
        PageFixture::typeInto(ids.at(1), QStringLiteral("22"));
        QSignalSpy moved(&page, &MyDialog::signalsMessage);
        PageFixture::button(&page, QStringLiteral("Modify Address"))->click();
        QVERIFY(PageFixture::waitIdle(&page));
        QCOMPARE(messages(moved), QStringList{"Success!"});
        QTRY_COMPARE(PageFixture::sqliteRows(rows), lamp.arg(0).arg("1-22"));
        QCOMPARE(page.deviceId, 22);

        QCOMPARE(pickAndSave(QStringLiteral("Pantry")), QStringList{"Success!"});
        QCOMPARE(PageFixture::sqliteRows(rows), lamp.arg(3).arg("1-22"));
    }

    // A logic device at 1-41 is given 22, its device answering 1.2 s late;
    // 0.3 s after Save the Logic tab is picked. Its read waits for the save,
    // then goes to 1-22 alone: nothing is asked at 1-41, where nothing
    // answers now, or another device listed there answers with an
    // activation flag and comments of its own, none of which shows.
    void aJobThatWaitedGoesWhereTheDeviceAnswers_data()
    {
        QTest::addColumn<bool>("another");
        QTest::newRow("nothing left at the old address") << false;
        QTest::newRow("another device listed at the old address") << true;
    }

    void aJobThatWaitedGoesWhereTheDeviceAnswers()
    {
        QFETCH(bool, another);
        constexpr int logicDevice = 1108;
        addOnline(1, 41, logicDevice);
        if (another)
            addOnline(1, 41);
        Window window;
        QVERIFY(waitReady(window));
        SimDevice sim(QHostAddress(QStringLiteral("127.0.0.2")), TestEnv::busPort(), 1, 41, logicDevice);
        sim.answerAlsoAs({{1, 22}});
        const auto atMoved = [](const QByteArray &request) { return uchar(request.at(24)) == 22; };
        answerTheGeneralPage(sim);
        // The equipment activation flag: set at 1-22, clear at 1-41.
        sim.setResponder(0xF112, [atMoved](const QByteArray &request) {
            return QByteArray::fromHex(atMoved(request) ? "01ff" : "0100");
        });
        // Status, the echoed logic number, a 20-byte comment.
        sim.setResponder(0xDA2C, [atMoved](const QByteArray &request) {
            const QByteArray comment = atMoved(request) ? "Moved" : "Other";
            return char(0xF8) + request.mid(25, 2) + comment.leftJustified(20, '\0');
        });
        sim.setReply(0xF005, QByteArray(1, char(0xF8)));
        sim.setReplySource(0xF005, 1, 22);
        const auto toOldAddress = [&sim] {
            int count = 0;
            for (const QByteArray &request : sim.requests())
                count += uchar(request.at(23)) == 1 && uchar(request.at(24)) == 41;
            return count;
        };
        sim.holdOperation(0xF005);
        QPointer<MainPlatform> device = MainPlatform::openFor(1, 41, logicDevice, QStringLiteral("1-41-KZ-PMUSIC"),
                                                              QStringLiteral("KZ-PMUSIC"), QString(), &window);
        QTRY_VERIFY_WITH_TIMEOUT(!device->pageAt(0)->isThreadRunning(), 20000);
        const int logicTab = device->findPageTab(QStringLiteral("Logic"));
        QVERIFY(logicTab > 0);
        MyDialog *logic = device->pageAt(logicTab);
        QPushButton *save = typeNewAddress(device->pageAt(0), QStringLiteral("1"), QStringLiteral("22"));
        QVERIFY(save);
        QSignalSpy saveSaid(device->pageAt(0), &MyDialog::signalsMessage);
        QSignalSpy logicSaid(logic, &MyDialog::signalsMessage);
        save->click();
        QTRY_COMPARE(sim.heldCount(), 1);
        int askedBefore = 0;
        bool moved = false;
        QTimer::singleShot(1200, &sim, [&] {
            askedBefore = toOldAddress();
            moved = true;
            sim.releaseHeld();
            // Alone, the device that moved leaves nothing answering at 1-41.
            if (!another)
                sim.setHoldWhen([](const QByteArray &request) { return uchar(request.at(24)) == 41; });
        });
        QTest::qWait(300);
        device->tabWidget->setCurrentIndex(logicTab);
        QVERIFY(logic->isThreadRunning());
        QTRY_VERIFY_WITH_TIMEOUT(moved && !logic->isThreadRunning(), 20000);
        QTest::qWait(100);
        QCOMPARE(messages(saveSaid), QStringList{"Success!"});
        QCOMPARE(device->deviceId, 22);
        QVERIFY(!messages(logicSaid).contains(QStringLiteral("Get Firmware Version (Time Out)!")));
        QCOMPARE(toOldAddress(), askedBefore);
        auto *activation = logic->findChild<QCheckBox *>();
        QVERIFY(activation);
        QVERIFY(activation->isChecked());
        QComboBox *logics = nullptr;
        for (QComboBox *combo : logic->findChildren<QComboBox *>()) {
            if (combo->count() == 20)
                logics = combo;
        }
        QVERIFY(logics);
        QCOMPARE(logics->itemText(0), QStringLiteral("1 : Moved"));
        MainPlatform::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Double-clicks open one window per device, the second double-click of a
    // device brings its window forward; an address change moves a window
    // along and closes the one at the new address.
    void deviceWindows()
    {
        addOnline(3, 1, 0);
        addOnline(3, 2, 0);
        addOnline(3, 3, 0);
        Window window;
        QVERIFY(waitReady(window));
        window.itemDoubleClicked(window.deviceList()->item(0, 1));
        window.itemDoubleClicked(window.deviceList()->item(1, 4));
        QCOMPARE(window.openDeviceWindows().size(), 2);
        QPointer<MainPlatform> first = window.openDeviceWindows().at(0);
        QCOMPARE(first->deviceId, 1);
        QCOMPARE(window.openDeviceWindows().at(1)->deviceId, 2);
        QCOMPARE(first->info, QStringLiteral("3-1-KZ-PMUSIC"));

        window.itemDoubleClicked(window.deviceList()->item(0, 2));
        QCOMPARE(window.openDeviceWindows().size(), 2);
        QCOMPARE(window.openDeviceWindows().at(0), first.data());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first);
        QCOMPARE(window.findChildren<MainPlatform *>().size(), 2);

        // Closed with its own button: out of the list once it is destroyed.
        QPointer<MainPlatform> second = window.openDeviceWindows().at(1);
        QCOMPARE(second->deviceId, 2);
        second->close();
        QTRY_VERIFY(second.isNull());
        QCOMPARE(window.openDeviceWindows().size(), 1);
        window.closeDeviceWindow(3, 2);
        QCOMPARE(window.openDeviceWindows(), QList<MainPlatform *>{first.data()});

        // Device 1 moves onto device 3: device 3's row goes, device 1's window follows.
        window.itemDoubleClicked(window.deviceList()->item(2, 1));
        QCOMPARE(window.openDeviceWindows().size(), 2);
        QPointer<MainPlatform> third = window.openDeviceWindows().at(1);
        emit busSocket.signalsUpdateAddress(3, 3, 0, 3, 1);
        QTRY_VERIFY(third.isNull());
        QCOMPARE(window.openDeviceWindows(), QList<MainPlatform *>{first.data()});
        QCOMPARE(window.openDeviceWindows().at(0)->deviceId, 3);
        window.updateDeviceWindowAddress(3, 50, 3, 77);   // no such window: nothing
        QCOMPARE(window.openDeviceWindows().at(0)->deviceId, 3);

        // A row whose device is gone opens nothing and stays.
        workDatabase.execDML(QStringLiteral("delete from tbl_online where dev_id=2"));
        const int row = window.findDeviceRow(3, 2);
        window.itemDoubleClicked(window.deviceList()->item(row, 1));
        QCOMPARE(window.openDeviceWindows().size(), 1);
        QCOMPARE(window.findDeviceRow(3, 2), row);

        window.closeAllDeviceWindows();
        QVERIFY(window.openDeviceWindows().isEmpty());
    }

    // A window whose device combo is set to a device that has a window stays
    // on its own device (nothing of it cleared or read again) and that
    // window, with what it holds, comes forward: one window per device.
    void deviceWindowFollowsItsCombo()
    {
        addOnline(3, 1, 0);
        addOnline(3, 2, 0);
        Window window;
        QVERIFY(waitReady(window));
        window.itemDoubleClicked(window.deviceList()->item(0, 1));
        window.itemDoubleClicked(window.deviceList()->item(1, 1));
        QPointer<MainPlatform> first = window.openDeviceWindows().at(0);
        QPointer<MainPlatform> second = window.openDeviceWindows().at(1);
        MyDialog *page = second->pageAt(0);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isThreadRunning() && !first->pageAt(0)->isThreadRunning(), 20000);
        QComboBox *combo = deviceCombo(page);
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), QStringLiteral("3-2-KZ-PMUSIC"));
        combo->setCurrentIndex(combo->findText(QStringLiteral("3-1-KZ-PMUSIC")));
        QCOMPARE(combo->currentText(), QStringLiteral("3-2-KZ-PMUSIC"));
        QVERIFY(!page->isThreadRunning());
        QCOMPARE(second->deviceId, 2);
        QCOMPARE(page->deviceId, 2);
        QCOMPARE(window.openDeviceWindows(), (QList<MainPlatform *>{first.data(), second.data()}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first);
        QCOMPARE(first->deviceId, 1);

        window.itemDoubleClicked(window.deviceList()->item(0, 1));
        QCOMPARE(window.openDeviceWindows(), (QList<MainPlatform *>{first.data(), second.data()}));
        window.closeAllDeviceWindows();
        QTRY_VERIFY(first.isNull());
        QTRY_VERIFY(second.isNull());
    }

    // The gateway page's open: a new device is added green, then its window opens.
    void slotOpenAddsAndOpens()
    {
        Window window;
        QVERIFY(waitReady(window));
        emit busSocket.signalsOpen(7, 7, 0);
        QCOMPARE(window.deviceList()->rowCount(), 1);
        QCOMPARE(window.deviceList()->item(0, 0)->data(KezQuarnet::MarkRole).toInt(), int(NewDevice));
        QCOMPARE(window.openDeviceWindows().size(), 1);
        QPointer<MainPlatform> opened = window.openDeviceWindows().first();
        emit busSocket.signalsOpen(7, 7, 0);
        QCOMPARE(window.deviceList()->item(0, 0)->data(KezQuarnet::MarkRole).toInt(), int(ChangingDevice));
        QTRY_VERIFY(opened.isNull());
        QCOMPARE(window.openDeviceWindows().size(), 1);
        window.closeAllDeviceWindows();
    }

    // ------------------------------------------------------------ project commands

    // New over a saved project saves it first, then fills the default content.
    void newProject()
    {
        const QString saved = files + QStringLiteral("/saved.db3");
        QFile::remove(saved);
        QVERIFY(QFile(saved).open(QIODevice::WriteOnly));
        setProjectFile(saved);
        addOnline(1, 1);
        Window window;
        QVERIFY(waitReady(window));
        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        window.onKezQuarnetProjectNew();
        QVERIFY(UserPrompt::asked().isEmpty());
        QVERIFY(waitJob(window, spy));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        QCOMPARE(projectFile(), QString());
        QCOMPARE(window.windowTitle(), QStringLiteral("Kez Configuration Software(New Project)"));
        QVERIFY(QFileInfo(projectStorageFolder() + QStringLiteral("/New Project/project.xml")).exists());

        // The saved file holds the device list as it was.
        {
            CppSQLite3DB file;
            file.setDatabaseName(saved);
            QCOMPARE(queryIntIn(QStringLiteral("select count(*) as n from tbl_online"), QStringLiteral("n"), file), 1);
            file.close();
        }
        QCOMPARE(window.deviceList()->rowCount(), 0);
        QStringList rooms;
        queryIntTextList(QStringLiteral("select room_id from tbl_project_room order by room_id"),
                         QStringLiteral("room_id"), rooms);
        QCOMPARE(rooms, QStringList({"0", "1", "2", "3", "4", "5"}));
        QStringList scenes;
        queryStringList(QStringLiteral("select scene_remark from tbl_project_scene order by scene_no"),
                        QStringLiteral("scene_remark"), scenes);
        QCOMPARE(scenes.size(), 24);
        QCOMPARE(scenes.first(), QStringLiteral("Scene-01"));
        QCOMPARE(scenes.last(), QStringLiteral("Scene-24"));
        QCOMPARE(count(QStringLiteral("tbl_project_network")), 1);
        QString projectDevice;
        queryString(QStringLiteral("select project_device_id from tbl_project_network"),
                    QStringLiteral("project_device_id"), projectDevice);
        QCOMPARE(projectDevice, QStringLiteral("186"));
    }

    void newUnsavedProject_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("no: replaced unsaved") << int(QMessageBox::No) << true;
        QTest::newRow("cancel: kept") << int(QMessageBox::Cancel) << false;
        QTest::newRow("yes, save cancelled: kept") << int(QMessageBox::Yes) << false;
    }

    // A project never saved is not replaced without asking.
    void newUnsavedProject()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        addOnline(1, 1);
        Window window;
        QVERIFY(waitReady(window));
        respond(QMessageBox::StandardButton(answer));
        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        window.onKezQuarnetProjectNew();
        QVERIFY(!UserPrompt::asked().isEmpty());
        if (replaced)
            QVERIFY(waitJob(window, spy));
        QCOMPARE(count(QStringLiteral("tbl_online")), replaced ? 0 : 1);
        QCOMPARE(window.isThreadRunning(), false);
    }

    void openFromUnsavedProject_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs"); // the Save As answer, when Yes
        QTest::addColumn<bool>("opened");
        QTest::newRow("no: let go") << int(QMessageBox::No) << QString() << true;
        QTest::newRow("cancel: kept") << int(QMessageBox::Cancel) << QString() << false;
        QTest::newRow("yes, save as cancelled: kept") << int(QMessageBox::Yes) << QString() << false;
        QTest::newRow("yes, saved: opened") << int(QMessageBox::Yes) << QStringLiteral("villa.db3") << true;
    }

    // Open from a project never saved, which holds an app project: the user
    // is asked first, and the working device list and the app project stay
    // unless the user let them go or saved them.
    void openFromUnsavedProject()
    {
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, opened);
        // The project to open: one device.
        const QString other = files + QStringLiteral("/other.db3");
        QFile::remove(other);
        addOnline(4, 4, musicPanel, QStringLiteral("other's"));
        QVERIFY(copyFileReplacing(workingDatabasePath(), other));
        workDatabase.execDML(QStringLiteral("delete from tbl_online"));
        // The unsaved project: two devices and the app project Villa.
        QVERIFY(openProjectFolder(QStringLiteral("New Project"), true));
        QVERIFY(addProjectToXml(QStringLiteral("Villa"), QStringLiteral("7.2")));
        QVERIFY(QDir().mkpath(currentProjectPath + QStringLiteral("Villa")));
        addOnline(1, 1);
        addOnline(1, 2);
        const QString saved = saveAs.isEmpty() ? QString() : files + QLatin1Char('/') + saveAs;
        if (!saved.isEmpty()) {
            QFile::remove(saved);
            QDir(projectStorageFolder() + QStringLiteral("/villa")).removeRecursively();
        }
        Window window;
        QVERIFY(waitReady(window));
        QCOMPARE(window.deviceList()->rowCount(), 2);
        UserPrompt::setResponder([=](const UserPrompt::Request &request) {
            UserPrompt::Answer reply;
            reply.button = QMessageBox::StandardButton(answer);
            if (request.kind == UserPrompt::Kind::OpenFile)
                reply.path = other;
            else if (request.kind == UserPrompt::Kind::SaveFile)
                reply.path = saved;
            return reply;
        });
        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        window.onKezQuarnetProjectOpen();
        const QList<UserPrompt::Request> asked = UserPrompt::asked();
        const auto question = std::find_if(asked.cbegin(), asked.cend(), [](const UserPrompt::Request &r) {
            return r.title == QStringLiteral("information");
        });
        QVERIFY(question != asked.cend());
        QCOMPARE(question->text,
                 QStringLiteral("The current project will be closed,do you want to save your changes to current project?"));
        if (opened) {
            QVERIFY(waitJob(window, spy));
            QCOMPARE(messages(spy).constLast(), QStringLiteral("Success!"));
            QCOMPARE(projectFile(), other);
            QCOMPARE(window.deviceList()->rowCount(), 1);
        } else {
            QVERIFY(!window.isThreadRunning());
            QCOMPARE(projectFile(), QString());
            QCOMPARE(window.deviceList()->rowCount(), 2);
            QCOMPARE(count(QStringLiteral("tbl_online")), 2);
            QCOMPARE(currentProjectPath, projectStorageFolder() + QStringLiteral("/New Project/"));
            QVERIFY(projectExists(QStringLiteral("Villa")));
        }
        if (!saved.isEmpty()) {
            // The unsaved project went into the file and folder it was saved as.
            CppSQLite3DB file;
            file.setDatabaseName(saved);
            QCOMPARE(queryIntIn(QStringLiteral("select count(*) as n from tbl_online"), QStringLiteral("n"), file), 2);
            file.close();
            QVERIFY(QFileInfo(projectStorageFolder() + QStringLiteral("/villa/Villa")).isDir());
        }
    }

    // Open, cancelled: only the silent save has happened.
    void openCancelled()
    {
        const QString current = files + QStringLiteral("/current.db3");
        QFile::remove(current);
        QVERIFY(QFile(current).open(QIODevice::WriteOnly));
        setProjectFile(current);
        addOnline(1, 2);
        Window window;
        QVERIFY(waitReady(window));
        const QString title = window.windowTitle();
        respond(QMessageBox::Ok, QString());
        window.onKezQuarnetProjectOpen();
        QVERIFY(QFileInfo(current).size() > 0);
        QCOMPARE(projectFile(), current);
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(window.deviceList()->rowCount(), 1);
        QVERIFY(!window.isThreadRunning());
    }

    // Save As, then Open of that file in a fresh project: the list comes back.
    void saveAsAndOpen()
    {
        addOnline(5, 5, musicPanel, QStringLiteral("stored"));
        const QString path = files + QStringLiteral("/home.db3");
        QFile::remove(path);
        QDir(projectStorageFolder()).mkpath(QStringLiteral("New Project"));
        QDir(projectStorageFolder() + QStringLiteral("/home")).removeRecursively();
        Window window;
        QVERIFY(waitReady(window));
        respond(QMessageBox::Yes, path);
        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        window.onKezQuarnetProjectSaveAs();
        QCOMPARE(messages(spy), QStringList{"Success!"});
        QCOMPARE(UserPrompt::asked().size(), 1);   // the file dialog only
        QCOMPARE(UserPrompt::asked().first().title, QStringLiteral("Save As"));
        QCOMPARE(UserPrompt::asked().first().filter, QStringLiteral("DB3(*.db3)"));
        QVERIFY(QFileInfo(path).size() > 0);
        QCOMPARE(projectFile(), path);
        QCOMPARE(setting(QStringLiteral("getOpenFileName"), QStringLiteral("projectOpen")), files);
        QCOMPARE(window.windowTitle(), QStringLiteral("Kez Configuration Software(%1)").arg(path));
        // The folder of the unsaved project became the project's own.
        QVERIFY(!QFileInfo(projectStorageFolder() + QStringLiteral("/New Project")).exists());
        QVERIFY(QFileInfo(projectStorageFolder() + QStringLiteral("/home")).isDir());

        // Saving again under the same name asks nothing.
        spy.clear();
        window.onKezQuarnetProjectSaveAs();
        QCOMPARE(messages(spy), QStringList{"Success!"});
        QCOMPARE(UserPrompt::asked().size(), 2);
        QCOMPARE(UserPrompt::asked().last().folder.left(files.size()), files);

        workDatabase.execDML(QStringLiteral("delete from tbl_online"));
        setProjectFile(QString());
        window.reloadDeviceList();
        spy.clear();
        respond(QMessageBox::No, path);
        window.onKezQuarnetProjectOpen();
        QVERIFY(waitJob(window, spy));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        QCOMPARE(window.deviceList()->rowCount(), 1);
        QCOMPARE(window.deviceList()->item(0, KezQuarnet::ColumnComment)->text(), QStringLiteral("stored"));
        QCOMPARE(projectFile(), path);
        QCOMPARE(window.windowTitle(), QStringLiteral("Kez Configuration Software(%1)").arg(path));
    }

    // A project saved as "New Project" keeps its own folder: the next New
    // empties the scratch folder, not the saved project's.
    void projectNamedNewProjectKeepsItsFolder()
    {
        const QString path = files + QStringLiteral("/New Project.db3");
        QFile::remove(path);
        Window window;
        QVERIFY(waitReady(window));
        respond(QMessageBox::Yes, path);
        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        window.onKezQuarnetProjectSaveAs();
        QCOMPARE(messages(spy), QStringList{"Success!"});
        const QString folder = currentProjectPath;
        QVERIFY(folder != projectStorageFolder() + QStringLiteral("/New Project/"));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("project.xml")));
        {
            QFile keep(folder + QStringLiteral("keep.txt"));
            QVERIFY(keep.open(QIODevice::WriteOnly));
        }
        spy.clear();
        window.onKezQuarnetProjectNew();
        QVERIFY(waitJob(window, spy));
        QCOMPARE(currentProjectPath, projectStorageFolder() + QStringLiteral("/New Project/"));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("keep.txt")));
    }

    // A network password sealed on another computer is loaded as empty and
    // the user is asked to enter it again, instead of a plain "Success!".
    void passwordOfAnotherComputerIsReported()
    {
        const QString path = files + QStringLiteral("/sealed.db3");
        QFile::remove(path);
        networkPassword = QStringLiteral("ab12");
        QVERIFY(saveNetworkSettings());
        QVERIFY(copyFileReplacing(workingDatabasePath(), path));
        networkPassword.clear();
        QVERIFY(saveNetworkSettings());
        writeNativeSetting(QLatin1String(passwordKeySetting), QString());
        Window window;
        QVERIFY(waitReady(window));
        respond(QMessageBox::No, path);
        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        window.onKezQuarnetProjectOpen();
        QVERIFY(waitJob(window, spy));
        QCOMPARE(messages(spy), QStringList{"The network password of the project cannot be read on this computer, "
                                            "please enter it again!"});
        QCOMPARE(spy.first().at(1).value<InfoAudioType>(), InfoFailure);
        QCOMPARE(projectFile(), path);
        QVERIFY(networkPassword.isEmpty());
    }

    // A file that is no project leaves everything as it was and says so.
    void openFailureKeepsTheProject()
    {
        const QString current = files + QStringLiteral("/mine.db3");
        QFile::remove(current);
        QVERIFY(QFile(current).open(QIODevice::WriteOnly));
        setProjectFile(current);
        const QString bogus = files + QStringLiteral("/bogus.db3");
        {
            QFile file(bogus);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("this is not a database");
        }
        addOnline(6, 6);
        Window window;
        QVERIFY(waitReady(window));
        const QString title = window.windowTitle();
        respond(QMessageBox::Ok, bogus);
        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        window.onKezQuarnetProjectOpen();
        QVERIFY(waitJob(window, spy));
        QCOMPARE(spy.size(), 1);
        QVERIFY(messages(spy).first().startsWith(QLatin1String("Failed to open the project!")));
        QCOMPARE(spy.first().at(1).value<InfoAudioType>(), InfoFailure);
        QCOMPARE(count(QStringLiteral("tbl_online")), 1);
        QCOMPARE(window.deviceList()->rowCount(), 1);
        QCOMPARE(projectFile(), current);
        QCOMPARE(window.windowTitle(), title);
        // The next silent save goes to the project named before, not to the bogus file.
        QFile file(bogus);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("this is not a database"));
    }

    // Save to a project file that cannot be written is reported.
    void saveFailure()
    {
        const QString folderNamedLikeAFile = files + QStringLiteral("/blocked.db3");
        QDir().mkpath(folderNamedLikeAFile);
        setProjectFile(folderNamedLikeAFile);
        Window window;
        QVERIFY(waitReady(window));
        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        window.onKezQuarnetProjectSave();
        QCOMPARE(messages(spy), QStringList{"Failed to save the project!"});
        QCOMPARE(spy.first().at(1).value<InfoAudioType>(), InfoFailure);
    }

    void saveAsRefusals_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("used name, no") << "used.db3" << int(QMessageBox::No) << "";
        QTest::newRow("dot dot") << "...db3" << int(QMessageBox::Yes) << "The project name is invalid!";
        QTest::newRow("dot") << "..db3" << int(QMessageBox::Yes) << "The project name is invalid!";
    }

    // Nothing is written, no folder removed, no setting changed.
    void saveAsRefusals()
    {
        QFETCH(QString, fileName);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QDir(projectStorageFolder()).mkpath(QStringLiteral("used"));
        QFile marker(projectStorageFolder() + QStringLiteral("/used/marker"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        const QString path = files + QLatin1Char('/') + fileName;
        QFile::remove(path);
        Window window;
        QVERIFY(waitReady(window));
        respond(QMessageBox::StandardButton(answer), path);
        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        window.onKezQuarnetProjectSaveAs();
        QCOMPARE(messages(spy), message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(projectFile(), QString());
        QVERIFY(QFileInfo::exists(projectStorageFolder() + QStringLiteral("/used/marker")));
        QVERIFY(QFileInfo(projectStorageFolder()).isDir());
    }

    // The cut at ".db3" is case-sensitive.
    void upperCaseSuffixKeepsTheName()
    {
        const QString path = files + QStringLiteral("/home.DB3");
        QFile::remove(path);
        Window window;
        QVERIFY(waitReady(window));
        respond(QMessageBox::Yes, path);
        window.onKezQuarnetProjectSaveAs();
        QVERIFY(QFileInfo(projectStorageFolder() + QStringLiteral("/home.DB3")).isDir());
        QCOMPARE(projectFile(), path);
    }

    void closeProject_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("no") << int(QMessageBox::No) << true;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
        QTest::newRow("yes, save as cancelled") << int(QMessageBox::Yes) << false;
    }

    // Closing replaces the project only once the asked-for save is done.
    void closeProject()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        addOnline(2, 2);
        Window window;
        QVERIFY(waitReady(window));
        respond(QMessageBox::StandardButton(answer));
        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        window.onKezQuarnetProjectClose();
        QCOMPARE(UserPrompt::asked().first().title, QStringLiteral("information"));
        QCOMPARE(UserPrompt::asked().first().text,
                 QStringLiteral("The current project will be closed,a new project will be created,do you want to "
                                "save your changes to current project?"));
        if (closed)
            QVERIFY(waitJob(window, spy));
        QCOMPARE(count(QStringLiteral("tbl_online")), closed ? 0 : 1);
        QVERIFY(!window.isThreadRunning());
    }

    void closeWindowWithUnsavedAppProjects_data()
    {
        QTest::addColumn<bool>("villa");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("villaKept");
        QTest::newRow("only Home: nothing asked") << false << int(QMessageBox::Cancel) << false << true << false;
        QTest::newRow("Villa, cancel: stays open") << true << int(QMessageBox::Cancel) << true << false << true;
        QTest::newRow("Villa, yes, save as cancelled: stays open")
            << true << int(QMessageBox::Yes) << true << false << true;
        QTest::newRow("Villa, no: let go") << true << int(QMessageBox::No) << true << true << false;
    }

    // App projects added to the unsaved project go at the next start only
    // when the user, asked on closing the window as by New, let them go.
    void closeWindowWithUnsavedAppProjects()
    {
        QFETCH(bool, villa);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        QFETCH(bool, villaKept);
        QVERIFY(openProjectFolder(QStringLiteral("New Project"), true));
        if (villa) {
            QVERIFY(addProjectToXml(QStringLiteral("Villa"), QStringLiteral("7.2")));
            QVERIFY(QDir().mkpath(currentProjectPath + QStringLiteral("Villa")));
        }
        Window window;
        window.show();
        QVERIFY(waitReady(window));
        respond(QMessageBox::StandardButton(answer));
        QCOMPARE(window.close(), closed);
        QCOMPARE(UserPrompt::asked().size(), asked ? (answer == QMessageBox::Yes ? 2 : 1) : 0);
        if (asked) {
            QCOMPARE(UserPrompt::asked().first().title, QStringLiteral("information"));
            QCOMPARE(UserPrompt::asked().first().text,
                     QStringLiteral("The current project will be closed,do you want to save your changes to current "
                                    "project?"));
        }
        QCOMPARE(window.isVisible(), !closed);

        initProjectStorage();
        QCOMPARE(currentProjectPath, projectStorageFolder() + QStringLiteral("/New Project/"));
        QCOMPARE(projectExists(QStringLiteral("Villa")), villaKept);
        QCOMPARE(QFileInfo(currentProjectPath + QStringLiteral("Villa")).isDir(), villaKept);
    }

    // One editor at a time; after it closed the next command makes a new one.
    void projectEditor()
    {
        int made = 0;
        KezQuarnet::setProjectEditorFactory([&made](QWidget *parent) {
            ++made;
            return new QMainWindow(parent);
        });
        Window window;
        QVERIFY(waitReady(window));
        window.onKezQuarnetProjectConfig();
        QPointer<QMainWindow> editor = window.projectEditor();
        QVERIFY(editor);
        window.onKezQuarnetProjectConfig();
        QCOMPARE(made, 1);
        QCOMPARE(window.projectEditor(), editor.data());
        editor->close();
        QTRY_VERIFY(editor.isNull());
        QVERIFY(!window.projectEditor());
        window.onKezQuarnetProjectConfig();
        QCOMPARE(made, 2);
        QVERIFY(window.projectEditor());
    }

    // The program's own editor: one window, opened on "Setting" with the current project.
    void projectConfigOpensTheEditor()
    {
        KezQuarnet::setProjectEditorFactory([](QWidget *parent) { return new ProjectPlatform(parent); });
        Window window;
        QVERIFY(waitReady(window));
        window.onKezQuarnetProjectConfig();
        window.onKezQuarnetProjectConfig();
        QCOMPARE(window.findChildren<ProjectPlatform *>().size(), 1);
        auto *editor = qobject_cast<ProjectPlatform *>(window.projectEditor());
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Project Config"));
        QCOMPARE(editor->visiblePage()->pageId(), QStringLiteral("Setting"));
        QString current;
        QVERIFY(readCurrentProjectName(current));
        QCOMPARE(editor->editorMenuBar()->projectName(), current);
        QVERIFY(!current.isEmpty());
        // A new project closes the editor first.
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Cancel, QString()}; });
        QPointer<QMainWindow> open = editor;
        window.onKezQuarnetProjectClose();
        QTRY_VERIFY(open.isNull());
    }
};

QTEST_MAIN(TestMainWindowProject)
#include "tst_mainwindow_project.moc"
