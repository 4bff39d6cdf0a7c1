// The page layer itself: the field codecs against byte examples, and blocks
// on a small page against the simulated device (keys, short replies,
// read-modify-write).
#include "broadcastsocket.h"
#include "busframes.h"
#include "byteedits.h"
#include "cppsqlite3db.h"
#include "devicepage.h"
#include "editlistctrl.h"
#include "fieldeditor.h"
#include "globals.h"
#include "simdevice.h"
#include "operationkinds.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "projectrowwriter.h"
#include "projecttables.h"
#include "testenv.h"
#include "qtmaterialsnackbar.h"
#include "threadwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

Q_DECLARE_METATYPE(Field)

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// A page with one keyed block (channel 1 or 2) and one plain block; without
// pickJob, the job its selector's pick starts has no work.
class LayerPage : public DevicePage
{
public:
    explicit LayerPage(bool pickJob = true)
    {
        channel = new ThreadComboBox(this);
        channel->QComboBox::addItems({QStringLiteral("1"), QStringLiteral("2")});
        addSelector(channel);
        keyed = &addBlock(Block(QStringLiteral("Channel"), {BusOperation::Reads, QStringLiteral("Get Channel Level"), 0x1234},
                                {BusOperation::Writes, QStringLiteral("Save Channel Level"), 0x1236, {}, 0, 0}, 5)
                              .keyedBy([this] { return QByteArray(1, char(channel->currentIndex() + 1)); })
                              .readInJob(7)
                              .field(QStringLiteral("Level:"), Field::u8(0)));
        // What a pick in the selector starts: the chosen channel is read.
        if (pickJob) {
            addJob(7, [this] { readBlock(*keyed); });
            startJobOnUserChange(channel, 7);
        }
        // Byte 0 and byte 3 are not edited here; the delay is seconds shown in minutes.
        plain = &addBlock(Block(QStringLiteral("Delay"), {BusOperation::Reads, QStringLiteral("Get Delay"), 0x2000, QByteArray(1, 0x31), 1, 0},
                                {BusOperation::Writes, QStringLiteral("Save Delay"), 0x2000, QByteArray(1, 0x32), 1, 0}, 6)
                              .length(4)
                              .field(QStringLiteral("Delay (min):"), Field::u16be(1).secondsAsMinutes()));
        setDeviceContext(1, 2, 600, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        show();
    }
    ThreadComboBox *channel;
    Block *keyed;
    Block *plain;
};



// A page with the page base's device combo over one block of no key that
// has a Read button of its own (job 9) beside job 1's read.
class DelayReadPage : public DevicePage
{
public:
    DelayReadPage()
    {
        buildDeviceSelector();
        delay = &addBlock(Block(QStringLiteral("Delay"), {BusOperation::Reads, QStringLiteral("Get Delay"), 0x2000, QByteArray(1, 0x31), 1, 0},
                                {BusOperation::Writes, QStringLiteral("Save Delay"), 0x2000, QByteArray(1, 0x32), 1, 0}, 6)
                              .length(4)
                              .readButton(QStringLiteral("Read"), 9)
                              .field(QStringLiteral("Delay (min):"), Field::u16be(1).secondsAsMinutes()));
        setDeviceContext(1, 2, 600, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        show();
    }
    QComboBox *devices() const { return deviceSelector(); }
    Block *delay;
};

// A page with one keyed block whose editors cannot all be empty: a radio
// choice, a spin box from -8, a check box, a number and a list choice.
class KeyedFormPage : public DevicePage
{
public:
    KeyedFormPage()
    {
        channel = new ThreadComboBox(this);
        channel->QComboBox::addItems({QStringLiteral("1"), QStringLiteral("2")});
        addSelector(channel);
        form = &addBlock(Block(QStringLiteral("Form"), {BusOperation::Reads, QStringLiteral("Get Form"), 0x1240},
                               {BusOperation::Writes, QStringLiteral("Save Form"), 0x1242, {}, 0, 0}, 5)
                             .keyedBy([this] { return QByteArray(1, char(channel->currentIndex() + 1)); })
                             .readInJob(7)
                             .field(QStringLiteral("Type:"), Field::u8(0)
                                                                 .choices({{0, QStringLiteral("Auto")},
                                                                           {1, QStringLiteral("Learn")}})
                                                                 .shownAs(EditorKind::Radio))
                             .field(QStringLiteral("Offset:"), Field::u8(1).plus(-8).range(-8, 8)
                                                                   .shownAs(EditorKind::Spin))
                             .field(QStringLiteral("On"), Field::flag(2))
                             .field(QStringLiteral("Level:"), Field::u8(3))
                             .field(QStringLiteral("Speed:"), Field::u8(4).choices({{0, QStringLiteral("Off")},
                                                                                    {1, QStringLiteral("Slow")},
                                                                                    {2, QStringLiteral("Fast")}})));
        addJob(7, [this] { readBlock(*form); });
        setDeviceContext(1, 2, 600, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        show();
    }
    ThreadComboBox *channel;
    Block *form;
};

// A page whose Save (job 7) writes three records in turn.
class ThreeRecordPage : public DevicePage
{
public:
    ThreeRecordPage()
    {
        const QList<QPair<quint16, QString>> records{
            {0x3000, QStringLiteral("Level")}, {0x3010, QStringLiteral("Mode")}, {0x3030, QStringLiteral("Limit")}};
        for (const auto &record : records)
            addBlock(Block(record.second, {BusOperation::Reads, QStringLiteral("Get ") + record.second, record.first},
                           {BusOperation::Writes, QStringLiteral("Save ") + record.second, quint16(record.first + 2),
                            {}, 0, 0},
                           7)
                         .field(record.second + QLatin1Char(':'), Field::u8(0)));
        setDeviceContext(1, 2, 600, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        show();
    }
};

// A page whose job 9 sends one operation and says how it went.
class OperationPage : public DevicePage
{
public:
    explicit OperationPage(const BusOperation &operation)
    {
        addJob(9, [this, operation] {
            const BusReply reply = call(operation);
            if (!check(reply, operation))
                return;
            content = reply.content();
            report(QStringLiteral("Success!"), InfoSuccess);
        });
        setDeviceContext(1, 2, 600, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
    }
    // What a good reply brought, as the page code sees it.
    QByteArray content;
};

// A page with a record that ends in a text, and two records that one Save
// writes in turn.
class RecordPage : public DevicePage
{
public:
    RecordPage()
    {
        named = &addBlock(Block(QStringLiteral("Name"), {BusOperation::Reads, QStringLiteral("Get Name"), 0x3020},
                                {BusOperation::Writes, QStringLiteral("Save Name"), 0x3022, {}, 0, 0}, 8)
                              .field(QStringLiteral("Name:"), Field::text(1, 8))
                              .field(QStringLiteral("Enable"), Field::flag(0)));
        for (quint16 read : {quint16(0x3000), quint16(0x3010)})
            addBlock(Block(QStringLiteral("Level"), {BusOperation::Reads, QStringLiteral("Get Level"), read},
                           {BusOperation::Writes, QStringLiteral("Save Level"), quint16(read + 2), {}, 0, 0}, 7)
                         .field(QStringLiteral("Level:"), Field::u8(0)));
        setDeviceContext(1, 2, 600, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        show();
    }
    Block *named;
};

// A page whose read's handling, Save and report handling each write light
// row 5 under the cause the test gives (as a page calling the wrong helper
// would): a Save types its remark, a deletion takes it away, a read adds
// channel 6, which the project lacks.
class CausePage : public DevicePage
{
public:
    explicit CausePage(const QString &kind)
        : kind(kind)
    {
        addBlock(Block(QStringLiteral("Level"), {BusOperation::Reads, QStringLiteral("Get Level"), 0x3000},
                       {BusOperation::Writes, QStringLiteral("Save Level"), 0x3002, {}, 0, 0}, 7)
                     .field(QStringLiteral("Level:"), Field::u8(0))
                     .onShown([this](const QByteArray &) { written << QStringLiteral("read ") + write(); })
                     .onSaved([this](const QByteArray &) {
                         written << QStringLiteral("Save ") + write();
                         return true;
                     }));
        takeDatagrams([this](const QByteArray &datagram, const QHostAddress &, ushort) {
            if (Bus::heardPacket(datagram).operation == 0x3004)
                written << QStringLiteral("report ") + write();
        });
        setDeviceContext(1, 2, 600, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        show();
    }

    QString write() const
    {
        ProjectRow row(QStringLiteral("tbl_project_light"));
        row.key(QStringLiteral("subnet_id"), 1).key(QStringLiteral("device_id"), 2).key(QStringLiteral("channel"), 5);
        ProjectRow added(QStringLiteral("tbl_project_light"));
        added.key(QStringLiteral("subnet_id"), 1).key(QStringLiteral("device_id"), 2).key(QStringLiteral("channel"), 6);
        bool done = false;
        if (kind == QLatin1String("Save")) {
            row.owned(QStringLiteral("light_remark"), QStringLiteral("Typed"));
            done = ProjectRowWriter::write(WriteCause::save().changed(ProjectThing::of(row)),
                                           [&] { return ProjectRowWriter::update(row); });
        } else if (kind == QLatin1String("deletion")) {
            done = ProjectRowWriter::write(WriteCause::deletion().changed(ProjectThing::of(row).removable()),
                                           [&] { return ProjectRowWriter::remove(row); });
        } else {
            done = ProjectRowWriter::write([&] { return ProjectRowWriter::put(added) != ProjectRowWriter::Outcome::Failed; });
        }
        return done ? QStringLiteral("written") : QStringLiteral("refused");
    }

    const QString kind;
    // Worker thread and GUI thread in turn, never at once.
    QStringList written;
};

// A page whose job 9 reads one record and leaves its table usable for picks
// meanwhile (as a master table whose detail is being read); every action
// its table or its own window's table reaches counts in acted (a
// double-click also activates its item).
class ActionPage : public DevicePage
{
public:
    ActionPage()
    {
        addJob(9, [this] { call(BusOperation{BusOperation::Reads, QStringLiteral("Get Other"), 0x3000}.replying(0)); });
        table = actionTable(this);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(table);
        ownWindow = new QDialog(this);
        ownTable = actionTable(ownWindow);
        (new QVBoxLayout(ownWindow))->addWidget(ownTable);
        setDeviceContext(1, 2, 600, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        resize(400, 300);
        show();
        ownWindow->resize(400, 300);
        ownWindow->show();
    }

    QTableWidget *actionTable(QWidget *parent)
    {
        auto *actions = new QTableWidget(2, 2, parent);
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 2; ++c)
                actions->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1-%2").arg(r).arg(c)));
        }
        actions->setEditTriggers(QAbstractItemView::NoEditTriggers);
        actions->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(actions, &QTableWidget::itemDoubleClicked, this, [this] { ++acted; });
        connect(actions, &QAbstractItemView::activated, this, [this] { ++acted; });
        connect(actions, &QWidget::customContextMenuRequested, this, [this] { ++acted; });
        return actions;
    }

