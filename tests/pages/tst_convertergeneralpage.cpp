// The Zigbee converter's General page against the simulated device: device
// lock, arming schedules, voltages, and the network interface in its old and
// new layouts, the DNS save behind the unlock dialog.
#include "broadcastsocket.h"
#include "convertergeneralpage.h"
#include "cppsqlite3db.h"
#include "dnsunlockpassworddlg.h"
#include "globals.h"
#include "networkinterface.h"
#include "busrequests.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "workingschema.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTimeEdit>
#include <QtTest>

#include <map>
#include <memory>

namespace {

using BusRequests::hex;
using PageFixture::messages;
using PageFixture::button;
using PageFixture::edits;
using PageFixture::waitIdle;


// Compared character for character, odd spacing included. The page has to use this wording for
// each refused save.
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

// Twelve arming bytes, then twelve disarming bytes.
const QByteArray arming = hex("01061e02" "00000001" "01171e04" "0107000b" "00000000" "01120001");



} // namespace

// Each test drives a real page against the simulated device and checks both sides: what the
// widgets show and which bytes went out. Tests script the device by editing the reply table, which
// is consulted anew at every request, so an entry changed mid-test counts from the next request
// on.
class TestConverterGeneralPage : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // Replies by operation and by one or two sub-command bytes.
    std::map<quint16, std::map<int, QByteArray>> replies;
    // The button given to any question the page asks. The responder reads it when the question
    // comes up, so a test can switch it between two clicks.
    QMessageBox::StandardButton answer = QMessageBox::Yes;

    // Installs one shared lookup for the three operations whose first content byte is a
    // sub-command. Replies outside these operations are set directly with setReply().
    void respond()
    {
        for (quint16 operation : {quint16(0x201C), quint16(0x2024), quint16(0x010E)}) {
            device->setResponder(operation, [this, operation](const QByteArray &request) {
                // Content starts at byte 25 of a request. For a one-byte content, byte 26 already
                // belongs to what follows it, so the two-byte value below means something only if
                // the table holds such a key.
                const int one = uchar(request.at(25));
                const int two = one << 8 | uchar(request.at(26));
                auto &byOperation = replies[operation];
                // The longer key goes first: BC 01 gives 0xBC01 and finds its own entry. One-byte
                // keys stay below 0x100, so the two kinds cannot collide as long as the first byte
                // is not zero.
                if (byOperation.count(two))
                    return byOperation[two];
                // An unscripted sub-command is answered with its first byte echoed and F8, the
                // shape of a successful save: a request starting with 07 gets 07 F8.
                return byOperation.count(one) ? byOperation[one] : request.mid(25, 1) + hex("f8");
            });
        }
    }

    // The content of the last request of an operation.
    QByteArray sent(quint16 operation) const
    {
        // Searches from the newest request back, so earlier reads of the same operation do not get
        // in the way.
        const QList<QByteArray> requests = device->requests();
        for (int i = requests.size() - 1; i >= 0; --i) {
            const QByteArray &r = requests.at(i);
            // The operation is big-endian at bytes 21 and 22. The outer brackets are needed
            // because == binds tighter than |. Byte 16 counts 11 bytes more than the content: 13
            // there means two content bytes, as in 15 01.
            if ((uchar(r.at(21)) << 8 | uchar(r.at(22))) == operation)
                return r.mid(25, uchar(r.at(16)) - 11);
        }
        // Empty when the operation was never requested, so a comparison with expected bytes fails
        // rather than crashes.
        return QByteArray();
    }

    // Gives back a page that is shown and has finished its read. The caller owns it, and as a
    // local of the test it is destroyed before cleanup() stops the device.
    std::unique_ptr<GeneralTemplate17> readPage()
    {
        return PageFixture::showAndRead(std::make_unique<GeneralTemplate17>(), 32890, 1200, 900);
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        // Installed once for the whole run. Without it a question would wait for a user; it
        // captures this, not the current answer, so later changes are seen.
        UserPrompt::setResponder([this](const UserPrompt::Request &) {
            UserPrompt::Answer reply;
            reply.button = answer;
            return reply;
        });
    }

    // Runs before each test and before each data row, so every row starts from the same unlocked
    // V1.30 device with a complete set of good replies. Tests override single entries afterwards.
    void init()
    {
        QVERIFY(PageFixture::startGeneralDevice(device, this, 32890, "Kez V1.30", "Gateway"));
        // 0x0110 is the arming save. Its reply is a bare F8 without a sub-command echo, so it
        // stays out of the table.
        device->setReply(0x0110, hex("f8"));
        // Drops the overrides of the previous row; a short or refused reply left behind would make
        // the next read fail.
        replies.clear();
        // Second byte 00 is unlocked; deviceLock() later puts 01 there.
        replies[0x201C][0x14] = hex("1400");
        replies[0x010E][0x01] = hex("01") + arming;
        // After the 88 F8 come two big-endian floats: 41 20 00 00 is 10.0 and 41 40 00 00 is 12.0,
        // the voltages expected on the page.
        replies[0x2024][0x88] = hex("88f84120000041400000");
        replies[0x2024][0x08] = hex("08f87f000015177a3132333402");
        // The domain field is 48 bytes wide: 13 characters padded with 35 zeros. The note starts
        // right behind it, so a change to the padding would shift the note.
        replies[0x2024][0xBC01] = hex("bc01") + QByteArray("kez.localhost") + QByteArray(35, '\0') + "Note 1\xff\xff";
        replies[0x2024][0xBC00] = hex("bc000a000001");
        replies[0x201C][0x08] = hex("08c0a801c8ffffff00c0a80101b166");
        replies[0x201C][0x0A] = hex("0a02");
        replies[0x201C][0x0C] = hex("0cc0a801c9ffffff00c0a80101a1b2c3d4e5f6");
        respond();
        // Needed because the declined row of dnsSave() leaves this at No.
        answer = QMessageBox::Yes;
    }

    void cleanup() { PageFixture::stopDevice(device); }

    // Pins the full request sequence of a V1.30 read, then checks that the replies reached the
    // right widgets.
    void readsEverythingInOrder()
    {
        auto page = readPage();
        QStringList order;
        // Writes each request as operation/content in hex, such as 2024/bc01. One without content,
        // such as effd, stands without the slash.
        for (const QByteArray &r : device->requests())
            order << QString::fromLatin1(r.mid(21, 2).toHex() + (r.size() > 27 + 0 && uchar(r.at(16)) > 11
                                                                      ? "/" + r.mid(25, uchar(r.at(16)) - 11).toHex()
                                                                      : QByteArray()));
        // An exact list: an extra, missing or swapped request fails. The old layout's sub-commands
        // 0e, 04 and 06 must not appear here.
        QCOMPARE(order, (QStringList{"effd", "201c/14", "000e", "f003", "010e/01", "2024/88", "2024/08", "2024/bc01",
                                     "2024/bc00", "201c/08", "201c/0a", "201c/0c"}));
        // The group is reached through its Read button's parent. Values are looked for anywhere
        // among the four labels, so their order is not fixed by this test.
        QCOMPARE(button(page.get(), "Voltage Parameters", "Read")->parentWidget()->findChildren<QLabel *>().size(), 4);
        QStringList voltages;
        for (QLabel *label : button(page.get(), "Voltage Parameters", "Read")->parentWidget()->findChildren<QLabel *>())
            voltages << label->text();
        QVERIFY(voltages.contains(QStringLiteral("10.00(V)")));
        QVERIFY(voltages.contains(QStringLiteral("12.00(V)")));
        // New block: the alias of the address (the program's list names 127.0.0.21), the
        // domain and its note, the DNS server.
        const QList<QComboBox *> combos = button(page.get(), "Server Information")->parentWidget()->findChildren<QComboBox *>();
        QCOMPARE(combos.at(0)->currentText(), QStringLiteral("Kez Server AUS"));
        QCOMPARE(combos.at(1)->currentText(), QStringLiteral("kez.localhost"));
        QCOMPARE(edits(page.get(), "DNS Server Information").at(0)->text(), QStringLiteral("10.0.0.1"));
        QCOMPARE(edits(page.get(), "LAN Interface").at(0)->text(), QStringLiteral("192.168.1.200"));
        QCOMPARE(page->networkInterface()->port(), quint16(6010));
    }

    // The old block's records carry a CRC; a wrong one is a failed read: no
    // address shown (never 255.255.255.255), its save refused (never port
    // 0xFFFF), and job 1 goes on to the LAN interface.
    void oldServerBlock_data()
    {
        // The last two bytes of the address record are its CRC. An empty saved column tells the
        // test to expect a refusal.
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("readSaid");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("sound") << hex("047f000015177a6d35") << "Kez Server AUS" << QStringList()
                               << hex("057f000015177a6d35");
        QTest::newRow("wrong CRC") << hex("047f000015177a0000") << ""
                                   << QStringList{"Failed To Get Server IP Address!"} << QByteArray();
    }

    // Reads the old layout, checks what is shown and said, then clicks the server save and checks
    // either its three requests or the refusal.
    void oldServerBlock()
    {
        QFETCH(QByteArray, address);
        QFETCH(QString, shown);
        QFETCH(QStringList, readSaid);
        QFETCH(QByteArray, saved);
        // The firmware text decides the layout: with V1.25 the page asks for sub-commands 0E, 04
        // and 06 instead of the 0x2024 server block.
        device->setReply(0xEFFD, QByteArray("Kez V1.25"));
        replies[0x201C][0x0E] = hex("0e01");
        replies[0x201C][0x04] = address;
        replies[0x201C][0x06] = hex("0631323334d789");
        // Built by hand instead of through readPage(), because the spy must be connected before
        // refresh() to catch a message said during the read.
        auto page = std::make_unique<GeneralTemplate17>();
        page->setDeviceContext(1, 2, 32890, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->show();
        QSignalSpy readMessages(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(readMessages), readSaid);
        QCOMPARE(device->requestCount(0x201C) >= 6, true);
        QCOMPARE(edits(page.get(), "LAN Interface").at(0)->text(), QStringLiteral("192.168.1.200"));
        auto *server = button(page.get(), "Server Information")->parentWidget()->findChildren<QComboBox *>().at(0);
        QCOMPARE(server->currentText(), shown);
        // The DNS block belongs to the new layout. Its button can still be found by title, but
        // must not be visible.
        QVERIFY(!page->findChild<QGroupBox *>() || !button(page.get(), "DNS Server Information")->isVisible());
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        // Drops the read's requests, so index 0 below is the first request of the save.
        device->clearRequests();
        button(page.get(), "Server Information")->click();
        QVERIFY(waitIdle(page.get()));
        if (saved.isEmpty()) {
            QCOMPARE(messages(said), QStringList{notRead});
            QVERIFY(device->requests().isEmpty());
            return;
        }
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(device->requests().size(), 3);
        // Nine bytes: sub-command, four of address, two of port, two of CRC. The CRC equals the
        // one read under 04 although the save uses 05, so the sub-command is not part of what it
        // covers.
        QCOMPARE(device->requests().at(0).mid(25, 9).toHex(), saved.toHex());
        QCOMPARE(device->requests().at(1).mid(25, 7).toHex(), QByteArray("0731323334d789"));
        // The enable flag goes last, after the address and the second record.
        QCOMPARE(device->requests().at(2).mid(25, 2).toHex(), QByteArray("0f01"));
    }

    // Saves the untouched new block and expects the values that were read, in two requests:
    // address record first, domain second.
    void newServerSave()
    {
        replies[0x2024][0x09] = hex("09f8");
        // Has to be scripted: the fallback in respond() echoes one byte only and would answer BD
        // F8.
        replies[0x2024][0xBD01] = hex("bd01f8");
        auto page = readPage();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(page.get(), "Server Information")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The record from init() without its F8 status, under 09 instead of 08.
        QCOMPARE(device->requests().at(0).mid(25, 12).toHex(), QByteArray("097f000015177a3132333402"));
        // Two sub-command bytes plus the 48-byte domain field make 50. Whatever follows them is
        // not compared.
        QCOMPARE(device->requests().at(1).mid(25, 50),
                 hex("bd01") + QByteArray("kez.localhost") + QByteArray(35, '\0'));
    }

    // The DNS save only after the question and the unlock password.
    void dnsSave_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("password");   // empty: the dialog is left with Exit
        QTest::addColumn<bool>("sent");
        QTest::newRow("declined") << int(QMessageBox::No) << "Qwv70863" << false;
        QTest::newRow("dialog left") << int(QMessageBox::Yes) << "" << false;
        // Differs from the accepted password only in the case of its first letter, so the check
        // must be case-sensitive.
        QTest::newRow("wrong password, then left") << int(QMessageBox::Yes) << "qwv70863" << false;
        QTest::newRow("unlocked") << int(QMessageBox::Yes) << "Qwv70863" << true;
    }

    // Walks both gates before the save: the question, then the password dialog. Only the row
    // passing both may send a 0x2024 request.
    void dnsSave()
    {
        QFETCH(int, question);
        QFETCH(QString, password);
        // Hides the sent() method inside this function, hence the this-> in the last comparison.
        QFETCH(bool, sent);
        replies[0x2024][0xBD00] = hex("bd00f8");
        auto page = readPage();
        PageFixture::typeInto(edits(page.get(), "DNS Server Information").at(0), QStringLiteral("10.0.0.9"));
        device->clearRequests();
        answer = QMessageBox::StandardButton(question);
        bool dialogSeen = false;
        // The timer goes with this row: a row that ends before it fires (no
        // dialog) must not leave it to touch this row's locals later.
        QObject rowScope;
        // Armed before the click, since nothing after the click can be relied on to run while a
        // modal dialog is open.
        QTimer::singleShot(200, &rowScope, [&] {
            // Null when no modal window is open or it is another kind; dialogSeen then stays
            // false.
            auto *unlock = qobject_cast<DNSUnlockPasswordDlg *>(QApplication::activeModalWidget());
            if (!unlock)
                return;
            dialogSeen = true;
            unlock->passwordField()->setText(password);
            if (!password.isEmpty())
                unlock->pushButtonOk_clicked();
            // A wrong or empty password leaves the dialog open. It has to be closed here, or the
            // page would go on waiting for it.
            if (unlock->isVisible())
                unlock->close();
        });
        button(page.get(), "DNS Server Information")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(dialogSeen, question == QMessageBox::Yes);
        QCOMPARE(device->requestCount(0x2024), sent ? 1 : 0);
        if (sent)
            QCOMPARE(sent ? this->sent(0x2024).toHex() : QByteArray(), QByteArray("bd000a000009"));
    }

    // A save whose part of the network read failed (or never ran) is refused
    // before its question and sends nothing: no port 6000 or addresses the
    // device never gave.
    void networkSavesNeedTheirRead_data()
    {
        // The refused lists follow the read order: server, domain, DNS, LAN. A part that fails
        // here also costs the parts after it, so DNS short refuses DNS and LAN but leaves the
        // server save usable.
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("refused");
        const QStringList all{"Server Information", "DNS Server Information", "LAN Interface"};
        QTest::newRow("server information refused")
            << QByteArray("Kez V1.30") << 0x2024 << 0x08 << hex("08f5") << all;
        // The reply echoes the sub-command and stops, with no data behind it.
        QTest::newRow("domain short") << QByteArray("Kez V1.30") << 0x2024 << 0xBC01 << hex("bc01") << all;
        QTest::newRow("DNS short") << QByteArray("Kez V1.30") << 0x2024 << 0xBC00 << hex("bc00")
                                   << QStringList{"DNS Server Information", "LAN Interface"};
        QTest::newRow("LAN protocol short") << QByteArray("Kez V1.30") << 0x201C << 0x0A << hex("0a")
                                            << QStringList{"LAN Interface"};
        // A LAN record failing its CRC is not taken: its save is refused.
        QTest::newRow("LAN wrong CRC") << QByteArray("Kez V1.30") << 0x201C << 0x08
                                       << hex("08c0a801c8ffffff00c0a801010000") << QStringList{"LAN Interface"};
        // 0E comes back without its flag byte. DNS is not in the list because the old layout does
        // not show that block.
        QTest::newRow("old server enable short")
            << QByteArray("Kez V1.25") << 0x201C << 0x0E << hex("0e")
            << QStringList{"Server Information", "LAN Interface"};
    }

    void networkSavesNeedTheirRead()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(int, operation);
        QFETCH(int, sub);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, refused);
        device->setReply(0xEFFD, firmware);
        // Good old-layout replies, used by the V1.25 row; a V1.30 read never asks for them.
        replies[0x201C][0x0E] = hex("0e01");
        replies[0x201C][0x04] = hex("047f000015177a6d35");
        replies[0x201C][0x06] = hex("0631323334d789");
        // Must come after the good replies: the V1.25 row replaces the 0E entry set just above.
        replies[quint16(operation)][sub] = reply;
        auto page = readPage();
        for (const QString &title : refused) {
            // A fresh spy for each title, so each click must produce exactly one refusal of its
            // own.
            QSignalSpy said(page.get(), &MyDialog::signalsMessage);
            device->clearRequests();
            button(page.get(), title)->click();
            QVERIFY(waitIdle(page.get()));
            QCOMPARE(messages(said),
                     QStringList{"Data have not been read yet,it can not be modified,Please read again!"});
            QVERIFY(device->requests().isEmpty());
        }
        // A save whose part was read still goes out.
        if (!refused.contains(QStringLiteral("Server Information"))) {
            // Reached by the DNS and LAN rows, all V1.30, so the save uses the new layout's 09 and
            // BD 01.
            replies[0x2024][0x09] = hex("09f8");
            replies[0x2024][0xBD01] = hex("bd01f8");
            QSignalSpy said(page.get(), &MyDialog::signalsMessage);
            button(page.get(), "Server Information")->click();
            QVERIFY(waitIdle(page.get()));
            QCOMPARE(messages(said), QStringList{"Success!"});
        }
    }

    // Covers a declined lock, a confirmed one, and a device that already reads as locked.
    void deviceLock()
    {
        auto page = readPage();
        // Found by position among the page's check boxes; the text check guards against another
        // box being created before it.
        auto *lock = page->findChildren<ThreadCheckBox *>().at(0);
        QCOMPARE(lock->text(), QStringLiteral("Device Lock"));
        QVERIFY(!lock->isChecked());
        QVERIFY(lock->isEnabled());
        device->clearRequests();
        answer = QMessageBox::No;
        lock->click();
        // The click ticks the box first, so a declined question has to undo the tick as well as
        // send nothing.
        QVERIFY(!lock->isChecked());
        QVERIFY(device->requests().isEmpty());
        replies[0x201C][0x15] = hex("15f8");
        answer = QMessageBox::Yes;
        lock->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(sent(0x201C).toHex(), QByteArray("1501"));
        QVERIFY(lock->isChecked());
        QVERIFY(!lock->isEnabled());
        // A locked device reads as locked, and cannot be unlocked here.
        replies[0x201C][0x14] = hex("1401");
        page->refresh();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(lock->isChecked());
        QVERIFY(!lock->isEnabled());
    }

    // The half of the schedules not shown goes back exactly as read.
    void armingSave_data()
    {
        // The expected content is always the full 25 bytes: a leading 01 and both halves, six rows
        // of four bytes.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("arming shown") << 0 << hex("01") + arming;
        // The third disarming row goes from 01 12 00 01 to 01 12 00 03: 18:00 stays, and bit 1 is
        // added to the last byte.
        QTest::newRow("disarming shown, one more bit")
            << 1 << hex("01") + arming.left(12) + hex("0107000b" "00000000" "01120003");
    }

    // Switches the shown half, optionally ticks one box, saves, and compares the whole record.
    void armingSave()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, content);
        auto page = readPage();
        auto *modes = button(page.get(), "Arming Setting")->parentWidget()->findChild<QComboBox *>();
        modes->setCurrentIndex(mode);
        if (mode == 1) {
            // Row 3 gains "Night".
            const QList<ThreadCheckBox *> boxes = button(page.get(), "Arming Setting")->parentWidget()->findChildren<ThreadCheckBox *>();
            // Five boxes to a row, so index 12 is the third box of the third row. It stands for
            // bit 1 of that row's last byte.
            boxes.at(2 * 5 + 2)->click();
        }
        device->clearRequests();
        QSignalSpy said(page.get(), &MyDialog::signalsMessage);
        button(page.get(), "Arming Setting")->click();
        QVERIFY(waitIdle(page.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        QCOMPARE(sent(0x0110).toHex(), content.toHex());
    }

    // A schedule whose time bytes are no time (FF FF, a slot never set)
    // shows 00:00 as a read does, not the time the other half showed in the
    // row; the bytes go back as held.
    void unsetTimeShowsNoOtherSchedule_data()
    {
        QTest::addColumn<QByteArray>("schedules");
        QTest::addColumn<int>("mode");
        // The mode column is the half whose second row holds FF FF; the same row of the other half
        // holds 17 1E, 23:30.
        QTest::newRow("disarming unset, arming 23:30")
            << hex("00000001" "01171e04" "00000001" "00000000" "01ffff01" "00000000") << 1;
        QTest::newRow("arming unset, disarming 23:30, shown back")
            << hex("00000001" "01ffff04" "00000001" "00000000" "01171e01" "00000000") << 0;
    }

    void unsetTimeShowsNoOtherSchedule()
    {
        QFETCH(QByteArray, schedules);
        QFETCH(int, mode);
        replies[0x010E][0x01] = hex("01") + schedules;
        auto page = readPage();
        QWidget *group = button(page.get(), "Arming Setting")->parentWidget();
        auto *modes = group->findChild<QComboBox *>();
        const QList<QTimeEdit *> times = group->findChildren<QTimeEdit *>();
        QCOMPARE(times.size(), 3);
        // The other half is picked first so that the row shows 23:30 just before the unset time
        // arrives; picking the tested half alone could not reveal a leftover.
        PageFixture::pick(modes, 1 - mode);
        PageFixture::pick(modes, mode);
        QCOMPARE(times.at(1)->time().toString(QStringLiteral("HH:mm")), QStringLiteral("00:00"));
        device->clearRequests();
        button(page.get(), "Arming Setting")->click();
        QVERIFY(waitIdle(page.get()));
        // FF FF must return unchanged: the 00:00 on screen is display only and must not be written
        // into the held bytes.
        QCOMPARE(sent(0x0110).toHex(), (hex("01") + schedules).toHex());
    }

    // An arming time past 23:59 (hour byte 25, 25:30) is said as it came and
    // goes back as read; a key or a wheel turn on the edit brings it into
    // its reach from 00:00 (a step up 01:00, a step down stays at 00:00),
    // sent as shown.
    void armingTimePastTheEditIsShownAsRead_data()
    {
        QTest::addColumn<int>("key");   // -1 untouched, 0 a wheel turn up
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("row");
        // 19 1E is hour 25, minute 30. An untouched row keeps these bytes even though they are no
        // valid time.
        QTest::newRow("untouched") << -1 << "25:30" << hex("01191e04");
        QTest::newRow("Up") << int(Qt::Key_Up) << "01:00" << hex("01010004");
        QTest::newRow("Down") << int(Qt::Key_Down) << "00:00" << hex("01000004");
        QTest::newRow("wheel") << 0 << "01:00" << hex("01010004");
    }

    // Places the odd time in the second arming row between ordinary rows, optionally steps the
    // edit, and checks that only that row changes.
    void armingTimePastTheEditIsShownAsRead()
    {
        QFETCH(int, key);
        const QByteArray first = hex("00000001");
        const QByteArray rest = hex("00000001" "00000000" "01171e01" "00000000");
        replies[0x010E][0x01] = hex("01") + first + hex("01191e04") + rest;
        auto page = readPage();
        QWidget *group = button(page.get(), "Arming Setting")->parentWidget();
        QTimeEdit *time = group->findChildren<QTimeEdit *>().at(1);
        // Compares the text and not time(), because a QTime cannot hold 25:30.
        QCOMPARE(time->text(), QStringLiteral("25:30"));
        if (key >= 0)
            PageFixture::pressSpin(time, Qt::Key(key));
        QFETCH(QString, shown);
        QCOMPARE(time->text(), shown);
        device->clearRequests();
        button(page.get(), "Arming Setting")->click();
        QVERIFY(waitIdle(page.get()));
        QFETCH(QByteArray, row);
        // After a step up the row is 01 01 00 04: hour and minute come from the edit, while the
        // first and last byte stay as read.
        QCOMPARE(sent(0x0110).toHex(), (hex("01") + first + row + rest).toHex());
        // Saving must not change what the edit shows, 25:30 included.
        QCOMPARE(time->text(), shown);
    }

    // Fails only if reading the page or writing the image fails; the picture itself is not
    // compared with anything.
    void screenshot()
    {
        auto page = readPage();
        QVERIFY(page->grab().save(TestEnv::screenshotPath(QStringLiteral("GeneralTemplate17.png"))));
    }
};

// Supplies main() with the application object the widgets need. The moc include below is required
// because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestConverterGeneralPage)
#include "tst_convertergeneralpage.moc"
