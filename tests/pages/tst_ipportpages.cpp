// The IP-port gateway's pages against the simulated gateway: the four
// translation tabs (numbering and limits by device type, the records they
// decode and refuse, the pairing of the detail table with its master row),
// the row editors and the comment dialog (the bytes they write, what they
// skip, where a failure stops), the serial-string layouts, and the C-Bus
// group commands (records, the paged read, add, edit and delete).
#include "broadcastsocket.h"
#include "busrequests.h"
#include "commandtabledialogs.h"
#include "cppsqlite3db.h"
#include "gatewaytablepage.h"
#include "globals.h"
#include "ipportcbus.h"
#include "ipportrowdialogs.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "referencetables.h"
#include "serialstring.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

using PageFixture::column;
using PageFixture::messages;
using PageFixture::sourceTable;
using PageFixture::rows;
using PageFixture::waitIdle;
using namespace BusRequests;

// Each simulated device listens here, and init opens the bus towards the same address. It is a
// loopback address, so the requests and replies stay on the machine that runs the tests.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
// Stands for the types that number from 0 on the wire: NO. 1 on a page travels as index 0. Their
// string records put the length ahead of the bytes and carry a 53-byte string field when written.
constexpr int newerGateway = 32856;
// This type numbers from 1 on the wire, so NO. 1 travels as 1. Its string field is a fixed 50
// bytes and the length comes last, after the field, where 0xFF means no string.
constexpr int olderGateway = 1201;

template<typename Editor>
Editor *cellEditor(QTableWidget *table, int row, int column)
{
    // The result is null when the cell has no editor as well as when it has one of another class.
    // Tests use both outcomes, so a dereference is only valid where the row has been clicked open
    // and the cell is known to hold that kind of editor.
    return qobject_cast<Editor *>(table->cellWidget(row, column));
}

// A row dialog opened on source for the gateway's type, writing with code.
template<typename Dialog>
void load(Dialog &dialog, QTableWidget *source, int type, quint16 code)
{
    // Context, source and code are in place before loadRows, which builds the rows from them. The
    // dialog keeps only the raw pointer to source and writes saved rows back to it, so the
    // caller's table has to outlive the dialog.
    dialog.setDeviceContext(1, 2, type, QStringLiteral("1-2-GW"), QStringLiteral("GW"), QString());
    dialog.srcTable = source;
    dialog.operationCode = code;
    dialog.loadRows();
}

// Pads expected records to their fixed size. A written string record of a newer gateway is 56
// bytes, for instance: index, flags, length and 53 bytes of field, so a 4-byte string is followed
// by zeros(49).
QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

// A comment reply: status, the index, "Row n" filled with 0xFF.
QByteArray commentReply(const QByteArray &request)
{
    // The number in the text is the wire index, not the row number on the page. On a newer gateway
    // NO. 1 therefore reads "Row 0" and NO. 3 reads "Row 2". The request must hold at least the
    // index byte.
    const QByteArray content = contentOf(request);
    return hex("f8") + content.left(1) + PageFixture::deviceText(QStringLiteral("Row %1").arg(uchar(content.at(0))).toUtf8());
}

// A C-Bus record: a universal switch to 1/2 for the group.
QByteArray cbusRecord(int group)
{
    // Eight bytes: type, two address bytes, four parameter bytes and the group last. Parameter 05
    // shows as "5(Switch NO.)" on the page, and the tests use it to tell an untouched record from
    // an edited one.
    return hex("58 01 02 05 ff 00 00") + char(group);
}

// One page of the group list: the 0xBE mark, the page index from 0, the number of pages, the
// number of records, then eight bytes for each group in the order given. Pages may list groups
// unsorted, which is how the sorting test feeds them.
QByteArray cbusPage(int page, int pages, const QList<int> &groups)
{
    // The count is taken from the list, so it agrees with the records that follow. A page that
    // claims more than it carries has to be put together by hand, as
    // cbusListIsReadInPagesAndSorted does.
    QByteArray reply = hex("be") + char(page) + char(pages) + char(groups.size());
    for (int group : groups)
        reply += cbusRecord(group);
    return reply;
}

} // namespace

