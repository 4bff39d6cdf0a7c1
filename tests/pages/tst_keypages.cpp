// The key pages against the simulated device: what the reads ask and where
// they stop, which keys the groups name on the bus, what a paste writes, and
// the keys the mode reply does not cover.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "irreceivertemplates.h"
#include "keysettingtemplate0.h"
#include "lighttemplates.h"
#include "commandtabledialogs.h"
#include "keymodedialogs.h"
#include "multilistctrl.h"
#include "keyoptiondialogs.h"
#include "moodpicturedialogs.h"
#include "moodsextratemplates.h"
#include "pagefixture.h"
#include "referencetables.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

using namespace BusRequests;
using PageFixture::messages;
using PageFixture::waitIdle;

namespace {

// One loopback address serves both ends of the setup: init() opens the test bus on it and gives it
// to the simulated device, so requests and replies stay on this machine.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// Modes of 42 keys: all "Single On/Off" but the listed keys.
QByteArray modesWith(const QList<QPair<int, int>> &keyModes)
{
    // Key numbers count from 1 and bytes from 0, so key n sits at byte n - 1: the pair {14, 4}
    // puts 4 into byte 13 and leaves the other 41 bytes at 1. A key number must lie between 1 and
    // 42, and if a key is listed twice the later pair wins.
    QByteArray modes(42, '\x01');
    for (const auto &keyMode : keyModes)
        modes[keyMode.first - 1] = char(keyMode.second);
    return modes;
}

// The using declarations make protected members of the page public to the tests, for tests that
// know the page class at compile time. They are resolved when Probe is instantiated for a page, so
// that page class must have every name listed here, also those a given test doesn't touch. Tests
// that pick the page class from a data row go through Members instead.
template<typename Page>
struct Probe : Page
{
    using Page::commandTableWidget;
    using Page::currentKeyRow;
    using Page::groupCombo;
    using Page::keyPictures;
    using Page::keyTableWidget;
    using Page::labelCurrentKey;
    using Page::lineEditFrom;
    using Page::lineEditTo;
    using Page::radioButtonDoubleClick;
    using Page::radioButtonSwitch;
};

// The data tables carry these values as int, a type QTest columns take without a metatype
// registration, so makePage() takes an int as well. KeySetting has no case of its own there and
// comes out of the default branch.
enum PageKind { KeySetting, Light0, Light6, Receiver0, Receiver1, Moods0, Moods1, Moods2, Light2, Light3, Light4, Light5 };

// The caller owns the page and sees it as a KeyPage; what the page subclass adds stays out of
// reach through this pointer. A number without a case yields a KeySettingTemplate0, so a new
// PageKind needs its own case or its rows will quietly test the wrong page.
std::unique_ptr<KeyPage> makePage(int kind)
{
    switch (kind) {
    case Light0: return std::make_unique<LightTemplate0>();
    case Light6: return std::make_unique<LightTemplate6>();
    case Light2: return std::make_unique<LightTemplate2>();
    case Light3: return std::make_unique<LightTemplate3>();
    case Light4: return std::make_unique<LightTemplate4>();
    case Light5: return std::make_unique<LightTemplate5>();
    case Receiver0: return std::make_unique<IRReceiverTemplate0>();
    case Receiver1: return std::make_unique<IRReceiverTemplate1>();
    case Moods0: return std::make_unique<MoodsExtraTemplate0>();
    case Moods1: return std::make_unique<MoodsExtraTemplate1>();
    case Moods2: return std::make_unique<MoodsExtraTemplate2>();
    default: return std::make_unique<KeySettingTemplate0>();
    }
}

// The page's members whatever class it is (pointers to members of the base).
struct Members : KeyPage
{
    // Protected access is granted because the member is named through Members, a class derived
    // from KeyPage. The member pointer itself has the type of the class that declares the member,
    // so it can be applied to a page of any subclass and the page is never cast to Members.
    static ThreadTableWidget *keys(KeyPage *page) { return page->*(&Members::keyTableWidget); }
    static ThreadComboBox *groups(KeyPage *page) { return page->*(&Members::groupCombo); }
    static QStringList pictures(KeyPage *page) { return page->*(&Members::keyPictures); }
    static QPushButton *commentButton(KeyPage *page) { return page->*(&Members::pushButtonComment); }
    static QPushButton *pictureButton(KeyPage *page) { return page->*(&Members::pushButtonPicture); }
    static QPushButton *commandButton(KeyPage *page)
    {
        // The button is found by its exact caption, and the first match wins. A changed caption
        // gives nullptr, which the caller checks before it clicks.
        for (QPushButton *button : page->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Command"))
                return button;
        }
        return nullptr;
    }
    static ThreadTableWidget *commands(KeyPage *page) { return page->*(&Members::commandTableWidget); }
};

// Ignores the question and answers Yes, so no prompt waits for a person. It is the standing
// responder, installed once for the whole run; a test that installs another must put this one
// back.
UserPrompt::Answer yesToAll(const UserPrompt::Request &)
{
    UserPrompt::Answer answer;
    answer.button = QMessageBox::Yes;
    return answer;
}

QStringList column(const QTableWidget *table, int column)
{
    // A row with fewer cells than the column asked for adds an empty string, so the list has one
    // entry for each row and a missing cell shows up as a failed comparison.
    QStringList out;
    for (const QStringList &row : PageFixture::rows(table))
        out << row.value(column);
    return out;
}

} // namespace

