// The per-key dialogs: comments written one key at a time, the LED and
// dimming lists read, changed in place and written back, and the gallery.
#include "broadcastsocket.h"
#include "editgallerydlg.h"
#include "editpexapicturedlg.h"
#include "editwhitelistdlg.h"
#include "globals.h"
#include "keyoptiondialogs.h"
#include "keypictures.h"
#include "moodpicturedialogs.h"
#include "multilistctrl.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "userprompt.h"

#include "dragorvelpicturectrl.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

// Given both to the bus opened in init() and to the simulated device made there, so a change of
// address here moves the two together.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));

// The opener's key table: key numbers from `first`, then the texts of column 1.
QTableWidget *keys(QObject *owner, int first, const QStringList &comments)
{
    // The table has no parent, so its life is tied by hand to the owner. destroyed() is emitted
    // from QObject's own destructor, after the dialog's destructor body has run, so the dialog can
    // still use its keyTable pointer while it is torn down. Nothing else may delete the table, or
    // the lambda would delete it a second time.
    auto *table = new QTableWidget(comments.size(), 2);
    QObject::connect(owner, &QObject::destroyed, table, [table] { delete table; });
    for (int row = 0; row < comments.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(QString::number(first + row)));
        table->setItem(row, 1, new QTableWidgetItem(comments[row]));
    }
    return table;
}

// The contents of the requests of one operation, as hex.
QStringList sent(const SimDevice *device, quint16 operation)
{
    QStringList out;
    for (const QByteArray &datagram : device->requests()) {
        // The operation sits high byte first at offsets 21 and 22. The uchar casts matter where
        // char is signed: 0xE0 would otherwise widen to a negative number and spoil the OR. The
        // content starts at offset 25 and is 11 bytes shorter than the length byte at offset 16
        // says, so a length of 17 yields 6 content bytes.
        if (quint16((uchar(datagram[21]) << 8) | uchar(datagram[22])) == operation)
            out << datagram.mid(25, uchar(datagram[16]) - 11).toHex(' ');
    }
    return out;
}

// Calls the dialog's slot directly instead of sending a mouse event, so it works on a dialog that
// is not shown. The row needs an item in column 0; a table left empty by a failed read has none,
// which is why the tests check the row count first.
void clickRow(TableDialogFrame *dialog, int row)
{
    dialog->commandTableWidgetItemClicked(dialog->table()->item(row, 0));
}

// Brings expected bytes into the form sent() returns: lower case, one space between bytes. fromHex
// skips blanks, so the literals may be grouped freely, for example to set the shown keys apart
// from the bytes around them.
QString hex(const char *text)
{
    return QByteArray::fromHex(text).toHex(' ');
}

// A cell without an item reads as an empty string, so a missing item and an empty one compare
// alike.
QStringList column(const QTableWidget *table, int column)
{
    QStringList out;
    for (int row = 0; row < table->rowCount(); ++row)
        out << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return out;
}

// The page's whitelist: SN, then status, subnet and device per row.
QTableWidget *whitelist(QObject *owner, const QVector<QStringList> &rows)
{
    // Same ownership as in keys(): the table lives until its owner's destroyed() signal. The SN in
    // column 0 counts from 1, and value(c) gives an empty text when a row lists fewer than three
    // fields.
    auto *table = new QTableWidget(rows.size(), 4);
    QObject::connect(owner, &QObject::destroyed, table, [table] { delete table; });
    for (int row = 0; row < rows.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        for (int c = 0; c < 3; ++c)
            table->setItem(row, c + 1, new QTableWidgetItem(rows[row].value(c)));
    }
    return table;
}

// Request packets' length bytes of one operation.
QList<int> lengths(const SimDevice *device, quint16 operation)
{
    // Finds its packets as sent() does but returns the raw length byte, which for a content of n
    // bytes is n + 11. Checking it beside the content catches a packet whose bytes are right but
    // whose stated size is not.
    QList<int> out;
    for (const QByteArray &datagram : device->requests()) {
        if (quint16((uchar(datagram[21]) << 8) | uchar(datagram[22])) == operation)
            out << uchar(datagram[16]);
    }
    return out;
}

} // namespace

// Qt Test runs the private slots in the order declared, with init() and cleanup() around every
// data row, and a slot ending in _data fills the table for its namesake. The two helpers stand
// above the "private slots" line so that they are not run as tests.
class TestKeyDialogs : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;

    // The context 1, 2, 600 matches the simulated device built in init(). The key table has to be
    // in place before initDevice(), since the dialog's rows come from it. Members such as
    // keyIndexBase are set by the caller before this helper for the same reason.
    void setUpComment(EditCommentDlg &dialog, int first, const QStringList &comments)
    {
        dialog.setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("Panel"), QString());
        dialog.keyTable = keys(&dialog, first, comments);
        dialog.initDevice();
    }

    // Opens the row first, because the line edit in column 1 exists only while its row is open.
    // The editor stays open afterwards: opening another row or pressing OK is what takes its text
    // over.
    void typeComment(EditCommentDlg &dialog, int row, const QString &text)
    {
        clickRow(&dialog, row);
        auto *edit = qobject_cast<QLineEdit *>(dialog.table()->cellWidget(row, 1));
        // A failed QVERIFY returns from this helper, not from the test that called it; the failure
        // is recorded but the test goes on to its next line.
        QVERIFY(edit);
        PageFixture::typeInto(edit, text);
    }