// Runs the pages and dialogs against a SimDevice over the real bus socket. A test starts a device,
// sets what it answers per operation code, drives the widgets, waits for the worker to end and
// then compares the bytes the device received and the texts the tables show. Pages and dialogs are
// used mostly without being shown: their slots are called and their signals emitted directly.
class TestIPPortPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // The previous device goes first, so two of them never share the address. Its responders and
    // recorded requests go with it, which is why tests set their responders after this call.
    // Deleting is harmless on the first call, when the pointer is null.
    void startDevice(int type)
    {
        delete device;
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, quint16(type), this);
        // Page reads ask this code besides their own ones, so each device answers it from the
        // start. portTwinsUseTheirOwnCodes takes it out of the list of codes before comparing.
        device->setReply(0xEFFD, QByteArray("Kez V1.00"));
    }

    // Starts a fresh device and points the page at it with the same type, so both sides agree on
    // numbering and record layout. Any responder set before this call is lost with the old device.
    void open(MyDialog &page, int type)
    {
        startDevice(type);
        page.setDeviceContext(1, 2, type, QStringLiteral("1-2-Gateway"), QStringLiteral("GW"), QString());
    }

    // Serial-to-bus: serial command N is "AT" + CR, valid ASCII; its bus
    // commands are single-channel commands to 1/N.
    void answerSerialToBus(quint16 base, int type = newerGateway)
    {
        // Takes the first of three codes counted from base: the serial commands at base, their bus
        // commands at base + 4 and the comments at base + 8. Tabs that differ only in their port
        // can thus share one set of answers.
        device->setResponder(base, [type](const QByteArray &request) {
            // The requested index is echoed behind the status byte, since a page refuses a record
            // that names another number. For the 1201 the length 03 behind the 50-byte field
            // counts the CR as well: 41 54 0d.
            const QByteArray key = contentOf(request).left(1);
            return type == olderGateway ? hex("f8") + key + hex("01 00 41 54 0d") + zeros(47) + hex("03")
                                        : hex("f8") + key + hex("01 03 41 54 0d");
        });
        device->setResponder(quint16(base + 8), [](const QByteArray &request) { return commentReply(request); });
        device->setResponder(quint16(base + 4), [](const QByteArray &request) {
            // Two keys select a bus command: the serial command's index and the command's own
            // index under it. Both come back in the reply.
            const QByteArray keys = contentOf(request).left(2);
            // The serial command's index is used again as the device ID of the command. Column 3
            // of the detail table then tells which master row its rows were read for: "2" in it
            // means wire index 2, the third master row.
            return hex("f8") + keys + hex("59 01") + keys.left(1) + hex("01 64 00 00");
        });
    }

    // A newer serial-to-bus gateway read with serial commands 1 to masters,
    // each with its bus commands 1 to details.
    bool readSerialToBus(IPPortRS232ToSBUSDlg &page, int masters, int details)
    {
        // open comes first because it replaces the device and with it the responders. Both ranges
        // start at their default From, which is 1, so masters and details are also the row counts
        // after a good read. The read runs on a worker, and waitIdle reports whether it ended.
        open(page, newerGateway);
        answerSerialToBus(0xE410);
        page.masterTo->setText(QString::number(masters));
        page.detailTo->setText(QString::number(details));
        page.refresh();
        return waitIdle(&page);
    }

    // Bus-to-serial: bus command N is a universal switch 1 (0xFF), its serial
    // string "ON".
    void answerBusToSerial(quint16 base)
    {
        // Master record 58 01 ff: universal switch, number 1, status on. As in answerSerialToBus,
        // strings are at base + 4 and comments at base + 8.
        device->setResponder(base, [](const QByteArray &r) { return hex("f8") + contentOf(r).left(1) + hex("58 01 ff"); });
        device->setResponder(quint16(base + 8), [](const QByteArray &r) { return commentReply(r); });
        device->setResponder(quint16(base + 4), [](const QByteArray &r) {
            // Behind the two keys: 03 is the delay code for 500ms with the HEX bit clear, 02 the
            // length, and 4f 4e the text "ON" with no ending symbols.
            return hex("f8") + contentOf(r).left(2) + hex("03 02 4f 4e");
        });
    }

    // The RS232 tab of a newer gateway read with one command, whose string
    // holds a byte no text names.
    void readStringWithOddByte(IPPortRS232ToSBUSDlg &page) { readMasterRow(page, hex("00 00 04 41 ff 42 0d")); }

    // The page read with master row 1 holding held; its saves acknowledged.
    void readMasterRow(IPPortRS232ToSBUSDlg &page, const QByteArray &held)
    {
        // held is a whole record including its index, and the responder sends it whatever is
        // asked. It must therefore start with index 00, the one that NO. 1 has on this type.
        open(page, newerGateway);
        answerSerialToBus(0xE410);
        // Replaces the answer answerSerialToBus has just set for this code, so it has to follow
        // that call. The comments and bus commands keep their usual answers.
        device->setResponder(0xE410, [held](const QByteArray &) { return hex("f8") + held; });
        // A save counts as acknowledged when the status is 0xF8 and the row's index is echoed
        // behind it.
        device->setResponder(0xE412, [](const QByteArray &r) { return hex("f8") + contentOf(r).left(1); });
        page.masterTo->setText(QStringLiteral("1"));
        page.refresh();
        // A failing check here leaves only this helper, as Qt Test's macros do nothing but return.
        // The calling test is marked failed yet runs on.
        QVERIFY(waitIdle(&page));
    }

    // The master-rows dialog of the page: the first row's editors opened,
    // edit made, Save pressed.
    void saveFirstMasterRow(IPPortRS232ToSBUSDlg &page, const std::function<void(MultiListCtrl *)> &edit)
    {
        // The dialog is a child of the page but lives on the stack, so it is destroyed at the end
        // of this call, before its parent. Each call thus opens a new dialog from what the page
        // holds now, including the results of an earlier save.
        IPPortRSCommandDlg dialog(&page);
        page.prepareMasterDialog(dialog);
        MultiListCtrl *table = dialog.table();
        // Editors exist only for a row that has been clicked. Emitting the signal opens them
        // without a shown window or a mouse event, and edit can then find them with cellEditor.
        emit table->itemClicked(table->item(0, 0));
        edit(table);
        dialog.pushButtonOk_clicked();
        // The save runs on a worker that belongs to the dialog, so it has to end before the dialog
        // goes out of scope. Only then are the device's recorded requests complete too.
        QVERIFY(waitIdle(&dialog));
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
    }

    // Qt Test calls this before each test function and again before each data row, so a row never
    // starts with sockets left from the one before it.
    void init() { QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString())); }

    // Called after failed tests as well, so a prompt responder or a device left behind by an early
    // return does not reach the next test. Setting the pointer to null keeps the delete in the
    // next startDevice from freeing the device twice.
    void cleanup()
    {
        UserPrompt::clearResponder();
        delete device;
        device = nullptr;
        busSocket.closeSockets();
    }

    // --- serial strings ---------------------------------------------------

    void serialStringRecords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("busToSerial");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<QStringList>("shown");   // valid or delay, format, string, ending

        // The flags byte 03 is the valid bit 01 plus the HEX bit 02. The length 4 covers 41 54 0d
        // 0a, and the trailing pair is shown as the ending rather than as part of the string.
        QTest::newRow("newer, HEX with CR+LF") << newerGateway << false << hex("02 03 04 41 54 0d 0a") << true
                                              << QStringList{"Valid", "HEX", "41,54", "<CR+LF>"};
        // The record claims five bytes and carries two. Decoding has to fail here instead of
        // showing the part that arrived.
        QTest::newRow("newer, length past the reply") << newerGateway << false << hex("00 01 05 41 42") << false
                                                     << QStringList();
        // The 1201 has a byte each for valid and format. A HEX string has no ending on this type,
        // so the 0D stays in the string; compare the HEX row above, where a newer gateway splits
        // the ending off.
        QTest::newRow("1201, HEX keeps its 0D") << olderGateway << false
                                               << hex("03 00 01 31 32 0d") + zeros(47) + hex("03") << true
                                               << QStringList{"Invalid", "HEX", "31,32,0D", "NONE"};
        // Length 0xFF means an empty string and is accepted, although it is far above the 50-byte
        // field. Other lengths past the field, such as 0x33 further down, make the record invalid.
        QTest::newRow("1201, no string") << olderGateway << false << hex("01 01 00") + zeros(50) + hex("ff") << true
                                        << QStringList{"Valid", "ASCII", "", "NONE"};
        // Length 3 covers 41 42 0d. In ASCII the final 0D is taken off as the ending, which leaves
        // "AB".
        QTest::newRow("1201, ASCII with CR") << olderGateway << false
                                            << hex("01 01 00 41 42 0d") + zeros(47) + hex("03") << true
                                            << QStringList{"Valid", "ASCII", "AB", "<CR>"};
        // 0x33 is 51, one more than the field holds, so this is the smallest length that must be
        // refused.
        QTest::newRow("1201, length above its field") << olderGateway << false
                                                     << hex("01 01 00") + zeros(50) + hex("33") << false
                                                     << QStringList();
        // After the two keys, one byte holds delay and format: 0x85 is the HEX bit 0x80 plus delay
        // code 5, which reads 2000ms. Length 4 includes the CR+LF that is split off.
        QTest::newRow("newer bus-to-serial, HEX 2000ms") << newerGateway << true << hex("00 00 85 04 41 42 0d 0a")
                                                        << true << QStringList{"2000ms", "HEX", "41,42", "<CR+LF>"};
        // Here delay and format have a byte each: 08 is 5000ms and 00 is ASCII. The length 4
        // stands behind the 50-byte field and covers 4f 4e 0d 0a.
        QTest::newRow("1201 bus-to-serial, ASCII 5000ms") << olderGateway << true
                                                         << hex("01 01 08 00 4f 4e 0d 0a") + zeros(46) + hex("04")
                                                         << true << QStringList{"5000ms", "ASCII", "ON", "<CR+LF>"};
    }

    void serialStringRecords()
    {
        QFETCH(int, type);
        QFETCH(bool, busToSerial);
        QFETCH(QByteArray, record);
        QFETCH(bool, decodes);
        QFETCH(QStringList, shown);
        // The layout depends on both the direction and the device type, and carries all that
        // decode needs to find the fields. The same pair of calls picks the layout for writing in
        // serialStringWrites.
        const SerialString::Layout &layout =
            busToSerial ? SerialString::busToSerial(type) : SerialString::serialToBus(type);
        SerialString::Shown result;
        // Nothing in result is looked at after a refusal, which is why the test ends there for
        // those rows.
        QCOMPARE(SerialString::decode(layout, record, &result), decodes);
        if (!decodes)
            return;
        // The first shown text is the delay for bus-to-serial records and the enable state for the
        // others, since a record has only one of the two.
        const QString first = busToSerial ? SerialString::delayText(result.delayCode)
                                          : (result.valid ? QStringLiteral("Valid") : QStringLiteral("Invalid"));
        QCOMPARE((QStringList{first, SerialString::formatText(result.format), result.text,
                              SerialString::endingText(result.ending)}),
                 shown);
    }

    void serialStringWrites_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("busToSerial");
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QByteArray>("record");

        // Flags 01 are valid and ASCII, and the length 4 counts the CR+LF appended to "AT". Zeros
        // fill the rest of the 53-byte field: 3 + 4 + 49 = 56 bytes.
        QTest::newRow("newer ASCII") << newerGateway << false << hex("02") << "Valid" << "ASCII" << "AT"
                                     << "<CR+LF>" << true << hex("02 01 04 41 54 0d 0a") + zeros(49);
        // Typed as HEX, 0D and 0A are data and are kept, in either letter case. Flags 03 are the
        // valid bit plus the HEX bit.
        QTest::newRow("newer HEX") << newerGateway << false << hex("02") << "Valid" << "HEX" << "0d,0A" << "NONE"
                                   << true << hex("02 03 02 0d 0a") + zeros(51);
        // Line breaks inside an ASCII text are dropped, since they would read back as an ending.
        // Four characters go in and two bytes come out, with length 2.
        QTest::newRow("CR and LF left out") << newerGateway << false << hex("00") << "Invalid" << "ASCII"
                                            << "A\r\nB" << "NONE" << true << hex("00 00 02 41 42") + zeros(51);
        // The ending counts against the 50-byte field, so a typed text of 50 is cut to 48 to leave
        // room for 0d 0a. The length at the end is the full 0x32, which is 50.
        QTest::newRow("1201, 50 bytes fitted before CR+LF")
            << olderGateway << false << hex("03") << "Invalid" << "ASCII" << QString(50, 'a') << "<CR+LF>" << true
            << hex("03 00 00") + QByteArray(48, 'a') + hex("0d 0a") + hex("32");
        // Ten bytes and the CR make length 0x0b, and 39 zeros fill up the 50-byte field ahead of
        // it.
        QTest::newRow("1201, 10 bytes and CR") << olderGateway << false << hex("03") << "Valid" << "ASCII"
                                               << QString(10, 'b') << "<CR>" << true
                                               << hex("03 01 00") + QByteArray(10, 'b') + hex("0d") + zeros(39) + hex("0b");
        // Each character here is two bytes in UTF-8, so 25 of them fill all 50. With the CR only
        // 49 are left, and cutting there would split a character; 24 characters, or 48 bytes, are
        // kept. Length 0x31 is 48 + 1, with one zero of padding.
        QTest::newRow("1201 fits at a character boundary")
            << olderGateway << false << hex("01") << "Valid" << "ASCII" << QString(25, QChar(0x00e9)) << "<CR>"
            << true << hex("01 01 00") + QString(24, QChar(0x00e9)).toUtf8() + hex("0d") + zeros(1) + hex("31");
        // Two keys lead the record: master index 2 and string index 0. Delay code 3 is 500ms, and
        // length 3 covers 4f 4e 0d. The whole is 57 bytes, one more than a serial-to-bus record
        // because of the second key.
        QTest::newRow("newer bus-to-serial") << newerGateway << true << hex("02 00") << "500ms" << "ASCII" << "ON"
                                             << "<CR>" << true << hex("02 00 03 03 4f 4e 0d") + zeros(50);
        // 0x83 is the HEX bit 0x80 plus delay code 3. A newer gateway sends an ending with HEX
        // too, so the length is 3 for two bytes of data.
        QTest::newRow("newer bus-to-serial HEX keeps its ending")
            << newerGateway << true << hex("02 00") << "500ms" << "HEX" << "01,FF" << "<CR>" << true
            << hex("02 00 83 03 01 ff 0d") + zeros(50);
        // The ending asked for is left out, as HEX strings of this type have none: the length
        // behind the field is 1 for the single byte 0a.
        QTest::newRow("1201 bus-to-serial HEX has no ending")
            << olderGateway << true << hex("03 02") << "5000ms" << "HEX" << "0A" << "<CR>" << true
            << hex("03 02 08 01 0a") + zeros(49) + hex("01");
        // 53 bytes fill the field and the CR would be the 54th. A typed text would be cut to fit,
        // but this one is marked as left alone, so encode gives an empty record and nothing gets
        // shortened without the user's doing.
        QTest::newRow("a string as read that no longer fits") << newerGateway << false << hex("00") << "Valid"
                                                              << "ASCII" << QString(53, 'c') << "<CR>" << false
                                                              << QByteArray();
    }

    void serialStringWrites()
    {
        QFETCH(int, type);
        QFETCH(bool, busToSerial);
        QFETCH(QByteArray, keys);
        QFETCH(QString, first);
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QString, ending);
        QFETCH(bool, typed);
        QFETCH(QByteArray, record);
        const SerialString::Layout &layout =
            busToSerial ? SerialString::busToSerial(type) : SerialString::serialToBus(type);
        const SerialString::Format shown = SerialString::formatOf(format);
        // first is passed both as enable state and as delay code, because a data row names only
        // one of them. The layout decides which of the two ends up in the record.
        QCOMPARE(SerialString::encode(layout, keys, first == QLatin1String("Valid"), SerialString::delayCode(first),
                                      shown, SerialString::stringBytes(shown, text), SerialString::endingOf(ending),
                                      typed),
                 record);
    }

    void hexPieces()
    {
        QCOMPARE(SerialString::parseHex(QStringLiteral("0d,0A")), hex("0d 0a"));
        // More than two digits keep the low byte: 1FF is 511, and its low byte is FF.
        QCOMPARE(SerialString::parseHex(QStringLiteral("1FF")), hex("ff"));
        // Empty pieces between, before and after the commas add no byte, so a half-typed list does
        // not bring in zeros.
        QCOMPARE(SerialString::parseHex(QStringLiteral(",41,,42,")), hex("41 42"));
        // Reading a piece skips the leading blank and stops at the first character that is not a
        // hex digit, so " 7g" gives 07.
        QCOMPARE(SerialString::parseHex(QStringLiteral(" 7g,")), hex("07"));
    }

    // --- the translation tabs ---------------------------------------------

    void numberingFollowsTheDeviceType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firstSerial");
        QTest::addColumn<QByteArray>("busThreeOfSerialTwo");
        QTest::addColumn<QString>("masterCap");
        QTest::addColumn<QString>("detailCap");
        // Keys count from 1 on this type: bus command 3 of serial command 2 is asked for as 02 03.
        QTest::newRow("1201") << olderGateway << hex("01") << hex("02 03") << "99" << "20";
        // Keys count from 0: the same bus command is asked for as 01 02. The tables show the same
        // numbers for both types, so the difference is only on the wire.
        QTest::newRow("newer") << newerGateway << hex("00") << hex("01 02") << "32" << "8";
    }

    void numberingFollowsTheDeviceType()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, firstSerial);
        QFETCH(QByteArray, busThreeOfSerialTwo);
        QFETCH(QString, masterCap);
        QFETCH(QString, detailCap);
        IPPortRS232ToSBUSDlg page;
        open(page, type);
        answerSerialToBus(0xE410, type);
        page.masterTo->setText(QStringLiteral("1"));
        page.detailTo->setText(QStringLiteral("1"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        // One master row means exactly one request, and its key is the type's first index. The
        // table still says 1 in either case.
        QCOMPARE(sent(device, 0xE410), QList<QByteArray>{firstSerial});
        QCOMPARE(page.masterTable->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(page.detailTable->item(0, 0)->text(), QStringLiteral("1"));
        // The ranges are capped by the type, and From never passes To.
        page.masterTo->setText(QStringLiteral("150"));
        // The cap applies as soon as the text changes, with no need to leave the field.
        QCOMPARE(page.masterTo->text(), masterCap);
        page.detailTo->setText(QStringLiteral("150"));
        QCOMPARE(page.detailTo->text(), detailCap);
        page.masterFrom->setText(QStringLiteral("7"));
        page.masterTo->setText(QStringLiteral("3"));
        // setText does not emit editingFinished, so the signal is sent by hand to stand for
        // leaving the field. From is then lowered from 7 to To's 3, while To stays as it is.
        emit page.masterFrom->editingFinished();
        QCOMPARE(page.masterFrom->text(), QStringLiteral("3"));

        page.masterFrom->setText(QStringLiteral("2"));
        page.masterTo->setText(QStringLiteral("2"));
        page.detailFrom->setText(QStringLiteral("3"));
        page.detailTo->setText(QStringLiteral("3"));
        // The first read has already asked for detail rows. Without this the comparison below
        // would see its requests as well.
        device->clearRequests();
        page.readMasterButton->click();
        QVERIFY(waitIdle(&page));
        // The row number shown is 3 although the table has only this one row, so numbers follow
        // the From field and not the position in the table.
        QCOMPARE(sent(device, 0xE414), QList<QByteArray>{busThreeOfSerialTwo});
        QCOMPARE(page.detailTable->item(0, 0)->text(), QStringLiteral("3"));
    }

    void portTwinsUseTheirOwnCodes()
    {
        for (bool serialToBus : {true, false}) {
            std::unique_ptr<GatewayTablePage> page;
            if (serialToBus)
                page = std::make_unique<IPPortRS485ToSBUSDlg>();
            else
                page = std::make_unique<IPPortSBUSToRS485Dlg>();
            open(*page, newerGateway);
            // The RS485 tabs have their own blocks of codes, with the same offsets inside a block
            // as the RS232 tabs at 0xE410 and 0xE420.
            const quint16 base = serialToBus ? 0xDA51 : 0xDA61;
            if (serialToBus)
                answerSerialToBus(base);
            else
                answerBusToSerial(base);
            page->refresh();
            QVERIFY(waitIdle(page.get()));
            // No range has been set, so these counts come from the default ranges, which reach
            // from 1 to 5 in both tables.
            QCOMPARE(page->masterTable->rowCount(), 5);
            QCOMPARE(page->detailTable->rowCount(), 5);
            QStringList codes = asked(device, {});
            codes.removeAll(QStringLiteral("EFFD"));
            // Only the first use of each code stays, so the comparison checks the order of the
            // phases too: master rows, comments, then detail rows. For the first page that is
            // DA51, DA59, DA55.
            codes.removeDuplicates();
            QCOMPARE(codes, (QStringList{QString::number(base, 16).toUpper(), QString::number(base + 8, 16).toUpper(),
                                         QString::number(base + 4, 16).toUpper()}));
        }
    }

    // The comment dialog opened by each translation tab's "Comment" button
    // writes with that tab's own code; the row index of NO. 1 is 0 on this
    // gateway, and the tab's row shows the comment written.
    void commentDialogWritesWithItsTabsCode_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("write");
        // In each of these rows the write code lies 0x0A above the tab's base, here 0xE410 + 0x0A
        // = 0xE41A. It is listed rather than computed, so the test does not depend on that sum.
        QTest::newRow("RS232 To Kez-BUS") << "IPPortRS232ToSBUSDlg" << 0xE410 << 0xE41A;
        QTest::newRow("RS485 To Kez-BUS") << "IPPortRS485ToSBUSDlg" << 0xDA51 << 0xDA5B;
        QTest::newRow("Kez-BUS To RS232") << "IPPortSBUSToRS232Dlg" << 0xE420 << 0xE42A;
        QTest::newRow("Kez-BUS To RS485") << "IPPortSBUSToRS485Dlg" << 0xDA61 << 0xDA6B;
    }

    void commentDialogWritesWithItsTabsCode()
    {
        QFETCH(QString, tab);
        QFETCH(int, base);
        QFETCH(int, write);
        std::unique_ptr<GatewayTablePage> page;
        if (tab == QLatin1String("IPPortRS232ToSBUSDlg"))
            page = std::make_unique<IPPortRS232ToSBUSDlg>();
        else if (tab == QLatin1String("IPPortRS485ToSBUSDlg"))
            page = std::make_unique<IPPortRS485ToSBUSDlg>();
        else if (tab == QLatin1String("IPPortSBUSToRS232Dlg"))
            page = std::make_unique<IPPortSBUSToRS232Dlg>();
        else
            page = std::make_unique<IPPortSBUSToRS485Dlg>();
        open(*page, newerGateway);
        // Matches the two classes whose names end in ToSBUSDlg. The bus-to-serial classes end in
        // ToRS232Dlg or ToRS485Dlg and get the other set of answers.
        const bool serialToBus = tab.endsWith(QLatin1String("ToSBUSDlg"));
        if (serialToBus)
            answerSerialToBus(quint16(base));
        else
            answerBusToSerial(quint16(base));
        device->setResponder(quint16(write), [](const QByteArray &r) { return hex("f8") + contentOf(r).left(1); });
        page->masterTo->setText(QStringLiteral("2"));
        page->detailTo->setText(QStringLiteral("1"));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->masterTable->item(0, 1)->text(), QStringLiteral("Row 0"));
        device->clearRequests();
        // Any prompt is answered at once with No. A prompt that waited for a user would stop the
        // test inside the modal dialog.
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::No, {}}; });
        QStringList said;
        bool opened = false;
        // The button's slot runs the dialog modally and returns only when it closes. The timer is
        // therefore set beforehand and fires in the dialog's own event loop. Capturing locals by
        // reference works because the slot returns while they still exist.
        QTimer::singleShot(0, page.get(), [&] {
            // If another window or none is modal, nothing is done here and opened stays false,
            // which the check after the slot reports.
            auto *dialog = qobject_cast<IPPortCommentDlg *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = true;
            MultiListCtrl *table = dialog->table();
            emit table->itemClicked(table->item(0, 0));
            PageFixture::typeInto(cellEditor<QLineEdit>(table, 0, 1), QStringLiteral("Hall"));
            QSignalSpy spy(dialog, &MyDialog::signalsMessage);
            dialog->pushButtonOk_clicked();
            // The save's worker must be done before the messages are collected and the dialog is
            // closed.
            waitIdle(dialog);
            said = messages(spy);
            // Ends the modal loop, which lets the page's slot return to the test.
            dialog->reject();
        });
        page->pushButtonComment_clicked();
        UserPrompt::clearResponder();
        QVERIFY(opened);
        QCOMPARE(said, QStringList{"Success!"});
        // A single request proves that the write went out under this tab's code and that closing
        // the dialog did not read the page again.
        QCOMPARE(asked(device, {}), QStringList{QString::number(write, 16).toUpper()});
        // Index 00 is NO. 1 on this type, and the comment field is 20 bytes: four of text and
        // sixteen zeros.
        QCOMPARE(sent(device, quint16(write)), QList<QByteArray>{hex("00") + QByteArray("Hall") + zeros(16)});
        QCOMPARE(page->masterTable->item(0, 1)->text(), QStringLiteral("Hall"));
    }

    // A window deleted by code while a tab's comment dialog runs: the dialog
    // ends and the window goes once the dialog has returned, freed once.
    void windowDeletedUnderTheCommentDialog()
    {
        // On the heap, because the test hands the deletion to deleteLater. The page is its child
        // and goes with it, so neither may be deleted here.
        auto *window = new QWidget;
        auto *page = new IPPortRS232ToSBUSDlg(window);
        open(*page, newerGateway);
        answerSerialToBus(0xE410);
        page->masterTo->setText(QStringLiteral("2"));
        page->detailTo->setText(QStringLiteral("1"));
        page->refresh();
        QVERIFY(waitIdle(page));
        QPointer<QWidget> guard(window);
        bool opened = false;
        QTimer::singleShot(0, window, [&opened, window] {
            opened = qobject_cast<IPPortCommentDlg *>(QApplication::activeModalWidget()) != nullptr;
            // Called inside the dialog's loop, this only schedules the deletion. The page's slot
            // is still on the call stack at this moment.
            window->deleteLater();
        });
        page->pushButtonComment_clicked();
        QVERIFY(opened);
        // The window still exists when the slot has returned, so the slot finished on a living
        // page. The wait that follows lets the event loop carry out the deletion, which clears the
        // guard.
        QVERIFY(guard);
        QTRY_VERIFY(!guard);
    }

    void rowsAsTheTabsShowThem()
    {
        IPPortRS232ToSBUSDlg serialToBus;
        open(serialToBus, newerGateway);
        // The record carries index 02 whatever is asked, so the range is set to NO. 3, the row
        // with that index on this type.
        device->setResponder(0xE410, [](const QByteArray &) { return hex("f8 02 03 04 41 54 0d 0a"); });
        device->setResponder(0xE418, [](const QByteArray &r) { return commentReply(r); });
        device->setResponder(0xE414, [](const QByteArray &r) {
            return hex("f8") + contentOf(r).left(2) + hex("59 01 28 05 50 00 00");
        });
        serialToBus.masterFrom->setText(QStringLiteral("3"));
        serialToBus.masterTo->setText(QStringLiteral("3"));
        serialToBus.detailTo->setText(QStringLiteral("1"));
        serialToBus.refresh();
        QVERIFY(waitIdle(&serialToBus));
        QCOMPARE(rows(serialToBus.masterTable), (QList<QStringList>{{"3", "Row 2", "Valid", "HEX", "41,54", "<CR+LF>"}}));
        // The labels above the detail table follow the master row whose details are shown: its
        // number and, on this tab, its format.
        QCOMPARE(serialToBus.currentMasterLabel->text(), QStringLiteral("3"));
        QCOMPARE(serialToBus.secondStatusLabel->text(), QStringLiteral("HEX"));
        QCOMPARE(serialToBus.detailTable->item(0, 1)->text(), QStringLiteral("Single Channel Lighting"));

        IPPortSBUSToRS232Dlg busToSerial;
        // Replaces the device the first page used, so all checks of that page have to come before
        // this line.
        open(busToSerial, newerGateway);
        // Index 0 is a known kind, 58 with switch 12 and status FF. Index 1 has kind 00, whose
        // parameters show as bare numbers: 07 as 7 and C8 as 200.
        device->setResponder(0xE420, [](const QByteArray &r) {
            return hex("f8") + contentOf(r).left(1) + (contentOf(r).at(0) ? hex("00 07 c8") : hex("58 0c ff"));
        });
        device->setResponder(0xE428, [](const QByteArray &r) { return commentReply(r); });
        device->setResponder(0xE424, [](const QByteArray &) { return hex("f8 00 00 85 04 41 42 0d 0a"); });
        busToSerial.masterTo->setText(QStringLiteral("2"));
        busToSerial.detailTo->setText(QStringLiteral("1"));
        busToSerial.refresh();
        QVERIFY(waitIdle(&busToSerial));
        QCOMPARE(rows(busToSerial.masterTable),
                 (QList<QStringList>{{"1", "Row 0", "Universal Switch", "12(Switch NO.)", "On(Switch Status)"},
                                     {"2", "Row 1", "Invalid Switch", "7", "200"}}));
        // Two master rows were read, but the detail table holds strings of the first one only, as
        // that is the row shown after a read.
        QCOMPARE(rows(busToSerial.detailTable), (QList<QStringList>{{"1", "2000ms", "HEX", "41,42", "<CR+LF>"}}));
    }

    void brokenRecordsAreRefusals_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("1201 length above 50") << olderGateway << hex("f8 01 01 00") + zeros(50) + hex("33");
        // Length 5 with two bytes behind it, the same defect as in serialStringRecords but met
        // here on the way through the page.
        QTest::newRow("length past the reply") << newerGateway << hex("f8 00 01 05 41 42");
        // Index 4 comes back for a request that named 0. The record itself is well formed, so only
        // the check of the echoed number can refuse it.
        QTest::newRow("another number echoed") << newerGateway << hex("f8 04 01 00");
    }

    void brokenRecordsAreRefusals()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, reply);
        IPPortRS232ToSBUSDlg page;
        open(page, type);
        answerSerialToBus(0xE410, type);
        device->setResponder(0xE410, [reply](const QByteArray &) { return reply; });
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        // The read stops at the first bad master record: one message, no rows, and no request for
        // bus commands, which would belong to a row that was not read.
        QCOMPARE(messages(said), QStringList{"Failed To Get 1th RS232 Command!"});
        QCOMPARE(page.masterTable->rowCount(), 0);
        QVERIFY(sent(device, 0xE414).isEmpty());
        // Nothing to edit: no dialog opens.
        said.clear();
        page.pushButtonComment_clicked();
        QCOMPARE(messages(said), QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
    }

    // Master row 2's detail rows read with the 2nd (wire index 1) silent:
    // none of them shows, nor row 1's.
    void detailRowsNotWholeShowNothing()
    {
        IPPortRS232ToSBUSDlg page;
        // The good read leaves two detail rows of the first master row in the table. They are what
        // must not remain when the next read fails.
        QVERIFY(readSerialToBus(page, 2, 2));
        QCOMPARE(page.detailTable->rowCount(), 2);
        // Only bus command 1 of master index 1 gets no answer. Bus command 0 is answered, so one
        // good row is already in hand when the read fails.
        device->setSilentWhen(0xE414, [](const QByteArray &content) { return content.startsWith(hex("01 01")); });
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        emit page.masterTable->itemClicked(page.masterTable->item(1, 0));
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said).size(), 1);
        QVERIFY(messages(said).value(0).endsWith(QStringLiteral("(Time Out)!")));
        QCOMPARE(page.detailTable->rowCount(), 0);
    }

    // Master row 2's detail read refused (a reply without the record): the
    // row clicked again reads its detail rows and shows them; clicked once
    // more after that good read, it reads nothing.
    void failedDetailRowClickedAgainIsRead()
    {
        IPPortRS232ToSBUSDlg page;
        QVERIFY(readSerialToBus(page, 2, 2));
        // Status and keys are right but the command itself is missing, so this is a refusal and
        // not a timeout, and the message differs from the silent case.
        device->setResponder(0xE414, [](const QByteArray &r) { return hex("f8") + contentOf(r).left(2); });
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        emit page.masterTable->itemClicked(page.masterTable->item(1, 0));
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Failed To Get 1th Kez-BUS Command!"});
        QCOMPARE(page.detailTable->rowCount(), 0);
        // Good answers again, on the same device. The failed row is still the current one, so the
        // click that follows lands on a row that is already selected.
        answerSerialToBus(0xE410);
        device->clearRequests();
        emit page.masterTable->itemClicked(page.masterTable->item(1, 0));
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xE414), (QList<QByteArray>{hex("01 00"), hex("01 01")}));
        QCOMPARE(column(page.detailTable, 3), (QStringList{"1", "1"}));   // the device ID carries N
        device->clearRequests();
        emit page.masterTable->itemClicked(page.masterTable->item(1, 0));
        QVERIFY(waitIdle(&page));
        // With the rows shown belonging to the clicked master row, the click needs no bus traffic.
        // Only a failed read leaves the row open for another try.
        QVERIFY(sent(device, 0xE414).isEmpty());
    }

    // A master row clicked while the detail rows of another are read: the
    // detail table and the key the editors get stay with one row, and the
    // clicked row is read once the job has ended.
    void detailTableStaysWithItsMasterRow()
    {
        IPPortRS232ToSBUSDlg page;
        QVERIFY(readSerialToBus(page, 3, 2));
        // Counted by table row from 0: after a refresh the details are those of the first master
        // row.
        QCOMPARE(page.detailOwner(), 0);
        device->clearRequests();
        emit page.masterTable->itemClicked(page.masterTable->item(1, 0));
        // The read must still be running for the next click to test anything. It cannot end in
        // between, as no events are handled between the two clicks.
        QVERIFY(page.isThreadRunning());
        emit page.masterTable->itemClicked(page.masterTable->item(2, 0));
        // Kept for after the read: the table takes clicks, its highlight on the row read.
        QVERIFY(page.masterTable->isEnabled());
        QCOMPARE(page.masterTable->currentRow(), 1);
        // The kept click starts a second read after the first has ended, so the owner changes
        // later and is polled for. Waiting for idle alone could stop between the two reads.
        QTRY_COMPARE(page.detailOwner(), 2);
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xE414).last(), hex("02 01"));
        QCOMPARE(column(page.detailTable, 3), (QStringList{"2", "2"}));   // the device ID carries N
        EditFunctionDlg editor(&page);
        page.prepareBusCommandDialog(editor);
        // The editor's key is the wire index of the row whose details are shown: table row 2,
        // which is NO. 3, has index 2 on this type.
        QCOMPARE(editor.keyNo, 2);
        // Added to the number shown to get the wire index, so command NO. 1 is written as 0 on
        // this type.
        QCOMPARE(editor.commandNoOffset, -1);
        QVERIFY(!editor.allowBroadcast);
        QVERIFY(!editor.commandTypeNames().contains(QStringLiteral("Broadcast Scene")));
        QVERIFY(!editor.commandTypeNames().contains(QStringLiteral("Broadcast Channel")));
    }

    // --- row editors --------------------------------------------------------

    void serialCommandEditorWritesChangedRows()
    {
        startDevice(newerGateway);
        // The dialog is tested without a page here, with a source table in the page's place. Its
        // columns are number, comment, enable state, format, string and ending.
        device->setResponder(0xE412, [](const QByteArray &r) { return hex("f8") + contentOf(r).left(1); });
        auto source = sourceTable({{"1", "", "Valid", "ASCII", "X", "NONE"},
                                   {"2", "", "Valid", "HEX", "01,02", "NONE"},
                                   {"3", "", "Invalid", "ASCII", "AT", "<CR+LF>"}});
        IPPortRSCommandDlg dialog;
        load(dialog, source.get(), newerGateway, 0xE412);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        // Saving an untouched dialog reaches no device. The user gets a message instead.
        QVERIFY(device->requests().isEmpty());
        QCOMPARE(PageFixture::messages(said), QStringList{"The data has not been changed!"});
        said.clear();

        MultiListCtrl *table = dialog.table();
        emit table->itemClicked(table->item(2, 0));
        PageFixture::pick(cellEditor<QComboBox>(table, 2, 2), 1);   // Valid
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        // Only the edited row goes out, with index 02 for NO. 3. The flags turn from 00 to 01,
        // while string and ending are encoded from what the row shows.
        QCOMPARE(sent(device, 0xE412), QList<QByteArray>{hex("02 01 04 41 54 0d 0a") + zeros(49)});
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The source row is updated through the event loop after the save, so the text is polled
        // for instead of read at once.
        QTRY_COMPARE(source->item(2, 2)->text(), QStringLiteral("Valid"));

        // Format sync: every other row takes the format, its string comes back
        // from its own page row where that is its format, else goes.
        dialog.checkBoxSyncFormat->setChecked(true);
        emit table->itemClicked(table->item(0, 0));
        PageFixture::pick(cellEditor<QComboBox>(table, 0, 3), 1);   // HEX
        // The third row was ASCII and its text "AT" is not valid for HEX, so its string is
        // emptied. The second row was HEX on the page and shows 01,02 again.
        QCOMPARE(column(table, 3), (QStringList{"", "HEX", "HEX"}));   // the edited row's cell is under its box
        QCOMPARE(table->item(1, 4)->text(), QStringLiteral("01,02"));
        QCOMPARE(table->item(2, 4)->text(), QString());
        QVERIFY(cellEditor<QLineEdit>(table, 0, 4));
        // A HEX row offers an editor for the string but none for the ending here, so the ending's
        // box goes away when the format changes.
        QVERIFY(!cellEditor<QComboBox>(table, 0, 5));

        // String sync reaches only the rows of the edited row's format.
        dialog.checkBoxSyncFormat->setChecked(false);
        emit table->itemClicked(table->item(2, 0));
        PageFixture::pick(cellEditor<QComboBox>(table, 2, 3), 0);   // ASCII: its string is back
        // The two cells are set directly to get one row of the edited row's format and one of
        // another, without going through the editors.
        table->item(1, 3)->setText(QStringLiteral("ASCII"));
        table->item(0, 3)->setText(QStringLiteral("HEX"));
        dialog.checkBoxSyncString->setChecked(true);
        PageFixture::typeInto(cellEditor<QLineEdit>(table, 2, 4), QStringLiteral("GO"));
        // Copied once the typing is committed.
        QTest::keyClick(cellEditor<QLineEdit>(table, 2, 4), Qt::Key_Return);
        QCOMPARE(table->item(1, 4)->text(), QStringLiteral("GO"));
        // The first row is HEX, so the text does not reach it and its emptied string stays empty.
        QCOMPARE(table->item(0, 4)->text(), QString());
    }

    // Bytes a text cannot show (an invalid UTF-8 byte) go back as they came
    // when only the enable state changes.
    void aStringAsReadGoesBackAsRead()
    {
        IPPortRS232ToSBUSDlg page;
        readStringWithOddByte(page);
        saveFirstMasterRow(page, [](MultiListCtrl *table) {
            PageFixture::pick(cellEditor<QComboBox>(table, 0, 2), 1);   // Valid
        });
        // Byte FF is not valid UTF-8 and would be lost if the string were encoded from its text.
        // The expected record differs from the one read only in the flags, 00 to 01.
        QCOMPARE(sent(device, 0xE412), QList<QByteArray>{hex("00 01 04 41 ff 42 0d") + zeros(49)});
    }

    // A string read as bytes no text gives again (a character cut at its
    // end, bytes after a NUL): its row's enable picked, the string left
    // alone goes back as those bytes; typed away and back to what it shows,
    // as the code of that text (its length and bytes anew).
    void serialStringByTheUsersMark_data()
    {
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("typedBack");
        QTest::addColumn<QByteArray>("written");
        // E9 opens a three-byte UTF-8 character whose other bytes are missing, so it shows as
        // U+FFFD. The length 5 counts it, and the record has the full 56 bytes.
        const QByteArray cut = hex("00 00 05 48 61 6c 6c e9") + zeros(48);
        // Length 8 covers "Hall", a NUL and "Oak", but the text shown ends at the NUL.
        const QByteArray afterNul = hex("00 00 08 48 61 6c 6c 00 4f 61 6b") + zeros(45);
        QTest::newRow("cut character, left alone")
            << cut << QStringLiteral("Hall\uFFFD") << false << hex("00 01 05 48 61 6c 6c e9") + zeros(48);
        // U+FFFD is now a character the user typed and is encoded as ef bf bd, so the length grows
        // from 5 to 4 + 3 = 7. The flags stay 00, since the enable state was not touched.
        QTest::newRow("cut character, typed back")
            << cut << QStringLiteral("Hall\uFFFD") << true << hex("00 00 07 48 61 6c 6c ef bf bd") + zeros(46);
        QTest::newRow("bytes after the NUL, left alone")
            << afterNul << QStringLiteral("Hall") << false << hex("00 01 08 48 61 6c 6c 00 4f 61 6b") + zeros(45);
        // The typed text has only the four visible bytes. The length drops from 8 to 4, and the
        // hidden bytes behind the NUL become zeros.
        QTest::newRow("bytes after the NUL, typed back")
            << afterNul << QStringLiteral("Hall") << true << hex("00 00 04 48 61 6c 6c") + zeros(49);
    }

    void serialStringByTheUsersMark()
    {
        QFETCH(QByteArray, held);
        QFETCH(QString, shown);
        QFETCH(bool, typedBack);
        QFETCH(QByteArray, written);
        IPPortRS232ToSBUSDlg page;
        open(page, newerGateway);
        answerSerialToBus(0xE410);
        device->setResponder(0xE410, [held](const QByteArray &) { return hex("f8") + held; });
        device->setResponder(0xE412, [](const QByteArray &r) { return hex("f8") + contentOf(r).left(1); });
        page.masterTo->setText(QStringLiteral("1"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        saveFirstMasterRow(page, [&](MultiListCtrl *table) {
            QCOMPARE(cellEditor<QLineEdit>(table, 0, 4)->text(), shown);
            if (typedBack) {
                // Something else is typed first so that the cell is marked as edited. The final
                // text equals the one shown at the start, so a comparison of texts could not tell
                // the two cases apart.
                PageFixture::typeInto(cellEditor<QLineEdit>(table, 0, 4), QStringLiteral("X"));
                PageFixture::typeInto(cellEditor<QLineEdit>(table, 0, 4), shown);
            } else {
                PageFixture::pick(cellEditor<QComboBox>(table, 0, 2), 1);   // Valid
            }
        });
        // Hex text makes a mismatch readable. value(0) gives an empty array when nothing was sent,
        // so that case fails the comparison instead of reading past the list.
        QCOMPARE(sent(device, 0xE412).value(0).toHex(' '), written.toHex(' '));
    }

    // The format or the ending picked away and back over a string left
    // alone: the record goes back as held, the bytes past the string too.
    void aPickBackKeepsTheString_data()
    {
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("away");
        QTest::addColumn<int>("back");
        QTest::addColumn<QString>("shown");
        // Column 3 is the format: 0 is ASCII and 1 is HEX, the one held. The FF bytes behind the
        // two-byte string show whether the unused part of the field is sent back as read.
        QTest::newRow("format HEX") << hex("00 02 02 01 02") + QByteArray(51, '\xff') << 3 << 0 << 1 << "01,02";
        // Column 5 is the ending: 1 is <CR> and 0 is NONE. The held string "OK" has no ending, so
        // NONE is where the pick returns to.
        QTest::newRow("ending NONE") << hex("00 00 02 4f 4b") + QByteArray(51, '\xff') << 5 << 1 << 0 << "OK";
    }

    void aPickBackKeepsTheString()
    {
        QFETCH(QByteArray, held);
        QFETCH(int, column);
        QFETCH(int, away);
        QFETCH(int, back);
        QFETCH(QString, shown);
        IPPortRS232ToSBUSDlg page;
        readMasterRow(page, held);
        saveFirstMasterRow(page, [&](MultiListCtrl *table) {
            PageFixture::pick(cellEditor<QComboBox>(table, 0, column), away);
            PageFixture::pick(cellEditor<QComboBox>(table, 0, column), back);
            QCOMPARE(cellEditor<QLineEdit>(table, 0, 4)->text(), shown);
        });
        // The row is sent although it ends as it began, because its cells were picked. The bytes
        // are the held ones down to the FF padding, where a newly encoded record would have zeros.
        QCOMPARE(sent(device, 0xE412), QList<QByteArray>{held});
    }

    // The format picked away from the string's own: the string is emptied,
    // marked as the user's, and goes out empty (the first byte Invalid and
    // ASCII, no length, no string, no ending); what followed it as zeros.
    void aFormatPickedEmptiesTheString()
    {
        IPPortRS232ToSBUSDlg page;
        readMasterRow(page, hex("00 02 02 01 02") + QByteArray(51, '\xff'));
        saveFirstMasterRow(page, [](MultiListCtrl *table) {
            // Opening the editors is no edit. The mark appears only with the pick below, which
            // changes the string without anyone typing in it.
            QVERIFY(!table->cellEdited(0, 4));
            PageFixture::pick(cellEditor<QComboBox>(table, 0, 3), 0);   // ASCII
            QCOMPARE(cellEditor<QLineEdit>(table, 0, 4)->text(), QString());
            QVERIFY(table->cellEdited(0, 4));
        });
        QCOMPARE(sent(device, 0xE412), QList<QByteArray>{hex("00 00 00") + zeros(53)});
    }

    // A string saved once is what the next save of its row sends: not the
    // bytes the read brought, which the table keeps for a string set back.
    void aSavedStringIsNotTheReadOne()
    {
        IPPortRS232ToSBUSDlg page;
        readStringWithOddByte(page);
        saveFirstMasterRow(page, [](MultiListCtrl *table) {
            PageFixture::typeInto(cellEditor<QLineEdit>(table, 0, 4), QStringLiteral("Kz"));
        });
        // The ending read with the odd string, a CR, is still in force, so length 3 covers 4b 7a
        // 0d.
        QCOMPARE(sent(device, 0xE412), QList<QByteArray>{hex("00 00 03 4b 7a 0d") + zeros(50)});
        device->clearRequests();
        // A second dialog on the same page, with no read in between. What it starts from is what
        // the first save left on the page.
        saveFirstMasterRow(page, [](MultiListCtrl *table) {
            PageFixture::pick(cellEditor<QComboBox>(table, 0, 2), 1);   // Valid
        });
        QCOMPARE(sent(device, 0xE412), QList<QByteArray>{hex("00 01 03 4b 7a 0d") + zeros(50)});
    }

    void aStringAsReadMustStillFit()
    {
        startDevice(newerGateway);
        device->setResponder(0xE412, [](const QByteArray &r) { return hex("f8") + contentOf(r).left(1); });
        // 53 bytes fill the field of this type exactly, which is valid as long as the ending is
        // NONE.
        auto source = sourceTable({{"1", "", "Valid", "ASCII", QString(53, 'c'), "NONE"}});
        IPPortRSCommandDlg dialog;
        load(dialog, source.get(), newerGateway, 0xE412);
        MultiListCtrl *table = dialog.table();
        emit table->itemClicked(table->item(0, 0));
        // The ending needs a 54th byte. The string was not typed by the user, so the dialog
        // refuses the save and leaves it to the user to shorten the text.
        PageFixture::pick(cellEditor<QComboBox>(table, 0, 5), 1);   // <CR>
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QVERIFY(device->requests().isEmpty());
        QCOMPARE(messages(said),
                 QStringList{"The 1th Command's string does not fit with its ending symbols, please shorten it!"});
        // The edit is still pending after the refusal, so the text can be shortened in the same
        // dialog and saved.
        QVERIFY(dialog.isChanged());
    }

    void busCommandAndStringEditors_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("record");
        // The two rows differ in the index alone: NO. 1 is 00 here and 01 on the 1201. The command
        // bytes are the same for both types.
        QTest::newRow("newer") << newerGateway << hex("00 58 0c ff");
        QTest::newRow("1201") << olderGateway << hex("01 58 0c ff");
    }

    void busCommandAndStringEditors()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, record);
        startDevice(type);
        device->setResponder(0xE422, [](const QByteArray &r) { return hex("f8") + contentOf(r).left(1); });
        auto bus = sourceTable({{"1", "", "Invalid Switch", "12", "0"}});
        IPPortSBUSCommandDlg commands;
        load(commands, bus.get(), type, 0xE422);
        MultiListCtrl *table = commands.table();
        emit table->itemClicked(table->item(0, 0));
        // Picking the kind turns the plain numbers into a switch number and a status, and the
        // status cell gets a box, which the next line uses.
        PageFixture::pick(cellEditor<QComboBox>(table, 0, 2), 1);   // Universal Switch
        PageFixture::pick(cellEditor<QComboBox>(table, 0, 4), 1);   // On
        commands.pushButtonOk_clicked();
        QVERIFY(waitIdle(&commands));
        QCOMPARE(sent(device, 0xE422), QList<QByteArray>{record});
        // The source row takes the long form with the parameter names, though it was built with
        // bare numbers.
        QTRY_COMPARE(bus->item(0, 4)->text(), QStringLiteral("On(Switch Status)"));
        QCOMPARE(bus->item(0, 3)->text(), QStringLiteral("12(Switch NO.)"));
    }

    // Bus commands read as 58 05 01 and 59 07 09 (a status and a kind the
    // dialog cannot name), only their Prm1 edited: the rest goes back as read.
    void busCommandsKeepWhatIsLeftAlone()
    {
        IPPortSBUSToRS232Dlg page;
        open(page, newerGateway);
        // Two different records, chosen by the index asked. The read-back texts cannot express
        // status 01 or kind 59, so the bytes as read must be kept beside them.
        device->setResponder(0xE420, [](const QByteArray &r) {
            return hex("f8") + contentOf(r).left(1) + (contentOf(r).at(0) ? hex("59 07 09") : hex("58 05 01"));
        });
        device->setResponder(0xE428, [](const QByteArray &r) { return commentReply(r); });
        device->setResponder(0xE424, [](const QByteArray &) { return hex("f8 00 00 85 04 41 42 0d 0a"); });
        device->setResponder(0xE422, [](const QByteArray &r) { return hex("f8") + contentOf(r).left(1); });
        page.masterTo->setText(QStringLiteral("2"));
        page.detailTo->setText(QStringLiteral("1"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        IPPortSBUSCommandDlg dialog(&page);
        page.prepareMasterDialog(dialog);
        MultiListCtrl *table = dialog.table();
        // Row 0 gets 12, which is 0c on the wire, and row 1 gets 8. Neither kind nor status is
        // touched, so 58 with 01 and 59 with 09 must come back unchanged.
        for (const auto &edit : {qMakePair(0, QStringLiteral("12")), qMakePair(1, QStringLiteral("8"))}) {
            emit table->itemClicked(table->item(edit.first, 0));
            PageFixture::typeInto(cellEditor<QLineEdit>(table, edit.first, 3), edit.second);
        }
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(sent(device, 0xE422), (QList<QByteArray>{hex("00 58 0c 01"), hex("01 59 08 09")}));

        // The second command's type picked again as it shows goes out as the
        // code of "Invalid Switch"; its parameters as saved.
        device->clearRequests();
        // Opened from the same page after the save, so its baseline is the bytes just sent: 59 08
        // 09 for the second row and not the 59 07 09 of the read.
        IPPortSBUSCommandDlg again(&page);
        page.prepareMasterDialog(again);
        MultiListCtrl *rows = again.table();
        QCOMPARE(rows->item(1, 2)->text(), QStringLiteral("Invalid Switch"));
        emit rows->itemClicked(rows->item(1, 0));
        // The box already shows this entry, yet the pick counts as the user's choice. Kind 59 is
        // replaced by 00, while 08 and 09 are kept.
        PageFixture::pick(cellEditor<QComboBox>(rows, 1, 2), 0);   // Invalid Switch
        again.pushButtonOk_clicked();
        QVERIFY(waitIdle(&again));
        QCOMPARE(sent(device, 0xE422), QList<QByteArray>{hex("01 00 08 09")});
    }

    // A bus command's kind picked anew, its status left alone: the status
    // goes back as held, and after the Save the page's row shows it as a
    // read of the bytes sent does, under the kind picked.
    void busCommandKindPickedShowsTheStatusAsSent_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("write");
        QTest::addColumn<QStringList>("shown");
        // Status EE is neither 00 nor FF. It is sent on as it is, and under the universal kind it
        // shows as Off.
        QTest::newRow("invalid to universal")
            << hex("00 05 ee") << 1 << hex("00 58 05 ee")
            << QStringList{"Universal Switch", "5(Switch NO.)", "Off(Switch Status)"};
        // Under the invalid kind parameters have no names, so the status that had shown as On
        // becomes its bare value, 255.
        QTest::newRow("universal to invalid")
            << hex("58 07 ff") << 0 << hex("00 00 07 ff") << QStringList{"Invalid Switch", "7", "255"};
    }

    void busCommandKindPickedShowsTheStatusAsSent()
    {
        QFETCH(QByteArray, command);
        QFETCH(int, kind);
        QFETCH(QByteArray, write);
        QFETCH(QStringList, shown);
        IPPortSBUSToRS232Dlg page;
        open(page, newerGateway);
        device->setResponder(0xE420, [command](const QByteArray &r) { return hex("f8") + contentOf(r).left(1) + command; });
        device->setResponder(0xE428, [](const QByteArray &r) { return commentReply(r); });
        device->setResponder(0xE424, [](const QByteArray &) { return hex("f8 00 00 85 04 41 42 0d 0a"); });
        device->setResponder(0xE422, [](const QByteArray &r) { return hex("f8") + contentOf(r).left(1); });
        page.masterTo->setText(QStringLiteral("1"));
        page.detailTo->setText(QStringLiteral("1"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        IPPortSBUSCommandDlg dialog(&page);
        page.prepareMasterDialog(dialog);
        MultiListCtrl *table = dialog.table();
        emit table->itemClicked(table->item(0, 0));
        PageFixture::pick(cellEditor<QComboBox>(table, 0, 2), kind);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(sent(device, 0xE422), QList<QByteArray>{write});
        // Lets the update of the page's row, which the save leaves in the event queue, be
        // delivered before the texts are compared.
        QApplication::processEvents();
        QTableWidget *rows = page.masterTable;
        QCOMPARE((QStringList{rows->item(0, 2)->text(), rows->item(0, 3)->text(), rows->item(0, 4)->text()}), shown);
    }

    // Serial strings read with delay code 12, which shows as "Invalid": the
    // first row's delay picked again as it shows goes out as the code of
    // "Invalid" (0); the second row, only its string typed, keeps its delay
    // as held. A save makes the bytes sent the next baseline.
    void serialStringFieldsGoOutByTheUsersMarks()
    {
        IPPortSBUSToRS232Dlg page;
        open(page, newerGateway);
        device->setResponder(0xE420, [](const QByteArray &r) { return hex("f8") + contentOf(r).left(1) + hex("58 05 01"); });
        device->setResponder(0xE428, [](const QByteArray &r) { return commentReply(r); });
        // Behind the two keys stands 0c, a delay code without a text of its own and with the HEX
        // bit clear, then length 2 and "ON".
        device->setResponder(0xE424, [](const QByteArray &r) { return hex("f8") + contentOf(r).left(2) + hex("0c 02 4f 4e"); });
        device->setResponder(0xE426, [](const QByteArray &r) { return hex("f8") + contentOf(r).left(1); });
        page.masterTo->setText(QStringLiteral("1"));
        page.detailTo->setText(QStringLiteral("2"));
        page.refresh();
        QVERIFY(waitIdle(&page));
        // Each call opens a new dialog on the page as it is by then and drops the requests
        // recorded earlier. The check for "Invalid" holds before both saves, since codes 0 and 12
        // show alike.
        const auto save = [&](const std::function<void(MultiListCtrl *)> &edit) {
            device->clearRequests();
            IPPortSBUSRSCommandDlg dialog(&page);
            page.prepareSerialDialog(dialog);
            QCOMPARE(dialog.table()->item(0, 1)->text(), QStringLiteral("Invalid"));
            edit(dialog.table());
            dialog.pushButtonOk_clicked();
            QVERIFY(waitIdle(&dialog));
        };
        save([](MultiListCtrl *table) {
            emit table->itemClicked(table->item(0, 0));
            PageFixture::pick(cellEditor<QComboBox>(table, 0, 1), 0);   // "Invalid", as shown
            emit table->itemClicked(table->item(1, 0));
            PageFixture::typeInto(cellEditor<QLineEdit>(table, 1, 3), QStringLiteral("OFF"));
        });
        // Index 0 has its delay changed from 0c to 00 and its string kept. Index 1 keeps 0c and
        // gets "OFF" with length 3. Both records are 57 bytes long.
        QCOMPARE(sent(device, 0xE426),
                 (QList<QByteArray>{hex("00 00 00 02 4f 4e") + zeros(51), hex("00 01 0c 03 4f 46 46") + zeros(50)}));
        // The second row's ending picked again: its string and delay as saved.
        save([](MultiListCtrl *table) {
            emit table->itemClicked(table->item(1, 0));
            PageFixture::pick(cellEditor<QComboBox>(table, 1, 4), 0);   // NONE, as shown
        });
        // Only the second row is sent. Delay 0c and "OFF" can come only from the bytes of the
        // first save, as the read had brought "ON".
        QCOMPARE(sent(device, 0xE426), QList<QByteArray>{hex("00 01 0c 03 4f 46 46") + zeros(50)});
    }

    void serialStringEditorNeedsTheKeyEchoed()
    {
        startDevice(newerGateway);
        // This gateway echoes the string index, not the key.
        device->setResponder(0xE426, [](const QByteArray &r) { return hex("f8") + contentOf(r).mid(1, 1); });
        auto strings = sourceTable({{"1", "Invalid", "ASCII", "ON", "<CR>"}});
        IPPortSBUSRSCommandDlg dialog;
        // Wire index of the bus command the strings belong to. It leads each record, so it is set
        // before the rows are loaded.
        dialog.keyIndex = 2;
        load(dialog, strings.get(), newerGateway, 0xE426);
        MultiListCtrl *table = dialog.table();
        emit table->itemClicked(table->item(0, 0));
        PageFixture::pick(cellEditor<QComboBox>(table, 0, 1), 3);   // 500ms
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(sent(device, 0xE426), QList<QByteArray>{hex("02 00 03 03 4f 4e 0d") + zeros(50)});
        // The record went out whole, but the reply names 00 in place of key 02, so the save counts
        // as failed and the source row keeps its old delay.
        QCOMPARE(messages(said), QStringList{"Failed To Save the 1th Command!"});
        QCOMPARE(strings->item(0, 1)->text(), QStringLiteral("Invalid"));
    }

    // The third of five comments is refused: the first two are on the page,
    // and the next Save sends the other three.
    void commentsStopAtTheFirstFailure()
    {
        startDevice(olderGateway);
        bool refuse = true;
        device->setResponder(0xE41A, [&refuse](const QByteArray &r) {
            const QByteArray content = contentOf(r);
            // Status F5 refuses the write. Numbers start at 1 on this type, so index 3 is the
            // third comment. refuse is captured by reference so that the test can lift the refusal
            // later without a new responder.
            return hex(refuse && content.at(0) == 3 ? "f5" : "f8") + content.left(1);
        });
        auto source = sourceTable({{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}, {"5", "e"}});
        IPPortCommentDlg dialog;
        load(dialog, source.get(), olderGateway, 0xE41A);
        MultiListCtrl *table = dialog.table();
        for (int row = 0; row < 5; ++row) {
            emit table->itemClicked(table->item(row, 0));
            // Clicking the next row puts the text of the previous one into its cell, so at the end
            // only the last row is still under an editor. That row gets seven characters of three
            // bytes each: 21 bytes for a field of 20.
            PageFixture::typeInto(cellEditor<QLineEdit>(table, row, 1), row == 4 ? QString(7, QChar(0x4e2d)) : QStringLiteral("Hall"));
        }
        QCOMPARE(table->item(4, 1)->text().isEmpty(), true);   // still under its editor
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Failed To Save the 3th Comment!"});
        const QByteArray hall = QByteArray("Hall") + zeros(16);
        // The third comment was sent and refused, and the fourth and fifth were not tried. Saved
        // rows reach the source one by one, so it shows exactly what the device has accepted.
        QCOMPARE(sent(device, 0xE41A), (QList<QByteArray>{hex("01") + hall, hex("02") + hall, hex("03") + hall}));
        QCOMPARE(column(source.get(), 1), (QStringList{"Hall", "Hall", "c", "d", "e"}));

        refuse = false;
        device->clearRequests();
        said.clear();
        // Rows 1 and 2 are no longer pending after their good replies, so this save starts with
        // the refused one.
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        // Seven three-byte characters are cut to six while typing: 18 bytes.
        QCOMPARE(sent(device, 0xE41A), (QList<QByteArray>{hex("03") + hall, hex("04") + hall,
                                                           hex("05") + QString(6, QChar(0x4e2d)).toUtf8() + zeros(2)}));
        QCOMPARE(messages(said), QStringList{"Success!"});
    }

    // Comment 1 read as bytes no text gives again: typed away and back to
    // what it shows, it goes out as the code of that text; left alone it is
    // not sent. Comment 2 is typed anew.
    void commentByTheUsersMark_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("typedBack");
        QTest::addColumn<QList<QByteArray>>("written");
        const QByteArray bed = hex("02") + QByteArray("Bed") + zeros(17);
        QTest::newRow("cut character, typed back")
            << hex("01") + QByteArray("Hall\xE9", 5) + zeros(15) << QStringLiteral("Hall\uFFFD") << true
            << QList<QByteArray>{hex("01") + QByteArray("Hall\xEF\xBF\xBD") + zeros(13), bed};
        // The explicit size is needed: without it the array would end at the NUL inside the
        // literal and lose "Oak". Typed back, the comment is only the four bytes shown, and the
        // field is filled with zeros.
        QTest::newRow("bytes after the NUL, typed back")
            << hex("01") + QByteArray("Hall\0Oak", 8) + zeros(12) << QStringLiteral("Hall") << true
            << QList<QByteArray>{hex("01") + QByteArray("Hall") + zeros(16), bed};
        // The first comment is absent from the expected list, since opening the dialog and saving
        // another row must not rewrite it.
        QTest::newRow("cut character, left alone")
            << hex("01") + QByteArray("Hall\xE9", 5) + zeros(15) << QStringLiteral("Hall\uFFFD") << false
            << QList<QByteArray>{bed};
        QTest::newRow("bytes after the NUL, left alone")
            << hex("01") + QByteArray("Hall\0Oak", 8) + zeros(12) << QStringLiteral("Hall") << false
            << QList<QByteArray>{bed};
    }

    void commentByTheUsersMark()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, shown);
        QFETCH(bool, typedBack);
        QFETCH(QList<QByteArray>, written);
        startDevice(olderGateway);
        device->setResponder(0xE41A, [](const QByteArray &r) { return hex("f8") + contentOf(r).left(1); });
        auto source = sourceTable({{"1", shown}, {"2", "b"}});
        // Attaches the record as read to the comment cell, in the role the dialog looks in. The
        // text alone could not give these bytes.
        source->item(0, 1)->setData(SerialString::readRecordRole, record);
        IPPortCommentDlg dialog;
        load(dialog, source.get(), olderGateway, 0xE41A);
        MultiListCtrl *table = dialog.table();
        if (typedBack) {
            emit table->itemClicked(table->item(0, 0));
            PageFixture::typeInto(cellEditor<QLineEdit>(table, 0, 1), QStringLiteral("X"));
            PageFixture::typeInto(cellEditor<QLineEdit>(table, 0, 1), shown);
        }
        emit table->itemClicked(table->item(1, 0));
        PageFixture::typeInto(cellEditor<QLineEdit>(table, 1, 1), QStringLiteral("Bed"));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xE41A), written);
        // The text of the first row is the same whether it was sent or not, so only the requests
        // tell the cases apart.
        QCOMPARE(column(source.get(), 1), (QStringList{shown, "Bed"}));
    }

    // --- C-Bus --------------------------------------------------------------

    void cbusRecords_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QByteArray>("record");
        // The texts are the eight table columns: group, type, two address bytes and four
        // parameters. In the record the group moves to the end. "All Areas" is FF, and N/A gives
        // 00.
        QTest::newRow("broadcast scene") << QStringList{"3", "Broadcast Scene", "1", "2", "All Areas", "7(Scene NO.)", "N/A", "N/A"}
                                         << hex("55 01 02 ff 07 00 00 03");
        // 1000 is 0x03E8 and takes two bytes, high one first. On is 01 for a coil, unlike the FF
        // of a universal switch.
        QTest::newRow("modbus coil") << QStringList{"1", "Modbus Coil", "1(IPPort DevID)", "2(Modbus DevID)",
                                                    "1000(Address NO.)", "On(Switch Status)", "N/A", "N/A"}
                                     << hex("73 01 02 03 e8 01 00 01");
        // Address and value both take two bytes: 300 is 01 2c and 500 is 01 f4. The names in
        // brackets are optional; the plain 1 and 2 are read just as "1(IPPort DevID)" is above.
        QTest::newRow("modbus register") << QStringList{"1", "Modbus Holding Register", "1", "2", "300(Address NO.)",
                                                        "500", "N/A", "N/A"}
                                         << hex("74 01 02 01 2c 01 f4 01");
        // 06 stands for the play choice and 02 for the next parameter; song 600 is 0x0258 and
        // fills the last two bytes, high one first.
        QTest::newRow("song") << QStringList{"1", "Audio Player", "1", "2", "Play Specify Song", "2", "600", "N/A"}
                              << hex("67 01 02 06 02 02 58 01");
        // A choice inside a choice: 2d names the panel function, 02 the unit, 04 the setting, and
        // 0x18 is the 24 in front of the degree sign.
        QTest::newRow("panel AC x") << QStringList{"1", "Panel Control", "1", "2", "Panel AC x", "2(AC NO.)",
                                                   "Set Temperature", "24\u00b0C(Temperature)"}
                                    << hex("5f 01 02 2d 02 04 18 01");
        // 80 percent is 0x50. The time 2:30 is 2 * 60 + 30 = 150 seconds, written as 00 96.
        QTest::newRow("lighting") << QStringList{"1", "Single Channel Lighting", "1", "2", "5(Channel NO.)",
                                                 "80(Intensity %)", "2:30(Running Time(mm:ss))", "N/A"}
                                  << hex("59 01 02 05 50 00 96 01");
        // A type name the dialog does not know becomes 00. Its numeric parameters are still taken
        // over and the group is kept.
        QTest::newRow("unknown type") << QStringList{"4", "No Such Type", "1", "2", "9", "8", "N/A", "N/A"}
                                      << hex("00 01 02 09 08 00 00 04");
    }

    void cbusRecords()
    {
        QFETCH(QStringList, texts);
        QFETCH(QByteArray, record);
        IPPortCBUSCommandDlg dialog;
        dialog.setDeviceContext(1, 2, 32952, QStringLiteral("1-2-GW"), QStringLiteral("GW"), QString());
        // Set ahead of initCommand, which in this mode makes the single row that the texts are put
        // into. No page or source table is needed.
        dialog.addMode = true;
        dialog.initCommand();
        for (int c = 0; c < texts.size(); ++c)
            dialog.table()->item(0, c)->setText(texts.at(c));
        // record only builds the bytes from the row's texts and sends nothing, so no device is
        // started for this test.
        QCOMPARE(dialog.record(0), record);
    }

    void cbusPanelKindRebuildsItsParameters()
    {
        IPPortCBUSCommandDlg dialog;
        dialog.setDeviceContext(1, 2, 32952, QStringLiteral("1-2-GW"), QStringLiteral("GW"), QString());
        dialog.addMode = true;
        dialog.initCommand();
        const QStringList texts{"1", "Panel Control", "1", "2", "AC Mode", "Cool(Mode)", "N/A", "N/A"};
        for (int c = 0; c < texts.size(); ++c)
            dialog.table()->item(0, c)->setText(texts.at(c));
        MultiListCtrl *table = dialog.table();
        emit table->itemClicked(table->item(0, 1));
        // With "AC Mode" as the panel function, the parameter beside it is a choice from a list
        // and not a number.
        QVERIFY(cellEditor<QComboBox>(table, 0, 5));
        QComboBox *kind = cellEditor<QComboBox>(table, 0, 4);
        QVERIFY(kind);
        // The entry is looked up by its text, so the test does not depend on where it stands in
        // the list. The pick replaces the editors to its right, and they are fetched anew
        // afterwards.
        PageFixture::pick(kind, kind->findText(QStringLiteral("Lock Button")));
        QVERIFY(cellEditor<QLineEdit>(table, 0, 5));
        // The last used parameter becomes a choice between two entries, and their order gives the
        // code that goes with each.
        QComboBox *valid = cellEditor<QComboBox>(table, 0, 6);
        QVERIFY(valid);
        QCOMPARE(valid->itemText(0), QStringLiteral("Invalid"));
        QCOMPARE(valid->itemText(1), QStringLiteral("Valid"));
        QVERIFY(dialog.isChanged());
    }

    void cbusListIsReadInPagesAndSorted()
    {
        IPPortCBUSDlg page;
        open(page, 32952);
        QList<int> first;
        // Groups 40 down to 11 make a first page of 30 records. The second page carries 10 down to
        // 1, so the whole list arrives in reverse.
        for (int group = 40; group > 10; --group)
            first << group;
        device->setResponder(0x2024, [first](const QByteArray &r) {
            const QByteArray content = contentOf(r);
            return content.at(1) == 0 ? cbusPage(0, 2, first) : cbusPage(1, 2, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
        });
        page.refresh();
        QVERIFY(waitIdle(&page));
        // The second page is asked for because the first reply gave 2 as the number of pages. Page
        // indices start at 0.
        QCOMPARE(sent(device, 0x2024), (QList<QByteArray>{hex("be 00 01"), hex("be 01 02")}));
        QStringList expected;
        for (int group = 1; group <= 40; ++group)
            expected << QString::number(group);
        // Sorted by number across both pages: 2 stands before 10, which sorting the texts would
        // not give.
        QCOMPARE(column(page.commandTable, 0), expected);
        QCOMPARE(page.commandTable->item(0, 1)->text(), QStringLiteral("Universal Switch"));

        // A page whose count claims more records than it carries is refused.
        device->setResponder(0x2024, [](const QByteArray &) { return hex("be 00 01 02") + cbusRecord(1); });
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Failed To Get Command!"});
        QCOMPARE(page.commandTable->rowCount(), 0);

        // A silent second page leaves the table empty.
        device->setResponder(0x2024, [](const QByteArray &r) {
            return contentOf(r).at(1) == 0 ? cbusPage(0, 2, {5}) : QByteArray();
        });
        // Silence is set for page 1 only. Page 0 brings group 5, which must not show, as a list
        // that is not complete would look like the whole one.
        device->setSilentWhen(0x2024, [](const QByteArray &content) { return content.at(1) == 1; });
        said.clear();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(said), QStringList{"Get Command (Time Out)!"});
        QCOMPARE(page.commandTable->rowCount(), 0);
    }

    void cbusAddEditAndDelete()
    {
        IPPortCBUSDlg page;
        open(page, 32952);
        device->setResponder(0x2024, [](const QByteArray &r) {
            const QByteArray content = contentOf(r);
            // The cast matters where char is signed: 0xBE would otherwise compare as a negative
            // number and never match. Reads start with BE and writes with BF, and both use the
            // same code.
            if (uchar(content.at(0)) == 0xBE)
                return cbusPage(0, 1, {4, 1, 2});
            // Group 7's delete is refused.
            const bool refused = content.size() == 12 && content.at(11) == 7;
            // The acknowledgement is the first four bytes of the write followed by the status. A
            // write is those four bytes and an eight-byte record, so the group is at offset 11.
            return content.left(4) + char(refused ? 0xF5 : 0xF8);
        });
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(column(page.commandTable, 0), (QStringList{"1", "2", "4"}));

        {
            // Add takes the first free number; its save adds the group's row.
            IPPortCBUSCommandDlg add(&page);
            page.prepareEditor(add, true);
            // 1, 2 and 4 are taken, so the gap at 3 is used and not the number after the last one.
            QCOMPARE(add.table()->item(0, 0)->text(), QStringLiteral("3"));
            QCOMPARE(add.table()->item(0, 1)->text(), QStringLiteral("Invalid Switch"));
            emit add.table()->itemClicked(add.table()->item(0, 1));
            PageFixture::typeInto(cellEditor<QLineEdit>(add.table(), 0, 4), QStringLiteral("6"));
            device->clearRequests();
            add.pushButtonOk_clicked();
            QVERIFY(waitIdle(&add));
            // Kind 00, the two FE bytes and the status FF are the new row's defaults. Only the 06
            // was typed, and the group 3 stands last.
            QCOMPARE(sent(device, 0x2024), QList<QByteArray>{hex("bf 00 01 01 00 fe fe 06 ff 00 00 03")});
        }
        // A saved new group is appended and not sorted in; the order by number comes with the next
        // read.
        QTRY_COMPARE(column(page.commandTable, 0), (QStringList{"1", "2", "4", "3"}));
        // Takes the row off the table only, so that the edit below starts from groups 1, 2 and 4.
        // Nothing is sent for it.
        page.commandTable->removeRow(3);

        // Edit group 1 into group 4, keeping its own command: group 4's row
        // takes it, and every group is shown once.
        page.commandTable->selectRow(0);
        UserPrompt::setResponder([](const UserPrompt::Request &) {
            return UserPrompt::Answer{QMessageBox::No, QString()};
        });
        device->clearRequests();
        {
            IPPortCBUSCommandDlg edit(&page);
            page.prepareEditor(edit, false);
            // Save with nothing changed sends nothing.
            edit.pushButtonOk_clicked();
            QVERIFY(waitIdle(&edit));
            QVERIFY(device->requests().isEmpty());

            MultiListCtrl *table = edit.table();
            emit table->itemClicked(table->item(0, 1));
            QLineEdit *number = cellEditor<QLineEdit>(table, 0, 0);
            QVERIFY(number);
            PageFixture::typeInto(number, QStringLiteral("4"));
            // Leaving the number field is what makes the dialog look up the group. Group 4 exists
            // already, so one prompt follows, which the responder answers with No.
            emit number->editingFinished();
            QCOMPARE(UserPrompt::asked().size(), 1);
            PageFixture::typeInto(cellEditor<QLineEdit>(table, 0, 4), QStringLiteral("9"));
            edit.pushButtonOk_clicked();
            QVERIFY(waitIdle(&edit));
        }
        // Written under group 4, with the address and status of group 1's command and the 9 typed
        // after the prompt. No request deletes group 1, which keeps its own command.
        QCOMPARE(sent(device, 0x2024), QList<QByteArray>{hex("bf 00 01 01 58 01 02 09 ff 00 00 04")});
        QTRY_COMPARE(page.commandTable->item(2, 4)->text(), QStringLiteral("9(Switch NO.)"));
        QCOMPARE(column(page.commandTable, 0), (QStringList{"1", "2", "4"}));
        QCOMPARE(page.commandTable->item(0, 4)->text(), QStringLiteral("5(Switch NO.)"));

        // Deleting three groups, the second refused: only the first goes.
        auto *sim = device;
        sim->setResponder(0x2024, [](const QByteArray &r) {
            const QByteArray content = contentOf(r);
            if (uchar(content.at(0)) == 0xBE)
                return cbusPage(0, 1, {9, 3, 7});
            // The answers are the same as before; only the groups listed are different. Offset 11
            // is the group in a delete too, as a delete is written like any other record.
            return content.left(4) + char(content.size() == 12 && content.at(11) == 7 ? 0xF5 : 0xF8);
        });
        page.refresh();
        QVERIFY(waitIdle(&page));
        page.commandTable->selectAll();
        sim->clearRequests();
        QSignalSpy said(&page, &MyDialog::signalsMessage);
        page.deleteButton->click();
        QVERIFY(waitIdle(&page));
        // Deleting a group writes kind 00 with FF in the six bytes that follow, and the group at
        // the end. Rows go in table order, 3, 7, 9, and the refusal of 7 stops the run before 9.
        QCOMPARE(sent(sim, 0x2024), (QList<QByteArray>{hex("bf 00 01 01 00 ff ff ff ff ff ff 03"),
                                                        hex("bf 00 01 01 00 ff ff ff ff ff ff 07")}));
        QCOMPARE(messages(said), QStringList{"Failed To Save 7th Command!"});
        // Group 3 left the table with its good reply. 7 was refused and 9 was never asked for, so
        // both remain, as they do on the device.
        QCOMPARE(column(page.commandTable, 0), (QStringList{"7", "9"}));
    }
};

// Supplies main with the QApplication that the widgets need. The moc output is included below
// because a class with Q_OBJECT defined in a .cpp file needs it in the same unit.
QTEST_MAIN(TestIPPortPages)
#include "tst_ipportpages.moc"
