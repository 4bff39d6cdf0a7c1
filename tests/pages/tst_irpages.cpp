// The IR emitter page, its slot operations and the IR code library against
// the simulated device and real readers: the bytes of each operation, how the
// slot table is read, what each job sends and says, the library rows as
// sqlite3 sees them and the backup files.
#include "broadcastsocket.h"
#include "busrequests.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "iremittercommentdlg.h"
#include "iremittertemplate0.h"
#include "ircodelibrary.h"
#include "irlearnerwindow.h"
#include "irslotops.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using PageFixture::messages;
using PageFixture::waitIdle;
using B = SimDevice::Behaviour;
using BusRequests::contentOf;
using BusRequests::hex;
using BusRequests::sent;

// The bus is opened on this loopback address and the simulated device answers from it, so no real
// network is needed.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// The using declarations lift these members into public reach and change no behaviour, so the
// tests drive the page class itself.
struct Probe : IREmitterTemplate0
{
    using IREmitterTemplate0::comboBoxRemoteCode;
    using IREmitterTemplate0::comboBoxRemoteDevice;
    using IREmitterTemplate0::irEmitterTableWidget;
    using IREmitterTemplate0::pushButtonIRNORead;
    using IREmitterTemplate0::labelDisableCount;
    using IREmitterTemplate0::labelEnableCount;
    using IREmitterTemplate0::labelFreeSpace;
    using IREmitterTemplate0::lineEditFrom;
    using IREmitterTemplate0::learnerWindow;
    using IREmitterTemplate0::lineEditTo;
};

// A device whose enabled slots are listed (0-based) and whose comments are
// "c<slot>" in part 0.
void serveSlots(SimDevice *device, const QList<int> &enabled, int listPosition = 0x40)
{
    // The count reply holds F8, the number of enabled slots and the position where their list
    // starts. With slots 0 and 2 it is F8 02 40.
    device->setReply(0xD914, QByteArray() + char(0xF8) + char(enabled.size()) + char(listPosition));
    // Answers one piece of the list. The request names a position and a number of entries; the
    // reply gives how many follow, the slots and the position after them. The list is captured by
    // value because the lambda outlives this call and callers pass temporary lists.
    device->setResponder(0xD916, [enabled, listPosition](const QByteArray &request) {
        const QByteArray content = contentOf(request);
        const int first = uchar(content.at(0)) - listPosition;
        const int count = uchar(content.at(1));
        QByteArray reply = hex("f8 00 00");
        // mid() stops at the end of the list, so a request for three entries of a list of two gets
        // a piece of two. The short-list tests depend on this.
        const QList<int> piece = enabled.mid(first, count);
        reply += char(piece.size());
        for (int slot : piece)
            reply += char(slot);
        return reply + char(listPosition + first + piece.size());
    });
    // A comment is read in two halves of 10 bytes: the first content byte is the slot, the second
    // the half. Slot 4 gives "c4" and eight zero bytes for half 0, and ten zero bytes for half 1.
    device->setResponder(0xD90C, [](const QByteArray &request) {
        const QByteArray content = contentOf(request);
        QByteArray part = content.at(1) == 0 ? "c" + QByteArray::number(uchar(content.at(0))) : QByteArray();
        // Pads to the fixed width of a half, since the text itself is only two or three bytes
        // long.
        part = part.leftJustified(10, '\0');
        return hex("f8 00 00 00") + part;
    });
    // Two 16-bit numbers, high byte first: 0x0190 is 400 and 0x0064 is 100, which the page shows
    // as 25.00% free.
    device->setReply(0xD978, hex("01 90 00 64"));
}

