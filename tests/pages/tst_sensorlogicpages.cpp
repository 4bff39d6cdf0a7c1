// The logic pages of the time-only devices, the temperature-sensor and
// analogue-input modules and the multi-sensors against a simulated logic
// device: each member's record byte for byte at its firmware thresholds,
// the comments the device keeps beside it, and the inputs' scaling.
#include "cppsqlite3db.h"
#include "globals.h"
#include "logicdevice.h"
#include "logicentry.h"
#include "logictemplate15.h"
#include "logictemplate16.h"
#include "logictemplate17.h"
#include "logictemplate2.h"
#include "logictemplate20.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using namespace LogicSim;
using PageFixture::messages;
using PageFixture::waitIdle;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// The using declarations only widen access to what LogicPage keeps from outside callers; the probe
// adds no state or behaviour. A LogicPage pointer may be cast to Probe<Page> only when
// make<Page>() built that object, as the later static_casts rely on.
template<typename Page>
class Probe : public Page
{
public:
    using Page::Page;
    using LogicPage::checkBoxLogicStatusSync;
    using LogicPage::checkConditionChanged;
    using LogicPage::comboBoxLogicStatus;
    using LogicPage::lineEditComment;
    using LogicPage::pushButtonComment;
    using LogicPage::conditionStatusLabels;
    using LogicPage::flag;
    using LogicPage::input;
    using LogicPage::items;
    using LogicPage::logicTableWidget;
    using LogicPage::pushButtonLogic;
    using LogicPage::pushButtonRefreshLogic;
};

// What a test needs of a page, whatever its member.
struct PageUnderTest
{
    // This pointer owns the page. The functions below hold a plain pointer to the same object, so
    // they are valid only while it lives. Moving the struct keeps them valid, because the page
    // itself stays where it is on the heap.
    std::unique_ptr<LogicPage> page;
    std::function<const std::vector<std::unique_ptr<LogicItem>> &()> items;
    std::function<ThreadTableWidget *()> logicTable;
    std::function<QPushButton *()> saveLogic, refreshLogic;
    std::function<LogicFlagItem *(int)> flag;
    std::function<LogicInputItem *(int)> input;
    std::function<QVector<ThreadLabel *>()> statusLabels;
    std::function<bool()> changed;
};

// The test bodies handle pages of different classes through one type, so the template parameter
// ends here: the concrete probe is captured in lambdas and only its LogicPage base is kept by the
// struct.
template<typename Page>
PageUnderTest make()
{
    auto *probe = new Probe<Page>();
    PageUnderTest t;
    t.page.reset(probe);
    // The return type is spelled out because a lambda returns by value otherwise, and a vector of
    // unique_ptr cannot be copied.
    t.items = [probe]() -> const std::vector<std::unique_ptr<LogicItem>> & { return probe->items(); };
    // The table is fetched at each call rather than stored here, so the caller gets the pointer
    // the page holds at that moment. The buttons, flags, inputs and status labels are reached the
    // same way.
    t.logicTable = [probe] { return probe->logicTableWidget; };
    t.saveLogic = [probe] { return probe->pushButtonLogic; };
    t.refreshLogic = [probe] { return probe->pushButtonRefreshLogic; };
    t.flag = [probe](int which) { return probe->flag(which); };
    t.input = [probe](int index) { return probe->input(index); };
    t.statusLabels = [probe] { return probe->conditionStatusLabels; };
    t.changed = [probe] { return probe->checkConditionChanged(); };
    return t;
}

// A name that matches none of the tests falls through to LogicTemplate16, so a misspelt name in a
// data row gives that page and not an error.
PageUnderTest makePage(const QString &name)
{
    if (name == QLatin1String("LogicTemplate15"))
        return make<LogicTemplate15>();
    if (name == QLatin1String("LogicTemplate2"))
        return make<LogicTemplate2>();
    if (name == QLatin1String("LogicTemplate17"))
        return make<LogicTemplate17>();
    if (name == QLatin1String("LogicTemplate20"))
        return make<LogicTemplate20>();
    return make<LogicTemplate16>();
}

// Entry i goes to the page's item i, and the shorter of the two lists ends the loop.
// LogicSim::enter gets a bare int pointer with no length, so each inner vector must hold at least
// as many numbers as its item takes.
void setValues(const PageUnderTest &t, const QVector<QVector<int>> &values)
{
    const auto &items = t.items();
    for (int i = 0; i < values.size() && i < int(items.size()); ++i)
        LogicSim::enter(items.at(i), values.at(i).constData());
}

// The comments of the two digital inputs, as the device keeps them.
struct InputComments
{
    QByteArray text[2];

    // The responders capture this object by pointer, so it has to outlive the use of the device.
    // The fixture keeps it as a member and attaches it anew for each test.
    void attach(SimDevice *device)
    {
        // The first content byte picks the input, and % 2 keeps it inside the array. leftJustified
        // with truncation makes the answer exactly 20 bytes: "Door" goes out as four letters and
        // sixteen zero bytes.
        device->setResponder(0xDB0A, [this](const QByteArray &request) {
            return text[uchar(contentOf(request).at(0)) % 2].leftJustified(20, '\0', true);
        });
        device->setResponder(0xDB08, [this](const QByteArray &request) {
            // A write carries the 20 bytes of text first and the input's index after them, at byte
            // 20, while a read has its index at byte 0.
            const QByteArray c = contentOf(request);
            text[uchar(c.at(20)) % 2] = c.left(20);
            // The length is given because the literal starts with a zero byte; taken as a plain C
            // string it would make an empty reply.
            return QByteArray("\x00\xF8", 2);
        });
    }
};

