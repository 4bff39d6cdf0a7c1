// The floor-heat family end to end against the simulated device: the gates of
// the four members at their thresholds, where job 1 stops, the bytes a save
// keeps, and the heater's project row read back with sqlite3.
#include "acscheduletemplate0.h"
#include "broadcastsocket.h"
#include "busrequests.h"
#include "cppsqlite3db.h"
#include "fhscheduletemplate0.h"
#include "fieldeditor.h"
#include "floorheater.h"
#include "floorheattemplates.h"
#include "globals.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {

using namespace BusRequests;
using PageFixture::messages;
using PageFixture::waitIdle;

// Loopback address the simulated device answers on. init() opens the bus on the same address, so a
// request from a page reaches the device without leaving the machine.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
// Exact text a page reports when Save is pressed with no good read behind it. Tests compare the
// whole string, so its spacing and capitals count, including the missing space after each comma.
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

// Turns each matching request into a length by adding 11 to its content size, the unit the length
// columns of gates_data() use: 26 content bytes count as 37. With a lead given, only requests
// whose content starts with it are measured.
QList<int> lengths(const SimDevice *device, quint16 operation, const QByteArray &lead = QByteArray())
{
    QList<int> out;
    for (const QByteArray &content : sent(device, operation, lead))
        out << content.size() + 11;
    return out;
}

// A responder that sees the request's content only.
template<typename Fn>
SimDevice::Responder byContent(Fn fn)
{
    // The returned lambda holds its own copy of fn. What fn itself captured by reference is not
    // copied, so such a local has to live as long as the device may still answer.
    return [fn](const QByteArray &datagram) { return fn(contentOf(datagram)); };
}

// Keeps the order in which the device recorded the requests and repeats duplicates, so comparing
// the list checks the sequence as well as the set of operations.
QList<int> operations(const SimDevice *device)
{
    QList<int> out;
    for (const QByteArray &datagram : device->requests())
        out << operationOf(datagram);
    return out;
}

// Runs the sqlite3 command line tool on the project file, so a test sees what a separate process
// can read and not what the program's own connection believes. Columns come back separated by a
// bar and NULL as nothing between two bars. When the tool does not run, the result is an empty
// string.
QString rows(const QString &sql)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {workDatabase.databaseName(), sql});
    sqlite.waitForFinished(10000);
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

// The id is left out because a newly added row gets one the test does not choose. Ordering by
// device and channel makes the expected text independent of the order in which rows were inserted.
const QString heaterRows = QStringLiteral(
    "select air_conditioner_no,air_conditioner_type,remark,subnet_id,device_id,channel,status,mode,speed,"
    "current_temperature,current_cool_temperature,current_heat_temperature,current_auto_temperature,"
    "current_dry_temperature,temperature_unit,function,high_limit,low_limit,room_temperature,room_temperature_type,"
    "original_type,version,room_id from tbl_project_air_conditioner order by device_id,channel");

// The 27-byte parameter record the device keeps: bytes the page never edits
// are 0xAA, 0xBB and 0x50 + i.
QByteArray parameterRecord()
{
    // Bytes 0 to 4. The two leading ones belong to no field; 01 02 03 are the subnet, device and
    // channel of the control address, which is why tests patch index 3 to change the device.
    QByteArray record = hex("aa bb 01 02 03");
    // Gives bytes 5 to 16 the values 0x55 to 0x60. All twelve differ, so a save that shifts, swaps
    // or drops one of them no longer compares equal.
    for (int i = 5; i <= 16; ++i)
        record += char(0x50 + i);
    // Bytes 17 to 26, which bring the record to 27. The very last one travels only on devices that
    // show the object type: without it a save carries 26 bytes.
    record += hex("01 01 04 05 06 00 07 08 09 01");
    return record;
}

// The protected parts of a floor-heat page, reached through member pointers
// (the page is no Access).
struct Probe
{
    // The pointers are borrowed from the page and die with it, so a probe must not outlive its
    // page. Access::of() fills these fields by position; a field added or moved here has to be
    // added or moved there too. Members a kind of page does not have may be null, hence the checks
    // in gates().
    const FloorHeatPage *page;
    ThreadComboBox *heaterCombo;
    ThreadLineEdit *nameEdit;
    Block *parameterBlock;
    Block *rangeBlock;
    Block *enableBlock;
    ThreadComboBox *roomCombo;
    Block *slaveBlock;
    Block *toleranceBlock;
    ThreadComboBox *toleranceCombo;
    QPushButton *projectSave;
    ThreadComboBox *slaveCombo;

    // Index 0 is the low limit and 1 the high limit, the same numbering limitText() uses.
    ThreadSlider *slider(int which) const;
    // The text beside a limit's slider.
    QString limitText(int which) const;
};

// Serves only as a place from which protected members may be named; no Access object is ever made.
// The language lets a derived class form a pointer to an inherited protected member through its
// own name, and the resulting pointer has the base class type, so it can be applied to a plain
// FloorHeatPage without a cast.
struct Access : FloorHeatPage
{
    static std::unique_ptr<Probe> of(FloorHeatPage *page)
    {
        // Positional initialisation in the order of Probe's fields. Several neighbours share the
        // type Block or ThreadComboBox, so two swapped entries would still compile and quietly
        // point a test at the wrong widget.
        return std::make_unique<Probe>(Probe{
            page, page->*(&Access::heaterCombo), page->*(&Access::nameEdit), page->*(&Access::parameterBlock),
            page->*(&Access::rangeBlock), page->*(&Access::enableBlock), page->*(&Access::roomCombo),
            page->*(&Access::slaveBlock), page->*(&Access::toleranceBlock), page->*(&Access::toleranceCombo),
            page->*(&Access::projectSave), page->*(&Access::slaveCombo)});
    }
    // The same member pointer route for a protected function: the pointer is formed through Access
    // and then called on the page.
    static ThreadSlider *sliderOf(const FloorHeatPage *page, int which) { return (page->*(&Access::slider))(which); }
    static QString labelOf(const FloorHeatPage *page, int which) { return (page->*(&Access::valueLabels))[which]->text(); }
};

QString Probe::limitText(int which) const
{
    // Defined down here and not inside Probe, because the call needs Access to be complete, while
    // Access::of() in turn needs Probe to be complete.
    return Access::labelOf(page, which);
}

ThreadSlider *Probe::slider(int which) const
{
    return Access::sliderOf(page, which);
}

// Unlike Access this is really instantiated: the tests create a ScheduleProbe as the page itself,
// and the using declarations make the inherited protected widgets public on it.
struct ScheduleProbe : FHScheduleTemplate0
{
    using FHScheduleTemplate0::dayBoxes;
    using FHScheduleTemplate0::editGroup;
    using FHScheduleTemplate0::enableBox;
    using FHScheduleTemplate0::hourSpin;
    using FHScheduleTemplate0::minuteSpin;
    using FHScheduleTemplate0::statusCombo;
    using FHScheduleTemplate0::table;
    using FHScheduleTemplate0::temperatureEdit;
    using FHScheduleTemplate0::unitCombo;
    using FHScheduleTemplate0::unitText;
};

// The schedule panel of either schedule page (never made).
struct SchedulePanel : SchedulePage
{
    // Takes the page as a SchedulePage pointer, since the tests that run on both the air
    // conditioner and the heater page hold it that way. The index is the bit of the day byte: 0 is
    // Sunday, 1 Monday, 6 Saturday.
    static ThreadCheckBox *day(SchedulePage *page, int bit) { return (page->*(&SchedulePanel::dayBoxes))[bit]; }
    static ThreadComboBox *status(SchedulePage *page) { return page->*(&SchedulePanel::statusCombo); }
    static ThreadComboBox *unit(SchedulePage *page) { return page->*(&SchedulePanel::unitCombo); }
    static ThreadTableWidget *list(SchedulePage *page) { return page->*(&SchedulePanel::table); }
};

