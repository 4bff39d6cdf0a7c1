// The security tabs of the Zigbee gateways against a simulated gateway on
// loopback: the basic tab (delays, console, each action's commands read a
// page at a time), the bypass tab and its dialog over the one 66-byte
// record, and the log read through long frames with its clear and password
// dialogs. Expected bytes are written out as the gateway takes them.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "busvaluetypes.h"
#include "commandtabledialogs.h"
#include "globals.h"
#include "logdialogs.h"
#include "longframepager.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "securitydialogs.h"
#include "securitylog.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "zigbeelogpage.h"
#include "zigbeesecuritytabs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

using BusRequests::contentOf;
using BusRequests::hex;
using BusRequests::sentHex;
using PageFixture::messages;
using PageFixture::waitIdle;

namespace {

// The bus socket and the simulated gateway are both given this one address in init(), so the pages
// under test and the device they talk to meet on loopback.
const QHostAddress gatewayAddress(QStringLiteral("127.0.0.2"));
// Compared letter for letter with what the editor says, so the uneven spacing after the commas
// belongs to the expected text.
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

// A command record of the gateway: number k (NO. k + 1), a lighting command to 1/12.
QByteArray command(int k)
{
    // Eight bytes a record. The number byte counts from zero while the table's first column counts
    // from one: command(2) starts with 02 and shows as "3".
    return QByteArray(1, char(k)) + hex("59 01 0c 05 50 00 7d");
}

// The reply to page p of an action's commands: status, the echo of action
// and page, the page count, then the records.
QByteArray commandPage(const QByteArray &request, int pages, const QList<QByteArray> &records)
{
    // Action and page are copied from the request, so this reply fits whatever was asked. The
    // header is five bytes, for example f8 f0 01 03 01 for page 1 of three with one record; the
    // failure rows write it out by hand to break one byte at a time.
    QByteArray reply = hex("f8") + contentOf(request).left(2) + char(pages) + char(records.size());
    for (const QByteArray &record : records)
        reply += record;
    return reply;
}

// Three pages: two commands, one, one.
QByteArray threePages(const QByteArray &request)
{
    // Command pages count from zero, unlike the log's pages, which start at 1.
    const int page = uchar(contentOf(request).at(1));
    if (page == 0)
        return commandPage(request, 3, {command(0), command(1)});
    // Page 1 gives command(2) and page 2 gives command(3), so the numbers run on from page 0 and a
    // page put in the wrong place would show in the first column.
    return commandPage(request, 3, {command(page + 1)});
}

// The gateway's console address: enabled, 1/20; every save accepted.
QByteArray consoleAnswer(const QByteArray &request)
{
    // Reads and saves share one command and differ in their first content byte: 0x81 reads, and
    // the reply's 0x14 is device 20. Any other first byte is echoed with 0xF8, which is how a 0x82
    // save succeeds.
    const QByteArray content = contentOf(request);
    if (uchar(content.at(0)) == 0x81)
        return hex("81 f8 01 01 14");
    return content.left(1) + char(0xF8);
}

QStringList column0(const QTableWidget *table)
{
    return PageFixture::column(table, 0);
}

// CRC-16/XMODEM, high byte first, as the long frames carry it.
QByteArray crc16(const QByteArray &bytes)
{
    // The register starts at zero and nothing is inverted at the end. For the single byte 0x01 it
    // becomes 0x0100, seven plain shifts bring it to 0x8000, and the eighth drops the top bit and
    // leaves 0x1021.
    quint16 crc = 0;
    for (char c : bytes) {
        // The cast to uchar keeps a byte of 0x80 or more from being sign-extended, which would
        // flip the high bits of the sum.
        crc ^= quint16(uchar(c)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return QByteArray(1, char(crc >> 8)) + char(crc & 0xFF);
}

// A log page as gateway 1/100 answers tool 1/254: 0xA157, [04 01 page count 00 00 records].
QByteArray logReply(int page, int count, const QByteArray &records)
{
    // Eight bytes come before the records: the two fixed ones, page and count with the high byte
    // first, and two zeros.
    const QByteArray content = hex("04 01") + char(page >> 8) + char(page & 0xFF) + char(count >> 8)
                               + char(count & 0xFF) + hex("00 00") + records;
    // The length counts itself (2), the eight header bytes, the content and the CRC (2), hence 12
    // more than the content. A page without records is 12 + 8 = 20; one 16-byte record makes it
    // 36.
    const int length = 12 + content.size();
    QByteArray frame = QByteArray(1, char(length >> 8)) + char(length & 0xFF) + hex("01 64 80 6f a1 57 01 fe") + content;
    // The CRC covers the frame from its length field to the last record, but neither the bb bb
    // mark nor the 14 bytes in front of it. It is worked out over whatever records are passed in,
    // so even a page with a cut record has a matching length and CRC.
    return QByteArray(14, '\0') + hex("bb bb") + frame + crc16(frame);
}

// A kind-1 record: status, a name padded with 0xFF, the time.
QByteArray sensorRecord(int status, const QByteArray &name, const QByteArray &time)
{
    // The kind sits in the high half of the first byte and the status in the low half. 1 + 1 + 10
    // + 4 bytes make 16; leftJustified pads but does not cut, so a name longer than ten bytes
    // would push the time out of its place.
    return QByteArray(1, char(0x10 | status)) + char(0) + name.leftJustified(10, '\xff') + time;
}

int requestedLogPage(const QByteArray &datagram)
{
    // Offset 28 is 14 leading bytes, 2 for bb bb, 2 of length, 8 of header and the 2 content bytes
    // before the page number. It holds only for requests laid out as in logRequestFrame().
    return uchar(datagram.at(28)) << 8 | uchar(datagram.at(29));
}

} // namespace

// Every test talks to a gateway made afresh by init(), so replies set in one test or data row do
// not reach the next. A test sets the replies first, then opens a page, waits until it is idle,
// and compares both what the page shows and the bytes the gateway received.
class TestZigbeeSecurity : public QObject
{
    Q_OBJECT

    SimDevice *gateway = nullptr;

    // Gives back a page that has finished its first read, or null if it never became idle. Callers
    // check the pointer themselves, because QVERIFY returns without a value and cannot be used in
    // a function that returns one. A test that needs the messages of the first read builds its
    // page by hand, since its spy must be connected before refresh().
    template<typename Page>
    std::unique_ptr<Page> open(int type = 32943)
    {
        auto page = std::make_unique<Page>();
        // Subnet 1 and device 100 must match the SimDevice made in init(), and the context has to
        // be set before refresh() sends anything.
        page->setDeviceContext(1, 100, type, QStringLiteral("1-100-Gateway"), QStringLiteral("ZB"), QString());
        page->show();
        page->refresh();
        if (!waitIdle(page.get()))
            return nullptr;
        return page;
    }

    void answerBasic()
    {
        // On the wire the delays are area, siren used, siren delay 60, entry delay 30, exit delay
        // 40, reset 5 and restart.
        gateway->setResponder(0x0250, [](const QByteArray &) { return hex("01 01 3c 1e 28 05 01"); });
        gateway->setResponder(0x2024, consoleAnswer);
        gateway->setResponder(0xDC2B, threePages);
    }

    // The rows of a modal dialog the page opens, looked at while it runs.
    template<typename Dialog>
    void whenOpened(QObject *context, std::function<void(Dialog *)> look)
    {
        // Has to be called before the action that opens the dialog: that action blocks in the
        // dialog's own event loop, which is where this queued timer fires. If no modal dialog of
        // the wanted type is up by then, look is never called, so a test must notice by itself
        // that nothing was looked at.
        QTimer::singleShot(0, context, [look] {
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            if (dialog) {
                look(dialog);
                // Ends the dialog's loop so that the blocked test goes on. It is reached even when
                // a QVERIFY inside look fails, as that only leaves the lambda.
                dialog->reject();
            }
        });
    }

private slots:
    void initTestCase()
    {
        // As the program does at start: the long frames go out with their address queued.
        registerBusValueTypes();
        PageFixture::prepare();
    }

    void init()
    {
        // Opened ahead of the device, which is given the bus port. On failure QVERIFY leaves
        // init() here and no gateway is made.
        QVERIFY(TestEnv::openLoopbackBus(gatewayAddress.toString()));
        gateway = new SimDevice(gatewayAddress, TestEnv::busPort(), 1, 100, 32943, this);
        // The version a page reads unless a test sets another. 1.31 is just enough for type 32890
        // to have the arming actions.
        gateway->setReply(0xEFFD, QByteArray("ZB V1.31"));
        // The writes of the delays, the bypass record and an action's commands are all accepted by
        // default; a test that wants a refusal sets its own reply.
        for (quint16 write : {0x0252, 0x0130, 0xDC2D})
            gateway->setReply(write, hex("f8"));
    }

    void cleanup()
    {
        // The gateway is a child of the test object and would otherwise live until the whole run
        // ends, next to the one the following init() makes.
        delete gateway;
        gateway = nullptr;
        busSocket.closeSockets();
    }

    // Job 1 reads the delays of area 1, the console, then every page of the
    // first action's commands, in that order; the rows keep the pages' order.
    void basicReadsInOrder()
    {
        answerBasic();
        auto page = open<ZigbeeSecurityBasicDlg>();
        QVERIFY(page);
        // DC2B stands here once although three pages are requested; the single pages are checked
        // from the sent bytes below.
        QCOMPARE(BusRequests::asked(gateway), (QStringList{"EFFD", "0250", "2024:81", "DC2B"}));
        QCOMPARE(sentHex(gateway, 0x0250), QStringList{"01"});
        QCOMPARE(sentHex(gateway, 0xDC2B), (QStringList{"f0 00", "f0 01", "f0 02"}));
        // Pages of two, one and one records make four rows.
        QCOMPARE(column0(page->commandTableWidget), (QStringList{"1", "2", "3", "4"}));
        // Fields: siren used, siren delay, reset, entry delay, exit delay, restart.
        QCOMPARE(page->delays()->widgetAs<QLineEdit>(1)->text(), QStringLiteral("60"));
        // The form's order is not that of the bytes: the reset delay is the third field but the
        // sixth byte of the reply, after the entry and exit delays.
        QCOMPARE(page->delays()->widgetAs<QLineEdit>(2)->text(), QStringLiteral("5"));
        QCOMPARE(page->delays()->widgetAs<QLineEdit>(3)->text(), QStringLiteral("30"));
        QCOMPARE(page->console()->widgetAs<QLineEdit>(2)->text(), QStringLiteral("20"));
        QVERIFY(page->shownWhole());
    }

    // The first action's four commands read whole, then read again with a
    // second page that is not the one asked for, refused, cut inside its
    // record, counting more records than it carries, or silent: the read
    // ends, none of its pages shows (the first page's two rows used to stay
    // and open the editor) and no editor opens; a whole read shows the four
    // again.
    void basicPagedReadFailures_data()
    {
        // Each row spoils one thing in the good second page f8 f0 01 03 01 plus eight record
        // bytes: the page, the action, the status, the record's length (4 of 8 bytes), or the
        // count (two records need 21 bytes, 13 are there). An empty reply stands for silence.
        QTest::addColumn<QByteArray>("secondPage");
        QTest::addColumn<QString>("message");
        QTest::newRow("other page") << hex("f8 f0 02 03 01") + command(2) << "Failed To Refresh Command!";
        QTest::newRow("other action") << hex("f8 f1 01 03 01") + command(2) << "Failed To Refresh Command!";
        QTest::newRow("refused") << hex("f5 f0 01 03 01") + command(2) << "Failed To Refresh Command!";
        QTest::newRow("cut in its record") << hex("f8 f0 01 03 01") + command(2).left(4) << "Failed To Refresh Command!";
        QTest::newRow("count past the bytes") << hex("f8 f0 01 03 02") + command(2) << "Failed To Refresh Command!";
        QTest::newRow("silent") << QByteArray() << "Refresh Command (Time Out)!";
    }

    void basicPagedReadFailures()
    {
        QFETCH(QByteArray, secondPage);
        QFETCH(QString, message);
        answerBasic();
        auto page = open<ZigbeeSecurityBasicDlg>();
        QVERIFY(page);
        // Four rows to start with, so the empty table further down shows that the failed read took
        // the old rows away and not that there were none.
        QCOMPARE(column0(page->commandTableWidget), (QStringList{"1", "2", "3", "4"}));

        // Shared, because both lambdas are kept by the gateway and must see the switch when the
        // test turns it off later.
        auto failing = std::make_shared<bool>(true);
        gateway->setResponder(0xDC2B, [failing, secondPage](const QByteArray &request) {
            // Only page 1 goes wrong. Page 0 has arrived whole by then, which is the case where
            // its two rows could be left behind.
            if (*failing && uchar(contentOf(request).at(1)) == 1)
                return secondPage;
            return threePages(request);
        });
        // This predicate is handed the content alone, so the page is at index 1 directly; the
        // responder above gets the whole request and has to take the content out first.
        gateway->setSilentWhen(0xDC2B, [failing, secondPage](const QByteArray &content) {
            return *failing && secondPage.isEmpty() && uchar(content.at(1)) == 1;
        });
        // Connected after the first read, so only the failing one is heard, and the comparison
        // below allows exactly one message.
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(column0(page->commandTableWidget), QStringList());
        QVERIFY(!page->shownWhole());
        bool opened = false;
        whenOpened<ZigbeeEditFunctionDlg>(page.get(), [&opened](ZigbeeEditFunctionDlg *) { opened = true; });
        // With the table empty, item(0, 0) is a null pointer, so the handler is called without an
        // item here and must cope with it.
        page->commandTableWidgetItemDoubleClicked(page->commandTableWidget->QTableWidget::item(0, 0));
        // Runs the timer queued by whenOpened() now. Left in the queue, it would fire during the
        // wait of the next refresh.
        QCoreApplication::processEvents();
        QVERIFY(!opened);

        *failing = false;
        // The same page reads again with all three pages good, so a failed read must not leave it
        // stuck.
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(column0(page->commandTableWidget), (QStringList{"1", "2", "3", "4"}));
        QVERIFY(page->shownWhole());
    }

    // The editor of a table read short: an edit is not saved.
    void editorRefusesAShortTable()
    {
        // Made before the editor, which only keeps a pointer to it, and therefore destroyed after
        // it.
        auto source = PageFixture::sourceTable({{"1", "Scene Switch", "1", "12", "1(Area NO.)", "2(Scene NO.)", "N/A", "N/A"}});
        ZigbeeEditFunctionDlg editor;
        editor.setDeviceContext(1, 100, 32943, QStringLiteral("1-100-Gateway"), QStringLiteral("ZB"), QString());
        editor.entryNumber = 0xF3;
        // The one thing out of order in this test: the table is otherwise loaded and edited as
        // usual.
        editor.readComplete = false;
        editor.srcTable = source.get();
        // Comes after the action, the flag and the source table have been set, since it fills the
        // editor from them.
        editor.loadCommandTable();
        editor.commandTableWidgetItemClicked(editor.table()->QTableWidget::item(0, 0));
        editor.cellWidgetTextCommitted(2, QStringLiteral("3"));
        // Makes sure the edit from 1 to 3 was taken. Without this check, a save skipped because
        // nothing had changed would look much like a refusal.
        QVERIFY(editor.isChanged());
        QSignalSpy said(&editor, &MyDialog::signalsMessage);
        editor.pushButtonOk_clicked();
        QVERIFY(waitIdle(&editor));
        QCOMPARE(messages(said), QStringList{notRead});
        QCOMPARE(gateway->requestCount(0xDC2D), 0);
    }

    // Arming and disarming are actions from 1.31 on type 32890 and 1.23 on
    // 32935; the other gateways always have them.
    void basicActionsByFirmware_data()
    {
        // For the two types with a limit, one row sits just below it and one exactly on it.
        // Without the two arming actions 9 rows are left, otherwise there are 11.
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("rows");
        QTest::newRow("32890 1.30") << 32890 << QByteArray("ZB V1.30") << 9;
        QTest::newRow("32890 1.31") << 32890 << QByteArray("ZB V1.31") << 11;
        QTest::newRow("32935 1.22") << 32935 << QByteArray("ZB V1.22") << 9;
        QTest::newRow("32935 1.23") << 32935 << QByteArray("ZB V1.23") << 11;
        QTest::newRow("32943 1.00") << 32943 << QByteArray("ZB V1.00") << 11;
    }

    void basicActionsByFirmware()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(int, rows);
        answerBasic();
        // Replaces the version set in init(), and must come before open(), whose refresh reads it.
        gateway->setReply(0xEFFD, firmware);
        auto page = open<ZigbeeSecurityBasicDlg>(type);
        QVERIFY(page);
        QCOMPARE(page->previewTableWidget->QTableWidget::rowCount(), rows);
        // The last row tells which actions were left out: with nine rows the list ends at PANIC,
        // with eleven at DISARMING.
        QCOMPARE(page->previewTableWidget->QTableWidget::item(rows - 1, 0)->text(),
                 QString::fromLatin1(rows == 9 ? "PANIC" : "DISARMING"));
    }

    // With ARMING picked, firmware without it reads the first action's
    // commands, which the first row then shows; PANIC's commands go back
    // under 0xF8.
    void basicPickFollowsTheActions()
    {
        answerBasic();
        auto page = open<ZigbeeSecurityBasicDlg>(32890);
        QVERIFY(page);
        // Row and action code go together, row 0 being 0xF0, so row 9 is 0xF9. It exists here
        // because the gateway still answers with 1.31.
        page->previewTableWidgetItemClicked(page->previewTableWidget->QTableWidget::item(9, 0));
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(page->shownAction(), 0xF9);
        // Forgets the reads made so far, so that the first 0xDC2B request found below belongs to
        // the refresh under the older firmware.
        gateway->clearRequests();
        gateway->setReply(0xEFFD, QByteArray("ZB V1.30"));
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        // The action picked before is gone with the shorter list. The request sent, the action the
        // page says it shows and the selected row must all agree on the first one; if they
        // differed, an edit could be saved under the wrong action.
        QCOMPARE(sentHex(gateway, 0xDC2B).value(0), QStringLiteral("f0 00"));
        QCOMPARE(page->shownAction(), 0xF0);
        QCOMPARE(page->previewTableWidget->currentRow(), 0);

        page->previewTableWidgetItemClicked(page->previewTableWidget->QTableWidget::item(8, 0));
        QVERIFY(waitIdle(page.get()));
        // No action has this value, so the last comparison also fails if the editor never opens.
        int entry = -1;
        whenOpened<ZigbeeEditFunctionDlg>(page.get(), [&entry](ZigbeeEditFunctionDlg *editor) {
            entry = editor->entryNumber;
        });
        // Returns only once the editor has been closed, so entry is set by the time it is
        // compared.
        page->commandTableWidgetItemDoubleClicked(page->commandTableWidget->QTableWidget::item(0, 0));
        QCOMPARE(entry, 0xF8);
    }

    // The delays go back as read but for what was edited, within their
    // ranges; the console as [0x82, enable, subnet, device].
    void basicSaves()
    {
        answerBasic();
        auto page = open<ZigbeeSecurityBasicDlg>();
        QVERIFY(page);
        QLineEdit *reset = page->delays()->widgetAs<QLineEdit>(2);
        QLineEdit *entryDelay = page->delays()->widgetAs<QLineEdit>(3);
        // The entry delay stops at 180, which is the b4 in the bytes saved below.
        PageFixture::typeInto(entryDelay, QStringLiteral("200"));
        QCOMPARE(entryDelay->text(), QStringLiteral("180"));
        PageFixture::typeInto(reset, QStringLiteral("0"));
        // The lower limit is looked at after Return, when the typed 0 has become 1.
        QTest::keyClick(reset, Qt::Key_Return);
        QCOMPARE(reset->text(), QStringLiteral("1"));
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->delays()->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        // Against the read 01 01 3c 1e 28 05 01, only the entry delay (1e to b4) and the reset
        // delay (05 to 01) differ; the fields not touched go back with their old bytes.
        QCOMPARE(sentHex(gateway, 0x0252), QStringList{"01 01 3c b4 28 01 01"});
        PageFixture::typeInto(page->console()->widgetAs<QLineEdit>(2), QStringLiteral("30"));
        page->console()->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        // Filtered by 0x82 because the console's reads use the same command. 30 is sent as 1e.
        QCOMPARE(sentHex(gateway, 0x2024, hex("82")), QStringList{"82 01 01 1e"});
        QCOMPARE(messages(said), (QStringList{"Success!", "Success!"}));
    }

    // An enabled console must name one device; a disabled one may hold anything.
    void basicConsoleAddress_data()
    {
        // A row without sent bytes expects a refusal. 254 is taken and 255 is not, for subnet and
        // device alike only the latter being tried; 0/0 passes when the console is off.
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("subnet");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("sent");
        QTest::newRow("subnet 0") << true << "0" << "20" << QString();
        QTest::newRow("device 255") << true << "1" << "255" << QString();
        QTest::newRow("subnet 255") << true << "255" << "20" << QString();
        QTest::newRow("1/254") << true << "1" << "254" << "82 01 01 fe";
        QTest::newRow("disabled 0/0") << false << "0" << "0" << "82 00 00 00";
    }

    void basicConsoleAddress()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, subnet);
        QFETCH(QString, device);
        QFETCH(QString, sent);
        answerBasic();
        auto page = open<ZigbeeSecurityBasicDlg>();
        QVERIFY(page);
        auto *enable = page->console()->widgetAs<QAbstractButton>(0);
        // The gateway reports the console as enabled, so only the disabled row clicks. The click
        // is aimed near the left edge because a check box reacts over its box and label only, and
        // the centre of a wide one may lie past them.
        if (enable->isChecked() != enabled)
            QTest::mouseClick(enable, Qt::LeftButton, Qt::NoModifier, QPoint(4, enable->height() / 2));
        QCOMPARE(enable->isChecked(), enabled);
        PageFixture::typeInto(page->console()->widgetAs<QLineEdit>(1), subnet);
        PageFixture::typeInto(page->console()->widgetAs<QLineEdit>(2), device);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->console()->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sentHex(gateway, 0x2024, hex("82")), sent.isEmpty() ? QStringList() : QStringList{sent});
        // Each case says exactly one thing, either the refusal or the success, and the refusal
        // goes with nothing sent.
        QCOMPARE(messages(said), QStringList{sent.isEmpty() ? "Please input subnet id and device id!" : "Success!"});
    }

    // A gateway that answers no delay read: nothing else is read, and no
    // setting is saved before its own read.
    void basicSavesOnlyAfterTheirRead()
    {
        answerBasic();
        // Overrides the responder that answerBasic() has just set. The console and the commands
        // could still answer, so their absence from the requests means the page did not ask.
        gateway->setBehaviour(0x0250, SimDevice::Behaviour::Silent);
        // Built by hand rather than with open(), so that the spy hears the time-out of the very
        // first read.
        auto page = std::make_unique<ZigbeeSecurityBasicDlg>();
        page->setDeviceContext(1, 100, 32943, QStringLiteral("1-100-Gateway"), QStringLiteral("ZB"), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get Delay Setting (Time Out)!"});
        QCOMPARE(gateway->requestCount(0xDC2B), 0);
        // Both forms are tried: neither the delays nor the console have been read, and saving
        // either would send values that did not come from the gateway.
        page->delays()->saveButton()->click();
        page->console()->saveButton()->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(gateway->requestCount(0x0252), 0);
        QCOMPARE(sentHex(gateway, 0x2024, hex("82")), QStringList());
    }

    // --- bypass -------------------------------------------------------------

    // Entry n of the gateway: enabled when odd, 1/n, parameter n + 100.
    static QByteArray bypassRecord(bool autoBypass)
    {
        // Two leading bytes and sixteen entries of four make 66. Entry n starts at 2 + 4 * (n -
        // 1), so entry 6 is at offset 22 and reads 00 01 06 6a.
        QByteArray record = hex("01") + char(autoBypass ? 1 : 0);
        for (int n = 1; n <= 16; ++n)
            record += QByteArray(1, char(n % 2)) + char(1) + char(n) + char(n + 100);
        return record;
    }

    void answerBypass()
    {
        const QByteArray record = bypassRecord(false);
        gateway->setResponder(0x012E, [record](const QByteArray &) { return record; });
    }

    void bypassShowsTheRange()
    {
        answerBypass();
        auto page = open<ZigbeeSecurityBypassDlg>();
        QVERIFY(page);
        QCOMPARE(sentHex(gateway, 0x012E), QStringList{"01"});
        // Before a range is chosen the tab shows the first eight entries, though the one read
        // brings all sixteen.
        QCOMPARE(column0(page->commandTableWidget), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
        page->fromEdit->setText(QStringLiteral("5"));
        page->toEdit->setText(QStringLiteral("20"));
        // The end of the range is held to 16, the number of entries in the record, as soon as the
        // text is set.
        QCOMPARE(page->toEdit->text(), QStringLiteral("16"));
        page->toEdit->setText(QStringLiteral("12"));
        page->pushButtonConfirm_clicked();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(column0(page->commandTableWidget), (QStringList{"5", "6", "7", "8", "9", "10", "11", "12"}));
        // The second row of a range from 5 is entry 6: even, so disabled, with 106 as its
        // parameter.
        QCOMPARE(PageFixture::rows(page->commandTableWidget).value(1),
                 (QStringList{"6", "Disable", "1", "6", "106"}));
    }

    // Auto Bypass before a read only turns the table off; after it, the
    // record goes out with the entries exactly as read.
    void bypassAutoToggle()
    {
        gateway->setBehaviour(0x012E, SimDevice::Behaviour::Silent);
        // open() still succeeds without an answer, since the page becomes idle once its tries have
        // run out.
        auto page = open<ZigbeeSecurityBypassDlg>();
        QVERIFY(page);
        page->autoBypassBox->click();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(!page->commandTableWidget->isEnabled());
        // Without a read there are no entries to send along, and a record made up of blanks would
        // overwrite the gateway's own.
        QCOMPARE(gateway->requestCount(0x0130), 0);

        gateway->setBehaviour(0x012E, SimDevice::Behaviour::Answer);
        answerBypass();
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(page->commandTableWidget->isEnabled());
        // The read sets the box by itself; that must not count as a click and write the record
        // back.
        QCOMPARE(gateway->requestCount(0x0130), 0);
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->autoBypassBox->click();
        QVERIFY(waitIdle(page.get()));
        // The whole record is compared: only its second byte has changed from 0 to 1.
        QCOMPARE(BusRequests::sent(gateway, 0x0130), QList<QByteArray>{bypassRecord(true)});
        QCOMPARE(messages(said), QStringList{"Success!"});
    }

    // The dialog on entries 5 to 12: editing entry 6 changes only its four
    // bytes; the tab then keeps the entries as saved for its own save.
    void bypassDialogSavesInPlace()
    {
        answerBypass();
        auto page = open<ZigbeeSecurityBypassDlg>();
        QVERIFY(page);
        page->fromEdit->setText(QStringLiteral("5"));
        page->toEdit->setText(QStringLiteral("12"));
        page->pushButtonConfirm_clicked();
        QVERIFY(waitIdle(page.get()));

        QStringList said;
        whenOpened<ZigbeeBypassCommandDlg>(page.get(), [&said](ZigbeeBypassCommandDlg *dialog) {
            // Clicking a row makes it the one being edited; OK without a change must then be
            // quiet. The check comes later, where exactly one record is found to have been sent.
            dialog->commandTableWidgetItemClicked(dialog->table()->QTableWidget::item(0, 0));
            dialog->pushButtonOk_clicked();   // no edit: nothing is sent
            QVERIFY(waitIdle(dialog));
            dialog->commandTableWidgetItemClicked(dialog->table()->QTableWidget::item(1, 0));
            // The table shows entries 5 to 12, so row 1 is entry 6. Columns 1 and 3 hold the
            // status and the device.
            auto *status = qobject_cast<QComboBox *>(dialog->table()->cellWidget(1, 1));
            auto *device = qobject_cast<QLineEdit *>(dialog->table()->cellWidget(1, 3));
            QVERIFY(status && device);
            PageFixture::pick(status, 1);
            PageFixture::typeInto(device, QStringLiteral("25"));
            // Connected after the first OK, so what is collected belongs to the real save only.
            QSignalSpy spy(dialog, &MyDialog::signalsMessage);
            dialog->pushButtonOk_clicked();
            QVERIFY(waitIdle(dialog));
            // Copied out because the spy and the dialog's answers are gone once the lambda ends.
            said = messages(spy);
        });
        page->commandTableWidgetItemDoubleClicked(page->commandTableWidget->QTableWidget::item(0, 0));
        QCOMPARE(said, QStringList{"Success!"});
        QByteArray expected = bypassRecord(false);
        // Offset 22 is 2 + 4 * 5. The new bytes are status 1, subnet 1, device 25 (19) and the
        // parameter 106 (6a) as it was.
        expected.replace(22, 4, hex("01 01 19 6a"));
        QCOMPARE(BusRequests::sent(gateway, 0x0130), QList<QByteArray>{expected});
        QCOMPARE(PageFixture::rows(page->commandTableWidget).value(1), (QStringList{"6", "Enable", "1", "25", "106"}));

        // If the tab still held the record from its own read, this save would undo the entry the
        // dialog has just changed. Apart from the flag, the second record must equal the first.
        page->autoBypassBox->click();
        QVERIFY(waitIdle(page.get()));
        expected[1] = 1;
        QCOMPARE(BusRequests::sent(gateway, 0x0130).value(1), expected);
    }

    // Two saves in one opening: the second carries the first's entry as
    // saved; an edited entry's status left alone goes back as held (2 shows
    // as "Enable").
    void bypassDialogSavesTwice()
    {
        QByteArray record = bypassRecord(false);
        // The status byte of entry 1. The list can only show it as "Enable", so a save that
        // rebuilt the byte from the shown text would send 1.
        record[2] = 2;
        gateway->setResponder(0x012E, [record](const QByteArray &) { return record; });
        auto page = open<ZigbeeSecurityBypassDlg>();
        QVERIFY(page);
        QStringList said;
        whenOpened<ZigbeeBypassCommandDlg>(page.get(), [&said](ZigbeeBypassCommandDlg *dialog) {
            QSignalSpy spy(dialog, &MyDialog::signalsMessage);
            // The range is still the first eight entries, so rows 0 and 1 are entries 1 and 2.
            // They get the devices 30 and 31, different so that a mix-up would show.
            for (int row : {0, 1}) {
                dialog->commandTableWidgetItemClicked(dialog->table()->QTableWidget::item(row, 0));
                auto *device = qobject_cast<QLineEdit *>(dialog->table()->cellWidget(row, 3));
                QVERIFY(device);
                PageFixture::typeInto(device, QString::number(30 + row));
                dialog->pushButtonOk_clicked();
                QVERIFY(waitIdle(dialog));
            }
            said = messages(spy);
        });
        page->commandTableWidgetItemDoubleClicked(page->commandTableWidget->QTableWidget::item(0, 0));
        QCOMPARE(said, (QStringList{"Success!", "Success!"}));
        QByteArray first = record;
        // Entry 1 keeps its status 2 and takes device 30 (1e); 65 is its parameter 101.
        first.replace(2, 4, hex("02 01 1e 65"));
        QByteArray second = first;
        // Built on the first record, not on the one read: entry 2 at offset 6 gets device 31 (1f),
        // and entry 1 must still hold its new device.
        second.replace(6, 4, hex("00 01 1f 66"));
        QCOMPARE(BusRequests::sent(gateway, 0x0130), (QList<QByteArray>{first, second}));
    }

    // Auto Bypass held as 5 (shown ticked): left alone the dialog's record
    // carries the 5; clicked off and on again (both refused) it carries what
    // the box shows, 1.
    void bypassFlagHeld_data()
    {
        // The flag column is the byte expected in the dialog's record, not the one read, which is
        // 5 in both rows.
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<char>("flag");
        QTest::newRow("untouched") << false << char(5);
        QTest::newRow("off and on again") << true << char(1);
    }

    void bypassFlagHeld()
    {
        QFETCH(bool, clicked);
        QFETCH(char, flag);
        QByteArray record = bypassRecord(false);
        // Any value but 0 should show as ticked; 5 can be told apart from the 1 that a freshly
        // ticked box stands for.
        record[1] = 5;
        gateway->setResponder(0x012E, [record](const QByteArray &) { return record; });
        auto page = open<ZigbeeSecurityBypassDlg>();
        QVERIFY(page);
        QVERIFY(page->autoBypassBox->isChecked());
        // The table is off while Auto Bypass is on: the dialog is opened on
        // what the tab read all the same.
        gateway->setReply(0x0130, hex("f5"));
        if (clicked) {
            // Each click sends a record of its own and is waited for, so the second does not
            // overtake the first. The gateway refuses both, and so never holds the 1 itself.
            for (int click = 0; click < 2; ++click) {
                QTest::mouseClick(page->autoBypassBox, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(6, page->autoBypassBox->height() / 2));
                QVERIFY(waitIdle(page.get()));
            }
            QVERIFY(page->autoBypassBox->isChecked());
        }
        // Drops the records sent by the clicks, leaving the dialog's as the only one to count;
        // from here on the gateway accepts.
        gateway->clearRequests();
        gateway->setReply(0x0130, hex("f8"));
        QStringList said;
        whenOpened<ZigbeeBypassCommandDlg>(page.get(), [&said](ZigbeeBypassCommandDlg *dialog) {
            QSignalSpy spy(dialog, &MyDialog::signalsMessage);
            dialog->commandTableWidgetItemClicked(dialog->table()->QTableWidget::item(0, 0));
            QLineEdit *device = PageFixture::typeIntoCell(dialog->table(), 0, 3, QStringLiteral("30"));
            QVERIFY(device);
            dialog->pushButtonOk_clicked();
            QVERIFY(waitIdle(dialog));
            said = messages(spy);
        });
        page->commandTableWidgetItemDoubleClicked(page->commandTableWidget->QTableWidget::item(0, 0));
        QCOMPARE(said, QStringList{"Success!"});
        const QList<QByteArray> sent = BusRequests::sent(gateway, 0x0130);
        // Checked before first(), which must not be called on an empty list; QCOMPARE leaves the
        // test if the size is wrong.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().at(1), flag);
    }

    // --- log ----------------------------------------------------------------

    // Page 1 of 1 asked of gateway 1/100 by tool 1/254.
    void logRequestFrame()
    {
        // The first 14 bytes are left out of the comparison. The length 0x13 is 19: 2 for itself,
        // 8 of header, 7 of content and 2 of CRC. The page number comes right after 04 01, which
        // is where requestedLogPage() looks for it.
        QCOMPARE(LongFramePager::readRequest(1, 100, ZigbeeLogDlg::logObject, 1, 1).mid(14).toHex(' '),
                 QByteArray("bb bb 00 13 01 fe ff fe a1 56 01 64 04 01 00 01 00 01 ff 51 78"));
    }

    void logRecords_data()
    {
        // Line means text to show, None a record that is passed over, End one that stops the read.
        // The colours are alpha, red, green, blue: red for a detecting sensor, black for its other
        // states, blue for kinds 2 and 3.
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("decoded");
        QTest::addColumn<QString>("line");
        QTest::addColumn<uint>("colour");
        const QByteArray day = hex("00 01 51 80");   // 86400: 1970-01-02 00:00:00
        const int line = int(SecurityLog::Decoded::Line);
        const int none = int(SecurityLog::Decoded::None);
        const int end = int(SecurityLog::Decoded::End);
        QTest::newRow("sensor detected") << sensorRecord(1, "Door", day) << line
                                         << "1970-01-02 00:00:00 Door Detected\r\n" << 0xFFFF0000u;
        QTest::newRow("sensor normal") << sensorRecord(0, "Door", day) << line
                                       << "1970-01-02 00:00:00 Door Normal\r\n" << 0xFF000000u;
        QTest::newRow("sensor tampered") << sensorRecord(2, "Window", day) << line
                                         << "1970-01-02 00:00:00 Window Tampered\r\n" << 0xFF000000u;
        QTest::newRow("sensor status 3") << sensorRecord(3, "Door", day) << none << QString() << 0u;
        // In kind 2, subnet and device follow the first byte and then the mode: 01 14 02 reads as
        // 1-20 and away. Eight filler bytes bring the time to offset 12, where the other kinds
        // have it too.
        QTest::newRow("away mode") << hex("20 01 14 02 00 00 00 00 00 00 00 00") + day << line
                                   << "1970-01-02 00:00:00 1-20 Ask for Away Mode\r\n" << 0xFF0000FFu;
        QTest::newRow("disarm mode") << hex("20 02 03 06 00 00 00 00 00 00 00 00") + day << line
                                     << "1970-01-02 00:00:00 2-3 Ask for DisArm Mode\r\n" << 0xFF0000FFu;
        QTest::newRow("mode 4") << hex("20 01 14 04 00 00 00 00 00 00 00 00") + day << none << QString() << 0u;
        QTest::newRow("detection") << hex("30 01 14 00") + QByteArray("PIR1\xff\xff\xff\xff") + day << line
                                   << "1970-01-02 00:00:00 1-20 PIR1 Detected\r\n" << 0xFF0000FFu;
        QTest::newRow("no time") << sensorRecord(1, "Door", hex("00 00 00 00")) << none << QString() << 0u;
        // This record carries a valid time and still ends the read, so the kind decides before the
        // time does.
        QTest::newRow("kind 0") << QByteArray(12, '\0') + day << end << QString() << 0u;
        QTest::newRow("kind 4") << hex("41") + QByteArray(11, '\0') + day << end << QString() << 0u;
    }

    void logRecords()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, decoded);
        QFETCH(QString, line);
        QFETCH(uint, colour);
        LogRecord out;
        // decode() gets a bare pointer and no length, so every record in the table has to be a
        // full 16 bytes. The enum is compared as int because the data column holds ints.
        QCOMPARE(int(SecurityLog::decode(reinterpret_cast<const uchar *>(record.constData()), out)), decoded);
        // For None and End the text and colour columns are only placeholders and are not compared.
        if (decoded == int(SecurityLog::Decoded::Line)) {
            QCOMPARE(out.lineText, line);
            QCOMPARE(out.colour, colour);
            QCOMPARE(out.timeText, QStringLiteral("1970-01-02 00:00:00"));
        }
    }

    // A device name is shown as text, not markup.
    void logNamesAreEscaped()
    {
        LogRecord record;
        const QByteArray bytes = sensorRecord(1, "<b>x</b>", hex("00 01 51 80"));
        SecurityLog::decode(reinterpret_cast<const uchar *>(bytes.constData()), record);
        const QString html = SecurityLog::html({record});
        QVERIFY(html.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
        // Looks for the raw tag anywhere in the result, so the page's own markup must not use a
        // bold tag either.
        QVERIFY(!html.contains(QStringLiteral("<b>")));
    }

    // Page 1 names three pages: pages 2 and 3 are asked for; a page of length
    // 20 holds no record; the list is newest first; the search keeps a second.
    void logReadsEveryPage()
    {
        QList<int> asked;
        gateway->setRawResponder([&asked](const QByteArray &datagram) {
            const int page = requestedLogPage(datagram);
            asked << page;
            QByteArray records;
            // The times are out of order on purpose, within page 1 and across pages: 86400, 16
            // and, on page 3, 0x00020000 = 131072 seconds, which is a day plus 12:24:32.
            if (page == 1)
                records = sensorRecord(1, "Door", hex("00 01 51 80")) + sensorRecord(0, "Hall", hex("00 00 00 10"));
            else if (page == 3)
                records = hex("30 01 14 00") + QByteArray("PIR1\xff\xff\xff\xff") + hex("00 02 00 00");
            return QList<SimDevice::RawPart>{{logReply(page, 3, records)}};
        });
        auto page = open<ZigbeeLogDlg>();
        QVERIFY(page);
        // Page 2 is empty and must not be taken for the end of the log; page 3 is still asked for.
        QCOMPARE(asked, (QList<int>{1, 2, 3}));
        QStringList lines;
        for (const LogRecord &record : page->fullLog())
            lines << record.lineText;
        QCOMPARE(lines, (QStringList{"1970-01-02 12:24:32 1-20 PIR1 Detected\r\n",
                                     "1970-01-02 00:00:00 Door Detected\r\n", "1970-01-01 00:00:16 Hall Normal\r\n"}));
        QCOMPARE(page->countLabel->text(), QStringLiteral("Total Log Records:3"));

        // Start and end are the same second, the one of the Door record, so both limits have to be
        // inclusive. The times are in UTC, as the log's lines are.
        const QDateTime second = QDateTime(QDate(1970, 1, 2), QTime(0, 0), Qt::UTC);
        page->startTimeEdit->setDateTime(second);
        page->endTimeEdit->setDateTime(second);
        page->pushButtonSearch_clicked();
        QCOMPARE(page->searchResult().size(), 1);
        page->startTimeEdit->setDateTime(QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
        page->endTimeEdit->setDateTime(QDateTime(QDate(1970, 1, 3), QTime(0, 0), Qt::UTC));
        // Lower case finds "Door": the search ignores case. All three records lie within the
        // dates, so the text alone narrows them to one.
        page->searchEdit->setText(QStringLiteral("door"));
        page->pushButtonSearch_clicked();
        QCOMPARE(page->searchResult().size(), 1);
        // Delivers the calls still queued for the page, which would otherwise leave the label and
        // the view at their old contents when they are compared.
        QCoreApplication::sendPostedEvents(page.get(), QEvent::MetaCall);
        QCOMPARE(page->countLabel->text(), QStringLiteral("Total Log Records:1"));
        QVERIFY(page->logView->toPlainText().contains(QStringLiteral("Door Detected")));
    }

    // A record of another kind ends the read: later pages are not asked for.
    void logEndsAtAnotherKind()
    {
        QList<int> asked;
        gateway->setRawResponder([&asked](const QByteArray &datagram) {
            const int page = requestedLogPage(datagram);
            asked << page;
            // A full 16 bytes of zeros keep the Gate record aligned, so it would decode well if
            // the read went on past the end.
            const QByteArray records = sensorRecord(1, "Door", hex("00 01 51 80")) + QByteArray(16, '\0')
                                       + sensorRecord(1, "Gate", hex("00 01 51 81"));
            return QList<SimDevice::RawPart>{{logReply(page, 5, records)}};
        });
        auto page = open<ZigbeeLogDlg>();
        QVERIFY(page);
        QCOMPARE(asked, QList<int>{1});
        // Ending this way is no failure: Door, which came before, stays, while Gate after it is
        // dropped.
        QCOMPARE(page->fullLog().size(), 1);
    }

    // A reply naming another page than the one asked is not taken: page 2
    // goes unanswered, which is said. (It used to leave page 1's records
    // shown as the whole log; a missing page now fails the whole log.)
    void logTakesOnlyThePageAsked()
    {
        // Whatever is asked, the answer is page 1 of 2. It fits the first request, and the second
        // one then waits in vain.
        gateway->setRawResponder([](const QByteArray &) {
            return QList<SimDevice::RawPart>{{logReply(1, 2, sensorRecord(1, "Door", hex("00 01 51 80")))}};
        });
        auto page = std::make_unique<ZigbeeLogDlg>();
        page->setDeviceContext(1, 100, 32943, QStringLiteral("1-100-Gateway"), QStringLiteral("ZB"), QString());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Get Log Records (Time Out)!"});
        QCOMPARE(page->fullLog().size(), 0);
        // The label is empty and not a total of 0, so a failed read does not look like an empty
        // log.
        QCOMPARE(page->countLabel->text(), QString());
    }

    // Page 2 of two is missing or cut inside a record: the read fails, says
    // so, and shows nothing, not even page 1's records.
    void logFailsWhole_data()
    {
        // -1 means no reply at all; the other values are the bytes taken off the end of page 2's
        // only record, leaving 15 or 8 of 16. The two ways of failing have different messages.
        QTest::addColumn<int>("cut");
        QTest::addColumn<QString>("said");
        QTest::newRow("page 2 missing") << -1 << "Get Log Records (Time Out)!";
        QTest::newRow("page 2 cut by one") << 1 << "Failed To Get Log Records!";
        QTest::newRow("page 2 cut by half a record") << 8 << "Failed To Get Log Records!";
    }
    void logFailsWhole()
    {
        QFETCH(int, cut);
        QFETCH(QString, said);
        gateway->setRawResponder([cut](const QByteArray &datagram) {
            const int page = requestedLogPage(datagram);
            if (page == 2 && cut < 0)
                return QList<SimDevice::RawPart>{};
            // Page 1 is always good, so any record left on show could only come from there. The
            // cut page still has a fitting length and CRC, which leaves the broken record as the
            // only reason to fail.
            QByteArray records = sensorRecord(1, page == 1 ? "Door" : "Gate", hex("00 01 51 80"));
            if (page == 2)
                records.chop(cut);
            return QList<SimDevice::RawPart>{{logReply(page, 2, records)}};
        });
        auto page = std::make_unique<ZigbeeLogDlg>();
        page->setDeviceContext(1, 100, 32943, QStringLiteral("1-100-Gateway"), QStringLiteral("ZB"), QString());
        page->show();
        QSignalSpy spy(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(spy), QStringList{said});
        QCOMPARE(page->fullLog().size(), 0);
        QCOMPARE(page->countLabel->text(), QString());
        QVERIFY(page->logView->toPlainText().isEmpty());
    }

    // Clear: [0x75, password], one try; the list empties only after success.
    void logClear_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("emptied");
        // The gateway would accept the two passwords of wrong length too, so an empty list of sent
        // bytes means that the dialog itself held them back.
        QTest::newRow("accepted") << "1234" << hex("75 f8") << "75 31 32 33 34" << "Success!" << true;
        QTest::newRow("refused") << "1234" << hex("75 f5") << "75 31 32 33 34" << "Failed To Clear Log!" << false;
        QTest::newRow("three characters") << "123" << hex("75 f8") << QString()
                                          << "The length of password is 4 characters,please input again!" << false;
        // Four bytes are needed, not four characters: the umlaut takes two in UTF-8. The literal
        // is split because 1, 2 and 3 are hex digits and would be read as part of the escape
        // before them.
        QTest::newRow("four characters, five bytes") << QString::fromUtf8("\xc3\xa4" "123") << hex("75 f8") << QString()
                                                     << "The length of password is 4 characters,please input again!"
                                                     << false;
    }

    void logClear()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, reply);
        QFETCH(QString, sent);
        QFETCH(QString, message);
        QFETCH(bool, emptied);
        gateway->setRawResponder([](const QByteArray &) {
            return QList<SimDevice::RawPart>{{logReply(1, 1, sensorRecord(1, "Door", hex("00 01 51 80")))}};
        });
        gateway->setReply(0x2024, reply);
        auto page = open<ZigbeeLogDlg>();
        QVERIFY(page);
        QCOMPARE(page->fullLog().size(), 1);
        QStringList said;
        whenOpened<LogClearDlg>(page.get(), [&](LogClearDlg *dialog) {
            dialog->passwordEdit->setText(password);
            QSignalSpy spy(dialog, &MyDialog::signalsMessage);
            dialog->pushButtonOk_clicked();
            QVERIFY(waitIdle(dialog));
            said = messages(spy);
        });
        // Blocks until the dialog has closed, which is why the lambda may use the test's local
        // variables by reference.
        page->pushButtonClear_clicked();
        QCOMPARE(said, QStringList{message});
        QCOMPARE(sentHex(gateway, 0x2024), sent.isEmpty() ? QStringList() : QStringList{sent});
        // The list and its label go together: both empty after success, both kept after a refusal
        // or a password that was not sent.
        QCOMPARE(page->fullLog().isEmpty(), emptied);
        QCOMPARE(page->countLabel->text().isEmpty(), emptied);
    }

    // The gateway may take long to clear: one try waits 15 s, so an answer
    // after 3 s is taken for the one request sent (tries of 2 s would send more).
    void logClearWaitsOneLongTry()
    {
        gateway->setRawResponder([](const QByteArray &) {
            return QList<SimDevice::RawPart>{{logReply(1, 1, sensorRecord(1, "Door", hex("00 01 51 80")))}};
        });
        gateway->setReply(0x2024, hex("75 f8"));
        auto page = open<ZigbeeLogDlg>();
        QVERIFY(page);
        // Set after the log has been read, so that only the clearing is slow.
        gateway->setReplyDelay(3000);
        QStringList said;
        whenOpened<LogClearDlg>(page.get(), [&](LogClearDlg *dialog) {
            dialog->passwordEdit->setText(QStringLiteral("1234"));
            QSignalSpy spy(dialog, &MyDialog::signalsMessage);
            dialog->pushButtonOk_clicked();
            QVERIFY(waitIdle(dialog));
            said = messages(spy);
        });
        page->pushButtonClear_clicked();
        QCOMPARE(said, QStringList{"Success!"});
        // One entry in the list is the point of the test: a second try would put the same bytes
        // there again.
        QCOMPARE(sentHex(gateway, 0x2024), QStringList{"75 31 32 33 34"});
        QVERIFY(page->fullLog().isEmpty());
    }

    // Change password: [0x80, old, new]; each exactly four bytes, the
    // confirmation exactly the new one.
    void logPassword_data()
    {
        // Each refused row breaks a single rule, and the message names it. The new password and
        // its confirmation are both "abc" in the third row, so that the length is what fails and
        // not the comparison.
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("message");
        QTest::newRow("changed") << "1234" << "abcd" << "abcd" << "80 31 32 33 34 61 62 63 64" << "Success!";
        QTest::newRow("old short") << "123" << "abcd" << "abcd" << QString()
                                   << "The length of old password is 4 characters,please input again!";
        QTest::newRow("new short") << "1234" << "abc" << "abc" << QString()
                                   << "The length of new password is 4 characters,please input again!";
        QTest::newRow("case differs") << "1234" << "abcd" << "ABCD" << QString()
                                      << "Failed to confirm password,please input again!";
    }

    void logPassword()
    {
        QFETCH(QString, oldPassword);
        QFETCH(QString, newPassword);
        QFETCH(QString, confirmation);
        QFETCH(QString, sent);
        QFETCH(QString, message);
        // Would accept any change, so a row with nothing sent was stopped by the dialog's own
        // checks.
        gateway->setReply(0x2024, hex("80 f8"));
        // Used directly and not through exec(), so there is no modal loop here and whenOpened() is
        // not needed.
        LogPasswordDlg dialog;
        dialog.setDeviceContext(1, 100, 32943, QStringLiteral("1-100-Gateway"), QStringLiteral("ZB"), QString());
        dialog.oldEdit->setText(oldPassword);
        dialog.newEdit->setText(newPassword);
        dialog.confirmEdit->setText(confirmation);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(messages(said), QStringList{message});
        QCOMPARE(sentHex(gateway, 0x2024), sent.isEmpty() ? QStringList() : QStringList{sent});
    }
};

// Creates the QApplication that the widgets need and runs the slots. The moc output is included
// after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestZigbeeSecurity)
#include "tst_zigbeesecurity.moc"