    void startReading()
    {
        startJob(9);
        table->setEnabled(true);
        ownTable->setEnabled(true);
    }

    QTableWidget *table;
    QDialog *ownWindow;
    QTableWidget *ownTable;
    int acted = 0;
};

QByteArray lastContent(SimDevice *device, quint16 operation)
{
    const QList<QByteArray> requests = device->requests();
    for (int i = requests.size() - 1; i >= 0; --i) {
        const QByteArray &r = requests.at(i);
        if ((uchar(r.at(21)) << 8 | uchar(r.at(22))) == operation)
            return r.mid(25, uchar(r.at(16)) - 11);
    }
    return QByteArray();
}

} // namespace

class TestPageLayer : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    QString folder;

private slots:
    void initTestCase()
    {
        folder = PageFixture::prepare();
        // The probe operations of these pages, each a read or a write.
        for (quint16 code : {0x1234, 0x1240, 0x3000, 0x3010, 0x3020, 0x3030, 0x3454}) {
            Bus::declareForTests({code, "", Bus::Kind::Read});
            Bus::declareForTests({quint16(code + 2), "", Bus::Kind::Write});
        }
    }

    // Each row: the field, the record bytes, the value shown, and the bytes
    // the shown value encodes back to (the same unless given).
    void codecs_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariant>("shown");
        QTest::addColumn<QByteArray>("back");
        const auto hex = [](const char *text) { return QByteArray::fromHex(text); };
        QTest::newRow("u8") << Field::u8(1) << hex("00c8") << QVariant(200) << QByteArray();
        QTest::newRow("u16be") << Field::u16be(0) << hex("0102") << QVariant(258) << QByteArray();
        QTest::newRow("u16le") << Field::u16le(0) << hex("0201") << QVariant(258) << QByteArray();
        QTest::newRow("s8") << Field::s8(0) << hex("ff") << QVariant(-1) << QByteArray();
        QTest::newRow("s16be") << Field::s16be(0) << hex("ff38") << QVariant(-200) << QByteArray();
        QTest::newRow("u32be") << Field::u32be(0) << hex("00012345") << QVariant(0x12345) << QByteArray();
        QTest::newRow("flag on") << Field::flag(0) << hex("05") << QVariant(true) << hex("01");
        QTest::newRow("flag off") << Field::flag(0) << hex("00") << QVariant(false) << QByteArray();
        QTest::newRow("inverted flag") << Field::invertedFlag(0) << hex("00") << QVariant(true) << QByteArray();
        QTest::newRow("inverted flag off") << Field::invertedFlag(0) << hex("07") << QVariant(false) << hex("01");
        QTest::newRow("plus 10") << Field::u8(0).plus(10) << hex("00") << QVariant(10) << QByteArray();
        QTest::newRow("seconds as minutes") << Field::u16be(0).secondsAsMinutes() << hex("0078") << QVariant(2)
                                            << QByteArray();
        QTest::newRow("bcd 59") << Field::bcd(0) << hex("59") << QVariant(59) << QByteArray();
        QTest::newRow("bcd with a half above 9") << Field::bcd(1) << hex("005a") << QVariant(0) << hex("0000");
        QTest::newRow("bcd with its tens above 9") << Field::bcd(0) << hex("a1") << QVariant(0) << hex("00");
        QTest::newRow("ten volts") << Field::f32be(0) << hex("41200000") << QVariant(10.0) << QByteArray();
        QTest::newRow("ipv4") << Field::ipv4(0) << hex("c0a801c8") << QVariant(QStringLiteral("192.168.1.200"))
                              << QByteArray();
        QTest::newRow("mac") << Field::hex(0, 8) << hex("0102030405060a0b")
                             << QVariant(QStringLiteral("01-02-03-04-05-06-0A-0B")) << QByteArray();
        QTest::newRow("text") << Field::text(0, 6) << QByteArray("Hall\0\0", 6) << QVariant(QStringLiteral("Hall"))
                              << QByteArray();
        QTest::newRow("text with 0xFF fill") << Field::text(0, 4) << hex("4869ffff") << QVariant(QStringLiteral("Hi"))
                                             << hex("48690000");
        QTest::newRow("text ending in one NUL fills its width")
            << Field::text(0, 4).endsWithNul() << QByteArray("abcd") << QVariant(QStringLiteral("abcd")) << QByteArray();
        QTest::newRow("text ending in one NUL keeps the rest")
            << Field::text(0, 6).endsWithNul() << QByteArray("ab\0XYZ", 6) << QVariant(QStringLiteral("ab"))
            << QByteArray();
    }

    void codecs()
    {
        QFETCH(Field, field);
        QFETCH(QByteArray, bytes);
        QFETCH(QVariant, shown);
        QFETCH(QByteArray, back);
        QCOMPARE(field.decode(bytes), shown);
        QByteArray record = bytes;
        field.encode(record, shown);
        QCOMPARE(record.toHex(), (back.isEmpty() ? bytes : back).toHex());
        // A record that does not reach the field shows nothing.
        QVERIFY(!field.decode(bytes.left(field.needed() - 1)).isValid());
    }

    // A record the page writes itself after the read is held, and what
    // tells a held record (each hook, in the order added) is told it.
    void aRecordHeldIsToldToItsHooksInOrder()
    {
        Block block(QStringLiteral("Limits"), {BusOperation::Reads, QStringLiteral("Get Limits"), 0x1234},
                    {BusOperation::Writes, QStringLiteral("Save Limits"), 0x1236}, 5);
        block.field(QStringLiteral("Low:"), Field::u8(0));
        QStringList told;
        block.onHeld([&told](const QByteArray &record) { told << "first " + record.toHex(); })
            .onHeld([&told](const QByteArray &record) { told << "second " + record.toHex(); });
        block.hold(QByteArray::fromHex("32"));
        QCOMPARE(told, QStringList({"first 32", "second 32"}));
        QCOMPARE(block.record().toHex(), QByteArray("32"));
    }

    void encodingCutsAndWraps_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text cut at a character boundary")
            << Field::text(0, 4) << QVariant(QString::fromUtf8("aaa\xc3\xa9")) << QByteArray::fromHex("61616100");
        QTest::newRow("text with NUL at full width has none")
            << Field::text(0, 4).endsWithNul() << QVariant(QStringLiteral("abcd")) << QByteArray::fromHex("61626364");
        QTest::newRow("shorter text with NUL gets one zero byte")
            << Field::text(0, 4).endsWithNul() << QVariant(QStringLiteral("ab")) << QByteArray::fromHex("61620000");
        QTest::newRow("text with NUL cut at a character boundary")
            << Field::text(0, 4).endsWithNul() << QVariant(QString::fromUtf8("aaa\xc3\xa9"))
            << QByteArray::fromHex("61616100");
        QTest::newRow("short address") << Field::ipv4(0) << QVariant(QStringLiteral("10.1"))
                                       << QByteArray::fromHex("0a010000");
        QTest::newRow("address number keeps its low byte")
            << Field::ipv4(0) << QVariant(QStringLiteral("300.1.2.3")) << QByteArray::fromHex("2c010203");
        QTest::newRow("minutes to seconds") << Field::u16be(0).secondsAsMinutes() << QVariant(3)
                                            << QByteArray::fromHex("00b4");
        QTest::newRow("plus 10 back") << Field::u8(0).plus(10) << QVariant(15) << QByteArray::fromHex("05");
        QTest::newRow("unsigned has no negatives") << Field::u16be(0) << QVariant(-5) << QByteArray::fromHex("0000");
        QTest::newRow("below plus 10 is 0") << Field::u8(0).plus(10) << QVariant(4) << QByteArray::fromHex("00");
        QTest::newRow("signed keeps its sign") << Field::s16be(0) << QVariant(-5) << QByteArray::fromHex("fffb");
        QTest::newRow("bcd above 99 is 99") << Field::bcd(0) << QVariant(123) << QByteArray::fromHex("99");
        QTest::newRow("bcd below 0 is 0") << Field::bcd(0) << QVariant(-3) << QByteArray::fromHex("00");
    }

