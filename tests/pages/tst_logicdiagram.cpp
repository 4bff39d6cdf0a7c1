// The logic diagram: its records and their transfer to and from the simulated
// device as byte vectors, the pin descriptions and painting of the canvas, and
// the device page that shows a diagram read only.
#include "broadcastsocket.h"
#include "globals.h"
#include "keypicks.h"
#include "logicdiagramdevice.h"
#include "logicdiagramtransfer.h"
#include "logictemplate18.h"
#include "logictopoctrl.h"
#include "logictopomainplatform.h"
#include "pagefixture.h"
#include "savingprobe.h"
#include "threadwidgets.h"

#include <QSignalSpy>
#include <QtTest>

using namespace LogicDiagramDevice;
using PageFixture::messages;
using PageFixture::waitIdle;

namespace {

// The simulated device and the bus socket both use this loopback address, so requests stay on the
// machine. Another 127.x address than the usual one keeps the device's sender address distinct
// from 127.0.0.1.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// Logic 3: table 7 (AND at 100,50, delay 30 s; pin 1 linked to table 2, pin 2
// logic switch 5 on, pin 3 the year 2005, pin 4 channel 3 of 1-20 on with
// re-trigger) and table 2 (OR at 400,40, no pins).
const QByteArray table7 = hex("00 03 07 01 00 0064 0052 001e 00000000000000000000"
                              "01 02 000000000000"
                              "06 01 14 05 ff 000000"
                              "02 01 05 0000000000"
                              "0b 01 14 03 ff 0000 01");
// Records are 53 bytes: 0, logic, table, relation, 0, then x, y and delay as big-endian words, ten
// zero bytes and four pins of 8 bytes. The y on the wire is 32 more than on the canvas: 0x48 is 72
// for y 40, as 0x52 in table 7 is 82 for y 50.
const QByteArray table2 = hex("00 03 02 02 00 0190 0048 0000 00000000000000000000") + QByteArray(32, '\0');

// What the canvas says of logic 3 (storeLogic3) read: table 7's comment,
// its pin 2 reported active (byte 7 of the activation status is 2) and its
// output comment.
const QString logic3Shown =
    QStringLiteral("table 7 Kitchen AND, Delay(S):30; pin 1 Linked To Table: 2; pin 2 \u221A Switch: 5 On Hall; "
                   "pin 3 At Year: 2005; pin 4 1-20 Channel.3 On; link from table 2 to pin 1; output Lamp\n"
                   "table 2 OR, Delay(S):0");

// Only raises the access of the page's own controls. It adds no state or behaviour, so the tests
// drive the same code as a real page.
struct PageProbe : LogicTemplate18
{
    using LogicTemplate18::activationBox;
    using LogicTemplate18::canvas;
    using LogicTemplate18::logicCombo;
    using LogicTemplate18::saveButton;
};

// The coordinates are those of the image. They equal widget coordinates only while the grab has a
// device pixel ratio of 1, which the pixel positions in painting() rely on.
QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Counts the pixels of the area that pass the test. QRect::bottom() and right() are the last row
// and column inside the rectangle, hence the <= in both loops: QRect(40, 40, 10, 10) covers 40 to
// 49. The area has to lie within the image.
int countPixels(const QImage &image, const QRect &area, const std::function<bool(const QColor &)> &test)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

} // namespace