private slots:
    void initTestCase() { PageFixture::prepare(); }

    void init()
    {
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        // Built after the bus is open, since it needs the bus port, and anew for each data row, so
        // requests, replies and behaviours of one row cannot reach the next.
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 600, this);
    }

    void cleanup()
    {
        // Some tests install responders that capture a local counter by reference. The responder
        // has to go before the next test runs, or a later prompt would write to a variable that no
        // longer exists. cleanup() also runs after a failed test.
        UserPrompt::clearResponder();
        delete device;
        busSocket.closeSockets();
    }

    // One request per renamed key: the key byte is its number plus the base,
    // low 8 bits, then 20 bytes of UTF-8, cut at a character.
    void commentWrites_data()
    {
        // Values are streamed in the order of these columns and must have the column's type, so
        // the behaviours travel as int and are cast back in commentWrites(). A plain string
        // literal is streamed as a QString.
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("opcode");
        QTest::addColumn<bool>("checkStatus");
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("message");
        const int answer = int(SimDevice::Behaviour::Answer);
        const int refuse = int(SimDevice::Behaviour::Refuse);
        // The test types into row 2, whose key number is 3, so the key byte is 3 + 0 = 03. "Hall"
        // takes four bytes and zeros fill the other sixteen, 21 bytes in all.
        QTest::newRow("key 3, base 0")
            << 0 << 0xE006 << true << answer << "Hall"
            << hex("03 48 61 6c 6c 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00") << "Success!";
        // 3 + (-1) = 2, hence the leading 02. This row also uses the other write operation, where
        // the status in the reply is not checked.
        QTest::newRow("key 3, base -1") << -1 << 0xD93C << false << answer << "A"
                                        << hex("02 41 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")
                                        << "Success!";
        // 3 + 253 = 256, whose low 8 bits are 0.
        QTest::newRow("key 3 + 253 is 0") << 253 << 0xE006 << true << answer << "A"
                                          << hex("00 41 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")
                                          << "Success!";
        // The letters a to t (61 to 74) fill all twenty bytes, u to z are dropped, and no zero
        // byte follows the text.
        QTest::newRow("twenty bytes, no terminator")
            << 0 << 0xE006 << true << answer << "abcdefghijklmnopqrstuvwxyz"
            << hex("03 61 62 63 64 65 66 67 68 69 6a 6b 6c 6d 6e 6f 70 71 72 73 74") << "Success!";
        // Nine two-byte characters take 18 bytes. The euro sign needs three more, 21 in all, so it
        // is left out whole and the last two bytes are zero rather than the first two of its
        // three.
        QTest::newRow("two-byte characters cut whole")
            << 0 << 0xE006 << true << answer << QString::fromUtf8("\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4"
                                                                   "\xc3\xa4\xc3\xa4\xc3\xa4\xe2\x82\xac")
            << hex("03 c3 a4 c3 a4 c3 a4 c3 a4 c3 a4 c3 a4 c3 a4 c3 a4 c3 a4 00 00") << "Success!";
        // The request is the same as in the accepted case; only the answer differs. The message
        // names the third key and is compared to the letter, "3th" included.
        QTest::newRow("refused") << 0 << 0xE006 << true << refuse << "Hall"
                                 << hex("03 48 61 6c 6c 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")
                                 << "Failed To Save the 3th Comment!";
        // The device refuses as in the row above, but with checkReplyStatus off the arrival of a
        // reply is enough for success.
        QTest::newRow("status not looked at") << -1 << 0xD93C << false << refuse << "A"
                                              << hex("02 41 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")
                                              << "Success!";
        // Silence is reported in other words than a refusal, and the request is repeated; the test
        // expects three equal ones.
        QTest::newRow("no answer") << 0 << 0xE006 << true << int(SimDevice::Behaviour::Silent) << "Hall"
                                   << hex("03 48 61 6c 6c 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")
                                   << "Save the 3th Comment (Time Out)!";
    }

    void commentWrites()
    {
        QFETCH(int, base);
        QFETCH(int, opcode);
        QFETCH(bool, checkStatus);
        QFETCH(int, behaviour);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QString, message);
        // Only this operation gets the behaviour, and it is set before the dialog exists, so it
        // holds from the first request on.
        device->setBehaviour(quint16(opcode), SimDevice::Behaviour(behaviour));
        EditCommentDlg dialog;
        dialog.keyIndexBase = base;
        dialog.writeOpcode = quint16(opcode);
        dialog.checkReplyStatus = checkStatus;
        // Key 3 starts without a comment, so an empty or filled cell at the end tells whether the
        // save reached the opener's table.
        setUpComment(dialog, 1, {"One", "Two", "", "Four"});
        typeComment(dialog, 2, typed);
        // Created after the typing and before the save, so the list holds just what the save says.
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        // The editor of row 2 is still open here; the save has to take its text as well.
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{message});
        // A silent device gets the same request three times before the dialog gives up. Refused or
        // answered requests go out once.
        const int tries = behaviour == int(SimDevice::Behaviour::Silent) ? 3 : 1;
        QCOMPARE(sent(device, quint16(opcode)), QVector<QString>(tries, written).toList());
        const bool ok = message == QLatin1String("Success!");
        QCOMPARE(dialog.saved, ok);
        QCOMPARE(dialog.isModified(), !ok);
        // Success copies the new comment into the opener's table; after a refusal or a timeout the
        // cell is still empty and the dialog still counts as modified, so the save can be tried
        // again.
        QCOMPARE(dialog.keyTable->item(2, 1)->text().isEmpty(), !ok);
    }

    // The save compares with the opener's table and updates it row by row:
    // after a failure the next save sends only what is not written yet; a
    // comment typed back to its saved text goes out again, as its code.
    void commentResave()
    {
        // request[25] is the first content byte, the key. Key 2 is answered with 0xF5, which the
        // dialog reports as a failure, and the other keys with 0xF8, which it takes as success.
        device->setResponder(0xE006, [](const QByteArray &request) {
            return QByteArray(1, uchar(request[25]) == 2 ? char(0xF5) : char(0xF8));
        });
        EditCommentDlg dialog;
        setUpComment(dialog, 1, {"One", "Two", "Three"});
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        // First save with nothing typed: it has to say so and send no request.
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"The data has not been changed!"});
        said.clear();
        QCOMPARE(device->requestCount(0xE006), 0);

        // Typing into the next row commits the one before; K3 is still in its open editor when OK
        // is pressed.
        for (int row = 0; row < 3; ++row)
            typeComment(dialog, row, QStringLiteral("K%1").arg(row + 1));
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        // Key 1 is written, key 2 is refused and the save ends there, so key 3 is not tried: two
        // requests, and only K1 in the opener's table.
        QCOMPARE(PageFixture::messages(said), QStringList{"Failed To Save the 2th Comment!"});
        QCOMPARE(column(dialog.keyTable, 1), (QStringList{"K1", "Two", "Three"}));
        QCOMPARE(device->requestCount(0xE006), 2);

        // From here every key is accepted. The recorded requests are dropped so that the counts
        // below belong to the second save alone.
        device->setResponder(0xE006, [](const QByteArray &) { return QByteArray(1, char(0xF8)); });
        device->clearRequests();
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        // Key 1 already agrees with the opener's table, so only keys 2 and 3 go out, beginning
        // with key byte 02.
        QCOMPARE(sent(device, 0xE006).size(), 2);
        QCOMPARE(sent(device, 0xE006).first().left(2), QStringLiteral("02"));
        QCOMPARE(column(dialog.keyTable, 1), (QStringList{"K1", "K2", "K3"}));

        device->clearRequests();
        // The text ends equal to the one already saved, so comparing texts would find nothing to
        // send. The typing alone has to make key 1 go out again.
        typeComment(dialog, 0, QStringLiteral("X"));
        typeComment(dialog, 0, QStringLiteral("K1"));
        said.clear();
        // The save before set this to true. Clearing it shows that the next save sets it by
        // itself.
        dialog.saved = false;
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        QVERIFY(dialog.saved);
        QCOMPARE(sent(device, 0xE006),
                 QStringList{hex("01 4b 31 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")});
    }

    // Key 1's comment held as bytes no text gives again: typed away and back
    // to what it shows, it goes out as the code of that text; left alone it
    // is not sent and the opener keeps its bytes. Key 2's is typed anew.
    void commentByTheUsersMark_data()
    {
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("typedBack");
        QTest::addColumn<QStringList>("written");
        // "Porch" for key 2 is typed in every row of the data, so this request is expected in each
        // of them.
        const QString two = hex("02 50 6f 72 63 68 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
        // 0xE9 opens a three-byte UTF-8 sequence that is not completed, so it shows as U+FFFD.
        // Writing that text gives ef bf bd, not e9: the byte held cannot be recovered from the
        // text shown.
        QByteArray cut = QByteArray("Hall\xE9").leftJustified(EditCommentDlg::commentBytes, '\0');
        // The explicit length of 8 (four letters, the NUL, three letters) keeps the bytes after
        // the NUL; without it the literal would end at "Hall".
        QByteArray afterNul = QByteArray("Hall\0Oak", 8).leftJustified(EditCommentDlg::commentBytes, '\0');
        // The replacement character shown is what goes out, as its own three bytes, followed by
        // thirteen zeros to make twenty.
        QTest::newRow("cut character, typed back")
            << cut << QStringLiteral("Hall\uFFFD") << true
            << QStringList{hex("01 48 61 6c 6c ef bf bd 00 00 00 00 00 00 00 00 00 00 00 00 00"), two};
        QTest::newRow("bytes after the NUL, typed back")
            << afterNul << QStringLiteral("Hall") << true
            << QStringList{hex("01 48 61 6c 6c 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"), two};
        // Key 1 was not touched, so its request is missing and key 2's is the only one.
        QTest::newRow("cut character, left alone") << cut << QStringLiteral("Hall\uFFFD") << false << QStringList{two};
        QTest::newRow("bytes after the NUL, left alone")
            << afterNul << QStringLiteral("Hall") << false << QStringList{two};
    }

    void commentByTheUsersMark()
    {
        QFETCH(QByteArray, held);
        QFETCH(QString, shown);
        QFETCH(bool, typedBack);
        QFETCH(QStringList, written);
        EditCommentDlg dialog;
        // Not done through setUpComment(), because the held bytes must be on the opener's item
        // before initDevice() runs.
        dialog.setDeviceContext(1, 2, 600, QStringLiteral("1-2-Hall"), QStringLiteral("Panel"), QString());
        dialog.keyTable = keys(&dialog, 1, {shown, QStringLiteral("Two")});
        dialog.keyTable->item(0, 1)->setData(EditCommentDlg::heldCommentRole, held);
        dialog.initDevice();
        // Typing X first makes the second entry a real change by the user, although the text ends
        // as it began.
        if (typedBack) {
            typeComment(dialog, 0, QStringLiteral("X"));
            typeComment(dialog, 0, shown);
        }
        // Gives the save something to send even when key 1 is left alone. Opening row 1 also
        // closes row 0's editor, so the text checked next is the committed one.
        typeComment(dialog, 1, QStringLiteral("Porch"));
        QCOMPARE(dialog.table()->item(0, 1)->text(), shown);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, 0xE006), written);
        // Key 1's request is the first one when it was typed back; mid(3) cuts off its "01 ",
        // leaving the twenty comment bytes. The opener's item must then hold those. Otherwise it
        // must still hold the bytes it started with.
        const QByteArray kept = typedBack ? QByteArray::fromHex(written.first().mid(3).toLatin1()) : held;
        QCOMPARE(dialog.keyTable->item(0, 1)->data(EditCommentDlg::heldCommentRole).toByteArray().toHex(' '),
                 kept.toHex(' '));
    }

    // Closing with changed values asks; Yes saves and keeps the dialog open;
    // a second close after the save asks nothing.
    void closePrompts()
    {
        int asked = 0;
        // Says Yes only to the exact text and title. Any other prompt gets No, which would let the
        // dialog close and so fail the check that close() returned false.
        UserPrompt::setResponder([&asked](const UserPrompt::Request &request) {
            ++asked;
            UserPrompt::Answer answer;
            answer.button = request.text == QLatin1String("The data has been changed,do you want to save it?")
                                && request.title == QLatin1String("warning")
                ? QMessageBox::Yes
                : QMessageBox::No;
            return answer;
        });
        EditCommentDlg comment;
        setUpComment(comment, 1, {"One"});
        comment.show();
        // Nothing is changed yet, so the close goes through without a prompt.
        QVERIFY(comment.close());
        QCOMPARE(asked, 0);
        comment.show();
        typeComment(comment, 0, QStringLiteral("New"));
        // Yes starts the save and refuses the close, so close() returns false while the request is
        // still on its way; the wait below lets it finish.
        QVERIFY(!comment.close());
        QCOMPARE(asked, 1);
        QVERIFY(PageFixture::waitIdle(&comment));
        QCOMPARE(sent(device, 0xE006).size(), 1);
        // The save cleared the changed mark, so this close goes through and the count of prompts
        // stays at one.
        QVERIFY(comment.close());
        QCOMPARE(asked, 1);

        // Only clicking rows opens editors and changes nothing.
        device->setReply(0xE130, QByteArray(2, '\0'));
        // One zero byte per key is long enough here, since with the default base the first shown
        // key is at position 0.
        device->setReply(0xE134, QByteArray(2, '\0'));
        EditDimmingAndLedDlg dimming;
        dimming.setDeviceContext(1, 2, 600, QString(), QString(), QString());
        dimming.keyTable = keys(&dimming, 1, {"", ""});
        dimming.initDevice();
        QVERIFY(PageFixture::waitIdle(&dimming));
        dimming.show();
        clickRow(&dimming, 0);
        clickRow(&dimming, 1);
        QVERIFY(dimming.close());
        QCOMPARE(asked, 1);
    }

    // Escape over a changed dialog asks as its close button does: Yes saves
    // and keeps the dialog, No closes it with nothing sent. Escape comes on
    // the table once a comment typed is committed, and from a combo left
    // open over the row.
    void escapeAsksAsTheCloseButton_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("yes");
        // The column is a quint16, so the rows cast their literals; a bare 0xE006 would be
        // streamed as an int and not match.
        QTest::addColumn<quint16>("write");
        QTest::newRow("comment, Yes") << "comment" << true << quint16(0xE006);
        QTest::newRow("comment, No") << "comment" << false << quint16(0xE006);
        QTest::newRow("dimming and LED, Yes") << "dimming" << true << quint16(0xE132);
        QTest::newRow("dimming and LED, No") << "dimming" << false << quint16(0xE132);
    }

    void escapeAsksAsTheCloseButton()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, yes);
        QFETCH(quint16, write);
        // Every prompt gets this one answer. The texts asked are compared further down, so an
        // extra prompt would show up there.
        PageFixture::answerAll(yes ? QMessageBox::Yes : QMessageBox::No);
        device->setReply(0xE130, QByteArray(2, '\0'));
        device->setReply(0xE134, QByteArray(2, '\0'));
        EditCommentDlg comment;
        EditDimmingAndLedDlg dimming;
        // Both dialogs are built, but only the one the row names is filled and shown; this base
        // pointer lets the checks at the end serve both.
        TableDialogFrame *shown = &comment;
        QWidget *escaped = nullptr;
        if (dialog == QLatin1String("comment")) {
            setUpComment(comment, 1, {"One"});
            comment.show();
            QVERIFY(QTest::qWaitForWindowExposed(&comment));
            typeComment(comment, 0, QStringLiteral("New"));
            // Return commits the comment, so the Escape that follows goes to the table and not to
            // the editor.
            QTest::keyClick(comment.table()->cellWidget(0, 1), Qt::Key_Return);
            escaped = comment.table();
        } else {
            shown = &dimming;
            dimming.setDeviceContext(1, 2, 600, QString(), QStringLiteral("Panel"), QString());
            dimming.keyTable = keys(&dimming, 1, {"", ""});
            dimming.initDevice();
            QVERIFY(PageFixture::waitIdle(&dimming));
            dimming.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dimming));
            clickRow(&dimming, 0);
            // Column 1 holds the dimming choice; the LED's is in column 3. The 0xE132 request
            // counted at the end is the LED list, so the save writes that list even when only a
            // dimming value was changed.
            auto *led = qobject_cast<QComboBox *>(dimming.table()->cellWidget(0, 1));
            QVERIFY(led);
            // The combo has two entries, so 1 minus the index picks the other one, whatever was
            // read.
            PageFixture::pick(led, 1 - led->currentIndex());
            escaped = led;
        }
        // Keyboard focus takes effect only in the active window, so the window is activated before
        // the widget gets the focus.
        QApplication::setActiveWindow(shown);
        escaped->setFocus();
        QTest::keyClick(escaped, Qt::Key_Escape);
        QCOMPARE(PageFixture::askedTexts(), QStringList{"The data has been changed,do you want to save it?"});
        // After Yes a save is running and has to end before the request is counted; after No there
        // is nothing to wait for.
        QVERIFY(PageFixture::waitIdle(shown));
        QCOMPARE(shown->isVisible(), yes);
        QCOMPARE(sent(device, write).size(), yes ? 1 : 0);
    }

    // Closed by its window while its save runs, the dialog waits for the
    // save as after Escape, and asks nothing over it.
    void closingDuringASaveWaits()
    {
        int asked = 0;
        UserPrompt::setResponder([&asked](const UserPrompt::Request &) {
            ++asked;
            UserPrompt::Answer answer;
            answer.button = QMessageBox::Yes;
            return answer;
        });
        EditCommentDlg comment;
        setUpComment(comment, 1, {"One"});
        comment.show();
        typeComment(comment, 0, QStringLiteral("New"));
        // Holds the reply back, so the save is still running when the window is closed.
        device->holdOperation(0xE006);
        comment.pushButtonOk_clicked();
        // Waits until the request has arrived, which proves the save has started before close() is
        // called.
        QTRY_COMPARE(device->requestCount(0xE006), 1);
        // The close is put off, not dropped: close() returns false and the dialog stays visible
        // until the reply is released.
        QVERIFY(!comment.close());
        QCOMPARE(asked, 0);
        QVERIFY(comment.isVisible());
        device->releaseHeld();
        // Once the reply is in, the dialog closes by itself, without a second close() and without
        // a prompt.
        QTRY_VERIFY(!comment.isVisible());
        QCOMPARE(asked, 0);
        // Still one request: the delayed close did not start another save.
        QCOMPARE(device->requestCount(0xE006), 1);
    }

    // The LED and dimming lists: a key's byte as it reads, and the lists as
    // written, the device's own bytes kept outside the shown keys.
    void dimmingAndLed()
    {
        // Keys 17 to 24 at positions 16 to 23 of 26-byte lists.
        const QByteArray led = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10"
                                                   "00050000000000001a1b");
        // The high digit of a dimming byte stands for on or off, the low one for saved or not.
        // 0x20 shows as Enable and Don't Save, 0x01 as Disable and Save, 0x11 as Enable and Save,
        // 0x00 as Disable and Don't Save.
        const QByteArray dim = QByteArray::fromHex("a1a2a3a4a5a6a7a8a9aaabacadaeafb0"
                                                   "2001110010010000cacb");
        device->setReply(0xE130, led);
        device->setReply(0xE134, dim);
        EditDimmingAndLedDlg dialog;
        dialog.setDeviceContext(1, 2, 600, QString(), QStringLiteral("Panel"), QString());
        // Eight keys without comments, numbered 17 to 24. With a base of 16, row 0 reads position
        // 16 of each list and row 7 position 23, so both lists must have at least 24 bytes; the
        // last two of the 26 belong to no row.
        dialog.keyTable = keys(&dialog, 17, QVector<QString>(8).toList());
        dialog.keyIndexBase = 16;
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.initDevice();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QVERIFY(said.isEmpty());
        QTableWidget *t = dialog.table();
        QCOMPARE(column(t, 0), (QStringList{"17", "18", "19", "20", "21", "22", "23", "24"}));
        // The dimming state, from the high digits: 2 and 1 both read as Enable, 0 as Disable.
        QCOMPARE(column(t, 1), (QStringList{"Enable", "Disable", "Enable", "Disable", "Enable", "Disable",
                                            "Disable", "Disable"}));
        // The saved state, from the low digits of the same bytes.
        QCOMPARE(column(t, 2), (QStringList{"Don't Save", "Save", "Save", "Don't Save", "Don't Save", "Save",
                                            "Don't Save", "Don't Save"}));
        // The LED list works the other way round: 0 is Enable, and the 5 of key 18 is Disable.
        QCOMPARE(column(t, 3), (QStringList{"Enable", "Disable", "Enable", "Enable", "Enable", "Enable",
                                            "Enable", "Enable"}));

        // Save with nothing changed sends nothing, and says so.
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(sent(device, 0xE132).size() + sent(device, 0xE136).size(), 0);
        QCOMPARE(PageFixture::messages(said), QStringList{"The data has not been changed!"});
        said.clear();

        // Row 8 (key 24): LED off, dimming on and saved; opening row 7
        // commits row 8's choices into its cells.
        clickRow(&dialog, 7);
        // In each of these combos index 0 is the "no" choice (Disable, Don't Save) and index 1 the
        // "yes" choice. For the LED, index 0 therefore ends as byte 01.
        PageFixture::pick(qobject_cast<QComboBox *>(t->cellWidget(7, 3)), 0);
        PageFixture::pick(qobject_cast<QComboBox *>(t->cellWidget(7, 1)), 1);
        PageFixture::pick(qobject_cast<QComboBox *>(t->cellWidget(7, 2)), 1);
        clickRow(&dialog, 6);
        QCOMPARE(t->item(7, 3)->text(), QStringLiteral("Disable"));
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        // The keys left alone go back with their bytes as read (key 18's LED
        // 0x05, key 17's dimming 0x20), not the codes of what they show.
        QCOMPARE(sent(device, 0xE132),
                 QStringList{hex("0102030405060708090a0b0c0d0e0f10 0005000000000001 1a1b")});
        // Position 23 goes from 00 to 11, on in the high digit and saved in the low one. The
        // sixteen bytes before the shown keys and the two after them return as they were read.
        QCOMPARE(sent(device, 0xE136),
                 QStringList{hex("a1a2a3a4a5a6a7a8a9aaabacadaeafb0 2001110010010011 cacb")});
        QVERIFY(!dialog.isModified());
    }

    // A choice picked away and back is the user's: it goes out as the code
    // of what it shows (dimming on 0x10, LED off 1), not as the bits read
    // (0x20, 5); the value left alone keeps its bits (0x0A).
    void dimmingPickedBackGoesOutAsShown()
    {
        // The base is 1, so byte 0 belongs to no row and key 1 reads byte 1: LED 05, which is off,
        // and dimming 2a, which is on (2) and saved (a). Two keys after one leading byte need
        // three bytes.
        device->setReply(0xE130, QByteArray::fromHex("000500"));
        device->setReply(0xE134, QByteArray::fromHex("002a00"));
        EditDimmingAndLedDlg dialog;
        dialog.setDeviceContext(1, 2, 600, QString(), QString(), QString());
        dialog.keyTable = keys(&dialog, 1, {"", ""});
        dialog.keyIndexBase = 1;
        dialog.initDevice();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QTableWidget *t = dialog.table();
        QCOMPARE(t->item(0, 1)->text(), QStringLiteral("Enable"));
        QCOMPARE(t->item(0, 3)->text(), QStringLiteral("Disable"));
        clickRow(&dialog, 0);
        // Touches the dimming state and the LED but not column 2, the saved state between them,
        // which has to keep its digit.
        for (const int column : {1, 3}) {
            auto *choice = qobject_cast<QComboBox *>(t->cellWidget(0, column));
            QVERIFY(choice);
            const int shown = choice->currentIndex();
            // Away to the other of the two entries, then back to the one shown; the displayed text
            // ends unchanged.
            PageFixture::pick(choice, 1 - shown);
            PageFixture::pick(choice, shown);
        }
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(sent(device, 0xE132), QStringList{hex("00 01 00")});
        // The two halves of one byte are handled apart: the high digit 2 becomes the code 1, while
        // the low digit a stays, giving 1a.
        QCOMPARE(sent(device, 0xE136), QStringList{hex("00 1a 00")});
    }

    // With a box ticked a choice goes to every row; without, to its own row.
    void synchronousModify()
    {
        device->setReply(0xE130, QByteArray(3, '\0'));
        device->setReply(0xE134, QByteArray(3, '\0'));
        EditDimmingAndLedDlg dialog;
        dialog.setDeviceContext(1, 2, 600, QString(), QString(), QString());
        dialog.keyTable = keys(&dialog, 1, {"", "", ""});
        dialog.initDevice();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QTableWidget *t = dialog.table();
        // The boxes are numbered by table column. Only the LED column is coupled; columns 1 and 2
        // stay separate.
        dialog.syncBox(3)->setChecked(true);
        clickRow(&dialog, 1);
        PageFixture::pick(qobject_cast<QComboBox *>(t->cellWidget(1, 3)), 0);
        PageFixture::pick(qobject_cast<QComboBox *>(t->cellWidget(1, 1)), 1);
        // The zeros read mean LED on for all three keys, so Disable in rows 0 and 2 can only have
        // come from the choice made in row 1.
        QCOMPARE(t->item(0, 3)->text(), QStringLiteral("Disable"));
        QCOMPARE(t->item(2, 3)->text(), QStringLiteral("Disable"));
        // Column 1 is not ticked: row 1 was set to Enable, while row 0 keeps the Disable it was
        // read with.
        QCOMPARE(t->item(0, 1)->text(), QStringLiteral("Disable"));
        QVERIFY(dialog.isModified());
    }

    // Reads that fail leave the table empty, and a Save then says the table
    // was not read; a list shorter than the shown keys is a failed read, not
    // zeros; a refused LED write ends the save before the dimming list.
    void dimmingFailures_data()
    {
        QTest::addColumn<QByteArray>("led");
        QTest::addColumn<int>("ledBehaviour");
        QTest::addColumn<int>("dimmingBehaviour");
        QTest::addColumn<int>("writeBehaviour");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("rows");
        const int answer = int(SimDevice::Behaviour::Answer);
        const int silent = int(SimDevice::Behaviour::Silent);
        const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");
        // The test uses a base of 1 and three keys, so a full list has four bytes, positions 0 to
        // 3. The second message comes from the Save pressed on the table left empty.
        QTest::newRow("no LED answer") << QByteArray(4, '\0') << silent << answer << answer
                                       << QStringList{"Get LED Status (Time Out)!", notRead} << 0;
        // Two bytes cover position 1 but not 2 and 3. The device did answer, so the message is the
        // one for a failure, not the one for a timeout.
        QTest::newRow("LED list too short") << QByteArray(2, '\0') << answer << answer << answer
                                            << QStringList{"Failed To Get LED Status!", notRead} << 0;
        // The LED list has arrived in full, yet no row appears: the table is filled only when both
        // lists are there.
        QTest::newRow("no dimming answer") << QByteArray(4, '\0') << answer << silent << answer
                                           << QStringList{"Get Dimming Status (Time Out)!", notRead} << 0;
        // Both reads succeed and the three rows are shown; the refusal comes with the save, so
        // there is no message about missing data.
        QTest::newRow("LED write refused") << QByteArray(4, '\0') << answer << answer << int(SimDevice::Behaviour::Refuse)
                                           << QStringList{"Failed To Save LED Status!"} << 3;
    }

    void dimmingFailures()
    {
        QFETCH(QByteArray, led);
        QFETCH(int, ledBehaviour);
        QFETCH(int, dimmingBehaviour);
        QFETCH(int, writeBehaviour);
        QFETCH(QStringList, messages);
        QFETCH(int, rows);
        device->setReply(0xE130, led);
        device->setBehaviour(0xE130, SimDevice::Behaviour(ledBehaviour));
        device->setReply(0xE134, QByteArray(4, '\0'));
        device->setBehaviour(0xE134, SimDevice::Behaviour(dimmingBehaviour));
        device->setBehaviour(0xE132, SimDevice::Behaviour(writeBehaviour));
        EditDimmingAndLedDlg dialog;
        dialog.setDeviceContext(1, 2, 600, QString(), QString(), QString());
        dialog.keyTable = keys(&dialog, 1, {"", "", ""});
        dialog.keyIndexBase = 1;
        // Set up before initDevice(), since failed reads are reported while it runs.
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.initDevice();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(dialog.table()->rowCount(), rows);
        if (rows > 0) {
            // Drops the read requests, so the zero count of 0xE134 below also means that the
            // failed save reads nothing again.
            device->clearRequests();
            clickRow(&dialog, 0);
            PageFixture::pick(qobject_cast<QComboBox *>(dialog.table()->cellWidget(0, 3)), 0);
            dialog.pushButtonOk_clicked();
            QVERIFY(PageFixture::waitIdle(&dialog));
            // Key 1 at position 1 gets the LED's off code 01; the other three bytes stay as read.
            QCOMPARE(sent(device, 0xE132), QStringList{hex("00 01 00 00")});
            QCOMPARE(device->requestCount(0xE134) + device->requestCount(0xE136), 0);
            // The refused choice is still unsaved, so the dialog must go on counting as changed.
            QVERIFY(dialog.isModified());
        } else {
            dialog.pushButtonOk_clicked();
            QVERIFY(PageFixture::waitIdle(&dialog));
            QCOMPARE(device->requestCount(0xE132) + device->requestCount(0xE136), 0);
        }
        QCOMPARE(PageFixture::messages(said), messages);
        // The sync ticks take a click only over both lists read.
        dialog.show();
        // One box per column. Each is clicked as a user would do it, since calling setChecked()
        // would change the tick even on a box that takes no clicks.
        for (int column = 1; column <= 3; ++column) {
            QCheckBox *box = dialog.syncBox(column);
            const bool was = box->isChecked();
            // Five pixels from the left edge lands on the tick itself; the middle of a wide box
            // could be empty space beside its label.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            QCOMPARE(box->isChecked() != was, rows > 0);
        }
    }

    // The whole whitelist in one packet: 0x68 0x03, three bytes per entry,
    // the complement of their sum; a list that cannot fit is refused unsent.
    void whitelistSaves_data()
    {
        QTest::addColumn<QVector<QStringList>>("rows");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        const QByteArray answer = QByteArray::fromHex("6803f8");
        // The test switches row 1 to Enable, so the entry is 01 01 64. Its sum is 0x66 and the
        // complement 0x99; the leading 68 03 is not summed. Six bytes of content make a length of
        // 17.
        QTest::newRow("one entry") << QVector<QStringList>{{"Disable", "1", "100"}} << answer
                                   << hex("68 03 01 01 64 99") << 17 << "Success!";
        // "disable" in lower case is not the word "Disable" and goes out as 01, while "x" goes out
        // as 00. The sum is 8, its complement f7.
        QTest::newRow("status words as written only")
            << QVector<QStringList>{{"Disable", "1", "2"}, {"disable", "3", "x"}} << answer
            << hex("68 03 01 01 02 01 03 00 f7") << 20 << "Success!";
        // A text with a number in front is no number: it goes out as 0.
        QTest::newRow("texts that are no number")
            << QVector<QStringList>{{"Disable", "1", "2"}, {"Enable", "12x", "7"}, {"Enable", "3y", "-1"}} << answer
            << hex("68 03 01 01 02 01 00 07 01 00 ff f3") << 23 << "Success!";
        // The row is enabled by the test first, so entry 1 starts with 01 and the other fifteen
        // with 00. The sum is 1 + 32 * 255 = 8161 = 0x1FE1, of which e1 is kept and complemented
        // to 1e.
        QVector<QStringList> sixteen(16, QStringList{"Disable", "255", "255"});
        QTest::newRow("sixteen entries")
            << sixteen << answer
            << hex("68 03 01 ff ff" + QByteArray("00ffff").repeated(15) + "1e") << 62 << "Success!";
        // The reply repeats the leading 68 03 and differs in its last byte alone: f5 where success
        // has f8.
        QTest::newRow("refused") << QVector<QStringList>{{"Disable", "1", "100"}} << QByteArray::fromHex("6803f5")
                                 << hex("68 03 01 01 64 99") << 17 << "Failed To Save Whitelist Address Information!";
        // Eighty entries give 2 + 240 + 1 = 243 bytes of content and a length of 254. One more
        // gives 257, which a length byte cannot hold. The empty text and the 0 mean that no packet
        // is expected.
        QTest::newRow("eighty-one entries") << QVector<QStringList>(81, QStringList{"Disable", "1", "1"}) << answer
                                            << QString() << 0 << "Too many entries to save in one packet (at most 80)!";
    }

    void whitelistSaves()
    {
        QFETCH(QVector<QStringList>, rows);
        QFETCH(QByteArray, reply);
        QFETCH(QString, written);
        QFETCH(int, length);
        QFETCH(QString, message);
        device->setReply(0x2024, reply);
        EditWhitelistDlg dialog;
        dialog.setDeviceContext(1, 2, 600, QString(), QStringLiteral("Converter"), QString());
        dialog.srcTable = whitelist(&dialog, rows);
        dialog.initDevice();
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        // Save before any change: nothing may be sent, which the request list compared below would
        // also reveal.
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"The data has not been changed!"});
        said.clear();

        // Row 1 enabled.
        clickRow(&dialog, 0);
        PageFixture::pick(qobject_cast<QComboBox *>(dialog.table()->cellWidget(0, 1)), 1);
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{message});
        QCOMPARE(sent(device, 0x2024), written.isEmpty() ? QStringList() : QStringList{written});
        QCOMPARE(lengths(device, 0x2024), length ? QList<int>{length} : QList<int>());
        const bool ok = message == QLatin1String("Success!");
        // The opener's table follows the device: it changes to Enable after a good save and keeps
        // Disable after a refusal or when the list was too long to send.
        QCOMPARE(dialog.srcTable->item(0, 1)->text(), ok ? QStringLiteral("Enable") : QStringLiteral("Disable"));
        QCOMPARE(dialog.isModified(), !ok);
    }

    // Entries the user leaves alone go back as held, a row only opened too
    // (a status byte of 2 or 0xFF); what a good save sent is the next
    // save's held entry.
    void whitelistKeepsWhatIsLeftAlone()
    {
        device->setReply(0x2024, QByteArray::fromHex("6803f8"));
        EditWhitelistDlg dialog;
        dialog.setDeviceContext(1, 2, 600, QString(), QStringLiteral("Converter"), QString());
        dialog.srcTable = whitelist(&dialog, {{"Enable", "1", "5"}, {"Enable", "3", "4"}, {"Disable", "1", "1"}});
        // Status, subnet and device as bytes, matching the texts given above except for the
        // status: 02 and ff both show as Enable, though the code for Enable is 01.
        const char *held[] = {"020105", "ff0304", "000101"};
        // The held record is kept on the SN item in column 0, one for the whole row, and must be
        // there before initDevice().
        for (int row = 0; row < 3; ++row)
            dialog.srcTable->item(row, 0)->setData(TableDialogFrame::heldRecordRole, QByteArray::fromHex(held[row]));
        dialog.initDevice();
        // Row 0 is opened and then left for row 2 without a choice; this must not turn its 02 into
        // 01.
        clickRow(&dialog, 0);
        clickRow(&dialog, 2);
        PageFixture::pick(qobject_cast<QComboBox *>(dialog.table()->cellWidget(2, 1)), 1);
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        // Second save, in which only the subnet of row 1 changes.
        clickRow(&dialog, 1);
        PageFixture::typeInto(qobject_cast<QLineEdit *>(dialog.table()->cellWidget(1, 2)), QStringLiteral("7"));
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        // First packet: the sum is 0x111, its low byte 11, the complement ee. In the second, 03
        // becomes 07, so the sum rises by 4 and the complement falls to ea. Row 1 keeps its status
        // ff although its subnet was typed, and row 2 keeps the 01 of the first save.
        QCOMPARE(sent(device, 0x2024), (QStringList{QStringLiteral("68 03 02 01 05 ff 03 04 01 01 01 ee"),
                                                    QStringLiteral("68 03 02 01 05 ff 07 04 01 01 01 ea")}));
    }

    // A status picked away and back is the user's: it goes out as the code
    // of what it shows, not as the byte held (2).
    void whitelistPickedBackGoesOutAsShown()
    {
        device->setReply(0x2024, QByteArray::fromHex("6803f8"));
        EditWhitelistDlg dialog;
        dialog.setDeviceContext(1, 2, 600, QString(), QStringLiteral("Converter"), QString());
        dialog.srcTable = whitelist(&dialog, {{"Enable", "1", "5"}});
        dialog.srcTable->item(0, 0)->setData(TableDialogFrame::heldRecordRole, QByteArray::fromHex("020105"));
        dialog.initDevice();
        clickRow(&dialog, 0);
        auto *status = qobject_cast<QComboBox *>(dialog.table()->cellWidget(0, 1));
        QVERIFY(status);
        QCOMPARE(status->currentText(), QStringLiteral("Enable"));
        // The arrow keys move through the choices without opening the list: one up from Enable is
        // Disable, one down leads back.
        QTest::keyClick(status, Qt::Key_Up);
        QCOMPARE(status->currentText(), QStringLiteral("Disable"));
        QTest::keyClick(status, Qt::Key_Down);
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        // The held 02 is replaced by the code 01. The sum 1 + 1 + 5 is 7, its complement f8.
        QCOMPARE(sent(device, 0x2024), QStringList{hex("68 03 01 01 05 f8")});
    }

    // Synchronous modify of the whitelist: the status box copies a choice,
    // the subnet box every typed text, to the other rows.
    void whitelistSynchronous()
    {
        EditWhitelistDlg dialog;
        dialog.setDeviceContext(1, 2, 600, QString(), QString(), QString());
        dialog.srcTable = whitelist(&dialog, QVector<QStringList>(3, QStringList{"Disable", "1", "1"}));
        dialog.initDevice();
        // Status and subnet are coupled, the device column is not, so one test shows both cases.
        dialog.syncBox(1)->setChecked(true);
        dialog.syncBox(2)->setChecked(true);
        clickRow(&dialog, 1);
        // Opening a row with the boxes ticked must not count as a change or copy anything.
        QVERIFY(!dialog.isModified());
        PageFixture::pick(qobject_cast<QComboBox *>(dialog.table()->cellWidget(1, 1)), 1);
        // 300 is above what a byte can hold and ends as 255, in the edited row and in the copied
        // one alike.
        PageFixture::typeInto(qobject_cast<QLineEdit *>(dialog.table()->cellWidget(1, 2)), QStringLiteral("300"));
        PageFixture::typeInto(qobject_cast<QLineEdit *>(dialog.table()->cellWidget(1, 3)), QStringLiteral("9"));
        // Opening row 0 commits row 1. Row 0 itself now has editors over its cells, so its items
        // read as empty in the comparisons below.
        clickRow(&dialog, 0);
        QCOMPARE(column(dialog.table(), 1), (QStringList{"", "Enable", "Enable"}));
        QCOMPARE(column(dialog.table(), 2), (QStringList{"", "255", "255"}));
        // The 9 stays in row 1; row 2 keeps its 1 because box 3 is not ticked.
        QCOMPARE(column(dialog.table(), 3), (QStringList{"", "9", "1"}));
        QVERIFY(dialog.isModified());
    }

    // The key pictures in one packet, shaped by the group: each key's Off
    // and On numbers, On twice, or On alone; the list taken back on success.
    void keyPictures_data()
    {
        // keyRows is the number of rows in the opener's key table, and 0 where the rows come from
        // the picture list alone. shownOn is the On column as the dialog first shows it, after is
        // the whole list once saved.
        QTest::addColumn<bool>("panel");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("keyRows");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QStringList>("shownOn");
        QTest::addColumn<QString>("picked");   // the new On picture of row 1
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("after");
        // One On number per row, two bytes each, high byte first: 120 is 00 78 and 300 is 01 2c.
        // Seven bytes of content give a length of 18.
        QTest::newRow("group 6") << false << 6 << 0 << 0 << QStringList{"005.gif", "121.gif", "300.gif"}
                                 << QStringList{"005.gif", "121.gif", "300.gif"} << "120.gif"
                                 << hex("06 00 05 00 78 01 2c") << 18
                                 << QStringList{"005.gif", "120.gif", "300.gif"};
        // The list holds Off and On in turn, so the On column shows its second and fourth entries.
        // Row 1's new On picture 372 (01 74) becomes the last entry.
        QTest::newRow("group 2") << false << 2 << 0 << 2 << QStringList{"010.gif", "011.gif", "000.gif", "001.gif"}
                                 << QStringList{"011.gif", "001.gif"} << "372.gif"
                                 << hex("02 00 0a 00 0b 00 00 01 74") << 20
                                 << QStringList{"010.gif", "011.gif", "000.gif", "372.gif"};
        // Two pages of six keys, with the second one shown. Row 1 of that page is index 6 + 1 = 7
        // of the list, and the save still sends all twelve numbers.
        QStringList twelve;
        for (int i = 0; i < 12; ++i)
            twelve << KeyPictures::name(i + 1);
        QStringList twelveAfter = twelve;
        twelveAfter[7] = QStringLiteral("400.gif");
        QByteArray twelveBytes = "04";
        // Each key's number is written twice, in hex. Index 7 holds the picked 400, which is 01
        // 90; the others hold their index plus 1.
        for (int i = 0; i < 12; ++i)
            twelveBytes += i == 7 ? "01900190" : QByteArray("00%1 00%1").replace("%1", QByteArray::number(i + 1, 16).rightJustified(2, '0'));
        QTest::newRow("group 4, second page") << false << 4 << 1 << 6 << twelve << QStringList(twelve.mid(6)) << "400.gif"
                                              << hex(twelveBytes.constData()) << 60 << twelveAfter;
        // The second family: key page P2 shows keys 4 to 6 of a list of
        // twelve keys and sends the whole list as group 1.
        QStringList panelKeys;
        // Twenty-four names are twelve keys with Off and On each. Keys 4 to 6 take indexes 6 to
        // 11, so the On column shows 7, 9 and 11, and row 1's On picture is index 9.
        for (int i = 0; i < 24; ++i)
            panelKeys << KeyPictures::name(i);
        QStringList panelAfter = panelKeys;
        panelAfter[9] = QStringLiteral("061.gif");
        QByteArray panelBytes = "01";
        for (int i = 0; i < 24; ++i)
            panelBytes += QByteArray("00") + QByteArray::number(i == 9 ? 61 : i, 16).rightJustified(2, '0');
        // The page is chosen by group 2 with a page index of 0, yet the packet starts with 01.
        // Twenty-four numbers of two bytes and the group make 49 bytes, a length of 60.
        QTest::newRow("panel page P2") << true << 2 << 0 << 3 << panelKeys << QStringList{"007.gif", "009.gif", "011.gif"}
                                       << "061.gif" << hex(panelBytes.constData()) << 60 << panelAfter;
        QTest::newRow("panel music") << true << 6 << 0 << 0 << QStringList{"000.gif", "062.gif"}
                                     << QStringList{"000.gif", "062.gif"} << "061.gif" << hex("06 00 00 00 3d") << 16
                                     << QStringList{"000.gif", "061.gif"};
        // The list has one number per key, but each goes out twice, as in group 4: 258 is 01 02,
        // sent as 01 02 01 02.
        QTest::newRow("group 5") << false << 5 << 0 << 2 << QStringList{"001.gif", "002.gif"}
                                 << QStringList{"001.gif", "002.gif"} << "258.gif"
                                 << hex("05 00 01 00 01 01 02 01 02") << 20 << QStringList{"001.gif", "258.gif"};
    }

    void keyPictures()
    {
        QFETCH(bool, panel);
        QFETCH(int, group);
        QFETCH(int, pageIndex);
        QFETCH(int, keyRows);
        QFETCH(QStringList, list);
        QFETCH(QStringList, shownOn);
        QFETCH(QString, picked);
        QFETCH(QString, written);
        QFETCH(int, length);
        QFETCH(QStringList, after);
        EditPexaPictureDlg pexa;
        EditOrvelPictureDlg orvel;
        // A reference and not a copy: the second family's dialog derives from the first, so one
        // body drives either of them through the base class.
        EditPexaPictureDlg &dialog = panel ? orvel : pexa;
        dialog.setDeviceContext(1, 2, 600, QString(), QStringLiteral("Panel"), QString());
        dialog.keyTable = keys(&dialog, 1, QVector<QString>(keyRows, QStringLiteral("Key")).toList());
        dialog.pictureList = list;
        dialog.pictureGroup = group;
        dialog.pageIndex = pageIndex;
        // With a page index of 1 this makes the second page start at list index 6; the other rows
        // of the data stay on page index 0.
        dialog.keysPerPage = 6;
        dialog.initDevice();
        QCOMPARE(column(dialog.table(), EditPexaPictureDlg::columnOn), shownOn);
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"The data has not been changed!"});
        said.clear();

        // Sets the picture as if it had been chosen for row 1, without opening the gallery.
        dialog.pickPicture(1, EditPexaPictureDlg::columnOn, picked);
        dialog.pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(&dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{"Success!"});
        QCOMPARE(sent(device, KeyPictures::saveCode), QStringList{written});
        QCOMPARE(lengths(device, KeyPictures::saveCode), QList<int>{length});
        // The dialog's own list must now contain the pick, in the right place even when only one
        // page of it was shown.
        QCOMPARE(dialog.pictureList, after);
        QVERIFY(dialog.saved);
    }

    // The encoder's capacity: 60 keys in four bytes each, 121 in two, 243
    // in one; one more is refused.
    void pictureEncoderLimits()
    {
        using KeyPictures::Layout;
        // No pictures at all is still a valid content: the group byte alone. An empty result means
        // something else, namely that the list did not fit.
        QCOMPARE(KeyPictures::content(1, QList<int>(), Layout::TwoBytes), QByteArray::fromHex("01"));
        // One byte per picture keeps the low 8 bits, so 0x1ff goes out as ff.
        QCOMPARE(KeyPictures::content(2, {0x1ff}, Layout::OneByte), QByteArray::fromHex("02ff"));
        // With the group byte the full lists take 1 + 60 * 4 = 241, 1 + 121 * 2 = 243 and 1 + 243
        // = 244 bytes. One more picture makes 245 in each layout, above the limit of 244, which
        // matches a length byte of 255.
        for (const auto &limit : {qMakePair(Layout::TwiceTwoBytes, 60), qMakePair(Layout::TwoBytes, 121),
                                  qMakePair(Layout::OneByte, 243)}) {
            QCOMPARE(KeyPictures::content(1, QVector<int>(limit.second, 7).toList(), limit.first).size() <= 244, true);
            // Needed beside the size check, which an empty result would pass as well.
            QVERIFY(!KeyPictures::content(1, QVector<int>(limit.second, 7).toList(), limit.first).isEmpty());
            QVERIFY(KeyPictures::content(1, QVector<int>(limit.second + 1, 7).toList(), limit.first).isEmpty());
        }
        // A name that holds no number gives 0, the same value as "000.gif".
        QCOMPARE(KeyPictures::number(QStringLiteral("abc.gif")), 0);
        // A device number of five digits comes back whole from its name.
        QCOMPARE(KeyPictures::number(QStringLiteral("007.gif")), 7);
        QCOMPARE(KeyPictures::number(KeyPictures::name(23167)), 23167);
        // The largest number that two bytes can carry.
        QCOMPARE(KeyPictures::number(KeyPictures::name(65535)), 65535);
        // The built-in pictures end at 372, so 400 has no file and the placeholder stands in for
        // it; the next check makes sure that file is really there.
        QCOMPARE(KeyPictures::pictureFile(QStringLiteral("400.gif")), KeyPictures::placeholder());
        QVERIFY(QFile::exists(KeyPictures::placeholder()));
    }

    // The mood pictures, one byte per cell in group 2; where the device has a
    // picture type, it is saved first and a refusal ends the save there.
    // Untouched, the Save sends nothing and says so.
    void moodPictures_data()
    {
        QTest::addColumn<bool>("paged");
        QTest::addColumn<bool>("typeSupported");
        QTest::addColumn<int>("pictureType");
        QTest::addColumn<QByteArray>("typeReply");
        QTest::addColumn<QStringList>("typeWritten");
        QTest::addColumn<QStringList>("picturesWritten");
        QTest::addColumn<QString>("message");
        // The reply repeats the 9f that starts the picture type's request, followed by the status:
        // f8 for success, f5 for a refusal.
        const QByteArray ok = QByteArray::fromHex("9ff8");
        // Group 02, then the pictures 13 to 30 of the eighteen cells as one byte each, 0d to 1e.
        const QString eighteen = hex("02 0d 0e 0f 10 11 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e");
        // Type 1 shows comments instead of pictures, but the picture list is still written after
        // the type.
        QTest::newRow("comments") << false << true << 1 << ok << QStringList{hex("9f 01")} << QStringList{eighteen}
                                  << "Success!";
        QTest::newRow("pictures") << false << true << 2 << ok << QStringList{hex("9f 02")} << QStringList{eighteen}
                                  << "Success!";
        // The type is set to 2 but the device does not support it, so no type request is expected
        // and the save goes straight to the pictures.
        QTest::newRow("no picture type") << false << false << 2 << ok << QStringList() << QStringList{eighteen}
                                         << "Success!";
        // The empty picture list here is what proves the order: had the pictures gone first, they
        // would have been sent before the refusal.
        QTest::newRow("type refused") << false << true << 1 << QByteArray::fromHex("9ff5") << QStringList{hex("9f 01")}
                                      << QStringList() << "Failed To Save Key Picture Type !";
        // This dialog has twelve cells, 13 to 24, and saves no picture type.
        QTest::newRow("paged") << true << false << 0 << ok << QStringList()
                               << QStringList{hex("02 0d 0e 0f 10 11 12 13 14 15 16 17 18")} << "Success!";
    }

    void moodPictures()
    {
        QFETCH(bool, paged);
        QFETCH(bool, typeSupported);
        QFETCH(int, pictureType);
        QFETCH(QByteArray, typeReply);
        QFETCH(QStringList, typeWritten);
        QFETCH(QStringList, picturesWritten);
        QFETCH(QString, message);
        // In this dialog 0x2024 carries the picture type; the whitelist uses the same operation
        // with other leading bytes.
        device->setReply(0x2024, typeReply);
        const int cells = paged ? 12 : 18;
        QStringList pictures;
        QStringList names;
        for (int i = 0; i < cells; ++i) {
            pictures << QStringLiteral("%1.jpg").arg(13 + i);
            names << QStringLiteral("Mood %1").arg(13 + i);
        }
        EditOrvelMoodPictureDlg full;
        EditOrvelMoodPictureNewDlg newer;
        // The two dialogs are siblings, so the conditional has no common type until one branch is
        // cast to their base. The calls further down go through that base.
        MoodPictureDialog *dialog = paged ? static_cast<MoodPictureDialog *>(&newer) : &full;
        dialog->setDeviceContext(1, 2, 600, QString(), QStringLiteral("Panel"), QString());
        dialog->pictureList = pictures;
        dialog->nameList = names;
        full.pictureTypeSupported = typeSupported;
        full.pictureType = pictureType;
        paged ? newer.initDevice() : full.initDevice();
        if (!paged) {
            // The dialog is not shown, so isVisible() would be false for all its children;
            // isVisibleTo() tells whether the button would appear with it.
            QCOMPARE(full.commentButton()->isVisibleTo(&full), typeSupported);
            // Editing comments is offered only where the device supports the type and comments are
            // chosen, while the picture grid is disabled whenever the type is 1.
            QCOMPARE(full.editCommentsButton()->isVisibleTo(&full), typeSupported && pictureType == 1);
            QCOMPARE(full.grid()->isEnabled(), pictureType != 1);
        }
        QSignalSpy said(dialog, &MyDialog::signalsMessage);
        dialog->pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{MyDialog::nothingToSave()});
        said.clear();
        // Marks the dialog as changed without touching a picture, so the save sends the list
        // exactly as it was set up.
        dialog->dataChanged();
        dialog->pushButtonOk_clicked();
        QVERIFY(PageFixture::waitIdle(dialog));
        QCOMPARE(PageFixture::messages(said), QStringList{message});
        QCOMPARE(sent(device, 0x2024), typeWritten);
        QCOMPARE(sent(device, KeyPictures::saveCode), picturesWritten);
        // A refused type leaves the dialog modified and not saved, although the pictures were not
        // even tried.
        QCOMPARE(dialog->saved, message == QLatin1String("Success!"));
        QCOMPARE(dialog->isModified(), message != QLatin1String("Success!"));
    }

    // The two galleries from the built-in pictures; only Save chooses.
    void gallery_data()
    {
        QTest::addColumn<bool>("panel");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("chosen");
        // The general names run from 000 to 372 but only 360 exist, so the numbers have gaps and a
        // list row is not a picture number; 049 is one of the missing ones.
        QTest::newRow("general, other picture") << false << "012.gif" << 360 << "013.gif" << true << "013.gif";
        // Choosing the picture already in use is no change: the dialog says so and stays open.
        QTest::newRow("general, same picture") << false << "012.gif" << 360 << "012.gif" << false << "012.gif";
        // The current name is not among the built-in ones, so nothing is selected. OK then accepts
        // and hands back the name it was given.
        QTest::newRow("general, unknown name") << false << "512.gif" << 360 << "" << true << "512.gif";
        // Here 62 pictures cover 000 to 061 without a gap.
        QTest::newRow("panel") << true << "061.gif" << 62 << "000.gif" << true << "000.gif";
    }

    void gallery()
    {
        QFETCH(bool, panel);
        QFETCH(QString, current);
        QFETCH(int, count);
        QFETCH(QString, pick);
        QFETCH(bool, accepted);
        QFETCH(QString, chosen);
        EditGalleryDlg dialog;
        // Both members decide what loadPictures() does: which of the two sets is listed and which
        // entry is selected at the start.
        dialog.panelIcons = panel;
        dialog.pictureName = current;
        dialog.loadPictures();
        QListWidget *list = dialog.pictureList();
        QCOMPARE(list->count(), count);
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        QVERIFY(!names.contains(QStringLiteral("512.gif")));
        QCOMPARE(names.contains(QStringLiteral("049.gif")), panel);
        QCOMPARE(names.first(), QStringLiteral("000.gif"));
        QCOMPARE(names.last(), panel ? QStringLiteral("061.gif") : QStringLiteral("372.gif"));
        // The current picture is selected if the list has it, otherwise no item is, and none is
        // picked in its place.
        QCOMPARE(list->currentItem() ? list->currentItem()->text() : QString(),
                 names.contains(current) ? current : QString());
        if (!pick.isEmpty())
            list->setCurrentItem(list->findItems(pick, Qt::MatchExactly).value(0));
        QSignalSpy said(&dialog, &MyDialog::signalsMessage);
        // Shown before OK is pressed, so that isVisible() below tells whether OK closed the
        // dialog.
        dialog.show();
        dialog.pushButtonOk_clicked();
        // Checked at once, without a wait, as no request to the device is involved. An accepted
        // dialog is closed, a refused one stays visible with its name unchanged.
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(dialog.isVisible(), !accepted);
        QCOMPARE(dialog.pictureName, chosen);
        QCOMPARE(PageFixture::messages(said),
                 accepted ? QStringList() : QStringList{"The picture has not been changed!"});
        // Taken in the one case where the general gallery is still open at the end of the test.
        if (!panel && !accepted)
            dialog.grab().save(TestEnv::screenshotPath(QStringLiteral("gallery.png")));
    }
};

// Supplies a main() with an application object, which the widgets need. The class is declared in a
// .cpp file, so its moc output has to be included below it.
QTEST_MAIN(TestKeyDialogs)
#include "tst_keydialogs.moc"