    // A field read and written one way or another by the firmware: one byte
    // before 2.00, two from it; its own gate still says whether it exists.
    void encodingByGate()
    {
        const Gate wide = [](const DeviceState &device) { return device.version >= 2.0f; };
        const Gate never = [](const DeviceState &) { return false; };
        const DeviceState older{119, 1.99f, QString()};
        const DeviceState newer{119, 2.0f, QString()};
        const QByteArray record = QByteArray::fromHex("0078 03 012c");
        const Field delay = Field::u8(3).encodedAs(wide, Field::u16be(3).range(5, 900));
        QCOMPARE(delay.encodingFor(older).decode(record), QVariant(1));
        QCOMPARE(delay.encodingFor(newer).decode(record), QVariant(300));
        QCOMPARE(delay.encodingFor(older).end(), 4);
        QCOMPARE(delay.encodingFor(newer).end(), 5);
        QCOMPARE(delay.encodingFor(newer).maximum(), 900);
        const Field absent = Field::u8(3).gate(never).encodedAs(wide, Field::u16be(3));
        QVERIFY(!absent.encodingFor(newer).isPresent(newer));
        const Field hidden = Field::u8(0).visibleWhen(never);
        QVERIFY(hidden.isPresent(newer));
        QVERIFY(!hidden.isVisible(newer));
    }

    void encodingCutsAndWraps()
    {
        QFETCH(Field, field);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, bytes);
        QByteArray record;
        field.encode(record, value);
        QCOMPARE(record.toHex(), bytes.toHex());
    }