// Opens the page on a range of slots and waits for the read to end. True says only that the page
// became idle; a read that failed also ends idle, so callers check rows and messages themselves.
bool openAndRead(Probe &page, const QString &from, const QString &to)
{
    page.setDeviceContext(1, 2, 0x0132, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
    // The qualified call runs QLineEdit's own setText on the field. The range has to be in place
    // before refresh(), which reads the slots it names.
    page.lineEditFrom->QLineEdit::setText(from);
    page.lineEditTo->QLineEdit::setText(to);
    page.show();
    page.refresh();
    return waitIdle(&page);
}

// Removes the rows only; both tables must exist already. Each test then counts from an empty
// library, whichever test ran before it.
void createLibraryTables()
{
    workDatabase.execDML(QStringLiteral("delete from tbl_remote_device"));
    workDatabase.execDML(QStringLiteral("delete from tbl_remote_code"));
}

// What sqlite3 itself reads from the working database.
QString sqlite(const QString &statement)
{
    // A separate process opens the database file, so it sees only what has been committed, not
    // what the program's own connection still holds in a transaction. It needs the sqlite3 tool on
    // the path; without it the result is empty and the comparison fails.
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {workDatabase.databaseName(), statement});
    process.waitForFinished(30000);
    // Trimming takes off the newline after the last row; those between rows stay and are part of
    // the expected text.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The comment dialog of slot 12 over a page table whose row shows "old";
// raw: the slot's bytes as read (none: not read).
void openComment(IREmitterCommentDlg &dialog, ThreadTableWidget &table, const QByteArray &raw)
{
    // The table takes ownership of the item. Column 1 is the comment cell that the dialog writes
    // back to.
    table.QTableWidget::setItem(0, 1, new QTableWidgetItem(QStringLiteral("old")));
    table.selectRow(0);
    dialog.setDeviceContext(1, 2, 0x0132, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
    dialog.irTable = &table;
    // The number before the dash counts from 1, so this slot goes out as byte 0B in each request.
    dialog.irNoText = QStringLiteral("12-COOL MODE");
    if (!raw.isEmpty())
        dialog.commentText = IrSlotOps::commentText(raw);
    dialog.commentRaw = raw;
    // Comes last, because the editor is filled from the texts set above; the tests read
    // lineEditComment right after this.
    dialog.showSlotTexts();
}

} // namespace

// Each test starts with an empty library, an open bus and a new simulated device, made in init()
// and taken down in cleanup(). Behaviours and replies set on the device therefore end with the
// test, while triggers in the database do not and must be dropped by the test that makes them.
class TestIrPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

private slots:
    void initTestCase() { PageFixture::prepare(); }

    void init()
    {
        // The library is emptied first, then the bus is opened, and only then is the device made,
        // as it takes the port from TestEnv::busPort(). Its numbers 1, 2 and 0x0132 are those the
        // pages get through setDeviceContext().
        createLibraryTables();
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 0x0132, this);
        device->setReply(0xEFFD, QByteArray("Kez V1.93"));
        // Answers each prompt with Yes at once, so a job that asks first does not wait for a
        // person.
        UserPrompt::setResponder([](const UserPrompt::Request &) { return UserPrompt::Answer{QMessageBox::Yes, {}}; });
    }

    // Qt Test runs this after a failed test too. The device is deleted by hand although it has a
    // parent, since the parent lives for the whole run and old devices would keep answering. It
    // goes before the sockets are closed.
    void cleanup()
    {
        UserPrompt::clearResponder();
        delete device;
        busSocket.closeSockets();
    }

    // The start content is the slot byte and the two declared length bytes; each piece between
    // semicolons becomes one chunk of 16 bytes, filled with zeros.
    void wireBytes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QList<QByteArray>>("chunks");
        // Counted from 0, characters 6-7 and 9-10 of this text are "01" and "2C", which gives the
        // length bytes 01 2C after slot byte 0B.
        QTest::newRow("two pieces") << "00 00 01 2C 11 22;33 44" << hex("0b 01 2c")
                                    << QList<QByteArray>{hex("00 00 01 2c 11 22 00 00 00 00 00 00 00 00 00 00"),
                                                         hex("33 44 00 00 00 00 00 00 00 00 00 00 00 00 00 00")};
        // A semicolon at the end adds no chunk, whereas an empty piece between two others does, as
        // the next row shows.
        QTest::newRow("trailing separator") << "00 00 01 2C 11 22;" << hex("0b 01 2c")
                                            << QList<QByteArray>{hex("00 00 01 2c 11 22 00 00 00 00 00 00 00 00 00 00")};
        // The middle piece becomes a chunk of 16 zero bytes, so "bb" stays the third. The text has
        // only six characters, too short to hold a declared length, hence 00 00.
        QTest::newRow("empty piece") << "aa;;bb" << hex("0b 00 00")
                                     << QList<QByteArray>{hex("aa 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
                                                          QByteArray(16, '\0'),
                                                          hex("bb 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")};
        // Without code there is still a start content, but the list of chunks is empty rather than
        // one chunk of zeros.
        QTest::newRow("empty") << "" << hex("0b 00 00") << QList<QByteArray>{};
        // The declared length stands at fixed text positions: two blanks move it.
        QTest::newRow("lower case, double blanks, cut to 16")
            << "01  02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11" << hex("0b 00 00")
            << QList<QByteArray>{hex("01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10")};
    }

    void wireBytes()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, start);
        QFETCH(QList<QByteArray>, chunks);
        QCOMPARE(IrSlotOps::startUploadContent(IrSlotOps::slotOf(QStringLiteral("12-COOL MODE")), code), start);
        // Converted because the data column is registered as QList<QByteArray> and QCOMPARE wants
        // the same type on both sides.
        QCOMPARE(IrSlotOps::uploadChunks(code).toList(), chunks);
    }

    void valuesOfThePage()
    {
        // The pairs stand on both sides of a version step: 9010 goes from 64 to 99 at 1.93, 9110
        // at 1.03. Type 306 is 0x0132 in decimal, the type the simulated device has.
        const struct { int type; float version; int max; } limits[] = {
            {306, 0.0f, 200}, {9010, 1.92f, 64}, {9010, 1.93f, 99}, {9110, 1.02f, 64}, {9110, 1.03f, 99},
            {9210, 1.04f, 99}, {7040, 5.0f, 64}, {7070, 0.0f, 64}, {0x0133, 1.0f, 199}};
        for (const auto &limit : limits)
            QCOMPARE(IrSlotOps::maxIRNumber(limit.type, limit.version), limit.max);
        // The first number is the total and the second the free part: 100 of 400 is 25.00%, and 3
        // of 8 below is 37.50%. A total of zero gives 0.00% instead of a division by zero.
        QCOMPARE(IrSlotOps::freeSpaceText(0x0190, 0x0064), QStringLiteral("25.00%"));
        QCOMPARE(IrSlotOps::freeSpaceText(0x0008, 0x0003), QStringLiteral("37.50%"));
        QCOMPARE(IrSlotOps::freeSpaceText(0, 0), QStringLiteral("0.00%"));
        const QStringList names = IrSlotOps::irNameList();
        QCOMPARE(names.size(), 200);
        // Samples on the edges of the named groups and of the plain numbers around them. They must
        // match letter for letter, including the small l in "lOW".
        const QStringList expected{"1", "10-AC1 OFF", "12-COOL MODE", "16-COOL AUTO", "17-COOL 17", "31-FAN MODE",
                                   "33-HEAT FAN lOW", "50-HEAT 30", "51-DRY MODE", "56-AUTO FAN AUTO", "70-AUTO 30",
                                   "71", "109", "110-AC2 OFF", "111-AC2 ON", "116-COOL AUTO", "170-AUTO 30", "200"};
        // The number before the dash gives the index: "110-AC2 OFF" must stand at 109. Names
        // without a dash are all number, so section() returns them whole.
        for (const QString &name : expected)
            QCOMPARE(names.at(name.section('-', 0, 0).toInt() - 1), name);
        // 20 bytes cut at a character boundary: "é" takes two.
        QCOMPARE(IrSlotOps::commentBytes(QString(19, 'a') + QStringLiteral("é")), QByteArray(19, 'a') + '\0');
        // Bytes of FF after the text count as filling and must not reach the shown comment.
        QCOMPARE(IrSlotOps::commentText(QByteArray("Hall") + QByteArray(16, char(0xFF))), QStringLiteral("Hall"));
    }

    // Slot-table reads: the list in pieces of 11 with the positions chained,
    // no list for none, an incomplete list taken as empty, a failed comment.
    void slotTable()
    {
        // Slots 0, 2, 4 up to 48: 25 entries, more than two pieces of 11 can hold.
        QList<int> enabled;
        for (int slot = 0; slot < 25; ++slot)
            enabled << slot * 2;
        serveSlots(device, enabled);
        Probe page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(openAndRead(page, QStringLiteral("1"), QStringLiteral("5")));
        // Each position is the one the reply before it returned: 40 plus 0B is 4B, plus 0B is 56,
        // where the last 3 of the 25 remain.
        QCOMPARE(sent(device, 0xD916), (QList<QByteArray>{hex("40 0b"), hex("4b 0b"), hex("56 03")}));
        // Rows count from 1 and slots from 0, so slot 2 with comment "c2" is row 3. Slots missing
        // from the list are shown as "Disable" with an empty comment.
        QCOMPARE(PageFixture::rows(page.irEmitterTableWidget),
                 (QList<QStringList>{{"1", "c0", "Enable"}, {"2", "", "Disable"}, {"3", "c2", "Enable"},
                                     {"4", "", "Disable"}, {"5", "c4", "Enable"}}));
        // Comments are fetched for enabled slots within the chosen range only, two halves each;
        // the other 22 enabled slots are not asked for.
        QCOMPARE(sent(device, 0xD90C), (QList<QByteArray>{hex("00 00"), hex("00 01"), hex("02 00"), hex("02 01"),
                                                          hex("04 00"), hex("04 01")}));
        // Both labels count the rows of the range, 3 and 2 of the 5, and not the 25 enabled slots
        // of the device.
        QCOMPARE(page.labelEnableCount->text(), QStringLiteral("3"));
        QCOMPARE(page.labelDisableCount->text(), QStringLiteral("2"));
        QCOMPARE(page.labelFreeSpace->text(), QStringLiteral("25.00%"));
        QVERIFY(messages(spy).isEmpty());

        // None enabled: no list read.
        serveSlots(device, {});
        device->clearRequests();
        page.pushButtonIRNORead_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xD916).size(), 0);
        QCOMPARE(page.irEmitterTableWidget->rowCount(), 5);

        // Three lists of two where three are counted: a failed read, said,
        // no row and no count shown (as empty it would show slots 1 and 2
        // "Disable").
        serveSlots(device, {0, 1});
        // Set after serveSlots(), which would otherwise put its own count of 2 back. The count now
        // says 3 while the list can deliver only 2.
        device->setReply(0xD914, hex("f8 03 40"));
        device->clearRequests();
        page.pushButtonIRNORead_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xD916).size(), 3);
        QCOMPARE(sent(device, 0xD90C).size(), 0);
        QCOMPARE(page.irEmitterTableWidget->rowCount(), 0);
        // Joined, the two texts can be empty only if both labels are.
        QCOMPARE(page.labelEnableCount->text() + page.labelDisableCount->text(), QString());
        QCOMPARE(messages(spy), QStringList{"Failed To Get IR List!"});
        // Short twice, whole the third time: the list read is shown (the
        // page is read again: its table was not).
        serveSlots(device, {0, 2});
        int asked = 0;
        // Replaces only the list responder; the count of 2 from serveSlots() stays. The counter is
        // captured by reference, and serveSlots() further down replaces this responder while the
        // counter still exists.
        device->setResponder(0xD916, [&asked](const QByteArray &) {
            // The first two replies list one slot and end at 41; the third lists slots 0 and 2 and
            // ends at 42, which agrees with the count of 2.
            return ++asked < 3 ? hex("f8 00 00 01 00 41") : hex("f8 00 00 02 00 02 42");
        });
        device->clearRequests();
        spy.clear();
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xD916).size(), 3);
        QCOMPARE(PageFixture::rows(page.irEmitterTableWidget),
                 (QList<QStringList>{{"1", "c0", "Enable"}, {"2", "", "Disable"}, {"3", "c2", "Enable"},
                                     {"4", "", "Disable"}, {"5", "", "Disable"}}));
        QVERIFY(messages(spy).isEmpty());
        spy.clear();

        // A comment that fails stops the read; none of the rows read before
        // it stays.
        serveSlots(device, {0, 2});
        // Only the second half of slot 2 stays unanswered. Slot 0 has then been read in full, so
        // there is a finished row that the failure must take away.
        device->setSilentWhen(0xD90C, [](const QByteArray &content) { return content.startsWith(hex("02 01")); });
        page.pushButtonIRNORead_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(page.irEmitterTableWidget->rowCount(), 0);
        // Slot 2 is the third counted from 1. The ending "th" is fixed text, whatever the number.
        QCOMPARE(messages(spy).last(), QStringLiteral("Get 3th Comment (Time Out)!"));
        // The table is unread: delete and send refuse.
        device->clearRequests();
        spy.clear();
        page.pushButtonDeleteCurrentIR_clicked();
        page.pushButtonDeleteAllIR_clicked();
        page.pushButtonSendIR_clicked();
        QVERIFY(waitIdle(&page));
        const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");
        QCOMPARE(messages(spy), (QStringList{notRead, notRead, notRead}));
        // A sum of zero shows that none of the three commands reached the device, besides the
        // three messages.
        QCOMPARE(sent(device, 0xD904).size() + sent(device, 0xD9E0).size() + sent(device, 0xD912).size(), 0);
    }

    // The slot list short three times as the page is read ("Failed To Get
    // IR List!", no rows): the page's own Read, clicked, reads the list
    // again and shows it, as it does after a list that failed on its own.
    void readAfterAShortList_data()
    {
        QTest::addColumn<bool>("inTheDevicesRead");
        QTest::newRow("the list of the device's read") << true;
        QTest::newRow("the list of a Read") << false;
    }

    void readAfterAShortList()
    {
        // In the first case the list is already short when the page opens; in the second the page
        // reads well once, with 3 rows, and the list turns short before the button is clicked.
        QFETCH(bool, inTheDevicesRead);
        serveSlots(device, {0, 2});
        Probe page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        // Three slots counted, two listed.
        if (inTheDevicesRead)
            device->setReply(0xD914, hex("f8 03 40"));
        // Passes in both cases, as a read that fails still ends with an idle page.
        QVERIFY(openAndRead(page, QStringLiteral("1"), QStringLiteral("3")));
        if (!inTheDevicesRead) {
            QCOMPARE(page.irEmitterTableWidget->rowCount(), 3);
            device->setReply(0xD914, hex("f8 03 40"));
            device->clearRequests();
            // A real click instead of a call of the slot: a disabled button would ignore it, so
            // this also proves that Read can be used at that moment.
            QTest::mouseClick(page.pushButtonIRNORead, Qt::LeftButton);
            QVERIFY(waitIdle(&page));
        }
        QCOMPARE(sent(device, 0xD916).size(), 3);
        QCOMPARE(page.irEmitterTableWidget->rowCount(), 0);
        QCOMPARE(messages(spy), QStringList{"Failed To Get IR List!"});
        // Brings the count back to 2 so that it agrees with the list again.
        serveSlots(device, {0, 2});
        device->clearRequests();
        spy.clear();
        QTest::mouseClick(page.pushButtonIRNORead, Qt::LeftButton);
        QVERIFY(waitIdle(&page));
        // A single count and a single list request "40 02": the new read starts from the beginning
        // and needs no second try.
        QCOMPARE(sent(device, 0xD914).size(), 1);
        QCOMPARE(sent(device, 0xD916), QList<QByteArray>{hex("40 02")});
        QCOMPARE(PageFixture::rows(page.irEmitterTableWidget),
                 (QList<QStringList>{{"1", "c0", "Enable"}, {"2", "", "Disable"}, {"3", "c2", "Enable"}}));
        QVERIFY(messages(spy).isEmpty());
    }

    // Upload from the library, delete one and all, send, free space.
    void jobs()
    {
        IrCodeLibrary library(IrCodeLibrary::EmitterLibrary);
        QVERIFY(library.addDevice(QStringLiteral("TV")));
        // The same text as the first row of wireBytes_data(), so the upload below must send the
        // bytes checked there.
        QVERIFY(library.addCode(QStringLiteral("TV"), QStringLiteral("Power"), QStringLiteral("00 00 01 2C 11 22;33 44")));
        // Slot 11 is row "12", the first row of the range and the one the jobs below act on as
        // byte 0B.
        serveSlots(device, {11});
        Probe page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        QVERIFY(openAndRead(page, QStringLiteral("12"), QStringLiteral("13")));
        QCOMPARE(page.irEmitterTableWidget->rowCount(), 2);

        // The device is chosen before the code, because choosing it is what fills the list of
        // codes. The calls are qualified to use QComboBox's own setCurrentIndex.
        page.loadRemoteDevice();
        page.comboBoxRemoteDevice->QComboBox::setCurrentIndex(0);
        QCOMPARE(page.comboBoxRemoteCode->count(), 1);
        page.comboBoxRemoteCode->QComboBox::setCurrentIndex(0);
        device->clearRequests();
        page.pushButtonUploadCode_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xD900), QList<QByteArray>{hex("0b 01 2c")});
        QCOMPARE(sent(device, 0xD906),
                 (QList<QByteArray>{hex("00 00 01 2c 11 22 00 00 00 00 00 00 00 00 00 00"),
                                    hex("33 44 00 00 00 00 00 00 00 00 00 00 00 00 00 00")}));
        // The slot's comment is made from the device and code names: "TV_Power" has 8 bytes and
        // gets 2 zeros, and the empty second half is written too, which clears what stood there.
        QCOMPARE(sent(device, 0xD90E), (QList<QByteArray>{hex("0b 00") + QByteArray("TV_Power") + QByteArray(2, '\0'), hex("0b 01") + QByteArray(10, '\0')}));
        // A finished upload reads the count once more, as the delete below also does.
        QCOMPARE(sent(device, 0xD914).size(), 1);
        QCOMPARE(messages(spy).last(), QStringLiteral("Success!"));

        // Gone from the library meanwhile: nothing sent.
        QVERIFY(library.deleteCode(QStringLiteral("TV"), QStringLiteral("Power")));
        device->clearRequests();
        page.pushButtonUploadCode_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xD900).size(), 0);
        QCOMPARE(messages(spy).last(), QStringLiteral("Please select code!"));

        // A refused start sends no chunk and no comment.
        QVERIFY(library.addCode(QStringLiteral("TV"), QStringLiteral("Power"), QStringLiteral("01 02")));
        // Stays set for the rest of the test; the jobs that follow use other commands and are not
        // touched by it.
        device->setBehaviour(0xD900, B::Refuse);
        device->clearRequests();
        page.pushButtonUploadCode_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xD906).size() + sent(device, 0xD90E).size(), 0);
        QCOMPARE(messages(spy).last(), QStringLiteral("Failed To Upload Code!"));

        device->clearRequests();
        page.pushButtonDeleteCurrentIR_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xD904), QList<QByteArray>{hex("0b")});
        QCOMPARE(sent(device, 0xD914).size(), 1);
        QCOMPARE(messages(spy).last(), QStringLiteral("Success!"));

        device->setBehaviour(0xD9E0, B::Silent);
        device->clearRequests();
        page.pushButtonDeleteAllIR_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xD9E0).size(), 1);   // one try of 10 s
        QCOMPARE(messages(spy).last(), QStringLiteral("Delete All IR (Time Out)!"));

        // Send IR: any reply passes, also one for another tool.
        device->setBehaviour(0xD912, B::WrongTarget);
        // Replies F5 where the other replies here begin with F8, and comes with a wrong target as
        // well; sending still counts as a success.
        device->setReply(0xD912, hex("f5"));
        device->clearRequests();
        page.pushButtonSendIR_clicked();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(device, 0xD912), QList<QByteArray>{hex("0b 00")});
        QCOMPARE(messages(spy).last(), QStringLiteral("Success!"));
        device->setBehaviour(0xD912, B::Silent);
        device->clearRequests();
        page.pushButtonSendIR_clicked();
        QVERIFY(waitIdle(&page));
        // Without any reply the command goes out three times before it fails, unlike deleting all,
        // which is tried once.
        QCOMPARE(sent(device, 0xD912).size(), 3);
        QCOMPARE(messages(spy).last(), QStringLiteral("Failed To Send IR!"));
    }

    void rangeEdits()
    {
        Probe page;
        // Setting the context is enough for the limits; nothing is read from the device. Type 306
        // allows 200 slots.
        page.setDeviceContext(1, 2, 306, QStringLiteral("1-2-Hall"), QStringLiteral("X"), QString());
        // Called on the field's own type, unlike in openAndRead(), so the limit acts as the text
        // is set and 900 becomes 200.
        page.lineEditTo->setText(QStringLiteral("900"));
        QCOMPARE(page.lineEditTo->text(), QStringLiteral("200"));
        page.lineEditFrom->setText(QString());
        // setText() does not emit editingFinished, so the signal is invoked by name to run the
        // check made when a person leaves the field. An empty start then becomes 1.
        QMetaObject::invokeMethod(page.lineEditFrom, "editingFinished");
        QCOMPARE(page.lineEditFrom->text(), QStringLiteral("1"));
        page.lineEditFrom->setText(QStringLiteral("50"));
        page.lineEditTo->setText(QStringLiteral("20"));
        // With 50 to 20 the field just edited wins: the start is lowered to 20 rather than the end
        // raised to 50.
        QMetaObject::invokeMethod(page.lineEditTo, "editingFinished");
        QCOMPARE(page.lineEditFrom->text(), QStringLiteral("20"));
    }

    void commentDialog()
    {
        // Declared before the dialog, which keeps a pointer to it, so that the table is destroyed
        // last.
        ThreadTableWidget table(1, 3);
        IREmitterCommentDlg dialog;
        openComment(dialog, table, QByteArray());
        dialog.lineEditComment->setText(QStringLiteral("abc"));
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        // Both halves are written even for a short text: 61 62 63 and seven zeros, then ten zeros.
        QCOMPARE(sent(device, 0xD90E), (QList<QByteArray>{hex("0b 00 61 62 63 00 00 00 00 00 00 00"),
                                                          hex("0b 01 00 00 00 00 00 00 00 00 00 00")}));
        QCOMPARE(table.QTableWidget::item(0, 1)->text(), QStringLiteral("abc"));
        QCOMPARE(messages(spy).last(), QStringLiteral("Success!"));

        // The refused first half ends the job: one request, no second half. The cell keeps "abc",
        // since it may show only what the device has taken.
        device->setBehaviour(0xD90E, B::Refuse);
        device->clearRequests();
        dialog.lineEditComment->setText(QStringLiteral("new"));
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(sent(device, 0xD90E).size(), 1);
        QCOMPARE(table.QTableWidget::item(0, 1)->text(), QStringLiteral("abc"));
        QCOMPARE(messages(spy).last(), QStringLiteral("Failed To Save 12th Comment!"));
    }

    // The comment holds 20 bytes of UTF-8 in two halves: typing stops at a
    // whole character within them, and the page's cell shows what was sent.
    void commentCappedByBytes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<QByteArray>>("written");
        // 19 letters take 19 bytes and the last letter needs two, 21 in all. It is dropped whole
        // and byte 20 stays zero, so no half letter is sent.
        QTest::newRow("two-byte letter past the 20th byte")
            << QStringLiteral("abcdefghijklmnopqrs\u00e9") << QStringLiteral("abcdefghijklmnopqrs")
            << QList<QByteArray>{hex("0b 00 61 62 63 64 65 66 67 68 69 6a"), hex("0b 01 6b 6c 6d 6e 6f 70 71 72 73 00")};
        // Ten digits and three signs of three bytes make 19 bytes; a fourth sign would make 22.
        // Characters count for less than bytes here: the shown text has only 13.
        QTest::newRow("three-byte signs")
            << QStringLiteral("0123456789\u20ac\u20ac\u20ac\u20ac") << QStringLiteral("0123456789\u20ac\u20ac\u20ac")
            << QList<QByteArray>{hex("0b 00 30 31 32 33 34 35 36 37 38 39"), hex("0b 01 e2 82 ac e2 82 ac e2 82 ac 00")};
    }

    void commentCappedByBytes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QList<QByteArray>, written);
        ThreadTableWidget table(1, 3);
        IREmitterCommentDlg dialog;
        openComment(dialog, table, QByteArray("old").leftJustified(20, '\0'));
        // Selects all of "old" so that the first key typed replaces it instead of adding to it.
        QTest::keyClick(dialog.lineEditComment, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, dialog.lineEditComment, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(dialog.lineEditComment->text(), shown);
        QSignalSpy spy(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(sent(device, 0xD90E), written);
        QCOMPARE(messages(spy).last(), QStringLiteral("Success!"));
        QCOMPARE(table.QTableWidget::item(0, 1)->text(), shown);
    }

    // A read comment whose bytes are no UTF-8 shows longer than its 20 bytes:
    // the editor holds it cut to whole characters; left so, it goes back as
    // read and the page's cell keeps its text; changed, it goes out as shown.
    void commentReadLongerThanItsBytes()
    {
        ThreadTableWidget table(1, 3);
        IREmitterCommentDlg dialog;
        // 20 bytes, a sequence of 10 repeated. Bytes that are no valid UTF-8 are decoded to a
        // replacement character, which takes three bytes when encoded again, so the text outgrows
        // the 20 bytes it came from.
        const QByteArray raw = QByteArray::fromHex("ee13385d82a7ccf1163bee13385d82a7ccf1163b");
        openComment(dialog, table, raw);
        const QString read = dialog.commentText;
        // Makes sure that the sample really is such a case; otherwise the checks below would prove
        // nothing.
        QVERIFY(read.toUtf8().size() > 20);
        const QString shown = dialog.lineEditComment->text();
        QCOMPARE(shown.toUtf8().size() <= 20, true);
        QVERIFY(read.startsWith(shown));
        // Nothing was edited, so the raw bytes must go out. Encoding the shown text again would
        // change the comment on the device without anyone having asked for it.
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        QCOMPARE(sent(device, 0xD90E), (QList<QByteArray>{hex("0b 00") + raw.left(10), hex("0b 01") + raw.mid(10)}));
        QCOMPARE(table.QTableWidget::item(0, 1)->text(), QStringLiteral("old"));

        device->clearRequests();
        // End puts the cursor behind the text. Swapping the last character for "1", which takes
        // one byte, cannot make the text longer in bytes, so the limit of 20 does not interfere.
        QTest::keyClick(dialog.lineEditComment, Qt::Key_End);
        QTest::keyClick(dialog.lineEditComment, Qt::Key_Backspace);
        QTest::keyClick(dialog.lineEditComment, Qt::Key_1);
        const QString typed = dialog.lineEditComment->text();
        QVERIFY(typed.endsWith(QLatin1Char('1')));
        dialog.pushButtonOk_clicked();
        QVERIFY(waitIdle(&dialog));
        // The shown text has at most 20 bytes, so padding to 20 splits into two halves of exactly
        // 10.
        const QByteArray code = typed.toUtf8().leftJustified(20, '\0');
        QCOMPARE(sent(device, 0xD90E), (QList<QByteArray>{hex("0b 00") + code.left(10), hex("0b 01") + code.mid(10)}));
        QCOMPARE(table.QTableWidget::item(0, 1)->text(), typed);
    }

    // Learn IR: only after a good read; the window on the emitter library,
    // and the device list reloaded with none chosen when it closes.
    void learnIR()
    {
        IrCodeLibrary library(IrCodeLibrary::EmitterLibrary);
        QVERIFY(library.addDevice(QStringLiteral("TV")));
        serveSlots(device, {0});
        Probe page;
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        // Clicked before any read: a message and no window.
        page.pushButtonLearnIR_clicked();
        QVERIFY(page.learnerWindow.isNull());
        QCOMPARE(messages(spy), QStringList{"Data have not been read yet,it can not be modified,Please read again!"});

        QVERIFY(openAndRead(page, QStringLiteral("1"), QStringLiteral("1")));
        page.comboBoxRemoteDevice->QComboBox::setCurrentIndex(0);
        page.pushButtonLearnIR_clicked();
        // A QPointer turns null when its object is destroyed, which is how the end of the window
        // is noticed below.
        QPointer<QWidget> window = page.learnerWindow;
        auto *learner = qobject_cast<IREmitterMainPlatform *>(window.data());
        QVERIFY(learner);
        QVERIFY(!learner->learnerMode);
        QCOMPARE(learner->tabWidget->count(), 2);
        QCOMPARE(learner->deviceId, 2);
        QCOMPARE(learner->firmwareVersion, page.firmwareVersion);
        // Added directly while the window is open, so the page can know of it only by loading the
        // list again on closing.
        QVERIFY(library.addDevice(QStringLiteral("Added")));
        learner->close();
        // Runs the event loop until the window is destroyed, as that need not have happened when
        // close() returns.
        QTRY_VERIFY(window.isNull());
        QVERIFY(page.learnerWindow.isNull());
        QCOMPARE(page.comboBoxRemoteDevice->count(), 2);
        // Index 0 was chosen before the window opened, so -1 shows that the choice was cleared and
        // not just left unset.
        QCOMPARE(page.comboBoxRemoteDevice->currentIndex(), -1);
    }

    // The two libraries apart, names bound, a rename keeps the codes, a
    // delete takes them in one transaction.
    void libraryRows()
    {
        // Both libraries live in the same two tables and are told apart by the version column: 0
        // for the emitter, 1 for the learner, as the rows read below show. "TV" can therefore
        // stand in both.
        IrCodeLibrary emitter(IrCodeLibrary::EmitterLibrary);
        IrCodeLibrary learner(IrCodeLibrary::LearnerLibrary);
        QVERIFY(emitter.addDevice(QStringLiteral("TV")));
        QVERIFY(learner.addDevice(QStringLiteral("TV")));
        // A quote in a name would break a statement put together as text; it must come back
        // unchanged.
        QVERIFY(emitter.addDevice(QStringLiteral("Bob's AC")));
        QVERIFY(emitter.addCode(QStringLiteral("TV"), QStringLiteral("Power"), QStringLiteral("01 02")));
        QVERIFY(learner.addCode(QStringLiteral("TV"), QStringLiteral("Mute"), QStringLiteral("03")));
        QVERIFY(emitter.addCode(QStringLiteral("Bob's AC"), QStringLiteral("O'ff"), QStringLiteral("04")));
        QCOMPARE(emitter.devices(), (QStringList{"TV", "Bob's AC"}));
        // Names are compared with regard to case: "tv" is not "TV".
        QVERIFY(!emitter.deviceExists(QStringLiteral("tv")));
        QCOMPARE(emitter.readCode(QStringLiteral("Bob's AC"), QStringLiteral("O'ff")), QStringLiteral("04"));

        // Codes refer to their device by id and not by name, so they stay attached after a rename.
        QVERIFY(emitter.renameDevice(QStringLiteral("TV"), QStringLiteral("Living TV")));
        QCOMPARE(emitter.codes(QStringLiteral("Living TV")), QStringList{"Power"});
        QVERIFY(emitter.deleteDevice(QStringLiteral("Living TV")));
        // The left join lists a device even if it has no codes. The emitter's renamed TV is gone,
        // while the learner's TV with its "Mute" is untouched by that delete.
        QCOMPARE(sqlite(QStringLiteral("select d.item||'/'||d.version||'/'||c.item from tbl_remote_device d "
                                       "left join tbl_remote_code c on c.remote_device_id=d.id order by d.id")),
                 QStringLiteral("TV/1/Mute\nBob's AC/0/O'ff"));

        // A failing second statement keeps the device and its codes.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create trigger refuse before delete on tbl_remote_device begin select raise(abort,'no'); end")));
        // The codes are deleted before the device, and the trigger stops the second step. Without
        // a common transaction the device would be left without its codes.
        QVERIFY(!emitter.deleteDevice(QStringLiteral("Bob's AC")));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: delete from tbl_remote_device")), QString());
        // Three codes were added and one went with its device, so 2 means that nothing was lost
        // here and that no code without a device was left behind.
        QCOMPARE(sqlite(QStringLiteral("select count(*) from tbl_remote_code")), QStringLiteral("2"));
        // The trigger lives in the database and would make init() of the next test fail to empty
        // the device table.
        QVERIFY(workDatabase.execDML(QStringLiteral("drop trigger refuse")));

        // The second argument is the text to return for an empty name, so each caller can use its
        // own words.
        QCOMPARE(IrCodeLibrary::nameProblem(QString(), QStringLiteral("Comment can not be empty!")),
                 QStringLiteral("Comment can not be empty!"));
        // The colon separates the fields of a backup line, so a name holding one could not be read
        // back.
        QCOMPARE(IrCodeLibrary::nameProblem(QStringLiteral("a:b"), QString()),
                 QStringLiteral("The name can not contain ':'!"));
        QVERIFY(IrCodeLibrary::nameProblem(QStringLiteral("  "), QString()).isEmpty());
    }

    void backupFiles()
    {
        IrCodeLibrary library(IrCodeLibrary::LearnerLibrary);
        library.addDevice(QStringLiteral("TV"));
        library.addDevice(QStringLiteral("AC"));
        library.addCode(QStringLiteral("TV"), QStringLiteral("Power"), QStringLiteral("0A 1B"));
        // A code may contain a colon, unlike a name: only the first two colons of a line separate
        // fields.
        library.addCode(QStringLiteral("AC"), QStringLiteral("Off"), QStringLiteral("01:02"));
        // Added after the code of "AC", yet the file must list it under "TV": lines are grouped by
        // device, in the order the devices are passed.
        library.addCode(QStringLiteral("TV"), QStringLiteral("Mute"), QStringLiteral("2C"));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ir.dat"));
        QVERIFY(library.writeBackup(path, {QStringLiteral("TV"), QStringLiteral("AC")}));
        QFile file(path);
        // Opened without text mode, so the \r\n line ends reach the comparison as they are.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QCOMPARE(text, QByteArray("TV:Power:0A 1B\r\nTV:Mute:2C\r\nAC:Off:01:02\r\n"));
        // A backup that cannot be written keeps the old file.
        QVERIFY(!library.writeBackup(folder.filePath(QStringLiteral("none/ir.dat")), {QStringLiteral("TV")}));

        QByteArray lf = text;
        lf.replace("\r\n", "\n");
        QCOMPARE(IrCodeLibrary::backupDevices(lf), (QStringList{"TV", "AC"}));
        QCOMPARE(IrCodeLibrary::backupDevices(text), (QStringList{"TV", "AC"}));
        QVERIFY(IrCodeLibrary::unreadableBackupLines(text).isEmpty());
        // Each line is decoded on its own: a zero byte or a broken letter
        // spoils its line only, and the lines after it are still there.
        const QByteArray damaged = QByteArray("A:x:1", 5) + '\0' + "\nB:y:\xc3\nC:z:\xc3\xa9\r\n\nD:w";
        // "D:w" has no third field and no line end, but its device is still listed. "C" is listed
        // too, as its letter is complete.
        QCOMPARE(IrCodeLibrary::backupDevices(damaged), (QStringList{"C", "D"}));
        // Line numbers count from 1. The empty line before "D" is not reported as unreadable.
        QCOMPARE(IrCodeLibrary::unreadableBackupLines(damaged), (QList<int>{1, 2}));
        // One unreadable line is enough to refuse the whole restore, even for "C", whose own line
        // can be read.
        QVERIFY(!library.restore(damaged, {QStringLiteral("C")}));
        QVERIFY(!library.deviceExists(QStringLiteral("C")));

        library.addDevice(QStringLiteral("TV 1"));
        // "TV" and "TV 1" are taken, so the restored device becomes "TV 2"; an existing device is
        // not overwritten. The line "TV:Single" has no code field and adds nothing, which leaves
        // Power and Mute.
        QVERIFY(library.restore(lf + "TV:Single\n", {QStringLiteral("TV")}));
        QCOMPARE(library.codes(QStringLiteral("TV 2")), (QStringList{"Power", "Mute"}));
        QCOMPARE(library.readCode(QStringLiteral("TV 2"), QStringLiteral("Power")), QStringLiteral("0A 1B"));
        QVERIFY(library.restore(text, {QStringLiteral("AC")}));
        QCOMPARE(library.readCode(QStringLiteral("AC 1"), QStringLiteral("Off")), QStringLiteral("01:02"));

        // A failing insert rolls the whole restore back.
        const QString before = sqlite(QStringLiteral("select count(*) from tbl_remote_device"));
        // Fires only for "Mute". "TV:Power" stands before it in the backup, so the failure comes
        // in the middle of the work and there is something to take back.
        QVERIFY(workDatabase.execDML(QStringLiteral(
            "create trigger refuse before insert on tbl_remote_code when new.item='Mute' begin select raise(abort,'no'); end")));
        QVERIFY(!library.restore(text, {QStringLiteral("AC"), QStringLiteral("TV")}));
        QCOMPARE(TestEnv::unexpectedSqlFailures(QStringLiteral("in: insert into tbl_remote_code")), QString());
        // Read by the separate process, so the count would show devices that had been committed
        // before the failure.
        QCOMPARE(sqlite(QStringLiteral("select count(*) from tbl_remote_device")), before);
        // Left in place, it would refuse each later code named "Mute" in this database.
        QVERIFY(workDatabase.execDML(QStringLiteral("drop trigger refuse")));
    }
};

// Makes the main function with the application object that widgets need. The moc output is
// included below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestIrPages)
#include "tst_irpages.moc"
