// The main window's frame and device list: the status bar from construction
// to the opened network, device announcements with their hold-off and row
// marks, status and comment reports, and the device-list commands (delete,
// colour marks, format and reset) against a simulated device on loopback.
#include "broadcastsocket.h"
#include "busframes.h"
#include "busvaluetypes.h"
#include "buspeer.h"
#include "cppsqlite3db.h"
#include "crc16.h"
#include "dnsunlockpassworddlg.h"
#include "globals.h"
#include "kezquarnet.h"
#include "mydialog.h"
#include "queryhelpers.h"
#include "settings.h"
#include "simdevice.h"
#include "sorttablewidget.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"
#include "workingdatabase.h"

#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStatusBar>
#include <QtTest>

namespace {

// The simulated devices are bound to this address, and initTestCase() hands the same one to the
// program in KEZ_BUS_TARGET.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
// Format and reset share this operation; only the content after the guard bytes tells them apart.
constexpr ushort resetOperation = 0xA158;
constexpr quint16 musicPanel = 6020;   // KZ-PMUSIC, "Music panel"
constexpr quint16 coupler = 32818;     // KZ-CPL-R
// 0x8032 is 32818, the same value as coupler. The second name is used where the Zigbee icons
// matter.
constexpr quint16 zigbeeType = 0x8032; // the coupler is a Zigbee device
// 500 is 0x01F4. With no model text for it in tbl_map_type, the list shows the number itself as
// "0X01F4".
constexpr quint16 unknownType = 500;

// A main window whose modal dialogs are answered by the test.
class Window : public KezQuarnet
{
public:
    // Class names of the dialogs in the order they were asked for, so a test can check both which
    // came and how often.
    QStringList dialogs;
    // The result every following dialog closes with. Tests change it between calls to play OK or
    // Cancel.
    int dialogResult = QDialog::Rejected;

protected:
    void runToolDialog(QDialog &dialog) override
    {
        // The dialog is never executed, so no modal loop starts. done() only sets the result that
        // the window looks at afterwards.
        dialogs << QString::fromLatin1(dialog.metaObject()->className());
        dialog.done(dialogResult);
    }
    // Does nothing, so answering Yes to the restart question leaves the test process running.
    void restartProgram() override {}
};

// A device announcement (0x0284) as a device of that type broadcasts it.
QByteArray announcement(uchar subnet, uchar device, quint16 type)
{
    // The datagram is built without content first and then patched, since the sender's type sits
    // in the header.
    QByteArray datagram =
        Bus::buildDatagram(QStringLiteral("127.0.0.3"), subnet, device, 0x0284, 255, 255, QByteArray());
    datagram[19] = char(type >> 8);
    datagram[20] = char(type & 0xFF);
    // The length byte at 16 counts from itself to the end of the CRC. Without content it is 11, so
    // the CRC covers the 9 bytes from 16 to 24 and goes into 25 and 26, high byte first. It must
    // be computed after the type is written, or the datagram would be dropped as damaged.
    const int l = uchar(datagram.at(16));
    const quint16 crc = crc16(reinterpret_cast<const uchar *>(datagram.constData()) + 16, quint16(l - 2));
    datagram[16 + l - 2] = char(crc >> 8);
    datagram[16 + l - 1] = char(crc & 0xFF);
    return datagram;
}

// Waits until the opened network is reported and no job is left running; both are needed, since a
// test that starts its own job would otherwise meet the window's. It relies on netStyle being 0,
// as init() sets it, and gives up after 10 seconds.
bool waitReady(KezQuarnet &window)
{
    return QTest::qWaitFor([&] { return window.networkStatusText() == QLatin1String("Success")
                                        && !window.isThreadRunning(); },
                           10000);
}

// A cell without an item reads as empty text, so a missing cell and an empty one look alike here.
QString cell(const KezQuarnet &window, int row, int column)
{
    const QTableWidgetItem *item = window.deviceList()->item(row, column);
    return item ? item->text() : QString();
}

// Reads the mark stored on the status cell rather than the colour. The row must exist and have an
// item in that column, as the result is used unchecked; the same goes for status() below.
int mark(const KezQuarnet &window, int row)
{
    return window.deviceList()->item(row, KezQuarnet::ColumnStatus)->data(KezQuarnet::MarkRole).toInt();
}

int status(const KezQuarnet &window, int row)
{
    return window.deviceList()->item(row, KezQuarnet::ColumnStatus)->data(KezQuarnet::StatusRole).toInt();
}

// Looks at the model column unless told otherwise, one cell standing for the row.
QColor background(const KezQuarnet &window, int row, int column = KezQuarnet::ColumnModel)
{
    return window.deviceList()->item(row, column)->background().color();
}

// QIcon has no comparison of its own, so icons are compared as images drawn at 16 by 16 pixels.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

bool hasIcon(const KezQuarnet &window, int row, const QString &path)
{
    return iconImage(window.deviceList()->item(row, KezQuarnet::ColumnStatus)->icon()) == iconImage(QIcon(path));
}

// Writes a listed device straight into tbl_online, with model and description taken from
// tbl_map_type as far as they are known. The window reads the table when it is built or reloaded,
// so this has to be called before that. Type 6020 at address 1-10 gives the info text
// "1-10-KZ-PMUSIC".
void addOnline(int subnet, int device, quint16 type, int online, const QString &remark = QString())
{
    QString model;
    QString description;
    queryString(QStringLiteral("select model from tbl_map_type where type=?"), QStringLiteral("model"), model,
                {int(type)});
    queryString(QStringLiteral("select desc from tbl_map_type where type=?"), QStringLiteral("desc"), description,
                {int(type)});
    // The upper-casing also turns the x into X: type 500 becomes "0X01F4", the form expected for
    // an announced device.
    if (model.isEmpty())
        model = QString::asprintf("0x%04x", unsigned(type)).toUpper();
    workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) "
                                        "values(?,?,?,?,?,?,?,?)"),
                         {online, subnet, device, int(type), QStringLiteral("%1-%2-%3").arg(subnet).arg(device).arg(model),
                          model, remark, description});
}

