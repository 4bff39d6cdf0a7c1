// The server block of the networked wall units against the simulated
// device: which form each type and firmware gets, the current address, the
// alias list, the records each save sends (written out byte for byte), the
// inputs refused before anything is sent, the DNS change behind its warning
// and unlock, where job 1 stops, and the OLED thermostats' screen direction.
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "dnsunlockpassworddlg.h"
#include "generaltemplates.h"
#include "globals.h"
#include "pagefixture.h"
#include "roomcontrollerpages.h"
#include "simdevice.h"
#include "switchgeneralpages.h"
#include "testenv.h"
#include "threadwidgets.h"
#include "universaldimmerpage.h"
#include "userprompt.h"
#include "wifigeneralpages.h"
#include "zigbeegatewaypage.h"
#include "workingschema.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

namespace {

using PageFixture::button;
using PageFixture::edits;
using PageFixture::group;
using PageFixture::messages;
using PageFixture::waitIdle;

// Bus socket and simulated device share this loopback address: init opens the bus with its text
// form and hands the same object to SimDevice.
const QHostAddress deviceAddress(QStringLiteral("127.0.0.2"));
// Refusal expected when a Save is clicked and the record it would write has not been read
// successfully. It is compared character for character with what the page says, so its spacing and
// punctuation have to match the page's own text.
const QString notRead = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");
// Two separate refusals exist for a typed password. A wrong length gets this one ("12", "123"),
// while four characters that include a tab or an accented letter get the next one. An empty
// password gets neither and is sent as four zero bytes.
const QString passwordLength = QStringLiteral("The length of server password is 4 characters,please input again!");
const QString passwordPrintable =
    QStringLiteral("The server password takes printable ASCII characters only,please input again!");

// fromHex skips characters that are not hex digits, so the spaces in the literals only mark
// fields: "08f8 7f000015 1770 31323334 02" is echo and status, address, port, password and mode,
// 13 bytes in all.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Builds a page from its class name, so that data rows can name pages as plain strings. Each class
// listed must derive from ServerGeneralPage, and a new page needs an entry here before a row can
// use it.
std::unique_ptr<ServerGeneralPage> make(const QString &name)
{
    // Built once, on the first call. The lambdas without captures only construct a page when
    // called, so the map itself holds no widgets.
    static const std::map<QString, std::function<ServerGeneralPage *()>> factories{
        {"GeneralTemplate21", [] { return new GeneralTemplate21; }},
        {"GeneralTemplate22", [] { return new GeneralTemplate22; }},
        {"GeneralTemplate23", [] { return new GeneralTemplate23; }},
        {"GeneralTemplate24", [] { return new GeneralTemplate24; }},
        {"GeneralTemplate25", [] { return new GeneralTemplate25; }},
        {"GeneralTemplate28", [] { return new GeneralTemplate28; }},
        {"GeneralTemplate4", [] { return new GeneralTemplate4; }},
        {"GeneralTemplate83", [] { return new GeneralTemplate83; }},
        {"GeneralTemplate39", [] { return new GeneralTemplate39; }},
        {"GeneralTemplate41", [] { return new GeneralTemplate41; }},
        {"GeneralTemplate43", [] { return new GeneralTemplate43; }},
        {"GeneralTemplate44", [] { return new GeneralTemplate44; }},
        {"GeneralTemplate60", [] { return new GeneralTemplate60; }},
        {"GeneralTemplate62", [] { return new GeneralTemplate62; }},
        {"GeneralTemplate57", [] { return new GeneralTemplate57; }},
        {"GeneralTemplate80", [] { return new GeneralTemplate80; }},
    };
    // The factory's raw pointer is owned from here on, and the page dies with the caller's
    // variable at the end of the test. A name that is not listed makes at() throw
    // std::out_of_range.
    return std::unique_ptr<ServerGeneralPage>(factories.at(name)());
}

// Finds a widget by its place in a group's grid, as the tested fields are told apart by row and
// column. An empty cell gives null, and the qobject_cast in the callers turns a widget of another
// class into null as well.
QWidget *cell(QGroupBox *box, int row, int column)
{
    // The cast is unchecked: the group must be laid out with a QGridLayout. A null box, as from a
    // title that is not found, must not get here either.
    QLayoutItem *item = static_cast<QGridLayout *>(box->layout())->itemAtPosition(row, column);
    return item ? item->widget() : nullptr;
}

} // namespace

// Drives real pages against a simulated device on loopback. A test sets up the replies, opens a
// page so that job 1 reads them, changes widgets, clears the recorded requests, clicks a Save and
// compares both the messages and the exact bytes sent. The reply maps, openType and answer are
// shared by the whole class, and init sets them back before each data row. A test must therefore
// change them inside its own body and before the read or click that depends on them.
class TestServerPages : public QObject
{
    Q_OBJECT

    SimDevice *device = nullptr;
    // 0x2024 replies by one or two sub-command bytes.
    std::map<int, QByteArray> replies;
    // 0x201C replies by sub-command: the network module's LAN records unless
    // a test answers its own.
    std::map<int, QByteArray> lanReplies;
    // The Zigbee Wi-Fi gateways' ports, answered while one of them is open.
    std::map<int, QByteArray> gatewayPorts;
    // Type of the page under test. The 0x201C responder installed by init looks at it on each
    // request: 0x80AF and 32949 are answered from gatewayPorts, other types from lanReplies. It
    // has to be set before refresh, or a gateway would get the network module's records.
    int openType = 0;
    // Button given to each question the program asks. The responder reads it when the question
    // comes up, so a test may change it between two clicks, as gatewayNetwork does with No and
    // then Yes. init puts it back to Yes.
    QMessageBox::StandardButton answer = QMessageBox::Yes;

    std::unique_ptr<ServerGeneralPage> open(const QString &name, int type, const QByteArray &firmware)
    {
        // The messages of job 1 are dropped here. A test that must prove the read was silent, or
        // name its failure, takes the overload with the list.
        QStringList said;
        return open(name, type, firmware, said);
    }

