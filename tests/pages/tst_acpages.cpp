// The AC control family (AirConditionerTemplate0 to 6, 8 and 9) and the AC information
// window against the simulated device: the read chains as one table, the wire
// forms at the firmware gates, the replies for another AC, the saves refused
// before a read, the project rows read back with sqlite3 and the command table.
#include "acscheduletemplate0.h"
#include "airconditioner.h"
#include "airconditionerinfomainplatform.h"
#include "airconditionerinfopages.h"
#include "airconditionertemplates.h"
#include "broadcastsocket.h"
#include "busrequests.h"
#include "choicereach.h"
#include "commandtabledialogs.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "referencetables.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "workingschema.h"

#include <QProcess>
#include <QPushButton>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A person's click on a box that does not show on yet (or shows it).
// Every column of the AC rows but those the AC status writes live (unit,
// functions, limits, original type).
const QString ownColumns = QStringLiteral(
    "select id,air_conditioner_no,air_conditioner_type,remark,subnet_id,device_id,channel,status,mode,speed,"
    "current_temperature,current_cool_temperature,current_heat_temperature,current_auto_temperature,"
    "current_dry_temperature,room_temperature,room_temperature_type,version,room_id "
    "from tbl_project_air_conditioner");

// Clicks only when the box differs from the wanted state, so a box that already stands there gets
// no click and no trace of a user's input. A test that needs the user's mark on an unchanged box
// has to tick it away and back, as broadcastReenteredAsShown does with its two calls.
void tick(QAbstractButton *box, bool on)
{
    if (box->isChecked() != on)
        PageFixture::clickBox(box);
}

} // namespace

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using BusRequests::asked;
using BusRequests::hex;
using BusRequests::sent;
using B = SimDevice::Behaviour;

// The simulated device lives at this loopback address: init opens the bus towards it and binds the
// SimDevice to it, so both must use the same constant. Pages name the device by subnet 1 and
// device 2 instead.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
// The whole refusal a page says when a Save is asked before its record was read. Tests compare it
// literally, blanks and commas included, so a change of wording in the pages has to be made here
// as well.
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

// Gives lower-case byte pairs parted by one blank, the form in which the expected frames are
// written: bytes 0x01 0xFE become "01 fe". An empty array gives an empty string, so comparing
// value(0) of a list without requests fails with a readable difference instead of reading past the
// list.
QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// The rows of a query as sqlite3 prints them.
QString rows(const QString &sql)
{
    // The sqlite3 program opens the database file in a process of its own, so it shows what really
    // was written and not what the application's connection holds. It has to be installed where
    // the tests run.
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {workDatabase.databaseName(), sql});
    sqlite.waitForFinished(10000);
    // sqlite3 parts columns by "|", prints null as nothing and ends each row with a line break.
    // Trimming drops the last break, so a query without rows compares equal to an empty string. It
    // would also take blanks off the end of the last column.
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

// The warnings said while it lives that a job has no work.
struct JobsWithoutWork
{
    // The message handler is a plain function without a context, so it finds the living object
    // through the static members. That allows one such object at a time; a second one would take
    // over heard and overwrite the handler to be restored.
    JobsWithoutWork()
    {
        // Set before the handler is installed, so a warning that comes right after the
        // installation already finds its collector.
        heard = this;
        previous = qInstallMessageHandler(take);
    }
    ~JobsWithoutWork()
    {
        // The former handler goes back first and the collector is dropped afterwards. The other
        // way round, messages would pass through take with nobody to collect them.
        qInstallMessageHandler(previous);
        heard = nullptr;
    }
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // Only warnings with this phrase are kept. Other messages, such as those of Qt itself, do
        // not count as a job without work and cannot fail the test that compares the list with an
        // empty one.
        if (type == QtWarningMsg && heard && text.contains(QLatin1String("has no work")))
            heard->said << text;
        // Messages are passed on, so the test log stays complete while the object lives. The check
        // covers the short time between installing take and storing the handler it replaced, when
        // previous is still null.
        if (previous)
            previous(type, context, text);
    }
    QStringList said;
    // Inline statics need no definition outside the struct. Both are shared by all objects of the
    // type, which is why the constructor and the destructor set and clear heard.
    static inline JobsWithoutWork *heard = nullptr;
    static inline QtMessageHandler previous = nullptr;
};

using PageMaker = std::function<AcControlPage *()>;

// Turns the number in a data row into a function that builds the page with that number in its
// class name. Nothing is built until the function is called; the caller then owns the page, and
// open puts it into a unique_ptr at once.
PageMaker maker(int member)
{
    switch (member) {
    case 0: return [] { return new AirConditionerTemplate0; };
    case 1: return [] { return new AirConditionerTemplate1; };
    case 2: return [] { return new AirConditionerTemplate2; };
    case 3: return [] { return new AirConditionerTemplate3; };
    case 4: return [] { return new AirConditionerTemplate4; };
    case 6: return [] { return new AirConditionerTemplate6; };
    case 8: return [] { return new AirConditionerTemplate8; };
    case 9: return [] { return new AirConditionerTemplate9; };
    // Template 5, the keypad page, is also what an unlisted number gives, so a mistyped member in
    // a data row opens the keypad page rather than failing here.
    default: return [] { return new AirConditionerTemplate5; };
    }
}

// A reply for one AC: status and the index the request named, then tail.
SimDevice::Responder perAc(const QByteArray &tail)
{
    // The tail is captured by value because the responder is called long after perAc has returned.
    // For a request whose content starts with 01 (AC 2) and the tail 01 01 1e 02 the reply is f8
    // 01 01 01 1e 02. The echoed index is what a page can check its answer by.
    return [tail](const QByteArray &request) {
        const QByteArray content = BusRequests::contentOf(request);
        return QByteArray(1, char(0xF8)) + content.left(1) + tail;
    };
}

// The AC status widget's operations: the plain forms for AC 1, the per-AC
// forms for the others.
SimDevice::Responder widgetReply(const QByteArray &plain, const QByteArray &perUnit)
{
    // The form is chosen by the request alone: no content means the plain question, answered with
    // the plain record as it is; an index in the content gives f8, that index and the per-unit
    // record. One responder can thus serve pages of either form.
    return [plain, perUnit](const QByteArray &request) {
        const QByteArray content = BusRequests::contentOf(request);
        return content.isEmpty() ? plain : QByteArray(1, char(0xF8)) + content.left(1) + perUnit;
    };
}

// The AC schedule page with its editors in reach.
struct AcScheduleProbe : ACScheduleTemplate0
{
    using ACScheduleTemplate0::dayBoxes;
    using ACScheduleTemplate0::hourSpin;
    using ACScheduleTemplate0::minuteSpin;
    using ACScheduleTemplate0::statusCombo;
    using ACScheduleTemplate0::table;
    using ACScheduleTemplate0::unitCombo;
};

} // namespace