// Each test follows one pattern: init() supplies a fresh simulated device with default replies,
// the test replaces the replies it cares about, opens a page and waits for its read to end, then
// compares the requests the device received with the rows and messages the page shows. Replies
// must be in place before the page is opened or refreshed, because the read starts at once.
class TestKeyPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // The context must be set before refresh(), which starts the read. Subnet 1 and device 2 match
    // the simulated device built in init(); the type is the page's own input and may differ from
    // the type the device was built with. A failed wait is recorded by QVERIFY, which returns from
    // this helper and not from the test that called it.
    void openAndRead(KeyPage &page, int type)
    {
        page.setDeviceContext(1, 2, type, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        page.show();
        page.refresh();
        QVERIFY(waitIdle(&page));
    }

private slots:
    // Qt Test runs this once, before the first test, so the responder set here carries over from
    // test to test.
    void initTestCase()
    {
        PageFixture::prepare();
        UserPrompt::setResponder(yesToAll);
    }

    // Runs before each test function and again before each of its data rows, so no reply changed
    // by one row reaches the next. The bus is opened before the device that talks over it is
    // created.
    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0x80B0, this);
        // setReply() gives a fixed answer; setResponder() builds the answer from the request. The
        // second form is needed wherever the reply must repeat the key or command number it was
        // asked for.
        device->setReply(0xEFFD, QByteArray("Kez V2.05"));
        // The last byte is the key configuration code, 0x26 = 38, which stands for eight keys. The
        // middle byte f8 marks an accepted request; the rows with f5 there are read as a refusal.
        device->setReply(0x2024, hex("a2 f8 26"));
        device->setResponder(0xA146, [](const QByteArray &request) {
            return contentOf(request).left(1) + hex("0007 0102");
        });
        // Eighteen modes, so a page that counts keys by the length of this reply shows 18. Keys 2
        // and 14 are in mode 4, a mode with a list of five commands; the others are in mode 1.
        device->setReply(0xE008, hex("01 04 01 01 01 01 01 01 01 01 01 01 01 04 01 01 01 01"));
        // The comment text carries the device key number, as in "Key 7". A table row thus tells
        // which key was really asked for, although its number column counts within the group.
        device->setResponder(0xE004, [](const QByteArray &request) {
            const QByteArray key = contentOf(request).left(1);
            return key + PageFixture::deviceText("Key " + QByteArray::number(uchar(key.at(0))));
        });
        // Repeats the key and command number, then adds a 7-byte command record. The bytes 01 14
        // in it are the subnet 1 and device 20 that the command table shows.
        device->setResponder(0xE000, [](const QByteArray &request) {
            return contentOf(request).left(2) + hex("59 01 14 05 50 00 00");
        });
        device->setResponder(0xDC2B, [](const QByteArray &request) {
            return contentOf(request).left(2) + hex("59 01 14 05 50 00 00");
        });
        // The sensor receiver: key 3 (index 2) in mode 4, key 4 in mode 6.
        device->setResponder(0xD93A, [](const QByteArray &request) {
            const QByteArray index = contentOf(request).left(1);
            return index + PageFixture::deviceText("Remote " + QByteArray::number(uchar(index.at(0))));
        });
        device->setResponder(0xD940, [](const QByteArray &request) {
            const QByteArray index = contentOf(request).left(1);
            return index + char(index.at(0) == 2 ? 4 : index.at(0) == 3 ? 6 : 1);
        });
        // The sensor receiver's request has three leading bytes to repeat, and its record ends
        // with the byte 59 that the other two command replies put first.
        device->setResponder(0xD814, [](const QByteArray &request) {
            return contentOf(request).left(3) + hex("01 14 05 50 00 00 59");
        });
        // Accepts the writes: 0xE00A carries the mode block and 0xE002 one command. Without an
        // answer here a paste or a save could not report success.
        device->setReply(0xE00A, hex("f8"));
        device->setReply(0xE002, hex("f8"));
    }

    // Runs after each test or data row, also after a failed one. The device goes first, while the
    // sockets are still open; deleting it here rather than leaving it to its parent keeps an old
    // device from answering in the next test.
    void cleanup()
    {
        delete device;
        busSocket.closeSockets();
    }

    // Each read stops at its first silent request; a key list cut there
    // shows none of the keys before it. The rows read are shown together.
    void readChain_data()
    {
        // An empty keyNumberReply keeps the reply from init(). A silentOperation of 0 silences
        // nothing, and a silentKey of 0 silences every request of that operation, so a single
        // silent key must have a first content byte other than 0.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("keyNumberReply");
        QTest::addColumn<int>("silentOperation");
        QTest::addColumn<int>("silentKey");
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("said");
        // The chain lists each operation once for a run of equal requests: eight comment requests
        // in a row appear as one E004. "2024:A2" also names the first content byte, because
        // operation 2024 is used for different questions (9E asks the picture type).
        const QStringList full{"EFFD", "2024:A2", "E008", "E004", "E000"};
        QTest::newRow("code 38: eight keys") << int(KeySetting) << 32929 << hex("a2 f8 26") << 0 << 0 << full << 8
                                             << QStringList();
        // The code is the last byte in hexadecimal: 30 is 48 and 17, two rows below, is 23. Code
        // 48 stands for eight keys, while 23 has no count of its own and falls back to one.
        QTest::newRow("code 48: eight keys") << int(KeySetting) << 32929 << hex("a2 f8 30") << 0 << 0 << full << 8
                                             << QStringList();
        QTest::newRow("code 23: one key") << int(KeySetting) << 32929 << hex("a2 f8 17") << 0 << 0 << full << 1
                                          << QStringList();
        QTest::newRow("key number silent") << int(KeySetting) << 32929 << hex("a2 f8 26") << 0x2024 << 0
                                           << QStringList{"EFFD", "2024:A2"} << 0
                                           << QStringList{"Get Key Number (Time Out)!"};
        // The device does answer here, but with f5 in place of f8. The read stops at the same
        // request as for silence; only the message differs.
        QTest::newRow("key number refused") << int(KeySetting) << 32929 << hex("a2 f5 26") << 0 << 0
                                            << QStringList{"EFFD", "2024:A2"} << 0
                                            << QStringList{"Failed To Get Key Number!"};
        // Two comments have arrived when the third stays out. The chain ends at E004, so no
        // command is asked for, and the two keys already read are not shown.
        QTest::newRow("third comment silent") << int(KeySetting) << 32929 << hex("a2 f8 26") << 0xE004 << 3
                                              << QStringList{"EFFD", "2024:A2", "E008", "E004"} << 0
                                              << QStringList{"Get 3th Key Comment (Time Out)!"};
        // This type sends no key number request, so the 18 bytes of the mode reply decide the row
        // count.
        QTest::newRow("no query: reply length") << int(KeySetting) << 0x80B0 << QByteArray() << 0 << 0
                                                << QStringList{"EFFD", "E008", "E004", "E000"} << 18 << QStringList();
        // The program's type table gives the six-key panel its keys.
        QTest::newRow("no query: type row wins") << int(KeySetting) << 32800 << QByteArray() << 0 << 0
                                                 << QStringList{"EFFD", "E008", "E004", "E000"} << 6 << QStringList();
        QTest::newRow("light: pictures first") << int(Light0) << 0x80B0 << QByteArray() << 0 << 0
                                               << QStringList{"EFFD", "A146", "E008", "E004", "E000"} << 6
                                               << QStringList();
        // Eight commands a key, but as many keys as the 18 modes reported.
        QTest::newRow("IR receiver: a key per mode reported")
            << int(Receiver0) << 32929 << QByteArray() << 0 << 0 << QStringList{"EFFD", "E008", "E004", "DC2B"} << 18
            << QStringList();
        // Twelve keys, each read as a comment followed by its mode. The two operations take turns,
        // so nothing collapses and the chain holds 1 + 24 entries before the final D814.
        QStringList pairs{"EFFD"};
        for (int i = 0; i < 12; ++i)
            pairs << "D93A" << "D940";
        QTest::newRow("sensor receiver: comment and mode alternate")
            << int(Receiver1) << 0x80B0 << QByteArray() << 0 << 0 << QStringList(pairs + QStringList{"D814"}) << 12
            << QStringList();
        // The modes are named by index, so the third key is silentKey 2. mid(0, 7) keeps EFFD and
        // three comment and mode pairs, the last entry being the D940 that gets no answer.
        QTest::newRow("sensor receiver: third mode silent")
            << int(Receiver1) << 0x80B0 << QByteArray() << 0xD940 << 2 << QStringList(pairs.mid(0, 7)) << 0
            << QStringList{"Get Key Mode (Time Out)!"};
        QTest::newRow("light: pictures silent") << int(Light0) << 0x80B0 << QByteArray() << 0xA146 << 0
                                                << QStringList{"EFFD", "A146"} << 0
                                                << QStringList{"Get Key Picture (Time Out)!"};
        // A fixed key count is no read: no mode reply shows no keys at all.
        QTest::newRow("light 2: modes silent") << int(Light2) << 9210 << QByteArray() << 0xE008 << 0
                                               << QStringList{"EFFD", "E008"} << 0
                                               << QStringList{"Get Key Mode (Time Out)!"};
        QTest::newRow("moods 2: modes silent") << int(Moods2) << 33092 << QByteArray() << 0xE008 << 0
                                               << QStringList{"EFFD", "E008"} << 0
                                               << QStringList{"Get Key Mode (Time Out)!"};
        QTest::newRow("moods 0: pictures silent") << int(Moods0) << 9010 << QByteArray() << 0xA146 << 0
                                                  << QStringList{"EFFD", "A146"} << 0
                                                  << QStringList{"Get Key Picture (Time Out)!"};
    }

    // Runs one read from start to finish and checks four things about it: the order of the
    // operations, the number of rows, the messages, and that the rows entered the table in one go.
    void readChain()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(QByteArray, keyNumberReply);
        QFETCH(int, silentOperation);
        QFETCH(int, silentKey);
        QFETCH(QStringList, chain);
        QFETCH(int, rows);
        QFETCH(QStringList, said);
        if (!keyNumberReply.isEmpty())
            device->setReply(0x2024, keyNumberReply);
        // The silence has to be set before the page opens, since it applies to the page's first
        // and only read here. The filter copies silentKey because the device keeps it and calls it
        // later.
        if (silentOperation)
            device->setSilentWhen(quint16(silentOperation), [silentKey](const QByteArray &content) {
                // Comments name keys from 1, the sensor modes from index 0.
                return !silentKey || (!content.isEmpty() && uchar(content.at(0)) == silentKey);
            });
        std::unique_ptr<KeyPage> page = makePage(kind);
        QSignalSpy spy(page.get(), &MyDialog::signalsMessage);
        // Watches the model from before the read, so a table filled row by row would give a count
        // equal to the rows and fail, even though the final content would look the same.
        QSignalSpy insertions(Members::keys(page.get())->model(), &QAbstractItemModel::rowsInserted);
        openAndRead(*page, type);
        QCOMPARE(asked(device), chain);
        // The qualified call asks QTableWidget itself for the count, past anything
        // ThreadTableWidget declares under the same name. The tests do the same for items, combo
        // boxes and radio buttons.
        QCOMPARE(Members::keys(page.get())->QTableWidget::rowCount(), rows);
        QCOMPARE(messages(spy), said);
        // The rows of a read land together: the table lays out once for them.
        QCOMPARE(insertions.count(), rows ? 1 : 0);
    }

    // The key configuration codes and the key counts they stand for.
    void keyCountCodes()
    {
        // The last entry is the fallback: codes without a count of their own, among them 0 and
        // 255, give one key and not zero. The code is passed as the failure text because one loop
        // checks them all.
        const QList<QPair<QList<int>, int>> table{{{2, 12, 22, 32, 42}, 2},
                                                  {{3, 13, 33}, 3},
                                                  {{4, 14, 24, 34, 44}, 4},
                                                  {{6, 16, 36}, 6},
                                                  {{38, 48}, 8},
                                                  {{0, 1, 5, 23, 26, 43, 46, 255}, 1}};
        for (const auto &entry : table) {
            for (int code : entry.first)
                QVERIFY2(KeyPage::keysOfCode(code) == entry.second, qPrintable(QString::number(code)));
        }
    }

    // Groups name their keys on the bus; the table shows numbers within the group.
    void keyNumbers_data()
    {
        // The comments column lists the device keys of the chosen group in row order.
        // combinationRow follows from it: key 9 in a group starting at 7 is row 9 - 7 = 2, and key
        // 21 in a group starting at 19 (hex 13) is also row 2. It is -1 when neither key 9 nor key
        // 21 belongs to the group.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("group");
        QTest::addColumn<QByteArray>("comments");
        QTest::addColumn<int>("combinationRow");   // the row whose key is in mode 4
        const QByteArray moods = hex("13 14 15 16 17 18");
        QTest::newRow("LightTemplate0 P2") << int(Light0) << 1 << hex("07 08 09 0a 0b 0c") << 2;
        QTest::newRow("LightTemplate6 P2") << int(Light6) << 1 << hex("05 06 07 08") << -1;
        QTest::newRow("Moods 1") << int(Moods0) << 0 << moods << 2;
        QTest::newRow("Moods 2") << int(Moods0) << 1 << hex("19 1a 1b 1c 1d 1e") << -1;
        QTest::newRow("App") << int(Moods0) << 2 << hex("1f 20 21 22 23 24 25 26 27 28 29 2a") << -1;
        QTest::newRow("MoodsExtraTemplate2") << int(Moods2) << 0 << hex("09 0a 0b 0c") << 0;
    }

    // Checks that one group is translated the same way everywhere: in the comment requests, in the
    // choice of mode bytes, in the rows and in the first command request.
    void keyNumbers()
    {
        QFETCH(int, kind);
        QFETCH(int, group);
        QFETCH(QByteArray, comments);
        QFETCH(int, combinationRow);
        // Keys 9 and 21 in mode 4: bytes 8 and 20 of the reply.
        device->setReply(0xE008, modesWith({{9, 4}, {21, 4}}));
        std::unique_ptr<KeyPage> page = makePage(kind);
        openAndRead(*page, 0x80B0);
        // Opening the page has already read group 0. For another group the log is emptied first,
        // so that only requests of the chosen group are compared below.
        if (group) {
            device->clearRequests();
            Members::groups(page.get())->QComboBox::setCurrentIndex(group);
            QVERIFY(waitIdle(page.get()));
        }
        // Each comment request holds just the key number, so joining the contents gives the keys
        // in the order they were asked, for example 07 08 09 0a 0b 0c for the second group of
        // LightTemplate0.
        QByteArray asked;
        for (const QByteArray &content : sent(device, 0xE004))
            asked += content;
        QCOMPARE(asked, comments);
        const QTableWidget *keys = Members::keys(page.get());
        QStringList modes;
        for (int row = 0; row < comments.size(); ++row)
            modes << (row == combinationRow ? "Combination On" : "Single On/Off");
        // Column 0 is the number within the group, column 1 the comment and column 2 the mode. The
        // mode reply covers 42 keys, so a page that took its modes from the start of the reply
        // would miss key 9 or 21 in the later groups.
        QCOMPARE(column(keys, 2), modes);
        QCOMPARE(column(keys, 0).first(), QStringLiteral("1"));
        QCOMPARE(column(keys, 0).last(), QString::number(comments.size()));
        QCOMPARE(column(keys, 1).first(), QStringLiteral("Key %1").arg(uchar(comments.at(0))));
        // After a read the first row's commands are fetched without a click. The request must name
        // the device key, so LightTemplate0's second group starts with 07 01 and not 01 01.
        QCOMPARE(sent(device, 0xE000).first(), QByteArray(1, comments.at(0)) + char(1));
    }

    // The touch panels' mood page lays out its tabs by panel, firmware and
    // key picture type, reading every mood key's comment first.
    void moodPanels_data()
    {
        // The mood keys start at device key 13, and the tab size decides where the second tab
        // starts: nine a tab gives 13 + 9 = 22 (hex 16), six gives 19 (hex 13), three gives 16
        // (hex 10). A comments value of 0 means the read ends before any comment is asked.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QByteArray>("pictureType");   // the 9E reply; empty: not asked
        QTest::addColumn<int>("comments");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QByteArray>("secondTab");   // its rows' device keys
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("said");
        const QStringList two{"Moods 1", "Moods 2"};
        const QStringList four{"Moods 1", "Moods 2", "Moods 3", "Moods 4"};
        const QByteArray nine = hex("16 17 18 19 1a 1b 1c 1d 1e");
        const QByteArray six = hex("13 14 15 16 17 18");
        QTest::newRow("32812 at 2.0: plain") << 32812 << "Kez V2.00" << QByteArray() << 18 << two << nine << "Picture"
                                             << QString();
        QTest::newRow("32812 at 2.1, comments") << 32812 << "Kez V2.10" << hex("9e f8 01") << 18 << two << six
                                                << "Picture&Comment" << QString();
        QTest::newRow("32812 at 2.1, pictures") << 32812 << "Kez V2.10" << hex("9e f8 02") << 18 << two << nine
                                                << "Picture&Comment" << QString();
        // Type 7 is laid out like type 2, in tabs of nine; of the types tried here only 1 leads to
        // tabs of six. The page still reports the 7 it received.
        QTest::newRow("32812 at 2.1, type 7") << 32812 << "Kez V2.10" << hex("9e f8 07") << 18 << two << nine
                                              << "Picture&Comment" << QString();
        QTest::newRow("32812 at 5.0: four tabs") << 32812 << "Kez V5.00" << QByteArray() << 12 << four
                                                 << hex("10 11 12") << "Picture" << QString();
        // The same firmware number as the row above but another panel type: four tabs depend on
        // both, so this panel keeps its two tabs of nine.
        QTest::newRow("32918 at 5.0: plain") << 32918 << "Kez V5.00" << QByteArray() << 18 << two << nine << "Picture"
                                             << QString();
        // A refused type leaves the page with its two tabs and its caption but without keys, and
        // nothing after the 9E request is sent. secondTab is empty because there is no row to
        // compare.
        QTest::newRow("type refused") << 32812 << "Kez V2.10" << hex("9e f5 01") << 0 << two << QByteArray()
                                      << "Picture&Comment" << "Failed To Get Key Picture Type!";
    }

    void moodPanels()
    {
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(QByteArray, pictureType);
        QFETCH(int, comments);
        device->setReply(0xEFFD, firmware.toLatin1());
        // For rows with an empty pictureType this reply is not used: the expected chain has no
        // 2024 request for them.
        device->setReply(0x2024, pictureType);
        // Twenty picture numbers; key 14 in mode 4.
        device->setResponder(0xA146, [](const QByteArray &request) {
            return contentOf(request).left(1) + hex("01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14");
        });
        device->setReply(0xE008, modesWith({{14, 4}}));
        MoodsExtraTemplate1 page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        openAndRead(page, type);
        QFETCH(QString, said);
        QCOMPARE(messages(spy), said.isEmpty() ? QStringList() : QStringList{said});
        // This page asks for the comments before the modes, the reverse of the other pages' chain.
        // The list is put together here because the picture type request and the key reads depend
        // on the row independently.
        QStringList chain{"EFFD"};
        if (!pictureType.isEmpty())
            chain << "2024:9E";
        if (comments)
            chain << "A146" << "E004" << "E008" << "E000";
        QCOMPARE(asked(device), chain);
        QByteArray commentKeys;
        for (const QByteArray &content : sent(device, 0xE004))
            commentKeys += content;
        // Every mood key is read up front, whatever tab is shown: 18 comments run from key 13 to
        // 30, 12 comments from key 13 to 24.
        QByteArray expectedKeys;
        for (int i = 0; i < comments; ++i)
            expectedKeys += char(13 + i);
        QCOMPARE(commentKeys, expectedKeys);
        ThreadComboBox *tabs = Members::groups(&page);
        QStringList tabTexts;
        for (int i = 0; i < tabs->QComboBox::count(); ++i)
            tabTexts << tabs->QComboBox::itemText(i);
        QTEST(tabTexts, "tabs");
        // Qt writes a literal ampersand in a button caption as two, since a single one marks a
        // shortcut letter. They are folded into one before the comparison.
        QTEST(Members::pictureButton(&page)->text().replace("&&", "&"), "caption");
        // isHidden() tells whether the button itself was hidden, independent of whether its window
        // is on screen.
        QCOMPARE(!Members::commentButton(&page)->isHidden(), tabTexts.size() == 4);
        // The refused row must stop here. Its secondTab is empty, and the checks further down read
        // the first and last byte of it.
        if (!comments) {
            QCOMPARE(Members::keys(&page)->QTableWidget::rowCount(), 0);
            return;
        }
        // 20 picture bytes: the first 18, two digits each.
        const QStringList names = Members::pictures(&page);
        QCOMPARE(names.size(), 18);
        QCOMPARE(names.first(), QStringLiteral("01.jpg"));
        QCOMPARE(names.last(), QStringLiteral("18.jpg"));
        QCOMPARE(column(Members::keys(&page), 1).first(), QStringLiteral("Key 13"));
        // Row 1 of the first tab is key 13 + 1 = 14, the key put in mode 4 above.
        QCOMPARE(column(Members::keys(&page), 2).value(1), QStringLiteral("Combination On"));
        // The second tab reads its keys' comments from those already read.
        QFETCH(QByteArray, secondTab);
        device->clearRequests();
        tabs->QComboBox::setCurrentIndex(1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(column(Members::keys(&page), 0).size(), secondTab.size());
        QCOMPARE(column(Members::keys(&page), 1).first(), QStringLiteral("Key %1").arg(uchar(secondTab.at(0))));
        QCOMPARE(column(Members::keys(&page), 1).last(),
                 QStringLiteral("Key %1").arg(uchar(secondTab.at(secondTab.size() - 1))));
        // Switching tabs fetches the commands of the new tab's first key. With tabs of nine the
        // request is 16 01, that is key 22, command 1.
        QCOMPARE(sent(device, 0xE000).first(), QByteArray(1, secondTab.at(0)) + char(1));
        // The type is the third byte of the 9E reply, and 0 if the panel was not asked for one.
        QCOMPARE(page.pictureType(), pictureType.isEmpty() ? 0 : int(uchar(pictureType.at(2))));
    }

    // On the second tab the mood page's dialogs get the panel's form and the
    // tab's key offset; "Comment" opens only on the four-tab panel.
    void moodDialogsByPanel_data()
    {
        // keyOffset is the number of device keys before the tab's first one: the 12 keys before
        // the mood keys plus one tab. That gives 12 + 9 = 21, 12 + 6 = 18 and 12 + 3 = 15 for the
        // second tab.
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QByteArray>("pictureType");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("typeChoice");
        QTest::addColumn<int>("keyOffset");
        QTest::newRow("plain") << "Kez V2.00" << QByteArray() << "EditOrvelMoodPictureDlg" << false << 21;
        QTest::newRow("comments") << "Kez V2.10" << hex("9e f8 01") << "EditOrvelMoodPictureDlg" << true << 18;
        QTest::newRow("four tabs") << "Kez V5.00" << QByteArray() << "EditOrvelMoodPictureNewDlg" << false << 15;
    }

    // The dialogs are modal, so the call that opens one does not return until it is closed. Each
    // check is therefore queued beforehand as a zero timer, which fires inside the dialog's own
    // event loop, copies the fields into locals and closes the dialog.
    void moodDialogsByPanel()
    {
        QFETCH(QString, firmware);
        QFETCH(QByteArray, pictureType);
        device->setReply(0xEFFD, firmware.toLatin1());
        device->setReply(0x2024, pictureType);
        device->setReply(0xE008, modesWith({}));
        MoodsExtraTemplate1 page;
        openAndRead(page, 32812);
        Members::groups(&page)->QComboBox::setCurrentIndex(1);
        QVERIFY(waitIdle(&page));
        QString opened;
        // The starting values are ones that would not pass for a picture type or an offset in the
        // table, so a field that was never copied makes the comparison fail.
        bool choice = true;
        int type = -1;
        int offset = -1;
        bool upb = false;
        // The timers go with this frame, after the locals they write.
        QObject timers;
        // The class name is recorded before the cast, so a dialog of another class is still named
        // and closed. Closing it is what lets the click below return.
        QTimer::singleShot(0, &timers, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            opened = modal ? QString::fromLatin1(modal->metaObject()->className()) : QString();
            if (auto *d = qobject_cast<EditOrvelMoodPictureDlg *>(modal)) {
                choice = d->pictureTypeSupported;
                type = d->pictureType;
                offset = d->keyOffset;
            }
            if (modal)
                modal->close();
        });
        Members::pictureButton(&page)->click();
        QTEST(opened, "dialog");
        QFETCH(int, keyOffset);
        // Only this dialog class has its fields read by the timer; for the four-tab panel the
        // class name is all that is checked here.
        if (opened == "EditOrvelMoodPictureDlg") {
            QTEST(choice, "typeChoice");
            QCOMPARE(type, pictureType.isEmpty() ? 0 : 1);
            QCOMPARE(offset, keyOffset);
        }
        // The comment dialog: on the four-tab panel only, from the tab's first key.
        opened.clear();
        // This timer closes whatever modal dialog it meets but records only an EditCommentDlg, so
        // an unexpected dialog leaves the name empty and does not block the test.
        QTimer::singleShot(0, &timers, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *d = qobject_cast<EditCommentDlg *>(modal)) {
                opened = QStringLiteral("EditCommentDlg");
                offset = d->keyIndexBase;
            }
            if (modal)
                modal->close();
        });
        page.pushButtonComment_clicked();
        // On a two-tab panel the call above opens nothing and the timer has not yet fired. It must
        // run here: left pending, it would fire inside the command editor opened below and close
        // that before its own timer could look at it.
        QCoreApplication::processEvents();
        // The offset is compared only if the comment dialog opened; otherwise the variable still
        // holds the value from the picture dialog.
        const bool fourTabs = firmware == "Kez V5.00";
        QCOMPARE(opened, fourTabs ? QStringLiteral("EditCommentDlg") : QString());
        if (fourTabs)
            QCOMPARE(offset, keyOffset);
        // The command editor offers the UPB types on these panels.
        QTimer::singleShot(0, &timers, [&] {
            if (auto *d = qobject_cast<EditFunctionDlg *>(QApplication::activeModalWidget())) {
                upb = d->allowUPB;
                d->close();
            }
        });
        // Blocks until the timer above closes the editor. If some other dialog or none appears,
        // upb stays false and the check fails.
        page.pushButtonCommand_clicked();
        QVERIFY(upb);
    }

    // The mood pictures: the second number of each record.
    void moodPictures()
    {
        // Two records of two big-endian numbers each: 1 and 7, then 2 and 258 (hex 0102). The
        // second number becomes a file name padded to three digits, so the pictures are 007.gif
        // and 258.gif.
        device->setResponder(0xA146, [](const QByteArray &request) {
            return contentOf(request).left(1) + hex("0001 0007 0002 0102");
        });
        Probe<MoodsExtraTemplate0> page;
        openAndRead(page, 0x2332);
        // The request names the picture set of the group: 04 for the first group and 05 for the
        // one at index 2. The set is read anew after the group changes.
        QCOMPARE(sent(device, 0xA146), QList<QByteArray>{hex("04")});
        QCOMPARE(page.keyPictures, (QStringList{"007.gif", "258.gif"}));
        page.groupCombo->QComboBox::setCurrentIndex(2);
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xA146).last(), hex("05"));
    }

    // A double-click key: "Double Click" reads the bus numbers 50 to 54 and
    // shows them as 1 to 5.
    void doubleClickNumbers()
    {
        // Mode 0a is 10, a double-click mode. When the page opens it fetches the key's ordinary
        // command, number 1; the double-click list waits until its radio button is clicked.
        device->setReply(0xE008, hex("0a 01"));
        Probe<KeySettingTemplate0> page;
        openAndRead(page, 0x80B0);
        QCOMPARE(sent(device, 0xE000), QList<QByteArray>{hex("01 01")});
        device->clearRequests();
        page.radioButtonDoubleClick->QRadioButton::click();
        QVERIFY(waitIdle(&page));
        // Hex 32 to 36 are 50 to 54. The number shown is the bus number minus 49, so 50 appears as
        // 1 and 54 as 5.
        QCOMPARE(sent(device, 0xE000),
                 (QList<QByteArray>{hex("01 32"), hex("01 33"), hex("01 34"), hex("01 35"), hex("01 36")}));
        QCOMPARE(column(page.commandTableWidget, 0), (QStringList{"1", "2", "3", "4", "5"}));
    }

    // "Double Click" read with its 3rd command (bus number 52) silent: none
    // of the key's commands shows, the two before it neither.
    void doubleClickCommandsNotWhole()
    {
        device->setReply(0xE008, hex("0a 01"));
        Probe<KeySettingTemplate0> page;
        openAndRead(page, 0x80B0);
        // One ordinary command is on show before the click. The failed list must therefore also
        // clear this row, not just leave out its own.
        QCOMPARE(column(page.commandTableWidget, 0), (QStringList{"1"}));
        // The content is key 1 and command hex 34 = 52, the third of the list. The message counts
        // within the list and says 3, not 52.
        device->setSilentWhen(0xE000, [](const QByteArray &content) { return content == hex("01 34"); });
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.radioButtonDoubleClick->QRadioButton::click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Get 3th Command (Time Out)!"});
        QCOMPARE(page.commandTableWidget->QTableWidget::rowCount(), 0);
        // "Double Click" clicked again once its list answers reads it again.
        device->setSilentWhen(0xE000, [](const QByteArray &) { return false; });
        device->clearRequests();
        page.radioButtonDoubleClick->QRadioButton::click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xE000).size(), 5);
        QCOMPARE(page.commandTableWidget->QTableWidget::rowCount(), 5);
        // Read whole, the same press kind clicked again reads nothing.
        device->clearRequests();
        page.radioButtonDoubleClick->QRadioButton::click();
        QVERIFY(waitIdle(&page));
        QVERIFY(sent(device, 0xE000).isEmpty());
    }

    // A typed command number above the limit becomes the limit: 99, or 49
    // for a key in a double-click mode (10 or 11).
    void commandNumberLimit_data()
    {
        // The lower limit goes with the numbering of double-click commands: these start at bus
        // number 50, so ordinary commands of such a key have to end at 49. Each limit is tested on
        // both sides, as in 49 kept and 50 cut down.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Combination On, 100") << 4 << "100" << "99";
        QTest::newRow("Combination On, 99") << 4 << "99" << "99";
        QTest::newRow("Combination On, 50") << 4 << "50" << "50";
        QTest::newRow("Dblclick And Combination, 50") << 11 << "50" << "49";
        QTest::newRow("Dblclick And Combination, 49") << 11 << "49" << "49";
        QTest::newRow("Dblclick And Combination, 7") << 11 << "7" << "7";
    }

    void commandNumberLimit()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        device->setReply(0xE008, QByteArray(1, char(mode)) + hex("01"));
        Probe<KeySettingTemplate0> page;
        openAndRead(page, 0x80B0);
        // The casts give both entries one type, which the braced list needs. "From" is typed
        // before "To", and both must be enabled, since the first key's mode has more than one
        // command.
        for (QLineEdit *edit : {static_cast<QLineEdit *>(page.lineEditFrom), static_cast<QLineEdit *>(page.lineEditTo)}) {
            QVERIFY(edit->isEnabled());
            PageFixture::typeInto(edit, typed);
            QCOMPARE(edit->text(), shown);
        }
    }

    // A paste sends every mode byte back, the target's replaced by the
    // copied mode, and writes the copied rows to the target key.
    void paste_data()
    {
        // Rows count within the group and targetKey is the device key, for example group 2 of
        // LightTemplate0 starts at key 13, so row 4 is key 17. Each source mode differs from 1 and
        // has five commands, so both the changed mode byte and the copied rows can be seen.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("sourceRow");
        QTest::addColumn<int>("targetRow");
        QTest::addColumn<QByteArray>("modes");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<int>("targetKey");
        // P3 key 2 (device key 14) onto key 5: byte 16, key 17.
        QTest::newRow("LightTemplate0 P3 key 2 to 5")
            << int(Light0) << 2 << 1 << 4 << modesWith({{14, 4}}) << modesWith({{14, 4}, {17, 4}}) << 17;
        // App key 1 (device key 31) onto row 3: byte 32, key 33.
        QTest::newRow("App key 1 to 3")
            << int(Moods0) << 2 << 0 << 2 << modesWith({{31, 7}}) << modesWith({{31, 7}, {33, 7}}) << 33;
        // Key 1 (device key 9) onto Key NO. 3: byte 10, key 11.
        QTest::newRow("MoodsExtraTemplate2 key 1 to 3")
            << int(Moods2) << 0 << 0 << 2 << modesWith({{9, 5}}) << modesWith({{9, 5}, {11, 5}}) << 11;
        // Nine mood keys a tab from key 13: Moods 2 key 1 (device key 22) onto row 3: byte 23, key 24.
        QTest::newRow("MoodsExtraTemplate1 Moods 2 key 1 to 3")
            << int(Moods1) << 1 << 0 << 2 << modesWith({{22, 4}}) << modesWith({{22, 4}, {24, 4}}) << 24;
    }

    // Walks the user's path of group, source key, copy, target key and paste. The order matters: a
    // group change or a refresh after the copy would drop it.
    void paste()
    {
        QFETCH(int, kind);
        QFETCH(int, group);
        QFETCH(int, sourceRow);
        QFETCH(int, targetRow);
        QFETCH(QByteArray, modes);
        QFETCH(QByteArray, written);
        QFETCH(int, targetKey);
        device->setReply(0xE008, modes);
        // The touch panel's mood keys show pictures: tabs of nine.
        if (kind == Moods1)
            device->setReply(0x2024, hex("9e f8 02"));
        std::unique_ptr<KeyPage> owned = makePage(kind);
        KeyPage *page = owned.get();
        openAndRead(*page, 0x80B0);
        if (group) {
            Members::groups(page)->QComboBox::setCurrentIndex(group);
            QVERIFY(waitIdle(page));
        }
        QTableWidget *keys = Members::keys(page);
        // Row 0 is already the current key once the read has ended, so it needs no click.
        if (sourceRow != 0) {
            page->keyTableWidgetItemClicked(keys->item(sourceRow, 0));
            QVERIFY(waitIdle(page));
        }
        // The copy takes the rows shown, so all five must be there before it is made.
        QCOMPARE(Members::commands(page)->QTableWidget::rowCount(), 5);
        page->menuCopyCurrentButtonConfig();
        page->keyTableWidgetItemClicked(keys->item(targetRow, 0));
        QVERIFY(waitIdle(page));
        // The clicks above have sent reads of their own; from here on the log holds just what the
        // paste sends.
        device->clearRequests();
        QSignalSpy spy(page, &MyDialog::signalsMessage);
        page->menuPasteButtonConfig();
        QVERIFY(waitIdle(page));
        QCOMPARE(messages(spy), QStringList{"Paste Successfully!"});
        // One write carries all 42 mode bytes. A block with another key changed, or with only the
        // target's byte, would fail here.
        QCOMPARE(sent(device, 0xE00A), QList<QByteArray>{written});
        QList<QByteArray> commands;
        // A written record has the target's key in place of the source's and one zero byte more at
        // its end than the record that was read: ten bytes in all instead of nine.
        for (int n = 1; n <= 5; ++n)
            commands << QByteArray(1, char(targetKey)) + char(n) + hex("59 01 14 05 50 00 00 00");
        QCOMPARE(sent(device, 0xE002), commands);

        // A refresh drops the copy.
        page->refresh();
        QVERIFY(waitIdle(page));
        // The spy still holds the message of the successful paste. A key is clicked next so that
        // the paste has a target and the refusal can only be about the missing copy.
        spy.clear();
        page->keyTableWidgetItemClicked(keys->item(1, 0));
        QVERIFY(waitIdle(page));
        page->menuPasteButtonConfig();
        QCOMPARE(messages(spy), QStringList{"Please select the item you want to copy!"});
    }

    // The keys shown are one group's read: the group combo is disabled while
    // a job runs and the group stays the one read.
    void groupComboDuringJob()
    {
        // openAndRead() waits for the read to end, so it can't be used here: the test has to look
        // at the combo while the job is still running.
        Probe<LightTemplate0> page;
        page.setDeviceContext(1, 2, 0x80B0, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        page.show();
        page.refresh();
        QVERIFY(page.isThreadRunning());
        QVERIFY(!page.groupCombo->isEnabled());
        QVERIFY(waitIdle(&page));
        QVERIFY(page.groupCombo->isEnabled());
        QCOMPARE(page.groupCombo->currentIndex(), 0);
        device->clearRequests();
        // The group change starts the read before setCurrentIndex() returns, which is why the
        // combo is already disabled on the next line.
        page.groupCombo->QComboBox::setCurrentIndex(1);
        QVERIFY(!page.groupCombo->isEnabled());
        QVERIFY(waitIdle(&page));
        QVERIFY(page.groupCombo->isEnabled());
        QCOMPARE(page.groupCombo->currentIndex(), 1);
        QVERIFY(!sent(device, 0xE000).isEmpty());
    }

    // A key whose commands did not come, its row clicked again, is read
    // again and shows them; read well, the same row clicked reads nothing.
    void aKeyWhoseCommandsFailedIsReadWhenClickedAgain_data()
    {
        // The second row is used in both pages. Its key 2 is in mode 4 by the default reply, and
        // it isn't the key that the opening read fetches by itself.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::newRow("KeySettingTemplate0") << int(KeySetting) << 32800;
        QTest::newRow("LightTemplate0") << int(Light0) << 0x80B0;
    }

    void aKeyWhoseCommandsFailedIsReadWhenClickedAgain()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        std::unique_ptr<KeyPage> page = makePage(kind);
        openAndRead(*page, type);
        ThreadTableWidget *keys = Members::keys(page.get());
        ThreadTableWidget *commands = Members::commands(page.get());
        QVERIFY(keys->QTableWidget::rowCount() > 1);
        // The second key's commands do not come.
        device->clearRequests();
        // Silences the whole operation after the page was read, so the key list is complete and
        // only the commands of the clicked key fail.
        device->setBehaviour(0xE000, SimDevice::Behaviour::Silent);
        page->keyTableWidgetItemClicked(keys->QTableWidget::item(1, 0));
        QVERIFY(waitIdle(page.get()));
        const QList<QByteArray> failed = sent(device, 0xE000);
        QVERIFY(!failed.isEmpty());
        // The device key is taken from the request that was sent, not worked out from the row, so
        // the check below counts requests for that same key.
        const QByteArray key = failed.first().left(1);
        QCOMPARE(commands->QTableWidget::rowCount(), 0);
        device->setBehaviour(0xE000, SimDevice::Behaviour::Answer);
        page->keyTableWidgetItemClicked(keys->QTableWidget::item(1, 0));
        QVERIFY(waitIdle(page.get()));
        // The log is not cleared between the clicks, so it must have grown for this key. The
        // number of failed requests is compared and not assumed.
        QVERIFY(sent(device, 0xE000, key).size() > failed.size());
        QVERIFY(commands->QTableWidget::rowCount() > 0);
        // The first command as the device holds it: subnet 1, device 20.
        QCOMPARE(PageFixture::rows(commands).value(0).mid(2, 2), QStringList({"1", "20"}));
        // The count before the third click: a key whose commands are complete must leave it
        // unchanged.
        const int whole = sent(device, 0xE000).size();
        page->keyTableWidgetItemClicked(keys->QTableWidget::item(1, 0));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(device, 0xE000).size(), whole);
    }

    // Copy on one group, paste on another: the copy went with the group change.
    void groupChangeDropsTheCopy()
    {
        Probe<LightTemplate0> page;
        openAndRead(page, 0x80B0);
        // The read has ended with key 1 current, so the copy succeeds without a click and what is
        // tested is its loss.
        page.menuCopyCurrentButtonConfig();
        page.groupCombo->QComboBox::setCurrentIndex(1);
        QVERIFY(waitIdle(&page));
        // Gives the paste a target, so that the message can only be about the copy. The mode block
        // must not be written either.
        page.keyTableWidgetItemClicked(page.keyTableWidget->QTableWidget::item(1, 0));
        QVERIFY(waitIdle(&page));
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        page.menuPasteButtonConfig();
        QCOMPARE(messages(spy), QStringList{"Please select the item you want to copy!"});
        QCOMPARE(sent(device, 0xE00A).size(), 0);
    }

    // Six keys from the type table, four mode bytes: keys 5 and 6 show
    // "Invalid" and a paste onto either writes nothing.
    void keysPastTheModeReply_data()
    {
        // Rows count from 0: row 4 is key 5, whose mode would be byte 4 of a reply that ends at
        // byte 3.
        QTest::addColumn<int>("targetRow");
        QTest::newRow("key 5, the first past the reply") << 4;
        QTest::newRow("key 6") << 5;
    }

    void keysPastTheModeReply()
    {
        QFETCH(int, targetRow);
        // Type 32800 has six keys by the type table and this reply has four modes, so the last two
        // keys exist without a mode byte.
        device->setReply(0xE008, hex("04 01 01 01"));
        Probe<KeySettingTemplate0> page;
        openAndRead(page, 32800);
        QCOMPARE(column(page.keyTableWidget, 2),
                 (QStringList{"Combination On", "Single On/Off", "Single On/Off", "Single On/Off", "Invalid",
                              "Invalid"}));
        page.menuCopyCurrentButtonConfig();
        page.keyTableWidgetItemClicked(page.keyTableWidget->QTableWidget::item(targetRow, 0));
        QVERIFY(waitIdle(&page));
        device->clearRequests();
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        page.menuPasteButtonConfig();
        QVERIFY(waitIdle(&page));
        // There is no byte to replace for such a key, so the paste fails at the mode. The commands
        // are not written either, which keeps the key from getting commands without the mode they
        // belong to.
        QCOMPARE(messages(spy), QStringList{"Failed To Save Mode!"});
        QCOMPARE(sent(device, 0xE00A).size(), 0);
        QCOMPARE(sent(device, 0xE002).size(), 0);
    }

    // A reply that stops short of its record is a failed read: the fixed
    // keys show nothing of it, not even their numbers.
    void shortRepliesShowNoKeys_data()
    {
        // A whole comment has 20 bytes of text after the key number, so commentBytes 19 is one
        // short and 20 leaves the comment whole. LightTemplate5 has twelve keys and LightTemplate2
        // eight; the rows named "one key short" give 11 and 7 mode bytes.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("modes");
        QTest::addColumn<int>("commentBytes");
        QTest::addColumn<QString>("said");
        QTest::newRow("LightTemplate5, a comment one byte short")
            << int(Light5) << 32911 << hex("01 04 07 0b 0c 05 0a 00 02 03 06 63") << 19
            << "Failed To Get 1th Key Comment!";
        QTest::newRow("LightTemplate5, modes one key short")
            << int(Light5) << 32911 << hex("01 04 07 0b 0c 05 0a 00 02 03 06") << 20 << "Failed To Get Key Mode!";
        QTest::newRow("LightTemplate2, modes one key short")
            << int(Light2) << 9210 << hex("01 02 03 04 05 07 0a") << 20 << "Failed To Get Key Mode!";
        QTest::newRow("MoodsExtraTemplate1, a comment one byte short")
            << int(Moods1) << 32918 << hex("01 04 07 0b 0c 05 0a 00 02 03 06 63") << 19
            << "Failed To Get 1th Key Comment!";
    }

    void shortRepliesShowNoKeys()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(QByteArray, modes);
        QFETCH(int, commentBytes);
        QFETCH(QString, said);
        device->setReply(0xE008, modes);
        // The key number is still repeated and only the text is cut, so the reply matches its
        // request and fails by its length alone.
        device->setResponder(0xE004, [commentBytes](const QByteArray &request) {
            return contentOf(request).left(1) + PageFixture::deviceText("Key").left(commentBytes);
        });
        std::unique_ptr<KeyPage> page = makePage(kind);
        QSignalSpy spy(page.get(), &MyDialog::signalsMessage);
        openAndRead(*page, type);
        QCOMPARE(Members::keys(page.get())->QTableWidget::rowCount(), 0);
        QCOMPARE(messages(spy), QStringList{said});
    }

    // A whole mode reply with no bytes: the group's fixed keys show with mode
    // "Invalid", their comments read.
    void fixedKeysOfAnEmptyModeReply()
    {
        // Three cases have to be told apart: no reply and a reply shorter than the keys both show
        // no keys, while an answered request with no bytes at all shows the fixed keys without
        // modes.
        device->setReply(0xE008, QByteArray());
        std::unique_ptr<KeyPage> page = makePage(Light2);
        QSignalSpy spy(page.get(), &MyDialog::signalsMessage);
        openAndRead(*page, 9210);
        QCOMPARE(column(Members::keys(page.get()), 2), QVector<QString>(8, QStringLiteral("Invalid")).toList());
        QCOMPARE(column(Members::keys(page.get()), 1).first(), QStringLiteral("Key 1"));
        QCOMPARE(messages(spy), QStringList());
    }

    // The light pages of one key group: the read shows the group's keys with
    // their modes (a byte without a mode row as "Invalid"); the mode dialog
    // opened from the page writes the picked key's code and every other byte
    // as the device holds it; a mode block shorter than the keys is refused.
    void lightKeyPages_data()
    {
        // Some blocks are longer than the page's key count, such as nine bytes for eight keys. The
        // surplus bytes and the bytes shown as "Invalid", like c8, must come back unchanged in the
        // written block; only the first byte becomes 04.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QStringList>("modes");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("LightTemplate2, 9210: eight keys")
            << int(Light2) << 9210 << hex("01 02 03 04 05 07 0a 0b 05")
            << QStringList{"Single On/Off", "Single On", "Single Off", "Combination On", "Combination Off",
                           "Combination On/Off", "Dblclick And Single On/Off", "Dblclick And Combination On/Off"}
            << hex("04 02 03 04 05 07 0a 0b 05");
        QTest::newRow("LightTemplate3, 32869: three keys")
            << int(Light3) << 32869 << hex("02 08 06") << QStringList{"Single On", "Invalid", "Pressing On/Release Off"}
            << hex("04 08 06");
        QTest::newRow("LightTemplate4, 32788: four keys")
            << int(Light4) << 32788 << hex("00 01 c8 07")
            << QStringList{"Invalid", "Single On/Off", "Invalid", "Combination On/Off"} << hex("04 01 c8 07");
        QTest::newRow("LightTemplate5, 32911: twelve keys")
            << int(Light5) << 32911 << hex("01 04 07 0b 0c 05 0a 00 02 03 06 63 09 09")
            << QStringList{"Single On/Off", "Combination On", "Combination On/Off", "Dblclick And Combination On/Off",
                           "Combination Service", "Combination Off", "Dblclick And Single On/Off", "Invalid",
                           "Single On", "Single Off", "Pressing On/Release Off", "Invalid"}
            << hex("04 04 07 0b 0c 05 0a 00 02 03 06 63 09 09");
    }

    // First checks what the read shows, then opens the mode dialog twice: once for a save that
    // works and once for a save against a block that is too short.
    void lightKeyPages()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(QByteArray, block);
        QFETCH(QStringList, modes);
        QFETCH(QByteArray, written);
        device->setReply(0xE008, block);
        std::unique_ptr<KeyPage> owned = makePage(kind);
        KeyPage *page = owned.get();
        openAndRead(*page, type);
        QTableWidget *keys = Members::keys(page);
        QCOMPARE(column(keys, 2), modes);
        QCOMPARE(column(keys, 0).last(), QString::number(modes.size()));
        QByteArray comments;
        for (const QByteArray &content : sent(device, 0xE004))
            comments += content;
        // A page with a single group has its keys numbered on the bus as in the table, from 1 up
        // to the key count.
        QByteArray numbers;
        for (int key = 1; key <= modes.size(); ++key)
            numbers += char(key);
        QCOMPARE(comments, numbers);

        // Key 1 set to "Combination On" in the mode dialog, then saved; then
        // to "Single Off" against a block one key short, after which the
        // dialog is closed without saving again.
        UserPrompt::setResponder([](const UserPrompt::Request &request) {
            UserPrompt::Answer answer;
            answer.button = request.text == QLatin1String("The data has been changed,do you want to save it?")
                ? QMessageBox::No
                : QMessageBox::Yes;
            return answer;
        });
        // The order matters: the good save comes first, while the device still returns the full
        // block. The second pass then cuts it to one byte less than the key count, after the page
        // itself was read whole.
        for (const bool shortBlock : {false, true}) {
            device->clearRequests();
            if (shortBlock)
                device->setReply(0xE008, block.left(modes.size() - 1));
            QStringList said;
            QObject timers;
            // Runs inside the dialog that pushButtonMode_clicked() opens below, does the whole
            // edit there and closes it. If another dialog or none is open it does nothing, said
            // stays empty and the comparison fails.
            QTimer::singleShot(0, &timers, [&] {
                auto *dialog = qobject_cast<EditModeDlg *>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                // The result of the save is reported by the dialog and not by the page, so the spy
                // belongs to the dialog and its messages are copied out before the spy goes.
                QSignalSpy spy(dialog, &MyDialog::signalsMessage);
                // The mode cell turns into a combo box once its row has been clicked, so the click
                // has to come before the cell widget is asked for.
                dialog->commandTableWidgetItemClicked(dialog->table()->item(0, 0));
                if (auto *combo = qobject_cast<QComboBox *>(dialog->table()->cellWidget(0, 2)))
                    PageFixture::pick(combo, combo->findText(shortBlock ? QStringLiteral("Single Off")
                                                                        : QStringLiteral("Combination On")));
                dialog->pushButtonOk_clicked();
                // The save runs as a job; closing before it has ended would miss its message.
                waitIdle(dialog);
                said = messages(spy);
                dialog->close();
            });
            page->pushButtonMode_clicked();
            QVERIFY(waitIdle(page));
            if (shortBlock) {
                QCOMPARE(said, QStringList{"Failed To Get Key Mode!"});
                // The dialog asks the device for the current block before it writes. With that
                // read refused, nothing is written, so the other keys' modes are not overwritten
                // from an incomplete block.
                QCOMPARE(sent(device, 0xE00A), QList<QByteArray>());
            } else {
                QCOMPARE(said, QStringList{"Success!"});
                QCOMPARE(sent(device, 0xE00A), QList<QByteArray>{written});
                // The page's own table follows the saved mode. Row 0 changes and the other rows
                // keep what the first read showed.
                QStringList after = modes;
                after[0] = QStringLiteral("Combination On");
                QCOMPARE(column(keys, 2), after);
            }
        }
        // The responder is shared by all tests, so the usual one is put back.
        UserPrompt::setResponder(yesToAll);
    }

    // The sensor receiver: Key NO. 3 reads its commands by index; key 4 in
    // mode 6 shows "Invalid" and "Command" refuses it.
    void sensorReceiver()
    {
        Probe<IRReceiverTemplate1> page;
        openAndRead(page, 0x80B0);
        QCOMPARE(column(page.keyTableWidget, 0).last(), QStringLiteral("12"));
        // The third and fourth rows: indexes 2 and 3 answer with modes 4 and 6. Mode 4 has its own
        // name on this page, "Multi On" instead of "Combination On", and 6 has none.
        QCOMPARE(column(page.keyTableWidget, 2).mid(2, 2), (QStringList{"Multi On", "Invalid"}));
        device->clearRequests();
        page.keyTableWidgetItemClicked(page.keyTableWidget->QTableWidget::item(2, 0));
        QVERIFY(waitIdle(&page));
        // Key and command both count from 0 on the bus here: Key NO. 3 is index 02 and commands 1
        // to 5 are 00 to 04. The table still shows them from 1.
        QCOMPARE(sent(device, 0xD814), (QList<QByteArray>{hex("00 02 00"), hex("00 02 01"), hex("00 02 02"),
                                                          hex("00 02 03"), hex("00 02 04")}));
        QCOMPARE(column(page.commandTableWidget, 0), (QStringList{"1", "2", "3", "4", "5"}));
        page.keyTableWidgetItemClicked(page.keyTableWidget->QTableWidget::item(3, 0));
        QVERIFY(waitIdle(&page));
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        // The refusal comes before any dialog opens, so no timer is needed to close one.
        page.pushButtonCommand_clicked();
        QCOMPARE(messages(spy), QStringList{"Invalid Mode,Please modify the mode!"});
    }

    // A key list read whole once, then cut at its k-th key (a reply one byte
    // short, or none): none of the keys before it is shown, and the key
    // buttons refuse, sending nothing.
    void aCutKeyListShowsNoKey_data()
    {
        // The key column holds the byte that the request starts with. The rows cut the list at its
        // start, early on and at its very last key, because a list missing just its last key must
        // vanish like one that never began.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("said");
        // The sensor receiver names its keys from index 0, the panel from 1.
        QTest::newRow("sensor receiver, first mode short")
            << int(Receiver1) << 0xD940 << 0 << false << "Failed To Get Key Mode!";
        QTest::newRow("sensor receiver, second mode silent")
            << int(Receiver1) << 0xD940 << 1 << true << "Get Key Mode (Time Out)!";
        QTest::newRow("sensor receiver, twelfth mode short")
            << int(Receiver1) << 0xD940 << 11 << false << "Failed To Get Key Mode!";
        QTest::newRow("sensor receiver, third comment short")
            << int(Receiver1) << 0xD93A << 2 << false << "Failed To Get 3th Key Comment!";
        QTest::newRow("key setting, second comment short")
            << int(KeySetting) << 0xE004 << 2 << false << "Failed To Get 2th Key Comment!";
        QTest::newRow("key setting, eighteenth comment silent")
            << int(KeySetting) << 0xE004 << 18 << true << "Get 18th Key Comment (Time Out)!";
    }

    void aCutKeyListShowsNoKey()
    {
        QFETCH(int, kind);
        QFETCH(int, operation);
        QFETCH(int, key);
        QFETCH(bool, silent);
        QFETCH(QString, said);
        std::unique_ptr<KeyPage> page = makePage(kind);
        openAndRead(*page, 0x80B0);
        // The first read has to succeed, so that there are old rows which the failed refresh must
        // remove.
        QCOMPARE(Members::keys(page.get())->QTableWidget::rowCount(), kind == Receiver1 ? 12 : 18);

        // Holds the key by value, since the device keeps this function in its filter or responder
        // and calls it after this line has passed.
        const auto cut = [key](const QByteArray &content) {
            return !content.isEmpty() && uchar(content.at(0)) == key;
        };
        // Three ways to cut the list: no answer at all, a mode reply with the index but no mode
        // byte, and a comment one byte short. Keys other than the chosen one keep getting whole
        // replies.
        if (silent) {
            device->setSilentWhen(quint16(operation), cut);
        } else if (operation == 0xD940) {
            device->setResponder(0xD940, [cut](const QByteArray &request) {
                const QByteArray index = contentOf(request).left(1);
                return cut(index) ? index : index + char(1);
            });
        } else {
            device->setResponder(quint16(operation), [cut](const QByteArray &request) {
                const QByteArray number = contentOf(request).left(1);
                const QByteArray comment = PageFixture::deviceText("Key");
                return number + (cut(number) ? comment.left(comment.size() - 1) : comment);
            });
        }
        QSignalSpy spy(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spy), QStringList{said});
        QCOMPARE(PageFixture::rows(Members::keys(page.get())), QList<QStringList>());

        // The failed refresh must leave the page as if it had never been read. Each of the four
        // buttons gives the same message, opens no dialog and sends nothing, so the whole request
        // log is checked and not a single operation.
        device->clearRequests();
        spy.clear();
        page->pushButtonComment_clicked();
        page->pushButtonMode_clicked();
        page->pushButtonCommand_clicked();
        page->pushButtonConfirm_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spy), QVector<QString>(4, DevicePage::notReadYet).toList());
        QCOMPARE(device->requests(), QList<QByteArray>());
    }

    // The IR receiver's paste writes its 9-byte records to the target key.
    void receiverPaste()
    {
        // Three modes give this page three keys. Key 1 in mode 4 is the source and has five
        // commands.
        device->setReply(0xE008, hex("04 01 01"));
        Probe<IRReceiverTemplate0> page;
        openAndRead(page, 0x80B0);
        QCOMPARE(sent(device, 0xDC2B).first(), hex("01 01"));
        page.menuCopyCurrentButtonConfig();
        // Row 2 is key 3, so the third mode byte changes to 04 and every written record starts
        // with 03.
        page.keyTableWidgetItemClicked(page.keyTableWidget->QTableWidget::item(2, 0));
        QVERIFY(waitIdle(&page));
        device->clearRequests();
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        page.menuPasteButtonConfig();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy), QStringList{"Paste Successfully!"});
        QCOMPARE(sent(device, 0xE00A), QList<QByteArray>{hex("04 01 04")});
        QList<QByteArray> commands;
        for (int n = 1; n <= 5; ++n)
            commands << hex("03") + char(n) + hex("59 01 14 05 50 00 00");
        // These records go out by operation DC2D with the same seven data bytes that were read, so
        // key and number bring them to nine. The other pages write through E002 with one byte
        // more.
        QCOMPARE(sent(device, 0xDC2D), commands);
    }

    // A group chosen during a read is read when the read ends; the page then
    // shows (and its dialogs address) that group.
    void groupChangedDuringRead()
    {
        Probe<LightTemplate6> page;
        page.setDeviceContext(1, 2, 0x80B0, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        page.show();
        page.refresh();
        // Setting the index from code emits currentIndexChanged but not activated, which Qt
        // reserves for a choice made by the user. It is emitted by hand so that the page sees both
        // signals, as with a real pick.
        page.groupCombo->QComboBox::setCurrentIndex(1);
        emit page.groupCombo->activated(1);
        // The combo shows the group being read until the read has ended.
        QCOMPARE(page.groupCombo->currentIndex(), 0);
        // The first read ends; the chosen group's read starts from its end,
        // possibly already inside this wait, so only the second wait counts.
        waitIdle(&page);
        QCoreApplication::processEvents();
        QVERIFY(waitIdle(&page));
        QByteArray comments;
        for (const QByteArray &content : sent(device, 0xE004))
            comments += content;
        // The log is never cleared, so it shows both reads one after the other: keys 1 to 4
        // completed for the first group, then 5 to 8 for the chosen one, with none skipped or
        // asked twice.
        QCOMPARE(comments, hex("01 02 03 04 05 06 07 08"));
        QCOMPARE(column(page.keyTableWidget, 1).first(), QStringLiteral("Key 5"));
        // The last command request names device key 5, the first key of the second group, so the
        // commands belong to the group on show.
        QCOMPARE(sent(device, 0xE000).last(), hex("05 01"));
    }

    // The second key picked by a click, its comment dialog opened and closed
    // (untouched, or its comment typed and saved on the close's question):
    // the highlight stays on key 2 and the next Command edits key 2.
    void theCommentDialogLeavesTheKeyPicked_data()
    {
        // An empty text means that the dialog is closed without an edit.
        QTest::addColumn<QString>("typed");
        QTest::newRow("closed untouched") << QString();
        QTest::newRow("typed, saved on close") << QStringLiteral("Hall");
    }

    // Uses real mouse clicks on the widgets instead of calling the slots, because what is tested
    // is the table's highlight and current row, which a slot call would not move.
    void theCommentDialogLeavesTheKeyPicked()
    {
        QFETCH(QString, typed);
        Probe<KeySettingTemplate0> page;
        openAndRead(page, 32800);
        ThreadTableWidget *keys = page.keyTableWidget;
        QVERIFY(keys->QTableWidget::rowCount() > 2);
        // Key and mouse input tests need the page to be the active window for focus to behave as
        // it does for a user.
        QApplication::setActiveWindow(&page);
        QTest::mouseClick(keys->viewport(), Qt::LeftButton, Qt::NoModifier,
                          keys->visualRect(keys->model()->index(1, 0)).center());
        QVERIFY(waitIdle(&page));
        QCOMPARE(keys->currentRow(), 1);
        // Serves only as the context object of the single shots below; it is never started itself.
        QTimer timers;
        bool opened = false;
        QTimer::singleShot(0, &timers, [&] {
            auto *dialog = qobject_cast<EditCommentDlg *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            if (!typed.isEmpty()) {
                // A click on the comment cell of the second row brings up its line edit, which
                // must exist before text can be typed into it.
                MultiListCtrl *rows = dialog->table();
                QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  rows->visualRect(rows->model()->index(1, 1)).center());
                auto *edit = qobject_cast<QLineEdit *>(rows->cellWidget(1, 1));
                if (edit)
                    PageFixture::typeInto(edit, typed);
            }
            // Changed, the close asks and saves; the next close ends it.
            dialog->close();
            // With a change pending the first close starts a save and may leave the dialog open.
            // The job has to end before the dialog is closed for good.
            QTRY_VERIFY(!dialog->isThreadRunning());
            if (dialog->isVisible())
                dialog->close();
        });
        QTest::mouseClick(Members::commentButton(&page), Qt::LeftButton);
        // The click has returned, so the dialog has come and gone. This tells a dialog that never
        // opened from one that left the selection alone.
        QVERIFY(opened);
        QVERIFY(waitIdle(&page));
        // The saved comment must name key 2. value(0) yields an empty array if nothing was sent,
        // so a missing write fails the comparison and does not index an empty list.
        if (!typed.isEmpty())
            QCOMPARE(sent(device, 0xE006).value(0).left(1), hex("02"));
        QCOMPARE(keys->currentRow(), 1);
        QCOMPARE(page.labelCurrentKey->text(), QStringLiteral("2"));
        // Stays 0 if the command editor does not open; key numbers start at 1, so 0 cannot be
        // taken for a key.
        int edited = 0;
        QTimer::singleShot(0, &timers, [&] {
            if (auto *d = qobject_cast<EditFunctionDlg *>(QApplication::activeModalWidget())) {
                edited = d->keyNo;
                d->close();
            }
        });
        QPushButton *command = Members::commandButton(&page);
        QVERIFY(command);
        QTest::mouseClick(command, Qt::LeftButton);
        QCOMPARE(edited, 2);
    }
};

// Supplies main(), which creates the application object and runs the tests. The moc output is
// included after it because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestKeyPages)
#include "tst_keypages.moc"
