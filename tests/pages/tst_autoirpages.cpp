// The built-in IR code data, the automatic IR code dialog and the Auto IR
// Emitter pages against the simulated device: the data's shape and its
// messages, what each button of the dialog sends, the page's job 1, the AC
// target, the packet uploads, and the ready-code table with its project rows
// as sqlite3 reads them.
#include "broadcastsocket.h"
#include "builtinircodes.h"
#include "busrequests.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "ircodelibrary.h"
#include "iremitterautodlg.h"
#include "iremittertemplate1.h"
#include "iremittertemplate2.h"
#include "irreadycodes.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "workingschema.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using B = SimDevice::Behaviour;
using BusRequests::asked;
using BusRequests::contentOf;
using BusRequests::hex;
using BusRequests::sent;

const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
// The type handed to setDeviceContext decides how uploads and saves are cut: 48 payload bytes a
// packet for emitterType, 32 for zigbeeType. The simulated device itself is made with emitterType
// in init() even for the zigbee rows; those rows change just what the page or dialog is told.
constexpr int emitterType = 0x0134;
constexpr int zigbeeType = 0x8032;

// A using-declaration in a struct gives the named member public access, so a test can reach these
// widgets whatever access Page grants them. Probe has no Q_OBJECT, so metaObject() on it is still
// Page's own, which the slot checks in firstJob() rely on.
template<typename Page>
struct Probe : Page
{
    using Page::irCodeTableWidget;
    using Page::irEmitterTableWidget;
    using Page::lineEditTo;
    using Page::comboBoxRemoteDevice;
    using Page::comboBoxRemoteCode;
};

// What sqlite3 itself reads from the working database.
QString sqlite(const QString &statement)
{
    // A separate process sees committed data and nothing else, so what it prints proves that a
    // save was really committed. Columns come separated by "|", rows by a line break, and NULL
    // prints as nothing. Several statements parted by ";" run in order. If sqlite3 can't be
    // started the result is an empty string, not an error.
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {workDatabase.databaseName(), statement});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The length bytes of the requests of operation whose content starts with lead.
QList<int> lengths(const SimDevice *device, quint16 operation, const QByteArray &lead)
{
    // Byte 16 counts 11 more than the content: a 22-byte content gives 33, a full packet of 6
    // header and 48 payload bytes gives 65. The size test comes first so that the byte exists when
    // it is read, and uchar keeps values above 127 from turning negative.
    QList<int> out;
    for (const QByteArray &datagram : device->requests()) {
        if (datagram.size() > 26 && BusRequests::operationOf(datagram) == operation
            && contentOf(datagram).startsWith(lead))
            out << uchar(datagram.at(16));
    }
    return out;
}

// A device that answers the slot table with slot 0 enabled, the AC target
// with target, and the ready codes with the flags and comments given.
void serveEmitter(SimDevice *device, const QByteArray &flags = hex("00 00 00 00 00 00 00"), int target = 0)
{
    // setReply fixes one answer for an operation, setResponder computes it from the request.
    // init() calls this for each test; a test that needs other flags or another target calls it
    // again, or replaces a single responder afterwards.
    device->setReply(0xD914, hex("f8 01 40"));
    device->setReply(0xD916, hex("f8 00 00 01 00 41"));
    device->setReply(0xD90C, hex("f8 00 00 00") + QByteArray("c").leftJustified(10, '\0'));
    device->setReply(0xD978, hex("01 90 00 64"));
    // A read starts with 0x36 and gets the target back; another lead, such as the save's 0x37, is
    // repeated and followed by F8. The lead must be repeated, because the page takes an answer
    // with a different lead as no answer to its save. The target is captured by value since the
    // responder outlives this call.
    device->setResponder(0x2024, [target](const QByteArray &request) {
        const QByteArray content = contentOf(request);
        return content.startsWith(char(0x36)) ? hex("36") + char(target) : content.left(1) + char(0xF8);
    });
    // Lead 0x07 asks for the flags and lead 0x05 plus a kind code for that kind's comment;
    // anything else is answered with a bare F8. The flags stand at kind code minus 1, so "00 00 01
    // 00 00 00 00" enables kind 3, the TV. Kind 3's comment is "k3", filled with NULs to 20 bytes.
    // The second flag belongs to code 2, which has no row in the table.
    device->setResponder(0xD906, [flags](const QByteArray &request) {
        const QByteArray content = contentOf(request);
        if (content.startsWith(char(0x07)))
            return hex("f8 00 00 00") + flags;
        if (content.startsWith(char(0x05)))
            return hex("f8 00 00 00") + ("k" + QByteArray::number(uchar(content.at(1)))).leftJustified(20, '\0');
        return hex("f8");
    });
}

// A ready code's comment typed into its row's editor, as the user does.
template<class Page>
void typeComment(Page &page, int row, const QString &text)
{
    // The row's editors are there after the click has been handled, so the slot is called before
    // the cell widget is fetched. The qualified item() picks QTableWidget's own function whatever
    // MultiListCtrl declares under that name.
    page.irCodeTableWidgetItemClicked(page.irCodeTableWidget->QTableWidget::item(row, 0));
    auto *editor = qobject_cast<QLineEdit *>(page.irCodeTableWidget->cellWidget(row, 1));
    // A missing editor and a widget of another class both end here, since qobject_cast gives null
    // for either. QVERIFY returns from this helper alone: the calling test goes on, already marked
    // as failed.
    QVERIFY(editor);
    PageFixture::typeInto(editor, text);
}

// A ready code's room picked in its row's editor, as the user does.
template<class Page>
void pickRoom(Page &page, int row, int roomId)
{
    // Column 3 holds the room, column 1 the comment, and both get their editors through the same
    // click slot.
    page.irCodeTableWidgetItemClicked(page.irCodeTableWidget->QTableWidget::item(row, 0));
    auto *rooms = qobject_cast<QComboBox *>(page.irCodeTableWidget->cellWidget(row, 3));
    QVERIFY(rooms);
    // The entries carry the room id as text, so the lookup goes by id and not by the shown name or
    // the position. Room 5, the Bedroom, is the fourth of the project's rooms, which is why an
    // index can't stand in for the id.
    PageFixture::pick(rooms, rooms->findData(QString::number(roomId)));
}

// Each test on the database as the program's first start makes it, with the
// rooms of the project.
void createTables()
{
    // The database must be open before the rooms can be written to it. Id 4 is left out on purpose
    // of the data: ids and list positions then differ, and a mix-up of the two shows in the room
    // columns that the tests compare.
    TestEnv::openProgramDatabase();
    QVERIFY(PageFixture::projectRooms({{1, QStringLiteral("Hall")}, {2, QStringLiteral("Lounge")},
                                       {3, QStringLiteral("Study")}, {5, QStringLiteral("Bedroom")}}));
}

template<typename Page>
bool openAndRead(Page &page, int type = emitterType)
{
    // The context comes before refresh(), because the read goes to the device it names. Subnet 1
    // and device 2 must match the numbers the simulated device was made with in init(), or nothing
    // answers. The result tells whether the page came to rest; what was read or reported is for
    // the caller to check.
    page.setDeviceContext(1, 2, type, QStringLiteral("1-2-Emitter"), QStringLiteral("X"), QString());
    page.show();
    page.refresh();
    return waitIdle(&page);
}

// The dialog on one brand of a kind.
void chooseBrand(IREmitterAutoDlg &dialog, int kind, const QString &brand, int type = emitterType)
{
    // The kind is set before the brand is looked up because the brand list depends on it. A brand
    // that isn't in the list makes findText give -1, which leaves the combo box without a
    // selection instead of failing here.
    dialog.setDeviceContext(1, 2, type, QStringLiteral("1-2-Emitter"), QStringLiteral("X"), QString());
    dialog.setDeviceKind(kind);
    dialog.comboBoxBrand->setCurrentIndex(dialog.comboBoxBrand->findText(brand));
}

