// The light schedule pages against the simulated device: the schedule record
// in its three wire forms both ways, the field codecs it is built of, the
// rows each member shows by output mode, device type and firmware, the
// records each save sends, and the selection kept through reads and sorts.
#include "broadcastsocket.h"
#include "globals.h"
#include "busrequests.h"
#include "field.h"
#include "lightscheduletemplates.h"
#include "pagefixture.h"
#include "schedulecodec.h"
#include "schedulelistpage.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "usermark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using namespace BusRequests;

// Used for the loopback bus in init() and for each SimDevice that answer() and answerList() make.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// The protected parts of a page with a row per channel, reached through
// member pointers (the page is no Access).
struct Probe
{
    // The pointers are copied out of the page when the probe is made and are not owned by it. The
    // probe may be dropped early, but the pointers are good only while the page lives.
    ScheduleEditor *editor;
    ThreadComboBox *scheduleCombo;
    ThreadTableWidget *scheduleTable;
};

// A derived class may name a protected member of its base as &Access::editor. The result is a
// member pointer of the base class, so it can be applied to a plain ChannelSchedulePage without
// any cast, and no object of this type is ever made.
struct Access : ChannelSchedulePage
{
    static std::unique_ptr<Probe> of(ChannelSchedulePage *page)
    {
        return std::make_unique<Probe>(Probe{page->*(&Access::editor), page->*(&Access::scheduleCombo),
                                             page->*(&Access::scheduleTable)});
    }
};

std::unique_ptr<Probe> probe(ChannelSchedulePage *page)
{
    return Access::of(page);
}

// Makes only the pages with a row per channel. Templates 2, 5 and 8 are list pages and are opened
// through openList() instead.
std::unique_ptr<ChannelSchedulePage> create(const QString &name)
{
    if (name == "LightScheduleTemplate0")
        return std::make_unique<LightScheduleTemplate0>();
    if (name == "LightScheduleTemplate1")
        return std::make_unique<LightScheduleTemplate1>();
    if (name == "LightScheduleTemplate3")
        return std::make_unique<LightScheduleTemplate3>();
    if (name == "LightScheduleTemplate4")
        return std::make_unique<LightScheduleTemplate4>();
    if (name == "LightScheduleTemplate6")
        return std::make_unique<LightScheduleTemplate6>();
    if (name == "LightScheduleTemplate7")
        return std::make_unique<LightScheduleTemplate7>();
    // Taken for "LightScheduleTemplate9" and for any name not listed above, so a new page needs
    // its own branch before this line.
    return std::make_unique<LightScheduleTemplate9>();
}

// value() gives an empty string where a row has fewer cells, so a missing column fails the
// caller's comparison rather than ending the run.
QStringList column(const QTableWidget *table, int index)
{
    QStringList out;
    for (const QStringList &row : PageFixture::rows(table))
        out << row.value(index);
    return out;
}

// A get reply: echo, status, channel count, byte 4, byte 5, packet count, the records.
QByteArray getReply(int selector, int channels, const QByteArray &records = QByteArray(), int recordWidth = 9,
                    int packets = 1, int perChannel = 4)
{
    // The last header byte counts the records from their total length: 18 bytes at width 9 give 2.
    // Without records, getReply(0xFF, 2) is 22 ff f8 02 04 00 01 00. The width passed has to match
    // the records, or the count no longer fits them.
    return QByteArray(1, char(0x22)) + char(selector) + char(0xF8) + char(channels) + char(perChannel) + char(0)
           + char(packets) + char(records.size() / recordWidth) + records;
}

// The same for the pages with a row per schedule.
struct ListProbe
{
    // As with Probe, these are borrowed pointers taken at one moment. They are listed in one
    // struct for three different pages, so a page may leave some of them null.
    QPushButton *addButton;
    QSlider *brightnessSlider;
    QLabel *brightnessLabel;
    QLineEdit *channelEdit;
    QPushButton *deleteButton;
    ScheduleEditor *editor;
    QPushButton *modifyButton;
    // Null on the page that changes a schedule through Modify; the tests then fall back to
    // modifyButton.
    QPushButton *saveButton;
    // One radio button per schedule number, counted from 0: index 1 is "Schedule 2".
    QVector<QRadioButton *> scheduleButtons;
    ThreadTableWidget *scheduleTable;
    QRadioButton *brightnessForm;
    QRadioButton *temperatureForm;
    QSlider *temperatureSlider;
    QLabel *temperatureLabel;
    QRadioButton *colourForm;
    QLabel *colourSwatch;
    QSlider *whiteSlider;
    QLabel *whiteLabel;
    QGroupBox *configGroup;
};

struct ListAccess : ScheduleListPage
{
    static std::unique_ptr<ListProbe> of(ScheduleListPage *page)
    {
        // The values are matched to the fields of ListProbe by position. Several neighbours have
        // the same type, such as the sliders and the labels, so an order that differs from the
        // struct would compile and hand out the wrong widget.
        return std::make_unique<ListProbe>(ListProbe{
            page->*(&ListAccess::addButton), page->*(&ListAccess::brightnessSlider),
            page->*(&ListAccess::brightnessLabel),
            page->*(&ListAccess::channelEdit), page->*(&ListAccess::deleteButton), page->*(&ListAccess::editor),
            page->*(&ListAccess::modifyButton), page->*(&ListAccess::saveButton),
            page->*(&ListAccess::scheduleButtons), page->*(&ListAccess::scheduleTable),
            page->*(&ListAccess::brightnessForm), page->*(&ListAccess::temperatureForm),
            page->*(&ListAccess::temperatureSlider), page->*(&ListAccess::temperatureLabel),
            page->*(&ListAccess::colourForm), page->*(&ListAccess::colourSwatch), page->*(&ListAccess::whiteSlider),
            page->*(&ListAccess::whiteLabel), page->*(&ListAccess::configGroup)});
    }
};

// Clicks button and waits for the job it starts: what the page said.
QStringList press(QAbstractButton *button, MyDialog *page)
{
    // The spy is connected before the click, because a refusal is said within the click while
    // "Success!" comes only when the job has ended.
    QSignalSpy said(page, &MyDialog::signalsMessage);
    button->click();
    // QVERIFY returns without a value when it fails, which a function with a result does not
    // allow. The lambda takes that return; the failure is still recorded and the messages so far
    // are handed back.
    [&] { QVERIFY(waitIdle(page)); }();
    return messages(said);
}

// setCurrentItem() does not emit itemClicked(), so the signal is emitted by hand, as a mouse click
// on the row would do.
void clickRow(QTableWidget *table, int row)
{
    QTableWidgetItem *item = table->item(row, 0);
    QVERIFY(item);
    table->setCurrentItem(item);
    emit table->itemClicked(item);
}

// The inputs of widgets that take input now, by class.
QStringList liveInputs(const QVector<QWidget *> &inputs)
{
    // isEnabled() is also false for a widget whose parent is disabled, so a disabled group counts
    // as taking no input. The class names make a failed comparison say which kind of widget stayed
    // open.
    QStringList live;
    for (QWidget *input : inputs) {
        if (input->isEnabled())
            live << QString::fromLatin1(input->metaObject()->className());
    }
    return live;
}

} // namespace

// Two families of pages are driven here. Pages with a row per channel go through answer(),
// openPage() and probe(); pages with a row per schedule through answerList(), openList() and
// ListAccess. For both, a test sets the device's state, opens the page and compares table, editor
// and the 0x2024 requests, where 22 reads and 23 saves.
class TestLightSchedulePages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // The channel count byte of the get reply, read when the request arrives. One byte carries it,
    // so 255 is the most a test can report.
    int channels = 2;
    // The raw records appended to the get reply, without a separator. answer() takes them as nine
    // bytes each, keepSaves() as the width it is given and also changes them.
    QByteArray records;
    // The output mode sent in reply to 0xA10D. Only the pages that read a mode make use of it.
    int mode = 1;

    // Starts a new device of the given type. The responders look at channels, records and mode at
    // each request, so a test may change them afterwards and refresh the page.
    void answer(int type, const char *firmware = "Kez V1.06")
    {
        // A device left from an earlier call in the same test has to go first, as both would
        // listen on the same address. On the first call the pointer is null and delete does
        // nothing.
        delete device;
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, quint16(type), this);
        device->setReply(0xEFFD, QByteArray(firmware));
        device->setResponder(0xA10D, [this](const QByteArray &) { return QByteArray(1, char(mode)); });
        device->setResponder(0x2024, [this](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            // Content byte 0 tells the two uses of 0x2024 apart. A save is accepted with f8 and
            // changes nothing here; tests that need the device to remember use keepSaves().
            if (uchar(content.at(0)) == 0x23)
                return hex("23 00 f8");
            // The selector of the request is echoed, FF or FE depending on type and firmware, so
            // the reply matches whichever form the page asked for.
            return getReply(uchar(content.at(1)), channels, records);
        });
        // Key comments (E004) and channel comments (F00E) get the same text, "C" and the number
        // asked for: key 101 is "C101", channel 1 is "C1". The text therefore shows which number
        // the page used for a row.
        for (quint16 operation : {quint16(0xE004), quint16(0xF00E)}) {
            device->setResponder(operation, [](const QByteArray &request) {
                const char number = contentOf(request).at(0);
                return QByteArray(1, number) + PageFixture::deviceText("C" + QByteArray::number(uchar(number)));
            });
        }
    }

    // Opens the page and completes its first read. Tests that need the messages of that first read
    // build the page themselves, since a spy connected to the returned page would come too late.
    std::unique_ptr<ChannelSchedulePage> openPage(const QString &name, int type)
    {
        std::unique_ptr<ChannelSchedulePage> page = create(name);
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-Module"), QStringLiteral("X"), QString());
        page->show();
        page->refresh();
        // Wrapped in a lambda because the return inside QVERIFY carries no value and this function
        // has one.
        [&] { QVERIFY(waitIdle(page.get())); }();
        return page;
    }

    // Chooses the editor's schedule settings: Sunset Before 00:30, Monday to Friday.
    static void editSunsetBefore(ScheduleEditor *editor)
    {
        // The values set here become the record bytes 80 03 02 00 1e 3e: enabled, mode item 2 as
        // 3, point item 1 as 2, minute 30 as 1e, Monday to Friday as 3e. The wire codes of mode
        // and point are one above the item index.
        editor->enableBox->setChecked(true);
        editor->modeCombo->setCurrentIndex(2);
        editor->pointCombo->setCurrentIndex(1);
        editor->hourSpin->setValue(0);
        editor->minuteSpin->setValue(30);
        // Day box 0 is Monday and box 6 Sunday, so the first five are the working days. On the
        // wire Sunday comes first instead.
        for (int day = 0; day < 7; ++day)
            editor->dayBoxes.at(day)->setChecked(day < 5);
        // As the user's hands leave them: every value touched.
        for (QWidget *edited : std::initializer_list<QWidget *>{editor->enableBox, editor->modeCombo,
                                                                 editor->pointCombo, editor->hourSpin,
                                                                 editor->minuteSpin})
            UserMark::mark(edited);
        // Setting a box from code is not a user's touch. A save sends an untouched value as it was
        // read, so without the marks the settings above would not reliably reach the record.
        for (QCheckBox *day : editor->dayBoxes)
            UserMark::mark(day);
    }

    // A list device: ten-byte (or twelve-byte) records in packets, reply byte 4 the schedules per channel.
    void answerList(int type, const QList<QByteArray> &packets, int perChannel = 4, int width = 10)
    {
        // Replaces the device as answer() does, but its packets are fixed at the call: the
        // responder holds copies, and later changes to the members records and channels do not
        // reach it.
        delete device;
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, quint16(type), this);
        device->setReply(0xEFFD, QByteArray("Kez V1.06"));
        device->setResponder(0x2024, [packets, perChannel, width](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            if (uchar(content.at(0)) == 0x23)
                return hex("23 00 f8");
            // Content byte 2 of the request is the packet wanted, counted from 0. value() yields
            // an empty array past the last packet, which becomes a reply with no records. The
            // channel count is always 8.
            return getReply(0xFF, 8, packets.value(uchar(content.at(2))), width, packets.size(), perChannel);
        });
        // "Ch" instead of the "C" of answer(), so a list row shows "Ch2" for channel 2.
        device->setResponder(0xF00E, [](const QByteArray &request) {
            const char number = contentOf(request).at(0);
            return QByteArray(1, number) + PageFixture::deviceText("Ch" + QByteArray::number(uchar(number)));
        });
    }

    // The list pages differ in type and are not made by create(). The result keeps its own class
    // because tests call members of it, such as pickColour() and schedulesPerChannel().
    template<typename Page>
    std::unique_ptr<Page> openList(int type)
    {
        auto page = std::make_unique<Page>();
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-Light"), QStringLiteral("X"), QString());
        page->show();
        page->refresh();
        [&] { QVERIFY(waitIdle(page.get())); }();
        return page;
    }

    // A device that keeps what each Save sends: the next read gives it back.
    void keepSaves(int width)
    {
        // Takes the place of the 0x2024 responder set by answer() or answerList(), so it has to be
        // called after them; a new device would start without it.
        device->setResponder(0x2024, [this, width](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            // A read gives back what is held now, with the width the page uses, so a refresh after
            // a Save shows what the page really sent.
            if (uchar(content.at(0)) != 0x23)
                return getReply(uchar(content.at(1)), channels, records, width);
            // The records of a save start after four bytes: 23, 00, 01 and the count. The bound
            // drops a trailing piece shorter than a full record.
            for (int at = 4; at + width <= content.size(); at += width) {
                const QByteArray record = content.mid(at, width);
                int held = 0;
                // A record is identified by its first two bytes, channel and schedule. If none
                // matches, the loop ends at the end of the array and the replace there appends the
                // record as a new one.
                while (held < records.size() && records.mid(held, 2) != record.left(2))
                    held += width;
                records.replace(held, width, record);
            }
            return hex("23 00 f8");
        });
    }