// Takes the first argument of each recorded signal, in order, so a comparison also catches a
// message too many.
QStringList messages(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &call : spy)
        texts << call.at(0).toString();
    return texts;
}

// Every question gets this button until another responder is set or cleanup() removes it.
void answerAll(QMessageBox::StandardButton button)
{
    UserPrompt::setResponder([button](const UserPrompt::Request &) {
        UserPrompt::Answer answer;
        answer.button = button;
        return answer;
    });
}

QStringList askedTexts()
{
    QStringList texts;
    for (const UserPrompt::Request &request : UserPrompt::asked())
        texts << request.text;
    return texts;
}

// Replaces the selection. Each row is added by its own call, so rows that are not neighbours work
// too, and an empty list just clears it.
void selectRows(KezQuarnet &window, const QList<int> &rows)
{
    window.deviceList()->clearSelection();
    for (int row : rows) {
        const QModelIndex index = window.deviceList()->model()->index(row, 0);
        window.deviceList()->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// Answers 0xA158 with the request's echo and the given status.
// The window over the one listed device 1-9-3, selected, every question
// to come answered Yes and every dialog accepted.
bool readyForDeviceAction(Window &window)
{
    // False means that the network did not open in time, and nothing has been set up then.
    if (!waitReady(window))
        return false;
    window.dialogResult = QDialog::Accepted;
    answerAll(QMessageBox::Yes);
    selectRows(window, {0});
    return true;
}

// The content length is the length byte less the 11 fixed bytes. A reset has 15, so 4 content
// bytes are echoed and the status makes the answer 5 bytes long. Status 0xF8 is read as success,
// 0xF5 as a refusal.
void answerReset(SimDevice &device, uchar result)
{
    device.setResponder(resetOperation, [result](const QByteArray &request) {
        const int contentLength = uchar(request.at(16)) - 11;
        return request.mid(25, contentLength) + QByteArray(1, char(result));
    });
}

} // namespace

// Most tests follow one pattern: put devices into tbl_online, build a Window, wait for the
// network, then deliver datagrams or call the menu slots and compare list, table and messages. The
// globals netStyle and languageSetting, the database and the settings file outlive a test, so what
// init() does not reset has to be put back by the test that changed it.
class TestMainWindow : public QObject
{
    Q_OBJECT

    qint32 now = 1000;

private slots:
    void initTestCase()
    {
        appDirPath = TestEnv::isolate();
        buildGlobalPalettes();
        registerBusValueTypes();
        qRegisterMetaType<InfoAudioType>("InfoAudioType");
        openWorkingDatabase();
        // Set before the first window exists, so it is in place when a network is opened.
        qputenv("KEZ_BUS_TARGET", deviceAddress.toString().toUtf8());
        // The tool's own address is 1-254. ignoredDatagrams() relies on it when it sends an
        // announcement under that address.
        busSocket.setOwnAddress(1, 254);
    }

    void init()
    {
        // Style 0 opens the network without a login, which waitReady() depends on.
        netStyle = 0;
        workDatabase.execDML(QStringLiteral("delete from tbl_online"));
        // The simulated clock belongs to the fixture and would otherwise carry on from the
        // previous test.
        now = 1000;
    }

    void cleanup()
    {
        UserPrompt::clearResponder();
    }

    // From construction to the opened network; then a server style that
    // cannot open leaves the icon red with the bus object's reason.
    void statusBarSequence()
    {
        addOnline(1, 10, musicPanel, 1);
        // Stored as offline, yet it counts: the total below is 2.
        addOnline(1, 11, coupler, 0);
        Window window;
        // No events have been processed since construction, so the timer that opens the network
        // cannot have fired and the status bar is still in its first state.
        QCOMPARE(window.networkIconPath(), QString());
        QVERIFY(window.networkIcon()->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(window.networkStatusText(), QString());
        QCOMPARE(window.totalDevices()->text(), QStringLiteral("Total Devices: 2"));
        QCOMPARE(window.currentIp()->text(), QStringLiteral("Current IP: 127.0.0.1"));
        QVERIFY(window.networkTimer().isActive());
        QVERIFY(window.windowTitle().endsWith(QLatin1String("(New Project)")));
        QVERIFY(window.version()->text().startsWith(QLatin1String("Version:11.05 ")));

        QVERIFY(waitReady(window));
        QCOMPARE(window.networkIconPath(), QStringLiteral(":/myImages/icons/green.ico"));
        QCOMPARE(window.currentIp()->text(), QStringLiteral("Current IP: ") + hostIp);
        QVERIFY(!window.networkTimer().isActive());
        QVERIFY(window.isEnabled());

        netStyle = 1;
        // With no server address the opening fails inside the call and starts no job, so the
        // checks can follow without any waiting.
        serverIp.clear();
        window.slotOpenNetwork();
        QCOMPARE(window.networkIconPath(), QStringLiteral(":/myImages/icons/red.ico"));
        QCOMPARE(window.networkStatusText(), QStringLiteral("invalid server ip or mac address!"));
        QVERIFY(!window.isThreadRunning());
        QVERIFY(window.isEnabled());
        netStyle = 0;
    }

    void titleNamesTheStoredProject()
    {
        // The setting has to be written before the window is built, because the title is checked
        // right after construction.
        writeIniSetting(QStringLiteral("project"), QStringLiteral("project_name"), QStringLiteral("/tmp/home.db3"));
        Window window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Kez Configuration Software(/tmp/home.db3)"));
        // Emptied again, since the settings file is shared and statusBarSequence() expects "(New
        // Project)".
        writeIniSetting(QStringLiteral("project"), QStringLiteral("project_name"), QString());
        QVERIFY(waitReady(window));
    }

    // The 8-second hold-off: 0 s and 9 s are handled, 5 s changes nothing and
    // does not move the stamp; a reload lets the next one through at once.
    void announcementHoldOff()
    {
        Window window;
        QVERIFY(waitReady(window));
        // The window asks this function for the time, so the test can move seconds on without
        // waiting for them.
        window.calendarClock = [this] { return now; };

        QVERIFY(BusPeer::deliver(announcement(1, 20, musicPanel)));
        QCOMPARE(window.deviceList()->rowCount(), 1);
        QCOMPARE(mark(window, 0), int(NewDevice));
        QCOMPARE(background(window, 0), QColor(0x00, 0xFF, 0x00));
        QCOMPARE(window.deviceList()->item(0, 2)->foreground().color(), QColor(Qt::black));
        QCOMPARE(window.totalDevices()->text(), QStringLiteral("Total Devices: 1"));

        // Now 1005, five seconds after the accepted one. A different type is sent on purpose: had
        // it been handled, the model would have changed.
        now += 5;
        QVERIFY(BusPeer::deliver(announcement(1, 20, coupler)));
        QCOMPARE(mark(window, 0), int(NewDevice));
        QCOMPARE(cell(window, 0, KezQuarnet::ColumnModel), QStringLiteral("KZ-PMUSIC"));

        // Now 1009, nine seconds after the first. If the ignored announcement had moved the stamp
        // to 1005, only four seconds would have passed and this one would be dropped too.
        now += 4;
        QVERIFY(BusPeer::deliver(announcement(1, 20, musicPanel)));
        QCOMPARE(mark(window, 0), int(ChangingDevice));
        QCOMPARE(background(window, 0), QColor(0xFF, 0xFF, 0x00));

        // A clock set back holds the device off until it has caught up.
        now -= 100;
        QVERIFY(BusPeer::deliver(announcement(1, 20, musicPanel)));
        // The clock is at 909 and the stamp at 1009, a difference of -100, which does not count as
        // eight seconds passed. One address holds one stamp, however often it announces itself.
        QCOMPARE(window.announcementCount(), 1);
        QVERIFY(!window.admitAnnouncement(1, 20, now));

        // The reload drops marks and stamps together. The next announcement passes at the same
        // clock value, and since the device is now in tbl_online it is marked as changing, not as
        // new.
        window.reloadDeviceList();
        QCOMPARE(window.announcementCount(), 0);
        QCOMPARE(mark(window, 0), int(Unmarked));
        QVERIFY(BusPeer::deliver(announcement(1, 20, musicPanel)));
        QCOMPARE(mark(window, 0), int(ChangingDevice));
    }

    void newDevice_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("icon");
        QTest::newRow("known type") << int(musicPanel) << "KZ-PMUSIC" << "Music panel" << ":/myImages/icons/ok.ico";
        QTest::newRow("unknown type 500") << int(unknownType) << "0X01F4" << "" << ":/myImages/icons/ok.ico";
        // The empty model means "not compared" for this row; only the icon tells the Zigbee case
        // apart.
        QTest::newRow("zigbee type") << int(zigbeeType) << "" << "" << ":/myImages/png/zigbee/zigbee_online.png";
    }

    // A new device goes to the end of the list, green and online, and into
    // tbl_online with status 1, an empty remark and its info text.
    void newDevice()
    {
        QFETCH(int, type);
        QFETCH(QString, model);
        QFETCH(QString, description);
        QFETCH(QString, icon);
        // One device is listed already, so the new one is expected in row 1 and not at the top.
        addOnline(1, 1, coupler, 0);
        Window window;
        QVERIFY(waitReady(window));
        QVERIFY(BusPeer::deliver(announcement(3, 7, quint16(type))));
        QCOMPARE(window.deviceList()->rowCount(), 2);
        const int row = 1;
        QCOMPARE(cell(window, row, KezQuarnet::ColumnSubnet), QStringLiteral("3"));
        QCOMPARE(cell(window, row, KezQuarnet::ColumnDevice), QStringLiteral("7"));
        if (!model.isEmpty()) {
            QCOMPARE(cell(window, row, KezQuarnet::ColumnModel), model);
            QCOMPARE(cell(window, row, KezQuarnet::ColumnDescription), description);
        }
        QCOMPARE(cell(window, row, KezQuarnet::ColumnComment), QString());
        QCOMPARE(status(window, row), 1);
        QVERIFY(hasIcon(window, row, icon));
        QCOMPARE(window.totalDevices()->text(), QStringLiteral("Total Devices: 2"));

        QSqlQuery query = workDatabase.execQuery(
            QStringLiteral("select status,type,info,model,remark from tbl_online where subnet_id=3 and dev_id=7"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 1);
        QCOMPARE(query.value(1).toInt(), type);
        // The info text is checked against the stored model, so this also covers the row that
        // names no model.
        QCOMPARE(query.value(2).toString(), QStringLiteral("3-7-") + query.value(3).toString());
        QCOMPARE(query.value(4).toString(), QString());
        if (!model.isEmpty())
            QCOMPARE(query.value(3).toString(), model);
        // A type without a description is stored with an empty one, not none.
        QCOMPARE(queryInt(QStringLiteral("select count(*) as n from tbl_online where subnet_id=3 and dev_id=7 "
                                         "and typeof(desc)='text'"),
                          QStringLiteral("n")),
                 1);
    }

    // Announced again with the same type: yellow, online, and tbl_online
    // untouched, so a reload shows the stored status again.
    void knownDeviceSameType()
    {
        // Stored as offline, so that the change to online can only come from the announcement.
        addOnline(2, 5, musicPanel, 0, QStringLiteral("kitchen"));
        Window window;
        QVERIFY(waitReady(window));
        QCOMPARE(status(window, 0), 0);
        QVERIFY(hasIcon(window, 0, QStringLiteral(":/myImages/icons/cancel.ico")));
        QVERIFY(BusPeer::deliver(announcement(2, 5, musicPanel)));
        QCOMPARE(mark(window, 0), int(ChangingDevice));
        QCOMPARE(status(window, 0), 1);
        QVERIFY(hasIcon(window, 0, QStringLiteral(":/myImages/icons/ok.ico")));
        QCOMPARE(cell(window, 0, KezQuarnet::ColumnComment), QStringLiteral("kitchen"));
        // The list shows the device online while the table keeps 0. That is why the reload below
        // brings the offline state back.
        QCOMPARE(queryInt(QStringLiteral("select status from tbl_online where subnet_id=2 and dev_id=5"),
                          QStringLiteral("status")),
                 0);
        window.reloadDeviceList();
        QCOMPARE(status(window, 0), 0);
    }

    // Another type: model, description, info and an emptied remark; an
    // online row keeps its icon until the next reload.
    void knownDeviceNewType()
    {
        addOnline(2, 6, musicPanel, 1, QStringLiteral("hall"));
        Window window;
        QVERIFY(waitReady(window));
        QVERIFY(BusPeer::deliver(announcement(2, 6, zigbeeType)));
        QCOMPARE(cell(window, 0, KezQuarnet::ColumnComment), QString());
        QCOMPARE(mark(window, 0), int(ChangingDevice));
        // The row was online before, so its status does not change and the icon stays that of the
        // old type. The Zigbee icon appears only when the list is rebuilt.
        QVERIFY(hasIcon(window, 0, QStringLiteral(":/myImages/icons/ok.ico")));
        QString model;
        QString info;
        // Starts with a text of its own, so an empty string in the end must have come from the
        // query.
        QString remark = QStringLiteral("?");
        const QString row = QStringLiteral("select * from tbl_online where subnet_id=2 and dev_id=6");
        queryString(row, QStringLiteral("model"), model);
        queryString(row, QStringLiteral("info"), info);
        queryString(row, QStringLiteral("remark"), remark);
        QCOMPARE(queryInt(row, QStringLiteral("type")), int(zigbeeType));
        QCOMPARE(cell(window, 0, KezQuarnet::ColumnModel), model);
        QCOMPARE(info, QStringLiteral("2-6-") + model);
        QCOMPARE(remark, QString());
        window.reloadDeviceList();
        QVERIFY(hasIcon(window, 0, QStringLiteral(":/myImages/png/zigbee/zigbee_online.png")));
    }

    // Datagrams that are not announcements of an accepted sender change nothing.
    void ignoredDatagrams()
    {
        Window window;
        QVERIFY(waitReady(window));
        QByteArray badCrc = announcement(4, 4, musicPanel);
        // Flips bits in the last CRC byte only; length and content stay valid, so nothing but the
        // checksum can cause the refusal.
        badCrc[badCrc.size() - 1] = char(badCrc.at(badCrc.size() - 1) ^ 0x55);
        QVERIFY(BusPeer::deliver(badCrc));
        // A well-formed packet from a usable address, but with an operation other than the
        // announcement.
        QVERIFY(BusPeer::deliver(BusPeer::packet(0x0031, QByteArray(4, '\0'), 4, 4)));
        QVERIFY(BusPeer::deliver(QByteArray("not a packet")));
        // No device has 0 or 255 in its subnet or device, nor the tool's own address.
        for (const QPair<uchar, uchar> &address :
             {qMakePair(uchar(255), uchar(255)), qMakePair(uchar(0), uchar(0)), qMakePair(uchar(1), uchar(254)),
              qMakePair(uchar(3), uchar(255)), qMakePair(uchar(0), uchar(9)), qMakePair(uchar(255), uchar(7)),
              qMakePair(uchar(3), uchar(0))})
            QVERIFY(BusPeer::deliver(announcement(address.first, address.second, musicPanel)));
        QCOMPARE(window.deviceList()->rowCount(), 0);
        QVERIFY(!queryExists(QStringLiteral("select id from tbl_online")));
        // A rejected sender leaves no stamp either, so it cannot hold off a later announcement.
        QCOMPARE(window.announcementCount(), 0);
    }

    // Sorted by a header and switched off again: new rows still go to the
    // end, known ones are still found by their address cells.
    void sortedTable()
    {
        addOnline(1, 30, musicPanel, 1);
        addOnline(1, 4, musicPanel, 1);
        addOnline(1, 200, musicPanel, 1);
        Window window;
        QVERIFY(waitReady(window));
        // The click handler is called directly, so the indicator a real click would have set must
        // be set first.
        window.deviceList()->horizontalHeader()->setSortIndicator(KezQuarnet::ColumnDevice, Qt::DescendingOrder);
        window.deviceList()->sectionClicked(KezQuarnet::ColumnDevice);
        // The sorting is switched off again later, from the event loop. Only after that does an
        // added row keep its place.
        QTRY_VERIFY(!window.deviceList()->isSortingEnabled());
        // The order is now 200, 30, 4, by number; as text "4" would come first. Device 100 must
        // therefore end up in row 3 and not between 200 and 30.
        QCOMPARE(cell(window, 0, KezQuarnet::ColumnDevice), QStringLiteral("200"));
        QVERIFY(BusPeer::deliver(announcement(1, 100, musicPanel)));
        QCOMPARE(cell(window, 3, KezQuarnet::ColumnDevice), QStringLiteral("100"));
        QVERIFY(BusPeer::deliver(announcement(1, 4, musicPanel)));
        const int row = window.findDeviceRow(1, 4);
        // Device 4 was the second one stored and is now in row 2, so the lookup has to go by the
        // cells and not by the order in the table.
        QCOMPARE(row, 2);
        QCOMPARE(mark(window, row), int(ChangingDevice));
        QCOMPARE(window.findDeviceRow(1, 5), -1);
    }

    // Status and comment reports from the pages' jobs.
    void statusAndComment()
    {
        addOnline(1, 8, zigbeeType, 1, QStringLiteral("Lounge"));
        Window window;
        QVERIFY(waitReady(window));
        // The signals are emitted directly, in place of a page's job. The window reacts within the
        // emit, so the checks follow at once.
        emit busSocket.signalsUpdateStatus(1, 8, zigbeeType, false);
        QCOMPARE(status(window, 0), 0);
        QVERIFY(hasIcon(window, 0, QStringLiteral(":/myImages/png/zigbee/zigbee_offline.png")));
        emit busSocket.signalsUpdateStatus(9, 9, zigbeeType, true);   // no row: nothing
        emit busSocket.signalsUpdateComment(1, 8, QStringLiteral("lounge"));
        QCOMPARE(cell(window, 0, KezQuarnet::ColumnComment), QStringLiteral("lounge"));
        // No such row is listed: the report must neither touch the comment of device 8 nor add a
        // row.
        emit busSocket.signalsUpdateComment(1, 9, QStringLiteral("other"));
        QCOMPARE(cell(window, 0, KezQuarnet::ColumnComment), QStringLiteral("lounge"));
        QCOMPARE(window.deviceList()->rowCount(), 1);
    }

    // A device removed by the gateway page: its row goes, the list is rebuilt
    // (also when the address is not held) and the stamps are emptied.
    void slotCloseRebuilds()
    {
        Window window;
        QVERIFY(waitReady(window));
        window.calendarClock = [this] { return now; };
        QVERIFY(BusPeer::deliver(announcement(5, 1, musicPanel)));
        QVERIFY(BusPeer::deliver(announcement(5, 2, musicPanel)));
        // Nothing is listed at 9-9, so both rows stay, but their marks and stamps are gone. This
        // shows that the rebuild does not depend on finding the address.
        emit busSocket.signalsClose(9, 9);
        QCOMPARE(window.deviceList()->rowCount(), 2);
        QCOMPARE(mark(window, 0), int(Unmarked));
        QCOMPARE(window.announcementCount(), 0);
        emit busSocket.signalsClose(5, 1);
        QCOMPARE(window.deviceList()->rowCount(), 1);
        QCOMPARE(cell(window, 0, KezQuarnet::ColumnDevice), QStringLiteral("2"));
        // The device must leave the table as well as the list, or the next rebuild would bring it
        // back.
        QVERIFY(!queryExists(QStringLiteral("select * from tbl_online where subnet_id=5 and dev_id=1")));
    }

    // The pop-up menu of the table, also on an empty table.
    void contextMenu()
    {
        Window window;
        QVERIFY(waitReady(window));
        window.customContextMenuRequested(QPoint());
        // The call above returns while the menu is open, so it can be found as a child of the list
        // and inspected.
        QMenu *menu = window.deviceList()->findChild<QMenu *>();
        QVERIFY(menu);
        QStringList texts;
        for (const QAction *action : menu->actions()) {
            // The entries stay enabled without devices; the refusal comes from the slots, as the
            // next step shows.
            QVERIFY(action->isEnabled());
            texts << action->text();
        }
        QCOMPARE(texts, QStringList({"&Delete All", "&Delete Selected Devices", "&Clear New Devices Color",
                                     "&Clear Changing Devices Color", "&Format To Factory Settings",
                                     "&Reset Device"}));
        menu->close();

        // Yes is set so that a question, if one came, would be answered and recorded. None may
        // come when there is nothing to delete.
        answerAll(QMessageBox::Yes);
        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        window.onDeleteAll();
        QCOMPARE(messages(spy), QStringList{"No devices to be deleted!"});
        QVERIFY(UserPrompt::asked().isEmpty());
    }

    void deletion_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("answer");
        // The device numbers that must remain. Rows 0 and 2 are selected, which are devices 1 and
        // 3, so a confirmed deletion of the selection leaves only 2.
        QTest::addColumn<QStringList>("left");
        QTest::newRow("all, yes") << true << int(QMessageBox::Yes) << QStringList();
        QTest::newRow("all, no") << true << int(QMessageBox::No) << QStringList({"1", "2", "3"});
        QTest::newRow("selected, yes") << false << int(QMessageBox::Yes) << QStringList({"2"});
        QTest::newRow("selected, no") << false << int(QMessageBox::No) << QStringList({"1", "2", "3"});
    }

    void deletion()
    {
        QFETCH(bool, all);
        QFETCH(int, answer);
        QFETCH(QStringList, left);
        for (int device : {1, 2, 3})
            addOnline(6, device, musicPanel, 1);
        Window window;
        QVERIFY(waitReady(window));
        answerAll(QMessageBox::StandardButton(answer));
        selectRows(window, {0, 2});
        if (all)
            window.onDeleteAll();
        else
            window.onDeleteSelected();
        // Comparing the whole list of questions also shows that there was just one, not one per
        // device.
        QCOMPARE(askedTexts(), QStringList{all ? "You try to delete all devices,are you sure?"
                                               : "You try to delete the selected devices,are you sure?"});
        QStringList listed;
        for (int row = 0; row < window.deviceList()->rowCount(); ++row)
            listed << cell(window, row, KezQuarnet::ColumnDevice);
        QCOMPARE(listed, left);
        QStringList stored;
        queryIntTextList(QStringLiteral("select dev_id from tbl_online order by dev_id"), QStringLiteral("dev_id"),
                         stored);
        // List, table and the total label are checked against the same expectation, since a
        // deletion has to reach all three.
        QCOMPARE(stored, left);
        QCOMPARE(window.totalDevices()->text(), QStringLiteral("Total Devices: %1").arg(left.size()));
    }

    // A key with Ctrl that moves the device list's row (Ctrl+End, ...) picks
    // the row it reaches as the key alone does: that row is the current one
    // and the one selected, so "Delete Selected" takes the device shown
    // selected, the others stay.
    void aCtrlKeyPicksTheDeviceItReaches_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("reached");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("Ctrl+End") << 0 << int(Qt::Key_End) << 2 << QStringList{"1", "2"};
        QTest::newRow("Ctrl+Home") << 2 << int(Qt::Key_Home) << 0 << QStringList{"2", "3"};
        // Three rows fit into one page, so a page key reaches the same row as Home or End.
        QTest::newRow("Ctrl+PageDown") << 0 << int(Qt::Key_PageDown) << 2 << QStringList{"1", "2"};
        QTest::newRow("Ctrl+PageUp") << 2 << int(Qt::Key_PageUp) << 0 << QStringList{"2", "3"};
        QTest::newRow("Ctrl+Down") << 0 << int(Qt::Key_Down) << 1 << QStringList{"1", "3"};
        QTest::newRow("Ctrl+Up") << 2 << int(Qt::Key_Up) << 1 << QStringList{"1", "3"};
    }

    void aCtrlKeyPicksTheDeviceItReaches()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, reached);
        QFETCH(QStringList, left);
        for (int device : {1, 2, 3})
            addOnline(6, device, musicPanel, 1);
        Window window;
        QVERIFY(waitReady(window));
        // The click needs real cell positions, which exist only after the window has been shown
        // and laid out.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        SortTableWidget *list = window.deviceList();
        QCOMPARE(list->rowCount(), 3);
        const QRect cellRect = list->visualRect(list->model()->index(from, KezQuarnet::ColumnDevice));
        // The click sets both the current row and the selection, giving the key a defined starting
        // point.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cellRect.center());
        QCOMPARE(list->selectedRows(), QList<int>{from});
        QTest::keyClick(list, Qt::Key(key), Qt::ControlModifier);
        // Current row and selection are checked apart, because an item view normally moves just
        // the current cell when Ctrl is held and leaves the selection behind. Deleting would then
        // hit the row it came from.
        QCOMPARE(list->currentRow(), reached);
        QCOMPARE(list->selectedRows(), QList<int>{reached});
        answerAll(QMessageBox::Yes);
        window.onDeleteSelected();
        QStringList listed;
        for (int row = 0; row < list->rowCount(); ++row)
            listed << cell(window, row, KezQuarnet::ColumnDevice);
        QCOMPARE(listed, left);
    }

    void deleteSelectedNeedsASelection()
    {
        addOnline(6, 1, musicPanel, 1);
        Window window;
        QVERIFY(waitReady(window));
        answerAll(QMessageBox::Yes);
        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        window.onDeleteSelected();
        // With nothing selected the command must stop at this message, although a question would
        // have been answered Yes.
        QCOMPARE(messages(spy), QStringList{"Please select devices firstly!"});
        QCOMPARE(window.deviceList()->rowCount(), 1);
    }

    // Clearing one kind of mark leaves the other kind as it is.
    void clearColours()
    {
        addOnline(7, 1, musicPanel, 1);
        Window window;
        QVERIFY(waitReady(window));
        QVERIFY(BusPeer::deliver(announcement(7, 1, musicPanel)));   // yellow
        QVERIFY(BusPeer::deliver(announcement(7, 2, musicPanel)));   // green
        // The normal cell colour is taken from the window, so the test holds for light and dark
        // palettes alike.
        const QColor base = window.palette().color(QPalette::Current, QPalette::Base);

        window.onContextMenuClearNewDevicesColor();
        QCOMPARE(mark(window, 1), int(Unmarked));
        QCOMPARE(background(window, 1, KezQuarnet::ColumnStatus), base);
        QCOMPARE(mark(window, 0), int(ChangingDevice));
        QCOMPARE(background(window, 0), QColor(0xFF, 0xFF, 0x00));

        window.onContextMenuClearChangingDevicesColor();
        QCOMPARE(mark(window, 0), int(Unmarked));
        QCOMPARE(background(window, 0), base);
        // Marked rows have black text on their bright colours. Once unmarked, the text has to fit
        // the base colour again: white on a dark one, black on a light one.
        QCOMPARE(window.deviceList()->item(0, 3)->foreground().color(),
                 isDarkColor(base) ? QColor(Qt::white) : QColor(Qt::black));
    }

    // Format and reset act on one device only, refusing before any question.
    void oneDeviceOnly()
    {
        addOnline(8, 1, musicPanel, 1);
        addOnline(8, 2, musicPanel, 1);
        Window window;
        QVERIFY(waitReady(window));
        answerAll(QMessageBox::Yes);
        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        // Three refusals in a row: no selection, two rows for a reset, two rows for a format.
        // Their messages are compared in this order below.
        window.onContextMenuResetDevice();
        selectRows(window, {0, 1});
        window.onContextMenuResetDevice();
        window.onContextMenuFormatToFactorySettings();
        QCOMPARE(messages(spy), QStringList({"Please select devices firstly!", "Please operate the device one by one!",
                                             "Please operate the device one by one!"}));
        QVERIFY(UserPrompt::asked().isEmpty());
        QVERIFY(!window.isThreadRunning());
    }

    // A format on its way (its answer still to come) is a write: a job
    // another window starts meanwhile waits for it instead of cutting it,
    // and the format ends with the device's answer.
    void formatOnItsWayIsNotCutByAnotherJob()
    {
        SimDevice device(deviceAddress, TestEnv::busPort(), 9, 3, musicPanel);
        answerReset(device, 0xF8);
        // The device takes the request but keeps its answer until releaseHeld(), which holds the
        // format in the middle of its exchange.
        device.holdOperation(resetOperation);
        addOnline(9, 3, musicPanel, 1);
        Window window;
        QVERIFY(readyForDeviceAction(window));
        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        window.onContextMenuFormatToFactorySettings();
        // Only when the request has arrived is the format really on its way; starting the other
        // job earlier would test something else.
        QTRY_COMPARE(device.heldCount(), 1);
        MyDialog other;
        QSignalSpy otherEnded(&other, &MyDialog::jobFinished);
        other.startThread(false);
        // Gives the second job a chance to interfere. The format must still run and the other job
        // must not have ended.
        QCoreApplication::processEvents();
        QVERIFY(window.isThreadRunning());
        QCOMPARE(otherEnded.count(), 0);
        device.releaseHeld();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isThreadRunning(), 10000);
        QCOMPARE(messages(spy), QStringList{"Success!"});
        // The waiting job is put off and not dropped: it ends once the format is done.
        QTRY_COMPARE(otherEnded.count(), 1);
    }

    void formatAndReset_data()
    {
        QTest::addColumn<bool>("format");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("reset") << false << 0xF8 << "Success!";
        QTest::newRow("reset refused") << false << 0xF5 << "Failed To Reset Device!";
        QTest::newRow("format") << true << 0xF8 << "Success!";
        QTest::newRow("format refused") << true << 0xF5 << "Failed To Format To Factory Settings!";
    }

    // The exact request, the question, the password dialog for a format, and
    // the message of the device's answer.
    void formatAndReset()
    {
        QFETCH(bool, format);
        QFETCH(int, result);
        QFETCH(QString, message);
        SimDevice device(deviceAddress, TestEnv::busPort(), 9, 3, musicPanel);
        answerReset(device, uchar(result));
        addOnline(9, 3, musicPanel, 1);
        Window window;
        QVERIFY(readyForDeviceAction(window));
        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        if (format)
            window.onContextMenuFormatToFactorySettings();
        else
            window.onContextMenuResetDevice();
        // The window is locked for the length of the job and opened again at its end, also after a
        // refusal.
        QVERIFY(!window.isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isThreadRunning(), 10000);
        QVERIFY(window.isEnabled());
        QCOMPARE(messages(spy), QStringList{message});
        QCOMPARE(askedTexts(), QStringList{format ? "You are trying to format the device to factory settings,it "
                                                    "will take tens of seconds,are you sure?"
                                                  : "You are trying to reset the device,are you sure?"});
        QCOMPARE(window.dialogs, format ? QStringList{"DNSUnlockPasswordDlg"} : QStringList());

        // The content starts with three guard bytes. A format adds 01 03 and a reset adds 02, so
        // the two differ by a single byte in length.
        const QByteArray guard(reinterpret_cast<const char *>(KezQuarnet::deviceResetGuard), 3);
        const QByteArray expected = format ? guard + QByteArray::fromHex("0103") : guard + QByteArray::fromHex("02");
        // Exactly one request is expected, because an answered one, even a refusal, is not
        // repeated.
        QCOMPARE(BusPeer::contents(device, resetOperation), QList<QByteArray>{expected});
        const QByteArray request = device.requests().last();
        // The 11 fixed bytes plus 5 of content give 16 for a format, plus 4 give 15 for a reset.
        // Bytes 23 and 24 are the target's subnet and device, 9 and 3 here.
        QCOMPARE(int(uchar(request.at(16))), format ? 16 : 15);
        QCOMPARE(int(uchar(request.at(23))), 9);
        QCOMPARE(int(uchar(request.at(24))), 3);
        // The list and tbl_online stay as they were.
        QCOMPARE(window.deviceList()->rowCount(), 1);
    }

    // A format whose password dialog is left unaccepted sends nothing.
    void formatNeedsThePassword()
    {
        SimDevice device(deviceAddress, TestEnv::busPort(), 9, 3, musicPanel);
        addOnline(9, 3, musicPanel, 1);
        Window window;
        QVERIFY(waitReady(window));
        window.dialogResult = QDialog::Rejected;
        // The question is answered Yes, so only the rejected password dialog can be what stops the
        // format.
        answerAll(QMessageBox::Yes);
        selectRows(window, {0});
        window.onContextMenuFormatToFactorySettings();
        QVERIFY(!window.isThreadRunning());
        // Settles the bus before counting, so that a request still under way would be seen.
        QVERIFY(BusPeer::settle(device));
        QCOMPARE(device.requestCount(resetOperation), 0);
    }

    // A silent device gets the reset three times, then the time-out message.
    void resetTimesOut()
    {
        SimDevice device(deviceAddress, TestEnv::busPort(), 9, 4, musicPanel);
        device.setBehaviour(resetOperation, SimDevice::Behaviour::Silent);
        addOnline(9, 4, musicPanel, 1);
        Window window;
        QVERIFY(waitReady(window));
        answerAll(QMessageBox::Yes);
        selectRows(window, {0});
        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        window.onContextMenuResetDevice();
        // The limit covers all three tries with their waiting times.
        QTRY_VERIFY_WITH_TIMEOUT(!window.isThreadRunning(), 15000);
        QCOMPARE(messages(spy), QStringList{"Reset Device (Time Out)!"});
        QCOMPARE(device.requestCount(resetOperation), 3);
    }

    // Opening the network while a job runs reopens it but starts no second
    // job; a job cancelled that way reports nothing.
    void openNetworkWhileBusy()
    {
        SimDevice device(deviceAddress, TestEnv::busPort(), 9, 5, musicPanel);
        // A silent device keeps the reset waiting and repeating, so the job is sure to be running
        // when the network is opened again.
        device.setBehaviour(resetOperation, SimDevice::Behaviour::Silent);
        addOnline(9, 5, musicPanel, 1);
        Window window;
        QVERIFY(waitReady(window));
        answerAll(QMessageBox::Yes);
        selectRows(window, {0});
        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        window.onContextMenuResetDevice();
        QVERIFY(window.isThreadRunning());
        window.slotOpenNetwork();
        // Red icon and empty text are the state before an opening has finished. It stays that way
        // because the job that would complete it may not start beside the reset.
        QCOMPARE(window.networkIconPath(), QStringLiteral(":/myImages/icons/red.ico"));
        QCOMPARE(window.networkStatusText(), QString());
        // The kind of job is still the reset, so opening the network did not replace it.
        QCOMPARE(window.job, int(KezQuarnet::JobReset));
        // Stops the job within the emit, so the window is free again right afterwards.
        emit busSocket.threadStop();
        QVERIFY(!window.isThreadRunning());
        QVERIFY(window.isEnabled());
        // Time for a late message to arrive; a cancelled job must not send one.
        QTest::qWait(50);
        QVERIFY(spy.isEmpty());
    }

    void companionProgramsMissing_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("message");
        QTest::newRow("Pyrelle") << "Pyrelle" << "Can't find the external tool\uFF1A\n%1";
        QTest::newRow("Dravic") << "Dravic" << "Can't find the external tool\uFF1A\n%1";
        QTest::newRow("Dododazuv") << "Dododazuv" << "Can't find the developer debugging tools\uFF1A\n%1";
    }

    void companionProgramsMissing()
    {
        QFETCH(QString, program);
        QFETCH(QString, message);
        // The tools are looked for beside the running executable, which is the test program here.
        // If one were there, no message would come, so the row is skipped.
        const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + program;
        if (QFileInfo::exists(path))
            QSKIP("the program is built beside the tests");
        Window window;
        QVERIFY(waitReady(window));
        answerAll(QMessageBox::Ok);
        if (program == QLatin1String("Pyrelle"))
            window.onUpgradePyrelle();
        else if (program == QLatin1String("Dravic"))
            window.onUpgradeDravic();
        else
            window.onDeveloperCommand();
        QCOMPARE(UserPrompt::asked().size(), 1);
        QCOMPARE(UserPrompt::asked().first().title, QStringLiteral("warning"));
        // The text has a single place for the path, filled here the same way for both wordings.
        QCOMPARE(UserPrompt::asked().first().text, QString(message).replace(QStringLiteral("%1"), path));
    }

    // The tool dialogs and what the window does after them.
    void toolDialogs()
    {
        addOnline(1, 1, musicPanel, 1);
        Window window;
        QVERIFY(waitReady(window));
        window.calendarClock = [this] { return now; };
        // The green mark of this device in row 1 serves as a probe: it survives as long as the
        // list is not reloaded.
        QVERIFY(BusPeer::deliver(announcement(1, 2, musicPanel)));

        window.dialogResult = QDialog::Rejected;
        window.onKezQuarnetProjectSearchDevice();
        QCOMPARE(mark(window, 1), int(NewDevice));   // not reloaded
        // Accepting the search dialog makes the window reload the list, and the probe loses its
        // mark. The dialogs opened further down are accepted as well.
        window.dialogResult = QDialog::Accepted;
        window.onKezQuarnetProjectSearchDevice();
        QCOMPARE(mark(window, 1), int(Unmarked));

        window.onConfigurationSubnet();
        window.onDeviceBackup();
        window.onDeviceRestore();
        window.onAbout();
        window.onUpgradeKezVantor();
        // SearchDlg comes twice, once for the rejected and once for the accepted run.
        QCOMPARE(window.dialogs, QStringList({"SearchDlg", "SearchDlg", "ConfigIdDlg", "MenuBackupDlg",
                                              "MenuRestoreDlg", "AboutDlg", "ZigbeeGatewayDlg"}));

        QSignalSpy spy(&window, &MyMainWindow::signalsMessage);
        answerAll(QMessageBox::Ok);
        window.onExportExcel();   // cancelled: the responder gives no path
        QCOMPARE(UserPrompt::asked().size(), 1);
        // The proposed file name is fourteen digits and the extension. Its value changes with
        // every run, so only the form is compared.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{14}\\.xlsx$")).match(UserPrompt::asked().first().folder).hasMatch());
        QVERIFY(spy.isEmpty());
        answerAll(QMessageBox::Yes);
        // Empties the list, so the export has to stop at its message before it asks for a file
        // name.
        window.onDeleteAll();
        window.onExportExcel();
        QCOMPARE(messages(spy), QStringList{"No Devices!"});
    }

    // Font and language menus: marks, settings and the restart question.
    void fontAndLanguage()
    {
        Window window;
        QVERIFY(waitReady(window));
        QSignalSpy fontSignal(&busSocket, &BroadcastSocket::signalsChangeFontSize);
        window.onFontDefault();
        QVERIFY(window.fontDefaultAction()->isChecked());
        QVERIFY(!window.fontCustomizeAction()->isChecked());
        QCOMPARE(fontSignal.size(), 1);
        QString stored;
        readIniSetting(QStringLiteral("project"), QStringLiteral("font_pointSize"), stored);
        QCOMPARE(stored, QStringLiteral("10"));

        answerAll(QMessageBox::No);
        // The language in use is picked again, which must neither ask nor restart.
        languageSetting = QStringLiteral("english");
        window.onLanguageEnglish();
        QVERIFY(UserPrompt::asked().isEmpty());
        QVERIFY(window.englishAction()->isChecked());
        window.onLanguageSpanish();
        // The question comes in the language just chosen.
        QCOMPARE(askedTexts(), QStringList{QString::fromUtf8("Es necesario reiniciar, \u00bfest\u00e1 seguro?")});
        // The answer was No, yet the new language stays ticked and stored; refusing only puts off
        // the restart.
        QVERIFY(window.spanishAction()->isChecked());
        QVERIFY(!window.englishAction()->isChecked());
        readIniSetting(QStringLiteral("project"), QStringLiteral("language"), stored);
        QCOMPARE(stored, QStringLiteral("spanish"));
        // With Yes the window goes on to restart, which the test class turns into nothing, so the
        // stored values can still be read.
        answerAll(QMessageBox::Yes);
        window.onLanguageGreek();
        readIniSetting(QStringLiteral("project"), QStringLiteral("checkOnly"), stored);
        QCOMPARE(stored, QStringLiteral("0"));
        // Variable, setting and loaded translation all go back to English, because later tests
        // compare English texts.
        languageSetting = QStringLiteral("english");
        writeIniSetting(QStringLiteral("project"), QStringLiteral("language"), languageSetting);
        loadTranslation();
    }

    // The main window with a filled list, for the record.
    void screenshot()
    {
        // The four rows show an online, an offline, a Zigbee and an unknown device. The two
        // announcements below then add a yellow row and a green one at the end.
        addOnline(1, 10, musicPanel, 1, QStringLiteral("Living room panel"));
        addOnline(1, 11, coupler, 0, QStringLiteral("Relay cabinet"));
        addOnline(1, 12, zigbeeType, 1, QStringLiteral("Garden gateway"));
        addOnline(2, 1, unknownType, 0);
        Window window;
        QVERIFY(waitReady(window));
        window.calendarClock = [this] { return now; };
        QVERIFY(BusPeer::deliver(announcement(1, 11, coupler)));
        QVERIFY(BusPeer::deliver(announcement(3, 40, musicPanel)));
        window.resize(1600, 900);
        // Lets the new size reach the layout before the picture is taken.
        QCoreApplication::processEvents();
        QVERIFY(window.grab().save(TestEnv::screenshotPath(QStringLiteral("mainwindow.png"))));
    }
};

// Creates the application object that the windows need and runs the tests in the order they are
// declared.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