// Presses a button and waits until the work it started is over. A disabled button ignores click(),
// and a test that must look at the dialog in the middle of a send can't use this helper;
// autoSend() and the held test send press the button directly.
void click(IREmitterAutoDlg &dialog, QPushButton *button)
{
    button->click();
    QVERIFY(waitIdle(&dialog));
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, not just around each function, so every
// row starts with a fresh database, bus and simulated device and no row depends on another. A slot
// whose name ends in _data supplies the rows of the slot without that ending.
class TestAutoIrPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

private slots:
    void initTestCase() { PageFixture::prepare(); }

    void init()
    {
        // The order matters: the project's tables come first, then the bus, and the device last,
        // since it needs the port the bus was opened on. The fixed answer to EFFD is set here
        // because the pages ask that before anything else, as the request order in firstJob()
        // shows.
        createTables();
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, emitterType, this);
        device->setReply(0xEFFD, QByteArray("Kez V1.10"));
        serveEmitter(device);
    }

    void cleanup()
    {
        // The pages and dialogs are locals of the test functions and are gone by now, so nothing
        // still talks to the device when it is deleted and the sockets are closed.
        delete device;
        busSocket.closeSockets();
    }

    // ------------------------------------------------------------ the data

    void dataShape_data()
    {
        // rowLength is the room for code set numbers in one brand's row, largest the longest list
        // a brand really has, and sum the lists of all brands added up. For TV the largest list
        // fills its row (2161 of 2161); for AC it stays below (1011 of 1029). There is no row for
        // kind 2, which has no data of its own.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("brands");
        QTest::addColumn<int>("rowLength");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("recordLength");
        QTest::addColumn<int>("largest");
        QTest::addColumn<int>("sum");
        QTest::newRow("AC") << 1 << 511 << 1029 << 1200 << 79 << 1011 << 25913;
        QTest::newRow("TV") << 3 << 1090 << 2161 << 13810 << 57 << 2161 << 16231;
        QTest::newRow("TVBOX") << 4 << 1872 << 550 << 8780 << 51 << 550 << 10198;
        QTest::newRow("IPTV") << 5 << 143 << 239 << 235 << 55 << 230 << 972;
        QTest::newRow("DVD") << 6 << 615 << 1301 << 3430 << 43 << 1301 << 12940;
        QTest::newRow("PJT") << 7 << 165 << 111 << 252 << 49 << 111 << 1960;
    }

    void dataShape()
    {
        QFETCH(int, kind);
        QFETCH(int, brands);
        QFETCH(int, rowLength);
        QFETCH(int, records);
        QFETCH(int, recordLength);
        QFETCH(int, largest);
        QFETCH(int, sum);
        // The count and the list of entries must agree, because an entry's position is the brand
        // number with which codeCount() and codeSetNumber() are asked.
        QCOMPARE(BuiltInIRCodes::brandCount(kind), brands);
        QCOMPARE(BuiltInIRCodes::brandEntries(kind).size(), brands);
        QCOMPARE(BuiltInIRCodes::rowLength(kind), rowLength);
        QCOMPARE(BuiltInIRCodes::codeSetCount(kind), records);
        QCOMPARE(BuiltInIRCodes::recordLength(kind), recordLength);
        int total = 0;
        int most = 0;
        int past = 0;
        QSet<int> pastNumbers;
        // Brands and code set numbers count from 0, but a brand's sequences count from 1. This
        // walk visits each sequence of each brand once, so total is the sum of all lists and most
        // the longest one.
        for (int brand = 0; brand < brands; ++brand) {
            const int count = BuiltInIRCodes::codeCount(kind, brand);
            QVERIFY(count >= 1 && count <= rowLength);
            total += count;
            most = qMax(most, count);
            for (int sequence = 1; sequence <= count; ++sequence) {
                const int number = BuiltInIRCodes::codeSetNumber(kind, brand, sequence);
                // A number is normally an index into the kind's records. The AC rows may also name
                // numbers up to 1999 although their table ends at 1199, so they get the wider
                // bound, and the block below counts how many do.
                QVERIFY(number >= 0 && number < (kind == 1 ? 2000 : records));
                if (number >= records) {
                    ++past;
                    pastNumbers.insert(number);
                }
            }
        }
        QCOMPARE(total, sum);
        QCOMPARE(most, largest);
        // Only AC rows name code sets past their table: 803 of them, 800 numbers from 1200.
        QCOMPARE(past, kind == 1 ? 803 : 0);
        // The numbers past the AC table lie in 1200 to 1999, which is 800 values. A set of 800
        // therefore means that each of them occurs, and the 803 finds contain three repeats.
        QCOMPARE(pastNumbers.size(), kind == 1 ? 800 : 0);
        // The edges: sequence 0 isn't a sequence and gives -1, a brand one past the last has 0
        // codes, and a record one past the last is empty. The last valid record still has its full
        // length.
        QCOMPARE(BuiltInIRCodes::codeSetNumber(kind, 0, 0), -1);
        QCOMPARE(BuiltInIRCodes::codeCount(kind, brands), 0);
        QVERIFY(BuiltInIRCodes::record(kind, records).isEmpty());
        QCOMPARE(BuiltInIRCodes::record(kind, records - 1).size(), recordLength);
        if (kind == 1) {
            int empty = 0;
            int longest = 0;
            for (int k = 0; k < records; ++k) {
                const QByteArray record = BuiltInIRCodes::record(kind, k);
                // The addition binds first, then the comparison, then the choice, so this adds 1
                // for a record equal to 02 00 00 and 76 zero bytes, 79 bytes in all. With 705 of
                // 1200 records like that, 495 hold something else.
                empty += record == hex("02 00 00") + QByteArray(76, '\0') ? 1 : 0;
                // The first byte of an AC record is the number of data bytes after it. The
                // largest, 75, still ends inside the 79-byte record, so the stored data never
                // meets the length check at the end of messagesOfCodeSets().
                longest = qMax(longest, int(uchar(record.at(0))));
            }
            QCOMPARE(empty, 705);
            QCOMPARE(longest, 75);
            // Code set 1200 is the first one past the AC table. It gives an empty message, which
            // the dialog turns into a failure without sending; dialogRefusals() shows that with
            // code set 1999.
            QCOMPARE(BuiltInIRCodes::buildTestMessage(1, 1200), QByteArray());
        }
    }

    void tellingRows()
    {
        // These starts of brand 0 are used by other tests: 1038 and 1016 are the first and fifth
        // AC codes that dialogSteps() sends, and 13645 is the TV code that dialogSave() stores. If
        // the data changes, those tests change with it.
        const struct { int kind; int count; QList<int> first; } rows[] = {
            {1, 40, {1038, 1035, 1034, 1032, 1016}},
            {3, 36, {13645, 13646, 13647}},
            {5, 5, {0, 33, 56, 61, 17}},
            {7, 22, {246, 243, 83, 84, 85}},
        };
        for (const auto &row : rows) {
            QCOMPARE(BuiltInIRCodes::codeCount(row.kind, 0), row.count);
            for (int i = 0; i < row.first.size(); ++i)
                QCOMPARE(BuiltInIRCodes::codeSetNumber(row.kind, 0, i + 1), row.first.at(i));
        }
        const struct { int kind; int number; const char *name; } names[] = {
            {1, 0, "MIDEA"}, {1, 1, "TOSHIBA"}, {1, 7, "LG"}, {1, 38, "TOSHIBA 2"}, {3, 0, "CHANGHONG"},
            {3, 2, "TCL"}, {3, 10, "PANASONIC"}, {3, 11, "PANASONIC 2"}, {4, 3, "SHANGHAI / ORIENTAL CABLE"},
            // Kinds without data of their own list the AC brands.
            {0, 0, "MIDEA"}, {2, 38, "TOSHIBA 2"}, {99, 7, "LG"}};
        for (const auto &name : names) {
            // value() gives a default-made entry for a position outside the list, so a list that
            // is too short fails the comparison instead of ending the program. "TOSHIBA 2" and
            // "PANASONIC 2" are second entries of a name that came earlier in the file.
            const QVector<BrandEntry> entries = BuiltInIRCodes::brandEntries(name.kind);
            QCOMPARE(entries.value(name.number).number, name.number);
            QCOMPARE(entries.value(name.number).name, QString::fromLatin1(name.name));
        }
    }

    void brandNames_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("names");
        const QByteArray head = "<?xml version=\"1.0\"?>\r\n<general>\r\n\t<ARC>\r\n";
        // The text after "(" up to the next ")" is the name, or up to the end when no ")" follows:
        // "Ab(cd ef" gives CD EF and "(a)b)" gives A. Without a bracket the whole text counts,
        // trimmed and in capitals. An empty item gives an empty name but keeps its place, since
        // the numbers after it depend on it.
        QTest::newRow("forms") << head + "\t\t<item>TCL(TCL)</item>\r\n\t\t<item>Ab(cd ef</item>\r\n"
                                         "\t\t<item>  x  </item>\r\n\t\t<item/>\r\n\t\t<item>(a)b)</item>\r\n"
                                         "\t</ARC>\r\n</general>\r\n"
                               << QStringList{"TCL", "CD EF", "X", "", "A"};
        // Numbered by file order; text between items takes no place, any element does.
        QTest::newRow("duplicates") << head + "<item>Sony</item>text<item>(sony)</item><x>SONY</x>"
                                              "<item>Sony 2</item></ARC></general>"
                                    << QStringList{"SONY", "SONY 2", "SONY 3", "SONY 2"};
        // The closing tag of the root is missing. Although the item before it could be read, the
        // result is an empty list and not a partial one, so brand numbers are never built on half
        // a file.
        QTest::newRow("not well-formed") << head + "<item>Sony</item></ARC>" << QStringList{};
        QTest::newRow("no element") << QByteArray("<general><TV><item>A</item></TV></general>") << QStringList{};
        // The ARC element is looked for directly below the root; here it sits one level deeper,
        // inside x, and isn't used.
        QTest::newRow("not the first child") << QByteArray("<general><x><ARC><item>A</item></ARC></x></general>")
                                             << QStringList{};
    }

    void brandNames()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, names);
        QStringList shown;
        int position = 0;
        // The number must equal the position, because it selects the brand's row in the code
        // table. In the duplicates row the last item already reads SONY 2 and is the first with
        // that text, so it gets no suffix; the list then holds SONY 2 twice, and the number alone
        // tells the two apart.
        for (const BrandEntry &entry : BuiltInIRCodes::brandEntries(1, xml)) {
            QCOMPARE(entry.number, position++);
            shown << entry.name;
        }
        QCOMPARE(shown, names);
    }

    void messagesOfCodeSets()
    {
        // An AC message is 30 01, the code set number high byte first (1038 is 04 0E), seven fixed
        // bytes, the data length plus 1, the data, FF and a check byte. Here the data is two zero
        // bytes, hence 03 00 00. The check byte is the sum of all bytes before it modulo 256:
        // 0x165 gives 65.
        QCOMPARE(BuiltInIRCodes::buildTestMessage(1, 1038), hex("30 01 04 0E 19 01 02 01 01 01 01 03 00 00 FF 65"));
        // For kind 2 the save message is the very message that tests the AC code set, check byte
        // included, whereas the TV save further down is the bare record.
        QCOMPARE(BuiltInIRCodes::buildSaveMessage(2, 1038), hex("30 01 04 0E 19 01 02 01 01 01 01 03 00 00 FF 65"));
        // The other kinds send 30 00, the record's first byte, two key bytes, the record's last
        // four bytes and the sum, here 0x2BB and so BB. The record ends in C0 00 20 88, but the
        // message carries E0: a record starting with 04 gets 0x20 set in the first of those four
        // bytes.
        QCOMPARE(BuiltInIRCodes::buildTestMessage(3, 0), hex("30 00 04 11 EE E0 00 20 88 BB"));
        // A record starting with 01 leaves that byte as it is, so 40 BF 00 00 goes out unchanged.
        // The bytes add up to 0x22F, hence 2F.
        QCOMPARE(BuiltInIRCodes::buildTestMessage(3, 13645), hex("30 00 01 1E E1 40 BF 00 00 2F"));
        // A save passes the record unchanged, its tail as stored.
        const QByteArray save = BuiltInIRCodes::buildSaveMessage(3, 0);
        QCOMPARE(save.size(), 57);
        QVERIFY(save.startsWith(hex("04 11 EE")) && save.endsWith(hex("C0 00 20 88")));
        // Kinds 0 and 8 have no message. An empty result stands for "nothing to send", so a caller
        // has to test for it before it makes packets.
        QCOMPARE(BuiltInIRCodes::buildTestMessage(0, 1038), QByteArray());
        QCOMPARE(BuiltInIRCodes::buildSaveMessage(8, 0), QByteArray());

        // Format 10 marks the tail's first byte with 0x08; the test keys by kind.
        const struct { int kind; QByteArray record; QByteArray message; } built[] = {
            {3, hex("0A 12 ED") + QByteArray(50, '\x55') + hex("40 BF 00 00"), hex("30 00 0A 12 ED 48 BF 00 00 40")},
            {4, QByteArray(37, '\x02') + hex("33 CC") + QByteArray(8, '\0') + hex("01 02 03 04"),
             hex("30 00 02 33 CC 01 02 03 04 3B")},
            {5, hex("01 00 00 00 00 66 99") + QByteArray(44, '\0') + hex("00 FF 00 00"),
             hex("30 00 01 66 99 00 FF 00 00 2F")},
            {6, QByteArray(33, '\x01') + hex("10 EF") + QByteArray(4, '\0') + hex("11 22 33 44"),
             hex("30 00 01 10 EF 11 22 33 44 DA")},
            {7, hex("04 00 00 21 DE") + QByteArray(40, '\0') + hex("05 06 07 08"), hex("30 00 04 21 DE 25 06 07 08 6D")},
        };
        // The two key bytes stand at a different place for each kind: at 1 for TV, 37 for TVBOX, 5
        // for IPTV, 33 for DVD and 3 for PJT, counted from 0. Each record here has its kind's full
        // length with the key bytes set at that place, so reading at another kind's place changes
        // the message and its sum.
        for (const auto &row : built)
            QCOMPARE(BuiltInIRCodes::testMessage(row.kind, 0, row.record), row.message);
        // With a length byte of 0 the message still has its frame: the length field reads 01, no
        // data follows, and the total is 14 bytes. The number 0x0102 shows that the high byte goes
        // first.
        const QByteArray none = BuiltInIRCodes::testMessage(1, 0x0102, QByteArray(79, '\0'));
        QCOMPARE(none, hex("30 01 01 02 19 01 02 01 01 01 01 01 FF 54"));
        QByteArray longest(79, '\x01');
        longest[0] = 75;
        // The frame takes 14 bytes, so 75 data bytes make 89. That is more than one packet of 48
        // holds, which is why a single AC test can go out in several packets.
        QCOMPARE(BuiltInIRCodes::testMessage(1, 7, longest).size(), 89);
        // A length past the record is no message.
        QCOMPARE(BuiltInIRCodes::testMessage(1, 7, hex("4F") + QByteArray(78, '\0')), QByteArray());
    }

    // ------------------------------------------------------------ the dialog

    void dialogSteps()
    {
        IREmitterAutoDlg dialog;
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        chooseBrand(dialog, 1, QStringLiteral("MIDEA"));
        // 40 is the number of codes of AC brand 0, the same figure tellingRows() reads from the
        // data.
        QCOMPARE(dialog.labelSequence->text(), QStringLiteral("1/40"));
        QCOMPARE(dialog.labelNote->text(), QStringLiteral("Check if AC turned on."));

        click(dialog, dialog.pushButtonTest);
        // The six bytes before the message are the lead CB, a zero, the message length (0x0010 is
        // 16), the packet's number and the number of packets. With the 16 message bytes the
        // content is 22 bytes long, which the length byte counts as 33.
        QCOMPARE(sent(device, 0xD906),
                 QList<QByteArray>{hex("CB 00 00 10 01 01 30 01 04 0E 19 01 02 01 01 01 01 03 00 00 FF 65")});
        QCOMPARE(lengths(device, 0xD906, hex("CB")), QList<int>{33});
        QCOMPARE(messages(spy).last(), QStringLiteral("Success!"));

        // Previous at 1 goes to the last, Next after the last to 1.
        dialog.currentSequence = 1;
        // Going round in both directions means that Previous and Next need no disabled state at
        // the ends: from 1 of 40 Previous sends code 40, and from there Next sends code 1.
        click(dialog, dialog.pushButtonPrev);
        QCOMPARE(dialog.labelSequence->text(), QStringLiteral("40/40"));
        click(dialog, dialog.pushButtonNext);
        QCOMPARE(dialog.labelSequence->text(), QStringLiteral("1/40"));
        dialog.lineEditLocation->setText(QStringLiteral("5"));
        device->clearRequests();
        click(dialog, dialog.pushButtonGo);
        QCOMPARE(dialog.labelSequence->text(), QStringLiteral("5/40"));
        // tellingRows() gives 1016 as the fifth code of this brand. mid(6) drops the packet
        // header, so the comparison is with the built message itself. The requests were cleared
        // before the press, which makes the first one found the one Go sent.
        const QByteArray fifth = BuiltInIRCodes::buildTestMessage(1, 1016);
        QCOMPARE(sent(device, 0xD906).value(0).mid(6), fifth);
        // Next goes on from the code Go has sent, not from where the dialog was before.
        click(dialog, dialog.pushButtonNext);
        QCOMPARE(dialog.labelSequence->text(), QStringLiteral("6/40"));

        // 41 is one past this brand's 40 codes and "" is the field left empty; both are treated
        // like text that is no number. The label must stay at 6/40 and no datagram may go out, so
        // a typing mistake neither moves the position nor reaches the device.
        for (const char *text : {"0", "-1", "abc", "", "41"}) {
            dialog.lineEditLocation->setText(QLatin1String(text));
            device->clearRequests();
            dialog.pushButtonGo->click();
            QVERIFY(waitIdle(&dialog));
            QCOMPARE(messages(spy).last(), QStringLiteral("Invalid sequence no,please input again!"));
            QCOMPARE(device->requests().size(), 0);
            QCOMPARE(dialog.labelSequence->text(), QStringLiteral("6/40"));
        }

        // A refused packet leaves the numbers.
        device->setBehaviour(0xD906, B::Refuse);
        click(dialog, dialog.pushButtonNext);
        QCOMPARE(messages(spy).last(), QStringLiteral("Failed To Send IR Code!"));
        QCOMPARE(dialog.labelSequence->text(), QStringLiteral("6/40"));
        // The next number stays at 7 as well as the label at 6. Pressing Next again thus tries
        // code 7 once more instead of skipping the code that was refused.
        QCOMPARE(dialog.nextSequence, 7);
    }

    // Save: the record in packets of 48 (32 on Zigbee), then the comment.
    void dialogSave_data()
    {
        // A TV record is 57 bytes: 48 + 9 for the emitter, 32 + 25 on Zigbee.
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("packets");
        QTest::newRow("emitter") << emitterType << QList<int>{48, 9};
        QTest::newRow("zigbee") << zigbeeType << QList<int>{32, 25};
    }

    void dialogSave()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, packets);
        IREmitterAutoDlg dialog;
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        chooseBrand(dialog, 3, QStringLiteral("CHANGHONG"), type);
        QCOMPARE(dialog.labelNote->text(), QStringLiteral("Check if volume decrease."));
        click(dialog, dialog.pushButtonOk);
        // A save packet starts with 03, the kind, the length of the whole record (0x0039 is 57),
        // the packet's number counted from 1, and the number of packets. The length is that of all
        // packets together, so it is the same in each of them.
        const QList<QByteArray> saves = sent(device, 0xD906, hex("03"));
        QCOMPARE(saves.size(), packets.size());
        QByteArray message;
        for (int i = 0; i < saves.size(); ++i) {
            QCOMPARE(saves.at(i).left(6), hex("03 03 00 39") + char(i + 1) + char(packets.size()));
            QCOMPARE(saves.at(i).size() - 6, packets.at(i));
            message += saves.at(i).mid(6);
        }
        QVERIFY(message.startsWith(hex("01 1E E1")) && message.endsWith(hex("40 BF 00 00")));
        // The joined payloads must be the stored record byte for byte. No check byte and no mark
        // is added, unlike in a test message of the same code.
        QCOMPARE(message, BuiltInIRCodes::record(3, 13645));
        // The comment is the brand and the sequence joined by a hyphen, filled with NULs to 20
        // bytes. It goes out after the record, with 0x14 as its length and packet 1 of 1, so the
        // content is 26 bytes and the length byte 37.
        QCOMPARE(sent(device, 0xD906, hex("06")),
                 QList<QByteArray>{hex("06 03 00 14 01 01") + QByteArray("CHANGHONG-1").leftJustified(20, '\0')});
        QCOMPARE(lengths(device, 0xD906, hex("06")), QList<int>{37});
        // The flag is raised once both the record and the comment have been accepted. The page
        // looks at it after the dialog closes to decide whether to read its table again.
        QVERIFY(dialog.codeSaved);
        QCOMPARE(messages(spy).last(), QStringLiteral("Success!"));
    }

    void dialogRefusals()
    {
        // A 28-character comment loses its end.
        {
            IREmitterAutoDlg dialog;
            chooseBrand(dialog, 4, QStringLiteral("SHANGHAI / ORIENTAL CABLE"));
            // The test needs a two-digit sequence: "SHANGHAI / ORIENTAL CABLE-12" is 28 characters
            // long, and the 20 that remain end with the blank after ORIENTAL. Brand 3 of kind 4 is
            // this name, as tellingRows() checks.
            QVERIFY(BuiltInIRCodes::codeCount(4, 3) >= 12);
            dialog.lineEditLocation->setText(QStringLiteral("12"));
            click(dialog, dialog.pushButtonGo);
            click(dialog, dialog.pushButtonOk);
            QCOMPARE(sent(device, 0xD906, hex("06")).value(0).mid(6), QByteArray("SHANGHAI / ORIENTAL "));
        }
        // The limit is 20 bytes, not 20 characters. Each of these letters takes two bytes in
        // UTF-8, so ten of them fill the field and the eleventh and the "-1" fall away. The
        // content starts with the kind; the lead 06 isn't part of it.
        QCOMPARE(IrReadyCodeOps::commentContent(5, QString(11, QChar(0xC4)) + QStringLiteral("-1")),
                 hex("05 00 14 01 01") + QString(10, QChar(0xC4)).toUtf8());

        // No brand, no kind, a code set past the table: nothing sent, failures said.
        const struct { int kind; const char *brand; int go; } rows[] = {
            {1, "NO SUCH BRAND", 0}, {0, "MIDEA", 0}, {1, "MAKER ARC 0002", 2}};
        // The three cases fail for different reasons: the brand has no number in the data, kind 0
        // lists the AC brands but builds no message, and sequence 2 of AC brand 2 is code set 1999
        // while the table has 1200. In each case Test or Go fails first, and then the save must
        // fail too.
        for (const auto &row : rows) {
            device->clearRequests();
            IREmitterAutoDlg dialog;
            QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
            chooseBrand(dialog, row.kind, QStringLiteral("MIDEA"));
            // A brand unknown to the data has to be selectable for the first case, so it is added
            // straight to the combo box through QComboBox's own addItem(). The dialog's data knows
            // nothing of it.
            if (dialog.comboBoxBrand->findText(QLatin1String(row.brand)) < 0) {
                dialog.comboBoxBrand->setEditText(QLatin1String(row.brand));
                dialog.comboBoxBrand->QComboBox::addItem(QLatin1String(row.brand));
            }
            dialog.comboBoxBrand->setCurrentIndex(dialog.comboBoxBrand->findText(QLatin1String(row.brand)));
            if (row.go) {
                QCOMPARE(BuiltInIRCodes::codeSetNumber(1, 2, row.go), 1999);
                dialog.lineEditLocation->setText(QString::number(row.go));
                click(dialog, dialog.pushButtonGo);
            } else {
                click(dialog, dialog.pushButtonTest);
            }
            QCOMPARE(messages(spy).last(), QStringLiteral("Failed To Send IR Code!"));
            // The label is kept before the save so that the check after it covers the failed save
            // alone, whatever the failed test send did to it.
            const QString label = dialog.labelSequence->text();
            click(dialog, dialog.pushButtonOk);
            QCOMPARE(messages(spy).last(), QStringLiteral("Failed To Save IR Code!"));
            QCOMPARE(dialog.labelSequence->text(), label);
            QCOMPARE(sent(device, 0xD906).size(), 0);
            QVERIFY(!dialog.codeSaved);
        }

        IREmitterAutoDlg dialog;
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        chooseBrand(dialog, 6, QStringLiteral("MAKER DVD 0000"));
        // Only the comment is refused with F5; the record's packets are accepted. The message
        // names the comment, and codeSaved stays false although the record has already reached the
        // device.
        device->setResponder(0xD906, [](const QByteArray &request) {
            return contentOf(request).startsWith(char(0x06)) ? hex("f5") : hex("f8");
        });
        click(dialog, dialog.pushButtonOk);
        QCOMPARE(messages(spy).last(), QStringLiteral("Failed To Save IR Code Comment!"));
        QVERIFY(!dialog.codeSaved);
    }

    // Auto send goes on until a send fails, then the button reads as before.
    void autoSend()
    {
        IREmitterAutoDlg dialog;
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        chooseBrand(dialog, 7, QStringLiteral("MAKER PJT 0001"));
        auto answered = std::make_shared<int>(0);
        // The counter is shared because the responder may be copied and is called after this line.
        // The first send is accepted and each later one refused, so the run ends at its second
        // code.
        device->setResponder(0xD906, [answered](const QByteArray &) { return ++*answered > 1 ? hex("f5") : hex("f8"); });
        dialog.pushButtonAutoSend->click();
        // This is checked right after click(), before the event loop has run, so the dialog must
        // change its buttons at the press itself. The button stays enabled because it now serves
        // to stop the run, while Test is locked.
        QCOMPARE(dialog.pushButtonAutoSend->text(), QStringLiteral("Stop"));
        QVERIFY(dialog.pushButtonAutoSend->isEnabled());
        QVERIFY(!dialog.pushButtonTest->isEnabled());
        QVERIFY(waitIdle(&dialog));
        // A PJT message is 10 bytes and fits one packet, so two requests are two codes. The label
        // stays at the last code that was accepted, and the single message shows that an automatic
        // send that succeeds reports nothing.
        QCOMPARE(sent(device, 0xD906).size(), 2);
        QCOMPARE(dialog.labelSequence->text(), QStringLiteral("1/%1").arg(dialog.codeCount));
        QCOMPARE(messages(spy), QStringList{QStringLiteral("Failed To Send IR Code!")});
        QCOMPARE(dialog.pushButtonAutoSend->text(), QStringLiteral("Auto Send IR Code"));
    }

    // A press while a code's test send waits for its answer runs once it
    // has ended: the Save sends the code, Next tests the next one, Auto Send
    // starts sending (the third test send is refused, which ends it).
    void aPressDuringATestSendRunsAfterIt_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("tests");   // test sends in all
        QTest::addColumn<int>("saves");
        QTest::addColumn<QStringList>("said");
        const QString success = QStringLiteral("Success!");
        // The first "Success!" is the test send that was held, the second the action kept behind
        // it. For Auto Send the three tests are the held one, one accepted automatic send, which
        // says nothing, and the refused one.
        QTest::newRow("Save") << "save" << 1 << 1 << QStringList{success, success};
        QTest::newRow("Next") << "next" << 2 << 0 << QStringList{success, success};
        QTest::newRow("Auto Send") << "auto" << 3 << 0 << QStringList{success, QStringLiteral("Failed To Send IR Code!")};
    }

    void aPressDuringATestSendRunsAfterIt()
    {
        QFETCH(QString, press);
        QFETCH(int, tests);
        QFETCH(int, saves);
        QFETCH(QStringList, said);
        IREmitterAutoDlg dialog;
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        chooseBrand(dialog, 1, QStringLiteral("MIDEA"));
        // A kept press is made again on a button shown.
        dialog.show();
        // startsACode looks at byte 4, the packet's number after CB, a zero and the two length
        // bytes. The responder counts first packets alone, because an AC message can take several;
        // the && keeps other packets from raising the counter. The first two codes are accepted
        // and each code after them is refused.
        auto answered = std::make_shared<int>(0);
        // A code's first packet (CB, its number, packet 1 of n) counts a test send.
        const auto startsACode = [](const QByteArray &content) { return content.startsWith(char(0xCB)) && content.at(4) == 1; };
        device->setResponder(0xD906, [answered, startsACode](const QByteArray &request) {
            return startsACode(contentOf(request)) && ++*answered > 2 ? hex("f5") : hex("f8");
        });
        // Test packets are held back, so the dialog stays in the middle of its send until
        // releaseHeld(). Saves, which start with 03, aren't held.
        device->setHoldWhen([](const QByteArray &request) {
            return BusRequests::operationOf(request) == 0xD906 && contentOf(request).startsWith(char(0xCB));
        });
        // The press is made directly and not through click(), which waits for the dialog to come
        // to rest: that can't happen while the answer is held. The line after it waits until the
        // packet has reached the device, so the second press surely falls into the send.
        dialog.pushButtonTest->click();
        QTRY_COMPARE(device->heldCount(), 1);
        QPushButton *pressed = press == QLatin1String("save") ? dialog.pushButtonOk
            : press == QLatin1String("next")                  ? dialog.pushButtonNext
                                                              : dialog.pushButtonAutoSend;
        // The signal is emitted instead of calling click(), because click() does nothing on a
        // disabled button and this press must reach the dialog during the send. The button's text
        // just after it shows that the automatic sending hasn't begun yet.
        emit pressed->clicked();
        QCOMPARE(dialog.pushButtonAutoSend->text(), QStringLiteral("Auto Send IR Code"));
        device->releaseHeld();
        // The messages are awaited before the idle state: their full number shows that the kept
        // press has run too, which the idle state after the first send alone wouldn't.
        QTRY_COMPARE(messages(spy), said);
        QVERIFY(waitIdle(&dialog));
        const QList<QByteArray> sends = sent(device, 0xD906, hex("CB"));
        QCOMPARE(int(std::count_if(sends.cbegin(), sends.cend(), startsACode)), tests);
        QCOMPARE(sent(device, 0xD906, hex("03")).isEmpty(), saves == 0);
        QCOMPARE(dialog.pushButtonAutoSend->text(), QStringLiteral("Auto Send IR Code"));
    }

    // ------------------------------------------------------------ the pages

    void firstJob()
    {
        device->setResponder(0x2024, [](const QByteArray &) { return hex("36 05"); });
        Probe<IREmitterTemplate1> page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(openAndRead(page));
        // The order is part of the check. For the two operations listed the entry also names the
        // content's lead, and requests of the same kind in a row appear once: the six comment
        // reads are one "D906:5" here and are listed one by one below.
        QCOMPARE(asked(device, {0x2024, 0xD906}),
                 (QStringList{"EFFD", "D914", "D916", "D90C", "2024:36", "D978", "D906:7", "D906:5"}));
        // The kind codes go 1, 3, 4, 5, 6, 7, in the order of the table's rows. Code 2 is skipped,
        // so a row number and a kind code aren't the same: row 1 is kind 3.
        QCOMPARE(sent(device, 0xD906, hex("05")),
                 (QList<QByteArray>{hex("05 01"), hex("05 03"), hex("05 04"), hex("05 05"), hex("05 06"), hex("05 07")}));
        // AC target 5, which no radio names: none ticked, the code said
        // beside them (it goes back as read untouched).
        QVERIFY(!page.radioButtonAutoIRCode->isChecked() && !page.radioButtonPatchA->isChecked()
                && !page.radioButtonPatchB->isChecked());
        // This collects the texts of the labels near the radio buttons that haven't been hidden
        // and aren't empty. isHidden() is true for a widget hidden on its own account, so the
        // result doesn't depend on whether the page's window is on the screen.
        const QStringList said = [&page] {
            QStringList texts;
            for (const QLabel *label : page.radioButtonAutoIRCode->parentWidget()->findChildren<QLabel *>())
                if (!label->isHidden() && !label->text().isEmpty())
                    texts << label->text();
            return texts;
        }();
        QCOMPARE(said, QStringList{"5"});
        QCOMPARE(PageFixture::rows(page.irCodeTableWidget).value(1),
                 (QStringList{"TV", "k3", "Disable", "N/A"}));
        QVERIFY(messages(spy).isEmpty());

        // Without an AC target the read stops before the free space.
        device->setBehaviour(0x2024, B::Silent);
        device->clearRequests();
        // A target that can't be read ends the job at that point. Neither the free space (D978)
        // nor the flags and comments (D906) are asked for, and the message names the step that
        // failed.
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xD978).size() + sent(device, 0xD906).size(), 0);
        QCOMPARE(messages(spy).last(), QStringLiteral("Get AC Target (Time Out)!"));

        // The page without the AC target never asks for it.
        Probe<IREmitterTemplate2> other;
        device->clearRequests();
        QVERIFY(openAndRead(other));
        QCOMPARE(asked(device, {0x2024, 0xD906}),
                 (QStringList{"EFFD", "D914", "D916", "D90C", "D978", "D906:7", "D906:5"}));
        device->clearRequests();
        // Job 8 is run directly on this page, without a button: it must send nothing. That fits
        // the missing pushButtonACTarget_clicked() slot, which the first page has.
        other.job = 8;
        other.run();
        QCOMPARE(device->requests().size(), 0);
        QVERIFY(other.metaObject()->indexOfSlot("pushButtonACTarget_clicked()") < 0);
        QVERIFY(page.metaObject()->indexOfSlot("pushButtonACTarget_clicked()") >= 0);
        // The slots are looked up by their normalised signature, so a changed name or parameter
        // type is found here; a connection made by name would otherwise fail at run time.
        for (const char *slot : {"loadRemoteDevice()", "comboBoxChange(int)", "setDlgChanged()", "textChanged(QString)",
                                 "editingFinished()", "irEmitterTableWidgetItemClicked(QTableWidgetItem*)",
                                 "irCodeTableWidgetItemClicked(QTableWidgetItem*)",
                                 "cellWidgetComboBoxCurrentIndexChanged(int,int)", "pushButtonIRCodeComment_clicked()",
                                 "pushButtonIRCodeEdit_clicked()", "pushButtonIRCodeDelete_clicked()"})
            QVERIFY2(other.metaObject()->indexOfSlot(slot) >= 0, slot);
        // The field corrects its own text: a value above its upper bound of 199 is replaced at
        // once, before any press of a button.
        other.lineEditTo->setText(QStringLiteral("250"));
        QCOMPARE(other.lineEditTo->text(), QStringLiteral("199"));
    }

    void acTarget()
    {
        Probe<IREmitterTemplate1> page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        page.setDeviceContext(1, 2, emitterType, QStringLiteral("1-2-Emitter"), QStringLiteral("X"), QString());
        // Saving before the first read is refused at once and nothing is sent, so a target that
        // was never read can't overwrite the device's.
        page.pushButtonACTarget_clicked();
        QCOMPARE(messages(spy).last(), DevicePage::notReadYet);
        QCOMPARE(device->requests().size(), 0);

        serveEmitter(device, hex("00 00 00 00 00 00 00"), 2);
        QVERIFY(openAndRead(page));
        QVERIFY(page.radioButtonPatchB->isChecked());
        device->clearRequests();
        // Target 2 ticks the Patch B button, and an untouched save sends the same 2 back. The
        // content is 2 bytes long, so the length byte is 13.
        page.pushButtonACTarget->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>{hex("37 02")});
        QCOMPARE(lengths(device, 0x2024, hex("37")), QList<int>{13});
        QCOMPARE(messages(spy).last(), QStringLiteral("Success!"));

        // A reply that does not repeat 0x37 answers something else.
        page.radioButtonPatchA->click();
        // The answer carries F8 but starts with the read's lead 0x36. It is ignored, the save is
        // sent three times in all, and the result is a time-out. The F5 after the right lead
        // further down is an answer, a refusal, and is reported as such.
        device->setResponder(0x2024, [](const QByteArray &) { return hex("36 f8"); });
        device->clearRequests();
        page.pushButtonACTarget_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0x2024), (QList<QByteArray>{hex("37 01"), hex("37 01"), hex("37 01")}));
        QCOMPARE(messages(spy).last(), QStringLiteral("Save AC Target (Time Out)!"));
        device->setResponder(0x2024, [](const QByteArray &) { return hex("37 f5"); });
        page.pushButtonACTarget_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy).last(), QStringLiteral("Failed To Save AC Target!"));
    }

    void packetUpload_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QList<int>>("packets");
        // The lists hold length bytes, each 17 more than the payload: 6 header bytes and the usual
        // 11. So 100 bytes are 48 + 48 + 4, giving 65, 65, 21, and on Zigbee three times 32 and 4.
        // 96 bytes fill two packets exactly and no empty third one follows. The rows with an empty
        // list and many bytes are checked by other means.
        QTest::newRow("100 bytes") << emitterType << 100 << QList<int>{65, 65, 21};
        QTest::newRow("96 bytes") << emitterType << 96 << QList<int>{65, 65};
        QTest::newRow("100 bytes, zigbee") << zigbeeType << 100 << QList<int>{49, 49, 49, 21};
        QTest::newRow("none") << emitterType << 0 << QList<int>{};
        QTest::newRow("10000 bytes") << emitterType << 10000 << QList<int>();
        QTest::newRow("10001 bytes") << emitterType << 10001 << QList<int>();
        QTest::newRow("8161 bytes, zigbee") << zigbeeType << 8161 << QList<int>();
    }

    void packetUpload()
    {
        QFETCH(int, type);
        QFETCH(int, bytes);
        QFETCH(QList<int>, packets);
        IrCodeLibrary library(IrCodeLibrary::LearnerLibrary);
        QVERIFY(library.addDevice(QStringLiteral("TV")));
        QStringList code;
        // The library keeps a code as two-digit hex bytes parted by blanks. The mask lets the
        // values start again after FF, so byte 256 is 00. With 0 bytes the code is an empty text,
        // which must still be accepted.
        for (int i = 0; i < bytes; ++i)
            code << QString::asprintf("%02X", i & 0xFF);
        QVERIFY(library.addCode(QStringLiteral("TV"), QStringLiteral("On"), code.join(QLatin1Char(' '))));
        Probe<IREmitterTemplate1> page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(openAndRead(page, type));
        // The remote lists come from the library, which was filled above, so they are loaded
        // before the first device and its first code are picked.
        page.loadRemoteDevice();
        page.comboBoxRemoteDevice->QComboBox::setCurrentIndex(0);
        page.comboBoxRemoteCode->QComboBox::setCurrentIndex(0);
        device->clearRequests();
        page.pushButtonUploadCode_clicked();
        QVERIFY(waitIdle(&page));
        // 8160 is 255 packets of 32, the most a one-byte packet number can count; 8161 would need
        // a 256th. With 48 bytes a packet 10000 bytes take 209 packets, so there the limit of
        // 10000 is met first. A code that is too long is refused before any request.
        const bool refused = bytes > (type == zigbeeType ? 8160 : 10000);
        if (refused) {
            QCOMPARE(messages(spy).last(), QStringLiteral("Failed To Upload Code!"));
            QCOMPARE(device->requests().size(), 0);
            return;
        }
        // The upload is announced with the length, high byte first: 10000 goes out as 27 10. A
        // code of 0 bytes is announced too, then has no packets, and still gets its name and
        // "Success!".
        QCOMPARE(sent(device, 0xD900), QList<QByteArray>{hex("00") + char(bytes >> 8) + char(bytes & 0xFF)});
        const QList<QByteArray> sentPackets = sent(device, 0xD906, hex("01"));
        if (bytes == 10000) {
            // 208 packets of 48 hold 9984 bytes, and the remaining 16 need one more.
            QCOMPARE(sentPackets.size(), 209);
        } else {
            QCOMPARE(lengths(device, 0xD906, hex("01")), packets);
            for (int i = 0; i < sentPackets.size(); ++i)
                QCOMPARE(sentPackets.at(i).left(6), hex("01 00") + char(bytes >> 8) + char(bytes & 0xFF)
                                                        + char(i + 1) + char(packets.size()));
        }
        // The name is the remote and the code joined by an underscore, filled with NULs to 10
        // bytes.
        QCOMPARE(sent(device, 0xD90E).value(0), hex("00 00") + QByteArray("TV_On").leftJustified(10, '\0'));
        QCOMPARE(messages(spy).last(), QStringLiteral("Success!"));
    }

    // ------------------------------------------------------------ the ready codes

    void readRows()
    {
        // Rows of this device for every kind, and of another device.
        for (int type = 0; type <= 4; ++type)
            workDatabase.execDML(QStringLiteral("insert into tbl_project_universal_switch(universal_switch_id,"
                                                "subnet_id,device_id,type,room_id) values(?,1,2,?,1)"),
                                 {type + 1, type});
        // The two tables number the kinds differently. A universal switch has the kind code minus
        // 3, so 0 to 4 are TV, TVBOX, IPTV, DVD and PJT. A remote control has the kind code
        // itself, except that IPTV shares type 4 with TVBOX, which is why 5 isn't in this list.
        for (int type : {3, 4, 6, 7})
            workDatabase.execDML(QStringLiteral("insert into tbl_project_remote_control(subnet_id,device_id,type,"
                                                "room_id) values(1,2,?,1)"),
                                 {type});
        workDatabase.execDML(QStringLiteral("insert into tbl_project_universal_switch(universal_switch_id,subnet_id,"
                                            "device_id,type,room_id) values(9,1,3,0,1)"));
        workDatabase.execDML(QStringLiteral("insert into tbl_project_air_conditioner(air_conditioner_no,subnet_id,"
                                            "device_id,channel,room_id) values(0,1,2,1,5)"));
        // The AC alone is enabled. The other kinds have rows in room 1, yet the table shows N/A
        // for them: a kind the device reports disabled shows no room, whatever the project holds.
        serveEmitter(device, hex("01 00 00 00 00 00 00"));
        Probe<IREmitterTemplate2> page;
        QVERIFY(openAndRead(page));
        QCOMPARE(PageFixture::rows(page.irCodeTableWidget),
                 (QList<QStringList>{{"AC", "k1", "Enable", "Bedroom"}, {"TV", "k3", "Disable", "N/A"},
                                     {"TVBOX", "k4", "Disable", "N/A"}, {"IPTV", "k5", "Disable", "N/A"},
                                     {"DVD", "k6", "Disable", "N/A"}, {"PJT", "k7", "Disable", "N/A"}}));
        // The room column keeps the id beside the shown name; a row without a room has -1 there,
        // as airConditionerRows() checks after a delete.
        QCOMPARE(page.irCodeTableWidget->QTableWidget::item(0, 3)->data(Qt::UserRole).toInt(), 5);
        // The disabled kinds keep their rows.
        QCOMPARE(sqlite(QStringLiteral("select device_id||':'||type from tbl_project_universal_switch order by id")),
                 QStringLiteral("2:0\n2:1\n2:2\n2:3\n2:4\n3:0"));
        QCOMPARE(sqlite(QStringLiteral("select count(*) from tbl_project_remote_control")), QStringLiteral("4"));
        QCOMPARE(sqlite(QStringLiteral("select room_id from tbl_project_air_conditioner")), QStringLiteral("5"));
    }

    // A ready code's comment that comes short or not at all, after others
    // came: the table shows none of the kinds, as when the first one fails,
    // and its Save and Delete send nothing.
    void cutKindListShowsNone_data()
    {
        QTest::addColumn<bool>("withAcTarget");
        // The kind code of the comment that fails.
        QTest::addColumn<int>("cutKind");
        QTest::addColumn<bool>("silent");
        QTest::newRow("1, TV short") << true << 0x03 << false;
        QTest::newRow("1, PJT silent") << true << 0x07 << true;
        QTest::newRow("2, TVBOX silent") << false << 0x04 << true;
        QTest::newRow("2, DVD short") << false << 0x06 << false;
    }

    void cutKindListShowsNone()
    {
        QFETCH(bool, withAcTarget);
        QFETCH(int, cutKind);
        QFETCH(bool, silent);
        serveEmitter(device, hex("01 00 01 00 00 00 00"));
        // The owner is a pointer to the base class, so one test serves both pages. The table and
        // the buttons are plain pointers into the page and are valid as long as it lives.
        std::unique_ptr<IREmitterPageBase> owned;
        MultiListCtrl *table = nullptr;
        QPushButton *save = nullptr;
        QPushButton *remove = nullptr;
        // irCodeTableWidget is public through the Probe type alone, so it has to be fetched before
        // the page is known by its base class. The generic lambda does both for either page.
        const auto probe = [&](auto *page) {
            owned.reset(page);
            table = page->irCodeTableWidget;
        };
        if (withAcTarget)
            probe(new Probe<IREmitterTemplate1>);
        else
            probe(new Probe<IREmitterTemplate2>);
        // The buttons are found by their caption among the children of the table's parent, as they
        // aren't reached by name here. If a caption occurred twice the last one found would be
        // used.
        for (QPushButton *button : table->parentWidget()->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Save"))
                save = button;
            if (button->text() == QLatin1String("Delete"))
                remove = button;
        }
        QVERIFY(save && remove);
        QVERIFY(openAndRead(*owned));
        // The first read must fill the table; otherwise the empty table after the second read
        // would prove nothing.
        QCOMPARE(table->rowCount(), 6);
        if (silent) {
            // This leaves the responder of serveEmitter() in place for the other kinds and
            // suppresses the answer for one. It gets the content, whereas a responder gets the
            // whole request.
            device->setSilentWhen(0xD906, [cutKind](const QByteArray &content) {
                return content.size() > 1 && content.at(0) == 0x05 && content.at(1) == char(cutKind);
            });
        } else {
            device->setResponder(0xD906, [cutKind](const QByteArray &request) {
                const QByteArray content = contentOf(request);
                if (content.startsWith(char(0x07)))
                    return hex("f8 00 00 00 01 00 01 00 00 00 00");
                const QByteArray whole = hex("f8 00 00 00") + QByteArray("k").leftJustified(20, '\0');
                // A whole answer is 24 bytes: 4 bytes of head and 20 of comment. left(9) leaves 5
                // comment bytes, so the answer arrives in time but is too short to be used.
                return content.startsWith(char(0x05)) && content.at(1) == char(cutKind) ? whole.left(9) : whole;
            });
        }
        QSignalSpy spy(owned.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        owned->refresh();
        QVERIFY(waitIdle(owned.get()));
        // The last comment asked for is the one that failed, so the read doesn't go on to the
        // kinds after it. The comments that came before it are dropped with it, and the failure is
        // reported once.
        QCOMPARE(sent(device, 0xD906, hex("05")).last(), hex("05") + char(cutKind));
        QCOMPARE(messages(spy).size(), 1);
        QCOMPARE(table->rowCount(), 0);
        spy.clear();
        device->clearRequests();
        save->click();
        QVERIFY(waitIdle(owned.get()));
        remove->click();
        QVERIFY(waitIdle(owned.get()));
        // After the failed read the page counts as not read, so both buttons say so and send
        // nothing. The second press shows that the first one didn't change that.
        QCOMPARE(messages(spy), (QStringList{DevicePage::notReadYet, DevicePage::notReadYet}));
        QCOMPARE(device->requests().size(), 0);
    }

    // Every kind read disabled (an emitter holding no ready code), or held
    // but in no room, keeps the app editor's rows whole through the read, an
    // untouched Save and a Save of renamed kinds (the remotes it keeps of
    // their types elsewhere too).
    void disabledKindsKeepTheirRows_data()
    {
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<QList<int>>("renamed");
        // The numbers are table rows in the order they are renamed: 1 is TV, 0 the AC, 2 TVBOX.
        // Starting with row 1 means the order of typing isn't the order of the rows.
        QTest::newRow("no code held") << hex("00 00 00 00 00 00 00") << QList<int>{1, 0};
        QTest::newRow("TVBOX held in no room") << hex("00 00 00 01 00 00 00") << QList<int>{1, 0, 2};
    }

    void disabledKindsKeepTheirRows()
    {
        QFETCH(QByteArray, flags);
        QFETCH(QList<int>, renamed);
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_air_conditioner(id,air_conditioner_no,air_conditioner_type,remark,subnet_id,"
            "device_id,channel,status,mode,function,version,room_id) values(9,1,3,'AppAC',1,2,1,1,4,'f','v7',5)")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,device_id,"
            "universal_switch_no,type,room_id) values(31,801,'AppTV',1,2,5,0,2)")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_remote_control(id,remark,subnet_id,device_id,type,tv_version,room_id) "
            "values(41,'AppTVrc',1,2,3,0,2),(42,'AppBoxrc',1,2,4,0,5)")));
        // The dump contains the definition and all rows of each table whose name starts with
        // tbl_project, so one comparison covers changes in tables this test never names.
        const QString project = QStringLiteral(".dump tbl_project%");
        const QString seeded = sqlite(project);
        serveEmitter(device, flags);
        Probe<IREmitterTemplate1> page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(openAndRead(page));
        QCOMPARE(PageFixture::rows(page.irCodeTableWidget).value(1), (QStringList{"TV", "k3", "Disable", "N/A"}));
        // In the second data row the device holds TVBOX, and the project has a remote of its type
        // in room 5. The room still reads N/A, because TVBOX has no universal switch row; the
        // remote alone doesn't tie it to a room.
        QCOMPARE(PageFixture::rows(page.irCodeTableWidget).value(2).value(3), QStringLiteral("N/A"));
        QCOMPARE(sqlite(project), seeded);
        device->clearRequests();
        page.pushButtonIRCodeComment_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy).last(), QStringLiteral("The data has not been changed!"));
        QVERIFY(sent(device, 0xD906, hex("06")).isEmpty());
        QCOMPARE(sqlite(project), seeded);
        for (int row : renamed)
            typeComment(page, row, QStringLiteral("Den %1").arg(row));
        // The renamed comments go to the device, one request for each. The project isn't touched,
        // since none of these kinds is both held by the device and in a room.
        page.pushButtonIRCodeComment_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy).last(), QStringLiteral("Success!"));
        QCOMPARE(sent(device, 0xD906, hex("06")).size(), renamed.size());
        QCOMPARE(sqlite(project), seeded);
    }

    void saveRows()
    {
        // TV tied to room 2, TVBOX to room 3, IPTV disabled.
        workDatabase.execDML(QStringLiteral("insert into tbl_project_universal_switch(universal_switch_id,subnet_id,"
                                            "device_id,universal_switch_no,type,room_id) values "
                                            "(1,1,2,5,0,2),(2,1,2,0,1,3),(3,1,7,0,0,2)"));
        // Each held kind has a row in two tables: the TV is type 0 as a switch and 3 as a remote,
        // TVBOX 1 and 4. The rows of device 1-7 are of the same types, and one pair stands in the
        // same room, to show that a save goes by the device and not by type and room alone.
        workDatabase.execDML(QStringLiteral("insert into tbl_project_remote_control(subnet_id,device_id,type,"
                                            "tv_version,room_id) values (1,2,3,0,2),(1,2,4,1,3),(1,7,3,0,2)"));
        workDatabase.execDML(QStringLiteral("insert into tbl_project_tv(subnet_id,device_id,type,room_id) values "
                                            "(1,7,0,2),(1,7,1,2),(1,7,0,3)"));
        serveEmitter(device, hex("00 00 01 01 00 00 00"));
        Probe<IREmitterTemplate1> page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(openAndRead(page));
        QCOMPARE(PageFixture::rows(page.irCodeTableWidget).value(1).value(3), QStringLiteral("Lounge"));
        QCOMPARE(PageFixture::rows(page.irCodeTableWidget).value(2).value(3), QStringLiteral("Study"));
        // The TVBOX read kept its remote control although IPTV is disabled.
        QCOMPARE(sqlite(QStringLiteral("select type||':'||room_id from tbl_project_remote_control where device_id=2")),
                 QStringLiteral("3:2\n4:3"));

        // Saved untouched, nothing goes out, every project row stays as it
        // is, ids and all, and the Save says so.
        const QString project = QStringLiteral("select * from tbl_project_universal_switch; select * from "
                                               "tbl_project_remote_control; select * from tbl_project_tv");
        // This is taken after the read and before the save, with ids included, so rows that were
        // deleted and written again would show as a difference.
        const QString asRead = sqlite(project);
        device->clearRequests();
        page.pushButtonIRCodeComment_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy).last(), QStringLiteral("The data has not been changed!"));
        QVERIFY(sent(device, 0xD906, hex("06")).isEmpty());
        QCOMPARE(sqlite(project), asRead);

        // A comment changed is written; the unchanged are not, and their
        // kinds keep their rows. The TV stays in its room: its rows there
        // are renamed in place, every other row stays.
        typeComment(page, 1, QStringLiteral("Lounge TV"));
        device->clearRequests();
        page.pushButtonIRCodeComment_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy).last(), QStringLiteral("Success!"));
        // One request goes out for the one comment that changed. TVBOX is held and has a room too,
        // but it wasn't edited, so neither its comment nor its rows are written.
        QCOMPARE(sent(device, 0xD906, hex("06")),
                 QList<QByteArray>{hex("06 03 00 14 01 01") + QByteArray("Lounge TV").leftJustified(20, '\0')});
        // ifnull is needed because joining NULL with || makes the whole line NULL. The TV row of
        // device 7 in the same room 2 keeps its empty remark; the rename hit the row of device 2
        // alone.
        QCOMPARE(sqlite(QStringLiteral("select device_id||':'||type||':'||room_id||':'||universal_switch_no||':'||"
                                       "ifnull(remark,'') "
                                       "from tbl_project_universal_switch order by type")),
                 QStringLiteral("2:0:2:5:Lounge TV\n7:0:2:0:\n2:1:3:0:"));
        QCOMPARE(sqlite(QStringLiteral("select device_id||':'||type||':'||room_id||':'||tv_version||':'||"
                                       "ifnull(remark,'') from tbl_project_remote_control order by type")),
                 QStringLiteral("2:3:2:0:Lounge TV\n7:3:2:0:\n2:4:3:1:"));
        QCOMPARE(sqlite(QStringLiteral("select type||':'||room_id from tbl_project_tv order by type, room_id")),
                 QStringLiteral("0:2\n0:3\n1:2"));

        // The TV moved to another room: its rows are the same rows, set to
        // that room (ids, numbers and the remote's version kept).
        pickRoom(page, 1, 5);
        page.pushButtonIRCodeComment_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy).last(), QStringLiteral("Success!"));
        // The row still has id 1, switch id 1 and number 5, and only the room went from 2 to 5. A
        // new row would lose the number, which the page doesn't show.
        QCOMPARE(sqlite(QStringLiteral("select id,universal_switch_id,universal_switch_no,type,room_id,remark from "
                                       "tbl_project_universal_switch where device_id=2 order by id")),
                 QStringLiteral("1|1|5|0|5|Lounge TV\n2|2|0|1|3|"));
        QCOMPARE(sqlite(QStringLiteral("select id,type,tv_version,room_id,remark from tbl_project_remote_control "
                                       "where device_id=2 order by id")),
                 QStringLiteral("1|3|0|5|Lounge TV\n2|4|1|3|"));

                // A statement that fails rolls every row of the save back.
        QVERIFY(workDatabase.execDML(QStringLiteral("create trigger refuse before update on tbl_project_remote_control "
                                                    "when new.type=4 begin select raise(abort,'no'); end")));
        const QString before = sqlite(QStringLiteral("select * from tbl_project_universal_switch"));
        typeComment(page, 2, QStringLiteral("Study box"));
        page.pushButtonIRCodeComment_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy).last(), QStringLiteral("The project could not be updated!"));
        // The failure is provoked, so it is named here as expected; any other failed statement
        // would still be reported by this line.
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: update tbl_project_remote_control")), QString());
        QCOMPARE(sqlite(QStringLiteral("select * from tbl_project_universal_switch")), before);
        QVERIFY(workDatabase.execDML(QStringLiteral("drop trigger refuse")));
    }

    // The TV's comment read as bytes no text gives again: typed away and
    // back to what it shows, it goes out as the code of that text; left
    // alone it is not sent. The next row's is typed anew.
    void commentByTheUsersMark_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("typedBack");
        QTest::addColumn<QList<QByteArray>>("written");
        const QByteArray box = QByteArray("Box").leftJustified(20, '\0');
        // E9 begins a three-byte character in UTF-8, and the two bytes after it are missing, so
        // the text shows U+FFFD. Typed back, that character is written as EF BF BD and no longer
        // as E9. The explicit length 5 goes with the byte array's contents; in the rows with a NUL
        // it is what keeps "Oak" from being cut off.
        QTest::newRow("cut character, typed back")
            << QByteArray("Hall\xE9", 5) << QStringLiteral("Hall\uFFFD") << true
            << QList<QByteArray>{QByteArray("Hall\xEF\xBF\xBD").leftJustified(20, '\0'), box};
        QTest::newRow("bytes after the NUL, typed back")
            << QByteArray("Hall\0Oak", 8) << QStringLiteral("Hall") << true
            << QList<QByteArray>{QByteArray("Hall").leftJustified(20, '\0'), box};
        QTest::newRow("cut character, left alone")
            << QByteArray("Hall\xE9", 5) << QStringLiteral("Hall\uFFFD") << false << QList<QByteArray>{box};
        QTest::newRow("bytes after the NUL, left alone")
            << QByteArray("Hall\0Oak", 8) << QStringLiteral("Hall") << false << QList<QByteArray>{box};
    }

    void commentByTheUsersMark()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(bool, typedBack);
        QFETCH(QList<QByteArray>, written);
        serveEmitter(device);
        device->setResponder(0xD906, [stored](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            if (content.startsWith(char(0x07)))
                return hex("f8 00 00 00 00 00 00 00 00 00 00");
            // The inner parentheses matter: kind 3 gets the stored bytes, the others "k" and their
            // code, and whichever was chosen is then filled to 20 bytes.
            if (content.startsWith(char(0x05)))
                return hex("f8 00 00 00")
                    + (content.at(1) == 3 ? stored : "k" + QByteArray::number(uchar(content.at(1)))).leftJustified(20, '\0');
            return hex("f8");
        });
        Probe<IREmitterTemplate1> page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(openAndRead(page));
        QCOMPARE(page.irCodeTableWidget->QTableWidget::item(1, 1)->text(), shown);
        if (typedBack) {
            // The text goes to X and back, so the field really changes although it ends as it
            // began. Comparing the shown texts would find no difference; the save has to go by the
            // fact that the user typed.
            typeComment(page, 1, QStringLiteral("X"));
            typeComment(page, 1, shown);
        }
        typeComment(page, 2, QStringLiteral("Box"));
        device->clearRequests();
        page.pushButtonIRCodeComment_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy).last(), QStringLiteral("Success!"));
        QList<QByteArray> comments;
        // The last 20 bytes of the content are the comment, without the header of lead, kind,
        // length and packet numbers. The order is that of the rows, TV before TVBOX.
        for (const QByteArray &content : sent(device, 0xD906, hex("06")))
            comments << content.right(20);
        QCOMPARE(comments, written);
    }

    // Rows as the app editor leaves them: TVBOX and DVD in the Bedroom and
    // IPTV in the Study, each with its remote (TVBOX and IPTV both type 4),
    // the AC in the Bedroom, and the Hall's manual-remote buttons.
    void rowsFoundByWholeKey()
    {
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,device_id,"
            "universal_switch_no,type,room_id) values (601,41,'AppBox',1,2,0,1,5),(602,42,'AppIptv',1,2,0,2,3),"
            "(603,43,'AppDVD',1,2,0,3,5)")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_remote_control(id,remark,subnet_id,device_id,type,tv_version,room_id) values "
            "(801,'AppBoxrc',1,2,4,0,5),(802,'AppIptvrc',1,2,4,0,3),(803,'AppDVDrc',1,2,6,0,5)")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_tv(id,fav_icon_name,subnet_id,device_id,channel,channel_type,status,button_id,"
            "type,room_id) values (1201,'fav_3',1,9,2,0,1,7,3,1),(1202,'fav_1',1,9,3,0,1,8,1,1)")));
        // This insert names no columns, so the values must follow the table's full column order; a
        // column added to the table breaks it. The Hall already holds an air conditioner of device
        // 1-8, number 0, one below the limit of two for a room.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_air_conditioner values "
            "(901,0,2,'AppAC',1,2,1,1,3,2,24,23,22,21,20,0,'f','30','16',25,1,4,'v2',5),"
            "(902,0,0,'Hall AC',1,8,1,1,0,0,0,0,0,0,0,0,'','','',0,0,0,'',1)")));
        serveEmitter(device, hex("01 00 00 01 01 01 00"));
        device->setResponder(0xD906, [](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            if (content.startsWith(char(0x07)))
                return hex("f8 00 00 00 01 00 00 01 01 01 00");
            if (!content.startsWith(char(0x05)))
                return hex("f8");
            // The array is indexed by the kind code, with empty places for 0 and 2, which aren't
            // kinds of the table. The mask keeps the index in 0 to 7, the array's eight entries.
            const char *names[] = {"", "AC ready", "", "TV", "Box", "IPTV", "DVD", "PJT"};
            return hex("f8 00 00 00") + QByteArray(names[uchar(content.at(1)) & 7]).leftJustified(20, '\0');
        });
        Probe<IREmitterTemplate1> page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(openAndRead(page));
        QCOMPARE(PageFixture::rows(page.irCodeTableWidget),
                 (QList<QStringList>{{"AC", "AC ready", "Enable", "Bedroom"}, {"TV", "TV", "Disable", "N/A"},
                                     {"TVBOX", "Box", "Enable", "Bedroom"}, {"IPTV", "IPTV", "Enable", "Study"},
                                     {"DVD", "DVD", "Enable", "Bedroom"}, {"PJT", "PJT", "Disable", "N/A"}}));
        // A QVERIFY or QCOMPARE that fails in here leaves the lambda alone, so the steps after it
        // still run on a test already marked as failed.
        const auto save = [&] {
            page.pushButtonIRCodeComment_clicked();
            QVERIFY(waitIdle(&page));
            QCOMPARE(messages(spy).last(), QStringLiteral("Success!"));
        };
        const auto switches = [] {
            return sqlite(QStringLiteral("select id,universal_switch_id,remark,universal_switch_no,type,room_id from "
                                         "tbl_project_universal_switch order by id"));
        };
        const auto remotes = [] {
            return sqlite(QStringLiteral("select id,remark,subnet_id,device_id,type,tv_version,room_id from "
                                         "tbl_project_remote_control order by id"));
        };
        const QString buttons = QStringLiteral("1201|fav_3|1|9|2|0|1|7|3|1\n1202|fav_1|1|9|3|0|1|8|1|1");

        // TVBOX, DVD and the AC moved to the Hall by their rooms alone: their
        // own rows move with their ids and remarks; IPTV's remote stays in
        // the Study, and the Hall's buttons stay.
        pickRoom(page, 2, 1);
        pickRoom(page, 4, 1);
        pickRoom(page, 0, 1);
        save();
        QCOMPARE(switches(), QStringLiteral("601|41|AppBox|0|1|1\n602|42|AppIptv|0|2|3\n603|43|AppDVD|0|3|1"));
        QCOMPARE(remotes(), QStringLiteral("801|AppBoxrc|1|2|4|0|1\n802|AppIptvrc|1|2|4|0|3\n803|AppDVDrc|1|2|6|0|1"));
        QCOMPARE(sqlite(QStringLiteral("select * from tbl_project_tv order by id")), buttons);
        // Row 901 changes in two places: the room goes from 5 to 1, and its number from 0 to 1,
        // because number 0 in the Hall is taken by the air conditioner of 1-8. The other columns,
        // which the page doesn't show, must come through unchanged.
        QCOMPARE(sqlite(QStringLiteral("select * from tbl_project_air_conditioner order by id")),
                 QStringLiteral("901|1|2|AppAC|1|2|1|1|3|2|24|23|22|21|20|0|f|30|16|25|1|4|v2|1\n"
                                "902|0|0|Hall AC|1|8|1|1|0|0|0|0|0|0|0|0||||0|0|0||1"));

        // A comment typed: the remarks of that kind's rows follow it.
        typeComment(page, 4, QStringLiteral("Hall DVD"));
        save();
        // The DVD's new comment reaches its switch and its remote. TVBOX keeps the remark AppBox
        // although the device calls it Box, since its comment wasn't typed; moving a kind doesn't
        // rename its rows.
        QCOMPARE(switches(), QStringLiteral("601|41|AppBox|0|1|1\n602|42|AppIptv|0|2|3\n603|43|Hall DVD|0|3|1"));
        QCOMPARE(remotes(), QStringLiteral("801|AppBoxrc|1|2|4|0|1\n802|AppIptvrc|1|2|4|0|3\n803|Hall DVD|1|2|6|0|1"));

        // IPTV into the Hall, where TVBOX's remote serves it: the Study's
        // remote has no kind left and goes.
        pickRoom(page, 3, 1);
        save();
        QCOMPARE(switches(), QStringLiteral("601|41|AppBox|0|1|1\n602|42|AppIptv|0|2|1\n603|43|Hall DVD|0|3|1"));
        // Remote 802 is gone and 801 now serves both kinds in the Hall. A remote is found by
        // device, type and room together; looked up by type alone, either of the two could have
        // been taken.
        QCOMPARE(remotes(), QStringLiteral("801|AppBoxrc|1|2|4|0|1\n803|Hall DVD|1|2|6|0|1"));

        // TVBOX back to the Bedroom: the Hall's remote stays for IPTV, the
        // Bedroom gets a new one under the comment.
        pickRoom(page, 2, 5);
        save();
        QCOMPARE(switches(), QStringLiteral("601|41|AppBox|0|1|5\n602|42|AppIptv|0|2|1\n603|43|Hall DVD|0|3|1"));
        // Remote 801 keeps its old remark and stays with IPTV. The new row 804 takes TVBOX's
        // comment, Box, with a tv_version of 1, while its switch 601 is the old row set to room 5.
        QCOMPARE(remotes(), QStringLiteral("801|AppBoxrc|1|2|4|0|1\n803|Hall DVD|1|2|6|0|1\n804|Box|1|2|4|1|5"));
        QCOMPARE(sqlite(QStringLiteral("select * from tbl_project_tv order by id")), buttons);
    }

    // Two rows of the TV's switch (700 and 705 in the Hall, which the app
    // editor never makes): a comment typed or a room picked is sent nowhere,
    // the Save names both rows and the project stays; the table then shows
    // the room the project holds, and the refused pick is no edit any more.
    void twoRowsOfOneKindStopTheSave_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("comment typed") << "comment";
        QTest::newRow("room picked") << "room";
    }

    void twoRowsOfOneKindStopTheSave()
    {
        QFETCH(QString, edit);
        // Both rows are type 0 of device 1-2 in room 1, and they differ in id, switch id and
        // remark, so the save can't tell which of them is the TV's.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,device_id,"
            "universal_switch_no,type,room_id) values (700,41,'TV',1,2,0,0,1),(705,42,'TV 2',1,2,0,0,1)")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_remote_control(id,remark,subnet_id,device_id,type,tv_version,room_id) values "
            "(801,'TVrc',1,2,3,0,1)")));
        const QString project =
            QStringLiteral("select * from tbl_project_universal_switch; select * from tbl_project_remote_control");
        const QString seeded = sqlite(project);
        serveEmitter(device, hex("00 00 01 00 00 00 00"));
        Probe<IREmitterTemplate1> page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(openAndRead(page));
        QCOMPARE(PageFixture::rows(page.irCodeTableWidget).value(1).value(3), QStringLiteral("Hall"));
        if (edit == QLatin1String("comment"))
            typeComment(page, 1, QStringLiteral("TVnew"));
        else
            pickRoom(page, 1, 3);
        device->clearRequests();
        spy.clear();
        page.pushButtonIRCodeComment_clicked();
        QVERIFY(waitIdle(&page));
        // The refusal is the one message of the save, and no comment request goes out: the project
        // is checked before the device is written, so the two can't drift apart.
        QCOMPARE(messages(spy), QStringList{"Nothing was saved: the project holds tbl_project_universal_switch rows "
                                            "700, 705 of one thing."});
        QVERIFY(sent(device, 0xD906, hex("06")).isEmpty());
        QCOMPARE(sqlite(project), seeded);
        QCOMPARE(PageFixture::rows(page.irCodeTableWidget).value(1).value(3), QStringLiteral("Hall"));
        if (edit == QLatin1String("room")) {
            // With the extra row gone a save would be possible again. That it finds nothing
            // changed shows that the refused room pick was dropped and isn't carried out later.
            QVERIFY(workDatabase.execDML(QStringLiteral("delete from tbl_project_universal_switch where id=705")));
            page.pushButtonIRCodeComment_clicked();
            QVERIFY(waitIdle(&page));
            QCOMPARE(messages(spy).last(), QStringLiteral("The data has not been changed!"));
        }
    }

    // The TV moved from the Hall to the Lounge, where device 1-7's TV switch
    // (710) and remote (810) stand: the TV's own rows (700, 800) keep their
    // ids and every column and take the Lounge; 1-7's TV rows there go, and
    // the Save names 1-7; 1-7's box in the Lounge and its TV of the Study
    // stay. No row becomes another device's.
    void roomTakenFromAnotherDevice()
    {
        // Row 710 is the one in the way: the same type and the same target room, but device 7.
        // Rows 711 and 712 each match it in type or in room but not in both, so they show that
        // both are part of the key.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_universal_switch(id,universal_switch_id,remark,subnet_id,device_id,"
            "universal_switch_no,type,room_id) values (700,800,'My TV',1,2,0,0,1),(710,801,'Old TV',1,7,0,0,2),"
            "(711,802,'Old box',1,7,0,1,2),(712,803,'Study TV',1,7,0,0,3)")));
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "insert into tbl_project_remote_control(id,remark,subnet_id,device_id,type,tv_version,room_id) values "
            "(800,'My TVrc',1,2,3,1,1),(810,'Old TVrc',1,7,3,0,2),(812,'Study TVrc',1,7,3,0,3)")));
        serveEmitter(device, hex("00 00 01 00 00 00 00"));
        Probe<IREmitterTemplate1> page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(openAndRead(page));
        pickRoom(page, 1, 2);
        page.pushButtonIRCodeComment_clicked();
        QVERIFY(waitIdle(&page));
        // The loss for the other device is said before "Success!", so the user learns of it in the
        // same save. Earlier messages are left out by taking the last two.
        QCOMPARE(messages(spy).mid(messages(spy).size() - 2),
                 (QStringList{"The TV of 1-7 gave up the room Lounge.", "Success!"}));
        // The TV of device 2 keeps id 700 and its remark; its room went from 1 to 2. Row 710 was
        // removed and not turned into device 2's row, which its id would show.
        QCOMPARE(sqlite(QStringLiteral("select id,universal_switch_id,remark,device_id,type,room_id from "
                                       "tbl_project_universal_switch order by id")),
                 QStringLiteral("700|800|My TV|2|0|2\n711|802|Old box|7|1|2\n712|803|Study TV|7|0|3"));
        QCOMPARE(sqlite(QStringLiteral("select id,remark,device_id,type,tv_version,room_id from "
                                       "tbl_project_remote_control order by id")),
                 QStringLiteral("800|My TVrc|2|3|1|2\n812|Study TVrc|7|3|0|3"));
    }

    // TVBOX and IPTV share one remote of type 4 in a room. A kind of this
    // emitter put into the Lounge where device 1-7's remote of the type
    // stands takes the room from 1-7 whole: that remote goes with every
    // switch of 1-7 it served there, and the Save names what gave up (not
    // the kind placed) as the universal switch type combo shows its kind, in
    // the language shown; 1-7's TV there, and its box whose remote is in the
    // Study, stay.
    void sharedRemoteGivenUpWhole_data()
    {
        QTest::addColumn<bool>("translated");   // the combo showing "TV box" and "IPTV box"
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("switches");
        QTest::addColumn<QString>("remotes");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("switchesAfter");
        QTest::addColumn<QString>("remotesAfter");
        // Flag 5 is IPTV's and row 3 its place in the table. Device 1-2 has no project rows in any
        // of these cases, so its rows are made new under the device's comments, k5 here and k4 for
        // TVBOX.
        const QByteArray iptv = hex("00 00 00 00 01 00 00");
        const QString tv = QStringLiteral("(711,802,'TV',1,7,0,0,2)");
        const QString tvRemote = QStringLiteral("(811,'TVrc',1,7,3,0,2)");
        QTest::newRow("IPTV where 1-7's box stands")
            << false << iptv << 3 << "(710,801,'Box',1,7,0,1,2)," + tv << "(810,'Boxrc',1,7,4,0,2)," + tvRemote
            << QStringList{"The TVBOX of 1-7 gave up the room Lounge.", "Success!"}
            << "2:2:2:k5\n7:0:2:TV" << "2:4:2:k5\n7:3:2:TVrc";
        QTest::newRow("TVBOX where 1-7's box and IPTV share their remote")
            << false << hex("00 00 00 01 00 00 00") << 2 << "(710,801,'Box',1,7,0,1,2),(712,803,'Stream',1,7,0,2,2)," + tv
            << "(810,'Boxrc',1,7,4,0,2)," + tvRemote
            << QStringList{"The TVBOX of 1-7 gave up the room Lounge. The IPTV of 1-7 gave up the room Lounge.",
                           "Success!"}
            << "2:1:2:k4\n7:0:2:TV" << "2:4:2:k4\n7:3:2:TVrc";
        QTest::newRow("TVBOX where 1-7's box and IPTV share their remote, the combo translated")
            << true << hex("00 00 00 01 00 00 00") << 2
            << "(710,801,'Box',1,7,0,1,2),(712,803,'Stream',1,7,0,2,2)," + tv << "(810,'Boxrc',1,7,4,0,2)," + tvRemote
            << QStringList{"The TV box of 1-7 gave up the room Lounge. The IPTV box of 1-7 gave up the room Lounge.",
                           "Success!"}
            << "2:1:2:k4\n7:0:2:TV" << "2:4:2:k4\n7:3:2:TVrc";
        // The remote 810 in the Lounge has no switch of 1-7 beside it, as the box and its own
        // remote 812 are in the Study. The remote still gives up the room, and with no kind to
        // name the message calls it the remote control.
        QTest::newRow("IPTV where 1-7's remote stands alone")
            << false << iptv << 3 << "(710,801,'Box',1,7,0,1,3)," + tv << "(810,'Lone',1,7,4,0,2),(812,'Boxrc',1,7,4,0,3)," + tvRemote
            << QStringList{"The remote control of 1-7 gave up the room Lounge.", "Success!"}
            << "2:2:2:k5\n7:0:2:TV\n7:1:3:Box" << "2:4:2:k5\n7:3:2:TVrc\n7:4:3:Boxrc";
        // Here 1-7 has a box switch in the Lounge but no type 4 remote there, so nothing stands in
        // the way of IPTV's remote. The box stays, and both devices have a switch in the room.
        QTest::newRow("IPTV beside 1-7's box whose remote is in the Study")
            << false << iptv << 3 << "(710,801,'Box',1,7,0,1,2)," + tv << "(812,'Boxrc',1,7,4,0,3)," + tvRemote
            << QStringList{"Success!"} << "2:2:2:k5\n7:0:2:TV\n7:1:2:Box" << "2:4:2:k5\n7:3:2:TVrc\n7:4:3:Boxrc";
    }

    void sharedRemoteGivenUpWhole()
    {
        QFETCH(bool, translated);
        QFETCH(QByteArray, flags);
        QFETCH(int, row);
        QFETCH(QString, switches);
        QFETCH(QString, remotes);
        QFETCH(QStringList, said);
        QFETCH(QString, switchesAfter);
        QFETCH(QString, remotesAfter);
        // The data rows supply bare value lists, which are appended to the statement. Their order
        // must match the columns named here: id, switch id, remark, subnet, device, number, type,
        // room.
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_universal_switch(id,universal_switch_id,"
                                                    "remark,subnet_id,device_id,universal_switch_no,type,room_id) "
                                                    "values ")
                                     + switches));
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_project_remote_control(id,remark,subnet_id,"
                                                    "device_id,type,tv_version,room_id) values ")
                                     + remotes));
        struct ComboNames : QTranslator
        {
            QString translate(const char *context, const char *text, const char *, int) const override
            {
                static const QHash<QString, QString> names{{"TVBOX", "TV box"}, {"IPTV", "IPTV box"}};
                // For other contexts and unknown texts this returns a null string, at which Qt
                // goes on to the source text. So the combo's two names change and every other
                // message stays in English.
                return qstrcmp(context, "EasyCommandCtrl") == 0 ? names.value(QString::fromUtf8(text)) : QString();
            }
        } comboNames;
        // comboNames is declared before the page and so outlives it. Its destructor takes it out
        // of the application again, so the later rows and tests aren't translated.
        if (translated)
            QCoreApplication::installTranslator(&comboNames);
        serveEmitter(device, flags);
        Probe<IREmitterTemplate1> page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(openAndRead(page));
        pickRoom(page, row, 2);
        // Clearing here leaves the messages of the save alone in the spy, so the comparison below
        // is with the complete list and would show an extra one.
        spy.clear();
        page.pushButtonIRCodeComment_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy), said);
        // %1 takes the table name, so both tables are compared in the same form: device, type,
        // room and remark. The ids are left out because the new rows' ids aren't the point here.
        const QString rows = QStringLiteral("select device_id||':'||type||':'||room_id||':'||remark from %1 "
                                            "order by device_id, type, room_id");
        QCOMPARE(sqlite(rows.arg(QStringLiteral("tbl_project_universal_switch"))), switchesAfter);
        QCOMPARE(sqlite(rows.arg(QStringLiteral("tbl_project_remote_control"))), remotesAfter);
    }

    void airConditionerRows()
    {
        // Two air conditioners of other devices fill the Bedroom to its limit of two. Device 1-2
        // has none yet, so its AC would be the third.
        workDatabase.execDML(QStringLiteral("insert into tbl_project_air_conditioner(air_conditioner_no,subnet_id,"
                                            "device_id,channel,room_id) values (0,1,8,1,5),(1,1,9,1,5)"));
        serveEmitter(device, hex("01 00 00 00 00 00 00"));
        device->setResponder(0xD906, [](const QByteArray &request) {
            const QByteArray content = contentOf(request);
            if (content.startsWith(char(0x07)))
                return hex("f8 00 00 00 01 00 00 00 00 00 00");
            // The comments are 20 NUL bytes, so each kind is read with an empty comment; the check
            // for an empty AC comment below needs that.
            return content.startsWith(char(0x05)) ? hex("f8 00 00 00") + QByteArray(20, '\0') : hex("f8");
        });
        Probe<IREmitterTemplate1> page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(openAndRead(page));
        auto chooseRoom = [&page](int roomId) {
            page.irCodeTableWidgetItemClicked(page.irCodeTableWidget->QTableWidget::item(0, 0));
            auto *rooms = qobject_cast<QComboBox *>(page.irCodeTableWidget->cellWidget(0, 3));
            QVERIFY(rooms);
            // The project has four rooms; the list has one entry more than that.
            QCOMPARE(rooms->count(), 5);
            PageFixture::pick(rooms, rooms->findData(QString::number(roomId)));
        };
        chooseRoom(5);
        device->clearRequests();
        page.pushButtonIRCodeComment_clicked();
        // The message is there without waiting, so this check is made in the call itself, before
        // any work is started. At this point the comment is empty as well, which shows that the
        // room's limit is checked first.
        QCOMPARE(messages(spy).last(), QStringLiteral("The number of air conditioners in the Bedroom exceeds the limit(2)!"));
        chooseRoom(1);
        page.pushButtonIRCodeComment_clicked();
        QCOMPARE(messages(spy).last(), QStringLiteral("The comment of air conditioners can not be empty!"));
        // Both refusals leave no thread running and no request sent, so neither the device nor the
        // project has been touched.
        QVERIFY(!page.isThreadRunning());
        QCOMPARE(device->requests().size(), 0);

        typeComment(page, 0, QStringLiteral("Hall AC"));
        page.pushButtonIRCodeComment_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy).last(), QStringLiteral("Success!"));
        // The Hall held no air conditioner, so the new one gets number 0.
        QCOMPARE(sqlite(QStringLiteral("select air_conditioner_no||':'||remark||':'||room_id from "
                                       "tbl_project_air_conditioner where device_id=2")),
                 QStringLiteral("0:Hall AC:1"));

        // Delete: the row turns disabled, its project row goes, the comment stays.
        page.irCodeTableWidget->selectRow(0);
        device->clearRequests();
        page.pushButtonIRCodeDelete_clicked();
        QVERIFY(waitIdle(&page));
        // The delete request is the lead 04 and the kind code, 01 for the AC. It is the one D906
        // request, so the table isn't read again; the row is changed from what the page already
        // knows.
        QCOMPARE(sent(device, 0xD906), QList<QByteArray>{hex("04 01")});
        QCOMPARE(PageFixture::rows(page.irCodeTableWidget).value(0), (QStringList{"AC", "Hall AC", "Disable", "N/A"}));
        QCOMPARE(page.irCodeTableWidget->QTableWidget::item(0, 3)->data(Qt::UserRole).toInt(), -1);
        QCOMPARE(sqlite(QStringLiteral("select count(*) from tbl_project_air_conditioner where device_id=2")),
                 QStringLiteral("0"));
        // The row is still selected but now disabled, so a second delete is turned down before it
        // reaches the device.
        page.pushButtonIRCodeDelete_clicked();
        QCOMPARE(messages(spy).last(), QStringLiteral("The status of current code is not available!"));
    }

    // Edit hands the row's kind to the dialog; a saved code reads the table again.
    void editOpensTheDialog()
    {
        serveEmitter(device, hex("00 00 01 00 00 00 00"));
        Probe<IREmitterTemplate1> page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(openAndRead(page));
        // No row has been selected yet, and Edit says so instead of opening the dialog.
        page.pushButtonIRCodeEdit_clicked();
        QCOMPARE(messages(spy).last(), QStringLiteral("Please select item you want to edit!"));
        page.irCodeTableWidget->selectRow(2);
        int kind = -1;
        QObject context;
        // Edit opens a modal dialog, which holds this function until it is closed. The timer is
        // therefore set before the press and fires inside the dialog's own event loop. If no such
        // dialog is up the callback returns and kind stays -1, which the comparison below reports.
        QTimer::singleShot(0, &context, [&kind] {
            auto *dialog = qobject_cast<IREmitterAutoDlg *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            kind = dialog->deviceKind;
            // The flag is raised by hand in place of a real save, as the page asks the dialog for
            // nothing else before it reads again. Closing the dialog lets the press return.
            dialog->codeSaved = true;
            dialog->close();
        });
        device->clearRequests();
        page.pushButtonIRCodeEdit_clicked();
        QVERIFY(waitIdle(&page));
        // Row 2 is TVBOX, whose kind code is 4: the dialog gets the code and not the row number.
        // The flags are then asked for once and the comments six times, a complete read of the
        // table.
        QCOMPARE(kind, 4);
        QCOMPARE(sent(device, 0xD906, hex("07")).size(), 1);
        QCOMPARE(sent(device, 0xD906, hex("05")).size(), 6);
    }
};

// The macro makes the application object that the widgets need and runs the private slots. The
// class with Q_OBJECT stands in a source file and not in a header, so moc's output has to be
// included here, after the class.
QTEST_MAIN(TestAutoIrPages)
#include "tst_autoirpages.moc"