// The multi-sensor of type 309 with an operation for each piece of a block.
struct SensorLogicDevice
{
    QByteArray valid = QByteArray(32, '\0');
    QByteArray comments[32];
    // Indexed by block, then by half. Each entry is the whole content of a write: the half's
    // number, the block's index and six bytes of data, so 01 01 cd 00 00 f0 00 00 is the second
    // half of block 2.
    QByteArray parts[32][2];
    QByteArray lux[32];
    // The answer to the live status operation. The closing 2a is the 42 that the page shows as the
    // running time in seconds.
    QByteArray live = hex("01 00 01 00 02 00 00 2a");

    void attach(SimDevice *device)
    {
        // The sizes matter as much as the values: the read responders cut fixed pieces out of
        // these arrays, so a shorter one would give a short reply, which the page may treat as a
        // failed read.
        for (int i = 0; i < 32; ++i) {
            comments[i] = QByteArray(20, char(0xFF));
            parts[i][0] = QByteArray(8, '\0');
            parts[i][1] = QByteArray(8, '\0');
            lux[i] = QByteArray(4, '\0');
        }
        // The reply repeats the block's index before its status byte, so the page can tell which
        // block was answered. A reply of the index alone is what the cut-list test uses as a short
        // one.
        device->setResponder(0xDB32, [this](const QByteArray &request) {
            const int index = uchar(contentOf(request).at(0)) % 32;
            return QByteArray(1, char(index)) + valid.at(index);
        });
        device->setResponder(0xDB30, [this](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            valid[uchar(c.at(0)) % 32] = c.at(1);
            return c.left(2) + char(0xF8);
        });
        // The content is a zero byte, the block's index and the half. The reply repeats all three,
        // adds a zero byte and then ten bytes of comment: half 0 gives bytes 0 to 9, half 1 gives
        // bytes 10 to 19, 14 bytes in all.
        device->setResponder(0xD986, [this](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            return c + char(0) + comments[uchar(c.at(1)) % 32].mid(10 * uchar(c.at(2)), 10);
        });
        // Ten bytes are replaced in place, so the other half stays as it was and the comment keeps
        // its 20 bytes. This lets a test see a save that stopped between the halves.
        device->setResponder(0xD988, [this](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            comments[uchar(c.at(1)) % 32].replace(10 * uchar(c.at(2)), 10, c.mid(3, 10));
            return c.left(3) + char(0xF8);
        });
        // Here the half comes first and the block second, the reverse of a comment request's last
        // two bytes. The stored content starts with the same two bytes, so mid(2) drops them
        // before the echo of the request is put in front.
        device->setResponder(0xD982, [this](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            return c + char(0) + parts[uchar(c.at(1)) % 32][uchar(c.at(0)) % 2].mid(2);
        });
        device->setResponder(0xD984, [this](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            parts[uchar(c.at(1)) % 32][uchar(c.at(0)) % 2] = c;
            return QByteArray(1, char(0xF8));
        });
        device->setResponder(0xD990, [this](const QByteArray &request) {
            const int index = uchar(contentOf(request).at(0)) % 32;
            return QByteArray(1, char(index)) + lux[index];
        });
        // The index is cut off before storing, leaving four bytes with the upper limit first: 03
        // 84 01 2c is 900 and then 300. A read puts the index back in front.
        device->setResponder(0xD98E, [this](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            lux[uchar(c.at(0)) % 32] = c.mid(1);
            return QByteArray(1, char(0xF8));
        });
        // The room brightness is fixed: 01 f4 is 500, which lies between the limits 300 and 900
        // that the test of the dedicated operations saves.
        device->setReply(0xD992, hex("01 f4"));
        device->setResponder(0xDB00, [this](const QByteArray &) { return live; });
        device->setResponder(0xD98A, [](const QByteArray &request) {
            return contentOf(request).left(2) + hex("01 14 64 00 00 00 59");
        });
    }
};

// The requests as sent once each (a try that got no answer is sent again).
QList<QByteArray> once(QList<QByteArray> requests)
{
    // std::unique drops only equal neighbours, so a request repeated later, after a different one,
    // still counts. The list is taken by value, so the caller's copy stays whole.
    requests.erase(std::unique(requests.begin(), requests.end()), requests.end());
    return requests;
}

// The operation codes of the requests, each try once.
QList<int> operations(const SimDevice *device)
{
    QList<int> codes;
    QByteArray last;
    for (const QByteArray &request : device->requests()) {
        // The whole request is compared and not just its operation: the two halves of a comment
        // share a code but differ in content, so both are counted, while a repeated identical try
        // is not.
        if (request == last)
            continue;
        last = request;
        codes << operationOf(request);
    }
    return codes;
}

} // namespace