// Each test gets a fresh simulated device at 1-20 that answers from the member state. A test
// changes state to decide what the next read finds, then checks the requests the device recorded.
// The transfer tests talk to the device directly, the page tests through LogicTemplate18, and the
// canvas tests need no device at all.
class TestLogicDiagram : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // The device holds a pointer to this, so changes made after init() show in its next answers.
    // Records and table comments are keyed by logic * 100 + table: logic 3, table 7 is 307.
    State state;
    // Messages of the transfer in the order they came, filled by the callback set in transfer().
    // Tests that provoke a second failure clear it first.
    QStringList reported;

    // Builds a transfer for the device that init() sets up; subnet 1 and device 20 must match the
    // SimDevice there or nothing answers. The canvas size bounds where a read may place tables, so
    // readMendsWhatDoesNotFit depends on it. The callback captures this and must not outlive the
    // test object.
    LogicDiagramTransfer transfer(QSize canvas = QSize(1000, 600))
    {
        LogicDiagramTransfer::Owner owner;
        owner.subnetId = 1;
        owner.deviceId = 20;
        owner.canvas = canvas;
        owner.report = [this](const QString &text) { reported << text; };
        return LogicDiagramTransfer(owner);
    }

    void storeLogic3()
    {
        // The list's order is the order of the diagram: table 7 becomes tables.at(0), table 2
        // tables.at(1), and a write sends them in that order again.
        state.tableLists[3] = hex("07 02");
        state.records[307] = table7;
        state.records[302] = table2;
        state.tableComments[307] = text20("Kitchen");
        // Output comments have a numbering of their own: the read asks for output 27 (0x1b) for
        // table 7 of logic 3.
        state.outputComments[27] = text20("Lamp");
        state.switchComments[5] = text20("Hall");
        // One byte per table, table 7 at index 6. Each bit stands for a pin, the lowest for pin 1,
        // so 2 marks pin 2 alone as active.
        state.activation[3] = hex("00 00 00 00 00 00 02 00 00 00");
    }

    // Logic 3 stored, the page shown and read, logic 3 picked and its editor
    // opened by a double click; null where one of them failed.
    QPointer<LogicTopoMainPlatform> editorOnLogic3(PageProbe &page)
    {
        // The records have to be in place before the page reads. The result is a QPointer because
        // closing the editor destroys it, and the callers wait for the pointer to turn null.
        storeLogic3();
        page.setDeviceContext(1, 20, 0x0454, QStringLiteral("1-20-Logic"), QStringLiteral("KZ-LOGIC"), QString());
        page.resize(1000, 700);
        page.show();
        page.refresh();
        if (!waitIdle(&page))
            return nullptr;
        // The combo counts from 0, so index 2 is logic 3. The change starts a diagram read, which
        // must be over before the editor can be asked for.
        page.logicCombo->setCurrentIndex(2);
        if (!waitIdle(&page))
            return nullptr;
        // Sent to the viewport, which is where a scroll area receives its mouse events. The point
        // lies below both boxes, whose lowest pixel row is 203, so the click hits empty canvas.
        QTest::mouseDClick(page.canvas->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 400));
        return page.openEditor();
    }

    // The page read with logic 3 stored; the road of its item, whose
    // diagram read starts with the activation status [0, 3].
    KeyPicks::Road logic3Road(PageProbe &page)
    {
        // The road keeps raw pointers to the page, its combo and its canvas, so the page must
        // outlive it; the tests declare the page first for that reason.
        storeLogic3();
        page.setDeviceContext(1, 20, 0x0454, QStringLiteral("1-20-Logic"), QStringLiteral("KZ-LOGIC"), QString());
        page.resize(1000, 700);
        page.show();
        page.refresh();
        // The first read has to end here, or its own requests would mix with those the road's
        // picks are checked by.
        waitIdle(&page);
        LogicTopoCtrl *canvas = page.canvas;
        // The last member tells what is shown. It gives an empty string for a canvas without
        // tables rather than the canvas's own "no tables".
        return {&page, page.logicCombo, 2, 0xDA3C, hex("00 03"), QStringLiteral("Get Activation Status (Time Out)!"),
                [canvas] { return canvas->tables().isEmpty() ? QString() : canvas->accessibleDescription(); }};
    }