private slots:
    void initTestCase() { PageFixture::prepare(); }

    // No device is made here, because its type and firmware vary from row to row; a test calls
    // answer() or answerList() for that, and the codec tests need none. The members are reset so
    // that nothing of the previous row is answered.
    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        channels = 2;
        records.clear();
        mode = 1;
    }

    // For tests without a device the pointer is null and delete does nothing.
    void cleanup()
    {
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    void fieldCodecsBothWays_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QVariant>("shown");
        QTest::newRow("enable set") << "bit7" << hex("80") << QVariant(true);
        // Bits 0 to 6 are set and bit 7 is not, so the flag reads false whatever the others hold.
        QTest::newRow("enable clear, other bits") << "bit7" << hex("7f") << QVariant(false);
        // The wire starts the week on Sunday in bit 0, the shown set on Monday. 41 has bits 0 and
        // 6, Sunday and Saturday, which move to bits 6 and 5: 60. In the next row 3e, bits 1 to 5,
        // becomes 1f.
        QTest::newRow("Sunday and Saturday") << "days" << hex("41") << QVariant(0x60);
        QTest::newRow("Monday to Friday") << "days" << hex("3e") << QVariant(0x1F);
        QTest::newRow("every day") << "days" << hex("7f") << QVariant(0x7F);
        QTest::newRow("00:30") << "minutes" << hex("00 1e") << QVariant(QVariantList{0, 30});
        // Two bytes, high byte first, count the minutes since midnight: 01 fe is 510, 8 * 60 + 30.
        QTest::newRow("08:30") << "minutes" << hex("01 fe") << QVariant(QVariantList{8, 30});
        // 05 dc is 1500 minutes. The codec does not cut it to a day, so the value can be written
        // back unchanged.
        QTest::newRow("25:00 uncapped") << "minutes" << hex("05 dc") << QVariant(QVariantList{25, 0});
    }

    void fieldCodecsBothWays()
    {
        QFETCH(QString, codec);
        QFETCH(QByteArray, wire);
        QFETCH(QVariant, shown);
        // Each codec is placed at offset 0, so the wire bytes of a row are the field alone.
        const Field field = codec == "bit7" ? Field::bit(0, 7) : codec == "days" ? Field::daySet(0)
                                                                                 : Field::minuteOfDay(0);
        QCOMPARE(field.decode(wire), shown);
        // A flag written over the bits it does not own leaves them.
        QByteArray written = codec == "bit7" ? QByteArray(1, char(wire.at(0) & 0x7F)) : QByteArray();
        // The days and the minutes are written into an empty array, so encode has to lengthen it
        // to one or two bytes by itself. For the flag, 7f with false must stay 7f, and 00 with
        // true must become 80.
        field.encode(written, shown);
        QCOMPARE(written, wire);
    }

    void recordsBothWays_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QString>("texts");
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("colour");
        // Byte by byte: channel index 1, schedule index 0, 80 enabled, mode 3 Sunset, point 2
        // Before, 00 1e for 00:30, days 3e, level 64 for 100. Indexes count from 0, so this is
        // channel 2, schedule 1.
        QTest::newRow("nine: channel 2, enabled")
            << 9 << hex("01 00 80 03 02 00 1e 3e 64") << "1/0 Enable|Sunset Before 00:30|Mon;Tues;Wed;Thur;Fri;" << 100
            << QByteArray();
        // Only bit 7 of the enable byte counts: 7f is "Disable" although its other bits are set.
        QTest::newRow("nine: enable byte 0x7f")
            << 9 << hex("00 03 7f 01 01 00 00 41 00") << "0/3 Disable|Time At Point 00:00|Sun;Sat;" << 0 << QByteArray();
        // A mode or point without a name is told by its number, "7 9". The time 25:00 and the
        // level 150 (96) are not cut either, and no day set gives an empty text.
        QTest::newRow("nine: odd mode and point")
            << 9 << hex("00 00 00 07 09 05 dc 00 96") << "0/0 Disable|7 9 25:00|" << 150 << QByteArray();
        // The ten-byte form has no enable byte, so the mode follows the schedule index at once and
        // the record reads as not enabled. Two colour bytes end it: 4b is 75, the step sent for a
        // temperature slider at 25.
        QTest::newRow("ten: temperature 25")
            << 10 << hex("02 01 02 02 01 fe 22 3c 4b ff") << "2/1 Disable|Sunrise Before 08:30|Mon;Fri;" << 60
            << hex("4b ff");
        // 02 d0 is 720 minutes, 12:00. The twelve-byte form ends in four colour bytes, and here
        // only the first, 64, is not ff.
        QTest::newRow("twelve: 2700 K")
            << 12 << hex("00 00 01 01 02 d0 7f 32 64 ff ff ff")
            << "0/0 Disable|Time At Point 12:00|Sun;Mon;Tues;Wed;Thur;Fri;Sat;" << 50 << hex("64 ff ff ff");
    }

    void recordsBothWays()
    {
        QFETCH(int, width);
        QFETCH(QByteArray, wire);
        // The width alone picks the layout: 9, 10, and the twelve-byte form for the rest.
        const ScheduleLayout layout = width == 9 ? ScheduleLayout::nine()
                                      : width == 10 ? ScheduleLayout::ten() : ScheduleLayout::twelve();
        const LightScheduleRecord record = ScheduleCodec::decode(wire, layout);
        const QString texts = QStringLiteral("%1/%2 %3|%4|%5")
                                  .arg(record.channelIndex)
                                  .arg(record.scheduleIndex)
                                  .arg(ScheduleCodec::enableText(record.enabled), ScheduleCodec::timeText(record),
                                       ScheduleCodec::dayText(record.days));
        QTEST(texts, "texts");
        QTEST(record.level, "level");
        QTEST(record.colour, "colour");
        // Written back, only the enable byte's other bits are lost.
        QByteArray expected = wire;
        // Encoding writes only bit 7 of the enable byte, so the 7f row comes back as 00. In the
        // layouts without that byte, position 2 is the mode and must return unchanged, hence the
        // condition.
        if (layout.hasEnable)
            expected[2] = char(uchar(wire.at(2)) & 0x80);
        QCOMPARE(ScheduleCodec::encode(record, layout), expected);
    }

    void saveFrameAndDeletions()
    {
        // Builds a save by hand from the two parts the pages use: the sub-command, then the record
        // count and the records.
        const LightScheduleRecord record = ScheduleCodec::decode(hex("01 00 80 03 02 00 1e 3e 64"), ScheduleLayout::nine());
        const QByteArray content = ScheduleOps::save.subCommand
                                   + ScheduleCodec::saveData({ScheduleCodec::encode(record, ScheduleLayout::nine())});
        QCOMPARE(content, hex("23 00 01 01 01 00 80 03 02 00 1e 3e 64"));
        // The length byte is 11 plus the content: 4 bytes of head and 9 of record make 24.
        QCOMPARE(11 + content.size(), 24);
        // A deletion is a record that keeps its channel and schedule index and has ff in the
        // remaining bytes, up to the width of the layout. It takes indexes from 0, so 1 and 2 mean
        // channel 2, schedule 3.
        QCOMPARE(ScheduleCodec::deletion(1, 2, ScheduleLayout::ten()), hex("01 02 ff ff ff ff ff ff ff ff"));
        QCOMPARE(ScheduleCodec::deletion(3, 0, ScheduleLayout::twelve()), hex("03 00") + QByteArray(10, char(0xFF)));
    }

    void commentsAreTheBytesAfterTheNumber_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("comment");
        // 65 is the number 101, followed by a text that fills its 20 bytes. The text must come out
        // whole, with no end mark behind it.
        QTest::newRow("21 bytes") << QByteArray("\x65" "Hall lights 1234567X") << "Hall lights 1234567X";
        // The literal is split because a hex escape takes in every hex digit that follows; the D
        // and e of "Desk" would otherwise become part of it.
        QTest::newRow("5 bytes") << QByteArray("\x65" "Desk") << "Desk";
        // Bytes of ff after the text are fill and do not belong to it.
        QTest::newRow("0xFF fill") << (QByteArray("\x03" "Up") + QByteArray(18, char(0xFF))) << "Up";
        QTest::newRow("number only") << QByteArray("\x41") << "";
    }

    void commentsAreTheBytesAfterTheNumber()
    {
        QFETCH(QByteArray, content);
        QTEST(ScheduleCodec::commentText(content), "comment");
    }

    void aRecordCountPastTheReplyFails()
    {
        answer(0x8051);
        // Two records announced, one sent.
        device->setResponder(0x2024, [](const QByteArray &) {
            // The count byte says 2 but one nine-byte record follows. The reply is refused as a
            // whole, so not even the first record makes a row.
            return hex("22 ff f8 02 04 00 01 02") + hex("00 00 80 01 01 00 00 7f 64");
        });
        // Built here and not by openPage(), as the spy has to be connected before the first read
        // starts.
        auto page = create("LightScheduleTemplate0");
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->setDeviceContext(1, 2, 0x8051, QStringLiteral("1-2-Module"), QStringLiteral("X"), QString());
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Failed To Get Schedule!"});
        QCOMPARE(probe(page.get())->scheduleTable->rowCount(), 0);
        // The read ends at the bad reply, before any comment is asked for.
        QCOMPARE(sent(device, 0xE004).size(), 0);
    }

    void rowsByModeTypeAndFirmware_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("status");
        QTest::addColumn<QString>("message");
        // Three bytes: the operation, high byte first, and the number of the first comment. e0 04
        // 65 expects a key comment numbered 101, f0 0e 01 a channel comment numbered 1; empty
        // means no check.
        QTest::addColumn<QByteArray>("firstComment");   // operation, number
        // The selector byte expected in the first schedule read, or -1 where no schedule read may
        // go out.
        QTest::addColumn<int>("selector");
        const QString none;
        const QString invalid = "Invalid mode,please select mode in the tab with the name of digital outputs again!";
        // Mode 4 joins the two channels into one curtain, so one row stands for both. Its status
        // at level 0 is "Close" where a light's would be "Off".
        QTest::newRow("T3 two channels, mode 4")
            << "LightScheduleTemplate3" << 32791 << "Kez V1.06" << 4 << 2 << QStringList{"1"} << QStringList{"Close"}
            << none << hex("e0 04 65") << 0xFF;
        // The mode is refused only after the schedules were read, as the selector FF shows:
        // whether it fits depends on the channel count in that reply. With one channel, in the
        // next row, the message is another.
        QTest::newRow("T3 three channels, mode 14")
            << "LightScheduleTemplate3" << 32791 << "Kez V1.06" << 14 << 3 << QStringList() << QStringList()
            << "Invalid mode,please select light mode or curtain mode or 1curtain/light mode in the tab with the name "
               "of digital outputs again!"
            << QByteArray() << 0xFF;
        QTest::newRow("T3 one channel, mode 4")
            << "LightScheduleTemplate3" << 32791 << "Kez V1.06" << 4 << 1 << QStringList() << QStringList()
            << "Invalid mode,please select light mode in the tab with the name of digital outputs again!"
            << QByteArray() << 0xFF;
        // Mode 13 on six channels makes curtains of 1 and 2 and of 3 and 4, and leaves 5 and 6 as
        // separate lights. A curtain's row carries its first channel's number.
        QTest::newRow("T6 mode 13") << "LightScheduleTemplate6" << 32794 << "Kez V1.06" << 13 << 6
                                    << QStringList{"1", "3", "5", "6"} << QStringList{"Close", "Close", "Off", "Off"}
                                    << none << hex("e0 04 65") << 0xFF;
        QTest::newRow("T6 mode 15") << "LightScheduleTemplate6" << 32794 << "Kez V1.06" << 15 << 6
                                    << QStringList{"1", "3", "5"} << QStringList{"Close", "Close", "Close"} << none
                                    << hex("e0 04 65") << 0xFF;
        // This page refuses the mode before it reads any schedule, hence the selector -1.
        QTest::newRow("T6 mode 14") << "LightScheduleTemplate6" << 32794 << "Kez V1.06" << 14 << 6 << QStringList()
                                    << QStringList() << invalid << QByteArray() << -1;
        // Nine channels in mode 20 give four curtains and a single light, channel 9.
        QTest::newRow("T9 mode 20") << "LightScheduleTemplate9" << 0x8150 << "Kez V1.06" << 20 << 9
                                    << QStringList{"1", "3", "5", "7", "9"}
                                    << QStringList{"Close", "Close", "Close", "Close", "Off"} << none
                                    << hex("e0 04 65") << 0xFF;
        QTest::newRow("T9 mode 2") << "LightScheduleTemplate9" << 0x8150 << "Kez V1.06" << 2 << 9 << QStringList()
                                   << QStringList() << invalid << QByteArray() << -1;
        // The same type is tested on both sides of firmware 1.07. At 1.06 the rows are numbered
        // from 1 and the selector is FF; the last channel is a dimmer and shows a percentage.
        QTest::newRow("T7 32977 at 1.06")
            << "LightScheduleTemplate7" << 32977 << "Kez V1.06" << 1 << 4 << QStringList{"1", "2", "3", "4"}
            << QStringList{"Off", "Off", "Off", "0%"} << none << hex("e0 04 65") << 0xFF;
        // From 1.07 the rows are numbered from 71 and the read uses the selector FE. In mode 4
        // channels 71 and 72 form a curtain, so 72 has no row.
        QTest::newRow("T7 32977 at 1.07")
            << "LightScheduleTemplate7" << 32977 << "Kez V1.07" << 4 << 4 << QStringList{"71", "73", "74"}
            << QStringList{"Close", "Off", "0%"} << none << hex("e0 04 65") << 0xFE;
        QTest::newRow("T7 33100") << "LightScheduleTemplate7" << 33100 << "Kez V1.07" << 1 << 1 << QStringList{"71"}
                                  << QStringList{"Off"} << none << hex("e0 04 65") << 0xFE;
        // One page class asks for key comments or channel comments depending on the device type:
        // 32849 here uses the keys from 101, 424 below the channels from 1.
        QTest::newRow("T0 key comments") << "LightScheduleTemplate0" << 32849 << "Kez V1.06" << 0 << 2
                                         << QStringList{"1", "2"} << QStringList{"Off", "Off"} << none
                                         << hex("e0 04 65") << 0xFF;
        QTest::newRow("T0 channel comments") << "LightScheduleTemplate0" << 424 << "Kez V1.06" << 0 << 2
                                             << QStringList{"1", "2"} << QStringList{"Off", "Off"} << none
                                             << hex("f0 0e 01") << 0xFF;
        QTest::newRow("T1 key comments") << "LightScheduleTemplate1" << 32798 << "Kez V1.06" << 0 << 1
                                         << QStringList{"1"} << QStringList{"0%"} << none << hex("e0 04 65") << 0xFF;
        QTest::newRow("T1 channel comments") << "LightScheduleTemplate1" << 7092 << "Kez V1.06" << 0 << 1
                                             << QStringList{"1"} << QStringList{"0%"} << none << hex("f0 0e 01")
                                             << 0xFF;
    }

    void rowsByModeTypeAndFirmware()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QString, firmware);
        QFETCH(QByteArray, firstComment);
        QFETCH(int, selector);
        QFETCH(int, mode);
        // The fetched local hides the member of the same name; the responders see only the member.
        // The same holds for channels below.
        this->mode = mode;
        QFETCH(int, channels);
        this->channels = channels;
        answer(type, qPrintable(firmware));
        std::unique_ptr<ChannelSchedulePage> shown = create(page);
        QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
        shown->setDeviceContext(1, 2, type, QStringLiteral("1-2-Module"), QStringLiteral("X"), QString());
        shown->show();
        shown->refresh();
        QVERIFY(waitIdle(shown.get()));
        QFETCH(QString, message);
        QCOMPARE(messages(said), message.isEmpty() ? QStringList() : QStringList{message});
        QTEST(column(probe(shown.get())->scheduleTable, 0), "rows");
        // Column 5 is the status: "On" or "Off", "Open" or "Close", or a percentage, depending on
        // what the row's channel drives.
        QTEST(column(probe(shown.get())->scheduleTable, 5), "status");
        // Modes are read only where the page has them; a refused mode reads no schedules.
        QCOMPARE(sent(device, 0xA10D).size(), page.endsWith('0') || page.endsWith('1') ? 0 : 1);
        const QList<QByteArray> gets = sent(device, 0x2024, hex("22"));
        // Only the first read is looked at. Byte 1 of its content is the selector.
        QCOMPARE(gets.isEmpty() ? -1 : int(uchar(gets.first().at(1))), selector);
        if (!firstComment.isEmpty()) {
            // Puts the operation together from its two bytes; mid(2) below is then the comment
            // number the first such request must carry.
            const quint16 operation = quint16(uchar(firstComment.at(0)) << 8 | uchar(firstComment.at(1)));
            QCOMPARE(sent(device, operation).value(0), firstComment.mid(2));
            // The other kind of comment must not be asked for at all, so a page that reads both
            // fails here.
            QCOMPARE(sent(device, operation == 0xE004 ? 0xF00E : 0xE004).size(), 0);
        }
    }

    void savesSendTheRecordsOfTheRow_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("status");       // combo index, or a slider level for dimmer rows
        QTest::addColumn<bool>("synchronously");
        // Pairs of channel index, from 0, and level in the order of the records sent: "0:100 1:0"
        // is channel 1 at 100 and channel 2 at 0.
        QTest::addColumn<QString>("channelsAndLevels");
        QTest::addColumn<QStringList>("statusAfter");
        // A curtain's Open sends 100 to the first channel and 0 to the second. Close, in the next
        // row, turns the two round.
        QTest::newRow("T3 mode 4 Open") << "LightScheduleTemplate3" << 32791 << 4 << 2 << 0 << 1 << false
                                        << "0:100 1:0" << QStringList{"Open"};
        QTest::newRow("T3 mode 4 Close") << "LightScheduleTemplate3" << 32791 << 4 << 2 << 0 << 0 << false
                                         << "0:0 1:100" << QStringList{"Close"};
        // Row 1 is the second curtain, yet the synchronous save sends the setting to all three
        // curtains, two records each, and the three rows show it.
        QTest::newRow("T6 mode 15 synchronous")
            << "LightScheduleTemplate6" << 32794 << 15 << 6 << 1 << 1 << true << "0:100 1:0 2:100 3:0 4:100 5:0"
            << QStringList{"Open", "Open", "Open"};
        // Row 2 is channel 5, a light in this mode, so a single record goes out and the curtains
        // keep their status.
        QTest::newRow("T6 mode 13 light row") << "LightScheduleTemplate6" << 32794 << 13 << 6 << 2 << 1 << false
                                              << "4:100" << QStringList{"Close", "Close", "On", "Off"};
        // Table row 2 is the third curtain, channels 5 and 6. The records carry the channel
        // indexes 4 and 5, not the row number.
        QTest::newRow("T9 channel 5 Open") << "LightScheduleTemplate9" << 0x8150 << 20 << 9 << 2 << 1 << false
                                           << "4:100 5:0"
                                           << QStringList{"Close", "Close", "Open", "Close", "Off"};
        // With five channels the third curtain has no second channel. Its save is cut to the one
        // record for channel index 4.
        QTest::newRow("T6 mode 15, last curtain cut") << "LightScheduleTemplate6" << 32794 << 15 << 5 << 2 << 1
                                                      << false << "4:100" << QStringList{"Close", "Close", "Open"};
        // The dimmer's level 40 goes to all five channels as it is. The light rows show "On" for
        // it, as they do for any level they count as on, and the dimmers show "40%".
        QTest::newRow("T7 synchronous from a dimmer")
            << "LightScheduleTemplate7" << 32977 << 1 << 5 << 3 << 40 << true << "0:40 1:40 2:40 3:40 4:40"
            << QStringList{"On", "On", "On", "40%", "40%"};
        QTest::newRow("T1 level") << "LightScheduleTemplate1" << 7092 << 0 << 2 << 1 << 77 << false << "1:77"
                                  << QStringList{"0%", "77%"};
    }

    // A device reporting more channels than one byte can number: the rows
    // stop where the comment numbers would wrap (key comments count from
    // 101, so 155 of them; channel comments run to 255).
    void channelCountsStopAtTheNumbering_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("reported");
        QTest::addColumn<int>("rows");
        QTest::addColumn<quint16>("operation");
        QTest::addColumn<int>("first");
        // Numbers start at 101, so 155 rows reach 255, the last number a byte holds; the other 45
        // of the 200 reported channels get no row.
        QTest::newRow("key comments, 200") << 32849 << 200 << 155 << quint16(0xE004) << 101;
        // Exactly the most that fits: nothing is cut.
        QTest::newRow("key comments, 155") << 32849 << 155 << 155 << quint16(0xE004) << 101;
        QTest::newRow("channel comments, 255") << 424 << 255 << 255 << quint16(0xF00E) << 1;
    }

    void channelCountsStopAtTheNumbering()
    {
        QFETCH(int, type);
        QFETCH(int, reported);
        QFETCH(int, rows);
        QFETCH(quint16, operation);
        QFETCH(int, first);
        channels = reported;
        answer(type);
        std::unique_ptr<ChannelSchedulePage> opened = openPage("LightScheduleTemplate0", type);
        QCOMPARE(probe(opened.get())->scheduleTable->rowCount(), rows);
        const QList<QByteArray> asked = sent(device, operation);
        QCOMPARE(asked.size(), rows);
        // One request per row and in rising order: the last is first + rows - 1, which is 101 +
        // 154 = 255 or 1 + 254 = 255.
        for (int i = 0; i < asked.size(); ++i)
            QCOMPARE(int(uchar(asked.at(i).at(0))), first + i);
        // The last row holds the comment of the last number, "C255", so the rows and the replies
        // have not shifted against each other.
        QCOMPARE(column(probe(opened.get())->scheduleTable, 1).last(),
                 QStringLiteral("C%1").arg(first + rows - 1));
    }

    // A time past 23:59 in the minutes field (05 a0 is 24:00, ff ff is
    // 1092:15): untouched, both boxes show it as read and the Save sends it
    // as read; a step by key or a wheel turn on either box, at its end too,
    // takes both to the nearest time they hold (23:59) before it acts, and
    // the Save sends what both show.
    void timePastTheSpinBoxesGoesBackAsRead_data()
    {
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QByteArray>("wire");
        // 05 a0 is 1440 minutes, one past the last minute of the day. ff ff is 65535, which is
        // 1092 * 60 + 15.
        QTest::newRow("24:00 untouched") << hex("05 a0") << "" << 0 << 24 << 0 << hex("05 a0");
        QTest::newRow("1092:15 untouched") << hex("ff ff") << "" << 0 << 1092 << 15 << hex("ff ff");
        // 24:59: the hour past its box's top, the minute at its top. Right
        // and End move only the cursor: no touch, the time goes as read.
        for (const auto &key : PageFixture::keysPastEnd(true)) {
            // These two keys are expected to leave the time at 24:59, 05 db (1499). The other keys
            // bring it to 23:59, 05 9f (1439), in both boxes, whichever box got the key.
            const bool cursorOnly = key.second == Qt::Key_Right || key.second == Qt::Key_End;
            for (const char *box : {"hour", "minute"}) {
                if (cursorOnly)
                    QTest::addRow("24:59, %s %s, the cursor only", box, key.first)
                        << hex("05 db") << box << int(key.second) << 24 << 59 << hex("05 db");
                else
                    QTest::addRow("24:59, %s %s", box, key.first)
                        << hex("05 db") << box << int(key.second) << 23 << 59 << hex("05 9f");
            }
        }
        // The minute 15 is not at an end of its box, but the hour lies past its own, so the step
        // first takes both to 23:59; from 59 the step up goes no further.
        QTest::newRow("1092:15, minute Up") << hex("ff ff") << "minute" << int(Qt::Key_Up) << 23 << 59 << hex("05 9f");
        // A step that brings the time back lands it on the nearest held.
        QTest::newRow("1092:15, hour Down") << hex("ff ff") << "hour" << int(Qt::Key_Down) << 23 << 59 << hex("05 9f");
    }

    void timePastTheSpinBoxesGoesBackAsRead()
    {
        QFETCH(QByteArray, time);
        QFETCH(QString, box);
        QFETCH(int, key);
        channels = 1;
        // Channel 1, schedule 1, enabled, Time At Point, then the time under test, Sunday and
        // level 0.
        records = hex("00 00 80 01 01") + time + hex("01 00");
        answer(424);
        std::unique_ptr<ChannelSchedulePage> opened = openPage("LightScheduleTemplate0", 424);
        auto shown = probe(opened.get());
        clickRow(shown->scheduleTable, 0);
        ScheduleEditor *editor = shown->editor;
        // An empty box name means that nothing is touched, so the Save has to send the time it
        // read.
        if (!box.isEmpty())
            PageFixture::pressSpin(box == QLatin1String("hour") ? editor->hourSpin : editor->minuteSpin, Qt::Key(key));
        // Read through value(), so the box itself has to report an hour such as 1092 that lies
        // past its range, not only show it as text.
        QTEST(editor->hourSpin->value(), "hour");
        QTEST(editor->minuteSpin->value(), "minute");
        device->clearRequests();
        QCOMPARE(press(editor->saveButton, opened.get()), QStringList{"Success!"});
        QFETCH(QByteArray, wire);
        // The whole save is compared: besides the time, the enable flag, mode, point, day and
        // level must go back as read, too.
        QCOMPARE(sent(device, 0x2024, hex("23")),
                 QList<QByteArray>{hex("23 00 01 01 00 00 80 01 01") + wire + hex("01 00")});
        // After the Save the boxes show what went.
        QTEST(editor->hourSpin->value(), "hour");
        QTEST(editor->minuteSpin->value(), "minute");
    }

    void savesSendTheRecordsOfTheRow()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(int, channels);
        this->mode = mode;
        this->channels = channels;
        answer(type);
        std::unique_ptr<ChannelSchedulePage> opened = openPage(page, type);
        auto shown = probe(opened.get());
        QFETCH(int, row);
        // The click makes this row the one being edited; the settings below and the Save then
        // apply to its channels.
        clickRow(shown->scheduleTable, row);
        ScheduleEditor *editor = shown->editor;
        editSunsetBefore(editor);
        QFETCH(int, status);
        // The row decides which input carries its level: a dimmer row has the slider, a light or
        // curtain row the combo. The status number of the data row is read accordingly.
        if (editor->statusKind() == ScheduleEditor::Status::Level)
            editor->levelSlider->setValue(status);
        else
            editor->statusCombo->setCurrentIndex(status);
        QFETCH(bool, synchronously);
        // A box that is hidden could still be ticked from code, so it is checked first that the
        // page offers it.
        if (synchronously)
            QVERIFY(!editor->synchronousBox->isHidden());
        editor->synchronousBox->setChecked(synchronously);
        device->clearRequests();
        QSignalSpy said(opened.get(), &MyDialog::signalsMessage);
        editor->saveButton->click();
        QVERIFY(waitIdle(opened.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        const QList<QByteArray> saves = sent(device, 0x2024, hex("23"));
        QCOMPARE(saves.size(), 1);
        const QByteArray content = saves.first();
        QFETCH(QString, channelsAndLevels);
        const QStringList expected = channelsAndLevels.split(' ');
        // The head of a save is 23 00 01 and the number of records, for example 6 for a
        // synchronous save of three curtains.
        QCOMPARE(content.left(4), hex("23 00 01") + char(expected.size()));
        QCOMPARE(content.size(), 4 + 9 * expected.size());
        QStringList got;
        for (int i = 0; i < expected.size(); ++i) {
            // Nine bytes per record behind the four of the head. Byte 0 is the channel index and
            // byte 8 the level; the seven between are the schedule itself.
            const QByteArray record = content.mid(4 + 9 * i, 9);
            // Every record carries the edited schedule: 1, enabled, Sunset Before 00:30, Monday to Friday.
            QCOMPARE(record.mid(1, 7), hex("00 80 03 02 00 1e 3e"));
            got << QStringLiteral("%1:%2").arg(uchar(record.at(0))).arg(uchar(record.at(8)));
        }
        QCOMPARE(got, expected);
        // The table is compared without a further read, so the rows have to take over what was
        // saved by themselves.
        QTEST(column(shown->scheduleTable, 5), "statusAfter");
    }

    void rgbwLevelsSurviveAReadAndASave()
    {
        // The colour is shown in components of 0 to 255 while the record holds levels of 0 to 100.
        // Each level must survive the way there and back, or a save would change a colour that was
        // only looked at.
        for (int level = 0; level <= 100; ++level)
            QCOMPARE(ScheduleCodec::componentToLevel(ScheduleCodec::levelToComponent(level)), level);
        // 50 * 255 / 100 is 127.5 and is cut to 127. The way back has to round up, as 127 * 100 /
        // 255 is only 49.8.
        QCOMPARE(ScheduleCodec::levelToComponent(50), 127);
        // A level past 100 is held at the full component.
        QCOMPARE(ScheduleCodec::levelToComponent(150), 255);
        QCOMPARE(ScheduleCodec::componentToLevel(255), 100);

        // Red at 50 and white at 150 under schedule 1; green under schedule 2 only.
        records = hex("00 00 80 01 01 00 3c 02 32") + hex("03 00 80 01 01 00 3c 02 96")
                  + hex("01 01 80 01 01 00 3c 02 64");
        answer(0x804E);
        std::unique_ptr<ChannelSchedulePage> opened = openPage("LightScheduleTemplate4", 0x804E);
        auto shown = probe(opened.get());
        // The four channels share one row. Red 32 (50) shows as 127 and white 96 (150) as 100,
        // while green's record belongs to schedule 2 and so counts as 0 here.
        QCOMPARE(PageFixture::rows(shown->scheduleTable),
                 (QList<QStringList>{{"1", "C101", "Enable", "Time At Point 01:00", "Mon;", "RGBW(127,0,0,100)"}}));
        // The slider holds white and ends at 100, though 150 was read.
        QCOMPARE(shown->editor->levelSlider->value(), 100);
        // Saved unchanged: the four channels, red back at 50 and white at the
        // 150 it was read as (untouched levels go back as read).
        device->clearRequests();
        QSignalSpy said(opened.get(), &MyDialog::signalsMessage);
        shown->editor->saveButton->click();
        QVERIFY(waitIdle(opened.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Green and blue had no record under schedule 1 and go out with level 0 and the schedule
        // of the row. White keeps the 96 it was read as, which the slider could not have given.
        QCOMPARE(sent(device, 0x2024, hex("23")),
                 QList<QByteArray>{hex("23 00 01 04") + hex("00 00 80 01 01 00 3c 02 32")
                                   + hex("01 00 80 01 01 00 3c 02 00") + hex("02 00 80 01 01 00 3c 02 00")
                                   + hex("03 00 80 01 01 00 3c 02 96")});
        QCOMPARE(column(shown->scheduleTable, 5), QStringList{"RGBW(127,0,0,100)"});
    }

    // A level of 150 under the 0-100 slider: the label says "150%" as the
    // level came and an untouched Save sends it back; a key or a wheel turn
    // at the slider's end makes it the slider's 100, said and sent.
    void aLevelPastTheSliderIsSaidAsItGoes_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<int>("key");                // -1: untouched
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("saved");
        // Channel 1, schedule 1, enabled, Time At Point 01:00, Monday; the level last.
        const QByteArray fields = hex("80 01 01 00 3c 01");
        // The level is the last byte, 96, which is 150.
        const QByteArray level150 = hex("00 00") + fields + hex("96");
        const QByteArray head = hex("23 00 01 01 00 00") + fields;
        // The RGBW light: red 0 on channel 1, white 150 on channel 4.
        const QByteArray white150 = hex("00 00") + fields + hex("00") + hex("03 00") + fields + hex("96");
        // Builds the whole save of the RGBW light. The four records share the schedule and differ
        // in the channel index; only the level of the fourth, white, is a parameter.
        const auto rgbw = [&](const char *white) {
            return hex("23 00 01 04") + hex("00 00") + fields + hex("00") + hex("01 00") + fields + hex("00")
                   + hex("02 00") + fields + hex("00") + hex("03 00") + fields + hex(white);
        };
        // The DALI list, brightness form: level 150, no colour.
        const QByteArray listHead = hex("00 00 01 01 00 00 01");
        // In the twelve-byte form the level is followed by the colour; four bytes of ff mean none
        // is set, so the brightness form is shown.
        const QByteArray list150 = listHead + hex("96 ff ff ff ff");
        QTest::newRow("level untouched") << "LightScheduleTemplate1" << level150 << -1 << "150%" << head + hex("96");
        QTest::newRow("white untouched") << "LightScheduleTemplate4" << white150 << -1 << "150%" << rgbw("96");
        QTest::newRow("list brightness untouched")
            << "LightScheduleTemplate8" << list150 << -1 << "150%" << hex("23 00 01 01") + list150;
        // The keys are those that push a slider past its upper end. Each of them turns 150 into
        // 100, 64 on the wire, on the three kinds of page.
        for (const auto &key : PageFixture::keysPastEnd(true)) {
            QTest::addRow("level %s", key.first)
                << "LightScheduleTemplate1" << level150 << int(key.second) << "100%" << head + hex("64");
            QTest::addRow("white %s", key.first)
                << "LightScheduleTemplate4" << white150 << int(key.second) << "100%" << rgbw("64");
            QTest::addRow("list brightness %s", key.first) << "LightScheduleTemplate8" << list150 << int(key.second)
                                                           << "100%" << hex("23 00 01 01") + listHead + hex("64 ff ff ff ff");
        }
    }

    void aLevelPastTheSliderIsSaidAsItGoes()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, read);
        QFETCH(int, key);
        QFETCH(QString, label);
        QFETCH(QByteArray, saved);
        std::unique_ptr<DevicePage> opened;
        QSlider *slider = nullptr;
        QLabel *said = nullptr;
        QPushButton *save = nullptr;
        // The list page has its own probe and saves through Modify. Both branches reduce their
        // page to the same slider, label and button, so the checks below are shared.
        if (page == "LightScheduleTemplate8") {
            answerList(0x1BA9, {read}, 8, 12);
            auto list = openList<LightScheduleTemplate8>(0x1BA9);
            auto shown = ListAccess::of(list.get());
            QVERIFY(shown->brightnessForm->isChecked());
            slider = shown->brightnessSlider;
            said = shown->brightnessLabel;
            save = shown->modifyButton;
            // The page moves into the outer pointer, which keeps it alive: the widget pointers
            // taken above belong to it and would dangle at the end of this block.
            opened = std::move(list);
        } else {
            channels = 4;
            records = read;
            const int type = page == "LightScheduleTemplate1" ? 7092 : 0x804E;
            answer(type);
            std::unique_ptr<ChannelSchedulePage> schedules = openPage(page, type);
            auto shown = probe(schedules.get());
            clickRow(shown->scheduleTable, 0);
            slider = shown->editor->levelSlider;
            said = shown->editor->levelLabel;
            save = shown->editor->saveButton;
            if (page == "LightScheduleTemplate1")
                QCOMPARE(column(shown->scheduleTable, 5).first(), QStringLiteral("150%"));
            opened = std::move(schedules);
        }
        // Slider and label differ on purpose: the slider can hold no more than 100, the label
        // tells what an untouched Save will send.
        QCOMPARE(slider->value(), 100);
        QCOMPARE(said->text(), QStringLiteral("150%"));
        if (key >= 0) {
            PageFixture::pressSlider(slider, Qt::Key(key));
            // The value was 100 before the key and is 100 after it, so the value alone cannot tell
            // a touched slider from an untouched one.
            QCOMPARE(slider->value(), 100);
        }
        // Waits for the text, as the label may change only after the key has been handled.
        QTRY_COMPARE(said->text(), label);
        device->clearRequests();
        QCOMPARE(press(save, opened.get()), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2024, hex("23")), QList<QByteArray>{saved});
        QCOMPARE(said->text(), label);
    }

    void aSynchronousSaveOfMoreThan26RecordsIsRefused()
    {
        mode = 1;
        // One channel more than a save may carry records for.
        channels = 27;
        answer(32791);
        std::unique_ptr<ChannelSchedulePage> opened = openPage("LightScheduleTemplate3", 32791);
        // Mode 1 on 27 channels: the check against the channel count lets it by.
        auto shown = probe(opened.get());
        // In mode 1 each channel has a row of its own, so a synchronous save would need 27
        // records.
        QCOMPARE(shown->scheduleTable->rowCount(), 27);
        editSunsetBefore(shown->editor);
        shown->editor->statusCombo->setCurrentIndex(1);
        shown->editor->synchronousBox->setChecked(true);
        device->clearRequests();
        QSignalSpy said(opened.get(), &MyDialog::signalsMessage);
        shown->editor->saveButton->click();
        QVERIFY(waitIdle(opened.get()));
        QCOMPARE(messages(said), QStringList{"Can not save more than 26 schedules at once!"});
        // The save is not cut to 26 records; nothing is sent.
        QCOMPARE(sent(device, 0x2024, hex("23")).size(), 0);
    }

    // The rows stand only as a whole list: channel 3's comment silent, none
    // of the rows read before it shows.
    void aCommentTimeOutShowsNoneOfTheRows()
    {
        channels = 4;
        answer(424);
        // Channels 1 and 2 are answered before the read stops at channel 3, so there are rows that
        // a less strict page could have kept.
        device->setSilentWhen(0xF00E, [](const QByteArray &content) { return !content.isEmpty() && content.at(0) == 3; });
        auto page = create("LightScheduleTemplate0");
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->setDeviceContext(1, 2, 424, QStringLiteral("1-2-Module"), QStringLiteral("X"), QString());
        page->show();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get 3th Channel Comment (Time Out)!"});
        QCOMPARE(probe(page.get())->scheduleTable->rowCount(), 0);
        QVERIFY(probe(page.get())->scheduleTable->selectedItems().isEmpty());
        // None of the editor takes input over a schedule not read.
        QCOMPARE(liveInputs(probe(page.get())->editor->inputs()), QStringList());
        // Nothing shown, nothing to save.
        said.clear();
        // click() does nothing on a disabled button, so the message also shows that Save itself
        // stays enabled and refuses by its own check.
        probe(page.get())->editor->saveButton->click();
        QCOMPARE(messages(said),
                 QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
    }

    // A channel's comment one byte short of its 20 is a failed read: said,
    // no row shown, nothing to save.
    void aCommentOneByteShortIsAFailedRead_data()
    {
        QTest::addColumn<bool>("list");   // else a channel page
        QTest::addColumn<int>("type");
        QTest::addColumn<quint16>("operation");
        QTest::newRow("channel page, channel comment") << false << 424 << quint16(0xF00E);
        QTest::newRow("channel page, key comment") << false << 32849 << quint16(0xE004);
        QTest::newRow("schedule list, channel comment") << true << 0x80AF << quint16(0xF00E);
    }

    void aCommentOneByteShortIsAFailedRead()
    {
        QFETCH(bool, list);
        QFETCH(int, type);
        QFETCH(quint16, operation);
        if (list)
            answerList(type, {hex("00 00 01 01 00 00 01 32 ff ff") + hex("01 00 01 01 00 00 01 32 ff ff")}, 2);
        else
            answer(type);
        device->setResponder(operation, [](const QByteArray &request) {
            const char number = contentOf(request).at(0);
            // The number and 19 bytes of text. The same responder is set for either kind of
            // comment, so the row's operation decides which one is short.
            return QByteArray(1, number) + PageFixture::deviceText("C" + QByteArray::number(uchar(number))).left(19);
        });
        const QStringList refused{"Data have not been read yet,it can not be modified,Please read again!"};
        std::unique_ptr<DevicePage> page;
        QTableWidget *table = nullptr;
        QPushButton *save = nullptr;
        if (list) {
            auto listPage = std::make_unique<LightScheduleTemplate5>();
            // The probe is a temporary and ends with this statement, but the table belongs to the
            // page and lives on with it.
            table = ListAccess::of(listPage.get())->scheduleTable;
            // Add stands in for Save on the list page; it, too, must refuse after a failed read.
            save = ListAccess::of(listPage.get())->addButton;
            page = std::move(listPage);
        } else {
            auto channelPage = create("LightScheduleTemplate0");
            table = probe(channelPage.get())->scheduleTable;
            save = probe(channelPage.get())->editor->saveButton;
            page = std::move(channelPage);
        }
        DevicePage *shown = page.get();
        QSignalSpy said(shown, &MyDialog::signalsMessage);
        shown->setDeviceContext(1, 2, type, QStringLiteral("1-2-Module"), QStringLiteral("X"), QString());
        shown->show();
        shown->refresh();
        QVERIFY(waitIdle(shown));
        QCOMPARE(messages(said), QStringList{"Failed To Get Channel Comment!"});
        QCOMPARE(table->rowCount(), 0);
        device->clearRequests();
        // The refusal comes from the page: a 0x2024 save would have been accepted by the device,
        // and none arrives.
        QCOMPARE(press(save, shown), refused);
        QCOMPARE(sent(device, 0x2024).size(), 0);
    }

    void listRowsByChannelThenArrival()
    {
        // Channels 4, 2 and 4 in the first packet, channel 2's schedule again in the second.
        answerList(0x807A, {hex("03 00 01 01 00 00 01 96 ff 1e") + hex("01 00 01 01 00 00 02 32 14 ff")
                                + hex("03 01 03 02 00 1e 3e 64 a0 f0"),
                            hex("01 00 02 03 01 fe 41 28 14 ff")});
        auto page = openList<LightScheduleTemplate2>(0x807A);
        auto shown = ListAccess::of(page.get());
        // Rows are ordered by channel, and channel 4's two keep the order they came in. Channel
        // 2's second record replaces the first, so its level is 28 (40) and not 32 (50). Its step
        // 14 is 20 and shows as 6500 - 38 * 20 = 5740.
        QCOMPARE(PageFixture::rows(shown->scheduleTable),
                 (QList<QStringList>{
                     {"2", "Ch2", "1", "Sunrise After 08:30", "Sun;Sat;", "40%", "5740", "N/A"},
                     {"4", "Ch4", "1", "Time At Point 00:00", "Sun;", "100%", "N/A", "30"},
                     {"4", "Ch4", "2", "Sunset Before 00:30", "Mon;Tues;Wed;Thur;Fri;", "100%", "160", "240"}}));
        // One comment per channel that has schedules, lowest first.
        QCOMPARE(sent(device, 0xF00E), (QList<QByteArray>{hex("02"), hex("04")}));
        // The first row is shown: its temperature step 20 is the slider's 80.
        QVERIFY(shown->temperatureForm->isChecked());
        // The slider runs against the wire: 100 - 20 = 80, the step being the lower the colder the
        // light.
        QCOMPARE(shown->temperatureSlider->value(), 80);
        QCOMPARE(shown->brightnessSlider->value(), 40);
    }

    // The device reports 8 channels: schedules of channel indexes 8 and 255
    // are not taken (255 once asked comment 0 and showed "256|Ch0"); a save
    // goes to one of the 8.
    void listTakesOnlyTheDevicesChannels_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("channel 9") << "9" << QStringList{"Please input valid channel no!"};
        QTest::newRow("channel 8") << "8" << QStringList{"Success!"};
    }

    void listTakesOnlyTheDevicesChannels()
    {
        // The channel indexes are 1, 8 and 255. With 8 channels the highest index is 7, so only
        // the first record makes a row.
        answerList(0x807A, {hex("01 00 01 01 00 00 01 32 ff ff") + hex("08 00 01 01 00 00 01 32 ff ff")
                            + hex("ff 00 01 01 00 00 01 32 ff ff")});
        auto page = openList<LightScheduleTemplate2>(0x807A);
        auto shown = ListAccess::of(page.get());
        QCOMPARE(column(shown->scheduleTable, 0), QStringList{"2"});
        // No comment is asked for the two records left out. For index 255 the number would be 256,
        // which wraps to 0 in one byte.
        QCOMPARE(sent(device, 0xF00E), QList<QByteArray>{hex("02")});
        QFETCH(QString, channel);
        shown->channelEdit->setText(channel);
        editSunsetBefore(shown->editor);
        device->clearRequests();
        QTEST(press(shown->saveButton, page.get()), "said");
        // The field takes the channel's number from 1: 8 is the last channel and is saved, 9 is
        // refused before anything is sent.
        QCOMPARE(sent(device, 0x2024, hex("23")).size(), channel == "8" ? 1 : 0);
    }

    void listSaveAddsThenChangesItsRow()
    {
        // One packet without records: the read succeeds and the list is empty, which allows a
        // save. A failed read leaves an empty table as well but refuses it.
        answerList(0x807A, {QByteArray()});
        auto page = openList<LightScheduleTemplate2>(0x807A);
        auto shown = ListAccess::of(page.get());
        QCOMPARE(shown->scheduleTable->rowCount(), 0);
        // Channel 3 under "Schedule 2": Sunrise Before 08:30, Monday and Friday,
        // temperature slider 25 at brightness 60.
        shown->channelEdit->setText("3");
        shown->scheduleButtons.at(1)->setChecked(true);
        shown->editor->modeCombo->setCurrentIndex(1);
        shown->editor->pointCombo->setCurrentIndex(1);
        shown->editor->hourSpin->setValue(8);
        shown->editor->minuteSpin->setValue(30);
        shown->editor->dayBoxes.at(0)->setChecked(true);
        shown->editor->dayBoxes.at(4)->setChecked(true);
        // click() and not setChecked(), so that clicked() is emitted and the page switches its
        // inputs to this form as it does for the user.
        shown->temperatureForm->click();
        shown->temperatureSlider->setValue(25);
        shown->brightnessSlider->setValue(60);
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        shown->saveButton->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // Channel 3 is 02, schedule 2 is 01, Sunrise 02, Before 02, 08:30 is 01 fe, Monday and
        // Friday 22, level 3c. The slider's 25 goes out as 100 - 25 = 75, 4b. No 22 is among the
        // requests: the row is built without reading the list again.
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>{hex("23 00 01 01 02 01 02 02 01 fe 22 3c 4b ff")});
        // The channel had no row yet, so its comment is read for the new one.
        QCOMPARE(sent(device, 0xF00E), QList<QByteArray>{hex("03")});
        // The step 75 shows as 6500 - 38 * 75 = 3650.
        QCOMPARE(PageFixture::rows(shown->scheduleTable),
                 (QList<QStringList>{{"3", "Ch3", "2", "Sunrise Before 08:30", "Mon;Fri;", "60%", "3650", "N/A"}}));
        // The same channel and number again: columns 3 to 7 change, no comment is asked.
        shown->editor->minuteSpin->setValue(45);
        device->clearRequests();
        said.clear();
        shown->saveButton->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xF00E).size(), 0);
        QCOMPARE(PageFixture::rows(shown->scheduleTable),
                 (QList<QStringList>{{"3", "Ch3", "2", "Sunrise Before 08:45", "Mon;Fri;", "60%", "3650", "N/A"}}));
    }

    // A row read as "Time Before 01:07", Monday only: Monday ticked off and on
    // again by the user, then the row's Save (or Modify). The point goes back
    // as read, and the row shows what went, as the next read shows it.
    void aSaveShowsWhatAReadOfItShows_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("row");
        // 00 43 is 67 minutes, 01:07, and the day byte 02 is Monday. The point 02, Before, is what
        // must not be lost.
        QTest::newRow("Template0") << "LightScheduleTemplate0" << 424 << hex("00 00 80 01 02 00 43 02 00")
                                   << QStringList{"1", "C1", "Enable", "Time Before 01:07", "Mon;", "Off"};
        QTest::newRow("Template1") << "LightScheduleTemplate1" << 7092 << hex("00 00 80 01 02 00 43 02 2d")
                                   << QStringList{"1", "C1", "Enable", "Time Before 01:07", "Mon;", "45%"};
        QTest::newRow("list Save") << "LightScheduleTemplate2" << 0x807A << hex("00 00 01 02 00 43 02 32 ff ff")
                                   << QStringList{"1", "Ch1", "1", "Time Before 01:07", "Mon;", "50%", "N/A", "N/A"};
        QTest::newRow("list Modify") << "LightScheduleTemplate5" << 0x80AF << hex("00 00 01 02 00 43 02 32 ff ff")
                                     << QStringList{"1", "Ch1", "1", "Time Before 01:07", "Mon;", "50%", "N/A", "N/A"};
    }

    void aSaveShowsWhatAReadOfItShows()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, record);
        QFETCH(QStringList, row);
        records = record;
        std::unique_ptr<MyDialog> opened;
        ScheduleEditor *editor = nullptr;
        QTableWidget *table = nullptr;
        QPushButton *save = nullptr;
        // The length of the record tells the two families apart: nine bytes for a page with a row
        // per channel, ten for a list.
        if (record.size() == 9) {
            channels = 1;
            answer(type);
            keepSaves(9);
            std::unique_ptr<ChannelSchedulePage> channelPage = openPage(page, type);
            auto shown = probe(channelPage.get());
            clickRow(shown->scheduleTable, 0);
            editor = shown->editor;
            table = shown->scheduleTable;
            save = editor->saveButton;
            opened = std::move(channelPage);
        } else {
            channels = 8;
            // Only the type and the comment replies of this device are used; keepSaves() replaces
            // the schedule replies in the next line and serves the member records.
            answerList(type, {});
            keepSaves(10);
            std::unique_ptr<ScheduleListPage> listPage;
            if (page == "LightScheduleTemplate2")
                listPage = openList<LightScheduleTemplate2>(type);
            else
                listPage = openList<LightScheduleTemplate5>(type);
            auto shown = ListAccess::of(listPage.get());
            editor = shown->editor;
            table = shown->scheduleTable;
            // Of the two list pages only one has a Save button; the other changes the shown row
            // through Modify.
            save = shown->saveButton ? shown->saveButton : shown->modifyButton;
            opened = std::move(listPage);
        }
        QCOMPARE(PageFixture::rows(table), QList<QStringList>{row});
        QVERIFY(editor->dayBoxes.at(0)->isChecked());
        // Two clicks leave the box as it was but touched by the user. The save must therefore
        // build the days from the boxes and arrive at the same byte.
        QTest::mouseClick(editor->dayBoxes.at(0), Qt::LeftButton);
        QTest::mouseClick(editor->dayBoxes.at(0), Qt::LeftButton);
        QVERIFY(editor->dayBoxes.at(0)->isChecked());
        device->clearRequests();
        QCOMPARE(press(save, opened.get()), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2024, hex("23")), QList<QByteArray>{hex("23 00 01 01") + record});
        QCOMPARE(PageFixture::rows(table), QList<QStringList>{row});
        // The row is compared three times: as first read, after the Save, and after the device
        // gives the saved record back. The three have to be equal.
        opened->refresh();
        QVERIFY(waitIdle(opened.get()));
        QCOMPARE(PageFixture::rows(table), QList<QStringList>{row});
    }

    // A mode (7) and a point (9) no item names are said as read, no item
    // current, in the editor and the row, and go as read on an untouched
    // Save (or Modify), after a Tab pass and after a day's edit; a mode
    // picked sends it and the point its pick leaves. Steps: "tab", "day"
    // (Tuesday clicked), "mode I", "point I", "save"; after each Save the
    // row shows the mode and the point the editor shows.
    void modeAndPointNoItemNames_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("sent");
        // Mode 07 and point 09, 00 3c for 01:00, Monday, level 0. The ten-byte record below has
        // the same schedule without the enable byte and with level 50.
        const QByteArray nine = hex("00 00 80 07 09 00 3c 02 00");
        const QByteArray ten = hex("00 00 07 09 00 3c 02 32 ff ff");
        QTest::newRow("Template0 untouched, saved twice")
            << "LightScheduleTemplate0" << nine << QStringList{"save", "save"} << "7 9" << nine;
        QTest::newRow("Template0 Tab passed")
            << "LightScheduleTemplate0" << nine << QStringList{"tab", "save"} << "7 9" << nine;
        // Tuesday is bit 2, so the days go from 02 to 06. The unnamed mode and point are not
        // touched by that.
        QTest::newRow("Template0 Tuesday ticked") << "LightScheduleTemplate0" << nine << QStringList{"day", "save"}
                                                  << "7 9" << hex("00 00 80 07 09 00 3c 06 00");
        // Mode item 1 goes out as 02. The pick also replaces the unnamed point by the first item,
        // At Point, 01.
        QTest::newRow("Template0 Sunrise picked") << "LightScheduleTemplate0" << nine << QStringList{"mode 1", "save"}
                                                  << "Sunrise At Point" << hex("00 00 80 02 01 00 3c 02 00");
        // The first Save must leave the combos ready to take a pick, which then goes out as 03 03.
        QTest::newRow("Template0 Sunset After picked")
            << "LightScheduleTemplate0" << nine << QStringList{"save", "mode 2", "point 2", "save"} << "Sunset After"
            << hex("00 00 80 03 03 00 3c 02 00");
        QTest::newRow("Template5 untouched, modified twice")
            << "LightScheduleTemplate5" << ten << QStringList{"save", "save"} << "7 9" << ten;
        QTest::newRow("Template5 Tab passed, Tuesday ticked")
            << "LightScheduleTemplate5" << ten << QStringList{"tab", "day", "save"} << "7 9"
            << hex("00 00 07 09 00 3c 06 32 ff ff");
        // Mode item 0 is Time, 01, and the point falls back to 01 as on the other page.
        QTest::newRow("Template5 Time picked") << "LightScheduleTemplate5" << ten << QStringList{"mode 0", "save"}
                                               << "Time At Point" << hex("00 00 01 01 00 3c 02 32 ff ff");
    }

    void modeAndPointNoItemNames()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, record);
        QFETCH(QStringList, steps);
        records = record;
        std::unique_ptr<MyDialog> opened;
        ScheduleEditor *editor = nullptr;
        QTableWidget *table = nullptr;
        QPushButton *save = nullptr;
        // The same column on both kinds of page: channel, comment, then the enable text or the
        // schedule number, then the time.
        int timeColumn = 3;
        if (record.size() == 9) {
            channels = 1;
            answer(424);
            keepSaves(9);
            std::unique_ptr<ChannelSchedulePage> channelPage = openPage(page, 424);
            auto shown = probe(channelPage.get());
            clickRow(shown->scheduleTable, 0);
            editor = shown->editor;
            table = shown->scheduleTable;
            save = editor->saveButton;
            opened = std::move(channelPage);
        } else {
            channels = 8;
            answerList(0x80AF, {});
            keepSaves(10);
            std::unique_ptr<ScheduleListPage> listPage = openList<LightScheduleTemplate5>(0x80AF);
            auto shown = ListAccess::of(listPage.get());
            editor = shown->editor;
            table = shown->scheduleTable;
            save = shown->modifyButton;
            opened = std::move(listPage);
        }
        // With no item current the combo's currentText() is empty and the number read stands in
        // the placeholder text, so that is what the user sees.
        const auto shownBy = [](const QComboBox *combo) {
            return combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText();
        };
        const auto editorShows = [&] { return shownBy(editor->modeCombo) + QLatin1Char(' ') + shownBy(editor->pointCombo); };
        QCOMPARE(editorShows(), QStringLiteral("7 9"));
        QCOMPARE(editor->modeCombo->currentText(), QString());
        QCOMPARE(PageFixture::rows(table).value(0).value(timeColumn), QStringLiteral("7 9 01:00"));
        for (const QString &step : steps) {
            // The number after the blank is the item index. A step without one, such as "tab",
            // gives 0 here and does not use it.
            const int argument = step.section(QLatin1Char(' '), 1).toInt();
            if (step == QLatin1String("tab")) {
                for (QComboBox *combo : {editor->modeCombo, editor->pointCombo}) {
                    combo->setFocus();
                    // Focus passes through the combo without a choice, which must not count as a
                    // touch.
                    QTest::keyClick(combo, Qt::Key_Tab);
                }
            } else if (step == QLatin1String("day")) {
                QTest::mouseClick(editor->dayBoxes.at(1), Qt::LeftButton);
            } else if (step.startsWith(QLatin1String("mode"))) {
                PageFixture::pick(editor->modeCombo, argument);
            } else if (step.startsWith(QLatin1String("point"))) {
                PageFixture::pick(editor->pointCombo, argument);
            } else {
                // Taken before the click, because the editor may be filled again after the Save;
                // the row has to match what was shown when the user saved.
                const QString before = editorShows();
                device->clearRequests();
                QCOMPARE(press(save, opened.get()), QStringList{"Success!"});
                // The row says what went, as the editor showed it.
                QCOMPARE(PageFixture::rows(table).value(0).value(timeColumn), before + QStringLiteral(" 01:00"));
            }
        }
        QTEST(editorShows(), "shown");
        QFETCH(QByteArray, sent);
        // The local sent hides the function of that name, so the call is qualified. The requests
        // are cleared before each Save, so this compares the last one alone.
        QCOMPARE(::sent(device, 0x2024, hex("23")), QList<QByteArray>{hex("23 00 01 01") + sent});
    }

    // An on/off or curtain level neither status names (101: "Off" and
    // "Close" go as 0, "On" and "Open" as 100) is said as read, no item
    // current, and goes as read on an untouched Save, after a Tab pass and
    // after a day's edit; a status picked sends its level. A curtain's
    // second channel runs the other way of what the first sends. Steps:
    // "tab", "day" (Tuesday clicked), "status I", "save".
    void statusNoItemNames_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("sent");
        // The level 65 is 101, between none of the values the status items stand for. The curtain
        // below has it on its first channel and 0 on its second.
        const QByteArray light = hex("00 00 80 01 01 00 3c 02 65");
        const QByteArray curtain = light + hex("01 00 80 01 01 00 3c 02 00");
        QTest::newRow("light untouched, saved twice")
            << "LightScheduleTemplate0" << 424 << 1 << light << QStringList{"save", "save"} << "101" << light;
        QTest::newRow("light Tab passed")
            << "LightScheduleTemplate0" << 424 << 1 << light << QStringList{"tab", "save"} << "101" << light;
        QTest::newRow("light Tuesday ticked") << "LightScheduleTemplate0" << 424 << 1 << light
                                              << QStringList{"day", "save"} << "101"
                                              << hex("00 00 80 01 01 00 3c 06 65");
        // "On" is item 1 and goes out as 64, which is 100.
        QTest::newRow("light On picked") << "LightScheduleTemplate0" << 424 << 1 << light
                                         << QStringList{"status 1", "save"} << "On"
                                         << hex("00 00 80 01 01 00 3c 02 64");
        QTest::newRow("light Off picked after a Save")
            << "LightScheduleTemplate0" << 424 << 1 << light << QStringList{"save", "status 0", "save"} << "Off"
            << hex("00 00 80 01 01 00 3c 02 00");
        // Untouched, both channels go back as read, 101 and 0; the second is not worked out anew
        // from the first.
        QTest::newRow("curtain untouched") << "LightScheduleTemplate3" << 32791 << 4 << curtain
                                           << QStringList{"save"} << "101" << curtain;
        // Once Close is picked both are worked out: 0 for the first channel and 64 (100) for the
        // second.
        QTest::newRow("curtain Close picked")
            << "LightScheduleTemplate3" << 32791 << 4 << curtain << QStringList{"status 0", "save"} << "Close"
            << hex("00 00 80 01 01 00 3c 02 00 01 00 80 01 01 00 3c 02 64");
    }

    void statusNoItemNames()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(QByteArray, record);
        QFETCH(QStringList, steps);
        records = record;
        // One nine-byte record per channel: 1 for the light rows, 2 for the curtain ones.
        channels = record.size() / 9;
        this->mode = mode;
        answer(type);
        keepSaves(9);
        std::unique_ptr<ChannelSchedulePage> opened = openPage(page, type);
        auto shown = probe(opened.get());
        clickRow(shown->scheduleTable, 0);
        ScheduleEditor *editor = shown->editor;
        QComboBox *status = editor->statusCombo;
        const auto editorShows = [status] {
            return status->currentIndex() < 0 ? status->placeholderText() : status->currentText();
        };
        QCOMPARE(status->currentIndex(), -1);
        QCOMPARE(editorShows(), QStringLiteral("101"));
        for (const QString &step : steps) {
            if (step == QLatin1String("tab")) {
                status->setFocus();
                QTest::keyClick(status, Qt::Key_Tab);
            } else if (step == QLatin1String("day")) {
                QTest::mouseClick(editor->dayBoxes.at(1), Qt::LeftButton);
            } else if (step.startsWith(QLatin1String("status"))) {
                // A pick counts as the user's choice, so from here on the item's level is sent and
                // no longer the 101.
                PageFixture::pick(status, step.section(QLatin1Char(' '), 1).toInt());
            } else {
                device->clearRequests();
                QCOMPARE(press(editor->saveButton, opened.get()), QStringList{"Success!"});
            }
        }
        QTEST(editorShows(), "shown");
        QFETCH(QByteArray, sent);
        // The fourth head byte is the number of records, 1 for a light and 2 for a curtain.
        QCOMPARE(::sent(device, 0x2024, hex("23")), QList<QByteArray>{hex("23 00 01") + char(sent.size() / 9) + sent});
    }

    void listNumbersLimitsAndRefusals()
    {
        // Channel index 0 holds the schedule indexes 0, 1 and 3, so index 2 is free and the number
        // returned is 3, counted from 1. Index 2 of the other channel must not count. Two bytes
        // are enough to decode here, since only channel and schedule matter.
        QCOMPARE(ScheduleListPage::nextFreeScheduleNo(
                     {ScheduleCodec::decode(hex("00 00"), ScheduleLayout::ten()),
                      ScheduleCodec::decode(hex("00 01"), ScheduleLayout::ten()),
                      ScheduleCodec::decode(hex("00 03"), ScheduleLayout::ten()),
                      ScheduleCodec::decode(hex("01 02"), ScheduleLayout::ten())},
                     0, 8),
                 3);
        // Reply byte 4 says two per channel; channel 1 holds both.
        answerList(0x80AF, {hex("00 00 01 01 00 00 01 32 ff ff") + hex("00 01 01 01 00 00 01 32 ff ff")}, 2);
        auto page = openList<LightScheduleTemplate5>(0x80AF);
        auto shown = ListAccess::of(page.get());
        // The limit comes from byte 4 of the device's reply, not from a constant of the page.
        QCOMPARE(page->schedulesPerChannel(), 2);
        QCOMPARE(shown->channelEdit->text(), QStringLiteral("1"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        shown->addButton->click();
        QCOMPARE(messages(said), QStringList{"Can not be more than 2 schedules"});
        // A schedule cannot move to another channel.
        said.clear();
        shown->channelEdit->setText("2");
        // Only the channel field was changed. A Modify that sent it would leave the old schedule
        // in place on channel 1, so it is refused instead.
        shown->modifyButton->click();
        QCOMPARE(messages(said),
                 QStringList{"Channel no is invalid,can not be modified,please input valid channel no!"});
        QCOMPARE(sent(device, 0x2024, hex("23")).size(), 0);
        // Delete the second row: its deletion record, then the row above is shown.
        clickRow(shown->scheduleTable, 1);
        said.clear();
        shown->deleteButton->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // A deletion is sent as a save: the head with count 1, channel index 0, schedule index 1
        // and eight bytes of ff.
        QCOMPARE(sent(device, 0x2024, hex("23")), QList<QByteArray>{hex("23 00 01 01 00 01") + QByteArray(8, char(0xFF))});
        QCOMPARE(column(shown->scheduleTable, 2), QStringList{"1"});
        // The deleted row was the last, so the selection goes to the one above, and the editor
        // always has a row to refer to.
        QVERIFY(shown->scheduleTable->item(0, 0)->isSelected());
    }

    // The DALI list: how the four colour bytes show in the table and in the
    // editor (which asks more of a form), and what an unchanged Modify sends.
    void daliColourForms_data()
    {
        QTest::addColumn<QByteArray>("levelAndColour");
        QTest::addColumn<QStringList>("columns");   // Level, Temperature, RGBW
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("sliders");       // level, temperature, white
        QTest::addColumn<QByteArray>("modified");   // what Modify sends back
        // Level 50 is 80. The step 14 is 20: 5740 K in the table and 100 - 20 = 80 on the slider.
        QTest::newRow("5740 K") << hex("50 14 ff ff ff") << QStringList{"80%", "5740", "N/A"} << "Temperature"
                                << "80 80 0" << hex("50 14 ff ff ff");
        // The bytes 64 32 00 0a are levels 100, 50, 0 and 10 and show as the components 255, 127,
        // 0 and 25. The white slider shows the level, 10.
        QTest::newRow("RGBW") << hex("28 64 32 00 0a") << QStringList{"40%", "N/A", "RGBW(255,127,0,25)"} << "RGBW"
                              << "40 0 10" << hex("28 64 32 00 0a");
        // A setting left as shown goes back as read, also one the inputs cannot show.
        QTest::newRow("mixed") << hex("1e 14 20 ff 30") << QStringList{"30%", "5740", "N/A"} << "Brightness Level"
                               << "30 0 0" << hex("1e 14 20 ff 30");
        // The table and the slider say 100, while an unchanged Modify still sends the 96 that was
        // read.
        QTest::newRow("level 150") << hex("96 ff ff ff ff") << QStringList{"100%", "N/A", "N/A"}
                                   << "Brightness Level" << "100 0 0" << hex("96 ff ff ff ff");
    }

    void daliColourForms()
    {
        QFETCH(QByteArray, levelAndColour);
        const QByteArray head = hex("00 00 01 01 00 00 01");
        answerList(0x1BA9, {head + levelAndColour}, 8, 12);
        auto page = openList<LightScheduleTemplate8>(0x1BA9);
        auto shown = ListAccess::of(page.get());
        QFETCH(QStringList, columns);
        QCOMPARE(PageFixture::rows(shown->scheduleTable),
                 (QList<QStringList>{QStringList{"1", "Ch1", "1", "Time At Point 00:00", "Sun;"} + columns}));
        QCOMPARE(shown->configGroup->title(), QStringLiteral("Schedule 1"));
        QFETCH(QString, form);
        // For the colour bytes 14 20 ff 30 the table gives a temperature, as the first byte is
        // one. The editor ticks "Brightness Level", because it wants the other three to be ff
        // before it calls the setting a temperature.
        QRadioButton *checked = shown->brightnessForm->isChecked() ? shown->brightnessForm
                                : shown->temperatureForm->isChecked() ? shown->temperatureForm : shown->colourForm;
        QCOMPARE(checked->text(), form);
        QTEST(QStringLiteral("%1 %2 %3")
                  .arg(shown->brightnessSlider->value())
                  .arg(shown->temperatureSlider->value())
                  .arg(shown->whiteSlider->value()),
              "sliders");
        // Temperature and white take input only under their own form; the level belongs to each of
        // the three.
        QCOMPARE(shown->temperatureSlider->isEnabled(), form == "Temperature");
        QCOMPARE(shown->whiteSlider->isEnabled(), form == "RGBW");
        QVERIFY(shown->brightnessSlider->isEnabled());
        if (form == "RGBW")
            QCOMPARE(shown->colourSwatch->palette().color(QPalette::Window), QColor(255, 127, 0));
        if (form == "Temperature")
            QCOMPARE(shown->temperatureLabel->text(), QStringLiteral("5740(Kelvin)"));

        device->clearRequests();
        QCOMPARE(press(shown->modifyButton, page.get()), QStringList{"Success!"});
        QFETCH(QByteArray, modified);
        // One record of twelve bytes: length byte 27.
        QCOMPARE(sent(device, 0x2024, hex("23")), QList<QByteArray>{hex("23 00 01 01") + head + modified});
    }

    // The level or the colour the user moved away and back goes out as the
    // code of what its slider shows, also where the record held bytes the
    // slider cannot show; untouched, both go back as held.
    void daliLightTouchedGoesOutAsShown_data()
    {
        QTest::addColumn<QByteArray>("levelAndColour");
        QTest::addColumn<QString>("moved");        // the slider moved away and back
        QTest::addColumn<QByteArray>("modified");
        // Only the level was touched, so 150 becomes 64 (100) while the temperature step 14 goes
        // back as held.
        QTest::newRow("level 150 re-entered as 100") << hex("96 14 ff ff ff") << "level" << hex("64 14 ff ff ff");
        // The step 96 is 150, past the slider, which stands at its lower end 0. Re-entered there
        // it goes out as 100 - 0 = 64.
        QTest::newRow("temperature past the slider re-entered")
            << hex("50 96 ff ff ff") << "temperature" << hex("50 64 ff ff ff");
        // With nothing moved both bytes past the sliders stay 96.
        QTest::newRow("untouched") << hex("96 96 ff ff ff") << QString() << hex("96 96 ff ff ff");
    }

    void daliLightTouchedGoesOutAsShown()
    {
        QFETCH(QByteArray, levelAndColour);
        QFETCH(QString, moved);
        const QByteArray head = hex("00 00 01 01 00 00 01");
        answerList(0x1BA9, {head + levelAndColour}, 8, 12);
        auto page = openList<LightScheduleTemplate8>(0x1BA9);
        auto shown = ListAccess::of(page.get());
        QVERIFY(shown->temperatureForm->isChecked());
        QSlider *slider = moved == "level" ? shown->brightnessSlider : shown->temperatureSlider;
        const int before = slider->value();
        // The first key must lead away from the end the slider stands at, or it would not move.
        // The level stands at its maximum, so it goes left and back; the temperature stands at its
        // minimum and goes right and back.
        if (!moved.isEmpty()) {
            // At an end of its range: away from it and back.
            const bool atTop = before == slider->maximum();
            QTest::keyClick(slider, atTop ? Qt::Key_Left : Qt::Key_Right);
            // Makes sure the slider really moved; otherwise the row would only repeat the
            // untouched case.
            QVERIFY(slider->value() != before);
            QTest::keyClick(slider, atTop ? Qt::Key_Right : Qt::Key_Left);
        }
        QCOMPARE(slider->value(), before);
        device->clearRequests();
        QCOMPARE(press(shown->modifyButton, page.get()), QStringList{"Success!"});
        QFETCH(QByteArray, modified);
        QCOMPARE(sent(device, 0x2024, hex("23")), QList<QByteArray>{hex("23 00 01 01") + head + modified});
    }

    // A key or a wheel turn at a slider's end over a byte past it: the
    // colour temperature's warm end over 150 (read as 800 K) or 254, the white's
    // maximum over 207. The slider is touched, so its label and Modify say
    // what it holds, 2700 K (byte 100) or 100, also after the Modify.
    void daliSliderTouchedAtItsEnd_data()
    {
        QTest::addColumn<bool>("white");
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("colour");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("modified");
        // The label follows 6500 - 38 * step: 150 gives 800, and the slider's lower end, step 100,
        // gives 2700.
        for (const auto &key : PageFixture::keysPastEnd(false))
            QTest::addRow("temperature %s", key.first) << false << int(key.second) << hex("96 ff ff ff")
                                                       << "800(Kelvin)" << "2700(Kelvin)" << hex("64 ff ff ff");
        // Byte 254: the formula's kelvin is below zero, no kelvin; the step is said.
        for (const auto &key : PageFixture::keysPastEnd(false))
            QTest::addRow("temperature step 254 %s", key.first) << false << int(key.second) << hex("fe ff ff ff")
                                                                << "step 254" << "2700(Kelvin)" << hex("64 ff ff ff");
        // cf is 207. The key at the upper end turns it into 64 (100); the levels of red, green and
        // blue, 0a 14 1e, were not touched and stay.
        for (const auto &key : PageFixture::keysPastEnd(true))
            QTest::addRow("white %s", key.first)
                << true << int(key.second) << hex("0a 14 1e cf") << "207" << "100" << hex("0a 14 1e 64");
    }

    void daliSliderTouchedAtItsEnd()
    {
        QFETCH(bool, white);
        QFETCH(int, key);
        QFETCH(QByteArray, colour);
        QFETCH(QString, read);
        QFETCH(QString, shown);
        QFETCH(QByteArray, modified);
        const QByteArray head = hex("00 00 01 01 00 00 01");
        answerList(0x1BA9, {head + hex("50") + colour}, 8, 12);
        auto page = openList<LightScheduleTemplate8>(0x1BA9);
        auto probe = ListAccess::of(page.get());
        // The colour bytes alone choose the form, and the slider under test is enabled only in its
        // own.
        QVERIFY((white ? probe->colourForm : probe->temperatureForm)->isChecked());
        QSlider *slider = white ? probe->whiteSlider : probe->temperatureSlider;
        QLabel *label = white ? probe->whiteLabel : probe->temperatureLabel;
        QCOMPARE(label->text(), read);
        const int held = slider->value();
        PageFixture::pressSlider(slider, Qt::Key(key));
        // The position does not change, so the new label below can come only from the touch.
        QCOMPARE(slider->value(), held);
        QTRY_COMPARE(label->text(), shown);
        device->clearRequests();
        QCOMPARE(press(probe->modifyButton, page.get()), QStringList{"Success!"});
        QCOMPARE(sent(device, 0x2024, hex("23")), QList<QByteArray>{hex("23 00 01 01") + head + hex("50") + modified});
        QCOMPARE(label->text(), shown);
    }

    void daliAddTakesThePickedColourAndTheLevel()
    {
        // Schedules 1 and 3 of channel 2; the device holds up to 8 a channel.
        answerList(33102, {hex("01 00 02 02 00 1e 02 32 ff ff ff ff") + hex("01 02 02 02 00 1e 02 32 ff ff ff ff")},
                   8, 12);
        auto page = openList<LightScheduleTemplate8>(33102);
        auto shown = ListAccess::of(page.get());
        QCOMPARE(PageFixture::rows(shown->scheduleTable).size(), 2);
        editSunsetBefore(shown->editor);
        shown->colourForm->click();
        QVERIFY(shown->whiteSlider->isEnabled());
        // Hands the colour over directly, in place of a choice in a colour dialog.
        page->pickColour(QColor(255, 127, 0));
        shown->whiteSlider->setValue(25);
        shown->brightnessSlider->setValue(60);
        device->clearRequests();
        QCOMPARE(press(shown->addButton, page.get()), QStringList{"Success!"});
        // Schedule 2, the free number; 127 of 255 is 50 %, rounded up.
        QCOMPARE(sent(device, 0x2024, hex("23")),
                 QList<QByteArray>{hex("23 00 01 01 01 01 03 02 00 1e 3e 3c 64 32 00 19")});
        // The new row stands last although its number 2 lies between the 1 and the 3 already
        // there. White 25 shows as the component 63: 25 * 255 / 100 is 63.75, cut.
        QCOMPARE(PageFixture::rows(shown->scheduleTable).last(),
                 (QStringList{"2", "Ch2", "2", "Sunset Before 00:30", "Mon;Tues;Wed;Thur;Fri;", "60%", "N/A",
                              "RGBW(255,127,0,63)"}));
        QCOMPARE(shown->configGroup->title(), QStringLiteral("Schedule 2"));
        // Another form drops the colour and the white.
        shown->brightnessForm->click();
        // The white is set back to 0 and not merely disabled, so a colour left over cannot return
        // with a later save.
        QCOMPARE(shown->whiteSlider->value(), 0);
        QCOMPARE(shown->whiteLabel->text(), QStringLiteral("0"));
        QVERIFY(!shown->whiteSlider->isEnabled());
        QCOMPARE(shown->colourSwatch->palette().color(QPalette::Window), QColor(Qt::black));
        // The level is common to the three forms and survives the change.
        QCOMPARE(shown->brightnessSlider->value(), 60);
    }

    // A read that fails after a record in another form was shown leaves no
    // form of that record ticked: the editor is back at rest, the level form
    // ticked, the colour sliders taking no input.
    void aFailedReadPutsTheFormBackAtRest_data()
    {
        QTest::addColumn<QByteArray>("levelAndColour");
        QTest::addColumn<QString>("form");
        QTest::newRow("temperature") << hex("50 14 ff ff ff") << "Temperature";
        QTest::newRow("RGBW") << hex("28 64 32 00 0a") << "RGBW";
    }

    void aFailedReadPutsTheFormBackAtRest()
    {
        QFETCH(QByteArray, levelAndColour);
        answerList(0x1BA9, {hex("00 00 01 01 00 00 01") + levelAndColour}, 8, 12);
        auto page = openList<LightScheduleTemplate8>(0x1BA9);
        auto shown = ListAccess::of(page.get());
        QFETCH(QString, form);
        QRadioButton *read = form == "Temperature" ? shown->temperatureForm : shown->colourForm;
        QVERIFY(read->isChecked());
        // From now on a read is refused with f5 where f8 would be the good status. The first read
        // has already succeeded, so the page holds a record to get rid of.
        device->setResponder(0x2024, [](const QByteArray &request) {
            return uchar(contentOf(request).at(0)) == 0x23 ? hex("23 00 f8") : hex("22 ff f5");
        });
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(shown->scheduleTable->rowCount(), 0);
        // The temperature or RGBW button was ticked by the earlier record; it has to give way to
        // the brightness form even though no new record came.
        QVERIFY(!read->isChecked());
        QVERIFY(shown->brightnessForm->isChecked());
        QVERIFY(!shown->temperatureSlider->isEnabled());
        QVERIFY(!shown->whiteSlider->isEnabled());
        QCOMPARE(shown->temperatureSlider->value(), 0);
        QCOMPARE(shown->whiteSlider->value(), 0);
    }

    // A list whose read failed knows no numbers in use: Add and Save refuse.
    void listWritesNothingBeforeAGoodRead()
    {
        answerList(0x1BA9, {QByteArray()}, 8, 12);
        // The get refused; a save would be answered.
        device->setResponder(0x2024, [](const QByteArray &request) {
            // Saves would be accepted, so an Add that went out would be seen as a request and not
            // hidden by a silent device.
            return uchar(contentOf(request).at(0)) == 0x23 ? hex("23 00 f8") : hex("22 ff f5");
        });
        auto page = openList<LightScheduleTemplate8>(0x1BA9);
        auto shown = ListAccess::of(page.get());
        // None was read, so nothing of a schedule takes input.
        QVector<QWidget *> inputs = shown->editor->inputs();
        // Adds the inputs that lie outside the shared editor, so that the check covers the
        // channel, the level, the forms and the schedule numbers as well.
        inputs << shown->channelEdit << shown->brightnessSlider << shown->brightnessForm << shown->colourForm;
        for (QRadioButton *button : shown->scheduleButtons)
            inputs << button;
        QCOMPARE(liveInputs(inputs), QStringList());
        // Setting values from code works on disabled widgets, too. With channel, mode and day
        // filled in, the only reason left to refuse is the missing read.
        shown->channelEdit->setText("1");
        shown->editor->modeCombo->setCurrentIndex(0);
        shown->editor->dayBoxes.at(0)->setChecked(true);
        device->clearRequests();
        QCOMPARE(press(shown->addButton, page.get()),
                 QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
        QCOMPARE(sent(device, 0x2024).size(), 0);
    }

    // A channel comment that timed out leaves none of the rows read before
    // it (the list stands only whole): Add, Modify and Delete refuse.
    void listWritesNothingAfterACommentTimeOut()
    {
        answerList(0x80AF, {hex("00 00 01 01 00 00 01 32 ff ff") + hex("01 00 01 01 00 00 01 32 ff ff")}, 2);
        // Channel 1's comment is answered and channel 2's is not, so the read stops with one
        // comment in hand.
        device->setSilentWhen(0xF00E, [](const QByteArray &content) { return !content.isEmpty() && content.at(0) == 2; });
        auto page = openList<LightScheduleTemplate5>(0x80AF);
        auto shown = ListAccess::of(page.get());
        QCOMPARE(shown->scheduleTable->rowCount(), 0);
        shown->editor->modeCombo->setCurrentIndex(0);
        shown->editor->dayBoxes.at(0)->setChecked(true);
        device->clearRequests();
        const QStringList refused{"Data have not been read yet,it can not be modified,Please read again!"};
        // The three buttons give the same refusal: without a list there is no free number, no
        // shown row and no record to delete.
        QCOMPARE(press(shown->addButton, page.get()), refused);
        QCOMPARE(press(shown->modifyButton, page.get()), refused);
        QCOMPARE(press(shown->deleteButton, page.get()), refused);
        QCOMPARE(sent(device, 0x2024).size(), 0);
    }

    // The schedule selector holds still during the first read: a key pressed
    // on it then changes nothing, and the read shows schedule 1.
    void theScheduleSelectorWaitsForTheFirstRead()
    {
        records = hex("00 00 80 01 01 01 00 7f 64");
        answer(424);
        // Slows the replies so that the read is still running when the key below is pressed; the
        // isThreadRunning() check confirms it.
        device->setReplyDelay(200);
        std::unique_ptr<ChannelSchedulePage> opened = create("LightScheduleTemplate0");
        opened->setDeviceContext(1, 2, 424, QStringLiteral("1-2-Module"), QStringLiteral("X"), QString());
        opened->show();
        opened->refresh();
        auto shown = probe(opened.get());
        QVERIFY(opened->isThreadRunning());
        QVERIFY(!shown->scheduleCombo->isEnabled());
        shown->scheduleCombo->setFocus();
        // End would move an enabled combo to its last schedule. The index checked after the read
        // shows that it did not arrive.
        QTest::keyClick(shown->scheduleCombo, Qt::Key_End);
        QVERIFY(waitIdle(opened.get()));
        device->setReplyDelay(0);
        QVERIFY(shown->scheduleCombo->isEnabled());
        QCOMPARE(shown->scheduleCombo->currentIndex(), 0);
        QCOMPARE(shown->editor->title(), QStringLiteral("Schedule 1"));
        // Channel 1 has an enabled record under schedule 1; channel 2 has none and is listed as
        // "Disable" rather than left out.
        QCOMPARE(column(shown->scheduleTable, 2), (QStringList{"Enable", "Disable"}));
    }

    // Schedule 2 picked while channel 2's comment goes unanswered shows no
    // rows; picked again from the same item, it is read and shown; read
    // well, the same pick asks nothing.
    void aScheduleWhoseReadFailedIsReadWhenPickedAgain()
    {
        channels = 3;
        // Schedule 1 is set for channel 1 only and schedule 2 for channel 3 only, so the enable
        // column tells which schedule the table shows.
        records = hex("00 00 80 01 01 01 00 7f 64") + hex("02 01 80 02 01 00 00 01 64");
        answer(424);
        std::unique_ptr<ChannelSchedulePage> opened = openPage("LightScheduleTemplate0", 424);
        auto shown = probe(opened.get());
        device->setSilentWhen(0xF00E, [](const QByteArray &content) { return content.startsWith(char(2)); });
        QSignalSpy said(opened.get(), &MyDialog::signalsMessage);
        PageFixture::pick(shown->scheduleCombo, 1);
        QVERIFY(waitIdle(opened.get()));
        QCOMPARE(messages(said), QStringList{"Get 2th Channel Comment (Time Out)!"});
        QCOMPARE(shown->scheduleTable->rowCount(), 0);
        QCOMPARE(liveInputs(shown->editor->inputs()), QStringList());
        // Takes the silence away again, so the next read can succeed.
        device->setSilentWhen(0xF00E, nullptr);
        device->clearRequests();
        said.clear();
        // The combo already stands at this item. The pick must start a read nonetheless, because
        // the last one of this schedule failed.
        PageFixture::pick(shown->scheduleCombo, 1);
        QVERIFY(waitIdle(opened.get()));
        QCOMPARE(messages(said), QStringList());
        // All three comments are asked for again, also channel 1's, which the failed read had got;
        // nothing of that read is reused.
        QCOMPARE(sent(device, 0xF00E), (QList<QByteArray>{hex("01"), hex("02"), hex("03")}));
        QCOMPARE(shown->editor->title(), QStringLiteral("Schedule 2"));
        QCOMPARE(column(shown->scheduleTable, 2), (QStringList{"Disable", "Disable", "Enable"}));
        // Lets pending events run before the editor is checked, so an input that is disabled a
        // moment after the read would be noticed.
        QTest::qWait(20);
        QVERIFY(shown->editor->enableBox->isEnabled());
        QVERIFY(shown->editor->modeCombo->isEnabled());
        QVERIFY(shown->editor->dayBoxes.at(0)->isEnabled());
        device->clearRequests();
        // This time the schedule is on show and was read well, so the same pick sends nothing.
        PageFixture::pick(shown->scheduleCombo, 1);
        QVERIFY(waitIdle(opened.get()));
        QCOMPARE(device->requests().size(), 0);
    }

    void saveHitsTheScheduleShownAfterASortAndAScheduleChange()
    {
        channels = 3;
        // Channel 1 has schedule 1 enabled; channel 3 schedule 2.
        records = hex("00 00 80 01 01 01 00 7f 64") + hex("02 01 80 02 01 00 00 01 64");
        answer(424);
        std::unique_ptr<ChannelSchedulePage> opened = openPage("LightScheduleTemplate0", 424);
        auto shown = probe(opened.get());
        QCOMPARE(column(shown->scheduleTable, 2), (QStringList{"Enable", "Disable", "Disable"}));
        // Sorted by channel descending, the top row is channel 3.
        shown->scheduleTable->sortItems(0, Qt::DescendingOrder);
        // After the sort table row 0 is channel 3, so a save that used the row number as the
        // channel index would hit channel 1.
        clickRow(shown->scheduleTable, 0);
        QCOMPARE(shown->scheduleTable->item(0, 0)->text(), QStringLiteral("3"));
        editSunsetBefore(shown->editor);
        shown->editor->statusCombo->setCurrentIndex(1);
        // A schedule change while a save runs is read when it is done; the
        // save goes to schedule 1 of channel 3, the data shown.
        device->clearRequests();
        // Keeps the save waiting for its answer long enough for the schedule change below to fall
        // into it.
        device->setReplyDelay(300);
        shown->editor->saveButton->click();
        // The qualified call uses QComboBox's own setCurrentIndex(), whatever ThreadComboBox
        // declares. activated() is emitted by hand, since QComboBox sends it only for a choice by
        // the user.
        shown->scheduleCombo->QComboBox::setCurrentIndex(1);
        emit shown->scheduleCombo->activated(1);
        QVERIFY(waitIdle(opened.get()));
        device->setReplyDelay(0);
        // The read of schedule 2 starts only after the save has ended, so the page may be idle for
        // a moment in between. The test waits for the 22 request first and then for the job to
        // finish.
        QTRY_VERIFY(!sent(device, 0x2024, hex("22")).isEmpty());
        QVERIFY(waitIdle(opened.get()));
        const QList<QByteArray> saves = sent(device, 0x2024, hex("23"));
        QCOMPARE(saves.size(), 1);
        // Bytes 4 and 5 of the save are channel index 2 and schedule index 0: channel 3, schedule
        // 1, though the combo already names schedule 2.
        QCOMPARE(saves.first().mid(4, 2), hex("02 00"));
        // The re-read shows schedule 2: channel 3's record.
        QCOMPARE(shown->editor->title(), QStringLiteral("Schedule 2"));
        QCOMPARE(column(shown->scheduleTable, 0).size(), 3);
        // The row is looked up by its channel text, so the check does not depend on the order the
        // table has after the read.
        const int row3 = column(shown->scheduleTable, 0).indexOf("3");
        QCOMPARE(shown->scheduleTable->item(row3, 3)->text(), QStringLiteral("Sunrise At Point 00:00"));
    }
};

// Makes main() with a QApplication, which the widgets need; the moc include below belongs to the
// Q_OBJECT class declared in this source file.
QTEST_MAIN(TestLightSchedulePages)
#include "tst_lightschedulepages.moc"
#include "usermark.h"