// Qt Test calls init() and cleanup() around each row of a data-driven test, so a row starts with a
// new simulated device and with blank records, whatever the row before it wrote.
class TestSensorLogicPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // The responders attached in init() answer from these two members. init() assigns new values
    // to them instead of making new objects, so their addresses stay the same for the life of the
    // test class.
    LogicDevice logic;
    InputComments inputComments;

    // The firmware reply has to be set before refresh(), since the page asks for it first and
    // shapes its form by it. The result of waitIdle is not checked here because QVERIFY returns
    // without a value and cannot stand in a function that returns one.
    PageUnderTest openRead(const QString &name, int type, const QByteArray &firmware)
    {
        device->setReply(0xEFFD, firmware);
        PageUnderTest t = makePage(name);
        t.page->setDeviceContext(1, 2, type, QStringLiteral("1-2-Hall"), QStringLiteral("Logic"), QString());
        t.page->refresh();
        waitIdle(t.page.get());
        return t;
    }

    // Row 1 of the table is block 2, whose index on the wire is 1. A failed QVERIFY leaves only
    // this helper: the test is marked as failed, but its body goes on.
    void selectSecondBlock(const PageUnderTest &t)
    {
        t.page->logicTableWidgetItemClicked(t.logicTable()->item(1, 0));
        QVERIFY(waitIdle(t.page.get()));
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
    }

    void init()
    {
        // The bus is opened first because the simulated device is given its port on the next line.
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 32815, this);
        logic = LogicDevice();
        // Block 2 is the one the tests select and save. Its status of 1 makes it valid, which
        // shows as the top bit (0x80) in byte 6 of the records expected below.
        logic.status[1] = 1;
        for (int i = 0; i < 32; ++i)
            logic.records[i] = QByteArray(45, '\0');
        logic.attach(device);
        inputComments = InputComments();
        // Only the first input starts with a comment, so a test that types "Gate" over it changes
        // a text that was really there.
        inputComments.text[0] = QByteArray("Door");
        inputComments.attach(device);
    }

    void cleanup()
    {
        // The prompt's responder is shared by the whole process, so an answer of No set by one
        // test would otherwise still be given in the next.
        UserPrompt::clearResponder();
        // The device has the test object as its parent and would live until the end of the run. It
        // is deleted here because the next init() makes another one at the same address.
        delete device;
        device = nullptr;
    }

    // Each member's record from the values on its form, by device type and
    // firmware: items the firmware lacks are hidden and leave the record
    // shorter and their mask bits clear. Reading it back shows the values.
    void recordPerMember_data()
    {
        // Each row names a page, the device type and firmware it opens with, the values for its
        // items in form order, how many items must be hidden, and the complete record the save
        // must send.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QVector<QVector<int>>>("values");
        QTest::addColumn<int>("hiddenItems");
        QTest::addColumn<QByteArray>("record");

        // -128 to 127 and -5 to 30 degrees; flag A 201 on; Sunset, 1:30
        // before; Monday and Sunday; 7:30 to 18:00; 1 March to 31 October;
        // channel 1 more than channel 4 by 5; OR after 3725 s.
        const QVector<QVector<int>> sensors{{1, -128, 127}, {0, 0, 0}, {0, 0, 0}, {1, -5, 30},
                                            {1, 201, 1}, {0, 240, 0}, {1, 2, 1, 1, 30}, {1, 1, 0, 0, 0, 0, 0, 1},
                                            {1, 7, 30, 18, 0}, {1, 3, 1, 10, 31}, {1, 0, 3, 5}, {0, 0, 0, 0},
                                            {1, 0, 1, 2, 5}};
        // Bytes 6 and 7 are the mask. Items 0, 3, 4, 6 and 7 are ticked, giving d9 in the low
        // byte; items 8, 9 and 10 give 07 in the high byte, and 80 marks the block valid, hence
        // 87. The last item has no mask bit: 1, 2 and 5 make 3600 + 120 + 5 = 3725, sent as 0e 8d.
        QTest::newRow("temperature sensors 1.03")
            << "LogicTemplate16" << 32815 << QByteArray("Kez V1.03") << sensors << 0
            << hex("13 01 00 01 01 01 87 d9 00 0e 8d 80 7f 00 00 00 00 fb 1e c9 01 f0 00 03 02 00 5a 03 01 c2"
                   " 04 38 03 01 0a 1f 00 03 05 00 00 00");
        // The same values on older firmware: the two channel comparisons are hidden, so the mask's
        // high byte falls from 87 to 83 and the six bytes after the date (00 03 05 00 00 00) are
        // not sent. The record shrinks from 42 to 36 bytes.
        QTest::newRow("temperature sensors 1.02")
            << "LogicTemplate16" << 32815 << QByteArray("Kez V1.02") << sensors << 2
            << hex("13 01 00 01 01 01 83 d9 00 0e 8d 80 7f 00 00 00 00 fb 1e c9 01 f0 00 03 02 00 5a 03 01 c2"
                   " 04 38 03 01 0a 1f");
        // With two items one mask byte is enough: 80 for valid plus 03 for both ticked. The 1:30
        // before sunset goes out as 90 minutes, 00 5a.
        QTest::newRow("time only")
            << "LogicTemplate2" << 32807 << QByteArray("Kez V1.00")
            << QVector<QVector<int>>{{1, 2, 1, 1, 30}, {1, 1, 0, 0, 0, 0, 0, 1}} << 0
            << hex("13 01 00 01 01 01 83 03 02 00 5a 03");
        // Lux 120 to 800, movement, -5 to 30 degrees, digital input 1
        // connected, flag A 201 on, 6:30 to 22:15, 1 March to 31 October,
        // OR after 1:02:05.
        const QVector<QVector<int>> multi{{1, 120, 800}, {1, 1}, {1, -5, 30}, {0, 0}, {1, 1}, {0, 0},
                                          {1, 201, 1}, {0, 240, 0}, {1, 6, 30, 22, 15}, {1, 3, 1, 10, 31},
                                          {1, 0, 1, 2, 5}};
        // Times are minutes of the day: 6:30 is 390 (01 86) and 22:15 is 1335 (05 37). The mask
        // bits do not follow the form's order on this page: digital input 1, the fifth item, is
        // 0x1000, the difference between 90 here and 80 in the next row.
        QTest::newRow("multi-sensor 1.15")
            << "LogicTemplate20" << 32944 << QByteArray("Kez V1.15") << multi << 0
            << hex("13 01 00 01 01 01 90 eb 00 0e 8d 00 78 03 20 00 00 00 00 00 00 fb 1e 00 00 c9 01 f0 00 01 86"
                   " 05 37 03 01 0a 1f 00 00 01 00 00 00 01 00");
        // The two digital inputs are hidden below 1.15. Their values are the last two bytes (01
        // 00), so the record ends two bytes sooner, at 43 instead of 45.
        QTest::newRow("multi-sensor 1.14")
            << "LogicTemplate20" << 32944 << QByteArray("Kez V1.14") << multi << 2
            << hex("13 01 00 01 01 01 80 eb 00 0e 8d 00 78 03 20 00 00 00 00 00 00 fb 1e 00 00 c9 01 f0 00 01 86"
                   " 05 37 03 01 0a 1f 00 00 01 00 00 00");
        // The firmware number is above 1.15, yet the record equals that of 32944 at 1.14: the
        // device type has a say in which items are shown, not the firmware alone.
        QTest::newRow("multi-sensor 32954 at 1.16")
            << "LogicTemplate20" << 32954 << QByteArray("Kez V1.16") << multi << 2
            << hex("13 01 00 01 01 01 80 eb 00 0e 8d 00 78 03 20 00 00 00 00 00 00 fb 1e 00 00 c9 01 f0 00 01 86"
                   " 05 37 03 01 0a 1f 00 00 01 00 00 00");
    }

    void recordPerMember()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(QVector<QVector<int>>, values);
        QFETCH(int, hiddenItems);
        QFETCH(QByteArray, record);
        PageUnderTest t = openRead(page, type, firmware);
        selectSecondBlock(t);
        int hidden = 0;
        // isHidden() is true only for a widget hidden on purpose. isVisible() would not do here,
        // since this test does not show the page and the children of an unshown page all count as
        // not visible.
        for (const auto &item : t.items())
            hidden += item->groupBox()->isHidden() ? 1 : 0;
        QCOMPARE(hidden, hiddenItems);
        setValues(t, values);
        // The time-only page has no flags, so flag(0) can be null. The same test decides further
        // down whether two flag comments or none are expected.
        if (t.flag(0))
            LogicSim::typeComment(t.flag(0), QStringLiteral("Lamp"));
        const bool inputs = t.input(0) && !t.input(0)->groupBox()->isHidden();
        // The comment is typed even when the firmware hides the input, so that the count of zero
        // writes below proves a hidden input is left out of the save.
        if (t.input(0))
            LogicSim::typeComment(t.input(0), QStringLiteral("Gate"));
        // Opening the page and picking the block sent requests of their own. They are dropped here
        // so that the counts below belong to the save alone.
        device->clearRequests();
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // value(0) gives an empty array when no such request was sent, so a missing record fails
        // the comparison instead of reading past the list. The spaced hex makes the differing byte
        // easy to find in the failure text.
        QCOMPARE(sent(device, 0x2024, 0x13).value(0).toHex(' '), record.toHex(' '));
        // The comments the device keeps beside the record: the inputs' only where it has them.
        QCOMPARE(sent(device, 0xDB08).size(), inputs ? 2 : 0);
        if (inputs)
            QCOMPARE(sent(device, 0xDB08).at(0), QByteArray("Gate").leftJustified(20, '\0') + '\0');
        // Two flags on the form mean two writes, although only the comment of flag A was typed.
        QCOMPARE(sent(device, 0xDB36).size(), t.flag(0) ? 2 : 0);
        QVERIFY(!t.changed());

        // Read back: the widgets show what was sent.
        setValues(t, QVector<QVector<int>>(values.size(), QVector<int>(10, 0)));
        // The zeros just entered are unsaved edits, so the refresh can ask about them. The answer
        // No keeps the run from waiting for a person, and the form must then show the device's
        // values.
        UserPrompt::setResponder([](const UserPrompt::Request &) { return answer(QMessageBox::No); });
        device->clearRequests();
        t.refreshLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        for (int i = 0; i < values.size(); ++i) {
            const LogicItem *item = t.items().at(size_t(i)).get();
            // Hidden items are skipped because the record carries nothing for them, so they cannot
            // get back the values of the data row.
            if (!item->groupBox()->isHidden())
                QCOMPARE(valuesOf(item), values.at(i));
        }
        QCOMPARE(sent(device, 0xDB0A).size(), inputs ? 2 : 0);
        if (inputs)
            QCOMPARE(t.input(0)->comment->text(), QStringLiteral("Gate"));
        QVERIFY(!t.changed());
    }

    // The multi-sensor's motion (byte 39) and occupancy (byte 38): 0 is Off
    // and 1 On; another byte no item names is said as read. A save after
    // another item was edited sends both bytes back as read, a state chosen
    // is sent as 0 or 1.
    void multiSensorStates_data()
    {
        QTest::addColumn<int>("motion");
        QTest::addColumn<int>("occupancy");
        QTest::addColumn<int>("shownMotion");    // what the item holds: the choice, or the byte said as read
        QTest::addColumn<int>("shownOccupancy");
        QTest::addColumn<int>("pickedMotion");   // the state then chosen, sent as it is
        QTest::addColumn<int>("pickedOccupancy");
        // In this row motion reads 0 and occupancy 1. The first save must send both bytes
        // unchanged; then 1 is chosen for motion and 0 for occupancy, and the second save must
        // send those.
        QTest::newRow("0 and 1") << 0x00 << 0x01 << 0 << 1 << 1 << 0;
        QTest::newRow("1 and 0") << 0x01 << 0x00 << 1 << 0 << 0 << 1;
        QTest::newRow("255 and 2") << 0xFF << 0x02 << 255 << 2 << 1 << 1;
        QTest::newRow("2 and 255") << 0x02 << 0xFF << 2 << 255 << 0 << 0;
    }

    void multiSensorStates()
    {
        QFETCH(int, motion);
        QFETCH(int, occupancy);
        QFETCH(int, shownMotion);
        QFETCH(int, shownOccupancy);
        QFETCH(int, pickedMotion);
        // Eleven bytes are given and 34 zeros fill up the 45 of a 1.15 record. Byte 8 is 01, so
        // the save can also be seen to keep the value it read there.
        QFETCH(int, pickedOccupancy);
        // Block 2, valid, motion (0x0002) and occupancy (0x0800) on.
        QByteArray record = hex("13 01 00 01 01 01 88 02 01 00 00");
        record.append(QByteArray(45 - record.size(), '\0'));
        record[38] = char(occupancy);
        record[39] = char(motion);
        logic.records[1] = record;
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate20"), 32944, QByteArray("Kez V1.15"));
        selectSecondBlock(t);
        // The form and the record order these two differently: motion is item 1 and byte 39,
        // occupancy is item 3 and byte 38.
        QCOMPARE(valuesOf(t.items().at(1).get()), (QVector<int>{1, shownMotion}));
        QCOMPARE(valuesOf(t.items().at(3).get()), (QVector<int>{1, shownOccupancy}));
        // Lux 120 to 800 on: mask 0x8803, bytes 11 to 14.
        const int lux[] = {1, 120, 800};
        LogicSim::enter(t.items().at(0), lux);
        device->clearRequests();
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QByteArray saved = sent(device, 0x2024, 0x13).value(0);
        QCOMPARE(saved.mid(6, 9).toHex(' '), QByteArray("88 03 01 00 00 00 78 03 20"));
        // This is where a byte such as ff has to survive: the save must not turn it into one of
        // the two states the form offers.
        QCOMPARE(saved.mid(38, 2).toHex(' '), record.mid(38, 2).toHex(' '));
        const int occupancyChosen[] = {1, pickedOccupancy};
        const int motionChosen[] = {1, pickedMotion};
        LogicSim::enter(t.items().at(3), occupancyChosen);
        LogicSim::enter(t.items().at(1), motionChosen);
        device->clearRequests();
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        saved = sent(device, 0x2024, 0x13).value(0);
        QCOMPARE(int(saved.at(38)), pickedOccupancy);
        QCOMPARE(int(saved.at(39)), pickedMotion);
    }

    // The inputs of the analogue modules: currents on type 32940 and on
    // 32913 whose firmware text holds "CUR", else volts; a byte per value in
    // steps of 0.2 mA or 0.1 V, the form and the status worded by kind.
    void analogInputs_data()
    {
        // A row gives the two bounds as typed, the record bytes they become, the text shown after
        // reading them back, and four labels: the item's name, its range, the kind of value and
        // the live status.
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("texts");
        // 5.5 mA is 27.5 steps of 0.2 and becomes 28 (1c), which reads back as 5.6. 25 is limited
        // to 20.0, or 100 steps (64). The live byte 37 is worded as 37 x 0.2 = 7.4 mA.
        QTest::newRow("32913 CUR") << 32913 << QByteArray("Kez V1.00 CUR") << QStringList{"5.5", "25"}
                                   << hex("1c 64") << QStringList{"5.6", "20.0"}
                                   << QStringList{"Current1", "(4~20mA)", "current", "Current1 7.4mA"};
        // 12 typed into To is capped at once (to 10.0), as the person sees.
        QTest::newRow("32913 cur") << 32913 << QByteArray("Kez V1.00 cur") << QStringList{"2.5", "12"}
                                   << hex("19 64") << QStringList{"2.5", "10.0"}
                                   << QStringList{"Voltage1", "(0~10V)", "voltage", "Voltage1 3.7V"};
        QTest::newRow("32940") << 32940 << QByteArray("Kez V1.00") << QStringList{"12.2", "20"} << hex("3d 64")
                               << QStringList{"12.2", "20.0"}
                               << QStringList{"Current1", "(4~20mA)", "current", "Current1 7.4mA"};
        // The firmware text decides only for type 32913; here "CUR" is present and the inputs
        // still are volts.
        QTest::newRow("32939 CUR") << 32939 << QByteArray("Kez V1.00 CUR") << QStringList{"0", "10"}
                                   << hex("00 64") << QStringList{"0.0", "10.0"}
                                   << QStringList{"Voltage1", "(0~10V)", "voltage", "Voltage1 3.7V"};
    }

    void analogInputs()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(QStringList, typed);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, texts);
        // This must be set before the page opens, because the status label is compared with its
        // text from that first read.
        logic.liveStatus[2] = 37; // input 1 at byte 5 of the reply
        PageUnderTest t = openRead(QStringLiteral("LogicTemplate17"), type, firmware);
        const LogicItem *input1 = t.items().at(0).get();
        // The two fields found in the group box are used as the lower bound at 0 and the upper
        // bound at 1.
        const QList<QLineEdit *> bounds = input1->groupBox()->findChildren<QLineEdit *>();
        const QList<QLabel *> labels = t.items().at(10)->groupBox()->findChildren<QLabel *>();
        QCOMPARE((QStringList{input1->checkBox()->text(), input1->groupBox()->findChildren<QLabel *>().last()->text(),
                              labels.last()->text(), t.statusLabels().at(1)->text()}),
                 texts);
        selectSecondBlock(t);
        const int on[] = {1, 0, 0};
        // The item is ticked with both bounds at 0 first. The bounds are then typed as text, so
        // that the rounding and the limits that apply to typing are part of what is tested.
        LogicSim::enter(t.items().at(0), on);
        PageFixture::typeInto(bounds.at(0), typed.at(0));
        PageFixture::typeInto(bounds.at(1), typed.at(1));
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        const QByteArray saved = sent(device, 0x2024, 0x13).value(0);
        QCOMPARE(saved.size(), 42);
        // Bytes 11 and 12 hold input 1's two bounds, a byte each, right after the mask and the
        // three bytes of the delay item.
        QCOMPARE(saved.mid(11, 2).toHex(' '), bytes.toHex(' '));
        // The lower field is emptied so that the refresh has to fill it. Its text then comes from
        // the byte sent: 5.5 typed comes back as 5.6.
        bounds.at(0)->setText(QString());
        UserPrompt::setResponder([](const UserPrompt::Request &) { return answer(QMessageBox::No); });
        t.refreshLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE((QStringList{bounds.at(0)->text(), bounds.at(1)->text()}), shown);
    }

    // The multi-sensor of type 309 reads and saves each piece of a block
    // with its own operation, in the order the device takes them.
    void dedicatedOperations()
    {
        SensorLogicDevice sensor;
        sensor.attach(device);
        sensor.valid[1] = 7; // any value but 0 is valid
        // Block 1 is the one the page shows after opening. This is its second half, with the
        // numbers of flags A and B: c9 is 201 and ca is 202.
        sensor.parts[0][1] = hex("01 00 c9 00 00 ca 00 00");
        // The padding here is ff, where other comments pad with zeros; the list must show the text
        // without it.
        sensor.comments[1] = QByteArray("Stairway lights").leftJustified(20, char(0xFF));
        logic.flagComments.insert(205, QByteArray("Night").leftJustified(20, '\0'));
        device->setReply(0xEFFD, QByteArray("Kez V2.00"));
        auto t = make<LogicTemplate15>();
        t.page->setDeviceContext(1, 2, 309, QStringLiteral("1-2-Hall"), QStringLiteral("Sensor"), QString());
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList());
        // Per block of the range its status, then both halves of its comment.
        QList<int> list;
        for (int i = 0; i < 5; ++i)
            list << 0xDB32 << 0xD986 << 0xD986;
        // The pieces of the first block, in order: its two halves, its lux limits, the comments of
        // both inputs, the comments of both flags, the room brightness and the live status.
        const QList<int> condition{0xD982, 0xD982, 0xD990, 0xDB0A, 0xDB0A, 0xDB34, 0xDB34, 0xD992, 0xDB00};
        QList<int> commands;
        // These eight reads share one operation and still count as eight, because operations()
        // merges only neighbours that are equal in every byte.
        for (int i = 0; i < 8; ++i)
            commands << 0xD98A;
        QCOMPARE(operations(device), QList<int>{0xEFFD} + list + condition + commands);
        QCOMPARE(t.logicTable()->item(1, 1)->text(), QStringLiteral("Stairway lights"));
        QCOMPARE(t.logicTable()->item(1, 2)->text(), QStringLiteral("Valid"));
        selectSecondBlock(t);

        // Movement, lux 300 to 900, input 1 connected, flag A 205 on, OR after 3725 s.
        setValues(t, {{1, 1}, {1, 300, 900}, {1, 1}, {0, 0}, {1, 205, 1}, {0, 240, 0}, {1, 0, 1, 2, 5}});
        LogicSim::typeComment(t.flag(0), QStringLiteral("Night"));
        device->clearRequests();
        t.saveLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Both halves of the condition come first, then the inputs' comments, the flags' comments
        // and last the lux limits. The comparison is of the order as well as of the set, so moving
        // a write in the page breaks it.
        QCOMPARE(operations(device),
                 (QList<int>{0xD984, 0xD984, 0xDB08, 0xDB08, 0xDB36, 0xDB36, 0xD98E}));
        // In the first half the closing 00 0e 8d is the delay of 3725 s. In the second, cd 00 is
        // flag 205 and f0 00 is flag 240. The lux limits are missing here because they have a
        // request of their own.
        QCOMPARE(sent(device, 0xD984),
                 (QList<QByteArray>{hex("00 01 3d 00 99 00 0e 8d"), hex("01 01 cd 00 00 f0 00 00")}));
        QCOMPARE(sent(device, 0xD98E), QList<QByteArray>{hex("01 03 84 01 2c")});

        // Read back; the live state names flag A by the number last read.
        setValues(t, {{0, 0}, {0, 0, 0}, {0, 0}, {0, 0}, {0, 200, 0}, {0, 200, 0}, {1, 1, 0, 0, 0}});
        UserPrompt::setResponder([](const UserPrompt::Request &) { return answer(QMessageBox::No); });
        t.refreshLogic()->click();
        QVERIFY(waitIdle(t.page.get()));
        const QVector<QVector<int>> back{{1, 1}, {1, 300, 900}, {1, 1}, {0, 0}, {1, 205, 1}, {0, 240, 0},
                                         {1, 0, 1, 2, 5}};
        for (int i = 0; i < back.size(); ++i)
            QCOMPARE(valuesOf(t.items().at(size_t(i)).get()), back.at(i));
        // This reads the live state again after the block was read back, so the brightness of 500
        // is judged against the saved limits 300 and 900 and is said to be in range.
        t.page->pushButtonRefreshSensorStatus_clicked();
        QVERIFY(waitIdle(t.page.get()));
        QStringList lines;
        for (ThreadLabel *label : t.statusLabels())
            lines << label->text();
        QCOMPARE(lines, (QStringList{"Running time is 42 seconds", "Room brightness 500,In brightness range",
                                     "Motion Sensor No Movement", "Digital Input 1 Connect",
                                     "Digital Input 2 Disconnect", "Flag A NO.205 is On", "Flag B NO.240 No Use"}));

        // A comment whose first half gets no answer stays as it was.
        device->setSilentWhen(0xD988, [](const QByteArray &c) { return c.size() > 2 && c.at(2) == 0; });
        PageFixture::typeInto(static_cast<Probe<LogicTemplate15> *>(t.page.get())->lineEditComment, QStringLiteral("Hall"));
        device->clearRequests();
        t.page->pushButtonComment_clicked();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said).last(), QStringLiteral("Save 2th Logic Comment (Time Out)!"));
        // The repeated tries are equal and merge into one, so a size of 1 means the second half
        // was not sent once the first had failed.
        QCOMPARE(once(sent(device, 0xD988)).size(), 1);
        QCOMPARE(sensor.comments[1], QByteArray("Stairway lights").leftJustified(20, char(0xFF)));

        // The status block by block: those before a silent one keep the new status.
        device->setSilentWhen(0xDB30, [](const QByteArray &c) { return c.at(0) == 2; });
        // The tick makes the save go through the blocks one after another instead of the picked
        // one alone, and entry 0 of the status box is Invalid.
        PageFixture::clickBox(static_cast<Probe<LogicTemplate15> *>(t.page.get())->checkBoxLogicStatusSync);
        PageFixture::pick(static_cast<Probe<LogicTemplate15> *>(t.page.get())->comboBoxLogicStatus, 0);
        device->clearRequests();
        t.page->pushButtonLogicStatus_clicked();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said).last(), QStringLiteral("Save 3th Logic Status (Time Out)!"));
        // The run stops at the block that gave no answer: blocks 4 and 5 get no request.
        QCOMPARE(once(sent(device, 0xDB30)), (QList<QByteArray>{hex("00 00"), hex("01 00"), hex("02 00")}));
        // The third row reads Invalid because it was so from the start, not because its write
        // succeeded. The second row is the telling one: it was Valid before.
        QCOMPARE((QStringList{t.logicTable()->item(0, 2)->text(), t.logicTable()->item(1, 2)->text(),
                              t.logicTable()->item(2, 2)->text()}),
                 (QStringList{"Invalid", "Invalid", "Invalid"}));
        QCOMPARE(int(sensor.valid[1]), 0);
    }

    // The multi-sensor's block list read whole once, then cut at its k-th
    // block (its status or a half of its comment a byte short, or
    // unanswered): the list shows none of the blocks before it, and the
    // block's buttons refuse, sending nothing.
    void aCutBlockListShowsNoBlock_data()
    {
        // The block is counted from one, as in the messages; the half matters only for comment
        // reads and is 0 in the status rows.
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("half");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("message");
        QTest::newRow("first status short") << 0xDB32 << 1 << 0 << false << "Failed To Get 1th Logic Status!";
        QTest::newRow("second status silent") << 0xDB32 << 2 << 0 << true << "Get 2th Logic Status (Time Out)!";
        QTest::newRow("third comment, first half short")
            << 0xD986 << 3 << 0 << false << "Failed To Get 3th Logic Comment!";
        QTest::newRow("fifth comment, second half silent")
            << 0xD986 << 5 << 1 << true << "Get 5th Logic Comment (Time Out)!";
    }

    void aCutBlockListShowsNoBlock()
    {
        QFETCH(int, operation);
        QFETCH(int, block);
        QFETCH(int, half);
        QFETCH(bool, silent);
        QFETCH(QString, message);
        SensorLogicDevice sensor;
        sensor.attach(device);
        device->setReply(0xEFFD, QByteArray("Kez V2.00"));
        auto t = make<LogicTemplate15>();
        t.page->setDeviceContext(1, 2, 309, QStringLiteral("1-2-Hall"), QStringLiteral("Sensor"), QString());
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        // The full first read shows that the list had rows, so an empty list later is the effect
        // of the cut read.
        QCOMPARE(t.logicTable()->rowCount(), 5);

        // The status asks by block index, the comment by 0, index, half.
        const QByteArray key = operation == 0xDB32 ? QByteArray(1, char(block - 1))
                                                   : QByteArray(1, '\0') + char(block - 1) + char(half);
        if (silent) {
            device->setSilentWhen(quint16(operation), [key](const QByteArray &c) { return c == key; });
        } else if (operation == 0xDB32) {
            // Replaces the responder set by attach(). The chosen block gets back its index with no
            // status byte; the others are answered as before.
            device->setResponder(0xDB32, [key, &sensor](const QByteArray &request) {
                const QByteArray c = contentOf(request);
                return c == key ? c : c.left(1) + sensor.valid.at(uchar(c.at(0)) % 32);
            });
        } else {
            device->setResponder(0xD986, [key, &sensor](const QByteArray &request) {
                const QByteArray c = contentOf(request);
                // A full reply is 3 + 1 + 10 = 14 bytes. The chosen half loses its last byte and
                // arrives as 13, while its echo of the request is still right.
                const QByteArray reply = c + char(0) + sensor.comments[uchar(c.at(1)) % 32].mid(10 * uchar(c.at(2)), 10);
                return c == key ? reply.left(reply.size() - 1) : reply;
            });
        }
        // The spy is made after the good read, so the message it holds can only come from the
        // second refresh.
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(PageFixture::rows(t.logicTable()), QList<QStringList>());

        device->clearRequests();
        said.clear();
        // The slots are called directly, so the refusal must come from the page's own check and
        // would not be met by merely greying out a button. Four calls must give four messages and
        // no request.
        t.page->pushButtonComment_clicked();
        t.page->pushButtonLogicStatus_clicked();
        t.page->pushButtonLogic_clicked();
        t.page->pushButtonCommand_clicked();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QVector<QString>(4, DevicePage::notReadYet).toList());
        QCOMPARE(device->requests(), QList<QByteArray>());
    }

    void blockCommentWithinItsBytes_data()
    {
        // Five bytes are left. Two characters of two bytes make 19, and a third would make 21, so
        // it is refused. One of three bytes makes 18 and a second would make 21. The last row uses
        // 3 + 1 + 1 and ends at exactly 20.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // "Stairway lights" takes 15 of the comment's 20 bytes.
        QTest::newRow("two-byte characters") << QStringLiteral("\u00e9\u00e9\u00e9") << QStringLiteral("Stairway lights\u00e9\u00e9");
        QTest::newRow("three-byte characters") << QStringLiteral("\u20ac\u20ac") << QStringLiteral("Stairway lights\u20ac");
        QTest::newRow("filled to the byte") << QStringLiteral("\u20acab") << QStringLiteral("Stairway lights\u20acab");
    }

    // The block comment typed past its 20 bytes of UTF-8: typing stops at
    // the last whole character that fits, so the editor and the bytes sent
    // (both halves) hold the same text.
    void blockCommentWithinItsBytes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        SensorLogicDevice sensor;
        sensor.attach(device);
        sensor.valid[1] = 1;
        sensor.comments[1] = QByteArray("Stairway lights").leftJustified(20, char(0xFF));
        device->setReply(0xEFFD, QByteArray("Kez V2.00"));
        auto t = make<LogicTemplate15>();
        t.page->setDeviceContext(1, 2, 309, QStringLiteral("1-2-Hall"), QStringLiteral("Sensor"), QString());
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        selectSecondBlock(t);
        auto *probe = static_cast<Probe<LogicTemplate15> *>(t.page.get());
        QLineEdit *comment = probe->lineEditComment;
        QCOMPARE(comment->text(), QStringLiteral("Stairway lights"));
        // The cursor is moved to the end without a selection, so the keys add to the text; a
        // selected text would be replaced by the first key.
        comment->setFocus();
        comment->end(false);
        // Key by key, as a keyboard types them (also characters beyond ASCII).
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, comment, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(comment->text(), shown);
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        probe->pushButtonComment->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The text is padded with zeros to 20 bytes and cut after ten, without regard to
        // characters. The ff padding the device held before must be gone after the save.
        const QByteArray field = shown.toUtf8().leftJustified(20, '\0');
        QCOMPARE(once(sent(device, 0xD988)), (QList<QByteArray>{hex("00 01 00") + field.left(10), hex("00 01 01") + field.mid(10)}));
        QCOMPARE(sensor.comments[1], field);
        QCOMPARE(comment->text(), shown);
    }

    // After a good save of a block's comment the list and the field's
    // baseline hold what was saved: picked again, the block shows it, and its
    // untouched Save sends it, not the comment read before.
    void savedBlockCommentIsTheNextBaseline()
    {
        SensorLogicDevice sensor;
        sensor.attach(device);
        // The literal is split because a hex escape takes all hex digits that follow, and c and d
        // are such digits. A lone e9 before plain letters is not valid UTF-8, so the old comment
        // differs in its bytes from any text typed later.
        sensor.comments[2] = QByteArray("ab\xe9" "cd").leftJustified(20, '\0');
        device->setReply(0xEFFD, QByteArray("Kez V2.00"));
        auto t = make<LogicTemplate15>();
        t.page->setDeviceContext(1, 2, 309, QStringLiteral("1-2-Hall"), QStringLiteral("Sensor"), QString());
        t.page->refresh();
        QVERIFY(waitIdle(t.page.get()));
        auto *probe = static_cast<Probe<LogicTemplate15> *>(t.page.get());
        // The lambda returns the result of the wait, so the QVERIFY around it stands in the test
        // itself and a failure ends the test there.
        const auto pickBlock = [&](int row) {
            t.page->logicTableWidgetItemClicked(t.logicTable()->item(row, 0));
            return waitIdle(t.page.get());
        };
        QVERIFY(pickBlock(2));
        PageFixture::typeInto(probe->lineEditComment, QStringLiteral("new3"));
        QSignalSpy said(t.page.get(), &MyDialog::signalsMessage);
        probe->pushButtonComment->click();
        QVERIFY(waitIdle(t.page.get()));
        const QByteArray field = QByteArray("new3").leftJustified(20, '\0');
        QCOMPARE(sensor.comments[2], field);
        QCOMPARE(t.logicTable()->item(2, 1)->text(), QStringLiteral("new3"));

        // Going to another block and back fills the field again from the page's own data, so the
        // text checked next is no leftover of the typing.
        QVERIFY(pickBlock(0));
        QVERIFY(pickBlock(2));
        QCOMPARE(probe->lineEditComment->text(), QStringLiteral("new3"));
        // The field is untouched from here on, so the bytes sent show which text the page took as
        // its baseline. The spy was not cleared, which is why two messages are expected.
        device->clearRequests();
        probe->pushButtonComment->click();
        QVERIFY(waitIdle(t.page.get()));
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
        QCOMPARE(once(sent(device, 0xD988)),
                 (QList<QByteArray>{hex("00 02 00") + field.left(10), hex("00 02 01") + field.mid(10)}));
        QCOMPARE(sensor.comments[2], field);
    }

    // Every class of these pages opens as a real page.
    void registered()
    {
        // The registration has to come first, because the pages below are created by name through
        // the registry.
        registerKnownPages();
        for (const char *name : {"LogicTemplate2", "LogicTemplate15", "LogicTemplate16", "LogicTemplate17", "LogicTemplate20"}) {
            // A new parent for each name owns the page and deletes it at the end of the round. The
            // cast gives null both for a page that was not made and for one that is no LogicPage,
            // and the name is the failure text.
            QWidget parent;
            QVERIFY2(qobject_cast<LogicPage *>(PageRegistry::create(QString::fromLatin1(name), &parent)), name);
        }
        // How two of them look once read.
        const std::pair<const char *, int> shown[] = {{"LogicTemplate16", 32815}, {"LogicTemplate20", 32944}};
        for (const auto &[name, type] : shown) {
            PageUnderTest t = openRead(QString::fromLatin1(name), type, QByteArray("Kez V1.15"));
            // grab() paints the page without showing it, so the size has to be set beforehand.
            t.page->resize(1600, 1000);
            const QString path = TestEnv::screenshotPath(QStringLiteral("%1.png").arg(QLatin1String(name)));
            QVERIFY(t.page->grab().save(path));
            qInfo("Screenshot: %s", qPrintable(path));
        }
    }
};

// QTEST_MAIN supplies main() and creates the application object that widgets need before any test
// runs. The moc file is included after it because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestSensorLogicPages)
#include "tst_sensorlogicpages.moc"