private slots:
    void initTestCase() { PageFixture::prepare(); }

    // QtTest runs this before every test function and before every data row, so no row sees the
    // state or messages of another. The bus must be open before the device is made, since the
    // device is given its port.
    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 20, 0x0454, this);
        state = State();
        reported.clear();
        serve(device, &state);
    }

    // The device goes before the sockets are closed, and init() builds both anew. Deleting it also
    // drops responders that refer to a test's local variables.
    void cleanup()
    {
        delete device;
        busSocket.closeSockets();
    }

    // A diagram read and written back unchanged sends the very bytes read.
    void readAndWriteBack()
    {
        // The order of requests is part of the check: activation status and table list once, then
        // for each table its record, table comment and output comment. The switch comment is asked
        // for only where a pin is a logic switch, so 0xDA28 comes once, for table 7 and switch 5.
        storeLogic3();
        LogicDiagramTransfer bus = transfer();
        LogicTopoDiagram tables;
        QVERIFY(TestEnv::runJob([&] { return bus.readDiagram(3, tables); }));
        QCOMPARE(reported, QStringList());
        QCOMPARE(operations(device), (QList<quint16>{0xDA3C, 0xDA14, 0xDA18, 0xDA38, 0xDA30, 0xDA28, 0xDA18,
                                                     0xDA38, 0xDA30}));
        QCOMPARE(sent(device, 0xDA30).first(), hex("00 1b"));   // output 27
        QCOMPARE(sent(device, 0xDA28), QList<QByteArray>{hex("05")});

        QCOMPARE(tables.size(), 2);
        const LogicTopoTable &seven = tables.at(0);
        QCOMPARE(int(seven.tableNo), 7);
        QCOMPARE(seven.titleText, QStringLiteral("NO.7:Kitchen"));
        QCOMPARE(seven.outputCommentText, QStringLiteral("Lamp"));
        QCOMPARE(seven.relationText, QStringLiteral("AND"));
        QCOMPARE(seven.delayText, QStringLiteral("Delay(S):30"));
        QCOMPARE(QPoint(seven.x, seven.y), QPoint(100, 50));
        QCOMPARE(int(seven.activationStatus), 2);
        QCOMPARE(seven.pinText[0], QStringLiteral("  Linked To Table: 2"));
        QCOMPARE(seven.pinText[1], QStringLiteral("  Switch: 5 On Hall"));
        QCOMPARE(seven.pinText[2], QStringLiteral("  At Year: 2005"));
        QCOMPARE(seven.pinText[3], QStringLiteral("  1-20 Channel.3 On"));
        // The link starts at the right edge of table 2, halfway down: boxes are 220 by 154, so 400
        // + 220 = 620 and 40 + 77 = 117.
        QCOMPARE(seven.linkStart[0], QPoint(620, 117));
        // Pins are anchored one pixel left of the box, 52 below its top and 20 apart. Pin 3 of a
        // table at 100,50 gets x 99 and y 50 + 52 + 2 * 20 = 142.
        QCOMPARE(seven.pinAnchor[2], QPoint(99, 142));
        QCOMPARE(tables.at(1).titleText, QStringLiteral("NO.2:"));
        QCOMPARE(tables.at(1).relationText, QStringLiteral("OR"));

        // Forgets the requests of the read, so that the lists below hold only what the write sent.
        device->clearRequests();
        // Packed before the job starts, so the job works on finished bytes and not on the tables
        // themselves.
        const LogicDiagramTransfer::Packed packed = LogicDiagramTransfer::packDiagram(3, tables);
        QVERIFY(TestEnv::runJob([&] { return bus.writeDiagram(packed); }));
        // The list goes out as 0, logic, number of tables, then the table numbers: two tables, 7
        // and 2.
        QCOMPARE(sent(device, 0xDA16), QList<QByteArray>{hex("00 03 02 07 02")});
        QCOMPARE(sent(device, 0xDA1A), (QList<QByteArray>{table7, table2}));
    }

    // What a read mends: a table outside the canvas, an unknown relation, a
    // link to a table that is not listed; a link without source stays.
    void readMendsWhatDoesNotFit()
    {
        state.tableLists[1] = hex("01");
        // x is 0x07d0 = 2000 and is pulled back to 1000 - 220 = 780. y is 10 on the wire, so -22
        // on the canvas, and is raised to 0. Pin 1 links to table 9, which the list lacks, and pin
        // 2 links to table 0.
        state.records[101] = hex("00 01 01 07 00 07d0 000a 0005 00000000000000000000"
                                 "01 09 000000000000 01 00 000000000000") + QByteArray(16, '\0');
        LogicDiagramTransfer bus = transfer(QSize(1000, 600));
        LogicTopoDiagram tables;
        QVERIFY(TestEnv::runJob([&] { return bus.readDiagram(1, tables); }));
        QCOMPARE(tables.size(), 1);
        QCOMPARE(QPoint(tables.at(0).x, tables.at(0).y), QPoint(780, 0));
        QCOMPARE(tables.at(0).relationText, QStringLiteral("NoRelation"));
        QCOMPARE(tables.at(0).pinText[0], QString());
        device->clearRequests();
        QVERIFY(TestEnv::runJob([&] { return bus.writeDiagram(LogicDiagramTransfer::packDiagram(1, tables)); }));
        // The mended values are what goes back: relation 0, x 0x030c = 780, y 0x0020 = 0 + 32, and
        // pin 1 cleared completely. Pin 2 keeps its type 1 with source 0, and the delay of 5 is
        // untouched.
        QCOMPARE(sent(device, 0xDA1A).value(0), hex("00 01 01 00 00 030c 0020 0005 00000000000000000000"
                                                     "00 00 000000000000 01 00 000000000000")
                                                     + QByteArray(16, '\0'));

        // Bottom edge, and an empty list reads as an empty diagram.
        state.records[101] = hex("00 01 01 01 00 0000 0400 0000") + QByteArray(42, '\0');
        // y 0x0400 is 1024, so 992 on the canvas, too low for a box 154 high on a canvas of 600.
        // The same tables variable is used again, so a read must replace what it held.
        QVERIFY(TestEnv::runJob([&] { return bus.readDiagram(1, tables); }));
        QCOMPARE(tables.at(0).y, 600 - 154);
        state.tableLists[1].clear();
        // The variable still holds a table from the read before, so this also shows that an empty
        // list empties it.
        QVERIFY(TestEnv::runJob([&] { return bus.readDiagram(1, tables); }));
        QVERIFY(tables.isEmpty());
        // Mending is silent: neither a moved table nor a dropped link is reported.
        QCOMPARE(reported, QStringList());
    }

    void readFailures_data()
    {
        // The column is int because a literal such as 0xDA3C is one, and QtTest insists that the
        // streamed type matches the column. The test narrows it to quint16 for the device.
        QTest::addColumn<int>("operation");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("message");
        QTest::newRow("activation refused") << 0xDA3C << false << "Failed To Get Activation Status!";
        QTest::newRow("activation silent") << 0xDA3C << true << "Get Activation Status (Time Out)!";
        QTest::newRow("list refused") << 0xDA14 << false << "Failed To Get Table NO!";
        QTest::newRow("table refused") << 0xDA18 << false << "Failed To Get Logic Status!";
        QTest::newRow("comment refused") << 0xDA38 << false << "Failed To Get Table Comment!";
        QTest::newRow("output refused") << 0xDA30 << false << "Failed To Get Table Output Comment!";
        QTest::newRow("switch refused") << 0xDA28 << false << "Failed To Get Logic Switch Comment!";
        QTest::newRow("switch silent") << 0xDA28 << true << "Get Logic Switch Comment (Time Out)!";
    }

    // Each row breaks one step of the read while the others answer. Exactly one message must come,
    // and the tables stay empty even when the failure comes late, as with the switch comment, when
    // table 7's record has already been read.
    void readFailures()
    {
        QFETCH(int, operation);
        QFETCH(bool, silent);
        QFETCH(QString, message);
        storeLogic3();
        device->setBehaviour(quint16(operation), silent ? SimDevice::Behaviour::Silent : SimDevice::Behaviour::Refuse);
        LogicDiagramTransfer bus = transfer();
        LogicTopoDiagram tables;
        QVERIFY(!TestEnv::runJob([&] { return bus.readDiagram(3, tables); }));
        QCOMPARE(reported, QStringList{message});
        QVERIFY(tables.isEmpty());
    }

    // The write stops at the first refusal; what came before stays sent.
    void writeStopsAtFirstRefusal()
    {
        int records = 0;
        // Answers 0xF8 for success, but 0xF5 for the second record. The counter is captured by
        // reference, so this responder must not be called once the function has returned;
        // cleanup() deletes the device right after.
        device->setResponder(0xDA1A, [&records](const QByteArray &) {
            return ++records == 2 ? hex("f5") : hex("f8");
        });
        LogicTopoDiagram tables(3);
        for (int i = 0; i < 3; ++i)
            tables[i].tableNo = quint8(i + 1);
        LogicDiagramTransfer bus = transfer();
        QVERIFY(!TestEnv::runJob([&] { return bus.writeDiagram(LogicDiagramTransfer::packDiagram(4, tables)); }));
        QCOMPARE(reported, QStringList{"Failed To Save LogicTopo Table!"});
        // The list precedes the records and already names all three tables, although only two
        // records follow: the third is not sent after the refusal of the second.
        QCOMPARE(sent(device, 0xDA16), QList<QByteArray>{hex("00 04 03 01 02 03")});
        QCOMPARE(sent(device, 0xDA1A).size(), 2);
        // An empty diagram is a list of none.
        device->clearRequests();
        reported.clear();
        device->setBehaviour(0xDA16, SimDevice::Behaviour::Refuse);
        QVERIFY(!TestEnv::runJob([&] { return bus.writeDiagram(LogicDiagramTransfer::packDiagram(4, {})); }));
        QCOMPARE(sent(device, 0xDA16), QList<QByteArray>{hex("00 04 00")});
        QCOMPARE(reported, QStringList{"Save Logic Table (Time Out)!"});
    }

    // A table made in the editor: smallest free number, its palette's relation,
    // and on the wire delay 0 and four empty pins.
    void newTables()
    {
        // No device is needed: numbering, relation and packing work on the canvas's tables alone.
        // The first argument is the entry of the palette, not the relation code on the wire: entry
        // 3 makes an OR table, which is packed as relation 2.
        LogicTopoCtrl canvas;
        canvas.addNewTable(1, 0, 0);
        QCOMPARE(canvas.tables().last().relationText, QStringLiteral("NoRelation"));
        QCOMPARE(canvas.tables().last().outputCommentText, QStringLiteral("N/A"));
        canvas.tables()[0].tableNo = 2;
        canvas.addNewTable(0, 0, 0);   // 1
        canvas.addNewTable(3, 10, 20);  // 3, after tables 2 and 1
        QCOMPARE(int(canvas.tables().last().tableNo), 3);
        QCOMPARE(canvas.tables().last().titleText, QStringLiteral("NO.3:"));
        QCOMPARE(canvas.tables().last().relationText, QStringLiteral("OR"));
        canvas.tables().removeAt(0);   // 1, 3
        canvas.addNewTable(4, 0, 0);   // 1, 3, 4
        canvas.tables().removeAt(0);
        canvas.addNewTable(5, 0, 0);
        // Table 1 has just been removed, so its number is free again and is the smallest one.
        QCOMPARE(int(canvas.tables().last().tableNo), 1);
        // The first table left is number 3, made at 10,20: x goes out as 0x000a and y as 0x0034 =
        // 52, which is 20 + 32. The 42 zero bytes are the ten unused ones and four empty pins.
        QCOMPARE(LogicTopoRecord::pack(canvas.tables().at(0), 9),
                 hex("00 09 03 02 00 000a 0034 0000") + QByteArray(42, '\0'));
    }

    // Byte 0 is the kind of pin and decides how the other seven are read. Kinds 0 and above 14
    // give no text whatever follows.
    void pinTexts_data()
    {
        QTest::addColumn<QByteArray>("pin");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << hex("00 05 01 02 03 04 05 06") << "" << "";
        QTest::newRow("above 14") << hex("0f 05 01 02 03 04 05 06") << "" << "";
        QTest::newRow("link") << hex("01 04 00 00 00 00 00 00") << "" << "  Linked To Table: 4";
        QTest::newRow("year invalid") << hex("02 00 00 00 00 00 00 00") << "" << "Invalid";
        QTest::newRow("at year") << hex("02 01 05 00 00 00 00 00") << "" << "  At Year: 2005";
        QTest::newRow("at year 120") << hex("02 01 78 00 00 00 00 00") << "" << "  At Year: 2120";
        // The start year is in byte 2 and the end year in byte 5, both counted from 2000: 0x82 is
        // 130, so 2130.
        QTest::newRow("years") << hex("02 03 05 00 00 82 00 00") << "" << "  Year: 2005-2130";
        QTest::newRow("dates") << hex("02 04 0e 03 01 0f 0c 1f") << "" << "  Date 2014/3/1-2015/12/31";
        QTest::newRow("every month") << hex("03 03 00 01 00 0f 00 00") << "" << "  Every Month: 1-15";
        QTest::newRow("weekdays") << hex("04 02 01 00 00 00 00 00") << "" << "  Monday-Sunday";
        QTest::newRow("at time") << hex("05 01 00 07 05 00 00 00") << "" << "  At Time: 7:5";
        // For sunrise the hour byte carries flags: 0x40 means before, 0x80 after, and the low bits
        // are the hours. 0x42 0x1e is thus 2:30 before, 0x82 0x1e is 2:30 after. With neither
        // flag, as in 0x0a below, the offset is left out.
        QTest::newRow("before sunrise") << hex("05 01 02 42 1e 00 00 00") << "" << "  Before Sunrise?2:30";
        QTest::newRow("after sunrise") << hex("05 01 02 82 1e 00 00 00") << "" << "  After Sunrise?2:30";
        QTest::newRow("at sunrise") << hex("05 01 02 0a 1e 00 00 00") << "" << "  Sunrise:";
        // Start and end each take three bytes, a type and a time: 01 08 00 is 8:00 and 01 11 1e is
        // 17:30. In the next row the start has type 3, sunset, whose time bytes are not shown.
        QTest::newRow("between") << hex("05 02 01 08 00 01 11 1e") << "" << "  Between Time?8:0-17:30";
        QTest::newRow("sunset to") << hex("05 02 03 00 00 01 06 2d") << "" << "  SunSet:-6:45";
        QTest::newRow("switch") << hex("06 01 14 05 00 00 00 00") << "Hall" << "  Switch: 5 Off Hall";
        QTest::newRow("exterior") << hex("07 01 14 03 0a 14 00 00") << "" << "  1-20EXT Value: 3 10-20";
        QTest::newRow("scene") << hex("08 01 14 02 07 00 00 00") << "" << "  1-20Area: 2 Scene.7";
        QTest::newRow("universal") << hex("0a 01 14 09 ff 00 00 00") << "" << "  1-20 UV Switch: 9 On";
        QTest::newRow("curtain off") << hex("0c 01 02 04 02 00 00 00") << "" << "  1-2 Curtain NO.4 Off";
        QTest::newRow("curtain stop") << hex("0c 01 02 04 07 00 00 00") << "" << "  1-2 Curtain NO.4 Stop";
        QTest::newRow("security") << hex("0e 01 02 03 0a 00 00 00") << "" << "  1-2 Sec Area: 3 Silent Panic";
        // A state without a name leaves the text at the area, where the row above adds "Silent
        // Panic" for 0x0a.
        QTest::newRow("security other") << hex("0e 01 02 03 0b 00 00 00") << "" << "  1-2 Sec Area: 3";
        // For a panel pin byte 3 selects the function and so the meaning of the bytes after it.
        // 0x0e is the status light with 0x50 = 80 percent; 0x1b is air conditioner 3, where 4 is
        // the set temperature and 0x18 is 24; 0x21 stands for all of them.
        QTest::newRow("panel light") << hex("0d 01 14 0e 50 00 00 00") << "" << "  1-20 LCD Status Light 80%";
        QTest::newRow("panel ac") << hex("0d 01 14 1b 04 18 00 00") << "" << "  1-20-3 AC SetTemp 24";
        QTest::newRow("panel ac all fan") << hex("0d 01 14 21 05 02 00 00") << "" << "  1-20 AC All FAN Speed Medium";
        QTest::newRow("panel lock") << hex("0d 01 14 10 02 01 00 00") << "" << "  1-20-2 Lock Page Valid";
        QTest::newRow("panel fh x") << hex("0d 01 14 2e 02 0a 03 00") << "" << "  1-20-2 FH Reduce 3";
        // A panel function without a text leaves the pin's text wholly empty, without even the
        // address.
        QTest::newRow("panel 40") << hex("0d 01 14 28 04 18 00 00") << "" << "";
    }

    void pinTexts()
    {
        QFETCH(QByteArray, pin);
        QFETCH(QString, comment);
        QFETCH(QString, text);
        LogicTopoTable table;
        // Pin 3 is used and pin 1 checked to be empty, so a text written to the wrong pin would
        // show.
        table.setPin(2, LogicTopoPin::fromBytes(pin));
        table.pinCommentText[2] = comment;
        LogicTopoCtrl::buildPinTexts(table);
        QCOMPARE(table.pinText[2], text);
        QCOMPARE(table.pinText[0], QString());
    }

    void pinTextEdges()
    {
        // 0, 7 and any value past the week fall back to Sunday; a weekday byte needs no range
        // check before the call.
        for (int day : {0, 7, 255})
            QCOMPARE(LogicTopoCtrl::weekdayName(quint8(day)), QStringLiteral("Sunday"));
        QCOMPARE(LogicTopoCtrl::weekdayName(1), QStringLiteral("Monday"));
        LogicTopoTable table;
        table.setPin(0, LogicTopoPin::fromBytes(hex("06 01 14 05 00 00 00 00")));
        // 200 of these take 400 bytes in UTF-8, well past the 255 allowed, so the text has to be
        // shortened. The cut is at the end: the switch number and its state remain.
        table.pinCommentText[0] = QString(200, QChar(0x00E9));   // two bytes each
        LogicTopoCtrl::buildPinTexts(table);
        QVERIFY(table.pinText[0].toUtf8().size() <= 255);
        QVERIFY(table.pinText[0].startsWith(QStringLiteral("  Switch: 5 Off ")));
    }

    // The boxes, gaps, activated pins and links where the geometry puts them.
    void painting()
    {
        LogicTopoCtrl canvas;
        canvas.resize(700, 500);
        canvas.show();
        QImage empty = canvas.grab().toImage();
        // Without tables the whole canvas is black, which is what makes the colour counts further
        // down meaningful.
        QCOMPARE(countPixels(empty, empty.rect(), [](const QColor &c) { return c != Qt::black; }), 0);
        QCOMPARE(canvas.accessibleDescription(), QStringLiteral("no tables"));

        LogicTopoTable source;
        source.tableNo = 2;
        source.x = 400;
        source.y = 40;
        LogicTopoTable table;
        table.tableNo = 5;
        table.x = 100;
        table.y = 50;
        // Bit 1 is pin 2, so pin 1 must stay in the normal colour.
        table.activationStatus = 0x02;
        table.setPin(0, LogicTopoPin::fromBytes(hex("01 02 00 00 00 00 00 00")));
        table.setPin(1, LogicTopoPin::fromBytes(hex("0b 01 14 03 ff 00 00 00")));
        // The texts are built first because setTables() receives copies: later changes to these
        // local tables would not reach the canvas.
        LogicTopoCtrl::buildPinTexts(table);
        canvas.setTables({source, table});
        // setTables() resolves the links itself, finding the source by its table number and not by
        // its place in the list.
        QCOMPARE(canvas.tables().at(1).linkStart[0], QPoint(620, 117));
        QCOMPARE(canvas.tables().at(1).pinAnchor[0], QPoint(99, 102));
        QCoreApplication::processEvents();
        const QImage image = canvas.grab().toImage();
        const QColor header(255, 193, 164);
        // A box at 100,50 covers 100 to 319 across and 50 to 203 down. The header fills the first
        // 30 rows, to 79, and the output strip the last 20, from 184; x 320 is already canvas.
        QCOMPARE(pixel(image, 100, 50), header);
        QCOMPARE(pixel(image, 319, 79), header);
        QCOMPARE(pixel(image, 200, 81), QColor(Qt::black));   // the gap under the header
        QCOMPARE(pixel(image, 100, 184), QColor(Qt::white));
        QCOMPARE(pixel(image, 319, 203), QColor(Qt::white));
        QCOMPARE(pixel(image, 320, 120), QColor(Qt::black));
        // Pin 2 is reported active: its text is red.
        const auto red = [](const QColor &c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; };
        // Pin rows are 20 high, pin 1's from y 92 and pin 2's from 112. The number of red pixels
        // depends on the font, hence a lower bound and not an exact count.
        QVERIFY(countPixels(image, QRect(120, 112, 180, 20), red) > 10);
        QCOMPARE(countPixels(image, QRect(120, 92, 180, 20), red), 0);
        // The link runs green from table 2's output to pin 1.
        const auto green = [](const QColor &c) { return c.green() > 100 && c.red() < 100; };
        // The area lies between the two boxes. On the straight way from 620,117 to 99,102 the link
        // is at about y 109 where x is 360.
        QVERIFY(countPixels(image, QRect(350, 105, 20, 8), green) > 0);

        // Its source gone, the link is drawn from just outside the corner.
        canvas.tables().removeAt(0);
        // Taking a table out of tables() does not touch the links; they are recomputed only here.
        // The pin keeps its type 1 and source number, unlike in a read, where a link to an
        // unlisted table is cleared.
        canvas.updateLinks();
        QCOMPARE(canvas.tables().at(0).linkStart[0], QPoint(-1, -1));
        QCOMPARE(int(canvas.tables().at(0).pinType[0]), 1);
        QCOMPARE(canvas.accessibleDescription(), QStringLiteral("table 5; pin 1 Linked To Table: 2; pin 2 \u221A 1-20 "
                                                                "Channel.3 On; link from missing table 2 to pin 1"));
        QCoreApplication::processEvents();
        const QImage dangling = canvas.grab().toImage();
        // From -1,-1 to the anchor at 99,102 the line passes about 45,46, inside this square.
        QVERIFY(countPixels(dangling, QRect(40, 40, 10, 10), green) > 0);
    }

    // The canvas only emits the signal, once per double click; opening the editor is left to
    // whoever is connected.
    void doubleClickAsksForTheEditor()
    {
        LogicTopoCtrl canvas;
        canvas.resize(400, 300);
        canvas.show();
        QSignalSpy modify(&canvas, &LogicTopoCtrl::onMenuModify);
        QTest::mouseDClick(canvas.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QCOMPARE(modify.count(), 1);
    }

    // ------------------------------------------------------------ the page

    void pageReadsEverything()
    {
        storeLogic3();
        state.tableLists[1] = hex("07 02");
        state.records[107] = table7;
        state.records[102] = table2;
        state.equipmentActivation = 1;
        state.logicComments[1] = text20("Office");
        // A comment of twenty 0xFF bytes counts as none, so the item for logic 3 shows just its
        // number.
        state.logicComments[3] = QByteArray(20, char(0xFF));
        PageProbe page;
        page.setDeviceContext(1, 20, 0x0454, QStringLiteral("1-20-Logic"), QStringLiteral("KZ-LOGIC"), QString());
        page.resize(1200, 800);
        page.show();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList());
        const QList<quint16> ops = operations(device);
        QCOMPARE(ops.mid(0, 3), (QList<quint16>{0xEFFD, 0xF112, 0xDA2C}));
        QCOMPARE(ops.count(0xDA2C), 20);
        // Two requests and twenty logic comments come first, at 0 to 21, so the diagram read of
        // the chosen logic starts at index 22.
        QCOMPARE(ops.at(22), quint16(0xDA3C));
        QCOMPARE(sent(device, 0xF112).value(0), hex("01"));
        QVERIFY(page.activationBox->isChecked());
        QCOMPARE(page.logicCombo->count(), 20);
        QCOMPARE(page.logicCombo->itemText(0), QStringLiteral("1 : Office"));
        QCOMPARE(page.logicCombo->itemText(2), QStringLiteral("3 : "));
        QCOMPARE(page.logicCombo->currentIndex(), 0);
        QCOMPARE(page.canvas->tables().size(), 2);
        QCOMPARE(sent(device, 0xDA3C).value(0), hex("00 01"));
        page.grab().save(TestEnv::screenshotPath(QStringLiteral("logictemplate18.png")));

        // Another logic number: only its diagram is read.
        device->clearRequests();
        page.logicCombo->setCurrentIndex(2);
        QVERIFY(waitIdle(&page));
        QCOMPARE(operations(device).first(), quint16(0xDA3C));
        QCOMPARE(sent(device, 0xDA3C).value(0), hex("00 03"));
        QCOMPARE(page.canvas->tables().at(0).titleText, QStringLiteral("NO.7:Kitchen"));
        // What the canvas paints, said in its description.
        QCOMPARE(page.canvas->accessibleDescription(), logic3Shown);
        // A read of it that fails leaves nothing of the diagram.
        device->setBehaviour(0xDA30, SimDevice::Behaviour::Refuse);
        page.onMenuRefresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.canvas->accessibleDescription(), QStringLiteral("no tables"));
        device->setBehaviour(0xDA30, SimDevice::Behaviour::Answer);
        page.onMenuRefresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.canvas->tables().size(), 2);

        // The flag goes back as 0 when unticked; ticked again it goes out
        // as the code of what it shows (0xFF), not as the byte read (1);
        // read as 0 and ticked, as 0xFF too.
        const auto saveChecked = [&](bool checked) {
            device->clearRequests();
            said.clear();
            if (page.activationBox->isChecked() != checked)
                page.activationBox->click();
            page.saveButton->click();
            waitIdle(&page);
            return messages(said) == QStringList{"Success!"} ? sent(device, 0xF116) : QList<QByteArray>();
        };
        QCOMPARE(saveChecked(false), QList<QByteArray>{hex("01 00")});
        QCOMPARE(saveChecked(true), QList<QByteArray>{hex("01 ff")});
        state.equipmentActivation = 0;
        page.refresh();
        QVERIFY(waitIdle(&page));
        QVERIFY(!page.activationBox->isChecked());
        QCOMPARE(saveChecked(true), QList<QByteArray>{hex("01 ff")});
    }

    // Logic 3 picked while its diagram does not come, then picked again
    // from the same item: its diagram is read again and shown; read well,
    // picked again, nothing is read.
    void pageLogicWhoseReadFailedIsPickedAgain()
    {
        PageProbe page;
        const KeyPicks::Road road = logic3Road(page);
        // The order matters: the second call picks the same item again and relies on the failed
        // read that the first one leaves behind.
        KeyPicks::pickFails(device, road);
        KeyPicks::pickedAgainReads(device, road, logic3Shown);
    }

    // Logic 3 picked while logic 2's diagram is read: it is read after it.
    void pageLogicPickedDuringARead()
    {
        PageProbe page;
        const KeyPicks::Road road = logic3Road(page);
        // Logic 2 chosen as a program sets it: its read starts at once.
        KeyPicks::pickDuringJobIsReadAfter(
            device, road, [&page] { page.logicCombo->QComboBox::setCurrentIndex(1); }, logic3Shown);
    }

    void pageStopsAtTheFirstFailure()
    {
        PageProbe page;
        page.setDeviceContext(1, 20, 0x0454, QStringLiteral("1-20-Logic"), QStringLiteral("KZ-LOGIC"), QString());
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        // Nothing to modify before a read.
        page.canvas->onMenuModify();
        QCOMPARE(messages(said),
                 QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
        QVERIFY(!page.openEditor());

        said.clear();
        // Request byte 1 is the logic number. Logic 7 is refused with 0xF5, the others get the
        // comment "L".
        device->setResponder(0xDA2C, [](const QByteArray &r) {
            const QByteArray c = contentOf(r);
            return (uchar(c.at(1)) == 7 ? hex("f5") : hex("f8")) + c.left(2) + text20("L");
        });
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Failed To Get 7th Logic Comment!"});
        // The six comments read before the refusal stay in the list, but no diagram is read after
        // it.
        QCOMPARE(page.logicCombo->count(), 6);
        QCOMPARE(device->requestCount(0xDA3C), 0);

        said.clear();
        // An answer under a wrong operation code is not taken as the answer, so the page reports a
        // time-out. The new read has by then emptied the six items left from the one before.
        device->setBehaviour(0xF112, SimDevice::Behaviour::WrongOpcode);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Get Equipment Activation Status (Time Out)!"});
        QCOMPARE(page.logicCombo->count(), 0);
        QVERIFY(!page.activationBox->isChecked());
    }

    // A double click opens the editor on the chosen number; closing it reads
    // the page again.
    void pageOpensTheEditor()
    {
        PageProbe page;
        QPointer<LogicTopoMainPlatform> editor = editorOnLogic3(page);
        QVERIFY(editor);
        QCOMPARE(editor->logicNo, 3);
        QTRY_VERIFY(!editor->isThreadRunning());
        // The page has asked for this list itself, so the last request is looked at: the one from
        // the editor's own read.
        QCOMPARE(sent(device, 0xDA14).last(), hex("00 03"));
        device->clearRequests();
        editor->close();
        QTRY_VERIFY(!editor);
        QVERIFY(waitIdle(&page));
        QCOMPARE(operations(device).value(0), quint16(0xEFFD));
        // The reread fills the combo anew and the choice falls back to logic 1, not to the logic
        // that was edited.
        QCOMPARE(page.logicCombo->currentIndex(), 0);
    }

    // Closing the editor ends its own job alone: another window's save,
    // whose device answers late, ends with the answer and says so.
    void closingTheEditorLetsAnotherSaveEnd()
    {
        PageProbe page;
        QPointer<LogicTopoMainPlatform> editor = editorOnLogic3(page);
        QVERIFY(editor);
        QTRY_VERIFY(!editor->isThreadRunning());
        SavingProbe elsewhere(nullptr);
        elsewhere.setDeviceContext(1, 20, 0x0454, QStringLiteral("1-20-Logic"), QStringLiteral("KZ-LOGIC"), QString());
        device->setReply(SavingProbe::code, QByteArray(1, char(0xF8)));
        // Holding the answer keeps the save running for as long as the test wants, so the editor
        // is certain to close in the middle of it.
        device->holdOperation(SavingProbe::code);
        QSignalSpy said(&elsewhere, &MyDialog::signalsMessage);
        QVERIFY(elsewhere.startJob(7));
        // Wait until the request has reached the device. Closing the editor earlier would test a
        // save that is not yet on its way.
        QTRY_COMPARE(device->heldCount(), 1);
        editor->close();
        QCoreApplication::processEvents();
        QVERIFY(elsewhere.isThreadRunning());
        device->releaseHeld();
        QVERIFY(waitIdle(&elsewhere));
        QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        QTRY_VERIFY(!editor);
        // Closing the editor makes the page read again, and that job has to end before the page
        // goes out of scope.
        QVERIFY(waitIdle(&page));
    }
};

// The test class with its Q_OBJECT is defined in this source file, so the generated moc code has
// to be included after it, as the last line does.
QTEST_MAIN(TestLogicDiagram)
#include "tst_logicdiagram.moc"