// Each test opens a page on the simulated device, lets it read, works its editors and compares the
// requests the device received, the words the page said and the project's rows. QtTest calls init
// and cleanup around each data row, so the device and its replies are new each time; what a test
// changes in other tables it has to take back itself. A slot ending in _data fills the rows of the
// slot named before it.
class TestAcPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // A panel whose every AC answers: enabled pages 1, 3, 4; "Hall" as name;
    // FCU section C on 1/20 with Modbus 5/6; broadcast to 255/255 with +3 °C;
    // automatic control; slave on panel 1/30 for AC NO 3.
    void answerAll(const QByteArray &firmware)
    {
        // A test that wants another answer sets it after this call, because calling it again puts
        // these answers back. theControlTakesNoPressOverAFailedLaterRead uses that to make a
        // spoiled device whole again.
        device->setReply(0xEFFD, firmware);
        // One enable flag per AC: 01 00 01 01 means that ACs 1, 3 and 4 are on and AC 2 is off.
        // Pages with fewer ACs use only the first bytes of the eight.
        device->setReply(0xA12E, hex("01 00 01 01 00 00 00 00"));
        // The index asked for, then the name filled up with 0xFF to its eight bytes, nine bytes in
        // all. The filling matters to the saves: an untouched name is expected back with its four
        // 0xFF, not with zeros.
        device->setResponder(0xA13C, [](const QByteArray &request) {
            return BusRequests::contentOf(request).left(1) + QByteArray("Hall") + QByteArray(4, char(0xFF));
        });
        // After status and index come subnet 1, device 0x14 = 20, section 2 (C, counted from A =
        // 0), type 1 (FCU), a byte that is 0 here, then Modbus 5 and 6. The keypad's form differs
        // in the byte before Modbus, where 7 stands for a calibration of 7 - 10 = -3.
        device->setResponder(0xE0E4, [](const QByteArray &request) {
            // The keypad asks without an index and keeps its calibration in byte 6.
            if (BusRequests::contentOf(request).isEmpty())
                return hex("f8 00 01 14 02 01 07 05 06");
            return QByteArray(1, char(0xF8)) + BusRequests::contentOf(request).left(1) + hex("01 14 02 01 00 05 06");
        });
        // Switch, target subnet, target device, calibration and unit. The calibration travels with
        // 10 added, so 0x0d = 13 is +3; the unit 0 is °C.
        device->setReply(0xE0F8, hex("01 ff ff 0d 00"));
        // The plain question gets the bare flag, a question for one AC gets status, index and
        // flag. In both forms the flag 1 ticks the automatic box.
        device->setResponder(0x1906, [](const QByteArray &request) {
            const QByteArray content = BusRequests::contentOf(request);
            return content.isEmpty() ? hex("01") : QByteArray(1, char(0xF8)) + content.left(1) + char(1);
        });
        // The slave's number stands where other replies carry the AC index. Then follow enabled,
        // panel subnet 1, panel device 0x1e = 30 and the AC NO less one, so the byte 2 is shown as
        // 3.
        device->setResponder(0xE0E8, perAc(hex("01 01 1e 02")));
        // A question of three bytes begins with the AC index, and its reply repeats that index.
        // The shorter question of the keypad has none and gets 0 there. The fourth byte of the
        // row, 0x28, is the 40 that commandRefusals finds in the fourth column.
        device->setResponder(0xE0F4, [](const QByteArray &request) {
            const QByteArray content = BusRequests::contentOf(request);
            const QByteArray row = hex("01 02 01 28 05 64 00 00");
            return content.size() == 3 ? QByteArray(1, char(0xF8)) + content.at(0) + char(0) + row
                                       : QByteArray(1, char(0xF8)) + char(0) + row;
        });
        // The second byte is signed: 0xfb is -5, which readChains finds on the label in °C and
        // temperatureReadOutInFahrenheit finds converted.
        device->setReply(0xE3E7, hex("00 fb"));
        device->setReply(0xE120, hex("00"));
        // Auto and Low fan, Cool and FAN mode; limits 16-30, 17-31, 18-32.
        device->setResponder(0xE124, widgetReply(hex("02 00 03 00 00 02 00 02"), hex("01 00 00 01 01 00 01 00 00")));
        // Low and high limit in pairs: 0x10 and 0x1e are 16 and 30, then 17 and 31, then 18 and
        // 32. In the plain record the unit follows before two trailing bytes; the per-unit record
        // has the two trailing bytes only. projectRows finds the limits again as 30_31_32 and
        // 16_17_18.
        device->setResponder(0x1900, widgetReply(hex("10 1e 11 1f 12 20 00 00 00"), hex("10 1e 11 1f 12 20 00 00")));
        // The values are all different, so a mixed-up column would show in the project row: 0x18,
        // 0x19, 0x1a and 0x1b become 24, 25, 26 and 27 for cool, heat, auto and dry, and 0x17 the
        // room temperature 23. The first byte says that the AC is on.
        device->setResponder(0xE0EC, widgetReply(hex("01 18 10 00 17 19 00 1a 1b"), hex("01 18 10 00 17 19 00 1a 1b")));
        // The HVAC module's stand-alone flag: [46] -> [46 01]; [47 f] -> [47 f f8].
        device->setResponder(0x2024, [](const QByteArray &request) {
            // A question starting with 46 reads the flag; any other content is taken as a write
            // and echoed with its first two bytes and the status f8. Relay module tests replace
            // this responder, as they need combination records under the same operation.
            const QByteArray content = BusRequests::contentOf(request);
            return content.left(1) == hex("46") ? hex("46 01") : content.left(2) + char(0xF8);
        });
        // The writes of flag, name, type setting, calibration, thermostat, slave and command are
        // accepted with the bare status. Tests of a refusal or of a hold change the one they are
        // about.
        for (quint16 save : {0xA130, 0xA13A, 0xE0E6, 0xE0FA, 0x1908, 0xE0EA, 0xE0F6})
            device->setReply(save, hex("f8"));
    }

    // Prepares the answers and shows the page but reads nothing, so a test can still change a
    // reply before it calls read. Subnet 1 and device 2 are those the SimDevice was made with in
    // init; the type and the firmware decide which questions the page asks and which editors it
    // offers.
    std::unique_ptr<AcControlPage> open(int member, int type, const char *firmware)
    {
        answerAll(QByteArray("Kez V") + firmware);
        std::unique_ptr<AcControlPage> page(maker(member)());
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        page->show();
        return page;
    }

    // The range window of a 9010 panel at 3.00 in °C whose range record
    // (after status and AC 0) is record.
    void openRange(AirConditionerInfoPage1 &page, const QByteArray &record)
    {
        // No refresh is made here. Callers use the gap to replace a reply, for instance the
        // firmware or the unit byte, or to try the Save before the first read.
        device->setReply(0xEFFD, QByteArray("Kez V3.00"));
        device->setReply(0xE0F8, hex("00 00 00 0a 00"));
        device->setReply(0x1900, hex("f8 00") + record);
        device->setReply(0x1902, hex("f8"));
        page.setDeviceContext(1, 2, 9010, QStringLiteral("1-2-Hall"), QString(), QString());
        page.show();
    }

    // Starts the page's read job and waits until it has ended. A failing QVERIFY leaves only this
    // helper, not the test that called it; the failure is recorded all the same, and the test goes
    // on to its own checks.
    static void read(AcControlPage *page)
    {
        page->refresh();
        QVERIFY(waitIdle(page));
    }

    // What a pick of selector shows of its key: AC 2's type setting (its
    // subnet), slave B's AC NO, the heating commands (count and first).
    enum Picked { AcPicked, SlavePicked, ControlPicked };
    // Maps the number from a data row to the combo that picks the key: AC, slave or control. A
    // value other than the first two means the control combo.
    static QComboBox *pickedCombo(AcControlPage *page, int which)
    {
        return which == AcPicked ? page->acCombo : which == SlavePicked ? page->slaveCombo : page->controlCombo;
    }
    // Gives one comparable text for each kind of pick, empty when nothing of the key is shown. For
    // the command table it joins the row count and the first cell, such as "21 15°C", so a table
    // that is only partly filled would be noticed.
    static QString shownOf(AcControlPage *page, int which)
    {
        if (which == AcPicked)
            return page->subnetEdit->text();
        if (which == SlavePicked)
            return page->acNoEdit->text();
        // The calls name QTableWidget, so they reach the base class's own functions and not what
        // the derived widget declares. The count is checked before the first cell is used, since a
        // table without rows has no item to ask for its text.
        const int rows = page->commandTable->QTableWidget::rowCount();
        return rows ? QStringLiteral("%1 %2").arg(rows).arg(page->commandTable->QTableWidget::item(0, 0)->text())
                    : QString();
    }
    // Shared by two tests, so that a failed pick and a pick during a read cover the same three
    // keys. The asked byte is the first of the request: AC 2 has index 01, slave B is number 02,
    // and the heating commands are asked under AC 1's index 00.
    static void pickedKeys()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("asked");
        QTest::addColumn<QString>("shown");
        QTest::newRow("AC 2's type setting") << int(AcPicked) << 0xE0E4 << hex("01") << "1";
        QTest::newRow("slave B's setting") << int(SlavePicked) << 0xE0E8 << hex("02") << "3";
        QTest::newRow("Heating Temperature") << int(ControlPicked) << 0xE0F4 << hex("00") << "21 15\u00B0C";
    }

    // The moods page read from a device whose switch is on and whose
    // current mood is mood; sensor 1 of block b names device 0x20 + b.
    // lastBlock, when given, is block 4's answer instead.
    void readMoods(AirConditionerInfoPage3 &page, int mood, const QByteArray &lastBlock = {})
    {
        // Can be called again on the same page with another lastBlock, which makes a good read
        // followed by a failed one. Each call replaces the responder and the context and then
        // reads from the start.
        device->setReply(0xEFFD, QByteArray("Kez V2.30"));
        // The content starts with 4a for a read or 4b for a write, then the block's number from 0
        // to 4. Writes are accepted by repeating these two bytes with the status f8, so the pages'
        // saves work without more preparation.
        device->setResponder(0x2024, [mood, lastBlock](const QByteArray &request) {
            const QByteArray content = BusRequests::contentOf(request);
            if (content.at(0) == char(0x4B))
                return content.left(2) + char(0xF8);
            // Only the last block is replaced, so the page already holds four good blocks when the
            // failure comes.
            if (content.at(1) == 4 && !lastBlock.isEmpty())
                return lastBlock;
            // The first four bytes are sensor 1 of the block's first mood: enabled, subnet 1,
            // device 0x20 plus the block's number, channel 4. The device number tells which block
            // is shown: 32 comes from block 0 and 33 from block 1.
            QByteArray block(64, '\0');
            block[0] = 1;
            block[1] = 1;
            block[2] = char(0x20 + content.at(1));
            block[3] = 4;
            return content.left(2) + hex("f8 00 00 01") + char(mood) + block;
        });
        page.setDeviceContext(1, 2, 9010, QStringLiteral("1-2-Hall"), QString(), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
    }

    // The sensor monitor of AC 2 read: VRF room temperature, entries with
    // channels, the show-room switch on.
    void readMonitor(AirConditionerInfoPage2 &page)
    {
        // After the status come AC index 1, mode 3 and four entries of four bytes, nineteen bytes
        // in all. The first entry is enabled, subnet 1, device 0x14 = 20, channel 2; the others
        // are zero. The second reply carries the show-room switch, which is on.
        device->setReply(0xEFFD, QByteArray("Kez V2.30"));
        device->setReply(0x1913, hex("f8 01 03 01 01 14 02 00 00 00 00 00 00 00 00 00 00 00 00"));
        device->setReply(0x2024, hex("c0 f8 01"));
        // The index counts from 0, so this is AC 2. It is set before the refresh because the
        // requests and the check of the replies depend on it.
        page.acNumber = 1;
        page.setDeviceContext(1, 2, 32812, QStringLiteral("1-2-Hall"), QString(), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
    }

    // Finds a Save button by the title of its group. Titles carry "&&" where one "&" is shown, so
    // the tests have to pass the text as it was set on the group box.
    static QPushButton *save(QWidget *page, const QString &group)
    {
        return PageFixture::button(page, group);
    }

    // The group's Save clicked over a failed read: nothing of write goes, and
    // no "Success!" is said.
    void saveSendsNothing(MyDialog *page, const QString &group, int write)
    {
        // The click goes through the mouse, so a disabled button passes as well as one that
        // refuses: both send nothing. The requests are cleared first, which makes the count that
        // of this click alone. What is said is checked only for the absence of "Success!".
        QSignalSpy said(page, &MyDialog::signalsMessage);
        device->clearRequests();
        QTest::mouseClick(save(page, group), Qt::LeftButton);
        QVERIFY(waitIdle(page));
        QCOMPARE(sent(device, write).size(), 0);
        QVERIFY(!messages(said).contains(QStringLiteral("Success!")));
    }

    // isVisibleTo asks whether a group would show with the page, so groups the page has hidden
    // drop out, whatever the state of the window. The titles come in the order in which
    // findChildren meets the groups.
    static QStringList shownGroups(QWidget *page)
    {
        QStringList titles;
        for (QGroupBox *group : page->findChildren<QGroupBox *>()) {
            if (group->isVisibleTo(page))
                titles << group->title();
        }
        return titles;
    }

private slots:
    // Runs once before all tests. The room ids given here are those that later show in the room_id
    // column: 1 is the Kitchen, 2 is the Hall. init does not restore the rooms, so a test that
    // adds one removes it again.
    void initTestCase()
    {
        PageFixture::prepare();
        QVERIFY(PageFixture::projectRooms({{1, QStringLiteral("Kitchen")}, {2, QStringLiteral("Hall")},
                                           {0, QStringLiteral("Home")}}));
    }

    // Empties the AC table and drops the trigger that projectRows makes, in case that test ended
    // before it could drop the trigger itself. Otherwise the updates of later tests would be
    // refused.
    void init()
    {
        workDatabase.execDML(QStringLiteral("delete from tbl_project_air_conditioner"));
        workDatabase.execDML(QStringLiteral("drop trigger if exists refuse"));
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        // A new device for each data row: subnet 1, device 2, as in the pages' context. Replies,
        // silences and the list of requests of an earlier row are gone with the old one.
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0, this);
    }

    // The device goes before the sockets of the bus close. The pointer is cleared so that nothing
    // can use the deleted device between two tests, and the test object, its parent, does not
    // delete it a second time.
    void cleanup()
    {
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    // A member without control commands has no job to read them: its
    // control combo, hidden, picked, asks for no job.
    void noControlCommandsAskNoJob_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::newRow("AirConditionerTemplate0") << 0 << 426 << QByteArray("1.00");
        QTest::newRow("AirConditionerTemplate8") << 8 << 119 << QByteArray("4.01");
    }

    void noControlCommandsAskNoJob()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        auto page = open(member, type, firmware.constData());
        read(page.get());
        // The combo is looked for through the group's title, since the group is hidden on these
        // pages and the test wants the widget the page really built there. Without such a group
        // the pointer stays null and the check below fails.
        QComboBox *control = nullptr;
        for (QGroupBox *group : page->findChildren<QGroupBox *>()) {
            if (group->title() == QLatin1String("AC Control Setting"))
                control = group->findChild<QComboBox *>();
        }
        QVERIFY(control && control->count() > 1);
        QVERIFY(!control->isVisibleTo(page.get()));
        // Made after the first read, so only a warning caused by the pick counts. The pick is made
        // by code because the combo is hidden and no person could reach it.
        const JobsWithoutWork heard;
        control->setCurrentIndex(1);
        // Checked without any waiting: a job started by the pick would be running at this moment.
        QVERIFY(!page->isThreadRunning());
        QCOMPARE(heard.said, QStringList());
    }

    // ------------------------------------------------------------ job 1

    void readChains_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("silent");
        QTest::addColumn<QStringList>("asks");
        // The four reads that fill the AC status widget, in order: unit, fan and mode flags,
        // limits, status. Each row below adds them at the end of its page's own chain, because the
        // widget is filled last.
        const QStringList widget{"E120", "E124", "1900", "E0EC"};
        // The chain most panels share: firmware, enable flags, name, type setting, broadcast
        // record, thermostat. The firmware stands first, as what is asked after it depends on the
        // version read.
        const QStringList panel{"EFFD", "A12E", "A13C", "E0E4", "E0F8", "1906"};
        // A 0 in the silent column means that the device answers all questions. Where an operation
        // stands there, the expected list ends with it: a chain goes no further than the question
        // that got no answer.
        QTest::newRow("T1 9010") << 1 << 9010 << "2.14" << 0 << panel + QStringList{"E0E8"} + widget;
        QTest::newRow("T1 thermostat silent") << 1 << 9010 << "2.14" << 0x1906 << panel;
        QTest::newRow("T2 6010 1.12 no slave") << 2 << 6010 << "1.12" << 0 << panel + widget;
        QTest::newRow("T2 6010 1.13 slave") << 2 << 6010 << "1.13" << 0 << panel + QStringList{"E0E8"} + widget;
        QTest::newRow("T3 temperature after the type")
            << 3 << 32807 << "1.01" << 0
            << QStringList{"EFFD", "A12E", "A13C", "E0E4", "E3E7", "E0F8", "1906", "E0E8"} + widget;
        QTest::newRow("T3 temperature silent")
            << 3 << 32807 << "1.01" << 0xE3E7 << QStringList{"EFFD", "A12E", "A13C", "E0E4", "E3E7"};
        QTest::newRow("T3 33092 never a slave")
            << 3 << 33092 << "3.00" << 0
            << QStringList{"EFFD", "A12E", "A13C", "E0E4", "E3E7", "E0F8", "1906"} + widget;
        QTest::newRow("T4 9210 1.22 no slave") << 4 << 9210 << "1.22" << 0 << panel + widget;
        QTest::newRow("T4 9210 1.23 slave") << 4 << 9210 << "1.23" << 0 << panel + QStringList{"E0E8"} + widget;
        QTest::newRow("T5 range unit before the type")
            << 5 << 7070 << "2.06" << 0 << QStringList{"EFFD", "A12E", "1900", "E0E4", "E0F8", "1906"} + widget;
        QTest::newRow("T5 range silent") << 5 << 7070 << "2.06" << 0x1900 << QStringList{"EFFD", "A12E", "1900"};
        // "2024:46" is the operation with the first byte of its content, which tells the HVAC
        // module's flag from the other uses of the same operation.
        QTest::newRow("T8 stand-alone, name, broadcast")
            << 8 << 119 << "4.01" << 0 << QStringList{"EFFD", "2024:46", "A13C", "E0F8"} + widget;
        QTest::newRow("T8 stand-alone silent") << 8 << 119 << "4.01" << 0x2024 << QStringList{"EFFD", "2024:46"};
        QTest::newRow("T6 33078 no broadcast save, no slave") << 6 << 33078 << "1.00" << 0 << panel + widget;
        QTest::newRow("T6 thermostat silent") << 6 << 33078 << "1.00" << 0x1906 << panel;
        QTest::newRow("T9 32936") << 9 << 32936 << "1.00" << 0 << panel + QStringList{"E0E8"} + widget;
        QTest::newRow("T9 slave silent") << 9 << 32936 << "1.04" << 0xE0E8 << panel + QStringList{"E0E8"};
    }

    void readChains()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(int, silent);
        QFETCH(QStringList, asks);
        auto page = open(member, type, qPrintable(firmware));
        // Set after open, which has filled in an answer for the same operation.
        if (silent)
            device->setBehaviour(quint16(silent), B::Silent);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        read(page.get());
        QCOMPARE(asked(device), asks);
        // For a silent operation only the number of messages is checked, as each question has its
        // own words. A whole chain must say nothing.
        if (silent)
            QCOMPARE(messages(said).size(), 1);
        else
            QCOMPARE(messages(said), QStringList());
        // The simulated byte 0xfb read as a signed number. Read unsigned it would show 251.
        if (member == 3 && !silent)
            QCOMPARE(page->temperatureLabel->text(), QStringLiteral("-5"));
    }

    // The control is filled by four reads (unit, fan and mode flags, limits,
    // status). Read well once, then again with one of them a byte short: a
    // real click on any of its labels (the power one switched the AC on or
    // off, and the unit shown with it) sends nothing and changes nothing of
    // its status, shown none; read well again, the click goes.
    void theControlTakesNoPressOverAFailedLaterRead_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("failing");
        QTest::addColumn<QByteArray>("cut"); // its record for AC 1 a byte short
        const struct {
            int member;
            int type;
            const char *firmware;
        } pages[] = {{0, 426, "1.00"}, {1, 9010, "2.14"}, {3, 32807, "1.01"}, {4, 9210, "1.23"}, {6, 33078, "1.00"}};
        // Each record is cut by its last byte. The unit's record is one byte long, so its cut form
        // is empty; the other three lose one byte of the eight or nine that answerAll gives for AC
        // 1.
        const QVector<QPair<int, QByteArray>> cuts{{0xE120, QByteArray()},
                                                  {0xE124, hex("02 00 03 00 00 02 00")},
                                                  {0x1900, hex("10 1e 11 1f 12 20 00 00")},
                                                  {0xE0EC, hex("01 18 10 00 17 19 00 1a")}};
        for (const auto &page : pages) {
            for (const auto &cut : cuts) {
                // The row's name joins page and operation in hexadecimal digits, for example "T1
                // E0EC", so a failing pair can be run alone. Five pages and four cuts make twenty
                // rows.
                const QString name = QStringLiteral("T%1 %2").arg(page.member).arg(cut.first, 4, 16).toUpper();
                QTest::newRow(qPrintable(name)) << page.member << page.type << page.firmware << cut.first << cut.second;
            }
        }
    }

    void theControlTakesNoPressOverAFailedLaterRead()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(int, failing);
        QFETCH(QByteArray, cut);
        auto page = open(member, type, qPrintable(firmware));
        // answerAll answers 0x2024 in the HVAC module's form, which the relay page cannot take as
        // combination records. Here come two records, both set, and a configuration with both ACs,
        // so that its check passes and the status is read at all.
        if (member == 0) {
            // The relay module combines both its ACs.
            device->setResponder(0x2024, [](const QByteArray &) { return hex("56 02 01 00 00 00 01 00 00 00"); });
            device->setReply(0xA103, hex("01 01"));
        }
        read(page.get());
        QVERIFY(page->acWidget->isEnabled());
        // The widget must first show an AC that is switched on. Only then does the later 0 prove
        // that the failed read took the old status away.
        QCOMPARE(int(page->acWidget->status.power), 1);
        const QList<QLabel *> labels = page->acWidget->findChildren<QLabel *>();
        QVERIFY(!labels.isEmpty());
        // All labels are clicked, since the ones that act differ in what they do. The requests are
        // cleared before the clicks, so the list afterwards holds nothing from the read.
        const auto clickAll = [&] {
            device->clearRequests();
            for (QLabel *label : labels)
                QTest::mouseClick(label, Qt::LeftButton);
        };

        device->setResponder(quint16(failing), [cut](const QByteArray &) { return cut; });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        read(page.get());
        // Whichever of the four reads was cut, the words are the same, and they are said once.
        QCOMPARE(messages(said), QStringList{"Failed To Get AC Status!"});
        const QString shown = page->acWidget->accessibleDescription();
        // A separate widget with its status reset supplies the description of "no status". The
        // test thus needs no text of its own for it and follows the widget if its description
        // changes.
        AirConditioner none;
        none.resetStatus();
        QCOMPARE(shown, none.accessibleDescription());
        clickAll();
        // That nothing is sent cannot be waited for, so the test gives a wrong click 200 ms to
        // reach the device before it looks at the list.
        QTest::qWait(200);
        QCOMPARE(asked(device), QStringList());
        QCOMPARE(int(page->acWidget->status.power), 0);
        QCOMPARE(page->acWidget->accessibleDescription(), shown);

        // Read whole again, the same clicks reach the AC.
        answerAll(QByteArray("Kez V") + qPrintable(firmware));
        // The unit may have been cut through a responder, while answerAll sets a plain reply for
        // it. It is therefore given back as a responder too.
        device->setResponder(0xE120, [](const QByteArray &) { return hex("00"); });
        if (member == 0)
            device->setResponder(0x2024, [](const QByteArray &) { return hex("56 02 01 00 00 00 01 00 00 00"); });
        read(page.get());
        clickAll();
        // The click's request leaves in a job of its own, so the test waits for it. E0EE is the
        // operation by which a changed status goes to the AC.
        QTRY_VERIFY(asked(device).contains(QStringLiteral("E0EE")));

        // The status updated over the same cut read: none of the status
        // read before stays shown, and no click goes.
        read(page.get());
        device->setResponder(quint16(failing), [cut](const QByteArray &) { return cut; });
        device->clearRequests();
        page->updateStatus();
        QVERIFY(waitIdle(page.get()));
        // Not every page asks all four questions when only the status is updated. Where the cut
        // one was not asked, the update did not fail and there is nothing more to check.
        if (!asked(device).contains(QString::number(failing, 16).toUpper()))
            return;
        QCOMPARE(page->acWidget->accessibleDescription(), none.accessibleDescription());
        clickAll();
        QTest::qWait(200);
        QCOMPARE(asked(device), QStringList());
    }

    // The keypad's range record is nine bytes (six limits, the unit, two
    // trailing bytes): a reply a byte or two short fails the read there.
    void keypadRangeCut_data()
    {
        // The keypad asks for its limits before its type setting, so a short record ends the chain
        // at the third question. The second row ends right after the unit and lacks both trailing
        // bytes, although the limits and the unit are all there.
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("one byte short") << hex("10 1e 11 1f 12 20 00 00");
        QTest::newRow("unit and no trailing bytes") << hex("10 1e 11 1f 12 20 00");
    }

    void keypadRangeCut()
    {
        QFETCH(QByteArray, reply);
        auto page = open(5, 7070, "2.06");
        device->setResponder(0x1900, [reply](const QByteArray &) { return reply; });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        read(page.get());
        // The type setting, which would come next, is not asked for.
        QCOMPARE(asked(device), (QStringList{"EFFD", "A12E", "1900"}));
        QCOMPARE(messages(said).size(), 1);
    }

    // The device is asked in the same way for both units and the page converts: -5 °C gives -5 * 9
    // / 5 + 32 = 23 °F. The content 00 of the last request shows that the unit is not sent along.
    void temperatureReadOutInFahrenheit()
    {
        auto page = open(3, 32807, "1.01");
        read(page.get());
        page->fahrenheitButton->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->temperatureUnitLabel->text(), QStringLiteral("\u00B0F"));
        QCOMPARE(page->temperatureLabel->text(), QStringLiteral("23"));
        QCOMPARE(sent(device, 0xE3E7).last(), hex("00"));
    }

    // The device at -7 °C, read in °F; then °C picked and its read fails:
    // no reading stands under the new unit.
    void aFailedTemperatureReadShowsNoReading_data()
    {
        QTest::addColumn<QByteArray>("reply");   // empty: silent
        QTest::addColumn<QString>("words");
        QTest::newRow("one byte short") << hex("00") << QString();
        QTest::newRow("silent") << QByteArray() << QStringLiteral("Get Temperature (Time Out)!");
    }

    void aFailedTemperatureReadShowsNoReading()
    {
        auto page = open(3, 32807, "1.01");
        // 0xf9 read as a signed byte is -7. In °F that is -12.6 + 32 = 19.4, shown as 19.
        device->setReply(0xE3E7, hex("00 f9"));
        read(page.get());
        QCOMPARE(page->temperatureLabel->text(), QStringLiteral("-7"));
        QTest::mouseClick(page->fahrenheitButton, Qt::LeftButton);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->temperatureLabel->text() + ' ' + page->temperatureUnitLabel->text(),
                 QStringLiteral("19 \u00B0F"));
        QFETCH(QByteArray, reply);
        // An empty reply in the data row stands for a device that does not answer. A reply of one
        // byte holds the first byte but no temperature.
        if (reply.isEmpty())
            device->setBehaviour(0xE3E7, B::Silent);
        else
            device->setReply(0xE3E7, reply);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QTest::mouseClick(page->celsiusButton, Qt::LeftButton);
        QVERIFY(waitIdle(page.get()));
        // The unit label follows the pick even though the read failed. Were the 19 left beside it,
        // it would be read as 19 °C; the empty label prevents that.
        QCOMPARE(page->temperatureUnitLabel->text(), QStringLiteral("\u00B0C"));
        QCOMPARE(page->temperatureLabel->text(), QString());
        QCOMPARE(messages(said).size(), 1);
        QFETCH(QString, words);
        if (!words.isEmpty())
            QCOMPARE(messages(said).first(), words);
    }

    // ------------------------------------------------------------ gates and wire forms

    void typeSettingForms_data()
    {
        // The expected content is AC index 00, subnet 01, device 14, section 02, type 01 and, from
        // the gate on, Modbus 05 and 06. The pairs of rows stand on both sides of each version
        // gate. The keypad has no index and puts its calibration, -3 + 10 = 7, after the type.
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("9010 2.01") << 1 << 9010 << "2.01" << "00 01 14 02 01";
        QTest::newRow("9010 2.02") << 1 << 9010 << "2.02" << "00 01 14 02 01 05 06";
        QTest::newRow("6010 1.02") << 2 << 6010 << "1.02" << "00 01 14 02 01";
        QTest::newRow("6010 1.03") << 2 << 6010 << "1.03" << "00 01 14 02 01 05 06";
        QTest::newRow("9210 1.13") << 4 << 9210 << "1.13" << "00 01 14 02 01";
        QTest::newRow("9210 1.14") << 4 << 9210 << "1.14" << "00 01 14 02 01 05 06";
        QTest::newRow("32788 any") << 4 << 32788 << "1.00" << "00 01 14 02 01 05 06";
        // The keypad: -3 as calibration, FCU, section C, no index.
        QTest::newRow("7070 2.05") << 5 << 7070 << "2.05" << "01 14 02 01 07";
        QTest::newRow("7070 2.06") << 5 << 7070 << "2.06" << "01 14 02 01 07 05 06";
    }

    void typeSettingForms()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(QString, bytes);
        auto page = open(member, type, qPrintable(firmware));
        read(page.get());
        // The type code is also the button's place in the list: 1 is FCU. The section byte 2
        // selects C, the third item.
        QVERIFY(page->typeButtons.at(1)->isChecked());
        QCOMPARE(page->sectionCombo->currentText(), QStringLiteral("C"));
        if (member == 5)
            QCOMPARE(page->calibrationSlider->value(), -3);
        // Below the gate the Modbus fields are not read, but an empty field is no save.
        if (page->modbusEdit->text().isEmpty()) {
            page->modbusEdit->setText(QStringLiteral("5"));
            page->indoorEdit->setText(QStringLiteral("6"));
        }
        // Made after the read, so that the list holds the words of the Save only.
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        save(page.get(), QStringLiteral("AC Type Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(hexOf(sent(device, 0xE0E6).value(0)), bytes);
    }

    // A type or section code no item names is said as read (no radio
    // ticked, the combo current on none) and goes back as read, untouched,
    // passed by Tab or under another field's edit; a pick sends what it shows.
    void typeCodeNoItemNames_data()
    {
        QTest::addColumn<QByteArray>("held");   // subnet, device, section, type, Modbus
        QTest::addColumn<int>("road");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("bytes");
        // The bytes are those after status and index. The type 9 has no button and the section
        // 0x63 = 99 has no item; the Modbus bytes stay the same, so a difference in the sent bytes
        // can only come from the code under test.
        const QByteArray type9 = hex("01 14 02 09 00 05 06");
        const QByteArray section99 = hex("01 14 63 01 00 05 06");
        // The roads: 0 leaves the page alone, 1 passes through the choice by keys, 2 edits the
        // subnet of the same record, 3 clicks FCU. On road 2 only the subnet byte may change, on
        // road 3 only the type byte.
        QTest::newRow("type 9 untouched") << type9 << 0 << "9" << "00 01 14 02 09 05 06";
        QTest::newRow("type 9 passed by Tab") << type9 << 1 << "9" << "00 01 14 02 09 05 06";
        QTest::newRow("type 9, subnet typed") << type9 << 2 << "9" << "00 03 14 02 09 05 06";
        QTest::newRow("type 9, FCU clicked") << type9 << 3 << "9" << "00 01 14 02 01 05 06";
        // VAV is not offered below 3.32: its code goes as read too.
        QTest::newRow("type 4 untouched") << hex("01 14 02 04 00 05 06") << 0 << "4" << "00 01 14 02 04 05 06";
        QTest::newRow("section 99 untouched") << section99 << 0 << "99" << "00 01 14 63 01 05 06";
        QTest::newRow("section 99 passed by Tab") << section99 << 1 << "99" << "00 01 14 63 01 05 06";
    }

    void typeCodeNoItemNames()
    {
        QFETCH(QByteArray, held);
        QFETCH(int, road);
        QFETCH(QString, said);
        QFETCH(QString, bytes);
        auto page = open(1, 9010, "2.14");
        device->setResponder(0xE0E4, [held](const QByteArray &request) {
            return QByteArray(1, char(0xF8)) + BusRequests::contentOf(request).left(1) + held;
        });
        read(page.get());
        // The fourth byte of the held record is the type. If it is 1, FCU is ticked and the
        // section is what no item names; otherwise it is the type itself.
        const bool typeUnnamed = held.at(3) != 1;
        if (typeUnnamed) {
            for (QRadioButton *button : qAsConst(page->typeButtons))
                QVERIFY2(!button->isChecked(), qPrintable(button->text()));
            QCOMPARE(page->typeSaid->text(), said);
            QVERIFY(page->typeSaid->isVisible());
        } else {
            // The section combo has no current item and carries the code as its placeholder. An
            // empty current text means that no item is passed off as the device's section.
            QVERIFY(page->typeButtons.at(1)->isChecked());
            QCOMPARE(page->sectionCombo->currentIndex(), -1);
            QCOMPARE(page->sectionCombo->currentText(), QString());
            QCOMPARE(page->sectionCombo->placeholderText(), said);
        }
        if (road == 1) {
            // Tab leaves the choice and Backtab comes back to it from wherever the focus went, so
            // it sees the focus go and come. Neither may count as a choice by the user.
            QWidget *widget = typeUnnamed ? static_cast<QWidget *>(page->typeButtons.first()) : page->sectionCombo;
            widget->setFocus();
            QTest::keyClick(widget, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        } else if (road == 2) {
            PageFixture::typeInto(page->subnetEdit, QStringLiteral("3"));
        } else if (road == 3) {
            QTest::mouseClick(page->typeButtons.at(1), Qt::LeftButton);
            QVERIFY(page->typeButtons.at(1)->isChecked());
            // Once a type is picked, the code read before no longer describes what the Save will
            // send, so its label has to go.
            QVERIFY(page->typeSaid->isHidden());
        }
        QSignalSpy saying(page.get(), &MyDialog::signalsMessage);
        save(page.get(), QStringLiteral("AC Type Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(saying), QStringList{"Success!"});
        QCOMPARE(hexOf(sent(device, 0xE0E6).value(0)), bytes);
    }

    void gatedTypes_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("shown");   // HVAC, FCU, LEARN IR, VRF[, VAV]
        // One digit for each type button in the order of the codes, 1 for shown. The rows stand in
        // pairs just below and at a gate: at 3.31 and lower a 9010 has no VAV, at 3.32 it has.
        // Pages without a VAV button have four digits.
        QTest::newRow("9010 1.90") << 1 << 9010 << "1.90" << "11000";
        QTest::newRow("9010 2.14") << 1 << 9010 << "2.14" << "11110";
        QTest::newRow("9010 3.32") << 1 << 9010 << "3.32" << "11111";
        QTest::newRow("32812 2.18") << 1 << 32812 << "2.18" << "11110";
        QTest::newRow("32812 2.19") << 1 << 32812 << "2.19" << "11111";
        QTest::newRow("32901 1.20") << 3 << 32901 << "1.20" << "11110";
        QTest::newRow("32901 1.21") << 3 << 32901 << "1.21" << "11111";
        QTest::newRow("33066 never VAV") << 3 << 33066 << "9.00" << "11110";
        QTest::newRow("9210 1.06") << 4 << 9210 << "1.06" << "1100";
        QTest::newRow("9210 1.07") << 4 << 9210 << "1.07" << "1110";
        QTest::newRow("7070 2.05") << 5 << 7070 << "2.05" << "1100";
        QTest::newRow("T6 32815 1.12") << 6 << 32815 << "1.12" << "11110";
        QTest::newRow("T6 32815 1.13") << 6 << 32815 << "1.13" << "11111";
        QTest::newRow("T6 33078") << 6 << 33078 << "0.50" << "11111";
    }

    void gatedTypes()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(QString, shown);
        auto page = open(member, type, qPrintable(firmware));
        read(page.get());
        QString visible;
        // isVisible is true only for widgets on a shown window, which works because open has shown
        // the page.
        for (ThreadRadioButton *button : page->typeButtons)
            visible += button->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(visible, shown);
    }

    void acNumbersFollowTheFirmware()
    {
        auto page = open(1, 9010, "2.13");
        // Picked before the first read, while the combo still offers a fifth AC. The read then
        // finds a version with two ACs, and the selection falls back to the last one left, AC 2.
        page->acCombo->setCurrentIndex(4);
        QVERIFY(waitIdle(page.get()));
        read(page.get());
        QCOMPARE(page->acCombo->count(), 2);
        QCOMPARE(page->acCombo->currentIndex(), 1);
        // The chain read the AC now shown.
        QCOMPARE(sent(device, 0xE0E4).last(), hex("01"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        // Two flags go out for a panel with two ACs although eight were read: 01 for AC 1 and 00
        // for AC 2, which is shown. The name goes under AC 2's index 01.
        QCOMPARE(hexOf(sent(device, 0xA130).value(0)), QStringLiteral("01 00"));
        QCOMPARE(hexOf(sent(device, 0xA13A).value(0)), QStringLiteral("01 48 61 6c 6c ff ff ff ff"));

        auto wide = open(1, 9010, "2.14");
        read(wide.get());
        QCOMPARE(wide->acCombo->count(), 8);
        save(wide.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(wide.get()));
        // The requests of both pages are in one list, since it was not cleared; value(1) is the
        // second page's Save. From 2.14 on there are eight ACs and eight flags.
        QCOMPARE(hexOf(sent(device, 0xA130).value(1)), QStringLiteral("01 00 01 01 00 00 00 00"));
    }

    void secondEnableByteGoesBackAsRead()
    {
        auto page = open(2, 6010, "1.13");
        // The box stands for the first flag. The second byte is 5, a value no tick could produce,
        // so it can only return if the page keeps what it read.
        device->setReply(0xA12E, hex("00 05"));
        read(page.get());
        QVERIFY(!page->enableBox->isChecked());
        tick(page->enableBox, true);
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(hexOf(sent(device, 0xA130).value(0)), QStringLiteral("01 05"));
        // The one-byte form sends one byte whatever arrived.
        auto one = open(3, 32807, "1.01");
        // Set after open, because open fills in the eight-byte record again.
        device->setReply(0xA12E, hex("01 07 07"));
        read(one.get());
        save(one.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(one.get()));
        QCOMPARE(hexOf(sent(device, 0xA130).value(1)), QStringLiteral("01"));
    }

    void calibrationAndSlaveBytes()
    {
        // The wide range reads the byte signed: 0xF8 is -18, and goes back so.
        auto wide = open(3, 33066, "1.00");
        // As a signed byte 0xf8 is -8, and less the 10 that is added on the wire it is -18. Read
        // unsigned it would be 248 - 10 = 238, far outside the slider.
        device->setReply(0xE0F8, hex("01 ff ff f8 00"));
        read(wide.get());
        QCOMPARE(wide->calibrationSlider->value(), -18);
        QCOMPARE(wide->calibrationLabel->text(), QStringLiteral("-18 \u00B0C"));
        save(wide.get(), QStringLiteral("Temperature Calibration && Broadcast Temperature"))->click();
        QVERIFY(waitIdle(wide.get()));
        QCOMPARE(hexOf(sent(device, 0xE0FA).value(0)), QStringLiteral("01 ff ff f8 00"));

        // A moved slider is sent + 10, with the unit byte as read (°F here).
        auto page = open(1, 9010, "2.14");
        // 0x0d shows as 3. The unit byte is 5: other than 0 it is shown as °F, and it returns as
        // 5. The slider at -4 goes out as -4 + 10 = 6.
        device->setReply(0xE0F8, hex("00 01 02 0d 05"));
        read(page.get());
        QCOMPARE(page->calibrationLabel->text(), QStringLiteral("3 \u00B0F"));
        PageFixture::slideTo(page->calibrationSlider, -4);
        save(page.get(), QStringLiteral("Temperature Calibration && Broadcast Temperature"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(hexOf(sent(device, 0xE0FA).value(1)), QStringLiteral("00 01 02 06 05"));

        // AC NO: typing caps at 255, sent less one.
        PageFixture::typeInto(page->acNoEdit, QStringLiteral("300"));
        QCOMPARE(page->acNoEdit->text(), QStringLiteral("255"));
        save(page.get(), QStringLiteral("Slave Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        // Slave 1, enabled, panel 1/30 and the AC NO less one: 255 - 1 = 0xfe. The typed 300 was
        // already cut to 255 in the editor, so what is shown and what is sent agree.
        QCOMPARE(hexOf(sent(device, 0xE0EA).value(0)), QStringLiteral("01 01 01 1e fe"));
    }

    // Slave A read, then slave B picked and its read failed (silent, a reply
    // for slave A, a short reply): slave A's setting goes under neither slave.
    void aSlaveWhoseReadFailedSavesNothing_data()
    {
        QTest::addColumn<QByteArray>("reply");   // empty: silent
        QTest::newRow("silent") << QByteArray();
        // The reply is whole and well formed but names slave 1, while slave 2 was asked for. It
        // must count as no answer, or slave A's setting would stand under B.
        QTest::newRow("a reply for slave A") << hex("f8 01 01 01 1e 02");
        QTest::newRow("a short reply") << hex("f8 02 01");
    }

    void aSlaveWhoseReadFailedSavesNothing()
    {
        QFETCH(QByteArray, reply);
        auto page = open(1, 9010, "2.14");
        read(page.get());
        QCOMPARE(page->acNoEdit->text(), QStringLiteral("3"));
        const auto slaveB = [](const QByteArray &content) { return content == hex("02"); };
        if (reply.isEmpty()) {
            device->setSilentWhen(0xE0E8, slaveB);
        } else {
            // Slave A still gets its good reply from the same responder, so only the read of slave
            // B can fail.
            device->setResponder(0xE0E8, [reply, slaveB](const QByteArray &request) {
                const QByteArray content = BusRequests::contentOf(request);
                return slaveB(content) ? reply : QByteArray(1, char(0xF8)) + content.left(1) + hex("01 01 1e 02");
            });
        }
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::pick(page->slaveCombo, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(said.size(), 1);
        // Nothing of slave A shows under B.
        QVERIFY(!page->slaveBox->isChecked());
        QCOMPARE((QStringList{page->panelSubnetEdit->text(), page->panelDeviceEdit->text(), page->acNoEdit->text()}),
                 (QStringList{QString(), QString(), QString()}));
        said.clear();
        device->clearRequests();
        // A number typed into the empty field does not turn the failed read into a record. The
        // Save would otherwise send slave B a panel address that nobody read or typed.
        PageFixture::typeInto(page->acNoEdit, QStringLiteral("7"));
        save(page.get(), QStringLiteral("Slave Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
        QCOMPARE(sent(device, 0xE0EA), QList<QByteArray>());
    }

    // AC 2, slave B or the heating commands picked while their read goes
    // unanswered, then picked again, the same item, with the device
    // answering: it is read again, the request naming it, and shows what it
    // read.
    void theFailedKeyPickedAgainReadsIt_data()
    {
        pickedKeys();
    }

    void theFailedKeyPickedAgainReadsIt()
    {
        QFETCH(int, which);
        QFETCH(int, operation);
        QFETCH(QByteArray, asked);
        QFETCH(QString, shown);
        auto page = open(1, 9010, "2.14");
        read(page.get());
        QComboBox *combo = pickedCombo(page.get(), which);
        if (which == ControlPicked)
            QCOMPARE(combo->itemText(1), QStringLiteral("Heating Temperature"));
        // The silence holds for requests that start with the key's byte. For the heating commands
        // this is the AC's index, so already the first of them gets no answer.
        device->setSilentWhen(quint16(operation), [asked](const QByteArray &content) { return content.left(1) == asked; });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::pick(combo, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(said.size(), 1);
        QCOMPARE(shownOf(page.get(), which), QString());
        device->setSilentWhen(quint16(operation), nullptr);
        device->clearRequests();
        said.clear();
        // The combo stands on this item already, and Qt gives no currentIndexChanged when an index
        // is set to itself. The page has to act on the pick as such, otherwise a failed key could
        // only be read again by going to another one and back.
        PageFixture::pick(combo, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(messages(said), QStringList());
        // The first byte of the first request after the clearing names the key, which shows that
        // the picked key is read and not the one shown before.
        QCOMPARE(sent(device, quint16(operation)).value(0).left(1), asked);
        QCOMPARE(shownOf(page.get(), which), shown);
        // Picked once more, read well: nothing is asked.
        device->clearRequests();
        PageFixture::pick(combo, 1);
        QVERIFY(waitIdle(page.get()));
        // A key that was read well is not asked for again by the same pick, so edits in progress
        // are not overwritten by a new read.
        QCOMPARE(sent(device, quint16(operation)), QList<QByteArray>());
    }

    // Picked while the page's read runs: the combo stays on what is being
    // read, and the pick is read once the job has ended.
    void aPickDuringTheReadIsReadAfterIt_data()
    {
        pickedKeys();
    }

    void aPickDuringTheReadIsReadAfterIt()
    {
        QFETCH(int, which);
        QFETCH(int, operation);
        QFETCH(QByteArray, asked);
        QFETCH(QString, shown);
        auto page = open(1, 9010, "2.14");
        read(page.get());
        QComboBox *combo = pickedCombo(page.get(), which);
        const int before = combo->currentIndex();
        page->refresh();
        QVERIFY(page->isThreadRunning());
        // The index is set through the base class and activated is emitted by hand, which stands
        // for a pick that arrives while the job runs. The derived combo's own setter is passed by.
        combo->QComboBox::setCurrentIndex(1);
        emit combo->activated(1);
        // The combo goes back at once, so its item and the values that the running read brings
        // belong together. The picked key is remembered and read later.
        QCOMPARE(combo->currentIndex(), before);
        QVERIFY(waitIdle(page.get()));
        // waitIdle comes back after the second job as well: the combo has moved to the picked
        // item, and the last request of the operation names that key.
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(sent(device, quint16(operation)).last().left(1), asked);
        QCOMPARE(shownOf(page.get(), which), shown);
    }

    // ------------------------------------------------------------ replies and refusals

    void replyForAnotherAcReachesNoWidget()
    {
        auto page = open(1, 9010, "2.14");
        // The page asks for AC 1, index 00, and the reply carries index 01. All else in it is
        // good, so only the index can make the page refuse it.
        device->setResponder(0xE0E4, [](const QByteArray &) { return hex("f8 01 01 14 02 01 00 05 06"); });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        read(page.get());
        QCOMPARE(messages(said), QStringList{"Failed To Get AC Type Setting!"});
        QCOMPARE(page->subnetEdit->text(), QString());
        // No type is shown as read, the first neither.
        for (QRadioButton *button : qAsConst(page->typeButtons))
            QVERIFY2(!button->isChecked(), qPrintable(button->text()));
        // A short form is no read either.
        device->setResponder(0xE0E4, [](const QByteArray &) { return hex("f8 00 01 14"); });
        said.clear();
        read(page.get());
        QCOMPARE(messages(said), QStringList{"Failed To Get AC Type Setting!"});
        QCOMPARE(page->subnetEdit->text(), QString());
        // And a save of it is refused.
        page->subnetEdit->setText(QStringLiteral("1"));
        page->deviceEdit->setText(QStringLiteral("2"));
        said.clear();
        save(page.get(), QStringLiteral("AC Type Setting"))->click();
        QCOMPARE(messages(said), QStringList{notRead});
        QCOMPARE(sent(device, 0xE0E6).size(), 0);
    }

    void savesBeforeTheirReadAreRefused_data()
    {
        QTest::addColumn<int>("silent");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("operation");
        // Each row silences one read and tries the Save that depends on it. The enable flags are
        // needed because a Save sends those of all ACs, the broadcast record because its unit byte
        // has to go back.
        QTest::newRow("enable bytes") << 0xA12E << "Select Devices" << 0xA130;
        QTest::newRow("broadcast unit") << 0xE0F8 << "Temperature Calibration && Broadcast Temperature" << 0xE0FA;
    }

    void savesBeforeTheirReadAreRefused()
    {
        QFETCH(int, silent);
        QFETCH(QString, group);
        QFETCH(int, operation);
        auto page = open(1, 9010, "2.14");
        device->setBehaviour(quint16(silent), B::Silent);
        read(page.get());
        // An empty target would be refused for another reason and hide the refusal this test is
        // about.
        page->targetSubnetEdit->setText(QStringLiteral("1"));
        page->targetDeviceEdit->setText(QStringLiteral("2"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        save(page.get(), group)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{notRead});
        QCOMPARE(sent(device, quint16(operation)).size(), 0);
    }

    void anotherAcNeverGetsTheShownValues()
    {
        auto page = open(1, 9010, "2.14");
        read(page.get());
        // AC 2's type setting is refused: what AC 1 showed is gone, and no
        // save goes out under AC 2's index.
        device->setResponder(0xE0E4, [](const QByteArray &request) {
            return BusRequests::contentOf(request).left(1) == hex("01") ? hex("f5")
                                                                      : hex("f8 00 01 14 02 01 00 05 06");
        });
        page->acCombo->setCurrentIndex(1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->subnetEdit->text(), QString());
        page->subnetEdit->setText(QStringLiteral("1"));
        page->deviceEdit->setText(QStringLiteral("20"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        save(page.get(), QStringLiteral("AC Type Setting"))->click();
        QCOMPARE(messages(said), QStringList{notRead});
        QCOMPARE(sent(device, 0xE0E6).size(), 0);
        // The selection cannot move while a job runs.
        page->refresh();
        // Were the AC changed while a job runs, the values on their way for one AC would land
        // under the other's number. The combo is therefore switched off and must come back when
        // the job ends.
        QVERIFY(!page->acCombo->isEnabled());
        QVERIFY(waitIdle(page.get()));
        QVERIFY(page->acCombo->isEnabled());
    }

    // What the AC's own reads show: name, enable, type, address, automatic.
    static QStringList keyedShown(AcControlPage &page)
    {
        // The type is added only when a button is ticked, so the list has six texts with a type
        // and five without. Counting starts at code 1: a ticked HVAC button does not appear here,
        // and aFailedAcShowsNoTypeNorCalibration looks at that one.
        QStringList shown{page.nameEdit->text(), page.enableBox->isChecked() ? "enabled" : ""};
        for (int code = 1; code < page.typeButtons.size(); ++code) {
            if (page.typeButtons.at(code)->isChecked())
                shown << page.typeButtons.at(code)->text();
        }
        return shown << page.subnetEdit->text() << page.deviceEdit->text()
                     << (page.automaticBox->isChecked() ? "automatic" : "");
    }

    // AC 1 read whole, then AC 2 chosen and one of its keyed reads silent:
    // what shows is AC 2's as far as it came, nothing of AC 1.
    void aFailedAcShowsNothingOfTheOther_data()
    {
        QTest::addColumn<int>("silent");
        QTest::addColumn<QStringList>("shown");
        // The chain asks name, type, broadcast and thermostat in this order and stops at the
        // silent one. With the name silent nothing keyed arrives; with the type silent the name
        // "Hall" is AC 2's own; with the thermostat silent the type and address are there too. The
        // enable flag of AC 2 is 0, so the second text is empty.
        QTest::newRow("name") << 0xA13C << QStringList{"", "", "", "", ""};
        QTest::newRow("type") << 0xE0E4 << QStringList{"Hall", "", "", "", ""};
        QTest::newRow("thermostat") << 0x1906 << QStringList{"Hall", "", "FCU", "1", "20", ""};
    }

    void aFailedAcShowsNothingOfTheOther()
    {
        QFETCH(int, silent);
        QFETCH(QStringList, shown);
        auto page = open(1, 9010, "2.14");
        read(page.get());
        QCOMPARE(keyedShown(*page), (QStringList{"Hall", "enabled", "FCU", "1", "20", "automatic"}));
        // Only requests that begin with AC 2's index are dropped. The question for the enable
        // flags carries no such index and is answered.
        device->setSilentWhen(quint16(silent), [](const QByteArray &content) { return content.left(1) == hex("01"); });
        PageFixture::pick(page->acCombo, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(keyedShown(*page), shown);
    }

    // AC 1 read, then AC 2 chosen and its type setting silent: no type is
    // ticked, "HVAC/AUTO IR" neither, and the calibration slider, which
    // always stands at a value, names none and takes no input until a read
    // brings one.
    void aFailedAcShowsNoTypeNorCalibration()
    {
        auto page = open(1, 9010, "2.14");
        read(page.get());
        QVERIFY(page->calibrationSlider->isEnabled());
        QVERIFY(!page->calibrationLabel->text().isEmpty());
        // The calibration is read after the type setting, so with that one silent the chain ends
        // before any calibration of AC 2 arrives.
        device->setSilentWhen(0xE0E4, [](const QByteArray &content) { return content.left(1) == hex("01"); });
        PageFixture::pick(page->acCombo, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->typeButtons.first()->text(), QStringLiteral("HVAC/AUTO IR"));
        for (QRadioButton *button : qAsConst(page->typeButtons))
            QVERIFY2(!button->isChecked(), qPrintable(button->text()));
        QVERIFY(!page->calibrationSlider->isEnabled());
        QCOMPARE(page->calibrationLabel->text(), QString());
        // A slider that was only reset must not look like one moved by the user, or a later Save
        // would send its resting value.
        QVERIFY(!UserMark::isMarked(page->calibrationSlider));

        // A condition that matches no request ends the silence. AC 1 is then read afresh, and the
        // slider takes input again.
        device->setSilentWhen(0xE0E4, [](const QByteArray &) { return false; });
        PageFixture::pick(page->acCombo, 0);
        QVERIFY(waitIdle(page.get()));
        QVERIFY(page->calibrationSlider->isEnabled());
        QVERIFY(!page->calibrationLabel->text().isEmpty());
    }

    // AC 1's type or section said as read, then AC 2 chosen and its type
    // setting silent: nothing of AC 1's code is said, no radio ticked, no
    // section current, and the group takes no pick.
    void aFailedAcEndsTheOthersSaying_data()
    {
        QTest::addColumn<QByteArray>("held");   // subnet, device, section, type, -, Modbus, indoor
        QTest::newRow("type 9") << hex("01 14 02 09 00 05 06");
        QTest::newRow("FCU section 99") << hex("01 14 63 01 00 05 06");
    }

    void aFailedAcEndsTheOthersSaying()
    {
        QFETCH(QByteArray, held);
        auto page = open(1, 9010, "2.14");
        device->setResponder(0xE0E4, perAc(held));
        read(page.get());
        // Which of the two says a code depends on the row: the type group for type 9, the section
        // combo for FCU with section 99. The check makes sure that there is something to be ended.
        QVERIFY(ChoiceReach::saysAsRead(page->typeButtons.first()->group()) || ChoiceReach::saysAsRead(page->sectionCombo));
        device->setSilentWhen(0xE0E4, [](const QByteArray &content) { return content.left(1) == hex("01"); });
        PageFixture::pick(page->acCombo, 1);
        QVERIFY(waitIdle(page.get()));
        QVERIFY(!ChoiceReach::saysAsRead(page->typeButtons.first()->group()));
        QVERIFY(!ChoiceReach::saysAsRead(page->sectionCombo));
        QVERIFY(page->typeSaid->isHidden());
        QCOMPARE(page->typeSaid->text(), QString());
        for (QRadioButton *button : qAsConst(page->typeButtons)) {
            // A radio that could still be ticked would let the user build a setting for AC 2 upon
            // a record that was not read.
            QVERIFY2(!button->isChecked(), qPrintable(button->text()));
            QVERIFY2(!button->isEnabled(), qPrintable(button->text()));
        }
        QCOMPARE(PageFixture::comboShows(page->sectionCombo), QString());
        QVERIFY(!page->sectionCombo->isEnabled());
    }

    // A reply of the read chain, or of a slave's read, kept on its way: the
    // editor it lands in takes no typing until it has landed, then it does.
    void editorsTakeNoInputWhileTheirReadIsOnItsWay_data()
    {
        // The name of the editor is a key into the table below, since a data row is made before
        // the page exists. The last column is what the held reply brings once it is let go.
        QTest::addColumn<int>("start");   // 0 job 1, 1 AC 2 picked, 2 slave B picked
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("landed");
        QTest::newRow("type in job 1") << 0 << 0xE0E4 << "subnet" << "1";
        QTest::newRow("name in job 1") << 0 << 0xA13C << "name" << "Hall";
        QTest::newRow("type of another AC") << 1 << 0xE0E4 << "subnet" << "1";
        QTest::newRow("broadcast of another AC") << 1 << 0xE0F8 << "target" << "255";
        QTest::newRow("another slave") << 2 << 0xE0E8 << "acNo" << "3";
    }

    void editorsTakeNoInputWhileTheirReadIsOnItsWay()
    {
        QFETCH(int, start);
        QFETCH(int, held);
        QFETCH(QString, edit);
        QFETCH(QString, landed);
        auto page = open(1, 9010, "2.14");
        // AC 2 and slave B can only be picked on a page that has been read. For the read chain
        // itself the hold has to be in place at the first refresh, so no read is made before it.
        if (start > 0)
            read(page.get());
        const QHash<QString, QLineEdit *> edits{{"subnet", page->subnetEdit},
                                                {"name", page->nameEdit},
                                                {"target", page->targetSubnetEdit},
                                                {"acNo", page->acNoEdit}};
        QLineEdit *editor = edits.value(edit);
        const QString before = editor->text();
        // The device receives the request but keeps its answer back, so the test can look at the
        // page in the middle of the job for as long as it needs.
        device->holdOperation(quint16(held));
        if (start == 0)
            page->refresh();
        else
            PageFixture::pick(start == 1 ? page->acCombo : page->slaveCombo, 1);
        QTRY_COMPARE(device->heldCount(), 1);
        QVERIFY(!editor->isEnabled());
        editor->setFocus();
        PageFixture::typeInto(editor, QStringLiteral("9"));
        // What is typed is dropped. A change of the AC and a first read leave the editor empty; a
        // change of the slave leaves the former text standing until the reply lands.
        QCOMPARE(editor->text(), start == 2 ? before : QString());
        // The holding ends before the held reply is let go. Otherwise a further request of the
        // same operation would be held again and the job would not end.
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(editor->text(), landed);
        QVERIFY(editor->isEnabled());
        PageFixture::typeInto(editor, QStringLiteral("9"));
        // Typing works again after the landing and replaces the text read, so the lock is bound to
        // the read and does not stay on.
        QCOMPARE(editor->text(), QStringLiteral("9"));
    }

    // ------------------------------------------------------------ the relay module and the multi-AC page

    // The relay module counts an AC only when its combination records and
    // its AC configuration both say so; a reply that lacks the AC's bytes is
    // no answer. No read removes the project row.
    void relayModuleChecksItsCombination_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("acs");
        QTest::addColumn<QString>("combination");   // the 0x2024 [56] reply
        QTest::addColumn<QString>("configuration"); // the 0xA103 reply
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<bool>("statusRead");
        const QString check = QStringLiteral("Please Check The Air-Condition And FCU Logic In The Page Named Combination!");
        // The byte 56, the count of records, then four bytes for each record, whose first says
        // whether that AC is combined. Two ACs thus need ten bytes.
        const QString twoRecords = QStringLiteral("56 02 01 00 00 00 01 00 00 00");
        // The page shows AC 1, so its first record and the first configuration byte decide. Both
        // must be 1; a 0 in either gives the hint to look at the Combination page, which is an
        // answer and not a failed read.
        QTest::newRow("426 combined") << 426 << 2 << twoRecords << "01 01" << QStringList() << true;
        QTest::newRow("426 not configured") << 426 << 2 << twoRecords << "00 01" << QStringList{check} << false;
        QTest::newRow("426 not combined")
            << 426 << 2 << "56 02 00 00 00 00 01 00 00 00" << "01 01" << QStringList{check} << false;
        QTest::newRow("426 fewer records than ACs")
            << 426 << 2 << "56 01 01 00 00 00" << "01 01" << QStringList{check} << false;
        QTest::newRow("426 no records") << 426 << 2 << "56 00" << "01 01" << QStringList{check} << false;
        // Fewer than the ACs, yet counting a record it does not carry whole.
        QTest::newRow("426 fewer records than ACs, short of their count")
            << 426 << 2 << "56 01 01 00 00" << "01 01" << QStringList{"Failed To Check AC Enable!"} << false;
        QTest::newRow("426 records short of their count")
            << 426 << 2 << "56 02 01 00 00 00 01" << "01 01" << QStringList{"Failed To Check AC Enable!"} << false;
        QTest::newRow("426 no count") << 426 << 2 << "56" << "01 01" << QStringList{"Failed To Check AC Enable!"}
                                      << false;
        QTest::newRow("426 configuration without the AC")
            << 426 << 2 << twoRecords << "" << QStringList{"Failed To Check AC Enable!"} << false;
        QTest::newRow("440 four ACs")
            << 440 << 4 << "56 04 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00" << "01 01 01 01" << QStringList()
            << true;
        // A reply that counts no records settles the matter before the configuration matters, so
        // the empty configuration does not turn the hint into a failure.
        QTest::newRow("32811 eight ACs") << 32811 << 8 << "56 00" << "" << QStringList{check} << false;
        QTest::newRow("32813 six ACs") << 32813 << 6 << "56 00" << "" << QStringList{check} << false;
        QTest::newRow("another type one AC") << 430 << 1 << "56 01 01 00 00 00" << "01" << QStringList() << true;
    }

    void relayModuleChecksItsCombination()
    {
        QFETCH(int, type);
        QFETCH(int, acs);
        QFETCH(QString, combination);
        QFETCH(QString, configuration);
        QFETCH(QStringList, said);
        QFETCH(bool, statusRead);
        auto page = open(0, type, "1.00");
        const QByteArray records = hex(qPrintable(combination));
        device->setResponder(0x2024, [records](const QByteArray &) { return records; });
        device->setReply(0xA103, hex(qPrintable(configuration)));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_air_conditioner(air_conditioner_no,remark,subnet_id,device_id,channel,room_id) "
            "values(0,'Old',1,2,1,2)")));
        // ownColumns leaves out the columns the status read refreshes, so the comparison holds
        // both for rows where the status is read and for rows where it is not.
        const QString seeded = rows(ownColumns);
        QSignalSpy spoken(page.get(), &MyDialog::signalsMessage);
        read(page.get());
        QCOMPARE(page->acCombo->count(), acs);
        QCOMPARE(messages(spoken), said);
        QCOMPARE(rows(ownColumns), seeded);
        // The status is asked for only after a passed check. An AC that is not combined has no
        // status worth showing.
        QCOMPARE(asked(device).contains(QStringLiteral("E0EC")), statusRead);
        // The name is read whenever the check answered.
        QCOMPARE(asked(device).contains(QStringLiteral("A13C")), said.value(0) != QStringLiteral("Failed To Check AC Enable!"));
        // Nothing but the combination, its configuration, the name and the status.
        for (const QString &operation : asked(device))
            QVERIFY2(QStringList({"EFFD", "2024:56", "A103", "A13C", "E120", "E124", "1900", "E0EC"}).contains(operation),
                     qPrintable(operation));
        QVERIFY(!page->enableBox->isVisibleTo(page.get()));
        QCOMPARE(shownGroups(page.get()).contains(QStringLiteral("AC Type Setting")), false);
        QCOMPARE(shownGroups(page.get()).contains(QStringLiteral("Temperature Calibration && Broadcast Temperature")),
                 false);
    }

    void relayModuleSavesTheNameAndTheRow()
    {
        auto page = open(0, 426, "1.00");
        device->setResponder(0x2024, [](const QByteArray &) { return hex("56 02 01 00 00 00 01 00 00 00"); });
        // AC 1 is configured and AC 2 is not, which gives both halves of the test from one pair of
        // replies.
        device->setReply(0xA103, hex("01 00"));
        read(page.get());
        PageFixture::pick(page->roomCombo, 1);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // No flag goes out: the module's combination is its flag.
        QCOMPARE(sent(device, 0xA130).size(), 0);
        QCOMPARE(hexOf(sent(device, 0xA13A).value(0)), QStringLiteral("00 48 61 6c 6c ff ff ff ff"));
        // The channel is the AC's number counted from 1. The last column is made of the eight fan
        // and mode flags the status chain read: 01 00 00 01 and 01 00 01 00.
        QCOMPARE(rows(QStringLiteral("select remark, channel, room_id, function from tbl_project_air_conditioner")),
                 QStringLiteral("Hall|1|1|1_0_0_1_1_0_1_0"));

        // AC 2 is not configured: the Combination message, its row gone, and a
        // save with a room writes no row.
        said.clear();
        page->acCombo->setCurrentIndex(1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said),
                 QStringList{"Please Check The Air-Condition And FCU Logic In The Page Named Combination!"});
        // A room is picked so that a missing row can only be due to the AC not being configured,
        // and not to there being no room for it.
        page->roomCombo->setCurrentIndex(2);
        said.clear();
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The name still goes to the device, under AC 2's index 01, and the page says "Success!".
        // Only the project gets nothing.
        QCOMPARE(hexOf(sent(device, 0xA13A).value(1)).left(2), QStringLiteral("01"));
        QCOMPARE(rows(QStringLiteral("select channel from tbl_project_air_conditioner")), QStringLiteral("1"));

        // Closing the AC information window checks again and reads the status.
        const int before = sent(device, 0x2024, hex("56")).size();
        page->acCombo->setCurrentIndex(0);
        QVERIFY(waitIdle(page.get()));
        page->updateStatus();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0x2024, hex("56")).size(), before + 2);
    }

    // An enable record without a byte for every AC the save sends, or a name
    // shorter than its eight bytes, is a failed read: nothing of it is saved
    // to the device or the project.
    void shortStatusAndNameRecords_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("message");
        // Index and eight bytes of name, the shortest name record that counts. In the rows about
        // the flags it is given whole, so the flags alone can make the read fail.
        const QByteArray hall = hex("00 48 61 6c 6c ff ff ff ff");
        QTest::newRow("one flag of eight") << 1 << 9010 << QByteArray("2.14") << hex("01") << hall
                                           << "Failed To Get AC Status!";
        // Seven flags would do for the first seven ACs, but the Save sends eight, and the last one
        // would have to be invented. The whole record is therefore no read.
        QTest::newRow("seven flags of eight") << 1 << 9010 << QByteArray("2.14") << hex("01 00 01 00 00 00 00")
                                              << hall << "Failed To Get AC Status!";
        QTest::newRow("one flag of four") << 6 << 33078 << QByteArray("1.00") << hex("01") << hall
                                          << "Failed To Get AC Status!";
        QTest::newRow("one of two bytes") << 2 << 6010 << QByteArray("1.13") << hex("01") << hall
                                          << "Failed To Get AC Status!";
        QTest::newRow("no byte") << 3 << 32807 << QByteArray("1.01") << QByteArray() << hall
                                 << "Failed To Get AC Status!";
        QTest::newRow("short name") << 1 << 9010 << QByteArray("2.14") << hex("01 00 01 00 00 00 00 01")
                                    << hex("00 4b 69") << "Failed To Get AC Name!";
        // One byte less than the index and eight bytes, although the name's own four letters have
        // all come.
        QTest::newRow("name one byte short") << 1 << 9010 << QByteArray("2.14") << hex("01 00 01 00 00 00 00 01")
                                             << hex("00 48 61 6c 6c ff ff ff") << "Failed To Get AC Name!";
    }

    void shortStatusAndNameRecords()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, flags);
        QFETCH(QByteArray, name);
        QFETCH(QString, message);
        auto page = open(member, type, firmware.constData());
        device->setReply(0xA12E, flags);
        device->setResponder(0xA13C, [name](const QByteArray &) { return name; });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        read(page.get());
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(page->nameEdit->text(), QString());
        // Not each of these pages has a combo with a second AC, so the pointer is checked before
        // it is used.
        if (page->acCombo && page->acCombo->count() > 1) {
            // The second AC reads the same short record.
            page->acCombo->setCurrentIndex(1);
            QVERIFY(waitIdle(page.get()));
        }
        // The name and the tick are set by code so that neither an empty name nor a missing tick
        // can stop the Save. What remains is the failed read.
        page->nameEdit->setText(QStringLiteral("Ki"));
        page->enableBox->setChecked(true);
        said.clear();
        device->clearRequests();
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{notRead});
        QCOMPARE(sent(device, 0xA130).size() + sent(device, 0xA13A).size(), 0);
        QCOMPARE(rows(QStringLiteral("select count(*) from tbl_project_air_conditioner")), QStringLiteral("0"));
    }

    // The full records of a two-AC panel and of the second AC of eight go
    // back with every other AC's flag as the device reported it.
    void enableFlagsOfEveryAcGoBack()
    {
        auto two = open(1, 9010, "2.13");
        // AC 1 is off and AC 2 is on. Ticking AC 1 must give 01 01; if the page filled in the
        // other flag by itself, the second byte could become 0.
        device->setReply(0xA12E, hex("00 01"));
        read(two.get());
        QCOMPARE(two->acCombo->count(), 2);
        QSignalSpy said(two.get(), &MyDialog::signalsMessage);
        tick(two->enableBox, true);
        save(two.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(two.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(hexOf(sent(device, 0xA130).value(0)), QStringLiteral("01 01"));

        auto eight = open(1, 9010, "2.14");
        // The flags of ACs 1, 3 and 8 are on. Ticking AC 2 changes the second byte alone, and the
        // 01 at the very end shows that the record is carried to its last byte.
        device->setReply(0xA12E, hex("01 00 01 00 00 00 00 01"));
        read(eight.get());
        eight->acCombo->setCurrentIndex(1);
        QVERIFY(waitIdle(eight.get()));
        tick(eight->enableBox, true);
        device->clearRequests();
        save(eight.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(eight.get()));
        QCOMPARE(hexOf(sent(device, 0xA130).value(0)), QStringLiteral("01 01 01 00 00 00 00 01"));
        QCOMPARE(hexOf(sent(device, 0xA13A).value(0)), QStringLiteral("01 48 61 6c 6c ff ff ff ff"));
    }

    void multiAcPageKeepsTheOtherFlags()
    {
        auto page = open(6, 32797, "1.00");
        read(page.get());
        read(page.get());
        QCOMPARE(page->acCombo->count(), 8);
        page->acCombo->setCurrentIndex(1);
        QVERIFY(waitIdle(page.get()));
        QVERIFY(!page->enableBox->isChecked());
        tick(page->enableBox, true);
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        // 01 00 01 01 was read for the first four ACs; AC 2 ticked fills the gap, and the zeros of
        // the rest stay.
        QCOMPARE(hexOf(sent(device, 0xA130).value(0)), QStringLiteral("01 01 01 01 00 00 00 00"));
        // Four ACs elsewhere, and the flag bytes follow the combo.
        auto four = open(6, 33078, "1.00");
        read(four.get());
        QCOMPARE(four->acCombo->count(), 4);
        save(four.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(four.get()));
        // This device type has four ACs, so only the first four of the eight flags read go out.
        QCOMPARE(hexOf(sent(device, 0xA130).value(1)), QStringLiteral("01 00 01 01"));
    }

    // A Stop during the flag's write names the name's write as not sent too:
    // neither reached the device.
    void stopDuringTheFlagNamesTheName_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("flagWrite");
        QTest::addColumn<QString>("notSent");
        // The third column is what the held request has to begin with: the two operation bytes
        // and, for the HVAC module, the first content byte 47, because its flag travels under an
        // operation used for reads too.
        QTest::newRow("two ACs") << 1 << 9010 << QByteArray("2.14") << hex("a1 30") << "Save AC Status, Save AC Name";
        QTest::newRow("eight ACs") << 6 << 32797 << QByteArray("1.00") << hex("a1 30")
                                   << "Save AC Status, Save AC Name";
        QTest::newRow("HVAC stand alone") << 8 << 119 << QByteArray("4.01") << hex("20 24 47")
                                          << "Save HVAC Stand Alone Setting, Save AC Name";
    }

    void stopDuringTheFlagNamesTheName()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, flagWrite);
        QFETCH(QString, notSent);
        auto page = open(member, type, firmware.constData());
        read(page.get());
        // The box is turned over, whatever it was, so that the Save has a changed flag to write.
        tick(page->enableBox, !page->enableBox->isChecked());
        // The request's operation, then its content.
        device->setHoldWhen([flagWrite](const QByteArray &request) {
            // The operation stands at bytes 21 and 22 of a request and its content starts at byte
            // 25. Joined, they can be compared with one prefix. Requests without content are too
            // short for this and are let through.
            return request.size() > 25 && (request.mid(21, 2) + request.mid(25)).startsWith(flagWrite);
        });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(PageFixture::stopWhileHeld(page.get(), device));
        // The flag's write counts as not sent because its answer never came, and the name's
        // because it waits for the flag. The user is told both.
        QCOMPARE(messages(said),
                 QStringList{"The save was interrupted, please read the device again! Not Sent: " + notSent});
        QCOMPARE(sent(device, 0xA13A).size(), 0);
    }

    // The sensor module 32815: VAV from 1.13; below 1.07 LEARN IR lists the
    // two patches only, on the wire from 1.
    void sensorModuleTypeSetting_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("reply");     // after status and index: subnet, device, section, type, -, modbus, indoor
        QTest::addColumn<int>("checked");
        QTest::addColumn<QString>("section");   // the section shown, or the channel NO of VAV
        QTest::addColumn<QString>("sent");      // the save, or the refusal
        // No radio ticked (VAV is not this version's), the VAV code the
        // device holds goes back untouched.
        QTest::newRow("1.12 VAV said as read") << "1.12" << "01 14 05 04 00 05 06" << -1 << "" << "00 01 14 05 04 05 06";
        QTest::newRow("1.13 VAV") << "1.13" << "01 14 05 04 00 05 06" << 4 << "5" << "00 01 14 05 04 05 06";
        // Below 1.07 the list starts with patch A, whose byte is 1: the item's place and the byte
        // differ by one. From 1.07 on "Local IR Code" stands in front as 0, and place and byte are
        // equal.
        QTest::newRow("1.06 patch A is 1") << "1.06" << "01 14 01 02 00 05 06" << 2 << "Auto Patch A"
                                           << "00 01 14 01 02 05 06";
        QTest::newRow("1.06 patch B is 2") << "1.06" << "01 14 02 02 00 05 06" << 2 << "Auto Patch B"
                                           << "00 01 14 02 02 05 06";
        // A section of 0 has no item in the short list and is not taken as a code to be said as
        // read, so the Save asks for a section instead of sending one.
        QTest::newRow("1.06 section 0 is none") << "1.06" << "01 14 00 02 00 05 06" << 2 << ""
                                                << "Please select section!";
        // No patch current, the section said as read; untouched, the byte
        // goes back as read.
        QTest::newRow("1.06 past the list is said as read") << "1.06" << "01 14 07 02 00 05 06" << 2 << ""
                                                         << "00 01 14 07 02 05 06";
        QTest::newRow("1.07 patch A is 1 after local") << "1.07" << "01 14 01 02 00 05 06" << 2 << "Auto Patch A"
                                                       << "00 01 14 01 02 05 06";
        QTest::newRow("1.07 local IR code") << "1.07" << "01 14 00 02 00 05 06" << 2 << "Local IR Code"
                                            << "00 01 14 00 02 05 06";
    }

    void sensorModuleTypeSetting()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, reply);
        QFETCH(int, checked);
        QFETCH(QString, section);
        QFETCH(QString, sent);
        auto page = open(6, 32815, qPrintable(firmware));
        const QByteArray tail = hex(qPrintable(reply));
        device->setResponder(0xE0E4, perAc(tail));
        read(page.get());
        if (checked < 0) {
            for (QRadioButton *button : qAsConst(page->typeButtons))
                QVERIFY2(!button->isChecked(), qPrintable(button->text()));
        } else {
            QVERIFY(page->typeButtons.at(checked)->isChecked());
        }
        if (checked == 4)
            QCOMPARE(page->channelEdit->text(), section);
        else if (checked == 2)
            QCOMPARE(page->sectionCombo->currentText(), section);
        // The address stays asked for every patch of the short list.
        if (checked == 2)
            QCOMPARE(page->subnetEdit->isVisibleTo(page.get()),
                     firmware == QStringLiteral("1.06") || section != QStringLiteral("Local IR Code"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        save(page.get(), QStringLiteral("AC Type Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        // The last column holds either the expected bytes or the words of a refusal; the refusals
        // here begin with "Please".
        if (sent.startsWith(QLatin1String("Please"))) {
            QCOMPARE(messages(said), QStringList{sent});
            // The name sent is taken by the data column in this function, so the helper is called
            // with its namespace.
            QCOMPARE(BusRequests::sent(device, 0xE0E6).size(), 0);
        } else {
            QCOMPARE(messages(said), QStringList{"Success!"});
            QCOMPARE(hexOf(BusRequests::sent(device, 0xE0E6).value(0)), sent);
        }
    }

    // Types picked by hand refill the section list: a section left alone
    // shows as the device holds it where the list has it, and where it does
    // not the list's first shows and goes out; a section picked goes out.
    void sectionAfterTypePicks_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("reply");   // after status and index: subnet, device, section, type, -, modbus, indoor
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<int>("section");     // picked by hand after the types, -1 for none
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sent");
        // The record is device 16/32 (0x10 and 0x20), section 3 = D, type 1 and Modbus 0x31 and
        // 0x42. Clicking HVAC and then FCU fills the list twice, and D must still be chosen: the
        // held section outlives the list without sections.
        QTest::newRow("FCU D, HVAC, FCU") << 1 << 9010 << "2.14" << "10 20 03 01 00 31 42" << QList<int>{0, 1} << -1
                                          << "D" << "00 10 20 03 01 31 42";
        QTest::newRow("then B picked") << 1 << 9010 << "2.14" << "10 20 03 01 00 31 42" << QList<int>{0, 1} << 1
                                       << "B" << "00 10 20 01 01 31 42";
        QTest::newRow("HVAC with section D, FCU") << 1 << 9010 << "2.14" << "10 20 03 00 00 31 42" << QList<int>{1}
                                                  << -1 << "D" << "00 10 20 03 01 31 42";
        // A held section the new list has no item for is said as read, and
        // goes as read until a section is picked.
        QTest::newRow("FCU D, LEARN IR") << 1 << 9010 << "2.14" << "10 20 03 01 00 31 42" << QList<int>{2} << -1
                                         << "3" << "00 10 20 03 02 31 42";
        QTest::newRow("FCU D, LEARN IR, then Local IR Code picked")
            << 1 << 9010 << "2.14" << "10 20 03 01 00 31 42" << QList<int>{2} << 0 << "Local IR Code"
            << "00 10 20 00 02 31 42";
        // The section 7 was H for FCU and has no item among the two patches. It is shown as its
        // number and sent with the new type 02 until the user picks a patch.
        QTest::newRow("patches only: FCU H, LEARN IR")
            << 6 << 32815 << "1.06" << "01 14 07 01 00 05 06" << QList<int>{2} << -1 << "7"
            << "00 01 14 07 02 05 06";
        // Picking the first item sends 1, not 0, since the short list begins at patch A. The same
        // item place with a longer list, three rows above, sends 0.
        QTest::newRow("patches only: FCU H, LEARN IR, then Auto Patch A picked")
            << 6 << 32815 << "1.06" << "01 14 07 01 00 05 06" << QList<int>{2} << 0 << "Auto Patch A"
            << "00 01 14 01 02 05 06";
        QTest::newRow("patches only: FCU B, LEARN IR")
            << 6 << 32815 << "1.06" << "01 14 02 01 00 05 06" << QList<int>{2} << -1 << "Auto Patch B"
            << "00 01 14 02 02 05 06";
    }

    void sectionAfterTypePicks()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(QString, reply);
        QFETCH(QList<int>, picks);
        QFETCH(int, section);
        QFETCH(QString, shown);
        QFETCH(QString, sent);
        auto page = open(member, type, qPrintable(firmware));
        device->setResponder(0xE0E4, perAc(hex(qPrintable(reply))));
        read(page.get());
        // The types are clicked one after the other, each click refilling the section list before
        // the next one comes.
        for (int code : picks)
            PageFixture::clickBox(page->typeButtons.at(code));
        // -1 leaves the section alone, so the row tests what the type clicks made of it.
        if (section >= 0)
            PageFixture::pick(page->sectionCombo, section);
        QCOMPARE(PageFixture::comboShows(page->sectionCombo), shown);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        save(page.get(), QStringLiteral("AC Type Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(hexOf(BusRequests::sent(device, 0xE0E6).value(0)), sent);
    }

    // A VAV channel is the section byte: picked VAV, the field shows the
    // byte the Save sends for it.
    void vavChannelAfterTypePick()
    {
        auto page = open(6, 32815, "1.07");
        device->setResponder(0xE0E4, perAc(hex("10 20 03 01 00 31 42")));
        read(page.get());
        // Guards the access below: not each page has a fifth type button.
        QVERIFY(page->typeButtons.size() > 4);
        PageFixture::clickBox(page->typeButtons.at(4));
        // The section byte 3 is shown as the number 3, where FCU would show it as D. The Save then
        // carries the same 03 with the type 04.
        QCOMPARE(page->channelEdit->text(), QStringLiteral("3"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        save(page.get(), QStringLiteral("AC Type Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(hexOf(BusRequests::sent(device, 0xE0E6).value(0)), QStringLiteral("00 10 20 03 04 31 42"));
    }

    void multiAcCommandsOfTheThirdAc_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("read");
        QTest::newRow("33078") << 33078 << "9.00" << false;
        QTest::newRow("32815 1.06") << 32815 << "1.06" << false;
        QTest::newRow("32815 1.07") << 32815 << "1.07" << true;
    }

    void multiAcCommandsOfTheThirdAc()
    {
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(bool, read);
        auto page = open(6, type, qPrintable(firmware));
        // The data column read hides the helper of the same name in this function, so the helper
        // is called through its class.
        TestAcPages::read(page.get());
        page->acCombo->setCurrentIndex(2);
        QVERIFY(waitIdle(page.get()));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        // The seventh control is on and off, the shortest command table with two rows. The AC
        // picked before is the third, index 02, which only some versions have commands for.
        page->controlCombo->setCurrentIndex(6);
        QVERIFY(waitIdle(page.get()));
        if (read) {
            QCOMPARE(messages(said), QStringList());
            QCOMPARE(page->commandTable->QTableWidget::rowCount(), 2);
            QCOMPARE(sent(device, 0xE0F4).first().left(1), hex("02"));
        } else {
            QCOMPARE(messages(said), QStringList{"Only ac 1 and ac 2 are supported!"});
            QCOMPARE(sent(device, 0xE0F4).size(), 0);
        }
        // The window closing: the unit, the commands, then the status.
        const int statusReads = sent(device, 0xE0EC).size();
        page->updateStatus();
        QVERIFY(waitIdle(page.get()));
        // The update reads unit, commands and status in this order. Where the commands of the
        // third AC are refused the chain ends there, and no further status read is made.
        QCOMPARE(sent(device, 0xE0EC).size(), statusReads + (read ? 1 : 0));
    }

    // ------------------------------------------------------------ the HVAC module and the thermostat

    void hvacModuleEnablesThroughItsStandAloneFlag()
    {
        auto page = open(8, 119, "4.01");
        // The row is written before the read, so the read can find the AC's room for the combo.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_air_conditioner(air_conditioner_no,remark,subnet_id,device_id,channel,room_id) "
            "values(0,'Old',1,2,1,2)")));
        read(page.get());
        QCOMPARE(shownGroups(page.get()),
                 (QStringList{"Select Devices", "Temperature Calibration && Broadcast Temperature", "Other Setup",
                              "AC Status"}));
        QCOMPARE(page->enableBox->text(), QStringLiteral("Enable HVAC Stand Alone"));
        QVERIFY(page->enableBox->isChecked());
        QCOMPARE(page->roomCombo->currentText(), QStringLiteral("Hall"));
        // The first request of the operation asks for the flag. The Save's writes follow in the
        // same list as entries 1 and 2.
        QCOMPARE(sent(device, 0x2024).value(0), hex("46"));

        // The flag, then the name, then the row, which follows the flag.
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(hexOf(sent(device, 0x2024).value(1)), QStringLiteral("47 01"));
        QCOMPARE(hexOf(sent(device, 0xA13A).value(0)), QStringLiteral("00 48 61 6c 6c ff ff ff ff"));
        // The AC stays in its room: its row stays as the project had it.
        QCOMPARE(rows(QStringLiteral("select remark,channel,original_type,room_id from tbl_project_air_conditioner")),
                 QStringLiteral("Old|1|119|2"));
        tick(page->enableBox, false);
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(hexOf(sent(device, 0x2024).value(2)), QStringLiteral("47 00"));
        // Unticking means that the AC is no longer enabled, and its row is taken out of the
        // project with the Save.
        QCOMPARE(rows(QStringLiteral("select count(*) from tbl_project_air_conditioner")), QStringLiteral("0"));

        // A refused flag stops the save before the name and the row.
        tick(page->enableBox, true);
        device->setResponder(0x2024, [](const QByteArray &request) {
            return BusRequests::contentOf(request).left(2) + char(0xF5);
        });
        said.clear();
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Failed To Save HVAC Stand Alone Setting!"});
        // The two names are those of the two saves before. The refused one adds none, so the flag
        // has to be accepted before anything else is written.
        QCOMPARE(sent(device, 0xA13A).size(), 2);
        QCOMPARE(rows(QStringLiteral("select count(*) from tbl_project_air_conditioner")), QStringLiteral("0"));
    }

    // The sensor module's page has no broadcast group: of 0xE0F8 it keeps the
    // unit alone, which refuses the temperature commands in °F.
    void sensorModuleKeepsOnlyTheBroadcastUnit()
    {
        auto page = open(6, 32815, "1.07");
        // The record is full of values that would show if they were taken over: switch on, target
        // 3/4, calibration +3. Only the last byte, °F, may have an effect.
        device->setReply(0xE0F8, hex("01 03 04 0d 01"));
        read(page.get());
        QVERIFY(!page->broadcastBox->isChecked());
        QCOMPARE(page->targetSubnetEdit->text(), QString());
        QCOMPARE(page->targetDeviceEdit->text(), QString());
        // The slider stands at its minimum because nothing has set it; the calibration read was
        // not kept.
        QCOMPARE(page->calibrationSlider->value(), page->calibrationSlider->minimum());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::pick(page->controlCombo, 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Don't support the function where the unit of temperature is \u00B0F!"});
    }

    void hvacModuleBroadcastKeepsItsUnit()
    {
        auto page = open(8, 119, "4.01");
        // Calibration 0x0d is 3, the unit 1 is °F. The slider moved to -2 goes out as 8, and the
        // unit returns as 01 although no editor in the group holds it.
        device->setReply(0xE0F8, hex("01 03 04 0d 01"));
        read(page.get());
        QCOMPARE(page->calibrationLabel->text(), QStringLiteral("3 \u00B0F"));
        PageFixture::slideTo(page->calibrationSlider, -2);
        PageFixture::typeInto(page->targetSubnetEdit, QStringLiteral("255"));
        PageFixture::typeInto(page->targetDeviceEdit, QStringLiteral("255"));
        save(page.get(), QStringLiteral("Temperature Calibration && Broadcast Temperature"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(hexOf(sent(device, 0xE0FA).value(0)), QStringLiteral("01 ff ff 08 01"));
    }

    // The broadcast record held as a flag of 5 and a calibration byte of 0xFF
    // (245, or -11 read signed: past the slider's end): left alone it goes
    // back as held; re-entered as the group shows it (the box ticked twice,
    // the targets typed, the slider moved away and back) it goes out as the
    // code of what each editor holds, and the group shows that after the save
    // and after a re-read.
    void broadcastReenteredAsShown_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("end");           // where the slider stands (0: no slider in the group)
        QTest::addColumn<QString>("heldShown");  // the calibration label as read
        QTest::addColumn<QString>("reentered");
        // 0xff less 10 is 245 when the byte is read unsigned; read signed it is -1 - 10 = -11. The
        // label shows the value read while the slider stands at the nearest end, 8 or -8.
        const QString past = QStringLiteral("245 \u00B0C");
        QTest::newRow("T1 32812") << 1 << 32812 << "2.14" << 8 << past << "01 ff ff 12 00";
        QTest::newRow("T2 6010") << 2 << 6010 << "1.13" << 8 << past << "01 ff ff 12 00";
        // Re-entered, the slider's end is coded with 10 added: 8 gives 0x12 for the other pages,
        // -8 gives 0x02 for this one.
        QTest::newRow("T3 32807 signed") << 3 << 32807 << "1.01" << -8 << "-11 \u00B0C" << "01 ff ff 02 00";
        QTest::newRow("T4 9210") << 4 << 9210 << "1.23" << 8 << past << "01 ff ff 12 00";
        QTest::newRow("T8 119") << 8 << 119 << "4.01" << 8 << past << "01 ff ff 12 00";
        QTest::newRow("T9 32918") << 9 << 32918 << "1.00" << 8 << past << "01 ff ff 12 00";
        // The keypad's record carries the switch and the target only.
        QTest::newRow("T5 7070 target only") << 5 << 7070 << "2.06" << 0 << QString() << "01 ff ff";
    }

    void broadcastReenteredAsShown()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(int, end);
        QFETCH(QString, heldShown);
        QFETCH(QString, reentered);
        const QString group = QStringLiteral("Temperature Calibration && Broadcast Temperature");
        // The flag 5 counts as on but is not what a tick sends, and the calibration byte lies past
        // the slider. Both can tell a value sent back as read from one coded anew.
        const QByteArray record = hex("05 ff ff ff 00");
        const QByteArray coded = hex(reentered.toLatin1().constData());
        auto page = open(member, type, firmware.toLatin1().constData());
        device->setReply(0xE0F8, record);
        read(page.get());
        const QString endShown = QStringLiteral("%1 \u00B0C").arg(end);
        if (end) {
            QCOMPARE(page->calibrationSlider->value(), end);
            QCOMPARE(page->calibrationLabel->text(), heldShown);
        }
        save(page.get(), group)->click();
        QVERIFY(waitIdle(page.get()));
        // The record is cut to the length of the page's own form, since the keypad sends three
        // bytes and the others five.
        QCOMPARE(hexOf(sent(device, 0xE0FA).value(0)), hexOf(record.left(coded.size())));

        // Off and on again leaves the box as it was but entered by the user, so the flag goes out
        // as 1 instead of the 5 read.
        tick(page->broadcastBox, false);
        tick(page->broadcastBox, true);
        PageFixture::typeInto(page->targetSubnetEdit, QStringLiteral("255"));
        PageFixture::typeInto(page->targetDeviceEdit, QStringLiteral("255"));
        if (end) {
            // The slider stands at an end, so it first steps inwards and then back. A step
            // outwards would not move it.
            PageFixture::step(page->calibrationSlider, end > 0 ? -1 : 1);
            PageFixture::step(page->calibrationSlider, end > 0 ? 1 : -1);
            QCOMPARE(page->calibrationLabel->text(), endShown);
        }
        save(page.get(), group)->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(hexOf(sent(device, 0xE0FA).value(1)), reentered);
        if (end)
            QCOMPARE(page->calibrationLabel->text(), endShown);

        // The device holds what went out; read again, the group shows the same,
        // and an untouched save sends it as held.
        device->setReply(0xE0F8, coded + record.mid(coded.size()));
        read(page.get());
        QVERIFY(page->broadcastBox->isChecked());
        QCOMPARE(page->targetSubnetEdit->text() + "/" + page->targetDeviceEdit->text(), QStringLiteral("255/255"));
        if (end) {
            QCOMPARE(page->calibrationSlider->value(), end);
            QCOMPARE(page->calibrationLabel->text(), endShown);
        }
        save(page.get(), group)->click();
        QVERIFY(waitIdle(page.get()));
        // The third Save is made without any edit after the re-read. Equal bytes show that coding
        // and reading fit together.
        QCOMPARE(hexOf(sent(device, 0xE0FA).value(2)), reentered);
    }

    void thermostatSlaveAndFirstTypeSave_data()
    {
        QTest::addColumn<QString>("acNo");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("bytes");
        // The AC NO goes out less one. A typed 0 would give -1, so 0 is sent and the field then
        // shows 1. A typed 300 is cut to 255, sent as 0xfe = 254.
        QTest::newRow("0 goes out as 0") << "0" << "1" << "01 01 01 1e 00";
        QTest::newRow("300 goes out as 254") << "300" << "255" << "01 01 01 1e fe";
    }

    void thermostatSlaveAndFirstTypeSave()
    {
        QFETCH(QString, acNo);
        QFETCH(QString, shown);
        QFETCH(QString, bytes);
        auto page = open(9, 32936, "1.00");
        // HVAC with a section byte the box has no item for.
        device->setResponder(0xE0E4, [](const QByteArray &) { return hex("f8 00 01 14 ff 00 00 05 06"); });
        read(page.get());
        QVERIFY(!shownGroups(page.get()).contains(QStringLiteral("AC Control Setting")));
        QCOMPARE(page->acCombo->count(), 1);
        QCOMPARE(page->acNoEdit->text(), QStringLiteral("3"));
        PageFixture::typeInto(page->acNoEdit, acNo);
        save(page.get(), QStringLiteral("Slave Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->acNoEdit->text(), shown);
        QCOMPARE(hexOf(sent(device, 0xE0EA).value(0)), bytes);
        save(page.get(), QStringLiteral("AC Type Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        // The section byte no item shows goes back as read.
        QCOMPARE(hexOf(sent(device, 0xE0E6).value(0)), QStringLiteral("00 01 14 ff 00 05 06"));
        // The one enable byte.
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(hexOf(sent(device, 0xA130).value(0)), QStringLiteral("01"));
    }

    // The slave setting read past what its edits hold (panel device 255, AC
    // NO byte 255 shown 256): said as read and sent as read untouched or
    // passed by Tab; typed, the cap and the broadcast refusal act.
    void slaveSettingPastReachGoesAsRead_data()
    {
        QTest::addColumn<QByteArray>("record");  // enabled, panel subnet, panel device, AC NO less one
        QTest::addColumn<QString>("road");       // "", "tab", or the edit typed: "device" / "acNo"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("device");     // shown before the Save
        QTest::addColumn<QString>("acNo");
        QTest::addColumn<QString>("bytes");      // the E0EA content; empty: refused
        // The first record holds the broadcast number 255 as the panel's device. The second holds
        // 0xff as AC NO less one, which is 256 and more than the field lets a user type.
        const QByteArray all = hex("01 01 ff 02");
        const QByteArray past = hex("01 01 1e ff");
        QTest::newRow("device 255 untouched") << all << "" << "" << "255" << "3" << "01 01 01 ff 02";
        QTest::newRow("device 255 Tab pass") << all << "tab" << "" << "255" << "3" << "01 01 01 ff 02";
        // The same 255 that is sent back untouched is refused once the user types it. The refusal
        // is bound to the input and not to the value.
        QTest::newRow("device 255 retyped") << all << "device" << "255" << "255" << "3" << "";
        QTest::newRow("device 255 typed 7") << all << "device" << "7" << "7" << "3" << "01 01 01 07 02";
        QTest::newRow("AC NO 256 untouched") << past << "" << "" << "30" << "256" << "01 01 01 1e ff";
        QTest::newRow("AC NO 256 Tab pass") << past << "tab" << "" << "30" << "256" << "01 01 01 1e ff";
        QTest::newRow("AC NO 300 typed") << past << "acNo" << "300" << "30" << "255" << "01 01 01 1e fe";
    }

    void slaveSettingPastReachGoesAsRead()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, road);
        QFETCH(QString, typed);
        auto page = open(1, 9010, "2.14");
        device->setResponder(0xE0E8, perAc(record));
        read(page.get());
        // The bytes are taken as unsigned before they become text; as plain char 0xff could turn
        // into -1.
        QCOMPARE(page->panelDeviceEdit->text(), QString::number(uchar(record.at(2))));
        QCOMPARE(page->acNoEdit->text(), QString::number(uchar(record.at(3)) + 1));
        if (road == QLatin1String("tab")) {
            for (QLineEdit *edit : {page->panelDeviceEdit, page->acNoEdit}) {
                edit->setFocus();
                // End moves the cursor without changing the text, so the field gets a key but no
                // edit before Tab leaves it.
                QTest::keyClick(edit, Qt::Key_End);
                QTest::keyClick(edit, Qt::Key_Tab);
            }
        } else if (!road.isEmpty()) {
            PageFixture::typeInto(road == QLatin1String("device") ? page->panelDeviceEdit : page->acNoEdit, typed);
        }
        // QTEST compares with the column of the given name in the current data row, so the shown
        // values need no variables of their own.
        QTEST(page->panelDeviceEdit->text(), "device");
        QTEST(page->acNoEdit->text(), "acNo");
        QFETCH(QString, bytes);
        QSignalSpy saying(page.get(), &MyDialog::signalsMessage);
        save(page.get(), QStringLiteral("Slave Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        if (bytes.isEmpty()) {
            QCOMPARE(messages(saying), QStringList{"Please input subnet id and device id!"});
            QCOMPARE(sent(device, 0xE0EA).size(), 0);
        } else {
            QCOMPARE(messages(saying), QStringList{"Success!"});
            QCOMPARE(hexOf(sent(device, 0xE0EA).value(0)), bytes);
        }
    }

    // ------------------------------------------------------------ AC schedules

    void acSchedulesFollowTheChosenAc_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("acs");
        // The second column is the number of ACs the schedule page has to offer for the type, the
        // same counts the relay module's page has; the HVAC module has one.
        QTest::newRow("426") << 426 << 2;
        QTest::newRow("440") << 440 << 4;
        QTest::newRow("32811") << 32811 << 8;
        QTest::newRow("32813") << 32813 << 6;
        QTest::newRow("119") << 119 << 1;
    }

    void acSchedulesFollowTheChosenAc()
    {
        QFETCH(int, type);
        QFETCH(int, acs);
        device->setReply(0xEFFD, QByteArray("Kez V4.03"));
        device->setReply(0xE0F8, hex("01 ff ff 0d 01"));
        // One schedule per AC: number 0, enabled, 23:59 on Sunday, on, 24.
        device->setResponder(0x2024, [](const QByteArray &request) {
            const QByteArray content = BusRequests::contentOf(request);
            // The AC's index is repeated inside the schedule. The time is in minutes: 0x059f =
            // 1439 = 23 * 60 + 59. Behind it stand the days with bit 0 for Sunday, the switch, and
            // 0x18 = 24 as temperature.
            if (content.startsWith(char(0x28)))
                return content.left(2) + hex("f8 00 40 00 01 01") + content.at(1) + hex("00 80 01 01 05 9f 01 01 18");
            return content.left(2) + char(0xF8);
        });
        AcScheduleProbe page;
        page.setDeviceContext(1, 2, type, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.unitCombo->count(), acs);
        QCOMPARE(page.unitCombo->itemText(acs - 1), QStringLiteral("AC %1").arg(acs));
        // The list of ACs is checked for each type; reading and changing a schedule is tried on
        // the type with four ACs only.
        if (type != 440)
            return;
        page.unitCombo->setCurrentIndex(2);
        QVERIFY(waitIdle(&page));
        QCOMPARE(hexOf(sent(device, 0x2024).last()), QStringLiteral("28 02 00"));
        QStringList cells;
        for (int column = 0; column < 6; ++column)
            cells << page.table->QTableWidget::item(0, column)->text();
        QCOMPARE(cells, (QStringList{"1", "Enable", "23:59", "Sun;", "On", "24"}));
        // 07:30 on Monday goes out under AC byte 2.
        PageFixture::stepTo(page.hourSpin, 7);
        PageFixture::stepTo(page.minuteSpin, 30);
        tick(page.dayBoxes[0], false);
        tick(page.dayBoxes[1], true);
        QPushButton *modify = nullptr;
        // Goes through all buttons and keeps the last one with this text. If none had it, the
        // click below would use a null pointer.
        for (QPushButton *button : page.findChildren<QPushButton *>())
            modify = button->text() == QStringLiteral("Modify") ? button : modify;
        modify->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(hexOf(sent(device, 0x2024).last()), QStringLiteral("29 00 01 01 02 00 80 01 01 01 c2 02 01 18"));
        // A refresh keeps the third AC.
        page.refresh();
        QVERIFY(waitIdle(&page));
        // The refresh must not fall back to AC 1: the combo stays, and the last request names
        // index 02.
        QCOMPARE(page.unitCombo->currentIndex(), 2);
        QCOMPARE(hexOf(sent(device, 0x2024).last()), QStringLiteral("28 02 00"));
        QVERIFY(page.hourSpin->isEnabled());
        // The list's read silent: the time boxes show no time read, so they
        // take no input.
        device->setBehaviour(0x2024, SimDevice::Behaviour::Silent);
        // The schedules were read well just before, so the time boxes are enabled when this read
        // starts. Afterwards they must be off, as the old time no longer stands for anything read.
        page.refresh();
        QVERIFY(waitIdle(&page));
        QVERIFY(!page.hourSpin->isEnabled());
        QVERIFY(!page.minuteSpin->isEnabled());
    }

    // AC 2 picked while its list goes unanswered, then picked again from the
    // same item: its list is read and shown; read well, the same pick asks
    // nothing; AC 3 picked during a refresh is read after it.
    void acScheduleFailedAcPickedAgainReadsIt()
    {
        device->setReply(0xEFFD, QByteArray("Kez V4.03"));
        device->setReply(0xE0F8, hex("01 ff ff 0d 01"));
        device->setResponder(0x2024, [](const QByteArray &request) {
            const QByteArray content = BusRequests::contentOf(request);
            if (content.startsWith(char(0x28)))
                return content.left(2) + hex("f8 00 40 00 01 01") + content.at(1) + hex("00 80 01 01 05 9f 01 01 18");
            return content.left(2) + char(0xF8);
        });
        AcScheduleProbe page;
        page.setDeviceContext(1, 2, 440, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
        // 28 is the read of the schedules and 01 is AC 2. Other ACs go on being answered.
        const auto ac2 = [](const QByteArray &content) { return content.startsWith(hex("28 01")); };
        device->setSilentWhen(0x2024, ac2);
        PageFixture::pick(page.unitCombo, 1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.table->QTableWidget::rowCount(), 0);
        device->setSilentWhen(0x2024, nullptr);
        device->clearRequests();
        PageFixture::pick(page.unitCombo, 1);
        QVERIFY(waitIdle(&page));
        // Exactly one request is made: the same pick reads AC 2's list and nothing of the others.
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>{hex("28 01 00")});
        QCOMPARE(page.table->QTableWidget::rowCount(), 1);
        QCOMPARE(page.table->QTableWidget::item(0, 2)->text(), QStringLiteral("23:59"));
        device->clearRequests();
        PageFixture::pick(page.unitCombo, 1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>());
        page.refresh();
        QVERIFY(page.isThreadRunning());
        // The same way as in aPickDuringTheReadIsReadAfterIt to make a pick while the job runs.
        // The combo returns to AC 2 at once and goes to AC 3 when the job has ended.
        page.unitCombo->QComboBox::setCurrentIndex(2);
        emit page.unitCombo->activated(2);
        QCOMPARE(page.unitCombo->currentIndex(), 1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.unitCombo->currentIndex(), 2);
        QCOMPARE(hexOf(sent(device, 0x2024).last()), QStringLiteral("28 02 00"));
        QCOMPARE(page.table->QTableWidget::rowCount(), 1);
    }

    // ------------------------------------------------------------ project rows

    void projectRows()
    {
        const QString acRows = QStringLiteral(
            "select air_conditioner_no,air_conditioner_type,remark,subnet_id,device_id,channel,status,mode,speed,"
            "current_temperature,current_cool_temperature,current_heat_temperature,current_auto_temperature,"
            "current_dry_temperature,temperature_unit,function,high_limit,low_limit,room_temperature,"
            "room_temperature_type,original_type,version,room_id from tbl_project_air_conditioner "
            "order by room_id,device_id,channel");
        // The kitchen holds two other ACs.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_air_conditioner(air_conditioner_no,remark,subnet_id,device_id,channel,room_id) "
            "values(0,'A',1,50,1,1),(1,'B',1,51,1,1)")));
        auto page = open(1, 9010, "2.14");
        read(page.get());
        QVERIFY(page->enableBox->isChecked());
        QCOMPARE(page->nameEdit->text(), QStringLiteral("Hall"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);

        PageFixture::pick(page->roomCombo, page->roomCombo->findText(QStringLiteral("Kitchen")));
        save(page.get(), QStringLiteral("Select Devices"))->click();
        // The refusal comes without a job, and not even the enable flag has gone to the device.
        QCOMPARE(messages(said),
                 QStringList{"The number of air conditioners in the Kitchen exceeds the limit(2)!"});
        QCOMPARE(sent(device, 0xA130).size(), 0);

        said.clear();
        PageFixture::pick(page->roomCombo, page->roomCombo->findText(QStringLiteral("Hall")));
        // With the room back on Hall the limit no longer applies, so the empty name is the one
        // reason left for a refusal.
        PageFixture::typeInto(page->nameEdit, QString());
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QCOMPARE(messages(said), QStringList{"The ac name can not be empty!"});

        said.clear();
        PageFixture::typeInto(page->nameEdit, QStringLiteral("Lounge"));
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Null columns print as nothing, hence the runs of "|" in the two inserted rows. In the
        // new row the place in the room is 0, the channel 1, the temperatures are 24 to 27 from
        // the status, and the limits stand as highs, then lows.
        QCOMPARE(rows(acRows), QStringLiteral("0||A|1|50|1|||||||||||||||||1\n"
                                              "1||B|1|51|1|||||||||||||||||1\n"
                                              "0|0|Lounge|1|2|1|1|1|0|0|24|25|26|27|0|1_0_0_1_1_0_1_0|30_31_32|"
                                              "16_17_18|23|0|9010||2"));
        // The next read finds its room.
        page->roomCombo->setCurrentIndex(0);
        read(page.get());
        QCOMPARE(page->roomCombo->currentText(), QStringLiteral("Hall"));

        // A failed write keeps the old row and says so.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create trigger refuse before update on tbl_project_air_conditioner begin select raise(abort,'no'); end")));
        said.clear();
        PageFixture::typeInto(page->nameEdit, QStringLiteral("Den"));
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"The project could not be updated!"});
        // The failing update is expected here, so it is named to the check. Any other SQL failure
        // up to now would show up as text.
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: update tbl_project_air_conditioner")), QString());
        QCOMPARE(rows(QStringLiteral("select remark,room_id from tbl_project_air_conditioner where device_id=2")),
                 QStringLiteral("Lounge|2"));
        workDatabase.execDML(QStringLiteral("drop trigger refuse"));

        // No read removes the row: neither a reply without the AC's byte nor a flag of 0.
        device->setReply(0xA12E, hex("01"));
        page->acCombo->setCurrentIndex(0);
        read(page.get());
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_air_conditioner(air_conditioner_no,remark,subnet_id,device_id,channel,room_id) "
            "values(0,'Five',1,2,5,2)")));
        page->acCombo->setCurrentIndex(4);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(rows(QStringLiteral("select remark from tbl_project_air_conditioner where channel=5")),
                 QStringLiteral("Five"));
        device->setReply(0xA12E, hex("01 00 00 00 00 00 00 00"));
        // Goes to AC 4 and back, so that AC 5 is read again with the new record, in which its flag
        // is present and 0.
        page->acCombo->setCurrentIndex(3);
        QVERIFY(waitIdle(page.get()));
        page->acCombo->setCurrentIndex(4);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(rows(QStringLiteral("select remark from tbl_project_air_conditioner where channel=5")),
                 QStringLiteral("Five"));
    }

    // Two rows of AC 1 (9001 and 9002, which the app editor never makes): a
    // Save that writes its row (a name typed, a room picked) sends nothing,
    // names both rows, and leaves the project as it was; an untouched Save
    // writes no row of it and goes through, leaving both.
    void twoRowsOfOneAcStopTheSave_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("untouched") << "";
        QTest::newRow("name typed") << "name";
        QTest::newRow("room picked") << "room";
    }

    void twoRowsOfOneAcStopTheSave()
    {
        QFETCH(QString, edit);
        auto page = open(1, 9010, "2.14");
        // The ids are given so that the message can be compared with them. Both rows name subnet
        // 1, device 2 and channel 1, the three columns that make them rows of one AC.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_air_conditioner(id,air_conditioner_no,air_conditioner_type,remark,subnet_id,"
            "device_id,channel,status,mode,function,version,room_id) values(9001,0,3,'AppAC',1,2,1,1,4,'f','v7',2),"
            "(9002,1,3,'AppAC 2',1,2,1,1,4,'g','v7',2)")));
        const QString all = QStringLiteral("select * from tbl_project_air_conditioner order by id");
        const QString seeded = rows(all);
        read(page.get());
        QVERIFY(page->enableBox->isChecked());
        if (edit == QLatin1String("name"))
            PageFixture::typeInto(page->nameEdit, QStringLiteral("Den"));
        if (edit == QLatin1String("room"))
            PageFixture::pick(page->roomCombo, page->roomCombo->findText(QStringLiteral("Kitchen")));
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        // Checked for all three rows of data: neither the refused saves nor the one that goes
        // through may touch either row.
        QCOMPARE(rows(all), seeded);
        if (edit.isEmpty()) {
            QCOMPARE(messages(said), QStringList{"Success!"});
            // The untouched Save does reach the device. Two rows are an obstacle only when it
            // would have to choose which one to write.
            QVERIFY(sent(device, 0xA130).size() + sent(device, 0xA13A).size() > 0);
            return;
        }
        QCOMPARE(messages(said), QStringList{"Nothing was saved: the project holds tbl_project_air_conditioner rows "
                                             "9001, 9002 of one thing."});
        QCOMPARE(sent(device, 0xA130).size() + sent(device, 0xA13A).size(), 0);
    }

    // A panel straight from the factory reads every enable flag 0: the app
    // editor's rows of its ACs stay whole through the read, the pick of
    // another AC and an untouched Save; only the user's untick or "N/A"
    // followed by a Save takes a row out.
    void disabledAcKeepsItsRow()
    {
        auto page = open(1, 9010, "2.14");
        // Eight whole flags, all 0. The record is well read, so the rows are kept because a flag
        // of 0 is no reason to remove them, and not because of a failed read.
        device->setReply(0xA12E, QByteArray(8, '\0'));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_air_conditioner(id,air_conditioner_no,air_conditioner_type,remark,subnet_id,"
            "device_id,channel,status,mode,function,version,room_id) values(9,1,3,'AppAC',1,2,1,1,4,'f','v7',2),"
            "(10,0,3,'AppAC2',1,2,2,1,4,'g','v7',1)")));
        const QString all = ownColumns + QStringLiteral(" order by id");
        const QString seeded = rows(all);
        QCOMPARE(seeded, QStringLiteral("9|1|3|AppAC|1|2|1|1|4|||||||||v7|2\n10|0|3|AppAC2|1|2|2|1|4|||||||||v7|1"));
        read(page.get());
        QVERIFY(!page->enableBox->isChecked());
        QCOMPARE(page->roomCombo->currentText(), QStringLiteral("Hall"));
        QCOMPARE(rows(all), seeded);
        // Picking AC 2 reads it, and its own row puts the Kitchen into the room combo even though
        // its flag is 0.
        page->acCombo->setCurrentIndex(1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->roomCombo->currentText(), QStringLiteral("Kitchen"));
        QCOMPARE(rows(all), seeded);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(hexOf(sent(device, 0xA130).value(0)), QStringLiteral("00 00 00 00 00 00 00 00"));
        QCOMPARE(rows(all), seeded);

        // The first item is "N/A". Picked by the user and saved, it takes the row of AC 2, which
        // is still chosen, out of the project.
        PageFixture::pick(page->roomCombo, 0);
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        page->acCombo->setCurrentIndex(0);
        QVERIFY(waitIdle(page.get()));
        // The box ends unticked as it began, but now by the user's hand. That is the difference
        // between this Save, which removes the row, and the untouched one above, which kept it.
        tick(page->enableBox, true);
        tick(page->enableBox, false);
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!", "Success!"}));
        QCOMPARE(rows(all), QString());
    }

    // A room picked for an AC whose enable flag reads 0 (with the app
    // editor's row in Hall, and without a row) can not be kept, as only an
    // enabled AC has a room: the Save says so, sends nothing and leaves the
    // rows; with "Enable AC Page" ticked too, the same pick is saved.
    void roomPickedForADisabledAc_data()
    {
        QTest::addColumn<int>("ac");
        QTest::addColumn<QString>("moved");
        // Moved to the Kitchen's lowest free place, 0; a new row takes the
        // status the widget holds.
        QTest::newRow("its row in Hall") << 0 << "9|0|3|AppAC|1|2|1|1|4|||||||||v7|1";
        // The second AC in this row of data is AC 3, index 2, so its channel is 3. Its
        // temperatures 24 to 27 and 23 come from the status read, and the first row in the Hall
        // stays as it was.
        QTest::newRow("no row") << 2 << "9|1|3|AppAC|1|2|1|1|4|||||||||v7|2\n10|0|0|Den|1|2|3|1|1|0|0|24|25|26|27|23|0||1";
    }

    void roomPickedForADisabledAc()
    {
        QFETCH(int, ac);
        QFETCH(QString, moved);
        auto page = open(1, 9010, "2.14");
        device->setReply(0xA12E, QByteArray(8, '\0'));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_air_conditioner(id,air_conditioner_no,air_conditioner_type,remark,subnet_id,"
            "device_id,channel,status,mode,function,version,room_id) values(9,1,3,'AppAC',1,2,1,1,4,'f','v7',2)")));
        const QString all = ownColumns + QStringLiteral(" order by id");
        const QString seeded = rows(all);
        read(page.get());
        if (ac > 0) {
            page->acCombo->setCurrentIndex(ac);
            QVERIFY(waitIdle(page.get()));
        }
        QVERIFY(!page->enableBox->isChecked());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        PageFixture::pick(page->roomCombo, page->roomCombo->findText(QStringLiteral("Kitchen")));
        // AC 3 has no row, so the name typed here is what the new row is later found by. For AC 1
        // the name is left alone, and its row must keep "AppAC".
        if (ac > 0)
            PageFixture::typeInto(page->nameEdit, QStringLiteral("Den"));
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"The ac is not enabled, so its room can not be kept!"});
        QCOMPARE(sent(device, 0xA130).size(), 0);
        QCOMPARE(rows(all), seeded);

        tick(page->enableBox, true);
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), (QStringList{"The ac is not enabled, so its room can not be kept!", "Success!"}));
        // The requests were cleared before the first try, so the one write belongs to the second
        // Save.
        QCOMPARE(sent(device, 0xA130).size(), 1);
        QCOMPARE(rows(all), moved);
    }

    // An AC keeps its row: untouched, every column (its id and place, the
    // app's own settings, the status it holds) stays; a name typed changes
    // the remark only, another room the room and place only. The room may be
    // one the project got after the page opened.
    void savedAcKeepsItsRow()
    {
        auto page = open(1, 9010, "2.14");
        // The page already exists at this point. Finding the room after the read shows that the
        // list of rooms is not fixed when the page is built.
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_room(room_id,room_name) values(7,'Attic')")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_air_conditioner(id,air_conditioner_no,air_conditioner_type,remark,subnet_id,"
            "device_id,channel,status,mode,function,version,room_id) values(9,1,3,'Old',1,2,1,1,4,'f','v7',7)")));
        read(page.get());
        QCOMPARE(page->roomCombo->currentText(), QStringLiteral("Attic"));
        const QString all = QStringLiteral("select * from tbl_project_air_conditioner");
        const QString before = rows(all);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // All columns are compared here, those of the status included.
        QCOMPARE(rows(all), before);
        PageFixture::typeInto(page->nameEdit, QStringLiteral("Den"));
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        // The expected row is the old one with the remark exchanged, so a change in any other
        // column would fail. The bars around the name make sure that only the whole column is
        // replaced.
        QCOMPARE(rows(all), QString(before).replace(QStringLiteral("|Old|"), QStringLiteral("|Den|")));
        // Moved to another room: the same row, set to that room and the
        // lowest free place there; the app's columns stay.
        PageFixture::pick(page->roomCombo, page->roomCombo->findText(QStringLiteral("Hall")));
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!", "Success!"}));
        // The place falls from 1 to 0 because the Hall has no other AC. The type 3 and the version
        // "v7", which the page does not edit, are still there.
        QCOMPARE(rows(QStringLiteral("select id,air_conditioner_no,air_conditioner_type,remark,version,room_id from "
                                     "tbl_project_air_conditioner")),
                 QStringLiteral("9|0|3|Den|v7|2"));
        // The rooms are set up once for all tests, so the added one has to go again or it would
        // stand in the combos of later tests.
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_room where room_id=7")));
    }

    void ownRoomIsAllowedAndTheKeypadKeepsItsName()
    {
        // The Kitchen is full with two ACs, but one of them is this very AC. The limit must not
        // count an AC against itself.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_air_conditioner(air_conditioner_no,remark,subnet_id,device_id,channel,room_id) "
            "values(0,'A',1,50,1,1),(1,'Study AC',1,2,1,1)")));
        auto page = open(5, 7070, "2.06");
        device->setReply(0xA12E, hex("01 00"));
        read(page.get());
        QCOMPARE(page->roomCombo->currentText(), QStringLiteral("Kitchen"));
        QCOMPARE(page->nameEdit->text(), QStringLiteral("Study AC"));
        // No name in the device: no 0xA13C, no 0xA13A; a long name is kept whole.
        PageFixture::typeInto(page->nameEdit, QStringLiteral("The study air conditioner"));
        // The name is longer than the eight bytes other panels store in the device. Here it lives
        // only in the project's row, so it is not cut.
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xA13C).size() + sent(device, 0xA13A).size(), 0);
        QCOMPARE(rows(QStringLiteral("select air_conditioner_no,remark from tbl_project_air_conditioner "
                                     "where device_id=2")),
                 QStringLiteral("1|The study air conditioner"));
    }

    void nameIsCutAtACharacter()
    {
        auto page = open(1, 9010, "2.14");
        read(page.get());
        // What typing does: five two-byte characters leave four.
        const QString typed = QStringLiteral("\u00E4\u00E4\u00E4\u00E4\u00E4");
        page->nameEdit->setText(typed);
        // setText does not emit textEdited, the signal of a user's edit, so it is emitted by hand
        // with the same text.
        emit page->nameEdit->textEdited(typed);
        QCOMPARE(page->nameEdit->text(), QStringLiteral("\u00E4\u00E4\u00E4\u00E4"));
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(hexOf(sent(device, 0xA13A).value(0)), QStringLiteral("00 c3 a4 c3 a4 c3 a4 c3 a4"));
    }

    // The name read as "Hall" and four 0xFF goes back so while the user
    // leaves it alone; typed away and back to "Hall" it is the user's: the
    // code of what the editor holds, zero-filled, never the bytes read.
    void nameTypedBackGoesAsItsCode_data()
    {
        // The texts are typed in order. An empty list leaves the name alone and has to give the
        // bytes read.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("left alone") << QStringList() << "00 48 61 6c 6c ff ff ff ff";
        QTest::newRow("typed away and back") << QStringList{"Den", "Hall"} << "00 48 61 6c 6c 00 00 00 00";
    }

    void nameTypedBackGoesAsItsCode()
    {
        QFETCH(QStringList, typed);
        auto page = open(1, 9010, "2.14");
        read(page.get());
        QCOMPARE(page->nameEdit->text(), QStringLiteral("Hall"));
        for (const QString &text : qAsConst(typed))
            PageFixture::typeInto(page->nameEdit, text);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        save(page.get(), QStringLiteral("Select Devices"))->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The eight bytes tell the two cases apart although the text is "Hall" in both: 0xff after
        // it when sent as read, 0x00 when coded from the editor.
        QTEST(hexOf(sent(device, 0xA13A).value(0)), "sent");
    }

    // ------------------------------------------------------------ commands

    void commandTables_data()
    {
        // The control's place in the combo, the number of commands it has and the text of the
        // first. The table holds them all, and each takes a request of its own.
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::newRow("cooling") << 0 << 16 << "15\u00B0C";
        QTest::newRow("heating") << 1 << 21 << "15\u00B0C";
        QTest::newRow("fan speed") << 4 << 16 << "Auto-Cool";
        QTest::newRow("mode") << 5 << 5 << "Cool";
        QTest::newRow("on off") << 6 << 2 << "Off";
    }

    void commandTables()
    {
        QFETCH(int, control);
        QFETCH(int, count);
        QFETCH(QString, first);
        auto page = open(1, 9010, "2.14");
        read(page.get());
        page->controlCombo->setCurrentIndex(control);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->commandTable->QTableWidget::rowCount(), count);
        QCOMPARE(page->commandTable->QTableWidget::item(0, 0)->text(), first);
        // One request for each row; the first byte of the first is the index of AC 1.
        QCOMPARE(sent(device, 0xE0F4).size(), count);
        QCOMPARE(sent(device, 0xE0F4).first().left(1), hex("00"));
    }

    // The mode's commands read with the third silent: none of them shows.
    void commandTableNotWhole()
    {
        auto page = open(1, 9010, "2.14");
        read(page.get());
        // Held by a shared pointer because the condition is kept by the device and also read by
        // the test afterwards.
        auto seen = std::make_shared<QList<QByteArray>>();
        device->setSilentWhen(0xE0F4, [seen](const QByteArray &content) {
            if (!seen->contains(content))
                *seen << content;
            // The place of a content in the list tells which command it is. A repeated try has the
            // same content, keeps the place 2 and stays unanswered too, while the first two
            // commands are answered however often they are asked.
            return seen->indexOf(content) == 2;
        });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->controlCombo->setCurrentIndex(5);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get AC Control Command (Time Out)!"});
        // Three different commands were asked for: the reading stopped at the silent one, and the
        // two commands read before it are not shown as if they were the table.
        QCOMPARE(seen->size(), 3);
        QCOMPARE(page->commandTable->QTableWidget::rowCount(), 0);
    }

    void commandRefusals()
    {
        auto page = open(1, 9010, "2.14");
        read(page.get());
        // The third AC has no commands on this page. The refusal is said when the control is
        // picked, before anything is sent.
        page->acCombo->setCurrentIndex(2);
        QVERIFY(waitIdle(page.get()));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->controlCombo->setCurrentIndex(4);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Only ac 1 and ac 2 are supported!"});
        QCOMPARE(sent(device, 0xE0F4).size(), 0);
        said.clear();
        // The editor for the commands needs a table that was read, so after the refusal it does
        // not open either.
        page->pushButtonACControl_clicked();
        QCOMPARE(messages(said), QStringList{notRead});

        // The keypad's rows come without an index; °F refuses the temperatures.
        auto keypad = open(5, 7070, "2.06");
        // The seventh byte of the keypad's limit record is the unit, here 1 for °F. The keypad
        // asks in the plain form, so the per-unit reply can stay empty.
        device->setResponder(0x1900, widgetReply(hex("10 1e 11 1f 12 20 01 00 00"), QByteArray()));
        read(keypad.get());
        QSignalSpy keypadSaid(keypad.get(), &MyDialog::signalsMessage);
        keypad->controlCombo->setCurrentIndex(0);
        QVERIFY(waitIdle(keypad.get()));
        QCOMPARE(messages(keypadSaid), QStringList{"Don't support the function where the unit of temperature is \u00B0F!"});
        keypad->controlCombo->setCurrentIndex(6);
        QVERIFY(waitIdle(keypad.get()));
        QCOMPARE(keypad->commandTable->QTableWidget::rowCount(), 2);
        // Control value 4 and command 2, without an AC index in front. On and off has no
        // temperature in it and is therefore read in °F as well.
        QCOMPARE(hexOf(sent(device, 0xE0F4).last()), QStringLiteral("04 02"));
        QCOMPARE(keypad->commandTable->QTableWidget::item(0, 3)->text(), QStringLiteral("40"));
    }

    void editorGetsTheNewCommandTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("upb");
        QTest::newRow("9010 1.98") << 9010 << "1.98" << false;
        QTest::newRow("9010 1.99") << 9010 << "1.99" << true;
        QTest::newRow("32812") << 32812 << "1.00" << true;
    }

    void editorGetsTheNewCommandTypes()
    {
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(bool, upb);
        auto page = open(1, type, qPrintable(firmware));
        read(page.get());
        page->controlCombo->setCurrentIndex(6);
        QVERIFY(waitIdle(page.get()));
        // Starts as the opposite of what is expected. If the timer's code did not run, the
        // comparison below would fail instead of passing by chance.
        bool allowed = !upb;
        int value = -1;
        int rowsCopied = -1;
        // The click below comes back only when the editor is closed, so the look at the editor is
        // queued beforehand and runs inside the dialog's own event loop. reject then ends that
        // loop and lets the test go on.
        QTimer::singleShot(0, page.get(), [&] {
            auto *editor = page->findChild<EditACControlCommandDlg *>();
            QVERIFY(editor);
            allowed = editor->allowUPB;
            value = editor->acControlValue;
            rowsCopied = editor->table()->rowCount();
            editor->reject();
        });
        page->pushButtonACControl_clicked();
        QCOMPARE(allowed, upb);
        // The seventh item of the control combo has the control value 4, so the place in the combo
        // and the value on the wire are different numbers.
        QCOMPARE(value, 4);
        QCOMPARE(rowsCopied, 2);
    }

    // ------------------------------------------------------------ the information window

    void windowTabs_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("firmware");
        QTest::addColumn<int>("ac");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<QStringList>("titles");
        const QStringList three{"Temperature Model", "Temperature Range", "Temperature Sensor Monitor Settings"};
        // The rows pair versions around a gate: at 1.11 the type 32802 has all three tabs, at 1.12
        // only one, chosen by whether humidity is asked for. The advanced tab of a 9010 needs both
        // version 2.30 and AC 1. A type that is not known gets the three usual tabs.
        QTest::newRow("426") << 426 << 1.0 << 0 << false << QStringList{"Temperature Model", "Temperature Range"};
        QTest::newRow("32802 1.11") << 32802 << 1.11 << 0 << true << three;
        QTest::newRow("32802 1.12 humidity") << 32802 << 1.12 << 0 << true
                                             << QStringList{"Humidity Sensor Monitor Settings"};
        QTest::newRow("32802 1.12") << 32802 << 1.12 << 0 << false
                                    << QStringList{"Temperature Sensor Monitor Settings"};
        QTest::newRow("9010 2.3 AC 1") << 9010 << 2.3 << 0 << false
                                       << three + QStringList{"AC1 Sensor Advanced Settings"};
        QTest::newRow("9010 2.3 AC 2") << 9010 << 2.3 << 1 << false << three;
        QTest::newRow("9010 2.29") << 9010 << 2.29 << 0 << false << three;
        QTest::newRow("unknown") << 12345 << 9.0 << 0 << true << three;
    }

    void windowTabs()
    {
        QFETCH(int, type);
        QFETCH(double, firmware);
        QFETCH(int, ac);
        QFETCH(bool, humidity);
        QFETCH(QStringList, titles);
        // The titles come from a static function, so neither a window nor the device takes part.
        // The version is narrowed to float as the function takes it, which is where a value such
        // as 1.12 could slip past its gate.
        QCOMPARE(AirConditionerInfoMainPlatform::tabTitles(type, float(firmware), ac, humidity), titles);
    }

    void windowReadsTheCurrentTab()
    {
        auto page = open(1, 9010, "2.30");
        read(page.get());
        page->acCombo->setCurrentIndex(1);
        QVERIFY(waitIdle(page.get()));
        device->clearRequests();
        page->pushButtonOtherSetup_clicked();
        // The window deletes itself some time after it was closed. The guarded pointer turns null
        // then, which the end of the test checks.
        QPointer<AirConditionerInfoMainPlatform> window = page->infoWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("1-2-Hall"));
        QCOMPARE(window->tabWidget->count(), 3);
        // The AC chosen on the page has to reach all tabs, also those that have not read yet,
        // since each asks with its own number.
        for (int i = 0; i < window->tabWidget->count(); ++i)
            QCOMPARE(qobject_cast<AcInfoPage *>(window->pageAt(i))->acNumber, 1);
        QVERIFY(waitIdle(window->pageAt(0)));
        // One question for the firmware means that one tab has read. The others wait until they
        // are shown.
        QCOMPARE(device->requestCount(0xEFFD), 1);
        device->clearRequests();
        window->tabWidget->setCurrentIndex(1);
        QVERIFY(waitIdle(window->pageAt(1)));
        QCOMPARE(asked(device), (QStringList{"EFFD", "E0F8", "1900"}));
        QCOMPARE(sent(device, 0x1900).value(0), hex("01"));

        // Closed during a read: cancelled without a word, the opener told once.
        device->setBehaviour(0xE0F8, B::Silent);
        window->tabWidget->setCurrentIndex(0);
        QVERIFY(window->pageAt(0)->isThreadRunning());
        QSignalSpy closed(window.data(), &AirConditionerInfoMainPlatform::updateStatus);
        QSignalSpy pageSaid(window->pageAt(0), &MyDialog::signalsMessage);
        window->close();
        QCOMPARE(closed.size(), 1);
        QCOMPARE(pageSaid.size(), 0);
        QVERIFY(waitIdle(page.get()));
        // A deletion by deleteLater waits for the event loop. Sending the deferred deletes here
        // makes it happen now, so the pointers can be checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(!page->infoWindow());
        // The opener brought its page up to date (job 10).
        QVERIFY(device->requestCount(0xE0F8) >= 2);
    }

    // ------------------------------------------------------------ the information pages

    void powerSavingForms_data()
    {
        // The firmware decides the length: from 3.18 on the 9010 has one byte more, and the 7070
        // sends its third byte only from 2.03 on. The keypad's record has no status and index in
        // front.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("9010 3.17 combined") << 9010 << "3.17" << "f8 00 01 02" << "00 01 02";
        // The 3 no choice shows is untouched: it goes back as read.
        QTest::newRow("9010 3.18 separate") << 9010 << "3.18" << "f8 00 01 03 01" << "00 01 03 01";
        QTest::newRow("7070 2.00 no tolerance") << 7070 << "2.00" << "01 09 02" << "01 09";
        QTest::newRow("7070 2.03 second byte") << 7070 << "2.03" << "01 09 02" << "01 09 02";
    }

    void powerSavingForms()
    {
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(QString, reply);
        QFETCH(QString, bytes);
        device->setReply(0xEFFD, QByteArray("Kez V") + firmware.toLatin1());
        // The page reads several records that do not matter here. The fallback answers them with a
        // status and zeros, so the chain runs through to the end.
        device->setFallback([](const QByteArray &) { return hex("f8 00 00 00 00 00 00 00 00 00 00"); });
        device->setReply(0x190F, hex(qPrintable(reply)));
        device->setReply(0xE120, hex("00"));
        device->setReply(0x1911, hex("f8"));
        AirConditionerInfoPage0 page;
        page.setDeviceContext(1, 2, type, QStringLiteral("1-2-Hall"), QString(), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.pushButtonPowerSaving_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(hexOf(sent(device, 0x1911).value(0)), bytes);
    }

    void keypadControlLists()
    {
        device->setReply(0xEFFD, QByteArray("Kez V2.06"));
        device->setFallback([](const QByteArray &) { return hex("f8 00 00 00 00 00 00 00 00 00 00"); });
        device->setReply(0xE120, hex("00"));
        // Two fan codes in four slots, one mode code in five.
        device->setReply(0xE124, hex("02 01 03 00 00 01 02 00 00 00 00"));
        device->setReply(0xE126, hex("f8"));
        AirConditionerInfoPage0 page;
        page.setDeviceContext(1, 2, 7070, QStringLiteral("1-2-Hall"), QString(), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QString fans, modes;
        for (size_t i = 0; i < 4; ++i) {
            fans += page.fanBoxes[i]->isChecked() ? '1' : '0';
            modes += page.modeBoxes[i]->isChecked() ? '1' : '0';
        }
        QCOMPARE(fans, QStringLiteral("1010"));   // Low, Medium, High, Auto
        QCOMPARE(modes, QStringLiteral("0010"));  // Cool, Heat, FAN, Auto
        // High alone and Heat alone are left ticked. Both have the code 1.
        for (size_t i = 0; i < 4; ++i) {
            page.fanBoxes[i]->setChecked(i == 2);
            page.modeBoxes[i]->setChecked(i == 1);
        }
        page.pushButtonACControl_clicked();
        QVERIFY(waitIdle(&page));
        // The save has another shape than the reply: a fixed count of 4 with one flag for each fan
        // code, then 5 with one for each mode code. The flag of code 1 is set in both parts.
        QCOMPARE(hexOf(sent(device, 0xE126).value(0)), QStringLiteral("04 00 01 00 00 05 00 01 00 00 00"));
    }

    // The AC information page's records, each one byte short of what the
    // device sends: a failed read, said; nothing of it shown; its Save
    // refused, nothing sent.
    void aRecordOneByteShortIsAFailedRead_data()
    {
        QTest::addColumn<int>("type");
        // The other records of the page are whole, so the message has to come from this one. It is
        // looked for among all that is said and need not be the only one.
        QTest::addColumn<QString>("reply");
        // The keypad's lists: fan count and four slots, mode count and five.
        QTest::newRow("keypad control lists") << 7070 << "02 01 03 00 00 01 02 00 00 00";
        // The AC number, then eight flags.
        QTest::newRow("per-AC control flags") << 6010 << "f8 00 01 00 01 00 01 00 01";
    }

    void aRecordOneByteShortIsAFailedRead()
    {
        QFETCH(int, type);
        QFETCH(QString, reply);
        device->setReply(0xEFFD, QByteArray("Kez V2.06"));
        device->setFallback([](const QByteArray &) { return hex("f8 00 00 00 00 00 00 00 00 00 00"); });
        device->setReply(0xE120, hex("00"));
        device->setReply(0xE0F8, hex("00 00 00 0a 00"));
        device->setReply(0xE124, hex(qPrintable(reply)));
        device->setReply(0xE126, hex("f8"));
        AirConditionerInfoPage0 page;
        page.setDeviceContext(1, 2, type, QStringLiteral("1-2-Hall"), QString(), QString());
        page.show();
        QSignalSpy spoken(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QVERIFY(messages(spoken).contains(QStringLiteral("Failed To Get AirConditioner Control Setting!")));
        for (size_t i = 0; i < 4; ++i) {
            // The keypad's short record does hold the codes for Low, High and FAN. They must not
            // be ticked from a record that is refused.
            QVERIFY(!page.fanBoxes[i]->isChecked());
            QVERIFY(!page.modeBoxes[i]->isChecked());
        }
        spoken.clear();
        page.pushButtonACControl_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spoken), QStringList{notRead});
        QCOMPARE(device->requestCount(0xE126), 0);
    }

    void temperatureSourceForms_data()
    {
        // The plain form holds a source, subnet and device; the long one a channel too. The form
        // with enable flags holds two such sensors, three or four bytes each.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("reply");
        QTest::newRow("plain short") << 6010 << "03 01 14";
        QTest::newRow("plain long") << 6010 << "01 01 14 02";
        QTest::newRow("enable short") << 32812 << "01 01 14 00 01 15";
        QTest::newRow("enable long") << 32812 << "01 01 14 02 01 01 15 03";
    }

    void temperatureSourceForms()
    {
        QFETCH(int, type);
        QFETCH(QString, reply);
        device->setReply(0xEFFD, QByteArray("Kez V3.00"));
        device->setFallback([](const QByteArray &) { return hex("f8 00 00 00 00 00 00 00 00 00 00"); });
        device->setReply(0xE0F8, hex("00 00 00 0a 00"));
        device->setReply(0xA11E, hex(qPrintable(reply)));
        device->setReply(0xA120, hex("f8"));
        AirConditionerInfoPage0 page;
        page.setDeviceContext(1, 2, type, QStringLiteral("1-2-Hall"), QString(), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
        page.pushButtonTemperatureSource_clicked();
        QVERIFY(waitIdle(&page));
        // The Save has to use the form that was read: a device that sent three bytes gets three
        // back, and no channel is added.
        QCOMPARE(hexOf(sent(device, 0xA120).value(0)), reply);
    }

    // A unit byte past °F is said as read (no item current, the code as
    // placeholder) and goes back as read, untouched, passed by Tab or under
    // another group's edit; a pick sends what it shows.
    void unitCodeNoItemNames_data()
    {
        QTest::addColumn<int>("road");   // 0 untouched, 1 Tab pass, 2 a fan box clicked, 3 °C picked, 4 °F picked
        QTest::addColumn<QString>("bytes");
        QTest::newRow("untouched") << 0 << "00 00 00 0a 02";
        QTest::newRow("passed by Tab") << 1 << "00 00 00 0a 02";
        QTest::newRow("a fan box clicked") << 2 << "00 00 00 0a 02";
        QTest::newRow("\u00B0C picked") << 3 << "00 00 00 0a 00";
        QTest::newRow("\u00B0F picked") << 4 << "00 00 00 0a 01";
    }

    void unitCodeNoItemNames()
    {
        QFETCH(int, road);
        QFETCH(QString, bytes);
        device->setReply(0xEFFD, QByteArray("Kez V3.00"));
        device->setFallback([](const QByteArray &) { return hex("f8 00 00 00 00 00 00 00 00 00 00"); });
        // The unit byte is 2, while the combo has items for 0 and 1 only.
        device->setReply(0xE0F8, hex("00 00 00 0a 02"));
        device->setReply(0xE0FA, hex("f8"));
        AirConditionerInfoPage0 page;
        page.setDeviceContext(1, 2, 6010, QStringLiteral("1-2-Hall"), QString(), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.unitCombo->currentIndex(), -1);
        QCOMPARE(page.unitCombo->placeholderText(), QStringLiteral("2"));
        QVERIFY(ChoiceReach::saysAsRead(page.unitCombo));
        if (road == 1) {
            page.unitCombo->setFocus();
            QTest::keyClick(page.unitCombo, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        } else if (road == 2) {
            // The fan boxes belong to another group, so an edit there must not turn the unit into
            // one the user has chosen.
            PageFixture::clickBox(page.fanBoxes[0]);
        } else if (road >= 3) {
            // Roads 3 and 4 stand for the items 0 and 1, °C and °F.
            PageFixture::pick(page.unitCombo, road - 3);
            QVERIFY(!ChoiceReach::saysAsRead(page.unitCombo));
        }
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.pushButtonTemperatureType_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The Save sends the whole broadcast record. Switch, target and calibration 0x0a come back
        // as read, and the last byte alone depends on the road.
        QCOMPARE(hexOf(sent(device, 0xE0FA).value(0)), bytes);
    }

    // A monitor mode no radio names is said as read (no radio ticked, the
    // code beside them) and goes back as read, untouched, passed by Tab or
    // under another field's edit; a radio clicked sends its mode.
    void monitorModeNoRadioNames_data()
    {
        QTest::addColumn<int>("road");   // 0 untouched, 1 Tab pass, 2 show-room box clicked, 3 external clicked
        QTest::addColumn<QString>("bytes");
        // The four entries as they were read. In each row they must go back unchanged behind AC
        // index 01 and the mode.
        const QString entries = QStringLiteral(" 01 01 14 02 00 00 00 00 00 00 00 00 00 00 00 00");
        QTest::newRow("untouched") << 0 << "01 04" + entries;
        QTest::newRow("passed by Tab") << 1 << "01 04" + entries;
        QTest::newRow("show room clicked") << 2 << "01 04" + entries;
        QTest::newRow("external clicked") << 3 << "01 01" + entries;
    }

    void monitorModeNoRadioNames()
    {
        QFETCH(int, road);
        QFETCH(QString, bytes);
        device->setReply(0xEFFD, QByteArray("Kez V2.30"));
        device->setReply(0x1913, hex("f8 01 04 01 01 14 02 00 00 00 00 00 00 00 00 00 00 00 00"));
        device->setReply(0x2024, hex("c0 f8 01"));
        AirConditionerInfoPage2 page;
        page.acNumber = 1;
        page.setDeviceContext(1, 2, 32812, QStringLiteral("1-2-Hall"), QString(), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
        // The array can have a place without a button, so each pointer is checked before it is
        // asked.
        for (ThreadRadioButton *button : page.modeButtons)
            QVERIFY(!button || !button->isChecked());
        QVERIFY(page.modeSaid->isVisible());
        QCOMPARE(page.modeSaid->text(), QStringLiteral("4"));
        if (road == 1) {
            page.modeButtons[0]->setFocus();
            QTest::keyClick(page.modeButtons[0], Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        } else if (road == 2) {
            PageFixture::clickBox(page.showRoomBox);
        } else if (road == 3) {
            QTest::mouseClick(page.modeButtons[1], Qt::LeftButton);
            QVERIFY(page.modeButtons[1]->isChecked());
            // The clicked radio has taken over from the code, so the label with the 4 is hidden.
            QVERIFY(page.modeSaid->isHidden());
        }
        // Both replies are for the saves: the record is accepted first, then the show-room switch.
        // They are set after the read, since the switch is read and written under one operation.
        device->setReply(0x1915, hex("f8"));
        device->setReply(0x2024, hex("c1 f8"));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.pushButtonOk_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(hexOf(sent(device, 0x1915).value(0)), bytes);
    }

    void statusUnitTypesHaveNoSourceOrScreenSaver()
    {
        device->setReply(0xEFFD, QByteArray("Kez V4.00"));
        device->setFallback([](const QByteArray &) { return hex("f8 00 00 00 00 00 00 00 00 00 00"); });
        // For this type the unit comes from its own record, and 1 selects °F. The broadcast
        // record, the temperature source and the screen saver are not asked for at all, and the
        // two groups stay hidden.
        device->setReply(0xE120, hex("01"));
        AirConditionerInfoPage0 page;
        page.setDeviceContext(1, 2, 426, QStringLiteral("1-2-Hall"), QString(), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(asked(device), (QStringList{"EFFD", "E120", "190F", "A116", "E124"}));
        QCOMPARE(page.unitCombo->currentIndex(), 1);
        QVERIFY(!page.sourceGroup->isVisible());
        QVERIFY(!page.oledGroup->isVisible());
    }

    void blackOutForAnotherAcStopsTheRead()
    {
        device->setReply(0xEFFD, QByteArray("Kez V3.00"));
        device->setFallback([](const QByteArray &) { return hex("f8 00 00 00 00 00 00 00 00 00 00"); });
        // The reply is whole but names index 01, while the page shows AC 1, index 00.
        device->setReply(0xA116, hex("f8 01 01"));
        device->setReply(0xA118, hex("f8"));
        AirConditionerInfoPage0 page;
        page.setDeviceContext(1, 2, 6010, QStringLiteral("1-2-Hall"), QString(), QString());
        page.show();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Failed To Get Black Out Setting!"});
        // The fan and mode flags come after this record in the chain, so they are not asked for
        // once it has failed.
        QCOMPARE(device->requestCount(0xE124), 0);
        said.clear();
        page.pushButtonBlackOut_clicked();
        QCOMPARE(messages(said), QStringList{notRead});
        QCOMPARE(device->requestCount(0xA118), 0);
    }

    void vrfRoomTemperatureGate_data()
    {
        QTest::addColumn<double>("firmware");
        QTest::addColumn<bool>("shown");
        // The gate has a gap: 1.99 has the radio, 2.01 has not, and 2.02 has it again. A single
        // comparison with one version cannot give this.
        QTest::newRow("6010 1.99") << 1.99 << true;
        QTest::newRow("6010 2.01") << 2.01 << false;
        QTest::newRow("6010 2.02") << 2.02 << true;
    }

    void vrfRoomTemperatureGate()
    {
        QFETCH(double, firmware);
        QFETCH(bool, shown);
        // The rule is checked by itself first and then on a page that has read the version, so an
        // error in the reading of the version would be told from one in the rule.
        QCOMPARE(AirConditionerInfoPage2::supportsVrfRoomTemperature(DeviceState{6010, float(firmware), QString()}),
                 shown);
        // Always two decimals, as a panel writes its version: 1.99 becomes "1.99" and not a longer
        // fraction.
        device->setReply(0xEFFD, QByteArray("Kez V") + QByteArray::number(firmware, 'f', 2));
        device->setReply(0x1913, hex("f8 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
        AirConditionerInfoPage2 page;
        page.setDeviceContext(1, 2, 6010, QStringLiteral("1-2-Hall"), QString(), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.modeButtons[3]->isVisible(), shown);
    }

    void showRoomSwitchFollowsAnAcceptedRecord()
    {
        device->setBehaviour(0x1915, B::Refuse);
        AirConditionerInfoPage2 page;
        readMonitor(page);
        QVERIFY(page.modeButtons[3]->isChecked());
        // In the mode for the VRF's room temperature one sensor is in use. Its box is ticked and
        // cannot be unticked, the channel field belongs to it, and the boxes of the other sensors
        // are hidden.
        QVERIFY(page.sensorBoxes[0]->isChecked() && !page.sensorBoxes[0]->isEnabled());
        QVERIFY(page.sensorEdits[0][2]->isVisible() && !page.sensorBoxes[1]->isVisible());
        QVERIFY(page.showRoomBox->isChecked());
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.pushButtonOk_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Failed To Save Temperature Sensor Monitor Setting!"});
        // The switch is written after the record. With the record refused, it is not sent, so the
        // device does not end up with half of the page.
        QCOMPARE(sent(device, 0x2024, hex("c1")).size(), 0);
        // The refusing behaviour has to be taken back as well as the reply set; the second try is
        // then accepted and both writes go.
        device->setReply(0x1915, hex("f8"));
        device->setBehaviour(0x1915, B::Answer);
        device->setReply(0x2024, hex("c1 f8"));
        said.clear();
        page.pushButtonOk_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(hexOf(sent(device, 0x1915).last()), QStringLiteral("01 03 01 01 14 02 00 00 00 00 00 00 00 00 00 00 00 00"));
        QCOMPARE(hexOf(sent(device, 0x2024, hex("c1")).value(0)), QStringLiteral("c1 01"));
    }

    // The sensor record read a byte short: the modes and the switch take no
    // clicks, and the Save sends nothing.
    void monitorTakesNoInputOverAFailedRead()
    {
        AirConditionerInfoPage2 page;
        readMonitor(page);
        QVERIFY(page.modeButtons[3]->isChecked());
        // Eighteen bytes where nineteen are needed. The page was read well before, so the modes
        // and the switch did take clicks until now.
        device->setReply(0x1913, hex("f8 01 03 01 01 14 02 00 00 00 00 00 00 00 00 00 00 00"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        // The click is made at the radio itself, and the state afterwards shows whether it took
        // it. No mode is ticked after the failed read, so a tick here could only come from the
        // click.
        PageFixture::clickBox(page.modeButtons[0]);
        QVERIFY(!page.modeButtons[0]->isChecked());
        PageFixture::clickBox(page.showRoomBox);
        QVERIFY(!page.showRoomBox->isChecked());
        saveSendsNothing(&page, QStringLiteral("Temperature Sensor Monitor Settings"), 0x1915);
    }

    // A Stop during the sensor record's write names the switch's write too:
    // the switch goes only after the record.
    void stopDuringTheMonitorNamesTheSwitch()
    {
        AirConditionerInfoPage2 page;
        readMonitor(page);
        QVERIFY(page.showRoomBox->isChecked());
        // The record's write is held without an answer. The switch has not been sent at this
        // point, and a Stop has to report both.
        device->holdOperation(0x1915);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        device->clearRequests();
        page.pushButtonOk_clicked();
        QVERIFY(PageFixture::stopWhileHeld(&page, device));
        QCOMPARE(messages(said), QStringList{"The save was interrupted, please read the device again! Not Sent: Save "
                                             "Temperature Sensor Monitor Setting, Save Show Room Temperature"});
        QCOMPARE(sent(device, 0x2024, hex("c1")).size(), 0);
    }

    void humidityMonitorNamesItsAc()
    {
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
        // After 98 and the status come index 0, mode 2 and the entries. The first is enabled,
        // subnet 1, device 0x1e = 30, channel 3.
        device->setReply(0x2024, hex("98 f8 00 02 01 01 1e 03 00 00 00 00 00 00 00 00 00 00 00 00"));
        AirConditionerInfoPage4 page;
        page.setDeviceContext(1, 2, 33076, QStringLiteral("1-2-Hall"), QString(), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QVERIFY(page.modeButtons[2]->isChecked());
        QVERIFY(page.sensorBoxes[0]->isChecked() && page.sensorBoxes[3]->isVisible());
        QCOMPARE(page.sensorEdits[0][1]->text(), QStringLiteral("30"));
        // A save answered for another AC is a failure.
        device->setReply(0x2024, hex("99 f8 01"));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.pushButtonOk_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Failed To Save Humidity Sensor Monitor Setting!"});
        // The write did go out whole. What is refused is the answer, not the sending.
        QCOMPARE(hexOf(sent(device, 0x2024, hex("99")).value(0)),
                 QStringLiteral("99 00 02 01 01 1e 03 00 00 00 00 00 00 00 00 00 00 00 00"));
    }

    // A sensor the AC takes its temperature or humidity from is a device on
    // the bus: a subnet or device typed above 254 is refused, one held as
    // 255 goes back as read.
    void sensorAddressesAreNeverBroadcast_data()
    {
        // The first column chooses between the monitor page and the temperature source group of
        // another page; row and column then find the field. An empty last column means that
        // nothing may be sent.
        QTest::addColumn<bool>("monitor");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("source subnet 300") << false << 1 << 0 << "300" << "";
        QTest::newRow("humidity device 255") << false << 0 << 1 << "255" << "";
        // The channel is edited in the row whose device is held as 255. The edit must not make the
        // untouched 255 count as typed: it goes back as ff beside the new 09.
        QTest::newRow("humidity channel 9, source device held 255")
            << false << 0 << 2 << "9" << "01 01 ff 02 01 01 15 09";
        QTest::newRow("monitor sensor 1 device 300") << true << 0 << 1 << "300" << "";
        QTest::newRow("monitor sensor 2 subnet 255") << true << 1 << 0 << "255" << "";
        QTest::newRow("monitor sensor 1 device 254")
            << true << 0 << 1 << "254" << "99 00 02 01 01 fe 03 00 00 00 00 00 00 00 00 00 00 00 00";
    }

    void sensorAddressesAreNeverBroadcast()
    {
        QFETCH(bool, monitor);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        std::unique_ptr<AcInfoPage> page;
        ThreadLineEdit *edit = nullptr;
        quint16 write = 0xA120;
        if (monitor) {
            device->setReply(0xEFFD, QByteArray("Kez V1.00"));
            // Reads begin with 98 and get the record. The write is answered with its own first
            // byte, the status and the AC index it carried, so the page can accept it.
            device->setResponder(0x2024, [](const QByteArray &request) {
                const QByteArray content = BusRequests::contentOf(request);
                return content.startsWith(char(0x98)) ? hex("98 f8 00 02 01 01 1e 03 00 00 00 00 00 00 00 00 00 00 00 00")
                                                      : content.left(1) + hex("f8") + content.mid(1, 1);
            });
            auto made = std::make_unique<AirConditionerInfoPage4>();
            // The field is fetched while the page's real type is at hand. The pointer stays good
            // after the move below, because only the ownership moves and not the page.
            edit = made->sensorEdits[size_t(row)][size_t(column)];
            made->setDeviceContext(1, 2, 33076, QStringLiteral("1-2-Hall"), QString(), QString());
            page = std::move(made);
            write = 0x2024;
        } else {
            device->setReply(0xEFFD, QByteArray("Kez V3.00"));
            device->setFallback([](const QByteArray &) { return hex("f8 00 00 00 00 00 00 00 00 00 00"); });
            device->setReply(0xE0F8, hex("00 00 00 0a 00"));
            device->setReply(0xA11E, hex("01 01 ff 02 01 01 15 03"));
            device->setReply(0xA120, hex("f8"));
            auto made = std::make_unique<AirConditionerInfoPage0>();
            edit = made->sensorEdits[size_t(row)][size_t(column)];
            made->setDeviceContext(1, 2, 32812, QStringLiteral("1-2-Hall"), QString(), QString());
            page = std::move(made);
        }
        page->show();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        PageFixture::typeInto(edit, typed);
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        // The page is held by its base class, which has no such Save. The flag that chose the type
        // when it was made chooses the cast here.
        if (monitor)
            static_cast<AirConditionerInfoPage4 *>(page.get())->pushButtonOk_clicked();
        else
            static_cast<AirConditionerInfoPage0 *>(page.get())->pushButtonTemperatureSource_clicked();
        QVERIFY(waitIdle(page.get()));
        const QList<QByteArray> out = sent(device, write);
        QCOMPARE(out.isEmpty() ? QString() : hexOf(out.value(0)), saved);
        QCOMPARE(messages(said), QStringList{saved.isEmpty() ? "Please input subnet id and device id!" : "Success!"});
    }

    // The mood sensors tab over a read that never answered: its fields are
    // empty because nothing was read, and the Save says so.
    void moodSensorsSayNotReadOverAFailedRead()
    {
        device->setReply(0xEFFD, QByteArray("Kez V2.30"));
        // The operation is silent as a whole, so already the first block is missing and the page
        // has nothing of the table.
        device->setBehaviour(0x2024, SimDevice::Behaviour::Silent);
        AirConditionerInfoPage3 page;
        page.setDeviceContext(1, 2, 9010, QStringLiteral("1-2-Hall"), QString(), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
        device->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.pushButtonOk_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
        // No request of any kind goes, so the Save neither writes nor tries to read first.
        QCOMPARE(device->requests().size(), 0);
    }

    // The unit read a byte short: no limit slider moves under the keys, and
    // the Save sends nothing.
    void rangeTakesNoInputOverAFailedUnitRead()
    {
        AirConditionerInfoPage1 page;
        openRange(page, hex("14 1a 10 1e 12 1c 07 09"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.sliders[0]->value(), 20);
        // The record ends before its fifth byte, the unit. Without it the page cannot tell in
        // which unit the limits are, so the limits read before must not be open to changes.
        device->setReply(0xE0F8, hex("00 00 00 0a"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        // A disabled slider does not take the key. The value is compared with itself before and
        // after, so the test does not depend on where the sliders stand after the failed read.
        for (ThreadSlider *slider : page.sliders) {
            const int at = slider->value();
            QTest::keyClick(slider, Qt::Key_Right);
            QCOMPARE(slider->value(), at);
        }
        saveSendsNothing(&page, QStringLiteral("Temperature Range"), 0x1902);
    }

    void rangeKeepsItsTrailingBytes()
    {
        AirConditionerInfoPage1 page;
        // The pairs are cool 20 and 26, heat 16 and 30, auto 18 and 28. The bytes 07 and 09 have
        // no editor, so they can only return if the page keeps them.
        openRange(page, hex("14 1a 10 1e 12 1c 07 09"));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        // Before a read nothing is written.
        page.pushButtonOk_clicked();
        QCOMPARE(messages(said), QStringList{notRead});
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.sliders[0]->value(), 20);
        QCOMPARE(page.labels[1]->text(), QStringLiteral("26 \u00B0C"));
        // Cool's low limit is dragged far past its high limit and stops at it, at 26. Both go out
        // as 1a.
        PageFixture::slideTo(page.sliders[0], 40);
        QCOMPARE(page.sliders[0]->value(), 26);
        said.clear();
        page.pushButtonOk_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(hexOf(sent(device, 0x1902).value(0)), QStringLiteral("00 1a 1a 10 1e 12 1c 07 09"));
    }

    // Limits past the sliders' ends show in the labels and go back as read
    // while their sliders are left alone; a moved slider sends its value,
    // and the next save starts from what the last one sent.
    void rangeLimitsPastTheSlidersGoBackAsRead()
    {
        AirConditionerInfoPage1 page;
        // 0x3d is 61 and 0x5f is 95, both beyond what the sliders reach. The labels show the bytes
        // read, while the sliders can only stand at their ends.
        openRange(page, hex("3d 5f 10 1e 12 1c 07 09"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.labels[0]->text(), QStringLiteral("61 \u00B0C"));
        QCOMPARE(page.labels[1]->text(), QStringLiteral("95 \u00B0C"));
        QVERIFY(page.sliders[1]->value() < 95);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.pushButtonOk_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(hexOf(sent(device, 0x1902).value(0)), QStringLiteral("00 3d 5f 10 1e 12 1c 07 09"));

        // Heat's high limit goes from 30 to 29, 0x1d. The two limits past their sliders are still
        // untouched and go back as 3d and 5f.
        PageFixture::slideTo(page.sliders[3], 29);
        page.pushButtonOk_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(hexOf(sent(device, 0x1902).value(1)), QStringLiteral("00 3d 5f 10 1d 12 1c 07 09"));
        PageFixture::slideTo(page.sliders[2], 17);
        page.pushButtonOk_clicked();
        QVERIFY(waitIdle(&page));
        // Heat's low limit of 17 is 0x11. The 1d sent before is still there although the page has
        // not read again, so a Save becomes the base of the next one.
        QCOMPARE(hexOf(sent(device, 0x1902).value(2)), QStringLiteral("00 3d 5f 11 1d 12 1c 07 09"));
    }

    // The pair rule holds against what goes out: a limit left as read past
    // its slider's reach counts as its byte, so the limit moved stops at
    // its slider's end, and a pair that would go out inverted is refused
    // with nothing sent.
    void rangePairRuleUsesTheHeldValue_data()
    {
        QTest::addColumn<char>("unit");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("moved");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("saved");   // empty: refused
        // Auto's high limit is to go to 59 while its low one is held at 61. The pair rule pushes
        // the high limit up, but its slider ends before 61, so the pair stays inverted and the
        // Save is refused.
        QTest::newRow("auto high under a held low of 61 C")
            << char(0) << hex("10 1e 12 1c 3d 5f 07 09") << 5 << 59 << "" << "";
        QTest::newRow("cool high under a held low of 70 C")
            << char(0) << hex("46 50 12 1c 10 1e 07 09") << 1 << 20 << "" << "";
        QTest::newRow("heat low over a held high of 20 F")
            << char(1) << hex("30 40 28 14 40 50 07 09") << 2 << 90 << "" << "";
        // The other way round there is no conflict: 18 is below the held 95, so the slider stays
        // where it was put, and the 5f goes back as read beside the new 12.
        QTest::newRow("auto low under a held high of 95 C")
            << char(0) << hex("10 1e 12 1c 14 5f 07 09") << 4 << 18 << "18 \u00B0C" << "00 10 1e 12 1c 12 5f 07 09";
    }

    void rangePairRuleUsesTheHeldValue()
    {
        QFETCH(char, unit);
        QFETCH(QByteArray, record);
        QFETCH(int, slider);
        QFETCH(int, moved);
        QFETCH(QString, label);
        QFETCH(QString, saved);
        AirConditionerInfoPage1 page;
        openRange(page, record);
        // The unit is the fifth byte and differs by row, so it replaces the record that openRange
        // had set. A char of 0 is appended as a byte like any other.
        device->setReply(0xE0F8, hex("00 00 00 0a") + unit);
        page.refresh();
        QVERIFY(waitIdle(&page));
        ThreadSlider *moving = page.sliders[size_t(slider)];
        PageFixture::slideTo(moving, moved);
        // Stopped at the slider's end: the label says what the slider holds.
        QCOMPARE(page.labels[size_t(slider)]->text(),
                 label.isEmpty() ? QStringLiteral("%1 %2").arg(moving->value()).arg(unit ? "\u00B0F" : "\u00B0C")
                                 : label);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.pushButtonOk_clicked();
        QVERIFY(waitIdle(&page));
        if (saved.isEmpty()) {
            // Being at an end shows that the slider gave way as far as it could before the Save
            // was refused.
            QVERIFY(moving->value() == moving->minimum() || moving->value() == moving->maximum());
            QCOMPARE(messages(said), QStringList{"The temperature min can not be greater than the temperature max,"
                                                 "Please select temperature again!"});
            QCOMPARE(sent(device, 0x1902).size(), 0);
        } else {
            QCOMPARE(messages(said), QStringList{"Success!"});
            QCOMPARE(hexOf(sent(device, 0x1902).value(0)), saved);
        }
    }

    // A key or a wheel turn at a limit slider's end moves nothing but marks
    // the slider: the limit then goes out as what the slider holds, and the
    // label shows it before and after the Save (9010 at 3.50: 0 to 60 °C,
    // 32 to 140 °F).
    void rangeKeyAtTheSlidersEndSendsWhatItHolds_data()
    {
        QTest::addColumn<char>("unit");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("key");   // 0: a wheel turn toward the end
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("saved");
        // Cool's low limit is 0x3c = 60, the end of its slider in °C. Several of the other limits
        // lie past their sliders, so they also show that the untouched ones go back as read.
        const QByteArray celsius = hex("3c 56 32 5f 3b 8c ab cd");
        const QString coolLow60 = QStringLiteral("00 3c 56 32 5f 3b 8c ab cd");
        // keysPastEnd gives the keys and the wheel turn that lead towards one end, with a name for
        // each. A loop makes one row of data from each.
        for (const auto &key : PageFixture::keysPastEnd(true))
            QTest::addRow("%s at cool low's maximum 60 C", key.first)
                << char(0) << celsius << 0 << int(key.second) << "60 \u00B0C" << coolLow60;
        // Held one past the slider's reach: touched, the slider's end goes.
        QTest::newRow("Right at cool low held at 61 C") << char(0) << hex("3d 56 32 5f 3b 8c ab cd") << 0
                                                        << int(Qt::Key_Right) << "60 \u00B0C"
                                                        << "00 3c 56 32 5f 3b 8c ab cd";
        // In °F the ends are 32 and 140: 0x20 for cool's and heat's low limit and 0x8c for auto's
        // high one. The values fit the sliders, so the touched limit goes out with the same byte
        // it came with.
        const QByteArray fahrenheit = hex("20 50 20 56 40 8c ab cd");
        const QString asRead = QStringLiteral("00 20 50 20 56 40 8c ab cd");
        for (const auto &key : PageFixture::keysPastEnd(false)) {
            QTest::addRow("%s at cool low's minimum 32 F", key.first)
                << char(1) << fahrenheit << 0 << int(key.second) << "32 \u00B0F" << asRead;
            QTest::addRow("%s at heat low's minimum 32 F", key.first)
                << char(1) << fahrenheit << 2 << int(key.second) << "32 \u00B0F" << asRead;
        }
        for (const auto &key : PageFixture::keysPastEnd(true))
            QTest::addRow("%s at auto high's maximum 140 F", key.first)
                << char(1) << fahrenheit << 5 << int(key.second) << "140 \u00B0F" << asRead;
    }

    void rangeKeyAtTheSlidersEndSendsWhatItHolds()
    {
        QFETCH(char, unit);
        QFETCH(QByteArray, record);
        QFETCH(int, slider);
        QFETCH(int, key);
        QFETCH(QString, label);
        QFETCH(QString, saved);
        AirConditionerInfoPage1 page;
        openRange(page, record);
        // Replaces the version that openRange gave, before the first refresh. The sliders' ends
        // named in the rows belong to this version.
        device->setReply(0xEFFD, QByteArray("Kez V3.50"));
        device->setReply(0xE0F8, hex("00 00 00 0a") + unit);
        page.refresh();
        QVERIFY(waitIdle(&page));
        ThreadSlider *end = page.sliders[size_t(slider)];
        QVERIFY(end->value() == end->maximum() || end->value() == end->minimum());
        const int held = end->value();
        PageFixture::pressSlider(end, Qt::Key(key));
        QCOMPARE(end->value(), held);
        // The slider has not moved, so Qt reports no new value. The mark is the only trace of the
        // key, and the Save depends on it.
        QVERIFY(UserMark::isMarked(end));
        // The label is waited for, as it may be brought up to date a little after the key.
        QTRY_COMPARE(page.labels[size_t(slider)]->text(), label);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.pushButtonOk_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(hexOf(sent(device, 0x1902).value(0)), saved);
        // After the Save the slider and its label show what went.
        QCOMPARE(end->value(), held);
        QCOMPARE(page.labels[size_t(slider)]->text(), label);
    }

    // The AC's address and the slave's panel are devices on the bus: a number
    // typed above 254 (255 reaches every device) is refused; one the device
    // holds goes back as read.
    void addressesAreNeverBroadcast_data()
    {
        QTest::addColumn<bool>("slave");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("type subnet 300") << false << 0 << "300" << "";
        QTest::newRow("type device 255") << false << 1 << "255" << "";
        // 254 is the highest number taken, 0xfe on the wire. Together with the refused 255 it
        // fixes the limit from both sides.
        QTest::newRow("type device 254") << false << 1 << "254" << "00 01 fe 02 01 05 06";
        QTest::newRow("panel device 300") << true << 1 << "300" << "";
        QTest::newRow("panel subnet 255") << true << 0 << "255" << "";
        QTest::newRow("panel subnet 254") << true << 0 << "254" << "01 01 fe 1e 02";
    }

    void addressesAreNeverBroadcast()
    {
        QFETCH(bool, slave);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        // The slave setting is tried on one page and the type setting on another, with a version
        // from which the Modbus bytes are sent along.
        auto page = slave ? open(9, 32936, "1.00") : open(1, 9010, "2.02");
        read(page.get());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        // Indexed by the flag and the field's number: the first line holds the AC's own address,
        // the second the slave's panel.
        ThreadLineEdit *edits[2][2] = {{page->subnetEdit, page->deviceEdit},
                                       {page->panelSubnetEdit, page->panelDeviceEdit}};
        PageFixture::typeInto(edits[slave][field], typed);
        save(page.get(), slave ? QStringLiteral("Slave Setting") : QStringLiteral("AC Type Setting"))->click();
        QVERIFY(waitIdle(page.get()));
        const QList<QByteArray> out = sent(device, slave ? 0xE0EA : 0xE0E6);
        QCOMPARE(out.isEmpty() ? QString() : hexOf(out.value(0)), saved);
        QCOMPARE(messages(said), QStringList{saved.isEmpty() ? "Please input subnet id and device id!" : "Success!"});
    }

    // A sensor's subnet or device typed above 254 is refused, also when the
    // mood it was typed in is no longer shown; one the device holds goes back.
    void moodSensorNumbersAreNeverBroadcast_data()
    {
        // The last column is the start of the first block sent: 4b, block 0, the switch, the
        // current mood, then sensor 1 with enabled, subnet, device and channel. The fifth and
        // later bytes show that an edit lands in the mood it was typed in.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("away");
        QTest::addColumn<QString>("saved");
        QTest::newRow("subnet 300") << 0 << "300" << false << QString();
        QTest::newRow("subnet 255") << 0 << "255" << false << QString();
        QTest::newRow("device 255") << 1 << "255" << false << QString();
        QTest::newRow("device 255, another mood shown") << 1 << "255" << true << QString();
        QTest::newRow("device 254") << 1 << "254" << false << "4b 00 01 00 01 01 fe 04";
        QTest::newRow("subnet 254, another mood shown") << 0 << "254" << true << "4b 00 01 01 01 fe 20 04";
    }

    void moodSensorNumbersAreNeverBroadcast()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(bool, away);
        QFETCH(QString, saved);
        AirConditionerInfoPage3 page;
        readMoods(page, 0);
        QCOMPARE(page.moodCombo->currentIndex(), 0);
        PageFixture::typeInto(page.sensorEdits[0][size_t(field)], typed);
        // Another mood is shown when the Save is made, so the typed number is no longer in an
        // editor. The check has to cover the whole table and not only what is on the page.
        if (away)
            PageFixture::pick(page.moodCombo, 1);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        device->clearRequests();
        save(&page, QStringLiteral("Temperature Sensor Moods Settings"))->click();
        QVERIFY(waitIdle(&page));
        const QList<QByteArray> blocks = sent(device, 0x2024, hex("4b"));
        // Block 0 holds the mood the number was typed in, also when mood 2 is shown. Its eight
        // first bytes are enough to see the header and the one sensor.
        QCOMPARE(blocks.isEmpty() ? QString() : hexOf(blocks.at(0).left(8)), saved);
        QCOMPARE(messages(said), QStringList{saved.isEmpty() ? "Please input subnet id and device id!" : "Success!"});
    }

    // The moods read again, the four first blocks answered and the last
    // failing: nothing of the table shows, and no editor of it, the mood
    // combo (the current mood the Save sends) included, moves under a key.
    void moodsHeldOverTheirLastBlockFailed_data()
    {
        QTest::addColumn<QByteArray>("lastBlock");
        // Seven bytes of header and 63 of the 64 the block needs. The other row refuses the block
        // with the status f5 instead of f8.
        QTest::newRow("a byte short") << hex("4a 04 f8 00 00 01 02") + QByteArray(63, '\0');
        QTest::newRow("refused") << hex("4a 04 f5");
    }

    void moodsHeldOverTheirLastBlockFailed()
    {
        QFETCH(QByteArray, lastBlock);
        AirConditionerInfoPage3 page;
        readMoods(page, 2);
        QCOMPARE(page.moodCombo->currentIndex(), 2);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        // The second read runs on the page that already shows a table, so what is empty afterwards
        // was really cleared.
        readMoods(page, 2, lastBlock);
        QCOMPARE(messages(said), QStringList{"Failed To Get Temperature Sensor Moods Setting!"});
        QCOMPARE(page.moodCombo->currentIndex(), -1);
        // A combo without a current item would go to its first one on this key, and the Save would
        // then send that as the current mood. The combo must therefore be off.
        QTest::keyClick(page.moodCombo, Qt::Key_Down);
        QCOMPARE(page.moodCombo->currentIndex(), -1);
        QVERIFY(!page.moodCombo->isEnabled());
        QVERIFY(!page.enableBox->isEnabled());
        QVERIFY(!page.enableBox->isChecked());
        for (size_t sensor = 0; sensor < page.sensorBoxes.size(); ++sensor) {
            QVERIFY(!page.sensorBoxes[sensor]->isEnabled());
            QCOMPARE(page.sensorEdits[sensor][1]->text(), QString());
        }
    }

    void moodsSaveOnlyAWholeTable()
    {
        AirConditionerInfoPage3 page;
        readMoods(page, 2);
        QVERIFY(page.enableBox->isChecked());
        QCOMPARE(page.moodCombo->currentIndex(), 2);
        // Mood 3 is the first of block 1.
        QCOMPARE(page.sensorEdits[0][1]->text(), QStringLiteral("33"));
        PageFixture::pick(page.moodCombo, 0);
        QCOMPARE(page.sensorEdits[0][1]->text(), QStringLiteral("32"));
        // The edit is made in mood 1; going to mood 3 and back must bring it up again, so edits
        // are kept in the table and not only in the fields.
        PageFixture::typeInto(page.sensorEdits[0][1], QStringLiteral("99"));
        PageFixture::pick(page.moodCombo, 2);
        PageFixture::pick(page.moodCombo, 0);
        QCOMPARE(page.sensorEdits[0][1]->text(), QStringLiteral("99"));
        page.pushButtonOk_clicked();
        QVERIFY(waitIdle(&page));
        const QList<QByteArray> blocks = sent(device, 0x2024, hex("4b"));
        // All five blocks go, although one sensor in the first was changed. The first carries 0x63
        // = 99 as device and 00 as current mood, the one chosen in the combo.
        QCOMPARE(blocks.size(), 5);
        QCOMPARE(hexOf(blocks.at(0).left(8)), QStringLiteral("4b 00 01 00 01 01 63 04"));
    }
};

// Makes the program's main with an application object for widgets and runs the private slots of
// the class. As the class with Q_OBJECT stands in this source and not in a header, the generated
// code has to be included below it.
QTEST_MAIN(TestAcPages)
#include "tst_acpages.moc"