    void countedLists()
    {
        // Three announced, two arrived.
        QCOMPARE(countedItems(QByteArray::fromHex("030100"), 0, 1, 1), 2);
        QCOMPARE(countedItems(QByteArray::fromHex("02010005"), 0, 1, 1), 2);
        QCOMPARE(countedItems(QByteArray(), 0, 1, 1), 0);
    }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 600, this);
        device->setReply(0xEFFD, QByteArray("Kez V2.05"));
        // Level of channel k is 10 k; the reply names its channel.
        device->setResponder(0x1234, [](const QByteArray &request) {
            const char key = request.at(25);
            return QByteArray(1, key) + QByteArray(1, char(10 * key));
        });
        device->setReply(0x1236, QByteArray(1, char(0xF8)));
        device->setResponder(0x2000, [](const QByteArray &request) {
            return request.at(25) == 0x31 ? QByteArray::fromHex("31f8aa0077bb") : QByteArray::fromHex("32f8");
        });
    }

    void cleanup()
    {
        delete device;
        busSocket.closeSockets();
    }

    void aSelectorMovedDuringAReadNeverMovesTheSave()
    {
        LayerPage page;
        device->setReplyDelay(200);
        page.refresh();
        QTRY_COMPARE(device->requestCount(0x1234), 1);
        QVERIFY(!page.channel->isEnabled());
        page.channel->QComboBox::setCurrentIndex(1);
        QVERIFY(waitIdle(&page));
        QVERIFY(page.channel->isEnabled());
        QCOMPARE(lastContent(device, 0x1234).toHex(), QByteArray("01"));
        // Channel 1 was read, the selector shows channel 2: the block holds
        // and shows nothing of channel 1 under it, and the save goes under
        // neither.
        QCOMPARE(page.keyed->key().toHex(), QByteArray());
        QCOMPARE(PageFixture::valuesShown(*page.keyed), QStringList());
        PageFixture::typeInto(page.keyed->widgetAs<QLineEdit>(0), QStringLiteral("33"));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        QVERIFY(!page.requestSave(5));
        // Back on channel 1 too, until it is read again.
        page.channel->QComboBox::setCurrentIndex(0);
        QVERIFY(!page.requestSave(5));
        QCOMPARE(messages(said), (QStringList{DevicePage::notReadYet, DevicePage::notReadYet}));
        QCOMPARE(device->requestCount(0x1236), 0);
    }

    // A pick whose job has no work would read nothing and leave the block
    // empty under the key picked: the page names the job, and starting it is
    // refused with a warning, nothing sent and the selector free.
    // Job 0 is what a member without such a job starts.
    void aPickWithoutItsJobIsRefused_data()
    {
        QTest::addColumn<bool>("pickJob");
        QTest::addColumn<int>("job");
        QTest::newRow("its job has no work") << false << 7;
        QTest::newRow("job 0") << true << 0;
    }

    void aPickWithoutItsJobIsRefused()
    {
        QFETCH(bool, pickJob);
        QFETCH(int, job);
        QCOMPARE(LayerPage().readJobsWithoutWork(), QVector<int>());
        LayerPage page(pickJob);
        QCOMPARE(page.readJobsWithoutWork(), pickJob ? QVector<int>() : QVector<int>{7});
        page.refresh();
        QVERIFY(waitIdle(&page));
        device->clearRequests();
        page.channel->QComboBox::setCurrentIndex(1);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("DevicePage: job %1 has no work; nothing started").arg(job)));
        QVERIFY(!page.startJob(job));
        QVERIFY(!page.isThreadRunning());
        QVERIFY(page.channel->isEnabled());
        QCOMPARE(device->requests().size(), 0);
    }

    // Every page class, as built: each job its blocks are declared to be
    // read in has its work, so every pick of a key reads that key.
    void everyPageClassReadsItsPicks()
    {
        registerKnownPages();
        for (const QString &name : PageRegistry::classNames()) {
            QWidget parent;
            auto *page = qobject_cast<DevicePage *>(PageRegistry::create(name, &parent));
            if (!page)
                continue;
            QVector<int> missing = page->readJobsWithoutWork();
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1: job %2 reads a block but has no work")
                                                       .arg(name)
                                                       .arg(missing.value(0))));
        }
    }

    // Channel 1 read, then channel 2 picked and its read failed: the block
    // holds nothing of channel 2, and channel 1's record goes under neither
    // key, also once the pick's job is started by hand.
    void aKeyWhoseReadFailedSavesNothing_data()
    {
        QTest::addColumn<QByteArray>("answer");   // empty: silent
        QTest::addColumn<QString>("failure");
        QTest::newRow("silent") << QByteArray() << "Get Channel Level (Time Out)!";
        QTest::newRow("a reply for channel 1") << QByteArray::fromHex("0114") << "Failed To Get Channel Level!";
        QTest::newRow("a short reply") << QByteArray::fromHex("02") << "Failed To Get Channel Level!";
    }

    void aKeyWhoseReadFailedSavesNothing()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, failure);
        LayerPage page;
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.keyed->widgetAs<QLineEdit>(0)->text(), QStringLiteral("10"));
        const auto second = [](const QByteArray &content) { return content == QByteArray(1, 2); };
        if (answer.isEmpty()) {
            device->setSilentWhen(0x1234, second);
        } else {
            device->setResponder(0x1234, [answer](const QByteArray &request) {
                const char key = request.at(25);
                return key == 2 ? answer : QByteArray(1, key) + QByteArray(1, char(10 * key));
            });
        }
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.channel->QComboBox::setCurrentIndex(1);
        QVERIFY(page.startJob(7));
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{failure});
        QCOMPARE(lastContent(device, 0x1234).toHex(), QByteArray("02"));
        // Channel 1's level no longer shows under channel 2.
        QCOMPARE(PageFixture::valuesShown(*page.keyed), QStringList());
        said.clear();
        PageFixture::typeInto(page.keyed->widgetAs<QLineEdit>(0), QStringLiteral("33"));
        QVERIFY(!page.requestSave(5));
        QVERIFY(!page.startJob(5));
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), (QStringList{DevicePage::notReadYet, DevicePage::notReadYet}));
        QCOMPARE(device->requestCount(0x1236), 0);
    }

    // The pick rule of a page that keeps its own key: a pick reads unless it
    // names the key shown, read well; none picked reads nothing.
    void aPickReadsUnlessItNamesTheKeyReadWell_data()
    {
        QTest::addColumn<int>("picked");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("shownReadWell");
        QTest::addColumn<bool>("reads");
        QTest::newRow("the key shown, read well") << 2 << 2 << true << false;
        QTest::newRow("another key") << 1 << 2 << true << true;
        QTest::newRow("the key shown, its read failed") << 2 << 2 << false << true;
        QTest::newRow("the first key, none shown") << 0 << -1 << false << true;
        QTest::newRow("none picked") << -1 << -1 << false << false;
    }

    void aPickReadsUnlessItNamesTheKeyReadWell()
    {
        QFETCH(int, picked);
        QFETCH(int, shown);
        QFETCH(bool, shownReadWell);
        QFETCH(bool, reads);
        QCOMPARE(DevicePage::pickReads(picked, shown, shownReadWell), reads);
    }

    // Channel 2 picked with its read silent, then picked again in the combo
    // (the item shown) with the device answering: channel 2 is read, shown,
    // and its Save goes under it.
    void aKeyWhoseReadFailedIsReadWhenPickedAgain()
    {
        LayerPage page;
        page.refresh();
        QVERIFY(waitIdle(&page));
        device->setSilentWhen(0x1234, [](const QByteArray &content) { return content == QByteArray(1, 2); });
        PageFixture::pick(page.channel, 1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(PageFixture::valuesShown(*page.keyed), QStringList());
        device->setSilentWhen(0x1234, nullptr);
        device->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        PageFixture::pick(page.channel, 1);
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList());
        QCOMPARE(lastContent(device, 0x1234).toHex(), QByteArray("02"));
        QCOMPARE(page.keyed->widgetAs<QLineEdit>(0)->text(), QStringLiteral("20"));
        PageFixture::typeInto(page.keyed->widgetAs<QLineEdit>(0), QStringLiteral("33"));
        QVERIFY(page.requestSave(5));
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(lastContent(device, 0x1236).toHex(), QByteArray("0221"));
    }

    // A pick made while a job runs leaves the selector on the key being
    // read and is read once the job has ended: channel 2 is then read,
    // shown and saved under.
    void aPickDuringAJobIsReadAfterIt()
    {
        LayerPage page;
        device->holdOperation(0x1234);
        page.refresh();
        QTRY_COMPARE(device->heldCount(), 1);
        page.pickSelector(page.channel, 1);
        QCOMPARE(page.channel->currentIndex(), 0);
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(&page));
        QTRY_COMPARE(device->requestCount(0x1234), 2);
        QVERIFY(waitIdle(&page));
        QCOMPARE(lastContent(device, 0x1234).toHex(), QByteArray("02"));
        QCOMPARE(page.channel->currentIndex(), 1);
        QCOMPARE(page.keyed->widgetAs<QLineEdit>(0)->text(), QStringLiteral("20"));
        PageFixture::typeInto(page.keyed->widgetAs<QLineEdit>(0), QStringLiteral("33"));
        QVERIFY(page.requestSave(5));
        QVERIFY(waitIdle(&page));
        QCOMPARE(lastContent(device, 0x1236).toHex(), QByteArray("0221"));
    }

    // The page's device combo over a read that failed: the device shown,
    // picked again, is read again (and shown once its read comes).
    void theDeviceWhoseReadFailedIsReadWhenPickedAgain()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_online")));
        for (const int number : {2, 3})
            QVERIFY(workDatabase.execDML(
                QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark) "
                               "values(1,1,?,600,?,'X','')"),
                {number, QStringLiteral("1-%1-X").arg(number)}));
        DelayReadPage page;
        page.updateDeviceList();
        QCOMPARE(page.devices()->currentText(), QStringLiteral("1-2-X"));
        device->setBehaviour(0x2000, SimDevice::Behaviour::Silent);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QVERIFY(!page.deviceReadWell());
        device->setBehaviour(0x2000, SimDevice::Behaviour::Answer);
        device->clearRequests();
        PageFixture::pick(page.devices(), page.devices()->findText(QStringLiteral("1-2-X")));
        QVERIFY(waitIdle(&page));
        QCOMPARE(device->requestCount(0xEFFD), 1);
        QCOMPARE(device->requestCount(0x2000), 1);
        QCOMPARE(page.delay->widgetAs<QLineEdit>(0)->text(), QStringLiteral("1"));
        QVERIFY(page.deviceReadWell());
        QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_online")));
    }

    // A block of no key read well, then read again by its own Read while
    // that read fails: it shows nothing in any editor and its Save is
    // refused, nothing sent.
    void aBlockOfNoKeyWhoseReadFailedKeepsNothing_data()
    {
        QTest::addColumn<QByteArray>("answer");   // empty: silent
        QTest::newRow("silent") << QByteArray();
        QTest::newRow("a short reply") << QByteArray::fromHex("31f8aa00");
    }

    void aBlockOfNoKeyWhoseReadFailedKeepsNothing()
    {
        QFETCH(QByteArray, answer);
        DelayReadPage page;
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.delay->widgetAs<QLineEdit>(0)->text(), QStringLiteral("1"));
        if (answer.isEmpty())
            device->setSilentWhen(0x2000, [](const QByteArray &content) { return content.startsWith(char(0x31)); });
        else
            device->setResponder(0x2000, [answer](const QByteArray &request) {
                return request.at(25) == 0x31 ? answer : QByteArray::fromHex("32f8");
            });
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.delay->readButtonWidget()->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{answer.isEmpty() ? "Get Delay (Time Out)!" : "Failed To Get Delay!"});
        QCOMPARE(PageFixture::valuesShown(*page.delay), QStringList());
        QVERIFY(!page.delay->isRead());
        said.clear();
        device->clearRequests();
        PageFixture::typeInto(page.delay->widgetAs<QLineEdit>(0), QStringLiteral("3"));
        QVERIFY(!page.requestSave(6));
        QVERIFY(waitIdle(&page));
        QCOMPARE(device->requestCount(0x2000), 0);
        QVERIFY(!messages(said).isEmpty());
    }

    // Channel 1 read ("Learn", offset +3, on, level 40, "Fast"), then
    // channel 2 picked and its read failed: no editor shows channel 1's
    // values, nor the first choice of a list. The radio group has none
    // ticked; the spin box, which always shows a number, takes no input
    // until a good read fills it.
    void aFailedKeyShowsNothingInAnyEditor()
    {
        device->setResponder(0x1240, [](const QByteArray &request) {
            return QByteArray(1, request.at(25)) + QByteArray::fromHex("010b012802");
        });
        device->setSilentWhen(0x1240, [](const QByteArray &content) { return content == QByteArray(1, 2); });
        KeyedFormPage page;
        page.refresh();
        QVERIFY(waitIdle(&page));
        const QList<QRadioButton *> radios = page.form->widget(0)->findChildren<QRadioButton *>();
        auto *spin = page.form->widgetAs<QSpinBox>(1);
        auto *box = page.form->widgetAs<QCheckBox>(2);
        QVERIFY(radios.at(1)->isChecked());
        QCOMPARE(spin->value(), 3);
        QVERIFY(box->isChecked());
        QCOMPARE(page.form->widgetAs<QLineEdit>(3)->text(), QStringLiteral("40"));
        QCOMPARE(page.form->widgetAs<QComboBox>(4)->currentText(), QStringLiteral("Fast"));

        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.channel->QComboBox::setCurrentIndex(1);
        QVERIFY(page.startJob(7));
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Get Form (Time Out)!"});
        QVERIFY(!radios.at(0)->isChecked());
        QVERIFY(!radios.at(1)->isChecked());
        QVERIFY(!spin->isEnabled());
        QVERIFY(!box->isChecked());
        QCOMPARE(page.form->widgetAs<QLineEdit>(3)->text(), QString());
        QCOMPARE(page.form->widgetAs<QComboBox>(4)->currentIndex(), -1);
        // The emptying is no edit of the user's.
        for (int i = 0; i < page.form->fieldCount(); ++i)
            QVERIFY(!page.form->editor(i)->touched());

        // Channel 1 read again: shown and editable.
        page.channel->QComboBox::setCurrentIndex(0);
        QVERIFY(page.startJob(7));
        QVERIFY(waitIdle(&page));
        QVERIFY(radios.at(1)->isChecked());
        QVERIFY(spin->isEnabled());
        QCOMPARE(spin->value(), 3);
    }

    // Job 1 with the level's reply on its way: the level takes no typing
    // (nothing of "45" lands), nor does the delay, read after it. Answered,
    // both take input again; ended otherwise (silent, stopped, cut), neither
    // was read well and neither takes input, the delay whose read never
    // came included, until the page is read once more.
    void aBlockBeingReadTakesNoInput_data()
    {
        QTest::addColumn<QString>("end");
        for (const char *end : {"answered", "silent", "stopped", "cut by another job"})
            QTest::newRow(end) << QString::fromLatin1(end);
    }

    void aBlockBeingReadTakesNoInput()
    {
        QFETCH(QString, end);
        LayerPage page;
        device->holdOperation(0x1234);
        page.refresh();
        QTRY_COMPARE(device->heldCount(), 1);
        QLineEdit *level = page.keyed->widgetAs<QLineEdit>(0);
        QLineEdit *delay = page.plain->widgetAs<QLineEdit>(0);
        QVERIFY(!level->isEnabled());
        QVERIFY(!delay->isEnabled());
        PageFixture::typeInto(level, QStringLiteral("45"));
        QCOMPARE(level->text(), QString());
        device->setHoldWhen(nullptr);
        OperationPage other(BusOperation{BusOperation::Reads, QStringLiteral("Get Other"), 0x3000}.replying(0));
        if (end == QLatin1String("answered")) {
            device->releaseHeld();
        } else if (end == QLatin1String("silent")) {
            device->setBehaviour(0x1234, SimDevice::Behaviour::Silent);
            device->dropHeld();
        } else if (end == QLatin1String("stopped")) {
            page.threadStop();
        } else {
            QVERIFY(other.startJob(9));
        }
        QVERIFY(waitIdle(&page));
        QVERIFY(waitIdle(&other));
        const bool answered = end == QLatin1String("answered");
        QCOMPARE(level->isEnabled(), answered);
        QCOMPARE(delay->isEnabled(), answered);
        QCOMPARE((QStringList{level->text(), delay->text()}),
                 (answered ? QStringList{"10", "1"} : QStringList{QString(), QString()}));
        device->setBehaviour(0x1234, SimDevice::Behaviour::Answer);
        device->clearRequests();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(device->requestCount(0x2000), 1);
        QCOMPARE((QStringList{level->text(), delay->text()}), (QStringList{"10", "1"}));
        QVERIFY(level->isEnabled());
        QVERIFY(delay->isEnabled());
    }

    // A selector, or a table, takes no input while the page's job runs and
    // takes it again once the job has ended, unless the page disabled it
    // itself: before the job (a gate the job has nothing to do with, a
    // table not read yet) or while it ran (a read that failed). One in a
    // block's group stays held when its group is given back before the job
    // ends.
    void aSelectorOrTableThePageDisabledStaysDisabled_data()
    {
        QTest::addColumn<bool>("table");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("enabledAfter");
        for (const bool table : {false, true}) {
            const char *const what = table ? "table" : "selector";
            QTest::addRow("%s left alone", what) << table << QStringLiteral("none") << true;
            QTest::addRow("%s disabled before the job", what) << table << QStringLiteral("before") << false;
            QTest::addRow("%s disabled during the job", what) << table << QStringLiteral("during") << false;
            QTest::addRow("%s enabled again during the job", what)
                << table << QStringLiteral("before, enabled during") << true;
            QTest::addRow("%s below a group given back first", what) << table << QStringLiteral("in group") << true;
        }
    }

    void aSelectorOrTableThePageDisabledStaysDisabled()
    {
        QFETCH(bool, table);
        QFETCH(QString, page);
        QFETCH(bool, enabledAfter);
        LayerPage layer;
        QWidget *widget = layer.channel;
        if (table)
            widget = new QTableWidget(2, 2, &layer);
        QVERIFY(waitIdle(&layer));
        if (page == QLatin1String("in group"))
            layer.keyed->group()->layout()->addWidget(widget);
        if (page.startsWith(QLatin1String("before")))
            widget->setEnabled(false);
        // The plain block is read after the keyed one: held, the keyed
        // block's group is given back while the job still runs.
        device->holdOperation(0x2000);
        layer.refresh();
        QTRY_COMPARE(device->heldCount(), 1);
        QTRY_VERIFY(layer.keyed->group()->isEnabled());
        QVERIFY(!widget->isEnabled());
        if (page == QLatin1String("during"))
            widget->setEnabled(false);
        if (page.endsWith(QLatin1String("enabled during")))
            widget->setEnabled(true);
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(&layer));
        QCOMPARE(widget->isEnabled(), enabledAfter);
        // The next job, which has nothing to do with it, leaves it so too.
        layer.refresh();
        QVERIFY(waitIdle(&layer));
        QCOMPARE(widget->isEnabled(), enabledAfter);
    }

    // While the page's job runs, an action its table reaches another way
    // than by a button (a double-click, Enter, the table's menu) or the
    // page's own menu does nothing but say why, also on a table left usable
    // for picks; once the job has ended each acts. A window of its own the
    // page opened is not the page: its table acts throughout.
    void anActionIsRefusedWhileThePagesJobRuns_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("ownWindow");
        for (const char *road : {"double-click", "Enter", "table menu", "page menu"}) {
            QTest::newRow(road) << QString::fromLatin1(road) << false;
            if (QByteArray(road) != "page menu")
                QTest::newRow(qPrintable(QStringLiteral("%1 in a window of its own").arg(QLatin1String(road))))
                    << QString::fromLatin1(road) << true;
        }
    }

    void anActionIsRefusedWhileThePagesJobRuns()
    {
        QFETCH(QString, road);
        QFETCH(bool, ownWindow);
        ActionPage page;
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QTableWidget *table = ownWindow ? page.ownTable : page.table;
        QObject timers;
        // The page's menu, when one opens, is counted and closed.
        const auto act = [&] {
            const QPoint centre = table->visualRect(table->model()->index(1, 1)).center();
            if (road == QLatin1String("double-click")) {
                QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
            } else if (road == QLatin1String("Enter")) {
                table->setCurrentCell(1, 1);
                table->setFocus();
                QTest::keyClick(table, Qt::Key_Return);
            } else {
                QWidget *target = road == QLatin1String("table menu") ? table->viewport() : static_cast<QWidget *>(&page);
                const QPoint at = road == QLatin1String("table menu") ? centre : QPoint(5, 5);
                QTimer::singleShot(0, &timers, [&] {
                    if (QWidget *menu = QApplication::activePopupWidget()) {
                        ++page.acted;
                        menu->close();
                    }
                });
                QContextMenuEvent menu(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
                QApplication::sendEvent(target, &menu);
            }
            QCoreApplication::processEvents();
        };
        device->holdOperation(0x3000);
        page.startReading();
        QTRY_COMPARE(device->heldCount(), 1);
        QVERIFY(table->isEnabled());
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        act();
        QCOMPARE(page.acted > 0, ownWindow);
        QCOMPARE(messages(said), ownWindow ? QStringList() : QStringList{PageFixture::working});
        QVERIFY(page.isThreadRunning());
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(&page));
        page.acted = 0;
        act();
        QVERIFY(page.acted > 0);
    }

    // A list edited in place, left usable during the page's job, still
    // opens a cell's editor on a double-click: that is the user's edit of
    // the cell, not an action.
    void aCellsOwnEditorOpensDuringThePagesJob()
    {
        ActionPage page;
        auto *list = new EditListCtrl(2);
        list->setParent(&page);
        list->setColumnCount(2);
        list->setRowCount(1);
        list->setItem(0, 1, new QTableWidgetItem(QStringLiteral("7")));
        list->setColumnEditor(1, 1, 0, 99, 0, 0, 0);
        page.layout()->addWidget(list);
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        device->holdOperation(0x3000);
        page.startReading();
        QTRY_COMPARE(device->heldCount(), 1);
        list->setEnabled(true);
        const QPoint centre = list->visualRect(list->model()->index(0, 1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QVERIFY(qobject_cast<QLineEdit *>(list->cellWidget(0, 1)));
        QVERIFY(page.isThreadRunning());
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(&page));
    }

    void aReplyForAnotherKeyIsARefusal()
    {
        device->setResponder(0x1234, [](const QByteArray &) { return QByteArray::fromHex("0214"); });
        LayerPage page;
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Failed To Get Channel Level!"});
        QCOMPARE(device->requestCount(0x1234), 1);
        said.clear();
        page.requestSave(5);
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
        QCOMPARE(device->requestCount(0x1236), 0);
    }

    void aShortReplyIsAFailedRead()
    {
        device->setResponder(0x2000, [](const QByteArray &) { return QByteArray::fromHex("31f8aa00"); });
        LayerPage page;
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Failed To Get Delay!"});
        QVERIFY(!page.plain->isRead());
        said.clear();
        page.requestSave(6);
        QCOMPARE(messages(said), QStringList{DevicePage::notReadYet});
    }

    // The record declared gives the length every reply is judged by: one
    // byte short of it (or counting one item more than it brings) is a
    // failed read, for a block as for an operation a page calls itself, and
    // the page code never sees its bytes; only a text declared to come
    // short may, padded with zeros.
    void aReplyShortOfItsRecordIsAFailedRead_data()
    {
        QTest::addColumn<bool>("direct");   // else the Delay block
        QTest::addColumn<int>("length");    // of the record declared
        QTest::addColumn<int>("shortest");  // -1: the whole record
        QTest::addColumn<int>("countAt");   // -1: no count
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("shown");   // empty: the read failed
        const QByteArray failed;
        QTest::newRow("block whole") << false << 0 << -1 << -1 << QByteArray::fromHex("31f8aa0077bb") << QByteArray::fromHex("aa0077bb");
        QTest::newRow("block one byte short") << false << 0 << -1 << -1 << QByteArray::fromHex("31f8aa0077") << failed;
        QTest::newRow("direct whole") << true << 4 << -1 << -1 << QByteArray::fromHex("31f8aa0077bb") << QByteArray::fromHex("aa0077bb");
        QTest::newRow("direct one byte short") << true << 4 << -1 << -1 << QByteArray::fromHex("31f8aa0077") << failed;
        QTest::newRow("direct status alone") << true << 4 << -1 << -1 << QByteArray::fromHex("31f8") << failed;
        QTest::newRow("direct text ending short") << true << 9 << 2 << -1 << QByteArray::fromHex("31f801024869")
                                                  << QByteArray::fromHex("010248690000000000");
        QTest::newRow("direct text below its shortest") << true << 9 << 2 << -1 << QByteArray::fromHex("31f801") << failed;
        QTest::newRow("direct items as counted") << true << 1 << -1 << 0 << QByteArray::fromHex("31f802aabbccdd")
                                                 << QByteArray::fromHex("02aabbccdd");
        QTest::newRow("direct one item fewer than counted") << true << 1 << -1 << 0 << QByteArray::fromHex("31f802aabbcc")
                                                            << failed;
    }

    void aReplyShortOfItsRecordIsAFailedRead()
    {
        QFETCH(bool, direct);
        QFETCH(int, length);
        QFETCH(int, shortest);
        QFETCH(int, countAt);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, shown);
        device->setResponder(0x2000, [reply](const QByteArray &) { return reply; });
        const QStringList said{shown.isEmpty() ? QStringLiteral("Failed To Get Delay!") : QStringLiteral("Success!")};
        if (!direct) {
            LayerPage page;
            QSignalSpy spoken(&page, &MyDialog::signalsMessage);
            page.refresh();
            QVERIFY(waitIdle(&page));
            QCOMPARE(page.plain->isRead(), !shown.isEmpty());
            QCOMPARE(page.plain->record(), shown);
            QCOMPARE(messages(spoken).contains(QStringLiteral("Failed To Get Delay!")), shown.isEmpty());
            return;
        }
        BusOperation operation =
            BusOperation{BusOperation::Reads, QStringLiteral("Get Delay"), 0x2000, QByteArray(1, 0x31), 1, 0}.replying(length);
        if (shortest >= 0)
            operation = operation.endingShortAfter(shortest);
        if (countAt >= 0)
            operation = operation.countingItems(countAt, countAt + 1, 2);
        OperationPage page(operation);
        QSignalSpy spoken(&page, &MyDialog::signalsMessage);
        QVERIFY(page.startJob(9));
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spoken), said);
        QCOMPARE(page.content, shown);
    }

    // A record read short (its text shorter than its width) is saved at its
    // full length, the text's width filled with zeros.
    void aSaveSendsTheWholeRecord_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("typed");   // empty: left as read
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("short text left as read") << QByteArray::fromHex("014869") << QString()
                                                 << QByteArray::fromHex("014869000000000000");
        QTest::newRow("short text changed") << QByteArray::fromHex("014869") << "Yo"
                                            << QByteArray::fromHex("01596f000000000000");
        QTest::newRow("whole text left as read") << QByteArray::fromHex("014142434445464748") << QString()
                                                 << QByteArray::fromHex("014142434445464748");
    }

    void aSaveSendsTheWholeRecord()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        device->setReply(0x3020, reply);
        RecordPage page;
        page.refresh();
        QVERIFY(waitIdle(&page));
        QVERIFY(page.named->isRead());
        if (!typed.isEmpty())
            PageFixture::typeInto(page.named->widgetAs<QLineEdit>(0), typed);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        QVERIFY(page.requestSave(8));
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(lastContent(device, 0x3022).toHex(), saved.toHex());
    }

    // A text read as bytes that are no valid UTF-8 ("A", 0xFF, "B") goes
    // back as those bytes while the user leaves it alone. Typed away and
    // back to exactly what it showed, also after a save of the other text,
    // it is the user's: it goes out as the code of what the editor holds
    // (U+FFFD as its UTF-8), never as the read.
    void aTextTypedBackToItsReadGoesOutAsItsCode_data()
    {
        QTest::addColumn<bool>("typedBack");    // "Yo" typed, then what it showed
        QTest::addColumn<bool>("savedBetween"); // "Yo" saved before typing back
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("left alone") << false << false << QByteArray("0141ff420000000000");
        QTest::newRow("typed away and back") << true << false << QByteArray("0141efbfbd42000000");
        QTest::newRow("typed back after a save of another")
            << true << true << QByteArray("0141efbfbd42000000");
    }

    void aTextTypedBackToItsReadGoesOutAsItsCode()
    {
        QFETCH(bool, typedBack);
        QFETCH(bool, savedBetween);
        device->setReply(0x3020, QByteArray::fromHex("0141ff42"));
        RecordPage page;
        page.refresh();
        QVERIFY(waitIdle(&page));
        auto *edit = page.named->widgetAs<QLineEdit>(0);
        const QString shown = edit->text();
        QCOMPARE(shown, QStringLiteral("A") + QChar(0xFFFD) + QStringLiteral("B"));
        if (typedBack) {
            PageFixture::typeInto(edit, QStringLiteral("Yo"));
            if (savedBetween) {
                QVERIFY(page.requestSave(8));
                QVERIFY(waitIdle(&page));
                QCOMPARE(lastContent(device, 0x3022).toHex(), QByteArray("01596f000000000000"));
            }
            // Through the input method: no key gives U+FFFD.
            edit->selectAll();
            QInputMethodEvent typed;
            typed.setCommitString(shown);
            QCoreApplication::sendEvent(edit, &typed);
            QCOMPARE(edit->text(), shown);
        }
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        QVERIFY(page.requestSave(8));
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QFETCH(QByteArray, saved);
        QCOMPARE(lastContent(device, 0x3022).toHex(), saved);
    }

    // A save cut off by every job's stop after the device took part of it
    // says so in its own page, naming the write it cut while that waited
    // for its answer, also when that page was hidden meanwhile and is seen
    // nowhere else; so does one cut while its first write waits, which the
    // device may have taken, naming it and the record after it (both saved
    // as "Save Level"). Another window's job started meanwhile does not cut
    // it: that job waits, and runs once the save has ended. A cut read says
    // nothing.
    void anInterruptedSaveSaysSo_data()
    {
        QTest::addColumn<int>("silentWrite");
        QTest::addColumn<bool>("otherJob");   // else every job is stopped
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("interrupted");
        QTest::addColumn<QString>("notSent");
        QTest::newRow("cut after the first record") << 0x3012 << false << true << true << " Not Sent: Save Level";
        QTest::newRow("another window's job waits, cut after the first record")
            << 0x3012 << true << false << true << " Not Sent: Save Level";
        QTest::newRow("cut while the first record waits for its answer")
            << 0x3002 << false << false << true << " Not Sent: Save Level";
        QTest::newRow("cut while a read waits") << 0x3010 << false << false << false << QString();
    }

    void anInterruptedSaveSaysSo()
    {
        QFETCH(int, silentWrite);
        QFETCH(bool, otherJob);
        QFETCH(bool, hidden);
        QFETCH(bool, interrupted);
        QFETCH(QString, notSent);
        const QString message = QStringLiteral("The save was interrupted, please read the device again!") + notSent;
        device->setReply(0x3020, QByteArray::fromHex("014869"));
        device->setReply(0x3000, QByteArray::fromHex("05"));
        device->setReply(0x3010, QByteArray::fromHex("06"));
        RecordPage page;
        page.refresh();
        QVERIFY(waitIdle(&page));
        device->setBehaviour(quint16(silentWrite), SimDevice::Behaviour::Silent);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        // A silent read is cut in job 1.
        const bool reading = silentWrite == 0x3010;
        if (reading)
            page.refresh();
        else
            QVERIFY(page.requestSave(7));
        QTRY_COMPARE(device->requestCount(quint16(silentWrite)), reading ? 2 : 1);
        if (hidden)
            page.hide();
        LayerPage other;
        if (otherJob) {
            other.refresh();
            QCoreApplication::processEvents();
            QVERIFY(page.isThreadRunning());
            QVERIFY(other.isThreadRunning());
            page.threadStop();
            QVERIFY(waitIdle(&other));
        } else {
            emit busSocket.threadStop();
        }
        QVERIFY(!page.isThreadRunning());
        QCOMPARE(messages(said), interrupted ? QStringList{message} : QStringList());
        QCOMPARE(device->requestCount(0x3012), silentWrite == 0x3012 ? 1 : 0);
        if (hidden) {
            QVERIFY(page.messageBar()->currentMessage().isEmpty());
            page.show();
        }
        if (interrupted)
            QTRY_COMPARE(page.messageBar()->currentMessage(), message);
    }

    // The user's Stop ends a read at once, silently, and a save at once
    // too: the write waiting for its answer is cut, never tried again, and
    // named with the records after it, which are not sent; an answer that
    // comes after the Stop changes nothing.
    void stopEndsASaveBetweenItsWrites_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QList<int>>("sent");   // requests of 0x3002, 0x3012, 0x3032
        const QString cut = QStringLiteral("The save was interrupted, please read the device again! Not Sent: ");
        QTest::newRow("the first write waits") << 0x3002 << true
                                               << QStringList{cut + "Save Level, Save Mode, Save Limit"}
                                               << QList<int>{1, 0, 0};
        QTest::newRow("the second write waits") << 0x3012 << true << QStringList{cut + "Save Mode, Save Limit"}
                                                << QList<int>{1, 1, 0};
        QTest::newRow("the last write waits") << 0x3032 << true << QStringList{cut + "Save Limit"}
                                              << QList<int>{1, 1, 1};
        QTest::newRow("a read waits") << 0x3010 << false << QStringList() << QList<int>{0, 0, 0};
    }

    void stopEndsASaveBetweenItsWrites()
    {
        QFETCH(int, held);
        QFETCH(bool, saving);
        QFETCH(QStringList, said);
        QFETCH(QList<int>, sent);
        for (quint16 read : {0x3000, 0x3010, 0x3030})
            device->setReply(read, QByteArray(1, char(read >> 4 & 0xF)));
        ThreeRecordPage page;
        page.refresh();
        QVERIFY(waitIdle(&page));
        for (const char *text : {"1", "2", "3"}) {
            auto *edit = page.findChildren<QLineEdit *>().at(QByteArray(text).toInt() - 1);
            PageFixture::typeInto(edit, QString::fromLatin1(text) + QLatin1Char('0'));
        }
        device->clearRequests();
        device->holdOperation(quint16(held));
        QSignalSpy spoken(&page, &MyDialog::signalsMessage);
        if (saving)
            QVERIFY(page.requestSave(7));
        else
            page.refresh();
        QTRY_COMPARE(device->heldCount(), 1);
        page.stopByUser();
        // Ended, so nothing is tried again.
        QVERIFY(!page.isThreadRunning());
        device->releaseHeld();
        device->setHoldWhen(nullptr);
        QVERIFY(waitIdle(&page));
        QTest::qWait(50);
        QCOMPARE(messages(spoken), said);
        QList<int> counts;
        for (quint16 write : {0x3002, 0x3012, 0x3032})
            counts << device->requestCount(write);
        QCOMPARE(counts, sent);
    }

    // Whether an operation writes is what it declares, whatever its name;
    // one built without a declaration counts as a write and is never sent,
    // nor one whose declaration the bus's operation table contradicts, nor a
    // read that names no record for its reply: its page says it failed.
    void anOperationWritesAsDeclared_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");   // 0x3454 a read of the table, 0x3456 a write
        QTest::addColumn<bool>("measured");   // a read names its record (a status alone)
        QTest::addColumn<bool>("writes");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<int>("sent");
        using A = BusOperation::Access;
        QTest::newRow("read without a name") << int(A::Reads) << QString() << 0x3454 << true << false
                                             << QStringList{"Success!"} << 1;
        QTest::newRow("read named Read") << int(A::Reads) << "Read Probe" << 0x3454 << true << false
                                         << QStringList{"Success!"} << 1;
        QTest::newRow("write named Get") << int(A::Writes) << "Get Probe" << 0x3456 << false << true
                                         << QStringList{"Success!"} << 1;
        QTest::newRow("undeclared") << int(A::Undeclared) << "Get Probe" << 0x3456 << false << true
                                    << QStringList{"Failed To Get Probe!"} << 0;
        QTest::newRow("a write the table calls a read") << int(A::Writes) << "Save Probe" << 0x3454 << false << true
                                                        << QStringList{"Failed To Save Probe!"} << 0;
        QTest::newRow("a read the table calls a write") << int(A::Reads) << "Get Probe" << 0x3456 << true << false
                                                        << QStringList{"Failed To Get Probe!"} << 0;
        QTest::newRow("a read naming no record") << int(A::Reads) << "Get Probe" << 0x3454 << false << false
                                                 << QStringList{"Failed To Get Probe!"} << 0;
    }

    void anOperationWritesAsDeclared()
    {
        QFETCH(int, access);
        QFETCH(QString, name);
        QFETCH(int, code);
        QFETCH(bool, measured);
        QFETCH(bool, writes);
        QFETCH(QStringList, said);
        QFETCH(int, sent);
        BusOperation operation;
        operation.access = BusOperation::Access(access);
        operation.name = name;
        operation.code = quint16(code);
        if (measured)
            operation = operation.replying(0);
        QCOMPARE(operation.changesDevice(), writes);
        QCOMPARE(operation.numbered(2).changesDevice(), writes);
        device->setReply(quint16(code), QByteArray(1, char(0xF8)));
        OperationPage page(operation);
        QSignalSpy spoken(&page, &MyDialog::signalsMessage);
        QVERIFY(page.startJob(9));
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spoken), said);
        QCOMPARE(device->requestCount(quint16(code)), sent);
    }

    void readModifyWriteSendsUntouchedBytesAsRead()
    {
        LayerPage page;
        page.refresh();
        QVERIFY(waitIdle(&page));
        // 0x77 = 119 s shows as 1 min; untouched it goes back as 119 s, not 60.
        QCOMPARE(page.plain->editor(0)->value(), QVariant(1));
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        QVERIFY(page.requestSave(6));
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(lastContent(device, 0x2000).toHex(), QByteArray("32aa0077bb"));
        // Changed, the field is encoded; the bytes around it stay as read.
        PageFixture::typeInto(page.plain->widgetAs<QLineEdit>(0), QStringLiteral("3"));
        QVERIFY(page.requestSave(6));
        QVERIFY(waitIdle(&page));
        QCOMPARE(lastContent(device, 0x2000).toHex(), QByteArray("32aa00b4bb"));
    }

    // Only the user's own input makes a value go out as its code: 0x77 =
    // 119 s shows as 1 min and goes back as 119 s unless the user typed.
    void onlyTheUsersEditIsSentAsItsCode_data()
    {
        QTest::addColumn<QString>("hands");   // what is done after the read
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("left as read") << "" << QByteArray("32aa0077bb");
        QTest::newRow("code sets the editor") << "code 3" << QByteArray("32aa0077bb");
        QTest::newRow("typed what it shows") << "type 1" << QByteArray("32aa003cbb");
        QTest::newRow("typed another value") << "type 3" << QByteArray("32aa00b4bb");
        QTest::newRow("typed, then read again") << "type 3, read" << QByteArray("32aa0077bb");
    }

    void onlyTheUsersEditIsSentAsItsCode()
    {
        QFETCH(QString, hands);
        QFETCH(QByteArray, saved);
        LayerPage page;
        page.refresh();
        QVERIFY(waitIdle(&page));
        auto *edit = page.plain->widgetAs<QLineEdit>(0);
        QVERIFY(edit);
        for (const QString &act : hands.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            if (act.startsWith(QStringLiteral("type ")))
                PageFixture::typeInto(edit, act.mid(5));
            else if (act.startsWith(QStringLiteral("code ")))
                page.plain->editor(0)->show(act.mid(5).toInt());
            else if (act == QStringLiteral("read")) {
                page.refresh();
                QVERIFY(waitIdle(&page));
            }
        }
        QVERIFY(page.requestSave(6));
        QVERIFY(waitIdle(&page));
        QCOMPARE(lastContent(device, 0x2000).toHex(), saved);
    }

    // A page action the user started that fills an editor (a Get PC Time,
    // a pick filling the fields beside it) is the user's edit: 3 min go out
    // as 180 s, where the read's fill (show) sends the 119 s read. Neither is
    // a stray change.
    void aFillForTheUserIsTheUsersEdit_data()
    {
        QTest::addColumn<bool>("forUser");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("set for the user") << true << QByteArray("32aa00b4bb");
        QTest::newRow("the read's fill") << false << QByteArray("32aa0077bb");
    }

    void aFillForTheUserIsTheUsersEdit()
    {
        QFETCH(bool, forUser);
        QFETCH(QByteArray, saved);
        LayerPage page;
        page.refresh();
        QVERIFY(waitIdle(&page));
        FieldEditor::forgetStrayChanges();
        FieldEditor *editor = page.plain->editor(0);
        if (forUser)
            editor->setForUser(3);
        else
            editor->show(3);
        QCoreApplication::processEvents();
        QCOMPARE(page.plain->widgetAs<QLineEdit>(0)->text(), QStringLiteral("3"));
        QCOMPARE(editor->touched(), forUser);
        QVERIFY(page.requestSave(6));
        QVERIFY(waitIdle(&page));
        QCOMPARE(lastContent(device, 0x2000).toHex(), saved);
        QCOMPARE(FieldEditor::strayChanges(), QStringList());
    }

    // Once a read filled them, an editor whose widget the page sets itself
    // (neither the read's fill, nor setForUser, nor the user's keys or mouse)
    // is recorded by its page and group; the user's own input, setForUser and
    // a read are not, nor a set before any read. Each kind of editor: the
    // radio group, the spin box, the check box, the number and the list.
    void aPageSettingAnEditorItselfIsCaught_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("caught");
        const char *const kinds[] = {"radio", "spin", "check", "line", "combo"};
        for (int field = 0; field < 5; ++field) {
            for (const char *how : {"code", "keys", "for the user", "read again", "code before the read"}) {
                const bool caught = QByteArray(how) == "code";
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(kinds[field], how))) << field << how << caught;
            }
        }
    }

    void aPageSettingAnEditorItselfIsCaught()
    {
        QFETCH(int, field);
        QFETCH(QString, how);
        QFETCH(bool, caught);
        device->setResponder(0x1240, [](const QByteArray &request) {
            return QByteArray(1, request.at(25)) + QByteArray::fromHex("010b012802");
        });
        KeyedFormPage page;
        const QList<QRadioButton *> radios = page.form->widget(0)->findChildren<QRadioButton *>();
        auto *spin = page.form->widgetAs<QSpinBox>(1);
        auto *box = page.form->widgetAs<QCheckBox>(2);
        auto *line = page.form->widgetAs<QLineEdit>(3);
        auto *combo = page.form->widgetAs<QComboBox>(4);
        QVERIFY(radios.size() == 2 && spin && box && line && combo);
        const auto byCode = [&] {
            switch (field) {
            case 0: radios.at(0)->setChecked(true); break;
            case 1: spin->setValue(5); break;
            case 2: box->setChecked(!box->isChecked()); break;
            case 3: line->setText(QStringLiteral("9")); break;
            default: combo->setCurrentIndex(0); break;
            }
        };
        FieldEditor::forgetStrayChanges();
        if (how == QLatin1String("code before the read"))
            byCode();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QVERIFY(radios.at(1)->isChecked());
        QCOMPARE(line->text(), QStringLiteral("40"));
        if (how == QLatin1String("code")) {
            byCode();
        } else if (how == QLatin1String("keys")) {
            page.activateWindow();
            switch (field) {
            case 0: QTest::mouseClick(radios.at(0), Qt::LeftButton); break;
            case 1: spin->setFocus(); QTest::keyClick(spin, Qt::Key_Up); break;
            case 2: box->setFocus(); QTest::keyClick(box, Qt::Key_Space); break;
            case 3: PageFixture::typeInto(line, QStringLiteral("9")); break;
            default: combo->setFocus(); QTest::keyClick(combo, Qt::Key_Up); break;
            }
            QVERIFY(page.form->editor(field)->touched());
        } else if (how == QLatin1String("for the user")) {
            const QVariant values[] = {0, 5, false, 9, 0};
            page.form->editor(field)->setForUser(values[field]);
            QVERIFY(page.form->editor(field)->touched());
        } else if (how == QLatin1String("read again")) {
            device->setResponder(0x1240, [](const QByteArray &request) {
                return QByteArray(1, request.at(25)) + QByteArray::fromHex("000d000900");
            });
            page.refresh();
            QVERIFY(waitIdle(&page));
            QVERIFY(radios.at(0)->isChecked());
            QCOMPARE(line->text(), QStringLiteral("9"));
        }
        QCoreApplication::processEvents();
        const QStringList strays = FieldEditor::strayChanges();
        if (!caught) {
            QCOMPARE(strays, QStringList());
            return;
        }
        QCOMPARE(strays.size(), 1);
        // The page by its class (it has no name of its own), then the group.
        QVERIFY2(strays.first().startsWith(QStringLiteral("DevicePage / Form: ")), qPrintable(strays.first()));
        QVERIFY(!page.form->editor(field)->touched());
    }

    // A spin box's number read past its reach (offset byte 0x14, +12 under a
    // -8 to +8 box) shows as it came and goes back as read; a step by key or
    // a wheel turn brings it into reach (+8; a step down from there +7), sent
    // as shown, while End moves only the cursor. No step of it is taken for
    // a page's own set.
    void aSpinBoxNumberPastItsReachShowsAsRead_data()
    {
        QTest::addColumn<int>("key");   // -1 untouched, 0 a wheel turn up
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<bool>("touched");
        QTest::newRow("untouched") << -1 << "12" << QByteArray("010114012802") << false;
        QTest::newRow("Up") << int(Qt::Key_Up) << "8" << QByteArray("010110012802") << true;
        QTest::newRow("End, the cursor only") << int(Qt::Key_End) << "12" << QByteArray("010114012802") << false;
        // A step that brings the number back lands it on the nearest end.
        QTest::newRow("Down") << int(Qt::Key_Down) << "8" << QByteArray("010110012802") << true;
        QTest::newRow("wheel") << 0 << "8" << QByteArray("010110012802") << true;
    }

    void aSpinBoxNumberPastItsReachShowsAsRead()
    {
        QFETCH(int, key);
        device->setResponder(0x1240, [](const QByteArray &request) {
            return QByteArray(1, request.at(25)) + QByteArray::fromHex("0114012802");
        });
        KeyedFormPage page;
        FieldEditor::forgetStrayChanges();
        page.refresh();
        QVERIFY(waitIdle(&page));
        auto *spin = page.form->widgetAs<QSpinBox>(1);
        QCOMPARE(spin->text(), QStringLiteral("12"));
        if (key >= 0)
            PageFixture::pressSpin(spin, Qt::Key(key));
        QFETCH(QString, shown);
        QCOMPARE(spin->text(), shown);
        QFETCH(bool, touched);
        QCOMPARE(page.form->editor(1)->touched(), touched);
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        QVERIFY(page.requestSave(5));
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QTEST(lastContent(device, 0x1242).toHex(), "saved");
        QCOMPARE(spin->text(), shown);
        QCoreApplication::processEvents();
        QCOMPARE(FieldEditor::strayChanges(), QStringList());
    }

    // A float typed as an installer types it: with a decimal comma it is
    // that number, and one a float cannot carry (forty nines would go out
    // as infinity) is no number at all, so its required field refuses the save.
    void aTypedFloatIsWhatItCanSend_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("number");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("decimal point") << "1.5" << true << QByteArray("3fc00000");
        QTest::newRow("decimal comma") << "1,5" << true << QByteArray("3fc00000");
        QTest::newRow("price") << "12,25" << true << QByteArray("41440000");
        QTest::newRow("forty nines") << QString(40, QLatin1Char('9')) << false << QByteArray();
        QTest::newRow("half typed") << "-" << false << QByteArray();
        QTest::newRow("past a float's range") << "1e39" << false << QByteArray();
        QTest::newRow("an exponent") << "1e3" << true << QByteArray("447a0000");
    }

    void aTypedFloatIsWhatItCanSend()
    {
        QFETCH(QString, typed);
        QFETCH(bool, number);
        QFETCH(QByteArray, sent);
        QWidget host;
        const Field price = Field::f32be(0).shownAs(EditorKind::LineEdit).format(QStringLiteral("%.3f"));
        const std::unique_ptr<FieldEditor> editor = FieldEditor::make(price, QString(), &host);
        auto *edit = qobject_cast<QLineEdit *>(editor->widget());
        QVERIFY(edit);
        PageFixture::typeInto(edit, typed);
        QCOMPARE(editor->hasValue(), number);
        if (number) {
            QByteArray bytes;
            price.encode(bytes, editor->value());
            QCOMPARE(bytes.toHex(), sent);
        }
    }

    // Letters typed into a number's line edit as a person types them: the
    // edit takes none, and once left it shows what its Save sends (an
    // emptied integer its empty value, an emptied price 0 unless the field
    // must hold one, whose save is then refused); a price left half typed
    // stays so and holds no number, so its save is refused too.
    void lettersTypedIntoANumber_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("number");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("byte, a letter inside") << "u8" << "1a5" << "15" << true << QByteArray("0f");
        QTest::newRow("byte, letters only") << "u8" << "abc" << "1" << true << QByteArray("01");
        QTest::newRow("signed byte") << "s8" << "-7x" << "-7" << true << QByteArray("f9");
        QTest::newRow("word, letters after") << "u16" << "300px" << "300" << true << QByteArray("012c");
        QTest::newRow("price, a letter inside") << "price" << "1a5" << "15" << true << QByteArray("41700000");
        QTest::newRow("price, letters only") << "price" << "abc" << "0.000" << true << QByteArray("00000000");
        QTest::newRow("price, half typed") << "price" << "-" << "-" << false << QByteArray();
        QTest::newRow("price, letters after an exponent") << "price" << "1e3x" << "1e3" << true
                                                          << QByteArray("447a0000");
        QTest::newRow("required price, letters only") << "required price" << "abc" << "" << false << QByteArray();
    }

    void lettersTypedIntoANumber()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, number);
        QFETCH(QByteArray, sent);
        const Field price = Field::f32be(0).shownAs(EditorKind::LineEdit).format(QStringLiteral("%.3f"));
        const QMap<QString, Field> fields{{QStringLiteral("u8"), Field::u8(0).range(1, 255)},
                                          {QStringLiteral("s8"), Field::s8(0)},
                                          {QStringLiteral("u16"), Field::u16be(0)},
                                          {QStringLiteral("price"), price},
                                          {QStringLiteral("required price"),
                                           Field(price).required(QStringLiteral("Please input the price!"))}};
        const Field field = fields.value(kind);
        QWidget host;
        const std::unique_ptr<FieldEditor> editor = FieldEditor::make(field, QString(), &host);
        auto *edit = qobject_cast<QLineEdit *>(editor->widget());
        QVERIFY(edit);
        editor->show(field.codec() == Field::Codec::BigEndianFloat ? QVariant(2.5) : QVariant(7));
        PageFixture::typeInto(edit, typed);
        // Left, as Tab leaves it.
        emit edit->editingFinished();
        QCOMPARE(edit->text(), shown);
        QCOMPARE(editor->hasValue(), number);
        if (number) {
            QByteArray bytes;
            field.encode(bytes, editor->value());
            QCOMPARE(bytes.toHex(), sent);
        }
    }

    // A page's byte edit as a person types into it: no letter is taken, a
    // number past a byte shows 255, and one left empty 0.
    void aByteEditTakesDigitsOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a letter inside") << "1a5" << "15";
        QTest::newRow("past a byte") << "3x00" << "255";
        QTest::newRow("letters only") << "abc" << "0";
        QTest::newRow("a minus") << "-7" << "7";
    }

    void aByteEditTakesDigitsOnly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit edit;
        ByteEdits::digitsOnly(&edit);
        connect(&edit, &QLineEdit::textChanged, &edit,
                [&edit](const QString &text) { ByteEdits::capTyped(&edit, text); });
        connect(&edit, &QLineEdit::editingFinished, &edit, [&edit] { ByteEdits::zeroWhenLeftEmpty(&edit); });
        edit.setText(QStringLiteral("90"));
        PageFixture::typeInto(&edit, typed);
        emit edit.editingFinished();
        QCOMPARE(edit.text(), shown);
    }

    // After a good save the device holds the saved record: a second save
    // with no read between sends it again where nothing was touched. 119 s
    // read (1 min), 3 min saved, then 1 min typed: the user's 1 min goes out
    // as 60 s (typed back to what the read showed is still typed); left so,
    // the 60 s go back.
    void aSavedRecordIsTheNextSavesBaseline()
    {
        LayerPage page;
        page.refresh();
        QVERIFY(waitIdle(&page));
        const QStringList saves[] = {{"3", "32aa00b4bb"}, {"1", "32aa003cbb"}, {"", "32aa003cbb"}, {"2", "32aa0078bb"}};
        for (const QStringList &save : saves) {
            if (!save.first().isEmpty())
                PageFixture::typeInto(page.plain->widgetAs<QLineEdit>(0), save.first());
            QSignalSpy said(&page, &MyDialog::signalsMessage);
            QVERIFY(page.requestSave(6));
            QVERIFY(waitIdle(&page));
            QCOMPARE(messages(said), QStringList{"Success!"});
            QCOMPARE(lastContent(device, 0x2000).toHex(), save.last().toLatin1());
        }
    }

    // The page base caps the cause by what runs: the handling of a read's
    // reply and of a report the device sends unasked writes only as a read,
    // whatever cause the page's code gives; a Save's job writes as its Save.
    void whatRunsCapsTheCause_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("refusals");
        const QString reply = QStringLiteral(" may not write in the reply of Get Level, which writes only as a read");
        const QString report = QStringLiteral(" may not write in a report of the device, which writes only as a read");
        QTest::newRow("Save") << "Save" << QStringList{"read refused", "Save written", "report refused"}
                              << "40|Typed|5" << QStringList{"a Save" + reply, "a Save" + report};
        QTest::newRow("deletion") << "deletion" << QStringList{"read refused", "Save written", "report refused"} << ""
                                  << QStringList{"a deletion" + reply, "a deletion" + report};
        QTest::newRow("read") << "read" << QStringList{"read written", "Save written", "report written"}
                              << "40|Hall|5\n41||6" << QStringList();
    }

    void whatRunsCapsTheCause()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, written);
        QFETCH(QString, rows);
        QFETCH(QStringList, refusals);
        static int round = 0;
        QVERIFY(openFreshWorkingDatabase(folder, ++round));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_light(id,light_id,light_type,light_remark,subnet_id,device_id,channel,room_id) "
            "values(40,7,0,'Hall',1,2,5,3)")));
        device->setReply(0x3000, QByteArray(1, char(20)));
        device->setReply(0x3002, QByteArray(1, char(0xF8)));
        CausePage page(kind);
        page.refresh();
        QVERIFY(waitIdle(&page));
        PageFixture::typeInto(page.findChild<QLineEdit *>(), QStringLiteral("30"));
        QVERIFY(page.requestSave(7));
        QVERIFY(waitIdle(&page));
        device->sendUnasked(0x3004, QByteArray(1, char(30)), 1, 2);
        QTRY_COMPARE(page.written.size(), 3);
        QCOMPARE(page.written, written);
        QStringList said;
        for (const QString &text : TestEnv::takeRefusals())
            said << text.section(QStringLiteral(": "), 1);
        QCOMPARE(said, refusals);
        QCOMPARE(TestEnv::sqliteSays(QStringLiteral("%1/work%2.db3").arg(folder).arg(round),
                                     QStringLiteral("select id,light_remark,channel from tbl_project_light order by id")),
                 rows);
    }
};

QTEST_MAIN(TestPageLayer)
#include "tst_pagelayer.moc"