// Searches the whole widget tree for an exact caption and returns the first hit, or null. The
// callers click the result without a check, so a renamed button ends the test in a crash and not
// in a failed comparison.
QPushButton *buttonNamed(QWidget *page, const QString &text)
{
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList cells;
    // A cell with no item gives an empty string in its place, so the list has one entry per column
    // and a missing cell cannot shift those after it.
    for (int column = 0; column < table->columnCount(); ++column)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

std::unique_ptr<Probe> probe(FloorHeatPage *page)
{
    // The widgets are looked up once, when the probe is made. A page opened anew needs a new
    // probe.
    return Access::of(page);
}

std::unique_ptr<FloorHeatPage> makePage(int member)
{
    // The numbers are those of the member column in the data functions; anything other than 0, 1
    // or 2 makes the last kind, the keypad that the tests open as 3.
    switch (member) {
    case 0: return std::make_unique<FloorHeatTemplate0>();
    case 1: return std::make_unique<FloorHeatTemplate1>();
    case 2: return std::make_unique<FloorHeatTemplate2>();
    default: return std::make_unique<FloorHeatTemplate3>();
    }
}

// What a combo shows: its item, or the code it says as read.
QString shownBy(const QComboBox *combo)
{
    // With no current item the placeholder carries the raw code, so 7 reads "7" here while
    // currentText() is empty. With an item the result is its text, for example "3°C/°F".
    return combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText();
}

bool shown(const QWidget *widget)
{
    // Asks for the widget's own hidden flag and not isVisible(), which would also be false when a
    // parent is hidden. Null counts as not shown, so a page that lacks a widget and a page that
    // hides it give the same answer.
    return widget && !widget->isHidden();
}

const QLabel *labelWithText(const QWidget *page, const QString &text)
{
    // Exact match on the text; null when there is none, which shown() then reports as not shown.
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

} // namespace

// Each private slot is one test function, and a slot with a matching _data function runs once per
// row. init() and cleanup() run around each row, so replies staged in one row and heater rows
// written to the project do not reach the next.
class TestFloorHeatPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    int rangeHeater = -1;

    std::unique_ptr<FloorHeatPage> open(int member, int type, const char *version)
    {
        // Staged before the page exists, because the version reply decides which parts the page
        // shows and which requests it makes. It replaces any reply a test set for this operation
        // earlier; responders for other operations stay as the test left them.
        device->setReply(0xEFFD, QByteArray("Kez V") + version);
        auto page = makePage(member);
        // Subnet 1 and device 2 are the address init() gave the simulated device. The type number
        // is the page's own idea of the device and is independent of the 9010 the simulator was
        // created with.
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        page->show();
        // Anything recorded while the page was being shown is dropped, so the list a test inspects
        // starts with this refresh.
        device->clearRequests();
        page->refresh();
        // The returned page is idle with its read finished, well or badly. Messages said during
        // that read are already gone, so a test that checks them builds its page by hand and
        // attaches the spy before the refresh.
        waitIdle(page.get());
        return page;
    }

    // The device as it answers a floor-heat page: every heater, short and channel forms.
    void answerLikeAHeater()
    {
        // The last byte is the temperature unit: 0 for °C here, 1 for °F in
        // rangeLimitsReadAgainInFahrenheit().
        device->setReply(0xE0F8, hex("00 00 00 00 00"));
        // An empty request is the short form and gets limits 21 to 30 (0x15, 0x1e). A request with
        // a heater byte gets that byte back first and limits 18 to 30 (0x12, 0x1e). The differing
        // low limit lets a test tell which form was answered.
        device->setResponder(0xA13E, byContent([](const QByteArray &request) {
            return request.isEmpty() ? hex("f8 15 1e 01 07") : request.left(1) + hex("f8 12 1e 01 00");
        }));
        // Echoes the heater byte, if there is one, and then the live status. Its 0x17 is the room
        // temperature of 23 that projectRows() finds in the database.
        device->setResponder(0x1944, byContent([](const QByteArray &request) {
            return request.left(1) + hex("00 17 01 02 14 15 16 17");
        }));
        device->setResponder(0x1940, byContent([](const QByteArray &request) { return request.left(1) + parameterRecord(); }));
        // One operation carries several commands, told apart by the first content byte. 0x26 reads
        // the tolerance list; whatever else arrives is acknowledged by echoing that byte followed
        // by 0xF8.
        device->setResponder(0x2024, byContent([](const QByteArray &request) {
            if (request.startsWith(char(0x26)))
                return hex("26 f8 02");
            return request.left(1) + char(0xF8);
        }));
        // The reply names the selector it was asked for, which the page checks. The four bytes
        // after it are enabled, panel subnet 5, panel device 6 and the heater number less one, so
        // 02 is shown as 3.
        device->setResponder(0xE0E8, byContent([](const QByteArray &request) {
            return QByteArray(1, char(0xF8)) + request.left(1) + hex("01 05 06 02");
        }));
        // The channel forms of the saves answer behind the heater byte.
        device->setResponder(0x1942, byContent([](const QByteArray &request) {
            // 28 bytes are a heater byte plus the full 27-byte record. The short forms of 26 or 27
            // bytes are acknowledged with 0xF8 alone, so size is enough to tell the forms apart.
            return request.size() == 28 ? request.left(1) + char(0xF8) : QByteArray(1, char(0xF8));
        }));
        device->setResponder(0xA140, byContent([](const QByteArray &request) {
            // The same distinction for the range save: four setting bytes, or five when the heater
            // byte leads them.
            return request.size() == 5 ? request.left(1) + char(0xF8) : QByteArray(1, char(0xF8));
        }));
        // These two replies serve the keypad page only, which reads its enable flag and its limits
        // through operations of its own. In the second one 14 1c at the end are the limits 20 and
        // 28.
        device->setReply(0xA12E, hex("05 01"));
        device->setReply(0x1900, hex("10 1e 12 20 10 1e 00 14 1c"));
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        // Room 5 is the one that heater rows in the tests refer to. It is made once for the whole
        // run, and cleanup() does not restore it, so a test that changes the rooms has to put it
        // back.
        QVERIFY(PageFixture::projectRooms({{5, QStringLiteral("Kitchen")}}));
    }

    void init()
    {
        // The bus is opened before the device, which is bound to the port the bus reports.
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        // A fresh device per row starts with no recorded requests, no held or silent operations
        // and no leftover responders; answerLikeAHeater() then gives it the default answers that a
        // test overrides where it needs to.
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 9010, this);
        answerLikeAHeater();
    }

    void cleanup()
    {
        delete device;
        busSocket.closeSockets();
        // projectRows() creates this trigger and drops it itself, but a check that fails in
        // between leaves the function early. Without this line the trigger would refuse project
        // updates in the tests after it.
        workDatabase.execDML(QStringLiteral("drop trigger if exists refuse"));
        workDatabase.execDML(QStringLiteral("delete from tbl_project_air_conditioner"));
    }

    // Each gate just below and at its threshold: what shows, what job 1 asks
    // in which order, and how long the parameter and tolerance saves are.
    void gates_data()
    {
        // channelByte, objectType and slave say which parts the version brings. The two lengths
        // are as lengths() counts them, and a tolerance length of 0 means that no tolerance is
        // read or saved.
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("channelByte");
        QTest::addColumn<bool>("objectType");
        QTest::addColumn<bool>("slave");
        QTest::addColumn<int>("toleranceLength");
        QTest::addColumn<int>("parameterLength");

        struct Row
        {
            const char *name;
            int member, type;
            const char *version;
            bool channel, object, slave;
            int tolerance, parameters;
        };
        // Most entries come in pairs, the last version without a part and the first one with it.
        // Between 9010 versions 2.13 and 2.14 the heater byte appears, so the parameter save grows
        // from 38 to 39. The tolerance length of 15 at 3.49 is 4 content bytes (command, count,
        // two values), and the 17 of type 32815 is 6, with four values.
        const Row table[] = {
            {"9010 1.98", 0, 9010, "1.98", false, false, false, 0, 37},
            {"9010 1.99", 0, 9010, "1.99", false, true, false, 0, 38},
            {"9010 2.13", 0, 9010, "2.13", false, true, false, 0, 38},
            {"9010 2.14", 0, 9010, "2.14", true, true, false, 0, 39},
            {"9010 2.29", 0, 9010, "2.29", true, true, false, 0, 39},
            {"9010 2.3", 0, 9010, "2.30", true, true, true, 0, 39},
            {"9010 3.48", 0, 9010, "3.48", true, true, true, 0, 39},
            {"9010 3.49", 0, 9010, "3.49", true, true, true, 15, 39},
            {"32815 1.15", 0, 32815, "1.15", true, true, false, 0, 39},
            {"32815 1.16", 0, 32815, "1.16", true, true, false, 17, 39},
            {"32876", 1, 32876, "1.00", false, true, true, 13, 38},
            {"33092", 1, 33092, "1.00", false, true, false, 13, 38},
            {"6010 0.99", 2, 6010, "0.99", false, false, false, 14, 37},
            {"6010 1.0", 2, 6010, "1.00", false, false, false, 0, 37},
            {"6010 1.04", 2, 6010, "1.04", false, false, false, 0, 37},
            {"6010 1.05", 2, 6010, "1.05", false, true, false, 0, 38},
            {"6010 1.12", 2, 6010, "1.12", false, true, false, 0, 38},
            {"6010 1.13", 2, 6010, "1.13", false, true, true, 0, 38},
            {"6010 1.28", 2, 6010, "1.28", false, true, true, 0, 38},
            {"6010 1.29", 2, 6010, "1.29", false, true, true, 14, 38},
            {"6010 1.99", 2, 6010, "1.99", false, true, true, 14, 38},
            {"6010 2.0", 2, 6010, "2.00", false, true, true, 0, 38},
            {"6010 2.03", 2, 6010, "2.03", false, true, true, 0, 38},
            {"6010 2.04", 2, 6010, "2.04", false, true, true, 14, 38},
            {"9210 1.13", 2, 9210, "1.13", false, false, false, 0, 37},
            {"9210 1.14", 2, 9210, "1.14", false, true, false, 0, 38},
            {"9210 1.22", 2, 9210, "1.22", false, true, false, 0, 38},
            {"9210 1.23", 2, 9210, "1.23", false, true, true, 0, 38},
            {"9210 2.18", 2, 9210, "2.18", false, true, true, 0, 38},
            {"9210 2.19", 2, 9210, "2.19", false, true, true, 14, 38},
            {"32788 2.15", 2, 32788, "2.15", false, true, true, 0, 38},
            {"32788 2.16", 2, 32788, "2.16", false, true, true, 14, 38},
            {"7070 2.03", 3, 7070, "2.03", false, false, false, 0, 37},
            {"7070 2.04", 3, 7070, "2.04", false, true, false, 0, 38},
        };
        // The version is turned into a QByteArray and the other fields are passed as they stand,
        // matching the column types exactly; a mismatch is a fatal error in Qt Test.
        for (const Row &row : table)
            QTest::newRow(row.name) << row.member << row.type << QByteArray(row.version) << row.channel << row.object
                                    << row.slave << row.tolerance << row.parameters;
    }

    void gates()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QByteArray, version);
        QFETCH(bool, channelByte);
        QFETCH(bool, objectType);
        QFETCH(bool, slave);
        QFETCH(int, toleranceLength);
        QFETCH(int, parameterLength);

        auto page = open(member, type, version.constData());
        auto p = probe(page.get());
        // Attached only after open() has returned, so it hears the save further down and not the
        // read.
        QSignalSpy messagesSaid(page.get(), &MyDialog::signalsMessage);

        // The list is built in the order the job has to ask: version first, then the member's own
        // steps. The keypad has a short fixed sequence; the other members insert the tolerance and
        // slave reads only where the version has them.
        QList<int> expected{0xEFFD};
        if (member == 3) {
            expected << 0xA12E << 0x1900 << 0x1940;
        } else {
            expected << 0xE0F8 << 0xA13E;
            if (toleranceLength)
                expected << 0x2024;
            expected << 0x1940;
            if (slave)
                expected << 0xE0E8;
            // The range operation is asked a second time near the end, next to the live status:
            // the first request fills the range block, this one gives the status control its
            // limits.
            expected << 0xA13E << 0x1944;
        }
        // Comparing whole lists catches a surplus or reordered request as well as a missing one.
        QCOMPARE(operations(device), expected);

        QCOMPARE(shown(labelWithText(page.get(), QStringLiteral("Object Type:"))), objectType);
        QCOMPARE(shown(p->slaveBlock ? p->slaveBlock->group() : nullptr), slave);
        QCOMPARE(shown(p->toleranceCombo) && p->toleranceBlock && shown(p->toleranceBlock->group()),
                 toleranceLength > 0);
        // Not every member has a heater combo, so a null one is passed over here and not treated
        // as an error.
        if (p->heaterCombo)
            QCOMPARE(shown(p->heaterCombo), channelByte);
        // The channel form leads the range read with the heater byte.
        QCOMPARE(sent(device, 0xA13E).value(0).size(), member != 3 && channelByte ? 1 : 0);

        // From here on only the traffic of the save is recorded.
        device->clearRequests();
        // One button covers both settings: where the version has a tolerance list, it is sent
        // ahead of the parameters by the same click.
        p->parameterBlock->saveButton()->click();
        waitIdle(page.get());
        QCOMPARE(messages(messagesSaid), QStringList{QStringLiteral("Success!")});
        // The lead byte 0x27 picks out tolerance saves from the commands that share this
        // operation. A length of 0 in the table means that none may be sent.
        QCOMPARE(lengths(device, 0x2024, QByteArray(1, char(0x27))),
                 toleranceLength ? QList<int>{toleranceLength} : QList<int>{});
        QCOMPARE(lengths(device, 0x1942), QList<int>{parameterLength});
        // Bytes 0-1 and 5-16 go back as the device sent them.
        const QByteArray record = sent(device, 0x1942).value(0).right(parameterLength - 11 - (channelByte ? 1 : 0));
        // The expected record is cut to the same length. For 37 that is 37 - 11 = 26 bytes, the
        // record without its object type; for 39 it is 39 - 11 - 1 = 27 after taking off the
        // heater byte.
        QCOMPARE(record, parameterRecord().left(parameterLength - 11 - (channelByte ? 1 : 0)));
        // A block can exist and be hidden because the version lacks the feature. Its button is
        // pressed anyway, and the page itself has to keep the write back.
        if (!slave && p->slaveBlock) {
            device->clearRequests();
            p->slaveBlock->saveButton()->click();
            waitIdle(page.get());
            QCOMPARE(sent(device, 0xE0EA).size(), 0);
        }
    }

    // Job 1 stops at the first step that is silent or refused, with its message.
    void readStops_data()
    {
        // An empty answer stands for silence, and notSent lists operations that come later in the
        // sequence and must not be asked once a step has failed.
        QTest::addColumn<int>("member");
        QTest::addColumn<quint16>("operation");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("notSent");
        QTest::newRow("unit silent") << 0 << quint16(0xE0F8) << QByteArray() << "Get Temperature Unit (Time Out)!"
                                     << QList<int>{0xA13E, 0x1940};
        // A refusal is the 0xF5 where 0xF8 is expected. The limits behind it are well formed, so
        // this row fails if only the length or the numbers are checked.
        QTest::newRow("range refused") << 0 << quint16(0xA13E) << hex("00 f5 12 1e 01 00")
                                       << "Failed To Get Temperature Range Setting!" << QList<int>{0x2024, 0x1940};
        QTest::newRow("range short") << 0 << quint16(0xA13E) << hex("00 f8 12")
                                     << "Failed To Get Temperature Range Setting!" << QList<int>{0x1940};
        QTest::newRow("tolerance refused") << 1 << quint16(0x2024) << hex("26 f5 02")
                                           << "Failed To Get Limit Tolerance Control!" << QList<int>{0x1940};
        // The reply is a complete, valid record, but led by heater byte 1 while heater 0 was asked
        // for. Taking it would put another heater's settings on the page.
        QTest::newRow("parameters of another heater")
            << 0 << quint16(0x1940) << hex("01") + parameterRecord() << "Failed To Get Floor Heat Parameters Setting!"
            << QList<int>{0xE0E8, 0x1944};
        // Asked for selector 65, the device answers for 66. The status read comes after the slave
        // read, so 0x1944 must not appear.
        QTest::newRow("slave of another selector") << 0 << quint16(0xE0E8) << hex("f8 66 01 05 06 02")
                                                   << "Failed To Get Slave Setting!" << QList<int>{0x1944};
        // The status is the last step, so there is no later operation to list.
        QTest::newRow("status silent") << 1 << quint16(0x1944) << QByteArray() << "Failed To Get FH Status!"
                                       << QList<int>{};
    }

    void readStops()
    {
        QFETCH(int, member);
        QFETCH(quint16, operation);
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        QFETCH(QList<int>, notSent);
        // The failure is put in place before the page is made, so the very first read meets it.
        if (answer.isEmpty())
            device->setBehaviour(operation, SimDevice::Behaviour::Silent);
        else
            device->setResponder(operation, byContent([answer](const QByteArray &) { return answer; }));
        auto page = makePage(member);
        // The spy exists before the refresh because the message under test is said during the
        // read; open() would return too late for that.
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        // Member 0 is opened as a type with the channel form and, at the version 2.40 staged
        // below, the slave setting. That makes the rows about another heater's and another
        // selector's reply reachable.
        page->setDeviceContext(1, 2, member == 0 ? 32812 : 32876, QStringLiteral("1-2-Hall"), QStringLiteral("X"),
                               QString());
        device->setReply(0xEFFD, QByteArray("Kez V2.40"));
        page->show();
        device->clearRequests();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        // Exactly one message: the step that failed speaks, and the steps skipped after it add
        // nothing.
        QCOMPARE(messages(said), QStringList{message});
        for (int op : notSent)
            QCOMPARE(sent(device, quint16(op)).size(), 0);
    }

    // The tolerance list of a two-heater panel: a count beyond the values
    // carried is a failed read that leaves nothing to save; 0xF8 counts one.
    // An untouched save of heater 1 sends every value as read.
    void toleranceCounts_data()
    {
        // An empty saved value marks a row whose read must fail; the test takes its expected
        // messages from that.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("count 4, one value") << hex("26 04 02") << QString() << QByteArray();
        QTest::newRow("count 2, one value") << hex("26 02 03") << QString() << QByteArray();
        QTest::newRow("count 1, no value") << hex("26 01") << QString() << QByteArray();
        // Here 0xF8 stands where the count would be and is followed by one value. Heater 1 takes
        // the 3, heater 2 has no value and goes out as 0, and the save states the panel's own
        // count of 2.
        QTest::newRow("0xf8 and one value") << hex("26 f8 03") << "3°C/°F" << hex("27 02 03 00");
        QTest::newRow("two values") << hex("26 02 02 03") << "2°C/°F" << hex("27 02 02 03");
        QTest::newRow("a value no choice names, said as read") << hex("26 02 07 03") << "7" << hex("27 02 07 03");
        // Four values for a panel with two heaters: the first two, 3 and 1, are kept and the rest
        // dropped, so the save carries a count of 2 and not the 4 that was read.
        QTest::newRow("more values than heaters") << hex("26 04 03 01 02 02") << "3°C/°F" << hex("27 02 03 01");
    }

    void toleranceCounts()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, shownText);
        QFETCH(QByteArray, saved);
        // Reads get the row's reply and every other command an acknowledgement, so a failed save
        // cannot be what decides a row.
        device->setResponder(0x2024, byContent([reply](const QByteArray &request) {
            return request.startsWith(char(0x26)) ? reply : hex("27 f8");
        }));
        // Built step by step instead of through open(), since the spy has to be listening before
        // the read starts.
        auto page = makePage(0);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->setReply(0xEFFD, QByteArray("Kez V3.49"));
        page->setDeviceContext(1, 2, 9010, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        page->show();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        auto p = probe(page.get());
        QCOMPARE(p->heaterCombo->count(), 2);
        QCOMPARE(shownBy(p->toleranceCombo), shownText);
        QCOMPARE(messages(said), saved.isEmpty() ? QStringList{QStringLiteral("Failed To Get Limit Tolerance Control!")}
                                                 : QStringList{});

        said.clear();
        device->clearRequests();
        p->parameterBlock->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        // A failed tolerance read blocks the whole save: the device must receive no request at
        // all, the parameter record included.
        if (saved.isEmpty()) {
            QCOMPARE(messages(said), QStringList{notRead});
            QCOMPARE(device->requests().size(), 0);
        } else {
            QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
            QCOMPARE(sent(device, 0x2024), QList<QByteArray>{saved});
        }
    }

    // A tolerance no choice names (7) is said as read, no choice current,
    // and goes as read on an untouched Save, after a Tab pass and after
    // another field's edit; picked (also 2 and then 1), what is picked goes.
    // Steps: "tab", "channel" (sensor 1's channel typed), "pick I", "save".
    void toleranceNoChoiceNames_data()
    {
        // The steps run in order and the last two columns are checked once after all of them.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("untouched, saved twice") << QStringList{"save", "save"} << "7" << hex("27 02 07 03");
        QTest::newRow("Tab passed") << QStringList{"tab", "save"} << "7" << hex("27 02 07 03");
        QTest::newRow("a channel typed") << QStringList{"channel", "save"} << "7" << hex("27 02 07 03");
        // The combo's items stand for their index plus one: picking 0 sends 1 and picking 2 sends
        // 3. Heater 2's value 3 is carried along untouched in every row.
        QTest::newRow("1 picked") << QStringList{"pick 0", "save"} << "1°C/°F" << hex("27 02 01 03");
        QTest::newRow("2 then 1 picked") << QStringList{"pick 1", "pick 0", "save"} << "1°C/°F" << hex("27 02 01 03");
        QTest::newRow("saved, then 3 picked")
            << QStringList{"save", "pick 2", "save"} << "3°C/°F" << hex("27 02 03 03");
    }

    void toleranceNoChoiceNames()
    {
        QFETCH(QStringList, steps);
        device->setResponder(0x2024, byContent([](const QByteArray &request) {
            return request.startsWith(char(0x26)) ? hex("26 02 07 03") : hex("27 f8");
        }));
        auto page = makePage(0);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->setReply(0xEFFD, QByteArray("Kez V3.49"));
        page->setDeviceContext(1, 2, 9010, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        page->show();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        auto p = probe(page.get());
        QCOMPARE(shownBy(p->toleranceCombo), QStringLiteral("7"));
        // The combo has no current item, so its text is empty and the 7 is only the placeholder.
        // Were an item selected here, an untouched save would replace the device's 7 with that
        // item's value.
        QCOMPARE(p->toleranceCombo->currentText(), QString());
        for (const QString &step : steps) {
            if (step == QLatin1String("tab")) {
                // Focus arrives and leaves again through the keyboard with nothing chosen. That
                // alone must not make an item current.
                p->toleranceCombo->setFocus();
                QTest::keyClick(p->toleranceCombo, Qt::Key_Tab);
            } else if (step == QLatin1String("channel")) {
                // An edit elsewhere in the block marks the block as changed but must not touch the
                // tolerance held from the read.
                PageFixture::typeInto(p->parameterBlock->widgetAs<QLineEdit>(7), QStringLiteral("5"));
            } else if (step.startsWith(QLatin1String("pick"))) {
                // The part after the blank is the item index, so "pick 2" selects the third item.
                PageFixture::pick(p->toleranceCombo, step.section(QLatin1Char(' '), 1).toInt());
            } else {
                said.clear();
                device->clearRequests();
                p->parameterBlock->saveButton()->click();
                QVERIFY(waitIdle(page.get()));
                QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
                // The heater's byte is the number the combo shows.
                const QByteArray sentNow = sent(device, 0x2024).value(0);
                // In 27 02 07 03 index 2 is heater 1's value. The shown text starts with that
                // number whether it is the raw "7" or an item such as "3°C/°F", so its first
                // character is enough for these one-digit values.
                QCOMPARE(QString::number(uchar(sentNow.at(2))), shownBy(p->toleranceCombo).left(1));
            }
        }
        QTEST(shownBy(p->toleranceCombo), "shownText");
        // Only the last save is left in the record, because each save step clears it first.
        QTEST(sent(device, 0x2024).value(0), "saved");
    }

    // Heater 2's range arrives behind its own byte; the tolerance list keeps
    // the other heaters' values; a refused tolerance save sends no parameters.
    void heatersAndTolerance()
    {
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
        // Four values, one for each heater of this type: 1, 2, 3 and 1. Index 0, 1 and 2 of the
        // tolerance combo are therefore expected as heaters 1, 2 and 3 are shown in turn.
        device->setResponder(0x2024, byContent([](const QByteArray &request) {
            return request.startsWith(char(0x26)) ? hex("26 04 01 02 03 01") : hex("27 f8");
        }));
        auto page = open(0, 32797, "1.00");
        auto p = probe(page.get());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        QCOMPARE(p->heaterCombo->count(), 4);
        QCOMPARE(p->toleranceCombo->currentIndex(), 0);

        p->heaterCombo->setCurrentIndex(1);
        QVERIFY(waitIdle(page.get()));
        // Two range requests for the same heater: one for the range block and one for the status
        // control. The heater byte counts from 0, so heater 2 is 01.
        QCOMPARE(sent(device, 0xA13E, hex("01")).size(), 2);
        QCOMPARE(p->slider(0)->value(), 18);
        QCOMPARE(p->slider(1)->value(), 30);
        QVERIFY(p->rangeBlock->widgetAs<QCheckBox>(2)->isChecked());
        QCOMPARE(p->toleranceCombo->currentIndex(), 1);

        p->heaterCombo->setCurrentIndex(2);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(p->toleranceCombo->currentIndex(), 2);
        p->toleranceCombo->setCurrentIndex(1);
        device->clearRequests();
        p->parameterBlock->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        // Heater 3's value went from 3 to 2 and sits third in the list. The values of heaters 1, 2
        // and 4 are sent back as read, since the device takes the list as a whole.
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>{hex("27 04 01 02 02 01")});
        QCOMPARE(sent(device, 0x1942).value(0).left(1), hex("02"));

        // The tolerance list is sent first, and its refusal has to end the save there. Otherwise
        // half of the page's settings would be written under a message that says the save failed.
        device->setResponder(0x2024, byContent([](const QByteArray &) { return hex("27 f5"); }));
        device->clearRequests();
        said.clear();
        p->parameterBlock->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{QStringLiteral("Failed To Save Limit Tolerance Control!")});
        QCOMPARE(sent(device, 0x1942).size(), 0);
    }

    // Bytes the page does not edit go back as read; saves before a read send
    // nothing; a save goes under the key of the data shown.
    // The slave setting read past what its edits hold (panel device 255, FH
    // NO byte 255 shown 256) is said as read and goes as read untouched or
    // passed by Tab; typed, what shows goes.
    void slaveSettingPastReachGoesAsRead_data()
    {
        // The selector is not part of this column; the responder puts it in front, and the save
        // carries it back as the leading 65.
        QTest::addColumn<QByteArray>("record");   // enabled, panel subnet, panel device, FH NO less one
        QTest::addColumn<QString>("road");        // "", "tab", or a number typed into FH NO
        QTest::addColumn<QString>("shown");       // panel device | FH NO before the Save
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("device 255 untouched") << hex("01 05 ff 02") << "" << "255|3" << hex("65 01 05 ff 02");
        QTest::newRow("device 255 Tab pass") << hex("01 05 ff 02") << "tab" << "255|3" << hex("65 01 05 ff 02");
        QTest::newRow("FH NO 256 untouched") << hex("01 05 06 ff") << "" << "6|256" << hex("65 01 05 06 ff");
        QTest::newRow("FH NO 256 Tab pass") << hex("01 05 06 ff") << "tab" << "6|256" << hex("65 01 05 06 ff");
        // A typed 7 replaces the held byte and goes out as 7 - 1 = 6.
        QTest::newRow("FH NO 256 typed 7") << hex("01 05 06 ff") << "7" << "6|7" << hex("65 01 05 06 06");
    }

    void slaveSettingPastReachGoesAsRead()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, road);
        device->setResponder(0xE0E8, byContent([record](const QByteArray &request) {
            return QByteArray(1, char(0xF8)) + request.left(1) + record;
        }));
        auto single = open(1, 32876, "1.00");
        auto s = probe(single.get());
        // Fields of the slave block by position: 0 the enabled box, 1 the panel subnet, 2 the
        // panel device, 3 the heater number.
        auto *panelDevice = s->slaveBlock->widgetAs<QLineEdit>(2);
        auto *number = s->slaveBlock->widgetAs<QLineEdit>(3);
        if (road == QLatin1String("tab")) {
            // End moves the cursor without changing the text, and Tab then leaves the edit. Both
            // edits are passed this way, so a limit applied on leaving would show up as a changed
            // text or byte.
            for (QLineEdit *edit : {panelDevice, number}) {
                edit->setFocus();
                QTest::keyClick(edit, Qt::Key_End);
                QTest::keyClick(edit, Qt::Key_Tab);
            }
        } else if (!road.isEmpty()) {
            PageFixture::typeInto(number, road);
        }
        QTEST(panelDevice->text() + QLatin1Char('|') + number->text(), "shown");
        device->clearRequests();
        QSignalSpy said(single.get(), &MyDialog::signalsMessage);
        s->slaveBlock->saveButton()->click();
        QVERIFY(waitIdle(single.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Fetched this late because the local variable hides the function of the same name from
        // here on; the comparison below has to name the namespace to reach the function.
        QFETCH(QByteArray, sent);
        QCOMPARE(BusRequests::sent(device, 0xE0EA), QList<QByteArray>{sent});
    }

    void keptBytes()
    {
        auto keypad = open(3, 7070, "2.04");
        auto k = probe(keypad.get());
        // 0x14 and 0x1c, the last two bytes of the keypad's limits reply.
        QCOMPARE(k->slider(0)->value(), 20);
        QCOMPARE(k->slider(1)->value(), 28);
        PageFixture::step(k->slider(0), 2);
        // The enable box was read as ticked from the 01 in 05 01, so one click clears it and the
        // save sends 05 00 with the first byte as read.
        k->enableBlock->widgetAs<QCheckBox>(0)->click();
        device->clearRequests();
        k->rangeBlock->saveButton()->click();
        QVERIFY(waitIdle(keypad.get()));
        QCOMPARE(sent(device, 0xA130), QList<QByteArray>{hex("05 00")});
        // Nine bytes are read and eight are sent. The first six go back unchanged, the 00 after
        // them is left out, and the limits follow: 20 stepped up by 2 is 22 (0x16), and 28 (0x1c)
        // was not touched.
        QCOMPARE(sent(device, 0x1902), QList<QByteArray>{hex("10 1e 12 20 10 1e 16 1c")});

        auto single = open(1, 32876, "1.00");
        auto s = probe(single.get());
        device->clearRequests();
        s->rangeBlock->saveButton()->click();
        QVERIFY(waitIdle(single.get()));
        // A save with nothing edited returns the four bytes read, the final 07 included, which no
        // range edit alters.
        QCOMPARE(sent(device, 0xA140), QList<QByteArray>{hex("15 1e 01 07")});
        // Slave: "FH NO:" 0 becomes 1 and goes out as 0.
        auto *number = s->slaveBlock->widgetAs<QLineEdit>(3);
        PageFixture::typeInto(number, QStringLiteral("0"));
        device->clearRequests();
        s->slaveBlock->saveButton()->click();
        QVERIFY(waitIdle(single.get()));
        QCOMPARE(number->text(), QStringLiteral("1"));
        QCOMPARE(sent(device, 0xE0EA), QList<QByteArray>{hex("65 01 05 06 00")});

        // A failed read leaves nothing to save.
        device->setResponder(0xA13E, byContent([](const QByteArray &) { return hex("f5"); }));
        auto unread = open(1, 32876, "1.00");
        QSignalSpy said(unread.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        // Both blocks are tried although only the range read was refused. The parameters come
        // after it in the sequence, so they were never read and have nothing to send either.
        probe(unread.get())->rangeBlock->saveButton()->click();
        probe(unread.get())->parameterBlock->saveButton()->click();
        QVERIFY(waitIdle(unread.get()));
        QCOMPARE(messages(said), (QStringList{notRead, notRead}));
        QCOMPARE(device->requests().size(), 0);

        // Heater 1 shown, the combo moved without a read: heater 1's record
        // goes under neither heater; back on heater 1, under heater 1.
        answerLikeAHeater();
        auto multi = open(0, 32812, "2.40");
        auto m = probe(multi.get());
        QSignalSpy multiSaid(multi.get(), &MyDialog::signalsMessage);
        {
            // Blocking the signals moves the combo without starting a read, which makes the shown
            // heater and the held data disagree. The braces end the block before Save is pressed,
            // so the page reacts normally from then on.
            const QSignalBlocker quiet(m->heaterCombo);
            m->heaterCombo->setCurrentIndex(1);
        }
        device->clearRequests();
        m->parameterBlock->saveButton()->click();
        QVERIFY(waitIdle(multi.get()));
        QCOMPARE(messages(multiSaid), QStringList{notRead});
        QCOMPARE(sent(device, 0x1942), QList<QByteArray>());
        {
            const QSignalBlocker quiet(m->heaterCombo);
            m->heaterCombo->setCurrentIndex(0);
        }
        m->parameterBlock->saveButton()->click();
        QVERIFY(waitIdle(multi.get()));
        // The record of requests was last cleared before the refused save, so one entry here
        // covers both presses: the first sent nothing and the second sent heater 1's record once.
        QCOMPARE(sent(device, 0x1942), QList<QByteArray>{hex("00") + parameterRecord()});
    }

    // "FH NO:" shows the number byte read plus 1, and a Save sends what it
    // shows less 1: left as read it goes back as read; a 0 typed, or left by
    // emptying the edit, shows 1 once saved and goes out as 0. Typed and
    // saved with the keys and the mouse, so the edit is left as the user
    // leaves it.
    void slaveNumberSavedAsShown_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("read");
        // Null and empty mean different things: QString() leaves the edit alone, while an empty
        // but non-null string empties it.
        QTest::addColumn<QString>("typed"); // null: left as read
        QTest::addColumn<QString>("shownRead");
        QTest::addColumn<QString>("shownSaved");
        QTest::addColumn<QByteArray>("sentNumber");
        struct Case
        {
            const char *name, *read;
            QString typed;
            const char *shownRead, *shownSaved, *sent;
        };
        // The sent byte is the shown number less one: 300 is brought down to 255 and leaves as
        // 0xfe. The 0xff row is the exception to that upper end, because 256 came from the device
        // and not from the keyboard.
        const Case cases[] = {
            {"0 read, left", "00", QString(), "1", "1", "00"},
            {"2 read, left", "02", QString(), "3", "3", "02"},
            // 256 is past the edit's cap: it is shown as read and goes as read.
            {"0xff read, left", "ff", QString(), "256", "256", "ff"},
            {"0 typed", "02", QStringLiteral("0"), "3", "1", "00"},
            {"emptied", "02", QStringLiteral(""), "3", "1", "00"},
            {"1 typed", "02", QStringLiteral("1"), "3", "1", "00"},
            {"300 typed", "00", QStringLiteral("300"), "1", "255", "fe"},
        };
        const struct
        {
            const char *name;
            int member, type;
            const char *version;
        } pages[] = {{"9010", 0, 9010, "3.48"}, {"32876", 1, 32876, "1.00"}};
        // Every case runs on both pages, which gives 14 rows. The row names join the type and the
        // case.
        for (const auto &page : pages) {
            for (const Case &c : cases)
                QTest::addRow("%s %s", page.name, c.name)
                    << page.member << page.type << QByteArray(page.version) << hex(c.read) << c.typed
                    << QString::fromLatin1(c.shownRead) << QString::fromLatin1(c.shownSaved) << hex(c.sent);
        }
    }

    void slaveNumberSavedAsShown()
    {
        QFETCH(int, member);
        QFETCH(int, type);
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, read);
        QFETCH(QString, typed);
        QFETCH(QString, shownRead);
        QFETCH(QString, shownSaved);
        QFETCH(QByteArray, sentNumber);
        device->setResponder(0xE0E8, byContent([read](const QByteArray &request) {
            return QByteArray(1, char(0xF8)) + request.left(1) + hex("01 05 06") + read;
        }));
        device->setReply(0xE0EA, hex("f8"));
        // The record of stray changes is shared by all pages, so it is emptied before this page
        // opens; the check at the end then speaks for this row alone.
        FieldEditor::forgetStrayChanges();
        auto page = open(member, type, version.constData());
        // Keyboard focus works only in an active window. Without it the edit would neither gain
        // nor lose focus, and the correction made on leaving it would not be exercised.
        QApplication::setActiveWindow(page.get());
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        auto p = probe(page.get());
        auto *number = p->slaveBlock->widgetAs<QLineEdit>(3);
        QCOMPARE(number->text(), shownRead);
        // Tests for null and not for empty, so the row that empties the edit still types.
        if (!typed.isNull()) {
            QTest::mouseClick(number, Qt::LeftButton);
            PageFixture::typeInto(number, typed);
        }
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        // A real mouse press on the button, since click() would call it without the press that
        // takes the focus out of the edit.
        QTest::mouseClick(p->slaveBlock->saveButton(), Qt::LeftButton);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
        QCOMPARE(sent(device, 0xE0EA), QList<QByteArray>{hex("65 01 05 06") + sentNumber});
        QCOMPARE(number->text(), shownSaved);
        QCOMPARE(FieldEditor::strayChanges(), QStringList());
    }

    // Slave A read in job 1, then "B" picked: the pick reads slave B, its
    // fields show B's setting, and the Slave Save sends B's record to B; A
    // picked again is read again.
    void aSlavePickReadsThatSlave()
    {
        // The two slaves differ in every byte: A is enabled with 5, 6 and 3 shown, B is disabled
        // with 31, 32 and 1. A field left over from the other slave is therefore visible at once.
        device->setResponder(0xE0E8, byContent([](const QByteArray &request) {
            return request.startsWith(char(0x66)) ? hex("f8 66 00 1f 20 00") : hex("f8 65 01 05 06 02");
        }));
        device->setReply(0xE0EA, hex("f8"));
        const QStringList slaveA{"field 0: ticked", "field 1: 5", "field 2: 6", "field 3: 3"};
        auto page = open(0, 32812, "2.40");
        auto p = probe(page.get());
        QCOMPARE(sent(device, 0xE0E8), QList<QByteArray>{hex("65")});
        QCOMPARE(PageFixture::valuesShown(*p->slaveBlock), slaveA);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        PageFixture::pick(p->slaveCombo, 1);
        QVERIFY(waitIdle(page.get()));
        // A slave pick asks for that slave's setting and nothing else; the heater's range,
        // parameters and status are not read again.
        QCOMPARE(operations(device), QList<int>{0xE0E8});
        QCOMPARE(sent(device, 0xE0E8), QList<QByteArray>{hex("66")});
        // There is no entry for field 0, because B's enabled byte is 00 and the box is not ticked.
        QCOMPARE(PageFixture::valuesShown(*p->slaveBlock), (QStringList{"field 1: 31", "field 2: 32", "field 3: 1"}));
        p->slaveBlock->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Nothing was edited, so B's four bytes go back as read under B's own selector. A leading
        // 65 here would overwrite slave A with B's data.
        QCOMPARE(sent(device, 0xE0EA), QList<QByteArray>{hex("66 00 1f 20 00")});
        device->clearRequests();
        PageFixture::pick(p->slaveCombo, 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0xE0E8), QList<QByteArray>{hex("65")});
        QCOMPARE(PageFixture::valuesShown(*p->slaveBlock), slaveA);
    }

    // Slave B (or heater 2) picked while its read goes unanswered: picked
    // again, the same item, with the device answering, it is read (the
    // request naming it); picked once more, read well, nothing is asked.
    void aKeyWhoseReadFailedIsReadWhenPickedAgain_data()
    {
        // The column asked is the lead byte that names the key in a request: 66 for slave B, 01
        // for heater 2. The test uses it both to silence that key and to recognise its request.
        QTest::addColumn<bool>("heater");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("asked");
        QTest::addColumn<QString>("failure");
        QTest::newRow("slave B") << false << 0xE0E8 << hex("66") << "Get Slave Setting (Time Out)!";
        QTest::newRow("heater 2") << true << 0xA13E << hex("01") << "Get Temperature Range Setting (Time Out)!";
    }

    void aKeyWhoseReadFailedIsReadWhenPickedAgain()
    {
        QFETCH(bool, heater);
        QFETCH(int, operation);
        QFETCH(QByteArray, asked);
        QFETCH(QString, failure);
        device->setResponder(0xE0E8, byContent([](const QByteArray &request) {
            return request.startsWith(char(0x66)) ? hex("f8 66 00 1f 20 00") : hex("f8 65 01 05 06 02");
        }));
        auto page = open(0, 32812, "2.40");
        auto p = probe(page.get());
        QComboBox *combo = heater ? static_cast<QComboBox *>(p->heaterCombo) : p->slaveCombo;
        const quint16 op = quint16(operation);
        // Silence applies only to requests for this key, so the key already shown stays readable
        // and the failure belongs to the pick.
        device->setSilentWhen(op, [asked](const QByteArray &content) { return content.startsWith(asked); });
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::pick(combo, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{failure});
        device->setSilentWhen(op, nullptr);
        device->clearRequests();
        said.clear();
        // The index does not change on this pick, so the page cannot rely on a changed index to
        // notice it. It has to remember that the key on show was never read well.
        PageFixture::pick(combo, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(sent(device, op).value(0).left(1), asked);
        if (!heater)
            QCOMPARE(PageFixture::valuesShown(*p->slaveBlock), (QStringList{"field 1: 31", "field 2: 32", "field 3: 1"}));
        device->clearRequests();
        // The counterpart: after a good read the same pick must not cause bus traffic.
        PageFixture::pick(combo, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, op), QList<QByteArray>());
    }

    // Slave B (or heater 2) picked while the page's read runs: the combo
    // stays on the key being read, and the pick is read once the job ends.
    void aPickDuringTheReadIsReadAfterIt_data()
    {
        // Shares the rows of the test above. Its failure column is filled too, but this test does
        // not fetch it, since no read fails here.
        aKeyWhoseReadFailedIsReadWhenPickedAgain_data();
    }

    void aPickDuringTheReadIsReadAfterIt()
    {
        QFETCH(bool, heater);
        QFETCH(int, operation);
        QFETCH(QByteArray, asked);
        device->setResponder(0xE0E8, byContent([](const QByteArray &request) {
            return request.startsWith(char(0x66)) ? hex("f8 66 00 1f 20 00") : hex("f8 65 01 05 06 02");
        }));
        auto page = open(0, 32812, "2.40");
        auto p = probe(page.get());
        QComboBox *combo = heater ? static_cast<QComboBox *>(p->heaterCombo) : p->slaveCombo;
        page->refresh();
        // Makes sure the pick falls into the running job. If the refresh had already ended, the
        // rest would only repeat an ordinary pick.
        QVERIFY(page->isThreadRunning());
        // The qualified call goes straight to the base class, and the signal is emitted by hand
        // after it. Together they reproduce what a user's pick does to the combo: the index moves
        // first, then activated is announced.
        combo->QComboBox::setCurrentIndex(1);
        emit combo->activated(1);
        // The combo is put back at once. Left on the new item, it would name a key whose data is
        // not the data being read.
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(combo->currentIndex(), 1);
        // The running job asks for the old key first, so the picked key has to be in the last
        // request and not the first.
        QCOMPARE(sent(device, quint16(operation)).last().left(1), asked);
        if (!heater)
            QCOMPARE(PageFixture::valuesShown(*p->slaveBlock), (QStringList{"field 1: 31", "field 2: 32", "field 3: 1"}));
    }

    // Heater 1 read, then heater 2 picked and its range read failed (silent,
    // a reply for heater 1, a short reply): every Save of the page, the
    // project row's among them, sends nothing and says so, a box ticked or a
    // name typed; neither heater's row changes.
    void aHeaterWhoseReadsFailedSavesNothing_data()
    {
        QTest::addColumn<QByteArray>("answer");   // empty: silent
        QTest::addColumn<QString>("failure");
        QTest::newRow("silent") << QByteArray() << "Get Temperature Range Setting (Time Out)!";
        QTest::newRow("a reply for heater 1") << hex("00 f8 12 1e 01 00") << "Failed To Get Temperature Range Setting!";
        QTest::newRow("a short reply") << hex("01 f8 12") << "Failed To Get Temperature Range Setting!";
    }

    void aHeaterWhoseReadsFailedSavesNothing()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, failure);
        // The first marker is used for both the id and the number, then come the name and the
        // channel. Channels in the project count from 1, so heater 2 is channel 2 here while its
        // request byte is 01.
        const QString heater = QStringLiteral(
            "insert into tbl_project_air_conditioner(id,air_conditioner_no,remark,subnet_id,device_id,channel,room_id) "
            "values(%1,%1,'%2',1,2,%3,5)");
        QVERIFY(workDatabase.execDML(heater.arg(7).arg(QStringLiteral("Hall")).arg(1)));
        QVERIFY(workDatabase.execDML(heater.arg(8).arg(QStringLiteral("Bath")).arg(2)));
        auto page = open(0, 32812, "2.40");
        auto p = probe(page.get());
        QCOMPARE(p->heaterCombo->count(), 2);
        // Heater 1's row as its read left it (its live status set).
        const QString table = QStringLiteral("select * from tbl_project_air_conditioner order by id");
        // Taken after the page has opened, because reading heater 1 already stores its status in
        // its row. An earlier snapshot would differ for that reason alone.
        const QString asLeft = rows(table);
        // Exactly one byte, 01: the range request for heater 2 in the channel form.
        const auto second = [](const QByteArray &content) { return content == hex("01"); };
        if (answer.isEmpty())
            device->setSilentWhen(0xA13E, second);
        else
            device->setResponder(0xA13E, byContent([answer](const QByteArray &) { return answer; }));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::pick(p->heaterCombo, 1);
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{failure});
        // The name comes from the project and not from the device, so it follows the pick even
        // though the device read failed.
        QCOMPARE(p->nameEdit->text(), QStringLiteral("Bath"));

        said.clear();
        device->clearRequests();
        // The box is toggled so that the refusal is tested on an edited block too, not only on one
        // left alone.
        PageFixture::clickBox(p->rangeBlock->widgetAs<QCheckBox>(2));
        p->rangeBlock->saveButton()->click();
        p->parameterBlock->saveButton()->click();
        p->projectSave->click();
        PageFixture::typeInto(p->nameEdit, QStringLiteral("Spa"));
        p->projectSave->click();
        QVERIFY(waitIdle(page.get()));
        // One refusal for each press: range, parameters, the project row unedited, and the project
        // row with a new name.
        QCOMPARE(messages(said), (QStringList{notRead, notRead, notRead, notRead}));
        QCOMPARE(device->requests().size(), 0);
        QCOMPARE(rows(table), asLeft);
    }

    // The status control's down, up and power pictures pressed while its
    // read waits (job 1, a heater picked) and over its failed read: nothing
    // it shows changes and nothing is sent; once read well a press sends.
    void statusTakesNoPressWhileHeld_data()
    {
        QTest::addColumn<int>("how");   // 0: job 1 waits, 1: heater 2 picked waits, 2: its read failed
        QTest::newRow("job 1 waits") << 0;
        QTest::newRow("heater 2 waits") << 1;
        QTest::newRow("its read failed") << 2;
    }

    void statusTakesNoPressWhileHeld()
    {
        QFETCH(int, how);
        auto page = open(0, 32812, "2.40");
        auto p = probe(page.get());
        auto *control = page->findChild<FloorHeater *>();
        QVERIFY(control);
        auto *grid = qobject_cast<QGridLayout *>(control->layout());
        QVERIFY(grid);
        // Row 1 of the control's layout holds the down picture in column 1, the set point in 2,
        // the up picture in 3 and power in 4.
        const auto at = [grid](int column) { return grid->itemAtPosition(1, column)->widget(); };
        const auto setPoint = [&] { return static_cast<QLabel *>(at(2))->text(); };
        if (how == 2) {
            // A status reply that breaks off after three bytes, so the read ends as failed and the
            // control has no status to step from.
            device->setResponder(0x1944, byContent([](const QByteArray &) { return hex("00 17 01"); }));
            page->refresh();
            QVERIFY(waitIdle(page.get()));
        } else {
            device->holdOperation(0x1944);
            if (how == 0)
                page->refresh();
            else
                PageFixture::pick(p->heaterCombo, 1);
            // Waits until the status request is in the device's hands. Only then is the control
            // certain to be waiting when the pictures are pressed.
            QTRY_COMPARE(device->heldCount(), 1);
        }
        const int power = control->status.power;
        const QString shown = setPoint();
        device->clearRequests();
        for (int column : {1, 3, 4})
            QTest::mouseClick(at(column), Qt::LeftButton, Qt::NoModifier, at(column)->rect().center());
        QCOMPARE(int(control->status.power), power);
        QCOMPARE(setPoint(), shown);
        if (how != 2) {
            // Holding is switched off before the held reply is let go; the other way round, a
            // request arriving in between would be held as well.
            device->setHoldWhen(nullptr);
            device->releaseHeld();
        }
        // Anything the presses sent has arrived by then.
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0xE3D8).size(), 0);
        // With a failed read there is no good status to act on, so the check that a press sends
        // again applies only to the two waiting rows.
        if (how == 2)
            return;
        QTest::mouseClick(at(4), Qt::LeftButton, Qt::NoModifier, at(4)->rect().center());
        // The request leaves some time after the press, so the count is polled. Exactly one also
        // shows that the earlier presses were not stored and replayed.
        QTRY_COMPARE(sent(device, 0xE3D8).size(), 1);
    }

    // The limits as the device holds them, and the pair rule on what each
    // stands for: a limit the user left alone is its held byte, also past
    // its slider's end (0 to 60 here). A pair the slider cannot keep in
    // order (no saved bytes) is refused with nothing sent.
    void rangeLimitsAsHeld_data()
    {
        QTest::addColumn<QByteArray>("held");
        // Which slider is moved: 0 low, 1 high, -1 neither. The steps are signed.
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("lowText");
        QTest::addColumn<QString>("highText");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("untouched high of 90") << hex("15 5a 01 07") << -1 << 0 << "21 °C" << "90 °C" << hex("15 5a 01 07");
        QTest::newRow("low stepped under a high of 90")
            << hex("15 5a 01 07") << 0 << 1 << "22 °C" << "90 °C" << hex("16 5a 01 07");
        // The slider for a held 90 stands at its end of 60, so one step down gives 59 (0x3b) and
        // not 89.
        QTest::newRow("high of 90 stepped down") << hex("15 5a 01 07") << 1 << -1 << "21 °C" << "59 °C" << hex("15 3b 01 07");
        QTest::newRow("high of 90 stepped at its end") << hex("15 5a 01 07") << 1 << 1 << "21 °C" << "60 °C" << hex("15 3c 01 07");
        // The low limit is asked to go from 21 to 25 but is stopped by the high one at 23; equal
        // limits are allowed and saved as 17 17.
        QTest::newRow("low stepped past the high") << hex("15 17 01 07") << 0 << 4 << "23 °C" << "23 °C" << hex("17 17 01 07");
        QTest::newRow("high stepped under the low") << hex("15 17 01 07") << 1 << -4 << "21 °C" << "21 °C" << hex("15 15 01 07");
        QTest::newRow("untouched low of 61") << hex("3d 5a 01 07") << -1 << 0 << "61 °C" << "90 °C" << hex("3d 5a 01 07");
        // The low slider stands at 60 while its held byte says 61. The high one, stepped down, is
        // stopped by that slider at 60, so what the two stand for is 61 above 60 and the save is
        // refused.
        QTest::newRow("high stepped under a held low of 61")
            << hex("3d 5a 01 07") << 1 << -2 << "61 °C" << "60 °C" << QByteArray();
    }

    void rangeLimitsAsHeld()
    {
        QFETCH(QByteArray, held);
        QFETCH(int, moved);
        QFETCH(int, steps);
        QFETCH(QString, lowText);
        QFETCH(QString, highText);
        QFETCH(QByteArray, saved);
        device->setResponder(0xA13E, byContent([held](const QByteArray &) { return hex("f8") + held; }));
        auto page = open(1, 32876, "1.00");
        auto p = probe(page.get());
        // With -1 no slider is touched, so both labels and both saved bytes must come from the
        // held record.
        if (moved >= 0)
            PageFixture::step(p->slider(moved), steps);
        QCOMPARE(p->limitText(0), lowText);
        QCOMPARE(p->limitText(1), highText);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        p->rangeBlock->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0xA140), saved.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{saved});
        QCOMPARE(messages(said), QStringList{saved.isEmpty() ? "The temperature min can not be greater than the "
                                                               "temperature max,Please select temperature again!"
                                                             : "Success!"});
        // What was saved is held: the labels still say it, and the status
        // control, which reads the same limits, shows those sent.
        QCOMPARE(p->limitText(0), lowText);
        QCOMPARE(p->limitText(1), highText);
        // After a refused save nothing on the device changed, so the status control has to keep
        // the limits that were read.
        const QByteArray limits = saved.isEmpty() ? held : saved;
        auto *control = page->findChild<FloorHeater *>();
        QVERIFY(control);
        QVERIFY2(control->accessibleDescription().endsWith(
                     QStringLiteral("(%1 to %2)").arg(uchar(limits.at(0))).arg(uchar(limits.at(1)))),
                 qPrintable(control->accessibleDescription()));
    }

    // A channel-form device's first heater: the status control reads its
    // limits in the short form, the range Save goes with the heater byte 0.
    // After a Save of 20..27 the control spans 20..27, and its up picture
    // stops the set point at 27.
    void statusSpansTheRangeSaved()
    {
        // The same 18 to 30 is given for both request forms, with the heater byte echoed when
        // there is one. Any later difference between the range block and the status control
        // therefore comes from the page.
        device->setResponder(0xA13E, byContent([](const QByteArray &request) {
            return request.left(1) + hex("f8 12 1e 01 00");
        }));
        auto page = open(0, 9010, "3.50");
        auto p = probe(page.get());
        QCOMPARE(p->heaterCombo->currentIndex(), 0);
        auto *control = page->findChild<FloorHeater *>();
        QVERIFY(control);
        QVERIFY2(control->accessibleDescription().endsWith(QStringLiteral("(18 to 30)")),
                 qPrintable(control->accessibleDescription()));
        // The high limit first: the low one cannot pass it.
        PageFixture::slideTo(p->slider(1), 27);
        PageFixture::slideTo(p->slider(0), 20);
        QCOMPARE(p->limitText(0), QStringLiteral("20 °C"));
        QCOMPARE(p->limitText(1), QStringLiteral("27 °C"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        QPushButton *save = p->rangeBlock->saveButton();
        QTest::mouseClick(save, Qt::LeftButton, Qt::NoModifier, save->rect().center());
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Heater byte 0, then 20 (0x14) and 27 (0x1b), then the last two bytes as they were read.
        QCOMPARE(sent(device, 0xA140), QList<QByteArray>{hex("00 14 1b 01 00")});
        QVERIFY2(control->accessibleDescription().endsWith(QStringLiteral("(20 to 27)")),
                 qPrintable(control->accessibleDescription()));
        // The set point (21) stepped up nine times stops at the high limit sent.
        auto *grid = qobject_cast<QGridLayout *>(control->layout());
        QVERIFY(grid);
        QWidget *up = grid->itemAtPosition(1, 3)->widget();
        device->clearRequests();
        // Nine presses for six possible steps: 21 plus 6 reaches 27, and the remaining three must
        // neither move the set point nor send anything, so six requests are expected.
        for (int press = 0; press < 9; ++press)
            QTest::mouseClick(up, Qt::LeftButton, Qt::NoModifier, up->rect().center());
        QCOMPARE(int(control->status.heatSetPoint), 27);
        QTRY_COMPARE(sent(device, 0xE3D8).size(), 6);
        // Index 1 of the status command carries the set point, so the last request holds the limit
        // itself.
        QCOMPARE(uchar(sent(device, 0xE3D8).last().at(1)), uchar(27));
    }

    // The limits read again (a refresh) after the device's unit became °F:
    // the unit's range moves them as the read does, the page sets none of
    // them itself.
    void rangeLimitsReadAgainInFahrenheit()
    {
        device->setResponder(0xA13E, byContent([](const QByteArray &) { return hex("f8 15 1e 01 07"); }));
        auto page = open(1, 32876, "1.00");
        auto p = probe(page.get());
        QCOMPARE(p->limitText(0), QStringLiteral("21 °C"));
        device->setReply(0xE0F8, hex("00 00 00 00 01"));
        // 0x48 and 0x5a are 72 and 90, both beyond the °C sliders' end of 60. They can only be
        // shown if the new unit's range is in place before the limits are set.
        device->setResponder(0xA13E, byContent([](const QByteArray &) { return hex("f8 48 5a 01 07"); }));
        // Cleared after the first read, so only changes made by the second one are counted.
        FieldEditor::forgetStrayChanges();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(p->limitText(0), QStringLiteral("72 °F"));
        QCOMPARE(p->limitText(1), QStringLiteral("90 °F"));
        QCOMPARE(FieldEditor::strayChanges(), QStringList());
    }

    // A subnet or device the heater works with is another device: typed above
    // 254 (255 reaches every device) it is refused; one the device holds goes
    // back as read.
    void addressesAreNeverBroadcast_data()
    {
        QTest::addColumn<bool>("slave");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        // The control device byte the heater already holds; 2 is the ordinary value, and 0xFF
        // stands for a device that was set to 255 before.
        QTest::addColumn<int>("heldDevice");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray record = parameterRecord();
        QTest::newRow("control device 300") << false << 1 << "300" << 2 << QByteArray();
        QTest::newRow("control subnet 255") << false << 0 << "255" << 2 << QByteArray();
        QTest::newRow("sensor 2 device 256") << false << 10 << "256" << 2 << QByteArray();
        QTest::newRow("panel subnet 300") << true << 1 << "300" << 2 << QByteArray();
        QTest::newRow("panel device 255") << true << 2 << "255" << 2 << QByteArray();
        // The highest address accepted: byte 3 of the record, the control device, becomes 0xfe.
        // QByteArray(record) makes a copy, so replace() does not alter the record the other rows
        // use.
        QTest::newRow("control device 254") << false << 1 << "254" << 2 << QByteArray(record).replace(3, 1, hex("fe"));
        // Only the channel is typed, so byte 3 keeps its held 255 and byte 4 becomes 4. Checking
        // all addresses again on each save would block this harmless edit.
        QTest::newRow("held 255, channel 4")
            << false << 2 << "4" << 0xFF << QByteArray(record).replace(3, 2, hex("ff 04"));
        QTest::newRow("panel device 254") << true << 2 << "254" << 2 << hex("65 01 05 fe 02");
    }

    void addressesAreNeverBroadcast()
    {
        QFETCH(bool, slave);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(int, heldDevice);
        QFETCH(QByteArray, saved);
        // Patches the held device byte into the default record; the page then reads it like any
        // other value.
        device->setResponder(0x1940, byContent([heldDevice](const QByteArray &request) {
            return request.left(1) + parameterRecord().replace(3, 1, QByteArray(1, char(heldDevice)));
        }));
        auto page = open(1, 32876, "1.00");
        auto p = probe(page.get());
        // Both blocks have address edits, and the field column is an index into whichever block
        // the row names.
        Block *block = slave ? p->slaveBlock : p->parameterBlock;
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::typeInto(block->widgetAs<QLineEdit>(field), typed);
        device->clearRequests();
        block->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        const quint16 write = slave ? 0xE0EA : 0x1942;
        // An empty expected value means refused: nothing may be sent, and the address message is
        // said instead of success.
        QCOMPARE(sent(device, write), saved.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{saved});
        QCOMPARE(messages(said), QStringList{saved.isEmpty() ? "Please input subnet id and device id!" : "Success!"});
    }

    // The heater's row in the app project, read back with sqlite3.
    void projectRows()
    {
        auto page = open(1, 32876, "1.00");
        auto p = probe(page.get());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        const QString others = QStringLiteral(
            "insert into tbl_project_air_conditioner(air_conditioner_no,remark,subnet_id,device_id,channel,room_id) "
            "values(%1,'Other',1,9,%2,5)");
        // Two heaters of another device already fill room 5, which is the limit the first save
        // runs into.
        QVERIFY(workDatabase.execDML(others.arg(2).arg(1)));
        QVERIFY(workDatabase.execDML(others.arg(3).arg(2)));
        // Item 0 of the room combo is "N/A", so 1 is the Kitchen.
        PageFixture::pick(p->roomCombo, 1);
        PageFixture::typeInto(p->nameEdit, QStringLiteral("Bath"));
        p->projectSave->click();
        QCOMPARE(messages(said),
                 QStringList{QStringLiteral("The number of floor heaters in the Kitchen exceeds the limit(2)!")});
        QCOMPARE(rows(QStringLiteral("select count(*) from tbl_project_air_conditioner")), QStringLiteral("2"));

        // Missing: added with the lowest free number and the heater's status.
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_air_conditioner where channel=1")));
        said.clear();
        p->projectSave->click();
        QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
        // Number 2 was freed by the delete and is taken before a 4 would be. The limits appear as
        // high 30 and low 21, the room temperature as 23, and the type as 32876. The other
        // heater's unset columns are NULL and print as nothing.
        QCOMPARE(rows(heaterRows),
                 QStringLiteral("2|0|Bath|1|2|1|1|0|0|21|0|0|0|0|0|0|30|21|23|0|32876||5\n"
                                "3||Other|1|9|2|||||||||||||||||5"));

        // Its row as the app editor leaves it (id 7, number 3 with 2 free,
        // columns of its own): a save with nothing changed keeps it byte for
        // byte and says so, a new name sets the remark only.
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_air_conditioner where device_id=2")));
        // Speed 4, high limit '35' and version 'app' are values the page would not write itself.
        // If a save rewrote the whole row instead of the changed column, they would be lost.
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert into tbl_project_air_conditioner(id,air_conditioner_no,remark,subnet_id,device_id,"
                           "channel,status,speed,high_limit,version,room_id) values(7,3,'Bath',1,2,1,0,4,'35','app',5)")));
        const QString table = QStringLiteral("select * from tbl_project_air_conditioner order by id");
        // Selects every column, the id included, so any side effect on the row shows up in the
        // comparison.
        const QString asLeft = rows(table);
        said.clear();
        p->projectSave->click();
        QCOMPARE(messages(said), QStringList{QStringLiteral("The data has not been changed!")});
        QCOMPARE(rows(table), asLeft);
        said.clear();
        PageFixture::typeInto(p->nameEdit, QStringLiteral("Spa"));
        p->projectSave->click();
        QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
        // The expected text is the old row with only the name exchanged; the bars around it keep
        // the replacement to that one column.
        QCOMPARE(rows(table), QString(asLeft).replace(QStringLiteral("|Bath|"), QStringLiteral("|Spa|")));
        QCOMPARE(rows(QStringLiteral("select id||':'||air_conditioner_no||':'||remark from tbl_project_air_conditioner "
                                     "where device_id=2")),
                 QStringLiteral("7:3:Spa"));

        // A failing statement keeps the old row.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create trigger refuse before update on tbl_project_air_conditioner begin select raise(abort,'no'); end")));
        said.clear();
        PageFixture::typeInto(p->nameEdit, QStringLiteral("Sauna"));
        p->projectSave->click();
        QCOMPARE(messages(said), QStringList{QStringLiteral("The project could not be updated!")});
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: update tbl_project_air_conditioner")), QString());
        QCOMPARE(rows(QStringLiteral("select remark from tbl_project_air_conditioner where device_id=2")),
                 QStringLiteral("Spa"));
        QVERIFY(workDatabase.execDML(QStringLiteral("drop trigger refuse")));

        // "N/A" removes the row and clears the name.
        said.clear();
        // Choosing no room takes the heater out of the project, so this save deletes the row and
        // does not update it.
        PageFixture::pick(p->roomCombo, 0);
        p->projectSave->click();
        QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
        QCOMPARE(rows(QStringLiteral("select count(*) from tbl_project_air_conditioner where device_id=2")),
                 QStringLiteral("0"));
        QCOMPARE(p->nameEdit->text(), QString());
    }

    // A room the app editor made while the page was open, with the heater
    // moved there: the page read again shows it, and a name typed and saved
    // leaves the heater in it.
    void roomMadeSinceOpening()
    {
        auto page = open(1, 32876, "1.00");
        auto p = probe(page.get());
        // Done behind the open page's back: its room combo was filled when only room 5 existed.
        QVERIFY(PageFixture::projectRooms({{5, QStringLiteral("Kitchen")}, {8, QStringLiteral("Porch")}}));
        QVERIFY(workDatabase.execDML(
            QStringLiteral("insert into tbl_project_air_conditioner(id,air_conditioner_no,remark,subnet_id,device_id,"
                           "channel,room_id) values(7,2,'Bath',1,2,1,8)")));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        // The refresh has to load the rooms again before it looks up the heater's room 8. With the
        // old list there would be no item for it, and the next save could move the heater.
        QCOMPARE(p->roomCombo->currentText(), QStringLiteral("Porch"));
        QCOMPARE(p->nameEdit->text(), QStringLiteral("Bath"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        PageFixture::typeInto(p->nameEdit, QStringLiteral("Spa"));
        p->projectSave->click();
        QCOMPARE(messages(said), QStringList{QStringLiteral("Success!")});
        QCOMPARE(rows(QStringLiteral("select id||':'||remark||':'||room_id from tbl_project_air_conditioner")),
                 QStringLiteral("7:Spa:8"));
        // Rooms are shared by the whole run and cleanup() does not touch them, so the single
        // Kitchen is put back here.
        QVERIFY(PageFixture::projectRooms({{5, QStringLiteral("Kitchen")}}));
    }

    // Schedules are read page by page and merged; Add takes the lowest free
    // number; the records go out as the device keeps them.
    // 24:00 (05 a0) and a day byte with its top bit set: the spin boxes show
    // the time as read and the boxes hold seven days; an untouched Modify
    // sends the record as read; the first key on the minute takes both boxes
    // to the nearest time they hold (23:59, the hour stops at 23) before it
    // acts, and the Save sends the time they show.
    void scheduleTimePastTheSpinBoxes()
    {
        device->setResponder(0x2024, byContent([](const QByteArray &request) {
            if (!request.startsWith(char(0x2A)))
                return request.left(2) + char(0xF8);
            // After the echoed command and heater come 0xF8, the limit of 8, one page and one
            // record. The record's time is a 16-bit count of minutes: 05 a0 is 1440, which is
            // 24:00. The day byte 81 is Sunday plus a bit that stands for no day.
            return request.left(2) + hex("f8 00 08 00 01 01 00 00 80 01 01 05 a0 81 01 16");
        }));
        device->setReply(0xEFFD, QByteArray("Kez V2.40"));
        ScheduleProbe page;
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.setDeviceContext(1, 2, 9010, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(rowTexts(page.table, 0), (QStringList{"1", "Enable", "24:00", "Sun;", "On", "22"}));
        // The spin box shows an hour of 24 because that is what was read; the user cannot step up
        // to it.
        QCOMPARE(page.hourSpin->value(), 24);
        QCOMPARE(page.minuteSpin->value(), 0);
        device->clearRequests();
        buttonNamed(&page, QStringLiteral("Modify"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>{hex("2b 00 01 01 00 00 80 01 01 05 a0 81 01 16")});
        QCOMPARE(rowTexts(page.table, 0), (QStringList{"1", "Enable", "24:00", "Sun;", "On", "22"}));
        // The step that brings 24:00 back lands it on 23:59, no further.
        PageFixture::pressSpin(page.minuteSpin, Qt::Key_Down);
        QCOMPARE((QList<int>{page.hourSpin->value(), page.minuteSpin->value()}), (QList<int>{23, 59}));
        // From 59 down to 15 with the hour left at 23. That is 23 * 60 + 15 = 1395 minutes, the 05
        // 73 in the record sent below.
        PageFixture::stepTo(page.minuteSpin, 15);
        device->clearRequests();
        buttonNamed(&page, QStringLiteral("Modify"))->click();
        QVERIFY(waitIdle(&page));
        // Only the time has changed. The day byte is still 81, so the bit without a box survives
        // an edit of another field.
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>{hex("2b 00 01 01 00 00 80 01 01 05 73 81 01 16")});
        QCOMPARE(rowTexts(page.table, 0), (QStringList{"1", "Enable", "23:15", "Sun;", "On", "22"}));
    }

    // A status byte no item names (2, 7) is said as read, no item current,
    // and the list shows the code: an untouched Modify and one after a Tab
    // pass send it back; "On" picked sends 01. The AC and heater pages alike.
    void scheduleStatusAsRead_data()
    {
        QTest::addColumn<bool>("ac");
        QTest::addColumn<int>("status");
        QTest::newRow("fh 2") << false << 2;
        QTest::newRow("fh 7") << false << 7;
        QTest::newRow("ac 2") << true << 2;
    }

    void scheduleStatusAsRead()
    {
        QFETCH(bool, ac);
        QFETCH(int, status);
        // The two pages use the same operation with different commands: 0x28 reads and 0x29 writes
        // for air conditioners, 0x2A and 0x2B for heaters.
        const char readSub = ac ? 0x28 : 0x2A;
        // One schedule, number 1, on Sunday at 01:00, the status read, 22.
        device->setResponder(0x2024, byContent([readSub, status](const QByteArray &request) {
            if (!request.startsWith(readSub))
                return request.left(2) + char(0xF8);
            return request.left(2) + hex("f8 00 08 00 01 01") + request.mid(1, 1) + hex("00 80 01 01 00 3c 01")
                   + char(status) + hex("16");
        }));
        device->setReply(0xEFFD, QByteArray("Kez V2.40"));
        // Held as the common base so the rest of the test is the same for both pages.
        std::unique_ptr<SchedulePage> made;
        if (ac)
            made = std::make_unique<ACScheduleTemplate0>();
        else
            made = std::make_unique<FHScheduleTemplate0>();
        QSignalSpy said(made.get(), &MyDialog::signalsMessage);
        made->setDeviceContext(1, 2, 9010, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        made->show();
        made->refresh();
        QVERIFY(waitIdle(made.get()));
        ThreadComboBox *combo = SchedulePanel::status(made.get());
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->placeholderText(), QString::number(status));
        const QStringList row = rowTexts(SchedulePanel::list(made.get()), 0);
        // The code has to stand in the list as a number. "On" is excluded because an unknown code
        // must not be passed off as a known one.
        QVERIFY2(row.contains(QString::number(status)) && !row.contains(QStringLiteral("On")),
                 qPrintable(row.join(QLatin1Char(' '))));
        const QByteArray modify = ac ? hex("29") : hex("2b");
        // Builds the expected write for a given status: heater 0, schedule number byte 0, enabled,
        // minute 60 (00 3c), Sunday, then the code and 22 degrees (0x16).
        const auto record = [&modify](int code) {
            return modify + hex("00 01 01 00 00 80 01 01 00 3c 01") + char(code) + hex("16");
        };
        device->clearRequests();
        said.clear();
        buttonNamed(made.get(), QStringLiteral("Modify"))->click();
        QVERIFY(waitIdle(made.get()));
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Tab);
        QCOMPARE(combo->currentIndex(), -1);
        buttonNamed(made.get(), QStringLiteral("Modify"))->click();
        QVERIFY(waitIdle(made.get()));
        // Item 1 is "On", so its index equals the code that goes out.
        PageFixture::pick(combo, 1);
        buttonNamed(made.get(), QStringLiteral("Modify"))->click();
        QVERIFY(waitIdle(made.get()));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!", "Success!"}));
        // The first two entries come from the untouched save and the one after the Tab pass; only
        // the pick changes the code.
        QCOMPARE(sent(device, 0x2024), (QList<QByteArray>{record(status), record(status), record(1)}));
        QVERIFY(rowTexts(SchedulePanel::list(made.get()), 0).contains(QStringLiteral("On")));
    }

    // Before the list was read whole no schedule is written: Add would take
    // number 1 whatever the device holds. Every writing button is refused,
    // also after a good read that a later read (a refresh, another unit)
    // failed to repeat.
    void schedulesUnreadRefuseEveryWrite_data()
    {
        QTest::addColumn<bool>("ac");
        QTest::addColumn<QString>("reply");
        // Empty: the first read already fails. "refresh" or "unit": the first read is good, and
        // the failure comes with a refresh or with another heater being picked.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("button");
        QTest::newRow("fh silent, add") << false << "silent" << "" << "Add";
        QTest::newRow("fh refused, add") << false << "refused" << "" << "Add";
        QTest::newRow("fh refused, modify") << false << "refused" << "" << "Modify";
        QTest::newRow("fh refused, delete") << false << "refused" << "" << "Delete";
        QTest::newRow("fh over-counted, add") << false << "overcounted" << "" << "Add";
        QTest::newRow("fh good, then refresh silent, add") << false << "silent" << "refresh" << "Add";
        QTest::newRow("fh good, then heater 2 refused, add") << false << "refused" << "unit" << "Add";
        QTest::newRow("ac silent, add") << true << "silent" << "" << "Add";
        QTest::newRow("ac good, then refresh refused, delete") << true << "refused" << "refresh" << "Delete";
    }

    void schedulesUnreadRefuseEveryWrite()
    {
        QFETCH(bool, ac);
        QFETCH(QString, reply);
        QFETCH(QString, before);
        QFETCH(QString, button);
        const char readSub = ac ? 0x28 : 0x2A;
        // Captured by reference in the responder and in the silence rule below, so assigning to it
        // later changes how the device behaves without staging new replies.
        QString answer = before.isEmpty() ? reply : QStringLiteral("good");
        // One schedule, number 1, on Sunday at 01:00.
        device->setResponder(0x2024, byContent([&answer, readSub](const QByteArray &request) {
            if (!request.startsWith(readSub))
                return request.left(2) + char(0xF8);
            if (answer == QLatin1String("refused"))
                return request.left(2) + char(0xF5);
            // Over-counted means that the header promises two records while the reply carries one,
            // so the list cannot be taken as complete.
            const char count = answer == QLatin1String("overcounted") ? 2 : 1;
            return request.left(2) + hex("f8 00 08 00 01") + count + request.mid(1, 1)
                   + hex("00 80 01 01 00 3c 01 01 16");
        }));
        device->setSilentWhen(0x2024, [&answer, readSub](const QByteArray &request) {
            return answer == QLatin1String("silent") && request.startsWith(readSub);
        });
        device->setReply(0xEFFD, QByteArray("Kez V2.40"));
        std::unique_ptr<SchedulePage> made;
        if (ac)
            made = std::make_unique<ACScheduleTemplate0>();
        else
            made = std::make_unique<FHScheduleTemplate0>();
        QSignalSpy said(made.get(), &MyDialog::signalsMessage);
        made->setDeviceContext(1, 2, 9010, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        made->show();
        made->refresh();
        QVERIFY(waitIdle(made.get()));
        if (!before.isEmpty()) {
            QCOMPARE(SchedulePanel::list(made.get())->QTableWidget::rowCount(), 1);
            answer = reply;
            if (before == QLatin1String("refresh"))
                made->refresh();
            else
                SchedulePanel::unit(made.get())->setCurrentIndex(1);
            QVERIFY(waitIdle(made.get()));
        }
        QVERIFY(!messages(said).isEmpty());
        QVERIFY(messages(said).last() != QLatin1String("Success!"));
        // A panel a write would take as it stands: Monday, on.
        SchedulePanel::day(made.get(), 1)->setChecked(true);
        // With a day and a status set, the panel is complete and an incomplete panel cannot be the
        // reason for the refusal; only the failed read is left.
        SchedulePanel::status(made.get())->setCurrentIndex(1);
        device->clearRequests();
        said.clear();
        buttonNamed(made.get(), button)->click();
        QVERIFY(waitIdle(made.get()));
        QCOMPARE(messages(said), QStringList{notRead});
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>());
    }

    // Heater 2 picked while its list goes unanswered, then picked again from
    // the same item: its list is read and shown; read well, the same pick
    // asks nothing; picked during a refresh, it is read after it.
    void scheduleFailedHeaterPickedAgainReadsIt()
    {
        // One schedule per heater: number 1, enabled, 01:00 on Sunday and Monday, on, 22.
        device->setResponder(0x2024, byContent([](const QByteArray &request) {
            if (!request.startsWith(char(0x2A)))
                return request.left(2) + char(0xF8);
            // The heater byte is taken from the request, so both heaters get a matching reply with
            // one schedule of the same content.
            return request.left(2) + hex("f8 00 08 00 01 01") + request.at(1) + hex("00 80 01 01 00 3c 03 01 16");
        }));
        device->setReply(0xEFFD, QByteArray("Kez V2.40"));
        ScheduleProbe page;
        page.setDeviceContext(1, 2, 9010, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
        const QStringList shown{"1", "Enable", "01:00", "Sun;Mon;", "On", "22"};
        QCOMPARE(rowTexts(page.table, 0), shown);
        device->setSilentWhen(0x2024, [](const QByteArray &content) { return content.startsWith(hex("2a 01")); });
        PageFixture::pick(page.unitCombo, 1);
        QVERIFY(waitIdle(&page));
        // A failed read leaves an empty table. Rows of heater 1 kept under heater 2 could
        // otherwise be modified or deleted on the wrong heater.
        QCOMPARE(page.table->QTableWidget::rowCount(), 0);
        device->setSilentWhen(0x2024, nullptr);
        device->clearRequests();
        PageFixture::pick(page.unitCombo, 1);
        QVERIFY(waitIdle(&page));
        // One request is enough: the reply says there is a single page, so page 0 is the whole
        // list.
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>{hex("2a 01 00")});
        QCOMPARE(rowTexts(page.table, 0), shown);
        device->clearRequests();
        PageFixture::pick(page.unitCombo, 1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>());
        page.unitCombo->QComboBox::setCurrentIndex(0);
        QVERIFY(waitIdle(&page));
        page.refresh();
        QVERIFY(page.isThreadRunning());
        page.unitCombo->QComboBox::setCurrentIndex(1);
        emit page.unitCombo->activated(1);
        // As on the heater pages, the combo stays on the heater being read until the job has
        // ended, and the pick is honoured afterwards.
        QCOMPARE(page.unitCombo->currentIndex(), 0);
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.unitCombo->currentIndex(), 1);
        QCOMPARE(sent(device, 0x2024).last(), hex("2a 01 00"));
        QCOMPARE(rowTexts(page.table, 0), shown);
    }

    void schedules()
    {
        // Both variables are read by the responder at the time of each request, so the later parts
        // of the test change the device's answers by assigning to them. While claimed is negative
        // the normal pages are served.
        int limit = 8;
        int claimed = -1;
        device->setResponder(0x2024, byContent([&limit, &claimed](const QByteArray &request) {
            if (!request.startsWith(char(0x2A)))
                return request.left(2) + char(0xF8);
            // The third byte of a read request is the page number, counted from 0.
            const int page = uchar(request.at(2));
            QByteArray head = request.left(2) + hex("f8 00") + char(limit) + hex("00 03");
            if (claimed >= 0)
                return head + char(claimed) + hex("00 00 80 01 01 00 3c 03 01 16");
            switch (page) {
            // Number bytes count from 0. This page holds schedule 1 and a disabled schedule 2 at
            // 02 58, which is 600 minutes or 10:00.
            case 0: return head + hex("02 00 00 80 01 01 00 3c 03 01 16  00 01 00 01 01 02 58 7f 00 14");
            case 1: return head + hex("01 00 03 00 01 01 00 00 00 00 00");
            // Schedule 2 a second time, now enabled at 05 9f (1439 minutes, 23:59) on Sunday and
            // Saturday with 25 degrees. It must replace the entry from the first page and not add
            // a row.
            default: return head + hex("01 00 01 80 01 01 05 9f 41 01 19");
            }
        }));
        device->setReply(0xEFFD, QByteArray("Kez V2.40"));
        ScheduleProbe page;
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.setDeviceContext(1, 2, 9010, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        page.show();
        device->clearRequests();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.unitCombo->count(), 2);
        // The header announces three pages, and each is asked for in turn.
        QCOMPARE(sent(device, 0x2024), (QList<QByteArray>{hex("2a 00 00"), hex("2a 00 01"), hex("2a 00 02")}));
        // Four records arrived, but two of them carry the same number, so three rows remain.
        QCOMPARE(page.table->QTableWidget::rowCount(), 3);
        QCOMPARE(rowTexts(page.table, 0), (QStringList{"1", "Enable", "01:00", "Sun;Mon;", "On", "22"}));
        QCOMPARE(rowTexts(page.table, 1), (QStringList{"2", "Enable", "23:59", "Sun;Sat;", "On", "25"}));
        QCOMPARE(rowTexts(page.table, 2), (QStringList{"4", "Disable", "00:00", "", "Off", "0"}));
        QCOMPARE(page.editGroup->title(), QStringLiteral("Schedule 1"));
        QCOMPARE(page.unitText->text(), QStringLiteral("°C"));

        // 1, 2 and 4 are taken, so the gap at 3 is filled before 5 would be used.
        QCOMPARE(page.nextFreeScheduleNo(), 3);
        page.hourSpin->setValue(23);
        page.minuteSpin->setValue(59);
        for (int bit = 0; bit < 7; ++bit)
            page.dayBoxes[bit]->setChecked(bit <= 1);
        page.statusCombo->setCurrentIndex(1);
        page.enableBox->setChecked(true);
        // setText() puts in a value the user might not be able to type. It leaves as 00, and the
        // new row shows 0 as well, so list and device agree.
        page.temperatureEdit->setText(QStringLiteral("-5"));
        device->clearRequests();
        buttonNamed(&page, QStringLiteral("Add"))->click();
        QVERIFY(waitIdle(&page));
        // Schedule 3 travels as number byte 02, 23:59 as 05 9f, and Sunday with Monday as 03.
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>{hex("2b 00 01 01 00 02 80 01 01 05 9f 03 01 00")});
        QCOMPARE(page.table->QTableWidget::rowCount(), 4);
        QCOMPARE(rowTexts(page.table, 3), (QStringList{"3", "Enable", "23:59", "Sun;Mon;", "On", "0"}));
        QCOMPARE(page.editGroup->title(), QStringLiteral("Schedule 3"));

        // Delete sends flags 0xFF with what the panel shows, and the next row is shown.
        page.scheduleTableWidgetItemClicked(page.table->QTableWidget::item(0, 0));
        page.enableBox->setChecked(true);
        device->clearRequests();
        buttonNamed(&page, QStringLiteral("Delete"))->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>{hex("2b 00 01 01 00 00 ff 01 01 00 3c 03 01 16")});
        QCOMPARE(page.table->QTableWidget::rowCount(), 3);
        QCOMPARE(page.editGroup->title(), QStringLiteral("Schedule 2"));

        // Another heater: its own schedules, the unit as job 1 read it.
        device->clearRequests();
        // A different heater starts again at page 0 of its own list. The unit text must survive
        // this, because only the list is read here and the unit is not asked for again.
        page.unitCombo->setCurrentIndex(1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2024).value(0), hex("2a 01 00"));
        QCOMPARE(page.unitText->text(), QStringLiteral("°C"));

        // A device that allows none.
        limit = 0;
        page.refresh();
        QVERIFY(waitIdle(&page));
        // A day and a status are chosen so that the limit of 0 is the only reason left for
        // refusing the Add.
        page.dayBoxes[3]->setChecked(true);
        page.statusCombo->setCurrentIndex(0);
        said.clear();
        buttonNamed(&page, QStringLiteral("Add"))->click();
        QCOMPARE(messages(said), QStringList{QStringLiteral("Can not be more than 0 schedules")});

        // A reply that claims more records than it holds.
        limit = 8;
        // Five records are claimed and one is carried. The read has to fail as a whole instead of
        // showing the one that did arrive, and the table is left empty.
        claimed = 5;
        said.clear();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{QStringLiteral("Failed To Get Schedule!")});
        QCOMPARE(page.table->QTableWidget::rowCount(), 0);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestFloorHeatPages)
#include "tst_floorheatpages.moc"