    // The same, with what job 1 said.
    std::unique_ptr<ServerGeneralPage> open(const QString &name, int type, const QByteArray &firmware,
                                            QStringList &said)
    {
        // The firmware reply has to be in place before refresh: job 1 reads it, and the version
        // decides which records are asked for and which form is shown.
        device->setReply(0xEFFD, firmware);
        openType = type;
        std::unique_ptr<ServerGeneralPage> page = make(name);
        // Subnet 1 and device 2 are the numbers init gives the simulated device, so the page's
        // requests are addressed to it.
        page->setDeviceContext(1, 2, type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->resize(1200, 900);
        page->show();
        // The spy starts just before refresh and is read once the page is idle, so the list holds
        // what this one read said.
        QSignalSpy spy(page.get(), &MyDialog::signalsMessage);
        page->refresh();
        waitIdle(page.get());
        said = messages(spy);
        return page;
    }

    // The requests of one operation (0: all): length byte, then content.
    QList<QByteArray> sent(quint16 operation = 0x2024) const
    {
        // Cuts the recorded requests down to what the expected literals contain. Byte 16 is the
        // length, bytes 21 and 22 the operation with the high byte first, and the content starts
        // at byte 25. The length counts 11 bytes besides the content: 0x17 is 23, so 12 content
        // bytes follow, 09 plus address 4, port 2, password 4 and mode 1.
        QList<QByteArray> found;
        for (const QByteArray &request : device->requests()) {
            // Operation 0 lets every request through, which tests use when a save spreads over
            // 0x2024 and 0x201C. The uchar casts keep bytes from 0x80 up, such as 0xE0, from
            // turning negative before they are joined.
            if (!operation || quint16(uchar(request.at(21)) << 8 | uchar(request.at(22))) == operation)
                found << QByteArray(1, request.at(16)) + request.mid(25, uchar(request.at(16)) - 11);
        }
        return found;
    }

    // The gateways' 0x201C replies by sub-command; others echo it alone.
    void answer201c(std::map<int, QByteArray> &byFirst)
    {
        // Replaces the responder from init, so lanReplies, gatewayPorts and openType no longer
        // matter for 0x201C. The map is captured by reference: it must live as long as requests
        // may arrive, and a change the test makes later takes effect on the next read. A
        // sub-command without an entry is answered by its own echo, which stands in for a save's
        // acknowledgement.
        device->setResponder(0x201C, [&byFirst](const QByteArray &request) {
            const auto found = byFirst.find(uchar(request.at(25)));
            return found == byFirst.end() ? request.mid(25, 1) : found->second;
        });
    }

    // The LAN port's records of a static 192.168.1.200 whose current address
    // is 192.168.1.201, under the protocol record given; the saves answered.
    static std::map<int, QByteArray> staticLan(const QByteArray &protocol)
    {
        return {{0x08, hex("08c0a801c8ffffff00c0a80101b166")},
                {0x0A, protocol},
                {0x0C, hex("0c c0a801c9 ffffff00 c0a80101")},
                {0x09, hex("09")},
                {0x0B, hex("0b")}};
    }

    // The network records asked, "2024/bc01", "201c/08" and so on (not the
    // key configuration).
    QStringList networkAsked() const
    {
        // Gives the order of the network reads as short strings. Reads of other operations, such
        // as name, firmware and luminance, are left out, and so is 0x2024/42, so an expected list
        // stays the same whether or not the page has keys.
        QStringList network;
        for (const QByteArray &request : device->requests()) {
            const quint16 operation = quint16(uchar(request.at(21)) << 8 | uchar(request.at(22)));
            const int first = uchar(request.at(25));
            // Under 0x2024 a first byte from 0xBC up has a second byte that belongs to the
            // sub-command, so BC 01 becomes "2024/bc01". Under 0x201C the sub-command is one byte
            // even when it is high: F0 becomes "201c/f0".
            const int width = operation == 0x2024 && first >= 0xBC ? 2 : 1;
            if (operation == 0x201C || (operation == 0x2024 && first != 0x42))
                network << QString::asprintf("%04x/", operation) + QString::fromLatin1(request.mid(25, width).toHex());
        }
        return network;
    }

    // Hex text makes a failed QCOMPARE readable. The list comes by value, so the caller's own
    // bytes stay as they are.
    static QList<QByteArray> hexOf(QList<QByteArray> list)
    {
        for (QByteArray &item : list)
            item = item.toHex();
        return list;
    }

    // Sub-commands asked, "04", "bc01" and so on.
    QStringList asked() const
    {
        // The records from sent() start with the length byte, so the sub-command is at index 1.
        // From 0xBC up two bytes are taken, below that one: a request 96 gives "96", BC 00 gives
        // "bc00".
        QStringList subs;
        for (const QByteArray &request : sent())
            subs << (uchar(request.at(1)) >= 0xBC ? request.mid(1, 2) : request.mid(1, 1)).toHex();
        return subs;
    }

    // The wall units' "IP Address" group, or the gateways' "Server
    // Information" (without the current address row).
    static QGroupBox *ipGroup(QWidget *page)
    {
        // Wall units and gateways title the same block differently. Trying one title and then the
        // other lets a single test body run on both kinds of page, and the group's title then also
        // serves to find its Save button.
        QGroupBox *units = group(page, QStringLiteral("IP Address"));
        return units ? units : group(page, QStringLiteral("Server Information"));
    }
    // Row offset of the block. The wall units start with the current address in row 0, so their
    // styles are in row 1 and the server in row 2. The gateways lack that row, which moves
    // everything up by one: styles in row 0, server in row 1.
    static int top(QWidget *page) { return group(page, QStringLiteral("IP Address")) ? 0 : -1; }
    static QComboBox *serverCombo(QWidget *page)
    {
        return qobject_cast<QComboBox *>(cell(ipGroup(page), top(page) + 2, 1));
    }
    static QComboBox *domainCombo(QWidget *page)
    {
        return qobject_cast<QComboBox *>(cell(ipGroup(page), top(page) + 3, 1));
    }
    // Column 3 of the domain row holds the text a gateway sends after the 48 bytes of the name.
    static QLabel *domainNote(QWidget *page) { return qobject_cast<QLabel *>(cell(ipGroup(page), top(page) + 3, 3)); }
    static QLineEdit *passwordField(QWidget *page)
    {
        return qobject_cast<QLineEdit *>(cell(ipGroup(page), top(page) + 4, 1));
    }
    static QCheckBox *enableBox(QWidget *page)
    {
        // Shares the server's row, in column 3. It is visible in the enable form and hidden in the
        // style form, where the radios take its place.
        return qobject_cast<QCheckBox *>(cell(ipGroup(page), top(page) + 2, 3));
    }
    static QRadioButton *style(QWidget *page, int id)
    {
        // The id is both the grid column and the number sent as the last byte of the server
        // record: 0 disabled, 1 static address, 2 domain name.
        return qobject_cast<QRadioButton *>(cell(ipGroup(page), top(page) + 1, id));
    }

    // What the installer changes before a Save: a style clicked (-1: none)
    // and texts typed ("-": left as read). A text its style disables is
    // typed with the style that enables it clicked first; the style asked
    // for is clicked last.
    static void typeInto(QWidget *page, int styleId, const QString &server, const QString &password,
                     const QString &domain)
    {
        // Under the domain style the server combo is disabled and keys would not reach it, so
        // style 1 is clicked first. In the enable form the radios are hidden and no click is made.
        if (server != "-") {
            if (!serverCombo(page)->isEnabled() && style(page, 1)->isVisible())
                PageFixture::clickBox(style(page, 1));
            enter(serverCombo(page)->lineEdit(), server);
        }
        if (password != "-")
            enter(passwordField(page), password);
        // The same for the domain, which needs style 2. When a row types both texts, this click
        // moves the style away from 1 again.
        if (domain != "-") {
            if (!domainCombo(page)->isEnabled() && style(page, 2)->isVisible())
                PageFixture::clickBox(style(page, 2));
            enter(domainCombo(page)->lineEdit(), domain);
        }
        // Last, so that it overrides the clicks made for typing: server "Asia", a domain and style
        // 1 click 1, then 2, then 1. With -1 the style stays where typing left it, so a server
        // typed over a page read in style 2 is saved with mode 01.
        if (styleId >= 0)
            PageFixture::clickBox(style(page, styleId));
    }

    // Typed; a text no keys give (a tab) pasted over all of it. What the
    // field's validator stops even so is put there by code: the page's own
    // check of the text is what the case tries.
    static void enter(QLineEdit *edit, const QString &text)
    {
        // Tries the way nearest to a user first and goes on only if the text did not arrive whole.
        // The final text is what counts, so the helper returns as soon as it matches.
        PageFixture::typeInto(edit, text);
        if (edit->text() == text)
            return;
        // insert replaces the selection in one step and still passes the validator, which is what
        // a paste does. It covers characters without a key, such as a tab.
        edit->selectAll();
        edit->insert(text);
        if (edit->text() != text)
            edit->setText(text);
    }

private slots:
    void initTestCase()
    {
        PageFixture::prepare();
        // Two more rows for an address of the program's list: the first one's
        // alias, the program's own, is shown.
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_server_ip(alias,ip) values"
                                                    "('Europe','127.0.0.21'),('Asia','127.0.0.22'),"
                                                    "('Europe 2','127.0.0.21')")));
        // The same name the default BC01 reply carries, so the domain combo already lists the name
        // that the usual read shows.
        QVERIFY(workDatabase.execDML(QStringLiteral("insert into tbl_domain(domain) values('kez.localhost')")));
        // Installed once for the whole run. The lambda looks up answer at the moment of each
        // question, which is why setting the member is enough and no test installs a responder of
        // its own.
        UserPrompt::setResponder([this](const UserPrompt::Request &) {
            UserPrompt::Answer reply;
            reply.button = answer;
            return reply;
        });
    }

    void init()
    {
        // init runs before each data row, not just once for each test, so a row always starts with
        // a fresh socket, a fresh device and the standard replies. A failure to open the bus here
        // keeps the row from running.
        QVERIFY(TestEnv::openLoopbackBus(deviceAddress.toString()));
        // Addressed as subnet 1, device 2, the numbers the pages are given in setDeviceContext.
        // The parent is only a fallback, since cleanup deletes the device after each row.
        device = new SimDevice(deviceAddress, TestEnv::busPort(), 1, 2, 600, this);
        device->setReply(0x000E, QByteArray("Hall"));
        // Eight bytes, taken as a MAC that was read. gatewayRegisterRefusals answers with seven to
        // get a page whose MAC is missing.
        device->setReply(0xF003, hex("0102030405060708"));
        device->setReply(0x0280, hex("0000"));
        device->setReply(0xA138, hex("00") + QByteArray(30, '\x10'));
        // Eleven bytes, as long as the reply in the 3.02 row of switchLuminanceByFirmware, and
        // starting with the same six bytes as its 3.01 row. Pages whose luminance is not under
        // test can therefore finish job 1 without a message.
        device->setReply(0xE010, hex("f8 07 09 3c 32 0b 03 5a 28 46 11"));
        // The sensor blocks read after the server settings: 25 °C, compensation
        // 3, calibration 120 %, sensitivity 50.
        device->setReply(0xE3E7, hex("0019"));
        device->setReply(0x02C6, hex("0b"));
        device->setReply(0x2018, hex("01f878"));
        device->setReply(0xD828, hex("32"));
        // The test object lives through the whole run, so entries a previous row overwrote or
        // added, such as a refused 0x08 or an extra 0x43, have to go before the standard ones are
        // set.
        replies.clear();
        // Echo, status F8, then the four bytes of the current address. F8 marks success; tests put
        // F5 in its place to have a request refused.
        replies[0x04] = hex("04f87f000001");
        // 127.0.0.21, port 0x1770, password "1234", style or enable 2.
        replies[0x08] = hex("08f8 7f000015 1770 31323334 02");
        // Acknowledges the server record. Without a good answer here the save ends before the
        // domain is written.
        replies[0x09] = hex("09f8");
        // The name fills a fixed field of 48 bytes: 13 characters and 35 zeros. There is no status
        // byte between the echo and the name, and the DNS reply BC00 has none either.
        replies[0xBC01] = hex("bc01") + QByteArray("kez.localhost") + QByteArray(35, '\0');
        replies[0xBD01] = hex("bd01f8");
        replies[0xBC00] = hex("bc000a000001");
        replies[0xBD00] = hex("bd00f8");
        // Screen direction 1, vertical, behind its status byte. It answers the OLED thermostats'
        // read that follows the server block.
        replies[0x96] = hex("96f801");
        replies[0x97] = hex("97f8");
        replies[0x1400] = hex("1400f8aaaa012c");
        // The dimmer's black-out, percent and speed, and one channel's mode.
        replies[0x00] = hex("00f80232");
        replies[0x06] = hex("06f83203");
        replies[0x0A] = hex("0af80100");
        // Keys 1/5 and 2/0; the LAN static at 192.168.1.200/24 by .1 (check
        // value B1 66), now at .201 with its MAC.
        replies[0x42] = hex("42f801050200");
        // Unlike the record in staticLan, the 0C reply here goes on with six bytes of MAC after
        // the gateway, so the MAC label is shown too.
        lanReplies = {{0x08, hex("08 c0a801c8 ffffff00 c0a80101 b166")},
                      {0x0A, hex("0a02")},
                      {0x0C, hex("0c c0a801c9 ffffff00 c0a80101 0a1b2c3d4e5f")}};
        // Looks replies up at the time of the request, so a test can change the map at any moment.
        // The key of two bytes goes first: BC 01 finds 0xBC01. A save such as 09 7F.. makes
        // 0x097F, which has no entry, and falls back to 0x09.
        device->setResponder(0x2024, [this](const QByteArray &request) {
            const int one = uchar(request.at(25));
            const int two = one << 8 | uchar(request.at(26));
            if (replies.count(two))
                return replies[two];
            // A sub-command without an entry gets an empty reply content, not an echo as under
            // 0x201C.
            return replies.count(one) ? replies[one] : QByteArray();
        });
        // The gateways' ports: the older one's LAN record, both WAN records
        // (DHCP, now at 192.168.10.5).
        gatewayPorts = {{0x08, hex("08f8 01 c0a801c8 ffffff00 c0a80101 c0a801c9 0000000000000000 0a1b2c3d4e5f 01")},
                        {0xF0, hex("f0f8 00 01020304 05060708 090a0b0c c0a80a05 0000000000000000 0a1b2c3d4e5f")},
                        {0xF1, hex("f1f8")}};
        // The choice of map is made for each request and not when the responder is installed,
        // because init runs before the test knows which page it will open.
        device->setResponder(0x201C, [this](const QByteArray &request) {
            const std::map<int, QByteArray> &byFirst =
                openType == 0x80AF || openType == 32949 ? gatewayPorts : lanReplies;
            const auto found = byFirst.find(uchar(request.at(25)));
            // Sub-commands without an entry are echoed. The module's LAN saves 09 and 0B rely on
            // it, since lanReplies lists reads only.
            return found == byFirst.end() ? request.mid(25, 1) : found->second;
        });
        openType = 0;
        answer = QMessageBox::Yes;
        // A global of the program, not of this class, so a value left by gatewayRegisterRefusals
        // would carry over into the following tests.
        netStyle = 0;
    }

    void cleanup()
    {
        // Pages are locals of the test functions and already gone at this point. The device has to
        // go as well, since init creates another one on the same address and port for the next
        // row.
        delete device;
        busSocket.closeSockets();
    }

    // The gates as pure functions of type and firmware.
    void switchPredicates_data()
    {
        // The rows sit on both sides of each change: for 32907 the LED limits begin between 3.01
        // and 3.02 and the DNS server between 3.24 and 3.25, while the network interface is there
        // on each version tried.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("version");
        QTest::addColumn<bool>("limits");
        QTest::addColumn<bool>("network");
        QTest::addColumn<bool>("dns");
        QTest::newRow("32791 1.06") << 21 << 32791 << 1.06f << false << false << false;
        QTest::newRow("32791 1.07") << 21 << 32791 << 1.07f << true << false << false;
        QTest::newRow("32907 3.01") << 21 << 32907 << 3.01f << false << true << false;
        QTest::newRow("32907 3.02") << 21 << 32907 << 3.02f << true << true << false;
        QTest::newRow("32907 3.24") << 21 << 32907 << 3.24f << true << true << false;
        QTest::newRow("32907 3.25") << 21 << 32907 << 3.25f << true << true << true;
        // A high version alone gives nothing: 32844 at 9.99 has the network interface but neither
        // LED limits nor a DNS server, because those also depend on the type.
        QTest::newRow("32844 9.99") << 21 << 32844 << 9.99f << false << true << false;
        QTest::newRow("32804 3.30") << 21 << 32804 << 3.30f << false << false << false;
        QTest::newRow("32915 on 22") << 22 << 32915 << 1.00f << true << false << false;
        QTest::newRow("32908 3.25") << 22 << 32908 << 3.25f << true << true << true;
        QTest::newRow("32851 3.30") << 22 << 32851 << 3.30f << false << true << false;
        QTest::newRow("32909 3.25") << 23 << 32909 << 3.25f << true << true << true;
        QTest::newRow("32896 3.01") << 23 << 32896 << 3.01f << false << false << false;
        QTest::newRow("32835 3.30") << 23 << 32835 << 3.30f << false << true << false;
    }

    void switchPredicates()
    {
        QFETCH(int, page);
        QFETCH(int, type);
        QFETCH(float, version);
        // Each switch page has its own table of types and the three predicates are shared. They
        // are static and take the device state as an argument, so no page is built and nothing is
        // read.
        const WallSwitchGeneralPage::Types &types =
            page == 21 ? GeneralTemplate21::types : page == 22 ? GeneralTemplate22::types : GeneralTemplate23::types;
        const DeviceState device{type, version, QString()};
        QTEST(WallSwitchGeneralPage::hasLedLimits(types, device), "limits");
        QTEST(WallSwitchGeneralPage::hasNetworkInterface(types, device), "network");
        QTEST(WallSwitchGeneralPage::hasDnsServer(types, device), "dns");
    }

    // The room controllers' fan-speed colours by type and firmware.
    void fanSpeedColour_data()
    {
        // The version at which the colours appear depends on the type: between 1.06 and 1.07 for
        // 32795, between 1.07 and 1.08 for 0x80D0, between 1.12 and 1.13 for 0x80D1. Version 0.0,
        // firmware not yet read, counts as not having them.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<float>("version");
        QTest::addColumn<bool>("has");
        QTest::newRow("32795 1.06") << 60 << 32795 << 1.06f << false;
        QTest::newRow("32795 1.07") << 60 << 32795 << 1.07f << true;
        QTest::newRow("32794 9.99") << 60 << 32794 << 9.99f << false;
        QTest::newRow("32796 9.99") << 60 << 32796 << 9.99f << false;
        QTest::newRow("0x80D0 unread") << 62 << 0x80D0 << 0.0f << false;
        QTest::newRow("0x80D0 1.07") << 62 << 0x80D0 << 1.07f << false;
        QTest::newRow("0x80D0 1.08") << 62 << 0x80D0 << 1.08f << true;
        QTest::newRow("0x80D2 1.08") << 62 << 0x80D2 << 1.08f << true;
        QTest::newRow("0x80D1 1.12") << 62 << 0x80D1 << 1.12f << false;
        QTest::newRow("0x80D1 1.13") << 62 << 0x80D1 << 1.13f << true;
        QTest::newRow("0x8150 9.99") << 62 << 0x8150 << 9.99f << false;
        QTest::newRow("0x8154 9.99") << 62 << 0x8154 << 9.99f << false;
    }

    void fanSpeedColour()
    {
        QFETCH(int, page);
        QFETCH(int, type);
        QFETCH(float, version);
        const DeviceState device{type, version, QString()};
        // Each room controller page has a predicate of its own, so the row's page number picks
        // which one is asked.
        QTEST(page == 60 ? GeneralTemplate60::hasFanSpeedColor(device) : GeneralTemplate62::hasFanSpeedColor(device),
              "has");
    }

    // Which form job 1 reads and which widgets it shows.
    void forms_data()
    {
        // The reads column lists the 0x2024 sub-commands in the exact order expected. The enable
        // form asks for 04 and 08; the style form adds bc01 and bc00 behind them. Pairs of rows
        // with neighbouring versions pin the firmware at which a page changes form.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<bool>("styleForm");
        const QStringList enableReads{"04", "08"};
        const QStringList styleReads{"04", "08", "bc01", "bc00"};
        QTest::newRow("GT21 32907 3.24") << "GeneralTemplate21" << 32907 << QByteArray("Kez V3.24") << enableReads
                                         << false;
        QTest::newRow("GT21 32907 3.25") << "GeneralTemplate21" << 32907 << QByteArray("Kez V3.25") << styleReads
                                         << true;
        QTest::newRow("GT21 32844 3.30") << "GeneralTemplate21" << 32844 << QByteArray("Kez V3.30") << enableReads
                                         << false;
        QTest::newRow("GT22 32908 3.25") << "GeneralTemplate22" << 32908 << QByteArray("Kez V3.25") << styleReads
                                         << true;
        QTest::newRow("GT23 32909 3.25") << "GeneralTemplate23" << 32909 << QByteArray("Kez V3.25") << styleReads
                                         << true;
        // The dimmer reads its server settings after its own records.
        QTest::newRow("GT24 32850 1.15") << "GeneralTemplate24" << 32850 << QByteArray("Kez V1.15")
                                         << QStringList{"00", "06", "0a", "04", "08"} << false;
        QTest::newRow("GT24 32850 1.16") << "GeneralTemplate24" << 32850 << QByteArray("Kez V1.16")
                                         << QStringList{"00", "06", "0a", "04", "08", "bc01", "bc00"} << true;
        // Version 9.00 shows that this page keeps the enable form however high the firmware is.
        // The row for GeneralTemplate43 does the same.
        QTest::newRow("GT25 32836") << "GeneralTemplate25" << 32836 << QByteArray("Kez V9.00") << enableReads << false;
        QTest::newRow("GT28 32901 1.27") << "GeneralTemplate28" << 32901 << QByteArray("Kez V1.27")
                                         << QStringList{"04", "08", "96"} << false;
        // The style form's two extra reads come before the screen direction 96, so that read is
        // the last in both forms.
        QTest::newRow("GT28 32901 1.28") << "GeneralTemplate28" << 32901 << QByteArray("Kez V1.28")
                                         << QStringList{"04", "08", "bc01", "bc00", "96"} << true;
        QTest::newRow("GT41 32822 1.26") << "GeneralTemplate41" << 32822 << QByteArray("Kez V1.26") << enableReads
                                         << false;
        QTest::newRow("GT41 32829 1.27") << "GeneralTemplate41" << 32829 << QByteArray("Kez V1.27") << styleReads
                                         << true;
        QTest::newRow("GT43 32838") << "GeneralTemplate43" << 32838 << QByteArray("Kez V9.00") << enableReads << false;
        // Then the room brightness.
        QTest::newRow("GT44 32831 1.34") << "GeneralTemplate44" << 32831 << QByteArray("Kez V1.34")
                                         << enableReads + QStringList{"14"} << false;
        QTest::newRow("GT44 32831 1.35") << "GeneralTemplate44" << 32831 << QByteArray("Kez V1.35")
                                         << styleReads + QStringList{"14"} << true;
        // The limit varies by type within one page: 0x803C at 1.44 still has the enable form and
        // 0x804F at 1.45 the style form, whereas 0x8054 changes between 1.27 and 1.28.
        QTest::newRow("GT39 0x803C 1.44") << "GeneralTemplate39" << 0x803C << QByteArray("Kez V1.44") << enableReads
                                          << false;
        QTest::newRow("GT39 0x804F 1.45") << "GeneralTemplate39" << 0x804F << QByteArray("Kez V1.45") << styleReads
                                          << true;
        QTest::newRow("GT39 0x8054 1.27") << "GeneralTemplate39" << 0x8054 << QByteArray("Kez V1.27") << enableReads
                                          << false;
        QTest::newRow("GT39 0x8054 1.28") << "GeneralTemplate39" << 0x8054 << QByteArray("Kez V1.28") << styleReads
                                          << true;
        // The room controllers and their coupler modules always speak the style form.
        QTest::newRow("GT39 33098 1.00") << "GeneralTemplate39" << 33098 << QByteArray("Kez V1.00")
                                                    << styleReads << true;
        QTest::newRow("GT60 32794") << "GeneralTemplate60" << 32794 << QByteArray("Kez V1.00") << styleReads << true;
        QTest::newRow("GT62 0x8154") << "GeneralTemplate62" << 0x8154 << QByteArray("Kez V1.00") << styleReads
                                     << true;
    }

    void forms()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(QStringList, reads);
        QFETCH(bool, styleForm);
        device->setReply(0xEFFD, firmware);
        std::unique_ptr<ServerGeneralPage> shown = make(page);
        openType = type;
        shown->setDeviceContext(1, 2, type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        shown->show();
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        shown->refresh();
        QVERIFY(waitIdle(shown.get()));
        // A good read says nothing, so an unexpected message shows up here before the widget
        // checks make it harder to explain.
        QCOMPARE(messages(spy), QStringList());
        // Compares order as well as content: an additional read, a missing one or two swapped ones
        // all fail the row.
        QCOMPARE(asked(), reads);
        QVERIFY(ipGroup(shown.get())->isVisible());
        // The box and the radios exclude each other, so each row checks both that its own form is
        // visible and that the other one is hidden.
        QCOMPARE(enableBox(shown.get())->isVisible(), !styleForm);
        for (int id = 0; id < 3; ++id)
            QCOMPARE(style(shown.get(), id)->isVisible(), styleForm);
        QCOMPARE(domainCombo(shown.get())->isVisible(), styleForm);
        QGroupBox *dns = group(shown.get(), QStringLiteral("DNS Server Information"));
        // The thermostat has no DNS group at all.
        QCOMPARE(dns != nullptr, page != "GeneralTemplate25" && page != "GeneralTemplate43");
        if (dns)
            QCOMPARE(dns->isVisible(), styleForm);
        // Every DNS edit and server combo takes only what can become an address.
        QList<const QValidator *> checked{serverCombo(shown.get())->lineEdit()->validator()};
        if (dns)
            checked << edits(shown.get(), "DNS Server Information").at(0)->validator();
        for (const QValidator *validator : checked) {
            QVERIFY(validator);
            for (const auto &[text, state] : {std::pair{"300.1.2.3", QValidator::Invalid},
                                              std::pair{"abc", QValidator::Invalid},
                                              std::pair{"1.2.3.4.5", QValidator::Invalid},
                                              std::pair{"10.0.0.9", QValidator::Acceptable}}) {
                // validate takes its text and position by reference and may change them, so each
                // case works on copies of its own.
                QString typed = QString::fromLatin1(text);
                int position = typed.size();
                QCOMPARE(validator->validate(typed, position), state);
            }
        }
        // Read values shown: the alias of the address, the password, the mode.
        QCOMPARE(serverCombo(shown.get())->currentText(), QStringLiteral("Kez Server AUS"));
        QCOMPARE(passwordField(shown.get())->text(), QStringLiteral("1234"));
        if (styleForm) {
            // The last byte of the same reply, 02, is read differently by the two forms: here it
            // selects style 2, the domain name, which disables the server combo. In the enable
            // form below, 02 simply means ticked.
            QVERIFY(style(shown.get(), 2)->isChecked());
            QCOMPARE(domainCombo(shown.get())->currentText(), QStringLiteral("kez.localhost"));
            QVERIFY(domainCombo(shown.get())->isEnabled());
            QVERIFY(!serverCombo(shown.get())->isEnabled());
            QCOMPARE(edits(shown.get(), "DNS Server Information").at(0)->text(), QStringLiteral("10.0.0.1"));
        } else {
            QVERIFY(enableBox(shown.get())->isChecked());
            QVERIFY(serverCombo(shown.get())->isEnabled());
        }
    }

    // Four address bytes are shown dotted; anything else as the device's text.
    void currentAddress_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        QTest::newRow("address") << hex("04f8c0a8010a") << "192.168.1.10";
        QTest::newRow("text") << hex("04f8") + QByteArray("<b>no link</b>") << "<b>no link</b>";
        QTest::newRow("five bytes") << hex("04f8") + QByteArray("abcde") << "abcde";
        QTest::newRow("nothing") << hex("04f8") << "";
    }

    void currentAddress()
    {
        QFETCH(QByteArray, reply);
        // Replaced before open, since open runs job 1 at once.
        replies[0x04] = reply;
        std::unique_ptr<ServerGeneralPage> shown = open("GeneralTemplate25", 32836, "Kez V1.00");
        auto *value = qobject_cast<QLabel *>(cell(ipGroup(shown.get()), 0, 1));
        QVERIFY(value);
        QTEST(value->text(), "shown");
        // Plain text makes the label show "<b>no link</b>" literally instead of rendering what the
        // device sent as markup.
        QCOMPARE(value->textFormat(), Qt::PlainText);
    }

    // An address without an alias is added once to the list and selected.
    void unknownAddressAppendedOnce()
    {
        replies[0x08] = hex("08f8 7f000063 1770 00000000 01");
        std::unique_ptr<ServerGeneralPage> shown = open("GeneralTemplate25", 32836, "Kez V1.00");
        QComboBox *combo = serverCombo(shown.get());
        // Counted after the first read, so the appended address is already included. The second
        // read must find it in the list and leave the count unchanged.
        const int count = combo->count();
        QCOMPARE(combo->currentText(), QStringLiteral("127.0.0.99"));
        QCOMPARE(combo->itemText(count - 1), QStringLiteral("127.0.0.99"));
        shown->refresh();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(combo->count(), count);
        QCOMPARE(combo->currentText(), QStringLiteral("127.0.0.99"));
        QCOMPARE(passwordField(shown.get())->text(), QString());
    }

    // What a server Save sends: the port as read, the rest from the widgets,
    // each record at its full length (23 and 61).
    void serverSaves_data()
    {
        // The expected records start with the length byte as sent() gives it. The server record
        // has length 0x17, 23 for 12 bytes of content. The domain record has 0x3d, 61 for 50
        // bytes: BD 01 and the 48 of the name, padded with zeros.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("styleId");      // -1: leave; else click it
        QTest::addColumn<int>("enable");       // -1: leave; else set
        QTest::addColumn<QString>("server");   // "-": leave
        QTest::addColumn<QString>("password"); // "-": leave
        QTest::addColumn<QString>("domain");   // "-": leave
        QTest::addColumn<QList<QByteArray>>("sent");
        const QByteArray domain = hex("3d bd01") + QByteArray("kez.localhost") + QByteArray(35, '\0');
        QTest::newRow("enable form unchanged")
            << "GeneralTemplate25" << 32836 << -1 << -1 << "-" << "-" << "-"
            << QList<QByteArray>{hex("17 09 7f000015 1770 31323334 02")};
        // The alias "Asia" goes out as its address, 7f000016 for 127.0.0.22. An emptied password
        // becomes four zero bytes and the unticked box 00. Ticked, the box sends 02, as the next
        // row shows.
        QTest::newRow("enable form changed")
            << "GeneralTemplate25" << 32836 << -1 << 0 << "Asia" << "" << "-"
            << QList<QByteArray>{hex("17 09 7f000016 1770 00000000 00")};
        // Numbers missing at the end count as zero: "192.168." is accepted and sent as c0a80000.
        // The DNS field is stricter and refuses an address with fewer than four numbers.
        QTest::newRow("enable form typed address with a trailing dot")
            << "GeneralTemplate25" << 32836 << -1 << 1 << "192.168." << "abcd" << "-"
            << QList<QByteArray>{hex("17 09 c0a80000 1770 61626364 02")};
        QTest::newRow("style form unchanged")
            << "GeneralTemplate21" << 32907 << -1 << -1 << "-" << "-" << "-"
            << QList<QByteArray>{hex("17 09 7f000015 1770 31323334 02"), domain};
        // With style 0 neither text is required. Both records are still sent, the address as zeros
        // and the domain as 48 zero bytes, whereas styles 1 and 2 refuse an empty text of their
        // own.
        QTest::newRow("style form disabled, texts emptied")
            << "GeneralTemplate28" << 32902 << 0 << -1 << "" << "-" << ""
            << QList<QByteArray>{hex("17 09 00000000 1770 31323334 00"), hex("3d bd01") + QByteArray(48, '\0')};
        // 47 letters and an e with acute make 49 bytes in UTF-8, one too many. Cutting at 48 would
        // split the last character, so it is dropped whole and a zero fills its place.
        QTest::newRow("style form static address, domain cut at 48 bytes")
            << "GeneralTemplate23" << 32909 << 1 << -1 << "Asia" << "-" << QString(47, QLatin1Char('a')) + "\u00e9"
            << QList<QByteArray>{hex("17 09 7f000016 1770 31323334 01"),
                                 hex("3d bd01") + QByteArray(47, 'a') + QByteArray(1, '\0')};
        QTest::newRow("dimmer style form, static address")
            << "GeneralTemplate24" << 32850 << 1 << -1 << "Asia" << "-" << "-"
            << QList<QByteArray>{hex("17 09 7f000016 1770 31323334 01"), domain};
        QTest::newRow("gateway static address")
            << "GeneralTemplate80" << 32949 << 1 << -1 << "Asia" << "-" << "-"
            << QList<QByteArray>{hex("17 09 7f000016 1770 31323334 01"), domain};
        QTest::newRow("older gateway unchanged")
            << "GeneralTemplate57" << 0x80AF << -1 << -1 << "-" << "-" << "-"
            << QList<QByteArray>{hex("17 09 7f000015 1770 31323334 02"), domain};
    }

    void serverSaves()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(int, styleId);
        QFETCH(int, enable);
        QFETCH(QString, server);
        QFETCH(QString, password);
        QFETCH(QString, domain);
        QFETCH(QList<QByteArray>, sent);
        // Style rows need firmware that has the form: 1.28 for GeneralTemplate28, while 3.25 is
        // what the switches need. The pages with the enable form ignore the version here.
        std::unique_ptr<ServerGeneralPage> shown = open(page, type, page == "GeneralTemplate28" ? "Kez V1.28" : "Kez V3.25");
        // Typed first: the box unticked leaves the texts disabled.
        typeInto(shown.get(), styleId, server, password, domain);
        // A click toggles the box, so it is made only when the state differs from the one the row
        // wants.
        if (enable >= 0 && enableBox(shown.get())->isChecked() != (enable == 1))
            PageFixture::clickBox(enableBox(shown.get()));
        QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
        // The requests of job 1 are dropped here, so that what is compared below comes from the
        // Save alone.
        device->clearRequests();
        button(shown.get(), ipGroup(shown.get())->title())->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(said), QStringList{"Success!"});
        // The fetched column named sent hides the method of that name, hence the explicit this.
        QList<QByteArray> got = this->sent();
        for (QByteArray &request : got)
            request = request.toHex();
        for (QByteArray &request : sent)
            request = request.toHex();
        QCOMPARE(got, sent);
    }

    // The style form's Save stopped while its server write awaits its
    // answer: the domain write after it goes out neither, and both are
    // named as not sent.
    void serverSaveStopped_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::newRow("style form") << "GeneralTemplate21" << 32907;
        QTest::newRow("gateway") << "GeneralTemplate80" << 32949;
    }

    void serverSaveStopped()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        std::unique_ptr<ServerGeneralPage> shown = open(page, type, "Kez V3.25");
        // Typing a server makes typeInto click style 1, and -1 leaves it there. The record that
        // gets stuck therefore ends in 01 although the page was read with 02.
        typeInto(shown.get(), -1, QStringLiteral("Asia"), QStringLiteral("-"), QStringLiteral("-"));
        QSignalSpy said(shown.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        // Holds back the answer to the server record only, 0x2024 with sub-command 09. The size is
        // tested first because a request without content has no byte 25 to look at.
        device->setHoldWhen([](const QByteArray &request) {
            return request.size() > 25 && uchar(request.at(21)) == 0x20 && uchar(request.at(22)) == 0x24
                   && uchar(request.at(25)) == 0x09;
        });
        button(shown.get(), ipGroup(shown.get())->title())->click();
        // The stop must come while the write is waiting, so the test waits until the device really
        // holds the request. Stopping earlier would test a save that had not begun.
        QTRY_COMPARE(device->heldCount(), 1);
        shown->stopByUser();
        // Dropped and not released, so the server write never gets an answer. With the hold lifted
        // after it, a domain write sent by mistake would be answered normally and show up in the
        // list below.
        device->dropHeld();
        device->setHoldWhen(nullptr);
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(said), QStringList{"The save was interrupted, please read the device again! Not Sent: "
                                             "Save Server Information, Save Domain Name"});
        QList<QByteArray> got = this->sent();
        for (QByteArray &request : got)
            request = request.toHex();
        // One request, the server record that had already gone out when the stop came. The message
        // still names it as not sent, because its answer was never received.
        QCOMPARE(got, QList<QByteArray>{hex("17 09 7f000016 1770 31323334 01").toHex()});
    }

    // The server's reply kept on its way: its enable box takes no click
    // until the reply has landed, then it does.
    void serverTakesNoInputWhileItsReadIsOnItsWay()
    {
        // The page is set up by hand, as open would wait for the read to finish and this test has
        // to look at the page in the middle of it.
        device->setReply(0xEFFD, QByteArray("Kez V3.25"));
        openType = 32836;
        std::unique_ptr<ServerGeneralPage> page = make(QStringLiteral("GeneralTemplate25"));
        page->setDeviceContext(1, 2, 32836, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page->resize(1200, 900);
        page->show();
        // Sub-command 04 is the first read of the server block. While its answer is held, the
        // record 08 that fills the box has not even been asked for.
        device->setHoldWhen([](const QByteArray &request) {
            return request.size() > 25 && uchar(request.at(21)) == 0x20 && uchar(request.at(22)) == 0x24
                   && uchar(request.at(25)) == 0x04;
        });
        page->refresh();
        QTRY_COMPARE(device->heldCount(), 1);
        QCheckBox *box = enableBox(page.get());
        const bool before = box->isChecked();
        QVERIFY(!box->isEnabled());
        // The click is made on purpose on a disabled box. Checking the state afterwards proves
        // that no input gets in that the arriving reply would then overwrite.
        PageFixture::clickBox(box);
        QCOMPARE(box->isChecked(), before);
        // The hold is taken away and the waiting answer let through, so job 1 goes on with 08 and
        // the reads behind it until the page is idle.
        device->setHoldWhen(nullptr);
        device->releaseHeld();
        QVERIFY(waitIdle(page.get()));
        QVERIFY(box->isEnabled());
        // Compares against the state the read left and not a fixed value: what matters is that one
        // click now toggles the box.
        const bool landed = box->isChecked();
        PageFixture::clickBox(box);
        QCOMPARE(box->isChecked(), !landed);
    }

    // Inputs refused before anything is sent.
    void serverRefusals_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("styleId");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("said");
        const QString length = passwordLength;
        const QString noServer = QStringLiteral("Please input server ip address!");
        // Lengths from one to three are refused, while an empty password is valid and appears
        // among the saves. These cases start from a page that was read well, so the refusal can
        // only come from the text.
        QTest::newRow("two characters") << "GeneralTemplate25" << -1 << "-" << "12" << "-" << length;
        QTest::newRow("three characters") << "GeneralTemplate25" << -1 << "-" << "123" << "-" << length;
        const QString printable = passwordPrintable;
        // Four characters, so the length check passes and the check of the characters decides. The
        // accented letter would take two bytes in UTF-8 and no longer fit the field of four.
        QTest::newRow("not printable ASCII") << "GeneralTemplate25" << -1 << "-" << "ab\u00e9c" << "-" << printable;
        QTest::newRow("control character") << "GeneralTemplate25" << -1 << "-" << "ab\tc" << "-" << printable;
        // The field's validator would not let this be typed, so enter puts it there with setText.
        // The page itself must still refuse it, with the same words as for an empty address.
        QTest::newRow("number above 255") << "GeneralTemplate25" << -1 << "300.1.2.3" << "-" << "-" << noServer;
        QTest::newRow("no address") << "GeneralTemplate25" << -1 << "" << "-" << "-" << noServer;
        // An empty address is refused under style 1, and an empty name under style 2 in the next
        // row. The text of the style not chosen is not asked for.
        QTest::newRow("static without address") << "GeneralTemplate21" << 1 << "" << "-" << "-" << noServer;
        QTest::newRow("domain without name")
            << "GeneralTemplate21" << 2 << "-" << "-" << "" << QStringLiteral("Please input domain name!");
        // The gateways ask first, then check.
        QTest::newRow("gateway static without address") << "GeneralTemplate80" << 1 << "" << "-" << "-" << noServer;
        // Style 0 waives the address and the name but not the password, which is checked whatever
        // the style.
        QTest::newRow("gateway password of three") << "GeneralTemplate80" << 0 << "-" << "abc" << "-" << length;
        QTest::newRow("older gateway domain without name")
            << "GeneralTemplate57" << 2 << "-" << "-" << "" << QStringLiteral("Please input domain name!");
    }

    void serverRefusals()
    {
        QFETCH(QString, page);
        QFETCH(int, styleId);
        QFETCH(QString, server);
        QFETCH(QString, password);
        QFETCH(QString, domain);
        const std::map<QString, int> types{
            {"GeneralTemplate25", 32836}, {"GeneralTemplate57", 0x80AF}, {"GeneralTemplate80", 32949}};
        // Pages not in the small map are GeneralTemplate21, opened as 32907, where 3.25 gives the
        // style form. The gateways ask their question before checking; init left the answer at
        // Yes, so their refusals are reached.
        std::unique_ptr<ServerGeneralPage> shown =
            open(page, types.count(page) ? types.at(page) : 32907, "Kez V3.25");
        typeInto(shown.get(), styleId, server, password, domain);
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(shown.get(), ipGroup(shown.get())->title())->click();
        QVERIFY(waitIdle(shown.get()));
        QFETCH(QString, said);
        QCOMPARE(messages(spy), QStringList{said});
        QVERIFY(sent().isEmpty());
    }

    // The server record as read: the port high byte first, kept and sent
    // back; the password's bytes one character each, sent back as read;
    // a typed password must be four printable ASCII characters.
    void serverPasswordAndPort_data()
    {
        // The port is two bytes, high byte first: 1f90 is 0x1f * 256 + 0x90 = 8080. Password bytes
        // map to one character each, so e9 is shown as an e with acute, and an untouched password
        // goes back byte for byte even if it could not be typed.
        QTest::addColumn<QByteArray>("port");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("portShown");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");   // "-": leave
        QTest::addColumn<QString>("said");
        QTest::addColumn<QByteArray>("sent"); // the 0x09 record, empty for none
        const QString printable = passwordPrintable;
        const QString length = passwordLength;
        QTest::newRow("port 8080, byte above 0x7F sent back")
            << hex("1f90") << hex("6162e963") << 8080 << QStringLiteral("ab\u00e9c") << "-" << "Success!"
            << hex("17 09 7f000015 1f90 6162e963 02");
        QTest::newRow("port 6001, control byte sent back")
            << hex("1771") << hex("61620763") << 6001 << QStringLiteral("ab\u0007c") << "-" << "Success!"
            << hex("17 09 7f000015 1771 61620763 02");
        // Once the field is typed in, the new text replaces the bytes that were read: "wxyz" is
        // sent as 7778797a.
        QTest::newRow("typed over a byte above 0x7F")
            << hex("1f90") << hex("6162e963") << 8080 << QStringLiteral("ab\u00e9c") << "wxyz" << "Success!"
            << hex("17 09 7f000015 1f90 7778797a 02");
        QTest::newRow("emptied") << hex("1f90") << hex("6162e963") << 8080 << QStringLiteral("ab\u00e9c") << ""
                                 << "Success!" << hex("17 09 7f000015 1f90 00000000 02");
        QTest::newRow("typed above 0x7F") << hex("1770") << hex("31323334") << 6000 << "1234" << "12\u00e94"
                                          << printable << QByteArray();
        QTest::newRow("typed three") << hex("1770") << hex("6162e963") << 6000 << QStringLiteral("ab\u00e9c")
                                     << "abc" << length << QByteArray();
    }

    void serverPasswordAndPort()
    {
        QFETCH(QByteArray, port);
        QFETCH(QByteArray, password);
        QFETCH(QString, typed);
        QFETCH(QByteArray, sent);
        // Assembles a full server record around the row's port and password; address and mode stay
        // at the usual values.
        replies[0x08] = hex("08f8 7f000015") + port + password + hex("02");
        std::unique_ptr<ServerGeneralPage> shown = open("GeneralTemplate25", 32836, "Kez V1.00");
        // The port is taken from the server block and not from a widget, then checked again inside
        // the record the Save sends, to prove that it survives the round trip.
        QTEST(int(shown->serverBlock()->port()), "portShown");
        QTEST(passwordField(shown.get())->text(), "shown");
        typeInto(shown.get(), -1, "-", typed, "-");
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(shown.get(), ipGroup(shown.get())->title())->click();
        QVERIFY(waitIdle(shown.get()));
        QFETCH(QString, said);
        QCOMPARE(messages(spy), QStringList{said});
        QCOMPARE(hexOf(this->sent()), sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{sent.toHex()});
    }

    // A password read with a byte a user cannot type, a save of another,
    // then a text typed: a touched password goes out as typed (UTF-8), so it
    // is judged as typed, also when typed back to exactly what the read
    // showed (0xE9 would go out as C3 A9: another password).
    void serverPasswordAfterSave_data()
    {
        // Separates "as read" from "looks as read". The untouched byte e9 would go back as it is,
        // but the same character typed counts as a new password and must be printable ASCII, so it
        // is refused. The last row shows that a valid text can still be saved afterwards.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QByteArray>("sent"); // the 0x09 record, empty for none
        QTest::newRow("GeneralTemplate4 typed back to the read")
            << "GeneralTemplate4" << 0x802D << QByteArray("Kez V1.4") << QStringLiteral("Ab\u00e9z")
            << QString(passwordPrintable) << QByteArray();
        QTest::newRow("GeneralTemplate25 typed back to the read")
            << "GeneralTemplate25" << 32836 << QByteArray("Kez V1.00") << QStringLiteral("Ab\u00e9z")
            << QString(passwordPrintable) << QByteArray();
        QTest::newRow("GeneralTemplate4 another byte above 0x7F")
            << "GeneralTemplate4" << 0x802D << QByteArray("Kez V1.4") << QStringLiteral("Ab\u00e9y")
            << QString(passwordPrintable) << QByteArray();
        QTest::newRow("GeneralTemplate4 the saved one again")
            << "GeneralTemplate4" << 0x802D << QByteArray("Kez V1.4") << "ab c" << "Success!"
            << hex("17 09 7f000015 1770 61622063 02");
    }

    void serverPasswordAfterSave()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(QString, typed);
        QFETCH(QByteArray, sent);
        // 4162e97a reads as "Ab", an e with acute and "z", which the keyboard rule would not
        // accept.
        replies[0x08] = hex("08f8 7f000015 1770 4162e97a 02");
        std::unique_ptr<ServerGeneralPage> shown = open(page, type, firmware);
        QCOMPARE(passwordField(shown.get())->text(), QStringLiteral("Ab\u00e9z"));
        // A space is printable ASCII, so "ab c" is valid and goes out as 61622063. This save makes
        // the page hold a password other than the one first read.
        typeInto(shown.get(), -1, "-", "ab c", "-");
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        button(shown.get(), ipGroup(shown.get())->title())->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        typeInto(shown.get(), -1, "-", typed, "-");
        spy.clear();
        device->clearRequests();
        button(shown.get(), ipGroup(shown.get())->title())->click();
        QVERIFY(waitIdle(shown.get()));
        QFETCH(QString, said);
        QCOMPARE(messages(spy), QStringList{said});
        const QList<QByteArray> got = hexOf(this->sent());
        // Only the first 0x2024 record is compared. The server record comes first, and
        // GeneralTemplate4 sends its domain record after it, which this test is not about.
        QCOMPARE(got.mid(0, 1), sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{sent.toHex()});
    }

    // The DNS change: its text checked first, then the warning, then the
    // unlock password; only then is [BD 00 a b c d] sent (length 17).
    void dnsSave_data()
    {
        // The columns follow the order of the steps. Text that fails gives a message and no
        // dialog; a declined warning is silent and opens none; a wrong password opens the dialog
        // but sends nothing. The length 0x11 is 17: the record's six bytes, BD 00 and the address,
        // plus 11.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<bool>("dialogShown");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("empty") << "GeneralTemplate21" << "" << int(QMessageBox::Yes) << "Qwv70863"
                               << QStringList{"Please input dns server!"} << false << QByteArray();
        QTest::newRow("number above 255") << "GeneralTemplate21" << "300.1.2.3" << int(QMessageBox::Yes)
                                          << "Qwv70863" << QStringList{"Please input a valid dns server!"} << false
                                          << QByteArray();
        // All four numbers are required here, unlike the server address, where "192.168." is
        // filled up with zeros.
        QTest::newRow("three numbers") << "GeneralTemplate21" << "10.0.0" << int(QMessageBox::Yes) << "Qwv70863"
                                       << QStringList{"Please input a valid dns server!"} << false << QByteArray();
        QTest::newRow("warning declined") << "GeneralTemplate21" << "10.0.0.9" << int(QMessageBox::No) << "Qwv70863"
                                          << QStringList() << false << QByteArray();
        // The unlock text must match in letter case too. A wrong one produces no message on the
        // page, just no request.
        QTest::newRow("wrong password") << "GeneralTemplate21" << "10.0.0.9" << int(QMessageBox::Yes) << "qwv70863"
                                        << QStringList() << true << QByteArray();
        QTest::newRow("unlocked") << "GeneralTemplate21" << "10.0.0.9" << int(QMessageBox::Yes) << "Qwv70863"
                                  << QStringList{"Success!"} << true << hex("11 bd00 0a000009");
        // The other switches, the dimmer, the OLED thermostat and the Wi-Fi
        // sensors check their DNS text the same way before the same record.
        const QStringList bad{"300.1.2.3", "abc"};
        // Each page in the list gets three rows: two texts that are refused and one change that
        // goes through. addRow formats the names so that a failing row tells its page and text.
        for (const char *page : {"GeneralTemplate22", "GeneralTemplate23", "GeneralTemplate24", "GeneralTemplate28",
                                 "GeneralTemplate41", "GeneralTemplate44"}) {
            for (const QString &text : bad)
                QTest::addRow("%s %s", page, qPrintable(text))
                    << page << text << int(QMessageBox::Yes) << "Qwv70863"
                    << QStringList{"Please input a valid dns server!"} << false << QByteArray();
            QTest::addRow("%s unlocked", page) << page << "10.0.0.9" << int(QMessageBox::Yes) << "Qwv70863"
                                               << QStringList{"Success!"} << true << hex("11 bd00 0a000009");
        }
        // The network module: the same warning and unlock before the same record.
        QTest::newRow("GT83 empty") << "GeneralTemplate83" << "" << int(QMessageBox::Yes) << "Qwv70863"
                                    << QStringList{"Please input dns server!"} << false << QByteArray();
        QTest::newRow("GT83 warning declined") << "GeneralTemplate83" << "10.0.0.9" << int(QMessageBox::No)
                                               << "Qwv70863" << QStringList() << false << QByteArray();
        QTest::newRow("GT83 wrong password") << "GeneralTemplate83" << "10.0.0.9" << int(QMessageBox::Yes)
                                             << "qwv70863" << QStringList() << true << QByteArray();
        QTest::newRow("GT83 unlocked") << "GeneralTemplate83" << "10.0.0.9" << int(QMessageBox::Yes) << "Qwv70863"
                                       << QStringList{"Success!"} << true << hex("11 bd00 0a000009");
        // The gateways: the same order, the same record.
        QTest::newRow("gateway warning declined") << "GeneralTemplate80" << "10.0.0.9" << int(QMessageBox::No)
                                                  << "Qwv70863" << QStringList() << false << QByteArray();
        QTest::newRow("gateway wrong password") << "GeneralTemplate80" << "10.0.0.9" << int(QMessageBox::Yes)
                                                << "Qwv7086" << QStringList() << true << QByteArray();
        QTest::newRow("gateway unlocked") << "GeneralTemplate80" << "192.168.1.20" << int(QMessageBox::Yes)
                                          << "Qwv70863" << QStringList{"Success!"} << true << hex("11 bd00 c0a80114");
        QTest::newRow("older gateway unlocked") << "GeneralTemplate57" << "8.8.4.4" << int(QMessageBox::Yes)
                                                << "Qwv70863" << QStringList{"Success!"} << true << hex("11 bd00 08080404");
    }

    void dnsSave()
    {
        QFETCH(QString, page);
        QFETCH(QString, text);
        QFETCH(int, question);
        QFETCH(QString, password);
        QFETCH(QStringList, said);
        QFETCH(bool, dialogShown);
        QFETCH(QByteArray, sent);
        // Each type is paired with firmware 3.25, new enough for the style form on the listed
        // pages. In the enable form the DNS Save does nothing, so a type or version without it
        // would make these rows meaningless.
        const std::map<QString, int> types{{"GeneralTemplate21", 32907}, {"GeneralTemplate22", 32908},
                                           {"GeneralTemplate23", 32909}, {"GeneralTemplate24", 32850},
                                           {"GeneralTemplate28", 32901}, {"GeneralTemplate41", 32829},
                                           {"GeneralTemplate44", 32831}, {"GeneralTemplate57", 0x80AF},
                                           {"GeneralTemplate80", 32949}, {"GeneralTemplate83", 33102}};
        std::unique_ptr<ServerGeneralPage> shown = open(page, types.at(page), "Kez V3.25");
        enter(edits(shown.get(), "DNS Server Information").at(0), text);
        answer = QMessageBox::StandardButton(question);
        device->clearRequests();
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        bool dialogSeen = false;
        // Answers the unlock dialog once it runs; owned by this row.
        QObject rowScope;
        QTimer poll(&rowScope);
        // The timer still fires while the modal dialog runs its own event loop, which is how the
        // test gets to answer it. The lambda uses locals by reference; timer and connection end
        // with this row, so it cannot be called after they are gone.
        connect(&poll, &QTimer::timeout, &rowScope, [&] {
            auto *unlock = qobject_cast<DNSUnlockPasswordDlg *>(QApplication::activeModalWidget());
            if (!unlock)
                return;
            // Stopped on the first sight of the dialog, so the password is entered once and not
            // again with each tick.
            poll.stop();
            dialogSeen = true;
            unlock->passwordField()->setText(password);
            unlock->pushButtonOk_clicked();
            // A refused password can leave the dialog open. It is closed here because otherwise
            // its loop would go on and the row would not end.
            if (unlock->isVisible())
                unlock->close();
        });
        poll.start(10);
        button(shown.get(), "DNS Server Information")->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(dialogSeen, dialogShown);
        QCOMPARE(messages(spy), said);
        // value(0) gives an empty array when nothing was sent, so the rows that expect no request
        // compare equal. The count on the next line then excludes a second one.
        QCOMPARE(this->sent().value(0).toHex(), sent.toHex());
        QCOMPARE(this->sent().size(), sent.isEmpty() ? 0 : 1);
    }

    // In the enable form the DNS Save does nothing at all.
    void dnsSaveSilentInEnableForm()
    {
        // Firmware 1.27 is the last tried with the enable form on this page. The DNS group is
        // hidden there, so the click goes to a button a user cannot see, and the page must stay
        // silent, without a message or a request.
        std::unique_ptr<ServerGeneralPage> shown = open("GeneralTemplate28", 32901, "Kez V1.27");
        PageFixture::typeInto(edits(shown.get(), "DNS Server Information").at(0), QStringLiteral("10.0.0.9"));
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(shown.get(), "DNS Server Information")->click();
        QVERIFY(waitIdle(shown.get()));
        QVERIFY(spy.isEmpty());
        QVERIFY(device->requests().isEmpty());
    }

    // A failed server read ends job 1 before the luminance (and the screen
    // direction), and its Save is refused: nothing the device never gave
    // is written.
    void failedServerReadStops_data()
    {
        // Two kinds of failure: F5 in place of the status F8, and a reply that is too short.
        // 08f87f0000151770 stops after the port and lacks password and mode; bc000a00 has two of
        // the four address bytes. The wording of the message differs between the pages.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("said");
        QTest::newRow("GT25 server refused") << "GeneralTemplate25" << 32836 << 0x08 << hex("08f5")
                                             << "Failed To Get Server Ip Address!";
        QTest::newRow("GT25 server short") << "GeneralTemplate25" << 32836 << 0x08 << hex("08f87f0000151770")
                                           << "Failed To Get Server Ip Address!";
        QTest::newRow("GT28 current address refused") << "GeneralTemplate28" << 32901 << 0x04 << hex("04f5")
                                                      << "Failed To Get Current Ip Address!";
        QTest::newRow("GT28 server information refused") << "GeneralTemplate28" << 32901 << 0x08 << hex("08f5")
                                                         << "Failed To Get Server Information!";
        QTest::newRow("GT28 DNS short") << "GeneralTemplate28" << 32901 << 0xBC00 << hex("bc000a00")
                                        << "Failed To Get DNS Server!";
    }

    void failedServerReadStops()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(int, sub);
        QFETCH(QByteArray, reply);
        QFETCH(QString, said);
        replies[sub] = reply;
        // 1.30 gives GeneralTemplate28 its style form, so the DNS record is asked for and can
        // fail. GeneralTemplate25 keeps the enable form on this version too.
        device->setReply(0xEFFD, "Kez V1.30");
        std::unique_ptr<ServerGeneralPage> shown = make(page);
        openType = type;
        shown->setDeviceContext(1, 2, type, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        shown->show();
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        shown->refresh();
        QVERIFY(waitIdle(shown.get()));
        // Exactly one message: job 1 ends at the first failure, and the reads after it do not add
        // complaints of their own.
        QCOMPARE(messages(spy), QStringList{said});
        // These reads come after the server block, the luminance as 0xE010 and the screen
        // direction as sub-command 96. Neither may be asked for after the block has failed.
        QCOMPARE(device->requestCount(0xE010), 0);
        QVERIFY(!asked().contains(QStringLiteral("96")));
        spy.clear();
        device->clearRequests();
        // A server save needs its read (the DNS read failing leaves the
        // server record read, so only that row may save).
        if (sub != 0xBC00) {
            button(shown.get(), "IP Address")->click();
            QVERIFY(waitIdle(shown.get()));
            QCOMPARE(messages(spy), QStringList{notRead});
        }
        if (QGroupBox *dns = group(shown.get(), "DNS Server Information")) {
            spy.clear();
            // A valid address is typed so that the refusal can only come from the missing read and
            // not from the check of the text. The DNS record is the last of the block, so it is
            // unread in each of the rows where the group exists.
            PageFixture::typeInto(edits(shown.get(), "DNS Server Information").at(0), QStringLiteral("10.0.0.9"));
            button(shown.get(), "DNS Server Information")->click();
            QVERIFY(waitIdle(shown.get()));
            QCOMPARE(messages(spy), QStringList{notRead});
            Q_UNUSED(dns)
        }
        // Covers both Save attempts, as the list was cleared before the first one.
        QVERIFY(device->requests().isEmpty());
    }

    // The OLED thermostat's screen direction: 0 is horizontal, 1 vertical;
    // a code neither names is said as read, neither ticked; a Save sends
    // [97 d] in a request of length 13.
    void screenDirection_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("named");
        QTest::newRow("0") << hex("96f800") << false << true;
        QTest::newRow("1") << hex("96f801") << true << true;
        QTest::newRow("2") << hex("96f802") << false << false;
        QTest::newRow("FF") << hex("96f8ff") << false << false;
    }

    void screenDirection()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, vertical);
        replies[0x96] = reply;
        // Firmware 1.27 has the enable form; the screen direction is read and saved there just as
        // well.
        std::unique_ptr<ServerGeneralPage> shown = open("GeneralTemplate28", 32901, "Kez V1.27");
        QGroupBox *box = group(shown.get(), "Screen Direction Setting");
        QList<QRadioButton *> radios = box->findChildren<QRadioButton *>();
        QCOMPARE(radios.size(), 2);
        QCOMPARE(radios.at(0)->text(), QStringLiteral("Horizantal"));
        QFETCH(bool, named);
        // Both radios are checked because an unknown code must leave both unticked. For FF neither
        // expression is true, while for 01 the second radio alone is.
        QCOMPARE(radios.at(1)->isChecked(), named && vertical);
        QCOMPARE(radios.at(0)->isChecked(), named && !vertical);
        // Clicks the direction that was not read, so the Save has something to change: read as 1,
        // it sends 9700. The two unknown codes have vertical false and therefore choose vertical,
        // 9701.
        PageFixture::clickBox(radios.at(vertical ? 0 : 1));
        device->clearRequests();
        button(shown.get(), "Screen Direction Setting")->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(sent().value(0).toHex(), (vertical ? hex("0d 9700") : hex("0d 9701")).toHex());
    }
    // The room control unit with a LAN port: before 1.4 the server goes in
    // three records with their CRC over 0x201C, from 1.4 in the 0x2024
    // records; the LAN interface follows in both. The network module has
    // the 0x2024 records on every firmware.
    void roomControlUnitNetwork_data()
    {
        // Before 1.4 each save's sub-command is its read's plus one: address and port 04/05,
        // password 06/07, enable 0E/0F. The first two end in a CRC, and since the values go back
        // unchanged, the expected CRC is the one in the reply. 1.39 is the older firmware here:
        // versions compare as numbers and 1.4 is larger.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<QList<QByteArray>>("saved");
        const QStringList styleReads{"2024/08", "2024/bc01", "2024/bc00", "201c/08", "201c/0a", "201c/0c"};
        const QList<QByteArray> styleSaved{hex("17 09 7f000015 1770 31323334 02"),
                                           hex("3d bd01") + QByteArray("kez.localhost") + QByteArray(35, '\0')};
        QTest::newRow("1.39") << "GeneralTemplate4" << 0x802D << QByteArray("Kez V1.39")
                              << QStringList{"201c/0e", "201c/04", "201c/06", "201c/08", "201c/0a", "201c/0c"}
                              << QList<QByteArray>{hex("14 05 0a000005 1770 8981"), hex("12 07 31323334 d789"),
                                                   hex("0d 0f01")};
        QTest::newRow("1.4") << "GeneralTemplate4" << 0x802D << QByteArray("Kez V1.4") << styleReads << styleSaved;
        QTest::newRow("GT83 1.00") << "GeneralTemplate83" << 33102 << QByteArray("Kez V1.00") << styleReads
                                   << styleSaved;
        QTest::newRow("GT83 1.39") << "GeneralTemplate83" << 33102 << QByteArray("Kez V1.39") << styleReads
                                   << styleSaved;
    }

    void roomControlUnitNetwork()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, firmware);
        QFETCH(QStringList, reads);
        QFETCH(QList<QByteArray>, saved);
        // Serves both generations: the first three entries are asked for before 1.4 only, the LAN
        // entries on each version. The saves have no entries and are answered by their echo.
        std::map<int, QByteArray> old{{0x0E, hex("0e01")},
                                      {0x04, hex("04 0a000005 1770 8981")},
                                      {0x06, hex("06 31323334 d789")},
                                      {0x08, hex("08c0a801c8ffffff00c0a80101b166")},
                                      {0x0A, hex("0a02")},
                                      {0x0C, hex("0c c0a801c9 ffffff00 c0a80101 0a1b2c3d4e5f")}};
        answer201c(old);
        replies[0x42] = hex("42f801050200");
        device->setResponder(0x2024, [this](const QByteArray &request) {
            const int one = uchar(request.at(25));
            const int two = one << 8 | uchar(request.at(26));
            return replies.count(two) ? replies[two] : replies.count(one) ? replies[one] : QByteArray();
        });
        QStringList said;
        std::unique_ptr<ServerGeneralPage> shown = open(page, type, firmware, said);
        QCOMPARE(said, QStringList());
        // The LAN reads 08, 0a and 0c follow the server's in each row, so the older and the newer
        // way differ only in the first three.
        QCOMPARE(networkAsked(), reads);
        QCOMPARE(edits(shown.get(), "Key Configuration").at(0)->text(), QStringLiteral("1"));
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        // The restart question is answered Yes; the records go out unchanged.
        answer = QMessageBox::Yes;
        device->clearRequests();
        button(shown.get(), "Server Information")->click();
        QVERIFY(waitIdle(shown.get()));
        // sent(0) takes requests of any operation, since the save goes out over 0x201C before 1.4
        // and over 0x2024 from then on. The lengths and sub-commands tell the two apart.
        QCOMPARE(hexOf(sent(0)), hexOf(saved));
        QCOMPARE(messages(spy), QStringList{"Success!"});
    }
    // The room control unit's LAN port: the address record with its CRC,
    // then the protocol (1 DHCP, 2 static); the current address reply names
    // the MAC only when it is long enough to hold it.
    void roomControlUnitLan_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<QString>("macLabel");
        QTest::addColumn<int>("clickRadio"); // -1 none, 0 DHCP, 1 static
        QTest::addColumn<int>("answerButton");
        QTest::addColumn<QList<QByteArray>>("saved");
        // Length 0x1a is 26: 11 and 15 bytes of content, the sub-command, three addresses of four
        // bytes and the check value of two. This record goes first in each save, also under DHCP.
        const QByteArray address = hex("1a 09 c0a801c8 ffffff00 c0a80101 b166");
        // 19 bytes: echo, address, mask and gateway make 13, the MAC six more. left(13) therefore
        // cuts the MAC off entirely and left(18) leaves it one byte short, which must count as no
        // MAC at all.
        const QByteArray mac = hex("0c c0a801c9 ffffff00 c0a80101 0a1b2c3d4e5f");
        // The room control unit's rows keep their names; the network module's say so.
        const std::pair<const char *, int> pages[] = {{"GeneralTemplate4", 0x802D}, {"GeneralTemplate83", 33102}};
        for (const auto &page : pages) {
            const QString prefix = page.second == 33102 ? QStringLiteral("GT83 ") : QString();
            QTest::addRow("%sstatic as read, length 30 names the MAC", qPrintable(prefix))
                << page.first << page.second << mac << "Current MAC:0A-1B-2C-3D-4E-5F" << -1 << int(QMessageBox::Yes)
                << QList<QByteArray>{address, hex("0d 0b02")};
            // Choosing DHCP changes the protocol byte to 01, but the static address record is
            // still sent in front of it.
            QTest::addRow("%sDHCP still sends the address, length 24 keeps the label", qPrintable(prefix))
                << page.first << page.second << mac.left(13) << "" << 0 << int(QMessageBox::Yes)
                << QList<QByteArray>{address, hex("0d 0b01")};
            QTest::addRow("%sone byte short of the MAC keeps the label", qPrintable(prefix))
                << page.first << page.second << mac.left(18) << "" << -1 << int(QMessageBox::Yes)
                << QList<QByteArray>{address, hex("0d 0b02")};
            QTest::addRow("%sNo sends nothing", qPrintable(prefix))
                << page.first << page.second << mac << "Current MAC:0A-1B-2C-3D-4E-5F" << 1 << int(QMessageBox::No)
                << QList<QByteArray>{};
        }
    }

    void roomControlUnitLan()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QByteArray, current);
        QFETCH(QString, macLabel);
        QFETCH(int, clickRadio);
        QFETCH(int, answerButton);
        QFETCH(QList<QByteArray>, saved);
        std::map<int, QByteArray> lan{{0x08, hex("08c0a801c8ffffff00c0a80101b166")},
                                      {0x0A, hex("0a02")},
                                      {0x0C, current},
                                      {0x09, hex("09")},
                                      {0x0B, hex("0b")}};
        answer201c(lan);
        replies[0x42] = hex("42f801050200");
        QStringList said;
        std::unique_ptr<ServerGeneralPage> shown = open(page, type, "Kez V1.4", said);
        QCOMPARE(said, QStringList());
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        const QList<QLineEdit *> fields = edits(shown.get(), "LAN Interface");
        QCOMPARE(fields.value(0)->text(), QStringLiteral("192.168.1.200"));
        QCOMPARE(fields.value(1)->text(), QStringLiteral("255.255.255.0"));
        QCOMPARE(fields.value(2)->text(), QStringLiteral("192.168.1.1"));
        QStringList labels;
        for (QLabel *label : group(shown.get(), "LAN Interface")->findChildren<QLabel *>()) {
            if (label->text().startsWith(QLatin1String("Current MAC:")))
                labels << label->text();
        }
        // value(0) is an empty string when no label matched, so a row without a MAC compares equal
        // to its empty text.
        QCOMPARE(labels.value(0), macLabel);
        // The rest of the current address shows whatever the MAC.
        QStringList addresses;
        for (QLabel *label : group(shown.get(), "LAN Interface")->findChildren<QLabel *>()) {
            if (label->text().startsWith(QLatin1String("Current")) && !label->text().startsWith(QLatin1String("Current MAC:")))
                addresses << label->text();
        }
        QCOMPARE(addresses, QStringList({"Current IP Address:192.168.1.201", "Current Mask:255.255.255.0",
                                         "Current Gateway:192.168.1.1"}));
        const QList<QRadioButton *> radios = group(shown.get(), "LAN Interface")->findChildren<QRadioButton *>();
        // Protocol 02 is the second radio, static. It is checked before the click, so that a click
        // on the same radio is not taken for a successful read.
        QVERIFY(radios.at(1)->isChecked());
        if (clickRadio >= 0)
            PageFixture::clickBox(radios.at(clickRadio));
        answer = QMessageBox::StandardButton(answerButton);
        spy.clear();
        device->clearRequests();
        button(shown.get(), "LAN Interface")->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(hexOf(sent(0)), hexOf(saved));
        // Where no record is expected there is no message either: a No to the question ends the
        // save silently.
        QCOMPARE(messages(spy), saved.isEmpty() ? QStringList() : QStringList{"Success!"});
    }

    // The current address is a report beside the LAN records: read again
    // cut short, it shows no address, while the port's own records, read
    // well, stay editable and their Save sends them.
    void currentAddressCutShowsNoAddress()
    {
        // The responder refers to this map, so the shorter 0C reply set further down is used by
        // the second read without installing anything again.
        std::map<int, QByteArray> lan = staticLan(hex("0a02"));
        answer201c(lan);
        replies[0x42] = hex("42f801050200");
        QStringList said;
        std::unique_ptr<ServerGeneralPage> shown = open("GeneralTemplate4", 0x802D, "Kez V1.4", said);
        // Collects the labels anew on each call, since the second read changes them and a list
        // kept from before would hide that.
        const auto current = [&shown] {
            QStringList out;
            for (QLabel *label : group(shown.get(), "LAN Interface")->findChildren<QLabel *>()) {
                if (label->text().startsWith(QLatin1String("Current")))
                    out << label->text();
            }
            return out;
        };
        QCOMPARE(current().value(0), QStringLiteral("Current IP Address:192.168.1.201"));
        // Three bytes: the echo and the first half of an address, which must not be shown as an
        // address padded with zeros.
        lan[0x0C] = hex("0c c0a8");
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        shown->refresh();
        QVERIFY(waitIdle(shown.get()));
        QCoreApplication::processEvents();
        QCOMPARE(messages(spy), QStringList{"Failed To Get Current Address!"});
        QCOMPARE(current(), QStringList());
        const QList<QLineEdit *> fields = edits(shown.get(), "LAN Interface");
        QCOMPARE(fields.value(0)->text(), QStringLiteral("192.168.1.200"));
        QVERIFY(fields.value(0)->isEnabled());
        spy.clear();
        device->clearRequests();
        answer = QMessageBox::Yes;
        button(shown.get(), "LAN Interface")->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        // Two requests, the address record and the protocol. They depend on the reads 08 and 0A,
        // which succeeded; the failed report 0C does not block them.
        QCOMPARE(sent(0).size(), 2);
    }

    // A LAN mode the radios cannot name (3) is said as read, neither radio
    // ticked, and goes back as held while the user leaves the radios alone;
    // re-entered (DHCP, then static) it goes out as the static code.
    void lanModeHeldOrReentered_data()
    {
        // The code held, 3, goes back only while no radio has been touched. Clicking DHCP and then
        // static ends in a normal choice, 2, and does not return to 3.
        QTest::addColumn<QList<int>>("clicks"); // 0 DHCP, 1 static
        QTest::addColumn<QByteArray>("mode");
        QTest::newRow("untouched") << QList<int>{} << hex("0d 0b03");
        QTest::newRow("static re-entered") << QList<int>{0, 1} << hex("0d 0b02");
        QTest::newRow("DHCP chosen") << QList<int>{0} << hex("0d 0b01");
    }

    void lanModeHeldOrReentered()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QByteArray, mode);
        std::map<int, QByteArray> lan = staticLan(hex("0a03"));
        answer201c(lan);
        replies[0x42] = hex("42f801050200");
        QStringList said;
        std::unique_ptr<ServerGeneralPage> shown = open(QStringLiteral("GeneralTemplate4"), 0x802D, "Kez V1.4", said);
        const QList<QRadioButton *> radios = group(shown.get(), "LAN Interface")->findChildren<QRadioButton *>();
        QVERIFY(!radios.at(0)->isChecked());
        QVERIFY(!radios.at(1)->isChecked());
        // Looks for a visible label with just the code, the only place where the user can see what
        // the device holds while both radios are empty.
        QStringList saidBeside;
        for (QLabel *label : group(shown.get(), "LAN Interface")->findChildren<QLabel *>()) {
            if (label->isVisible() && label->text() == QLatin1String("3"))
                saidBeside << label->text();
        }
        QCOMPARE(saidBeside, QStringList{"3"});
        for (int radio : clicks)
            PageFixture::clickBox(radios.at(radio));
        answer = QMessageBox::Yes;
        device->clearRequests();
        button(shown.get(), "LAN Interface")->click();
        QVERIFY(waitIdle(shown.get()));
        // The address record goes out in front in each row; the rows differ only in the protocol
        // byte behind it.
        QCOMPARE(hexOf(sent(0)), hexOf(QList<QByteArray>{hex("1a 09 c0a801c8 ffffff00 c0a80101 b166"), mode}));
    }

    // The key configuration save: [43, key 1 area, scene, key 2 area, scene]
    // (length 16), the typed numbers and the ones left as read; an empty
    // area sends nothing.
    void keyConfigurationSave_data()
    {
        // Fields marked "-" go back as read: from 01 05 02 00, typing 7 and 3 into the middle two
        // gives 01 07 03 00. Length 0x10 is 16, the five bytes of the record plus 11.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("typed"); // key 1 area, scene, key 2 area, scene; "-": left
        QTest::addColumn<QString>("said");
        QTest::addColumn<QByteArray>("sent");
        const std::pair<const char *, int> pages[] = {{"GeneralTemplate4", 0x802D}, {"GeneralTemplate83", 33102}};
        for (const auto &page : pages) {
            QTest::addRow("%s as read", page.first) << page.first << page.second << QStringList{"-", "-", "-", "-"}
                                                   << "Success!" << hex("10 43 01 05 02 00");
            QTest::addRow("%s typed", page.first) << page.first << page.second << QStringList{"-", "7", "3", "-"}
                                                 << "Success!" << hex("10 43 01 07 03 00");
            QTest::addRow("%s empty area", page.first) << page.first << page.second << QStringList{"-", "-", "", "-"}
                                                      << "Please input area NO!" << QByteArray();
        }
    }

    void keyConfigurationSave()
    {
        QFETCH(QString, page);
        QFETCH(int, type);
        QFETCH(QStringList, typed);
        QFETCH(QString, said);
        QFETCH(QByteArray, sent);
        replies[0x42] = hex("42f801050200");
        replies[0x43] = hex("43f8");
        std::unique_ptr<ServerGeneralPage> shown = open(page, type, "Kez V1.4");
        const QList<QLineEdit *> keys = edits(shown.get(), "Key Configuration");
        // The order of the edits is the order in the record, key 1 area and scene, then key 2. The
        // typed list relies on it.
        QCOMPARE(keys.size(), 4);
        for (int i = 0; i < 4; ++i) {
            if (typed.at(i) != "-")
                PageFixture::typeInto(keys.at(i), typed.at(i));
        }
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        button(shown.get(), "Key Configuration")->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(spy), QStringList{said});
        QCOMPARE(hexOf(this->sent()), sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{sent.toHex()});
    }

    // The network module's network saves are refused before a read. A LAN
    // record whose check value fails is a failed read: its fields stay empty
    // (never 255.255.255.255), job 1 goes on to the protocol and the current
    // address, and the LAN save stays refused.
    void networkModuleSavesNeedTheirRead()
    {
        // The right check value for these addresses is b166, so b167 spoils the record while its
        // addresses still look sensible. This makes sure the check value itself is verified.
        lanReplies[0x08] = hex("08 c0a801c8 ffffff00 c0a80101 b167");
        device->setReply(0xEFFD, "Kez V1.00");
        std::unique_ptr<ServerGeneralPage> shown = make("GeneralTemplate83");
        openType = 33102;
        shown->setDeviceContext(1, 2, 33102, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        shown->show();
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        const QStringList saves{"Server Information", "DNS Server Information", "LAN Interface"};
        // Clicked before any read and without waiting in between: each refusal is given within the
        // click, so three messages are there at once and no request has been made.
        for (const QString &title : saves)
            button(shown.get(), title)->click();
        QCOMPARE(messages(spy), QStringList({notRead, notRead, notRead}));
        QVERIFY(device->requests().isEmpty());
        spy.clear();
        shown->refresh();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(spy), QStringList{"Failed To Get LAN Interface!"});
        // The full list of reads, although 201c/08 failed: a bad LAN record does not stop the
        // protocol and the current address from being asked for. This differs from a failed server
        // read, which ends the job.
        QCOMPARE(networkAsked(),
                 QStringList({"2024/08", "2024/bc01", "2024/bc00", "201c/08", "201c/0a", "201c/0c"}));
        for (QLineEdit *field : edits(shown.get(), "LAN Interface"))
            QCOMPARE(field->text(), QString());
        QStringList current;
        for (QLabel *label : group(shown.get(), "LAN Interface")->findChildren<QLabel *>()) {
            if (label->text().startsWith(QLatin1String("Current")))
                current << label->text();
        }
        QCOMPARE(current, QStringList({"Current IP Address:192.168.1.201", "Current Mask:255.255.255.0",
                                       "Current Gateway:192.168.1.1", "Current MAC:0A-1B-2C-3D-4E-5F"}));
        spy.clear();
        device->clearRequests();
        answer = QMessageBox::Yes;
        // The protocol was read well, but the address record was not, and that is enough to refuse
        // the Save. Sending it would write empty addresses to the port.
        button(shown.get(), "LAN Interface")->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(spy), QStringList{notRead});
        QVERIFY(device->requests().isEmpty());
    }

    // The Zigbee Wi-Fi gateway by firmware: the WAN port and the DHCP
    // service byte from 1.01, the registration platform from 1.33; the LAN
    // setting is one record with its status, the WAN port another.
    void gatewayNetwork_data()
    {
        // Without the DHCP service byte the LAN record has length 0x19, 25 for 14 bytes of
        // content: 09, the mode 01 and three addresses. From 1.01 the service byte follows, which
        // makes 0x1a and a trailing 01. The version 1.33 adds a group to the page but no read.
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<bool>("wanShown");
        QTest::addColumn<bool>("registrationShown");
        QTest::addColumn<QByteArray>("lanSaved");
        const QStringList reads{"2024/08", "2024/bc01", "2024/bc00", "201c/08"};
        QTest::newRow("1.00") << QByteArray("Kez V1.00") << reads << false << false
                              << hex("19 09 01 c0a801c8 ffffff00 c0a80101");
        QTest::newRow("1.01") << QByteArray("Kez V1.01") << reads + QStringList{"201c/f0"} << true << false
                              << hex("1a 09 01 c0a801c8 ffffff00 c0a80101 01");
        QTest::newRow("1.33") << QByteArray("Kez V1.33") << reads + QStringList{"201c/f0"} << true << true
                              << hex("1a 09 01 c0a801c8 ffffff00 c0a80101 01");
    }

    void gatewayNetwork()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QStringList, reads);
        QFETCH(bool, wanShown);
        QFETCH(bool, registrationShown);
        QFETCH(QByteArray, lanSaved);
        // Static 192.168.1.200/24 by 192.168.1.1, now at .201, the DHCP service on;
        // the WAN port on DHCP, now at 192.168.10.5.
        std::map<int, QByteArray> gateway{
            {0x08, hex("08f8 01 c0a801c8 ffffff00 c0a80101 c0a801c9 0000000000000000 0a1b2c3d4e5f 01")},
            {0xF0, hex("f0f8 00 01020304 05060708 090a0b0c c0a80a05 0000000000000000 112233445566")},
            {0x09, hex("09f8")},
            {0xF1, hex("f1f8")}};
        answer201c(gateway);
        device->setReply(0xEFFD, firmware);
        GeneralTemplate57 page;
        openType = 0x80AF;
        page.setDeviceContext(1, 2, 0x80AF, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page.resize(1200, 1000);
        page.show();
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QCOMPARE(messages(spy), QStringList());
        QCOMPARE(networkAsked(), reads);
        // Hidden groups exist on the page all the same, so visibility is tested and not whether
        // they are found.
        QCOMPARE(group(&page, "WAN Interface")->isVisible(), wanShown);
        QCOMPARE(group(&page, "Registration Platform")->isVisible(), registrationShown);
        // Static on the LAN: the DHCP server shows where the WAN port is.
        QCOMPARE(group(&page, "DHCP Server")->isVisible(), wanShown);
        QStringList lanLabels;
        for (QLabel *label : group(&page, "LAN Interface")->findChildren<QLabel *>()) {
            if (label->text().startsWith(QLatin1String("MAC:")) || label->text().startsWith(QLatin1String("Current")))
                lanLabels << label->text();
        }
        QCOMPARE(lanLabels, QStringList({"MAC:0A:1B:2C:3D:4E:5F", "Current IP:192.168.1.201"}));
        QCOMPARE(edits(&page, "LAN Interface").value(0)->text(), QStringLiteral("192.168.1.200"));

        device->clearRequests();
        button(&page, "LAN Interface")->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(0x201C).value(0).toHex(), lanSaved.toHex());
        QCOMPARE(messages(spy), QStringList{"Success!"});
        // Firmware 1.00 has no visible WAN group, so its row ends after the LAN save.
        if (!wanShown)
            return;
        // The WAN port on DHCP keeps its (empty) edits, disabled; a typed
        // static setting goes out in full.
        const QList<QLineEdit *> wan = edits(&page, "WAN Interface");
        QCOMPARE(wan.value(0)->text(), QString());
        QVERIFY(!wan.value(0)->isEnabled());
        QStringList wanLabels;
        for (QLabel *label : group(&page, "WAN Interface")->findChildren<QLabel *>()) {
            if (label->text().startsWith(QLatin1String("MAC:")) || label->text().startsWith(QLatin1String("Current")))
                wanLabels << label->text();
        }
        QCOMPARE(wanLabels, QStringList({"MAC:11:22:33:44:55:66", "Current IP:192.168.10.5"}));
        // The second radio is static and enables the fields, which must happen before the typing
        // below.
        PageFixture::clickBox(group(&page, "WAN Interface")->findChildren<QRadioButton *>().at(1));
        const QStringList typed{"192.168.10.2", "255.255.255.0", "192.168.10.1"};
        for (int i = 0; i < 3; ++i)
            PageFixture::typeInto(wan.value(i), typed[i]);
        spy.clear();
        device->clearRequests();
        // The same input is saved twice, first with No and then with Yes. This shows that the
        // question alone held the record back, and that a No leaves the typed values in place.
        answer = QMessageBox::No;
        button(&page, "WAN Interface")->click();
        QVERIFY(waitIdle(&page));
        QVERIFY(device->requests().isEmpty());
        answer = QMessageBox::Yes;
        button(&page, "WAN Interface")->click();
        QVERIFY(waitIdle(&page));
        QCOMPARE(sent(0x201C).value(0).toHex(), hex("19 f1 01 c0a80a02 ffffff00 c0a80a01").toHex());
        QCOMPARE(messages(spy), QStringList{"Success!"});
    }

    // The gateways' domain and DNS records: the older one's replies may put
    // a status byte after the echo, the later one's never do (a leading
    // 0xF8 is then the first address byte); a longer domain reply carries a
    // note, shown up to its first byte that is not printable. The domain
    // goes back from the bytes as read.
    void gatewayDomainAndDns_data()
    {
        // The two gateway pages read the same replies by different rules, so the rows name the
        // page. The domain is checked three ways: the name shown, the note beside it and the bytes
        // that go back.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("domain");
        QTest::addColumn<QByteArray>("dns");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("dnsShown");
        QTest::addColumn<QByteArray>("domainSent");
        const QByteArray plainName = QByteArray("kez.localhost") + QByteArray(35, '\0');
        QTest::newRow("older, without status") << "GeneralTemplate57" << hex("bc01") + plainName << hex("bc00 0a000001")
                                               << "kez.localhost" << "" << "10.0.0.1" << hex("3d bd01") + plainName;
        const QByteArray gatewayName = QByteArray("gw.localhost") + QByteArray(36, '\0');
        // After the status F8 come the 48 bytes of the name and then the note. The note ends at
        // its first byte that is not printable, 01, so "Online" is shown and the rest dropped.
        QTest::newRow("older, with status and a note")
            << "GeneralTemplate57" << hex("bc01 f8") + gatewayName + QByteArray("Online\x01zz\xff\xff")
            << hex("bc00 f8 c0a80114") << "gw.localhost" << "Online" << "192.168.1.20"
            << hex("3d bd01") + gatewayName;
        QTest::newRow("later, a note after the name")
            << "GeneralTemplate80" << hex("bc01") + plainName + QByteArray("Link\xff") << hex("bc00 0a000001")
            << "kez.localhost" << "Link" << "10.0.0.1" << hex("3d bd01") + plainName;
        QTest::newRow("later, a leading F8 is an address byte")
            << "GeneralTemplate80" << hex("bc01") + plainName << hex("bc00 f8 0a000001") << "kez.localhost" << ""
            << "248.10.0.0" << hex("3d bd01") + plainName;
        // FF bytes are not a name, so the combo shows nothing, yet the save returns the 48 FF
        // bytes and not zeros: an untouched name goes back from the bytes that were read.
        QTest::newRow("later, a name of FF bytes is empty and goes back as read")
            << "GeneralTemplate80" << hex("bc01") + QByteArray(48, '\xff') << hex("bc00 0a000001") << "" << ""
            << "10.0.0.1" << hex("3d bd01") + QByteArray(48, '\xff');
    }

    void gatewayDomainAndDns()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, domain);
        QFETCH(QByteArray, dns);
        QFETCH(QByteArray, domainSent);
        replies[0xBC01] = domain;
        replies[0xBC00] = dns;
        std::unique_ptr<ServerGeneralPage> shown =
            open(page, page == "GeneralTemplate57" ? 0x80AF : 32949, "Kez V1.33");
        QComboBox *combo = domainCombo(shown.get());
        QTEST(combo->currentText(), "name");
        // The name that was read sits at the end of the list, in addition to being the current
        // text. For the FF row both are empty.
        QCOMPARE(combo->itemText(combo->count() - 1), combo->currentText());
        QTEST(domainNote(shown.get())->text(), "note");
        QCOMPARE(domainNote(shown.get())->textFormat(), Qt::PlainText);
        QTEST(edits(shown.get(), "DNS Server Information").at(0)->text(), "dnsShown");
        // With the server disabled an empty name passes; the domain is sent all the same.
        PageFixture::clickBox(style(shown.get(), 0));
        device->clearRequests();
        button(shown.get(), "Server Information")->click();
        QVERIFY(waitIdle(shown.get()));
        // Index 1, as the server record is sent first and the domain record after it.
        QCOMPARE(sent().value(1).toHex(), domainSent.toHex());
    }

    // The gateways' server Save: their question, then the server record and
    // the domain; the domain save's reply may be addressed to another tool,
    // and what it carries after the status becomes the domain's note.
    void gatewayDomainSave_data()
    {
        // The server record is written first and the domain depends on it, so a refused server
        // record leaves one request and a No leaves none. The note changes only when the domain
        // save succeeds and its reply carries more than the status.
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("button");
        QTest::addColumn<QByteArray>("serverReply");
        QTest::addColumn<QByteArray>("domainReply");
        QTest::addColumn<bool>("toAnotherTool");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("note");
        const int yes = int(QMessageBox::Yes);
        const QStringList success{"Success!"};
        QTest::newRow("later, the reply's note")
            << "GeneralTemplate80" << yes << hex("09f8") << hex("bd01f8") + QByteArray("Registered\xff\xff") << false
            << 2 << success << "Registered";
        QTest::newRow("later, no note keeps the read one")
            << "GeneralTemplate80" << yes << hex("09f8") << hex("bd01f8") << false << 2 << success << "Old";
        // There is a note, but its first byte 07 is not printable, so it is cut to nothing and the
        // label is emptied. That differs from a reply without a note, which leaves "Old" standing.
        QTest::newRow("later, a note cut to nothing")
            << "GeneralTemplate80" << yes << hex("09f8") << hex("bd01f8 07") + QByteArray("Bell") << false << 2
            << success << "";
        QTest::newRow("later, addressed to another tool")
            << "GeneralTemplate80" << yes << hex("09f8") << hex("bd01f8") + QByteArray("Up") << true << 2 << success
            << "Up";
        QTest::newRow("older, addressed to another tool")
            << "GeneralTemplate57" << yes << hex("09f8") << hex("bd01f8") + QByteArray("Up") << true << 2 << success
            << "Up";
        // A reply with status F5 is a refusal, so the text behind it is not taken as a note.
        QTest::newRow("later, domain refused")
            << "GeneralTemplate80" << yes << hex("09f8") << hex("bd01f5") + QByteArray("Bad") << false << 2
            << QStringList{"Failed To Save Domain Name!"} << "Old";
        QTest::newRow("later, server record refused")
            << "GeneralTemplate80" << yes << hex("09f5") << hex("bd01f8") << false << 1
            << QStringList{"Failed To Save Server Information!"} << "Old";
        QTest::newRow("No sends nothing") << "GeneralTemplate80" << int(QMessageBox::No) << hex("09f8") << hex("bd01f8")
                                          << false << 0 << QStringList() << "Old";
    }

    void gatewayDomainSave()
    {
        QFETCH(QString, page);
        QFETCH(int, button);
        QFETCH(QByteArray, serverReply);
        QFETCH(QByteArray, domainReply);
        QFETCH(bool, toAnotherTool);
        QFETCH(int, requests);
        QFETCH(QStringList, said);
        // The text behind the 48 bytes of the name is the note shown at first, so each row can
        // tell whether the save replaced it.
        replies[0xBC01] = hex("bc01") + QByteArray("kez.localhost") + QByteArray(35, '\0') + QByteArray("Old");
        replies[0x09] = serverReply;
        replies[0xBD01] = domainReply;
        std::unique_ptr<ServerGeneralPage> shown =
            open(page, page == "GeneralTemplate57" ? 0x80AF : 32949, "Kez V1.33");
        QCOMPARE(domainNote(shown.get())->text(), QStringLiteral("Old"));
        if (toAnotherTool) {
            // Limited to contents that start with bd01: the server record is still answered to
            // this tool, and just the domain save gets a reply addressed to another. The page must
            // accept it instead of running into a timeout.
            device->setBehaviourWhen(0x2024, SimDevice::Behaviour::WrongTarget, [](const QByteArray &content) {
                return content.startsWith(hex("bd01"));
            });
        }
        answer = QMessageBox::StandardButton(button);
        // The list of questions grows over the whole run, so the test remembers its size and
        // expects one more. The last entry is then the one from this Save.
        const int asked = UserPrompt::asked().size();
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        // The column named button hides the helper brought in by the using declaration, hence the
        // qualified name.
        PageFixture::button(shown.get(), "Server Information")->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(UserPrompt::asked().size(), asked + 1);
        QCOMPARE(UserPrompt::asked().last().title, QStringLiteral("warning"));
        QCOMPARE(UserPrompt::asked().last().text,
                 QStringLiteral("<font color='#0000ff'>Network interface setting will be modified,do you want to "
                                "change it?\r\nClick 'Yes' to use the new setting.\r\nCilck 'No' to return.\r\n"
                                "</font>"));
        QCOMPARE(messages(spy), said);
        // One request each: a refused domain is not tried again.
        QCOMPARE(sent().size(), requests);
        QTEST(domainNote(shown.get())->text(), "note");
    }

    // The later gateway's WAN port, on every firmware: the record shown
    // (the addresses only when static), its Save behind the question, the
    // fields checked only when static.
    void laterGatewayWan_data()
    {
        // Mode 00 keeps the three fields empty and disabled, mode 01 fills and enables them. The
        // addresses are checked only when static, and the length 0x19 is the same in both modes,
        // since the full record is always sent.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("typed"); // "-": left
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QByteArray>("saved");
        const int yes = int(QMessageBox::Yes);
        // The four zero bytes after the gateway stand for no current address, so the label
        // "Current IP" is left out and the MAC label remains alone.
        const QByteArray staticRecord =
            hex("f0f8 01 c0a80a02 ffffff00 c0a80a01 00000000 0000000000000000 112233445566");
        const QStringList staticFields{"192.168.10.2", "255.255.255.0", "192.168.10.1"};
        QTest::newRow("DHCP, now at 192.168.10.5")
            << gatewayPorts.at(0xF0) << QStringList{"", "", ""} << false
            << QStringList{"MAC:0A:1B:2C:3D:4E:5F", "Current IP:192.168.10.5"} << QStringList{"-", "-", "-"} << yes
            // Left on DHCP, the port goes back with the addresses it holds
            // (they once went out as zeros).
            << QStringList{"Success!"} << hex("19 f1 00 01020304 05060708 090a0b0c");
        // An address of three numbers is taken here and filled up with a zero: "10.0.0" goes out
        // as 0a000000.
        QTest::newRow("static without a current address, an address of three numbers")
            << staticRecord << staticFields << true << QStringList{"MAC:11:22:33:44:55:66"}
            << QStringList{"10.0.0", "-", "-"} << yes << QStringList{"Success!"}
            << hex("19 f1 01 0a000000 ffffff00 c0a80a01");
        QTest::newRow("static, the mask emptied")
            << staticRecord << staticFields << true << QStringList{"MAC:11:22:33:44:55:66"}
            << QStringList{"-", "", "-"} << yes << QStringList{"Please input mask!"} << QByteArray();
        QTest::newRow("No sends nothing") << staticRecord << staticFields << true
                                          << QStringList{"MAC:11:22:33:44:55:66"} << QStringList{"-", "-", "-"}
                                          << int(QMessageBox::No) << QStringList() << QByteArray();
    }

    void laterGatewayWan()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, fields);
        QFETCH(bool, enabled);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, typed);
        QFETCH(int, button);
        QFETCH(QByteArray, saved);
        // Put into the map the responder from init reads for this type, and before open, because
        // job 1 asks for F0 straight away.
        gatewayPorts[0xF0] = reply;
        std::unique_ptr<ServerGeneralPage> shown = open("GeneralTemplate80", 32949, "Kez V1.00");
        // Firmware 1.00 already shows the WAN group on this page, while the older gateway shows it
        // from 1.01. There is no LAN group at all, not even a hidden one.
        QVERIFY(group(shown.get(), "WAN Interface")->isVisible());
        QVERIFY(!group(shown.get(), "LAN Interface"));
        const QList<QLineEdit *> wan = edits(shown.get(), "WAN Interface");
        QStringList shownFields;
        for (QLineEdit *field : wan) {
            shownFields << field->text();
            QCOMPARE(field->isEnabled(), enabled);
        }
        QCOMPARE(shownFields, fields);
        QStringList shownLabels;
        for (QLabel *label : group(shown.get(), "WAN Interface")->findChildren<QLabel *>()) {
            if (label->text().startsWith(QLatin1String("MAC:")) || label->text().startsWith(QLatin1String("Current")))
                shownLabels << label->text();
        }
        QCOMPARE(shownLabels, labels);
        for (int i = 0; i < 3; ++i) {
            if (typed[i] != "-")
                PageFixture::typeInto(wan[i], typed[i]);
        }
        answer = QMessageBox::StandardButton(button);
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        PageFixture::button(shown.get(), "WAN Interface")->click();
        QVERIFY(waitIdle(shown.get()));
        QTEST(messages(spy), "said");
        QCOMPARE(hexOf(sent(0)), saved.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{saved.toHex()});
    }

    // The later gateway's job 1: the server block, then the WAN port; no LAN
    // record is asked for, and a failed server read skips the WAN read.
    void laterGatewayReads_data()
    {
        // Sub 0 means that no reply is replaced. The row with the short WAN record stops after the
        // current address and lacks the bytes up to the MAC, so it must fail as a whole and not be
        // shown in part.
        QTest::addColumn<int>("sub");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("all answer") << 0 << QByteArray()
                                    << QStringList{"2024/08", "2024/bc01", "2024/bc00", "201c/f0"} << QStringList();
        QTest::newRow("DNS short") << 0xBC00 << hex("bc000a00") << QStringList{"2024/08", "2024/bc01", "2024/bc00"}
                                   << QStringList{"Failed To Get DNS Server!"};
        QTest::newRow("WAN refused") << 0xF0 << hex("f0f5")
                                     << QStringList{"2024/08", "2024/bc01", "2024/bc00", "201c/f0"}
                                     << QStringList{"Failed To Get WAN Interface!"};
        QTest::newRow("WAN short") << 0xF0 << hex("f0f8 01 c0a80a02 ffffff00 c0a80a01 c0a80a05")
                                   << QStringList{"2024/08", "2024/bc01", "2024/bc00", "201c/f0"}
                                   << QStringList{"Failed To Get WAN Interface!"};
    }

    void laterGatewayReads()
    {
        QFETCH(int, sub);
        QFETCH(QByteArray, reply);
        // The WAN record travels over 0x201C and the others over 0x2024, so the replacement has to
        // go into the map of the matching operation.
        if (sub == 0xF0)
            gatewayPorts[0xF0] = reply;
        else if (sub)
            replies[sub] = reply;
        device->setReply(0xEFFD, "Kez V1.00");
        GeneralTemplate80 page;
        openType = 32949;
        page.setDeviceContext(1, 2, 32949, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page.show();
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        QTEST(networkAsked(), "reads");
        QTEST(messages(spy), "said");
        if (sub == 0xF0) {
            // The WAN fields stay as cleared, and their Save needs a good read.
            QCOMPARE(edits(&page, "WAN Interface").at(0)->text(), QString());
            spy.clear();
            device->clearRequests();
            // Refused within the click itself, so nothing has to be waited for. The fields are
            // empty at this point, and the message must name the missing read and not the missing
            // address.
            PageFixture::button(&page, "WAN Interface")->click();
            QCOMPARE(messages(spy), QStringList{notRead});
            QVERIFY(device->requests().isEmpty());
        }
    }

    // A press on the gateways' help icon shows the network help, titled
    // with the device's info text, naming the port each has; a press
    // elsewhere shows nothing.
    void gatewayHelp_data()
    {
        // The two texts differ in the paragraph about the port only; the test puts the shared part
        // before and after it.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("port");
        QTest::newRow("older") << "GeneralTemplate57"
                               << "Lan Interface\r\n\nIn Lan Interface, select the DHCP Setting or select the Static "
                                  "IP and input your network information manually. Set the IP Address, Subnet Mask, "
                                  "and Gateway; then Press Save.\r\n";
        QTest::newRow("later") << "GeneralTemplate80"
                               << "Wan Interface\r\n\nIn Wan Interface, select the DHCP Setting or select the Static "
                                  "IP and input your network information manually. Set the IP Address, Subnet Mask, "
                                  "and Gateway; then Press Save.\r\n";
    }

    void gatewayHelp()
    {
        QFETCH(QString, page);
        QFETCH(QString, port);
        std::unique_ptr<ServerGeneralPage> built = make(page);
        // One type serves both pages, because the page is never refreshed and no record is read.
        openType = 32949;
        built->setDeviceContext(1, 2, 32949, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        built->show();
        // Before any read: the style form, without "Enable".
        QVERIFY(style(built.get(), 0)->isVisible() && style(built.get(), 0)->isChecked());
        QVERIFY(domainCombo(built.get())->isVisible());
        QVERIFY(!enableBox(built.get())->isVisible());
        const int before = UserPrompt::asked().size();
        // One event is used for two targets. Sent to the server group it must not raise a question
        // box; sent to the icon it must raise exactly one.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(group(built.get(), "Server Information"), &press);
        QCOMPARE(UserPrompt::asked().size(), before);
        QLabel *icon = nullptr;
        // The icon has no text to search for, so it is found as the label that carries a picture.
        for (QLabel *label : group(built.get(), "Network Interface")->findChildren<QLabel *>()) {
            if (label->pixmap() && !label->pixmap()->isNull())
                icon = label;
        }
        QVERIFY(icon);
        QCOMPARE(icon->size(), QSize(24, 24));
        QApplication::sendEvent(icon, &press);
        QCOMPARE(UserPrompt::asked().size(), before + 1);
        // The title is the fourth argument of setDeviceContext, the text that describes the
        // device.
        QCOMPARE(UserPrompt::asked().last().title, QStringLiteral("1-2-X"));
        QCOMPARE(UserPrompt::asked().last().text,
                 QStringLiteral("Server Function\r\n\nBy configuring the server function, you can link your system to "
                                "the internet,and you can use your mobile app to control your system.You can also "
                                "program your devices remotely.\r\nTo do that, configure the server information as "
                                "the following:\r\nIn server information, enable the server function by clicking on "
                                "Enable, and select one Kez server from the Server IP Address List.\r\nCreate any "
                                "4-digitServer Password; then press Save.\r\n\n")
                     + port
                     + QStringLiteral("You need to press the PRG button on the module for 7 seconds to allow the new "
                                      "network setting to be saved by the software.\r\n"));
    }

    // The older gateway's Register refuses, opening nothing, unless the tool
    // is on the local network, the MAC was read and the server or domain
    // the chosen style needs is given; before firmware 1.33 it is silent.
    void gatewayRegisterRefusals_data()
    {
        // The style column is written to the program's netStyle and is not a radio of the page: 1
        // is refused as not being the local network, 0 passes. The server or domain is checked by
        // the style ticked on the page, which was read as 2, the domain.
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("macRead");
        QTest::addColumn<QString>("server"); // "-": as read
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("remote network") << QByteArray("Kez V1.33") << 1 << true << "-" << "-"
                                        << QStringList{"Please select local network!"};
        QTest::newRow("MAC not read") << QByteArray("Kez V1.33") << 0 << false << "-" << "-" << QStringList{notRead};
        QTest::newRow("static IP without a server") << QByteArray("Kez V1.40") << 0 << true << "" << "-"
                                                    << QStringList{"Please input server ip address!"};
        QTest::newRow("domain without a name") << QByteArray("Kez V1.33") << 0 << true << "-" << ""
                                               << QStringList{"Please select domain name!"};
        QTest::newRow("before 1.33") << QByteArray("Kez V1.32") << 0 << true << "" << "" << QStringList();
    }

    void gatewayRegisterRefusals()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(int, style);
        QFETCH(bool, macRead);
        QFETCH(QString, server);
        QFETCH(QString, domain);
        // Seven bytes instead of eight, one too few for the MAC to count as read. It must be set
        // before open, because job 1 reads it.
        if (!macRead)
            device->setReply(0xF003, hex("01020304050607"));
        std::unique_ptr<ServerGeneralPage> shown = open("GeneralTemplate57", 0x80AF, firmware);
        // Set after the page has been read, so that only Register sees the changed network
        // setting.
        netStyle = style;
        if (server != "-") {
            // Style 1 makes the server the text that is needed, and it enables the combo for
            // typing. The argument named style hides the method, hence this.
            PageFixture::clickBox(this->style(shown.get(), 1));
            PageFixture::typeInto(serverCombo(shown.get())->lineEdit(), server);
        }
        if (domain != "-")
            PageFixture::typeInto(domainCombo(shown.get())->lineEdit(), domain);
        bool opened = false;
        // Closes a dialog that should not have opened; owned by this row.
        QObject rowScope;
        // A modal dialog would keep the click from returning. The timer closes one that opens by
        // mistake, so the row fails on the flag instead of hanging.
        QTimer poll(&rowScope);
        connect(&poll, &QTimer::timeout, &rowScope, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened = true;
                modal->close();
            }
        });
        poll.start(10);
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        PageFixture::button(shown.get(), "Registration Platform", "Register")->click();
        QVERIFY(!opened);
        QTEST(messages(spy), "said");
        QVERIFY(device->requests().isEmpty());
    }

    // The gateway's saves before their reads, and a refused LAN record.
    void gatewaySavesNeedTheirRead()
    {
        // Refuses each 0x201C request, both reads and saves, by answering the echo with F5.
        device->setResponder(0x201C, [](const QByteArray &request) {
            return request.mid(25, 1) + hex("f5");
        });
        device->setReply(0xEFFD, "Kez V1.33");
        GeneralTemplate57 page;
        openType = 0x80AF;
        page.setDeviceContext(1, 2, 0x80AF, QStringLiteral("1-2-X"), QStringLiteral("X"), QString());
        page.show();
        QSignalSpy spy(&page, &MyDialog::signalsMessage);
        page.refresh();
        QVERIFY(waitIdle(&page));
        // One message, for the LAN port: the job stops there, so the WAN port is not read and both
        // groups lack a good read. That is why both saves below are refused.
        QCOMPARE(messages(spy), QStringList{"Failed To Get LAN Interface!"});
        spy.clear();
        device->clearRequests();
        button(&page, "LAN Interface")->click();
        button(&page, "WAN Interface")->click();
        QCOMPARE(messages(spy), QStringList({notRead, notRead}));
        QVERIFY(device->requests().isEmpty());
    }

    // The wall switch's luminance record by firmware: reduce time and
    // brightness (5 bytes, length 16) before 3.02, the LED limits (10
    // bytes, length 21; the low limit shown held at the high one goes back
    // as read, being untouched) from then on.
    void switchLuminanceByFirmware_data()
    {
        // In the 3.02 row the bytes 3c, 28 and 46 return at their own places and the bytes of
        // value 11 are sent as zeros, so the record is rebuilt from the settings and not copied.
        // Lengths: 0x10 is 16 for 5 bytes, 0x15 is 21 for 10.
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("3.01") << QByteArray("Kez V3.01") << hex("f8 07 09 3c 32 0b") << hex("10 07093c320b");
        QTest::newRow("3.02") << QByteArray("Kez V3.02") << hex("f8 11111111 3c 1111 28 46 11")
                              << hex("15 000000003c0000284600");
    }

    void switchLuminanceByFirmware()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, saved);
        device->setReply(0xE010, reply);
        // Answers the save. The write goes to 0xE012, the read to 0xE010.
        device->setReply(0xE012, hex("f8"));
        std::unique_ptr<ServerGeneralPage> shown = open("GeneralTemplate21", 32907, firmware);
        QPushButton *save = nullptr;
        // The title alone is not enough to find the group: the one that belongs to the firmware is
        // the visible one.
        for (QGroupBox *box : shown->findChildren<QGroupBox *>()) {
            if (box->title() == QLatin1String("LED Luminance Setting") && box->isVisible())
                save = box->findChild<QPushButton *>();
        }
        QVERIFY(save);
        QSignalSpy spy(shown.get(), &MyDialog::signalsMessage);
        device->clearRequests();
        save->click();
        QVERIFY(waitIdle(shown.get()));
        QCOMPARE(messages(spy), QStringList{"Success!"});
        QCOMPARE(device->requests().size(), 1);
        const QByteArray request = device->requests().first();
        // Framed as in sent(), the length byte and then the content, so the literals read the same
        // as in the other tests.
        QCOMPARE((QByteArray(1, request.at(16)) + request.mid(25, uchar(request.at(16)) - 11)).toHex(), saved.toHex());
    }
    // Texts of the luminance groups that differ by page.
    void luminanceTexts_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::newRow("GT21 dim") << "GeneralTemplate21" << "Disable";
        QTest::newRow("GT22 dim") << "GeneralTemplate22" << "disable";
        QTest::newRow("GT28 display") << "GeneralTemplate28" << "LCD/OLED Turn Off Time:";
    }

    void luminanceTexts()
    {
        QFETCH(QString, page);
        QFETCH(QString, text);
        // The page is neither shown nor read; the texts are there from construction on. Visibility
        // is not looked at, so groups for either firmware are searched.
        std::unique_ptr<ServerGeneralPage> built = make(page);
        QStringList texts;
        for (QGroupBox *box : built->findChildren<QGroupBox *>()) {
            if (box->title() != QLatin1String("LED Luminance Setting"))
                continue;
            for (QLabel *label : box->findChildren<QLabel *>())
                texts << label->text();
            // The first entry of each combo is enough, since that is where "Disable" and "disable"
            // differ between the two switch pages.
            for (QComboBox *combo : box->findChildren<QComboBox *>())
                texts << combo->itemText(0);
        }
        // On failure the message lists the texts that were found, which shows a changed spelling
        // at once.
        QVERIFY2(texts.contains(text), qPrintable(texts.join(QLatin1Char('|'))));
    }
};

// Supplies main with a QApplication, which the widgets need. The include after it brings in the
// moc code, because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestServerPages)
#include "tst_serverpages.moc"
